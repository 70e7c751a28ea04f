// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#include "isa95/b2mml/ClassOps.hpp"
#include "isa95/b2mml/generated/OperationsDefinition.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

ZYVO_B2MML_CLASS_DEFAULTS(OperationsDefinitionInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(OperationsDefinitionType);

ZYVO_B2MML_CLASS_DEFAULTS(OperationsMaterialBillType);

ZYVO_B2MML_CLASS_DEFAULTS(OperationsMaterialBillItemType);

ZYVO_B2MML_CLASS_DEFAULTS(OperationsSegmentType);

ZYVO_B2MML_CLASS_DEFAULTS(GetOperationsDefinitionInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(GetOperationsDefinitionInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowOperationsDefinitionInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowOperationsDefinitionInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessOperationsDefinitionInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessOperationsDefinitionInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeOperationsDefinitionInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeOperationsDefinitionInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeOperationsDefinitionInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeOperationsDefinitionInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondOperationsDefinitionInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondOperationsDefinitionInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelOperationsDefinitionInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelOperationsDefinitionInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncOperationsDefinitionInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncOperationsDefinitionInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(GetOperationsDefinitionType);

ZYVO_B2MML_CLASS_DEFAULTS(GetOperationsDefinitionTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowOperationsDefinitionType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowOperationsDefinitionTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessOperationsDefinitionType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessOperationsDefinitionTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeOperationsDefinitionType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeOperationsDefinitionTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeOperationsDefinitionType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeOperationsDefinitionTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondOperationsDefinitionType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondOperationsDefinitionTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelOperationsDefinitionType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelOperationsDefinitionTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncOperationsDefinitionType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncOperationsDefinitionTypeDataArea);

namespace {

constexpr MemberInfo kOperationsDefinitionInformationTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<OperationsDefinitionInformationType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OperationsDefinitionInformationType*>(o)->Description; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<OperationsDefinitionInformationType*>(o)->HierarchyScope; }},
    {.Name = "PublishedDate", .JsonKey = "publishedDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PublishedDateType, .XmlName = "PublishedDate", .Field = [](void* o) -> void* { return &static_cast<OperationsDefinitionInformationType*>(o)->PublishedDate; }},
    {.Name = "OperationsDefinition", .JsonKey = "operationsDefinition", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsDefinitionType, .XmlName = "OperationsDefinition", .Field = [](void* o) -> void* { return &static_cast<OperationsDefinitionInformationType*>(o)->OperationsDefinition; }},
};

constexpr MemberInfo kOperationsDefinitionTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<OperationsDefinitionType*>(o)->ID; }},
    {.Name = "Version", .JsonKey = "version", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::VersionType, .XmlName = "Version", .Field = [](void* o) -> void* { return &static_cast<OperationsDefinitionType*>(o)->Version; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OperationsDefinitionType*>(o)->Description; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<OperationsDefinitionType*>(o)->HierarchyScope; }},
    {.Name = "OperationsType", .JsonKey = "operationsType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::OperationsTypeType, .XmlName = "OperationsType", .Field = [](void* o) -> void* { return &static_cast<OperationsDefinitionType*>(o)->OperationsType; }},
    {.Name = "PublishedDate", .JsonKey = "publishedDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PublishedDateType, .XmlName = "PublishedDate", .Field = [](void* o) -> void* { return &static_cast<OperationsDefinitionType*>(o)->PublishedDate; }},
    {.Name = "BillOfMaterialsID", .JsonKey = "billOfMaterialsID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::BillOfMaterialsIDType, .XmlName = "BillOfMaterialsID", .Field = [](void* o) -> void* { return &static_cast<OperationsDefinitionType*>(o)->BillOfMaterialsID; }},
    {.Name = "WorkDefinitionID", .JsonKey = "workDefinitionID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "WorkDefinitionID", .Field = [](void* o) -> void* { return &static_cast<OperationsDefinitionType*>(o)->WorkDefinitionID; }},
    {.Name = "BillOfResourcesID", .JsonKey = "billOfResourcesID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::BillOfResourcesIDType, .XmlName = "BillOfResourcesID", .Field = [](void* o) -> void* { return &static_cast<OperationsDefinitionType*>(o)->BillOfResourcesID; }},
    {.Name = "OperationsMaterialBill", .JsonKey = "operationsMaterialBill", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsMaterialBillType, .XmlName = "OperationsMaterialBill", .Field = [](void* o) -> void* { return &static_cast<OperationsDefinitionType*>(o)->OperationsMaterialBill; }},
    {.Name = "OperationsSegment", .JsonKey = "operationsSegment", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsSegmentType, .XmlName = "OperationsSegment", .Field = [](void* o) -> void* { return &static_cast<OperationsDefinitionType*>(o)->OperationsSegment; }},
};

constexpr MemberInfo kOperationsMaterialBillTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<OperationsMaterialBillType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OperationsMaterialBillType*>(o)->Description; }},
    {.Name = "OperationsMaterialBillItem", .JsonKey = "operationsMaterialBillItem", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsMaterialBillItemType, .XmlName = "OperationsMaterialBillItem", .Field = [](void* o) -> void* { return &static_cast<OperationsMaterialBillType*>(o)->OperationsMaterialBillItem; }},
};

constexpr MemberInfo kOperationsMaterialBillItemTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<OperationsMaterialBillItemType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OperationsMaterialBillItemType*>(o)->Description; }},
    {.Name = "MaterialClassID", .JsonKey = "materialClassID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialClassIDType, .XmlName = "MaterialClassID", .Field = [](void* o) -> void* { return &static_cast<OperationsMaterialBillItemType*>(o)->MaterialClassID; }},
    {.Name = "MaterialDefinitionID", .JsonKey = "materialDefinitionID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialDefinitionIDType, .XmlName = "MaterialDefinitionID", .Field = [](void* o) -> void* { return &static_cast<OperationsMaterialBillItemType*>(o)->MaterialDefinitionID; }},
    {.Name = "UseType", .JsonKey = "useType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CodeType, .XmlName = "UseType", .Field = [](void* o) -> void* { return &static_cast<OperationsMaterialBillItemType*>(o)->UseType; }},
    {.Name = "AssemblyBillOfMaterialItem", .JsonKey = "assemblyBillOfMaterialItem", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsMaterialBillItemType, .XmlName = "AssemblyBillOfMaterialItem", .Field = [](void* o) -> void* { return &static_cast<OperationsMaterialBillItemType*>(o)->AssemblyBillOfMaterialItem; }},
    {.Name = "AssemblyType", .JsonKey = "assemblyType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AssemblyTypeType, .XmlName = "AssemblyType", .Field = [](void* o) -> void* { return &static_cast<OperationsMaterialBillItemType*>(o)->AssemblyType; }},
    {.Name = "AssemblyRelationship", .JsonKey = "assemblyRelationship", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AssemblyRelationshipType, .XmlName = "AssemblyRelationship", .Field = [](void* o) -> void* { return &static_cast<OperationsMaterialBillItemType*>(o)->AssemblyRelationship; }},
    {.Name = "MaterialSpecificationID", .JsonKey = "materialSpecificationID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "MaterialSpecificationID", .Field = [](void* o) -> void* { return &static_cast<OperationsMaterialBillItemType*>(o)->MaterialSpecificationID; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<OperationsMaterialBillItemType*>(o)->Quantity; }},
};

constexpr MemberInfo kOperationsSegmentTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<OperationsSegmentType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OperationsSegmentType*>(o)->Description; }},
    {.Name = "OperationsType", .JsonKey = "operationsType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::OperationsTypeType, .XmlName = "OperationsType", .Field = [](void* o) -> void* { return &static_cast<OperationsSegmentType*>(o)->OperationsType; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<OperationsSegmentType*>(o)->HierarchyScope; }},
    {.Name = "Duration", .JsonKey = "duration", .Kind = MemberKind::Element, .Value = ValueKind::Text, .XmlName = "Duration", .XmlType = "duration", .Field = [](void* o) -> void* { return &static_cast<OperationsSegmentType*>(o)->Duration; }},
    {.Name = "ProcessSegmentID", .JsonKey = "processSegmentID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProcessSegmentIDType, .XmlName = "ProcessSegmentID", .Field = [](void* o) -> void* { return &static_cast<OperationsSegmentType*>(o)->ProcessSegmentID; }},
    {.Name = "Parameter", .JsonKey = "parameter", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ParameterType, .XmlName = "Parameter", .Field = [](void* o) -> void* { return &static_cast<OperationsSegmentType*>(o)->Parameter; }},
    {.Name = "PersonnelSpecification", .JsonKey = "personnelSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpPersonnelSpecificationType, .XmlName = "PersonnelSpecification", .Field = [](void* o) -> void* { return &static_cast<OperationsSegmentType*>(o)->PersonnelSpecification; }},
    {.Name = "EquipmentSpecification", .JsonKey = "equipmentSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpEquipmentSpecificationType, .XmlName = "EquipmentSpecification", .Field = [](void* o) -> void* { return &static_cast<OperationsSegmentType*>(o)->EquipmentSpecification; }},
    {.Name = "PhysicalAssetSpecification", .JsonKey = "physicalAssetSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpPhysicalAssetSpecificationType, .XmlName = "PhysicalAssetSpecification", .Field = [](void* o) -> void* { return &static_cast<OperationsSegmentType*>(o)->PhysicalAssetSpecification; }},
    {.Name = "MaterialSpecification", .JsonKey = "materialSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpMaterialSpecificationType, .XmlName = "MaterialSpecification", .Field = [](void* o) -> void* { return &static_cast<OperationsSegmentType*>(o)->MaterialSpecification; }},
    {.Name = "SegmentDependency", .JsonKey = "segmentDependency", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::SegmentDependencyType, .XmlName = "SegmentDependency", .Field = [](void* o) -> void* { return &static_cast<OperationsSegmentType*>(o)->SegmentDependency; }},
    {.Name = "OperationsSegment", .JsonKey = "operationsSegment", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsSegmentType, .XmlName = "OperationsSegment", .Field = [](void* o) -> void* { return &static_cast<OperationsSegmentType*>(o)->OperationsSegment; }},
};

constexpr MemberInfo kGetOperationsDefinitionInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetOperationsDefinitionInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetOperationsDefinitionInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetOperationsDefinitionInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetOperationsDefinitionInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetOperationsDefinitionInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kGetOperationsDefinitionInformationTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetOperationsDefinitionInformationTypeDataArea*>(o)->Get; }},
    {.Name = "OperationsDefinitionInformation", .JsonKey = "operationsDefinitionInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsDefinitionInformationType, .XmlName = "OperationsDefinitionInformation", .Field = [](void* o) -> void* { return &static_cast<GetOperationsDefinitionInformationTypeDataArea*>(o)->OperationsDefinitionInformation; }},
};

constexpr MemberInfo kShowOperationsDefinitionInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowOperationsDefinitionInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowOperationsDefinitionInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowOperationsDefinitionInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowOperationsDefinitionInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowOperationsDefinitionInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kShowOperationsDefinitionInformationTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowOperationsDefinitionInformationTypeDataArea*>(o)->Show; }},
    {.Name = "OperationsDefinitionInformation", .JsonKey = "operationsDefinitionInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsDefinitionInformationType, .XmlName = "OperationsDefinitionInformation", .Field = [](void* o) -> void* { return &static_cast<ShowOperationsDefinitionInformationTypeDataArea*>(o)->OperationsDefinitionInformation; }},
};

constexpr MemberInfo kProcessOperationsDefinitionInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessOperationsDefinitionInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessOperationsDefinitionInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessOperationsDefinitionInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessOperationsDefinitionInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessOperationsDefinitionInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessOperationsDefinitionInformationTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessOperationsDefinitionInformationTypeDataArea*>(o)->Process; }},
    {.Name = "OperationsDefinitionInformation", .JsonKey = "operationsDefinitionInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsDefinitionInformationType, .XmlName = "OperationsDefinitionInformation", .Field = [](void* o) -> void* { return &static_cast<ProcessOperationsDefinitionInformationTypeDataArea*>(o)->OperationsDefinitionInformation; }},
};

constexpr MemberInfo kAcknowledgeOperationsDefinitionInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeOperationsDefinitionInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeOperationsDefinitionInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeOperationsDefinitionInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeOperationsDefinitionInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeOperationsDefinitionInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeOperationsDefinitionInformationTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeOperationsDefinitionInformationTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "OperationsDefinitionInformation", .JsonKey = "operationsDefinitionInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsDefinitionInformationType, .XmlName = "OperationsDefinitionInformation", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeOperationsDefinitionInformationTypeDataArea*>(o)->OperationsDefinitionInformation; }},
};

