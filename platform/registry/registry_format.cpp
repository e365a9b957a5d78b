/*
 * Turns a registry tree into text and back. Writing goes down the tree recursively and gives each
 * key a bracketed path followed by its values. Reading takes one line at a time, consumes it from
 * the front, and lets a bracketed line choose the key that the following values go to. Both
 * directions share the header and the depth limit, and both report what they cannot handle by
 * throwing RegistryFormatError.
 */
#include "platform/registry/registry_format.h"

#include <charconv>
#include <cstdio>

namespace {

constexpr std::string_view kHeader = "Windows Registry Editor Version 5.00";
constexpr ptrdiff_t kMaxKeyDepth = 512;

// Joins byte pairs, low byte first: 41 00 becomes U+0041. An odd byte at the end is dropped. The
// casts keep a signed char from spreading its sign into the high byte.
std::u16string FromLittleEndian(const auto& bytes) {
    std::u16string text;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        text += char16_t(uint8_t(bytes[i]) | uint8_t(bytes[i + 1]) << 8);
    return text;
}

// Writing

bool FitsOnALine(std::u16string_view text) {
    // A control character such as a line feed would break the line format. The round trip finds
    // half surrogate pairs, which come back as U+FFFD and so differ.
    return std::ranges::none_of(text, [](char16_t c) { return c < u' '; }) && ToUtf16(ToUtf8(text)) == text;
}

std::string CheckedName(std::u16string_view name) {
    if (!FitsOnALine(name))
        throw RegistryFormatError("a key or value name holds a character that cannot be stored");
    return ToUtf8(name);
}

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

std::string Hex(uint32_t number, int digits) {
    // Eight digits of a 32-bit number and the terminator.
    char text[9];
    std::snprintf(text, sizeof text, "%0*x", digits, number);
    return text;
}

std::string FormatBytes(uint32_t type, const std::vector<uint8_t>& bytes) {
    if (type == REG_DWORD && bytes.size() == 4) {
        // The bytes are stored low first but written as a number: 01 00 00 00 gives
        // dword:00000001. A REG_DWORD of another size falls through to hex(4): and keeps its
        // bytes.
        return "dword:" + Hex(bytes[3], 2) + Hex(bytes[2], 2) + Hex(bytes[1], 2) + Hex(bytes[0], 2);
    }
    std::string text = type == REG_BINARY ? "hex:" : "hex(" + Hex(type, 1) + "):";
    for (size_t i = 0; i < bytes.size(); ++i) text.append(i ? "," : "").append(Hex(bytes[i], 2));
    return text;
}

std::string FormatValue(const RegistryValue& value) {
    if (value.type != REG_SZ) return FormatBytes(value.type, value.bytes);
    if (FitsOnALine(value.text)) return Quoted(ToUtf8(value.text));
    std::vector<uint8_t> bytes;
    // Text that does not fit on a line is written as UTF-16 bytes: "a" and a line feed give
    // hex(1):61,00,0a,00,00,00. The added terminator is the one that Value takes off again, so a
    // text that itself ends in a null keeps it.
    for (char16_t c : value.text + u'\0') bytes.insert(bytes.end(), {uint8_t(c), uint8_t(c >> 8)});
    return FormatBytes(REG_SZ, bytes);
}

void FormatKey(const std::string& path, const RegistryKey& key, std::string& out) {
    // Bounds the recursion. KeyPath applies the same limit, so no key is written too deep to be
    // read back.
    if (std::ranges::count(path, '\\') > kMaxKeyDepth)
        throw RegistryFormatError("keys are nested too deeply");
    // Written even for a key without values, so that empty keys survive.
    out.append("\n[").append(path).append("]\n");
    for (const auto& [name, value] : key.Values()) {
        out.append(name.empty() ? "@" : Quoted(CheckedName(name))).append("=").append(FormatValue(value)) +=
            '\n';
    }
    for (const auto& [name, subKey] : key.SubKeys()) FormatKey(path + '\\' + CheckedName(name), subKey, out);
}

// Reading

class Parser {
public:
    // Keeps only a view: the content must outlive the parser. The tree that Parse returns owns its
    // texts.
    explicit Parser(std::string_view content) : m_content(content) {}

    RegistryKey Parse() {
        NextLine();
        // Also drops the mark of a UTF-16 file, which ParseRegistry's conversion has turned into
        // these three bytes.
        Skip("\xEF\xBB\xBF");
        if (m_line != kHeader) Fail("expected \"" + std::string(kHeader) + '"');

        RegistryKey top;
        RegistryKey* key = nullptr;
        while (NextLine()) {
            if (m_line.empty() || Skip(";")) continue;
            if (Skip("[")) {
                // A key that appears twice is opened again, so its values merge and the later of
                // two equal names wins.
                key = &top.CreateKey(KeyPath());
            } else {
                if (!key) Fail("expected a key in brackets");
                const std::u16string name = Skip("@") ? u"" : QuotedText();
                Expect("=");
                key->SetValue(name, Value());
                if (!m_line.empty()) Fail("unexpected text after the value");
            }
        }
        return top;
    }

private:
    [[noreturn]] void Fail(const std::string& reason) const {
        throw RegistryFormatError("line " + std::to_string(std::max(m_lineNumber, 1)) + ": " + reason);
    }

