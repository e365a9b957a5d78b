// A chart in a section: what it plots, how it looks, and the area and group header that it belongs to.

#include <optional>

#include "objectmodels/lamidor/classes.h"
#include "objectmodels/lamidor/iqorreportobjectimpl.h"

// The section code of a chart holds its area, a middle part that the chart only keeps, and its group, as
// area × 1000 + middle × 25 + group, each part with the sign of the code.
struct ChartPlace {
    int32_t area, middle, group;

    static constexpr ChartPlace Of(int32_t code) { return {code / 1000, code / 25 % 40, code % 25}; }

    // None when no code gives back these parts: one too large, or parts of opposite signs.
    constexpr std::optional<int32_t> Code() const {
        const int64_t code = int64_t{area} * 1000 + middle * 25 + group;
        if (code < INT32_MIN || code > INT32_MAX || Of(int32_t(code)) != *this) return std::nullopt;
        return int32_t(code);
    }

    constexpr bool operator==(const ChartPlace&) const = default;
};

class CVZChartObject : public ReportObjectClass<CVZChartObject, qzReportObjectKindChart> {
    static constexpr CreationRule kCreateDefinition{
        .raiseContext = u"ChartDefinition", .sourceFile = u"vzchartobject", .line = __LINE__};
    static constexpr CreationRule kCreateStyle{.beforeArgumentTest = true,
                                               .raiseContext = u"ChartStyle",
                                               .sourceFile = u"vzchartobject",
                                               .line = __LINE__};

public:
    // The putter refuses none, which a copy of a chart without a definition has to carry over: onto a chart
    // of this class it goes straight into the member, so that a copy that succeeds leaves two equal charts.
    VZ_PROPERTY_WITH_OWN_PUT(ChartDefinition, LazyObject<coclass::ChartDefinition, kCreateDefinition>);
    HRESULT put_ChartDefinition(IQORChartDefinition* given) override {
        return given ? m_ChartDefinition.Put(given) : E_POINTER;
    }
    VZ_PROPERTY(ChartStyle, LazyObject<coclass::ChartStyle, kCreateStyle>);

    CVZChartObject() {
        m_Width = 5760;
        m_Height = 2880;
    }

    static constexpr auto Properties() {
        return PropertyTable(ReportObjectProperties(), DirectCopyRow<ChartDefinition>{u"ChartDefinition"},
                             Row<ChartStyle>{u"ChartStyle"});
    }

    // The area and the group travel in the section code.

    HRESULT get_ChartReportArea(QzAreaSectionKindEnum* area) override {
        return PlainValue(QzAreaSectionKindEnum(Place().area)).Get(area);
    }
    HRESULT put_ChartReportArea(QzAreaSectionKindEnum area) override {
        return Move([&](ChartPlace& place) { place.area = area; });
    }

    // Only the remainder of a group index by 25 is kept.
    HRESULT get_ChartGroupIndex(int32_t* index) override { return PlainValue(Place().group).Get(index); }
    HRESULT put_ChartGroupIndex(int32_t index) override {
        return Move([&](ChartPlace& place) { place.group = index % 25; });
    }

private:
    ChartPlace Place() const { return ChartPlace::Of(m_SectionCode.value); }

    // A place that no section code can hold is refused, and the code kept.
    HRESULT Move(auto change) {
        ChartPlace place = Place();
        change(place);
        const std::optional<int32_t> code = place.Code();
        return code ? m_SectionCode.Put(*code) : E_INVALIDARG;
    }
};
VZ_DEFINE_CLASS(CVZChartObject)
