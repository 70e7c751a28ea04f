// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#include "isa95/b2mml/ClassOps.hpp"
#include "isa95/b2mml/generated/WorkAlert.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

ZYVO_B2MML_CLASS_DEFAULTS(WorkAlertInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(WorkAlertDefinitionType);

ZYVO_B2MML_CLASS_DEFAULTS(WorkAlertType);

ZYVO_B2MML_CLASS_DEFAULTS(WorkAlertPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(GetWorkAlertInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(GetWorkAlertInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowWorkAlertInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowWorkAlertInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessWorkAlertInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessWorkAlertInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeWorkAlertInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeWorkAlertInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeWorkAlertInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeWorkAlertInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondWorkAlertInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondWorkAlertInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelWorkAlertInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelWorkAlertInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncWorkAlertInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncWorkAlertInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(GetWorkAlertDefinitionType);

ZYVO_B2MML_CLASS_DEFAULTS(GetWorkAlertDefinitionTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowWorkAlertDefinitionType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowWorkAlertDefinitionTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessWorkAlertDefinitionType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessWorkAlertDefinitionTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeWorkAlertDefinitionType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeWorkAlertDefinitionTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeWorkAlertDefinitionType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeWorkAlertDefinitionTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondWorkAlertDefinitionType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondWorkAlertDefinitionTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelWorkAlertDefinitionType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelWorkAlertDefinitionTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncWorkAlertDefinitionType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncWorkAlertDefinitionTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(GetWorkAlertType);

ZYVO_B2MML_CLASS_DEFAULTS(GetWorkAlertTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowWorkAlertType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowWorkAlertTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessWorkAlertType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessWorkAlertTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeWorkAlertType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeWorkAlertTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeWorkAlertType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeWorkAlertTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondWorkAlertType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondWorkAlertTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelWorkAlertType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelWorkAlertTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncWorkAlertType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncWorkAlertTypeDataArea);

namespace {

constexpr MemberInfo kWorkAlertInformationTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .XmlNillable = true, .Field = [](void* o) -> void* { return &static_cast<WorkAlertInformationType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .XmlNillable = true, .Field = [](void* o) -> void* { return &static_cast<WorkAlertInformationType*>(o)->Description; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .XmlNillable = true, .Field = [](void* o) -> void* { return &static_cast<WorkAlertInformationType*>(o)->HierarchyScope; }},
    {.Name = "PublishedDate", .JsonKey = "publishedDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PublishedDateType, .XmlName = "PublishedDate", .XmlNillable = true, .Field = [](void* o) -> void* { return &static_cast<WorkAlertInformationType*>(o)->PublishedDate; }},
    {.Name = "WorkAlertDefinition", .JsonKey = "workAlertDefinition", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkAlertDefinitionType, .XmlName = "WorkAlertDefinition", .XmlNillable = true, .Field = [](void* o) -> void* { return &static_cast<WorkAlertInformationType*>(o)->WorkAlertDefinition; }},
    {.Name = "WorkAlert", .JsonKey = "workAlert", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkAlertType, .XmlName = "WorkAlert", .XmlNillable = true, .Field = [](void* o) -> void* { return &static_cast<WorkAlertInformationType*>(o)->WorkAlert; }},
};

constexpr MemberInfo kWorkAlertDefinitionTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<WorkAlertDefinitionType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<WorkAlertDefinitionType*>(o)->Description; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<WorkAlertDefinitionType*>(o)->HierarchyScope; }},
    {.Name = "Priority", .JsonKey = "priority", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PriorityType, .XmlName = "Priority", .Field = [](void* o) -> void* { return &static_cast<WorkAlertDefinitionType*>(o)->Priority; }},
    {.Name = "Category", .JsonKey = "category", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "Category", .Field = [](void* o) -> void* { return &static_cast<WorkAlertDefinitionType*>(o)->Category; }},
    {.Name = "Property", .JsonKey = "property", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkAlertPropertyType, .XmlName = "Property", .Field = [](void* o) -> void* { return &static_cast<WorkAlertDefinitionType*>(o)->Property; }},
};

constexpr MemberInfo kWorkAlertTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<WorkAlertType*>(o)->ID; }},
    {.Name = "MessageText", .JsonKey = "messageText", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "MessageText", .Field = [](void* o) -> void* { return &static_cast<WorkAlertType*>(o)->MessageText; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<WorkAlertType*>(o)->HierarchyScope; }},
    {.Name = "TimeStamp", .JsonKey = "timeStamp", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::StartTimeType, .XmlName = "TimeStamp", .Field = [](void* o) -> void* { return &static_cast<WorkAlertType*>(o)->TimeStamp; }},
    {.Name = "Priority", .JsonKey = "priority", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PriorityType, .XmlName = "Priority", .Field = [](void* o) -> void* { return &static_cast<WorkAlertType*>(o)->Priority; }},
    {.Name = "Category", .JsonKey = "category", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "Category", .Field = [](void* o) -> void* { return &static_cast<WorkAlertType*>(o)->Category; }},
    {.Name = "Property", .JsonKey = "property", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkAlertPropertyType, .XmlName = "Property", .Field = [](void* o) -> void* { return &static_cast<WorkAlertType*>(o)->Property; }},
};

constexpr MemberInfo kWorkAlertPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<WorkAlertPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<WorkAlertPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<WorkAlertPropertyType*>(o)->Value; }},
};

