// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#include "isa95/b2mml/ClassOps.hpp"
#include "isa95/b2mml/generated/PhysicalAsset.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

ZYVO_B2MML_CLASS_DEFAULTS(PhysicalAssetInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(PhysicalAssetType);

ZYVO_B2MML_CLASS_DEFAULTS(PhysicalAssetPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(PhysicalAssetClassType);

ZYVO_B2MML_CLASS_DEFAULTS(PhysicalAssetClassPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(PhysicalAssetCapabilityTestSpecificationType);

ZYVO_B2MML_CLASS_DEFAULTS(TestedPhysicalAssetPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(TestedPhysicalAssetClassPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(GetPhysicalAssetInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(GetPhysicalAssetInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowPhysicalAssetInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowPhysicalAssetInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessPhysicalAssetInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessPhysicalAssetInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgePhysicalAssetInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgePhysicalAssetInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangePhysicalAssetInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangePhysicalAssetInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondPhysicalAssetInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondPhysicalAssetInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelPhysicalAssetInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelPhysicalAssetInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncPhysicalAssetInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncPhysicalAssetInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(GetPhysicalAssetClassType);

ZYVO_B2MML_CLASS_DEFAULTS(GetPhysicalAssetClassTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowPhysicalAssetClassType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowPhysicalAssetClassTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessPhysicalAssetClassType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessPhysicalAssetClassTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgePhysicalAssetClassType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgePhysicalAssetClassTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangePhysicalAssetClassType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangePhysicalAssetClassTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondPhysicalAssetClassType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondPhysicalAssetClassTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelPhysicalAssetClassType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelPhysicalAssetClassTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncPhysicalAssetClassType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncPhysicalAssetClassTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(GetPhysicalAssetType);

ZYVO_B2MML_CLASS_DEFAULTS(GetPhysicalAssetTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowPhysicalAssetType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowPhysicalAssetTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessPhysicalAssetType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessPhysicalAssetTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgePhysicalAssetType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgePhysicalAssetTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangePhysicalAssetType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangePhysicalAssetTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondPhysicalAssetType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondPhysicalAssetTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelPhysicalAssetType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelPhysicalAssetTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncPhysicalAssetType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncPhysicalAssetTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(GetPhysicalAssetCapabilityTestSpecType);

ZYVO_B2MML_CLASS_DEFAULTS(GetPhysicalAssetCapabilityTestSpecTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowPhysicalAssetCapabilityTestSpecType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowPhysicalAssetCapabilityTestSpecTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessPhysicalAssetCapabilityTestSpecType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessPhysicalAssetCapabilityTestSpecTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgePhysicalAssetCapabilityTestSpecType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgePhysicalAssetCapabilityTestSpecTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangePhysicalAssetCapabilityTestSpecType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangePhysicalAssetCapabilityTestSpecTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondPhysicalAssetCapabilityTestSpecType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondPhysicalAssetCapabilityTestSpecTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelPhysicalAssetCapabilityTestSpecType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelPhysicalAssetCapabilityTestSpecTypeDataArea);

namespace {

constexpr MemberInfo kPhysicalAssetInformationTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetInformationType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetInformationType*>(o)->Description; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetInformationType*>(o)->HierarchyScope; }},
    {.Name = "PublishedDate", .JsonKey = "publishedDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PublishedDateType, .XmlName = "PublishedDate", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetInformationType*>(o)->PublishedDate; }},
    {.Name = "PhysicalAsset", .JsonKey = "physicalAsset", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetType, .XmlName = "PhysicalAsset", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetInformationType*>(o)->PhysicalAsset; }},
    {.Name = "PhysicalAssetClass", .JsonKey = "physicalAssetClass", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetClassType, .XmlName = "PhysicalAssetClass", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetInformationType*>(o)->PhysicalAssetClass; }},
    {.Name = "PhysicalAssetCapabilityTestSpecification", .JsonKey = "physicalAssetCapabilityTestSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetCapabilityTestSpecificationType, .XmlName = "PhysicalAssetCapabilityTestSpecification", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetInformationType*>(o)->PhysicalAssetCapabilityTestSpecification; }},
};

constexpr MemberInfo kPhysicalAssetTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetType*>(o)->Description; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetType*>(o)->HierarchyScope; }},
    {.Name = "PhysicalLocation", .JsonKey = "physicalLocation", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "PhysicalLocation", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetType*>(o)->PhysicalLocation; }},
    {.Name = "FixedAssetID", .JsonKey = "fixedAssetID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "FixedAssetID", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetType*>(o)->FixedAssetID; }},
    {.Name = "VendorID", .JsonKey = "vendorID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "VendorID", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetType*>(o)->VendorID; }},
    {.Name = "EquipmentLevel", .JsonKey = "equipmentLevel", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "EquipmentLevel", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetType*>(o)->EquipmentLevel; }},
    {.Name = "EquipmentAssetMapping", .JsonKey = "equipmentAssetMapping", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentAssetMappingType, .XmlName = "EquipmentAssetMapping", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetType*>(o)->EquipmentAssetMapping; }},
    {.Name = "PhysicalAssetProperty", .JsonKey = "physicalAssetProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetPropertyType, .XmlName = "PhysicalAssetProperty", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetType*>(o)->PhysicalAssetProperty; }},
    {.Name = "PhysicalAsset", .JsonKey = "physicalAsset", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetType, .XmlName = "PhysicalAsset", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetType*>(o)->PhysicalAsset; }},
    {.Name = "PhysicalAssetClassID", .JsonKey = "physicalAssetClassID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetClassIDType, .XmlName = "PhysicalAssetClassID", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetType*>(o)->PhysicalAssetClassID; }},
    {.Name = "PhysicalAssetCapabilityTestSpecificationID", .JsonKey = "physicalAssetCapabilityTestSpecificationID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetCapabilityTestSpecificationIDType, .XmlName = "PhysicalAssetCapabilityTestSpecificationID", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetType*>(o)->PhysicalAssetCapabilityTestSpecificationID; }},
};

constexpr MemberInfo kPhysicalAssetPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetPropertyType*>(o)->Value; }},
    {.Name = "PhysicalAssetProperty", .JsonKey = "physicalAssetProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetPropertyType, .XmlName = "PhysicalAssetProperty", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetPropertyType*>(o)->PhysicalAssetProperty; }},
    {.Name = "PhysicalAssetCapabilityTestSpecificationID", .JsonKey = "physicalAssetCapabilityTestSpecificationID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetCapabilityTestSpecificationIDType, .XmlName = "PhysicalAssetCapabilityTestSpecificationID", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetPropertyType*>(o)->PhysicalAssetCapabilityTestSpecificationID; }},
    {.Name = "TestResult", .JsonKey = "testResult", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::TestResultType, .XmlName = "TestResult", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetPropertyType*>(o)->TestResult; }},
};

constexpr MemberInfo kPhysicalAssetClassTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetClassType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetClassType*>(o)->Description; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetClassType*>(o)->HierarchyScope; }},
    {.Name = "Manufacturer", .JsonKey = "manufacturer", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::NameType, .XmlName = "Manufacturer", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetClassType*>(o)->Manufacturer; }},
    {.Name = "PhysicalAssetClassProperty", .JsonKey = "physicalAssetClassProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetClassPropertyType, .XmlName = "PhysicalAssetClassProperty", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetClassType*>(o)->PhysicalAssetClassProperty; }},
    {.Name = "PhysicalAssetID", .JsonKey = "physicalAssetID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetIDType, .XmlName = "PhysicalAssetID", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetClassType*>(o)->PhysicalAssetID; }},
    {.Name = "PhysicalAssetCapabilityTestSpecificationID", .JsonKey = "physicalAssetCapabilityTestSpecificationID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetCapabilityTestSpecificationIDType, .XmlName = "PhysicalAssetCapabilityTestSpecificationID", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetClassType*>(o)->PhysicalAssetCapabilityTestSpecificationID; }},
};

constexpr MemberInfo kPhysicalAssetClassPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetClassPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetClassPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetClassPropertyType*>(o)->Value; }},
    {.Name = "PhysicalAssetClassProperty", .JsonKey = "physicalAssetClassProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetClassPropertyType, .XmlName = "PhysicalAssetClassProperty", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetClassPropertyType*>(o)->PhysicalAssetClassProperty; }},
    {.Name = "PhysicalAssetCapabilityTestSpecificationID", .JsonKey = "physicalAssetCapabilityTestSpecificationID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetCapabilityTestSpecificationIDType, .XmlName = "PhysicalAssetCapabilityTestSpecificationID", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetClassPropertyType*>(o)->PhysicalAssetCapabilityTestSpecificationID; }},
};

constexpr MemberInfo kPhysicalAssetCapabilityTestSpecificationTypeMembers[] = {
    {.Name = "Name", .JsonKey = "name", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::NameType, .XmlName = "Name", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetCapabilityTestSpecificationType*>(o)->Name; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetCapabilityTestSpecificationType*>(o)->Description; }},
    {.Name = "Version", .JsonKey = "version", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::VersionType, .XmlName = "Version", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetCapabilityTestSpecificationType*>(o)->Version; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetCapabilityTestSpecificationType*>(o)->HierarchyScope; }},
    {.Name = "TestedPhysicalAssetProperty", .JsonKey = "testedPhysicalAssetProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::TestedPhysicalAssetPropertyType, .XmlName = "TestedPhysicalAssetProperty", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetCapabilityTestSpecificationType*>(o)->TestedPhysicalAssetProperty; }},
    {.Name = "TestedPhysicalAssetClassProperty", .JsonKey = "testedPhysicalAssetClassProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::TestedPhysicalAssetClassPropertyType, .XmlName = "TestedPhysicalAssetClassProperty", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetCapabilityTestSpecificationType*>(o)->TestedPhysicalAssetClassProperty; }},
};

constexpr MemberInfo kTestedPhysicalAssetPropertyTypeMembers[] = {
    {.Name = "PhysicalAssetID", .JsonKey = "physicalAssetID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetIDType, .XmlName = "PhysicalAssetID", .Field = [](void* o) -> void* { return &static_cast<TestedPhysicalAssetPropertyType*>(o)->PhysicalAssetID; }},
    {.Name = "PropertyID", .JsonKey = "propertyID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PropertyIDType, .XmlName = "PropertyID", .Field = [](void* o) -> void* { return &static_cast<TestedPhysicalAssetPropertyType*>(o)->PropertyID; }},
};

constexpr MemberInfo kTestedPhysicalAssetClassPropertyTypeMembers[] = {
    {.Name = "PhysicalAssetClassID", .JsonKey = "physicalAssetClassID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetClassIDType, .XmlName = "PhysicalAssetClassID", .Field = [](void* o) -> void* { return &static_cast<TestedPhysicalAssetClassPropertyType*>(o)->PhysicalAssetClassID; }},
    {.Name = "PropertyID", .JsonKey = "propertyID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PropertyIDType, .XmlName = "PropertyID", .Field = [](void* o) -> void* { return &static_cast<TestedPhysicalAssetClassPropertyType*>(o)->PropertyID; }},
};

constexpr MemberInfo kGetPhysicalAssetInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetPhysicalAssetInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetPhysicalAssetInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetPhysicalAssetInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetPhysicalAssetInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetPhysicalAssetInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kGetPhysicalAssetInformationTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetPhysicalAssetInformationTypeDataArea*>(o)->Get; }},
    {.Name = "PhysicalAssetInformation", .JsonKey = "physicalAssetInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetInformationType, .XmlName = "PhysicalAssetInformation", .Field = [](void* o) -> void* { return &static_cast<GetPhysicalAssetInformationTypeDataArea*>(o)->PhysicalAssetInformation; }},
};

constexpr MemberInfo kShowPhysicalAssetInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowPhysicalAssetInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowPhysicalAssetInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowPhysicalAssetInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowPhysicalAssetInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowPhysicalAssetInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kShowPhysicalAssetInformationTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowPhysicalAssetInformationTypeDataArea*>(o)->Show; }},
    {.Name = "PhysicalAssetInformation", .JsonKey = "physicalAssetInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetInformationType, .XmlName = "PhysicalAssetInformation", .Field = [](void* o) -> void* { return &static_cast<ShowPhysicalAssetInformationTypeDataArea*>(o)->PhysicalAssetInformation; }},
};

constexpr MemberInfo kProcessPhysicalAssetInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessPhysicalAssetInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessPhysicalAssetInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessPhysicalAssetInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessPhysicalAssetInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessPhysicalAssetInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessPhysicalAssetInformationTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessPhysicalAssetInformationTypeDataArea*>(o)->Process; }},
    {.Name = "PhysicalAssetInformation", .JsonKey = "physicalAssetInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetInformationType, .XmlName = "PhysicalAssetInformation", .Field = [](void* o) -> void* { return &static_cast<ProcessPhysicalAssetInformationTypeDataArea*>(o)->PhysicalAssetInformation; }},
};

