// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#include "isa95/b2mml/ClassOps.hpp"
#include "isa95/b2mml/generated/Material.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

ZYVO_B2MML_CLASS_DEFAULTS(RespondMaterialLotType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondMaterialLotTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelMaterialLotType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelMaterialLotTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncMaterialLotType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncMaterialLotTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(GetMaterialSubLotType);

ZYVO_B2MML_CLASS_DEFAULTS(GetMaterialSubLotTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowMaterialSubLotType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowMaterialSubLotTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessMaterialSubLotType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessMaterialSubLotTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeMaterialSubLotType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeMaterialSubLotTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeMaterialSubLotType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeMaterialSubLotTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondMaterialSubLotType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondMaterialSubLotTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelMaterialSubLotType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelMaterialSubLotTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncMaterialSubLotType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncMaterialSubLotTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(GetMaterialTestSpecType);

ZYVO_B2MML_CLASS_DEFAULTS(GetMaterialTestSpecTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowMaterialTestSpecType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowMaterialTestSpecTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessMaterialTestSpecType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessMaterialTestSpecTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeMaterialTestSpecType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeMaterialTestSpecTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeMaterialTestSpecType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeMaterialTestSpecTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondMaterialTestSpecType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondMaterialTestSpecTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelMaterialTestSpecType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelMaterialTestSpecTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncMaterialTestSpecType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncMaterialTestSpecTypeDataArea);

namespace {

constexpr MemberInfo kRespondMaterialLotTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondMaterialLotType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondMaterialLotTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondMaterialLotType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondMaterialLotType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondMaterialLotType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondMaterialLotTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondMaterialLotTypeDataArea*>(o)->Respond; }},
    {.Name = "MaterialLot", .JsonKey = "materialLot", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialLotType, .XmlName = "MaterialLot", .Field = [](void* o) -> void* { return &static_cast<RespondMaterialLotTypeDataArea*>(o)->MaterialLot; }},
};

constexpr MemberInfo kCancelMaterialLotTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelMaterialLotType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelMaterialLotTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelMaterialLotType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelMaterialLotType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelMaterialLotType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelMaterialLotTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelMaterialLotTypeDataArea*>(o)->Cancel; }},
    {.Name = "MaterialLot", .JsonKey = "materialLot", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialLotType, .XmlName = "MaterialLot", .Field = [](void* o) -> void* { return &static_cast<CancelMaterialLotTypeDataArea*>(o)->MaterialLot; }},
};

constexpr MemberInfo kSyncMaterialLotTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncMaterialLotType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncMaterialLotTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncMaterialLotType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncMaterialLotType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncMaterialLotType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncMaterialLotTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncMaterialLotTypeDataArea*>(o)->Sync; }},
    {.Name = "MaterialLot", .JsonKey = "materialLot", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialLotType, .XmlName = "MaterialLot", .Field = [](void* o) -> void* { return &static_cast<SyncMaterialLotTypeDataArea*>(o)->MaterialLot; }},
};

constexpr MemberInfo kGetMaterialSubLotTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetMaterialSubLotType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetMaterialSubLotTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetMaterialSubLotType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetMaterialSubLotType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetMaterialSubLotType*>(o)->versionID; }},
};

constexpr MemberInfo kGetMaterialSubLotTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetMaterialSubLotTypeDataArea*>(o)->Get; }},
    {.Name = "MaterialSubLot", .JsonKey = "materialSubLot", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialSubLotType, .XmlName = "MaterialSubLot", .Field = [](void* o) -> void* { return &static_cast<GetMaterialSubLotTypeDataArea*>(o)->MaterialSubLot; }},
};

constexpr MemberInfo kShowMaterialSubLotTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowMaterialSubLotType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowMaterialSubLotTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowMaterialSubLotType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowMaterialSubLotType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowMaterialSubLotType*>(o)->versionID; }},
};

constexpr MemberInfo kShowMaterialSubLotTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowMaterialSubLotTypeDataArea*>(o)->Show; }},
    {.Name = "MaterialSubLot", .JsonKey = "materialSubLot", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialSubLotType, .XmlName = "MaterialSubLot", .Field = [](void* o) -> void* { return &static_cast<ShowMaterialSubLotTypeDataArea*>(o)->MaterialSubLot; }},
};