constexpr MemberInfo kGetWorkAlertInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetWorkAlertInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetWorkAlertInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetWorkAlertInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetWorkAlertInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetWorkAlertInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kGetWorkAlertInformationTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetWorkAlertInformationTypeDataArea*>(o)->Get; }},
    {.Name = "WorkAlertInformation", .JsonKey = "workAlertInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkAlertInformationType, .XmlName = "WorkAlertInformation", .Field = [](void* o) -> void* { return &static_cast<GetWorkAlertInformationTypeDataArea*>(o)->WorkAlertInformation; }},
};

constexpr MemberInfo kShowWorkAlertInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowWorkAlertInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowWorkAlertInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowWorkAlertInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowWorkAlertInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowWorkAlertInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kShowWorkAlertInformationTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowWorkAlertInformationTypeDataArea*>(o)->Show; }},
    {.Name = "WorkAlertInformation", .JsonKey = "workAlertInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkAlertInformationType, .XmlName = "WorkAlertInformation", .Field = [](void* o) -> void* { return &static_cast<ShowWorkAlertInformationTypeDataArea*>(o)->WorkAlertInformation; }},
};

constexpr MemberInfo kProcessWorkAlertInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkAlertInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessWorkAlertInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkAlertInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkAlertInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkAlertInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessWorkAlertInformationTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkAlertInformationTypeDataArea*>(o)->Process; }},
    {.Name = "WorkAlertInformation", .JsonKey = "workAlertInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkAlertInformationType, .XmlName = "WorkAlertInformation", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkAlertInformationTypeDataArea*>(o)->WorkAlertInformation; }},
};

constexpr MemberInfo kAcknowledgeWorkAlertInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkAlertInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeWorkAlertInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkAlertInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkAlertInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkAlertInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeWorkAlertInformationTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkAlertInformationTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "WorkAlertInformation", .JsonKey = "workAlertInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkAlertInformationType, .XmlName = "WorkAlertInformation", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkAlertInformationTypeDataArea*>(o)->WorkAlertInformation; }},
};

constexpr MemberInfo kChangeWorkAlertInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkAlertInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeWorkAlertInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkAlertInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkAlertInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkAlertInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeWorkAlertInformationTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkAlertInformationTypeDataArea*>(o)->Change; }},
    {.Name = "WorkAlertInformation", .JsonKey = "workAlertInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkAlertInformationType, .XmlName = "WorkAlertInformation", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkAlertInformationTypeDataArea*>(o)->WorkAlertInformation; }},
};

