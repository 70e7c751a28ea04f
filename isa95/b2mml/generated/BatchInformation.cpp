// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#include "isa95/b2mml/ClassOps.hpp"
#include "isa95/b2mml/generated/BatchInformation.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

ZYVO_B2MML_CLASS_DEFAULTS(ApprovalHistoryType);

ZYVO_B2MML_CLASS_DEFAULTS(BatchInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(BatchListEntryTypeType);

ZYVO_B2MML_CLASS_DEFAULTS(BatchListEntryType);

ZYVO_B2MML_CLASS_DEFAULTS(BatchListType);

ZYVO_B2MML_CLASS_DEFAULTS(BatchSizeType);

ZYVO_B2MML_CLASS_DEFAULTS(ClassInstanceAssociationType);

ZYVO_B2MML_CLASS_DEFAULTS(ConnectionTypeType);

ZYVO_B2MML_CLASS_DEFAULTS(ConstraintType);

ZYVO_B2MML_CLASS_DEFAULTS(ControlRecipeType);

ZYVO_B2MML_CLASS_DEFAULTS(DataInterpretationType);

ZYVO_B2MML_CLASS_DEFAULTS(DepictionType);

ZYVO_B2MML_CLASS_DEFAULTS(EnumerationSetType);

ZYVO_B2MML_CLASS_DEFAULTS(EnumerationType);

ZYVO_B2MML_CLASS_DEFAULTS(EquipmentConnectionType);

ZYVO_B2MML_CLASS_DEFAULTS(EquipmentElementType);

ZYVO_B2MML_CLASS_DEFAULTS(EquipmentElementTypeType);

ZYVO_B2MML_CLASS_DEFAULTS(BatchEquipmentIDType);

ZYVO_B2MML_CLASS_DEFAULTS(EquipmentProceduralElementClassType);

ZYVO_B2MML_CLASS_DEFAULTS(EquipmentProceduralElementType);

ZYVO_B2MML_CLASS_DEFAULTS(EquipmentProceduralElementTypeType);

ZYVO_B2MML_CLASS_DEFAULTS(BatchEquipmentRequirementType);

ZYVO_B2MML_CLASS_DEFAULTS(FormulaType);

ZYVO_B2MML_CLASS_DEFAULTS(FromIDType);

ZYVO_B2MML_CLASS_DEFAULTS(FromTypeType);

ZYVO_B2MML_CLASS_DEFAULTS(HeaderType);

ZYVO_B2MML_CLASS_DEFAULTS(IDScopeType);

ZYVO_B2MML_CLASS_DEFAULTS(IndividualApprovalType);

ZYVO_B2MML_CLASS_DEFAULTS(LinkType);

ZYVO_B2MML_CLASS_DEFAULTS(LinkTypeType);

ZYVO_B2MML_CLASS_DEFAULTS(ListHeaderType);

namespace {

constexpr MemberInfo kApprovalHistoryTypeMembers[] = {
    {.Name = "FinalApprovalDate", .JsonKey = "finalApprovalDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::FinalApprovalDateType, .XmlName = "FinalApprovalDate", .Field = [](void* o) -> void* { return &static_cast<ApprovalHistoryType*>(o)->FinalApprovalDate; }},
    {.Name = "Version", .JsonKey = "version", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::VersionType, .XmlName = "Version", .Field = [](void* o) -> void* { return &static_cast<ApprovalHistoryType*>(o)->Version; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<ApprovalHistoryType*>(o)->Description; }},
    {.Name = "IndividualApproval", .JsonKey = "individualApproval", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::IndividualApprovalType, .XmlName = "IndividualApproval", .Field = [](void* o) -> void* { return &static_cast<ApprovalHistoryType*>(o)->IndividualApproval; }},
};

constexpr MemberInfo kBatchInformationTypeMembers[] = {
    {.Name = "ListHeader", .JsonKey = "listHeader", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ListHeaderType, .XmlName = "ListHeader", .Field = [](void* o) -> void* { return &static_cast<BatchInformationType*>(o)->ListHeader; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<BatchInformationType*>(o)->Description; }},
    {.Name = "MasterRecipe", .JsonKey = "masterRecipe", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MasterRecipeType, .XmlName = "MasterRecipe", .Field = [](void* o) -> void* { return &static_cast<BatchInformationType*>(o)->MasterRecipe; }},
    {.Name = "ControlRecipe", .JsonKey = "controlRecipe", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ControlRecipeType, .XmlName = "ControlRecipe", .Field = [](void* o) -> void* { return &static_cast<BatchInformationType*>(o)->ControlRecipe; }},
    {.Name = "RecipeBuildingBlock", .JsonKey = "recipeBuildingBlock", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::RecipeBuildingBlockType, .XmlName = "RecipeBuildingBlock", .Field = [](void* o) -> void* { return &static_cast<BatchInformationType*>(o)->RecipeBuildingBlock; }},
    {.Name = "EquipmentElement", .JsonKey = "equipmentElement", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentElementType, .XmlName = "EquipmentElement", .Field = [](void* o) -> void* { return &static_cast<BatchInformationType*>(o)->EquipmentElement; }},
    {.Name = "BatchList", .JsonKey = "batchList", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::BatchListType, .XmlName = "BatchList", .Field = [](void* o) -> void* { return &static_cast<BatchInformationType*>(o)->BatchList; }},
    {.Name = "EnumerationSet", .JsonKey = "enumerationSet", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EnumerationSetType, .XmlName = "EnumerationSet", .Field = [](void* o) -> void* { return &static_cast<BatchInformationType*>(o)->EnumerationSet; }},
};

constexpr const ClassInfo* kBatchListEntryType1TypeDerived[] = {
    &Classes::BatchListEntryTypeType,
};

constexpr MemberInfo kBatchListEntryTypeTypeMembers[] = {
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<BatchListEntryTypeType*>(o)->OtherValue; }},
};

constexpr XmlAlternative kBatchListEntryTypeItemsChoices[] = {{"EquipmentID", &Classes::BatchEquipmentIDType}, {"EquipmentClassID", &Classes::BatchEquipmentClassIDType}};

constexpr MemberInfo kBatchListEntryTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IDType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<BatchListEntryType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<BatchListEntryType*>(o)->Description; }},
    {.Name = "BatchListEntryType1", .JsonKey = "batchListEntryType1", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::BatchListEntryTypeType, .XmlName = "BatchListEntryType", .Field = [](void* o) -> void* { return &static_cast<BatchListEntryType*>(o)->BatchListEntryType1; }},
    {.Name = "Status", .JsonKey = "status", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::BatchStatusType, .XmlName = "Status", .Field = [](void* o) -> void* { return &static_cast<BatchListEntryType*>(o)->Status; }},
    {.Name = "Mode", .JsonKey = "mode", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ModeType, .XmlName = "Mode", .Field = [](void* o) -> void* { return &static_cast<BatchListEntryType*>(o)->Mode; }},
    {.Name = "ExternalID", .JsonKey = "externalID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ExternalIDType, .XmlName = "ExternalID", .Field = [](void* o) -> void* { return &static_cast<BatchListEntryType*>(o)->ExternalID; }},
    {.Name = "RecipeID", .JsonKey = "recipeID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RecipeIDType, .XmlName = "RecipeID", .Field = [](void* o) -> void* { return &static_cast<BatchListEntryType*>(o)->RecipeID; }},
    {.Name = "RecipeVersion", .JsonKey = "recipeVersion", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RecipeVersionType, .XmlName = "RecipeVersion", .Field = [](void* o) -> void* { return &static_cast<BatchListEntryType*>(o)->RecipeVersion; }},
    {.Name = "BatchID", .JsonKey = "batchID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::BatchIDType, .XmlName = "BatchID", .Field = [](void* o) -> void* { return &static_cast<BatchListEntryType*>(o)->BatchID; }},
    {.Name = "LotID", .JsonKey = "lotID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LotIDType, .XmlName = "LotID", .Field = [](void* o) -> void* { return &static_cast<BatchListEntryType*>(o)->LotID; }},
    {.Name = "CampaignID", .JsonKey = "campaignID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CampaignIDType, .XmlName = "CampaignID", .Field = [](void* o) -> void* { return &static_cast<BatchListEntryType*>(o)->CampaignID; }},
    {.Name = "ProductID", .JsonKey = "productID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProductIDType, .XmlName = "ProductID", .Field = [](void* o) -> void* { return &static_cast<BatchListEntryType*>(o)->ProductID; }},
    {.Name = "OrderID", .JsonKey = "orderID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::OrderIDType, .XmlName = "OrderID", .Field = [](void* o) -> void* { return &static_cast<BatchListEntryType*>(o)->OrderID; }},
    {.Name = "StartCondition", .JsonKey = "startCondition", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::StartConditionType, .XmlName = "StartCondition", .Field = [](void* o) -> void* { return &static_cast<BatchListEntryType*>(o)->StartCondition; }},
    {.Name = "RequestedStartTime", .JsonKey = "requestedStartTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequestedStartTimeType, .XmlName = "RequestedStartTime", .Field = [](void* o) -> void* { return &static_cast<BatchListEntryType*>(o)->RequestedStartTime; }},
    {.Name = "ActualStartTime", .JsonKey = "actualStartTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ActualStartTimeType, .XmlName = "ActualStartTime", .Field = [](void* o) -> void* { return &static_cast<BatchListEntryType*>(o)->ActualStartTime; }},
    {.Name = "RequestedEndTime", .JsonKey = "requestedEndTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequestedEndTimeType, .XmlName = "RequestedEndTime", .Field = [](void* o) -> void* { return &static_cast<BatchListEntryType*>(o)->RequestedEndTime; }},
    {.Name = "ActualEndTime", .JsonKey = "actualEndTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ActualEndTimeType, .XmlName = "ActualEndTime", .Field = [](void* o) -> void* { return &static_cast<BatchListEntryType*>(o)->ActualEndTime; }},
    {.Name = "BatchPriority", .JsonKey = "batchPriority", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::BatchPriorityType, .XmlName = "BatchPriority", .Field = [](void* o) -> void* { return &static_cast<BatchListEntryType*>(o)->BatchPriority; }},
    {.Name = "RequestedBatchSize", .JsonKey = "requestedBatchSize", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequestedBatchSizeType, .XmlName = "RequestedBatchSize", .Field = [](void* o) -> void* { return &static_cast<BatchListEntryType*>(o)->RequestedBatchSize; }},
    {.Name = "ActualBatchSize", .JsonKey = "actualBatchSize", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ActualBatchSizeType, .XmlName = "ActualBatchSize", .Field = [](void* o) -> void* { return &static_cast<BatchListEntryType*>(o)->ActualBatchSize; }},
    {.Name = "UnitOfMeasure", .JsonKey = "unitOfMeasure", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::UnitOfMeasureType, .XmlName = "UnitOfMeasure", .Field = [](void* o) -> void* { return &static_cast<BatchListEntryType*>(o)->UnitOfMeasure; }},
    {.Name = "Note", .JsonKey = "note", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::NoteType, .XmlName = "Note", .Field = [](void* o) -> void* { return &static_cast<BatchListEntryType*>(o)->Note; }},
    {.Name = "Parameter", .JsonKey = "parameter", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::BatchParameterType, .XmlName = "Parameter", .Field = [](void* o) -> void* { return &static_cast<BatchListEntryType*>(o)->Parameter; }},
    {.Name = "Items", .JsonKey = "items", .Kind = MemberKind::Choice, .Value = ValueKind::AnyItem, .XmlChoices = kBatchListEntryTypeItemsChoices, .Field = [](void* o) -> void* { return &static_cast<BatchListEntryType*>(o)->Items; }},
    {.Name = "ActualEquipmentID", .JsonKey = "actualEquipmentID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ActualEquipmentIDType, .XmlName = "ActualEquipmentID", .Field = [](void* o) -> void* { return &static_cast<BatchListEntryType*>(o)->ActualEquipmentID; }},
    {.Name = "BatchListEntry", .JsonKey = "batchListEntry", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::BatchListEntryType, .XmlName = "BatchListEntry", .Field = [](void* o) -> void* { return &static_cast<BatchListEntryType*>(o)->BatchListEntry; }},
};

constexpr MemberInfo kBatchListTypeMembers[] = {
    {.Name = "ListHeader", .JsonKey = "listHeader", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ListHeaderType, .XmlName = "ListHeader", .Field = [](void* o) -> void* { return &static_cast<BatchListType*>(o)->ListHeader; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<BatchListType*>(o)->Description; }},
    {.Name = "BatchListEntry", .JsonKey = "batchListEntry", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::BatchListEntryType, .XmlName = "BatchListEntry", .Field = [](void* o) -> void* { return &static_cast<BatchListType*>(o)->BatchListEntry; }},
};

constexpr MemberInfo kBatchSizeTypeMembers[] = {
    {.Name = "Nominal", .JsonKey = "nominal", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::NominalType, .XmlName = "Nominal", .Field = [](void* o) -> void* { return &static_cast<BatchSizeType*>(o)->Nominal; }},
    {.Name = "Min", .JsonKey = "min", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::MinType, .XmlName = "Min", .Field = [](void* o) -> void* { return &static_cast<BatchSizeType*>(o)->Min; }},
    {.Name = "Max", .JsonKey = "max", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::MaxType, .XmlName = "Max", .Field = [](void* o) -> void* { return &static_cast<BatchSizeType*>(o)->Max; }},
    {.Name = "ScaleReference", .JsonKey = "scaleReference", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ScaleReferenceType, .XmlName = "ScaleReference", .Field = [](void* o) -> void* { return &static_cast<BatchSizeType*>(o)->ScaleReference; }},
    {.Name = "ScaledSize", .JsonKey = "scaledSize", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ScaledSizeType, .XmlName = "ScaledSize", .Field = [](void* o) -> void* { return &static_cast<BatchSizeType*>(o)->ScaledSize; }},
    {.Name = "UnitOfMeasure", .JsonKey = "unitOfMeasure", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::UnitOfMeasureType, .XmlName = "UnitOfMeasure", .Field = [](void* o) -> void* { return &static_cast<BatchSizeType*>(o)->UnitOfMeasure; }},
};

constexpr MemberInfo kClassInstanceAssociationTypeMembers[] = {
    {.Name = "ClassEquipmentID", .JsonKey = "classEquipmentID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ClassEquipmentIDType, .XmlName = "ClassEquipmentID", .Field = [](void* o) -> void* { return &static_cast<ClassInstanceAssociationType*>(o)->ClassEquipmentID; }},
    {.Name = "MemberEquipmentID", .JsonKey = "memberEquipmentID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::MemberEquipmentIDType, .XmlName = "MemberEquipmentID", .Field = [](void* o) -> void* { return &static_cast<ClassInstanceAssociationType*>(o)->MemberEquipmentID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<ClassInstanceAssociationType*>(o)->Description; }},
};

constexpr const ClassInfo* kConnectionType1TypeDerived[] = {
    &Classes::ConnectionTypeType,
};

constexpr MemberInfo kConnectionTypeTypeMembers[] = {
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<ConnectionTypeType*>(o)->OtherValue; }},
};

constexpr MemberInfo kConstraintTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IDType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<ConstraintType*>(o)->ID; }},
    {.Name = "Condition", .JsonKey = "condition", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ConditionType, .XmlName = "Condition", .Field = [](void* o) -> void* { return &static_cast<ConstraintType*>(o)->Condition; }},
};

constexpr MemberInfo kControlRecipeTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IDType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<ControlRecipeType*>(o)->ID; }},
    {.Name = "Version", .JsonKey = "version", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::VersionType, .XmlName = "Version", .Field = [](void* o) -> void* { return &static_cast<ControlRecipeType*>(o)->Version; }},
    {.Name = "VersionDate", .JsonKey = "versionDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::VersionDateType, .XmlName = "VersionDate", .Field = [](void* o) -> void* { return &static_cast<ControlRecipeType*>(o)->VersionDate; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<ControlRecipeType*>(o)->Description; }},
    {.Name = "BatchID", .JsonKey = "batchID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::BatchIDType, .XmlName = "BatchID", .Field = [](void* o) -> void* { return &static_cast<ControlRecipeType*>(o)->BatchID; }},
    {.Name = "Header", .JsonKey = "header", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HeaderType, .XmlName = "Header", .Field = [](void* o) -> void* { return &static_cast<ControlRecipeType*>(o)->Header; }},
    {.Name = "EquipmentRequirement", .JsonKey = "equipmentRequirement", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::BatchEquipmentRequirementType, .XmlName = "EquipmentRequirement", .Field = [](void* o) -> void* { return &static_cast<ControlRecipeType*>(o)->EquipmentRequirement; }},
    {.Name = "Formula", .JsonKey = "formula", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::FormulaType, .XmlName = "Formula", .Field = [](void* o) -> void* { return &static_cast<ControlRecipeType*>(o)->Formula; }},
    {.Name = "ProcedureLogic", .JsonKey = "procedureLogic", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcedureLogicType, .XmlName = "ProcedureLogic", .Field = [](void* o) -> void* { return &static_cast<ControlRecipeType*>(o)->ProcedureLogic; }},
    {.Name = "RecipeElement", .JsonKey = "recipeElement", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::RecipeElementType, .XmlName = "RecipeElement", .Field = [](void* o) -> void* { return &static_cast<ControlRecipeType*>(o)->RecipeElement; }},
    {.Name = "OtherInformation", .JsonKey = "otherInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OtherInformationType, .XmlName = "OtherInformation", .Field = [](void* o) -> void* { return &static_cast<ControlRecipeType*>(o)->OtherInformation; }},
};

constexpr const ClassInfo* kDataInterpretation1TypeDerived[] = {
    &Classes::DataInterpretationType,
};

constexpr MemberInfo kDataInterpretationTypeMembers[] = {
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<DataInterpretationType*>(o)->OtherValue; }},
};

constexpr const ClassInfo* kDepiction1TypeDerived[] = {
    &Classes::DepictionType,
};

constexpr MemberInfo kDepictionTypeMembers[] = {
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<DepictionType*>(o)->OtherValue; }},
};

constexpr MemberInfo kEnumerationSetTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IDType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<EnumerationSetType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<EnumerationSetType*>(o)->Description; }},
    {.Name = "Enumeration", .JsonKey = "enumeration", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EnumerationType, .XmlName = "Enumeration", .Field = [](void* o) -> void* { return &static_cast<EnumerationSetType*>(o)->Enumeration; }},
};

constexpr MemberInfo kEnumerationTypeMembers[] = {
    {.Name = "EnumerationNumber", .JsonKey = "enumerationNumber", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EnumerationNumberType, .XmlName = "EnumerationNumber", .Field = [](void* o) -> void* { return &static_cast<EnumerationType*>(o)->EnumerationNumber; }},
    {.Name = "EnumerationString", .JsonKey = "enumerationString", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EnumerationStringType, .XmlName = "EnumerationString", .Field = [](void* o) -> void* { return &static_cast<EnumerationType*>(o)->EnumerationString; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<EnumerationType*>(o)->Description; }},
};

constexpr MemberInfo kEquipmentConnectionTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IDType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<EquipmentConnectionType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<EquipmentConnectionType*>(o)->Description; }},
    {.Name = "ConnectionType", .JsonKey = "connectionType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ConnectionTypeType, .XmlName = "ConnectionType", .Field = [](void* o) -> void* { return &static_cast<EquipmentConnectionType*>(o)->ConnectionType; }},
    {.Name = "FromEquipmentID", .JsonKey = "fromEquipmentID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::FromEquipmentIDType, .XmlName = "FromEquipmentID", .Field = [](void* o) -> void* { return &static_cast<EquipmentConnectionType*>(o)->FromEquipmentID; }},
    {.Name = "ToEquipmentID", .JsonKey = "toEquipmentID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ToEquipmentIDType, .XmlName = "ToEquipmentID", .Field = [](void* o) -> void* { return &static_cast<EquipmentConnectionType*>(o)->ToEquipmentID; }},
};

constexpr XmlAlternative kEquipmentElementTypeItemsChoices[] = {{"EquipmentElement", &Classes::EquipmentElementType}, {"EquipmentElementID", &Classes::EquipmentElementIDType}};

constexpr MemberInfo kEquipmentElementTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IDType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<EquipmentElementType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<EquipmentElementType*>(o)->Description; }},
    {.Name = "EquipmentElementType1", .JsonKey = "equipmentElementType1", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EquipmentElementTypeType, .XmlName = "EquipmentElementType", .Field = [](void* o) -> void* { return &static_cast<EquipmentElementType*>(o)->EquipmentElementType1; }},
    {.Name = "EquipmentElementLevel", .JsonKey = "equipmentElementLevel", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EquipmentElementLevelType, .XmlName = "EquipmentElementLevel", .Field = [](void* o) -> void* { return &static_cast<EquipmentElementType*>(o)->EquipmentElementLevel; }},
    {.Name = "ClassInstanceAssociation", .JsonKey = "classInstanceAssociation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ClassInstanceAssociationType, .XmlName = "ClassInstanceAssociation", .Field = [](void* o) -> void* { return &static_cast<EquipmentElementType*>(o)->ClassInstanceAssociation; }},
    {.Name = "Property", .JsonKey = "property", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentElementPropertyType, .XmlName = "Property", .Field = [](void* o) -> void* { return &static_cast<EquipmentElementType*>(o)->Property; }},
    {.Name = "EquipmentProceduralElementClass", .JsonKey = "equipmentProceduralElementClass", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentProceduralElementClassType, .XmlName = "EquipmentProceduralElementClass", .Field = [](void* o) -> void* { return &static_cast<EquipmentElementType*>(o)->EquipmentProceduralElementClass; }},
    {.Name = "EquipmentProceduralElement", .JsonKey = "equipmentProceduralElement", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentProceduralElementType, .XmlName = "EquipmentProceduralElement", .Field = [](void* o) -> void* { return &static_cast<EquipmentElementType*>(o)->EquipmentProceduralElement; }},
    {.Name = "EquipmentConnection", .JsonKey = "equipmentConnection", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentConnectionType, .XmlName = "EquipmentConnection", .Field = [](void* o) -> void* { return &static_cast<EquipmentElementType*>(o)->EquipmentConnection; }},
    {.Name = "Items", .JsonKey = "items", .Kind = MemberKind::Choice, .Value = ValueKind::AnyItem, .XmlChoices = kEquipmentElementTypeItemsChoices, .Field = [](void* o) -> void* { return &static_cast<EquipmentElementType*>(o)->Items; }},
};

