// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#pragma once

#include "isa95/b2mml/ModelClass.hpp"
#include "isa95/b2mml/generated/Forward.hpp"
#include "isa95/b2mml/generated/Common.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

// global element "EquipmentInformation"
struct EquipmentInformationType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    Box<PublishedDateType> PublishedDate;
    List<EquipmentType> Equipment;
    List<EquipmentClassType> EquipmentClass;
    List<EquipmentCapabilityTestSpecificationType> EquipmentCapabilityTestSpecification;

    ZYVO_B2MML_CLASS(EquipmentInformationType);
};

// global element "Equipment"
struct EquipmentType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    Box<HierarchyScopeType> EquipmentLevel;
    List<EquipmentAssetMappingType> EquipmentAssetMapping;
    List<EquipmentPropertyType> EquipmentProperty;
    List<EquipmentType> Equipment;
    List<EquipmentClassIDType> EquipmentClassID;
    List<EquipmentCapabilityTestSpecificationIDType> EquipmentCapabilityTestSpecificationID;

    ZYVO_B2MML_CLASS(EquipmentType);
};

struct EquipmentPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<EquipmentPropertyType> EquipmentProperty;
    List<EquipmentCapabilityTestSpecificationIDType> EquipmentCapabilityTestSpecificationID;
    List<TestResultType> TestResult;

    ZYVO_B2MML_CLASS(EquipmentPropertyType);
};

// global element "EquipmentClass"
struct EquipmentClassType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    Box<HierarchyScopeType> EquipmentLevel;
    List<EquipmentClassPropertyType> EquipmentClassProperty;
    List<EquipmentIDType> EquipmentID;
    List<EquipmentCapabilityTestSpecificationIDType> EquipmentCapabilityTestSpecificationID;

    ZYVO_B2MML_CLASS(EquipmentClassType);
};

struct EquipmentClassPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<EquipmentClassPropertyType> EquipmentClassProperty;
    List<EquipmentCapabilityTestSpecificationIDType> EquipmentCapabilityTestSpecificationID;

    ZYVO_B2MML_CLASS(EquipmentClassPropertyType);
};

// global element "EquipmentCapabilityTestSpecification"
struct EquipmentCapabilityTestSpecificationType {
    Box<NameType> Name;
    List<DescriptionType> Description;
    Box<VersionType> Version;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    List<TestedEquipmentPropertyType> TestedEquipmentProperty;
    List<TestedEquipmentClassPropertyType> TestedEquipmentClassProperty;

    ZYVO_B2MML_CLASS(EquipmentCapabilityTestSpecificationType);
};

struct TestedEquipmentPropertyType {
    Box<EquipmentIDType> EquipmentID;
    Box<PropertyIDType> PropertyID;

    ZYVO_B2MML_CLASS(TestedEquipmentPropertyType);
};

struct TestedEquipmentClassPropertyType {
    Box<EquipmentClassIDType> EquipmentClassID;
    Box<PropertyIDType> PropertyID;

    ZYVO_B2MML_CLASS(TestedEquipmentClassPropertyType);
};

// global element "GetEquipmentInformation"
struct GetEquipmentInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetEquipmentInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetEquipmentInformationType);
};

// anonymous type
struct GetEquipmentInformationTypeDataArea {
    List<std::string> Get;
    List<EquipmentInformationType> EquipmentInformation;

    ZYVO_B2MML_CLASS(GetEquipmentInformationTypeDataArea);
};

// global element "ShowEquipmentInformation"
struct ShowEquipmentInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowEquipmentInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowEquipmentInformationType);
};

// anonymous type
struct ShowEquipmentInformationTypeDataArea {
    Box<TransShowType> Show;
    List<EquipmentInformationType> EquipmentInformation;

    ZYVO_B2MML_CLASS(ShowEquipmentInformationTypeDataArea);
};

// global element "ProcessEquipmentInformation"
struct ProcessEquipmentInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessEquipmentInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessEquipmentInformationType);
};

// anonymous type
struct ProcessEquipmentInformationTypeDataArea {
    Box<TransProcessType> Process;
    List<EquipmentInformationType> EquipmentInformation;

    ZYVO_B2MML_CLASS(ProcessEquipmentInformationTypeDataArea);
};

