// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#pragma once

#include "isa95/b2mml/ModelClass.hpp"
#include "isa95/b2mml/generated/Forward.hpp"
#include "isa95/b2mml/generated/Common.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

// global element "OperationsDefinitionInformation"
struct OperationsDefinitionInformationType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<HierarchyScopeType> HierarchyScope;
    Box<PublishedDateType> PublishedDate;
    List<OperationsDefinitionType> OperationsDefinition;

    ZYVO_B2MML_CLASS(OperationsDefinitionInformationType);
};

// global element "OperationsDefinition"
struct OperationsDefinitionType {
    Box<IdentifierType> ID;
    Box<VersionType> Version;
    List<DescriptionType> Description;
    Box<HierarchyScopeType> HierarchyScope;
    Box<OperationsTypeType> OperationsType;
    Box<PublishedDateType> PublishedDate;
    Box<BillOfMaterialsIDType> BillOfMaterialsID;
    Box<IdentifierType> WorkDefinitionID;
    Box<BillOfResourcesIDType> BillOfResourcesID;
    List<OperationsMaterialBillType> OperationsMaterialBill;
    List<OperationsSegmentType> OperationsSegment;

    ZYVO_B2MML_CLASS(OperationsDefinitionType);
};

struct OperationsMaterialBillType {
    Box<IdentifierType> ID;
    Box<DescriptionType> Description;
    List<OperationsMaterialBillItemType> OperationsMaterialBillItem;

    ZYVO_B2MML_CLASS(OperationsMaterialBillType);
};

struct OperationsMaterialBillItemType {
    Box<IdentifierType> ID;
    Box<DescriptionType> Description;
    List<MaterialClassIDType> MaterialClassID;
    List<MaterialDefinitionIDType> MaterialDefinitionID;
    Box<CodeType> UseType;
    List<OperationsMaterialBillItemType> AssemblyBillOfMaterialItem;
    Box<AssemblyTypeType> AssemblyType;
    Box<AssemblyRelationshipType> AssemblyRelationship;
    List<IdentifierType> MaterialSpecificationID;
    List<QuantityValueType> Quantity;

    ZYVO_B2MML_CLASS(OperationsMaterialBillItemType);
};

struct OperationsSegmentType {
    Box<IdentifierType> ID;
    Box<DescriptionType> Description;
    Box<OperationsTypeType> OperationsType;
    Box<HierarchyScopeType> HierarchyScope;
    std::optional<std::string> Duration;
    List<ProcessSegmentIDType> ProcessSegmentID;
    List<ParameterType> Parameter;
    List<OpPersonnelSpecificationType> PersonnelSpecification;
    List<OpEquipmentSpecificationType> EquipmentSpecification;
    List<OpPhysicalAssetSpecificationType> PhysicalAssetSpecification;
    List<OpMaterialSpecificationType> MaterialSpecification;
    List<SegmentDependencyType> SegmentDependency;
    List<OperationsSegmentType> OperationsSegment;

    ZYVO_B2MML_CLASS(OperationsSegmentType);
};

// global element "GetOperationsDefinitionInformation"
struct GetOperationsDefinitionInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetOperationsDefinitionInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetOperationsDefinitionInformationType);
};

// anonymous type
struct GetOperationsDefinitionInformationTypeDataArea {
    List<std::string> Get;
    List<OperationsDefinitionInformationType> OperationsDefinitionInformation;

    ZYVO_B2MML_CLASS(GetOperationsDefinitionInformationTypeDataArea);
};

// global element "ShowOperationsDefinitionInformation"
struct ShowOperationsDefinitionInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowOperationsDefinitionInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowOperationsDefinitionInformationType);
};

// anonymous type
struct ShowOperationsDefinitionInformationTypeDataArea {
    Box<TransShowType> Show;
    List<OperationsDefinitionInformationType> OperationsDefinitionInformation;

    ZYVO_B2MML_CLASS(ShowOperationsDefinitionInformationTypeDataArea);
};

// global element "ProcessOperationsDefinitionInformation"
struct ProcessOperationsDefinitionInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessOperationsDefinitionInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessOperationsDefinitionInformationType);
};

// anonymous type
struct ProcessOperationsDefinitionInformationTypeDataArea {
    Box<TransProcessType> Process;
    List<OperationsDefinitionInformationType> OperationsDefinitionInformation;

    ZYVO_B2MML_CLASS(ProcessOperationsDefinitionInformationTypeDataArea);
};

// global element "AcknowledgeOperationsDefinitionInformation"
struct AcknowledgeOperationsDefinitionInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeOperationsDefinitionInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeOperationsDefinitionInformationType);
};

// anonymous type
struct AcknowledgeOperationsDefinitionInformationTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<OperationsDefinitionInformationType> OperationsDefinitionInformation;

    ZYVO_B2MML_CLASS(AcknowledgeOperationsDefinitionInformationTypeDataArea);
};

// global element "ChangeOperationsDefinitionInformation"
struct ChangeOperationsDefinitionInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeOperationsDefinitionInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeOperationsDefinitionInformationType);
};

