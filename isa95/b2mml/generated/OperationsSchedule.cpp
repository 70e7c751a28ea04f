// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#include "isa95/b2mml/ClassOps.hpp"
#include "isa95/b2mml/generated/OperationsSchedule.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

ZYVO_B2MML_CLASS_DEFAULTS(OperationsScheduleType);

ZYVO_B2MML_CLASS_DEFAULTS(OperationsRequestType);

ZYVO_B2MML_CLASS_DEFAULTS(OpSegmentRequirementType);

ZYVO_B2MML_CLASS_DEFAULTS(GetOperationsScheduleType);

ZYVO_B2MML_CLASS_DEFAULTS(GetOperationsScheduleTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowOperationsScheduleType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowOperationsScheduleTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessOperationsScheduleType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessOperationsScheduleTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeOperationsScheduleType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeOperationsScheduleTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeOperationsScheduleType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeOperationsScheduleTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondOperationsScheduleType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondOperationsScheduleTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelOperationsScheduleType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelOperationsScheduleTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncOperationsScheduleType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncOperationsScheduleTypeDataArea);

namespace {

constexpr MemberInfo kOperationsScheduleTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<OperationsScheduleType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OperationsScheduleType*>(o)->Description; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<OperationsScheduleType*>(o)->HierarchyScope; }},
    {.Name = "OperationsType", .JsonKey = "operationsType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::OperationsTypeType, .XmlName = "OperationsType", .Field = [](void* o) -> void* { return &static_cast<OperationsScheduleType*>(o)->OperationsType; }},
    {.Name = "StartTime", .JsonKey = "startTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::StartTimeType, .XmlName = "StartTime", .Field = [](void* o) -> void* { return &static_cast<OperationsScheduleType*>(o)->StartTime; }},
    {.Name = "EndTime", .JsonKey = "endTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EndTimeType, .XmlName = "EndTime", .Field = [](void* o) -> void* { return &static_cast<OperationsScheduleType*>(o)->EndTime; }},
    {.Name = "ScheduleState", .JsonKey = "scheduleState", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequestStateType, .XmlName = "ScheduleState", .Field = [](void* o) -> void* { return &static_cast<OperationsScheduleType*>(o)->ScheduleState; }},
    {.Name = "PublishedDate", .JsonKey = "publishedDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PublishedDateType, .XmlName = "PublishedDate", .Field = [](void* o) -> void* { return &static_cast<OperationsScheduleType*>(o)->PublishedDate; }},
    {.Name = "OperationsRequest", .JsonKey = "operationsRequest", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsRequestType, .XmlName = "OperationsRequest", .Field = [](void* o) -> void* { return &static_cast<OperationsScheduleType*>(o)->OperationsRequest; }},
};

constexpr MemberInfo kOperationsRequestTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<OperationsRequestType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OperationsRequestType*>(o)->Description; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<OperationsRequestType*>(o)->HierarchyScope; }},
    {.Name = "OperationsType", .JsonKey = "operationsType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::OperationsTypeType, .XmlName = "OperationsType", .Field = [](void* o) -> void* { return &static_cast<OperationsRequestType*>(o)->OperationsType; }},
    {.Name = "StartTime", .JsonKey = "startTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::StartTimeType, .XmlName = "StartTime", .Field = [](void* o) -> void* { return &static_cast<OperationsRequestType*>(o)->StartTime; }},
    {.Name = "EndTime", .JsonKey = "endTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EndTimeType, .XmlName = "EndTime", .Field = [](void* o) -> void* { return &static_cast<OperationsRequestType*>(o)->EndTime; }},
    {.Name = "Priority", .JsonKey = "priority", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PriorityType, .XmlName = "Priority", .Field = [](void* o) -> void* { return &static_cast<OperationsRequestType*>(o)->Priority; }},
    {.Name = "OperationsDefinitionID", .JsonKey = "operationsDefinitionID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::OperationsDefinitionIDType, .XmlName = "OperationsDefinitionID", .Field = [](void* o) -> void* { return &static_cast<OperationsRequestType*>(o)->OperationsDefinitionID; }},
    {.Name = "RequestState", .JsonKey = "requestState", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequestStateType, .XmlName = "RequestState", .Field = [](void* o) -> void* { return &static_cast<OperationsRequestType*>(o)->RequestState; }},
    {.Name = "SegmentRequirement", .JsonKey = "segmentRequirement", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpSegmentRequirementType, .XmlName = "SegmentRequirement", .Field = [](void* o) -> void* { return &static_cast<OperationsRequestType*>(o)->SegmentRequirement; }},
    {.Name = "SegmentResponse", .JsonKey = "segmentResponse", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpSegmentResponseType, .XmlName = "SegmentResponse", .Field = [](void* o) -> void* { return &static_cast<OperationsRequestType*>(o)->SegmentResponse; }},
};

constexpr MemberInfo kOpSegmentRequirementTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<OpSegmentRequirementType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OpSegmentRequirementType*>(o)->Description; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<OpSegmentRequirementType*>(o)->HierarchyScope; }},
    {.Name = "OperationsType", .JsonKey = "operationsType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::OperationsTypeType, .XmlName = "OperationsType", .Field = [](void* o) -> void* { return &static_cast<OpSegmentRequirementType*>(o)->OperationsType; }},
    {.Name = "ProcessSegmentID", .JsonKey = "processSegmentID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessSegmentIDType, .XmlName = "ProcessSegmentID", .Field = [](void* o) -> void* { return &static_cast<OpSegmentRequirementType*>(o)->ProcessSegmentID; }},
    {.Name = "EarliestStartTime", .JsonKey = "earliestStartTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EarliestStartTimeType, .XmlName = "EarliestStartTime", .Field = [](void* o) -> void* { return &static_cast<OpSegmentRequirementType*>(o)->EarliestStartTime; }},
    {.Name = "LatestEndTime", .JsonKey = "latestEndTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LatestEndTimeType, .XmlName = "LatestEndTime", .Field = [](void* o) -> void* { return &static_cast<OpSegmentRequirementType*>(o)->LatestEndTime; }},
    {.Name = "Duration", .JsonKey = "duration", .Kind = MemberKind::Element, .Value = ValueKind::Text, .XmlName = "Duration", .XmlType = "duration", .Field = [](void* o) -> void* { return &static_cast<OpSegmentRequirementType*>(o)->Duration; }},
    {.Name = "OperationsDefinitionID", .JsonKey = "operationsDefinitionID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::OperationsDefinitionIDType, .XmlName = "OperationsDefinitionID", .Field = [](void* o) -> void* { return &static_cast<OpSegmentRequirementType*>(o)->OperationsDefinitionID; }},
    {.Name = "SegmentState", .JsonKey = "segmentState", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequestStateType, .XmlName = "SegmentState", .Field = [](void* o) -> void* { return &static_cast<OpSegmentRequirementType*>(o)->SegmentState; }},
    {.Name = "SegmentParameter", .JsonKey = "segmentParameter", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ParameterType, .XmlName = "SegmentParameter", .Field = [](void* o) -> void* { return &static_cast<OpSegmentRequirementType*>(o)->SegmentParameter; }},
    {.Name = "PersonnelRequirement", .JsonKey = "personnelRequirement", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpPersonnelRequirementType, .XmlName = "PersonnelRequirement", .Field = [](void* o) -> void* { return &static_cast<OpSegmentRequirementType*>(o)->PersonnelRequirement; }},
    {.Name = "EquipmentRequirement", .JsonKey = "equipmentRequirement", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpEquipmentRequirementType, .XmlName = "EquipmentRequirement", .Field = [](void* o) -> void* { return &static_cast<OpSegmentRequirementType*>(o)->EquipmentRequirement; }},
    {.Name = "PhysicalAssetRequirement", .JsonKey = "physicalAssetRequirement", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpPhysicalAssetRequirementType, .XmlName = "PhysicalAssetRequirement", .Field = [](void* o) -> void* { return &static_cast<OpSegmentRequirementType*>(o)->PhysicalAssetRequirement; }},
    {.Name = "MaterialRequirement", .JsonKey = "materialRequirement", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpMaterialRequirementType, .XmlName = "MaterialRequirement", .Field = [](void* o) -> void* { return &static_cast<OpSegmentRequirementType*>(o)->MaterialRequirement; }},
    {.Name = "SegmentRequirement", .JsonKey = "segmentRequirement", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpSegmentRequirementType, .XmlName = "SegmentRequirement", .Field = [](void* o) -> void* { return &static_cast<OpSegmentRequirementType*>(o)->SegmentRequirement; }},
    {.Name = "RequiredByRequestedSegmentResponse", .JsonKey = "requiredByRequestedSegmentResponse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequiredByRequestedSegmentResponseType, .XmlName = "RequiredByRequestedSegmentResponse", .Field = [](void* o) -> void* { return &static_cast<OpSegmentRequirementType*>(o)->RequiredByRequestedSegmentResponse; }},
};

constexpr MemberInfo kGetOperationsScheduleTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetOperationsScheduleType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetOperationsScheduleTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetOperationsScheduleType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetOperationsScheduleType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetOperationsScheduleType*>(o)->versionID; }},
};

constexpr MemberInfo kGetOperationsScheduleTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetOperationsScheduleTypeDataArea*>(o)->Get; }},
    {.Name = "OperationsSchedule", .JsonKey = "operationsSchedule", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsScheduleType, .XmlName = "OperationsSchedule", .Field = [](void* o) -> void* { return &static_cast<GetOperationsScheduleTypeDataArea*>(o)->OperationsSchedule; }},
};

constexpr MemberInfo kShowOperationsScheduleTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowOperationsScheduleType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowOperationsScheduleTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowOperationsScheduleType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowOperationsScheduleType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowOperationsScheduleType*>(o)->versionID; }},
};

