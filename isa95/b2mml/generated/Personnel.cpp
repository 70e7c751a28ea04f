// Generated from the B2MML V0600 schema by isa95/b2mml/generator/b2mml_generate.py. Do not edit.
#include "isa95/b2mml/ClassOps.hpp"
#include "isa95/b2mml/generated/Personnel.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {

ZYVO_B2MML_CLASS_DEFAULTS(PersonnelInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(PersonType);

ZYVO_B2MML_CLASS_DEFAULTS(PersonPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(PersonnelClassType);

ZYVO_B2MML_CLASS_DEFAULTS(PersonnelClassPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(QualificationTestSpecificationType);

ZYVO_B2MML_CLASS_DEFAULTS(TestedPersonPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(TestedPersonnelClassPropertyType);

ZYVO_B2MML_CLASS_DEFAULTS(GetPersonnelInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(GetPersonnelInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowPersonnelInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowPersonnelInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessPersonnelInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessPersonnelInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgePersonnelInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgePersonnelInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangePersonnelInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangePersonnelInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondPersonnelInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondPersonnelInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelPersonnelInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelPersonnelInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncPersonnelInformationType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncPersonnelInformationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(GetPersonnelClassType);

ZYVO_B2MML_CLASS_DEFAULTS(GetPersonnelClassTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowPersonnelClassType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowPersonnelClassTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessPersonnelClassType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessPersonnelClassTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgePersonnelClassType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgePersonnelClassTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangePersonnelClassType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangePersonnelClassTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondPersonnelClassType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondPersonnelClassTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelPersonnelClassType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelPersonnelClassTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncPersonnelClassType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncPersonnelClassTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(GetPersonType);

ZYVO_B2MML_CLASS_DEFAULTS(GetPersonTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowPersonType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowPersonTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessPersonType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessPersonTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgePersonType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgePersonTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangePersonType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangePersonTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondPersonType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondPersonTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelPersonType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelPersonTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(SyncPersonType);

ZYVO_B2MML_CLASS_DEFAULTS(SyncPersonTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(GetQualificationTestSpecificationType);

ZYVO_B2MML_CLASS_DEFAULTS(GetQualificationTestSpecificationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ShowQualificationTestSpecificationType);

ZYVO_B2MML_CLASS_DEFAULTS(ShowQualificationTestSpecificationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessQualificationTestSpecificationType);

ZYVO_B2MML_CLASS_DEFAULTS(ProcessQualificationTestSpecificationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeQualificationTestSpecificationType);

ZYVO_B2MML_CLASS_DEFAULTS(AcknowledgeQualificationTestSpecificationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeQualificationTestSpecificationType);

ZYVO_B2MML_CLASS_DEFAULTS(ChangeQualificationTestSpecificationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(RespondQualificationTestSpecificationType);

ZYVO_B2MML_CLASS_DEFAULTS(RespondQualificationTestSpecificationTypeDataArea);

ZYVO_B2MML_CLASS_DEFAULTS(CancelQualificationTestSpecificationType);

ZYVO_B2MML_CLASS_DEFAULTS(CancelQualificationTestSpecificationTypeDataArea);

namespace {

constexpr MemberInfo kPersonnelInformationTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<PersonnelInformationType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<PersonnelInformationType*>(o)->Description; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<PersonnelInformationType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<PersonnelInformationType*>(o)->HierarchyScope; }},
    {.Name = "PublishedDate", .JsonKey = "publishedDate", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PublishedDateType, .XmlName = "PublishedDate", .Field = [](void* o) -> void* { return &static_cast<PersonnelInformationType*>(o)->PublishedDate; }},
    {.Name = "Person", .JsonKey = "person", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonType, .XmlName = "Person", .Field = [](void* o) -> void* { return &static_cast<PersonnelInformationType*>(o)->Person; }},
    {.Name = "PersonnelClass", .JsonKey = "personnelClass", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonnelClassType, .XmlName = "PersonnelClass", .Field = [](void* o) -> void* { return &static_cast<PersonnelInformationType*>(o)->PersonnelClass; }},
    {.Name = "QualificationTestSpecification", .JsonKey = "qualificationTestSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QualificationTestSpecificationType, .XmlName = "QualificationTestSpecification", .Field = [](void* o) -> void* { return &static_cast<PersonnelInformationType*>(o)->QualificationTestSpecification; }},
};

constexpr MemberInfo kPersonTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<PersonType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<PersonType*>(o)->Description; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<PersonType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<PersonType*>(o)->HierarchyScope; }},
    {.Name = "PersonName", .JsonKey = "personName", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PersonNameType, .XmlName = "PersonName", .Field = [](void* o) -> void* { return &static_cast<PersonType*>(o)->PersonName; }},
    {.Name = "PersonProperty", .JsonKey = "personProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonPropertyType, .XmlName = "PersonProperty", .Field = [](void* o) -> void* { return &static_cast<PersonType*>(o)->PersonProperty; }},
    {.Name = "PersonnelClassID", .JsonKey = "personnelClassID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonnelClassIDType, .XmlName = "PersonnelClassID", .Field = [](void* o) -> void* { return &static_cast<PersonType*>(o)->PersonnelClassID; }},
    {.Name = "QualificationTestSpecificationID", .JsonKey = "qualificationTestSpecificationID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QualificationTestSpecificationIDType, .XmlName = "QualificationTestSpecificationID", .Field = [](void* o) -> void* { return &static_cast<PersonType*>(o)->QualificationTestSpecificationID; }},
};

constexpr MemberInfo kPersonPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<PersonPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<PersonPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<PersonPropertyType*>(o)->Value; }},
    {.Name = "PersonProperty", .JsonKey = "personProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonPropertyType, .XmlName = "PersonProperty", .Field = [](void* o) -> void* { return &static_cast<PersonPropertyType*>(o)->PersonProperty; }},
    {.Name = "QualificationTestSpecificationID", .JsonKey = "qualificationTestSpecificationID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QualificationTestSpecificationIDType, .XmlName = "QualificationTestSpecificationID", .Field = [](void* o) -> void* { return &static_cast<PersonPropertyType*>(o)->QualificationTestSpecificationID; }},
    {.Name = "TestResult", .JsonKey = "testResult", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::TestResultType, .XmlName = "TestResult", .Field = [](void* o) -> void* { return &static_cast<PersonPropertyType*>(o)->TestResult; }},
};

constexpr MemberInfo kPersonnelClassTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<PersonnelClassType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<PersonnelClassType*>(o)->Description; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<PersonnelClassType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<PersonnelClassType*>(o)->HierarchyScope; }},
    {.Name = "PersonnelClassProperty", .JsonKey = "personnelClassProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonnelClassPropertyType, .XmlName = "PersonnelClassProperty", .Field = [](void* o) -> void* { return &static_cast<PersonnelClassType*>(o)->PersonnelClassProperty; }},
    {.Name = "PersonID", .JsonKey = "personID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonIDType, .XmlName = "PersonID", .Field = [](void* o) -> void* { return &static_cast<PersonnelClassType*>(o)->PersonID; }},
    {.Name = "QualificationTestSpecificationID", .JsonKey = "qualificationTestSpecificationID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QualificationTestSpecificationIDType, .XmlName = "QualificationTestSpecificationID", .Field = [](void* o) -> void* { return &static_cast<PersonnelClassType*>(o)->QualificationTestSpecificationID; }},
};

constexpr MemberInfo kPersonnelClassPropertyTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<PersonnelClassPropertyType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<PersonnelClassPropertyType*>(o)->Description; }},
    {.Name = "Value", .JsonKey = "value", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::ValueType, .XmlName = "Value", .Field = [](void* o) -> void* { return &static_cast<PersonnelClassPropertyType*>(o)->Value; }},
    {.Name = "PersonnelClassProperty", .JsonKey = "personnelClassProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonnelClassPropertyType, .XmlName = "PersonnelClassProperty", .Field = [](void* o) -> void* { return &static_cast<PersonnelClassPropertyType*>(o)->PersonnelClassProperty; }},
    {.Name = "QualificationTestSpecificationID", .JsonKey = "qualificationTestSpecificationID", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QualificationTestSpecificationIDType, .XmlName = "QualificationTestSpecificationID", .Field = [](void* o) -> void* { return &static_cast<PersonnelClassPropertyType*>(o)->QualificationTestSpecificationID; }},
};

constexpr MemberInfo kQualificationTestSpecificationTypeMembers[] = {
    {.Name = "ID", .JsonKey = "id", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::IdentifierType, .XmlName = "ID", .Field = [](void* o) -> void* { return &static_cast<QualificationTestSpecificationType*>(o)->ID; }},
    {.Name = "Description", .JsonKey = "description", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::DescriptionType, .XmlName = "Description", .Field = [](void* o) -> void* { return &static_cast<QualificationTestSpecificationType*>(o)->Description; }},
    {.Name = "Version", .JsonKey = "version", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::VersionType, .XmlName = "Version", .Field = [](void* o) -> void* { return &static_cast<QualificationTestSpecificationType*>(o)->Version; }},
    {.Name = "Location", .JsonKey = "location", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::LocationType, .XmlName = "Location", .Field = [](void* o) -> void* { return &static_cast<QualificationTestSpecificationType*>(o)->Location; }},
    {.Name = "HierarchyScope", .JsonKey = "hierarchyScope", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::HierarchyScopeType, .XmlName = "HierarchyScope", .Field = [](void* o) -> void* { return &static_cast<QualificationTestSpecificationType*>(o)->HierarchyScope; }},
    {.Name = "TestedPersonProperty", .JsonKey = "testedPersonProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::TestedPersonPropertyType, .XmlName = "TestedPersonProperty", .Field = [](void* o) -> void* { return &static_cast<QualificationTestSpecificationType*>(o)->TestedPersonProperty; }},
    {.Name = "TestedPersonnelClassProperty", .JsonKey = "testedPersonnelClassProperty", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::TestedPersonnelClassPropertyType, .XmlName = "TestedPersonnelClassProperty", .Field = [](void* o) -> void* { return &static_cast<QualificationTestSpecificationType*>(o)->TestedPersonnelClassProperty; }},
};

constexpr MemberInfo kTestedPersonPropertyTypeMembers[] = {
    {.Name = "PersonID", .JsonKey = "personID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PersonIDType, .XmlName = "PersonID", .Field = [](void* o) -> void* { return &static_cast<TestedPersonPropertyType*>(o)->PersonID; }},
    {.Name = "PropertyID", .JsonKey = "propertyID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PropertyIDType, .XmlName = "PropertyID", .Field = [](void* o) -> void* { return &static_cast<TestedPersonPropertyType*>(o)->PropertyID; }},
};

constexpr MemberInfo kTestedPersonnelClassPropertyTypeMembers[] = {
    {.Name = "PersonnelClassID", .JsonKey = "personnelClassID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PersonnelClassIDType, .XmlName = "PersonnelClassID", .Field = [](void* o) -> void* { return &static_cast<TestedPersonnelClassPropertyType*>(o)->PersonnelClassID; }},
    {.Name = "PropertyID", .JsonKey = "propertyID", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::PropertyIDType, .XmlName = "PropertyID", .Field = [](void* o) -> void* { return &static_cast<TestedPersonnelClassPropertyType*>(o)->PropertyID; }},
};

constexpr MemberInfo kGetPersonnelInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetPersonnelInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetPersonnelInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetPersonnelInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetPersonnelInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetPersonnelInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kGetPersonnelInformationTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetPersonnelInformationTypeDataArea*>(o)->Get; }},
    {.Name = "PersonnelInformation", .JsonKey = "personnelInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonnelInformationType, .XmlName = "PersonnelInformation", .Field = [](void* o) -> void* { return &static_cast<GetPersonnelInformationTypeDataArea*>(o)->PersonnelInformation; }},
};

constexpr MemberInfo kShowPersonnelInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowPersonnelInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowPersonnelInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowPersonnelInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowPersonnelInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowPersonnelInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kShowPersonnelInformationTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowPersonnelInformationTypeDataArea*>(o)->Show; }},
    {.Name = "PersonnelInformation", .JsonKey = "personnelInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonnelInformationType, .XmlName = "PersonnelInformation", .Field = [](void* o) -> void* { return &static_cast<ShowPersonnelInformationTypeDataArea*>(o)->PersonnelInformation; }},
};

constexpr MemberInfo kProcessPersonnelInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessPersonnelInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessPersonnelInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessPersonnelInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessPersonnelInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessPersonnelInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessPersonnelInformationTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessPersonnelInformationTypeDataArea*>(o)->Process; }},
    {.Name = "PersonnelInformation", .JsonKey = "personnelInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonnelInformationType, .XmlName = "PersonnelInformation", .Field = [](void* o) -> void* { return &static_cast<ProcessPersonnelInformationTypeDataArea*>(o)->PersonnelInformation; }},
};

constexpr MemberInfo kAcknowledgePersonnelInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgePersonnelInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgePersonnelInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgePersonnelInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgePersonnelInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgePersonnelInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgePersonnelInformationTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgePersonnelInformationTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "PersonnelInformation", .JsonKey = "personnelInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonnelInformationType, .XmlName = "PersonnelInformation", .Field = [](void* o) -> void* { return &static_cast<AcknowledgePersonnelInformationTypeDataArea*>(o)->PersonnelInformation; }},
};

constexpr MemberInfo kChangePersonnelInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangePersonnelInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangePersonnelInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangePersonnelInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangePersonnelInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangePersonnelInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kChangePersonnelInformationTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangePersonnelInformationTypeDataArea*>(o)->Change; }},
    {.Name = "PersonnelInformation", .JsonKey = "personnelInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonnelInformationType, .XmlName = "PersonnelInformation", .Field = [](void* o) -> void* { return &static_cast<ChangePersonnelInformationTypeDataArea*>(o)->PersonnelInformation; }},
};

constexpr MemberInfo kRespondPersonnelInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondPersonnelInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondPersonnelInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondPersonnelInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondPersonnelInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondPersonnelInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondPersonnelInformationTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondPersonnelInformationTypeDataArea*>(o)->Respond; }},
    {.Name = "PersonnelInformation", .JsonKey = "personnelInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonnelInformationType, .XmlName = "PersonnelInformation", .Field = [](void* o) -> void* { return &static_cast<RespondPersonnelInformationTypeDataArea*>(o)->PersonnelInformation; }},
};

