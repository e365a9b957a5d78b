#include "objectmodels/lib/enumxmltag.h"

#include <optional>

#include "platform/os/unicode.h"
#include "shared/lib/tokeniterator.h"

namespace _xml_util {
namespace {

std::u16string_view Trimmed(std::u16string_view text) {
    constexpr std::u16string_view kWhiteSpace = u" \t\n\v\f\r";
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(kWhiteSpace)));
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

int32_t DefaultOr(const CEnumXmlTag& map, int32_t value) {
    return map.Default().text ? map.Default().value : value;
}

}  // namespace

const OLECHAR* EnumTextOf(const CEnumXmlTag& map, int32_t value) {
    const EnumTag* tag = map.FindValue(value);
    return tag ? tag->text : map.Default().text;
}

CComBSTR EnumValueToText(const CEnumXmlTag& map, int32_t value) { return CComBSTR(EnumTextOf(map, value)); }

int32_t EnumValueFromText(const CEnumXmlTag& map, const OLECHAR* text, int32_t current) {
    const EnumTag* tag = text ? map.FindText(TextView(text)) : nullptr;
    return tag ? tag->value : DefaultOr(map, current);
}

int32_t EnumValueFromText(const CEnumXmlTag& map, std::string_view ascii, int32_t current) {
    const EnumTag* tag = map.FindText(ascii);
    return tag ? tag->value : DefaultOr(map, current);
}

int32_t FlagsValueFromText(const CEnumXmlTag& map, const OLECHAR* text) {
    TokenIterator tokens;
    tokens.SetDelimiters({u","});
    tokens.SetText(TextView(text));

    std::optional<int32_t> flags;
    std::u16string token;
    bool isDelimiter = false;
    while (flags != -1 && tokens.Next(token, isDelimiter)) {
        const EnumTag* tag = isDelimiter ? nullptr : map.FindText(Trimmed(token));
        if (tag) flags = flags.value_or(0) | tag->value;
    }
    return flags.value_or(DefaultOr(map, 0));
}

}  // namespace _xml_util
