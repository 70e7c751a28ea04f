// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#include "isa95/b2mml/ClassOps.hpp"
#include "isa95/b2mml/generated/WorkSchedule.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

ZYVO_B2MML_CLASS_DEFAULTS(WorkScheduleType);

ZYVO_B2MML_CLASS_DEFAULTS(WorkRequestType);

ZYVO_B2MML_CLASS_DEFAULTS(JobListType);

ZYVO_B2MML_CLASS_DEFAULTS(JobOrderType);

ZYVO_B2MML_CLASS_DEFAULTS(GetWorkScheduleType);

ZYVO_B2MML_CLASS_DEFAULTS(GetWorkScheduleTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowWorkScheduleType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowWorkScheduleTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessWorkScheduleType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessWorkScheduleTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeWorkScheduleType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeWorkScheduleTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeWorkScheduleType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeWorkScheduleTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondWorkScheduleType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondWorkScheduleTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelWorkScheduleType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelWorkScheduleTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncWorkScheduleType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncWorkScheduleTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(GetJobListType);

ZYVO_B2MML_CLASS_DEFAULTS(GetJobListTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowJobListType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowJobListTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessJobListType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessJobListTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeJobListType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeJobListTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeJobListType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeJobListTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondJobListType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondJobListTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelJobListType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelJobListTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncJobListType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncJobListTypeDataArea);

namespace {

constexpr MemberInfo kWorkScheduleTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<WorkScheduleType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<WorkScheduleType*>(o)->Description; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<WorkScheduleType*>(o)->HierarchyScope; }},
    {.Name = "WorkType", .JsonKey = "workType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::OperationsTypeType, .XmlName = "WorkType", .Field = [](void* o) -> void* { return &static_cast<WorkScheduleType*>(o)->WorkType; }},
    {.Name = "StartTime", .JsonKey = "startTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::StartTimeType, .XmlName = "StartTime", .Field = [](void* o) -> void* { return &static_cast<WorkScheduleType*>(o)->StartTime; }},
    {.Name = "EndTime", .JsonKey = "endTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EndTimeType, .XmlName = "EndTime", .Field = [](void* o) -> void* { return &static_cast<WorkScheduleType*>(o)->EndTime; }},
    {.Name = "ScheduleState", .JsonKey = "scheduleState", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequestStateType, .XmlName = "ScheduleState", .Field = [](void* o) -> void* { return &static_cast<WorkScheduleType*>(o)->ScheduleState; }},
    {.Name = "PublishedDate", .JsonKey = "publishedDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PublishedDateType, .XmlName = "PublishedDate", .Field = [](void* o) -> void* { return &static_cast<WorkScheduleType*>(o)->PublishedDate; }},
    {.Name = "WorkSchedule", .JsonKey = "workSchedule", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkScheduleType, .XmlName = "WorkSchedule", .Field = [](void* o) -> void* { return &static_cast<WorkScheduleType*>(o)->WorkSchedule; }},
    {.Name = "WorkRequest", .JsonKey = "workRequest", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkRequestType, .XmlName = "WorkRequest", .Field = [](void* o) -> void* { return &static_cast<WorkScheduleType*>(o)->WorkRequest; }},
};

constexpr MemberInfo kWorkRequestTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<WorkRequestType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<WorkRequestType*>(o)->Description; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<WorkRequestType*>(o)->HierarchyScope; }},
    {.Name = "Workype", .JsonKey = "workype", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::OperationsTypeType, .XmlName = "Workype", .Field = [](void* o) -> void* { return &static_cast<WorkRequestType*>(o)->Workype; }},
    {.Name = "StartTime", .JsonKey = "startTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::StartTimeType, .XmlName = "StartTime", .Field = [](void* o) -> void* { return &static_cast<WorkRequestType*>(o)->StartTime; }},
    {.Name = "EndTime", .JsonKey = "endTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EndTimeType, .XmlName = "EndTime", .Field = [](void* o) -> void* { return &static_cast<WorkRequestType*>(o)->EndTime; }},
    {.Name = "Priority", .JsonKey = "priority", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PriorityType, .XmlName = "Priority", .Field = [](void* o) -> void* { return &static_cast<WorkRequestType*>(o)->Priority; }},
    {.Name = "WorkRequest", .JsonKey = "workRequest", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkRequestType, .XmlName = "WorkRequest", .Field = [](void* o) -> void* { return &static_cast<WorkRequestType*>(o)->WorkRequest; }},
    {.Name = "JobOrder", .JsonKey = "jobOrder", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::JobOrderType, .XmlName = "JobOrder", .Field = [](void* o) -> void* { return &static_cast<WorkRequestType*>(o)->JobOrder; }},
};

constexpr MemberInfo kJobListTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<JobListType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<JobListType*>(o)->Description; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<JobListType*>(o)->HierarchyScope; }},
    {.Name = "Workype", .JsonKey = "workype", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::OperationsTypeType, .XmlName = "Workype", .Field = [](void* o) -> void* { return &static_cast<JobListType*>(o)->Workype; }},
    {.Name = "StartTime", .JsonKey = "startTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::StartTimeType, .XmlName = "StartTime", .Field = [](void* o) -> void* { return &static_cast<JobListType*>(o)->StartTime; }},
    {.Name = "EndTime", .JsonKey = "endTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EndTimeType, .XmlName = "EndTime", .Field = [](void* o) -> void* { return &static_cast<JobListType*>(o)->EndTime; }},
    {.Name = "JobOrder", .JsonKey = "jobOrder", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::JobOrderType, .XmlName = "JobOrder", .Field = [](void* o) -> void* { return &static_cast<JobListType*>(o)->JobOrder; }},
};

constexpr MemberInfo kJobOrderTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<JobOrderType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<JobOrderType*>(o)->Description; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<JobOrderType*>(o)->HierarchyScope; }},
    {.Name = "WorkType", .JsonKey = "workType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::OperationsTypeType, .XmlName = "WorkType", .Field = [](void* o) -> void* { return &static_cast<JobOrderType*>(o)->WorkType; }},
    {.Name = "WorkMasterID", .JsonKey = "workMasterID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "WorkMasterID", .Field = [](void* o) -> void* { return &static_cast<JobOrderType*>(o)->WorkMasterID; }},
    {.Name = "WorkMasterVersion", .JsonKey = "workMasterVersion", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::VersionType, .XmlName = "WorkMasterVersion", .Field = [](void* o) -> void* { return &static_cast<JobOrderType*>(o)->WorkMasterVersion; }},
    {.Name = "StartTime", .JsonKey = "startTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::StartTimeType, .XmlName = "StartTime", .Field = [](void* o) -> void* { return &static_cast<JobOrderType*>(o)->StartTime; }},
    {.Name = "EndTime", .JsonKey = "endTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EndTimeType, .XmlName = "EndTime", .Field = [](void* o) -> void* { return &static_cast<JobOrderType*>(o)->EndTime; }},
    {.Name = "Priority", .JsonKey = "priority", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PriorityType, .XmlName = "Priority", .Field = [](void* o) -> void* { return &static_cast<JobOrderType*>(o)->Priority; }},
    {.Name = "Command", .JsonKey = "command", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::JobOrderCommandType, .XmlName = "Command", .Field = [](void* o) -> void* { return &static_cast<JobOrderType*>(o)->Command; }},
    {.Name = "CommandRule", .JsonKey = "commandRule", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::JobOrderCommandRuleType, .XmlName = "CommandRule", .Field = [](void* o) -> void* { return &static_cast<JobOrderType*>(o)->CommandRule; }},
    {.Name = "DispatchStatus", .JsonKey = "dispatchStatus", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::JobOrderDispatchStatusType, .XmlName = "DispatchStatus", .Field = [](void* o) -> void* { return &static_cast<JobOrderType*>(o)->DispatchStatus; }},
    {.Name = "JobOrderParameter", .JsonKey = "jobOrderParameter", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ParameterType, .XmlName = "JobOrderParameter", .Field = [](void* o) -> void* { return &static_cast<JobOrderType*>(o)->JobOrderParameter; }},
    {.Name = "PersonnelRequirement", .JsonKey = "personnelRequirement", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpPersonnelRequirementType, .XmlName = "PersonnelRequirement", .Field = [](void* o) -> void* { return &static_cast<JobOrderType*>(o)->PersonnelRequirement; }},
    {.Name = "EquipmentRequirement", .JsonKey = "equipmentRequirement", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpEquipmentRequirementType, .XmlName = "EquipmentRequirement", .Field = [](void* o) -> void* { return &static_cast<JobOrderType*>(o)->EquipmentRequirement; }},
    {.Name = "PhysicalAssetRequirement", .JsonKey = "physicalAssetRequirement", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpPhysicalAssetRequirementType, .XmlName = "PhysicalAssetRequirement", .Field = [](void* o) -> void* { return &static_cast<JobOrderType*>(o)->PhysicalAssetRequirement; }},
    {.Name = "MaterialRequirement", .JsonKey = "materialRequirement", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpMaterialRequirementType, .XmlName = "MaterialRequirement", .Field = [](void* o) -> void* { return &static_cast<JobOrderType*>(o)->MaterialRequirement; }},
};

constexpr MemberInfo kGetWorkScheduleTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetWorkScheduleType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetWorkScheduleTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetWorkScheduleType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetWorkScheduleType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetWorkScheduleType*>(o)->versionID; }},
};

