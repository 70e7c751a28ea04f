// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#include "isa95/b2mml/ClassOps.hpp"
#include "isa95/b2mml/generated/WorkDefinition.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

ZYVO_B2MML_CLASS_DEFAULTS(WorkDefinitionInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(WorkMasterType);

ZYVO_B2MML_CLASS_DEFAULTS(WorkDirectiveType);

ZYVO_B2MML_CLASS_DEFAULTS(GetWorkDefinitionInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(GetWorkDefinitionInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowWorkDefinitionInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowWorkDefinitionInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessWorkDefinitionInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessWorkDefinitionInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeWorkDefinitionInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeWorkDefinitionInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeWorkDefinitionInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeWorkDefinitionInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondWorkDefinitionInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondWorkDefinitionInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelWorkDefinitionInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelWorkDefinitionInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncWorkDefinitionInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncWorkDefinitionInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(GetWorkMasterType);

ZYVO_B2MML_CLASS_DEFAULTS(GetWorkMasterTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowWorkMasterType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowWorkMasterTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessWorkMasterType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessWorkMasterTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeWorkMasterType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeWorkMasterTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeWorkMasterType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeWorkMasterTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondWorkMasterType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondWorkMasterTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelWorkMasterType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelWorkMasterTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncWorkMasterType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncWorkMasterTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(GetWorkDirectiveType);

ZYVO_B2MML_CLASS_DEFAULTS(GetWorkDirectiveTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowWorkDirectiveType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowWorkDirectiveTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessWorkDirectiveType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessWorkDirectiveTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeWorkDirectiveType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeWorkDirectiveTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeWorkDirectiveType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeWorkDirectiveTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondWorkDirectiveType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondWorkDirectiveTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelWorkDirectiveType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelWorkDirectiveTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncWorkDirectiveType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncWorkDirectiveTypeDataArea);

namespace {

constexpr MemberInfo kWorkDefinitionInformationTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<WorkDefinitionInformationType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<WorkDefinitionInformationType*>(o)->Description; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<WorkDefinitionInformationType*>(o)->HierarchyScope; }},
    {.Name = "PublishedDate", .JsonKey = "publishedDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PublishedDateType, .XmlName = "PublishedDate", .Field = [](void* o) -> void* { return &static_cast<WorkDefinitionInformationType*>(o)->PublishedDate; }},
    {.Name = "WorkMaster", .JsonKey = "workMaster", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkMasterType, .XmlName = "WorkMaster", .Field = [](void* o) -> void* { return &static_cast<WorkDefinitionInformationType*>(o)->WorkMaster; }},
    {.Name = "WorkDirective", .JsonKey = "workDirective", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkDirectiveType, .XmlName = "WorkDirective", .Field = [](void* o) -> void* { return &static_cast<WorkDefinitionInformationType*>(o)->WorkDirective; }},
};

constexpr MemberInfo kWorkMasterTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<WorkMasterType*>(o)->ID; }},
    {.Name = "Version", .JsonKey = "version", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::VersionType, .XmlName = "Version", .Field = [](void* o) -> void* { return &static_cast<WorkMasterType*>(o)->Version; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<WorkMasterType*>(o)->Description; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<WorkMasterType*>(o)->HierarchyScope; }},
    {.Name = "WorkType", .JsonKey = "workType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::WorkTypeType, .XmlName = "WorkType", .Field = [](void* o) -> void* { return &static_cast<WorkMasterType*>(o)->WorkType; }},
    {.Name = "Duration", .JsonKey = "duration", .Kind = MemberKind::Element, .Value = ValueKind::Text, .XmlName = "Duration", .XmlType = "duration", .Field = [](void* o) -> void* { return &static_cast<WorkMasterType*>(o)->Duration; }},
    {.Name = "PublishedDate", .JsonKey = "publishedDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PublishedDateType, .XmlName = "PublishedDate", .Field = [](void* o) -> void* { return &static_cast<WorkMasterType*>(o)->PublishedDate; }},
    {.Name = "OperationsDefinitionID", .JsonKey = "operationsDefinitionID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::OperationsDefinitionIDType, .XmlName = "OperationsDefinitionID", .Field = [](void* o) -> void* { return &static_cast<WorkMasterType*>(o)->OperationsDefinitionID; }},
    {.Name = "Parameter", .JsonKey = "parameter", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ParameterType, .XmlName = "Parameter", .Field = [](void* o) -> void* { return &static_cast<WorkMasterType*>(o)->Parameter; }},
    {.Name = "PersonnelSpecification", .JsonKey = "personnelSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpPersonnelSpecificationType, .XmlName = "PersonnelSpecification", .Field = [](void* o) -> void* { return &static_cast<WorkMasterType*>(o)->PersonnelSpecification; }},
    {.Name = "EquipmentSpecification", .JsonKey = "equipmentSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpEquipmentSpecificationType, .XmlName = "EquipmentSpecification", .Field = [](void* o) -> void* { return &static_cast<WorkMasterType*>(o)->EquipmentSpecification; }},
    {.Name = "PhysicalAssetSpecification", .JsonKey = "physicalAssetSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpPhysicalAssetSpecificationType, .XmlName = "PhysicalAssetSpecification", .Field = [](void* o) -> void* { return &static_cast<WorkMasterType*>(o)->PhysicalAssetSpecification; }},
    {.Name = "MaterialSpecification", .JsonKey = "materialSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpMaterialSpecificationType, .XmlName = "MaterialSpecification", .Field = [](void* o) -> void* { return &static_cast<WorkMasterType*>(o)->MaterialSpecification; }},
    {.Name = "WorkflowSpecification", .JsonKey = "workflowSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkflowSpecificationType, .XmlName = "WorkflowSpecification", .Field = [](void* o) -> void* { return &static_cast<WorkMasterType*>(o)->WorkflowSpecification; }},
    {.Name = "WorkMaster", .JsonKey = "workMaster", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkMasterType, .XmlName = "WorkMaster", .Field = [](void* o) -> void* { return &static_cast<WorkMasterType*>(o)->WorkMaster; }},
};

constexpr MemberInfo kWorkDirectiveTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<WorkDirectiveType*>(o)->ID; }},
    {.Name = "Version", .JsonKey = "version", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::VersionType, .XmlName = "Version", .Field = [](void* o) -> void* { return &static_cast<WorkDirectiveType*>(o)->Version; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<WorkDirectiveType*>(o)->Description; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<WorkDirectiveType*>(o)->HierarchyScope; }},
    {.Name = "WorkType", .JsonKey = "workType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::WorkTypeType, .XmlName = "WorkType", .Field = [](void* o) -> void* { return &static_cast<WorkDirectiveType*>(o)->WorkType; }},
    {.Name = "Duration", .JsonKey = "duration", .Kind = MemberKind::Element, .Value = ValueKind::Text, .XmlName = "Duration", .XmlType = "duration", .Field = [](void* o) -> void* { return &static_cast<WorkDirectiveType*>(o)->Duration; }},
    {.Name = "PublishedDate", .JsonKey = "publishedDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PublishedDateType, .XmlName = "PublishedDate", .Field = [](void* o) -> void* { return &static_cast<WorkDirectiveType*>(o)->PublishedDate; }},
    {.Name = "OperationsDefinitionID", .JsonKey = "operationsDefinitionID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::OperationsDefinitionIDType, .XmlName = "OperationsDefinitionID", .Field = [](void* o) -> void* { return &static_cast<WorkDirectiveType*>(o)->OperationsDefinitionID; }},
    {.Name = "Parameter", .JsonKey = "parameter", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ParameterType, .XmlName = "Parameter", .Field = [](void* o) -> void* { return &static_cast<WorkDirectiveType*>(o)->Parameter; }},
    {.Name = "PersonnelSpecification", .JsonKey = "personnelSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpPersonnelSpecificationType, .XmlName = "PersonnelSpecification", .Field = [](void* o) -> void* { return &static_cast<WorkDirectiveType*>(o)->PersonnelSpecification; }},
    {.Name = "EquipmentSpecification", .JsonKey = "equipmentSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpEquipmentSpecificationType, .XmlName = "EquipmentSpecification", .Field = [](void* o) -> void* { return &static_cast<WorkDirectiveType*>(o)->EquipmentSpecification; }},
    {.Name = "PhysicalAssetSpecification", .JsonKey = "physicalAssetSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpPhysicalAssetSpecificationType, .XmlName = "PhysicalAssetSpecification", .Field = [](void* o) -> void* { return &static_cast<WorkDirectiveType*>(o)->PhysicalAssetSpecification; }},
    {.Name = "MaterialSpecification", .JsonKey = "materialSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpMaterialSpecificationType, .XmlName = "MaterialSpecification", .Field = [](void* o) -> void* { return &static_cast<WorkDirectiveType*>(o)->MaterialSpecification; }},
    {.Name = "WorkflowSpecification", .JsonKey = "workflowSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkflowSpecificationType, .XmlName = "WorkflowSpecification", .Field = [](void* o) -> void* { return &static_cast<WorkDirectiveType*>(o)->WorkflowSpecification; }},
    {.Name = "WorkMasterID", .JsonKey = "workMasterID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "WorkMasterID", .Field = [](void* o) -> void* { return &static_cast<WorkDirectiveType*>(o)->WorkMasterID; }},
    {.Name = "WorkDirective", .JsonKey = "workDirective", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkDirectiveType, .XmlName = "WorkDirective", .Field = [](void* o) -> void* { return &static_cast<WorkDirectiveType*>(o)->WorkDirective; }},
};

constexpr MemberInfo kGetWorkDefinitionInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetWorkDefinitionInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetWorkDefinitionInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetWorkDefinitionInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetWorkDefinitionInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetWorkDefinitionInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kGetWorkDefinitionInformationTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetWorkDefinitionInformationTypeDataArea*>(o)->Get; }},
    {.Name = "WorkDefinitionInformation", .JsonKey = "workDefinitionInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkDefinitionInformationType, .XmlName = "WorkDefinitionInformation", .Field = [](void* o) -> void* { return &static_cast<GetWorkDefinitionInformationTypeDataArea*>(o)->WorkDefinitionInformation; }},
};

constexpr MemberInfo kShowWorkDefinitionInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowWorkDefinitionInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowWorkDefinitionInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowWorkDefinitionInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowWorkDefinitionInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowWorkDefinitionInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kShowWorkDefinitionInformationTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowWorkDefinitionInformationTypeDataArea*>(o)->Show; }},
    {.Name = "WorkDefinitionInformation", .JsonKey = "workDefinitionInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkDefinitionInformationType, .XmlName = "WorkDefinitionInformation", .Field = [](void* o) -> void* { return &static_cast<ShowWorkDefinitionInformationTypeDataArea*>(o)->WorkDefinitionInformation; }},
};

constexpr MemberInfo kProcessWorkDefinitionInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkDefinitionInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessWorkDefinitionInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkDefinitionInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkDefinitionInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkDefinitionInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessWorkDefinitionInformationTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkDefinitionInformationTypeDataArea*>(o)->Process; }},
    {.Name = "WorkDefinitionInformation", .JsonKey = "workDefinitionInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkDefinitionInformationType, .XmlName = "WorkDefinitionInformation", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkDefinitionInformationTypeDataArea*>(o)->WorkDefinitionInformation; }},
};

constexpr MemberInfo kAcknowledgeWorkDefinitionInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkDefinitionInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeWorkDefinitionInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkDefinitionInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkDefinitionInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkDefinitionInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeWorkDefinitionInformationTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkDefinitionInformationTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "WorkDefinitionInformation", .JsonKey = "workDefinitionInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkDefinitionInformationType, .XmlName = "WorkDefinitionInformation", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkDefinitionInformationTypeDataArea*>(o)->WorkDefinitionInformation; }},
};

constexpr MemberInfo kChangeWorkDefinitionInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkDefinitionInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeWorkDefinitionInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkDefinitionInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkDefinitionInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkDefinitionInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeWorkDefinitionInformationTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkDefinitionInformationTypeDataArea*>(o)->Change; }},
    {.Name = "WorkDefinitionInformation", .JsonKey = "workDefinitionInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkDefinitionInformationType, .XmlName = "WorkDefinitionInformation", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkDefinitionInformationTypeDataArea*>(o)->WorkDefinitionInformation; }},
};

constexpr MemberInfo kRespondWorkDefinitionInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondWorkDefinitionInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondWorkDefinitionInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondWorkDefinitionInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondWorkDefinitionInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondWorkDefinitionInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondWorkDefinitionInformationTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondWorkDefinitionInformationTypeDataArea*>(o)->Respond; }},
    {.Name = "WorkDefinitionInformation", .JsonKey = "workDefinitionInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkDefinitionInformationType, .XmlName = "WorkDefinitionInformation", .Field = [](void* o) -> void* { return &static_cast<RespondWorkDefinitionInformationTypeDataArea*>(o)->WorkDefinitionInformation; }},
};

constexpr MemberInfo kCancelWorkDefinitionInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelWorkDefinitionInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelWorkDefinitionInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelWorkDefinitionInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelWorkDefinitionInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelWorkDefinitionInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelWorkDefinitionInformationTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelWorkDefinitionInformationTypeDataArea*>(o)->Cancel; }},
    {.Name = "WorkDefinitionInformation", .JsonKey = "workDefinitionInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkDefinitionInformationType, .XmlName = "WorkDefinitionInformation", .Field = [](void* o) -> void* { return &static_cast<CancelWorkDefinitionInformationTypeDataArea*>(o)->WorkDefinitionInformation; }},
};

constexpr MemberInfo kSyncWorkDefinitionInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncWorkDefinitionInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncWorkDefinitionInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncWorkDefinitionInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncWorkDefinitionInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncWorkDefinitionInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncWorkDefinitionInformationTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncWorkDefinitionInformationTypeDataArea*>(o)->Sync; }},
    {.Name = "WorkDefinitionInformation", .JsonKey = "workDefinitionInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkDefinitionInformationType, .XmlName = "WorkDefinitionInformation", .Field = [](void* o) -> void* { return &static_cast<SyncWorkDefinitionInformationTypeDataArea*>(o)->WorkDefinitionInformation; }},
};

