// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#include "isa95/b2mml/ClassOps.hpp"
#include "isa95/b2mml/generated/ProductDefinition.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

ZYVO_B2MML_CLASS_DEFAULTS(ProductInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ProductDefinitionType);

ZYVO_B2MML_CLASS_DEFAULTS(ManufacturingBillType);

ZYVO_B2MML_CLASS_DEFAULTS(ProductSegmentType);

ZYVO_B2MML_CLASS_DEFAULTS(PersonnelSpecificationType);

ZYVO_B2MML_CLASS_DEFAULTS(PersonnelSpecificationPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(EquipmentSpecificationType);

ZYVO_B2MML_CLASS_DEFAULTS(EquipmentSpecificationPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(MaterialSpecificationType);

ZYVO_B2MML_CLASS_DEFAULTS(MaterialSpecificationPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(PhysicalAssetSpecificationType);

ZYVO_B2MML_CLASS_DEFAULTS(PhysicalAssetSpecificationPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(GetProductInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(GetProductInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowProductInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowProductInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessProductInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessProductInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeProductInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeProductInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeProductInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeProductInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondProductInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondProductInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelProductInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelProductInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncProductInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncProductInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(GetProductDefinitionType);

ZYVO_B2MML_CLASS_DEFAULTS(GetProductDefinitionTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowProductDefinitionType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowProductDefinitionTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessProductDefinitionType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessProductDefinitionTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeProductDefinitionType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeProductDefinitionTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeProductDefinitionType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeProductDefinitionTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondProductDefinitionType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondProductDefinitionTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelProductDefinitionType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelProductDefinitionTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncProductDefinitionType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncProductDefinitionTypeDataArea);

namespace {

constexpr MemberInfo kProductInformationTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<ProductInformationType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<ProductInformationType*>(o)->Description; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<ProductInformationType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<ProductInformationType*>(o)->HierarchyScope; }},
    {.Name = "PublishedDate", .JsonKey = "publishedDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PublishedDateType, .XmlName = "PublishedDate", .Field = [](void* o) -> void* { return &static_cast<ProductInformationType*>(o)->PublishedDate; }},
    {.Name = "ProductDefinition", .JsonKey = "productDefinition", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductDefinitionType, .XmlName = "ProductDefinition", .Field = [](void* o) -> void* { return &static_cast<ProductInformationType*>(o)->ProductDefinition; }},
};

constexpr MemberInfo kProductDefinitionTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<ProductDefinitionType*>(o)->ID; }},
    {.Name = "Version", .JsonKey = "version", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::VersionType, .XmlName = "Version", .Field = [](void* o) -> void* { return &static_cast<ProductDefinitionType*>(o)->Version; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<ProductDefinitionType*>(o)->Description; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<ProductDefinitionType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<ProductDefinitionType*>(o)->HierarchyScope; }},
    {.Name = "PublishedDate", .JsonKey = "publishedDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PublishedDateType, .XmlName = "PublishedDate", .Field = [](void* o) -> void* { return &static_cast<ProductDefinitionType*>(o)->PublishedDate; }},
    {.Name = "ProductProductionRule", .JsonKey = "productProductionRule", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProductProductionRuleType, .XmlName = "ProductProductionRule", .Field = [](void* o) -> void* { return &static_cast<ProductDefinitionType*>(o)->ProductProductionRule; }},
    {.Name = "BillOfMaterialsID", .JsonKey = "billOfMaterialsID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::BillOfMaterialsIDType, .XmlName = "BillOfMaterialsID", .Field = [](void* o) -> void* { return &static_cast<ProductDefinitionType*>(o)->BillOfMaterialsID; }},
    {.Name = "BillOfResourcesID", .JsonKey = "billOfResourcesID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::BillOfResourcesIDType, .XmlName = "BillOfResourcesID", .Field = [](void* o) -> void* { return &static_cast<ProductDefinitionType*>(o)->BillOfResourcesID; }},
    {.Name = "ManufacturingBill", .JsonKey = "manufacturingBill", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ManufacturingBillType, .XmlName = "ManufacturingBill", .Field = [](void* o) -> void* { return &static_cast<ProductDefinitionType*>(o)->ManufacturingBill; }},
    {.Name = "ProductSegment", .JsonKey = "productSegment", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductSegmentType, .XmlName = "ProductSegment", .Field = [](void* o) -> void* { return &static_cast<ProductDefinitionType*>(o)->ProductSegment; }},
};

constexpr MemberInfo kManufacturingBillTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<ManufacturingBillType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<ManufacturingBillType*>(o)->Description; }},
    {.Name = "MaterialClassID", .JsonKey = "materialClassID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::MaterialClassIDType, .XmlName = "MaterialClassID", .Field = [](void* o) -> void* { return &static_cast<ManufacturingBillType*>(o)->MaterialClassID; }},
    {.Name = "MaterialDefinitionID", .JsonKey = "materialDefinitionID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::MaterialDefinitionIDType, .XmlName = "MaterialDefinitionID", .Field = [](void* o) -> void* { return &static_cast<ManufacturingBillType*>(o)->MaterialDefinitionID; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<ManufacturingBillType*>(o)->Quantity; }},
    {.Name = "AssemblyManufacturingBill", .JsonKey = "assemblyManufacturingBill", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ManufacturingBillType, .XmlName = "AssemblyManufacturingBill", .Field = [](void* o) -> void* { return &static_cast<ManufacturingBillType*>(o)->AssemblyManufacturingBill; }},
    {.Name = "AssemblyType", .JsonKey = "assemblyType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AssemblyTypeType, .XmlName = "AssemblyType", .Field = [](void* o) -> void* { return &static_cast<ManufacturingBillType*>(o)->AssemblyType; }},
    {.Name = "AssemblyRelationship", .JsonKey = "assemblyRelationship", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AssemblyRelationshipType, .XmlName = "AssemblyRelationship", .Field = [](void* o) -> void* { return &static_cast<ManufacturingBillType*>(o)->AssemblyRelationship; }},
    {.Name = "BillOfMaterialID", .JsonKey = "billOfMaterialID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::BillOfMaterialIDType, .XmlName = "BillOfMaterialID", .Field = [](void* o) -> void* { return &static_cast<ManufacturingBillType*>(o)->BillOfMaterialID; }},
};

constexpr MemberInfo kProductSegmentTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<ProductSegmentType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<ProductSegmentType*>(o)->Description; }},
    {.Name = "Duration", .JsonKey = "duration", .Kind = MemberKind::Element, .Value = ValueKind::Text, .XmlName = "Duration", .XmlType = "duration", .Field = [](void* o) -> void* { return &static_cast<ProductSegmentType*>(o)->Duration; }},
    {.Name = "ProcessSegmentID", .JsonKey = "processSegmentID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProcessSegmentIDType, .XmlName = "ProcessSegmentID", .Field = [](void* o) -> void* { return &static_cast<ProductSegmentType*>(o)->ProcessSegmentID; }},
    {.Name = "Parameter", .JsonKey = "parameter", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ParameterType, .XmlName = "Parameter", .Field = [](void* o) -> void* { return &static_cast<ProductSegmentType*>(o)->Parameter; }},
    {.Name = "PersonnelSpecification", .JsonKey = "personnelSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonnelSpecificationType, .XmlName = "PersonnelSpecification", .Field = [](void* o) -> void* { return &static_cast<ProductSegmentType*>(o)->PersonnelSpecification; }},
    {.Name = "EquipmentSpecification", .JsonKey = "equipmentSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentSpecificationType, .XmlName = "EquipmentSpecification", .Field = [](void* o) -> void* { return &static_cast<ProductSegmentType*>(o)->EquipmentSpecification; }},
    {.Name = "PhysicalAssetSpecification", .JsonKey = "physicalAssetSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetSpecificationType, .XmlName = "PhysicalAssetSpecification", .Field = [](void* o) -> void* { return &static_cast<ProductSegmentType*>(o)->PhysicalAssetSpecification; }},
    {.Name = "MaterialSpecification", .JsonKey = "materialSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialSpecificationType, .XmlName = "MaterialSpecification", .Field = [](void* o) -> void* { return &static_cast<ProductSegmentType*>(o)->MaterialSpecification; }},
    {.Name = "SegmentDependency", .JsonKey = "segmentDependency", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::SegmentDependencyType, .XmlName = "SegmentDependency", .Field = [](void* o) -> void* { return &static_cast<ProductSegmentType*>(o)->SegmentDependency; }},
    {.Name = "ProductSegment", .JsonKey = "productSegment", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductSegmentType, .XmlName = "ProductSegment", .Field = [](void* o) -> void* { return &static_cast<ProductSegmentType*>(o)->ProductSegment; }},
};

constexpr MemberInfo kPersonnelSpecificationTypeMembers[] = {
    {.Name = "PersonnelClassID", .JsonKey = "personnelClassID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PersonnelClassIDType, .XmlName = "PersonnelClassID", .Field = [](void* o) -> void* { return &static_cast<PersonnelSpecificationType*>(o)->PersonnelClassID; }},
    {.Name = "PersonID", .JsonKey = "personID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PersonIDType, .XmlName = "PersonID", .Field = [](void* o) -> void* { return &static_cast<PersonnelSpecificationType*>(o)->PersonID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<PersonnelSpecificationType*>(o)->Description; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<PersonnelSpecificationType*>(o)->Quantity; }},
    {.Name = "PersonnelSpecificationProperty", .JsonKey = "personnelSpecificationProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonnelSpecificationPropertyType, .XmlName = "PersonnelSpecificationProperty", .Field = [](void* o) -> void* { return &static_cast<PersonnelSpecificationType*>(o)->PersonnelSpecificationProperty; }},
};

constexpr MemberInfo kPersonnelSpecificationPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<PersonnelSpecificationPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<PersonnelSpecificationPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<PersonnelSpecificationPropertyType*>(o)->Value; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<PersonnelSpecificationPropertyType*>(o)->Quantity; }},
};

constexpr MemberInfo kEquipmentSpecificationTypeMembers[] = {
    {.Name = "EquipmentClassID", .JsonKey = "equipmentClassID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EquipmentClassIDType, .XmlName = "EquipmentClassID", .Field = [](void* o) -> void* { return &static_cast<EquipmentSpecificationType*>(o)->EquipmentClassID; }},
    {.Name = "EquipmentID", .JsonKey = "equipmentID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EquipmentIDType, .XmlName = "EquipmentID", .Field = [](void* o) -> void* { return &static_cast<EquipmentSpecificationType*>(o)->EquipmentID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<EquipmentSpecificationType*>(o)->Description; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<EquipmentSpecificationType*>(o)->Quantity; }},
    {.Name = "EquipmentSpecificationProperty", .JsonKey = "equipmentSpecificationProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentSpecificationPropertyType, .XmlName = "EquipmentSpecificationProperty", .Field = [](void* o) -> void* { return &static_cast<EquipmentSpecificationType*>(o)->EquipmentSpecificationProperty; }},
};

constexpr MemberInfo kEquipmentSpecificationPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<EquipmentSpecificationPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<EquipmentSpecificationPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<EquipmentSpecificationPropertyType*>(o)->Value; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<EquipmentSpecificationPropertyType*>(o)->Quantity; }},
};

constexpr MemberInfo kMaterialSpecificationTypeMembers[] = {
    {.Name = "MaterialClassID", .JsonKey = "materialClassID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::MaterialClassIDType, .XmlName = "MaterialClassID", .Field = [](void* o) -> void* { return &static_cast<MaterialSpecificationType*>(o)->MaterialClassID; }},
    {.Name = "MaterialDefinitionID", .JsonKey = "materialDefinitionID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::MaterialDefinitionIDType, .XmlName = "MaterialDefinitionID", .Field = [](void* o) -> void* { return &static_cast<MaterialSpecificationType*>(o)->MaterialDefinitionID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<MaterialSpecificationType*>(o)->Description; }},
    {.Name = "MaterialUse", .JsonKey = "materialUse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::MaterialUseType, .XmlName = "MaterialUse", .Field = [](void* o) -> void* { return &static_cast<MaterialSpecificationType*>(o)->MaterialUse; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<MaterialSpecificationType*>(o)->Quantity; }},
    {.Name = "AssemblySpecification", .JsonKey = "assemblySpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialSpecificationType, .XmlName = "AssemblySpecification", .Field = [](void* o) -> void* { return &static_cast<MaterialSpecificationType*>(o)->AssemblySpecification; }},
    {.Name = "AssemblyType", .JsonKey = "assemblyType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AssemblyTypeType, .XmlName = "AssemblyType", .Field = [](void* o) -> void* { return &static_cast<MaterialSpecificationType*>(o)->AssemblyType; }},
    {.Name = "AssemblyRelationship", .JsonKey = "assemblyRelationship", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AssemblyRelationshipType, .XmlName = "AssemblyRelationship", .Field = [](void* o) -> void* { return &static_cast<MaterialSpecificationType*>(o)->AssemblyRelationship; }},
    {.Name = "MaterialSpecificationProperty", .JsonKey = "materialSpecificationProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialSpecificationPropertyType, .XmlName = "MaterialSpecificationProperty", .Field = [](void* o) -> void* { return &static_cast<MaterialSpecificationType*>(o)->MaterialSpecificationProperty; }},
};

constexpr MemberInfo kMaterialSpecificationPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<MaterialSpecificationPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<MaterialSpecificationPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<MaterialSpecificationPropertyType*>(o)->Value; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<MaterialSpecificationPropertyType*>(o)->Quantity; }},
};

constexpr MemberInfo kPhysicalAssetSpecificationTypeMembers[] = {
    {.Name = "PhysicalAssetClassID", .JsonKey = "physicalAssetClassID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetClassIDType, .XmlName = "PhysicalAssetClassID", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetSpecificationType*>(o)->PhysicalAssetClassID; }},
    {.Name = "PhysicalAssetID", .JsonKey = "physicalAssetID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetIDType, .XmlName = "PhysicalAssetID", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetSpecificationType*>(o)->PhysicalAssetID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetSpecificationType*>(o)->Description; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetSpecificationType*>(o)->Quantity; }},
    {.Name = "PhysicalAssetSpecificationProperty", .JsonKey = "physicalAssetSpecificationProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetSpecificationPropertyType, .XmlName = "PhysicalAssetSpecificationProperty", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetSpecificationType*>(o)->PhysicalAssetSpecificationProperty; }},
};

constexpr MemberInfo kPhysicalAssetSpecificationPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetSpecificationPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetSpecificationPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetSpecificationPropertyType*>(o)->Value; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetSpecificationPropertyType*>(o)->Quantity; }},
};

constexpr MemberInfo kGetProductInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetProductInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetProductInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetProductInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetProductInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetProductInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kGetProductInformationTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetProductInformationTypeDataArea*>(o)->Get; }},
    {.Name = "ProductInformation", .JsonKey = "productInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductInformationType, .XmlName = "ProductInformation", .Field = [](void* o) -> void* { return &static_cast<GetProductInformationTypeDataArea*>(o)->ProductInformation; }},
};

constexpr MemberInfo kShowProductInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowProductInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowProductInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowProductInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowProductInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowProductInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kShowProductInformationTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowProductInformationTypeDataArea*>(o)->Show; }},
    {.Name = "ProductInformation", .JsonKey = "productInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductInformationType, .XmlName = "ProductInformation", .Field = [](void* o) -> void* { return &static_cast<ShowProductInformationTypeDataArea*>(o)->ProductInformation; }},
};

constexpr MemberInfo kProcessProductInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessProductInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessProductInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessProductInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessProductInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessProductInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessProductInformationTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessProductInformationTypeDataArea*>(o)->Process; }},
    {.Name = "ProductInformation", .JsonKey = "productInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductInformationType, .XmlName = "ProductInformation", .Field = [](void* o) -> void* { return &static_cast<ProcessProductInformationTypeDataArea*>(o)->ProductInformation; }},
};

constexpr MemberInfo kAcknowledgeProductInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProductInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeProductInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProductInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProductInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProductInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeProductInformationTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProductInformationTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "ProductInformation", .JsonKey = "productInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductInformationType, .XmlName = "ProductInformation", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProductInformationTypeDataArea*>(o)->ProductInformation; }},
};

constexpr MemberInfo kChangeProductInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeProductInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeProductInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeProductInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeProductInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeProductInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeProductInformationTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeProductInformationTypeDataArea*>(o)->Change; }},
    {.Name = "ProductInformation", .JsonKey = "productInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductInformationType, .XmlName = "ProductInformation", .Field = [](void* o) -> void* { return &static_cast<ChangeProductInformationTypeDataArea*>(o)->ProductInformation; }},
};

constexpr MemberInfo kRespondProductInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondProductInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondProductInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondProductInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondProductInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondProductInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondProductInformationTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondProductInformationTypeDataArea*>(o)->Respond; }},
    {.Name = "ProductInformation", .JsonKey = "productInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductInformationType, .XmlName = "ProductInformation", .Field = [](void* o) -> void* { return &static_cast<RespondProductInformationTypeDataArea*>(o)->ProductInformation; }},
};