constexpr MemberInfo kRespondWorkAlertInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondWorkAlertInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondWorkAlertInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondWorkAlertInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondWorkAlertInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondWorkAlertInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondWorkAlertInformationTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondWorkAlertInformationTypeDataArea*>(o)->Respond; }},
    {.Name = "WorkAlertInformation", .JsonKey = "workAlertInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkAlertInformationType, .XmlName = "WorkAlertInformation", .Field = [](void* o) -> void* { return &static_cast<RespondWorkAlertInformationTypeDataArea*>(o)->WorkAlertInformation; }},
};

constexpr MemberInfo kCancelWorkAlertInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelWorkAlertInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelWorkAlertInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelWorkAlertInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelWorkAlertInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelWorkAlertInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelWorkAlertInformationTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelWorkAlertInformationTypeDataArea*>(o)->Cancel; }},
    {.Name = "WorkAlertInformation", .JsonKey = "workAlertInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkAlertInformationType, .XmlName = "WorkAlertInformation", .Field = [](void* o) -> void* { return &static_cast<CancelWorkAlertInformationTypeDataArea*>(o)->WorkAlertInformation; }},
};

constexpr MemberInfo kSyncWorkAlertInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncWorkAlertInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncWorkAlertInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncWorkAlertInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncWorkAlertInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncWorkAlertInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncWorkAlertInformationTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncWorkAlertInformationTypeDataArea*>(o)->Sync; }},
    {.Name = "WorkAlertInformation", .JsonKey = "workAlertInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkAlertInformationType, .XmlName = "WorkAlertInformation", .Field = [](void* o) -> void* { return &static_cast<SyncWorkAlertInformationTypeDataArea*>(o)->WorkAlertInformation; }},
};

constexpr MemberInfo kGetWorkAlertDefinitionTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetWorkAlertDefinitionType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetWorkAlertDefinitionTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetWorkAlertDefinitionType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetWorkAlertDefinitionType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetWorkAlertDefinitionType*>(o)->versionID; }},
};

constexpr MemberInfo kGetWorkAlertDefinitionTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetWorkAlertDefinitionTypeDataArea*>(o)->Get; }},
    {.Name = "WorkAlertDefinition", .JsonKey = "workAlertDefinition", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkAlertDefinitionType, .XmlName = "WorkAlertDefinition", .Field = [](void* o) -> void* { return &static_cast<GetWorkAlertDefinitionTypeDataArea*>(o)->WorkAlertDefinition; }},
};

constexpr MemberInfo kShowWorkAlertDefinitionTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowWorkAlertDefinitionType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowWorkAlertDefinitionTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowWorkAlertDefinitionType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowWorkAlertDefinitionType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowWorkAlertDefinitionType*>(o)->versionID; }},
};

constexpr MemberInfo kShowWorkAlertDefinitionTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowWorkAlertDefinitionTypeDataArea*>(o)->Show; }},
    {.Name = "WorkAlertDefinition", .JsonKey = "workAlertDefinition", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkAlertDefinitionType, .XmlName = "WorkAlertDefinition", .Field = [](void* o) -> void* { return &static_cast<ShowWorkAlertDefinitionTypeDataArea*>(o)->WorkAlertDefinition; }},
};

constexpr MemberInfo kProcessWorkAlertDefinitionTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkAlertDefinitionType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessWorkAlertDefinitionTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkAlertDefinitionType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkAlertDefinitionType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkAlertDefinitionType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessWorkAlertDefinitionTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkAlertDefinitionTypeDataArea*>(o)->Process; }},
    {.Name = "WorkAlertDefinition", .JsonKey = "workAlertDefinition", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkAlertDefinitionType, .XmlName = "WorkAlertDefinition", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkAlertDefinitionTypeDataArea*>(o)->WorkAlertDefinition; }},
};

constexpr MemberInfo kAcknowledgeWorkAlertDefinitionTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkAlertDefinitionType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeWorkAlertDefinitionTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkAlertDefinitionType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkAlertDefinitionType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkAlertDefinitionType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeWorkAlertDefinitionTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkAlertDefinitionTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "WorkAlertDefinition", .JsonKey = "workAlertDefinition", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkAlertDefinitionType, .XmlName = "WorkAlertDefinition", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkAlertDefinitionTypeDataArea*>(o)->WorkAlertDefinition; }},
};