constexpr MemberInfo kGetWorkMasterTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetWorkMasterType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetWorkMasterTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetWorkMasterType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetWorkMasterType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetWorkMasterType*>(o)->versionID; }},
};

constexpr MemberInfo kGetWorkMasterTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetWorkMasterTypeDataArea*>(o)->Get; }},
    {.Name = "WorkMaster", .JsonKey = "workMaster", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkMasterType, .XmlName = "WorkMaster", .Field = [](void* o) -> void* { return &static_cast<GetWorkMasterTypeDataArea*>(o)->WorkMaster; }},
};

constexpr MemberInfo kShowWorkMasterTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowWorkMasterType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowWorkMasterTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowWorkMasterType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowWorkMasterType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowWorkMasterType*>(o)->versionID; }},
};

constexpr MemberInfo kShowWorkMasterTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowWorkMasterTypeDataArea*>(o)->Show; }},
    {.Name = "WorkMaster", .JsonKey = "workMaster", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkMasterType, .XmlName = "WorkMaster", .Field = [](void* o) -> void* { return &static_cast<ShowWorkMasterTypeDataArea*>(o)->WorkMaster; }},
};

constexpr MemberInfo kProcessWorkMasterTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkMasterType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessWorkMasterTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkMasterType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkMasterType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkMasterType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessWorkMasterTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkMasterTypeDataArea*>(o)->Process; }},
    {.Name = "WorkMaster", .JsonKey = "workMaster", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkMasterType, .XmlName = "WorkMaster", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkMasterTypeDataArea*>(o)->WorkMaster; }},
};