constexpr MemberInfo kChangeOperationsDefinitionInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeOperationsDefinitionInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeOperationsDefinitionInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeOperationsDefinitionInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeOperationsDefinitionInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeOperationsDefinitionInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeOperationsDefinitionInformationTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeOperationsDefinitionInformationTypeDataArea*>(o)->Change; }},
    {.Name = "OperationsDefinitionInformation", .JsonKey = "operationsDefinitionInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsDefinitionInformationType, .XmlName = "OperationsDefinitionInformation", .Field = [](void* o) -> void* { return &static_cast<ChangeOperationsDefinitionInformationTypeDataArea*>(o)->OperationsDefinitionInformation; }},
};

constexpr MemberInfo kRespondOperationsDefinitionInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondOperationsDefinitionInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondOperationsDefinitionInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondOperationsDefinitionInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondOperationsDefinitionInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondOperationsDefinitionInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondOperationsDefinitionInformationTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondOperationsDefinitionInformationTypeDataArea*>(o)->Respond; }},
    {.Name = "OperationsDefinitionInformation", .JsonKey = "operationsDefinitionInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsDefinitionInformationType, .XmlName = "OperationsDefinitionInformation", .Field = [](void* o) -> void* { return &static_cast<RespondOperationsDefinitionInformationTypeDataArea*>(o)->OperationsDefinitionInformation; }},
};

