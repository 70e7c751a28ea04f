// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#pragma once

#include "isa95/b2mml/ModelClass.hpp"
#include "isa95/b2mml/generated/Forward.hpp"
#include "isa95/b2mml/generated/Common.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

// global element "PhysicalAssetInformation"
struct PhysicalAssetInformationType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<HierarchyScopeType> HierarchyScope;
    Box<PublishedDateType> PublishedDate;
    List<PhysicalAssetType> PhysicalAsset;
    List<PhysicalAssetClassType> PhysicalAssetClass;
    List<PhysicalAssetCapabilityTestSpecificationType> PhysicalAssetCapabilityTestSpecification;

    ZYVO_B2MML_CLASS(PhysicalAssetInformationType);
};

// global element "PhysicalAsset"
struct PhysicalAssetType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<HierarchyScopeType> HierarchyScope;
    Box<IdentifierType> PhysicalLocation;
    Box<IdentifierType> FixedAssetID;
    Box<IdentifierType> VendorID;
    Box<HierarchyScopeType> EquipmentLevel;
    List<EquipmentAssetMappingType> EquipmentAssetMapping;
    List<PhysicalAssetPropertyType> PhysicalAssetProperty;
    List<PhysicalAssetType> PhysicalAsset;
    List<PhysicalAssetClassIDType> PhysicalAssetClassID;
    List<PhysicalAssetCapabilityTestSpecificationIDType> PhysicalAssetCapabilityTestSpecificationID;

    ZYVO_B2MML_CLASS(PhysicalAssetType);
};

struct PhysicalAssetPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<PhysicalAssetPropertyType> PhysicalAssetProperty;
    List<PhysicalAssetCapabilityTestSpecificationIDType> PhysicalAssetCapabilityTestSpecificationID;
    List<TestResultType> TestResult;

    ZYVO_B2MML_CLASS(PhysicalAssetPropertyType);
};

// global element "PhysicalAssetClass"
struct PhysicalAssetClassType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<HierarchyScopeType> HierarchyScope;
    List<NameType> Manufacturer;
    List<PhysicalAssetClassPropertyType> PhysicalAssetClassProperty;
    List<PhysicalAssetIDType> PhysicalAssetID;
    List<PhysicalAssetCapabilityTestSpecificationIDType> PhysicalAssetCapabilityTestSpecificationID;

    ZYVO_B2MML_CLASS(PhysicalAssetClassType);
};

struct PhysicalAssetClassPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<PhysicalAssetClassPropertyType> PhysicalAssetClassProperty;
    List<PhysicalAssetCapabilityTestSpecificationIDType> PhysicalAssetCapabilityTestSpecificationID;

    ZYVO_B2MML_CLASS(PhysicalAssetClassPropertyType);
};

// global element "PhysicalAssetCapabilityTestSpecification"
struct PhysicalAssetCapabilityTestSpecificationType {
    Box<NameType> Name;
    List<DescriptionType> Description;
    Box<VersionType> Version;
    Box<HierarchyScopeType> HierarchyScope;
    List<TestedPhysicalAssetPropertyType> TestedPhysicalAssetProperty;
    List<TestedPhysicalAssetClassPropertyType> TestedPhysicalAssetClassProperty;

    ZYVO_B2MML_CLASS(PhysicalAssetCapabilityTestSpecificationType);
};

struct TestedPhysicalAssetPropertyType {
    Box<PhysicalAssetIDType> PhysicalAssetID;
    Box<PropertyIDType> PropertyID;

    ZYVO_B2MML_CLASS(TestedPhysicalAssetPropertyType);
};

struct TestedPhysicalAssetClassPropertyType {
    Box<PhysicalAssetClassIDType> PhysicalAssetClassID;
    Box<PropertyIDType> PropertyID;

    ZYVO_B2MML_CLASS(TestedPhysicalAssetClassPropertyType);
};

// global element "GetPhysicalAssetInformation"
struct GetPhysicalAssetInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetPhysicalAssetInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetPhysicalAssetInformationType);
};

// anonymous type
struct GetPhysicalAssetInformationTypeDataArea {
    List<std::string> Get;
    List<PhysicalAssetInformationType> PhysicalAssetInformation;