constexpr MemberInfo kCancelPersonnelInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelPersonnelInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelPersonnelInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelPersonnelInformationType*>(o)->DataArea; }},
};

constexpr MemberInfo kCancelPersonnelInformationTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelPersonnelInformationTypeDataArea*>(o)->Cancel; }},
    {.Name = "PersonnelInformation", .JsonKey = "personnelInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonnelInformationType, .XmlName = "PersonnelInformation", .Field = [](void* o) -> void* { return &static_cast<CancelPersonnelInformationTypeDataArea*>(o)->PersonnelInformation; }},
};

constexpr MemberInfo kSyncPersonnelInformationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncPersonnelInformationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncPersonnelInformationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncPersonnelInformationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncPersonnelInformationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncPersonnelInformationType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncPersonnelInformationTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncPersonnelInformationTypeDataArea*>(o)->Sync; }},
    {.Name = "PersonnelInformation", .JsonKey = "personnelInformation", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonnelInformationType, .XmlName = "PersonnelInformation", .Field = [](void* o) -> void* { return &static_cast<SyncPersonnelInformationTypeDataArea*>(o)->PersonnelInformation; }},
};

constexpr MemberInfo kGetPersonnelClassTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetPersonnelClassType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetPersonnelClassTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetPersonnelClassType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetPersonnelClassType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetPersonnelClassType*>(o)->versionID; }},
};

