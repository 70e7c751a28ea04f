// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#include "isa95/b2mml/ClassOps.hpp"
#include "isa95/b2mml/generated/WorkCapability.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

ZYVO_B2MML_CLASS_DEFAULTS(WorkCapabilityInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(WorkCapabilityType);

ZYVO_B2MML_CLASS_DEFAULTS(WorkMasterCapabilityType);

ZYVO_B2MML_CLASS_DEFAULTS(GetWorkCapabilityInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(GetWorkCapabilityInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowWorkCapabilityInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowWorkCapabilityInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessWorkCapabilityInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessWorkCapabilityInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeWorkCapabilityInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeWorkCapabilityInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeWorkCapabilityInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeWorkCapabilityInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondWorkCapabilityInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondWorkCapabilityInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelWorkCapabilityInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelWorkCapabilityInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncWorkCapabilityInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncWorkCapabilityInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(GetWorkCapabilityType);

ZYVO_B2MML_CLASS_DEFAULTS(GetWorkCapabilityTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowWorkCapabilityType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowWorkCapabilityTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessWorkCapabilityType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessWorkCapabilityTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeWorkCapabilityType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeWorkCapabilityTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeWorkCapabilityType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeWorkCapabilityTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondWorkCapabilityType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondWorkCapabilityTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelWorkCapabilityType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelWorkCapabilityTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncWorkCapabilityType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncWorkCapabilityTypeDataArea);

namespace {

constexpr MemberInfo kWorkCapabilityInformationTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .XmlNillable = true, .Field = [](void* o) -> void* { return &static_cast<WorkCapabilityInformationType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .XmlNillable = true, .Field = [](void* o) -> void* { return &static_cast<WorkCapabilityInformationType*>(o)->Description; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .XmlNillable = true, .Field = [](void* o) -> void* { return &static_cast<WorkCapabilityInformationType*>(o)->HierarchyScope; }},
    {.Name = "PublishedDate", .JsonKey = "publishedDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PublishedDateType, .XmlName = "PublishedDate", .XmlNillable = true, .Field = [](void* o) -> void* { return &static_cast<WorkCapabilityInformationType*>(o)->PublishedDate; }},
    {.Name = "WorkCapability", .JsonKey = "workCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkCapabilityType, .XmlName = "WorkCapability", .XmlNillable = true, .Field = [](void* o) -> void* { return &static_cast<WorkCapabilityInformationType*>(o)->WorkCapability; }},
};

constexpr MemberInfo kWorkCapabilityTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<WorkCapabilityType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<WorkCapabilityType*>(o)->Description; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<WorkCapabilityType*>(o)->HierarchyScope; }},
    {.Name = "CapabilityType", .JsonKey = "capabilityType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CapabilityTypeType, .XmlName = "CapabilityType", .Field = [](void* o) -> void* { return &static_cast<WorkCapabilityType*>(o)->CapabilityType; }},
    {.Name = "Reason", .JsonKey = "reason", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ReasonType, .XmlName = "Reason", .Field = [](void* o) -> void* { return &static_cast<WorkCapabilityType*>(o)->Reason; }},
    {.Name = "ConfidenceFactor", .JsonKey = "confidenceFactor", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ConfidenceFactorType, .XmlName = "ConfidenceFactor", .Field = [](void* o) -> void* { return &static_cast<WorkCapabilityType*>(o)->ConfidenceFactor; }},
    {.Name = "StartTime", .JsonKey = "startTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::StartTimeType, .XmlName = "StartTime", .Field = [](void* o) -> void* { return &static_cast<WorkCapabilityType*>(o)->StartTime; }},
    {.Name = "EndTime", .JsonKey = "endTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EndTimeType, .XmlName = "EndTime", .Field = [](void* o) -> void* { return &static_cast<WorkCapabilityType*>(o)->EndTime; }},
    {.Name = "PublishedDate", .JsonKey = "publishedDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PublishedDateType, .XmlName = "PublishedDate", .Field = [](void* o) -> void* { return &static_cast<WorkCapabilityType*>(o)->PublishedDate; }},
    {.Name = "PersonnelCapability", .JsonKey = "personnelCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpPersonnelCapabilityType, .XmlName = "PersonnelCapability", .Field = [](void* o) -> void* { return &static_cast<WorkCapabilityType*>(o)->PersonnelCapability; }},
    {.Name = "EquipmentCapability", .JsonKey = "equipmentCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpEquipmentCapabilityType, .XmlName = "EquipmentCapability", .Field = [](void* o) -> void* { return &static_cast<WorkCapabilityType*>(o)->EquipmentCapability; }},
    {.Name = "PhysicalAssetCapability", .JsonKey = "physicalAssetCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpPhysicalAssetCapabilityType, .XmlName = "PhysicalAssetCapability", .Field = [](void* o) -> void* { return &static_cast<WorkCapabilityType*>(o)->PhysicalAssetCapability; }},
    {.Name = "MaterialCapability", .JsonKey = "materialCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpMaterialCapabilityType, .XmlName = "MaterialCapability", .Field = [](void* o) -> void* { return &static_cast<WorkCapabilityType*>(o)->MaterialCapability; }},
    {.Name = "WorkMasterCapability", .JsonKey = "workMasterCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkMasterCapabilityType, .XmlName = "WorkMasterCapability", .Field = [](void* o) -> void* { return &static_cast<WorkCapabilityType*>(o)->WorkMasterCapability; }},
};

constexpr MemberInfo kWorkMasterCapabilityTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<WorkMasterCapabilityType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<WorkMasterCapabilityType*>(o)->Description; }},
    {.Name = "WorkMasterID", .JsonKey = "workMasterID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "WorkMasterID", .Field = [](void* o) -> void* { return &static_cast<WorkMasterCapabilityType*>(o)->WorkMasterID; }},
    {.Name = "CapabilityType", .JsonKey = "capabilityType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CapabilityTypeType, .XmlName = "CapabilityType", .Field = [](void* o) -> void* { return &static_cast<WorkMasterCapabilityType*>(o)->CapabilityType; }},
    {.Name = "Reason", .JsonKey = "reason", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ReasonType, .XmlName = "Reason", .Field = [](void* o) -> void* { return &static_cast<WorkMasterCapabilityType*>(o)->Reason; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<WorkMasterCapabilityType*>(o)->HierarchyScope; }},
    {.Name = "StartTime", .JsonKey = "startTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::StartTimeType, .XmlName = "StartTime", .Field = [](void* o) -> void* { return &static_cast<WorkMasterCapabilityType*>(o)->StartTime; }},
    {.Name = "EndTime", .JsonKey = "endTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EndTimeType, .XmlName = "EndTime", .Field = [](void* o) -> void* { return &static_cast<WorkMasterCapabilityType*>(o)->EndTime; }},
    {.Name = "PersonnelCapability", .JsonKey = "personnelCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpPersonnelCapabilityType, .XmlName = "PersonnelCapability", .Field = [](void* o) -> void* { return &static_cast<WorkMasterCapabilityType*>(o)->PersonnelCapability; }},
    {.Name = "EquipmentCapability", .JsonKey = "equipmentCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpEquipmentCapabilityType, .XmlName = "EquipmentCapability", .Field = [](void* o) -> void* { return &static_cast<WorkMasterCapabilityType*>(o)->EquipmentCapability; }},
    {.Name = "PhysicalAssetCapability", .JsonKey = "physicalAssetCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpPhysicalAssetCapabilityType, .XmlName = "PhysicalAssetCapability", .Field = [](void* o) -> void* { return &static_cast<WorkMasterCapabilityType*>(o)->PhysicalAssetCapability; }},
    {.Name = "MaterialCapability", .JsonKey = "materialCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpMaterialCapabilityType, .XmlName = "MaterialCapability", .Field = [](void* o) -> void* { return &static_cast<WorkMasterCapabilityType*>(o)->MaterialCapability; }},
};

constexpr MemberInfo kGetWorkCapabilityInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetWorkCapabilityInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetWorkCapabilityInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetWorkCapabilityInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetWorkCapabilityInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetWorkCapabilityInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kGetWorkCapabilityInformationTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetWorkCapabilityInformationTypeDataArea*>(o)->Get; }},
    {.Name = "WorkCapabilityInformation", .JsonKey = "workCapabilityInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkCapabilityInformationType, .XmlName = "WorkCapabilityInformation", .Field = [](void* o) -> void* { return &static_cast<GetWorkCapabilityInformationTypeDataArea*>(o)->WorkCapabilityInformation; }},
};

constexpr MemberInfo kShowWorkCapabilityInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowWorkCapabilityInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowWorkCapabilityInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowWorkCapabilityInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowWorkCapabilityInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowWorkCapabilityInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kShowWorkCapabilityInformationTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowWorkCapabilityInformationTypeDataArea*>(o)->Show; }},
    {.Name = "WorkCapabilityInformation", .JsonKey = "workCapabilityInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkCapabilityInformationType, .XmlName = "WorkCapabilityInformation", .Field = [](void* o) -> void* { return &static_cast<ShowWorkCapabilityInformationTypeDataArea*>(o)->WorkCapabilityInformation; }},
};

constexpr MemberInfo kProcessWorkCapabilityInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkCapabilityInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessWorkCapabilityInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkCapabilityInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkCapabilityInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkCapabilityInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessWorkCapabilityInformationTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkCapabilityInformationTypeDataArea*>(o)->Process; }},
    {.Name = "WorkCapabilityInformation", .JsonKey = "workCapabilityInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkCapabilityInformationType, .XmlName = "WorkCapabilityInformation", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkCapabilityInformationTypeDataArea*>(o)->WorkCapabilityInformation; }},
};

constexpr MemberInfo kAcknowledgeWorkCapabilityInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkCapabilityInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeWorkCapabilityInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkCapabilityInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkCapabilityInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkCapabilityInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeWorkCapabilityInformationTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkCapabilityInformationTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "WorkCapabilityInformation", .JsonKey = "workCapabilityInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkCapabilityInformationType, .XmlName = "WorkCapabilityInformation", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkCapabilityInformationTypeDataArea*>(o)->WorkCapabilityInformation; }},
};

constexpr MemberInfo kChangeWorkCapabilityInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkCapabilityInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeWorkCapabilityInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkCapabilityInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkCapabilityInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkCapabilityInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeWorkCapabilityInformationTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkCapabilityInformationTypeDataArea*>(o)->Change; }},
    {.Name = "WorkCapabilityInformation", .JsonKey = "workCapabilityInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkCapabilityInformationType, .XmlName = "WorkCapabilityInformation", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkCapabilityInformationTypeDataArea*>(o)->WorkCapabilityInformation; }},
};

constexpr MemberInfo kRespondWorkCapabilityInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondWorkCapabilityInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondWorkCapabilityInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondWorkCapabilityInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondWorkCapabilityInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondWorkCapabilityInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondWorkCapabilityInformationTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondWorkCapabilityInformationTypeDataArea*>(o)->Respond; }},
    {.Name = "WorkCapabilityInformation", .JsonKey = "workCapabilityInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkCapabilityInformationType, .XmlName = "WorkCapabilityInformation", .Field = [](void* o) -> void* { return &static_cast<RespondWorkCapabilityInformationTypeDataArea*>(o)->WorkCapabilityInformation; }},
};

constexpr MemberInfo kCancelWorkCapabilityInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelWorkCapabilityInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelWorkCapabilityInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelWorkCapabilityInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelWorkCapabilityInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelWorkCapabilityInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelWorkCapabilityInformationTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelWorkCapabilityInformationTypeDataArea*>(o)->Cancel; }},
    {.Name = "WorkCapabilityInformation", .JsonKey = "workCapabilityInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkCapabilityInformationType, .XmlName = "WorkCapabilityInformation", .Field = [](void* o) -> void* { return &static_cast<CancelWorkCapabilityInformationTypeDataArea*>(o)->WorkCapabilityInformation; }},
};

constexpr MemberInfo kSyncWorkCapabilityInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncWorkCapabilityInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncWorkCapabilityInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncWorkCapabilityInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncWorkCapabilityInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncWorkCapabilityInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncWorkCapabilityInformationTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncWorkCapabilityInformationTypeDataArea*>(o)->Sync; }},
    {.Name = "WorkCapabilityInformation", .JsonKey = "workCapabilityInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkCapabilityInformationType, .XmlName = "WorkCapabilityInformation", .Field = [](void* o) -> void* { return &static_cast<SyncWorkCapabilityInformationTypeDataArea*>(o)->WorkCapabilityInformation; }},
};

constexpr MemberInfo kGetWorkCapabilityTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetWorkCapabilityType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetWorkCapabilityTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetWorkCapabilityType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetWorkCapabilityType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetWorkCapabilityType*>(o)->versionID; }},
};

