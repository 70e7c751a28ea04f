// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#include "isa95/b2mml/ClassOps.hpp"
#include "isa95/b2mml/generated/BatchInformation.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

ZYVO_B2MML_CLASS_DEFAULTS(MasterRecipeType);

ZYVO_B2MML_CLASS_DEFAULTS(ModeType);

ZYVO_B2MML_CLASS_DEFAULTS(ModificationLogType);

ZYVO_B2MML_CLASS_DEFAULTS(OtherInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(BatchParameterType);

ZYVO_B2MML_CLASS_DEFAULTS(ParameterTypeType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcedureLogicType);

ZYVO_B2MML_CLASS_DEFAULTS(EquipmentElementPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(RecipeBuildingBlockType);

ZYVO_B2MML_CLASS_DEFAULTS(RecipeElementType);

ZYVO_B2MML_CLASS_DEFAULTS(RecipeElementTypeType);

ZYVO_B2MML_CLASS_DEFAULTS(BatchStatusType);

ZYVO_B2MML_CLASS_DEFAULTS(StepType);

ZYVO_B2MML_CLASS_DEFAULTS(ToIDType);

ZYVO_B2MML_CLASS_DEFAULTS(ToTypeType);

ZYVO_B2MML_CLASS_DEFAULTS(TransitionType);

ZYVO_B2MML_CLASS_DEFAULTS(BatchValueType);

namespace {

constexpr MemberInfo kMasterRecipeTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IDType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<MasterRecipeType*>(o)->ID; }},
    {.Name = "Version", .JsonKey = "version", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::VersionType, .XmlName = "Version", .Field = [](void* o) -> void* { return &static_cast<MasterRecipeType*>(o)->Version; }},
    {.Name = "VersionDate", .JsonKey = "versionDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::VersionDateType, .XmlName = "VersionDate", .Field = [](void* o) -> void* { return &static_cast<MasterRecipeType*>(o)->VersionDate; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<MasterRecipeType*>(o)->Description; }},
    {.Name = "Header", .JsonKey = "header", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HeaderType, .XmlName = "Header", .Field = [](void* o) -> void* { return &static_cast<MasterRecipeType*>(o)->Header; }},
    {.Name = "EquipmentRequirement", .JsonKey = "equipmentRequirement", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::BatchEquipmentRequirementType, .XmlName = "EquipmentRequirement", .Field = [](void* o) -> void* { return &static_cast<MasterRecipeType*>(o)->EquipmentRequirement; }},
    {.Name = "Formula", .JsonKey = "formula", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::FormulaType, .XmlName = "Formula", .Field = [](void* o) -> void* { return &static_cast<MasterRecipeType*>(o)->Formula; }},
    {.Name = "ProcedureLogic", .JsonKey = "procedureLogic", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcedureLogicType, .XmlName = "ProcedureLogic", .Field = [](void* o) -> void* { return &static_cast<MasterRecipeType*>(o)->ProcedureLogic; }},
    {.Name = "RecipeElement", .JsonKey = "recipeElement", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::RecipeElementType, .XmlName = "RecipeElement", .Field = [](void* o) -> void* { return &static_cast<MasterRecipeType*>(o)->RecipeElement; }},
    {.Name = "OtherInformation", .JsonKey = "otherInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OtherInformationType, .XmlName = "OtherInformation", .Field = [](void* o) -> void* { return &static_cast<MasterRecipeType*>(o)->OtherInformation; }},
};

constexpr const ClassInfo* kMode1TypeDerived[] = {
    &Classes::ModeType,
};

constexpr MemberInfo kModeTypeMembers[] = {
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<ModeType*>(o)->OtherValue; }},
};

constexpr MemberInfo kModificationLogTypeMembers[] = {
    {.Name = "ModifiedDate", .JsonKey = "modifiedDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ModifiedDateType, .XmlName = "ModifiedDate", .Field = [](void* o) -> void* { return &static_cast<ModificationLogType*>(o)->ModifiedDate; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<ModificationLogType*>(o)->Description; }},
    {.Name = "Author", .JsonKey = "author", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AuthorType, .XmlName = "Author", .Field = [](void* o) -> void* { return &static_cast<ModificationLogType*>(o)->Author; }},
};

constexpr MemberInfo kOtherInformationTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IDType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<OtherInformationType*>(o)->ID; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::BatchValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<OtherInformationType*>(o)->Value; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OtherInformationType*>(o)->Description; }},
};

