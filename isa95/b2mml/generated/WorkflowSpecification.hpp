// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#pragma once

#include "isa95/b2mml/ModelClass.hpp"
#include "isa95/b2mml/generated/Forward.hpp"
#include "isa95/b2mml/generated/Common.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

// global element "WorkflowSpecificationInformation"
struct WorkflowSpecificationInformationType {
    v0600::Box<v0600::IdentifierType> ID;
    v0600::List<v0600::DescriptionType> Description;
    v0600::Box<v0600::HierarchyScopeType> HierarchyScope;
    v0600::Box<v0600::PublishedDateType> PublishedDate;
    v0600::List<v0600::WorkflowSpecificationType> WorkflowSpecification;
    v0600::List<v0600::WorkflowSpecificationTypeType> WorkflowSpecificationType;

    ZYVO_B2MML_CLASS(WorkflowSpecificationInformationType);
};

// global element "WorkflowSpecification"
struct WorkflowSpecificationType {
    Box<IdentifierType> ID;
    Box<VersionType> Version;
    List<DescriptionType> Description;
    List<WorkflowSpecificationNodeType> Node;
    List<WorkflowSpecificationConnectionType> Connection;

    ZYVO_B2MML_CLASS(WorkflowSpecificationType);
};

// global element "WorkflowSpecificationType"
struct WorkflowSpecificationTypeType {
    Box<IdentifierType> ID;
    Box<VersionType> Version;
    List<DescriptionType> Description;
    List<WorkflowSpecificationNodeTypeType> NodeType;
    List<WorkflowSpecificationConnectionTypeType> ConnectionType;

    ZYVO_B2MML_CLASS(WorkflowSpecificationTypeType);
};

struct WorkflowSpecificationNodeType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<IdentifierType> NodeType;
    Box<WorkflowSpecificationType> WorkflowSpecification;
    List<WorkflowSpecificationPropertyType> Property;

    ZYVO_B2MML_CLASS(WorkflowSpecificationNodeType);
};

struct WorkflowSpecificationConnectionType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<IdentifierType> ConnectionType;
    List<DescriptionType> FromNodeID;
    List<DescriptionType> ToNodeID;
    List<WorkflowSpecificationPropertyType> Property;

    ZYVO_B2MML_CLASS(WorkflowSpecificationConnectionType);
};

struct WorkflowSpecificationNodeTypeType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<WorkflowSpecificationPropertyType> Property;

    ZYVO_B2MML_CLASS(WorkflowSpecificationNodeTypeType);
};

struct WorkflowSpecificationConnectionTypeType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<WorkflowSpecificationPropertyType> Property;

    ZYVO_B2MML_CLASS(WorkflowSpecificationConnectionTypeType);
};

struct WorkflowSpecificationPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<IdentifierType> PropertyType;
    List<ValueType> Value;
    List<WorkflowSpecificationPropertyType> Property;

    ZYVO_B2MML_CLASS(WorkflowSpecificationPropertyType);
};

// global element "GetWorkflowSpecificationInformation"
struct GetWorkflowSpecificationInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetWorkflowSpecificationInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetWorkflowSpecificationInformationType);
};

// anonymous type
struct GetWorkflowSpecificationInformationTypeDataArea {
    List<std::string> Get;
    List<WorkflowSpecificationInformationType> WorkflowSpecificationInformation;

    ZYVO_B2MML_CLASS(GetWorkflowSpecificationInformationTypeDataArea);
};

// global element "ShowWorkflowSpecificationInformation"
struct ShowWorkflowSpecificationInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowWorkflowSpecificationInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowWorkflowSpecificationInformationType);
};

// anonymous type
struct ShowWorkflowSpecificationInformationTypeDataArea {
    Box<TransShowType> Show;
    List<WorkflowSpecificationInformationType> WorkflowSpecificationInformation;

    ZYVO_B2MML_CLASS(ShowWorkflowSpecificationInformationTypeDataArea);
};

// global element "ProcessWorkflowSpecificationInformation"
struct ProcessWorkflowSpecificationInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessWorkflowSpecificationInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessWorkflowSpecificationInformationType);
};

// anonymous type
struct ProcessWorkflowSpecificationInformationTypeDataArea {
    Box<TransProcessType> Process;
    List<WorkflowSpecificationInformationType> WorkflowSpecificationInformation;

    ZYVO_B2MML_CLASS(ProcessWorkflowSpecificationInformationTypeDataArea);
};

