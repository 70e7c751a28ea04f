// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#include "isa95/b2mml/ClassOps.hpp"
#include "isa95/b2mml/generated/Equipment.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

ZYVO_B2MML_CLASS_DEFAULTS(EquipmentInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(EquipmentType);

ZYVO_B2MML_CLASS_DEFAULTS(EquipmentPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(EquipmentClassType);

ZYVO_B2MML_CLASS_DEFAULTS(EquipmentClassPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(EquipmentCapabilityTestSpecificationType);

ZYVO_B2MML_CLASS_DEFAULTS(TestedEquipmentPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(TestedEquipmentClassPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(GetEquipmentInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(GetEquipmentInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowEquipmentInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowEquipmentInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessEquipmentInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessEquipmentInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeEquipmentInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeEquipmentInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeEquipmentInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeEquipmentInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondEquipmentInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondEquipmentInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelEquipmentInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelEquipmentInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncEquipmentInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncEquipmentInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(GetEquipmentClassType);

ZYVO_B2MML_CLASS_DEFAULTS(GetEquipmentClassTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowEquipmentClassType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowEquipmentClassTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessEquipmentClassType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessEquipmentClassTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeEquipmentClassType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeEquipmentClassTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeEquipmentClassType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeEquipmentClassTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondEquipmentClassType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondEquipmentClassTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelEquipmentClassType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelEquipmentClassTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncEquipmentClassType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncEquipmentClassTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(GetEquipmentType);

ZYVO_B2MML_CLASS_DEFAULTS(GetEquipmentTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowEquipmentType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowEquipmentTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessEquipmentType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessEquipmentTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeEquipmentType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeEquipmentTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeEquipmentType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeEquipmentTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondEquipmentType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondEquipmentTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelEquipmentType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelEquipmentTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncEquipmentType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncEquipmentTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(GetEquipmentCapabilityTestSpecType);

ZYVO_B2MML_CLASS_DEFAULTS(GetEquipmentCapabilityTestSpecTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowEquipmentCapabilityTestSpecType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowEquipmentCapabilityTestSpecTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessEquipmentCapabilityTestSpecType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessEquipmentCapabilityTestSpecTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeEquipmentCapabilityTestSpecType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeEquipmentCapabilityTestSpecTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeEquipmentCapabilityTestSpecType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeEquipmentCapabilityTestSpecTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondEquipmentCapabilityTestSpecType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondEquipmentCapabilityTestSpecTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelEquipmentCapabilityTestSpecType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelEquipmentCapabilityTestSpecTypeDataArea);

namespace {

constexpr MemberInfo kEquipmentInformationTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<EquipmentInformationType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<EquipmentInformationType*>(o)->Description; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<EquipmentInformationType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<EquipmentInformationType*>(o)->HierarchyScope; }},
    {.Name = "PublishedDate", .JsonKey = "publishedDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PublishedDateType, .XmlName = "PublishedDate", .Field = [](void* o) -> void* { return &static_cast<EquipmentInformationType*>(o)->PublishedDate; }},
    {.Name = "Equipment", .JsonKey = "equipment", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentType, .XmlName = "Equipment", .Field = [](void* o) -> void* { return &static_cast<EquipmentInformationType*>(o)->Equipment; }},
    {.Name = "EquipmentClass", .JsonKey = "equipmentClass", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentClassType, .XmlName = "EquipmentClass", .Field = [](void* o) -> void* { return &static_cast<EquipmentInformationType*>(o)->EquipmentClass; }},
    {.Name = "EquipmentCapabilityTestSpecification", .JsonKey = "equipmentCapabilityTestSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentCapabilityTestSpecificationType, .XmlName = "EquipmentCapabilityTestSpecification", .Field = [](void* o) -> void* { return &static_cast<EquipmentInformationType*>(o)->EquipmentCapabilityTestSpecification; }},
};

constexpr MemberInfo kEquipmentTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<EquipmentType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<EquipmentType*>(o)->Description; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<EquipmentType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<EquipmentType*>(o)->HierarchyScope; }},
    {.Name = "EquipmentLevel", .JsonKey = "equipmentLevel", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "EquipmentLevel", .Field = [](void* o) -> void* { return &static_cast<EquipmentType*>(o)->EquipmentLevel; }},
    {.Name = "EquipmentAssetMapping", .JsonKey = "equipmentAssetMapping", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentAssetMappingType, .XmlName = "EquipmentAssetMapping", .Field = [](void* o) -> void* { return &static_cast<EquipmentType*>(o)->EquipmentAssetMapping; }},
    {.Name = "EquipmentProperty", .JsonKey = "equipmentProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentPropertyType, .XmlName = "EquipmentProperty", .Field = [](void* o) -> void* { return &static_cast<EquipmentType*>(o)->EquipmentProperty; }},
    {.Name = "Equipment", .JsonKey = "equipment", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentType, .XmlName = "Equipment", .Field = [](void* o) -> void* { return &static_cast<EquipmentType*>(o)->Equipment; }},
    {.Name = "EquipmentClassID", .JsonKey = "equipmentClassID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentClassIDType, .XmlName = "EquipmentClassID", .Field = [](void* o) -> void* { return &static_cast<EquipmentType*>(o)->EquipmentClassID; }},
    {.Name = "EquipmentCapabilityTestSpecificationID", .JsonKey = "equipmentCapabilityTestSpecificationID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentCapabilityTestSpecificationIDType, .XmlName = "EquipmentCapabilityTestSpecificationID", .Field = [](void* o) -> void* { return &static_cast<EquipmentType*>(o)->EquipmentCapabilityTestSpecificationID; }},
};

constexpr MemberInfo kEquipmentPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<EquipmentPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<EquipmentPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<EquipmentPropertyType*>(o)->Value; }},
    {.Name = "EquipmentProperty", .JsonKey = "equipmentProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentPropertyType, .XmlName = "EquipmentProperty", .Field = [](void* o) -> void* { return &static_cast<EquipmentPropertyType*>(o)->EquipmentProperty; }},
    {.Name = "EquipmentCapabilityTestSpecificationID", .JsonKey = "equipmentCapabilityTestSpecificationID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentCapabilityTestSpecificationIDType, .XmlName = "EquipmentCapabilityTestSpecificationID", .Field = [](void* o) -> void* { return &static_cast<EquipmentPropertyType*>(o)->EquipmentCapabilityTestSpecificationID; }},
    {.Name = "TestResult", .JsonKey = "testResult", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::TestResultType, .XmlName = "TestResult", .Field = [](void* o) -> void* { return &static_cast<EquipmentPropertyType*>(o)->TestResult; }},
};

constexpr MemberInfo kEquipmentClassTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<EquipmentClassType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<EquipmentClassType*>(o)->Description; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<EquipmentClassType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<EquipmentClassType*>(o)->HierarchyScope; }},
    {.Name = "EquipmentLevel", .JsonKey = "equipmentLevel", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "EquipmentLevel", .Field = [](void* o) -> void* { return &static_cast<EquipmentClassType*>(o)->EquipmentLevel; }},
    {.Name = "EquipmentClassProperty", .JsonKey = "equipmentClassProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentClassPropertyType, .XmlName = "EquipmentClassProperty", .Field = [](void* o) -> void* { return &static_cast<EquipmentClassType*>(o)->EquipmentClassProperty; }},
    {.Name = "EquipmentID", .JsonKey = "equipmentID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentIDType, .XmlName = "EquipmentID", .Field = [](void* o) -> void* { return &static_cast<EquipmentClassType*>(o)->EquipmentID; }},
    {.Name = "EquipmentCapabilityTestSpecificationID", .JsonKey = "equipmentCapabilityTestSpecificationID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentCapabilityTestSpecificationIDType, .XmlName = "EquipmentCapabilityTestSpecificationID", .Field = [](void* o) -> void* { return &static_cast<EquipmentClassType*>(o)->EquipmentCapabilityTestSpecificationID; }},
};

constexpr MemberInfo kEquipmentClassPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<EquipmentClassPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<EquipmentClassPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<EquipmentClassPropertyType*>(o)->Value; }},
    {.Name = "EquipmentClassProperty", .JsonKey = "equipmentClassProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentClassPropertyType, .XmlName = "EquipmentClassProperty", .Field = [](void* o) -> void* { return &static_cast<EquipmentClassPropertyType*>(o)->EquipmentClassProperty; }},
    {.Name = "EquipmentCapabilityTestSpecificationID", .JsonKey = "equipmentCapabilityTestSpecificationID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentCapabilityTestSpecificationIDType, .XmlName = "EquipmentCapabilityTestSpecificationID", .Field = [](void* o) -> void* { return &static_cast<EquipmentClassPropertyType*>(o)->EquipmentCapabilityTestSpecificationID; }},
};

constexpr MemberInfo kEquipmentCapabilityTestSpecificationTypeMembers[] = {
    {.Name = "Name", .JsonKey = "name", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::NameType, .XmlName = "Name", .Field = [](void* o) -> void* { return &static_cast<EquipmentCapabilityTestSpecificationType*>(o)->Name; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<EquipmentCapabilityTestSpecificationType*>(o)->Description; }},
    {.Name = "Version", .JsonKey = "version", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::VersionType, .XmlName = "Version", .Field = [](void* o) -> void* { return &static_cast<EquipmentCapabilityTestSpecificationType*>(o)->Version; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<EquipmentCapabilityTestSpecificationType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<EquipmentCapabilityTestSpecificationType*>(o)->HierarchyScope; }},
    {.Name = "TestedEquipmentProperty", .JsonKey = "testedEquipmentProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::TestedEquipmentPropertyType, .XmlName = "TestedEquipmentProperty", .Field = [](void* o) -> void* { return &static_cast<EquipmentCapabilityTestSpecificationType*>(o)->TestedEquipmentProperty; }},
    {.Name = "TestedEquipmentClassProperty", .JsonKey = "testedEquipmentClassProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::TestedEquipmentClassPropertyType, .XmlName = "TestedEquipmentClassProperty", .Field = [](void* o) -> void* { return &static_cast<EquipmentCapabilityTestSpecificationType*>(o)->TestedEquipmentClassProperty; }},
};

constexpr MemberInfo kTestedEquipmentPropertyTypeMembers[] = {
    {.Name = "EquipmentID", .JsonKey = "equipmentID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EquipmentIDType, .XmlName = "EquipmentID", .Field = [](void* o) -> void* { return &static_cast<TestedEquipmentPropertyType*>(o)->EquipmentID; }},
    {.Name = "PropertyID", .JsonKey = "propertyID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PropertyIDType, .XmlName = "PropertyID", .Field = [](void* o) -> void* { return &static_cast<TestedEquipmentPropertyType*>(o)->PropertyID; }},
};

constexpr MemberInfo kTestedEquipmentClassPropertyTypeMembers[] = {
    {.Name = "EquipmentClassID", .JsonKey = "equipmentClassID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EquipmentClassIDType, .XmlName = "EquipmentClassID", .Field = [](void* o) -> void* { return &static_cast<TestedEquipmentClassPropertyType*>(o)->EquipmentClassID; }},
    {.Name = "PropertyID", .JsonKey = "propertyID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PropertyIDType, .XmlName = "PropertyID", .Field = [](void* o) -> void* { return &static_cast<TestedEquipmentClassPropertyType*>(o)->PropertyID; }},
};

constexpr MemberInfo kGetEquipmentInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetEquipmentInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetEquipmentInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetEquipmentInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetEquipmentInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetEquipmentInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kGetEquipmentInformationTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetEquipmentInformationTypeDataArea*>(o)->Get; }},
    {.Name = "EquipmentInformation", .JsonKey = "equipmentInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentInformationType, .XmlName = "EquipmentInformation", .Field = [](void* o) -> void* { return &static_cast<GetEquipmentInformationTypeDataArea*>(o)->EquipmentInformation; }},
};

constexpr MemberInfo kShowEquipmentInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowEquipmentInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowEquipmentInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowEquipmentInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowEquipmentInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowEquipmentInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kShowEquipmentInformationTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowEquipmentInformationTypeDataArea*>(o)->Show; }},
    {.Name = "EquipmentInformation", .JsonKey = "equipmentInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentInformationType, .XmlName = "EquipmentInformation", .Field = [](void* o) -> void* { return &static_cast<ShowEquipmentInformationTypeDataArea*>(o)->EquipmentInformation; }},
};

constexpr MemberInfo kProcessEquipmentInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessEquipmentInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessEquipmentInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessEquipmentInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessEquipmentInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessEquipmentInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessEquipmentInformationTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessEquipmentInformationTypeDataArea*>(o)->Process; }},
    {.Name = "EquipmentInformation", .JsonKey = "equipmentInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentInformationType, .XmlName = "EquipmentInformation", .Field = [](void* o) -> void* { return &static_cast<ProcessEquipmentInformationTypeDataArea*>(o)->EquipmentInformation; }},
};

constexpr MemberInfo kAcknowledgeEquipmentInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeEquipmentInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeEquipmentInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeEquipmentInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeEquipmentInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeEquipmentInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeEquipmentInformationTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeEquipmentInformationTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "EquipmentInformation", .JsonKey = "equipmentInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentInformationType, .XmlName = "EquipmentInformation", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeEquipmentInformationTypeDataArea*>(o)->EquipmentInformation; }},
};

constexpr MemberInfo kChangeEquipmentInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeEquipmentInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeEquipmentInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeEquipmentInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeEquipmentInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeEquipmentInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeEquipmentInformationTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeEquipmentInformationTypeDataArea*>(o)->Change; }},
    {.Name = "EquipmentInformation", .JsonKey = "equipmentInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentInformationType, .XmlName = "EquipmentInformation", .Field = [](void* o) -> void* { return &static_cast<ChangeEquipmentInformationTypeDataArea*>(o)->EquipmentInformation; }},
};

constexpr MemberInfo kRespondEquipmentInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondEquipmentInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondEquipmentInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondEquipmentInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondEquipmentInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondEquipmentInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondEquipmentInformationTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondEquipmentInformationTypeDataArea*>(o)->Respond; }},
    {.Name = "EquipmentInformation", .JsonKey = "equipmentInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentInformationType, .XmlName = "EquipmentInformation", .Field = [](void* o) -> void* { return &static_cast<RespondEquipmentInformationTypeDataArea*>(o)->EquipmentInformation; }},
};

constexpr MemberInfo kCancelEquipmentInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelEquipmentInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelEquipmentInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelEquipmentInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelEquipmentInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelEquipmentInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelEquipmentInformationTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelEquipmentInformationTypeDataArea*>(o)->Cancel; }},
    {.Name = "EquipmentInformation", .JsonKey = "equipmentInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentInformationType, .XmlName = "EquipmentInformation", .Field = [](void* o) -> void* { return &static_cast<CancelEquipmentInformationTypeDataArea*>(o)->EquipmentInformation; }},
};

