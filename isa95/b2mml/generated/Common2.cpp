// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#include "isa95/b2mml/ClassOps.hpp"
#include "isa95/b2mml/generated/Common.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

ZYVO_B2MML_CLASS_DEFAULTS(OpEquipmentCapabilityPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(OpPhysicalAssetCapabilityType);

ZYVO_B2MML_CLASS_DEFAULTS(OpPhysicalAssetCapabilityPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(OpMaterialCapabilityType);

ZYVO_B2MML_CLASS_DEFAULTS(OpMaterialCapabilityPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(OperationsTypeType);

ZYVO_B2MML_CLASS_DEFAULTS(ParameterType);

ZYVO_B2MML_CLASS_DEFAULTS(QuantityValueType);

ZYVO_B2MML_CLASS_DEFAULTS(RelationshipFormType);

ZYVO_B2MML_CLASS_DEFAULTS(RelationshipTypeType);

ZYVO_B2MML_CLASS_DEFAULTS(RequestStateType);

ZYVO_B2MML_CLASS_DEFAULTS(RequiredByRequestedSegmentResponseType);

ZYVO_B2MML_CLASS_DEFAULTS(ResourceReferenceTypeType);

ZYVO_B2MML_CLASS_DEFAULTS(ResponseStateType);

ZYVO_B2MML_CLASS_DEFAULTS(ResultType);

ZYVO_B2MML_CLASS_DEFAULTS(SegmentDependencyType);

ZYVO_B2MML_CLASS_DEFAULTS(TestResultType);

ZYVO_B2MML_CLASS_DEFAULTS(ValueType);

namespace {

constexpr MemberInfo kOpEquipmentCapabilityPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentCapabilityPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentCapabilityPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentCapabilityPropertyType*>(o)->Value; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentCapabilityPropertyType*>(o)->Quantity; }},
};

constexpr MemberInfo kOpPhysicalAssetCapabilityTypeMembers[] = {
    {.Name = "PhysicalAssetClassID", .JsonKey = "physicalAssetClassID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetClassIDType, .XmlName = "PhysicalAssetClassID", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetCapabilityType*>(o)->PhysicalAssetClassID; }},
    {.Name = "PhysicalAssetID", .JsonKey = "physicalAssetID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetIDType, .XmlName = "PhysicalAssetID", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetCapabilityType*>(o)->PhysicalAssetID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetCapabilityType*>(o)->Description; }},
    {.Name = "CapabilityType", .JsonKey = "capabilityType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CapabilityTypeType, .XmlName = "CapabilityType", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetCapabilityType*>(o)->CapabilityType; }},
    {.Name = "Reason", .JsonKey = "reason", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ReasonType, .XmlName = "Reason", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetCapabilityType*>(o)->Reason; }},
    {.Name = "ConfidenceFactor", .JsonKey = "confidenceFactor", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ConfidenceFactorType, .XmlName = "ConfidenceFactor", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetCapabilityType*>(o)->ConfidenceFactor; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetCapabilityType*>(o)->HierarchyScope; }},
    {.Name = "PhysicalAssetUse", .JsonKey = "physicalAssetUse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetUseType, .XmlName = "PhysicalAssetUse", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetCapabilityType*>(o)->PhysicalAssetUse; }},
    {.Name = "StartTime", .JsonKey = "startTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::StartTimeType, .XmlName = "StartTime", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetCapabilityType*>(o)->StartTime; }},
    {.Name = "EndTime", .JsonKey = "endTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EndTimeType, .XmlName = "EndTime", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetCapabilityType*>(o)->EndTime; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetCapabilityType*>(o)->Quantity; }},
    {.Name = "PhysicalAssetCapabilityProperty", .JsonKey = "physicalAssetCapabilityProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpPhysicalAssetCapabilityPropertyType, .XmlName = "PhysicalAssetCapabilityProperty", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetCapabilityType*>(o)->PhysicalAssetCapabilityProperty; }},
};

constexpr MemberInfo kOpPhysicalAssetCapabilityPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetCapabilityPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetCapabilityPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetCapabilityPropertyType*>(o)->Value; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetCapabilityPropertyType*>(o)->Quantity; }},
};

constexpr MemberInfo kOpMaterialCapabilityTypeMembers[] = {
    {.Name = "MaterialClassID", .JsonKey = "materialClassID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialClassIDType, .XmlName = "MaterialClassID", .Field = [](void* o) -> void* { return &static_cast<OpMaterialCapabilityType*>(o)->MaterialClassID; }},
    {.Name = "MaterialDefinitionID", .JsonKey = "materialDefinitionID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialDefinitionIDType, .XmlName = "MaterialDefinitionID", .Field = [](void* o) -> void* { return &static_cast<OpMaterialCapabilityType*>(o)->MaterialDefinitionID; }},
    {.Name = "MaterialLotID", .JsonKey = "materialLotID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialLotIDType, .XmlName = "MaterialLotID", .Field = [](void* o) -> void* { return &static_cast<OpMaterialCapabilityType*>(o)->MaterialLotID; }},
    {.Name = "MaterialSubLotID", .JsonKey = "materialSubLotID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialSubLotIDType, .XmlName = "MaterialSubLotID", .Field = [](void* o) -> void* { return &static_cast<OpMaterialCapabilityType*>(o)->MaterialSubLotID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OpMaterialCapabilityType*>(o)->Description; }},
    {.Name = "CapabilityType", .JsonKey = "capabilityType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CapabilityTypeType, .XmlName = "CapabilityType", .Field = [](void* o) -> void* { return &static_cast<OpMaterialCapabilityType*>(o)->CapabilityType; }},
    {.Name = "Reason", .JsonKey = "reason", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ReasonType, .XmlName = "Reason", .Field = [](void* o) -> void* { return &static_cast<OpMaterialCapabilityType*>(o)->Reason; }},
    {.Name = "ConfidenceFactor", .JsonKey = "confidenceFactor", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ConfidenceFactorType, .XmlName = "ConfidenceFactor", .Field = [](void* o) -> void* { return &static_cast<OpMaterialCapabilityType*>(o)->ConfidenceFactor; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<OpMaterialCapabilityType*>(o)->HierarchyScope; }},
    {.Name = "MaterialUse", .JsonKey = "materialUse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::MaterialUseType, .XmlName = "MaterialUse", .Field = [](void* o) -> void* { return &static_cast<OpMaterialCapabilityType*>(o)->MaterialUse; }},
    {.Name = "StartTime", .JsonKey = "startTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::StartTimeType, .XmlName = "StartTime", .Field = [](void* o) -> void* { return &static_cast<OpMaterialCapabilityType*>(o)->StartTime; }},
    {.Name = "EndTime", .JsonKey = "endTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EndTimeType, .XmlName = "EndTime", .Field = [](void* o) -> void* { return &static_cast<OpMaterialCapabilityType*>(o)->EndTime; }},
    {.Name = "AssemblyCapability", .JsonKey = "assemblyCapability", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpMaterialCapabilityType, .XmlName = "AssemblyCapability", .Field = [](void* o) -> void* { return &static_cast<OpMaterialCapabilityType*>(o)->AssemblyCapability; }},
    {.Name = "AssemblyType", .JsonKey = "assemblyType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AssemblyTypeType, .XmlName = "AssemblyType", .Field = [](void* o) -> void* { return &static_cast<OpMaterialCapabilityType*>(o)->AssemblyType; }},
    {.Name = "AssemblyRelationship", .JsonKey = "assemblyRelationship", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AssemblyRelationshipType, .XmlName = "AssemblyRelationship", .Field = [](void* o) -> void* { return &static_cast<OpMaterialCapabilityType*>(o)->AssemblyRelationship; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<OpMaterialCapabilityType*>(o)->Quantity; }},
    {.Name = "MaterialCapabilityProperty", .JsonKey = "materialCapabilityProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpMaterialCapabilityPropertyType, .XmlName = "MaterialCapabilityProperty", .Field = [](void* o) -> void* { return &static_cast<OpMaterialCapabilityType*>(o)->MaterialCapabilityProperty; }},
};

constexpr MemberInfo kOpMaterialCapabilityPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<OpMaterialCapabilityPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OpMaterialCapabilityPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<OpMaterialCapabilityPropertyType*>(o)->Value; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<OpMaterialCapabilityPropertyType*>(o)->Quantity; }},
    {.Name = "MaterialUse", .JsonKey = "materialUse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::MaterialUseType, .XmlName = "MaterialUse", .Field = [](void* o) -> void* { return &static_cast<OpMaterialCapabilityPropertyType*>(o)->MaterialUse; }},
};

constexpr const ClassInfo* kOperationsType1TypeDerived[] = {
    &Classes::OperationsTypeType,
};

constexpr MemberInfo kOperationsTypeTypeMembers[] = {
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<OperationsTypeType*>(o)->OtherValue; }},
};

constexpr MemberInfo kParameterTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<ParameterType*>(o)->ID; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<ParameterType*>(o)->Value; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<ParameterType*>(o)->Description; }},
    {.Name = "Parameter", .JsonKey = "parameter", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ParameterType, .XmlName = "Parameter", .Field = [](void* o) -> void* { return &static_cast<ParameterType*>(o)->Parameter; }},
};

constexpr MemberInfo kQuantityValueTypeMembers[] = {
    {.Name = "QuantityString", .JsonKey = "quantityString", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::QuantityStringType, .XmlName = "QuantityString", .XmlNillable = true, .Field = [](void* o) -> void* { return &static_cast<QuantityValueType*>(o)->QuantityString; }},
    {.Name = "DataType", .JsonKey = "dataType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DataTypeType, .XmlName = "DataType", .XmlNillable = true, .Field = [](void* o) -> void* { return &static_cast<QuantityValueType*>(o)->DataType; }},
    {.Name = "UnitOfMeasure", .JsonKey = "unitOfMeasure", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::UnitOfMeasureType, .XmlName = "UnitOfMeasure", .XmlNillable = true, .Field = [](void* o) -> void* { return &static_cast<QuantityValueType*>(o)->UnitOfMeasure; }},
    {.Name = "Key", .JsonKey = "key", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "Key", .Field = [](void* o) -> void* { return &static_cast<QuantityValueType*>(o)->Key; }},
};

constexpr const ClassInfo* kRelationshipForm1TypeDerived[] = {
    &Classes::RelationshipFormType,
};

constexpr MemberInfo kRelationshipFormTypeMembers[] = {
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<RelationshipFormType*>(o)->OtherValue; }},
};

constexpr const ClassInfo* kRelationshipType1TypeDerived[] = {
    &Classes::RelationshipTypeType,
};

constexpr MemberInfo kRelationshipTypeTypeMembers[] = {
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<RelationshipTypeType*>(o)->OtherValue; }},
};

constexpr const ClassInfo* kRequestState1TypeDerived[] = {
    &Classes::RequestStateType,
};

constexpr MemberInfo kRequestStateTypeMembers[] = {
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<RequestStateType*>(o)->OtherValue; }},
};

constexpr const ClassInfo* kRequiredByRequestedSegmentResponse1TypeDerived[] = {
    &Classes::RequiredByRequestedSegmentResponseType,
};

constexpr MemberInfo kRequiredByRequestedSegmentResponseTypeMembers[] = {
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<RequiredByRequestedSegmentResponseType*>(o)->OtherValue; }},
};

