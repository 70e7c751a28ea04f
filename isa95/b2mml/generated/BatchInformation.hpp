// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#pragma once

#include "isa95/b2mml/ModelClass.hpp"
#include "isa95/b2mml/generated/Forward.hpp"
#include "isa95/b2mml/generated/Common.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

// global element "ActualBatchSize"
struct ActualBatchSizeType : NumericType {
    bool operator==(const ActualBatchSizeType&) const = default;
};

// global element "ActualEquipmentID"
struct ActualEquipmentIDType : IdentifierType {
    bool operator==(const ActualEquipmentIDType&) const = default;
};

struct ActualProductProducedType : IdentifierType {
    bool operator==(const ActualProductProducedType&) const = default;
};

// global element "ApprovalDate"
struct ApprovalDateType : DateTimeType {
    bool operator==(const ApprovalDateType&) const = default;
};

// global element "ApprovalHistory"
struct ApprovalHistoryType {
    Box<FinalApprovalDateType> FinalApprovalDate;
    Box<VersionType> Version;
    List<DescriptionType> Description;
    List<IndividualApprovalType> IndividualApproval;

    ZYVO_B2MML_CLASS(ApprovalHistoryType);
};

// global element "ApprovedBy"
struct ApprovedByType : NameType {
    bool operator==(const ApprovedByType&) const = default;
};

// global element "Author"
struct AuthorType : IdentifierType {
    bool operator==(const AuthorType&) const = default;
};

// global element "BatchID"
struct BatchIDType : IdentifierType {
    bool operator==(const BatchIDType&) const = default;
};

// global element "BatchInformation"
struct BatchInformationType {
    List<ListHeaderType> ListHeader;
    List<DescriptionType> Description;
    List<MasterRecipeType> MasterRecipe;
    List<ControlRecipeType> ControlRecipe;
    List<RecipeBuildingBlockType> RecipeBuildingBlock;
    List<EquipmentElementType> EquipmentElement;
    List<BatchListType> BatchList;
    List<EnumerationSetType> EnumerationSet;

    ZYVO_B2MML_CLASS(BatchInformationType);
};

struct BatchListEntryType1Type : CodeType {
    bool operator==(const BatchListEntryType1Type&) const = default;
};

// global element "BatchListEntryType"
struct BatchListEntryTypeType : BatchListEntryType1Type {
    std::optional<std::string> OtherValue;

    ZYVO_B2MML_CLASS(BatchListEntryTypeType);
};

// global element "BatchListEntry"
struct BatchListEntryType {
    Box<IDType> ID;
    List<DescriptionType> Description;
    Box<BatchListEntryTypeType> BatchListEntryType1;
    Box<BatchStatusType> Status;
    Box<ModeType> Mode;
    Box<ExternalIDType> ExternalID;
    Box<RecipeIDType> RecipeID;
    Box<RecipeVersionType> RecipeVersion;
    Box<BatchIDType> BatchID;
    Box<LotIDType> LotID;
    Box<CampaignIDType> CampaignID;
    Box<ProductIDType> ProductID;
    Box<OrderIDType> OrderID;
    Box<StartConditionType> StartCondition;
    Box<RequestedStartTimeType> RequestedStartTime;
    Box<ActualStartTimeType> ActualStartTime;
    Box<RequestedEndTimeType> RequestedEndTime;
    Box<ActualEndTimeType> ActualEndTime;
    Box<BatchPriorityType> BatchPriority;
    Box<RequestedBatchSizeType> RequestedBatchSize;
    Box<ActualBatchSizeType> ActualBatchSize;
    Box<UnitOfMeasureType> UnitOfMeasure;
    List<NoteType> Note;
    List<BatchParameterType> Parameter;
    List<AnyItem> Items;
    List<ActualEquipmentIDType> ActualEquipmentID;
    List<BatchListEntryType> BatchListEntry;

    ZYVO_B2MML_CLASS(BatchListEntryType);
};

// global element "BatchList"
struct BatchListType {
    Box<ListHeaderType> ListHeader;
    List<DescriptionType> Description;
    List<BatchListEntryType> BatchListEntry;

    ZYVO_B2MML_CLASS(BatchListType);
};

// global element "BatchPriority"
struct BatchPriorityType : NumericType {
    bool operator==(const BatchPriorityType&) const = default;
};

// global element "BatchSize"
struct BatchSizeType {
    Box<NominalType> Nominal;
    Box<MinType> Min;
    Box<MaxType> Max;
    Box<ScaleReferenceType> ScaleReference;
    Box<ScaledSizeType> ScaledSize;
    Box<UnitOfMeasureType> UnitOfMeasure;

    ZYVO_B2MML_CLASS(BatchSizeType);
};

// global element "BuildingBlockElementID"
struct BuildingBlockElementIDType : IdentifierType {
    bool operator==(const BuildingBlockElementIDType&) const = default;
};

// global element "BuildingBlockElementVersion"
struct BuildingBlockElementVersionType : IdentifierType {
    bool operator==(const BuildingBlockElementVersionType&) const = default;
};

// global element "CampaignID"
struct CampaignIDType : IdentifierType {
    bool operator==(const CampaignIDType&) const = default;
};

