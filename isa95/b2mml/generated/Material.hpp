// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#pragma once

#include "isa95/b2mml/ModelClass.hpp"
#include "isa95/b2mml/generated/Forward.hpp"
#include "isa95/b2mml/generated/Common.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

// global element "MaterialInformation"
struct MaterialInformationType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    Box<PublishedDateType> PublishedDate;
    List<MaterialClassType> MaterialClass;
    List<MaterialDefinitionType> MaterialDefinition;
    List<MaterialLotType> MaterialLot;
    List<MaterialSubLotType> MaterialSubLot;
    List<MaterialTestSpecificationType> MaterialTestSpecification;

    ZYVO_B2MML_CLASS(MaterialInformationType);
};

// global element "MaterialClass"
struct MaterialClassType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    List<MaterialClassPropertyType> MaterialClassProperty;
    List<MaterialDefinitionIDType> MaterialDefinitionID;
    List<MaterialTestSpecificationIDType> MaterialTestSpecificationID;
    List<MaterialClassIDType> AssemblyClassID;
    Box<AssemblyTypeType> AssemblyType;
    Box<AssemblyRelationshipType> AssemblyRelationship;

    ZYVO_B2MML_CLASS(MaterialClassType);
};

struct MaterialClassPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<MaterialClassPropertyType> MaterialClassProperty;
    List<MaterialTestSpecificationIDType> MaterialTestSpecificationID;

    ZYVO_B2MML_CLASS(MaterialClassPropertyType);
};

// global element "MaterialDefinition"
struct MaterialDefinitionType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    List<MaterialDefinitionPropertyType> MaterialDefinitionProperty;
    List<MaterialClassIDType> MaterialClassID;
    List<MaterialLotIDType> MaterialLotID;
    List<MaterialTestSpecificationIDType> MaterialTestSpecificationID;
    List<MaterialDefinitionIDType> AssemblylDefinitionID;
    Box<AssemblyTypeType> AssemblyType;
    Box<AssemblyRelationshipType> AssemblyRelationship;

    ZYVO_B2MML_CLASS(MaterialDefinitionType);
};

struct MaterialDefinitionPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<MaterialDefinitionPropertyType> MaterialDefinitionProperty;
    List<MaterialTestSpecificationIDType> MaterialTestSpecificationID;

    ZYVO_B2MML_CLASS(MaterialDefinitionPropertyType);
};

// global element "MaterialLot"
struct MaterialLotType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    Box<MaterialDefinitionIDType> MaterialDefinitionID;
    Box<StatusType> Status;
    List<MaterialLotPropertyType> MaterialLotProperty;
    List<MaterialSubLotType> MaterialSubLot;
    Box<StorageHierarchyScopeType> StorageLocation;
    List<QuantityValueType> Quantity;
    List<MaterialTestSpecificationIDType> MaterialTestSpecificationID;
    List<MaterialLotType> AssemblyLotID;
    List<MaterialSubLotType> AssemblySubLotID;
    Box<AssemblyTypeType> AssemblyType;
    Box<AssemblyRelationshipType> AssemblyRelationship;

    ZYVO_B2MML_CLASS(MaterialLotType);
};

struct MaterialLotPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<MaterialLotPropertyType> MaterialLotProperty;
    List<MaterialTestSpecificationIDType> MaterialTestSpecificationID;
    List<TestResultType> TestResult;

    ZYVO_B2MML_CLASS(MaterialLotPropertyType);
};

// global element "MaterialSubLot"
struct MaterialSubLotType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    Box<StatusType> Status;
    List<MaterialLotPropertyType> MaterialSublotProperty;
    Box<StorageHierarchyScopeType> StorageLocation;
    List<QuantityValueType> Quantity;
    List<MaterialSubLotType> MaterialSubLot;
    Box<MaterialLotIDType> MaterialLotID;
    List<MaterialLotType> AssemblyLotID;
    List<MaterialSubLotType> AssemblySubLotID;
    Box<AssemblyTypeType> AssemblyType;
    Box<AssemblyRelationshipType> AssemblyRelationship;

    ZYVO_B2MML_CLASS(MaterialSubLotType);
};

// global element "MaterialTestSpecification"
struct MaterialTestSpecificationType {
    Box<NameType> Name;
    List<DescriptionType> Description;
    Box<VersionType> Version;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    List<TestedMaterialClassPropertyType> TestedMaterialClassProperty;
    List<TestedMaterialDefinitionPropertyType> TestedMaterialDefinitionProperty;
    List<TestedMaterialLotPropertyType> TestedMaterialLotProperty;

