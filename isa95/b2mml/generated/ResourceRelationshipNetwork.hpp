// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#pragma once

#include "isa95/b2mml/ModelClass.hpp"
#include "isa95/b2mml/generated/Forward.hpp"
#include "isa95/b2mml/generated/Common.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

// global element "ResourceNetworkConnectionInformation"
struct ResourceNetworkConnectionInformationType {
    v0600::Box<v0600::IdentifierType> ID;
    v0600::List<v0600::DescriptionType> Description;
    v0600::Box<v0600::HierarchyScopeType> HierarchyScope;
    v0600::List<v0600::ResourceNetworkConnectionTypeType> ResourceNetworkConnectionType;

    ZYVO_B2MML_CLASS(ResourceNetworkConnectionInformationType);
};

struct ResourceNetworkConnectionTypeType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<ResourceNetworkConnectionIDType> ResourceNetworkConnectionID;
    List<ResourcePropertyType> ConnectionProperty;

    ZYVO_B2MML_CLASS(ResourceNetworkConnectionTypeType);
};

// global element "ResourceRelationshipNetwork"
struct ResourceRelationshipNetworkType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<HierarchyScopeType> HierarchyScope;
    Box<RelationshipTypeType> RelationshipType;
    Box<RelationshipFormType> RelationshipForm;
    Box<PublishedDateType> PublishedDate;
    List<ResourceNetworkConnectionType> ResourceNetworkConnection;

    ZYVO_B2MML_CLASS(ResourceRelationshipNetworkType);
};

struct ResourceNetworkConnectionType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<ResourceNetworkConnectionIDType> ResourceNetworkConnectionID;
    Box<ResourceReferenceType> FromResourceReference;
    Box<ResourceReferenceType> ToResourceReference;
    List<ResourcePropertyType> ConnectionProperty;

    ZYVO_B2MML_CLASS(ResourceNetworkConnectionType);
};

struct ResourceReferenceType {
    Box<IdentifierType> ID;
    Box<ResourceIDType> ResourceID;
    Box<ResourceReferenceTypeType> ResourceType;
    List<ResourcePropertyType> ResourceProperty;

    ZYVO_B2MML_CLASS(ResourceReferenceType);
};

struct ResourcePropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;

    ZYVO_B2MML_CLASS(ResourcePropertyType);
};

// global element "GetResourceRelationshipNetwork"
struct GetResourceRelationshipNetworkType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetResourceRelationshipNetworkTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetResourceRelationshipNetworkType);
};

// anonymous type
struct GetResourceRelationshipNetworkTypeDataArea {
    List<std::string> Get;
    List<ResourceRelationshipNetworkType> ResourceRelationshipNetwork;

    ZYVO_B2MML_CLASS(GetResourceRelationshipNetworkTypeDataArea);
};

// global element "ShowResourceRelationshipNetwork"
struct ShowResourceRelationshipNetworkType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowResourceRelationshipNetworkTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowResourceRelationshipNetworkType);
};

// anonymous type
struct ShowResourceRelationshipNetworkTypeDataArea {
    Box<TransShowType> Show;
    List<ResourceRelationshipNetworkType> ResourceRelationshipNetwork;

    ZYVO_B2MML_CLASS(ShowResourceRelationshipNetworkTypeDataArea);
};

// global element "ProcessResourceRelationshipNetwork"
struct ProcessResourceRelationshipNetworkType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessResourceRelationshipNetworkTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessResourceRelationshipNetworkType);
};

// anonymous type
struct ProcessResourceRelationshipNetworkTypeDataArea {
    Box<TransProcessType> Process;
    List<ResourceRelationshipNetworkType> ResourceRelationshipNetwork;

    ZYVO_B2MML_CLASS(ProcessResourceRelationshipNetworkTypeDataArea);
};

// global element "AcknowledgeResourceRelationshipNetwork"
struct AcknowledgeResourceRelationshipNetworkType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeResourceRelationshipNetworkTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeResourceRelationshipNetworkType);
};

