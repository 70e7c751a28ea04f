// Typed read and write of work directives in their JSON form, beside nlohmann::json's untyped DOM parse and
// dump of the same text: a step directive of about 20 KB and a synthetic one of about 1 MB. Prints the ratios.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <nlohmann/json.hpp>
#include <string>

#include "isa95/b2mml/Json.hpp"
#include "isa95/b2mml/generated/WorkDefinition.hpp"

namespace {

using namespace Zyvo::Isa95::B2MML::v0600;

ValueType TextValue(std::string text) {
    ValueType value;
    value.ValueString.emplace().Value = std::move(text);
    return value;
}

WorkflowSpecificationPropertyType Setting(std::string id, std::vector<std::string> texts) {
    WorkflowSpecificationPropertyType setting;
    setting.ID.emplace().Value = std::move(id);
    auto& values = setting.Value.emplace();
    for (auto& text : texts) values.push_back(TextValue(std::move(text)));
    return setting;
}

// A step like the back end sends: one node with parts, instructions and their child settings, and the parts'
// material specifications; `parts` sets the size.
WorkDirectiveType StepDirective(int parts) {
    WorkDirectiveType step;
    step.ID.emplace().Value = "WD-2024-0815/step-12";
    step.Description.emplace().emplace_back().Value = "Assemble the pump unit on the frame";
    auto& node = step.WorkflowSpecification.emplace().emplace_back().Node.emplace().emplace_back();
    node.ID.emplace().Value = "node-12";
    node.NodeType.emplace().Value = "assemble";
    auto& settings = node.Property.emplace();
    auto& materials = step.MaterialSpecification.emplace();
    for (int i = 0; i < parts; ++i) {
        std::string part = "Part-" + std::to_string(i);
        auto& setting = settings.emplace_back(Setting("Part", {part}));
        setting.Property = std::vector{Setting("strategy", {"MovingAnimation"}), Setting("move_distance", {"0.35"}),
                                       Setting("move_direction", {"0", "-1", "0.5"})};
        auto& instruction =
            settings.emplace_back(Setting("Instruction", {"Fit <b>" + part + "</b> and tighten it to 12 Nm"}));
        instruction.Property = std::vector{Setting("strategy", {"ObjectAnchoring"}),
                                           Setting("position", {"0.125", "1.5", "-0.75"}), Setting("material", {part})};
        auto& material = materials.emplace_back();
        material.ID.emplace().Value = part + "-spec";
        material.MaterialDefinitionID.emplace().emplace_back().Value = "PumpUnit/Assembly/uID_" + std::to_string(i);
        material.Quantity.emplace().emplace_back().QuantityString.emplace().Value = "1";
    }
    settings.push_back(Setting("Location", {"Bench A"}));
    return step;
}

// A large synthetic directive: nested sub-directives with parameters and sub-parameters.
WorkDirectiveType SyntheticDirective(int children) {
    WorkDirectiveType root = StepDirective(4);
    auto& nested = root.WorkDirective.emplace();
    for (int i = 0; i < children; ++i) {
        WorkDirectiveType child = StepDirective(2);
        child.ID->Value = "WD-child-" + std::to_string(i);
        auto& parameters = child.Parameter.emplace();
        for (int p = 0; p < 3; ++p) {
            auto& parameter = parameters.emplace_back();
            parameter.ID.emplace().Value = "torque-" + std::to_string(p);
            parameter.Value = std::vector{TextValue(std::to_string(10 + p) + ".5")};
            parameter.Parameter = std::vector<ParameterType>(1);
            parameter.Parameter->front().ID.emplace().Value = "tolerance";
        }
        nested.push_back(std::move(child));
    }
    return root;
}

template <class Make>
std::string TextOfAtLeast(std::size_t bytes, Make make) {
    for (int n = 1;; n += n / 4 + 1) {
        std::string text = WriteJson(make(n));
        if (text.size() >= bytes) return text;
    }
}

const std::string& Document(int which) {
    static const std::string step = TextOfAtLeast(20 * 1024, StepDirective);
    static const std::string synthetic = TextOfAtLeast(1024 * 1024, SyntheticDirective);
    return which == 0 ? step : synthetic;
}

void Label(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Document(state.range(0)).size()));
    state.SetLabel(state.range(0) == 0 ? "step 20KB" : "synthetic 1MB");
}

void TypedRead(benchmark::State& state) {
    const std::string& text = Document(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto directive = ReadJson<WorkDirectiveType>(text);
        if (!directive) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(directive);
    }
    Label(state);
}

void TypedWrite(benchmark::State& state) {
    auto directive = *ReadJson<WorkDirectiveType>(Document(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        std::string text = WriteJson(directive);
        benchmark::DoNotOptimize(text);
    }
    Label(state);
}

void NlohmannParse(benchmark::State& state) {
    const std::string& text = Document(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto json = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(json);
    }
    Label(state);
}

void NlohmannDump(benchmark::State& state) {
    auto json = nlohmann::json::parse(Document(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        std::string text = json.dump(2);
        benchmark::DoNotOptimize(text);
    }
    Label(state);
}

BENCHMARK(TypedRead)->Arg(0)->Arg(1);
BENCHMARK(NlohmannParse)->Arg(0)->Arg(1);
BENCHMARK(TypedWrite)->Arg(0)->Arg(1);
BENCHMARK(NlohmannDump)->Arg(0)->Arg(1);

// Keeps the time per iteration of each benchmark (the median when repeated), to print the ratios after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            if (run.run_type == Run::RT_Iteration && !medians.contains(run.run_name.function_name + "/" + run.run_name.args)) {
                times[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedRealTime();
            } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                std::string name = run.run_name.function_name + "/" + run.run_name.args;
                medians.insert(name);
                times[name] = run.GetAdjustedRealTime();
            }
        }
    }
    std::map<std::string, double> times;
    std::set<std::string> medians;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nsizes: step %zu bytes, synthetic %zu bytes\n", Document(0).size(), Document(1).size());
    for (const char* size : {"0", "1"}) {
        auto ratio = [&](const char* ours, const char* theirs) {
            auto a = reporter.times.find(std::string(ours) + "/" + size);
            auto b = reporter.times.find(std::string(theirs) + "/" + size);
            if (a == reporter.times.end() || b == reporter.times.end()) return;
            std::printf("%-14s %s / %s: %.2f (below 1: ours is faster)\n", size[0] == '0' ? "step 20KB" : "synthetic 1MB",
                        ours, theirs, a->second / b->second);
        };
        ratio("TypedRead", "NlohmannParse");
        ratio("TypedWrite", "NlohmannDump");
    }
    benchmark::Shutdown();
    return 0;
}
