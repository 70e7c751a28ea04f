// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#include "isa95/b2mml/ClassOps.hpp"
#include "isa95/b2mml/generated/WorkflowSpecification.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

ZYVO_B2MML_CLASS_DEFAULTS(WorkflowSpecificationInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(WorkflowSpecificationType);

ZYVO_B2MML_CLASS_DEFAULTS(WorkflowSpecificationTypeType);

ZYVO_B2MML_CLASS_DEFAULTS(WorkflowSpecificationNodeType);

ZYVO_B2MML_CLASS_DEFAULTS(WorkflowSpecificationConnectionType);

ZYVO_B2MML_CLASS_DEFAULTS(WorkflowSpecificationNodeTypeType);

ZYVO_B2MML_CLASS_DEFAULTS(WorkflowSpecificationConnectionTypeType);

ZYVO_B2MML_CLASS_DEFAULTS(WorkflowSpecificationPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(GetWorkflowSpecificationInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(GetWorkflowSpecificationInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowWorkflowSpecificationInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowWorkflowSpecificationInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessWorkflowSpecificationInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessWorkflowSpecificationInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeWorkflowSpecificationInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeWorkflowSpecificationInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeWorkflowSpecificationInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeWorkflowSpecificationInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondWorkflowSpecificationInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondWorkflowSpecificationInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelWorkflowSpecificationInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelWorkflowSpecificationInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncWorkflowSpecificationInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncWorkflowSpecificationInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(GetWorkflowSpecificationType);

ZYVO_B2MML_CLASS_DEFAULTS(GetWorkflowSpecificationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowWorkflowSpecificationType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowWorkflowSpecificationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessWorkflowSpecificationType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessWorkflowSpecificationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeWorkflowSpecificationType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeWorkflowSpecificationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeWorkflowSpecificationType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeWorkflowSpecificationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondWorkflowSpecificationType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondWorkflowSpecificationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelWorkflowSpecificationType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelWorkflowSpecificationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncWorkflowSpecificationType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncWorkflowSpecificationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(GetWorkflowSpecificationTypeType);

ZYVO_B2MML_CLASS_DEFAULTS(GetWorkflowSpecificationTypeTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowWorkflowSpecificationTypeType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowWorkflowSpecificationTypeTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessWorkflowSpecificationTypeType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessWorkflowSpecificationTypeTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeWorkflowSpecificationTypeType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeWorkflowSpecificationTypeTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeWorkflowSpecificationTypeType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeWorkflowSpecificationTypeTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondWorkflowSpecificationTypeType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondWorkflowSpecificationTypeTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelWorkflowSpecificationTypeType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelWorkflowSpecificationTypeTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncWorkflowSpecificationTypeType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncWorkflowSpecificationTypeTypeDataArea);

namespace {

constexpr MemberInfo kWorkflowSpecificationInformationTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<WorkflowSpecificationInformationType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<WorkflowSpecificationInformationType*>(o)->Description; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<WorkflowSpecificationInformationType*>(o)->HierarchyScope; }},
    {.Name = "PublishedDate", .JsonKey = "publishedDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PublishedDateType, .XmlName = "PublishedDate", .Field = [](void* o) -> void* { return &static_cast<WorkflowSpecificationInformationType*>(o)->PublishedDate; }},
    {.Name = "WorkflowSpecification", .JsonKey = "workflowSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkflowSpecificationType, .XmlName = "WorkflowSpecification", .Field = [](void* o) -> void* { return &static_cast<WorkflowSpecificationInformationType*>(o)->WorkflowSpecification; }},
    {.Name = "WorkflowSpecificationType", .JsonKey = "workflowSpecificationType", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkflowSpecificationTypeType, .XmlName = "WorkflowSpecificationType", .Field = [](void* o) -> void* { return &static_cast<WorkflowSpecificationInformationType*>(o)->WorkflowSpecificationType; }},
};

constexpr MemberInfo kWorkflowSpecificationTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<WorkflowSpecificationType*>(o)->ID; }},
    {.Name = "Version", .JsonKey = "version", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::VersionType, .XmlName = "Version", .Field = [](void* o) -> void* { return &static_cast<WorkflowSpecificationType*>(o)->Version; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<WorkflowSpecificationType*>(o)->Description; }},
    {.Name = "Node", .JsonKey = "node", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkflowSpecificationNodeType, .XmlName = "Node", .Field = [](void* o) -> void* { return &static_cast<WorkflowSpecificationType*>(o)->Node; }},
    {.Name = "Connection", .JsonKey = "connection", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkflowSpecificationConnectionType, .XmlName = "Connection", .Field = [](void* o) -> void* { return &static_cast<WorkflowSpecificationType*>(o)->Connection; }},
};

constexpr MemberInfo kWorkflowSpecificationTypeTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<WorkflowSpecificationTypeType*>(o)->ID; }},
    {.Name = "Version", .JsonKey = "version", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::VersionType, .XmlName = "Version", .Field = [](void* o) -> void* { return &static_cast<WorkflowSpecificationTypeType*>(o)->Version; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<WorkflowSpecificationTypeType*>(o)->Description; }},
    {.Name = "NodeType", .JsonKey = "nodeType", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkflowSpecificationNodeTypeType, .XmlName = "NodeType", .Field = [](void* o) -> void* { return &static_cast<WorkflowSpecificationTypeType*>(o)->NodeType; }},
    {.Name = "ConnectionType", .JsonKey = "connectionType", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkflowSpecificationConnectionTypeType, .XmlName = "ConnectionType", .Field = [](void* o) -> void* { return &static_cast<WorkflowSpecificationTypeType*>(o)->ConnectionType; }},
};

