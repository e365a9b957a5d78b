// Charts: the text options, the style, the definition and the chart object.

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "tests/support/model.h"

using testing::EndsWith;
using testing::HasSubstr;

namespace {

// How a font colour's font looks, as "bold italic size".
std::string LookOf(IUnknown* fontColor) {
    // The switches come out as -1 or 0, so "-1 0 14" is bold, upright and of size 14.
    const auto font = GetObject(QueryAs<IDispatch>(fontColor), u"Font");
    return GetText(font, u"Bold") + " " + GetText(font, u"Italic") + " " + GetText(font, u"Size");
}

// Turns a value into the text that the tables expect. A null string becomes "none" while an empty
// one stays empty, so the two can be told apart. An enum is written as its number, and everything
// else goes through a variant, where a VARIANT_BOOL that is set gives "-1".
template <class V>
std::string TextOf(const V& value) {
    if constexpr (std::is_same_v<V, BSTR>) {
        return value ? ToUtf8(BstrView(value)) : "none";
    } else if constexpr (std::is_enum_v<V>) {
        return std::to_string(value);
    } else {
        return AsText(CComVariant(value));
    }
}

// What a getter hands out. A text getter that leaves its out argument alone reads as "unread".
template <class I, class V>
std::string Read(I& object, HRESULT (I::*get)(V*)) {
    if constexpr (std::is_same_v<V, BSTR>) {
        // The out argument starts as a borrowed pointer to this string, and the check below
        // compares pointers, not characters. A getter that writes nothing is thereby recognised,
        // and the borrowed string is not freed twice. Only a string that the getter really handed
        // out is attached, which also releases it.
        const CComBSTR unread(u"unread");
        BSTR text = unread;
        Require((object.*get)(&text));
        if (text == unread.Get()) return "unread";
        CComBSTR handed;
        handed.Attach(text);
        return TextOf(handed.Get());
    } else {
        // Values other than strings start from zero, so a getter that writes nothing cannot be
        // told from one that hands out zero.
        V value{};
        Require((object.*get)(&value));
        return TextOf(value);
    }
}

using ChartTextOptionsTest = ModelTest;

// Putting an empty string is the same as having no title: the getter hands out a null string and
// the object still equals a new one. Titles that differ only in letter case, such as "Sales" and
// "sales", are different.
TEST_F(ChartTextOptionsTest, AnEmptyTitleIsHandedOutAsNoneAndEqualsNone) {
    const auto options = Create<coclass::ChartTextOptions>();
    EXPECT_EQ(Read(*options, &IQORChartTextOptions::get_Footnote), "none");
    Require(options->put_Footnote(CComBSTR(u"")));
    EXPECT_EQ(Read(*options, &IQORChartTextOptions::get_Footnote), "none");
    EXPECT_TRUE(AreEqual(options, Create<coclass::ChartTextOptions>()));

    Put(options, u"Title", u"Sales");
    const auto other = CloneOf(options);
    Put(other, u"Title", u"sales");
    EXPECT_FALSE(AreEqual(options, other));
}

TEST_F(ChartTextOptionsTest, ComparingCreatesTheFontsAndCloningSharesOrCopiesThoseThatExist) {
    const auto options = Create<coclass::ChartTextOptions>();
    // Neither cloning nor saving may create a font, so both texts still show the empty elements.
    // This has to be looked at before the comparison below, which creates the fonts.
    EXPECT_EQ(SaveXml(CloneOf(options)), SaveXml(options));
    EXPECT_THAT(SaveXml(options), HasSubstr("<TitleFont/><SubtitleFont/><FootnoteFont/>"));

    EXPECT_TRUE(AreEqual(options, Create<coclass::ChartTextOptions>()));
    EXPECT_THAT(SaveXml(options), HasSubstr("<FootnoteFont xsi:type=\"TarvelReports.FontColor\""));
    const auto font = GetObject(options, u"FootnoteFont");
    // A shallow clone holds the very same font object, while a deep one holds its own with the
    // same look.
    EXPECT_TRUE(IsSameObject(GetObject(CloneOf(options, VARIANT_FALSE), u"FootnoteFont"), font));
    const auto deep = GetObject(CloneOf(options), u"FootnoteFont");
    EXPECT_FALSE(IsSameObject(deep, font));
    EXPECT_EQ(LookOf(deep), "-1 -1 8");

    // Putting null is accepted and drops the font; the next get makes a new one with the
    // footnote's look.
    Put(options, u"FootnoteFont", CComVariant(static_cast<IDispatch*>(nullptr)));
    EXPECT_EQ(LookOf(GetObject(options, u"FootnoteFont")), "-1 -1 8");
}

using Style = IQORChartStyleInternal;

// The class is created through its public interface and then queried for the internal one, which
// has the separate getters and setters that these tests call.
CComPtr<Style> NewStyle() { return QueryAs<Style>(Create<coclass::ChartStyle>()); }

// A property of the internal interface, read as text, or an element that the table does not set.
struct InternalProperty {
    // The expected values are kept as text, so that strings, numbers, switches and enums fit in
    // one table. An entry whose functions are empty has no value to put and counts only for its
    // place in the saved text.
    std::string xml, initial, given;
    std::function<std::string(Style&)> get;
    std::function<void(Style&)> put;
};

// The empty functions tell the loop over the table to skip the separate put and get for this
// entry.
InternalProperty Element(std::string xml) { return {std::move(xml), "", "", nullptr, nullptr}; }

// V is deduced from the getter and the setter together, so a pair whose types differ does not
// compile. The given value has its own type, which lets the table write a plain 3 for an enum. It
// is converted to V before it becomes text, just as the value read back will be. The lambdas
// capture by value because they outlive this call.
template <class V, class Given>
InternalProperty Property(HRESULT (Style::*get)(V*), HRESULT (Style::*put)(V), std::string initial,
                          Given given, std::string xml) {
    const auto read = [=](Style& style) { return Read(style, get); };
    if constexpr (std::is_same_v<V, BSTR>) {
        return {xml, initial, ToUtf8(given), read,
                [=](Style& style) { Require((style.*put)(CComBSTR(given))); }};
    } else {
        return {xml, initial, TextOf(V(given)), read, [=](Style& style) { Require((style.*put)(V(given))); }};
    }
}

// Builds both member pointers from one name, so a row cannot pair the getter of one property with
// the setter of another.
#define VZ_INTERNAL(Name, ...) Property(&Style::get_##Name, &Style::put_##Name, __VA_ARGS__)

using ChartStyleTest = ModelTest;

// Rows stand in the order in which the elements are saved, since their texts are joined and
// compared with the whole saved object. A missing, extra or misplaced element therefore fails the
// last check. Each given value must differ from the initial one, or the comparison with a new
// style would find no difference.
TEST_F(ChartStyleTest, EachPropertyHasItsDefaultAndIsCopiedComparedSavedAndLoadedInItsPlace) {
    const InternalProperty properties[] = {
        VZ_INTERNAL(Type, "0", 3, "<Type>Pie</Type>"),
        VZ_INTERNAL(Subtype, "0", 35, "<Subtype>35</Subtype>"),
        Element("<TextOptions xsi:type=\"TarvelReports.ChartTextOptions\" version=\"2\">" +
                SaveXml(Create<coclass::ChartTextOptions>()) + "</TextOptions>"),
        VZ_INTERNAL(TextDefaultOption, "0", -1, "<TextDefaultOption>true</TextDefaultOption>"),
        VZ_INTERNAL(SeriesTitle, "none", u"Series", "<SeriesTitle>Series</SeriesTitle>"),
        VZ_INTERNAL(GroupsTitle, "none", u"Groups", "<GroupsTitle>Groups</GroupsTitle>"),
        VZ_INTERNAL(AxisXTitle, "none", u"X", "<AxisXTitle>X</AxisXTitle>"),
        VZ_INTERNAL(AxisYTitle, "none", u"Y", "<AxisYTitle>Y</AxisYTitle>"),
        VZ_INTERNAL(AxisZTitle, "none", u"Z", "<AxisZTitle>Z</AxisZTitle>"),
        Element("<GroupTitleFont/><DataTitleFont/><LegendFont/><GroupLabelFont/><DataLabelFont/>"),
        VZ_INTERNAL(ChartColor, "0", 1, "<ChartColor>BW</ChartColor>"),
        VZ_INTERNAL(ShowLegend, "-1", 0, "<ShowLegend>false</ShowLegend>"),
        VZ_INTERNAL(LegendPosition, "0", 4, "<LegendPosition>Left</LegendPosition>"),
        VZ_INTERNAL(IsVerticalBar, "-1", 0, "<IsVerticalBar>false</IsVerticalBar>"),
        VZ_INTERNAL(BarSize, "3", 0, "<BarSize>Min</BarSize>"),
        VZ_INTERNAL(PieSize, "16", 64, "<PieSize>Min</PieSize>"),
        VZ_INTERNAL(SliceDetachment, "0", 2, "<SliceDetachment>LargestSlice</SliceDetachment>"),
        VZ_INTERNAL(MarkerSize, "0", 4, "<MarkerSize>Large</MarkerSize>"),
        VZ_INTERNAL(MarkerShape, "1", 8, "<MarkerShape>Triangle</MarkerShape>"),
        VZ_INTERNAL(GroupAxisXGridLine, "0", 1, "<GroupAxisXGridLine>Minor</GroupAxisXGridLine>"),
        VZ_INTERNAL(SeriesAxisGridLine, "0", 3, "<SeriesAxisGridLine>Both</SeriesAxisGridLine>"),
        VZ_INTERNAL(AxisYGridLine, "2", 0, "<AxisYGridLine>None</AxisYGridLine>"),
        VZ_INTERNAL(AxisY2GridLine, "2", 1, "<AxisY2GridLine>Minor</AxisY2GridLine>"),
        VZ_INTERNAL(YMinValue, "0", -1.5, "<YMinValue>-1.5</YMinValue>"),
        VZ_INTERNAL(YMaxValue, "0", 1e300, "<YMaxValue>1E+300</YMaxValue>"),
        VZ_INTERNAL(Y2MinValue, "0", 0.25, "<Y2MinValue>0.25</Y2MinValue>"),
        VZ_INTERNAL(Y2MaxValue, "0", 2.0, "<Y2MaxValue>2</Y2MaxValue>"),
        VZ_INTERNAL(SeriesMinValue, "0", 1e-9, "<SeriesMinValue>1E-09</SeriesMinValue>"),
        VZ_INTERNAL(SeriesMaxValue, "0", 7.0, "<SeriesMaxValue>7</SeriesMaxValue>"),
        VZ_INTERNAL(YNumberFormat, "0", 1, "<YNumberFormat>OneDecimal</YNumberFormat>"),
        VZ_INTERNAL(Y2NumberFormat, "0", 4, "<Y2NumberFormat>CurrencyTwoDecimal</Y2NumberFormat>"),
        VZ_INTERNAL(SeriesNumberFormat, "0", 7, "<SeriesNumberFormat>PercentTwoDecimal</SeriesNumberFormat>"),
        VZ_INTERNAL(YAutoRange, "-1", 0, "<YAutoRange>false</YAutoRange>"),
        VZ_INTERNAL(Y2AutoRange, "-1", 0, "<Y2AutoRange>false</Y2AutoRange>"),
        VZ_INTERNAL(SeriesAutoRange, "-1", 0, "<SeriesAutoRange>false</SeriesAutoRange>"),
        VZ_INTERNAL(YAutoScale, "0", -1, "<YAutoScale>true</YAutoScale>"),
        VZ_INTERNAL(Y2AutoScale, "0", -1, "<Y2AutoScale>true</Y2AutoScale>"),
        VZ_INTERNAL(SeriesAutoScale, "0", -1, "<SeriesAutoScale>true</SeriesAutoScale>"),
        VZ_INTERNAL(YDivisionMethod, "0", 1, "<YDivisionMethod>Manual</YDivisionMethod>"),
        VZ_INTERNAL(Y2DivisionMethod, "0", 1, "<Y2DivisionMethod>Manual</Y2DivisionMethod>"),
        VZ_INTERNAL(SeriesDivisionMethod, "0", 1, "<SeriesDivisionMethod>Manual</SeriesDivisionMethod>"),
        VZ_INTERNAL(YManualDivision, "1", -4, "<YManualDivision>-4</YManualDivision>"),
        VZ_INTERNAL(Y2ManualDivision, "1", 0, "<Y2ManualDivision>0</Y2ManualDivision>"),
        VZ_INTERNAL(SeriesManualDivision, "1", 2147483647,
                    "<SeriesManualDivision>2147483647</SeriesManualDivision>"),
        VZ_INTERNAL(ChartDataPoint, "0", 2, "<ChartDataPoint>ShowValue</ChartDataPoint>"),
        VZ_INTERNAL(DataValueNumberFormat, "0", 5,
                    "<DataValueNumberFormat>PercentNoDecimal</DataValueNumberFormat>"),
        VZ_INTERNAL(ViewingAngle, "1", 16, "<ViewingAngle>MaxView</ViewingAngle>"),
        VZ_INTERNAL(LegendLayout, "0", -1, "<LegendLayout>Invalid</LegendLayout>"),
        Element("<Template/>"),
    };
    // This style receives every value in turn and is never compared with another, because
    // comparing would create its fonts and the empty font elements in the table would no longer
    // match. Type is put before Subtype, as a change of type may replace the subtype.
    const auto all = NewStyle();
    std::string xml;
    for (const InternalProperty& property : properties) {
        xml += property.xml;
        // The element's text has been added by now, so it still takes part in the comparison of
        // the whole.
        if (!property.get) continue;
        SCOPED_TRACE(property.xml);
        const auto one = NewStyle();
        EXPECT_EQ(property.get(*one), property.initial);

        property.put(*one);
        property.put(*all);
        EXPECT_FALSE(AreEqual(one, NewStyle()));
        // The value must come through unchanged in the style itself, in a deep clone, and in a
        // save and load both with and without the option that skips empty values. A property left
        // out of any of these paths shows up under its own trace.
        for (const auto& copy : {one, CloneOf(one), QueryAs<Style>(Reloaded(one)),
                                 QueryAs<Style>(Reloaded(one, pxcSkipEmptyValues))}) {
            EXPECT_EQ(property.get(*copy), property.given);
            EXPECT_TRUE(AreEqual(one, copy));
        }
    }
    EXPECT_EQ(SaveXml(all), xml);
}

// Each row pairs a getter with the look that its new font must have, as LookOf writes it. The
// first three fonts belong to the text options, so their getters have to reach through to that
// object.
TEST_F(ChartStyleTest, EachFontIsCreatedByItsGetterWithTheLookOfItsText) {
    const std::pair<HRESULT (Style::*)(IQORFontColor**), std::string> fonts[] = {
        {&Style::get_TitleFont, "-1 0 14"},    {&Style::get_SubtitleFont, "0 0 10"},
        {&Style::get_FootnoteFont, "-1 -1 8"}, {&Style::get_GroupTitleFont, "-1 0 8"},
        {&Style::get_DataTitleFont, "-1 0 8"}, {&Style::get_LegendFont, "0 0 7"},
        {&Style::get_GroupLabelFont, "0 0 7"}, {&Style::get_DataLabelFont, "0 0 7"}};
    const auto asked = NewStyle(), other = NewStyle();
    // The null argument is refused, but the font has been created by then, and the rest of the
    // test relies on this.
    for (const auto& [get, look] : fonts) EXPECT_EQ((asked.Get()->*get)(nullptr), E_POINTER);

    // From here on only a style that already holds a font colour can give one.
    UnregisterClass(coclass::FontColor::clsid);
    for (const auto& [get, look] : fonts) {
        SCOPED_TRACE(&look - &fonts[0].second);
        CComPtr<IQORFontColor> font, again;
        // Two gets must give one object, so a change made through one pointer is seen through the
        // other.
        Require((asked.Get()->*get)(font.Out()));
        Require((asked.Get()->*get)(again.Out()));
        EXPECT_EQ(LookOf(font), look);
        EXPECT_TRUE(IsSameObject(font, again));

        CComPtr<IQORFontColor> none;
        // A style that was never asked has no font to give. The call has to fail, leave the out
        // pointer null and name the class that could not be created.
        EXPECT_EQ((other.Get()->*get)(none.Out()), REGDB_E_CLASSNOTREG);
        EXPECT_EQ(none, nullptr);
        EXPECT_THAT(ThreadErrorDescription(), EndsWith(" - FontColor"));
    }
}

TEST_F(ChartStyleTest, TheTitlesAndTheirFontsAreThoseOfTheTextOptionsWhichEveryLoadRestores) {
    const auto style = Create<coclass::ChartStyle>();
    const auto internal = QueryAs<Style>(style);
    // Title and font are put and fetched on the style but looked for in the text options, which
    // shows that the style keeps no copies of its own.
    Require(internal->put_Title(CComBSTR(u"Sales")));
    CComPtr<IQORFontColor> font;
    Require(internal->get_FootnoteFont(font.Out()));
    const auto options = GetObject(style, u"TextOptions");
    EXPECT_EQ(GetText(options, u"Title"), "Sales");
    EXPECT_TRUE(IsSameObject(GetObject(options, u"FootnoteFont"), font));

    // Saving a style without text options leaves it without them.
    Put(style, u"TextOptions", CComVariant(static_cast<IDispatch*>(nullptr)));
    CComBSTR title;
    EXPECT_THAT(SaveXml(style), HasSubstr("<Subtype>0</Subtype><TextOptions/>"));
    // Unlike a missing font, missing text options are not created on demand. The title getter and
    // the font setter, which both need them, fail with E_POINTER.
    EXPECT_EQ(internal->get_Title(title.Out()), E_POINTER);
    EXPECT_EQ(internal->put_SubtitleFont(font), E_POINTER);

    // Three loads must each bring the text options back: one without the element, one naming an
    // unknown class, which fails, and one naming a class of the wrong kind, which is accepted.
    for (const auto& [content, status] :
         {std::pair<std::string, HRESULT>{"", S_OK},
          {"<TextOptions xsi:type='TarvelReports.Nothing'/>", CO_E_CLASSSTRING},
          {"<TextOptions xsi:type='TarvelReports.Border'/>", S_OK}}) {
        SCOPED_TRACE(content);
        // The options are dropped again in every round, so that what is found afterwards can only
        // come from this load, even from the one that fails.
        Put(style, u"TextOptions", CComVariant(static_cast<IDispatch*>(nullptr)));
        EXPECT_EQ(LoadXml(style, content), status);
        EXPECT_EQ(Read(*internal, &Style::get_Title), "none");
        Require(internal->put_SubtitleFont(font));
    }
}

// The steps run on one style, so each starts from the subtype that the last one left. Pie first
// gives 30; after 35 is put, a second put of Pie keeps 35, but Doughnut moves it to 40. Stocked
// keeps 109, and so do the type numbers 11 and -1, while Bubble replaces it with 90.
TEST_F(ChartStyleTest, ANewTypeKeepsOnlyASubtypeOfItsOwnAndDropsTheTemplate) {
    // Puts on one style, in turn: a type, or with a subtype that subtype; then the subtype that it reads.
    const struct {
        std::optional<QzChartStyleTypeEnum> type;
        int32_t subtype;
    } steps[] = {{qzChartStyleTypePie, 30},       {{}, 35},
                 {qzChartStyleTypePie, 35},       {qzChartStyleTypeDoughnut, 40},
                 {qzChartStyleTypeUnknown, 1000}, {qzChartStyleTypeUserDefined, 1000},
                 {qzChartStyleTypeBar, 0},        {{}, 7},
                 {qzChartStyleTypeLine, 10},      {{}, 15},
                 {qzChartStyleTypeBar, 0},        {{}, 109},
                 {qzChartStyleTypeStocked, 109},  {QzChartStyleTypeEnum(11), 109},
                 {QzChartStyleTypeEnum(-1), 109}, {qzChartStyleTypeBubble, 90}};
    const auto style = NewStyle();
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        Require(step.type ? style->put_Type(*step.type) : style->put_Subtype(step.subtype));
        // No step expects -1, so a getter that wrote nothing would be noticed.
        int32_t subtype = -1;
        Require(style->get_Subtype(&subtype));
        EXPECT_EQ(subtype, step.subtype);
    }

