#include "objectmodels/lib/xmltypename.h"

#include <algorithm>

#include "platform/com/activation.h"
#include "platform/com/task_memory.h"

namespace {

std::u16string_view TakePart(std::u16string_view& text) {
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(u'.')));
    const std::u16string_view part = text.substr(0, text.find(u'.'));
    text.remove_prefix(part.size());
    return part;
}

}  // namespace

HRESULT _xml_util::GetXmlTypeName(const CLSID& clsid, std::u16string& name) {
    char16_t* text = nullptr;
    if (const HRESULT status = ProgIDFromCLSID(clsid, &text); FAILED(status)) return status;
    const TaskMemory<char16_t> progId(text);

    return CatchOutOfMemory([&] {
        std::u16string_view rest = text;
        std::u16string result(TakePart(rest));
        if (const auto second = TakePart(rest); !second.empty()) result.append(u".").append(second);
        name = std::move(result);
        return S_OK;
    });
}