constexpr MemberInfo kAcknowledgeWorkMasterTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkMasterType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeWorkMasterTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkMasterType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkMasterType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkMasterType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeWorkMasterTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkMasterTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "WorkMaster", .JsonKey = "workMaster", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkMasterType, .XmlName = "WorkMaster", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkMasterTypeDataArea*>(o)->WorkMaster; }},
};

constexpr MemberInfo kChangeWorkMasterTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkMasterType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeWorkMasterTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkMasterType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkMasterType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkMasterType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeWorkMasterTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkMasterTypeDataArea*>(o)->Change; }},
    {.Name = "WorkMaster", .JsonKey = "workMaster", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkMasterType, .XmlName = "WorkMaster", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkMasterTypeDataArea*>(o)->WorkMaster; }},
};

constexpr MemberInfo kRespondWorkMasterTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondWorkMasterType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondWorkMasterTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondWorkMasterType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondWorkMasterType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondWorkMasterType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondWorkMasterTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondWorkMasterTypeDataArea*>(o)->Respond; }},
    {.Name = "WorkMaster", .JsonKey = "workMaster", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkMasterType, .XmlName = "WorkMaster", .Field = [](void* o) -> void* { return &static_cast<RespondWorkMasterTypeDataArea*>(o)->WorkMaster; }},
};

