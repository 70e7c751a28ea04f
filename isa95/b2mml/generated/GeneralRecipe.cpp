// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#include "isa95/b2mml/ClassOps.hpp"
#include "isa95/b2mml/generated/GeneralRecipe.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

ZYVO_B2MML_CLASS_DEFAULTS(ResourceConstraintLibraryType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessElementLibraryType);

ZYVO_B2MML_CLASS_DEFAULTS(GRecipeInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(GRecipeType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessElementType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcedureChartElementType);

ZYVO_B2MML_CLASS_DEFAULTS(DirectedLinkType);

ZYVO_B2MML_CLASS_DEFAULTS(GRecipeMaterialType);

ZYVO_B2MML_CLASS_DEFAULTS(GRecipeMaterialsType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessElementParameterType);

ZYVO_B2MML_CLASS_DEFAULTS(GRecipeHeaderType);

ZYVO_B2MML_CLASS_DEFAULTS(HeaderPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(GRecipeFormulaType);

ZYVO_B2MML_CLASS_DEFAULTS(ResourceConstraintType);

ZYVO_B2MML_CLASS_DEFAULTS(ResourceConstraintPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(GROtherInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ConstraintTypeType);

ZYVO_B2MML_CLASS_DEFAULTS(MaterialsTypeType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessElementParameterTypeType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessElementTypeType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcedureChartElementTypeType);

ZYVO_B2MML_CLASS_DEFAULTS(GRecipeTypeType);

ZYVO_B2MML_CLASS_DEFAULTS(LifeCycleStateType);

ZYVO_B2MML_CLASS_DEFAULTS(SequenceOrderType);

ZYVO_B2MML_CLASS_DEFAULTS(GetGRecipeInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(GetGRecipeInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowGRecipeInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowGRecipeInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessGRecipeInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessGRecipeInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeGRecipeInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeGRecipeInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeGRecipeInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeGRecipeInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondGRecipeInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondGRecipeInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelGRecipeInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelGRecipeInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncGRecipeInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncGRecipeInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(GetResourceConstraintLibraryType);

ZYVO_B2MML_CLASS_DEFAULTS(GetResourceConstraintLibraryTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowResourceConstraintLibraryType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowResourceConstraintLibraryTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessResourceConstraintLibraryType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessResourceConstraintLibraryTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeResourceConstraintLibraryType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeResourceConstraintLibraryTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeResourceConstraintLibraryType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeResourceConstraintLibraryTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondResourceConstraintLibraryType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondResourceConstraintLibraryTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelResourceConstraintLibraryType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelResourceConstraintLibraryTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncResourceConstraintLibraryType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncResourceConstraintLibraryTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(GetProcessElementLibraryType);

ZYVO_B2MML_CLASS_DEFAULTS(GetProcessElementLibraryTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowProcessElementLibraryType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowProcessElementLibraryTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessProcessElementLibraryType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessProcessElementLibraryTypeDataArea);

namespace {

constexpr MemberInfo kResourceConstraintLibraryTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<ResourceConstraintLibraryType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<ResourceConstraintLibraryType*>(o)->Description; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<ResourceConstraintLibraryType*>(o)->HierarchyScope; }},
    {.Name = "PublishedDate", .JsonKey = "publishedDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PublishedDateType, .XmlName = "PublishedDate", .Field = [](void* o) -> void* { return &static_cast<ResourceConstraintLibraryType*>(o)->PublishedDate; }},
    {.Name = "ResourceConstraintSpec", .JsonKey = "resourceConstraintSpec", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ResourceConstraintType, .XmlName = "ResourceConstraintSpec", .Field = [](void* o) -> void* { return &static_cast<ResourceConstraintLibraryType*>(o)->ResourceConstraintSpec; }},
};

constexpr MemberInfo kProcessElementLibraryTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<ProcessElementLibraryType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<ProcessElementLibraryType*>(o)->Description; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<ProcessElementLibraryType*>(o)->HierarchyScope; }},
    {.Name = "PublishedDate", .JsonKey = "publishedDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PublishedDateType, .XmlName = "PublishedDate", .Field = [](void* o) -> void* { return &static_cast<ProcessElementLibraryType*>(o)->PublishedDate; }},
    {.Name = "ProcessElementSpec", .JsonKey = "processElementSpec", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProcessElementType, .XmlName = "ProcessElementSpec", .Field = [](void* o) -> void* { return &static_cast<ProcessElementLibraryType*>(o)->ProcessElementSpec; }},
};

constexpr MemberInfo kGRecipeInformationTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<GRecipeInformationType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<GRecipeInformationType*>(o)->Description; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<GRecipeInformationType*>(o)->HierarchyScope; }},
    {.Name = "PublishedDate", .JsonKey = "publishedDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PublishedDateType, .XmlName = "PublishedDate", .Field = [](void* o) -> void* { return &static_cast<GRecipeInformationType*>(o)->PublishedDate; }},
    {.Name = "Recipe", .JsonKey = "recipe", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::GRecipeType, .XmlName = "Recipe", .Field = [](void* o) -> void* { return &static_cast<GRecipeInformationType*>(o)->Recipe; }},
};

constexpr MemberInfo kGRecipeTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<GRecipeType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<GRecipeType*>(o)->Description; }},
    {.Name = "GRecipeType1", .JsonKey = "gRecipeType1", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GRecipeTypeType, .XmlName = "GRecipeType", .Field = [](void* o) -> void* { return &static_cast<GRecipeType*>(o)->GRecipeType1; }},
    {.Name = "LifeCycleState", .JsonKey = "lifeCycleState", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LifeCycleStateType, .XmlName = "LifeCycleState", .Field = [](void* o) -> void* { return &static_cast<GRecipeType*>(o)->LifeCycleState; }},
    {.Name = "Header", .JsonKey = "header", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GRecipeHeaderType, .XmlName = "Header", .Field = [](void* o) -> void* { return &static_cast<GRecipeType*>(o)->Header; }},
    {.Name = "Formula", .JsonKey = "formula", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GRecipeFormulaType, .XmlName = "Formula", .Field = [](void* o) -> void* { return &static_cast<GRecipeType*>(o)->Formula; }},
    {.Name = "ProcessProcedure", .JsonKey = "processProcedure", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessElementType, .XmlName = "ProcessProcedure", .Field = [](void* o) -> void* { return &static_cast<GRecipeType*>(o)->ProcessProcedure; }},
    {.Name = "ResourceConstraint", .JsonKey = "resourceConstraint", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ResourceConstraintType, .XmlName = "ResourceConstraint", .Field = [](void* o) -> void* { return &static_cast<GRecipeType*>(o)->ResourceConstraint; }},
    {.Name = "OtherInformation", .JsonKey = "otherInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::GROtherInformationType, .XmlName = "OtherInformation", .Field = [](void* o) -> void* { return &static_cast<GRecipeType*>(o)->OtherInformation; }},
};

