// The parts of the framework that no class of the library uses yet, on a class of the test's own.

#include "objectmodels/lib/modelobject.h"

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "platform/atl/module.h"
#include "tests/support/model.h"

CComModule& ThisModule() {
    static CComModule module(std::span<ObjectMapEntry>{});
    return module;
}

template <>
struct ClassInfo<class COddFormat> : Class<coclass::PictureFormat, IQORPictureFormat, IDispatch,
                                           IConnectionPointContainer, ISPersistXml, IQORObject> {};

// Copies the top before the left but writes it after, never writes the right, and never copies the bottom.
class COddFormat : public ModelObject<COddFormat> {
public:
    VZ_PROPERTY_WITH_OWN_PUT(LeftCropping, Long);
    VZ_PROPERTY(TopCropping, Long);
    VZ_PROPERTY(RightCropping, Long);
    VZ_PROPERTY(BottomCropping, Long);

    HRESULT put_LeftCropping(int32_t value) override {
        return value < 0 ? E_INVALIDARG : m_LeftCropping.Put(value);
    }

    static constexpr auto Properties() {
        return PropertyTable(CopyOnlyRow<TopCropping>{}, Row<LeftCropping>{u"L"},
                             XmlOnlyRow<TopCropping>{u"T"}, CopyOnlyRow<RightCropping>{},
                             XmlOnlyRow<BottomCropping>{u"B"});
    }
};

template <>
struct ClassInfo<class CGuardedFormat>
    : Class<coclass::PictureFormat, IQORPictureFormat, IDispatch, ISPersistXml, IQORObject> {};

// Goes on past the left only with a format that answers IConnectionPointContainer, as COddFormat does.
class CGuardedFormat : public ModelObject<CGuardedFormat> {
public:
    VZ_PROPERTY(LeftCropping, Long);
    VZ_PROPERTY(TopCropping, Long);
    VZ_PROPERTY(RightCropping, Long);
    VZ_PROPERTY(BottomCropping, Long);

    static constexpr auto Properties() {
        return PropertyTable(Row<LeftCropping>{u"L"}, Through<IConnectionPointContainer>(PropertyTable()),
                             Row<TopCropping>{u"T"});
    }
};

template <>
struct ClassInfo<class CPreparedColour> : Class<coclass::FontColor, IQORFontColor, IDispatch, ISPersistXml> {
};

// Names the font that its getter creates; the first time, it then fails.
struct NameThenFail {
    static inline int runs = 0;
    static void Prepare(IQORFont* font, const CreationRule& rule) {
        Require(font->put_Name(CComBSTR(runs++ == 0 ? u"half prepared" : u"prepared")));
        if (runs == 1) RaiseWithLocation(rule.sourceFile, rule.line, CComError(E_UNEXPECTED));
    }
};

class CPreparedColour : public ModelObject<CPreparedColour> {
    static constexpr CreationRule kCreateFont{.raiseContext = u"Font", .sourceFile = u"test", .line = 7};

public:
    VZ_PROPERTY(Color, Colour);
    VZ_PROPERTY(Font, LazyObject<coclass::Font, kCreateFont, NameThenFail>);
    VZ_PROPERTY(ConditionFormulas, Object<IQORFontColorConditionFormulas>);

    static constexpr auto Properties() { return PropertyTable(Row<Font>{u"Font"}); }
};