constexpr MemberInfo kGetWorkCapabilityTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetWorkCapabilityTypeDataArea*>(o)->Get; }},
    {.Name = "WorkCapability", .JsonKey = "workCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkCapabilityType, .XmlName = "WorkCapability", .Field = [](void* o) -> void* { return &static_cast<GetWorkCapabilityTypeDataArea*>(o)->WorkCapability; }},
};

constexpr MemberInfo kShowWorkCapabilityTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowWorkCapabilityType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowWorkCapabilityTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowWorkCapabilityType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowWorkCapabilityType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowWorkCapabilityType*>(o)->versionID; }},
};

constexpr MemberInfo kShowWorkCapabilityTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowWorkCapabilityTypeDataArea*>(o)->Show; }},
    {.Name = "WorkCapability", .JsonKey = "workCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkCapabilityType, .XmlName = "WorkCapability", .Field = [](void* o) -> void* { return &static_cast<ShowWorkCapabilityTypeDataArea*>(o)->WorkCapability; }},
};

constexpr MemberInfo kProcessWorkCapabilityTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkCapabilityType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessWorkCapabilityTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkCapabilityType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkCapabilityType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkCapabilityType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessWorkCapabilityTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkCapabilityTypeDataArea*>(o)->Process; }},
    {.Name = "WorkCapability", .JsonKey = "workCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkCapabilityType, .XmlName = "WorkCapability", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkCapabilityTypeDataArea*>(o)->WorkCapability; }},
};