constexpr MemberInfo kBatchParameterTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IDType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<BatchParameterType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<BatchParameterType*>(o)->Description; }},
    {.Name = "ParameterType", .JsonKey = "parameterType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ParameterTypeType, .XmlName = "ParameterType", .Field = [](void* o) -> void* { return &static_cast<BatchParameterType*>(o)->ParameterType; }},
    {.Name = "ParameterSubType", .JsonKey = "parameterSubType", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ParameterSubTypeType, .XmlName = "ParameterSubType", .Field = [](void* o) -> void* { return &static_cast<BatchParameterType*>(o)->ParameterSubType; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::BatchValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<BatchParameterType*>(o)->Value; }},
    {.Name = "Scaled", .JsonKey = "scaled", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ScaledType, .XmlName = "Scaled", .Field = [](void* o) -> void* { return &static_cast<BatchParameterType*>(o)->Scaled; }},
    {.Name = "ScaleReference", .JsonKey = "scaleReference", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ScaleReferenceType, .XmlName = "ScaleReference", .Field = [](void* o) -> void* { return &static_cast<BatchParameterType*>(o)->ScaleReference; }},
    {.Name = "Parameter", .JsonKey = "parameter", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::BatchParameterType, .XmlName = "Parameter", .Field = [](void* o) -> void* { return &static_cast<BatchParameterType*>(o)->Parameter; }},
};

constexpr const ClassInfo* kParameterType1TypeDerived[] = {
    &Classes::ParameterTypeType,
};

constexpr MemberInfo kParameterTypeTypeMembers[] = {
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<ParameterTypeType*>(o)->OtherValue; }},
};

constexpr MemberInfo kProcedureLogicTypeMembers[] = {
    {.Name = "Link", .JsonKey = "link", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::LinkType, .XmlName = "Link", .Field = [](void* o) -> void* { return &static_cast<ProcedureLogicType*>(o)->Link; }},
    {.Name = "Step", .JsonKey = "step", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::StepType, .XmlName = "Step", .Field = [](void* o) -> void* { return &static_cast<ProcedureLogicType*>(o)->Step; }},
    {.Name = "Transition", .JsonKey = "transition", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::TransitionType, .XmlName = "Transition", .Field = [](void* o) -> void* { return &static_cast<ProcedureLogicType*>(o)->Transition; }},
};

constexpr MemberInfo kEquipmentElementPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IDType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<EquipmentElementPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<EquipmentElementPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::BatchValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<EquipmentElementPropertyType*>(o)->Value; }},
    {.Name = "Property", .JsonKey = "property", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentElementPropertyType, .XmlName = "Property", .Field = [](void* o) -> void* { return &static_cast<EquipmentElementPropertyType*>(o)->Property; }},
};

constexpr MemberInfo kRecipeBuildingBlockTypeMembers[] = {
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<RecipeBuildingBlockType*>(o)->Description; }},
    {.Name = "RecipeElement", .JsonKey = "recipeElement", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::RecipeElementType, .XmlName = "RecipeElement", .Field = [](void* o) -> void* { return &static_cast<RecipeBuildingBlockType*>(o)->RecipeElement; }},
};