constexpr MemberInfo kWorkflowSpecificationNodeTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<WorkflowSpecificationNodeType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<WorkflowSpecificationNodeType*>(o)->Description; }},
    {.Name = "NodeType", .JsonKey = "nodeType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "NodeType", .Field = [](void* o) -> void* { return &static_cast<WorkflowSpecificationNodeType*>(o)->NodeType; }},
    {.Name = "WorkflowSpecification", .JsonKey = "workflowSpecification", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::WorkflowSpecificationType, .XmlName = "WorkflowSpecification", .Field = [](void* o) -> void* { return &static_cast<WorkflowSpecificationNodeType*>(o)->WorkflowSpecification; }},
    {.Name = "Property", .JsonKey = "property", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkflowSpecificationPropertyType, .XmlName = "Property", .Field = [](void* o) -> void* { return &static_cast<WorkflowSpecificationNodeType*>(o)->Property; }},
};

constexpr MemberInfo kWorkflowSpecificationConnectionTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<WorkflowSpecificationConnectionType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<WorkflowSpecificationConnectionType*>(o)->Description; }},
    {.Name = "ConnectionType", .JsonKey = "connectionType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ConnectionType", .Field = [](void* o) -> void* { return &static_cast<WorkflowSpecificationConnectionType*>(o)->ConnectionType; }},
    {.Name = "FromNodeID", .JsonKey = "fromNodeID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "FromNodeID", .Field = [](void* o) -> void* { return &static_cast<WorkflowSpecificationConnectionType*>(o)->FromNodeID; }},
    {.Name = "ToNodeID", .JsonKey = "toNodeID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "ToNodeID", .Field = [](void* o) -> void* { return &static_cast<WorkflowSpecificationConnectionType*>(o)->ToNodeID; }},
    {.Name = "Property", .JsonKey = "property", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkflowSpecificationPropertyType, .XmlName = "Property", .Field = [](void* o) -> void* { return &static_cast<WorkflowSpecificationConnectionType*>(o)->Property; }},
};

constexpr MemberInfo kWorkflowSpecificationNodeTypeTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<WorkflowSpecificationNodeTypeType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<WorkflowSpecificationNodeTypeType*>(o)->Description; }},
    {.Name = "Property", .JsonKey = "property", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkflowSpecificationPropertyType, .XmlName = "Property", .Field = [](void* o) -> void* { return &static_cast<WorkflowSpecificationNodeTypeType*>(o)->Property; }},
};

constexpr MemberInfo kWorkflowSpecificationConnectionTypeTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<WorkflowSpecificationConnectionTypeType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<WorkflowSpecificationConnectionTypeType*>(o)->Description; }},
    {.Name = "Property", .JsonKey = "property", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkflowSpecificationPropertyType, .XmlName = "Property", .Field = [](void* o) -> void* { return &static_cast<WorkflowSpecificationConnectionTypeType*>(o)->Property; }},
};

constexpr MemberInfo kWorkflowSpecificationPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<WorkflowSpecificationPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<WorkflowSpecificationPropertyType*>(o)->Description; }},
    {.Name = "PropertyType", .JsonKey = "propertyType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "PropertyType", .Field = [](void* o) -> void* { return &static_cast<WorkflowSpecificationPropertyType*>(o)->PropertyType; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<WorkflowSpecificationPropertyType*>(o)->Value; }},
    {.Name = "Property", .JsonKey = "property", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkflowSpecificationPropertyType, .XmlName = "Property", .Field = [](void* o) -> void* { return &static_cast<WorkflowSpecificationPropertyType*>(o)->Property; }},
};

constexpr MemberInfo kGetWorkflowSpecificationInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetWorkflowSpecificationInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetWorkflowSpecificationInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetWorkflowSpecificationInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetWorkflowSpecificationInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetWorkflowSpecificationInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kGetWorkflowSpecificationInformationTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetWorkflowSpecificationInformationTypeDataArea*>(o)->Get; }},
    {.Name = "WorkflowSpecificationInformation", .JsonKey = "workflowSpecificationInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkflowSpecificationInformationType, .XmlName = "WorkflowSpecificationInformation", .Field = [](void* o) -> void* { return &static_cast<GetWorkflowSpecificationInformationTypeDataArea*>(o)->WorkflowSpecificationInformation; }},
};

constexpr MemberInfo kShowWorkflowSpecificationInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowWorkflowSpecificationInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowWorkflowSpecificationInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowWorkflowSpecificationInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowWorkflowSpecificationInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowWorkflowSpecificationInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kShowWorkflowSpecificationInformationTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowWorkflowSpecificationInformationTypeDataArea*>(o)->Show; }},
    {.Name = "WorkflowSpecificationInformation", .JsonKey = "workflowSpecificationInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkflowSpecificationInformationType, .XmlName = "WorkflowSpecificationInformation", .Field = [](void* o) -> void* { return &static_cast<ShowWorkflowSpecificationInformationTypeDataArea*>(o)->WorkflowSpecificationInformation; }},
};