constexpr const ClassInfo* kEquipmentElementType1TypeDerived[] = {
    &Classes::EquipmentElementTypeType,
};

constexpr MemberInfo kEquipmentElementTypeTypeMembers[] = {
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<EquipmentElementTypeType*>(o)->OtherValue; }},
};

constexpr MemberInfo kBatchEquipmentIDTypeMembers[] = {
    {.Name = "Property", .JsonKey = "property", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EquipmentElementPropertyType, .XmlName = "Property", .Field = [](void* o) -> void* { return &static_cast<BatchEquipmentIDType*>(o)->Property; }},
    {.Name = "Condition", .JsonKey = "condition", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ConditionType, .XmlName = "Condition", .Field = [](void* o) -> void* { return &static_cast<BatchEquipmentIDType*>(o)->Condition; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::BatchValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<BatchEquipmentIDType*>(o)->Value; }},
};

constexpr MemberInfo kEquipmentProceduralElementClassTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IDType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<EquipmentProceduralElementClassType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<EquipmentProceduralElementClassType*>(o)->Description; }},
    {.Name = "EquipmentProceduralElementType", .JsonKey = "equipmentProceduralElementType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EquipmentProceduralElementTypeType, .XmlName = "EquipmentProceduralElementType", .Field = [](void* o) -> void* { return &static_cast<EquipmentProceduralElementClassType*>(o)->EquipmentProceduralElementType; }},
    {.Name = "Parameter", .JsonKey = "parameter", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::BatchParameterType, .XmlName = "Parameter", .Field = [](void* o) -> void* { return &static_cast<EquipmentProceduralElementClassType*>(o)->Parameter; }},
};

