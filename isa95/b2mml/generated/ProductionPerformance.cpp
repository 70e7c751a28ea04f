// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#include "isa95/b2mml/ClassOps.hpp"
#include "isa95/b2mml/generated/ProductionPerformance.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

ZYVO_B2MML_CLASS_DEFAULTS(ProductionPerformanceType);

ZYVO_B2MML_CLASS_DEFAULTS(ProductionResponseType);

ZYVO_B2MML_CLASS_DEFAULTS(GetProductionPerformanceType);

ZYVO_B2MML_CLASS_DEFAULTS(GetProductionPerformanceTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowProductionPerformanceType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowProductionPerformanceTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessProductionPerformanceType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessProductionPerformanceTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeProductionPerformanceType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeProductionPerformanceTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeProductionPerformanceType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeProductionPerformanceTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondProductionPerformanceType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondProductionPerformanceTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelProductionPerformanceType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelProductionPerformanceTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncProductionPerformanceType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncProductionPerformanceTypeDataArea);

namespace {

constexpr MemberInfo kProductionPerformanceTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<ProductionPerformanceType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<ProductionPerformanceType*>(o)->Description; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<ProductionPerformanceType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<ProductionPerformanceType*>(o)->HierarchyScope; }},
    {.Name = "PublishedDate", .JsonKey = "publishedDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PublishedDateType, .XmlName = "PublishedDate", .Field = [](void* o) -> void* { return &static_cast<ProductionPerformanceType*>(o)->PublishedDate; }},
    {.Name = "ProductionScheduleID", .JsonKey = "productionScheduleID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProductionScheduleIDType, .XmlName = "ProductionScheduleID", .Field = [](void* o) -> void* { return &static_cast<ProductionPerformanceType*>(o)->ProductionScheduleID; }},
    {.Name = "StartTime", .JsonKey = "startTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::StartTimeType, .XmlName = "StartTime", .Field = [](void* o) -> void* { return &static_cast<ProductionPerformanceType*>(o)->StartTime; }},
    {.Name = "EndTime", .JsonKey = "endTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EndTimeType, .XmlName = "EndTime", .Field = [](void* o) -> void* { return &static_cast<ProductionPerformanceType*>(o)->EndTime; }},
    {.Name = "EquipmentElementLevel", .JsonKey = "equipmentElementLevel", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EquipmentElementLevelType, .XmlName = "EquipmentElementLevel", .Field = [](void* o) -> void* { return &static_cast<ProductionPerformanceType*>(o)->EquipmentElementLevel; }},
    {.Name = "ProductionResponse", .JsonKey = "productionResponse", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductionResponseType, .XmlName = "ProductionResponse", .Field = [](void* o) -> void* { return &static_cast<ProductionPerformanceType*>(o)->ProductionResponse; }},
    {.Name = "PerformanceState", .JsonKey = "performanceState", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ResponseStateType, .XmlName = "PerformanceState", .Field = [](void* o) -> void* { return &static_cast<ProductionPerformanceType*>(o)->PerformanceState; }},
};

constexpr MemberInfo kProductionResponseTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<ProductionResponseType*>(o)->ID; }},
    {.Name = "ProductionRequestID", .JsonKey = "productionRequestID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProductionRequestIDType, .XmlName = "ProductionRequestID", .Field = [](void* o) -> void* { return &static_cast<ProductionResponseType*>(o)->ProductionRequestID; }},
    {.Name = "ProductProductionRuleID", .JsonKey = "productProductionRuleID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductProductionRuleIDType, .XmlName = "ProductProductionRuleID", .Field = [](void* o) -> void* { return &static_cast<ProductionResponseType*>(o)->ProductProductionRuleID; }},
    {.Name = "Version", .JsonKey = "version", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::VersionType, .XmlName = "Version", .Field = [](void* o) -> void* { return &static_cast<ProductionResponseType*>(o)->Version; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<ProductionResponseType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<ProductionResponseType*>(o)->HierarchyScope; }},
    {.Name = "StartTime", .JsonKey = "startTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::StartTimeType, .XmlName = "StartTime", .Field = [](void* o) -> void* { return &static_cast<ProductionResponseType*>(o)->StartTime; }},
    {.Name = "EndTime", .JsonKey = "endTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EndTimeType, .XmlName = "EndTime", .Field = [](void* o) -> void* { return &static_cast<ProductionResponseType*>(o)->EndTime; }},
    {.Name = "SegmentResponse", .JsonKey = "segmentResponse", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::SegmentResponseType, .XmlName = "SegmentResponse", .Field = [](void* o) -> void* { return &static_cast<ProductionResponseType*>(o)->SegmentResponse; }},
    {.Name = "ResponseState", .JsonKey = "responseState", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ResponseStateType, .XmlName = "ResponseState", .Field = [](void* o) -> void* { return &static_cast<ProductionResponseType*>(o)->ResponseState; }},
};

constexpr MemberInfo kGetProductionPerformanceTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetProductionPerformanceType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetProductionPerformanceTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetProductionPerformanceType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetProductionPerformanceType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetProductionPerformanceType*>(o)->versionID; }},
};

constexpr MemberInfo kGetProductionPerformanceTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetProductionPerformanceTypeDataArea*>(o)->Get; }},
    {.Name = "ProductionPerformance", .JsonKey = "productionPerformance", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductionPerformanceType, .XmlName = "ProductionPerformance", .Field = [](void* o) -> void* { return &static_cast<GetProductionPerformanceTypeDataArea*>(o)->ProductionPerformance; }},
};