constexpr MemberInfo kProcessWorkflowSpecificationInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkflowSpecificationInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessWorkflowSpecificationInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkflowSpecificationInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkflowSpecificationInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkflowSpecificationInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessWorkflowSpecificationInformationTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkflowSpecificationInformationTypeDataArea*>(o)->Process; }},
    {.Name = "WorkflowSpecificationInformation", .JsonKey = "workflowSpecificationInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkflowSpecificationInformationType, .XmlName = "WorkflowSpecificationInformation", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkflowSpecificationInformationTypeDataArea*>(o)->WorkflowSpecificationInformation; }},
};

constexpr MemberInfo kAcknowledgeWorkflowSpecificationInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkflowSpecificationInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeWorkflowSpecificationInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkflowSpecificationInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkflowSpecificationInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkflowSpecificationInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeWorkflowSpecificationInformationTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkflowSpecificationInformationTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "WorkflowSpecificationInformation", .JsonKey = "workflowSpecificationInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkflowSpecificationInformationType, .XmlName = "WorkflowSpecificationInformation", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkflowSpecificationInformationTypeDataArea*>(o)->WorkflowSpecificationInformation; }},
};

constexpr MemberInfo kChangeWorkflowSpecificationInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkflowSpecificationInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeWorkflowSpecificationInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkflowSpecificationInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkflowSpecificationInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkflowSpecificationInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeWorkflowSpecificationInformationTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkflowSpecificationInformationTypeDataArea*>(o)->Change; }},
    {.Name = "WorkflowSpecificationInformation", .JsonKey = "workflowSpecificationInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkflowSpecificationInformationType, .XmlName = "WorkflowSpecificationInformation", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkflowSpecificationInformationTypeDataArea*>(o)->WorkflowSpecificationInformation; }},
};

constexpr MemberInfo kRespondWorkflowSpecificationInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondWorkflowSpecificationInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondWorkflowSpecificationInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondWorkflowSpecificationInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondWorkflowSpecificationInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondWorkflowSpecificationInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondWorkflowSpecificationInformationTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondWorkflowSpecificationInformationTypeDataArea*>(o)->Respond; }},
    {.Name = "WorkflowSpecificationInformation", .JsonKey = "workflowSpecificationInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkflowSpecificationInformationType, .XmlName = "WorkflowSpecificationInformation", .Field = [](void* o) -> void* { return &static_cast<RespondWorkflowSpecificationInformationTypeDataArea*>(o)->WorkflowSpecificationInformation; }},
};

constexpr MemberInfo kCancelWorkflowSpecificationInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelWorkflowSpecificationInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelWorkflowSpecificationInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelWorkflowSpecificationInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelWorkflowSpecificationInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelWorkflowSpecificationInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelWorkflowSpecificationInformationTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelWorkflowSpecificationInformationTypeDataArea*>(o)->Cancel; }},
    {.Name = "WorkflowSpecificationInformation", .JsonKey = "workflowSpecificationInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkflowSpecificationInformationType, .XmlName = "WorkflowSpecificationInformation", .Field = [](void* o) -> void* { return &static_cast<CancelWorkflowSpecificationInformationTypeDataArea*>(o)->WorkflowSpecificationInformation; }},
};

constexpr MemberInfo kSyncWorkflowSpecificationInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncWorkflowSpecificationInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncWorkflowSpecificationInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncWorkflowSpecificationInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncWorkflowSpecificationInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncWorkflowSpecificationInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncWorkflowSpecificationInformationTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncWorkflowSpecificationInformationTypeDataArea*>(o)->Sync; }},
    {.Name = "WorkflowSpecificationInformation", .JsonKey = "workflowSpecificationInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkflowSpecificationInformationType, .XmlName = "WorkflowSpecificationInformation", .Field = [](void* o) -> void* { return &static_cast<SyncWorkflowSpecificationInformationTypeDataArea*>(o)->WorkflowSpecificationInformation; }},
};

constexpr MemberInfo kGetWorkflowSpecificationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetWorkflowSpecificationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetWorkflowSpecificationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetWorkflowSpecificationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetWorkflowSpecificationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetWorkflowSpecificationType*>(o)->versionID; }},
};

constexpr MemberInfo kGetWorkflowSpecificationTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetWorkflowSpecificationTypeDataArea*>(o)->Get; }},
    {.Name = "WorkflowSpecification", .JsonKey = "workflowSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkflowSpecificationType, .XmlName = "WorkflowSpecification", .Field = [](void* o) -> void* { return &static_cast<GetWorkflowSpecificationTypeDataArea*>(o)->WorkflowSpecification; }},
};

constexpr MemberInfo kShowWorkflowSpecificationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowWorkflowSpecificationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowWorkflowSpecificationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowWorkflowSpecificationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowWorkflowSpecificationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowWorkflowSpecificationType*>(o)->versionID; }},
};

