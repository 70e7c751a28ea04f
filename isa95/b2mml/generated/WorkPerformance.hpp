// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#pragma once

#include "isa95/b2mml/ModelClass.hpp"
#include "isa95/b2mml/generated/Forward.hpp"
#include "isa95/b2mml/generated/Common.hpp"
#include "isa95/b2mml/generated/OperationsPerformanceTypes.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

// global element "WorkPerformance"
struct WorkPerformanceType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<HierarchyScopeType> HierarchyScope;
    Box<OperationsTypeType> WorkType;
    Box<WorkScheduleIDType> WorkScheduleID;
    Box<StartTimeType> StartTime;
    Box<EndTimeType> EndTime;
    Box<ResponseStateType> WorkState;
    Box<PublishedDateType> PublishedDate;
    List<WorkResponseType> WorkResponse;

    ZYVO_B2MML_CLASS(WorkPerformanceType);
};

// global element "WorkResponse"
struct WorkResponseType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<HierarchyScopeType> HierarchyScope;
    Box<OperationsTypeType> WorkType;
    Box<WorkRequestIDType> WorkRequestID;
    Box<StartTimeType> StartTime;
    Box<EndTimeType> EndTime;
    Box<ResponseStateType> ResponseState;
    List<JobResponseType> JobResponse;

    ZYVO_B2MML_CLASS(WorkResponseType);
};

// global element "JobResponse"
struct JobResponseType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<HierarchyScopeType> HierarchyScope;
    Box<OperationsTypeType> WorkType;
    Box<IdentifierType> JobOrderID;
    Box<IdentifierType> WorkDirectiveID;
    Box<VersionType> WorkDirectiveVersion;
    Box<ActualStartTimeType> StartTime;
    Box<ActualEndTimeType> EndTime;
    Box<ResponseStateType> JobState;
    List<OpSegmentDataType> JobResponsetData;
    List<OpPersonnelActualType> PersonnelActual;
    List<OpEquipmentActualType> EquipmentActual;
    List<OpPhysicalAssetActualType> PhysicalAssetActual;
    List<OpMaterialActualType> MaterialActual;
    List<JobResponseType> JobResponse;

    ZYVO_B2MML_CLASS(JobResponseType);
};

// global element "GetWorkPerformance"
struct GetWorkPerformanceType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetWorkPerformanceTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetWorkPerformanceType);
};

// anonymous type
struct GetWorkPerformanceTypeDataArea {
    List<std::string> Get;
    List<WorkPerformanceType> WorkPerformance;

    ZYVO_B2MML_CLASS(GetWorkPerformanceTypeDataArea);
};

// global element "ShowWorkPerformance"
struct ShowWorkPerformanceType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowWorkPerformanceTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowWorkPerformanceType);
};

// anonymous type
struct ShowWorkPerformanceTypeDataArea {
    Box<TransShowType> Show;
    List<WorkPerformanceType> WorkPerformance;

    ZYVO_B2MML_CLASS(ShowWorkPerformanceTypeDataArea);
};

// global element "ProcessWorkPerformance"
struct ProcessWorkPerformanceType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessWorkPerformanceTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessWorkPerformanceType);
};

// anonymous type
struct ProcessWorkPerformanceTypeDataArea {
    Box<TransProcessType> Process;
    List<WorkPerformanceType> WorkPerformance;

    ZYVO_B2MML_CLASS(ProcessWorkPerformanceTypeDataArea);
};

// global element "AcknowledgeWorkPerformance"
struct AcknowledgeWorkPerformanceType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeWorkPerformanceTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeWorkPerformanceType);
};

// anonymous type
struct AcknowledgeWorkPerformanceTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<WorkPerformanceType> WorkPerformance;

    ZYVO_B2MML_CLASS(AcknowledgeWorkPerformanceTypeDataArea);
};

// global element "ChangeWorkPerformance"
struct ChangeWorkPerformanceType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeWorkPerformanceTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeWorkPerformanceType);
};

