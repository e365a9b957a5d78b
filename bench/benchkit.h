// What the samples of the benchmark share: the sizes, the host's side of a save and a load, the same work
// done with plain pugixml, and the rows that a sample adds to the table of ratios printed at the end.
#pragma once

#include <benchmark/benchmark.h>

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "platform/com/com_ptr.h"
#include "platform/host/xml_dom.h"

namespace bench {

using Objects = std::vector<CComPtr<IUnknown>>;

inline constexpr int64_t kSizes[] = {1'000, 10'000, 100'000};

// Ends the program on a failure: a benchmark that measures a failed call measures nothing.
void Check(HRESULT status);

template <class Coclass>
auto Create() {
    CComPtr<typename Coclass::Interface> object;
    Check(object.CoCreateInstance(Coclass::clsid));
    return object;
}

// As a host does it, through its DOM and its context.
CComPtr<IXMLDOMDocument> Parsed(const std::string& text);
std::string SaveToText(const Objects& objects);
Objects LoadFrom(IXMLDOMDocument* document);
Objects LoadFromText(const std::string& text);
Objects DeepClones(const Objects& objects);

// The same tree again, node by node, as a program that builds its XML with pugixml would, and its text.
void CopyChildren(pugi::xml_node from, pugi::xml_node to);
std::string PugixmlBuildAndWrite(const pugi::xml_document& tree);

// What the objects that the load makes hold, once the host's document has gone, for each byte of the text.
double HeapPerXmlByte(const std::string& text);

// A row of the table: at each size, the time of one benchmark over that of another, or, without the other,
// the counter "per_xml_byte" of the first. A sample adds its rows from a static initialiser.
struct RatioRow {
    const char* label;
    const char* measured;
    const char* baseline;  // none for a counter
    const char* target;
};
bool AddRatioRows(std::vector<RatioRow> rows);
const std::vector<RatioRow>& RatioRows();

// Each size, in milliseconds.
void AtEverySize(benchmark::internal::Benchmark* benchmark);

}  // namespace bench
