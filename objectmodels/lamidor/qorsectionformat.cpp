// The page-flow switches of a section, its background and its style-sheet class.

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lamidor/format/conditionformulasproperty.h"
#include "objectmodels/lib/modelobject.h"

class CQORSectionFormat : public ModelObject<CQORSectionFormat> {
public:
    VZ_PROPERTY(EnableSuppress, Flag);
    VZ_PROPERTY(EnablePrintAtBottomOfPage, Flag);
    VZ_PROPERTY(EnableNewPageAfter, Flag);
    VZ_PROPERTY(EnableNewPageBefore, Flag);
    VZ_PROPERTY(EnableKeepTogether, Flag) = VARIANT_TRUE;
    VZ_PROPERTY(EnableSuppressIfBlank, Flag);
    VZ_PROPERTY(EnableResetPageNumberAfter, Flag);
    VZ_PROPERTY(EnableUnderlaySection, Flag);
    VZ_PROPERTY(CssClass, String);
    VZ_PROPERTY(BackgroundColor, Colour) = 0xFFFFFFFF;
    VZ_PROPERTY(ConditionFormulas, LazyFormulas<coclass::SectionAreaFormatConditionFormulas>);

    static constexpr auto Properties() {
        return PropertyTable{
            Row<CssClass>{u"CssClass"},
            Row<BackgroundColor>{u"BackColor"},
            Row<EnableSuppress>{u"Suppress"},
            Row<EnableNewPageAfter>{u"NewPageAfter"},
            Row<EnableNewPageBefore>{u"NewPageBefore"},
            Row<EnableKeepTogether>{u"KeepTogether"},
            Row<EnablePrintAtBottomOfPage>{u"PrintAtBottomOfPage"},
            Row<EnableResetPageNumberAfter>{u"ResetPageNumberAfter"},
            Row<EnableSuppressIfBlank>{u"SuppressIfBlank"},
            Row<EnableUnderlaySection>{u"UnderlaySection"},
            Row<ConditionFormulas>{u"ConditionFormulas"},
        };
    }
};
VZ_DEFINE_CLASS(CQORSectionFormat)