// anonymous type
struct ChangeOperationsDefinitionInformationTypeDataArea {
    Box<TransChangeType> Change;
    List<OperationsDefinitionInformationType> OperationsDefinitionInformation;

    ZYVO_B2MML_CLASS(ChangeOperationsDefinitionInformationTypeDataArea);
};

// global element "RespondOperationsDefinitionInformation"
struct RespondOperationsDefinitionInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondOperationsDefinitionInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondOperationsDefinitionInformationType);
};

// anonymous type
struct RespondOperationsDefinitionInformationTypeDataArea {
    Box<TransRespondType> Respond;
    List<OperationsDefinitionInformationType> OperationsDefinitionInformation;

    ZYVO_B2MML_CLASS(RespondOperationsDefinitionInformationTypeDataArea);
};

// global element "CancelOperationsDefinitionInformation"
struct CancelOperationsDefinitionInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelOperationsDefinitionInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelOperationsDefinitionInformationType);
};

// anonymous type
struct CancelOperationsDefinitionInformationTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<OperationsDefinitionInformationType> OperationsDefinitionInformation;

    ZYVO_B2MML_CLASS(CancelOperationsDefinitionInformationTypeDataArea);
};

// global element "SyncOperationsDefinitionInformation"
struct SyncOperationsDefinitionInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncOperationsDefinitionInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncOperationsDefinitionInformationType);
};

// anonymous type
struct SyncOperationsDefinitionInformationTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<OperationsDefinitionInformationType> OperationsDefinitionInformation;

    ZYVO_B2MML_CLASS(SyncOperationsDefinitionInformationTypeDataArea);
};

// global element "GetOperationsDefinition"
struct GetOperationsDefinitionType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetOperationsDefinitionTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetOperationsDefinitionType);
};

// anonymous type
struct GetOperationsDefinitionTypeDataArea {
    List<std::string> Get;
    List<OperationsDefinitionType> OperationsDefinition;

    ZYVO_B2MML_CLASS(GetOperationsDefinitionTypeDataArea);
};

// global element "ShowOperationsDefinition"
struct ShowOperationsDefinitionType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowOperationsDefinitionTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowOperationsDefinitionType);
};

// anonymous type
struct ShowOperationsDefinitionTypeDataArea {
    Box<TransShowType> Show;
    List<OperationsDefinitionType> OperationsDefinition;

    ZYVO_B2MML_CLASS(ShowOperationsDefinitionTypeDataArea);
};

// global element "ProcessOperationsDefinition"
struct ProcessOperationsDefinitionType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessOperationsDefinitionTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessOperationsDefinitionType);
};

// anonymous type
struct ProcessOperationsDefinitionTypeDataArea {
    Box<TransProcessType> Process;
    List<OperationsDefinitionType> OperationsDefinition;

    ZYVO_B2MML_CLASS(ProcessOperationsDefinitionTypeDataArea);
};

// global element "AcknowledgeOperationsDefinition"
struct AcknowledgeOperationsDefinitionType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeOperationsDefinitionTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeOperationsDefinitionType);
};

// anonymous type
struct AcknowledgeOperationsDefinitionTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<OperationsDefinitionType> OperationsDefinition;

    ZYVO_B2MML_CLASS(AcknowledgeOperationsDefinitionTypeDataArea);
};

// global element "ChangeOperationsDefinition"
struct ChangeOperationsDefinitionType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeOperationsDefinitionTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeOperationsDefinitionType);
};

// anonymous type
struct ChangeOperationsDefinitionTypeDataArea {
    Box<TransChangeType> Change;
    List<OperationsDefinitionType> OperationsDefinition;

    ZYVO_B2MML_CLASS(ChangeOperationsDefinitionTypeDataArea);
};

// global element "RespondOperationsDefinition"
struct RespondOperationsDefinitionType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondOperationsDefinitionTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondOperationsDefinitionType);
};

// anonymous type
struct RespondOperationsDefinitionTypeDataArea {
    Box<TransRespondType> Respond;
    List<OperationsDefinitionType> OperationsDefinition;

    ZYVO_B2MML_CLASS(RespondOperationsDefinitionTypeDataArea);
};

// global element "CancelOperationsDefinition"
struct CancelOperationsDefinitionType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelOperationsDefinitionTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelOperationsDefinitionType);
};

// anonymous type
struct CancelOperationsDefinitionTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<OperationsDefinitionType> OperationsDefinition;

    ZYVO_B2MML_CLASS(CancelOperationsDefinitionTypeDataArea);
};

// global element "SyncOperationsDefinition"
struct SyncOperationsDefinitionType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncOperationsDefinitionTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncOperationsDefinitionType);
};

// anonymous type
struct SyncOperationsDefinitionTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<OperationsDefinitionType> OperationsDefinition;

    ZYVO_B2MML_CLASS(SyncOperationsDefinitionTypeDataArea);
};

