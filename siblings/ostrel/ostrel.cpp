// The stand-in for Ostrel, the common object library. Its one class is the byte array.

#include "siblings/ostrel/ostrel.idl.h"

#include <charconv>
#include <vector>

#include "objectmodels/lib/classassembly.h"
#include "objectmodels/lib/objectmap.h"
#include "objectmodels/lib/xmlutil.h"
#include "platform/os/unicode.h"
#include "siblings/siblingclass.h"

namespace {

// Provides a byte array object that can be resized, copied, compared, and stored in XML as
// hexadecimal text. Copying and comparing reach the other array through its interface, one byte at
// a time, while XML goes through the two text converters. The object map and module at the end
// make the class available for creation.
std::u16string ToHexText(const std::vector<uint8_t>& bytes) {
    constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    std::u16string text;
    text.reserve(bytes.size() * 2);
    for (const uint8_t byte : bytes) text.append({kDigits[byte >> 4], kDigits[byte & 0xF]});
    return text;
}

std::vector<uint8_t> FromHexText(std::u16string_view wideText) {
    const std::string text = ToUtf8(wideText);
    // Two digits make one byte, so "1F0" is refused, while an empty text gives no bytes.
    if (text.size() % 2 != 0) throw CComError(DISP_E_TYPEMISMATCH);
    std::vector<uint8_t> bytes(text.size() / 2);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = &text[2 * i];
        // Both characters must be consumed: "1F" gives 31, but "1G" stops after the first digit
        // and is refused. Digits in lower case are accepted.
        if (std::from_chars(pair, pair + 2, bytes[i], 16).ptr != pair + 2)
            throw CComError(DISP_E_TYPEMISMATCH);
    }
    return bytes;
}

}  // namespace

// Must stand before the class, whose base looks it up.
template <>
struct ClassInfo<class CByteArray> : SiblingClass<coclass::ByteArray> {};

// In XML the bytes are one "Data" element of hexadecimal digits.
class CByteArray : public ClassAssembly<CByteArray> {
public:
    HRESULT get_Item(int32_t index, uint8_t* byte) override {
        if (!byte) return E_POINTER;
        if (!Has(index)) return DISP_E_BADINDEX;
        *byte = m_bytes[index];
        return S_OK;
    }

    HRESULT put_Item(int32_t index, uint8_t byte) override {
        if (!Has(index)) return DISP_E_BADINDEX;
        m_bytes[index] = byte;
        return S_OK;
    }

    HRESULT get_Count(int32_t* count) override {
        if (!count) return E_POINTER;
        *count = Count();
        return S_OK;
    }

    HRESULT put_Count(int32_t count) override {
        if (count < 0) return E_INVALIDARG;
        return CatchOutOfMemory([&] {
            // Growing keeps the bytes there are and adds zeros; shrinking drops the tail. From 1,
            // 2, 3 a count of 2 leaves 1, 2, and a count of 4 then gives 1, 2, 0, 0.
            m_bytes.resize(count);
            return S_OK;
        });
    }

private:
    int32_t Count() const { return int32_t(m_bytes.size()); }
    // The test for negative numbers comes first, as a negative index is also less than the count.
    bool Has(int32_t index) const { return index >= 0 && index < Count(); }

    HRESULT CopyOnto(IQORByteArray& target, VARIANT_BOOL /*deep*/) override {
        // The target is sized first, because put_Item refuses an index beyond the count.
        HRESULT status = target.put_Count(Count());
        for (int32_t i = 0; SUCCEEDED(status) && i < Count(); ++i) status = target.put_Item(i, m_bytes[i]);
        return status;
    }

    HRESULT CompareWith(IQORByteArray& other, bool& equal) override {
        int32_t count = 0;
        HRESULT status = other.get_Count(&count);
        equal = count == Count();
        // Runs only when the counts agree, so the index is valid for both arrays. It stops at the
        // first difference or failure.
        for (int32_t i = 0; SUCCEEDED(status) && equal && i < count; ++i) {
            uint8_t byte = 0;
            status = other.get_Item(i, &byte);
            equal = byte == m_bytes[i];
        }
        return status;
    }

    void XmlSerialize(IXMLDOMElement* element, bool load, IUnknown* context) override {
        if (load) {
            // The text is converted in full before the assignment, so a malformed one raises its
            // error and leaves the old bytes in place.
            m_bytes = FromHexText(_xml_util::ReadChildString(element, u"Data"));
        } else {
            _xml_util::WriteVersion(element, context);
            _xml_util::WriteChildString(element, u"Data", ToHexText(m_bytes).c_str(), context);
        }
    }

    std::vector<uint8_t> m_bytes;
};
VZ_DEFINE_CLASS(CByteArray)

static constinit ObjectMapEntry ObjectMap[] = {ClassRow<CByteArray>()};
// Refers to the map above, which as constinit data is ready before the module is constructed.
static CComModule _Module(ObjectMap, LIBID_TarvelReportsOstrelLib);

CComModule& ThisModule() { return _Module; }
