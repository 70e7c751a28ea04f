// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#include "isa95/b2mml/ClassOps.hpp"
#include "isa95/b2mml/generated/ProductionSchedule.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

ZYVO_B2MML_CLASS_DEFAULTS(ProductionScheduleType);

ZYVO_B2MML_CLASS_DEFAULTS(ProductionRequestType);

ZYVO_B2MML_CLASS_DEFAULTS(SegmentRequirementType);

ZYVO_B2MML_CLASS_DEFAULTS(ProductionParameterType);

ZYVO_B2MML_CLASS_DEFAULTS(PersonnelRequirementType);

ZYVO_B2MML_CLASS_DEFAULTS(PersonnelRequirementPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(EquipmentRequirementType);

ZYVO_B2MML_CLASS_DEFAULTS(EquipmentRequirementPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(MaterialRequirementType);

ZYVO_B2MML_CLASS_DEFAULTS(MaterialRequirementPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(PhysicalAssetRequirementType);

ZYVO_B2MML_CLASS_DEFAULTS(PhysicalAssetRequirementPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(MaterialProducedRequirementType);

ZYVO_B2MML_CLASS_DEFAULTS(MaterialProducedRequirementPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(MaterialConsumedRequirementType);

ZYVO_B2MML_CLASS_DEFAULTS(MaterialConsumedRequirementPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(ConsumableExpectedRequirementType);

ZYVO_B2MML_CLASS_DEFAULTS(ConsumableExpectedRequirementPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(GetProductionScheduleType);

ZYVO_B2MML_CLASS_DEFAULTS(GetProductionScheduleTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowProductionScheduleType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowProductionScheduleTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessProductionScheduleType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessProductionScheduleTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeProductionScheduleType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeProductionScheduleTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeProductionScheduleType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeProductionScheduleTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondProductionScheduleType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondProductionScheduleTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelProductionScheduleType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelProductionScheduleTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncProductionScheduleType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncProductionScheduleTypeDataArea);

namespace {

constexpr MemberInfo kProductionScheduleTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<ProductionScheduleType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<ProductionScheduleType*>(o)->Description; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<ProductionScheduleType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<ProductionScheduleType*>(o)->HierarchyScope; }},
    {.Name = "PublishedDate", .JsonKey = "publishedDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PublishedDateType, .XmlName = "PublishedDate", .Field = [](void* o) -> void* { return &static_cast<ProductionScheduleType*>(o)->PublishedDate; }},
    {.Name = "StartTime", .JsonKey = "startTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::StartTimeType, .XmlName = "StartTime", .Field = [](void* o) -> void* { return &static_cast<ProductionScheduleType*>(o)->StartTime; }},
    {.Name = "EndTime", .JsonKey = "endTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EndTimeType, .XmlName = "EndTime", .Field = [](void* o) -> void* { return &static_cast<ProductionScheduleType*>(o)->EndTime; }},
    {.Name = "EquipmentElementLevel", .JsonKey = "equipmentElementLevel", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EquipmentElementLevelType, .XmlName = "EquipmentElementLevel", .Field = [](void* o) -> void* { return &static_cast<ProductionScheduleType*>(o)->EquipmentElementLevel; }},
    {.Name = "ProductionRequest", .JsonKey = "productionRequest", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductionRequestType, .XmlName = "ProductionRequest", .Field = [](void* o) -> void* { return &static_cast<ProductionScheduleType*>(o)->ProductionRequest; }},
    {.Name = "ScheduleState", .JsonKey = "scheduleState", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequestStateType, .XmlName = "ScheduleState", .Field = [](void* o) -> void* { return &static_cast<ProductionScheduleType*>(o)->ScheduleState; }},
};

constexpr MemberInfo kProductionRequestTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<ProductionRequestType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<ProductionRequestType*>(o)->Description; }},
    {.Name = "ProductProductionRuleID", .JsonKey = "productProductionRuleID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductProductionRuleIDType, .XmlName = "ProductProductionRuleID", .Field = [](void* o) -> void* { return &static_cast<ProductionRequestType*>(o)->ProductProductionRuleID; }},
    {.Name = "Version", .JsonKey = "version", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::VersionType, .XmlName = "Version", .Field = [](void* o) -> void* { return &static_cast<ProductionRequestType*>(o)->Version; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<ProductionRequestType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<ProductionRequestType*>(o)->HierarchyScope; }},
    {.Name = "StartTime", .JsonKey = "startTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::StartTimeType, .XmlName = "StartTime", .Field = [](void* o) -> void* { return &static_cast<ProductionRequestType*>(o)->StartTime; }},
    {.Name = "EndTime", .JsonKey = "endTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EndTimeType, .XmlName = "EndTime", .Field = [](void* o) -> void* { return &static_cast<ProductionRequestType*>(o)->EndTime; }},
    {.Name = "Priority", .JsonKey = "priority", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PriorityType, .XmlName = "Priority", .Field = [](void* o) -> void* { return &static_cast<ProductionRequestType*>(o)->Priority; }},
    {.Name = "SegmentRequirement", .JsonKey = "segmentRequirement", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::SegmentRequirementType, .XmlName = "SegmentRequirement", .Field = [](void* o) -> void* { return &static_cast<ProductionRequestType*>(o)->SegmentRequirement; }},
    {.Name = "SegmentResponse", .JsonKey = "segmentResponse", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::SegmentResponseType, .XmlName = "SegmentResponse", .Field = [](void* o) -> void* { return &static_cast<ProductionRequestType*>(o)->SegmentResponse; }},
    {.Name = "RequestState", .JsonKey = "requestState", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequestStateType, .XmlName = "RequestState", .Field = [](void* o) -> void* { return &static_cast<ProductionRequestType*>(o)->RequestState; }},
};

constexpr MemberInfo kSegmentRequirementTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<SegmentRequirementType*>(o)->ID; }},
    {.Name = "ProductSegmentID", .JsonKey = "productSegmentID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProductSegmentIDType, .XmlName = "ProductSegmentID", .Field = [](void* o) -> void* { return &static_cast<SegmentRequirementType*>(o)->ProductSegmentID; }},
    {.Name = "ProcessSegmentID", .JsonKey = "processSegmentID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessSegmentIDType, .XmlName = "ProcessSegmentID", .Field = [](void* o) -> void* { return &static_cast<SegmentRequirementType*>(o)->ProcessSegmentID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<SegmentRequirementType*>(o)->Description; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<SegmentRequirementType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<SegmentRequirementType*>(o)->HierarchyScope; }},
    {.Name = "EarliestStartTime", .JsonKey = "earliestStartTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::EarliestStartTimeType, .XmlName = "EarliestStartTime", .Field = [](void* o) -> void* { return &static_cast<SegmentRequirementType*>(o)->EarliestStartTime; }},
    {.Name = "LatestEndTime", .JsonKey = "latestEndTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LatestEndTimeType, .XmlName = "LatestEndTime", .Field = [](void* o) -> void* { return &static_cast<SegmentRequirementType*>(o)->LatestEndTime; }},
    {.Name = "Duration", .JsonKey = "duration", .Kind = MemberKind::Element, .Value = ValueKind::Text, .XmlName = "Duration", .XmlType = "duration", .Field = [](void* o) -> void* { return &static_cast<SegmentRequirementType*>(o)->Duration; }},
    {.Name = "ProductionParameter", .JsonKey = "productionParameter", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductionParameterType, .XmlName = "ProductionParameter", .Field = [](void* o) -> void* { return &static_cast<SegmentRequirementType*>(o)->ProductionParameter; }},
    {.Name = "PersonnelRequirement", .JsonKey = "personnelRequirement", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonnelRequirementType, .XmlName = "PersonnelRequirement", .Field = [](void* o) -> void* { return &static_cast<SegmentRequirementType*>(o)->PersonnelRequirement; }},
    {.Name = "EquipmentRequirement", .JsonKey = "equipmentRequirement", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentRequirementType, .XmlName = "EquipmentRequirement", .Field = [](void* o) -> void* { return &static_cast<SegmentRequirementType*>(o)->EquipmentRequirement; }},
    {.Name = "PhysicalAssetRequirement", .JsonKey = "physicalAssetRequirement", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetRequirementType, .XmlName = "PhysicalAssetRequirement", .Field = [](void* o) -> void* { return &static_cast<SegmentRequirementType*>(o)->PhysicalAssetRequirement; }},
    {.Name = "MaterialRequirement", .JsonKey = "materialRequirement", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialRequirementType, .XmlName = "MaterialRequirement", .Field = [](void* o) -> void* { return &static_cast<SegmentRequirementType*>(o)->MaterialRequirement; }},
    {.Name = "MaterialProducedRequirement", .JsonKey = "materialProducedRequirement", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialProducedRequirementType, .XmlName = "MaterialProducedRequirement", .Field = [](void* o) -> void* { return &static_cast<SegmentRequirementType*>(o)->MaterialProducedRequirement; }},
    {.Name = "MaterialConsumedRequirement", .JsonKey = "materialConsumedRequirement", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialConsumedRequirementType, .XmlName = "MaterialConsumedRequirement", .Field = [](void* o) -> void* { return &static_cast<SegmentRequirementType*>(o)->MaterialConsumedRequirement; }},
    {.Name = "ConsumableExpectedRequirement", .JsonKey = "consumableExpectedRequirement", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ConsumableExpectedRequirementType, .XmlName = "ConsumableExpectedRequirement", .Field = [](void* o) -> void* { return &static_cast<SegmentRequirementType*>(o)->ConsumableExpectedRequirement; }},
    {.Name = "SegmentRequirement", .JsonKey = "segmentRequirement", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::SegmentRequirementType, .XmlName = "SegmentRequirement", .Field = [](void* o) -> void* { return &static_cast<SegmentRequirementType*>(o)->SegmentRequirement; }},
    {.Name = "RequiredByRequestedSegmentResponse", .JsonKey = "requiredByRequestedSegmentResponse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequiredByRequestedSegmentResponseType, .XmlName = "RequiredByRequestedSegmentResponse", .Field = [](void* o) -> void* { return &static_cast<SegmentRequirementType*>(o)->RequiredByRequestedSegmentResponse; }},
    {.Name = "SegmentState", .JsonKey = "segmentState", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequestStateType, .XmlName = "SegmentState", .Field = [](void* o) -> void* { return &static_cast<SegmentRequirementType*>(o)->SegmentState; }},
};

constexpr MemberInfo kProductionParameterTypeMembers[] = {
    {.Name = "ProductSegmentID", .JsonKey = "productSegmentID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProductSegmentIDType, .XmlName = "ProductSegmentID", .Field = [](void* o) -> void* { return &static_cast<ProductionParameterType*>(o)->ProductSegmentID; }},
    {.Name = "ProcessSegmentID", .JsonKey = "processSegmentID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessSegmentIDType, .XmlName = "ProcessSegmentID", .Field = [](void* o) -> void* { return &static_cast<ProductionParameterType*>(o)->ProcessSegmentID; }},
    {.Name = "Parameter", .JsonKey = "parameter", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ParameterType, .XmlName = "Parameter", .Field = [](void* o) -> void* { return &static_cast<ProductionParameterType*>(o)->Parameter; }},
};

constexpr MemberInfo kPersonnelRequirementTypeMembers[] = {
    {.Name = "PersonnelClassID", .JsonKey = "personnelClassID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonnelClassIDType, .XmlName = "PersonnelClassID", .Field = [](void* o) -> void* { return &static_cast<PersonnelRequirementType*>(o)->PersonnelClassID; }},
    {.Name = "PersonID", .JsonKey = "personID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonIDType, .XmlName = "PersonID", .Field = [](void* o) -> void* { return &static_cast<PersonnelRequirementType*>(o)->PersonID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<PersonnelRequirementType*>(o)->Description; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<PersonnelRequirementType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<PersonnelRequirementType*>(o)->HierarchyScope; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<PersonnelRequirementType*>(o)->Quantity; }},
    {.Name = "PersonnelRequirementProperty", .JsonKey = "personnelRequirementProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonnelRequirementPropertyType, .XmlName = "PersonnelRequirementProperty", .Field = [](void* o) -> void* { return &static_cast<PersonnelRequirementType*>(o)->PersonnelRequirementProperty; }},
    {.Name = "RequiredByRequestedSegmentResponse", .JsonKey = "requiredByRequestedSegmentResponse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequiredByRequestedSegmentResponseType, .XmlName = "RequiredByRequestedSegmentResponse", .Field = [](void* o) -> void* { return &static_cast<PersonnelRequirementType*>(o)->RequiredByRequestedSegmentResponse; }},
};

constexpr MemberInfo kPersonnelRequirementPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<PersonnelRequirementPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<PersonnelRequirementPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<PersonnelRequirementPropertyType*>(o)->Value; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<PersonnelRequirementPropertyType*>(o)->Quantity; }},
};

constexpr MemberInfo kEquipmentRequirementTypeMembers[] = {
    {.Name = "EquipmentClassID", .JsonKey = "equipmentClassID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentClassIDType, .XmlName = "EquipmentClassID", .Field = [](void* o) -> void* { return &static_cast<EquipmentRequirementType*>(o)->EquipmentClassID; }},
    {.Name = "EquipmentID", .JsonKey = "equipmentID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentIDType, .XmlName = "EquipmentID", .Field = [](void* o) -> void* { return &static_cast<EquipmentRequirementType*>(o)->EquipmentID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<EquipmentRequirementType*>(o)->Description; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<EquipmentRequirementType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<EquipmentRequirementType*>(o)->HierarchyScope; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<EquipmentRequirementType*>(o)->Quantity; }},
    {.Name = "EquipmentRequirementProperty", .JsonKey = "equipmentRequirementProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::EquipmentRequirementPropertyType, .XmlName = "EquipmentRequirementProperty", .Field = [](void* o) -> void* { return &static_cast<EquipmentRequirementType*>(o)->EquipmentRequirementProperty; }},
    {.Name = "RequiredByRequestedSegmentResponse", .JsonKey = "requiredByRequestedSegmentResponse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequiredByRequestedSegmentResponseType, .XmlName = "RequiredByRequestedSegmentResponse", .Field = [](void* o) -> void* { return &static_cast<EquipmentRequirementType*>(o)->RequiredByRequestedSegmentResponse; }},
};

constexpr MemberInfo kEquipmentRequirementPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<EquipmentRequirementPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<EquipmentRequirementPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<EquipmentRequirementPropertyType*>(o)->Value; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<EquipmentRequirementPropertyType*>(o)->Quantity; }},
};

constexpr MemberInfo kMaterialRequirementTypeMembers[] = {
    {.Name = "MaterialClassID", .JsonKey = "materialClassID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialClassIDType, .XmlName = "MaterialClassID", .Field = [](void* o) -> void* { return &static_cast<MaterialRequirementType*>(o)->MaterialClassID; }},
    {.Name = "MaterialDefinitionID", .JsonKey = "materialDefinitionID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialDefinitionIDType, .XmlName = "MaterialDefinitionID", .Field = [](void* o) -> void* { return &static_cast<MaterialRequirementType*>(o)->MaterialDefinitionID; }},
    {.Name = "MaterialLotID", .JsonKey = "materialLotID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialLotIDType, .XmlName = "MaterialLotID", .Field = [](void* o) -> void* { return &static_cast<MaterialRequirementType*>(o)->MaterialLotID; }},
    {.Name = "MaterialSubLotID", .JsonKey = "materialSubLotID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialSubLotIDType, .XmlName = "MaterialSubLotID", .Field = [](void* o) -> void* { return &static_cast<MaterialRequirementType*>(o)->MaterialSubLotID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<MaterialRequirementType*>(o)->Description; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<MaterialRequirementType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<MaterialRequirementType*>(o)->HierarchyScope; }},
    {.Name = "MaterialUse", .JsonKey = "materialUse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::MaterialUseType, .XmlName = "MaterialUse", .Field = [](void* o) -> void* { return &static_cast<MaterialRequirementType*>(o)->MaterialUse; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<MaterialRequirementType*>(o)->Quantity; }},
    {.Name = "AssemblyRequirement", .JsonKey = "assemblyRequirement", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialRequirementType, .XmlName = "AssemblyRequirement", .Field = [](void* o) -> void* { return &static_cast<MaterialRequirementType*>(o)->AssemblyRequirement; }},
    {.Name = "AssemblyType", .JsonKey = "assemblyType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AssemblyTypeType, .XmlName = "AssemblyType", .Field = [](void* o) -> void* { return &static_cast<MaterialRequirementType*>(o)->AssemblyType; }},
    {.Name = "AssemblyRelationship", .JsonKey = "assemblyRelationship", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AssemblyRelationshipType, .XmlName = "AssemblyRelationship", .Field = [](void* o) -> void* { return &static_cast<MaterialRequirementType*>(o)->AssemblyRelationship; }},
    {.Name = "MaterialRequirementProperty", .JsonKey = "materialRequirementProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialRequirementPropertyType, .XmlName = "MaterialRequirementProperty", .Field = [](void* o) -> void* { return &static_cast<MaterialRequirementType*>(o)->MaterialRequirementProperty; }},
    {.Name = "RequiredByRequestedSegmentResponse", .JsonKey = "requiredByRequestedSegmentResponse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequiredByRequestedSegmentResponseType, .XmlName = "RequiredByRequestedSegmentResponse", .Field = [](void* o) -> void* { return &static_cast<MaterialRequirementType*>(o)->RequiredByRequestedSegmentResponse; }},
};

constexpr MemberInfo kMaterialRequirementPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<MaterialRequirementPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<MaterialRequirementPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<MaterialRequirementPropertyType*>(o)->Value; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<MaterialRequirementPropertyType*>(o)->Quantity; }},
};

constexpr MemberInfo kPhysicalAssetRequirementTypeMembers[] = {
    {.Name = "PhysicalAssetClassID", .JsonKey = "physicalAssetClassID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetClassIDType, .XmlName = "PhysicalAssetClassID", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetRequirementType*>(o)->PhysicalAssetClassID; }},
    {.Name = "PhysicalAssetID", .JsonKey = "physicalAssetID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetIDType, .XmlName = "PhysicalAssetID", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetRequirementType*>(o)->PhysicalAssetID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetRequirementType*>(o)->Description; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetRequirementType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetRequirementType*>(o)->HierarchyScope; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetRequirementType*>(o)->Quantity; }},
    {.Name = "PhysicalAssetRequirementProperty", .JsonKey = "physicalAssetRequirementProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PhysicalAssetRequirementPropertyType, .XmlName = "PhysicalAssetRequirementProperty", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetRequirementType*>(o)->PhysicalAssetRequirementProperty; }},
    {.Name = "RequiredByRequestedSegmentResponse", .JsonKey = "requiredByRequestedSegmentResponse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequiredByRequestedSegmentResponseType, .XmlName = "RequiredByRequestedSegmentResponse", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetRequirementType*>(o)->RequiredByRequestedSegmentResponse; }},
};

constexpr MemberInfo kPhysicalAssetRequirementPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetRequirementPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetRequirementPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetRequirementPropertyType*>(o)->Value; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<PhysicalAssetRequirementPropertyType*>(o)->Quantity; }},
};

constexpr MemberInfo kMaterialProducedRequirementTypeMembers[] = {
    {.Name = "MaterialClassID", .JsonKey = "materialClassID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialClassIDType, .XmlName = "MaterialClassID", .Field = [](void* o) -> void* { return &static_cast<MaterialProducedRequirementType*>(o)->MaterialClassID; }},
    {.Name = "MaterialDefinitionID", .JsonKey = "materialDefinitionID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialDefinitionIDType, .XmlName = "MaterialDefinitionID", .Field = [](void* o) -> void* { return &static_cast<MaterialProducedRequirementType*>(o)->MaterialDefinitionID; }},
    {.Name = "MaterialLotID", .JsonKey = "materialLotID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialLotIDType, .XmlName = "MaterialLotID", .Field = [](void* o) -> void* { return &static_cast<MaterialProducedRequirementType*>(o)->MaterialLotID; }},
    {.Name = "MaterialSubLotID", .JsonKey = "materialSubLotID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialSubLotIDType, .XmlName = "MaterialSubLotID", .Field = [](void* o) -> void* { return &static_cast<MaterialProducedRequirementType*>(o)->MaterialSubLotID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<MaterialProducedRequirementType*>(o)->Description; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<MaterialProducedRequirementType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<MaterialProducedRequirementType*>(o)->HierarchyScope; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<MaterialProducedRequirementType*>(o)->Quantity; }},
    {.Name = "MaterialProducedRequirementProperty", .JsonKey = "materialProducedRequirementProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialProducedRequirementPropertyType, .XmlName = "MaterialProducedRequirementProperty", .Field = [](void* o) -> void* { return &static_cast<MaterialProducedRequirementType*>(o)->MaterialProducedRequirementProperty; }},
    {.Name = "RequiredByRequestedSegmentResponse", .JsonKey = "requiredByRequestedSegmentResponse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequiredByRequestedSegmentResponseType, .XmlName = "RequiredByRequestedSegmentResponse", .Field = [](void* o) -> void* { return &static_cast<MaterialProducedRequirementType*>(o)->RequiredByRequestedSegmentResponse; }},
};

constexpr MemberInfo kMaterialProducedRequirementPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<MaterialProducedRequirementPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<MaterialProducedRequirementPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<MaterialProducedRequirementPropertyType*>(o)->Value; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<MaterialProducedRequirementPropertyType*>(o)->Quantity; }},
};

constexpr MemberInfo kMaterialConsumedRequirementTypeMembers[] = {
    {.Name = "MaterialClassID", .JsonKey = "materialClassID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialClassIDType, .XmlName = "MaterialClassID", .Field = [](void* o) -> void* { return &static_cast<MaterialConsumedRequirementType*>(o)->MaterialClassID; }},
    {.Name = "MaterialDefinitionID", .JsonKey = "materialDefinitionID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialDefinitionIDType, .XmlName = "MaterialDefinitionID", .Field = [](void* o) -> void* { return &static_cast<MaterialConsumedRequirementType*>(o)->MaterialDefinitionID; }},
    {.Name = "MaterialLotID", .JsonKey = "materialLotID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialLotIDType, .XmlName = "MaterialLotID", .Field = [](void* o) -> void* { return &static_cast<MaterialConsumedRequirementType*>(o)->MaterialLotID; }},
    {.Name = "MaterialSubLotID", .JsonKey = "materialSubLotID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialSubLotIDType, .XmlName = "MaterialSubLotID", .Field = [](void* o) -> void* { return &static_cast<MaterialConsumedRequirementType*>(o)->MaterialSubLotID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<MaterialConsumedRequirementType*>(o)->Description; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<MaterialConsumedRequirementType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<MaterialConsumedRequirementType*>(o)->HierarchyScope; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<MaterialConsumedRequirementType*>(o)->Quantity; }},
    {.Name = "MaterialConsumedRequirementProperty", .JsonKey = "materialConsumedRequirementProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialConsumedRequirementPropertyType, .XmlName = "MaterialConsumedRequirementProperty", .Field = [](void* o) -> void* { return &static_cast<MaterialConsumedRequirementType*>(o)->MaterialConsumedRequirementProperty; }},
    {.Name = "RequiredByRequestedSegmentResponse", .JsonKey = "requiredByRequestedSegmentResponse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequiredByRequestedSegmentResponseType, .XmlName = "RequiredByRequestedSegmentResponse", .Field = [](void* o) -> void* { return &static_cast<MaterialConsumedRequirementType*>(o)->RequiredByRequestedSegmentResponse; }},
};

constexpr MemberInfo kMaterialConsumedRequirementPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<MaterialConsumedRequirementPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<MaterialConsumedRequirementPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<MaterialConsumedRequirementPropertyType*>(o)->Value; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<MaterialConsumedRequirementPropertyType*>(o)->Quantity; }},
};

constexpr MemberInfo kConsumableExpectedRequirementTypeMembers[] = {
    {.Name = "MaterialClassID", .JsonKey = "materialClassID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialClassIDType, .XmlName = "MaterialClassID", .Field = [](void* o) -> void* { return &static_cast<ConsumableExpectedRequirementType*>(o)->MaterialClassID; }},
    {.Name = "MaterialDefinitionID", .JsonKey = "materialDefinitionID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::MaterialDefinitionIDType, .XmlName = "MaterialDefinitionID", .Field = [](void* o) -> void* { return &static_cast<ConsumableExpectedRequirementType*>(o)->MaterialDefinitionID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<ConsumableExpectedRequirementType*>(o)->Description; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<ConsumableExpectedRequirementType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<ConsumableExpectedRequirementType*>(o)->HierarchyScope; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<ConsumableExpectedRequirementType*>(o)->Quantity; }},
    {.Name = "ConsumableExpectedRequirementProperty", .JsonKey = "consumableExpectedRequirementProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ConsumableExpectedRequirementPropertyType, .XmlName = "ConsumableExpectedRequirementProperty", .Field = [](void* o) -> void* { return &static_cast<ConsumableExpectedRequirementType*>(o)->ConsumableExpectedRequirementProperty; }},
    {.Name = "RequiredByRequestedSegmentResponse", .JsonKey = "requiredByRequestedSegmentResponse", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RequiredByRequestedSegmentResponseType, .XmlName = "RequiredByRequestedSegmentResponse", .Field = [](void* o) -> void* { return &static_cast<ConsumableExpectedRequirementType*>(o)->RequiredByRequestedSegmentResponse; }},
};

constexpr MemberInfo kConsumableExpectedRequirementPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<ConsumableExpectedRequirementPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<ConsumableExpectedRequirementPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<ConsumableExpectedRequirementPropertyType*>(o)->Value; }},
    {.Name = "Quantity", .JsonKey = "quantity", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QuantityValueType, .XmlName = "Quantity", .Field = [](void* o) -> void* { return &static_cast<ConsumableExpectedRequirementPropertyType*>(o)->Quantity; }},
};

constexpr MemberInfo kGetProductionScheduleTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetProductionScheduleType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetProductionScheduleTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetProductionScheduleType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetProductionScheduleType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetProductionScheduleType*>(o)->versionID; }},
};

constexpr MemberInfo kGetProductionScheduleTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetProductionScheduleTypeDataArea*>(o)->Get; }},
    {.Name = "ProductionSchedule", .JsonKey = "productionSchedule", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductionScheduleType, .XmlName = "ProductionSchedule", .Field = [](void* o) -> void* { return &static_cast<GetProductionScheduleTypeDataArea*>(o)->ProductionSchedule; }},
};

constexpr MemberInfo kShowProductionScheduleTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowProductionScheduleType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowProductionScheduleTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowProductionScheduleType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowProductionScheduleType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowProductionScheduleType*>(o)->versionID; }},
};

constexpr MemberInfo kShowProductionScheduleTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowProductionScheduleTypeDataArea*>(o)->Show; }},
    {.Name = "ProductionSchedule", .JsonKey = "productionSchedule", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductionScheduleType, .XmlName = "ProductionSchedule", .Field = [](void* o) -> void* { return &static_cast<ShowProductionScheduleTypeDataArea*>(o)->ProductionSchedule; }},
};

constexpr MemberInfo kProcessProductionScheduleTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessProductionScheduleType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessProductionScheduleTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessProductionScheduleType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessProductionScheduleType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessProductionScheduleType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessProductionScheduleTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessProductionScheduleTypeDataArea*>(o)->Process; }},
    {.Name = "ProductionSchedule", .JsonKey = "productionSchedule", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductionScheduleType, .XmlName = "ProductionSchedule", .Field = [](void* o) -> void* { return &static_cast<ProcessProductionScheduleTypeDataArea*>(o)->ProductionSchedule; }},
};

constexpr MemberInfo kAcknowledgeProductionScheduleTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProductionScheduleType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeProductionScheduleTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProductionScheduleType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProductionScheduleType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProductionScheduleType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeProductionScheduleTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProductionScheduleTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "ProductionSchedule", .JsonKey = "productionSchedule", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductionScheduleType, .XmlName = "ProductionSchedule", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeProductionScheduleTypeDataArea*>(o)->ProductionSchedule; }},
};

constexpr MemberInfo kChangeProductionScheduleTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeProductionScheduleType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeProductionScheduleTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeProductionScheduleType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeProductionScheduleType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeProductionScheduleType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeProductionScheduleTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeProductionScheduleTypeDataArea*>(o)->Change; }},
    {.Name = "ProductionSchedule", .JsonKey = "productionSchedule", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductionScheduleType, .XmlName = "ProductionSchedule", .Field = [](void* o) -> void* { return &static_cast<ChangeProductionScheduleTypeDataArea*>(o)->ProductionSchedule; }},
};

constexpr MemberInfo kRespondProductionScheduleTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondProductionScheduleType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondProductionScheduleTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondProductionScheduleType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondProductionScheduleType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondProductionScheduleType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondProductionScheduleTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondProductionScheduleTypeDataArea*>(o)->Respond; }},
    {.Name = "ProductionSchedule", .JsonKey = "productionSchedule", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductionScheduleType, .XmlName = "ProductionSchedule", .Field = [](void* o) -> void* { return &static_cast<RespondProductionScheduleTypeDataArea*>(o)->ProductionSchedule; }},
};

constexpr MemberInfo kCancelProductionScheduleTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelProductionScheduleType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelProductionScheduleTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelProductionScheduleType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelProductionScheduleType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelProductionScheduleType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelProductionScheduleTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelProductionScheduleTypeDataArea*>(o)->Cancel; }},
    {.Name = "ProductionSchedule", .JsonKey = "productionSchedule", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductionScheduleType, .XmlName = "ProductionSchedule", .Field = [](void* o) -> void* { return &static_cast<CancelProductionScheduleTypeDataArea*>(o)->ProductionSchedule; }},
};