constexpr const ClassInfo* kResourceReferenceType1TypeDerived[] = {
    &Classes::ResourceReferenceTypeType,
};

constexpr MemberInfo kResourceReferenceTypeTypeMembers[] = {
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<ResourceReferenceTypeType*>(o)->OtherValue; }},
};

constexpr const ClassInfo* kResponseState1TypeDerived[] = {
    &Classes::ResponseStateType,
};

constexpr MemberInfo kResponseStateTypeMembers[] = {
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<ResponseStateType*>(o)->OtherValue; }},
};

constexpr MemberInfo kResultTypeMembers[] = {
    {.Name = "ValueString", .JsonKey = "valueString", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ValueStringType, .XmlName = "ValueString", .XmlNillable = true, .Field = [](void* o) -> void* { return &static_cast<ResultType*>(o)->ValueString; }},
    {.Name = "DataType", .JsonKey = "dataType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DataTypeType, .XmlName = "DataType", .XmlNillable = true, .Field = [](void* o) -> void* { return &static_cast<ResultType*>(o)->DataType; }},
    {.Name = "UnitOfMeasure", .JsonKey = "unitOfMeasure", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::UnitOfMeasureType, .XmlName = "UnitOfMeasure", .XmlNillable = true, .Field = [](void* o) -> void* { return &static_cast<ResultType*>(o)->UnitOfMeasure; }},
    {.Name = "Key", .JsonKey = "key", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "Key", .Field = [](void* o) -> void* { return &static_cast<ResultType*>(o)->Key; }},
};

constexpr XmlAlternative kSegmentDependencyTypeItemsChoices[] = {{"ProductSegmentID", &Classes::ProductSegmentIDType}, {"ProcessSegmentID", &Classes::ProcessSegmentIDType}, {"SegmentID", &Classes::IdentifierType}};

constexpr MemberInfo kSegmentDependencyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<SegmentDependencyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<SegmentDependencyType*>(o)->Description; }},
    {.Name = "Dependency", .JsonKey = "dependency", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DependencyType, .XmlName = "Dependency", .Field = [](void* o) -> void* { return &static_cast<SegmentDependencyType*>(o)->Dependency; }},
    {.Name = "TimingFactor", .JsonKey = "timingFactor", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "TimingFactor", .Field = [](void* o) -> void* { return &static_cast<SegmentDependencyType*>(o)->TimingFactor; }},
    {.Name = "Items", .JsonKey = "items", .Kind = MemberKind::Choice, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlChoices = kSegmentDependencyTypeItemsChoices, .Field = [](void* o) -> void* { return &static_cast<SegmentDependencyType*>(o)->Items; }},
};