constexpr MemberInfo kCancelProductInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelProductInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelProductInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelProductInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelProductInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelProductInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelProductInformationTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelProductInformationTypeDataArea*>(o)->Cancel; }},
    {.Name = "ProductInformation", .JsonKey = "productInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductInformationType, .XmlName = "ProductInformation", .Field = [](void* o) -> void* { return &static_cast<CancelProductInformationTypeDataArea*>(o)->ProductInformation; }},
};

constexpr MemberInfo kSyncProductInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncProductInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncProductInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncProductInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncProductInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncProductInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncProductInformationTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncProductInformationTypeDataArea*>(o)->Sync; }},
    {.Name = "ProductInformation", .JsonKey = "productInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductInformationType, .XmlName = "ProductInformation", .Field = [](void* o) -> void* { return &static_cast<SyncProductInformationTypeDataArea*>(o)->ProductInformation; }},
};

constexpr MemberInfo kGetProductDefinitionTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetProductDefinitionType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetProductDefinitionTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetProductDefinitionType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetProductDefinitionType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetProductDefinitionType*>(o)->versionID; }},
};

constexpr MemberInfo kGetProductDefinitionTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetProductDefinitionTypeDataArea*>(o)->Get; }},
    {.Name = "ProductDefinition", .JsonKey = "productDefinition", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductDefinitionType, .XmlName = "ProductDefinition", .Field = [](void* o) -> void* { return &static_cast<GetProductDefinitionTypeDataArea*>(o)->ProductDefinition; }},
};