constexpr MemberInfo kProcessElementTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<ProcessElementType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<ProcessElementType*>(o)->Description; }},
    {.Name = "ProcessElementType1", .JsonKey = "processElementType1", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessElementTypeType, .XmlName = "ProcessElementType", .Field = [](void* o) -> void* { return &static_cast<ProcessElementType*>(o)->ProcessElementType1; }},
    {.Name = "LifeCycleState", .JsonKey = "lifeCycleState", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LifeCycleStateType, .XmlName = "LifeCycleState", .Field = [](void* o) -> void* { return &static_cast<ProcessElementType*>(o)->LifeCycleState; }},
    {.Name = "SequenceOrder", .JsonKey = "sequenceOrder", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SequenceOrderType, .XmlName = "SequenceOrder", .Field = [](void* o) -> void* { return &static_cast<ProcessElementType*>(o)->SequenceOrder; }},
    {.Name = "SequencePath", .JsonKey = "sequencePath", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::NumericType, .XmlName = "SequencePath", .Field = [](void* o) -> void* { return &static_cast<ProcessElementType*>(o)->SequencePath; }},
    {.Name = "Materials", .JsonKey = "materials", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::GRecipeMaterialsType, .XmlName = "Materials", .Field = [](void* o) -> void* { return &static_cast<ProcessElementType*>(o)->Materials; }},
    {.Name = "DirectedLink", .JsonKey = "directedLink", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DirectedLinkType, .XmlName = "DirectedLink", .Field = [](void* o) -> void* { return &static_cast<ProcessElementType*>(o)->DirectedLink; }},
    {.Name = "ProcedureChartElement", .JsonKey = "procedureChartElement", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProcedureChartElementType, .XmlName = "ProcedureChartElement", .Field = [](void* o) -> void* { return &static_cast<ProcessElementType*>(o)->ProcedureChartElement; }},
    {.Name = "ProcessElement", .JsonKey = "processElement", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProcessElementType, .XmlName = "ProcessElement", .Field = [](void* o) -> void* { return &static_cast<ProcessElementType*>(o)->ProcessElement; }},
    {.Name = "ProcessElementParameter", .JsonKey = "processElementParameter", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProcessElementParameterType, .XmlName = "ProcessElementParameter", .Field = [](void* o) -> void* { return &static_cast<ProcessElementType*>(o)->ProcessElementParameter; }},
    {.Name = "ResourceConstraint", .JsonKey = "resourceConstraint", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ResourceConstraintType, .XmlName = "ResourceConstraint", .Field = [](void* o) -> void* { return &static_cast<ProcessElementType*>(o)->ResourceConstraint; }},
    {.Name = "OtherInformation", .JsonKey = "otherInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::GROtherInformationType, .XmlName = "OtherInformation", .Field = [](void* o) -> void* { return &static_cast<ProcessElementType*>(o)->OtherInformation; }},
};

constexpr MemberInfo kProcedureChartElementTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<ProcedureChartElementType*>(o)->ID; }},
    {.Name = "Label", .JsonKey = "label", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TextType, .XmlName = "Label", .Field = [](void* o) -> void* { return &static_cast<ProcedureChartElementType*>(o)->Label; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<ProcedureChartElementType*>(o)->Description; }},
    {.Name = "ProcedureChartElementType1", .JsonKey = "procedureChartElementType1", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcedureChartElementTypeType, .XmlName = "ProcedureChartElementType", .Field = [](void* o) -> void* { return &static_cast<ProcedureChartElementType*>(o)->ProcedureChartElementType1; }},
};

constexpr MemberInfo kDirectedLinkTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<DirectedLinkType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<DirectedLinkType*>(o)->Description; }},
    {.Name = "FromID", .JsonKey = "fromID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "FromID", .Field = [](void* o) -> void* { return &static_cast<DirectedLinkType*>(o)->FromID; }},
    {.Name = "ToID", .JsonKey = "toID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ToID", .Field = [](void* o) -> void* { return &static_cast<DirectedLinkType*>(o)->ToID; }},
};

constexpr MemberInfo kGRecipeMaterialTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<GRecipeMaterialType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<GRecipeMaterialType*>(o)->Description; }},
    {.Name = "MaterialID", .JsonKey = "materialID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "MaterialID", .Field = [](void* o) -> void* { return &static_cast<GRecipeMaterialType*>(o)->MaterialID; }},
    {.Name = "Order", .JsonKey = "order", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::NumericType, .XmlName = "Order", .Field = [](void* o) -> void* { return &static_cast<GRecipeMaterialType*>(o)->Order; }},
    {.Name = "Amount", .JsonKey = "amount", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Amount", .Field = [](void* o) -> void* { return &static_cast<GRecipeMaterialType*>(o)->Amount; }},
};

constexpr MemberInfo kGRecipeMaterialsTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<GRecipeMaterialsType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<GRecipeMaterialsType*>(o)->Description; }},
    {.Name = "MaterialsType", .JsonKey = "materialsType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::MaterialsTypeType, .XmlName = "MaterialsType", .Field = [](void* o) -> void* { return &static_cast<GRecipeMaterialsType*>(o)->MaterialsType; }},
    {.Name = "Material", .JsonKey = "material", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::GRecipeMaterialType, .XmlName = "Material", .Field = [](void* o) -> void* { return &static_cast<GRecipeMaterialsType*>(o)->Material; }},
};

constexpr MemberInfo kProcessElementParameterTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<ProcessElementParameterType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<ProcessElementParameterType*>(o)->Description; }},
    {.Name = "ProcessElementParameterType1", .JsonKey = "processElementParameterType1", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProcessElementParameterTypeType, .XmlName = "ProcessElementParameterType", .Field = [](void* o) -> void* { return &static_cast<ProcessElementParameterType*>(o)->ProcessElementParameterType1; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<ProcessElementParameterType*>(o)->Value; }},
};

