// The title, subtitle and footnote of a chart, each with its font colour.

#include "objectmodels/lamidor/chartfontproperty.h"
#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lib/modelobject.h"

class CVZChartTextOptions : public ModelObject<CVZChartTextOptions> {
    static constexpr CreationRule kCreateFont{.beforeArgumentTest = true,
                                              .raiseContext = u"FontColor",
                                              .sourceFile = u"vzcharttextoptions",
                                              .line = __LINE__};

public:
    VZ_PROPERTY(Title, NullWhenEmptyString);
    VZ_PROPERTY(Subtitle, NullWhenEmptyString);
    VZ_PROPERTY(Footnote, NullWhenEmptyString);
    VZ_PROPERTY(TitleFont, ChartFont<ChartFontLook{.bold = true, .points = 14}, kCreateFont>);
    VZ_PROPERTY(SubtitleFont, ChartFont<ChartFontLook{.points = 10}, kCreateFont>);
    VZ_PROPERTY(FootnoteFont,
                ChartFont<ChartFontLook{.bold = true, .italic = true, .points = 8}, kCreateFont>);

    static constexpr auto Properties() {
        return PropertyTable{
            Row<Title>{u"Title"},
            Row<Subtitle>{u"Subtitle"},
            Row<Footnote>{u"Footnote"},
            Row<TitleFont>{u"TitleFont"},
            Row<SubtitleFont>{u"SubtitleFont"},
            Row<FootnoteFont>{u"FootnoteFont"},
        };
    }
};
VZ_DEFINE_CLASS(CVZChartTextOptions)