// global element "ClassEquipmentID"
struct ClassEquipmentIDType : IdentifierType {
    bool operator==(const ClassEquipmentIDType&) const = default;
};

// global element "ClassInstanceAssociation"
struct ClassInstanceAssociationType {
    Box<ClassEquipmentIDType> ClassEquipmentID;
    Box<MemberEquipmentIDType> MemberEquipmentID;
    List<DescriptionType> Description;

    ZYVO_B2MML_CLASS(ClassInstanceAssociationType);
};

// global element "Condition"
struct ConditionType : IdentifierType {
    bool operator==(const ConditionType&) const = default;
};

// global element "ConditionAnnotation"
struct ConditionAnnotationType : IdentifierType {
    bool operator==(const ConditionAnnotationType&) const = default;
};

struct ConnectionType1Type : CodeType {
    bool operator==(const ConnectionType1Type&) const = default;
};

// global element "ConnectionType"
struct ConnectionTypeType : ConnectionType1Type {
    std::optional<std::string> OtherValue;

    ZYVO_B2MML_CLASS(ConnectionTypeType);
};

// global element "Constraint"
struct ConstraintType {
    Box<IDType> ID;
    Box<ConditionType> Condition;

    ZYVO_B2MML_CLASS(ConstraintType);
};

// global element "ControlRecipe"
struct ControlRecipeType {
    Box<IDType> ID;
    Box<VersionType> Version;
    Box<VersionDateType> VersionDate;
    List<DescriptionType> Description;
    Box<BatchIDType> BatchID;
    Box<HeaderType> Header;
    List<BatchEquipmentRequirementType> EquipmentRequirement;
    Box<FormulaType> Formula;
    Box<ProcedureLogicType> ProcedureLogic;
    List<RecipeElementType> RecipeElement;
    List<OtherInformationType> OtherInformation;

    ZYVO_B2MML_CLASS(ControlRecipeType);
};

// global element "CreateDate"
struct CreateDateType : DateTimeType {
    bool operator==(const CreateDateType&) const = default;
};

struct DataInterpretation1Type : CodeType {
    bool operator==(const DataInterpretation1Type&) const = default;
};

// global element "DataInterpretation"
struct DataInterpretationType : DataInterpretation1Type {
    std::optional<std::string> OtherValue;

    ZYVO_B2MML_CLASS(DataInterpretationType);
};

// global element "DefaultValue"
struct DefaultValueType : TextType {
    bool operator==(const DefaultValueType&) const = default;
};

struct Depiction1Type : CodeType {
    bool operator==(const Depiction1Type&) const = default;
};

// global element "Depiction"
struct DepictionType : Depiction1Type {
    std::optional<std::string> OtherValue;

    ZYVO_B2MML_CLASS(DepictionType);
};

// global element "EffectiveDate"
struct EffectiveDateType : DateTimeType {
    bool operator==(const EffectiveDateType&) const = default;
};

// global element "EnumerationNumber"
struct EnumerationNumberType : NumericType {
    bool operator==(const EnumerationNumberType&) const = default;
};

// global element "EnumerationSetID"
struct EnumerationSetIDType : IdentifierType {
    bool operator==(const EnumerationSetIDType&) const = default;
};

// global element "EnumerationSet"
struct EnumerationSetType {
    Box<IDType> ID;
    List<DescriptionType> Description;
    List<EnumerationType> Enumeration;

    ZYVO_B2MML_CLASS(EnumerationSetType);
};

// global element "EnumerationString"
struct EnumerationStringType : TextType {
    bool operator==(const EnumerationStringType&) const = default;
};

// global element "Enumeration"
struct EnumerationType {
    Box<EnumerationNumberType> EnumerationNumber;
    Box<EnumerationStringType> EnumerationString;
    List<DescriptionType> Description;

    ZYVO_B2MML_CLASS(EnumerationType);
};

// global element "EquipmentClassID"
struct BatchEquipmentClassIDType : IdentifierType {
    bool operator==(const BatchEquipmentClassIDType&) const = default;
};

// global element "EquipmentConnection"
struct EquipmentConnectionType {
    Box<IDType> ID;
    List<DescriptionType> Description;
    Box<ConnectionTypeType> ConnectionType;
    List<FromEquipmentIDType> FromEquipmentID;
    List<ToEquipmentIDType> ToEquipmentID;

    ZYVO_B2MML_CLASS(EquipmentConnectionType);
};

// global element "EquipmentElementID"
struct EquipmentElementIDType : IdentifierType {
    bool operator==(const EquipmentElementIDType&) const = default;
};

// global element "EquipmentElement"
struct EquipmentElementType {
    Box<IDType> ID;
    List<DescriptionType> Description;
    Box<EquipmentElementTypeType> EquipmentElementType1;
    Box<EquipmentElementLevelType> EquipmentElementLevel;
    List<ClassInstanceAssociationType> ClassInstanceAssociation;
    List<EquipmentElementPropertyType> Property;
    List<EquipmentProceduralElementClassType> EquipmentProceduralElementClass;
    List<EquipmentProceduralElementType> EquipmentProceduralElement;
    List<EquipmentConnectionType> EquipmentConnection;
    List<AnyItem> Items;

