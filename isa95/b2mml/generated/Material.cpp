// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#include "isa95/b2mml/ClassOps.hpp"
#include "isa95/b2mml/generated/Material.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

ZYVO_B2MML_CLASS_DEFAULTS(MaterialInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(MaterialClassType);

ZYVO_B2MML_CLASS_DEFAULTS(MaterialClassPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(MaterialDefinitionType);

ZYVO_B2MML_CLASS_DEFAULTS(MaterialDefinitionPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(MaterialLotType);

ZYVO_B2MML_CLASS_DEFAULTS(MaterialLotPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(MaterialSubLotType);

ZYVO_B2MML_CLASS_DEFAULTS(MaterialTestSpecificationType);

ZYVO_B2MML_CLASS_DEFAULTS(TestedMaterialClassPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(TestedMaterialDefinitionPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(TestedMaterialLotPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(GetMaterialInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(GetMaterialInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowMaterialInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowMaterialInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessMaterialInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessMaterialInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeMaterialInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeMaterialInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeMaterialInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeMaterialInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondMaterialInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondMaterialInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelMaterialInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelMaterialInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncMaterialInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncMaterialInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(GetMaterialClassType);

ZYVO_B2MML_CLASS_DEFAULTS(GetMaterialClassTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowMaterialClassType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowMaterialClassTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessMaterialClassType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessMaterialClassTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeMaterialClassType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeMaterialClassTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeMaterialClassType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeMaterialClassTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondMaterialClassType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondMaterialClassTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelMaterialClassType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelMaterialClassTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncMaterialClassType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncMaterialClassTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(GetMaterialDefinitionType);

ZYVO_B2MML_CLASS_DEFAULTS(GetMaterialDefinitionTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowMaterialDefinitionType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowMaterialDefinitionTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessMaterialDefinitionType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessMaterialDefinitionTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeMaterialDefinitionType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeMaterialDefinitionTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeMaterialDefinitionType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeMaterialDefinitionTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondMaterialDefinitionType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondMaterialDefinitionTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelMaterialDefinitionType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelMaterialDefinitionTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncMaterialDefinitionType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncMaterialDefinitionTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(GetMaterialLotType);

ZYVO_B2MML_CLASS_DEFAULTS(GetMaterialLotTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowMaterialLotType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowMaterialLotTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessMaterialLotType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessMaterialLotTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeMaterialLotType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeMaterialLotTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeMaterialLotType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeMaterialLotTypeDataArea);

namespace {

constexpr MemberInfo kMaterialInformationTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .XmlNillable = true, .Field = [](void* o) -> void* { return &static_cast<MaterialInformationType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .XmlNillable = true, .Field = [](void* o) -> void* { return &static_cast<MaterialInformationType*>(o)->Description; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<MaterialInformationType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .XmlNillable = true, .Field = [](void* o) -> void* { return &static_cast<MaterialInformationType*>(o)->HierarchyScope; }},
    {.Name = "PublishedDate", .JsonKey = "publishedDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PublishedDateType, .XmlName = "PublishedDate", .XmlNillable = true, .Field = [](void* o) -> void* { return &static_cast<MaterialInformationType*>(o)->PublishedDate; }},
    {.Name = "MaterialClass", .JsonKey = "materialClass", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialClassType, .XmlName = "MaterialClass", .XmlNillable = true, .Field = [](void* o) -> void* { return &static_cast<MaterialInformationType*>(o)->MaterialClass; }},
    {.Name = "MaterialDefinition", .JsonKey = "materialDefinition", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialDefinitionType, .XmlName = "MaterialDefinition", .XmlNillable = true, .Field = [](void* o) -> void* { return &static_cast<MaterialInformationType*>(o)->MaterialDefinition; }},
    {.Name = "MaterialLot", .JsonKey = "materialLot", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialLotType, .XmlName = "MaterialLot", .XmlNillable = true, .Field = [](void* o) -> void* { return &static_cast<MaterialInformationType*>(o)->MaterialLot; }},
    {.Name = "MaterialSubLot", .JsonKey = "materialSubLot", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialSubLotType, .XmlName = "MaterialSubLot", .XmlNillable = true, .Field = [](void* o) -> void* { return &static_cast<MaterialInformationType*>(o)->MaterialSubLot; }},
    {.Name = "MaterialTestSpecification", .JsonKey = "materialTestSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialTestSpecificationType, .XmlName = "MaterialTestSpecification", .XmlNillable = true, .Field = [](void* o) -> void* { return &static_cast<MaterialInformationType*>(o)->MaterialTestSpecification; }},
};

constexpr MemberInfo kMaterialClassTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<MaterialClassType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<MaterialClassType*>(o)->Description; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<MaterialClassType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<MaterialClassType*>(o)->HierarchyScope; }},
    {.Name = "MaterialClassProperty", .JsonKey = "materialClassProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialClassPropertyType, .XmlName = "MaterialClassProperty", .Field = [](void* o) -> void* { return &static_cast<MaterialClassType*>(o)->MaterialClassProperty; }},
    {.Name = "MaterialDefinitionID", .JsonKey = "materialDefinitionID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialDefinitionIDType, .XmlName = "MaterialDefinitionID", .Field = [](void* o) -> void* { return &static_cast<MaterialClassType*>(o)->MaterialDefinitionID; }},
    {.Name = "MaterialTestSpecificationID", .JsonKey = "materialTestSpecificationID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialTestSpecificationIDType, .XmlName = "MaterialTestSpecificationID", .Field = [](void* o) -> void* { return &static_cast<MaterialClassType*>(o)->MaterialTestSpecificationID; }},
    {.Name = "AssemblyClassID", .JsonKey = "assemblyClassID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialClassIDType, .XmlName = "AssemblyClassID", .Field = [](void* o) -> void* { return &static_cast<MaterialClassType*>(o)->AssemblyClassID; }},
    {.Name = "AssemblyType", .JsonKey = "assemblyType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AssemblyTypeType, .XmlName = "AssemblyType", .Field = [](void* o) -> void* { return &static_cast<MaterialClassType*>(o)->AssemblyType; }},
    {.Name = "AssemblyRelationship", .JsonKey = "assemblyRelationship", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AssemblyRelationshipType, .XmlName = "AssemblyRelationship", .Field = [](void* o) -> void* { return &static_cast<MaterialClassType*>(o)->AssemblyRelationship; }},
};

constexpr MemberInfo kMaterialClassPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<MaterialClassPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<MaterialClassPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<MaterialClassPropertyType*>(o)->Value; }},
    {.Name = "MaterialClassProperty", .JsonKey = "materialClassProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialClassPropertyType, .XmlName = "MaterialClassProperty", .Field = [](void* o) -> void* { return &static_cast<MaterialClassPropertyType*>(o)->MaterialClassProperty; }},
    {.Name = "MaterialTestSpecificationID", .JsonKey = "materialTestSpecificationID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialTestSpecificationIDType, .XmlName = "MaterialTestSpecificationID", .Field = [](void* o) -> void* { return &static_cast<MaterialClassPropertyType*>(o)->MaterialTestSpecificationID; }},
};

constexpr MemberInfo kMaterialDefinitionTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<MaterialDefinitionType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<MaterialDefinitionType*>(o)->Description; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<MaterialDefinitionType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<MaterialDefinitionType*>(o)->HierarchyScope; }},
    {.Name = "MaterialDefinitionProperty", .JsonKey = "materialDefinitionProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialDefinitionPropertyType, .XmlName = "MaterialDefinitionProperty", .Field = [](void* o) -> void* { return &static_cast<MaterialDefinitionType*>(o)->MaterialDefinitionProperty; }},
    {.Name = "MaterialClassID", .JsonKey = "materialClassID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialClassIDType, .XmlName = "MaterialClassID", .Field = [](void* o) -> void* { return &static_cast<MaterialDefinitionType*>(o)->MaterialClassID; }},
    {.Name = "MaterialLotID", .JsonKey = "materialLotID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialLotIDType, .XmlName = "MaterialLotID", .Field = [](void* o) -> void* { return &static_cast<MaterialDefinitionType*>(o)->MaterialLotID; }},
    {.Name = "MaterialTestSpecificationID", .JsonKey = "materialTestSpecificationID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialTestSpecificationIDType, .XmlName = "MaterialTestSpecificationID", .Field = [](void* o) -> void* { return &static_cast<MaterialDefinitionType*>(o)->MaterialTestSpecificationID; }},
    {.Name = "AssemblylDefinitionID", .JsonKey = "assemblylDefinitionID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialDefinitionIDType, .XmlName = "AssemblylDefinitionID", .Field = [](void* o) -> void* { return &static_cast<MaterialDefinitionType*>(o)->AssemblylDefinitionID; }},
    {.Name = "AssemblyType", .JsonKey = "assemblyType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AssemblyTypeType, .XmlName = "AssemblyType", .Field = [](void* o) -> void* { return &static_cast<MaterialDefinitionType*>(o)->AssemblyType; }},
    {.Name = "AssemblyRelationship", .JsonKey = "assemblyRelationship", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AssemblyRelationshipType, .XmlName = "AssemblyRelationship", .Field = [](void* o) -> void* { return &static_cast<MaterialDefinitionType*>(o)->AssemblyRelationship; }},
};

constexpr MemberInfo kMaterialDefinitionPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<MaterialDefinitionPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<MaterialDefinitionPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<MaterialDefinitionPropertyType*>(o)->Value; }},
    {.Name = "MaterialDefinitionProperty", .JsonKey = "materialDefinitionProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialDefinitionPropertyType, .XmlName = "MaterialDefinitionProperty", .Field = [](void* o) -> void* { return &static_cast<MaterialDefinitionPropertyType*>(o)->MaterialDefinitionProperty; }},
    {.Name = "MaterialTestSpecificationID", .JsonKey = "materialTestSpecificationID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialTestSpecificationIDType, .XmlName = "MaterialTestSpecificationID", .Field = [](void* o) -> void* { return &static_cast<MaterialDefinitionPropertyType*>(o)->MaterialTestSpecificationID; }},
};

constexpr MemberInfo kMaterialLotTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<MaterialLotType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<MaterialLotType*>(o)->Description; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<MaterialLotType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<MaterialLotType*>(o)->HierarchyScope; }},
    {.Name = "MaterialDefinitionID", .JsonKey = "materialDefinitionID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::MaterialDefinitionIDType, .XmlName = "MaterialDefinitionID", .Field = [](void* o) -> void* { return &static_cast<MaterialLotType*>(o)->MaterialDefinitionID; }},
    {.Name = "Status", .JsonKey = "status", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::StatusType, .XmlName = "Status", .Field = [](void* o) -> void* { return &static_cast<MaterialLotType*>(o)->Status; }},
    {.Name = "MaterialLotProperty", .JsonKey = "materialLotProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialLotPropertyType, .XmlName = "MaterialLotProperty", .Field = [](void* o) -> void* { return &static_cast<MaterialLotType*>(o)->MaterialLotProperty; }},
    {.Name = "MaterialSubLot", .JsonKey = "materialSubLot", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialSubLotType, .XmlName = "MaterialSubLot", .Field = [](void* o) -> void* { return &static_cast<MaterialLotType*>(o)->MaterialSubLot; }},
    {.Name = "StorageLocation", .JsonKey = "storageLocation", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::StorageHierarchyScopeType, .XmlName = "StorageLocation", .Field = [](void* o) -> void* { return &static_cast<MaterialLotType*>(o)->StorageLocation; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<MaterialLotType*>(o)->Quantity; }},
    {.Name = "MaterialTestSpecificationID", .JsonKey = "materialTestSpecificationID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialTestSpecificationIDType, .XmlName = "MaterialTestSpecificationID", .Field = [](void* o) -> void* { return &static_cast<MaterialLotType*>(o)->MaterialTestSpecificationID; }},
    {.Name = "AssemblyLotID", .JsonKey = "assemblyLotID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialLotType, .XmlName = "AssemblyLotID", .Field = [](void* o) -> void* { return &static_cast<MaterialLotType*>(o)->AssemblyLotID; }},
    {.Name = "AssemblySubLotID", .JsonKey = "assemblySubLotID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialSubLotType, .XmlName = "AssemblySubLotID", .Field = [](void* o) -> void* { return &static_cast<MaterialLotType*>(o)->AssemblySubLotID; }},
    {.Name = "AssemblyType", .JsonKey = "assemblyType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AssemblyTypeType, .XmlName = "AssemblyType", .Field = [](void* o) -> void* { return &static_cast<MaterialLotType*>(o)->AssemblyType; }},
    {.Name = "AssemblyRelationship", .JsonKey = "assemblyRelationship", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AssemblyRelationshipType, .XmlName = "AssemblyRelationship", .Field = [](void* o) -> void* { return &static_cast<MaterialLotType*>(o)->AssemblyRelationship; }},
};

constexpr MemberInfo kMaterialLotPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<MaterialLotPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<MaterialLotPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<MaterialLotPropertyType*>(o)->Value; }},
    {.Name = "MaterialLotProperty", .JsonKey = "materialLotProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialLotPropertyType, .XmlName = "MaterialLotProperty", .Field = [](void* o) -> void* { return &static_cast<MaterialLotPropertyType*>(o)->MaterialLotProperty; }},
    {.Name = "MaterialTestSpecificationID", .JsonKey = "materialTestSpecificationID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialTestSpecificationIDType, .XmlName = "MaterialTestSpecificationID", .Field = [](void* o) -> void* { return &static_cast<MaterialLotPropertyType*>(o)->MaterialTestSpecificationID; }},
    {.Name = "TestResult", .JsonKey = "testResult", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::TestResultType, .XmlName = "TestResult", .Field = [](void* o) -> void* { return &static_cast<MaterialLotPropertyType*>(o)->TestResult; }},
};

constexpr MemberInfo kMaterialSubLotTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<MaterialSubLotType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<MaterialSubLotType*>(o)->Description; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<MaterialSubLotType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<MaterialSubLotType*>(o)->HierarchyScope; }},
    {.Name = "Status", .JsonKey = "status", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::StatusType, .XmlName = "Status", .Field = [](void* o) -> void* { return &static_cast<MaterialSubLotType*>(o)->Status; }},
    {.Name = "MaterialSublotProperty", .JsonKey = "materialSublotProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialLotPropertyType, .XmlName = "MaterialSublotProperty", .Field = [](void* o) -> void* { return &static_cast<MaterialSubLotType*>(o)->MaterialSublotProperty; }},
    {.Name = "StorageLocation", .JsonKey = "storageLocation", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::StorageHierarchyScopeType, .XmlName = "StorageLocation", .Field = [](void* o) -> void* { return &static_cast<MaterialSubLotType*>(o)->StorageLocation; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<MaterialSubLotType*>(o)->Quantity; }},
    {.Name = "MaterialSubLot", .JsonKey = "materialSubLot", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialSubLotType, .XmlName = "MaterialSubLot", .Field = [](void* o) -> void* { return &static_cast<MaterialSubLotType*>(o)->MaterialSubLot; }},
    {.Name = "MaterialLotID", .JsonKey = "materialLotID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::MaterialLotIDType, .XmlName = "MaterialLotID", .Field = [](void* o) -> void* { return &static_cast<MaterialSubLotType*>(o)->MaterialLotID; }},
    {.Name = "AssemblyLotID", .JsonKey = "assemblyLotID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialLotType, .XmlName = "AssemblyLotID", .Field = [](void* o) -> void* { return &static_cast<MaterialSubLotType*>(o)->AssemblyLotID; }},
    {.Name = "AssemblySubLotID", .JsonKey = "assemblySubLotID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialSubLotType, .XmlName = "AssemblySubLotID", .Field = [](void* o) -> void* { return &static_cast<MaterialSubLotType*>(o)->AssemblySubLotID; }},
    {.Name = "AssemblyType", .JsonKey = "assemblyType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AssemblyTypeType, .XmlName = "AssemblyType", .Field = [](void* o) -> void* { return &static_cast<MaterialSubLotType*>(o)->AssemblyType; }},
    {.Name = "AssemblyRelationship", .JsonKey = "assemblyRelationship", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AssemblyRelationshipType, .XmlName = "AssemblyRelationship", .Field = [](void* o) -> void* { return &static_cast<MaterialSubLotType*>(o)->AssemblyRelationship; }},
};

constexpr MemberInfo kMaterialTestSpecificationTypeMembers[] = {
    {.Name = "Name", .JsonKey = "name", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::NameType, .XmlName = "Name", .Field = [](void* o) -> void* { return &static_cast<MaterialTestSpecificationType*>(o)->Name; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<MaterialTestSpecificationType*>(o)->Description; }},
    {.Name = "Version", .JsonKey = "version", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::VersionType, .XmlName = "Version", .Field = [](void* o) -> void* { return &static_cast<MaterialTestSpecificationType*>(o)->Version; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<MaterialTestSpecificationType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<MaterialTestSpecificationType*>(o)->HierarchyScope; }},
    {.Name = "TestedMaterialClassProperty", .JsonKey = "testedMaterialClassProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::TestedMaterialClassPropertyType, .XmlName = "TestedMaterialClassProperty", .Field = [](void* o) -> void* { return &static_cast<MaterialTestSpecificationType*>(o)->TestedMaterialClassProperty; }},
    {.Name = "TestedMaterialDefinitionProperty", .JsonKey = "testedMaterialDefinitionProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::TestedMaterialDefinitionPropertyType, .XmlName = "TestedMaterialDefinitionProperty", .Field = [](void* o) -> void* { return &static_cast<MaterialTestSpecificationType*>(o)->TestedMaterialDefinitionProperty; }},
    {.Name = "TestedMaterialLotProperty", .JsonKey = "testedMaterialLotProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::TestedMaterialLotPropertyType, .XmlName = "TestedMaterialLotProperty", .Field = [](void* o) -> void* { return &static_cast<MaterialTestSpecificationType*>(o)->TestedMaterialLotProperty; }},
};

constexpr MemberInfo kTestedMaterialClassPropertyTypeMembers[] = {
    {.Name = "MaterialClassID", .JsonKey = "materialClassID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::MaterialClassIDType, .XmlName = "MaterialClassID", .Field = [](void* o) -> void* { return &static_cast<TestedMaterialClassPropertyType*>(o)->MaterialClassID; }},
    {.Name = "PropertyID", .JsonKey = "propertyID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PropertyIDType, .XmlName = "PropertyID", .Field = [](void* o) -> void* { return &static_cast<TestedMaterialClassPropertyType*>(o)->PropertyID; }},
};

constexpr MemberInfo kTestedMaterialDefinitionPropertyTypeMembers[] = {
    {.Name = "MaterialDefinitionID", .JsonKey = "materialDefinitionID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::MaterialDefinitionIDType, .XmlName = "MaterialDefinitionID", .Field = [](void* o) -> void* { return &static_cast<TestedMaterialDefinitionPropertyType*>(o)->MaterialDefinitionID; }},
    {.Name = "PropertyID", .JsonKey = "propertyID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PropertyIDType, .XmlName = "PropertyID", .Field = [](void* o) -> void* { return &static_cast<TestedMaterialDefinitionPropertyType*>(o)->PropertyID; }},
};

constexpr MemberInfo kTestedMaterialLotPropertyTypeMembers[] = {
    {.Name = "MaterialLotID", .JsonKey = "materialLotID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::MaterialLotIDType, .XmlName = "MaterialLotID", .Field = [](void* o) -> void* { return &static_cast<TestedMaterialLotPropertyType*>(o)->MaterialLotID; }},
    {.Name = "PropertyID", .JsonKey = "propertyID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PropertyIDType, .XmlName = "PropertyID", .Field = [](void* o) -> void* { return &static_cast<TestedMaterialLotPropertyType*>(o)->PropertyID; }},
};

constexpr MemberInfo kGetMaterialInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetMaterialInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetMaterialInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetMaterialInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetMaterialInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetMaterialInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kGetMaterialInformationTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetMaterialInformationTypeDataArea*>(o)->Get; }},
    {.Name = "MaterialInformation", .JsonKey = "materialInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialInformationType, .XmlName = "MaterialInformation", .Field = [](void* o) -> void* { return &static_cast<GetMaterialInformationTypeDataArea*>(o)->MaterialInformation; }},
};

constexpr MemberInfo kShowMaterialInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowMaterialInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowMaterialInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowMaterialInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowMaterialInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowMaterialInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kShowMaterialInformationTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowMaterialInformationTypeDataArea*>(o)->Show; }},
    {.Name = "MaterialInformation", .JsonKey = "materialInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialInformationType, .XmlName = "MaterialInformation", .Field = [](void* o) -> void* { return &static_cast<ShowMaterialInformationTypeDataArea*>(o)->MaterialInformation; }},
};

constexpr MemberInfo kProcessMaterialInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessMaterialInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessMaterialInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessMaterialInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessMaterialInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessMaterialInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessMaterialInformationTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessMaterialInformationTypeDataArea*>(o)->Process; }},
    {.Name = "MaterialInformation", .JsonKey = "materialInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialInformationType, .XmlName = "MaterialInformation", .Field = [](void* o) -> void* { return &static_cast<ProcessMaterialInformationTypeDataArea*>(o)->MaterialInformation; }},
};

constexpr MemberInfo kAcknowledgeMaterialInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeMaterialInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeMaterialInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeMaterialInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeMaterialInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeMaterialInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeMaterialInformationTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeMaterialInformationTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "MaterialInformation", .JsonKey = "materialInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialInformationType, .XmlName = "MaterialInformation", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeMaterialInformationTypeDataArea*>(o)->MaterialInformation; }},
};

constexpr MemberInfo kChangeMaterialInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeMaterialInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeMaterialInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeMaterialInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeMaterialInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeMaterialInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeMaterialInformationTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeMaterialInformationTypeDataArea*>(o)->Change; }},
    {.Name = "MaterialInformation", .JsonKey = "materialInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialInformationType, .XmlName = "MaterialInformation", .Field = [](void* o) -> void* { return &static_cast<ChangeMaterialInformationTypeDataArea*>(o)->MaterialInformation; }},
};

constexpr MemberInfo kRespondMaterialInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondMaterialInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondMaterialInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondMaterialInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondMaterialInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondMaterialInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondMaterialInformationTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondMaterialInformationTypeDataArea*>(o)->Respond; }},
    {.Name = "MaterialInformation", .JsonKey = "materialInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialInformationType, .XmlName = "MaterialInformation", .Field = [](void* o) -> void* { return &static_cast<RespondMaterialInformationTypeDataArea*>(o)->MaterialInformation; }},
};

constexpr MemberInfo kCancelMaterialInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelMaterialInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelMaterialInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelMaterialInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelMaterialInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelMaterialInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelMaterialInformationTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelMaterialInformationTypeDataArea*>(o)->Cancel; }},
    {.Name = "MaterialInformation", .JsonKey = "materialInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialInformationType, .XmlName = "MaterialInformation", .Field = [](void* o) -> void* { return &static_cast<CancelMaterialInformationTypeDataArea*>(o)->MaterialInformation; }},
};

constexpr MemberInfo kSyncMaterialInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncMaterialInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncMaterialInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncMaterialInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncMaterialInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncMaterialInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncMaterialInformationTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncMaterialInformationTypeDataArea*>(o)->Sync; }},
    {.Name = "MaterialInformation", .JsonKey = "materialInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialInformationType, .XmlName = "MaterialInformation", .Field = [](void* o) -> void* { return &static_cast<SyncMaterialInformationTypeDataArea*>(o)->MaterialInformation; }},
};

constexpr MemberInfo kGetMaterialClassTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetMaterialClassType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetMaterialClassTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetMaterialClassType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetMaterialClassType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetMaterialClassType*>(o)->versionID; }},
};

constexpr MemberInfo kGetMaterialClassTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetMaterialClassTypeDataArea*>(o)->Get; }},
    {.Name = "MaterialClass", .JsonKey = "materialClass", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialClassType, .XmlName = "MaterialClass", .Field = [](void* o) -> void* { return &static_cast<GetMaterialClassTypeDataArea*>(o)->MaterialClass; }},
};

constexpr MemberInfo kShowMaterialClassTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowMaterialClassType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowMaterialClassTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowMaterialClassType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowMaterialClassType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowMaterialClassType*>(o)->versionID; }},
};

constexpr MemberInfo kShowMaterialClassTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowMaterialClassTypeDataArea*>(o)->Show; }},
    {.Name = "MaterialClass", .JsonKey = "materialClass", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialClassType, .XmlName = "MaterialClass", .Field = [](void* o) -> void* { return &static_cast<ShowMaterialClassTypeDataArea*>(o)->MaterialClass; }},
};

constexpr MemberInfo kProcessMaterialClassTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessMaterialClassType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessMaterialClassTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessMaterialClassType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessMaterialClassType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessMaterialClassType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessMaterialClassTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessMaterialClassTypeDataArea*>(o)->Process; }},
    {.Name = "MaterialClass", .JsonKey = "materialClass", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialClassType, .XmlName = "MaterialClass", .Field = [](void* o) -> void* { return &static_cast<ProcessMaterialClassTypeDataArea*>(o)->MaterialClass; }},
};

