// The report objects that are nothing but the part that all report objects share.

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lamidor/iqorreportobjectimpl.h"

template <class T, QzReportObjectKindEnum kKind>
class PartOnly : public ReportObjectClass<T, kKind> {
public:
    static constexpr auto Properties() { return PartOnly::ReportObjectProperties(); }
};

// Any report object: it takes any kind, and copies onto and compares with objects of every class.
class CVZReportObject : public PartOnly<CVZReportObject, qzReportObjectKindInvalid> {};
VZ_DEFINE_CLASS(CVZReportObject)

class CVZMapObject : public PartOnly<CVZMapObject, qzReportObjectKindMap> {};
VZ_DEFINE_CLASS(CVZMapObject)

class CVZOlapGridObject : public PartOnly<CVZOlapGridObject, qzReportObjectKindOlapGrid> {};
VZ_DEFINE_CLASS(CVZOlapGridObject)
