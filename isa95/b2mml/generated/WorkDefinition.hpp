// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#pragma once

#include "isa95/b2mml/ModelClass.hpp"
#include "isa95/b2mml/generated/Forward.hpp"
#include "isa95/b2mml/generated/Common.hpp"
#include "isa95/b2mml/generated/WorkflowSpecification.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

// global element "WorkDefinitionInformation"
struct WorkDefinitionInformationType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<HierarchyScopeType> HierarchyScope;
    Box<PublishedDateType> PublishedDate;
    List<WorkMasterType> WorkMaster;
    List<WorkDirectiveType> WorkDirective;

    ZYVO_B2MML_CLASS(WorkDefinitionInformationType);
};

// global element "WorkMaster"
struct WorkMasterType {
    Box<IdentifierType> ID;
    Box<VersionType> Version;
    List<DescriptionType> Description;
    Box<HierarchyScopeType> HierarchyScope;
    Box<WorkTypeType> WorkType;
    std::optional<std::string> Duration;
    Box<PublishedDateType> PublishedDate;
    Box<OperationsDefinitionIDType> OperationsDefinitionID;
    List<ParameterType> Parameter;
    List<OpPersonnelSpecificationType> PersonnelSpecification;
    List<OpEquipmentSpecificationType> EquipmentSpecification;
    List<OpPhysicalAssetSpecificationType> PhysicalAssetSpecification;
    List<OpMaterialSpecificationType> MaterialSpecification;
    List<WorkflowSpecificationType> WorkflowSpecification;
    List<WorkMasterType> WorkMaster;

    ZYVO_B2MML_CLASS(WorkMasterType);
};

// global element "WorkDirective"
struct WorkDirectiveType {
    Box<IdentifierType> ID;
    Box<VersionType> Version;
    List<DescriptionType> Description;
    Box<HierarchyScopeType> HierarchyScope;
    Box<WorkTypeType> WorkType;
    std::optional<std::string> Duration;
    Box<PublishedDateType> PublishedDate;
    Box<OperationsDefinitionIDType> OperationsDefinitionID;
    List<ParameterType> Parameter;
    List<OpPersonnelSpecificationType> PersonnelSpecification;
    List<OpEquipmentSpecificationType> EquipmentSpecification;
    List<OpPhysicalAssetSpecificationType> PhysicalAssetSpecification;
    List<OpMaterialSpecificationType> MaterialSpecification;
    List<WorkflowSpecificationType> WorkflowSpecification;
    Box<IdentifierType> WorkMasterID;
    List<WorkDirectiveType> WorkDirective;

    ZYVO_B2MML_CLASS(WorkDirectiveType);
};

// global element "GetWorkDefinitionInformation"
struct GetWorkDefinitionInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetWorkDefinitionInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetWorkDefinitionInformationType);
};

// anonymous type
struct GetWorkDefinitionInformationTypeDataArea {
    List<std::string> Get;
    List<WorkDefinitionInformationType> WorkDefinitionInformation;

    ZYVO_B2MML_CLASS(GetWorkDefinitionInformationTypeDataArea);
};

// global element "ShowWorkDefinitionInformation"
struct ShowWorkDefinitionInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowWorkDefinitionInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowWorkDefinitionInformationType);
};

// anonymous type
struct ShowWorkDefinitionInformationTypeDataArea {
    Box<TransShowType> Show;
    List<WorkDefinitionInformationType> WorkDefinitionInformation;

    ZYVO_B2MML_CLASS(ShowWorkDefinitionInformationTypeDataArea);
};

// global element "ProcessWorkDefinitionInformation"
struct ProcessWorkDefinitionInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessWorkDefinitionInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessWorkDefinitionInformationType);
};

// anonymous type
struct ProcessWorkDefinitionInformationTypeDataArea {
    Box<TransProcessType> Process;
    List<WorkDefinitionInformationType> WorkDefinitionInformation;

    ZYVO_B2MML_CLASS(ProcessWorkDefinitionInformationTypeDataArea);
};

// global element "AcknowledgeWorkDefinitionInformation"
struct AcknowledgeWorkDefinitionInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeWorkDefinitionInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeWorkDefinitionInformationType);
};

// anonymous type
struct AcknowledgeWorkDefinitionInformationTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<WorkDefinitionInformationType> WorkDefinitionInformation;

    ZYVO_B2MML_CLASS(AcknowledgeWorkDefinitionInformationTypeDataArea);
};

// global element "ChangeWorkDefinitionInformation"
struct ChangeWorkDefinitionInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeWorkDefinitionInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeWorkDefinitionInformationType);
};

