// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#pragma once

#include "isa95/b2mml/ModelClass.hpp"
#include "isa95/b2mml/generated/Forward.hpp"
#include "isa95/b2mml/generated/Common.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

// global element "ResourceConstraintLibrary"
struct ResourceConstraintLibraryType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<HierarchyScopeType> HierarchyScope;
    Box<PublishedDateType> PublishedDate;
    List<ResourceConstraintType> ResourceConstraintSpec;

    ZYVO_B2MML_CLASS(ResourceConstraintLibraryType);
};

// global element "ProcessElementLibrary"
struct ProcessElementLibraryType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<HierarchyScopeType> HierarchyScope;
    Box<PublishedDateType> PublishedDate;
    List<ProcessElementType> ProcessElementSpec;

    ZYVO_B2MML_CLASS(ProcessElementLibraryType);
};

// global element "GRecipeInformation"
struct GRecipeInformationType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<HierarchyScopeType> HierarchyScope;
    Box<PublishedDateType> PublishedDate;
    List<GRecipeType> Recipe;

    ZYVO_B2MML_CLASS(GRecipeInformationType);
};

// global element "GRecipe"
struct GRecipeType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<GRecipeTypeType> GRecipeType1;
    Box<LifeCycleStateType> LifeCycleState;
    Box<GRecipeHeaderType> Header;
    Box<GRecipeFormulaType> Formula;
    Box<ProcessElementType> ProcessProcedure;
    List<ResourceConstraintType> ResourceConstraint;
    List<GROtherInformationType> OtherInformation;

    ZYVO_B2MML_CLASS(GRecipeType);
};

// global element "ProcessElement"
struct ProcessElementType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<ProcessElementTypeType> ProcessElementType1;
    Box<LifeCycleStateType> LifeCycleState;
    Box<SequenceOrderType> SequenceOrder;
    Box<NumericType> SequencePath;
    List<GRecipeMaterialsType> Materials;
    List<DirectedLinkType> DirectedLink;
    List<ProcedureChartElementType> ProcedureChartElement;
    List<ProcessElementType> ProcessElement;
    List<ProcessElementParameterType> ProcessElementParameter;
    List<ResourceConstraintType> ResourceConstraint;
    List<GROtherInformationType> OtherInformation;

    ZYVO_B2MML_CLASS(ProcessElementType);
};

struct ProcedureChartElementType {
    Box<IdentifierType> ID;
    Box<TextType> Label;
    List<DescriptionType> Description;
    Box<ProcedureChartElementTypeType> ProcedureChartElementType1;

    ZYVO_B2MML_CLASS(ProcedureChartElementType);
};

struct DirectedLinkType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<IdentifierType> FromID;
    Box<IdentifierType> ToID;

    ZYVO_B2MML_CLASS(DirectedLinkType);
};

struct GRecipeMaterialType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<IdentifierType> MaterialID;
    Box<NumericType> Order;
    Box<QuantityValueType> Amount;

    ZYVO_B2MML_CLASS(GRecipeMaterialType);
};

struct GRecipeMaterialsType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    Box<MaterialsTypeType> MaterialsType;
    List<GRecipeMaterialType> Material;

    ZYVO_B2MML_CLASS(GRecipeMaterialsType);
};

struct ProcessElementParameterType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ProcessElementParameterTypeType> ProcessElementParameterType1;
    List<ValueType> Value;

    ZYVO_B2MML_CLASS(ProcessElementParameterType);
};

struct GRecipeHeaderType {
    List<DescriptionType> Description;
    Box<IdentifierType> DerivedFromID;
    List<IdentifierType> ProductID;
    List<DescriptionType> Description1;
    List<NameType> ProductName;
    List<ValueType> BatchSize;
    Box<DateTimeType> EffectiveDate;
    Box<DateTimeType> ExpirationDate;
    Box<HeaderPropertyType> HeaderProperty;

    ZYVO_B2MML_CLASS(GRecipeHeaderType);
};

struct HeaderPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;

    ZYVO_B2MML_CLASS(HeaderPropertyType);
};

