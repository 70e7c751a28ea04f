// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#pragma once

#include "isa95/b2mml/ModelClass.hpp"
#include "isa95/b2mml/generated/Forward.hpp"
#include "isa95/b2mml/generated/Common.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

struct OpSegmentResponseType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<HierarchyScopeType> HierarchyScope;
    Box<OperationsTypeType> OperationsType;
    List<ProcessSegmentIDType> ProcessSegmentID;
    Box<ActualStartTimeType> ActualStartTime;
    Box<ActualEndTimeType> ActualEndTime;
    List<OperationsDefinitionIDType> OperationsDefinitionID;
    Box<ResponseStateType> SegmentState;
    List<OpSegmentDataType> SegmentData;
    List<OpPersonnelActualType> PersonnelActual;
    List<OpEquipmentActualType> EquipmentActual;
    List<OpPhysicalAssetActualType> PhysicalAssetActual;
    List<OpMaterialActualType> MaterialActual;
    List<OpSegmentResponseType> SegmentResponse;
    Box<RequiredByRequestedSegmentResponseType> RequiredByRequestedSegmentResponse;

    ZYVO_B2MML_CLASS(OpSegmentResponseType);
};

struct OpSegmentDataType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<OpSegmentDataType> SegmentData;
    Box<RequiredByRequestedSegmentResponseType> RequiredByRequestedSegmentResponse;

    ZYVO_B2MML_CLASS(OpSegmentDataType);
};

struct OpPersonnelActualType {
    List<PersonnelClassIDType> PersonnelClassID;
    List<PersonIDType> PersonID;
    List<DescriptionType> Description;
    Box<PersonnelUseType> PersonnelUse;
    List<QuantityValueType> Quantity;
    Box<HierarchyScopeType> HierarchyScope;
    List<OpPersonnelActualPropertyType> PersonnelActualProperty;
    Box<RequiredByRequestedSegmentResponseType> RequiredByRequestedSegmentResponse;

    ZYVO_B2MML_CLASS(OpPersonnelActualType);
};

struct OpPersonnelActualPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<QuantityValueType> Quantity;
    Box<RequiredByRequestedSegmentResponseType> RequiredByRequestedSegmentResponse;

    ZYVO_B2MML_CLASS(OpPersonnelActualPropertyType);
};

struct OpEquipmentActualType {
    List<EquipmentClassIDType> EquipmentClassID;
    List<EquipmentIDType> EquipmentID;
    List<DescriptionType> Description;
    Box<EquipmentUseType> EquipmentUse;
    List<QuantityValueType> Quantity;
    Box<HierarchyScopeType> HierarchyScope;
    List<OpEquipmentActualPropertyType> EquipmentActualProperty;
    Box<RequiredByRequestedSegmentResponseType> RequiredByRequestedSegmentResponse;

    ZYVO_B2MML_CLASS(OpEquipmentActualType);
};

struct OpEquipmentActualPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<QuantityValueType> Quantity;
    Box<RequiredByRequestedSegmentResponseType> RequiredByRequestedSegmentResponse;

    ZYVO_B2MML_CLASS(OpEquipmentActualPropertyType);
};

struct OpPhysicalAssetActualType {
    List<PhysicalAssetClassIDType> PhysicalAssetClassID;
    List<PhysicalAssetIDType> PhysicalAssetID;
    List<DescriptionType> Description;
    List<QuantityValueType> Quantity;
    Box<HierarchyScopeType> HierarchyScope;
    List<OpPhysicalAssetActualPropertyType> PhysicalAssetActualProperty;
    Box<RequiredByRequestedSegmentResponseType> RequiredByRequestedSegmentResponse;

    ZYVO_B2MML_CLASS(OpPhysicalAssetActualType);
};

struct OpPhysicalAssetActualPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<QuantityValueType> Quantity;
    Box<RequiredByRequestedSegmentResponseType> RequiredByRequestedSegmentResponse;

    ZYVO_B2MML_CLASS(OpPhysicalAssetActualPropertyType);
};

struct OpMaterialActualType {
    List<MaterialClassIDType> MaterialClassID;
    List<MaterialDefinitionIDType> MaterialDefinitionID;
    List<MaterialLotIDType> MaterialLotID;
    List<MaterialSubLotIDType> MaterialSubLotID;
    List<DescriptionType> Description;
    Box<MaterialUseType> MaterialUse;
    Box<StorageLocationType> StorageLocation;
    List<QuantityValueType> Quantity;
    List<OpMaterialActualType> AssemblyActual;
    Box<AssemblyTypeType> AssemblyType;
    Box<AssemblyRelationshipType> AssemblyRelationship;
    Box<HierarchyScopeType> HierarchyScope;
    List<OpMaterialActualPropertyType> MaterialActualProperty;
    Box<RequiredByRequestedSegmentResponseType> RequiredByRequestedSegmentResponse;

    ZYVO_B2MML_CLASS(OpMaterialActualType);
};

struct OpMaterialActualPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<QuantityValueType> Quantity;
    List<OpMaterialActualPropertyType> MaterialActualProperty;
    Box<RequiredByRequestedSegmentResponseType> RequiredByRequestedSegmentResponse;

    ZYVO_B2MML_CLASS(OpMaterialActualPropertyType);
};

template <>
inline const ClassInfo& ClassOf<OpSegmentResponseType>() {
    return Classes::OpSegmentResponseType;
}
template <>
inline const ClassInfo& ClassOf<OpSegmentDataType>() {
    return Classes::OpSegmentDataType;
}
template <>
inline const ClassInfo& ClassOf<OpPersonnelActualType>() {
    return Classes::OpPersonnelActualType;
}
template <>
inline const ClassInfo& ClassOf<OpPersonnelActualPropertyType>() {
    return Classes::OpPersonnelActualPropertyType;
}
template <>
inline const ClassInfo& ClassOf<OpEquipmentActualType>() {
    return Classes::OpEquipmentActualType;
}
template <>
inline const ClassInfo& ClassOf<OpEquipmentActualPropertyType>() {
    return Classes::OpEquipmentActualPropertyType;
}
template <>
inline const ClassInfo& ClassOf<OpPhysicalAssetActualType>() {
    return Classes::OpPhysicalAssetActualType;
}
template <>
inline const ClassInfo& ClassOf<OpPhysicalAssetActualPropertyType>() {
    return Classes::OpPhysicalAssetActualPropertyType;
}
template <>
inline const ClassInfo& ClassOf<OpMaterialActualType>() {
    return Classes::OpMaterialActualType;
}
template <>
inline const ClassInfo& ClassOf<OpMaterialActualPropertyType>() {
    return Classes::OpMaterialActualPropertyType;
}

}  // namespace Zyvo::Isa95::B2MML::v0600