constexpr MemberInfo kRecipeElementTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IDType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<RecipeElementType*>(o)->ID; }},
    {.Name = "Version", .JsonKey = "version", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::VersionType, .XmlName = "Version", .Field = [](void* o) -> void* { return &static_cast<RecipeElementType*>(o)->Version; }},
    {.Name = "VersionDate", .JsonKey = "versionDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::VersionDateType, .XmlName = "VersionDate", .Field = [](void* o) -> void* { return &static_cast<RecipeElementType*>(o)->VersionDate; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<RecipeElementType*>(o)->Description; }},
    {.Name = "RecipeElementType1", .JsonKey = "recipeElementType1", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RecipeElementTypeType, .XmlName = "RecipeElementType", .Field = [](void* o) -> void* { return &static_cast<RecipeElementType*>(o)->RecipeElementType1; }},
    {.Name = "BuildingBlockElementID", .JsonKey = "buildingBlockElementID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::BuildingBlockElementIDType, .XmlName = "BuildingBlockElementID", .Field = [](void* o) -> void* { return &static_cast<RecipeElementType*>(o)->BuildingBlockElementID; }},
    {.Name = "BuildingBlockElementVersion", .JsonKey = "buildingBlockElementVersion", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::BuildingBlockElementVersionType, .XmlName = "BuildingBlockElementVersion", .Field = [](void* o) -> void* { return &static_cast<RecipeElementType*>(o)->BuildingBlockElementVersion; }},
    {.Name = "ActualEquipmentID", .JsonKey = "actualEquipmentID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ActualEquipmentIDType, .XmlName = "ActualEquipmentID", .Field = [](void* o) -> void* { return &static_cast<RecipeElementType*>(o)->ActualEquipmentID; }},
    {.Name = "Header", .JsonKey = "header", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HeaderType, .XmlName = "Header", .Field = [](void* o) -> void* { return &static_cast<RecipeElementType*>(o)->Header; }},
    {.Name = "EquipmentRequirement", .JsonKey = "equipmentRequirement", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::BatchEquipmentRequirementType, .XmlName = "EquipmentRequirement", .Field = [](void* o) -> void* { return &static_cast<RecipeElementType*>(o)->EquipmentRequirement; }},
    {.Name = "Parameter", .JsonKey = "parameter", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::BatchParameterType, .XmlName = "Parameter", .Field = [](void* o) -> void* { return &static_cast<RecipeElementType*>(o)->Parameter; }},
    {.Name = "ProcedureLogic", .JsonKey = "procedureLogic", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcedureLogicType, .XmlName = "ProcedureLogic", .Field = [](void* o) -> void* { return &static_cast<RecipeElementType*>(o)->ProcedureLogic; }},
    {.Name = "RecipeElement", .JsonKey = "recipeElement", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::RecipeElementType, .XmlName = "RecipeElement", .Field = [](void* o) -> void* { return &static_cast<RecipeElementType*>(o)->RecipeElement; }},
    {.Name = "OtherInformation", .JsonKey = "otherInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OtherInformationType, .XmlName = "OtherInformation", .Field = [](void* o) -> void* { return &static_cast<RecipeElementType*>(o)->OtherInformation; }},
};

constexpr const ClassInfo* kRecipeElementType1TypeDerived[] = {
    &Classes::RecipeElementTypeType,
};

constexpr MemberInfo kRecipeElementTypeTypeMembers[] = {
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<RecipeElementTypeType*>(o)->OtherValue; }},
};

constexpr const ClassInfo* kBatchStatus1TypeDerived[] = {
    &Classes::BatchStatusType,
};

constexpr MemberInfo kBatchStatusTypeMembers[] = {
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<BatchStatusType*>(o)->OtherValue; }},
};

constexpr MemberInfo kStepTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IDType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<StepType*>(o)->ID; }},
    {.Name = "RecipeElementID", .JsonKey = "recipeElementID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RecipeElementIDType, .XmlName = "RecipeElementID", .Field = [](void* o) -> void* { return &static_cast<StepType*>(o)->RecipeElementID; }},
    {.Name = "RecipeElementVersion", .JsonKey = "recipeElementVersion", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RecipeElementVersionType, .XmlName = "RecipeElementVersion", .Field = [](void* o) -> void* { return &static_cast<StepType*>(o)->RecipeElementVersion; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<StepType*>(o)->Description; }},
};

