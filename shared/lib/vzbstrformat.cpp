#include "shared/lib/vzbstrformat.h"

#include <algorithm>

#include "shared/lib/vz_error.h"
#include "shared/lib/vzbstrbuffer.h"

namespace {

constexpr size_t kUsualArgumentCount = 5;

}  // namespace

CVZBstrFormat& CVZBstrFormat::AddArgument(const OLECHAR* text) {
    try {
        m_arguments.reserve(kUsualArgumentCount);
        m_arguments.emplace_back(text);
    } catch (const std::exception&) {
        throw CComError(E_OUTOFMEMORY);
    }
    return *this;
}

CVZBstr CVZBstrFormat::Str() const {
    // Enough unless an argument is used more than once; then the buffer grows.
    size_t expected = m_format.Length();
    for (const CVZBstr& argument : m_arguments) expected += argument.Length();
    CVZBstrBuffer output;
    output.Reserve(expected);

    for (std::u16string_view rest = m_format.View(); !rest.empty();) {
        const Piece piece = NextPiece(rest);
        output.AppendChars(piece.text.data(), piece.text.size());
        rest.remove_prefix(piece.length);
    }
    return CVZBstr(output.Text());
}

CVZBstrFormat::Piece CVZBstrFormat::NextPiece(std::u16string_view rest) const {
    if (rest.starts_with(u"%%")) return {2, u"%"};
    if (rest.starts_with(u'%')) {
        size_t length = 1, number = 0;
        for (; length < rest.size() && rest[length] >= u'0' && rest[length] <= u'9'; ++length) {
            // Held just above the count, so that no run of digits can wrap round to a valid number.
            number = std::min(number * 10 + (rest[length] - u'0'), m_arguments.size() + 1);
        }
        if (number >= 1 && number <= m_arguments.size()) return {length, m_arguments[number - 1].View()};
    }
    const std::u16string_view literal = rest.substr(0, rest.find(u'%', 1));
    return {literal.size(), literal};
}