constexpr XmlAlternative kEquipmentProceduralElementTypeItemsChoices[] = {{"EquipmentProceduralElementClassID", &Classes::EquipmentProceduralElementClassIDType}, {"Parameter", &Classes::BatchParameterType}};

constexpr MemberInfo kEquipmentProceduralElementTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IDType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<EquipmentProceduralElementType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<EquipmentProceduralElementType*>(o)->Description; }},
    {.Name = "EquipmentProceduralElementType1", .JsonKey = "equipmentProceduralElementType1", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EquipmentProceduralElementTypeType, .XmlName = "EquipmentProceduralElementType", .Field = [](void* o) -> void* { return &static_cast<EquipmentProceduralElementType*>(o)->EquipmentProceduralElementType1; }},
    {.Name = "Items", .JsonKey = "items", .Kind = MemberKind::Choice, .Value = ValueKind::AnyItem, .XmlChoices = kEquipmentProceduralElementTypeItemsChoices, .Field = [](void* o) -> void* { return &static_cast<EquipmentProceduralElementType*>(o)->Items; }},
};

constexpr const ClassInfo* kEquipmentProceduralElementType1TypeDerived[] = {
    &Classes::EquipmentProceduralElementTypeType,
};

constexpr MemberInfo kEquipmentProceduralElementTypeTypeMembers[] = {
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<EquipmentProceduralElementTypeType*>(o)->OtherValue; }},
};