    ZYVO_B2MML_CLASS(GetPhysicalAssetInformationTypeDataArea);
};

// global element "ShowPhysicalAssetInformation"
struct ShowPhysicalAssetInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowPhysicalAssetInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowPhysicalAssetInformationType);
};

// anonymous type
struct ShowPhysicalAssetInformationTypeDataArea {
    Box<TransShowType> Show;
    List<PhysicalAssetInformationType> PhysicalAssetInformation;

    ZYVO_B2MML_CLASS(ShowPhysicalAssetInformationTypeDataArea);
};

// global element "ProcessPhysicalAssetInformation"
struct ProcessPhysicalAssetInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessPhysicalAssetInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessPhysicalAssetInformationType);
};

// anonymous type
struct ProcessPhysicalAssetInformationTypeDataArea {
    Box<TransProcessType> Process;
    List<PhysicalAssetInformationType> PhysicalAssetInformation;

    ZYVO_B2MML_CLASS(ProcessPhysicalAssetInformationTypeDataArea);
};

// global element "AcknowledgePhysicalAssetInformation"
struct AcknowledgePhysicalAssetInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgePhysicalAssetInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgePhysicalAssetInformationType);
};

// anonymous type
struct AcknowledgePhysicalAssetInformationTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<PhysicalAssetInformationType> PhysicalAssetInformation;

    ZYVO_B2MML_CLASS(AcknowledgePhysicalAssetInformationTypeDataArea);
};

// global element "ChangePhysicalAssetInformation"
struct ChangePhysicalAssetInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangePhysicalAssetInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangePhysicalAssetInformationType);
};

// anonymous type
struct ChangePhysicalAssetInformationTypeDataArea {
    Box<TransChangeType> Change;
    List<PhysicalAssetInformationType> PhysicalAssetInformation;

    ZYVO_B2MML_CLASS(ChangePhysicalAssetInformationTypeDataArea);
};

// global element "RespondPhysicalAssetInformation"
struct RespondPhysicalAssetInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondPhysicalAssetInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondPhysicalAssetInformationType);
};

// anonymous type
struct RespondPhysicalAssetInformationTypeDataArea {
    Box<TransRespondType> Respond;
    List<PhysicalAssetInformationType> PhysicalAssetInformation;

    ZYVO_B2MML_CLASS(RespondPhysicalAssetInformationTypeDataArea);
};

// global element "CancelPhysicalAssetInformation"
struct CancelPhysicalAssetInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelPhysicalAssetInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelPhysicalAssetInformationType);
};

// anonymous type
struct CancelPhysicalAssetInformationTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<PhysicalAssetInformationType> PhysicalAssetInformation;

    ZYVO_B2MML_CLASS(CancelPhysicalAssetInformationTypeDataArea);
};

// global element "SyncPhysicalAssetInformation"
struct SyncPhysicalAssetInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncPhysicalAssetInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncPhysicalAssetInformationType);
};

// anonymous type
struct SyncPhysicalAssetInformationTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<PhysicalAssetInformationType> PhysicalAssetInformation;

    ZYVO_B2MML_CLASS(SyncPhysicalAssetInformationTypeDataArea);
};

// global element "GetPhysicalAssetClass"
struct GetPhysicalAssetClassType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetPhysicalAssetClassTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetPhysicalAssetClassType);
};

// anonymous type
struct GetPhysicalAssetClassTypeDataArea {
    List<std::string> Get;
    List<PhysicalAssetClassType> PhysicalAssetClass;

    ZYVO_B2MML_CLASS(GetPhysicalAssetClassTypeDataArea);
};

// global element "ShowPhysicalAssetClass"
struct ShowPhysicalAssetClassType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowPhysicalAssetClassTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowPhysicalAssetClassType);
};

// anonymous type
struct ShowPhysicalAssetClassTypeDataArea {
    Box<TransShowType> Show;
    List<PhysicalAssetClassType> PhysicalAssetClass;

    ZYVO_B2MML_CLASS(ShowPhysicalAssetClassTypeDataArea);
};

