// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#include "isa95/b2mml/ClassOps.hpp"
#include "isa95/b2mml/generated/ProcessSegment.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

ZYVO_B2MML_CLASS_DEFAULTS(ProcessSegmentInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessSegmentType);

ZYVO_B2MML_CLASS_DEFAULTS(PersonnelSegmentSpecificationType);

ZYVO_B2MML_CLASS_DEFAULTS(PersonnelSegmentSpecificationPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(EquipmentSegmentSpecificationType);

ZYVO_B2MML_CLASS_DEFAULTS(EquipmentSegmentSpecificationPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(PhysicalAssetSegmentSpecificationType);

ZYVO_B2MML_CLASS_DEFAULTS(PhysicalAssetSegmentSpecificationPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(MaterialSegmentSpecificationType);

ZYVO_B2MML_CLASS_DEFAULTS(MaterialSegmentSpecificationPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(GetProcessSegmentInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(GetProcessSegmentInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowProcessSegmentInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowProcessSegmentInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessProcessSegmentInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessProcessSegmentInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeProcessSegmentInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeProcessSegmentInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeProcessSegmentInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeProcessSegmentInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondProcessSegmentInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondProcessSegmentInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelProcessSegmentInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelProcessSegmentInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncProcessSegmentInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncProcessSegmentInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(GetProcessSegmentType);

ZYVO_B2MML_CLASS_DEFAULTS(GetProcessSegmentTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowProcessSegmentType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowProcessSegmentTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessProcessSegmentType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessProcessSegmentTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeProcessSegmentType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeProcessSegmentTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeProcessSegmentType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeProcessSegmentTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondProcessSegmentType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondProcessSegmentTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelProcessSegmentType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelProcessSegmentTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncProcessSegmentType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncProcessSegmentTypeDataArea);

namespace {

constexpr MemberInfo kProcessSegmentInformationTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<ProcessSegmentInformationType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<ProcessSegmentInformationType*>(o)->Description; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<ProcessSegmentInformationType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<ProcessSegmentInformationType*>(o)->HierarchyScope; }},
    {.Name = "PublishedDate", .JsonKey = "publishedDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PublishedDateType, .XmlName = "PublishedDate", .Field = [](void* o) -> void* { return &static_cast<ProcessSegmentInformationType*>(o)->PublishedDate; }},
    {.Name = "ProcessSegment", .JsonKey = "processSegment", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProcessSegmentType, .XmlName = "ProcessSegment", .Field = [](void* o) -> void* { return &static_cast<ProcessSegmentInformationType*>(o)->ProcessSegment; }},
};

constexpr MemberInfo kProcessSegmentTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<ProcessSegmentType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<ProcessSegmentType*>(o)->Description; }},
    {.Name = "OperationsType", .JsonKey = "operationsType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::OperationsTypeType, .XmlName = "OperationsType", .Field = [](void* o) -> void* { return &static_cast<ProcessSegmentType*>(o)->OperationsType; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<ProcessSegmentType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<ProcessSegmentType*>(o)->HierarchyScope; }},
    {.Name = "PublishedDate", .JsonKey = "publishedDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PublishedDateType, .XmlName = "PublishedDate", .Field = [](void* o) -> void* { return &static_cast<ProcessSegmentType*>(o)->PublishedDate; }},
    {.Name = "Duration", .JsonKey = "duration", .Kind = MemberKind::Element, .Value = ValueKind::Text, .XmlName = "Duration", .XmlType = "duration", .Field = [](void* o) -> void* { return &static_cast<ProcessSegmentType*>(o)->Duration; }},
    {.Name = "PersonnelSegmentSpecification", .JsonKey = "personnelSegmentSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonnelSegmentSpecificationType, .XmlName = "PersonnelSegmentSpecification", .Field = [](void* o) -> void* { return &static_cast<ProcessSegmentType*>(o)->PersonnelSegmentSpecification; }},
    {.Name = "EquipmentSegmentSpecification", .JsonKey = "equipmentSegmentSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentSegmentSpecificationType, .XmlName = "EquipmentSegmentSpecification", .Field = [](void* o) -> void* { return &static_cast<ProcessSegmentType*>(o)->EquipmentSegmentSpecification; }},
    {.Name = "PhysicalAssetSegmentSpecification", .JsonKey = "physicalAssetSegmentSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetSegmentSpecificationType, .XmlName = "PhysicalAssetSegmentSpecification", .Field = [](void* o) -> void* { return &static_cast<ProcessSegmentType*>(o)->PhysicalAssetSegmentSpecification; }},
    {.Name = "MaterialSegmentSpecification", .JsonKey = "materialSegmentSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialSegmentSpecificationType, .XmlName = "MaterialSegmentSpecification", .Field = [](void* o) -> void* { return &static_cast<ProcessSegmentType*>(o)->MaterialSegmentSpecification; }},
    {.Name = "Parameter", .JsonKey = "parameter", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ParameterType, .XmlName = "Parameter", .Field = [](void* o) -> void* { return &static_cast<ProcessSegmentType*>(o)->Parameter; }},
    {.Name = "SegmentDependency", .JsonKey = "segmentDependency", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::SegmentDependencyType, .XmlName = "SegmentDependency", .Field = [](void* o) -> void* { return &static_cast<ProcessSegmentType*>(o)->SegmentDependency; }},
    {.Name = "ProcessSegment", .JsonKey = "processSegment", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProcessSegmentType, .XmlName = "ProcessSegment", .Field = [](void* o) -> void* { return &static_cast<ProcessSegmentType*>(o)->ProcessSegment; }},
};

constexpr MemberInfo kPersonnelSegmentSpecificationTypeMembers[] = {
    {.Name = "PersonnelClassID", .JsonKey = "personnelClassID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PersonnelClassIDType, .XmlName = "PersonnelClassID", .Field = [](void* o) -> void* { return &static_cast<PersonnelSegmentSpecificationType*>(o)->PersonnelClassID; }},
    {.Name = "PersonID", .JsonKey = "personID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PersonIDType, .XmlName = "PersonID", .Field = [](void* o) -> void* { return &static_cast<PersonnelSegmentSpecificationType*>(o)->PersonID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<PersonnelSegmentSpecificationType*>(o)->Description; }},
    {.Name = "PersonnelUse", .JsonKey = "personnelUse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CodeType, .XmlName = "PersonnelUse", .Field = [](void* o) -> void* { return &static_cast<PersonnelSegmentSpecificationType*>(o)->PersonnelUse; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<PersonnelSegmentSpecificationType*>(o)->Quantity; }},
    {.Name = "PersonnelSegmentSpecificationProperty", .JsonKey = "personnelSegmentSpecificationProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonnelSegmentSpecificationPropertyType, .XmlName = "PersonnelSegmentSpecificationProperty", .Field = [](void* o) -> void* { return &static_cast<PersonnelSegmentSpecificationType*>(o)->PersonnelSegmentSpecificationProperty; }},
};

constexpr MemberInfo kPersonnelSegmentSpecificationPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<PersonnelSegmentSpecificationPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<PersonnelSegmentSpecificationPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<PersonnelSegmentSpecificationPropertyType*>(o)->Value; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<PersonnelSegmentSpecificationPropertyType*>(o)->Quantity; }},
};

constexpr MemberInfo kEquipmentSegmentSpecificationTypeMembers[] = {
    {.Name = "EquipmentClassID", .JsonKey = "equipmentClassID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EquipmentClassIDType, .XmlName = "EquipmentClassID", .Field = [](void* o) -> void* { return &static_cast<EquipmentSegmentSpecificationType*>(o)->EquipmentClassID; }},
    {.Name = "EquipmentID", .JsonKey = "equipmentID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EquipmentIDType, .XmlName = "EquipmentID", .Field = [](void* o) -> void* { return &static_cast<EquipmentSegmentSpecificationType*>(o)->EquipmentID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<EquipmentSegmentSpecificationType*>(o)->Description; }},
    {.Name = "EquipmentUse", .JsonKey = "equipmentUse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CodeType, .XmlName = "EquipmentUse", .Field = [](void* o) -> void* { return &static_cast<EquipmentSegmentSpecificationType*>(o)->EquipmentUse; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<EquipmentSegmentSpecificationType*>(o)->Quantity; }},
    {.Name = "EquipmentSegmentSpecificationProperty", .JsonKey = "equipmentSegmentSpecificationProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentSegmentSpecificationPropertyType, .XmlName = "EquipmentSegmentSpecificationProperty", .Field = [](void* o) -> void* { return &static_cast<EquipmentSegmentSpecificationType*>(o)->EquipmentSegmentSpecificationProperty; }},
};

constexpr MemberInfo kEquipmentSegmentSpecificationPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<EquipmentSegmentSpecificationPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<EquipmentSegmentSpecificationPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<EquipmentSegmentSpecificationPropertyType*>(o)->Value; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<EquipmentSegmentSpecificationPropertyType*>(o)->Quantity; }},
};

constexpr MemberInfo kPhysicalAssetSegmentSpecificationTypeMembers[] = {
    {.Name = "PhysicalAssetClassID", .JsonKey = "physicalAssetClassID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetClassIDType, .XmlName = "PhysicalAssetClassID", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetSegmentSpecificationType*>(o)->PhysicalAssetClassID; }},
    {.Name = "PhysicalAssetID", .JsonKey = "physicalAssetID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetIDType, .XmlName = "PhysicalAssetID", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetSegmentSpecificationType*>(o)->PhysicalAssetID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetSegmentSpecificationType*>(o)->Description; }},
    {.Name = "PhysicalAssetUse", .JsonKey = "physicalAssetUse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CodeType, .XmlName = "PhysicalAssetUse", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetSegmentSpecificationType*>(o)->PhysicalAssetUse; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetSegmentSpecificationType*>(o)->Quantity; }},
    {.Name = "PhysicalAssetSegmentSpecificationProperty", .JsonKey = "physicalAssetSegmentSpecificationProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetSegmentSpecificationPropertyType, .XmlName = "PhysicalAssetSegmentSpecificationProperty", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetSegmentSpecificationType*>(o)->PhysicalAssetSegmentSpecificationProperty; }},
};

constexpr MemberInfo kPhysicalAssetSegmentSpecificationPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetSegmentSpecificationPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetSegmentSpecificationPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetSegmentSpecificationPropertyType*>(o)->Value; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetSegmentSpecificationPropertyType*>(o)->Quantity; }},
};

constexpr MemberInfo kMaterialSegmentSpecificationTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<MaterialSegmentSpecificationType*>(o)->ID; }},
    {.Name = "MaterialClassID", .JsonKey = "materialClassID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::MaterialClassIDType, .XmlName = "MaterialClassID", .Field = [](void* o) -> void* { return &static_cast<MaterialSegmentSpecificationType*>(o)->MaterialClassID; }},
    {.Name = "MaterialDefinitionID", .JsonKey = "materialDefinitionID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::MaterialDefinitionIDType, .XmlName = "MaterialDefinitionID", .Field = [](void* o) -> void* { return &static_cast<MaterialSegmentSpecificationType*>(o)->MaterialDefinitionID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<MaterialSegmentSpecificationType*>(o)->Description; }},
    {.Name = "AssemblyType", .JsonKey = "assemblyType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AssemblyTypeType, .XmlName = "AssemblyType", .Field = [](void* o) -> void* { return &static_cast<MaterialSegmentSpecificationType*>(o)->AssemblyType; }},
    {.Name = "AssemblyRelationship", .JsonKey = "assemblyRelationship", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AssemblyRelationshipType, .XmlName = "AssemblyRelationship", .Field = [](void* o) -> void* { return &static_cast<MaterialSegmentSpecificationType*>(o)->AssemblyRelationship; }},
    {.Name = "AssemblySpecificationID", .JsonKey = "assemblySpecificationID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "AssemblySpecificationID", .Field = [](void* o) -> void* { return &static_cast<MaterialSegmentSpecificationType*>(o)->AssemblySpecificationID; }},
    {.Name = "MaterialUse", .JsonKey = "materialUse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::MaterialUseType, .XmlName = "MaterialUse", .Field = [](void* o) -> void* { return &static_cast<MaterialSegmentSpecificationType*>(o)->MaterialUse; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<MaterialSegmentSpecificationType*>(o)->Quantity; }},
    {.Name = "MaterialSegmentSpecificationProperty", .JsonKey = "materialSegmentSpecificationProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialSegmentSpecificationPropertyType, .XmlName = "MaterialSegmentSpecificationProperty", .Field = [](void* o) -> void* { return &static_cast<MaterialSegmentSpecificationType*>(o)->MaterialSegmentSpecificationProperty; }},
};

constexpr MemberInfo kMaterialSegmentSpecificationPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<MaterialSegmentSpecificationPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<MaterialSegmentSpecificationPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<MaterialSegmentSpecificationPropertyType*>(o)->Value; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<MaterialSegmentSpecificationPropertyType*>(o)->Quantity; }},
};

constexpr MemberInfo kGetProcessSegmentInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetProcessSegmentInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetProcessSegmentInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetProcessSegmentInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetProcessSegmentInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetProcessSegmentInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kGetProcessSegmentInformationTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetProcessSegmentInformationTypeDataArea*>(o)->Get; }},
    {.Name = "ProcessSegmentInformation", .JsonKey = "processSegmentInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProcessSegmentInformationType, .XmlName = "ProcessSegmentInformation", .Field = [](void* o) -> void* { return &static_cast<GetProcessSegmentInformationTypeDataArea*>(o)->ProcessSegmentInformation; }},
};

constexpr MemberInfo kShowProcessSegmentInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowProcessSegmentInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowProcessSegmentInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowProcessSegmentInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowProcessSegmentInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowProcessSegmentInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kShowProcessSegmentInformationTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowProcessSegmentInformationTypeDataArea*>(o)->Show; }},
    {.Name = "ProcessSegmentInformation", .JsonKey = "processSegmentInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProcessSegmentInformationType, .XmlName = "ProcessSegmentInformation", .Field = [](void* o) -> void* { return &static_cast<ShowProcessSegmentInformationTypeDataArea*>(o)->ProcessSegmentInformation; }},
};

constexpr MemberInfo kProcessProcessSegmentInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessProcessSegmentInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessProcessSegmentInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessProcessSegmentInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessProcessSegmentInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessProcessSegmentInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessProcessSegmentInformationTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessProcessSegmentInformationTypeDataArea*>(o)->Process; }},
    {.Name = "ProcessSegmentInformation", .JsonKey = "processSegmentInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProcessSegmentInformationType, .XmlName = "ProcessSegmentInformation", .Field = [](void* o) -> void* { return &static_cast<ProcessProcessSegmentInformationTypeDataArea*>(o)->ProcessSegmentInformation; }},
};

constexpr MemberInfo kAcknowledgeProcessSegmentInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProcessSegmentInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeProcessSegmentInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProcessSegmentInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProcessSegmentInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProcessSegmentInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeProcessSegmentInformationTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProcessSegmentInformationTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "ProcessSegmentInformation", .JsonKey = "processSegmentInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProcessSegmentInformationType, .XmlName = "ProcessSegmentInformation", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProcessSegmentInformationTypeDataArea*>(o)->ProcessSegmentInformation; }},
};

constexpr MemberInfo kChangeProcessSegmentInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeProcessSegmentInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeProcessSegmentInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeProcessSegmentInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeProcessSegmentInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeProcessSegmentInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeProcessSegmentInformationTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeProcessSegmentInformationTypeDataArea*>(o)->Change; }},
    {.Name = "ProcessSegmentInformation", .JsonKey = "processSegmentInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProcessSegmentInformationType, .XmlName = "ProcessSegmentInformation", .Field = [](void* o) -> void* { return &static_cast<ChangeProcessSegmentInformationTypeDataArea*>(o)->ProcessSegmentInformation; }},
};

constexpr MemberInfo kRespondProcessSegmentInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondProcessSegmentInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondProcessSegmentInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondProcessSegmentInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondProcessSegmentInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondProcessSegmentInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondProcessSegmentInformationTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondProcessSegmentInformationTypeDataArea*>(o)->Respond; }},
    {.Name = "ProcessSegmentInformation", .JsonKey = "processSegmentInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProcessSegmentInformationType, .XmlName = "ProcessSegmentInformation", .Field = [](void* o) -> void* { return &static_cast<RespondProcessSegmentInformationTypeDataArea*>(o)->ProcessSegmentInformation; }},
};

