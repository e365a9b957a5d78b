// Report parts: the names by which a report object points into another report.

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lib/collection.h"
#include "objectmodels/lib/modelobject.h"

class ReportPartID : public ModelObject<ReportPartID> {
public:
    VZ_PROPERTY(Name, String);
    VZ_PROPERTY(DataContext, String);

    static constexpr auto Properties() {
        return PropertyTable(Row<Name>{u"Name"}, Row<DataContext>{u"DataContext"});
    }
};
VZ_DEFINE_CLASS(ReportPartID)

class ReportPartIDs : public CloneableCollectionVariantIndex<ReportPartIDs, IQORReportPartID> {
public:
    static constexpr OLECHAR kItemElement[] = u"ReportPartID";

    // Gives every item the same data context.
    HRESULT CompleteDataContext(BSTR fullContext) override {
        return MethodBoundary([&] {
            for (int32_t i = 0; i < m_store.Count(); ++i) {
                const auto item = ItemAt(i);
                if (const HRESULT status = item ? item->put_DataContext(fullContext) : S_OK; FAILED(status)) {
                    RaiseWithLocation(u"reportparts", __LINE__,
                                      MakeComError(status, iid_of<IQORReportPartID>, item));
                }
            }
            return S_OK;
        });
    }
};
VZ_DEFINE_CLASS(ReportPartIDs)

// One report part of another report: the report's address, and the part's identifier in it.
class CReportPartBookmark : public ModelObject<CReportPartBookmark> {
    static constexpr CreationRule kCreatePartID{.clearsResultFirst = true};

public:
    VZ_PROPERTY(ReportURI, String);
    VZ_PROPERTY(ReportPartID, LazyObject<coclass::ReportPartID, kCreatePartID>);

    static constexpr auto Properties() {
        return PropertyTable(Row<ReportURI>{u"ReportURI"}, Row<ReportPartID>{u"ReportPartID"});
    }
};
VZ_DEFINE_CLASS(CReportPartBookmark)
