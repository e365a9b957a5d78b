// What the format of every area has: its page-flow switches and the formulas that override them.
#pragma once

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lamidor/format/conditionformulasproperty.h"
#include "objectmodels/lib/modelobject.h"
#include "objectmodels/lib/reservedmembers.h"

// Supplies the switches and formulas to a concrete area format, which passes its interface as Itf
// and draws on AreaFormatProperties() for its own table.
template <class Itf>
class IQORAreaFormatImpl : public ReservedMembers<IDispatchImpl<Itf>, ReservedStub> {
public:
    // Starts as true, whereas the flag of the same name in CVZObjectFormat is given no initial
    // value.
    VZ_PROPERTY(EnableSuppress, Flag) = VARIANT_TRUE;
    VZ_PROPERTY(EnableNewPageAfter, Flag);
    VZ_PROPERTY(EnableNewPageBefore, Flag);
    VZ_PROPERTY(EnableKeepTogether, Flag);
    VZ_PROPERTY(EnableResetPageNumberAfter, Flag);
    VZ_PROPERTY(EnablePrintAtBottomOfPage, Flag);
    VZ_PROPERTY(EnableHideForDrillDown, Flag);
    VZ_PROPERTY(ConditionFormulas, LazyFormulas<coclass::SectionAreaFormatConditionFormulas>);

    // Not called Properties(), so that a derived class can define that itself and put these rows
    // before its own, as DrawingProperties() is used in iqordrawingobjectimpl.h.
    // EnableHideForDrillDown is listed as just Hide.
    static constexpr auto AreaFormatProperties() {
        return PropertyTable{
            Row<EnableSuppress>{u"Suppress"},
            Row<EnableNewPageAfter>{u"NewPageAfter"},
            Row<EnableNewPageBefore>{u"NewPageBefore"},
            Row<EnableKeepTogether>{u"KeepTogether"},
            Row<EnableResetPageNumberAfter>{u"ResetPageNumberAfter"},
            Row<EnablePrintAtBottomOfPage>{u"PrintAtBottomOfPage"},
            Row<EnableHideForDrillDown>{u"Hide"},
            Row<ConditionFormulas>{u"ConditionFormulas"},
        };
    }
};
