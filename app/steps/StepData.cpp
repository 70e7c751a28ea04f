/*
 * Turns a work directive into a filled step object. The first workflow node's type picks a
 * template from a shared table; the directive and its properties are stored there, and the
 * template's own `GetStepData` reads them through the helpers below. Part lookups go further: they
 * resolve a material prefix to an object ID and make sure that object has its registry component.
 * Templates are reused, so a step holds only the latest directive of its type. Required data that
 * is missing raises an exception, which the two `OrNone` methods turn into an empty result.
 */
#include "app/steps/StepData.hpp"

#include <charconv>
#include <cmath>
#include <utility>

#include "app/steps/AssembleStepData.hpp"
#include "app/steps/DisassembleStepData.hpp"
#include "app/steps/DocentraSDKObject.hpp"
#include "app/steps/InstructionManager.hpp"
#include "app/steps/NotifyStepData.hpp"
#include "app/steps/StepEnums.hpp"
#include "app/steps/UnfastenStepData.hpp"
#include "app/steps/WorkStepHooks.hpp"
#include "core/Exceptions.hpp"
#include "core/Text.hpp"
#include "core/TextForm.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "isa95/b2mml/WorkInstructionDocuments.hpp"
#include "isa95/b2mml/generated/Common.hpp"

namespace Zyvo::Work {

namespace {

using Isa95::B2MML::v0600::WorkflowSpecificationNodeType;

// Built on the first call and kept for the rest of the run, with one step object per name. A new
// step type needs an entry here, or its directives are refused.
std::vector<std::pair<std::string, std::unique_ptr<StepData>>>& Templates() {
    static auto table = [] {
        std::vector<std::pair<std::string, std::unique_ptr<StepData>>> built;
        built.emplace_back("disassemble", std::make_unique<DisassembleStepData>("disassemble"));
        built.emplace_back("unfasten", std::make_unique<UnfastenStepData>("unfasten"));
        built.emplace_back("notify", std::make_unique<NotifyStepData>("notify"));
        built.emplace_back("assemble", std::make_unique<AssembleStepData>("assemble"));
        return built;
    }();
    return table;
}

// Without an instruction manager nothing is shown; the callers throw as well, so the failure still
// reaches their own caller.
void ShowCritical(const std::string& text) {
    if (InstructionManager* manager = InstructionManager::INSTANCE())
        manager->SetInstructionOnBoard(text, NotifyLevel::critical);
}

// Only the first node of the first specification counts. An absent list and an empty one both give
// null, at either level.
const WorkflowSpecificationNodeType* FirstNode(const StepData::WorkDirectiveType& directive) {
    const auto& specifications = directive.WorkflowSpecification;
    if (!specifications || specifications->empty()) return nullptr;
    const auto& nodes = specifications->front().Node;
    if (!nodes || nodes->empty()) return nullptr;
    return &nodes->front();
}

// A property without an ID gives an empty text rather than an error, so a search by name simply
// passes over it.
std::string IdOf(const StepData::PropertyType& property) {
    return property.ID && property.ID->Value ? *property.ID->Value : std::string();
}

// The first match wins. The result points into the given list, so that list must stay alive and
// unchanged while the pointer is used.
const StepData::PropertyType* FindProperty(const StepData::PropertyList& properties, std::string_view name) {
    for (const auto& property : properties) {
        if (IdOf(property) == name) return &property;
    }
    return nullptr;
}

// Returns a copy, which callers keep in a local variable because `FindProperty` hands out pointers
// into it.
StepData::PropertyList ChildrenOf(const StepData::PropertyType& property) {
    return property.Property ? *property.Property : StepData::PropertyList{};
}

// The texts of the property's values, in order.
std::vector<std::string> ValuesOf(const StepData::PropertyType& property) {
    std::vector<std::string> values;
    if (!property.Value) return values;
    for (const auto& value : *property.Value) {
        // An entry without text still takes its place in the list; dropping it would shift the
        // later ones, and a y value would be read as x.
        values.push_back(value.ValueString && value.ValueString->Value ? *value.ValueString->Value
                                                                       : std::string());
    }
    return values;
}

// Null means that the property has no value entries at all. An entry that is there but blank comes
// back as a text.
std::optional<std::string> FirstValue(const StepData::PropertyType& property) {
    std::vector<std::string> values = ValuesOf(property);
    if (values.empty()) return std::nullopt;
    return values.front();
}

// x, y, z from up to three texts.
template <class Parse>
Engine::Vector3 VectorOf(const std::vector<std::string>& values, Parse parse) {
    // Starting from zero lets short lists through: "1.5" and "2" give (1.5, 2, 0), and no values
    // give the zero vector. A fourth value throws.
    Engine::Vector3 vector = Engine::Vector3::Zero();
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 2) throw ArgumentOutOfRangeException::For("index", "Invalid Vector3 index!");
        std::optional<float> component = parse(values[i]);
        // "NaN" and "Infinity" parse, but place nothing anywhere.
        if (!component || !std::isfinite(*component))
            throw FormatException("The value '" + values[i] + "' is not a number.");
        (i == 0 ? vector.x : i == 1 ? vector.y : vector.z) = *component;
    }
    return vector;
}

}  // namespace