constexpr MemberInfo kAcknowledgeMaterialClassTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeMaterialClassType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeMaterialClassTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeMaterialClassType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeMaterialClassType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeMaterialClassType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeMaterialClassTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeMaterialClassTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "MaterialClass", .JsonKey = "materialClass", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialClassType, .XmlName = "MaterialClass", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeMaterialClassTypeDataArea*>(o)->MaterialClass; }},
};

constexpr MemberInfo kChangeMaterialClassTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeMaterialClassType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeMaterialClassTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeMaterialClassType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeMaterialClassType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeMaterialClassType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeMaterialClassTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeMaterialClassTypeDataArea*>(o)->Change; }},
    {.Name = "MaterialClass", .JsonKey = "materialClass", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialClassType, .XmlName = "MaterialClass", .Field = [](void* o) -> void* { return &static_cast<ChangeMaterialClassTypeDataArea*>(o)->MaterialClass; }},
};

constexpr MemberInfo kRespondMaterialClassTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondMaterialClassType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondMaterialClassTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondMaterialClassType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondMaterialClassType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondMaterialClassType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondMaterialClassTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondMaterialClassTypeDataArea*>(o)->Respond; }},
    {.Name = "MaterialClass", .JsonKey = "materialClass", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialClassType, .XmlName = "MaterialClass", .Field = [](void* o) -> void* { return &static_cast<RespondMaterialClassTypeDataArea*>(o)->MaterialClass; }},
};