// anonymous type
struct ChangeWorkDefinitionInformationTypeDataArea {
    Box<TransChangeType> Change;
    List<WorkDefinitionInformationType> WorkDefinitionInformation;

    ZYVO_B2MML_CLASS(ChangeWorkDefinitionInformationTypeDataArea);
};

// global element "RespondWorkDefinitionInformation"
struct RespondWorkDefinitionInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondWorkDefinitionInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondWorkDefinitionInformationType);
};

// anonymous type
struct RespondWorkDefinitionInformationTypeDataArea {
    Box<TransRespondType> Respond;
    List<WorkDefinitionInformationType> WorkDefinitionInformation;

    ZYVO_B2MML_CLASS(RespondWorkDefinitionInformationTypeDataArea);
};

// global element "CancelWorkDefinitionInformation"
struct CancelWorkDefinitionInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelWorkDefinitionInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelWorkDefinitionInformationType);
};

// anonymous type
struct CancelWorkDefinitionInformationTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<WorkDefinitionInformationType> WorkDefinitionInformation;

    ZYVO_B2MML_CLASS(CancelWorkDefinitionInformationTypeDataArea);
};

// global element "SyncWorkDefinitionInformation"
struct SyncWorkDefinitionInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncWorkDefinitionInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncWorkDefinitionInformationType);
};

// anonymous type
struct SyncWorkDefinitionInformationTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<WorkDefinitionInformationType> WorkDefinitionInformation;

    ZYVO_B2MML_CLASS(SyncWorkDefinitionInformationTypeDataArea);
};

// global element "GetWorkMaster"
struct GetWorkMasterType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetWorkMasterTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetWorkMasterType);
};

// anonymous type
struct GetWorkMasterTypeDataArea {
    List<std::string> Get;
    List<WorkMasterType> WorkMaster;

    ZYVO_B2MML_CLASS(GetWorkMasterTypeDataArea);
};

// global element "ShowWorkMaster"
struct ShowWorkMasterType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowWorkMasterTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowWorkMasterType);
};

// anonymous type
struct ShowWorkMasterTypeDataArea {
    Box<TransShowType> Show;
    List<WorkMasterType> WorkMaster;

    ZYVO_B2MML_CLASS(ShowWorkMasterTypeDataArea);
};

// global element "ProcessWorkMaster"
struct ProcessWorkMasterType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessWorkMasterTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessWorkMasterType);
};

// anonymous type
struct ProcessWorkMasterTypeDataArea {
    Box<TransProcessType> Process;
    List<WorkMasterType> WorkMaster;

    ZYVO_B2MML_CLASS(ProcessWorkMasterTypeDataArea);
};

// global element "AcknowledgeWorkMaster"
struct AcknowledgeWorkMasterType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeWorkMasterTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeWorkMasterType);
};

// anonymous type
struct AcknowledgeWorkMasterTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<WorkMasterType> WorkMaster;

    ZYVO_B2MML_CLASS(AcknowledgeWorkMasterTypeDataArea);
};

// global element "ChangeWorkMaster"
struct ChangeWorkMasterType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeWorkMasterTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeWorkMasterType);
};

// anonymous type
struct ChangeWorkMasterTypeDataArea {
    Box<TransChangeType> Change;
    List<WorkMasterType> WorkMaster;

    ZYVO_B2MML_CLASS(ChangeWorkMasterTypeDataArea);
};

// global element "RespondWorkMaster"
struct RespondWorkMasterType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondWorkMasterTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondWorkMasterType);
};

// anonymous type
struct RespondWorkMasterTypeDataArea {
    Box<TransRespondType> Respond;
    List<WorkMasterType> WorkMaster;

    ZYVO_B2MML_CLASS(RespondWorkMasterTypeDataArea);
};

// global element "CancelWorkMaster"
struct CancelWorkMasterType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelWorkMasterTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelWorkMasterType);
};

// anonymous type
struct CancelWorkMasterTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<WorkMasterType> WorkMaster;

    ZYVO_B2MML_CLASS(CancelWorkMasterTypeDataArea);
};

// global element "SyncWorkMaster"
struct SyncWorkMasterType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncWorkMasterTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncWorkMasterType);
};

// anonymous type
struct SyncWorkMasterTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<WorkMasterType> WorkMaster;

    ZYVO_B2MML_CLASS(SyncWorkMasterTypeDataArea);
};

// global element "GetWorkDirective"
struct GetWorkDirectiveType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetWorkDirectiveTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetWorkDirectiveType);
};