    ZYVO_B2MML_CLASS(EquipmentElementType);
};

struct EquipmentElementType1Type : CodeType {
    bool operator==(const EquipmentElementType1Type&) const = default;
};

// global element "EquipmentElementType"
struct EquipmentElementTypeType : EquipmentElementType1Type {
    std::optional<std::string> OtherValue;

    ZYVO_B2MML_CLASS(EquipmentElementTypeType);
};

// global element "EquipmentID"
struct BatchEquipmentIDType {
    Box<EquipmentElementPropertyType> Property;
    Box<ConditionType> Condition;
    Box<BatchValueType> Value;

    ZYVO_B2MML_CLASS(BatchEquipmentIDType);
};

// global element "EquipmentProceduralElementClassID"
struct EquipmentProceduralElementClassIDType : IdentifierType {
    bool operator==(const EquipmentProceduralElementClassIDType&) const = default;
};

// global element "EquipmentProceduralElementClass"
struct EquipmentProceduralElementClassType {
    v0600::Box<v0600::IDType> ID;
    v0600::List<v0600::DescriptionType> Description;
    v0600::Box<v0600::EquipmentProceduralElementTypeType> EquipmentProceduralElementType;
    v0600::List<v0600::BatchParameterType> Parameter;

    ZYVO_B2MML_CLASS(EquipmentProceduralElementClassType);
};

// global element "EquipmentProceduralElement"
struct EquipmentProceduralElementType {
    Box<IDType> ID;
    List<DescriptionType> Description;
    Box<EquipmentProceduralElementTypeType> EquipmentProceduralElementType1;
    List<AnyItem> Items;

    ZYVO_B2MML_CLASS(EquipmentProceduralElementType);
};

struct EquipmentProceduralElementType1Type : CodeType {
    bool operator==(const EquipmentProceduralElementType1Type&) const = default;
};

// global element "EquipmentProceduralElementType"
struct EquipmentProceduralElementTypeType : EquipmentProceduralElementType1Type {
    std::optional<std::string> OtherValue;

    ZYVO_B2MML_CLASS(EquipmentProceduralElementTypeType);
};

// global element "EquipmentRequirement"
struct BatchEquipmentRequirementType {
    Box<IDType> ID;
    List<ConstraintType> Constraint;
    Box<DescriptionType> Description;

    ZYVO_B2MML_CLASS(BatchEquipmentRequirementType);
};

// global element "EvaluationOrder"
struct EvaluationOrderType : NumericType {
    bool operator==(const EvaluationOrderType&) const = default;
};

// global element "ExpirationDate"
struct ExpirationDateType : DateTimeType {
    bool operator==(const ExpirationDateType&) const = default;
};

// global element "ExternalID"
struct ExternalIDType : IdentifierType {
    bool operator==(const ExternalIDType&) const = default;
};

// global element "FinalApprovalDate"
struct FinalApprovalDateType : DateTimeType {
    bool operator==(const FinalApprovalDateType&) const = default;
};

// global element "Formula"
struct FormulaType {
    List<BatchParameterType> Parameter;

    ZYVO_B2MML_CLASS(FormulaType);
};

// global element "FromEquipmentID"
struct FromEquipmentIDType : IdentifierType {
    bool operator==(const FromEquipmentIDType&) const = default;
};

// global element "FromID"
struct FromIDType {
    std::optional<std::string> FromIDValue;
    Box<FromTypeType> FromType;
    Box<IDScopeType> IDScope;

    ZYVO_B2MML_CLASS(FromIDType);
};

struct FromType1Type : CodeType {
    bool operator==(const FromType1Type&) const = default;
};

struct FromTypeType : FromType1Type {
    std::optional<std::string> OtherValue;

    ZYVO_B2MML_CLASS(FromTypeType);
};

// global element "Header"
struct HeaderType {
    List<ModificationLogType> ModificationLog;
    List<ApprovalHistoryType> ApprovalHistory;
    Box<EffectiveDateType> EffectiveDate;
    Box<ExpirationDateType> ExpirationDate;
    Box<ProductIDType> ProductID;
    Box<ProductNameType> ProductName;
    Box<BatchSizeType> BatchSize;
    List<ActualProductProducedType> ActualProductProduced;
    Box<BatchStatusType> Status;

    ZYVO_B2MML_CLASS(HeaderType);
};

struct IDScope1Type : CodeType {
    bool operator==(const IDScope1Type&) const = default;
};

struct IDScopeType : IDScope1Type {
    std::optional<std::string> OtherValue;

    ZYVO_B2MML_CLASS(IDScopeType);
};

// global element "ID"
struct IDType : IdentifierType {
    bool operator==(const IDType&) const = default;
};

// global element "IndividualApproval"
struct IndividualApprovalType {
    Box<ApprovedByType> ApprovedBy;
    Box<ApprovalDateType> ApprovalDate;
    List<DescriptionType> Description;

    ZYVO_B2MML_CLASS(IndividualApprovalType);
};

