// Splitting a text into tokens at delimiter strings, with optional quoting.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class TokenIterator {
public:
    virtual ~TokenIterator() = default;

    // Keeps a copy and starts at its beginning.
    void SetText(std::u16string_view text);
    // Tried in this order. Raises E_INVALIDARG for an empty list, and for an empty delimiter, which would
    // match for ever at the same place.
    void SetDelimiters(std::vector<std::u16string> delimiters);
    // Between two quotes a delimiter is plain text, and the escaped quote stands for the quote. Empty: none.
    void SetQuote(std::u16string_view quote, std::u16string_view escapedQuote);

    // The next token without its quotes; a delimiter is a token of its own. False, with both arguments
    // untouched, at the end of the text.
    bool Next(std::u16string& token, bool& isDelimiter);

private:
    bool IsAt(std::u16string_view expected) const;
    bool Skip(std::u16string_view expected);
    const std::u16string* DelimiterAtCursor() const;
    // Fills the work buffer; true when the token is a delimiter.
    bool Scan();

    size_t m_cursor = 0;
    std::u16string m_text;
    std::u16string m_work;
    std::u16string m_quote;
    std::u16string m_escapedQuote;
    std::vector<std::u16string> m_delimiters;
};