constexpr MemberInfo kShowProductDefinitionTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowProductDefinitionType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowProductDefinitionTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowProductDefinitionType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowProductDefinitionType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowProductDefinitionType*>(o)->versionID; }},
};

constexpr MemberInfo kShowProductDefinitionTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowProductDefinitionTypeDataArea*>(o)->Show; }},
    {.Name = "ProductDefinition", .JsonKey = "productDefinition", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductDefinitionType, .XmlName = "ProductDefinition", .Field = [](void* o) -> void* { return &static_cast<ShowProductDefinitionTypeDataArea*>(o)->ProductDefinition; }},
};

constexpr MemberInfo kProcessProductDefinitionTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessProductDefinitionType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessProductDefinitionTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessProductDefinitionType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessProductDefinitionType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessProductDefinitionType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessProductDefinitionTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessProductDefinitionTypeDataArea*>(o)->Process; }},
    {.Name = "ProductDefinition", .JsonKey = "productDefinition", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductDefinitionType, .XmlName = "ProductDefinition", .Field = [](void* o) -> void* { return &static_cast<ProcessProductDefinitionTypeDataArea*>(o)->ProductDefinition; }},
};

constexpr MemberInfo kAcknowledgeProductDefinitionTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProductDefinitionType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeProductDefinitionTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProductDefinitionType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProductDefinitionType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProductDefinitionType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeProductDefinitionTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProductDefinitionTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "ProductDefinition", .JsonKey = "productDefinition", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductDefinitionType, .XmlName = "ProductDefinition", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProductDefinitionTypeDataArea*>(o)->ProductDefinition; }},
};

