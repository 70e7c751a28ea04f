// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#include "isa95/b2mml/ClassOps.hpp"
#include "isa95/b2mml/generated/OperationsCapability.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

ZYVO_B2MML_CLASS_DEFAULTS(OperationsCapabilityInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(OperationsCapabilityType);

ZYVO_B2MML_CLASS_DEFAULTS(OpProcessSegmentCapabilityType);

ZYVO_B2MML_CLASS_DEFAULTS(GetOperationsCapabilityInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(GetOperationsCapabilityInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowOperationsCapabilityInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowOperationsCapabilityInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessOperationsCapabilityInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessOperationsCapabilityInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeOperationsCapabilityInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeOperationsCapabilityInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeOperationsCapabilityInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeOperationsCapabilityInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondOperationsCapabilityInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondOperationsCapabilityInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelOperationsCapabilityInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelOperationsCapabilityInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncOperationsCapabilityInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncOperationsCapabilityInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(GetOperationsCapabilityType);

ZYVO_B2MML_CLASS_DEFAULTS(GetOperationsCapabilityTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowOperationsCapabilityType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowOperationsCapabilityTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessOperationsCapabilityType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessOperationsCapabilityTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeOperationsCapabilityType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeOperationsCapabilityTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeOperationsCapabilityType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeOperationsCapabilityTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondOperationsCapabilityType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondOperationsCapabilityTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelOperationsCapabilityType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelOperationsCapabilityTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncOperationsCapabilityType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncOperationsCapabilityTypeDataArea);

namespace {

constexpr MemberInfo kOperationsCapabilityInformationTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .XmlNillable = true, .Field = [](void* o) -> void* { return &static_cast<OperationsCapabilityInformationType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .XmlNillable = true, .Field = [](void* o) -> void* { return &static_cast<OperationsCapabilityInformationType*>(o)->Description; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .XmlNillable = true, .Field = [](void* o) -> void* { return &static_cast<OperationsCapabilityInformationType*>(o)->HierarchyScope; }},
    {.Name = "PublishedDate", .JsonKey = "publishedDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PublishedDateType, .XmlName = "PublishedDate", .XmlNillable = true, .Field = [](void* o) -> void* { return &static_cast<OperationsCapabilityInformationType*>(o)->PublishedDate; }},
    {.Name = "OperationsCapability", .JsonKey = "operationsCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsCapabilityType, .XmlName = "OperationsCapability", .XmlNillable = true, .Field = [](void* o) -> void* { return &static_cast<OperationsCapabilityInformationType*>(o)->OperationsCapability; }},
};

constexpr MemberInfo kOperationsCapabilityTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<OperationsCapabilityType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OperationsCapabilityType*>(o)->Description; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<OperationsCapabilityType*>(o)->HierarchyScope; }},
    {.Name = "CapabilityType", .JsonKey = "capabilityType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CapabilityTypeType, .XmlName = "CapabilityType", .Field = [](void* o) -> void* { return &static_cast<OperationsCapabilityType*>(o)->CapabilityType; }},
    {.Name = "Reason", .JsonKey = "reason", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ReasonType, .XmlName = "Reason", .Field = [](void* o) -> void* { return &static_cast<OperationsCapabilityType*>(o)->Reason; }},
    {.Name = "ConfidenceFactor", .JsonKey = "confidenceFactor", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ConfidenceFactorType, .XmlName = "ConfidenceFactor", .Field = [](void* o) -> void* { return &static_cast<OperationsCapabilityType*>(o)->ConfidenceFactor; }},
    {.Name = "StartTime", .JsonKey = "startTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::StartTimeType, .XmlName = "StartTime", .Field = [](void* o) -> void* { return &static_cast<OperationsCapabilityType*>(o)->StartTime; }},
    {.Name = "EndTime", .JsonKey = "endTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EndTimeType, .XmlName = "EndTime", .Field = [](void* o) -> void* { return &static_cast<OperationsCapabilityType*>(o)->EndTime; }},
    {.Name = "PublishedDate", .JsonKey = "publishedDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PublishedDateType, .XmlName = "PublishedDate", .Field = [](void* o) -> void* { return &static_cast<OperationsCapabilityType*>(o)->PublishedDate; }},
    {.Name = "PersonnelCapability", .JsonKey = "personnelCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpPersonnelCapabilityType, .XmlName = "PersonnelCapability", .Field = [](void* o) -> void* { return &static_cast<OperationsCapabilityType*>(o)->PersonnelCapability; }},
    {.Name = "EquipmentCapability", .JsonKey = "equipmentCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpEquipmentCapabilityType, .XmlName = "EquipmentCapability", .Field = [](void* o) -> void* { return &static_cast<OperationsCapabilityType*>(o)->EquipmentCapability; }},
    {.Name = "PhysicalAssetCapability", .JsonKey = "physicalAssetCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpPhysicalAssetCapabilityType, .XmlName = "PhysicalAssetCapability", .Field = [](void* o) -> void* { return &static_cast<OperationsCapabilityType*>(o)->PhysicalAssetCapability; }},
    {.Name = "MaterialCapability", .JsonKey = "materialCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpMaterialCapabilityType, .XmlName = "MaterialCapability", .Field = [](void* o) -> void* { return &static_cast<OperationsCapabilityType*>(o)->MaterialCapability; }},
    {.Name = "ProcessSegmentCapability", .JsonKey = "processSegmentCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpProcessSegmentCapabilityType, .XmlName = "ProcessSegmentCapability", .Field = [](void* o) -> void* { return &static_cast<OperationsCapabilityType*>(o)->ProcessSegmentCapability; }},
};

constexpr MemberInfo kOpProcessSegmentCapabilityTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<OpProcessSegmentCapabilityType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OpProcessSegmentCapabilityType*>(o)->Description; }},
    {.Name = "ProcessSegmentID", .JsonKey = "processSegmentID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProcessSegmentIDType, .XmlName = "ProcessSegmentID", .Field = [](void* o) -> void* { return &static_cast<OpProcessSegmentCapabilityType*>(o)->ProcessSegmentID; }},
    {.Name = "CapabilityType", .JsonKey = "capabilityType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CapabilityTypeType, .XmlName = "CapabilityType", .Field = [](void* o) -> void* { return &static_cast<OpProcessSegmentCapabilityType*>(o)->CapabilityType; }},
    {.Name = "Reason", .JsonKey = "reason", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ReasonType, .XmlName = "Reason", .Field = [](void* o) -> void* { return &static_cast<OpProcessSegmentCapabilityType*>(o)->Reason; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<OpProcessSegmentCapabilityType*>(o)->HierarchyScope; }},
    {.Name = "EquipmentElementLevel", .JsonKey = "equipmentElementLevel", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentElementLevelType, .XmlName = "EquipmentElementLevel", .Field = [](void* o) -> void* { return &static_cast<OpProcessSegmentCapabilityType*>(o)->EquipmentElementLevel; }},
    {.Name = "StartTime", .JsonKey = "startTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::StartTimeType, .XmlName = "StartTime", .Field = [](void* o) -> void* { return &static_cast<OpProcessSegmentCapabilityType*>(o)->StartTime; }},
    {.Name = "EndTime", .JsonKey = "endTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EndTimeType, .XmlName = "EndTime", .Field = [](void* o) -> void* { return &static_cast<OpProcessSegmentCapabilityType*>(o)->EndTime; }},
    {.Name = "PersonnelCapability", .JsonKey = "personnelCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpPersonnelCapabilityType, .XmlName = "PersonnelCapability", .Field = [](void* o) -> void* { return &static_cast<OpProcessSegmentCapabilityType*>(o)->PersonnelCapability; }},
    {.Name = "EquipmentCapability", .JsonKey = "equipmentCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpEquipmentCapabilityType, .XmlName = "EquipmentCapability", .Field = [](void* o) -> void* { return &static_cast<OpProcessSegmentCapabilityType*>(o)->EquipmentCapability; }},
    {.Name = "PhysicalAssetCapability", .JsonKey = "physicalAssetCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpPhysicalAssetCapabilityType, .XmlName = "PhysicalAssetCapability", .Field = [](void* o) -> void* { return &static_cast<OpProcessSegmentCapabilityType*>(o)->PhysicalAssetCapability; }},
    {.Name = "MaterialCapability", .JsonKey = "materialCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpMaterialCapabilityType, .XmlName = "MaterialCapability", .Field = [](void* o) -> void* { return &static_cast<OpProcessSegmentCapabilityType*>(o)->MaterialCapability; }},
    {.Name = "ProcessSegmentCapability", .JsonKey = "processSegmentCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpProcessSegmentCapabilityType, .XmlName = "ProcessSegmentCapability", .Field = [](void* o) -> void* { return &static_cast<OpProcessSegmentCapabilityType*>(o)->ProcessSegmentCapability; }},
};

constexpr MemberInfo kGetOperationsCapabilityInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetOperationsCapabilityInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetOperationsCapabilityInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetOperationsCapabilityInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetOperationsCapabilityInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetOperationsCapabilityInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kGetOperationsCapabilityInformationTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetOperationsCapabilityInformationTypeDataArea*>(o)->Get; }},
    {.Name = "OperationsCapabilityInformation", .JsonKey = "operationsCapabilityInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsCapabilityInformationType, .XmlName = "OperationsCapabilityInformation", .Field = [](void* o) -> void* { return &static_cast<GetOperationsCapabilityInformationTypeDataArea*>(o)->OperationsCapabilityInformation; }},
};

constexpr MemberInfo kShowOperationsCapabilityInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowOperationsCapabilityInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowOperationsCapabilityInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowOperationsCapabilityInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowOperationsCapabilityInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowOperationsCapabilityInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kShowOperationsCapabilityInformationTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowOperationsCapabilityInformationTypeDataArea*>(o)->Show; }},
    {.Name = "OperationsCapabilityInformation", .JsonKey = "operationsCapabilityInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsCapabilityInformationType, .XmlName = "OperationsCapabilityInformation", .Field = [](void* o) -> void* { return &static_cast<ShowOperationsCapabilityInformationTypeDataArea*>(o)->OperationsCapabilityInformation; }},
};

constexpr MemberInfo kProcessOperationsCapabilityInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessOperationsCapabilityInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessOperationsCapabilityInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessOperationsCapabilityInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessOperationsCapabilityInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessOperationsCapabilityInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessOperationsCapabilityInformationTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessOperationsCapabilityInformationTypeDataArea*>(o)->Process; }},
    {.Name = "OperationsCapabilityInformation", .JsonKey = "operationsCapabilityInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsCapabilityInformationType, .XmlName = "OperationsCapabilityInformation", .Field = [](void* o) -> void* { return &static_cast<ProcessOperationsCapabilityInformationTypeDataArea*>(o)->OperationsCapabilityInformation; }},
};

constexpr MemberInfo kAcknowledgeOperationsCapabilityInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeOperationsCapabilityInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeOperationsCapabilityInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeOperationsCapabilityInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeOperationsCapabilityInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeOperationsCapabilityInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeOperationsCapabilityInformationTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeOperationsCapabilityInformationTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "OperationsCapabilityInformation", .JsonKey = "operationsCapabilityInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsCapabilityInformationType, .XmlName = "OperationsCapabilityInformation", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeOperationsCapabilityInformationTypeDataArea*>(o)->OperationsCapabilityInformation; }},
};

constexpr MemberInfo kChangeOperationsCapabilityInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeOperationsCapabilityInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeOperationsCapabilityInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeOperationsCapabilityInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeOperationsCapabilityInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeOperationsCapabilityInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeOperationsCapabilityInformationTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeOperationsCapabilityInformationTypeDataArea*>(o)->Change; }},
    {.Name = "OperationsCapabilityInformation", .JsonKey = "operationsCapabilityInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsCapabilityInformationType, .XmlName = "OperationsCapabilityInformation", .Field = [](void* o) -> void* { return &static_cast<ChangeOperationsCapabilityInformationTypeDataArea*>(o)->OperationsCapabilityInformation; }},
};

constexpr MemberInfo kRespondOperationsCapabilityInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondOperationsCapabilityInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondOperationsCapabilityInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondOperationsCapabilityInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondOperationsCapabilityInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondOperationsCapabilityInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondOperationsCapabilityInformationTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondOperationsCapabilityInformationTypeDataArea*>(o)->Respond; }},
    {.Name = "OperationsCapabilityInformation", .JsonKey = "operationsCapabilityInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsCapabilityInformationType, .XmlName = "OperationsCapabilityInformation", .Field = [](void* o) -> void* { return &static_cast<RespondOperationsCapabilityInformationTypeDataArea*>(o)->OperationsCapabilityInformation; }},
};

constexpr MemberInfo kCancelOperationsCapabilityInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelOperationsCapabilityInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelOperationsCapabilityInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelOperationsCapabilityInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelOperationsCapabilityInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelOperationsCapabilityInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelOperationsCapabilityInformationTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelOperationsCapabilityInformationTypeDataArea*>(o)->Cancel; }},
    {.Name = "OperationsCapabilityInformation", .JsonKey = "operationsCapabilityInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsCapabilityInformationType, .XmlName = "OperationsCapabilityInformation", .Field = [](void* o) -> void* { return &static_cast<CancelOperationsCapabilityInformationTypeDataArea*>(o)->OperationsCapabilityInformation; }},
};

constexpr MemberInfo kSyncOperationsCapabilityInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncOperationsCapabilityInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncOperationsCapabilityInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncOperationsCapabilityInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncOperationsCapabilityInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncOperationsCapabilityInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncOperationsCapabilityInformationTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncOperationsCapabilityInformationTypeDataArea*>(o)->Sync; }},
    {.Name = "OperationsCapabilityInformation", .JsonKey = "operationsCapabilityInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsCapabilityInformationType, .XmlName = "OperationsCapabilityInformation", .Field = [](void* o) -> void* { return &static_cast<SyncOperationsCapabilityInformationTypeDataArea*>(o)->OperationsCapabilityInformation; }},
};

constexpr MemberInfo kGetOperationsCapabilityTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetOperationsCapabilityType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetOperationsCapabilityTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetOperationsCapabilityType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetOperationsCapabilityType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetOperationsCapabilityType*>(o)->versionID; }},
};