constexpr MemberInfo kShowWorkflowSpecificationTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowWorkflowSpecificationTypeDataArea*>(o)->Show; }},
    {.Name = "WorkflowSpecification", .JsonKey = "workflowSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkflowSpecificationType, .XmlName = "WorkflowSpecification", .Field = [](void* o) -> void* { return &static_cast<ShowWorkflowSpecificationTypeDataArea*>(o)->WorkflowSpecification; }},
};

constexpr MemberInfo kProcessWorkflowSpecificationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkflowSpecificationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessWorkflowSpecificationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkflowSpecificationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkflowSpecificationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkflowSpecificationType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessWorkflowSpecificationTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkflowSpecificationTypeDataArea*>(o)->Process; }},
    {.Name = "WorkflowSpecification", .JsonKey = "workflowSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkflowSpecificationType, .XmlName = "WorkflowSpecification", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkflowSpecificationTypeDataArea*>(o)->WorkflowSpecification; }},
};

constexpr MemberInfo kAcknowledgeWorkflowSpecificationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkflowSpecificationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeWorkflowSpecificationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkflowSpecificationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkflowSpecificationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkflowSpecificationType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeWorkflowSpecificationTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkflowSpecificationTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "WorkflowSpecification", .JsonKey = "workflowSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkflowSpecificationType, .XmlName = "WorkflowSpecification", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkflowSpecificationTypeDataArea*>(o)->WorkflowSpecification; }},
};

constexpr MemberInfo kChangeWorkflowSpecificationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkflowSpecificationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeWorkflowSpecificationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkflowSpecificationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkflowSpecificationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkflowSpecificationType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeWorkflowSpecificationTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkflowSpecificationTypeDataArea*>(o)->Change; }},
    {.Name = "WorkflowSpecification", .JsonKey = "workflowSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkflowSpecificationType, .XmlName = "WorkflowSpecification", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkflowSpecificationTypeDataArea*>(o)->WorkflowSpecification; }},
};

constexpr MemberInfo kRespondWorkflowSpecificationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondWorkflowSpecificationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondWorkflowSpecificationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondWorkflowSpecificationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondWorkflowSpecificationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondWorkflowSpecificationType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondWorkflowSpecificationTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondWorkflowSpecificationTypeDataArea*>(o)->Respond; }},
    {.Name = "WorkflowSpecification", .JsonKey = "workflowSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkflowSpecificationType, .XmlName = "WorkflowSpecification", .Field = [](void* o) -> void* { return &static_cast<RespondWorkflowSpecificationTypeDataArea*>(o)->WorkflowSpecification; }},
};

constexpr MemberInfo kCancelWorkflowSpecificationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelWorkflowSpecificationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelWorkflowSpecificationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelWorkflowSpecificationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelWorkflowSpecificationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelWorkflowSpecificationType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelWorkflowSpecificationTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelWorkflowSpecificationTypeDataArea*>(o)->Cancel; }},
    {.Name = "WorkflowSpecification", .JsonKey = "workflowSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkflowSpecificationType, .XmlName = "WorkflowSpecification", .Field = [](void* o) -> void* { return &static_cast<CancelWorkflowSpecificationTypeDataArea*>(o)->WorkflowSpecification; }},
};

constexpr MemberInfo kSyncWorkflowSpecificationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncWorkflowSpecificationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncWorkflowSpecificationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncWorkflowSpecificationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncWorkflowSpecificationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncWorkflowSpecificationType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncWorkflowSpecificationTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncWorkflowSpecificationTypeDataArea*>(o)->Sync; }},
    {.Name = "WorkflowSpecification", .JsonKey = "workflowSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkflowSpecificationType, .XmlName = "WorkflowSpecification", .Field = [](void* o) -> void* { return &static_cast<SyncWorkflowSpecificationTypeDataArea*>(o)->WorkflowSpecification; }},
};

constexpr MemberInfo kGetWorkflowSpecificationTypeTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetWorkflowSpecificationTypeType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetWorkflowSpecificationTypeTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetWorkflowSpecificationTypeType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetWorkflowSpecificationTypeType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetWorkflowSpecificationTypeType*>(o)->versionID; }},
};

constexpr MemberInfo kGetWorkflowSpecificationTypeTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetWorkflowSpecificationTypeTypeDataArea*>(o)->Get; }},
    {.Name = "WorkflowSpecificationType", .JsonKey = "workflowSpecificationType", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkflowSpecificationTypeType, .XmlName = "WorkflowSpecificationType", .Field = [](void* o) -> void* { return &static_cast<GetWorkflowSpecificationTypeTypeDataArea*>(o)->WorkflowSpecificationType; }},
};

constexpr MemberInfo kShowWorkflowSpecificationTypeTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowWorkflowSpecificationTypeType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowWorkflowSpecificationTypeTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowWorkflowSpecificationTypeType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowWorkflowSpecificationTypeType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowWorkflowSpecificationTypeType*>(o)->versionID; }},
};

constexpr MemberInfo kShowWorkflowSpecificationTypeTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowWorkflowSpecificationTypeTypeDataArea*>(o)->Show; }},
    {.Name = "WorkflowSpecificationType", .JsonKey = "workflowSpecificationType", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkflowSpecificationTypeType, .XmlName = "WorkflowSpecificationType", .Field = [](void* o) -> void* { return &static_cast<ShowWorkflowSpecificationTypeTypeDataArea*>(o)->WorkflowSpecificationType; }},
};

