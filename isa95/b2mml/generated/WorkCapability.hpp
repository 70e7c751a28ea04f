// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#pragma once

#include "isa95/b2mml/ModelClass.hpp"
#include "isa95/b2mml/generated/Forward.hpp"
#include "isa95/b2mml/generated/Common.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

// global element "WorkCapabilityInformation"
struct WorkCapabilityInformationType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<HierarchyScopeType> HierarchyScope;
    Box<PublishedDateType> PublishedDate;
    List<WorkCapabilityType> WorkCapability;

    ZYVO_B2MML_CLASS(WorkCapabilityInformationType);
};

// global element "WorkCapability"
struct WorkCapabilityType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<HierarchyScopeType> HierarchyScope;
    Box<CapabilityTypeType> CapabilityType;
    Box<ReasonType> Reason;
    Box<ConfidenceFactorType> ConfidenceFactor;
    Box<StartTimeType> StartTime;
    Box<EndTimeType> EndTime;
    Box<PublishedDateType> PublishedDate;
    List<OpPersonnelCapabilityType> PersonnelCapability;
    List<OpEquipmentCapabilityType> EquipmentCapability;
    List<OpPhysicalAssetCapabilityType> PhysicalAssetCapability;
    List<OpMaterialCapabilityType> MaterialCapability;
    List<WorkMasterCapabilityType> WorkMasterCapability;

    ZYVO_B2MML_CLASS(WorkCapabilityType);
};

struct WorkMasterCapabilityType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<IdentifierType> WorkMasterID;
    Box<CapabilityTypeType> CapabilityType;
    List<ReasonType> Reason;
    List<HierarchyScopeType> HierarchyScope;
    Box<StartTimeType> StartTime;
    Box<EndTimeType> EndTime;
    List<OpPersonnelCapabilityType> PersonnelCapability;
    List<OpEquipmentCapabilityType> EquipmentCapability;
    List<OpPhysicalAssetCapabilityType> PhysicalAssetCapability;
    List<OpMaterialCapabilityType> MaterialCapability;

    ZYVO_B2MML_CLASS(WorkMasterCapabilityType);
};

// global element "GetWorkCapabilityInformation"
struct GetWorkCapabilityInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetWorkCapabilityInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetWorkCapabilityInformationType);
};

// anonymous type
struct GetWorkCapabilityInformationTypeDataArea {
    List<std::string> Get;
    List<WorkCapabilityInformationType> WorkCapabilityInformation;

    ZYVO_B2MML_CLASS(GetWorkCapabilityInformationTypeDataArea);
};

// global element "ShowWorkCapabilityInformation"
struct ShowWorkCapabilityInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowWorkCapabilityInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowWorkCapabilityInformationType);
};

// anonymous type
struct ShowWorkCapabilityInformationTypeDataArea {
    Box<TransShowType> Show;
    List<WorkCapabilityInformationType> WorkCapabilityInformation;

    ZYVO_B2MML_CLASS(ShowWorkCapabilityInformationTypeDataArea);
};

// global element "ProcessWorkCapabilityInformation"
struct ProcessWorkCapabilityInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessWorkCapabilityInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessWorkCapabilityInformationType);
};

// anonymous type
struct ProcessWorkCapabilityInformationTypeDataArea {
    Box<TransProcessType> Process;
    List<WorkCapabilityInformationType> WorkCapabilityInformation;

    ZYVO_B2MML_CLASS(ProcessWorkCapabilityInformationTypeDataArea);
};

// global element "AcknowledgeWorkCapabilityInformation"
struct AcknowledgeWorkCapabilityInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeWorkCapabilityInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeWorkCapabilityInformationType);
};

// anonymous type
struct AcknowledgeWorkCapabilityInformationTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<WorkCapabilityInformationType> WorkCapabilityInformation;

    ZYVO_B2MML_CLASS(AcknowledgeWorkCapabilityInformationTypeDataArea);
};

// global element "ChangeWorkCapabilityInformation"
struct ChangeWorkCapabilityInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeWorkCapabilityInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeWorkCapabilityInformationType);
};

// anonymous type
struct ChangeWorkCapabilityInformationTypeDataArea {
    Box<TransChangeType> Change;
    List<WorkCapabilityInformationType> WorkCapabilityInformation;

    ZYVO_B2MML_CLASS(ChangeWorkCapabilityInformationTypeDataArea);
};

