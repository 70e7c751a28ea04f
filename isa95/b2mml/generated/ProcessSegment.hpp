// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#pragma once

#include "isa95/b2mml/ModelClass.hpp"
#include "isa95/b2mml/generated/Forward.hpp"
#include "isa95/b2mml/generated/Common.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

// global element "ProcessSegmentInformation"
struct ProcessSegmentInformationType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    Box<PublishedDateType> PublishedDate;
    List<ProcessSegmentType> ProcessSegment;

    ZYVO_B2MML_CLASS(ProcessSegmentInformationType);
};

// global element "ProcessSegment"
struct ProcessSegmentType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<OperationsTypeType> OperationsType;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    Box<PublishedDateType> PublishedDate;
    std::optional<std::string> Duration;
    List<PersonnelSegmentSpecificationType> PersonnelSegmentSpecification;
    List<EquipmentSegmentSpecificationType> EquipmentSegmentSpecification;
    List<PhysicalAssetSegmentSpecificationType> PhysicalAssetSegmentSpecification;
    List<MaterialSegmentSpecificationType> MaterialSegmentSpecification;
    List<ParameterType> Parameter;
    List<SegmentDependencyType> SegmentDependency;
    List<ProcessSegmentType> ProcessSegment;

    ZYVO_B2MML_CLASS(ProcessSegmentType);
};

struct PersonnelSegmentSpecificationType {
    Box<PersonnelClassIDType> PersonnelClassID;
    Box<PersonIDType> PersonID;
    List<DescriptionType> Description;
    Box<CodeType> PersonnelUse;
    List<QuantityValueType> Quantity;
    List<PersonnelSegmentSpecificationPropertyType> PersonnelSegmentSpecificationProperty;

    ZYVO_B2MML_CLASS(PersonnelSegmentSpecificationType);
};

struct PersonnelSegmentSpecificationPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<QuantityValueType> Quantity;

    ZYVO_B2MML_CLASS(PersonnelSegmentSpecificationPropertyType);
};

struct EquipmentSegmentSpecificationType {
    Box<EquipmentClassIDType> EquipmentClassID;
    Box<EquipmentIDType> EquipmentID;
    List<DescriptionType> Description;
    Box<CodeType> EquipmentUse;
    List<QuantityValueType> Quantity;
    List<EquipmentSegmentSpecificationPropertyType> EquipmentSegmentSpecificationProperty;

    ZYVO_B2MML_CLASS(EquipmentSegmentSpecificationType);
};

struct EquipmentSegmentSpecificationPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<QuantityValueType> Quantity;

    ZYVO_B2MML_CLASS(EquipmentSegmentSpecificationPropertyType);
};

struct PhysicalAssetSegmentSpecificationType {
    Box<PhysicalAssetClassIDType> PhysicalAssetClassID;
    Box<PhysicalAssetIDType> PhysicalAssetID;
    List<DescriptionType> Description;
    Box<CodeType> PhysicalAssetUse;
    List<QuantityValueType> Quantity;
    List<PhysicalAssetSegmentSpecificationPropertyType> PhysicalAssetSegmentSpecificationProperty;

    ZYVO_B2MML_CLASS(PhysicalAssetSegmentSpecificationType);
};

struct PhysicalAssetSegmentSpecificationPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<QuantityValueType> Quantity;

    ZYVO_B2MML_CLASS(PhysicalAssetSegmentSpecificationPropertyType);
};

struct MaterialSegmentSpecificationType {
    Box<IdentifierType> ID;
    Box<MaterialClassIDType> MaterialClassID;
    Box<MaterialDefinitionIDType> MaterialDefinitionID;
    List<DescriptionType> Description;
    Box<AssemblyTypeType> AssemblyType;
    Box<AssemblyRelationshipType> AssemblyRelationship;
    List<IdentifierType> AssemblySpecificationID;
    Box<MaterialUseType> MaterialUse;
    List<QuantityValueType> Quantity;
    List<MaterialSegmentSpecificationPropertyType> MaterialSegmentSpecificationProperty;

    ZYVO_B2MML_CLASS(MaterialSegmentSpecificationType);
};

struct MaterialSegmentSpecificationPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<QuantityValueType> Quantity;

    ZYVO_B2MML_CLASS(MaterialSegmentSpecificationPropertyType);
};

// global element "GetProcessSegmentInformation"
struct GetProcessSegmentInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetProcessSegmentInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetProcessSegmentInformationType);
};

// anonymous type
struct GetProcessSegmentInformationTypeDataArea {
    List<std::string> Get;
    List<ProcessSegmentInformationType> ProcessSegmentInformation;

    ZYVO_B2MML_CLASS(GetProcessSegmentInformationTypeDataArea);
};

// global element "ShowProcessSegmentInformation"
struct ShowProcessSegmentInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowProcessSegmentInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowProcessSegmentInformationType);
};

// anonymous type
struct ShowProcessSegmentInformationTypeDataArea {
    Box<TransShowType> Show;
    List<ProcessSegmentInformationType> ProcessSegmentInformation;

    ZYVO_B2MML_CLASS(ShowProcessSegmentInformationTypeDataArea);
};

// global element "ProcessProcessSegmentInformation"
struct ProcessProcessSegmentInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessProcessSegmentInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessProcessSegmentInformationType);
};

// anonymous type
struct ProcessProcessSegmentInformationTypeDataArea {
    Box<TransProcessType> Process;
    List<ProcessSegmentInformationType> ProcessSegmentInformation;

    ZYVO_B2MML_CLASS(ProcessProcessSegmentInformationTypeDataArea);
};

// global element "AcknowledgeProcessSegmentInformation"
struct AcknowledgeProcessSegmentInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeProcessSegmentInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeProcessSegmentInformationType);
};

// anonymous type
struct AcknowledgeProcessSegmentInformationTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<ProcessSegmentInformationType> ProcessSegmentInformation;

    ZYVO_B2MML_CLASS(AcknowledgeProcessSegmentInformationTypeDataArea);
};

// global element "ChangeProcessSegmentInformation"
struct ChangeProcessSegmentInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeProcessSegmentInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeProcessSegmentInformationType);
};

// anonymous type
struct ChangeProcessSegmentInformationTypeDataArea {
    Box<TransChangeType> Change;
    List<ProcessSegmentInformationType> ProcessSegmentInformation;

    ZYVO_B2MML_CLASS(ChangeProcessSegmentInformationTypeDataArea);
};

// global element "RespondProcessSegmentInformation"
struct RespondProcessSegmentInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondProcessSegmentInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondProcessSegmentInformationType);
};

// anonymous type
struct RespondProcessSegmentInformationTypeDataArea {
    Box<TransRespondType> Respond;
    List<ProcessSegmentInformationType> ProcessSegmentInformation;

    ZYVO_B2MML_CLASS(RespondProcessSegmentInformationTypeDataArea);
};

// global element "CancelProcessSegmentInformation"
struct CancelProcessSegmentInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelProcessSegmentInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelProcessSegmentInformationType);
};

// anonymous type
struct CancelProcessSegmentInformationTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<ProcessSegmentInformationType> ProcessSegmentInformation;

    ZYVO_B2MML_CLASS(CancelProcessSegmentInformationTypeDataArea);
};

// global element "SyncProcessSegmentInformation"
struct SyncProcessSegmentInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncProcessSegmentInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncProcessSegmentInformationType);
};

// anonymous type
struct SyncProcessSegmentInformationTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<ProcessSegmentInformationType> ProcessSegmentInformation;

    ZYVO_B2MML_CLASS(SyncProcessSegmentInformationTypeDataArea);
};

// global element "GetProcessSegment"
struct GetProcessSegmentType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetProcessSegmentTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetProcessSegmentType);
};

// anonymous type
struct GetProcessSegmentTypeDataArea {
    List<std::string> Get;
    List<ProcessSegmentType> ProcessSegment;

    ZYVO_B2MML_CLASS(GetProcessSegmentTypeDataArea);
};

// global element "ShowProcessSegment"
struct ShowProcessSegmentType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowProcessSegmentTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowProcessSegmentType);
};

