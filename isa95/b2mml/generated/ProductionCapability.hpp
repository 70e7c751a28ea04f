// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#pragma once

#include "isa95/b2mml/ModelClass.hpp"
#include "isa95/b2mml/generated/Forward.hpp"
#include "isa95/b2mml/generated/Common.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

// global element "ProductionCapability"
struct ProductionCapabilityType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    Box<PublishedDateType> PublishedDate;
    Box<CapabilityTypeType> CapabilityType;
    Box<ReasonType> Reason;
    List<EquipmentElementLevelType> EquipmentElementLevel;
    Box<StartTimeType> StartTime;
    Box<EndTimeType> EndTime;
    List<PersonnelCapabilityType> PersonnelCapability;
    List<EquipmentCapabilityType> EquipmentCapability;
    List<PhysicalAssetCapabilityType> PhysicalAssetCapability;
    List<MaterialCapabilityType> MaterialCapability;
    List<ProcessSegmentCapabilityType> ProcessSegmentCapability;

    ZYVO_B2MML_CLASS(ProductionCapabilityType);
};

struct PersonnelCapabilityType {
    Box<PersonnelClassIDType> PersonnelClassID;
    Box<PersonIDType> PersonID;
    List<DescriptionType> Description;
    Box<CapabilityTypeType> CapabilityType;
    Box<ReasonType> Reason;
    List<EquipmentElementLevelType> EquipmentElementLevel;
    Box<StartTimeType> StartTime;
    Box<EndTimeType> EndTime;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    List<QuantityValueType> Quantity;
    List<PersonnelCapabilityPropertyType> PersonnelCapabilityProperty;

    ZYVO_B2MML_CLASS(PersonnelCapabilityType);
};

struct PersonnelCapabilityPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<QuantityValueType> Quantity;

    ZYVO_B2MML_CLASS(PersonnelCapabilityPropertyType);
};

struct EquipmentCapabilityType {
    Box<EquipmentClassIDType> EquipmentClassID;
    Box<EquipmentIDType> EquipmentID;
    List<DescriptionType> Description;
    Box<CapabilityTypeType> CapabilityType;
    Box<ReasonType> Reason;
    List<EquipmentElementLevelType> EquipmentElementLevel;
    Box<StartTimeType> StartTime;
    Box<EndTimeType> EndTime;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    List<QuantityValueType> Quantity;
    List<EquipmentCapabilityPropertyType> EquipmentCapabilityProperty;

    ZYVO_B2MML_CLASS(EquipmentCapabilityType);
};

struct EquipmentCapabilityPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<QuantityValueType> Quantity;

    ZYVO_B2MML_CLASS(EquipmentCapabilityPropertyType);
};

struct MaterialCapabilityType {
    Box<MaterialClassIDType> MaterialClassID;
    Box<MaterialDefinitionIDType> MaterialDefinitionID;
    Box<MaterialLotIDType> MaterialLotID;
    Box<MaterialSubLotIDType> MaterialSubLotID;
    List<DescriptionType> Description;
    Box<CapabilityTypeType> CapabilityType;
    Box<ReasonType> Reason;
    List<EquipmentElementLevelType> EquipmentElementLevel;
    Box<MaterialUseType> MaterialUse;
    Box<StartTimeType> StartTime;
    Box<EndTimeType> EndTime;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    List<QuantityValueType> Quantity;
    List<MaterialCapabilityType> AssemblyCapability;
    Box<AssemblyTypeType> AssemblyType;
    Box<AssemblyRelationshipType> AssemblyRelationship;
    List<MaterialCapabilityPropertyType> MaterialCapabilityProperty;

    ZYVO_B2MML_CLASS(MaterialCapabilityType);
};

struct MaterialCapabilityPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<QuantityValueType> Quantity;
    Box<MaterialUseType> MaterialUse;

    ZYVO_B2MML_CLASS(MaterialCapabilityPropertyType);
};