constexpr MemberInfo kCancelMaterialClassTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelMaterialClassType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelMaterialClassTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelMaterialClassType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelMaterialClassType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelMaterialClassType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelMaterialClassTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelMaterialClassTypeDataArea*>(o)->Cancel; }},
    {.Name = "MaterialClass", .JsonKey = "materialClass", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialClassType, .XmlName = "MaterialClass", .Field = [](void* o) -> void* { return &static_cast<CancelMaterialClassTypeDataArea*>(o)->MaterialClass; }},
};

constexpr MemberInfo kSyncMaterialClassTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncMaterialClassType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncMaterialClassTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncMaterialClassType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncMaterialClassType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncMaterialClassType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncMaterialClassTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncMaterialClassTypeDataArea*>(o)->Sync; }},
    {.Name = "MaterialClass", .JsonKey = "materialClass", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialClassType, .XmlName = "MaterialClass", .Field = [](void* o) -> void* { return &static_cast<SyncMaterialClassTypeDataArea*>(o)->MaterialClass; }},
};

constexpr MemberInfo kGetMaterialDefinitionTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetMaterialDefinitionType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetMaterialDefinitionTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetMaterialDefinitionType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetMaterialDefinitionType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetMaterialDefinitionType*>(o)->versionID; }},
};

