// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#pragma once

#include "isa95/b2mml/ModelClass.hpp"
#include "isa95/b2mml/generated/Forward.hpp"
#include "isa95/b2mml/generated/Common.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

// global element "OperationsCapabilityInformation"
struct OperationsCapabilityInformationType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<HierarchyScopeType> HierarchyScope;
    Box<PublishedDateType> PublishedDate;
    List<OperationsCapabilityType> OperationsCapability;

    ZYVO_B2MML_CLASS(OperationsCapabilityInformationType);
};

// global element "OperationsCapability"
struct OperationsCapabilityType {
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
    List<OpProcessSegmentCapabilityType> ProcessSegmentCapability;

    ZYVO_B2MML_CLASS(OperationsCapabilityType);
};

struct OpProcessSegmentCapabilityType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ProcessSegmentIDType> ProcessSegmentID;
    Box<CapabilityTypeType> CapabilityType;
    List<ReasonType> Reason;
    List<HierarchyScopeType> HierarchyScope;
    List<EquipmentElementLevelType> EquipmentElementLevel;
    Box<StartTimeType> StartTime;
    Box<EndTimeType> EndTime;
    List<OpPersonnelCapabilityType> PersonnelCapability;
    List<OpEquipmentCapabilityType> EquipmentCapability;
    List<OpPhysicalAssetCapabilityType> PhysicalAssetCapability;
    List<OpMaterialCapabilityType> MaterialCapability;
    List<OpProcessSegmentCapabilityType> ProcessSegmentCapability;

    ZYVO_B2MML_CLASS(OpProcessSegmentCapabilityType);
};

// global element "GetOperationsCapabilityInformation"
struct GetOperationsCapabilityInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetOperationsCapabilityInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetOperationsCapabilityInformationType);
};

// anonymous type
struct GetOperationsCapabilityInformationTypeDataArea {
    List<std::string> Get;
    List<OperationsCapabilityInformationType> OperationsCapabilityInformation;

    ZYVO_B2MML_CLASS(GetOperationsCapabilityInformationTypeDataArea);
};

// global element "ShowOperationsCapabilityInformation"
struct ShowOperationsCapabilityInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowOperationsCapabilityInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowOperationsCapabilityInformationType);
};

// anonymous type
struct ShowOperationsCapabilityInformationTypeDataArea {
    Box<TransShowType> Show;
    List<OperationsCapabilityInformationType> OperationsCapabilityInformation;

    ZYVO_B2MML_CLASS(ShowOperationsCapabilityInformationTypeDataArea);
};

// global element "ProcessOperationsCapabilityInformation"
struct ProcessOperationsCapabilityInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessOperationsCapabilityInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessOperationsCapabilityInformationType);
};

// anonymous type
struct ProcessOperationsCapabilityInformationTypeDataArea {
    Box<TransProcessType> Process;
    List<OperationsCapabilityInformationType> OperationsCapabilityInformation;

    ZYVO_B2MML_CLASS(ProcessOperationsCapabilityInformationTypeDataArea);
};

// global element "AcknowledgeOperationsCapabilityInformation"
struct AcknowledgeOperationsCapabilityInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeOperationsCapabilityInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeOperationsCapabilityInformationType);
};

// anonymous type
struct AcknowledgeOperationsCapabilityInformationTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<OperationsCapabilityInformationType> OperationsCapabilityInformation;

    ZYVO_B2MML_CLASS(AcknowledgeOperationsCapabilityInformationTypeDataArea);
};

// global element "ChangeOperationsCapabilityInformation"
struct ChangeOperationsCapabilityInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeOperationsCapabilityInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeOperationsCapabilityInformationType);
};

// anonymous type
struct ChangeOperationsCapabilityInformationTypeDataArea {
    Box<TransChangeType> Change;
    List<OperationsCapabilityInformationType> OperationsCapabilityInformation;

    ZYVO_B2MML_CLASS(ChangeOperationsCapabilityInformationTypeDataArea);
};

// global element "RespondOperationsCapabilityInformation"
struct RespondOperationsCapabilityInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondOperationsCapabilityInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondOperationsCapabilityInformationType);
};

// anonymous type
struct RespondOperationsCapabilityInformationTypeDataArea {
    Box<TransRespondType> Respond;
    List<OperationsCapabilityInformationType> OperationsCapabilityInformation;

    ZYVO_B2MML_CLASS(RespondOperationsCapabilityInformationTypeDataArea);
};

