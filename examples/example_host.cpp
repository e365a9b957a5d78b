// A host of the library: registers it, builds some formats by name as a script would, saves them to a file,
// reads the file back, and lets the library unload.
//
// usage: example_host LIBRARY FOLDER     The registry and the document are written to FOLDER.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "platform/host/late_binding.h"
#include "platform/host/object_document.h"
#include "platform/host/xml_context.h"
#include "platform/host/xml_document.h"
#include "platform/os/last_error.h"
#include "platform/os/library.h"
#include "platform/os/unicode.h"

namespace {

using Objects = std::vector<CComPtr<IUnknown>>;

void Check(HRESULT status, const std::string& step) {
    if (SUCCEEDED(status)) return;
    char code[16];
    std::snprintf(code, sizeof code, "0x%08X", uint32_t(status));
    throw std::runtime_error(step + " failed with status " + code);
}

CComPtr<IDispatch> Create(const OLECHAR* progId) {
    CLSID clsid;
    CComPtr<IDispatch> object;
    Check(CLSIDFromProgID(progId, &clsid), "looking up " + ToUtf8(progId));
    Check(object.CoCreateInstance(clsid), "creating " + ToUtf8(progId));
    return object;
}

CComVariant Get(IDispatch* object, const OLECHAR* name, std::vector<CComVariant> indexes = {}) {
    CComVariant value;
    Check(GetProperty(object, name, value.Out(), std::move(indexes)), "getting " + ToUtf8(name));
    return value;
}

void Put(IDispatch* object, const OLECHAR* name, CComVariant value) {
    Check(PutProperty(object, name, std::move(value)), "putting " + ToUtf8(name));
}

void ShowLocking(const std::u16string& library) {
    CComPtr<IClassFactory> factory;
    Check(CoGetClassObject(coclass::Border::clsid, CLSCTX_INPROC_SERVER, iid_of<IClassFactory>,
                           reinterpret_cast<void**>(factory.Out())),
          "getting a class factory");
    auto* canUnloadNow = GetExport<HRESULT()>(GetModuleHandle(library.c_str()), "DllCanUnloadNow");
    std::printf("Holding a class factory; can the library unload? %s\n",
                canUnloadNow() == S_OK ? "yes" : "no");
    factory.Release();
    std::printf("Released it; can the library unload? %s\n", canUnloadNow() == S_OK ? "yes" : "no");
}

Objects BuildFormats() {
    const auto heading = Create(u"TarvelReports.FontColor");
    Put(heading, u"Color", 0x800000);
    const CComVariant font = Get(heading, u"Font");
    Put(font.pdispVal, u"Name", u"Georgia");
    Put(font.pdispVal, u"Size", 14.5);
    Put(font.pdispVal, u"Bold", true);

    const auto border = Create(u"TarvelReports.Border");
    Put(border, u"BottomLineStyle", int32_t(qzLineStyleDouble));
    Put(border, u"HasDropShadow", true);
    const CComVariant formulas = Get(border, u"ConditionFormulas");
    const CComVariant colour =
        Get(formulas.pdispVal, u"Formula", {int32_t(qzBorderConditionFormulaTypeBorderColor)});
    Put(colour.pdispVal, u"Text", u"if {Orders.Amount} < 0 then Red else Black");

    const auto format = Create(u"TarvelReports.ObjectFormat");
    Put(format, u"EnableCanGrow", true);
    Put(format, u"HorizontalAlignment", int32_t(qzAlignmentRight));
    Put(format, u"ToolTipText", u"Total in €");

    return {heading.Get(), border.Get(), format.Get()};
}

void Save(const Objects& objects, const std::filesystem::path& file) {
    CComPtr<IXMLDOMDocument> document;
    Check(
        SaveObjects(objects, MakeObject<XmlContext>(pxcSkipEmptyValues | pxcVersionOnChange), document.Out()),
        "saving");
    Check(SaveXmlFile(document, file), "writing " + file.string());
}

Objects Load(const std::filesystem::path& file) {
    CComPtr<IXMLDOMDocument> document;
    Objects objects;
    Check(LoadXmlFile(file, document.Out()), "reading " + file.string());
    Check(LoadObjects(document, MakeObject<XmlContext>(0), objects), "loading");
    return objects;
}

bool SaveAndReload(const std::filesystem::path& file) {
    const Objects built = BuildFormats();
    Save(built, file);
    std::printf("Saved %zu objects to %s\n", built.size(), file.c_str());

    const Objects loaded = Load(file);
    bool allEqual = true;
    for (size_t i = 0; i < built.size(); ++i) {
        const auto original = QueryAs<IDispatch>(built[i]);
        CComVariant equal;
        Check(CallMethod(original, u"Equals", {loaded.at(i).Get()}, equal.Out()), "comparing");
        std::printf("  %s read back %s\n", ToUtf8(Get(original, u"ClassName").bstrVal).c_str(),
                    equal.boolVal ? "equal" : "DIFFERENT");
        allEqual = allEqual && equal.boolVal;
    }
    return allEqual;
}

bool Run(const std::u16string& library, const std::filesystem::path& folder) {
    const auto registry = folder / "registry.reg";
    setenv("LAMIDOR_REGISTRY", registry.c_str(), 1);
    if (const HRESULT status = RegisterServerModule(library.c_str()); FAILED(status)) {
        Check(status, "registering (" + GetLastErrorText() + ")");
    }
    std::printf("Registered the library in %s\n", registry.c_str());

    ShowLocking(library);
    const bool allEqual = SaveAndReload(folder / "formats.xml");

    // No other thread can be inside the library, so it need not stay unused for a while first.
    CoFreeUnusedLibrariesEx(0, 0);
    const bool unloaded = !GetModuleHandle(library.c_str());
    std::printf("Released everything; the library %s\n", unloaded ? "has unloaded" : "is STILL LOADED");
    return allEqual && unloaded;
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 3) {
        std::fputs("usage: example_host LIBRARY FOLDER\n", stderr);
        return 2;
    }
    return Run(ToUtf16(argv[1]), argv[2]) ? 0 : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "example_host: %s\n", error.what());
    return 1;
}