constexpr MemberInfo kChangeWorkAlertDefinitionTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkAlertDefinitionType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeWorkAlertDefinitionTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkAlertDefinitionType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkAlertDefinitionType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkAlertDefinitionType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeWorkAlertDefinitionTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkAlertDefinitionTypeDataArea*>(o)->Change; }},
    {.Name = "WorkAlertDefinition", .JsonKey = "workAlertDefinition", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkAlertDefinitionType, .XmlName = "WorkAlertDefinition", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkAlertDefinitionTypeDataArea*>(o)->WorkAlertDefinition; }},
};

constexpr MemberInfo kRespondWorkAlertDefinitionTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondWorkAlertDefinitionType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondWorkAlertDefinitionTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondWorkAlertDefinitionType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondWorkAlertDefinitionType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondWorkAlertDefinitionType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondWorkAlertDefinitionTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondWorkAlertDefinitionTypeDataArea*>(o)->Respond; }},
    {.Name = "WorkAlertDefinition", .JsonKey = "workAlertDefinition", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkAlertDefinitionType, .XmlName = "WorkAlertDefinition", .Field = [](void* o) -> void* { return &static_cast<RespondWorkAlertDefinitionTypeDataArea*>(o)->WorkAlertDefinition; }},
};

constexpr MemberInfo kCancelWorkAlertDefinitionTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelWorkAlertDefinitionType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelWorkAlertDefinitionTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelWorkAlertDefinitionType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelWorkAlertDefinitionType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelWorkAlertDefinitionType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelWorkAlertDefinitionTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelWorkAlertDefinitionTypeDataArea*>(o)->Cancel; }},
    {.Name = "WorkAlertDefinition", .JsonKey = "workAlertDefinition", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkAlertDefinitionType, .XmlName = "WorkAlertDefinition", .Field = [](void* o) -> void* { return &static_cast<CancelWorkAlertDefinitionTypeDataArea*>(o)->WorkAlertDefinition; }},
};

constexpr MemberInfo kSyncWorkAlertDefinitionTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncWorkAlertDefinitionType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncWorkAlertDefinitionTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncWorkAlertDefinitionType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncWorkAlertDefinitionType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncWorkAlertDefinitionType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncWorkAlertDefinitionTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncWorkAlertDefinitionTypeDataArea*>(o)->Sync; }},
    {.Name = "WorkAlertDefinition", .JsonKey = "workAlertDefinition", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkAlertDefinitionType, .XmlName = "WorkAlertDefinition", .Field = [](void* o) -> void* { return &static_cast<SyncWorkAlertDefinitionTypeDataArea*>(o)->WorkAlertDefinition; }},
};

constexpr MemberInfo kGetWorkAlertTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetWorkAlertType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetWorkAlertTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetWorkAlertType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetWorkAlertType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetWorkAlertType*>(o)->versionID; }},
};

constexpr MemberInfo kGetWorkAlertTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetWorkAlertTypeDataArea*>(o)->Get; }},
    {.Name = "WorkAlert", .JsonKey = "workAlert", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkAlertType, .XmlName = "WorkAlert", .Field = [](void* o) -> void* { return &static_cast<GetWorkAlertTypeDataArea*>(o)->WorkAlert; }},
};

constexpr MemberInfo kShowWorkAlertTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowWorkAlertType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowWorkAlertTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowWorkAlertType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowWorkAlertType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowWorkAlertType*>(o)->versionID; }},
};

constexpr MemberInfo kShowWorkAlertTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowWorkAlertTypeDataArea*>(o)->Show; }},
    {.Name = "WorkAlert", .JsonKey = "workAlert", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkAlertType, .XmlName = "WorkAlert", .Field = [](void* o) -> void* { return &static_cast<ShowWorkAlertTypeDataArea*>(o)->WorkAlert; }},
};

