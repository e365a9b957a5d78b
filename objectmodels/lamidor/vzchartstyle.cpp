// How a chart looks. Automation sees only its type and text options; the rest is on its internal interface,
// which also reaches the members of the text options.

#include "objectmodels/lamidor/chartfontproperty.h"
#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lib/enumtagmaps.h"
#include "objectmodels/lib/modelobject.h"

using namespace _xml_util;

using GridLine = Enumerated<QzGridTypeEnum, CGridTypeEnumTagMap>;
using NumberFormat = Enumerated<QzNumberFormatEnum, CNumberFormatEnumTagMap>;
using DivisionMethod = Enumerated<QzDivisionMethodEnum, CDivisionMethodEnumTagMap>;

// Only given, never created. Its getter calls a missing out argument an invalid one.
struct TemplateBytes : Object<IQORByteArray> {
    HRESULT Get(IQORByteArray** out) const { return out ? Object::Get(out) : E_INVALIDARG; }
};

// A member of the text options, which a style that holds none refuses.
#define VZ_TEXT_OPTIONS_MEMBER(Name, ValueType)                         \
    HRESULT get_##Name(ValueType* value) override {                     \
        return OnTextOptions(&IQORChartTextOptions::get_##Name, value); \
    }                                                                   \
    HRESULT put_##Name(ValueType value) override {                      \
        return OnTextOptions(&IQORChartTextOptions::put_##Name, value); \
    }

class CVZChartStyle : public ModelObject<CVZChartStyle>, public IQORChartStyleInternal {
    static constexpr CreationRule kCreateFont{.beforeArgumentTest = true,
                                              .raiseContext = u"FontColor",
                                              .sourceFile = u"vzchartstyle",
                                              .line = __LINE__};
    static constexpr ChartFontLook kTitleLook{.bold = true, .points = 8};
    static constexpr ChartFontLook kLabelLook{.points = 7};

public:
    VZ_PROPERTY_WITH_OWN_PUT(Type, Enumerated<QzChartStyleTypeEnum, CChartStyleTypeEnumTagMap>);
    VZ_PROPERTY(Subtype, Long);
    VZ_PROPERTY(TextDefaultOption, Flag);
    VZ_TEXT_OPTIONS_MEMBER(Title, BSTR)
    VZ_TEXT_OPTIONS_MEMBER(Subtitle, BSTR)
    VZ_TEXT_OPTIONS_MEMBER(Footnote, BSTR)
    VZ_PROPERTY(SeriesTitle, NullWhenEmptyString);
    VZ_PROPERTY(GroupsTitle, NullWhenEmptyString);
    VZ_PROPERTY(AxisXTitle, NullWhenEmptyString);
    VZ_PROPERTY(AxisYTitle, NullWhenEmptyString);
    VZ_PROPERTY(AxisZTitle, NullWhenEmptyString);
    VZ_TEXT_OPTIONS_MEMBER(TitleFont, IQORFontColor*)
    VZ_TEXT_OPTIONS_MEMBER(SubtitleFont, IQORFontColor*)
    VZ_TEXT_OPTIONS_MEMBER(FootnoteFont, IQORFontColor*)
    VZ_PROPERTY(GroupTitleFont, ChartFont<kTitleLook, kCreateFont>);
    VZ_PROPERTY(DataTitleFont, ChartFont<kTitleLook, kCreateFont>);
    VZ_PROPERTY(LegendFont, ChartFont<kLabelLook, kCreateFont>);
    VZ_PROPERTY(GroupLabelFont, ChartFont<kLabelLook, kCreateFont>);
    VZ_PROPERTY(DataLabelFont, ChartFont<kLabelLook, kCreateFont>);
    VZ_PROPERTY(ChartColor, Enumerated<QzChartColorEnum, CChartColorEnumTagMap>);
    VZ_PROPERTY(ShowLegend, Flag) = VARIANT_TRUE;
    VZ_PROPERTY(LegendPosition, Enumerated<QzLegendPositionEnum, CLegendPositionEnumTagMap>);
    VZ_PROPERTY(IsVerticalBar, Flag) = VARIANT_TRUE;
    VZ_PROPERTY(BarSize, Enumerated<QzBarSizeEnum, CBarSizeEnumTagMap>) = qzBarSizeLarge;
    VZ_PROPERTY(PieSize, Enumerated<QzPieSizeEnum, CPieSizeEnumTagMap>) = qzPieSizeLarge;
    VZ_PROPERTY(SliceDetachment, Enumerated<QzSliceDetachmentEnum, CSliceDetachmentEnumTagMap>);
    VZ_PROPERTY(MarkerSize, Enumerated<QzMarkerSizeEnum, CMarkerSizeEnumTagMap>);
    VZ_PROPERTY(MarkerShape, Enumerated<QzMarkerShapeEnum, CMarkerShapeEnumTagMap>) = qzMarkerShapeRectangle;
    VZ_PROPERTY(GroupAxisXGridLine, GridLine);
    VZ_PROPERTY(SeriesAxisGridLine, GridLine);
    VZ_PROPERTY(AxisYGridLine, GridLine) = qzGridTypeMajor;
    VZ_PROPERTY(AxisY2GridLine, GridLine) = qzGridTypeMajor;
    VZ_PROPERTY(YMinValue, Double);
    VZ_PROPERTY(YMaxValue, Double);
    VZ_PROPERTY(Y2MinValue, Double);
    VZ_PROPERTY(Y2MaxValue, Double);
    VZ_PROPERTY(SeriesMinValue, Double);
    VZ_PROPERTY(SeriesMaxValue, Double);
    VZ_PROPERTY(YNumberFormat, NumberFormat);
    VZ_PROPERTY(Y2NumberFormat, NumberFormat);
    VZ_PROPERTY(SeriesNumberFormat, NumberFormat);
    VZ_PROPERTY(YAutoRange, Flag) = VARIANT_TRUE;
    VZ_PROPERTY(Y2AutoRange, Flag) = VARIANT_TRUE;
    VZ_PROPERTY(SeriesAutoRange, Flag) = VARIANT_TRUE;
    VZ_PROPERTY(YAutoScale, Flag);
    VZ_PROPERTY(Y2AutoScale, Flag);
    VZ_PROPERTY(SeriesAutoScale, Flag);
    VZ_PROPERTY(YDivisionMethod, DivisionMethod);
    VZ_PROPERTY(Y2DivisionMethod, DivisionMethod);
    VZ_PROPERTY(SeriesDivisionMethod, DivisionMethod);
    VZ_PROPERTY(YManualDivision, Long) = 1;
    VZ_PROPERTY(Y2ManualDivision, Long) = 1;
    VZ_PROPERTY(SeriesManualDivision, Long) = 1;
    VZ_PROPERTY(ChartDataPoint, Enumerated<QzChartDataPointEnum, CChartDataPointEnumTagMap>);
    VZ_PROPERTY(DataValueNumberFormat, NumberFormat);
    VZ_PROPERTY(ViewingAngle,
                Enumerated<QzViewingAngleEnum, CViewingAngleEnumTagMap>) = qzViewingAngleStandard;
    VZ_PROPERTY(LegendLayout, Enumerated<QzLegendLayoutEnum, CLegendLayoutEnumTagMap>);
    VZ_PROPERTY(Template, TemplateBytes);
    // On the automation interface alone.
    VZ_PROPERTY(TextOptions, Object<IQORChartTextOptions>);