constexpr MemberInfo kGetPersonnelClassTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetPersonnelClassTypeDataArea*>(o)->Get; }},
    {.Name = "PersonnelClass", .JsonKey = "personnelClass", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonnelClassType, .XmlName = "PersonnelClass", .Field = [](void* o) -> void* { return &static_cast<GetPersonnelClassTypeDataArea*>(o)->PersonnelClass; }},
};

constexpr MemberInfo kShowPersonnelClassTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowPersonnelClassType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowPersonnelClassTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowPersonnelClassType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowPersonnelClassType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowPersonnelClassType*>(o)->versionID; }},
};

constexpr MemberInfo kShowPersonnelClassTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowPersonnelClassTypeDataArea*>(o)->Show; }},
    {.Name = "PersonnelClass", .JsonKey = "personnelClass", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonnelClassType, .XmlName = "PersonnelClass", .Field = [](void* o) -> void* { return &static_cast<ShowPersonnelClassTypeDataArea*>(o)->PersonnelClass; }},
};

constexpr MemberInfo kProcessPersonnelClassTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessPersonnelClassType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessPersonnelClassTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessPersonnelClassType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessPersonnelClassType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessPersonnelClassType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessPersonnelClassTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessPersonnelClassTypeDataArea*>(o)->Process; }},
    {.Name = "PersonnelClass", .JsonKey = "personnelClass", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonnelClassType, .XmlName = "PersonnelClass", .Field = [](void* o) -> void* { return &static_cast<ProcessPersonnelClassTypeDataArea*>(o)->PersonnelClass; }},
};

constexpr MemberInfo kAcknowledgePersonnelClassTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgePersonnelClassType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgePersonnelClassTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgePersonnelClassType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgePersonnelClassType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgePersonnelClassType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgePersonnelClassTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgePersonnelClassTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "PersonnelClass", .JsonKey = "personnelClass", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonnelClassType, .XmlName = "PersonnelClass", .Field = [](void* o) -> void* { return &static_cast<AcknowledgePersonnelClassTypeDataArea*>(o)->PersonnelClass; }},
};

constexpr MemberInfo kChangePersonnelClassTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangePersonnelClassType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangePersonnelClassTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangePersonnelClassType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangePersonnelClassType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangePersonnelClassType*>(o)->versionID; }},
};

