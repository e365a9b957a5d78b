#include "objectmodels/lib/xmlobjects.h"

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "platform/registry/registry_scope.h"
#include "tests/objectmodels/lib/raised.h"
#include "tests/support/failing_context.h"
#include "tests/support/model.h"

using namespace _xml_util;
using testing::HasSubstr;

namespace {

const std::string kCropped =
    "<V xsi:type='TarvelReports.PictureFormat' id='1'><TopCropping>9</TopCropping></V>";

std::string Written(std::initializer_list<IUnknown*> objects, IUnknown* context) {
    const auto root = ElementWith();
    for (IUnknown* object : objects) WriteChildObject(root, u"V", QueryAs<ISPersistXml>(object), context);
    return ContentOf(root);
}

CComPtr<IDispatch> Read(const std::string& xml, IUnknown* context,
                        IPersistXmlObjectFactory* factory = nullptr) {
    return QueryAs<IDispatch>(ReadChildObject(ElementWith(xml), u"V", factory, context));
}

using ObjectElementTest = ModelTest;

TEST_F(ObjectElementTest, TheContextDecidesOnIdsSharingAndEmptyElements) {
    const auto a = Create<coclass::PictureFormat>(), equalToA = Create<coclass::PictureFormat>();
    const std::string open = "<V xsi:type=\"TarvelReports.PictureFormat\"", rest = ">" + SaveXml(a) + "</V>";
    const std::string version = " version=\"2\"";

    EXPECT_EQ(Written({a, nullptr}, nullptr), open + version + rest + "<V/>");
    EXPECT_EQ(Written({a, nullptr, a}, MakeObject<XmlContext>(pxcSkipEmptyValues | pxcVersionOnChange)),
              open + " id=\"1\"" + version + rest + open + " id=\"1\"" + rest);
    EXPECT_EQ(Written({a, equalToA}, MakeObject<XmlContext>(pxcShareContent)),
              open + " id=\"1\"" + version + rest + open + " id=\"2\" content-id=\"1\"/>");
}

TEST_F(ObjectElementTest, AnIdGivesTheSameObjectAndAContentIdItsContent) {
    const auto context = MakeObject<XmlContext>(0);
    const auto first = Read(kCropped, context);

    EXPECT_TRUE(IsSameObject(
        Read("<V xsi:type='Never.Looked.Up' id='1'><TopCropping>5</TopCropping></V>", context), first));
    EXPECT_EQ(GetText(first, u"TopCropping"), "9");
    const auto shared = Read("<V id='2' content-id='1'/>", context);
    EXPECT_TRUE(AreEqual(shared, first));
    EXPECT_FALSE(IsSameObject(shared, first));
    EXPECT_EQ(Read("<V id='3' content-id='7'><TopCropping>5</TopCropping></V>", context), nullptr);
    EXPECT_EQ(Read("", context), nullptr);
}

TEST_F(ObjectElementTest, AContextOfAnotherKindIsNoContext) {
    const auto notAContext = Create<coclass::Border>();
    EXPECT_EQ(GetText(Read(kCropped, notAContext), u"TopCropping"), "9");
    EXPECT_EQ(Written({notAContext}, notAContext), Written({notAContext}, nullptr));
}

// Except for a lack of memory, which fails the save or load: taken for "none", it would change the document.
TEST_F(ObjectElementTest, AFailingContextOperationCountsAsNoAnswerUnlessMemoryRanOut) {
    using enum ContextOperation;
    const auto source = Create<coclass::PictureFormat>();
    Put(source, u"TopCropping", 9);
    for (const HRESULT failure : {E_FAIL, E_OUTOFMEMORY}) {
        for (const auto operation :
             {GetObjectId, GetObjectById, RegisterObject, GetObjectFactory, GetContentId,
              GetObjectByContentId, RegisterContent, GetCurrentVersion, SetCurrentVersion}) {
            SCOPED_TRACE(testing::Message() << int(operation) << " failing with " << std::hex << failure);
            constexpr int32_t kFlags = pxcShareContent | pxcVersionOnChange;
            const auto loading = MakeObject<FailingContext>(operation, failure, kFlags);
            const auto saving = MakeObject<FailingContext>(operation, failure, kFlags);
            const HRESULT loaded = Raised([&] {
                const auto object = Read(
                    "<V xsi:type='TarvelReports.PictureFormat' id='1' content-id='5'>"
                    "<TopCropping>9</TopCropping></V>",
                    loading);
                EXPECT_EQ(GetText(object, u"TopCropping"), "9");
            });
            const HRESULT saved =
                Raised([&] { EXPECT_THAT(Written({source}, saving), HasSubstr("<TopCropping>9<")); });

            const auto expected = [&](const FailingContext& context) {
                return failure == E_OUTOFMEMORY && context.Failures() > 0 ? E_OUTOFMEMORY : S_OK;
            };
            EXPECT_EQ(loaded, expected(*loading));
            EXPECT_EQ(saved, expected(*saving));
            EXPECT_GT(loading->Failures() + saving->Failures(), 0);
        }
    }
}

TEST_F(ObjectElementTest, TheFactoryHasTheFirstSay) {
    const struct {
        HRESULT answer;
        bool withObject;
        const char* className;
    } cases[] = {{S_OK, true, "TarvelReports.Border"},
                 {S_OK, false, "TarvelReports.PictureFormat"},
                 {CLASS_E_CLASSNOTAVAILABLE, false, "TarvelReports.PictureFormat"},
                 {E_OUTOFMEMORY, false, nullptr}};
    for (const auto& c : cases) {
        const auto factory = MakeObject<XmlObjectFactory>();
        factory->Add(u"TarvelReports.PictureFormat", [&](std::u16string_view version, IUnknown** object) {
            EXPECT_EQ(version, u"7");
            if (c.withObject) *object = Create<coclass::Border>().Detach();
            return c.answer;
        });
        const std::string xml = "<V xsi:type='TarvelReports.PictureFormat' version='7'/>";
        for (const bool throughContext : {true, false}) {
            const HRESULT status = Raised([&] {
                const auto object = throughContext ? Read(xml, MakeObject<XmlContext>(0, factory))
                                                   : Read(xml, nullptr, factory);
                EXPECT_EQ(GetText(object, u"ClassName"), c.className);
            });
            EXPECT_EQ(status, c.className ? S_OK : c.answer);
        }
    }
}

// A load keeps the factories that it has been handed, for as long as the registry stays as it was.
TEST_F(ObjectElementTest, ALoadCreatesEachObjectAfreshAndSeesItsOwnProcessChangeTheRegistry) {
    const RegistryScope load;
    const auto first = Read(kCropped, nullptr), second = Read(kCropped, nullptr);
    EXPECT_EQ(GetText(first, u"TopCropping"), "9");
    EXPECT_EQ(GetText(second, u"TopCropping"), "9");
    EXPECT_FALSE(IsSameObject(first, second));
    UnregisterClass(coclass::PictureFormat::clsid);
    EXPECT_EQ(Raised([] { Read(kCropped, nullptr); }), REGDB_E_CLASSNOTREG);
}

TEST_F(ObjectElementTest, ThreeSiblingTypesNeedNoProgramIdentifier) {
    for (const std::u16string name : {u"PropertyBag", u"ConnectionInfo", u"ConnectionInfos"}) {
        DeleteClassesKey(u"TarvelReports." + name + u".2");
        std::u16string lowerCase = name;
        std::ranges::transform(name, lowerCase.begin(), FoldCase);
        EXPECT_EQ(
            GetText(Read("<V xsi:type='TarvelReports." + ToUtf8(lowerCase) + "'/>", nullptr), u"ClassName"),
            "TarvelReports." + ToUtf8(name));
        EXPECT_EQ(Raised([&] { CreateObjectFromProgID((u"Tarvelreports." + name).c_str(), nullptr); }),
                  CO_E_CLASSSTRING);
    }
    EXPECT_EQ(Raised([] { CreateObjectFromProgID(nullptr, nullptr); }), E_INVALIDARG);
    // Program identifiers of every length, short ones built on the stack.
    for (const size_t length : {93, 94, 95, 1000}) {
        const std::u16string name(length, u'x');
        EXPECT_EQ(Raised([&] { CreateObjectFromProgID(name.c_str(), nullptr); }), CO_E_CLASSSTRING) << length;
    }
}

}  // namespace
