// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#pragma once

#include "isa95/b2mml/ModelClass.hpp"
#include "isa95/b2mml/generated/Forward.hpp"
#include "isa95/b2mml/generated/Common.hpp"
#include "isa95/b2mml/generated/ProductionPerformanceTypes.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

// global element "ProductionSchedule"
struct ProductionScheduleType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    Box<PublishedDateType> PublishedDate;
    Box<StartTimeType> StartTime;
    Box<EndTimeType> EndTime;
    Box<EquipmentElementLevelType> EquipmentElementLevel;
    List<ProductionRequestType> ProductionRequest;
    Box<RequestStateType> ScheduleState;

    ZYVO_B2MML_CLASS(ProductionScheduleType);
};

// global element "ProductionRequest"
struct ProductionRequestType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ProductProductionRuleIDType> ProductProductionRuleID;
    List<VersionType> Version;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    Box<StartTimeType> StartTime;
    Box<EndTimeType> EndTime;
    Box<PriorityType> Priority;
    List<SegmentRequirementType> SegmentRequirement;
    List<SegmentResponseType> SegmentResponse;
    Box<RequestStateType> RequestState;

    ZYVO_B2MML_CLASS(ProductionRequestType);
};

struct SegmentRequirementType {
    Box<IdentifierType> ID;
    Box<ProductSegmentIDType> ProductSegmentID;
    Box<ProcessSegmentIDType> ProcessSegmentID;
    List<DescriptionType> Description;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    Box<EarliestStartTimeType> EarliestStartTime;
    Box<LatestEndTimeType> LatestEndTime;
    std::optional<std::string> Duration;
    List<ProductionParameterType> ProductionParameter;
    List<PersonnelRequirementType> PersonnelRequirement;
    List<EquipmentRequirementType> EquipmentRequirement;
    List<PhysicalAssetRequirementType> PhysicalAssetRequirement;
    List<MaterialRequirementType> MaterialRequirement;
    List<MaterialProducedRequirementType> MaterialProducedRequirement;
    List<MaterialConsumedRequirementType> MaterialConsumedRequirement;
    List<ConsumableExpectedRequirementType> ConsumableExpectedRequirement;
    List<SegmentRequirementType> SegmentRequirement;
    Box<RequiredByRequestedSegmentResponseType> RequiredByRequestedSegmentResponse;
    Box<RequestStateType> SegmentState;

    ZYVO_B2MML_CLASS(SegmentRequirementType);
};

struct ProductionParameterType {
    Box<ProductSegmentIDType> ProductSegmentID;
    Box<ProcessSegmentIDType> ProcessSegmentID;
    Box<ParameterType> Parameter;

    ZYVO_B2MML_CLASS(ProductionParameterType);
};

struct PersonnelRequirementType {
    List<PersonnelClassIDType> PersonnelClassID;
    List<PersonIDType> PersonID;
    List<DescriptionType> Description;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    List<QuantityValueType> Quantity;
    List<PersonnelRequirementPropertyType> PersonnelRequirementProperty;
    Box<RequiredByRequestedSegmentResponseType> RequiredByRequestedSegmentResponse;

    ZYVO_B2MML_CLASS(PersonnelRequirementType);
};

struct PersonnelRequirementPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<QuantityValueType> Quantity;

    ZYVO_B2MML_CLASS(PersonnelRequirementPropertyType);
};

struct EquipmentRequirementType {
    List<EquipmentClassIDType> EquipmentClassID;
    List<EquipmentIDType> EquipmentID;
    List<DescriptionType> Description;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    List<QuantityValueType> Quantity;
    List<EquipmentRequirementPropertyType> EquipmentRequirementProperty;
    Box<RequiredByRequestedSegmentResponseType> RequiredByRequestedSegmentResponse;

    ZYVO_B2MML_CLASS(EquipmentRequirementType);
};

struct EquipmentRequirementPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<QuantityValueType> Quantity;

    ZYVO_B2MML_CLASS(EquipmentRequirementPropertyType);
};