constexpr MemberInfo kSyncEquipmentInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncEquipmentInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncEquipmentInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncEquipmentInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncEquipmentInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncEquipmentInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncEquipmentInformationTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncEquipmentInformationTypeDataArea*>(o)->Sync; }},
    {.Name = "EquipmentInformation", .JsonKey = "equipmentInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentInformationType, .XmlName = "EquipmentInformation", .Field = [](void* o) -> void* { return &static_cast<SyncEquipmentInformationTypeDataArea*>(o)->EquipmentInformation; }},
};

constexpr MemberInfo kGetEquipmentClassTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetEquipmentClassType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetEquipmentClassTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetEquipmentClassType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetEquipmentClassType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetEquipmentClassType*>(o)->versionID; }},
};

constexpr MemberInfo kGetEquipmentClassTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetEquipmentClassTypeDataArea*>(o)->Get; }},
    {.Name = "EquipmentClass", .JsonKey = "equipmentClass", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentClassType, .XmlName = "EquipmentClass", .Field = [](void* o) -> void* { return &static_cast<GetEquipmentClassTypeDataArea*>(o)->EquipmentClass; }},
};

constexpr MemberInfo kShowEquipmentClassTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowEquipmentClassType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowEquipmentClassTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowEquipmentClassType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowEquipmentClassType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowEquipmentClassType*>(o)->versionID; }},
};

