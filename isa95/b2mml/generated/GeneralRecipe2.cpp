// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#include "isa95/b2mml/ClassOps.hpp"
#include "isa95/b2mml/generated/GeneralRecipe.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeProcessElementLibraryType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeProcessElementLibraryTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeProcessElementLibraryType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeProcessElementLibraryTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondProcessElementLibraryType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondProcessElementLibraryTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelProcessElementLibraryType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelProcessElementLibraryTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncProcessElementLibraryType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncProcessElementLibraryTypeDataArea);

namespace {

constexpr MemberInfo kAcknowledgeProcessElementLibraryTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProcessElementLibraryType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeProcessElementLibraryTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProcessElementLibraryType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProcessElementLibraryType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProcessElementLibraryType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeProcessElementLibraryTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProcessElementLibraryTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "ProcessElementLibrary", .JsonKey = "processElementLibrary", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProcessElementLibraryType, .XmlName = "ProcessElementLibrary", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProcessElementLibraryTypeDataArea*>(o)->ProcessElementLibrary; }},
};

constexpr MemberInfo kChangeProcessElementLibraryTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeProcessElementLibraryType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeProcessElementLibraryTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeProcessElementLibraryType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeProcessElementLibraryType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeProcessElementLibraryType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeProcessElementLibraryTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeProcessElementLibraryTypeDataArea*>(o)->Change; }},
    {.Name = "ProcessElementLibrary", .JsonKey = "processElementLibrary", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProcessElementLibraryType, .XmlName = "ProcessElementLibrary", .Field = [](void* o) -> void* { return &static_cast<ChangeProcessElementLibraryTypeDataArea*>(o)->ProcessElementLibrary; }},
};

constexpr MemberInfo kRespondProcessElementLibraryTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondProcessElementLibraryType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondProcessElementLibraryTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondProcessElementLibraryType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondProcessElementLibraryType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondProcessElementLibraryType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondProcessElementLibraryTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondProcessElementLibraryTypeDataArea*>(o)->Respond; }},
    {.Name = "ProcessElementLibrary", .JsonKey = "processElementLibrary", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProcessElementLibraryType, .XmlName = "ProcessElementLibrary", .Field = [](void* o) -> void* { return &static_cast<RespondProcessElementLibraryTypeDataArea*>(o)->ProcessElementLibrary; }},
};

constexpr MemberInfo kCancelProcessElementLibraryTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelProcessElementLibraryType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelProcessElementLibraryTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelProcessElementLibraryType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelProcessElementLibraryType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelProcessElementLibraryType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelProcessElementLibraryTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelProcessElementLibraryTypeDataArea*>(o)->Cancel; }},
    {.Name = "ProcessElementLibrary", .JsonKey = "processElementLibrary", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProcessElementLibraryType, .XmlName = "ProcessElementLibrary", .Field = [](void* o) -> void* { return &static_cast<CancelProcessElementLibraryTypeDataArea*>(o)->ProcessElementLibrary; }},
};

constexpr MemberInfo kSyncProcessElementLibraryTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncProcessElementLibraryType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncProcessElementLibraryTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncProcessElementLibraryType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncProcessElementLibraryType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncProcessElementLibraryType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncProcessElementLibraryTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncProcessElementLibraryTypeDataArea*>(o)->Sync; }},
    {.Name = "ProcessElementLibrary", .JsonKey = "processElementLibrary", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProcessElementLibraryType, .XmlName = "ProcessElementLibrary", .Field = [](void* o) -> void* { return &static_cast<SyncProcessElementLibraryTypeDataArea*>(o)->ProcessElementLibrary; }},
};

}  // namespace

constinit const ClassInfo Classes::AcknowledgeProcessElementLibraryType{
    .Name = "AcknowledgeProcessElementLibraryType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeProcessElementLibraryTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeProcessElementLibraryType>,
    .XmlRootElement = "AcknowledgeProcessElementLibrary"};

constinit const ClassInfo Classes::AcknowledgeProcessElementLibraryTypeDataArea{
    .Name = "AcknowledgeProcessElementLibraryTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeProcessElementLibraryTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeProcessElementLibraryTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeProcessElementLibraryTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeProcessElementLibraryType{
    .Name = "ChangeProcessElementLibraryType",
    .Kind = ClassKind::Message,
    .Members = kChangeProcessElementLibraryTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeProcessElementLibraryType>,
    .XmlRootElement = "ChangeProcessElementLibrary"};

constinit const ClassInfo Classes::ChangeProcessElementLibraryTypeDataArea{
    .Name = "ChangeProcessElementLibraryTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeProcessElementLibraryTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeProcessElementLibraryTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeProcessElementLibraryTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondProcessElementLibraryType{
    .Name = "RespondProcessElementLibraryType",
    .Kind = ClassKind::Message,
    .Members = kRespondProcessElementLibraryTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondProcessElementLibraryType>,
    .XmlRootElement = "RespondProcessElementLibrary"};

constinit const ClassInfo Classes::RespondProcessElementLibraryTypeDataArea{
    .Name = "RespondProcessElementLibraryTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondProcessElementLibraryTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondProcessElementLibraryTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondProcessElementLibraryTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelProcessElementLibraryType{
    .Name = "CancelProcessElementLibraryType",
    .Kind = ClassKind::Message,
    .Members = kCancelProcessElementLibraryTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelProcessElementLibraryType>,
    .XmlRootElement = "CancelProcessElementLibrary"};

constinit const ClassInfo Classes::CancelProcessElementLibraryTypeDataArea{
    .Name = "CancelProcessElementLibraryTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelProcessElementLibraryTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelProcessElementLibraryTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelProcessElementLibraryTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncProcessElementLibraryType{
    .Name = "SyncProcessElementLibraryType",
    .Kind = ClassKind::Message,
    .Members = kSyncProcessElementLibraryTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncProcessElementLibraryType>,
    .XmlRootElement = "SyncProcessElementLibrary"};

constinit const ClassInfo Classes::SyncProcessElementLibraryTypeDataArea{
    .Name = "SyncProcessElementLibraryTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncProcessElementLibraryTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncProcessElementLibraryTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncProcessElementLibraryTypeDataArea>,
    .XmlAnonymous = true};

}  // namespace Zyvo::Isa95::B2MML::v0600
