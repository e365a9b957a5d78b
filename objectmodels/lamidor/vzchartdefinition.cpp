// What a chart plots: its type, and the fields that say when to plot a point and what it shows.

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lib/enumtagmaps.h"
#include "objectmodels/lib/modelobject.h"

class CVZChartDefinition : public ModelObject<CVZChartDefinition> {
    static constexpr CreationRule kCreateFields{.beforeArgumentTest = true,
                                                .raiseContext = u"Fields",
                                                .sourceFile = u"vzchartdefinition",
                                                .line = __LINE__};

public:
    VZ_PROPERTY(ChartType, Enumerated<QzChartTypeEnum, _xml_util::CChartTypeEnumTagMap>);
    VZ_PROPERTY(ConditionFields, LazyObject<coclass::Fields, kCreateFields>);
    VZ_PROPERTY(DataFields, LazyObject<coclass::Fields, kCreateFields>);

    static constexpr auto Properties() {
        return PropertyTable(Row<ChartType>{u"ChartType"}, Row<ConditionFields>{u"ConditionFields"},
                             Row<DataFields>{u"DataFields"});
    }
};
VZ_DEFINE_CLASS(CVZChartDefinition)