constexpr MemberInfo kGRecipeHeaderTypeMembers[] = {
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .XmlOrder = 0, .Field = [](void* o) -> void* { return &static_cast<GRecipeHeaderType*>(o)->Description; }},
    {.Name = "DerivedFromID", .JsonKey = "derivedFromID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "DerivedFromID", .XmlOrder = 1, .Field = [](void* o) -> void* { return &static_cast<GRecipeHeaderType*>(o)->DerivedFromID; }},
    {.Name = "ProductID", .JsonKey = "productID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ProductID", .XmlOrder = 2, .Field = [](void* o) -> void* { return &static_cast<GRecipeHeaderType*>(o)->ProductID; }},
    {.Name = "Description1", .JsonKey = "description1", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .XmlOrder = 3, .Field = [](void* o) -> void* { return &static_cast<GRecipeHeaderType*>(o)->Description1; }},
    {.Name = "ProductName", .JsonKey = "productName", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::NameType, .XmlName = "ProductName", .XmlOrder = 4, .Field = [](void* o) -> void* { return &static_cast<GRecipeHeaderType*>(o)->ProductName; }},
    {.Name = "BatchSize", .JsonKey = "batchSize", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "BatchSize", .XmlOrder = 5, .Field = [](void* o) -> void* { return &static_cast<GRecipeHeaderType*>(o)->BatchSize; }},
    {.Name = "EffectiveDate", .JsonKey = "effectiveDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DateTimeType, .XmlName = "EffectiveDate", .XmlOrder = 6, .Field = [](void* o) -> void* { return &static_cast<GRecipeHeaderType*>(o)->EffectiveDate; }},
    {.Name = "ExpirationDate", .JsonKey = "expirationDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DateTimeType, .XmlName = "ExpirationDate", .XmlOrder = 7, .Field = [](void* o) -> void* { return &static_cast<GRecipeHeaderType*>(o)->ExpirationDate; }},
    {.Name = "HeaderProperty", .JsonKey = "headerProperty", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HeaderPropertyType, .XmlName = "HeaderProperty", .XmlOrder = 8, .Field = [](void* o) -> void* { return &static_cast<GRecipeHeaderType*>(o)->HeaderProperty; }},
};

constexpr MemberInfo kHeaderPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<HeaderPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<HeaderPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<HeaderPropertyType*>(o)->Value; }},
};

constexpr MemberInfo kGRecipeFormulaTypeMembers[] = {
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<GRecipeFormulaType*>(o)->Description; }},
    {.Name = "ProcessInputs", .JsonKey = "processInputs", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GRecipeMaterialsType, .XmlName = "ProcessInputs", .Field = [](void* o) -> void* { return &static_cast<GRecipeFormulaType*>(o)->ProcessInputs; }},
    {.Name = "ProcessOutputs", .JsonKey = "processOutputs", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GRecipeMaterialsType, .XmlName = "ProcessOutputs", .Field = [](void* o) -> void* { return &static_cast<GRecipeFormulaType*>(o)->ProcessOutputs; }},
    {.Name = "ProcessIntermediates", .JsonKey = "processIntermediates", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GRecipeMaterialsType, .XmlName = "ProcessIntermediates", .Field = [](void* o) -> void* { return &static_cast<GRecipeFormulaType*>(o)->ProcessIntermediates; }},
    {.Name = "ProcessElementParameter", .JsonKey = "processElementParameter", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProcessElementParameterType, .XmlName = "ProcessElementParameter", .Field = [](void* o) -> void* { return &static_cast<GRecipeFormulaType*>(o)->ProcessElementParameter; }},
};

constexpr MemberInfo kResourceConstraintTypeMembers[] = {
    {.Name = "ConstraintID", .JsonKey = "constraintID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ConstraintID", .Field = [](void* o) -> void* { return &static_cast<ResourceConstraintType*>(o)->ConstraintID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<ResourceConstraintType*>(o)->Description; }},
    {.Name = "ConstraintType", .JsonKey = "constraintType", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ConstraintTypeType, .XmlName = "ConstraintType", .Field = [](void* o) -> void* { return &static_cast<ResourceConstraintType*>(o)->ConstraintType; }},
    {.Name = "LifeCycleState", .JsonKey = "lifeCycleState", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LifeCycleStateType, .XmlName = "LifeCycleState", .Field = [](void* o) -> void* { return &static_cast<ResourceConstraintType*>(o)->LifeCycleState; }},
    {.Name = "Range", .JsonKey = "range", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Range", .Field = [](void* o) -> void* { return &static_cast<ResourceConstraintType*>(o)->Range; }},
    {.Name = "ResourceConstraintProperty", .JsonKey = "resourceConstraintProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ResourceConstraintPropertyType, .XmlName = "ResourceConstraintProperty", .Field = [](void* o) -> void* { return &static_cast<ResourceConstraintType*>(o)->ResourceConstraintProperty; }},
};

constexpr MemberInfo kResourceConstraintPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<ResourceConstraintPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<ResourceConstraintPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<ResourceConstraintPropertyType*>(o)->Value; }},
};

constexpr MemberInfo kGROtherInformationTypeMembers[] = {
    {.Name = "OtherInfoID", .JsonKey = "otherInfoID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "OtherInfoID", .Field = [](void* o) -> void* { return &static_cast<GROtherInformationType*>(o)->OtherInfoID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<GROtherInformationType*>(o)->Description; }},
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<GROtherInformationType*>(o)->OtherValue; }},
};

constexpr const ClassInfo* kConstraintType1TypeDerived[] = {
    &Classes::ConstraintTypeType,
};

constexpr MemberInfo kConstraintTypeTypeMembers[] = {
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<ConstraintTypeType*>(o)->OtherValue; }},
};

constexpr const ClassInfo* kMaterialsType1TypeDerived[] = {
    &Classes::MaterialsTypeType,
};

constexpr MemberInfo kMaterialsTypeTypeMembers[] = {
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<MaterialsTypeType*>(o)->OtherValue; }},
};

constexpr const ClassInfo* kProcessElementParameterType1TypeDerived[] = {
    &Classes::ProcessElementParameterTypeType,
};

constexpr MemberInfo kProcessElementParameterTypeTypeMembers[] = {
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<ProcessElementParameterTypeType*>(o)->OtherValue; }},
};

constexpr const ClassInfo* kProcessElementType1TypeDerived[] = {
    &Classes::ProcessElementTypeType,
};

constexpr MemberInfo kProcessElementTypeTypeMembers[] = {
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<ProcessElementTypeType*>(o)->OtherValue; }},
};

constexpr const ClassInfo* kProcedureChartElementType1TypeDerived[] = {
    &Classes::ProcedureChartElementTypeType,
};

constexpr MemberInfo kProcedureChartElementTypeTypeMembers[] = {
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<ProcedureChartElementTypeType*>(o)->OtherValue; }},
};

constexpr const ClassInfo* kGRecipeType1TypeDerived[] = {
    &Classes::GRecipeTypeType,
};

constexpr MemberInfo kGRecipeTypeTypeMembers[] = {
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<GRecipeTypeType*>(o)->OtherValue; }},
};

constexpr const ClassInfo* kLifeCycleStateType1TypeDerived[] = {
    &Classes::LifeCycleStateType,
};

constexpr MemberInfo kLifeCycleStateTypeMembers[] = {
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<LifeCycleStateType*>(o)->OtherValue; }},
};

constexpr const ClassInfo* kSequenceOrderType1TypeDerived[] = {
    &Classes::SequenceOrderType,
};