struct GRecipeFormulaType {
    List<DescriptionType> Description;
    Box<GRecipeMaterialsType> ProcessInputs;
    Box<GRecipeMaterialsType> ProcessOutputs;
    Box<GRecipeMaterialsType> ProcessIntermediates;
    List<ProcessElementParameterType> ProcessElementParameter;

    ZYVO_B2MML_CLASS(GRecipeFormulaType);
};

// global element "ResourceConstraint"
struct ResourceConstraintType {
    v0600::Box<v0600::IdentifierType> ConstraintID;
    v0600::List<v0600::DescriptionType> Description;
    v0600::List<v0600::ConstraintTypeType> ConstraintType;
    v0600::Box<v0600::LifeCycleStateType> LifeCycleState;
    v0600::List<v0600::ValueType> Range;
    v0600::List<v0600::ResourceConstraintPropertyType> ResourceConstraintProperty;

    ZYVO_B2MML_CLASS(ResourceConstraintType);
};

struct ResourceConstraintPropertyType {
    Box<IdentifierType> ID;
    List<DescriptionType> Description;
    List<ValueType> Value;

    ZYVO_B2MML_CLASS(ResourceConstraintPropertyType);
};

struct GROtherInformationType {
    Box<IdentifierType> OtherInfoID;
    List<DescriptionType> Description;
    List<ValueType> OtherValue;

    ZYVO_B2MML_CLASS(GROtherInformationType);
};

struct ConstraintType1Type : CodeType {
    bool operator==(const ConstraintType1Type&) const = default;
};

struct ConstraintTypeType : ConstraintType1Type {
    std::optional<std::string> OtherValue;

    ZYVO_B2MML_CLASS(ConstraintTypeType);
};

struct MaterialsType1Type : CodeType {
    bool operator==(const MaterialsType1Type&) const = default;
};

struct MaterialsTypeType : MaterialsType1Type {
    std::optional<std::string> OtherValue;

    ZYVO_B2MML_CLASS(MaterialsTypeType);
};

struct ProcessElementParameterType1Type : CodeType {
    bool operator==(const ProcessElementParameterType1Type&) const = default;
};

struct ProcessElementParameterTypeType : ProcessElementParameterType1Type {
    std::optional<std::string> OtherValue;

    ZYVO_B2MML_CLASS(ProcessElementParameterTypeType);
};

struct ProcessElementType1Type : CodeType {
    bool operator==(const ProcessElementType1Type&) const = default;
};

struct ProcessElementTypeType : ProcessElementType1Type {
    std::optional<std::string> OtherValue;

    ZYVO_B2MML_CLASS(ProcessElementTypeType);
};

struct ProcedureChartElementType1Type : CodeType {
    bool operator==(const ProcedureChartElementType1Type&) const = default;
};

struct ProcedureChartElementTypeType : ProcedureChartElementType1Type {
    std::optional<std::string> OtherValue;

    ZYVO_B2MML_CLASS(ProcedureChartElementTypeType);
};

struct GRecipeType1Type : CodeType {
    bool operator==(const GRecipeType1Type&) const = default;
};

struct GRecipeTypeType : GRecipeType1Type {
    std::optional<std::string> OtherValue;

    ZYVO_B2MML_CLASS(GRecipeTypeType);
};

struct LifeCycleStateType1Type : CodeType {
    bool operator==(const LifeCycleStateType1Type&) const = default;
};

struct LifeCycleStateType : LifeCycleStateType1Type {
    std::optional<std::string> OtherValue;

    ZYVO_B2MML_CLASS(LifeCycleStateType);
};

struct SequenceOrderType1Type : CodeType {
    bool operator==(const SequenceOrderType1Type&) const = default;
};

struct SequenceOrderType : SequenceOrderType1Type {
    std::optional<std::string> OtherValue;

    ZYVO_B2MML_CLASS(SequenceOrderType);
};

// global element "GetGRecipeInformation"
struct GetGRecipeInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetGRecipeInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetGRecipeInformationType);
};

// anonymous type
struct GetGRecipeInformationTypeDataArea {
    List<std::string> Get;
    List<GRecipeInformationType> GRecipeInformation;

