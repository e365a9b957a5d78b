// Text to document. pugixml builds the tree, but passes over several faults that would cut a value short or
// drop a part of the input without a word; those are looked for here.

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <optional>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

// The names of one start tag's attributes, each known by where it ends: it runs back from there to a blank or
// to where the tag's name begins. Few are compared in pairs as they come, from their ends; many are sorted at
// the tag's end.
class AttributeNames {
public:
    explicit AttributeNames(std::string_view xml) : m_xml(xml) {}

    void Begin(size_t tagName) {
        m_tagName = tagName;
        m_ends.clear();
    }
    // Whether a name was given twice.
    bool Add(size_t end) {
        if (m_ends.size() < kFew &&
            std::ranges::any_of(m_ends, [&](size_t other) { return IsSame(end, other); }))
            return true;
        m_ends.push_back(end);
        return false;
    }
    // Where the name that ends at `end` begins.
    size_t Start(size_t end) const {
        size_t start = end;
        while (start > m_tagName && !IsBlank(m_xml[start - 1])) --start;
        return start;
    }
    // Whether there are names that Add has not compared, which ManyRepeated looks at.
    bool AreMany() const { return m_ends.size() > kFew; }
    // Where the first name that was given before begins, if one was.
    [[gnu::noinline]] std::optional<size_t> ManyRepeated() const {
        std::vector<std::string_view> names;
        names.reserve(m_ends.size());
        for (const size_t end : m_ends) names.push_back(NameEndingAt(end));
        std::ranges::sort(names);
        if (std::ranges::adjacent_find(names) == names.end()) return std::nullopt;
        return FirstRepeated();
    }

private:
    static constexpr size_t kFew = 8;

    std::string_view NameEndingAt(size_t end) const {
        const size_t start = Start(end);
        return m_xml.substr(start, end - start);
    }

    // Sorted with their places, each name is followed by its repetitions in their order.
    [[gnu::noinline]] size_t FirstRepeated() const {
        std::vector<std::pair<std::string_view, size_t>> names;
        for (const size_t end : m_ends) names.emplace_back(NameEndingAt(end), Start(end));
        std::ranges::sort(names);
        size_t first = m_xml.size();
        for (size_t i = 1; i < names.size(); ++i) {
            if (names[i].first == names[i - 1].first) first = std::min(first, names[i].second);
        }
        return first;
    }

    bool IsSame(size_t end, size_t otherEnd) const {
        for (;;) {
            const bool isStart = end == m_tagName || IsBlank(m_xml[end - 1]);
            const bool isOtherStart = otherEnd == m_tagName || IsBlank(m_xml[otherEnd - 1]);
            if (isStart || isOtherStart) return isStart && isOtherStart;
            if (m_xml[--end] != m_xml[--otherEnd]) return false;
        }
    }

    std::string_view m_xml;
    size_t m_tagName = 0;
    std::vector<size_t> m_ends;
};

// The places in a text where a byte may matter to the check: one of ! " # $ % & ' < = > ?, a byte that is not
// ASCII, or the zero character. Found 64 bytes at a time, and handed out in order.
class Marks {
public:
    explicit Marks(std::string_view text) : m_text(text) { Load(0); }

    // The offset of the next mark, or the end.
    size_t Next() {
        while (!m_bits) {
            if (m_block + kBlock >= m_text.size()) return m_text.size();
            Load(m_block + kBlock);
        }
        const size_t mark = m_block + size_t(std::countr_zero(m_bits));
        m_bits &= m_bits - 1;
        return mark;
    }

    // Passes over the marks before `offset`, which lies after the last one handed out and not past the end.
    void SkipTo(size_t offset) {
        if (offset >= m_block + kBlock) Load(offset & ~(kBlock - 1));
        m_bits &= ~uint64_t(0) << (offset - m_block);
    }

private:
    static constexpr size_t kBlock = 64;

    void Load(size_t block) {
        m_block = block;
        m_bits = block + kBlock <= m_text.size() ? MarksIn(m_text.data() + block) : LastMarks(m_text, block);
    }

    // The marks of the block that the end cuts short. What lies past the end is no mark.
    [[gnu::noinline]] static uint64_t LastMarks(std::string_view text, size_t block) {
        char padded[kBlock];
        std::memset(padded, ' ', kBlock);
        // An empty text may have no address: nothing is copied from it.
        std::copy_n(text.data() + block, text.size() - block, padded);
        return MarksIn(padded);
    }