// global element "ProcessPhysicalAssetClass"
struct ProcessPhysicalAssetClassType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessPhysicalAssetClassTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessPhysicalAssetClassType);
};

// anonymous type
struct ProcessPhysicalAssetClassTypeDataArea {
    Box<TransProcessType> Process;
    List<PhysicalAssetClassType> PhysicalAssetClass;

    ZYVO_B2MML_CLASS(ProcessPhysicalAssetClassTypeDataArea);
};

// global element "AcknowledgePhysicalAssetClass"
struct AcknowledgePhysicalAssetClassType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgePhysicalAssetClassTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgePhysicalAssetClassType);
};

// anonymous type
struct AcknowledgePhysicalAssetClassTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<PhysicalAssetClassType> PhysicalAssetClass;

    ZYVO_B2MML_CLASS(AcknowledgePhysicalAssetClassTypeDataArea);
};

// global element "ChangePhysicalAssetClass"
struct ChangePhysicalAssetClassType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangePhysicalAssetClassTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangePhysicalAssetClassType);
};

// anonymous type
struct ChangePhysicalAssetClassTypeDataArea {
    Box<TransChangeType> Change;
    List<PhysicalAssetClassType> PhysicalAssetClass;

    ZYVO_B2MML_CLASS(ChangePhysicalAssetClassTypeDataArea);
};

// global element "RespondPhysicalAssetClass"
struct RespondPhysicalAssetClassType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondPhysicalAssetClassTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondPhysicalAssetClassType);
};

// anonymous type
struct RespondPhysicalAssetClassTypeDataArea {
    Box<TransRespondType> Respond;
    List<PhysicalAssetClassType> PhysicalAssetClass;

    ZYVO_B2MML_CLASS(RespondPhysicalAssetClassTypeDataArea);
};

// global element "CancelPhysicalAssetClass"
struct CancelPhysicalAssetClassType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelPhysicalAssetClassTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelPhysicalAssetClassType);
};

// anonymous type
struct CancelPhysicalAssetClassTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<PhysicalAssetClassType> PhysicalAssetClass;

    ZYVO_B2MML_CLASS(CancelPhysicalAssetClassTypeDataArea);
};

// global element "SyncPhysicalAssetClass"
struct SyncPhysicalAssetClassType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncPhysicalAssetClassTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncPhysicalAssetClassType);
};

// anonymous type
struct SyncPhysicalAssetClassTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<PhysicalAssetClassType> PhysicalAssetClass;

    ZYVO_B2MML_CLASS(SyncPhysicalAssetClassTypeDataArea);
};

// global element "GetPhysicalAsset"
struct GetPhysicalAssetType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetPhysicalAssetTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetPhysicalAssetType);
};

// anonymous type
struct GetPhysicalAssetTypeDataArea {
    List<std::string> Get;
    List<PhysicalAssetType> PhysicalAsset;

    ZYVO_B2MML_CLASS(GetPhysicalAssetTypeDataArea);
};

// global element "ShowPhysicalAsset"
struct ShowPhysicalAssetType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowPhysicalAssetTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowPhysicalAssetType);
};

// anonymous type
struct ShowPhysicalAssetTypeDataArea {
    Box<TransShowType> Show;
    List<PhysicalAssetType> PhysicalAsset;

    ZYVO_B2MML_CLASS(ShowPhysicalAssetTypeDataArea);
};

// global element "ProcessPhysicalAsset"
struct ProcessPhysicalAssetType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessPhysicalAssetTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessPhysicalAssetType);
};

// anonymous type
struct ProcessPhysicalAssetTypeDataArea {
    Box<TransProcessType> Process;
    List<PhysicalAssetType> PhysicalAsset;

    ZYVO_B2MML_CLASS(ProcessPhysicalAssetTypeDataArea);
};

// global element "AcknowledgePhysicalAsset"
struct AcknowledgePhysicalAssetType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgePhysicalAssetTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgePhysicalAssetType);
};

// anonymous type
struct AcknowledgePhysicalAssetTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<PhysicalAssetType> PhysicalAsset;

    ZYVO_B2MML_CLASS(AcknowledgePhysicalAssetTypeDataArea);
};