constexpr MemberInfo kAcknowledgeWorkCapabilityTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkCapabilityType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeWorkCapabilityTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkCapabilityType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkCapabilityType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkCapabilityType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeWorkCapabilityTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkCapabilityTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "WorkCapability", .JsonKey = "workCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkCapabilityType, .XmlName = "WorkCapability", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkCapabilityTypeDataArea*>(o)->WorkCapability; }},
};

constexpr MemberInfo kChangeWorkCapabilityTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkCapabilityType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeWorkCapabilityTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkCapabilityType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkCapabilityType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkCapabilityType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeWorkCapabilityTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkCapabilityTypeDataArea*>(o)->Change; }},
    {.Name = "WorkCapability", .JsonKey = "workCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkCapabilityType, .XmlName = "WorkCapability", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkCapabilityTypeDataArea*>(o)->WorkCapability; }},
};

constexpr MemberInfo kRespondWorkCapabilityTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondWorkCapabilityType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondWorkCapabilityTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondWorkCapabilityType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondWorkCapabilityType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondWorkCapabilityType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondWorkCapabilityTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondWorkCapabilityTypeDataArea*>(o)->Respond; }},
    {.Name = "WorkCapability", .JsonKey = "workCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkCapabilityType, .XmlName = "WorkCapability", .Field = [](void* o) -> void* { return &static_cast<RespondWorkCapabilityTypeDataArea*>(o)->WorkCapability; }},
};