constexpr MemberInfo kGetOperationsCapabilityTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetOperationsCapabilityTypeDataArea*>(o)->Get; }},
    {.Name = "OperationsCapability", .JsonKey = "operationsCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsCapabilityType, .XmlName = "OperationsCapability", .Field = [](void* o) -> void* { return &static_cast<GetOperationsCapabilityTypeDataArea*>(o)->OperationsCapability; }},
};

constexpr MemberInfo kShowOperationsCapabilityTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowOperationsCapabilityType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowOperationsCapabilityTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowOperationsCapabilityType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowOperationsCapabilityType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowOperationsCapabilityType*>(o)->versionID; }},
};

constexpr MemberInfo kShowOperationsCapabilityTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowOperationsCapabilityTypeDataArea*>(o)->Show; }},
    {.Name = "OperationsCapability", .JsonKey = "operationsCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsCapabilityType, .XmlName = "OperationsCapability", .Field = [](void* o) -> void* { return &static_cast<ShowOperationsCapabilityTypeDataArea*>(o)->OperationsCapability; }},
};

constexpr MemberInfo kProcessOperationsCapabilityTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessOperationsCapabilityType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessOperationsCapabilityTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessOperationsCapabilityType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessOperationsCapabilityType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessOperationsCapabilityType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessOperationsCapabilityTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessOperationsCapabilityTypeDataArea*>(o)->Process; }},
    {.Name = "OperationsCapability", .JsonKey = "operationsCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsCapabilityType, .XmlName = "OperationsCapability", .Field = [](void* o) -> void* { return &static_cast<ProcessOperationsCapabilityTypeDataArea*>(o)->OperationsCapability; }},
};

