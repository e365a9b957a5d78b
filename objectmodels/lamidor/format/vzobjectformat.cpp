// The layout and behaviour settings that every report object has.

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lamidor/format/conditionformulasproperty.h"
#include "objectmodels/lib/enumtagmaps.h"
#include "objectmodels/lib/modelobject.h"

using namespace _xml_util;

// Holds visibility, page-break behaviour, alignment, growth, style, hyperlink and rotation
// settings as plain stored values, with lazily created formulas beside them. No property here has
// a putter of its own, so none changes another.
class CVZObjectFormat : public ModelObject<CVZObjectFormat> {
public:
    VZ_PROPERTY(EnableSuppress, Flag);
    // Unlike the other flags, this one and the next start as true, so an object that is never
    // configured has both switched on.
    VZ_PROPERTY(EnableKeepTogether, Flag) = VARIANT_TRUE;
    VZ_PROPERTY(EnableCloseAtPageBreak, Flag) = VARIANT_TRUE;
    VZ_PROPERTY(HorizontalAlignment, Enumerated<QzAlignmentEnum, CAlignmentEnumTagMap>);
    VZ_PROPERTY(EnableCanGrow, Flag);
    VZ_PROPERTY(ToolTipText, String);
    VZ_PROPERTY(CssClass, String);
    // Stored apart from HyperlinkText: putting a text leaves the type undefined, so a caller who
    // sets up a link has to put both.
    VZ_PROPERTY(HyperlinkType,
                Enumerated<QzHyperlinkTypeEnum, CHyperlinkTypeEnumTagMap>) = qzHyperlinkTypeUndefined;
    VZ_PROPERTY(HyperlinkText, String);
    VZ_PROPERTY(TextRotationAngle, Enumerated<QzTextRotationAngleEnum, CTextRotationAngleEnumTagMap>);
    VZ_PROPERTY(ConditionFormulas, LazyFormulas<coclass::ObjectFormatConditionFormulas>);

    // The flags lose their prefix in the quoted names, as in EnableCanGrow and CanGrow. A new
    // property needs a row here besides its declaration to be part of the table.
    static constexpr auto Properties() {
        return PropertyTable{
            Row<EnableCanGrow>{u"CanGrow"},
            Row<EnableSuppress>{u"Suppress"},
            Row<EnableCloseAtPageBreak>{u"CloseAtPageBreak"},
            Row<EnableKeepTogether>{u"KeepTogether"},
            Row<HorizontalAlignment>{u"HorizontalAlignment"},
            Row<ToolTipText>{u"ToolTipText"},
            Row<CssClass>{u"CssClass"},
            Row<ConditionFormulas>{u"ConditionFormulas"},
            Row<HyperlinkText>{u"HyperlinkText"},
            Row<HyperlinkType>{u"HyperlinkType"},
            Row<TextRotationAngle>{u"TextRotationAngle"},
        };
    }
};
VZ_DEFINE_CLASS(CVZObjectFormat)