constexpr MemberInfo kCancelWorkMasterTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelWorkMasterType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelWorkMasterTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelWorkMasterType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelWorkMasterType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelWorkMasterType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelWorkMasterTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelWorkMasterTypeDataArea*>(o)->Cancel; }},
    {.Name = "WorkMaster", .JsonKey = "workMaster", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkMasterType, .XmlName = "WorkMaster", .Field = [](void* o) -> void* { return &static_cast<CancelWorkMasterTypeDataArea*>(o)->WorkMaster; }},
};

constexpr MemberInfo kSyncWorkMasterTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncWorkMasterType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncWorkMasterTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncWorkMasterType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncWorkMasterType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncWorkMasterType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncWorkMasterTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncWorkMasterTypeDataArea*>(o)->Sync; }},
    {.Name = "WorkMaster", .JsonKey = "workMaster", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkMasterType, .XmlName = "WorkMaster", .Field = [](void* o) -> void* { return &static_cast<SyncWorkMasterTypeDataArea*>(o)->WorkMaster; }},
};

constexpr MemberInfo kGetWorkDirectiveTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetWorkDirectiveType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetWorkDirectiveTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetWorkDirectiveType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetWorkDirectiveType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetWorkDirectiveType*>(o)->versionID; }},
};