constexpr MemberInfo kTestResultTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<TestResultType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<TestResultType*>(o)->Description; }},
    {.Name = "TestDateTime", .JsonKey = "testDateTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TestDateTimeType, .XmlName = "TestDateTime", .Field = [](void* o) -> void* { return &static_cast<TestResultType*>(o)->TestDateTime; }},
    {.Name = "Result", .JsonKey = "result", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ResultType, .XmlName = "Result", .Field = [](void* o) -> void* { return &static_cast<TestResultType*>(o)->Result; }},
    {.Name = "ExpirationTime", .JsonKey = "expirationTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ExpirationTimeType, .XmlName = "ExpirationTime", .Field = [](void* o) -> void* { return &static_cast<TestResultType*>(o)->ExpirationTime; }},
};

constexpr MemberInfo kValueTypeMembers[] = {
    {.Name = "ValueString", .JsonKey = "valueString", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ValueStringType, .XmlName = "ValueString", .XmlNillable = true, .Field = [](void* o) -> void* { return &static_cast<ValueType*>(o)->ValueString; }},
    {.Name = "DataType", .JsonKey = "dataType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DataTypeType, .XmlName = "DataType", .XmlNillable = true, .Field = [](void* o) -> void* { return &static_cast<ValueType*>(o)->DataType; }},
    {.Name = "UnitOfMeasure", .JsonKey = "unitOfMeasure", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::UnitOfMeasureType, .XmlName = "UnitOfMeasure", .XmlNillable = true, .Field = [](void* o) -> void* { return &static_cast<ValueType*>(o)->UnitOfMeasure; }},
    {.Name = "Key", .JsonKey = "key", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "Key", .Field = [](void* o) -> void* { return &static_cast<ValueType*>(o)->Key; }},
};

}  // namespace

constinit const ClassInfo Classes::OpEquipmentCapabilityPropertyType{
    .Name = "OpEquipmentCapabilityPropertyType",
    .Kind = ClassKind::Object,
    .Members = kOpEquipmentCapabilityPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OpEquipmentCapabilityPropertyType>,
    .ListOperations = &ListOpsFor<v0600::OpEquipmentCapabilityPropertyType>};

constinit const ClassInfo Classes::OpPhysicalAssetCapabilityType{
    .Name = "OpPhysicalAssetCapabilityType",
    .Kind = ClassKind::Object,
    .Members = kOpPhysicalAssetCapabilityTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OpPhysicalAssetCapabilityType>,
    .ListOperations = &ListOpsFor<v0600::OpPhysicalAssetCapabilityType>};

constinit const ClassInfo Classes::OpPhysicalAssetCapabilityPropertyType{
    .Name = "OpPhysicalAssetCapabilityPropertyType",
    .Kind = ClassKind::Object,
    .Members = kOpPhysicalAssetCapabilityPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OpPhysicalAssetCapabilityPropertyType>,
    .ListOperations = &ListOpsFor<v0600::OpPhysicalAssetCapabilityPropertyType>};

constinit const ClassInfo Classes::OpMaterialCapabilityType{
    .Name = "OpMaterialCapabilityType",
    .Kind = ClassKind::Object,
    .Members = kOpMaterialCapabilityTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OpMaterialCapabilityType>,
    .ListOperations = &ListOpsFor<v0600::OpMaterialCapabilityType>};

constinit const ClassInfo Classes::OpMaterialCapabilityPropertyType{
    .Name = "OpMaterialCapabilityPropertyType",
    .Kind = ClassKind::Object,
    .Members = kOpMaterialCapabilityPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OpMaterialCapabilityPropertyType>,
    .ListOperations = &ListOpsFor<v0600::OpMaterialCapabilityPropertyType>};

constinit const ClassInfo Classes::OperationsDefinitionIDType{
    .Name = "OperationsDefinitionIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::OperationsDefinitionIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::OperationsDefinitionIDType>,
    .BoxOperations = &BoxOpsFor<v0600::OperationsDefinitionIDType>,
    .ListOperations = &ListOpsFor<v0600::OperationsDefinitionIDType>};

constinit const ClassInfo Classes::OperationsRequestIDType{
    .Name = "OperationsRequestIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::OperationsRequestIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::OperationsRequestIDType>,
    .ListOperations = &ListOpsFor<v0600::OperationsRequestIDType>};

constinit const ClassInfo Classes::OperationsScheduleIDType{
    .Name = "OperationsScheduleIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::OperationsScheduleIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::OperationsScheduleIDType>,
    .BoxOperations = &BoxOpsFor<v0600::OperationsScheduleIDType>};

constinit const ClassInfo Classes::OperationsSegmentIDType{
    .Name = "OperationsSegmentIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::OperationsSegmentIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::OperationsSegmentIDType>};

constinit const ClassInfo Classes::OperationsType1Type{
    .Name = "OperationsType1Type",
    .Kind = ClassKind::EnumerationBase,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::OperationsType1Type*>(o)); },
    .Ops = &ObjectOpsFor<v0600::OperationsType1Type>,
    .XmlDerived = kOperationsType1TypeDerived};

