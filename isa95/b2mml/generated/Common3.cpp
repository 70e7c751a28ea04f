// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#include "isa95/b2mml/ClassOps.hpp"
#include "isa95/b2mml/generated/Common.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

ZYVO_B2MML_CLASS_DEFAULTS(WorkTypeType);

ZYVO_B2MML_CLASS_DEFAULTS(TransAcknowledgeType);

ZYVO_B2MML_CLASS_DEFAULTS(TransActionCriteriaType);

ZYVO_B2MML_CLASS_DEFAULTS(TransApplicationAreaType);

ZYVO_B2MML_CLASS_DEFAULTS(TransChangeType);

ZYVO_B2MML_CLASS_DEFAULTS(TransChangeStatusType);

ZYVO_B2MML_CLASS_DEFAULTS(TransConfirmType);

ZYVO_B2MML_CLASS_DEFAULTS(TransExpression1Type);

ZYVO_B2MML_CLASS_DEFAULTS(TransExpressionType);

ZYVO_B2MML_CLASS_DEFAULTS(TransProcessType);

ZYVO_B2MML_CLASS_DEFAULTS(TransReceiverType);

ZYVO_B2MML_CLASS_DEFAULTS(TransRespondType);

ZYVO_B2MML_CLASS_DEFAULTS(TransResponseCriteriaType);

ZYVO_B2MML_CLASS_DEFAULTS(TransSenderType);

ZYVO_B2MML_CLASS_DEFAULTS(TransShowType);

ZYVO_B2MML_CLASS_DEFAULTS(TransSignatureType);

ZYVO_B2MML_CLASS_DEFAULTS(TransStateChangeType);

ZYVO_B2MML_CLASS_DEFAULTS(TransUserAreaType);

