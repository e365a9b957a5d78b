// The standard font object: a typeface's properties behind IFontDisp. It draws and measures nothing.
#pragma once

#include <string_view>

#include "platform/os/export.h"
#include "platform/typelib/stdole2.idl.h"

inline constexpr int16_t FW_NORMAL = 400;
inline constexpr int16_t FW_BOLD = 700;

inline constexpr int16_t DEFAULT_CHARSET = 1;
inline constexpr int16_t SHIFTJIS_CHARSET = 128;

struct FONTDESC {
    uint32_t cbSizeofstruct = sizeof(FONTDESC);
    const OLECHAR* lpstrName = nullptr;
    CY cySize = {};  // in points
    int16_t sWeight = FW_NORMAL;
    int16_t sCharset = DEFAULT_CHARSET;
    bool fItalic = false;
    bool fUnderline = false;
    bool fStrikethrough = false;
};

// A new font, which answers IFontDisp and IDispatch and needs no registration. E_POINTER for a null argument,
// E_INVALIDARG for a wrong cbSizeofstruct.
PLATFORM_API HRESULT OleCreateFontIndirect(const FONTDESC* description, const IID& iid, void** font);

// The face name of the stock default GUI font.
PLATFORM_API std::u16string_view GetDefaultGuiFontFace();
