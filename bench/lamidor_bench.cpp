// What the library costs over the plain XML operation beneath it, as ratios measured in one run.
//
// The document here is a list of formats of every kind that the library has, half of them with condition
// formulas; document_sample.cpp adds a whole report document, whose rows this table prints as well.
// Loading is the host's parse and Load, against pugixml parsing the same text; saving is Save and the host's
// writer, against pugixml building the same tree and serialising it. Each is run at three sizes, so that the
// cost per object at the largest can be set against the cost at the smallest.

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "bench/benchkit.h"
#include "shared/lib/iqorobject.h"

namespace {

using namespace bench;

// Two formulas, when `wanted`.
template <class Format, class Formulas>
void AddFormulas(bool wanted, Format* format, HRESULT (Format::*getFormulas)(Formulas**), int32_t i) {
    // Returns before the getter is called, so an object without formulas is never asked for its
    // collection.
    if (!wanted) return;
    CComPtr<Formulas> formulas;
    Check((format->*getFormulas)(formulas.Out()));
    for (const int32_t key : {0, 3}) {
        const auto formula = Create<coclass::ConditionFormula>();
        // The number stays a single digit, since the largest is 3 + 6 = 9. For i = 13 the formula
        // at key 0 compares with 6 and the one at key 3 with 9.
        Check(formula->put_Text(CComBSTR(u"{Orders.Amount} > " + std::u16string(1, u'0' + key + i % 7))));
        Check(formulas->put_InternalItem(key, formula));
    }
}

// `created` counts the objects, sub-objects included.
CComPtr<IUnknown> MakeFormat(int32_t i, int64_t& created) {
    // Three of the five kinds can have formulas, and one group of five in every six goes without:
    // 3/5 of 5/6 is half. In each 30 objects, 15 have them.
    const bool withFormulas = (i / 5) % 6 != 0 && i % 5 < 3;
    // A font colour counts its font as well, and formulas count as three: the collection and its
    // two entries. 30 objects in a row make 30 + 6 + 45 = 81, or 2.7 for each.
    created += (i % 5 == 0 ? 2 : 1) + (withFormulas ? 3 : 0);
    switch (i % 5) {
        case 0: {
            const auto fontColor = Create<coclass::FontColor>();
            CComPtr<IQORFont> font;
            Check(fontColor->get_Font(font.Out()));
            // CY counts in ten-thousandths, so i = 5 gives a size of 6.0005. Such small steps keep
            // the sizes distinct and need all four decimals.
            Check(font->put_Size(CY{60'000 + i}));
            Check(font->put_Bold(i % 2 ? VARIANT_TRUE : VARIANT_FALSE));
            Check(fontColor->put_Color(0x102030 + i));
            AddFormulas(withFormulas, fontColor.Get(), &IQORFontColor::get_ConditionFormulas, i);
            // The returned pointer is built before the local one is destroyed, so the object has
            // an owner all the while. The other cases return in the same way.
            return fontColor.Get();
        }
        case 1: {
            const auto border = Create<coclass::Border>();
            Check(border->put_BorderColor(i));
            Check(border->put_LeftLineStyle(qzLineStyleSingle));
            Check(border->put_BottomLineStyle(qzLineStyleDashed));
            AddFormulas(withFormulas, border.Get(), &IQORBorder::get_ConditionFormulas, i);
            return border.Get();
        }
        case 2: {
            const auto format = Create<coclass::ObjectFormat>();
            // One letter from A to Z by turns: i = 27 gives B.
            Check(format->put_ToolTipText(CComBSTR(u"Amount of order " + std::u16string(1, u'A' + i % 26))));
            Check(format->put_HorizontalAlignment(qzAlignmentRight));
            Check(format->put_EnableCanGrow(VARIANT_TRUE));
            AddFormulas(withFormulas, format.Get(), &IQORObjectFormat::get_ConditionFormulas, i);
            return format.Get();
        }
        case 3: {
            const auto picture = Create<coclass::PictureFormat>();
            Check(picture->put_LeftCropping(i % 1440));
            // Negative on purpose of the sample's variety: i = 1443 crops 3 on the left and -3 at
            // the top, so numbers with a sign go through the text too.
            Check(picture->put_TopCropping(-(i % 720)));
            return picture.Get();
        }
        default: {
            const auto tabStop = Create<coclass::TabStop>();
            // The largest index of this kind, 99,999, gives 1,199,988, well within 32 bits.
            Check(tabStop->put_XOffset(i * 12));
            Check(tabStop->put_Alignment(qzAlignmentHorizontalCenter));
            return tabStop.Get();
        }
    }
}

// The documents of one size, made once for all the benchmarks.
struct Sample {
    Objects objects;
    std::vector<CComPtr<IQORObject>> asObjects;
    Objects clones;
    std::string text;
    pugi::xml_document tree;
    int64_t created = 0;  // objects of the model, sub-objects included
};

const Sample& SampleOf(int64_t count) {
    static std::map<int64_t, Sample> samples;
    // Makes an empty entry for a new size; one whose objects are there already is returned as it
    // is. References to it stay valid, since a std::map does not move its elements.
    Sample& sample = samples[count];
    if (!sample.objects.empty()) return sample;
    // MakeFormat depends on nothing but the index, so every run builds the same objects in the
    // same order and adds the same number to `created`.
    for (int32_t i = 0; i < count; ++i) sample.objects.push_back(MakeFormat(i, sample.created));
    for (const auto& object : sample.objects) sample.asObjects.push_back(QueryAs<IQORObject>(object));
    sample.clones = DeepClones(sample.objects);
    sample.text = SaveToText(sample.objects);
    // Parsed from the very text that the loads read, so both baselines work on the content of one
    // save.
    sample.tree.load_buffer(sample.text.data(), sample.text.size());
    return sample;
}

void PlainParse(benchmark::State& state) {
    const Sample& sample = SampleOf(state.range());
    Measure(state, [&] {
        pugi::xml_document document;
        return bool(document.load_buffer(sample.text.data(), sample.text.size()));
    });
    // Set after the loop, so they cost no measured time. The reporter picks them up by these exact
    // names.
    state.counters["XML bytes per top-level object"] = double(sample.text.size()) / double(state.range());
    state.counters["objects per top-level object"] = double(sample.created) / double(state.range());
}

void Load(benchmark::State& state) {
    const std::string& text = SampleOf(state.range()).text;
    // Each iteration parses the text anew, loads the objects and releases both; all of that counts
    // as loading.
    Measure(state, [&] { return LoadFromText(text); });
}

void PlainBuildAndWrite(benchmark::State& state) {
    const pugi::xml_document& tree = SampleOf(state.range()).tree;
    Measure(state, [&] { return PugixmlBuildAndWrite(tree); });
}

void Save(benchmark::State& state) {
    const Objects& objects = SampleOf(state.range()).objects;
    Measure(state, [&] { return SaveToText(objects); });
}

void DeepClone(benchmark::State& state) {
    const Objects& objects = SampleOf(state.range()).objects;
    // The clones are destroyed in the same iteration, so the time covers making and releasing
    // them.
    Measure(state, [&] { return DeepClones(objects); });
}

void Compare(benchmark::State& state) {
    const Sample& sample = SampleOf(state.range());
    Measure(state, [&] {
        // A difference ends the program, so a time is reported only for compares that went through
        // every object.
        if (!AllEqual(sample.objects, sample.clones)) Check(E_FAIL);
        return true;
    });
}

// Right after a load: the first compare with the objects the text was saved from, deep clone and deep copy.
void FirstCompare(benchmark::State& state) {
    const Sample& sample = SampleOf(state.range());
    MeasureFirstCompare(state, sample.text, sample.objects);
}

void FirstClone(benchmark::State& state) { MeasureFirstClone(state, SampleOf(state.range()).text); }

void FirstCopy(benchmark::State& state) { MeasureFirstCopy(state, SampleOf(state.range()).text); }

// Both calls bare, their results kept only past the loop.
void LateGet(benchmark::State& state) {
    const auto border = Create<coclass::Border>();
    const OLECHAR* name = u"BorderColor";
    DISPID member = DISPID_UNKNOWN;
    // The name is looked up once, before the loop, so what is timed is Invoke alone.
    Check(border->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &member));
    DISPPARAMS none{};
    VARIANT value{};
    HRESULT status = S_OK;
    for (auto _ : state) {
        // The same VARIANT is filled again each time without being cleared, as a colour is a plain
        // number with nothing to free.
        status = border->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, &value,
                                nullptr, nullptr);
    }
    benchmark::DoNotOptimize(value);
    // Only the status of the last call is checked; a check in the loop would add to a time of
    // nanoseconds.
    Check(status);
}

void EarlyGet(benchmark::State& state) {
    const auto border = Create<coclass::Border>();
    OLE_COLOR value = 0;
    HRESULT status = S_OK;
    // The same property as in LateGet, read through the interface, so that the two differ only in
    // how the call is made.
    for (auto _ : state) status = border->get_BorderColor(&value);
    benchmark::DoNotOptimize(value);
    Check(status);
}

// The strings are the names that the rows in Finalize look up, so a benchmark renamed here has to
// be renamed there.
const bool kRegistered = AtEverySize("PlainParse", PlainParse) && AtEverySize("Load", Load) &&
                         AtEverySize("PlainBuildAndWrite", PlainBuildAndWrite) && AtEverySize("Save", Save) &&
                         AtEverySize("DeepClone", DeepClone) && AtEverySize("Compare", Compare) &&
                         AtEverySize("FirstCompare", FirstCompare) && AtEverySize("FirstClone", FirstClone) &&
                         AtEverySize("FirstCopy", FirstCopy);
// A fixed count, as there is no size to derive one from; LAMIDOR_BENCH_ITERATIONS does not change
// it. With no unit set, the times come in nanoseconds, which Finalize counts on in its labels.
BENCHMARK(LateGet)->Iterations(50'000'000);
BENCHMARK(EarlyGet)->Iterations(50'000'000);

// What the objects of a loaded document hold, once the host's document has gone, for each byte of its XML.
void Heap(benchmark::State& state) {
    const std::string& text = SampleOf(state.range()).text;
    for (auto _ : state) state.counters["per_xml_byte"] = HeapPerXmlByte(text);
}
// The single repetition holds even when the command line asks for three, so the counter reaches
// the reporter from a plain run.
BENCHMARK(Heap)->Arg(kSizes[0])->Arg(kSizes[1])->Arg(kSizes[2])->Iterations(1)->Repetitions(1);

// Prints the usual console lines while it collects times and counters, then the table once every
// benchmark is done. The library calls ReportRuns as results come in and Finalize at the end, so
// no ratio is worked out before both of its sides had their chance to run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_None) {}

    // Of repeated runs, the median.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool isMedian = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // Leaves out the other aggregates, such as the mean and the standard deviation, which
            // would otherwise overwrite the time under the same name.
            if (run.run_type == Run::RT_Aggregate && !isMedian) continue;
            // "Load/1000" for a benchmark with a size, and "LateGet/", with the slash at its end,
            // for one without.
            const std::string name = run.run_name.function_name + "/" + run.run_name.args;
            // A plain run counts only as long as no median is known for its name, which also
            // covers a single repetition. The value is CPU time per iteration in the benchmark's
            // own unit: milliseconds for those at every size.
            if (isMedian || !m_medians.contains(name)) m_times[name] = run.GetAdjustedCPUTime();
            if (isMedian) m_medians.insert(name);
            if (const auto heap = run.counters.find("per_xml_byte"); heap != run.counters.end())
                m_heap[name] = heap->second;
            for (const char* shape : {"XML bytes per top-level object", "objects per top-level object"}) {
                if (const auto found = run.counters.find(shape); found != run.counters.end())
                    m_shape[shape] = found->second;
            }
        }
    }

    // Each ratio, and beneath it the times of both sides in milliseconds.
    void Finalize() override {
        std::printf("\n%-44s", "ratio, at objects:");
        for (const int64_t size : kSizes) std::printf("%12lld", static_cast<long long>(size));
        std::printf("%10s\n", "target");
        // Rows of the benchmarks in this file; those of the samples come after them, from
        // RatioRows.
        const RatioRow formats[] = {
            {"load / pugixml parse", "Load", "PlainParse", "4"},
            {"save / pugixml build and serialise", "Save", "PlainBuildAndWrite", "2.5"},
            {"deep clone / load", "DeepClone", "Load", ""},
            {"compare / load", "Compare", "Load", ""},
            {"first compare after a load / load", "FirstCompare", "Load", "1"},
            {"first deep clone after a load / load", "FirstClone", "Load", "1"},
            {"first deep copy after a load / load", "FirstCopy", "Load", "1"},
            {"heap of loaded objects / XML bytes", "Heap", nullptr, "0.8"},
        };
        for (const RatioRow& row : formats) Row(row);
        for (const RatioRow& row : RatioRows()) Row(row);

        std::printf("\ncost per object at %lld / at %lld (target 1.2):\n", static_cast<long long>(kSizes[2]),
                    static_cast<long long>(kSizes[0]));
        std::set<std::string> scaled;
        for (const auto& rows :
             {std::vector<RatioRow>(std::begin(formats), std::end(formats)), RatioRows()}) {
            for (const RatioRow& row : rows) {
                // A row with no baseline shows a counter, which has no time to scale.
                if (!row.baseline) continue;
                for (const char* operation : {row.baseline, row.measured}) {
                    // An operation can stand in several rows, as Load does; insert reports whether
                    // it is new, so it is printed once, where it first comes up.
                    if (scaled.insert(operation).second) Scaling(operation);
                }
            }
        }

        // A filter on the command line can leave out either one. Without the test, operator[]
        // would add a time of 0 and the division would give nonsense.
        if (m_times.contains("LateGet/") && m_times.contains("EarlyGet/")) {
            std::printf("\n%-44s%12.2f%10s\n", "late-bound get / early-bound get",
                        m_times["LateGet/"] / m_times["EarlyGet/"], "3.5");
            std::printf("%-44s%12.2f\n%-44s%12.2f\n", "    late-bound get, ns", m_times["LateGet/"],
                        "    early-bound get, ns", m_times["EarlyGet/"]);
        }
        for (const auto& [label, value] : m_shape) std::printf("%-44s%12.1f\n", label.c_str(), value);
    }

