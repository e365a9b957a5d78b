// A section, one strip of an area, and the report objects placed on it.

#include "objectmodels/lamidor/areakind.h"
#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lib/modelobject.h"

class CQORSection : public ModelObject<CQORSection> {
    static constexpr CreationRule kCreateFormat{.beforeArgumentTest = true,
                                                .raiseContext = u"ReportSectionFormat",
                                                .sourceFile = u"vzreportsection",
                                                .line = __LINE__};
    static constexpr CreationRule kCreateObjects{.beforeArgumentTest = true,
                                                 .raiseContext = u"ReportObjects",
                                                 .sourceFile = u"vzreportsection",
                                                 .line = __LINE__};

public:
    VZ_PROPERTY(SectionCode, Long);
    VZ_PROPERTY(Kind, AreaKind);
    VZ_PROPERTY(Name, String);
    VZ_PROPERTY(Height, Long);
    VZ_PROPERTY(Format, LazyObject<coclass::SectionFormat, kCreateFormat>);
    VZ_PROPERTY(ReportObjects, LazyObject<coclass::ReportObjects, kCreateObjects>);
    VZ_PROPERTY(Width, Long);

    // Width comes before Height here, unlike in the interface.
    static constexpr auto Properties() {
        return PropertyTable{
            Row<SectionCode>{u"SectionCode"},
            Row<Kind>{},  // "AreaPairType" and "AreaType"
            Row<Name>{u"Name"},
            Row<Width>{u"Width"},
            Row<Height>{u"Height"},
            Row<Format>{u"Format"},
            Row<ReportObjects>{u"Objects"},
        };
    }
};
VZ_DEFINE_CLASS(CQORSection)