constexpr MemberInfo kProcessMaterialSubLotTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessMaterialSubLotType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessMaterialSubLotTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessMaterialSubLotType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessMaterialSubLotType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessMaterialSubLotType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessMaterialSubLotTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessMaterialSubLotTypeDataArea*>(o)->Process; }},
    {.Name = "MaterialSubLot", .JsonKey = "materialSubLot", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialSubLotType, .XmlName = "MaterialSubLot", .Field = [](void* o) -> void* { return &static_cast<ProcessMaterialSubLotTypeDataArea*>(o)->MaterialSubLot; }},
};

constexpr MemberInfo kAcknowledgeMaterialSubLotTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeMaterialSubLotType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeMaterialSubLotTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeMaterialSubLotType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeMaterialSubLotType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeMaterialSubLotType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeMaterialSubLotTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeMaterialSubLotTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "MaterialSubLot", .JsonKey = "materialSubLot", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialSubLotType, .XmlName = "MaterialSubLot", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeMaterialSubLotTypeDataArea*>(o)->MaterialSubLot; }},
};

constexpr MemberInfo kChangeMaterialSubLotTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeMaterialSubLotType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeMaterialSubLotTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeMaterialSubLotType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeMaterialSubLotType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeMaterialSubLotType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeMaterialSubLotTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeMaterialSubLotTypeDataArea*>(o)->Change; }},
    {.Name = "MaterialSubLot", .JsonKey = "materialSubLot", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialSubLotType, .XmlName = "MaterialSubLot", .Field = [](void* o) -> void* { return &static_cast<ChangeMaterialSubLotTypeDataArea*>(o)->MaterialSubLot; }},
};

constexpr MemberInfo kRespondMaterialSubLotTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondMaterialSubLotType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondMaterialSubLotTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondMaterialSubLotType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondMaterialSubLotType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondMaterialSubLotType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondMaterialSubLotTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondMaterialSubLotTypeDataArea*>(o)->Respond; }},
    {.Name = "MaterialSubLot", .JsonKey = "materialSubLot", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialSubLotType, .XmlName = "MaterialSubLot", .Field = [](void* o) -> void* { return &static_cast<RespondMaterialSubLotTypeDataArea*>(o)->MaterialSubLot; }},
};

constexpr MemberInfo kCancelMaterialSubLotTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelMaterialSubLotType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelMaterialSubLotTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelMaterialSubLotType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelMaterialSubLotType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelMaterialSubLotType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelMaterialSubLotTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelMaterialSubLotTypeDataArea*>(o)->Cancel; }},
    {.Name = "MaterialSubLot", .JsonKey = "materialSubLot", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialSubLotType, .XmlName = "MaterialSubLot", .Field = [](void* o) -> void* { return &static_cast<CancelMaterialSubLotTypeDataArea*>(o)->MaterialSubLot; }},
};

constexpr MemberInfo kSyncMaterialSubLotTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncMaterialSubLotType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncMaterialSubLotTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncMaterialSubLotType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncMaterialSubLotType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncMaterialSubLotType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncMaterialSubLotTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncMaterialSubLotTypeDataArea*>(o)->Sync; }},
    {.Name = "MaterialSubLot", .JsonKey = "materialSubLot", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialSubLotType, .XmlName = "MaterialSubLot", .Field = [](void* o) -> void* { return &static_cast<SyncMaterialSubLotTypeDataArea*>(o)->MaterialSubLot; }},
};

constexpr MemberInfo kGetMaterialTestSpecTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetMaterialTestSpecType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetMaterialTestSpecTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetMaterialTestSpecType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetMaterialTestSpecType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetMaterialTestSpecType*>(o)->versionID; }},
};

constexpr MemberInfo kGetMaterialTestSpecTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetMaterialTestSpecTypeDataArea*>(o)->Get; }},
    {.Name = "MaterialTestSpec", .JsonKey = "materialTestSpec", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialTestSpecificationType, .XmlName = "MaterialTestSpec", .Field = [](void* o) -> void* { return &static_cast<GetMaterialTestSpecTypeDataArea*>(o)->MaterialTestSpec; }},
};

constexpr MemberInfo kShowMaterialTestSpecTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowMaterialTestSpecType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowMaterialTestSpecTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowMaterialTestSpecType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowMaterialTestSpecType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowMaterialTestSpecType*>(o)->versionID; }},
};