constexpr MemberInfo kSequenceOrderTypeMembers[] = {
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<SequenceOrderType*>(o)->OtherValue; }},
};

constexpr MemberInfo kGetGRecipeInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetGRecipeInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetGRecipeInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetGRecipeInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetGRecipeInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetGRecipeInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kGetGRecipeInformationTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetGRecipeInformationTypeDataArea*>(o)->Get; }},
    {.Name = "GRecipeInformation", .JsonKey = "gRecipeInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::GRecipeInformationType, .XmlName = "GRecipeInformation", .Field = [](void* o) -> void* { return &static_cast<GetGRecipeInformationTypeDataArea*>(o)->GRecipeInformation; }},
};

constexpr MemberInfo kShowGRecipeInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowGRecipeInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowGRecipeInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowGRecipeInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowGRecipeInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowGRecipeInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kShowGRecipeInformationTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowGRecipeInformationTypeDataArea*>(o)->Show; }},
    {.Name = "GRecipeInformation", .JsonKey = "gRecipeInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::GRecipeInformationType, .XmlName = "GRecipeInformation", .Field = [](void* o) -> void* { return &static_cast<ShowGRecipeInformationTypeDataArea*>(o)->GRecipeInformation; }},
};

constexpr MemberInfo kProcessGRecipeInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessGRecipeInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessGRecipeInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessGRecipeInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessGRecipeInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessGRecipeInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessGRecipeInformationTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessGRecipeInformationTypeDataArea*>(o)->Process; }},
    {.Name = "GRecipeInformation", .JsonKey = "gRecipeInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::GRecipeInformationType, .XmlName = "GRecipeInformation", .Field = [](void* o) -> void* { return &static_cast<ProcessGRecipeInformationTypeDataArea*>(o)->GRecipeInformation; }},
};

constexpr MemberInfo kAcknowledgeGRecipeInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeGRecipeInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeGRecipeInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeGRecipeInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeGRecipeInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeGRecipeInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeGRecipeInformationTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeGRecipeInformationTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "GRecipeInformation", .JsonKey = "gRecipeInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::GRecipeInformationType, .XmlName = "GRecipeInformation", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeGRecipeInformationTypeDataArea*>(o)->GRecipeInformation; }},
};

constexpr MemberInfo kChangeGRecipeInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeGRecipeInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeGRecipeInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeGRecipeInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeGRecipeInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeGRecipeInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeGRecipeInformationTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeGRecipeInformationTypeDataArea*>(o)->Change; }},
    {.Name = "GRecipeInformation", .JsonKey = "gRecipeInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::GRecipeInformationType, .XmlName = "GRecipeInformation", .Field = [](void* o) -> void* { return &static_cast<ChangeGRecipeInformationTypeDataArea*>(o)->GRecipeInformation; }},
};

constexpr MemberInfo kRespondGRecipeInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondGRecipeInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondGRecipeInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondGRecipeInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondGRecipeInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondGRecipeInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondGRecipeInformationTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondGRecipeInformationTypeDataArea*>(o)->Respond; }},
    {.Name = "GRecipeInformation", .JsonKey = "gRecipeInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::GRecipeInformationType, .XmlName = "GRecipeInformation", .Field = [](void* o) -> void* { return &static_cast<RespondGRecipeInformationTypeDataArea*>(o)->GRecipeInformation; }},
};

constexpr MemberInfo kCancelGRecipeInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelGRecipeInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelGRecipeInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelGRecipeInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelGRecipeInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelGRecipeInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelGRecipeInformationTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelGRecipeInformationTypeDataArea*>(o)->Cancel; }},
    {.Name = "GRecipeInformation", .JsonKey = "gRecipeInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::GRecipeInformationType, .XmlName = "GRecipeInformation", .Field = [](void* o) -> void* { return &static_cast<CancelGRecipeInformationTypeDataArea*>(o)->GRecipeInformation; }},
};

constexpr MemberInfo kSyncGRecipeInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncGRecipeInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncGRecipeInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncGRecipeInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncGRecipeInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncGRecipeInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncGRecipeInformationTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncGRecipeInformationTypeDataArea*>(o)->Sync; }},
    {.Name = "GRecipeInformation", .JsonKey = "gRecipeInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::GRecipeInformationType, .XmlName = "GRecipeInformation", .Field = [](void* o) -> void* { return &static_cast<SyncGRecipeInformationTypeDataArea*>(o)->GRecipeInformation; }},
};

constexpr MemberInfo kGetResourceConstraintLibraryTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetResourceConstraintLibraryType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetResourceConstraintLibraryTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetResourceConstraintLibraryType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetResourceConstraintLibraryType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetResourceConstraintLibraryType*>(o)->versionID; }},
};

constexpr MemberInfo kGetResourceConstraintLibraryTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetResourceConstraintLibraryTypeDataArea*>(o)->Get; }},
    {.Name = "ResourceConstraintLibrary", .JsonKey = "resourceConstraintLibrary", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ResourceConstraintLibraryType, .XmlName = "ResourceConstraintLibrary", .Field = [](void* o) -> void* { return &static_cast<GetResourceConstraintLibraryTypeDataArea*>(o)->ResourceConstraintLibrary; }},
};

constexpr MemberInfo kShowResourceConstraintLibraryTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowResourceConstraintLibraryType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowResourceConstraintLibraryTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowResourceConstraintLibraryType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowResourceConstraintLibraryType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowResourceConstraintLibraryType*>(o)->versionID; }},
};

constexpr MemberInfo kShowResourceConstraintLibraryTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowResourceConstraintLibraryTypeDataArea*>(o)->Show; }},
    {.Name = "ResourceConstraintLibrary", .JsonKey = "resourceConstraintLibrary", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ResourceConstraintLibraryType, .XmlName = "ResourceConstraintLibrary", .Field = [](void* o) -> void* { return &static_cast<ShowResourceConstraintLibraryTypeDataArea*>(o)->ResourceConstraintLibrary; }},
};

constexpr MemberInfo kProcessResourceConstraintLibraryTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessResourceConstraintLibraryType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessResourceConstraintLibraryTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessResourceConstraintLibraryType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessResourceConstraintLibraryType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessResourceConstraintLibraryType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessResourceConstraintLibraryTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessResourceConstraintLibraryTypeDataArea*>(o)->Process; }},
    {.Name = "ResourceConstraintLibrary", .JsonKey = "resourceConstraintLibrary", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ResourceConstraintLibraryType, .XmlName = "ResourceConstraintLibrary", .Field = [](void* o) -> void* { return &static_cast<ProcessResourceConstraintLibraryTypeDataArea*>(o)->ResourceConstraintLibrary; }},
};