    // One bit for each of the 64 bytes, set for a mark.
    static uint64_t MarksIn(const char* bytes) {
#ifdef __SSE2__
        const __m128i punctuationMoved = _mm_set1_epi8(0x7F - '\'');
        const __m128i belowPunctuation = _mm_set1_epi8(0x7F - ('\'' - '!') - 1);
        const __m128i lowBitsCleared = _mm_set1_epi8(char(0xFC));
        const __m128i less = _mm_set1_epi8('<');
        const __m128i one = _mm_set1_epi8(1);
        uint64_t bits = 0;
        for (size_t part = 0; part < kBlock; part += 16) {
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + part));
            // ! to ' moved to the top of the signed bytes, 0x79 to 0x7F.
            const __m128i punctuation = _mm_cmpgt_epi8(_mm_add_epi8(b, punctuationMoved), belowPunctuation);
            // < = > ? differ only in their two lowest bits.
            const __m128i brackets = _mm_cmpeq_epi8(_mm_and_si128(b, lowBitsCleared), less);
            // Less one, without going round, only the zero character and what is not ASCII are negative:
            // their top bit is all that counts.
            const __m128i other = _mm_subs_epi8(b, one);
            const int marked = _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(punctuation, brackets), other));
            bits |= uint64_t(uint32_t(marked)) << part;
        }
        return bits;
#else
        uint64_t bits = 0;
        for (size_t i = 0; i < kBlock; ++i) {
            const auto b = static_cast<unsigned char>(bytes[i]);
            const bool marked = b == 0 || b >= 0x80 || (b >= '!' && b <= '\'') || (b & 0xFC) == '<';
            bits |= uint64_t(marked) << i;
        }
        return bits;
#endif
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
//
// Each part of the markup is read by a function of its own, from the marks up to the one that ends it. Each
// returns false when it has found a fault of the markup; from there on, only the characters are looked at.
class TextCheck {
public:
    explicit TextCheck(std::string_view xml) : m_xml(xml), m_names(xml) {
        Marks marks(xml);
        if (ReadText(marks)) return;
        for (size_t i = marks.Next(); i < m_xml.size(); i = marks.Next()) {
            if (IsOther(m_xml[i])) marks.SkipTo(CharacterEnd(i));
        }
    }

    // The first fault of the markup, if pugixml has accepted it.
    const std::optional<Fault>& MarkupFault() const { return m_fault; }
    // The first attribute that a start tag gives again; a fault after those of the top level.
    std::optional<Fault> RepeatedAttribute() const {
        if (!m_repeatedAttribute) return std::nullopt;
        return Fault{*m_repeatedAttribute, "Repeated attribute"};
    }

private:
    // How a comment, a CDATA section or a processing instruction begins and ends.
    struct Bracket {
        std::string_view opening, closing;
    };

    // The zero character, or the first byte of one that is not ASCII.
    static bool IsOther(char c) { return static_cast<signed char>(c) <= 0; }

    // Text between tags, up to the end.
    bool ReadText(Marks& marks) {
        for (size_t i = marks.Next(); i < m_xml.size(); i = marks.Next()) {
            const char c = m_xml[i];
            if (c == '<') {
                const char next = i + 1 < m_xml.size() ? m_xml[i + 1] : 0;
                if (next == '/') {
                    if (!ReadEndTag(marks)) return false;
                } else if (next == '!' || next == '?') {
                    if (!ReadVerbatim(marks, i)) return false;
                } else if (!ReadStartTag(marks, i + 1)) {
                    return false;
                }
            } else if (c == '&') {
                if (!CheckReference(i)) return false;
            } else if (IsOther(c)) {
                marks.SkipTo(CharacterEnd(i));
            }
        }
        return true;
    }

    // After "</", up to its '>'.
    bool ReadEndTag(Marks& marks) {
        for (size_t i = marks.Next(); i < m_xml.size(); i = marks.Next()) {
            const char c = m_xml[i];
            if (c == '>') return true;
            if (IsOther(c)) marks.SkipTo(CharacterEnd(i));
        }
        return Fail(m_xml.size(), "Unfinished tag");
    }