    ZYVO_B2MML_CLASS(MaterialTestSpecificationType);
};

struct TestedMaterialClassPropertyType {
    Box<MaterialClassIDType> MaterialClassID;
    Box<PropertyIDType> PropertyID;

    ZYVO_B2MML_CLASS(TestedMaterialClassPropertyType);
};

struct TestedMaterialDefinitionPropertyType {
    Box<MaterialDefinitionIDType> MaterialDefinitionID;
    Box<PropertyIDType> PropertyID;

    ZYVO_B2MML_CLASS(TestedMaterialDefinitionPropertyType);
};

struct TestedMaterialLotPropertyType {
    Box<MaterialLotIDType> MaterialLotID;
    Box<PropertyIDType> PropertyID;

    ZYVO_B2MML_CLASS(TestedMaterialLotPropertyType);
};

// global element "GetMaterialInformation"
struct GetMaterialInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetMaterialInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetMaterialInformationType);
};

// anonymous type
struct GetMaterialInformationTypeDataArea {
    List<std::string> Get;
    List<MaterialInformationType> MaterialInformation;

    ZYVO_B2MML_CLASS(GetMaterialInformationTypeDataArea);
};

// global element "ShowMaterialInformation"
struct ShowMaterialInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowMaterialInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowMaterialInformationType);
};

// anonymous type
struct ShowMaterialInformationTypeDataArea {
    Box<TransShowType> Show;
    List<MaterialInformationType> MaterialInformation;

    ZYVO_B2MML_CLASS(ShowMaterialInformationTypeDataArea);
};

// global element "ProcessMaterialInformation"
struct ProcessMaterialInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessMaterialInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessMaterialInformationType);
};

// anonymous type
struct ProcessMaterialInformationTypeDataArea {
    Box<TransProcessType> Process;
    List<MaterialInformationType> MaterialInformation;

    ZYVO_B2MML_CLASS(ProcessMaterialInformationTypeDataArea);
};

// global element "AcknowledgeMaterialInformation"
struct AcknowledgeMaterialInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeMaterialInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeMaterialInformationType);
};

// anonymous type
struct AcknowledgeMaterialInformationTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<MaterialInformationType> MaterialInformation;

    ZYVO_B2MML_CLASS(AcknowledgeMaterialInformationTypeDataArea);
};

// global element "ChangeMaterialInformation"
struct ChangeMaterialInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeMaterialInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeMaterialInformationType);
};

// anonymous type
struct ChangeMaterialInformationTypeDataArea {
    Box<TransChangeType> Change;
    List<MaterialInformationType> MaterialInformation;

    ZYVO_B2MML_CLASS(ChangeMaterialInformationTypeDataArea);
};

// global element "RespondMaterialInformation"
struct RespondMaterialInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondMaterialInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondMaterialInformationType);
};

// anonymous type
struct RespondMaterialInformationTypeDataArea {
    Box<TransRespondType> Respond;
    List<MaterialInformationType> MaterialInformation;

    ZYVO_B2MML_CLASS(RespondMaterialInformationTypeDataArea);
};

// global element "CancelMaterialInformation"
struct CancelMaterialInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelMaterialInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelMaterialInformationType);
};

// anonymous type
struct CancelMaterialInformationTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<MaterialInformationType> MaterialInformation;

    ZYVO_B2MML_CLASS(CancelMaterialInformationTypeDataArea);
};

// global element "SyncMaterialInformation"
struct SyncMaterialInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncMaterialInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncMaterialInformationType);
};

// anonymous type
struct SyncMaterialInformationTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<MaterialInformationType> MaterialInformation;

    ZYVO_B2MML_CLASS(SyncMaterialInformationTypeDataArea);
};

// global element "GetMaterialClass"
struct GetMaterialClassType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetMaterialClassTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetMaterialClassType);
};

// anonymous type
struct GetMaterialClassTypeDataArea {
    List<std::string> Get;
    List<MaterialClassType> MaterialClass;

    ZYVO_B2MML_CLASS(GetMaterialClassTypeDataArea);
};

// global element "ShowMaterialClass"
struct ShowMaterialClassType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowMaterialClassTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowMaterialClassType);
};

// anonymous type
struct ShowMaterialClassTypeDataArea {
    Box<TransShowType> Show;
    List<MaterialClassType> MaterialClass;

    ZYVO_B2MML_CLASS(ShowMaterialClassTypeDataArea);
};

// global element "ProcessMaterialClass"
struct ProcessMaterialClassType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessMaterialClassTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessMaterialClassType);
};