constexpr MemberInfo kAcknowledgeResourceConstraintLibraryTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeResourceConstraintLibraryType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeResourceConstraintLibraryTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeResourceConstraintLibraryType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeResourceConstraintLibraryType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeResourceConstraintLibraryType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeResourceConstraintLibraryTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeResourceConstraintLibraryTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "ResourceConstraintLibrary", .JsonKey = "resourceConstraintLibrary", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ResourceConstraintLibraryType, .XmlName = "ResourceConstraintLibrary", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeResourceConstraintLibraryTypeDataArea*>(o)->ResourceConstraintLibrary; }},
};

constexpr MemberInfo kChangeResourceConstraintLibraryTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeResourceConstraintLibraryType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeResourceConstraintLibraryTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeResourceConstraintLibraryType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeResourceConstraintLibraryType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeResourceConstraintLibraryType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeResourceConstraintLibraryTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeResourceConstraintLibraryTypeDataArea*>(o)->Change; }},
    {.Name = "ResourceConstraintLibrary", .JsonKey = "resourceConstraintLibrary", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ResourceConstraintLibraryType, .XmlName = "ResourceConstraintLibrary", .Field = [](void* o) -> void* { return &static_cast<ChangeResourceConstraintLibraryTypeDataArea*>(o)->ResourceConstraintLibrary; }},
};

constexpr MemberInfo kRespondResourceConstraintLibraryTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondResourceConstraintLibraryType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondResourceConstraintLibraryTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondResourceConstraintLibraryType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondResourceConstraintLibraryType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondResourceConstraintLibraryType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondResourceConstraintLibraryTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondResourceConstraintLibraryTypeDataArea*>(o)->Respond; }},
    {.Name = "ResourceConstraintLibrary", .JsonKey = "resourceConstraintLibrary", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ResourceConstraintLibraryType, .XmlName = "ResourceConstraintLibrary", .Field = [](void* o) -> void* { return &static_cast<RespondResourceConstraintLibraryTypeDataArea*>(o)->ResourceConstraintLibrary; }},
};

constexpr MemberInfo kCancelResourceConstraintLibraryTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelResourceConstraintLibraryType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelResourceConstraintLibraryTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelResourceConstraintLibraryType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelResourceConstraintLibraryType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelResourceConstraintLibraryType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelResourceConstraintLibraryTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelResourceConstraintLibraryTypeDataArea*>(o)->Cancel; }},
    {.Name = "ResourceConstraintLibrary", .JsonKey = "resourceConstraintLibrary", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ResourceConstraintLibraryType, .XmlName = "ResourceConstraintLibrary", .Field = [](void* o) -> void* { return &static_cast<CancelResourceConstraintLibraryTypeDataArea*>(o)->ResourceConstraintLibrary; }},
};

constexpr MemberInfo kSyncResourceConstraintLibraryTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncResourceConstraintLibraryType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncResourceConstraintLibraryTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncResourceConstraintLibraryType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncResourceConstraintLibraryType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncResourceConstraintLibraryType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncResourceConstraintLibraryTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncResourceConstraintLibraryTypeDataArea*>(o)->Sync; }},
    {.Name = "ResourceConstraintLibrary", .JsonKey = "resourceConstraintLibrary", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ResourceConstraintLibraryType, .XmlName = "ResourceConstraintLibrary", .Field = [](void* o) -> void* { return &static_cast<SyncResourceConstraintLibraryTypeDataArea*>(o)->ResourceConstraintLibrary; }},
};

constexpr MemberInfo kGetProcessElementLibraryTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetProcessElementLibraryType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetProcessElementLibraryTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetProcessElementLibraryType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetProcessElementLibraryType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetProcessElementLibraryType*>(o)->versionID; }},
};

constexpr MemberInfo kGetProcessElementLibraryTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetProcessElementLibraryTypeDataArea*>(o)->Get; }},
    {.Name = "ProcessElementLibrary", .JsonKey = "processElementLibrary", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProcessElementLibraryType, .XmlName = "ProcessElementLibrary", .Field = [](void* o) -> void* { return &static_cast<GetProcessElementLibraryTypeDataArea*>(o)->ProcessElementLibrary; }},
};

constexpr MemberInfo kShowProcessElementLibraryTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowProcessElementLibraryType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowProcessElementLibraryTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowProcessElementLibraryType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowProcessElementLibraryType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowProcessElementLibraryType*>(o)->versionID; }},
};

constexpr MemberInfo kShowProcessElementLibraryTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowProcessElementLibraryTypeDataArea*>(o)->Show; }},
    {.Name = "ProcessElementLibrary", .JsonKey = "processElementLibrary", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProcessElementLibraryType, .XmlName = "ProcessElementLibrary", .Field = [](void* o) -> void* { return &static_cast<ShowProcessElementLibraryTypeDataArea*>(o)->ProcessElementLibrary; }},
};

constexpr MemberInfo kProcessProcessElementLibraryTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessProcessElementLibraryType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessProcessElementLibraryTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessProcessElementLibraryType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessProcessElementLibraryType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessProcessElementLibraryType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessProcessElementLibraryTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessProcessElementLibraryTypeDataArea*>(o)->Process; }},
    {.Name = "ProcessElementLibrary", .JsonKey = "processElementLibrary", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProcessElementLibraryType, .XmlName = "ProcessElementLibrary", .Field = [](void* o) -> void* { return &static_cast<ProcessProcessElementLibraryTypeDataArea*>(o)->ProcessElementLibrary; }},
};

}  // namespace

constinit const ClassInfo Classes::ResourceConstraintLibraryType{
    .Name = "ResourceConstraintLibraryType",
    .Kind = ClassKind::Object,
    .Members = kResourceConstraintLibraryTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ResourceConstraintLibraryType>,
    .ListOperations = &ListOpsFor<v0600::ResourceConstraintLibraryType>,
    .XmlRootElement = "ResourceConstraintLibrary"};

constinit const ClassInfo Classes::ProcessElementLibraryType{
    .Name = "ProcessElementLibraryType",
    .Kind = ClassKind::Object,
    .Members = kProcessElementLibraryTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessElementLibraryType>,
    .ListOperations = &ListOpsFor<v0600::ProcessElementLibraryType>,
    .XmlRootElement = "ProcessElementLibrary"};

constinit const ClassInfo Classes::GRecipeInformationType{
    .Name = "GRecipeInformationType",
    .Kind = ClassKind::Object,
    .Members = kGRecipeInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GRecipeInformationType>,
    .ListOperations = &ListOpsFor<v0600::GRecipeInformationType>,
    .XmlRootElement = "GRecipeInformation"};