namespace {

constexpr const ClassInfo* kWorkType1TypeDerived[] = {
    &Classes::WorkTypeType,
};

constexpr MemberInfo kWorkTypeTypeMembers[] = {
    {.Name = "OtherValue", .JsonKey = "otherValue", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "OtherValue", .Field = [](void* o) -> void* { return &static_cast<WorkTypeType*>(o)->OtherValue; }},
};

constexpr MemberInfo kTransAcknowledgeTypeMembers[] = {
    {.Name = "OriginalApplicationArea", .JsonKey = "originalApplicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "OriginalApplicationArea", .Field = [](void* o) -> void* { return &static_cast<TransAcknowledgeType*>(o)->OriginalApplicationArea; }},
    {.Name = "ResponseCriteria", .JsonKey = "responseCriteria", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::TransResponseCriteriaType, .XmlName = "ResponseCriteria", .Field = [](void* o) -> void* { return &static_cast<TransAcknowledgeType*>(o)->ResponseCriteria; }},
};

constexpr MemberInfo kTransActionCriteriaTypeMembers[] = {
    {.Name = "ActionExpression", .JsonKey = "actionExpression", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::TransExpressionType, .XmlName = "ActionExpression", .Field = [](void* o) -> void* { return &static_cast<TransActionCriteriaType*>(o)->ActionExpression; }},
    {.Name = "ChangeStatus", .JsonKey = "changeStatus", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeStatusType, .XmlName = "ChangeStatus", .Field = [](void* o) -> void* { return &static_cast<TransActionCriteriaType*>(o)->ChangeStatus; }},
};

constexpr MemberInfo kTransApplicationAreaTypeMembers[] = {
    {.Name = "Sender", .JsonKey = "sender", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransSenderType, .XmlName = "Sender", .Field = [](void* o) -> void* { return &static_cast<TransApplicationAreaType*>(o)->Sender; }},
    {.Name = "Receiver", .JsonKey = "receiver", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::TransReceiverType, .XmlName = "Receiver", .Field = [](void* o) -> void* { return &static_cast<TransApplicationAreaType*>(o)->Receiver; }},
    {.Name = "CreationDateTime", .JsonKey = "creationDateTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DateTimeType, .XmlName = "CreationDateTime", .Field = [](void* o) -> void* { return &static_cast<TransApplicationAreaType*>(o)->CreationDateTime; }},
    {.Name = "Signature", .JsonKey = "signature", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransSignatureType, .XmlName = "Signature", .Field = [](void* o) -> void* { return &static_cast<TransApplicationAreaType*>(o)->Signature; }},
    {.Name = "BODID", .JsonKey = "bodid", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "BODID", .Field = [](void* o) -> void* { return &static_cast<TransApplicationAreaType*>(o)->BODID; }},
    {.Name = "UserArea", .JsonKey = "userArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransUserAreaType, .XmlName = "UserArea", .Field = [](void* o) -> void* { return &static_cast<TransApplicationAreaType*>(o)->UserArea; }},
};

constexpr MemberInfo kTransChangeTypeMembers[] = {
    {.Name = "ActionCriteria", .JsonKey = "actionCriteria", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<TransChangeType*>(o)->ActionCriteria; }},
    {.Name = "responseCode", .JsonKey = "responseCode", .Kind = MemberKind::Attribute, .Value = ValueKind::ResponseCode, .XmlName = "responseCode", .PresenceFlag = 2, .Field = [](void* o) -> void* { return &static_cast<TransChangeType*>(o)->responseCode; }},
    {.Name = "responseCodeSpecified", .JsonKey = "responseCodeSpecified", .Kind = MemberKind::PresenceFlag, .Value = ValueKind::Boolean, .Field = [](void* o) -> void* { return &static_cast<TransChangeType*>(o)->responseCodeSpecified; }},
};

constexpr MemberInfo kTransChangeStatusTypeMembers[] = {
    {.Name = "Code", .JsonKey = "code", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CodeType, .XmlName = "Code", .Field = [](void* o) -> void* { return &static_cast<TransChangeStatusType*>(o)->Code; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<TransChangeStatusType*>(o)->Description; }},
    {.Name = "EffectiveDateTime", .JsonKey = "effectiveDateTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DateTimeType, .XmlName = "EffectiveDateTime", .Field = [](void* o) -> void* { return &static_cast<TransChangeStatusType*>(o)->EffectiveDateTime; }},
    {.Name = "ReasonCode", .JsonKey = "reasonCode", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CodeType, .XmlName = "ReasonCode", .Field = [](void* o) -> void* { return &static_cast<TransChangeStatusType*>(o)->ReasonCode; }},
    {.Name = "Reason", .JsonKey = "reason", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::CodeType, .XmlName = "Reason", .Field = [](void* o) -> void* { return &static_cast<TransChangeStatusType*>(o)->Reason; }},
    {.Name = "StateChange", .JsonKey = "stateChange", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::TransStateChangeType, .XmlName = "StateChange", .Field = [](void* o) -> void* { return &static_cast<TransChangeStatusType*>(o)->StateChange; }},
    {.Name = "UserArea", .JsonKey = "userArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransUserAreaType, .XmlName = "UserArea", .Field = [](void* o) -> void* { return &static_cast<TransChangeStatusType*>(o)->UserArea; }},
};

constexpr MemberInfo kTransConfirmTypeMembers[] = {
    {.Name = "OriginalApplicationArea", .JsonKey = "originalApplicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "OriginalApplicationArea", .Field = [](void* o) -> void* { return &static_cast<TransConfirmType*>(o)->OriginalApplicationArea; }},
    {.Name = "ResponseCriteria", .JsonKey = "responseCriteria", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::TransResponseCriteriaType, .XmlName = "ResponseCriteria", .Field = [](void* o) -> void* { return &static_cast<TransConfirmType*>(o)->ResponseCriteria; }},
};

constexpr const ClassInfo* kTransExpression1TypeDerived[] = {
    &Classes::TransExpressionType,
};

constexpr MemberInfo kTransExpression1TypeMembers[] = {
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::TextContent, .Value = ValueKind::Text, .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<TransExpression1Type*>(o)->Value; }},
};

constexpr MemberInfo kTransExpressionTypeMembers[] = {
    {.Name = "actionCode", .JsonKey = "actionCode", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "actionCode", .Field = [](void* o) -> void* { return &static_cast<TransExpressionType*>(o)->actionCode; }},
    {.Name = "expressionLanguage", .JsonKey = "expressionLanguage", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "expressionLanguage", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<TransExpressionType*>(o)->expressionLanguage; }},
};

constexpr MemberInfo kTransProcessTypeMembers[] = {
    {.Name = "ActionCriteria", .JsonKey = "actionCriteria", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<TransProcessType*>(o)->ActionCriteria; }},
    {.Name = "acknowledgeCode", .JsonKey = "acknowledgeCode", .Kind = MemberKind::Attribute, .Value = ValueKind::ResponseCode, .XmlName = "acknowledgeCode", .PresenceFlag = 2, .Field = [](void* o) -> void* { return &static_cast<TransProcessType*>(o)->acknowledgeCode; }},
    {.Name = "acknowledgeCodeSpecified", .JsonKey = "acknowledgeCodeSpecified", .Kind = MemberKind::PresenceFlag, .Value = ValueKind::Boolean, .Field = [](void* o) -> void* { return &static_cast<TransProcessType*>(o)->acknowledgeCodeSpecified; }},
};

constexpr MemberInfo kTransReceiverTypeMembers[] = {
    {.Name = "LogicalID", .JsonKey = "logicalID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "LogicalID", .Field = [](void* o) -> void* { return &static_cast<TransReceiverType*>(o)->LogicalID; }},
    {.Name = "ComponentID", .JsonKey = "componentID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ComponentID", .Field = [](void* o) -> void* { return &static_cast<TransReceiverType*>(o)->ComponentID; }},
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<TransReceiverType*>(o)->ID; }},
};

constexpr MemberInfo kTransRespondTypeMembers[] = {
    {.Name = "OriginalApplicationArea", .JsonKey = "originalApplicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "OriginalApplicationArea", .Field = [](void* o) -> void* { return &static_cast<TransRespondType*>(o)->OriginalApplicationArea; }},
    {.Name = "ResponseCriteria", .JsonKey = "responseCriteria", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::TransResponseCriteriaType, .XmlName = "ResponseCriteria", .Field = [](void* o) -> void* { return &static_cast<TransRespondType*>(o)->ResponseCriteria; }},
};

constexpr MemberInfo kTransResponseCriteriaTypeMembers[] = {
    {.Name = "ResponseExpression", .JsonKey = "responseExpression", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransExpressionType, .XmlName = "ResponseExpression", .Field = [](void* o) -> void* { return &static_cast<TransResponseCriteriaType*>(o)->ResponseExpression; }},
    {.Name = "ChangeStatus", .JsonKey = "changeStatus", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeStatusType, .XmlName = "ChangeStatus", .Field = [](void* o) -> void* { return &static_cast<TransResponseCriteriaType*>(o)->ChangeStatus; }},
};

constexpr MemberInfo kTransSenderTypeMembers[] = {
    {.Name = "LogicalID", .JsonKey = "logicalID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "LogicalID", .Field = [](void* o) -> void* { return &static_cast<TransSenderType*>(o)->LogicalID; }},
    {.Name = "ComponentID", .JsonKey = "componentID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ComponentID", .Field = [](void* o) -> void* { return &static_cast<TransSenderType*>(o)->ComponentID; }},
    {.Name = "TaskID", .JsonKey = "taskID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "TaskID", .Field = [](void* o) -> void* { return &static_cast<TransSenderType*>(o)->TaskID; }},
    {.Name = "ReferenceID", .JsonKey = "referenceID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ReferenceID", .Field = [](void* o) -> void* { return &static_cast<TransSenderType*>(o)->ReferenceID; }},
    {.Name = "ConfirmationCode", .JsonKey = "confirmationCode", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransConfirmationCodeType, .XmlName = "ConfirmationCode", .Field = [](void* o) -> void* { return &static_cast<TransSenderType*>(o)->ConfirmationCode; }},
    {.Name = "AuthorizationID", .JsonKey = "authorizationID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "AuthorizationID", .Field = [](void* o) -> void* { return &static_cast<TransSenderType*>(o)->AuthorizationID; }},
};

constexpr MemberInfo kTransShowTypeMembers[] = {
    {.Name = "OriginalApplicationArea", .JsonKey = "originalApplicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "OriginalApplicationArea", .Field = [](void* o) -> void* { return &static_cast<TransShowType*>(o)->OriginalApplicationArea; }},
    {.Name = "ResponseCriteria", .JsonKey = "responseCriteria", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::TransResponseCriteriaType, .XmlName = "ResponseCriteria", .Field = [](void* o) -> void* { return &static_cast<TransShowType*>(o)->ResponseCriteria; }},
};

constexpr MemberInfo kTransSignatureTypeMembers[] = {
    {.Name = "Any", .JsonKey = "any", .Kind = MemberKind::AnyElement, .Value = ValueKind::ForeignElement, .Field = [](void* o) -> void* { return &static_cast<TransSignatureType*>(o)->Any; }},
    {.Name = "qualifyingAgencyID", .JsonKey = "qualifyingAgencyID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "qualifyingAgencyID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<TransSignatureType*>(o)->qualifyingAgencyID; }},
};

constexpr MemberInfo kTransStateChangeTypeMembers[] = {
    {.Name = "FromStateCode", .JsonKey = "fromStateCode", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CodeType, .XmlName = "FromStateCode", .Field = [](void* o) -> void* { return &static_cast<TransStateChangeType*>(o)->FromStateCode; }},
    {.Name = "ToStateCode", .JsonKey = "toStateCode", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CodeType, .XmlName = "ToStateCode", .Field = [](void* o) -> void* { return &static_cast<TransStateChangeType*>(o)->ToStateCode; }},
    {.Name = "ChangeDateTime", .JsonKey = "changeDateTime", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::DateTimeType, .XmlName = "ChangeDateTime", .Field = [](void* o) -> void* { return &static_cast<TransStateChangeType*>(o)->ChangeDateTime; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<TransStateChangeType*>(o)->Description; }},
    {.Name = "Note", .JsonKey = "note", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::TextType, .XmlName = "Note", .Field = [](void* o) -> void* { return &static_cast<TransStateChangeType*>(o)->Note; }},
    {.Name = "UserArea", .JsonKey = "userArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransUserAreaType, .XmlName = "UserArea", .Field = [](void* o) -> void* { return &static_cast<TransStateChangeType*>(o)->UserArea; }},
};

constexpr MemberInfo kTransUserAreaTypeMembers[] = {
    {.Name = "Any", .JsonKey = "any", .Kind = MemberKind::AnyElement, .Value = ValueKind::ForeignElement, .Field = [](void* o) -> void* { return &static_cast<TransUserAreaType*>(o)->Any; }},
};

}  // namespace

constinit const ClassInfo Classes::WorkScheduleIDType{
    .Name = "WorkScheduleIDType",
    .Kind = ClassKind::Identifier,
    .Base = &Classes::IdentifierType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::IdentifierType*>(static_cast<v0600::WorkScheduleIDType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::WorkScheduleIDType>,
    .BoxOperations = &BoxOpsFor<v0600::WorkScheduleIDType>};

constinit const ClassInfo Classes::WorkType1Type{
    .Name = "WorkType1Type",
    .Kind = ClassKind::EnumerationBase,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::WorkType1Type*>(o)); },
    .Ops = &ObjectOpsFor<v0600::WorkType1Type>,
    .XmlDerived = kWorkType1TypeDerived};

constinit const ClassInfo Classes::WorkTypeType{
    .Name = "WorkTypeType",
    .Kind = ClassKind::Enumeration,
    .Base = &Classes::WorkType1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::WorkType1Type*>(static_cast<v0600::WorkTypeType*>(o)); },
    .Members = kWorkTypeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::WorkTypeType>,
    .BoxOperations = &BoxOpsFor<v0600::WorkTypeType>};

constinit const ClassInfo Classes::TransAcknowledgeType{
    .Name = "TransAcknowledgeType",
    .Kind = ClassKind::Object,
    .Members = kTransAcknowledgeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::TransAcknowledgeType>,
    .BoxOperations = &BoxOpsFor<v0600::TransAcknowledgeType>};

constinit const ClassInfo Classes::TransActionCriteriaType{
    .Name = "TransActionCriteriaType",
    .Kind = ClassKind::Object,
    .Members = kTransActionCriteriaTypeMembers,
    .Ops = &ObjectOpsFor<v0600::TransActionCriteriaType>,
    .ListOperations = &ListOpsFor<v0600::TransActionCriteriaType>};

constinit const ClassInfo Classes::TransApplicationAreaType{
    .Name = "TransApplicationAreaType",
    .Kind = ClassKind::Object,
    .Members = kTransApplicationAreaTypeMembers,
    .Ops = &ObjectOpsFor<v0600::TransApplicationAreaType>,
    .BoxOperations = &BoxOpsFor<v0600::TransApplicationAreaType>};

constinit const ClassInfo Classes::TransChangeType{
    .Name = "TransChangeType",
    .Kind = ClassKind::Object,
    .Members = kTransChangeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::TransChangeType>,
    .BoxOperations = &BoxOpsFor<v0600::TransChangeType>};

constinit const ClassInfo Classes::TransChangeStatusType{
    .Name = "TransChangeStatusType",
    .Kind = ClassKind::Object,
    .Members = kTransChangeStatusTypeMembers,
    .Ops = &ObjectOpsFor<v0600::TransChangeStatusType>,
    .BoxOperations = &BoxOpsFor<v0600::TransChangeStatusType>};

constinit const ClassInfo Classes::TransConfirmationCodeType{
    .Name = "TransConfirmationCodeType",
    .Kind = ClassKind::PlainCode,
    .Base = &Classes::CodeType,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::CodeType*>(static_cast<v0600::TransConfirmationCodeType*>(o)); },
    .Ops = &ObjectOpsFor<v0600::TransConfirmationCodeType>,
    .BoxOperations = &BoxOpsFor<v0600::TransConfirmationCodeType>};

constinit const ClassInfo Classes::TransConfirmType{
    .Name = "TransConfirmType",
    .Kind = ClassKind::Object,
    .Members = kTransConfirmTypeMembers,
    .Ops = &ObjectOpsFor<v0600::TransConfirmType>,
    .BoxOperations = &BoxOpsFor<v0600::TransConfirmType>};

constinit const ClassInfo Classes::TransExpression1Type{
    .Name = "TransExpression1Type",
    .Kind = ClassKind::BaseValue,
    .Members = kTransExpression1TypeMembers,
    .Ops = &ObjectOpsFor<v0600::TransExpression1Type>,
    .XmlDerived = kTransExpression1TypeDerived};

constinit const ClassInfo Classes::TransExpressionType{
    .Name = "TransExpressionType",
    .Kind = ClassKind::ValueSubclass,
    .Base = &Classes::TransExpression1Type,
    .ToBase = [](void* o) -> void* { return static_cast<v0600::TransExpression1Type*>(static_cast<v0600::TransExpressionType*>(o)); },
    .Members = kTransExpressionTypeMembers,
    .Ops = &ObjectOpsFor<v0600::TransExpressionType>,
    .BoxOperations = &BoxOpsFor<v0600::TransExpressionType>,
    .ListOperations = &ListOpsFor<v0600::TransExpressionType>};

constinit const ClassInfo Classes::TransProcessType{
    .Name = "TransProcessType",
    .Kind = ClassKind::Object,
    .Members = kTransProcessTypeMembers,
    .Ops = &ObjectOpsFor<v0600::TransProcessType>,
    .BoxOperations = &BoxOpsFor<v0600::TransProcessType>};

constinit const ClassInfo Classes::TransReceiverType{
    .Name = "TransReceiverType",
    .Kind = ClassKind::Object,
    .Members = kTransReceiverTypeMembers,
    .Ops = &ObjectOpsFor<v0600::TransReceiverType>,
    .ListOperations = &ListOpsFor<v0600::TransReceiverType>};

constinit const ClassInfo Classes::TransRespondType{
    .Name = "TransRespondType",
    .Kind = ClassKind::Object,
    .Members = kTransRespondTypeMembers,
    .Ops = &ObjectOpsFor<v0600::TransRespondType>,
    .BoxOperations = &BoxOpsFor<v0600::TransRespondType>};

constinit const ClassInfo Classes::TransResponseCriteriaType{
    .Name = "TransResponseCriteriaType",
    .Kind = ClassKind::Object,
    .Members = kTransResponseCriteriaTypeMembers,
    .Ops = &ObjectOpsFor<v0600::TransResponseCriteriaType>,
    .ListOperations = &ListOpsFor<v0600::TransResponseCriteriaType>};

constinit const ClassInfo Classes::TransSenderType{
    .Name = "TransSenderType",
    .Kind = ClassKind::Object,
    .Members = kTransSenderTypeMembers,
    .Ops = &ObjectOpsFor<v0600::TransSenderType>,
    .BoxOperations = &BoxOpsFor<v0600::TransSenderType>};

constinit const ClassInfo Classes::TransShowType{
    .Name = "TransShowType",
    .Kind = ClassKind::Object,
    .Members = kTransShowTypeMembers,
    .Ops = &ObjectOpsFor<v0600::TransShowType>,
    .BoxOperations = &BoxOpsFor<v0600::TransShowType>};

constinit const ClassInfo Classes::TransSignatureType{
    .Name = "TransSignatureType",
    .Kind = ClassKind::Object,
    .Members = kTransSignatureTypeMembers,
    .Ops = &ObjectOpsFor<v0600::TransSignatureType>,
    .BoxOperations = &BoxOpsFor<v0600::TransSignatureType>};

constinit const ClassInfo Classes::TransStateChangeType{
    .Name = "TransStateChangeType",
    .Kind = ClassKind::Object,
    .Members = kTransStateChangeTypeMembers,
    .Ops = &ObjectOpsFor<v0600::TransStateChangeType>,
    .ListOperations = &ListOpsFor<v0600::TransStateChangeType>};

constinit const ClassInfo Classes::TransUserAreaType{
    .Name = "TransUserAreaType",
    .Kind = ClassKind::Object,
    .Members = kTransUserAreaTypeMembers,
    .Ops = &ObjectOpsFor<v0600::TransUserAreaType>,
    .BoxOperations = &BoxOpsFor<v0600::TransUserAreaType>};

}  // namespace Zyvo::Isa95::B2MML::v0600
