// The font colours that their getters create in a look of their own: the texts of a chart, the elements of a
// paragraph.
#pragma once

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "objectmodels/lib/propertytypes.h"

// How the font of a newly created font colour is set: bold first, then italic, then the size.
struct ChartFontLook {
    bool bold = false;
    bool italic = false;
    int16_t points = 0;
};

// What fails is passed on as the error of the object that failed.
template <ChartFontLook Look>
struct WithChartFontLook {
    static void Prepare(IQORFontColor* fontColor, const CreationRule& rule) {
        const auto passOn = [&](HRESULT status, IUnknown* object, const IID& iid) {
            if (FAILED(status)) RaiseWithLocation(rule.sourceFile, rule.line, MakeComError(status, iid, object));
        };
        CComPtr<IQORFont> font;
        passOn(fontColor->get_Font(font.Out()), fontColor, iid_of<IQORFontColor>);
        if (!font) CheckHResult(rule.sourceFile, rule.line, E_POINTER, u"Font");
        if (Look.bold) passOn(font->put_Bold(VARIANT_TRUE), font, iid_of<IQORFont>);
        if (Look.italic) passOn(font->put_Italic(VARIANT_TRUE), font, iid_of<IQORFont>);
        passOn(font->put_Size(CY{Look.points * int64_t{10'000}}), font, iid_of<IQORFont>);
    }
};

// A font colour that its getter creates with the look given.
template <ChartFontLook Look, const CreationRule& Rule>
using ChartFont = LazyObject<coclass::FontColor, Rule, WithChartFontLook<Look>>;