constexpr MemberInfo kAcknowledgePhysicalAssetInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgePhysicalAssetInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgePhysicalAssetInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgePhysicalAssetInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgePhysicalAssetInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgePhysicalAssetInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgePhysicalAssetInformationTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgePhysicalAssetInformationTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "PhysicalAssetInformation", .JsonKey = "physicalAssetInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetInformationType, .XmlName = "PhysicalAssetInformation", .Field = [](void* o) -> void* { return &static_cast<AcknowledgePhysicalAssetInformationTypeDataArea*>(o)->PhysicalAssetInformation; }},
};

constexpr MemberInfo kChangePhysicalAssetInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangePhysicalAssetInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangePhysicalAssetInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangePhysicalAssetInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangePhysicalAssetInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangePhysicalAssetInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kChangePhysicalAssetInformationTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangePhysicalAssetInformationTypeDataArea*>(o)->Change; }},
    {.Name = "PhysicalAssetInformation", .JsonKey = "physicalAssetInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetInformationType, .XmlName = "PhysicalAssetInformation", .Field = [](void* o) -> void* { return &static_cast<ChangePhysicalAssetInformationTypeDataArea*>(o)->PhysicalAssetInformation; }},
};

constexpr MemberInfo kRespondPhysicalAssetInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondPhysicalAssetInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondPhysicalAssetInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondPhysicalAssetInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondPhysicalAssetInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondPhysicalAssetInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondPhysicalAssetInformationTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondPhysicalAssetInformationTypeDataArea*>(o)->Respond; }},
    {.Name = "PhysicalAssetInformation", .JsonKey = "physicalAssetInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetInformationType, .XmlName = "PhysicalAssetInformation", .Field = [](void* o) -> void* { return &static_cast<RespondPhysicalAssetInformationTypeDataArea*>(o)->PhysicalAssetInformation; }},
};