constexpr MemberInfo kGetMaterialDefinitionTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetMaterialDefinitionTypeDataArea*>(o)->Get; }},
    {.Name = "MaterialDefinition", .JsonKey = "materialDefinition", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialDefinitionType, .XmlName = "MaterialDefinition", .Field = [](void* o) -> void* { return &static_cast<GetMaterialDefinitionTypeDataArea*>(o)->MaterialDefinition; }},
};

constexpr MemberInfo kShowMaterialDefinitionTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowMaterialDefinitionType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowMaterialDefinitionTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowMaterialDefinitionType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowMaterialDefinitionType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowMaterialDefinitionType*>(o)->versionID; }},
};

constexpr MemberInfo kShowMaterialDefinitionTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowMaterialDefinitionTypeDataArea*>(o)->Show; }},
    {.Name = "MaterialDefinition", .JsonKey = "materialDefinition", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialDefinitionType, .XmlName = "MaterialDefinition", .Field = [](void* o) -> void* { return &static_cast<ShowMaterialDefinitionTypeDataArea*>(o)->MaterialDefinition; }},
};

constexpr MemberInfo kProcessMaterialDefinitionTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessMaterialDefinitionType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessMaterialDefinitionTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessMaterialDefinitionType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessMaterialDefinitionType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessMaterialDefinitionType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessMaterialDefinitionTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessMaterialDefinitionTypeDataArea*>(o)->Process; }},
    {.Name = "MaterialDefinition", .JsonKey = "materialDefinition", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialDefinitionType, .XmlName = "MaterialDefinition", .Field = [](void* o) -> void* { return &static_cast<ProcessMaterialDefinitionTypeDataArea*>(o)->MaterialDefinition; }},
};