constexpr MemberInfo kGetWorkDirectiveTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetWorkDirectiveTypeDataArea*>(o)->Get; }},
    {.Name = "WorkDirective", .JsonKey = "workDirective", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkDirectiveType, .XmlName = "WorkDirective", .Field = [](void* o) -> void* { return &static_cast<GetWorkDirectiveTypeDataArea*>(o)->WorkDirective; }},
};

constexpr MemberInfo kShowWorkDirectiveTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowWorkDirectiveType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowWorkDirectiveTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowWorkDirectiveType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowWorkDirectiveType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowWorkDirectiveType*>(o)->versionID; }},
};

constexpr MemberInfo kShowWorkDirectiveTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowWorkDirectiveTypeDataArea*>(o)->Show; }},
    {.Name = "WorkDirective", .JsonKey = "workDirective", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkDirectiveType, .XmlName = "WorkDirective", .Field = [](void* o) -> void* { return &static_cast<ShowWorkDirectiveTypeDataArea*>(o)->WorkDirective; }},
};

constexpr MemberInfo kProcessWorkDirectiveTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkDirectiveType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessWorkDirectiveTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkDirectiveType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkDirectiveType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkDirectiveType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessWorkDirectiveTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkDirectiveTypeDataArea*>(o)->Process; }},
    {.Name = "WorkDirective", .JsonKey = "workDirective", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkDirectiveType, .XmlName = "WorkDirective", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkDirectiveTypeDataArea*>(o)->WorkDirective; }},
};

constexpr MemberInfo kAcknowledgeWorkDirectiveTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkDirectiveType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeWorkDirectiveTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkDirectiveType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkDirectiveType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkDirectiveType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeWorkDirectiveTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkDirectiveTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "WorkDirective", .JsonKey = "workDirective", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkDirectiveType, .XmlName = "WorkDirective", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkDirectiveTypeDataArea*>(o)->WorkDirective; }},
};

constexpr MemberInfo kChangeWorkDirectiveTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkDirectiveType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeWorkDirectiveTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkDirectiveType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkDirectiveType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkDirectiveType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeWorkDirectiveTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkDirectiveTypeDataArea*>(o)->Change; }},
    {.Name = "WorkDirective", .JsonKey = "workDirective", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkDirectiveType, .XmlName = "WorkDirective", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkDirectiveTypeDataArea*>(o)->WorkDirective; }},
};

constexpr MemberInfo kRespondWorkDirectiveTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondWorkDirectiveType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondWorkDirectiveTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondWorkDirectiveType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondWorkDirectiveType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondWorkDirectiveType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondWorkDirectiveTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondWorkDirectiveTypeDataArea*>(o)->Respond; }},
    {.Name = "WorkDirective", .JsonKey = "workDirective", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkDirectiveType, .XmlName = "WorkDirective", .Field = [](void* o) -> void* { return &static_cast<RespondWorkDirectiveTypeDataArea*>(o)->WorkDirective; }},
};

constexpr MemberInfo kCancelWorkDirectiveTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelWorkDirectiveType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelWorkDirectiveTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelWorkDirectiveType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelWorkDirectiveType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelWorkDirectiveType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelWorkDirectiveTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelWorkDirectiveTypeDataArea*>(o)->Cancel; }},
    {.Name = "WorkDirective", .JsonKey = "workDirective", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkDirectiveType, .XmlName = "WorkDirective", .Field = [](void* o) -> void* { return &static_cast<CancelWorkDirectiveTypeDataArea*>(o)->WorkDirective; }},
};