    CComPtr<IQORByteArray> held;
    // The template getter differs from those of the fonts: a null argument gives E_INVALIDARG, and
    // a style without a template answers S_OK with a null pointer and creates nothing.
    EXPECT_EQ(style->get_Template(nullptr), E_INVALIDARG);
    Require(style->get_Template(held.Out()));
    EXPECT_EQ(held, nullptr);
    const auto bytes = Create<coclass::ByteArray>();
    Require(style->put_Template(bytes));
    // The style is already of this type, so the put changes nothing and the template stays. The
    // change to Radar below is what drops it.
    Require(style->put_Type(qzChartStyleTypeBubble));
    Require(style->get_Template(held.Out()));
    EXPECT_TRUE(IsSameObject(held, bytes));
    Require(style->put_Type(qzChartStyleTypeRadar));
    Require(style->get_Template(held.Out()));
    EXPECT_EQ(held, nullptr);
}

// The rule that ties subtypes to types belongs to the setter and not to the load. Pie with subtype
// 7 is therefore kept as "3 7", although putting Pie would have turned 7 into 30. A type that is
// missing, or written in the wrong letter case, reads as 100.
TEST_F(ChartStyleTest, ALoadStoresTypeAndSubtypeAsTheyAreAndACopyEndsWithTheSourcesSubtype) {
    const std::pair<std::string, std::string> cases[] = {
        {"<Type>Pie</Type><Subtype>7</Subtype>", "3 7"},
        {"<Subtype>7</Subtype>", "100 7"},
        {"<Type>pie</Type><Subtype>7</Subtype>", "100 7"},
        {"<Type>Unknown</Type><Subtype>7</Subtype>", "100 7"},
    };
    const auto typeAndSubtype = [](Style& style) {
        return Read(style, &Style::get_Type) + " " + Read(style, &Style::get_Subtype);
    };
    for (const auto& [content, expected] : cases) {
        SCOPED_TRACE(content);
        const auto style = NewStyle();
        // The style already holds a template, so the load has to replace it with the one in the
        // content, whose Count is 1.
        Require(style->put_Template(Create<coclass::ByteArray>()));
        Require(LoadXml(style,
                        content + "<Template xsi:type='TarvelReports.ByteArray'><Data>AB</Data></Template>"));
        EXPECT_EQ(typeAndSubtype(*style), expected);

        // The type goes first, its rule runs on the target, and the subtype and the template come after it.
        const auto clone = CloneOf(style);
        // With Pie and 7, putting the type leaves 30 on the clone for a moment, and only the later
        // put of the subtype brings back 7.
        EXPECT_EQ(typeAndSubtype(*clone), expected);
        CComPtr<IQORByteArray> bytes;
        Require(clone->get_Template(bytes.Out()));
        EXPECT_EQ(GetText(bytes, u"Count"), "1");
    }

    // Type 11 has no text of its own and is saved as Unknown. The number is lost on the way, and
    // the reloaded style reads 100, still with subtype 7.
    const auto odd = NewStyle();
    Require(odd->put_Type(QzChartStyleTypeEnum(11)));
    Require(odd->put_Subtype(7));
    EXPECT_THAT(SaveXml(odd), testing::StartsWith("<Type>Unknown</Type><Subtype>7</Subtype>"));
    EXPECT_EQ(typeAndSubtype(*QueryAs<Style>(Reloaded(odd))), "100 7");
}