constexpr MemberInfo kCancelPhysicalAssetInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelPhysicalAssetInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelPhysicalAssetInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelPhysicalAssetInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelPhysicalAssetInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelPhysicalAssetInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelPhysicalAssetInformationTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelPhysicalAssetInformationTypeDataArea*>(o)->Cancel; }},
    {.Name = "PhysicalAssetInformation", .JsonKey = "physicalAssetInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetInformationType, .XmlName = "PhysicalAssetInformation", .Field = [](void* o) -> void* { return &static_cast<CancelPhysicalAssetInformationTypeDataArea*>(o)->PhysicalAssetInformation; }},
};

constexpr MemberInfo kSyncPhysicalAssetInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncPhysicalAssetInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncPhysicalAssetInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncPhysicalAssetInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncPhysicalAssetInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncPhysicalAssetInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncPhysicalAssetInformationTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncPhysicalAssetInformationTypeDataArea*>(o)->Sync; }},
    {.Name = "PhysicalAssetInformation", .JsonKey = "physicalAssetInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetInformationType, .XmlName = "PhysicalAssetInformation", .Field = [](void* o) -> void* { return &static_cast<SyncPhysicalAssetInformationTypeDataArea*>(o)->PhysicalAssetInformation; }},
};

constexpr MemberInfo kGetPhysicalAssetClassTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetPhysicalAssetClassType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetPhysicalAssetClassTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetPhysicalAssetClassType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetPhysicalAssetClassType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetPhysicalAssetClassType*>(o)->versionID; }},
};

constexpr MemberInfo kGetPhysicalAssetClassTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetPhysicalAssetClassTypeDataArea*>(o)->Get; }},
    {.Name = "PhysicalAssetClass", .JsonKey = "physicalAssetClass", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetClassType, .XmlName = "PhysicalAssetClass", .Field = [](void* o) -> void* { return &static_cast<GetPhysicalAssetClassTypeDataArea*>(o)->PhysicalAssetClass; }},
};

constexpr MemberInfo kShowPhysicalAssetClassTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowPhysicalAssetClassType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowPhysicalAssetClassTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowPhysicalAssetClassType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowPhysicalAssetClassType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowPhysicalAssetClassType*>(o)->versionID; }},
};

constexpr MemberInfo kShowPhysicalAssetClassTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowPhysicalAssetClassTypeDataArea*>(o)->Show; }},
    {.Name = "PhysicalAssetClass", .JsonKey = "physicalAssetClass", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetClassType, .XmlName = "PhysicalAssetClass", .Field = [](void* o) -> void* { return &static_cast<ShowPhysicalAssetClassTypeDataArea*>(o)->PhysicalAssetClass; }},
};

constexpr MemberInfo kProcessPhysicalAssetClassTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessPhysicalAssetClassType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessPhysicalAssetClassTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessPhysicalAssetClassType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessPhysicalAssetClassType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessPhysicalAssetClassType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessPhysicalAssetClassTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessPhysicalAssetClassTypeDataArea*>(o)->Process; }},
    {.Name = "PhysicalAssetClass", .JsonKey = "physicalAssetClass", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetClassType, .XmlName = "PhysicalAssetClass", .Field = [](void* o) -> void* { return &static_cast<ProcessPhysicalAssetClassTypeDataArea*>(o)->PhysicalAssetClass; }},
};

constexpr MemberInfo kAcknowledgePhysicalAssetClassTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgePhysicalAssetClassType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgePhysicalAssetClassTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgePhysicalAssetClassType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgePhysicalAssetClassType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgePhysicalAssetClassType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgePhysicalAssetClassTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgePhysicalAssetClassTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "PhysicalAssetClass", .JsonKey = "physicalAssetClass", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetClassType, .XmlName = "PhysicalAssetClass", .Field = [](void* o) -> void* { return &static_cast<AcknowledgePhysicalAssetClassTypeDataArea*>(o)->PhysicalAssetClass; }},
};

constexpr MemberInfo kChangePhysicalAssetClassTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangePhysicalAssetClassType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangePhysicalAssetClassTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangePhysicalAssetClassType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangePhysicalAssetClassType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangePhysicalAssetClassType*>(o)->versionID; }},
};

constexpr MemberInfo kChangePhysicalAssetClassTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangePhysicalAssetClassTypeDataArea*>(o)->Change; }},
    {.Name = "PhysicalAssetClass", .JsonKey = "physicalAssetClass", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetClassType, .XmlName = "PhysicalAssetClass", .Field = [](void* o) -> void* { return &static_cast<ChangePhysicalAssetClassTypeDataArea*>(o)->PhysicalAssetClass; }},
};

constexpr MemberInfo kRespondPhysicalAssetClassTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondPhysicalAssetClassType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondPhysicalAssetClassTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondPhysicalAssetClassType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondPhysicalAssetClassType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondPhysicalAssetClassType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondPhysicalAssetClassTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondPhysicalAssetClassTypeDataArea*>(o)->Respond; }},
    {.Name = "PhysicalAssetClass", .JsonKey = "physicalAssetClass", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetClassType, .XmlName = "PhysicalAssetClass", .Field = [](void* o) -> void* { return &static_cast<RespondPhysicalAssetClassTypeDataArea*>(o)->PhysicalAssetClass; }},
};