    bool NextLine() {
        if (m_content.empty()) return false;
        m_line = m_content.substr(0, m_content.find('\n'));
        m_content.remove_prefix(std::min(m_content.size(), m_line.size() + 1));
        // On a blank line both searches give npos: the min then removes the whole line, and below,
        // npos + 1 wraps to 0.
        m_line.remove_prefix(std::min(m_line.size(), m_line.find_first_not_of(" \t\r")));
        m_line = m_line.substr(0, m_line.find_last_not_of(" \t\r") + 1);
        ++m_lineNumber;
        return true;
    }

    bool Skip(std::string_view text) {
        if (!m_line.starts_with(text)) return false;
        m_line.remove_prefix(text.size());
        return true;
    }

    void Expect(std::string_view text) {
        if (!Skip(text)) Fail("expected " + std::string(text));
    }

    std::u16string Decoded(std::string_view text) const {
        std::u16string decoded = ToUtf16(text);
        // ToUtf16 replaces malformed bytes with U+FFFD, so comparing the round trip rejects them
        // instead of storing an altered text.
        if (ToUtf8(decoded) != text) Fail("the text is not UTF-8");
        return decoded;
    }

    std::u16string KeyPath() {
        if (!m_line.starts_with("HKEY_") || !m_line.ends_with(']')) Fail("expected [HKEY_...]");
        if (std::ranges::count(m_line, '\\') > kMaxKeyDepth) Fail("keys are nested too deeply");
        // Only the bracket that ends the line is taken off, so a name may itself contain one.
        return Decoded(m_line.substr(0, m_line.size() - 1));
    }

    std::u16string QuotedText() {
        Expect("\"");
        std::string text;
        while (!Skip("\"")) {
            // After a backslash the next character is appended below without being tested as the
            // closing quote, so \" yields a quote.
            if (Skip("\\") && !m_line.starts_with('\\') && !m_line.starts_with('"')) Fail("unknown escape");
            if (m_line.empty()) Fail("the closing quote is missing");
            text += m_line.front();
            m_line.remove_prefix(1);
        }
        return Decoded(text);
    }

    template <class Number>
    Number HexNumber() {
        Number number = 0;
        const auto [end, error] = std::from_chars(m_line.data(), m_line.data() + m_line.size(), number, 16);
        // Overflow is an error too: 100 does not fit a byte of a list.
        if (error != std::errc()) Fail("expected a hexadecimal number");
        m_line.remove_prefix(end - m_line.data());
        return number;
    }

    // A list may go on in the next line after a backslash.
    std::vector<uint8_t> ByteList() {
        std::vector<uint8_t> bytes;
        if (m_line.empty()) return bytes;
        do {
            // At the end of the content NextLine leaves the backslash in m_line, and HexNumber
            // then fails on it.
            if (m_line == "\\") NextLine();
            bytes.push_back(HexNumber<uint8_t>());
        } while (Skip(","));
        return bytes;
    }

    RegistryValue Value() {
        if (Skip("dword:")) {
            const auto n = HexNumber<uint32_t>();
            return {REG_DWORD, {}, {uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), uint8_t(n >> 24)}};
        }
        if (Skip("hex:")) return {REG_BINARY, {}, ByteList()};
        if (!Skip("hex(")) return {REG_SZ, QuotedText(), {}};

        const auto type = HexNumber<uint32_t>();
        Expect("):");
        if (type != REG_SZ) return {type, {}, ByteList()};
        std::u16string text = FromLittleEndian(ByteList());
        // Takes off one terminator at most; text stored without one is accepted as well.
        if (text.ends_with(u'\0')) text.pop_back();
        return {REG_SZ, std::move(text), {}};
    }

    std::string_view m_content;
    // What is still unread of the current line; m_content starts at the line after it.
    std::string_view m_line;
    int m_lineNumber = 0;
};

}  // namespace

std::string FormatRegistry(const RegistryKey& top) {
    std::string out = std::string(kHeader) + '\n';
    for (const auto& [name, root] : top.SubKeys()) FormatKey(CheckedName(name), root, out);
    return out;
}

RegistryKey ParseRegistry(std::string_view content) {
    if (content.empty()) return {};
    // The converted text is a temporary that lives until Parse has returned, which is long enough
    // for the parser's views.
    if (content.starts_with("\xFF\xFE")) return Parser(ToUtf8(FromLittleEndian(content))).Parse();
    return Parser(content).Parse();
}