// anonymous type
struct ChangeWorkPerformanceTypeDataArea {
    Box<TransChangeType> Change;
    List<WorkPerformanceType> WorkPerformance;

    ZYVO_B2MML_CLASS(ChangeWorkPerformanceTypeDataArea);
};

// global element "RespondWorkPerformance"
struct RespondWorkPerformanceType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondWorkPerformanceTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondWorkPerformanceType);
};

// anonymous type
struct RespondWorkPerformanceTypeDataArea {
    Box<TransRespondType> Respond;
    List<WorkPerformanceType> WorkPerformance;

    ZYVO_B2MML_CLASS(RespondWorkPerformanceTypeDataArea);
};

// global element "CancelWorkPerformance"
struct CancelWorkPerformanceType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelWorkPerformanceTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelWorkPerformanceType);
};

// anonymous type
struct CancelWorkPerformanceTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<WorkPerformanceType> WorkPerformance;

    ZYVO_B2MML_CLASS(CancelWorkPerformanceTypeDataArea);
};

// global element "SyncWorkPerformance"
struct SyncWorkPerformanceType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncWorkPerformanceTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncWorkPerformanceType);
};

// anonymous type
struct SyncWorkPerformanceTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<WorkPerformanceType> WorkPerformance;

    ZYVO_B2MML_CLASS(SyncWorkPerformanceTypeDataArea);
};

// global element "GetJobResponse"
struct GetJobResponseType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetJobResponseTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetJobResponseType);
};

// anonymous type
struct GetJobResponseTypeDataArea {
    List<std::string> Get;
    List<JobResponseType> JobResponse;

    ZYVO_B2MML_CLASS(GetJobResponseTypeDataArea);
};

// global element "ShowJobResponse"
struct ShowJobResponseType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowJobResponseTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowJobResponseType);
};

// anonymous type
struct ShowJobResponseTypeDataArea {
    Box<TransShowType> Show;
    List<JobResponseType> JobResponse;

    ZYVO_B2MML_CLASS(ShowJobResponseTypeDataArea);
};

// global element "ProcessJobResponse"
struct ProcessJobResponseType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessJobResponseTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessJobResponseType);
};

// anonymous type
struct ProcessJobResponseTypeDataArea {
    Box<TransProcessType> Process;
    List<JobResponseType> JobResponse;

    ZYVO_B2MML_CLASS(ProcessJobResponseTypeDataArea);
};

// global element "AcknowledgeJobResponse"
struct AcknowledgeJobResponseType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeJobResponseTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeJobResponseType);
};

// anonymous type
struct AcknowledgeJobResponseTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<JobResponseType> JobResponse;

    ZYVO_B2MML_CLASS(AcknowledgeJobResponseTypeDataArea);
};

// global element "ChangeJobResponse"
struct ChangeJobResponseType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeJobResponseTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeJobResponseType);
};

// anonymous type
struct ChangeJobResponseTypeDataArea {
    Box<TransChangeType> Change;
    List<JobResponseType> JobResponse;

    ZYVO_B2MML_CLASS(ChangeJobResponseTypeDataArea);
};

// global element "RespondJobResponse"
struct RespondJobResponseType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondJobResponseTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondJobResponseType);
};

// anonymous type
struct RespondJobResponseTypeDataArea {
    Box<TransRespondType> Respond;
    List<JobResponseType> JobResponse;

    ZYVO_B2MML_CLASS(RespondJobResponseTypeDataArea);
};

// global element "CancelJobResponse"
struct CancelJobResponseType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelJobResponseTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelJobResponseType);
};

// anonymous type
struct CancelJobResponseTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<JobResponseType> JobResponse;

    ZYVO_B2MML_CLASS(CancelJobResponseTypeDataArea);
};

// global element "SyncJobResponse"
struct SyncJobResponseType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncJobResponseTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncJobResponseType);
};

// anonymous type
struct SyncJobResponseTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<JobResponseType> JobResponse;

    ZYVO_B2MML_CLASS(SyncJobResponseTypeDataArea);
};