// global element "AcknowledgeWorkflowSpecificationInformation"
struct AcknowledgeWorkflowSpecificationInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeWorkflowSpecificationInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeWorkflowSpecificationInformationType);
};

// anonymous type
struct AcknowledgeWorkflowSpecificationInformationTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<WorkflowSpecificationInformationType> WorkflowSpecificationInformation;

    ZYVO_B2MML_CLASS(AcknowledgeWorkflowSpecificationInformationTypeDataArea);
};

// global element "ChangeWorkflowSpecificationInformation"
struct ChangeWorkflowSpecificationInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeWorkflowSpecificationInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeWorkflowSpecificationInformationType);
};

// anonymous type
struct ChangeWorkflowSpecificationInformationTypeDataArea {
    Box<TransChangeType> Change;
    List<WorkflowSpecificationInformationType> WorkflowSpecificationInformation;

    ZYVO_B2MML_CLASS(ChangeWorkflowSpecificationInformationTypeDataArea);
};

// global element "RespondWorkflowSpecificationInformation"
struct RespondWorkflowSpecificationInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondWorkflowSpecificationInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondWorkflowSpecificationInformationType);
};

// anonymous type
struct RespondWorkflowSpecificationInformationTypeDataArea {
    Box<TransRespondType> Respond;
    List<WorkflowSpecificationInformationType> WorkflowSpecificationInformation;

    ZYVO_B2MML_CLASS(RespondWorkflowSpecificationInformationTypeDataArea);
};

// global element "CancelWorkflowSpecificationInformation"
struct CancelWorkflowSpecificationInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelWorkflowSpecificationInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelWorkflowSpecificationInformationType);
};

// anonymous type
struct CancelWorkflowSpecificationInformationTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<WorkflowSpecificationInformationType> WorkflowSpecificationInformation;

    ZYVO_B2MML_CLASS(CancelWorkflowSpecificationInformationTypeDataArea);
};

// global element "SyncWorkflowSpecificationInformation"
struct SyncWorkflowSpecificationInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncWorkflowSpecificationInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncWorkflowSpecificationInformationType);
};

// anonymous type
struct SyncWorkflowSpecificationInformationTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<WorkflowSpecificationInformationType> WorkflowSpecificationInformation;

    ZYVO_B2MML_CLASS(SyncWorkflowSpecificationInformationTypeDataArea);
};

// global element "GetWorkflowSpecification"
struct GetWorkflowSpecificationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetWorkflowSpecificationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetWorkflowSpecificationType);
};

// anonymous type
struct GetWorkflowSpecificationTypeDataArea {
    List<std::string> Get;
    List<WorkflowSpecificationType> WorkflowSpecification;

    ZYVO_B2MML_CLASS(GetWorkflowSpecificationTypeDataArea);
};

// global element "ShowWorkflowSpecification"
struct ShowWorkflowSpecificationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowWorkflowSpecificationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowWorkflowSpecificationType);
};

// anonymous type
struct ShowWorkflowSpecificationTypeDataArea {
    Box<TransShowType> Show;
    List<WorkflowSpecificationType> WorkflowSpecification;

    ZYVO_B2MML_CLASS(ShowWorkflowSpecificationTypeDataArea);
};

// global element "ProcessWorkflowSpecification"
struct ProcessWorkflowSpecificationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessWorkflowSpecificationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessWorkflowSpecificationType);
};

// anonymous type
struct ProcessWorkflowSpecificationTypeDataArea {
    Box<TransProcessType> Process;
    List<WorkflowSpecificationType> WorkflowSpecification;

    ZYVO_B2MML_CLASS(ProcessWorkflowSpecificationTypeDataArea);
};

// global element "AcknowledgeWorkflowSpecification"
struct AcknowledgeWorkflowSpecificationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeWorkflowSpecificationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeWorkflowSpecificationType);
};

// anonymous type
struct AcknowledgeWorkflowSpecificationTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<WorkflowSpecificationType> WorkflowSpecification;

    ZYVO_B2MML_CLASS(AcknowledgeWorkflowSpecificationTypeDataArea);
};

// global element "ChangeWorkflowSpecification"
struct ChangeWorkflowSpecificationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeWorkflowSpecificationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeWorkflowSpecificationType);
};

// anonymous type
struct ChangeWorkflowSpecificationTypeDataArea {
    Box<TransChangeType> Change;
    List<WorkflowSpecificationType> WorkflowSpecification;

    ZYVO_B2MML_CLASS(ChangeWorkflowSpecificationTypeDataArea);
};

// global element "RespondWorkflowSpecification"
struct RespondWorkflowSpecificationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondWorkflowSpecificationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondWorkflowSpecificationType);
};