constexpr MemberInfo kCancelOperationsDefinitionInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelOperationsDefinitionInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelOperationsDefinitionInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelOperationsDefinitionInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelOperationsDefinitionInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelOperationsDefinitionInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelOperationsDefinitionInformationTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelOperationsDefinitionInformationTypeDataArea*>(o)->Cancel; }},
    {.Name = "OperationsDefinitionInformation", .JsonKey = "operationsDefinitionInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsDefinitionInformationType, .XmlName = "OperationsDefinitionInformation", .Field = [](void* o) -> void* { return &static_cast<CancelOperationsDefinitionInformationTypeDataArea*>(o)->OperationsDefinitionInformation; }},
};

constexpr MemberInfo kSyncOperationsDefinitionInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncOperationsDefinitionInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncOperationsDefinitionInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncOperationsDefinitionInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncOperationsDefinitionInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncOperationsDefinitionInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncOperationsDefinitionInformationTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncOperationsDefinitionInformationTypeDataArea*>(o)->Sync; }},
    {.Name = "OperationsDefinitionInformation", .JsonKey = "operationsDefinitionInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsDefinitionInformationType, .XmlName = "OperationsDefinitionInformation", .Field = [](void* o) -> void* { return &static_cast<SyncOperationsDefinitionInformationTypeDataArea*>(o)->OperationsDefinitionInformation; }},
};

