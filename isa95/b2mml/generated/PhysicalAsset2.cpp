// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#include "isa95/b2mml/ClassOps.hpp"
#include "isa95/b2mml/generated/PhysicalAsset.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

ZYVO_B2MML_CLASS_DEFAULTS(SyncPhysicalAssetCapabilityTestSpecType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncPhysicalAssetCapabilityTestSpecTypeDataArea);

namespace {

constexpr MemberInfo kSyncPhysicalAssetCapabilityTestSpecTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncPhysicalAssetCapabilityTestSpecType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncPhysicalAssetCapabilityTestSpecTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncPhysicalAssetCapabilityTestSpecType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncPhysicalAssetCapabilityTestSpecType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncPhysicalAssetCapabilityTestSpecType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncPhysicalAssetCapabilityTestSpecTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncPhysicalAssetCapabilityTestSpecTypeDataArea*>(o)->Sync; }},
    {.Name = "PhysicalAssetCapabilityTestSpec", .JsonKey = "physicalAssetCapabilityTestSpec", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetCapabilityTestSpecificationType, .XmlName = "PhysicalAssetCapabilityTestSpec", .Field = [](void* o) -> void* { return &static_cast<SyncPhysicalAssetCapabilityTestSpecTypeDataArea*>(o)->PhysicalAssetCapabilityTestSpec; }},
};

}  // namespace

constinit const ClassInfo Classes::SyncPhysicalAssetCapabilityTestSpecType{
    .Name = "SyncPhysicalAssetCapabilityTestSpecType",
    .Kind = ClassKind::Message,
    .Members = kSyncPhysicalAssetCapabilityTestSpecTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncPhysicalAssetCapabilityTestSpecType>,
    .XmlRootElement = "SyncPhysicalAssetCapabilityTestSpec"};

constinit const ClassInfo Classes::SyncPhysicalAssetCapabilityTestSpecTypeDataArea{
    .Name = "SyncPhysicalAssetCapabilityTestSpecTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncPhysicalAssetCapabilityTestSpecTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncPhysicalAssetCapabilityTestSpecTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncPhysicalAssetCapabilityTestSpecTypeDataArea>,
    .XmlAnonymous = true};

}  // namespace Zyvo::Isa95::B2MML::v0600
