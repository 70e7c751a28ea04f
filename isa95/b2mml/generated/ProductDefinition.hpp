// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#pragma once

#include "isa95/b2mml/ModelClass.hpp"
#include "isa95/b2mml/generated/Forward.hpp"
#include "isa95/b2mml/generated/Common.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

// global element "ProductInformation"
struct ProductInformationType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    Box<PublishedDateType> PublishedDate;
    List<ProductDefinitionType> ProductDefinition;

    ZYVO_B2MML_CLASS(ProductInformationType);
};

// global element "ProductDefinition"
struct ProductDefinitionType {
    Box<IdentifierType> ID;
    Box<VersionType> Version;
    List<DescriptionType> Description;
    Box<LocationType> Location;
    Box<HierarchyScopeType> HierarchyScope;
    Box<PublishedDateType> PublishedDate;
    Box<ProductProductionRuleType> ProductProductionRule;
    Box<BillOfMaterialsIDType> BillOfMaterialsID;
    Box<BillOfResourcesIDType> BillOfResourcesID;
    List<ManufacturingBillType> ManufacturingBill;
    List<ProductSegmentType> ProductSegment;

    ZYVO_B2MML_CLASS(ProductDefinitionType);
};

struct ManufacturingBillType {
    Box<IdentifierType> ID;
    Box<DescriptionType> Description;
    Box<MaterialClassIDType> MaterialClassID;
    Box<MaterialDefinitionIDType> MaterialDefinitionID;
    List<QuantityValueType> Quantity;
    List<ManufacturingBillType> AssemblyManufacturingBill;
    Box<AssemblyTypeType> AssemblyType;
    Box<AssemblyRelationshipType> AssemblyRelationship;
    Box<BillOfMaterialIDType> BillOfMaterialID;

    ZYVO_B2MML_CLASS(ManufacturingBillType);
};

struct ProductSegmentType {
    Box<IdentifierType> ID;
    Box<DescriptionType> Description;
    std::optional<std::string> Duration;
    List<ProcessSegmentIDType> ProcessSegmentID;
    List<ParameterType> Parameter;
    List<PersonnelSpecificationType> PersonnelSpecification;
    List<EquipmentSpecificationType> EquipmentSpecification;
    List<PhysicalAssetSpecificationType> PhysicalAssetSpecification;
    List<MaterialSpecificationType> MaterialSpecification;
    List<SegmentDependencyType> SegmentDependency;
    List<ProductSegmentType> ProductSegment;

    ZYVO_B2MML_CLASS(ProductSegmentType);
};

struct PersonnelSpecificationType {
    Box<PersonnelClassIDType> PersonnelClassID;
    Box<PersonIDType> PersonID;
    List<DescriptionType> Description;
    List<QuantityValueType> Quantity;
    List<PersonnelSpecificationPropertyType> PersonnelSpecificationProperty;

    ZYVO_B2MML_CLASS(PersonnelSpecificationType);
};

struct PersonnelSpecificationPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<QuantityValueType> Quantity;

    ZYVO_B2MML_CLASS(PersonnelSpecificationPropertyType);
};

struct EquipmentSpecificationType {
    Box<EquipmentClassIDType> EquipmentClassID;
    Box<EquipmentIDType> EquipmentID;
    List<DescriptionType> Description;
    List<QuantityValueType> Quantity;
    List<EquipmentSpecificationPropertyType> EquipmentSpecificationProperty;

    ZYVO_B2MML_CLASS(EquipmentSpecificationType);
};

struct EquipmentSpecificationPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<QuantityValueType> Quantity;

    ZYVO_B2MML_CLASS(EquipmentSpecificationPropertyType);
};

struct MaterialSpecificationType {
    Box<MaterialClassIDType> MaterialClassID;
    Box<MaterialDefinitionIDType> MaterialDefinitionID;
    List<DescriptionType> Description;
    Box<MaterialUseType> MaterialUse;
    List<QuantityValueType> Quantity;
    List<MaterialSpecificationType> AssemblySpecification;
    Box<AssemblyTypeType> AssemblyType;
    Box<AssemblyRelationshipType> AssemblyRelationship;
    List<MaterialSpecificationPropertyType> MaterialSpecificationProperty;