// global element "AcknowledgeEquipmentInformation"
struct AcknowledgeEquipmentInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeEquipmentInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeEquipmentInformationType);
};

// anonymous type
struct AcknowledgeEquipmentInformationTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<EquipmentInformationType> EquipmentInformation;

    ZYVO_B2MML_CLASS(AcknowledgeEquipmentInformationTypeDataArea);
};

// global element "ChangeEquipmentInformation"
struct ChangeEquipmentInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeEquipmentInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeEquipmentInformationType);
};

// anonymous type
struct ChangeEquipmentInformationTypeDataArea {
    Box<TransChangeType> Change;
    List<EquipmentInformationType> EquipmentInformation;

    ZYVO_B2MML_CLASS(ChangeEquipmentInformationTypeDataArea);
};

// global element "RespondEquipmentInformation"
struct RespondEquipmentInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondEquipmentInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondEquipmentInformationType);
};

// anonymous type
struct RespondEquipmentInformationTypeDataArea {
    Box<TransRespondType> Respond;
    List<EquipmentInformationType> EquipmentInformation;

    ZYVO_B2MML_CLASS(RespondEquipmentInformationTypeDataArea);
};

// global element "CancelEquipmentInformation"
struct CancelEquipmentInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelEquipmentInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelEquipmentInformationType);
};

// anonymous type
struct CancelEquipmentInformationTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<EquipmentInformationType> EquipmentInformation;

    ZYVO_B2MML_CLASS(CancelEquipmentInformationTypeDataArea);
};

// global element "SyncEquipmentInformation"
struct SyncEquipmentInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncEquipmentInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncEquipmentInformationType);
};

// anonymous type
struct SyncEquipmentInformationTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<EquipmentInformationType> EquipmentInformation;

    ZYVO_B2MML_CLASS(SyncEquipmentInformationTypeDataArea);
};

// global element "GetEquipmentClass"
struct GetEquipmentClassType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetEquipmentClassTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetEquipmentClassType);
};

// anonymous type
struct GetEquipmentClassTypeDataArea {
    List<std::string> Get;
    List<EquipmentClassType> EquipmentClass;

    ZYVO_B2MML_CLASS(GetEquipmentClassTypeDataArea);
};

// global element "ShowEquipmentClass"
struct ShowEquipmentClassType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowEquipmentClassTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowEquipmentClassType);
};

// anonymous type
struct ShowEquipmentClassTypeDataArea {
    Box<TransShowType> Show;
    List<EquipmentClassType> EquipmentClass;

    ZYVO_B2MML_CLASS(ShowEquipmentClassTypeDataArea);
};

// global element "ProcessEquipmentClass"
struct ProcessEquipmentClassType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessEquipmentClassTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessEquipmentClassType);
};

// anonymous type
struct ProcessEquipmentClassTypeDataArea {
    Box<TransProcessType> Process;
    List<EquipmentClassType> EquipmentClass;

    ZYVO_B2MML_CLASS(ProcessEquipmentClassTypeDataArea);
};

// global element "AcknowledgeEquipmentClass"
struct AcknowledgeEquipmentClassType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeEquipmentClassTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeEquipmentClassType);
};

// anonymous type
struct AcknowledgeEquipmentClassTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<EquipmentClassType> EquipmentClass;

    ZYVO_B2MML_CLASS(AcknowledgeEquipmentClassTypeDataArea);
};

// global element "ChangeEquipmentClass"
struct ChangeEquipmentClassType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeEquipmentClassTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeEquipmentClassType);
};

// anonymous type
struct ChangeEquipmentClassTypeDataArea {
    Box<TransChangeType> Change;
    List<EquipmentClassType> EquipmentClass;

    ZYVO_B2MML_CLASS(ChangeEquipmentClassTypeDataArea);
};

// global element "RespondEquipmentClass"
struct RespondEquipmentClassType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondEquipmentClassTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondEquipmentClassType);
};

// anonymous type
struct RespondEquipmentClassTypeDataArea {
    Box<TransRespondType> Respond;
    List<EquipmentClassType> EquipmentClass;

    ZYVO_B2MML_CLASS(RespondEquipmentClassTypeDataArea);
};

