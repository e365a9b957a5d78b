// Lines and boxes, whose borders follow their line settings.

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "tests/support/model.h"

using testing::EndsWith;
using testing::HasSubstr;

namespace {

// Creates the object through its registered class and hands back the interface that lines and
// boxes share. What a box has beyond that needs IQORBoxObject or a put by name.
CComPtr<IQORDrawingObject> NewDrawing(const CLSID& clsid) {
    CComPtr<IQORDrawingObject> drawing;
    Require(drawing.CoCreateInstance(clsid));
    return drawing;
}

// The tests pick a class by its index, 0 for the line and 1 for the box, so the order must stay.
const CLSID kDrawings[] = {coclass::LineObject::clsid, coclass::BoxObject::clsid};

// The elements that both classes save for their line settings, in document order. A line's XML
// ends with them, while a box's goes on with its fill and corner elements.
const std::string kNewDrawingXml =
    "<EndSectionName/><ExtendToBottomOfSection>false</ExtendToBottomOfSection><LineColor>-1</LineColor>"
    "<LineThickness>20</LineThickness><LineStyle>NoLine</LineStyle><Right>0</Right><Bottom>0</Bottom>";

// Joins the border's two colours and then its left, right, top and bottom styles, each followed by
// a space. Expected strings therefore need the trailing space too.
std::string BorderValues(IDispatch* drawing) {
    const auto border = GetObject(drawing, u"Border");
    std::string values;
    for (const OLECHAR* name : {u"BorderColor", u"BackgroundColor", u"LeftLineStyle", u"RightLineStyle",
                                u"TopLineStyle", u"BottomLineStyle"})
        values += GetText(border, name) + " ";
    return values;
}

using DrawingTest = ModelTest;

TEST_F(DrawingTest, EachPropertyHasItsDefaultAndItsElementAfterThePart) {
    EXPECT_THAT(SaveXml(NewDrawing(coclass::LineObject::clsid)),
                EndsWith("<Border/><ObjectFormat/><LinkedURI/>"
                         "<ReportPartBookmark/>" +
                         kNewDrawingXml));
    EXPECT_THAT(
        SaveXml(NewDrawing(coclass::BoxObject::clsid)),
        EndsWith(kNewDrawingXml + "<FillColor>0</FillColor><CornerEllipseHeight>0</CornerEllipseHeight>"
                                  "<CornerEllipseWidth>0</CornerEllipseWidth>"));

    // The shared settings are split between the two classes. The name for a put and the element
    // can differ, as with EnableExtendToBottomOfSection, and so can the value: style 3 is saved as
    // the word Dashed.
    const struct {
        CLSID clsid;
        const OLECHAR* name;
        CComVariant put;
        std::string xml;
    } cases[] = {
        {kDrawings[0], u"EndSectionName", u"Page footer", "<EndSectionName>Page footer</EndSectionName>"},
        {kDrawings[0], u"EnableExtendToBottomOfSection", true,
         "<ExtendToBottomOfSection>true</ExtendToBottomOfSection>"},
        {kDrawings[0], u"LineColor", 255, "<LineColor>255</LineColor>"},
        {kDrawings[0], u"LineThickness", -7, "<LineThickness>-7</LineThickness>"},
        {kDrawings[1], u"LineStyle", 3, "<LineStyle>Dashed</LineStyle>"},
        {kDrawings[1], u"Right", 7200, "<Right>7200</Right>"},
        {kDrawings[1], u"Bottom", -1, "<Bottom>-1</Bottom>"},
        {kDrawings[1], u"FillColor", 128, "<FillColor>128</FillColor>"},
        {kDrawings[1], u"CornerEllipseHeight", 90, "<CornerEllipseHeight>90</CornerEllipseHeight>"},
        {kDrawings[1], u"CornerEllipseWidth", 2147483647,
         "<CornerEllipseWidth>2147483647</CornerEllipseWidth>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.name));
        const auto drawing = NewDrawing(c.clsid);
        Put(drawing, c.name, c.put);
        EXPECT_THAT(SaveXml(drawing), HasSubstr(c.xml));
        // A comparison that passed over the property would satisfy the equality checks below, so
        // the changed object must first differ from a new one.
        EXPECT_FALSE(AreEqual(drawing, NewDrawing(c.clsid)));
        // The clone is queried for IDispatch because a braced list needs elements of one type.
        for (const auto& copy : {QueryAs<IDispatch>(CloneOf(drawing)), Reloaded(drawing)}) {
            EXPECT_EQ(GetText(copy, c.name), AsText(c.put));
            EXPECT_TRUE(AreEqual(drawing, copy));
        }
    }
}

TEST_F(DrawingTest, TheLineSettingsArePutIntoTheBorderButNotTheOtherWayRound) {
    const auto box = QueryAs<IQORBoxObject>(NewDrawing(coclass::BoxObject::clsid));
    Require(box->put_LineColor(255));
    // Only the colour has reached the border so far. The background still has its default of -1,
    // which a read by name gives as the unsigned 4294967295.
    EXPECT_EQ(BorderValues(box), "255 4294967295 0 0 0 0 ");
    Require(box->put_LineStyle(qzLineStyleDouble));
    Require(box->put_FillColor(128));
    // One line style goes to all four sides, and the fill colour becomes the border's background.
    EXPECT_EQ(BorderValues(box), "255 128 2 2 2 2 ");
    // The style is passed on without a range check, so 9 arrives on each side as 9.
    Require(box->put_LineStyle(QzLineStyleEnum(9)));
    EXPECT_EQ(BorderValues(box), "255 128 9 9 9 9 ");

    Require(box->put_LineStyle(qzLineStyleDotted));
    // From here the two disagree: the border says 7 while the line colour stays 255.
    Put(GetObject(box, u"Border"), u"BorderColor", 7);
    EXPECT_EQ(GetText(box, u"LineColor"), "255");

    // A load takes both as they were saved.
    const auto loaded = Reloaded(box);
    EXPECT_EQ(GetText(loaded, u"LineColor"), "255");
    // If the load put the line colour through its setter after reading the border, the 7 would
    // have become 255.
    EXPECT_EQ(BorderValues(loaded), "7 128 4 4 4 4 ");
}

TEST_F(DrawingTest, APutThatCannotReachTheBorderKeepsItsValueAndReturnsTheStatus) {
    const auto line = NewDrawing(coclass::LineObject::clsid);
    // The line exists by now but its border does not: it is created when a put first needs it, so
    // taking the class away makes that put fail.
    UnregisterClass(coclass::Border::clsid);
    EXPECT_EQ(line->put_LineColor(255), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(line->put_LineStyle(qzLineStyleDotted), REGDB_E_CLASSNOTREG);
    // The setting is stored before the border is reached, so a failed status does not mean that
    // the old value is still there.
    EXPECT_EQ(GetText(line, u"LineColor"), "255");
    EXPECT_EQ(GetText(line, u"LineStyle"), "4");
}

// A copy carries the border over as it is: the target's line settings do not write into it again, which
// would change a shared border, or make a cloned one unlike its source.
TEST_F(DrawingTest, ACloneEqualsItsSourceAndLeavesTheSourcesBorderAlone) {
    for (const CLSID& clsid : kDrawings) {
        const auto source = NewDrawing(clsid);
        SCOPED_TRACE(GetText(source, u"ClassName"));
        // Cloning an object whose border was never touched must not write the default line
        // settings into the clone's border.
        EXPECT_THAT(SaveXml(CloneOf(source)), HasSubstr("<Border/>"));
        EXPECT_TRUE(AreEqual(source, CloneOf(source)));

        // The line settings come first and the border is changed after them, so that the two
        // disagree. For the box the values are then "7 9 2 2 4 2 ", and a copy that applied its
        // settings again would bring back 255, 128 and 2.
        Require(source->put_LineColor(255));
        Require(source->put_LineStyle(qzLineStyleDouble));
        // A line does not have this interface, so the query gives null and the fill colour is
        // skipped.
        if (const auto box = QueryAs<IQORBoxObject>(source)) Require(box->put_FillColor(128));
        const auto border = GetObject(source, u"Border");
        Put(border, u"BorderColor", 7);
        Put(border, u"BackgroundColor", 9);
        Put(border, u"TopLineStyle", 4);
        const std::string values = BorderValues(source);

        const auto deep = CloneOf(source), shallow = CloneOf(source, VARIANT_FALSE);
        EXPECT_TRUE(AreEqual(source, deep));
        EXPECT_TRUE(AreEqual(source, shallow));
        EXPECT_EQ(BorderValues(deep), values);
        EXPECT_TRUE(IsSameObject(GetObject(shallow, u"Border"), border));
        // The target already shares the source's border, so a setting written into the target's
        // border during this copy would show up in the source's values.
        Require(source->CopyTo(shallow, VARIANT_FALSE));
        EXPECT_EQ(BorderValues(source), values);

        // The line settings still drive the border of each.
        Require(deep->put_LineColor(1));
        EXPECT_EQ(GetText(GetObject(deep, u"Border"), u"BorderColor"), "1");
        // The deep clone has a border of its own, so its new colour 1 leaves the source's 7 in
        // place.
        EXPECT_EQ(GetText(border, u"BorderColor"), "7");
    }
}

TEST_F(DrawingTest, ADeepCopyGivesTheTargetTheSourcesBorder) {
    const auto source = NewDrawing(kDrawings[0]), target = NewDrawing(kDrawings[0]);
    Require(source->put_LineStyle(qzLineStyleSingle));
    Put(GetObject(source, u"Border"), u"HasDropShadow", true);
    // Gives the target a border that differs from the source's, so that the copy has something to
    // replace.
    Require(target->put_LineColor(255));
    Require(source->CopyTo(target, VARIANT_TRUE));
    // The source's colour was never set, so its default of -1 replaces 255 and reads as unsigned.
    EXPECT_EQ(GetText(target, u"LineColor"), "4294967295");
    EXPECT_EQ(BorderValues(target), BorderValues(source));
    // No line setting feeds the drop shadow, so it can only have come with the border itself. True
    // reads as -1, the value of VARIANT_TRUE.
    EXPECT_EQ(GetText(GetObject(target, u"Border"), u"HasDropShadow"), "-1");
    EXPECT_TRUE(AreEqual(source, target));
}

TEST_F(DrawingTest, AFlagIsKeptAsGivenAndCopiedAndSavedAsATruthValue) {
    const auto line = NewDrawing(kDrawings[0]);
    // 5 is neither VARIANT_TRUE (-1) nor VARIANT_FALSE (0). The object itself keeps it, but a
    // clone and a reload both turn it into -1.
    Require(line->put_EnableExtendToBottomOfSection(5));
    VARIANT_BOOL flag = 0;
    Require(line->get_EnableExtendToBottomOfSection(&flag));
    EXPECT_EQ(flag, 5);
    for (const auto& copy : {QueryAs<IDispatch>(CloneOf(line)), Reloaded(line)}) {
        EXPECT_EQ(GetText(copy, u"EnableExtendToBottomOfSection"), "-1");
        // 5 and -1 count as equal, so flags are compared by their truth and not by their number.
        EXPECT_TRUE(AreEqual(line, copy));
    }
}

TEST_F(DrawingTest, ALineAndABoxNeitherCopyOntoNorEqualEachOther) {
    const auto line = NewDrawing(kDrawings[0]), box = NewDrawing(kDrawings[1]);
    // The classes share an interface, yet a copy is refused in both directions, even though a box
    // has all the line settings of a line.
    EXPECT_EQ(line->CopyTo(box, VARIANT_TRUE), E_NOINTERFACE);
    EXPECT_EQ(box->CopyTo(line, VARIANT_TRUE), E_NOINTERFACE);
    EXPECT_FALSE(AreEqual(box, line));
    EXPECT_EQ(line->reserved14(), S_OK);
}

}  // namespace
