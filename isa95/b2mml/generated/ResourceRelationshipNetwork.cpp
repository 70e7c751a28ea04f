// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#include "isa95/b2mml/ClassOps.hpp"
#include "isa95/b2mml/generated/ResourceRelationshipNetwork.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

ZYVO_B2MML_CLASS_DEFAULTS(ResourceNetworkConnectionInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ResourceNetworkConnectionTypeType);

ZYVO_B2MML_CLASS_DEFAULTS(ResourceRelationshipNetworkType);

ZYVO_B2MML_CLASS_DEFAULTS(ResourceNetworkConnectionType);

ZYVO_B2MML_CLASS_DEFAULTS(ResourceReferenceType);

ZYVO_B2MML_CLASS_DEFAULTS(ResourcePropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(GetResourceRelationshipNetworkType);

ZYVO_B2MML_CLASS_DEFAULTS(GetResourceRelationshipNetworkTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowResourceRelationshipNetworkType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowResourceRelationshipNetworkTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessResourceRelationshipNetworkType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessResourceRelationshipNetworkTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeResourceRelationshipNetworkType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeResourceRelationshipNetworkTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeResourceRelationshipNetworkType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeResourceRelationshipNetworkTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondResourceRelationshipNetworkType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondResourceRelationshipNetworkTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelResourceRelationshipNetworkType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelResourceRelationshipNetworkTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncResourceRelationshipNetworkType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncResourceRelationshipNetworkTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(GetResourceNetworkConnectionInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(GetResourceNetworkConnectionInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowResourceNetworkConnectionInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowResourceNetworkConnectionInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessResourceNetworkConnectionInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessResourceNetworkConnectionInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeResourceNetworkConnectionInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeResourceNetworkConnectionInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeResourceNetworkConnectionInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeResourceNetworkConnectionInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondResourceNetworkConnectionInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondResourceNetworkConnectionInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelResourceNetworkConnectionInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelResourceNetworkConnectionInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncResourceNetworkConnectionInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncResourceNetworkConnectionInformationTypeDataArea);

namespace {

constexpr MemberInfo kResourceNetworkConnectionInformationTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<ResourceNetworkConnectionInformationType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<ResourceNetworkConnectionInformationType*>(o)->Description; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<ResourceNetworkConnectionInformationType*>(o)->HierarchyScope; }},
    {.Name = "ResourceNetworkConnectionType", .JsonKey = "resourceNetworkConnectionType", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ResourceNetworkConnectionTypeType, .XmlName = "ResourceNetworkConnectionType", .Field = [](void* o) -> void* { return &static_cast<ResourceNetworkConnectionInformationType*>(o)->ResourceNetworkConnectionType; }},
};

constexpr MemberInfo kResourceNetworkConnectionTypeTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<ResourceNetworkConnectionTypeType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<ResourceNetworkConnectionTypeType*>(o)->Description; }},
    {.Name = "ResourceNetworkConnectionID", .JsonKey = "resourceNetworkConnectionID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ResourceNetworkConnectionIDType, .XmlName = "ResourceNetworkConnectionID", .Field = [](void* o) -> void* { return &static_cast<ResourceNetworkConnectionTypeType*>(o)->ResourceNetworkConnectionID; }},
    {.Name = "ConnectionProperty", .JsonKey = "connectionProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ResourcePropertyType, .XmlName = "ConnectionProperty", .Field = [](void* o) -> void* { return &static_cast<ResourceNetworkConnectionTypeType*>(o)->ConnectionProperty; }},
};

constexpr MemberInfo kResourceRelationshipNetworkTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<ResourceRelationshipNetworkType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<ResourceRelationshipNetworkType*>(o)->Description; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<ResourceRelationshipNetworkType*>(o)->HierarchyScope; }},
    {.Name = "RelationshipType", .JsonKey = "relationshipType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RelationshipTypeType, .XmlName = "RelationshipType", .Field = [](void* o) -> void* { return &static_cast<ResourceRelationshipNetworkType*>(o)->RelationshipType; }},
    {.Name = "RelationshipForm", .JsonKey = "relationshipForm", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RelationshipFormType, .XmlName = "RelationshipForm", .Field = [](void* o) -> void* { return &static_cast<ResourceRelationshipNetworkType*>(o)->RelationshipForm; }},
    {.Name = "PublishedDate", .JsonKey = "publishedDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PublishedDateType, .XmlName = "PublishedDate", .Field = [](void* o) -> void* { return &static_cast<ResourceRelationshipNetworkType*>(o)->PublishedDate; }},
    {.Name = "ResourceNetworkConnection", .JsonKey = "resourceNetworkConnection", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ResourceNetworkConnectionType, .XmlName = "ResourceNetworkConnection", .Field = [](void* o) -> void* { return &static_cast<ResourceRelationshipNetworkType*>(o)->ResourceNetworkConnection; }},
};

constexpr MemberInfo kResourceNetworkConnectionTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<ResourceNetworkConnectionType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<ResourceNetworkConnectionType*>(o)->Description; }},
    {.Name = "ResourceNetworkConnectionID", .JsonKey = "resourceNetworkConnectionID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ResourceNetworkConnectionIDType, .XmlName = "ResourceNetworkConnectionID", .Field = [](void* o) -> void* { return &static_cast<ResourceNetworkConnectionType*>(o)->ResourceNetworkConnectionID; }},
    {.Name = "FromResourceReference", .JsonKey = "fromResourceReference", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ResourceReferenceType, .XmlName = "FromResourceReference", .Field = [](void* o) -> void* { return &static_cast<ResourceNetworkConnectionType*>(o)->FromResourceReference; }},
    {.Name = "ToResourceReference", .JsonKey = "toResourceReference", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ResourceReferenceType, .XmlName = "ToResourceReference", .Field = [](void* o) -> void* { return &static_cast<ResourceNetworkConnectionType*>(o)->ToResourceReference; }},
    {.Name = "ConnectionProperty", .JsonKey = "connectionProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ResourcePropertyType, .XmlName = "ConnectionProperty", .Field = [](void* o) -> void* { return &static_cast<ResourceNetworkConnectionType*>(o)->ConnectionProperty; }},
};

constexpr MemberInfo kResourceReferenceTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<ResourceReferenceType*>(o)->ID; }},
    {.Name = "ResourceID", .JsonKey = "resourceID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ResourceIDType, .XmlName = "ResourceID", .Field = [](void* o) -> void* { return &static_cast<ResourceReferenceType*>(o)->ResourceID; }},
    {.Name = "ResourceType", .JsonKey = "resourceType", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ResourceReferenceTypeType, .XmlName = "ResourceType", .Field = [](void* o) -> void* { return &static_cast<ResourceReferenceType*>(o)->ResourceType; }},
    {.Name = "ResourceProperty", .JsonKey = "resourceProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ResourcePropertyType, .XmlName = "ResourceProperty", .Field = [](void* o) -> void* { return &static_cast<ResourceReferenceType*>(o)->ResourceProperty; }},
};

constexpr MemberInfo kResourcePropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<ResourcePropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<ResourcePropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<ResourcePropertyType*>(o)->Value; }},
};

