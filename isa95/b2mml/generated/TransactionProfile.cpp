// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#include "isa95/b2mml/ClassOps.hpp"
#include "isa95/b2mml/generated/TransactionProfile.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

ZYVO_B2MML_CLASS_DEFAULTS(TransactionProfileType);

ZYVO_B2MML_CLASS_DEFAULTS(SupportedActionType);

ZYVO_B2MML_CLASS_DEFAULTS(TransactionNounType);

ZYVO_B2MML_CLASS_DEFAULTS(TransactionVerbType);

ZYVO_B2MML_CLASS_DEFAULTS(GetTransactionProfileType);

ZYVO_B2MML_CLASS_DEFAULTS(GetTransactionProfileTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowTransactionProfileType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowTransactionProfileTypeDataArea);

namespace {

constexpr MemberInfo kTransactionProfileTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<TransactionProfileType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<TransactionProfileType*>(o)->Description; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<TransactionProfileType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<TransactionProfileType*>(o)->HierarchyScope; }},
    {.Name = "PublishedDate", .JsonKey = "publishedDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PublishedDateType, .XmlName = "PublishedDate", .Field = [](void* o) -> void* { return &static_cast<TransactionProfileType*>(o)->PublishedDate; }},
    {.Name = "SupportedAction", .JsonKey = "supportedAction", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::SupportedActionType, .XmlName = "SupportedAction", .Field = [](void* o) -> void* { return &static_cast<TransactionProfileType*>(o)->SupportedAction; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<TransactionProfileType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<TransactionProfileType*>(o)->versionID; }},
};

constexpr MemberInfo kSupportedActionTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<SupportedActionType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<SupportedActionType*>(o)->Description; }},
    {.Name = "TransactionVerb", .JsonKey = "transactionVerb", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransactionVerbType, .XmlName = "TransactionVerb", .Field = [](void* o) -> void* { return &static_cast<SupportedActionType*>(o)->TransactionVerb; }},
    {.Name = "TransactionNoun", .JsonKey = "transactionNoun", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransactionNounType, .XmlName = "TransactionNoun", .Field = [](void* o) -> void* { return &static_cast<SupportedActionType*>(o)->TransactionNoun; }},
    {.Name = "InformationUser", .JsonKey = "informationUser", .Kind = MemberKind::Element, .Value = ValueKind::Boolean, .XmlName = "InformationUser", .PresenceFlag = 5, .Field = [](void* o) -> void* { return &static_cast<SupportedActionType*>(o)->InformationUser; }},
    {.Name = "InformationUserSpecified", .JsonKey = "informationUserSpecified", .Kind = MemberKind::PresenceFlag, .Value = ValueKind::Boolean, .Field = [](void* o) -> void* { return &static_cast<SupportedActionType*>(o)->InformationUserSpecified; }},
    {.Name = "InformationProvider", .JsonKey = "informationProvider", .Kind = MemberKind::Element, .Value = ValueKind::Boolean, .XmlName = "InformationProvider", .PresenceFlag = 7, .Field = [](void* o) -> void* { return &static_cast<SupportedActionType*>(o)->InformationProvider; }},
    {.Name = "InformationProviderSpecified", .JsonKey = "informationProviderSpecified", .Kind = MemberKind::PresenceFlag, .Value = ValueKind::Boolean, .Field = [](void* o) -> void* { return &static_cast<SupportedActionType*>(o)->InformationProviderSpecified; }},
    {.Name = "InformationSender", .JsonKey = "informationSender", .Kind = MemberKind::Element, .Value = ValueKind::Boolean, .XmlName = "InformationSender", .PresenceFlag = 9, .Field = [](void* o) -> void* { return &static_cast<SupportedActionType*>(o)->InformationSender; }},
    {.Name = "InformationSenderSpecified", .JsonKey = "informationSenderSpecified", .Kind = MemberKind::PresenceFlag, .Value = ValueKind::Boolean, .Field = [](void* o) -> void* { return &static_cast<SupportedActionType*>(o)->InformationSenderSpecified; }},
    {.Name = "InformationReceiver", .JsonKey = "informationReceiver", .Kind = MemberKind::Element, .Value = ValueKind::Boolean, .XmlName = "InformationReceiver", .PresenceFlag = 11, .Field = [](void* o) -> void* { return &static_cast<SupportedActionType*>(o)->InformationReceiver; }},
    {.Name = "InformationReceiverSpecified", .JsonKey = "informationReceiverSpecified", .Kind = MemberKind::PresenceFlag, .Value = ValueKind::Boolean, .Field = [](void* o) -> void* { return &static_cast<SupportedActionType*>(o)->InformationReceiverSpecified; }},
    {.Name = "ObjectWildcardSupported", .JsonKey = "objectWildcardSupported", .Kind = MemberKind::Element, .Value = ValueKind::Boolean, .XmlName = "ObjectWildcardSupported", .PresenceFlag = 13, .Field = [](void* o) -> void* { return &static_cast<SupportedActionType*>(o)->ObjectWildcardSupported; }},
    {.Name = "ObjectWildcardSupportedSpecified", .JsonKey = "objectWildcardSupportedSpecified", .Kind = MemberKind::PresenceFlag, .Value = ValueKind::Boolean, .Field = [](void* o) -> void* { return &static_cast<SupportedActionType*>(o)->ObjectWildcardSupportedSpecified; }},
    {.Name = "PropertyWildcardSupported", .JsonKey = "propertyWildcardSupported", .Kind = MemberKind::Element, .Value = ValueKind::Boolean, .XmlName = "PropertyWildcardSupported", .PresenceFlag = 15, .Field = [](void* o) -> void* { return &static_cast<SupportedActionType*>(o)->PropertyWildcardSupported; }},
    {.Name = "PropertyWildcardSupportedSpecified", .JsonKey = "propertyWildcardSupportedSpecified", .Kind = MemberKind::PresenceFlag, .Value = ValueKind::Boolean, .Field = [](void* o) -> void* { return &static_cast<SupportedActionType*>(o)->PropertyWildcardSupportedSpecified; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SupportedActionType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SupportedActionType*>(o)->versionID; }},
};