constexpr MemberInfo kCancelPhysicalAssetClassTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelPhysicalAssetClassType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelPhysicalAssetClassTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelPhysicalAssetClassType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelPhysicalAssetClassType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelPhysicalAssetClassType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelPhysicalAssetClassTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelPhysicalAssetClassTypeDataArea*>(o)->Cancel; }},
    {.Name = "PhysicalAssetClass", .JsonKey = "physicalAssetClass", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetClassType, .XmlName = "PhysicalAssetClass", .Field = [](void* o) -> void* { return &static_cast<CancelPhysicalAssetClassTypeDataArea*>(o)->PhysicalAssetClass; }},
};

constexpr MemberInfo kSyncPhysicalAssetClassTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncPhysicalAssetClassType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncPhysicalAssetClassTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncPhysicalAssetClassType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncPhysicalAssetClassType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncPhysicalAssetClassType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncPhysicalAssetClassTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncPhysicalAssetClassTypeDataArea*>(o)->Sync; }},
    {.Name = "PhysicalAssetClass", .JsonKey = "physicalAssetClass", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetClassType, .XmlName = "PhysicalAssetClass", .Field = [](void* o) -> void* { return &static_cast<SyncPhysicalAssetClassTypeDataArea*>(o)->PhysicalAssetClass; }},
};

constexpr MemberInfo kGetPhysicalAssetTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetPhysicalAssetType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetPhysicalAssetTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetPhysicalAssetType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetPhysicalAssetType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetPhysicalAssetType*>(o)->versionID; }},
};

constexpr MemberInfo kGetPhysicalAssetTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetPhysicalAssetTypeDataArea*>(o)->Get; }},
    {.Name = "PhysicalAsset", .JsonKey = "physicalAsset", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetType, .XmlName = "PhysicalAsset", .Field = [](void* o) -> void* { return &static_cast<GetPhysicalAssetTypeDataArea*>(o)->PhysicalAsset; }},
};

constexpr MemberInfo kShowPhysicalAssetTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowPhysicalAssetType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowPhysicalAssetTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowPhysicalAssetType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowPhysicalAssetType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowPhysicalAssetType*>(o)->versionID; }},
};

constexpr MemberInfo kShowPhysicalAssetTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowPhysicalAssetTypeDataArea*>(o)->Show; }},
    {.Name = "PhysicalAsset", .JsonKey = "physicalAsset", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetType, .XmlName = "PhysicalAsset", .Field = [](void* o) -> void* { return &static_cast<ShowPhysicalAssetTypeDataArea*>(o)->PhysicalAsset; }},
};

constexpr MemberInfo kProcessPhysicalAssetTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessPhysicalAssetType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessPhysicalAssetTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessPhysicalAssetType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessPhysicalAssetType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessPhysicalAssetType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessPhysicalAssetTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessPhysicalAssetTypeDataArea*>(o)->Process; }},
    {.Name = "PhysicalAsset", .JsonKey = "physicalAsset", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetType, .XmlName = "PhysicalAsset", .Field = [](void* o) -> void* { return &static_cast<ProcessPhysicalAssetTypeDataArea*>(o)->PhysicalAsset; }},
};

constexpr MemberInfo kAcknowledgePhysicalAssetTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgePhysicalAssetType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgePhysicalAssetTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgePhysicalAssetType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgePhysicalAssetType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgePhysicalAssetType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgePhysicalAssetTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgePhysicalAssetTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "PhysicalAsset", .JsonKey = "physicalAsset", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetType, .XmlName = "PhysicalAsset", .Field = [](void* o) -> void* { return &static_cast<AcknowledgePhysicalAssetTypeDataArea*>(o)->PhysicalAsset; }},
};

constexpr MemberInfo kChangePhysicalAssetTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangePhysicalAssetType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangePhysicalAssetTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangePhysicalAssetType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangePhysicalAssetType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangePhysicalAssetType*>(o)->versionID; }},
};

constexpr MemberInfo kChangePhysicalAssetTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangePhysicalAssetTypeDataArea*>(o)->Change; }},
    {.Name = "PhysicalAsset", .JsonKey = "physicalAsset", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetType, .XmlName = "PhysicalAsset", .Field = [](void* o) -> void* { return &static_cast<ChangePhysicalAssetTypeDataArea*>(o)->PhysicalAsset; }},
};

constexpr MemberInfo kRespondPhysicalAssetTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondPhysicalAssetType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondPhysicalAssetTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondPhysicalAssetType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondPhysicalAssetType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondPhysicalAssetType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondPhysicalAssetTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondPhysicalAssetTypeDataArea*>(o)->Respond; }},
    {.Name = "PhysicalAsset", .JsonKey = "physicalAsset", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetType, .XmlName = "PhysicalAsset", .Field = [](void* o) -> void* { return &static_cast<RespondPhysicalAssetTypeDataArea*>(o)->PhysicalAsset; }},
};

constexpr MemberInfo kCancelPhysicalAssetTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelPhysicalAssetType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelPhysicalAssetTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelPhysicalAssetType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelPhysicalAssetType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelPhysicalAssetType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelPhysicalAssetTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelPhysicalAssetTypeDataArea*>(o)->Cancel; }},
    {.Name = "PhysicalAsset", .JsonKey = "physicalAsset", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetType, .XmlName = "PhysicalAsset", .Field = [](void* o) -> void* { return &static_cast<CancelPhysicalAssetTypeDataArea*>(o)->PhysicalAsset; }},
};

constexpr MemberInfo kSyncPhysicalAssetTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncPhysicalAssetType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncPhysicalAssetTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncPhysicalAssetType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncPhysicalAssetType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncPhysicalAssetType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncPhysicalAssetTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncPhysicalAssetTypeDataArea*>(o)->Sync; }},
    {.Name = "PhysicalAsset", .JsonKey = "physicalAsset", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetType, .XmlName = "PhysicalAsset", .Field = [](void* o) -> void* { return &static_cast<SyncPhysicalAssetTypeDataArea*>(o)->PhysicalAsset; }},
};

constexpr MemberInfo kGetPhysicalAssetCapabilityTestSpecTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetPhysicalAssetCapabilityTestSpecType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetPhysicalAssetCapabilityTestSpecTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetPhysicalAssetCapabilityTestSpecType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetPhysicalAssetCapabilityTestSpecType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetPhysicalAssetCapabilityTestSpecType*>(o)->versionID; }},
};

