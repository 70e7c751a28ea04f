// Typed read and write of B2MML documents in their JSON form, beside nlohmann::json's typed path into and out
// of the same structs (its DOM filled from or into the objects member by member, as from_json and to_json do)
// and its bare DOM parse and dump. Documents: a step directive of about 20 KB, a synthetic directive of about
// 1 MB, a batch list of about 1 MB full of JSON numbers (the exact-decimal path) and date-times, and a
// synthetic directive of about 24 MB. Each benchmark checks its result before it measures; the summary prints
// MB/s of every side and the ratios.
//
// The typed peer finds members through the model's own key table, which is faster than the map look-ups of a
// from_json written by hand: the ratios are, if anything, generous to it.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>

#include "isa95/b2mml/ClassLayout.hpp"
#include "isa95/b2mml/Json.hpp"
#include "isa95/b2mml/generated/BatchInformation.hpp"
#include "isa95/b2mml/generated/WorkDefinition.hpp"

namespace {

using namespace Zyvo::Isa95::B2MML::v0600;
using Json = nlohmann::json;

// ----- documents -----

ValueType TextValue(std::string text) {
    ValueType value;
    value.ValueString.emplace().Value = std::move(text);
    return value;
}

// The strings are taken by value and moved on into the setting. The value list is made present
// first, so an empty `texts` would still give a present list with no entries.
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
    // Builds the step in place: `emplace()` makes an optional member present and returns a
    // reference to fill. The node ends up with two settings per part and one closing location, so
    // `parts` = 2 gives 5 settings and 2 material specifications.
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
        // The reference is used up before the next `emplace_back` on the same list, because an
        // append may move the elements and leave earlier references dangling. The same goes for
        // `instruction` and `material`.
        auto& setting = settings.emplace_back(Setting("Part", {part}));
        setting.Property =
            std::vector{Setting("strategy", {"MovingAnimation"}), Setting("move_distance", {"0.35"}),
                        Setting("move_direction", {"0", "-1", "0.5"})};
        auto& instruction = settings.emplace_back(
            Setting("Instruction", {"Fit <b>" + part + "</b> and tighten it to 12 Nm"}));
        instruction.Property =
            std::vector{Setting("strategy", {"ObjectAnchoring"}),
                        Setting("position", {"0.125", "1.5", "-0.75"}), Setting("material", {part})};
        auto& material = materials.emplace_back();
        material.ID.emplace().Value = part + "-spec";
        material.MaterialDefinitionID.emplace().emplace_back().Value =
            "PumpUnit/Assembly/uID_" + std::to_string(i);
        material.Quantity.emplace().emplace_back().QuantityString.emplace().Value = "1";
    }
    settings.push_back(Setting("Location", {"Bench A"}));
    return step;
}

// A large synthetic directive: nested sub-directives with parameters and sub-parameters.
WorkDirectiveType SyntheticDirective(int children) {
    WorkDirectiveType root = StepDirective(4);
    // The reference points into `root`, so the children are appended straight to the object that
    // is returned.
    auto& nested = root.WorkDirective.emplace();
    for (int i = 0; i < children; ++i) {
        WorkDirectiveType child = StepDirective(2);
        // `StepDirective` has already made the ID present, so it can be overwritten through `->`
        // without another `emplace()`.
        child.ID->Value = "WD-child-" + std::to_string(i);
        auto& parameters = child.Parameter.emplace();
        for (int p = 0; p < 3; ++p) {
            auto& parameter = parameters.emplace_back();
            parameter.ID.emplace().Value = "torque-" + std::to_string(p);
            // The three parameters get 10.5, 11.5 and 12.5, held as text values and not as
            // numbers.
            parameter.Value = std::vector{TextValue(std::to_string(10 + p) + ".5")};
            parameter.Parameter = std::vector<ParameterType>(1);
            parameter.Parameter->front().ID.emplace().Value = "tolerance";
        }
        nested.push_back(std::move(child));
    }
    return root;
}