    ZYVO_B2MML_CLASS(MaterialSpecificationType);
};

struct MaterialSpecificationPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<QuantityValueType> Quantity;

    ZYVO_B2MML_CLASS(MaterialSpecificationPropertyType);
};

struct PhysicalAssetSpecificationType {
    Box<PhysicalAssetClassIDType> PhysicalAssetClassID;
    Box<PhysicalAssetIDType> PhysicalAssetID;
    List<DescriptionType> Description;
    List<QuantityValueType> Quantity;
    List<PhysicalAssetSpecificationPropertyType> PhysicalAssetSpecificationProperty;

    ZYVO_B2MML_CLASS(PhysicalAssetSpecificationType);
};

struct PhysicalAssetSpecificationPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;
    List<QuantityValueType> Quantity;

    ZYVO_B2MML_CLASS(PhysicalAssetSpecificationPropertyType);
};

// global element "GetProductInformation"
struct GetProductInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetProductInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetProductInformationType);
};

// anonymous type
struct GetProductInformationTypeDataArea {
    List<std::string> Get;
    List<ProductInformationType> ProductInformation;

    ZYVO_B2MML_CLASS(GetProductInformationTypeDataArea);
};

// global element "ShowProductInformation"
struct ShowProductInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowProductInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowProductInformationType);
};

// anonymous type
struct ShowProductInformationTypeDataArea {
    Box<TransShowType> Show;
    List<ProductInformationType> ProductInformation;

    ZYVO_B2MML_CLASS(ShowProductInformationTypeDataArea);
};

// global element "ProcessProductInformation"
struct ProcessProductInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessProductInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessProductInformationType);
};

// anonymous type
struct ProcessProductInformationTypeDataArea {
    Box<TransProcessType> Process;
    List<ProductInformationType> ProductInformation;

    ZYVO_B2MML_CLASS(ProcessProductInformationTypeDataArea);
};

// global element "AcknowledgeProductInformation"
struct AcknowledgeProductInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeProductInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeProductInformationType);
};

// anonymous type
struct AcknowledgeProductInformationTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<ProductInformationType> ProductInformation;

    ZYVO_B2MML_CLASS(AcknowledgeProductInformationTypeDataArea);
};

// global element "ChangeProductInformation"
struct ChangeProductInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeProductInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeProductInformationType);
};

// anonymous type
struct ChangeProductInformationTypeDataArea {
    Box<TransChangeType> Change;
    List<ProductInformationType> ProductInformation;

    ZYVO_B2MML_CLASS(ChangeProductInformationTypeDataArea);
};

// global element "RespondProductInformation"
struct RespondProductInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondProductInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondProductInformationType);
};

// anonymous type
struct RespondProductInformationTypeDataArea {
    Box<TransRespondType> Respond;
    List<ProductInformationType> ProductInformation;

    ZYVO_B2MML_CLASS(RespondProductInformationTypeDataArea);
};

// global element "CancelProductInformation"
struct CancelProductInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelProductInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelProductInformationType);
};

// anonymous type
struct CancelProductInformationTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<ProductInformationType> ProductInformation;

    ZYVO_B2MML_CLASS(CancelProductInformationTypeDataArea);
};

// global element "SyncProductInformation"
struct SyncProductInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncProductInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncProductInformationType);
};

// anonymous type
struct SyncProductInformationTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<ProductInformationType> ProductInformation;

    ZYVO_B2MML_CLASS(SyncProductInformationTypeDataArea);
};

// global element "GetProductDefinition"
struct GetProductDefinitionType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetProductDefinitionTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetProductDefinitionType);
};

// anonymous type
struct GetProductDefinitionTypeDataArea {
    List<std::string> Get;
    List<ProductDefinitionType> ProductDefinition;

