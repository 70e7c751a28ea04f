// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#pragma once

#include "isa95/b2mml/ModelClass.hpp"
#include "isa95/b2mml/generated/Forward.hpp"
#include "isa95/b2mml/generated/CoreComponents.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

// global element "ActualEndTime"
struct ActualEndTimeType : DateTimeType {
    bool operator==(const ActualEndTimeType&) const = default;
};

struct ActualFinishTimeType : DateTimeType {
    bool operator==(const ActualFinishTimeType&) const = default;
};

// global element "ActualStartTime"
struct ActualStartTimeType : DateTimeType {
    bool operator==(const ActualStartTimeType&) const = default;
};

struct AnyGenericValueType {
    std::optional<std::string> currencyID;
    std::optional<std::string> currencyCodeListVersionID;
    std::optional<std::string> encodingCode;
    std::optional<std::string> format;
    std::optional<std::string> characterSetCode;
    std::optional<std::string> listID;
    std::optional<std::string> listAgencyID;
    std::optional<std::string> listAgencyName;
    std::optional<std::string> listName;
    std::optional<std::string> listVersionID;
    std::optional<std::string> languageID;
    std::optional<std::string> languageLocaleID;
    std::optional<std::string> listURI;
    std::optional<std::string> listSchemaURI;
    std::optional<std::string> mimeCode;
    std::optional<std::string> name;
    std::optional<std::string> schemaID;
    std::optional<std::string> schemaName;
    std::optional<std::string> schemaAgencyID;
    std::optional<std::string> schemaAgencyName;
    std::optional<std::string> schemaVersionID;
    std::optional<std::string> schemaDataURI;
    std::optional<std::string> schemaURI;
    std::optional<std::string> unitCode;
    std::optional<std::string> unitCodeListID;
    std::optional<std::string> unitCodeListAgencyID;
    std::optional<std::string> unitCodeListAgencyName;
    std::optional<std::string> unitCodeListVersionID;
    std::optional<std::string> filename;
    std::optional<std::string> uri;
    std::optional<std::string> Value;

    ZYVO_B2MML_CLASS(AnyGenericValueType);
};

struct AssemblyRelationship1Type : CodeType {
    bool operator==(const AssemblyRelationship1Type&) const = default;
};

struct AssemblyRelationshipType : AssemblyRelationship1Type {
    std::optional<std::string> OtherValue;

    ZYVO_B2MML_CLASS(AssemblyRelationshipType);
};

struct AssemblyType1Type : CodeType {
    bool operator==(const AssemblyType1Type&) const = default;
};

struct AssemblyTypeType : AssemblyType1Type {
    std::optional<std::string> OtherValue;

    ZYVO_B2MML_CLASS(AssemblyTypeType);
};

struct BillOfMaterialIDType : IdentifierType {
    bool operator==(const BillOfMaterialIDType&) const = default;
};

struct BillOfMaterialsIDType : IdentifierType {
    bool operator==(const BillOfMaterialsIDType&) const = default;
};

struct BillOfResourcesIDType : IdentifierType {
    bool operator==(const BillOfResourcesIDType&) const = default;
};

struct CapabilityType1Type : CodeType {
    bool operator==(const CapabilityType1Type&) const = default;
};

struct CapabilityTypeType : CapabilityType1Type {
    std::optional<std::string> OtherValue;

    ZYVO_B2MML_CLASS(CapabilityTypeType);
};

struct CauseType : CodeType {
    bool operator==(const CauseType&) const = default;
};

struct CertificateOfAnalysisReferenceType : IdentifierType {
    bool operator==(const CertificateOfAnalysisReferenceType&) const = default;
};

struct ConfidenceFactorType : IdentifierType {
    bool operator==(const ConfidenceFactorType&) const = default;
};

struct CorrectionType : CodeType {
    bool operator==(const CorrectionType&) const = default;
};

struct DataType1Type : CodeType {
    bool operator==(const DataType1Type&) const = default;
};

// global element "DataType"
struct DataTypeType : DataType1Type {
    std::optional<std::string> OtherValue;

    ZYVO_B2MML_CLASS(DataTypeType);
};

struct Dependency1Type : CodeType {
    bool operator==(const Dependency1Type&) const = default;
};

struct DependencyType : Dependency1Type {
    std::optional<std::string> OtherValue;

    ZYVO_B2MML_CLASS(DependencyType);
};

// global element "Description"
struct DescriptionType : TextType {
    bool operator==(const DescriptionType&) const = default;
};

struct EarliestStartTimeType : DateTimeType {
    bool operator==(const EarliestStartTimeType&) const = default;
};

struct EndTimeType : DateTimeType {
    bool operator==(const EndTimeType&) const = default;
};

struct EquipmentAssetMappingType {
    Box<EquipmentIDType> EquipmentID;
    Box<PhysicalAssetIDType> PhysicalAssetID;
    Box<DateTimeType> StartTime;
    Box<DateTimeType> EndTime;

    ZYVO_B2MML_CLASS(EquipmentAssetMappingType);
};

struct EquipmentCapabilityTestSpecificationIDType : IdentifierType {
    bool operator==(const EquipmentCapabilityTestSpecificationIDType&) const = default;
};

struct EquipmentClassIDType : IdentifierType {
    bool operator==(const EquipmentClassIDType&) const = default;
};

struct EquipmentElementLevel1Type : CodeType {
    bool operator==(const EquipmentElementLevel1Type&) const = default;
};

// global element "EquipmentElementLevel"
struct EquipmentElementLevelType : EquipmentElementLevel1Type {
    std::optional<std::string> OtherValue;

    ZYVO_B2MML_CLASS(EquipmentElementLevelType);
};

struct EquipmentIDType : IdentifierType {
    bool operator==(const EquipmentIDType&) const = default;
};

struct EquipmentUseType : CodeType {
    bool operator==(const EquipmentUseType&) const = default;
};

struct ExpirationTimeType : DateTimeType {
    bool operator==(const ExpirationTimeType&) const = default;
};

struct HierarchyScopeType {
    Box<EquipmentIDType> EquipmentID;
    Box<EquipmentElementLevelType> EquipmentElementLevel;
    Box<HierarchyScopeType> HierarchyScope;

    ZYVO_B2MML_CLASS(HierarchyScopeType);
};

struct JobOrderCommand1Type : CodeType {
    bool operator==(const JobOrderCommand1Type&) const = default;
};

struct JobOrderCommandType : JobOrderCommand1Type {
    std::optional<std::string> OtherValue;

    ZYVO_B2MML_CLASS(JobOrderCommandType);
};

struct JobOrderCommandRuleType : TextType {
    bool operator==(const JobOrderCommandRuleType&) const = default;
};

struct JobOrderDispatchStatusType : CodeType {
    bool operator==(const JobOrderDispatchStatusType&) const = default;
};

