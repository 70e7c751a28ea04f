// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#include "isa95/b2mml/ClassOps.hpp"
#include "isa95/b2mml/generated/Personnel.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

ZYVO_B2MML_CLASS_DEFAULTS(SyncQualificationTestSpecificationType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncQualificationTestSpecificationTypeDataArea);

namespace {

constexpr MemberInfo kSyncQualificationTestSpecificationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncQualificationTestSpecificationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncQualificationTestSpecificationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncQualificationTestSpecificationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncQualificationTestSpecificationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncQualificationTestSpecificationType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncQualificationTestSpecificationTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncQualificationTestSpecificationTypeDataArea*>(o)->Sync; }},
    {.Name = "QualificationTestSpecification", .JsonKey = "qualificationTestSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QualificationTestSpecificationType, .XmlName = "QualificationTestSpecification", .Field = [](void* o) -> void* { return &static_cast<SyncQualificationTestSpecificationTypeDataArea*>(o)->QualificationTestSpecification; }},
};

}  // namespace

constinit const ClassInfo Classes::SyncQualificationTestSpecificationType{
    .Name = "SyncQualificationTestSpecificationType",
    .Kind = ClassKind::Message,
    .Members = kSyncQualificationTestSpecificationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncQualificationTestSpecificationType>,
    .XmlRootElement = "SyncQualificationTestSpecification"};

constinit const ClassInfo Classes::SyncQualificationTestSpecificationTypeDataArea{
    .Name = "SyncQualificationTestSpecificationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncQualificationTestSpecificationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncQualificationTestSpecificationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncQualificationTestSpecificationTypeDataArea>,
    .XmlAnonymous = true};

}  // namespace Zyvo::Isa95::B2MML::v0600
