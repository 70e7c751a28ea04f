// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#pragma once

#include "isa95/b2mml/ModelClass.hpp"
#include "isa95/b2mml/generated/Forward.hpp"
#include "isa95/b2mml/generated/Common.hpp"
#include "isa95/b2mml/generated/OperationsPerformanceTypes.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

// global element "WorkSchedule"
struct WorkScheduleType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<HierarchyScopeType> HierarchyScope;
    Box<OperationsTypeType> WorkType;
    Box<StartTimeType> StartTime;
    Box<EndTimeType> EndTime;
    Box<RequestStateType> ScheduleState;
    Box<PublishedDateType> PublishedDate;
    List<WorkScheduleType> WorkSchedule;
    List<WorkRequestType> WorkRequest;

    ZYVO_B2MML_CLASS(WorkScheduleType);
};

// global element "WorkRequest"
struct WorkRequestType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<HierarchyScopeType> HierarchyScope;
    Box<OperationsTypeType> Workype;
    Box<StartTimeType> StartTime;
    Box<EndTimeType> EndTime;
    Box<PriorityType> Priority;
    List<WorkRequestType> WorkRequest;
    List<JobOrderType> JobOrder;

    ZYVO_B2MML_CLASS(WorkRequestType);
};

// global element "JobList"
struct JobListType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<HierarchyScopeType> HierarchyScope;
    Box<OperationsTypeType> Workype;
    Box<StartTimeType> StartTime;
    Box<EndTimeType> EndTime;
    List<JobOrderType> JobOrder;

    ZYVO_B2MML_CLASS(JobListType);
};

// global element "JobOrder"
struct JobOrderType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<HierarchyScopeType> HierarchyScope;
    Box<OperationsTypeType> WorkType;
    Box<IdentifierType> WorkMasterID;
    Box<VersionType> WorkMasterVersion;
    Box<StartTimeType> StartTime;
    Box<EndTimeType> EndTime;
    Box<PriorityType> Priority;
    Box<JobOrderCommandType> Command;
    Box<JobOrderCommandRuleType> CommandRule;
    Box<JobOrderDispatchStatusType> DispatchStatus;
    List<ParameterType> JobOrderParameter;
    List<OpPersonnelRequirementType> PersonnelRequirement;
    List<OpEquipmentRequirementType> EquipmentRequirement;
    List<OpPhysicalAssetRequirementType> PhysicalAssetRequirement;
    List<OpMaterialRequirementType> MaterialRequirement;

    ZYVO_B2MML_CLASS(JobOrderType);
};

// global element "GetWorkSchedule"
struct GetWorkScheduleType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetWorkScheduleTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetWorkScheduleType);
};

// anonymous type
struct GetWorkScheduleTypeDataArea {
    List<std::string> Get;
    List<WorkScheduleType> WorkSchedule;

    ZYVO_B2MML_CLASS(GetWorkScheduleTypeDataArea);
};

// global element "ShowWorkSchedule"
struct ShowWorkScheduleType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowWorkScheduleTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowWorkScheduleType);
};

// anonymous type
struct ShowWorkScheduleTypeDataArea {
    Box<TransShowType> Show;
    List<WorkScheduleType> WorkSchedule;

    ZYVO_B2MML_CLASS(ShowWorkScheduleTypeDataArea);
};

// global element "ProcessWorkSchedule"
struct ProcessWorkScheduleType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessWorkScheduleTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessWorkScheduleType);
};

// anonymous type
struct ProcessWorkScheduleTypeDataArea {
    Box<TransProcessType> Process;
    List<WorkScheduleType> WorkSchedule;

    ZYVO_B2MML_CLASS(ProcessWorkScheduleTypeDataArea);
};

// global element "AcknowledgeWorkSchedule"
struct AcknowledgeWorkScheduleType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeWorkScheduleTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeWorkScheduleType);
};