// global element "CancelEquipmentClass"
struct CancelEquipmentClassType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelEquipmentClassTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelEquipmentClassType);
};

// anonymous type
struct CancelEquipmentClassTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<EquipmentClassType> EquipmentClass;

    ZYVO_B2MML_CLASS(CancelEquipmentClassTypeDataArea);
};

// global element "SyncEquipmentClass"
struct SyncEquipmentClassType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncEquipmentClassTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncEquipmentClassType);
};

// anonymous type
struct SyncEquipmentClassTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<EquipmentClassType> EquipmentClass;

    ZYVO_B2MML_CLASS(SyncEquipmentClassTypeDataArea);
};

// global element "GetEquipment"
struct GetEquipmentType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetEquipmentTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetEquipmentType);
};

// anonymous type
struct GetEquipmentTypeDataArea {
    List<std::string> Get;
    List<EquipmentType> Equipment;

    ZYVO_B2MML_CLASS(GetEquipmentTypeDataArea);
};

// global element "ShowEquipment"
struct ShowEquipmentType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowEquipmentTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowEquipmentType);
};

// anonymous type
struct ShowEquipmentTypeDataArea {
    Box<TransShowType> Show;
    List<EquipmentType> Equipment;

    ZYVO_B2MML_CLASS(ShowEquipmentTypeDataArea);
};

// global element "ProcessEquipment"
struct ProcessEquipmentType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessEquipmentTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessEquipmentType);
};

// anonymous type
struct ProcessEquipmentTypeDataArea {
    Box<TransProcessType> Process;
    List<EquipmentType> Equipment;

    ZYVO_B2MML_CLASS(ProcessEquipmentTypeDataArea);
};

// global element "AcknowledgeEquipment"
struct AcknowledgeEquipmentType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeEquipmentTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeEquipmentType);
};

// anonymous type
struct AcknowledgeEquipmentTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<EquipmentType> Equipment;

    ZYVO_B2MML_CLASS(AcknowledgeEquipmentTypeDataArea);
};

// global element "ChangeEquipment"
struct ChangeEquipmentType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeEquipmentTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeEquipmentType);
};

// anonymous type
struct ChangeEquipmentTypeDataArea {
    Box<TransChangeType> Change;
    List<EquipmentType> Equipment;

    ZYVO_B2MML_CLASS(ChangeEquipmentTypeDataArea);
};

// global element "RespondEquipment"
struct RespondEquipmentType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondEquipmentTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondEquipmentType);
};

// anonymous type
struct RespondEquipmentTypeDataArea {
    Box<TransRespondType> Respond;
    List<EquipmentType> Equipment;

    ZYVO_B2MML_CLASS(RespondEquipmentTypeDataArea);
};

// global element "CancelEquipment"
struct CancelEquipmentType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelEquipmentTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelEquipmentType);
};

// anonymous type
struct CancelEquipmentTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<EquipmentType> Equipment;

    ZYVO_B2MML_CLASS(CancelEquipmentTypeDataArea);
};

// global element "SyncEquipment"
struct SyncEquipmentType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncEquipmentTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncEquipmentType);
};

// anonymous type
struct SyncEquipmentTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<EquipmentType> Equipment;

    ZYVO_B2MML_CLASS(SyncEquipmentTypeDataArea);
};

// global element "GetEquipmentCapabilityTestSpec"
struct GetEquipmentCapabilityTestSpecType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetEquipmentCapabilityTestSpecTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetEquipmentCapabilityTestSpecType);
};

// anonymous type
struct GetEquipmentCapabilityTestSpecTypeDataArea {
    List<std::string> Get;
    List<EquipmentCapabilityTestSpecificationType> EquipmentCapabilityTestSpec;

    ZYVO_B2MML_CLASS(GetEquipmentCapabilityTestSpecTypeDataArea);
};

// global element "ShowEquipmentCapabilityTestSpec"
struct ShowEquipmentCapabilityTestSpecType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowEquipmentCapabilityTestSpecTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowEquipmentCapabilityTestSpecType);
};

// anonymous type
struct ShowEquipmentCapabilityTestSpecTypeDataArea {
    Box<TransShowType> Show;
    List<EquipmentCapabilityTestSpecificationType> EquipmentCapabilityTestSpec;