constexpr MemberInfo kCancelWorkCapabilityTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelWorkCapabilityType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelWorkCapabilityTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelWorkCapabilityType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelWorkCapabilityType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelWorkCapabilityType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelWorkCapabilityTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelWorkCapabilityTypeDataArea*>(o)->Cancel; }},
    {.Name = "WorkCapability", .JsonKey = "workCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkCapabilityType, .XmlName = "WorkCapability", .Field = [](void* o) -> void* { return &static_cast<CancelWorkCapabilityTypeDataArea*>(o)->WorkCapability; }},
};

constexpr MemberInfo kSyncWorkCapabilityTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncWorkCapabilityType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncWorkCapabilityTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncWorkCapabilityType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncWorkCapabilityType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncWorkCapabilityType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncWorkCapabilityTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncWorkCapabilityTypeDataArea*>(o)->Sync; }},
    {.Name = "WorkCapability", .JsonKey = "workCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkCapabilityType, .XmlName = "WorkCapability", .Field = [](void* o) -> void* { return &static_cast<SyncWorkCapabilityTypeDataArea*>(o)->WorkCapability; }},
};

}  // namespace

constinit const ClassInfo Classes::WorkCapabilityInformationType{
    .Name = "WorkCapabilityInformationType",
    .Kind = ClassKind::Object,
    .Members = kWorkCapabilityInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::WorkCapabilityInformationType>,
    .ListOperations = &ListOpsFor<v0600::WorkCapabilityInformationType>,
    .XmlRootElement = "WorkCapabilityInformation"};