constexpr MemberInfo kChangePersonnelClassTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangePersonnelClassTypeDataArea*>(o)->Change; }},
    {.Name = "PersonnelClass", .JsonKey = "personnelClass", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonnelClassType, .XmlName = "PersonnelClass", .Field = [](void* o) -> void* { return &static_cast<ChangePersonnelClassTypeDataArea*>(o)->PersonnelClass; }},
};

constexpr MemberInfo kRespondPersonnelClassTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondPersonnelClassType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondPersonnelClassTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondPersonnelClassType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondPersonnelClassType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondPersonnelClassType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondPersonnelClassTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondPersonnelClassTypeDataArea*>(o)->Respond; }},
    {.Name = "PersonnelClass", .JsonKey = "personnelClass", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonnelClassType, .XmlName = "PersonnelClass", .Field = [](void* o) -> void* { return &static_cast<RespondPersonnelClassTypeDataArea*>(o)->PersonnelClass; }},
};

constexpr MemberInfo kCancelPersonnelClassTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelPersonnelClassType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelPersonnelClassTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelPersonnelClassType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelPersonnelClassType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelPersonnelClassType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelPersonnelClassTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelPersonnelClassTypeDataArea*>(o)->Cancel; }},
    {.Name = "PersonnelClass", .JsonKey = "personnelClass", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonnelClassType, .XmlName = "PersonnelClass", .Field = [](void* o) -> void* { return &static_cast<CancelPersonnelClassTypeDataArea*>(o)->PersonnelClass; }},
};

constexpr MemberInfo kSyncPersonnelClassTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncPersonnelClassType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncPersonnelClassTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncPersonnelClassType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncPersonnelClassType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncPersonnelClassType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncPersonnelClassTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncPersonnelClassTypeDataArea*>(o)->Sync; }},
    {.Name = "PersonnelClass", .JsonKey = "personnelClass", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonnelClassType, .XmlName = "PersonnelClass", .Field = [](void* o) -> void* { return &static_cast<SyncPersonnelClassTypeDataArea*>(o)->PersonnelClass; }},
};

constexpr MemberInfo kGetPersonTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetPersonType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetPersonTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetPersonType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetPersonType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetPersonType*>(o)->versionID; }},
};

constexpr MemberInfo kGetPersonTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetPersonTypeDataArea*>(o)->Get; }},
    {.Name = "Person", .JsonKey = "person", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonType, .XmlName = "Person", .Field = [](void* o) -> void* { return &static_cast<GetPersonTypeDataArea*>(o)->Person; }},
};

constexpr MemberInfo kShowPersonTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowPersonType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowPersonTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowPersonType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowPersonType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowPersonType*>(o)->versionID; }},
};

constexpr MemberInfo kShowPersonTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowPersonTypeDataArea*>(o)->Show; }},
    {.Name = "Person", .JsonKey = "person", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonType, .XmlName = "Person", .Field = [](void* o) -> void* { return &static_cast<ShowPersonTypeDataArea*>(o)->Person; }},
};

constexpr MemberInfo kProcessPersonTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessPersonType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessPersonTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessPersonType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessPersonType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessPersonType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessPersonTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessPersonTypeDataArea*>(o)->Process; }},
    {.Name = "Person", .JsonKey = "person", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonType, .XmlName = "Person", .Field = [](void* o) -> void* { return &static_cast<ProcessPersonTypeDataArea*>(o)->Person; }},
};

constexpr MemberInfo kAcknowledgePersonTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgePersonType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgePersonTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgePersonType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgePersonType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgePersonType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgePersonTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgePersonTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "Person", .JsonKey = "person", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonType, .XmlName = "Person", .Field = [](void* o) -> void* { return &static_cast<AcknowledgePersonTypeDataArea*>(o)->Person; }},
};

constexpr MemberInfo kChangePersonTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangePersonType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangePersonTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangePersonType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangePersonType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangePersonType*>(o)->versionID; }},
};

constexpr MemberInfo kChangePersonTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangePersonTypeDataArea*>(o)->Change; }},
    {.Name = "Person", .JsonKey = "person", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonType, .XmlName = "Person", .Field = [](void* o) -> void* { return &static_cast<ChangePersonTypeDataArea*>(o)->Person; }},
};

constexpr MemberInfo kRespondPersonTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondPersonType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondPersonTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondPersonType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondPersonType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondPersonType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondPersonTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondPersonTypeDataArea*>(o)->Respond; }},
    {.Name = "Person", .JsonKey = "person", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonType, .XmlName = "Person", .Field = [](void* o) -> void* { return &static_cast<RespondPersonTypeDataArea*>(o)->Person; }},
};

constexpr MemberInfo kCancelPersonTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelPersonType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelPersonTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelPersonType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelPersonType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelPersonType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelPersonTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelPersonTypeDataArea*>(o)->Cancel; }},
    {.Name = "Person", .JsonKey = "person", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonType, .XmlName = "Person", .Field = [](void* o) -> void* { return &static_cast<CancelPersonTypeDataArea*>(o)->Person; }},
};

constexpr MemberInfo kSyncPersonTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<SyncPersonType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::SyncPersonTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<SyncPersonType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncPersonType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<SyncPersonType*>(o)->versionID; }},
};

constexpr MemberInfo kSyncPersonTypeDataAreaMembers[] = {
    {.Name = "Sync", .JsonKey = "sync", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Sync", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<SyncPersonTypeDataArea*>(o)->Sync; }},
    {.Name = "Person", .JsonKey = "person", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::PersonType, .XmlName = "Person", .Field = [](void* o) -> void* { return &static_cast<SyncPersonTypeDataArea*>(o)->Person; }},
};

constexpr MemberInfo kGetQualificationTestSpecificationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<GetQualificationTestSpecificationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::GetQualificationTestSpecificationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<GetQualificationTestSpecificationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetQualificationTestSpecificationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<GetQualificationTestSpecificationType*>(o)->versionID; }},
};

