// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#include "isa95/b2mml/ClassOps.hpp"
#include "isa95/b2mml/generated/WorkPerformance.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

ZYVO_B2MML_CLASS_DEFAULTS(WorkPerformanceType);

ZYVO_B2MML_CLASS_DEFAULTS(WorkResponseType);

ZYVO_B2MML_CLASS_DEFAULTS(JobResponseType);

ZYVO_B2MML_CLASS_DEFAULTS(GetWorkPerformanceType);

ZYVO_B2MML_CLASS_DEFAULTS(GetWorkPerformanceTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowWorkPerformanceType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowWorkPerformanceTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessWorkPerformanceType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessWorkPerformanceTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeWorkPerformanceType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeWorkPerformanceTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeWorkPerformanceType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeWorkPerformanceTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondWorkPerformanceType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondWorkPerformanceTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelWorkPerformanceType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelWorkPerformanceTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncWorkPerformanceType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncWorkPerformanceTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(GetJobResponseType);

ZYVO_B2MML_CLASS_DEFAULTS(GetJobResponseTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowJobResponseType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowJobResponseTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessJobResponseType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessJobResponseTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeJobResponseType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeJobResponseTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeJobResponseType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeJobResponseTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondJobResponseType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondJobResponseTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelJobResponseType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelJobResponseTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncJobResponseType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncJobResponseTypeDataArea);

namespace {

constexpr MemberInfo kWorkPerformanceTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<WorkPerformanceType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<WorkPerformanceType*>(o)->Description; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<WorkPerformanceType*>(o)->HierarchyScope; }},
    {.Name = "WorkType", .JsonKey = "workType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::OperationsTypeType, .XmlName = "WorkType", .Field = [](void* o) -> void* { return &static_cast<WorkPerformanceType*>(o)->WorkType; }},
    {.Name = "WorkScheduleID", .JsonKey = "workScheduleID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::WorkScheduleIDType, .XmlName = "WorkScheduleID", .Field = [](void* o) -> void* { return &static_cast<WorkPerformanceType*>(o)->WorkScheduleID; }},
    {.Name = "StartTime", .JsonKey = "startTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::StartTimeType, .XmlName = "StartTime", .Field = [](void* o) -> void* { return &static_cast<WorkPerformanceType*>(o)->StartTime; }},
    {.Name = "EndTime", .JsonKey = "endTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EndTimeType, .XmlName = "EndTime", .Field = [](void* o) -> void* { return &static_cast<WorkPerformanceType*>(o)->EndTime; }},
    {.Name = "WorkState", .JsonKey = "workState", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ResponseStateType, .XmlName = "WorkState", .Field = [](void* o) -> void* { return &static_cast<WorkPerformanceType*>(o)->WorkState; }},
    {.Name = "PublishedDate", .JsonKey = "publishedDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PublishedDateType, .XmlName = "PublishedDate", .Field = [](void* o) -> void* { return &static_cast<WorkPerformanceType*>(o)->PublishedDate; }},
    {.Name = "WorkResponse", .JsonKey = "workResponse", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkResponseType, .XmlName = "WorkResponse", .Field = [](void* o) -> void* { return &static_cast<WorkPerformanceType*>(o)->WorkResponse; }},
};

constexpr MemberInfo kWorkResponseTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<WorkResponseType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<WorkResponseType*>(o)->Description; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<WorkResponseType*>(o)->HierarchyScope; }},
    {.Name = "WorkType", .JsonKey = "workType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::OperationsTypeType, .XmlName = "WorkType", .Field = [](void* o) -> void* { return &static_cast<WorkResponseType*>(o)->WorkType; }},
    {.Name = "WorkRequestID", .JsonKey = "workRequestID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::WorkRequestIDType, .XmlName = "WorkRequestID", .Field = [](void* o) -> void* { return &static_cast<WorkResponseType*>(o)->WorkRequestID; }},
    {.Name = "StartTime", .JsonKey = "startTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::StartTimeType, .XmlName = "StartTime", .Field = [](void* o) -> void* { return &static_cast<WorkResponseType*>(o)->StartTime; }},
    {.Name = "EndTime", .JsonKey = "endTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EndTimeType, .XmlName = "EndTime", .Field = [](void* o) -> void* { return &static_cast<WorkResponseType*>(o)->EndTime; }},
    {.Name = "ResponseState", .JsonKey = "responseState", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ResponseStateType, .XmlName = "ResponseState", .Field = [](void* o) -> void* { return &static_cast<WorkResponseType*>(o)->ResponseState; }},
    {.Name = "JobResponse", .JsonKey = "jobResponse", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::JobResponseType, .XmlName = "JobResponse", .Field = [](void* o) -> void* { return &static_cast<WorkResponseType*>(o)->JobResponse; }},
};

constexpr MemberInfo kJobResponseTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<JobResponseType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<JobResponseType*>(o)->Description; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<JobResponseType*>(o)->HierarchyScope; }},
    {.Name = "WorkType", .JsonKey = "workType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::OperationsTypeType, .XmlName = "WorkType", .Field = [](void* o) -> void* { return &static_cast<JobResponseType*>(o)->WorkType; }},
    {.Name = "JobOrderID", .JsonKey = "jobOrderID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "JobOrderID", .Field = [](void* o) -> void* { return &static_cast<JobResponseType*>(o)->JobOrderID; }},
    {.Name = "WorkDirectiveID", .JsonKey = "workDirectiveID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "WorkDirectiveID", .Field = [](void* o) -> void* { return &static_cast<JobResponseType*>(o)->WorkDirectiveID; }},
    {.Name = "WorkDirectiveVersion", .JsonKey = "workDirectiveVersion", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::VersionType, .XmlName = "WorkDirectiveVersion", .Field = [](void* o) -> void* { return &static_cast<JobResponseType*>(o)->WorkDirectiveVersion; }},
    {.Name = "StartTime", .JsonKey = "startTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ActualStartTimeType, .XmlName = "StartTime", .Field = [](void* o) -> void* { return &static_cast<JobResponseType*>(o)->StartTime; }},
    {.Name = "EndTime", .JsonKey = "endTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ActualEndTimeType, .XmlName = "EndTime", .Field = [](void* o) -> void* { return &static_cast<JobResponseType*>(o)->EndTime; }},
    {.Name = "JobState", .JsonKey = "jobState", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ResponseStateType, .XmlName = "JobState", .Field = [](void* o) -> void* { return &static_cast<JobResponseType*>(o)->JobState; }},
    {.Name = "JobResponsetData", .JsonKey = "jobResponsetData", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpSegmentDataType, .XmlName = "JobResponsetData", .Field = [](void* o) -> void* { return &static_cast<JobResponseType*>(o)->JobResponsetData; }},
    {.Name = "PersonnelActual", .JsonKey = "personnelActual", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpPersonnelActualType, .XmlName = "PersonnelActual", .Field = [](void* o) -> void* { return &static_cast<JobResponseType*>(o)->PersonnelActual; }},
    {.Name = "EquipmentActual", .JsonKey = "equipmentActual", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpEquipmentActualType, .XmlName = "EquipmentActual", .Field = [](void* o) -> void* { return &static_cast<JobResponseType*>(o)->EquipmentActual; }},
    {.Name = "PhysicalAssetActual", .JsonKey = "physicalAssetActual", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpPhysicalAssetActualType, .XmlName = "PhysicalAssetActual", .Field = [](void* o) -> void* { return &static_cast<JobResponseType*>(o)->PhysicalAssetActual; }},
    {.Name = "MaterialActual", .JsonKey = "materialActual", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpMaterialActualType, .XmlName = "MaterialActual", .Field = [](void* o) -> void* { return &static_cast<JobResponseType*>(o)->MaterialActual; }},
    {.Name = "JobResponse", .JsonKey = "jobResponse", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::JobResponseType, .XmlName = "JobResponse", .Field = [](void* o) -> void* { return &static_cast<JobResponseType*>(o)->JobResponse; }},
};

constexpr MemberInfo kGetWorkPerformanceTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetWorkPerformanceType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetWorkPerformanceTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetWorkPerformanceType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetWorkPerformanceType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetWorkPerformanceType*>(o)->versionID; }},
};

constexpr MemberInfo kGetWorkPerformanceTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetWorkPerformanceTypeDataArea*>(o)->Get; }},
    {.Name = "WorkPerformance", .JsonKey = "workPerformance", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkPerformanceType, .XmlName = "WorkPerformance", .Field = [](void* o) -> void* { return &static_cast<GetWorkPerformanceTypeDataArea*>(o)->WorkPerformance; }},
};

constexpr MemberInfo kShowWorkPerformanceTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowWorkPerformanceType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowWorkPerformanceTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowWorkPerformanceType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowWorkPerformanceType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowWorkPerformanceType*>(o)->versionID; }},
};