constexpr MemberInfo kGetWorkScheduleTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetWorkScheduleTypeDataArea*>(o)->Get; }},
    {.Name = "WorkSchedule", .JsonKey = "workSchedule", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkScheduleType, .XmlName = "WorkSchedule", .Field = [](void* o) -> void* { return &static_cast<GetWorkScheduleTypeDataArea*>(o)->WorkSchedule; }},
};

constexpr MemberInfo kShowWorkScheduleTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowWorkScheduleType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowWorkScheduleTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowWorkScheduleType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowWorkScheduleType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowWorkScheduleType*>(o)->versionID; }},
};

constexpr MemberInfo kShowWorkScheduleTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowWorkScheduleTypeDataArea*>(o)->Show; }},
    {.Name = "WorkSchedule", .JsonKey = "workSchedule", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkScheduleType, .XmlName = "WorkSchedule", .Field = [](void* o) -> void* { return &static_cast<ShowWorkScheduleTypeDataArea*>(o)->WorkSchedule; }},
};

constexpr MemberInfo kProcessWorkScheduleTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkScheduleType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessWorkScheduleTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkScheduleType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkScheduleType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkScheduleType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessWorkScheduleTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkScheduleTypeDataArea*>(o)->Process; }},
    {.Name = "WorkSchedule", .JsonKey = "workSchedule", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkScheduleType, .XmlName = "WorkSchedule", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkScheduleTypeDataArea*>(o)->WorkSchedule; }},
};