constexpr MemberInfo kChangeProductDefinitionTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeProductDefinitionType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeProductDefinitionTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeProductDefinitionType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeProductDefinitionType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeProductDefinitionType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeProductDefinitionTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeProductDefinitionTypeDataArea*>(o)->Change; }},
    {.Name = "ProductDefinition", .JsonKey = "productDefinition", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductDefinitionType, .XmlName = "ProductDefinition", .Field = [](void* o) -> void* { return &static_cast<ChangeProductDefinitionTypeDataArea*>(o)->ProductDefinition; }},
};

constexpr MemberInfo kRespondProductDefinitionTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondProductDefinitionType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondProductDefinitionTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondProductDefinitionType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondProductDefinitionType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondProductDefinitionType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondProductDefinitionTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondProductDefinitionTypeDataArea*>(o)->Respond; }},
    {.Name = "ProductDefinition", .JsonKey = "productDefinition", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductDefinitionType, .XmlName = "ProductDefinition", .Field = [](void* o) -> void* { return &static_cast<RespondProductDefinitionTypeDataArea*>(o)->ProductDefinition; }},
};

constexpr MemberInfo kCancelProductDefinitionTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelProductDefinitionType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelProductDefinitionTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelProductDefinitionType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelProductDefinitionType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelProductDefinitionType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelProductDefinitionTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelProductDefinitionTypeDataArea*>(o)->Cancel; }},
    {.Name = "ProductDefinition", .JsonKey = "productDefinition", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductDefinitionType, .XmlName = "ProductDefinition", .Field = [](void* o) -> void* { return &static_cast<CancelProductDefinitionTypeDataArea*>(o)->ProductDefinition; }},
};