constinit const ClassInfo Classes::WorkCapabilityType{
    .Name = "WorkCapabilityType",
    .Kind = ClassKind::Object,
    .Members = kWorkCapabilityTypeMembers,
    .Ops = &ObjectOpsFor<v0600::WorkCapabilityType>,
    .ListOperations = &ListOpsFor<v0600::WorkCapabilityType>,
    .XmlRootElement = "WorkCapability"};

constinit const ClassInfo Classes::WorkMasterCapabilityType{
    .Name = "WorkMasterCapabilityType",
    .Kind = ClassKind::Object,
    .Members = kWorkMasterCapabilityTypeMembers,
    .Ops = &ObjectOpsFor<v0600::WorkMasterCapabilityType>,
    .ListOperations = &ListOpsFor<v0600::WorkMasterCapabilityType>};

constinit const ClassInfo Classes::GetWorkCapabilityInformationType{
    .Name = "GetWorkCapabilityInformationType",
    .Kind = ClassKind::Message,
    .Members = kGetWorkCapabilityInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetWorkCapabilityInformationType>,
    .XmlRootElement = "GetWorkCapabilityInformation"};

constinit const ClassInfo Classes::GetWorkCapabilityInformationTypeDataArea{
    .Name = "GetWorkCapabilityInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetWorkCapabilityInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetWorkCapabilityInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetWorkCapabilityInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowWorkCapabilityInformationType{
    .Name = "ShowWorkCapabilityInformationType",
    .Kind = ClassKind::Message,
    .Members = kShowWorkCapabilityInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowWorkCapabilityInformationType>,
    .XmlRootElement = "ShowWorkCapabilityInformation"};

constinit const ClassInfo Classes::ShowWorkCapabilityInformationTypeDataArea{
    .Name = "ShowWorkCapabilityInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowWorkCapabilityInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowWorkCapabilityInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowWorkCapabilityInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessWorkCapabilityInformationType{
    .Name = "ProcessWorkCapabilityInformationType",
    .Kind = ClassKind::Message,
    .Members = kProcessWorkCapabilityInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessWorkCapabilityInformationType>,
    .XmlRootElement = "ProcessWorkCapabilityInformation"};

constinit const ClassInfo Classes::ProcessWorkCapabilityInformationTypeDataArea{
    .Name = "ProcessWorkCapabilityInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessWorkCapabilityInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessWorkCapabilityInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessWorkCapabilityInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeWorkCapabilityInformationType{
    .Name = "AcknowledgeWorkCapabilityInformationType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeWorkCapabilityInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeWorkCapabilityInformationType>,
    .XmlRootElement = "AcknowledgeWorkCapabilityInformation"};

constinit const ClassInfo Classes::AcknowledgeWorkCapabilityInformationTypeDataArea{
    .Name = "AcknowledgeWorkCapabilityInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeWorkCapabilityInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeWorkCapabilityInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeWorkCapabilityInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeWorkCapabilityInformationType{
    .Name = "ChangeWorkCapabilityInformationType",
    .Kind = ClassKind::Message,
    .Members = kChangeWorkCapabilityInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeWorkCapabilityInformationType>,
    .XmlRootElement = "ChangeWorkCapabilityInformation"};

constinit const ClassInfo Classes::ChangeWorkCapabilityInformationTypeDataArea{
    .Name = "ChangeWorkCapabilityInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeWorkCapabilityInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeWorkCapabilityInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeWorkCapabilityInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondWorkCapabilityInformationType{
    .Name = "RespondWorkCapabilityInformationType",
    .Kind = ClassKind::Message,
    .Members = kRespondWorkCapabilityInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondWorkCapabilityInformationType>,
    .XmlRootElement = "RespondWorkCapabilityInformation"};

constinit const ClassInfo Classes::RespondWorkCapabilityInformationTypeDataArea{
    .Name = "RespondWorkCapabilityInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondWorkCapabilityInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondWorkCapabilityInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondWorkCapabilityInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelWorkCapabilityInformationType{
    .Name = "CancelWorkCapabilityInformationType",
    .Kind = ClassKind::Message,
    .Members = kCancelWorkCapabilityInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelWorkCapabilityInformationType>,
    .XmlRootElement = "CancelWorkCapabilityInformation"};