TEST_F(ChartStyleTest, ComparingCreatesTheFontsAndACopySharesOrClonesWhatIsHeld) {
    const auto style = NewStyle();
    // This comparison is also a preparation: it creates the fonts before the style is cloned.
    // Without it each style would create a font of its own when asked, and the shallow clone would
    // seem not to share.
    EXPECT_TRUE(AreEqual(style, NewStyle()));
    EXPECT_THAT(SaveXml(style),
                HasSubstr("</LegendFont><GroupLabelFont xsi:type=\"TarvelReports.FontColor\""));
    Require(style->put_Template(Create<coclass::ByteArray>()));

    const auto shallow = CloneOf(style, VARIANT_FALSE), deep = CloneOf(style);
    // Gathers one font, the template and the text options as plain IUnknown pointers, so that one
    // loop can check the identity and the equality of all three.
    const auto held = [](const CComPtr<Style>& of) {
        CComPtr<IQORFontColor> font;
        CComPtr<IQORByteArray> bytes;
        Require(of->get_DataLabelFont(font.Out()));
        Require(of->get_Template(bytes.Out()));
        return std::vector<CComPtr<IUnknown>>{font.Get(), bytes.Get(),
                                              GetObject(QueryAs<IDispatch>(of), u"TextOptions").Get()};
    };
    const auto own = held(style), shared = held(shallow), cloned = held(deep);
    for (size_t i = 0; i < own.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(IsSameObject(shared[i], own[i]));
        EXPECT_FALSE(IsSameObject(cloned[i], own[i]));
        EXPECT_TRUE(AreEqual(cloned[i], own[i]));
    }
}