// anonymous type
struct ProcessMaterialClassTypeDataArea {
    Box<TransProcessType> Process;
    List<MaterialClassType> MaterialClass;

    ZYVO_B2MML_CLASS(ProcessMaterialClassTypeDataArea);
};

// global element "AcknowledgeMaterialClass"
struct AcknowledgeMaterialClassType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeMaterialClassTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeMaterialClassType);
};

// anonymous type
struct AcknowledgeMaterialClassTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<MaterialClassType> MaterialClass;

    ZYVO_B2MML_CLASS(AcknowledgeMaterialClassTypeDataArea);
};

// global element "ChangeMaterialClass"
struct ChangeMaterialClassType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeMaterialClassTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeMaterialClassType);
};

// anonymous type
struct ChangeMaterialClassTypeDataArea {
    Box<TransChangeType> Change;
    List<MaterialClassType> MaterialClass;

    ZYVO_B2MML_CLASS(ChangeMaterialClassTypeDataArea);
};

// global element "RespondMaterialClass"
struct RespondMaterialClassType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondMaterialClassTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondMaterialClassType);
};

// anonymous type
struct RespondMaterialClassTypeDataArea {
    Box<TransRespondType> Respond;
    List<MaterialClassType> MaterialClass;

    ZYVO_B2MML_CLASS(RespondMaterialClassTypeDataArea);
};

// global element "CancelMaterialClass"
struct CancelMaterialClassType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelMaterialClassTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelMaterialClassType);
};

// anonymous type
struct CancelMaterialClassTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<MaterialClassType> MaterialClass;

    ZYVO_B2MML_CLASS(CancelMaterialClassTypeDataArea);
};

// global element "SyncMaterialClass"
struct SyncMaterialClassType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncMaterialClassTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncMaterialClassType);
};

// anonymous type
struct SyncMaterialClassTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<MaterialClassType> MaterialClass;

    ZYVO_B2MML_CLASS(SyncMaterialClassTypeDataArea);
};

// global element "GetMaterialDefinition"
struct GetMaterialDefinitionType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetMaterialDefinitionTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetMaterialDefinitionType);
};

// anonymous type
struct GetMaterialDefinitionTypeDataArea {
    List<std::string> Get;
    List<MaterialDefinitionType> MaterialDefinition;

    ZYVO_B2MML_CLASS(GetMaterialDefinitionTypeDataArea);
};

// global element "ShowMaterialDefinition"
struct ShowMaterialDefinitionType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowMaterialDefinitionTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowMaterialDefinitionType);
};

// anonymous type
struct ShowMaterialDefinitionTypeDataArea {
    Box<TransShowType> Show;
    List<MaterialDefinitionType> MaterialDefinition;

    ZYVO_B2MML_CLASS(ShowMaterialDefinitionTypeDataArea);
};

// global element "ProcessMaterialDefinition"
struct ProcessMaterialDefinitionType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessMaterialDefinitionTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessMaterialDefinitionType);
};

// anonymous type
struct ProcessMaterialDefinitionTypeDataArea {
    Box<TransProcessType> Process;
    List<MaterialDefinitionType> MaterialDefinition;

    ZYVO_B2MML_CLASS(ProcessMaterialDefinitionTypeDataArea);
};

// global element "AcknowledgeMaterialDefinition"
struct AcknowledgeMaterialDefinitionType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeMaterialDefinitionTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeMaterialDefinitionType);
};

// anonymous type
struct AcknowledgeMaterialDefinitionTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<MaterialDefinitionType> MaterialDefinition;

    ZYVO_B2MML_CLASS(AcknowledgeMaterialDefinitionTypeDataArea);
};

// global element "ChangeMaterialDefinition"
struct ChangeMaterialDefinitionType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeMaterialDefinitionTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeMaterialDefinitionType);
};

// anonymous type
struct ChangeMaterialDefinitionTypeDataArea {
    Box<TransChangeType> Change;
    List<MaterialDefinitionType> MaterialDefinition;

    ZYVO_B2MML_CLASS(ChangeMaterialDefinitionTypeDataArea);
};

// global element "RespondMaterialDefinition"
struct RespondMaterialDefinitionType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondMaterialDefinitionTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondMaterialDefinitionType);
};

// anonymous type
struct RespondMaterialDefinitionTypeDataArea {
    Box<TransRespondType> Respond;
    List<MaterialDefinitionType> MaterialDefinition;

    ZYVO_B2MML_CLASS(RespondMaterialDefinitionTypeDataArea);
};

// global element "CancelMaterialDefinition"
struct CancelMaterialDefinitionType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelMaterialDefinitionTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelMaterialDefinitionType);
};