constexpr MemberInfo kBatchEquipmentRequirementTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IDType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<BatchEquipmentRequirementType*>(o)->ID; }},
    {.Name = "Constraint", .JsonKey = "constraint", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ConstraintType, .XmlName = "Constraint", .Field = [](void* o) -> void* { return &static_cast<BatchEquipmentRequirementType*>(o)->Constraint; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<BatchEquipmentRequirementType*>(o)->Description; }},
};

constexpr MemberInfo kFormulaTypeMembers[] = {
    {.Name = "Parameter", .JsonKey = "parameter", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::BatchParameterType, .XmlName = "Parameter", .Field = [](void* o) -> void* { return &static_cast<FormulaType*>(o)->Parameter; }},
};

constexpr MemberInfo kFromIDTypeMembers[] = {
    {.Name = "FromIDValue", .JsonKey = "fromIDValue", .Kind = MemberKind::Element, .Value = ValueKind::Text, .XmlName = "FromIDValue", .Field = [](void* o) -> void* { return &static_cast<FromIDType*>(o)->FromIDValue; }},
    {.Name = "FromType", .JsonKey = "fromType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::FromTypeType, .XmlName = "FromType", .Field = [](void* o) -> void* { return &static_cast<FromIDType*>(o)->FromType; }},
    {.Name = "IDScope", .JsonKey = "idScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IDScopeType, .XmlName = "IDScope", .Field = [](void* o) -> void* { return &static_cast<FromIDType*>(o)->IDScope; }},
};

constexpr const ClassInfo* kFromType1TypeDerived[] = {
    &Classes::FromTypeType,
};

constexpr MemberInfo kFromTypeTypeMembers[] = {
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<FromTypeType*>(o)->OtherValue; }},
};