// global element "ChangePhysicalAsset"
struct ChangePhysicalAssetType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangePhysicalAssetTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangePhysicalAssetType);
};

// anonymous type
struct ChangePhysicalAssetTypeDataArea {
    Box<TransChangeType> Change;
    List<PhysicalAssetType> PhysicalAsset;

    ZYVO_B2MML_CLASS(ChangePhysicalAssetTypeDataArea);
};

// global element "RespondPhysicalAsset"
struct RespondPhysicalAssetType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondPhysicalAssetTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondPhysicalAssetType);
};

// anonymous type
struct RespondPhysicalAssetTypeDataArea {
    Box<TransRespondType> Respond;
    List<PhysicalAssetType> PhysicalAsset;

    ZYVO_B2MML_CLASS(RespondPhysicalAssetTypeDataArea);
};

// global element "CancelPhysicalAsset"
struct CancelPhysicalAssetType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelPhysicalAssetTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelPhysicalAssetType);
};

// anonymous type
struct CancelPhysicalAssetTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<PhysicalAssetType> PhysicalAsset;

    ZYVO_B2MML_CLASS(CancelPhysicalAssetTypeDataArea);
};

// global element "SyncPhysicalAsset"
struct SyncPhysicalAssetType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncPhysicalAssetTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncPhysicalAssetType);
};

// anonymous type
struct SyncPhysicalAssetTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<PhysicalAssetType> PhysicalAsset;

    ZYVO_B2MML_CLASS(SyncPhysicalAssetTypeDataArea);
};

// global element "GetPhysicalAssetCapabilityTestSpec"
struct GetPhysicalAssetCapabilityTestSpecType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetPhysicalAssetCapabilityTestSpecTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetPhysicalAssetCapabilityTestSpecType);
};

// anonymous type
struct GetPhysicalAssetCapabilityTestSpecTypeDataArea {
    List<std::string> Get;
    List<PhysicalAssetCapabilityTestSpecificationType> PhysicalAssetCapabilityTestSpec;

    ZYVO_B2MML_CLASS(GetPhysicalAssetCapabilityTestSpecTypeDataArea);
};

// global element "ShowPhysicalAssetCapabilityTestSpec"
struct ShowPhysicalAssetCapabilityTestSpecType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowPhysicalAssetCapabilityTestSpecTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowPhysicalAssetCapabilityTestSpecType);
};

// anonymous type
struct ShowPhysicalAssetCapabilityTestSpecTypeDataArea {
    Box<TransShowType> Show;
    List<PhysicalAssetCapabilityTestSpecificationType> PhysicalAssetCapabilityTestSpec;

    ZYVO_B2MML_CLASS(ShowPhysicalAssetCapabilityTestSpecTypeDataArea);
};

// global element "ProcessPhysicalAssetCapabilityTestSpec"
struct ProcessPhysicalAssetCapabilityTestSpecType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessPhysicalAssetCapabilityTestSpecTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessPhysicalAssetCapabilityTestSpecType);
};

// anonymous type
struct ProcessPhysicalAssetCapabilityTestSpecTypeDataArea {
    Box<TransProcessType> Process;
    List<PhysicalAssetCapabilityTestSpecificationType> PhysicalAssetCapabilityTestSpec;

    ZYVO_B2MML_CLASS(ProcessPhysicalAssetCapabilityTestSpecTypeDataArea);
};

// global element "AcknowledgePhysicalAssetCapabilityTestSpec"
struct AcknowledgePhysicalAssetCapabilityTestSpecType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgePhysicalAssetCapabilityTestSpecTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgePhysicalAssetCapabilityTestSpecType);
};

// anonymous type
struct AcknowledgePhysicalAssetCapabilityTestSpecTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<PhysicalAssetCapabilityTestSpecificationType> PhysicalAssetCapabilityTestSpec;

    ZYVO_B2MML_CLASS(AcknowledgePhysicalAssetCapabilityTestSpecTypeDataArea);
};

// global element "ChangePhysicalAssetCapabilityTestSpec"
struct ChangePhysicalAssetCapabilityTestSpecType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangePhysicalAssetCapabilityTestSpecTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangePhysicalAssetCapabilityTestSpecType);
};

