// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#include "isa95/b2mml/ClassOps.hpp"
#include "isa95/b2mml/generated/CoreComponents.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

ZYVO_B2MML_CLASS_DEFAULTS(CodeType);

ZYVO_B2MML_CLASS_DEFAULTS(DateTimeType);

ZYVO_B2MML_CLASS_DEFAULTS(IdentifierType);

ZYVO_B2MML_CLASS_DEFAULTS(MeasureType);

ZYVO_B2MML_CLASS_DEFAULTS(NameType);

ZYVO_B2MML_CLASS_DEFAULTS(NumericType);

ZYVO_B2MML_CLASS_DEFAULTS(TextType);

namespace {

constexpr const ClassInfo* kCodeTypeDerived[] = {
    &Classes::AssemblyRelationship1Type,
    &Classes::AssemblyRelationshipType,
    &Classes::AssemblyType1Type,
    &Classes::AssemblyTypeType,
    &Classes::CapabilityType1Type,
    &Classes::CapabilityTypeType,
    &Classes::CauseType,
    &Classes::CorrectionType,
    &Classes::DataType1Type,
    &Classes::DataTypeType,
    &Classes::Dependency1Type,
    &Classes::DependencyType,
    &Classes::EquipmentElementLevel1Type,
    &Classes::EquipmentElementLevelType,
    &Classes::EquipmentUseType,
    &Classes::JobOrderCommand1Type,
    &Classes::JobOrderCommandType,
    &Classes::JobOrderDispatchStatusType,
    &Classes::MaterialUse1Type,
    &Classes::MaterialUseType,
    &Classes::OperationsType1Type,
    &Classes::OperationsTypeType,
    &Classes::OtherDependencyType,
    &Classes::PersonnelUseType,
    &Classes::PhysicalAssetUseType,
    &Classes::ProblemType,
    &Classes::ReasonType,
    &Classes::RelationshipForm1Type,
    &Classes::RelationshipFormType,
    &Classes::RelationshipType1Type,
    &Classes::RelationshipTypeType,
    &Classes::RequestState1Type,
    &Classes::RequestStateType,
    &Classes::RequiredByRequestedSegmentResponse1Type,
    &Classes::RequiredByRequestedSegmentResponseType,
    &Classes::ResourceReferenceType1Type,
    &Classes::ResourceReferenceTypeType,
    &Classes::ResourcesType,
    &Classes::ResponseState1Type,
    &Classes::ResponseStateType,
    &Classes::StatusType,
    &Classes::UnitOfMeasureType,
    &Classes::WorkType1Type,
    &Classes::WorkTypeType,
    &Classes::TransConfirmationCodeType,
    &Classes::TransactionNoun1Type,
    &Classes::TransactionNounType,
    &Classes::TransactionVerb1Type,
    &Classes::TransactionVerbType,
    &Classes::BatchListEntryType1Type,
    &Classes::BatchListEntryTypeType,
    &Classes::ConnectionType1Type,
    &Classes::ConnectionTypeType,
    &Classes::DataInterpretation1Type,
    &Classes::DataInterpretationType,
    &Classes::Depiction1Type,
    &Classes::DepictionType,
    &Classes::EquipmentElementType1Type,
    &Classes::EquipmentElementTypeType,
    &Classes::EquipmentProceduralElementType1Type,
    &Classes::EquipmentProceduralElementTypeType,
    &Classes::FromType1Type,
    &Classes::FromTypeType,
    &Classes::IDScope1Type,
    &Classes::IDScopeType,
    &Classes::LinkType1Type,
    &Classes::LinkTypeType,
    &Classes::Mode1Type,
    &Classes::ModeType,
    &Classes::ParameterType1Type,
    &Classes::ParameterTypeType,
    &Classes::RecipeElementType1Type,
    &Classes::RecipeElementTypeType,
    &Classes::ScaledType,
    &Classes::BatchStatus1Type,
    &Classes::BatchStatusType,
    &Classes::ToType1Type,
    &Classes::ToTypeType,
    &Classes::ConstraintType1Type,
    &Classes::ConstraintTypeType,
    &Classes::MaterialsType1Type,
    &Classes::MaterialsTypeType,
    &Classes::ProcessElementParameterType1Type,
    &Classes::ProcessElementParameterTypeType,
    &Classes::ProcessElementType1Type,
    &Classes::ProcessElementTypeType,
    &Classes::ProcedureChartElementType1Type,
    &Classes::ProcedureChartElementTypeType,
    &Classes::GRecipeType1Type,
    &Classes::GRecipeTypeType,
    &Classes::LifeCycleStateType1Type,
    &Classes::LifeCycleStateType,
    &Classes::SequenceOrderType1Type,
    &Classes::SequenceOrderType,
    &Classes::RecordObjectType1Type,
    &Classes::RecordObjectTypeType,
    &Classes::EventType1Type,
    &Classes::EventTypeType,
    &Classes::EventSubType1Type,
    &Classes::EventSubTypeType,
};

constexpr MemberInfo kCodeTypeMembers[] = {
    {.Name = "listID", .JsonKey = "listID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "listID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CodeType*>(o)->listID; }},
    {.Name = "listAgencyID", .JsonKey = "listAgencyID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "listAgencyID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CodeType*>(o)->listAgencyID; }},
    {.Name = "listAgencyName", .JsonKey = "listAgencyName", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "listAgencyName", .Field = [](void* o) -> void* { return &static_cast<CodeType*>(o)->listAgencyName; }},
    {.Name = "listName", .JsonKey = "listName", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "listName", .Field = [](void* o) -> void* { return &static_cast<CodeType*>(o)->listName; }},
    {.Name = "listVersionID", .JsonKey = "listVersionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "listVersionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CodeType*>(o)->listVersionID; }},
    {.Name = "name", .JsonKey = "name", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "name", .Field = [](void* o) -> void* { return &static_cast<CodeType*>(o)->name; }},
    {.Name = "languageID", .JsonKey = "languageID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "languageID", .XmlType = "language", .Field = [](void* o) -> void* { return &static_cast<CodeType*>(o)->languageID; }},
    {.Name = "listURI", .JsonKey = "listURI", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "listURI", .XmlType = "anyURI", .Field = [](void* o) -> void* { return &static_cast<CodeType*>(o)->listURI; }},
    {.Name = "listSchemeURI", .JsonKey = "listSchemeURI", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "listSchemeURI", .XmlType = "anyURI", .Field = [](void* o) -> void* { return &static_cast<CodeType*>(o)->listSchemeURI; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::TextContent, .Value = ValueKind::Text, .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CodeType*>(o)->Value; }},
};