constexpr MemberInfo kHeaderTypeMembers[] = {
    {.Name = "ModificationLog", .JsonKey = "modificationLog", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ModificationLogType, .XmlName = "ModificationLog", .Field = [](void* o) -> void* { return &static_cast<HeaderType*>(o)->ModificationLog; }},
    {.Name = "ApprovalHistory", .JsonKey = "approvalHistory", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ApprovalHistoryType, .XmlName = "ApprovalHistory", .Field = [](void* o) -> void* { return &static_cast<HeaderType*>(o)->ApprovalHistory; }},
    {.Name = "EffectiveDate", .JsonKey = "effectiveDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EffectiveDateType, .XmlName = "EffectiveDate", .Field = [](void* o) -> void* { return &static_cast<HeaderType*>(o)->EffectiveDate; }},
    {.Name = "ExpirationDate", .JsonKey = "expirationDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ExpirationDateType, .XmlName = "ExpirationDate", .Field = [](void* o) -> void* { return &static_cast<HeaderType*>(o)->ExpirationDate; }},
    {.Name = "ProductID", .JsonKey = "productID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProductIDType, .XmlName = "ProductID", .Field = [](void* o) -> void* { return &static_cast<HeaderType*>(o)->ProductID; }},
    {.Name = "ProductName", .JsonKey = "productName", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProductNameType, .XmlName = "ProductName", .Field = [](void* o) -> void* { return &static_cast<HeaderType*>(o)->ProductName; }},
    {.Name = "BatchSize", .JsonKey = "batchSize", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::BatchSizeType, .XmlName = "BatchSize", .Field = [](void* o) -> void* { return &static_cast<HeaderType*>(o)->BatchSize; }},
    {.Name = "ActualProductProduced", .JsonKey = "actualProductProduced", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ActualProductProducedType, .XmlName = "ActualProductProduced", .Field = [](void* o) -> void* { return &static_cast<HeaderType*>(o)->ActualProductProduced; }},
    {.Name = "Status", .JsonKey = "status", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::BatchStatusType, .XmlName = "Status", .Field = [](void* o) -> void* { return &static_cast<HeaderType*>(o)->Status; }},
};

constexpr const ClassInfo* kIDScope1TypeDerived[] = {
    &Classes::IDScopeType,
};

constexpr MemberInfo kIDScopeTypeMembers[] = {
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<IDScopeType*>(o)->OtherValue; }},
};

constexpr MemberInfo kIndividualApprovalTypeMembers[] = {
    {.Name = "ApprovedBy", .JsonKey = "approvedBy", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ApprovedByType, .XmlName = "ApprovedBy", .Field = [](void* o) -> void* { return &static_cast<IndividualApprovalType*>(o)->ApprovedBy; }},
    {.Name = "ApprovalDate", .JsonKey = "approvalDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ApprovalDateType, .XmlName = "ApprovalDate", .Field = [](void* o) -> void* { return &static_cast<IndividualApprovalType*>(o)->ApprovalDate; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<IndividualApprovalType*>(o)->Description; }},
};

constexpr MemberInfo kLinkTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IDType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<LinkType*>(o)->ID; }},
    {.Name = "FromID", .JsonKey = "fromID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::FromIDType, .XmlName = "FromID", .Field = [](void* o) -> void* { return &static_cast<LinkType*>(o)->FromID; }},
    {.Name = "ToID", .JsonKey = "toID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ToIDType, .XmlName = "ToID", .Field = [](void* o) -> void* { return &static_cast<LinkType*>(o)->ToID; }},
    {.Name = "LinkType1", .JsonKey = "linkType1", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LinkTypeType, .XmlName = "LinkType", .Field = [](void* o) -> void* { return &static_cast<LinkType*>(o)->LinkType1; }},
    {.Name = "Depiction", .JsonKey = "depiction", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DepictionType, .XmlName = "Depiction", .Field = [](void* o) -> void* { return &static_cast<LinkType*>(o)->Depiction; }},
    {.Name = "EvaluationOrder", .JsonKey = "evaluationOrder", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EvaluationOrderType, .XmlName = "EvaluationOrder", .Field = [](void* o) -> void* { return &static_cast<LinkType*>(o)->EvaluationOrder; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<LinkType*>(o)->Description; }},
};

constexpr const ClassInfo* kLinkType1TypeDerived[] = {
    &Classes::LinkTypeType,
};

constexpr MemberInfo kLinkTypeTypeMembers[] = {
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<LinkTypeType*>(o)->OtherValue; }},
};

constexpr MemberInfo kListHeaderTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IDType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<ListHeaderType*>(o)->ID; }},
    {.Name = "Version", .JsonKey = "version", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::VersionType, .XmlName = "Version", .Field = [](void* o) -> void* { return &static_cast<ListHeaderType*>(o)->Version; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<ListHeaderType*>(o)->Description; }},
    {.Name = "Origin", .JsonKey = "origin", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::OriginType, .XmlName = "Origin", .Field = [](void* o) -> void* { return &static_cast<ListHeaderType*>(o)->Origin; }},
    {.Name = "CreateDate", .JsonKey = "createDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CreateDateType, .XmlName = "CreateDate", .Field = [](void* o) -> void* { return &static_cast<ListHeaderType*>(o)->CreateDate; }},
    {.Name = "ModificationLog", .JsonKey = "modificationLog", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ModificationLogType, .XmlName = "ModificationLog", .Field = [](void* o) -> void* { return &static_cast<ListHeaderType*>(o)->ModificationLog; }},
};

}  // namespace

constinit const ClassInfo Classes::ActualBatchSizeType{
    .Name = "ActualBatchSizeType",
    .Kind = ClassKind::ValueSubclass,
    .Base = &Classes::NumericType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::NumericType*>(static_cast<v0600::ActualBatchSizeType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ActualBatchSizeType>,
    .BoxOperations = &BoxOpsFor<v0600::ActualBatchSizeType>,
    .XmlRootElement = "ActualBatchSize"};

constinit const ClassInfo Classes::ActualEquipmentIDType{
    .Name = "ActualEquipmentIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::ActualEquipmentIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ActualEquipmentIDType>,
    .ListOperations = &ListOpsFor<v0600::ActualEquipmentIDType>,
    .XmlRootElement = "ActualEquipmentID"};

constinit const ClassInfo Classes::ActualProductProducedType{
    .Name = "ActualProductProducedType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::ActualProductProducedType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ActualProductProducedType>,
    .ListOperations = &ListOpsFor<v0600::ActualProductProducedType>};

constinit const ClassInfo Classes::ApprovalDateType{
    .Name = "ApprovalDateType",
    .Kind = ClassKind::DateTime,
    .Base = &Classes::DateTimeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::DateTimeType*>(static_cast<v0600::ApprovalDateType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ApprovalDateType>,
    .BoxOperations = &BoxOpsFor<v0600::ApprovalDateType>,
    .XmlRootElement = "ApprovalDate"};

constinit const ClassInfo Classes::ApprovalHistoryType{
    .Name = "ApprovalHistoryType",
    .Kind = ClassKind::Object,
    .Members = kApprovalHistoryTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ApprovalHistoryType>,
    .ListOperations = &ListOpsFor<v0600::ApprovalHistoryType>,
    .XmlRootElement = "ApprovalHistory"};

constinit const ClassInfo Classes::ApprovedByType{
    .Name = "ApprovedByType",
    .Kind = ClassKind::ValueSubclass,
    .Base = &Classes::NameType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::NameType*>(static_cast<v0600::ApprovedByType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ApprovedByType>,
    .BoxOperations = &BoxOpsFor<v0600::ApprovedByType>,
    .XmlRootElement = "ApprovedBy"};

constinit const ClassInfo Classes::AuthorType{
    .Name = "AuthorType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::AuthorType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::AuthorType>,
    .BoxOperations = &BoxOpsFor<v0600::AuthorType>,
    .XmlRootElement = "Author"};

constinit const ClassInfo Classes::BatchIDType{
    .Name = "BatchIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::BatchIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::BatchIDType>,
    .BoxOperations = &BoxOpsFor<v0600::BatchIDType>,
    .XmlRootElement = "BatchID"};

constinit const ClassInfo Classes::BatchInformationType{
    .Name = "BatchInformationType",
    .Kind = ClassKind::Object,
    .Members = kBatchInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::BatchInformationType>,
    .XmlRootElement = "BatchInformation"};

constinit const ClassInfo Classes::BatchListEntryType1Type{
    .Name = "BatchListEntryType1Type",
    .Kind = ClassKind::EnumerationBase,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::BatchListEntryType1Type*>(o)); },
    .Ops = &ObjectOpsFor<v0600::BatchListEntryType1Type>,
    .XmlDerived = kBatchListEntryType1TypeDerived};

constinit const ClassInfo Classes::BatchListEntryTypeType{
    .Name = "BatchListEntryTypeType",
    .Kind = ClassKind::Enumeration,
    .Base = &Classes::BatchListEntryType1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::BatchListEntryType1Type*>(static_cast<v0600::BatchListEntryTypeType*>(o)); },
    .Members = kBatchListEntryTypeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::BatchListEntryTypeType>,
    .BoxOperations = &BoxOpsFor<v0600::BatchListEntryTypeType>,
    .XmlRootElement = "BatchListEntryType"};