constexpr MemberInfo kSyncWorkDirectiveTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncWorkDirectiveType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncWorkDirectiveTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncWorkDirectiveType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncWorkDirectiveType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncWorkDirectiveType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncWorkDirectiveTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncWorkDirectiveTypeDataArea*>(o)->Sync; }},
    {.Name = "WorkDirective", .JsonKey = "workDirective", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkDirectiveType, .XmlName = "WorkDirective", .Field = [](void* o) -> void* { return &static_cast<SyncWorkDirectiveTypeDataArea*>(o)->WorkDirective; }},
};

}  // namespace

constinit const ClassInfo Classes::WorkDefinitionInformationType{
    .Name = "WorkDefinitionInformationType",
    .Kind = ClassKind::Object,
    .Members = kWorkDefinitionInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::WorkDefinitionInformationType>,
    .ListOperations = &ListOpsFor<v0600::WorkDefinitionInformationType>,
    .XmlRootElement = "WorkDefinitionInformation"};

constinit const ClassInfo Classes::WorkMasterType{
    .Name = "WorkMasterType",
    .Kind = ClassKind::Object,
    .Members = kWorkMasterTypeMembers,
    .Ops = &ObjectOpsFor<v0600::WorkMasterType>,
    .BoxOperations = &BoxOpsFor<v0600::WorkMasterType>,
    .ListOperations = &ListOpsFor<v0600::WorkMasterType>,
    .XmlRootElement = "WorkMaster"};

constinit const ClassInfo Classes::WorkDirectiveType{
    .Name = "WorkDirectiveType",
    .Kind = ClassKind::Object,
    .Members = kWorkDirectiveTypeMembers,
    .Ops = &ObjectOpsFor<v0600::WorkDirectiveType>,
    .BoxOperations = &BoxOpsFor<v0600::WorkDirectiveType>,
    .ListOperations = &ListOpsFor<v0600::WorkDirectiveType>,
    .XmlRootElement = "WorkDirective"};

constinit const ClassInfo Classes::GetWorkDefinitionInformationType{
    .Name = "GetWorkDefinitionInformationType",
    .Kind = ClassKind::Message,
    .Members = kGetWorkDefinitionInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetWorkDefinitionInformationType>,
    .XmlRootElement = "GetWorkDefinitionInformation"};

constinit const ClassInfo Classes::GetWorkDefinitionInformationTypeDataArea{
    .Name = "GetWorkDefinitionInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetWorkDefinitionInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetWorkDefinitionInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetWorkDefinitionInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowWorkDefinitionInformationType{
    .Name = "ShowWorkDefinitionInformationType",
    .Kind = ClassKind::Message,
    .Members = kShowWorkDefinitionInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowWorkDefinitionInformationType>,
    .XmlRootElement = "ShowWorkDefinitionInformation"};

constinit const ClassInfo Classes::ShowWorkDefinitionInformationTypeDataArea{
    .Name = "ShowWorkDefinitionInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowWorkDefinitionInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowWorkDefinitionInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowWorkDefinitionInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessWorkDefinitionInformationType{
    .Name = "ProcessWorkDefinitionInformationType",
    .Kind = ClassKind::Message,
    .Members = kProcessWorkDefinitionInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessWorkDefinitionInformationType>,
    .XmlRootElement = "ProcessWorkDefinitionInformation"};

constinit const ClassInfo Classes::ProcessWorkDefinitionInformationTypeDataArea{
    .Name = "ProcessWorkDefinitionInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessWorkDefinitionInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessWorkDefinitionInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessWorkDefinitionInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeWorkDefinitionInformationType{
    .Name = "AcknowledgeWorkDefinitionInformationType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeWorkDefinitionInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeWorkDefinitionInformationType>,
    .XmlRootElement = "AcknowledgeWorkDefinitionInformation"};

constinit const ClassInfo Classes::AcknowledgeWorkDefinitionInformationTypeDataArea{
    .Name = "AcknowledgeWorkDefinitionInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeWorkDefinitionInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeWorkDefinitionInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeWorkDefinitionInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeWorkDefinitionInformationType{
    .Name = "ChangeWorkDefinitionInformationType",
    .Kind = ClassKind::Message,
    .Members = kChangeWorkDefinitionInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeWorkDefinitionInformationType>,
    .XmlRootElement = "ChangeWorkDefinitionInformation"};

