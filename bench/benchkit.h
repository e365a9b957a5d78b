// What the samples of the benchmark share: the sizes, the conditions of a run, the host's side of a save and a
// load, the same work done with plain pugixml, and the rows that a sample adds to the table of ratios printed
// at the end.
//
// Both sides of a ratio are measured alike: the whole run is pinned to one processor; freed memory stays in
// the process, so that neither side pays for pages that the other gave back; every benchmark of one size runs
// as many iterations as every other, after one run that is not timed.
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

// The iterations of every benchmark at a size: the same number of objects at each, or, under a profiler that
// counts instructions, LAMIDOR_BENCH_ITERATIONS at every size.
int64_t IterationsAt(int64_t size);

// Sets the conditions of the run, and says what they are.
void SetUpRun();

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
// A new object of each one's class, through the registry by its type name.
Objects NewOfTheirClasses(const Objects& objects);
// Copies each object deeply onto the target at its place.
void DeepCopies(const Objects& objects, const Objects& targets);
// Whether each object equals the other at its place.
bool AllEqual(const Objects& objects, const Objects& others);

// The same tree again, node by node, as a program that builds its XML with pugixml would, and its text.
void CopyChildren(pugi::xml_node from, pugi::xml_node to);
std::string PugixmlBuildAndWrite(const pugi::xml_document& tree);

// What the objects that the load makes hold, once the host's document has gone, for each byte of the text.
double HeapPerXmlByte(const std::string& text);

// The operation once untimed, then in every iteration.
template <class Operation>
void Measure(benchmark::State& state, Operation operation) {
    benchmark::DoNotOptimize(operation());
    for (auto _ : state) benchmark::DoNotOptimize(operation());
}

// The same, for an operation on what `prepare` makes afresh before each iteration, untimed. What the
// operation returns goes in its time; what `prepare` made goes untimed.
template <class Prepare, class Operation>
void MeasureOnFresh(benchmark::State& state, Prepare prepare, Operation operation) {
    {
        auto prepared = prepare();
        benchmark::DoNotOptimize(operation(prepared));
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto prepared = prepare();
        state.ResumeTiming();
        benchmark::DoNotOptimize(operation(prepared));
        state.PauseTiming();
        prepared = {};
        state.ResumeTiming();
    }
}

// What a host does right after it has read `text`: the first compare with `saved`, which it was saved from,
// the first deep clone, the first deep copy onto new objects of the same classes. The load itself is not
// timed.
void MeasureFirstCompare(benchmark::State& state, const std::string& text, const Objects& saved);
void MeasureFirstClone(benchmark::State& state, const std::string& text);
void MeasureFirstCopy(benchmark::State& state, const std::string& text);

// Registers the benchmark at each size, with the iterations of that size. Returns true, for a static
// initialiser.
bool AtEverySize(const char* name, void (*function)(benchmark::State&));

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

}  // namespace bench