// global element "Link"
struct LinkType {
    Box<IDType> ID;
    List<FromIDType> FromID;
    List<ToIDType> ToID;
    Box<LinkTypeType> LinkType1;
    Box<DepictionType> Depiction;
    Box<EvaluationOrderType> EvaluationOrder;
    List<DescriptionType> Description;

    ZYVO_B2MML_CLASS(LinkType);
};

struct LinkType1Type : CodeType {
    bool operator==(const LinkType1Type&) const = default;
};

// global element "LinkType"
struct LinkTypeType : LinkType1Type {
    std::optional<std::string> OtherValue;

    ZYVO_B2MML_CLASS(LinkTypeType);
};

// global element "ListHeader"
struct ListHeaderType {
    Box<IDType> ID;
    Box<VersionType> Version;
    List<DescriptionType> Description;
    Box<OriginType> Origin;
    Box<CreateDateType> CreateDate;
    List<ModificationLogType> ModificationLog;

    ZYVO_B2MML_CLASS(ListHeaderType);
};

// global element "LotID"
struct LotIDType : IdentifierType {
    bool operator==(const LotIDType&) const = default;
};

// global element "MasterRecipe"
struct MasterRecipeType {
    Box<IDType> ID;
    Box<VersionType> Version;
    Box<VersionDateType> VersionDate;
    List<DescriptionType> Description;
    Box<HeaderType> Header;
    List<BatchEquipmentRequirementType> EquipmentRequirement;
    Box<FormulaType> Formula;
    Box<ProcedureLogicType> ProcedureLogic;
    List<RecipeElementType> RecipeElement;
    List<OtherInformationType> OtherInformation;

    ZYVO_B2MML_CLASS(MasterRecipeType);
};

// global element "Max"
struct MaxType : MeasureType {
    bool operator==(const MaxType&) const = default;
};

// global element "MemberEquipmentID"
struct MemberEquipmentIDType : IdentifierType {
    bool operator==(const MemberEquipmentIDType&) const = default;
};

// global element "Min"
struct MinType : MeasureType {
    bool operator==(const MinType&) const = default;
};

struct Mode1Type : CodeType {
    bool operator==(const Mode1Type&) const = default;
};

// global element "Mode"
struct ModeType : Mode1Type {
    std::optional<std::string> OtherValue;

    ZYVO_B2MML_CLASS(ModeType);
};

// global element "ModifiedDate"
struct ModifiedDateType : DateTimeType {
    bool operator==(const ModifiedDateType&) const = default;
};

// global element "ModificationLog"
struct ModificationLogType {
    Box<ModifiedDateType> ModifiedDate;
    List<DescriptionType> Description;
    Box<AuthorType> Author;

    ZYVO_B2MML_CLASS(ModificationLogType);
};

// global element "Nominal"
struct NominalType : MeasureType {
    bool operator==(const NominalType&) const = default;
};

// global element "Note"
struct NoteType : TextType {
    bool operator==(const NoteType&) const = default;
};

// global element "OrderID"
struct OrderIDType : IdentifierType {
    bool operator==(const OrderIDType&) const = default;
};

// global element "Origin"
struct OriginType : IdentifierType {
    bool operator==(const OriginType&) const = default;
};

// global element "OtherInformation"
struct OtherInformationType {
    Box<IDType> ID;
    List<BatchValueType> Value;
    List<DescriptionType> Description;

    ZYVO_B2MML_CLASS(OtherInformationType);
};

// global element "ParameterSubType"
struct ParameterSubTypeType : IdentifierType {
    bool operator==(const ParameterSubTypeType&) const = default;
};

// global element "Parameter"
struct BatchParameterType {
    v0600::Box<v0600::IDType> ID;
    v0600::Box<v0600::DescriptionType> Description;
    v0600::Box<v0600::ParameterTypeType> ParameterType;
    v0600::List<v0600::ParameterSubTypeType> ParameterSubType;
    v0600::List<v0600::BatchValueType> Value;
    v0600::Box<v0600::ScaledType> Scaled;
    v0600::Box<v0600::ScaleReferenceType> ScaleReference;
    v0600::List<v0600::BatchParameterType> Parameter;

    ZYVO_B2MML_CLASS(BatchParameterType);
};

struct ParameterType1Type : CodeType {
    bool operator==(const ParameterType1Type&) const = default;
};

// global element "ParameterType"
struct ParameterTypeType : ParameterType1Type {
    std::optional<std::string> OtherValue;

    ZYVO_B2MML_CLASS(ParameterTypeType);
};

// global element "ProcedureLogic"
struct ProcedureLogicType {
    List<LinkType> Link;
    List<StepType> Step;
    List<TransitionType> Transition;

    ZYVO_B2MML_CLASS(ProcedureLogicType);
};

// global element "ProductID"
struct ProductIDType : IdentifierType {
    bool operator==(const ProductIDType&) const = default;
};

// global element "ProductName"
struct ProductNameType : IdentifierType {
    bool operator==(const ProductNameType&) const = default;
};

// global element "Property"
struct EquipmentElementPropertyType {
    Box<IDType> ID;
    List<DescriptionType> Description;
    Box<BatchValueType> Value;
    List<EquipmentElementPropertyType> Property;

    ZYVO_B2MML_CLASS(EquipmentElementPropertyType);
};