constexpr MemberInfo kGetQualificationTestSpecificationTypeDataAreaMembers[] = {
    {.Name = "Get", .JsonKey = "get", .Kind = MemberKind::WrappedList, .Value = ValueKind::Text, .XmlName = "Get", .XmlItemName = "Expression", .XmlType = "token", .Field = [](void* o) -> void* { return &static_cast<GetQualificationTestSpecificationTypeDataArea*>(o)->Get; }},
    {.Name = "QualificationTestSpecification", .JsonKey = "qualificationTestSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QualificationTestSpecificationType, .XmlName = "QualificationTestSpecification", .Field = [](void* o) -> void* { return &static_cast<GetQualificationTestSpecificationTypeDataArea*>(o)->QualificationTestSpecification; }},
};

constexpr MemberInfo kShowQualificationTestSpecificationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ShowQualificationTestSpecificationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ShowQualificationTestSpecificationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ShowQualificationTestSpecificationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowQualificationTestSpecificationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ShowQualificationTestSpecificationType*>(o)->versionID; }},
};

constexpr MemberInfo kShowQualificationTestSpecificationTypeDataAreaMembers[] = {
    {.Name = "Show", .JsonKey = "show", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransShowType, .XmlName = "Show", .Field = [](void* o) -> void* { return &static_cast<ShowQualificationTestSpecificationTypeDataArea*>(o)->Show; }},
    {.Name = "QualificationTestSpecification", .JsonKey = "qualificationTestSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QualificationTestSpecificationType, .XmlName = "QualificationTestSpecification", .Field = [](void* o) -> void* { return &static_cast<ShowQualificationTestSpecificationTypeDataArea*>(o)->QualificationTestSpecification; }},
};

constexpr MemberInfo kProcessQualificationTestSpecificationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ProcessQualificationTestSpecificationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ProcessQualificationTestSpecificationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ProcessQualificationTestSpecificationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessQualificationTestSpecificationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ProcessQualificationTestSpecificationType*>(o)->versionID; }},
};

constexpr MemberInfo kProcessQualificationTestSpecificationTypeDataAreaMembers[] = {
    {.Name = "Process", .JsonKey = "process", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransProcessType, .XmlName = "Process", .Field = [](void* o) -> void* { return &static_cast<ProcessQualificationTestSpecificationTypeDataArea*>(o)->Process; }},
    {.Name = "QualificationTestSpecification", .JsonKey = "qualificationTestSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QualificationTestSpecificationType, .XmlName = "QualificationTestSpecification", .Field = [](void* o) -> void* { return &static_cast<ProcessQualificationTestSpecificationTypeDataArea*>(o)->QualificationTestSpecification; }},
};

constexpr MemberInfo kAcknowledgeQualificationTestSpecificationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeQualificationTestSpecificationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::AcknowledgeQualificationTestSpecificationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeQualificationTestSpecificationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeQualificationTestSpecificationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeQualificationTestSpecificationType*>(o)->versionID; }},
};

constexpr MemberInfo kAcknowledgeQualificationTestSpecificationTypeDataAreaMembers[] = {
    {.Name = "Acknowledge", .JsonKey = "acknowledge", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransAcknowledgeType, .XmlName = "Acknowledge", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeQualificationTestSpecificationTypeDataArea*>(o)->Acknowledge; }},
    {.Name = "QualificationTestSpecification", .JsonKey = "qualificationTestSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QualificationTestSpecificationType, .XmlName = "QualificationTestSpecification", .Field = [](void* o) -> void* { return &static_cast<AcknowledgeQualificationTestSpecificationTypeDataArea*>(o)->QualificationTestSpecification; }},
};

constexpr MemberInfo kChangeQualificationTestSpecificationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<ChangeQualificationTestSpecificationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::ChangeQualificationTestSpecificationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<ChangeQualificationTestSpecificationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeQualificationTestSpecificationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<ChangeQualificationTestSpecificationType*>(o)->versionID; }},
};

constexpr MemberInfo kChangeQualificationTestSpecificationTypeDataAreaMembers[] = {
    {.Name = "Change", .JsonKey = "change", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransChangeType, .XmlName = "Change", .Field = [](void* o) -> void* { return &static_cast<ChangeQualificationTestSpecificationTypeDataArea*>(o)->Change; }},
    {.Name = "QualificationTestSpecification", .JsonKey = "qualificationTestSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QualificationTestSpecificationType, .XmlName = "QualificationTestSpecification", .Field = [](void* o) -> void* { return &static_cast<ChangeQualificationTestSpecificationTypeDataArea*>(o)->QualificationTestSpecification; }},
};

constexpr MemberInfo kRespondQualificationTestSpecificationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<RespondQualificationTestSpecificationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::RespondQualificationTestSpecificationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<RespondQualificationTestSpecificationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondQualificationTestSpecificationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<RespondQualificationTestSpecificationType*>(o)->versionID; }},
};

constexpr MemberInfo kRespondQualificationTestSpecificationTypeDataAreaMembers[] = {
    {.Name = "Respond", .JsonKey = "respond", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransRespondType, .XmlName = "Respond", .Field = [](void* o) -> void* { return &static_cast<RespondQualificationTestSpecificationTypeDataArea*>(o)->Respond; }},
    {.Name = "QualificationTestSpecification", .JsonKey = "qualificationTestSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QualificationTestSpecificationType, .XmlName = "QualificationTestSpecification", .Field = [](void* o) -> void* { return &static_cast<RespondQualificationTestSpecificationTypeDataArea*>(o)->QualificationTestSpecification; }},
};

constexpr MemberInfo kCancelQualificationTestSpecificationTypeMembers[] = {
    {.Name = "ApplicationArea", .JsonKey = "applicationArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::TransApplicationAreaType, .XmlName = "ApplicationArea", .Field = [](void* o) -> void* { return &static_cast<CancelQualificationTestSpecificationType*>(o)->ApplicationArea; }},
    {.Name = "DataArea", .JsonKey = "dataArea", .Kind = MemberKind::Element, .Value = ValueKind::Object, .Class = &Classes::CancelQualificationTestSpecificationTypeDataArea, .XmlName = "DataArea", .Field = [](void* o) -> void* { return &static_cast<CancelQualificationTestSpecificationType*>(o)->DataArea; }},
    {.Name = "releaseID", .JsonKey = "releaseID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "releaseID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelQualificationTestSpecificationType*>(o)->releaseID; }},
    {.Name = "versionID", .JsonKey = "versionID", .Kind = MemberKind::Attribute, .Value = ValueKind::Text, .XmlName = "versionID", .XmlType = "normalizedString", .Field = [](void* o) -> void* { return &static_cast<CancelQualificationTestSpecificationType*>(o)->versionID; }},
};

constexpr MemberInfo kCancelQualificationTestSpecificationTypeDataAreaMembers[] = {
    {.Name = "Cancel", .JsonKey = "cancel", .Kind = MemberKind::WrappedList, .Value = ValueKind::Object, .Class = &Classes::TransActionCriteriaType, .XmlName = "Cancel", .XmlItemName = "ActionCriteria", .Field = [](void* o) -> void* { return &static_cast<CancelQualificationTestSpecificationTypeDataArea*>(o)->Cancel; }},
    {.Name = "QualificationTestSpecification", .JsonKey = "qualificationTestSpecification", .Kind = MemberKind::RepeatedElement, .Value = ValueKind::Object, .Class = &Classes::QualificationTestSpecificationType, .XmlName = "QualificationTestSpecification", .Field = [](void* o) -> void* { return &static_cast<CancelQualificationTestSpecificationTypeDataArea*>(o)->QualificationTestSpecification; }},
};

}  // namespace