constexpr MemberInfo kShowWorkPerformanceTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowWorkPerformanceTypeDataArea*>(o)->Show; }},
    {.Name = "WorkPerformance", .JsonKey = "workPerformance", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkPerformanceType, .XmlName = "WorkPerformance", .Field = [](void* o) -> void* { return &static_cast<ShowWorkPerformanceTypeDataArea*>(o)->WorkPerformance; }},
};

constexpr MemberInfo kProcessWorkPerformanceTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkPerformanceType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessWorkPerformanceTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkPerformanceType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkPerformanceType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkPerformanceType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessWorkPerformanceTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkPerformanceTypeDataArea*>(o)->Process; }},
    {.Name = "WorkPerformance", .JsonKey = "workPerformance", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkPerformanceType, .XmlName = "WorkPerformance", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkPerformanceTypeDataArea*>(o)->WorkPerformance; }},
};

constexpr MemberInfo kAcknowledgeWorkPerformanceTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkPerformanceType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeWorkPerformanceTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkPerformanceType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkPerformanceType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkPerformanceType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeWorkPerformanceTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkPerformanceTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "WorkPerformance", .JsonKey = "workPerformance", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkPerformanceType, .XmlName = "WorkPerformance", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkPerformanceTypeDataArea*>(o)->WorkPerformance; }},
};