// global element "RecipeBuildingBlock"
struct RecipeBuildingBlockType {
    List<DescriptionType> Description;
    List<RecipeElementType> RecipeElement;

    ZYVO_B2MML_CLASS(RecipeBuildingBlockType);
};

// global element "RecipeElementID"
struct RecipeElementIDType : IdentifierType {
    bool operator==(const RecipeElementIDType&) const = default;
};

// global element "RecipeElement"
struct RecipeElementType {
    Box<IDType> ID;
    Box<VersionType> Version;
    Box<VersionDateType> VersionDate;
    List<DescriptionType> Description;
    Box<RecipeElementTypeType> RecipeElementType1;
    Box<BuildingBlockElementIDType> BuildingBlockElementID;
    Box<BuildingBlockElementVersionType> BuildingBlockElementVersion;
    List<ActualEquipmentIDType> ActualEquipmentID;
    Box<HeaderType> Header;
    List<BatchEquipmentRequirementType> EquipmentRequirement;
    List<BatchParameterType> Parameter;
    Box<ProcedureLogicType> ProcedureLogic;
    List<RecipeElementType> RecipeElement;
    List<OtherInformationType> OtherInformation;

    ZYVO_B2MML_CLASS(RecipeElementType);
};

struct RecipeElementType1Type : CodeType {
    bool operator==(const RecipeElementType1Type&) const = default;
};

// global element "RecipeElementType"
struct RecipeElementTypeType : RecipeElementType1Type {
    std::optional<std::string> OtherValue;

    ZYVO_B2MML_CLASS(RecipeElementTypeType);
};

// global element "RecipeElementVersion"
struct RecipeElementVersionType : IdentifierType {
    bool operator==(const RecipeElementVersionType&) const = default;
};

// global element "RecipeID"
struct RecipeIDType : IdentifierType {
    bool operator==(const RecipeIDType&) const = default;
};

// global element "RecipeVersion"
struct RecipeVersionType : IdentifierType {
    bool operator==(const RecipeVersionType&) const = default;
};

// global element "RequestedBatchSize"
struct RequestedBatchSizeType : MeasureType {
    bool operator==(const RequestedBatchSizeType&) const = default;
};

// global element "RequestedEndTime"
struct RequestedEndTimeType : DateTimeType {
    bool operator==(const RequestedEndTimeType&) const = default;
};

// global element "RequestedStartTime"
struct RequestedStartTimeType : DateTimeType {
    bool operator==(const RequestedStartTimeType&) const = default;
};

// global element "ScaledSize"
struct ScaledSizeType : MeasureType {
    bool operator==(const ScaledSizeType&) const = default;
};

// global element "Scaled"
struct ScaledType : CodeType {
    bool operator==(const ScaledType&) const = default;
};

// global element "ScaleReference"
struct ScaleReferenceType : MeasureType {
    bool operator==(const ScaleReferenceType&) const = default;
};

// global element "ScheduleEndTime"
struct ScheduleEndTimeType : DateTimeType {
    bool operator==(const ScheduleEndTimeType&) const = default;
};

// global element "ScheduleEntryNote"
struct ScheduleEntryNoteType : TextType {
    bool operator==(const ScheduleEntryNoteType&) const = default;
};

// global element "ScheduleStartTime"
struct ScheduleStartTimeType : DateTimeType {
    bool operator==(const ScheduleStartTimeType&) const = default;
};

// global element "StartCondition"
struct StartConditionType : DateTimeType {
    bool operator==(const StartConditionType&) const = default;
};

struct BatchStatus1Type : CodeType {
    bool operator==(const BatchStatus1Type&) const = default;
};

struct BatchStatusType : BatchStatus1Type {
    std::optional<std::string> OtherValue;

    ZYVO_B2MML_CLASS(BatchStatusType);
};

// global element "Step"
struct StepType {
    Box<IDType> ID;
    Box<RecipeElementIDType> RecipeElementID;
    Box<RecipeElementVersionType> RecipeElementVersion;
    List<DescriptionType> Description;

    ZYVO_B2MML_CLASS(StepType);
};

// global element "ToEquipmentID"
struct ToEquipmentIDType : IdentifierType {
    bool operator==(const ToEquipmentIDType&) const = default;
};

// global element "ToID"
struct ToIDType {
    std::optional<std::string> ToIDValue;
    Box<ToTypeType> ToType;
    Box<IDScopeType> IDScope;

    ZYVO_B2MML_CLASS(ToIDType);
};

struct ToType1Type : CodeType {
    bool operator==(const ToType1Type&) const = default;
};

struct ToTypeType : ToType1Type {
    std::optional<std::string> OtherValue;

    ZYVO_B2MML_CLASS(ToTypeType);
};

// global element "Transition"
struct TransitionType {
    Box<IDType> ID;
    Box<ConditionType> Condition;
    Box<ConditionAnnotationType> ConditionAnnotation;
    List<DescriptionType> Description;

    ZYVO_B2MML_CLASS(TransitionType);
};

