// Behaviour of the generated classes: construction, copies, equality, and the one derived member.

#include <gtest/gtest.h>

#include "isa95/b2mml/generated/BatchInformation.hpp"
#include "isa95/b2mml/generated/WorkAlert.hpp"
#include "isa95/b2mml/generated/WorkDefinition.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {
namespace {

// Why a member of a new object is not in its initial state, or empty when it is.
std::string NotInitial(const MemberInfo& m, const void* object) {
    const void* field = m.FieldOf(object);
    bool initial = true;
    switch (m.Value) {
        case ValueKind::Object:
            initial =
                m.IsList() ? !m.Class->ListOperations->Present(field) : !m.Class->BoxOperations->Value(field);
            break;
        case ValueKind::Text:
        case ValueKind::ForeignElement:
            initial = m.IsList() ? !static_cast<const List<std::string>*>(field)->has_value()
                                 : !static_cast<const std::optional<std::string>*>(field)->has_value();
            break;
        case ValueKind::AnyItem:
            initial = !static_cast<const List<AnyItem>*>(field)->has_value();
            break;
        case ValueKind::Boolean:
            initial = !*static_cast<const bool*>(field);
            break;
        case ValueKind::Decimal:
            initial = *static_cast<const Decimal*>(field) == Decimal();
            break;
        case ValueKind::DateTime:
            initial = *static_cast<const DateTime*>(field) == DateTime();
            break;
        case ValueKind::ResponseCode:
            initial = *static_cast<const TransResponseCodeType*>(field) == TransResponseCodeType::Always;
            break;
    }
    return initial ? std::string() : std::string(m.Name);
}

TEST(Model, EveryNewObjectHasEveryMemberAbsent) {
    for (const ClassInfo* c : AllClasses()) {
        void* object = c->Ops->New();
        const ClassInfo* level = c;
        void* part = object;
        while (level != nullptr) {
            for (const MemberInfo& m : level->Members) {
                if (m.Kind != MemberKind::Derived) {
                    EXPECT_EQ(NotInitial(m, part), "") << c->Name;
                }
            }
            part = level->Base ? level->ToBase(part) : nullptr;
            level = level->Base;
        }
        c->Ops->Delete(object);
    }
    DateTime earliest;
    EXPECT_EQ(earliest.ToString(), "0001-01-01T00:00:00");
    EXPECT_EQ(Decimal().ToString(), "0");
}

TEST(Model, DescriptionsAddressTheMembersOfAnObject) {
    WorkDirectiveType directive;
    const ClassInfo& info = ClassOf<WorkDirectiveType>();
    EXPECT_EQ(&info, FindClass("WorkDirectiveType"));
    EXPECT_EQ(info.XmlRootElement, "WorkDirective");
    EXPECT_EQ(info.Members.front().Field(&directive), &directive.ID);
    EXPECT_EQ(info.Members.back().Field(&directive), &directive.WorkDirective);

    WorkTypeType workType;
    const ClassInfo& enumeration = ClassOf<WorkTypeType>();
    EXPECT_EQ(enumeration.Members[0].Field(&workType), &workType.OtherValue);
    const ClassInfo* code = enumeration.Base->Base;
    ASSERT_EQ(code, &ClassOf<CodeType>());
    void* asCode = enumeration.Base->ToBase(enumeration.ToBase(&workType));
    EXPECT_EQ(code->Members.back().Field(asCode), &workType.Value);
}

TEST(Model, CopiesAreDeepAndCompareByValue) {
    WorkDirectiveType directive;
    directive.ID.emplace().Value = "step-1";
    auto& scope = directive.HierarchyScope.emplace();
    scope.EquipmentID.emplace().Value = "line";
    scope.HierarchyScope.emplace().HierarchyScope.emplace().EquipmentID.emplace().Value = "cell";
    auto& child = directive.WorkDirective.emplace().emplace_back();
    child.Parameter.emplace().emplace_back().Parameter.emplace().emplace_back().ID.emplace().Value = "inner";
    child.Description.emplace();

    WorkDirectiveType copy = directive;
    EXPECT_EQ(copy, directive);
    (*(*copy.WorkDirective)[0].Parameter)[0].Parameter->at(0).ID->Value = "changed";
    copy.HierarchyScope->HierarchyScope->HierarchyScope->EquipmentID->Value = "other";
    EXPECT_NE(copy, directive);
    EXPECT_EQ((*(*directive.WorkDirective)[0].Parameter)[0].Parameter->at(0).ID->Value, "inner");
    EXPECT_EQ(directive.HierarchyScope->HierarchyScope->HierarchyScope->EquipmentID->Value, "cell");

    WorkDirectiveType moved = std::move(copy);
    EXPECT_EQ(moved.ID->Value, "step-1");
    copy = directive;
    EXPECT_EQ(copy, directive);
}

TEST(Model, AbsentAndEmptyAreDifferent) {
    WorkDirectiveType absent, empty;
    empty.Parameter.emplace();
    EXPECT_NE(absent, empty);
    EXPECT_TRUE(empty.Parameter && empty.Parameter->empty());
    absent.Parameter = std::vector<ParameterType>{};
    EXPECT_EQ(absent, empty);
    absent.Parameter = std::nullopt;
    EXPECT_FALSE(absent.Parameter);

    WorkDirectiveType withId;
    withId.ID.emplace();
    EXPECT_NE(withId, WorkDirectiveType());
    withId.ID.reset();
    EXPECT_EQ(withId, WorkDirectiveType());
    EXPECT_THROW(withId.ID.value(), InvalidOperationException);
    EXPECT_THROW(withId.Parameter.value(), InvalidOperationException);
}

TEST(Model, DerivedValueClassesKeepTheirBaseMembers) {
    VersionType version;
    version.Value = "2";
    version.schemeID = "semver";
    IdentifierType& asIdentifier = version;
    EXPECT_EQ(asIdentifier.Value, "2");

    WorkTypeType workType;
    workType.Value = "Other";
    workType.OtherValue = "Inspection";
    workType.listID = "work types";
    WorkTypeType same = workType;
    EXPECT_EQ(same, workType);
    same.OtherValue = "Repair";
    EXPECT_NE(same, workType);

    // A class with a choice of any class: items hold objects of the alternatives.
    EquipmentElementType element;
    EquipmentElementIDType id;
    id.Value = "E-1";
    element.Items.emplace().emplace_back(id);
    element.Items->emplace_back(EquipmentElementType());
    ASSERT_NE((*element.Items)[0].As<EquipmentElementIDType>(), nullptr);
    EXPECT_EQ((*element.Items)[0].As<EquipmentElementIDType>()->Value, "E-1");
    EXPECT_EQ((*element.Items)[1].As<EquipmentElementIDType>(), nullptr);
    EquipmentElementType copy = element;
    EXPECT_EQ(copy, element);
}

TEST(Model, AcknowledgeWorkAlertActionCode) {
    AcknowledgeWorkAlertType message;
    EXPECT_FALSE(message.actionCode());
    auto& area = message.DataArea.emplace();
    EXPECT_FALSE(message.actionCode());
    auto& acknowledge = area.Acknowledge.emplace();
    EXPECT_FALSE(message.actionCode());
    acknowledge.ResponseCriteria.emplace();
    EXPECT_FALSE(message.actionCode());
    acknowledge.ResponseCriteria->emplace_back();
    EXPECT_FALSE(message.actionCode());
    auto& expression = acknowledge.ResponseCriteria->front().ResponseExpression.emplace();
    EXPECT_FALSE(message.actionCode());
    expression.actionCode = "Add";
    expression.Value = "WorkAlert[1]";
    acknowledge.ResponseCriteria->emplace_back().ResponseExpression.emplace().actionCode = "Delete";
    EXPECT_EQ(message.actionCode(), "Add");

    const ClassInfo& info = ClassOf<AcknowledgeWorkAlertType>();
    ASSERT_EQ(info.Members.size(), 5u);
    EXPECT_EQ(info.Members[4].Name, "actionCode");
    EXPECT_EQ(info.Members[4].Kind, MemberKind::Derived);
    EXPECT_EQ(info.Members[4].Derive(&message), "Add");
}

}  // namespace
}  // namespace Zyvo::Isa95::B2MML::v0600