constexpr MemberInfo kCancelProcessSegmentInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelProcessSegmentInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelProcessSegmentInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelProcessSegmentInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelProcessSegmentInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelProcessSegmentInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelProcessSegmentInformationTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelProcessSegmentInformationTypeDataArea*>(o)->Cancel; }},
    {.Name = "ProcessSegmentInformation", .JsonKey = "processSegmentInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProcessSegmentInformationType, .XmlName = "ProcessSegmentInformation", .Field = [](void* o) -> void* { return &static_cast<CancelProcessSegmentInformationTypeDataArea*>(o)->ProcessSegmentInformation; }},
};

constexpr MemberInfo kSyncProcessSegmentInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncProcessSegmentInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncProcessSegmentInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncProcessSegmentInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncProcessSegmentInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncProcessSegmentInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncProcessSegmentInformationTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncProcessSegmentInformationTypeDataArea*>(o)->Sync; }},
    {.Name = "ProcessSegmentInformation", .JsonKey = "processSegmentInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProcessSegmentInformationType, .XmlName = "ProcessSegmentInformation", .Field = [](void* o) -> void* { return &static_cast<SyncProcessSegmentInformationTypeDataArea*>(o)->ProcessSegmentInformation; }},
};

