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

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

using Bytes = signed char __attribute__((vector_size(16)));

// Sixteen bytes, each 0xFF where `Bytes` is true and 0 elsewhere, as two words.
struct Found {
    uint64_t halves[2];
    explicit Found(Bytes marks) { std::memcpy(halves, &marks, sizeof halves); }
    explicit operator bool() const { return (halves[0] | halves[1]) != 0; }
    size_t First() const {
        return halves[0] ? size_t(std::countr_zero(halves[0])) / 8 : 8 + size_t(std::countr_zero(halves[1])) / 8;
    }
};

Bytes Load16(const char* text) {
    Bytes bytes;
    std::memcpy(&bytes, text, sizeof bytes);
    return bytes;
}

template <char... Characters>
Bytes AnyOf(Bytes bytes) {
    return ((bytes == static_cast<signed char>(Characters)) | ...);
}

// Sixteen bytes at a time: the offset of the first of the characters at or after `from`, or the end.
template <char... Characters>
size_t FindFirstOf(std::string_view text, size_t from) {
    for (; from + sizeof(Bytes) <= text.size(); from += sizeof(Bytes)) {
        if (const Found found(AnyOf<Characters...>(Load16(text.data() + from))); found) return from + found.First();
    }
    while (from < text.size() && ((text[from] != Characters) && ...)) ++from;
    return from;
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

// What the pass before the parse found of the references: the first that is none, or, when it met a comment,
// a CDATA section, a processing instruction or a declaration before that, that it could not tell.
struct References {
    std::optional<size_t> invalid;
    bool isUnknown = false;
};

// One pass over the text, sixteen bytes at a time: a character that is neither UTF-8 nor allowed is a fault
// at once, as pugixml would otherwise read it. Up to the first part where a reference is not one (a comment
// and the like, after the declaration at the start), every ampersand starts a reference, in a text or a value.
References CheckCharacters(std::string_view xml) {
    References references;
    const size_t declarationEnd =
        xml.starts_with("<?xml") && xml.size() > 5 && IsBlank(xml[5]) ? EndOfVerbatim(xml, 0) + 1 : 0;
    size_t offset = 0;
    const auto isMarked = [&](Bytes bytes) {
        const Bytes outside = bytes <= 0;  // the high bit set, or the zero character
        return references.isUnknown ? outside : outside | AnyOf<'&', '!', '?'>(bytes);
    };
    while (offset < xml.size()) {
        if (offset + sizeof(Bytes) <= xml.size()) {
            const Found found(isMarked(Load16(xml.data() + offset)));
            if (!found) {
                offset += sizeof(Bytes);
                continue;
            }
            offset += found.First();
        }
        const char c = xml[offset];
        if (static_cast<signed char>(c) <= 0) {
            std::string_view rest = xml.substr(offset);
            const char32_t taken = TakeCharacter(rest);
            if (taken == 0) throw Fault{offset, "Zero character"};
            if (taken == kNoCharacter || IsSurrogate(taken)) throw Fault{offset, "Neither UTF-8 nor UTF-16"};
            offset = xml.size() - rest.size();
            continue;
        }
        if (!references.isUnknown && offset >= declarationEnd) {
            if (c == '&' && !references.invalid && !StartsWithReference(xml.substr(offset)))
                references.invalid = offset;
            if ((c == '!' || c == '?') && offset > 0 && xml[offset - 1] == '<' && !references.invalid)
                references.isUnknown = true;
        }
        ++offset;
    }
    return references;
}

// Goes through the markup of a text whose tags pugixml has accepted, for references that are none, in texts
// and values but not in comments, CDATA sections and processing instructions.
void CheckReferences(std::string_view xml) {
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
        // A tag, with its values, up to its end.
        for (++i;; ++i) {
            i = FindFirstOf<'&', '"', '\'', '>'>(xml, i);
            if (i == xml.size()) throw Fault{xml.size(), "Unfinished tag"};
            const char c = xml[i];
            if (c == '>') break;
            if (c == '&') {
                if (!StartsWithReference(xml.substr(i)))
                    throw Fault{i, "Invalid character or entity reference"};
                continue;
            }
            // A value, up to its closing quote.
            for (i = FindFirstOf<'&', '"', '\''>(xml, i + 1); i < xml.size() && xml[i] != c;
                 i = FindFirstOf<'&', '"', '\''>(xml, i + 1)) {
                if (xml[i] == '&' && !StartsWithReference(xml.substr(i)))
                    throw Fault{i, "Invalid character or entity reference"};
            }
            if (i == xml.size()) throw Fault{xml.size(), "Unfinished tag"};
        }
    }
}

// The names of one element's attributes. Few are compared in pairs as they come, many are sorted.
class AttributeNames {
public:
    // Whether a name was given twice.
    bool HasRepeated(pugi::xml_attribute first) {
        m_names.clear();
        for (pugi::xml_attribute attribute = first; attribute; attribute = attribute.next_attribute()) {
            const std::string_view name = attribute.name();
            if (m_names.size() < kFew && std::ranges::find(m_names, name) != m_names.end()) return true;
            m_names.push_back(name);
        }
        if (m_names.size() <= kFew) return false;
        std::ranges::sort(m_names);
        return std::ranges::adjacent_find(m_names) != m_names.end();
    }

private:
    static constexpr size_t kFew = 8;
    std::vector<std::string_view> m_names;
};

// pugixml keeps an attribute that is given twice: the first element that has one, in the order of the text,
// is a fault.
void CheckAttributes(const pugi::xml_document& tree) {
    AttributeNames names;
    pugi::xml_node node = tree.first_child();
    while (node) {
        if (const pugi::xml_attribute first = node.first_attribute();
            first && first.next_attribute() && node.type() == pugi::node_element && names.HasRepeated(first)) {
            FailAt(node, "Repeated attribute");
        }
        if (const pugi::xml_node child = node.first_child()) {
            node = child;
            continue;
        }
        while (node && !node.next_sibling()) node = node.parent();
        if (node) node = node.next_sibling();
    }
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
    const References references = CheckCharacters(xml);
    pugi::xml_document tree;
    const auto result = tree.load_buffer(xml.data(), xml.size(), kParseOptions, pugi::encoding_utf8);
    if (result.status == pugi::status_out_of_memory) throw std::bad_alloc();
    if (!result) throw Fault{size_t(result.offset), result.description()};
    if (references.invalid) throw Fault{*references.invalid, "Invalid character or entity reference"};
    if (references.isUnknown) CheckReferences(xml);
    CheckTopLevel(tree, xml.size());
    CheckAttributes(tree);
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