constinit const ClassInfo Classes::OperationsTypeType{
    .Name = "OperationsTypeType",
    .Kind = ClassKind::Enumeration,
    .Base = &Classes::OperationsType1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::OperationsType1Type*>(static_cast<v0600::OperationsTypeType*>(o)); },
    .Members = kOperationsTypeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OperationsTypeType>,
    .BoxOperations = &BoxOpsFor<v0600::OperationsTypeType>};

constinit const ClassInfo Classes::OtherDependencyType{
    .Name = "OtherDependencyType",
    .Kind = ClassKind::PlainCode,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::OtherDependencyType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::OtherDependencyType>};

constinit const ClassInfo Classes::ParameterIDType{
    .Name = "ParameterIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::ParameterIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ParameterIDType>};

constinit const ClassInfo Classes::ParameterType{
    .Name = "ParameterType",
    .Kind = ClassKind::Object,
    .Members = kParameterTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ParameterType>,
    .BoxOperations = &BoxOpsFor<v0600::ParameterType>,
    .ListOperations = &ListOpsFor<v0600::ParameterType>};

constinit const ClassInfo Classes::PersonIDType{
    .Name = "PersonIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::PersonIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::PersonIDType>,
    .BoxOperations = &BoxOpsFor<v0600::PersonIDType>,
    .ListOperations = &ListOpsFor<v0600::PersonIDType>};

constinit const ClassInfo Classes::PersonNameType{
    .Name = "PersonNameType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::PersonNameType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::PersonNameType>,
    .BoxOperations = &BoxOpsFor<v0600::PersonNameType>};

constinit const ClassInfo Classes::PersonnelClassIDType{
    .Name = "PersonnelClassIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::PersonnelClassIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::PersonnelClassIDType>,
    .BoxOperations = &BoxOpsFor<v0600::PersonnelClassIDType>,
    .ListOperations = &ListOpsFor<v0600::PersonnelClassIDType>};

constinit const ClassInfo Classes::PersonnelUseType{
    .Name = "PersonnelUseType",
    .Kind = ClassKind::PlainCode,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::PersonnelUseType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::PersonnelUseType>,
    .BoxOperations = &BoxOpsFor<v0600::PersonnelUseType>};

constinit const ClassInfo Classes::PhysicalAssetActualIDType{
    .Name = "PhysicalAssetActualIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::PhysicalAssetActualIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::PhysicalAssetActualIDType>};

constinit const ClassInfo Classes::PhysicalAssetCapabilityTestSpecificationIDType{
    .Name = "PhysicalAssetCapabilityTestSpecificationIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::PhysicalAssetCapabilityTestSpecificationIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::PhysicalAssetCapabilityTestSpecificationIDType>,
    .ListOperations = &ListOpsFor<v0600::PhysicalAssetCapabilityTestSpecificationIDType>};

constinit const ClassInfo Classes::PhysicalAssetClassIDType{
    .Name = "PhysicalAssetClassIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::PhysicalAssetClassIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::PhysicalAssetClassIDType>,
    .BoxOperations = &BoxOpsFor<v0600::PhysicalAssetClassIDType>,
    .ListOperations = &ListOpsFor<v0600::PhysicalAssetClassIDType>};

constinit const ClassInfo Classes::PhysicalAssetIDType{
    .Name = "PhysicalAssetIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::PhysicalAssetIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::PhysicalAssetIDType>,
    .BoxOperations = &BoxOpsFor<v0600::PhysicalAssetIDType>,
    .ListOperations = &ListOpsFor<v0600::PhysicalAssetIDType>};

constinit const ClassInfo Classes::PhysicalAssetUseType{
    .Name = "PhysicalAssetUseType",
    .Kind = ClassKind::PlainCode,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::PhysicalAssetUseType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::PhysicalAssetUseType>,
    .BoxOperations = &BoxOpsFor<v0600::PhysicalAssetUseType>};

constinit const ClassInfo Classes::PlannedFinishTimeType{
    .Name = "PlannedFinishTimeType",
    .Kind = ClassKind::DateTime,
    .Base = &Classes::DateTimeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::DateTimeType*>(static_cast<v0600::PlannedFinishTimeType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::PlannedFinishTimeType>};

constinit const ClassInfo Classes::PlannedStartTimeType{
    .Name = "PlannedStartTimeType",
    .Kind = ClassKind::DateTime,
    .Base = &Classes::DateTimeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::DateTimeType*>(static_cast<v0600::PlannedStartTimeType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::PlannedStartTimeType>};

constinit const ClassInfo Classes::PriorityType{
    .Name = "PriorityType",
    .Kind = ClassKind::ValueSubclass,
    .Base = &Classes::NumericType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::NumericType*>(static_cast<v0600::PriorityType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::PriorityType>,
    .BoxOperations = &BoxOpsFor<v0600::PriorityType>,
    .ListOperations = &ListOpsFor<v0600::PriorityType>};

constinit const ClassInfo Classes::ProblemType{
    .Name = "ProblemType",
    .Kind = ClassKind::PlainCode,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::ProblemType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ProblemType>};

constinit const ClassInfo Classes::ProcessSegmentIDType{
    .Name = "ProcessSegmentIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::ProcessSegmentIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ProcessSegmentIDType>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessSegmentIDType>,
    .ListOperations = &ListOpsFor<v0600::ProcessSegmentIDType>};

constinit const ClassInfo Classes::ProductionScheduleIDType{
    .Name = "ProductionScheduleIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::ProductionScheduleIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ProductionScheduleIDType>,
    .BoxOperations = &BoxOpsFor<v0600::ProductionScheduleIDType>};

constinit const ClassInfo Classes::ProductProductionRuleIDType{
    .Name = "ProductProductionRuleIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::ProductProductionRuleIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ProductProductionRuleIDType>,
    .ListOperations = &ListOpsFor<v0600::ProductProductionRuleIDType>};

constinit const ClassInfo Classes::ProductProductionRuleType{
    .Name = "ProductProductionRuleType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::ProductProductionRuleType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ProductProductionRuleType>,
    .BoxOperations = &BoxOpsFor<v0600::ProductProductionRuleType>};

constinit const ClassInfo Classes::ProductionRequestIDType{
    .Name = "ProductionRequestIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::ProductionRequestIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ProductionRequestIDType>,
    .BoxOperations = &BoxOpsFor<v0600::ProductionRequestIDType>};

constinit const ClassInfo Classes::ProductSegmentIDType{
    .Name = "ProductSegmentIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::ProductSegmentIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ProductSegmentIDType>,
    .BoxOperations = &BoxOpsFor<v0600::ProductSegmentIDType>,
    .ListOperations = &ListOpsFor<v0600::ProductSegmentIDType>};

constinit const ClassInfo Classes::PropertyIDType{
    .Name = "PropertyIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::PropertyIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::PropertyIDType>,
    .BoxOperations = &BoxOpsFor<v0600::PropertyIDType>};

constinit const ClassInfo Classes::PublishedDateType{
    .Name = "PublishedDateType",
    .Kind = ClassKind::DateTime,
    .Base = &Classes::DateTimeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::DateTimeType*>(static_cast<v0600::PublishedDateType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::PublishedDateType>,
    .BoxOperations = &BoxOpsFor<v0600::PublishedDateType>};

constinit const ClassInfo Classes::QualificationTestSpecificationIDType{
    .Name = "QualificationTestSpecificationIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::QualificationTestSpecificationIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::QualificationTestSpecificationIDType>,
    .ListOperations = &ListOpsFor<v0600::QualificationTestSpecificationIDType>};

constinit const ClassInfo Classes::QuantityStringType{
    .Name = "QuantityStringType",
    .Kind = ClassKind::ValueSubclass,
    .Base = &Classes::AnyGenericValueType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::AnyGenericValueType*>(static_cast<v0600::QuantityStringType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::QuantityStringType>,
    .BoxOperations = &BoxOpsFor<v0600::QuantityStringType>};

constinit const ClassInfo Classes::QuantityValueType{
    .Name = "QuantityValueType",
    .Kind = ClassKind::Object,
    .Members = kQuantityValueTypeMembers,
    .Ops = &ObjectOpsFor<v0600::QuantityValueType>,
    .BoxOperations = &BoxOpsFor<v0600::QuantityValueType>,
    .ListOperations = &ListOpsFor<v0600::QuantityValueType>};

constinit const ClassInfo Classes::ReasonType{
    .Name = "ReasonType",
    .Kind = ClassKind::PlainCode,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::ReasonType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ReasonType>,
    .BoxOperations = &BoxOpsFor<v0600::ReasonType>,
    .ListOperations = &ListOpsFor<v0600::ReasonType>};

constinit const ClassInfo Classes::RelationshipForm1Type{
    .Name = "RelationshipForm1Type",
    .Kind = ClassKind::EnumerationBase,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::RelationshipForm1Type*>(o)); },
    .Ops = &ObjectOpsFor<v0600::RelationshipForm1Type>,
    .XmlDerived = kRelationshipForm1TypeDerived};

constinit const ClassInfo Classes::RelationshipFormType{
    .Name = "RelationshipFormType",
    .Kind = ClassKind::Enumeration,
    .Base = &Classes::RelationshipForm1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::RelationshipForm1Type*>(static_cast<v0600::RelationshipFormType*>(o)); },
    .Members = kRelationshipFormTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RelationshipFormType>,
    .BoxOperations = &BoxOpsFor<v0600::RelationshipFormType>};

constinit const ClassInfo Classes::RelationshipType1Type{
    .Name = "RelationshipType1Type",
    .Kind = ClassKind::EnumerationBase,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::RelationshipType1Type*>(o)); },
    .Ops = &ObjectOpsFor<v0600::RelationshipType1Type>,
    .XmlDerived = kRelationshipType1TypeDerived};

constinit const ClassInfo Classes::RelationshipTypeType{
    .Name = "RelationshipTypeType",
    .Kind = ClassKind::Enumeration,
    .Base = &Classes::RelationshipType1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::RelationshipType1Type*>(static_cast<v0600::RelationshipTypeType*>(o)); },
    .Members = kRelationshipTypeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RelationshipTypeType>,
    .BoxOperations = &BoxOpsFor<v0600::RelationshipTypeType>};

constinit const ClassInfo Classes::RequestedCompletionDateType{
    .Name = "RequestedCompletionDateType",
    .Kind = ClassKind::DateTime,
    .Base = &Classes::DateTimeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::DateTimeType*>(static_cast<v0600::RequestedCompletionDateType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::RequestedCompletionDateType>};

constinit const ClassInfo Classes::RequestedPriorityType{
    .Name = "RequestedPriorityType",
    .Kind = ClassKind::ValueSubclass,
    .Base = &Classes::NumericType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::NumericType*>(static_cast<v0600::RequestedPriorityType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::RequestedPriorityType>};

constinit const ClassInfo Classes::RequestState1Type{
    .Name = "RequestState1Type",
    .Kind = ClassKind::EnumerationBase,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::RequestState1Type*>(o)); },
    .Ops = &ObjectOpsFor<v0600::RequestState1Type>,
    .XmlDerived = kRequestState1TypeDerived};

constinit const ClassInfo Classes::RequestStateType{
    .Name = "RequestStateType",
    .Kind = ClassKind::Enumeration,
    .Base = &Classes::RequestState1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::RequestState1Type*>(static_cast<v0600::RequestStateType*>(o)); },
    .Members = kRequestStateTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RequestStateType>,
    .BoxOperations = &BoxOpsFor<v0600::RequestStateType>};