constexpr MemberInfo kGetResourceRelationshipNetworkTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetResourceRelationshipNetworkType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetResourceRelationshipNetworkTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetResourceRelationshipNetworkType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetResourceRelationshipNetworkType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetResourceRelationshipNetworkType*>(o)->versionID; }},
};

constexpr MemberInfo kGetResourceRelationshipNetworkTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetResourceRelationshipNetworkTypeDataArea*>(o)->Get; }},
    {.Name = "ResourceRelationshipNetwork", .JsonKey = "resourceRelationshipNetwork", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ResourceRelationshipNetworkType, .XmlName = "ResourceRelationshipNetwork", .Field = [](void* o) -> void* { return &static_cast<GetResourceRelationshipNetworkTypeDataArea*>(o)->ResourceRelationshipNetwork; }},
};

constexpr MemberInfo kShowResourceRelationshipNetworkTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowResourceRelationshipNetworkType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowResourceRelationshipNetworkTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowResourceRelationshipNetworkType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowResourceRelationshipNetworkType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowResourceRelationshipNetworkType*>(o)->versionID; }},
};

constexpr MemberInfo kShowResourceRelationshipNetworkTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowResourceRelationshipNetworkTypeDataArea*>(o)->Show; }},
    {.Name = "ResourceRelationshipNetwork", .JsonKey = "resourceRelationshipNetwork", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ResourceRelationshipNetworkType, .XmlName = "ResourceRelationshipNetwork", .Field = [](void* o) -> void* { return &static_cast<ShowResourceRelationshipNetworkTypeDataArea*>(o)->ResourceRelationshipNetwork; }},
};

