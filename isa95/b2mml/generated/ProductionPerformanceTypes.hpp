// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#pragma once

#include "isa95/b2mml/ModelClass.hpp"
#include "isa95/b2mml/generated/Forward.hpp"
#include "isa95/b2mml/generated/Common.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

struct SegmentResponseType {
    Box<IdentifierType> ID;
    List<ProcessSegmentIDType> ProcessSegmentID;
    List<ProductSegmentIDType> ProductSegmentID;
    List<DescriptionType> Description;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    Box<ActualStartTimeType> ActualStartTime;
    Box<ActualEndTimeType> ActualEndTime;
    List<ProductionDataType> ProductionData;
    List<PersonnelActualType> PersonnelActual;
    List<EquipmentActualType> EquipmentActual;
    List<PhysicalAssetActualType> PhysicalAssetActual;
    List<MaterialActualType> MaterialActual;
    List<MaterialProducedActualType> MaterialProducedActual;
    List<MaterialConsumedActualType> MaterialConsumedActual;
    List<ConsumableActualType> ConsumableActual;
    List<SegmentResponseType> SegmentResponse;
    Box<RequiredByRequestedSegmentResponseType> RequiredByRequestedSegmentResponse;
    Box<ResponseStateType> SegmentState;

    ZYVO_B2MML_CLASS(SegmentResponseType);
};

struct ProductionDataType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    Box<RequiredByRequestedSegmentResponseType> RequiredByRequestedSegmentResponse;
    List<ProductionDataType> ProductionData;

    ZYVO_B2MML_CLASS(ProductionDataType);
};

struct PersonnelActualType {
    List<PersonnelClassIDType> PersonnelClassID;
    List<PersonIDType> PersonID;
    List<DescriptionType> Description;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    List<QuantityValueType> Quantity;
    List<PersonnelActualPropertyType> PersonnelActualProperty;
    Box<RequiredByRequestedSegmentResponseType> RequiredByRequestedSegmentResponse;

    ZYVO_B2MML_CLASS(PersonnelActualType);
};

struct PersonnelActualPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<QuantityValueType> Quantity;
    Box<RequiredByRequestedSegmentResponseType> RequiredByRequestedSegmentResponse;

    ZYVO_B2MML_CLASS(PersonnelActualPropertyType);
};

struct EquipmentActualType {
    List<EquipmentClassIDType> EquipmentClassID;
    List<EquipmentIDType> EquipmentID;
    List<DescriptionType> Description;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    List<QuantityValueType> Quantity;
    List<EquipmentActualPropertyType> EquipmentActualProperty;
    Box<RequiredByRequestedSegmentResponseType> RequiredByRequestedSegmentResponse;

    ZYVO_B2MML_CLASS(EquipmentActualType);
};

struct EquipmentActualPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<QuantityValueType> Quantity;
    Box<RequiredByRequestedSegmentResponseType> RequiredByRequestedSegmentResponse;

    ZYVO_B2MML_CLASS(EquipmentActualPropertyType);
};

struct PhysicalAssetActualType {
    List<PhysicalAssetClassIDType> PhysicalAssetClassID;
    List<PhysicalAssetIDType> PhysicalAssetID;
    List<DescriptionType> Description;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    List<QuantityValueType> Quantity;
    List<PhysicalAssetActualPropertyType> PhysicalAssetActualProperty;
    Box<RequiredByRequestedSegmentResponseType> RequiredByRequestedSegmentResponse;

    ZYVO_B2MML_CLASS(PhysicalAssetActualType);
};

struct PhysicalAssetActualPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<QuantityValueType> Quantity;
    Box<RequiredByRequestedSegmentResponseType> RequiredByRequestedSegmentResponse;

    ZYVO_B2MML_CLASS(PhysicalAssetActualPropertyType);
};

struct MaterialActualType {
    List<MaterialClassIDType> MaterialClassID;
    List<MaterialDefinitionIDType> MaterialDefinitionID;
    List<MaterialLotIDType> MaterialLotID;
    List<MaterialSubLotIDType> MaterialSubLotID;
    List<DescriptionType> Description;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    Box<MaterialUseType> MaterialUse;
    List<QuantityValueType> Quantity;
    List<MaterialActualType> AssemblyActual;
    Box<AssemblyTypeType> AssemblyType;
    Box<AssemblyRelationshipType> AssemblyRelationship;
    List<MaterialActualPropertyType> MaterialActualProperty;
    Box<RequiredByRequestedSegmentResponseType> RequiredByRequestedSegmentResponse;

    ZYVO_B2MML_CLASS(MaterialActualType);
};

struct MaterialActualPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<QuantityValueType> Quantity;
    Box<RequiredByRequestedSegmentResponseType> RequiredByRequestedSegmentResponse;

    ZYVO_B2MML_CLASS(MaterialActualPropertyType);
};

