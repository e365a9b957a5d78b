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

// The places in a text where a byte may matter to the check: one of ! " # $ % & ' < = > ?, a byte that is not
// ASCII, or the zero character. Found 64 bytes at a time, and handed out in order.
class Marks {
public:
    explicit Marks(std::string_view text) : m_text(text) { Load(0); }

    // The offset of the next mark at or after `from`, or the end.
    size_t Next(size_t from) {
        if (from >= m_block + kBlock) Load(from & ~(kBlock - 1));
        uint64_t bits = m_bits & (~uint64_t(0) << (from - m_block));
        while (!bits) {
            if (m_block + kBlock >= m_text.size()) return m_text.size();
            Load(m_block + kBlock);
            bits = m_bits;
        }
        return m_block + size_t(std::countr_zero(bits));
    }

private:
    static constexpr size_t kBlock = 64;
    using Bytes = unsigned char __attribute__((vector_size(16)));

    void Load(size_t block) {
        m_block = block;
        const char* bytes = m_text.data() + block;
        char padded[kBlock];
        if (block + kBlock > m_text.size()) {
            // What lies past the end is no mark. An empty text may have no address: nothing is copied from
            // it.
            std::memset(padded, ' ', kBlock);
            std::copy_n(bytes, m_text.size() - block, padded);
            bytes = padded;
        }
        uint64_t bits = 0;
        for (size_t part = 0; part < kBlock; part += sizeof(Bytes)) {
            Bytes b;
            std::memcpy(&b, bytes + part, sizeof b);
            const Bytes marked = (b - 1 >= 0x7F) | (b - '!' <= '\'' - '!') | (b - '<' <= '?' - '<');
            uint64_t halves[2];
            std::memcpy(halves, &marked, sizeof halves);
            for (size_t half = 0; half < 2; ++half) {
                // The top bit of each byte, gathered into eight bits.
                const uint64_t gathered = ((halves[half] & 0x8080808080808080) * 0x0002040810204081) >> 56;
                bits |= gathered << (part + half * 8);
            }
        }
        m_bits = bits;
    }

    std::string_view m_text;
    size_t m_block = 0;
    uint64_t m_bits = 0;
};

// One pass over a text, before pugixml parses it, for the faults that pugixml passes over. A character that
// is neither UTF-8 nor allowed is a fault at once, wherever it lies. The rest is kept for after the parse,
// and means something only if pugixml has accepted the markup: the first reference that is none (in a text or
// a value, not in a comment, a CDATA section or a processing instruction) or other fault of the markup, and
// the first start tag that gives an attribute twice.
class TextCheck {
public:
    explicit TextCheck(std::string_view xml) : m_xml(xml) {
        Marks marks(xml);
        State state = kText;
        size_t tagName = 0;
        char quote = 0;
        const Bracket* verbatim = nullptr;  // and where what it holds begins
        size_t body = 0;
        for (size_t i = marks.Next(0); i < m_xml.size(); i = marks.Next(i)) {
            const char c = m_xml[i];
            if (static_cast<signed char>(c) <= 0) {
                i = AfterCharacter(i);
                continue;
            }
            switch (state) {
                case kText:
                    if (c == '&') {
                        CheckReference(i);
                    } else if (c == '<') {
                        if (At(i + 1, "/")) {
                            state = kEndTag;
                        } else if (At(i + 1, "!") || At(i + 1, "?")) {
                            verbatim = BracketAt(i);
                            if (!verbatim) {
                                Fail(i, "Document type declarations are not supported");
                                state = kDone;
                            } else {
                                state = kVerbatim;
                                body = i + verbatim->opening.size();
                                i = body - 1;
                            }
                        } else {
                            state = kStartTag;
                            tagName = i + 1;
                        }
                    }
                    break;
                case kEndTag:
                    if (c == '>') state = kText;
                    break;
                case kVerbatim:
                    if (const std::string_view closing = verbatim->closing;
                        c == '>' && i + 1 >= body + closing.size() && At(i + 1 - closing.size(), closing))
                        state = kText;
                    break;
                case kStartTag:
                    if (c == '>') {
                        if (m_names.EndHasRepeated() && !m_repeatedAttribute) m_repeatedAttribute = tagName;
                        state = kText;
                    } else if (c == '&') {
                        CheckReference(i);
                    } else if (c == '=') {
                        AddAttribute(tagName, i);
                    } else if (c == '"' || c == '\'') {
                        quote = c;
                        state = kValue;
                    }
                    break;
                case kValue:
                    if (c == '&') {
                        CheckReference(i);
                    } else if (c == quote) {
                        state = kStartTag;
                    }
                    break;
                case kDone: break;
            }
            if (m_fault) state = kDone;
            ++i;
        }
        if (state == kStartTag || state == kValue || state == kEndTag) Fail(m_xml.size(), "Unfinished tag");
    }