constexpr MemberInfo kShowOperationsScheduleTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowOperationsScheduleTypeDataArea*>(o)->Show; }},
    {.Name = "OperationsSchedule", .JsonKey = "operationsSchedule", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsScheduleType, .XmlName = "OperationsSchedule", .Field = [](void* o) -> void* { return &static_cast<ShowOperationsScheduleTypeDataArea*>(o)->OperationsSchedule; }},
};

constexpr MemberInfo kProcessOperationsScheduleTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessOperationsScheduleType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessOperationsScheduleTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessOperationsScheduleType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessOperationsScheduleType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessOperationsScheduleType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessOperationsScheduleTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessOperationsScheduleTypeDataArea*>(o)->Process; }},
    {.Name = "OperationsSchedule", .JsonKey = "operationsSchedule", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsScheduleType, .XmlName = "OperationsSchedule", .Field = [](void* o) -> void* { return &static_cast<ProcessOperationsScheduleTypeDataArea*>(o)->OperationsSchedule; }},
};

constexpr MemberInfo kAcknowledgeOperationsScheduleTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeOperationsScheduleType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeOperationsScheduleTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeOperationsScheduleType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeOperationsScheduleType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeOperationsScheduleType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeOperationsScheduleTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeOperationsScheduleTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "OperationsSchedule", .JsonKey = "operationsSchedule", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsScheduleType, .XmlName = "OperationsSchedule", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeOperationsScheduleTypeDataArea*>(o)->OperationsSchedule; }},
};