    ZYVO_B2MML_CLASS(ShowEquipmentCapabilityTestSpecTypeDataArea);
};

// global element "ProcessEquipmentCapabilityTestSpec"
struct ProcessEquipmentCapabilityTestSpecType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessEquipmentCapabilityTestSpecTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessEquipmentCapabilityTestSpecType);
};

// anonymous type
struct ProcessEquipmentCapabilityTestSpecTypeDataArea {
    Box<TransProcessType> Process;
    List<EquipmentCapabilityTestSpecificationType> EquipmentCapabilityTestSpec;

    ZYVO_B2MML_CLASS(ProcessEquipmentCapabilityTestSpecTypeDataArea);
};

// global element "AcknowledgeEquipmentCapabilityTestSpec"
struct AcknowledgeEquipmentCapabilityTestSpecType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeEquipmentCapabilityTestSpecTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeEquipmentCapabilityTestSpecType);
};

// anonymous type
struct AcknowledgeEquipmentCapabilityTestSpecTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<EquipmentCapabilityTestSpecificationType> EquipmentCapabilityTestSpec;

    ZYVO_B2MML_CLASS(AcknowledgeEquipmentCapabilityTestSpecTypeDataArea);
};

// global element "ChangeEquipmentCapabilityTestSpec"
struct ChangeEquipmentCapabilityTestSpecType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeEquipmentCapabilityTestSpecTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeEquipmentCapabilityTestSpecType);
};

// anonymous type
struct ChangeEquipmentCapabilityTestSpecTypeDataArea {
    Box<TransChangeType> Change;
    List<EquipmentCapabilityTestSpecificationType> EquipmentCapabilityTestSpec;

    ZYVO_B2MML_CLASS(ChangeEquipmentCapabilityTestSpecTypeDataArea);
};

// global element "RespondEquipmentCapabilityTestSpec"
struct RespondEquipmentCapabilityTestSpecType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondEquipmentCapabilityTestSpecTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondEquipmentCapabilityTestSpecType);
};

// anonymous type
struct RespondEquipmentCapabilityTestSpecTypeDataArea {
    Box<TransRespondType> Respond;
    List<EquipmentCapabilityTestSpecificationType> EquipmentCapabilityTestSpec;

    ZYVO_B2MML_CLASS(RespondEquipmentCapabilityTestSpecTypeDataArea);
};

// global element "CancelEquipmentCapabilityTestSpec"
struct CancelEquipmentCapabilityTestSpecType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelEquipmentCapabilityTestSpecTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelEquipmentCapabilityTestSpecType);
};

// anonymous type
struct CancelEquipmentCapabilityTestSpecTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<EquipmentCapabilityTestSpecificationType> EquipmentCapabilityTestSpec;

    ZYVO_B2MML_CLASS(CancelEquipmentCapabilityTestSpecTypeDataArea);
};

// global element "SyncEquipmentCapabilityTestSpec"
struct SyncEquipmentCapabilityTestSpecType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncEquipmentCapabilityTestSpecTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncEquipmentCapabilityTestSpecType);
};

// anonymous type
struct SyncEquipmentCapabilityTestSpecTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<EquipmentCapabilityTestSpecificationType> EquipmentCapabilityTestSpec;

    ZYVO_B2MML_CLASS(SyncEquipmentCapabilityTestSpecTypeDataArea);
};