constexpr MemberInfo kChangeWorkPerformanceTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkPerformanceType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeWorkPerformanceTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkPerformanceType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkPerformanceType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkPerformanceType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeWorkPerformanceTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkPerformanceTypeDataArea*>(o)->Change; }},
    {.Name = "WorkPerformance", .JsonKey = "workPerformance", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkPerformanceType, .XmlName = "WorkPerformance", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkPerformanceTypeDataArea*>(o)->WorkPerformance; }},
};

constexpr MemberInfo kRespondWorkPerformanceTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondWorkPerformanceType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondWorkPerformanceTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondWorkPerformanceType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondWorkPerformanceType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondWorkPerformanceType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondWorkPerformanceTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondWorkPerformanceTypeDataArea*>(o)->Respond; }},
    {.Name = "WorkPerformance", .JsonKey = "workPerformance", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkPerformanceType, .XmlName = "WorkPerformance", .Field = [](void* o) -> void* { return &static_cast<RespondWorkPerformanceTypeDataArea*>(o)->WorkPerformance; }},
};

constexpr MemberInfo kCancelWorkPerformanceTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelWorkPerformanceType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelWorkPerformanceTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelWorkPerformanceType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelWorkPerformanceType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelWorkPerformanceType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelWorkPerformanceTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelWorkPerformanceTypeDataArea*>(o)->Cancel; }},
    {.Name = "WorkPerformance", .JsonKey = "workPerformance", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkPerformanceType, .XmlName = "WorkPerformance", .Field = [](void* o) -> void* { return &static_cast<CancelWorkPerformanceTypeDataArea*>(o)->WorkPerformance; }},
};

constexpr MemberInfo kSyncWorkPerformanceTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncWorkPerformanceType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncWorkPerformanceTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncWorkPerformanceType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncWorkPerformanceType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncWorkPerformanceType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncWorkPerformanceTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncWorkPerformanceTypeDataArea*>(o)->Sync; }},
    {.Name = "WorkPerformance", .JsonKey = "workPerformance", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkPerformanceType, .XmlName = "WorkPerformance", .Field = [](void* o) -> void* { return &static_cast<SyncWorkPerformanceTypeDataArea*>(o)->WorkPerformance; }},
};

