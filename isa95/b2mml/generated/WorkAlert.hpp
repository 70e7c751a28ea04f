// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#pragma once

#include "isa95/b2mml/ModelClass.hpp"
#include "isa95/b2mml/generated/Forward.hpp"
#include "isa95/b2mml/generated/Common.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

// global element "WorkAlertInformation"
struct WorkAlertInformationType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<HierarchyScopeType> HierarchyScope;
    Box<PublishedDateType> PublishedDate;
    List<WorkAlertDefinitionType> WorkAlertDefinition;
    List<WorkAlertType> WorkAlert;

    ZYVO_B2MML_CLASS(WorkAlertInformationType);
};

// global element "WorkAlertDefinition"
struct WorkAlertDefinitionType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<HierarchyScopeType> HierarchyScope;
    List<PriorityType> Priority;
    List<IdentifierType> Category;
    List<WorkAlertPropertyType> Property;

    ZYVO_B2MML_CLASS(WorkAlertDefinitionType);
};

// global element "WorkAlert"
struct WorkAlertType {
    Box<IdentifierType> ID;
    List<DescriptionType> MessageText;
    Box<HierarchyScopeType> HierarchyScope;
    Box<StartTimeType> TimeStamp;
    Box<PriorityType> Priority;
    Box<IdentifierType> Category;
    List<WorkAlertPropertyType> Property;

    ZYVO_B2MML_CLASS(WorkAlertType);
};

struct WorkAlertPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;

    ZYVO_B2MML_CLASS(WorkAlertPropertyType);
};

// global element "GetWorkAlertInformation"
struct GetWorkAlertInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetWorkAlertInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetWorkAlertInformationType);
};

// anonymous type
struct GetWorkAlertInformationTypeDataArea {
    List<std::string> Get;
    List<WorkAlertInformationType> WorkAlertInformation;

    ZYVO_B2MML_CLASS(GetWorkAlertInformationTypeDataArea);
};

// global element "ShowWorkAlertInformation"
struct ShowWorkAlertInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowWorkAlertInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowWorkAlertInformationType);
};

// anonymous type
struct ShowWorkAlertInformationTypeDataArea {
    Box<TransShowType> Show;
    List<WorkAlertInformationType> WorkAlertInformation;

    ZYVO_B2MML_CLASS(ShowWorkAlertInformationTypeDataArea);
};

// global element "ProcessWorkAlertInformation"
struct ProcessWorkAlertInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessWorkAlertInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessWorkAlertInformationType);
};

// anonymous type
struct ProcessWorkAlertInformationTypeDataArea {
    Box<TransProcessType> Process;
    List<WorkAlertInformationType> WorkAlertInformation;

    ZYVO_B2MML_CLASS(ProcessWorkAlertInformationTypeDataArea);
};

// global element "AcknowledgeWorkAlertInformation"
struct AcknowledgeWorkAlertInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeWorkAlertInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeWorkAlertInformationType);
};

// anonymous type
struct AcknowledgeWorkAlertInformationTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<WorkAlertInformationType> WorkAlertInformation;

    ZYVO_B2MML_CLASS(AcknowledgeWorkAlertInformationTypeDataArea);
};

// global element "ChangeWorkAlertInformation"
struct ChangeWorkAlertInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeWorkAlertInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeWorkAlertInformationType);
};

// anonymous type
struct ChangeWorkAlertInformationTypeDataArea {
    Box<TransChangeType> Change;
    List<WorkAlertInformationType> WorkAlertInformation;

    ZYVO_B2MML_CLASS(ChangeWorkAlertInformationTypeDataArea);
};

// global element "RespondWorkAlertInformation"
struct RespondWorkAlertInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondWorkAlertInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondWorkAlertInformationType);
};

// anonymous type
struct RespondWorkAlertInformationTypeDataArea {
    Box<TransRespondType> Respond;
    List<WorkAlertInformationType> WorkAlertInformation;

    ZYVO_B2MML_CLASS(RespondWorkAlertInformationTypeDataArea);
};

// global element "CancelWorkAlertInformation"
struct CancelWorkAlertInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelWorkAlertInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelWorkAlertInformationType);
};

// anonymous type
struct CancelWorkAlertInformationTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<WorkAlertInformationType> WorkAlertInformation;

    ZYVO_B2MML_CLASS(CancelWorkAlertInformationTypeDataArea);
};

