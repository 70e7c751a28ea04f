// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#include "isa95/b2mml/ClassOps.hpp"
#include "isa95/b2mml/generated/OperationsPerformance.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

ZYVO_B2MML_CLASS_DEFAULTS(OperationsPerformanceType);

ZYVO_B2MML_CLASS_DEFAULTS(OperationsResponseType);

ZYVO_B2MML_CLASS_DEFAULTS(GetOperationsPerformanceType);

ZYVO_B2MML_CLASS_DEFAULTS(GetOperationsPerformanceTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowOperationsPerformanceType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowOperationsPerformanceTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessOperationsPerformanceType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessOperationsPerformanceTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeOperationsPerformanceType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeOperationsPerformanceTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeOperationsPerformanceType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeOperationsPerformanceTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondOperationsPerformanceType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondOperationsPerformanceTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelOperationsPerformanceType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelOperationsPerformanceTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncOperationsPerformanceType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncOperationsPerformanceTypeDataArea);

namespace {

constexpr MemberInfo kOperationsPerformanceTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<OperationsPerformanceType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OperationsPerformanceType*>(o)->Description; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<OperationsPerformanceType*>(o)->HierarchyScope; }},
    {.Name = "OperationsType", .JsonKey = "operationsType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::OperationsTypeType, .XmlName = "OperationsType", .Field = [](void* o) -> void* { return &static_cast<OperationsPerformanceType*>(o)->OperationsType; }},
    {.Name = "OperationsScheduleID", .JsonKey = "operationsScheduleID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::OperationsScheduleIDType, .XmlName = "OperationsScheduleID", .Field = [](void* o) -> void* { return &static_cast<OperationsPerformanceType*>(o)->OperationsScheduleID; }},
    {.Name = "StartTime", .JsonKey = "startTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::StartTimeType, .XmlName = "StartTime", .Field = [](void* o) -> void* { return &static_cast<OperationsPerformanceType*>(o)->StartTime; }},
    {.Name = "EndTime", .JsonKey = "endTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EndTimeType, .XmlName = "EndTime", .Field = [](void* o) -> void* { return &static_cast<OperationsPerformanceType*>(o)->EndTime; }},
    {.Name = "PerformanceState", .JsonKey = "performanceState", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ResponseStateType, .XmlName = "PerformanceState", .Field = [](void* o) -> void* { return &static_cast<OperationsPerformanceType*>(o)->PerformanceState; }},
    {.Name = "PublishedDate", .JsonKey = "publishedDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PublishedDateType, .XmlName = "PublishedDate", .Field = [](void* o) -> void* { return &static_cast<OperationsPerformanceType*>(o)->PublishedDate; }},
    {.Name = "OperationsResponse", .JsonKey = "operationsResponse", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsResponseType, .XmlName = "OperationsResponse", .Field = [](void* o) -> void* { return &static_cast<OperationsPerformanceType*>(o)->OperationsResponse; }},
};

constexpr MemberInfo kOperationsResponseTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<OperationsResponseType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OperationsResponseType*>(o)->Description; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<OperationsResponseType*>(o)->HierarchyScope; }},
    {.Name = "OperationsType", .JsonKey = "operationsType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::OperationsTypeType, .XmlName = "OperationsType", .Field = [](void* o) -> void* { return &static_cast<OperationsResponseType*>(o)->OperationsType; }},
    {.Name = "OperationsRequestID", .JsonKey = "operationsRequestID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsRequestIDType, .XmlName = "OperationsRequestID", .Field = [](void* o) -> void* { return &static_cast<OperationsResponseType*>(o)->OperationsRequestID; }},
    {.Name = "StartTime", .JsonKey = "startTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::StartTimeType, .XmlName = "StartTime", .Field = [](void* o) -> void* { return &static_cast<OperationsResponseType*>(o)->StartTime; }},
    {.Name = "EndTime", .JsonKey = "endTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EndTimeType, .XmlName = "EndTime", .Field = [](void* o) -> void* { return &static_cast<OperationsResponseType*>(o)->EndTime; }},
    {.Name = "OperationsDefinitionID", .JsonKey = "operationsDefinitionID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsDefinitionIDType, .XmlName = "OperationsDefinitionID", .Field = [](void* o) -> void* { return &static_cast<OperationsResponseType*>(o)->OperationsDefinitionID; }},
    {.Name = "ResponseState", .JsonKey = "responseState", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ResponseStateType, .XmlName = "ResponseState", .Field = [](void* o) -> void* { return &static_cast<OperationsResponseType*>(o)->ResponseState; }},
    {.Name = "SegmentResponse", .JsonKey = "segmentResponse", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpSegmentResponseType, .XmlName = "SegmentResponse", .Field = [](void* o) -> void* { return &static_cast<OperationsResponseType*>(o)->SegmentResponse; }},
};

constexpr MemberInfo kGetOperationsPerformanceTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetOperationsPerformanceType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetOperationsPerformanceTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetOperationsPerformanceType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetOperationsPerformanceType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetOperationsPerformanceType*>(o)->versionID; }},
};

constexpr MemberInfo kGetOperationsPerformanceTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetOperationsPerformanceTypeDataArea*>(o)->Get; }},
    {.Name = "OperationsPerformance", .JsonKey = "operationsPerformance", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsPerformanceType, .XmlName = "OperationsPerformance", .Field = [](void* o) -> void* { return &static_cast<GetOperationsPerformanceTypeDataArea*>(o)->OperationsPerformance; }},
};