constexpr MemberInfo kShowEquipmentClassTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowEquipmentClassTypeDataArea*>(o)->Show; }},
    {.Name = "EquipmentClass", .JsonKey = "equipmentClass", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentClassType, .XmlName = "EquipmentClass", .Field = [](void* o) -> void* { return &static_cast<ShowEquipmentClassTypeDataArea*>(o)->EquipmentClass; }},
};

constexpr MemberInfo kProcessEquipmentClassTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessEquipmentClassType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessEquipmentClassTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessEquipmentClassType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessEquipmentClassType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessEquipmentClassType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessEquipmentClassTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessEquipmentClassTypeDataArea*>(o)->Process; }},
    {.Name = "EquipmentClass", .JsonKey = "equipmentClass", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentClassType, .XmlName = "EquipmentClass", .Field = [](void* o) -> void* { return &static_cast<ProcessEquipmentClassTypeDataArea*>(o)->EquipmentClass; }},
};

constexpr MemberInfo kAcknowledgeEquipmentClassTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeEquipmentClassType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeEquipmentClassTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeEquipmentClassType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeEquipmentClassType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeEquipmentClassType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeEquipmentClassTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeEquipmentClassTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "EquipmentClass", .JsonKey = "equipmentClass", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentClassType, .XmlName = "EquipmentClass", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeEquipmentClassTypeDataArea*>(o)->EquipmentClass; }},
};