struct PhysicalAssetCapabilityType {
    Box<PhysicalAssetClassIDType> PhysicalAssetClassID;
    Box<PhysicalAssetIDType> PhysicalAssetID;
    List<DescriptionType> Description;
    Box<CapabilityTypeType> CapabilityType;
    Box<ReasonType> Reason;
    List<EquipmentElementLevelType> EquipmentElementLevel;
    Box<StartTimeType> StartTime;
    Box<EndTimeType> EndTime;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    List<QuantityValueType> Quantity;
    List<PhysicalAssetCapabilityPropertyType> PhysicalAssetCapabilityProperty;

    ZYVO_B2MML_CLASS(PhysicalAssetCapabilityType);
};

struct PhysicalAssetCapabilityPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<QuantityValueType> Quantity;

    ZYVO_B2MML_CLASS(PhysicalAssetCapabilityPropertyType);
};

struct ProcessSegmentCapabilityType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<ProcessSegmentIDType> ProcessSegmentID;
    Box<CapabilityTypeType> CapabilityType;
    Box<ReasonType> Reason;
    List<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    List<EquipmentElementLevelType> EquipmentElementLevel;
    Box<StartTimeType> StartTime;
    Box<EndTimeType> EndTime;
    List<PersonnelCapabilityType> PersonnelCapability;
    List<EquipmentCapabilityType> EquipmentCapability;
    List<MaterialCapabilityType> MaterialCapability;
    List<ProcessSegmentCapabilityType> ProcessSegmentCapability;

    ZYVO_B2MML_CLASS(ProcessSegmentCapabilityType);
};

// global element "GetProductionCapability"
struct GetProductionCapabilityType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetProductionCapabilityTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetProductionCapabilityType);
};

// anonymous type
struct GetProductionCapabilityTypeDataArea {
    List<std::string> Get;
    List<ProductionCapabilityType> ProductionCapability;

    ZYVO_B2MML_CLASS(GetProductionCapabilityTypeDataArea);
};

// global element "ShowProductionCapability"
struct ShowProductionCapabilityType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowProductionCapabilityTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowProductionCapabilityType);
};

// anonymous type
struct ShowProductionCapabilityTypeDataArea {
    Box<TransShowType> Show;
    List<ProductionCapabilityType> ProductionCapability;

    ZYVO_B2MML_CLASS(ShowProductionCapabilityTypeDataArea);
};

// global element "ProcessProductionCapability"
struct ProcessProductionCapabilityType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessProductionCapabilityTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessProductionCapabilityType);
};

// anonymous type
struct ProcessProductionCapabilityTypeDataArea {
    Box<TransProcessType> Process;
    List<ProductionCapabilityType> ProductionCapability;

    ZYVO_B2MML_CLASS(ProcessProductionCapabilityTypeDataArea);
};

// global element "AcknowledgeProductionCapability"
struct AcknowledgeProductionCapabilityType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeProductionCapabilityTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeProductionCapabilityType);
};

// anonymous type
struct AcknowledgeProductionCapabilityTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<ProductionCapabilityType> ProductionCapability;

    ZYVO_B2MML_CLASS(AcknowledgeProductionCapabilityTypeDataArea);
};

// global element "ChangeProductionCapability"
struct ChangeProductionCapabilityType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeProductionCapabilityTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeProductionCapabilityType);
};

// anonymous type
struct ChangeProductionCapabilityTypeDataArea {
    Box<TransChangeType> Change;
    List<ProductionCapabilityType> ProductionCapability;

    ZYVO_B2MML_CLASS(ChangeProductionCapabilityTypeDataArea);
};

// global element "RespondProductionCapability"
struct RespondProductionCapabilityType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondProductionCapabilityTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondProductionCapabilityType);
};

// anonymous type
struct RespondProductionCapabilityTypeDataArea {
    Box<TransRespondType> Respond;
    List<ProductionCapabilityType> ProductionCapability;

    ZYVO_B2MML_CLASS(RespondProductionCapabilityTypeDataArea);
};

// global element "CancelProductionCapability"
struct CancelProductionCapabilityType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelProductionCapabilityTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelProductionCapabilityType);
};