constexpr MemberInfo kShowOperationsPerformanceTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowOperationsPerformanceType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowOperationsPerformanceTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowOperationsPerformanceType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowOperationsPerformanceType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowOperationsPerformanceType*>(o)->versionID; }},
};

constexpr MemberInfo kShowOperationsPerformanceTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowOperationsPerformanceTypeDataArea*>(o)->Show; }},
    {.Name = "OperationsPerformance", .JsonKey = "operationsPerformance", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsPerformanceType, .XmlName = "OperationsPerformance", .Field = [](void* o) -> void* { return &static_cast<ShowOperationsPerformanceTypeDataArea*>(o)->OperationsPerformance; }},
};

constexpr MemberInfo kProcessOperationsPerformanceTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessOperationsPerformanceType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessOperationsPerformanceTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessOperationsPerformanceType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessOperationsPerformanceType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessOperationsPerformanceType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessOperationsPerformanceTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessOperationsPerformanceTypeDataArea*>(o)->Process; }},
    {.Name = "OperationsPerformance", .JsonKey = "operationsPerformance", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsPerformanceType, .XmlName = "OperationsPerformance", .Field = [](void* o) -> void* { return &static_cast<ProcessOperationsPerformanceTypeDataArea*>(o)->OperationsPerformance; }},
};

constexpr MemberInfo kAcknowledgeOperationsPerformanceTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeOperationsPerformanceType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeOperationsPerformanceTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeOperationsPerformanceType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeOperationsPerformanceType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeOperationsPerformanceType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeOperationsPerformanceTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeOperationsPerformanceTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "OperationsPerformance", .JsonKey = "operationsPerformance", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsPerformanceType, .XmlName = "OperationsPerformance", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeOperationsPerformanceTypeDataArea*>(o)->OperationsPerformance; }},
};

constexpr MemberInfo kChangeOperationsPerformanceTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeOperationsPerformanceType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeOperationsPerformanceTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeOperationsPerformanceType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeOperationsPerformanceType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeOperationsPerformanceType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeOperationsPerformanceTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeOperationsPerformanceTypeDataArea*>(o)->Change; }},
    {.Name = "OperationsPerformance", .JsonKey = "operationsPerformance", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsPerformanceType, .XmlName = "OperationsPerformance", .Field = [](void* o) -> void* { return &static_cast<ChangeOperationsPerformanceTypeDataArea*>(o)->OperationsPerformance; }},
};

constexpr MemberInfo kRespondOperationsPerformanceTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondOperationsPerformanceType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondOperationsPerformanceTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondOperationsPerformanceType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondOperationsPerformanceType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondOperationsPerformanceType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondOperationsPerformanceTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondOperationsPerformanceTypeDataArea*>(o)->Respond; }},
    {.Name = "OperationsPerformance", .JsonKey = "operationsPerformance", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsPerformanceType, .XmlName = "OperationsPerformance", .Field = [](void* o) -> void* { return &static_cast<RespondOperationsPerformanceTypeDataArea*>(o)->OperationsPerformance; }},
};

constexpr MemberInfo kCancelOperationsPerformanceTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelOperationsPerformanceType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelOperationsPerformanceTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelOperationsPerformanceType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelOperationsPerformanceType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelOperationsPerformanceType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelOperationsPerformanceTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelOperationsPerformanceTypeDataArea*>(o)->Cancel; }},
    {.Name = "OperationsPerformance", .JsonKey = "operationsPerformance", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsPerformanceType, .XmlName = "OperationsPerformance", .Field = [](void* o) -> void* { return &static_cast<CancelOperationsPerformanceTypeDataArea*>(o)->OperationsPerformance; }},
};

constexpr MemberInfo kSyncOperationsPerformanceTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncOperationsPerformanceType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncOperationsPerformanceTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncOperationsPerformanceType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncOperationsPerformanceType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncOperationsPerformanceType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncOperationsPerformanceTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncOperationsPerformanceTypeDataArea*>(o)->Sync; }},
    {.Name = "OperationsPerformance", .JsonKey = "operationsPerformance", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsPerformanceType, .XmlName = "OperationsPerformance", .Field = [](void* o) -> void* { return &static_cast<SyncOperationsPerformanceTypeDataArea*>(o)->OperationsPerformance; }},
};

}  // namespace