constexpr MemberInfo kProcessWorkAlertTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkAlertType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessWorkAlertTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkAlertType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkAlertType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkAlertType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessWorkAlertTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkAlertTypeDataArea*>(o)->Process; }},
    {.Name = "WorkAlert", .JsonKey = "workAlert", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkAlertType, .XmlName = "WorkAlert", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkAlertTypeDataArea*>(o)->WorkAlert; }},
};

constexpr MemberInfo kAcknowledgeWorkAlertTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkAlertType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeWorkAlertTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkAlertType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkAlertType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkAlertType*>(o)->versionID; }},
    {.Name = "actionCode", .JsonKey = "actionCode", .Kind = MemberKind::Derived, .Value = ValueKind::Text, .Derive = [](const void* o) { return static_cast<const AcknowledgeWorkAlertType*>(o)->actionCode(); }},
};

constexpr MemberInfo kAcknowledgeWorkAlertTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkAlertTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "WorkAlert", .JsonKey = "workAlert", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkAlertType, .XmlName = "WorkAlert", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkAlertTypeDataArea*>(o)->WorkAlert; }},
};

constexpr MemberInfo kChangeWorkAlertTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkAlertType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeWorkAlertTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkAlertType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkAlertType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkAlertType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeWorkAlertTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkAlertTypeDataArea*>(o)->Change; }},
    {.Name = "WorkAlert", .JsonKey = "workAlert", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkAlertType, .XmlName = "WorkAlert", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkAlertTypeDataArea*>(o)->WorkAlert; }},
};

constexpr MemberInfo kRespondWorkAlertTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondWorkAlertType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondWorkAlertTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondWorkAlertType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondWorkAlertType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondWorkAlertType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondWorkAlertTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondWorkAlertTypeDataArea*>(o)->Respond; }},
    {.Name = "WorkAlert", .JsonKey = "workAlert", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkAlertType, .XmlName = "WorkAlert", .Field = [](void* o) -> void* { return &static_cast<RespondWorkAlertTypeDataArea*>(o)->WorkAlert; }},
};

constexpr MemberInfo kCancelWorkAlertTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelWorkAlertType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelWorkAlertTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelWorkAlertType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelWorkAlertType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelWorkAlertType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelWorkAlertTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelWorkAlertTypeDataArea*>(o)->Cancel; }},
    {.Name = "WorkAlert", .JsonKey = "workAlert", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkAlertType, .XmlName = "WorkAlert", .Field = [](void* o) -> void* { return &static_cast<CancelWorkAlertTypeDataArea*>(o)->WorkAlert; }},
};

constexpr MemberInfo kSyncWorkAlertTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncWorkAlertType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncWorkAlertTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncWorkAlertType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncWorkAlertType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncWorkAlertType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncWorkAlertTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncWorkAlertTypeDataArea*>(o)->Sync; }},
    {.Name = "WorkAlert", .JsonKey = "workAlert", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkAlertType, .XmlName = "WorkAlert", .Field = [](void* o) -> void* { return &static_cast<SyncWorkAlertTypeDataArea*>(o)->WorkAlert; }},
};

}  // namespace

constinit const ClassInfo Classes::WorkAlertInformationType{
    .Name = "WorkAlertInformationType",
    .Kind = ClassKind::Object,
    .Members = kWorkAlertInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::WorkAlertInformationType>,
    .ListOperations = &ListOpsFor<v0600::WorkAlertInformationType>,
    .XmlRootElement = "WorkAlertInformation"};

constinit const ClassInfo Classes::WorkAlertDefinitionType{
    .Name = "WorkAlertDefinitionType",
    .Kind = ClassKind::Object,
    .Members = kWorkAlertDefinitionTypeMembers,
    .Ops = &ObjectOpsFor<v0600::WorkAlertDefinitionType>,
    .ListOperations = &ListOpsFor<v0600::WorkAlertDefinitionType>,
    .XmlRootElement = "WorkAlertDefinition"};

constinit const ClassInfo Classes::WorkAlertType{
    .Name = "WorkAlertType",
    .Kind = ClassKind::Object,
    .Members = kWorkAlertTypeMembers,
    .Ops = &ObjectOpsFor<v0600::WorkAlertType>,
    .ListOperations = &ListOpsFor<v0600::WorkAlertType>,
    .XmlRootElement = "WorkAlert"};