constexpr MemberInfo kToIDTypeMembers[] = {
    {.Name = "ToIDValue", .JsonKey = "toIDValue", .Kind = MemberKind::Element, .Value = ValueKind::Text, .XmlName = "ToIDValue", .Field = [](void* o) -> void* { return &static_cast<ToIDType*>(o)->ToIDValue; }},
    {.Name = "ToType", .JsonKey = "toType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ToTypeType, .XmlName = "ToType", .Field = [](void* o) -> void* { return &static_cast<ToIDType*>(o)->ToType; }},
    {.Name = "IDScope", .JsonKey = "idScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IDScopeType, .XmlName = "IDScope", .Field = [](void* o) -> void* { return &static_cast<ToIDType*>(o)->IDScope; }},
};

constexpr const ClassInfo* kToType1TypeDerived[] = {
    &Classes::ToTypeType,
};

constexpr MemberInfo kToTypeTypeMembers[] = {
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<ToTypeType*>(o)->OtherValue; }},
};

constexpr MemberInfo kTransitionTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IDType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<TransitionType*>(o)->ID; }},
    {.Name = "Condition", .JsonKey = "condition", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ConditionType, .XmlName = "Condition", .Field = [](void* o) -> void* { return &static_cast<TransitionType*>(o)->Condition; }},
    {.Name = "ConditionAnnotation", .JsonKey = "conditionAnnotation", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ConditionAnnotationType, .XmlName = "ConditionAnnotation", .Field = [](void* o) -> void* { return &static_cast<TransitionType*>(o)->ConditionAnnotation; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<TransitionType*>(o)->Description; }},
};

constexpr MemberInfo kBatchValueTypeMembers[] = {
    {.Name = "ValueString", .JsonKey = "valueString", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueStringType, .XmlName = "ValueString", .Field = [](void* o) -> void* { return &static_cast<BatchValueType*>(o)->ValueString; }},
    {.Name = "DataInterpretation", .JsonKey = "dataInterpretation", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DataInterpretationType, .XmlName = "DataInterpretation", .Field = [](void* o) -> void* { return &static_cast<BatchValueType*>(o)->DataInterpretation; }},
    {.Name = "DataType", .JsonKey = "dataType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DataTypeType, .XmlName = "DataType", .Field = [](void* o) -> void* { return &static_cast<BatchValueType*>(o)->DataType; }},
    {.Name = "UnitOfMeasure", .JsonKey = "unitOfMeasure", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::UnitOfMeasureType, .XmlName = "UnitOfMeasure", .Field = [](void* o) -> void* { return &static_cast<BatchValueType*>(o)->UnitOfMeasure; }},
    {.Name = "EnumerationSetID", .JsonKey = "enumerationSetID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EnumerationSetIDType, .XmlName = "EnumerationSetID", .Field = [](void* o) -> void* { return &static_cast<BatchValueType*>(o)->EnumerationSetID; }},
    {.Name = "Text", .JsonKey = "text", .Kind = MemberKind::MixedText, .Value = ValueKind::Text, .Field = [](void* o) -> void* { return &static_cast<BatchValueType*>(o)->Text; }},
};

}  // namespace

constinit const ClassInfo Classes::MasterRecipeType{
    .Name = "MasterRecipeType",
    .Kind = ClassKind::Object,
    .Members = kMasterRecipeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::MasterRecipeType>,
    .BoxOperations = &BoxOpsFor<v0600::MasterRecipeType>,
    .ListOperations = &ListOpsFor<v0600::MasterRecipeType>,
    .XmlRootElement = "MasterRecipe"};

constinit const ClassInfo Classes::MaxType{
    .Name = "MaxType",
    .Kind = ClassKind::ValueSubclass,
    .Base = &Classes::MeasureType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::MeasureType*>(static_cast<v0600::MaxType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::MaxType>,
    .BoxOperations = &BoxOpsFor<v0600::MaxType>,
    .XmlRootElement = "Max"};

constinit const ClassInfo Classes::MemberEquipmentIDType{
    .Name = "MemberEquipmentIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::MemberEquipmentIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::MemberEquipmentIDType>,
    .BoxOperations = &BoxOpsFor<v0600::MemberEquipmentIDType>,
    .XmlRootElement = "MemberEquipmentID"};

constinit const ClassInfo Classes::MinType{
    .Name = "MinType",
    .Kind = ClassKind::ValueSubclass,
    .Base = &Classes::MeasureType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::MeasureType*>(static_cast<v0600::MinType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::MinType>,
    .BoxOperations = &BoxOpsFor<v0600::MinType>,
    .XmlRootElement = "Min"};

constinit const ClassInfo Classes::Mode1Type{
    .Name = "Mode1Type",
    .Kind = ClassKind::EnumerationBase,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::Mode1Type*>(o)); },
    .Ops = &ObjectOpsFor<v0600::Mode1Type>,
    .XmlDerived = kMode1TypeDerived};

constinit const ClassInfo Classes::ModeType{
    .Name = "ModeType",
    .Kind = ClassKind::Enumeration,
    .Base = &Classes::Mode1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::Mode1Type*>(static_cast<v0600::ModeType*>(o)); },
    .Members = kModeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ModeType>,
    .BoxOperations = &BoxOpsFor<v0600::ModeType>,
    .XmlRootElement = "Mode"};

