#pragma once

#include <cstddef>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "isa95/b2mml/Json.hpp"
#include "isa95/b2mml/generated/WorkAlert.hpp"
#include "isa95/b2mml/generated/WorkDefinition.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

// The three documents of the work-instruction conversation: the job-start work directive (sent), the
// current-step work directive (received) and the step-completed work alert (sent).

// The job-start template the application ships; the work session may take another one from a setting.
inline constexpr std::string_view BuiltInJobStartTemplate =
    "{'id': {'value': ''}, 'parameter': [{'id': {'value': 'FIREBASE_APP_ID'}, "
    "'value': [{'valueString': {'value': 'DUMY_VALUE'}}]}]}";

// The work-alert template of the step-completed notice.
inline constexpr std::string_view BuiltInStepCompletedTemplate =
    "{'category': {'value': 'Step Completed'}, 'property': ["
    "{'id': {'value': 'workDirective'}, 'value': [{'valueString': {'value': ''}}]}, "
    "{'id': {'value': 'activeStep'}, 'value': [{'valueString': {'value': ''}}]}]}";

inline constexpr std::string_view StepCompletedCategory = "Step Completed";

// What a document received from the job back end or its broker may take and build. Real steps are about 20 KB
// with a few hundred objects; these limits take fifty times that, written compactly or indented, and bound
// what a read builds to some 40 MB. A caller that expects more raises them.
inline constexpr JsonReadOptions ReceivedDocumentLimits{.MaxDepth = DefaultMaxDepth,
                                                        .MaxInputBytes = 1024 * 1024,
                                                        .MaxObjects = 32 * 1024,
                                                        .MaxItems = 32 * 1024};

// ----- job start -----

std::expected<WorkDirectiveType, JsonError> ReadJobStartTemplate(
    std::string_view templateText = BuiltInJobStartTemplate);
// Sets ID.Value of the template to the job order's identifier and writes the directive.
std::string WriteJobStart(WorkDirectiveType& jobStart, std::string_view jobOrderId);

// ----- step completed -----

// The built-in template, read.
WorkAlertType StepCompletedTemplate();
// Sets the text of the first property's value (the job's work directive) and of the second's (the current
// step), creating what the alert lacks of those two properties, and writes the alert.
std::string WriteStepCompleted(WorkAlertType& alert, std::string_view workDirectiveId,
                               std::string_view activeStepId);

// A step-completed notice as the broker relays it: the work directive and the step it names.
struct StepCompletedNotice {
    std::string WorkDirective;
    std::string ActiveStep;
};
// Reads a notice in the work-alert form above: its category must be exactly StepCompletedCategory, and the
// properties "workDirective" and "activeStep" (found by their ID, in any order) must each hold a value text.
// Any other text, or one beyond `limits`, is an error naming what is missing.
std::expected<StepCompletedNotice, std::string> ReadStepCompletedNotice(
    std::string_view payload, const JsonReadOptions& limits = ReceivedDocumentLimits);

// ----- current step -----

enum class StepReplyKind {
    Step,      // the directive has an ID: the current step
    NotReady,  // no ID and the poll flag true: ask again after the poll interval
    Finished,  // no ID and the poll flag false: all steps are done
};

struct StepReply {
    StepReplyKind Kind;
    WorkDirectiveType Directive;
};

// Reads a reply to the current-step request. A reply whose ID holds no text is an error. The poll flag,
// Parameter[0].Value[0].ValueString.Value of a reply without ID, is "true" or "false" in any letter case and
// with surrounding white space; any other text, a missing flag or a text that is no work directive (or one
// beyond `limits`) is an error to log, after which the caller asks again.
std::expected<StepReply, std::string> ReadStepReply(std::string_view body,
                                                    const JsonReadOptions& limits = ReceivedDocumentLimits);

// The step: the first node of the first workflow specification; null when there is none.
const WorkflowSpecificationNodeType* StepNode(const WorkDirectiveType& directive);
// The step kind, NodeType.Value of the step node: "assemble", "disassemble", "notify" or "unfasten".
std::optional<std::string> StepKind(const WorkDirectiveType& directive);

// Settings (node properties or child properties) whose ID.Value equals `id` exactly, in list order.
std::vector<const WorkflowSpecificationPropertyType*> FindSettings(
    const List<WorkflowSpecificationPropertyType>& settings, std::string_view id);
// The first of them, or null.
const WorkflowSpecificationPropertyType* FindSetting(const List<WorkflowSpecificationPropertyType>& settings,
                                                     std::string_view id);
// The text of a setting: Value[index].ValueString.Value.
std::optional<std::string> SettingText(const WorkflowSpecificationPropertyType& setting,
                                       std::size_t index = 0);
// A number written as setting text, culture-invariantly: "." as decimal separator, no group separators,
// nothing after the number ("0,5" and "1.5m" are not numbers); surrounding white space is allowed.
std::optional<double> ParseSettingNumber(std::string_view text);

// The material specification of a part: the one whose ID.Value equals `specificationId`, else the first whose
// ID.Value begins with it; none for an empty identifier.
const OpMaterialSpecificationType* FindMaterialSpecification(const WorkDirectiveType& directive,
                                                             std::string_view specificationId);
// The identifier of the scene object of a part: MaterialDefinitionID[0].Value of its MaterialSpecification
// entry from the first "uID" on. An error naming the entry's id when there is no such entry, no material
// definition or no "uID" in it.
std::expected<std::string, std::string> PartObjectId(const WorkDirectiveType& directive,
                                                     std::string_view specificationId);

}  // namespace Zyvo::Isa95::B2MML::v0600
