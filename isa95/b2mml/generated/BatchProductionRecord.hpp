// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#pragma once

#include "isa95/b2mml/ModelClass.hpp"
#include "isa95/b2mml/generated/Forward.hpp"
#include "isa95/b2mml/generated/BatchInformation.hpp"
#include "isa95/b2mml/generated/OperationsDefinition.hpp"
#include "isa95/b2mml/generated/OperationsPerformance.hpp"
#include "isa95/b2mml/generated/OperationsSchedule.hpp"
#include "isa95/b2mml/generated/ProductDefinition.hpp"
#include "isa95/b2mml/generated/ProductionPerformance.hpp"
#include "isa95/b2mml/generated/ProductionSchedule.hpp"
#include "isa95/b2mml/generated/WorkDefinition.hpp"
#include "isa95/b2mml/generated/WorkPerformance.hpp"
#include "isa95/b2mml/generated/WorkSchedule.hpp"
#include "isa95/b2mml/generated/Common.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

// global element "BatchProductionRecord"
struct BatchProductionRecordType {
    Box<IdentifierType> ID;
    Box<IdentifierType> EntryID;
    Box<RecordObjectTypeType> ObjectType;
    Box<DateTimeType> TimeStamp;
    Box<IdentifierType> ExternalReference;
    List<DescriptionType> Description;
    Box<IdentifierType> EquipmentScope;
    Box<DateTimeType> PublishedDate;
    Box<DateTimeType> CreationDate;
    Box<IdentifierType> BatchID;
    Box<IdentifierType> BatchProductionRecordSpec;
    Box<IdentifierType> CampaignID;
    std::optional<std::string> ChangeIndication;
    Box<TextType> Delimiter;
    Box<IdentifierType> EquipmentID;
    Box<DateTimeType> ExpirationDate;
    Box<CodeType> Language;
    Box<DateTimeType> LastChangedDate;
    Box<IdentifierType> LotID;
    Box<IdentifierType> MaterialDefinitionID;
    Box<IdentifierType> PhysicalAssetID;
    Box<CodeType> RecordStatus;
    Box<IdentifierType> Version;
    List<ChangeType> ChangeHistory;
    List<CommentType> Comments;
    List<ControlRecipeRecordType> ControlRecipes;
    List<DataSetType> DataSets;
    List<SingleEventType> Events;
    List<MasterRecipeRecordType> MasterRecipes;
    List<PersonnelIdentificationManifestType> PersonnelIdentification;
    List<OperationsDefinitionRecordType> OperationsDefinitions;
    List<OperationsPerformanceRecordType> OperationsPerformances;
    List<OperationsScheduleRecordType> OperationsSchedules;
    List<ProductDefinitionRecordType> ProductDefinitions;
    List<ProductionPerformanceRecordType> ProductionPerformances;
    List<ProductionScheduleRecordType> ProductionSchedules;
    List<RecipeElementRecordType> RecipeElements;
    List<ResourceQualificationsManifestType> ResourceQualifications;
    List<SampleType> Samples;
    List<WorkDirectiveRecordType> WorkDirectives;
    List<WorkMasterRecordType> WorkMasters;
    List<WorkPerformanceRecordType> WorkPerformances;
    List<WorkScheduleRecordType> WorkSchedules;
    Box<BatchProductionRecordType> BatchProductionRecord;

    ZYVO_B2MML_CLASS(BatchProductionRecordType);
};

struct RecordObjectType1Type : CodeType {
    bool operator==(const RecordObjectType1Type&) const = default;
};

struct RecordObjectTypeType : RecordObjectType1Type {
    std::optional<std::string> OtherValue;

    ZYVO_B2MML_CLASS(RecordObjectTypeType);
};

struct ChangeType {
    Box<IdentifierType> EntryID;
    Box<RecordObjectTypeType> ObjectType;
    Box<DateTimeType> TimeStamp;
    Box<IdentifierType> ExternalReference;
    List<DescriptionType> Description;
    Box<IdentifierType> RecordReference;
    List<ValueType> PrechangeData;
    List<TextType> Reason;