constexpr MemberInfo kAcknowledgeWorkScheduleTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkScheduleType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeWorkScheduleTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkScheduleType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkScheduleType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkScheduleType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeWorkScheduleTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkScheduleTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "WorkSchedule", .JsonKey = "workSchedule", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkScheduleType, .XmlName = "WorkSchedule", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkScheduleTypeDataArea*>(o)->WorkSchedule; }},
};

constexpr MemberInfo kChangeWorkScheduleTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkScheduleType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeWorkScheduleTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkScheduleType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkScheduleType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkScheduleType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeWorkScheduleTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkScheduleTypeDataArea*>(o)->Change; }},
    {.Name = "WorkSchedule", .JsonKey = "workSchedule", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkScheduleType, .XmlName = "WorkSchedule", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkScheduleTypeDataArea*>(o)->WorkSchedule; }},
};

constexpr MemberInfo kRespondWorkScheduleTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondWorkScheduleType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondWorkScheduleTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondWorkScheduleType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondWorkScheduleType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondWorkScheduleType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondWorkScheduleTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondWorkScheduleTypeDataArea*>(o)->Respond; }},
    {.Name = "WorkSchedule", .JsonKey = "workSchedule", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkScheduleType, .XmlName = "WorkSchedule", .Field = [](void* o) -> void* { return &static_cast<RespondWorkScheduleTypeDataArea*>(o)->WorkSchedule; }},
};

