// Text to document. pugixml builds the tree, but passes over several faults that would cut a value short or
// drop a part of the input without a word; those are looked for here.

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/host/xml_characters.h"
#include "platform/host/xml_nodes.h"

namespace hostkit {
namespace {

// As a fragment, so that what stands beside the root element is kept for CheckTopLevel to see.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_comments | pugi::parse_pi |
                                   pugi::parse_ws_pcdata_single | pugi::parse_fragment;

struct Fault {
    size_t offset;
    const char* message;
};

[[noreturn]] void FailAt(pugi::xml_node node, const char* message) {
    throw Fault{size_t(node.offset_debug()), message};
}

// The input as UTF-8 without a byte order mark; `converted` holds it when it was UTF-16.
std::string_view AsUtf8(std::string_view xml, std::string& converted) {
    if (xml.starts_with("\xEF\xBB\xBF")) return xml.substr(3);
    const bool isBigEndian = xml.starts_with("\xFE\xFF");
    if ((!isBigEndian && !xml.starts_with("\xFF\xFE")) || xml.size() % 2 != 0) return xml;

    std::u16string wide;
    for (size_t i = 2; i < xml.size(); i += 2) {
        wide += char16_t(uint8_t(xml[i + !isBigEndian]) << 8 | uint8_t(xml[i + isBigEndian]));
    }
    Store(wide, converted);
    return converted;
}

using Bytes = signed char __attribute__((vector_size(16)));

// Whether sixteen bytes are all ASCII characters other than the zero character.
bool IsPlainAscii(const char* text) {
    Bytes bytes;
    std::memcpy(&bytes, text, sizeof bytes);
    const Bytes outside = bytes <= 0;  // 0xFF where the high bit is set or the byte is zero
    uint64_t halves[2];
    std::memcpy(halves, &outside, sizeof halves);
    return (halves[0] | halves[1]) == 0;
}

void CheckEncoding(std::string_view xml) {
    for (size_t offset = 0; offset < xml.size();) {
        if (offset + sizeof(Bytes) <= xml.size() && IsPlainAscii(xml.data() + offset)) {
            offset += sizeof(Bytes);
            continue;
        }
        if (static_cast<signed char>(xml[offset]) > 0) {
            ++offset;
            continue;
        }
        std::string_view rest = xml.substr(offset);
        const char32_t c = TakeCharacter(rest);
        if (c == 0) throw Fault{offset, "Zero character"};
        if (c == kNoCharacter || IsSurrogate(c)) throw Fault{offset, "Neither UTF-8 nor UTF-16"};
        offset = xml.size() - rest.size();
    }
}

bool StartsWithReference(std::string_view text) {
    for (std::string_view entity : {"&lt;", "&gt;", "&amp;", "&quot;", "&apos;"}) {
        if (text.starts_with(entity)) return true;
    }
    if (!text.starts_with("&#")) return false;
    const bool isHex = text.starts_with("&#x");
    text.remove_prefix(isHex ? 3 : 2);
    uint32_t c = 0;
    const char* end = std::from_chars(text.data(), text.data() + text.size(), c, isHex ? 16 : 10).ptr;
    return c != 0 && c <= kLastCharacter && text.substr(end - text.data()).starts_with(';');
}

// The offset of the last character of the comment, CDATA section or processing instruction at `start`.
size_t EndOfVerbatim(std::string_view xml, size_t start) {
    constexpr std::string_view kBrackets[][2] = {{"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}};
    for (const auto& [opening, closing] : kBrackets) {
        if (!xml.substr(start).starts_with(opening)) continue;
        return std::min(xml.find(closing, start + opening.size()), xml.size()) + closing.size() - 1;
    }
    throw Fault{start, "Document type declarations are not supported"};
}

// Sixteen bytes at a time: the offset of the first of the characters at or after `from`, or the end.
template <char... Characters>
size_t FindFirstOf(std::string_view text, size_t from) {
    for (; from + sizeof(Bytes) <= text.size(); from += sizeof(Bytes)) {
        Bytes bytes;
        std::memcpy(&bytes, text.data() + from, sizeof bytes);
        // Each byte that is one of the characters becomes 0xFF, every other 0.
        const Bytes found = ((bytes == static_cast<signed char>(Characters)) | ...);
        uint64_t halves[2];
        std::memcpy(halves, &found, sizeof halves);
        if (halves[0]) return from + size_t(std::countr_zero(halves[0])) / 8;
        if (halves[1]) return from + 8 + size_t(std::countr_zero(halves[1])) / 8;
    }
    while (from < text.size() && ((text[from] != Characters) && ...)) ++from;
    return from;
}

// The names of one start tag's attributes. Few are compared in pairs as they come, many are sorted at its
// end.
class AttributeNames {
public:
    // Whether a name was given twice.
    bool Add(std::string_view name) {
        if (m_names.size() < kFew && std::ranges::find(m_names, name) != m_names.end()) return true;
        m_names.push_back(name);
        return false;
    }
    bool EndHasRepeated() {
        bool isRepeated = false;
        if (m_names.size() > kFew) {
            std::ranges::sort(m_names);
            isRepeated = std::ranges::adjacent_find(m_names) != m_names.end();
        }
        m_names.clear();
        return isRepeated;
    }

private:
    static constexpr size_t kFew = 8;
    std::vector<std::string_view> m_names;
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Goes through the markup of a text whose tags pugixml has accepted, for what it passes over: references that
// are none, and attributes that are given twice. A reference is reported at once, and an attribute only after
// the whole text, as the place of the element; a tag that does not end is the last fault to be found.
std::optional<size_t> CheckMarkup(std::string_view xml) {
    std::optional<size_t> repeatedAttribute;
    AttributeNames names;
    size_t tagName = 0;
    for (size_t i = 0; i < xml.size(); ++i) {
        // Text, up to a tag.
        i = FindFirstOf<'&', '<'>(xml, i);
        if (i == xml.size()) break;
        if (xml[i] == '&') {
            if (!StartsWithReference(xml.substr(i))) throw Fault{i, "Invalid character or entity reference"};
            continue;
        }
        if (xml.substr(i).starts_with("<!") || xml.substr(i).starts_with("<?")) {
            i = EndOfVerbatim(xml, i);
            continue;
        }
        // A tag, with its attributes, up to its end.
        tagName = i + 1;
        for (++i;; ++i) {
            i = FindFirstOf<'&', '"', '\'', '=', '>'>(xml, i);
            if (i == xml.size()) throw Fault{xml.size(), "Unfinished tag"};
            const char c = xml[i];
            if (c == '>') break;
            if (c == '&') {
                if (!StartsWithReference(xml.substr(i)))
                    throw Fault{i, "Invalid character or entity reference"};
            } else if (c == '=') {
                size_t end = i;
                while (end > tagName && IsBlank(xml[end - 1])) --end;
                size_t start = end;
                while (start > tagName && !IsBlank(xml[start - 1])) --start;
                if (names.Add(xml.substr(start, end - start)) && !repeatedAttribute)
                    repeatedAttribute = tagName;
            } else {
                // A value, up to its closing quote.
                for (i = FindFirstOf<'&', '"', '\''>(xml, i + 1); i < xml.size() && xml[i] != c;
                     i = FindFirstOf<'&', '"', '\''>(xml, i + 1)) {
                    if (xml[i] == '&' && !StartsWithReference(xml.substr(i)))
                        throw Fault{i, "Invalid character or entity reference"};
                }
                if (i == xml.size()) throw Fault{xml.size(), "Unfinished tag"};
            }
        }
        if (names.EndHasRepeated() && !repeatedAttribute) repeatedAttribute = tagName;
    }
    return repeatedAttribute;
}

void CheckTopLevel(const pugi::xml_document& tree, size_t end) {
    const pugi::xml_node root = tree.document_element();
    for (pugi::xml_node node : tree.children()) {
        if (IsText(node)) FailAt(node, "Text outside the root element");
        if (node.type() == pugi::node_element && node != root) FailAt(node, "More than one root element");
    }
    if (!root) throw Fault{end, "No root element"};
}

pugi::xml_document Parse(std::string_view xml) {
    CheckEncoding(xml);
    pugi::xml_document tree;
    const auto result = tree.load_buffer(xml.data(), xml.size(), kParseOptions, pugi::encoding_utf8);
    if (result.status == pugi::status_out_of_memory) throw std::bad_alloc();
    if (!result) throw Fault{size_t(result.offset), result.description()};
    const std::optional<size_t> repeatedAttribute = CheckMarkup(xml);
    CheckTopLevel(tree, xml.size());
    if (repeatedAttribute) throw Fault{*repeatedAttribute, "Repeated attribute"};
    return tree;
}

XmlParseError Describe(const Fault& fault, std::string_view xml) {
    XmlParseError error{1, 1, fault.message};
    char previous = 0;
    for (const char c : xml.substr(0, fault.offset)) {
        if (c == '\r' || c == '\n') {
            if (c == '\r' || previous != '\r') ++error.line;
            error.column = 1;
        } else if ((c & 0xC0) != 0x80) {
            ++error.column;
        }
        previous = c;
    }
    return error;
}

}  // namespace
}  // namespace hostkit

HRESULT ParseXml(std::string_view xml, IXMLDOMDocument** document, XmlParseError* error) {
    if (error) *error = {};
    if (!document) return E_POINTER;
    *document = nullptr;
    return CatchOutOfMemory([&] {
        std::string converted;
        const std::string_view text = hostkit::AsUtf8(xml, converted);
        try {
            *document = hostkit::MakeDocument(hostkit::Parse(text)).Detach();
            return S_OK;
        } catch (const hostkit::Fault& fault) {
            if (error) *error = hostkit::Describe(fault, text);
            return kXmlMalformed;
        }
    });
}