constexpr MemberInfo kSyncProductionScheduleTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncProductionScheduleType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncProductionScheduleTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncProductionScheduleType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncProductionScheduleType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncProductionScheduleType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncProductionScheduleTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncProductionScheduleTypeDataArea*>(o)->Sync; }},
    {.Name = "ProductionSchedule", .JsonKey = "productionSchedule", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ProductionScheduleType, .XmlName = "ProductionSchedule", .Field = [](void* o) -> void* { return &static_cast<SyncProductionScheduleTypeDataArea*>(o)->ProductionSchedule; }},
};

}  // namespace

constinit const ClassInfo Classes::ProductionScheduleType{
    .Name = "ProductionScheduleType",
    .Kind = ClassKind::Object,
    .Members = kProductionScheduleTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProductionScheduleType>,
    .BoxOperations = &BoxOpsFor<v0600::ProductionScheduleType>,
    .ListOperations = &ListOpsFor<v0600::ProductionScheduleType>,
    .XmlRootElement = "ProductionSchedule"};

constinit const ClassInfo Classes::ProductionRequestType{
    .Name = "ProductionRequestType",
    .Kind = ClassKind::Object,
    .Members = kProductionRequestTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProductionRequestType>,
    .ListOperations = &ListOpsFor<v0600::ProductionRequestType>,
    .XmlRootElement = "ProductionRequest"};