// anonymous type
struct CancelProductionCapabilityTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<ProductionCapabilityType> ProductionCapability;

    ZYVO_B2MML_CLASS(CancelProductionCapabilityTypeDataArea);
};

// global element "SyncProductionCapability"
struct SyncProductionCapabilityType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncProductionCapabilityTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncProductionCapabilityType);
};

// anonymous type
struct SyncProductionCapabilityTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<ProductionCapabilityType> ProductionCapability;

    ZYVO_B2MML_CLASS(SyncProductionCapabilityTypeDataArea);
};

template <>
inline const ClassInfo& ClassOf<ProductionCapabilityType>() {
    return Classes::ProductionCapabilityType;
}
template <>
inline const ClassInfo& ClassOf<PersonnelCapabilityType>() {
    return Classes::PersonnelCapabilityType;
}
template <>
inline const ClassInfo& ClassOf<PersonnelCapabilityPropertyType>() {
    return Classes::PersonnelCapabilityPropertyType;
}
template <>
inline const ClassInfo& ClassOf<EquipmentCapabilityType>() {
    return Classes::EquipmentCapabilityType;
}
template <>
inline const ClassInfo& ClassOf<EquipmentCapabilityPropertyType>() {
    return Classes::EquipmentCapabilityPropertyType;
}
template <>
inline const ClassInfo& ClassOf<MaterialCapabilityType>() {
    return Classes::MaterialCapabilityType;
}
template <>
inline const ClassInfo& ClassOf<MaterialCapabilityPropertyType>() {
    return Classes::MaterialCapabilityPropertyType;
}
template <>
inline const ClassInfo& ClassOf<PhysicalAssetCapabilityType>() {
    return Classes::PhysicalAssetCapabilityType;
}
template <>
inline const ClassInfo& ClassOf<PhysicalAssetCapabilityPropertyType>() {
    return Classes::PhysicalAssetCapabilityPropertyType;
}
template <>
inline const ClassInfo& ClassOf<ProcessSegmentCapabilityType>() {
    return Classes::ProcessSegmentCapabilityType;
}
template <>
inline const ClassInfo& ClassOf<GetProductionCapabilityType>() {
    return Classes::GetProductionCapabilityType;
}
template <>
inline const ClassInfo& ClassOf<GetProductionCapabilityTypeDataArea>() {
    return Classes::GetProductionCapabilityTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowProductionCapabilityType>() {
    return Classes::ShowProductionCapabilityType;
}
template <>
inline const ClassInfo& ClassOf<ShowProductionCapabilityTypeDataArea>() {
    return Classes::ShowProductionCapabilityTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessProductionCapabilityType>() {
    return Classes::ProcessProductionCapabilityType;
}
template <>
inline const ClassInfo& ClassOf<ProcessProductionCapabilityTypeDataArea>() {
    return Classes::ProcessProductionCapabilityTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeProductionCapabilityType>() {
    return Classes::AcknowledgeProductionCapabilityType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeProductionCapabilityTypeDataArea>() {
    return Classes::AcknowledgeProductionCapabilityTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeProductionCapabilityType>() {
    return Classes::ChangeProductionCapabilityType;
}
template <>
inline const ClassInfo& ClassOf<ChangeProductionCapabilityTypeDataArea>() {
    return Classes::ChangeProductionCapabilityTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondProductionCapabilityType>() {
    return Classes::RespondProductionCapabilityType;
}
template <>
inline const ClassInfo& ClassOf<RespondProductionCapabilityTypeDataArea>() {
    return Classes::RespondProductionCapabilityTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelProductionCapabilityType>() {
    return Classes::CancelProductionCapabilityType;
}
template <>
inline const ClassInfo& ClassOf<CancelProductionCapabilityTypeDataArea>() {
    return Classes::CancelProductionCapabilityTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncProductionCapabilityType>() {
    return Classes::SyncProductionCapabilityType;
}
template <>
inline const ClassInfo& ClassOf<SyncProductionCapabilityTypeDataArea>() {
    return Classes::SyncProductionCapabilityTypeDataArea;
}

}  // namespace Zyvo::Isa95::B2MML::v0600