struct MaterialRequirementType {
    List<MaterialClassIDType> MaterialClassID;
    List<MaterialDefinitionIDType> MaterialDefinitionID;
    List<MaterialLotIDType> MaterialLotID;
    List<MaterialSubLotIDType> MaterialSubLotID;
    List<DescriptionType> Description;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    Box<MaterialUseType> MaterialUse;
    List<QuantityValueType> Quantity;
    List<MaterialRequirementType> AssemblyRequirement;
    Box<AssemblyTypeType> AssemblyType;
    Box<AssemblyRelationshipType> AssemblyRelationship;
    List<MaterialRequirementPropertyType> MaterialRequirementProperty;
    Box<RequiredByRequestedSegmentResponseType> RequiredByRequestedSegmentResponse;

    ZYVO_B2MML_CLASS(MaterialRequirementType);
};

struct MaterialRequirementPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<QuantityValueType> Quantity;

    ZYVO_B2MML_CLASS(MaterialRequirementPropertyType);
};

struct PhysicalAssetRequirementType {
    List<PhysicalAssetClassIDType> PhysicalAssetClassID;
    List<PhysicalAssetIDType> PhysicalAssetID;
    List<DescriptionType> Description;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    List<QuantityValueType> Quantity;
    List<PhysicalAssetRequirementPropertyType> PhysicalAssetRequirementProperty;
    Box<RequiredByRequestedSegmentResponseType> RequiredByRequestedSegmentResponse;

    ZYVO_B2MML_CLASS(PhysicalAssetRequirementType);
};

struct PhysicalAssetRequirementPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<QuantityValueType> Quantity;

    ZYVO_B2MML_CLASS(PhysicalAssetRequirementPropertyType);
};

struct MaterialProducedRequirementType {
    List<MaterialClassIDType> MaterialClassID;
    List<MaterialDefinitionIDType> MaterialDefinitionID;
    List<MaterialLotIDType> MaterialLotID;
    List<MaterialSubLotIDType> MaterialSubLotID;
    List<DescriptionType> Description;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    List<QuantityValueType> Quantity;
    List<MaterialProducedRequirementPropertyType> MaterialProducedRequirementProperty;
    Box<RequiredByRequestedSegmentResponseType> RequiredByRequestedSegmentResponse;

    ZYVO_B2MML_CLASS(MaterialProducedRequirementType);
};

struct MaterialProducedRequirementPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<QuantityValueType> Quantity;

    ZYVO_B2MML_CLASS(MaterialProducedRequirementPropertyType);
};

struct MaterialConsumedRequirementType {
    List<MaterialClassIDType> MaterialClassID;
    List<MaterialDefinitionIDType> MaterialDefinitionID;
    List<MaterialLotIDType> MaterialLotID;
    List<MaterialSubLotIDType> MaterialSubLotID;
    List<DescriptionType> Description;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    List<QuantityValueType> Quantity;
    List<MaterialConsumedRequirementPropertyType> MaterialConsumedRequirementProperty;
    Box<RequiredByRequestedSegmentResponseType> RequiredByRequestedSegmentResponse;

    ZYVO_B2MML_CLASS(MaterialConsumedRequirementType);
};

struct MaterialConsumedRequirementPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<QuantityValueType> Quantity;

    ZYVO_B2MML_CLASS(MaterialConsumedRequirementPropertyType);
};

struct ConsumableExpectedRequirementType {
    List<MaterialClassIDType> MaterialClassID;
    List<MaterialDefinitionIDType> MaterialDefinitionID;
    List<DescriptionType> Description;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    List<QuantityValueType> Quantity;
    List<ConsumableExpectedRequirementPropertyType> ConsumableExpectedRequirementProperty;
    Box<RequiredByRequestedSegmentResponseType> RequiredByRequestedSegmentResponse;

    ZYVO_B2MML_CLASS(ConsumableExpectedRequirementType);
};

struct ConsumableExpectedRequirementPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<QuantityValueType> Quantity;

    ZYVO_B2MML_CLASS(ConsumableExpectedRequirementPropertyType);
};

// global element "GetProductionSchedule"
struct GetProductionScheduleType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetProductionScheduleTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetProductionScheduleType);
};

// anonymous type
struct GetProductionScheduleTypeDataArea {
    List<std::string> Get;
    List<ProductionScheduleType> ProductionSchedule;

    ZYVO_B2MML_CLASS(GetProductionScheduleTypeDataArea);
};

// global element "ShowProductionSchedule"
struct ShowProductionScheduleType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowProductionScheduleTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowProductionScheduleType);
};

// anonymous type
struct ShowProductionScheduleTypeDataArea {
    Box<TransShowType> Show;
    List<ProductionScheduleType> ProductionSchedule;

    ZYVO_B2MML_CLASS(ShowProductionScheduleTypeDataArea);
};

// global element "ProcessProductionSchedule"
struct ProcessProductionScheduleType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessProductionScheduleTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessProductionScheduleType);
};

// anonymous type
struct ProcessProductionScheduleTypeDataArea {
    Box<TransProcessType> Process;
    List<ProductionScheduleType> ProductionSchedule;

    ZYVO_B2MML_CLASS(ProcessProductionScheduleTypeDataArea);
};

// global element "AcknowledgeProductionSchedule"
struct AcknowledgeProductionScheduleType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeProductionScheduleTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeProductionScheduleType);
};

// anonymous type
struct AcknowledgeProductionScheduleTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<ProductionScheduleType> ProductionSchedule;

    ZYVO_B2MML_CLASS(AcknowledgeProductionScheduleTypeDataArea);
};

// global element "ChangeProductionSchedule"
struct ChangeProductionScheduleType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeProductionScheduleTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeProductionScheduleType);
};

// anonymous type
struct ChangeProductionScheduleTypeDataArea {
    Box<TransChangeType> Change;
    List<ProductionScheduleType> ProductionSchedule;

    ZYVO_B2MML_CLASS(ChangeProductionScheduleTypeDataArea);
};

// global element "RespondProductionSchedule"
struct RespondProductionScheduleType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondProductionScheduleTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondProductionScheduleType);
};

// anonymous type
struct RespondProductionScheduleTypeDataArea {
    Box<TransRespondType> Respond;
    List<ProductionScheduleType> ProductionSchedule;

    ZYVO_B2MML_CLASS(RespondProductionScheduleTypeDataArea);
};

// global element "CancelProductionSchedule"
struct CancelProductionScheduleType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelProductionScheduleTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelProductionScheduleType);
};

// anonymous type
struct CancelProductionScheduleTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<ProductionScheduleType> ProductionSchedule;

    ZYVO_B2MML_CLASS(CancelProductionScheduleTypeDataArea);
};

// global element "SyncProductionSchedule"
struct SyncProductionScheduleType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncProductionScheduleTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncProductionScheduleType);
};

// anonymous type
struct SyncProductionScheduleTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<ProductionScheduleType> ProductionSchedule;

    ZYVO_B2MML_CLASS(SyncProductionScheduleTypeDataArea);
};