// global element "CancelOperationsCapabilityInformation"
struct CancelOperationsCapabilityInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelOperationsCapabilityInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelOperationsCapabilityInformationType);
};

// anonymous type
struct CancelOperationsCapabilityInformationTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<OperationsCapabilityInformationType> OperationsCapabilityInformation;

    ZYVO_B2MML_CLASS(CancelOperationsCapabilityInformationTypeDataArea);
};

// global element "SyncOperationsCapabilityInformation"
struct SyncOperationsCapabilityInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncOperationsCapabilityInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncOperationsCapabilityInformationType);
};

// anonymous type
struct SyncOperationsCapabilityInformationTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<OperationsCapabilityInformationType> OperationsCapabilityInformation;

    ZYVO_B2MML_CLASS(SyncOperationsCapabilityInformationTypeDataArea);
};

// global element "GetOperationsCapability"
struct GetOperationsCapabilityType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetOperationsCapabilityTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetOperationsCapabilityType);
};

// anonymous type
struct GetOperationsCapabilityTypeDataArea {
    List<std::string> Get;
    List<OperationsCapabilityType> OperationsCapability;

    ZYVO_B2MML_CLASS(GetOperationsCapabilityTypeDataArea);
};

// global element "ShowOperationsCapability"
struct ShowOperationsCapabilityType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowOperationsCapabilityTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowOperationsCapabilityType);
};

// anonymous type
struct ShowOperationsCapabilityTypeDataArea {
    Box<TransShowType> Show;
    List<OperationsCapabilityType> OperationsCapability;

    ZYVO_B2MML_CLASS(ShowOperationsCapabilityTypeDataArea);
};

// global element "ProcessOperationsCapability"
struct ProcessOperationsCapabilityType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessOperationsCapabilityTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessOperationsCapabilityType);
};

// anonymous type
struct ProcessOperationsCapabilityTypeDataArea {
    Box<TransProcessType> Process;
    List<OperationsCapabilityType> OperationsCapability;

    ZYVO_B2MML_CLASS(ProcessOperationsCapabilityTypeDataArea);
};

// global element "AcknowledgeOperationsCapability"
struct AcknowledgeOperationsCapabilityType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeOperationsCapabilityTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeOperationsCapabilityType);
};

// anonymous type
struct AcknowledgeOperationsCapabilityTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<OperationsCapabilityType> OperationsCapability;

    ZYVO_B2MML_CLASS(AcknowledgeOperationsCapabilityTypeDataArea);
};

// global element "ChangeOperationsCapability"
struct ChangeOperationsCapabilityType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeOperationsCapabilityTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeOperationsCapabilityType);
};

// anonymous type
struct ChangeOperationsCapabilityTypeDataArea {
    Box<TransChangeType> Change;
    List<OperationsCapabilityType> OperationsCapability;

    ZYVO_B2MML_CLASS(ChangeOperationsCapabilityTypeDataArea);
};

// global element "RespondOperationsCapability"
struct RespondOperationsCapabilityType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondOperationsCapabilityTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondOperationsCapabilityType);
};

// anonymous type
struct RespondOperationsCapabilityTypeDataArea {
    Box<TransRespondType> Respond;
    List<OperationsCapabilityType> OperationsCapability;

    ZYVO_B2MML_CLASS(RespondOperationsCapabilityTypeDataArea);
};

// global element "CancelOperationsCapability"
struct CancelOperationsCapabilityType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelOperationsCapabilityTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelOperationsCapabilityType);
};

// anonymous type
struct CancelOperationsCapabilityTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<OperationsCapabilityType> OperationsCapability;

    ZYVO_B2MML_CLASS(CancelOperationsCapabilityTypeDataArea);
};

// global element "SyncOperationsCapability"
struct SyncOperationsCapabilityType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncOperationsCapabilityTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncOperationsCapabilityType);
};

// anonymous type
struct SyncOperationsCapabilityTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<OperationsCapabilityType> OperationsCapability;

    ZYVO_B2MML_CLASS(SyncOperationsCapabilityTypeDataArea);
};