struct LatestEndTimeType : DateTimeType {
    bool operator==(const LatestEndTimeType&) const = default;
};

struct LocationType {
    Box<EquipmentIDType> EquipmentID;
    Box<EquipmentElementLevelType> EquipmentElementLevel;
    Box<LocationType> Location;

    ZYVO_B2MML_CLASS(LocationType);
};

struct ManufacturingBillIDType : IdentifierType {
    bool operator==(const ManufacturingBillIDType&) const = default;
};

struct MaterialActualIDType : IdentifierType {
    bool operator==(const MaterialActualIDType&) const = default;
};

struct MaterialCapabilityIDType : IdentifierType {
    bool operator==(const MaterialCapabilityIDType&) const = default;
};

struct MaterialClassIDType : IdentifierType {
    bool operator==(const MaterialClassIDType&) const = default;
};

struct MaterialDefinitionIDType : IdentifierType {
    bool operator==(const MaterialDefinitionIDType&) const = default;
};

struct MaterialLotIDType : IdentifierType {
    bool operator==(const MaterialLotIDType&) const = default;
};

struct MaterialRequirementIDType : IdentifierType {
    bool operator==(const MaterialRequirementIDType&) const = default;
};

struct MaterialSpecificationIDType : IdentifierType {
    bool operator==(const MaterialSpecificationIDType&) const = default;
};

struct MaterialSubLotIDType : IdentifierType {
    bool operator==(const MaterialSubLotIDType&) const = default;
};

struct MaterialTestSpecificationIDType : IdentifierType {
    bool operator==(const MaterialTestSpecificationIDType&) const = default;
};

struct MaterialUse1Type : CodeType {
    bool operator==(const MaterialUse1Type&) const = default;
};

struct MaterialUseType : MaterialUse1Type {
    std::optional<std::string> OtherValue;

    ZYVO_B2MML_CLASS(MaterialUseType);
};

struct OpEquipmentRequirementType {
    List<EquipmentClassIDType> EquipmentClassID;
    List<EquipmentIDType> EquipmentID;
    List<DescriptionType> Description;
    Box<EquipmentUseType> EquipmentUse;
    List<QuantityValueType> Quantity;
    Box<HierarchyScopeType> HierarchyScope;
    Box<HierarchyScopeType> EquipmentLevel;
    List<OpEquipmentRequirementPropertyType> EquipmentRequirementProperty;
    Box<RequiredByRequestedSegmentResponseType> RequiredByRequestedSegmentResponse;

    ZYVO_B2MML_CLASS(OpEquipmentRequirementType);
};

struct OpEquipmentRequirementPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<QuantityValueType> Quantity;

    ZYVO_B2MML_CLASS(OpEquipmentRequirementPropertyType);
};

struct OpPersonnelRequirementType {
    List<PersonnelClassIDType> PersonnelClassID;
    List<PersonIDType> PersonID;
    List<DescriptionType> Description;
    Box<PersonnelUseType> PersonnelUse;
    List<QuantityValueType> Quantity;
    Box<HierarchyScopeType> HierarchyScope;
    List<OpPersonnelRequirementPropertyType> PersonnelRequirementProperty;
    Box<RequiredByRequestedSegmentResponseType> RequiredByRequestedSegmentResponse;

    ZYVO_B2MML_CLASS(OpPersonnelRequirementType);
};

struct OpPersonnelRequirementPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<QuantityValueType> Quantity;

    ZYVO_B2MML_CLASS(OpPersonnelRequirementPropertyType);
};

struct OpPhysicalAssetRequirementType {
    List<PhysicalAssetClassIDType> PhysicalAssetClassID;
    List<PhysicalAssetIDType> PhysicalAssetID;
    List<DescriptionType> Description;
    Box<PhysicalAssetUseType> PhysicalAssetUse;
    List<QuantityValueType> Quantity;
    Box<HierarchyScopeType> HierarchyScope;
    Box<HierarchyScopeType> EquipmentLevel;
    List<OpPhysicalAssetRequirementPropertyType> PhysicalAssetRequirementProperty;
    Box<RequiredByRequestedSegmentResponseType> RequiredByRequestedSegmentResponse;

    ZYVO_B2MML_CLASS(OpPhysicalAssetRequirementType);
};

struct OpPhysicalAssetRequirementPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<QuantityValueType> Quantity;

    ZYVO_B2MML_CLASS(OpPhysicalAssetRequirementPropertyType);
};

struct OpMaterialRequirementType {
    List<MaterialClassIDType> MaterialClassID;
    List<MaterialDefinitionIDType> MaterialDefinitionID;
    List<MaterialLotIDType> MaterialLotID;
    List<MaterialSubLotIDType> MaterialSubLotID;
    List<DescriptionType> Description;
    Box<MaterialUseType> MaterialUse;
    Box<StorageLocationType> StorageLocation;
    List<QuantityValueType> Quantity;
    List<OpMaterialRequirementType> AssemblyRequirement;
    Box<AssemblyTypeType> AssemblyType;
    Box<AssemblyRelationshipType> AssemblyRelationship;
    Box<HierarchyScopeType> HierarchyScope;
    List<OpMaterialRequirementPropertyType> MaterialRequirementProperty;
    Box<RequiredByRequestedSegmentResponseType> RequiredByRequestedSegmentResponse;

    ZYVO_B2MML_CLASS(OpMaterialRequirementType);
};

struct OpMaterialRequirementPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<QuantityValueType> Quantity;
    List<OpMaterialRequirementPropertyType> MaterialRequirementProperty;

    ZYVO_B2MML_CLASS(OpMaterialRequirementPropertyType);
};

struct OpPersonnelSpecificationType {
    List<PersonnelClassIDType> PersonnelClassID;
    List<PersonIDType> PersonID;
    List<DescriptionType> Description;
    Box<PersonnelUseType> PersonnelUse;
    List<QuantityValueType> Quantity;
    List<OpPersonnelSpecificationPropertyType> PersonnelSpecificationProperty;

    ZYVO_B2MML_CLASS(OpPersonnelSpecificationType);
};

struct OpPersonnelSpecificationPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<QuantityValueType> Quantity;

    ZYVO_B2MML_CLASS(OpPersonnelSpecificationPropertyType);
};

struct OpEquipmentSpecificationType {
    List<EquipmentClassIDType> EquipmentClassID;
    List<EquipmentIDType> EquipmentID;
    List<DescriptionType> Description;
    Box<EquipmentUseType> EquipmentUse;
    List<QuantityValueType> Quantity;
    List<OpEquipmentSpecificationPropertyType> EquipmentSpecificationProperty;

    ZYVO_B2MML_CLASS(OpEquipmentSpecificationType);
};

struct OpEquipmentSpecificationPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<QuantityValueType> Quantity;

    ZYVO_B2MML_CLASS(OpEquipmentSpecificationPropertyType);
};