constexpr MemberInfo kProcessResourceRelationshipNetworkTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessResourceRelationshipNetworkType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessResourceRelationshipNetworkTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessResourceRelationshipNetworkType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessResourceRelationshipNetworkType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessResourceRelationshipNetworkType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessResourceRelationshipNetworkTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessResourceRelationshipNetworkTypeDataArea*>(o)->Process; }},
    {.Name = "ResourceRelationshipNetwork", .JsonKey = "resourceRelationshipNetwork", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ResourceRelationshipNetworkType, .XmlName = "ResourceRelationshipNetwork", .Field = [](void* o) -> void* { return &static_cast<ProcessResourceRelationshipNetworkTypeDataArea*>(o)->ResourceRelationshipNetwork; }},
};

constexpr MemberInfo kAcknowledgeResourceRelationshipNetworkTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeResourceRelationshipNetworkType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeResourceRelationshipNetworkTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeResourceRelationshipNetworkType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeResourceRelationshipNetworkType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeResourceRelationshipNetworkType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeResourceRelationshipNetworkTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeResourceRelationshipNetworkTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "ResourceRelationshipNetwork", .JsonKey = "resourceRelationshipNetwork", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ResourceRelationshipNetworkType, .XmlName = "ResourceRelationshipNetwork", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeResourceRelationshipNetworkTypeDataArea*>(o)->ResourceRelationshipNetwork; }},
};

constexpr MemberInfo kChangeResourceRelationshipNetworkTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeResourceRelationshipNetworkType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeResourceRelationshipNetworkTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeResourceRelationshipNetworkType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeResourceRelationshipNetworkType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeResourceRelationshipNetworkType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeResourceRelationshipNetworkTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeResourceRelationshipNetworkTypeDataArea*>(o)->Change; }},
    {.Name = "ResourceRelationshipNetwork", .JsonKey = "resourceRelationshipNetwork", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ResourceRelationshipNetworkType, .XmlName = "ResourceRelationshipNetwork", .Field = [](void* o) -> void* { return &static_cast<ChangeResourceRelationshipNetworkTypeDataArea*>(o)->ResourceRelationshipNetwork; }},
};

constexpr MemberInfo kRespondResourceRelationshipNetworkTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondResourceRelationshipNetworkType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondResourceRelationshipNetworkTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondResourceRelationshipNetworkType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondResourceRelationshipNetworkType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondResourceRelationshipNetworkType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondResourceRelationshipNetworkTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondResourceRelationshipNetworkTypeDataArea*>(o)->Respond; }},
    {.Name = "ResourceRelationshipNetwork", .JsonKey = "resourceRelationshipNetwork", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ResourceRelationshipNetworkType, .XmlName = "ResourceRelationshipNetwork", .Field = [](void* o) -> void* { return &static_cast<RespondResourceRelationshipNetworkTypeDataArea*>(o)->ResourceRelationshipNetwork; }},
};