template <>
inline const ClassInfo& ClassOf<WorkPerformanceType>() {
    return Classes::WorkPerformanceType;
}
template <>
inline const ClassInfo& ClassOf<WorkResponseType>() {
    return Classes::WorkResponseType;
}
template <>
inline const ClassInfo& ClassOf<JobResponseType>() {
    return Classes::JobResponseType;
}
template <>
inline const ClassInfo& ClassOf<GetWorkPerformanceType>() {
    return Classes::GetWorkPerformanceType;
}
template <>
inline const ClassInfo& ClassOf<GetWorkPerformanceTypeDataArea>() {
    return Classes::GetWorkPerformanceTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowWorkPerformanceType>() {
    return Classes::ShowWorkPerformanceType;
}
template <>
inline const ClassInfo& ClassOf<ShowWorkPerformanceTypeDataArea>() {
    return Classes::ShowWorkPerformanceTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessWorkPerformanceType>() {
    return Classes::ProcessWorkPerformanceType;
}
template <>
inline const ClassInfo& ClassOf<ProcessWorkPerformanceTypeDataArea>() {
    return Classes::ProcessWorkPerformanceTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeWorkPerformanceType>() {
    return Classes::AcknowledgeWorkPerformanceType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeWorkPerformanceTypeDataArea>() {
    return Classes::AcknowledgeWorkPerformanceTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeWorkPerformanceType>() {
    return Classes::ChangeWorkPerformanceType;
}
template <>
inline const ClassInfo& ClassOf<ChangeWorkPerformanceTypeDataArea>() {
    return Classes::ChangeWorkPerformanceTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondWorkPerformanceType>() {
    return Classes::RespondWorkPerformanceType;
}
template <>
inline const ClassInfo& ClassOf<RespondWorkPerformanceTypeDataArea>() {
    return Classes::RespondWorkPerformanceTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelWorkPerformanceType>() {
    return Classes::CancelWorkPerformanceType;
}
template <>
inline const ClassInfo& ClassOf<CancelWorkPerformanceTypeDataArea>() {
    return Classes::CancelWorkPerformanceTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncWorkPerformanceType>() {
    return Classes::SyncWorkPerformanceType;
}
template <>
inline const ClassInfo& ClassOf<SyncWorkPerformanceTypeDataArea>() {
    return Classes::SyncWorkPerformanceTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<GetJobResponseType>() {
    return Classes::GetJobResponseType;
}
template <>
inline const ClassInfo& ClassOf<GetJobResponseTypeDataArea>() {
    return Classes::GetJobResponseTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowJobResponseType>() {
    return Classes::ShowJobResponseType;
}
template <>
inline const ClassInfo& ClassOf<ShowJobResponseTypeDataArea>() {
    return Classes::ShowJobResponseTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessJobResponseType>() {
    return Classes::ProcessJobResponseType;
}
template <>
inline const ClassInfo& ClassOf<ProcessJobResponseTypeDataArea>() {
    return Classes::ProcessJobResponseTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeJobResponseType>() {
    return Classes::AcknowledgeJobResponseType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeJobResponseTypeDataArea>() {
    return Classes::AcknowledgeJobResponseTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeJobResponseType>() {
    return Classes::ChangeJobResponseType;
}
template <>
inline const ClassInfo& ClassOf<ChangeJobResponseTypeDataArea>() {
    return Classes::ChangeJobResponseTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondJobResponseType>() {
    return Classes::RespondJobResponseType;
}
template <>
inline const ClassInfo& ClassOf<RespondJobResponseTypeDataArea>() {
    return Classes::RespondJobResponseTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelJobResponseType>() {
    return Classes::CancelJobResponseType;
}
template <>
inline const ClassInfo& ClassOf<CancelJobResponseTypeDataArea>() {
    return Classes::CancelJobResponseTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncJobResponseType>() {
    return Classes::SyncJobResponseType;
}
template <>
inline const ClassInfo& ClassOf<SyncJobResponseTypeDataArea>() {
    return Classes::SyncJobResponseTypeDataArea;
}

}  // namespace Zyvo::Isa95::B2MML::v0600