private:
    static std::string Name(const char* operation, int64_t size) {
        // Has to give the same form as the key in ReportRuns: "Load" and 1000 become "Load/1000".
        return std::string(operation) + "/" + std::to_string(size);
    }

    void Times(const char* operation) {
        // Four spaces and a field of 40 make up the 44 columns of the label, so the times stand
        // beneath the ratios.
        std::printf("    %-40s", (std::string(operation) + ", ms").c_str());
        for (const int64_t size : kSizes) {
            const auto time = m_times.find(Name(operation, size));
            time == m_times.end() ? std::printf("%12s", "-") : std::printf("%12.3f", time->second);
        }
        std::printf("\n");
    }

    // Without a baseline, the heap counter of the measured benchmark.
    void Row(const RatioRow& row) {
        std::printf("%-44s", row.label);
        for (const int64_t size : kSizes) {
            if (!row.baseline) {
                const auto heap = m_heap.find(Name(row.measured, size));
                heap == m_heap.end() ? std::printf("%12s", "-") : std::printf("%12.2f", heap->second.value);
                continue;
            }
            // Both times have to be there, or the column gets a dash. 8 ms against 2 ms prints
            // 4.00.
            const auto a = m_times.find(Name(row.measured, size));
            const auto b = m_times.find(Name(row.baseline, size));
            if (a == m_times.end() || b == m_times.end()) {
                std::printf("%12s", "-");
            } else {
                std::printf("%12.2f", a->second / b->second);
            }
        }
        // The target is text set beside the ratios for the reader; nothing compares the two or
        // changes the exit status.
        std::printf("%10s\n", row.target);
        if (!row.baseline) return;
        Times(row.measured);
        Times(row.baseline);
    }

    void Scaling(const char* operation) {
        const auto large = m_times.find(Name(operation, kSizes[2]));
        const auto small = m_times.find(Name(operation, kSizes[0]));
        if (large == m_times.end() || small == m_times.end()) return;
        // Near 1 when the cost grows in step with the size. 2 ms at 1,000 is 0.002 for each object
        // and 240 ms at 100,000 is 0.0024, which gives 1.20. The middle size plays no part.
        const double ratio = (large->second / double(kSizes[2])) / (small->second / double(kSizes[0]));
        std::printf("  %-42s%12.2f\n", operation, ratio);
    }

    std::map<std::string, double> m_times;
    // Names whose entry in m_times is a median, which a plain run must not replace.
    std::set<std::string> m_medians;
    std::map<std::string, benchmark::Counter> m_heap;
    std::map<std::string, double> m_shape;
};

}  // namespace

// Every time is the median of three runs, unless the command line says otherwise.
int main(int argc, char** argv) {
    // Replaces a value from the environment. It comes before any object is created, as the static
    // initialisers only register benchmarks and rows.
    setenv("LAMIDOR_REGISTRY", REGISTRY_PATH, 1);
    std::vector<char*> arguments(argv, argv + argc);
    const bool isRepeated = std::any_of(argv, argv + argc, [](const char* argument) {
        return std::string_view(argument).starts_with("--benchmark_repetitions");
    });
    // Arrays and not literals, because the library takes its arguments as char*. They live until
    // main ends, as the argument list points into them.
    char repetitions[] = "--benchmark_repetitions=3";
    char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    // Right after the program's name, so that the user's own flags are parsed later and win where
    // they set the same thing.
    if (!isRepeated) arguments.insert(arguments.begin() + 1, {repetitions, aggregatesOnly});
    argc = int(arguments.size());
    argv = arguments.data();
    benchmark::Initialize(&argc, argv);
    // A flag that the library does not know ends the program with status 2, before anything is
    // pinned or measured.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    // Before the first benchmark, so that the samples are allocated under the same malloc settings
    // as everything that is timed.
    bench::SetUpRun();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