constexpr MemberInfo kCancelResourceRelationshipNetworkTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelResourceRelationshipNetworkType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelResourceRelationshipNetworkTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelResourceRelationshipNetworkType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelResourceRelationshipNetworkType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelResourceRelationshipNetworkType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelResourceRelationshipNetworkTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelResourceRelationshipNetworkTypeDataArea*>(o)->Cancel; }},
    {.Name = "ResourceRelationshipNetwork", .JsonKey = "resourceRelationshipNetwork", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ResourceRelationshipNetworkType, .XmlName = "ResourceRelationshipNetwork", .Field = [](void* o) -> void* { return &static_cast<CancelResourceRelationshipNetworkTypeDataArea*>(o)->ResourceRelationshipNetwork; }},
};

constexpr MemberInfo kSyncResourceRelationshipNetworkTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncResourceRelationshipNetworkType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncResourceRelationshipNetworkTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncResourceRelationshipNetworkType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncResourceRelationshipNetworkType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncResourceRelationshipNetworkType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncResourceRelationshipNetworkTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncResourceRelationshipNetworkTypeDataArea*>(o)->Sync; }},
    {.Name = "ResourceRelationshipNetwork", .JsonKey = "resourceRelationshipNetwork", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ResourceRelationshipNetworkType, .XmlName = "ResourceRelationshipNetwork", .Field = [](void* o) -> void* { return &static_cast<SyncResourceRelationshipNetworkTypeDataArea*>(o)->ResourceRelationshipNetwork; }},
};

constexpr MemberInfo kGetResourceNetworkConnectionInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetResourceNetworkConnectionInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetResourceNetworkConnectionInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetResourceNetworkConnectionInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetResourceNetworkConnectionInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetResourceNetworkConnectionInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kGetResourceNetworkConnectionInformationTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetResourceNetworkConnectionInformationTypeDataArea*>(o)->Get; }},
    {.Name = "ResourceNetworkConnectionInformation", .JsonKey = "resourceNetworkConnectionInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ResourceNetworkConnectionInformationType, .XmlName = "ResourceNetworkConnectionInformation", .Field = [](void* o) -> void* { return &static_cast<GetResourceNetworkConnectionInformationTypeDataArea*>(o)->ResourceNetworkConnectionInformation; }},
};

constexpr MemberInfo kShowResourceNetworkConnectionInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowResourceNetworkConnectionInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowResourceNetworkConnectionInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowResourceNetworkConnectionInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowResourceNetworkConnectionInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowResourceNetworkConnectionInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kShowResourceNetworkConnectionInformationTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowResourceNetworkConnectionInformationTypeDataArea*>(o)->Show; }},
    {.Name = "ResourceNetworkConnectionInformation", .JsonKey = "resourceNetworkConnectionInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ResourceNetworkConnectionInformationType, .XmlName = "ResourceNetworkConnectionInformation", .Field = [](void* o) -> void* { return &static_cast<ShowResourceNetworkConnectionInformationTypeDataArea*>(o)->ResourceNetworkConnectionInformation; }},
};

constexpr MemberInfo kProcessResourceNetworkConnectionInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessResourceNetworkConnectionInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessResourceNetworkConnectionInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessResourceNetworkConnectionInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessResourceNetworkConnectionInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessResourceNetworkConnectionInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessResourceNetworkConnectionInformationTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessResourceNetworkConnectionInformationTypeDataArea*>(o)->Process; }},
    {.Name = "ResourceNetworkConnectionInformation", .JsonKey = "resourceNetworkConnectionInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ResourceNetworkConnectionInformationType, .XmlName = "ResourceNetworkConnectionInformation", .Field = [](void* o) -> void* { return &static_cast<ProcessResourceNetworkConnectionInformationTypeDataArea*>(o)->ResourceNetworkConnectionInformation; }},
};