// The table keeps ownership of the step. Names are compared exactly, so "Notify" does not find
// "notify".
StepData* StepData::FindTemplate(std::string_view key) {
    for (auto& [name, step] : Templates()) {
        if (name == key) return step.get();
    }
    return nullptr;
}

StepData& StepData::WorkDirectiveToStepData(const WorkDirectiveType& directive) {
    const WorkflowSpecificationNodeType* node = FirstNode(directive);
    // Each failure here is both shown on the board and thrown, so the caller cannot go on with a
    // step that was not filled.
    if (!node) {
        ShowCritical("Failed to start step. No properties found in WorkflowSpecification.");
        throw InvalidOperationException("The work directive has no workflow specification node.");
    }
    if (!node->NodeType || !node->NodeType->Value) {
        Engine::Console::LogError("Could not retrieve step template name.");
        ShowCritical("Failed to start step. Could not retrieve step template name.");
        throw InvalidOperationException("Could not retrieve step template name.");
    }
    const std::string& key = *node->NodeType->Value;
    StepData* step = FindTemplate(key);
    if (!step) {
        Engine::Console::LogError("Step template (" + key + ") is missing from StepDataTypes");
        ShowCritical("Failed to start step. Step template not implemented.");
        throw KeyNotFoundException("Step template (" + key + ") is missing from StepDataTypes");
    }
    // Both are stored before `GetStepData` runs, because it reads the properties and, for parts,
    // the directive too. If it throws, the template keeps the new directive with its fields only
    // partly updated.
    step->_workDirectiveType = directive;
    step->_properties = node->Property ? *node->Property : PropertyList{};
    step->GetStepData();
    return *step;
}

// Takes the list to search, so it also serves the children of a property, as with "move_distance".
// A missing property and one without a value throw different exceptions.
std::string StepData::GetStepProperty(const PropertyList& properties, std::string_view name) {
    const PropertyType* property = FindProperty(properties, name);
    if (!property) throw KeyNotFoundException("Property type \"" + std::string(name) + "\" not found.");
    std::optional<std::string> value = FirstValue(*property);
    if (!value) throw InvalidOperationException("Property " + std::string(name) + " has no value!");
    return *value;
}

ARStepProperty StepData::GetARStepProperty(std::string_view name) {
    const PropertyType* property = FindProperty(_properties, name);
    if (!property) throw KeyNotFoundException("Property type \"" + std::string(name) + "\" not found.");
    std::optional<std::string> value = FirstValue(*property);
    if (!value) {
        Engine::Console::LogError("Property " + std::string(name) + " has no value!");
        throw InvalidOperationException("Property " + std::string(name) + " has no value!");
    }
    ARStepProperty result;
    result.value = *value;
    PropertyList children = ChildrenOf(*property);
    if (const PropertyType* strategy = FindProperty(children, "strategy")) {
        std::optional<std::string> text = FirstValue(*strategy);
        // A strategy that is absent, blank or unknown is no error: the result keeps the default it
        // was created with.
        if (auto parsed = text ? ParseStepEnum<AR_Strategy>(*text) : std::nullopt)
            result.arStrategy = *parsed;
    }
    switch (result.arStrategy) {
        case AR_Strategy::MarkerAnchoring:
            // If the marker is not registered, the target keeps its default, but the offset below
            // is set all the same.
            if (DocentraSDKObject* marker = DocentraSDKObject::First(InstructionManager::FakeMarkerID)) {
                result.target = &marker->GetTransform();
            }
            result.location = Engine::Vector3(0, 0.25f, 0);
            break;
        case AR_Strategy::ObjectAnchoring:
            // Stands outside the `try` on purpose of effect: a missing or malformed position fails
            // the whole property, while an anchor that can't be found only changes the strategy.
            result.location = ParsePositionProperty(children);
            try {
                const PropertyType* material = FindProperty(children, "material");
                std::optional<std::string> prefix = material ? FirstValue(*material) : std::nullopt;
                if (!prefix) throw KeyNotFoundException("Property type \"material\" not found.");
                // The inner call adds the registry component if the scene object lacks one, so it
                // has to run before the registry is asked.
                DocentraSDKObject* object =
                    DocentraSDKObject::First(FindObjectUIDInMaterialSpecification(*prefix));
                if (!object) throw KeyNotFoundException("The anchoring object is not registered.");
                result.target = &object->GetTransform();
            } catch (const std::exception&) {
                // Reached when the material is missing, can't be resolved or is not registered.
                // The position read above is kept, now without an object to anchor to.
                result.arStrategy = AR_Strategy::StaticAnchoring;
                result.target = nullptr;
            }
            break;
        default:
            break;
    }
    return result;
}

