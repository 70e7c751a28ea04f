// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#include "isa95/b2mml/ClassOps.hpp"
#include "isa95/b2mml/generated/OperationsPerformanceTypes.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

ZYVO_B2MML_CLASS_DEFAULTS(OpSegmentResponseType);

ZYVO_B2MML_CLASS_DEFAULTS(OpSegmentDataType);

ZYVO_B2MML_CLASS_DEFAULTS(OpPersonnelActualType);

ZYVO_B2MML_CLASS_DEFAULTS(OpPersonnelActualPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(OpEquipmentActualType);

ZYVO_B2MML_CLASS_DEFAULTS(OpEquipmentActualPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(OpPhysicalAssetActualType);

ZYVO_B2MML_CLASS_DEFAULTS(OpPhysicalAssetActualPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(OpMaterialActualType);

ZYVO_B2MML_CLASS_DEFAULTS(OpMaterialActualPropertyType);

namespace {

constexpr MemberInfo kOpSegmentResponseTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<OpSegmentResponseType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OpSegmentResponseType*>(o)->Description; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<OpSegmentResponseType*>(o)->HierarchyScope; }},
    {.Name = "OperationsType", .JsonKey = "operationsType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::OperationsTypeType, .XmlName = "OperationsType", .Field = [](void* o) -> void* { return &static_cast<OpSegmentResponseType*>(o)->OperationsType; }},
    {.Name = "ProcessSegmentID", .JsonKey = "processSegmentID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProcessSegmentIDType, .XmlName = "ProcessSegmentID", .Field = [](void* o) -> void* { return &static_cast<OpSegmentResponseType*>(o)->ProcessSegmentID; }},
    {.Name = "ActualStartTime", .JsonKey = "actualStartTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ActualStartTimeType, .XmlName = "ActualStartTime", .Field = [](void* o) -> void* { return &static_cast<OpSegmentResponseType*>(o)->ActualStartTime; }},
    {.Name = "ActualEndTime", .JsonKey = "actualEndTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ActualEndTimeType, .XmlName = "ActualEndTime", .Field = [](void* o) -> void* { return &static_cast<OpSegmentResponseType*>(o)->ActualEndTime; }},
    {.Name = "OperationsDefinitionID", .JsonKey = "operationsDefinitionID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OperationsDefinitionIDType, .XmlName = "OperationsDefinitionID", .Field = [](void* o) -> void* { return &static_cast<OpSegmentResponseType*>(o)->OperationsDefinitionID; }},
    {.Name = "SegmentState", .JsonKey = "segmentState", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ResponseStateType, .XmlName = "SegmentState", .Field = [](void* o) -> void* { return &static_cast<OpSegmentResponseType*>(o)->SegmentState; }},
    {.Name = "SegmentData", .JsonKey = "segmentData", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpSegmentDataType, .XmlName = "SegmentData", .Field = [](void* o) -> void* { return &static_cast<OpSegmentResponseType*>(o)->SegmentData; }},
    {.Name = "PersonnelActual", .JsonKey = "personnelActual", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpPersonnelActualType, .XmlName = "PersonnelActual", .Field = [](void* o) -> void* { return &static_cast<OpSegmentResponseType*>(o)->PersonnelActual; }},
    {.Name = "EquipmentActual", .JsonKey = "equipmentActual", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpEquipmentActualType, .XmlName = "EquipmentActual", .Field = [](void* o) -> void* { return &static_cast<OpSegmentResponseType*>(o)->EquipmentActual; }},
    {.Name = "PhysicalAssetActual", .JsonKey = "physicalAssetActual", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpPhysicalAssetActualType, .XmlName = "PhysicalAssetActual", .Field = [](void* o) -> void* { return &static_cast<OpSegmentResponseType*>(o)->PhysicalAssetActual; }},
    {.Name = "MaterialActual", .JsonKey = "materialActual", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpMaterialActualType, .XmlName = "MaterialActual", .Field = [](void* o) -> void* { return &static_cast<OpSegmentResponseType*>(o)->MaterialActual; }},
    {.Name = "SegmentResponse", .JsonKey = "segmentResponse", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpSegmentResponseType, .XmlName = "SegmentResponse", .Field = [](void* o) -> void* { return &static_cast<OpSegmentResponseType*>(o)->SegmentResponse; }},
    {.Name = "RequiredByRequestedSegmentResponse", .JsonKey = "requiredByRequestedSegmentResponse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequiredByRequestedSegmentResponseType, .XmlName = "RequiredByRequestedSegmentResponse", .Field = [](void* o) -> void* { return &static_cast<OpSegmentResponseType*>(o)->RequiredByRequestedSegmentResponse; }},
};

constexpr MemberInfo kOpSegmentDataTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<OpSegmentDataType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OpSegmentDataType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<OpSegmentDataType*>(o)->Value; }},
    {.Name = "SegmentData", .JsonKey = "segmentData", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpSegmentDataType, .XmlName = "SegmentData", .Field = [](void* o) -> void* { return &static_cast<OpSegmentDataType*>(o)->SegmentData; }},
    {.Name = "RequiredByRequestedSegmentResponse", .JsonKey = "requiredByRequestedSegmentResponse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequiredByRequestedSegmentResponseType, .XmlName = "RequiredByRequestedSegmentResponse", .Field = [](void* o) -> void* { return &static_cast<OpSegmentDataType*>(o)->RequiredByRequestedSegmentResponse; }},
};

constexpr MemberInfo kOpPersonnelActualTypeMembers[] = {
    {.Name = "PersonnelClassID", .JsonKey = "personnelClassID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonnelClassIDType, .XmlName = "PersonnelClassID", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelActualType*>(o)->PersonnelClassID; }},
    {.Name = "PersonID", .JsonKey = "personID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonIDType, .XmlName = "PersonID", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelActualType*>(o)->PersonID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelActualType*>(o)->Description; }},
    {.Name = "PersonnelUse", .JsonKey = "personnelUse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PersonnelUseType, .XmlName = "PersonnelUse", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelActualType*>(o)->PersonnelUse; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelActualType*>(o)->Quantity; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelActualType*>(o)->HierarchyScope; }},
    {.Name = "PersonnelActualProperty", .JsonKey = "personnelActualProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpPersonnelActualPropertyType, .XmlName = "PersonnelActualProperty", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelActualType*>(o)->PersonnelActualProperty; }},
    {.Name = "RequiredByRequestedSegmentResponse", .JsonKey = "requiredByRequestedSegmentResponse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequiredByRequestedSegmentResponseType, .XmlName = "RequiredByRequestedSegmentResponse", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelActualType*>(o)->RequiredByRequestedSegmentResponse; }},
};

constexpr MemberInfo kOpPersonnelActualPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelActualPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelActualPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelActualPropertyType*>(o)->Value; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelActualPropertyType*>(o)->Quantity; }},
    {.Name = "RequiredByRequestedSegmentResponse", .JsonKey = "requiredByRequestedSegmentResponse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequiredByRequestedSegmentResponseType, .XmlName = "RequiredByRequestedSegmentResponse", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelActualPropertyType*>(o)->RequiredByRequestedSegmentResponse; }},
};

constexpr MemberInfo kOpEquipmentActualTypeMembers[] = {
    {.Name = "EquipmentClassID", .JsonKey = "equipmentClassID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentClassIDType, .XmlName = "EquipmentClassID", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentActualType*>(o)->EquipmentClassID; }},
    {.Name = "EquipmentID", .JsonKey = "equipmentID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentIDType, .XmlName = "EquipmentID", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentActualType*>(o)->EquipmentID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentActualType*>(o)->Description; }},
    {.Name = "EquipmentUse", .JsonKey = "equipmentUse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EquipmentUseType, .XmlName = "EquipmentUse", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentActualType*>(o)->EquipmentUse; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentActualType*>(o)->Quantity; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentActualType*>(o)->HierarchyScope; }},
    {.Name = "EquipmentActualProperty", .JsonKey = "equipmentActualProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpEquipmentActualPropertyType, .XmlName = "EquipmentActualProperty", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentActualType*>(o)->EquipmentActualProperty; }},
    {.Name = "RequiredByRequestedSegmentResponse", .JsonKey = "requiredByRequestedSegmentResponse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequiredByRequestedSegmentResponseType, .XmlName = "RequiredByRequestedSegmentResponse", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentActualType*>(o)->RequiredByRequestedSegmentResponse; }},
};

constexpr MemberInfo kOpEquipmentActualPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentActualPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentActualPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentActualPropertyType*>(o)->Value; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentActualPropertyType*>(o)->Quantity; }},
    {.Name = "RequiredByRequestedSegmentResponse", .JsonKey = "requiredByRequestedSegmentResponse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequiredByRequestedSegmentResponseType, .XmlName = "RequiredByRequestedSegmentResponse", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentActualPropertyType*>(o)->RequiredByRequestedSegmentResponse; }},
};

constexpr MemberInfo kOpPhysicalAssetActualTypeMembers[] = {
    {.Name = "PhysicalAssetClassID", .JsonKey = "physicalAssetClassID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetClassIDType, .XmlName = "PhysicalAssetClassID", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetActualType*>(o)->PhysicalAssetClassID; }},
    {.Name = "PhysicalAssetID", .JsonKey = "physicalAssetID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetIDType, .XmlName = "PhysicalAssetID", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetActualType*>(o)->PhysicalAssetID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetActualType*>(o)->Description; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetActualType*>(o)->Quantity; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetActualType*>(o)->HierarchyScope; }},
    {.Name = "PhysicalAssetActualProperty", .JsonKey = "physicalAssetActualProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpPhysicalAssetActualPropertyType, .XmlName = "PhysicalAssetActualProperty", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetActualType*>(o)->PhysicalAssetActualProperty; }},
    {.Name = "RequiredByRequestedSegmentResponse", .JsonKey = "requiredByRequestedSegmentResponse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequiredByRequestedSegmentResponseType, .XmlName = "RequiredByRequestedSegmentResponse", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetActualType*>(o)->RequiredByRequestedSegmentResponse; }},
};

constexpr MemberInfo kOpPhysicalAssetActualPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetActualPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetActualPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetActualPropertyType*>(o)->Value; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetActualPropertyType*>(o)->Quantity; }},
    {.Name = "RequiredByRequestedSegmentResponse", .JsonKey = "requiredByRequestedSegmentResponse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequiredByRequestedSegmentResponseType, .XmlName = "RequiredByRequestedSegmentResponse", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetActualPropertyType*>(o)->RequiredByRequestedSegmentResponse; }},
};

constexpr MemberInfo kOpMaterialActualTypeMembers[] = {
    {.Name = "MaterialClassID", .JsonKey = "materialClassID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialClassIDType, .XmlName = "MaterialClassID", .Field = [](void* o) -> void* { return &static_cast<OpMaterialActualType*>(o)->MaterialClassID; }},
    {.Name = "MaterialDefinitionID", .JsonKey = "materialDefinitionID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialDefinitionIDType, .XmlName = "MaterialDefinitionID", .Field = [](void* o) -> void* { return &static_cast<OpMaterialActualType*>(o)->MaterialDefinitionID; }},
    {.Name = "MaterialLotID", .JsonKey = "materialLotID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialLotIDType, .XmlName = "MaterialLotID", .Field = [](void* o) -> void* { return &static_cast<OpMaterialActualType*>(o)->MaterialLotID; }},
    {.Name = "MaterialSubLotID", .JsonKey = "materialSubLotID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialSubLotIDType, .XmlName = "MaterialSubLotID", .Field = [](void* o) -> void* { return &static_cast<OpMaterialActualType*>(o)->MaterialSubLotID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OpMaterialActualType*>(o)->Description; }},
    {.Name = "MaterialUse", .JsonKey = "materialUse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::MaterialUseType, .XmlName = "MaterialUse", .Field = [](void* o) -> void* { return &static_cast<OpMaterialActualType*>(o)->MaterialUse; }},
    {.Name = "StorageLocation", .JsonKey = "storageLocation", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::StorageLocationType, .XmlName = "StorageLocation", .Field = [](void* o) -> void* { return &static_cast<OpMaterialActualType*>(o)->StorageLocation; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<OpMaterialActualType*>(o)->Quantity; }},
    {.Name = "AssemblyActual", .JsonKey = "assemblyActual", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpMaterialActualType, .XmlName = "AssemblyActual", .Field = [](void* o) -> void* { return &static_cast<OpMaterialActualType*>(o)->AssemblyActual; }},
    {.Name = "AssemblyType", .JsonKey = "assemblyType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AssemblyTypeType, .XmlName = "AssemblyType", .Field = [](void* o) -> void* { return &static_cast<OpMaterialActualType*>(o)->AssemblyType; }},
    {.Name = "AssemblyRelationship", .JsonKey = "assemblyRelationship", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AssemblyRelationshipType, .XmlName = "AssemblyRelationship", .Field = [](void* o) -> void* { return &static_cast<OpMaterialActualType*>(o)->AssemblyRelationship; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<OpMaterialActualType*>(o)->HierarchyScope; }},
    {.Name = "MaterialActualProperty", .JsonKey = "materialActualProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpMaterialActualPropertyType, .XmlName = "MaterialActualProperty", .Field = [](void* o) -> void* { return &static_cast<OpMaterialActualType*>(o)->MaterialActualProperty; }},
    {.Name = "RequiredByRequestedSegmentResponse", .JsonKey = "requiredByRequestedSegmentResponse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequiredByRequestedSegmentResponseType, .XmlName = "RequiredByRequestedSegmentResponse", .Field = [](void* o) -> void* { return &static_cast<OpMaterialActualType*>(o)->RequiredByRequestedSegmentResponse; }},
};

constexpr MemberInfo kOpMaterialActualPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<OpMaterialActualPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OpMaterialActualPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<OpMaterialActualPropertyType*>(o)->Value; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<OpMaterialActualPropertyType*>(o)->Quantity; }},
    {.Name = "MaterialActualProperty", .JsonKey = "materialActualProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpMaterialActualPropertyType, .XmlName = "MaterialActualProperty", .Field = [](void* o) -> void* { return &static_cast<OpMaterialActualPropertyType*>(o)->MaterialActualProperty; }},
    {.Name = "RequiredByRequestedSegmentResponse", .JsonKey = "requiredByRequestedSegmentResponse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequiredByRequestedSegmentResponseType, .XmlName = "RequiredByRequestedSegmentResponse", .Field = [](void* o) -> void* { return &static_cast<OpMaterialActualPropertyType*>(o)->RequiredByRequestedSegmentResponse; }},
};

}  // namespace

constinit const ClassInfo Classes::OpSegmentResponseType{
    .Name = "OpSegmentResponseType",
    .Kind = ClassKind::Object,
    .Members = kOpSegmentResponseTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OpSegmentResponseType>,
    .ListOperations = &ListOpsFor<v0600::OpSegmentResponseType>};

constinit const ClassInfo Classes::OpSegmentDataType{
    .Name = "OpSegmentDataType",
    .Kind = ClassKind::Object,
    .Members = kOpSegmentDataTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OpSegmentDataType>,
    .ListOperations = &ListOpsFor<v0600::OpSegmentDataType>};

constinit const ClassInfo Classes::OpPersonnelActualType{
    .Name = "OpPersonnelActualType",
    .Kind = ClassKind::Object,
    .Members = kOpPersonnelActualTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OpPersonnelActualType>,
    .ListOperations = &ListOpsFor<v0600::OpPersonnelActualType>};

constinit const ClassInfo Classes::OpPersonnelActualPropertyType{
    .Name = "OpPersonnelActualPropertyType",
    .Kind = ClassKind::Object,
    .Members = kOpPersonnelActualPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OpPersonnelActualPropertyType>,
    .ListOperations = &ListOpsFor<v0600::OpPersonnelActualPropertyType>};

constinit const ClassInfo Classes::OpEquipmentActualType{
    .Name = "OpEquipmentActualType",
    .Kind = ClassKind::Object,
    .Members = kOpEquipmentActualTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OpEquipmentActualType>,
    .ListOperations = &ListOpsFor<v0600::OpEquipmentActualType>};

constinit const ClassInfo Classes::OpEquipmentActualPropertyType{
    .Name = "OpEquipmentActualPropertyType",
    .Kind = ClassKind::Object,
    .Members = kOpEquipmentActualPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OpEquipmentActualPropertyType>,
    .ListOperations = &ListOpsFor<v0600::OpEquipmentActualPropertyType>};

constinit const ClassInfo Classes::OpPhysicalAssetActualType{
    .Name = "OpPhysicalAssetActualType",
    .Kind = ClassKind::Object,
    .Members = kOpPhysicalAssetActualTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OpPhysicalAssetActualType>,
    .ListOperations = &ListOpsFor<v0600::OpPhysicalAssetActualType>};

constinit const ClassInfo Classes::OpPhysicalAssetActualPropertyType{
    .Name = "OpPhysicalAssetActualPropertyType",
    .Kind = ClassKind::Object,
    .Members = kOpPhysicalAssetActualPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OpPhysicalAssetActualPropertyType>,
    .ListOperations = &ListOpsFor<v0600::OpPhysicalAssetActualPropertyType>};

constinit const ClassInfo Classes::OpMaterialActualType{
    .Name = "OpMaterialActualType",
    .Kind = ClassKind::Object,
    .Members = kOpMaterialActualTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OpMaterialActualType>,
    .ListOperations = &ListOpsFor<v0600::OpMaterialActualType>};

constinit const ClassInfo Classes::OpMaterialActualPropertyType{
    .Name = "OpMaterialActualPropertyType",
    .Kind = ClassKind::Object,
    .Members = kOpMaterialActualPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OpMaterialActualPropertyType>,
    .ListOperations = &ListOpsFor<v0600::OpMaterialActualPropertyType>};

}  // namespace Zyvo::Isa95::B2MML::v0600