constexpr MemberInfo kGetJobResponseTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetJobResponseType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetJobResponseTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetJobResponseType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetJobResponseType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetJobResponseType*>(o)->versionID; }},
};

constexpr MemberInfo kGetJobResponseTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetJobResponseTypeDataArea*>(o)->Get; }},
    {.Name = "JobResponse", .JsonKey = "jobResponse", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::JobResponseType, .XmlName = "JobResponse", .Field = [](void* o) -> void* { return &static_cast<GetJobResponseTypeDataArea*>(o)->JobResponse; }},
};

constexpr MemberInfo kShowJobResponseTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowJobResponseType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowJobResponseTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowJobResponseType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowJobResponseType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowJobResponseType*>(o)->versionID; }},
};

constexpr MemberInfo kShowJobResponseTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowJobResponseTypeDataArea*>(o)->Show; }},
    {.Name = "JobResponse", .JsonKey = "jobResponse", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::JobResponseType, .XmlName = "JobResponse", .Field = [](void* o) -> void* { return &static_cast<ShowJobResponseTypeDataArea*>(o)->JobResponse; }},
};

constexpr MemberInfo kProcessJobResponseTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessJobResponseType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessJobResponseTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessJobResponseType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessJobResponseType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessJobResponseType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessJobResponseTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessJobResponseTypeDataArea*>(o)->Process; }},
    {.Name = "JobResponse", .JsonKey = "jobResponse", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::JobResponseType, .XmlName = "JobResponse", .Field = [](void* o) -> void* { return &static_cast<ProcessJobResponseTypeDataArea*>(o)->JobResponse; }},
};

constexpr MemberInfo kAcknowledgeJobResponseTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeJobResponseType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeJobResponseTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeJobResponseType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeJobResponseType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeJobResponseType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeJobResponseTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeJobResponseTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "JobResponse", .JsonKey = "jobResponse", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::JobResponseType, .XmlName = "JobResponse", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeJobResponseTypeDataArea*>(o)->JobResponse; }},
};

constexpr MemberInfo kChangeJobResponseTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeJobResponseType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeJobResponseTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeJobResponseType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeJobResponseType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeJobResponseType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeJobResponseTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeJobResponseTypeDataArea*>(o)->Change; }},
    {.Name = "JobResponse", .JsonKey = "jobResponse", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::JobResponseType, .XmlName = "JobResponse", .Field = [](void* o) -> void* { return &static_cast<ChangeJobResponseTypeDataArea*>(o)->JobResponse; }},
};

constexpr MemberInfo kRespondJobResponseTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondJobResponseType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondJobResponseTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondJobResponseType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondJobResponseType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondJobResponseType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondJobResponseTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondJobResponseTypeDataArea*>(o)->Respond; }},
    {.Name = "JobResponse", .JsonKey = "jobResponse", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::JobResponseType, .XmlName = "JobResponse", .Field = [](void* o) -> void* { return &static_cast<RespondJobResponseTypeDataArea*>(o)->JobResponse; }},
};

constexpr MemberInfo kCancelJobResponseTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelJobResponseType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelJobResponseTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelJobResponseType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelJobResponseType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelJobResponseType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelJobResponseTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelJobResponseTypeDataArea*>(o)->Cancel; }},
    {.Name = "JobResponse", .JsonKey = "jobResponse", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::JobResponseType, .XmlName = "JobResponse", .Field = [](void* o) -> void* { return &static_cast<CancelJobResponseTypeDataArea*>(o)->JobResponse; }},
};

constexpr MemberInfo kSyncJobResponseTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncJobResponseType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncJobResponseTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncJobResponseType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncJobResponseType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncJobResponseType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncJobResponseTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncJobResponseTypeDataArea*>(o)->Sync; }},
    {.Name = "JobResponse", .JsonKey = "jobResponse", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::JobResponseType, .XmlName = "JobResponse", .Field = [](void* o) -> void* { return &static_cast<SyncJobResponseTypeDataArea*>(o)->JobResponse; }},
};

}  // namespace