    // The first fault of the markup, if pugixml has accepted it.
    const std::optional<Fault>& MarkupFault() const { return m_fault; }
    // The first start tag that gives an attribute twice; a fault after those of the top level.
    std::optional<Fault> RepeatedAttribute() const {
        if (!m_repeatedAttribute) return std::nullopt;
        return Fault{*m_repeatedAttribute, "Repeated attribute"};
    }

private:
    enum State { kText, kEndTag, kVerbatim, kStartTag, kValue, kDone };
    // How a comment, a CDATA section or a processing instruction begins and ends.
    struct Bracket {
        std::string_view opening, closing;
    };

    bool At(size_t offset, std::string_view text) const {
        return offset <= m_xml.size() && m_xml.substr(offset).starts_with(text);
    }

    // Where a character that is not ASCII ends, less one.
    size_t AfterCharacter(size_t offset) const {
        std::string_view rest = m_xml.substr(offset);
        const char32_t c = TakeCharacter(rest);
        if (c == 0) throw Fault{offset, "Zero character"};
        if (c == kNoCharacter || IsSurrogate(c)) throw Fault{offset, "Neither UTF-8 nor UTF-16"};
        return m_xml.size() - rest.size();
    }

    void Fail(size_t offset, const char* message) {
        if (!m_fault) m_fault = Fault{offset, message};
    }

    void CheckReference(size_t offset) {
        if (!StartsWithReference(m_xml.substr(offset))) Fail(offset, "Invalid character or entity reference");
    }

    // The comment, CDATA section or processing instruction at `start`; null when it is none.
    const Bracket* BracketAt(size_t start) const {
        static constexpr Bracket kBrackets[] = {{"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}};
        for (const Bracket& bracket : kBrackets) {
            if (At(start, bracket.opening)) return &bracket;
        }
        return nullptr;
    }

    // The name before the '=' at `equals`.
    void AddAttribute(size_t tagName, size_t equals) {
        size_t end = equals;
        while (end > tagName && IsBlank(m_xml[end - 1])) --end;
        size_t start = end;
        while (start > tagName && !IsBlank(m_xml[start - 1])) --start;
        if (m_names.Add(m_xml.substr(start, end - start)) && !m_repeatedAttribute)
            m_repeatedAttribute = tagName;
    }

    std::string_view m_xml;
    std::optional<Fault> m_fault;
    std::optional<size_t> m_repeatedAttribute;
    AttributeNames m_names;
};

void CheckTopLevel(const pugi::xml_document& tree, size_t end) {
    const pugi::xml_node root = tree.document_element();
    for (pugi::xml_node node : tree.children()) {
        if (IsText(node)) FailAt(node, "Text outside the root element");
        if (node.type() == pugi::node_element && node != root) FailAt(node, "More than one root element");
    }
    if (!root) throw Fault{end, "No root element"};
}

pugi::xml_document Parse(std::string_view xml) {
    const TextCheck check(xml);
    pugi::xml_document tree;
    const auto result = tree.load_buffer(xml.data(), xml.size(), kParseOptions, pugi::encoding_utf8);
    if (result.status == pugi::status_out_of_memory) throw std::bad_alloc();
    if (!result) throw Fault{size_t(result.offset), result.description()};
    if (check.MarkupFault()) throw *check.MarkupFault();
    CheckTopLevel(tree, xml.size());
    if (const auto repeated = check.RepeatedAttribute()) throw *repeated;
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
