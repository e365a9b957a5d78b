// What a spreadsheet view of a report keeps: the workbook's own storage, which nothing here reads, and the
// views.

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lib/modelobject.h"

class CVZExcelViewDocument : public ModelObject<CVZExcelViewDocument> {
public:
    VZ_PROPERTY(ExcelStorage, Object<IQORByteArray>);
    VZ_PROPERTY(ExcelViewInfos, LazyObject<coclass::ExcelViewInfos>);

    static constexpr auto Properties() {
        return PropertyTable(Row<ExcelStorage>{u"Storage"}, Row<ExcelViewInfos>{u"ViewInfos"});
    }
};
VZ_DEFINE_CLASS(CVZExcelViewDocument)