template <>
inline const ClassInfo& ClassOf<EquipmentInformationType>() {
    return Classes::EquipmentInformationType;
}
template <>
inline const ClassInfo& ClassOf<EquipmentType>() {
    return Classes::EquipmentType;
}
template <>
inline const ClassInfo& ClassOf<EquipmentPropertyType>() {
    return Classes::EquipmentPropertyType;
}
template <>
inline const ClassInfo& ClassOf<EquipmentClassType>() {
    return Classes::EquipmentClassType;
}
template <>
inline const ClassInfo& ClassOf<EquipmentClassPropertyType>() {
    return Classes::EquipmentClassPropertyType;
}
template <>
inline const ClassInfo& ClassOf<EquipmentCapabilityTestSpecificationType>() {
    return Classes::EquipmentCapabilityTestSpecificationType;
}
template <>
inline const ClassInfo& ClassOf<TestedEquipmentPropertyType>() {
    return Classes::TestedEquipmentPropertyType;
}
template <>
inline const ClassInfo& ClassOf<TestedEquipmentClassPropertyType>() {
    return Classes::TestedEquipmentClassPropertyType;
}
template <>
inline const ClassInfo& ClassOf<GetEquipmentInformationType>() {
    return Classes::GetEquipmentInformationType;
}
template <>
inline const ClassInfo& ClassOf<GetEquipmentInformationTypeDataArea>() {
    return Classes::GetEquipmentInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowEquipmentInformationType>() {
    return Classes::ShowEquipmentInformationType;
}
template <>
inline const ClassInfo& ClassOf<ShowEquipmentInformationTypeDataArea>() {
    return Classes::ShowEquipmentInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessEquipmentInformationType>() {
    return Classes::ProcessEquipmentInformationType;
}
template <>
inline const ClassInfo& ClassOf<ProcessEquipmentInformationTypeDataArea>() {
    return Classes::ProcessEquipmentInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeEquipmentInformationType>() {
    return Classes::AcknowledgeEquipmentInformationType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeEquipmentInformationTypeDataArea>() {
    return Classes::AcknowledgeEquipmentInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeEquipmentInformationType>() {
    return Classes::ChangeEquipmentInformationType;
}
template <>
inline const ClassInfo& ClassOf<ChangeEquipmentInformationTypeDataArea>() {
    return Classes::ChangeEquipmentInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondEquipmentInformationType>() {
    return Classes::RespondEquipmentInformationType;
}
template <>
inline const ClassInfo& ClassOf<RespondEquipmentInformationTypeDataArea>() {
    return Classes::RespondEquipmentInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelEquipmentInformationType>() {
    return Classes::CancelEquipmentInformationType;
}
template <>
inline const ClassInfo& ClassOf<CancelEquipmentInformationTypeDataArea>() {
    return Classes::CancelEquipmentInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncEquipmentInformationType>() {
    return Classes::SyncEquipmentInformationType;
}
template <>
inline const ClassInfo& ClassOf<SyncEquipmentInformationTypeDataArea>() {
    return Classes::SyncEquipmentInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<GetEquipmentClassType>() {
    return Classes::GetEquipmentClassType;
}
template <>
inline const ClassInfo& ClassOf<GetEquipmentClassTypeDataArea>() {
    return Classes::GetEquipmentClassTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowEquipmentClassType>() {
    return Classes::ShowEquipmentClassType;
}
template <>
inline const ClassInfo& ClassOf<ShowEquipmentClassTypeDataArea>() {
    return Classes::ShowEquipmentClassTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessEquipmentClassType>() {
    return Classes::ProcessEquipmentClassType;
}
template <>
inline const ClassInfo& ClassOf<ProcessEquipmentClassTypeDataArea>() {
    return Classes::ProcessEquipmentClassTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeEquipmentClassType>() {
    return Classes::AcknowledgeEquipmentClassType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeEquipmentClassTypeDataArea>() {
    return Classes::AcknowledgeEquipmentClassTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeEquipmentClassType>() {
    return Classes::ChangeEquipmentClassType;
}
template <>
inline const ClassInfo& ClassOf<ChangeEquipmentClassTypeDataArea>() {
    return Classes::ChangeEquipmentClassTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondEquipmentClassType>() {
    return Classes::RespondEquipmentClassType;
}
template <>
inline const ClassInfo& ClassOf<RespondEquipmentClassTypeDataArea>() {
    return Classes::RespondEquipmentClassTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelEquipmentClassType>() {
    return Classes::CancelEquipmentClassType;
}
template <>
inline const ClassInfo& ClassOf<CancelEquipmentClassTypeDataArea>() {
    return Classes::CancelEquipmentClassTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncEquipmentClassType>() {
    return Classes::SyncEquipmentClassType;
}
template <>
inline const ClassInfo& ClassOf<SyncEquipmentClassTypeDataArea>() {
    return Classes::SyncEquipmentClassTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<GetEquipmentType>() {
    return Classes::GetEquipmentType;
}
template <>
inline const ClassInfo& ClassOf<GetEquipmentTypeDataArea>() {
    return Classes::GetEquipmentTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowEquipmentType>() {
    return Classes::ShowEquipmentType;
}
template <>
inline const ClassInfo& ClassOf<ShowEquipmentTypeDataArea>() {
    return Classes::ShowEquipmentTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessEquipmentType>() {
    return Classes::ProcessEquipmentType;
}
template <>
inline const ClassInfo& ClassOf<ProcessEquipmentTypeDataArea>() {
    return Classes::ProcessEquipmentTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeEquipmentType>() {
    return Classes::AcknowledgeEquipmentType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeEquipmentTypeDataArea>() {
    return Classes::AcknowledgeEquipmentTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeEquipmentType>() {
    return Classes::ChangeEquipmentType;
}
template <>
inline const ClassInfo& ClassOf<ChangeEquipmentTypeDataArea>() {
    return Classes::ChangeEquipmentTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondEquipmentType>() {
    return Classes::RespondEquipmentType;
}
template <>
inline const ClassInfo& ClassOf<RespondEquipmentTypeDataArea>() {
    return Classes::RespondEquipmentTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelEquipmentType>() {
    return Classes::CancelEquipmentType;
}
template <>
inline const ClassInfo& ClassOf<CancelEquipmentTypeDataArea>() {
    return Classes::CancelEquipmentTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncEquipmentType>() {
    return Classes::SyncEquipmentType;
}
template <>
inline const ClassInfo& ClassOf<SyncEquipmentTypeDataArea>() {
    return Classes::SyncEquipmentTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<GetEquipmentCapabilityTestSpecType>() {
    return Classes::GetEquipmentCapabilityTestSpecType;
}
template <>
inline const ClassInfo& ClassOf<GetEquipmentCapabilityTestSpecTypeDataArea>() {
    return Classes::GetEquipmentCapabilityTestSpecTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowEquipmentCapabilityTestSpecType>() {
    return Classes::ShowEquipmentCapabilityTestSpecType;
}
template <>
inline const ClassInfo& ClassOf<ShowEquipmentCapabilityTestSpecTypeDataArea>() {
    return Classes::ShowEquipmentCapabilityTestSpecTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessEquipmentCapabilityTestSpecType>() {
    return Classes::ProcessEquipmentCapabilityTestSpecType;
}
template <>
inline const ClassInfo& ClassOf<ProcessEquipmentCapabilityTestSpecTypeDataArea>() {
    return Classes::ProcessEquipmentCapabilityTestSpecTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeEquipmentCapabilityTestSpecType>() {
    return Classes::AcknowledgeEquipmentCapabilityTestSpecType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeEquipmentCapabilityTestSpecTypeDataArea>() {
    return Classes::AcknowledgeEquipmentCapabilityTestSpecTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeEquipmentCapabilityTestSpecType>() {
    return Classes::ChangeEquipmentCapabilityTestSpecType;
}
template <>
inline const ClassInfo& ClassOf<ChangeEquipmentCapabilityTestSpecTypeDataArea>() {
    return Classes::ChangeEquipmentCapabilityTestSpecTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondEquipmentCapabilityTestSpecType>() {
    return Classes::RespondEquipmentCapabilityTestSpecType;
}
template <>
inline const ClassInfo& ClassOf<RespondEquipmentCapabilityTestSpecTypeDataArea>() {
    return Classes::RespondEquipmentCapabilityTestSpecTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelEquipmentCapabilityTestSpecType>() {
    return Classes::CancelEquipmentCapabilityTestSpecType;
}
template <>
inline const ClassInfo& ClassOf<CancelEquipmentCapabilityTestSpecTypeDataArea>() {
    return Classes::CancelEquipmentCapabilityTestSpecTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncEquipmentCapabilityTestSpecType>() {
    return Classes::SyncEquipmentCapabilityTestSpecType;
}
template <>
inline const ClassInfo& ClassOf<SyncEquipmentCapabilityTestSpecTypeDataArea>() {
    return Classes::SyncEquipmentCapabilityTestSpecTypeDataArea;
}

}  // namespace Zyvo::Isa95::B2MML::v0600