constinit const ClassInfo Classes::PersonnelInformationType{
    .Name = "PersonnelInformationType",
    .Kind = ClassKind::Object,
    .Members = kPersonnelInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::PersonnelInformationType>,
    .ListOperations = &ListOpsFor<v0600::PersonnelInformationType>,
    .XmlRootElement = "PersonnelInformation"};

constinit const ClassInfo Classes::PersonType{
    .Name = "PersonType",
    .Kind = ClassKind::Object,
    .Members = kPersonTypeMembers,
    .Ops = &ObjectOpsFor<v0600::PersonType>,
    .ListOperations = &ListOpsFor<v0600::PersonType>,
    .XmlRootElement = "Person"};

constinit const ClassInfo Classes::PersonPropertyType{
    .Name = "PersonPropertyType",
    .Kind = ClassKind::Object,
    .Members = kPersonPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::PersonPropertyType>,
    .ListOperations = &ListOpsFor<v0600::PersonPropertyType>};

constinit const ClassInfo Classes::PersonnelClassType{
    .Name = "PersonnelClassType",
    .Kind = ClassKind::Object,
    .Members = kPersonnelClassTypeMembers,
    .Ops = &ObjectOpsFor<v0600::PersonnelClassType>,
    .ListOperations = &ListOpsFor<v0600::PersonnelClassType>,
    .XmlRootElement = "PersonnelClass"};

constinit const ClassInfo Classes::PersonnelClassPropertyType{
    .Name = "PersonnelClassPropertyType",
    .Kind = ClassKind::Object,
    .Members = kPersonnelClassPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::PersonnelClassPropertyType>,
    .ListOperations = &ListOpsFor<v0600::PersonnelClassPropertyType>};

constinit const ClassInfo Classes::QualificationTestSpecificationType{
    .Name = "QualificationTestSpecificationType",
    .Kind = ClassKind::Object,
    .Members = kQualificationTestSpecificationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::QualificationTestSpecificationType>,
    .ListOperations = &ListOpsFor<v0600::QualificationTestSpecificationType>,
    .XmlRootElement = "QualificationTestSpecification"};

constinit const ClassInfo Classes::TestedPersonPropertyType{
    .Name = "TestedPersonPropertyType",
    .Kind = ClassKind::Object,
    .Members = kTestedPersonPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::TestedPersonPropertyType>,
    .ListOperations = &ListOpsFor<v0600::TestedPersonPropertyType>};

constinit const ClassInfo Classes::TestedPersonnelClassPropertyType{
    .Name = "TestedPersonnelClassPropertyType",
    .Kind = ClassKind::Object,
    .Members = kTestedPersonnelClassPropertyTypeMembers,
    .Ops = &ObjectOpsFor<v0600::TestedPersonnelClassPropertyType>,
    .ListOperations = &ListOpsFor<v0600::TestedPersonnelClassPropertyType>};

constinit const ClassInfo Classes::GetPersonnelInformationType{
    .Name = "GetPersonnelInformationType",
    .Kind = ClassKind::Message,
    .Members = kGetPersonnelInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetPersonnelInformationType>,
    .XmlRootElement = "GetPersonnelInformation"};

constinit const ClassInfo Classes::GetPersonnelInformationTypeDataArea{
    .Name = "GetPersonnelInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetPersonnelInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetPersonnelInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetPersonnelInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowPersonnelInformationType{
    .Name = "ShowPersonnelInformationType",
    .Kind = ClassKind::Message,
    .Members = kShowPersonnelInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowPersonnelInformationType>,
    .XmlRootElement = "ShowPersonnelInformation"};

constinit const ClassInfo Classes::ShowPersonnelInformationTypeDataArea{
    .Name = "ShowPersonnelInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowPersonnelInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowPersonnelInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowPersonnelInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessPersonnelInformationType{
    .Name = "ProcessPersonnelInformationType",
    .Kind = ClassKind::Message,
    .Members = kProcessPersonnelInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessPersonnelInformationType>,
    .XmlRootElement = "ProcessPersonnelInformation"};

constinit const ClassInfo Classes::ProcessPersonnelInformationTypeDataArea{
    .Name = "ProcessPersonnelInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessPersonnelInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessPersonnelInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessPersonnelInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgePersonnelInformationType{
    .Name = "AcknowledgePersonnelInformationType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgePersonnelInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgePersonnelInformationType>,
    .XmlRootElement = "AcknowledgePersonnelInformation"};

constinit const ClassInfo Classes::AcknowledgePersonnelInformationTypeDataArea{
    .Name = "AcknowledgePersonnelInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgePersonnelInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgePersonnelInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgePersonnelInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangePersonnelInformationType{
    .Name = "ChangePersonnelInformationType",
    .Kind = ClassKind::Message,
    .Members = kChangePersonnelInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangePersonnelInformationType>,
    .XmlRootElement = "ChangePersonnelInformation"};

