// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#pragma once

#include "isa95/b2mml/ModelClass.hpp"
#include "isa95/b2mml/generated/Forward.hpp"
#include "isa95/b2mml/generated/Common.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

// global element "PersonnelInformation"
struct PersonnelInformationType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    Box<PublishedDateType> PublishedDate;
    List<PersonType> Person;
    List<PersonnelClassType> PersonnelClass;
    List<QualificationTestSpecificationType> QualificationTestSpecification;

    ZYVO_B2MML_CLASS(PersonnelInformationType);
};

// global element "Person"
struct PersonType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    Box<PersonNameType> PersonName;
    List<PersonPropertyType> PersonProperty;
    List<PersonnelClassIDType> PersonnelClassID;
    List<QualificationTestSpecificationIDType> QualificationTestSpecificationID;

    ZYVO_B2MML_CLASS(PersonType);
};

struct PersonPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<PersonPropertyType> PersonProperty;
    List<QualificationTestSpecificationIDType> QualificationTestSpecificationID;
    List<TestResultType> TestResult;

    ZYVO_B2MML_CLASS(PersonPropertyType);
};

// global element "PersonnelClass"
struct PersonnelClassType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    List<PersonnelClassPropertyType> PersonnelClassProperty;
    List<PersonIDType> PersonID;
    List<QualificationTestSpecificationIDType> QualificationTestSpecificationID;

    ZYVO_B2MML_CLASS(PersonnelClassType);
};

struct PersonnelClassPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<PersonnelClassPropertyType> PersonnelClassProperty;
    List<QualificationTestSpecificationIDType> QualificationTestSpecificationID;

    ZYVO_B2MML_CLASS(PersonnelClassPropertyType);
};

// global element "QualificationTestSpecification"
struct QualificationTestSpecificationType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<VersionType> Version;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    List<TestedPersonPropertyType> TestedPersonProperty;
    List<TestedPersonnelClassPropertyType> TestedPersonnelClassProperty;

    ZYVO_B2MML_CLASS(QualificationTestSpecificationType);
};

struct TestedPersonPropertyType {
    Box<PersonIDType> PersonID;
    Box<PropertyIDType> PropertyID;

    ZYVO_B2MML_CLASS(TestedPersonPropertyType);
};

struct TestedPersonnelClassPropertyType {
    Box<PersonnelClassIDType> PersonnelClassID;
    Box<PropertyIDType> PropertyID;

    ZYVO_B2MML_CLASS(TestedPersonnelClassPropertyType);
};

// global element "GetPersonnelInformation"
struct GetPersonnelInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetPersonnelInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetPersonnelInformationType);
};

// anonymous type
struct GetPersonnelInformationTypeDataArea {
    List<std::string> Get;
    List<PersonnelInformationType> PersonnelInformation;

    ZYVO_B2MML_CLASS(GetPersonnelInformationTypeDataArea);
};

// global element "ShowPersonnelInformation"
struct ShowPersonnelInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowPersonnelInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowPersonnelInformationType);
};

// anonymous type
struct ShowPersonnelInformationTypeDataArea {
    Box<TransShowType> Show;
    List<PersonnelInformationType> PersonnelInformation;

    ZYVO_B2MML_CLASS(ShowPersonnelInformationTypeDataArea);
};

// global element "ProcessPersonnelInformation"
struct ProcessPersonnelInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessPersonnelInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessPersonnelInformationType);
};

// anonymous type
struct ProcessPersonnelInformationTypeDataArea {
    Box<TransProcessType> Process;
    List<PersonnelInformationType> PersonnelInformation;

    ZYVO_B2MML_CLASS(ProcessPersonnelInformationTypeDataArea);
};

// global element "AcknowledgePersonnelInformation"
struct AcknowledgePersonnelInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgePersonnelInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgePersonnelInformationType);
};

// anonymous type
struct AcknowledgePersonnelInformationTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<PersonnelInformationType> PersonnelInformation;

    ZYVO_B2MML_CLASS(AcknowledgePersonnelInformationTypeDataArea);
};

// global element "ChangePersonnelInformation"
struct ChangePersonnelInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangePersonnelInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangePersonnelInformationType);
};

// anonymous type
struct ChangePersonnelInformationTypeDataArea {
    Box<TransChangeType> Change;
    List<PersonnelInformationType> PersonnelInformation;

    ZYVO_B2MML_CLASS(ChangePersonnelInformationTypeDataArea);
};

// global element "RespondPersonnelInformation"
struct RespondPersonnelInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondPersonnelInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondPersonnelInformationType);
};