    ZYVO_B2MML_CLASS(GetProductDefinitionTypeDataArea);
};

// global element "ShowProductDefinition"
struct ShowProductDefinitionType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowProductDefinitionTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowProductDefinitionType);
};

// anonymous type
struct ShowProductDefinitionTypeDataArea {
    Box<TransShowType> Show;
    List<ProductDefinitionType> ProductDefinition;

    ZYVO_B2MML_CLASS(ShowProductDefinitionTypeDataArea);
};

// global element "ProcessProductDefinition"
struct ProcessProductDefinitionType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessProductDefinitionTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessProductDefinitionType);
};

// anonymous type
struct ProcessProductDefinitionTypeDataArea {
    Box<TransProcessType> Process;
    List<ProductDefinitionType> ProductDefinition;

    ZYVO_B2MML_CLASS(ProcessProductDefinitionTypeDataArea);
};

// global element "AcknowledgeProductDefinition"
struct AcknowledgeProductDefinitionType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeProductDefinitionTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeProductDefinitionType);
};

// anonymous type
struct AcknowledgeProductDefinitionTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<ProductDefinitionType> ProductDefinition;

    ZYVO_B2MML_CLASS(AcknowledgeProductDefinitionTypeDataArea);
};

// global element "ChangeProductDefinition"
struct ChangeProductDefinitionType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeProductDefinitionTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeProductDefinitionType);
};

// anonymous type
struct ChangeProductDefinitionTypeDataArea {
    Box<TransChangeType> Change;
    List<ProductDefinitionType> ProductDefinition;

    ZYVO_B2MML_CLASS(ChangeProductDefinitionTypeDataArea);
};

// global element "RespondProductDefinition"
struct RespondProductDefinitionType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondProductDefinitionTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondProductDefinitionType);
};

// anonymous type
struct RespondProductDefinitionTypeDataArea {
    Box<TransRespondType> Respond;
    List<ProductDefinitionType> ProductDefinition;

    ZYVO_B2MML_CLASS(RespondProductDefinitionTypeDataArea);
};

// global element "CancelProductDefinition"
struct CancelProductDefinitionType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelProductDefinitionTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelProductDefinitionType);
};

// anonymous type
struct CancelProductDefinitionTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<ProductDefinitionType> ProductDefinition;

    ZYVO_B2MML_CLASS(CancelProductDefinitionTypeDataArea);
};

// global element "SyncProductDefinition"
struct SyncProductDefinitionType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncProductDefinitionTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncProductDefinitionType);
};

// anonymous type
struct SyncProductDefinitionTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<ProductDefinitionType> ProductDefinition;

    ZYVO_B2MML_CLASS(SyncProductDefinitionTypeDataArea);
};