constexpr MemberInfo kGetProcessSegmentTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetProcessSegmentType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetProcessSegmentTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetProcessSegmentType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetProcessSegmentType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetProcessSegmentType*>(o)->versionID; }},
};

constexpr MemberInfo kGetProcessSegmentTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetProcessSegmentTypeDataArea*>(o)->Get; }},
    {.Name = "ProcessSegment", .JsonKey = "processSegment", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProcessSegmentType, .XmlName = "ProcessSegment", .Field = [](void* o) -> void* { return &static_cast<GetProcessSegmentTypeDataArea*>(o)->ProcessSegment; }},
};

constexpr MemberInfo kShowProcessSegmentTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowProcessSegmentType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowProcessSegmentTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowProcessSegmentType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowProcessSegmentType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowProcessSegmentType*>(o)->versionID; }},
};

constexpr MemberInfo kShowProcessSegmentTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowProcessSegmentTypeDataArea*>(o)->Show; }},
    {.Name = "ProcessSegment", .JsonKey = "processSegment", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProcessSegmentType, .XmlName = "ProcessSegment", .Field = [](void* o) -> void* { return &static_cast<ShowProcessSegmentTypeDataArea*>(o)->ProcessSegment; }},
};

constexpr MemberInfo kProcessProcessSegmentTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessProcessSegmentType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessProcessSegmentTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessProcessSegmentType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessProcessSegmentType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessProcessSegmentType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessProcessSegmentTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessProcessSegmentTypeDataArea*>(o)->Process; }},
    {.Name = "ProcessSegment", .JsonKey = "processSegment", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProcessSegmentType, .XmlName = "ProcessSegment", .Field = [](void* o) -> void* { return &static_cast<ProcessProcessSegmentTypeDataArea*>(o)->ProcessSegment; }},
};