template <>
inline const ClassInfo& ClassOf<OperationsDefinitionInformationType>() {
    return Classes::OperationsDefinitionInformationType;
}
template <>
inline const ClassInfo& ClassOf<OperationsDefinitionType>() {
    return Classes::OperationsDefinitionType;
}
template <>
inline const ClassInfo& ClassOf<OperationsMaterialBillType>() {
    return Classes::OperationsMaterialBillType;
}
template <>
inline const ClassInfo& ClassOf<OperationsMaterialBillItemType>() {
    return Classes::OperationsMaterialBillItemType;
}
template <>
inline const ClassInfo& ClassOf<OperationsSegmentType>() {
    return Classes::OperationsSegmentType;
}
template <>
inline const ClassInfo& ClassOf<GetOperationsDefinitionInformationType>() {
    return Classes::GetOperationsDefinitionInformationType;
}
template <>
inline const ClassInfo& ClassOf<GetOperationsDefinitionInformationTypeDataArea>() {
    return Classes::GetOperationsDefinitionInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowOperationsDefinitionInformationType>() {
    return Classes::ShowOperationsDefinitionInformationType;
}
template <>
inline const ClassInfo& ClassOf<ShowOperationsDefinitionInformationTypeDataArea>() {
    return Classes::ShowOperationsDefinitionInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessOperationsDefinitionInformationType>() {
    return Classes::ProcessOperationsDefinitionInformationType;
}
template <>
inline const ClassInfo& ClassOf<ProcessOperationsDefinitionInformationTypeDataArea>() {
    return Classes::ProcessOperationsDefinitionInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeOperationsDefinitionInformationType>() {
    return Classes::AcknowledgeOperationsDefinitionInformationType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeOperationsDefinitionInformationTypeDataArea>() {
    return Classes::AcknowledgeOperationsDefinitionInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeOperationsDefinitionInformationType>() {
    return Classes::ChangeOperationsDefinitionInformationType;
}
template <>
inline const ClassInfo& ClassOf<ChangeOperationsDefinitionInformationTypeDataArea>() {
    return Classes::ChangeOperationsDefinitionInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondOperationsDefinitionInformationType>() {
    return Classes::RespondOperationsDefinitionInformationType;
}
template <>
inline const ClassInfo& ClassOf<RespondOperationsDefinitionInformationTypeDataArea>() {
    return Classes::RespondOperationsDefinitionInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelOperationsDefinitionInformationType>() {
    return Classes::CancelOperationsDefinitionInformationType;
}
template <>
inline const ClassInfo& ClassOf<CancelOperationsDefinitionInformationTypeDataArea>() {
    return Classes::CancelOperationsDefinitionInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncOperationsDefinitionInformationType>() {
    return Classes::SyncOperationsDefinitionInformationType;
}
template <>
inline const ClassInfo& ClassOf<SyncOperationsDefinitionInformationTypeDataArea>() {
    return Classes::SyncOperationsDefinitionInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<GetOperationsDefinitionType>() {
    return Classes::GetOperationsDefinitionType;
}
template <>
inline const ClassInfo& ClassOf<GetOperationsDefinitionTypeDataArea>() {
    return Classes::GetOperationsDefinitionTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowOperationsDefinitionType>() {
    return Classes::ShowOperationsDefinitionType;
}
template <>
inline const ClassInfo& ClassOf<ShowOperationsDefinitionTypeDataArea>() {
    return Classes::ShowOperationsDefinitionTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessOperationsDefinitionType>() {
    return Classes::ProcessOperationsDefinitionType;
}
template <>
inline const ClassInfo& ClassOf<ProcessOperationsDefinitionTypeDataArea>() {
    return Classes::ProcessOperationsDefinitionTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeOperationsDefinitionType>() {
    return Classes::AcknowledgeOperationsDefinitionType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeOperationsDefinitionTypeDataArea>() {
    return Classes::AcknowledgeOperationsDefinitionTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeOperationsDefinitionType>() {
    return Classes::ChangeOperationsDefinitionType;
}
template <>
inline const ClassInfo& ClassOf<ChangeOperationsDefinitionTypeDataArea>() {
    return Classes::ChangeOperationsDefinitionTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondOperationsDefinitionType>() {
    return Classes::RespondOperationsDefinitionType;
}
template <>
inline const ClassInfo& ClassOf<RespondOperationsDefinitionTypeDataArea>() {
    return Classes::RespondOperationsDefinitionTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelOperationsDefinitionType>() {
    return Classes::CancelOperationsDefinitionType;
}
template <>
inline const ClassInfo& ClassOf<CancelOperationsDefinitionTypeDataArea>() {
    return Classes::CancelOperationsDefinitionTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncOperationsDefinitionType>() {
    return Classes::SyncOperationsDefinitionType;
}
template <>
inline const ClassInfo& ClassOf<SyncOperationsDefinitionTypeDataArea>() {
    return Classes::SyncOperationsDefinitionTypeDataArea;
}

}  // namespace Zyvo::Isa95::B2MML::v0600