// global element "SyncWorkAlertInformation"
struct SyncWorkAlertInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncWorkAlertInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncWorkAlertInformationType);
};

// anonymous type
struct SyncWorkAlertInformationTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<WorkAlertInformationType> WorkAlertInformation;

    ZYVO_B2MML_CLASS(SyncWorkAlertInformationTypeDataArea);
};

// global element "GetWorkAlertDefinition"
struct GetWorkAlertDefinitionType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetWorkAlertDefinitionTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetWorkAlertDefinitionType);
};

// anonymous type
struct GetWorkAlertDefinitionTypeDataArea {
    List<std::string> Get;
    List<WorkAlertDefinitionType> WorkAlertDefinition;

    ZYVO_B2MML_CLASS(GetWorkAlertDefinitionTypeDataArea);
};

// global element "ShowWorkAlertDefinition"
struct ShowWorkAlertDefinitionType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowWorkAlertDefinitionTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowWorkAlertDefinitionType);
};

// anonymous type
struct ShowWorkAlertDefinitionTypeDataArea {
    Box<TransShowType> Show;
    List<WorkAlertDefinitionType> WorkAlertDefinition;

    ZYVO_B2MML_CLASS(ShowWorkAlertDefinitionTypeDataArea);
};

// global element "ProcessWorkAlertDefinition"
struct ProcessWorkAlertDefinitionType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessWorkAlertDefinitionTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessWorkAlertDefinitionType);
};

// anonymous type
struct ProcessWorkAlertDefinitionTypeDataArea {
    Box<TransProcessType> Process;
    List<WorkAlertDefinitionType> WorkAlertDefinition;

    ZYVO_B2MML_CLASS(ProcessWorkAlertDefinitionTypeDataArea);
};

// global element "AcknowledgeWorkAlertDefinition"
struct AcknowledgeWorkAlertDefinitionType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeWorkAlertDefinitionTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeWorkAlertDefinitionType);
};

// anonymous type
struct AcknowledgeWorkAlertDefinitionTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<WorkAlertDefinitionType> WorkAlertDefinition;

    ZYVO_B2MML_CLASS(AcknowledgeWorkAlertDefinitionTypeDataArea);
};

// global element "ChangeWorkAlertDefinition"
struct ChangeWorkAlertDefinitionType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeWorkAlertDefinitionTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeWorkAlertDefinitionType);
};

// anonymous type
struct ChangeWorkAlertDefinitionTypeDataArea {
    Box<TransChangeType> Change;
    List<WorkAlertDefinitionType> WorkAlertDefinition;

    ZYVO_B2MML_CLASS(ChangeWorkAlertDefinitionTypeDataArea);
};

// global element "RespondWorkAlertDefinition"
struct RespondWorkAlertDefinitionType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondWorkAlertDefinitionTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondWorkAlertDefinitionType);
};

// anonymous type
struct RespondWorkAlertDefinitionTypeDataArea {
    Box<TransRespondType> Respond;
    List<WorkAlertDefinitionType> WorkAlertDefinition;

    ZYVO_B2MML_CLASS(RespondWorkAlertDefinitionTypeDataArea);
};

// global element "CancelWorkAlertDefinition"
struct CancelWorkAlertDefinitionType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelWorkAlertDefinitionTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelWorkAlertDefinitionType);
};

// anonymous type
struct CancelWorkAlertDefinitionTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<WorkAlertDefinitionType> WorkAlertDefinition;

    ZYVO_B2MML_CLASS(CancelWorkAlertDefinitionTypeDataArea);
};

// global element "SyncWorkAlertDefinition"
struct SyncWorkAlertDefinitionType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncWorkAlertDefinitionTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncWorkAlertDefinitionType);
};

// anonymous type
struct SyncWorkAlertDefinitionTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<WorkAlertDefinitionType> WorkAlertDefinition;

    ZYVO_B2MML_CLASS(SyncWorkAlertDefinitionTypeDataArea);
};

// global element "GetWorkAlert"
struct GetWorkAlertType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetWorkAlertTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetWorkAlertType);
};

// anonymous type
struct GetWorkAlertTypeDataArea {
    List<std::string> Get;
    List<WorkAlertType> WorkAlert;

    ZYVO_B2MML_CLASS(GetWorkAlertTypeDataArea);
};

// global element "ShowWorkAlert"
struct ShowWorkAlertType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowWorkAlertTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowWorkAlertType);
};

// anonymous type
struct ShowWorkAlertTypeDataArea {
    Box<TransShowType> Show;
    List<WorkAlertType> WorkAlert;