constexpr const ClassInfo* kDateTimeTypeDerived[] = {
    &Classes::ActualEndTimeType,
    &Classes::ActualFinishTimeType,
    &Classes::ActualStartTimeType,
    &Classes::EarliestStartTimeType,
    &Classes::EndTimeType,
    &Classes::ExpirationTimeType,
    &Classes::LatestEndTimeType,
    &Classes::PlannedFinishTimeType,
    &Classes::PlannedStartTimeType,
    &Classes::PublishedDateType,
    &Classes::RequestedCompletionDateType,
    &Classes::StartTimeType,
    &Classes::StatusTimeType,
    &Classes::TestDateTimeType,
    &Classes::ApprovalDateType,
    &Classes::CreateDateType,
    &Classes::EffectiveDateType,
    &Classes::ExpirationDateType,
    &Classes::FinalApprovalDateType,
    &Classes::ModifiedDateType,
    &Classes::RequestedEndTimeType,
    &Classes::RequestedStartTimeType,
    &Classes::ScheduleEndTimeType,
    &Classes::ScheduleStartTimeType,
    &Classes::StartConditionType,
    &Classes::VersionDateType,
};

constexpr MemberInfo kDateTimeTypeMembers[] = {
    {.Name = "format", .JsonKey = "format", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "format", .Field = [](void* o) -> void* { return &static_cast<DateTimeType*>(o)->format; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::TextContent, .Value = ValueKind::DateTime, .Field = [](void* o) -> void* { return &static_cast<DateTimeType*>(o)->Value; }},
};

constexpr const ClassInfo* kIdentifierTypeDerived[] = {
    &Classes::BillOfMaterialIDType,
    &Classes::BillOfMaterialsIDType,
    &Classes::BillOfResourcesIDType,
    &Classes::CertificateOfAnalysisReferenceType,
    &Classes::ConfidenceFactorType,
    &Classes::EquipmentCapabilityTestSpecificationIDType,
    &Classes::EquipmentClassIDType,
    &Classes::EquipmentIDType,
    &Classes::ManufacturingBillIDType,
    &Classes::MaterialActualIDType,
    &Classes::MaterialCapabilityIDType,
    &Classes::MaterialClassIDType,
    &Classes::MaterialDefinitionIDType,
    &Classes::MaterialLotIDType,
    &Classes::MaterialRequirementIDType,
    &Classes::MaterialSpecificationIDType,
    &Classes::MaterialSubLotIDType,
    &Classes::MaterialTestSpecificationIDType,
    &Classes::OperationsDefinitionIDType,
    &Classes::OperationsRequestIDType,
    &Classes::OperationsScheduleIDType,
    &Classes::OperationsSegmentIDType,
    &Classes::ParameterIDType,
    &Classes::PersonIDType,
    &Classes::PersonNameType,
    &Classes::PersonnelClassIDType,
    &Classes::PhysicalAssetActualIDType,
    &Classes::PhysicalAssetCapabilityTestSpecificationIDType,
    &Classes::PhysicalAssetClassIDType,
    &Classes::PhysicalAssetIDType,
    &Classes::ProcessSegmentIDType,
    &Classes::ProductionScheduleIDType,
    &Classes::ProductProductionRuleIDType,
    &Classes::ProductProductionRuleType,
    &Classes::ProductionRequestIDType,
    &Classes::ProductSegmentIDType,
    &Classes::PropertyIDType,
    &Classes::QualificationTestSpecificationIDType,
    &Classes::ResourceNetworkConnectionIDType,
    &Classes::ResourceIDType,
    &Classes::StorageLocationType,
    &Classes::StorageHierarchyScopeType,
    &Classes::VersionType,
    &Classes::WorkRequestIDType,
    &Classes::WorkScheduleIDType,
    &Classes::ActualEquipmentIDType,
    &Classes::ActualProductProducedType,
    &Classes::AuthorType,
    &Classes::BatchIDType,
    &Classes::BuildingBlockElementIDType,
    &Classes::BuildingBlockElementVersionType,
    &Classes::CampaignIDType,
    &Classes::ClassEquipmentIDType,
    &Classes::ConditionType,
    &Classes::ConditionAnnotationType,
    &Classes::EnumerationSetIDType,
    &Classes::BatchEquipmentClassIDType,
    &Classes::EquipmentElementIDType,
    &Classes::EquipmentProceduralElementClassIDType,
    &Classes::ExternalIDType,
    &Classes::FromEquipmentIDType,
    &Classes::IDType,
    &Classes::LotIDType,
    &Classes::MemberEquipmentIDType,
    &Classes::OrderIDType,
    &Classes::OriginType,
    &Classes::ParameterSubTypeType,
    &Classes::ProductIDType,
    &Classes::ProductNameType,
    &Classes::RecipeElementIDType,
    &Classes::RecipeElementVersionType,
    &Classes::RecipeIDType,
    &Classes::RecipeVersionType,
    &Classes::ToEquipmentIDType,
};

constexpr MemberInfo kIdentifierTypeMembers[] = {
    {.Name = "schemeID", .JsonKey = "schemeID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "schemeID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<IdentifierType*>(o)->schemeID; }},
    {.Name = "schemeName", .JsonKey = "schemeName", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "schemeName", .Field = [](void* o) -> void* { return &static_cast<IdentifierType*>(o)->schemeName; }},
    {.Name = "schemeAgencyID", .JsonKey = "schemeAgencyID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "schemeAgencyID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<IdentifierType*>(o)->schemeAgencyID; }},
    {.Name = "schemeAgencyName", .JsonKey = "schemeAgencyName", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "schemeAgencyName", .Field = [](void* o) -> void* { return &static_cast<IdentifierType*>(o)->schemeAgencyName; }},
    {.Name = "schemeVersionID", .JsonKey = "schemeVersionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "schemeVersionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<IdentifierType*>(o)->schemeVersionID; }},
    {.Name = "schemeDataURI", .JsonKey = "schemeDataURI", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "schemeDataURI", .XmlType = "anyURI", .Field = [](void* o) -> void* { return &static_cast<IdentifierType*>(o)->schemeDataURI; }},
    {.Name = "schemeURI", .JsonKey = "schemeURI", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "schemeURI", .XmlType = "anyURI", .Field = [](void* o) -> void* { return &static_cast<IdentifierType*>(o)->schemeURI; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::TextContent, .Value = ValueKind::Text, .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<IdentifierType*>(o)->Value; }},
};