constexpr MemberInfo kAcknowledgeOperationsCapabilityTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeOperationsCapabilityType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeOperationsCapabilityTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeOperationsCapabilityType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeOperationsCapabilityType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeOperationsCapabilityType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeOperationsCapabilityTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeOperationsCapabilityTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "OperationsCapability", .JsonKey = "operationsCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsCapabilityType, .XmlName = "OperationsCapability", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeOperationsCapabilityTypeDataArea*>(o)->OperationsCapability; }},
};

constexpr MemberInfo kChangeOperationsCapabilityTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeOperationsCapabilityType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeOperationsCapabilityTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeOperationsCapabilityType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeOperationsCapabilityType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeOperationsCapabilityType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeOperationsCapabilityTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeOperationsCapabilityTypeDataArea*>(o)->Change; }},
    {.Name = "OperationsCapability", .JsonKey = "operationsCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsCapabilityType, .XmlName = "OperationsCapability", .Field = [](void* o) -> void* { return &static_cast<ChangeOperationsCapabilityTypeDataArea*>(o)->OperationsCapability; }},
};

constexpr MemberInfo kRespondOperationsCapabilityTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondOperationsCapabilityType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondOperationsCapabilityTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondOperationsCapabilityType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondOperationsCapabilityType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondOperationsCapabilityType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondOperationsCapabilityTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondOperationsCapabilityTypeDataArea*>(o)->Respond; }},
    {.Name = "OperationsCapability", .JsonKey = "operationsCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsCapabilityType, .XmlName = "OperationsCapability", .Field = [](void* o) -> void* { return &static_cast<RespondOperationsCapabilityTypeDataArea*>(o)->OperationsCapability; }},
};