constinit const ClassInfo Classes::GRecipeType{
    .Name = "GRecipeType",
    .Kind = ClassKind::Object,
    .Members = kGRecipeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GRecipeType>,
    .ListOperations = &ListOpsFor<v0600::GRecipeType>,
    .XmlRootElement = "GRecipe"};

constinit const ClassInfo Classes::ProcessElementType{
    .Name = "ProcessElementType",
    .Kind = ClassKind::Object,
    .Members = kProcessElementTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessElementType>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessElementType>,
    .ListOperations = &ListOpsFor<v0600::ProcessElementType>,
    .XmlRootElement = "ProcessElement"};

constinit const ClassInfo Classes::ProcedureChartElementType{
    .Name = "ProcedureChartElementType",
    .Kind = ClassKind::Object,
    .Members = kProcedureChartElementTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcedureChartElementType>,
    .ListOperations = &ListOpsFor<v0600::ProcedureChartElementType>};

constinit const ClassInfo Classes::DirectedLinkType{
    .Name = "DirectedLinkType",
    .Kind = ClassKind::Object,
    .Members = kDirectedLinkTypeMembers,
    .Ops = &ObjectOpsFor<v0600::DirectedLinkType>,
    .ListOperations = &ListOpsFor<v0600::DirectedLinkType>};

constinit const ClassInfo Classes::GRecipeMaterialType{
    .Name = "GRecipeMaterialType",
    .Kind = ClassKind::Object,
    .Members = kGRecipeMaterialTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GRecipeMaterialType>,
    .ListOperations = &ListOpsFor<v0600::GRecipeMaterialType>};

constinit const ClassInfo Classes::GRecipeMaterialsType{
    .Name = "GRecipeMaterialsType",
    .Kind = ClassKind::Object,
    .Members = kGRecipeMaterialsTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GRecipeMaterialsType>,
    .BoxOperations = &BoxOpsFor<v0600::GRecipeMaterialsType>,
    .ListOperations = &ListOpsFor<v0600::GRecipeMaterialsType>};

constinit const ClassInfo Classes::ProcessElementParameterType{
    .Name = "ProcessElementParameterType",
    .Kind = ClassKind::Object,
    .Members = kProcessElementParameterTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessElementParameterType>,
    .ListOperations = &ListOpsFor<v0600::ProcessElementParameterType>};

constinit const ClassInfo Classes::GRecipeHeaderType{
    .Name = "GRecipeHeaderType",
    .Kind = ClassKind::Object,
    .Members = kGRecipeHeaderTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GRecipeHeaderType>,
    .BoxOperations = &BoxOpsFor<v0600::GRecipeHeaderType>};

constinit const ClassInfo Classes::HeaderPropertyType{
    .Name = "HeaderPropertyType",
    .Kind = ClassKind::Object,
    .Members = kHeaderPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::HeaderPropertyType>,
    .BoxOperations = &BoxOpsFor<v0600::HeaderPropertyType>};

constinit const ClassInfo Classes::GRecipeFormulaType{
    .Name = "GRecipeFormulaType",
    .Kind = ClassKind::Object,
    .Members = kGRecipeFormulaTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GRecipeFormulaType>,
    .BoxOperations = &BoxOpsFor<v0600::GRecipeFormulaType>};

constinit const ClassInfo Classes::ResourceConstraintType{
    .Name = "ResourceConstraintType",
    .Kind = ClassKind::Object,
    .Members = kResourceConstraintTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ResourceConstraintType>,
    .ListOperations = &ListOpsFor<v0600::ResourceConstraintType>,
    .XmlRootElement = "ResourceConstraint"};

constinit const ClassInfo Classes::ResourceConstraintPropertyType{
    .Name = "ResourceConstraintPropertyType",
    .Kind = ClassKind::Object,
    .Members = kResourceConstraintPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ResourceConstraintPropertyType>,
    .ListOperations = &ListOpsFor<v0600::ResourceConstraintPropertyType>};

constinit const ClassInfo Classes::GROtherInformationType{
    .Name = "GROtherInformationType",
    .Kind = ClassKind::Object,
    .Members = kGROtherInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GROtherInformationType>,
    .ListOperations = &ListOpsFor<v0600::GROtherInformationType>};

constinit const ClassInfo Classes::ConstraintType1Type{
    .Name = "ConstraintType1Type",
    .Kind = ClassKind::EnumerationBase,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::ConstraintType1Type*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ConstraintType1Type>,
    .XmlDerived = kConstraintType1TypeDerived};

constinit const ClassInfo Classes::ConstraintTypeType{
    .Name = "ConstraintTypeType",
    .Kind = ClassKind::Enumeration,
    .Base = &Classes::ConstraintType1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::ConstraintType1Type*>(static_cast<v0600::ConstraintTypeType*>(o)); },
    .Members = kConstraintTypeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ConstraintTypeType>,
    .ListOperations = &ListOpsFor<v0600::ConstraintTypeType>};

constinit const ClassInfo Classes::MaterialsType1Type{
    .Name = "MaterialsType1Type",
    .Kind = ClassKind::EnumerationBase,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::MaterialsType1Type*>(o)); },
    .Ops = &ObjectOpsFor<v0600::MaterialsType1Type>,
    .XmlDerived = kMaterialsType1TypeDerived};

constinit const ClassInfo Classes::MaterialsTypeType{
    .Name = "MaterialsTypeType",
    .Kind = ClassKind::Enumeration,
    .Base = &Classes::MaterialsType1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::MaterialsType1Type*>(static_cast<v0600::MaterialsTypeType*>(o)); },
    .Members = kMaterialsTypeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::MaterialsTypeType>,
    .BoxOperations = &BoxOpsFor<v0600::MaterialsTypeType>};

constinit const ClassInfo Classes::ProcessElementParameterType1Type{
    .Name = "ProcessElementParameterType1Type",
    .Kind = ClassKind::EnumerationBase,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::ProcessElementParameterType1Type*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ProcessElementParameterType1Type>,
    .XmlDerived = kProcessElementParameterType1TypeDerived};

constinit const ClassInfo Classes::ProcessElementParameterTypeType{
    .Name = "ProcessElementParameterTypeType",
    .Kind = ClassKind::Enumeration,
    .Base = &Classes::ProcessElementParameterType1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::ProcessElementParameterType1Type*>(static_cast<v0600::ProcessElementParameterTypeType*>(o)); },
    .Members = kProcessElementParameterTypeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessElementParameterTypeType>,
    .ListOperations = &ListOpsFor<v0600::ProcessElementParameterTypeType>};

constinit const ClassInfo Classes::ProcessElementType1Type{
    .Name = "ProcessElementType1Type",
    .Kind = ClassKind::EnumerationBase,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::ProcessElementType1Type*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ProcessElementType1Type>,
    .XmlDerived = kProcessElementType1TypeDerived};

