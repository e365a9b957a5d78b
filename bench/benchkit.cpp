#include "bench/benchkit.h"

#include <malloc.h>

#include <cstdio>

#include "platform/host/object_document.h"
#include "platform/host/xml_context.h"
#include "platform/host/xml_document.h"
#include "shared/lib/iqorobject.h"

namespace bench {

void Check(HRESULT status) {
    if (SUCCEEDED(status)) return;
    std::fprintf(stderr, "a call failed with status 0x%08X\n", uint32_t(status));
    std::exit(1);
}

CComPtr<IXMLDOMDocument> Parsed(const std::string& text) {
    CComPtr<IXMLDOMDocument> document;
    Check(ParseXml(text, document.Out()));
    return document;
}

std::string SaveToText(const Objects& objects) {
    CComPtr<IXMLDOMDocument> document;
    std::string text;
    Check(SaveObjects(objects, MakeObject<XmlContext>(0), document.Out()));
    Check(WriteXml(document, text));
    return text;
}

Objects LoadFrom(IXMLDOMDocument* document) {
    Objects objects;
    Check(LoadObjects(document, MakeObject<XmlContext>(0), objects));
    return objects;
}

Objects LoadFromText(const std::string& text) { return LoadFrom(Parsed(text)); }

Objects DeepClones(const Objects& objects) {
    Objects clones;
    clones.reserve(objects.size());
    for (const auto& object : objects) {
        CComPtr<IQORObject> clone;
        Check(QueryAs<IQORObject>(object)->Clone(VARIANT_TRUE, clone.Out()));
        clones.emplace_back(clone.Get());
    }
    return clones;
}

void CopyChildren(pugi::xml_node from, pugi::xml_node to) {
    for (pugi::xml_node child = from.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_pcdata) {
            to.append_child(pugi::node_pcdata).set_value(child.value());
            continue;
        }
        pugi::xml_node copy = to.append_child(child.name());
        for (pugi::xml_attribute attribute : child.attributes())
            copy.append_attribute(attribute.name()).set_value(attribute.value());
        CopyChildren(child, copy);
    }
}

namespace {

struct StringWriter final : pugi::xml_writer {
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
    std::string text;
};

}  // namespace

std::string PugixmlBuildAndWrite(const pugi::xml_document& tree) {
    pugi::xml_document document;
    CopyChildren(tree, document);
    StringWriter writer;
    document.save(writer, "  ");
    return std::move(writer.text);
}

double HeapPerXmlByte(const std::string& text) {
    malloc_trim(0);
    const size_t before = mallinfo2().uordblks;
    const Objects objects = LoadFromText(text);
    return double(mallinfo2().uordblks - before) / double(text.size());
}

namespace {

std::vector<RatioRow>& Rows() {
    static std::vector<RatioRow> rows;
    return rows;
}

}  // namespace

bool AddRatioRows(std::vector<RatioRow> rows) {
    Rows().insert(Rows().end(), rows.begin(), rows.end());
    return true;
}

const std::vector<RatioRow>& RatioRows() { return Rows(); }

void AtEverySize(benchmark::internal::Benchmark* benchmark) {
    for (const int64_t size : kSizes) benchmark->Arg(size);
    benchmark->Unit(benchmark::kMillisecond);
}

}  // namespace bench