constexpr MemberInfo kShowMaterialTestSpecTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowMaterialTestSpecTypeDataArea*>(o)->Show; }},
    {.Name = "MaterialTestSpec", .JsonKey = "materialTestSpec", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialTestSpecificationType, .XmlName = "MaterialTestSpec", .Field = [](void* o) -> void* { return &static_cast<ShowMaterialTestSpecTypeDataArea*>(o)->MaterialTestSpec; }},
};

constexpr MemberInfo kProcessMaterialTestSpecTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessMaterialTestSpecType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessMaterialTestSpecTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessMaterialTestSpecType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessMaterialTestSpecType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessMaterialTestSpecType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessMaterialTestSpecTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessMaterialTestSpecTypeDataArea*>(o)->Process; }},
    {.Name = "MaterialTestSpec", .JsonKey = "materialTestSpec", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialTestSpecificationType, .XmlName = "MaterialTestSpec", .Field = [](void* o) -> void* { return &static_cast<ProcessMaterialTestSpecTypeDataArea*>(o)->MaterialTestSpec; }},
};

constexpr MemberInfo kAcknowledgeMaterialTestSpecTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeMaterialTestSpecType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeMaterialTestSpecTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeMaterialTestSpecType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeMaterialTestSpecType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeMaterialTestSpecType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeMaterialTestSpecTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeMaterialTestSpecTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "MaterialTestSpec", .JsonKey = "materialTestSpec", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialTestSpecificationType, .XmlName = "MaterialTestSpec", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeMaterialTestSpecTypeDataArea*>(o)->MaterialTestSpec; }},
};

constexpr MemberInfo kChangeMaterialTestSpecTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeMaterialTestSpecType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeMaterialTestSpecTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeMaterialTestSpecType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeMaterialTestSpecType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeMaterialTestSpecType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeMaterialTestSpecTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeMaterialTestSpecTypeDataArea*>(o)->Change; }},
    {.Name = "MaterialTestSpec", .JsonKey = "materialTestSpec", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialTestSpecificationType, .XmlName = "MaterialTestSpec", .Field = [](void* o) -> void* { return &static_cast<ChangeMaterialTestSpecTypeDataArea*>(o)->MaterialTestSpec; }},
};

constexpr MemberInfo kRespondMaterialTestSpecTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondMaterialTestSpecType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondMaterialTestSpecTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondMaterialTestSpecType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondMaterialTestSpecType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondMaterialTestSpecType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondMaterialTestSpecTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondMaterialTestSpecTypeDataArea*>(o)->Respond; }},
    {.Name = "MaterialTestSpec", .JsonKey = "materialTestSpec", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialTestSpecificationType, .XmlName = "MaterialTestSpec", .Field = [](void* o) -> void* { return &static_cast<RespondMaterialTestSpecTypeDataArea*>(o)->MaterialTestSpec; }},
};

constexpr MemberInfo kCancelMaterialTestSpecTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelMaterialTestSpecType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelMaterialTestSpecTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelMaterialTestSpecType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelMaterialTestSpecType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelMaterialTestSpecType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelMaterialTestSpecTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelMaterialTestSpecTypeDataArea*>(o)->Cancel; }},
    {.Name = "MaterialTestSpec", .JsonKey = "materialTestSpec", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialTestSpecificationType, .XmlName = "MaterialTestSpec", .Field = [](void* o) -> void* { return &static_cast<CancelMaterialTestSpecTypeDataArea*>(o)->MaterialTestSpec; }},
};

constexpr MemberInfo kSyncMaterialTestSpecTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncMaterialTestSpecType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncMaterialTestSpecTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncMaterialTestSpecType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncMaterialTestSpecType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncMaterialTestSpecType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncMaterialTestSpecTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncMaterialTestSpecTypeDataArea*>(o)->Sync; }},
    {.Name = "MaterialTestSpec", .JsonKey = "materialTestSpec", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialTestSpecificationType, .XmlName = "MaterialTestSpec", .Field = [](void* o) -> void* { return &static_cast<SyncMaterialTestSpecTypeDataArea*>(o)->MaterialTestSpec; }},
};

}  // namespace

constinit const ClassInfo Classes::RespondMaterialLotType{
    .Name = "RespondMaterialLotType",
    .Kind = ClassKind::Message,
    .Members = kRespondMaterialLotTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondMaterialLotType>,
    .XmlRootElement = "RespondMaterialLot"};