constinit const ClassInfo Classes::ProcessElementTypeType{
    .Name = "ProcessElementTypeType",
    .Kind = ClassKind::Enumeration,
    .Base = &Classes::ProcessElementType1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::ProcessElementType1Type*>(static_cast<v0600::ProcessElementTypeType*>(o)); },
    .Members = kProcessElementTypeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessElementTypeType>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessElementTypeType>};

constinit const ClassInfo Classes::ProcedureChartElementType1Type{
    .Name = "ProcedureChartElementType1Type",
    .Kind = ClassKind::EnumerationBase,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::ProcedureChartElementType1Type*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ProcedureChartElementType1Type>,
    .XmlDerived = kProcedureChartElementType1TypeDerived};

constinit const ClassInfo Classes::ProcedureChartElementTypeType{
    .Name = "ProcedureChartElementTypeType",
    .Kind = ClassKind::Enumeration,
    .Base = &Classes::ProcedureChartElementType1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::ProcedureChartElementType1Type*>(static_cast<v0600::ProcedureChartElementTypeType*>(o)); },
    .Members = kProcedureChartElementTypeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcedureChartElementTypeType>,
    .BoxOperations = &BoxOpsFor<v0600::ProcedureChartElementTypeType>};

constinit const ClassInfo Classes::GRecipeType1Type{
    .Name = "GRecipeType1Type",
    .Kind = ClassKind::EnumerationBase,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::GRecipeType1Type*>(o)); },
    .Ops = &ObjectOpsFor<v0600::GRecipeType1Type>,
    .XmlDerived = kGRecipeType1TypeDerived};

constinit const ClassInfo Classes::GRecipeTypeType{
    .Name = "GRecipeTypeType",
    .Kind = ClassKind::Enumeration,
    .Base = &Classes::GRecipeType1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::GRecipeType1Type*>(static_cast<v0600::GRecipeTypeType*>(o)); },
    .Members = kGRecipeTypeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GRecipeTypeType>,
    .BoxOperations = &BoxOpsFor<v0600::GRecipeTypeType>};

constinit const ClassInfo Classes::LifeCycleStateType1Type{
    .Name = "LifeCycleStateType1Type",
    .Kind = ClassKind::EnumerationBase,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::LifeCycleStateType1Type*>(o)); },
    .Ops = &ObjectOpsFor<v0600::LifeCycleStateType1Type>,
    .XmlDerived = kLifeCycleStateType1TypeDerived};

constinit const ClassInfo Classes::LifeCycleStateType{
    .Name = "LifeCycleStateType",
    .Kind = ClassKind::Enumeration,
    .Base = &Classes::LifeCycleStateType1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::LifeCycleStateType1Type*>(static_cast<v0600::LifeCycleStateType*>(o)); },
    .Members = kLifeCycleStateTypeMembers,
    .Ops = &ObjectOpsFor<v0600::LifeCycleStateType>,
    .BoxOperations = &BoxOpsFor<v0600::LifeCycleStateType>};

constinit const ClassInfo Classes::SequenceOrderType1Type{
    .Name = "SequenceOrderType1Type",
    .Kind = ClassKind::EnumerationBase,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::SequenceOrderType1Type*>(o)); },
    .Ops = &ObjectOpsFor<v0600::SequenceOrderType1Type>,
    .XmlDerived = kSequenceOrderType1TypeDerived};

constinit const ClassInfo Classes::SequenceOrderType{
    .Name = "SequenceOrderType",
    .Kind = ClassKind::Enumeration,
    .Base = &Classes::SequenceOrderType1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::SequenceOrderType1Type*>(static_cast<v0600::SequenceOrderType*>(o)); },
    .Members = kSequenceOrderTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SequenceOrderType>,
    .BoxOperations = &BoxOpsFor<v0600::SequenceOrderType>};

constinit const ClassInfo Classes::GetGRecipeInformationType{
    .Name = "GetGRecipeInformationType",
    .Kind = ClassKind::Message,
    .Members = kGetGRecipeInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetGRecipeInformationType>,
    .XmlRootElement = "GetGRecipeInformation"};

constinit const ClassInfo Classes::GetGRecipeInformationTypeDataArea{
    .Name = "GetGRecipeInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetGRecipeInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetGRecipeInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetGRecipeInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowGRecipeInformationType{
    .Name = "ShowGRecipeInformationType",
    .Kind = ClassKind::Message,
    .Members = kShowGRecipeInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowGRecipeInformationType>,
    .XmlRootElement = "ShowGRecipeInformation"};

constinit const ClassInfo Classes::ShowGRecipeInformationTypeDataArea{
    .Name = "ShowGRecipeInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowGRecipeInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowGRecipeInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowGRecipeInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessGRecipeInformationType{
    .Name = "ProcessGRecipeInformationType",
    .Kind = ClassKind::Message,
    .Members = kProcessGRecipeInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessGRecipeInformationType>,
    .XmlRootElement = "ProcessGRecipeInformation"};

constinit const ClassInfo Classes::ProcessGRecipeInformationTypeDataArea{
    .Name = "ProcessGRecipeInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessGRecipeInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessGRecipeInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessGRecipeInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeGRecipeInformationType{
    .Name = "AcknowledgeGRecipeInformationType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeGRecipeInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeGRecipeInformationType>,
    .XmlRootElement = "AcknowledgeGRecipeInformation"};

constinit const ClassInfo Classes::AcknowledgeGRecipeInformationTypeDataArea{
    .Name = "AcknowledgeGRecipeInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeGRecipeInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeGRecipeInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeGRecipeInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeGRecipeInformationType{
    .Name = "ChangeGRecipeInformationType",
    .Kind = ClassKind::Message,
    .Members = kChangeGRecipeInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeGRecipeInformationType>,
    .XmlRootElement = "ChangeGRecipeInformation"};

constinit const ClassInfo Classes::ChangeGRecipeInformationTypeDataArea{
    .Name = "ChangeGRecipeInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeGRecipeInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeGRecipeInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeGRecipeInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondGRecipeInformationType{
    .Name = "RespondGRecipeInformationType",
    .Kind = ClassKind::Message,
    .Members = kRespondGRecipeInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondGRecipeInformationType>,
    .XmlRootElement = "RespondGRecipeInformation"};

constinit const ClassInfo Classes::RespondGRecipeInformationTypeDataArea{
    .Name = "RespondGRecipeInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondGRecipeInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondGRecipeInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondGRecipeInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelGRecipeInformationType{
    .Name = "CancelGRecipeInformationType",
    .Kind = ClassKind::Message,
    .Members = kCancelGRecipeInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelGRecipeInformationType>,
    .XmlRootElement = "CancelGRecipeInformation"};