constexpr MemberInfo kProcessWorkflowSpecificationTypeTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkflowSpecificationTypeType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessWorkflowSpecificationTypeTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkflowSpecificationTypeType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkflowSpecificationTypeType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkflowSpecificationTypeType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessWorkflowSpecificationTypeTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkflowSpecificationTypeTypeDataArea*>(o)->Process; }},
    {.Name = "WorkflowSpecificationType", .JsonKey = "workflowSpecificationType", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkflowSpecificationTypeType, .XmlName = "WorkflowSpecificationType", .Field = [](void* o) -> void* { return &static_cast<ProcessWorkflowSpecificationTypeTypeDataArea*>(o)->WorkflowSpecificationType; }},
};

constexpr MemberInfo kAcknowledgeWorkflowSpecificationTypeTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkflowSpecificationTypeType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeWorkflowSpecificationTypeTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkflowSpecificationTypeType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkflowSpecificationTypeType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkflowSpecificationTypeType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeWorkflowSpecificationTypeTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkflowSpecificationTypeTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "WorkflowSpecificationType", .JsonKey = "workflowSpecificationType", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkflowSpecificationTypeType, .XmlName = "WorkflowSpecificationType", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeWorkflowSpecificationTypeTypeDataArea*>(o)->WorkflowSpecificationType; }},
};

constexpr MemberInfo kChangeWorkflowSpecificationTypeTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkflowSpecificationTypeType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeWorkflowSpecificationTypeTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkflowSpecificationTypeType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkflowSpecificationTypeType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkflowSpecificationTypeType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeWorkflowSpecificationTypeTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkflowSpecificationTypeTypeDataArea*>(o)->Change; }},
    {.Name = "WorkflowSpecificationType", .JsonKey = "workflowSpecificationType", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkflowSpecificationTypeType, .XmlName = "WorkflowSpecificationType", .Field = [](void* o) -> void* { return &static_cast<ChangeWorkflowSpecificationTypeTypeDataArea*>(o)->WorkflowSpecificationType; }},
};

constexpr MemberInfo kRespondWorkflowSpecificationTypeTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondWorkflowSpecificationTypeType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondWorkflowSpecificationTypeTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondWorkflowSpecificationTypeType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondWorkflowSpecificationTypeType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondWorkflowSpecificationTypeType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondWorkflowSpecificationTypeTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondWorkflowSpecificationTypeTypeDataArea*>(o)->Respond; }},
    {.Name = "WorkflowSpecificationType", .JsonKey = "workflowSpecificationType", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkflowSpecificationTypeType, .XmlName = "WorkflowSpecificationType", .Field = [](void* o) -> void* { return &static_cast<RespondWorkflowSpecificationTypeTypeDataArea*>(o)->WorkflowSpecificationType; }},
};

constexpr MemberInfo kCancelWorkflowSpecificationTypeTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelWorkflowSpecificationTypeType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelWorkflowSpecificationTypeTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelWorkflowSpecificationTypeType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelWorkflowSpecificationTypeType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelWorkflowSpecificationTypeType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelWorkflowSpecificationTypeTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelWorkflowSpecificationTypeTypeDataArea*>(o)->Cancel; }},
    {.Name = "WorkflowSpecificationType", .JsonKey = "workflowSpecificationType", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkflowSpecificationTypeType, .XmlName = "WorkflowSpecificationType", .Field = [](void* o) -> void* { return &static_cast<CancelWorkflowSpecificationTypeTypeDataArea*>(o)->WorkflowSpecificationType; }},
};

constexpr MemberInfo kSyncWorkflowSpecificationTypeTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncWorkflowSpecificationTypeType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncWorkflowSpecificationTypeTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncWorkflowSpecificationTypeType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncWorkflowSpecificationTypeType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncWorkflowSpecificationTypeType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncWorkflowSpecificationTypeTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncWorkflowSpecificationTypeTypeDataArea*>(o)->Sync; }},
    {.Name = "WorkflowSpecificationType", .JsonKey = "workflowSpecificationType", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::WorkflowSpecificationTypeType, .XmlName = "WorkflowSpecificationType", .Field = [](void* o) -> void* { return &static_cast<SyncWorkflowSpecificationTypeTypeDataArea*>(o)->WorkflowSpecificationType; }},
};

}  // namespace

constinit const ClassInfo Classes::WorkflowSpecificationInformationType{
    .Name = "WorkflowSpecificationInformationType",
    .Kind = ClassKind::Object,
    .Members = kWorkflowSpecificationInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::WorkflowSpecificationInformationType>,
    .ListOperations = &ListOpsFor<v0600::WorkflowSpecificationInformationType>,
    .XmlRootElement = "WorkflowSpecificationInformation"};

constinit const ClassInfo Classes::WorkflowSpecificationType{
    .Name = "WorkflowSpecificationType",
    .Kind = ClassKind::Object,
    .Members = kWorkflowSpecificationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::WorkflowSpecificationType>,
    .BoxOperations = &BoxOpsFor<v0600::WorkflowSpecificationType>,
    .ListOperations = &ListOpsFor<v0600::WorkflowSpecificationType>,
    .XmlRootElement = "WorkflowSpecification"};