// global element "Value"
struct BatchValueType {
    List<ValueStringType> ValueString;
    Box<DataInterpretationType> DataInterpretation;
    Box<DataTypeType> DataType;
    Box<UnitOfMeasureType> UnitOfMeasure;
    List<EnumerationSetIDType> EnumerationSetID;
    List<std::string> Text;

    ZYVO_B2MML_CLASS(BatchValueType);
};

// global element "VersionDate"
struct VersionDateType : DateTimeType {
    bool operator==(const VersionDateType&) const = default;
};

template <>
inline const ClassInfo& ClassOf<ActualBatchSizeType>() {
    return Classes::ActualBatchSizeType;
}
template <>
inline const ClassInfo& ClassOf<ActualEquipmentIDType>() {
    return Classes::ActualEquipmentIDType;
}
template <>
inline const ClassInfo& ClassOf<ActualProductProducedType>() {
    return Classes::ActualProductProducedType;
}
template <>
inline const ClassInfo& ClassOf<ApprovalDateType>() {
    return Classes::ApprovalDateType;
}
template <>
inline const ClassInfo& ClassOf<ApprovalHistoryType>() {
    return Classes::ApprovalHistoryType;
}
template <>
inline const ClassInfo& ClassOf<ApprovedByType>() {
    return Classes::ApprovedByType;
}
template <>
inline const ClassInfo& ClassOf<AuthorType>() {
    return Classes::AuthorType;
}
template <>
inline const ClassInfo& ClassOf<BatchIDType>() {
    return Classes::BatchIDType;
}
template <>
inline const ClassInfo& ClassOf<BatchInformationType>() {
    return Classes::BatchInformationType;
}
template <>
inline const ClassInfo& ClassOf<BatchListEntryType1Type>() {
    return Classes::BatchListEntryType1Type;
}
template <>
inline const ClassInfo& ClassOf<BatchListEntryTypeType>() {
    return Classes::BatchListEntryTypeType;
}
template <>
inline const ClassInfo& ClassOf<BatchListEntryType>() {
    return Classes::BatchListEntryType;
}
template <>
inline const ClassInfo& ClassOf<BatchListType>() {
    return Classes::BatchListType;
}
template <>
inline const ClassInfo& ClassOf<BatchPriorityType>() {
    return Classes::BatchPriorityType;
}
template <>
inline const ClassInfo& ClassOf<BatchSizeType>() {
    return Classes::BatchSizeType;
}
template <>
inline const ClassInfo& ClassOf<BuildingBlockElementIDType>() {
    return Classes::BuildingBlockElementIDType;
}
template <>
inline const ClassInfo& ClassOf<BuildingBlockElementVersionType>() {
    return Classes::BuildingBlockElementVersionType;
}
template <>
inline const ClassInfo& ClassOf<CampaignIDType>() {
    return Classes::CampaignIDType;
}
template <>
inline const ClassInfo& ClassOf<ClassEquipmentIDType>() {
    return Classes::ClassEquipmentIDType;
}
template <>
inline const ClassInfo& ClassOf<ClassInstanceAssociationType>() {
    return Classes::ClassInstanceAssociationType;
}
template <>
inline const ClassInfo& ClassOf<ConditionType>() {
    return Classes::ConditionType;
}
template <>
inline const ClassInfo& ClassOf<ConditionAnnotationType>() {
    return Classes::ConditionAnnotationType;
}
template <>
inline const ClassInfo& ClassOf<ConnectionType1Type>() {
    return Classes::ConnectionType1Type;
}
template <>
inline const ClassInfo& ClassOf<ConnectionTypeType>() {
    return Classes::ConnectionTypeType;
}
template <>
inline const ClassInfo& ClassOf<ConstraintType>() {
    return Classes::ConstraintType;
}
template <>
inline const ClassInfo& ClassOf<ControlRecipeType>() {
    return Classes::ControlRecipeType;
}
template <>
inline const ClassInfo& ClassOf<CreateDateType>() {
    return Classes::CreateDateType;
}
template <>
inline const ClassInfo& ClassOf<DataInterpretation1Type>() {
    return Classes::DataInterpretation1Type;
}
template <>
inline const ClassInfo& ClassOf<DataInterpretationType>() {
    return Classes::DataInterpretationType;
}
template <>
inline const ClassInfo& ClassOf<DefaultValueType>() {
    return Classes::DefaultValueType;
}
template <>
inline const ClassInfo& ClassOf<Depiction1Type>() {
    return Classes::Depiction1Type;
}
template <>
inline const ClassInfo& ClassOf<DepictionType>() {
    return Classes::DepictionType;
}
template <>
inline const ClassInfo& ClassOf<EffectiveDateType>() {
    return Classes::EffectiveDateType;
}
template <>
inline const ClassInfo& ClassOf<EnumerationNumberType>() {
    return Classes::EnumerationNumberType;
}
template <>
inline const ClassInfo& ClassOf<EnumerationSetIDType>() {
    return Classes::EnumerationSetIDType;
}
template <>
inline const ClassInfo& ClassOf<EnumerationSetType>() {
    return Classes::EnumerationSetType;
}
template <>
inline const ClassInfo& ClassOf<EnumerationStringType>() {
    return Classes::EnumerationStringType;
}
template <>
inline const ClassInfo& ClassOf<EnumerationType>() {
    return Classes::EnumerationType;
}
template <>
inline const ClassInfo& ClassOf<BatchEquipmentClassIDType>() {
    return Classes::BatchEquipmentClassIDType;
}
template <>
inline const ClassInfo& ClassOf<EquipmentConnectionType>() {
    return Classes::EquipmentConnectionType;
}
template <>
inline const ClassInfo& ClassOf<EquipmentElementIDType>() {
    return Classes::EquipmentElementIDType;
}
template <>
inline const ClassInfo& ClassOf<EquipmentElementType>() {
    return Classes::EquipmentElementType;
}
template <>
inline const ClassInfo& ClassOf<EquipmentElementType1Type>() {
    return Classes::EquipmentElementType1Type;
}
template <>
inline const ClassInfo& ClassOf<EquipmentElementTypeType>() {
    return Classes::EquipmentElementTypeType;
}
template <>
inline const ClassInfo& ClassOf<BatchEquipmentIDType>() {
    return Classes::BatchEquipmentIDType;
}
template <>
inline const ClassInfo& ClassOf<EquipmentProceduralElementClassIDType>() {
    return Classes::EquipmentProceduralElementClassIDType;
}
template <>
inline const ClassInfo& ClassOf<EquipmentProceduralElementClassType>() {
    return Classes::EquipmentProceduralElementClassType;
}
template <>
inline const ClassInfo& ClassOf<EquipmentProceduralElementType>() {
    return Classes::EquipmentProceduralElementType;
}
template <>
inline const ClassInfo& ClassOf<EquipmentProceduralElementType1Type>() {
    return Classes::EquipmentProceduralElementType1Type;
}
template <>
inline const ClassInfo& ClassOf<EquipmentProceduralElementTypeType>() {
    return Classes::EquipmentProceduralElementTypeType;
}
template <>
inline const ClassInfo& ClassOf<BatchEquipmentRequirementType>() {
    return Classes::BatchEquipmentRequirementType;
}
template <>
inline const ClassInfo& ClassOf<EvaluationOrderType>() {
    return Classes::EvaluationOrderType;
}
template <>
inline const ClassInfo& ClassOf<ExpirationDateType>() {
    return Classes::ExpirationDateType;
}
template <>
inline const ClassInfo& ClassOf<ExternalIDType>() {
    return Classes::ExternalIDType;
}
template <>
inline const ClassInfo& ClassOf<FinalApprovalDateType>() {
    return Classes::FinalApprovalDateType;
}
template <>
inline const ClassInfo& ClassOf<FormulaType>() {
    return Classes::FormulaType;
}
template <>
inline const ClassInfo& ClassOf<FromEquipmentIDType>() {
    return Classes::FromEquipmentIDType;
}
template <>
inline const ClassInfo& ClassOf<FromIDType>() {
    return Classes::FromIDType;
}
template <>
inline const ClassInfo& ClassOf<FromType1Type>() {
    return Classes::FromType1Type;
}
template <>
inline const ClassInfo& ClassOf<FromTypeType>() {
    return Classes::FromTypeType;
}
template <>
inline const ClassInfo& ClassOf<HeaderType>() {
    return Classes::HeaderType;
}
template <>
inline const ClassInfo& ClassOf<IDScope1Type>() {
    return Classes::IDScope1Type;
}
template <>
inline const ClassInfo& ClassOf<IDScopeType>() {
    return Classes::IDScopeType;
}
template <>
inline const ClassInfo& ClassOf<IDType>() {
    return Classes::IDType;
}
template <>
inline const ClassInfo& ClassOf<IndividualApprovalType>() {
    return Classes::IndividualApprovalType;
}
template <>
inline const ClassInfo& ClassOf<LinkType>() {
    return Classes::LinkType;
}
template <>
inline const ClassInfo& ClassOf<LinkType1Type>() {
    return Classes::LinkType1Type;
}
template <>
inline const ClassInfo& ClassOf<LinkTypeType>() {
    return Classes::LinkTypeType;
}
template <>
inline const ClassInfo& ClassOf<ListHeaderType>() {
    return Classes::ListHeaderType;
}
template <>
inline const ClassInfo& ClassOf<LotIDType>() {
    return Classes::LotIDType;
}
template <>
inline const ClassInfo& ClassOf<MasterRecipeType>() {
    return Classes::MasterRecipeType;
}
template <>
inline const ClassInfo& ClassOf<MaxType>() {
    return Classes::MaxType;
}
template <>
inline const ClassInfo& ClassOf<MemberEquipmentIDType>() {
    return Classes::MemberEquipmentIDType;
}
template <>
inline const ClassInfo& ClassOf<MinType>() {
    return Classes::MinType;
}
template <>
inline const ClassInfo& ClassOf<Mode1Type>() {
    return Classes::Mode1Type;
}
template <>
inline const ClassInfo& ClassOf<ModeType>() {
    return Classes::ModeType;
}
template <>
inline const ClassInfo& ClassOf<ModifiedDateType>() {
    return Classes::ModifiedDateType;
}
template <>
inline const ClassInfo& ClassOf<ModificationLogType>() {
    return Classes::ModificationLogType;
}
template <>
inline const ClassInfo& ClassOf<NominalType>() {
    return Classes::NominalType;
}
template <>
inline const ClassInfo& ClassOf<NoteType>() {
    return Classes::NoteType;
}
template <>
inline const ClassInfo& ClassOf<OrderIDType>() {
    return Classes::OrderIDType;
}
template <>
inline const ClassInfo& ClassOf<OriginType>() {
    return Classes::OriginType;
}
template <>
inline const ClassInfo& ClassOf<OtherInformationType>() {
    return Classes::OtherInformationType;
}
template <>
inline const ClassInfo& ClassOf<ParameterSubTypeType>() {
    return Classes::ParameterSubTypeType;
}
template <>
inline const ClassInfo& ClassOf<BatchParameterType>() {
    return Classes::BatchParameterType;
}
template <>
inline const ClassInfo& ClassOf<ParameterType1Type>() {
    return Classes::ParameterType1Type;
}
template <>
inline const ClassInfo& ClassOf<ParameterTypeType>() {
    return Classes::ParameterTypeType;
}
template <>
inline const ClassInfo& ClassOf<ProcedureLogicType>() {
    return Classes::ProcedureLogicType;
}
template <>
inline const ClassInfo& ClassOf<ProductIDType>() {
    return Classes::ProductIDType;
}
template <>
inline const ClassInfo& ClassOf<ProductNameType>() {
    return Classes::ProductNameType;
}
template <>
inline const ClassInfo& ClassOf<EquipmentElementPropertyType>() {
    return Classes::EquipmentElementPropertyType;
}
template <>
inline const ClassInfo& ClassOf<RecipeBuildingBlockType>() {
    return Classes::RecipeBuildingBlockType;
}
template <>
inline const ClassInfo& ClassOf<RecipeElementIDType>() {
    return Classes::RecipeElementIDType;
}
template <>
inline const ClassInfo& ClassOf<RecipeElementType>() {
    return Classes::RecipeElementType;
}
template <>
inline const ClassInfo& ClassOf<RecipeElementType1Type>() {
    return Classes::RecipeElementType1Type;
}
template <>
inline const ClassInfo& ClassOf<RecipeElementTypeType>() {
    return Classes::RecipeElementTypeType;
}
template <>
inline const ClassInfo& ClassOf<RecipeElementVersionType>() {
    return Classes::RecipeElementVersionType;
}
template <>
inline const ClassInfo& ClassOf<RecipeIDType>() {
    return Classes::RecipeIDType;
}
template <>
inline const ClassInfo& ClassOf<RecipeVersionType>() {
    return Classes::RecipeVersionType;
}
template <>
inline const ClassInfo& ClassOf<RequestedBatchSizeType>() {
    return Classes::RequestedBatchSizeType;
}
template <>
inline const ClassInfo& ClassOf<RequestedEndTimeType>() {
    return Classes::RequestedEndTimeType;
}
template <>
inline const ClassInfo& ClassOf<RequestedStartTimeType>() {
    return Classes::RequestedStartTimeType;
}
template <>
inline const ClassInfo& ClassOf<ScaledSizeType>() {
    return Classes::ScaledSizeType;
}
template <>
inline const ClassInfo& ClassOf<ScaledType>() {
    return Classes::ScaledType;
}
template <>
inline const ClassInfo& ClassOf<ScaleReferenceType>() {
    return Classes::ScaleReferenceType;
}
template <>
inline const ClassInfo& ClassOf<ScheduleEndTimeType>() {
    return Classes::ScheduleEndTimeType;
}
template <>
inline const ClassInfo& ClassOf<ScheduleEntryNoteType>() {
    return Classes::ScheduleEntryNoteType;
}
template <>
inline const ClassInfo& ClassOf<ScheduleStartTimeType>() {
    return Classes::ScheduleStartTimeType;
}
template <>
inline const ClassInfo& ClassOf<StartConditionType>() {
    return Classes::StartConditionType;
}
template <>
inline const ClassInfo& ClassOf<BatchStatus1Type>() {
    return Classes::BatchStatus1Type;
}
template <>
inline const ClassInfo& ClassOf<BatchStatusType>() {
    return Classes::BatchStatusType;
}
template <>
inline const ClassInfo& ClassOf<StepType>() {
    return Classes::StepType;
}
template <>
inline const ClassInfo& ClassOf<ToEquipmentIDType>() {
    return Classes::ToEquipmentIDType;
}
template <>
inline const ClassInfo& ClassOf<ToIDType>() {
    return Classes::ToIDType;
}
template <>
inline const ClassInfo& ClassOf<ToType1Type>() {
    return Classes::ToType1Type;
}
template <>
inline const ClassInfo& ClassOf<ToTypeType>() {
    return Classes::ToTypeType;
}
template <>
inline const ClassInfo& ClassOf<TransitionType>() {
    return Classes::TransitionType;
}
template <>
inline const ClassInfo& ClassOf<BatchValueType>() {
    return Classes::BatchValueType;
}
template <>
inline const ClassInfo& ClassOf<VersionDateType>() {
    return Classes::VersionDateType;
}

}  // namespace Zyvo::Isa95::B2MML::v0600