// anonymous type
struct ShowProcessSegmentTypeDataArea {
    Box<TransShowType> Show;
    List<ProcessSegmentType> ProcessSegment;

    ZYVO_B2MML_CLASS(ShowProcessSegmentTypeDataArea);
};

// global element "ProcessProcessSegment"
struct ProcessProcessSegmentType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessProcessSegmentTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessProcessSegmentType);
};

// anonymous type
struct ProcessProcessSegmentTypeDataArea {
    Box<TransProcessType> Process;
    List<ProcessSegmentType> ProcessSegment;

    ZYVO_B2MML_CLASS(ProcessProcessSegmentTypeDataArea);
};

// global element "AcknowledgeProcessSegment"
struct AcknowledgeProcessSegmentType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeProcessSegmentTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeProcessSegmentType);
};

// anonymous type
struct AcknowledgeProcessSegmentTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<ProcessSegmentType> ProcessSegment;

    ZYVO_B2MML_CLASS(AcknowledgeProcessSegmentTypeDataArea);
};

// global element "ChangeProcessSegment"
struct ChangeProcessSegmentType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeProcessSegmentTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeProcessSegmentType);
};

// anonymous type
struct ChangeProcessSegmentTypeDataArea {
    Box<TransChangeType> Change;
    List<ProcessSegmentType> ProcessSegment;

    ZYVO_B2MML_CLASS(ChangeProcessSegmentTypeDataArea);
};

// global element "RespondProcessSegment"
struct RespondProcessSegmentType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondProcessSegmentTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondProcessSegmentType);
};

// anonymous type
struct RespondProcessSegmentTypeDataArea {
    Box<TransRespondType> Respond;
    List<ProcessSegmentType> ProcessSegment;

    ZYVO_B2MML_CLASS(RespondProcessSegmentTypeDataArea);
};

// global element "CancelProcessSegment"
struct CancelProcessSegmentType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelProcessSegmentTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelProcessSegmentType);
};

// anonymous type
struct CancelProcessSegmentTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<ProcessSegmentType> ProcessSegment;

    ZYVO_B2MML_CLASS(CancelProcessSegmentTypeDataArea);
};

// global element "SyncProcessSegment"
struct SyncProcessSegmentType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncProcessSegmentTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncProcessSegmentType);
};

// anonymous type
struct SyncProcessSegmentTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<ProcessSegmentType> ProcessSegment;

    ZYVO_B2MML_CLASS(SyncProcessSegmentTypeDataArea);
};