// A batch list: sizes, priorities and times of each batch, most of them numbers.
BatchListType BatchList(int batches) {
    // Values are derived from the index alone, so the same `batches` yields the same list on each
    // run, and a text written from it can be compared exactly.
    BatchListType list;
    list.ListHeader.emplace().ID.emplace().Value = "plant-7/batches";
    auto& entries = list.BatchListEntry.emplace();
    for (int i = 0; i < batches; ++i) {
        auto& entry = entries.emplace_back();
        entry.ID.emplace().Value = "entry-" + std::to_string(i);
        entry.BatchID.emplace().Value = "batch-" + std::to_string(240000 + i);
        auto& priority = entry.BatchPriority.emplace();
        priority.Value = Decimal(i % 9 + 1);
        auto& requested = entry.RequestedBatchSize.emplace();
        requested.unitCode = "kg";
        // The fraction runs from 25 to 94 and so keeps two digits: batch 100 gets 1100.55. The
        // text is well formed by construction, which is why the parse result is dereferenced
        // without a test.
        requested.Value = *Decimal::Parse(std::to_string(1000 + i % 977) + "." + std::to_string(25 + i % 70));
        auto& actual = entry.ActualBatchSize.emplace();
        actual.format = "0.0000";
        actual.Value = *Decimal::Parse(std::to_string(990 + i % 991) + ".3125");
        // The LL suffix makes the multiplication 64 bits wide. In plain int it would overflow from
        // the second batch on, since 36,000,000,000 does not fit in 32 bits.
        std::int64_t start = 638'500'000'000'000'000 + i * 36'000'000'000LL;
        entry.RequestedStartTime.emplace().Value = *DateTime::FromTicks(start, DateTimeKind::Utc);
        // The requested time is of kind Utc and the actual time of kind Offset, so both kinds of
        // date-time pass through the readers and writers.
        entry.ActualStartTime.emplace().Value =
            *DateTime::FromTicks(start + 1'250'000, DateTimeKind::Offset, 60, 3);
        auto& parameters = entry.Parameter.emplace();
        for (int p = 0; p < 2; ++p) {
            auto& parameter = parameters.emplace_back();
            parameter.ID.emplace().Value = p == 0 ? "temperature" : "pressure";
            auto& scale = parameter.ScaleReference.emplace();
            // One value is negative and the other is given with an exponent, 1.01325e2 being
            // 101.325.
            scale.Value = *Decimal::Parse(p == 0 ? "-12.75" : "1.01325e2");
            scale.unitCode = p == 0 ? "Cel" : "kPa";
        }
    }
    return list;
}

// One test document with its text and the object it came from. `Class` must describe the real type
// behind `Object`, because that type is erased and every later access goes through the class
// description.
struct Document {
    const char* Name;
    const ClassInfo* Class;
    std::string Text;
    std::shared_ptr<void> Object;  // what Text says, built in code
};

// The document's own limits, raised for the large ones (the peer's text of it is longer).
JsonReadOptions Limits(const Document& document) {
    JsonReadOptions options;
    // The byte limit, the object limit and the item limit all get twice the text's length. An
    // object or item takes at least one character, so the counts stay below that for the
    // document's own text: 20,480 bytes give limits of 40,960.
    options.MaxInputBytes = options.MaxObjects = options.MaxItems = 2 * document.Text.size();
    return options;
}

// The pointer becomes `shared_ptr<void>`, but the control block made by `make_shared<T>` still
// destroys a `T`.
template <class T>
std::shared_ptr<void> Shared(T object) {
    return std::make_shared<T>(std::move(object));
}

// The smallest document of `make(n)` at least `bytes` long.
template <class Make>
Document Sized(const char* name, std::size_t bytes, Make make) {
    // The count grows by about a quarter a turn, 1, 2, 3, 4, 6, 8, 11, 14 and so on. That keeps
    // the number of trial builds low for the 24 MB document, at the price of a result that may be
    // somewhat larger than asked for.
    for (int n = 1;; n += n / 4 + 1) {
        auto object = make(n);
        std::string text = WriteJson(object);
        if (text.size() < bytes) continue;
        return {name, &ClassOf<decltype(object)>(), std::move(text), Shared(std::move(object))};
    }
}

