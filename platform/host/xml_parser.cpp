// Text to document. pugixml builds the tree, but passes over several faults that would cut a value short or
// drop a part of the input without a word; those are looked for here.

#include <algorithm>
#include <charconv>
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

void CheckEncoding(std::string_view xml) {
    for (std::string_view rest = xml; !rest.empty();) {
        if (static_cast<signed char>(rest.front()) > 0) {
            rest.remove_prefix(1);
            continue;
        }
        const size_t offset = xml.size() - rest.size();
        const char32_t c = TakeCharacter(rest);
        if (c == 0) throw Fault{offset, "Zero character"};
        if (c == kNoCharacter || IsSurrogate(c)) throw Fault{offset, "Neither UTF-8 nor UTF-16"};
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

// For a text whose tags pugixml has accepted.
void CheckReferences(std::string_view xml) {
    bool inTag = false;
    char quote = 0;
    for (size_t i = 0; i < xml.size(); ++i) {
        const char c = xml[i];
        if (c == '&') {
            if (!StartsWithReference(xml.substr(i))) throw Fault{i, "Invalid character or entity reference"};
        } else if (quote) {
            if (c == quote) quote = 0;
        } else if (inTag) {
            if (c == '"' || c == '\'') quote = c;
            inTag = c != '>';
        } else if (c == '<') {
            inTag = !xml.substr(i).starts_with("<!") && !xml.substr(i).starts_with("<?");
            if (!inTag) i = EndOfVerbatim(xml, i);
        }
    }
    if (inTag) throw Fault{xml.size(), "Unfinished tag"};
}

void CheckTopLevel(const pugi::xml_document& tree, size_t end) {
    const pugi::xml_node root = tree.document_element();
    for (pugi::xml_node node : tree.children()) {
        if (IsText(node)) FailAt(node, "Text outside the root element");
        if (node.type() == pugi::node_element && node != root) FailAt(node, "More than one root element");
    }
    if (!root) throw Fault{end, "No root element"};
}

void CheckAttributes(const pugi::xml_document& tree) {
    std::vector<std::string_view> names;
    const pugi::xml_node faulty = tree.find_node([&](pugi::xml_node node) {
        names.clear();
        for (auto attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute()) {
            names.push_back(attribute.name());
        }
        std::ranges::sort(names);
        return std::ranges::adjacent_find(names) != names.end();
    });
    if (faulty) FailAt(faulty, "Repeated attribute");
}

pugi::xml_document Parse(std::string_view xml) {
    CheckEncoding(xml);
    pugi::xml_document tree;
    const auto result = tree.load_buffer(xml.data(), xml.size(), kParseOptions, pugi::encoding_utf8);
    if (result.status == pugi::status_out_of_memory) throw std::bad_alloc();
    if (!result) throw Fault{size_t(result.offset), result.description()};
    CheckReferences(xml);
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