    ZYVO_B2MML_CLASS(ShowWorkAlertTypeDataArea);
};

// global element "ProcessWorkAlert"
struct ProcessWorkAlertType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessWorkAlertTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessWorkAlertType);
};

// anonymous type
struct ProcessWorkAlertTypeDataArea {
    Box<TransProcessType> Process;
    List<WorkAlertType> WorkAlert;

    ZYVO_B2MML_CLASS(ProcessWorkAlertTypeDataArea);
};

// global element "AcknowledgeWorkAlert"
struct AcknowledgeWorkAlertType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeWorkAlertTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;
    std::optional<std::string> actionCode() const;  // derived, read-only

    ZYVO_B2MML_CLASS(AcknowledgeWorkAlertType);
};

// anonymous type
struct AcknowledgeWorkAlertTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<WorkAlertType> WorkAlert;

    ZYVO_B2MML_CLASS(AcknowledgeWorkAlertTypeDataArea);
};

// global element "ChangeWorkAlert"
struct ChangeWorkAlertType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeWorkAlertTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeWorkAlertType);
};

// anonymous type
struct ChangeWorkAlertTypeDataArea {
    Box<TransChangeType> Change;
    List<WorkAlertType> WorkAlert;

    ZYVO_B2MML_CLASS(ChangeWorkAlertTypeDataArea);
};

// global element "RespondWorkAlert"
struct RespondWorkAlertType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondWorkAlertTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondWorkAlertType);
};

// anonymous type
struct RespondWorkAlertTypeDataArea {
    Box<TransRespondType> Respond;
    List<WorkAlertType> WorkAlert;

    ZYVO_B2MML_CLASS(RespondWorkAlertTypeDataArea);
};

// global element "CancelWorkAlert"
struct CancelWorkAlertType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelWorkAlertTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelWorkAlertType);
};

// anonymous type
struct CancelWorkAlertTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<WorkAlertType> WorkAlert;

    ZYVO_B2MML_CLASS(CancelWorkAlertTypeDataArea);
};

// global element "SyncWorkAlert"
struct SyncWorkAlertType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncWorkAlertTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncWorkAlertType);
};

// anonymous type
struct SyncWorkAlertTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<WorkAlertType> WorkAlert;

    ZYVO_B2MML_CLASS(SyncWorkAlertTypeDataArea);
};

