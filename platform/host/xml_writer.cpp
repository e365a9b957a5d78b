// Document to text. pugixml's own writer will not do: it leaves carriage returns and blank texts for a parser
// to change or drop, and its indentation grows with the square of the depth.

#include <algorithm>
#include <charconv>

#include "platform/host/xml_characters.h"
#include "platform/host/xml_nodes.h"

namespace hostkit {
namespace {

constexpr size_t kIndentWidth = 2;
constexpr size_t kDeepestIndent = 32;

// An empty text node leaves no trace in the output, so it has no say in the layout either.
bool IsEmptyText(pugi::xml_node node) { return IsText(node) && !*node.value(); }

bool HasContent(pugi::xml_node element) {
    pugi::xml_node child = element.first_child();
    while (IsEmptyText(child)) child = child.next_sibling();
    return !child.empty();
}

bool HasText(pugi::xml_node element) {
    return !element.find_child([](pugi::xml_node child) { return IsText(child) && *child.value(); }).empty();
}

class Writer {
public:
    // Writes a node and all that follows it.
    std::string Write(pugi::xml_node node) && {
        while (node) {
            if (Open(node)) {
                node = node.first_child();
                continue;
            }
            while (!node.next_sibling() && m_depth > 0) {
                node = node.parent();
                Close(node);
            }
            node = node.next_sibling();
        }
        m_xml += '\n';
        return std::move(m_xml);
    }

private:
    // True when the node's children and its end tag are still to come.
    bool Open(pugi::xml_node node) {
        if (IsText(node)) {
            WriteText(node.value());
            return false;
        }
        StartLine();
        if (node.type() == pugi::node_element) return OpenElement(node);
        if (node.type() == pugi::node_comment) {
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
            WriteEscaped(attribute.value(), [](char32_t c) { return c == '"' || c == '\t' || c == '\n'; });
            Append('"');
        }
        if (!HasContent(element)) {
            Append("/>");
            return false;
        }
        Append('>');
        if (!m_textHolder && HasText(element)) m_textHolder = element;
        ++m_depth;
        return true;
    }

    void Close(pugi::xml_node element) {
        --m_depth;
        StartLine();
        Append("</", element.name(), '>');
        if (element == m_textHolder) m_textHolder = {};
    }

    void StartLine() {
        if (m_textHolder) return;
        Append('\n');
        m_xml.append(std::min(m_depth, kDeepestIndent) * kIndentWidth, ' ');
    }

    // A blank text is spelled out in references, which no parser takes for indentation.
    void WriteText(std::string_view text) {
        const bool isBlank = text.find_first_not_of(" \t\r\n") == text.npos;
        WriteEscaped(text, [isBlank](char32_t) { return isBlank; });
    }

    template <class Predicate>
    void WriteEscaped(std::string_view text, Predicate isSpecialHere) {
        while (!text.empty()) {
            const char* start = text.data();
            const char32_t c = TakeCharacter(text);
            const bool isControl = c < ' ' && c != '\t' && c != '\n';
            if (c == '<' || c == '>' || c == '&' || isControl || IsSurrogate(c) || c == 0xFFFE ||
                c == 0xFFFF || isSpecialHere(c)) {
                WriteReference(c);
            } else {
                while (start != text.data()) Append(*start++);
            }
        }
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
        ((m_xml += pieces), ...);
    }

    std::string m_xml = R"(<?xml version="1.0" encoding="UTF-8"?>)";
    size_t m_depth = 0;
    // The outermost open element that has text of its own; indenting inside it would add to that text.
    pugi::xml_node m_textHolder;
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
