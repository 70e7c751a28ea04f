// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#include "isa95/b2mml/ClassOps.hpp"
#include "isa95/b2mml/generated/Common.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

ZYVO_B2MML_CLASS_DEFAULTS(AnyGenericValueType);

ZYVO_B2MML_CLASS_DEFAULTS(AssemblyRelationshipType);

ZYVO_B2MML_CLASS_DEFAULTS(AssemblyTypeType);

ZYVO_B2MML_CLASS_DEFAULTS(CapabilityTypeType);

ZYVO_B2MML_CLASS_DEFAULTS(DataTypeType);

ZYVO_B2MML_CLASS_DEFAULTS(DependencyType);

ZYVO_B2MML_CLASS_DEFAULTS(EquipmentAssetMappingType);

ZYVO_B2MML_CLASS_DEFAULTS(EquipmentElementLevelType);

ZYVO_B2MML_CLASS_DEFAULTS(HierarchyScopeType);

ZYVO_B2MML_CLASS_DEFAULTS(JobOrderCommandType);

ZYVO_B2MML_CLASS_DEFAULTS(LocationType);

ZYVO_B2MML_CLASS_DEFAULTS(MaterialUseType);

ZYVO_B2MML_CLASS_DEFAULTS(OpEquipmentRequirementType);

ZYVO_B2MML_CLASS_DEFAULTS(OpEquipmentRequirementPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(OpPersonnelRequirementType);

ZYVO_B2MML_CLASS_DEFAULTS(OpPersonnelRequirementPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(OpPhysicalAssetRequirementType);

ZYVO_B2MML_CLASS_DEFAULTS(OpPhysicalAssetRequirementPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(OpMaterialRequirementType);

ZYVO_B2MML_CLASS_DEFAULTS(OpMaterialRequirementPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(OpPersonnelSpecificationType);

ZYVO_B2MML_CLASS_DEFAULTS(OpPersonnelSpecificationPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(OpEquipmentSpecificationType);

ZYVO_B2MML_CLASS_DEFAULTS(OpEquipmentSpecificationPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(OpPhysicalAssetSpecificationType);

ZYVO_B2MML_CLASS_DEFAULTS(OpPhysicalAssetSpecificationPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(OpMaterialSpecificationType);

ZYVO_B2MML_CLASS_DEFAULTS(OpMaterialSpecificationPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(OpPersonnelCapabilityType);

ZYVO_B2MML_CLASS_DEFAULTS(OpPersonnelCapabilityPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(OpEquipmentCapabilityType);

namespace {

constexpr const ClassInfo* kAnyGenericValueTypeDerived[] = {
    &Classes::QuantityStringType,
    &Classes::ValueStringType,
};

constexpr MemberInfo kAnyGenericValueTypeMembers[] = {
    {.Name = "currencyID", .JsonKey = "currencyID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "currencyID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AnyGenericValueType*>(o)->currencyID; }},
    {.Name = "currencyCodeListVersionID", .JsonKey = "currencyCodeListVersionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "currencyCodeListVersionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AnyGenericValueType*>(o)->currencyCodeListVersionID; }},
    {.Name = "encodingCode", .JsonKey = "encodingCode", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "encodingCode", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AnyGenericValueType*>(o)->encodingCode; }},
    {.Name = "format", .JsonKey = "format", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "format", .Field = [](void* o) -> void* { return &static_cast<AnyGenericValueType*>(o)->format; }},
    {.Name = "characterSetCode", .JsonKey = "characterSetCode", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "characterSetCode", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AnyGenericValueType*>(o)->characterSetCode; }},
    {.Name = "listID", .JsonKey = "listID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "listID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AnyGenericValueType*>(o)->listID; }},
    {.Name = "listAgencyID", .JsonKey = "listAgencyID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "listAgencyID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AnyGenericValueType*>(o)->listAgencyID; }},
    {.Name = "listAgencyName", .JsonKey = "listAgencyName", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "listAgencyName", .Field = [](void* o) -> void* { return &static_cast<AnyGenericValueType*>(o)->listAgencyName; }},
    {.Name = "listName", .JsonKey = "listName", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "listName", .Field = [](void* o) -> void* { return &static_cast<AnyGenericValueType*>(o)->listName; }},
    {.Name = "listVersionID", .JsonKey = "listVersionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "listVersionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AnyGenericValueType*>(o)->listVersionID; }},
    {.Name = "languageID", .JsonKey = "languageID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "languageID", .XmlType = "language", .Field = [](void* o) -> void* { return &static_cast<AnyGenericValueType*>(o)->languageID; }},
    {.Name = "languageLocaleID", .JsonKey = "languageLocaleID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "languageLocaleID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AnyGenericValueType*>(o)->languageLocaleID; }},
    {.Name = "listURI", .JsonKey = "listURI", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "listURI", .XmlType = "anyURI", .Field = [](void* o) -> void* { return &static_cast<AnyGenericValueType*>(o)->listURI; }},
    {.Name = "listSchemaURI", .JsonKey = "listSchemaURI", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "listSchemaURI", .XmlType = "anyURI", .Field = [](void* o) -> void* { return &static_cast<AnyGenericValueType*>(o)->listSchemaURI; }},
    {.Name = "mimeCode", .JsonKey = "mimeCode", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "mimeCode", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AnyGenericValueType*>(o)->mimeCode; }},
    {.Name = "name", .JsonKey = "name", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "name", .Field = [](void* o) -> void* { return &static_cast<AnyGenericValueType*>(o)->name; }},
    {.Name = "schemaID", .JsonKey = "schemaID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "schemaID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AnyGenericValueType*>(o)->schemaID; }},
    {.Name = "schemaName", .JsonKey = "schemaName", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "schemaName", .Field = [](void* o) -> void* { return &static_cast<AnyGenericValueType*>(o)->schemaName; }},
    {.Name = "schemaAgencyID", .JsonKey = "schemaAgencyID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "schemaAgencyID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AnyGenericValueType*>(o)->schemaAgencyID; }},
    {.Name = "schemaAgencyName", .JsonKey = "schemaAgencyName", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "schemaAgencyName", .Field = [](void* o) -> void* { return &static_cast<AnyGenericValueType*>(o)->schemaAgencyName; }},
    {.Name = "schemaVersionID", .JsonKey = "schemaVersionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "schemaVersionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AnyGenericValueType*>(o)->schemaVersionID; }},
    {.Name = "schemaDataURI", .JsonKey = "schemaDataURI", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "schemaDataURI", .XmlType = "anyURI", .Field = [](void* o) -> void* { return &static_cast<AnyGenericValueType*>(o)->schemaDataURI; }},
    {.Name = "schemaURI", .JsonKey = "schemaURI", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "schemaURI", .XmlType = "anyURI", .Field = [](void* o) -> void* { return &static_cast<AnyGenericValueType*>(o)->schemaURI; }},
    {.Name = "unitCode", .JsonKey = "unitCode", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "unitCode", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AnyGenericValueType*>(o)->unitCode; }},
    {.Name = "unitCodeListID", .JsonKey = "unitCodeListID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "unitCodeListID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AnyGenericValueType*>(o)->unitCodeListID; }},
    {.Name = "unitCodeListAgencyID", .JsonKey = "unitCodeListAgencyID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "unitCodeListAgencyID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AnyGenericValueType*>(o)->unitCodeListAgencyID; }},
    {.Name = "unitCodeListAgencyName", .JsonKey = "unitCodeListAgencyName", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "unitCodeListAgencyName", .Field = [](void* o) -> void* { return &static_cast<AnyGenericValueType*>(o)->unitCodeListAgencyName; }},
    {.Name = "unitCodeListVersionID", .JsonKey = "unitCodeListVersionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "unitCodeListVersionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AnyGenericValueType*>(o)->unitCodeListVersionID; }},
    {.Name = "filename", .JsonKey = "filename", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "filename", .Field = [](void* o) -> void* { return &static_cast<AnyGenericValueType*>(o)->filename; }},
    {.Name = "uri", .JsonKey = "uri", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "uri", .XmlType = "anyURI", .Field = [](void* o) -> void* { return &static_cast<AnyGenericValueType*>(o)->uri; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::TextContent, .Value = ValueKind::Text, .Field = [](void* o) -> void* { return &static_cast<AnyGenericValueType*>(o)->Value; }},
};

