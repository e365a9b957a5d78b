// The report style, a style in its low byte and a chart in the bit above, as the report definition and the
// report options write it.
#pragma once

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "objectmodels/lib/propertytypes.h"

// The style's text, with ",WithChart" when the chart bit is set: 0x105 is "ExecutiveLeadingBreak,WithChart".
// A style without a text is written as "None", and bits above the chart's are not written. A list of texts
// reads as the values of those that are known, ORed; none known, or no element, is qzReportStyleNone.
struct StyleWithChart : PlainValue<QzReportStyleEnum> {
    using PlainValue::PlainValue;
    void Save(const PropertyElement& xml) const;
    void Load(const PropertyElement& xml);
};

// A value that has a text of its own is written as that text alone, which readers of a single text rely on;
// any other in the form above, so that a save never fails for a value that a put took or a load gave. What
// that form cannot carry reads back as another value: 10 is written as "None", 0x10A as "None,WithChart".
struct SingleStyle : StyleWithChart {
    using StyleWithChart::StyleWithChart;
    void Save(const PropertyElement& xml) const;
};