    ZYVO_B2MML_CLASS(ChangeType);
};

struct CommentType {
    Box<IdentifierType> EntryID;
    Box<RecordObjectTypeType> ObjectType;
    Box<DateTimeType> TimeStamp;
    Box<IdentifierType> ExternalReference;
    List<DescriptionType> Description;
    Box<IdentifierType> RecordReference;
    List<TextType> CommentText;
    Box<NameType> PersonID;

    ZYVO_B2MML_CLASS(CommentType);
};

struct DataSetType {
    Box<IdentifierType> EntryID;
    Box<RecordObjectTypeType> ObjectType;
    Box<DateTimeType> TimeStamp;
    Box<IdentifierType> ExternalReference;
    List<DescriptionType> Description;
    Box<IdentifierType> TrendSystemReference;
    Box<DateTimeType> StartTime;
    Box<DateTimeType> EndTime;
    Box<TimeSpecificationType> TimeSpecification;
    List<TagSpecificationType> TagSpecification;
    List<AnyItem> Items;

    ZYVO_B2MML_CLASS(DataSetType);
};

struct TimeSpecificationType {
    bool Relative = false;
    bool RelativeSpecified = false;
    Box<DateTimeType> OffsetTime;

    ZYVO_B2MML_CLASS(TimeSpecificationType);
};

struct TagSpecificationType {
    Box<NumericType> TagIndex;
    Box<DataTypeType> DataType;
    Box<UnitOfMeasureType> UnitOfMeasure;
    List<IdentifierType> DataSource;
    List<IdentifierType> Alias;
    List<DescriptionType> Description;
    List<IdentifierType> EquipmentID;
    List<IdentifierType> PhysicalAssetID;
    List<IdentifierType> ProceduralElementReference;
    List<ValueType> Deadband;
    List<IdentifierType> SignificantDigits;
    List<IdentifierType> DataCompression;
    List<IdentifierType> SamplingType;

    ZYVO_B2MML_CLASS(TagSpecificationType);
};

struct DelimitedDataBlockType {
    std::optional<std::string> TagDelimiter;
    std::optional<std::string> OrderDelimiter;
    std::optional<std::string> DelimitedData;

    ZYVO_B2MML_CLASS(DelimitedDataBlockType);
};

struct OrderedDataType {
    Box<NumericType> OrderIndex;
    Box<DateTimeType> TimeValue;
    List<DataValueType> DataValue;

    ZYVO_B2MML_CLASS(OrderedDataType);
};

struct DataValueType {
    Box<NumericType> TagIndex;
    List<std::string> Value;
    Box<IdentifierType> Quality;

    ZYVO_B2MML_CLASS(DataValueType);
};

struct SingleEventType {
    Box<IdentifierType> EntryID;
    Box<RecordObjectTypeType> ObjectType;
    Box<DateTimeType> TimeStamp;
    Box<IdentifierType> ExternalReference;
    List<DescriptionType> Description;
    Box<EventTypeType> EventType;
    Box<EventSubTypeType> EventSubType;
    List<IdentifierType> EquipmentID;
    List<ValueType> Value;
    List<ValueType> PreviousValue;
    List<TextType> MessageText;
    List<NameType> PersonID;
    List<IdentifierType> ComputerID;
    List<IdentifierType> PhysicalAssetID;
    List<IdentifierType> ProceduralElementReference;
    List<IdentifierType> Category;
    List<AlarmDataType> AlarmData;
    List<IdentifierType> AssociatedEventID;
    List<UserAttributeType> UserAttribute;

    ZYVO_B2MML_CLASS(SingleEventType);
};

struct EventType1Type : CodeType {
    bool operator==(const EventType1Type&) const = default;
};

struct EventTypeType : EventType1Type {
    std::optional<std::string> OtherValue;

    ZYVO_B2MML_CLASS(EventTypeType);
};

struct EventSubType1Type : CodeType {
    bool operator==(const EventSubType1Type&) const = default;
};