constinit const ClassInfo Classes::SegmentRequirementType{
    .Name = "SegmentRequirementType",
    .Kind = ClassKind::Object,
    .Members = kSegmentRequirementTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SegmentRequirementType>,
    .ListOperations = &ListOpsFor<v0600::SegmentRequirementType>};

constinit const ClassInfo Classes::ProductionParameterType{
    .Name = "ProductionParameterType",
    .Kind = ClassKind::Object,
    .Members = kProductionParameterTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProductionParameterType>,
    .ListOperations = &ListOpsFor<v0600::ProductionParameterType>};

constinit const ClassInfo Classes::PersonnelRequirementType{
    .Name = "PersonnelRequirementType",
    .Kind = ClassKind::Object,
    .Members = kPersonnelRequirementTypeMembers,
    .Ops = &ObjectOpsFor<v0600::PersonnelRequirementType>,
    .ListOperations = &ListOpsFor<v0600::PersonnelRequirementType>};

constinit const ClassInfo Classes::PersonnelRequirementPropertyType{
    .Name = "PersonnelRequirementPropertyType",
    .Kind = ClassKind::Object,
    .Members = kPersonnelRequirementPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::PersonnelRequirementPropertyType>,
    .ListOperations = &ListOpsFor<v0600::PersonnelRequirementPropertyType>};

