// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#pragma once

#include "isa95/b2mml/ModelClass.hpp"
#include "isa95/b2mml/generated/Forward.hpp"
#include "isa95/b2mml/generated/Common.hpp"
#include "isa95/b2mml/generated/OperationsPerformanceTypes.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

// global element "OperationsSchedule"
struct OperationsScheduleType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<HierarchyScopeType> HierarchyScope;
    Box<OperationsTypeType> OperationsType;
    Box<StartTimeType> StartTime;
    Box<EndTimeType> EndTime;
    Box<RequestStateType> ScheduleState;
    Box<PublishedDateType> PublishedDate;
    List<OperationsRequestType> OperationsRequest;

    ZYVO_B2MML_CLASS(OperationsScheduleType);
};

// global element "OperationsRequest"
struct OperationsRequestType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<HierarchyScopeType> HierarchyScope;
    Box<OperationsTypeType> OperationsType;
    Box<StartTimeType> StartTime;
    Box<EndTimeType> EndTime;
    Box<PriorityType> Priority;
    Box<OperationsDefinitionIDType> OperationsDefinitionID;
    Box<RequestStateType> RequestState;
    List<OpSegmentRequirementType> SegmentRequirement;
    List<OpSegmentResponseType> SegmentResponse;

    ZYVO_B2MML_CLASS(OperationsRequestType);
};

struct OpSegmentRequirementType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<HierarchyScopeType> HierarchyScope;
    Box<OperationsTypeType> OperationsType;
    Box<ProcessSegmentIDType> ProcessSegmentID;
    Box<EarliestStartTimeType> EarliestStartTime;
    Box<LatestEndTimeType> LatestEndTime;
    std::optional<std::string> Duration;
    Box<OperationsDefinitionIDType> OperationsDefinitionID;
    Box<RequestStateType> SegmentState;
    List<ParameterType> SegmentParameter;
    List<OpPersonnelRequirementType> PersonnelRequirement;
    List<OpEquipmentRequirementType> EquipmentRequirement;
    List<OpPhysicalAssetRequirementType> PhysicalAssetRequirement;
    List<OpMaterialRequirementType> MaterialRequirement;
    List<OpSegmentRequirementType> SegmentRequirement;
    Box<RequiredByRequestedSegmentResponseType> RequiredByRequestedSegmentResponse;

    ZYVO_B2MML_CLASS(OpSegmentRequirementType);
};

// global element "GetOperationsSchedule"
struct GetOperationsScheduleType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetOperationsScheduleTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetOperationsScheduleType);
};

// anonymous type
struct GetOperationsScheduleTypeDataArea {
    List<std::string> Get;
    List<OperationsScheduleType> OperationsSchedule;

    ZYVO_B2MML_CLASS(GetOperationsScheduleTypeDataArea);
};

// global element "ShowOperationsSchedule"
struct ShowOperationsScheduleType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowOperationsScheduleTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowOperationsScheduleType);
};

// anonymous type
struct ShowOperationsScheduleTypeDataArea {
    Box<TransShowType> Show;
    List<OperationsScheduleType> OperationsSchedule;

    ZYVO_B2MML_CLASS(ShowOperationsScheduleTypeDataArea);
};

// global element "ProcessOperationsSchedule"
struct ProcessOperationsScheduleType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessOperationsScheduleTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessOperationsScheduleType);
};

// anonymous type
struct ProcessOperationsScheduleTypeDataArea {
    Box<TransProcessType> Process;
    List<OperationsScheduleType> OperationsSchedule;

    ZYVO_B2MML_CLASS(ProcessOperationsScheduleTypeDataArea);
};

// global element "AcknowledgeOperationsSchedule"
struct AcknowledgeOperationsScheduleType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeOperationsScheduleTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeOperationsScheduleType);
};

// anonymous type
struct AcknowledgeOperationsScheduleTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<OperationsScheduleType> OperationsSchedule;

    ZYVO_B2MML_CLASS(AcknowledgeOperationsScheduleTypeDataArea);
};