constexpr MemberInfo kAcknowledgeProcessSegmentTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProcessSegmentType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeProcessSegmentTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProcessSegmentType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProcessSegmentType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProcessSegmentType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeProcessSegmentTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProcessSegmentTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "ProcessSegment", .JsonKey = "processSegment", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProcessSegmentType, .XmlName = "ProcessSegment", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProcessSegmentTypeDataArea*>(o)->ProcessSegment; }},
};

constexpr MemberInfo kChangeProcessSegmentTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeProcessSegmentType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeProcessSegmentTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeProcessSegmentType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeProcessSegmentType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeProcessSegmentType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeProcessSegmentTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeProcessSegmentTypeDataArea*>(o)->Change; }},
    {.Name = "ProcessSegment", .JsonKey = "processSegment", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProcessSegmentType, .XmlName = "ProcessSegment", .Field = [](void* o) -> void* { return &static_cast<ChangeProcessSegmentTypeDataArea*>(o)->ProcessSegment; }},
};

constexpr MemberInfo kRespondProcessSegmentTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondProcessSegmentType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondProcessSegmentTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondProcessSegmentType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondProcessSegmentType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondProcessSegmentType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondProcessSegmentTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondProcessSegmentTypeDataArea*>(o)->Respond; }},
    {.Name = "ProcessSegment", .JsonKey = "processSegment", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProcessSegmentType, .XmlName = "ProcessSegment", .Field = [](void* o) -> void* { return &static_cast<RespondProcessSegmentTypeDataArea*>(o)->ProcessSegment; }},
};