constexpr MemberInfo kCancelWorkScheduleTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelWorkScheduleType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelWorkScheduleTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelWorkScheduleType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelWorkScheduleType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelWorkScheduleType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelWorkScheduleTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelWorkScheduleTypeDataArea*>(o)->Cancel; }},
    {.Name = "WorkSchedule", .JsonKey = "workSchedule", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkScheduleType, .XmlName = "WorkSchedule", .Field = [](void* o) -> void* { return &static_cast<CancelWorkScheduleTypeDataArea*>(o)->WorkSchedule; }},
};

constexpr MemberInfo kSyncWorkScheduleTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncWorkScheduleType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncWorkScheduleTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncWorkScheduleType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncWorkScheduleType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncWorkScheduleType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncWorkScheduleTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncWorkScheduleTypeDataArea*>(o)->Sync; }},
    {.Name = "WorkSchedule", .JsonKey = "workSchedule", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkScheduleType, .XmlName = "WorkSchedule", .Field = [](void* o) -> void* { return &static_cast<SyncWorkScheduleTypeDataArea*>(o)->WorkSchedule; }},
};

constexpr MemberInfo kGetJobListTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetJobListType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetJobListTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetJobListType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetJobListType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetJobListType*>(o)->versionID; }},
};

constexpr MemberInfo kGetJobListTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetJobListTypeDataArea*>(o)->Get; }},
    {.Name = "JobList", .JsonKey = "jobList", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::JobListType, .XmlName = "JobList", .Field = [](void* o) -> void* { return &static_cast<GetJobListTypeDataArea*>(o)->JobList; }},
};

constexpr MemberInfo kShowJobListTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowJobListType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowJobListTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowJobListType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowJobListType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowJobListType*>(o)->versionID; }},
};

constexpr MemberInfo kShowJobListTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowJobListTypeDataArea*>(o)->Show; }},
    {.Name = "JobList", .JsonKey = "jobList", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::JobListType, .XmlName = "JobList", .Field = [](void* o) -> void* { return &static_cast<ShowJobListTypeDataArea*>(o)->JobList; }},
};

constexpr MemberInfo kProcessJobListTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessJobListType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessJobListTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessJobListType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessJobListType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessJobListType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessJobListTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessJobListTypeDataArea*>(o)->Process; }},
    {.Name = "JobList", .JsonKey = "jobList", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::JobListType, .XmlName = "JobList", .Field = [](void* o) -> void* { return &static_cast<ProcessJobListTypeDataArea*>(o)->JobList; }},
};

constexpr MemberInfo kAcknowledgeJobListTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeJobListType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeJobListTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeJobListType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeJobListType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeJobListType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeJobListTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeJobListTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "JobList", .JsonKey = "jobList", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::JobListType, .XmlName = "JobList", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeJobListTypeDataArea*>(o)->JobList; }},
};

constexpr MemberInfo kChangeJobListTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeJobListType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeJobListTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeJobListType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeJobListType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeJobListType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeJobListTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeJobListTypeDataArea*>(o)->Change; }},
    {.Name = "JobList", .JsonKey = "jobList", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::JobListType, .XmlName = "JobList", .Field = [](void* o) -> void* { return &static_cast<ChangeJobListTypeDataArea*>(o)->JobList; }},
};

constexpr MemberInfo kRespondJobListTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondJobListType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondJobListTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondJobListType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondJobListType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondJobListType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondJobListTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondJobListTypeDataArea*>(o)->Respond; }},
    {.Name = "JobList", .JsonKey = "jobList", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::JobListType, .XmlName = "JobList", .Field = [](void* o) -> void* { return &static_cast<RespondJobListTypeDataArea*>(o)->JobList; }},
};

constexpr MemberInfo kCancelJobListTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelJobListType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelJobListTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelJobListType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelJobListType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelJobListType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelJobListTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelJobListTypeDataArea*>(o)->Cancel; }},
    {.Name = "JobList", .JsonKey = "jobList", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::JobListType, .XmlName = "JobList", .Field = [](void* o) -> void* { return &static_cast<CancelJobListTypeDataArea*>(o)->JobList; }},
};

constexpr MemberInfo kSyncJobListTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncJobListType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncJobListTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncJobListType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncJobListType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncJobListType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncJobListTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncJobListTypeDataArea*>(o)->Sync; }},
    {.Name = "JobList", .JsonKey = "jobList", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::JobListType, .XmlName = "JobList", .Field = [](void* o) -> void* { return &static_cast<SyncJobListTypeDataArea*>(o)->JobList; }},
};

}  // namespace