struct EventSubTypeType : EventSubType1Type {
    std::optional<std::string> OtherValue;

    ZYVO_B2MML_CLASS(EventSubTypeType);
};

struct AlarmDataType {
    Box<CodeType> AlarmEvent;
    Box<CodeType> AlarmType;
    List<ValueType> AlarmLimit;
    List<IdentifierType> Priority;

    ZYVO_B2MML_CLASS(AlarmDataType);
};

struct UserAttributeType {
    Box<CodeType> AttributeID;
    List<TextType> Description;
    List<ValueType> Value;

    ZYVO_B2MML_CLASS(UserAttributeType);
};

struct PersonnelIdentificationManifestType {
    Box<IdentifierType> EntryID;
    Box<RecordObjectTypeType> ObjectType;
    Box<DateTimeType> TimeStamp;
    Box<IdentifierType> ExternalReference;
    List<DescriptionType> Description;
    Box<IdentifierType> RecordReference;
    List<NameType> Name;
    std::optional<std::string> ChangeIndication;
    Box<TextType> Reason;

    ZYVO_B2MML_CLASS(PersonnelIdentificationManifestType);
};

struct ResourceQualificationsManifestType {
    Box<IdentifierType> EntryID;
    Box<RecordObjectTypeType> ObjectType;
    Box<DateTimeType> TimeStamp;
    Box<IdentifierType> ExternalReference;
    List<DescriptionType> Description;
    Box<IdentifierType> RecordReference;
    Box<IdentifierType> ResourceID;
    Box<IdentifierType> ResourceUse;
    Box<IdentifierType> ResourceType;
    Box<CodeType> QualificationStatus;
    Box<DateTimeType> EffectiveTimeStamp;
    Box<DateTimeType> ExpirationTimeStamp;

    ZYVO_B2MML_CLASS(ResourceQualificationsManifestType);
};

struct SampleType {
    Box<IdentifierType> EntryID;
    Box<RecordObjectTypeType> ObjectType;
    Box<DateTimeType> TimeStamp;
    Box<IdentifierType> ExternalReference;
    List<DescriptionType> Description;
    Box<IdentifierType> SampleSourceID;
    List<QuantityValueType> SampleSize;
    List<CodeType> SampleType1;
    List<TextType> SamplePullReason;
    Box<DateTimeType> SampleExpiration;
    List<IdentifierType> EquipmentID;
    List<IdentifierType> PhysicalAssetID;
    List<IdentifierType> ProceduralElementReference;
    List<IdentifierType> SOPReference;
    List<SampleTestType> SampleTest;

    ZYVO_B2MML_CLASS(SampleType);
};

struct SampleTestType {
    Box<IdentifierType> EntryID;
    Box<RecordObjectTypeType> ObjectType;
    Box<DateTimeType> TimeStamp;
    Box<IdentifierType> ExternalReference;
    List<DescriptionType> Description;
    Box<CodeType> TestCode;
    Box<IdentifierType> TestName;
    List<SampleTestResultType> SampleTestResult;

    ZYVO_B2MML_CLASS(SampleTestType);
};

struct SampleTestResultType {
    Box<IdentifierType> EntryID;
    Box<RecordObjectTypeType> ObjectType;
    Box<DateTimeType> TimeStamp;
    Box<IdentifierType> ExternalReference;
    List<DescriptionType> Description;
    Box<IdentifierType> TestDisposition;
    List<IdentifierType> EquipmentID;
    List<IdentifierType> PhysicalAssetID;
    List<CodeType> AnalysisUsed;
    Box<DateTimeType> Expiration;
    List<ValueType> Results;
    List<ValueType> ExpectedResults;

    ZYVO_B2MML_CLASS(SampleTestResultType);
};

struct ControlRecipeRecordType {
    Box<IdentifierType> EntryID;
    Box<RecordObjectTypeType> ObjectType;
    Box<DateTimeType> TimeStamp;
    Box<IdentifierType> ExternalReference;
    List<DescriptionType> Description;
    Box<ControlRecipeType> ControlRecipe;