constexpr MemberInfo kGetOperationsDefinitionTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetOperationsDefinitionType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetOperationsDefinitionTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetOperationsDefinitionType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetOperationsDefinitionType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetOperationsDefinitionType*>(o)->versionID; }},
};

constexpr MemberInfo kGetOperationsDefinitionTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetOperationsDefinitionTypeDataArea*>(o)->Get; }},
    {.Name = "OperationsDefinition", .JsonKey = "operationsDefinition", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsDefinitionType, .XmlName = "OperationsDefinition", .Field = [](void* o) -> void* { return &static_cast<GetOperationsDefinitionTypeDataArea*>(o)->OperationsDefinition; }},
};

constexpr MemberInfo kShowOperationsDefinitionTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowOperationsDefinitionType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowOperationsDefinitionTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowOperationsDefinitionType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowOperationsDefinitionType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowOperationsDefinitionType*>(o)->versionID; }},
};

constexpr MemberInfo kShowOperationsDefinitionTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowOperationsDefinitionTypeDataArea*>(o)->Show; }},
    {.Name = "OperationsDefinition", .JsonKey = "operationsDefinition", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsDefinitionType, .XmlName = "OperationsDefinition", .Field = [](void* o) -> void* { return &static_cast<ShowOperationsDefinitionTypeDataArea*>(o)->OperationsDefinition; }},
};