// anonymous type
struct CancelMaterialDefinitionTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<MaterialDefinitionType> MaterialDefinition;

    ZYVO_B2MML_CLASS(CancelMaterialDefinitionTypeDataArea);
};

// global element "SyncMaterialDefinition"
struct SyncMaterialDefinitionType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncMaterialDefinitionTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncMaterialDefinitionType);
};

// anonymous type
struct SyncMaterialDefinitionTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<MaterialDefinitionType> MaterialDefinition;

    ZYVO_B2MML_CLASS(SyncMaterialDefinitionTypeDataArea);
};

// global element "GetMaterialLot"
struct GetMaterialLotType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetMaterialLotTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetMaterialLotType);
};

// anonymous type
struct GetMaterialLotTypeDataArea {
    List<std::string> Get;
    List<MaterialLotType> MaterialLot;

    ZYVO_B2MML_CLASS(GetMaterialLotTypeDataArea);
};

// global element "ShowMaterialLot"
struct ShowMaterialLotType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowMaterialLotTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowMaterialLotType);
};

// anonymous type
struct ShowMaterialLotTypeDataArea {
    Box<TransShowType> Show;
    List<MaterialLotType> MaterialLot;

    ZYVO_B2MML_CLASS(ShowMaterialLotTypeDataArea);
};

// global element "ProcessMaterialLot"
struct ProcessMaterialLotType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessMaterialLotTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessMaterialLotType);
};

// anonymous type
struct ProcessMaterialLotTypeDataArea {
    Box<TransProcessType> Process;
    List<MaterialLotType> MaterialLot;

    ZYVO_B2MML_CLASS(ProcessMaterialLotTypeDataArea);
};

// global element "AcknowledgeMaterialLot"
struct AcknowledgeMaterialLotType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeMaterialLotTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeMaterialLotType);
};

// anonymous type
struct AcknowledgeMaterialLotTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<MaterialLotType> MaterialLot;

    ZYVO_B2MML_CLASS(AcknowledgeMaterialLotTypeDataArea);
};

// global element "ChangeMaterialLot"
struct ChangeMaterialLotType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeMaterialLotTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeMaterialLotType);
};

// anonymous type
struct ChangeMaterialLotTypeDataArea {
    Box<TransChangeType> Change;
    List<MaterialLotType> MaterialLot;

    ZYVO_B2MML_CLASS(ChangeMaterialLotTypeDataArea);
};

// global element "RespondMaterialLot"
struct RespondMaterialLotType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondMaterialLotTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondMaterialLotType);
};

// anonymous type
struct RespondMaterialLotTypeDataArea {
    Box<TransRespondType> Respond;
    List<MaterialLotType> MaterialLot;

    ZYVO_B2MML_CLASS(RespondMaterialLotTypeDataArea);
};

// global element "CancelMaterialLot"
struct CancelMaterialLotType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelMaterialLotTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelMaterialLotType);
};

// anonymous type
struct CancelMaterialLotTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<MaterialLotType> MaterialLot;

    ZYVO_B2MML_CLASS(CancelMaterialLotTypeDataArea);
};

// global element "SyncMaterialLot"
struct SyncMaterialLotType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncMaterialLotTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncMaterialLotType);
};

// anonymous type
struct SyncMaterialLotTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<MaterialLotType> MaterialLot;

    ZYVO_B2MML_CLASS(SyncMaterialLotTypeDataArea);
};

// global element "GetMaterialSubLot"
struct GetMaterialSubLotType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetMaterialSubLotTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetMaterialSubLotType);
};

// anonymous type
struct GetMaterialSubLotTypeDataArea {
    List<std::string> Get;
    List<MaterialSubLotType> MaterialSubLot;

    ZYVO_B2MML_CLASS(GetMaterialSubLotTypeDataArea);
};

// global element "ShowMaterialSubLot"
struct ShowMaterialSubLotType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowMaterialSubLotTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowMaterialSubLotType);
};

// anonymous type
struct ShowMaterialSubLotTypeDataArea {
    Box<TransShowType> Show;
    List<MaterialSubLotType> MaterialSubLot;

    ZYVO_B2MML_CLASS(ShowMaterialSubLotTypeDataArea);
};

// global element "ProcessMaterialSubLot"
struct ProcessMaterialSubLotType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessMaterialSubLotTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessMaterialSubLotType);
};

// anonymous type
struct ProcessMaterialSubLotTypeDataArea {
    Box<TransProcessType> Process;
    List<MaterialSubLotType> MaterialSubLot;

    ZYVO_B2MML_CLASS(ProcessMaterialSubLotTypeDataArea);
};