    ZYVO_B2MML_CLASS(ControlRecipeRecordType);
};

struct MasterRecipeRecordType {
    Box<IdentifierType> EntryID;
    Box<RecordObjectTypeType> ObjectType;
    Box<DateTimeType> TimeStamp;
    Box<IdentifierType> ExternalReference;
    List<DescriptionType> Description;
    Box<MasterRecipeType> MasterRecipe;

    ZYVO_B2MML_CLASS(MasterRecipeRecordType);
};

struct RecipeElementRecordType {
    v0600::Box<v0600::IdentifierType> EntryID;
    v0600::Box<v0600::RecordObjectTypeType> ObjectType;
    v0600::Box<v0600::DateTimeType> TimeStamp;
    v0600::Box<v0600::IdentifierType> ExternalReference;
    v0600::List<v0600::DescriptionType> Description;
    v0600::Box<v0600::RecipeElementType> RecipeElementType;

    ZYVO_B2MML_CLASS(RecipeElementRecordType);
};

struct OperationsPerformanceRecordType {
    Box<IdentifierType> EntryID;
    Box<RecordObjectTypeType> ObjectType;
    Box<DateTimeType> TimeStamp;
    Box<IdentifierType> ExternalReference;
    List<DescriptionType> Description;
    Box<OperationsPerformanceType> OperationsPerformance;

    ZYVO_B2MML_CLASS(OperationsPerformanceRecordType);
};

struct OperationsScheduleRecordType {
    Box<IdentifierType> EntryID;
    Box<RecordObjectTypeType> ObjectType;
    Box<DateTimeType> TimeStamp;
    Box<IdentifierType> ExternalReference;
    List<DescriptionType> Description;
    Box<OperationsScheduleType> OperationsSchedule;

    ZYVO_B2MML_CLASS(OperationsScheduleRecordType);
};

struct OperationsDefinitionRecordType {
    Box<IdentifierType> EntryID;
    Box<RecordObjectTypeType> ObjectType;
    Box<DateTimeType> TimeStamp;
    Box<IdentifierType> ExternalReference;
    List<DescriptionType> Description;
    Box<OperationsDefinitionType> OperationsDefinition;

    ZYVO_B2MML_CLASS(OperationsDefinitionRecordType);
};

struct ProductionPerformanceRecordType {
    Box<IdentifierType> EntryID;
    Box<RecordObjectTypeType> ObjectType;
    Box<DateTimeType> TimeStamp;
    Box<IdentifierType> ExternalReference;
    List<DescriptionType> Description;
    Box<ProductionPerformanceType> ProductionPerformaance;

    ZYVO_B2MML_CLASS(ProductionPerformanceRecordType);
};

struct ProductionScheduleRecordType {
    Box<IdentifierType> EntryID;
    Box<RecordObjectTypeType> ObjectType;
    Box<DateTimeType> TimeStamp;
    Box<IdentifierType> ExternalReference;
    List<DescriptionType> Description;
    Box<ProductionScheduleType> ProductionSchedule;

    ZYVO_B2MML_CLASS(ProductionScheduleRecordType);
};

struct ProductDefinitionRecordType {
    Box<IdentifierType> EntryID;
    Box<RecordObjectTypeType> ObjectType;
    Box<DateTimeType> TimeStamp;
    Box<IdentifierType> ExternalReference;
    List<DescriptionType> Description;
    Box<ProductDefinitionType> ProductDefinition;

    ZYVO_B2MML_CLASS(ProductDefinitionRecordType);
};

struct WorkPerformanceRecordType {
    Box<IdentifierType> EntryID;
    Box<RecordObjectTypeType> ObjectType;
    Box<DateTimeType> TimeStamp;
    Box<IdentifierType> ExternalReference;
    List<DescriptionType> Description;
    Box<WorkPerformanceType> WorkPerformaance;

    ZYVO_B2MML_CLASS(WorkPerformanceRecordType);
};