// anonymous type
struct ChangePhysicalAssetCapabilityTestSpecTypeDataArea {
    Box<TransChangeType> Change;
    List<PhysicalAssetCapabilityTestSpecificationType> PhysicalAssetCapabilityTestSpec;

    ZYVO_B2MML_CLASS(ChangePhysicalAssetCapabilityTestSpecTypeDataArea);
};

// global element "RespondPhysicalAssetCapabilityTestSpec"
struct RespondPhysicalAssetCapabilityTestSpecType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondPhysicalAssetCapabilityTestSpecTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondPhysicalAssetCapabilityTestSpecType);
};

// anonymous type
struct RespondPhysicalAssetCapabilityTestSpecTypeDataArea {
    Box<TransRespondType> Respond;
    List<PhysicalAssetCapabilityTestSpecificationType> PhysicalAssetCapabilityTestSpec;

    ZYVO_B2MML_CLASS(RespondPhysicalAssetCapabilityTestSpecTypeDataArea);
};

// global element "CancelPhysicalAssetCapabilityTestSpec"
struct CancelPhysicalAssetCapabilityTestSpecType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelPhysicalAssetCapabilityTestSpecTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelPhysicalAssetCapabilityTestSpecType);
};

// anonymous type
struct CancelPhysicalAssetCapabilityTestSpecTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<PhysicalAssetCapabilityTestSpecificationType> PhysicalAssetCapabilityTestSpec;

    ZYVO_B2MML_CLASS(CancelPhysicalAssetCapabilityTestSpecTypeDataArea);
};

// global element "SyncPhysicalAssetCapabilityTestSpec"
struct SyncPhysicalAssetCapabilityTestSpecType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncPhysicalAssetCapabilityTestSpecTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncPhysicalAssetCapabilityTestSpecType);
};

// anonymous type
struct SyncPhysicalAssetCapabilityTestSpecTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<PhysicalAssetCapabilityTestSpecificationType> PhysicalAssetCapabilityTestSpec;

    ZYVO_B2MML_CLASS(SyncPhysicalAssetCapabilityTestSpecTypeDataArea);
};