constinit const ClassInfo Classes::BatchListEntryType{
    .Name = "BatchListEntryType",
    .Kind = ClassKind::Object,
    .Members = kBatchListEntryTypeMembers,
    .Ops = &ObjectOpsFor<v0600::BatchListEntryType>,
    .ListOperations = &ListOpsFor<v0600::BatchListEntryType>,
    .XmlRootElement = "BatchListEntry"};

constinit const ClassInfo Classes::BatchListType{
    .Name = "BatchListType",
    .Kind = ClassKind::Object,
    .Members = kBatchListTypeMembers,
    .Ops = &ObjectOpsFor<v0600::BatchListType>,
    .ListOperations = &ListOpsFor<v0600::BatchListType>,
    .XmlRootElement = "BatchList"};

constinit const ClassInfo Classes::BatchPriorityType{
    .Name = "BatchPriorityType",
    .Kind = ClassKind::ValueSubclass,
    .Base = &Classes::NumericType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::NumericType*>(static_cast<v0600::BatchPriorityType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::BatchPriorityType>,
    .BoxOperations = &BoxOpsFor<v0600::BatchPriorityType>,
    .XmlRootElement = "BatchPriority"};

constinit const ClassInfo Classes::BatchSizeType{
    .Name = "BatchSizeType",
    .Kind = ClassKind::Object,
    .Members = kBatchSizeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::BatchSizeType>,
    .BoxOperations = &BoxOpsFor<v0600::BatchSizeType>,
    .XmlRootElement = "BatchSize"};

constinit const ClassInfo Classes::BuildingBlockElementIDType{
    .Name = "BuildingBlockElementIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::BuildingBlockElementIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::BuildingBlockElementIDType>,
    .BoxOperations = &BoxOpsFor<v0600::BuildingBlockElementIDType>,
    .XmlRootElement = "BuildingBlockElementID"};

constinit const ClassInfo Classes::BuildingBlockElementVersionType{
    .Name = "BuildingBlockElementVersionType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::BuildingBlockElementVersionType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::BuildingBlockElementVersionType>,
    .BoxOperations = &BoxOpsFor<v0600::BuildingBlockElementVersionType>,
    .XmlRootElement = "BuildingBlockElementVersion"};

constinit const ClassInfo Classes::CampaignIDType{
    .Name = "CampaignIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::CampaignIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::CampaignIDType>,
    .BoxOperations = &BoxOpsFor<v0600::CampaignIDType>,
    .XmlRootElement = "CampaignID"};

constinit const ClassInfo Classes::ClassEquipmentIDType{
    .Name = "ClassEquipmentIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::ClassEquipmentIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ClassEquipmentIDType>,
    .BoxOperations = &BoxOpsFor<v0600::ClassEquipmentIDType>,
    .XmlRootElement = "ClassEquipmentID"};

constinit const ClassInfo Classes::ClassInstanceAssociationType{
    .Name = "ClassInstanceAssociationType",
    .Kind = ClassKind::Object,
    .Members = kClassInstanceAssociationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ClassInstanceAssociationType>,
    .ListOperations = &ListOpsFor<v0600::ClassInstanceAssociationType>,
    .XmlRootElement = "ClassInstanceAssociation"};

constinit const ClassInfo Classes::ConditionType{
    .Name = "ConditionType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::ConditionType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ConditionType>,
    .BoxOperations = &BoxOpsFor<v0600::ConditionType>,
    .XmlRootElement = "Condition"};

constinit const ClassInfo Classes::ConditionAnnotationType{
    .Name = "ConditionAnnotationType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::ConditionAnnotationType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ConditionAnnotationType>,
    .BoxOperations = &BoxOpsFor<v0600::ConditionAnnotationType>,
    .XmlRootElement = "ConditionAnnotation"};

constinit const ClassInfo Classes::ConnectionType1Type{
    .Name = "ConnectionType1Type",
    .Kind = ClassKind::EnumerationBase,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::ConnectionType1Type*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ConnectionType1Type>,
    .XmlDerived = kConnectionType1TypeDerived};

constinit const ClassInfo Classes::ConnectionTypeType{
    .Name = "ConnectionTypeType",
    .Kind = ClassKind::Enumeration,
    .Base = &Classes::ConnectionType1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::ConnectionType1Type*>(static_cast<v0600::ConnectionTypeType*>(o)); },
    .Members = kConnectionTypeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ConnectionTypeType>,
    .BoxOperations = &BoxOpsFor<v0600::ConnectionTypeType>,
    .XmlRootElement = "ConnectionType"};

constinit const ClassInfo Classes::ConstraintType{
    .Name = "ConstraintType",
    .Kind = ClassKind::Object,
    .Members = kConstraintTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ConstraintType>,
    .ListOperations = &ListOpsFor<v0600::ConstraintType>,
    .XmlRootElement = "Constraint"};

constinit const ClassInfo Classes::ControlRecipeType{
    .Name = "ControlRecipeType",
    .Kind = ClassKind::Object,
    .Members = kControlRecipeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ControlRecipeType>,
    .BoxOperations = &BoxOpsFor<v0600::ControlRecipeType>,
    .ListOperations = &ListOpsFor<v0600::ControlRecipeType>,
    .XmlRootElement = "ControlRecipe"};

constinit const ClassInfo Classes::CreateDateType{
    .Name = "CreateDateType",
    .Kind = ClassKind::DateTime,
    .Base = &Classes::DateTimeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::DateTimeType*>(static_cast<v0600::CreateDateType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::CreateDateType>,
    .BoxOperations = &BoxOpsFor<v0600::CreateDateType>,
    .XmlRootElement = "CreateDate"};

constinit const ClassInfo Classes::DataInterpretation1Type{
    .Name = "DataInterpretation1Type",
    .Kind = ClassKind::EnumerationBase,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::DataInterpretation1Type*>(o)); },
    .Ops = &ObjectOpsFor<v0600::DataInterpretation1Type>,
    .XmlDerived = kDataInterpretation1TypeDerived};

constinit const ClassInfo Classes::DataInterpretationType{
    .Name = "DataInterpretationType",
    .Kind = ClassKind::Enumeration,
    .Base = &Classes::DataInterpretation1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::DataInterpretation1Type*>(static_cast<v0600::DataInterpretationType*>(o)); },
    .Members = kDataInterpretationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::DataInterpretationType>,
    .BoxOperations = &BoxOpsFor<v0600::DataInterpretationType>,
    .XmlRootElement = "DataInterpretation"};

constinit const ClassInfo Classes::DefaultValueType{
    .Name = "DefaultValueType",
    .Kind = ClassKind::ValueSubclass,
    .Base = &Classes::TextType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::TextType*>(static_cast<v0600::DefaultValueType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::DefaultValueType>,
    .XmlRootElement = "DefaultValue"};

constinit const ClassInfo Classes::Depiction1Type{
    .Name = "Depiction1Type",
    .Kind = ClassKind::EnumerationBase,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::Depiction1Type*>(o)); },
    .Ops = &ObjectOpsFor<v0600::Depiction1Type>,
    .XmlDerived = kDepiction1TypeDerived};