struct WorkScheduleRecordType {
    Box<IdentifierType> EntryID;
    Box<RecordObjectTypeType> ObjectType;
    Box<DateTimeType> TimeStamp;
    Box<IdentifierType> ExternalReference;
    List<DescriptionType> Description;
    Box<WorkScheduleType> WorkSchedule;

    ZYVO_B2MML_CLASS(WorkScheduleRecordType);
};

struct WorkMasterRecordType {
    Box<IdentifierType> EntryID;
    Box<RecordObjectTypeType> ObjectType;
    Box<DateTimeType> TimeStamp;
    Box<IdentifierType> ExternalReference;
    List<DescriptionType> Description;
    Box<WorkMasterType> WorkMaster;

    ZYVO_B2MML_CLASS(WorkMasterRecordType);
};

struct WorkDirectiveRecordType {
    Box<IdentifierType> EntryID;
    Box<RecordObjectTypeType> ObjectType;
    Box<DateTimeType> TimeStamp;
    Box<IdentifierType> ExternalReference;
    List<DescriptionType> Description;
    Box<WorkDirectiveType> WorkDirective;

    ZYVO_B2MML_CLASS(WorkDirectiveRecordType);
};

// global element "GetBatchProductionRecord"
struct GetBatchProductionRecordType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<GetBatchProductionRecordTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(GetBatchProductionRecordType);
};

// anonymous type
struct GetBatchProductionRecordTypeDataArea {
    List<std::string> Get;
    List<BatchProductionRecordType> BatchProductionRecord;

    ZYVO_B2MML_CLASS(GetBatchProductionRecordTypeDataArea);
};

// global element "ShowBatchProductionRecord"
struct ShowBatchProductionRecordType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ShowBatchProductionRecordTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ShowBatchProductionRecordType);
};

// anonymous type
struct ShowBatchProductionRecordTypeDataArea {
    Box<TransShowType> Show;
    List<BatchProductionRecordType> BatchProductionRecord;

    ZYVO_B2MML_CLASS(ShowBatchProductionRecordTypeDataArea);
};

// global element "ProcessBatchProductionRecord"
struct ProcessBatchProductionRecordType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ProcessBatchProductionRecordTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ProcessBatchProductionRecordType);
};

// anonymous type
struct ProcessBatchProductionRecordTypeDataArea {
    Box<TransProcessType> Process;
    List<BatchProductionRecordType> BatchProductionRecord;

    ZYVO_B2MML_CLASS(ProcessBatchProductionRecordTypeDataArea);
};

// global element "AcknowledgeBatchProductionRecord"
struct AcknowledgeBatchProductionRecordType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<AcknowledgeBatchProductionRecordTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(AcknowledgeBatchProductionRecordType);
};

// anonymous type
struct AcknowledgeBatchProductionRecordTypeDataArea {
    Box<TransAcknowledgeType> Acknowledge;
    List<BatchProductionRecordType> BatchProductionRecord;

    ZYVO_B2MML_CLASS(AcknowledgeBatchProductionRecordTypeDataArea);
};

// global element "ChangeBatchProductionRecord"
struct ChangeBatchProductionRecordType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<ChangeBatchProductionRecordTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(ChangeBatchProductionRecordType);
};

// anonymous type
struct ChangeBatchProductionRecordTypeDataArea {
    Box<TransChangeType> Change;
    List<BatchProductionRecordType> BatchProductionRecord;

    ZYVO_B2MML_CLASS(ChangeBatchProductionRecordTypeDataArea);
};

// global element "RespondBatchProductionRecord"
struct RespondBatchProductionRecordType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<RespondBatchProductionRecordTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(RespondBatchProductionRecordType);
};

// anonymous type
struct RespondBatchProductionRecordTypeDataArea {
    Box<TransRespondType> Respond;
    List<BatchProductionRecordType> BatchProductionRecord;

    ZYVO_B2MML_CLASS(RespondBatchProductionRecordTypeDataArea);
};

// global element "CancelBatchProductionRecord"
struct CancelBatchProductionRecordType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<CancelBatchProductionRecordTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(CancelBatchProductionRecordType);
};