constexpr MemberInfo kCancelProcessSegmentTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelProcessSegmentType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelProcessSegmentTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelProcessSegmentType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelProcessSegmentType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelProcessSegmentType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelProcessSegmentTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelProcessSegmentTypeDataArea*>(o)->Cancel; }},
    {.Name = "ProcessSegment", .JsonKey = "processSegment", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProcessSegmentType, .XmlName = "ProcessSegment", .Field = [](void* o) -> void* { return &static_cast<CancelProcessSegmentTypeDataArea*>(o)->ProcessSegment; }},
};

constexpr MemberInfo kSyncProcessSegmentTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncProcessSegmentType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncProcessSegmentTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncProcessSegmentType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncProcessSegmentType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncProcessSegmentType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncProcessSegmentTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncProcessSegmentTypeDataArea*>(o)->Sync; }},
    {.Name = "ProcessSegment", .JsonKey = "processSegment", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProcessSegmentType, .XmlName = "ProcessSegment", .Field = [](void* o) -> void* { return &static_cast<SyncProcessSegmentTypeDataArea*>(o)->ProcessSegment; }},
};

}  // namespace

constinit const ClassInfo Classes::ProcessSegmentInformationType{
    .Name = "ProcessSegmentInformationType",
    .Kind = ClassKind::Object,
    .Members = kProcessSegmentInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessSegmentInformationType>,
    .ListOperations = &ListOpsFor<v0600::ProcessSegmentInformationType>,
    .XmlRootElement = "ProcessSegmentInformation"};

