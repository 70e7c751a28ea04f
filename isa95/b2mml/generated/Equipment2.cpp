// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#include "isa95/b2mml/ClassOps.hpp"
#include "isa95/b2mml/generated/Equipment.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

ZYVO_B2MML_CLASS_DEFAULTS(SyncEquipmentCapabilityTestSpecType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncEquipmentCapabilityTestSpecTypeDataArea);

namespace {

constexpr MemberInfo kSyncEquipmentCapabilityTestSpecTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncEquipmentCapabilityTestSpecType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncEquipmentCapabilityTestSpecTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncEquipmentCapabilityTestSpecType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncEquipmentCapabilityTestSpecType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncEquipmentCapabilityTestSpecType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncEquipmentCapabilityTestSpecTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncEquipmentCapabilityTestSpecTypeDataArea*>(o)->Sync; }},
    {.Name = "EquipmentCapabilityTestSpec", .JsonKey = "equipmentCapabilityTestSpec", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentCapabilityTestSpecificationType, .XmlName = "EquipmentCapabilityTestSpec", .Field = [](void* o) -> void* { return &static_cast<SyncEquipmentCapabilityTestSpecTypeDataArea*>(o)->EquipmentCapabilityTestSpec; }},
};

}  // namespace

constinit const ClassInfo Classes::SyncEquipmentCapabilityTestSpecType{
    .Name = "SyncEquipmentCapabilityTestSpecType",
    .Kind = ClassKind::Message,
    .Members = kSyncEquipmentCapabilityTestSpecTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncEquipmentCapabilityTestSpecType>,
    .XmlRootElement = "SyncEquipmentCapabilityTestSpec"};

constinit const ClassInfo Classes::SyncEquipmentCapabilityTestSpecTypeDataArea{
    .Name = "SyncEquipmentCapabilityTestSpecTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncEquipmentCapabilityTestSpecTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncEquipmentCapabilityTestSpecTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncEquipmentCapabilityTestSpecTypeDataArea>,
    .XmlAnonymous = true};

}  // namespace Zyvo::Isa95::B2MML::v0600