constexpr MemberInfo kSyncProductDefinitionTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncProductDefinitionType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncProductDefinitionTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncProductDefinitionType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncProductDefinitionType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncProductDefinitionType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncProductDefinitionTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncProductDefinitionTypeDataArea*>(o)->Sync; }},
    {.Name = "ProductDefinition", .JsonKey = "productDefinition", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductDefinitionType, .XmlName = "ProductDefinition", .Field = [](void* o) -> void* { return &static_cast<SyncProductDefinitionTypeDataArea*>(o)->ProductDefinition; }},
};

}  // namespace

constinit const ClassInfo Classes::ProductInformationType{
    .Name = "ProductInformationType",
    .Kind = ClassKind::Object,
    .Members = kProductInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProductInformationType>,
    .ListOperations = &ListOpsFor<v0600::ProductInformationType>,
    .XmlRootElement = "ProductInformation"};

constinit const ClassInfo Classes::ProductDefinitionType{
    .Name = "ProductDefinitionType",
    .Kind = ClassKind::Object,
    .Members = kProductDefinitionTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProductDefinitionType>,
    .BoxOperations = &BoxOpsFor<v0600::ProductDefinitionType>,
    .ListOperations = &ListOpsFor<v0600::ProductDefinitionType>,
    .XmlRootElement = "ProductDefinition"};