constinit const ClassInfo Classes::WorkAlertPropertyType{
    .Name = "WorkAlertPropertyType",
    .Kind = ClassKind::Object,
    .Members = kWorkAlertPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::WorkAlertPropertyType>,
    .ListOperations = &ListOpsFor<v0600::WorkAlertPropertyType>};

constinit const ClassInfo Classes::GetWorkAlertInformationType{
    .Name = "GetWorkAlertInformationType",
    .Kind = ClassKind::Message,
    .Members = kGetWorkAlertInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetWorkAlertInformationType>,
    .XmlRootElement = "GetWorkAlertInformation"};

constinit const ClassInfo Classes::GetWorkAlertInformationTypeDataArea{
    .Name = "GetWorkAlertInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetWorkAlertInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetWorkAlertInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetWorkAlertInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowWorkAlertInformationType{
    .Name = "ShowWorkAlertInformationType",
    .Kind = ClassKind::Message,
    .Members = kShowWorkAlertInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowWorkAlertInformationType>,
    .XmlRootElement = "ShowWorkAlertInformation"};

constinit const ClassInfo Classes::ShowWorkAlertInformationTypeDataArea{
    .Name = "ShowWorkAlertInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowWorkAlertInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowWorkAlertInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowWorkAlertInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessWorkAlertInformationType{
    .Name = "ProcessWorkAlertInformationType",
    .Kind = ClassKind::Message,
    .Members = kProcessWorkAlertInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessWorkAlertInformationType>,
    .XmlRootElement = "ProcessWorkAlertInformation"};

constinit const ClassInfo Classes::ProcessWorkAlertInformationTypeDataArea{
    .Name = "ProcessWorkAlertInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessWorkAlertInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessWorkAlertInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessWorkAlertInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeWorkAlertInformationType{
    .Name = "AcknowledgeWorkAlertInformationType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeWorkAlertInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeWorkAlertInformationType>,
    .XmlRootElement = "AcknowledgeWorkAlertInformation"};

constinit const ClassInfo Classes::AcknowledgeWorkAlertInformationTypeDataArea{
    .Name = "AcknowledgeWorkAlertInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeWorkAlertInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeWorkAlertInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeWorkAlertInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeWorkAlertInformationType{
    .Name = "ChangeWorkAlertInformationType",
    .Kind = ClassKind::Message,
    .Members = kChangeWorkAlertInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeWorkAlertInformationType>,
    .XmlRootElement = "ChangeWorkAlertInformation"};

constinit const ClassInfo Classes::ChangeWorkAlertInformationTypeDataArea{
    .Name = "ChangeWorkAlertInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeWorkAlertInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeWorkAlertInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeWorkAlertInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondWorkAlertInformationType{
    .Name = "RespondWorkAlertInformationType",
    .Kind = ClassKind::Message,
    .Members = kRespondWorkAlertInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondWorkAlertInformationType>,
    .XmlRootElement = "RespondWorkAlertInformation"};

constinit const ClassInfo Classes::RespondWorkAlertInformationTypeDataArea{
    .Name = "RespondWorkAlertInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondWorkAlertInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondWorkAlertInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondWorkAlertInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelWorkAlertInformationType{
    .Name = "CancelWorkAlertInformationType",
    .Kind = ClassKind::Message,
    .Members = kCancelWorkAlertInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelWorkAlertInformationType>,
    .XmlRootElement = "CancelWorkAlertInformation"};

constinit const ClassInfo Classes::CancelWorkAlertInformationTypeDataArea{
    .Name = "CancelWorkAlertInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelWorkAlertInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelWorkAlertInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelWorkAlertInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncWorkAlertInformationType{
    .Name = "SyncWorkAlertInformationType",
    .Kind = ClassKind::Message,
    .Members = kSyncWorkAlertInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncWorkAlertInformationType>,
    .XmlRootElement = "SyncWorkAlertInformation"};