constinit const ClassInfo Classes::ChangePersonnelInformationTypeDataArea{
    .Name = "ChangePersonnelInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangePersonnelInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangePersonnelInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangePersonnelInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondPersonnelInformationType{
    .Name = "RespondPersonnelInformationType",
    .Kind = ClassKind::Message,
    .Members = kRespondPersonnelInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondPersonnelInformationType>,
    .XmlRootElement = "RespondPersonnelInformation"};

constinit const ClassInfo Classes::RespondPersonnelInformationTypeDataArea{
    .Name = "RespondPersonnelInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondPersonnelInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondPersonnelInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondPersonnelInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelPersonnelInformationType{
    .Name = "CancelPersonnelInformationType",
    .Kind = ClassKind::Message,
    .Members = kCancelPersonnelInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelPersonnelInformationType>,
    .XmlRootElement = "CancelPersonnelInformation"};

constinit const ClassInfo Classes::CancelPersonnelInformationTypeDataArea{
    .Name = "CancelPersonnelInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelPersonnelInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelPersonnelInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelPersonnelInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncPersonnelInformationType{
    .Name = "SyncPersonnelInformationType",
    .Kind = ClassKind::Message,
    .Members = kSyncPersonnelInformationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncPersonnelInformationType>,
    .XmlRootElement = "SyncPersonnelInformation"};

constinit const ClassInfo Classes::SyncPersonnelInformationTypeDataArea{
    .Name = "SyncPersonnelInformationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncPersonnelInformationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncPersonnelInformationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncPersonnelInformationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::GetPersonnelClassType{
    .Name = "GetPersonnelClassType",
    .Kind = ClassKind::Message,
    .Members = kGetPersonnelClassTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetPersonnelClassType>,
    .XmlRootElement = "GetPersonnelClass"};

constinit const ClassInfo Classes::GetPersonnelClassTypeDataArea{
    .Name = "GetPersonnelClassTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetPersonnelClassTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetPersonnelClassTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetPersonnelClassTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowPersonnelClassType{
    .Name = "ShowPersonnelClassType",
    .Kind = ClassKind::Message,
    .Members = kShowPersonnelClassTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowPersonnelClassType>,
    .XmlRootElement = "ShowPersonnelClass"};

constinit const ClassInfo Classes::ShowPersonnelClassTypeDataArea{
    .Name = "ShowPersonnelClassTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowPersonnelClassTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowPersonnelClassTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowPersonnelClassTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessPersonnelClassType{
    .Name = "ProcessPersonnelClassType",
    .Kind = ClassKind::Message,
    .Members = kProcessPersonnelClassTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessPersonnelClassType>,
    .XmlRootElement = "ProcessPersonnelClass"};

constinit const ClassInfo Classes::ProcessPersonnelClassTypeDataArea{
    .Name = "ProcessPersonnelClassTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessPersonnelClassTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessPersonnelClassTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessPersonnelClassTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgePersonnelClassType{
    .Name = "AcknowledgePersonnelClassType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgePersonnelClassTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgePersonnelClassType>,
    .XmlRootElement = "AcknowledgePersonnelClass"};

constinit const ClassInfo Classes::AcknowledgePersonnelClassTypeDataArea{
    .Name = "AcknowledgePersonnelClassTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgePersonnelClassTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgePersonnelClassTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgePersonnelClassTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangePersonnelClassType{
    .Name = "ChangePersonnelClassType",
    .Kind = ClassKind::Message,
    .Members = kChangePersonnelClassTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangePersonnelClassType>,
    .XmlRootElement = "ChangePersonnelClass"};

constinit const ClassInfo Classes::ChangePersonnelClassTypeDataArea{
    .Name = "ChangePersonnelClassTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangePersonnelClassTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangePersonnelClassTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangePersonnelClassTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondPersonnelClassType{
    .Name = "RespondPersonnelClassType",
    .Kind = ClassKind::Message,
    .Members = kRespondPersonnelClassTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondPersonnelClassType>,
    .XmlRootElement = "RespondPersonnelClass"};

constinit const ClassInfo Classes::RespondPersonnelClassTypeDataArea{
    .Name = "RespondPersonnelClassTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondPersonnelClassTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondPersonnelClassTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondPersonnelClassTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelPersonnelClassType{
    .Name = "CancelPersonnelClassType",
    .Kind = ClassKind::Message,
    .Members = kCancelPersonnelClassTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelPersonnelClassType>,
    .XmlRootElement = "CancelPersonnelClass"};

constinit const ClassInfo Classes::CancelPersonnelClassTypeDataArea{
    .Name = "CancelPersonnelClassTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelPersonnelClassTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelPersonnelClassTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelPersonnelClassTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncPersonnelClassType{
    .Name = "SyncPersonnelClassType",
    .Kind = ClassKind::Message,
    .Members = kSyncPersonnelClassTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncPersonnelClassType>,
    .XmlRootElement = "SyncPersonnelClass"};

constinit const ClassInfo Classes::SyncPersonnelClassTypeDataArea{
    .Name = "SyncPersonnelClassTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncPersonnelClassTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncPersonnelClassTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncPersonnelClassTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::GetPersonType{
    .Name = "GetPersonType",
    .Kind = ClassKind::Message,
    .Members = kGetPersonTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetPersonType>,
    .XmlRootElement = "GetPerson"};

constinit const ClassInfo Classes::GetPersonTypeDataArea{
    .Name = "GetPersonTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetPersonTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetPersonTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetPersonTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowPersonType{
    .Name = "ShowPersonType",
    .Kind = ClassKind::Message,
    .Members = kShowPersonTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowPersonType>,
    .XmlRootElement = "ShowPerson"};

constinit const ClassInfo Classes::ShowPersonTypeDataArea{
    .Name = "ShowPersonTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowPersonTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowPersonTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowPersonTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessPersonType{
    .Name = "ProcessPersonType",
    .Kind = ClassKind::Message,
    .Members = kProcessPersonTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessPersonType>,
    .XmlRootElement = "ProcessPerson"};

constinit const ClassInfo Classes::ProcessPersonTypeDataArea{
    .Name = "ProcessPersonTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessPersonTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessPersonTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessPersonTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgePersonType{
    .Name = "AcknowledgePersonType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgePersonTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgePersonType>,
    .XmlRootElement = "AcknowledgePerson"};