constexpr MemberInfo kChangeEquipmentClassTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeEquipmentClassType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeEquipmentClassTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeEquipmentClassType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeEquipmentClassType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeEquipmentClassType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeEquipmentClassTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeEquipmentClassTypeDataArea*>(o)->Change; }},
    {.Name = "EquipmentClass", .JsonKey = "equipmentClass", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentClassType, .XmlName = "EquipmentClass", .Field = [](void* o) -> void* { return &static_cast<ChangeEquipmentClassTypeDataArea*>(o)->EquipmentClass; }},
};

constexpr MemberInfo kRespondEquipmentClassTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondEquipmentClassType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondEquipmentClassTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondEquipmentClassType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondEquipmentClassType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondEquipmentClassType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondEquipmentClassTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondEquipmentClassTypeDataArea*>(o)->Respond; }},
    {.Name = "EquipmentClass", .JsonKey = "equipmentClass", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentClassType, .XmlName = "EquipmentClass", .Field = [](void* o) -> void* { return &static_cast<RespondEquipmentClassTypeDataArea*>(o)->EquipmentClass; }},
};

constexpr MemberInfo kCancelEquipmentClassTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelEquipmentClassType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelEquipmentClassTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelEquipmentClassType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelEquipmentClassType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelEquipmentClassType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelEquipmentClassTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelEquipmentClassTypeDataArea*>(o)->Cancel; }},
    {.Name = "EquipmentClass", .JsonKey = "equipmentClass", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentClassType, .XmlName = "EquipmentClass", .Field = [](void* o) -> void* { return &static_cast<CancelEquipmentClassTypeDataArea*>(o)->EquipmentClass; }},
};

constexpr MemberInfo kSyncEquipmentClassTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncEquipmentClassType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncEquipmentClassTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncEquipmentClassType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncEquipmentClassType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncEquipmentClassType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncEquipmentClassTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncEquipmentClassTypeDataArea*>(o)->Sync; }},
    {.Name = "EquipmentClass", .JsonKey = "equipmentClass", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentClassType, .XmlName = "EquipmentClass", .Field = [](void* o) -> void* { return &static_cast<SyncEquipmentClassTypeDataArea*>(o)->EquipmentClass; }},
};

constexpr MemberInfo kGetEquipmentTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetEquipmentType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetEquipmentTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetEquipmentType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetEquipmentType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetEquipmentType*>(o)->versionID; }},
};

constexpr MemberInfo kGetEquipmentTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetEquipmentTypeDataArea*>(o)->Get; }},
    {.Name = "Equipment", .JsonKey = "equipment", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentType, .XmlName = "Equipment", .Field = [](void* o) -> void* { return &static_cast<GetEquipmentTypeDataArea*>(o)->Equipment; }},
};

constexpr MemberInfo kShowEquipmentTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowEquipmentType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowEquipmentTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowEquipmentType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowEquipmentType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowEquipmentType*>(o)->versionID; }},
};

constexpr MemberInfo kShowEquipmentTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowEquipmentTypeDataArea*>(o)->Show; }},
    {.Name = "Equipment", .JsonKey = "equipment", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentType, .XmlName = "Equipment", .Field = [](void* o) -> void* { return &static_cast<ShowEquipmentTypeDataArea*>(o)->Equipment; }},
};

constexpr MemberInfo kProcessEquipmentTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessEquipmentType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessEquipmentTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessEquipmentType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessEquipmentType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessEquipmentType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessEquipmentTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessEquipmentTypeDataArea*>(o)->Process; }},
    {.Name = "Equipment", .JsonKey = "equipment", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentType, .XmlName = "Equipment", .Field = [](void* o) -> void* { return &static_cast<ProcessEquipmentTypeDataArea*>(o)->Equipment; }},
};

constexpr MemberInfo kAcknowledgeEquipmentTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeEquipmentType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeEquipmentTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeEquipmentType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeEquipmentType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeEquipmentType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeEquipmentTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeEquipmentTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "Equipment", .JsonKey = "equipment", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentType, .XmlName = "Equipment", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeEquipmentTypeDataArea*>(o)->Equipment; }},
};

constexpr MemberInfo kChangeEquipmentTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeEquipmentType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeEquipmentTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeEquipmentType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeEquipmentType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeEquipmentType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeEquipmentTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeEquipmentTypeDataArea*>(o)->Change; }},
    {.Name = "Equipment", .JsonKey = "equipment", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentType, .XmlName = "Equipment", .Field = [](void* o) -> void* { return &static_cast<ChangeEquipmentTypeDataArea*>(o)->Equipment; }},
};

constexpr MemberInfo kRespondEquipmentTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondEquipmentType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondEquipmentTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondEquipmentType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondEquipmentType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondEquipmentType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondEquipmentTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondEquipmentTypeDataArea*>(o)->Respond; }},
    {.Name = "Equipment", .JsonKey = "equipment", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentType, .XmlName = "Equipment", .Field = [](void* o) -> void* { return &static_cast<RespondEquipmentTypeDataArea*>(o)->Equipment; }},
};

constexpr MemberInfo kCancelEquipmentTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelEquipmentType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelEquipmentTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelEquipmentType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelEquipmentType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelEquipmentType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelEquipmentTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelEquipmentTypeDataArea*>(o)->Cancel; }},
    {.Name = "Equipment", .JsonKey = "equipment", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentType, .XmlName = "Equipment", .Field = [](void* o) -> void* { return &static_cast<CancelEquipmentTypeDataArea*>(o)->Equipment; }},
};

constexpr MemberInfo kSyncEquipmentTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncEquipmentType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncEquipmentTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncEquipmentType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncEquipmentType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncEquipmentType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncEquipmentTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncEquipmentTypeDataArea*>(o)->Sync; }},
    {.Name = "Equipment", .JsonKey = "equipment", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentType, .XmlName = "Equipment", .Field = [](void* o) -> void* { return &static_cast<SyncEquipmentTypeDataArea*>(o)->Equipment; }},
};