// anonymous type
struct RespondPersonnelInformationTypeDataArea {
    Box<TransRespondType> Respond;
    List<PersonnelInformationType> PersonnelInformation;

    ZYVO_B2MML_CLASS(RespondPersonnelInformationTypeDataArea);
};

// global element "CancelPersonnelInformation"
struct CancelPersonnelInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelPersonnelInformationTypeDataArea> DataArea;

    ZYVO_B2MML_CLASS(CancelPersonnelInformationType);
};

// anonymous type
struct CancelPersonnelInformationTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<PersonnelInformationType> PersonnelInformation;

    ZYVO_B2MML_CLASS(CancelPersonnelInformationTypeDataArea);
};

// global element "SyncPersonnelInformation"
struct SyncPersonnelInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncPersonnelInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncPersonnelInformationType);
};

// anonymous type
struct SyncPersonnelInformationTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<PersonnelInformationType> PersonnelInformation;

    ZYVO_B2MML_CLASS(SyncPersonnelInformationTypeDataArea);
};

// global element "GetPersonnelClass"
struct GetPersonnelClassType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetPersonnelClassTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetPersonnelClassType);
};

// anonymous type
struct GetPersonnelClassTypeDataArea {
    List<std::string> Get;
    List<PersonnelClassType> PersonnelClass;

    ZYVO_B2MML_CLASS(GetPersonnelClassTypeDataArea);
};

// global element "ShowPersonnelClass"
struct ShowPersonnelClassType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowPersonnelClassTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowPersonnelClassType);
};

// anonymous type
struct ShowPersonnelClassTypeDataArea {
    Box<TransShowType> Show;
    List<PersonnelClassType> PersonnelClass;

    ZYVO_B2MML_CLASS(ShowPersonnelClassTypeDataArea);
};

// global element "ProcessPersonnelClass"
struct ProcessPersonnelClassType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessPersonnelClassTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessPersonnelClassType);
};

// anonymous type
struct ProcessPersonnelClassTypeDataArea {
    Box<TransProcessType> Process;
    List<PersonnelClassType> PersonnelClass;

    ZYVO_B2MML_CLASS(ProcessPersonnelClassTypeDataArea);
};

// global element "AcknowledgePersonnelClass"
struct AcknowledgePersonnelClassType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgePersonnelClassTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgePersonnelClassType);
};

// anonymous type
struct AcknowledgePersonnelClassTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<PersonnelClassType> PersonnelClass;

    ZYVO_B2MML_CLASS(AcknowledgePersonnelClassTypeDataArea);
};

// global element "ChangePersonnelClass"
struct ChangePersonnelClassType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangePersonnelClassTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangePersonnelClassType);
};

// anonymous type
struct ChangePersonnelClassTypeDataArea {
    Box<TransChangeType> Change;
    List<PersonnelClassType> PersonnelClass;

    ZYVO_B2MML_CLASS(ChangePersonnelClassTypeDataArea);
};

// global element "RespondPersonnelClass"
struct RespondPersonnelClassType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondPersonnelClassTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondPersonnelClassType);
};

// anonymous type
struct RespondPersonnelClassTypeDataArea {
    Box<TransRespondType> Respond;
    List<PersonnelClassType> PersonnelClass;

    ZYVO_B2MML_CLASS(RespondPersonnelClassTypeDataArea);
};

// global element "CancelPersonnelClass"
struct CancelPersonnelClassType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelPersonnelClassTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelPersonnelClassType);
};

// anonymous type
struct CancelPersonnelClassTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<PersonnelClassType> PersonnelClass;

    ZYVO_B2MML_CLASS(CancelPersonnelClassTypeDataArea);
};

// global element "SyncPersonnelClass"
struct SyncPersonnelClassType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncPersonnelClassTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncPersonnelClassType);
};

// anonymous type
struct SyncPersonnelClassTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<PersonnelClassType> PersonnelClass;

    ZYVO_B2MML_CLASS(SyncPersonnelClassTypeDataArea);
};

// global element "GetPerson"
struct GetPersonType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetPersonTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetPersonType);
};

// anonymous type
struct GetPersonTypeDataArea {
    List<std::string> Get;
    List<PersonType> Person;

    ZYVO_B2MML_CLASS(GetPersonTypeDataArea);
};

// global element "ShowPerson"
struct ShowPersonType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowPersonTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowPersonType);
};

// anonymous type
struct ShowPersonTypeDataArea {
    Box<TransShowType> Show;
    List<PersonType> Person;

    ZYVO_B2MML_CLASS(ShowPersonTypeDataArea);
};