constinit const ClassInfo Classes::WorkflowSpecificationTypeType{
    .Name = "WorkflowSpecificationTypeType",
    .Kind = ClassKind::Object,
    .Members = kWorkflowSpecificationTypeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::WorkflowSpecificationTypeType>,
    .ListOperations = &ListOpsFor<v0600::WorkflowSpecificationTypeType>,
    .XmlRootElement = "WorkflowSpecificationType"};

constinit const ClassInfo Classes::WorkflowSpecificationNodeType{
    .Name = "WorkflowSpecificationNodeType",
    .Kind = ClassKind::Object,
    .Members = kWorkflowSpecificationNodeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::WorkflowSpecificationNodeType>,
    .ListOperations = &ListOpsFor<v0600::WorkflowSpecificationNodeType>};

constinit const ClassInfo Classes::WorkflowSpecificationConnectionType{
    .Name = "WorkflowSpecificationConnectionType",
    .Kind = ClassKind::Object,
    .Members = kWorkflowSpecificationConnectionTypeMembers,
    .Ops = &ObjectOpsFor<v0600::WorkflowSpecificationConnectionType>,
    .ListOperations = &ListOpsFor<v0600::WorkflowSpecificationConnectionType>};

constinit const ClassInfo Classes::WorkflowSpecificationNodeTypeType{
    .Name = "WorkflowSpecificationNodeTypeType",
    .Kind = ClassKind::Object,
    .Members = kWorkflowSpecificationNodeTypeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::WorkflowSpecificationNodeTypeType>,
    .ListOperations = &ListOpsFor<v0600::WorkflowSpecificationNodeTypeType>};

constinit const ClassInfo Classes::WorkflowSpecificationConnectionTypeType{
    .Name = "WorkflowSpecificationConnectionTypeType",
    .Kind = ClassKind::Object,
    .Members = kWorkflowSpecificationConnectionTypeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::WorkflowSpecificationConnectionTypeType>,
    .ListOperations = &ListOpsFor<v0600::WorkflowSpecificationConnectionTypeType>};

constinit const ClassInfo Classes::WorkflowSpecificationPropertyType{
    .Name = "WorkflowSpecificationPropertyType",
    .Kind = ClassKind::Object,
    .Members = kWorkflowSpecificationPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::WorkflowSpecificationPropertyType>,
    .ListOperations = &ListOpsFor<v0600::WorkflowSpecificationPropertyType>};

constinit const ClassInfo Classes::GetWorkflowSpecificationInformationType{
    .Name = "GetWorkflowSpecificationInformationType",
    .Kind = ClassKind::Message,
    .Members = kGetWorkflowSpecificationInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetWorkflowSpecificationInformationType>,
    .XmlRootElement = "GetWorkflowSpecificationInformation"};

constinit const ClassInfo Classes::GetWorkflowSpecificationInformationTypeDataArea{
    .Name = "GetWorkflowSpecificationInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetWorkflowSpecificationInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetWorkflowSpecificationInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetWorkflowSpecificationInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowWorkflowSpecificationInformationType{
    .Name = "ShowWorkflowSpecificationInformationType",
    .Kind = ClassKind::Message,
    .Members = kShowWorkflowSpecificationInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowWorkflowSpecificationInformationType>,
    .XmlRootElement = "ShowWorkflowSpecificationInformation"};

constinit const ClassInfo Classes::ShowWorkflowSpecificationInformationTypeDataArea{
    .Name = "ShowWorkflowSpecificationInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowWorkflowSpecificationInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowWorkflowSpecificationInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowWorkflowSpecificationInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessWorkflowSpecificationInformationType{
    .Name = "ProcessWorkflowSpecificationInformationType",
    .Kind = ClassKind::Message,
    .Members = kProcessWorkflowSpecificationInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessWorkflowSpecificationInformationType>,
    .XmlRootElement = "ProcessWorkflowSpecificationInformation"};

constinit const ClassInfo Classes::ProcessWorkflowSpecificationInformationTypeDataArea{
    .Name = "ProcessWorkflowSpecificationInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessWorkflowSpecificationInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessWorkflowSpecificationInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessWorkflowSpecificationInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeWorkflowSpecificationInformationType{
    .Name = "AcknowledgeWorkflowSpecificationInformationType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeWorkflowSpecificationInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeWorkflowSpecificationInformationType>,
    .XmlRootElement = "AcknowledgeWorkflowSpecificationInformation"};

constinit const ClassInfo Classes::AcknowledgeWorkflowSpecificationInformationTypeDataArea{
    .Name = "AcknowledgeWorkflowSpecificationInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeWorkflowSpecificationInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeWorkflowSpecificationInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeWorkflowSpecificationInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeWorkflowSpecificationInformationType{
    .Name = "ChangeWorkflowSpecificationInformationType",
    .Kind = ClassKind::Message,
    .Members = kChangeWorkflowSpecificationInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeWorkflowSpecificationInformationType>,
    .XmlRootElement = "ChangeWorkflowSpecificationInformation"};

constinit const ClassInfo Classes::ChangeWorkflowSpecificationInformationTypeDataArea{
    .Name = "ChangeWorkflowSpecificationInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeWorkflowSpecificationInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeWorkflowSpecificationInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeWorkflowSpecificationInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondWorkflowSpecificationInformationType{
    .Name = "RespondWorkflowSpecificationInformationType",
    .Kind = ClassKind::Message,
    .Members = kRespondWorkflowSpecificationInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondWorkflowSpecificationInformationType>,
    .XmlRootElement = "RespondWorkflowSpecificationInformation"};