// A value that the format has no text for is saved as an empty element, and an element whose text names no
// value, empty or not, leaves the value that the object held before the load.
TEST_F(ChartStyleTest, AValueWithoutATextIsSavedEmptyAndATextWithoutAValueKeepsTheOldOne) {
    // Each case brings its own functions to create, read and write, because the legend position is
    // reached through the internal interface and the chart type by property name. The value
    // without a text is saved as the empty element, and the unknown text is one that the load
    // cannot match.
    const struct {
        const char* label;
        std::function<CComPtr<IUnknown>()> make;
        std::function<std::string(IUnknown*)> read;
        std::function<void(IUnknown*, int32_t)> write;
        int32_t withoutText;
        std::string saved, unknown;
    } cases[] = {
        {"LegendPosition", [] { return CComPtr<IUnknown>(NewStyle()); },
         [](IUnknown* style) { return Read(*QueryAs<Style>(style), &Style::get_LegendPosition); },
         [](IUnknown* style, int32_t value) {
             Require(QueryAs<Style>(style)->put_LegendPosition(QzLegendPositionEnum(value)));
         },
         qzLegendPositionCustom, "<LegendPosition/>", "<LegendPosition>Custom</LegendPosition>"},
        {"ChartType", [] { return CComPtr<IUnknown>(Create<coclass::ChartDefinition>()); },
         [](IUnknown* definition) { return GetText(QueryAs<IDispatch>(definition), u"ChartType"); },
         [](IUnknown* definition, int32_t value) {
             Put(QueryAs<IDispatch>(definition), u"ChartType", value);
         },
         99, "<ChartType/>", "<ChartType>olap</ChartType>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto source = c.make();
        c.write(source, c.withoutText);
        const std::string saved = SaveXml(source);
        EXPECT_THAT(saved, HasSubstr(c.saved));
        // The new object had 0 before the load, and the empty element leaves it there.
        EXPECT_EQ(c.read(Reloaded(source)), "0");
        for (const std::string& content : {saved, c.unknown}) {
            const auto target = c.make();
            // A 2 is neither the value of a new object nor the one that was saved, so finding it
            // again proves that the load left the property alone.
            c.write(target, 2);
            Require(LoadXml(target, content));
            EXPECT_EQ(c.read(target), "2") << content;
        }
    }
}

using ChartObjectTest = ModelTest;

int32_t SectionCodeOf(IQORChartObject* chart) {
    int32_t code = 0;
    Require(chart->get_SectionCode(&code));
    return code;
}

// A section code is area * 1000 + middle * 25 + group, with groups from 0 to 24. Area 3, middle 17
// and group 7 make 3000 + 425 + 7 = 3432.
TEST_F(ChartObjectTest, EveryAreaAndGroupArePackedIntoTheSectionCodeAndReadBack) {
    const QzAreaSectionKindEnum areas[] = {
        qzAreaSectionKindInvalid,     qzAreaSectionKindReportHeader, qzAreaSectionKindPageHeader,
        qzAreaSectionKindGroupHeader, qzAreaSectionKindDetail,       qzAreaSectionKindGroupFooter,
        qzAreaSectionKindPageFooter,  qzAreaSectionKindReportFooter, qzAreaSectionKindWholeReport};
    const auto chart = Create<coclass::ChartObject>();
    for (const QzAreaSectionKindEnum area : areas) {
        for (int32_t group = 0; group < 25; ++group) {
            SCOPED_TRACE(std::to_string(area) + " " + std::to_string(group));
            // The middle part is the chart's only to keep.
            Require(chart->put_SectionCode(17 * 25));
            Require(chart->put_ChartGroupIndex(group));
            Require(chart->put_ChartReportArea(area));
            EXPECT_EQ(SectionCodeOf(chart), area * 1000 + 17 * 25 + group);

            // The largest middle part is used here: 39 * 25 + 24 is 999, the most that fits below
            // the next area. Reading must neither carry into the area nor let the middle part leak
            // into the group.
            Require(chart->put_SectionCode(area * 1000 + 39 * 25 + group));
            QzAreaSectionKindEnum readArea{};
            int32_t readGroup = -1;
            Require(chart->get_ChartReportArea(&readArea));
            Require(chart->get_ChartGroupIndex(&readGroup));
            EXPECT_EQ(std::pair(readArea, readGroup), std::pair(area, group));
        }
    }
    EXPECT_EQ(chart->get_ChartReportArea(nullptr), E_POINTER);
    EXPECT_EQ(chart->get_ChartGroupIndex(nullptr), E_POINTER);
}

// A put is refused with E_INVALIDARG when the new code would not fit in 32 bits or would not read
// back as the area and group asked for. Division truncates towards zero, so code -1 has area 0 and
// group -1. Putting area 3 there would give 2999, which reads as area 2, and the code stays -1.
TEST_F(ChartObjectTest, APlaceThatNoSectionCodeHoldsIsRefusedAndTheCodeKept) {
    // On one chart, in turn: a section code, an area or a group is put; then the code and its parts.
    const struct {
        char what;
        int32_t value;
        HRESULT status;
        int32_t code, area, group;
    } steps[] = {
        {'c', 3027, S_OK, 3027, 3, 2},
        {'g', 30, S_OK, 3030, 3, 5},
        {'a', 5, S_OK, 5030, 5, 5},
        {'c', 4999, S_OK, 4999, 4, 24},
        {'a', 7, S_OK, 7999, 7, 24},
        {'c', -1, S_OK, -1, 0, -1},
        {'g', -26, S_OK, -1, 0, -1},
        {'a', 3, E_INVALIDARG, -1, 0, -1},
        {'a', -3, S_OK, -3001, -3, -1},
        {'g', 1, E_INVALIDARG, -3001, -3, -1},
        {'c', INT32_MAX, S_OK, INT32_MAX, 2147483, 22},
        {'g', 24, E_INVALIDARG, INT32_MAX, 2147483, 22},
        {'g', 20, S_OK, INT32_MAX - 2, 2147483, 20},
        {'a', 2147484, E_INVALIDARG, INT32_MAX - 2, 2147483, 20},
        {'c', INT32_MIN, S_OK, INT32_MIN, -2147483, -23},
        {'a', -2147484, E_INVALIDARG, INT32_MIN, -2147483, -23},
        {'g', INT32_MIN, S_OK, INT32_MIN, -2147483, -23},
        {'c', 0, S_OK, 0, 0, 0},
        {'a', INT32_MAX, E_INVALIDARG, 0, 0, 0},
        {'a', 2147483, S_OK, 2147483000, 2147483, 0},
    };
    // One chart goes through all steps, so a refused put must also leave the right start for the
    // next one. Group 30 is reduced to 5 and turns 3027 into 3030; at INT32_MAX group 24 would
    // pass the limit by 2 and is refused, while group 20 fits.
    const auto chart = Create<coclass::ChartObject>();
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        EXPECT_EQ(step.what == 'c'   ? chart->put_SectionCode(step.value)
                  : step.what == 'a' ? chart->put_ChartReportArea(QzAreaSectionKindEnum(step.value))
                                     : chart->put_ChartGroupIndex(step.value),
                  step.status);
        EXPECT_EQ(SectionCodeOf(chart), step.code);
        EXPECT_EQ(GetText(chart, u"ChartReportArea"), std::to_string(step.area));
        EXPECT_EQ(GetText(chart, u"ChartGroupIndex"), std::to_string(step.group));
    }
}