constexpr MemberInfo kGetEquipmentCapabilityTestSpecTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetEquipmentCapabilityTestSpecType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetEquipmentCapabilityTestSpecTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetEquipmentCapabilityTestSpecType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetEquipmentCapabilityTestSpecType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetEquipmentCapabilityTestSpecType*>(o)->versionID; }},
};

constexpr MemberInfo kGetEquipmentCapabilityTestSpecTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetEquipmentCapabilityTestSpecTypeDataArea*>(o)->Get; }},
    {.Name = "EquipmentCapabilityTestSpec", .JsonKey = "equipmentCapabilityTestSpec", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentCapabilityTestSpecificationType, .XmlName = "EquipmentCapabilityTestSpec", .Field = [](void* o) -> void* { return &static_cast<GetEquipmentCapabilityTestSpecTypeDataArea*>(o)->EquipmentCapabilityTestSpec; }},
};

constexpr MemberInfo kShowEquipmentCapabilityTestSpecTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowEquipmentCapabilityTestSpecType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowEquipmentCapabilityTestSpecTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowEquipmentCapabilityTestSpecType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowEquipmentCapabilityTestSpecType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowEquipmentCapabilityTestSpecType*>(o)->versionID; }},
};

constexpr MemberInfo kShowEquipmentCapabilityTestSpecTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowEquipmentCapabilityTestSpecTypeDataArea*>(o)->Show; }},
    {.Name = "EquipmentCapabilityTestSpec", .JsonKey = "equipmentCapabilityTestSpec", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentCapabilityTestSpecificationType, .XmlName = "EquipmentCapabilityTestSpec", .Field = [](void* o) -> void* { return &static_cast<ShowEquipmentCapabilityTestSpecTypeDataArea*>(o)->EquipmentCapabilityTestSpec; }},
};

constexpr MemberInfo kProcessEquipmentCapabilityTestSpecTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessEquipmentCapabilityTestSpecType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessEquipmentCapabilityTestSpecTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessEquipmentCapabilityTestSpecType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessEquipmentCapabilityTestSpecType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessEquipmentCapabilityTestSpecType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessEquipmentCapabilityTestSpecTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessEquipmentCapabilityTestSpecTypeDataArea*>(o)->Process; }},
    {.Name = "EquipmentCapabilityTestSpec", .JsonKey = "equipmentCapabilityTestSpec", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentCapabilityTestSpecificationType, .XmlName = "EquipmentCapabilityTestSpec", .Field = [](void* o) -> void* { return &static_cast<ProcessEquipmentCapabilityTestSpecTypeDataArea*>(o)->EquipmentCapabilityTestSpec; }},
};

constexpr MemberInfo kAcknowledgeEquipmentCapabilityTestSpecTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeEquipmentCapabilityTestSpecType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeEquipmentCapabilityTestSpecTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeEquipmentCapabilityTestSpecType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeEquipmentCapabilityTestSpecType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeEquipmentCapabilityTestSpecType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeEquipmentCapabilityTestSpecTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeEquipmentCapabilityTestSpecTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "EquipmentCapabilityTestSpec", .JsonKey = "equipmentCapabilityTestSpec", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentCapabilityTestSpecificationType, .XmlName = "EquipmentCapabilityTestSpec", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeEquipmentCapabilityTestSpecTypeDataArea*>(o)->EquipmentCapabilityTestSpec; }},
};

constexpr MemberInfo kChangeEquipmentCapabilityTestSpecTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeEquipmentCapabilityTestSpecType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeEquipmentCapabilityTestSpecTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeEquipmentCapabilityTestSpecType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeEquipmentCapabilityTestSpecType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeEquipmentCapabilityTestSpecType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeEquipmentCapabilityTestSpecTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeEquipmentCapabilityTestSpecTypeDataArea*>(o)->Change; }},
    {.Name = "EquipmentCapabilityTestSpec", .JsonKey = "equipmentCapabilityTestSpec", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentCapabilityTestSpecificationType, .XmlName = "EquipmentCapabilityTestSpec", .Field = [](void* o) -> void* { return &static_cast<ChangeEquipmentCapabilityTestSpecTypeDataArea*>(o)->EquipmentCapabilityTestSpec; }},
};

constexpr MemberInfo kRespondEquipmentCapabilityTestSpecTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondEquipmentCapabilityTestSpecType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondEquipmentCapabilityTestSpecTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondEquipmentCapabilityTestSpecType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondEquipmentCapabilityTestSpecType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondEquipmentCapabilityTestSpecType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondEquipmentCapabilityTestSpecTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondEquipmentCapabilityTestSpecTypeDataArea*>(o)->Respond; }},
    {.Name = "EquipmentCapabilityTestSpec", .JsonKey = "equipmentCapabilityTestSpec", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentCapabilityTestSpecificationType, .XmlName = "EquipmentCapabilityTestSpec", .Field = [](void* o) -> void* { return &static_cast<RespondEquipmentCapabilityTestSpecTypeDataArea*>(o)->EquipmentCapabilityTestSpec; }},
};

constexpr MemberInfo kCancelEquipmentCapabilityTestSpecTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelEquipmentCapabilityTestSpecType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelEquipmentCapabilityTestSpecTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelEquipmentCapabilityTestSpecType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelEquipmentCapabilityTestSpecType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelEquipmentCapabilityTestSpecType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelEquipmentCapabilityTestSpecTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelEquipmentCapabilityTestSpecTypeDataArea*>(o)->Cancel; }},
    {.Name = "EquipmentCapabilityTestSpec", .JsonKey = "equipmentCapabilityTestSpec", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentCapabilityTestSpecificationType, .XmlName = "EquipmentCapabilityTestSpec", .Field = [](void* o) -> void* { return &static_cast<CancelEquipmentCapabilityTestSpecTypeDataArea*>(o)->EquipmentCapabilityTestSpec; }},
};

}  // namespace