struct OpPhysicalAssetSpecificationType {
    List<PhysicalAssetClassIDType> PhysicalAssetClassID;
    List<PhysicalAssetIDType> PhysicalAssetID;
    List<DescriptionType> Description;
    Box<PhysicalAssetUseType> PhysicalAssetUse;
    List<QuantityValueType> Quantity;
    List<OpPhysicalAssetSpecificationPropertyType> PhysicalAssetSpecificationProperty;

    ZYVO_B2MML_CLASS(OpPhysicalAssetSpecificationType);
};

struct OpPhysicalAssetSpecificationPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<QuantityValueType> Quantity;

    ZYVO_B2MML_CLASS(OpPhysicalAssetSpecificationPropertyType);
};

struct OpMaterialSpecificationType {
    Box<IdentifierType> ID;
    List<MaterialClassIDType> MaterialClassID;
    List<MaterialDefinitionIDType> MaterialDefinitionID;
    List<DescriptionType> Description;
    Box<MaterialUseType> MaterialUse;
    List<QuantityValueType> Quantity;
    List<OpMaterialSpecificationType> AssemblySpecification;
    Box<AssemblyTypeType> AssemblyType;
    Box<AssemblyRelationshipType> AssemblyRelationship;
    List<OpMaterialSpecificationPropertyType> MaterialSpecificationProperty;

    ZYVO_B2MML_CLASS(OpMaterialSpecificationType);
};

struct OpMaterialSpecificationPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<QuantityValueType> Quantity;

    ZYVO_B2MML_CLASS(OpMaterialSpecificationPropertyType);
};

struct OpPersonnelCapabilityType {
    List<PersonnelClassIDType> PersonnelClassID;
    List<PersonIDType> PersonID;
    List<DescriptionType> Description;
    Box<CapabilityTypeType> CapabilityType;
    Box<ReasonType> Reason;
    Box<ConfidenceFactorType> ConfidenceFactor;
    Box<HierarchyScopeType> HierarchyScope;
    Box<PersonnelUseType> PersonnelUse;
    Box<StartTimeType> StartTime;
    Box<EndTimeType> EndTime;
    List<QuantityValueType> Quantity;
    List<OpPersonnelCapabilityPropertyType> PersonnelCapabilityProperty;

    ZYVO_B2MML_CLASS(OpPersonnelCapabilityType);
};

struct OpPersonnelCapabilityPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<QuantityValueType> Quantity;

    ZYVO_B2MML_CLASS(OpPersonnelCapabilityPropertyType);
};

struct OpEquipmentCapabilityType {
    List<EquipmentClassIDType> EquipmentClassID;
    List<EquipmentIDType> EquipmentID;
    List<DescriptionType> Description;
    Box<CapabilityTypeType> CapabilityType;
    Box<ReasonType> Reason;
    Box<ConfidenceFactorType> ConfidenceFactor;
    Box<HierarchyScopeType> HierarchyScope;
    Box<EquipmentUseType> EquipmentUse;
    Box<StartTimeType> StartTime;
    Box<EndTimeType> EndTime;
    List<QuantityValueType> Quantity;
    List<OpEquipmentCapabilityPropertyType> EquipmentCapabilityProperty;

    ZYVO_B2MML_CLASS(OpEquipmentCapabilityType);
};

struct OpEquipmentCapabilityPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<QuantityValueType> Quantity;

    ZYVO_B2MML_CLASS(OpEquipmentCapabilityPropertyType);
};

struct OpPhysicalAssetCapabilityType {
    List<PhysicalAssetClassIDType> PhysicalAssetClassID;
    List<PhysicalAssetIDType> PhysicalAssetID;
    List<DescriptionType> Description;
    Box<CapabilityTypeType> CapabilityType;
    Box<ReasonType> Reason;
    Box<ConfidenceFactorType> ConfidenceFactor;
    Box<HierarchyScopeType> HierarchyScope;
    Box<PhysicalAssetUseType> PhysicalAssetUse;
    Box<StartTimeType> StartTime;
    Box<EndTimeType> EndTime;
    List<QuantityValueType> Quantity;
    List<OpPhysicalAssetCapabilityPropertyType> PhysicalAssetCapabilityProperty;

    ZYVO_B2MML_CLASS(OpPhysicalAssetCapabilityType);
};

struct OpPhysicalAssetCapabilityPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<QuantityValueType> Quantity;

    ZYVO_B2MML_CLASS(OpPhysicalAssetCapabilityPropertyType);
};

struct OpMaterialCapabilityType {
    List<MaterialClassIDType> MaterialClassID;
    List<MaterialDefinitionIDType> MaterialDefinitionID;
    List<MaterialLotIDType> MaterialLotID;
    List<MaterialSubLotIDType> MaterialSubLotID;
    List<DescriptionType> Description;
    Box<CapabilityTypeType> CapabilityType;
    Box<ReasonType> Reason;
    Box<ConfidenceFactorType> ConfidenceFactor;
    Box<HierarchyScopeType> HierarchyScope;
    Box<MaterialUseType> MaterialUse;
    Box<StartTimeType> StartTime;
    Box<EndTimeType> EndTime;
    List<OpMaterialCapabilityType> AssemblyCapability;
    Box<AssemblyTypeType> AssemblyType;
    Box<AssemblyRelationshipType> AssemblyRelationship;
    List<QuantityValueType> Quantity;
    List<OpMaterialCapabilityPropertyType> MaterialCapabilityProperty;

    ZYVO_B2MML_CLASS(OpMaterialCapabilityType);
};

struct OpMaterialCapabilityPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<QuantityValueType> Quantity;
    Box<MaterialUseType> MaterialUse;

    ZYVO_B2MML_CLASS(OpMaterialCapabilityPropertyType);
};

struct OperationsDefinitionIDType : IdentifierType {
    bool operator==(const OperationsDefinitionIDType&) const = default;
};

struct OperationsRequestIDType : IdentifierType {
    bool operator==(const OperationsRequestIDType&) const = default;
};

struct OperationsScheduleIDType : IdentifierType {
    bool operator==(const OperationsScheduleIDType&) const = default;
};

struct OperationsSegmentIDType : IdentifierType {
    bool operator==(const OperationsSegmentIDType&) const = default;
};

struct OperationsType1Type : CodeType {
    bool operator==(const OperationsType1Type&) const = default;
};

struct OperationsTypeType : OperationsType1Type {
    std::optional<std::string> OtherValue;

    ZYVO_B2MML_CLASS(OperationsTypeType);
};

struct OtherDependencyType : CodeType {
    bool operator==(const OtherDependencyType&) const = default;
};

struct ParameterIDType : IdentifierType {
    bool operator==(const ParameterIDType&) const = default;
};

struct ParameterType {
    Box<IdentifierType> ID;
    List<ValueType> Value;
    List<DescriptionType> Description;
    List<ParameterType> Parameter;

