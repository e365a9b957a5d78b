// A paragraph of a text object: its elements, its tab stops and its formatting. Its font colour is that of
// its first element.

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lamidor/itemsview.h"
#include "objectmodels/lib/enumtagmaps.h"
#include "objectmodels/lib/modelobject.h"

using namespace _xml_util;

class CQORParagraph : public ModelObject<CQORParagraph> {
    static constexpr CreationRule kCreateTabStops{.beforeArgumentTest = true,
                                                  .raiseContext = u"TabStops",
                                                  .sourceFile = u"qorparagraph",
                                                  .line = __LINE__};
    static constexpr CreationRule kCreateElements{.beforeArgumentTest = true,
                                                  .raiseContext = u"ParagraphElements",
                                                  .sourceFile = u"qorparagraph",
                                                  .line = __LINE__};
    static constexpr CreationRule kCreateFormat{.beforeArgumentTest = true,
                                                .raiseContext = u"IndentAndSpacingFormat",
                                                .sourceFile = u"qorparagraph",
                                                .line = __LINE__};

public:
    VZ_PROPERTY(TabStops, LazyObject<coclass::TabStops, kCreateTabStops>);
    VZ_PROPERTY(ParagraphElements, LazyObject<coclass::ParagraphElements, kCreateElements>);
    VZ_PROPERTY(IndentAndSpacingFormat, LazyObject<coclass::IndentAndSpacingFormat, kCreateFormat>);
    VZ_PROPERTY(Alignment, Enumerated<QzAlignmentEnum, CAlignmentEnumTagMap>) = qzAlignmentLeft;
    VZ_PROPERTY(ReadingOrder, Enumerated<QzReadingOrderEnum, CReadingOrderEnumTagMap>);
    VZ_ITEMS_VIEW(FontColor, ParagraphElements, LazyObject<coclass::FontColor>);

    static constexpr auto Properties() {
        return PropertyTable{
            Row<TabStops>{u"TabStops"},
            Row<ParagraphElements>{u"Elements"},
            Row<IndentAndSpacingFormat>{u"IndentAndSpacingFormat"},
            Row<Alignment>{u"Alignment"},
            Row<ReadingOrder>{u"ReadingOrder"},
        };
    }
};
VZ_DEFINE_CLASS(CQORParagraph)
