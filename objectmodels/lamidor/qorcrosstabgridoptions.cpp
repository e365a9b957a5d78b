// How the grid of a cross-tab looks.

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lib/modelobject.h"

class CQORCrossTabGridOptions : public ModelObject<CQORCrossTabGridOptions> {
public:
    VZ_PROPERTY(EnableShowGrid, Flag);
    VZ_PROPERTY(EnableShowCellMargins, Flag);
    VZ_PROPERTY(EnableSuppressEmptyRows, Flag);
    VZ_PROPERTY(EnableSuppressEmptyColumns, Flag);
    VZ_PROPERTY(EnableKeepColumnsTogether, Flag);
    VZ_PROPERTY(EnableSuppressRowGrandTotals, Flag);
    VZ_PROPERTY(EnableSuppressColumnGrandTotals, Flag);
    VZ_PROPERTY(RowGrandTotalColor, Colour);
    VZ_PROPERTY(ColumnGrandTotalColor, Colour);
    VZ_PROPERTY(EnableRepeatRowLabels, Flag);

    // The colours first, then the flags from the last of the interface to the first.
    static constexpr auto Properties() {
        return PropertyTable{
            Row<ColumnGrandTotalColor>{u"ColumnGrandTotalColor"},
            Row<RowGrandTotalColor>{u"RowGrandTotalColor"},
            Row<EnableRepeatRowLabels>{u"RepeatRowLabels"},
            Row<EnableSuppressColumnGrandTotals>{u"SuppressColumnGrandTotals"},
            Row<EnableSuppressRowGrandTotals>{u"SuppressRowGrandTotals"},
            Row<EnableKeepColumnsTogether>{u"KeepColumnsTogether"},
            Row<EnableSuppressEmptyColumns>{u"SuppressEmptyColumns"},
            Row<EnableSuppressEmptyRows>{u"SuppressEmptyRows"},
            Row<EnableShowCellMargins>{u"ShowCellMargins"},
            Row<EnableShowGrid>{u"ShowGrid"},
        };
    }
};
VZ_DEFINE_CLASS(CQORCrossTabGridOptions)