// anonymous type
struct RespondWorkflowSpecificationTypeDataArea {
    Box<TransRespondType> Respond;
    List<WorkflowSpecificationType> WorkflowSpecification;

    ZYVO_B2MML_CLASS(RespondWorkflowSpecificationTypeDataArea);
};

// global element "CancelWorkflowSpecification"
struct CancelWorkflowSpecificationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelWorkflowSpecificationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelWorkflowSpecificationType);
};

// anonymous type
struct CancelWorkflowSpecificationTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<WorkflowSpecificationType> WorkflowSpecification;

    ZYVO_B2MML_CLASS(CancelWorkflowSpecificationTypeDataArea);
};

// global element "SyncWorkflowSpecification"
struct SyncWorkflowSpecificationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncWorkflowSpecificationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncWorkflowSpecificationType);
};

// anonymous type
struct SyncWorkflowSpecificationTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<WorkflowSpecificationType> WorkflowSpecification;

    ZYVO_B2MML_CLASS(SyncWorkflowSpecificationTypeDataArea);
};

// global element "GetWorkflowSpecificationType"
struct GetWorkflowSpecificationTypeType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetWorkflowSpecificationTypeTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetWorkflowSpecificationTypeType);
};

// anonymous type
struct GetWorkflowSpecificationTypeTypeDataArea {
    v0600::List<std::string> Get;
    v0600::List<v0600::WorkflowSpecificationTypeType> WorkflowSpecificationType;

    ZYVO_B2MML_CLASS(GetWorkflowSpecificationTypeTypeDataArea);
};

// global element "ShowWorkflowSpecificationType"
struct ShowWorkflowSpecificationTypeType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowWorkflowSpecificationTypeTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowWorkflowSpecificationTypeType);
};

// anonymous type
struct ShowWorkflowSpecificationTypeTypeDataArea {
    v0600::Box<v0600::TransShowType> Show;
    v0600::List<v0600::WorkflowSpecificationTypeType> WorkflowSpecificationType;

    ZYVO_B2MML_CLASS(ShowWorkflowSpecificationTypeTypeDataArea);
};

// global element "ProcessWorkflowSpecificationType"
struct ProcessWorkflowSpecificationTypeType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessWorkflowSpecificationTypeTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessWorkflowSpecificationTypeType);
};

// anonymous type
struct ProcessWorkflowSpecificationTypeTypeDataArea {
    v0600::Box<v0600::TransProcessType> Process;
    v0600::List<v0600::WorkflowSpecificationTypeType> WorkflowSpecificationType;

    ZYVO_B2MML_CLASS(ProcessWorkflowSpecificationTypeTypeDataArea);
};

// global element "AcknowledgeWorkflowSpecificationType"
struct AcknowledgeWorkflowSpecificationTypeType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeWorkflowSpecificationTypeTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeWorkflowSpecificationTypeType);
};

// anonymous type
struct AcknowledgeWorkflowSpecificationTypeTypeDataArea {
    v0600::Box<v0600::TransAcknowledgeType> Acknowledge;
    v0600::List<v0600::WorkflowSpecificationTypeType> WorkflowSpecificationType;

    ZYVO_B2MML_CLASS(AcknowledgeWorkflowSpecificationTypeTypeDataArea);
};

// global element "ChangeWorkflowSpecificationType"
struct ChangeWorkflowSpecificationTypeType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeWorkflowSpecificationTypeTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeWorkflowSpecificationTypeType);
};

// anonymous type
struct ChangeWorkflowSpecificationTypeTypeDataArea {
    v0600::Box<v0600::TransChangeType> Change;
    v0600::List<v0600::WorkflowSpecificationTypeType> WorkflowSpecificationType;

    ZYVO_B2MML_CLASS(ChangeWorkflowSpecificationTypeTypeDataArea);
};

// global element "RespondWorkflowSpecificationType"
struct RespondWorkflowSpecificationTypeType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondWorkflowSpecificationTypeTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondWorkflowSpecificationTypeType);
};

// anonymous type
struct RespondWorkflowSpecificationTypeTypeDataArea {
    v0600::Box<v0600::TransRespondType> Respond;
    v0600::List<v0600::WorkflowSpecificationTypeType> WorkflowSpecificationType;

    ZYVO_B2MML_CLASS(RespondWorkflowSpecificationTypeTypeDataArea);
};

// global element "CancelWorkflowSpecificationType"
struct CancelWorkflowSpecificationTypeType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelWorkflowSpecificationTypeTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelWorkflowSpecificationTypeType);
};