template <>
inline const ClassInfo& ClassOf<OperationsCapabilityInformationType>() {
    return Classes::OperationsCapabilityInformationType;
}
template <>
inline const ClassInfo& ClassOf<OperationsCapabilityType>() {
    return Classes::OperationsCapabilityType;
}
template <>
inline const ClassInfo& ClassOf<OpProcessSegmentCapabilityType>() {
    return Classes::OpProcessSegmentCapabilityType;
}
template <>
inline const ClassInfo& ClassOf<GetOperationsCapabilityInformationType>() {
    return Classes::GetOperationsCapabilityInformationType;
}
template <>
inline const ClassInfo& ClassOf<GetOperationsCapabilityInformationTypeDataArea>() {
    return Classes::GetOperationsCapabilityInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowOperationsCapabilityInformationType>() {
    return Classes::ShowOperationsCapabilityInformationType;
}
template <>
inline const ClassInfo& ClassOf<ShowOperationsCapabilityInformationTypeDataArea>() {
    return Classes::ShowOperationsCapabilityInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessOperationsCapabilityInformationType>() {
    return Classes::ProcessOperationsCapabilityInformationType;
}
template <>
inline const ClassInfo& ClassOf<ProcessOperationsCapabilityInformationTypeDataArea>() {
    return Classes::ProcessOperationsCapabilityInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeOperationsCapabilityInformationType>() {
    return Classes::AcknowledgeOperationsCapabilityInformationType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeOperationsCapabilityInformationTypeDataArea>() {
    return Classes::AcknowledgeOperationsCapabilityInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeOperationsCapabilityInformationType>() {
    return Classes::ChangeOperationsCapabilityInformationType;
}
template <>
inline const ClassInfo& ClassOf<ChangeOperationsCapabilityInformationTypeDataArea>() {
    return Classes::ChangeOperationsCapabilityInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondOperationsCapabilityInformationType>() {
    return Classes::RespondOperationsCapabilityInformationType;
}
template <>
inline const ClassInfo& ClassOf<RespondOperationsCapabilityInformationTypeDataArea>() {
    return Classes::RespondOperationsCapabilityInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelOperationsCapabilityInformationType>() {
    return Classes::CancelOperationsCapabilityInformationType;
}
template <>
inline const ClassInfo& ClassOf<CancelOperationsCapabilityInformationTypeDataArea>() {
    return Classes::CancelOperationsCapabilityInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncOperationsCapabilityInformationType>() {
    return Classes::SyncOperationsCapabilityInformationType;
}
template <>
inline const ClassInfo& ClassOf<SyncOperationsCapabilityInformationTypeDataArea>() {
    return Classes::SyncOperationsCapabilityInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<GetOperationsCapabilityType>() {
    return Classes::GetOperationsCapabilityType;
}
template <>
inline const ClassInfo& ClassOf<GetOperationsCapabilityTypeDataArea>() {
    return Classes::GetOperationsCapabilityTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowOperationsCapabilityType>() {
    return Classes::ShowOperationsCapabilityType;
}
template <>
inline const ClassInfo& ClassOf<ShowOperationsCapabilityTypeDataArea>() {
    return Classes::ShowOperationsCapabilityTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessOperationsCapabilityType>() {
    return Classes::ProcessOperationsCapabilityType;
}
template <>
inline const ClassInfo& ClassOf<ProcessOperationsCapabilityTypeDataArea>() {
    return Classes::ProcessOperationsCapabilityTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeOperationsCapabilityType>() {
    return Classes::AcknowledgeOperationsCapabilityType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeOperationsCapabilityTypeDataArea>() {
    return Classes::AcknowledgeOperationsCapabilityTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeOperationsCapabilityType>() {
    return Classes::ChangeOperationsCapabilityType;
}
template <>
inline const ClassInfo& ClassOf<ChangeOperationsCapabilityTypeDataArea>() {
    return Classes::ChangeOperationsCapabilityTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondOperationsCapabilityType>() {
    return Classes::RespondOperationsCapabilityType;
}
template <>
inline const ClassInfo& ClassOf<RespondOperationsCapabilityTypeDataArea>() {
    return Classes::RespondOperationsCapabilityTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelOperationsCapabilityType>() {
    return Classes::CancelOperationsCapabilityType;
}
template <>
inline const ClassInfo& ClassOf<CancelOperationsCapabilityTypeDataArea>() {
    return Classes::CancelOperationsCapabilityTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncOperationsCapabilityType>() {
    return Classes::SyncOperationsCapabilityType;
}
template <>
inline const ClassInfo& ClassOf<SyncOperationsCapabilityTypeDataArea>() {
    return Classes::SyncOperationsCapabilityTypeDataArea;
}

}  // namespace Zyvo::Isa95::B2MML::v0600