constinit const ClassInfo Classes::ProcessSegmentType{
    .Name = "ProcessSegmentType",
    .Kind = ClassKind::Object,
    .Members = kProcessSegmentTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessSegmentType>,
    .ListOperations = &ListOpsFor<v0600::ProcessSegmentType>,
    .XmlRootElement = "ProcessSegment"};

constinit const ClassInfo Classes::PersonnelSegmentSpecificationType{
    .Name = "PersonnelSegmentSpecificationType",
    .Kind = ClassKind::Object,
    .Members = kPersonnelSegmentSpecificationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::PersonnelSegmentSpecificationType>,
    .ListOperations = &ListOpsFor<v0600::PersonnelSegmentSpecificationType>};

constinit const ClassInfo Classes::PersonnelSegmentSpecificationPropertyType{
    .Name = "PersonnelSegmentSpecificationPropertyType",
    .Kind = ClassKind::Object,
    .Members = kPersonnelSegmentSpecificationPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::PersonnelSegmentSpecificationPropertyType>,
    .ListOperations = &ListOpsFor<v0600::PersonnelSegmentSpecificationPropertyType>};

constinit const ClassInfo Classes::EquipmentSegmentSpecificationType{
    .Name = "EquipmentSegmentSpecificationType",
    .Kind = ClassKind::Object,
    .Members = kEquipmentSegmentSpecificationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::EquipmentSegmentSpecificationType>,
    .ListOperations = &ListOpsFor<v0600::EquipmentSegmentSpecificationType>};

constinit const ClassInfo Classes::EquipmentSegmentSpecificationPropertyType{
    .Name = "EquipmentSegmentSpecificationPropertyType",
    .Kind = ClassKind::Object,
    .Members = kEquipmentSegmentSpecificationPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::EquipmentSegmentSpecificationPropertyType>,
    .ListOperations = &ListOpsFor<v0600::EquipmentSegmentSpecificationPropertyType>};

constinit const ClassInfo Classes::PhysicalAssetSegmentSpecificationType{
    .Name = "PhysicalAssetSegmentSpecificationType",
    .Kind = ClassKind::Object,
    .Members = kPhysicalAssetSegmentSpecificationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::PhysicalAssetSegmentSpecificationType>,
    .ListOperations = &ListOpsFor<v0600::PhysicalAssetSegmentSpecificationType>};

constinit const ClassInfo Classes::PhysicalAssetSegmentSpecificationPropertyType{
    .Name = "PhysicalAssetSegmentSpecificationPropertyType",
    .Kind = ClassKind::Object,
    .Members = kPhysicalAssetSegmentSpecificationPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::PhysicalAssetSegmentSpecificationPropertyType>,
    .ListOperations = &ListOpsFor<v0600::PhysicalAssetSegmentSpecificationPropertyType>};

