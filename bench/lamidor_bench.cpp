// What the library costs over the plain operation beneath it, as ratios measured in one run.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "platform/host/object_document.h"
#include "platform/host/xml_context.h"
#include "platform/host/xml_document.h"

namespace {

using Objects = std::vector<CComPtr<IUnknown>>;

void Check(HRESULT status) {
    if (SUCCEEDED(status)) return;
    std::fprintf(stderr, "a call failed with status 0x%08X\n", uint32_t(status));
    std::exit(1);
}

template <class Coclass>
auto Create() {
    CComPtr<typename Coclass::Interface> object;
    Check(object.CoCreateInstance(Coclass::clsid));
    return object;
}

// `count` font colours and as many borders, no two alike.
Objects MakeFormats(int64_t count) {
    Objects objects;
    for (int32_t i = 0; i < count; ++i) {
        const auto fontColor = Create<coclass::FontColor>();
        const auto border = Create<coclass::Border>();
        CComPtr<IQORFont> font;
        Check(fontColor->get_Font(font.Out()));
        Check(font->put_Size(CY{60'000 + i}));
        Check(border->put_BorderColor(i));
        objects.insert(objects.end(), {fontColor.Get(), border.Get()});
    }
    return objects;
}

std::string SaveToText(const Objects& objects, int32_t flags = 0) {
    CComPtr<IXMLDOMDocument> document;
    std::string text;
    Check(SaveObjects(objects, MakeObject<XmlContext>(flags), document.Out()));
    Check(WriteXml(document, text));
    return text;
}

void Save(benchmark::State& state, int32_t flags) {
    const Objects objects = MakeFormats(state.range());
    for (auto _ : state) benchmark::DoNotOptimize(SaveToText(objects, flags));
}

void PlainSerialise(benchmark::State& state) {
    pugi::xml_document document;
    document.load_string(SaveToText(MakeFormats(state.range())).c_str());
    for (auto _ : state) {
        std::ostringstream text;
        document.save(text, "  ");
        benchmark::DoNotOptimize(text);
    }
}

void Load(benchmark::State& state) {
    const std::string text = SaveToText(MakeFormats(state.range()));
    for (auto _ : state) {
        CComPtr<IXMLDOMDocument> document;
        Objects objects;
        Check(ParseXml(text, document.Out()));
        Check(LoadObjects(document, MakeObject<XmlContext>(0), objects));
    }
}

void PlainParse(benchmark::State& state) {
    const std::string text = SaveToText(MakeFormats(state.range()));
    for (auto _ : state) {
        pugi::xml_document document;
        benchmark::DoNotOptimize(document.load_buffer(text.data(), text.size()));
    }
}

void LateGet(benchmark::State& state) {
    const auto border = Create<coclass::Border>();
    const OLECHAR* name = u"BorderColor";
    DISPID member = DISPID_UNKNOWN;
    Check(border->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &member));
    DISPPARAMS none{};
    for (auto _ : state) {
        VARIANT value{};
        Check(border->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, &value,
                             nullptr, nullptr));
    }
}

void EarlyGet(benchmark::State& state) {
    const auto border = Create<coclass::Border>();
    for (auto _ : state) {
        OLE_COLOR value = 0;
        Check(border->get_BorderColor(&value));
    }
}

BENCHMARK_CAPTURE(Save, plain, 0)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Save, sharing, pxcShareContent)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainSerialise)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(Load)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainParse)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(LateGet);
BENCHMARK(EarlyGet);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }

    void Finalize() override {
        GetOutputStream() << std::endl;
        Print("save / pugixml serialising the same bytes", "Save/plain/10000", "PlainSerialise/10000");
        Print("load / pugixml parsing the same bytes", "Load/10000", "PlainParse/10000");
        Print("late-bound get / early-bound get", "LateGet", "EarlyGet");
        Print("save, ten times the objects (linear: 10)", "Save/plain/10000", "Save/plain/1000");
        Print("save sharing content, ten times the objects", "Save/sharing/10000", "Save/sharing/1000");
        Print("load, ten times the objects", "Load/10000", "Load/1000");
    }

private:
    void Print(const char* label, const char* measured, const char* baseline) {
        if (m_times.contains(measured) && m_times.contains(baseline)) {
            std::printf("%-46s %6.1f x\n", label, m_times[measured] / m_times[baseline]);
        }
    }

    std::map<std::string, double> m_times;
};

}  // namespace

int main(int argc, char** argv) {
    setenv("LAMIDOR_REGISTRY", REGISTRY_PATH, 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