constinit const ClassInfo Classes::ModifiedDateType{
    .Name = "ModifiedDateType",
    .Kind = ClassKind::DateTime,
    .Base = &Classes::DateTimeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::DateTimeType*>(static_cast<v0600::ModifiedDateType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ModifiedDateType>,
    .BoxOperations = &BoxOpsFor<v0600::ModifiedDateType>,
    .XmlRootElement = "ModifiedDate"};

constinit const ClassInfo Classes::ModificationLogType{
    .Name = "ModificationLogType",
    .Kind = ClassKind::Object,
    .Members = kModificationLogTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ModificationLogType>,
    .ListOperations = &ListOpsFor<v0600::ModificationLogType>,
    .XmlRootElement = "ModificationLog"};

constinit const ClassInfo Classes::NominalType{
    .Name = "NominalType",
    .Kind = ClassKind::ValueSubclass,
    .Base = &Classes::MeasureType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::MeasureType*>(static_cast<v0600::NominalType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::NominalType>,
    .BoxOperations = &BoxOpsFor<v0600::NominalType>,
    .XmlRootElement = "Nominal"};

constinit const ClassInfo Classes::NoteType{
    .Name = "NoteType",
    .Kind = ClassKind::ValueSubclass,
    .Base = &Classes::TextType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::TextType*>(static_cast<v0600::NoteType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::NoteType>,
    .ListOperations = &ListOpsFor<v0600::NoteType>,
    .XmlRootElement = "Note"};

constinit const ClassInfo Classes::OrderIDType{
    .Name = "OrderIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::OrderIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::OrderIDType>,
    .BoxOperations = &BoxOpsFor<v0600::OrderIDType>,
    .XmlRootElement = "OrderID"};

constinit const ClassInfo Classes::OriginType{
    .Name = "OriginType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::OriginType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::OriginType>,
    .BoxOperations = &BoxOpsFor<v0600::OriginType>,
    .XmlRootElement = "Origin"};

constinit const ClassInfo Classes::OtherInformationType{
    .Name = "OtherInformationType",
    .Kind = ClassKind::Object,
    .Members = kOtherInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OtherInformationType>,
    .ListOperations = &ListOpsFor<v0600::OtherInformationType>,
    .XmlRootElement = "OtherInformation"};

constinit const ClassInfo Classes::ParameterSubTypeType{
    .Name = "ParameterSubTypeType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::ParameterSubTypeType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ParameterSubTypeType>,
    .ListOperations = &ListOpsFor<v0600::ParameterSubTypeType>,
    .XmlRootElement = "ParameterSubType"};

constinit const ClassInfo Classes::BatchParameterType{
    .Name = "BatchParameterType",
    .Kind = ClassKind::Object,
    .Members = kBatchParameterTypeMembers,
    .Ops = &ObjectOpsFor<v0600::BatchParameterType>,
    .ListOperations = &ListOpsFor<v0600::BatchParameterType>,
    .XmlRootElement = "Parameter"};

constinit const ClassInfo Classes::ParameterType1Type{
    .Name = "ParameterType1Type",
    .Kind = ClassKind::EnumerationBase,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::ParameterType1Type*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ParameterType1Type>,
    .XmlDerived = kParameterType1TypeDerived};

constinit const ClassInfo Classes::ParameterTypeType{
    .Name = "ParameterTypeType",
    .Kind = ClassKind::Enumeration,
    .Base = &Classes::ParameterType1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::ParameterType1Type*>(static_cast<v0600::ParameterTypeType*>(o)); },
    .Members = kParameterTypeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ParameterTypeType>,
    .BoxOperations = &BoxOpsFor<v0600::ParameterTypeType>,
    .XmlRootElement = "ParameterType"};

constinit const ClassInfo Classes::ProcedureLogicType{
    .Name = "ProcedureLogicType",
    .Kind = ClassKind::Object,
    .Members = kProcedureLogicTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcedureLogicType>,
    .BoxOperations = &BoxOpsFor<v0600::ProcedureLogicType>,
    .XmlRootElement = "ProcedureLogic"};

constinit const ClassInfo Classes::ProductIDType{
    .Name = "ProductIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::ProductIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ProductIDType>,
    .BoxOperations = &BoxOpsFor<v0600::ProductIDType>,
    .XmlRootElement = "ProductID"};

constinit const ClassInfo Classes::ProductNameType{
    .Name = "ProductNameType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::ProductNameType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ProductNameType>,
    .BoxOperations = &BoxOpsFor<v0600::ProductNameType>,
    .XmlRootElement = "ProductName"};

constinit const ClassInfo Classes::EquipmentElementPropertyType{
    .Name = "EquipmentElementPropertyType",
    .Kind = ClassKind::Object,
    .Members = kEquipmentElementPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::EquipmentElementPropertyType>,
    .BoxOperations = &BoxOpsFor<v0600::EquipmentElementPropertyType>,
    .ListOperations = &ListOpsFor<v0600::EquipmentElementPropertyType>,
    .XmlRootElement = "Property"};

constinit const ClassInfo Classes::RecipeBuildingBlockType{
    .Name = "RecipeBuildingBlockType",
    .Kind = ClassKind::Object,
    .Members = kRecipeBuildingBlockTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RecipeBuildingBlockType>,
    .ListOperations = &ListOpsFor<v0600::RecipeBuildingBlockType>,
    .XmlRootElement = "RecipeBuildingBlock"};

constinit const ClassInfo Classes::RecipeElementIDType{
    .Name = "RecipeElementIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::RecipeElementIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::RecipeElementIDType>,
    .BoxOperations = &BoxOpsFor<v0600::RecipeElementIDType>,
    .XmlRootElement = "RecipeElementID"};

constinit const ClassInfo Classes::RecipeElementType{
    .Name = "RecipeElementType",
    .Kind = ClassKind::Object,
    .Members = kRecipeElementTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RecipeElementType>,
    .BoxOperations = &BoxOpsFor<v0600::RecipeElementType>,
    .ListOperations = &ListOpsFor<v0600::RecipeElementType>,
    .XmlRootElement = "RecipeElement"};

constinit const ClassInfo Classes::RecipeElementType1Type{
    .Name = "RecipeElementType1Type",
    .Kind = ClassKind::EnumerationBase,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::RecipeElementType1Type*>(o)); },
    .Ops = &ObjectOpsFor<v0600::RecipeElementType1Type>,
    .XmlDerived = kRecipeElementType1TypeDerived};

