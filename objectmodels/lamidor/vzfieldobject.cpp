// The report object that shows the value of a data field or a formula.

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lamidor/iqorreportobjectimpl.h"

class CVZFieldObject : public ReportObjectClass<CVZFieldObject, qzReportObjectKindField> {
    static constexpr CreationRule kCreateFieldFormat{.beforeArgumentTest = true,
                                                     .raiseContext = u"FieldFormat",
                                                     .sourceFile = u"vzfieldobject",
                                                     .line = __LINE__};

public:
    VZ_PROPERTY(FontColor, Object<IQORFontColor>);
    VZ_PROPERTY(DataSource, String);
    VZ_PROPERTY(FieldFormat, LazyObject<coclass::FieldFormat, kCreateFieldFormat>);
    VZ_PROPERTY(FieldValueType, Enumerated<QzFieldValueTypeEnum, _xml_util::CFieldValueTypeEnumTagMap>) =
        qzFieldValueTypeUnknown;

    CVZFieldObject() {
        m_Width = 1440;
        m_Height = 200;
    }

    static constexpr auto Properties() {
        return PropertyTable{
            ReportObjectProperties(),
            Row<DataSource>{u"DataSource"},
            Row<FieldFormat>{u"FieldFormat"},
            Row<FontColor>{u"FontColor"},
            Row<FieldValueType>{u"FieldValueType"},
        };
    }
};
VZ_DEFINE_CLASS(CVZFieldObject)