constinit const ClassInfo Classes::RequiredByRequestedSegmentResponse1Type{
    .Name = "RequiredByRequestedSegmentResponse1Type",
    .Kind = ClassKind::EnumerationBase,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::RequiredByRequestedSegmentResponse1Type*>(o)); },
    .Ops = &ObjectOpsFor<v0600::RequiredByRequestedSegmentResponse1Type>,
    .XmlDerived = kRequiredByRequestedSegmentResponse1TypeDerived};

constinit const ClassInfo Classes::RequiredByRequestedSegmentResponseType{
    .Name = "RequiredByRequestedSegmentResponseType",
    .Kind = ClassKind::Enumeration,
    .Base = &Classes::RequiredByRequestedSegmentResponse1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::RequiredByRequestedSegmentResponse1Type*>(static_cast<v0600::RequiredByRequestedSegmentResponseType*>(o)); },
    .Members = kRequiredByRequestedSegmentResponseTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RequiredByRequestedSegmentResponseType>,
    .BoxOperations = &BoxOpsFor<v0600::RequiredByRequestedSegmentResponseType>};

constinit const ClassInfo Classes::ResourceNetworkConnectionIDType{
    .Name = "ResourceNetworkConnectionIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::ResourceNetworkConnectionIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ResourceNetworkConnectionIDType>,
    .BoxOperations = &BoxOpsFor<v0600::ResourceNetworkConnectionIDType>};