// global element "ChangeOperationsSchedule"
struct ChangeOperationsScheduleType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeOperationsScheduleTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeOperationsScheduleType);
};

// anonymous type
struct ChangeOperationsScheduleTypeDataArea {
    Box<TransChangeType> Change;
    List<OperationsScheduleType> OperationsSchedule;

    ZYVO_B2MML_CLASS(ChangeOperationsScheduleTypeDataArea);
};

// global element "RespondOperationsSchedule"
struct RespondOperationsScheduleType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondOperationsScheduleTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondOperationsScheduleType);
};

// anonymous type
struct RespondOperationsScheduleTypeDataArea {
    Box<TransRespondType> Respond;
    List<OperationsScheduleType> OperationsSchedule;

    ZYVO_B2MML_CLASS(RespondOperationsScheduleTypeDataArea);
};

// global element "CancelOperationsSchedule"
struct CancelOperationsScheduleType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelOperationsScheduleTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelOperationsScheduleType);
};

// anonymous type
struct CancelOperationsScheduleTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<OperationsScheduleType> OperationsSchedule;

    ZYVO_B2MML_CLASS(CancelOperationsScheduleTypeDataArea);
};

// global element "SyncOperationsSchedule"
struct SyncOperationsScheduleType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncOperationsScheduleTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncOperationsScheduleType);
};

// anonymous type
struct SyncOperationsScheduleTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<OperationsScheduleType> OperationsSchedule;

    ZYVO_B2MML_CLASS(SyncOperationsScheduleTypeDataArea);
};

template <>
inline const ClassInfo& ClassOf<OperationsScheduleType>() {
    return Classes::OperationsScheduleType;
}
template <>
inline const ClassInfo& ClassOf<OperationsRequestType>() {
    return Classes::OperationsRequestType;
}
template <>
inline const ClassInfo& ClassOf<OpSegmentRequirementType>() {
    return Classes::OpSegmentRequirementType;
}
template <>
inline const ClassInfo& ClassOf<GetOperationsScheduleType>() {
    return Classes::GetOperationsScheduleType;
}
template <>
inline const ClassInfo& ClassOf<GetOperationsScheduleTypeDataArea>() {
    return Classes::GetOperationsScheduleTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowOperationsScheduleType>() {
    return Classes::ShowOperationsScheduleType;
}
template <>
inline const ClassInfo& ClassOf<ShowOperationsScheduleTypeDataArea>() {
    return Classes::ShowOperationsScheduleTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessOperationsScheduleType>() {
    return Classes::ProcessOperationsScheduleType;
}
template <>
inline const ClassInfo& ClassOf<ProcessOperationsScheduleTypeDataArea>() {
    return Classes::ProcessOperationsScheduleTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeOperationsScheduleType>() {
    return Classes::AcknowledgeOperationsScheduleType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeOperationsScheduleTypeDataArea>() {
    return Classes::AcknowledgeOperationsScheduleTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeOperationsScheduleType>() {
    return Classes::ChangeOperationsScheduleType;
}
template <>
inline const ClassInfo& ClassOf<ChangeOperationsScheduleTypeDataArea>() {
    return Classes::ChangeOperationsScheduleTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondOperationsScheduleType>() {
    return Classes::RespondOperationsScheduleType;
}
template <>
inline const ClassInfo& ClassOf<RespondOperationsScheduleTypeDataArea>() {
    return Classes::RespondOperationsScheduleTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelOperationsScheduleType>() {
    return Classes::CancelOperationsScheduleType;
}
template <>
inline const ClassInfo& ClassOf<CancelOperationsScheduleTypeDataArea>() {
    return Classes::CancelOperationsScheduleTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncOperationsScheduleType>() {
    return Classes::SyncOperationsScheduleType;
}
template <>
inline const ClassInfo& ClassOf<SyncOperationsScheduleTypeDataArea>() {
    return Classes::SyncOperationsScheduleTypeDataArea;
}

}  // namespace Zyvo::Isa95::B2MML::v0600