constinit const ClassInfo Classes::EquipmentInformationType{
    .Name = "EquipmentInformationType",
    .Kind = ClassKind::Object,
    .Members = kEquipmentInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::EquipmentInformationType>,
    .ListOperations = &ListOpsFor<v0600::EquipmentInformationType>,
    .XmlRootElement = "EquipmentInformation"};

constinit const ClassInfo Classes::EquipmentType{
    .Name = "EquipmentType",
    .Kind = ClassKind::Object,
    .Members = kEquipmentTypeMembers,
    .Ops = &ObjectOpsFor<v0600::EquipmentType>,
    .ListOperations = &ListOpsFor<v0600::EquipmentType>,
    .XmlRootElement = "Equipment"};

constinit const ClassInfo Classes::EquipmentPropertyType{
    .Name = "EquipmentPropertyType",
    .Kind = ClassKind::Object,
    .Members = kEquipmentPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::EquipmentPropertyType>,
    .ListOperations = &ListOpsFor<v0600::EquipmentPropertyType>};

constinit const ClassInfo Classes::EquipmentClassType{
    .Name = "EquipmentClassType",
    .Kind = ClassKind::Object,
    .Members = kEquipmentClassTypeMembers,
    .Ops = &ObjectOpsFor<v0600::EquipmentClassType>,
    .ListOperations = &ListOpsFor<v0600::EquipmentClassType>,
    .XmlRootElement = "EquipmentClass"};

constinit const ClassInfo Classes::EquipmentClassPropertyType{
    .Name = "EquipmentClassPropertyType",
    .Kind = ClassKind::Object,
    .Members = kEquipmentClassPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::EquipmentClassPropertyType>,
    .ListOperations = &ListOpsFor<v0600::EquipmentClassPropertyType>};

constinit const ClassInfo Classes::EquipmentCapabilityTestSpecificationType{
    .Name = "EquipmentCapabilityTestSpecificationType",
    .Kind = ClassKind::Object,
    .Members = kEquipmentCapabilityTestSpecificationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::EquipmentCapabilityTestSpecificationType>,
    .ListOperations = &ListOpsFor<v0600::EquipmentCapabilityTestSpecificationType>,
    .XmlRootElement = "EquipmentCapabilityTestSpecification"};

constinit const ClassInfo Classes::TestedEquipmentPropertyType{
    .Name = "TestedEquipmentPropertyType",
    .Kind = ClassKind::Object,
    .Members = kTestedEquipmentPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::TestedEquipmentPropertyType>,
    .ListOperations = &ListOpsFor<v0600::TestedEquipmentPropertyType>};

constinit const ClassInfo Classes::TestedEquipmentClassPropertyType{
    .Name = "TestedEquipmentClassPropertyType",
    .Kind = ClassKind::Object,
    .Members = kTestedEquipmentClassPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::TestedEquipmentClassPropertyType>,
    .ListOperations = &ListOpsFor<v0600::TestedEquipmentClassPropertyType>};

constinit const ClassInfo Classes::GetEquipmentInformationType{
    .Name = "GetEquipmentInformationType",
    .Kind = ClassKind::Message,
    .Members = kGetEquipmentInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetEquipmentInformationType>,
    .XmlRootElement = "GetEquipmentInformation"};

constinit const ClassInfo Classes::GetEquipmentInformationTypeDataArea{
    .Name = "GetEquipmentInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetEquipmentInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetEquipmentInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetEquipmentInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowEquipmentInformationType{
    .Name = "ShowEquipmentInformationType",
    .Kind = ClassKind::Message,
    .Members = kShowEquipmentInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowEquipmentInformationType>,
    .XmlRootElement = "ShowEquipmentInformation"};

constinit const ClassInfo Classes::ShowEquipmentInformationTypeDataArea{
    .Name = "ShowEquipmentInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowEquipmentInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowEquipmentInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowEquipmentInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessEquipmentInformationType{
    .Name = "ProcessEquipmentInformationType",
    .Kind = ClassKind::Message,
    .Members = kProcessEquipmentInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessEquipmentInformationType>,
    .XmlRootElement = "ProcessEquipmentInformation"};

constinit const ClassInfo Classes::ProcessEquipmentInformationTypeDataArea{
    .Name = "ProcessEquipmentInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessEquipmentInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessEquipmentInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessEquipmentInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeEquipmentInformationType{
    .Name = "AcknowledgeEquipmentInformationType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeEquipmentInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeEquipmentInformationType>,
    .XmlRootElement = "AcknowledgeEquipmentInformation"};

constinit const ClassInfo Classes::AcknowledgeEquipmentInformationTypeDataArea{
    .Name = "AcknowledgeEquipmentInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeEquipmentInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeEquipmentInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeEquipmentInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeEquipmentInformationType{
    .Name = "ChangeEquipmentInformationType",
    .Kind = ClassKind::Message,
    .Members = kChangeEquipmentInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeEquipmentInformationType>,
    .XmlRootElement = "ChangeEquipmentInformation"};

constinit const ClassInfo Classes::ChangeEquipmentInformationTypeDataArea{
    .Name = "ChangeEquipmentInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeEquipmentInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeEquipmentInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeEquipmentInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondEquipmentInformationType{
    .Name = "RespondEquipmentInformationType",
    .Kind = ClassKind::Message,
    .Members = kRespondEquipmentInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondEquipmentInformationType>,
    .XmlRootElement = "RespondEquipmentInformation"};

constinit const ClassInfo Classes::RespondEquipmentInformationTypeDataArea{
    .Name = "RespondEquipmentInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondEquipmentInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondEquipmentInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondEquipmentInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelEquipmentInformationType{
    .Name = "CancelEquipmentInformationType",
    .Kind = ClassKind::Message,
    .Members = kCancelEquipmentInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelEquipmentInformationType>,
    .XmlRootElement = "CancelEquipmentInformation"};