constinit const ClassInfo Classes::ResourceIDType{
    .Name = "ResourceIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::ResourceIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ResourceIDType>,
    .BoxOperations = &BoxOpsFor<v0600::ResourceIDType>};

constinit const ClassInfo Classes::ResourceReferenceType1Type{
    .Name = "ResourceReferenceType1Type",
    .Kind = ClassKind::EnumerationBase,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::ResourceReferenceType1Type*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ResourceReferenceType1Type>,
    .XmlDerived = kResourceReferenceType1TypeDerived};

constinit const ClassInfo Classes::ResourceReferenceTypeType{
    .Name = "ResourceReferenceTypeType",
    .Kind = ClassKind::Enumeration,
    .Base = &Classes::ResourceReferenceType1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::ResourceReferenceType1Type*>(static_cast<v0600::ResourceReferenceTypeType*>(o)); },
    .Members = kResourceReferenceTypeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ResourceReferenceTypeType>,
    .BoxOperations = &BoxOpsFor<v0600::ResourceReferenceTypeType>};

constinit const ClassInfo Classes::ResourcesType{
    .Name = "ResourcesType",
    .Kind = ClassKind::PlainCode,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::ResourcesType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ResourcesType>};

constinit const ClassInfo Classes::ResponseState1Type{
    .Name = "ResponseState1Type",
    .Kind = ClassKind::EnumerationBase,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::ResponseState1Type*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ResponseState1Type>,
    .XmlDerived = kResponseState1TypeDerived};