// anonymous type
struct AcknowledgeResourceRelationshipNetworkTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<ResourceRelationshipNetworkType> ResourceRelationshipNetwork;

    ZYVO_B2MML_CLASS(AcknowledgeResourceRelationshipNetworkTypeDataArea);
};

// global element "ChangeResourceRelationshipNetwork"
struct ChangeResourceRelationshipNetworkType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeResourceRelationshipNetworkTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeResourceRelationshipNetworkType);
};

// anonymous type
struct ChangeResourceRelationshipNetworkTypeDataArea {
    Box<TransChangeType> Change;
    List<ResourceRelationshipNetworkType> ResourceRelationshipNetwork;

    ZYVO_B2MML_CLASS(ChangeResourceRelationshipNetworkTypeDataArea);
};

// global element "RespondResourceRelationshipNetwork"
struct RespondResourceRelationshipNetworkType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondResourceRelationshipNetworkTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondResourceRelationshipNetworkType);
};

// anonymous type
struct RespondResourceRelationshipNetworkTypeDataArea {
    Box<TransRespondType> Respond;
    List<ResourceRelationshipNetworkType> ResourceRelationshipNetwork;

    ZYVO_B2MML_CLASS(RespondResourceRelationshipNetworkTypeDataArea);
};

// global element "CancelResourceRelationshipNetwork"
struct CancelResourceRelationshipNetworkType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelResourceRelationshipNetworkTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelResourceRelationshipNetworkType);
};

// anonymous type
struct CancelResourceRelationshipNetworkTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<ResourceRelationshipNetworkType> ResourceRelationshipNetwork;

    ZYVO_B2MML_CLASS(CancelResourceRelationshipNetworkTypeDataArea);
};

// global element "SyncResourceRelationshipNetwork"
struct SyncResourceRelationshipNetworkType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncResourceRelationshipNetworkTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncResourceRelationshipNetworkType);
};

// anonymous type
struct SyncResourceRelationshipNetworkTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<ResourceRelationshipNetworkType> ResourceRelationshipNetwork;

    ZYVO_B2MML_CLASS(SyncResourceRelationshipNetworkTypeDataArea);
};

// global element "GetResourceNetworkConnectionInformation"
struct GetResourceNetworkConnectionInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetResourceNetworkConnectionInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetResourceNetworkConnectionInformationType);
};

// anonymous type
struct GetResourceNetworkConnectionInformationTypeDataArea {
    List<std::string> Get;
    List<ResourceNetworkConnectionInformationType> ResourceNetworkConnectionInformation;

    ZYVO_B2MML_CLASS(GetResourceNetworkConnectionInformationTypeDataArea);
};

// global element "ShowResourceNetworkConnectionInformation"
struct ShowResourceNetworkConnectionInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowResourceNetworkConnectionInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowResourceNetworkConnectionInformationType);
};

// anonymous type
struct ShowResourceNetworkConnectionInformationTypeDataArea {
    Box<TransShowType> Show;
    List<ResourceNetworkConnectionInformationType> ResourceNetworkConnectionInformation;

    ZYVO_B2MML_CLASS(ShowResourceNetworkConnectionInformationTypeDataArea);
};

// global element "ProcessResourceNetworkConnectionInformation"
struct ProcessResourceNetworkConnectionInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessResourceNetworkConnectionInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessResourceNetworkConnectionInformationType);
};

// anonymous type
struct ProcessResourceNetworkConnectionInformationTypeDataArea {
    Box<TransProcessType> Process;
    List<ResourceNetworkConnectionInformationType> ResourceNetworkConnectionInformation;

    ZYVO_B2MML_CLASS(ProcessResourceNetworkConnectionInformationTypeDataArea);
};

// global element "AcknowledgeResourceNetworkConnectionInformation"
struct AcknowledgeResourceNetworkConnectionInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeResourceNetworkConnectionInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeResourceNetworkConnectionInformationType);
};