constexpr const ClassInfo* kAssemblyRelationship1TypeDerived[] = {
    &Classes::AssemblyRelationshipType,
};

constexpr MemberInfo kAssemblyRelationshipTypeMembers[] = {
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<AssemblyRelationshipType*>(o)->OtherValue; }},
};

constexpr const ClassInfo* kAssemblyType1TypeDerived[] = {
    &Classes::AssemblyTypeType,
};

constexpr MemberInfo kAssemblyTypeTypeMembers[] = {
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<AssemblyTypeType*>(o)->OtherValue; }},
};

constexpr const ClassInfo* kCapabilityType1TypeDerived[] = {
    &Classes::CapabilityTypeType,
};

constexpr MemberInfo kCapabilityTypeTypeMembers[] = {
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<CapabilityTypeType*>(o)->OtherValue; }},
};

constexpr const ClassInfo* kDataType1TypeDerived[] = {
    &Classes::DataTypeType,
};

constexpr MemberInfo kDataTypeTypeMembers[] = {
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<DataTypeType*>(o)->OtherValue; }},
};

constexpr const ClassInfo* kDependency1TypeDerived[] = {
    &Classes::DependencyType,
};

constexpr MemberInfo kDependencyTypeMembers[] = {
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<DependencyType*>(o)->OtherValue; }},
};

constexpr MemberInfo kEquipmentAssetMappingTypeMembers[] = {
    {.Name = "EquipmentID", .JsonKey = "equipmentID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EquipmentIDType, .XmlName = "EquipmentID", .Field = [](void* o) -> void* { return &static_cast<EquipmentAssetMappingType*>(o)->EquipmentID; }},
    {.Name = "PhysicalAssetID", .JsonKey = "physicalAssetID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetIDType, .XmlName = "PhysicalAssetID", .Field = [](void* o) -> void* { return &static_cast<EquipmentAssetMappingType*>(o)->PhysicalAssetID; }},
    {.Name = "StartTime", .JsonKey = "startTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DateTimeType, .XmlName = "StartTime", .Field = [](void* o) -> void* { return &static_cast<EquipmentAssetMappingType*>(o)->StartTime; }},
    {.Name = "EndTime", .JsonKey = "endTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DateTimeType, .XmlName = "EndTime", .Field = [](void* o) -> void* { return &static_cast<EquipmentAssetMappingType*>(o)->EndTime; }},
};

constexpr const ClassInfo* kEquipmentElementLevel1TypeDerived[] = {
    &Classes::EquipmentElementLevelType,
};

constexpr MemberInfo kEquipmentElementLevelTypeMembers[] = {
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<EquipmentElementLevelType*>(o)->OtherValue; }},
};

constexpr MemberInfo kHierarchyScopeTypeMembers[] = {
    {.Name = "EquipmentID", .JsonKey = "equipmentID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EquipmentIDType, .XmlName = "EquipmentID", .Field = [](void* o) -> void* { return &static_cast<HierarchyScopeType*>(o)->EquipmentID; }},
    {.Name = "EquipmentElementLevel", .JsonKey = "equipmentElementLevel", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EquipmentElementLevelType, .XmlName = "EquipmentElementLevel", .Field = [](void* o) -> void* { return &static_cast<HierarchyScopeType*>(o)->EquipmentElementLevel; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<HierarchyScopeType*>(o)->HierarchyScope; }},
};

constexpr const ClassInfo* kJobOrderCommand1TypeDerived[] = {
    &Classes::JobOrderCommandType,
};

constexpr MemberInfo kJobOrderCommandTypeMembers[] = {
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<JobOrderCommandType*>(o)->OtherValue; }},
};

constexpr MemberInfo kLocationTypeMembers[] = {
    {.Name = "EquipmentID", .JsonKey = "equipmentID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EquipmentIDType, .XmlName = "EquipmentID", .Field = [](void* o) -> void* { return &static_cast<LocationType*>(o)->EquipmentID; }},
    {.Name = "EquipmentElementLevel", .JsonKey = "equipmentElementLevel", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EquipmentElementLevelType, .XmlName = "EquipmentElementLevel", .Field = [](void* o) -> void* { return &static_cast<LocationType*>(o)->EquipmentElementLevel; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<LocationType*>(o)->Location; }},
};

constexpr const ClassInfo* kMaterialUse1TypeDerived[] = {
    &Classes::MaterialUseType,
};

constexpr MemberInfo kMaterialUseTypeMembers[] = {
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<MaterialUseType*>(o)->OtherValue; }},
};

