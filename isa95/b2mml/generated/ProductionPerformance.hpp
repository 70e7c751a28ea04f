// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#pragma once

#include "isa95/b2mml/ModelClass.hpp"
#include "isa95/b2mml/generated/Forward.hpp"
#include "isa95/b2mml/generated/Common.hpp"
#include "isa95/b2mml/generated/ProductionPerformanceTypes.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

// global element "ProductionPerformance"
struct ProductionPerformanceType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    Box<PublishedDateType> PublishedDate;
    Box<ProductionScheduleIDType> ProductionScheduleID;
    Box<StartTimeType> StartTime;
    Box<EndTimeType> EndTime;
    Box<EquipmentElementLevelType> EquipmentElementLevel;
    List<ProductionResponseType> ProductionResponse;
    Box<ResponseStateType> PerformanceState;

    ZYVO_B2MML_CLASS(ProductionPerformanceType);
};

// global element "ProductionResponse"
struct ProductionResponseType {
    Box<IdentifierType> ID;
    Box<ProductionRequestIDType> ProductionRequestID;
    List<ProductProductionRuleIDType> ProductProductionRuleID;
    List<VersionType> Version;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    Box<StartTimeType> StartTime;
    Box<EndTimeType> EndTime;
    List<SegmentResponseType> SegmentResponse;
    Box<ResponseStateType> ResponseState;

    ZYVO_B2MML_CLASS(ProductionResponseType);
};

// global element "GetProductionPerformance"
struct GetProductionPerformanceType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetProductionPerformanceTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetProductionPerformanceType);
};

// anonymous type
struct GetProductionPerformanceTypeDataArea {
    List<std::string> Get;
    List<ProductionPerformanceType> ProductionPerformance;

    ZYVO_B2MML_CLASS(GetProductionPerformanceTypeDataArea);
};

// global element "ShowProductionPerformance"
struct ShowProductionPerformanceType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowProductionPerformanceTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowProductionPerformanceType);
};

// anonymous type
struct ShowProductionPerformanceTypeDataArea {
    Box<TransShowType> Show;
    List<ProductionPerformanceType> ProductionPerformance;

    ZYVO_B2MML_CLASS(ShowProductionPerformanceTypeDataArea);
};

// global element "ProcessProductionPerformance"
struct ProcessProductionPerformanceType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessProductionPerformanceTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessProductionPerformanceType);
};

// anonymous type
struct ProcessProductionPerformanceTypeDataArea {
    Box<TransProcessType> Process;
    List<ProductionPerformanceType> ProductionPerformance;

    ZYVO_B2MML_CLASS(ProcessProductionPerformanceTypeDataArea);
};

// global element "AcknowledgeProductionPerformance"
struct AcknowledgeProductionPerformanceType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeProductionPerformanceTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeProductionPerformanceType);
};

// anonymous type
struct AcknowledgeProductionPerformanceTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<ProductionPerformanceType> ProductionPerformance;

    ZYVO_B2MML_CLASS(AcknowledgeProductionPerformanceTypeDataArea);
};

// global element "ChangeProductionPerformance"
struct ChangeProductionPerformanceType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeProductionPerformanceTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeProductionPerformanceType);
};

// anonymous type
struct ChangeProductionPerformanceTypeDataArea {
    Box<TransChangeType> Change;
    List<ProductionPerformanceType> ProductionPerformance;

    ZYVO_B2MML_CLASS(ChangeProductionPerformanceTypeDataArea);
};

// global element "RespondProductionPerformance"
struct RespondProductionPerformanceType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondProductionPerformanceTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondProductionPerformanceType);
};

// anonymous type
struct RespondProductionPerformanceTypeDataArea {
    Box<TransRespondType> Respond;
    List<ProductionPerformanceType> ProductionPerformance;

    ZYVO_B2MML_CLASS(RespondProductionPerformanceTypeDataArea);
};

// global element "CancelProductionPerformance"
struct CancelProductionPerformanceType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelProductionPerformanceTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelProductionPerformanceType);
};

// anonymous type
struct CancelProductionPerformanceTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<ProductionPerformanceType> ProductionPerformance;

    ZYVO_B2MML_CLASS(CancelProductionPerformanceTypeDataArea);
};

// global element "SyncProductionPerformance"
struct SyncProductionPerformanceType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncProductionPerformanceTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncProductionPerformanceType);
};

// anonymous type
struct SyncProductionPerformanceTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<ProductionPerformanceType> ProductionPerformance;

    ZYVO_B2MML_CLASS(SyncProductionPerformanceTypeDataArea);
};

template <>
inline const ClassInfo& ClassOf<ProductionPerformanceType>() {
    return Classes::ProductionPerformanceType;
}
template <>
inline const ClassInfo& ClassOf<ProductionResponseType>() {
    return Classes::ProductionResponseType;
}
template <>
inline const ClassInfo& ClassOf<GetProductionPerformanceType>() {
    return Classes::GetProductionPerformanceType;
}
template <>
inline const ClassInfo& ClassOf<GetProductionPerformanceTypeDataArea>() {
    return Classes::GetProductionPerformanceTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowProductionPerformanceType>() {
    return Classes::ShowProductionPerformanceType;
}
template <>
inline const ClassInfo& ClassOf<ShowProductionPerformanceTypeDataArea>() {
    return Classes::ShowProductionPerformanceTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessProductionPerformanceType>() {
    return Classes::ProcessProductionPerformanceType;
}
template <>
inline const ClassInfo& ClassOf<ProcessProductionPerformanceTypeDataArea>() {
    return Classes::ProcessProductionPerformanceTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeProductionPerformanceType>() {
    return Classes::AcknowledgeProductionPerformanceType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeProductionPerformanceTypeDataArea>() {
    return Classes::AcknowledgeProductionPerformanceTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeProductionPerformanceType>() {
    return Classes::ChangeProductionPerformanceType;
}
template <>
inline const ClassInfo& ClassOf<ChangeProductionPerformanceTypeDataArea>() {
    return Classes::ChangeProductionPerformanceTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondProductionPerformanceType>() {
    return Classes::RespondProductionPerformanceType;
}
template <>
inline const ClassInfo& ClassOf<RespondProductionPerformanceTypeDataArea>() {
    return Classes::RespondProductionPerformanceTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelProductionPerformanceType>() {
    return Classes::CancelProductionPerformanceType;
}
template <>
inline const ClassInfo& ClassOf<CancelProductionPerformanceTypeDataArea>() {
    return Classes::CancelProductionPerformanceTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncProductionPerformanceType>() {
    return Classes::SyncProductionPerformanceType;
}
template <>
inline const ClassInfo& ClassOf<SyncProductionPerformanceTypeDataArea>() {
    return Classes::SyncProductionPerformanceTypeDataArea;
}

}  // namespace Zyvo::Isa95::B2MML::v0600