// anonymous type
struct AcknowledgeWorkScheduleTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<WorkScheduleType> WorkSchedule;

    ZYVO_B2MML_CLASS(AcknowledgeWorkScheduleTypeDataArea);
};

// global element "ChangeWorkSchedule"
struct ChangeWorkScheduleType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeWorkScheduleTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeWorkScheduleType);
};

// anonymous type
struct ChangeWorkScheduleTypeDataArea {
    Box<TransChangeType> Change;
    List<WorkScheduleType> WorkSchedule;

    ZYVO_B2MML_CLASS(ChangeWorkScheduleTypeDataArea);
};

// global element "RespondWorkSchedule"
struct RespondWorkScheduleType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondWorkScheduleTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondWorkScheduleType);
};

// anonymous type
struct RespondWorkScheduleTypeDataArea {
    Box<TransRespondType> Respond;
    List<WorkScheduleType> WorkSchedule;

    ZYVO_B2MML_CLASS(RespondWorkScheduleTypeDataArea);
};

// global element "CancelWorkSchedule"
struct CancelWorkScheduleType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelWorkScheduleTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelWorkScheduleType);
};

// anonymous type
struct CancelWorkScheduleTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<WorkScheduleType> WorkSchedule;

    ZYVO_B2MML_CLASS(CancelWorkScheduleTypeDataArea);
};

// global element "SyncWorkSchedule"
struct SyncWorkScheduleType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncWorkScheduleTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncWorkScheduleType);
};

// anonymous type
struct SyncWorkScheduleTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<WorkScheduleType> WorkSchedule;

    ZYVO_B2MML_CLASS(SyncWorkScheduleTypeDataArea);
};

// global element "GetJobList"
struct GetJobListType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetJobListTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetJobListType);
};

// anonymous type
struct GetJobListTypeDataArea {
    List<std::string> Get;
    List<JobListType> JobList;

    ZYVO_B2MML_CLASS(GetJobListTypeDataArea);
};

// global element "ShowJobList"
struct ShowJobListType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowJobListTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowJobListType);
};

// anonymous type
struct ShowJobListTypeDataArea {
    Box<TransShowType> Show;
    List<JobListType> JobList;

    ZYVO_B2MML_CLASS(ShowJobListTypeDataArea);
};

// global element "ProcessJobList"
struct ProcessJobListType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessJobListTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessJobListType);
};

// anonymous type
struct ProcessJobListTypeDataArea {
    Box<TransProcessType> Process;
    List<JobListType> JobList;

    ZYVO_B2MML_CLASS(ProcessJobListTypeDataArea);
};

// global element "AcknowledgeJobList"
struct AcknowledgeJobListType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeJobListTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeJobListType);
};

// anonymous type
struct AcknowledgeJobListTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<JobListType> JobList;

    ZYVO_B2MML_CLASS(AcknowledgeJobListTypeDataArea);
};

// global element "ChangeJobList"
struct ChangeJobListType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeJobListTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeJobListType);
};

// anonymous type
struct ChangeJobListTypeDataArea {
    Box<TransChangeType> Change;
    List<JobListType> JobList;

    ZYVO_B2MML_CLASS(ChangeJobListTypeDataArea);
};

// global element "RespondJobList"
struct RespondJobListType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondJobListTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondJobListType);
};

// anonymous type
struct RespondJobListTypeDataArea {
    Box<TransRespondType> Respond;
    List<JobListType> JobList;

    ZYVO_B2MML_CLASS(RespondJobListTypeDataArea);
};

// global element "CancelJobList"
struct CancelJobListType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelJobListTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelJobListType);
};

// anonymous type
struct CancelJobListTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<JobListType> JobList;

    ZYVO_B2MML_CLASS(CancelJobListTypeDataArea);
};

// global element "SyncJobList"
struct SyncJobListType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncJobListTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncJobListType);
};

// anonymous type
struct SyncJobListTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<JobListType> JobList;

    ZYVO_B2MML_CLASS(SyncJobListTypeDataArea);
};