constexpr MemberInfo kProcessOperationsDefinitionTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessOperationsDefinitionType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessOperationsDefinitionTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessOperationsDefinitionType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessOperationsDefinitionType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessOperationsDefinitionType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessOperationsDefinitionTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessOperationsDefinitionTypeDataArea*>(o)->Process; }},
    {.Name = "OperationsDefinition", .JsonKey = "operationsDefinition", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsDefinitionType, .XmlName = "OperationsDefinition", .Field = [](void* o) -> void* { return &static_cast<ProcessOperationsDefinitionTypeDataArea*>(o)->OperationsDefinition; }},
};

constexpr MemberInfo kAcknowledgeOperationsDefinitionTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeOperationsDefinitionType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeOperationsDefinitionTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeOperationsDefinitionType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeOperationsDefinitionType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeOperationsDefinitionType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeOperationsDefinitionTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeOperationsDefinitionTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "OperationsDefinition", .JsonKey = "operationsDefinition", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsDefinitionType, .XmlName = "OperationsDefinition", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeOperationsDefinitionTypeDataArea*>(o)->OperationsDefinition; }},
};

constexpr MemberInfo kChangeOperationsDefinitionTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeOperationsDefinitionType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeOperationsDefinitionTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeOperationsDefinitionType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeOperationsDefinitionType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeOperationsDefinitionType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeOperationsDefinitionTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeOperationsDefinitionTypeDataArea*>(o)->Change; }},
    {.Name = "OperationsDefinition", .JsonKey = "operationsDefinition", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsDefinitionType, .XmlName = "OperationsDefinition", .Field = [](void* o) -> void* { return &static_cast<ChangeOperationsDefinitionTypeDataArea*>(o)->OperationsDefinition; }},
};

constexpr MemberInfo kRespondOperationsDefinitionTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondOperationsDefinitionType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondOperationsDefinitionTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondOperationsDefinitionType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondOperationsDefinitionType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondOperationsDefinitionType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondOperationsDefinitionTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondOperationsDefinitionTypeDataArea*>(o)->Respond; }},
    {.Name = "OperationsDefinition", .JsonKey = "operationsDefinition", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsDefinitionType, .XmlName = "OperationsDefinition", .Field = [](void* o) -> void* { return &static_cast<RespondOperationsDefinitionTypeDataArea*>(o)->OperationsDefinition; }},
};