constexpr MemberInfo kGetPhysicalAssetCapabilityTestSpecTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetPhysicalAssetCapabilityTestSpecTypeDataArea*>(o)->Get; }},
    {.Name = "PhysicalAssetCapabilityTestSpec", .JsonKey = "physicalAssetCapabilityTestSpec", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetCapabilityTestSpecificationType, .XmlName = "PhysicalAssetCapabilityTestSpec", .Field = [](void* o) -> void* { return &static_cast<GetPhysicalAssetCapabilityTestSpecTypeDataArea*>(o)->PhysicalAssetCapabilityTestSpec; }},
};

constexpr MemberInfo kShowPhysicalAssetCapabilityTestSpecTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowPhysicalAssetCapabilityTestSpecType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowPhysicalAssetCapabilityTestSpecTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowPhysicalAssetCapabilityTestSpecType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowPhysicalAssetCapabilityTestSpecType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowPhysicalAssetCapabilityTestSpecType*>(o)->versionID; }},
};

constexpr MemberInfo kShowPhysicalAssetCapabilityTestSpecTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowPhysicalAssetCapabilityTestSpecTypeDataArea*>(o)->Show; }},
    {.Name = "PhysicalAssetCapabilityTestSpec", .JsonKey = "physicalAssetCapabilityTestSpec", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetCapabilityTestSpecificationType, .XmlName = "PhysicalAssetCapabilityTestSpec", .Field = [](void* o) -> void* { return &static_cast<ShowPhysicalAssetCapabilityTestSpecTypeDataArea*>(o)->PhysicalAssetCapabilityTestSpec; }},
};

constexpr MemberInfo kProcessPhysicalAssetCapabilityTestSpecTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessPhysicalAssetCapabilityTestSpecType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessPhysicalAssetCapabilityTestSpecTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessPhysicalAssetCapabilityTestSpecType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessPhysicalAssetCapabilityTestSpecType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessPhysicalAssetCapabilityTestSpecType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessPhysicalAssetCapabilityTestSpecTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessPhysicalAssetCapabilityTestSpecTypeDataArea*>(o)->Process; }},
    {.Name = "PhysicalAssetCapabilityTestSpec", .JsonKey = "physicalAssetCapabilityTestSpec", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetCapabilityTestSpecificationType, .XmlName = "PhysicalAssetCapabilityTestSpec", .Field = [](void* o) -> void* { return &static_cast<ProcessPhysicalAssetCapabilityTestSpecTypeDataArea*>(o)->PhysicalAssetCapabilityTestSpec; }},
};

constexpr MemberInfo kAcknowledgePhysicalAssetCapabilityTestSpecTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgePhysicalAssetCapabilityTestSpecType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgePhysicalAssetCapabilityTestSpecTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgePhysicalAssetCapabilityTestSpecType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgePhysicalAssetCapabilityTestSpecType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgePhysicalAssetCapabilityTestSpecType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgePhysicalAssetCapabilityTestSpecTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgePhysicalAssetCapabilityTestSpecTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "PhysicalAssetCapabilityTestSpec", .JsonKey = "physicalAssetCapabilityTestSpec", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetCapabilityTestSpecificationType, .XmlName = "PhysicalAssetCapabilityTestSpec", .Field = [](void* o) -> void* { return &static_cast<AcknowledgePhysicalAssetCapabilityTestSpecTypeDataArea*>(o)->PhysicalAssetCapabilityTestSpec; }},
};

constexpr MemberInfo kChangePhysicalAssetCapabilityTestSpecTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangePhysicalAssetCapabilityTestSpecType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangePhysicalAssetCapabilityTestSpecTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangePhysicalAssetCapabilityTestSpecType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangePhysicalAssetCapabilityTestSpecType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangePhysicalAssetCapabilityTestSpecType*>(o)->versionID; }},
};

constexpr MemberInfo kChangePhysicalAssetCapabilityTestSpecTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangePhysicalAssetCapabilityTestSpecTypeDataArea*>(o)->Change; }},
    {.Name = "PhysicalAssetCapabilityTestSpec", .JsonKey = "physicalAssetCapabilityTestSpec", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetCapabilityTestSpecificationType, .XmlName = "PhysicalAssetCapabilityTestSpec", .Field = [](void* o) -> void* { return &static_cast<ChangePhysicalAssetCapabilityTestSpecTypeDataArea*>(o)->PhysicalAssetCapabilityTestSpec; }},
};

constexpr MemberInfo kRespondPhysicalAssetCapabilityTestSpecTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondPhysicalAssetCapabilityTestSpecType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondPhysicalAssetCapabilityTestSpecTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondPhysicalAssetCapabilityTestSpecType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondPhysicalAssetCapabilityTestSpecType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondPhysicalAssetCapabilityTestSpecType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondPhysicalAssetCapabilityTestSpecTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondPhysicalAssetCapabilityTestSpecTypeDataArea*>(o)->Respond; }},
    {.Name = "PhysicalAssetCapabilityTestSpec", .JsonKey = "physicalAssetCapabilityTestSpec", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetCapabilityTestSpecificationType, .XmlName = "PhysicalAssetCapabilityTestSpec", .Field = [](void* o) -> void* { return &static_cast<RespondPhysicalAssetCapabilityTestSpecTypeDataArea*>(o)->PhysicalAssetCapabilityTestSpec; }},
};

constexpr MemberInfo kCancelPhysicalAssetCapabilityTestSpecTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelPhysicalAssetCapabilityTestSpecType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelPhysicalAssetCapabilityTestSpecTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelPhysicalAssetCapabilityTestSpecType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelPhysicalAssetCapabilityTestSpecType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelPhysicalAssetCapabilityTestSpecType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelPhysicalAssetCapabilityTestSpecTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelPhysicalAssetCapabilityTestSpecTypeDataArea*>(o)->Cancel; }},
    {.Name = "PhysicalAssetCapabilityTestSpec", .JsonKey = "physicalAssetCapabilityTestSpec", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetCapabilityTestSpecificationType, .XmlName = "PhysicalAssetCapabilityTestSpec", .Field = [](void* o) -> void* { return &static_cast<CancelPhysicalAssetCapabilityTestSpecTypeDataArea*>(o)->PhysicalAssetCapabilityTestSpec; }},
};

}  // namespace

constinit const ClassInfo Classes::PhysicalAssetInformationType{
    .Name = "PhysicalAssetInformationType",
    .Kind = ClassKind::Object,
    .Members = kPhysicalAssetInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::PhysicalAssetInformationType>,
    .ListOperations = &ListOpsFor<v0600::PhysicalAssetInformationType>,
    .XmlRootElement = "PhysicalAssetInformation"};