template <>
inline const ClassInfo& ClassOf<ProcessSegmentInformationType>() {
    return Classes::ProcessSegmentInformationType;
}
template <>
inline const ClassInfo& ClassOf<ProcessSegmentType>() {
    return Classes::ProcessSegmentType;
}
template <>
inline const ClassInfo& ClassOf<PersonnelSegmentSpecificationType>() {
    return Classes::PersonnelSegmentSpecificationType;
}
template <>
inline const ClassInfo& ClassOf<PersonnelSegmentSpecificationPropertyType>() {
    return Classes::PersonnelSegmentSpecificationPropertyType;
}
template <>
inline const ClassInfo& ClassOf<EquipmentSegmentSpecificationType>() {
    return Classes::EquipmentSegmentSpecificationType;
}
template <>
inline const ClassInfo& ClassOf<EquipmentSegmentSpecificationPropertyType>() {
    return Classes::EquipmentSegmentSpecificationPropertyType;
}
template <>
inline const ClassInfo& ClassOf<PhysicalAssetSegmentSpecificationType>() {
    return Classes::PhysicalAssetSegmentSpecificationType;
}
template <>
inline const ClassInfo& ClassOf<PhysicalAssetSegmentSpecificationPropertyType>() {
    return Classes::PhysicalAssetSegmentSpecificationPropertyType;
}
template <>
inline const ClassInfo& ClassOf<MaterialSegmentSpecificationType>() {
    return Classes::MaterialSegmentSpecificationType;
}
template <>
inline const ClassInfo& ClassOf<MaterialSegmentSpecificationPropertyType>() {
    return Classes::MaterialSegmentSpecificationPropertyType;
}
template <>
inline const ClassInfo& ClassOf<GetProcessSegmentInformationType>() {
    return Classes::GetProcessSegmentInformationType;
}
template <>
inline const ClassInfo& ClassOf<GetProcessSegmentInformationTypeDataArea>() {
    return Classes::GetProcessSegmentInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowProcessSegmentInformationType>() {
    return Classes::ShowProcessSegmentInformationType;
}
template <>
inline const ClassInfo& ClassOf<ShowProcessSegmentInformationTypeDataArea>() {
    return Classes::ShowProcessSegmentInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessProcessSegmentInformationType>() {
    return Classes::ProcessProcessSegmentInformationType;
}
template <>
inline const ClassInfo& ClassOf<ProcessProcessSegmentInformationTypeDataArea>() {
    return Classes::ProcessProcessSegmentInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeProcessSegmentInformationType>() {
    return Classes::AcknowledgeProcessSegmentInformationType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeProcessSegmentInformationTypeDataArea>() {
    return Classes::AcknowledgeProcessSegmentInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeProcessSegmentInformationType>() {
    return Classes::ChangeProcessSegmentInformationType;
}
template <>
inline const ClassInfo& ClassOf<ChangeProcessSegmentInformationTypeDataArea>() {
    return Classes::ChangeProcessSegmentInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondProcessSegmentInformationType>() {
    return Classes::RespondProcessSegmentInformationType;
}
template <>
inline const ClassInfo& ClassOf<RespondProcessSegmentInformationTypeDataArea>() {
    return Classes::RespondProcessSegmentInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelProcessSegmentInformationType>() {
    return Classes::CancelProcessSegmentInformationType;
}
template <>
inline const ClassInfo& ClassOf<CancelProcessSegmentInformationTypeDataArea>() {
    return Classes::CancelProcessSegmentInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncProcessSegmentInformationType>() {
    return Classes::SyncProcessSegmentInformationType;
}
template <>
inline const ClassInfo& ClassOf<SyncProcessSegmentInformationTypeDataArea>() {
    return Classes::SyncProcessSegmentInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<GetProcessSegmentType>() {
    return Classes::GetProcessSegmentType;
}
template <>
inline const ClassInfo& ClassOf<GetProcessSegmentTypeDataArea>() {
    return Classes::GetProcessSegmentTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowProcessSegmentType>() {
    return Classes::ShowProcessSegmentType;
}
template <>
inline const ClassInfo& ClassOf<ShowProcessSegmentTypeDataArea>() {
    return Classes::ShowProcessSegmentTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessProcessSegmentType>() {
    return Classes::ProcessProcessSegmentType;
}
template <>
inline const ClassInfo& ClassOf<ProcessProcessSegmentTypeDataArea>() {
    return Classes::ProcessProcessSegmentTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeProcessSegmentType>() {
    return Classes::AcknowledgeProcessSegmentType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeProcessSegmentTypeDataArea>() {
    return Classes::AcknowledgeProcessSegmentTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeProcessSegmentType>() {
    return Classes::ChangeProcessSegmentType;
}
template <>
inline const ClassInfo& ClassOf<ChangeProcessSegmentTypeDataArea>() {
    return Classes::ChangeProcessSegmentTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondProcessSegmentType>() {
    return Classes::RespondProcessSegmentType;
}
template <>
inline const ClassInfo& ClassOf<RespondProcessSegmentTypeDataArea>() {
    return Classes::RespondProcessSegmentTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelProcessSegmentType>() {
    return Classes::CancelProcessSegmentType;
}
template <>
inline const ClassInfo& ClassOf<CancelProcessSegmentTypeDataArea>() {
    return Classes::CancelProcessSegmentTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncProcessSegmentType>() {
    return Classes::SyncProcessSegmentType;
}
template <>
inline const ClassInfo& ClassOf<SyncProcessSegmentTypeDataArea>() {
    return Classes::SyncProcessSegmentTypeDataArea;
}

}  // namespace Zyvo::Isa95::B2MML::v0600