constinit const ClassInfo Classes::ManufacturingBillType{
    .Name = "ManufacturingBillType",
    .Kind = ClassKind::Object,
    .Members = kManufacturingBillTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ManufacturingBillType>,
    .ListOperations = &ListOpsFor<v0600::ManufacturingBillType>};

constinit const ClassInfo Classes::ProductSegmentType{
    .Name = "ProductSegmentType",
    .Kind = ClassKind::Object,
    .Members = kProductSegmentTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProductSegmentType>,
    .ListOperations = &ListOpsFor<v0600::ProductSegmentType>};

constinit const ClassInfo Classes::PersonnelSpecificationType{
    .Name = "PersonnelSpecificationType",
    .Kind = ClassKind::Object,
    .Members = kPersonnelSpecificationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::PersonnelSpecificationType>,
    .ListOperations = &ListOpsFor<v0600::PersonnelSpecificationType>};

constinit const ClassInfo Classes::PersonnelSpecificationPropertyType{
    .Name = "PersonnelSpecificationPropertyType",
    .Kind = ClassKind::Object,
    .Members = kPersonnelSpecificationPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::PersonnelSpecificationPropertyType>,
    .ListOperations = &ListOpsFor<v0600::PersonnelSpecificationPropertyType>};

constinit const ClassInfo Classes::EquipmentSpecificationType{
    .Name = "EquipmentSpecificationType",
    .Kind = ClassKind::Object,
    .Members = kEquipmentSpecificationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::EquipmentSpecificationType>,
    .ListOperations = &ListOpsFor<v0600::EquipmentSpecificationType>};