constinit const ClassInfo Classes::WorkPerformanceType{
    .Name = "WorkPerformanceType",
    .Kind = ClassKind::Object,
    .Members = kWorkPerformanceTypeMembers,
    .Ops = &ObjectOpsFor<v0600::WorkPerformanceType>,
    .BoxOperations = &BoxOpsFor<v0600::WorkPerformanceType>,
    .ListOperations = &ListOpsFor<v0600::WorkPerformanceType>,
    .XmlRootElement = "WorkPerformance"};

constinit const ClassInfo Classes::WorkResponseType{
    .Name = "WorkResponseType",
    .Kind = ClassKind::Object,
    .Members = kWorkResponseTypeMembers,
    .Ops = &ObjectOpsFor<v0600::WorkResponseType>,
    .ListOperations = &ListOpsFor<v0600::WorkResponseType>,
    .XmlRootElement = "WorkResponse"};

constinit const ClassInfo Classes::JobResponseType{
    .Name = "JobResponseType",
    .Kind = ClassKind::Object,
    .Members = kJobResponseTypeMembers,
    .Ops = &ObjectOpsFor<v0600::JobResponseType>,
    .ListOperations = &ListOpsFor<v0600::JobResponseType>,
    .XmlRootElement = "JobResponse"};

constinit const ClassInfo Classes::GetWorkPerformanceType{
    .Name = "GetWorkPerformanceType",
    .Kind = ClassKind::Message,
    .Members = kGetWorkPerformanceTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetWorkPerformanceType>,
    .XmlRootElement = "GetWorkPerformance"};

constinit const ClassInfo Classes::GetWorkPerformanceTypeDataArea{
    .Name = "GetWorkPerformanceTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetWorkPerformanceTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetWorkPerformanceTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetWorkPerformanceTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowWorkPerformanceType{
    .Name = "ShowWorkPerformanceType",
    .Kind = ClassKind::Message,
    .Members = kShowWorkPerformanceTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowWorkPerformanceType>,
    .XmlRootElement = "ShowWorkPerformance"};

constinit const ClassInfo Classes::ShowWorkPerformanceTypeDataArea{
    .Name = "ShowWorkPerformanceTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowWorkPerformanceTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowWorkPerformanceTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowWorkPerformanceTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessWorkPerformanceType{
    .Name = "ProcessWorkPerformanceType",
    .Kind = ClassKind::Message,
    .Members = kProcessWorkPerformanceTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessWorkPerformanceType>,
    .XmlRootElement = "ProcessWorkPerformance"};

constinit const ClassInfo Classes::ProcessWorkPerformanceTypeDataArea{
    .Name = "ProcessWorkPerformanceTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessWorkPerformanceTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessWorkPerformanceTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessWorkPerformanceTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeWorkPerformanceType{
    .Name = "AcknowledgeWorkPerformanceType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeWorkPerformanceTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeWorkPerformanceType>,
    .XmlRootElement = "AcknowledgeWorkPerformance"};

constinit const ClassInfo Classes::AcknowledgeWorkPerformanceTypeDataArea{
    .Name = "AcknowledgeWorkPerformanceTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeWorkPerformanceTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeWorkPerformanceTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeWorkPerformanceTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeWorkPerformanceType{
    .Name = "ChangeWorkPerformanceType",
    .Kind = ClassKind::Message,
    .Members = kChangeWorkPerformanceTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeWorkPerformanceType>,
    .XmlRootElement = "ChangeWorkPerformance"};

constinit const ClassInfo Classes::ChangeWorkPerformanceTypeDataArea{
    .Name = "ChangeWorkPerformanceTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeWorkPerformanceTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeWorkPerformanceTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeWorkPerformanceTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondWorkPerformanceType{
    .Name = "RespondWorkPerformanceType",
    .Kind = ClassKind::Message,
    .Members = kRespondWorkPerformanceTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondWorkPerformanceType>,
    .XmlRootElement = "RespondWorkPerformance"};

constinit const ClassInfo Classes::RespondWorkPerformanceTypeDataArea{
    .Name = "RespondWorkPerformanceTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondWorkPerformanceTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondWorkPerformanceTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondWorkPerformanceTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelWorkPerformanceType{
    .Name = "CancelWorkPerformanceType",
    .Kind = ClassKind::Message,
    .Members = kCancelWorkPerformanceTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelWorkPerformanceType>,
    .XmlRootElement = "CancelWorkPerformance"};