// Built once, on the first call, and kept for the whole run, so repeated calls of a benchmark
// reuse the same objects. The position in the list is the benchmark argument and the row of the
// summary, so the order here ties those together.
const std::vector<Document>& Documents() {
    static const std::vector<Document> documents = [] {
        std::vector<Document> all;
        all.push_back(Sized("step 20KB", 20 * 1024, StepDirective));
        all.push_back(Sized("synthetic 1MB", 1024 * 1024, SyntheticDirective));
        all.push_back(Sized("numbers 1MB", 1024 * 1024, BatchList));
        all.push_back(Sized("synthetic 24MB", 24 * 1024 * 1024, SyntheticDirective));
        return all;
    }();
    return documents;
}

// ----- nlohmann's typed path -----

Decimal DecimalOf(const Json& number) {
    // Turns a number of the DOM back into an exact decimal by way of its text. Numbers in string
    // form are accepted too; text that does not parse throws.
    std::string text;
    if (number.is_number_integer()) {
        text = number.dump();
    } else if (number.is_number_float()) {
        char buffer[32];
        // Without a format argument `to_chars` gives the shortest text that reads back as the same
        // double, so 1100.55 returns as 1100.55 and not with a tail of binary rounding digits. The
        // equality check against the document depends on this. That text takes at most 24
        // characters, so 32 are enough.
        auto end = std::to_chars(buffer, buffer + sizeof buffer, number.get<double>()).ptr;
        text.assign(buffer, end);
    } else if (number.is_string()) {
        text = number.get_ref<const std::string&>();
    }
    auto value = Decimal::Parse(text);
    if (!value) throw std::runtime_error("not a number");
    return *value;
}

// A number where text is expected is taken as its JSON spelling; a boolean, null, array or object
// throws.
std::string TextOf(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return value.dump();
    throw std::runtime_error("expected a string");
}

// Declared ahead because `FromJson` and `MemberFromJson` call each other while they descend
// through nested objects.
void FromJson(const Json& json, const ClassInfo& objectClass, void* object);

// Stores one JSON value in the field at `base` + `member.Offset`. The casts below trust the
// layout: the kind, the list property and the offset must describe the field's real type, since
// the compiler cannot check any of it.
void MemberFromJson(const Json& value, const ClassLayout::Member& member, char* base) {
    const MemberInfo& m = *member.Info;
    void* field = base + member.Offset;
    // The flag is written before the null test, so an explicit null marks the member as absent and
    // leaves the field itself untouched. A negative flag offset means that there is no flag to
    // write.
    if (member.FlagOffset >= 0) *reinterpret_cast<bool*>(base + member.FlagOffset) = !value.is_null();
    if (value.is_null()) return;
    if (m.IsList()) {
        if (!value.is_array()) throw std::runtime_error("expected an array");
        if (m.Value == ValueKind::Object) {
            const ListOps& ops = *m.Class->ListOperations;
            ops.AssignEmpty(field);
            // `Append` returns the address of the new element, which is filled at once, before the
            // next append can move the list's storage.
            for (const Json& item : value) FromJson(item, *m.Class, ops.Append(field));
        } else if (m.Value == ValueKind::AnyItem) {
            auto& items = static_cast<List<AnyItem>*>(field)->emplace();
            // `AnyItem` is built from JSON text, so the parsed item is dumped again first. This
            // extra pass is part of the peer's measured time.
            for (const Json& item : value) items.push_back(AnyItem::FromJson(item.dump()));
        } else {
            // Every remaining kind of list is treated as a list of strings. The `emplace()` comes
            // before the loop, so an empty JSON array becomes a present, empty list and not an
            // absent one.
            auto& items = static_cast<List<std::string>*>(field)->emplace();
            for (const Json& item : value) items.push_back(TextOf(item));
        }
        return;
    }
    switch (m.Value) {
        case ValueKind::Object:
            // The box creates its object first and hands back the address, which the recursive
            // call then fills.
            FromJson(value, *m.Class, m.Class->BoxOperations->Emplace(field));
            break;
        case ValueKind::Text:
            *static_cast<std::optional<std::string>*>(field) = TextOf(value);
            break;
        case ValueKind::Boolean:
            *static_cast<bool*>(field) = value.get<bool>();
            break;
        case ValueKind::Decimal:
            *static_cast<Decimal*>(field) = DecimalOf(value);
            break;
        case ValueKind::DateTime: {
            // `get_ref` throws if the JSON value is not a string, so a number here fails as surely
            // as a malformed date-time does.
            auto time = DateTime::Parse(value.get_ref<const std::string&>());
            if (!time) throw std::runtime_error("not a date-time");
            *static_cast<DateTime*>(field) = *time;
            break;
        }
        // 1 maps to `OnError` and any other integer to `Always`; `MemberToJson` writes the same
        // two codes, 1 and 0.
        case ValueKind::ResponseCode:
            *static_cast<TransResponseCodeType*>(field) =
                value.get<int>() == 1 ? TransResponseCodeType::OnError : TransResponseCodeType::Always;
            break;
        case ValueKind::AnyItem:
        // Single members of these two kinds are passed over in both directions, here and in
        // `MemberToJson`.
        case ValueKind::ForeignElement:
            break;
    }
}

