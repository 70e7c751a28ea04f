/*
 * Builds the outgoing job-start and step-completed documents and turns received text into a step
 * reply or a notice, with lookups that walk the parsed directive. Writers fill a caller-owned
 * template object in place and then serialise it, so one template can be reused for message after
 * message. Readers parse under size limits, check the few fields the conversation depends on and
 * report problems as error text. The lookups treat absent levels of the document as ordinary and
 * answer null or nullopt; the pointers they return point into the document passed in, which must
 * outlive them.
 */
#include "isa95/b2mml/WorkInstructionDocuments.hpp"

#include <cmath>

#include "core/Exceptions.hpp"
#include "core/Text.hpp"
#include "core/TextForm.hpp"
#include "isa95/b2mml/detail/JsonText.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

namespace {

// Value[0].ValueString of a property-like object, created where missing.
std::optional<std::string>& FirstValueText(List<ValueType>& values) {
    if (!values) values.emplace();
    if (values->empty()) values->emplace_back();
    auto& valueString = values->front().ValueString;
    if (!valueString) valueString.emplace();
    // The reference points into the list, so it must be used before the list grows or is
    // destroyed. Further values of the list are left as they are.
    return valueString->Value;
}

// Null covers both a missing identifier and one without text; an identifier holding an empty text
// still gives a non-null pointer.
const std::string* IdText(const Box<IdentifierType>& id) { return id && id->Value ? &*id->Value : nullptr; }

}  // namespace

std::expected<WorkDirectiveType, JsonError> ReadJobStartTemplate(std::string_view templateText) {
    return ReadJson<WorkDirectiveType>(templateText);
}

// Changes the caller's template: a second call replaces the identifier of the first, and other
// fields are written as they stand.
std::string WriteJobStart(WorkDirectiveType& jobStart, std::string_view jobOrderId) {
    if (!jobStart.ID) jobStart.ID.emplace();
    jobStart.ID->Value = std::string(jobOrderId);
    return WriteJson(jobStart);
}

WorkAlertType StepCompletedTemplate() {
    auto alert = ReadJson<WorkAlertType>(BuiltInStepCompletedTemplate);
    // The text is a constant of the program, so no caller input can cause a failure here; it is
    // thrown instead of returned.
    if (!alert)
        throw InvalidOperationException("The built-in work-alert template does not read: " +
                                        alert.error().ToString());
    return std::move(*alert);
}

std::string WriteStepCompleted(WorkAlertType& alert, std::string_view workDirectiveId,
                               std::string_view activeStepId) {
    if (!alert.Property) alert.Property.emplace();
    static constexpr std::string_view ids[] = {"workDirective", "activeStep"};
    // The current size picks the identifier to add: an empty list gains "workDirective" then
    // "activeStep", a list of one gains only "activeStep", and a longer list gains nothing.
    // Properties already there keep their IDs, and the texts below go in by position, so a
    // template must list the work directive first.
    while (alert.Property->size() < 2) {
        std::string id(ids[alert.Property->size()]);
        alert.Property->emplace_back().ID.emplace().Value = std::move(id);
    }
    FirstValueText((*alert.Property)[0].Value) = std::string(workDirectiveId);
    FirstValueText((*alert.Property)[1].Value) = std::string(activeStepId);
    return WriteJson(alert);
}

std::expected<StepCompletedNotice, std::string> ReadStepCompletedNotice(std::string_view payload,
                                                                        const JsonReadOptions& limits) {
    auto alert = ReadJson<WorkAlertType>(payload, limits);
    if (!alert) return std::unexpected("the notice is not a work alert: " + alert.error().ToString());
    if (!alert->Category || alert->Category->Value != StepCompletedCategory) {
        return std::unexpected(std::string("the notice is not of the category \"") +
                               std::string(StepCompletedCategory) + "\"");
    }
    // Finds the first property with this ID that also has a text in its first value; a namesake
    // without one is passed over and the search goes on. The result points into the parsed alert.
    auto text = [&](std::string_view id) -> const std::string* {
        if (!alert->Property) return nullptr;
        for (const auto& property : *alert->Property) {
            const std::string* name = IdText(property.ID);
            if (!name || *name != id || !property.Value || property.Value->empty()) continue;
            const auto& valueString = property.Value->front().ValueString;
            if (valueString && valueString->Value) return &*valueString->Value;
        }
        return nullptr;
    };
    const std::string* directive = text("workDirective");
    const std::string* step = text("activeStep");
    if (!directive || !step)
        return std::unexpected(std::string("the notice does not name its work directive and step"));
    // The texts are copied because both pointers refer to the local alert, which ends with this
    // call.
    return StepCompletedNotice{*directive, *step};
}