constinit const ClassInfo Classes::CancelGRecipeInformationTypeDataArea{
    .Name = "CancelGRecipeInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelGRecipeInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelGRecipeInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelGRecipeInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncGRecipeInformationType{
    .Name = "SyncGRecipeInformationType",
    .Kind = ClassKind::Message,
    .Members = kSyncGRecipeInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncGRecipeInformationType>,
    .XmlRootElement = "SyncGRecipeInformation"};

constinit const ClassInfo Classes::SyncGRecipeInformationTypeDataArea{
    .Name = "SyncGRecipeInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncGRecipeInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncGRecipeInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncGRecipeInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::GetResourceConstraintLibraryType{
    .Name = "GetResourceConstraintLibraryType",
    .Kind = ClassKind::Message,
    .Members = kGetResourceConstraintLibraryTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetResourceConstraintLibraryType>,
    .XmlRootElement = "GetResourceConstraintLibrary"};

constinit const ClassInfo Classes::GetResourceConstraintLibraryTypeDataArea{
    .Name = "GetResourceConstraintLibraryTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetResourceConstraintLibraryTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetResourceConstraintLibraryTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetResourceConstraintLibraryTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowResourceConstraintLibraryType{
    .Name = "ShowResourceConstraintLibraryType",
    .Kind = ClassKind::Message,
    .Members = kShowResourceConstraintLibraryTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowResourceConstraintLibraryType>,
    .XmlRootElement = "ShowResourceConstraintLibrary"};

constinit const ClassInfo Classes::ShowResourceConstraintLibraryTypeDataArea{
    .Name = "ShowResourceConstraintLibraryTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowResourceConstraintLibraryTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowResourceConstraintLibraryTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowResourceConstraintLibraryTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessResourceConstraintLibraryType{
    .Name = "ProcessResourceConstraintLibraryType",
    .Kind = ClassKind::Message,
    .Members = kProcessResourceConstraintLibraryTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessResourceConstraintLibraryType>,
    .XmlRootElement = "ProcessResourceConstraintLibrary"};

constinit const ClassInfo Classes::ProcessResourceConstraintLibraryTypeDataArea{
    .Name = "ProcessResourceConstraintLibraryTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessResourceConstraintLibraryTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessResourceConstraintLibraryTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessResourceConstraintLibraryTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeResourceConstraintLibraryType{
    .Name = "AcknowledgeResourceConstraintLibraryType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeResourceConstraintLibraryTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeResourceConstraintLibraryType>,
    .XmlRootElement = "AcknowledgeResourceConstraintLibrary"};

constinit const ClassInfo Classes::AcknowledgeResourceConstraintLibraryTypeDataArea{
    .Name = "AcknowledgeResourceConstraintLibraryTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeResourceConstraintLibraryTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeResourceConstraintLibraryTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeResourceConstraintLibraryTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeResourceConstraintLibraryType{
    .Name = "ChangeResourceConstraintLibraryType",
    .Kind = ClassKind::Message,
    .Members = kChangeResourceConstraintLibraryTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeResourceConstraintLibraryType>,
    .XmlRootElement = "ChangeResourceConstraintLibrary"};

constinit const ClassInfo Classes::ChangeResourceConstraintLibraryTypeDataArea{
    .Name = "ChangeResourceConstraintLibraryTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeResourceConstraintLibraryTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeResourceConstraintLibraryTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeResourceConstraintLibraryTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondResourceConstraintLibraryType{
    .Name = "RespondResourceConstraintLibraryType",
    .Kind = ClassKind::Message,
    .Members = kRespondResourceConstraintLibraryTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondResourceConstraintLibraryType>,
    .XmlRootElement = "RespondResourceConstraintLibrary"};

constinit const ClassInfo Classes::RespondResourceConstraintLibraryTypeDataArea{
    .Name = "RespondResourceConstraintLibraryTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondResourceConstraintLibraryTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondResourceConstraintLibraryTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondResourceConstraintLibraryTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelResourceConstraintLibraryType{
    .Name = "CancelResourceConstraintLibraryType",
    .Kind = ClassKind::Message,
    .Members = kCancelResourceConstraintLibraryTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelResourceConstraintLibraryType>,
    .XmlRootElement = "CancelResourceConstraintLibrary"};

constinit const ClassInfo Classes::CancelResourceConstraintLibraryTypeDataArea{
    .Name = "CancelResourceConstraintLibraryTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelResourceConstraintLibraryTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelResourceConstraintLibraryTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelResourceConstraintLibraryTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncResourceConstraintLibraryType{
    .Name = "SyncResourceConstraintLibraryType",
    .Kind = ClassKind::Message,
    .Members = kSyncResourceConstraintLibraryTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncResourceConstraintLibraryType>,
    .XmlRootElement = "SyncResourceConstraintLibrary"};

constinit const ClassInfo Classes::SyncResourceConstraintLibraryTypeDataArea{
    .Name = "SyncResourceConstraintLibraryTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncResourceConstraintLibraryTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncResourceConstraintLibraryTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncResourceConstraintLibraryTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::GetProcessElementLibraryType{
    .Name = "GetProcessElementLibraryType",
    .Kind = ClassKind::Message,
    .Members = kGetProcessElementLibraryTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetProcessElementLibraryType>,
    .XmlRootElement = "GetProcessElementLibrary"};

constinit const ClassInfo Classes::GetProcessElementLibraryTypeDataArea{
    .Name = "GetProcessElementLibraryTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetProcessElementLibraryTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetProcessElementLibraryTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetProcessElementLibraryTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowProcessElementLibraryType{
    .Name = "ShowProcessElementLibraryType",
    .Kind = ClassKind::Message,
    .Members = kShowProcessElementLibraryTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowProcessElementLibraryType>,
    .XmlRootElement = "ShowProcessElementLibrary"};

constinit const ClassInfo Classes::ShowProcessElementLibraryTypeDataArea{
    .Name = "ShowProcessElementLibraryTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowProcessElementLibraryTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowProcessElementLibraryTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowProcessElementLibraryTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessProcessElementLibraryType{
    .Name = "ProcessProcessElementLibraryType",
    .Kind = ClassKind::Message,
    .Members = kProcessProcessElementLibraryTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessProcessElementLibraryType>,
    .XmlRootElement = "ProcessProcessElementLibrary"};

constinit const ClassInfo Classes::ProcessProcessElementLibraryTypeDataArea{
    .Name = "ProcessProcessElementLibraryTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessProcessElementLibraryTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessProcessElementLibraryTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessProcessElementLibraryTypeDataArea>,
    .XmlAnonymous = true};

}  // namespace Zyvo::Isa95::B2MML::v0600