constexpr const ClassInfo* kMeasureTypeDerived[] = {
    &Classes::MaxType,
    &Classes::MinType,
    &Classes::NominalType,
    &Classes::RequestedBatchSizeType,
    &Classes::ScaledSizeType,
    &Classes::ScaleReferenceType,
};

constexpr MemberInfo kMeasureTypeMembers[] = {
    {.Name = "unitCode", .JsonKey = "unitCode", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "unitCode", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<MeasureType*>(o)->unitCode; }},
    {.Name = "unitCodeListVersionID", .JsonKey = "unitCodeListVersionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "unitCodeListVersionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<MeasureType*>(o)->unitCodeListVersionID; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::TextContent, .Value = ValueKind::Decimal, .Field = [](void* o) -> void* { return &static_cast<MeasureType*>(o)->Value; }},
};

constexpr const ClassInfo* kNameTypeDerived[] = {
    &Classes::ApprovedByType,
};

constexpr MemberInfo kNameTypeMembers[] = {
    {.Name = "languageID", .JsonKey = "languageID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "languageID", .XmlType = "language", .Field = [](void* o) -> void* { return &static_cast<NameType*>(o)->languageID; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::TextContent, .Value = ValueKind::Text, .Field = [](void* o) -> void* { return &static_cast<NameType*>(o)->Value; }},
};

constexpr const ClassInfo* kNumericTypeDerived[] = {
    &Classes::PriorityType,
    &Classes::RequestedPriorityType,
    &Classes::ActualBatchSizeType,
    &Classes::BatchPriorityType,
    &Classes::EnumerationNumberType,
    &Classes::EvaluationOrderType,
};

constexpr MemberInfo kNumericTypeMembers[] = {
    {.Name = "format", .JsonKey = "format", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "format", .Field = [](void* o) -> void* { return &static_cast<NumericType*>(o)->format; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::TextContent, .Value = ValueKind::Decimal, .Field = [](void* o) -> void* { return &static_cast<NumericType*>(o)->Value; }},
};

constexpr const ClassInfo* kTextTypeDerived[] = {
    &Classes::DescriptionType,
    &Classes::JobOrderCommandRuleType,
    &Classes::DefaultValueType,
    &Classes::EnumerationStringType,
    &Classes::NoteType,
    &Classes::ScheduleEntryNoteType,
};

constexpr MemberInfo kTextTypeMembers[] = {
    {.Name = "languageID", .JsonKey = "languageID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "languageID", .XmlType = "language", .Field = [](void* o) -> void* { return &static_cast<TextType*>(o)->languageID; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::TextContent, .Value = ValueKind::Text, .Field = [](void* o) -> void* { return &static_cast<TextType*>(o)->Value; }},
};

}  // namespace

constinit const ClassInfo Classes::CodeType{
    .Name = "CodeType",
    .Kind = ClassKind::BaseValue,
    .Members = kCodeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CodeType>,
    .BoxOperations = &BoxOpsFor<v0600::CodeType>,
    .ListOperations = &ListOpsFor<v0600::CodeType>,
    .XmlDerived = kCodeTypeDerived};

constinit const ClassInfo Classes::DateTimeType{
    .Name = "DateTimeType",
    .Kind = ClassKind::BaseValue,
    .Members = kDateTimeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::DateTimeType>,
    .BoxOperations = &BoxOpsFor<v0600::DateTimeType>,
    .XmlDerived = kDateTimeTypeDerived};

constinit const ClassInfo Classes::IdentifierType{
    .Name = "IdentifierType",
    .Kind = ClassKind::BaseValue,
    .Members = kIdentifierTypeMembers,
    .Ops = &ObjectOpsFor<v0600::IdentifierType>,
    .BoxOperations = &BoxOpsFor<v0600::IdentifierType>,
    .ListOperations = &ListOpsFor<v0600::IdentifierType>,
    .XmlDerived = kIdentifierTypeDerived};

constinit const ClassInfo Classes::MeasureType{
    .Name = "MeasureType",
    .Kind = ClassKind::BaseValue,
    .Members = kMeasureTypeMembers,
    .Ops = &ObjectOpsFor<v0600::MeasureType>,
    .XmlDerived = kMeasureTypeDerived};

constinit const ClassInfo Classes::NameType{
    .Name = "NameType",
    .Kind = ClassKind::BaseValue,
    .Members = kNameTypeMembers,
    .Ops = &ObjectOpsFor<v0600::NameType>,
    .BoxOperations = &BoxOpsFor<v0600::NameType>,
    .ListOperations = &ListOpsFor<v0600::NameType>,
    .XmlDerived = kNameTypeDerived};

constinit const ClassInfo Classes::NumericType{
    .Name = "NumericType",
    .Kind = ClassKind::BaseValue,
    .Members = kNumericTypeMembers,
    .Ops = &ObjectOpsFor<v0600::NumericType>,
    .BoxOperations = &BoxOpsFor<v0600::NumericType>,
    .XmlDerived = kNumericTypeDerived};

constinit const ClassInfo Classes::TextType{
    .Name = "TextType",
    .Kind = ClassKind::BaseValue,
    .Members = kTextTypeMembers,
    .Ops = &ObjectOpsFor<v0600::TextType>,
    .BoxOperations = &BoxOpsFor<v0600::TextType>,
    .ListOperations = &ListOpsFor<v0600::TextType>,
    .XmlDerived = kTextTypeDerived};

}  // namespace Zyvo::Isa95::B2MML::v0600
