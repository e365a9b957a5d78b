// Document to text. pugixml's own writer will not do: it leaves carriage returns and blank texts for a parser
// to change or drop, and its indentation grows with the square of the depth.

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/host/xml_characters.h"
#include "platform/host/xml_nodes.h"

namespace hostkit {
namespace {

constexpr size_t kIndentWidth = 2;
constexpr size_t kDeepestIndent = 32;

// The characters that are copied as they stand, by their first byte: in a text, and in an attribute value. A
// text that is all blanks has none. Of the others, those beyond ASCII are copied unless XML has no place for
// them.
using PlainBytes = std::array<bool, 256>;

constexpr PlainBytes kPlainInText = [] {
    PlainBytes plain{};
    for (size_t b = ' '; b < plain.size(); ++b) plain[b] = b != '<' && b != '>' && b != '&';
    plain['\t'] = plain['\n'] = true;
    // The leads of the surrogates and of U+FFFE and U+FFFF, which are looked at more closely.
    plain[0xED] = plain[0xEF] = false;
    return plain;
}();
constexpr PlainBytes kPlainInAttribute = [] {
    PlainBytes plain = kPlainInText;
    plain['"'] = plain['\t'] = plain['\n'] = false;
    return plain;
}();
constexpr PlainBytes kNothingPlain{};

bool HasNoPlaceInXml(char32_t c) { return IsSurrogate(c) || c == 0xFFFE || c == 0xFFFF; }

bool IsBlank(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

// Most pieces are short, and are copied without a call: as two words, one at the start and one at the end,
// which may overlap.
template <class Part>
void CopyOverlapping(const char* from, size_t size, char* to) {
    Part start, end;
    std::memcpy(&start, from, sizeof start);
    std::memcpy(&end, from + size - sizeof end, sizeof end);
    std::memcpy(to, &start, sizeof start);
    std::memcpy(to + size - sizeof end, &end, sizeof end);
}

void Copy(const char* from, size_t size, char* to) {
    if (size > 16) {
        std::memcpy(to, from, size);
    } else if (size >= 8) {
        CopyOverlapping<uint64_t>(from, size, to);
    } else if (size >= 4) {
        CopyOverlapping<uint32_t>(from, size, to);
    } else if (size > 0) {
        to[0] = from[0];
        to[size / 2] = from[size / 2];
        to[size - 1] = from[size - 1];
    }
}

// The text as it is written, in pieces of room that are neither cleared first nor moved when more is needed:
// the whole is copied once, when it is taken.
class Output {
public:
    Output() { Grow(0); }

    void Put(std::string_view text) {
        if (text.size() > size_t(m_end - m_next)) Grow(text.size());
        Copy(text.data(), text.size(), m_next);
        m_next += text.size();
    }
    void Put(char c) {
        if (m_next == m_end) Grow(1);
        *m_next++ = c;
    }
    // Puts the first `size` characters of `text`, copying all of it: a copy of a size known when compiling
    // costs less than one of a size known only when it is made.
    template <size_t kSize>
    void PutStart(const std::array<char, kSize>& text, size_t size) {
        if (kSize > size_t(m_end - m_next)) Grow(kSize);
        std::memcpy(m_next, text.data(), kSize);
        m_next += size;
    }

    std::string Take() && {
        size_t size = size_t(m_next - m_start.get());
        for (const Piece& piece : m_full) size += piece.size;
        std::string text;
        text.reserve(size);
        for (const Piece& piece : m_full) text.append(piece.start.get(), piece.size);
        text.append(m_start.get(), m_next);
        return text;
    }

private:
    struct Piece {
        std::unique_ptr<char[]> start;
        size_t size;
    };

    // Pieces grow to a size that a heap can take back and hand out again without growing.
    static constexpr size_t kFirstRoom = 4096, kLargestRoom = size_t(1) << 20;

    void Grow(size_t more) {
        const size_t doubled = m_start ? 2 * size_t(m_end - m_start.get()) : kFirstRoom;
        const size_t room = std::max(std::min(doubled, kLargestRoom), more);
        auto start = std::make_unique_for_overwrite<char[]>(room);
        if (m_start) {
            const size_t size = m_next - m_start.get();
            m_full.push_back({std::move(m_start), size});
        }
        m_start = std::move(start);
        m_next = m_start.get();
        m_end = m_start.get() + room;
    }

    std::vector<Piece> m_full;
    std::unique_ptr<char[]> m_start;
    char* m_next = nullptr;
    char* m_end = nullptr;
};

class Writer {
public:
    // Writes a node and all that follows it.
    std::string Write(pugi::xml_node node) && {
        Append(R"(<?xml version="1.0" encoding="UTF-8"?>)");
        while (node) {
            if (Open(node)) {
                node = node.first_child();
                continue;
            }
            pugi::xml_node next = node.next_sibling();
            while (!next && m_depth > 0) {
                node = node.parent();
                Close(node);
                next = node.next_sibling();
            }
            node = next;
        }
        Append('\n');
        return std::move(m_xml).Take();
    }

private:
    // True when the node's children and its end tag are still to come.
    bool Open(pugi::xml_node node) {
        const pugi::xml_node_type type = node.type();
        if (type == pugi::node_pcdata || type == pugi::node_cdata) {
            WriteText(node.value());
            return false;
        }
        StartLine();
        if (type == pugi::node_element) return OpenElement(node);
        if (type == pugi::node_comment) {
            Append("<!--", node.value(), "-->");
        } else {
            Append("<?", node.name(), *node.value() ? " " : "", node.value(), "?>");
        }
        return false;
    }

    bool OpenElement(pugi::xml_node element) {
        Append('<', element.name());
        for (auto attribute = element.first_attribute(); attribute; attribute = attribute.next_attribute()) {
            Append(' ', attribute.name(), "=\"");
            WriteEscaped(attribute.value(), kPlainInAttribute);
            Append('"');
        }
        // An empty text node leaves no trace in the output, so it has no say in the layout either.
        bool hasContent = false, hasText = false;
        for (pugi::xml_node child = element.first_child(); child && !hasText; child = child.next_sibling()) {
            const bool isText = IsText(child);
            if (isText && !*child.value()) continue;
            hasContent = true;
            hasText = isText;
            if (m_textHolder) break;
        }
        if (!hasContent) {
            Append("/>");
            return false;
        }
        Append('>');
        if (!m_textHolder && hasText) m_textHolder = element.internal_object();
        ++m_depth;
        return true;
    }

    void Close(pugi::xml_node element) {
        --m_depth;
        StartLine();
        Append("</", element.name(), '>');
        if (element.internal_object() == m_textHolder) m_textHolder = nullptr;
    }

    void StartLine() {
        static constexpr auto kLineAndIndent = [] {
            std::array<char, 1 + kDeepestIndent * kIndentWidth> line;
            line.fill(' ');
            line[0] = '\n';
            return line;
        }();
        if (m_textHolder) return;
        m_xml.PutStart(kLineAndIndent, 1 + std::min(m_depth, kDeepestIndent) * kIndentWidth);
    }

    // A blank text is spelled out in references, which no parser takes for indentation.
    void WriteText(std::string_view text) {
        WriteEscaped(text, IsBlank(text) ? kNothingPlain : kPlainInText);
    }

    // Copies runs of plain characters, and writes every other one as a reference.
    void WriteEscaped(std::string_view text, const PlainBytes& plain) {
        size_t run = 0;
        for (size_t next = 0; next < text.size();) {
            while (next < text.size() && plain[uint8_t(text[next])]) ++next;
            if (next == text.size()) break;
            const size_t start = next;
            std::string_view rest = text.substr(next);
            const char32_t c = TakeCharacter(rest);
            next = text.size() - rest.size();
            if (c >= 0x80 && !HasNoPlaceInXml(c)) continue;
            m_xml.Put(text.substr(run, start - run));
            WriteReference(c);
            run = next;
        }
        m_xml.Put(text.substr(run));
    }

    void WriteReference(char32_t c) {
        switch (c) {
            case '<': return Append("&lt;");
            case '>': return Append("&gt;");
            case '&': return Append("&amp;");
            case '"': return Append("&quot;");
        }
        char digits[10];
        const char* end = std::to_chars(digits, std::end(digits), uint32_t(c)).ptr;
        Append("&#", std::string_view(digits, end), ';');
    }

    template <class... Pieces>
    void Append(Pieces... pieces) {
        (m_xml.Put(pieces), ...);
    }

    Output m_xml;
    size_t m_depth = 0;
    // The outermost open element that has text of its own; indenting inside it would add to that text.
    const pugi::xml_node_struct* m_textHolder = nullptr;
};

}  // namespace
}  // namespace hostkit

HRESULT WriteXml(IXMLDOMDocument* document, std::string& xml) {
    const pugi::xml_node first = hostkit::FirstNodeToWrite(document);
    if (!first) return E_INVALIDARG;
    return CatchOutOfMemory([&] {
        xml = hostkit::Writer().Write(first);
        return S_OK;
    });
}