constinit const ClassInfo Classes::MaterialSegmentSpecificationType{
    .Name = "MaterialSegmentSpecificationType",
    .Kind = ClassKind::Object,
    .Members = kMaterialSegmentSpecificationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::MaterialSegmentSpecificationType>,
    .ListOperations = &ListOpsFor<v0600::MaterialSegmentSpecificationType>};

constinit const ClassInfo Classes::MaterialSegmentSpecificationPropertyType{
    .Name = "MaterialSegmentSpecificationPropertyType",
    .Kind = ClassKind::Object,
    .Members = kMaterialSegmentSpecificationPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::MaterialSegmentSpecificationPropertyType>,
    .ListOperations = &ListOpsFor<v0600::MaterialSegmentSpecificationPropertyType>};

constinit const ClassInfo Classes::GetProcessSegmentInformationType{
    .Name = "GetProcessSegmentInformationType",
    .Kind = ClassKind::Message,
    .Members = kGetProcessSegmentInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetProcessSegmentInformationType>,
    .XmlRootElement = "GetProcessSegmentInformation"};

constinit const ClassInfo Classes::GetProcessSegmentInformationTypeDataArea{
    .Name = "GetProcessSegmentInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetProcessSegmentInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetProcessSegmentInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetProcessSegmentInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowProcessSegmentInformationType{
    .Name = "ShowProcessSegmentInformationType",
    .Kind = ClassKind::Message,
    .Members = kShowProcessSegmentInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowProcessSegmentInformationType>,
    .XmlRootElement = "ShowProcessSegmentInformation"};

constinit const ClassInfo Classes::ShowProcessSegmentInformationTypeDataArea{
    .Name = "ShowProcessSegmentInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowProcessSegmentInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowProcessSegmentInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowProcessSegmentInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessProcessSegmentInformationType{
    .Name = "ProcessProcessSegmentInformationType",
    .Kind = ClassKind::Message,
    .Members = kProcessProcessSegmentInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessProcessSegmentInformationType>,
    .XmlRootElement = "ProcessProcessSegmentInformation"};

constinit const ClassInfo Classes::ProcessProcessSegmentInformationTypeDataArea{
    .Name = "ProcessProcessSegmentInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessProcessSegmentInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessProcessSegmentInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessProcessSegmentInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeProcessSegmentInformationType{
    .Name = "AcknowledgeProcessSegmentInformationType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeProcessSegmentInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeProcessSegmentInformationType>,
    .XmlRootElement = "AcknowledgeProcessSegmentInformation"};

constinit const ClassInfo Classes::AcknowledgeProcessSegmentInformationTypeDataArea{
    .Name = "AcknowledgeProcessSegmentInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeProcessSegmentInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeProcessSegmentInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeProcessSegmentInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeProcessSegmentInformationType{
    .Name = "ChangeProcessSegmentInformationType",
    .Kind = ClassKind::Message,
    .Members = kChangeProcessSegmentInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeProcessSegmentInformationType>,
    .XmlRootElement = "ChangeProcessSegmentInformation"};

constinit const ClassInfo Classes::ChangeProcessSegmentInformationTypeDataArea{
    .Name = "ChangeProcessSegmentInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeProcessSegmentInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeProcessSegmentInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeProcessSegmentInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondProcessSegmentInformationType{
    .Name = "RespondProcessSegmentInformationType",
    .Kind = ClassKind::Message,
    .Members = kRespondProcessSegmentInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondProcessSegmentInformationType>,
    .XmlRootElement = "RespondProcessSegmentInformation"};

constinit const ClassInfo Classes::RespondProcessSegmentInformationTypeDataArea{
    .Name = "RespondProcessSegmentInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondProcessSegmentInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondProcessSegmentInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondProcessSegmentInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelProcessSegmentInformationType{
    .Name = "CancelProcessSegmentInformationType",
    .Kind = ClassKind::Message,
    .Members = kCancelProcessSegmentInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelProcessSegmentInformationType>,
    .XmlRootElement = "CancelProcessSegmentInformation"};