constinit const ClassInfo Classes::RecipeElementTypeType{
    .Name = "RecipeElementTypeType",
    .Kind = ClassKind::Enumeration,
    .Base = &Classes::RecipeElementType1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::RecipeElementType1Type*>(static_cast<v0600::RecipeElementTypeType*>(o)); },
    .Members = kRecipeElementTypeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RecipeElementTypeType>,
    .BoxOperations = &BoxOpsFor<v0600::RecipeElementTypeType>,
    .XmlRootElement = "RecipeElementType"};

constinit const ClassInfo Classes::RecipeElementVersionType{
    .Name = "RecipeElementVersionType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::RecipeElementVersionType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::RecipeElementVersionType>,
    .BoxOperations = &BoxOpsFor<v0600::RecipeElementVersionType>,
    .XmlRootElement = "RecipeElementVersion"};

constinit const ClassInfo Classes::RecipeIDType{
    .Name = "RecipeIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::RecipeIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::RecipeIDType>,
    .BoxOperations = &BoxOpsFor<v0600::RecipeIDType>,
    .XmlRootElement = "RecipeID"};

constinit const ClassInfo Classes::RecipeVersionType{
    .Name = "RecipeVersionType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::RecipeVersionType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::RecipeVersionType>,
    .BoxOperations = &BoxOpsFor<v0600::RecipeVersionType>,
    .XmlRootElement = "RecipeVersion"};