constinit const ClassInfo Classes::ChangeWorkDefinitionInformationTypeDataArea{
    .Name = "ChangeWorkDefinitionInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeWorkDefinitionInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeWorkDefinitionInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeWorkDefinitionInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondWorkDefinitionInformationType{
    .Name = "RespondWorkDefinitionInformationType",
    .Kind = ClassKind::Message,
    .Members = kRespondWorkDefinitionInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondWorkDefinitionInformationType>,
    .XmlRootElement = "RespondWorkDefinitionInformation"};

constinit const ClassInfo Classes::RespondWorkDefinitionInformationTypeDataArea{
    .Name = "RespondWorkDefinitionInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondWorkDefinitionInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondWorkDefinitionInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondWorkDefinitionInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelWorkDefinitionInformationType{
    .Name = "CancelWorkDefinitionInformationType",
    .Kind = ClassKind::Message,
    .Members = kCancelWorkDefinitionInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelWorkDefinitionInformationType>,
    .XmlRootElement = "CancelWorkDefinitionInformation"};

constinit const ClassInfo Classes::CancelWorkDefinitionInformationTypeDataArea{
    .Name = "CancelWorkDefinitionInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelWorkDefinitionInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelWorkDefinitionInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelWorkDefinitionInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncWorkDefinitionInformationType{
    .Name = "SyncWorkDefinitionInformationType",
    .Kind = ClassKind::Message,
    .Members = kSyncWorkDefinitionInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncWorkDefinitionInformationType>,
    .XmlRootElement = "SyncWorkDefinitionInformation"};

constinit const ClassInfo Classes::SyncWorkDefinitionInformationTypeDataArea{
    .Name = "SyncWorkDefinitionInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncWorkDefinitionInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncWorkDefinitionInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncWorkDefinitionInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::GetWorkMasterType{
    .Name = "GetWorkMasterType",
    .Kind = ClassKind::Message,
    .Members = kGetWorkMasterTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetWorkMasterType>,
    .XmlRootElement = "GetWorkMaster"};

constinit const ClassInfo Classes::GetWorkMasterTypeDataArea{
    .Name = "GetWorkMasterTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetWorkMasterTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetWorkMasterTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetWorkMasterTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowWorkMasterType{
    .Name = "ShowWorkMasterType",
    .Kind = ClassKind::Message,
    .Members = kShowWorkMasterTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowWorkMasterType>,
    .XmlRootElement = "ShowWorkMaster"};

constinit const ClassInfo Classes::ShowWorkMasterTypeDataArea{
    .Name = "ShowWorkMasterTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowWorkMasterTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowWorkMasterTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowWorkMasterTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessWorkMasterType{
    .Name = "ProcessWorkMasterType",
    .Kind = ClassKind::Message,
    .Members = kProcessWorkMasterTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessWorkMasterType>,
    .XmlRootElement = "ProcessWorkMaster"};

constinit const ClassInfo Classes::ProcessWorkMasterTypeDataArea{
    .Name = "ProcessWorkMasterTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessWorkMasterTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessWorkMasterTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessWorkMasterTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeWorkMasterType{
    .Name = "AcknowledgeWorkMasterType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeWorkMasterTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeWorkMasterType>,
    .XmlRootElement = "AcknowledgeWorkMaster"};

constinit const ClassInfo Classes::AcknowledgeWorkMasterTypeDataArea{
    .Name = "AcknowledgeWorkMasterTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeWorkMasterTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeWorkMasterTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeWorkMasterTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeWorkMasterType{
    .Name = "ChangeWorkMasterType",
    .Kind = ClassKind::Message,
    .Members = kChangeWorkMasterTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeWorkMasterType>,
    .XmlRootElement = "ChangeWorkMaster"};

constinit const ClassInfo Classes::ChangeWorkMasterTypeDataArea{
    .Name = "ChangeWorkMasterTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeWorkMasterTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeWorkMasterTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeWorkMasterTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondWorkMasterType{
    .Name = "RespondWorkMasterType",
    .Kind = ClassKind::Message,
    .Members = kRespondWorkMasterTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondWorkMasterType>,
    .XmlRootElement = "RespondWorkMaster"};

constinit const ClassInfo Classes::RespondWorkMasterTypeDataArea{
    .Name = "RespondWorkMasterTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondWorkMasterTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondWorkMasterTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondWorkMasterTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelWorkMasterType{
    .Name = "CancelWorkMasterType",
    .Kind = ClassKind::Message,
    .Members = kCancelWorkMasterTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelWorkMasterType>,
    .XmlRootElement = "CancelWorkMaster"};