constinit const ClassInfo Classes::DepictionType{
    .Name = "DepictionType",
    .Kind = ClassKind::Enumeration,
    .Base = &Classes::Depiction1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::Depiction1Type*>(static_cast<v0600::DepictionType*>(o)); },
    .Members = kDepictionTypeMembers,
    .Ops = &ObjectOpsFor<v0600::DepictionType>,
    .BoxOperations = &BoxOpsFor<v0600::DepictionType>,
    .XmlRootElement = "Depiction"};

constinit const ClassInfo Classes::EffectiveDateType{
    .Name = "EffectiveDateType",
    .Kind = ClassKind::DateTime,
    .Base = &Classes::DateTimeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::DateTimeType*>(static_cast<v0600::EffectiveDateType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::EffectiveDateType>,
    .BoxOperations = &BoxOpsFor<v0600::EffectiveDateType>,
    .XmlRootElement = "EffectiveDate"};

constinit const ClassInfo Classes::EnumerationNumberType{
    .Name = "EnumerationNumberType",
    .Kind = ClassKind::ValueSubclass,
    .Base = &Classes::NumericType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::NumericType*>(static_cast<v0600::EnumerationNumberType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::EnumerationNumberType>,
    .BoxOperations = &BoxOpsFor<v0600::EnumerationNumberType>,
    .XmlRootElement = "EnumerationNumber"};

constinit const ClassInfo Classes::EnumerationSetIDType{
    .Name = "EnumerationSetIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::EnumerationSetIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::EnumerationSetIDType>,
    .ListOperations = &ListOpsFor<v0600::EnumerationSetIDType>,
    .XmlRootElement = "EnumerationSetID"};

constinit const ClassInfo Classes::EnumerationSetType{
    .Name = "EnumerationSetType",
    .Kind = ClassKind::Object,
    .Members = kEnumerationSetTypeMembers,
    .Ops = &ObjectOpsFor<v0600::EnumerationSetType>,
    .ListOperations = &ListOpsFor<v0600::EnumerationSetType>,
    .XmlRootElement = "EnumerationSet"};

constinit const ClassInfo Classes::EnumerationStringType{
    .Name = "EnumerationStringType",
    .Kind = ClassKind::ValueSubclass,
    .Base = &Classes::TextType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::TextType*>(static_cast<v0600::EnumerationStringType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::EnumerationStringType>,
    .BoxOperations = &BoxOpsFor<v0600::EnumerationStringType>,
    .XmlRootElement = "EnumerationString"};

constinit const ClassInfo Classes::EnumerationType{
    .Name = "EnumerationType",
    .Kind = ClassKind::Object,
    .Members = kEnumerationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::EnumerationType>,
    .ListOperations = &ListOpsFor<v0600::EnumerationType>,
    .XmlRootElement = "Enumeration"};

constinit const ClassInfo Classes::BatchEquipmentClassIDType{
    .Name = "BatchEquipmentClassIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::BatchEquipmentClassIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::BatchEquipmentClassIDType>,
    .XmlRootElement = "EquipmentClassID"};

constinit const ClassInfo Classes::EquipmentConnectionType{
    .Name = "EquipmentConnectionType",
    .Kind = ClassKind::Object,
    .Members = kEquipmentConnectionTypeMembers,
    .Ops = &ObjectOpsFor<v0600::EquipmentConnectionType>,
    .ListOperations = &ListOpsFor<v0600::EquipmentConnectionType>,
    .XmlRootElement = "EquipmentConnection"};

constinit const ClassInfo Classes::EquipmentElementIDType{
    .Name = "EquipmentElementIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::EquipmentElementIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::EquipmentElementIDType>,
    .XmlRootElement = "EquipmentElementID"};

constinit const ClassInfo Classes::EquipmentElementType{
    .Name = "EquipmentElementType",
    .Kind = ClassKind::Object,
    .Members = kEquipmentElementTypeMembers,
    .Ops = &ObjectOpsFor<v0600::EquipmentElementType>,
    .ListOperations = &ListOpsFor<v0600::EquipmentElementType>,
    .XmlRootElement = "EquipmentElement"};

constinit const ClassInfo Classes::EquipmentElementType1Type{
    .Name = "EquipmentElementType1Type",
    .Kind = ClassKind::EnumerationBase,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::EquipmentElementType1Type*>(o)); },
    .Ops = &ObjectOpsFor<v0600::EquipmentElementType1Type>,
    .XmlDerived = kEquipmentElementType1TypeDerived};

constinit const ClassInfo Classes::EquipmentElementTypeType{
    .Name = "EquipmentElementTypeType",
    .Kind = ClassKind::Enumeration,
    .Base = &Classes::EquipmentElementType1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::EquipmentElementType1Type*>(static_cast<v0600::EquipmentElementTypeType*>(o)); },
    .Members = kEquipmentElementTypeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::EquipmentElementTypeType>,
    .BoxOperations = &BoxOpsFor<v0600::EquipmentElementTypeType>,
    .XmlRootElement = "EquipmentElementType"};

constinit const ClassInfo Classes::BatchEquipmentIDType{
    .Name = "BatchEquipmentIDType",
    .Kind = ClassKind::Object,
    .Members = kBatchEquipmentIDTypeMembers,
    .Ops = &ObjectOpsFor<v0600::BatchEquipmentIDType>,
    .XmlRootElement = "EquipmentID"};

constinit const ClassInfo Classes::EquipmentProceduralElementClassIDType{
    .Name = "EquipmentProceduralElementClassIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::EquipmentProceduralElementClassIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::EquipmentProceduralElementClassIDType>,
    .XmlRootElement = "EquipmentProceduralElementClassID"};

constinit const ClassInfo Classes::EquipmentProceduralElementClassType{
    .Name = "EquipmentProceduralElementClassType",
    .Kind = ClassKind::Object,
    .Members = kEquipmentProceduralElementClassTypeMembers,
    .Ops = &ObjectOpsFor<v0600::EquipmentProceduralElementClassType>,
    .ListOperations = &ListOpsFor<v0600::EquipmentProceduralElementClassType>,
    .XmlRootElement = "EquipmentProceduralElementClass"};

constinit const ClassInfo Classes::EquipmentProceduralElementType{
    .Name = "EquipmentProceduralElementType",
    .Kind = ClassKind::Object,
    .Members = kEquipmentProceduralElementTypeMembers,
    .Ops = &ObjectOpsFor<v0600::EquipmentProceduralElementType>,
    .ListOperations = &ListOpsFor<v0600::EquipmentProceduralElementType>,
    .XmlRootElement = "EquipmentProceduralElement"};

constinit const ClassInfo Classes::EquipmentProceduralElementType1Type{
    .Name = "EquipmentProceduralElementType1Type",
    .Kind = ClassKind::EnumerationBase,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::EquipmentProceduralElementType1Type*>(o)); },
    .Ops = &ObjectOpsFor<v0600::EquipmentProceduralElementType1Type>,
    .XmlDerived = kEquipmentProceduralElementType1TypeDerived};

constinit const ClassInfo Classes::EquipmentProceduralElementTypeType{
    .Name = "EquipmentProceduralElementTypeType",
    .Kind = ClassKind::Enumeration,
    .Base = &Classes::EquipmentProceduralElementType1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::EquipmentProceduralElementType1Type*>(static_cast<v0600::EquipmentProceduralElementTypeType*>(o)); },
    .Members = kEquipmentProceduralElementTypeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::EquipmentProceduralElementTypeType>,
    .BoxOperations = &BoxOpsFor<v0600::EquipmentProceduralElementTypeType>,
    .XmlRootElement = "EquipmentProceduralElementType"};

