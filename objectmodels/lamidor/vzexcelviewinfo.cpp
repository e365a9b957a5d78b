// One spreadsheet view of a report: the group instance that it shows, and where in the workbook it goes.

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lib/modelobject.h"

class CVZExcelViewInfo : public ModelObject<CVZExcelViewInfo> {
public:
    VZ_PROPERTY(GroupPath, Object<IQORGroupPath>);
    VZ_PROPERTY(LinkedData, Flag);
    VZ_PROPERTY(SelectedData, Flag);
    VZ_PROPERTY(Dirty, Flag) = VARIANT_TRUE;
    VZ_PROPERTY(DestinationSheet, String);
    VZ_PROPERTY(DestinationTable, String);
    VZ_PROPERTY(DestinationRange, String);
    VZ_PROPERTY(SearchFilter, Object<IQORFilter>);
    VZ_PROPERTY(SearchFields, Object<IQORFields>);

    HRESULT SetDestination(BSTR sheet, BSTR table, BSTR range) override {
        HRESULT status = m_DestinationSheet.Put(sheet);
        if (SUCCEEDED(status)) status = m_DestinationTable.Put(table);
        if (SUCCEEDED(status)) status = m_DestinationRange.Put(range);
        return status;
    }

    static constexpr auto Properties() {
        return PropertyTable{
            Row<GroupPath>{u"GroupPath"},       Row<LinkedData>{u"LinkedData"},
            Row<SelectedData>{u"SelectedData"}, Row<Dirty>{u"Dirty"},
            Row<SearchFilter>{u"SearchFilter"}, Row<SearchFields>{u"SearchFields"},
            Row<DestinationSheet>{u"Sheet"},    Row<DestinationTable>{u"Table"},
            Row<DestinationRange>{u"Range"},
        };
    }
};
VZ_DEFINE_CLASS(CVZExcelViewInfo)