constinit const ClassInfo Classes::EquipmentRequirementType{
    .Name = "EquipmentRequirementType",
    .Kind = ClassKind::Object,
    .Members = kEquipmentRequirementTypeMembers,
    .Ops = &ObjectOpsFor<v0600::EquipmentRequirementType>,
    .ListOperations = &ListOpsFor<v0600::EquipmentRequirementType>};

constinit const ClassInfo Classes::EquipmentRequirementPropertyType{
    .Name = "EquipmentRequirementPropertyType",
    .Kind = ClassKind::Object,
    .Members = kEquipmentRequirementPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::EquipmentRequirementPropertyType>,
    .ListOperations = &ListOpsFor<v0600::EquipmentRequirementPropertyType>};

constinit const ClassInfo Classes::MaterialRequirementType{
    .Name = "MaterialRequirementType",
    .Kind = ClassKind::Object,
    .Members = kMaterialRequirementTypeMembers,
    .Ops = &ObjectOpsFor<v0600::MaterialRequirementType>,
    .ListOperations = &ListOpsFor<v0600::MaterialRequirementType>};

constinit const ClassInfo Classes::MaterialRequirementPropertyType{
    .Name = "MaterialRequirementPropertyType",
    .Kind = ClassKind::Object,
    .Members = kMaterialRequirementPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::MaterialRequirementPropertyType>,
    .ListOperations = &ListOpsFor<v0600::MaterialRequirementPropertyType>};