constinit const ClassInfo Classes::CancelProcessSegmentInformationTypeDataArea{
    .Name = "CancelProcessSegmentInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelProcessSegmentInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelProcessSegmentInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelProcessSegmentInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncProcessSegmentInformationType{
    .Name = "SyncProcessSegmentInformationType",
    .Kind = ClassKind::Message,
    .Members = kSyncProcessSegmentInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncProcessSegmentInformationType>,
    .XmlRootElement = "SyncProcessSegmentInformation"};

constinit const ClassInfo Classes::SyncProcessSegmentInformationTypeDataArea{
    .Name = "SyncProcessSegmentInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncProcessSegmentInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncProcessSegmentInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncProcessSegmentInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::GetProcessSegmentType{
    .Name = "GetProcessSegmentType",
    .Kind = ClassKind::Message,
    .Members = kGetProcessSegmentTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetProcessSegmentType>,
    .XmlRootElement = "GetProcessSegment"};

constinit const ClassInfo Classes::GetProcessSegmentTypeDataArea{
    .Name = "GetProcessSegmentTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetProcessSegmentTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetProcessSegmentTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetProcessSegmentTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowProcessSegmentType{
    .Name = "ShowProcessSegmentType",
    .Kind = ClassKind::Message,
    .Members = kShowProcessSegmentTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowProcessSegmentType>,
    .XmlRootElement = "ShowProcessSegment"};

constinit const ClassInfo Classes::ShowProcessSegmentTypeDataArea{
    .Name = "ShowProcessSegmentTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowProcessSegmentTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowProcessSegmentTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowProcessSegmentTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessProcessSegmentType{
    .Name = "ProcessProcessSegmentType",
    .Kind = ClassKind::Message,
    .Members = kProcessProcessSegmentTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessProcessSegmentType>,
    .XmlRootElement = "ProcessProcessSegment"};

constinit const ClassInfo Classes::ProcessProcessSegmentTypeDataArea{
    .Name = "ProcessProcessSegmentTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessProcessSegmentTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessProcessSegmentTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessProcessSegmentTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeProcessSegmentType{
    .Name = "AcknowledgeProcessSegmentType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeProcessSegmentTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeProcessSegmentType>,
    .XmlRootElement = "AcknowledgeProcessSegment"};

constinit const ClassInfo Classes::AcknowledgeProcessSegmentTypeDataArea{
    .Name = "AcknowledgeProcessSegmentTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeProcessSegmentTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeProcessSegmentTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeProcessSegmentTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeProcessSegmentType{
    .Name = "ChangeProcessSegmentType",
    .Kind = ClassKind::Message,
    .Members = kChangeProcessSegmentTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeProcessSegmentType>,
    .XmlRootElement = "ChangeProcessSegment"};

constinit const ClassInfo Classes::ChangeProcessSegmentTypeDataArea{
    .Name = "ChangeProcessSegmentTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeProcessSegmentTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeProcessSegmentTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeProcessSegmentTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondProcessSegmentType{
    .Name = "RespondProcessSegmentType",
    .Kind = ClassKind::Message,
    .Members = kRespondProcessSegmentTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondProcessSegmentType>,
    .XmlRootElement = "RespondProcessSegment"};

constinit const ClassInfo Classes::RespondProcessSegmentTypeDataArea{
    .Name = "RespondProcessSegmentTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondProcessSegmentTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondProcessSegmentTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondProcessSegmentTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelProcessSegmentType{
    .Name = "CancelProcessSegmentType",
    .Kind = ClassKind::Message,
    .Members = kCancelProcessSegmentTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelProcessSegmentType>,
    .XmlRootElement = "CancelProcessSegment"};

constinit const ClassInfo Classes::CancelProcessSegmentTypeDataArea{
    .Name = "CancelProcessSegmentTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelProcessSegmentTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelProcessSegmentTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelProcessSegmentTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncProcessSegmentType{
    .Name = "SyncProcessSegmentType",
    .Kind = ClassKind::Message,
    .Members = kSyncProcessSegmentTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncProcessSegmentType>,
    .XmlRootElement = "SyncProcessSegment"};

constinit const ClassInfo Classes::SyncProcessSegmentTypeDataArea{
    .Name = "SyncProcessSegmentTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncProcessSegmentTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncProcessSegmentTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncProcessSegmentTypeDataArea>,
    .XmlAnonymous = true};

}  // namespace Zyvo::Isa95::B2MML::v0600
