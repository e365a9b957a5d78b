// Tag maps: enumeration values to and from the words that stand for them in XML.
#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

#include "platform/automation/bstr.h"

namespace _xml_util {

struct EnumTag {
    int32_t value = -1;
    const OLECHAR* text = nullptr;
};

// A constant table, complete before the library's first instruction runs.
class CEnumXmlTag {
public:
    // The default stands in for a value without a text and for a text without a value.
    consteval CEnumXmlTag(std::initializer_list<EnumTag> tags, EnumTag fallback = {}) : m_default(fallback) {
        for (const EnumTag& tag : tags) Add(tag);
        std::ranges::sort(m_tags.begin(), m_tags.begin() + m_count, {}, &EnumTag::value);
    }

    // In ascending order of value.
    constexpr std::span<const EnumTag> Tags() const { return {m_tags.data(), m_count}; }
    // Its text is null when the map has no default.
    constexpr EnumTag Default() const { return m_default; }

    // Neither applies the default. Texts are compared exactly.
    constexpr const EnumTag* FindValue(int32_t value) const { return Find(value, &EnumTag::value); }
    constexpr const EnumTag* FindText(std::u16string_view text) const { return FindTextOf(text); }
    // A text of ASCII characters, compared as it stands.
    constexpr const EnumTag* FindText(std::string_view ascii) const { return FindTextOf(ascii); }

private:
    // Along the text and each tag's at once, so that no text of the map is measured first.
    template <class Char>
    constexpr const EnumTag* FindTextOf(std::basic_string_view<Char> text) const {
        const auto found = std::ranges::find_if(Tags(), [text](const EnumTag& tag) {
            for (size_t i = 0; i < text.size(); ++i) {
                if (tag.text[i] == 0 || tag.text[i] != char16_t(text[i])) return false;
            }
            return tag.text[text.size()] == 0;
        });
        return found == Tags().end() ? nullptr : &*found;
    }

    constexpr const EnumTag* Find(auto key, auto keyOf) const {
        const auto found = std::ranges::find(Tags(), key, keyOf);
        return found == Tags().end() ? nullptr : &*found;
    }

    // A value added again takes the later text.
    constexpr void Add(EnumTag tag) {
        const size_t index = std::ranges::find(Tags(), tag.value, &EnumTag::value) - Tags().begin();
        m_tags.at(index) = tag;
        m_count = std::max(m_count, index + 1);
    }

    std::array<EnumTag, 26> m_tags{};  // as many as the largest map has; more do not compile
    size_t m_count = 0;
    EnumTag m_default;
};

// The value's text, else the default text, else null.
const OLECHAR* EnumTextOf(const CEnumXmlTag& map, int32_t value);
CComBSTR EnumValueToText(const CEnumXmlTag& map, int32_t value);

// The text's value, else the default value, else `current`.
int32_t EnumValueFromText(const CEnumXmlTag& map, const OLECHAR* text, int32_t current);
int32_t EnumValueFromText(const CEnumXmlTag& map, std::string_view ascii, int32_t current);

// The values of a comma-separated list of texts, ORed. When none is known: the default value, else 0.
int32_t FlagsValueFromText(const CEnumXmlTag& map, const OLECHAR* text);

}  // namespace _xml_util