constinit const ClassInfo Classes::RespondMaterialLotTypeDataArea{
    .Name = "RespondMaterialLotTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondMaterialLotTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondMaterialLotTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondMaterialLotTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelMaterialLotType{
    .Name = "CancelMaterialLotType",
    .Kind = ClassKind::Message,
    .Members = kCancelMaterialLotTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelMaterialLotType>,
    .XmlRootElement = "CancelMaterialLot"};

constinit const ClassInfo Classes::CancelMaterialLotTypeDataArea{
    .Name = "CancelMaterialLotTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelMaterialLotTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelMaterialLotTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelMaterialLotTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncMaterialLotType{
    .Name = "SyncMaterialLotType",
    .Kind = ClassKind::Message,
    .Members = kSyncMaterialLotTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncMaterialLotType>,
    .XmlRootElement = "SyncMaterialLot"};

constinit const ClassInfo Classes::SyncMaterialLotTypeDataArea{
    .Name = "SyncMaterialLotTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncMaterialLotTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncMaterialLotTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncMaterialLotTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::GetMaterialSubLotType{
    .Name = "GetMaterialSubLotType",
    .Kind = ClassKind::Message,
    .Members = kGetMaterialSubLotTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetMaterialSubLotType>,
    .XmlRootElement = "GetMaterialSubLot"};

constinit const ClassInfo Classes::GetMaterialSubLotTypeDataArea{
    .Name = "GetMaterialSubLotTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetMaterialSubLotTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetMaterialSubLotTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetMaterialSubLotTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowMaterialSubLotType{
    .Name = "ShowMaterialSubLotType",
    .Kind = ClassKind::Message,
    .Members = kShowMaterialSubLotTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowMaterialSubLotType>,
    .XmlRootElement = "ShowMaterialSubLot"};

constinit const ClassInfo Classes::ShowMaterialSubLotTypeDataArea{
    .Name = "ShowMaterialSubLotTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowMaterialSubLotTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowMaterialSubLotTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowMaterialSubLotTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessMaterialSubLotType{
    .Name = "ProcessMaterialSubLotType",
    .Kind = ClassKind::Message,
    .Members = kProcessMaterialSubLotTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessMaterialSubLotType>,
    .XmlRootElement = "ProcessMaterialSubLot"};

constinit const ClassInfo Classes::ProcessMaterialSubLotTypeDataArea{
    .Name = "ProcessMaterialSubLotTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessMaterialSubLotTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessMaterialSubLotTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessMaterialSubLotTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeMaterialSubLotType{
    .Name = "AcknowledgeMaterialSubLotType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeMaterialSubLotTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeMaterialSubLotType>,
    .XmlRootElement = "AcknowledgeMaterialSubLot"};

constinit const ClassInfo Classes::AcknowledgeMaterialSubLotTypeDataArea{
    .Name = "AcknowledgeMaterialSubLotTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeMaterialSubLotTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeMaterialSubLotTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeMaterialSubLotTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeMaterialSubLotType{
    .Name = "ChangeMaterialSubLotType",
    .Kind = ClassKind::Message,
    .Members = kChangeMaterialSubLotTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeMaterialSubLotType>,
    .XmlRootElement = "ChangeMaterialSubLot"};

constinit const ClassInfo Classes::ChangeMaterialSubLotTypeDataArea{
    .Name = "ChangeMaterialSubLotTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeMaterialSubLotTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeMaterialSubLotTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeMaterialSubLotTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondMaterialSubLotType{
    .Name = "RespondMaterialSubLotType",
    .Kind = ClassKind::Message,
    .Members = kRespondMaterialSubLotTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondMaterialSubLotType>,
    .XmlRootElement = "RespondMaterialSubLot"};

constinit const ClassInfo Classes::RespondMaterialSubLotTypeDataArea{
    .Name = "RespondMaterialSubLotTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondMaterialSubLotTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondMaterialSubLotTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondMaterialSubLotTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelMaterialSubLotType{
    .Name = "CancelMaterialSubLotType",
    .Kind = ClassKind::Message,
    .Members = kCancelMaterialSubLotTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelMaterialSubLotType>,
    .XmlRootElement = "CancelMaterialSubLot"};

constinit const ClassInfo Classes::CancelMaterialSubLotTypeDataArea{
    .Name = "CancelMaterialSubLotTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelMaterialSubLotTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelMaterialSubLotTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelMaterialSubLotTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncMaterialSubLotType{
    .Name = "SyncMaterialSubLotType",
    .Kind = ClassKind::Message,
    .Members = kSyncMaterialSubLotTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncMaterialSubLotType>,
    .XmlRootElement = "SyncMaterialSubLot"};