constinit const ClassInfo Classes::WorkScheduleType{
    .Name = "WorkScheduleType",
    .Kind = ClassKind::Object,
    .Members = kWorkScheduleTypeMembers,
    .Ops = &ObjectOpsFor<v0600::WorkScheduleType>,
    .BoxOperations = &BoxOpsFor<v0600::WorkScheduleType>,
    .ListOperations = &ListOpsFor<v0600::WorkScheduleType>,
    .XmlRootElement = "WorkSchedule"};

constinit const ClassInfo Classes::WorkRequestType{
    .Name = "WorkRequestType",
    .Kind = ClassKind::Object,
    .Members = kWorkRequestTypeMembers,
    .Ops = &ObjectOpsFor<v0600::WorkRequestType>,
    .ListOperations = &ListOpsFor<v0600::WorkRequestType>,
    .XmlRootElement = "WorkRequest"};

constinit const ClassInfo Classes::JobListType{
    .Name = "JobListType",
    .Kind = ClassKind::Object,
    .Members = kJobListTypeMembers,
    .Ops = &ObjectOpsFor<v0600::JobListType>,
    .ListOperations = &ListOpsFor<v0600::JobListType>,
    .XmlRootElement = "JobList"};

constinit const ClassInfo Classes::JobOrderType{
    .Name = "JobOrderType",
    .Kind = ClassKind::Object,
    .Members = kJobOrderTypeMembers,
    .Ops = &ObjectOpsFor<v0600::JobOrderType>,
    .ListOperations = &ListOpsFor<v0600::JobOrderType>,
    .XmlRootElement = "JobOrder"};

constinit const ClassInfo Classes::GetWorkScheduleType{
    .Name = "GetWorkScheduleType",
    .Kind = ClassKind::Message,
    .Members = kGetWorkScheduleTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetWorkScheduleType>,
    .XmlRootElement = "GetWorkSchedule"};

constinit const ClassInfo Classes::GetWorkScheduleTypeDataArea{
    .Name = "GetWorkScheduleTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetWorkScheduleTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetWorkScheduleTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetWorkScheduleTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowWorkScheduleType{
    .Name = "ShowWorkScheduleType",
    .Kind = ClassKind::Message,
    .Members = kShowWorkScheduleTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowWorkScheduleType>,
    .XmlRootElement = "ShowWorkSchedule"};

constinit const ClassInfo Classes::ShowWorkScheduleTypeDataArea{
    .Name = "ShowWorkScheduleTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowWorkScheduleTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowWorkScheduleTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowWorkScheduleTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessWorkScheduleType{
    .Name = "ProcessWorkScheduleType",
    .Kind = ClassKind::Message,
    .Members = kProcessWorkScheduleTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessWorkScheduleType>,
    .XmlRootElement = "ProcessWorkSchedule"};

constinit const ClassInfo Classes::ProcessWorkScheduleTypeDataArea{
    .Name = "ProcessWorkScheduleTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessWorkScheduleTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessWorkScheduleTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessWorkScheduleTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeWorkScheduleType{
    .Name = "AcknowledgeWorkScheduleType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeWorkScheduleTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeWorkScheduleType>,
    .XmlRootElement = "AcknowledgeWorkSchedule"};

constinit const ClassInfo Classes::AcknowledgeWorkScheduleTypeDataArea{
    .Name = "AcknowledgeWorkScheduleTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeWorkScheduleTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeWorkScheduleTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeWorkScheduleTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeWorkScheduleType{
    .Name = "ChangeWorkScheduleType",
    .Kind = ClassKind::Message,
    .Members = kChangeWorkScheduleTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeWorkScheduleType>,
    .XmlRootElement = "ChangeWorkSchedule"};

constinit const ClassInfo Classes::ChangeWorkScheduleTypeDataArea{
    .Name = "ChangeWorkScheduleTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeWorkScheduleTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeWorkScheduleTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeWorkScheduleTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondWorkScheduleType{
    .Name = "RespondWorkScheduleType",
    .Kind = ClassKind::Message,
    .Members = kRespondWorkScheduleTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondWorkScheduleType>,
    .XmlRootElement = "RespondWorkSchedule"};