constinit const ClassInfo Classes::CancelWorkMasterTypeDataArea{
    .Name = "CancelWorkMasterTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelWorkMasterTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelWorkMasterTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelWorkMasterTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncWorkMasterType{
    .Name = "SyncWorkMasterType",
    .Kind = ClassKind::Message,
    .Members = kSyncWorkMasterTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncWorkMasterType>,
    .XmlRootElement = "SyncWorkMaster"};

constinit const ClassInfo Classes::SyncWorkMasterTypeDataArea{
    .Name = "SyncWorkMasterTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncWorkMasterTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncWorkMasterTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncWorkMasterTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::GetWorkDirectiveType{
    .Name = "GetWorkDirectiveType",
    .Kind = ClassKind::Message,
    .Members = kGetWorkDirectiveTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetWorkDirectiveType>,
    .XmlRootElement = "GetWorkDirective"};

constinit const ClassInfo Classes::GetWorkDirectiveTypeDataArea{
    .Name = "GetWorkDirectiveTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetWorkDirectiveTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetWorkDirectiveTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetWorkDirectiveTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowWorkDirectiveType{
    .Name = "ShowWorkDirectiveType",
    .Kind = ClassKind::Message,
    .Members = kShowWorkDirectiveTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowWorkDirectiveType>,
    .XmlRootElement = "ShowWorkDirective"};

constinit const ClassInfo Classes::ShowWorkDirectiveTypeDataArea{
    .Name = "ShowWorkDirectiveTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowWorkDirectiveTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowWorkDirectiveTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowWorkDirectiveTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessWorkDirectiveType{
    .Name = "ProcessWorkDirectiveType",
    .Kind = ClassKind::Message,
    .Members = kProcessWorkDirectiveTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessWorkDirectiveType>,
    .XmlRootElement = "ProcessWorkDirective"};

constinit const ClassInfo Classes::ProcessWorkDirectiveTypeDataArea{
    .Name = "ProcessWorkDirectiveTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessWorkDirectiveTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessWorkDirectiveTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessWorkDirectiveTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeWorkDirectiveType{
    .Name = "AcknowledgeWorkDirectiveType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeWorkDirectiveTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeWorkDirectiveType>,
    .XmlRootElement = "AcknowledgeWorkDirective"};

constinit const ClassInfo Classes::AcknowledgeWorkDirectiveTypeDataArea{
    .Name = "AcknowledgeWorkDirectiveTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeWorkDirectiveTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeWorkDirectiveTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeWorkDirectiveTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeWorkDirectiveType{
    .Name = "ChangeWorkDirectiveType",
    .Kind = ClassKind::Message,
    .Members = kChangeWorkDirectiveTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeWorkDirectiveType>,
    .XmlRootElement = "ChangeWorkDirective"};

constinit const ClassInfo Classes::ChangeWorkDirectiveTypeDataArea{
    .Name = "ChangeWorkDirectiveTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeWorkDirectiveTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeWorkDirectiveTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeWorkDirectiveTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondWorkDirectiveType{
    .Name = "RespondWorkDirectiveType",
    .Kind = ClassKind::Message,
    .Members = kRespondWorkDirectiveTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondWorkDirectiveType>,
    .XmlRootElement = "RespondWorkDirective"};

constinit const ClassInfo Classes::RespondWorkDirectiveTypeDataArea{
    .Name = "RespondWorkDirectiveTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondWorkDirectiveTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondWorkDirectiveTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondWorkDirectiveTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelWorkDirectiveType{
    .Name = "CancelWorkDirectiveType",
    .Kind = ClassKind::Message,
    .Members = kCancelWorkDirectiveTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelWorkDirectiveType>,
    .XmlRootElement = "CancelWorkDirective"};

constinit const ClassInfo Classes::CancelWorkDirectiveTypeDataArea{
    .Name = "CancelWorkDirectiveTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelWorkDirectiveTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelWorkDirectiveTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelWorkDirectiveTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncWorkDirectiveType{
    .Name = "SyncWorkDirectiveType",
    .Kind = ClassKind::Message,
    .Members = kSyncWorkDirectiveTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncWorkDirectiveType>,
    .XmlRootElement = "SyncWorkDirective"};

constinit const ClassInfo Classes::SyncWorkDirectiveTypeDataArea{
    .Name = "SyncWorkDirectiveTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncWorkDirectiveTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncWorkDirectiveTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncWorkDirectiveTypeDataArea>,
    .XmlAnonymous = true};

}  // namespace Zyvo::Isa95::B2MML::v0600