constinit const ClassInfo Classes::EquipmentSpecificationPropertyType{
    .Name = "EquipmentSpecificationPropertyType",
    .Kind = ClassKind::Object,
    .Members = kEquipmentSpecificationPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::EquipmentSpecificationPropertyType>,
    .ListOperations = &ListOpsFor<v0600::EquipmentSpecificationPropertyType>};

constinit const ClassInfo Classes::MaterialSpecificationType{
    .Name = "MaterialSpecificationType",
    .Kind = ClassKind::Object,
    .Members = kMaterialSpecificationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::MaterialSpecificationType>,
    .ListOperations = &ListOpsFor<v0600::MaterialSpecificationType>};

constinit const ClassInfo Classes::MaterialSpecificationPropertyType{
    .Name = "MaterialSpecificationPropertyType",
    .Kind = ClassKind::Object,
    .Members = kMaterialSpecificationPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::MaterialSpecificationPropertyType>,
    .ListOperations = &ListOpsFor<v0600::MaterialSpecificationPropertyType>};

constinit const ClassInfo Classes::PhysicalAssetSpecificationType{
    .Name = "PhysicalAssetSpecificationType",
    .Kind = ClassKind::Object,
    .Members = kPhysicalAssetSpecificationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::PhysicalAssetSpecificationType>,
    .ListOperations = &ListOpsFor<v0600::PhysicalAssetSpecificationType>};

constinit const ClassInfo Classes::PhysicalAssetSpecificationPropertyType{
    .Name = "PhysicalAssetSpecificationPropertyType",
    .Kind = ClassKind::Object,
    .Members = kPhysicalAssetSpecificationPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::PhysicalAssetSpecificationPropertyType>,
    .ListOperations = &ListOpsFor<v0600::PhysicalAssetSpecificationPropertyType>};

constinit const ClassInfo Classes::GetProductInformationType{
    .Name = "GetProductInformationType",
    .Kind = ClassKind::Message,
    .Members = kGetProductInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetProductInformationType>,
    .XmlRootElement = "GetProductInformation"};

constinit const ClassInfo Classes::GetProductInformationTypeDataArea{
    .Name = "GetProductInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetProductInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetProductInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetProductInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowProductInformationType{
    .Name = "ShowProductInformationType",
    .Kind = ClassKind::Message,
    .Members = kShowProductInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowProductInformationType>,
    .XmlRootElement = "ShowProductInformation"};

constinit const ClassInfo Classes::ShowProductInformationTypeDataArea{
    .Name = "ShowProductInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowProductInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowProductInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowProductInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessProductInformationType{
    .Name = "ProcessProductInformationType",
    .Kind = ClassKind::Message,
    .Members = kProcessProductInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessProductInformationType>,
    .XmlRootElement = "ProcessProductInformation"};

constinit const ClassInfo Classes::ProcessProductInformationTypeDataArea{
    .Name = "ProcessProductInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessProductInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessProductInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessProductInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeProductInformationType{
    .Name = "AcknowledgeProductInformationType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeProductInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeProductInformationType>,
    .XmlRootElement = "AcknowledgeProductInformation"};

constinit const ClassInfo Classes::AcknowledgeProductInformationTypeDataArea{
    .Name = "AcknowledgeProductInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeProductInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeProductInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeProductInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeProductInformationType{
    .Name = "ChangeProductInformationType",
    .Kind = ClassKind::Message,
    .Members = kChangeProductInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeProductInformationType>,
    .XmlRootElement = "ChangeProductInformation"};

constinit const ClassInfo Classes::ChangeProductInformationTypeDataArea{
    .Name = "ChangeProductInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeProductInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeProductInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeProductInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondProductInformationType{
    .Name = "RespondProductInformationType",
    .Kind = ClassKind::Message,
    .Members = kRespondProductInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondProductInformationType>,
    .XmlRootElement = "RespondProductInformation"};

constinit const ClassInfo Classes::RespondProductInformationTypeDataArea{
    .Name = "RespondProductInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondProductInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondProductInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondProductInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelProductInformationType{
    .Name = "CancelProductInformationType",
    .Kind = ClassKind::Message,
    .Members = kCancelProductInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelProductInformationType>,
    .XmlRootElement = "CancelProductInformation"};