    ZYVO_B2MML_CLASS(GetGRecipeInformationTypeDataArea);
};

// global element "ShowGRecipeInformation"
struct ShowGRecipeInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowGRecipeInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowGRecipeInformationType);
};

// anonymous type
struct ShowGRecipeInformationTypeDataArea {
    Box<TransShowType> Show;
    List<GRecipeInformationType> GRecipeInformation;

    ZYVO_B2MML_CLASS(ShowGRecipeInformationTypeDataArea);
};

// global element "ProcessGRecipeInformation"
struct ProcessGRecipeInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessGRecipeInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessGRecipeInformationType);
};

// anonymous type
struct ProcessGRecipeInformationTypeDataArea {
    Box<TransProcessType> Process;
    List<GRecipeInformationType> GRecipeInformation;

    ZYVO_B2MML_CLASS(ProcessGRecipeInformationTypeDataArea);
};

// global element "AcknowledgeGRecipeInformation"
struct AcknowledgeGRecipeInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeGRecipeInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeGRecipeInformationType);
};

// anonymous type
struct AcknowledgeGRecipeInformationTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<GRecipeInformationType> GRecipeInformation;

    ZYVO_B2MML_CLASS(AcknowledgeGRecipeInformationTypeDataArea);
};

// global element "ChangeGRecipeInformation"
struct ChangeGRecipeInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeGRecipeInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeGRecipeInformationType);
};

// anonymous type
struct ChangeGRecipeInformationTypeDataArea {
    Box<TransChangeType> Change;
    List<GRecipeInformationType> GRecipeInformation;

    ZYVO_B2MML_CLASS(ChangeGRecipeInformationTypeDataArea);
};

// global element "RespondGRecipeInformation"
struct RespondGRecipeInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondGRecipeInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondGRecipeInformationType);
};

// anonymous type
struct RespondGRecipeInformationTypeDataArea {
    Box<TransRespondType> Respond;
    List<GRecipeInformationType> GRecipeInformation;

    ZYVO_B2MML_CLASS(RespondGRecipeInformationTypeDataArea);
};

// global element "CancelGRecipeInformation"
struct CancelGRecipeInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelGRecipeInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelGRecipeInformationType);
};

// anonymous type
struct CancelGRecipeInformationTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<GRecipeInformationType> GRecipeInformation;

    ZYVO_B2MML_CLASS(CancelGRecipeInformationTypeDataArea);
};

// global element "SyncGRecipeInformation"
struct SyncGRecipeInformationType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncGRecipeInformationTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncGRecipeInformationType);
};

// anonymous type
struct SyncGRecipeInformationTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<GRecipeInformationType> GRecipeInformation;

    ZYVO_B2MML_CLASS(SyncGRecipeInformationTypeDataArea);
};

// global element "GetResourceConstraintLibrary"
struct GetResourceConstraintLibraryType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetResourceConstraintLibraryTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetResourceConstraintLibraryType);
};

// anonymous type
struct GetResourceConstraintLibraryTypeDataArea {
    List<std::string> Get;
    List<ResourceConstraintLibraryType> ResourceConstraintLibrary;

    ZYVO_B2MML_CLASS(GetResourceConstraintLibraryTypeDataArea);
};

// global element "ShowResourceConstraintLibrary"
struct ShowResourceConstraintLibraryType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowResourceConstraintLibraryTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowResourceConstraintLibraryType);
};

// anonymous type
struct ShowResourceConstraintLibraryTypeDataArea {
    Box<TransShowType> Show;
    List<ResourceConstraintLibraryType> ResourceConstraintLibrary;

    ZYVO_B2MML_CLASS(ShowResourceConstraintLibraryTypeDataArea);
};

// global element "ProcessResourceConstraintLibrary"
struct ProcessResourceConstraintLibraryType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessResourceConstraintLibraryTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessResourceConstraintLibraryType);
};

// anonymous type
struct ProcessResourceConstraintLibraryTypeDataArea {
    Box<TransProcessType> Process;
    List<ResourceConstraintLibraryType> ResourceConstraintLibrary;