constexpr const ClassInfo* kTransactionNoun1TypeDerived[] = {
    &Classes::TransactionNounType,
};

constexpr MemberInfo kTransactionNounTypeMembers[] = {
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<TransactionNounType*>(o)->OtherValue; }},
};

constexpr const ClassInfo* kTransactionVerb1TypeDerived[] = {
    &Classes::TransactionVerbType,
};

constexpr MemberInfo kTransactionVerbTypeMembers[] = {
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<TransactionVerbType*>(o)->OtherValue; }},
};

constexpr MemberInfo kGetTransactionProfileTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetTransactionProfileType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetTransactionProfileTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetTransactionProfileType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetTransactionProfileType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetTransactionProfileType*>(o)->versionID; }},
};

constexpr MemberInfo kGetTransactionProfileTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetTransactionProfileTypeDataArea*>(o)->Get; }},
    {.Name = "TransactionProfile", .JsonKey = "transactionProfile", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::TransactionProfileType, .XmlName = "TransactionProfile", .Field = [](void* o) -> void* { return &static_cast<GetTransactionProfileTypeDataArea*>(o)->TransactionProfile; }},
};

constexpr MemberInfo kShowTransactionProfileTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowTransactionProfileType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowTransactionProfileTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowTransactionProfileType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowTransactionProfileType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowTransactionProfileType*>(o)->versionID; }},
};

constexpr MemberInfo kShowTransactionProfileTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowTransactionProfileTypeDataArea*>(o)->Show; }},
    {.Name = "TransactionProfile", .JsonKey = "transactionProfile", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::TransactionProfileType, .XmlName = "TransactionProfile", .Field = [](void* o) -> void* { return &static_cast<ShowTransactionProfileTypeDataArea*>(o)->TransactionProfile; }},
};

}  // namespace

constinit const ClassInfo Classes::TransactionProfileType{
    .Name = "TransactionProfileType",
    .Kind = ClassKind::Object,
    .Members = kTransactionProfileTypeMembers,
    .Ops = &ObjectOpsFor<v0600::TransactionProfileType>,
    .ListOperations = &ListOpsFor<v0600::TransactionProfileType>,
    .XmlRootElement = "TransactionProfile"};

constinit const ClassInfo Classes::SupportedActionType{
    .Name = "SupportedActionType",
    .Kind = ClassKind::Object,
    .Members = kSupportedActionTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SupportedActionType>,
    .ListOperations = &ListOpsFor<v0600::SupportedActionType>};

constinit const ClassInfo Classes::TransactionNoun1Type{
    .Name = "TransactionNoun1Type",
    .Kind = ClassKind::EnumerationBase,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::TransactionNoun1Type*>(o)); },
    .Ops = &ObjectOpsFor<v0600::TransactionNoun1Type>,
    .XmlDerived = kTransactionNoun1TypeDerived};

constinit const ClassInfo Classes::TransactionNounType{
    .Name = "TransactionNounType",
    .Kind = ClassKind::Enumeration,
    .Base = &Classes::TransactionNoun1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::TransactionNoun1Type*>(static_cast<v0600::TransactionNounType*>(o)); },
    .Members = kTransactionNounTypeMembers,
    .Ops = &ObjectOpsFor<v0600::TransactionNounType>,
    .BoxOperations = &BoxOpsFor<v0600::TransactionNounType>};

constinit const ClassInfo Classes::TransactionVerb1Type{
    .Name = "TransactionVerb1Type",
    .Kind = ClassKind::EnumerationBase,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::TransactionVerb1Type*>(o)); },
    .Ops = &ObjectOpsFor<v0600::TransactionVerb1Type>,
    .XmlDerived = kTransactionVerb1TypeDerived};

constinit const ClassInfo Classes::TransactionVerbType{
    .Name = "TransactionVerbType",
    .Kind = ClassKind::Enumeration,
    .Base = &Classes::TransactionVerb1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::TransactionVerb1Type*>(static_cast<v0600::TransactionVerbType*>(o)); },
    .Members = kTransactionVerbTypeMembers,
    .Ops = &ObjectOpsFor<v0600::TransactionVerbType>,
    .BoxOperations = &BoxOpsFor<v0600::TransactionVerbType>};

constinit const ClassInfo Classes::GetTransactionProfileType{
    .Name = "GetTransactionProfileType",
    .Kind = ClassKind::Message,
    .Members = kGetTransactionProfileTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetTransactionProfileType>,
    .XmlRootElement = "GetTransactionProfile"};

constinit const ClassInfo Classes::GetTransactionProfileTypeDataArea{
    .Name = "GetTransactionProfileTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetTransactionProfileTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetTransactionProfileTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetTransactionProfileTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowTransactionProfileType{
    .Name = "ShowTransactionProfileType",
    .Kind = ClassKind::Message,
    .Members = kShowTransactionProfileTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowTransactionProfileType>,
    .XmlRootElement = "ShowTransactionProfile"};

constinit const ClassInfo Classes::ShowTransactionProfileTypeDataArea{
    .Name = "ShowTransactionProfileTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowTransactionProfileTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowTransactionProfileTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowTransactionProfileTypeDataArea>,
    .XmlAnonymous = true};

}  // namespace Zyvo::Isa95::B2MML::v0600
