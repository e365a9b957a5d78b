/*
 * Cuts a text into tokens, one for each call of Next, by moving a cursor over a copy of it. Next
 * empties a reusable work buffer, and Scan fills it with plain characters, unescaped quotes or a
 * delimiter. Delimiters and quotes are tested at the cursor through IsAt, and changing them does
 * not move it.
 */
#include "shared/lib/tokeniterator.h"

#include <algorithm>

#include "shared/lib/vz_error.h"

namespace {

constexpr size_t kWorkBufferStep = 100;

}  // namespace

void TokenIterator::SetText(std::u16string_view text) {
    m_text = text;
    m_cursor = 0;
}

void TokenIterator::SetDelimiters(std::vector<std::u16string> delimiters) {
    if (delimiters.empty() || std::ranges::count(delimiters, u"") != 0) throw CComError(E_INVALIDARG);
    m_delimiters = std::move(delimiters);
}

void TokenIterator::SetQuote(std::u16string_view quote, std::u16string_view escapedQuote) {
    m_quote = quote;
    m_escapedQuote = escapedQuote;
}

bool TokenIterator::Next(std::u16string& token, bool& isDelimiter) {
    if (m_cursor == m_text.size()) return false;
    if (m_work.capacity() < m_text.size())
        m_work.reserve(std::max(m_text.size(), m_work.capacity() + kWorkBufferStep));
    m_work.clear();
    isDelimiter = Scan();
    token = m_work.c_str();  // up to the first zero character
    return true;
}

bool TokenIterator::Scan() {
    bool inQuotes = false;
    bool sawClosingQuote = false;  // which makes even nothing a token
    while (m_cursor < m_text.size()) {
        // The escaped quote goes first because it may begin with the quote: where `""` stands for
        // `"`, the plain test would close the quotes.
        if (inQuotes && Skip(m_escapedQuote)) {
            m_work += m_quote;
        } else if (Skip(m_quote)) {
            sawClosingQuote |= inQuotes;
            inQuotes = !inQuotes;
        } else if (const std::u16string* delimiter = inQuotes ? nullptr : DelimiterAtCursor()) {
            // A delimiter met after some text ends the token without being consumed, so the next
            // call returns it: "a,b" gives "a", "," and "b".
            if (!m_work.empty() || sawClosingQuote) return false;
            m_work = *delimiter;
            m_cursor += delimiter->size();
            return true;
        } else {
            m_work += m_text[m_cursor++];
        }
    }
    return false;
}

bool TokenIterator::IsAt(std::u16string_view expected) const {
    return !expected.empty() && std::u16string_view(m_text).substr(m_cursor).starts_with(expected);
}

bool TokenIterator::Skip(std::u16string_view expected) {
    if (!IsAt(expected)) return false;
    m_cursor += expected.size();
    return true;
}

const std::u16string* TokenIterator::DelimiterAtCursor() const {
    // The first match wins, so "<" listed before "<=" hides the longer one.
    for (const std::u16string& delimiter : m_delimiters) {
        if (IsAt(delimiter)) return &delimiter;
    }
    return nullptr;
}