struct MaterialProducedActualType {
    List<MaterialClassIDType> MaterialClassID;
    List<MaterialDefinitionIDType> MaterialDefinitionID;
    List<MaterialLotIDType> MaterialLotID;
    List<MaterialSubLotIDType> MaterialSubLotID;
    List<DescriptionType> Description;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    List<QuantityValueType> Quantity;
    List<MaterialProducedActualPropertyType> MaterialProducedActualProperty;
    Box<RequiredByRequestedSegmentResponseType> RequiredByRequestedSegmentResponse;

    ZYVO_B2MML_CLASS(MaterialProducedActualType);
};

struct MaterialProducedActualPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<QuantityValueType> Quantity;
    Box<RequiredByRequestedSegmentResponseType> RequiredByRequestedSegmentResponse;

    ZYVO_B2MML_CLASS(MaterialProducedActualPropertyType);
};

struct MaterialConsumedActualType {
    List<MaterialClassIDType> MaterialClassID;
    List<MaterialDefinitionIDType> MaterialDefinitionID;
    List<MaterialLotIDType> MaterialLotID;
    List<MaterialSubLotIDType> MaterialSubLotID;
    List<DescriptionType> Description;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    List<QuantityValueType> Quantity;
    List<MaterialConsumedActualPropertyType> MaterialConsumedActualProperty;
    Box<RequiredByRequestedSegmentResponseType> RequiredByRequestedSegmentResponse;

    ZYVO_B2MML_CLASS(MaterialConsumedActualType);
};

struct MaterialConsumedActualPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<QuantityValueType> Quantity;
    Box<RequiredByRequestedSegmentResponseType> RequiredByRequestedSegmentResponse;

    ZYVO_B2MML_CLASS(MaterialConsumedActualPropertyType);
};

struct ConsumableActualType {
    List<MaterialClassIDType> MaterialClassID;
    List<MaterialDefinitionIDType> MaterialDefinitionID;
    List<DescriptionType> Description;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    List<QuantityValueType> Quantity;
    List<ConsumableActualPropertyType> ConsumableActualProperty;
    Box<RequiredByRequestedSegmentResponseType> RequiredByRequestedSegmentResponse;

    ZYVO_B2MML_CLASS(ConsumableActualType);
};

struct ConsumableActualPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<QuantityValueType> Quantity;
    Box<RequiredByRequestedSegmentResponseType> RequiredByRequestedSegmentResponse;

    ZYVO_B2MML_CLASS(ConsumableActualPropertyType);
};

template <>
inline const ClassInfo& ClassOf<SegmentResponseType>() {
    return Classes::SegmentResponseType;
}
template <>
inline const ClassInfo& ClassOf<ProductionDataType>() {
    return Classes::ProductionDataType;
}
template <>
inline const ClassInfo& ClassOf<PersonnelActualType>() {
    return Classes::PersonnelActualType;
}
template <>
inline const ClassInfo& ClassOf<PersonnelActualPropertyType>() {
    return Classes::PersonnelActualPropertyType;
}
template <>
inline const ClassInfo& ClassOf<EquipmentActualType>() {
    return Classes::EquipmentActualType;
}
template <>
inline const ClassInfo& ClassOf<EquipmentActualPropertyType>() {
    return Classes::EquipmentActualPropertyType;
}
template <>
inline const ClassInfo& ClassOf<PhysicalAssetActualType>() {
    return Classes::PhysicalAssetActualType;
}
template <>
inline const ClassInfo& ClassOf<PhysicalAssetActualPropertyType>() {
    return Classes::PhysicalAssetActualPropertyType;
}
template <>
inline const ClassInfo& ClassOf<MaterialActualType>() {
    return Classes::MaterialActualType;
}
template <>
inline const ClassInfo& ClassOf<MaterialActualPropertyType>() {
    return Classes::MaterialActualPropertyType;
}
template <>
inline const ClassInfo& ClassOf<MaterialProducedActualType>() {
    return Classes::MaterialProducedActualType;
}
template <>
inline const ClassInfo& ClassOf<MaterialProducedActualPropertyType>() {
    return Classes::MaterialProducedActualPropertyType;
}
template <>
inline const ClassInfo& ClassOf<MaterialConsumedActualType>() {
    return Classes::MaterialConsumedActualType;
}
template <>
inline const ClassInfo& ClassOf<MaterialConsumedActualPropertyType>() {
    return Classes::MaterialConsumedActualPropertyType;
}
template <>
inline const ClassInfo& ClassOf<ConsumableActualType>() {
    return Classes::ConsumableActualType;
}
template <>
inline const ClassInfo& ClassOf<ConsumableActualPropertyType>() {
    return Classes::ConsumableActualPropertyType;
}

}  // namespace Zyvo::Isa95::B2MML::v0600