// anonymous type
struct GetWorkDirectiveTypeDataArea {
    List<std::string> Get;
    List<WorkDirectiveType> WorkDirective;

    ZYVO_B2MML_CLASS(GetWorkDirectiveTypeDataArea);
};

// global element "ShowWorkDirective"
struct ShowWorkDirectiveType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowWorkDirectiveTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowWorkDirectiveType);
};

// anonymous type
struct ShowWorkDirectiveTypeDataArea {
    Box<TransShowType> Show;
    List<WorkDirectiveType> WorkDirective;

    ZYVO_B2MML_CLASS(ShowWorkDirectiveTypeDataArea);
};

// global element "ProcessWorkDirective"
struct ProcessWorkDirectiveType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessWorkDirectiveTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessWorkDirectiveType);
};

// anonymous type
struct ProcessWorkDirectiveTypeDataArea {
    Box<TransProcessType> Process;
    List<WorkDirectiveType> WorkDirective;

    ZYVO_B2MML_CLASS(ProcessWorkDirectiveTypeDataArea);
};

// global element "AcknowledgeWorkDirective"
struct AcknowledgeWorkDirectiveType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeWorkDirectiveTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeWorkDirectiveType);
};

// anonymous type
struct AcknowledgeWorkDirectiveTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<WorkDirectiveType> WorkDirective;

    ZYVO_B2MML_CLASS(AcknowledgeWorkDirectiveTypeDataArea);
};

// global element "ChangeWorkDirective"
struct ChangeWorkDirectiveType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeWorkDirectiveTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeWorkDirectiveType);
};

// anonymous type
struct ChangeWorkDirectiveTypeDataArea {
    Box<TransChangeType> Change;
    List<WorkDirectiveType> WorkDirective;

    ZYVO_B2MML_CLASS(ChangeWorkDirectiveTypeDataArea);
};

// global element "RespondWorkDirective"
struct RespondWorkDirectiveType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondWorkDirectiveTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondWorkDirectiveType);
};

// anonymous type
struct RespondWorkDirectiveTypeDataArea {
    Box<TransRespondType> Respond;
    List<WorkDirectiveType> WorkDirective;

    ZYVO_B2MML_CLASS(RespondWorkDirectiveTypeDataArea);
};

// global element "CancelWorkDirective"
struct CancelWorkDirectiveType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelWorkDirectiveTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelWorkDirectiveType);
};

// anonymous type
struct CancelWorkDirectiveTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<WorkDirectiveType> WorkDirective;

    ZYVO_B2MML_CLASS(CancelWorkDirectiveTypeDataArea);
};

// global element "SyncWorkDirective"
struct SyncWorkDirectiveType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncWorkDirectiveTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncWorkDirectiveType);
};

// anonymous type
struct SyncWorkDirectiveTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<WorkDirectiveType> WorkDirective;

    ZYVO_B2MML_CLASS(SyncWorkDirectiveTypeDataArea);
};