constinit const ClassInfo Classes::RespondWorkflowSpecificationInformationTypeDataArea{
    .Name = "RespondWorkflowSpecificationInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondWorkflowSpecificationInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondWorkflowSpecificationInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondWorkflowSpecificationInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelWorkflowSpecificationInformationType{
    .Name = "CancelWorkflowSpecificationInformationType",
    .Kind = ClassKind::Message,
    .Members = kCancelWorkflowSpecificationInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelWorkflowSpecificationInformationType>,
    .XmlRootElement = "CancelWorkflowSpecificationInformation"};

constinit const ClassInfo Classes::CancelWorkflowSpecificationInformationTypeDataArea{
    .Name = "CancelWorkflowSpecificationInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelWorkflowSpecificationInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelWorkflowSpecificationInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelWorkflowSpecificationInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncWorkflowSpecificationInformationType{
    .Name = "SyncWorkflowSpecificationInformationType",
    .Kind = ClassKind::Message,
    .Members = kSyncWorkflowSpecificationInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncWorkflowSpecificationInformationType>,
    .XmlRootElement = "SyncWorkflowSpecificationInformation"};

constinit const ClassInfo Classes::SyncWorkflowSpecificationInformationTypeDataArea{
    .Name = "SyncWorkflowSpecificationInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncWorkflowSpecificationInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncWorkflowSpecificationInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncWorkflowSpecificationInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::GetWorkflowSpecificationType{
    .Name = "GetWorkflowSpecificationType",
    .Kind = ClassKind::Message,
    .Members = kGetWorkflowSpecificationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetWorkflowSpecificationType>,
    .XmlRootElement = "GetWorkflowSpecification"};

constinit const ClassInfo Classes::GetWorkflowSpecificationTypeDataArea{
    .Name = "GetWorkflowSpecificationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetWorkflowSpecificationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetWorkflowSpecificationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetWorkflowSpecificationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowWorkflowSpecificationType{
    .Name = "ShowWorkflowSpecificationType",
    .Kind = ClassKind::Message,
    .Members = kShowWorkflowSpecificationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowWorkflowSpecificationType>,
    .XmlRootElement = "ShowWorkflowSpecification"};

constinit const ClassInfo Classes::ShowWorkflowSpecificationTypeDataArea{
    .Name = "ShowWorkflowSpecificationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowWorkflowSpecificationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowWorkflowSpecificationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowWorkflowSpecificationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessWorkflowSpecificationType{
    .Name = "ProcessWorkflowSpecificationType",
    .Kind = ClassKind::Message,
    .Members = kProcessWorkflowSpecificationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessWorkflowSpecificationType>,
    .XmlRootElement = "ProcessWorkflowSpecification"};

constinit const ClassInfo Classes::ProcessWorkflowSpecificationTypeDataArea{
    .Name = "ProcessWorkflowSpecificationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessWorkflowSpecificationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessWorkflowSpecificationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessWorkflowSpecificationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeWorkflowSpecificationType{
    .Name = "AcknowledgeWorkflowSpecificationType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeWorkflowSpecificationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeWorkflowSpecificationType>,
    .XmlRootElement = "AcknowledgeWorkflowSpecification"};

constinit const ClassInfo Classes::AcknowledgeWorkflowSpecificationTypeDataArea{
    .Name = "AcknowledgeWorkflowSpecificationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeWorkflowSpecificationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeWorkflowSpecificationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeWorkflowSpecificationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeWorkflowSpecificationType{
    .Name = "ChangeWorkflowSpecificationType",
    .Kind = ClassKind::Message,
    .Members = kChangeWorkflowSpecificationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeWorkflowSpecificationType>,
    .XmlRootElement = "ChangeWorkflowSpecification"};

constinit const ClassInfo Classes::ChangeWorkflowSpecificationTypeDataArea{
    .Name = "ChangeWorkflowSpecificationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeWorkflowSpecificationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeWorkflowSpecificationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeWorkflowSpecificationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondWorkflowSpecificationType{
    .Name = "RespondWorkflowSpecificationType",
    .Kind = ClassKind::Message,
    .Members = kRespondWorkflowSpecificationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondWorkflowSpecificationType>,
    .XmlRootElement = "RespondWorkflowSpecification"};

constinit const ClassInfo Classes::RespondWorkflowSpecificationTypeDataArea{
    .Name = "RespondWorkflowSpecificationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondWorkflowSpecificationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondWorkflowSpecificationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondWorkflowSpecificationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelWorkflowSpecificationType{
    .Name = "CancelWorkflowSpecificationType",
    .Kind = ClassKind::Message,
    .Members = kCancelWorkflowSpecificationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelWorkflowSpecificationType>,
    .XmlRootElement = "CancelWorkflowSpecification"};

constinit const ClassInfo Classes::CancelWorkflowSpecificationTypeDataArea{
    .Name = "CancelWorkflowSpecificationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelWorkflowSpecificationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelWorkflowSpecificationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelWorkflowSpecificationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncWorkflowSpecificationType{
    .Name = "SyncWorkflowSpecificationType",
    .Kind = ClassKind::Message,
    .Members = kSyncWorkflowSpecificationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncWorkflowSpecificationType>,
    .XmlRootElement = "SyncWorkflowSpecification"};