constexpr MemberInfo kCancelOperationsCapabilityTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelOperationsCapabilityType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelOperationsCapabilityTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelOperationsCapabilityType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelOperationsCapabilityType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelOperationsCapabilityType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelOperationsCapabilityTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelOperationsCapabilityTypeDataArea*>(o)->Cancel; }},
    {.Name = "OperationsCapability", .JsonKey = "operationsCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsCapabilityType, .XmlName = "OperationsCapability", .Field = [](void* o) -> void* { return &static_cast<CancelOperationsCapabilityTypeDataArea*>(o)->OperationsCapability; }},
};

constexpr MemberInfo kSyncOperationsCapabilityTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncOperationsCapabilityType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncOperationsCapabilityTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncOperationsCapabilityType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncOperationsCapabilityType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncOperationsCapabilityType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncOperationsCapabilityTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncOperationsCapabilityTypeDataArea*>(o)->Sync; }},
    {.Name = "OperationsCapability", .JsonKey = "operationsCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsCapabilityType, .XmlName = "OperationsCapability", .Field = [](void* o) -> void* { return &static_cast<SyncOperationsCapabilityTypeDataArea*>(o)->OperationsCapability; }},
};

}  // namespace

constinit const ClassInfo Classes::OperationsCapabilityInformationType{
    .Name = "OperationsCapabilityInformationType",
    .Kind = ClassKind::Object,
    .Members = kOperationsCapabilityInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OperationsCapabilityInformationType>,
    .ListOperations = &ListOpsFor<v0600::OperationsCapabilityInformationType>,
    .XmlRootElement = "OperationsCapabilityInformation"};