    ZYVO_B2MML_CLASS(ProcessResourceConstraintLibraryTypeDataArea);
};

// global element "AcknowledgeResourceConstraintLibrary"
struct AcknowledgeResourceConstraintLibraryType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeResourceConstraintLibraryTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeResourceConstraintLibraryType);
};

// anonymous type
struct AcknowledgeResourceConstraintLibraryTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<ResourceConstraintLibraryType> ResourceConstraintLibrary;

    ZYVO_B2MML_CLASS(AcknowledgeResourceConstraintLibraryTypeDataArea);
};

// global element "ChangeResourceConstraintLibrary"
struct ChangeResourceConstraintLibraryType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeResourceConstraintLibraryTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeResourceConstraintLibraryType);
};

// anonymous type
struct ChangeResourceConstraintLibraryTypeDataArea {
    Box<TransChangeType> Change;
    List<ResourceConstraintLibraryType> ResourceConstraintLibrary;

    ZYVO_B2MML_CLASS(ChangeResourceConstraintLibraryTypeDataArea);
};

// global element "RespondResourceConstraintLibrary"
struct RespondResourceConstraintLibraryType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondResourceConstraintLibraryTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondResourceConstraintLibraryType);
};

// anonymous type
struct RespondResourceConstraintLibraryTypeDataArea {
    Box<TransRespondType> Respond;
    List<ResourceConstraintLibraryType> ResourceConstraintLibrary;

    ZYVO_B2MML_CLASS(RespondResourceConstraintLibraryTypeDataArea);
};

// global element "CancelResourceConstraintLibrary"
struct CancelResourceConstraintLibraryType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelResourceConstraintLibraryTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelResourceConstraintLibraryType);
};

// anonymous type
struct CancelResourceConstraintLibraryTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<ResourceConstraintLibraryType> ResourceConstraintLibrary;

    ZYVO_B2MML_CLASS(CancelResourceConstraintLibraryTypeDataArea);
};

// global element "SyncResourceConstraintLibrary"
struct SyncResourceConstraintLibraryType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncResourceConstraintLibraryTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncResourceConstraintLibraryType);
};

// anonymous type
struct SyncResourceConstraintLibraryTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<ResourceConstraintLibraryType> ResourceConstraintLibrary;

    ZYVO_B2MML_CLASS(SyncResourceConstraintLibraryTypeDataArea);
};

// global element "GetProcessElementLibrary"
struct GetProcessElementLibraryType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetProcessElementLibraryTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetProcessElementLibraryType);
};

// anonymous type
struct GetProcessElementLibraryTypeDataArea {
    List<std::string> Get;
    List<ProcessElementLibraryType> ProcessElementLibrary;

    ZYVO_B2MML_CLASS(GetProcessElementLibraryTypeDataArea);
};

// global element "ShowProcessElementLibrary"
struct ShowProcessElementLibraryType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowProcessElementLibraryTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowProcessElementLibraryType);
};

// anonymous type
struct ShowProcessElementLibraryTypeDataArea {
    Box<TransShowType> Show;
    List<ProcessElementLibraryType> ProcessElementLibrary;

    ZYVO_B2MML_CLASS(ShowProcessElementLibraryTypeDataArea);
};

// global element "ProcessProcessElementLibrary"
struct ProcessProcessElementLibraryType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessProcessElementLibraryTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessProcessElementLibraryType);
};

// anonymous type
struct ProcessProcessElementLibraryTypeDataArea {
    Box<TransProcessType> Process;
    List<ProcessElementLibraryType> ProcessElementLibrary;

    ZYVO_B2MML_CLASS(ProcessProcessElementLibraryTypeDataArea);
};

// global element "AcknowledgeProcessElementLibrary"
struct AcknowledgeProcessElementLibraryType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeProcessElementLibraryTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeProcessElementLibraryType);
};

// anonymous type
struct AcknowledgeProcessElementLibraryTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<ProcessElementLibraryType> ProcessElementLibrary;

    ZYVO_B2MML_CLASS(AcknowledgeProcessElementLibraryTypeDataArea);
};