// Only the text is stripped; the strategy, target and location stay as they were read.
ARStepProperty StepData::GetHTMLInstructionProperty() {
    ARStepProperty instruction = GetARStepProperty("Instruction");
    instruction.value = StripFormatting(instruction.value);
    return instruction;
}

Engine::Vector3 StepData::ParsePositionProperty(const PropertyList& properties) {
    const PropertyType* position = FindProperty(properties, "position");
    if (!position) throw KeyNotFoundException("Property type \"position\" not found.");
    return VectorOf(ValuesOf(*position), [](const std::string& text) { return ParseFloat(text); });
}

std::vector<PartStepProperty> StepData::GetParts() {
    // These point into `_properties`, which the loop below does not change. Collecting them first
    // makes a step without parts fail before any lookup is done.
    std::vector<const PropertyType*> parts;
    for (const auto& property : _properties) {
        if (IdOf(property) == "Part") parts.push_back(&property);
    }
    if (parts.empty()) throw KeyNotFoundException("Step doesn't contain parts");
    std::vector<PartStepProperty> result;
    for (const PropertyType* part : parts) {
        PartStepProperty read;
        std::optional<std::string> prefix = FirstValue(*part);
        // One bad part makes the whole call throw, so callers never get a partial list. Registry
        // components added for earlier parts stay in place.
        if (!prefix) throw InvalidOperationException("Property Part has no value!");
        read.partID = FindObjectUIDInMaterialSpecification(*prefix);
        // The child list has to exist even though the strategy inside it is optional.
        if (!part->Property) throw InvalidOperationException("Part " + *prefix + " has no child properties.");
        PropertyList children = *part->Property;
        if (const PropertyType* strategy = FindProperty(children, "strategy")) {
            std::optional<std::string> text = FirstValue(*strategy);
            if (auto parsed = text ? ParseStepEnum<AR_PartStrategy>(*text) : std::nullopt)
                read.arPartStrategy = *parsed;
        }
        // Distance and direction are required for this strategy alone; for others they are not
        // even read.
        if (read.arPartStrategy == AR_PartStrategy::MovingAnimation) {
            std::string distance = GetStepProperty(children, "move_distance");
            std::optional<float> parsed = ParseGroupedFloat(distance);
            if (!parsed) throw FormatException("The move distance '" + distance + "' is not a number.");
            read.moveDistance = *parsed;
            const PropertyType* direction = FindProperty(children, "move_direction");
            if (!direction) throw KeyNotFoundException("Property type \"move_direction\" not found.");
            // The direction is kept at the length given: "0", "0", "2" stays (0, 0, 2) and is not
            // scaled to 1.
            read.moveDirection = VectorOf(ValuesOf(*direction),
                                          [](const std::string& text) { return ParseGroupedFloat(text); });
        }
        result.push_back(std::move(read));
    }
    return result;
}

// A list that is returned holds at least one part, since `GetParts` throws when there are none;
// null covers every failure it reports.
std::optional<std::vector<PartStepProperty>> StepData::PartsOrNone() {
    try {
        return GetParts();
    } catch (const std::exception& e) {
        Engine::Console::LogException(e);
        return std::nullopt;
    }
}

ARStepProperty StepData::MovieOrNone() {
    try {
        return GetARStepProperty("movie");
    } catch (const std::exception&) {
        Engine::Console::Log("No movie found.");
        return ARStepProperty{};
    }
}