    // The comment, CDATA section or processing instruction at `start`, up to its end; a document type
    // declaration is none.
    bool ReadVerbatim(Marks& marks, size_t start) {
        static constexpr Bracket kBrackets[] = {{"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}};
        const Bracket* bracket = std::ranges::find_if(
            kBrackets, [&](const Bracket& b) { return m_xml.substr(start).starts_with(b.opening); });
        if (bracket == std::end(kBrackets))
            return Fail(start, "Document type declarations are not supported");

        const size_t body = start + bracket->opening.size();
        const std::string_view closing = bracket->closing;
        marks.SkipTo(body);
        for (size_t i = marks.Next(); i < m_xml.size(); i = marks.Next()) {
            const char c = m_xml[i];
            // The closing shares no byte with the opening.
            if (c == '>' && i + 1 - body >= closing.size() &&
                m_xml.substr(i + 1 - closing.size()).starts_with(closing))
                return true;
            if (IsOther(c)) marks.SkipTo(CharacterEnd(i));
        }
        return true;
    }

    // After the '<' of a start tag, whose name begins at `tagName`, up to its '>'.
    bool ReadStartTag(Marks& marks, size_t tagName) {
        m_names.Begin(tagName);
        for (size_t i = marks.Next(); i < m_xml.size(); i = marks.Next()) {
            const char c = m_xml[i];
            if (c == '>') {
                if (!m_repeatedAttribute && m_names.AreMany()) m_repeatedAttribute = m_names.ManyRepeated();
                return true;
            }
            if (c == '=') {
                if (!m_repeatedAttribute) AddAttribute(tagName, i);
            } else if (c == '"' || c == '\'') {
                if (!ReadValue(marks, c)) return false;
            } else if (c == '&') {
                if (!CheckReference(i)) return false;
            } else if (IsOther(c)) {
                marks.SkipTo(CharacterEnd(i));
            }
        }
        return Fail(m_xml.size(), "Unfinished tag");
    }

    // After the opening quote of a value, up to the closing one.
    bool ReadValue(Marks& marks, char quote) {
        for (size_t i = marks.Next(); i < m_xml.size(); i = marks.Next()) {
            const char c = m_xml[i];
            if (c == quote) return true;
            if (c == '&') {
                if (!CheckReference(i)) return false;
            } else if (IsOther(c)) {
                marks.SkipTo(CharacterEnd(i));
            }
        }
        return Fail(m_xml.size(), "Unfinished tag");
    }

    // Where a character that is not ASCII ends.
    size_t CharacterEnd(size_t offset) const {
        std::string_view rest = m_xml.substr(offset);
        const char32_t c = TakeCharacter(rest);
        if (c == 0) throw Fault{offset, "Zero character"};
        if (c == kNoCharacter || IsSurrogate(c)) throw Fault{offset, "Neither UTF-8 nor UTF-16"};
        return m_xml.size() - rest.size();
    }

    // Always false.
    bool Fail(size_t offset, const char* message) {
        m_fault = Fault{offset, message};
        return false;
    }

    bool CheckReference(size_t offset) {
        return StartsWithReference(m_xml.substr(offset)) ||
               Fail(offset, "Invalid character or entity reference");
    }

    // The name before the '=' at `equals`.
    void AddAttribute(size_t tagName, size_t equals) {
        size_t end = equals;
        while (end > tagName && IsBlank(m_xml[end - 1])) --end;
        if (m_names.Add(end)) m_repeatedAttribute = m_names.Start(end);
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

// Where a fault that pugixml finds begins. It points past the '<' of a tag that it cannot make out, and at the
// name of an end tag that does not match, or, when the text ends inside an element, at its last character
// where it means the end.
size_t FaultStart(std::string_view xml, const pugi::xml_parse_result& result) {
    const size_t offset = size_t(result.offset);
    if (result.status == pugi::status_unrecognized_tag) {
        const size_t start = offset > 0 && xml[offset - 1] == '!' ? offset - 1 : offset;
        return start > 0 && xml[start - 1] == '<' ? start - 1 : offset;
    }
    if (result.status != pugi::status_end_element_mismatch) return offset;
    return offset >= 2 && xml.substr(offset - 2, 2) == "</" ? offset - 2 : xml.size();
}

pugi::xml_document Parse(std::string_view xml) {
    const TextCheck check(xml);
    pugi::xml_document tree;
    const auto result = tree.load_buffer(xml.data(), xml.size(), kParseOptions, pugi::encoding_utf8);
    if (result.status == pugi::status_out_of_memory) throw std::bad_alloc();
    if (!result) throw Fault{FaultStart(xml, result), result.description()};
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