constexpr MemberInfo kAcknowledgeResourceNetworkConnectionInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeResourceNetworkConnectionInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeResourceNetworkConnectionInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeResourceNetworkConnectionInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeResourceNetworkConnectionInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeResourceNetworkConnectionInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeResourceNetworkConnectionInformationTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeResourceNetworkConnectionInformationTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "ResourceNetworkConnectionInformation", .JsonKey = "resourceNetworkConnectionInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ResourceNetworkConnectionInformationType, .XmlName = "ResourceNetworkConnectionInformation", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeResourceNetworkConnectionInformationTypeDataArea*>(o)->ResourceNetworkConnectionInformation; }},
};

constexpr MemberInfo kChangeResourceNetworkConnectionInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeResourceNetworkConnectionInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeResourceNetworkConnectionInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeResourceNetworkConnectionInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeResourceNetworkConnectionInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeResourceNetworkConnectionInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeResourceNetworkConnectionInformationTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeResourceNetworkConnectionInformationTypeDataArea*>(o)->Change; }},
    {.Name = "ResourceNetworkConnectionInformation", .JsonKey = "resourceNetworkConnectionInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ResourceNetworkConnectionInformationType, .XmlName = "ResourceNetworkConnectionInformation", .Field = [](void* o) -> void* { return &static_cast<ChangeResourceNetworkConnectionInformationTypeDataArea*>(o)->ResourceNetworkConnectionInformation; }},
};

constexpr MemberInfo kRespondResourceNetworkConnectionInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondResourceNetworkConnectionInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondResourceNetworkConnectionInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondResourceNetworkConnectionInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondResourceNetworkConnectionInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondResourceNetworkConnectionInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondResourceNetworkConnectionInformationTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondResourceNetworkConnectionInformationTypeDataArea*>(o)->Respond; }},
    {.Name = "ResourceNetworkConnectionInformation", .JsonKey = "resourceNetworkConnectionInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ResourceNetworkConnectionInformationType, .XmlName = "ResourceNetworkConnectionInformation", .Field = [](void* o) -> void* { return &static_cast<RespondResourceNetworkConnectionInformationTypeDataArea*>(o)->ResourceNetworkConnectionInformation; }},
};

constexpr MemberInfo kCancelResourceNetworkConnectionInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelResourceNetworkConnectionInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelResourceNetworkConnectionInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelResourceNetworkConnectionInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelResourceNetworkConnectionInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelResourceNetworkConnectionInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelResourceNetworkConnectionInformationTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelResourceNetworkConnectionInformationTypeDataArea*>(o)->Cancel; }},
    {.Name = "ResourceNetworkConnectionInformation", .JsonKey = "resourceNetworkConnectionInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ResourceNetworkConnectionInformationType, .XmlName = "ResourceNetworkConnectionInformation", .Field = [](void* o) -> void* { return &static_cast<CancelResourceNetworkConnectionInformationTypeDataArea*>(o)->ResourceNetworkConnectionInformation; }},
};

constexpr MemberInfo kSyncResourceNetworkConnectionInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncResourceNetworkConnectionInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncResourceNetworkConnectionInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncResourceNetworkConnectionInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncResourceNetworkConnectionInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncResourceNetworkConnectionInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncResourceNetworkConnectionInformationTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncResourceNetworkConnectionInformationTypeDataArea*>(o)->Sync; }},
    {.Name = "ResourceNetworkConnectionInformation", .JsonKey = "resourceNetworkConnectionInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ResourceNetworkConnectionInformationType, .XmlName = "ResourceNetworkConnectionInformation", .Field = [](void* o) -> void* { return &static_cast<SyncResourceNetworkConnectionInformationTypeDataArea*>(o)->ResourceNetworkConnectionInformation; }},
};

}  // namespace

