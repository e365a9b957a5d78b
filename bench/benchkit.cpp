/*
 * Prepares the process for a benchmark run, wraps saves, loads, clones, copies and compares of
 * object lists into calls that end the program on a failed status, and gathers the ratio rows of
 * the samples. Text goes through Parsed and LoadFrom into objects, and SaveToText takes objects
 * back to text; the timed helpers are built on these. Registration and AddRatioRows run from
 * static initialisers, before main. SetUpRun has to come before the first sample is built, since
 * HeapPerXmlByte depends on its malloc settings.
 */
#include "bench/benchkit.h"

#include <malloc.h>
#include <sched.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/host/object_document.h"
#include "platform/host/xml_context.h"
#include "platform/host/xml_document.h"
#include "shared/lib/iqorobject.h"

namespace bench {

int64_t IterationsAt(int64_t size) {
    static const char* const wanted = std::getenv("LAMIDOR_BENCH_ITERATIONS");
    if (wanted && std::atoll(wanted) > 0) return std::atoll(wanted);
    // The division gives 200 at 1,000 and 20 at 10,000; at 100,000 it gives 2, which the floor
    // raises to 3. A size of 0 would divide by zero.
    return std::max<int64_t>(3, 200'000 / size);
}

void SetUpRun() {
    // Nothing goes back to the system: a large block comes from the heap, not from pages of its own, and the
    // heap is never trimmed.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, -1);
    // HeapPerXmlByte depends on these settings too: mallinfo2 counts blocks with pages of their
    // own outside uordblks, so a large block would be missing from its figure.
    mallopt(M_ARENA_MAX, 1);

    // The processor that the run starts on, or LAMIDOR_BENCH_CPU.
    const char* const wanted = std::getenv("LAMIDOR_BENCH_CPU");
    const int cpu = wanted ? std::atoi(wanted) : sched_getcpu();
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    // A refused processor does not stop the run; the line printed below says so.
    const bool isPinned = sched_setaffinity(0, sizeof set, &set) == 0;

    double load[3] = {};
    getloadavg(load, 3);
    std::printf("pinned to processor %d%s; freed memory kept in the process; load average %.2f %.2f %.2f\n",
                cpu, isPinned ? "" : " (failed)", load[0], load[1], load[2]);
    std::printf("iterations at each size:");
    for (const int64_t size : kSizes)
        std::printf(" %lld at %lld", static_cast<long long>(IterationsAt(size)),
                    static_cast<long long>(size));
    std::printf(", after one untimed; each time the median of the repetitions\n\n");
}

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

// The parsed document is a temporary that lives until LoadFrom is done and goes before this
// function returns. A timed load therefore includes its release.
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

Objects NewOfTheirClasses(const Objects& objects) {
    Objects created;
    created.reserve(objects.size());
    for (const auto& object : objects) {
        CComBSTR typeName;
        Check(QueryAs<ISPersistXml>(object)->GetTypeName(typeName.Out()));
        CLSID clsid;
        // The ProgID is the type name with the suffix ".2", so each class has to be registered
        // under that form.
        Check(CLSIDFromProgID((std::u16string(typeName.View()) + u".2").c_str(), &clsid));
        CComPtr<IUnknown> target;
        Check(target.CoCreateInstance(clsid));
        created.push_back(std::move(target));
    }
    return created;
}

void DeepCopies(const Objects& objects, const Objects& targets) {
    for (size_t i = 0; i < objects.size(); ++i)
        Check(QueryAs<IQORObject>(objects[i])->CopyTo(QueryAs<IQORObject>(targets[i]), VARIANT_TRUE));
}

// The length of `objects` rules, so `others` must be at least as long. Two empty lists are equal,
// and the first difference ends the walk.
bool AllEqual(const Objects& objects, const Objects& others) {
    for (size_t i = 0; i < objects.size(); ++i) {
        VARIANT_BOOL equal = VARIANT_FALSE;
        Check(QueryAs<IQORObject>(objects[i])->Equals(QueryAs<IQORObject>(others[i]), &equal));
        if (!equal) return false;
    }
    return true;
}

void MeasureFirstCompare(benchmark::State& state, const std::string& text, const Objects& saved) {
    MeasureOnFresh(
        state, [&] { return LoadFromText(text); },
        [&](const Objects& loaded) {
            if (!AllEqual(loaded, saved)) Check(E_FAIL);
            return true;
        });
}

void MeasureFirstClone(benchmark::State& state, const std::string& text) {
    MeasureOnFresh(
        state, [&] { return LoadFromText(text); }, [](const Objects& loaded) { return DeepClones(loaded); });
}

void MeasureFirstCopy(benchmark::State& state, const std::string& text) {
    MeasureOnFresh(
        state,
        [&] {
            Objects loaded = LoadFromText(text);
            Objects targets = NewOfTheirClasses(loaded);
            return std::pair(std::move(loaded), std::move(targets));
        },
        [](const std::pair<Objects, Objects>& fresh) {
            DeepCopies(fresh.first, fresh.second);
            return true;
        });
}

void CopyChildren(pugi::xml_node from, pugi::xml_node to) {
    for (pugi::xml_node child = from.first_child(); child; child = child.next_sibling()) {
        // Text is copied by value; what is not plain text is taken for an element, with its name,
        // attributes and, by recursion, its children.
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
    // A member of a local is not moved on return by itself; without the move the whole text would
    // be copied inside the timed operation.
    return std::move(writer.text);
}

double HeapPerXmlByte(const std::string& text) {
    const size_t before = mallinfo2().uordblks;
    // Held in a named local so that the objects are still alive at the second reading. 80,000
    // bytes more in use after loading a text of 100,000 bytes gives 0.8.
    const Objects objects = LoadFromText(text);
    return double(mallinfo2().uordblks - before) / double(text.size());
}

namespace {

std::vector<RatioRow>& Rows() {
    // A local static, because static initialisers in other translation units add rows, in no fixed
    // order between them; the vector is made at the first call.
    static std::vector<RatioRow> rows;
    return rows;
}

}  // namespace

bool AddRatioRows(std::vector<RatioRow> rows) {
    Rows().insert(Rows().end(), rows.begin(), rows.end());
    return true;
}

const std::vector<RatioRow>& RatioRows() { return Rows(); }

bool AtEverySize(const char* name, void (*function)(benchmark::State&)) {
    for (const int64_t size : kSizes) {
        // With its argument the benchmark is reported as name and size, such as "Load/1000", the
        // key under which the table looks up its time.
        benchmark::RegisterBenchmark(name, function)
            ->Arg(size)
            ->Iterations(IterationsAt(size))
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}

}  // namespace bench