constexpr MemberInfo kChangeOperationsScheduleTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeOperationsScheduleType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeOperationsScheduleTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeOperationsScheduleType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeOperationsScheduleType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeOperationsScheduleType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeOperationsScheduleTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeOperationsScheduleTypeDataArea*>(o)->Change; }},
    {.Name = "OperationsSchedule", .JsonKey = "operationsSchedule", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsScheduleType, .XmlName = "OperationsSchedule", .Field = [](void* o) -> void* { return &static_cast<ChangeOperationsScheduleTypeDataArea*>(o)->OperationsSchedule; }},
};

constexpr MemberInfo kRespondOperationsScheduleTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondOperationsScheduleType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondOperationsScheduleTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondOperationsScheduleType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondOperationsScheduleType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondOperationsScheduleType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondOperationsScheduleTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondOperationsScheduleTypeDataArea*>(o)->Respond; }},
    {.Name = "OperationsSchedule", .JsonKey = "operationsSchedule", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsScheduleType, .XmlName = "OperationsSchedule", .Field = [](void* o) -> void* { return &static_cast<RespondOperationsScheduleTypeDataArea*>(o)->OperationsSchedule; }},
};

constexpr MemberInfo kCancelOperationsScheduleTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelOperationsScheduleType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelOperationsScheduleTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelOperationsScheduleType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelOperationsScheduleType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelOperationsScheduleType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelOperationsScheduleTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelOperationsScheduleTypeDataArea*>(o)->Cancel; }},
    {.Name = "OperationsSchedule", .JsonKey = "operationsSchedule", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsScheduleType, .XmlName = "OperationsSchedule", .Field = [](void* o) -> void* { return &static_cast<CancelOperationsScheduleTypeDataArea*>(o)->OperationsSchedule; }},
};

constexpr MemberInfo kSyncOperationsScheduleTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncOperationsScheduleType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncOperationsScheduleTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncOperationsScheduleType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncOperationsScheduleType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncOperationsScheduleType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncOperationsScheduleTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncOperationsScheduleTypeDataArea*>(o)->Sync; }},
    {.Name = "OperationsSchedule", .JsonKey = "operationsSchedule", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsScheduleType, .XmlName = "OperationsSchedule", .Field = [](void* o) -> void* { return &static_cast<SyncOperationsScheduleTypeDataArea*>(o)->OperationsSchedule; }},
};

}  // namespace

constinit const ClassInfo Classes::OperationsScheduleType{
    .Name = "OperationsScheduleType",
    .Kind = ClassKind::Object,
    .Members = kOperationsScheduleTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OperationsScheduleType>,
    .BoxOperations = &BoxOpsFor<v0600::OperationsScheduleType>,
    .ListOperations = &ListOpsFor<v0600::OperationsScheduleType>,
    .XmlRootElement = "OperationsSchedule"};