constexpr MemberInfo kCancelOperationsDefinitionTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelOperationsDefinitionType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelOperationsDefinitionTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelOperationsDefinitionType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelOperationsDefinitionType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelOperationsDefinitionType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelOperationsDefinitionTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelOperationsDefinitionTypeDataArea*>(o)->Cancel; }},
    {.Name = "OperationsDefinition", .JsonKey = "operationsDefinition", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsDefinitionType, .XmlName = "OperationsDefinition", .Field = [](void* o) -> void* { return &static_cast<CancelOperationsDefinitionTypeDataArea*>(o)->OperationsDefinition; }},
};

constexpr MemberInfo kSyncOperationsDefinitionTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncOperationsDefinitionType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncOperationsDefinitionTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncOperationsDefinitionType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncOperationsDefinitionType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncOperationsDefinitionType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncOperationsDefinitionTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncOperationsDefinitionTypeDataArea*>(o)->Sync; }},
    {.Name = "OperationsDefinition", .JsonKey = "operationsDefinition", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsDefinitionType, .XmlName = "OperationsDefinition", .Field = [](void* o) -> void* { return &static_cast<SyncOperationsDefinitionTypeDataArea*>(o)->OperationsDefinition; }},
};

}  // namespace

constinit const ClassInfo Classes::OperationsDefinitionInformationType{
    .Name = "OperationsDefinitionInformationType",
    .Kind = ClassKind::Object,
    .Members = kOperationsDefinitionInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OperationsDefinitionInformationType>,
    .ListOperations = &ListOpsFor<v0600::OperationsDefinitionInformationType>,
    .XmlRootElement = "OperationsDefinitionInformation"};

constinit const ClassInfo Classes::OperationsDefinitionType{
    .Name = "OperationsDefinitionType",
    .Kind = ClassKind::Object,
    .Members = kOperationsDefinitionTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OperationsDefinitionType>,
    .BoxOperations = &BoxOpsFor<v0600::OperationsDefinitionType>,
    .ListOperations = &ListOpsFor<v0600::OperationsDefinitionType>,
    .XmlRootElement = "OperationsDefinition"};

constinit const ClassInfo Classes::OperationsMaterialBillType{
    .Name = "OperationsMaterialBillType",
    .Kind = ClassKind::Object,
    .Members = kOperationsMaterialBillTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OperationsMaterialBillType>,
    .ListOperations = &ListOpsFor<v0600::OperationsMaterialBillType>};

constinit const ClassInfo Classes::OperationsMaterialBillItemType{
    .Name = "OperationsMaterialBillItemType",
    .Kind = ClassKind::Object,
    .Members = kOperationsMaterialBillItemTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OperationsMaterialBillItemType>,
    .ListOperations = &ListOpsFor<v0600::OperationsMaterialBillItemType>};

constinit const ClassInfo Classes::OperationsSegmentType{
    .Name = "OperationsSegmentType",
    .Kind = ClassKind::Object,
    .Members = kOperationsSegmentTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OperationsSegmentType>,
    .ListOperations = &ListOpsFor<v0600::OperationsSegmentType>};

constinit const ClassInfo Classes::GetOperationsDefinitionInformationType{
    .Name = "GetOperationsDefinitionInformationType",
    .Kind = ClassKind::Message,
    .Members = kGetOperationsDefinitionInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetOperationsDefinitionInformationType>,
    .XmlRootElement = "GetOperationsDefinitionInformation"};

constinit const ClassInfo Classes::GetOperationsDefinitionInformationTypeDataArea{
    .Name = "GetOperationsDefinitionInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetOperationsDefinitionInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetOperationsDefinitionInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetOperationsDefinitionInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowOperationsDefinitionInformationType{
    .Name = "ShowOperationsDefinitionInformationType",
    .Kind = ClassKind::Message,
    .Members = kShowOperationsDefinitionInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowOperationsDefinitionInformationType>,
    .XmlRootElement = "ShowOperationsDefinitionInformation"};