constinit const ClassInfo Classes::OperationsCapabilityType{
    .Name = "OperationsCapabilityType",
    .Kind = ClassKind::Object,
    .Members = kOperationsCapabilityTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OperationsCapabilityType>,
    .ListOperations = &ListOpsFor<v0600::OperationsCapabilityType>,
    .XmlRootElement = "OperationsCapability"};

constinit const ClassInfo Classes::OpProcessSegmentCapabilityType{
    .Name = "OpProcessSegmentCapabilityType",
    .Kind = ClassKind::Object,
    .Members = kOpProcessSegmentCapabilityTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OpProcessSegmentCapabilityType>,
    .ListOperations = &ListOpsFor<v0600::OpProcessSegmentCapabilityType>};

constinit const ClassInfo Classes::GetOperationsCapabilityInformationType{
    .Name = "GetOperationsCapabilityInformationType",
    .Kind = ClassKind::Message,
    .Members = kGetOperationsCapabilityInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetOperationsCapabilityInformationType>,
    .XmlRootElement = "GetOperationsCapabilityInformation"};

constinit const ClassInfo Classes::GetOperationsCapabilityInformationTypeDataArea{
    .Name = "GetOperationsCapabilityInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetOperationsCapabilityInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetOperationsCapabilityInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetOperationsCapabilityInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowOperationsCapabilityInformationType{
    .Name = "ShowOperationsCapabilityInformationType",
    .Kind = ClassKind::Message,
    .Members = kShowOperationsCapabilityInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowOperationsCapabilityInformationType>,
    .XmlRootElement = "ShowOperationsCapabilityInformation"};