// anonymous type
struct CancelBatchProductionRecordTypeDataArea {
    List<TransActionCriteriaType> Cancel;
    List<BatchProductionRecordType> BatchProductionRecord;

    ZYVO_B2MML_CLASS(CancelBatchProductionRecordTypeDataArea);
};

// global element "SyncBatchProductionRecord"
struct SyncBatchProductionRecordType {
    Box<TransApplicationAreaType> ApplicationArea;
    Box<SyncBatchProductionRecordTypeDataArea> DataArea;
    std::optional<std::string> releaseID;
    std::optional<std::string> versionID;

    ZYVO_B2MML_CLASS(SyncBatchProductionRecordType);
};

// anonymous type
struct SyncBatchProductionRecordTypeDataArea {
    List<TransActionCriteriaType> Sync;
    List<BatchProductionRecordType> BatchProductionRecord;

    ZYVO_B2MML_CLASS(SyncBatchProductionRecordTypeDataArea);
};

template <>
inline const ClassInfo& ClassOf<BatchProductionRecordType>() {
    return Classes::BatchProductionRecordType;
}
template <>
inline const ClassInfo& ClassOf<RecordObjectType1Type>() {
    return Classes::RecordObjectType1Type;
}
template <>
inline const ClassInfo& ClassOf<RecordObjectTypeType>() {
    return Classes::RecordObjectTypeType;
}
template <>
inline const ClassInfo& ClassOf<ChangeType>() {
    return Classes::ChangeType;
}
template <>
inline const ClassInfo& ClassOf<CommentType>() {
    return Classes::CommentType;
}
template <>
inline const ClassInfo& ClassOf<DataSetType>() {
    return Classes::DataSetType;
}
template <>
inline const ClassInfo& ClassOf<TimeSpecificationType>() {
    return Classes::TimeSpecificationType;
}
template <>
inline const ClassInfo& ClassOf<TagSpecificationType>() {
    return Classes::TagSpecificationType;
}
template <>
inline const ClassInfo& ClassOf<DelimitedDataBlockType>() {
    return Classes::DelimitedDataBlockType;
}
template <>
inline const ClassInfo& ClassOf<OrderedDataType>() {
    return Classes::OrderedDataType;
}
template <>
inline const ClassInfo& ClassOf<DataValueType>() {
    return Classes::DataValueType;
}
template <>
inline const ClassInfo& ClassOf<SingleEventType>() {
    return Classes::SingleEventType;
}
template <>
inline const ClassInfo& ClassOf<EventType1Type>() {
    return Classes::EventType1Type;
}
template <>
inline const ClassInfo& ClassOf<EventTypeType>() {
    return Classes::EventTypeType;
}
template <>
inline const ClassInfo& ClassOf<EventSubType1Type>() {
    return Classes::EventSubType1Type;
}
template <>
inline const ClassInfo& ClassOf<EventSubTypeType>() {
    return Classes::EventSubTypeType;
}
template <>
inline const ClassInfo& ClassOf<AlarmDataType>() {
    return Classes::AlarmDataType;
}
template <>
inline const ClassInfo& ClassOf<UserAttributeType>() {
    return Classes::UserAttributeType;
}
template <>
inline const ClassInfo& ClassOf<PersonnelIdentificationManifestType>() {
    return Classes::PersonnelIdentificationManifestType;
}
template <>
inline const ClassInfo& ClassOf<ResourceQualificationsManifestType>() {
    return Classes::ResourceQualificationsManifestType;
}
template <>
inline const ClassInfo& ClassOf<SampleType>() {
    return Classes::SampleType;
}
template <>
inline const ClassInfo& ClassOf<SampleTestType>() {
    return Classes::SampleTestType;
}
template <>
inline const ClassInfo& ClassOf<SampleTestResultType>() {
    return Classes::SampleTestResultType;
}
template <>
inline const ClassInfo& ClassOf<ControlRecipeRecordType>() {
    return Classes::ControlRecipeRecordType;
}
template <>
inline const ClassInfo& ClassOf<MasterRecipeRecordType>() {
    return Classes::MasterRecipeRecordType;
}
template <>
inline const ClassInfo& ClassOf<RecipeElementRecordType>() {
    return Classes::RecipeElementRecordType;
}
template <>
inline const ClassInfo& ClassOf<OperationsPerformanceRecordType>() {
    return Classes::OperationsPerformanceRecordType;
}
template <>
inline const ClassInfo& ClassOf<OperationsScheduleRecordType>() {
    return Classes::OperationsScheduleRecordType;
}
template <>
inline const ClassInfo& ClassOf<OperationsDefinitionRecordType>() {
    return Classes::OperationsDefinitionRecordType;
}
template <>
inline const ClassInfo& ClassOf<ProductionPerformanceRecordType>() {
    return Classes::ProductionPerformanceRecordType;
}
template <>
inline const ClassInfo& ClassOf<ProductionScheduleRecordType>() {
    return Classes::ProductionScheduleRecordType;
}
template <>
inline const ClassInfo& ClassOf<ProductDefinitionRecordType>() {
    return Classes::ProductDefinitionRecordType;
}
template <>
inline const ClassInfo& ClassOf<WorkPerformanceRecordType>() {
    return Classes::WorkPerformanceRecordType;
}
template <>
inline const ClassInfo& ClassOf<WorkScheduleRecordType>() {
    return Classes::WorkScheduleRecordType;
}
template <>
inline const ClassInfo& ClassOf<WorkMasterRecordType>() {
    return Classes::WorkMasterRecordType;
}
template <>
inline const ClassInfo& ClassOf<WorkDirectiveRecordType>() {
    return Classes::WorkDirectiveRecordType;
}
template <>
inline const ClassInfo& ClassOf<GetBatchProductionRecordType>() {
    return Classes::GetBatchProductionRecordType;
}
template <>
inline const ClassInfo& ClassOf<GetBatchProductionRecordTypeDataArea>() {
    return Classes::GetBatchProductionRecordTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ShowBatchProductionRecordType>() {
    return Classes::ShowBatchProductionRecordType;
}
template <>
inline const ClassInfo& ClassOf<ShowBatchProductionRecordTypeDataArea>() {
    return Classes::ShowBatchProductionRecordTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ProcessBatchProductionRecordType>() {
    return Classes::ProcessBatchProductionRecordType;
}
template <>
inline const ClassInfo& ClassOf<ProcessBatchProductionRecordTypeDataArea>() {
    return Classes::ProcessBatchProductionRecordTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeBatchProductionRecordType>() {
    return Classes::AcknowledgeBatchProductionRecordType;
}
template <>
inline const ClassInfo& ClassOf<AcknowledgeBatchProductionRecordTypeDataArea>() {
    return Classes::AcknowledgeBatchProductionRecordTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<ChangeBatchProductionRecordType>() {
    return Classes::ChangeBatchProductionRecordType;
}
template <>
inline const ClassInfo& ClassOf<ChangeBatchProductionRecordTypeDataArea>() {
    return Classes::ChangeBatchProductionRecordTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<RespondBatchProductionRecordType>() {
    return Classes::RespondBatchProductionRecordType;
}
template <>
inline const ClassInfo& ClassOf<RespondBatchProductionRecordTypeDataArea>() {
    return Classes::RespondBatchProductionRecordTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<CancelBatchProductionRecordType>() {
    return Classes::CancelBatchProductionRecordType;
}
template <>
inline const ClassInfo& ClassOf<CancelBatchProductionRecordTypeDataArea>() {
    return Classes::CancelBatchProductionRecordTypeDataArea;
}
template <>
inline const ClassInfo& ClassOf<SyncBatchProductionRecordType>() {
    return Classes::SyncBatchProductionRecordType;
}
template <>
inline const ClassInfo& ClassOf<SyncBatchProductionRecordTypeDataArea>() {
    return Classes::SyncBatchProductionRecordTypeDataArea;
}

}  // namespace Zyvo::Isa95::B2MML::v0600
