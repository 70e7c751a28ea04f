// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#include "isa95/b2mml/ClassOps.hpp"
#include "isa95/b2mml/generated/BatchProductionRecord.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

ZYVO_B2MML_CLASS_DEFAULTS(BatchProductionRecordType);

ZYVO_B2MML_CLASS_DEFAULTS(RecordObjectTypeType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeType);

ZYVO_B2MML_CLASS_DEFAULTS(CommentType);

ZYVO_B2MML_CLASS_DEFAULTS(DataSetType);

ZYVO_B2MML_CLASS_DEFAULTS(TimeSpecificationType);

ZYVO_B2MML_CLASS_DEFAULTS(TagSpecificationType);

ZYVO_B2MML_CLASS_DEFAULTS(DelimitedDataBlockType);

ZYVO_B2MML_CLASS_DEFAULTS(OrderedDataType);

ZYVO_B2MML_CLASS_DEFAULTS(DataValueType);

ZYVO_B2MML_CLASS_DEFAULTS(SingleEventType);

ZYVO_B2MML_CLASS_DEFAULTS(EventTypeType);

ZYVO_B2MML_CLASS_DEFAULTS(EventSubTypeType);

ZYVO_B2MML_CLASS_DEFAULTS(AlarmDataType);

ZYVO_B2MML_CLASS_DEFAULTS(UserAttributeType);

ZYVO_B2MML_CLASS_DEFAULTS(PersonnelIdentificationManifestType);

ZYVO_B2MML_CLASS_DEFAULTS(ResourceQualificationsManifestType);

ZYVO_B2MML_CLASS_DEFAULTS(SampleType);

ZYVO_B2MML_CLASS_DEFAULTS(SampleTestType);

ZYVO_B2MML_CLASS_DEFAULTS(SampleTestResultType);

ZYVO_B2MML_CLASS_DEFAULTS(ControlRecipeRecordType);

ZYVO_B2MML_CLASS_DEFAULTS(MasterRecipeRecordType);

ZYVO_B2MML_CLASS_DEFAULTS(RecipeElementRecordType);

ZYVO_B2MML_CLASS_DEFAULTS(OperationsPerformanceRecordType);

ZYVO_B2MML_CLASS_DEFAULTS(OperationsScheduleRecordType);

ZYVO_B2MML_CLASS_DEFAULTS(OperationsDefinitionRecordType);

ZYVO_B2MML_CLASS_DEFAULTS(ProductionPerformanceRecordType);

ZYVO_B2MML_CLASS_DEFAULTS(ProductionScheduleRecordType);

ZYVO_B2MML_CLASS_DEFAULTS(ProductDefinitionRecordType);

ZYVO_B2MML_CLASS_DEFAULTS(WorkPerformanceRecordType);

ZYVO_B2MML_CLASS_DEFAULTS(WorkScheduleRecordType);

ZYVO_B2MML_CLASS_DEFAULTS(WorkMasterRecordType);

ZYVO_B2MML_CLASS_DEFAULTS(WorkDirectiveRecordType);

ZYVO_B2MML_CLASS_DEFAULTS(GetBatchProductionRecordType);

ZYVO_B2MML_CLASS_DEFAULTS(GetBatchProductionRecordTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowBatchProductionRecordType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowBatchProductionRecordTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessBatchProductionRecordType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessBatchProductionRecordTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeBatchProductionRecordType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeBatchProductionRecordTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeBatchProductionRecordType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeBatchProductionRecordTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondBatchProductionRecordType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondBatchProductionRecordTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelBatchProductionRecordType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelBatchProductionRecordTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncBatchProductionRecordType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncBatchProductionRecordTypeDataArea);

namespace {

constexpr MemberInfo kBatchProductionRecordTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->ID; }},
    {.Name = "EntryID", .JsonKey = "entryID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "EntryID", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->EntryID; }},
    {.Name = "ObjectType", .JsonKey = "objectType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RecordObjectTypeType, .XmlName = "ObjectType", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->ObjectType; }},
    {.Name = "TimeStamp", .JsonKey = "timeStamp", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DateTimeType, .XmlName = "TimeStamp", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->TimeStamp; }},
    {.Name = "ExternalReference", .JsonKey = "externalReference", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ExternalReference", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->ExternalReference; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->Description; }},
    {.Name = "EquipmentScope", .JsonKey = "equipmentScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "EquipmentScope", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->EquipmentScope; }},
    {.Name = "PublishedDate", .JsonKey = "publishedDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DateTimeType, .XmlName = "PublishedDate", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->PublishedDate; }},
    {.Name = "CreationDate", .JsonKey = "creationDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DateTimeType, .XmlName = "CreationDate", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->CreationDate; }},
    {.Name = "BatchID", .JsonKey = "batchID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "BatchID", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->BatchID; }},
    {.Name = "BatchProductionRecordSpec", .JsonKey = "batchProductionRecordSpec", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "BatchProductionRecordSpec", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->BatchProductionRecordSpec; }},
    {.Name = "CampaignID", .JsonKey = "campaignID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "CampaignID", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->CampaignID; }},
    {.Name = "ChangeIndication", .JsonKey = "changeIndication", .Kind = MemberKind::Element, .Value = ValueKind::Text, .XmlName = "ChangeIndication", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->ChangeIndication; }},
    {.Name = "Delimiter", .JsonKey = "delimiter", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TextType, .XmlName = "Delimiter", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->Delimiter; }},
    {.Name = "EquipmentID", .JsonKey = "equipmentID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "EquipmentID", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->EquipmentID; }},
    {.Name = "ExpirationDate", .JsonKey = "expirationDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DateTimeType, .XmlName = "ExpirationDate", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->ExpirationDate; }},
    {.Name = "Language", .JsonKey = "language", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CodeType, .XmlName = "Language", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->Language; }},
    {.Name = "LastChangedDate", .JsonKey = "lastChangedDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DateTimeType, .XmlName = "LastChangedDate", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->LastChangedDate; }},
    {.Name = "LotID", .JsonKey = "lotID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "LotID", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->LotID; }},
    {.Name = "MaterialDefinitionID", .JsonKey = "materialDefinitionID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "MaterialDefinitionID", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->MaterialDefinitionID; }},
    {.Name = "PhysicalAssetID", .JsonKey = "physicalAssetID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "PhysicalAssetID", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->PhysicalAssetID; }},
    {.Name = "RecordStatus", .JsonKey = "recordStatus", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CodeType, .XmlName = "RecordStatus", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->RecordStatus; }},
    {.Name = "Version", .JsonKey = "version", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "Version", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->Version; }},
    {.Name = "ChangeHistory", .JsonKey = "changeHistory", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::ChangeType, .XmlName = "ChangeHistory", .XmlItemName = "Change", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->ChangeHistory; }},
    {.Name = "Comments", .JsonKey = "comments", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::CommentType, .XmlName = "Comments", .XmlItemName = "Comment", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->Comments; }},
    {.Name = "ControlRecipes", .JsonKey = "controlRecipes", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::ControlRecipeRecordType, .XmlName = "ControlRecipes", .XmlItemName = "ControlRecipeRecord", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->ControlRecipes; }},
    {.Name = "DataSets", .JsonKey = "dataSets", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::DataSetType, .XmlName = "DataSets", .XmlItemName = "DataSet", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->DataSets; }},
    {.Name = "Events", .JsonKey = "events", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::SingleEventType, .XmlName = "Events", .XmlItemName = "Event", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->Events; }},
    {.Name = "MasterRecipes", .JsonKey = "masterRecipes", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::MasterRecipeRecordType, .XmlName = "MasterRecipes", .XmlItemName = "MasterRecipeRecord", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->MasterRecipes; }},
    {.Name = "PersonnelIdentification", .JsonKey = "personnelIdentification", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::PersonnelIdentificationManifestType, .XmlName = "PersonnelIdentification", .XmlItemName = "PersonnelIdentificationManifest", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->PersonnelIdentification; }},
    {.Name = "OperationsDefinitions", .JsonKey = "operationsDefinitions", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::OperationsDefinitionRecordType, .XmlName = "OperationsDefinitions", .XmlItemName = "OperationsDefinitionRecord", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->OperationsDefinitions; }},
    {.Name = "OperationsPerformances", .JsonKey = "operationsPerformances", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::OperationsPerformanceRecordType, .XmlName = "OperationsPerformances", .XmlItemName = "OperationsPerformanceRecord", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->OperationsPerformances; }},
    {.Name = "OperationsSchedules", .JsonKey = "operationsSchedules", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::OperationsScheduleRecordType, .XmlName = "OperationsSchedules", .XmlItemName = "OperationsScheduleRecord", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->OperationsSchedules; }},
    {.Name = "ProductDefinitions", .JsonKey = "productDefinitions", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::ProductDefinitionRecordType, .XmlName = "ProductDefinitions", .XmlItemName = "ProductDefinitionRecord", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->ProductDefinitions; }},
    {.Name = "ProductionPerformances", .JsonKey = "productionPerformances", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::ProductionPerformanceRecordType, .XmlName = "ProductionPerformances", .XmlItemName = "ProductionPerformanceRecord", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->ProductionPerformances; }},
    {.Name = "ProductionSchedules", .JsonKey = "productionSchedules", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::ProductionScheduleRecordType, .XmlName = "ProductionSchedules", .XmlItemName = "ProductionScheduleRecord", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->ProductionSchedules; }},
    {.Name = "RecipeElements", .JsonKey = "recipeElements", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::RecipeElementRecordType, .XmlName = "RecipeElements", .XmlItemName = "RecipeElementRecord", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->RecipeElements; }},
    {.Name = "ResourceQualifications", .JsonKey = "resourceQualifications", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::ResourceQualificationsManifestType, .XmlName = "ResourceQualifications", .XmlItemName = "ResourceQualificationsManifest", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->ResourceQualifications; }},
    {.Name = "Samples", .JsonKey = "samples", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::SampleType, .XmlName = "Samples", .XmlItemName = "Sample", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->Samples; }},
    {.Name = "WorkDirectives", .JsonKey = "workDirectives", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::WorkDirectiveRecordType, .XmlName = "WorkDirectives", .XmlItemName = "WorkDirectiverRecord", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->WorkDirectives; }},
    {.Name = "WorkMasters", .JsonKey = "workMasters", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::WorkMasterRecordType, .XmlName = "WorkMasters", .XmlItemName = "WorkMasterRecord", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->WorkMasters; }},
    {.Name = "WorkPerformances", .JsonKey = "workPerformances", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::WorkPerformanceRecordType, .XmlName = "WorkPerformances", .XmlItemName = "WorkPerformanceRecord", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->WorkPerformances; }},
    {.Name = "WorkSchedules", .JsonKey = "workSchedules", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::WorkScheduleRecordType, .XmlName = "WorkSchedules", .XmlItemName = "WorkScheduleRecord", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->WorkSchedules; }},
    {.Name = "BatchProductionRecord", .JsonKey = "batchProductionRecord", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::BatchProductionRecordType, .XmlName = "BatchProductionRecord", .Field = [](void* o) -> void* { return &static_cast<BatchProductionRecordType*>(o)->BatchProductionRecord; }},
};