constexpr MemberInfo kShowProductionPerformanceTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowProductionPerformanceType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowProductionPerformanceTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowProductionPerformanceType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowProductionPerformanceType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowProductionPerformanceType*>(o)->versionID; }},
};

constexpr MemberInfo kShowProductionPerformanceTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowProductionPerformanceTypeDataArea*>(o)->Show; }},
    {.Name = "ProductionPerformance", .JsonKey = "productionPerformance", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductionPerformanceType, .XmlName = "ProductionPerformance", .Field = [](void* o) -> void* { return &static_cast<ShowProductionPerformanceTypeDataArea*>(o)->ProductionPerformance; }},
};

constexpr MemberInfo kProcessProductionPerformanceTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessProductionPerformanceType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessProductionPerformanceTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessProductionPerformanceType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessProductionPerformanceType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessProductionPerformanceType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessProductionPerformanceTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessProductionPerformanceTypeDataArea*>(o)->Process; }},
    {.Name = "ProductionPerformance", .JsonKey = "productionPerformance", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductionPerformanceType, .XmlName = "ProductionPerformance", .Field = [](void* o) -> void* { return &static_cast<ProcessProductionPerformanceTypeDataArea*>(o)->ProductionPerformance; }},
};

constexpr MemberInfo kAcknowledgeProductionPerformanceTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProductionPerformanceType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeProductionPerformanceTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProductionPerformanceType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProductionPerformanceType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProductionPerformanceType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeProductionPerformanceTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProductionPerformanceTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "ProductionPerformance", .JsonKey = "productionPerformance", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductionPerformanceType, .XmlName = "ProductionPerformance", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProductionPerformanceTypeDataArea*>(o)->ProductionPerformance; }},
};

constexpr MemberInfo kChangeProductionPerformanceTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeProductionPerformanceType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeProductionPerformanceTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeProductionPerformanceType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeProductionPerformanceType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeProductionPerformanceType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeProductionPerformanceTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeProductionPerformanceTypeDataArea*>(o)->Change; }},
    {.Name = "ProductionPerformance", .JsonKey = "productionPerformance", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductionPerformanceType, .XmlName = "ProductionPerformance", .Field = [](void* o) -> void* { return &static_cast<ChangeProductionPerformanceTypeDataArea*>(o)->ProductionPerformance; }},
};

constexpr MemberInfo kRespondProductionPerformanceTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondProductionPerformanceType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondProductionPerformanceTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondProductionPerformanceType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondProductionPerformanceType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondProductionPerformanceType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondProductionPerformanceTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondProductionPerformanceTypeDataArea*>(o)->Respond; }},
    {.Name = "ProductionPerformance", .JsonKey = "productionPerformance", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductionPerformanceType, .XmlName = "ProductionPerformance", .Field = [](void* o) -> void* { return &static_cast<RespondProductionPerformanceTypeDataArea*>(o)->ProductionPerformance; }},
};

constexpr MemberInfo kCancelProductionPerformanceTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelProductionPerformanceType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelProductionPerformanceTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelProductionPerformanceType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelProductionPerformanceType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelProductionPerformanceType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelProductionPerformanceTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelProductionPerformanceTypeDataArea*>(o)->Cancel; }},
    {.Name = "ProductionPerformance", .JsonKey = "productionPerformance", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductionPerformanceType, .XmlName = "ProductionPerformance", .Field = [](void* o) -> void* { return &static_cast<CancelProductionPerformanceTypeDataArea*>(o)->ProductionPerformance; }},
};

constexpr MemberInfo kSyncProductionPerformanceTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncProductionPerformanceType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncProductionPerformanceTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncProductionPerformanceType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncProductionPerformanceType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncProductionPerformanceType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncProductionPerformanceTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncProductionPerformanceTypeDataArea*>(o)->Sync; }},
    {.Name = "ProductionPerformance", .JsonKey = "productionPerformance", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductionPerformanceType, .XmlName = "ProductionPerformance", .Field = [](void* o) -> void* { return &static_cast<SyncProductionPerformanceTypeDataArea*>(o)->ProductionPerformance; }},
};

}  // namespace