constinit const ClassInfo Classes::RequestedBatchSizeType{
    .Name = "RequestedBatchSizeType",
    .Kind = ClassKind::ValueSubclass,
    .Base = &Classes::MeasureType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::MeasureType*>(static_cast<v0600::RequestedBatchSizeType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::RequestedBatchSizeType>,
    .BoxOperations = &BoxOpsFor<v0600::RequestedBatchSizeType>,
    .XmlRootElement = "RequestedBatchSize"};

constinit const ClassInfo Classes::RequestedEndTimeType{
    .Name = "RequestedEndTimeType",
    .Kind = ClassKind::DateTime,
    .Base = &Classes::DateTimeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::DateTimeType*>(static_cast<v0600::RequestedEndTimeType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::RequestedEndTimeType>,
    .BoxOperations = &BoxOpsFor<v0600::RequestedEndTimeType>,
    .XmlRootElement = "RequestedEndTime"};

constinit const ClassInfo Classes::RequestedStartTimeType{
    .Name = "RequestedStartTimeType",
    .Kind = ClassKind::DateTime,
    .Base = &Classes::DateTimeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::DateTimeType*>(static_cast<v0600::RequestedStartTimeType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::RequestedStartTimeType>,
    .BoxOperations = &BoxOpsFor<v0600::RequestedStartTimeType>,
    .XmlRootElement = "RequestedStartTime"};

constinit const ClassInfo Classes::ScaledSizeType{
    .Name = "ScaledSizeType",
    .Kind = ClassKind::ValueSubclass,
    .Base = &Classes::MeasureType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::MeasureType*>(static_cast<v0600::ScaledSizeType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ScaledSizeType>,
    .BoxOperations = &BoxOpsFor<v0600::ScaledSizeType>,
    .XmlRootElement = "ScaledSize"};

constinit const ClassInfo Classes::ScaledType{
    .Name = "ScaledType",
    .Kind = ClassKind::PlainCode,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::ScaledType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ScaledType>,
    .BoxOperations = &BoxOpsFor<v0600::ScaledType>,
    .XmlRootElement = "Scaled"};

constinit const ClassInfo Classes::ScaleReferenceType{
    .Name = "ScaleReferenceType",
    .Kind = ClassKind::ValueSubclass,
    .Base = &Classes::MeasureType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::MeasureType*>(static_cast<v0600::ScaleReferenceType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ScaleReferenceType>,
    .BoxOperations = &BoxOpsFor<v0600::ScaleReferenceType>,
    .XmlRootElement = "ScaleReference"};

constinit const ClassInfo Classes::ScheduleEndTimeType{
    .Name = "ScheduleEndTimeType",
    .Kind = ClassKind::DateTime,
    .Base = &Classes::DateTimeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::DateTimeType*>(static_cast<v0600::ScheduleEndTimeType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ScheduleEndTimeType>,
    .XmlRootElement = "ScheduleEndTime"};

constinit const ClassInfo Classes::ScheduleEntryNoteType{
    .Name = "ScheduleEntryNoteType",
    .Kind = ClassKind::ValueSubclass,
    .Base = &Classes::TextType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::TextType*>(static_cast<v0600::ScheduleEntryNoteType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ScheduleEntryNoteType>,
    .XmlRootElement = "ScheduleEntryNote"};

constinit const ClassInfo Classes::ScheduleStartTimeType{
    .Name = "ScheduleStartTimeType",
    .Kind = ClassKind::DateTime,
    .Base = &Classes::DateTimeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::DateTimeType*>(static_cast<v0600::ScheduleStartTimeType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ScheduleStartTimeType>,
    .XmlRootElement = "ScheduleStartTime"};

constinit const ClassInfo Classes::StartConditionType{
    .Name = "StartConditionType",
    .Kind = ClassKind::DateTime,
    .Base = &Classes::DateTimeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::DateTimeType*>(static_cast<v0600::StartConditionType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::StartConditionType>,
    .BoxOperations = &BoxOpsFor<v0600::StartConditionType>,
    .XmlRootElement = "StartCondition"};

constinit const ClassInfo Classes::BatchStatus1Type{
    .Name = "BatchStatus1Type",
    .Kind = ClassKind::EnumerationBase,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::BatchStatus1Type*>(o)); },
    .Ops = &ObjectOpsFor<v0600::BatchStatus1Type>,
    .XmlDerived = kBatchStatus1TypeDerived};

constinit const ClassInfo Classes::BatchStatusType{
    .Name = "BatchStatusType",
    .Kind = ClassKind::Enumeration,
    .Base = &Classes::BatchStatus1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::BatchStatus1Type*>(static_cast<v0600::BatchStatusType*>(o)); },
    .Members = kBatchStatusTypeMembers,
    .Ops = &ObjectOpsFor<v0600::BatchStatusType>,
    .BoxOperations = &BoxOpsFor<v0600::BatchStatusType>};

constinit const ClassInfo Classes::StepType{
    .Name = "StepType",
    .Kind = ClassKind::Object,
    .Members = kStepTypeMembers,
    .Ops = &ObjectOpsFor<v0600::StepType>,
    .ListOperations = &ListOpsFor<v0600::StepType>,
    .XmlRootElement = "Step"};

constinit const ClassInfo Classes::ToEquipmentIDType{
    .Name = "ToEquipmentIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::ToEquipmentIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ToEquipmentIDType>,
    .ListOperations = &ListOpsFor<v0600::ToEquipmentIDType>,
    .XmlRootElement = "ToEquipmentID"};

constinit const ClassInfo Classes::ToIDType{
    .Name = "ToIDType",
    .Kind = ClassKind::Object,
    .Members = kToIDTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ToIDType>,
    .ListOperations = &ListOpsFor<v0600::ToIDType>,
    .XmlRootElement = "ToID"};

constinit const ClassInfo Classes::ToType1Type{
    .Name = "ToType1Type",
    .Kind = ClassKind::EnumerationBase,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::ToType1Type*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ToType1Type>,
    .XmlDerived = kToType1TypeDerived};

constinit const ClassInfo Classes::ToTypeType{
    .Name = "ToTypeType",
    .Kind = ClassKind::Enumeration,
    .Base = &Classes::ToType1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::ToType1Type*>(static_cast<v0600::ToTypeType*>(o)); },
    .Members = kToTypeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ToTypeType>,
    .BoxOperations = &BoxOpsFor<v0600::ToTypeType>};

constinit const ClassInfo Classes::TransitionType{
    .Name = "TransitionType",
    .Kind = ClassKind::Object,
    .Members = kTransitionTypeMembers,
    .Ops = &ObjectOpsFor<v0600::TransitionType>,
    .ListOperations = &ListOpsFor<v0600::TransitionType>,
    .XmlRootElement = "Transition"};

constinit const ClassInfo Classes::BatchValueType{
    .Name = "BatchValueType",
    .Kind = ClassKind::Object,
    .Members = kBatchValueTypeMembers,
    .Ops = &ObjectOpsFor<v0600::BatchValueType>,
    .BoxOperations = &BoxOpsFor<v0600::BatchValueType>,
    .ListOperations = &ListOpsFor<v0600::BatchValueType>,
    .XmlRootElement = "Value"};

constinit const ClassInfo Classes::VersionDateType{
    .Name = "VersionDateType",
    .Kind = ClassKind::DateTime,
    .Base = &Classes::DateTimeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::DateTimeType*>(static_cast<v0600::VersionDateType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::VersionDateType>,
    .BoxOperations = &BoxOpsFor<v0600::VersionDateType>,
    .XmlRootElement = "VersionDate"};

}  // namespace Zyvo::Isa95::B2MML::v0600
