// The part that every report object begins with: the section it sits in, its kind and name, its rectangle,
// its border and object format, and the repository address and report part it links to.
//
// A report-object class is built over the part and includes the part's table as its first row:
//
//     class CVZFieldObject : public ReportObjectClass<CVZFieldObject, qzReportObjectKindField> {
//     public:
//         VZ_PROPERTY(DataSource, String);
//
//         CVZFieldObject() {              // a class with a size of its own sets it here
//             m_Width = 1440;
//             m_Height = 200;
//         }
//
//         static constexpr auto Properties() {
//             return PropertyTable(ReportObjectProperties(), Row<DataSource>{u"DataSource"});
//         }
//     };
//     VZ_DEFINE_CLASS(CVZFieldObject)
//
// Copy and compare ask the other object for the class's own interface, the default one of its row in
// classes.h (here IQORFieldObject): a field object copies only onto field objects and is unequal to any other
// class. The generic report object, whose interface is IQORReportObject itself, copies onto and compares with
// a report object of any class, through the part alone. A family template (drawings, graphics, texts) derives
// from IQORReportObjectImpl<Kind, Itf> and gives its classes ReportObjectProperties() and then its own rows.
#pragma once

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "objectmodels/lib/enumtagmaps.h"
#include "objectmodels/lib/modelobject.h"
#include "objectmodels/lib/reservedmembers.h"

template <QzReportObjectKindEnum kKind, class Itf>
class IQORReportObjectImpl : public ReservedMembers<IDispatchImpl<Itf>, ReservedStub> {
public:
    VZ_PROPERTY(SectionCode, Long);
    VZ_PROPERTY(SectionName, String);
    VZ_PROPERTY_WITH_OWN_PUT(
        Kind, Enumerated<QzReportObjectKindEnum, _xml_util::CReportObjectKindEnumTagMap>) = kKind;
    VZ_PROPERTY(Name, String);
    VZ_PROPERTY(Left, Long);
    VZ_PROPERTY(Top, Long);
    VZ_PROPERTY(Width, Long);
    VZ_PROPERTY(Height, Long);
    VZ_PROPERTY(Border, LazyObject<coclass::Border>);
    VZ_PROPERTY(Format, LazyObject<coclass::ObjectFormat>);
    VZ_PROPERTY(LinkedURI, String);
    VZ_PROPERTY(ReportPartBookmark, Object<IQORReportPartBookmark>);

    // An object keeps the kind of its class, and only the generic one takes another. A load sets it in any.
    HRESULT put_Kind(QzReportObjectKindEnum kind) override {
        return std::is_same_v<Itf, IQORReportObject> ? m_Kind.Put(kind) : S_OK;
    }

    // Top comes before Left here, unlike in the interface.
    static constexpr auto ReportObjectProperties() {
        return PropertyTable{
            Row<SectionCode>{u"SectionCode"},
            Row<SectionName>{u"SectionName"},
            Row<Top>{u"Top"},
            Row<Left>{u"Left"},
            Row<Width>{u"Width"},
            Row<Height>{u"Height"},
            Row<Kind>{u"Kind"},
            Row<Name>{u"ObjectName"},
            Row<Border>{u"Border"},
            Row<Format>{u"ObjectFormat"},
            Row<LinkedURI>{u"LinkedURI"},
            Row<ReportPartBookmark>{u"ReportPartBookmark"},
        };
    }
};

// A report-object class of the given kind over the part alone, with its own interface.
template <class T, QzReportObjectKindEnum kKind>
using ReportObjectClass = ModelObject<T, IQORReportObjectImpl<kKind, InterfaceOf<T>>>;