    ZYVO_B2MML_CLASS(ParameterType);
};

struct PersonIDType : IdentifierType {
    bool operator==(const PersonIDType&) const = default;
};

struct PersonNameType : IdentifierType {
    bool operator==(const PersonNameType&) const = default;
};

struct PersonnelClassIDType : IdentifierType {
    bool operator==(const PersonnelClassIDType&) const = default;
};

struct PersonnelUseType : CodeType {
    bool operator==(const PersonnelUseType&) const = default;
};

struct PhysicalAssetActualIDType : IdentifierType {
    bool operator==(const PhysicalAssetActualIDType&) const = default;
};

struct PhysicalAssetCapabilityTestSpecificationIDType : IdentifierType {
    bool operator==(const PhysicalAssetCapabilityTestSpecificationIDType&) const = default;
};

struct PhysicalAssetClassIDType : IdentifierType {
    bool operator==(const PhysicalAssetClassIDType&) const = default;
};

struct PhysicalAssetIDType : IdentifierType {
    bool operator==(const PhysicalAssetIDType&) const = default;
};

struct PhysicalAssetUseType : CodeType {
    bool operator==(const PhysicalAssetUseType&) const = default;
};

struct PlannedFinishTimeType : DateTimeType {
    bool operator==(const PlannedFinishTimeType&) const = default;
};

struct PlannedStartTimeType : DateTimeType {
    bool operator==(const PlannedStartTimeType&) const = default;
};

struct PriorityType : NumericType {
    bool operator==(const PriorityType&) const = default;
};

struct ProblemType : CodeType {
    bool operator==(const ProblemType&) const = default;
};

struct ProcessSegmentIDType : IdentifierType {
    bool operator==(const ProcessSegmentIDType&) const = default;
};

struct ProductionScheduleIDType : IdentifierType {
    bool operator==(const ProductionScheduleIDType&) const = default;
};

struct ProductProductionRuleIDType : IdentifierType {
    bool operator==(const ProductProductionRuleIDType&) const = default;
};

struct ProductProductionRuleType : IdentifierType {
    bool operator==(const ProductProductionRuleType&) const = default;
};

struct ProductionRequestIDType : IdentifierType {
    bool operator==(const ProductionRequestIDType&) const = default;
};

struct ProductSegmentIDType : IdentifierType {
    bool operator==(const ProductSegmentIDType&) const = default;
};

struct PropertyIDType : IdentifierType {
    bool operator==(const PropertyIDType&) const = default;
};

struct PublishedDateType : DateTimeType {
    bool operator==(const PublishedDateType&) const = default;
};

struct QualificationTestSpecificationIDType : IdentifierType {
    bool operator==(const QualificationTestSpecificationIDType&) const = default;
};

struct QuantityStringType : AnyGenericValueType {
    bool operator==(const QuantityStringType&) const = default;
};

struct QuantityValueType {
    Box<QuantityStringType> QuantityString;
    Box<DataTypeType> DataType;
    Box<UnitOfMeasureType> UnitOfMeasure;
    Box<IdentifierType> Key;

    ZYVO_B2MML_CLASS(QuantityValueType);
};

struct ReasonType : CodeType {
    bool operator==(const ReasonType&) const = default;
};

struct RelationshipForm1Type : CodeType {
    bool operator==(const RelationshipForm1Type&) const = default;
};

struct RelationshipFormType : RelationshipForm1Type {
    std::optional<std::string> OtherValue;

    ZYVO_B2MML_CLASS(RelationshipFormType);
};

struct RelationshipType1Type : CodeType {
    bool operator==(const RelationshipType1Type&) const = default;
};

struct RelationshipTypeType : RelationshipType1Type {
    std::optional<std::string> OtherValue;

    ZYVO_B2MML_CLASS(RelationshipTypeType);
};

struct RequestedCompletionDateType : DateTimeType {
    bool operator==(const RequestedCompletionDateType&) const = default;
};

struct RequestedPriorityType : NumericType {
    bool operator==(const RequestedPriorityType&) const = default;
};

struct RequestState1Type : CodeType {
    bool operator==(const RequestState1Type&) const = default;
};

struct RequestStateType : RequestState1Type {
    std::optional<std::string> OtherValue;

    ZYVO_B2MML_CLASS(RequestStateType);
};

struct RequiredByRequestedSegmentResponse1Type : CodeType {
    bool operator==(const RequiredByRequestedSegmentResponse1Type&) const = default;
};

struct RequiredByRequestedSegmentResponseType : RequiredByRequestedSegmentResponse1Type {
    std::optional<std::string> OtherValue;

    ZYVO_B2MML_CLASS(RequiredByRequestedSegmentResponseType);
};

struct ResourceNetworkConnectionIDType : IdentifierType {
    bool operator==(const ResourceNetworkConnectionIDType&) const = default;
};

struct ResourceIDType : IdentifierType {
    bool operator==(const ResourceIDType&) const = default;
};

struct ResourceReferenceType1Type : CodeType {
    bool operator==(const ResourceReferenceType1Type&) const = default;
};

struct ResourceReferenceTypeType : ResourceReferenceType1Type {
    std::optional<std::string> OtherValue;

    ZYVO_B2MML_CLASS(ResourceReferenceTypeType);
};

struct ResourcesType : CodeType {
    bool operator==(const ResourcesType&) const = default;
};

struct ResponseState1Type : CodeType {
    bool operator==(const ResponseState1Type&) const = default;
};

struct ResponseStateType : ResponseState1Type {
    std::optional<std::string> OtherValue;

    ZYVO_B2MML_CLASS(ResponseStateType);
};

struct ResultType {
    Box<ValueStringType> ValueString;
    Box<DataTypeType> DataType;
    Box<UnitOfMeasureType> UnitOfMeasure;
    Box<IdentifierType> Key;

    ZYVO_B2MML_CLASS(ResultType);
};

struct SegmentDependencyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<DependencyType> Dependency;
    List<ValueType> TimingFactor;
    List<IdentifierType> Items;

    ZYVO_B2MML_CLASS(SegmentDependencyType);
};

struct StartTimeType : DateTimeType {
    bool operator==(const StartTimeType&) const = default;
};

struct StatusTimeType : DateTimeType {
    bool operator==(const StatusTimeType&) const = default;
};

// global element "Status"
struct StatusType : CodeType {
    bool operator==(const StatusType&) const = default;
};

struct StorageLocationType : IdentifierType {
    bool operator==(const StorageLocationType&) const = default;
};

struct StorageHierarchyScopeType : IdentifierType {
    bool operator==(const StorageHierarchyScopeType&) const = default;
};

struct TestDateTimeType : DateTimeType {
    bool operator==(const TestDateTimeType&) const = default;
};

struct TestResultType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<TestDateTimeType> TestDateTime;
    List<ResultType> Result;
    Box<ExpirationTimeType> ExpirationTime;

    ZYVO_B2MML_CLASS(TestResultType);
};