void FromJson(const Json& json, const ClassInfo& objectClass, void* object) {
    if (!json.is_object()) throw std::runtime_error("expected an object");
    const ClassLayout& layout = ClassLayout::Of(objectClass);
    for (const auto& [key, value] : json.items()) {
        // Keys the class does not know, and members without a field offset, are ignored and not
        // reported as errors.
        const ClassLayout::Member* member = layout.Find(key);
        if (member != nullptr && member->Offset >= 0) {
            MemberFromJson(value, *member, static_cast<char*>(object));
        }
    }
}

Json ToJson(const ClassInfo& objectClass, const void* object);

// A box may hold an object of another class than the declared one. The held class then decides
// which members are written, and the declared class serves when the box names none.
Json ObjectToJson(const ClassInfo& declared, const void* box) {
    const ClassInfo* held = HeldClass(box);
    return ToJson(held ? *held : declared, HeldObject(box));
}

void MemberToJson(Json& out, const ClassLayout::Member& member, const char* base) {
    const MemberInfo& m = *member.Info;
    const void* field = base + member.Offset;
    // A member whose flag is false is left out entirely. Presence flags are exempt from this test
    // and go on to the switch below.
    if (member.FlagOffset >= 0 && !*reinterpret_cast<const bool*>(base + member.FlagOffset) &&
        m.Kind != MemberKind::PresenceFlag) {
        return;
    }
    std::string key(m.JsonKey);
    if (m.IsList()) {
        // An absent list writes no key, while a present but empty one writes `[]`. The test must
        // also come before the double dereferences below, which need a list to be there.
        if (!ListPresent(field)) return;
        Json items = Json::array();
        if (m.Value == ValueKind::Object) {
            const ListOps& ops = *m.Class->ListOperations;
            for (std::size_t i = 0, n = ops.Size(field); i < n; ++i) {
                HeldRef item = ops.Item(field, i);
                items.push_back(ToJson(item.Class ? *item.Class : *m.Class, item.Object));
            }
        } else if (m.Value == ValueKind::AnyItem) {
            for (const AnyItem& item : **static_cast<const List<AnyItem>*>(field)) {
                items.push_back(Json::parse(item.Json()));
            }
        } else {
            for (const std::string& text : **static_cast<const List<std::string>*>(field)) {
                items.push_back(text);
            }
        }
        out.emplace(std::move(key), std::move(items));
        return;
    }
    switch (m.Value) {
        case ValueKind::Object:
            if (HeldObject(field)) out.emplace(std::move(key), ObjectToJson(*m.Class, field));
            break;
        case ValueKind::Text:
            // The condition tests the optional and not the string, so a present but empty text is
            // still written.
            if (const auto& text = *static_cast<const std::optional<std::string>*>(field)) {
                out.emplace(std::move(key), *text);
            }
            break;
        case ValueKind::Boolean:
            out.emplace(std::move(key), *static_cast<const bool*>(field));
            break;
        case ValueKind::Decimal:
            // The decimal goes through a double here, which holds the few digits of these
            // documents closely enough for the dump to show the same number again. A decimal with
            // more digits than a double carries would not survive the trip.
            out.emplace(std::move(key), static_cast<const Decimal*>(field)->ToDouble());
            break;
        case ValueKind::DateTime:
            out.emplace(std::move(key), static_cast<const DateTime*>(field)->ToString());
            break;
        case ValueKind::ResponseCode: {
            auto code = *static_cast<const TransResponseCodeType*>(field);
            out.emplace(std::move(key), code == TransResponseCodeType::OnError ? 1 : 0);
            break;
        }
        case ValueKind::AnyItem:
        case ValueKind::ForeignElement:
            break;
    }
}