constexpr MemberInfo kAcknowledgeMaterialDefinitionTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeMaterialDefinitionType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeMaterialDefinitionTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeMaterialDefinitionType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeMaterialDefinitionType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeMaterialDefinitionType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeMaterialDefinitionTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeMaterialDefinitionTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "MaterialDefinition", .JsonKey = "materialDefinition", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialDefinitionType, .XmlName = "MaterialDefinition", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeMaterialDefinitionTypeDataArea*>(o)->MaterialDefinition; }},
};

constexpr MemberInfo kChangeMaterialDefinitionTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeMaterialDefinitionType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeMaterialDefinitionTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeMaterialDefinitionType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeMaterialDefinitionType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeMaterialDefinitionType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeMaterialDefinitionTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeMaterialDefinitionTypeDataArea*>(o)->Change; }},
    {.Name = "MaterialDefinition", .JsonKey = "materialDefinition", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialDefinitionType, .XmlName = "MaterialDefinition", .Field = [](void* o) -> void* { return &static_cast<ChangeMaterialDefinitionTypeDataArea*>(o)->MaterialDefinition; }},
};

constexpr MemberInfo kRespondMaterialDefinitionTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondMaterialDefinitionType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondMaterialDefinitionTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondMaterialDefinitionType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondMaterialDefinitionType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondMaterialDefinitionType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondMaterialDefinitionTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondMaterialDefinitionTypeDataArea*>(o)->Respond; }},
    {.Name = "MaterialDefinition", .JsonKey = "materialDefinition", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialDefinitionType, .XmlName = "MaterialDefinition", .Field = [](void* o) -> void* { return &static_cast<RespondMaterialDefinitionTypeDataArea*>(o)->MaterialDefinition; }},
};

constexpr MemberInfo kCancelMaterialDefinitionTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelMaterialDefinitionType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelMaterialDefinitionTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelMaterialDefinitionType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelMaterialDefinitionType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelMaterialDefinitionType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelMaterialDefinitionTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelMaterialDefinitionTypeDataArea*>(o)->Cancel; }},
    {.Name = "MaterialDefinition", .JsonKey = "materialDefinition", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialDefinitionType, .XmlName = "MaterialDefinition", .Field = [](void* o) -> void* { return &static_cast<CancelMaterialDefinitionTypeDataArea*>(o)->MaterialDefinition; }},
};

constexpr MemberInfo kSyncMaterialDefinitionTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncMaterialDefinitionType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncMaterialDefinitionTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncMaterialDefinitionType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncMaterialDefinitionType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncMaterialDefinitionType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncMaterialDefinitionTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncMaterialDefinitionTypeDataArea*>(o)->Sync; }},
    {.Name = "MaterialDefinition", .JsonKey = "materialDefinition", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialDefinitionType, .XmlName = "MaterialDefinition", .Field = [](void* o) -> void* { return &static_cast<SyncMaterialDefinitionTypeDataArea*>(o)->MaterialDefinition; }},
};