// global element "RespondWorkCapabilityInformation"
struct RespondWorkCapabilityInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondWorkCapabilityInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondWorkCapabilityInformationType);
};

// anonymous type
struct RespondWorkCapabilityInformationTypeDataArea {
    Box<TransRespondType> Respond;
    List<WorkCapabilityInformationType> WorkCapabilityInformation;

    ZYVO_B2MML_CLASS(RespondWorkCapabilityInformationTypeDataArea);
};

// global element "CancelWorkCapabilityInformation"
struct CancelWorkCapabilityInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelWorkCapabilityInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelWorkCapabilityInformationType);
};

// anonymous type
struct CancelWorkCapabilityInformationTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<WorkCapabilityInformationType> WorkCapabilityInformation;

    ZYVO_B2MML_CLASS(CancelWorkCapabilityInformationTypeDataArea);
};

// global element "SyncWorkCapabilityInformation"
struct SyncWorkCapabilityInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncWorkCapabilityInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncWorkCapabilityInformationType);
};

// anonymous type
struct SyncWorkCapabilityInformationTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<WorkCapabilityInformationType> WorkCapabilityInformation;

    ZYVO_B2MML_CLASS(SyncWorkCapabilityInformationTypeDataArea);
};

// global element "GetWorkCapability"
struct GetWorkCapabilityType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetWorkCapabilityTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetWorkCapabilityType);
};

// anonymous type
struct GetWorkCapabilityTypeDataArea {
    List<std::string> Get;
    List<WorkCapabilityType> WorkCapability;

    ZYVO_B2MML_CLASS(GetWorkCapabilityTypeDataArea);
};

// global element "ShowWorkCapability"
struct ShowWorkCapabilityType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowWorkCapabilityTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowWorkCapabilityType);
};

// anonymous type
struct ShowWorkCapabilityTypeDataArea {
    Box<TransShowType> Show;
    List<WorkCapabilityType> WorkCapability;

    ZYVO_B2MML_CLASS(ShowWorkCapabilityTypeDataArea);
};

// global element "ProcessWorkCapability"
struct ProcessWorkCapabilityType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessWorkCapabilityTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessWorkCapabilityType);
};

// anonymous type
struct ProcessWorkCapabilityTypeDataArea {
    Box<TransProcessType> Process;
    List<WorkCapabilityType> WorkCapability;

    ZYVO_B2MML_CLASS(ProcessWorkCapabilityTypeDataArea);
};

// global element "AcknowledgeWorkCapability"
struct AcknowledgeWorkCapabilityType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeWorkCapabilityTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeWorkCapabilityType);
};

// anonymous type
struct AcknowledgeWorkCapabilityTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<WorkCapabilityType> WorkCapability;

    ZYVO_B2MML_CLASS(AcknowledgeWorkCapabilityTypeDataArea);
};

// global element "ChangeWorkCapability"
struct ChangeWorkCapabilityType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeWorkCapabilityTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeWorkCapabilityType);
};

// anonymous type
struct ChangeWorkCapabilityTypeDataArea {
    Box<TransChangeType> Change;
    List<WorkCapabilityType> WorkCapability;

    ZYVO_B2MML_CLASS(ChangeWorkCapabilityTypeDataArea);
};

// global element "RespondWorkCapability"
struct RespondWorkCapabilityType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondWorkCapabilityTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondWorkCapabilityType);
};

// anonymous type
struct RespondWorkCapabilityTypeDataArea {
    Box<TransRespondType> Respond;
    List<WorkCapabilityType> WorkCapability;

    ZYVO_B2MML_CLASS(RespondWorkCapabilityTypeDataArea);
};

// global element "CancelWorkCapability"
struct CancelWorkCapabilityType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelWorkCapabilityTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelWorkCapabilityType);
};

// anonymous type
struct CancelWorkCapabilityTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<WorkCapabilityType> WorkCapability;

    ZYVO_B2MML_CLASS(CancelWorkCapabilityTypeDataArea);
};

// global element "SyncWorkCapability"
struct SyncWorkCapabilityType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncWorkCapabilityTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncWorkCapabilityType);
};

// anonymous type
struct SyncWorkCapabilityTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<WorkCapabilityType> WorkCapability;

    ZYVO_B2MML_CLASS(SyncWorkCapabilityTypeDataArea);
};

