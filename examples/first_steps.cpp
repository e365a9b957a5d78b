// The first steps of a host, which README.md quotes: make a border, set two of its properties, save it into a
// file, read the file back into a new border; build a report document early bound and deep-clone it; say what
// went wrong when something does; release everything and let the modules unload.
//
// usage: first_steps FILE     The library and its siblings must be registered first (see README.md).

#include <cstdio>
#include <string>
#include <vector>

#include "objectmodels/lamidor/vzlamidor.idl.h"  // the model's interfaces, enumerations and class ids
#include "platform/automation/error_info.h"      // GetErrorInfo: what a failed call left on the thread
#include "platform/com/activation.h"             // CoFreeUnusedLibrariesEx, which lets the modules unload
#include "platform/com/com_ptr.h"                // CComPtr, which creates an object through the registry
#include "platform/host/late_binding.h"          // GetProperty, PutProperty and CallMethod: calls by name
#include "platform/host/object_document.h"       // SaveObjects and LoadObjects: a document of objects
#include "platform/host/xml_context.h"           // XmlContext, which a save or a load goes through
#include "platform/host/xml_document.h"          // SaveXmlFile and LoadXmlFile
#include "platform/os/last_error.h"              // GetLastErrorText: the platform's last failure
#include "platform/os/system_message.h"          // GetSystemMessage: a status's own words
#include "platform/os/unicode.h"                 // ToUtf8, for the model's UTF-16 texts

HRESULT SaveBorder(const char* file) {
    CComPtr<IQORBorder> border;
    HRESULT status = border.CoCreateInstance(coclass::Border::clsid);
    if (SUCCEEDED(status)) status = border->put_BottomLineStyle(qzLineStyleDouble);  // early bound
    if (SUCCEEDED(status)) status = PutProperty(border, u"HasDropShadow", true);     // by name

    // A new document whose root has an element for each object, into which the object saves itself.
    const CComPtr<IUnknown> objects[] = {border.Get()};
    CComPtr<IXMLDOMDocument> document;
    const auto context = MakeObject<XmlContext>(pxcSkipEmptyValues);
    if (SUCCEEDED(status)) status = SaveObjects(objects, context, document.Out());
    if (SUCCEEDED(status)) status = SaveXmlFile(document, file);
    return status;
}

HRESULT LoadBorder(const char* file, CComPtr<IQORBorder>& border) {
    CComPtr<IXMLDOMDocument> document;
    XmlParseError where;
    HRESULT status = LoadXmlFile(file, document.Out(), &where);
    if (status == kXmlMalformed)
        std::fprintf(stderr, "%s:%zu:%zu: %s\n", file, where.line, where.column, where.message.c_str());

    // Each element under the root becomes a new object of the type that it names.
    std::vector<CComPtr<IUnknown>> objects;
    const auto context = MakeObject<XmlContext>(pxcSkipEmptyValues);
    if (SUCCEEDED(status)) status = LoadObjects(document, context, objects);
    if (SUCCEEDED(status)) status = objects.size() == 1 ? QueryInterface(objects[0], border.Out()) : E_FAIL;
    return status;
}

// Early bound, from a document down to a report object: a detail area in the definition, a section in the
// area, and a box on the section. Each collection is made when it is first asked for.
HRESULT AddBox(IQORReportDocument* document) {
    CComPtr<IQORReportDefinition> definition;
    CComPtr<IQORAreas> areas;
    CComPtr<IQORArea> area;
    CComPtr<IQORSections> sections;
    CComPtr<IQORSection> section;
    CComPtr<IQORReportObjects> objects;
    CComPtr<IQORBoxObject> box;
    HRESULT status = document->get_ReportDefinition(definition.Out());
    if (SUCCEEDED(status)) status = definition->get_Areas(areas.Out());
    if (SUCCEEDED(status)) status = area.CoCreateInstance(coclass::Area::clsid);
    if (SUCCEEDED(status)) status = area->put_Kind(qzAreaSectionKindDetail);
    if (SUCCEEDED(status)) status = areas->Add(area);
    if (SUCCEEDED(status)) status = area->get_Sections(sections.Out());
    if (SUCCEEDED(status)) status = section.CoCreateInstance(coclass::Section::clsid);
    if (SUCCEEDED(status)) status = section->put_Name(CComBSTR(u"Order"));
    if (SUCCEEDED(status)) status = sections->Add(section);
    if (SUCCEEDED(status)) status = section->get_ReportObjects(objects.Out());
    if (SUCCEEDED(status)) status = box.CoCreateInstance(coclass::BoxObject::clsid);
    if (SUCCEEDED(status)) status = box->put_Name(CComBSTR(u"Frame"));
    if (SUCCEEDED(status)) status = box->put_Width(1440);  // in twips: an inch
    if (SUCCEEDED(status)) status = objects->Add(box);
    return status;
}