constinit const ClassInfo Classes::PhysicalAssetType{
    .Name = "PhysicalAssetType",
    .Kind = ClassKind::Object,
    .Members = kPhysicalAssetTypeMembers,
    .Ops = &ObjectOpsFor<v0600::PhysicalAssetType>,
    .ListOperations = &ListOpsFor<v0600::PhysicalAssetType>,
    .XmlRootElement = "PhysicalAsset"};

constinit const ClassInfo Classes::PhysicalAssetPropertyType{
    .Name = "PhysicalAssetPropertyType",
    .Kind = ClassKind::Object,
    .Members = kPhysicalAssetPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::PhysicalAssetPropertyType>,
    .ListOperations = &ListOpsFor<v0600::PhysicalAssetPropertyType>};

constinit const ClassInfo Classes::PhysicalAssetClassType{
    .Name = "PhysicalAssetClassType",
    .Kind = ClassKind::Object,
    .Members = kPhysicalAssetClassTypeMembers,
    .Ops = &ObjectOpsFor<v0600::PhysicalAssetClassType>,
    .ListOperations = &ListOpsFor<v0600::PhysicalAssetClassType>,
    .XmlRootElement = "PhysicalAssetClass"};

constinit const ClassInfo Classes::PhysicalAssetClassPropertyType{
    .Name = "PhysicalAssetClassPropertyType",
    .Kind = ClassKind::Object,
    .Members = kPhysicalAssetClassPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::PhysicalAssetClassPropertyType>,
    .ListOperations = &ListOpsFor<v0600::PhysicalAssetClassPropertyType>};

constinit const ClassInfo Classes::PhysicalAssetCapabilityTestSpecificationType{
    .Name = "PhysicalAssetCapabilityTestSpecificationType",
    .Kind = ClassKind::Object,
    .Members = kPhysicalAssetCapabilityTestSpecificationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::PhysicalAssetCapabilityTestSpecificationType>,
    .ListOperations = &ListOpsFor<v0600::PhysicalAssetCapabilityTestSpecificationType>,
    .XmlRootElement = "PhysicalAssetCapabilityTestSpecification"};

constinit const ClassInfo Classes::TestedPhysicalAssetPropertyType{
    .Name = "TestedPhysicalAssetPropertyType",
    .Kind = ClassKind::Object,
    .Members = kTestedPhysicalAssetPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::TestedPhysicalAssetPropertyType>,
    .ListOperations = &ListOpsFor<v0600::TestedPhysicalAssetPropertyType>};

constinit const ClassInfo Classes::TestedPhysicalAssetClassPropertyType{
    .Name = "TestedPhysicalAssetClassPropertyType",
    .Kind = ClassKind::Object,
    .Members = kTestedPhysicalAssetClassPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::TestedPhysicalAssetClassPropertyType>,
    .ListOperations = &ListOpsFor<v0600::TestedPhysicalAssetClassPropertyType>};

constinit const ClassInfo Classes::GetPhysicalAssetInformationType{
    .Name = "GetPhysicalAssetInformationType",
    .Kind = ClassKind::Message,
    .Members = kGetPhysicalAssetInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetPhysicalAssetInformationType>,
    .XmlRootElement = "GetPhysicalAssetInformation"};

constinit const ClassInfo Classes::GetPhysicalAssetInformationTypeDataArea{
    .Name = "GetPhysicalAssetInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetPhysicalAssetInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetPhysicalAssetInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetPhysicalAssetInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowPhysicalAssetInformationType{
    .Name = "ShowPhysicalAssetInformationType",
    .Kind = ClassKind::Message,
    .Members = kShowPhysicalAssetInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowPhysicalAssetInformationType>,
    .XmlRootElement = "ShowPhysicalAssetInformation"};

constinit const ClassInfo Classes::ShowPhysicalAssetInformationTypeDataArea{
    .Name = "ShowPhysicalAssetInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowPhysicalAssetInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowPhysicalAssetInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowPhysicalAssetInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessPhysicalAssetInformationType{
    .Name = "ProcessPhysicalAssetInformationType",
    .Kind = ClassKind::Message,
    .Members = kProcessPhysicalAssetInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessPhysicalAssetInformationType>,
    .XmlRootElement = "ProcessPhysicalAssetInformation"};

constinit const ClassInfo Classes::ProcessPhysicalAssetInformationTypeDataArea{
    .Name = "ProcessPhysicalAssetInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessPhysicalAssetInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessPhysicalAssetInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessPhysicalAssetInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgePhysicalAssetInformationType{
    .Name = "AcknowledgePhysicalAssetInformationType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgePhysicalAssetInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgePhysicalAssetInformationType>,
    .XmlRootElement = "AcknowledgePhysicalAssetInformation"};

constinit const ClassInfo Classes::AcknowledgePhysicalAssetInformationTypeDataArea{
    .Name = "AcknowledgePhysicalAssetInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgePhysicalAssetInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgePhysicalAssetInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgePhysicalAssetInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangePhysicalAssetInformationType{
    .Name = "ChangePhysicalAssetInformationType",
    .Kind = ClassKind::Message,
    .Members = kChangePhysicalAssetInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangePhysicalAssetInformationType>,
    .XmlRootElement = "ChangePhysicalAssetInformation"};

constinit const ClassInfo Classes::ChangePhysicalAssetInformationTypeDataArea{
    .Name = "ChangePhysicalAssetInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangePhysicalAssetInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangePhysicalAssetInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangePhysicalAssetInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondPhysicalAssetInformationType{
    .Name = "RespondPhysicalAssetInformationType",
    .Kind = ClassKind::Message,
    .Members = kRespondPhysicalAssetInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondPhysicalAssetInformationType>,
    .XmlRootElement = "RespondPhysicalAssetInformation"};

constinit const ClassInfo Classes::RespondPhysicalAssetInformationTypeDataArea{
    .Name = "RespondPhysicalAssetInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondPhysicalAssetInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondPhysicalAssetInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondPhysicalAssetInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelPhysicalAssetInformationType{
    .Name = "CancelPhysicalAssetInformationType",
    .Kind = ClassKind::Message,
    .Members = kCancelPhysicalAssetInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelPhysicalAssetInformationType>,
    .XmlRootElement = "CancelPhysicalAssetInformation"};

constinit const ClassInfo Classes::CancelPhysicalAssetInformationTypeDataArea{
    .Name = "CancelPhysicalAssetInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelPhysicalAssetInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelPhysicalAssetInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelPhysicalAssetInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncPhysicalAssetInformationType{
    .Name = "SyncPhysicalAssetInformationType",
    .Kind = ClassKind::Message,
    .Members = kSyncPhysicalAssetInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncPhysicalAssetInformationType>,
    .XmlRootElement = "SyncPhysicalAssetInformation"};

