// How a text is laid out: lines, character spacing, markup, indents, reading order and wrapping.

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lib/enumtagmaps.h"
#include "objectmodels/lib/modelobject.h"

using namespace _xml_util;

// Holds the layout settings of a text: Properties() pairs each declared property with a text name.
// Five of the settings are plain values, while the indents are an object of their own, created
// under the rule kCreateOrRaise.
class CQORStringFieldFormat : public ModelObject<CQORStringFieldFormat> {
    // The recorded line is the place where __LINE__ stands, so adding lines above changes it. The
    // sourceFile text is written out by hand and does not follow when the file is renamed.
    static constexpr CreationRule kCreateOrRaise{.beforeArgumentTest = true,
                                                 .raiseWithClassName = true,
                                                 .sourceFile = u"qorstringfieldformat",
                                                 .line = __LINE__};

public:
    VZ_PROPERTY(IndentAndSpacingFormat, LazyObject<coclass::IndentAndSpacingFormat, kCreateOrRaise>);
    VZ_PROPERTY(CharacterSpacing, Long);
    VZ_PROPERTY(MaxNumberOfLines, Long);
    VZ_PROPERTY(TextFormat, Enumerated<QzTextFormatEnum, CTextFormatEnumTagMap>);
    VZ_PROPERTY(ReadingOrder, Enumerated<QzReadingOrderEnum, CReadingOrderEnumTagMap>);
    VZ_PROPERTY(EnableWordWrap, Flag) = VARIANT_TRUE;

    static constexpr auto Properties() {
        return PropertyTable{
            Row<MaxNumberOfLines>{u"MaxNumberOfLines"},
            Row<CharacterSpacing>{u"CharacterSpacing"},
            Row<TextFormat>{u"TextFormat"},
            Row<IndentAndSpacingFormat>{u"IndentAndSpacingFormat"},
            Row<ReadingOrder>{u"ReadingOrder"},
            Row<EnableWordWrap>{u"EnableWordWrap"},
        };
    }
};
VZ_DEFINE_CLASS(CQORStringFieldFormat)