Json ToJson(const ClassInfo& objectClass, const void* object) {
    Json out = Json::object();
    for (const ClassLayout::Member& member : ClassLayout::Of(objectClass).Members) {
        if (member.Offset >= 0) MemberToJson(out, member, static_cast<const char*>(object));
    }
    return out;
}

// ----- benchmarks -----

using Owned = std::unique_ptr<void, void (*)(void*)>;

// A `unique_ptr<void>` cannot delete by type, so it carries the class's own delete function,
// matching the function that created the object.
Owned NewObject(const ClassInfo& c) { return Owned(c.Ops->New(), c.Ops->Delete); }

// Compares with the object built in code, so a reader cannot pass by dropping something that the
// text contains. Both pointers must refer to objects of `document.Class`.
bool Same(const Document& document, const void* object) {
    return document.Class->Ops->Equal(document.Object.get(), object);
}

void Label(benchmark::State& state, const Document& document) {
    // The bytes are those of the document's own text for each side, also where the peer writes a
    // longer one, so the rates share one basis. It is called after the loop, when the iteration
    // count is final.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document.Text.size()));
    state.SetLabel(document.Name);
}

void Read(benchmark::State& state) {
    const Document& document = Documents()[static_cast<std::size_t>(state.range(0))];
    JsonReadOptions limits = Limits(document);
    {
        // The check sits in a block of its own, so its object is freed before the timing starts.
        Owned check = NewObject(*document.Class);
        if (!ReadJson(document.Text, *document.Class, check.get(), limits) || !Same(document, check.get())) {
            state.SkipWithError("read back differently");
            return;
        }
    }
    for (auto _ : state) {
        // Creating and destroying the target object falls inside the timed loop, here and in the
        // peer's typed read, so both sides bear the same cost.
        Owned object = NewObject(*document.Class);
        if (!ReadJson(document.Text, *document.Class, object.get(), limits)) {
            state.SkipWithError("read failed");
        }
        benchmark::DoNotOptimize(object.get());
    }
    Label(state, document);
}

void NlohmannTypedRead(benchmark::State& state) {
    const Document& document = Documents()[static_cast<std::size_t>(state.range(0))];
    {
        Owned check = NewObject(*document.Class);
        FromJson(Json::parse(document.Text), *document.Class, check.get());
        if (!Same(document, check.get())) {
            state.SkipWithError("read back differently");
            return;
        }
    }
    for (auto _ : state) {
        Owned object = NewObject(*document.Class);
        // The temporary DOM lives until the end of this statement, so the time covers parsing,
        // filling the object and freeing the DOM.
        FromJson(Json::parse(document.Text), *document.Class, object.get());
        benchmark::DoNotOptimize(object.get());
    }
    Label(state, document);
}

void NlohmannParse(benchmark::State& state) {
    const Document& document = Documents()[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        auto json = Json::parse(document.Text);
        benchmark::DoNotOptimize(json);
    }
    Label(state, document);
}

void Write(benchmark::State& state) {
    const Document& document = Documents()[static_cast<std::size_t>(state.range(0))];
    // The text must match byte for byte, which needs the writer to give the same output for the
    // same object each time.
    if (WriteJson(*document.Class, document.Object.get()) != document.Text) {
        state.SkipWithError("written differently");
        return;
    }
    for (auto _ : state) {
        std::string text = WriteJson(*document.Class, document.Object.get());
        benchmark::DoNotOptimize(text);
    }
    Label(state, document);
}

void NlohmannTypedWrite(benchmark::State& state) {
    const Document& document = Documents()[static_cast<std::size_t>(state.range(0))];
    {
        // Its text orders keys by name and writes numbers as doubles: it must still read back as the
        // document.
        std::string text = ToJson(*document.Class, document.Object.get()).dump(2);
        Owned check = NewObject(*document.Class);
        // The peer's text is read with `ReadJson` and not with `FromJson`, so an error shared by
        // the peer's own two halves would not cancel out. Its greater length is why the limits are
        // doubled.
        if (!ReadJson(text, *document.Class, check.get(), Limits(document)) || !Same(document, check.get())) {
            state.SkipWithError("written differently");
            return;
        }
    }
    for (auto _ : state) {
        std::string text = ToJson(*document.Class, document.Object.get()).dump(2);
        benchmark::DoNotOptimize(text);
    }
    Label(state, document);
}

