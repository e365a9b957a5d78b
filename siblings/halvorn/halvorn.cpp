// The stand-in for Halvorn, the data definition library: its object map and module object.

#include "objectmodels/lib/objectmap.h"
#include "siblings/halvorn/classes.h"

namespace {

// Lists the classes the library can create, one row for each class described in classes.h and in
// the same order, and builds the module object from them. A new class needs its ClassInfo there
// and a row here.
constinit ObjectMapEntry ObjectMap[] = {
    ClassRow<CSummaryInfo>(),
    ClassRow<CPropertyBag>(),
    ClassRow<CDatabase>(),
    ClassRow<CTable>(),
    ClassRow<CTables>(),
    ClassRow<CConnectionInfo>(),
    ClassRow<CConnectionInfos>(),
    ClassRow<CFields>(),
    ClassRow<CDatabaseField>(),
    ClassRow<CFormulaField>(),
    ClassRow<CParameterField>(),
    ClassRow<CSpecialField>(),
    ClassRow<CSummaryField>(),
    ClassRow<CGroupNameField>(),
    ClassRow<CRunningTotalField>(),
    ClassRow<CDataDefinition>(),
    ClassRow<CGroup>(),
    ClassRow<CGroups>(),
    ClassRow<CGroupOptions>(),
    ClassRow<CNamedGroupOptions>(),
    ClassRow<CNamedGroup>(),
    ClassRow<CNamedGroups>(),
    ClassRow<CGroupPath>(),
    ClassRow<CSort>(),
    ClassRow<CSorts>(),
    ClassRow<CFilter>(),
    ClassRow<CFilterItem>(),
    ClassRow<CFilterOperator>(),
    ClassRow<CFilterItems>(),
};

// The map is constinit, so it is complete before this constructor runs.
CComModule _Module(ObjectMap, LIBID_TarvelReportsHalvornLib);

}  // namespace

// Outside the unnamed namespace, so that other sources can reach the module.
CComModule& ThisModule() { return _Module; }