// anonymous type
struct CancelWorkflowSpecificationTypeTypeDataArea {
    v0600::List<v0600::TransActionCriteriaType> Cancel;
    v0600::List<v0600::WorkflowSpecificationTypeType> WorkflowSpecificationType;

    ZYVO_B2MML_CLASS(CancelWorkflowSpecificationTypeTypeDataArea);
};

// global element "SyncWorkflowSpecificationType"
struct SyncWorkflowSpecificationTypeType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncWorkflowSpecificationTypeTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncWorkflowSpecificationTypeType);
};

// anonymous type
struct SyncWorkflowSpecificationTypeTypeDataArea {
    v0600::List<v0600::TransActionCriteriaType> Sync;
    v0600::List<v0600::WorkflowSpecificationTypeType> WorkflowSpecificationType;

    ZYVO_B2MML_CLASS(SyncWorkflowSpecificationTypeTypeDataArea);
};

template <>
inline const ClassInfo& ClassOf<WorkflowSpecificationInformationType>() {
    return Classes::WorkflowSpecificationInformationType;
}
template <>
inline const ClassInfo& ClassOf<WorkflowSpecificationType>() {
    return Classes::WorkflowSpecificationType;
}
template <>
inline const ClassInfo& ClassOf<WorkflowSpecificationTypeType>() {
    return Classes::WorkflowSpecificationTypeType;
}
template <>
inline const ClassInfo& ClassOf<WorkflowSpecificationNodeType>() {
    return Classes::WorkflowSpecificationNodeType;
}
template <>
inline const ClassInfo& ClassOf<WorkflowSpecificationConnectionType>() {
    return Classes::WorkflowSpecificationConnectionType;
}
template <>
inline const ClassInfo& ClassOf<WorkflowSpecificationNodeTypeType>() {
    return Classes::WorkflowSpecificationNodeTypeType;
}
template <>
inline const ClassInfo& ClassOf<WorkflowSpecificationConnectionTypeType>() {
    return Classes::WorkflowSpecificationConnectionTypeType;
}
template <>
inline const ClassInfo& ClassOf<WorkflowSpecificationPropertyType>() {
    return Classes::WorkflowSpecificationPropertyType;
}
template <>
inline const ClassInfo& ClassOf<GetWorkflowSpecificationInformationType>() {
    return Classes::GetWorkflowSpecificationInformationType;
}
template <>
inline const ClassInfo& ClassOf<GetWorkflowSpecificationInformationTypeDataArea>() {
    return Classes::GetWorkflowSpecificationInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowWorkflowSpecificationInformationType>() {
    return Classes::ShowWorkflowSpecificationInformationType;
}
template <>
inline const ClassInfo& ClassOf<ShowWorkflowSpecificationInformationTypeDataArea>() {
    return Classes::ShowWorkflowSpecificationInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessWorkflowSpecificationInformationType>() {
    return Classes::ProcessWorkflowSpecificationInformationType;
}
template <>
inline const ClassInfo& ClassOf<ProcessWorkflowSpecificationInformationTypeDataArea>() {
    return Classes::ProcessWorkflowSpecificationInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeWorkflowSpecificationInformationType>() {
    return Classes::AcknowledgeWorkflowSpecificationInformationType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeWorkflowSpecificationInformationTypeDataArea>() {
    return Classes::AcknowledgeWorkflowSpecificationInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeWorkflowSpecificationInformationType>() {
    return Classes::ChangeWorkflowSpecificationInformationType;
}
template <>
inline const ClassInfo& ClassOf<ChangeWorkflowSpecificationInformationTypeDataArea>() {
    return Classes::ChangeWorkflowSpecificationInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondWorkflowSpecificationInformationType>() {
    return Classes::RespondWorkflowSpecificationInformationType;
}
template <>
inline const ClassInfo& ClassOf<RespondWorkflowSpecificationInformationTypeDataArea>() {
    return Classes::RespondWorkflowSpecificationInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelWorkflowSpecificationInformationType>() {
    return Classes::CancelWorkflowSpecificationInformationType;
}
template <>
inline const ClassInfo& ClassOf<CancelWorkflowSpecificationInformationTypeDataArea>() {
    return Classes::CancelWorkflowSpecificationInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncWorkflowSpecificationInformationType>() {
    return Classes::SyncWorkflowSpecificationInformationType;
}
template <>
inline const ClassInfo& ClassOf<SyncWorkflowSpecificationInformationTypeDataArea>() {
    return Classes::SyncWorkflowSpecificationInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<GetWorkflowSpecificationType>() {
    return Classes::GetWorkflowSpecificationType;
}
template <>
inline const ClassInfo& ClassOf<GetWorkflowSpecificationTypeDataArea>() {
    return Classes::GetWorkflowSpecificationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowWorkflowSpecificationType>() {
    return Classes::ShowWorkflowSpecificationType;
}
template <>
inline const ClassInfo& ClassOf<ShowWorkflowSpecificationTypeDataArea>() {
    return Classes::ShowWorkflowSpecificationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessWorkflowSpecificationType>() {
    return Classes::ProcessWorkflowSpecificationType;
}
template <>
inline const ClassInfo& ClassOf<ProcessWorkflowSpecificationTypeDataArea>() {
    return Classes::ProcessWorkflowSpecificationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeWorkflowSpecificationType>() {
    return Classes::AcknowledgeWorkflowSpecificationType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeWorkflowSpecificationTypeDataArea>() {
    return Classes::AcknowledgeWorkflowSpecificationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeWorkflowSpecificationType>() {
    return Classes::ChangeWorkflowSpecificationType;
}
template <>
inline const ClassInfo& ClassOf<ChangeWorkflowSpecificationTypeDataArea>() {
    return Classes::ChangeWorkflowSpecificationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondWorkflowSpecificationType>() {
    return Classes::RespondWorkflowSpecificationType;
}
template <>
inline const ClassInfo& ClassOf<RespondWorkflowSpecificationTypeDataArea>() {
    return Classes::RespondWorkflowSpecificationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelWorkflowSpecificationType>() {
    return Classes::CancelWorkflowSpecificationType;
}
template <>
inline const ClassInfo& ClassOf<CancelWorkflowSpecificationTypeDataArea>() {
    return Classes::CancelWorkflowSpecificationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncWorkflowSpecificationType>() {
    return Classes::SyncWorkflowSpecificationType;
}
template <>
inline const ClassInfo& ClassOf<SyncWorkflowSpecificationTypeDataArea>() {
    return Classes::SyncWorkflowSpecificationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<GetWorkflowSpecificationTypeType>() {
    return Classes::GetWorkflowSpecificationTypeType;
}
template <>
inline const ClassInfo& ClassOf<GetWorkflowSpecificationTypeTypeDataArea>() {
    return Classes::GetWorkflowSpecificationTypeTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowWorkflowSpecificationTypeType>() {
    return Classes::ShowWorkflowSpecificationTypeType;
}
template <>
inline const ClassInfo& ClassOf<ShowWorkflowSpecificationTypeTypeDataArea>() {
    return Classes::ShowWorkflowSpecificationTypeTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessWorkflowSpecificationTypeType>() {
    return Classes::ProcessWorkflowSpecificationTypeType;
}
template <>
inline const ClassInfo& ClassOf<ProcessWorkflowSpecificationTypeTypeDataArea>() {
    return Classes::ProcessWorkflowSpecificationTypeTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeWorkflowSpecificationTypeType>() {
    return Classes::AcknowledgeWorkflowSpecificationTypeType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeWorkflowSpecificationTypeTypeDataArea>() {
    return Classes::AcknowledgeWorkflowSpecificationTypeTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeWorkflowSpecificationTypeType>() {
    return Classes::ChangeWorkflowSpecificationTypeType;
}
template <>
inline const ClassInfo& ClassOf<ChangeWorkflowSpecificationTypeTypeDataArea>() {
    return Classes::ChangeWorkflowSpecificationTypeTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondWorkflowSpecificationTypeType>() {
    return Classes::RespondWorkflowSpecificationTypeType;
}
template <>
inline const ClassInfo& ClassOf<RespondWorkflowSpecificationTypeTypeDataArea>() {
    return Classes::RespondWorkflowSpecificationTypeTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelWorkflowSpecificationTypeType>() {
    return Classes::CancelWorkflowSpecificationTypeType;
}
template <>
inline const ClassInfo& ClassOf<CancelWorkflowSpecificationTypeTypeDataArea>() {
    return Classes::CancelWorkflowSpecificationTypeTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncWorkflowSpecificationTypeType>() {
    return Classes::SyncWorkflowSpecificationTypeType;
}
template <>
inline const ClassInfo& ClassOf<SyncWorkflowSpecificationTypeTypeDataArea>() {
    return Classes::SyncWorkflowSpecificationTypeTypeDataArea;
}

}  // namespace Zyvo::Isa95::B2MML::v0600
