// The indents and the line spacing of a paragraph or of a text field.

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lib/enumtagmaps.h"
#include "objectmodels/lib/modelobject.h"

class CQORIndentAndSpacingFormat : public ModelObject<CQORIndentAndSpacingFormat> {
public:
    VZ_PROPERTY(FirstLineIndent, Long);
    VZ_PROPERTY(LeftIndent, Long);
    VZ_PROPERTY(RightIndent, Long);
    VZ_PROPERTY(LineSpacingType, Enumerated<QzLineSpacingTypeEnum, _xml_util::CLineSpacingTypeEnumTagMap>);
    VZ_PROPERTY(LineSpacing, Double) = 1.0;

    static constexpr auto Properties() {
        return PropertyTable{
            Row<FirstLineIndent>{u"FirstLineIndent"}, Row<LeftIndent>{u"LeftIndent"},
            Row<RightIndent>{u"RightIndent"},         Row<LineSpacingType>{u"LineSpacingType"},
            Row<LineSpacing>{u"LineSpacing"},
        };
    }
};
VZ_DEFINE_CLASS(CQORIndentAndSpacingFormat)