constexpr MemberInfo kGetMaterialLotTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetMaterialLotType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetMaterialLotTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetMaterialLotType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetMaterialLotType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetMaterialLotType*>(o)->versionID; }},
};

constexpr MemberInfo kGetMaterialLotTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetMaterialLotTypeDataArea*>(o)->Get; }},
    {.Name = "MaterialLot", .JsonKey = "materialLot", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialLotType, .XmlName = "MaterialLot", .Field = [](void* o) -> void* { return &static_cast<GetMaterialLotTypeDataArea*>(o)->MaterialLot; }},
};

constexpr MemberInfo kShowMaterialLotTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowMaterialLotType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowMaterialLotTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowMaterialLotType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowMaterialLotType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowMaterialLotType*>(o)->versionID; }},
};

constexpr MemberInfo kShowMaterialLotTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowMaterialLotTypeDataArea*>(o)->Show; }},
    {.Name = "MaterialLot", .JsonKey = "materialLot", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialLotType, .XmlName = "MaterialLot", .Field = [](void* o) -> void* { return &static_cast<ShowMaterialLotTypeDataArea*>(o)->MaterialLot; }},
};

constexpr MemberInfo kProcessMaterialLotTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessMaterialLotType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessMaterialLotTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessMaterialLotType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessMaterialLotType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessMaterialLotType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessMaterialLotTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessMaterialLotTypeDataArea*>(o)->Process; }},
    {.Name = "MaterialLot", .JsonKey = "materialLot", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialLotType, .XmlName = "MaterialLot", .Field = [](void* o) -> void* { return &static_cast<ProcessMaterialLotTypeDataArea*>(o)->MaterialLot; }},
};

constexpr MemberInfo kAcknowledgeMaterialLotTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeMaterialLotType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeMaterialLotTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeMaterialLotType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeMaterialLotType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeMaterialLotType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeMaterialLotTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeMaterialLotTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "MaterialLot", .JsonKey = "materialLot", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialLotType, .XmlName = "MaterialLot", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeMaterialLotTypeDataArea*>(o)->MaterialLot; }},
};

constexpr MemberInfo kChangeMaterialLotTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeMaterialLotType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeMaterialLotTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeMaterialLotType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeMaterialLotType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeMaterialLotType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeMaterialLotTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeMaterialLotTypeDataArea*>(o)->Change; }},
    {.Name = "MaterialLot", .JsonKey = "materialLot", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialLotType, .XmlName = "MaterialLot", .Field = [](void* o) -> void* { return &static_cast<ChangeMaterialLotTypeDataArea*>(o)->MaterialLot; }},
};

}  // namespace

constinit const ClassInfo Classes::MaterialInformationType{
    .Name = "MaterialInformationType",
    .Kind = ClassKind::Object,
    .Members = kMaterialInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::MaterialInformationType>,
    .ListOperations = &ListOpsFor<v0600::MaterialInformationType>,
    .XmlRootElement = "MaterialInformation"};

constinit const ClassInfo Classes::MaterialClassType{
    .Name = "MaterialClassType",
    .Kind = ClassKind::Object,
    .Members = kMaterialClassTypeMembers,
    .Ops = &ObjectOpsFor<v0600::MaterialClassType>,
    .ListOperations = &ListOpsFor<v0600::MaterialClassType>,
    .XmlRootElement = "MaterialClass"};

constinit const ClassInfo Classes::MaterialClassPropertyType{
    .Name = "MaterialClassPropertyType",
    .Kind = ClassKind::Object,
    .Members = kMaterialClassPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::MaterialClassPropertyType>,
    .ListOperations = &ListOpsFor<v0600::MaterialClassPropertyType>};

constinit const ClassInfo Classes::MaterialDefinitionType{
    .Name = "MaterialDefinitionType",
    .Kind = ClassKind::Object,
    .Members = kMaterialDefinitionTypeMembers,
    .Ops = &ObjectOpsFor<v0600::MaterialDefinitionType>,
    .ListOperations = &ListOpsFor<v0600::MaterialDefinitionType>,
    .XmlRootElement = "MaterialDefinition"};

constinit const ClassInfo Classes::MaterialDefinitionPropertyType{
    .Name = "MaterialDefinitionPropertyType",
    .Kind = ClassKind::Object,
    .Members = kMaterialDefinitionPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::MaterialDefinitionPropertyType>,
    .ListOperations = &ListOpsFor<v0600::MaterialDefinitionPropertyType>};

constinit const ClassInfo Classes::MaterialLotType{
    .Name = "MaterialLotType",
    .Kind = ClassKind::Object,
    .Members = kMaterialLotTypeMembers,
    .Ops = &ObjectOpsFor<v0600::MaterialLotType>,
    .ListOperations = &ListOpsFor<v0600::MaterialLotType>,
    .XmlRootElement = "MaterialLot"};

constinit const ClassInfo Classes::MaterialLotPropertyType{
    .Name = "MaterialLotPropertyType",
    .Kind = ClassKind::Object,
    .Members = kMaterialLotPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::MaterialLotPropertyType>,
    .ListOperations = &ListOpsFor<v0600::MaterialLotPropertyType>};

constinit const ClassInfo Classes::MaterialSubLotType{
    .Name = "MaterialSubLotType",
    .Kind = ClassKind::Object,
    .Members = kMaterialSubLotTypeMembers,
    .Ops = &ObjectOpsFor<v0600::MaterialSubLotType>,
    .ListOperations = &ListOpsFor<v0600::MaterialSubLotType>,
    .XmlRootElement = "MaterialSubLot"};

constinit const ClassInfo Classes::MaterialTestSpecificationType{
    .Name = "MaterialTestSpecificationType",
    .Kind = ClassKind::Object,
    .Members = kMaterialTestSpecificationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::MaterialTestSpecificationType>,
    .ListOperations = &ListOpsFor<v0600::MaterialTestSpecificationType>,
    .XmlRootElement = "MaterialTestSpecification"};

constinit const ClassInfo Classes::TestedMaterialClassPropertyType{
    .Name = "TestedMaterialClassPropertyType",
    .Kind = ClassKind::Object,
    .Members = kTestedMaterialClassPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::TestedMaterialClassPropertyType>,
    .ListOperations = &ListOpsFor<v0600::TestedMaterialClassPropertyType>};

constinit const ClassInfo Classes::TestedMaterialDefinitionPropertyType{
    .Name = "TestedMaterialDefinitionPropertyType",
    .Kind = ClassKind::Object,
    .Members = kTestedMaterialDefinitionPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::TestedMaterialDefinitionPropertyType>,
    .ListOperations = &ListOpsFor<v0600::TestedMaterialDefinitionPropertyType>};