template <>
inline const ClassInfo& ClassOf<WorkAlertInformationType>() {
    return Classes::WorkAlertInformationType;
}
template <>
inline const ClassInfo& ClassOf<WorkAlertDefinitionType>() {
    return Classes::WorkAlertDefinitionType;
}
template <>
inline const ClassInfo& ClassOf<WorkAlertType>() {
    return Classes::WorkAlertType;
}
template <>
inline const ClassInfo& ClassOf<WorkAlertPropertyType>() {
    return Classes::WorkAlertPropertyType;
}
template <>
inline const ClassInfo& ClassOf<GetWorkAlertInformationType>() {
    return Classes::GetWorkAlertInformationType;
}
template <>
inline const ClassInfo& ClassOf<GetWorkAlertInformationTypeDataArea>() {
    return Classes::GetWorkAlertInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowWorkAlertInformationType>() {
    return Classes::ShowWorkAlertInformationType;
}
template <>
inline const ClassInfo& ClassOf<ShowWorkAlertInformationTypeDataArea>() {
    return Classes::ShowWorkAlertInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessWorkAlertInformationType>() {
    return Classes::ProcessWorkAlertInformationType;
}
template <>
inline const ClassInfo& ClassOf<ProcessWorkAlertInformationTypeDataArea>() {
    return Classes::ProcessWorkAlertInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeWorkAlertInformationType>() {
    return Classes::AcknowledgeWorkAlertInformationType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeWorkAlertInformationTypeDataArea>() {
    return Classes::AcknowledgeWorkAlertInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeWorkAlertInformationType>() {
    return Classes::ChangeWorkAlertInformationType;
}
template <>
inline const ClassInfo& ClassOf<ChangeWorkAlertInformationTypeDataArea>() {
    return Classes::ChangeWorkAlertInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondWorkAlertInformationType>() {
    return Classes::RespondWorkAlertInformationType;
}
template <>
inline const ClassInfo& ClassOf<RespondWorkAlertInformationTypeDataArea>() {
    return Classes::RespondWorkAlertInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelWorkAlertInformationType>() {
    return Classes::CancelWorkAlertInformationType;
}
template <>
inline const ClassInfo& ClassOf<CancelWorkAlertInformationTypeDataArea>() {
    return Classes::CancelWorkAlertInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncWorkAlertInformationType>() {
    return Classes::SyncWorkAlertInformationType;
}
template <>
inline const ClassInfo& ClassOf<SyncWorkAlertInformationTypeDataArea>() {
    return Classes::SyncWorkAlertInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<GetWorkAlertDefinitionType>() {
    return Classes::GetWorkAlertDefinitionType;
}
template <>
inline const ClassInfo& ClassOf<GetWorkAlertDefinitionTypeDataArea>() {
    return Classes::GetWorkAlertDefinitionTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowWorkAlertDefinitionType>() {
    return Classes::ShowWorkAlertDefinitionType;
}
template <>
inline const ClassInfo& ClassOf<ShowWorkAlertDefinitionTypeDataArea>() {
    return Classes::ShowWorkAlertDefinitionTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessWorkAlertDefinitionType>() {
    return Classes::ProcessWorkAlertDefinitionType;
}
template <>
inline const ClassInfo& ClassOf<ProcessWorkAlertDefinitionTypeDataArea>() {
    return Classes::ProcessWorkAlertDefinitionTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeWorkAlertDefinitionType>() {
    return Classes::AcknowledgeWorkAlertDefinitionType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeWorkAlertDefinitionTypeDataArea>() {
    return Classes::AcknowledgeWorkAlertDefinitionTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeWorkAlertDefinitionType>() {
    return Classes::ChangeWorkAlertDefinitionType;
}
template <>
inline const ClassInfo& ClassOf<ChangeWorkAlertDefinitionTypeDataArea>() {
    return Classes::ChangeWorkAlertDefinitionTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondWorkAlertDefinitionType>() {
    return Classes::RespondWorkAlertDefinitionType;
}
template <>
inline const ClassInfo& ClassOf<RespondWorkAlertDefinitionTypeDataArea>() {
    return Classes::RespondWorkAlertDefinitionTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelWorkAlertDefinitionType>() {
    return Classes::CancelWorkAlertDefinitionType;
}
template <>
inline const ClassInfo& ClassOf<CancelWorkAlertDefinitionTypeDataArea>() {
    return Classes::CancelWorkAlertDefinitionTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncWorkAlertDefinitionType>() {
    return Classes::SyncWorkAlertDefinitionType;
}
template <>
inline const ClassInfo& ClassOf<SyncWorkAlertDefinitionTypeDataArea>() {
    return Classes::SyncWorkAlertDefinitionTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<GetWorkAlertType>() {
    return Classes::GetWorkAlertType;
}
template <>
inline const ClassInfo& ClassOf<GetWorkAlertTypeDataArea>() {
    return Classes::GetWorkAlertTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowWorkAlertType>() {
    return Classes::ShowWorkAlertType;
}
template <>
inline const ClassInfo& ClassOf<ShowWorkAlertTypeDataArea>() {
    return Classes::ShowWorkAlertTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessWorkAlertType>() {
    return Classes::ProcessWorkAlertType;
}
template <>
inline const ClassInfo& ClassOf<ProcessWorkAlertTypeDataArea>() {
    return Classes::ProcessWorkAlertTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeWorkAlertType>() {
    return Classes::AcknowledgeWorkAlertType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeWorkAlertTypeDataArea>() {
    return Classes::AcknowledgeWorkAlertTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeWorkAlertType>() {
    return Classes::ChangeWorkAlertType;
}
template <>
inline const ClassInfo& ClassOf<ChangeWorkAlertTypeDataArea>() {
    return Classes::ChangeWorkAlertTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondWorkAlertType>() {
    return Classes::RespondWorkAlertType;
}
template <>
inline const ClassInfo& ClassOf<RespondWorkAlertTypeDataArea>() {
    return Classes::RespondWorkAlertTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelWorkAlertType>() {
    return Classes::CancelWorkAlertType;
}
template <>
inline const ClassInfo& ClassOf<CancelWorkAlertTypeDataArea>() {
    return Classes::CancelWorkAlertTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncWorkAlertType>() {
    return Classes::SyncWorkAlertType;
}
template <>
inline const ClassInfo& ClassOf<SyncWorkAlertTypeDataArea>() {
    return Classes::SyncWorkAlertTypeDataArea;
}

}  // namespace Zyvo::Isa95::B2MML::v0600