// Getting or comparing creates a definition, so its absence can only be seen in the saved text,
// where the element is empty. Shallow and deep copies must both keep that absence.
TEST_F(ChartObjectTest, AChartWithoutADefinitionIsClonedAndCopiedAsOneWithout) {
    for (const VARIANT_BOOL deep : {VARIANT_FALSE, VARIANT_TRUE}) {
        SCOPED_TRACE(deep);
        const auto fresh = Create<coclass::ChartObject>();
        EXPECT_EQ(fresh->put_ChartDefinition(nullptr), E_POINTER);
        CComPtr<IQORReportObject> clone;
        ASSERT_EQ(fresh->Clone(deep, clone.Out()), S_OK);
        EXPECT_THAT(SaveXml(clone), HasSubstr("<ChartDefinition/><ChartStyle/>"));

        // Comparing gives both a definition, so the copy is looked at first.
        const auto target = Create<coclass::ChartObject>();
        // The target gets a definition of its own first, so that the copy has something to remove;
        // a copy that merely skipped the missing definition would leave it in place.
        Put(GetObject(target, u"ChartDefinition"), u"ChartType", int32_t(qzChartTypeDetail));
        Require(fresh->CopyTo(target, deep));
        EXPECT_THAT(SaveXml(target), HasSubstr("<ChartDefinition/><ChartStyle/>"));
        EXPECT_TRUE(AreEqual(fresh, target));
    }

    const auto target = Create<coclass::ChartObject>();
    Put(GetObject(target, u"ChartDefinition"), u"ChartType", int32_t(qzChartTypeDetail));
    EXPECT_EQ(target->put_ChartDefinition(nullptr), E_POINTER);

    // A load without the elements leaves none, which the next get makes afresh.
    Require(LoadXml(target, "<Width>10</Width>"));
    EXPECT_EQ(GetText(target, u"Width"), "10");
    EXPECT_THAT(SaveXml(target), HasSubstr("<ChartDefinition/><ChartStyle/>"));
    // The new definition starts with chart type 0, so nothing of the Detail type put before the
    // load has survived.
    EXPECT_EQ(GetText(GetObject(target, u"ChartDefinition"), u"ChartType"), "0");
    // Here null is accepted, where the setter of the definition answers E_POINTER, and the next
    // get still gives a style.
    Put(target, u"ChartStyle", CComVariant(static_cast<IDispatch*>(nullptr)));
    EXPECT_NE(GetObject(target, u"ChartStyle"), nullptr);
}

}  // namespace