// global element "UnitOfMeasure"
struct UnitOfMeasureType : CodeType {
    bool operator==(const UnitOfMeasureType&) const = default;
};

// global element "ValueString"
struct ValueStringType : AnyGenericValueType {
    bool operator==(const ValueStringType&) const = default;
};

struct ValueType {
    Box<ValueStringType> ValueString;
    Box<DataTypeType> DataType;
    Box<UnitOfMeasureType> UnitOfMeasure;
    Box<IdentifierType> Key;

    ZYVO_B2MML_CLASS(ValueType);
};

// global element "Version"
struct VersionType : IdentifierType {
    bool operator==(const VersionType&) const = default;
};

struct WorkRequestIDType : IdentifierType {
    bool operator==(const WorkRequestIDType&) const = default;
};

struct WorkScheduleIDType : IdentifierType {
    bool operator==(const WorkScheduleIDType&) const = default;
};

struct WorkType1Type : CodeType {
    bool operator==(const WorkType1Type&) const = default;
};

struct WorkTypeType : WorkType1Type {
    std::optional<std::string> OtherValue;

    ZYVO_B2MML_CLASS(WorkTypeType);
};

struct TransAcknowledgeType {
    Box<TransApplicationAreaType> OriginalApplicationArea;
    List<TransResponseCriteriaType> ResponseCriteria;

    ZYVO_B2MML_CLASS(TransAcknowledgeType);
};

struct TransActionCriteriaType {
    List<TransExpressionType> ActionExpression;
    Box<TransChangeStatusType> ChangeStatus;

    ZYVO_B2MML_CLASS(TransActionCriteriaType);
};

struct TransApplicationAreaType {
    Box<TransSenderType> Sender;
    List<TransReceiverType> Receiver;
    Box<DateTimeType> CreationDateTime;
    Box<TransSignatureType> Signature;
    Box<IdentifierType> BODID;
    Box<TransUserAreaType> UserArea;

    ZYVO_B2MML_CLASS(TransApplicationAreaType);
};

struct TransChangeType {
    List<TransActionCriteriaType> ActionCriteria;
    TransResponseCodeType responseCode = TransResponseCodeType::Always;
    bool responseCodeSpecified = false;

    ZYVO_B2MML_CLASS(TransChangeType);
};

struct TransChangeStatusType {
    Box<CodeType> Code;
    Box<DescriptionType> Description;
    Box<DateTimeType> EffectiveDateTime;
    Box<CodeType> ReasonCode;
    List<CodeType> Reason;
    List<TransStateChangeType> StateChange;
    Box<TransUserAreaType> UserArea;

    ZYVO_B2MML_CLASS(TransChangeStatusType);
};

struct TransConfirmationCodeType : CodeType {
    bool operator==(const TransConfirmationCodeType&) const = default;
};

struct TransConfirmType {
    Box<TransApplicationAreaType> OriginalApplicationArea;
    List<TransResponseCriteriaType> ResponseCriteria;

    ZYVO_B2MML_CLASS(TransConfirmType);
};

struct TransExpression1Type {
    std::optional<std::string> Value;

    ZYVO_B2MML_CLASS(TransExpression1Type);
};

struct TransExpressionType : TransExpression1Type {
    std::optional<std::string> actionCode;
    std::optional<std::string> expressionLanguage;

    ZYVO_B2MML_CLASS(TransExpressionType);
};

struct TransProcessType {
    List<TransActionCriteriaType> ActionCriteria;
    TransResponseCodeType acknowledgeCode = TransResponseCodeType::Always;
    bool acknowledgeCodeSpecified = false;

    ZYVO_B2MML_CLASS(TransProcessType);
};

struct TransReceiverType {
    Box<IdentifierType> LogicalID;
    Box<IdentifierType> ComponentID;
    List<IdentifierType> ID;

    ZYVO_B2MML_CLASS(TransReceiverType);
};

struct TransRespondType {
    Box<TransApplicationAreaType> OriginalApplicationArea;
    List<TransResponseCriteriaType> ResponseCriteria;

    ZYVO_B2MML_CLASS(TransRespondType);
};

struct TransResponseCriteriaType {
    Box<TransExpressionType> ResponseExpression;
    Box<TransChangeStatusType> ChangeStatus;

    ZYVO_B2MML_CLASS(TransResponseCriteriaType);
};

struct TransSenderType {
    Box<IdentifierType> LogicalID;
    Box<IdentifierType> ComponentID;
    Box<IdentifierType> TaskID;
    Box<IdentifierType> ReferenceID;
    Box<TransConfirmationCodeType> ConfirmationCode;
    Box<IdentifierType> AuthorizationID;

    ZYVO_B2MML_CLASS(TransSenderType);
};

struct TransShowType {
    Box<TransApplicationAreaType> OriginalApplicationArea;
    List<TransResponseCriteriaType> ResponseCriteria;

    ZYVO_B2MML_CLASS(TransShowType);
};

struct TransSignatureType {
    List<std::string> Any;
    std::optional<std::string> qualifyingAgencyID;

    ZYVO_B2MML_CLASS(TransSignatureType);
};

struct TransStateChangeType {
    Box<CodeType> FromStateCode;
    Box<CodeType> ToStateCode;
    Box<DateTimeType> ChangeDateTime;
    List<DescriptionType> Description;
    List<TextType> Note;
    Box<TransUserAreaType> UserArea;

    ZYVO_B2MML_CLASS(TransStateChangeType);
};

struct TransUserAreaType {
    List<std::string> Any;

    ZYVO_B2MML_CLASS(TransUserAreaType);
};