// global element "AcknowledgeMaterialSubLot"
struct AcknowledgeMaterialSubLotType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeMaterialSubLotTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeMaterialSubLotType);
};

// anonymous type
struct AcknowledgeMaterialSubLotTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<MaterialSubLotType> MaterialSubLot;

    ZYVO_B2MML_CLASS(AcknowledgeMaterialSubLotTypeDataArea);
};

// global element "ChangeMaterialSubLot"
struct ChangeMaterialSubLotType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeMaterialSubLotTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeMaterialSubLotType);
};

// anonymous type
struct ChangeMaterialSubLotTypeDataArea {
    Box<TransChangeType> Change;
    List<MaterialSubLotType> MaterialSubLot;

    ZYVO_B2MML_CLASS(ChangeMaterialSubLotTypeDataArea);
};

// global element "RespondMaterialSubLot"
struct RespondMaterialSubLotType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondMaterialSubLotTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondMaterialSubLotType);
};

// anonymous type
struct RespondMaterialSubLotTypeDataArea {
    Box<TransRespondType> Respond;
    List<MaterialSubLotType> MaterialSubLot;

    ZYVO_B2MML_CLASS(RespondMaterialSubLotTypeDataArea);
};

// global element "CancelMaterialSubLot"
struct CancelMaterialSubLotType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelMaterialSubLotTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelMaterialSubLotType);
};

// anonymous type
struct CancelMaterialSubLotTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<MaterialSubLotType> MaterialSubLot;

    ZYVO_B2MML_CLASS(CancelMaterialSubLotTypeDataArea);
};

// global element "SyncMaterialSubLot"
struct SyncMaterialSubLotType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncMaterialSubLotTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncMaterialSubLotType);
};

// anonymous type
struct SyncMaterialSubLotTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<MaterialSubLotType> MaterialSubLot;

    ZYVO_B2MML_CLASS(SyncMaterialSubLotTypeDataArea);
};

// global element "GetMaterialTestSpec"
struct GetMaterialTestSpecType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetMaterialTestSpecTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetMaterialTestSpecType);
};

// anonymous type
struct GetMaterialTestSpecTypeDataArea {
    List<std::string> Get;
    List<MaterialTestSpecificationType> MaterialTestSpec;

    ZYVO_B2MML_CLASS(GetMaterialTestSpecTypeDataArea);
};

// global element "ShowMaterialTestSpec"
struct ShowMaterialTestSpecType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowMaterialTestSpecTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowMaterialTestSpecType);
};

// anonymous type
struct ShowMaterialTestSpecTypeDataArea {
    Box<TransShowType> Show;
    List<MaterialTestSpecificationType> MaterialTestSpec;

    ZYVO_B2MML_CLASS(ShowMaterialTestSpecTypeDataArea);
};

// global element "ProcessMaterialTestSpec"
struct ProcessMaterialTestSpecType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessMaterialTestSpecTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessMaterialTestSpecType);
};

// anonymous type
struct ProcessMaterialTestSpecTypeDataArea {
    Box<TransProcessType> Process;
    List<MaterialTestSpecificationType> MaterialTestSpec;

    ZYVO_B2MML_CLASS(ProcessMaterialTestSpecTypeDataArea);
};

// global element "AcknowledgeMaterialTestSpec"
struct AcknowledgeMaterialTestSpecType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeMaterialTestSpecTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeMaterialTestSpecType);
};

// anonymous type
struct AcknowledgeMaterialTestSpecTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<MaterialTestSpecificationType> MaterialTestSpec;

    ZYVO_B2MML_CLASS(AcknowledgeMaterialTestSpecTypeDataArea);
};

// global element "ChangeMaterialTestSpec"
struct ChangeMaterialTestSpecType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeMaterialTestSpecTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeMaterialTestSpecType);
};

// anonymous type
struct ChangeMaterialTestSpecTypeDataArea {
    Box<TransChangeType> Change;
    List<MaterialTestSpecificationType> MaterialTestSpec;

    ZYVO_B2MML_CLASS(ChangeMaterialTestSpecTypeDataArea);
};

// global element "RespondMaterialTestSpec"
struct RespondMaterialTestSpecType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondMaterialTestSpecTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondMaterialTestSpecType);
};

// anonymous type
struct RespondMaterialTestSpecTypeDataArea {
    Box<TransRespondType> Respond;
    List<MaterialTestSpecificationType> MaterialTestSpec;

    ZYVO_B2MML_CLASS(RespondMaterialTestSpecTypeDataArea);
};