namespace {

CComPtr<IQORPictureFormat> OddFormat(int32_t left = 0, int32_t others = 0) {
    CComPtr<IQORPictureFormat> format;
    Require(CComObject<COddFormat>::CreateInstance(format.Out()));
    Require(LoadXml(format, "<L>" + std::to_string(left) + "</L>"));
    format->put_TopCropping(others);
    format->put_RightCropping(others);
    format->put_BottomCropping(others);
    return format;
}

TEST(PropertyTable, RowsCanBeForCopyingOnlyOrForXmlOnly) {
    const auto source = OddFormat(1, 2);
    const auto clone = CloneOf(source);
    EXPECT_EQ(SaveXml(source), "<L>1</L><T>2</T><B>2</B>");
    EXPECT_EQ(SaveXml(clone), "<L>1</L><T>2</T><B>0</B>");
    EXPECT_TRUE(AreEqual(source, clone));
    clone->put_RightCropping(3);
    EXPECT_FALSE(AreEqual(source, clone));
}

TEST(PropertyTable, ACopyRunsThePuttersThatALoadPassesByAndStopsAtTheFirstFailure) {
    const auto source = OddFormat(-1, 2), target = OddFormat();
    EXPECT_EQ(source->CopyTo(target, VARIANT_TRUE), E_INVALIDARG);
    int32_t top = 0, right = 0;
    target->get_TopCropping(&top);
    target->get_RightCropping(&right);
    EXPECT_EQ(std::pair(top, right), std::pair(2, 0));

    IQORPictureFormat* clone = target;
    EXPECT_EQ(source->Clone(VARIANT_TRUE, &clone), E_INVALIDARG);
    EXPECT_EQ(clone, target.Get());
    EXPECT_EQ(ThisModule().GetLockCount(), 2);
}

TEST(ClassAssembly, AConnectionPointContainerHasNoPoints) {
    const auto container = QueryAs<IConnectionPointContainer>(OddFormat());
    CComPtr<IEnumConnectionPoints> points;
    IConnectionPoint* point = nullptr;
    Require(container->EnumConnectionPoints(points.Out()));
    EXPECT_EQ(points->Next(1, &point, nullptr), S_FALSE);
    EXPECT_EQ(container->FindConnectionPoint(iid_of<IDispatch>, &point), CONNECT_E_NOCONNECTION);
}

using LazyObjectTest = ModelTest;

TEST_F(LazyObjectTest, APreparationThatFailsIsRaisedAndKeepsNothingHalfPrepared) {
    CComPtr<IQORFontColor> colour;
    Require(CComObject<CPreparedColour>::CreateInstance(colour.Out()));
    CComPtr<IQORFont> font;
    EXPECT_EQ(colour->get_Font(font.Out()), E_UNEXPECTED);
    EXPECT_EQ(font, nullptr);
    CComPtr<IErrorInfo> info;
    EXPECT_EQ(GetErrorInfo(0, info.Out()), S_OK);

    // The next get makes the sub-object afresh.
    Require(colour->get_Font(font.Out()));
    EXPECT_EQ(GetText(font, u"Name"), "prepared");
    EXPECT_EQ(NameThenFail::runs, 2);
}

using RowsThroughTest = ModelTest;

TEST_F(RowsThroughTest, TheOtherObjectMustAnswerTheInterfaceForCopyingAndComparingToGoOn) {
    CComPtr<IQORPictureFormat> source;
    Require(CComObject<CGuardedFormat>::CreateInstance(source.Out()));
    Require(source->put_LeftCropping(1));
    Require(source->put_TopCropping(2));
    EXPECT_EQ(SaveXml(source), "<L>1</L><T>2</T>");

    const auto odd = OddFormat();
    Require(source->CopyTo(odd, VARIANT_TRUE));
    int32_t top = 0;
    Require(odd->get_TopCropping(&top));
    EXPECT_EQ(top, 2);

    const auto plain = Create<coclass::PictureFormat>();
    EXPECT_EQ(source->CopyTo(plain, VARIANT_TRUE), E_NOINTERFACE);
    EXPECT_EQ(GetText(plain, u"LeftCropping"), "1");
    EXPECT_EQ(GetText(plain, u"TopCropping"), "0");
    VARIANT_BOOL equal = VARIANT_TRUE;
    EXPECT_EQ(source->Equals(plain, &equal), E_NOINTERFACE);
    EXPECT_FALSE(equal);
}

}  // namespace