template <>
inline const ClassInfo& ClassOf<WorkScheduleType>() {
    return Classes::WorkScheduleType;
}
template <>
inline const ClassInfo& ClassOf<WorkRequestType>() {
    return Classes::WorkRequestType;
}
template <>
inline const ClassInfo& ClassOf<JobListType>() {
    return Classes::JobListType;
}
template <>
inline const ClassInfo& ClassOf<JobOrderType>() {
    return Classes::JobOrderType;
}
template <>
inline const ClassInfo& ClassOf<GetWorkScheduleType>() {
    return Classes::GetWorkScheduleType;
}
template <>
inline const ClassInfo& ClassOf<GetWorkScheduleTypeDataArea>() {
    return Classes::GetWorkScheduleTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowWorkScheduleType>() {
    return Classes::ShowWorkScheduleType;
}
template <>
inline const ClassInfo& ClassOf<ShowWorkScheduleTypeDataArea>() {
    return Classes::ShowWorkScheduleTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessWorkScheduleType>() {
    return Classes::ProcessWorkScheduleType;
}
template <>
inline const ClassInfo& ClassOf<ProcessWorkScheduleTypeDataArea>() {
    return Classes::ProcessWorkScheduleTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeWorkScheduleType>() {
    return Classes::AcknowledgeWorkScheduleType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeWorkScheduleTypeDataArea>() {
    return Classes::AcknowledgeWorkScheduleTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeWorkScheduleType>() {
    return Classes::ChangeWorkScheduleType;
}
template <>
inline const ClassInfo& ClassOf<ChangeWorkScheduleTypeDataArea>() {
    return Classes::ChangeWorkScheduleTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondWorkScheduleType>() {
    return Classes::RespondWorkScheduleType;
}
template <>
inline const ClassInfo& ClassOf<RespondWorkScheduleTypeDataArea>() {
    return Classes::RespondWorkScheduleTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelWorkScheduleType>() {
    return Classes::CancelWorkScheduleType;
}
template <>
inline const ClassInfo& ClassOf<CancelWorkScheduleTypeDataArea>() {
    return Classes::CancelWorkScheduleTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncWorkScheduleType>() {
    return Classes::SyncWorkScheduleType;
}
template <>
inline const ClassInfo& ClassOf<SyncWorkScheduleTypeDataArea>() {
    return Classes::SyncWorkScheduleTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<GetJobListType>() {
    return Classes::GetJobListType;
}
template <>
inline const ClassInfo& ClassOf<GetJobListTypeDataArea>() {
    return Classes::GetJobListTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowJobListType>() {
    return Classes::ShowJobListType;
}
template <>
inline const ClassInfo& ClassOf<ShowJobListTypeDataArea>() {
    return Classes::ShowJobListTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessJobListType>() {
    return Classes::ProcessJobListType;
}
template <>
inline const ClassInfo& ClassOf<ProcessJobListTypeDataArea>() {
    return Classes::ProcessJobListTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeJobListType>() {
    return Classes::AcknowledgeJobListType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeJobListTypeDataArea>() {
    return Classes::AcknowledgeJobListTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeJobListType>() {
    return Classes::ChangeJobListType;
}
template <>
inline const ClassInfo& ClassOf<ChangeJobListTypeDataArea>() {
    return Classes::ChangeJobListTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondJobListType>() {
    return Classes::RespondJobListType;
}
template <>
inline const ClassInfo& ClassOf<RespondJobListTypeDataArea>() {
    return Classes::RespondJobListTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelJobListType>() {
    return Classes::CancelJobListType;
}
template <>
inline const ClassInfo& ClassOf<CancelJobListTypeDataArea>() {
    return Classes::CancelJobListTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncJobListType>() {
    return Classes::SyncJobListType;
}
template <>
inline const ClassInfo& ClassOf<SyncJobListTypeDataArea>() {
    return Classes::SyncJobListTypeDataArea;
}

}  // namespace Zyvo::Isa95::B2MML::v0600