constexpr MemberInfo kOpEquipmentRequirementTypeMembers[] = {
    {.Name = "EquipmentClassID", .JsonKey = "equipmentClassID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentClassIDType, .XmlName = "EquipmentClassID", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentRequirementType*>(o)->EquipmentClassID; }},
    {.Name = "EquipmentID", .JsonKey = "equipmentID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentIDType, .XmlName = "EquipmentID", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentRequirementType*>(o)->EquipmentID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentRequirementType*>(o)->Description; }},
    {.Name = "EquipmentUse", .JsonKey = "equipmentUse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EquipmentUseType, .XmlName = "EquipmentUse", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentRequirementType*>(o)->EquipmentUse; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentRequirementType*>(o)->Quantity; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentRequirementType*>(o)->HierarchyScope; }},
    {.Name = "EquipmentLevel", .JsonKey = "equipmentLevel", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "EquipmentLevel", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentRequirementType*>(o)->EquipmentLevel; }},
    {.Name = "EquipmentRequirementProperty", .JsonKey = "equipmentRequirementProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpEquipmentRequirementPropertyType, .XmlName = "EquipmentRequirementProperty", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentRequirementType*>(o)->EquipmentRequirementProperty; }},
    {.Name = "RequiredByRequestedSegmentResponse", .JsonKey = "requiredByRequestedSegmentResponse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequiredByRequestedSegmentResponseType, .XmlName = "RequiredByRequestedSegmentResponse", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentRequirementType*>(o)->RequiredByRequestedSegmentResponse; }},
};

constexpr MemberInfo kOpEquipmentRequirementPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentRequirementPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentRequirementPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentRequirementPropertyType*>(o)->Value; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentRequirementPropertyType*>(o)->Quantity; }},
};

constexpr MemberInfo kOpPersonnelRequirementTypeMembers[] = {
    {.Name = "PersonnelClassID", .JsonKey = "personnelClassID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonnelClassIDType, .XmlName = "PersonnelClassID", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelRequirementType*>(o)->PersonnelClassID; }},
    {.Name = "PersonID", .JsonKey = "personID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonIDType, .XmlName = "PersonID", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelRequirementType*>(o)->PersonID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelRequirementType*>(o)->Description; }},
    {.Name = "PersonnelUse", .JsonKey = "personnelUse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PersonnelUseType, .XmlName = "PersonnelUse", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelRequirementType*>(o)->PersonnelUse; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelRequirementType*>(o)->Quantity; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelRequirementType*>(o)->HierarchyScope; }},
    {.Name = "PersonnelRequirementProperty", .JsonKey = "personnelRequirementProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpPersonnelRequirementPropertyType, .XmlName = "PersonnelRequirementProperty", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelRequirementType*>(o)->PersonnelRequirementProperty; }},
    {.Name = "RequiredByRequestedSegmentResponse", .JsonKey = "requiredByRequestedSegmentResponse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequiredByRequestedSegmentResponseType, .XmlName = "RequiredByRequestedSegmentResponse", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelRequirementType*>(o)->RequiredByRequestedSegmentResponse; }},
};

constexpr MemberInfo kOpPersonnelRequirementPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelRequirementPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelRequirementPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelRequirementPropertyType*>(o)->Value; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelRequirementPropertyType*>(o)->Quantity; }},
};

constexpr MemberInfo kOpPhysicalAssetRequirementTypeMembers[] = {
    {.Name = "PhysicalAssetClassID", .JsonKey = "physicalAssetClassID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetClassIDType, .XmlName = "PhysicalAssetClassID", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetRequirementType*>(o)->PhysicalAssetClassID; }},
    {.Name = "PhysicalAssetID", .JsonKey = "physicalAssetID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetIDType, .XmlName = "PhysicalAssetID", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetRequirementType*>(o)->PhysicalAssetID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetRequirementType*>(o)->Description; }},
    {.Name = "PhysicalAssetUse", .JsonKey = "physicalAssetUse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetUseType, .XmlName = "PhysicalAssetUse", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetRequirementType*>(o)->PhysicalAssetUse; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetRequirementType*>(o)->Quantity; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetRequirementType*>(o)->HierarchyScope; }},
    {.Name = "EquipmentLevel", .JsonKey = "equipmentLevel", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "EquipmentLevel", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetRequirementType*>(o)->EquipmentLevel; }},
    {.Name = "PhysicalAssetRequirementProperty", .JsonKey = "physicalAssetRequirementProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpPhysicalAssetRequirementPropertyType, .XmlName = "PhysicalAssetRequirementProperty", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetRequirementType*>(o)->PhysicalAssetRequirementProperty; }},
    {.Name = "RequiredByRequestedSegmentResponse", .JsonKey = "requiredByRequestedSegmentResponse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequiredByRequestedSegmentResponseType, .XmlName = "RequiredByRequestedSegmentResponse", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetRequirementType*>(o)->RequiredByRequestedSegmentResponse; }},
};

constexpr MemberInfo kOpPhysicalAssetRequirementPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetRequirementPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetRequirementPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetRequirementPropertyType*>(o)->Value; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetRequirementPropertyType*>(o)->Quantity; }},
};

constexpr MemberInfo kOpMaterialRequirementTypeMembers[] = {
    {.Name = "MaterialClassID", .JsonKey = "materialClassID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialClassIDType, .XmlName = "MaterialClassID", .Field = [](void* o) -> void* { return &static_cast<OpMaterialRequirementType*>(o)->MaterialClassID; }},
    {.Name = "MaterialDefinitionID", .JsonKey = "materialDefinitionID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialDefinitionIDType, .XmlName = "MaterialDefinitionID", .Field = [](void* o) -> void* { return &static_cast<OpMaterialRequirementType*>(o)->MaterialDefinitionID; }},
    {.Name = "MaterialLotID", .JsonKey = "materialLotID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialLotIDType, .XmlName = "MaterialLotID", .Field = [](void* o) -> void* { return &static_cast<OpMaterialRequirementType*>(o)->MaterialLotID; }},
    {.Name = "MaterialSubLotID", .JsonKey = "materialSubLotID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialSubLotIDType, .XmlName = "MaterialSubLotID", .Field = [](void* o) -> void* { return &static_cast<OpMaterialRequirementType*>(o)->MaterialSubLotID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OpMaterialRequirementType*>(o)->Description; }},
    {.Name = "MaterialUse", .JsonKey = "materialUse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::MaterialUseType, .XmlName = "MaterialUse", .Field = [](void* o) -> void* { return &static_cast<OpMaterialRequirementType*>(o)->MaterialUse; }},
    {.Name = "StorageLocation", .JsonKey = "storageLocation", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::StorageLocationType, .XmlName = "StorageLocation", .Field = [](void* o) -> void* { return &static_cast<OpMaterialRequirementType*>(o)->StorageLocation; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<OpMaterialRequirementType*>(o)->Quantity; }},
    {.Name = "AssemblyRequirement", .JsonKey = "assemblyRequirement", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpMaterialRequirementType, .XmlName = "AssemblyRequirement", .Field = [](void* o) -> void* { return &static_cast<OpMaterialRequirementType*>(o)->AssemblyRequirement; }},
    {.Name = "AssemblyType", .JsonKey = "assemblyType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AssemblyTypeType, .XmlName = "AssemblyType", .Field = [](void* o) -> void* { return &static_cast<OpMaterialRequirementType*>(o)->AssemblyType; }},
    {.Name = "AssemblyRelationship", .JsonKey = "assemblyRelationship", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AssemblyRelationshipType, .XmlName = "AssemblyRelationship", .Field = [](void* o) -> void* { return &static_cast<OpMaterialRequirementType*>(o)->AssemblyRelationship; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<OpMaterialRequirementType*>(o)->HierarchyScope; }},
    {.Name = "MaterialRequirementProperty", .JsonKey = "materialRequirementProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpMaterialRequirementPropertyType, .XmlName = "MaterialRequirementProperty", .Field = [](void* o) -> void* { return &static_cast<OpMaterialRequirementType*>(o)->MaterialRequirementProperty; }},
    {.Name = "RequiredByRequestedSegmentResponse", .JsonKey = "requiredByRequestedSegmentResponse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequiredByRequestedSegmentResponseType, .XmlName = "RequiredByRequestedSegmentResponse", .Field = [](void* o) -> void* { return &static_cast<OpMaterialRequirementType*>(o)->RequiredByRequestedSegmentResponse; }},
};

constexpr MemberInfo kOpMaterialRequirementPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<OpMaterialRequirementPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OpMaterialRequirementPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<OpMaterialRequirementPropertyType*>(o)->Value; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<OpMaterialRequirementPropertyType*>(o)->Quantity; }},
    {.Name = "MaterialRequirementProperty", .JsonKey = "materialRequirementProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpMaterialRequirementPropertyType, .XmlName = "MaterialRequirementProperty", .Field = [](void* o) -> void* { return &static_cast<OpMaterialRequirementPropertyType*>(o)->MaterialRequirementProperty; }},
};

constexpr MemberInfo kOpPersonnelSpecificationTypeMembers[] = {
    {.Name = "PersonnelClassID", .JsonKey = "personnelClassID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonnelClassIDType, .XmlName = "PersonnelClassID", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelSpecificationType*>(o)->PersonnelClassID; }},
    {.Name = "PersonID", .JsonKey = "personID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonIDType, .XmlName = "PersonID", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelSpecificationType*>(o)->PersonID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelSpecificationType*>(o)->Description; }},
    {.Name = "PersonnelUse", .JsonKey = "personnelUse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PersonnelUseType, .XmlName = "PersonnelUse", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelSpecificationType*>(o)->PersonnelUse; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelSpecificationType*>(o)->Quantity; }},
    {.Name = "PersonnelSpecificationProperty", .JsonKey = "personnelSpecificationProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpPersonnelSpecificationPropertyType, .XmlName = "PersonnelSpecificationProperty", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelSpecificationType*>(o)->PersonnelSpecificationProperty; }},
};

constexpr MemberInfo kOpPersonnelSpecificationPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelSpecificationPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelSpecificationPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelSpecificationPropertyType*>(o)->Value; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelSpecificationPropertyType*>(o)->Quantity; }},
};

constexpr MemberInfo kOpEquipmentSpecificationTypeMembers[] = {
    {.Name = "EquipmentClassID", .JsonKey = "equipmentClassID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentClassIDType, .XmlName = "EquipmentClassID", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentSpecificationType*>(o)->EquipmentClassID; }},
    {.Name = "EquipmentID", .JsonKey = "equipmentID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentIDType, .XmlName = "EquipmentID", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentSpecificationType*>(o)->EquipmentID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentSpecificationType*>(o)->Description; }},
    {.Name = "EquipmentUse", .JsonKey = "equipmentUse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EquipmentUseType, .XmlName = "EquipmentUse", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentSpecificationType*>(o)->EquipmentUse; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentSpecificationType*>(o)->Quantity; }},
    {.Name = "EquipmentSpecificationProperty", .JsonKey = "equipmentSpecificationProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpEquipmentSpecificationPropertyType, .XmlName = "EquipmentSpecificationProperty", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentSpecificationType*>(o)->EquipmentSpecificationProperty; }},
};

constexpr MemberInfo kOpEquipmentSpecificationPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentSpecificationPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentSpecificationPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentSpecificationPropertyType*>(o)->Value; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentSpecificationPropertyType*>(o)->Quantity; }},
};

constexpr MemberInfo kOpPhysicalAssetSpecificationTypeMembers[] = {
    {.Name = "PhysicalAssetClassID", .JsonKey = "physicalAssetClassID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetClassIDType, .XmlName = "PhysicalAssetClassID", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetSpecificationType*>(o)->PhysicalAssetClassID; }},
    {.Name = "PhysicalAssetID", .JsonKey = "physicalAssetID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetIDType, .XmlName = "PhysicalAssetID", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetSpecificationType*>(o)->PhysicalAssetID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetSpecificationType*>(o)->Description; }},
    {.Name = "PhysicalAssetUse", .JsonKey = "physicalAssetUse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetUseType, .XmlName = "PhysicalAssetUse", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetSpecificationType*>(o)->PhysicalAssetUse; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetSpecificationType*>(o)->Quantity; }},
    {.Name = "PhysicalAssetSpecificationProperty", .JsonKey = "physicalAssetSpecificationProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpPhysicalAssetSpecificationPropertyType, .XmlName = "PhysicalAssetSpecificationProperty", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetSpecificationType*>(o)->PhysicalAssetSpecificationProperty; }},
};

constexpr MemberInfo kOpPhysicalAssetSpecificationPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetSpecificationPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetSpecificationPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetSpecificationPropertyType*>(o)->Value; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<OpPhysicalAssetSpecificationPropertyType*>(o)->Quantity; }},
};

constexpr MemberInfo kOpMaterialSpecificationTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<OpMaterialSpecificationType*>(o)->ID; }},
    {.Name = "MaterialClassID", .JsonKey = "materialClassID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialClassIDType, .XmlName = "MaterialClassID", .Field = [](void* o) -> void* { return &static_cast<OpMaterialSpecificationType*>(o)->MaterialClassID; }},
    {.Name = "MaterialDefinitionID", .JsonKey = "materialDefinitionID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialDefinitionIDType, .XmlName = "MaterialDefinitionID", .Field = [](void* o) -> void* { return &static_cast<OpMaterialSpecificationType*>(o)->MaterialDefinitionID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OpMaterialSpecificationType*>(o)->Description; }},
    {.Name = "MaterialUse", .JsonKey = "materialUse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::MaterialUseType, .XmlName = "MaterialUse", .Field = [](void* o) -> void* { return &static_cast<OpMaterialSpecificationType*>(o)->MaterialUse; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<OpMaterialSpecificationType*>(o)->Quantity; }},
    {.Name = "AssemblySpecification", .JsonKey = "assemblySpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpMaterialSpecificationType, .XmlName = "AssemblySpecification", .Field = [](void* o) -> void* { return &static_cast<OpMaterialSpecificationType*>(o)->AssemblySpecification; }},
    {.Name = "AssemblyType", .JsonKey = "assemblyType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AssemblyTypeType, .XmlName = "AssemblyType", .Field = [](void* o) -> void* { return &static_cast<OpMaterialSpecificationType*>(o)->AssemblyType; }},
    {.Name = "AssemblyRelationship", .JsonKey = "assemblyRelationship", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AssemblyRelationshipType, .XmlName = "AssemblyRelationship", .Field = [](void* o) -> void* { return &static_cast<OpMaterialSpecificationType*>(o)->AssemblyRelationship; }},
    {.Name = "MaterialSpecificationProperty", .JsonKey = "materialSpecificationProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpMaterialSpecificationPropertyType, .XmlName = "MaterialSpecificationProperty", .Field = [](void* o) -> void* { return &static_cast<OpMaterialSpecificationType*>(o)->MaterialSpecificationProperty; }},
};

constexpr MemberInfo kOpMaterialSpecificationPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<OpMaterialSpecificationPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OpMaterialSpecificationPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<OpMaterialSpecificationPropertyType*>(o)->Value; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<OpMaterialSpecificationPropertyType*>(o)->Quantity; }},
};

constexpr MemberInfo kOpPersonnelCapabilityTypeMembers[] = {
    {.Name = "PersonnelClassID", .JsonKey = "personnelClassID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonnelClassIDType, .XmlName = "PersonnelClassID", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelCapabilityType*>(o)->PersonnelClassID; }},
    {.Name = "PersonID", .JsonKey = "personID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonIDType, .XmlName = "PersonID", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelCapabilityType*>(o)->PersonID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelCapabilityType*>(o)->Description; }},
    {.Name = "CapabilityType", .JsonKey = "capabilityType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CapabilityTypeType, .XmlName = "CapabilityType", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelCapabilityType*>(o)->CapabilityType; }},
    {.Name = "Reason", .JsonKey = "reason", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ReasonType, .XmlName = "Reason", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelCapabilityType*>(o)->Reason; }},
    {.Name = "ConfidenceFactor", .JsonKey = "confidenceFactor", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ConfidenceFactorType, .XmlName = "ConfidenceFactor", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelCapabilityType*>(o)->ConfidenceFactor; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelCapabilityType*>(o)->HierarchyScope; }},
    {.Name = "PersonnelUse", .JsonKey = "personnelUse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PersonnelUseType, .XmlName = "PersonnelUse", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelCapabilityType*>(o)->PersonnelUse; }},
    {.Name = "StartTime", .JsonKey = "startTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::StartTimeType, .XmlName = "StartTime", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelCapabilityType*>(o)->StartTime; }},
    {.Name = "EndTime", .JsonKey = "endTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EndTimeType, .XmlName = "EndTime", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelCapabilityType*>(o)->EndTime; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelCapabilityType*>(o)->Quantity; }},
    {.Name = "PersonnelCapabilityProperty", .JsonKey = "personnelCapabilityProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpPersonnelCapabilityPropertyType, .XmlName = "PersonnelCapabilityProperty", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelCapabilityType*>(o)->PersonnelCapabilityProperty; }},
};

constexpr MemberInfo kOpPersonnelCapabilityPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelCapabilityPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelCapabilityPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelCapabilityPropertyType*>(o)->Value; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<OpPersonnelCapabilityPropertyType*>(o)->Quantity; }},
};

constexpr MemberInfo kOpEquipmentCapabilityTypeMembers[] = {
    {.Name = "EquipmentClassID", .JsonKey = "equipmentClassID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentClassIDType, .XmlName = "EquipmentClassID", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentCapabilityType*>(o)->EquipmentClassID; }},
    {.Name = "EquipmentID", .JsonKey = "equipmentID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentIDType, .XmlName = "EquipmentID", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentCapabilityType*>(o)->EquipmentID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentCapabilityType*>(o)->Description; }},
    {.Name = "CapabilityType", .JsonKey = "capabilityType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CapabilityTypeType, .XmlName = "CapabilityType", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentCapabilityType*>(o)->CapabilityType; }},
    {.Name = "Reason", .JsonKey = "reason", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ReasonType, .XmlName = "Reason", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentCapabilityType*>(o)->Reason; }},
    {.Name = "ConfidenceFactor", .JsonKey = "confidenceFactor", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ConfidenceFactorType, .XmlName = "ConfidenceFactor", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentCapabilityType*>(o)->ConfidenceFactor; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentCapabilityType*>(o)->HierarchyScope; }},
    {.Name = "EquipmentUse", .JsonKey = "equipmentUse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EquipmentUseType, .XmlName = "EquipmentUse", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentCapabilityType*>(o)->EquipmentUse; }},
    {.Name = "StartTime", .JsonKey = "startTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::StartTimeType, .XmlName = "StartTime", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentCapabilityType*>(o)->StartTime; }},
    {.Name = "EndTime", .JsonKey = "endTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EndTimeType, .XmlName = "EndTime", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentCapabilityType*>(o)->EndTime; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentCapabilityType*>(o)->Quantity; }},
    {.Name = "EquipmentCapabilityProperty", .JsonKey = "equipmentCapabilityProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::OpEquipmentCapabilityPropertyType, .XmlName = "EquipmentCapabilityProperty", .Field = [](void* o) -> void* { return &static_cast<OpEquipmentCapabilityType*>(o)->EquipmentCapabilityProperty; }},
};

}  // namespace

constinit const ClassInfo Classes::ActualEndTimeType{
    .Name = "ActualEndTimeType",
    .Kind = ClassKind::DateTime,
    .Base = &Classes::DateTimeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::DateTimeType*>(static_cast<v0600::ActualEndTimeType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ActualEndTimeType>,
    .BoxOperations = &BoxOpsFor<v0600::ActualEndTimeType>,
    .XmlRootElement = "ActualEndTime"};

constinit const ClassInfo Classes::ActualFinishTimeType{
    .Name = "ActualFinishTimeType",
    .Kind = ClassKind::DateTime,
    .Base = &Classes::DateTimeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::DateTimeType*>(static_cast<v0600::ActualFinishTimeType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ActualFinishTimeType>};

constinit const ClassInfo Classes::ActualStartTimeType{
    .Name = "ActualStartTimeType",
    .Kind = ClassKind::DateTime,
    .Base = &Classes::DateTimeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::DateTimeType*>(static_cast<v0600::ActualStartTimeType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ActualStartTimeType>,
    .BoxOperations = &BoxOpsFor<v0600::ActualStartTimeType>,
    .XmlRootElement = "ActualStartTime"};

constinit const ClassInfo Classes::AnyGenericValueType{
    .Name = "AnyGenericValueType",
    .Kind = ClassKind::BaseValue,
    .Members = kAnyGenericValueTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AnyGenericValueType>,
    .XmlDerived = kAnyGenericValueTypeDerived};

constinit const ClassInfo Classes::AssemblyRelationship1Type{
    .Name = "AssemblyRelationship1Type",
    .Kind = ClassKind::EnumerationBase,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::AssemblyRelationship1Type*>(o)); },
    .Ops = &ObjectOpsFor<v0600::AssemblyRelationship1Type>,
    .XmlDerived = kAssemblyRelationship1TypeDerived};

constinit const ClassInfo Classes::AssemblyRelationshipType{
    .Name = "AssemblyRelationshipType",
    .Kind = ClassKind::Enumeration,
    .Base = &Classes::AssemblyRelationship1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::AssemblyRelationship1Type*>(static_cast<v0600::AssemblyRelationshipType*>(o)); },
    .Members = kAssemblyRelationshipTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AssemblyRelationshipType>,
    .BoxOperations = &BoxOpsFor<v0600::AssemblyRelationshipType>};

constinit const ClassInfo Classes::AssemblyType1Type{
    .Name = "AssemblyType1Type",
    .Kind = ClassKind::EnumerationBase,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::AssemblyType1Type*>(o)); },
    .Ops = &ObjectOpsFor<v0600::AssemblyType1Type>,
    .XmlDerived = kAssemblyType1TypeDerived};

constinit const ClassInfo Classes::AssemblyTypeType{
    .Name = "AssemblyTypeType",
    .Kind = ClassKind::Enumeration,
    .Base = &Classes::AssemblyType1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::AssemblyType1Type*>(static_cast<v0600::AssemblyTypeType*>(o)); },
    .Members = kAssemblyTypeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AssemblyTypeType>,
    .BoxOperations = &BoxOpsFor<v0600::AssemblyTypeType>};

constinit const ClassInfo Classes::BillOfMaterialIDType{
    .Name = "BillOfMaterialIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::BillOfMaterialIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::BillOfMaterialIDType>,
    .BoxOperations = &BoxOpsFor<v0600::BillOfMaterialIDType>};

constinit const ClassInfo Classes::BillOfMaterialsIDType{
    .Name = "BillOfMaterialsIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::BillOfMaterialsIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::BillOfMaterialsIDType>,
    .BoxOperations = &BoxOpsFor<v0600::BillOfMaterialsIDType>};

constinit const ClassInfo Classes::BillOfResourcesIDType{
    .Name = "BillOfResourcesIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::BillOfResourcesIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::BillOfResourcesIDType>,
    .BoxOperations = &BoxOpsFor<v0600::BillOfResourcesIDType>};

constinit const ClassInfo Classes::CapabilityType1Type{
    .Name = "CapabilityType1Type",
    .Kind = ClassKind::EnumerationBase,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::CapabilityType1Type*>(o)); },
    .Ops = &ObjectOpsFor<v0600::CapabilityType1Type>,
    .XmlDerived = kCapabilityType1TypeDerived};

constinit const ClassInfo Classes::CapabilityTypeType{
    .Name = "CapabilityTypeType",
    .Kind = ClassKind::Enumeration,
    .Base = &Classes::CapabilityType1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CapabilityType1Type*>(static_cast<v0600::CapabilityTypeType*>(o)); },
    .Members = kCapabilityTypeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CapabilityTypeType>,
    .BoxOperations = &BoxOpsFor<v0600::CapabilityTypeType>};

constinit const ClassInfo Classes::CauseType{
    .Name = "CauseType",
    .Kind = ClassKind::PlainCode,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::CauseType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::CauseType>};

constinit const ClassInfo Classes::CertificateOfAnalysisReferenceType{
    .Name = "CertificateOfAnalysisReferenceType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::CertificateOfAnalysisReferenceType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::CertificateOfAnalysisReferenceType>};

constinit const ClassInfo Classes::ConfidenceFactorType{
    .Name = "ConfidenceFactorType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::ConfidenceFactorType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ConfidenceFactorType>,
    .BoxOperations = &BoxOpsFor<v0600::ConfidenceFactorType>};

constinit const ClassInfo Classes::CorrectionType{
    .Name = "CorrectionType",
    .Kind = ClassKind::PlainCode,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::CorrectionType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::CorrectionType>};

constinit const ClassInfo Classes::DataType1Type{
    .Name = "DataType1Type",
    .Kind = ClassKind::EnumerationBase,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::DataType1Type*>(o)); },
    .Ops = &ObjectOpsFor<v0600::DataType1Type>,
    .XmlDerived = kDataType1TypeDerived};

constinit const ClassInfo Classes::DataTypeType{
    .Name = "DataTypeType",
    .Kind = ClassKind::Enumeration,
    .Base = &Classes::DataType1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::DataType1Type*>(static_cast<v0600::DataTypeType*>(o)); },
    .Members = kDataTypeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::DataTypeType>,
    .BoxOperations = &BoxOpsFor<v0600::DataTypeType>,
    .XmlRootElement = "DataType"};

constinit const ClassInfo Classes::Dependency1Type{
    .Name = "Dependency1Type",
    .Kind = ClassKind::EnumerationBase,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::Dependency1Type*>(o)); },
    .Ops = &ObjectOpsFor<v0600::Dependency1Type>,
    .XmlDerived = kDependency1TypeDerived};

constinit const ClassInfo Classes::DependencyType{
    .Name = "DependencyType",
    .Kind = ClassKind::Enumeration,
    .Base = &Classes::Dependency1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::Dependency1Type*>(static_cast<v0600::DependencyType*>(o)); },
    .Members = kDependencyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::DependencyType>,
    .BoxOperations = &BoxOpsFor<v0600::DependencyType>};

constinit const ClassInfo Classes::DescriptionType{
    .Name = "DescriptionType",
    .Kind = ClassKind::ValueSubclass,
    .Base = &Classes::TextType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::TextType*>(static_cast<v0600::DescriptionType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::DescriptionType>,
    .BoxOperations = &BoxOpsFor<v0600::DescriptionType>,
    .ListOperations = &ListOpsFor<v0600::DescriptionType>,
    .XmlRootElement = "Description"};

constinit const ClassInfo Classes::EarliestStartTimeType{
    .Name = "EarliestStartTimeType",
    .Kind = ClassKind::DateTime,
    .Base = &Classes::DateTimeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::DateTimeType*>(static_cast<v0600::EarliestStartTimeType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::EarliestStartTimeType>,
    .BoxOperations = &BoxOpsFor<v0600::EarliestStartTimeType>};

constinit const ClassInfo Classes::EndTimeType{
    .Name = "EndTimeType",
    .Kind = ClassKind::DateTime,
    .Base = &Classes::DateTimeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::DateTimeType*>(static_cast<v0600::EndTimeType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::EndTimeType>,
    .BoxOperations = &BoxOpsFor<v0600::EndTimeType>};

constinit const ClassInfo Classes::EquipmentAssetMappingType{
    .Name = "EquipmentAssetMappingType",
    .Kind = ClassKind::Object,
    .Members = kEquipmentAssetMappingTypeMembers,
    .Ops = &ObjectOpsFor<v0600::EquipmentAssetMappingType>,
    .ListOperations = &ListOpsFor<v0600::EquipmentAssetMappingType>};

constinit const ClassInfo Classes::EquipmentCapabilityTestSpecificationIDType{
    .Name = "EquipmentCapabilityTestSpecificationIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::EquipmentCapabilityTestSpecificationIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::EquipmentCapabilityTestSpecificationIDType>,
    .ListOperations = &ListOpsFor<v0600::EquipmentCapabilityTestSpecificationIDType>};

constinit const ClassInfo Classes::EquipmentClassIDType{
    .Name = "EquipmentClassIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::EquipmentClassIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::EquipmentClassIDType>,
    .BoxOperations = &BoxOpsFor<v0600::EquipmentClassIDType>,
    .ListOperations = &ListOpsFor<v0600::EquipmentClassIDType>};

constinit const ClassInfo Classes::EquipmentElementLevel1Type{
    .Name = "EquipmentElementLevel1Type",
    .Kind = ClassKind::EnumerationBase,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::EquipmentElementLevel1Type*>(o)); },
    .Ops = &ObjectOpsFor<v0600::EquipmentElementLevel1Type>,
    .XmlDerived = kEquipmentElementLevel1TypeDerived};

constinit const ClassInfo Classes::EquipmentElementLevelType{
    .Name = "EquipmentElementLevelType",
    .Kind = ClassKind::Enumeration,
    .Base = &Classes::EquipmentElementLevel1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::EquipmentElementLevel1Type*>(static_cast<v0600::EquipmentElementLevelType*>(o)); },
    .Members = kEquipmentElementLevelTypeMembers,
    .Ops = &ObjectOpsFor<v0600::EquipmentElementLevelType>,
    .BoxOperations = &BoxOpsFor<v0600::EquipmentElementLevelType>,
    .ListOperations = &ListOpsFor<v0600::EquipmentElementLevelType>,
    .XmlRootElement = "EquipmentElementLevel"};

constinit const ClassInfo Classes::EquipmentIDType{
    .Name = "EquipmentIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::EquipmentIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::EquipmentIDType>,
    .BoxOperations = &BoxOpsFor<v0600::EquipmentIDType>,
    .ListOperations = &ListOpsFor<v0600::EquipmentIDType>};

constinit const ClassInfo Classes::EquipmentUseType{
    .Name = "EquipmentUseType",
    .Kind = ClassKind::PlainCode,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::EquipmentUseType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::EquipmentUseType>,
    .BoxOperations = &BoxOpsFor<v0600::EquipmentUseType>};

constinit const ClassInfo Classes::ExpirationTimeType{
    .Name = "ExpirationTimeType",
    .Kind = ClassKind::DateTime,
    .Base = &Classes::DateTimeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::DateTimeType*>(static_cast<v0600::ExpirationTimeType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ExpirationTimeType>,
    .BoxOperations = &BoxOpsFor<v0600::ExpirationTimeType>};

constinit const ClassInfo Classes::HierarchyScopeType{
    .Name = "HierarchyScopeType",
    .Kind = ClassKind::Object,
    .Members = kHierarchyScopeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::HierarchyScopeType>,
    .BoxOperations = &BoxOpsFor<v0600::HierarchyScopeType>,
    .ListOperations = &ListOpsFor<v0600::HierarchyScopeType>};

constinit const ClassInfo Classes::JobOrderCommand1Type{
    .Name = "JobOrderCommand1Type",
    .Kind = ClassKind::EnumerationBase,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::JobOrderCommand1Type*>(o)); },
    .Ops = &ObjectOpsFor<v0600::JobOrderCommand1Type>,
    .XmlDerived = kJobOrderCommand1TypeDerived};

constinit const ClassInfo Classes::JobOrderCommandType{
    .Name = "JobOrderCommandType",
    .Kind = ClassKind::Enumeration,
    .Base = &Classes::JobOrderCommand1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::JobOrderCommand1Type*>(static_cast<v0600::JobOrderCommandType*>(o)); },
    .Members = kJobOrderCommandTypeMembers,
    .Ops = &ObjectOpsFor<v0600::JobOrderCommandType>,
    .BoxOperations = &BoxOpsFor<v0600::JobOrderCommandType>};

constinit const ClassInfo Classes::JobOrderCommandRuleType{
    .Name = "JobOrderCommandRuleType",
    .Kind = ClassKind::ValueSubclass,
    .Base = &Classes::TextType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::TextType*>(static_cast<v0600::JobOrderCommandRuleType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::JobOrderCommandRuleType>,
    .BoxOperations = &BoxOpsFor<v0600::JobOrderCommandRuleType>};

constinit const ClassInfo Classes::JobOrderDispatchStatusType{
    .Name = "JobOrderDispatchStatusType",
    .Kind = ClassKind::PlainCode,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::JobOrderDispatchStatusType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::JobOrderDispatchStatusType>,
    .BoxOperations = &BoxOpsFor<v0600::JobOrderDispatchStatusType>};

constinit const ClassInfo Classes::LatestEndTimeType{
    .Name = "LatestEndTimeType",
    .Kind = ClassKind::DateTime,
    .Base = &Classes::DateTimeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::DateTimeType*>(static_cast<v0600::LatestEndTimeType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::LatestEndTimeType>,
    .BoxOperations = &BoxOpsFor<v0600::LatestEndTimeType>};

constinit const ClassInfo Classes::LocationType{
    .Name = "LocationType",
    .Kind = ClassKind::Object,
    .Members = kLocationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::LocationType>,
    .BoxOperations = &BoxOpsFor<v0600::LocationType>,
    .ListOperations = &ListOpsFor<v0600::LocationType>};

constinit const ClassInfo Classes::ManufacturingBillIDType{
    .Name = "ManufacturingBillIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::ManufacturingBillIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::ManufacturingBillIDType>};

constinit const ClassInfo Classes::MaterialActualIDType{
    .Name = "MaterialActualIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::MaterialActualIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::MaterialActualIDType>};

constinit const ClassInfo Classes::MaterialCapabilityIDType{
    .Name = "MaterialCapabilityIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::MaterialCapabilityIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::MaterialCapabilityIDType>};

constinit const ClassInfo Classes::MaterialClassIDType{
    .Name = "MaterialClassIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::MaterialClassIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::MaterialClassIDType>,
    .BoxOperations = &BoxOpsFor<v0600::MaterialClassIDType>,
    .ListOperations = &ListOpsFor<v0600::MaterialClassIDType>};

constinit const ClassInfo Classes::MaterialDefinitionIDType{
    .Name = "MaterialDefinitionIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::MaterialDefinitionIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::MaterialDefinitionIDType>,
    .BoxOperations = &BoxOpsFor<v0600::MaterialDefinitionIDType>,
    .ListOperations = &ListOpsFor<v0600::MaterialDefinitionIDType>};

constinit const ClassInfo Classes::MaterialLotIDType{
    .Name = "MaterialLotIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::MaterialLotIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::MaterialLotIDType>,
    .BoxOperations = &BoxOpsFor<v0600::MaterialLotIDType>,
    .ListOperations = &ListOpsFor<v0600::MaterialLotIDType>};

constinit const ClassInfo Classes::MaterialRequirementIDType{
    .Name = "MaterialRequirementIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::MaterialRequirementIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::MaterialRequirementIDType>};

constinit const ClassInfo Classes::MaterialSpecificationIDType{
    .Name = "MaterialSpecificationIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::MaterialSpecificationIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::MaterialSpecificationIDType>};

constinit const ClassInfo Classes::MaterialSubLotIDType{
    .Name = "MaterialSubLotIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::MaterialSubLotIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::MaterialSubLotIDType>,
    .BoxOperations = &BoxOpsFor<v0600::MaterialSubLotIDType>,
    .ListOperations = &ListOpsFor<v0600::MaterialSubLotIDType>};

constinit const ClassInfo Classes::MaterialTestSpecificationIDType{
    .Name = "MaterialTestSpecificationIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::MaterialTestSpecificationIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::MaterialTestSpecificationIDType>,
    .ListOperations = &ListOpsFor<v0600::MaterialTestSpecificationIDType>};

constinit const ClassInfo Classes::MaterialUse1Type{
    .Name = "MaterialUse1Type",
    .Kind = ClassKind::EnumerationBase,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::MaterialUse1Type*>(o)); },
    .Ops = &ObjectOpsFor<v0600::MaterialUse1Type>,
    .XmlDerived = kMaterialUse1TypeDerived};

constinit const ClassInfo Classes::MaterialUseType{
    .Name = "MaterialUseType",
    .Kind = ClassKind::Enumeration,
    .Base = &Classes::MaterialUse1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::MaterialUse1Type*>(static_cast<v0600::MaterialUseType*>(o)); },
    .Members = kMaterialUseTypeMembers,
    .Ops = &ObjectOpsFor<v0600::MaterialUseType>,
    .BoxOperations = &BoxOpsFor<v0600::MaterialUseType>};

constinit const ClassInfo Classes::OpEquipmentRequirementType{
    .Name = "OpEquipmentRequirementType",
    .Kind = ClassKind::Object,
    .Members = kOpEquipmentRequirementTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OpEquipmentRequirementType>,
    .ListOperations = &ListOpsFor<v0600::OpEquipmentRequirementType>};

constinit const ClassInfo Classes::OpEquipmentRequirementPropertyType{
    .Name = "OpEquipmentRequirementPropertyType",
    .Kind = ClassKind::Object,
    .Members = kOpEquipmentRequirementPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OpEquipmentRequirementPropertyType>,
    .ListOperations = &ListOpsFor<v0600::OpEquipmentRequirementPropertyType>};

constinit const ClassInfo Classes::OpPersonnelRequirementType{
    .Name = "OpPersonnelRequirementType",
    .Kind = ClassKind::Object,
    .Members = kOpPersonnelRequirementTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OpPersonnelRequirementType>,
    .ListOperations = &ListOpsFor<v0600::OpPersonnelRequirementType>};

constinit const ClassInfo Classes::OpPersonnelRequirementPropertyType{
    .Name = "OpPersonnelRequirementPropertyType",
    .Kind = ClassKind::Object,
    .Members = kOpPersonnelRequirementPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OpPersonnelRequirementPropertyType>,
    .ListOperations = &ListOpsFor<v0600::OpPersonnelRequirementPropertyType>};

constinit const ClassInfo Classes::OpPhysicalAssetRequirementType{
    .Name = "OpPhysicalAssetRequirementType",
    .Kind = ClassKind::Object,
    .Members = kOpPhysicalAssetRequirementTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OpPhysicalAssetRequirementType>,
    .ListOperations = &ListOpsFor<v0600::OpPhysicalAssetRequirementType>};

constinit const ClassInfo Classes::OpPhysicalAssetRequirementPropertyType{
    .Name = "OpPhysicalAssetRequirementPropertyType",
    .Kind = ClassKind::Object,
    .Members = kOpPhysicalAssetRequirementPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OpPhysicalAssetRequirementPropertyType>,
    .ListOperations = &ListOpsFor<v0600::OpPhysicalAssetRequirementPropertyType>};

constinit const ClassInfo Classes::OpMaterialRequirementType{
    .Name = "OpMaterialRequirementType",
    .Kind = ClassKind::Object,
    .Members = kOpMaterialRequirementTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OpMaterialRequirementType>,
    .ListOperations = &ListOpsFor<v0600::OpMaterialRequirementType>};

constinit const ClassInfo Classes::OpMaterialRequirementPropertyType{
    .Name = "OpMaterialRequirementPropertyType",
    .Kind = ClassKind::Object,
    .Members = kOpMaterialRequirementPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OpMaterialRequirementPropertyType>,
    .ListOperations = &ListOpsFor<v0600::OpMaterialRequirementPropertyType>};

constinit const ClassInfo Classes::OpPersonnelSpecificationType{
    .Name = "OpPersonnelSpecificationType",
    .Kind = ClassKind::Object,
    .Members = kOpPersonnelSpecificationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OpPersonnelSpecificationType>,
    .ListOperations = &ListOpsFor<v0600::OpPersonnelSpecificationType>};

constinit const ClassInfo Classes::OpPersonnelSpecificationPropertyType{
    .Name = "OpPersonnelSpecificationPropertyType",
    .Kind = ClassKind::Object,
    .Members = kOpPersonnelSpecificationPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OpPersonnelSpecificationPropertyType>,
    .ListOperations = &ListOpsFor<v0600::OpPersonnelSpecificationPropertyType>};

constinit const ClassInfo Classes::OpEquipmentSpecificationType{
    .Name = "OpEquipmentSpecificationType",
    .Kind = ClassKind::Object,
    .Members = kOpEquipmentSpecificationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OpEquipmentSpecificationType>,
    .ListOperations = &ListOpsFor<v0600::OpEquipmentSpecificationType>};

constinit const ClassInfo Classes::OpEquipmentSpecificationPropertyType{
    .Name = "OpEquipmentSpecificationPropertyType",
    .Kind = ClassKind::Object,
    .Members = kOpEquipmentSpecificationPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OpEquipmentSpecificationPropertyType>,
    .ListOperations = &ListOpsFor<v0600::OpEquipmentSpecificationPropertyType>};

constinit const ClassInfo Classes::OpPhysicalAssetSpecificationType{
    .Name = "OpPhysicalAssetSpecificationType",
    .Kind = ClassKind::Object,
    .Members = kOpPhysicalAssetSpecificationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OpPhysicalAssetSpecificationType>,
    .ListOperations = &ListOpsFor<v0600::OpPhysicalAssetSpecificationType>};

constinit const ClassInfo Classes::OpPhysicalAssetSpecificationPropertyType{
    .Name = "OpPhysicalAssetSpecificationPropertyType",
    .Kind = ClassKind::Object,
    .Members = kOpPhysicalAssetSpecificationPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OpPhysicalAssetSpecificationPropertyType>,
    .ListOperations = &ListOpsFor<v0600::OpPhysicalAssetSpecificationPropertyType>};

constinit const ClassInfo Classes::OpMaterialSpecificationType{
    .Name = "OpMaterialSpecificationType",
    .Kind = ClassKind::Object,
    .Members = kOpMaterialSpecificationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OpMaterialSpecificationType>,
    .ListOperations = &ListOpsFor<v0600::OpMaterialSpecificationType>};

constinit const ClassInfo Classes::OpMaterialSpecificationPropertyType{
    .Name = "OpMaterialSpecificationPropertyType",
    .Kind = ClassKind::Object,
    .Members = kOpMaterialSpecificationPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OpMaterialSpecificationPropertyType>,
    .ListOperations = &ListOpsFor<v0600::OpMaterialSpecificationPropertyType>};

constinit const ClassInfo Classes::OpPersonnelCapabilityType{
    .Name = "OpPersonnelCapabilityType",
    .Kind = ClassKind::Object,
    .Members = kOpPersonnelCapabilityTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OpPersonnelCapabilityType>,
    .ListOperations = &ListOpsFor<v0600::OpPersonnelCapabilityType>};

constinit const ClassInfo Classes::OpPersonnelCapabilityPropertyType{
    .Name = "OpPersonnelCapabilityPropertyType",
    .Kind = ClassKind::Object,
    .Members = kOpPersonnelCapabilityPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OpPersonnelCapabilityPropertyType>,
    .ListOperations = &ListOpsFor<v0600::OpPersonnelCapabilityPropertyType>};

constinit const ClassInfo Classes::OpEquipmentCapabilityType{
    .Name = "OpEquipmentCapabilityType",
    .Kind = ClassKind::Object,
    .Members = kOpEquipmentCapabilityTypeMembers,
    .Ops = &ObjectOpsFor<v0600::OpEquipmentCapabilityType>,
    .ListOperations = &ListOpsFor<v0600::OpEquipmentCapabilityType>};

}  // namespace Zyvo::Isa95::B2MML::v0600