constinit const ClassInfo Classes::SyncWorkflowSpecificationTypeDataArea{
    .Name = "SyncWorkflowSpecificationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncWorkflowSpecificationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncWorkflowSpecificationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncWorkflowSpecificationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::GetWorkflowSpecificationTypeType{
    .Name = "GetWorkflowSpecificationTypeType",
    .Kind = ClassKind::Message,
    .Members = kGetWorkflowSpecificationTypeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetWorkflowSpecificationTypeType>,
    .XmlRootElement = "GetWorkflowSpecificationType"};

constinit const ClassInfo Classes::GetWorkflowSpecificationTypeTypeDataArea{
    .Name = "GetWorkflowSpecificationTypeTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetWorkflowSpecificationTypeTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetWorkflowSpecificationTypeTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetWorkflowSpecificationTypeTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowWorkflowSpecificationTypeType{
    .Name = "ShowWorkflowSpecificationTypeType",
    .Kind = ClassKind::Message,
    .Members = kShowWorkflowSpecificationTypeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowWorkflowSpecificationTypeType>,
    .XmlRootElement = "ShowWorkflowSpecificationType"};

constinit const ClassInfo Classes::ShowWorkflowSpecificationTypeTypeDataArea{
    .Name = "ShowWorkflowSpecificationTypeTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowWorkflowSpecificationTypeTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowWorkflowSpecificationTypeTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowWorkflowSpecificationTypeTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessWorkflowSpecificationTypeType{
    .Name = "ProcessWorkflowSpecificationTypeType",
    .Kind = ClassKind::Message,
    .Members = kProcessWorkflowSpecificationTypeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessWorkflowSpecificationTypeType>,
    .XmlRootElement = "ProcessWorkflowSpecificationType"};

constinit const ClassInfo Classes::ProcessWorkflowSpecificationTypeTypeDataArea{
    .Name = "ProcessWorkflowSpecificationTypeTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessWorkflowSpecificationTypeTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessWorkflowSpecificationTypeTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessWorkflowSpecificationTypeTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeWorkflowSpecificationTypeType{
    .Name = "AcknowledgeWorkflowSpecificationTypeType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeWorkflowSpecificationTypeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeWorkflowSpecificationTypeType>,
    .XmlRootElement = "AcknowledgeWorkflowSpecificationType"};

constinit const ClassInfo Classes::AcknowledgeWorkflowSpecificationTypeTypeDataArea{
    .Name = "AcknowledgeWorkflowSpecificationTypeTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeWorkflowSpecificationTypeTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeWorkflowSpecificationTypeTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeWorkflowSpecificationTypeTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeWorkflowSpecificationTypeType{
    .Name = "ChangeWorkflowSpecificationTypeType",
    .Kind = ClassKind::Message,
    .Members = kChangeWorkflowSpecificationTypeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeWorkflowSpecificationTypeType>,
    .XmlRootElement = "ChangeWorkflowSpecificationType"};

constinit const ClassInfo Classes::ChangeWorkflowSpecificationTypeTypeDataArea{
    .Name = "ChangeWorkflowSpecificationTypeTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeWorkflowSpecificationTypeTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeWorkflowSpecificationTypeTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeWorkflowSpecificationTypeTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondWorkflowSpecificationTypeType{
    .Name = "RespondWorkflowSpecificationTypeType",
    .Kind = ClassKind::Message,
    .Members = kRespondWorkflowSpecificationTypeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondWorkflowSpecificationTypeType>,
    .XmlRootElement = "RespondWorkflowSpecificationType"};

constinit const ClassInfo Classes::RespondWorkflowSpecificationTypeTypeDataArea{
    .Name = "RespondWorkflowSpecificationTypeTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondWorkflowSpecificationTypeTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondWorkflowSpecificationTypeTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondWorkflowSpecificationTypeTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelWorkflowSpecificationTypeType{
    .Name = "CancelWorkflowSpecificationTypeType",
    .Kind = ClassKind::Message,
    .Members = kCancelWorkflowSpecificationTypeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelWorkflowSpecificationTypeType>,
    .XmlRootElement = "CancelWorkflowSpecificationType"};

constinit const ClassInfo Classes::CancelWorkflowSpecificationTypeTypeDataArea{
    .Name = "CancelWorkflowSpecificationTypeTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelWorkflowSpecificationTypeTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelWorkflowSpecificationTypeTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelWorkflowSpecificationTypeTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncWorkflowSpecificationTypeType{
    .Name = "SyncWorkflowSpecificationTypeType",
    .Kind = ClassKind::Message,
    .Members = kSyncWorkflowSpecificationTypeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncWorkflowSpecificationTypeType>,
    .XmlRootElement = "SyncWorkflowSpecificationType"};

constinit const ClassInfo Classes::SyncWorkflowSpecificationTypeTypeDataArea{
    .Name = "SyncWorkflowSpecificationTypeTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncWorkflowSpecificationTypeTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncWorkflowSpecificationTypeTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncWorkflowSpecificationTypeTypeDataArea>,
    .XmlAnonymous = true};

}  // namespace Zyvo::Isa95::B2MML::v0600