constinit const ClassInfo Classes::CancelEquipmentInformationTypeDataArea{
    .Name = "CancelEquipmentInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelEquipmentInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelEquipmentInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelEquipmentInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncEquipmentInformationType{
    .Name = "SyncEquipmentInformationType",
    .Kind = ClassKind::Message,
    .Members = kSyncEquipmentInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncEquipmentInformationType>,
    .XmlRootElement = "SyncEquipmentInformation"};

constinit const ClassInfo Classes::SyncEquipmentInformationTypeDataArea{
    .Name = "SyncEquipmentInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncEquipmentInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncEquipmentInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncEquipmentInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::GetEquipmentClassType{
    .Name = "GetEquipmentClassType",
    .Kind = ClassKind::Message,
    .Members = kGetEquipmentClassTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetEquipmentClassType>,
    .XmlRootElement = "GetEquipmentClass"};

constinit const ClassInfo Classes::GetEquipmentClassTypeDataArea{
    .Name = "GetEquipmentClassTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetEquipmentClassTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetEquipmentClassTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetEquipmentClassTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowEquipmentClassType{
    .Name = "ShowEquipmentClassType",
    .Kind = ClassKind::Message,
    .Members = kShowEquipmentClassTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowEquipmentClassType>,
    .XmlRootElement = "ShowEquipmentClass"};

constinit const ClassInfo Classes::ShowEquipmentClassTypeDataArea{
    .Name = "ShowEquipmentClassTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowEquipmentClassTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowEquipmentClassTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowEquipmentClassTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessEquipmentClassType{
    .Name = "ProcessEquipmentClassType",
    .Kind = ClassKind::Message,
    .Members = kProcessEquipmentClassTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessEquipmentClassType>,
    .XmlRootElement = "ProcessEquipmentClass"};

constinit const ClassInfo Classes::ProcessEquipmentClassTypeDataArea{
    .Name = "ProcessEquipmentClassTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessEquipmentClassTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessEquipmentClassTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessEquipmentClassTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeEquipmentClassType{
    .Name = "AcknowledgeEquipmentClassType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeEquipmentClassTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeEquipmentClassType>,
    .XmlRootElement = "AcknowledgeEquipmentClass"};

constinit const ClassInfo Classes::AcknowledgeEquipmentClassTypeDataArea{
    .Name = "AcknowledgeEquipmentClassTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeEquipmentClassTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeEquipmentClassTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeEquipmentClassTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeEquipmentClassType{
    .Name = "ChangeEquipmentClassType",
    .Kind = ClassKind::Message,
    .Members = kChangeEquipmentClassTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeEquipmentClassType>,
    .XmlRootElement = "ChangeEquipmentClass"};

constinit const ClassInfo Classes::ChangeEquipmentClassTypeDataArea{
    .Name = "ChangeEquipmentClassTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeEquipmentClassTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeEquipmentClassTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeEquipmentClassTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondEquipmentClassType{
    .Name = "RespondEquipmentClassType",
    .Kind = ClassKind::Message,
    .Members = kRespondEquipmentClassTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondEquipmentClassType>,
    .XmlRootElement = "RespondEquipmentClass"};

constinit const ClassInfo Classes::RespondEquipmentClassTypeDataArea{
    .Name = "RespondEquipmentClassTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondEquipmentClassTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondEquipmentClassTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondEquipmentClassTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelEquipmentClassType{
    .Name = "CancelEquipmentClassType",
    .Kind = ClassKind::Message,
    .Members = kCancelEquipmentClassTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelEquipmentClassType>,
    .XmlRootElement = "CancelEquipmentClass"};

constinit const ClassInfo Classes::CancelEquipmentClassTypeDataArea{
    .Name = "CancelEquipmentClassTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelEquipmentClassTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelEquipmentClassTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelEquipmentClassTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncEquipmentClassType{
    .Name = "SyncEquipmentClassType",
    .Kind = ClassKind::Message,
    .Members = kSyncEquipmentClassTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncEquipmentClassType>,
    .XmlRootElement = "SyncEquipmentClass"};

constinit const ClassInfo Classes::SyncEquipmentClassTypeDataArea{
    .Name = "SyncEquipmentClassTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncEquipmentClassTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncEquipmentClassTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncEquipmentClassTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::GetEquipmentType{
    .Name = "GetEquipmentType",
    .Kind = ClassKind::Message,
    .Members = kGetEquipmentTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetEquipmentType>,
    .XmlRootElement = "GetEquipment"};

constinit const ClassInfo Classes::GetEquipmentTypeDataArea{
    .Name = "GetEquipmentTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetEquipmentTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetEquipmentTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetEquipmentTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowEquipmentType{
    .Name = "ShowEquipmentType",
    .Kind = ClassKind::Message,
    .Members = kShowEquipmentTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowEquipmentType>,
    .XmlRootElement = "ShowEquipment"};

constinit const ClassInfo Classes::ShowEquipmentTypeDataArea{
    .Name = "ShowEquipmentTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowEquipmentTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowEquipmentTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowEquipmentTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessEquipmentType{
    .Name = "ProcessEquipmentType",
    .Kind = ClassKind::Message,
    .Members = kProcessEquipmentTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessEquipmentType>,
    .XmlRootElement = "ProcessEquipment"};

constinit const ClassInfo Classes::ProcessEquipmentTypeDataArea{
    .Name = "ProcessEquipmentTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessEquipmentTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessEquipmentTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessEquipmentTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeEquipmentType{
    .Name = "AcknowledgeEquipmentType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeEquipmentTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeEquipmentType>,
    .XmlRootElement = "AcknowledgeEquipment"};

constinit const ClassInfo Classes::AcknowledgeEquipmentTypeDataArea{
    .Name = "AcknowledgeEquipmentTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeEquipmentTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeEquipmentTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeEquipmentTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeEquipmentType{
    .Name = "ChangeEquipmentType",
    .Kind = ClassKind::Message,
    .Members = kChangeEquipmentTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeEquipmentType>,
    .XmlRootElement = "ChangeEquipment"};