constinit const ClassInfo Classes::CancelProductInformationTypeDataArea{
    .Name = "CancelProductInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelProductInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelProductInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelProductInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncProductInformationType{
    .Name = "SyncProductInformationType",
    .Kind = ClassKind::Message,
    .Members = kSyncProductInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncProductInformationType>,
    .XmlRootElement = "SyncProductInformation"};

constinit const ClassInfo Classes::SyncProductInformationTypeDataArea{
    .Name = "SyncProductInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncProductInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncProductInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncProductInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::GetProductDefinitionType{
    .Name = "GetProductDefinitionType",
    .Kind = ClassKind::Message,
    .Members = kGetProductDefinitionTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetProductDefinitionType>,
    .XmlRootElement = "GetProductDefinition"};

constinit const ClassInfo Classes::GetProductDefinitionTypeDataArea{
    .Name = "GetProductDefinitionTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetProductDefinitionTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetProductDefinitionTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetProductDefinitionTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowProductDefinitionType{
    .Name = "ShowProductDefinitionType",
    .Kind = ClassKind::Message,
    .Members = kShowProductDefinitionTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowProductDefinitionType>,
    .XmlRootElement = "ShowProductDefinition"};

constinit const ClassInfo Classes::ShowProductDefinitionTypeDataArea{
    .Name = "ShowProductDefinitionTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowProductDefinitionTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowProductDefinitionTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowProductDefinitionTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessProductDefinitionType{
    .Name = "ProcessProductDefinitionType",
    .Kind = ClassKind::Message,
    .Members = kProcessProductDefinitionTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessProductDefinitionType>,
    .XmlRootElement = "ProcessProductDefinition"};

constinit const ClassInfo Classes::ProcessProductDefinitionTypeDataArea{
    .Name = "ProcessProductDefinitionTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessProductDefinitionTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessProductDefinitionTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessProductDefinitionTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeProductDefinitionType{
    .Name = "AcknowledgeProductDefinitionType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeProductDefinitionTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeProductDefinitionType>,
    .XmlRootElement = "AcknowledgeProductDefinition"};

constinit const ClassInfo Classes::AcknowledgeProductDefinitionTypeDataArea{
    .Name = "AcknowledgeProductDefinitionTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeProductDefinitionTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeProductDefinitionTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeProductDefinitionTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeProductDefinitionType{
    .Name = "ChangeProductDefinitionType",
    .Kind = ClassKind::Message,
    .Members = kChangeProductDefinitionTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeProductDefinitionType>,
    .XmlRootElement = "ChangeProductDefinition"};

constinit const ClassInfo Classes::ChangeProductDefinitionTypeDataArea{
    .Name = "ChangeProductDefinitionTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeProductDefinitionTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeProductDefinitionTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeProductDefinitionTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondProductDefinitionType{
    .Name = "RespondProductDefinitionType",
    .Kind = ClassKind::Message,
    .Members = kRespondProductDefinitionTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondProductDefinitionType>,
    .XmlRootElement = "RespondProductDefinition"};

constinit const ClassInfo Classes::RespondProductDefinitionTypeDataArea{
    .Name = "RespondProductDefinitionTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondProductDefinitionTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondProductDefinitionTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondProductDefinitionTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelProductDefinitionType{
    .Name = "CancelProductDefinitionType",
    .Kind = ClassKind::Message,
    .Members = kCancelProductDefinitionTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelProductDefinitionType>,
    .XmlRootElement = "CancelProductDefinition"};

constinit const ClassInfo Classes::CancelProductDefinitionTypeDataArea{
    .Name = "CancelProductDefinitionTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelProductDefinitionTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelProductDefinitionTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelProductDefinitionTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncProductDefinitionType{
    .Name = "SyncProductDefinitionType",
    .Kind = ClassKind::Message,
    .Members = kSyncProductDefinitionTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncProductDefinitionType>,
    .XmlRootElement = "SyncProductDefinition"};

constinit const ClassInfo Classes::SyncProductDefinitionTypeDataArea{
    .Name = "SyncProductDefinitionTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncProductDefinitionTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncProductDefinitionTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncProductDefinitionTypeDataArea>,
    .XmlAnonymous = true};

}  // namespace Zyvo::Isa95::B2MML::v0600