// global element "ProcessPerson"
struct ProcessPersonType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessPersonTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessPersonType);
};

// anonymous type
struct ProcessPersonTypeDataArea {
    Box<TransProcessType> Process;
    List<PersonType> Person;

    ZYVO_B2MML_CLASS(ProcessPersonTypeDataArea);
};

// global element "AcknowledgePerson"
struct AcknowledgePersonType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgePersonTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgePersonType);
};

// anonymous type
struct AcknowledgePersonTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<PersonType> Person;

    ZYVO_B2MML_CLASS(AcknowledgePersonTypeDataArea);
};

// global element "ChangePerson"
struct ChangePersonType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangePersonTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangePersonType);
};

// anonymous type
struct ChangePersonTypeDataArea {
    Box<TransChangeType> Change;
    List<PersonType> Person;

    ZYVO_B2MML_CLASS(ChangePersonTypeDataArea);
};

// global element "RespondPerson"
struct RespondPersonType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondPersonTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondPersonType);
};

// anonymous type
struct RespondPersonTypeDataArea {
    Box<TransRespondType> Respond;
    List<PersonType> Person;

    ZYVO_B2MML_CLASS(RespondPersonTypeDataArea);
};

// global element "CancelPerson"
struct CancelPersonType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelPersonTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelPersonType);
};

// anonymous type
struct CancelPersonTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<PersonType> Person;

    ZYVO_B2MML_CLASS(CancelPersonTypeDataArea);
};

// global element "SyncPerson"
struct SyncPersonType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncPersonTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncPersonType);
};

// anonymous type
struct SyncPersonTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<PersonType> Person;

    ZYVO_B2MML_CLASS(SyncPersonTypeDataArea);
};

// global element "GetQualificationTestSpecification"
struct GetQualificationTestSpecificationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetQualificationTestSpecificationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetQualificationTestSpecificationType);
};

// anonymous type
struct GetQualificationTestSpecificationTypeDataArea {
    List<std::string> Get;
    List<QualificationTestSpecificationType> QualificationTestSpecification;

    ZYVO_B2MML_CLASS(GetQualificationTestSpecificationTypeDataArea);
};

// global element "ShowQualificationTestSpecification"
struct ShowQualificationTestSpecificationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowQualificationTestSpecificationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowQualificationTestSpecificationType);
};

// anonymous type
struct ShowQualificationTestSpecificationTypeDataArea {
    Box<TransShowType> Show;
    List<QualificationTestSpecificationType> QualificationTestSpecification;

    ZYVO_B2MML_CLASS(ShowQualificationTestSpecificationTypeDataArea);
};

// global element "ProcessQualificationTestSpecification"
struct ProcessQualificationTestSpecificationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessQualificationTestSpecificationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessQualificationTestSpecificationType);
};

// anonymous type
struct ProcessQualificationTestSpecificationTypeDataArea {
    Box<TransProcessType> Process;
    List<QualificationTestSpecificationType> QualificationTestSpecification;

    ZYVO_B2MML_CLASS(ProcessQualificationTestSpecificationTypeDataArea);
};

// global element "AcknowledgeQualificationTestSpecification"
struct AcknowledgeQualificationTestSpecificationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeQualificationTestSpecificationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeQualificationTestSpecificationType);
};

// anonymous type
struct AcknowledgeQualificationTestSpecificationTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<QualificationTestSpecificationType> QualificationTestSpecification;

    ZYVO_B2MML_CLASS(AcknowledgeQualificationTestSpecificationTypeDataArea);
};

// global element "ChangeQualificationTestSpecification"
struct ChangeQualificationTestSpecificationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeQualificationTestSpecificationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeQualificationTestSpecificationType);
};

// anonymous type
struct ChangeQualificationTestSpecificationTypeDataArea {
    Box<TransChangeType> Change;
    List<QualificationTestSpecificationType> QualificationTestSpecification;

    ZYVO_B2MML_CLASS(ChangeQualificationTestSpecificationTypeDataArea);
};

// global element "RespondQualificationTestSpecification"
struct RespondQualificationTestSpecificationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondQualificationTestSpecificationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondQualificationTestSpecificationType);
};

// anonymous type
struct RespondQualificationTestSpecificationTypeDataArea {
    Box<TransRespondType> Respond;
    List<QualificationTestSpecificationType> QualificationTestSpecification;

    ZYVO_B2MML_CLASS(RespondQualificationTestSpecificationTypeDataArea);
};

// global element "CancelQualificationTestSpecification"
struct CancelQualificationTestSpecificationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelQualificationTestSpecificationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelQualificationTestSpecificationType);
};

