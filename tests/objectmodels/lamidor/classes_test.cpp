// What every class shares: its interfaces, late binding, and the contracts of copying and persistence.

#include <cstring>
#include <map>

#include "objectmodels/lamidor/classes.h"
#include "platform/com/task_memory.h"
#include "tests/objectmodels/lamidor/registered_classes.h"
#include "tests/support/model.h"
#include "tests/support/type_info.h"

namespace {

std::map<std::u16string, IID> InterfacesByName() {
    std::map<std::u16string, IID> ids{{u"IDispatch", iid_of<IDispatch>},
                                      {u"IMarshal", iid_of<IMarshal>},
                                      {u"IFontDisp", iid_of<IFontDisp>},
                                      {u"IQORObject", iid_of<IQORObject>},
                                      {u"ISPersistXml", iid_of<ISPersistXml>},
                                      {u"ISPersistXmlContentReference", iid_of<ISPersistXmlContentReference>},
                                      {u"ISupportErrorInfo", iid_of<ISupportErrorInfo>},
                                      {u"IConnectionPointContainer", iid_of<IConnectionPointContainer>},
                                      {u"IQORDocument", iid_of<IQORDocument>},
                                      {u"IQORDataDocument", iid_of<IQORDataDocument>}};
    CComPtr<ITypeLib> library;
    Require(LoadRegTypeLib(LIBID_TarvelReportsPelmarkLib, 1, 0, 0, library.Out()));
    for (uint32_t i = 0; i < library->GetTypeInfoCount(); ++i) {
        CComPtr<ITypeInfo> type;
        Require(library->GetTypeInfo(i, type.Out()));
        ids.emplace(ToUtf16(NameOf(type)), AttributesOf(type).guid);
    }
    return ids;
}

using ClassesTest = ModelTest;

// Runs on each class that has its code; a class joins as soon as its row in the object map answers.
void ForEachAvailableClass(
    const std::function<void(const RegisteredClass&, const CComPtr<IUnknown>&)>& check) {
    bool any = false;
    for (const RegisteredClass& row : RegisteredClasses()) {
        SCOPED_TRACE(ToUtf8(row.name));
        CComPtr<IUnknown> object;
        const HRESULT status = object.CoCreateInstance(row.clsid);
        if (status == CLASS_E_CLASSNOTAVAILABLE) continue;
        Require(status);
        check(row, object);
        any = true;
    }
    EXPECT_TRUE(any);
}

TEST_F(ClassesTest, EachAnswersExactlyItsInterfacesAndReportsThemInOrder) {
    const auto known = InterfacesByName();
    ForEachAvailableClass([&](const RegisteredClass& row, const CComPtr<IUnknown>& object) {
        std::vector<IID> expected;
        for (const auto& name : row.interfaces) expected.push_back(known.at(name));

        uint32_t count = 0;
        IID* ids = nullptr;
        Require(QueryAs<ISPersistXml>(object)->GetInterfaceIDs(&count, &ids));
        const TaskMemory<IID> owned(ids);
        EXPECT_EQ(std::vector(ids, ids + count), expected);

        for (const auto& [name, iid] : known) {
            CComPtr<IUnknown> answer;
            const HRESULT status = object->QueryInterface(iid, reinterpret_cast<void**>(answer.Out()));
            EXPECT_EQ(status, std::ranges::count(expected, iid) ? S_OK : E_NOINTERFACE) << ToUtf8(name);
            EXPECT_TRUE(!answer || IsSameObject(answer, object)) << ToUtf8(name);
            // One table of operations serves the class's interface and all its bases.
            const bool isDual =
                name.starts_with(u"IQOR") && name != u"IQORObject" && !name.ends_with(u"Internal");
            EXPECT_TRUE(!answer || !isDual || answer.Get() == QueryAs<IDispatch>(object).Get())
                << ToUtf8(name);
        }
    });
}

TEST_F(ClassesTest, ANewObjectKnowsItsNameAndEqualsItsCloneAndItsXml) {
    ForEachAvailableClass([](const RegisteredClass& row, const CComPtr<IUnknown>& object) {
        CComBSTR name;
        Require(QueryAs<ISPersistXml>(object)->GetTypeName(name.Out()));
        EXPECT_EQ(name.View(), u"TarvelReports." + row.name);
        if (!QueryAs<IQORObject>(object)) return;
        EXPECT_TRUE(AreEqual(object, CloneOf(object)));
        for (const int32_t flags : {0, pxcSkipEmptyValues | pxcShareContent | pxcVersionOnChange}) {
            EXPECT_TRUE(AreEqual(object, Reloaded(object, flags)));
        }
    });
}

TEST_F(ClassesTest, ErrorInformationIsPromisedForTheOwnInterfaceOnly) {
    const auto support = QueryAs<ISupportErrorInfo>(Create<coclass::ConditionFormula>());
    EXPECT_EQ(support->InterfaceSupportsErrorInfo(iid_of<IQORConditionFormula>), S_OK);
    EXPECT_EQ(support->InterfaceSupportsErrorInfo(iid_of<IDispatch>), S_FALSE);
}

TEST_F(ClassesTest, AnAggregatedObjectIsComparedByItsOuterIdentity) {
    const auto outer = Create<coclass::PictureFormat>();
    CComPtr<IUnknown> inner;
    Require(CoCreateInstance(coclass::Border::clsid, outer, CLSCTX_ALL, iid_of<IUnknown>,
                             reinterpret_cast<void**>(inner.Out())));
    const auto border = QueryAs<IQORBorder>(inner);
    EXPECT_TRUE(IsSameObject(border, outer));

    CComPtr<IQORBorder> clone;
    Require(border->Clone(VARIANT_TRUE, clone.Out()));
    EXPECT_FALSE(IsSameObject(clone, outer));
}

TEST_F(ClassesTest, LateBindingFindsNamesInAnyCaseAndFillsInADeepCopy) {
    const auto source = Create<coclass::FontColor>();
    Put(source, u"COLOR", u"255");
    EXPECT_EQ(GetText(source, u"color"), "255");

    CComVariant deep, shallow;
    Require(CallMethod(source, u"clone", {}, deep.Out()));
    Require(CallMethod(source, u"Clone", {false}, shallow.Out()));
    const auto copy = Create<coclass::FontColor>();
    Require(CallMethod(source, u"CopyTo", {copy.Get()}));
    EXPECT_TRUE(IsSameObject(GetObject(shallow.pdispVal, u"Font"), GetObject(source, u"Font")));
    EXPECT_FALSE(IsSameObject(GetObject(deep.pdispVal, u"Font"), GetObject(source, u"Font")));
    EXPECT_FALSE(IsSameObject(GetObject(copy, u"Font"), GetObject(source, u"Font")));

    EXPECT_EQ(PutProperty(source, u"Color", u"red"), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(PutProperty(source, u"Font", Create<coclass::Border>().Get()), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(PutProperty(source, u"Colour", 1), DISP_E_UNKNOWNNAME);
    CComPtr<ITypeInfo> type;
    EXPECT_EQ(source->GetTypeInfo(1, 0, type.Out()), DISP_E_BADINDEX);
}

// A get without arguments takes a shorter way to its accessor than other calls, with the same outcome.
TEST_F(ClassesTest, ALateBoundGetWithoutArgumentsSucceedsAndFailsAsAnyOtherCall) {
    const auto border = Create<coclass::Border>();
    const OLECHAR* names[] = {u"BorderColor", u"ConditionFormulas"};
    DISPID color = DISPID_UNKNOWN, formulas = DISPID_UNKNOWN;
    Require(border->GetIDsOfNames(IID_NULL, &names[0], 1, 0, &color));
    Require(border->GetIDsOfNames(IID_NULL, &names[1], 1, 0, &formulas));
    Require(border->put_BorderColor(7));
    DISPPARAMS none{};
    CComVariant value;
    for (const int flags : {DISPATCH_PROPERTYGET + 0, DISPATCH_METHOD | DISPATCH_PROPERTYGET}) {
        EXPECT_EQ(border->Invoke(color, IID_NULL, 0, uint16_t(flags), &none, value.Out(), nullptr, nullptr),
                  S_OK);
        EXPECT_EQ(AsText(value), "7");
    }
    EXPECT_EQ(border->Invoke(color, IID_NULL, 0, DISPATCH_METHOD, &none, value.Out(), nullptr, nullptr),
              DISP_E_MEMBERNOTFOUND);

    // A failure leaves the caller's VARIANT as it was, with error information left by an earlier call or
    // without. What an earlier call left is not taken for the reason of a failure that leaves none.
    UnregisterClass(coclass::BorderConditionFormulas::clsid);
    for (const bool earlierError : {false, true}) {
        SCOPED_TRACE(earlierError);
        if (earlierError) {
            CComPtr<ICreateErrorInfo> stale;
            Require(CreateErrorInfo(stale.Out()));
            stale->SetDescription(u"stale");
            SetErrorInfo(0, QueryAs<IErrorInfo>(stale));
        }
        EXCEPINFO exception{};
        VARIANT untouched{};
        untouched.vt = VT_I2;
        untouched.iVal = 5;
        const VARIANT before = untouched;
        EXPECT_EQ(border->Invoke(formulas, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &untouched, &exception,
                                 nullptr),
                  DISP_E_EXCEPTION);
        EXPECT_EQ(exception.scode, REGDB_E_CLASSNOTREG);
        EXPECT_EQ(exception.bstrDescription, nullptr);
        EXPECT_EQ(std::memcmp(&untouched, &before, sizeof before), 0);
    }
}

TEST_F(ClassesTest, LateBindingNeedsTheRegisteredTypeLibraryUntilItHasBeenLoadedOnce) {
    const auto border = Create<coclass::Border>();
    const auto format = Create<coclass::PictureFormat>();
    Put(format, u"TopCropping", 1);
    Require(UnRegisterTypeLib(LIBID_TarvelReportsPelmarkLib, 1, 0, 0x409));

    CComPtr<ITypeInfo> type;
    DISPPARAMS none{};
    EXPECT_EQ(border->GetTypeInfo(0, 0, type.Out()), TYPE_E_LIBNOTREGISTERED);
    EXPECT_EQ(PutProperty(border, u"BorderColor", 1), TYPE_E_LIBNOTREGISTERED);
    EXPECT_EQ(border->Invoke(7, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, nullptr, nullptr, nullptr),
              TYPE_E_LIBNOTREGISTERED);
    EXPECT_EQ(GetText(format, u"TopCropping"), "1");

    RegisterModule(LAMIDOR_PATH);
    EXPECT_EQ(PutProperty(border, u"BorderColor", 1), S_OK);
}

TEST_F(ClassesTest, CopyAndCompareRefuseMissingArgumentsAndObjectsOfAnotherKind) {
    const auto border = Create<coclass::Border>();
    VARIANT_BOOL equal = 2;  // neither of the two results, so that a missing argument shows that it left it
    EXPECT_EQ(border->Clone(VARIANT_TRUE, nullptr), E_POINTER);
    EXPECT_EQ(border->CopyTo(nullptr, VARIANT_TRUE), E_POINTER);
    EXPECT_EQ(border->Equals(nullptr, &equal), E_POINTER);
    EXPECT_EQ(border->Equals(border, nullptr), E_POINTER);
    EXPECT_EQ(border->get_ClassName(nullptr), E_POINTER);

    const auto font = QueryAs<IQORObject>(Create<coclass::Font>());
    EXPECT_EQ(QueryAs<IQORObject>(border)->Equals(font, &equal), E_POINTER);
    EXPECT_EQ(QueryAs<IQORObject>(border)->CopyTo(font, VARIANT_TRUE), E_POINTER);
    EXPECT_EQ(equal, 2);

    // Reading the formulas of either side would fail now: a compare that fails once begun gives false.
    UnregisterClass(coclass::BorderConditionFormulas::clsid);
    EXPECT_TRUE(AreEqual(border, border));
    EXPECT_EQ(border->Equals(Create<coclass::Border>(), &equal), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(equal, VARIANT_FALSE);
}

TEST_F(ClassesTest, AFailedCloneLeavesTheCallersVariableAlone) {
    const auto fontColor = Create<coclass::FontColor>();
    UnregisterClass(coclass::Font::clsid);
    IQORFontColor* clone = fontColor;
    EXPECT_EQ(fontColor->Clone(VARIANT_TRUE, &clone), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(clone, fontColor.Get());
}

TEST_F(ClassesTest, PersistenceNeedsAnElement) {
    const auto persist = QueryAs<ISPersistXml>(Create<coclass::Border>());
    const auto document = CreateXmlDocument();
    for (IXMLDOMNode* node : {static_cast<IXMLDOMNode*>(nullptr), static_cast<IXMLDOMNode*>(document)}) {
        EXPECT_EQ(persist->Save(node, 1, nullptr), E_INVALIDARG);
        EXPECT_EQ(persist->Load(node, nullptr), E_INVALIDARG);
    }
    int32_t flags = 0;
    EXPECT_EQ(persist->GetPersistFlags(nullptr), S_OK);
    EXPECT_EQ(persist->GetPersistFlags(&flags), S_OK);
    EXPECT_EQ(flags, 1);
}

TEST_F(ClassesTest, ContentIsComparedByValueAndClonedDeep) {
    const auto source = Create<coclass::FontColor>();
    const auto content = QueryAs<ISPersistXmlContentReference>(source);
    CComPtr<IUnknown> clone;
    Require(content->CloneContent(clone.Out()));

    VARIANT_BOOL equal = VARIANT_FALSE;
    EXPECT_EQ(content->IsContentEqual(clone, &equal), S_OK);
    EXPECT_TRUE(equal);
    EXPECT_EQ(content->IsContentEqual(Create<coclass::Font>(), &equal), S_FALSE);
    EXPECT_FALSE(equal);
    EXPECT_EQ(content->IsContentEqual(nullptr, &equal), E_INVALIDARG);
    EXPECT_EQ(content->reserved3(), E_NOTIMPL);

    Put(GetObject(QueryAs<IDispatch>(clone), u"Font"), u"Italic", true);
    EXPECT_FALSE(AreEqual(source, clone));
}

}  // namespace