constinit const ClassInfo Classes::SyncWorkAlertInformationTypeDataArea{
    .Name = "SyncWorkAlertInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncWorkAlertInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncWorkAlertInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncWorkAlertInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::GetWorkAlertDefinitionType{
    .Name = "GetWorkAlertDefinitionType",
    .Kind = ClassKind::Message,
    .Members = kGetWorkAlertDefinitionTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetWorkAlertDefinitionType>,
    .XmlRootElement = "GetWorkAlertDefinition"};

constinit const ClassInfo Classes::GetWorkAlertDefinitionTypeDataArea{
    .Name = "GetWorkAlertDefinitionTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetWorkAlertDefinitionTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetWorkAlertDefinitionTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetWorkAlertDefinitionTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowWorkAlertDefinitionType{
    .Name = "ShowWorkAlertDefinitionType",
    .Kind = ClassKind::Message,
    .Members = kShowWorkAlertDefinitionTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowWorkAlertDefinitionType>,
    .XmlRootElement = "ShowWorkAlertDefinition"};

constinit const ClassInfo Classes::ShowWorkAlertDefinitionTypeDataArea{
    .Name = "ShowWorkAlertDefinitionTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowWorkAlertDefinitionTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowWorkAlertDefinitionTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowWorkAlertDefinitionTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessWorkAlertDefinitionType{
    .Name = "ProcessWorkAlertDefinitionType",
    .Kind = ClassKind::Message,
    .Members = kProcessWorkAlertDefinitionTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessWorkAlertDefinitionType>,
    .XmlRootElement = "ProcessWorkAlertDefinition"};

constinit const ClassInfo Classes::ProcessWorkAlertDefinitionTypeDataArea{
    .Name = "ProcessWorkAlertDefinitionTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessWorkAlertDefinitionTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessWorkAlertDefinitionTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessWorkAlertDefinitionTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeWorkAlertDefinitionType{
    .Name = "AcknowledgeWorkAlertDefinitionType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeWorkAlertDefinitionTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeWorkAlertDefinitionType>,
    .XmlRootElement = "AcknowledgeWorkAlertDefinition"};

constinit const ClassInfo Classes::AcknowledgeWorkAlertDefinitionTypeDataArea{
    .Name = "AcknowledgeWorkAlertDefinitionTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeWorkAlertDefinitionTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeWorkAlertDefinitionTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeWorkAlertDefinitionTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeWorkAlertDefinitionType{
    .Name = "ChangeWorkAlertDefinitionType",
    .Kind = ClassKind::Message,
    .Members = kChangeWorkAlertDefinitionTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeWorkAlertDefinitionType>,
    .XmlRootElement = "ChangeWorkAlertDefinition"};

constinit const ClassInfo Classes::ChangeWorkAlertDefinitionTypeDataArea{
    .Name = "ChangeWorkAlertDefinitionTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeWorkAlertDefinitionTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeWorkAlertDefinitionTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeWorkAlertDefinitionTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondWorkAlertDefinitionType{
    .Name = "RespondWorkAlertDefinitionType",
    .Kind = ClassKind::Message,
    .Members = kRespondWorkAlertDefinitionTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondWorkAlertDefinitionType>,
    .XmlRootElement = "RespondWorkAlertDefinition"};

constinit const ClassInfo Classes::RespondWorkAlertDefinitionTypeDataArea{
    .Name = "RespondWorkAlertDefinitionTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondWorkAlertDefinitionTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondWorkAlertDefinitionTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondWorkAlertDefinitionTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelWorkAlertDefinitionType{
    .Name = "CancelWorkAlertDefinitionType",
    .Kind = ClassKind::Message,
    .Members = kCancelWorkAlertDefinitionTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelWorkAlertDefinitionType>,
    .XmlRootElement = "CancelWorkAlertDefinition"};

constinit const ClassInfo Classes::CancelWorkAlertDefinitionTypeDataArea{
    .Name = "CancelWorkAlertDefinitionTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelWorkAlertDefinitionTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelWorkAlertDefinitionTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelWorkAlertDefinitionTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncWorkAlertDefinitionType{
    .Name = "SyncWorkAlertDefinitionType",
    .Kind = ClassKind::Message,
    .Members = kSyncWorkAlertDefinitionTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncWorkAlertDefinitionType>,
    .XmlRootElement = "SyncWorkAlertDefinition"};

