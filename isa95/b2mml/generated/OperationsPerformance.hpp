// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#pragma once

#include "isa95/b2mml/ModelClass.hpp"
#include "isa95/b2mml/generated/Forward.hpp"
#include "isa95/b2mml/generated/Common.hpp"
#include "isa95/b2mml/generated/OperationsPerformanceTypes.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

// global element "OperationsPerformance"
struct OperationsPerformanceType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<HierarchyScopeType> HierarchyScope;
    Box<OperationsTypeType> OperationsType;
    Box<OperationsScheduleIDType> OperationsScheduleID;
    Box<StartTimeType> StartTime;
    Box<EndTimeType> EndTime;
    Box<ResponseStateType> PerformanceState;
    Box<PublishedDateType> PublishedDate;
    List<OperationsResponseType> OperationsResponse;

    ZYVO_B2MML_CLASS(OperationsPerformanceType);
};

// global element "OperationsResponse"
struct OperationsResponseType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<HierarchyScopeType> HierarchyScope;
    Box<OperationsTypeType> OperationsType;
    List<OperationsRequestIDType> OperationsRequestID;
    Box<StartTimeType> StartTime;
    Box<EndTimeType> EndTime;
    List<OperationsDefinitionIDType> OperationsDefinitionID;
    Box<ResponseStateType> ResponseState;
    List<OpSegmentResponseType> SegmentResponse;

    ZYVO_B2MML_CLASS(OperationsResponseType);
};

// global element "GetOperationsPerformance"
struct GetOperationsPerformanceType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetOperationsPerformanceTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetOperationsPerformanceType);
};

// anonymous type
struct GetOperationsPerformanceTypeDataArea {
    List<std::string> Get;
    List<OperationsPerformanceType> OperationsPerformance;

    ZYVO_B2MML_CLASS(GetOperationsPerformanceTypeDataArea);
};

// global element "ShowOperationsPerformance"
struct ShowOperationsPerformanceType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowOperationsPerformanceTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowOperationsPerformanceType);
};

// anonymous type
struct ShowOperationsPerformanceTypeDataArea {
    Box<TransShowType> Show;
    List<OperationsPerformanceType> OperationsPerformance;

    ZYVO_B2MML_CLASS(ShowOperationsPerformanceTypeDataArea);
};

// global element "ProcessOperationsPerformance"
struct ProcessOperationsPerformanceType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessOperationsPerformanceTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessOperationsPerformanceType);
};

// anonymous type
struct ProcessOperationsPerformanceTypeDataArea {
    Box<TransProcessType> Process;
    List<OperationsPerformanceType> OperationsPerformance;

    ZYVO_B2MML_CLASS(ProcessOperationsPerformanceTypeDataArea);
};

// global element "AcknowledgeOperationsPerformance"
struct AcknowledgeOperationsPerformanceType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeOperationsPerformanceTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeOperationsPerformanceType);
};

// anonymous type
struct AcknowledgeOperationsPerformanceTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<OperationsPerformanceType> OperationsPerformance;

    ZYVO_B2MML_CLASS(AcknowledgeOperationsPerformanceTypeDataArea);
};

// global element "ChangeOperationsPerformance"
struct ChangeOperationsPerformanceType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeOperationsPerformanceTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeOperationsPerformanceType);
};

// anonymous type
struct ChangeOperationsPerformanceTypeDataArea {
    Box<TransChangeType> Change;
    List<OperationsPerformanceType> OperationsPerformance;

    ZYVO_B2MML_CLASS(ChangeOperationsPerformanceTypeDataArea);
};

// global element "RespondOperationsPerformance"
struct RespondOperationsPerformanceType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondOperationsPerformanceTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondOperationsPerformanceType);
};

// anonymous type
struct RespondOperationsPerformanceTypeDataArea {
    Box<TransRespondType> Respond;
    List<OperationsPerformanceType> OperationsPerformance;

    ZYVO_B2MML_CLASS(RespondOperationsPerformanceTypeDataArea);
};

// global element "CancelOperationsPerformance"
struct CancelOperationsPerformanceType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelOperationsPerformanceTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelOperationsPerformanceType);
};

// anonymous type
struct CancelOperationsPerformanceTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<OperationsPerformanceType> OperationsPerformance;

    ZYVO_B2MML_CLASS(CancelOperationsPerformanceTypeDataArea);
};

// global element "SyncOperationsPerformance"
struct SyncOperationsPerformanceType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncOperationsPerformanceTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncOperationsPerformanceType);
};

// anonymous type
struct SyncOperationsPerformanceTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<OperationsPerformanceType> OperationsPerformance;

    ZYVO_B2MML_CLASS(SyncOperationsPerformanceTypeDataArea);
};

template <>
inline const ClassInfo& ClassOf<OperationsPerformanceType>() {
    return Classes::OperationsPerformanceType;
}
template <>
inline const ClassInfo& ClassOf<OperationsResponseType>() {
    return Classes::OperationsResponseType;
}
template <>
inline const ClassInfo& ClassOf<GetOperationsPerformanceType>() {
    return Classes::GetOperationsPerformanceType;
}
template <>
inline const ClassInfo& ClassOf<GetOperationsPerformanceTypeDataArea>() {
    return Classes::GetOperationsPerformanceTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowOperationsPerformanceType>() {
    return Classes::ShowOperationsPerformanceType;
}
template <>
inline const ClassInfo& ClassOf<ShowOperationsPerformanceTypeDataArea>() {
    return Classes::ShowOperationsPerformanceTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessOperationsPerformanceType>() {
    return Classes::ProcessOperationsPerformanceType;
}
template <>
inline const ClassInfo& ClassOf<ProcessOperationsPerformanceTypeDataArea>() {
    return Classes::ProcessOperationsPerformanceTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeOperationsPerformanceType>() {
    return Classes::AcknowledgeOperationsPerformanceType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeOperationsPerformanceTypeDataArea>() {
    return Classes::AcknowledgeOperationsPerformanceTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeOperationsPerformanceType>() {
    return Classes::ChangeOperationsPerformanceType;
}
template <>
inline const ClassInfo& ClassOf<ChangeOperationsPerformanceTypeDataArea>() {
    return Classes::ChangeOperationsPerformanceTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondOperationsPerformanceType>() {
    return Classes::RespondOperationsPerformanceType;
}
template <>
inline const ClassInfo& ClassOf<RespondOperationsPerformanceTypeDataArea>() {
    return Classes::RespondOperationsPerformanceTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelOperationsPerformanceType>() {
    return Classes::CancelOperationsPerformanceType;
}
template <>
inline const ClassInfo& ClassOf<CancelOperationsPerformanceTypeDataArea>() {
    return Classes::CancelOperationsPerformanceTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncOperationsPerformanceType>() {
    return Classes::SyncOperationsPerformanceType;
}
template <>
inline const ClassInfo& ClassOf<SyncOperationsPerformanceTypeDataArea>() {
    return Classes::SyncOperationsPerformanceTypeDataArea;
}

}  // namespace Zyvo::Isa95::B2MML::v0600
