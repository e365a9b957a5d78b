#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "tests/support/model.h"
#include "tests/support/type_info.h"

namespace {

using FontTest = ModelTest;

TEST_F(FontTest, BoldAndWeightFollowEachOtherWhenPut) {
    const struct {
        int16_t weight;
        std::optional<bool> thenBold;
        const char *expectedWeight, *expectedBold;
    } cases[] = {{700, {}, "700", "-1"},   {699, {}, "699", "0"},    {-800, {}, "-800", "0"},
                 {800, true, "800", "-1"}, {800, false, "400", "0"}, {300, true, "700", "-1"},
                 {300, false, "300", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const auto font = Create<coclass::Font>();
        Put(font, u"Weight", c.weight);
        if (c.thenBold) Put(font, u"Bold", *c.thenBold);
        EXPECT_EQ(GetText(font, u"Weight"), c.expectedWeight);
        EXPECT_EQ(GetText(font, u"Bold"), c.expectedBold);
    }
}

TEST_F(FontTest, ALoadedFontKeepsBoldAndWeightApartAndSoDoItsCopies) {
    for (const char* content :
         {"<Bold>true</Bold><Weight>400</Weight>", "<Bold>false</Bold><Weight>900</Weight>"}) {
        const auto font = Create<coclass::Font>(), target = Create<coclass::Font>();
        Require(LoadXml(font, content));
        EXPECT_EQ(GetText(font, u"Bold") == "-1", GetText(font, u"Weight") == "400");

        Require(font->CopyTo(target, VARIANT_FALSE));
        EXPECT_TRUE(AreEqual(font, target));
        EXPECT_EQ(SaveXml(CloneOf(font)), SaveXml(font));
    }
}

TEST_F(FontTest, EverySizeSurvivesItsTwoHalves) {
    for (const int64_t size : {int64_t{0x80000000}, int64_t{0x1'FFFFFFFF}, INT64_MIN, INT64_MAX}) {
        const auto font = Create<coclass::Font>();
        Require(font->put_Size(CY{size}));
        EXPECT_EQ(Get(Reloaded(font), u"Size").cyVal.int64, size);
    }
}

TEST_F(FontTest, AJapaneseUserGetsAJapaneseFace) {
    const ScopedVariable language("LAMIDOR_LANGUAGE", "JPN");
    const auto font = Create<coclass::Font>();
    EXPECT_EQ(GetText(font, u"Name"), "\uFF2D\uFF33 \uFF30\u30B4\u30B7\u30C3\u30AF");
    EXPECT_EQ(GetText(font, u"Charset"), "128");
}

TEST_F(FontTest, LateBindingSeesAStandardFont) {
    const auto font = Create<coclass::Font>();
    const auto standard = QueryAs<IFontDisp>(font);
    Put(standard, u"sIZE", 12);
    CY size{};
    Require(font->get_Size(&size));
    EXPECT_EQ(size.int64, 120'000);

    CComPtr<ITypeInfo> type;
    Require(font->GetTypeInfo(0, 0, type.Out()));
    EXPECT_EQ(AttributesOf(type).guid, iid_of<IFontDisp>);

    EXPECT_EQ(CallMethod(font, u"Clone"), DISP_E_UNKNOWNNAME);
    DISPPARAMS none{};
    for (const DISPID member : {-4, 1, 9, 100, 1001}) {
        EXPECT_EQ(font->Invoke(member, IID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr),
                  member == 100 ? DISP_E_MEMBERNOTFOUND : E_NOTIMPL);
    }
}

}  // namespace
