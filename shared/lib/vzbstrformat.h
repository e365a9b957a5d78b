// Filling numbered placeholders: CVZBstrFormat(u"%1 - %2").AddArgument(a).AddArgument(b).Str().
#pragma once

#include <vector>

#include "shared/lib/vzbstr.h"

class CVZBstrFormat {
public:
    explicit CVZBstrFormat(const OLECHAR* format) : m_format(format) {}

    // Keeps a copy. Raises E_OUTOFMEMORY.
    CVZBstrFormat& AddArgument(const OLECHAR* text);

    // "%N" gives argument N, counted from 1, and "%%" one percent sign; any other "%" stays as it is.
    // Never null.
    CVZBstr Str() const;

private:
    // The first `length` characters of what is left of the format give `text`.
    struct Piece {
        size_t length;
        std::u16string_view text;
    };
    Piece NextPiece(std::u16string_view rest) const;

    CVZBstr m_format;
    std::vector<CVZBstr> m_arguments;
};