constinit const ClassInfo Classes::ChangeEquipmentTypeDataArea{
    .Name = "ChangeEquipmentTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeEquipmentTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeEquipmentTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeEquipmentTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondEquipmentType{
    .Name = "RespondEquipmentType",
    .Kind = ClassKind::Message,
    .Members = kRespondEquipmentTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondEquipmentType>,
    .XmlRootElement = "RespondEquipment"};

constinit const ClassInfo Classes::RespondEquipmentTypeDataArea{
    .Name = "RespondEquipmentTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondEquipmentTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondEquipmentTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondEquipmentTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelEquipmentType{
    .Name = "CancelEquipmentType",
    .Kind = ClassKind::Message,
    .Members = kCancelEquipmentTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelEquipmentType>,
    .XmlRootElement = "CancelEquipment"};

constinit const ClassInfo Classes::CancelEquipmentTypeDataArea{
    .Name = "CancelEquipmentTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelEquipmentTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelEquipmentTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelEquipmentTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncEquipmentType{
    .Name = "SyncEquipmentType",
    .Kind = ClassKind::Message,
    .Members = kSyncEquipmentTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncEquipmentType>,
    .XmlRootElement = "SyncEquipment"};

constinit const ClassInfo Classes::SyncEquipmentTypeDataArea{
    .Name = "SyncEquipmentTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncEquipmentTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncEquipmentTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncEquipmentTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::GetEquipmentCapabilityTestSpecType{
    .Name = "GetEquipmentCapabilityTestSpecType",
    .Kind = ClassKind::Message,
    .Members = kGetEquipmentCapabilityTestSpecTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetEquipmentCapabilityTestSpecType>,
    .XmlRootElement = "GetEquipmentCapabilityTestSpec"};

constinit const ClassInfo Classes::GetEquipmentCapabilityTestSpecTypeDataArea{
    .Name = "GetEquipmentCapabilityTestSpecTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetEquipmentCapabilityTestSpecTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetEquipmentCapabilityTestSpecTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetEquipmentCapabilityTestSpecTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowEquipmentCapabilityTestSpecType{
    .Name = "ShowEquipmentCapabilityTestSpecType",
    .Kind = ClassKind::Message,
    .Members = kShowEquipmentCapabilityTestSpecTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowEquipmentCapabilityTestSpecType>,
    .XmlRootElement = "ShowEquipmentCapabilityTestSpec"};

constinit const ClassInfo Classes::ShowEquipmentCapabilityTestSpecTypeDataArea{
    .Name = "ShowEquipmentCapabilityTestSpecTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowEquipmentCapabilityTestSpecTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowEquipmentCapabilityTestSpecTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowEquipmentCapabilityTestSpecTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessEquipmentCapabilityTestSpecType{
    .Name = "ProcessEquipmentCapabilityTestSpecType",
    .Kind = ClassKind::Message,
    .Members = kProcessEquipmentCapabilityTestSpecTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessEquipmentCapabilityTestSpecType>,
    .XmlRootElement = "ProcessEquipmentCapabilityTestSpec"};

constinit const ClassInfo Classes::ProcessEquipmentCapabilityTestSpecTypeDataArea{
    .Name = "ProcessEquipmentCapabilityTestSpecTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessEquipmentCapabilityTestSpecTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessEquipmentCapabilityTestSpecTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessEquipmentCapabilityTestSpecTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeEquipmentCapabilityTestSpecType{
    .Name = "AcknowledgeEquipmentCapabilityTestSpecType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeEquipmentCapabilityTestSpecTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeEquipmentCapabilityTestSpecType>,
    .XmlRootElement = "AcknowledgeEquipmentCapabilityTestSpec"};

constinit const ClassInfo Classes::AcknowledgeEquipmentCapabilityTestSpecTypeDataArea{
    .Name = "AcknowledgeEquipmentCapabilityTestSpecTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeEquipmentCapabilityTestSpecTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeEquipmentCapabilityTestSpecTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeEquipmentCapabilityTestSpecTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeEquipmentCapabilityTestSpecType{
    .Name = "ChangeEquipmentCapabilityTestSpecType",
    .Kind = ClassKind::Message,
    .Members = kChangeEquipmentCapabilityTestSpecTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeEquipmentCapabilityTestSpecType>,
    .XmlRootElement = "ChangeEquipmentCapabilityTestSpec"};

constinit const ClassInfo Classes::ChangeEquipmentCapabilityTestSpecTypeDataArea{
    .Name = "ChangeEquipmentCapabilityTestSpecTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeEquipmentCapabilityTestSpecTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeEquipmentCapabilityTestSpecTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeEquipmentCapabilityTestSpecTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondEquipmentCapabilityTestSpecType{
    .Name = "RespondEquipmentCapabilityTestSpecType",
    .Kind = ClassKind::Message,
    .Members = kRespondEquipmentCapabilityTestSpecTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondEquipmentCapabilityTestSpecType>,
    .XmlRootElement = "RespondEquipmentCapabilityTestSpec"};

constinit const ClassInfo Classes::RespondEquipmentCapabilityTestSpecTypeDataArea{
    .Name = "RespondEquipmentCapabilityTestSpecTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondEquipmentCapabilityTestSpecTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondEquipmentCapabilityTestSpecTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondEquipmentCapabilityTestSpecTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelEquipmentCapabilityTestSpecType{
    .Name = "CancelEquipmentCapabilityTestSpecType",
    .Kind = ClassKind::Message,
    .Members = kCancelEquipmentCapabilityTestSpecTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelEquipmentCapabilityTestSpecType>,
    .XmlRootElement = "CancelEquipmentCapabilityTestSpec"};

constinit const ClassInfo Classes::CancelEquipmentCapabilityTestSpecTypeDataArea{
    .Name = "CancelEquipmentCapabilityTestSpecTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelEquipmentCapabilityTestSpecTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelEquipmentCapabilityTestSpecTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelEquipmentCapabilityTestSpecTypeDataArea>,
    .XmlAnonymous = true};

}  // namespace Zyvo::Isa95::B2MML::v0600
