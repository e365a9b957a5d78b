// Values by name, in the order of their names, which are compared exactly.

#include <map>

#include "objectmodels/lib/classassembly.h"
#include "objectmodels/lib/propertytypes.h"
#include "objectmodels/lib/xmlserializablemap.h"
#include "objectmodels/lib/xmlvariant.h"
#include "siblings/halvorn/classes.h"

using namespace _xml_util;

namespace {

// The two serializers are handed to the map template as types, so their static functions are all
// it needs. A key is written as the plain text of its element.
struct KeySerializer {
    static void Save(IXMLDOMElement* element, const std::u16string& key, IUnknown*) {
        SetElementString(element, key.c_str());
    }
    static std::u16string Load(IXMLDOMElement* element, IUnknown*) { return GetElementString(element).Get(); }
};

// The context is passed on because a variant may hold an object that is itself written to XML.
struct ValueSerializer {
    static void Save(IXMLDOMElement* element, const Variant& entry, IUnknown* context) {
        WriteVariant(element, entry.value, context);
    }
    static Variant Load(IXMLDOMElement* element, IUnknown* context) {
        return {ReadVariant(element, nullptr, context)};
    }
};

}  // namespace

class CPropertyBag : public ClassAssembly<CPropertyBag> {
    using Entries = std::map<std::u16string, Variant, std::less<>>;

public:
    // A name that the bag does not hold gives S_FALSE and an empty value.
    HRESULT get_Item(BSTR key, VARIANT* value) override {
        if (!value) return E_POINTER;
        // Done before the search, so that a missing name leaves a proper empty value. VariantInit
        // does not release what the variant held before.
        VariantInit(value);
        const auto entry = m_entries.find(TextView(key));
        return entry == m_entries.end() ? S_FALSE : entry->second.Get(value);
    }

    HRESULT put_Item(BSTR key, VARIANT value) override {
        return CatchOutOfMemory([&] {
            Variant entry;
            const HRESULT status = entry.Put(value);
            // The value is converted first, so a value that is refused leaves the bag as it was. A
            // name already present gets the new value and the count stays the same.
            if (SUCCEEDED(status)) Changing()[std::u16string(TextView(key))] = std::move(entry);
            return status;
        });
    }

    HRESULT get_Count(int32_t* count) override { return PlainValue(int32_t(m_entries.size())).Get(count); }

    HRESULT get_Key(int32_t index, BSTR* key) override {
        if (index < 0 || index >= std::ssize(m_entries)) return DISP_E_BADINDEX;
        // Indexes follow the order of the names: after "b" and then "a" are put, index 0 is "a"
        // and index 1 is "b".
        return CopyToBstr(m_cursor.At(m_entries, index).first, key);
    }

    HRESULT Remove(BSTR key) override {
        // Removing a name that is not there succeeds and leaves the cursor alone.
        if (const auto entry = m_entries.find(TextView(key)); entry != m_entries.end())
            Changing().erase(entry);
        return S_OK;
    }

    HRESULT RemoveAll() override {
        Changing().clear();
        return S_OK;
    }

private:
    // Every change goes through here, because the cursor's remembered place is not valid
    // afterwards. With "a" and "c", index 1 is "c"; once "b" is added, index 1 is "b".
    Entries& Changing() {
        m_cursor = {};
        return m_entries;
    }

    HRESULT CopyOnto(IQORPropertyBag& target, VARIANT_BOOL deep) override {
        // The target is emptied first, so it ends with just this bag's names. A failure stops the
        // copy and leaves the target partly filled.
        HRESULT status = target.RemoveAll();
        for (auto entry = m_entries.begin(); SUCCEEDED(status) && entry != m_entries.end(); ++entry) {
            const auto put = [&](const VARIANT& value) {
                return target.put_Item(CComBSTR(entry->first), value);
            };
            status = entry->second.CopyTo(put, deep);
        }
        return status;
    }

    HRESULT CompareWith(IQORPropertyBag& other, bool& equal) override {
        int32_t count = 0;
        HRESULT status = other.get_Count(&count);
        // With equal counts, finding each of our names in the other bag proves that the names
        // match, so one walk is enough.
        equal = count == std::ssize(m_entries);
        for (auto entry = m_entries.begin(); SUCCEEDED(status) && equal && entry != m_entries.end();
             ++entry) {
            status = entry->second.Compare(
                [&](VARIANT* value) { return other.get_Item(CComBSTR(entry->first), value); }, equal);
            // S_FALSE means the other bag lacks the name, which is not the same as holding an
            // empty value. For {a, b} against {a, c} the counts agree, but "b" gives S_FALSE and
            // the bags differ.
            equal = equal && status != S_FALSE;
        }
        return FAILED(status) ? status : S_OK;
    }

    void XmlSerialize(IXMLDOMElement* element, bool load, IUnknown* context) override {
        // Loading and saving share this line, so the cursor is reset for both.
        CXmlSerializableMap<Entries, KeySerializer, ValueSerializer> entries(Changing());
        SerializeCollection(element, load, u"Property", entries, context);
    }

    Entries m_entries;
    MapCursor<Entries> m_cursor;
};
VZ_DEFINE_CLASS(CPropertyBag)