constinit const ClassInfo Classes::PhysicalAssetRequirementType{
    .Name = "PhysicalAssetRequirementType",
    .Kind = ClassKind::Object,
    .Members = kPhysicalAssetRequirementTypeMembers,
    .Ops = &ObjectOpsFor<v0600::PhysicalAssetRequirementType>,
    .ListOperations = &ListOpsFor<v0600::PhysicalAssetRequirementType>};

constinit const ClassInfo Classes::PhysicalAssetRequirementPropertyType{
    .Name = "PhysicalAssetRequirementPropertyType",
    .Kind = ClassKind::Object,
    .Members = kPhysicalAssetRequirementPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::PhysicalAssetRequirementPropertyType>,
    .ListOperations = &ListOpsFor<v0600::PhysicalAssetRequirementPropertyType>};

constinit const ClassInfo Classes::MaterialProducedRequirementType{
    .Name = "MaterialProducedRequirementType",
    .Kind = ClassKind::Object,
    .Members = kMaterialProducedRequirementTypeMembers,
    .Ops = &ObjectOpsFor<v0600::MaterialProducedRequirementType>,
    .ListOperations = &ListOpsFor<v0600::MaterialProducedRequirementType>};

constinit const ClassInfo Classes::MaterialProducedRequirementPropertyType{
    .Name = "MaterialProducedRequirementPropertyType",
    .Kind = ClassKind::Object,
    .Members = kMaterialProducedRequirementPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::MaterialProducedRequirementPropertyType>,
    .ListOperations = &ListOpsFor<v0600::MaterialProducedRequirementPropertyType>};