    // The text options are copied and compared first, through the automation interface; the elements begin
    // with the type. The rest goes through the internal interface, which the other style must have.
    static constexpr auto Properties() {
        return PropertyTable{
            CopyOnlyRow<TextOptions>{},
            XmlOnlyRow<Type>{u"Type"},
            XmlOnlyRow<Subtype>{u"Subtype"},
            XmlOnlyRow<TextOptions>{u"TextOptions"},
            Through<IQORChartStyleInternal>(PropertyTable{
                Row<TextDefaultOption>{u"TextDefaultOption"},
                Row<SeriesTitle>{u"SeriesTitle"},
                Row<GroupsTitle>{u"GroupsTitle"},
                Row<AxisXTitle>{u"AxisXTitle"},
                Row<AxisYTitle>{u"AxisYTitle"},
                Row<AxisZTitle>{u"AxisZTitle"},
                CopyOnlyRow<Type>{},  // its rule runs on the other style first, and then the subtype is put
                CopyOnlyRow<Subtype>{},
                Row<GroupTitleFont>{u"GroupTitleFont"},
                Row<DataTitleFont>{u"DataTitleFont"},
                Row<LegendFont>{u"LegendFont"},
                Row<GroupLabelFont>{u"GroupLabelFont"},
                Row<DataLabelFont>{u"DataLabelFont"},
                Row<ChartColor>{u"ChartColor"},
                Row<ShowLegend>{u"ShowLegend"},
                Row<LegendPosition>{u"LegendPosition"},
                Row<IsVerticalBar>{u"IsVerticalBar"},
                Row<BarSize>{u"BarSize"},
                Row<PieSize>{u"PieSize"},
                Row<SliceDetachment>{u"SliceDetachment"},
                Row<MarkerSize>{u"MarkerSize"},
                Row<MarkerShape>{u"MarkerShape"},
                Row<GroupAxisXGridLine>{u"GroupAxisXGridLine"},
                Row<SeriesAxisGridLine>{u"SeriesAxisGridLine"},
                Row<AxisYGridLine>{u"AxisYGridLine"},
                Row<AxisY2GridLine>{u"AxisY2GridLine"},
                Row<YMinValue>{u"YMinValue"},
                Row<YMaxValue>{u"YMaxValue"},
                Row<Y2MinValue>{u"Y2MinValue"},
                Row<Y2MaxValue>{u"Y2MaxValue"},
                Row<SeriesMinValue>{u"SeriesMinValue"},
                Row<SeriesMaxValue>{u"SeriesMaxValue"},
                Row<YNumberFormat>{u"YNumberFormat"},
                Row<Y2NumberFormat>{u"Y2NumberFormat"},
                Row<SeriesNumberFormat>{u"SeriesNumberFormat"},
                Row<YAutoRange>{u"YAutoRange"},
                Row<Y2AutoRange>{u"Y2AutoRange"},
                Row<SeriesAutoRange>{u"SeriesAutoRange"},
                Row<YAutoScale>{u"YAutoScale"},
                Row<Y2AutoScale>{u"Y2AutoScale"},
                Row<SeriesAutoScale>{u"SeriesAutoScale"},
                Row<YDivisionMethod>{u"YDivisionMethod"},
                Row<Y2DivisionMethod>{u"Y2DivisionMethod"},
                Row<SeriesDivisionMethod>{u"SeriesDivisionMethod"},
                Row<YManualDivision>{u"YManualDivision"},
                Row<Y2ManualDivision>{u"Y2ManualDivision"},
                Row<SeriesManualDivision>{u"SeriesManualDivision"},
                Row<ChartDataPoint>{u"ChartDataPoint"},
                Row<DataValueNumberFormat>{u"DataValueNumberFormat"},
                Row<ViewingAngle>{u"ViewingAngle"},
                Row<LegendLayout>{u"LegendLayout"},
                Row<Template>{u"Template"},
            }),
        };
    }