template <>
inline const ClassInfo& ClassOf<ProductInformationType>() {
    return Classes::ProductInformationType;
}
template <>
inline const ClassInfo& ClassOf<ProductDefinitionType>() {
    return Classes::ProductDefinitionType;
}
template <>
inline const ClassInfo& ClassOf<ManufacturingBillType>() {
    return Classes::ManufacturingBillType;
}
template <>
inline const ClassInfo& ClassOf<ProductSegmentType>() {
    return Classes::ProductSegmentType;
}
template <>
inline const ClassInfo& ClassOf<PersonnelSpecificationType>() {
    return Classes::PersonnelSpecificationType;
}
template <>
inline const ClassInfo& ClassOf<PersonnelSpecificationPropertyType>() {
    return Classes::PersonnelSpecificationPropertyType;
}
template <>
inline const ClassInfo& ClassOf<EquipmentSpecificationType>() {
    return Classes::EquipmentSpecificationType;
}
template <>
inline const ClassInfo& ClassOf<EquipmentSpecificationPropertyType>() {
    return Classes::EquipmentSpecificationPropertyType;
}
template <>
inline const ClassInfo& ClassOf<MaterialSpecificationType>() {
    return Classes::MaterialSpecificationType;
}
template <>
inline const ClassInfo& ClassOf<MaterialSpecificationPropertyType>() {
    return Classes::MaterialSpecificationPropertyType;
}
template <>
inline const ClassInfo& ClassOf<PhysicalAssetSpecificationType>() {
    return Classes::PhysicalAssetSpecificationType;
}
template <>
inline const ClassInfo& ClassOf<PhysicalAssetSpecificationPropertyType>() {
    return Classes::PhysicalAssetSpecificationPropertyType;
}
template <>
inline const ClassInfo& ClassOf<GetProductInformationType>() {
    return Classes::GetProductInformationType;
}
template <>
inline const ClassInfo& ClassOf<GetProductInformationTypeDataArea>() {
    return Classes::GetProductInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowProductInformationType>() {
    return Classes::ShowProductInformationType;
}
template <>
inline const ClassInfo& ClassOf<ShowProductInformationTypeDataArea>() {
    return Classes::ShowProductInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessProductInformationType>() {
    return Classes::ProcessProductInformationType;
}
template <>
inline const ClassInfo& ClassOf<ProcessProductInformationTypeDataArea>() {
    return Classes::ProcessProductInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeProductInformationType>() {
    return Classes::AcknowledgeProductInformationType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeProductInformationTypeDataArea>() {
    return Classes::AcknowledgeProductInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeProductInformationType>() {
    return Classes::ChangeProductInformationType;
}
template <>
inline const ClassInfo& ClassOf<ChangeProductInformationTypeDataArea>() {
    return Classes::ChangeProductInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondProductInformationType>() {
    return Classes::RespondProductInformationType;
}
template <>
inline const ClassInfo& ClassOf<RespondProductInformationTypeDataArea>() {
    return Classes::RespondProductInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelProductInformationType>() {
    return Classes::CancelProductInformationType;
}
template <>
inline const ClassInfo& ClassOf<CancelProductInformationTypeDataArea>() {
    return Classes::CancelProductInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncProductInformationType>() {
    return Classes::SyncProductInformationType;
}
template <>
inline const ClassInfo& ClassOf<SyncProductInformationTypeDataArea>() {
    return Classes::SyncProductInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<GetProductDefinitionType>() {
    return Classes::GetProductDefinitionType;
}
template <>
inline const ClassInfo& ClassOf<GetProductDefinitionTypeDataArea>() {
    return Classes::GetProductDefinitionTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowProductDefinitionType>() {
    return Classes::ShowProductDefinitionType;
}
template <>
inline const ClassInfo& ClassOf<ShowProductDefinitionTypeDataArea>() {
    return Classes::ShowProductDefinitionTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessProductDefinitionType>() {
    return Classes::ProcessProductDefinitionType;
}
template <>
inline const ClassInfo& ClassOf<ProcessProductDefinitionTypeDataArea>() {
    return Classes::ProcessProductDefinitionTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeProductDefinitionType>() {
    return Classes::AcknowledgeProductDefinitionType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeProductDefinitionTypeDataArea>() {
    return Classes::AcknowledgeProductDefinitionTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeProductDefinitionType>() {
    return Classes::ChangeProductDefinitionType;
}
template <>
inline const ClassInfo& ClassOf<ChangeProductDefinitionTypeDataArea>() {
    return Classes::ChangeProductDefinitionTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondProductDefinitionType>() {
    return Classes::RespondProductDefinitionType;
}
template <>
inline const ClassInfo& ClassOf<RespondProductDefinitionTypeDataArea>() {
    return Classes::RespondProductDefinitionTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelProductDefinitionType>() {
    return Classes::CancelProductDefinitionType;
}
template <>
inline const ClassInfo& ClassOf<CancelProductDefinitionTypeDataArea>() {
    return Classes::CancelProductDefinitionTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncProductDefinitionType>() {
    return Classes::SyncProductDefinitionType;
}
template <>
inline const ClassInfo& ClassOf<SyncProductDefinitionTypeDataArea>() {
    return Classes::SyncProductDefinitionTypeDataArea;
}

}  // namespace Zyvo::Isa95::B2MML::v0600