constinit const ClassInfo Classes::MaterialConsumedRequirementType{
    .Name = "MaterialConsumedRequirementType",
    .Kind = ClassKind::Object,
    .Members = kMaterialConsumedRequirementTypeMembers,
    .Ops = &ObjectOpsFor<v0600::MaterialConsumedRequirementType>,
    .ListOperations = &ListOpsFor<v0600::MaterialConsumedRequirementType>};

constinit const ClassInfo Classes::MaterialConsumedRequirementPropertyType{
    .Name = "MaterialConsumedRequirementPropertyType",
    .Kind = ClassKind::Object,
    .Members = kMaterialConsumedRequirementPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::MaterialConsumedRequirementPropertyType>,
    .ListOperations = &ListOpsFor<v0600::MaterialConsumedRequirementPropertyType>};

constinit const ClassInfo Classes::ConsumableExpectedRequirementType{
    .Name = "ConsumableExpectedRequirementType",
    .Kind = ClassKind::Object,
    .Members = kConsumableExpectedRequirementTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ConsumableExpectedRequirementType>,
    .ListOperations = &ListOpsFor<v0600::ConsumableExpectedRequirementType>};

constinit const ClassInfo Classes::ConsumableExpectedRequirementPropertyType{
    .Name = "ConsumableExpectedRequirementPropertyType",
    .Kind = ClassKind::Object,
    .Members = kConsumableExpectedRequirementPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ConsumableExpectedRequirementPropertyType>,
    .ListOperations = &ListOpsFor<v0600::ConsumableExpectedRequirementPropertyType>};