template <>
inline const ClassInfo& ClassOf<WorkCapabilityInformationType>() {
    return Classes::WorkCapabilityInformationType;
}
template <>
inline const ClassInfo& ClassOf<WorkCapabilityType>() {
    return Classes::WorkCapabilityType;
}
template <>
inline const ClassInfo& ClassOf<WorkMasterCapabilityType>() {
    return Classes::WorkMasterCapabilityType;
}
template <>
inline const ClassInfo& ClassOf<GetWorkCapabilityInformationType>() {
    return Classes::GetWorkCapabilityInformationType;
}
template <>
inline const ClassInfo& ClassOf<GetWorkCapabilityInformationTypeDataArea>() {
    return Classes::GetWorkCapabilityInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowWorkCapabilityInformationType>() {
    return Classes::ShowWorkCapabilityInformationType;
}
template <>
inline const ClassInfo& ClassOf<ShowWorkCapabilityInformationTypeDataArea>() {
    return Classes::ShowWorkCapabilityInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessWorkCapabilityInformationType>() {
    return Classes::ProcessWorkCapabilityInformationType;
}
template <>
inline const ClassInfo& ClassOf<ProcessWorkCapabilityInformationTypeDataArea>() {
    return Classes::ProcessWorkCapabilityInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeWorkCapabilityInformationType>() {
    return Classes::AcknowledgeWorkCapabilityInformationType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeWorkCapabilityInformationTypeDataArea>() {
    return Classes::AcknowledgeWorkCapabilityInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeWorkCapabilityInformationType>() {
    return Classes::ChangeWorkCapabilityInformationType;
}
template <>
inline const ClassInfo& ClassOf<ChangeWorkCapabilityInformationTypeDataArea>() {
    return Classes::ChangeWorkCapabilityInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondWorkCapabilityInformationType>() {
    return Classes::RespondWorkCapabilityInformationType;
}
template <>
inline const ClassInfo& ClassOf<RespondWorkCapabilityInformationTypeDataArea>() {
    return Classes::RespondWorkCapabilityInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelWorkCapabilityInformationType>() {
    return Classes::CancelWorkCapabilityInformationType;
}
template <>
inline const ClassInfo& ClassOf<CancelWorkCapabilityInformationTypeDataArea>() {
    return Classes::CancelWorkCapabilityInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncWorkCapabilityInformationType>() {
    return Classes::SyncWorkCapabilityInformationType;
}
template <>
inline const ClassInfo& ClassOf<SyncWorkCapabilityInformationTypeDataArea>() {
    return Classes::SyncWorkCapabilityInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<GetWorkCapabilityType>() {
    return Classes::GetWorkCapabilityType;
}
template <>
inline const ClassInfo& ClassOf<GetWorkCapabilityTypeDataArea>() {
    return Classes::GetWorkCapabilityTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowWorkCapabilityType>() {
    return Classes::ShowWorkCapabilityType;
}
template <>
inline const ClassInfo& ClassOf<ShowWorkCapabilityTypeDataArea>() {
    return Classes::ShowWorkCapabilityTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessWorkCapabilityType>() {
    return Classes::ProcessWorkCapabilityType;
}
template <>
inline const ClassInfo& ClassOf<ProcessWorkCapabilityTypeDataArea>() {
    return Classes::ProcessWorkCapabilityTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeWorkCapabilityType>() {
    return Classes::AcknowledgeWorkCapabilityType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeWorkCapabilityTypeDataArea>() {
    return Classes::AcknowledgeWorkCapabilityTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeWorkCapabilityType>() {
    return Classes::ChangeWorkCapabilityType;
}
template <>
inline const ClassInfo& ClassOf<ChangeWorkCapabilityTypeDataArea>() {
    return Classes::ChangeWorkCapabilityTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondWorkCapabilityType>() {
    return Classes::RespondWorkCapabilityType;
}
template <>
inline const ClassInfo& ClassOf<RespondWorkCapabilityTypeDataArea>() {
    return Classes::RespondWorkCapabilityTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelWorkCapabilityType>() {
    return Classes::CancelWorkCapabilityType;
}
template <>
inline const ClassInfo& ClassOf<CancelWorkCapabilityTypeDataArea>() {
    return Classes::CancelWorkCapabilityTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncWorkCapabilityType>() {
    return Classes::SyncWorkCapabilityType;
}
template <>
inline const ClassInfo& ClassOf<SyncWorkCapabilityTypeDataArea>() {
    return Classes::SyncWorkCapabilityTypeDataArea;
}

}  // namespace Zyvo::Isa95::B2MML::v0600