// anonymous type
struct AcknowledgeResourceNetworkConnectionInformationTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<ResourceNetworkConnectionInformationType> ResourceNetworkConnectionInformation;

    ZYVO_B2MML_CLASS(AcknowledgeResourceNetworkConnectionInformationTypeDataArea);
};

// global element "ChangeResourceNetworkConnectionInformation"
struct ChangeResourceNetworkConnectionInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeResourceNetworkConnectionInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeResourceNetworkConnectionInformationType);
};

// anonymous type
struct ChangeResourceNetworkConnectionInformationTypeDataArea {
    Box<TransChangeType> Change;
    List<ResourceNetworkConnectionInformationType> ResourceNetworkConnectionInformation;

    ZYVO_B2MML_CLASS(ChangeResourceNetworkConnectionInformationTypeDataArea);
};

// global element "RespondResourceNetworkConnectionInformation"
struct RespondResourceNetworkConnectionInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondResourceNetworkConnectionInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondResourceNetworkConnectionInformationType);
};

// anonymous type
struct RespondResourceNetworkConnectionInformationTypeDataArea {
    Box<TransRespondType> Respond;
    List<ResourceNetworkConnectionInformationType> ResourceNetworkConnectionInformation;

    ZYVO_B2MML_CLASS(RespondResourceNetworkConnectionInformationTypeDataArea);
};

// global element "CancelResourceNetworkConnectionInformation"
struct CancelResourceNetworkConnectionInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelResourceNetworkConnectionInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelResourceNetworkConnectionInformationType);
};

// anonymous type
struct CancelResourceNetworkConnectionInformationTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<ResourceNetworkConnectionInformationType> ResourceNetworkConnectionInformation;

    ZYVO_B2MML_CLASS(CancelResourceNetworkConnectionInformationTypeDataArea);
};

// global element "SyncResourceNetworkConnectionInformation"
struct SyncResourceNetworkConnectionInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncResourceNetworkConnectionInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncResourceNetworkConnectionInformationType);
};

// anonymous type
struct SyncResourceNetworkConnectionInformationTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<ResourceNetworkConnectionInformationType> ResourceNetworkConnectionInformation;

    ZYVO_B2MML_CLASS(SyncResourceNetworkConnectionInformationTypeDataArea);
};