constinit const ClassInfo Classes::ResourceNetworkConnectionInformationType{
    .Name = "ResourceNetworkConnectionInformationType",
    .Kind = ClassKind::Object,
    .Members = kResourceNetworkConnectionInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ResourceNetworkConnectionInformationType>,
    .ListOperations = &ListOpsFor<v0600::ResourceNetworkConnectionInformationType>,
    .XmlRootElement = "ResourceNetworkConnectionInformation"};

constinit const ClassInfo Classes::ResourceNetworkConnectionTypeType{
    .Name = "ResourceNetworkConnectionTypeType",
    .Kind = ClassKind::Object,
    .Members = kResourceNetworkConnectionTypeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ResourceNetworkConnectionTypeType>,
    .ListOperations = &ListOpsFor<v0600::ResourceNetworkConnectionTypeType>};

constinit const ClassInfo Classes::ResourceRelationshipNetworkType{
    .Name = "ResourceRelationshipNetworkType",
    .Kind = ClassKind::Object,
    .Members = kResourceRelationshipNetworkTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ResourceRelationshipNetworkType>,
    .ListOperations = &ListOpsFor<v0600::ResourceRelationshipNetworkType>,
    .XmlRootElement = "ResourceRelationshipNetwork"};

constinit const ClassInfo Classes::ResourceNetworkConnectionType{
    .Name = "ResourceNetworkConnectionType",
    .Kind = ClassKind::Object,
    .Members = kResourceNetworkConnectionTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ResourceNetworkConnectionType>,
    .ListOperations = &ListOpsFor<v0600::ResourceNetworkConnectionType>};

constinit const ClassInfo Classes::ResourceReferenceType{
    .Name = "ResourceReferenceType",
    .Kind = ClassKind::Object,
    .Members = kResourceReferenceTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ResourceReferenceType>,
    .BoxOperations = &BoxOpsFor<v0600::ResourceReferenceType>};

constinit const ClassInfo Classes::ResourcePropertyType{
    .Name = "ResourcePropertyType",
    .Kind = ClassKind::Object,
    .Members = kResourcePropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ResourcePropertyType>,
    .ListOperations = &ListOpsFor<v0600::ResourcePropertyType>};

constinit const ClassInfo Classes::GetResourceRelationshipNetworkType{
    .Name = "GetResourceRelationshipNetworkType",
    .Kind = ClassKind::Message,
    .Members = kGetResourceRelationshipNetworkTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetResourceRelationshipNetworkType>,
    .XmlRootElement = "GetResourceRelationshipNetwork"};

constinit const ClassInfo Classes::GetResourceRelationshipNetworkTypeDataArea{
    .Name = "GetResourceRelationshipNetworkTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetResourceRelationshipNetworkTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetResourceRelationshipNetworkTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetResourceRelationshipNetworkTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowResourceRelationshipNetworkType{
    .Name = "ShowResourceRelationshipNetworkType",
    .Kind = ClassKind::Message,
    .Members = kShowResourceRelationshipNetworkTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowResourceRelationshipNetworkType>,
    .XmlRootElement = "ShowResourceRelationshipNetwork"};

constinit const ClassInfo Classes::ShowResourceRelationshipNetworkTypeDataArea{
    .Name = "ShowResourceRelationshipNetworkTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowResourceRelationshipNetworkTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowResourceRelationshipNetworkTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowResourceRelationshipNetworkTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessResourceRelationshipNetworkType{
    .Name = "ProcessResourceRelationshipNetworkType",
    .Kind = ClassKind::Message,
    .Members = kProcessResourceRelationshipNetworkTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessResourceRelationshipNetworkType>,
    .XmlRootElement = "ProcessResourceRelationshipNetwork"};

constinit const ClassInfo Classes::ProcessResourceRelationshipNetworkTypeDataArea{
    .Name = "ProcessResourceRelationshipNetworkTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessResourceRelationshipNetworkTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessResourceRelationshipNetworkTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessResourceRelationshipNetworkTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeResourceRelationshipNetworkType{
    .Name = "AcknowledgeResourceRelationshipNetworkType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeResourceRelationshipNetworkTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeResourceRelationshipNetworkType>,
    .XmlRootElement = "AcknowledgeResourceRelationshipNetwork"};

