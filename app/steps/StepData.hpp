#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/steps/StepProperties.hpp"
#include "app/work/NotifyLevel.hpp"
#include "isa95/b2mml/generated/WorkDefinition.hpp"
#include "isa95/b2mml/generated/WorkflowSpecification.hpp"
#include "simulation/kernel/IJob.hpp"
#include "simulation/kernel/SimContext.hpp"

namespace Zyvo::Work {

// A step template: turns the work directive of one received step into what the step executor schedules. The
// four templates are shared for the whole run; every received step rebinds one and overwrites its fields.
// Errors are exceptions: a caller that gets one has no template.
class StepData {
public:
    using WorkDirectiveType = Isa95::B2MML::v0600::WorkDirectiveType;
    using PropertyType = Isa95::B2MML::v0600::WorkflowSpecificationPropertyType;
    using PropertyList = std::vector<PropertyType>;

    explicit StepData(std::string title) : Title(std::move(title)) {}
    virtual ~StepData() = default;
    StepData(const StepData&) = delete;
    StepData& operator=(const StepData&) = delete;

    const std::string Title;
    WorkDirectiveType _workDirectiveType;
    PropertyList _properties;

    // Reads this template's settings from the bound properties.
    virtual void GetStepData() = 0;
    // The step's job tree.
    virtual std::shared_ptr<Simulator::Engine::IJob> CreateJob(Simulator::Engine::SimContext* context) = 0;
    // Cleans up a step ended from outside its tree.
    virtual void FinishStep() = 0;

    // The template of the directive's key, bound to the directive and read.
    static StepData& WorkDirectiveToStepData(const WorkDirectiveType& directive);
    // The template table, in its fixed order; null for a key it does not hold.
    static StepData* FindTemplate(std::string_view key);

    static std::string GetStepProperty(const PropertyList& properties, std::string_view name);
    std::string GetStepProperty(std::string_view name) const { return GetStepProperty(_properties, name); }
    ARStepProperty GetARStepProperty(std::string_view name);
    ARStepProperty GetHTMLInstructionProperty();
    static Engine::Vector3 ParsePositionProperty(const PropertyList& properties);
    std::vector<PartStepProperty> GetParts();
    std::string FindObjectUIDInMaterialSpecification(const std::string& prefix);

    // Removes every tag from "<" to the next ">"; an unclosed tag goes up to the end of its line.
    static std::string StripFormatting(std::string_view text);
    // A number in the invariant culture with group separators: white space around, a sign before or after,
    // no exponent. Group separators must stand between groups of three digits of the whole part.
    static std::optional<float> ParseGroupedFloat(std::string_view text);

protected:
    // The parts, or none (with the error logged) when they cannot be read.
    std::optional<std::vector<PartStepProperty>> PartsOrNone();
    // The "movie" property, or the default record (with "No movie found." logged) when there is none.
    ARStepProperty MovieOrNone();
};

}  // namespace Zyvo::Work