template <>
inline const ClassInfo& ClassOf<ResourceNetworkConnectionInformationType>() {
    return Classes::ResourceNetworkConnectionInformationType;
}
template <>
inline const ClassInfo& ClassOf<ResourceNetworkConnectionTypeType>() {
    return Classes::ResourceNetworkConnectionTypeType;
}
template <>
inline const ClassInfo& ClassOf<ResourceRelationshipNetworkType>() {
    return Classes::ResourceRelationshipNetworkType;
}
template <>
inline const ClassInfo& ClassOf<ResourceNetworkConnectionType>() {
    return Classes::ResourceNetworkConnectionType;
}
template <>
inline const ClassInfo& ClassOf<ResourceReferenceType>() {
    return Classes::ResourceReferenceType;
}
template <>
inline const ClassInfo& ClassOf<ResourcePropertyType>() {
    return Classes::ResourcePropertyType;
}
template <>
inline const ClassInfo& ClassOf<GetResourceRelationshipNetworkType>() {
    return Classes::GetResourceRelationshipNetworkType;
}
template <>
inline const ClassInfo& ClassOf<GetResourceRelationshipNetworkTypeDataArea>() {
    return Classes::GetResourceRelationshipNetworkTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowResourceRelationshipNetworkType>() {
    return Classes::ShowResourceRelationshipNetworkType;
}
template <>
inline const ClassInfo& ClassOf<ShowResourceRelationshipNetworkTypeDataArea>() {
    return Classes::ShowResourceRelationshipNetworkTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessResourceRelationshipNetworkType>() {
    return Classes::ProcessResourceRelationshipNetworkType;
}
template <>
inline const ClassInfo& ClassOf<ProcessResourceRelationshipNetworkTypeDataArea>() {
    return Classes::ProcessResourceRelationshipNetworkTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeResourceRelationshipNetworkType>() {
    return Classes::AcknowledgeResourceRelationshipNetworkType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeResourceRelationshipNetworkTypeDataArea>() {
    return Classes::AcknowledgeResourceRelationshipNetworkTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeResourceRelationshipNetworkType>() {
    return Classes::ChangeResourceRelationshipNetworkType;
}
template <>
inline const ClassInfo& ClassOf<ChangeResourceRelationshipNetworkTypeDataArea>() {
    return Classes::ChangeResourceRelationshipNetworkTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondResourceRelationshipNetworkType>() {
    return Classes::RespondResourceRelationshipNetworkType;
}
template <>
inline const ClassInfo& ClassOf<RespondResourceRelationshipNetworkTypeDataArea>() {
    return Classes::RespondResourceRelationshipNetworkTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelResourceRelationshipNetworkType>() {
    return Classes::CancelResourceRelationshipNetworkType;
}
template <>
inline const ClassInfo& ClassOf<CancelResourceRelationshipNetworkTypeDataArea>() {
    return Classes::CancelResourceRelationshipNetworkTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncResourceRelationshipNetworkType>() {
    return Classes::SyncResourceRelationshipNetworkType;
}
template <>
inline const ClassInfo& ClassOf<SyncResourceRelationshipNetworkTypeDataArea>() {
    return Classes::SyncResourceRelationshipNetworkTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<GetResourceNetworkConnectionInformationType>() {
    return Classes::GetResourceNetworkConnectionInformationType;
}
template <>
inline const ClassInfo& ClassOf<GetResourceNetworkConnectionInformationTypeDataArea>() {
    return Classes::GetResourceNetworkConnectionInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowResourceNetworkConnectionInformationType>() {
    return Classes::ShowResourceNetworkConnectionInformationType;
}
template <>
inline const ClassInfo& ClassOf<ShowResourceNetworkConnectionInformationTypeDataArea>() {
    return Classes::ShowResourceNetworkConnectionInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessResourceNetworkConnectionInformationType>() {
    return Classes::ProcessResourceNetworkConnectionInformationType;
}
template <>
inline const ClassInfo& ClassOf<ProcessResourceNetworkConnectionInformationTypeDataArea>() {
    return Classes::ProcessResourceNetworkConnectionInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeResourceNetworkConnectionInformationType>() {
    return Classes::AcknowledgeResourceNetworkConnectionInformationType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeResourceNetworkConnectionInformationTypeDataArea>() {
    return Classes::AcknowledgeResourceNetworkConnectionInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeResourceNetworkConnectionInformationType>() {
    return Classes::ChangeResourceNetworkConnectionInformationType;
}
template <>
inline const ClassInfo& ClassOf<ChangeResourceNetworkConnectionInformationTypeDataArea>() {
    return Classes::ChangeResourceNetworkConnectionInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondResourceNetworkConnectionInformationType>() {
    return Classes::RespondResourceNetworkConnectionInformationType;
}
template <>
inline const ClassInfo& ClassOf<RespondResourceNetworkConnectionInformationTypeDataArea>() {
    return Classes::RespondResourceNetworkConnectionInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelResourceNetworkConnectionInformationType>() {
    return Classes::CancelResourceNetworkConnectionInformationType;
}
template <>
inline const ClassInfo& ClassOf<CancelResourceNetworkConnectionInformationTypeDataArea>() {
    return Classes::CancelResourceNetworkConnectionInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncResourceNetworkConnectionInformationType>() {
    return Classes::SyncResourceNetworkConnectionInformationType;
}
template <>
inline const ClassInfo& ClassOf<SyncResourceNetworkConnectionInformationTypeDataArea>() {
    return Classes::SyncResourceNetworkConnectionInformationTypeDataArea;
}

}  // namespace Zyvo::Isa95::B2MML::v0600