std::expected<StepReply, std::string> ReadStepReply(std::string_view body, const JsonReadOptions& limits) {
    auto directive = ReadJson<WorkDirectiveType>(body, limits);
    if (!directive)
        return std::unexpected("the reply is not a work directive: " + directive.error().ToString());
    // The presence of an ID decides first: such a reply is a step or an error, and its poll flag
    // is never looked at.
    if (directive->ID) {
        const std::string* id = IdText(directive->ID);
        if (!id || id->empty()) return std::unexpected(std::string("the reply's step has no identifier"));
        return StepReply{StepReplyKind::Step, std::move(*directive)};
    }

    // The flag is taken by position; the parameter's own ID is not checked. The pointer refers
    // into the directive.
    const std::string* flag = nullptr;
    const auto& parameters = directive->Parameter;
    if (parameters && !parameters->empty() && parameters->front().Value &&
        !parameters->front().Value->empty()) {
        const auto& valueString = parameters->front().Value->front().ValueString;
        if (valueString && valueString->Value) flag = &*valueString->Value;
    }
    if (!flag) return std::unexpected(std::string("the reply has neither a step identifier nor a poll flag"));
    auto polling = ParseBool(*flag);
    if (!polling) {
        return std::unexpected("the poll flag " + JsonText::Excerpt(*flag) + " is neither true nor false");
    }
    // "true" gives NotReady and "false" gives Finished. The directive is moved out only here,
    // after the last use of the flag that points into it.
    return StepReply{*polling ? StepReplyKind::NotReady : StepReplyKind::Finished, std::move(*directive)};
}

const WorkflowSpecificationNodeType* StepNode(const WorkDirectiveType& directive) {
    const auto& specifications = directive.WorkflowSpecification;
    if (!specifications || specifications->empty()) return nullptr;
    // Only the first specification counts: if it has no nodes, later ones are not tried.
    const auto& nodes = specifications->front().Node;
    if (!nodes || nodes->empty()) return nullptr;
    return &nodes->front();
}

std::optional<std::string> StepKind(const WorkDirectiveType& directive) {
    const WorkflowSpecificationNodeType* node = StepNode(directive);
    if (!node || !node->NodeType) return std::nullopt;
    // The text is passed on unchecked, so callers must handle kinds they do not know.
    return node->NodeType->Value;
}

std::vector<const WorkflowSpecificationPropertyType*> FindSettings(
    const List<WorkflowSpecificationPropertyType>& settings, std::string_view id) {
    std::vector<const WorkflowSpecificationPropertyType*> found;
    if (!settings) return found;
    for (const auto& setting : *settings) {
        const std::string* text = IdText(setting.ID);
        // Entries without an identifier text are skipped and duplicates are all kept. The pointers
        // stay valid only while the list is alive and unchanged.
        if (text && *text == id) found.push_back(&setting);
    }
    return found;
}

const WorkflowSpecificationPropertyType* FindSetting(const List<WorkflowSpecificationPropertyType>& settings,
                                                     std::string_view id) {
    if (!settings) return nullptr;
    for (const auto& setting : *settings) {
        const std::string* text = IdText(setting.ID);
        if (text && *text == id) return &setting;
    }
    return nullptr;
}

std::optional<std::string> SettingText(const WorkflowSpecificationPropertyType& setting, std::size_t index) {
    // With two values, index 2 already gives nullopt, the same answer as for a value without text.
    if (!setting.Value || index >= setting.Value->size()) return std::nullopt;
    const auto& valueString = (*setting.Value)[index].ValueString;
    if (!valueString) return std::nullopt;
    return valueString->Value;
}

std::optional<double> ParseSettingNumber(std::string_view text) {
    auto value = ParseDouble(Trim(text));
    // Rejects infinities and NaN, so a caller that gets a number can calculate with it.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

const OpMaterialSpecificationType* FindMaterialSpecification(const WorkDirectiveType& directive,
                                                             std::string_view specificationId) {
    const auto& specifications = directive.MaterialSpecification;
    // Every identifier begins with the empty one.
    if (!specifications || specificationId.empty()) return nullptr;
    // An exact match first, so that "Part1" does not pick "Part10" listed before it.
    for (const auto& specification : *specifications) {
        const std::string* id = IdText(specification.ID);
        if (id && *id == specificationId) return &specification;
    }
    // Reached only without an exact match. With "Part10" and "Part12" listed, "Part1" gives
    // "Part10", the first in list order.
    for (const auto& specification : *specifications) {
        const std::string* id = IdText(specification.ID);
        if (id && id->starts_with(specificationId)) return &specification;
    }
    return nullptr;
}

std::expected<std::string, std::string> PartObjectId(const WorkDirectiveType& directive,
                                                     std::string_view specificationId) {
    const OpMaterialSpecificationType* specification = FindMaterialSpecification(directive, specificationId);
    if (!specification) {
        return std::unexpected("no material specification for " + JsonText::Excerpt(specificationId));
    }
    // The dereference relies on the lookup returning only entries whose ID has text. The name may
    // be longer than the requested one after a prefix match.
    std::string name = JsonText::Excerpt(*IdText(specification->ID));
    const auto& definitions = specification->MaterialDefinitionID;
    if (!definitions || definitions->empty() || !definitions->front().Value) {
        return std::unexpected("material specification " + name + " has no material definition");
    }
    const std::string& definition = *definitions->front().Value;
    std::size_t marker = definition.find("uID");
    if (marker == std::string::npos) {
        return std::unexpected("the material definition of specification " + name + " has no \"uID\"");
    }
    // Keeps the marker itself and everything after it: "Scene/uID42" gives "uID42". The search is
    // case-sensitive and stops at the first occurrence.
    return definition.substr(marker);
}

}  // namespace Zyvo::Isa95::B2MML::v0600