constinit const ClassInfo Classes::AcknowledgePersonTypeDataArea{
    .Name = "AcknowledgePersonTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgePersonTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgePersonTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgePersonTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangePersonType{
    .Name = "ChangePersonType",
    .Kind = ClassKind::Message,
    .Members = kChangePersonTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangePersonType>,
    .XmlRootElement = "ChangePerson"};

constinit const ClassInfo Classes::ChangePersonTypeDataArea{
    .Name = "ChangePersonTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangePersonTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangePersonTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangePersonTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondPersonType{
    .Name = "RespondPersonType",
    .Kind = ClassKind::Message,
    .Members = kRespondPersonTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondPersonType>,
    .XmlRootElement = "RespondPerson"};

constinit const ClassInfo Classes::RespondPersonTypeDataArea{
    .Name = "RespondPersonTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondPersonTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondPersonTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondPersonTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelPersonType{
    .Name = "CancelPersonType",
    .Kind = ClassKind::Message,
    .Members = kCancelPersonTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelPersonType>,
    .XmlRootElement = "CancelPerson"};

constinit const ClassInfo Classes::CancelPersonTypeDataArea{
    .Name = "CancelPersonTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelPersonTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelPersonTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelPersonTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::SyncPersonType{
    .Name = "SyncPersonType",
    .Kind = ClassKind::Message,
    .Members = kSyncPersonTypeMembers,
    .Ops = &ObjectOpsFor<v0600::SyncPersonType>,
    .XmlRootElement = "SyncPerson"};

constinit const ClassInfo Classes::SyncPersonTypeDataArea{
    .Name = "SyncPersonTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kSyncPersonTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::SyncPersonTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::SyncPersonTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::GetQualificationTestSpecificationType{
    .Name = "GetQualificationTestSpecificationType",
    .Kind = ClassKind::Message,
    .Members = kGetQualificationTestSpecificationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::GetQualificationTestSpecificationType>,
    .XmlRootElement = "GetQualificationTestSpecification"};

constinit const ClassInfo Classes::GetQualificationTestSpecificationTypeDataArea{
    .Name = "GetQualificationTestSpecificationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kGetQualificationTestSpecificationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::GetQualificationTestSpecificationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::GetQualificationTestSpecificationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ShowQualificationTestSpecificationType{
    .Name = "ShowQualificationTestSpecificationType",
    .Kind = ClassKind::Message,
    .Members = kShowQualificationTestSpecificationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ShowQualificationTestSpecificationType>,
    .XmlRootElement = "ShowQualificationTestSpecification"};

constinit const ClassInfo Classes::ShowQualificationTestSpecificationTypeDataArea{
    .Name = "ShowQualificationTestSpecificationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kShowQualificationTestSpecificationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ShowQualificationTestSpecificationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ShowQualificationTestSpecificationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ProcessQualificationTestSpecificationType{
    .Name = "ProcessQualificationTestSpecificationType",
    .Kind = ClassKind::Message,
    .Members = kProcessQualificationTestSpecificationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessQualificationTestSpecificationType>,
    .XmlRootElement = "ProcessQualificationTestSpecification"};

constinit const ClassInfo Classes::ProcessQualificationTestSpecificationTypeDataArea{
    .Name = "ProcessQualificationTestSpecificationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kProcessQualificationTestSpecificationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ProcessQualificationTestSpecificationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ProcessQualificationTestSpecificationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::AcknowledgeQualificationTestSpecificationType{
    .Name = "AcknowledgeQualificationTestSpecificationType",
    .Kind = ClassKind::Message,
    .Members = kAcknowledgeQualificationTestSpecificationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeQualificationTestSpecificationType>,
    .XmlRootElement = "AcknowledgeQualificationTestSpecification"};

constinit const ClassInfo Classes::AcknowledgeQualificationTestSpecificationTypeDataArea{
    .Name = "AcknowledgeQualificationTestSpecificationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kAcknowledgeQualificationTestSpecificationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::AcknowledgeQualificationTestSpecificationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::AcknowledgeQualificationTestSpecificationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::ChangeQualificationTestSpecificationType{
    .Name = "ChangeQualificationTestSpecificationType",
    .Kind = ClassKind::Message,
    .Members = kChangeQualificationTestSpecificationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeQualificationTestSpecificationType>,
    .XmlRootElement = "ChangeQualificationTestSpecification"};

constinit const ClassInfo Classes::ChangeQualificationTestSpecificationTypeDataArea{
    .Name = "ChangeQualificationTestSpecificationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kChangeQualificationTestSpecificationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::ChangeQualificationTestSpecificationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::ChangeQualificationTestSpecificationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::RespondQualificationTestSpecificationType{
    .Name = "RespondQualificationTestSpecificationType",
    .Kind = ClassKind::Message,
    .Members = kRespondQualificationTestSpecificationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::RespondQualificationTestSpecificationType>,
    .XmlRootElement = "RespondQualificationTestSpecification"};

constinit const ClassInfo Classes::RespondQualificationTestSpecificationTypeDataArea{
    .Name = "RespondQualificationTestSpecificationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kRespondQualificationTestSpecificationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::RespondQualificationTestSpecificationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::RespondQualificationTestSpecificationTypeDataArea>,
    .XmlAnonymous = true};

constinit const ClassInfo Classes::CancelQualificationTestSpecificationType{
    .Name = "CancelQualificationTestSpecificationType",
    .Kind = ClassKind::Message,
    .Members = kCancelQualificationTestSpecificationTypeMembers,
    .Ops = &ObjectOpsFor<v0600::CancelQualificationTestSpecificationType>,
    .XmlRootElement = "CancelQualificationTestSpecification"};

constinit const ClassInfo Classes::CancelQualificationTestSpecificationTypeDataArea{
    .Name = "CancelQualificationTestSpecificationTypeDataArea",
    .Kind = ClassKind::DataArea,
    .Members = kCancelQualificationTestSpecificationTypeDataAreaMembers,
    .Ops = &ObjectOpsFor<v0600::CancelQualificationTestSpecificationTypeDataArea>,
    .BoxOperations = &BoxOpsFor<v0600::CancelQualificationTestSpecificationTypeDataArea>,
    .XmlAnonymous = true};

}  // namespace Zyvo::Isa95::B2MML::v0600