constinit const ClassInfo Classes::SyncPhysicalAssetInformationTypeDataArea{
    .Name = "SyncPhysicalAssetInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncPhysicalAssetInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncPhysicalAssetInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncPhysicalAssetInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::GetPhysicalAssetClassType{
    .Name = "GetPhysicalAssetClassType",
    .Kind = ClassKind::Message,
    .Members = kGetPhysicalAssetClassTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetPhysicalAssetClassType>,
    .XmlRootElement = "GetPhysicalAssetClass"};

constinit const ClassInfo Classes::GetPhysicalAssetClassTypeDataArea{
    .Name = "GetPhysicalAssetClassTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetPhysicalAssetClassTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetPhysicalAssetClassTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetPhysicalAssetClassTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowPhysicalAssetClassType{
    .Name = "ShowPhysicalAssetClassType",
    .Kind = ClassKind::Message,
    .Members = kShowPhysicalAssetClassTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowPhysicalAssetClassType>,
    .XmlRootElement = "ShowPhysicalAssetClass"};

constinit const ClassInfo Classes::ShowPhysicalAssetClassTypeDataArea{
    .Name = "ShowPhysicalAssetClassTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowPhysicalAssetClassTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowPhysicalAssetClassTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowPhysicalAssetClassTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessPhysicalAssetClassType{
    .Name = "ProcessPhysicalAssetClassType",
    .Kind = ClassKind::Message,
    .Members = kProcessPhysicalAssetClassTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessPhysicalAssetClassType>,
    .XmlRootElement = "ProcessPhysicalAssetClass"};

constinit const ClassInfo Classes::ProcessPhysicalAssetClassTypeDataArea{
    .Name = "ProcessPhysicalAssetClassTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessPhysicalAssetClassTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessPhysicalAssetClassTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessPhysicalAssetClassTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgePhysicalAssetClassType{
    .Name = "AcknowledgePhysicalAssetClassType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgePhysicalAssetClassTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgePhysicalAssetClassType>,
    .XmlRootElement = "AcknowledgePhysicalAssetClass"};

constinit const ClassInfo Classes::AcknowledgePhysicalAssetClassTypeDataArea{
    .Name = "AcknowledgePhysicalAssetClassTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgePhysicalAssetClassTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgePhysicalAssetClassTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgePhysicalAssetClassTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangePhysicalAssetClassType{
    .Name = "ChangePhysicalAssetClassType",
    .Kind = ClassKind::Message,
    .Members = kChangePhysicalAssetClassTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangePhysicalAssetClassType>,
    .XmlRootElement = "ChangePhysicalAssetClass"};

constinit const ClassInfo Classes::ChangePhysicalAssetClassTypeDataArea{
    .Name = "ChangePhysicalAssetClassTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangePhysicalAssetClassTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangePhysicalAssetClassTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangePhysicalAssetClassTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondPhysicalAssetClassType{
    .Name = "RespondPhysicalAssetClassType",
    .Kind = ClassKind::Message,
    .Members = kRespondPhysicalAssetClassTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondPhysicalAssetClassType>,
    .XmlRootElement = "RespondPhysicalAssetClass"};

constinit const ClassInfo Classes::RespondPhysicalAssetClassTypeDataArea{
    .Name = "RespondPhysicalAssetClassTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondPhysicalAssetClassTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondPhysicalAssetClassTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondPhysicalAssetClassTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelPhysicalAssetClassType{
    .Name = "CancelPhysicalAssetClassType",
    .Kind = ClassKind::Message,
    .Members = kCancelPhysicalAssetClassTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelPhysicalAssetClassType>,
    .XmlRootElement = "CancelPhysicalAssetClass"};

constinit const ClassInfo Classes::CancelPhysicalAssetClassTypeDataArea{
    .Name = "CancelPhysicalAssetClassTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelPhysicalAssetClassTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelPhysicalAssetClassTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelPhysicalAssetClassTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncPhysicalAssetClassType{
    .Name = "SyncPhysicalAssetClassType",
    .Kind = ClassKind::Message,
    .Members = kSyncPhysicalAssetClassTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncPhysicalAssetClassType>,
    .XmlRootElement = "SyncPhysicalAssetClass"};

constinit const ClassInfo Classes::SyncPhysicalAssetClassTypeDataArea{
    .Name = "SyncPhysicalAssetClassTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncPhysicalAssetClassTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncPhysicalAssetClassTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncPhysicalAssetClassTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::GetPhysicalAssetType{
    .Name = "GetPhysicalAssetType",
    .Kind = ClassKind::Message,
    .Members = kGetPhysicalAssetTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetPhysicalAssetType>,
    .XmlRootElement = "GetPhysicalAsset"};

constinit const ClassInfo Classes::GetPhysicalAssetTypeDataArea{
    .Name = "GetPhysicalAssetTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetPhysicalAssetTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetPhysicalAssetTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetPhysicalAssetTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowPhysicalAssetType{
    .Name = "ShowPhysicalAssetType",
    .Kind = ClassKind::Message,
    .Members = kShowPhysicalAssetTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowPhysicalAssetType>,
    .XmlRootElement = "ShowPhysicalAsset"};

constinit const ClassInfo Classes::ShowPhysicalAssetTypeDataArea{
    .Name = "ShowPhysicalAssetTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowPhysicalAssetTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowPhysicalAssetTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowPhysicalAssetTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessPhysicalAssetType{
    .Name = "ProcessPhysicalAssetType",
    .Kind = ClassKind::Message,
    .Members = kProcessPhysicalAssetTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessPhysicalAssetType>,
    .XmlRootElement = "ProcessPhysicalAsset"};

constinit const ClassInfo Classes::ProcessPhysicalAssetTypeDataArea{
    .Name = "ProcessPhysicalAssetTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessPhysicalAssetTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessPhysicalAssetTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessPhysicalAssetTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgePhysicalAssetType{
    .Name = "AcknowledgePhysicalAssetType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgePhysicalAssetTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgePhysicalAssetType>,
    .XmlRootElement = "AcknowledgePhysicalAsset"};

constinit const ClassInfo Classes::AcknowledgePhysicalAssetTypeDataArea{
    .Name = "AcknowledgePhysicalAssetTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgePhysicalAssetTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgePhysicalAssetTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgePhysicalAssetTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangePhysicalAssetType{
    .Name = "ChangePhysicalAssetType",
    .Kind = ClassKind::Message,
    .Members = kChangePhysicalAssetTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangePhysicalAssetType>,
    .XmlRootElement = "ChangePhysicalAsset"};