void NlohmannDump(benchmark::State& state) {
    const Document& document = Documents()[static_cast<std::size_t>(state.range(0))];
    // Parsed once outside the loop, so that only the dump is timed.
    auto json = Json::parse(document.Text);
    for (auto _ : state) {
        std::string text = json.dump(2);
        benchmark::DoNotOptimize(text);
    }
    Label(state, document);
}

void AllDocuments(benchmark::internal::Benchmark* benchmark) {
    // The arguments 0 to 3 index `Documents()`, so the bound must follow the length of that list.
    // They also become the suffix of the run names, as in `Read/0`.
    for (int i = 0; i < 4; ++i) benchmark->Arg(i);
    benchmark->Unit(benchmark::kMicrosecond);
}

// The registered function names are looked up again as strings in `main`; a rename on one side
// only would make that column print 0.
BENCHMARK(Read)->Apply(AllDocuments);
BENCHMARK(NlohmannTypedRead)->Apply(AllDocuments);
BENCHMARK(NlohmannParse)->Apply(AllDocuments);
BENCHMARK(Write)->Apply(AllDocuments);
BENCHMARK(NlohmannTypedWrite)->Apply(AllDocuments);
BENCHMARK(NlohmannDump)->Apply(AllDocuments);

// Keeps the time per iteration of each benchmark (the median when repeated), to print the rates after the
// table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // A failed run leaves no entry, so its rate shows as 0 in the summary.
            if (run.error_occurred) continue;
            std::string name = run.run_name.function_name + "/" + run.run_name.args;
            // The adjusted time is per iteration in the run's unit. Dividing by the units per
            // second gives seconds: 250 microseconds over 1e6 is 0.00025.
            double time = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            // Once a median is stored, single runs no longer replace it. Without repetitions there
            // is no median, and the time of the plain run stands.
            if (run.run_type == Run::RT_Iteration && !medians.contains(name)) {
                seconds[name] = time;
            } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians.insert(name);
                seconds[name] = time;
            }
        }
    }
    // Seconds per iteration, keyed by function name and argument, such as `Write/2`.
    std::map<std::string, double> seconds;
    std::set<std::string> medians;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%-15s %10s  %-36s  %-36s\n", "document", "bytes", "read MB/s: ours / typed / DOM, ratio",
                "write MB/s: ours / typed / DOM, ratio");
    // If a filter has kept every benchmark from running, this call is the one that builds the
    // documents.
    const auto& documents = Documents();
    for (std::size_t i = 0; i < documents.size(); ++i) {
        // Bytes over seconds over 1e6, so one MB is a million bytes: 20,480 bytes in 0.0001 s are
        // 204.8 MB/s. A benchmark that was filtered out or failed yields 0, and the ratios below
        // test for that before they divide.
        auto rate = [&](const char* name) {
            auto found = reporter.seconds.find(std::string(name) + "/" + std::to_string(i));
            return found == reporter.seconds.end() ? 0.0 : documents[i].Text.size() / found->second / 1e6;
        };
        double read = rate("Read"), typedRead = rate("NlohmannTypedRead"), parse = rate("NlohmannParse");
        double write = rate("Write"), typedWrite = rate("NlohmannTypedWrite"), dump = rate("NlohmannDump");
        std::printf("%-15s %10zu  %6.0f / %6.0f / %6.0f, %5.2fx       %6.0f / %6.0f / %6.0f, %5.2fx\n",
                    documents[i].Name, documents[i].Text.size(), read, typedRead, parse,
                    typedRead > 0 ? read / typedRead : 0.0, write, typedWrite, dump,
                    typedWrite > 0 ? write / typedWrite : 0.0);
    }
    // The bar is only printed; the exit code is 0 whatever the ratios are.
    std::printf("ratio: ours over nlohmann's typed path (the bar is 1.5x)\n");
    benchmark::Shutdown();
    return 0;
}