constinit const ClassInfo Classes::OperationsPerformanceType{
    .Name = "OperationsPerformanceType",
    .Kind = ClassKind::Object,
    .Members = kOperationsPerformanceTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OperationsPerformanceType>,
    .BoxOperations = &BoxOpsFor<v0600::OperationsPerformanceType>,
    .ListOperations = &ListOpsFor<v0600::OperationsPerformanceType>,
    .XmlRootElement = "OperationsPerformance"};

constinit const ClassInfo Classes::OperationsResponseType{
    .Name = "OperationsResponseType",
    .Kind = ClassKind::Object,
    .Members = kOperationsResponseTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OperationsResponseType>,
    .ListOperations = &ListOpsFor<v0600::OperationsResponseType>,
    .XmlRootElement = "OperationsResponse"};

constinit const ClassInfo Classes::GetOperationsPerformanceType{
    .Name = "GetOperationsPerformanceType",
    .Kind = ClassKind::Message,
    .Members = kGetOperationsPerformanceTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetOperationsPerformanceType>,
    .XmlRootElement = "GetOperationsPerformance"};

constinit const ClassInfo Classes::GetOperationsPerformanceTypeDataArea{
    .Name = "GetOperationsPerformanceTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetOperationsPerformanceTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetOperationsPerformanceTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetOperationsPerformanceTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowOperationsPerformanceType{
    .Name = "ShowOperationsPerformanceType",
    .Kind = ClassKind::Message,
    .Members = kShowOperationsPerformanceTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowOperationsPerformanceType>,
    .XmlRootElement = "ShowOperationsPerformance"};

constinit const ClassInfo Classes::ShowOperationsPerformanceTypeDataArea{
    .Name = "ShowOperationsPerformanceTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowOperationsPerformanceTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowOperationsPerformanceTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowOperationsPerformanceTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessOperationsPerformanceType{
    .Name = "ProcessOperationsPerformanceType",
    .Kind = ClassKind::Message,
    .Members = kProcessOperationsPerformanceTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessOperationsPerformanceType>,
    .XmlRootElement = "ProcessOperationsPerformance"};

constinit const ClassInfo Classes::ProcessOperationsPerformanceTypeDataArea{
    .Name = "ProcessOperationsPerformanceTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessOperationsPerformanceTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessOperationsPerformanceTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessOperationsPerformanceTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeOperationsPerformanceType{
    .Name = "AcknowledgeOperationsPerformanceType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeOperationsPerformanceTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeOperationsPerformanceType>,
    .XmlRootElement = "AcknowledgeOperationsPerformance"};

constinit const ClassInfo Classes::AcknowledgeOperationsPerformanceTypeDataArea{
    .Name = "AcknowledgeOperationsPerformanceTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeOperationsPerformanceTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeOperationsPerformanceTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeOperationsPerformanceTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeOperationsPerformanceType{
    .Name = "ChangeOperationsPerformanceType",
    .Kind = ClassKind::Message,
    .Members = kChangeOperationsPerformanceTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeOperationsPerformanceType>,
    .XmlRootElement = "ChangeOperationsPerformance"};

constinit const ClassInfo Classes::ChangeOperationsPerformanceTypeDataArea{
    .Name = "ChangeOperationsPerformanceTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeOperationsPerformanceTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeOperationsPerformanceTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeOperationsPerformanceTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondOperationsPerformanceType{
    .Name = "RespondOperationsPerformanceType",
    .Kind = ClassKind::Message,
    .Members = kRespondOperationsPerformanceTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondOperationsPerformanceType>,
    .XmlRootElement = "RespondOperationsPerformance"};

constinit const ClassInfo Classes::RespondOperationsPerformanceTypeDataArea{
    .Name = "RespondOperationsPerformanceTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondOperationsPerformanceTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondOperationsPerformanceTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondOperationsPerformanceTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelOperationsPerformanceType{
    .Name = "CancelOperationsPerformanceType",
    .Kind = ClassKind::Message,
    .Members = kCancelOperationsPerformanceTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelOperationsPerformanceType>,
    .XmlRootElement = "CancelOperationsPerformance"};

constinit const ClassInfo Classes::CancelOperationsPerformanceTypeDataArea{
    .Name = "CancelOperationsPerformanceTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelOperationsPerformanceTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelOperationsPerformanceTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelOperationsPerformanceTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncOperationsPerformanceType{
    .Name = "SyncOperationsPerformanceType",
    .Kind = ClassKind::Message,
    .Members = kSyncOperationsPerformanceTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncOperationsPerformanceType>,
    .XmlRootElement = "SyncOperationsPerformance"};

constinit const ClassInfo Classes::SyncOperationsPerformanceTypeDataArea{
    .Name = "SyncOperationsPerformanceTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncOperationsPerformanceTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncOperationsPerformanceTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncOperationsPerformanceTypeDataArea>,
    .XmlAnonymous = true};

}  // namespace Zyvo::Isa95::B2MML::v0600