constinit const ClassInfo Classes::SyncMaterialSubLotTypeDataArea{
    .Name = "SyncMaterialSubLotTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncMaterialSubLotTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncMaterialSubLotTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncMaterialSubLotTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::GetMaterialTestSpecType{
    .Name = "GetMaterialTestSpecType",
    .Kind = ClassKind::Message,
    .Members = kGetMaterialTestSpecTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetMaterialTestSpecType>,
    .XmlRootElement = "GetMaterialTestSpec"};

constinit const ClassInfo Classes::GetMaterialTestSpecTypeDataArea{
    .Name = "GetMaterialTestSpecTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetMaterialTestSpecTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetMaterialTestSpecTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetMaterialTestSpecTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowMaterialTestSpecType{
    .Name = "ShowMaterialTestSpecType",
    .Kind = ClassKind::Message,
    .Members = kShowMaterialTestSpecTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowMaterialTestSpecType>,
    .XmlRootElement = "ShowMaterialTestSpec"};

constinit const ClassInfo Classes::ShowMaterialTestSpecTypeDataArea{
    .Name = "ShowMaterialTestSpecTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowMaterialTestSpecTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowMaterialTestSpecTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowMaterialTestSpecTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessMaterialTestSpecType{
    .Name = "ProcessMaterialTestSpecType",
    .Kind = ClassKind::Message,
    .Members = kProcessMaterialTestSpecTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessMaterialTestSpecType>,
    .XmlRootElement = "ProcessMaterialTestSpec"};

constinit const ClassInfo Classes::ProcessMaterialTestSpecTypeDataArea{
    .Name = "ProcessMaterialTestSpecTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessMaterialTestSpecTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessMaterialTestSpecTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessMaterialTestSpecTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeMaterialTestSpecType{
    .Name = "AcknowledgeMaterialTestSpecType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeMaterialTestSpecTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeMaterialTestSpecType>,
    .XmlRootElement = "AcknowledgeMaterialTestSpec"};

constinit const ClassInfo Classes::AcknowledgeMaterialTestSpecTypeDataArea{
    .Name = "AcknowledgeMaterialTestSpecTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeMaterialTestSpecTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeMaterialTestSpecTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeMaterialTestSpecTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeMaterialTestSpecType{
    .Name = "ChangeMaterialTestSpecType",
    .Kind = ClassKind::Message,
    .Members = kChangeMaterialTestSpecTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeMaterialTestSpecType>,
    .XmlRootElement = "ChangeMaterialTestSpec"};

constinit const ClassInfo Classes::ChangeMaterialTestSpecTypeDataArea{
    .Name = "ChangeMaterialTestSpecTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeMaterialTestSpecTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeMaterialTestSpecTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeMaterialTestSpecTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondMaterialTestSpecType{
    .Name = "RespondMaterialTestSpecType",
    .Kind = ClassKind::Message,
    .Members = kRespondMaterialTestSpecTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondMaterialTestSpecType>,
    .XmlRootElement = "RespondMaterialTestSpec"};

constinit const ClassInfo Classes::RespondMaterialTestSpecTypeDataArea{
    .Name = "RespondMaterialTestSpecTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondMaterialTestSpecTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondMaterialTestSpecTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondMaterialTestSpecTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelMaterialTestSpecType{
    .Name = "CancelMaterialTestSpecType",
    .Kind = ClassKind::Message,
    .Members = kCancelMaterialTestSpecTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelMaterialTestSpecType>,
    .XmlRootElement = "CancelMaterialTestSpec"};

constinit const ClassInfo Classes::CancelMaterialTestSpecTypeDataArea{
    .Name = "CancelMaterialTestSpecTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelMaterialTestSpecTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelMaterialTestSpecTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelMaterialTestSpecTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncMaterialTestSpecType{
    .Name = "SyncMaterialTestSpecType",
    .Kind = ClassKind::Message,
    .Members = kSyncMaterialTestSpecTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncMaterialTestSpecType>,
    .XmlRootElement = "SyncMaterialTestSpec"};

constinit const ClassInfo Classes::SyncMaterialTestSpecTypeDataArea{
    .Name = "SyncMaterialTestSpecTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncMaterialTestSpecTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncMaterialTestSpecTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncMaterialTestSpecTypeDataArea>,
    .XmlAnonymous = true};

}  // namespace Zyvo::Isa95::B2MML::v0600