constinit const ClassInfo Classes::AcknowledgeResourceRelationshipNetworkTypeDataArea{
    .Name = "AcknowledgeResourceRelationshipNetworkTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeResourceRelationshipNetworkTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeResourceRelationshipNetworkTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeResourceRelationshipNetworkTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeResourceRelationshipNetworkType{
    .Name = "ChangeResourceRelationshipNetworkType",
    .Kind = ClassKind::Message,
    .Members = kChangeResourceRelationshipNetworkTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeResourceRelationshipNetworkType>,
    .XmlRootElement = "ChangeResourceRelationshipNetwork"};

constinit const ClassInfo Classes::ChangeResourceRelationshipNetworkTypeDataArea{
    .Name = "ChangeResourceRelationshipNetworkTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeResourceRelationshipNetworkTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeResourceRelationshipNetworkTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeResourceRelationshipNetworkTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondResourceRelationshipNetworkType{
    .Name = "RespondResourceRelationshipNetworkType",
    .Kind = ClassKind::Message,
    .Members = kRespondResourceRelationshipNetworkTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondResourceRelationshipNetworkType>,
    .XmlRootElement = "RespondResourceRelationshipNetwork"};

constinit const ClassInfo Classes::RespondResourceRelationshipNetworkTypeDataArea{
    .Name = "RespondResourceRelationshipNetworkTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondResourceRelationshipNetworkTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondResourceRelationshipNetworkTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondResourceRelationshipNetworkTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelResourceRelationshipNetworkType{
    .Name = "CancelResourceRelationshipNetworkType",
    .Kind = ClassKind::Message,
    .Members = kCancelResourceRelationshipNetworkTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelResourceRelationshipNetworkType>,
    .XmlRootElement = "CancelResourceRelationshipNetwork"};

constinit const ClassInfo Classes::CancelResourceRelationshipNetworkTypeDataArea{
    .Name = "CancelResourceRelationshipNetworkTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelResourceRelationshipNetworkTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelResourceRelationshipNetworkTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelResourceRelationshipNetworkTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncResourceRelationshipNetworkType{
    .Name = "SyncResourceRelationshipNetworkType",
    .Kind = ClassKind::Message,
    .Members = kSyncResourceRelationshipNetworkTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncResourceRelationshipNetworkType>,
    .XmlRootElement = "SyncResourceRelationshipNetwork"};

constinit const ClassInfo Classes::SyncResourceRelationshipNetworkTypeDataArea{
    .Name = "SyncResourceRelationshipNetworkTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncResourceRelationshipNetworkTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncResourceRelationshipNetworkTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncResourceRelationshipNetworkTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::GetResourceNetworkConnectionInformationType{
    .Name = "GetResourceNetworkConnectionInformationType",
    .Kind = ClassKind::Message,
    .Members = kGetResourceNetworkConnectionInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetResourceNetworkConnectionInformationType>,
    .XmlRootElement = "GetResourceNetworkConnectionInformation"};

constinit const ClassInfo Classes::GetResourceNetworkConnectionInformationTypeDataArea{
    .Name = "GetResourceNetworkConnectionInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetResourceNetworkConnectionInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetResourceNetworkConnectionInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetResourceNetworkConnectionInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowResourceNetworkConnectionInformationType{
    .Name = "ShowResourceNetworkConnectionInformationType",
    .Kind = ClassKind::Message,
    .Members = kShowResourceNetworkConnectionInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowResourceNetworkConnectionInformationType>,
    .XmlRootElement = "ShowResourceNetworkConnectionInformation"};