// global element "ChangeProcessElementLibrary"
struct ChangeProcessElementLibraryType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeProcessElementLibraryTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeProcessElementLibraryType);
};

// anonymous type
struct ChangeProcessElementLibraryTypeDataArea {
    Box<TransChangeType> Change;
    List<ProcessElementLibraryType> ProcessElementLibrary;

    ZYVO_B2MML_CLASS(ChangeProcessElementLibraryTypeDataArea);
};

// global element "RespondProcessElementLibrary"
struct RespondProcessElementLibraryType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondProcessElementLibraryTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondProcessElementLibraryType);
};

// anonymous type
struct RespondProcessElementLibraryTypeDataArea {
    Box<TransRespondType> Respond;
    List<ProcessElementLibraryType> ProcessElementLibrary;

    ZYVO_B2MML_CLASS(RespondProcessElementLibraryTypeDataArea);
};

// global element "CancelProcessElementLibrary"
struct CancelProcessElementLibraryType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelProcessElementLibraryTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelProcessElementLibraryType);
};

// anonymous type
struct CancelProcessElementLibraryTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<ProcessElementLibraryType> ProcessElementLibrary;

    ZYVO_B2MML_CLASS(CancelProcessElementLibraryTypeDataArea);
};

// global element "SyncProcessElementLibrary"
struct SyncProcessElementLibraryType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncProcessElementLibraryTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncProcessElementLibraryType);
};

// anonymous type
struct SyncProcessElementLibraryTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<ProcessElementLibraryType> ProcessElementLibrary;

    ZYVO_B2MML_CLASS(SyncProcessElementLibraryTypeDataArea);
};