constinit const ClassInfo Classes::RespondWorkScheduleTypeDataArea{
    .Name = "RespondWorkScheduleTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondWorkScheduleTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondWorkScheduleTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondWorkScheduleTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelWorkScheduleType{
    .Name = "CancelWorkScheduleType",
    .Kind = ClassKind::Message,
    .Members = kCancelWorkScheduleTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelWorkScheduleType>,
    .XmlRootElement = "CancelWorkSchedule"};

constinit const ClassInfo Classes::CancelWorkScheduleTypeDataArea{
    .Name = "CancelWorkScheduleTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelWorkScheduleTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelWorkScheduleTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelWorkScheduleTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncWorkScheduleType{
    .Name = "SyncWorkScheduleType",
    .Kind = ClassKind::Message,
    .Members = kSyncWorkScheduleTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncWorkScheduleType>,
    .XmlRootElement = "SyncWorkSchedule"};

constinit const ClassInfo Classes::SyncWorkScheduleTypeDataArea{
    .Name = "SyncWorkScheduleTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncWorkScheduleTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncWorkScheduleTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncWorkScheduleTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::GetJobListType{
    .Name = "GetJobListType",
    .Kind = ClassKind::Message,
    .Members = kGetJobListTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetJobListType>,
    .XmlRootElement = "GetJobList"};

constinit const ClassInfo Classes::GetJobListTypeDataArea{
    .Name = "GetJobListTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetJobListTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetJobListTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetJobListTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowJobListType{
    .Name = "ShowJobListType",
    .Kind = ClassKind::Message,
    .Members = kShowJobListTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowJobListType>,
    .XmlRootElement = "ShowJobList"};

constinit const ClassInfo Classes::ShowJobListTypeDataArea{
    .Name = "ShowJobListTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowJobListTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowJobListTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowJobListTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessJobListType{
    .Name = "ProcessJobListType",
    .Kind = ClassKind::Message,
    .Members = kProcessJobListTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessJobListType>,
    .XmlRootElement = "ProcessJobList"};

constinit const ClassInfo Classes::ProcessJobListTypeDataArea{
    .Name = "ProcessJobListTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessJobListTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessJobListTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessJobListTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeJobListType{
    .Name = "AcknowledgeJobListType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeJobListTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeJobListType>,
    .XmlRootElement = "AcknowledgeJobList"};

constinit const ClassInfo Classes::AcknowledgeJobListTypeDataArea{
    .Name = "AcknowledgeJobListTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeJobListTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeJobListTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeJobListTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeJobListType{
    .Name = "ChangeJobListType",
    .Kind = ClassKind::Message,
    .Members = kChangeJobListTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeJobListType>,
    .XmlRootElement = "ChangeJobList"};

constinit const ClassInfo Classes::ChangeJobListTypeDataArea{
    .Name = "ChangeJobListTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeJobListTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeJobListTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeJobListTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondJobListType{
    .Name = "RespondJobListType",
    .Kind = ClassKind::Message,
    .Members = kRespondJobListTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondJobListType>,
    .XmlRootElement = "RespondJobList"};

constinit const ClassInfo Classes::RespondJobListTypeDataArea{
    .Name = "RespondJobListTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondJobListTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondJobListTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondJobListTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelJobListType{
    .Name = "CancelJobListType",
    .Kind = ClassKind::Message,
    .Members = kCancelJobListTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelJobListType>,
    .XmlRootElement = "CancelJobList"};

constinit const ClassInfo Classes::CancelJobListTypeDataArea{
    .Name = "CancelJobListTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelJobListTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelJobListTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelJobListTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncJobListType{
    .Name = "SyncJobListType",
    .Kind = ClassKind::Message,
    .Members = kSyncJobListTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncJobListType>,
    .XmlRootElement = "SyncJobList"};

constinit const ClassInfo Classes::SyncJobListTypeDataArea{
    .Name = "SyncJobListTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncJobListTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncJobListTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncJobListTypeDataArea>,
    .XmlAnonymous = true};

}  // namespace Zyvo::Isa95::B2MML::v0600