constinit const ClassInfo Classes::CancelWorkCapabilityInformationTypeDataArea{
    .Name = "CancelWorkCapabilityInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelWorkCapabilityInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelWorkCapabilityInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelWorkCapabilityInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncWorkCapabilityInformationType{
    .Name = "SyncWorkCapabilityInformationType",
    .Kind = ClassKind::Message,
    .Members = kSyncWorkCapabilityInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncWorkCapabilityInformationType>,
    .XmlRootElement = "SyncWorkCapabilityInformation"};

constinit const ClassInfo Classes::SyncWorkCapabilityInformationTypeDataArea{
    .Name = "SyncWorkCapabilityInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncWorkCapabilityInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncWorkCapabilityInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncWorkCapabilityInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::GetWorkCapabilityType{
    .Name = "GetWorkCapabilityType",
    .Kind = ClassKind::Message,
    .Members = kGetWorkCapabilityTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetWorkCapabilityType>,
    .XmlRootElement = "GetWorkCapability"};

constinit const ClassInfo Classes::GetWorkCapabilityTypeDataArea{
    .Name = "GetWorkCapabilityTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetWorkCapabilityTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetWorkCapabilityTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetWorkCapabilityTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowWorkCapabilityType{
    .Name = "ShowWorkCapabilityType",
    .Kind = ClassKind::Message,
    .Members = kShowWorkCapabilityTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowWorkCapabilityType>,
    .XmlRootElement = "ShowWorkCapability"};

constinit const ClassInfo Classes::ShowWorkCapabilityTypeDataArea{
    .Name = "ShowWorkCapabilityTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowWorkCapabilityTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowWorkCapabilityTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowWorkCapabilityTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessWorkCapabilityType{
    .Name = "ProcessWorkCapabilityType",
    .Kind = ClassKind::Message,
    .Members = kProcessWorkCapabilityTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessWorkCapabilityType>,
    .XmlRootElement = "ProcessWorkCapability"};

constinit const ClassInfo Classes::ProcessWorkCapabilityTypeDataArea{
    .Name = "ProcessWorkCapabilityTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessWorkCapabilityTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessWorkCapabilityTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessWorkCapabilityTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeWorkCapabilityType{
    .Name = "AcknowledgeWorkCapabilityType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeWorkCapabilityTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeWorkCapabilityType>,
    .XmlRootElement = "AcknowledgeWorkCapability"};

constinit const ClassInfo Classes::AcknowledgeWorkCapabilityTypeDataArea{
    .Name = "AcknowledgeWorkCapabilityTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeWorkCapabilityTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeWorkCapabilityTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeWorkCapabilityTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeWorkCapabilityType{
    .Name = "ChangeWorkCapabilityType",
    .Kind = ClassKind::Message,
    .Members = kChangeWorkCapabilityTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeWorkCapabilityType>,
    .XmlRootElement = "ChangeWorkCapability"};

constinit const ClassInfo Classes::ChangeWorkCapabilityTypeDataArea{
    .Name = "ChangeWorkCapabilityTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeWorkCapabilityTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeWorkCapabilityTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeWorkCapabilityTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondWorkCapabilityType{
    .Name = "RespondWorkCapabilityType",
    .Kind = ClassKind::Message,
    .Members = kRespondWorkCapabilityTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondWorkCapabilityType>,
    .XmlRootElement = "RespondWorkCapability"};

constinit const ClassInfo Classes::RespondWorkCapabilityTypeDataArea{
    .Name = "RespondWorkCapabilityTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondWorkCapabilityTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondWorkCapabilityTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondWorkCapabilityTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelWorkCapabilityType{
    .Name = "CancelWorkCapabilityType",
    .Kind = ClassKind::Message,
    .Members = kCancelWorkCapabilityTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelWorkCapabilityType>,
    .XmlRootElement = "CancelWorkCapability"};

constinit const ClassInfo Classes::CancelWorkCapabilityTypeDataArea{
    .Name = "CancelWorkCapabilityTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelWorkCapabilityTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelWorkCapabilityTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelWorkCapabilityTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncWorkCapabilityType{
    .Name = "SyncWorkCapabilityType",
    .Kind = ClassKind::Message,
    .Members = kSyncWorkCapabilityTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncWorkCapabilityType>,
    .XmlRootElement = "SyncWorkCapability"};

constinit const ClassInfo Classes::SyncWorkCapabilityTypeDataArea{
    .Name = "SyncWorkCapabilityTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncWorkCapabilityTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncWorkCapabilityTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncWorkCapabilityTypeDataArea>,
    .XmlAnonymous = true};

}  // namespace Zyvo::Isa95::B2MML::v0600