constinit const ClassInfo Classes::TestedMaterialLotPropertyType{
    .Name = "TestedMaterialLotPropertyType",
    .Kind = ClassKind::Object,
    .Members = kTestedMaterialLotPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::TestedMaterialLotPropertyType>,
    .ListOperations = &ListOpsFor<v0600::TestedMaterialLotPropertyType>};

constinit const ClassInfo Classes::GetMaterialInformationType{
    .Name = "GetMaterialInformationType",
    .Kind = ClassKind::Message,
    .Members = kGetMaterialInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetMaterialInformationType>,
    .XmlRootElement = "GetMaterialInformation"};

constinit const ClassInfo Classes::GetMaterialInformationTypeDataArea{
    .Name = "GetMaterialInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetMaterialInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetMaterialInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetMaterialInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowMaterialInformationType{
    .Name = "ShowMaterialInformationType",
    .Kind = ClassKind::Message,
    .Members = kShowMaterialInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowMaterialInformationType>,
    .XmlRootElement = "ShowMaterialInformation"};

constinit const ClassInfo Classes::ShowMaterialInformationTypeDataArea{
    .Name = "ShowMaterialInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowMaterialInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowMaterialInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowMaterialInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessMaterialInformationType{
    .Name = "ProcessMaterialInformationType",
    .Kind = ClassKind::Message,
    .Members = kProcessMaterialInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessMaterialInformationType>,
    .XmlRootElement = "ProcessMaterialInformation"};

constinit const ClassInfo Classes::ProcessMaterialInformationTypeDataArea{
    .Name = "ProcessMaterialInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessMaterialInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessMaterialInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessMaterialInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeMaterialInformationType{
    .Name = "AcknowledgeMaterialInformationType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeMaterialInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeMaterialInformationType>,
    .XmlRootElement = "AcknowledgeMaterialInformation"};

constinit const ClassInfo Classes::AcknowledgeMaterialInformationTypeDataArea{
    .Name = "AcknowledgeMaterialInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeMaterialInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeMaterialInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeMaterialInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeMaterialInformationType{
    .Name = "ChangeMaterialInformationType",
    .Kind = ClassKind::Message,
    .Members = kChangeMaterialInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeMaterialInformationType>,
    .XmlRootElement = "ChangeMaterialInformation"};

constinit const ClassInfo Classes::ChangeMaterialInformationTypeDataArea{
    .Name = "ChangeMaterialInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeMaterialInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeMaterialInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeMaterialInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondMaterialInformationType{
    .Name = "RespondMaterialInformationType",
    .Kind = ClassKind::Message,
    .Members = kRespondMaterialInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondMaterialInformationType>,
    .XmlRootElement = "RespondMaterialInformation"};

constinit const ClassInfo Classes::RespondMaterialInformationTypeDataArea{
    .Name = "RespondMaterialInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondMaterialInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondMaterialInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondMaterialInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelMaterialInformationType{
    .Name = "CancelMaterialInformationType",
    .Kind = ClassKind::Message,
    .Members = kCancelMaterialInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelMaterialInformationType>,
    .XmlRootElement = "CancelMaterialInformation"};

constinit const ClassInfo Classes::CancelMaterialInformationTypeDataArea{
    .Name = "CancelMaterialInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelMaterialInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelMaterialInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelMaterialInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncMaterialInformationType{
    .Name = "SyncMaterialInformationType",
    .Kind = ClassKind::Message,
    .Members = kSyncMaterialInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncMaterialInformationType>,
    .XmlRootElement = "SyncMaterialInformation"};

constinit const ClassInfo Classes::SyncMaterialInformationTypeDataArea{
    .Name = "SyncMaterialInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncMaterialInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncMaterialInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncMaterialInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::GetMaterialClassType{
    .Name = "GetMaterialClassType",
    .Kind = ClassKind::Message,
    .Members = kGetMaterialClassTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetMaterialClassType>,
    .XmlRootElement = "GetMaterialClass"};

constinit const ClassInfo Classes::GetMaterialClassTypeDataArea{
    .Name = "GetMaterialClassTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetMaterialClassTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetMaterialClassTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetMaterialClassTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowMaterialClassType{
    .Name = "ShowMaterialClassType",
    .Kind = ClassKind::Message,
    .Members = kShowMaterialClassTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowMaterialClassType>,
    .XmlRootElement = "ShowMaterialClass"};

constinit const ClassInfo Classes::ShowMaterialClassTypeDataArea{
    .Name = "ShowMaterialClassTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowMaterialClassTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowMaterialClassTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowMaterialClassTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessMaterialClassType{
    .Name = "ProcessMaterialClassType",
    .Kind = ClassKind::Message,
    .Members = kProcessMaterialClassTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessMaterialClassType>,
    .XmlRootElement = "ProcessMaterialClass"};

constinit const ClassInfo Classes::ProcessMaterialClassTypeDataArea{
    .Name = "ProcessMaterialClassTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessMaterialClassTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessMaterialClassTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessMaterialClassTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeMaterialClassType{
    .Name = "AcknowledgeMaterialClassType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeMaterialClassTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeMaterialClassType>,
    .XmlRootElement = "AcknowledgeMaterialClass"};

constinit const ClassInfo Classes::AcknowledgeMaterialClassTypeDataArea{
    .Name = "AcknowledgeMaterialClassTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeMaterialClassTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeMaterialClassTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeMaterialClassTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeMaterialClassType{
    .Name = "ChangeMaterialClassType",
    .Kind = ClassKind::Message,
    .Members = kChangeMaterialClassTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeMaterialClassType>,
    .XmlRootElement = "ChangeMaterialClass"};

constinit const ClassInfo Classes::ChangeMaterialClassTypeDataArea{
    .Name = "ChangeMaterialClassTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeMaterialClassTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeMaterialClassTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeMaterialClassTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondMaterialClassType{
    .Name = "RespondMaterialClassType",
    .Kind = ClassKind::Message,
    .Members = kRespondMaterialClassTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondMaterialClassType>,
    .XmlRootElement = "RespondMaterialClass"};

constinit const ClassInfo Classes::RespondMaterialClassTypeDataArea{
    .Name = "RespondMaterialClassTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondMaterialClassTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondMaterialClassTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondMaterialClassTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelMaterialClassType{
    .Name = "CancelMaterialClassType",
    .Kind = ClassKind::Message,
    .Members = kCancelMaterialClassTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelMaterialClassType>,
    .XmlRootElement = "CancelMaterialClass"};