constinit const ClassInfo Classes::CancelWorkPerformanceTypeDataArea{
    .Name = "CancelWorkPerformanceTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelWorkPerformanceTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelWorkPerformanceTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelWorkPerformanceTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncWorkPerformanceType{
    .Name = "SyncWorkPerformanceType",
    .Kind = ClassKind::Message,
    .Members = kSyncWorkPerformanceTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncWorkPerformanceType>,
    .XmlRootElement = "SyncWorkPerformance"};

constinit const ClassInfo Classes::SyncWorkPerformanceTypeDataArea{
    .Name = "SyncWorkPerformanceTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncWorkPerformanceTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncWorkPerformanceTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncWorkPerformanceTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::GetJobResponseType{
    .Name = "GetJobResponseType",
    .Kind = ClassKind::Message,
    .Members = kGetJobResponseTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetJobResponseType>,
    .XmlRootElement = "GetJobResponse"};

constinit const ClassInfo Classes::GetJobResponseTypeDataArea{
    .Name = "GetJobResponseTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetJobResponseTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetJobResponseTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetJobResponseTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowJobResponseType{
    .Name = "ShowJobResponseType",
    .Kind = ClassKind::Message,
    .Members = kShowJobResponseTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowJobResponseType>,
    .XmlRootElement = "ShowJobResponse"};

constinit const ClassInfo Classes::ShowJobResponseTypeDataArea{
    .Name = "ShowJobResponseTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowJobResponseTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowJobResponseTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowJobResponseTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessJobResponseType{
    .Name = "ProcessJobResponseType",
    .Kind = ClassKind::Message,
    .Members = kProcessJobResponseTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessJobResponseType>,
    .XmlRootElement = "ProcessJobResponse"};

constinit const ClassInfo Classes::ProcessJobResponseTypeDataArea{
    .Name = "ProcessJobResponseTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessJobResponseTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessJobResponseTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessJobResponseTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeJobResponseType{
    .Name = "AcknowledgeJobResponseType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeJobResponseTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeJobResponseType>,
    .XmlRootElement = "AcknowledgeJobResponse"};

constinit const ClassInfo Classes::AcknowledgeJobResponseTypeDataArea{
    .Name = "AcknowledgeJobResponseTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeJobResponseTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeJobResponseTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeJobResponseTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeJobResponseType{
    .Name = "ChangeJobResponseType",
    .Kind = ClassKind::Message,
    .Members = kChangeJobResponseTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeJobResponseType>,
    .XmlRootElement = "ChangeJobResponse"};

constinit const ClassInfo Classes::ChangeJobResponseTypeDataArea{
    .Name = "ChangeJobResponseTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeJobResponseTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeJobResponseTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeJobResponseTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondJobResponseType{
    .Name = "RespondJobResponseType",
    .Kind = ClassKind::Message,
    .Members = kRespondJobResponseTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondJobResponseType>,
    .XmlRootElement = "RespondJobResponse"};

constinit const ClassInfo Classes::RespondJobResponseTypeDataArea{
    .Name = "RespondJobResponseTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondJobResponseTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondJobResponseTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondJobResponseTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelJobResponseType{
    .Name = "CancelJobResponseType",
    .Kind = ClassKind::Message,
    .Members = kCancelJobResponseTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelJobResponseType>,
    .XmlRootElement = "CancelJobResponse"};

constinit const ClassInfo Classes::CancelJobResponseTypeDataArea{
    .Name = "CancelJobResponseTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelJobResponseTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelJobResponseTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelJobResponseTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncJobResponseType{
    .Name = "SyncJobResponseType",
    .Kind = ClassKind::Message,
    .Members = kSyncJobResponseTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncJobResponseType>,
    .XmlRootElement = "SyncJobResponse"};

constinit const ClassInfo Classes::SyncJobResponseTypeDataArea{
    .Name = "SyncJobResponseTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncJobResponseTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncJobResponseTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncJobResponseTypeDataArea>,
    .XmlAnonymous = true};

}  // namespace Zyvo::Isa95::B2MML::v0600