// A report document's Clone is IQORDocument's, and gives an IQORDocument: the clone is asked for the report
// document's own interface.
HRESULT DeepClone(IQORReportDocument* document, CComPtr<IQORReportDocument>& clone) {
    CComPtr<IQORDocument> cloned;
    HRESULT status = document->Clone(VARIANT_TRUE, cloned.Out());
    if (SUCCEEDED(status)) status = QueryInterface(cloned, clone.Out());
    return status;
}

// The width of the report object of the name, found anywhere in the layout; S_FALSE when there is none.
HRESULT WidthOf(IQORReportDocument* document, const OLECHAR* name, int32_t& width) {
    CComPtr<IQORReportDefinition> definition;
    CComPtr<IQORReportObject> object;
    HRESULT status = document->get_ReportDefinition(definition.Out());
    if (SUCCEEDED(status)) status = definition->FindObjectByName(CComBSTR(name), object.Out());
    if (status == S_OK) status = object->get_Width(&width);
    return status;
}

void Explain(HRESULT status) {
    const std::u16string_view words = GetSystemMessage(status, LANG_USER_DEFAULT);  // ends in a line break
    std::fprintf(stderr, "status 0x%08X: %s\n", uint32_t(status),
                 ToUtf8(words.substr(0, words.find_last_not_of(u"\r\n") + 1)).c_str());

    // Left by a method of the model that raised an error, and taken here: the next call finds none.
    CComPtr<IErrorInfo> info;
    CComBSTR description;
    if (GetErrorInfo(0, info.Out()) == S_OK && SUCCEEDED(info->GetDescription(description.Out())))
        std::fprintf(stderr, "  %s\n", ToUtf8(description.View()).c_str());

    // The thread's last failure of the platform, which a later success does not clear.
    if (const std::string reason = GetLastErrorText(); !reason.empty())
        std::fprintf(stderr, "  %s\n", reason.c_str());
}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: first_steps FILE\n", stderr);
        return 2;
    }
    CComPtr<IQORBorder> border;
    QzLineStyleEnum style{};
    HRESULT status = SaveBorder(argv[1]);
    if (SUCCEEDED(status)) status = LoadBorder(argv[1], border);
    if (SUCCEEDED(status)) status = border->get_BottomLineStyle(&style);

    CComPtr<IQORReportDocument> document, clone;
    int32_t width = 0;
    if (SUCCEEDED(status)) status = document.CoCreateInstance(coclass::ReportDocument::clsid);
    if (SUCCEEDED(status)) status = AddBox(document);
    if (SUCCEEDED(status)) status = DeepClone(document, clone);
    if (SUCCEEDED(status)) status = WidthOf(clone, u"Frame", width);
    if (FAILED(status)) {
        Explain(status);
        return 1;
    }
    std::printf("Saved a border into %s and read it back: its bottom line is %s\n", argv[1],
                style == qzLineStyleDouble ? "double" : "NOT DOUBLE");
    std::printf("Built a report document with a box and deep-cloned it: the clone's box is %d twips wide\n",
                width);

    // The modules unload once the host holds none of their objects. No other thread is inside one here, so
    // they need not first stay unused for the ten minutes that CoFreeUnusedLibraries gives them.
    border.Release();
    document.Release();
    clone.Release();
    CoFreeUnusedLibrariesEx(0, 0);
    return style == qzLineStyleDouble && width == 1440 ? 0 : 1;
}
