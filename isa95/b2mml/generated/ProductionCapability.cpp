// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#include "isa95/b2mml/ClassOps.hpp"
#include "isa95/b2mml/generated/ProductionCapability.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

ZYVO_B2MML_CLASS_DEFAULTS(ProductionCapabilityType);

ZYVO_B2MML_CLASS_DEFAULTS(PersonnelCapabilityType);

ZYVO_B2MML_CLASS_DEFAULTS(PersonnelCapabilityPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(EquipmentCapabilityType);

ZYVO_B2MML_CLASS_DEFAULTS(EquipmentCapabilityPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(MaterialCapabilityType);

ZYVO_B2MML_CLASS_DEFAULTS(MaterialCapabilityPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(PhysicalAssetCapabilityType);

ZYVO_B2MML_CLASS_DEFAULTS(PhysicalAssetCapabilityPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessSegmentCapabilityType);

ZYVO_B2MML_CLASS_DEFAULTS(GetProductionCapabilityType);

ZYVO_B2MML_CLASS_DEFAULTS(GetProductionCapabilityTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowProductionCapabilityType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowProductionCapabilityTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessProductionCapabilityType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessProductionCapabilityTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeProductionCapabilityType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeProductionCapabilityTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeProductionCapabilityType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeProductionCapabilityTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondProductionCapabilityType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondProductionCapabilityTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelProductionCapabilityType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelProductionCapabilityTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncProductionCapabilityType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncProductionCapabilityTypeDataArea);

namespace {

constexpr MemberInfo kProductionCapabilityTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<ProductionCapabilityType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<ProductionCapabilityType*>(o)->Description; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<ProductionCapabilityType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<ProductionCapabilityType*>(o)->HierarchyScope; }},
    {.Name = "PublishedDate", .JsonKey = "publishedDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PublishedDateType, .XmlName = "PublishedDate", .Field = [](void* o) -> void* { return &static_cast<ProductionCapabilityType*>(o)->PublishedDate; }},
    {.Name = "CapabilityType", .JsonKey = "capabilityType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CapabilityTypeType, .XmlName = "CapabilityType", .Field = [](void* o) -> void* { return &static_cast<ProductionCapabilityType*>(o)->CapabilityType; }},
    {.Name = "Reason", .JsonKey = "reason", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ReasonType, .XmlName = "Reason", .Field = [](void* o) -> void* { return &static_cast<ProductionCapabilityType*>(o)->Reason; }},
    {.Name = "EquipmentElementLevel", .JsonKey = "equipmentElementLevel", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentElementLevelType, .XmlName = "EquipmentElementLevel", .Field = [](void* o) -> void* { return &static_cast<ProductionCapabilityType*>(o)->EquipmentElementLevel; }},
    {.Name = "StartTime", .JsonKey = "startTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::StartTimeType, .XmlName = "StartTime", .Field = [](void* o) -> void* { return &static_cast<ProductionCapabilityType*>(o)->StartTime; }},
    {.Name = "EndTime", .JsonKey = "endTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EndTimeType, .XmlName = "EndTime", .Field = [](void* o) -> void* { return &static_cast<ProductionCapabilityType*>(o)->EndTime; }},
    {.Name = "PersonnelCapability", .JsonKey = "personnelCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonnelCapabilityType, .XmlName = "PersonnelCapability", .Field = [](void* o) -> void* { return &static_cast<ProductionCapabilityType*>(o)->PersonnelCapability; }},
    {.Name = "EquipmentCapability", .JsonKey = "equipmentCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentCapabilityType, .XmlName = "EquipmentCapability", .Field = [](void* o) -> void* { return &static_cast<ProductionCapabilityType*>(o)->EquipmentCapability; }},
    {.Name = "PhysicalAssetCapability", .JsonKey = "physicalAssetCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetCapabilityType, .XmlName = "PhysicalAssetCapability", .Field = [](void* o) -> void* { return &static_cast<ProductionCapabilityType*>(o)->PhysicalAssetCapability; }},
    {.Name = "MaterialCapability", .JsonKey = "materialCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialCapabilityType, .XmlName = "MaterialCapability", .Field = [](void* o) -> void* { return &static_cast<ProductionCapabilityType*>(o)->MaterialCapability; }},
    {.Name = "ProcessSegmentCapability", .JsonKey = "processSegmentCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProcessSegmentCapabilityType, .XmlName = "ProcessSegmentCapability", .Field = [](void* o) -> void* { return &static_cast<ProductionCapabilityType*>(o)->ProcessSegmentCapability; }},
};

constexpr MemberInfo kPersonnelCapabilityTypeMembers[] = {
    {.Name = "PersonnelClassID", .JsonKey = "personnelClassID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PersonnelClassIDType, .XmlName = "PersonnelClassID", .Field = [](void* o) -> void* { return &static_cast<PersonnelCapabilityType*>(o)->PersonnelClassID; }},
    {.Name = "PersonID", .JsonKey = "personID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PersonIDType, .XmlName = "PersonID", .Field = [](void* o) -> void* { return &static_cast<PersonnelCapabilityType*>(o)->PersonID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<PersonnelCapabilityType*>(o)->Description; }},
    {.Name = "CapabilityType", .JsonKey = "capabilityType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CapabilityTypeType, .XmlName = "CapabilityType", .Field = [](void* o) -> void* { return &static_cast<PersonnelCapabilityType*>(o)->CapabilityType; }},
    {.Name = "Reason", .JsonKey = "reason", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ReasonType, .XmlName = "Reason", .Field = [](void* o) -> void* { return &static_cast<PersonnelCapabilityType*>(o)->Reason; }},
    {.Name = "EquipmentElementLevel", .JsonKey = "equipmentElementLevel", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentElementLevelType, .XmlName = "EquipmentElementLevel", .Field = [](void* o) -> void* { return &static_cast<PersonnelCapabilityType*>(o)->EquipmentElementLevel; }},
    {.Name = "StartTime", .JsonKey = "startTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::StartTimeType, .XmlName = "StartTime", .Field = [](void* o) -> void* { return &static_cast<PersonnelCapabilityType*>(o)->StartTime; }},
    {.Name = "EndTime", .JsonKey = "endTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EndTimeType, .XmlName = "EndTime", .Field = [](void* o) -> void* { return &static_cast<PersonnelCapabilityType*>(o)->EndTime; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<PersonnelCapabilityType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<PersonnelCapabilityType*>(o)->HierarchyScope; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<PersonnelCapabilityType*>(o)->Quantity; }},
    {.Name = "PersonnelCapabilityProperty", .JsonKey = "personnelCapabilityProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonnelCapabilityPropertyType, .XmlName = "PersonnelCapabilityProperty", .Field = [](void* o) -> void* { return &static_cast<PersonnelCapabilityType*>(o)->PersonnelCapabilityProperty; }},
};

constexpr MemberInfo kPersonnelCapabilityPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<PersonnelCapabilityPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<PersonnelCapabilityPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<PersonnelCapabilityPropertyType*>(o)->Value; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<PersonnelCapabilityPropertyType*>(o)->Quantity; }},
};

constexpr MemberInfo kEquipmentCapabilityTypeMembers[] = {
    {.Name = "EquipmentClassID", .JsonKey = "equipmentClassID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EquipmentClassIDType, .XmlName = "EquipmentClassID", .Field = [](void* o) -> void* { return &static_cast<EquipmentCapabilityType*>(o)->EquipmentClassID; }},
    {.Name = "EquipmentID", .JsonKey = "equipmentID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EquipmentIDType, .XmlName = "EquipmentID", .Field = [](void* o) -> void* { return &static_cast<EquipmentCapabilityType*>(o)->EquipmentID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<EquipmentCapabilityType*>(o)->Description; }},
    {.Name = "CapabilityType", .JsonKey = "capabilityType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CapabilityTypeType, .XmlName = "CapabilityType", .Field = [](void* o) -> void* { return &static_cast<EquipmentCapabilityType*>(o)->CapabilityType; }},
    {.Name = "Reason", .JsonKey = "reason", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ReasonType, .XmlName = "Reason", .Field = [](void* o) -> void* { return &static_cast<EquipmentCapabilityType*>(o)->Reason; }},
    {.Name = "EquipmentElementLevel", .JsonKey = "equipmentElementLevel", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentElementLevelType, .XmlName = "EquipmentElementLevel", .Field = [](void* o) -> void* { return &static_cast<EquipmentCapabilityType*>(o)->EquipmentElementLevel; }},
    {.Name = "StartTime", .JsonKey = "startTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::StartTimeType, .XmlName = "StartTime", .Field = [](void* o) -> void* { return &static_cast<EquipmentCapabilityType*>(o)->StartTime; }},
    {.Name = "EndTime", .JsonKey = "endTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EndTimeType, .XmlName = "EndTime", .Field = [](void* o) -> void* { return &static_cast<EquipmentCapabilityType*>(o)->EndTime; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<EquipmentCapabilityType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<EquipmentCapabilityType*>(o)->HierarchyScope; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<EquipmentCapabilityType*>(o)->Quantity; }},
    {.Name = "EquipmentCapabilityProperty", .JsonKey = "equipmentCapabilityProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentCapabilityPropertyType, .XmlName = "EquipmentCapabilityProperty", .Field = [](void* o) -> void* { return &static_cast<EquipmentCapabilityType*>(o)->EquipmentCapabilityProperty; }},
};

constexpr MemberInfo kEquipmentCapabilityPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<EquipmentCapabilityPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<EquipmentCapabilityPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<EquipmentCapabilityPropertyType*>(o)->Value; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<EquipmentCapabilityPropertyType*>(o)->Quantity; }},
};

constexpr MemberInfo kMaterialCapabilityTypeMembers[] = {
    {.Name = "MaterialClassID", .JsonKey = "materialClassID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::MaterialClassIDType, .XmlName = "MaterialClassID", .Field = [](void* o) -> void* { return &static_cast<MaterialCapabilityType*>(o)->MaterialClassID; }},
    {.Name = "MaterialDefinitionID", .JsonKey = "materialDefinitionID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::MaterialDefinitionIDType, .XmlName = "MaterialDefinitionID", .Field = [](void* o) -> void* { return &static_cast<MaterialCapabilityType*>(o)->MaterialDefinitionID; }},
    {.Name = "MaterialLotID", .JsonKey = "materialLotID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::MaterialLotIDType, .XmlName = "MaterialLotID", .Field = [](void* o) -> void* { return &static_cast<MaterialCapabilityType*>(o)->MaterialLotID; }},
    {.Name = "MaterialSubLotID", .JsonKey = "materialSubLotID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::MaterialSubLotIDType, .XmlName = "MaterialSubLotID", .Field = [](void* o) -> void* { return &static_cast<MaterialCapabilityType*>(o)->MaterialSubLotID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<MaterialCapabilityType*>(o)->Description; }},
    {.Name = "CapabilityType", .JsonKey = "capabilityType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CapabilityTypeType, .XmlName = "CapabilityType", .Field = [](void* o) -> void* { return &static_cast<MaterialCapabilityType*>(o)->CapabilityType; }},
    {.Name = "Reason", .JsonKey = "reason", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ReasonType, .XmlName = "Reason", .Field = [](void* o) -> void* { return &static_cast<MaterialCapabilityType*>(o)->Reason; }},
    {.Name = "EquipmentElementLevel", .JsonKey = "equipmentElementLevel", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentElementLevelType, .XmlName = "EquipmentElementLevel", .Field = [](void* o) -> void* { return &static_cast<MaterialCapabilityType*>(o)->EquipmentElementLevel; }},
    {.Name = "MaterialUse", .JsonKey = "materialUse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::MaterialUseType, .XmlName = "MaterialUse", .Field = [](void* o) -> void* { return &static_cast<MaterialCapabilityType*>(o)->MaterialUse; }},
    {.Name = "StartTime", .JsonKey = "startTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::StartTimeType, .XmlName = "StartTime", .Field = [](void* o) -> void* { return &static_cast<MaterialCapabilityType*>(o)->StartTime; }},
    {.Name = "EndTime", .JsonKey = "endTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EndTimeType, .XmlName = "EndTime", .Field = [](void* o) -> void* { return &static_cast<MaterialCapabilityType*>(o)->EndTime; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<MaterialCapabilityType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<MaterialCapabilityType*>(o)->HierarchyScope; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<MaterialCapabilityType*>(o)->Quantity; }},
    {.Name = "AssemblyCapability", .JsonKey = "assemblyCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialCapabilityType, .XmlName = "AssemblyCapability", .Field = [](void* o) -> void* { return &static_cast<MaterialCapabilityType*>(o)->AssemblyCapability; }},
    {.Name = "AssemblyType", .JsonKey = "assemblyType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AssemblyTypeType, .XmlName = "AssemblyType", .Field = [](void* o) -> void* { return &static_cast<MaterialCapabilityType*>(o)->AssemblyType; }},
    {.Name = "AssemblyRelationship", .JsonKey = "assemblyRelationship", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AssemblyRelationshipType, .XmlName = "AssemblyRelationship", .Field = [](void* o) -> void* { return &static_cast<MaterialCapabilityType*>(o)->AssemblyRelationship; }},
    {.Name = "MaterialCapabilityProperty", .JsonKey = "materialCapabilityProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialCapabilityPropertyType, .XmlName = "MaterialCapabilityProperty", .Field = [](void* o) -> void* { return &static_cast<MaterialCapabilityType*>(o)->MaterialCapabilityProperty; }},
};

constexpr MemberInfo kMaterialCapabilityPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<MaterialCapabilityPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<MaterialCapabilityPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<MaterialCapabilityPropertyType*>(o)->Value; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<MaterialCapabilityPropertyType*>(o)->Quantity; }},
    {.Name = "MaterialUse", .JsonKey = "materialUse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::MaterialUseType, .XmlName = "MaterialUse", .Field = [](void* o) -> void* { return &static_cast<MaterialCapabilityPropertyType*>(o)->MaterialUse; }},
};

constexpr MemberInfo kPhysicalAssetCapabilityTypeMembers[] = {
    {.Name = "PhysicalAssetClassID", .JsonKey = "physicalAssetClassID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetClassIDType, .XmlName = "PhysicalAssetClassID", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetCapabilityType*>(o)->PhysicalAssetClassID; }},
    {.Name = "PhysicalAssetID", .JsonKey = "physicalAssetID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetIDType, .XmlName = "PhysicalAssetID", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetCapabilityType*>(o)->PhysicalAssetID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetCapabilityType*>(o)->Description; }},
    {.Name = "CapabilityType", .JsonKey = "capabilityType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CapabilityTypeType, .XmlName = "CapabilityType", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetCapabilityType*>(o)->CapabilityType; }},
    {.Name = "Reason", .JsonKey = "reason", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ReasonType, .XmlName = "Reason", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetCapabilityType*>(o)->Reason; }},
    {.Name = "EquipmentElementLevel", .JsonKey = "equipmentElementLevel", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentElementLevelType, .XmlName = "EquipmentElementLevel", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetCapabilityType*>(o)->EquipmentElementLevel; }},
    {.Name = "StartTime", .JsonKey = "startTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::StartTimeType, .XmlName = "StartTime", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetCapabilityType*>(o)->StartTime; }},
    {.Name = "EndTime", .JsonKey = "endTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EndTimeType, .XmlName = "EndTime", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetCapabilityType*>(o)->EndTime; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetCapabilityType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetCapabilityType*>(o)->HierarchyScope; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetCapabilityType*>(o)->Quantity; }},
    {.Name = "PhysicalAssetCapabilityProperty", .JsonKey = "physicalAssetCapabilityProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetCapabilityPropertyType, .XmlName = "PhysicalAssetCapabilityProperty", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetCapabilityType*>(o)->PhysicalAssetCapabilityProperty; }},
};

constexpr MemberInfo kPhysicalAssetCapabilityPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetCapabilityPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetCapabilityPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetCapabilityPropertyType*>(o)->Value; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetCapabilityPropertyType*>(o)->Quantity; }},
};

constexpr MemberInfo kProcessSegmentCapabilityTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<ProcessSegmentCapabilityType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<ProcessSegmentCapabilityType*>(o)->Description; }},
    {.Name = "ProcessSegmentID", .JsonKey = "processSegmentID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessSegmentIDType, .XmlName = "ProcessSegmentID", .Field = [](void* o) -> void* { return &static_cast<ProcessSegmentCapabilityType*>(o)->ProcessSegmentID; }},
    {.Name = "CapabilityType", .JsonKey = "capabilityType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CapabilityTypeType, .XmlName = "CapabilityType", .Field = [](void* o) -> void* { return &static_cast<ProcessSegmentCapabilityType*>(o)->CapabilityType; }},
    {.Name = "Reason", .JsonKey = "reason", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ReasonType, .XmlName = "Reason", .Field = [](void* o) -> void* { return &static_cast<ProcessSegmentCapabilityType*>(o)->Reason; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<ProcessSegmentCapabilityType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<ProcessSegmentCapabilityType*>(o)->HierarchyScope; }},
    {.Name = "EquipmentElementLevel", .JsonKey = "equipmentElementLevel", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentElementLevelType, .XmlName = "EquipmentElementLevel", .Field = [](void* o) -> void* { return &static_cast<ProcessSegmentCapabilityType*>(o)->EquipmentElementLevel; }},
    {.Name = "StartTime", .JsonKey = "startTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::StartTimeType, .XmlName = "StartTime", .Field = [](void* o) -> void* { return &static_cast<ProcessSegmentCapabilityType*>(o)->StartTime; }},
    {.Name = "EndTime", .JsonKey = "endTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EndTimeType, .XmlName = "EndTime", .Field = [](void* o) -> void* { return &static_cast<ProcessSegmentCapabilityType*>(o)->EndTime; }},
    {.Name = "PersonnelCapability", .JsonKey = "personnelCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonnelCapabilityType, .XmlName = "PersonnelCapability", .Field = [](void* o) -> void* { return &static_cast<ProcessSegmentCapabilityType*>(o)->PersonnelCapability; }},
    {.Name = "EquipmentCapability", .JsonKey = "equipmentCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentCapabilityType, .XmlName = "EquipmentCapability", .Field = [](void* o) -> void* { return &static_cast<ProcessSegmentCapabilityType*>(o)->EquipmentCapability; }},
    {.Name = "MaterialCapability", .JsonKey = "materialCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialCapabilityType, .XmlName = "MaterialCapability", .Field = [](void* o) -> void* { return &static_cast<ProcessSegmentCapabilityType*>(o)->MaterialCapability; }},
    {.Name = "ProcessSegmentCapability", .JsonKey = "processSegmentCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProcessSegmentCapabilityType, .XmlName = "ProcessSegmentCapability", .Field = [](void* o) -> void* { return &static_cast<ProcessSegmentCapabilityType*>(o)->ProcessSegmentCapability; }},
};

constexpr MemberInfo kGetProductionCapabilityTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetProductionCapabilityType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetProductionCapabilityTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetProductionCapabilityType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetProductionCapabilityType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetProductionCapabilityType*>(o)->versionID; }},
};

constexpr MemberInfo kGetProductionCapabilityTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetProductionCapabilityTypeDataArea*>(o)->Get; }},
    {.Name = "ProductionCapability", .JsonKey = "productionCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductionCapabilityType, .XmlName = "ProductionCapability", .Field = [](void* o) -> void* { return &static_cast<GetProductionCapabilityTypeDataArea*>(o)->ProductionCapability; }},
};

constexpr MemberInfo kShowProductionCapabilityTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowProductionCapabilityType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowProductionCapabilityTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowProductionCapabilityType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowProductionCapabilityType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowProductionCapabilityType*>(o)->versionID; }},
};

constexpr MemberInfo kShowProductionCapabilityTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowProductionCapabilityTypeDataArea*>(o)->Show; }},
    {.Name = "ProductionCapability", .JsonKey = "productionCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductionCapabilityType, .XmlName = "ProductionCapability", .Field = [](void* o) -> void* { return &static_cast<ShowProductionCapabilityTypeDataArea*>(o)->ProductionCapability; }},
};

constexpr MemberInfo kProcessProductionCapabilityTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessProductionCapabilityType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessProductionCapabilityTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessProductionCapabilityType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessProductionCapabilityType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessProductionCapabilityType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessProductionCapabilityTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessProductionCapabilityTypeDataArea*>(o)->Process; }},
    {.Name = "ProductionCapability", .JsonKey = "productionCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductionCapabilityType, .XmlName = "ProductionCapability", .Field = [](void* o) -> void* { return &static_cast<ProcessProductionCapabilityTypeDataArea*>(o)->ProductionCapability; }},
};

constexpr MemberInfo kAcknowledgeProductionCapabilityTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProductionCapabilityType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeProductionCapabilityTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProductionCapabilityType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProductionCapabilityType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProductionCapabilityType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeProductionCapabilityTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProductionCapabilityTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "ProductionCapability", .JsonKey = "productionCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductionCapabilityType, .XmlName = "ProductionCapability", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProductionCapabilityTypeDataArea*>(o)->ProductionCapability; }},
};

constexpr MemberInfo kChangeProductionCapabilityTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeProductionCapabilityType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeProductionCapabilityTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeProductionCapabilityType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeProductionCapabilityType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeProductionCapabilityType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeProductionCapabilityTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeProductionCapabilityTypeDataArea*>(o)->Change; }},
    {.Name = "ProductionCapability", .JsonKey = "productionCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductionCapabilityType, .XmlName = "ProductionCapability", .Field = [](void* o) -> void* { return &static_cast<ChangeProductionCapabilityTypeDataArea*>(o)->ProductionCapability; }},
};

constexpr MemberInfo kRespondProductionCapabilityTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondProductionCapabilityType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondProductionCapabilityTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondProductionCapabilityType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondProductionCapabilityType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondProductionCapabilityType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondProductionCapabilityTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondProductionCapabilityTypeDataArea*>(o)->Respond; }},
    {.Name = "ProductionCapability", .JsonKey = "productionCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductionCapabilityType, .XmlName = "ProductionCapability", .Field = [](void* o) -> void* { return &static_cast<RespondProductionCapabilityTypeDataArea*>(o)->ProductionCapability; }},
};

constexpr MemberInfo kCancelProductionCapabilityTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelProductionCapabilityType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelProductionCapabilityTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelProductionCapabilityType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelProductionCapabilityType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelProductionCapabilityType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelProductionCapabilityTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelProductionCapabilityTypeDataArea*>(o)->Cancel; }},
    {.Name = "ProductionCapability", .JsonKey = "productionCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductionCapabilityType, .XmlName = "ProductionCapability", .Field = [](void* o) -> void* { return &static_cast<CancelProductionCapabilityTypeDataArea*>(o)->ProductionCapability; }},
};

constexpr MemberInfo kSyncProductionCapabilityTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncProductionCapabilityType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncProductionCapabilityTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncProductionCapabilityType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncProductionCapabilityType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncProductionCapabilityType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncProductionCapabilityTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncProductionCapabilityTypeDataArea*>(o)->Sync; }},
    {.Name = "ProductionCapability", .JsonKey = "productionCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductionCapabilityType, .XmlName = "ProductionCapability", .Field = [](void* o) -> void* { return &static_cast<SyncProductionCapabilityTypeDataArea*>(o)->ProductionCapability; }},
};

}  // namespace

constinit const ClassInfo Classes::ProductionCapabilityType{
    .Name = "ProductionCapabilityType",
    .Kind = ClassKind::Object,
    .Members = kProductionCapabilityTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProductionCapabilityType>,
    .ListOperations = &ListOpsFor<v0600::ProductionCapabilityType>,
    .XmlRootElement = "ProductionCapability"};

constinit const ClassInfo Classes::PersonnelCapabilityType{
    .Name = "PersonnelCapabilityType",
    .Kind = ClassKind::Object,
    .Members = kPersonnelCapabilityTypeMembers,
    .Ops = &ObjectOpsFor<v0600::PersonnelCapabilityType>,
    .ListOperations = &ListOpsFor<v0600::PersonnelCapabilityType>};

constinit const ClassInfo Classes::PersonnelCapabilityPropertyType{
    .Name = "PersonnelCapabilityPropertyType",
    .Kind = ClassKind::Object,
    .Members = kPersonnelCapabilityPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::PersonnelCapabilityPropertyType>,
    .ListOperations = &ListOpsFor<v0600::PersonnelCapabilityPropertyType>};

constinit const ClassInfo Classes::EquipmentCapabilityType{
    .Name = "EquipmentCapabilityType",
    .Kind = ClassKind::Object,
    .Members = kEquipmentCapabilityTypeMembers,
    .Ops = &ObjectOpsFor<v0600::EquipmentCapabilityType>,
    .ListOperations = &ListOpsFor<v0600::EquipmentCapabilityType>};

constinit const ClassInfo Classes::EquipmentCapabilityPropertyType{
    .Name = "EquipmentCapabilityPropertyType",
    .Kind = ClassKind::Object,
    .Members = kEquipmentCapabilityPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::EquipmentCapabilityPropertyType>,
    .ListOperations = &ListOpsFor<v0600::EquipmentCapabilityPropertyType>};

constinit const ClassInfo Classes::MaterialCapabilityType{
    .Name = "MaterialCapabilityType",
    .Kind = ClassKind::Object,
    .Members = kMaterialCapabilityTypeMembers,
    .Ops = &ObjectOpsFor<v0600::MaterialCapabilityType>,
    .ListOperations = &ListOpsFor<v0600::MaterialCapabilityType>};

constinit const ClassInfo Classes::MaterialCapabilityPropertyType{
    .Name = "MaterialCapabilityPropertyType",
    .Kind = ClassKind::Object,
    .Members = kMaterialCapabilityPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::MaterialCapabilityPropertyType>,
    .ListOperations = &ListOpsFor<v0600::MaterialCapabilityPropertyType>};

constinit const ClassInfo Classes::PhysicalAssetCapabilityType{
    .Name = "PhysicalAssetCapabilityType",
    .Kind = ClassKind::Object,
    .Members = kPhysicalAssetCapabilityTypeMembers,
    .Ops = &ObjectOpsFor<v0600::PhysicalAssetCapabilityType>,
    .ListOperations = &ListOpsFor<v0600::PhysicalAssetCapabilityType>};

constinit const ClassInfo Classes::PhysicalAssetCapabilityPropertyType{
    .Name = "PhysicalAssetCapabilityPropertyType",
    .Kind = ClassKind::Object,
    .Members = kPhysicalAssetCapabilityPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::PhysicalAssetCapabilityPropertyType>,
    .ListOperations = &ListOpsFor<v0600::PhysicalAssetCapabilityPropertyType>};

constinit const ClassInfo Classes::ProcessSegmentCapabilityType{
    .Name = "ProcessSegmentCapabilityType",
    .Kind = ClassKind::Object,
    .Members = kProcessSegmentCapabilityTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessSegmentCapabilityType>,
    .ListOperations = &ListOpsFor<v0600::ProcessSegmentCapabilityType>};

constinit const ClassInfo Classes::GetProductionCapabilityType{
    .Name = "GetProductionCapabilityType",
    .Kind = ClassKind::Message,
    .Members = kGetProductionCapabilityTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetProductionCapabilityType>,
    .XmlRootElement = "GetProductionCapability"};

constinit const ClassInfo Classes::GetProductionCapabilityTypeDataArea{
    .Name = "GetProductionCapabilityTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetProductionCapabilityTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetProductionCapabilityTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetProductionCapabilityTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowProductionCapabilityType{
    .Name = "ShowProductionCapabilityType",
    .Kind = ClassKind::Message,
    .Members = kShowProductionCapabilityTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowProductionCapabilityType>,
    .XmlRootElement = "ShowProductionCapability"};

constinit const ClassInfo Classes::ShowProductionCapabilityTypeDataArea{
    .Name = "ShowProductionCapabilityTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowProductionCapabilityTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowProductionCapabilityTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowProductionCapabilityTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessProductionCapabilityType{
    .Name = "ProcessProductionCapabilityType",
    .Kind = ClassKind::Message,
    .Members = kProcessProductionCapabilityTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessProductionCapabilityType>,
    .XmlRootElement = "ProcessProductionCapability"};

constinit const ClassInfo Classes::ProcessProductionCapabilityTypeDataArea{
    .Name = "ProcessProductionCapabilityTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessProductionCapabilityTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessProductionCapabilityTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessProductionCapabilityTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeProductionCapabilityType{
    .Name = "AcknowledgeProductionCapabilityType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeProductionCapabilityTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeProductionCapabilityType>,
    .XmlRootElement = "AcknowledgeProductionCapability"};

constinit const ClassInfo Classes::AcknowledgeProductionCapabilityTypeDataArea{
    .Name = "AcknowledgeProductionCapabilityTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeProductionCapabilityTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeProductionCapabilityTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeProductionCapabilityTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeProductionCapabilityType{
    .Name = "ChangeProductionCapabilityType",
    .Kind = ClassKind::Message,
    .Members = kChangeProductionCapabilityTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeProductionCapabilityType>,
    .XmlRootElement = "ChangeProductionCapability"};

constinit const ClassInfo Classes::ChangeProductionCapabilityTypeDataArea{
    .Name = "ChangeProductionCapabilityTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeProductionCapabilityTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeProductionCapabilityTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeProductionCapabilityTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondProductionCapabilityType{
    .Name = "RespondProductionCapabilityType",
    .Kind = ClassKind::Message,
    .Members = kRespondProductionCapabilityTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondProductionCapabilityType>,
    .XmlRootElement = "RespondProductionCapability"};

constinit const ClassInfo Classes::RespondProductionCapabilityTypeDataArea{
    .Name = "RespondProductionCapabilityTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondProductionCapabilityTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondProductionCapabilityTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondProductionCapabilityTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelProductionCapabilityType{
    .Name = "CancelProductionCapabilityType",
    .Kind = ClassKind::Message,
    .Members = kCancelProductionCapabilityTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelProductionCapabilityType>,
    .XmlRootElement = "CancelProductionCapability"};

constinit const ClassInfo Classes::CancelProductionCapabilityTypeDataArea{
    .Name = "CancelProductionCapabilityTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelProductionCapabilityTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelProductionCapabilityTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelProductionCapabilityTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncProductionCapabilityType{
    .Name = "SyncProductionCapabilityType",
    .Kind = ClassKind::Message,
    .Members = kSyncProductionCapabilityTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncProductionCapabilityType>,
    .XmlRootElement = "SyncProductionCapability"};

constinit const ClassInfo Classes::SyncProductionCapabilityTypeDataArea{
    .Name = "SyncProductionCapabilityTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncProductionCapabilityTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncProductionCapabilityTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncProductionCapabilityTypeDataArea>,
    .XmlAnonymous = true};

}  // namespace Zyvo::Isa95::B2MML::v0600