constinit const ClassInfo Classes::ChangePhysicalAssetTypeDataArea{
    .Name = "ChangePhysicalAssetTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangePhysicalAssetTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangePhysicalAssetTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangePhysicalAssetTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondPhysicalAssetType{
    .Name = "RespondPhysicalAssetType",
    .Kind = ClassKind::Message,
    .Members = kRespondPhysicalAssetTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondPhysicalAssetType>,
    .XmlRootElement = "RespondPhysicalAsset"};

constinit const ClassInfo Classes::RespondPhysicalAssetTypeDataArea{
    .Name = "RespondPhysicalAssetTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondPhysicalAssetTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondPhysicalAssetTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondPhysicalAssetTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelPhysicalAssetType{
    .Name = "CancelPhysicalAssetType",
    .Kind = ClassKind::Message,
    .Members = kCancelPhysicalAssetTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelPhysicalAssetType>,
    .XmlRootElement = "CancelPhysicalAsset"};

constinit const ClassInfo Classes::CancelPhysicalAssetTypeDataArea{
    .Name = "CancelPhysicalAssetTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelPhysicalAssetTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelPhysicalAssetTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelPhysicalAssetTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncPhysicalAssetType{
    .Name = "SyncPhysicalAssetType",
    .Kind = ClassKind::Message,
    .Members = kSyncPhysicalAssetTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncPhysicalAssetType>,
    .XmlRootElement = "SyncPhysicalAsset"};

constinit const ClassInfo Classes::SyncPhysicalAssetTypeDataArea{
    .Name = "SyncPhysicalAssetTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncPhysicalAssetTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncPhysicalAssetTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncPhysicalAssetTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::GetPhysicalAssetCapabilityTestSpecType{
    .Name = "GetPhysicalAssetCapabilityTestSpecType",
    .Kind = ClassKind::Message,
    .Members = kGetPhysicalAssetCapabilityTestSpecTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetPhysicalAssetCapabilityTestSpecType>,
    .XmlRootElement = "GetPhysicalAssetCapabilityTestSpec"};

constinit const ClassInfo Classes::GetPhysicalAssetCapabilityTestSpecTypeDataArea{
    .Name = "GetPhysicalAssetCapabilityTestSpecTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetPhysicalAssetCapabilityTestSpecTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetPhysicalAssetCapabilityTestSpecTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetPhysicalAssetCapabilityTestSpecTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowPhysicalAssetCapabilityTestSpecType{
    .Name = "ShowPhysicalAssetCapabilityTestSpecType",
    .Kind = ClassKind::Message,
    .Members = kShowPhysicalAssetCapabilityTestSpecTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowPhysicalAssetCapabilityTestSpecType>,
    .XmlRootElement = "ShowPhysicalAssetCapabilityTestSpec"};

constinit const ClassInfo Classes::ShowPhysicalAssetCapabilityTestSpecTypeDataArea{
    .Name = "ShowPhysicalAssetCapabilityTestSpecTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowPhysicalAssetCapabilityTestSpecTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowPhysicalAssetCapabilityTestSpecTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowPhysicalAssetCapabilityTestSpecTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessPhysicalAssetCapabilityTestSpecType{
    .Name = "ProcessPhysicalAssetCapabilityTestSpecType",
    .Kind = ClassKind::Message,
    .Members = kProcessPhysicalAssetCapabilityTestSpecTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessPhysicalAssetCapabilityTestSpecType>,
    .XmlRootElement = "ProcessPhysicalAssetCapabilityTestSpec"};

constinit const ClassInfo Classes::ProcessPhysicalAssetCapabilityTestSpecTypeDataArea{
    .Name = "ProcessPhysicalAssetCapabilityTestSpecTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessPhysicalAssetCapabilityTestSpecTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessPhysicalAssetCapabilityTestSpecTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessPhysicalAssetCapabilityTestSpecTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgePhysicalAssetCapabilityTestSpecType{
    .Name = "AcknowledgePhysicalAssetCapabilityTestSpecType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgePhysicalAssetCapabilityTestSpecTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgePhysicalAssetCapabilityTestSpecType>,
    .XmlRootElement = "AcknowledgePhysicalAssetCapabilityTestSpec"};

constinit const ClassInfo Classes::AcknowledgePhysicalAssetCapabilityTestSpecTypeDataArea{
    .Name = "AcknowledgePhysicalAssetCapabilityTestSpecTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgePhysicalAssetCapabilityTestSpecTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgePhysicalAssetCapabilityTestSpecTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgePhysicalAssetCapabilityTestSpecTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangePhysicalAssetCapabilityTestSpecType{
    .Name = "ChangePhysicalAssetCapabilityTestSpecType",
    .Kind = ClassKind::Message,
    .Members = kChangePhysicalAssetCapabilityTestSpecTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangePhysicalAssetCapabilityTestSpecType>,
    .XmlRootElement = "ChangePhysicalAssetCapabilityTestSpec"};

constinit const ClassInfo Classes::ChangePhysicalAssetCapabilityTestSpecTypeDataArea{
    .Name = "ChangePhysicalAssetCapabilityTestSpecTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangePhysicalAssetCapabilityTestSpecTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangePhysicalAssetCapabilityTestSpecTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangePhysicalAssetCapabilityTestSpecTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondPhysicalAssetCapabilityTestSpecType{
    .Name = "RespondPhysicalAssetCapabilityTestSpecType",
    .Kind = ClassKind::Message,
    .Members = kRespondPhysicalAssetCapabilityTestSpecTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondPhysicalAssetCapabilityTestSpecType>,
    .XmlRootElement = "RespondPhysicalAssetCapabilityTestSpec"};

constinit const ClassInfo Classes::RespondPhysicalAssetCapabilityTestSpecTypeDataArea{
    .Name = "RespondPhysicalAssetCapabilityTestSpecTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondPhysicalAssetCapabilityTestSpecTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondPhysicalAssetCapabilityTestSpecTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondPhysicalAssetCapabilityTestSpecTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelPhysicalAssetCapabilityTestSpecType{
    .Name = "CancelPhysicalAssetCapabilityTestSpecType",
    .Kind = ClassKind::Message,
    .Members = kCancelPhysicalAssetCapabilityTestSpecTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelPhysicalAssetCapabilityTestSpecType>,
    .XmlRootElement = "CancelPhysicalAssetCapabilityTestSpec"};

constinit const ClassInfo Classes::CancelPhysicalAssetCapabilityTestSpecTypeDataArea{
    .Name = "CancelPhysicalAssetCapabilityTestSpecTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelPhysicalAssetCapabilityTestSpecTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelPhysicalAssetCapabilityTestSpecTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelPhysicalAssetCapabilityTestSpecTypeDataArea>,
    .XmlAnonymous = true};

}  // namespace Zyvo::Isa95::B2MML::v0600