constinit const ClassInfo Classes::SyncWorkAlertDefinitionTypeDataArea{
    .Name = "SyncWorkAlertDefinitionTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncWorkAlertDefinitionTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncWorkAlertDefinitionTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncWorkAlertDefinitionTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::GetWorkAlertType{
    .Name = "GetWorkAlertType",
    .Kind = ClassKind::Message,
    .Members = kGetWorkAlertTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetWorkAlertType>,
    .XmlRootElement = "GetWorkAlert"};

constinit const ClassInfo Classes::GetWorkAlertTypeDataArea{
    .Name = "GetWorkAlertTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetWorkAlertTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetWorkAlertTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetWorkAlertTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowWorkAlertType{
    .Name = "ShowWorkAlertType",
    .Kind = ClassKind::Message,
    .Members = kShowWorkAlertTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowWorkAlertType>,
    .XmlRootElement = "ShowWorkAlert"};

constinit const ClassInfo Classes::ShowWorkAlertTypeDataArea{
    .Name = "ShowWorkAlertTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowWorkAlertTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowWorkAlertTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowWorkAlertTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessWorkAlertType{
    .Name = "ProcessWorkAlertType",
    .Kind = ClassKind::Message,
    .Members = kProcessWorkAlertTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessWorkAlertType>,
    .XmlRootElement = "ProcessWorkAlert"};

constinit const ClassInfo Classes::ProcessWorkAlertTypeDataArea{
    .Name = "ProcessWorkAlertTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessWorkAlertTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessWorkAlertTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessWorkAlertTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeWorkAlertType{
    .Name = "AcknowledgeWorkAlertType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeWorkAlertTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeWorkAlertType>,
    .XmlRootElement = "AcknowledgeWorkAlert"};

constinit const ClassInfo Classes::AcknowledgeWorkAlertTypeDataArea{
    .Name = "AcknowledgeWorkAlertTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeWorkAlertTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeWorkAlertTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeWorkAlertTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeWorkAlertType{
    .Name = "ChangeWorkAlertType",
    .Kind = ClassKind::Message,
    .Members = kChangeWorkAlertTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeWorkAlertType>,
    .XmlRootElement = "ChangeWorkAlert"};

constinit const ClassInfo Classes::ChangeWorkAlertTypeDataArea{
    .Name = "ChangeWorkAlertTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeWorkAlertTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeWorkAlertTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeWorkAlertTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondWorkAlertType{
    .Name = "RespondWorkAlertType",
    .Kind = ClassKind::Message,
    .Members = kRespondWorkAlertTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondWorkAlertType>,
    .XmlRootElement = "RespondWorkAlert"};

constinit const ClassInfo Classes::RespondWorkAlertTypeDataArea{
    .Name = "RespondWorkAlertTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondWorkAlertTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondWorkAlertTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondWorkAlertTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelWorkAlertType{
    .Name = "CancelWorkAlertType",
    .Kind = ClassKind::Message,
    .Members = kCancelWorkAlertTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelWorkAlertType>,
    .XmlRootElement = "CancelWorkAlert"};

constinit const ClassInfo Classes::CancelWorkAlertTypeDataArea{
    .Name = "CancelWorkAlertTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelWorkAlertTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelWorkAlertTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelWorkAlertTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncWorkAlertType{
    .Name = "SyncWorkAlertType",
    .Kind = ClassKind::Message,
    .Members = kSyncWorkAlertTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncWorkAlertType>,
    .XmlRootElement = "SyncWorkAlert"};

constinit const ClassInfo Classes::SyncWorkAlertTypeDataArea{
    .Name = "SyncWorkAlertTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncWorkAlertTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncWorkAlertTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncWorkAlertTypeDataArea>,
    .XmlAnonymous = true};

}  // namespace Zyvo::Isa95::B2MML::v0600