constinit const ClassInfo Classes::ShowOperationsCapabilityInformationTypeDataArea{
    .Name = "ShowOperationsCapabilityInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowOperationsCapabilityInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowOperationsCapabilityInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowOperationsCapabilityInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessOperationsCapabilityInformationType{
    .Name = "ProcessOperationsCapabilityInformationType",
    .Kind = ClassKind::Message,
    .Members = kProcessOperationsCapabilityInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessOperationsCapabilityInformationType>,
    .XmlRootElement = "ProcessOperationsCapabilityInformation"};

constinit const ClassInfo Classes::ProcessOperationsCapabilityInformationTypeDataArea{
    .Name = "ProcessOperationsCapabilityInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessOperationsCapabilityInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessOperationsCapabilityInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessOperationsCapabilityInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeOperationsCapabilityInformationType{
    .Name = "AcknowledgeOperationsCapabilityInformationType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeOperationsCapabilityInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeOperationsCapabilityInformationType>,
    .XmlRootElement = "AcknowledgeOperationsCapabilityInformation"};

constinit const ClassInfo Classes::AcknowledgeOperationsCapabilityInformationTypeDataArea{
    .Name = "AcknowledgeOperationsCapabilityInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeOperationsCapabilityInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeOperationsCapabilityInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeOperationsCapabilityInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeOperationsCapabilityInformationType{
    .Name = "ChangeOperationsCapabilityInformationType",
    .Kind = ClassKind::Message,
    .Members = kChangeOperationsCapabilityInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeOperationsCapabilityInformationType>,
    .XmlRootElement = "ChangeOperationsCapabilityInformation"};

constinit const ClassInfo Classes::ChangeOperationsCapabilityInformationTypeDataArea{
    .Name = "ChangeOperationsCapabilityInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeOperationsCapabilityInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeOperationsCapabilityInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeOperationsCapabilityInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondOperationsCapabilityInformationType{
    .Name = "RespondOperationsCapabilityInformationType",
    .Kind = ClassKind::Message,
    .Members = kRespondOperationsCapabilityInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondOperationsCapabilityInformationType>,
    .XmlRootElement = "RespondOperationsCapabilityInformation"};

constinit const ClassInfo Classes::RespondOperationsCapabilityInformationTypeDataArea{
    .Name = "RespondOperationsCapabilityInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondOperationsCapabilityInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondOperationsCapabilityInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondOperationsCapabilityInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelOperationsCapabilityInformationType{
    .Name = "CancelOperationsCapabilityInformationType",
    .Kind = ClassKind::Message,
    .Members = kCancelOperationsCapabilityInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelOperationsCapabilityInformationType>,
    .XmlRootElement = "CancelOperationsCapabilityInformation"};

constinit const ClassInfo Classes::CancelOperationsCapabilityInformationTypeDataArea{
    .Name = "CancelOperationsCapabilityInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelOperationsCapabilityInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelOperationsCapabilityInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelOperationsCapabilityInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncOperationsCapabilityInformationType{
    .Name = "SyncOperationsCapabilityInformationType",
    .Kind = ClassKind::Message,
    .Members = kSyncOperationsCapabilityInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncOperationsCapabilityInformationType>,
    .XmlRootElement = "SyncOperationsCapabilityInformation"};