constexpr const ClassInfo* kRecordObjectType1TypeDerived[] = {
    &Classes::RecordObjectTypeType,
};

constexpr MemberInfo kRecordObjectTypeTypeMembers[] = {
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<RecordObjectTypeType*>(o)->OtherValue; }},
};

constexpr MemberInfo kChangeTypeMembers[] = {
    {.Name = "EntryID", .JsonKey = "entryID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "EntryID", .Field = [](void* o) -> void* { return &static_cast<ChangeType*>(o)->EntryID; }},
    {.Name = "ObjectType", .JsonKey = "objectType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RecordObjectTypeType, .XmlName = "ObjectType", .Field = [](void* o) -> void* { return &static_cast<ChangeType*>(o)->ObjectType; }},
    {.Name = "TimeStamp", .JsonKey = "timeStamp", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DateTimeType, .XmlName = "TimeStamp", .Field = [](void* o) -> void* { return &static_cast<ChangeType*>(o)->TimeStamp; }},
    {.Name = "ExternalReference", .JsonKey = "externalReference", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ExternalReference", .Field = [](void* o) -> void* { return &static_cast<ChangeType*>(o)->ExternalReference; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<ChangeType*>(o)->Description; }},
    {.Name = "RecordReference", .JsonKey = "recordReference", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "RecordReference", .Field = [](void* o) -> void* { return &static_cast<ChangeType*>(o)->RecordReference; }},
    {.Name = "PrechangeData", .JsonKey = "prechangeData", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "PrechangeData", .XmlNillable = true, .Field = [](void* o) -> void* { return &static_cast<ChangeType*>(o)->PrechangeData; }},
    {.Name = "Reason", .JsonKey = "reason", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::TextType, .XmlName = "Reason", .Field = [](void* o) -> void* { return &static_cast<ChangeType*>(o)->Reason; }},
};

constexpr MemberInfo kCommentTypeMembers[] = {
    {.Name = "EntryID", .JsonKey = "entryID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "EntryID", .Field = [](void* o) -> void* { return &static_cast<CommentType*>(o)->EntryID; }},
    {.Name = "ObjectType", .JsonKey = "objectType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RecordObjectTypeType, .XmlName = "ObjectType", .Field = [](void* o) -> void* { return &static_cast<CommentType*>(o)->ObjectType; }},
    {.Name = "TimeStamp", .JsonKey = "timeStamp", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DateTimeType, .XmlName = "TimeStamp", .Field = [](void* o) -> void* { return &static_cast<CommentType*>(o)->TimeStamp; }},
    {.Name = "ExternalReference", .JsonKey = "externalReference", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ExternalReference", .Field = [](void* o) -> void* { return &static_cast<CommentType*>(o)->ExternalReference; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<CommentType*>(o)->Description; }},
    {.Name = "RecordReference", .JsonKey = "recordReference", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "RecordReference", .Field = [](void* o) -> void* { return &static_cast<CommentType*>(o)->RecordReference; }},
    {.Name = "CommentText", .JsonKey = "commentText", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::TextType, .XmlName = "CommentText", .Field = [](void* o) -> void* { return &static_cast<CommentType*>(o)->CommentText; }},
    {.Name = "PersonID", .JsonKey = "personID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::NameType, .XmlName = "PersonID", .Field = [](void* o) -> void* { return &static_cast<CommentType*>(o)->PersonID; }},
};

constexpr XmlAlternative kDataSetTypeItemsChoices[] = {{"DelimitedDataBlock", &Classes::DelimitedDataBlockType}, {"OrderedData", &Classes::OrderedDataType}};

constexpr MemberInfo kDataSetTypeMembers[] = {
    {.Name = "EntryID", .JsonKey = "entryID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "EntryID", .Field = [](void* o) -> void* { return &static_cast<DataSetType*>(o)->EntryID; }},
    {.Name = "ObjectType", .JsonKey = "objectType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RecordObjectTypeType, .XmlName = "ObjectType", .Field = [](void* o) -> void* { return &static_cast<DataSetType*>(o)->ObjectType; }},
    {.Name = "TimeStamp", .JsonKey = "timeStamp", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DateTimeType, .XmlName = "TimeStamp", .Field = [](void* o) -> void* { return &static_cast<DataSetType*>(o)->TimeStamp; }},
    {.Name = "ExternalReference", .JsonKey = "externalReference", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ExternalReference", .Field = [](void* o) -> void* { return &static_cast<DataSetType*>(o)->ExternalReference; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<DataSetType*>(o)->Description; }},
    {.Name = "TrendSystemReference", .JsonKey = "trendSystemReference", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "TrendSystemReference", .Field = [](void* o) -> void* { return &static_cast<DataSetType*>(o)->TrendSystemReference; }},
    {.Name = "StartTime", .JsonKey = "startTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DateTimeType, .XmlName = "StartTime", .Field = [](void* o) -> void* { return &static_cast<DataSetType*>(o)->StartTime; }},
    {.Name = "EndTime", .JsonKey = "endTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DateTimeType, .XmlName = "EndTime", .Field = [](void* o) -> void* { return &static_cast<DataSetType*>(o)->EndTime; }},
    {.Name = "TimeSpecification", .JsonKey = "timeSpecification", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TimeSpecificationType, .XmlName = "TimeSpecification", .Field = [](void* o) -> void* { return &static_cast<DataSetType*>(o)->TimeSpecification; }},
    {.Name = "TagSpecification", .JsonKey = "tagSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::TagSpecificationType, .XmlName = "TagSpecification", .Field = [](void* o) -> void* { return &static_cast<DataSetType*>(o)->TagSpecification; }},
    {.Name = "Items", .JsonKey = "items", .Kind = MemberKind::Choice, .Value = ValueKind::AnyItem, .XmlChoices = kDataSetTypeItemsChoices, .Field = [](void* o) -> void* { return &static_cast<DataSetType*>(o)->Items; }},
};

constexpr MemberInfo kTimeSpecificationTypeMembers[] = {
    {.Name = "Relative", .JsonKey = "relative", .Kind = MemberKind::Element, .Value = ValueKind::Boolean, .XmlName = "Relative", .PresenceFlag = 1, .Field = [](void* o) -> void* { return &static_cast<TimeSpecificationType*>(o)->Relative; }},
    {.Name = "RelativeSpecified", .JsonKey = "relativeSpecified", .Kind = MemberKind::PresenceFlag, .Value = ValueKind::Boolean, .Field = [](void* o) -> void* { return &static_cast<TimeSpecificationType*>(o)->RelativeSpecified; }},
    {.Name = "OffsetTime", .JsonKey = "offsetTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DateTimeType, .XmlName = "OffsetTime", .Field = [](void* o) -> void* { return &static_cast<TimeSpecificationType*>(o)->OffsetTime; }},
};

constexpr MemberInfo kTagSpecificationTypeMembers[] = {
    {.Name = "TagIndex", .JsonKey = "tagIndex", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::NumericType, .XmlName = "TagIndex", .Field = [](void* o) -> void* { return &static_cast<TagSpecificationType*>(o)->TagIndex; }},
    {.Name = "DataType", .JsonKey = "dataType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DataTypeType, .XmlName = "DataType", .XmlNillable = true, .Field = [](void* o) -> void* { return &static_cast<TagSpecificationType*>(o)->DataType; }},
    {.Name = "UnitOfMeasure", .JsonKey = "unitOfMeasure", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::UnitOfMeasureType, .XmlName = "UnitOfMeasure", .XmlNillable = true, .Field = [](void* o) -> void* { return &static_cast<TagSpecificationType*>(o)->UnitOfMeasure; }},
    {.Name = "DataSource", .JsonKey = "dataSource", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "DataSource", .Field = [](void* o) -> void* { return &static_cast<TagSpecificationType*>(o)->DataSource; }},
    {.Name = "Alias", .JsonKey = "alias", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "Alias", .Field = [](void* o) -> void* { return &static_cast<TagSpecificationType*>(o)->Alias; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<TagSpecificationType*>(o)->Description; }},
    {.Name = "EquipmentID", .JsonKey = "equipmentID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "EquipmentID", .Field = [](void* o) -> void* { return &static_cast<TagSpecificationType*>(o)->EquipmentID; }},
    {.Name = "PhysicalAssetID", .JsonKey = "physicalAssetID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "PhysicalAssetID", .Field = [](void* o) -> void* { return &static_cast<TagSpecificationType*>(o)->PhysicalAssetID; }},
    {.Name = "ProceduralElementReference", .JsonKey = "proceduralElementReference", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ProceduralElementReference", .Field = [](void* o) -> void* { return &static_cast<TagSpecificationType*>(o)->ProceduralElementReference; }},
    {.Name = "Deadband", .JsonKey = "deadband", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Deadband", .Field = [](void* o) -> void* { return &static_cast<TagSpecificationType*>(o)->Deadband; }},
    {.Name = "SignificantDigits", .JsonKey = "significantDigits", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "SignificantDigits", .Field = [](void* o) -> void* { return &static_cast<TagSpecificationType*>(o)->SignificantDigits; }},
    {.Name = "DataCompression", .JsonKey = "dataCompression", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "DataCompression", .Field = [](void* o) -> void* { return &static_cast<TagSpecificationType*>(o)->DataCompression; }},
    {.Name = "SamplingType", .JsonKey = "samplingType", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "SamplingType", .Field = [](void* o) -> void* { return &static_cast<TagSpecificationType*>(o)->SamplingType; }},
};

constexpr MemberInfo kDelimitedDataBlockTypeMembers[] = {
    {.Name = "TagDelimiter", .JsonKey = "tagDelimiter", .Kind = MemberKind::Element, .Value = ValueKind::Text, .XmlName = "TagDelimiter", .Field = [](void* o) -> void* { return &static_cast<DelimitedDataBlockType*>(o)->TagDelimiter; }},
    {.Name = "OrderDelimiter", .JsonKey = "orderDelimiter", .Kind = MemberKind::Element, .Value = ValueKind::Text, .XmlName = "OrderDelimiter", .Field = [](void* o) -> void* { return &static_cast<DelimitedDataBlockType*>(o)->OrderDelimiter; }},
    {.Name = "DelimitedData", .JsonKey = "delimitedData", .Kind = MemberKind::Element, .Value = ValueKind::Text, .XmlName = "DelimitedData", .Field = [](void* o) -> void* { return &static_cast<DelimitedDataBlockType*>(o)->DelimitedData; }},
};

constexpr MemberInfo kOrderedDataTypeMembers[] = {
    {.Name = "OrderIndex", .JsonKey = "orderIndex", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::NumericType, .XmlName = "OrderIndex", .Field = [](void* o) -> void* { return &static_cast<OrderedDataType*>(o)->OrderIndex; }},
    {.Name = "TimeValue", .JsonKey = "timeValue", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DateTimeType, .XmlName = "TimeValue", .Field = [](void* o) -> void* { return &static_cast<OrderedDataType*>(o)->TimeValue; }},
    {.Name = "DataValue", .JsonKey = "dataValue", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DataValueType, .XmlName = "DataValue", .Field = [](void* o) -> void* { return &static_cast<OrderedDataType*>(o)->DataValue; }},
};

constexpr MemberInfo kDataValueTypeMembers[] = {
    {.Name = "TagIndex", .JsonKey = "tagIndex", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::NumericType, .XmlName = "TagIndex", .Field = [](void* o) -> void* { return &static_cast<DataValueType*>(o)->TagIndex; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Text, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<DataValueType*>(o)->Value; }},
    {.Name = "Quality", .JsonKey = "quality", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "Quality", .Field = [](void* o) -> void* { return &static_cast<DataValueType*>(o)->Quality; }},
};

constexpr MemberInfo kSingleEventTypeMembers[] = {
    {.Name = "EntryID", .JsonKey = "entryID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "EntryID", .Field = [](void* o) -> void* { return &static_cast<SingleEventType*>(o)->EntryID; }},
    {.Name = "ObjectType", .JsonKey = "objectType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RecordObjectTypeType, .XmlName = "ObjectType", .Field = [](void* o) -> void* { return &static_cast<SingleEventType*>(o)->ObjectType; }},
    {.Name = "TimeStamp", .JsonKey = "timeStamp", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DateTimeType, .XmlName = "TimeStamp", .Field = [](void* o) -> void* { return &static_cast<SingleEventType*>(o)->TimeStamp; }},
    {.Name = "ExternalReference", .JsonKey = "externalReference", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ExternalReference", .Field = [](void* o) -> void* { return &static_cast<SingleEventType*>(o)->ExternalReference; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<SingleEventType*>(o)->Description; }},
    {.Name = "EventType", .JsonKey = "eventType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EventTypeType, .XmlName = "EventType", .Field = [](void* o) -> void* { return &static_cast<SingleEventType*>(o)->EventType; }},
    {.Name = "EventSubType", .JsonKey = "eventSubType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EventSubTypeType, .XmlName = "EventSubType", .XmlNillable = true, .Field = [](void* o) -> void* { return &static_cast<SingleEventType*>(o)->EventSubType; }},
    {.Name = "EquipmentID", .JsonKey = "equipmentID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "EquipmentID", .Field = [](void* o) -> void* { return &static_cast<SingleEventType*>(o)->EquipmentID; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<SingleEventType*>(o)->Value; }},
    {.Name = "PreviousValue", .JsonKey = "previousValue", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "PreviousValue", .Field = [](void* o) -> void* { return &static_cast<SingleEventType*>(o)->PreviousValue; }},
    {.Name = "MessageText", .JsonKey = "messageText", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::TextType, .XmlName = "MessageText", .Field = [](void* o) -> void* { return &static_cast<SingleEventType*>(o)->MessageText; }},
    {.Name = "PersonID", .JsonKey = "personID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::NameType, .XmlName = "PersonID", .Field = [](void* o) -> void* { return &static_cast<SingleEventType*>(o)->PersonID; }},
    {.Name = "ComputerID", .JsonKey = "computerID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ComputerID", .Field = [](void* o) -> void* { return &static_cast<SingleEventType*>(o)->ComputerID; }},
    {.Name = "PhysicalAssetID", .JsonKey = "physicalAssetID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "PhysicalAssetID", .Field = [](void* o) -> void* { return &static_cast<SingleEventType*>(o)->PhysicalAssetID; }},
    {.Name = "ProceduralElementReference", .JsonKey = "proceduralElementReference", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ProceduralElementReference", .Field = [](void* o) -> void* { return &static_cast<SingleEventType*>(o)->ProceduralElementReference; }},
    {.Name = "Category", .JsonKey = "category", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "Category", .Field = [](void* o) -> void* { return &static_cast<SingleEventType*>(o)->Category; }},
    {.Name = "AlarmData", .JsonKey = "alarmData", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::AlarmDataType, .XmlName = "AlarmData", .Field = [](void* o) -> void* { return &static_cast<SingleEventType*>(o)->AlarmData; }},
    {.Name = "AssociatedEventID", .JsonKey = "associatedEventID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "AssociatedEventID", .Field = [](void* o) -> void* { return &static_cast<SingleEventType*>(o)->AssociatedEventID; }},
    {.Name = "UserAttribute", .JsonKey = "userAttribute", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::UserAttributeType, .XmlName = "UserAttribute", .Field = [](void* o) -> void* { return &static_cast<SingleEventType*>(o)->UserAttribute; }},
};

constexpr const ClassInfo* kEventType1TypeDerived[] = {
    &Classes::EventTypeType,
};

constexpr MemberInfo kEventTypeTypeMembers[] = {
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<EventTypeType*>(o)->OtherValue; }},
};

constexpr const ClassInfo* kEventSubType1TypeDerived[] = {
    &Classes::EventSubTypeType,
};

constexpr MemberInfo kEventSubTypeTypeMembers[] = {
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<EventSubTypeType*>(o)->OtherValue; }},
};

constexpr MemberInfo kAlarmDataTypeMembers[] = {
    {.Name = "AlarmEvent", .JsonKey = "alarmEvent", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CodeType, .XmlName = "AlarmEvent", .Field = [](void* o) -> void* { return &static_cast<AlarmDataType*>(o)->AlarmEvent; }},
    {.Name = "AlarmType", .JsonKey = "alarmType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CodeType, .XmlName = "AlarmType", .Field = [](void* o) -> void* { return &static_cast<AlarmDataType*>(o)->AlarmType; }},
    {.Name = "AlarmLimit", .JsonKey = "alarmLimit", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "AlarmLimit", .Field = [](void* o) -> void* { return &static_cast<AlarmDataType*>(o)->AlarmLimit; }},
    {.Name = "Priority", .JsonKey = "priority", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "Priority", .Field = [](void* o) -> void* { return &static_cast<AlarmDataType*>(o)->Priority; }},
};

constexpr MemberInfo kUserAttributeTypeMembers[] = {
    {.Name = "AttributeID", .JsonKey = "attributeID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CodeType, .XmlName = "AttributeID", .Field = [](void* o) -> void* { return &static_cast<UserAttributeType*>(o)->AttributeID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::TextType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<UserAttributeType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<UserAttributeType*>(o)->Value; }},
};

constexpr MemberInfo kPersonnelIdentificationManifestTypeMembers[] = {
    {.Name = "EntryID", .JsonKey = "entryID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "EntryID", .Field = [](void* o) -> void* { return &static_cast<PersonnelIdentificationManifestType*>(o)->EntryID; }},
    {.Name = "ObjectType", .JsonKey = "objectType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RecordObjectTypeType, .XmlName = "ObjectType", .Field = [](void* o) -> void* { return &static_cast<PersonnelIdentificationManifestType*>(o)->ObjectType; }},
    {.Name = "TimeStamp", .JsonKey = "timeStamp", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DateTimeType, .XmlName = "TimeStamp", .Field = [](void* o) -> void* { return &static_cast<PersonnelIdentificationManifestType*>(o)->TimeStamp; }},
    {.Name = "ExternalReference", .JsonKey = "externalReference", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ExternalReference", .Field = [](void* o) -> void* { return &static_cast<PersonnelIdentificationManifestType*>(o)->ExternalReference; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<PersonnelIdentificationManifestType*>(o)->Description; }},
    {.Name = "RecordReference", .JsonKey = "recordReference", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "RecordReference", .Field = [](void* o) -> void* { return &static_cast<PersonnelIdentificationManifestType*>(o)->RecordReference; }},
    {.Name = "Name", .JsonKey = "name", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::NameType, .XmlName = "Name", .Field = [](void* o) -> void* { return &static_cast<PersonnelIdentificationManifestType*>(o)->Name; }},
    {.Name = "ChangeIndication", .JsonKey = "changeIndication", .Kind = MemberKind::Element, .Value = ValueKind::Text, .XmlName = "ChangeIndication", .Field = [](void* o) -> void* { return &static_cast<PersonnelIdentificationManifestType*>(o)->ChangeIndication; }},
    {.Name = "Reason", .JsonKey = "reason", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TextType, .XmlName = "Reason", .Field = [](void* o) -> void* { return &static_cast<PersonnelIdentificationManifestType*>(o)->Reason; }},
};

constexpr MemberInfo kResourceQualificationsManifestTypeMembers[] = {
    {.Name = "EntryID", .JsonKey = "entryID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "EntryID", .Field = [](void* o) -> void* { return &static_cast<ResourceQualificationsManifestType*>(o)->EntryID; }},
    {.Name = "ObjectType", .JsonKey = "objectType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RecordObjectTypeType, .XmlName = "ObjectType", .Field = [](void* o) -> void* { return &static_cast<ResourceQualificationsManifestType*>(o)->ObjectType; }},
    {.Name = "TimeStamp", .JsonKey = "timeStamp", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DateTimeType, .XmlName = "TimeStamp", .Field = [](void* o) -> void* { return &static_cast<ResourceQualificationsManifestType*>(o)->TimeStamp; }},
    {.Name = "ExternalReference", .JsonKey = "externalReference", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ExternalReference", .Field = [](void* o) -> void* { return &static_cast<ResourceQualificationsManifestType*>(o)->ExternalReference; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<ResourceQualificationsManifestType*>(o)->Description; }},
    {.Name = "RecordReference", .JsonKey = "recordReference", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "RecordReference", .Field = [](void* o) -> void* { return &static_cast<ResourceQualificationsManifestType*>(o)->RecordReference; }},
    {.Name = "ResourceID", .JsonKey = "resourceID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ResourceID", .Field = [](void* o) -> void* { return &static_cast<ResourceQualificationsManifestType*>(o)->ResourceID; }},
    {.Name = "ResourceUse", .JsonKey = "resourceUse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ResourceUse", .Field = [](void* o) -> void* { return &static_cast<ResourceQualificationsManifestType*>(o)->ResourceUse; }},
    {.Name = "ResourceType", .JsonKey = "resourceType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ResourceType", .Field = [](void* o) -> void* { return &static_cast<ResourceQualificationsManifestType*>(o)->ResourceType; }},
    {.Name = "QualificationStatus", .JsonKey = "qualificationStatus", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CodeType, .XmlName = "QualificationStatus", .Field = [](void* o) -> void* { return &static_cast<ResourceQualificationsManifestType*>(o)->QualificationStatus; }},
    {.Name = "EffectiveTimeStamp", .JsonKey = "effectiveTimeStamp", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DateTimeType, .XmlName = "EffectiveTimeStamp", .Field = [](void* o) -> void* { return &static_cast<ResourceQualificationsManifestType*>(o)->EffectiveTimeStamp; }},
    {.Name = "ExpirationTimeStamp", .JsonKey = "expirationTimeStamp", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DateTimeType, .XmlName = "ExpirationTimeStamp", .Field = [](void* o) -> void* { return &static_cast<ResourceQualificationsManifestType*>(o)->ExpirationTimeStamp; }},
};

constexpr MemberInfo kSampleTypeMembers[] = {
    {.Name = "EntryID", .JsonKey = "entryID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "EntryID", .Field = [](void* o) -> void* { return &static_cast<SampleType*>(o)->EntryID; }},
    {.Name = "ObjectType", .JsonKey = "objectType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RecordObjectTypeType, .XmlName = "ObjectType", .Field = [](void* o) -> void* { return &static_cast<SampleType*>(o)->ObjectType; }},
    {.Name = "TimeStamp", .JsonKey = "timeStamp", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DateTimeType, .XmlName = "TimeStamp", .Field = [](void* o) -> void* { return &static_cast<SampleType*>(o)->TimeStamp; }},
    {.Name = "ExternalReference", .JsonKey = "externalReference", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ExternalReference", .Field = [](void* o) -> void* { return &static_cast<SampleType*>(o)->ExternalReference; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<SampleType*>(o)->Description; }},
    {.Name = "SampleSourceID", .JsonKey = "sampleSourceID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "SampleSourceID", .Field = [](void* o) -> void* { return &static_cast<SampleType*>(o)->SampleSourceID; }},
    {.Name = "SampleSize", .JsonKey = "sampleSize", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "SampleSize", .Field = [](void* o) -> void* { return &static_cast<SampleType*>(o)->SampleSize; }},
    {.Name = "SampleType1", .JsonKey = "sampleType1", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::CodeType, .XmlName = "SampleType", .Field = [](void* o) -> void* { return &static_cast<SampleType*>(o)->SampleType1; }},
    {.Name = "SamplePullReason", .JsonKey = "samplePullReason", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::TextType, .XmlName = "SamplePullReason", .Field = [](void* o) -> void* { return &static_cast<SampleType*>(o)->SamplePullReason; }},
    {.Name = "SampleExpiration", .JsonKey = "sampleExpiration", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DateTimeType, .XmlName = "SampleExpiration", .Field = [](void* o) -> void* { return &static_cast<SampleType*>(o)->SampleExpiration; }},
    {.Name = "EquipmentID", .JsonKey = "equipmentID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "EquipmentID", .Field = [](void* o) -> void* { return &static_cast<SampleType*>(o)->EquipmentID; }},
    {.Name = "PhysicalAssetID", .JsonKey = "physicalAssetID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "PhysicalAssetID", .Field = [](void* o) -> void* { return &static_cast<SampleType*>(o)->PhysicalAssetID; }},
    {.Name = "ProceduralElementReference", .JsonKey = "proceduralElementReference", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ProceduralElementReference", .Field = [](void* o) -> void* { return &static_cast<SampleType*>(o)->ProceduralElementReference; }},
    {.Name = "SOPReference", .JsonKey = "sopReference", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "SOPReference", .Field = [](void* o) -> void* { return &static_cast<SampleType*>(o)->SOPReference; }},
    {.Name = "SampleTest", .JsonKey = "sampleTest", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::SampleTestType, .XmlName = "SampleTest", .Field = [](void* o) -> void* { return &static_cast<SampleType*>(o)->SampleTest; }},
};

constexpr MemberInfo kSampleTestTypeMembers[] = {
    {.Name = "EntryID", .JsonKey = "entryID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "EntryID", .Field = [](void* o) -> void* { return &static_cast<SampleTestType*>(o)->EntryID; }},
    {.Name = "ObjectType", .JsonKey = "objectType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RecordObjectTypeType, .XmlName = "ObjectType", .Field = [](void* o) -> void* { return &static_cast<SampleTestType*>(o)->ObjectType; }},
    {.Name = "TimeStamp", .JsonKey = "timeStamp", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DateTimeType, .XmlName = "TimeStamp", .Field = [](void* o) -> void* { return &static_cast<SampleTestType*>(o)->TimeStamp; }},
    {.Name = "ExternalReference", .JsonKey = "externalReference", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ExternalReference", .Field = [](void* o) -> void* { return &static_cast<SampleTestType*>(o)->ExternalReference; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<SampleTestType*>(o)->Description; }},
    {.Name = "TestCode", .JsonKey = "testCode", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CodeType, .XmlName = "TestCode", .Field = [](void* o) -> void* { return &static_cast<SampleTestType*>(o)->TestCode; }},
    {.Name = "TestName", .JsonKey = "testName", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "TestName", .Field = [](void* o) -> void* { return &static_cast<SampleTestType*>(o)->TestName; }},
    {.Name = "SampleTestResult", .JsonKey = "sampleTestResult", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::SampleTestResultType, .XmlName = "SampleTestResult", .Field = [](void* o) -> void* { return &static_cast<SampleTestType*>(o)->SampleTestResult; }},
};

constexpr MemberInfo kSampleTestResultTypeMembers[] = {
    {.Name = "EntryID", .JsonKey = "entryID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "EntryID", .Field = [](void* o) -> void* { return &static_cast<SampleTestResultType*>(o)->EntryID; }},
    {.Name = "ObjectType", .JsonKey = "objectType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RecordObjectTypeType, .XmlName = "ObjectType", .Field = [](void* o) -> void* { return &static_cast<SampleTestResultType*>(o)->ObjectType; }},
    {.Name = "TimeStamp", .JsonKey = "timeStamp", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DateTimeType, .XmlName = "TimeStamp", .Field = [](void* o) -> void* { return &static_cast<SampleTestResultType*>(o)->TimeStamp; }},
    {.Name = "ExternalReference", .JsonKey = "externalReference", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ExternalReference", .Field = [](void* o) -> void* { return &static_cast<SampleTestResultType*>(o)->ExternalReference; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<SampleTestResultType*>(o)->Description; }},
    {.Name = "TestDisposition", .JsonKey = "testDisposition", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "TestDisposition", .Field = [](void* o) -> void* { return &static_cast<SampleTestResultType*>(o)->TestDisposition; }},
    {.Name = "EquipmentID", .JsonKey = "equipmentID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "EquipmentID", .Field = [](void* o) -> void* { return &static_cast<SampleTestResultType*>(o)->EquipmentID; }},
    {.Name = "PhysicalAssetID", .JsonKey = "physicalAssetID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "PhysicalAssetID", .Field = [](void* o) -> void* { return &static_cast<SampleTestResultType*>(o)->PhysicalAssetID; }},
    {.Name = "AnalysisUsed", .JsonKey = "analysisUsed", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::CodeType, .XmlName = "AnalysisUsed", .Field = [](void* o) -> void* { return &static_cast<SampleTestResultType*>(o)->AnalysisUsed; }},
    {.Name = "Expiration", .JsonKey = "expiration", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DateTimeType, .XmlName = "Expiration", .Field = [](void* o) -> void* { return &static_cast<SampleTestResultType*>(o)->Expiration; }},
    {.Name = "Results", .JsonKey = "results", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Results", .Field = [](void* o) -> void* { return &static_cast<SampleTestResultType*>(o)->Results; }},
    {.Name = "ExpectedResults", .JsonKey = "expectedResults", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "ExpectedResults", .Field = [](void* o) -> void* { return &static_cast<SampleTestResultType*>(o)->ExpectedResults; }},
};

constexpr MemberInfo kControlRecipeRecordTypeMembers[] = {
    {.Name = "EntryID", .JsonKey = "entryID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "EntryID", .Field = [](void* o) -> void* { return &static_cast<ControlRecipeRecordType*>(o)->EntryID; }},
    {.Name = "ObjectType", .JsonKey = "objectType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RecordObjectTypeType, .XmlName = "ObjectType", .Field = [](void* o) -> void* { return &static_cast<ControlRecipeRecordType*>(o)->ObjectType; }},
    {.Name = "TimeStamp", .JsonKey = "timeStamp", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DateTimeType, .XmlName = "TimeStamp", .Field = [](void* o) -> void* { return &static_cast<ControlRecipeRecordType*>(o)->TimeStamp; }},
    {.Name = "ExternalReference", .JsonKey = "externalReference", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ExternalReference", .Field = [](void* o) -> void* { return &static_cast<ControlRecipeRecordType*>(o)->ExternalReference; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<ControlRecipeRecordType*>(o)->Description; }},
    {.Name = "ControlRecipe", .JsonKey = "controlRecipe", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ControlRecipeType, .XmlName = "ControlRecipe", .Field = [](void* o) -> void* { return &static_cast<ControlRecipeRecordType*>(o)->ControlRecipe; }},
};

constexpr MemberInfo kMasterRecipeRecordTypeMembers[] = {
    {.Name = "EntryID", .JsonKey = "entryID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "EntryID", .Field = [](void* o) -> void* { return &static_cast<MasterRecipeRecordType*>(o)->EntryID; }},
    {.Name = "ObjectType", .JsonKey = "objectType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RecordObjectTypeType, .XmlName = "ObjectType", .Field = [](void* o) -> void* { return &static_cast<MasterRecipeRecordType*>(o)->ObjectType; }},
    {.Name = "TimeStamp", .JsonKey = "timeStamp", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DateTimeType, .XmlName = "TimeStamp", .Field = [](void* o) -> void* { return &static_cast<MasterRecipeRecordType*>(o)->TimeStamp; }},
    {.Name = "ExternalReference", .JsonKey = "externalReference", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ExternalReference", .Field = [](void* o) -> void* { return &static_cast<MasterRecipeRecordType*>(o)->ExternalReference; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<MasterRecipeRecordType*>(o)->Description; }},
    {.Name = "MasterRecipe", .JsonKey = "masterRecipe", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::MasterRecipeType, .XmlName = "MasterRecipe", .Field = [](void* o) -> void* { return &static_cast<MasterRecipeRecordType*>(o)->MasterRecipe; }},
};

constexpr MemberInfo kRecipeElementRecordTypeMembers[] = {
    {.Name = "EntryID", .JsonKey = "entryID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "EntryID", .Field = [](void* o) -> void* { return &static_cast<RecipeElementRecordType*>(o)->EntryID; }},
    {.Name = "ObjectType", .JsonKey = "objectType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RecordObjectTypeType, .XmlName = "ObjectType", .Field = [](void* o) -> void* { return &static_cast<RecipeElementRecordType*>(o)->ObjectType; }},
    {.Name = "TimeStamp", .JsonKey = "timeStamp", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DateTimeType, .XmlName = "TimeStamp", .Field = [](void* o) -> void* { return &static_cast<RecipeElementRecordType*>(o)->TimeStamp; }},
    {.Name = "ExternalReference", .JsonKey = "externalReference", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ExternalReference", .Field = [](void* o) -> void* { return &static_cast<RecipeElementRecordType*>(o)->ExternalReference; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<RecipeElementRecordType*>(o)->Description; }},
    {.Name = "RecipeElementType", .JsonKey = "recipeElementType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RecipeElementType, .XmlName = "RecipeElementType", .Field = [](void* o) -> void* { return &static_cast<RecipeElementRecordType*>(o)->RecipeElementType; }},
};

constexpr MemberInfo kOperationsPerformanceRecordTypeMembers[] = {
    {.Name = "EntryID", .JsonKey = "entryID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "EntryID", .Field = [](void* o) -> void* { return &static_cast<OperationsPerformanceRecordType*>(o)->EntryID; }},
    {.Name = "ObjectType", .JsonKey = "objectType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RecordObjectTypeType, .XmlName = "ObjectType", .Field = [](void* o) -> void* { return &static_cast<OperationsPerformanceRecordType*>(o)->ObjectType; }},
    {.Name = "TimeStamp", .JsonKey = "timeStamp", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DateTimeType, .XmlName = "TimeStamp", .Field = [](void* o) -> void* { return &static_cast<OperationsPerformanceRecordType*>(o)->TimeStamp; }},
    {.Name = "ExternalReference", .JsonKey = "externalReference", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ExternalReference", .Field = [](void* o) -> void* { return &static_cast<OperationsPerformanceRecordType*>(o)->ExternalReference; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OperationsPerformanceRecordType*>(o)->Description; }},
    {.Name = "OperationsPerformance", .JsonKey = "operationsPerformance", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::OperationsPerformanceType, .XmlName = "OperationsPerformance", .Field = [](void* o) -> void* { return &static_cast<OperationsPerformanceRecordType*>(o)->OperationsPerformance; }},
};

constexpr MemberInfo kOperationsScheduleRecordTypeMembers[] = {
    {.Name = "EntryID", .JsonKey = "entryID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "EntryID", .Field = [](void* o) -> void* { return &static_cast<OperationsScheduleRecordType*>(o)->EntryID; }},
    {.Name = "ObjectType", .JsonKey = "objectType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RecordObjectTypeType, .XmlName = "ObjectType", .Field = [](void* o) -> void* { return &static_cast<OperationsScheduleRecordType*>(o)->ObjectType; }},
    {.Name = "TimeStamp", .JsonKey = "timeStamp", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DateTimeType, .XmlName = "TimeStamp", .Field = [](void* o) -> void* { return &static_cast<OperationsScheduleRecordType*>(o)->TimeStamp; }},
    {.Name = "ExternalReference", .JsonKey = "externalReference", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ExternalReference", .Field = [](void* o) -> void* { return &static_cast<OperationsScheduleRecordType*>(o)->ExternalReference; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OperationsScheduleRecordType*>(o)->Description; }},
    {.Name = "OperationsSchedule", .JsonKey = "operationsSchedule", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::OperationsScheduleType, .XmlName = "OperationsSchedule", .Field = [](void* o) -> void* { return &static_cast<OperationsScheduleRecordType*>(o)->OperationsSchedule; }},
};

constexpr MemberInfo kOperationsDefinitionRecordTypeMembers[] = {
    {.Name = "EntryID", .JsonKey = "entryID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "EntryID", .Field = [](void* o) -> void* { return &static_cast<OperationsDefinitionRecordType*>(o)->EntryID; }},
    {.Name = "ObjectType", .JsonKey = "objectType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RecordObjectTypeType, .XmlName = "ObjectType", .Field = [](void* o) -> void* { return &static_cast<OperationsDefinitionRecordType*>(o)->ObjectType; }},
    {.Name = "TimeStamp", .JsonKey = "timeStamp", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DateTimeType, .XmlName = "TimeStamp", .Field = [](void* o) -> void* { return &static_cast<OperationsDefinitionRecordType*>(o)->TimeStamp; }},
    {.Name = "ExternalReference", .JsonKey = "externalReference", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ExternalReference", .Field = [](void* o) -> void* { return &static_cast<OperationsDefinitionRecordType*>(o)->ExternalReference; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OperationsDefinitionRecordType*>(o)->Description; }},
    {.Name = "OperationsDefinition", .JsonKey = "operationsDefinition", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::OperationsDefinitionType, .XmlName = "OperationsDefinition", .Field = [](void* o) -> void* { return &static_cast<OperationsDefinitionRecordType*>(o)->OperationsDefinition; }},
};

constexpr MemberInfo kProductionPerformanceRecordTypeMembers[] = {
    {.Name = "EntryID", .JsonKey = "entryID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "EntryID", .Field = [](void* o) -> void* { return &static_cast<ProductionPerformanceRecordType*>(o)->EntryID; }},
    {.Name = "ObjectType", .JsonKey = "objectType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RecordObjectTypeType, .XmlName = "ObjectType", .Field = [](void* o) -> void* { return &static_cast<ProductionPerformanceRecordType*>(o)->ObjectType; }},
    {.Name = "TimeStamp", .JsonKey = "timeStamp", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DateTimeType, .XmlName = "TimeStamp", .Field = [](void* o) -> void* { return &static_cast<ProductionPerformanceRecordType*>(o)->TimeStamp; }},
    {.Name = "ExternalReference", .JsonKey = "externalReference", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ExternalReference", .Field = [](void* o) -> void* { return &static_cast<ProductionPerformanceRecordType*>(o)->ExternalReference; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<ProductionPerformanceRecordType*>(o)->Description; }},
    {.Name = "ProductionPerformaance", .JsonKey = "productionPerformaance", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProductionPerformanceType, .XmlName = "ProductionPerformaance", .Field = [](void* o) -> void* { return &static_cast<ProductionPerformanceRecordType*>(o)->ProductionPerformaance; }},
};

constexpr MemberInfo kProductionScheduleRecordTypeMembers[] = {
    {.Name = "EntryID", .JsonKey = "entryID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "EntryID", .Field = [](void* o) -> void* { return &static_cast<ProductionScheduleRecordType*>(o)->EntryID; }},
    {.Name = "ObjectType", .JsonKey = "objectType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RecordObjectTypeType, .XmlName = "ObjectType", .Field = [](void* o) -> void* { return &static_cast<ProductionScheduleRecordType*>(o)->ObjectType; }},
    {.Name = "TimeStamp", .JsonKey = "timeStamp", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DateTimeType, .XmlName = "TimeStamp", .Field = [](void* o) -> void* { return &static_cast<ProductionScheduleRecordType*>(o)->TimeStamp; }},
    {.Name = "ExternalReference", .JsonKey = "externalReference", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ExternalReference", .Field = [](void* o) -> void* { return &static_cast<ProductionScheduleRecordType*>(o)->ExternalReference; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<ProductionScheduleRecordType*>(o)->Description; }},
    {.Name = "ProductionSchedule", .JsonKey = "productionSchedule", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProductionScheduleType, .XmlName = "ProductionSchedule", .Field = [](void* o) -> void* { return &static_cast<ProductionScheduleRecordType*>(o)->ProductionSchedule; }},
};

constexpr MemberInfo kProductDefinitionRecordTypeMembers[] = {
    {.Name = "EntryID", .JsonKey = "entryID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "EntryID", .Field = [](void* o) -> void* { return &static_cast<ProductDefinitionRecordType*>(o)->EntryID; }},
    {.Name = "ObjectType", .JsonKey = "objectType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RecordObjectTypeType, .XmlName = "ObjectType", .Field = [](void* o) -> void* { return &static_cast<ProductDefinitionRecordType*>(o)->ObjectType; }},
    {.Name = "TimeStamp", .JsonKey = "timeStamp", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DateTimeType, .XmlName = "TimeStamp", .Field = [](void* o) -> void* { return &static_cast<ProductDefinitionRecordType*>(o)->TimeStamp; }},
    {.Name = "ExternalReference", .JsonKey = "externalReference", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ExternalReference", .Field = [](void* o) -> void* { return &static_cast<ProductDefinitionRecordType*>(o)->ExternalReference; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<ProductDefinitionRecordType*>(o)->Description; }},
    {.Name = "ProductDefinition", .JsonKey = "productDefinition", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProductDefinitionType, .XmlName = "ProductDefinition", .Field = [](void* o) -> void* { return &static_cast<ProductDefinitionRecordType*>(o)->ProductDefinition; }},
};

constexpr MemberInfo kWorkPerformanceRecordTypeMembers[] = {
    {.Name = "EntryID", .JsonKey = "entryID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "EntryID", .Field = [](void* o) -> void* { return &static_cast<WorkPerformanceRecordType*>(o)->EntryID; }},
    {.Name = "ObjectType", .JsonKey = "objectType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RecordObjectTypeType, .XmlName = "ObjectType", .Field = [](void* o) -> void* { return &static_cast<WorkPerformanceRecordType*>(o)->ObjectType; }},
    {.Name = "TimeStamp", .JsonKey = "timeStamp", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DateTimeType, .XmlName = "TimeStamp", .Field = [](void* o) -> void* { return &static_cast<WorkPerformanceRecordType*>(o)->TimeStamp; }},
    {.Name = "ExternalReference", .JsonKey = "externalReference", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ExternalReference", .Field = [](void* o) -> void* { return &static_cast<WorkPerformanceRecordType*>(o)->ExternalReference; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<WorkPerformanceRecordType*>(o)->Description; }},
    {.Name = "WorkPerformaance", .JsonKey = "workPerformaance", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::WorkPerformanceType, .XmlName = "WorkPerformaance", .Field = [](void* o) -> void* { return &static_cast<WorkPerformanceRecordType*>(o)->WorkPerformaance; }},
};

constexpr MemberInfo kWorkScheduleRecordTypeMembers[] = {
    {.Name = "EntryID", .JsonKey = "entryID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "EntryID", .Field = [](void* o) -> void* { return &static_cast<WorkScheduleRecordType*>(o)->EntryID; }},
    {.Name = "ObjectType", .JsonKey = "objectType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RecordObjectTypeType, .XmlName = "ObjectType", .Field = [](void* o) -> void* { return &static_cast<WorkScheduleRecordType*>(o)->ObjectType; }},
    {.Name = "TimeStamp", .JsonKey = "timeStamp", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DateTimeType, .XmlName = "TimeStamp", .Field = [](void* o) -> void* { return &static_cast<WorkScheduleRecordType*>(o)->TimeStamp; }},
    {.Name = "ExternalReference", .JsonKey = "externalReference", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ExternalReference", .Field = [](void* o) -> void* { return &static_cast<WorkScheduleRecordType*>(o)->ExternalReference; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<WorkScheduleRecordType*>(o)->Description; }},
    {.Name = "WorkSchedule", .JsonKey = "workSchedule", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::WorkScheduleType, .XmlName = "WorkSchedule", .Field = [](void* o) -> void* { return &static_cast<WorkScheduleRecordType*>(o)->WorkSchedule; }},
};

constexpr MemberInfo kWorkMasterRecordTypeMembers[] = {
    {.Name = "EntryID", .JsonKey = "entryID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "EntryID", .Field = [](void* o) -> void* { return &static_cast<WorkMasterRecordType*>(o)->EntryID; }},
    {.Name = "ObjectType", .JsonKey = "objectType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RecordObjectTypeType, .XmlName = "ObjectType", .Field = [](void* o) -> void* { return &static_cast<WorkMasterRecordType*>(o)->ObjectType; }},
    {.Name = "TimeStamp", .JsonKey = "timeStamp", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DateTimeType, .XmlName = "TimeStamp", .Field = [](void* o) -> void* { return &static_cast<WorkMasterRecordType*>(o)->TimeStamp; }},
    {.Name = "ExternalReference", .JsonKey = "externalReference", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ExternalReference", .Field = [](void* o) -> void* { return &static_cast<WorkMasterRecordType*>(o)->ExternalReference; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<WorkMasterRecordType*>(o)->Description; }},
    {.Name = "WorkMaster", .JsonKey = "workMaster", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::WorkMasterType, .XmlName = "WorkMaster", .Field = [](void* o) -> void* { return &static_cast<WorkMasterRecordType*>(o)->WorkMaster; }},
};

constexpr MemberInfo kWorkDirectiveRecordTypeMembers[] = {
    {.Name = "EntryID", .JsonKey = "entryID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "EntryID", .Field = [](void* o) -> void* { return &static_cast<WorkDirectiveRecordType*>(o)->EntryID; }},
    {.Name = "ObjectType", .JsonKey = "objectType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RecordObjectTypeType, .XmlName = "ObjectType", .Field = [](void* o) -> void* { return &static_cast<WorkDirectiveRecordType*>(o)->ObjectType; }},
    {.Name = "TimeStamp", .JsonKey = "timeStamp", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DateTimeType, .XmlName = "TimeStamp", .Field = [](void* o) -> void* { return &static_cast<WorkDirectiveRecordType*>(o)->TimeStamp; }},
    {.Name = "ExternalReference", .JsonKey = "externalReference", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ExternalReference", .Field = [](void* o) -> void* { return &static_cast<WorkDirectiveRecordType*>(o)->ExternalReference; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<WorkDirectiveRecordType*>(o)->Description; }},
    {.Name = "WorkDirective", .JsonKey = "workDirective", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::WorkDirectiveType, .XmlName = "WorkDirective", .Field = [](void* o) -> void* { return &static_cast<WorkDirectiveRecordType*>(o)->WorkDirective; }},
};

constexpr MemberInfo kGetBatchProductionRecordTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetBatchProductionRecordType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetBatchProductionRecordTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetBatchProductionRecordType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetBatchProductionRecordType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetBatchProductionRecordType*>(o)->versionID; }},
};

constexpr MemberInfo kGetBatchProductionRecordTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetBatchProductionRecordTypeDataArea*>(o)->Get; }},
    {.Name = "BatchProductionRecord", .JsonKey = "batchProductionRecord", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::BatchProductionRecordType, .XmlName = "BatchProductionRecord", .Field = [](void* o) -> void* { return &static_cast<GetBatchProductionRecordTypeDataArea*>(o)->BatchProductionRecord; }},
};

constexpr MemberInfo kShowBatchProductionRecordTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowBatchProductionRecordType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowBatchProductionRecordTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowBatchProductionRecordType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowBatchProductionRecordType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowBatchProductionRecordType*>(o)->versionID; }},
};

constexpr MemberInfo kShowBatchProductionRecordTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowBatchProductionRecordTypeDataArea*>(o)->Show; }},
    {.Name = "BatchProductionRecord", .JsonKey = "batchProductionRecord", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::BatchProductionRecordType, .XmlName = "BatchProductionRecord", .Field = [](void* o) -> void* { return &static_cast<ShowBatchProductionRecordTypeDataArea*>(o)->BatchProductionRecord; }},
};

constexpr MemberInfo kProcessBatchProductionRecordTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessBatchProductionRecordType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessBatchProductionRecordTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessBatchProductionRecordType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessBatchProductionRecordType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessBatchProductionRecordType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessBatchProductionRecordTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessBatchProductionRecordTypeDataArea*>(o)->Process; }},
    {.Name = "BatchProductionRecord", .JsonKey = "batchProductionRecord", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::BatchProductionRecordType, .XmlName = "BatchProductionRecord", .Field = [](void* o) -> void* { return &static_cast<ProcessBatchProductionRecordTypeDataArea*>(o)->BatchProductionRecord; }},
};

constexpr MemberInfo kAcknowledgeBatchProductionRecordTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeBatchProductionRecordType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeBatchProductionRecordTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeBatchProductionRecordType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeBatchProductionRecordType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeBatchProductionRecordType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeBatchProductionRecordTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeBatchProductionRecordTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "BatchProductionRecord", .JsonKey = "batchProductionRecord", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::BatchProductionRecordType, .XmlName = "BatchProductionRecord", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeBatchProductionRecordTypeDataArea*>(o)->BatchProductionRecord; }},
};

constexpr MemberInfo kChangeBatchProductionRecordTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeBatchProductionRecordType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeBatchProductionRecordTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeBatchProductionRecordType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeBatchProductionRecordType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeBatchProductionRecordType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeBatchProductionRecordTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeBatchProductionRecordTypeDataArea*>(o)->Change; }},
    {.Name = "BatchProductionRecord", .JsonKey = "batchProductionRecord", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::BatchProductionRecordType, .XmlName = "BatchProductionRecord", .Field = [](void* o) -> void* { return &static_cast<ChangeBatchProductionRecordTypeDataArea*>(o)->BatchProductionRecord; }},
};

constexpr MemberInfo kRespondBatchProductionRecordTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondBatchProductionRecordType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondBatchProductionRecordTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondBatchProductionRecordType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondBatchProductionRecordType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondBatchProductionRecordType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondBatchProductionRecordTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondBatchProductionRecordTypeDataArea*>(o)->Respond; }},
    {.Name = "BatchProductionRecord", .JsonKey = "batchProductionRecord", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::BatchProductionRecordType, .XmlName = "BatchProductionRecord", .Field = [](void* o) -> void* { return &static_cast<RespondBatchProductionRecordTypeDataArea*>(o)->BatchProductionRecord; }},
};

constexpr MemberInfo kCancelBatchProductionRecordTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelBatchProductionRecordType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelBatchProductionRecordTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelBatchProductionRecordType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelBatchProductionRecordType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelBatchProductionRecordType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelBatchProductionRecordTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelBatchProductionRecordTypeDataArea*>(o)->Cancel; }},
    {.Name = "BatchProductionRecord", .JsonKey = "batchProductionRecord", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::BatchProductionRecordType, .XmlName = "BatchProductionRecord", .Field = [](void* o) -> void* { return &static_cast<CancelBatchProductionRecordTypeDataArea*>(o)->BatchProductionRecord; }},
};

constexpr MemberInfo kSyncBatchProductionRecordTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncBatchProductionRecordType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncBatchProductionRecordTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncBatchProductionRecordType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncBatchProductionRecordType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncBatchProductionRecordType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncBatchProductionRecordTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncBatchProductionRecordTypeDataArea*>(o)->Sync; }},
    {.Name = "BatchProductionRecord", .JsonKey = "batchProductionRecord", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::BatchProductionRecordType, .XmlName = "BatchProductionRecord", .Field = [](void* o) -> void* { return &static_cast<SyncBatchProductionRecordTypeDataArea*>(o)->BatchProductionRecord; }},
};

}  // namespace

constinit const ClassInfo Classes::BatchProductionRecordType{
    .Name = "BatchProductionRecordType",
    .Kind = ClassKind::Object,
    .Members = kBatchProductionRecordTypeMembers,
    .Ops = &ObjectOpsFor<v0600::BatchProductionRecordType>,
    .BoxOperations = &BoxOpsFor<v0600::BatchProductionRecordType>,
    .ListOperations = &ListOpsFor<v0600::BatchProductionRecordType>,
    .XmlRootElement = "BatchProductionRecord"};

constinit const ClassInfo Classes::RecordObjectType1Type{
    .Name = "RecordObjectType1Type",
    .Kind = ClassKind::EnumerationBase,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::RecordObjectType1Type*>(o)); },
    .Ops = &ObjectOpsFor<v0600::RecordObjectType1Type>,
    .XmlDerived = kRecordObjectType1TypeDerived};

constinit const ClassInfo Classes::RecordObjectTypeType{
    .Name = "RecordObjectTypeType",
    .Kind = ClassKind::Enumeration,
    .Base = &Classes::RecordObjectType1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::RecordObjectType1Type*>(static_cast<v0600::RecordObjectTypeType*>(o)); },
    .Members = kRecordObjectTypeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RecordObjectTypeType>,
    .BoxOperations = &BoxOpsFor<v0600::RecordObjectTypeType>};

constinit const ClassInfo Classes::ChangeType{
    .Name = "ChangeType",
    .Kind = ClassKind::Object,
    .Members = kChangeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeType>,
    .ListOperations = &ListOpsFor<v0600::ChangeType>};

constinit const ClassInfo Classes::CommentType{
    .Name = "CommentType",
    .Kind = ClassKind::Object,
    .Members = kCommentTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CommentType>,
    .ListOperations = &ListOpsFor<v0600::CommentType>};

constinit const ClassInfo Classes::DataSetType{
    .Name = "DataSetType",
    .Kind = ClassKind::Object,
    .Members = kDataSetTypeMembers,
    .Ops = &ObjectOpsFor<v0600::DataSetType>,
    .ListOperations = &ListOpsFor<v0600::DataSetType>};

constinit const ClassInfo Classes::TimeSpecificationType{
    .Name = "TimeSpecificationType",
    .Kind = ClassKind::Object,
    .Members = kTimeSpecificationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::TimeSpecificationType>,
    .BoxOperations = &BoxOpsFor<v0600::TimeSpecificationType>};

constinit const ClassInfo Classes::TagSpecificationType{
    .Name = "TagSpecificationType",
    .Kind = ClassKind::Object,
    .Members = kTagSpecificationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::TagSpecificationType>,
    .ListOperations = &ListOpsFor<v0600::TagSpecificationType>};

constinit const ClassInfo Classes::DelimitedDataBlockType{
    .Name = "DelimitedDataBlockType",
    .Kind = ClassKind::Object,
    .Members = kDelimitedDataBlockTypeMembers,
    .Ops = &ObjectOpsFor<v0600::DelimitedDataBlockType>};

constinit const ClassInfo Classes::OrderedDataType{
    .Name = "OrderedDataType",
    .Kind = ClassKind::Object,
    .Members = kOrderedDataTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OrderedDataType>};

constinit const ClassInfo Classes::DataValueType{
    .Name = "DataValueType",
    .Kind = ClassKind::Object,
    .Members = kDataValueTypeMembers,
    .Ops = &ObjectOpsFor<v0600::DataValueType>,
    .ListOperations = &ListOpsFor<v0600::DataValueType>};

constinit const ClassInfo Classes::SingleEventType{
    .Name = "SingleEventType",
    .Kind = ClassKind::Object,
    .Members = kSingleEventTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SingleEventType>,
    .ListOperations = &ListOpsFor<v0600::SingleEventType>};

constinit const ClassInfo Classes::EventType1Type{
    .Name = "EventType1Type",
    .Kind = ClassKind::EnumerationBase,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::EventType1Type*>(o)); },
    .Ops = &ObjectOpsFor<v0600::EventType1Type>,
    .XmlDerived = kEventType1TypeDerived};

constinit const ClassInfo Classes::EventTypeType{
    .Name = "EventTypeType",
    .Kind = ClassKind::Enumeration,
    .Base = &Classes::EventType1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::EventType1Type*>(static_cast<v0600::EventTypeType*>(o)); },
    .Members = kEventTypeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::EventTypeType>,
    .BoxOperations = &BoxOpsFor<v0600::EventTypeType>};

constinit const ClassInfo Classes::EventSubType1Type{
    .Name = "EventSubType1Type",
    .Kind = ClassKind::EnumerationBase,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::EventSubType1Type*>(o)); },
    .Ops = &ObjectOpsFor<v0600::EventSubType1Type>,
    .XmlDerived = kEventSubType1TypeDerived};

constinit const ClassInfo Classes::EventSubTypeType{
    .Name = "EventSubTypeType",
    .Kind = ClassKind::Enumeration,
    .Base = &Classes::EventSubType1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::EventSubType1Type*>(static_cast<v0600::EventSubTypeType*>(o)); },
    .Members = kEventSubTypeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::EventSubTypeType>,
    .BoxOperations = &BoxOpsFor<v0600::EventSubTypeType>};

constinit const ClassInfo Classes::AlarmDataType{
    .Name = "AlarmDataType",
    .Kind = ClassKind::Object,
    .Members = kAlarmDataTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AlarmDataType>,
    .ListOperations = &ListOpsFor<v0600::AlarmDataType>};

constinit const ClassInfo Classes::UserAttributeType{
    .Name = "UserAttributeType",
    .Kind = ClassKind::Object,
    .Members = kUserAttributeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::UserAttributeType>,
    .ListOperations = &ListOpsFor<v0600::UserAttributeType>};

constinit const ClassInfo Classes::PersonnelIdentificationManifestType{
    .Name = "PersonnelIdentificationManifestType",
    .Kind = ClassKind::Object,
    .Members = kPersonnelIdentificationManifestTypeMembers,
    .Ops = &ObjectOpsFor<v0600::PersonnelIdentificationManifestType>,
    .ListOperations = &ListOpsFor<v0600::PersonnelIdentificationManifestType>};

constinit const ClassInfo Classes::ResourceQualificationsManifestType{
    .Name = "ResourceQualificationsManifestType",
    .Kind = ClassKind::Object,
    .Members = kResourceQualificationsManifestTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ResourceQualificationsManifestType>,
    .ListOperations = &ListOpsFor<v0600::ResourceQualificationsManifestType>};

constinit const ClassInfo Classes::SampleType{
    .Name = "SampleType",
    .Kind = ClassKind::Object,
    .Members = kSampleTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SampleType>,
    .ListOperations = &ListOpsFor<v0600::SampleType>};

constinit const ClassInfo Classes::SampleTestType{
    .Name = "SampleTestType",
    .Kind = ClassKind::Object,
    .Members = kSampleTestTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SampleTestType>,
    .ListOperations = &ListOpsFor<v0600::SampleTestType>};

constinit const ClassInfo Classes::SampleTestResultType{
    .Name = "SampleTestResultType",
    .Kind = ClassKind::Object,
    .Members = kSampleTestResultTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SampleTestResultType>,
    .ListOperations = &ListOpsFor<v0600::SampleTestResultType>};

constinit const ClassInfo Classes::ControlRecipeRecordType{
    .Name = "ControlRecipeRecordType",
    .Kind = ClassKind::Object,
    .Members = kControlRecipeRecordTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ControlRecipeRecordType>,
    .ListOperations = &ListOpsFor<v0600::ControlRecipeRecordType>};

constinit const ClassInfo Classes::MasterRecipeRecordType{
    .Name = "MasterRecipeRecordType",
    .Kind = ClassKind::Object,
    .Members = kMasterRecipeRecordTypeMembers,
    .Ops = &ObjectOpsFor<v0600::MasterRecipeRecordType>,
    .ListOperations = &ListOpsFor<v0600::MasterRecipeRecordType>};

constinit const ClassInfo Classes::RecipeElementRecordType{
    .Name = "RecipeElementRecordType",
    .Kind = ClassKind::Object,
    .Members = kRecipeElementRecordTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RecipeElementRecordType>,
    .ListOperations = &ListOpsFor<v0600::RecipeElementRecordType>};

constinit const ClassInfo Classes::OperationsPerformanceRecordType{
    .Name = "OperationsPerformanceRecordType",
    .Kind = ClassKind::Object,
    .Members = kOperationsPerformanceRecordTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OperationsPerformanceRecordType>,
    .ListOperations = &ListOpsFor<v0600::OperationsPerformanceRecordType>};

constinit const ClassInfo Classes::OperationsScheduleRecordType{
    .Name = "OperationsScheduleRecordType",
    .Kind = ClassKind::Object,
    .Members = kOperationsScheduleRecordTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OperationsScheduleRecordType>,
    .ListOperations = &ListOpsFor<v0600::OperationsScheduleRecordType>};

constinit const ClassInfo Classes::OperationsDefinitionRecordType{
    .Name = "OperationsDefinitionRecordType",
    .Kind = ClassKind::Object,
    .Members = kOperationsDefinitionRecordTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OperationsDefinitionRecordType>,
    .ListOperations = &ListOpsFor<v0600::OperationsDefinitionRecordType>};

constinit const ClassInfo Classes::ProductionPerformanceRecordType{
    .Name = "ProductionPerformanceRecordType",
    .Kind = ClassKind::Object,
    .Members = kProductionPerformanceRecordTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProductionPerformanceRecordType>,
    .ListOperations = &ListOpsFor<v0600::ProductionPerformanceRecordType>};

constinit const ClassInfo Classes::ProductionScheduleRecordType{
    .Name = "ProductionScheduleRecordType",
    .Kind = ClassKind::Object,
    .Members = kProductionScheduleRecordTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProductionScheduleRecordType>,
    .ListOperations = &ListOpsFor<v0600::ProductionScheduleRecordType>};

constinit const ClassInfo Classes::ProductDefinitionRecordType{
    .Name = "ProductDefinitionRecordType",
    .Kind = ClassKind::Object,
    .Members = kProductDefinitionRecordTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProductDefinitionRecordType>,
    .ListOperations = &ListOpsFor<v0600::ProductDefinitionRecordType>};

constinit const ClassInfo Classes::WorkPerformanceRecordType{
    .Name = "WorkPerformanceRecordType",
    .Kind = ClassKind::Object,
    .Members = kWorkPerformanceRecordTypeMembers,
    .Ops = &ObjectOpsFor<v0600::WorkPerformanceRecordType>,
    .ListOperations = &ListOpsFor<v0600::WorkPerformanceRecordType>};

constinit const ClassInfo Classes::WorkScheduleRecordType{
    .Name = "WorkScheduleRecordType",
    .Kind = ClassKind::Object,
    .Members = kWorkScheduleRecordTypeMembers,
    .Ops = &ObjectOpsFor<v0600::WorkScheduleRecordType>,
    .ListOperations = &ListOpsFor<v0600::WorkScheduleRecordType>};

constinit const ClassInfo Classes::WorkMasterRecordType{
    .Name = "WorkMasterRecordType",
    .Kind = ClassKind::Object,
    .Members = kWorkMasterRecordTypeMembers,
    .Ops = &ObjectOpsFor<v0600::WorkMasterRecordType>,
    .ListOperations = &ListOpsFor<v0600::WorkMasterRecordType>};

constinit const ClassInfo Classes::WorkDirectiveRecordType{
    .Name = "WorkDirectiveRecordType",
    .Kind = ClassKind::Object,
    .Members = kWorkDirectiveRecordTypeMembers,
    .Ops = &ObjectOpsFor<v0600::WorkDirectiveRecordType>,
    .ListOperations = &ListOpsFor<v0600::WorkDirectiveRecordType>};

constinit const ClassInfo Classes::GetBatchProductionRecordType{
    .Name = "GetBatchProductionRecordType",
    .Kind = ClassKind::Message,
    .Members = kGetBatchProductionRecordTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetBatchProductionRecordType>,
    .XmlRootElement = "GetBatchProductionRecord"};

constinit const ClassInfo Classes::GetBatchProductionRecordTypeDataArea{
    .Name = "GetBatchProductionRecordTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetBatchProductionRecordTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetBatchProductionRecordTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetBatchProductionRecordTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowBatchProductionRecordType{
    .Name = "ShowBatchProductionRecordType",
    .Kind = ClassKind::Message,
    .Members = kShowBatchProductionRecordTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowBatchProductionRecordType>,
    .XmlRootElement = "ShowBatchProductionRecord"};

constinit const ClassInfo Classes::ShowBatchProductionRecordTypeDataArea{
    .Name = "ShowBatchProductionRecordTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowBatchProductionRecordTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowBatchProductionRecordTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowBatchProductionRecordTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessBatchProductionRecordType{
    .Name = "ProcessBatchProductionRecordType",
    .Kind = ClassKind::Message,
    .Members = kProcessBatchProductionRecordTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessBatchProductionRecordType>,
    .XmlRootElement = "ProcessBatchProductionRecord"};

constinit const ClassInfo Classes::ProcessBatchProductionRecordTypeDataArea{
    .Name = "ProcessBatchProductionRecordTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessBatchProductionRecordTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessBatchProductionRecordTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessBatchProductionRecordTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeBatchProductionRecordType{
    .Name = "AcknowledgeBatchProductionRecordType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeBatchProductionRecordTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeBatchProductionRecordType>,
    .XmlRootElement = "AcknowledgeBatchProductionRecord"};

constinit const ClassInfo Classes::AcknowledgeBatchProductionRecordTypeDataArea{
    .Name = "AcknowledgeBatchProductionRecordTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeBatchProductionRecordTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeBatchProductionRecordTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeBatchProductionRecordTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeBatchProductionRecordType{
    .Name = "ChangeBatchProductionRecordType",
    .Kind = ClassKind::Message,
    .Members = kChangeBatchProductionRecordTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeBatchProductionRecordType>,
    .XmlRootElement = "ChangeBatchProductionRecord"};

constinit const ClassInfo Classes::ChangeBatchProductionRecordTypeDataArea{
    .Name = "ChangeBatchProductionRecordTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeBatchProductionRecordTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeBatchProductionRecordTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeBatchProductionRecordTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondBatchProductionRecordType{
    .Name = "RespondBatchProductionRecordType",
    .Kind = ClassKind::Message,
    .Members = kRespondBatchProductionRecordTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondBatchProductionRecordType>,
    .XmlRootElement = "RespondBatchProductionRecord"};

constinit const ClassInfo Classes::RespondBatchProductionRecordTypeDataArea{
    .Name = "RespondBatchProductionRecordTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondBatchProductionRecordTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondBatchProductionRecordTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondBatchProductionRecordTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelBatchProductionRecordType{
    .Name = "CancelBatchProductionRecordType",
    .Kind = ClassKind::Message,
    .Members = kCancelBatchProductionRecordTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelBatchProductionRecordType>,
    .XmlRootElement = "CancelBatchProductionRecord"};

constinit const ClassInfo Classes::CancelBatchProductionRecordTypeDataArea{
    .Name = "CancelBatchProductionRecordTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelBatchProductionRecordTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelBatchProductionRecordTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelBatchProductionRecordTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncBatchProductionRecordType{
    .Name = "SyncBatchProductionRecordType",
    .Kind = ClassKind::Message,
    .Members = kSyncBatchProductionRecordTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncBatchProductionRecordType>,
    .XmlRootElement = "SyncBatchProductionRecord"};

constinit const ClassInfo Classes::SyncBatchProductionRecordTypeDataArea{
    .Name = "SyncBatchProductionRecordTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncBatchProductionRecordTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncBatchProductionRecordTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncBatchProductionRecordTypeDataArea>,
    .XmlAnonymous = true};

}  // namespace Zyvo::Isa95::B2MML::v0600
