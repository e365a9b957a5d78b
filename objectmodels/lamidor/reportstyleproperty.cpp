#include "objectmodels/lamidor/reportstyleproperty.h"

#include "objectmodels/lib/enumtagmaps.h"
#include "platform/os/unicode.h"

using namespace _xml_util;

namespace {

constexpr int32_t kStyleBits = qzReportStyleMask;
constexpr int32_t kChartBit = qzReportStyleWithChart;

}  // namespace

void StyleWithChart::Save(const PropertyElement& xml) const {
    std::u16string text(TextView(EnumValueToText(CReportStyleEnumTagMap, value & kStyleBits)));
    if (value & kChartBit)
        text.append(u",").append(TextView(EnumValueToText(CReportStyleEnumTagMap, kChartBit)));
    WriteChildString(xml.parent, xml.name, text.c_str(), xml.context);
}

void StyleWithChart::Load(const PropertyElement& xml) {
    value =
        QzReportStyleEnum(FlagsValueFromText(CReportStyleEnumTagMap, ReadChildBSTR(xml.parent, xml.name)));
}

void SingleStyle::Save(const PropertyElement& xml) const {
    if (const EnumTag* own = CReportStyleEnumTagMap.FindValue(value)) {
        WriteChildString(xml.parent, xml.name, own->text, xml.context);
        return;
    }
    StyleWithChart::Save(xml);
}