template <>
inline const ClassInfo& ClassOf<ResourceConstraintLibraryType>() {
    return Classes::ResourceConstraintLibraryType;
}
template <>
inline const ClassInfo& ClassOf<ProcessElementLibraryType>() {
    return Classes::ProcessElementLibraryType;
}
template <>
inline const ClassInfo& ClassOf<GRecipeInformationType>() {
    return Classes::GRecipeInformationType;
}
template <>
inline const ClassInfo& ClassOf<GRecipeType>() {
    return Classes::GRecipeType;
}
template <>
inline const ClassInfo& ClassOf<ProcessElementType>() {
    return Classes::ProcessElementType;
}
template <>
inline const ClassInfo& ClassOf<ProcedureChartElementType>() {
    return Classes::ProcedureChartElementType;
}
template <>
inline const ClassInfo& ClassOf<DirectedLinkType>() {
    return Classes::DirectedLinkType;
}
template <>
inline const ClassInfo& ClassOf<GRecipeMaterialType>() {
    return Classes::GRecipeMaterialType;
}
template <>
inline const ClassInfo& ClassOf<GRecipeMaterialsType>() {
    return Classes::GRecipeMaterialsType;
}
template <>
inline const ClassInfo& ClassOf<ProcessElementParameterType>() {
    return Classes::ProcessElementParameterType;
}
template <>
inline const ClassInfo& ClassOf<GRecipeHeaderType>() {
    return Classes::GRecipeHeaderType;
}
template <>
inline const ClassInfo& ClassOf<HeaderPropertyType>() {
    return Classes::HeaderPropertyType;
}
template <>
inline const ClassInfo& ClassOf<GRecipeFormulaType>() {
    return Classes::GRecipeFormulaType;
}
template <>
inline const ClassInfo& ClassOf<ResourceConstraintType>() {
    return Classes::ResourceConstraintType;
}
template <>
inline const ClassInfo& ClassOf<ResourceConstraintPropertyType>() {
    return Classes::ResourceConstraintPropertyType;
}
template <>
inline const ClassInfo& ClassOf<GROtherInformationType>() {
    return Classes::GROtherInformationType;
}
template <>
inline const ClassInfo& ClassOf<ConstraintType1Type>() {
    return Classes::ConstraintType1Type;
}
template <>
inline const ClassInfo& ClassOf<ConstraintTypeType>() {
    return Classes::ConstraintTypeType;
}
template <>
inline const ClassInfo& ClassOf<MaterialsType1Type>() {
    return Classes::MaterialsType1Type;
}
template <>
inline const ClassInfo& ClassOf<MaterialsTypeType>() {
    return Classes::MaterialsTypeType;
}
template <>
inline const ClassInfo& ClassOf<ProcessElementParameterType1Type>() {
    return Classes::ProcessElementParameterType1Type;
}
template <>
inline const ClassInfo& ClassOf<ProcessElementParameterTypeType>() {
    return Classes::ProcessElementParameterTypeType;
}
template <>
inline const ClassInfo& ClassOf<ProcessElementType1Type>() {
    return Classes::ProcessElementType1Type;
}
template <>
inline const ClassInfo& ClassOf<ProcessElementTypeType>() {
    return Classes::ProcessElementTypeType;
}
template <>
inline const ClassInfo& ClassOf<ProcedureChartElementType1Type>() {
    return Classes::ProcedureChartElementType1Type;
}
template <>
inline const ClassInfo& ClassOf<ProcedureChartElementTypeType>() {
    return Classes::ProcedureChartElementTypeType;
}
template <>
inline const ClassInfo& ClassOf<GRecipeType1Type>() {
    return Classes::GRecipeType1Type;
}
template <>
inline const ClassInfo& ClassOf<GRecipeTypeType>() {
    return Classes::GRecipeTypeType;
}
template <>
inline const ClassInfo& ClassOf<LifeCycleStateType1Type>() {
    return Classes::LifeCycleStateType1Type;
}
template <>
inline const ClassInfo& ClassOf<LifeCycleStateType>() {
    return Classes::LifeCycleStateType;
}
template <>
inline const ClassInfo& ClassOf<SequenceOrderType1Type>() {
    return Classes::SequenceOrderType1Type;
}
template <>
inline const ClassInfo& ClassOf<SequenceOrderType>() {
    return Classes::SequenceOrderType;
}
template <>
inline const ClassInfo& ClassOf<GetGRecipeInformationType>() {
    return Classes::GetGRecipeInformationType;
}
template <>
inline const ClassInfo& ClassOf<GetGRecipeInformationTypeDataArea>() {
    return Classes::GetGRecipeInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowGRecipeInformationType>() {
    return Classes::ShowGRecipeInformationType;
}
template <>
inline const ClassInfo& ClassOf<ShowGRecipeInformationTypeDataArea>() {
    return Classes::ShowGRecipeInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessGRecipeInformationType>() {
    return Classes::ProcessGRecipeInformationType;
}
template <>
inline const ClassInfo& ClassOf<ProcessGRecipeInformationTypeDataArea>() {
    return Classes::ProcessGRecipeInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeGRecipeInformationType>() {
    return Classes::AcknowledgeGRecipeInformationType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeGRecipeInformationTypeDataArea>() {
    return Classes::AcknowledgeGRecipeInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeGRecipeInformationType>() {
    return Classes::ChangeGRecipeInformationType;
}
template <>
inline const ClassInfo& ClassOf<ChangeGRecipeInformationTypeDataArea>() {
    return Classes::ChangeGRecipeInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondGRecipeInformationType>() {
    return Classes::RespondGRecipeInformationType;
}
template <>
inline const ClassInfo& ClassOf<RespondGRecipeInformationTypeDataArea>() {
    return Classes::RespondGRecipeInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelGRecipeInformationType>() {
    return Classes::CancelGRecipeInformationType;
}
template <>
inline const ClassInfo& ClassOf<CancelGRecipeInformationTypeDataArea>() {
    return Classes::CancelGRecipeInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncGRecipeInformationType>() {
    return Classes::SyncGRecipeInformationType;
}
template <>
inline const ClassInfo& ClassOf<SyncGRecipeInformationTypeDataArea>() {
    return Classes::SyncGRecipeInformationTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<GetResourceConstraintLibraryType>() {
    return Classes::GetResourceConstraintLibraryType;
}
template <>
inline const ClassInfo& ClassOf<GetResourceConstraintLibraryTypeDataArea>() {
    return Classes::GetResourceConstraintLibraryTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowResourceConstraintLibraryType>() {
    return Classes::ShowResourceConstraintLibraryType;
}
template <>
inline const ClassInfo& ClassOf<ShowResourceConstraintLibraryTypeDataArea>() {
    return Classes::ShowResourceConstraintLibraryTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessResourceConstraintLibraryType>() {
    return Classes::ProcessResourceConstraintLibraryType;
}
template <>
inline const ClassInfo& ClassOf<ProcessResourceConstraintLibraryTypeDataArea>() {
    return Classes::ProcessResourceConstraintLibraryTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeResourceConstraintLibraryType>() {
    return Classes::AcknowledgeResourceConstraintLibraryType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeResourceConstraintLibraryTypeDataArea>() {
    return Classes::AcknowledgeResourceConstraintLibraryTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeResourceConstraintLibraryType>() {
    return Classes::ChangeResourceConstraintLibraryType;
}
template <>
inline const ClassInfo& ClassOf<ChangeResourceConstraintLibraryTypeDataArea>() {
    return Classes::ChangeResourceConstraintLibraryTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondResourceConstraintLibraryType>() {
    return Classes::RespondResourceConstraintLibraryType;
}
template <>
inline const ClassInfo& ClassOf<RespondResourceConstraintLibraryTypeDataArea>() {
    return Classes::RespondResourceConstraintLibraryTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelResourceConstraintLibraryType>() {
    return Classes::CancelResourceConstraintLibraryType;
}
template <>
inline const ClassInfo& ClassOf<CancelResourceConstraintLibraryTypeDataArea>() {
    return Classes::CancelResourceConstraintLibraryTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncResourceConstraintLibraryType>() {
    return Classes::SyncResourceConstraintLibraryType;
}
template <>
inline const ClassInfo& ClassOf<SyncResourceConstraintLibraryTypeDataArea>() {
    return Classes::SyncResourceConstraintLibraryTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<GetProcessElementLibraryType>() {
    return Classes::GetProcessElementLibraryType;
}
template <>
inline const ClassInfo& ClassOf<GetProcessElementLibraryTypeDataArea>() {
    return Classes::GetProcessElementLibraryTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowProcessElementLibraryType>() {
    return Classes::ShowProcessElementLibraryType;
}
template <>
inline const ClassInfo& ClassOf<ShowProcessElementLibraryTypeDataArea>() {
    return Classes::ShowProcessElementLibraryTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessProcessElementLibraryType>() {
    return Classes::ProcessProcessElementLibraryType;
}
template <>
inline const ClassInfo& ClassOf<ProcessProcessElementLibraryTypeDataArea>() {
    return Classes::ProcessProcessElementLibraryTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeProcessElementLibraryType>() {
    return Classes::AcknowledgeProcessElementLibraryType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeProcessElementLibraryTypeDataArea>() {
    return Classes::AcknowledgeProcessElementLibraryTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeProcessElementLibraryType>() {
    return Classes::ChangeProcessElementLibraryType;
}
template <>
inline const ClassInfo& ClassOf<ChangeProcessElementLibraryTypeDataArea>() {
    return Classes::ChangeProcessElementLibraryTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondProcessElementLibraryType>() {
    return Classes::RespondProcessElementLibraryType;
}
template <>
inline const ClassInfo& ClassOf<RespondProcessElementLibraryTypeDataArea>() {
    return Classes::RespondProcessElementLibraryTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelProcessElementLibraryType>() {
    return Classes::CancelProcessElementLibraryType;
}
template <>
inline const ClassInfo& ClassOf<CancelProcessElementLibraryTypeDataArea>() {
    return Classes::CancelProcessElementLibraryTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncProcessElementLibraryType>() {
    return Classes::SyncProcessElementLibraryType;
}
template <>
inline const ClassInfo& ClassOf<SyncProcessElementLibraryTypeDataArea>() {
    return Classes::SyncProcessElementLibraryTypeDataArea;
}

}  // namespace Zyvo::Isa95::B2MML::v0600