constinit const ClassInfo Classes::SyncOperationsCapabilityInformationTypeDataArea{
    .Name = "SyncOperationsCapabilityInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncOperationsCapabilityInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncOperationsCapabilityInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncOperationsCapabilityInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::GetOperationsCapabilityType{
    .Name = "GetOperationsCapabilityType",
    .Kind = ClassKind::Message,
    .Members = kGetOperationsCapabilityTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetOperationsCapabilityType>,
    .XmlRootElement = "GetOperationsCapability"};

constinit const ClassInfo Classes::GetOperationsCapabilityTypeDataArea{
    .Name = "GetOperationsCapabilityTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetOperationsCapabilityTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetOperationsCapabilityTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetOperationsCapabilityTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowOperationsCapabilityType{
    .Name = "ShowOperationsCapabilityType",
    .Kind = ClassKind::Message,
    .Members = kShowOperationsCapabilityTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowOperationsCapabilityType>,
    .XmlRootElement = "ShowOperationsCapability"};

constinit const ClassInfo Classes::ShowOperationsCapabilityTypeDataArea{
    .Name = "ShowOperationsCapabilityTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowOperationsCapabilityTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowOperationsCapabilityTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowOperationsCapabilityTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessOperationsCapabilityType{
    .Name = "ProcessOperationsCapabilityType",
    .Kind = ClassKind::Message,
    .Members = kProcessOperationsCapabilityTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessOperationsCapabilityType>,
    .XmlRootElement = "ProcessOperationsCapability"};

constinit const ClassInfo Classes::ProcessOperationsCapabilityTypeDataArea{
    .Name = "ProcessOperationsCapabilityTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessOperationsCapabilityTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessOperationsCapabilityTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessOperationsCapabilityTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeOperationsCapabilityType{
    .Name = "AcknowledgeOperationsCapabilityType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeOperationsCapabilityTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeOperationsCapabilityType>,
    .XmlRootElement = "AcknowledgeOperationsCapability"};

constinit const ClassInfo Classes::AcknowledgeOperationsCapabilityTypeDataArea{
    .Name = "AcknowledgeOperationsCapabilityTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeOperationsCapabilityTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeOperationsCapabilityTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeOperationsCapabilityTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeOperationsCapabilityType{
    .Name = "ChangeOperationsCapabilityType",
    .Kind = ClassKind::Message,
    .Members = kChangeOperationsCapabilityTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeOperationsCapabilityType>,
    .XmlRootElement = "ChangeOperationsCapability"};

constinit const ClassInfo Classes::ChangeOperationsCapabilityTypeDataArea{
    .Name = "ChangeOperationsCapabilityTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeOperationsCapabilityTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeOperationsCapabilityTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeOperationsCapabilityTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondOperationsCapabilityType{
    .Name = "RespondOperationsCapabilityType",
    .Kind = ClassKind::Message,
    .Members = kRespondOperationsCapabilityTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondOperationsCapabilityType>,
    .XmlRootElement = "RespondOperationsCapability"};

constinit const ClassInfo Classes::RespondOperationsCapabilityTypeDataArea{
    .Name = "RespondOperationsCapabilityTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondOperationsCapabilityTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondOperationsCapabilityTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondOperationsCapabilityTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelOperationsCapabilityType{
    .Name = "CancelOperationsCapabilityType",
    .Kind = ClassKind::Message,
    .Members = kCancelOperationsCapabilityTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelOperationsCapabilityType>,
    .XmlRootElement = "CancelOperationsCapability"};

constinit const ClassInfo Classes::CancelOperationsCapabilityTypeDataArea{
    .Name = "CancelOperationsCapabilityTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelOperationsCapabilityTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelOperationsCapabilityTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelOperationsCapabilityTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncOperationsCapabilityType{
    .Name = "SyncOperationsCapabilityType",
    .Kind = ClassKind::Message,
    .Members = kSyncOperationsCapabilityTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncOperationsCapabilityType>,
    .XmlRootElement = "SyncOperationsCapability"};

constinit const ClassInfo Classes::SyncOperationsCapabilityTypeDataArea{
    .Name = "SyncOperationsCapabilityTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncOperationsCapabilityTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncOperationsCapabilityTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncOperationsCapabilityTypeDataArea>,
    .XmlAnonymous = true};

}  // namespace Zyvo::Isa95::B2MML::v0600
