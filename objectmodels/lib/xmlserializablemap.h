// An ordered map as a list of XML entries, each with a key element and a value element.
#pragma once

#include <charconv>
#include <iterator>

#include "objectmodels/lib/enumxmltag.h"
#include "objectmodels/lib/xmlutil.h"
#include "platform/os/unicode.h"

namespace _xml_util {

// A key that is a value of an enumeration. One outside the enumeration travels as its decimal number, and a
// text that is neither a tag nor a number raises E_UNEXPECTED, so no entry is ever loaded under another key.
template <const CEnumXmlTag& TagMap>
struct CEnumTypeSerializer {
    static void Save(const XmlElement& element, int32_t key, IUnknown* /*context*/) {
        const EnumTag* tag = TagMap.FindValue(key);
        SetElementText(element, tag ? CComVariant(tag->text) : CComVariant(key));
    }

    static int32_t Load(const XmlElement& element, IUnknown* /*context*/) {
        const CComBSTR text = GetElementString(element);
        if (const EnumTag* tag = TagMap.FindText(text.View())) return tag->value;

        const std::string digits = ToUtf8(text.View());
        int32_t key = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), key);
        if (error != std::errc() || *end != 0) RaiseIfFailed(E_UNEXPECTED);
        return key;
    }
};

// The entries of a map by position. It steps on from the entry asked for last, which keeps a walk linear, so
// it is good only while the map does not change.
template <class Map>
class MapCursor {
public:
    const typename Map::value_type& At(const Map& map, int32_t position) {
        m_entry =
            m_position < 0 ? std::next(map.begin(), position) : std::next(m_entry, position - m_position);
        m_position = position;
        return *m_entry;
    }

private:
    typename Map::const_iterator m_entry{};
    int32_t m_position = -1;
};

// Lives for one save or load. A serializer has Save(element, value, context) and Load(element, context).
template <class Map, class KeySerializer, class ValueSerializer>
class CXmlSerializableMap final : public CXmlSerializableContainer {
public:
    explicit CXmlSerializableMap(Map& map, const OLECHAR* keyName = u"Key",
                                 const OLECHAR* valueName = u"Value")
        : m_map(map), m_keyName(keyName), m_valueName(valueName) {}

    int32_t GetCount() override { return int32_t(m_map.size()); }
    void Clear() override { m_map.clear(); }

    // Of two entries with one key, the first stays.
    void LoadItem(IXMLDOMElement* itemHandle, IUnknown* context) override {
        const XmlElement item(itemHandle);
        const XmlElement keyElement = FindChild(item, m_keyName);
        const XmlElement valueElement = FindChild(item, m_valueName);
        if (!keyElement || !valueElement) RaiseIfFailed(E_UNEXPECTED);
        auto key = KeySerializer::Load(keyElement, context);
        m_map.try_emplace(std::move(key), ValueSerializer::Load(valueElement, context));
    }

    void SaveItem(IXMLDOMElement* itemHandle, IUnknown* context, int32_t index) override {
        if (index < 0 || index >= GetCount()) RaiseIfFailed(E_UNEXPECTED);
        const auto& entry = m_cursor.At(m_map, index);
        const XmlElement item(itemHandle);
        WriteChild(item, m_keyName,
                   [&](const XmlElement& key) { KeySerializer::Save(key, entry.first, context); });
        WriteChild(item, m_valueName,
                   [&](const XmlElement& value) { ValueSerializer::Save(value, entry.second, context); });
    }

private:
    Map& m_map;
    const OLECHAR* m_keyName;
    const OLECHAR* m_valueName;
    MapCursor<Map> m_cursor;
};

}  // namespace _xml_util