constinit const ClassInfo Classes::GetProductionScheduleType{
    .Name = "GetProductionScheduleType",
    .Kind = ClassKind::Message,
    .Members = kGetProductionScheduleTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetProductionScheduleType>,
    .XmlRootElement = "GetProductionSchedule"};

constinit const ClassInfo Classes::GetProductionScheduleTypeDataArea{
    .Name = "GetProductionScheduleTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetProductionScheduleTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetProductionScheduleTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetProductionScheduleTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowProductionScheduleType{
    .Name = "ShowProductionScheduleType",
    .Kind = ClassKind::Message,
    .Members = kShowProductionScheduleTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowProductionScheduleType>,
    .XmlRootElement = "ShowProductionSchedule"};

constinit const ClassInfo Classes::ShowProductionScheduleTypeDataArea{
    .Name = "ShowProductionScheduleTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowProductionScheduleTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowProductionScheduleTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowProductionScheduleTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessProductionScheduleType{
    .Name = "ProcessProductionScheduleType",
    .Kind = ClassKind::Message,
    .Members = kProcessProductionScheduleTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessProductionScheduleType>,
    .XmlRootElement = "ProcessProductionSchedule"};

constinit const ClassInfo Classes::ProcessProductionScheduleTypeDataArea{
    .Name = "ProcessProductionScheduleTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessProductionScheduleTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessProductionScheduleTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessProductionScheduleTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeProductionScheduleType{
    .Name = "AcknowledgeProductionScheduleType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeProductionScheduleTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeProductionScheduleType>,
    .XmlRootElement = "AcknowledgeProductionSchedule"};