template <>
inline const ClassInfo& ClassOf<ProductionScheduleType>() {
    return Classes::ProductionScheduleType;
}
template <>
inline const ClassInfo& ClassOf<ProductionRequestType>() {
    return Classes::ProductionRequestType;
}
template <>
inline const ClassInfo& ClassOf<SegmentRequirementType>() {
    return Classes::SegmentRequirementType;
}
template <>
inline const ClassInfo& ClassOf<ProductionParameterType>() {
    return Classes::ProductionParameterType;
}
template <>
inline const ClassInfo& ClassOf<PersonnelRequirementType>() {
    return Classes::PersonnelRequirementType;
}
template <>
inline const ClassInfo& ClassOf<PersonnelRequirementPropertyType>() {
    return Classes::PersonnelRequirementPropertyType;
}
template <>
inline const ClassInfo& ClassOf<EquipmentRequirementType>() {
    return Classes::EquipmentRequirementType;
}
template <>
inline const ClassInfo& ClassOf<EquipmentRequirementPropertyType>() {
    return Classes::EquipmentRequirementPropertyType;
}
template <>
inline const ClassInfo& ClassOf<MaterialRequirementType>() {
    return Classes::MaterialRequirementType;
}
template <>
inline const ClassInfo& ClassOf<MaterialRequirementPropertyType>() {
    return Classes::MaterialRequirementPropertyType;
}
template <>
inline const ClassInfo& ClassOf<PhysicalAssetRequirementType>() {
    return Classes::PhysicalAssetRequirementType;
}
template <>
inline const ClassInfo& ClassOf<PhysicalAssetRequirementPropertyType>() {
    return Classes::PhysicalAssetRequirementPropertyType;
}
template <>
inline const ClassInfo& ClassOf<MaterialProducedRequirementType>() {
    return Classes::MaterialProducedRequirementType;
}
template <>
inline const ClassInfo& ClassOf<MaterialProducedRequirementPropertyType>() {
    return Classes::MaterialProducedRequirementPropertyType;
}
template <>
inline const ClassInfo& ClassOf<MaterialConsumedRequirementType>() {
    return Classes::MaterialConsumedRequirementType;
}
template <>
inline const ClassInfo& ClassOf<MaterialConsumedRequirementPropertyType>() {
    return Classes::MaterialConsumedRequirementPropertyType;
}
template <>
inline const ClassInfo& ClassOf<ConsumableExpectedRequirementType>() {
    return Classes::ConsumableExpectedRequirementType;
}
template <>
inline const ClassInfo& ClassOf<ConsumableExpectedRequirementPropertyType>() {
    return Classes::ConsumableExpectedRequirementPropertyType;
}
template <>
inline const ClassInfo& ClassOf<GetProductionScheduleType>() {
    return Classes::GetProductionScheduleType;
}
template <>
inline const ClassInfo& ClassOf<GetProductionScheduleTypeDataArea>() {
    return Classes::GetProductionScheduleTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowProductionScheduleType>() {
    return Classes::ShowProductionScheduleType;
}
template <>
inline const ClassInfo& ClassOf<ShowProductionScheduleTypeDataArea>() {
    return Classes::ShowProductionScheduleTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessProductionScheduleType>() {
    return Classes::ProcessProductionScheduleType;
}
template <>
inline const ClassInfo& ClassOf<ProcessProductionScheduleTypeDataArea>() {
    return Classes::ProcessProductionScheduleTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeProductionScheduleType>() {
    return Classes::AcknowledgeProductionScheduleType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeProductionScheduleTypeDataArea>() {
    return Classes::AcknowledgeProductionScheduleTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeProductionScheduleType>() {
    return Classes::ChangeProductionScheduleType;
}
template <>
inline const ClassInfo& ClassOf<ChangeProductionScheduleTypeDataArea>() {
    return Classes::ChangeProductionScheduleTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondProductionScheduleType>() {
    return Classes::RespondProductionScheduleType;
}
template <>
inline const ClassInfo& ClassOf<RespondProductionScheduleTypeDataArea>() {
    return Classes::RespondProductionScheduleTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelProductionScheduleType>() {
    return Classes::CancelProductionScheduleType;
}
template <>
inline const ClassInfo& ClassOf<CancelProductionScheduleTypeDataArea>() {
    return Classes::CancelProductionScheduleTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncProductionScheduleType>() {
    return Classes::SyncProductionScheduleType;
}
template <>
inline const ClassInfo& ClassOf<SyncProductionScheduleTypeDataArea>() {
    return Classes::SyncProductionScheduleTypeDataArea;
}

}  // namespace Zyvo::Isa95::B2MML::v0600
