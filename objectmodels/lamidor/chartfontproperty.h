// The font colours in which the texts of a chart are printed.
#pragma once

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "objectmodels/lib/propertytypes.h"

// How the font of a newly created font colour is set: bold first, then italic, then the size.
struct ChartFontLook {
    bool bold = false;
    bool italic = false;
    int16_t points = 0;
};

template <ChartFontLook Look>
struct WithChartFontLook {
    static void Prepare(IQORFontColor* fontColor, const CreationRule& rule) {
        CComPtr<IQORFont> font;
        HRESULT status = fontColor->get_Font(font.Out());
        if (SUCCEEDED(status) && !font) CheckHResult(rule.sourceFile, rule.line, E_POINTER, u"Font");
        if (SUCCEEDED(status) && Look.bold) status = font->put_Bold(VARIANT_TRUE);
        if (SUCCEEDED(status) && Look.italic) status = font->put_Italic(VARIANT_TRUE);
        if (SUCCEEDED(status)) status = font->put_Size(CY{Look.points * int64_t{10'000}});
        if (FAILED(status))
            RaiseWithLocation(rule.sourceFile, rule.line, MakeComError(status, IID_NULL, font));
    }
};

// A font colour that its getter creates with the look given.
template <ChartFontLook Look, const CreationRule& Rule>
using ChartFont = LazyObject<coclass::FontColor, Rule, WithChartFontLook<Look>>;