// global element "CancelMaterialTestSpec"
struct CancelMaterialTestSpecType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelMaterialTestSpecTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelMaterialTestSpecType);
};

// anonymous type
struct CancelMaterialTestSpecTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<MaterialTestSpecificationType> MaterialTestSpec;

    ZYVO_B2MML_CLASS(CancelMaterialTestSpecTypeDataArea);
};

// global element "SyncMaterialTestSpec"
struct SyncMaterialTestSpecType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncMaterialTestSpecTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncMaterialTestSpecType);
};

// anonymous type
struct SyncMaterialTestSpecTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<MaterialTestSpecificationType> MaterialTestSpec;

    ZYVO_B2MML_CLASS(SyncMaterialTestSpecTypeDataArea);
};

template <>
inline const ClassInfo& ClassOf<MaterialInformationType>() {
    return Classes::MaterialInformationType;
}
template <>
inline const ClassInfo& ClassOf<MaterialClassType>() {
    return Classes::MaterialClassType;
}
template <>
inline const ClassInfo& ClassOf<MaterialClassPropertyType>() {
    return Classes::MaterialClassPropertyType;
}
template <>
inline const ClassInfo& ClassOf<MaterialDefinitionType>() {
    return Classes::MaterialDefinitionType;
}
template <>
inline const ClassInfo& ClassOf<MaterialDefinitionPropertyType>() {
    return Classes::MaterialDefinitionPropertyType;
}
template <>
inline const ClassInfo& ClassOf<MaterialLotType>() {
    return Classes::MaterialLotType;
}
template <>
inline const ClassInfo& ClassOf<MaterialLotPropertyType>() {
    return Classes::MaterialLotPropertyType;
}
template <>
inline const ClassInfo& ClassOf<MaterialSubLotType>() {
    return Classes::MaterialSubLotType;
}
template <>
inline const ClassInfo& ClassOf<MaterialTestSpecificationType>() {
    return Classes::MaterialTestSpecificationType;
}
template <>
inline const ClassInfo& ClassOf<TestedMaterialClassPropertyType>() {
    return Classes::TestedMaterialClassPropertyType;
}
template <>
inline const ClassInfo& ClassOf<TestedMaterialDefinitionPropertyType>() {
    return Classes::TestedMaterialDefinitionPropertyType;
}
template <>
inline const ClassInfo& ClassOf<TestedMaterialLotPropertyType>() {
    return Classes::TestedMaterialLotPropertyType;
}
template <>
inline const ClassInfo& ClassOf<GetMaterialInformationType>() {
    return Classes::GetMaterialInformationType;
}
template <>
inline const ClassInfo& ClassOf<GetMaterialInformationTypeDataArea>() {
    return Classes::GetMaterialInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowMaterialInformationType>() {
    return Classes::ShowMaterialInformationType;
}
template <>
inline const ClassInfo& ClassOf<ShowMaterialInformationTypeDataArea>() {
    return Classes::ShowMaterialInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessMaterialInformationType>() {
    return Classes::ProcessMaterialInformationType;
}
template <>
inline const ClassInfo& ClassOf<ProcessMaterialInformationTypeDataArea>() {
    return Classes::ProcessMaterialInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeMaterialInformationType>() {
    return Classes::AcknowledgeMaterialInformationType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeMaterialInformationTypeDataArea>() {
    return Classes::AcknowledgeMaterialInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeMaterialInformationType>() {
    return Classes::ChangeMaterialInformationType;
}
template <>
inline const ClassInfo& ClassOf<ChangeMaterialInformationTypeDataArea>() {
    return Classes::ChangeMaterialInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondMaterialInformationType>() {
    return Classes::RespondMaterialInformationType;
}
template <>
inline const ClassInfo& ClassOf<RespondMaterialInformationTypeDataArea>() {
    return Classes::RespondMaterialInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelMaterialInformationType>() {
    return Classes::CancelMaterialInformationType;
}
template <>
inline const ClassInfo& ClassOf<CancelMaterialInformationTypeDataArea>() {
    return Classes::CancelMaterialInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncMaterialInformationType>() {
    return Classes::SyncMaterialInformationType;
}
template <>
inline const ClassInfo& ClassOf<SyncMaterialInformationTypeDataArea>() {
    return Classes::SyncMaterialInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<GetMaterialClassType>() {
    return Classes::GetMaterialClassType;
}
template <>
inline const ClassInfo& ClassOf<GetMaterialClassTypeDataArea>() {
    return Classes::GetMaterialClassTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowMaterialClassType>() {
    return Classes::ShowMaterialClassType;
}
template <>
inline const ClassInfo& ClassOf<ShowMaterialClassTypeDataArea>() {
    return Classes::ShowMaterialClassTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessMaterialClassType>() {
    return Classes::ProcessMaterialClassType;
}
template <>
inline const ClassInfo& ClassOf<ProcessMaterialClassTypeDataArea>() {
    return Classes::ProcessMaterialClassTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeMaterialClassType>() {
    return Classes::AcknowledgeMaterialClassType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeMaterialClassTypeDataArea>() {
    return Classes::AcknowledgeMaterialClassTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeMaterialClassType>() {
    return Classes::ChangeMaterialClassType;
}
template <>
inline const ClassInfo& ClassOf<ChangeMaterialClassTypeDataArea>() {
    return Classes::ChangeMaterialClassTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondMaterialClassType>() {
    return Classes::RespondMaterialClassType;
}
template <>
inline const ClassInfo& ClassOf<RespondMaterialClassTypeDataArea>() {
    return Classes::RespondMaterialClassTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelMaterialClassType>() {
    return Classes::CancelMaterialClassType;
}
template <>
inline const ClassInfo& ClassOf<CancelMaterialClassTypeDataArea>() {
    return Classes::CancelMaterialClassTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncMaterialClassType>() {
    return Classes::SyncMaterialClassType;
}
template <>
inline const ClassInfo& ClassOf<SyncMaterialClassTypeDataArea>() {
    return Classes::SyncMaterialClassTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<GetMaterialDefinitionType>() {
    return Classes::GetMaterialDefinitionType;
}
template <>
inline const ClassInfo& ClassOf<GetMaterialDefinitionTypeDataArea>() {
    return Classes::GetMaterialDefinitionTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowMaterialDefinitionType>() {
    return Classes::ShowMaterialDefinitionType;
}
template <>
inline const ClassInfo& ClassOf<ShowMaterialDefinitionTypeDataArea>() {
    return Classes::ShowMaterialDefinitionTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessMaterialDefinitionType>() {
    return Classes::ProcessMaterialDefinitionType;
}
template <>
inline const ClassInfo& ClassOf<ProcessMaterialDefinitionTypeDataArea>() {
    return Classes::ProcessMaterialDefinitionTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeMaterialDefinitionType>() {
    return Classes::AcknowledgeMaterialDefinitionType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeMaterialDefinitionTypeDataArea>() {
    return Classes::AcknowledgeMaterialDefinitionTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeMaterialDefinitionType>() {
    return Classes::ChangeMaterialDefinitionType;
}
template <>
inline const ClassInfo& ClassOf<ChangeMaterialDefinitionTypeDataArea>() {
    return Classes::ChangeMaterialDefinitionTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondMaterialDefinitionType>() {
    return Classes::RespondMaterialDefinitionType;
}
template <>
inline const ClassInfo& ClassOf<RespondMaterialDefinitionTypeDataArea>() {
    return Classes::RespondMaterialDefinitionTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelMaterialDefinitionType>() {
    return Classes::CancelMaterialDefinitionType;
}
template <>
inline const ClassInfo& ClassOf<CancelMaterialDefinitionTypeDataArea>() {
    return Classes::CancelMaterialDefinitionTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncMaterialDefinitionType>() {
    return Classes::SyncMaterialDefinitionType;
}
template <>
inline const ClassInfo& ClassOf<SyncMaterialDefinitionTypeDataArea>() {
    return Classes::SyncMaterialDefinitionTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<GetMaterialLotType>() {
    return Classes::GetMaterialLotType;
}
template <>
inline const ClassInfo& ClassOf<GetMaterialLotTypeDataArea>() {
    return Classes::GetMaterialLotTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowMaterialLotType>() {
    return Classes::ShowMaterialLotType;
}
template <>
inline const ClassInfo& ClassOf<ShowMaterialLotTypeDataArea>() {
    return Classes::ShowMaterialLotTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessMaterialLotType>() {
    return Classes::ProcessMaterialLotType;
}
template <>
inline const ClassInfo& ClassOf<ProcessMaterialLotTypeDataArea>() {
    return Classes::ProcessMaterialLotTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeMaterialLotType>() {
    return Classes::AcknowledgeMaterialLotType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeMaterialLotTypeDataArea>() {
    return Classes::AcknowledgeMaterialLotTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeMaterialLotType>() {
    return Classes::ChangeMaterialLotType;
}
template <>
inline const ClassInfo& ClassOf<ChangeMaterialLotTypeDataArea>() {
    return Classes::ChangeMaterialLotTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondMaterialLotType>() {
    return Classes::RespondMaterialLotType;
}
template <>
inline const ClassInfo& ClassOf<RespondMaterialLotTypeDataArea>() {
    return Classes::RespondMaterialLotTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelMaterialLotType>() {
    return Classes::CancelMaterialLotType;
}
template <>
inline const ClassInfo& ClassOf<CancelMaterialLotTypeDataArea>() {
    return Classes::CancelMaterialLotTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncMaterialLotType>() {
    return Classes::SyncMaterialLotType;
}
template <>
inline const ClassInfo& ClassOf<SyncMaterialLotTypeDataArea>() {
    return Classes::SyncMaterialLotTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<GetMaterialSubLotType>() {
    return Classes::GetMaterialSubLotType;
}
template <>
inline const ClassInfo& ClassOf<GetMaterialSubLotTypeDataArea>() {
    return Classes::GetMaterialSubLotTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowMaterialSubLotType>() {
    return Classes::ShowMaterialSubLotType;
}
template <>
inline const ClassInfo& ClassOf<ShowMaterialSubLotTypeDataArea>() {
    return Classes::ShowMaterialSubLotTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessMaterialSubLotType>() {
    return Classes::ProcessMaterialSubLotType;
}
template <>
inline const ClassInfo& ClassOf<ProcessMaterialSubLotTypeDataArea>() {
    return Classes::ProcessMaterialSubLotTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeMaterialSubLotType>() {
    return Classes::AcknowledgeMaterialSubLotType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeMaterialSubLotTypeDataArea>() {
    return Classes::AcknowledgeMaterialSubLotTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeMaterialSubLotType>() {
    return Classes::ChangeMaterialSubLotType;
}
template <>
inline const ClassInfo& ClassOf<ChangeMaterialSubLotTypeDataArea>() {
    return Classes::ChangeMaterialSubLotTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondMaterialSubLotType>() {
    return Classes::RespondMaterialSubLotType;
}
template <>
inline const ClassInfo& ClassOf<RespondMaterialSubLotTypeDataArea>() {
    return Classes::RespondMaterialSubLotTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelMaterialSubLotType>() {
    return Classes::CancelMaterialSubLotType;
}
template <>
inline const ClassInfo& ClassOf<CancelMaterialSubLotTypeDataArea>() {
    return Classes::CancelMaterialSubLotTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncMaterialSubLotType>() {
    return Classes::SyncMaterialSubLotType;
}
template <>
inline const ClassInfo& ClassOf<SyncMaterialSubLotTypeDataArea>() {
    return Classes::SyncMaterialSubLotTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<GetMaterialTestSpecType>() {
    return Classes::GetMaterialTestSpecType;
}
template <>
inline const ClassInfo& ClassOf<GetMaterialTestSpecTypeDataArea>() {
    return Classes::GetMaterialTestSpecTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowMaterialTestSpecType>() {
    return Classes::ShowMaterialTestSpecType;
}
template <>
inline const ClassInfo& ClassOf<ShowMaterialTestSpecTypeDataArea>() {
    return Classes::ShowMaterialTestSpecTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessMaterialTestSpecType>() {
    return Classes::ProcessMaterialTestSpecType;
}
template <>
inline const ClassInfo& ClassOf<ProcessMaterialTestSpecTypeDataArea>() {
    return Classes::ProcessMaterialTestSpecTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeMaterialTestSpecType>() {
    return Classes::AcknowledgeMaterialTestSpecType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeMaterialTestSpecTypeDataArea>() {
    return Classes::AcknowledgeMaterialTestSpecTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeMaterialTestSpecType>() {
    return Classes::ChangeMaterialTestSpecType;
}
template <>
inline const ClassInfo& ClassOf<ChangeMaterialTestSpecTypeDataArea>() {
    return Classes::ChangeMaterialTestSpecTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondMaterialTestSpecType>() {
    return Classes::RespondMaterialTestSpecType;
}
template <>
inline const ClassInfo& ClassOf<RespondMaterialTestSpecTypeDataArea>() {
    return Classes::RespondMaterialTestSpecTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelMaterialTestSpecType>() {
    return Classes::CancelMaterialTestSpecType;
}
template <>
inline const ClassInfo& ClassOf<CancelMaterialTestSpecTypeDataArea>() {
    return Classes::CancelMaterialTestSpecTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncMaterialTestSpecType>() {
    return Classes::SyncMaterialTestSpecType;
}
template <>
inline const ClassInfo& ClassOf<SyncMaterialTestSpecTypeDataArea>() {
    return Classes::SyncMaterialTestSpecTypeDataArea;
}

}  // namespace Zyvo::Isa95::B2MML::v0600