template <>
inline const ClassInfo& ClassOf<WorkDefinitionInformationType>() {
    return Classes::WorkDefinitionInformationType;
}
template <>
inline const ClassInfo& ClassOf<WorkMasterType>() {
    return Classes::WorkMasterType;
}
template <>
inline const ClassInfo& ClassOf<WorkDirectiveType>() {
    return Classes::WorkDirectiveType;
}
template <>
inline const ClassInfo& ClassOf<GetWorkDefinitionInformationType>() {
    return Classes::GetWorkDefinitionInformationType;
}
template <>
inline const ClassInfo& ClassOf<GetWorkDefinitionInformationTypeDataArea>() {
    return Classes::GetWorkDefinitionInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowWorkDefinitionInformationType>() {
    return Classes::ShowWorkDefinitionInformationType;
}
template <>
inline const ClassInfo& ClassOf<ShowWorkDefinitionInformationTypeDataArea>() {
    return Classes::ShowWorkDefinitionInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessWorkDefinitionInformationType>() {
    return Classes::ProcessWorkDefinitionInformationType;
}
template <>
inline const ClassInfo& ClassOf<ProcessWorkDefinitionInformationTypeDataArea>() {
    return Classes::ProcessWorkDefinitionInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeWorkDefinitionInformationType>() {
    return Classes::AcknowledgeWorkDefinitionInformationType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeWorkDefinitionInformationTypeDataArea>() {
    return Classes::AcknowledgeWorkDefinitionInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeWorkDefinitionInformationType>() {
    return Classes::ChangeWorkDefinitionInformationType;
}
template <>
inline const ClassInfo& ClassOf<ChangeWorkDefinitionInformationTypeDataArea>() {
    return Classes::ChangeWorkDefinitionInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondWorkDefinitionInformationType>() {
    return Classes::RespondWorkDefinitionInformationType;
}
template <>
inline const ClassInfo& ClassOf<RespondWorkDefinitionInformationTypeDataArea>() {
    return Classes::RespondWorkDefinitionInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelWorkDefinitionInformationType>() {
    return Classes::CancelWorkDefinitionInformationType;
}
template <>
inline const ClassInfo& ClassOf<CancelWorkDefinitionInformationTypeDataArea>() {
    return Classes::CancelWorkDefinitionInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncWorkDefinitionInformationType>() {
    return Classes::SyncWorkDefinitionInformationType;
}
template <>
inline const ClassInfo& ClassOf<SyncWorkDefinitionInformationTypeDataArea>() {
    return Classes::SyncWorkDefinitionInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<GetWorkMasterType>() {
    return Classes::GetWorkMasterType;
}
template <>
inline const ClassInfo& ClassOf<GetWorkMasterTypeDataArea>() {
    return Classes::GetWorkMasterTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowWorkMasterType>() {
    return Classes::ShowWorkMasterType;
}
template <>
inline const ClassInfo& ClassOf<ShowWorkMasterTypeDataArea>() {
    return Classes::ShowWorkMasterTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessWorkMasterType>() {
    return Classes::ProcessWorkMasterType;
}
template <>
inline const ClassInfo& ClassOf<ProcessWorkMasterTypeDataArea>() {
    return Classes::ProcessWorkMasterTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeWorkMasterType>() {
    return Classes::AcknowledgeWorkMasterType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeWorkMasterTypeDataArea>() {
    return Classes::AcknowledgeWorkMasterTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeWorkMasterType>() {
    return Classes::ChangeWorkMasterType;
}
template <>
inline const ClassInfo& ClassOf<ChangeWorkMasterTypeDataArea>() {
    return Classes::ChangeWorkMasterTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondWorkMasterType>() {
    return Classes::RespondWorkMasterType;
}
template <>
inline const ClassInfo& ClassOf<RespondWorkMasterTypeDataArea>() {
    return Classes::RespondWorkMasterTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelWorkMasterType>() {
    return Classes::CancelWorkMasterType;
}
template <>
inline const ClassInfo& ClassOf<CancelWorkMasterTypeDataArea>() {
    return Classes::CancelWorkMasterTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncWorkMasterType>() {
    return Classes::SyncWorkMasterType;
}
template <>
inline const ClassInfo& ClassOf<SyncWorkMasterTypeDataArea>() {
    return Classes::SyncWorkMasterTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<GetWorkDirectiveType>() {
    return Classes::GetWorkDirectiveType;
}
template <>
inline const ClassInfo& ClassOf<GetWorkDirectiveTypeDataArea>() {
    return Classes::GetWorkDirectiveTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowWorkDirectiveType>() {
    return Classes::ShowWorkDirectiveType;
}
template <>
inline const ClassInfo& ClassOf<ShowWorkDirectiveTypeDataArea>() {
    return Classes::ShowWorkDirectiveTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessWorkDirectiveType>() {
    return Classes::ProcessWorkDirectiveType;
}
template <>
inline const ClassInfo& ClassOf<ProcessWorkDirectiveTypeDataArea>() {
    return Classes::ProcessWorkDirectiveTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeWorkDirectiveType>() {
    return Classes::AcknowledgeWorkDirectiveType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeWorkDirectiveTypeDataArea>() {
    return Classes::AcknowledgeWorkDirectiveTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeWorkDirectiveType>() {
    return Classes::ChangeWorkDirectiveType;
}
template <>
inline const ClassInfo& ClassOf<ChangeWorkDirectiveTypeDataArea>() {
    return Classes::ChangeWorkDirectiveTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondWorkDirectiveType>() {
    return Classes::RespondWorkDirectiveType;
}
template <>
inline const ClassInfo& ClassOf<RespondWorkDirectiveTypeDataArea>() {
    return Classes::RespondWorkDirectiveTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelWorkDirectiveType>() {
    return Classes::CancelWorkDirectiveType;
}
template <>
inline const ClassInfo& ClassOf<CancelWorkDirectiveTypeDataArea>() {
    return Classes::CancelWorkDirectiveTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncWorkDirectiveType>() {
    return Classes::SyncWorkDirectiveType;
}
template <>
inline const ClassInfo& ClassOf<SyncWorkDirectiveTypeDataArea>() {
    return Classes::SyncWorkDirectiveTypeDataArea;
}

}  // namespace Zyvo::Isa95::B2MML::v0600
