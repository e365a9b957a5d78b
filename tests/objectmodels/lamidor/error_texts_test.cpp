// What a host is told when something fails: a status's words, the error information that the call left and
// the platform's last error text, as the README's Explain prints them.

#include <functional>

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "platform/automation/error_info.h"
#include "platform/host/object_document.h"
#include "platform/os/last_error.h"
#include "platform/os/system_message.h"
#include "tests/support/model.h"
#include "tests/support/standard_dom.h"

namespace {

// All that a host can read about the last failure, which this takes.
std::string Told(HRESULT status) {
    // The parts come in a fixed order: the system's words for the status, the description from the
    // error object, then the last error text.
    std::string told = ToUtf8(GetSystemMessage(status, LANG_USER_DEFAULT));
    CComPtr<IErrorInfo> info;
    CComBSTR description;
    // With no error object set, GetErrorInfo returns S_FALSE, which SUCCEEDED would accept with a
    // null pointer; hence the comparison with S_OK. The call also clears the error object, so a
    // second read would not find it.
    if (GetErrorInfo(0, info.Out()) == S_OK && SUCCEEDED(info->GetDescription(description.Out())))
        told += ToUtf8(description.View()) + "\n";
    return told + GetLastErrorText();
}

// A document of the objects, loaded by the host kit.
HRESULT LoadObjects(const std::string& objects) {
    CComPtr<IXMLDOMDocument> document;
    // The wrapper gives the document its single root and declares the prefix of xsi:type. It also
    // shapes the expected messages: paths start with /Objects, and elements are counted from 1
    // under that root.
    Require(
        ParseXml("<Objects xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance'>" + objects + "</Objects>",
                 document.Out()));
    // The loaded objects are released on return, since callers look only at the status and the
    // texts left behind.
    std::vector<CComPtr<IUnknown>> loaded;
    return LoadObjects(document, MakeObject<XmlContext>(0), loaded);
}

using ErrorTextTest = ModelTest;

TEST_F(ErrorTextTest, EachFailureSaysWhatWasWrongAndWhere) {
    // Both objects are made before a case takes a class away or points to another registry file.
    const auto box = QueryAs<IDispatch>(Create<coclass::BoxObject>());
    const auto area = QueryAs<IDispatch>(Create<coclass::Area>());
    const ScratchFolder scratch;
    const std::string missing = (scratch / "missing.reg").string();
    // Each call is held as a function, so that it runs only after the loop has cleared the error
    // state. The lambdas capture by reference, so the locals above must outlive the table. Each
    // entry of words is looked for on its own, and the text around it is free to change.
    const struct {
        const char* done;
        std::function<HRESULT()> call;
        HRESULT status;
        std::vector<std::string> words;
    } cases[] = {
        {"a put by name of a text where a number belongs",
         [&] { return PutProperty(box, u"Width", u"wide"); },
         DISP_E_TYPEMISMATCH,
         {"Width: The value is not of the required type."}},
        {"a put by name of a number out of range",
         [&] { return PutProperty(box, u"Width", 1e12); },
         DISP_E_OVERFLOW,
         {"Width: The value is out of range."}},
        {"a put by an unknown name",
         [&] { return PutProperty(box, u"Widht", 1); },
         DISP_E_UNKNOWNNAME,
         {"Widht: The name is not known."}},
        {"a method called with too many arguments",
         [&] {
             // The object that Clone returns is the call's result and not an argument, so only the
             // first value has a place and the 1 is one too many.
             return CallMethod(box, u"Clone", {true, 1});
         },
         DISP_E_BADPARAMCOUNT,
         {"Clone: The number of arguments is wrong."}},
        {"a get by name of a sub-object whose class is not registered, which raises an error of its own",
         [&] {
             // The area was created without this class, because its sections are made when first
             // asked for. Nothing in this test registers the class again, so later cases must do
             // without it.
             UnregisterClass(coclass::Sections::clsid);
             CComVariant sections;
             return GetProperty(area, u"Sections", sections.Out());
         },
         REGDB_E_CLASSNOTREG,
         {"The class is not registered. - Sections"}},
        {"a create with no registry file where the environment names one",
         [&] {
             // The variable holds only until the lambda returns, and the message is read after
             // that. The file's path must therefore have been put into the text when the create
             // failed.
             const ScopedVariable registry("LAMIDOR_REGISTRY", missing);
             CComPtr<IQORBorder> border;
             return border.CoCreateInstance(coclass::Border::clsid);
         },
         REGDB_E_CLASSNOTREG,
         {"The class is not registered.", "class " + ToUtf8(StringFromGUID(coclass::Border::clsid)),
          "the registry file " + missing + " does not exist; regsvr makes it"}},
        {"a load of a document in which a type has no class",
         [] {
             // The message names both levels: the outer element with its type, then the inner type
             // that failed and its path. Font has no index in the path because it is the only one
             // of its name there.
             return LoadObjects(
                 "<Object xsi:type='TarvelReports.FontColor'>"
                 "<Font xsi:type='TarvelReports.Fonts'/></Object>");
         },
         CO_E_CLASSSTRING,
         {"No class has this name.",
          "cannot load element 1 under the root, \"Object\" of type \"TarvelReports.FontColor\": cannot "
          "create an object of type \"TarvelReports.Fonts\" for /Objects/Object/Font"}},
        {"a load of a document in which a type deep in a collection has no class",
         [] {
             // A path has an index only where siblings share a name. The border loads, so the
             // failing Object is [2]; the parameter field is the second Field in it, and the Field
             // inside that stands alone: /Objects/Object[2]/Field[2]/Field.
             return LoadObjects(
                 "<Object xsi:type='TarvelReports.Border'/>"
                 "<Object xsi:type='TarvelReports.Fields'>"
                 "<Field xsi:type='TarvelReports.DatabaseField'/>"
                 "<Field xsi:type='TarvelReports.ParameterField'>"
                 "<Field xsi:type='TarvelReports.Nothing'/></Field></Object>");
         },
         CO_E_CLASSSTRING,
         {"element 2 under the root, \"Object\" of type \"TarvelReports.Fields\": cannot create an object of "
          "type \"TarvelReports.Nothing\" for /Objects/Object[2]/Field[2]/Field"}},
        {"a load through a DOM that has only the standard interfaces",
         [] {
             // Calls the collection's own Load without the host kit, so the message has no
             // "element 1 under the root" part and the path starts at /root. The first tab stop
             // has a known type, so the failure belongs to TabStop[2].
             return QueryAs<ISPersistXml>(Create<coclass::TabStops>())
                 ->Load(WithStandardInterfacesOnly(ElementWith("<TabStop xsi:type='TarvelReports.TabStop'/>"
                                                               "<TabStop xsi:type='Tarvel.TabStop'/>")),
                        nullptr);
         },
         CO_E_CLASSSTRING,
         {"cannot create an object of type \"Tarvel.TabStop\" for /root/TabStop[2]"}},
        {"a load with no registry file at the default place",
         [&] {
             // Moves the default place into the scratch folder, where no registry file was made.
             // Both variables last until the load has returned.
             const ScopedVariable registry("LAMIDOR_REGISTRY", ""),
                 folder("XDG_CONFIG_HOME", scratch / "config");
             // The type is looked up as a program identifier first, so the status is
             // CO_E_CLASSSTRING and not the REGDB_E_CLASSNOTREG that a create by CLSID gives for a
             // missing file.
             return LoadObjects("<Object xsi:type='TarvelReports.Border'/>");
         },
         CO_E_CLASSSTRING,
         {"element 1 under the root, \"Object\" of type \"TarvelReports.Border\": program identifier "
          "\"TarvelReports.Border\": the registry file " +
          (scratch / "config/lamidor/registry.reg").string() + " does not exist; regsvr makes it"}},
        {"a parse of a text that is no XML",
         [] {
             CComPtr<IXMLDOMDocument> document;
             // The start tag is never closed, so the text is not well-formed.
             return ParseXml("<r>", document.Out());
         },
         kXmlMalformed,
         {"The text is not well-formed XML."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.done);
        // Both stores outlast a call. Without clearing them, words left by an earlier case could
        // satisfy a later one.
        SetErrorInfo(0, nullptr);
        SetLastErrorText("");
        EXPECT_EQ(c.call(), c.status);
        const std::string told = Told(c.status);
        for (const std::string& words : c.words) EXPECT_THAT(told, testing::HasSubstr(words));
    }
}

// Each element's load starts afresh, so that the text of a failure says only what that one left.
TEST_F(ErrorTextTest, ALoadThatSucceedsLeavesTheTextOfAnEarlierFailure) {
    SetLastErrorText("earlier");
    Require(LoadObjects("<Object xsi:type='TarvelReports.Border'/>"));
    // Success does not clear the text, so a host should read it only after a failed status.
    EXPECT_EQ(GetLastErrorText(), "earlier");

    // The class is found this time and the value is at fault: red is not a number.
    EXPECT_EQ(LoadObjects("<Object xsi:type='TarvelReports.Border'><BorderColor>red</BorderColor></Object>"),
              DISP_E_TYPEMISMATCH);
    // The text ends with the element's type, with no further part about a class that could not be
    // created.
    EXPECT_THAT(GetLastErrorText(), testing::EndsWith("of type \"TarvelReports.Border\""));
}

}  // namespace