// anonymous type
struct CancelQualificationTestSpecificationTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<QualificationTestSpecificationType> QualificationTestSpecification;

    ZYVO_B2MML_CLASS(CancelQualificationTestSpecificationTypeDataArea);
};

// global element "SyncQualificationTestSpecification"
struct SyncQualificationTestSpecificationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncQualificationTestSpecificationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncQualificationTestSpecificationType);
};

// anonymous type
struct SyncQualificationTestSpecificationTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<QualificationTestSpecificationType> QualificationTestSpecification;

    ZYVO_B2MML_CLASS(SyncQualificationTestSpecificationTypeDataArea);
};

template <>
inline const ClassInfo& ClassOf<PersonnelInformationType>() {
    return Classes::PersonnelInformationType;
}
template <>
inline const ClassInfo& ClassOf<PersonType>() {
    return Classes::PersonType;
}
template <>
inline const ClassInfo& ClassOf<PersonPropertyType>() {
    return Classes::PersonPropertyType;
}
template <>
inline const ClassInfo& ClassOf<PersonnelClassType>() {
    return Classes::PersonnelClassType;
}
template <>
inline const ClassInfo& ClassOf<PersonnelClassPropertyType>() {
    return Classes::PersonnelClassPropertyType;
}
template <>
inline const ClassInfo& ClassOf<QualificationTestSpecificationType>() {
    return Classes::QualificationTestSpecificationType;
}
template <>
inline const ClassInfo& ClassOf<TestedPersonPropertyType>() {
    return Classes::TestedPersonPropertyType;
}
template <>
inline const ClassInfo& ClassOf<TestedPersonnelClassPropertyType>() {
    return Classes::TestedPersonnelClassPropertyType;
}
template <>
inline const ClassInfo& ClassOf<GetPersonnelInformationType>() {
    return Classes::GetPersonnelInformationType;
}
template <>
inline const ClassInfo& ClassOf<GetPersonnelInformationTypeDataArea>() {
    return Classes::GetPersonnelInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowPersonnelInformationType>() {
    return Classes::ShowPersonnelInformationType;
}
template <>
inline const ClassInfo& ClassOf<ShowPersonnelInformationTypeDataArea>() {
    return Classes::ShowPersonnelInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessPersonnelInformationType>() {
    return Classes::ProcessPersonnelInformationType;
}
template <>
inline const ClassInfo& ClassOf<ProcessPersonnelInformationTypeDataArea>() {
    return Classes::ProcessPersonnelInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgePersonnelInformationType>() {
    return Classes::AcknowledgePersonnelInformationType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgePersonnelInformationTypeDataArea>() {
    return Classes::AcknowledgePersonnelInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangePersonnelInformationType>() {
    return Classes::ChangePersonnelInformationType;
}
template <>
inline const ClassInfo& ClassOf<ChangePersonnelInformationTypeDataArea>() {
    return Classes::ChangePersonnelInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondPersonnelInformationType>() {
    return Classes::RespondPersonnelInformationType;
}
template <>
inline const ClassInfo& ClassOf<RespondPersonnelInformationTypeDataArea>() {
    return Classes::RespondPersonnelInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelPersonnelInformationType>() {
    return Classes::CancelPersonnelInformationType;
}
template <>
inline const ClassInfo& ClassOf<CancelPersonnelInformationTypeDataArea>() {
    return Classes::CancelPersonnelInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncPersonnelInformationType>() {
    return Classes::SyncPersonnelInformationType;
}
template <>
inline const ClassInfo& ClassOf<SyncPersonnelInformationTypeDataArea>() {
    return Classes::SyncPersonnelInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<GetPersonnelClassType>() {
    return Classes::GetPersonnelClassType;
}
template <>
inline const ClassInfo& ClassOf<GetPersonnelClassTypeDataArea>() {
    return Classes::GetPersonnelClassTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowPersonnelClassType>() {
    return Classes::ShowPersonnelClassType;
}
template <>
inline const ClassInfo& ClassOf<ShowPersonnelClassTypeDataArea>() {
    return Classes::ShowPersonnelClassTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessPersonnelClassType>() {
    return Classes::ProcessPersonnelClassType;
}
template <>
inline const ClassInfo& ClassOf<ProcessPersonnelClassTypeDataArea>() {
    return Classes::ProcessPersonnelClassTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgePersonnelClassType>() {
    return Classes::AcknowledgePersonnelClassType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgePersonnelClassTypeDataArea>() {
    return Classes::AcknowledgePersonnelClassTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangePersonnelClassType>() {
    return Classes::ChangePersonnelClassType;
}
template <>
inline const ClassInfo& ClassOf<ChangePersonnelClassTypeDataArea>() {
    return Classes::ChangePersonnelClassTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondPersonnelClassType>() {
    return Classes::RespondPersonnelClassType;
}
template <>
inline const ClassInfo& ClassOf<RespondPersonnelClassTypeDataArea>() {
    return Classes::RespondPersonnelClassTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelPersonnelClassType>() {
    return Classes::CancelPersonnelClassType;
}
template <>
inline const ClassInfo& ClassOf<CancelPersonnelClassTypeDataArea>() {
    return Classes::CancelPersonnelClassTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncPersonnelClassType>() {
    return Classes::SyncPersonnelClassType;
}
template <>
inline const ClassInfo& ClassOf<SyncPersonnelClassTypeDataArea>() {
    return Classes::SyncPersonnelClassTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<GetPersonType>() {
    return Classes::GetPersonType;
}
template <>
inline const ClassInfo& ClassOf<GetPersonTypeDataArea>() {
    return Classes::GetPersonTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowPersonType>() {
    return Classes::ShowPersonType;
}
template <>
inline const ClassInfo& ClassOf<ShowPersonTypeDataArea>() {
    return Classes::ShowPersonTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessPersonType>() {
    return Classes::ProcessPersonType;
}
template <>
inline const ClassInfo& ClassOf<ProcessPersonTypeDataArea>() {
    return Classes::ProcessPersonTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgePersonType>() {
    return Classes::AcknowledgePersonType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgePersonTypeDataArea>() {
    return Classes::AcknowledgePersonTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangePersonType>() {
    return Classes::ChangePersonType;
}
template <>
inline const ClassInfo& ClassOf<ChangePersonTypeDataArea>() {
    return Classes::ChangePersonTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondPersonType>() {
    return Classes::RespondPersonType;
}
template <>
inline const ClassInfo& ClassOf<RespondPersonTypeDataArea>() {
    return Classes::RespondPersonTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelPersonType>() {
    return Classes::CancelPersonType;
}
template <>
inline const ClassInfo& ClassOf<CancelPersonTypeDataArea>() {
    return Classes::CancelPersonTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncPersonType>() {
    return Classes::SyncPersonType;
}
template <>
inline const ClassInfo& ClassOf<SyncPersonTypeDataArea>() {
    return Classes::SyncPersonTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<GetQualificationTestSpecificationType>() {
    return Classes::GetQualificationTestSpecificationType;
}
template <>
inline const ClassInfo& ClassOf<GetQualificationTestSpecificationTypeDataArea>() {
    return Classes::GetQualificationTestSpecificationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowQualificationTestSpecificationType>() {
    return Classes::ShowQualificationTestSpecificationType;
}
template <>
inline const ClassInfo& ClassOf<ShowQualificationTestSpecificationTypeDataArea>() {
    return Classes::ShowQualificationTestSpecificationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessQualificationTestSpecificationType>() {
    return Classes::ProcessQualificationTestSpecificationType;
}
template <>
inline const ClassInfo& ClassOf<ProcessQualificationTestSpecificationTypeDataArea>() {
    return Classes::ProcessQualificationTestSpecificationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeQualificationTestSpecificationType>() {
    return Classes::AcknowledgeQualificationTestSpecificationType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeQualificationTestSpecificationTypeDataArea>() {
    return Classes::AcknowledgeQualificationTestSpecificationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeQualificationTestSpecificationType>() {
    return Classes::ChangeQualificationTestSpecificationType;
}
template <>
inline const ClassInfo& ClassOf<ChangeQualificationTestSpecificationTypeDataArea>() {
    return Classes::ChangeQualificationTestSpecificationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondQualificationTestSpecificationType>() {
    return Classes::RespondQualificationTestSpecificationType;
}
template <>
inline const ClassInfo& ClassOf<RespondQualificationTestSpecificationTypeDataArea>() {
    return Classes::RespondQualificationTestSpecificationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelQualificationTestSpecificationType>() {
    return Classes::CancelQualificationTestSpecificationType;
}
template <>
inline const ClassInfo& ClassOf<CancelQualificationTestSpecificationTypeDataArea>() {
    return Classes::CancelQualificationTestSpecificationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncQualificationTestSpecificationType>() {
    return Classes::SyncQualificationTestSpecificationType;
}
template <>
inline const ClassInfo& ClassOf<SyncQualificationTestSpecificationTypeDataArea>() {
    return Classes::SyncQualificationTestSpecificationTypeDataArea;
}

}  // namespace Zyvo::Isa95::B2MML::v0600