constinit const ClassInfo Classes::ShowResourceNetworkConnectionInformationTypeDataArea{
    .Name = "ShowResourceNetworkConnectionInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowResourceNetworkConnectionInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowResourceNetworkConnectionInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowResourceNetworkConnectionInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessResourceNetworkConnectionInformationType{
    .Name = "ProcessResourceNetworkConnectionInformationType",
    .Kind = ClassKind::Message,
    .Members = kProcessResourceNetworkConnectionInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessResourceNetworkConnectionInformationType>,
    .XmlRootElement = "ProcessResourceNetworkConnectionInformation"};

constinit const ClassInfo Classes::ProcessResourceNetworkConnectionInformationTypeDataArea{
    .Name = "ProcessResourceNetworkConnectionInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessResourceNetworkConnectionInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessResourceNetworkConnectionInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessResourceNetworkConnectionInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeResourceNetworkConnectionInformationType{
    .Name = "AcknowledgeResourceNetworkConnectionInformationType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeResourceNetworkConnectionInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeResourceNetworkConnectionInformationType>,
    .XmlRootElement = "AcknowledgeResourceNetworkConnectionInformation"};

constinit const ClassInfo Classes::AcknowledgeResourceNetworkConnectionInformationTypeDataArea{
    .Name = "AcknowledgeResourceNetworkConnectionInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeResourceNetworkConnectionInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeResourceNetworkConnectionInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeResourceNetworkConnectionInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeResourceNetworkConnectionInformationType{
    .Name = "ChangeResourceNetworkConnectionInformationType",
    .Kind = ClassKind::Message,
    .Members = kChangeResourceNetworkConnectionInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeResourceNetworkConnectionInformationType>,
    .XmlRootElement = "ChangeResourceNetworkConnectionInformation"};

constinit const ClassInfo Classes::ChangeResourceNetworkConnectionInformationTypeDataArea{
    .Name = "ChangeResourceNetworkConnectionInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeResourceNetworkConnectionInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeResourceNetworkConnectionInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeResourceNetworkConnectionInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondResourceNetworkConnectionInformationType{
    .Name = "RespondResourceNetworkConnectionInformationType",
    .Kind = ClassKind::Message,
    .Members = kRespondResourceNetworkConnectionInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondResourceNetworkConnectionInformationType>,
    .XmlRootElement = "RespondResourceNetworkConnectionInformation"};

constinit const ClassInfo Classes::RespondResourceNetworkConnectionInformationTypeDataArea{
    .Name = "RespondResourceNetworkConnectionInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondResourceNetworkConnectionInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondResourceNetworkConnectionInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondResourceNetworkConnectionInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelResourceNetworkConnectionInformationType{
    .Name = "CancelResourceNetworkConnectionInformationType",
    .Kind = ClassKind::Message,
    .Members = kCancelResourceNetworkConnectionInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelResourceNetworkConnectionInformationType>,
    .XmlRootElement = "CancelResourceNetworkConnectionInformation"};

constinit const ClassInfo Classes::CancelResourceNetworkConnectionInformationTypeDataArea{
    .Name = "CancelResourceNetworkConnectionInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelResourceNetworkConnectionInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelResourceNetworkConnectionInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelResourceNetworkConnectionInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncResourceNetworkConnectionInformationType{
    .Name = "SyncResourceNetworkConnectionInformationType",
    .Kind = ClassKind::Message,
    .Members = kSyncResourceNetworkConnectionInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncResourceNetworkConnectionInformationType>,
    .XmlRootElement = "SyncResourceNetworkConnectionInformation"};

constinit const ClassInfo Classes::SyncResourceNetworkConnectionInformationTypeDataArea{
    .Name = "SyncResourceNetworkConnectionInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncResourceNetworkConnectionInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncResourceNetworkConnectionInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncResourceNetworkConnectionInformationTypeDataArea>,
    .XmlAnonymous = true};

}  // namespace Zyvo::Isa95::B2MML::v0600