    // The text options are made here, not through the registry.
    HRESULT FinalConstruct() { return CreateTextOptions(); }

    // A new type keeps the subtype only when it is one of the type's own, and drops the template.
    HRESULT put_Type(QzChartStyleTypeEnum type) override {
        if (type == m_Type.value) return S_OK;
        m_Subtype = SubtypeOf(type, m_Subtype.value);
        m_Template.value.Release();
        return m_Type.Put(type);
    }

private:
    // Types from bar to stocked each have ten subtypes, from ten times the type on.
    static constexpr int32_t SubtypeOf(int32_t type, int32_t subtype) {
        if (type == qzChartStyleTypeUnknown) return 1000;
        if (type < qzChartStyleTypeBar || type > qzChartStyleTypeStocked) return subtype;
        const int32_t first = 10 * type;
        return subtype >= first && subtype <= first + 9 ? subtype : first;
    }

    template <class Argument>
    HRESULT OnTextOptions(HRESULT (IQORChartTextOptions::*member)(Argument),
                          std::type_identity_t<Argument> value) {
        IQORChartTextOptions* const options = m_TextOptions.value;
        return options ? (options->*member)(value) : E_POINTER;
    }

    HRESULT CreateTextOptions() {
        return CreateInstanceOf<CVZChartTextOptions>(nullptr, iid_of<IQORChartTextOptions>,
                                                     reinterpret_cast<void**>(m_TextOptions.value.Out()));
    }

    // Whatever a load leaves, a failed one too, the style has text options afterwards; failing to make them
    // is no failure of the load. A save changes nothing.
    void XmlSerialize(IXMLDOMElement* element, bool load, IUnknown* context) override {
        if (!load) return ModelObject::XmlSerialize(element, load, context);
        try {
            ModelObject::XmlSerialize(element, load, context);
        } catch (...) {
            RestoreTextOptions();
            throw;
        }
        RestoreTextOptions();
    }

    void RestoreTextOptions() {
        if (!m_TextOptions.value) (void)CreateTextOptions();
    }
};
VZ_DEFINE_CLASS(CVZChartStyle)