constinit const ClassInfo Classes::ShowOperationsDefinitionInformationTypeDataArea{
    .Name = "ShowOperationsDefinitionInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowOperationsDefinitionInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowOperationsDefinitionInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowOperationsDefinitionInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessOperationsDefinitionInformationType{
    .Name = "ProcessOperationsDefinitionInformationType",
    .Kind = ClassKind::Message,
    .Members = kProcessOperationsDefinitionInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessOperationsDefinitionInformationType>,
    .XmlRootElement = "ProcessOperationsDefinitionInformation"};

constinit const ClassInfo Classes::ProcessOperationsDefinitionInformationTypeDataArea{
    .Name = "ProcessOperationsDefinitionInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessOperationsDefinitionInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessOperationsDefinitionInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessOperationsDefinitionInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeOperationsDefinitionInformationType{
    .Name = "AcknowledgeOperationsDefinitionInformationType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeOperationsDefinitionInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeOperationsDefinitionInformationType>,
    .XmlRootElement = "AcknowledgeOperationsDefinitionInformation"};

constinit const ClassInfo Classes::AcknowledgeOperationsDefinitionInformationTypeDataArea{
    .Name = "AcknowledgeOperationsDefinitionInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeOperationsDefinitionInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeOperationsDefinitionInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeOperationsDefinitionInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeOperationsDefinitionInformationType{
    .Name = "ChangeOperationsDefinitionInformationType",
    .Kind = ClassKind::Message,
    .Members = kChangeOperationsDefinitionInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeOperationsDefinitionInformationType>,
    .XmlRootElement = "ChangeOperationsDefinitionInformation"};

constinit const ClassInfo Classes::ChangeOperationsDefinitionInformationTypeDataArea{
    .Name = "ChangeOperationsDefinitionInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeOperationsDefinitionInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeOperationsDefinitionInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeOperationsDefinitionInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondOperationsDefinitionInformationType{
    .Name = "RespondOperationsDefinitionInformationType",
    .Kind = ClassKind::Message,
    .Members = kRespondOperationsDefinitionInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondOperationsDefinitionInformationType>,
    .XmlRootElement = "RespondOperationsDefinitionInformation"};

constinit const ClassInfo Classes::RespondOperationsDefinitionInformationTypeDataArea{
    .Name = "RespondOperationsDefinitionInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondOperationsDefinitionInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondOperationsDefinitionInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondOperationsDefinitionInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelOperationsDefinitionInformationType{
    .Name = "CancelOperationsDefinitionInformationType",
    .Kind = ClassKind::Message,
    .Members = kCancelOperationsDefinitionInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelOperationsDefinitionInformationType>,
    .XmlRootElement = "CancelOperationsDefinitionInformation"};

constinit const ClassInfo Classes::CancelOperationsDefinitionInformationTypeDataArea{
    .Name = "CancelOperationsDefinitionInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelOperationsDefinitionInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelOperationsDefinitionInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelOperationsDefinitionInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncOperationsDefinitionInformationType{
    .Name = "SyncOperationsDefinitionInformationType",
    .Kind = ClassKind::Message,
    .Members = kSyncOperationsDefinitionInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncOperationsDefinitionInformationType>,
    .XmlRootElement = "SyncOperationsDefinitionInformation"};

constinit const ClassInfo Classes::SyncOperationsDefinitionInformationTypeDataArea{
    .Name = "SyncOperationsDefinitionInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncOperationsDefinitionInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncOperationsDefinitionInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncOperationsDefinitionInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::GetOperationsDefinitionType{
    .Name = "GetOperationsDefinitionType",
    .Kind = ClassKind::Message,
    .Members = kGetOperationsDefinitionTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetOperationsDefinitionType>,
    .XmlRootElement = "GetOperationsDefinition"};