constinit const ClassInfo Classes::OperationsRequestType{
    .Name = "OperationsRequestType",
    .Kind = ClassKind::Object,
    .Members = kOperationsRequestTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OperationsRequestType>,
    .ListOperations = &ListOpsFor<v0600::OperationsRequestType>,
    .XmlRootElement = "OperationsRequest"};

constinit const ClassInfo Classes::OpSegmentRequirementType{
    .Name = "OpSegmentRequirementType",
    .Kind = ClassKind::Object,
    .Members = kOpSegmentRequirementTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OpSegmentRequirementType>,
    .ListOperations = &ListOpsFor<v0600::OpSegmentRequirementType>};

constinit const ClassInfo Classes::GetOperationsScheduleType{
    .Name = "GetOperationsScheduleType",
    .Kind = ClassKind::Message,
    .Members = kGetOperationsScheduleTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetOperationsScheduleType>,
    .XmlRootElement = "GetOperationsSchedule"};

constinit const ClassInfo Classes::GetOperationsScheduleTypeDataArea{
    .Name = "GetOperationsScheduleTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetOperationsScheduleTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetOperationsScheduleTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetOperationsScheduleTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowOperationsScheduleType{
    .Name = "ShowOperationsScheduleType",
    .Kind = ClassKind::Message,
    .Members = kShowOperationsScheduleTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowOperationsScheduleType>,
    .XmlRootElement = "ShowOperationsSchedule"};

constinit const ClassInfo Classes::ShowOperationsScheduleTypeDataArea{
    .Name = "ShowOperationsScheduleTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowOperationsScheduleTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowOperationsScheduleTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowOperationsScheduleTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessOperationsScheduleType{
    .Name = "ProcessOperationsScheduleType",
    .Kind = ClassKind::Message,
    .Members = kProcessOperationsScheduleTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessOperationsScheduleType>,
    .XmlRootElement = "ProcessOperationsSchedule"};

constinit const ClassInfo Classes::ProcessOperationsScheduleTypeDataArea{
    .Name = "ProcessOperationsScheduleTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessOperationsScheduleTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessOperationsScheduleTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessOperationsScheduleTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeOperationsScheduleType{
    .Name = "AcknowledgeOperationsScheduleType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeOperationsScheduleTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeOperationsScheduleType>,
    .XmlRootElement = "AcknowledgeOperationsSchedule"};

constinit const ClassInfo Classes::AcknowledgeOperationsScheduleTypeDataArea{
    .Name = "AcknowledgeOperationsScheduleTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeOperationsScheduleTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeOperationsScheduleTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeOperationsScheduleTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeOperationsScheduleType{
    .Name = "ChangeOperationsScheduleType",
    .Kind = ClassKind::Message,
    .Members = kChangeOperationsScheduleTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeOperationsScheduleType>,
    .XmlRootElement = "ChangeOperationsSchedule"};

constinit const ClassInfo Classes::ChangeOperationsScheduleTypeDataArea{
    .Name = "ChangeOperationsScheduleTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeOperationsScheduleTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeOperationsScheduleTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeOperationsScheduleTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondOperationsScheduleType{
    .Name = "RespondOperationsScheduleType",
    .Kind = ClassKind::Message,
    .Members = kRespondOperationsScheduleTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondOperationsScheduleType>,
    .XmlRootElement = "RespondOperationsSchedule"};

constinit const ClassInfo Classes::RespondOperationsScheduleTypeDataArea{
    .Name = "RespondOperationsScheduleTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondOperationsScheduleTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondOperationsScheduleTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondOperationsScheduleTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelOperationsScheduleType{
    .Name = "CancelOperationsScheduleType",
    .Kind = ClassKind::Message,
    .Members = kCancelOperationsScheduleTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelOperationsScheduleType>,
    .XmlRootElement = "CancelOperationsSchedule"};

constinit const ClassInfo Classes::CancelOperationsScheduleTypeDataArea{
    .Name = "CancelOperationsScheduleTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelOperationsScheduleTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelOperationsScheduleTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelOperationsScheduleTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncOperationsScheduleType{
    .Name = "SyncOperationsScheduleType",
    .Kind = ClassKind::Message,
    .Members = kSyncOperationsScheduleTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncOperationsScheduleType>,
    .XmlRootElement = "SyncOperationsSchedule"};

constinit const ClassInfo Classes::SyncOperationsScheduleTypeDataArea{
    .Name = "SyncOperationsScheduleTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncOperationsScheduleTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncOperationsScheduleTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncOperationsScheduleTypeDataArea>,
    .XmlAnonymous = true};

}  // namespace Zyvo::Isa95::B2MML::v0600
