// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#include "isa95/b2mml/ClassOps.hpp"
#include "isa95/b2mml/generated/ProductionPerformanceTypes.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

ZYVO_B2MML_CLASS_DEFAULTS(SegmentResponseType);

ZYVO_B2MML_CLASS_DEFAULTS(ProductionDataType);

ZYVO_B2MML_CLASS_DEFAULTS(PersonnelActualType);

ZYVO_B2MML_CLASS_DEFAULTS(PersonnelActualPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(EquipmentActualType);

ZYVO_B2MML_CLASS_DEFAULTS(EquipmentActualPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(PhysicalAssetActualType);

ZYVO_B2MML_CLASS_DEFAULTS(PhysicalAssetActualPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(MaterialActualType);

ZYVO_B2MML_CLASS_DEFAULTS(MaterialActualPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(MaterialProducedActualType);

ZYVO_B2MML_CLASS_DEFAULTS(MaterialProducedActualPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(MaterialConsumedActualType);

ZYVO_B2MML_CLASS_DEFAULTS(MaterialConsumedActualPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(ConsumableActualType);

ZYVO_B2MML_CLASS_DEFAULTS(ConsumableActualPropertyType);

namespace {

constexpr MemberInfo kSegmentResponseTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<SegmentResponseType*>(o)->ID; }},
    {.Name = "ProcessSegmentID", .JsonKey = "processSegmentID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProcessSegmentIDType, .XmlName = "ProcessSegmentID", .Field = [](void* o) -> void* { return &static_cast<SegmentResponseType*>(o)->ProcessSegmentID; }},
    {.Name = "ProductSegmentID", .JsonKey = "productSegmentID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductSegmentIDType, .XmlName = "ProductSegmentID", .Field = [](void* o) -> void* { return &static_cast<SegmentResponseType*>(o)->ProductSegmentID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<SegmentResponseType*>(o)->Description; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<SegmentResponseType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<SegmentResponseType*>(o)->HierarchyScope; }},
    {.Name = "ActualStartTime", .JsonKey = "actualStartTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ActualStartTimeType, .XmlName = "ActualStartTime", .Field = [](void* o) -> void* { return &static_cast<SegmentResponseType*>(o)->ActualStartTime; }},
    {.Name = "ActualEndTime", .JsonKey = "actualEndTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ActualEndTimeType, .XmlName = "ActualEndTime", .Field = [](void* o) -> void* { return &static_cast<SegmentResponseType*>(o)->ActualEndTime; }},
    {.Name = "ProductionData", .JsonKey = "productionData", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductionDataType, .XmlName = "ProductionData", .Field = [](void* o) -> void* { return &static_cast<SegmentResponseType*>(o)->ProductionData; }},
    {.Name = "PersonnelActual", .JsonKey = "personnelActual", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonnelActualType, .XmlName = "PersonnelActual", .Field = [](void* o) -> void* { return &static_cast<SegmentResponseType*>(o)->PersonnelActual; }},
    {.Name = "EquipmentActual", .JsonKey = "equipmentActual", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentActualType, .XmlName = "EquipmentActual", .Field = [](void* o) -> void* { return &static_cast<SegmentResponseType*>(o)->EquipmentActual; }},
    {.Name = "PhysicalAssetActual", .JsonKey = "physicalAssetActual", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetActualType, .XmlName = "PhysicalAssetActual", .Field = [](void* o) -> void* { return &static_cast<SegmentResponseType*>(o)->PhysicalAssetActual; }},
    {.Name = "MaterialActual", .JsonKey = "materialActual", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialActualType, .XmlName = "MaterialActual", .Field = [](void* o) -> void* { return &static_cast<SegmentResponseType*>(o)->MaterialActual; }},
    {.Name = "MaterialProducedActual", .JsonKey = "materialProducedActual", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialProducedActualType, .XmlName = "MaterialProducedActual", .Field = [](void* o) -> void* { return &static_cast<SegmentResponseType*>(o)->MaterialProducedActual; }},
    {.Name = "MaterialConsumedActual", .JsonKey = "materialConsumedActual", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialConsumedActualType, .XmlName = "MaterialConsumedActual", .Field = [](void* o) -> void* { return &static_cast<SegmentResponseType*>(o)->MaterialConsumedActual; }},
    {.Name = "ConsumableActual", .JsonKey = "consumableActual", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ConsumableActualType, .XmlName = "ConsumableActual", .Field = [](void* o) -> void* { return &static_cast<SegmentResponseType*>(o)->ConsumableActual; }},
    {.Name = "SegmentResponse", .JsonKey = "segmentResponse", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::SegmentResponseType, .XmlName = "SegmentResponse", .Field = [](void* o) -> void* { return &static_cast<SegmentResponseType*>(o)->SegmentResponse; }},
    {.Name = "RequiredByRequestedSegmentResponse", .JsonKey = "requiredByRequestedSegmentResponse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequiredByRequestedSegmentResponseType, .XmlName = "RequiredByRequestedSegmentResponse", .Field = [](void* o) -> void* { return &static_cast<SegmentResponseType*>(o)->RequiredByRequestedSegmentResponse; }},
    {.Name = "SegmentState", .JsonKey = "segmentState", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ResponseStateType, .XmlName = "SegmentState", .Field = [](void* o) -> void* { return &static_cast<SegmentResponseType*>(o)->SegmentState; }},
};

constexpr MemberInfo kProductionDataTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<ProductionDataType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<ProductionDataType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<ProductionDataType*>(o)->Value; }},
    {.Name = "RequiredByRequestedSegmentResponse", .JsonKey = "requiredByRequestedSegmentResponse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequiredByRequestedSegmentResponseType, .XmlName = "RequiredByRequestedSegmentResponse", .Field = [](void* o) -> void* { return &static_cast<ProductionDataType*>(o)->RequiredByRequestedSegmentResponse; }},
    {.Name = "ProductionData", .JsonKey = "productionData", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductionDataType, .XmlName = "ProductionData", .Field = [](void* o) -> void* { return &static_cast<ProductionDataType*>(o)->ProductionData; }},
};

constexpr MemberInfo kPersonnelActualTypeMembers[] = {
    {.Name = "PersonnelClassID", .JsonKey = "personnelClassID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonnelClassIDType, .XmlName = "PersonnelClassID", .Field = [](void* o) -> void* { return &static_cast<PersonnelActualType*>(o)->PersonnelClassID; }},
    {.Name = "PersonID", .JsonKey = "personID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonIDType, .XmlName = "PersonID", .Field = [](void* o) -> void* { return &static_cast<PersonnelActualType*>(o)->PersonID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<PersonnelActualType*>(o)->Description; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<PersonnelActualType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<PersonnelActualType*>(o)->HierarchyScope; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<PersonnelActualType*>(o)->Quantity; }},
    {.Name = "PersonnelActualProperty", .JsonKey = "personnelActualProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonnelActualPropertyType, .XmlName = "PersonnelActualProperty", .Field = [](void* o) -> void* { return &static_cast<PersonnelActualType*>(o)->PersonnelActualProperty; }},
    {.Name = "RequiredByRequestedSegmentResponse", .JsonKey = "requiredByRequestedSegmentResponse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequiredByRequestedSegmentResponseType, .XmlName = "RequiredByRequestedSegmentResponse", .Field = [](void* o) -> void* { return &static_cast<PersonnelActualType*>(o)->RequiredByRequestedSegmentResponse; }},
};

constexpr MemberInfo kPersonnelActualPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<PersonnelActualPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<PersonnelActualPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<PersonnelActualPropertyType*>(o)->Value; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<PersonnelActualPropertyType*>(o)->Quantity; }},
    {.Name = "RequiredByRequestedSegmentResponse", .JsonKey = "requiredByRequestedSegmentResponse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequiredByRequestedSegmentResponseType, .XmlName = "RequiredByRequestedSegmentResponse", .Field = [](void* o) -> void* { return &static_cast<PersonnelActualPropertyType*>(o)->RequiredByRequestedSegmentResponse; }},
};

constexpr MemberInfo kEquipmentActualTypeMembers[] = {
    {.Name = "EquipmentClassID", .JsonKey = "equipmentClassID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentClassIDType, .XmlName = "EquipmentClassID", .Field = [](void* o) -> void* { return &static_cast<EquipmentActualType*>(o)->EquipmentClassID; }},
    {.Name = "EquipmentID", .JsonKey = "equipmentID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentIDType, .XmlName = "EquipmentID", .Field = [](void* o) -> void* { return &static_cast<EquipmentActualType*>(o)->EquipmentID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<EquipmentActualType*>(o)->Description; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<EquipmentActualType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<EquipmentActualType*>(o)->HierarchyScope; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<EquipmentActualType*>(o)->Quantity; }},
    {.Name = "EquipmentActualProperty", .JsonKey = "equipmentActualProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentActualPropertyType, .XmlName = "EquipmentActualProperty", .Field = [](void* o) -> void* { return &static_cast<EquipmentActualType*>(o)->EquipmentActualProperty; }},
    {.Name = "RequiredByRequestedSegmentResponse", .JsonKey = "requiredByRequestedSegmentResponse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequiredByRequestedSegmentResponseType, .XmlName = "RequiredByRequestedSegmentResponse", .Field = [](void* o) -> void* { return &static_cast<EquipmentActualType*>(o)->RequiredByRequestedSegmentResponse; }},
};

constexpr MemberInfo kEquipmentActualPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<EquipmentActualPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<EquipmentActualPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<EquipmentActualPropertyType*>(o)->Value; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<EquipmentActualPropertyType*>(o)->Quantity; }},
    {.Name = "RequiredByRequestedSegmentResponse", .JsonKey = "requiredByRequestedSegmentResponse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequiredByRequestedSegmentResponseType, .XmlName = "RequiredByRequestedSegmentResponse", .Field = [](void* o) -> void* { return &static_cast<EquipmentActualPropertyType*>(o)->RequiredByRequestedSegmentResponse; }},
};

constexpr MemberInfo kPhysicalAssetActualTypeMembers[] = {
    {.Name = "PhysicalAssetClassID", .JsonKey = "physicalAssetClassID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetClassIDType, .XmlName = "PhysicalAssetClassID", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetActualType*>(o)->PhysicalAssetClassID; }},
    {.Name = "PhysicalAssetID", .JsonKey = "physicalAssetID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetIDType, .XmlName = "PhysicalAssetID", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetActualType*>(o)->PhysicalAssetID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetActualType*>(o)->Description; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetActualType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetActualType*>(o)->HierarchyScope; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetActualType*>(o)->Quantity; }},
    {.Name = "PhysicalAssetActualProperty", .JsonKey = "physicalAssetActualProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetActualPropertyType, .XmlName = "PhysicalAssetActualProperty", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetActualType*>(o)->PhysicalAssetActualProperty; }},
    {.Name = "RequiredByRequestedSegmentResponse", .JsonKey = "requiredByRequestedSegmentResponse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequiredByRequestedSegmentResponseType, .XmlName = "RequiredByRequestedSegmentResponse", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetActualType*>(o)->RequiredByRequestedSegmentResponse; }},
};

constexpr MemberInfo kPhysicalAssetActualPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetActualPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetActualPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetActualPropertyType*>(o)->Value; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetActualPropertyType*>(o)->Quantity; }},
    {.Name = "RequiredByRequestedSegmentResponse", .JsonKey = "requiredByRequestedSegmentResponse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequiredByRequestedSegmentResponseType, .XmlName = "RequiredByRequestedSegmentResponse", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetActualPropertyType*>(o)->RequiredByRequestedSegmentResponse; }},
};

constexpr MemberInfo kMaterialActualTypeMembers[] = {
    {.Name = "MaterialClassID", .JsonKey = "materialClassID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialClassIDType, .XmlName = "MaterialClassID", .Field = [](void* o) -> void* { return &static_cast<MaterialActualType*>(o)->MaterialClassID; }},
    {.Name = "MaterialDefinitionID", .JsonKey = "materialDefinitionID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialDefinitionIDType, .XmlName = "MaterialDefinitionID", .Field = [](void* o) -> void* { return &static_cast<MaterialActualType*>(o)->MaterialDefinitionID; }},
    {.Name = "MaterialLotID", .JsonKey = "materialLotID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialLotIDType, .XmlName = "MaterialLotID", .Field = [](void* o) -> void* { return &static_cast<MaterialActualType*>(o)->MaterialLotID; }},
    {.Name = "MaterialSubLotID", .JsonKey = "materialSubLotID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialSubLotIDType, .XmlName = "MaterialSubLotID", .Field = [](void* o) -> void* { return &static_cast<MaterialActualType*>(o)->MaterialSubLotID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<MaterialActualType*>(o)->Description; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<MaterialActualType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<MaterialActualType*>(o)->HierarchyScope; }},
    {.Name = "MaterialUse", .JsonKey = "materialUse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::MaterialUseType, .XmlName = "MaterialUse", .Field = [](void* o) -> void* { return &static_cast<MaterialActualType*>(o)->MaterialUse; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<MaterialActualType*>(o)->Quantity; }},
    {.Name = "AssemblyActual", .JsonKey = "assemblyActual", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialActualType, .XmlName = "AssemblyActual", .Field = [](void* o) -> void* { return &static_cast<MaterialActualType*>(o)->AssemblyActual; }},
    {.Name = "AssemblyType", .JsonKey = "assemblyType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AssemblyTypeType, .XmlName = "AssemblyType", .Field = [](void* o) -> void* { return &static_cast<MaterialActualType*>(o)->AssemblyType; }},
    {.Name = "AssemblyRelationship", .JsonKey = "assemblyRelationship", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AssemblyRelationshipType, .XmlName = "AssemblyRelationship", .Field = [](void* o) -> void* { return &static_cast<MaterialActualType*>(o)->AssemblyRelationship; }},
    {.Name = "MaterialActualProperty", .JsonKey = "materialActualProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialActualPropertyType, .XmlName = "MaterialActualProperty", .Field = [](void* o) -> void* { return &static_cast<MaterialActualType*>(o)->MaterialActualProperty; }},
    {.Name = "RequiredByRequestedSegmentResponse", .JsonKey = "requiredByRequestedSegmentResponse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequiredByRequestedSegmentResponseType, .XmlName = "RequiredByRequestedSegmentResponse", .Field = [](void* o) -> void* { return &static_cast<MaterialActualType*>(o)->RequiredByRequestedSegmentResponse; }},
};

constexpr MemberInfo kMaterialActualPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<MaterialActualPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<MaterialActualPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<MaterialActualPropertyType*>(o)->Value; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<MaterialActualPropertyType*>(o)->Quantity; }},
    {.Name = "RequiredByRequestedSegmentResponse", .JsonKey = "requiredByRequestedSegmentResponse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequiredByRequestedSegmentResponseType, .XmlName = "RequiredByRequestedSegmentResponse", .Field = [](void* o) -> void* { return &static_cast<MaterialActualPropertyType*>(o)->RequiredByRequestedSegmentResponse; }},
};

constexpr MemberInfo kMaterialProducedActualTypeMembers[] = {
    {.Name = "MaterialClassID", .JsonKey = "materialClassID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialClassIDType, .XmlName = "MaterialClassID", .Field = [](void* o) -> void* { return &static_cast<MaterialProducedActualType*>(o)->MaterialClassID; }},
    {.Name = "MaterialDefinitionID", .JsonKey = "materialDefinitionID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialDefinitionIDType, .XmlName = "MaterialDefinitionID", .Field = [](void* o) -> void* { return &static_cast<MaterialProducedActualType*>(o)->MaterialDefinitionID; }},
    {.Name = "MaterialLotID", .JsonKey = "materialLotID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialLotIDType, .XmlName = "MaterialLotID", .Field = [](void* o) -> void* { return &static_cast<MaterialProducedActualType*>(o)->MaterialLotID; }},
    {.Name = "MaterialSubLotID", .JsonKey = "materialSubLotID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialSubLotIDType, .XmlName = "MaterialSubLotID", .Field = [](void* o) -> void* { return &static_cast<MaterialProducedActualType*>(o)->MaterialSubLotID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<MaterialProducedActualType*>(o)->Description; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<MaterialProducedActualType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<MaterialProducedActualType*>(o)->HierarchyScope; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<MaterialProducedActualType*>(o)->Quantity; }},
    {.Name = "MaterialProducedActualProperty", .JsonKey = "materialProducedActualProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialProducedActualPropertyType, .XmlName = "MaterialProducedActualProperty", .Field = [](void* o) -> void* { return &static_cast<MaterialProducedActualType*>(o)->MaterialProducedActualProperty; }},
    {.Name = "RequiredByRequestedSegmentResponse", .JsonKey = "requiredByRequestedSegmentResponse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequiredByRequestedSegmentResponseType, .XmlName = "RequiredByRequestedSegmentResponse", .Field = [](void* o) -> void* { return &static_cast<MaterialProducedActualType*>(o)->RequiredByRequestedSegmentResponse; }},
};

constexpr MemberInfo kMaterialProducedActualPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<MaterialProducedActualPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<MaterialProducedActualPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<MaterialProducedActualPropertyType*>(o)->Value; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<MaterialProducedActualPropertyType*>(o)->Quantity; }},
    {.Name = "RequiredByRequestedSegmentResponse", .JsonKey = "requiredByRequestedSegmentResponse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequiredByRequestedSegmentResponseType, .XmlName = "RequiredByRequestedSegmentResponse", .Field = [](void* o) -> void* { return &static_cast<MaterialProducedActualPropertyType*>(o)->RequiredByRequestedSegmentResponse; }},
};

constexpr MemberInfo kMaterialConsumedActualTypeMembers[] = {
    {.Name = "MaterialClassID", .JsonKey = "materialClassID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialClassIDType, .XmlName = "MaterialClassID", .Field = [](void* o) -> void* { return &static_cast<MaterialConsumedActualType*>(o)->MaterialClassID; }},
    {.Name = "MaterialDefinitionID", .JsonKey = "materialDefinitionID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialDefinitionIDType, .XmlName = "MaterialDefinitionID", .Field = [](void* o) -> void* { return &static_cast<MaterialConsumedActualType*>(o)->MaterialDefinitionID; }},
    {.Name = "MaterialLotID", .JsonKey = "materialLotID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialLotIDType, .XmlName = "MaterialLotID", .Field = [](void* o) -> void* { return &static_cast<MaterialConsumedActualType*>(o)->MaterialLotID; }},
    {.Name = "MaterialSubLotID", .JsonKey = "materialSubLotID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialSubLotIDType, .XmlName = "MaterialSubLotID", .Field = [](void* o) -> void* { return &static_cast<MaterialConsumedActualType*>(o)->MaterialSubLotID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<MaterialConsumedActualType*>(o)->Description; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<MaterialConsumedActualType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<MaterialConsumedActualType*>(o)->HierarchyScope; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<MaterialConsumedActualType*>(o)->Quantity; }},
    {.Name = "MaterialConsumedActualProperty", .JsonKey = "materialConsumedActualProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialConsumedActualPropertyType, .XmlName = "MaterialConsumedActualProperty", .Field = [](void* o) -> void* { return &static_cast<MaterialConsumedActualType*>(o)->MaterialConsumedActualProperty; }},
    {.Name = "RequiredByRequestedSegmentResponse", .JsonKey = "requiredByRequestedSegmentResponse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequiredByRequestedSegmentResponseType, .XmlName = "RequiredByRequestedSegmentResponse", .Field = [](void* o) -> void* { return &static_cast<MaterialConsumedActualType*>(o)->RequiredByRequestedSegmentResponse; }},
};

constexpr MemberInfo kMaterialConsumedActualPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<MaterialConsumedActualPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<MaterialConsumedActualPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<MaterialConsumedActualPropertyType*>(o)->Value; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<MaterialConsumedActualPropertyType*>(o)->Quantity; }},
    {.Name = "RequiredByRequestedSegmentResponse", .JsonKey = "requiredByRequestedSegmentResponse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequiredByRequestedSegmentResponseType, .XmlName = "RequiredByRequestedSegmentResponse", .Field = [](void* o) -> void* { return &static_cast<MaterialConsumedActualPropertyType*>(o)->RequiredByRequestedSegmentResponse; }},
};

constexpr MemberInfo kConsumableActualTypeMembers[] = {
    {.Name = "MaterialClassID", .JsonKey = "materialClassID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialClassIDType, .XmlName = "MaterialClassID", .Field = [](void* o) -> void* { return &static_cast<ConsumableActualType*>(o)->MaterialClassID; }},
    {.Name = "MaterialDefinitionID", .JsonKey = "materialDefinitionID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialDefinitionIDType, .XmlName = "MaterialDefinitionID", .Field = [](void* o) -> void* { return &static_cast<ConsumableActualType*>(o)->MaterialDefinitionID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<ConsumableActualType*>(o)->Description; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<ConsumableActualType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<ConsumableActualType*>(o)->HierarchyScope; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<ConsumableActualType*>(o)->Quantity; }},
    {.Name = "ConsumableActualProperty", .JsonKey = "consumableActualProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ConsumableActualPropertyType, .XmlName = "ConsumableActualProperty", .Field = [](void* o) -> void* { return &static_cast<ConsumableActualType*>(o)->ConsumableActualProperty; }},
    {.Name = "RequiredByRequestedSegmentResponse", .JsonKey = "requiredByRequestedSegmentResponse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequiredByRequestedSegmentResponseType, .XmlName = "RequiredByRequestedSegmentResponse", .Field = [](void* o) -> void* { return &static_cast<ConsumableActualType*>(o)->RequiredByRequestedSegmentResponse; }},
};

constexpr MemberInfo kConsumableActualPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<ConsumableActualPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<ConsumableActualPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<ConsumableActualPropertyType*>(o)->Value; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<ConsumableActualPropertyType*>(o)->Quantity; }},
    {.Name = "RequiredByRequestedSegmentResponse", .JsonKey = "requiredByRequestedSegmentResponse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequiredByRequestedSegmentResponseType, .XmlName = "RequiredByRequestedSegmentResponse", .Field = [](void* o) -> void* { return &static_cast<ConsumableActualPropertyType*>(o)->RequiredByRequestedSegmentResponse; }},
};

}  // namespace

constinit const ClassInfo Classes::SegmentResponseType{
    .Name = "SegmentResponseType",
    .Kind = ClassKind::Object,
    .Members = kSegmentResponseTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SegmentResponseType>,
    .ListOperations = &ListOpsFor<v0600::SegmentResponseType>};

constinit const ClassInfo Classes::ProductionDataType{
    .Name = "ProductionDataType",
    .Kind = ClassKind::Object,
    .Members = kProductionDataTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProductionDataType>,
    .ListOperations = &ListOpsFor<v0600::ProductionDataType>};

constinit const ClassInfo Classes::PersonnelActualType{
    .Name = "PersonnelActualType",
    .Kind = ClassKind::Object,
    .Members = kPersonnelActualTypeMembers,
    .Ops = &ObjectOpsFor<v0600::PersonnelActualType>,
    .ListOperations = &ListOpsFor<v0600::PersonnelActualType>};

constinit const ClassInfo Classes::PersonnelActualPropertyType{
    .Name = "PersonnelActualPropertyType",
    .Kind = ClassKind::Object,
    .Members = kPersonnelActualPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::PersonnelActualPropertyType>,
    .ListOperations = &ListOpsFor<v0600::PersonnelActualPropertyType>};

constinit const ClassInfo Classes::EquipmentActualType{
    .Name = "EquipmentActualType",
    .Kind = ClassKind::Object,
    .Members = kEquipmentActualTypeMembers,
    .Ops = &ObjectOpsFor<v0600::EquipmentActualType>,
    .ListOperations = &ListOpsFor<v0600::EquipmentActualType>};

constinit const ClassInfo Classes::EquipmentActualPropertyType{
    .Name = "EquipmentActualPropertyType",
    .Kind = ClassKind::Object,
    .Members = kEquipmentActualPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::EquipmentActualPropertyType>,
    .ListOperations = &ListOpsFor<v0600::EquipmentActualPropertyType>};

constinit const ClassInfo Classes::PhysicalAssetActualType{
    .Name = "PhysicalAssetActualType",
    .Kind = ClassKind::Object,
    .Members = kPhysicalAssetActualTypeMembers,
    .Ops = &ObjectOpsFor<v0600::PhysicalAssetActualType>,
    .ListOperations = &ListOpsFor<v0600::PhysicalAssetActualType>};

constinit const ClassInfo Classes::PhysicalAssetActualPropertyType{
    .Name = "PhysicalAssetActualPropertyType",
    .Kind = ClassKind::Object,
    .Members = kPhysicalAssetActualPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::PhysicalAssetActualPropertyType>,
    .ListOperations = &ListOpsFor<v0600::PhysicalAssetActualPropertyType>};

constinit const ClassInfo Classes::MaterialActualType{
    .Name = "MaterialActualType",
    .Kind = ClassKind::Object,
    .Members = kMaterialActualTypeMembers,
    .Ops = &ObjectOpsFor<v0600::MaterialActualType>,
    .ListOperations = &ListOpsFor<v0600::MaterialActualType>};

constinit const ClassInfo Classes::MaterialActualPropertyType{
    .Name = "MaterialActualPropertyType",
    .Kind = ClassKind::Object,
    .Members = kMaterialActualPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::MaterialActualPropertyType>,
    .ListOperations = &ListOpsFor<v0600::MaterialActualPropertyType>};

constinit const ClassInfo Classes::MaterialProducedActualType{
    .Name = "MaterialProducedActualType",
    .Kind = ClassKind::Object,
    .Members = kMaterialProducedActualTypeMembers,
    .Ops = &ObjectOpsFor<v0600::MaterialProducedActualType>,
    .ListOperations = &ListOpsFor<v0600::MaterialProducedActualType>};

constinit const ClassInfo Classes::MaterialProducedActualPropertyType{
    .Name = "MaterialProducedActualPropertyType",
    .Kind = ClassKind::Object,
    .Members = kMaterialProducedActualPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::MaterialProducedActualPropertyType>,
    .ListOperations = &ListOpsFor<v0600::MaterialProducedActualPropertyType>};

constinit const ClassInfo Classes::MaterialConsumedActualType{
    .Name = "MaterialConsumedActualType",
    .Kind = ClassKind::Object,
    .Members = kMaterialConsumedActualTypeMembers,
    .Ops = &ObjectOpsFor<v0600::MaterialConsumedActualType>,
    .ListOperations = &ListOpsFor<v0600::MaterialConsumedActualType>};

constinit const ClassInfo Classes::MaterialConsumedActualPropertyType{
    .Name = "MaterialConsumedActualPropertyType",
    .Kind = ClassKind::Object,
    .Members = kMaterialConsumedActualPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::MaterialConsumedActualPropertyType>,
    .ListOperations = &ListOpsFor<v0600::MaterialConsumedActualPropertyType>};

constinit const ClassInfo Classes::ConsumableActualType{
    .Name = "ConsumableActualType",
    .Kind = ClassKind::Object,
    .Members = kConsumableActualTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ConsumableActualType>,
    .ListOperations = &ListOpsFor<v0600::ConsumableActualType>};

constinit const ClassInfo Classes::ConsumableActualPropertyType{
    .Name = "ConsumableActualPropertyType",
    .Kind = ClassKind::Object,
    .Members = kConsumableActualPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ConsumableActualPropertyType>,
    .ListOperations = &ListOpsFor<v0600::ConsumableActualPropertyType>};

}  // namespace Zyvo::Isa95::B2MML::v0600
