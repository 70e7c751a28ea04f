// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#include "isa95/b2mml/ClassOps.hpp"
#include "isa95/b2mml/generated/ConfirmBOD.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

ZYVO_B2MML_CLASS_DEFAULTS(ConfirmBODType);

ZYVO_B2MML_CLASS_DEFAULTS(ConfirmBODTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(BODType);

namespace {

constexpr MemberInfo kConfirmBODTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ConfirmBODType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ConfirmBODTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ConfirmBODType*>(o)->DataArea; }},
};

constexpr MemberInfo kConfirmBODTypeDataAreaMembers[] = {
    {.Name = "Confirm", .JsonKey = "confirm", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransConfirmType, .XmlName = "Confirm", .Field = [](void* o) -> void* { return &static_cast<ConfirmBODTypeDataArea*>(o)->Confirm; }},
    {.Name = "BOD", .JsonKey = "bod", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::BODType, .XmlName = "BOD", .Field = [](void* o) -> void* { return &static_cast<ConfirmBODTypeDataArea*>(o)->BOD; }},
};

constexpr MemberInfo kBODTypeMembers[] = {
    {.Name = "OriginalApplicationArea", .JsonKey = "originalApplicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "OriginalApplicationArea", .Field = [](void* o) -> void* { return &static_cast<BODType*>(o)->OriginalApplicationArea; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::TextType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<BODType*>(o)->Description; }},
    {.Name = "Note", .JsonKey = "note", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::TextType, .XmlName = "Note", .Field = [](void* o) -> void* { return &static_cast<BODType*>(o)->Note; }},
    {.Name = "UserArea", .JsonKey = "userArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransUserAreaType, .XmlName = "UserArea", .Field = [](void* o) -> void* { return &static_cast<BODType*>(o)->UserArea; }},
};

}  // namespace

constinit const ClassInfo Classes::ConfirmBODType{
    .Name = "ConfirmBODType",
    .Kind = ClassKind::Message,
    .Members = kConfirmBODTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ConfirmBODType>,
    .XmlRootElement = "ConfirmBOD"};

constinit const ClassInfo Classes::ConfirmBODTypeDataArea{
    .Name = "ConfirmBODTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kConfirmBODTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ConfirmBODTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ConfirmBODTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::BODType{
    .Name = "BODType",
    .Kind = ClassKind::Object,
    .Members = kBODTypeMembers,
    .Ops = &ObjectOpsFor<v0600::BODType>,
    .ListOperations = &ListOpsFor<v0600::BODType>};

}  // namespace Zyvo::Isa95::B2MML::v0600