constinit const ClassInfo Classes::GetOperationsDefinitionTypeDataArea{
    .Name = "GetOperationsDefinitionTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetOperationsDefinitionTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetOperationsDefinitionTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetOperationsDefinitionTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowOperationsDefinitionType{
    .Name = "ShowOperationsDefinitionType",
    .Kind = ClassKind::Message,
    .Members = kShowOperationsDefinitionTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowOperationsDefinitionType>,
    .XmlRootElement = "ShowOperationsDefinition"};

constinit const ClassInfo Classes::ShowOperationsDefinitionTypeDataArea{
    .Name = "ShowOperationsDefinitionTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowOperationsDefinitionTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowOperationsDefinitionTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowOperationsDefinitionTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessOperationsDefinitionType{
    .Name = "ProcessOperationsDefinitionType",
    .Kind = ClassKind::Message,
    .Members = kProcessOperationsDefinitionTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessOperationsDefinitionType>,
    .XmlRootElement = "ProcessOperationsDefinition"};

constinit const ClassInfo Classes::ProcessOperationsDefinitionTypeDataArea{
    .Name = "ProcessOperationsDefinitionTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessOperationsDefinitionTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessOperationsDefinitionTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessOperationsDefinitionTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeOperationsDefinitionType{
    .Name = "AcknowledgeOperationsDefinitionType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeOperationsDefinitionTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeOperationsDefinitionType>,
    .XmlRootElement = "AcknowledgeOperationsDefinition"};

constinit const ClassInfo Classes::AcknowledgeOperationsDefinitionTypeDataArea{
    .Name = "AcknowledgeOperationsDefinitionTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeOperationsDefinitionTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeOperationsDefinitionTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeOperationsDefinitionTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeOperationsDefinitionType{
    .Name = "ChangeOperationsDefinitionType",
    .Kind = ClassKind::Message,
    .Members = kChangeOperationsDefinitionTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeOperationsDefinitionType>,
    .XmlRootElement = "ChangeOperationsDefinition"};

constinit const ClassInfo Classes::ChangeOperationsDefinitionTypeDataArea{
    .Name = "ChangeOperationsDefinitionTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeOperationsDefinitionTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeOperationsDefinitionTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeOperationsDefinitionTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondOperationsDefinitionType{
    .Name = "RespondOperationsDefinitionType",
    .Kind = ClassKind::Message,
    .Members = kRespondOperationsDefinitionTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondOperationsDefinitionType>,
    .XmlRootElement = "RespondOperationsDefinition"};

constinit const ClassInfo Classes::RespondOperationsDefinitionTypeDataArea{
    .Name = "RespondOperationsDefinitionTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondOperationsDefinitionTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondOperationsDefinitionTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondOperationsDefinitionTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelOperationsDefinitionType{
    .Name = "CancelOperationsDefinitionType",
    .Kind = ClassKind::Message,
    .Members = kCancelOperationsDefinitionTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelOperationsDefinitionType>,
    .XmlRootElement = "CancelOperationsDefinition"};

constinit const ClassInfo Classes::CancelOperationsDefinitionTypeDataArea{
    .Name = "CancelOperationsDefinitionTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelOperationsDefinitionTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelOperationsDefinitionTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelOperationsDefinitionTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncOperationsDefinitionType{
    .Name = "SyncOperationsDefinitionType",
    .Kind = ClassKind::Message,
    .Members = kSyncOperationsDefinitionTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncOperationsDefinitionType>,
    .XmlRootElement = "SyncOperationsDefinition"};

constinit const ClassInfo Classes::SyncOperationsDefinitionTypeDataArea{
    .Name = "SyncOperationsDefinitionTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncOperationsDefinitionTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncOperationsDefinitionTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncOperationsDefinitionTypeDataArea>,
    .XmlAnonymous = true};

}  // namespace Zyvo::Isa95::B2MML::v0600