constinit const ClassInfo Classes::ProductionPerformanceType{
    .Name = "ProductionPerformanceType",
    .Kind = ClassKind::Object,
    .Members = kProductionPerformanceTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProductionPerformanceType>,
    .BoxOperations = &BoxOpsFor<v0600::ProductionPerformanceType>,
    .ListOperations = &ListOpsFor<v0600::ProductionPerformanceType>,
    .XmlRootElement = "ProductionPerformance"};

constinit const ClassInfo Classes::ProductionResponseType{
    .Name = "ProductionResponseType",
    .Kind = ClassKind::Object,
    .Members = kProductionResponseTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProductionResponseType>,
    .ListOperations = &ListOpsFor<v0600::ProductionResponseType>,
    .XmlRootElement = "ProductionResponse"};

constinit const ClassInfo Classes::GetProductionPerformanceType{
    .Name = "GetProductionPerformanceType",
    .Kind = ClassKind::Message,
    .Members = kGetProductionPerformanceTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetProductionPerformanceType>,
    .XmlRootElement = "GetProductionPerformance"};

constinit const ClassInfo Classes::GetProductionPerformanceTypeDataArea{
    .Name = "GetProductionPerformanceTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetProductionPerformanceTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetProductionPerformanceTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetProductionPerformanceTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowProductionPerformanceType{
    .Name = "ShowProductionPerformanceType",
    .Kind = ClassKind::Message,
    .Members = kShowProductionPerformanceTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowProductionPerformanceType>,
    .XmlRootElement = "ShowProductionPerformance"};

constinit const ClassInfo Classes::ShowProductionPerformanceTypeDataArea{
    .Name = "ShowProductionPerformanceTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowProductionPerformanceTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowProductionPerformanceTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowProductionPerformanceTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessProductionPerformanceType{
    .Name = "ProcessProductionPerformanceType",
    .Kind = ClassKind::Message,
    .Members = kProcessProductionPerformanceTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessProductionPerformanceType>,
    .XmlRootElement = "ProcessProductionPerformance"};

constinit const ClassInfo Classes::ProcessProductionPerformanceTypeDataArea{
    .Name = "ProcessProductionPerformanceTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessProductionPerformanceTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessProductionPerformanceTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessProductionPerformanceTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeProductionPerformanceType{
    .Name = "AcknowledgeProductionPerformanceType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeProductionPerformanceTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeProductionPerformanceType>,
    .XmlRootElement = "AcknowledgeProductionPerformance"};

constinit const ClassInfo Classes::AcknowledgeProductionPerformanceTypeDataArea{
    .Name = "AcknowledgeProductionPerformanceTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeProductionPerformanceTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeProductionPerformanceTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeProductionPerformanceTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeProductionPerformanceType{
    .Name = "ChangeProductionPerformanceType",
    .Kind = ClassKind::Message,
    .Members = kChangeProductionPerformanceTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeProductionPerformanceType>,
    .XmlRootElement = "ChangeProductionPerformance"};

constinit const ClassInfo Classes::ChangeProductionPerformanceTypeDataArea{
    .Name = "ChangeProductionPerformanceTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeProductionPerformanceTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeProductionPerformanceTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeProductionPerformanceTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondProductionPerformanceType{
    .Name = "RespondProductionPerformanceType",
    .Kind = ClassKind::Message,
    .Members = kRespondProductionPerformanceTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondProductionPerformanceType>,
    .XmlRootElement = "RespondProductionPerformance"};

constinit const ClassInfo Classes::RespondProductionPerformanceTypeDataArea{
    .Name = "RespondProductionPerformanceTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondProductionPerformanceTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondProductionPerformanceTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondProductionPerformanceTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelProductionPerformanceType{
    .Name = "CancelProductionPerformanceType",
    .Kind = ClassKind::Message,
    .Members = kCancelProductionPerformanceTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelProductionPerformanceType>,
    .XmlRootElement = "CancelProductionPerformance"};

constinit const ClassInfo Classes::CancelProductionPerformanceTypeDataArea{
    .Name = "CancelProductionPerformanceTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelProductionPerformanceTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelProductionPerformanceTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelProductionPerformanceTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncProductionPerformanceType{
    .Name = "SyncProductionPerformanceType",
    .Kind = ClassKind::Message,
    .Members = kSyncProductionPerformanceTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncProductionPerformanceType>,
    .XmlRootElement = "SyncProductionPerformance"};

constinit const ClassInfo Classes::SyncProductionPerformanceTypeDataArea{
    .Name = "SyncProductionPerformanceTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncProductionPerformanceTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncProductionPerformanceTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncProductionPerformanceTypeDataArea>,
    .XmlAnonymous = true};

}  // namespace Zyvo::Isa95::B2MML::v0600