constinit const ClassInfo Classes::CancelMaterialClassTypeDataArea{
    .Name = "CancelMaterialClassTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelMaterialClassTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelMaterialClassTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelMaterialClassTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncMaterialClassType{
    .Name = "SyncMaterialClassType",
    .Kind = ClassKind::Message,
    .Members = kSyncMaterialClassTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncMaterialClassType>,
    .XmlRootElement = "SyncMaterialClass"};

constinit const ClassInfo Classes::SyncMaterialClassTypeDataArea{
    .Name = "SyncMaterialClassTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncMaterialClassTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncMaterialClassTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncMaterialClassTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::GetMaterialDefinitionType{
    .Name = "GetMaterialDefinitionType",
    .Kind = ClassKind::Message,
    .Members = kGetMaterialDefinitionTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetMaterialDefinitionType>,
    .XmlRootElement = "GetMaterialDefinition"};

constinit const ClassInfo Classes::GetMaterialDefinitionTypeDataArea{
    .Name = "GetMaterialDefinitionTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetMaterialDefinitionTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetMaterialDefinitionTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetMaterialDefinitionTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowMaterialDefinitionType{
    .Name = "ShowMaterialDefinitionType",
    .Kind = ClassKind::Message,
    .Members = kShowMaterialDefinitionTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowMaterialDefinitionType>,
    .XmlRootElement = "ShowMaterialDefinition"};

constinit const ClassInfo Classes::ShowMaterialDefinitionTypeDataArea{
    .Name = "ShowMaterialDefinitionTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowMaterialDefinitionTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowMaterialDefinitionTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowMaterialDefinitionTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessMaterialDefinitionType{
    .Name = "ProcessMaterialDefinitionType",
    .Kind = ClassKind::Message,
    .Members = kProcessMaterialDefinitionTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessMaterialDefinitionType>,
    .XmlRootElement = "ProcessMaterialDefinition"};

constinit const ClassInfo Classes::ProcessMaterialDefinitionTypeDataArea{
    .Name = "ProcessMaterialDefinitionTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessMaterialDefinitionTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessMaterialDefinitionTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessMaterialDefinitionTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeMaterialDefinitionType{
    .Name = "AcknowledgeMaterialDefinitionType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeMaterialDefinitionTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeMaterialDefinitionType>,
    .XmlRootElement = "AcknowledgeMaterialDefinition"};

constinit const ClassInfo Classes::AcknowledgeMaterialDefinitionTypeDataArea{
    .Name = "AcknowledgeMaterialDefinitionTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeMaterialDefinitionTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeMaterialDefinitionTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeMaterialDefinitionTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeMaterialDefinitionType{
    .Name = "ChangeMaterialDefinitionType",
    .Kind = ClassKind::Message,
    .Members = kChangeMaterialDefinitionTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeMaterialDefinitionType>,
    .XmlRootElement = "ChangeMaterialDefinition"};

constinit const ClassInfo Classes::ChangeMaterialDefinitionTypeDataArea{
    .Name = "ChangeMaterialDefinitionTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeMaterialDefinitionTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeMaterialDefinitionTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeMaterialDefinitionTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondMaterialDefinitionType{
    .Name = "RespondMaterialDefinitionType",
    .Kind = ClassKind::Message,
    .Members = kRespondMaterialDefinitionTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondMaterialDefinitionType>,
    .XmlRootElement = "RespondMaterialDefinition"};

constinit const ClassInfo Classes::RespondMaterialDefinitionTypeDataArea{
    .Name = "RespondMaterialDefinitionTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondMaterialDefinitionTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondMaterialDefinitionTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondMaterialDefinitionTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelMaterialDefinitionType{
    .Name = "CancelMaterialDefinitionType",
    .Kind = ClassKind::Message,
    .Members = kCancelMaterialDefinitionTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelMaterialDefinitionType>,
    .XmlRootElement = "CancelMaterialDefinition"};

constinit const ClassInfo Classes::CancelMaterialDefinitionTypeDataArea{
    .Name = "CancelMaterialDefinitionTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelMaterialDefinitionTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelMaterialDefinitionTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelMaterialDefinitionTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncMaterialDefinitionType{
    .Name = "SyncMaterialDefinitionType",
    .Kind = ClassKind::Message,
    .Members = kSyncMaterialDefinitionTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncMaterialDefinitionType>,
    .XmlRootElement = "SyncMaterialDefinition"};

constinit const ClassInfo Classes::SyncMaterialDefinitionTypeDataArea{
    .Name = "SyncMaterialDefinitionTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncMaterialDefinitionTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncMaterialDefinitionTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncMaterialDefinitionTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::GetMaterialLotType{
    .Name = "GetMaterialLotType",
    .Kind = ClassKind::Message,
    .Members = kGetMaterialLotTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetMaterialLotType>,
    .XmlRootElement = "GetMaterialLot"};

constinit const ClassInfo Classes::GetMaterialLotTypeDataArea{
    .Name = "GetMaterialLotTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetMaterialLotTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetMaterialLotTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetMaterialLotTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowMaterialLotType{
    .Name = "ShowMaterialLotType",
    .Kind = ClassKind::Message,
    .Members = kShowMaterialLotTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowMaterialLotType>,
    .XmlRootElement = "ShowMaterialLot"};

constinit const ClassInfo Classes::ShowMaterialLotTypeDataArea{
    .Name = "ShowMaterialLotTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowMaterialLotTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowMaterialLotTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowMaterialLotTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessMaterialLotType{
    .Name = "ProcessMaterialLotType",
    .Kind = ClassKind::Message,
    .Members = kProcessMaterialLotTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessMaterialLotType>,
    .XmlRootElement = "ProcessMaterialLot"};

constinit const ClassInfo Classes::ProcessMaterialLotTypeDataArea{
    .Name = "ProcessMaterialLotTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessMaterialLotTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessMaterialLotTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessMaterialLotTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeMaterialLotType{
    .Name = "AcknowledgeMaterialLotType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeMaterialLotTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeMaterialLotType>,
    .XmlRootElement = "AcknowledgeMaterialLot"};

constinit const ClassInfo Classes::AcknowledgeMaterialLotTypeDataArea{
    .Name = "AcknowledgeMaterialLotTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeMaterialLotTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeMaterialLotTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeMaterialLotTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeMaterialLotType{
    .Name = "ChangeMaterialLotType",
    .Kind = ClassKind::Message,
    .Members = kChangeMaterialLotTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeMaterialLotType>,
    .XmlRootElement = "ChangeMaterialLot"};

constinit const ClassInfo Classes::ChangeMaterialLotTypeDataArea{
    .Name = "ChangeMaterialLotTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeMaterialLotTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeMaterialLotTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeMaterialLotTypeDataArea>,
    .XmlAnonymous = true};

}  // namespace Zyvo::Isa95::B2MML::v0600