constinit const ClassInfo Classes::BatchEquipmentRequirementType{
    .Name = "BatchEquipmentRequirementType",
    .Kind = ClassKind::Object,
    .Members = kBatchEquipmentRequirementTypeMembers,
    .Ops = &ObjectOpsFor<v0600::BatchEquipmentRequirementType>,
    .ListOperations = &ListOpsFor<v0600::BatchEquipmentRequirementType>,
    .XmlRootElement = "EquipmentRequirement"};

constinit const ClassInfo Classes::EvaluationOrderType{
    .Name = "EvaluationOrderType",
    .Kind = ClassKind::ValueSubclass,
    .Base = &Classes::NumericType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::NumericType*>(static_cast<v0600::EvaluationOrderType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::EvaluationOrderType>,
    .BoxOperations = &BoxOpsFor<v0600::EvaluationOrderType>,
    .XmlRootElement = "EvaluationOrder"};

constinit const ClassInfo Classes::ExpirationDateType{
    .Name = "ExpirationDateType",
    .Kind = ClassKind::DateTime,
    .Base = &Classes::DateTimeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::DateTimeType*>(static_cast<v0600::ExpirationDateType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ExpirationDateType>,
    .BoxOperations = &BoxOpsFor<v0600::ExpirationDateType>,
    .XmlRootElement = "ExpirationDate"};

constinit const ClassInfo Classes::ExternalIDType{
    .Name = "ExternalIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::ExternalIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ExternalIDType>,
    .BoxOperations = &BoxOpsFor<v0600::ExternalIDType>,
    .XmlRootElement = "ExternalID"};

constinit const ClassInfo Classes::FinalApprovalDateType{
    .Name = "FinalApprovalDateType",
    .Kind = ClassKind::DateTime,
    .Base = &Classes::DateTimeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::DateTimeType*>(static_cast<v0600::FinalApprovalDateType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::FinalApprovalDateType>,
    .BoxOperations = &BoxOpsFor<v0600::FinalApprovalDateType>,
    .XmlRootElement = "FinalApprovalDate"};

constinit const ClassInfo Classes::FormulaType{
    .Name = "FormulaType",
    .Kind = ClassKind::Object,
    .Members = kFormulaTypeMembers,
    .Ops = &ObjectOpsFor<v0600::FormulaType>,
    .BoxOperations = &BoxOpsFor<v0600::FormulaType>,
    .XmlRootElement = "Formula"};

constinit const ClassInfo Classes::FromEquipmentIDType{
    .Name = "FromEquipmentIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::FromEquipmentIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::FromEquipmentIDType>,
    .ListOperations = &ListOpsFor<v0600::FromEquipmentIDType>,
    .XmlRootElement = "FromEquipmentID"};

constinit const ClassInfo Classes::FromIDType{
    .Name = "FromIDType",
    .Kind = ClassKind::Object,
    .Members = kFromIDTypeMembers,
    .Ops = &ObjectOpsFor<v0600::FromIDType>,
    .ListOperations = &ListOpsFor<v0600::FromIDType>,
    .XmlRootElement = "FromID"};

constinit const ClassInfo Classes::FromType1Type{
    .Name = "FromType1Type",
    .Kind = ClassKind::EnumerationBase,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::FromType1Type*>(o)); },
    .Ops = &ObjectOpsFor<v0600::FromType1Type>,
    .XmlDerived = kFromType1TypeDerived};

constinit const ClassInfo Classes::FromTypeType{
    .Name = "FromTypeType",
    .Kind = ClassKind::Enumeration,
    .Base = &Classes::FromType1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::FromType1Type*>(static_cast<v0600::FromTypeType*>(o)); },
    .Members = kFromTypeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::FromTypeType>,
    .BoxOperations = &BoxOpsFor<v0600::FromTypeType>};

constinit const ClassInfo Classes::HeaderType{
    .Name = "HeaderType",
    .Kind = ClassKind::Object,
    .Members = kHeaderTypeMembers,
    .Ops = &ObjectOpsFor<v0600::HeaderType>,
    .BoxOperations = &BoxOpsFor<v0600::HeaderType>,
    .XmlRootElement = "Header"};

constinit const ClassInfo Classes::IDScope1Type{
    .Name = "IDScope1Type",
    .Kind = ClassKind::EnumerationBase,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::IDScope1Type*>(o)); },
    .Ops = &ObjectOpsFor<v0600::IDScope1Type>,
    .XmlDerived = kIDScope1TypeDerived};

constinit const ClassInfo Classes::IDScopeType{
    .Name = "IDScopeType",
    .Kind = ClassKind::Enumeration,
    .Base = &Classes::IDScope1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IDScope1Type*>(static_cast<v0600::IDScopeType*>(o)); },
    .Members = kIDScopeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::IDScopeType>,
    .BoxOperations = &BoxOpsFor<v0600::IDScopeType>};

constinit const ClassInfo Classes::IDType{
    .Name = "IDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::IDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::IDType>,
    .BoxOperations = &BoxOpsFor<v0600::IDType>,
    .XmlRootElement = "ID"};

constinit const ClassInfo Classes::IndividualApprovalType{
    .Name = "IndividualApprovalType",
    .Kind = ClassKind::Object,
    .Members = kIndividualApprovalTypeMembers,
    .Ops = &ObjectOpsFor<v0600::IndividualApprovalType>,
    .ListOperations = &ListOpsFor<v0600::IndividualApprovalType>,
    .XmlRootElement = "IndividualApproval"};

constinit const ClassInfo Classes::LinkType{
    .Name = "LinkType",
    .Kind = ClassKind::Object,
    .Members = kLinkTypeMembers,
    .Ops = &ObjectOpsFor<v0600::LinkType>,
    .ListOperations = &ListOpsFor<v0600::LinkType>,
    .XmlRootElement = "Link"};

constinit const ClassInfo Classes::LinkType1Type{
    .Name = "LinkType1Type",
    .Kind = ClassKind::EnumerationBase,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::LinkType1Type*>(o)); },
    .Ops = &ObjectOpsFor<v0600::LinkType1Type>,
    .XmlDerived = kLinkType1TypeDerived};

constinit const ClassInfo Classes::LinkTypeType{
    .Name = "LinkTypeType",
    .Kind = ClassKind::Enumeration,
    .Base = &Classes::LinkType1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::LinkType1Type*>(static_cast<v0600::LinkTypeType*>(o)); },
    .Members = kLinkTypeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::LinkTypeType>,
    .BoxOperations = &BoxOpsFor<v0600::LinkTypeType>,
    .XmlRootElement = "LinkType"};

constinit const ClassInfo Classes::ListHeaderType{
    .Name = "ListHeaderType",
    .Kind = ClassKind::Object,
    .Members = kListHeaderTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ListHeaderType>,
    .BoxOperations = &BoxOpsFor<v0600::ListHeaderType>,
    .ListOperations = &ListOpsFor<v0600::ListHeaderType>,
    .XmlRootElement = "ListHeader"};

constinit const ClassInfo Classes::LotIDType{
    .Name = "LotIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::LotIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::LotIDType>,
    .BoxOperations = &BoxOpsFor<v0600::LotIDType>,
    .XmlRootElement = "LotID"};

}  // namespace Zyvo::Isa95::B2MML::v0600