constinit const ClassInfo Classes::AcknowledgeProductionScheduleTypeDataArea{
    .Name = "AcknowledgeProductionScheduleTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeProductionScheduleTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeProductionScheduleTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeProductionScheduleTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeProductionScheduleType{
    .Name = "ChangeProductionScheduleType",
    .Kind = ClassKind::Message,
    .Members = kChangeProductionScheduleTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeProductionScheduleType>,
    .XmlRootElement = "ChangeProductionSchedule"};

constinit const ClassInfo Classes::ChangeProductionScheduleTypeDataArea{
    .Name = "ChangeProductionScheduleTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeProductionScheduleTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeProductionScheduleTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeProductionScheduleTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondProductionScheduleType{
    .Name = "RespondProductionScheduleType",
    .Kind = ClassKind::Message,
    .Members = kRespondProductionScheduleTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondProductionScheduleType>,
    .XmlRootElement = "RespondProductionSchedule"};

constinit const ClassInfo Classes::RespondProductionScheduleTypeDataArea{
    .Name = "RespondProductionScheduleTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondProductionScheduleTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondProductionScheduleTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondProductionScheduleTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelProductionScheduleType{
    .Name = "CancelProductionScheduleType",
    .Kind = ClassKind::Message,
    .Members = kCancelProductionScheduleTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelProductionScheduleType>,
    .XmlRootElement = "CancelProductionSchedule"};

constinit const ClassInfo Classes::CancelProductionScheduleTypeDataArea{
    .Name = "CancelProductionScheduleTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelProductionScheduleTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelProductionScheduleTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelProductionScheduleTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncProductionScheduleType{
    .Name = "SyncProductionScheduleType",
    .Kind = ClassKind::Message,
    .Members = kSyncProductionScheduleTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncProductionScheduleType>,
    .XmlRootElement = "SyncProductionSchedule"};

constinit const ClassInfo Classes::SyncProductionScheduleTypeDataArea{
    .Name = "SyncProductionScheduleTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncProductionScheduleTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncProductionScheduleTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncProductionScheduleTypeDataArea>,
    .XmlAnonymous = true};

}  // namespace Zyvo::Isa95::B2MML::v0600