std::string StepData::FindObjectUIDInMaterialSpecification(const std::string& prefix) {
    // An identifier that another begins with ("MS1" beside "MS10") names its own MaterialSpecification entry.
    if (!Isa95::B2MML::v0600::FindMaterialSpecification(_workDirectiveType, prefix))
        throw KeyNotFoundException("Could not find materialSpecification with ID: " + prefix);
    // Gives either the identifier or a text that says what is wrong, which is wrapped into a
    // sentence for the exception.
    auto found = Isa95::B2MML::v0600::PartObjectId(_workDirectiveType, prefix);
    if (!found) throw FormatException("The " + found.error() + ".");
    const std::string& identifier = *found;
    Engine::SceneObject* object = WorkStepHooks::SceneObjectByIdentifier(identifier);
    if (!object)
        throw KeyNotFoundException("Local file does not contain the part uID from this step. (" + identifier +
                                   ")");
    // The object may be in the scene without being registered. Adding the component under this
    // identifier lets later lookups by ID find it, and the check keeps a repeated step from adding
    // a second one.
    if (!object->GetComponent<DocentraSDKObject>())
        object->AddComponent<DocentraSDKObject>().Initialize(identifier);
    return identifier;
}

// Copies the text outside angle brackets: "<b>Turn</b> left" becomes "Turn left". Character
// entities such as "&amp;" are left as they are.
std::string StepData::StripFormatting(std::string_view text) {
    std::string result;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t open = text.find('<', at);
        if (open == std::string_view::npos) {
            result.append(text.substr(at));
            break;
        }
        result.append(text.substr(at, open - at));
        std::size_t close = text.find('>', open);
        if (close != std::string_view::npos) {
            at = close + 1;
            continue;
        }
        // With no closing bracket in the rest of the text, only the rest of the line is dropped:
        // "A <b", a line break and "B" keep "A ", the break and "B". On the last line everything
        // from the bracket on goes.
        std::size_t lineEnd = text.find('\n', open);
        if (lineEnd == std::string_view::npos) break;
        at = lineEnd;
    }
    return result;
}

// Reads a number with optional thousands commas and one sign, in front or behind: "1,250.5-" gives
// -1250.5. Null is returned for text in another form, so the caller can word its own error.
std::optional<float> StepData::ParseGroupedFloat(std::string_view text) {
    std::string_view trimmed = Trim(text);
    bool negative = false;
    if (!trimmed.empty() && (trimmed.front() == '-' || trimmed.front() == '+')) {
        negative = trimmed.front() == '-';
        // Only one sign is taken off. In "-5-" the second one is left among the digits and is
        // rejected there.
        trimmed.remove_prefix(1);
    } else if (!trimmed.empty() && (trimmed.back() == '-' || trimmed.back() == '+')) {
        negative = trimmed.back() == '-';
        trimmed.remove_suffix(1);
    }
    std::string_view whole = trimmed.substr(0, trimmed.find('.'));
    // `whole` is shorter than the text only when a dot was found. Without this check, `substr`
    // would be asked to start past the end and would throw.
    std::string_view fraction =
        whole.size() < trimmed.size() ? trimmed.substr(whole.size() + 1) : std::string_view();
    // Either side of the dot may be empty, but not both: "5." and ".5" are numbers, a lone "." is
    // not.
    if (whole.empty() && fraction.empty()) return std::nullopt;
    std::string digits;
    std::size_t group = 0;
    bool grouped = false;
    for (char c : whole) {
        if (c == ',') {
            // The first group has one to three digits, every later group three.
            if (group == 0 || (grouped && group != 3) || group > 3) return std::nullopt;
            grouped = true;
            group = 0;
        } else if (c >= '0' && c <= '9') {
            digits.push_back(c);
            ++group;
        } else {
            return std::nullopt;
        }
    }
    // The last group has no comma after it, so it is checked here. "1,25" is refused rather than
    // read as 125.
    if (grouped && group != 3) return std::nullopt;
    for (char c : fraction) {
        // A second dot ends up in the fraction and fails here, as does a comma after the dot.
        if (c < '0' || c > '9') return std::nullopt;
    }
    // Gives ".5" a leading zero, so the text passed on is "0.5".
    if (digits.empty()) digits.push_back('0');
    if (!fraction.empty()) {
        digits.push_back('.');
        digits.append(fraction);
    }
    float value = 0;
    // `from_chars` ignores the locale, so the dot is the decimal sign on each machine. A value too
    // large for a float sets the error and gives null.
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace Zyvo::Work