template <>
inline const ClassInfo& ClassOf<ActualEndTimeType>() {
    return Classes::ActualEndTimeType;
}
template <>
inline const ClassInfo& ClassOf<ActualFinishTimeType>() {
    return Classes::ActualFinishTimeType;
}
template <>
inline const ClassInfo& ClassOf<ActualStartTimeType>() {
    return Classes::ActualStartTimeType;
}
template <>
inline const ClassInfo& ClassOf<AnyGenericValueType>() {
    return Classes::AnyGenericValueType;
}
template <>
inline const ClassInfo& ClassOf<AssemblyRelationship1Type>() {
    return Classes::AssemblyRelationship1Type;
}
template <>
inline const ClassInfo& ClassOf<AssemblyRelationshipType>() {
    return Classes::AssemblyRelationshipType;
}
template <>
inline const ClassInfo& ClassOf<AssemblyType1Type>() {
    return Classes::AssemblyType1Type;
}
template <>
inline const ClassInfo& ClassOf<AssemblyTypeType>() {
    return Classes::AssemblyTypeType;
}
template <>
inline const ClassInfo& ClassOf<BillOfMaterialIDType>() {
    return Classes::BillOfMaterialIDType;
}
template <>
inline const ClassInfo& ClassOf<BillOfMaterialsIDType>() {
    return Classes::BillOfMaterialsIDType;
}
template <>
inline const ClassInfo& ClassOf<BillOfResourcesIDType>() {
    return Classes::BillOfResourcesIDType;
}
template <>
inline const ClassInfo& ClassOf<CapabilityType1Type>() {
    return Classes::CapabilityType1Type;
}
template <>
inline const ClassInfo& ClassOf<CapabilityTypeType>() {
    return Classes::CapabilityTypeType;
}
template <>
inline const ClassInfo& ClassOf<CauseType>() {
    return Classes::CauseType;
}
template <>
inline const ClassInfo& ClassOf<CertificateOfAnalysisReferenceType>() {
    return Classes::CertificateOfAnalysisReferenceType;
}
template <>
inline const ClassInfo& ClassOf<ConfidenceFactorType>() {
    return Classes::ConfidenceFactorType;
}
template <>
inline const ClassInfo& ClassOf<CorrectionType>() {
    return Classes::CorrectionType;
}
template <>
inline const ClassInfo& ClassOf<DataType1Type>() {
    return Classes::DataType1Type;
}
template <>
inline const ClassInfo& ClassOf<DataTypeType>() {
    return Classes::DataTypeType;
}
template <>
inline const ClassInfo& ClassOf<Dependency1Type>() {
    return Classes::Dependency1Type;
}
template <>
inline const ClassInfo& ClassOf<DependencyType>() {
    return Classes::DependencyType;
}
template <>
inline const ClassInfo& ClassOf<DescriptionType>() {
    return Classes::DescriptionType;
}
template <>
inline const ClassInfo& ClassOf<EarliestStartTimeType>() {
    return Classes::EarliestStartTimeType;
}
template <>
inline const ClassInfo& ClassOf<EndTimeType>() {
    return Classes::EndTimeType;
}
template <>
inline const ClassInfo& ClassOf<EquipmentAssetMappingType>() {
    return Classes::EquipmentAssetMappingType;
}
template <>
inline const ClassInfo& ClassOf<EquipmentCapabilityTestSpecificationIDType>() {
    return Classes::EquipmentCapabilityTestSpecificationIDType;
}
template <>
inline const ClassInfo& ClassOf<EquipmentClassIDType>() {
    return Classes::EquipmentClassIDType;
}
template <>
inline const ClassInfo& ClassOf<EquipmentElementLevel1Type>() {
    return Classes::EquipmentElementLevel1Type;
}
template <>
inline const ClassInfo& ClassOf<EquipmentElementLevelType>() {
    return Classes::EquipmentElementLevelType;
}
template <>
inline const ClassInfo& ClassOf<EquipmentIDType>() {
    return Classes::EquipmentIDType;
}
template <>
inline const ClassInfo& ClassOf<EquipmentUseType>() {
    return Classes::EquipmentUseType;
}
template <>
inline const ClassInfo& ClassOf<ExpirationTimeType>() {
    return Classes::ExpirationTimeType;
}
template <>
inline const ClassInfo& ClassOf<HierarchyScopeType>() {
    return Classes::HierarchyScopeType;
}
template <>
inline const ClassInfo& ClassOf<JobOrderCommand1Type>() {
    return Classes::JobOrderCommand1Type;
}
template <>
inline const ClassInfo& ClassOf<JobOrderCommandType>() {
    return Classes::JobOrderCommandType;
}
template <>
inline const ClassInfo& ClassOf<JobOrderCommandRuleType>() {
    return Classes::JobOrderCommandRuleType;
}
template <>
inline const ClassInfo& ClassOf<JobOrderDispatchStatusType>() {
    return Classes::JobOrderDispatchStatusType;
}
template <>
inline const ClassInfo& ClassOf<LatestEndTimeType>() {
    return Classes::LatestEndTimeType;
}
template <>
inline const ClassInfo& ClassOf<LocationType>() {
    return Classes::LocationType;
}
template <>
inline const ClassInfo& ClassOf<ManufacturingBillIDType>() {
    return Classes::ManufacturingBillIDType;
}
template <>
inline const ClassInfo& ClassOf<MaterialActualIDType>() {
    return Classes::MaterialActualIDType;
}
template <>
inline const ClassInfo& ClassOf<MaterialCapabilityIDType>() {
    return Classes::MaterialCapabilityIDType;
}
template <>
inline const ClassInfo& ClassOf<MaterialClassIDType>() {
    return Classes::MaterialClassIDType;
}
template <>
inline const ClassInfo& ClassOf<MaterialDefinitionIDType>() {
    return Classes::MaterialDefinitionIDType;
}
template <>
inline const ClassInfo& ClassOf<MaterialLotIDType>() {
    return Classes::MaterialLotIDType;
}
template <>
inline const ClassInfo& ClassOf<MaterialRequirementIDType>() {
    return Classes::MaterialRequirementIDType;
}
template <>
inline const ClassInfo& ClassOf<MaterialSpecificationIDType>() {
    return Classes::MaterialSpecificationIDType;
}
template <>
inline const ClassInfo& ClassOf<MaterialSubLotIDType>() {
    return Classes::MaterialSubLotIDType;
}
template <>
inline const ClassInfo& ClassOf<MaterialTestSpecificationIDType>() {
    return Classes::MaterialTestSpecificationIDType;
}
template <>
inline const ClassInfo& ClassOf<MaterialUse1Type>() {
    return Classes::MaterialUse1Type;
}
template <>
inline const ClassInfo& ClassOf<MaterialUseType>() {
    return Classes::MaterialUseType;
}
template <>
inline const ClassInfo& ClassOf<OpEquipmentRequirementType>() {
    return Classes::OpEquipmentRequirementType;
}
template <>
inline const ClassInfo& ClassOf<OpEquipmentRequirementPropertyType>() {
    return Classes::OpEquipmentRequirementPropertyType;
}
template <>
inline const ClassInfo& ClassOf<OpPersonnelRequirementType>() {
    return Classes::OpPersonnelRequirementType;
}
template <>
inline const ClassInfo& ClassOf<OpPersonnelRequirementPropertyType>() {
    return Classes::OpPersonnelRequirementPropertyType;
}
template <>
inline const ClassInfo& ClassOf<OpPhysicalAssetRequirementType>() {
    return Classes::OpPhysicalAssetRequirementType;
}
template <>
inline const ClassInfo& ClassOf<OpPhysicalAssetRequirementPropertyType>() {
    return Classes::OpPhysicalAssetRequirementPropertyType;
}
template <>
inline const ClassInfo& ClassOf<OpMaterialRequirementType>() {
    return Classes::OpMaterialRequirementType;
}
template <>
inline const ClassInfo& ClassOf<OpMaterialRequirementPropertyType>() {
    return Classes::OpMaterialRequirementPropertyType;
}
template <>
inline const ClassInfo& ClassOf<OpPersonnelSpecificationType>() {
    return Classes::OpPersonnelSpecificationType;
}
template <>
inline const ClassInfo& ClassOf<OpPersonnelSpecificationPropertyType>() {
    return Classes::OpPersonnelSpecificationPropertyType;
}
template <>
inline const ClassInfo& ClassOf<OpEquipmentSpecificationType>() {
    return Classes::OpEquipmentSpecificationType;
}
template <>
inline const ClassInfo& ClassOf<OpEquipmentSpecificationPropertyType>() {
    return Classes::OpEquipmentSpecificationPropertyType;
}
template <>
inline const ClassInfo& ClassOf<OpPhysicalAssetSpecificationType>() {
    return Classes::OpPhysicalAssetSpecificationType;
}
template <>
inline const ClassInfo& ClassOf<OpPhysicalAssetSpecificationPropertyType>() {
    return Classes::OpPhysicalAssetSpecificationPropertyType;
}
template <>
inline const ClassInfo& ClassOf<OpMaterialSpecificationType>() {
    return Classes::OpMaterialSpecificationType;
}
template <>
inline const ClassInfo& ClassOf<OpMaterialSpecificationPropertyType>() {
    return Classes::OpMaterialSpecificationPropertyType;
}
template <>
inline const ClassInfo& ClassOf<OpPersonnelCapabilityType>() {
    return Classes::OpPersonnelCapabilityType;
}
template <>
inline const ClassInfo& ClassOf<OpPersonnelCapabilityPropertyType>() {
    return Classes::OpPersonnelCapabilityPropertyType;
}
template <>
inline const ClassInfo& ClassOf<OpEquipmentCapabilityType>() {
    return Classes::OpEquipmentCapabilityType;
}
template <>
inline const ClassInfo& ClassOf<OpEquipmentCapabilityPropertyType>() {
    return Classes::OpEquipmentCapabilityPropertyType;
}
template <>
inline const ClassInfo& ClassOf<OpPhysicalAssetCapabilityType>() {
    return Classes::OpPhysicalAssetCapabilityType;
}
template <>
inline const ClassInfo& ClassOf<OpPhysicalAssetCapabilityPropertyType>() {
    return Classes::OpPhysicalAssetCapabilityPropertyType;
}
template <>
inline const ClassInfo& ClassOf<OpMaterialCapabilityType>() {
    return Classes::OpMaterialCapabilityType;
}
template <>
inline const ClassInfo& ClassOf<OpMaterialCapabilityPropertyType>() {
    return Classes::OpMaterialCapabilityPropertyType;
}
template <>
inline const ClassInfo& ClassOf<OperationsDefinitionIDType>() {
    return Classes::OperationsDefinitionIDType;
}
template <>
inline const ClassInfo& ClassOf<OperationsRequestIDType>() {
    return Classes::OperationsRequestIDType;
}
template <>
inline const ClassInfo& ClassOf<OperationsScheduleIDType>() {
    return Classes::OperationsScheduleIDType;
}
template <>
inline const ClassInfo& ClassOf<OperationsSegmentIDType>() {
    return Classes::OperationsSegmentIDType;
}
template <>
inline const ClassInfo& ClassOf<OperationsType1Type>() {
    return Classes::OperationsType1Type;
}
template <>
inline const ClassInfo& ClassOf<OperationsTypeType>() {
    return Classes::OperationsTypeType;
}
template <>
inline const ClassInfo& ClassOf<OtherDependencyType>() {
    return Classes::OtherDependencyType;
}
template <>
inline const ClassInfo& ClassOf<ParameterIDType>() {
    return Classes::ParameterIDType;
}
template <>
inline const ClassInfo& ClassOf<ParameterType>() {
    return Classes::ParameterType;
}
template <>
inline const ClassInfo& ClassOf<PersonIDType>() {
    return Classes::PersonIDType;
}
template <>
inline const ClassInfo& ClassOf<PersonNameType>() {
    return Classes::PersonNameType;
}
template <>
inline const ClassInfo& ClassOf<PersonnelClassIDType>() {
    return Classes::PersonnelClassIDType;
}
template <>
inline const ClassInfo& ClassOf<PersonnelUseType>() {
    return Classes::PersonnelUseType;
}
template <>
inline const ClassInfo& ClassOf<PhysicalAssetActualIDType>() {
    return Classes::PhysicalAssetActualIDType;
}
template <>
inline const ClassInfo& ClassOf<PhysicalAssetCapabilityTestSpecificationIDType>() {
    return Classes::PhysicalAssetCapabilityTestSpecificationIDType;
}
template <>
inline const ClassInfo& ClassOf<PhysicalAssetClassIDType>() {
    return Classes::PhysicalAssetClassIDType;
}
template <>
inline const ClassInfo& ClassOf<PhysicalAssetIDType>() {
    return Classes::PhysicalAssetIDType;
}
template <>
inline const ClassInfo& ClassOf<PhysicalAssetUseType>() {
    return Classes::PhysicalAssetUseType;
}
template <>
inline const ClassInfo& ClassOf<PlannedFinishTimeType>() {
    return Classes::PlannedFinishTimeType;
}
template <>
inline const ClassInfo& ClassOf<PlannedStartTimeType>() {
    return Classes::PlannedStartTimeType;
}
template <>
inline const ClassInfo& ClassOf<PriorityType>() {
    return Classes::PriorityType;
}
template <>
inline const ClassInfo& ClassOf<ProblemType>() {
    return Classes::ProblemType;
}
template <>
inline const ClassInfo& ClassOf<ProcessSegmentIDType>() {
    return Classes::ProcessSegmentIDType;
}
template <>
inline const ClassInfo& ClassOf<ProductionScheduleIDType>() {
    return Classes::ProductionScheduleIDType;
}
template <>
inline const ClassInfo& ClassOf<ProductProductionRuleIDType>() {
    return Classes::ProductProductionRuleIDType;
}
template <>
inline const ClassInfo& ClassOf<ProductProductionRuleType>() {
    return Classes::ProductProductionRuleType;
}
template <>
inline const ClassInfo& ClassOf<ProductionRequestIDType>() {
    return Classes::ProductionRequestIDType;
}
template <>
inline const ClassInfo& ClassOf<ProductSegmentIDType>() {
    return Classes::ProductSegmentIDType;
}
template <>
inline const ClassInfo& ClassOf<PropertyIDType>() {
    return Classes::PropertyIDType;
}
template <>
inline const ClassInfo& ClassOf<PublishedDateType>() {
    return Classes::PublishedDateType;
}
template <>
inline const ClassInfo& ClassOf<QualificationTestSpecificationIDType>() {
    return Classes::QualificationTestSpecificationIDType;
}
template <>
inline const ClassInfo& ClassOf<QuantityStringType>() {
    return Classes::QuantityStringType;
}
template <>
inline const ClassInfo& ClassOf<QuantityValueType>() {
    return Classes::QuantityValueType;
}
template <>
inline const ClassInfo& ClassOf<ReasonType>() {
    return Classes::ReasonType;
}
template <>
inline const ClassInfo& ClassOf<RelationshipForm1Type>() {
    return Classes::RelationshipForm1Type;
}
template <>
inline const ClassInfo& ClassOf<RelationshipFormType>() {
    return Classes::RelationshipFormType;
}
template <>
inline const ClassInfo& ClassOf<RelationshipType1Type>() {
    return Classes::RelationshipType1Type;
}
template <>
inline const ClassInfo& ClassOf<RelationshipTypeType>() {
    return Classes::RelationshipTypeType;
}
template <>
inline const ClassInfo& ClassOf<RequestedCompletionDateType>() {
    return Classes::RequestedCompletionDateType;
}
template <>
inline const ClassInfo& ClassOf<RequestedPriorityType>() {
    return Classes::RequestedPriorityType;
}
template <>
inline const ClassInfo& ClassOf<RequestState1Type>() {
    return Classes::RequestState1Type;
}
template <>
inline const ClassInfo& ClassOf<RequestStateType>() {
    return Classes::RequestStateType;
}
template <>
inline const ClassInfo& ClassOf<RequiredByRequestedSegmentResponse1Type>() {
    return Classes::RequiredByRequestedSegmentResponse1Type;
}
template <>
inline const ClassInfo& ClassOf<RequiredByRequestedSegmentResponseType>() {
    return Classes::RequiredByRequestedSegmentResponseType;
}
template <>
inline const ClassInfo& ClassOf<ResourceNetworkConnectionIDType>() {
    return Classes::ResourceNetworkConnectionIDType;
}
template <>
inline const ClassInfo& ClassOf<ResourceIDType>() {
    return Classes::ResourceIDType;
}
template <>
inline const ClassInfo& ClassOf<ResourceReferenceType1Type>() {
    return Classes::ResourceReferenceType1Type;
}
template <>
inline const ClassInfo& ClassOf<ResourceReferenceTypeType>() {
    return Classes::ResourceReferenceTypeType;
}
template <>
inline const ClassInfo& ClassOf<ResourcesType>() {
    return Classes::ResourcesType;
}
template <>
inline const ClassInfo& ClassOf<ResponseState1Type>() {
    return Classes::ResponseState1Type;
}
template <>
inline const ClassInfo& ClassOf<ResponseStateType>() {
    return Classes::ResponseStateType;
}
template <>
inline const ClassInfo& ClassOf<ResultType>() {
    return Classes::ResultType;
}
template <>
inline const ClassInfo& ClassOf<SegmentDependencyType>() {
    return Classes::SegmentDependencyType;
}
template <>
inline const ClassInfo& ClassOf<StartTimeType>() {
    return Classes::StartTimeType;
}
template <>
inline const ClassInfo& ClassOf<StatusTimeType>() {
    return Classes::StatusTimeType;
}
template <>
inline const ClassInfo& ClassOf<StatusType>() {
    return Classes::StatusType;
}
template <>
inline const ClassInfo& ClassOf<StorageLocationType>() {
    return Classes::StorageLocationType;
}
template <>
inline const ClassInfo& ClassOf<StorageHierarchyScopeType>() {
    return Classes::StorageHierarchyScopeType;
}
template <>
inline const ClassInfo& ClassOf<TestDateTimeType>() {
    return Classes::TestDateTimeType;
}
template <>
inline const ClassInfo& ClassOf<TestResultType>() {
    return Classes::TestResultType;
}
template <>
inline const ClassInfo& ClassOf<UnitOfMeasureType>() {
    return Classes::UnitOfMeasureType;
}
template <>
inline const ClassInfo& ClassOf<ValueStringType>() {
    return Classes::ValueStringType;
}
template <>
inline const ClassInfo& ClassOf<ValueType>() {
    return Classes::ValueType;
}
template <>
inline const ClassInfo& ClassOf<VersionType>() {
    return Classes::VersionType;
}
template <>
inline const ClassInfo& ClassOf<WorkRequestIDType>() {
    return Classes::WorkRequestIDType;
}
template <>
inline const ClassInfo& ClassOf<WorkScheduleIDType>() {
    return Classes::WorkScheduleIDType;
}
template <>
inline const ClassInfo& ClassOf<WorkType1Type>() {
    return Classes::WorkType1Type;
}
template <>
inline const ClassInfo& ClassOf<WorkTypeType>() {
    return Classes::WorkTypeType;
}
template <>
inline const ClassInfo& ClassOf<TransAcknowledgeType>() {
    return Classes::TransAcknowledgeType;
}
template <>
inline const ClassInfo& ClassOf<TransActionCriteriaType>() {
    return Classes::TransActionCriteriaType;
}
template <>
inline const ClassInfo& ClassOf<TransApplicationAreaType>() {
    return Classes::TransApplicationAreaType;
}
template <>
inline const ClassInfo& ClassOf<TransChangeType>() {
    return Classes::TransChangeType;
}
template <>
inline const ClassInfo& ClassOf<TransChangeStatusType>() {
    return Classes::TransChangeStatusType;
}
template <>
inline const ClassInfo& ClassOf<TransConfirmationCodeType>() {
    return Classes::TransConfirmationCodeType;
}
template <>
inline const ClassInfo& ClassOf<TransConfirmType>() {
    return Classes::TransConfirmType;
}
template <>
inline const ClassInfo& ClassOf<TransExpression1Type>() {
    return Classes::TransExpression1Type;
}
template <>
inline const ClassInfo& ClassOf<TransExpressionType>() {
    return Classes::TransExpressionType;
}
template <>
inline const ClassInfo& ClassOf<TransProcessType>() {
    return Classes::TransProcessType;
}
template <>
inline const ClassInfo& ClassOf<TransReceiverType>() {
    return Classes::TransReceiverType;
}
template <>
inline const ClassInfo& ClassOf<TransRespondType>() {
    return Classes::TransRespondType;
}
template <>
inline const ClassInfo& ClassOf<TransResponseCriteriaType>() {
    return Classes::TransResponseCriteriaType;
}
template <>
inline const ClassInfo& ClassOf<TransSenderType>() {
    return Classes::TransSenderType;
}
template <>
inline const ClassInfo& ClassOf<TransShowType>() {
    return Classes::TransShowType;
}
template <>
inline const ClassInfo& ClassOf<TransSignatureType>() {
    return Classes::TransSignatureType;
}
template <>
inline const ClassInfo& ClassOf<TransStateChangeType>() {
    return Classes::TransStateChangeType;
}
template <>
inline const ClassInfo& ClassOf<TransUserAreaType>() {
    return Classes::TransUserAreaType;
}

}  // namespace Zyvo::Isa95::B2MML::v0600