constinit const ClassInfo Classes::ResponseStateType{
    .Name = "ResponseStateType",
    .Kind = ClassKind::Enumeration,
    .Base = &Classes::ResponseState1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::ResponseState1Type*>(static_cast<v0600::ResponseStateType*>(o)); },
    .Members = kResponseStateTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ResponseStateType>,
    .BoxOperations = &BoxOpsFor<v0600::ResponseStateType>};

constinit const ClassInfo Classes::ResultType{
    .Name = "ResultType",
    .Kind = ClassKind::Object,
    .Members = kResultTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ResultType>,
    .ListOperations = &ListOpsFor<v0600::ResultType>};

constinit const ClassInfo Classes::SegmentDependencyType{
    .Name = "SegmentDependencyType",
    .Kind = ClassKind::Object,
    .Members = kSegmentDependencyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SegmentDependencyType>,
    .ListOperations = &ListOpsFor<v0600::SegmentDependencyType>};

constinit const ClassInfo Classes::StartTimeType{
    .Name = "StartTimeType",
    .Kind = ClassKind::DateTime,
    .Base = &Classes::DateTimeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::DateTimeType*>(static_cast<v0600::StartTimeType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::StartTimeType>,
    .BoxOperations = &BoxOpsFor<v0600::StartTimeType>};

constinit const ClassInfo Classes::StatusTimeType{
    .Name = "StatusTimeType",
    .Kind = ClassKind::DateTime,
    .Base = &Classes::DateTimeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::DateTimeType*>(static_cast<v0600::StatusTimeType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::StatusTimeType>};

constinit const ClassInfo Classes::StatusType{
    .Name = "StatusType",
    .Kind = ClassKind::PlainCode,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::StatusType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::StatusType>,
    .BoxOperations = &BoxOpsFor<v0600::StatusType>,
    .XmlRootElement = "Status"};

constinit const ClassInfo Classes::StorageLocationType{
    .Name = "StorageLocationType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::StorageLocationType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::StorageLocationType>,
    .BoxOperations = &BoxOpsFor<v0600::StorageLocationType>};

constinit const ClassInfo Classes::StorageHierarchyScopeType{
    .Name = "StorageHierarchyScopeType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::StorageHierarchyScopeType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::StorageHierarchyScopeType>,
    .BoxOperations = &BoxOpsFor<v0600::StorageHierarchyScopeType>};

constinit const ClassInfo Classes::TestDateTimeType{
    .Name = "TestDateTimeType",
    .Kind = ClassKind::DateTime,
    .Base = &Classes::DateTimeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::DateTimeType*>(static_cast<v0600::TestDateTimeType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::TestDateTimeType>,
    .BoxOperations = &BoxOpsFor<v0600::TestDateTimeType>};

constinit const ClassInfo Classes::TestResultType{
    .Name = "TestResultType",
    .Kind = ClassKind::Object,
    .Members = kTestResultTypeMembers,
    .Ops = &ObjectOpsFor<v0600::TestResultType>,
    .ListOperations = &ListOpsFor<v0600::TestResultType>};

constinit const ClassInfo Classes::UnitOfMeasureType{
    .Name = "UnitOfMeasureType",
    .Kind = ClassKind::PlainCode,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::UnitOfMeasureType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::UnitOfMeasureType>,
    .BoxOperations = &BoxOpsFor<v0600::UnitOfMeasureType>,
    .XmlRootElement = "UnitOfMeasure"};

constinit const ClassInfo Classes::ValueStringType{
    .Name = "ValueStringType",
    .Kind = ClassKind::ValueSubclass,
    .Base = &Classes::AnyGenericValueType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::AnyGenericValueType*>(static_cast<v0600::ValueStringType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ValueStringType>,
    .BoxOperations = &BoxOpsFor<v0600::ValueStringType>,
    .ListOperations = &ListOpsFor<v0600::ValueStringType>,
    .XmlRootElement = "ValueString"};

constinit const ClassInfo Classes::ValueType{
    .Name = "ValueType",
    .Kind = ClassKind::Object,
    .Members = kValueTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ValueType>,
    .ListOperations = &ListOpsFor<v0600::ValueType>};

constinit const ClassInfo Classes::VersionType{
    .Name = "VersionType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::VersionType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::VersionType>,
    .BoxOperations = &BoxOpsFor<v0600::VersionType>,
    .ListOperations = &ListOpsFor<v0600::VersionType>,
    .XmlRootElement = "Version"};

constinit const ClassInfo Classes::WorkRequestIDType{
    .Name = "WorkRequestIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::WorkRequestIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::WorkRequestIDType>,
    .BoxOperations = &BoxOpsFor<v0600::WorkRequestIDType>};

}  // namespace Zyvo::Isa95::B2MML::v0600