template <>
inline const ClassInfo& ClassOf<PhysicalAssetInformationType>() {
    return Classes::PhysicalAssetInformationType;
}
template <>
inline const ClassInfo& ClassOf<PhysicalAssetType>() {
    return Classes::PhysicalAssetType;
}
template <>
inline const ClassInfo& ClassOf<PhysicalAssetPropertyType>() {
    return Classes::PhysicalAssetPropertyType;
}
template <>
inline const ClassInfo& ClassOf<PhysicalAssetClassType>() {
    return Classes::PhysicalAssetClassType;
}
template <>
inline const ClassInfo& ClassOf<PhysicalAssetClassPropertyType>() {
    return Classes::PhysicalAssetClassPropertyType;
}
template <>
inline const ClassInfo& ClassOf<PhysicalAssetCapabilityTestSpecificationType>() {
    return Classes::PhysicalAssetCapabilityTestSpecificationType;
}
template <>
inline const ClassInfo& ClassOf<TestedPhysicalAssetPropertyType>() {
    return Classes::TestedPhysicalAssetPropertyType;
}
template <>
inline const ClassInfo& ClassOf<TestedPhysicalAssetClassPropertyType>() {
    return Classes::TestedPhysicalAssetClassPropertyType;
}
template <>
inline const ClassInfo& ClassOf<GetPhysicalAssetInformationType>() {
    return Classes::GetPhysicalAssetInformationType;
}
template <>
inline const ClassInfo& ClassOf<GetPhysicalAssetInformationTypeDataArea>() {
    return Classes::GetPhysicalAssetInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowPhysicalAssetInformationType>() {
    return Classes::ShowPhysicalAssetInformationType;
}
template <>
inline const ClassInfo& ClassOf<ShowPhysicalAssetInformationTypeDataArea>() {
    return Classes::ShowPhysicalAssetInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessPhysicalAssetInformationType>() {
    return Classes::ProcessPhysicalAssetInformationType;
}
template <>
inline const ClassInfo& ClassOf<ProcessPhysicalAssetInformationTypeDataArea>() {
    return Classes::ProcessPhysicalAssetInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgePhysicalAssetInformationType>() {
    return Classes::AcknowledgePhysicalAssetInformationType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgePhysicalAssetInformationTypeDataArea>() {
    return Classes::AcknowledgePhysicalAssetInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangePhysicalAssetInformationType>() {
    return Classes::ChangePhysicalAssetInformationType;
}
template <>
inline const ClassInfo& ClassOf<ChangePhysicalAssetInformationTypeDataArea>() {
    return Classes::ChangePhysicalAssetInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondPhysicalAssetInformationType>() {
    return Classes::RespondPhysicalAssetInformationType;
}
template <>
inline const ClassInfo& ClassOf<RespondPhysicalAssetInformationTypeDataArea>() {
    return Classes::RespondPhysicalAssetInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelPhysicalAssetInformationType>() {
    return Classes::CancelPhysicalAssetInformationType;
}
template <>
inline const ClassInfo& ClassOf<CancelPhysicalAssetInformationTypeDataArea>() {
    return Classes::CancelPhysicalAssetInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncPhysicalAssetInformationType>() {
    return Classes::SyncPhysicalAssetInformationType;
}
template <>
inline const ClassInfo& ClassOf<SyncPhysicalAssetInformationTypeDataArea>() {
    return Classes::SyncPhysicalAssetInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<GetPhysicalAssetClassType>() {
    return Classes::GetPhysicalAssetClassType;
}
template <>
inline const ClassInfo& ClassOf<GetPhysicalAssetClassTypeDataArea>() {
    return Classes::GetPhysicalAssetClassTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowPhysicalAssetClassType>() {
    return Classes::ShowPhysicalAssetClassType;
}
template <>
inline const ClassInfo& ClassOf<ShowPhysicalAssetClassTypeDataArea>() {
    return Classes::ShowPhysicalAssetClassTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessPhysicalAssetClassType>() {
    return Classes::ProcessPhysicalAssetClassType;
}
template <>
inline const ClassInfo& ClassOf<ProcessPhysicalAssetClassTypeDataArea>() {
    return Classes::ProcessPhysicalAssetClassTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgePhysicalAssetClassType>() {
    return Classes::AcknowledgePhysicalAssetClassType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgePhysicalAssetClassTypeDataArea>() {
    return Classes::AcknowledgePhysicalAssetClassTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangePhysicalAssetClassType>() {
    return Classes::ChangePhysicalAssetClassType;
}
template <>
inline const ClassInfo& ClassOf<ChangePhysicalAssetClassTypeDataArea>() {
    return Classes::ChangePhysicalAssetClassTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondPhysicalAssetClassType>() {
    return Classes::RespondPhysicalAssetClassType;
}
template <>
inline const ClassInfo& ClassOf<RespondPhysicalAssetClassTypeDataArea>() {
    return Classes::RespondPhysicalAssetClassTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelPhysicalAssetClassType>() {
    return Classes::CancelPhysicalAssetClassType;
}
template <>
inline const ClassInfo& ClassOf<CancelPhysicalAssetClassTypeDataArea>() {
    return Classes::CancelPhysicalAssetClassTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncPhysicalAssetClassType>() {
    return Classes::SyncPhysicalAssetClassType;
}
template <>
inline const ClassInfo& ClassOf<SyncPhysicalAssetClassTypeDataArea>() {
    return Classes::SyncPhysicalAssetClassTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<GetPhysicalAssetType>() {
    return Classes::GetPhysicalAssetType;
}
template <>
inline const ClassInfo& ClassOf<GetPhysicalAssetTypeDataArea>() {
    return Classes::GetPhysicalAssetTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowPhysicalAssetType>() {
    return Classes::ShowPhysicalAssetType;
}
template <>
inline const ClassInfo& ClassOf<ShowPhysicalAssetTypeDataArea>() {
    return Classes::ShowPhysicalAssetTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessPhysicalAssetType>() {
    return Classes::ProcessPhysicalAssetType;
}
template <>
inline const ClassInfo& ClassOf<ProcessPhysicalAssetTypeDataArea>() {
    return Classes::ProcessPhysicalAssetTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgePhysicalAssetType>() {
    return Classes::AcknowledgePhysicalAssetType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgePhysicalAssetTypeDataArea>() {
    return Classes::AcknowledgePhysicalAssetTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangePhysicalAssetType>() {
    return Classes::ChangePhysicalAssetType;
}
template <>
inline const ClassInfo& ClassOf<ChangePhysicalAssetTypeDataArea>() {
    return Classes::ChangePhysicalAssetTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondPhysicalAssetType>() {
    return Classes::RespondPhysicalAssetType;
}
template <>
inline const ClassInfo& ClassOf<RespondPhysicalAssetTypeDataArea>() {
    return Classes::RespondPhysicalAssetTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelPhysicalAssetType>() {
    return Classes::CancelPhysicalAssetType;
}
template <>
inline const ClassInfo& ClassOf<CancelPhysicalAssetTypeDataArea>() {
    return Classes::CancelPhysicalAssetTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncPhysicalAssetType>() {
    return Classes::SyncPhysicalAssetType;
}
template <>
inline const ClassInfo& ClassOf<SyncPhysicalAssetTypeDataArea>() {
    return Classes::SyncPhysicalAssetTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<GetPhysicalAssetCapabilityTestSpecType>() {
    return Classes::GetPhysicalAssetCapabilityTestSpecType;
}
template <>
inline const ClassInfo& ClassOf<GetPhysicalAssetCapabilityTestSpecTypeDataArea>() {
    return Classes::GetPhysicalAssetCapabilityTestSpecTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowPhysicalAssetCapabilityTestSpecType>() {
    return Classes::ShowPhysicalAssetCapabilityTestSpecType;
}
template <>
inline const ClassInfo& ClassOf<ShowPhysicalAssetCapabilityTestSpecTypeDataArea>() {
    return Classes::ShowPhysicalAssetCapabilityTestSpecTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessPhysicalAssetCapabilityTestSpecType>() {
    return Classes::ProcessPhysicalAssetCapabilityTestSpecType;
}
template <>
inline const ClassInfo& ClassOf<ProcessPhysicalAssetCapabilityTestSpecTypeDataArea>() {
    return Classes::ProcessPhysicalAssetCapabilityTestSpecTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgePhysicalAssetCapabilityTestSpecType>() {
    return Classes::AcknowledgePhysicalAssetCapabilityTestSpecType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgePhysicalAssetCapabilityTestSpecTypeDataArea>() {
    return Classes::AcknowledgePhysicalAssetCapabilityTestSpecTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangePhysicalAssetCapabilityTestSpecType>() {
    return Classes::ChangePhysicalAssetCapabilityTestSpecType;
}
template <>
inline const ClassInfo& ClassOf<ChangePhysicalAssetCapabilityTestSpecTypeDataArea>() {
    return Classes::ChangePhysicalAssetCapabilityTestSpecTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondPhysicalAssetCapabilityTestSpecType>() {
    return Classes::RespondPhysicalAssetCapabilityTestSpecType;
}
template <>
inline const ClassInfo& ClassOf<RespondPhysicalAssetCapabilityTestSpecTypeDataArea>() {
    return Classes::RespondPhysicalAssetCapabilityTestSpecTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelPhysicalAssetCapabilityTestSpecType>() {
    return Classes::CancelPhysicalAssetCapabilityTestSpecType;
}
template <>
inline const ClassInfo& ClassOf<CancelPhysicalAssetCapabilityTestSpecTypeDataArea>() {
    return Classes::CancelPhysicalAssetCapabilityTestSpecTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncPhysicalAssetCapabilityTestSpecType>() {
    return Classes::SyncPhysicalAssetCapabilityTestSpecType;
}
template <>
inline const ClassInfo& ClassOf<SyncPhysicalAssetCapabilityTestSpecTypeDataArea>() {
    return Classes::SyncPhysicalAssetCapabilityTestSpecTypeDataArea;
}

}  // namespace Zyvo::Isa95::B2MML::v0600
