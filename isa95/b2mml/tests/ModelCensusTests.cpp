// The shape of the whole class family, counted from the class descriptions.

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>

#include "isa95/b2mml/ClassInfo.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {
namespace {

// A kind without classes gets no entry here; the caller reads through operator[], which then
// yields 0 and fails as an ordinary mismatch.
std::map<ClassKind, int> CountClassesByKind() {
    std::map<ClassKind, int> counts;
    for (const ClassInfo* c : AllClasses()) ++counts[c->Kind];
    return counts;
}

// Visits only the members that each class declares itself, so an inherited member is counted once,
// at its declaring class, and not again for every subclass. The predicate receives that class
// along with the member.
template <class Predicate>
int CountMembers(Predicate predicate) {
    int count = 0;
    for (const ClassInfo* c : AllClasses()) {
        for (const MemberInfo& m : c->Members) count += predicate(*c, m) ? 1 : 0;
    }
    return count;
}

// Does not search the base classes. The result points into the member list of the class and is
// null when the name is not there.
const MemberInfo* OwnMember(const ClassInfo& c, std::string_view name) {
    for (const MemberInfo& m : c.Members) {
        if (m.Name == name) return &m;
    }
    return nullptr;
}

// A shorthand over CountMembers for predicates that look at the kind alone.
int CountMembersOfKind(MemberKind kind) {
    return CountMembers([kind](const ClassInfo&, const MemberInfo& m) { return m.Kind == kind; });
}

// An element member whose XML form is more than "a single element named like the member".
bool NeedsElementBinding(const MemberInfo& m) {
    // A repeated element counts even when its name equals the member name. Wrapped lists,
    // attributes and the other kinds do not count, and the caller treats choices separately.
    if (m.Kind == MemberKind::RepeatedElement) return true;
    if (m.Kind != MemberKind::Element) return false;
    // One reason is enough: LinkType1 qualifies because its element is called LinkType. An
    // XmlOrder below 0 means that no explicit position is given.
    return m.XmlName != m.Name || !m.XmlType.empty() || m.XmlNillable || m.XmlOrder >= 0;
}

// These totals describe the whole model, so adding or removing a class means changing its kind's
// count and the overall size together.
TEST(ModelCensus, ClassesByKind) {
    auto counts = CountClassesByKind();
    const std::pair<ClassKind, int> expected[] = {
        {ClassKind::BaseValue, 9},        {ClassKind::Identifier, 74},  {ClassKind::PlainCode, 14},
        {ClassKind::EnumerationBase, 43}, {ClassKind::Enumeration, 43}, {ClassKind::DateTime, 26},
        {ClassKind::ValueSubclass, 22},   {ClassKind::Message, 419},    {ClassKind::DataArea, 419},
        {ClassKind::Object, 289},
    };
    for (auto [kind, count] : expected) {
        EXPECT_EQ(counts[kind], count) << static_cast<int>(kind);
    }
    // The ten counts above add up to 1358 as well, so a class of any further kind would show up
    // here even though the table does not mention it.
    EXPECT_EQ(AllClasses().size(), 1358u);
}

// Checks the inheritance rules of the value classes: which classes are roots, what each kind
// derives from, and which kinds add members of their own.
TEST(ModelCensus, BaseValueClassesAndTheirSubclasses) {
    std::set<std::string_view> bases;
    std::map<std::string_view, int> subclasses;
    for (const ClassInfo* c : AllClasses()) {
        if (c->Kind == ClassKind::BaseValue) {
            bases.insert(c->Name);
            EXPECT_EQ(c->Base, nullptr);
        }
        // Relies on every value subclass having a base. The six totals expected below add up to
        // 22, the count of this kind in ClassesByKind.
        if (c->Kind == ClassKind::ValueSubclass) ++subclasses[c->Base->Name];
        if (c->Kind == ClassKind::Identifier) {
            EXPECT_EQ(c->Base->Name, "IdentifierType");
        }
        if (c->Kind == ClassKind::DateTime) {
            EXPECT_EQ(c->Base->Name, "DateTimeType");
        }
        // Both kinds sit directly on CodeType. An enumeration is one step further down, with its
        // EnumerationBase class in between.
        if (c->Kind == ClassKind::PlainCode || c->Kind == ClassKind::EnumerationBase) {
            EXPECT_EQ(c->Base->Name, "CodeType");
        }
        if (c->Kind == ClassKind::Enumeration) {
            EXPECT_EQ(c->Base->Kind, ClassKind::EnumerationBase) << c->Name;
            // Asserted before Members[0] is read, as an empty list has no first member. OtherValue
            // is the single member an enumeration adds to its base.
            ASSERT_EQ(c->Members.size(), 1u) << c->Name;
            EXPECT_EQ(c->Members[0].Name, "OtherValue");
        }
        if (c->Kind == ClassKind::EnumerationBase) {
            // The name check at the end of this test cuts the "1" out by its position, so it
            // depends on this suffix.
            EXPECT_TRUE(c->Name.ends_with("1Type")) << c->Name;
        }
        if (c->Kind == ClassKind::Identifier || c->Kind == ClassKind::DateTime ||
            c->Kind == ClassKind::PlainCode || c->Kind == ClassKind::EnumerationBase) {
            // Classes of these four kinds carry only what they inherit from their base.
            EXPECT_TRUE(c->Members.empty()) << c->Name;
        }
    }
    // TransExpression1Type belongs here in spite of its "1Type" ending; it is a base value and not
    // the base of an enumeration.
    EXPECT_EQ(bases, (std::set<std::string_view>{"IdentifierType", "CodeType", "TextType", "NameType",
                                                 "DateTimeType", "NumericType", "MeasureType",
                                                 "AnyGenericValueType", "TransExpression1Type"}));
    EXPECT_EQ(subclasses, (std::map<std::string_view, int>{{"TextType", 6},
                                                           {"NumericType", 6},
                                                           {"MeasureType", 6},
                                                           {"AnyGenericValueType", 2},
                                                           {"NameType", 1},
                                                           {"TransExpression1Type", 1}}));
    // Enumeration classes are named like their base without the "1", with two exceptions.
    for (const ClassInfo* c : AllClasses()) {
        if (c->Kind != ClassKind::Enumeration || c->Name == "LifeCycleStateType" ||
            c->Name == "SequenceOrderType") {
            continue;
        }
        std::string expected(c->Base->Name);
        // "1Type" is five characters long, so size - 5 is the index of the "1". For a base named
        // AB1Type the size is 7, index 2 is erased and ABType remains.
        expected.erase(expected.size() - 5, 1);
        EXPECT_EQ(c->Name, expected);
    }
}

// Pins the number of members of each kind, counted at the declaring class.
TEST(ModelCensus, MembersByKind) {
    const std::pair<MemberKind, int> expected[] = {
        {MemberKind::Element, 2150},  {MemberKind::RepeatedElement, 1347}, {MemberKind::WrappedList, 177},
        {MemberKind::Attribute, 938}, {MemberKind::TextContent, 9},        {MemberKind::MixedText, 1},
        {MemberKind::Choice, 5},      {MemberKind::AnyElement, 2},         {MemberKind::PresenceFlag, 9},
        {MemberKind::Derived, 1},
    };
    int stored = 0;
    for (auto [kind, count] : expected) {
        EXPECT_EQ(CountMembersOfKind(kind), count) << static_cast<int>(kind);
        // Derived members are left out of the sum, which therefore covers the other nine kinds.
        if (kind != MemberKind::Derived) stored += CountMembersOfKind(kind);
    }
    EXPECT_EQ(stored, 4638);
    // Asking for Element as well as Boolean keeps the presence flags out, as they are Boolean too.
    EXPECT_EQ(CountMembers([](const ClassInfo&, const MemberInfo& m) {
                  return m.Kind == MemberKind::Element && m.Value == ValueKind::Boolean;
              }),
              7);
    EXPECT_EQ(CountMembers([](const ClassInfo&, const MemberInfo& m) { return m.XmlType == "duration"; }), 7);
}

// Checks each message class with its data area, then the first member of the data areas, which is
// the verb, and last some nouns whose class has a longer name.
TEST(ModelCensus, MessageClassesAndDataAreas) {
    int messages = 0;
    for (const ClassInfo* c : AllClasses()) {
        if (c->Kind != ClassKind::Message) continue;
        ++messages;
        // These two messages have only the application area and the data area; releaseID and
        // versionID are absent, so the checks on positions 2 and 3 must be skipped for them.
        bool shortForm = c->Name == "ConfirmBODType" || c->Name == "CancelPersonnelInformationType";
        // Fixes the size before any position is read. AcknowledgeWorkAlertType has a fifth member,
        // which the checks below do not look at.
        ASSERT_EQ(c->Members.size(), shortForm ? 2u : (c->Name == "AcknowledgeWorkAlertType" ? 5u : 4u))
            << c->Name;
        EXPECT_EQ(c->Members[0].Name, "ApplicationArea");
        EXPECT_EQ(c->Members[0].Class->Name, "TransApplicationAreaType");
        EXPECT_EQ(c->Members[1].Name, "DataArea");
        const ClassInfo* area = c->Members[1].Class;
        // The name is the full message name plus "DataArea", so ConfirmBODType leads to
        // ConfirmBODTypeDataArea.
        EXPECT_EQ(area->Name, std::string(c->Name) + "DataArea");
        EXPECT_TRUE(area->XmlAnonymous);
        // Position 0 holds the verb and position 1 the repeated noun; the loops further down index
        // both without testing the size again.
        ASSERT_EQ(area->Members.size(), 2u);
        EXPECT_EQ(area->Members[1].Kind, MemberKind::RepeatedElement);
        if (!shortForm) {
            EXPECT_EQ(c->Members[2].Name, "releaseID");
            EXPECT_EQ(c->Members[3].Name, "versionID");
        }
    }
    EXPECT_EQ(messages, 419);

    // The verb member of each data area.
    struct Verb {
        std::string_view Name;
        MemberKind Kind;
        std::string_view Class;  // empty for text items
        std::string_view Item;
    };
    // For a wrapped list Class is the class of the items and Item the element around each of them.
    // Plain verb elements have no item name.
    const Verb verbs[] = {
        {"Get", MemberKind::WrappedList, "", "Expression"},
        {"Show", MemberKind::Element, "TransShowType", ""},
        {"Process", MemberKind::Element, "TransProcessType", ""},
        {"Acknowledge", MemberKind::Element, "TransAcknowledgeType", ""},
        {"Change", MemberKind::Element, "TransChangeType", ""},
        {"Respond", MemberKind::Element, "TransRespondType", ""},
        {"Cancel", MemberKind::WrappedList, "TransActionCriteriaType", "ActionCriteria"},
        {"Sync", MemberKind::WrappedList, "TransActionCriteriaType", "ActionCriteria"},
    };
    std::map<std::string_view, int> perVerb;
    for (const ClassInfo* c : AllClasses()) {
        // The first member of this data area is none of the eight verbs, so it is left out here
        // and checked by name after the loop.
        if (c->Kind != ClassKind::DataArea || c->Name == "ConfirmBODTypeDataArea") continue;
        const MemberInfo& verb = c->Members[0];
        ++perVerb[verb.Name];
        for (const Verb& v : verbs) {
            // A verb missing from the table raises no failure in this loop, but it adds a key to
            // perVerb and fails the comparison of the maps.
            if (v.Name != verb.Name) continue;
            EXPECT_EQ(verb.Kind, v.Kind) << c->Name;
            // Text items have no class, so a null pointer is turned into an empty name before
            // comparing.
            EXPECT_EQ(verb.Class ? verb.Class->Name : std::string_view(), v.Class) << c->Name;
            EXPECT_EQ(verb.XmlItemName, v.Item) << c->Name;
            EXPECT_TRUE(c->Name.starts_with(v.Name)) << c->Name;
        }
    }
    // The totals add up to 418, one for each of the 419 data areas except the confirm one.
    EXPECT_EQ(perVerb, (std::map<std::string_view, int>{{"Get", 53},
                                                        {"Show", 53},
                                                        {"Process", 52},
                                                        {"Acknowledge", 52},
                                                        {"Change", 52},
                                                        {"Respond", 52},
                                                        {"Cancel", 52},
                                                        {"Sync", 52}}));
    const ClassInfo* confirm = FindClass("ConfirmBODTypeDataArea");
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->Members[0].Class->Name, "TransConfirmType");
    EXPECT_EQ(confirm->Members[1].Class->Name, "BODType");

    // The three test-specification nouns hold the matching specification class.
    const std::pair<std::string_view, std::string_view> testSpecs[] = {
        {"SyncEquipmentCapabilityTestSpecTypeDataArea", "EquipmentCapabilityTestSpecificationType"},
        {"GetPhysicalAssetCapabilityTestSpecTypeDataArea", "PhysicalAssetCapabilityTestSpecificationType"},
        {"GetMaterialTestSpecTypeDataArea", "MaterialTestSpecificationType"},
    };
    for (auto [area, item] : testSpecs) {
        const ClassInfo* c = FindClass(area);
        ASSERT_NE(c, nullptr) << area;
        EXPECT_EQ(c->Members[1].Class->Name, item);
    }
    // The key keeps the short noun although the class of the items is
    // MaterialTestSpecificationType.
    EXPECT_EQ(FindClass("GetMaterialTestSpecTypeDataArea")->Members[1].JsonKey, "materialTestSpec");
}

// Groups the attributes by XML type and then counts three attribute names that recur through the
// model.
TEST(ModelCensus, Attributes) {
    std::map<std::string_view, int> byXmlType;
    for (const ClassInfo* c : AllClasses()) {
        for (const MemberInfo& m : c->Members) {
            // An attribute without an explicit XML type is counted under "string". The five groups
            // add up to 938, the attribute count in MembersByKind.
            if (m.Kind == MemberKind::Attribute) ++byXmlType[m.XmlType.empty() ? "string" : m.XmlType];
        }
    }
    EXPECT_EQ(byXmlType,
              (std::map<std::string_view, int>{
                  {"normalizedString", 863}, {"string", 61}, {"anyURI", 9}, {"language", 4}, {"token", 1}}));
    auto named = [](std::string_view name) {
        return CountMembers([name](const ClassInfo&, const MemberInfo& m) {
            return m.Kind == MemberKind::Attribute && m.Name == name;
        });
    };
    // Equal to the number of message classes only by coincidence: two messages have no releaseID,
    // leaving 417, and the two classes checked below add theirs.
    EXPECT_EQ(named("releaseID"), 419);
    EXPECT_EQ(named("versionID"), 419);
    // As many as there are enumeration classes, each of which has OtherValue as its single own
    // member.
    EXPECT_EQ(named("OtherValue"), 43);
    for (std::string_view holder : {"TransactionProfileType", "SupportedActionType"}) {
        const ClassInfo* c = FindClass(holder);
        // In these two classes the pair stands at the end of the member list, not at fixed
        // positions 2 and 3 as in the messages.
        EXPECT_EQ(c->Members[c->Members.size() - 2].Name, "releaseID") << holder;
        EXPECT_EQ(c->Members.back().Name, "versionID") << holder;
    }
}

// Checks the link from both sides: the flags themselves, and the members that point to a flag.
// JsonRoundTripTests.cpp follows the same index when it fills objects.
TEST(ModelCensus, PresenceFlags) {
    std::set<std::string> flags;
    for (const ClassInfo* c : AllClasses()) {
        for (std::size_t i = 0; i < c->Members.size(); ++i) {
            const MemberInfo& m = c->Members[i];
            if (m.Kind == MemberKind::PresenceFlag) {
                flags.insert(std::string(c->Name) + "." + std::string(m.Name));
                EXPECT_EQ(m.Value, ValueKind::Boolean);
                // A flag has no XML name of its own; it only says whether its partner has a value.
                EXPECT_TRUE(m.XmlName.empty());
            }
            if (m.PresenceFlag >= 0) {
                // The index counts within the members of the same class, never of a base. The name
                // must agree too, so a wrong index is caught: Relative has to lead to
                // RelativeSpecified.
                const MemberInfo& flag = c->Members[static_cast<std::size_t>(m.PresenceFlag)];
                EXPECT_EQ(flag.Name, std::string(m.Name) + "Specified");
                // Only Boolean and response code values may have a flag.
                EXPECT_TRUE(m.Value == ValueKind::Boolean || m.Value == ValueKind::ResponseCode) << m.Name;
            }
        }
    }
    EXPECT_EQ(flags, (std::set<std::string>{
                         "TimeSpecificationType.RelativeSpecified",
                         "SupportedActionType.InformationUserSpecified",
                         "SupportedActionType.InformationProviderSpecified",
                         "SupportedActionType.InformationSenderSpecified",
                         "SupportedActionType.InformationReceiverSpecified",
                         "SupportedActionType.ObjectWildcardSupportedSpecified",
                         "SupportedActionType.PropertyWildcardSupportedSpecified",
                         "TransChangeType.responseCodeSpecified",
                         "TransProcessType.acknowledgeCodeSpecified",
                     }));
}

// Covers the members that carry a trailing "1" which their XML element does not have.
TEST(ModelCensus, MembersWithTheSuffixOne) {
    struct Suffixed {
        std::string_view Class, Member, Element, Type;
        bool List;
    };
    // In ten of the eleven rows the element has the same name as its class. Description1 of
    // GRecipeHeaderType is the exception.
    const Suffixed expected[] = {
        {"SampleType", "SampleType1", "SampleType", "CodeType", true},
        {"RecipeElementType", "RecipeElementType1", "RecipeElementType", "RecipeElementTypeType", false},
        {"LinkType", "LinkType1", "LinkType", "LinkTypeType", false},
        {"ProcedureChartElementType", "ProcedureChartElementType1", "ProcedureChartElementType",
         "ProcedureChartElementTypeType", false},
        {"ProcessElementParameterType", "ProcessElementParameterType1", "ProcessElementParameterType",
         "ProcessElementParameterTypeType", true},
        {"GRecipeHeaderType", "Description1", "Description", "DescriptionType", true},
        {"EquipmentElementType", "EquipmentElementType1", "EquipmentElementType", "EquipmentElementTypeType",
         false},
        {"EquipmentProceduralElementType", "EquipmentProceduralElementType1",
         "EquipmentProceduralElementType", "EquipmentProceduralElementTypeType", false},
        {"BatchListEntryType", "BatchListEntryType1", "BatchListEntryType", "BatchListEntryTypeType", false},
        {"GRecipeType", "GRecipeType1", "GRecipeType", "GRecipeTypeType", false},
        {"ProcessElementType", "ProcessElementType1", "ProcessElementType", "ProcessElementTypeType", false},
    };
    // Limited to the two element kinds. The total equals the number of rows above, so a renamed
    // element that is missing from the table changes it.
    int renamed = CountMembers([](const ClassInfo&, const MemberInfo& m) {
        return (m.Kind == MemberKind::Element || m.Kind == MemberKind::RepeatedElement) &&
               m.XmlName != m.Name;
    });
    EXPECT_EQ(renamed, 11);
    for (const Suffixed& s : expected) {
        const MemberInfo* found = OwnMember(*FindClass(s.Class), s.Member);
        ASSERT_NE(found, nullptr) << s.Member;
        EXPECT_EQ(found->XmlName, s.Element);
        EXPECT_EQ(found->Class->Name, s.Type);
        EXPECT_EQ(found->IsList(), s.List);
    }
    const ClassInfo* header = FindClass("GRecipeHeaderType");
    ASSERT_EQ(header->Members.size(), 9u);
    // The header states the position of each element explicitly, 0 to 8 in the order of the member
    // list. A member inserted in the middle must renumber those after it.
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(header->Members[i].XmlOrder, static_cast<int>(i));
    }
}

// Groups the wrapped lists by the name of their item element, then checks the five Items members
// that choose between elements.
TEST(ModelCensus, WrappedListsAndChoices) {
    std::map<std::string_view, int> items;
    for (const ClassInfo* c : AllClasses()) {
        for (const MemberInfo& m : c->Members) {
            if (m.Kind == MemberKind::WrappedList) ++items[m.XmlItemName];
        }
    }
    EXPECT_EQ(items["Expression"], 53);
    // The 52 Cancel and the 52 Sync data areas together.
    EXPECT_EQ(items["ActionCriteria"], 104);
    EXPECT_EQ(items.size(), 22u);  // Expression, ActionCriteria and the 20 record collections
    // Read after the size check on purpose: operator[] adds a missing key and would raise the
    // number of names. With 177 wrapped lists, less 53 and 104, 20 remain for 20 names, so each of
    // those names occurs once.
    EXPECT_EQ(items["WorkDirectiverRecord"], 1);

    struct Choice {
        std::string_view Class, Item;  // empty item class: items of any class
        std::size_t Alternatives;
    };
    const Choice choices[] = {
        {"SegmentDependencyType", "IdentifierType", 3},
        {"DataSetType", "", 2},
        {"EquipmentElementType", "", 2},
        {"EquipmentProceduralElementType", "", 2},
        {"BatchListEntryType", "", 2},
    };
    for (const Choice& choice : choices) {
        const MemberInfo* found = OwnMember(*FindClass(choice.Class), "Items");
        ASSERT_NE(found, nullptr) << choice.Class;
        const MemberInfo& items = *found;
        EXPECT_EQ(items.Kind, MemberKind::Choice);
        EXPECT_EQ(items.Class ? items.Class->Name : std::string_view(), choice.Item);
        // A choice whose alternatives share a class holds objects of it; otherwise the items are
        // AnyItem and the member names no class.
        EXPECT_EQ(items.Value, choice.Item.empty() ? ValueKind::AnyItem : ValueKind::Object);
        EXPECT_EQ(items.XmlChoices.size(), choice.Alternatives);
    }
}

// Counts the XML side of the model: type names, root elements, declared subclasses and element
// bindings.
TEST(ModelCensus, XmlBinding) {
    int named = 1;  // TransResponseCodeType, the enumeration
    int anonymous = 0, roots = 0, derivedDeclarations = 0;
    std::map<std::string_view, std::string_view> unusualRoots;
    std::map<std::string_view, std::size_t> derivedCounts;
    for (const ClassInfo* c : AllClasses()) {
        (c->XmlAnonymous ? anonymous : named) += 1;
        if (!c->XmlRootElement.empty()) {
            ++roots;
            // Usually the class is the root element name plus "Type". BatchParameterType is kept
            // as unusual because its root element is Parameter, which would give ParameterType.
            if (std::string(c->XmlRootElement) + "Type" != c->Name) unusualRoots[c->Name] = c->XmlRootElement;
        }
        derivedDeclarations += static_cast<int>(c->XmlDerived.size());
        // Classes that declare a single subclass are left out of the map and enter only the total.
        if (c->XmlDerived.size() > 1) derivedCounts[c->Name] = c->XmlDerived.size();
        for (const ClassInfo* d : c->XmlDerived) {
            // Climbs from the declared class until it meets c or runs out of bases. Running out
            // leaves null, which fails the comparison and names both classes. The walk starts at
            // the base, so a class declaring itself would fail too.
            const ClassInfo* base = d->Base;
            while (base != nullptr && base != c) base = base->Base;
            EXPECT_EQ(base, c) << d->Name << " declared by " << c->Name;
        }
        if (c->Kind == ClassKind::EnumerationBase) {
            EXPECT_EQ(c->XmlDerived.size(), 1u) << c->Name;
        }
    }
    // One more than the 1358 class descriptions, because the named count starts at 1 for the
    // enumeration that has no description.
    EXPECT_EQ(named + anonymous, 1359);
    EXPECT_EQ(named, 940);
    EXPECT_EQ(anonymous, 419);
    EXPECT_EQ(roots, 591);
    EXPECT_EQ(unusualRoots, (std::map<std::string_view, std::string_view>{
                                {"BatchEquipmentRequirementType", "EquipmentRequirement"},
                                {"BatchParameterType", "Parameter"},
                                {"BatchValueType", "Value"},
                                {"EquipmentElementPropertyType", "Property"},
                                {"BatchEquipmentClassIDType", "EquipmentClassID"},
                                {"BatchEquipmentIDType", "EquipmentID"},
                            }));
    // The map below accounts for 220 of these. The other 45 come from classes that declare exactly
    // one subclass, 43 of them enumeration bases.
    EXPECT_EQ(derivedDeclarations, 265);
    // CodeType declares indirect descendants too: 14 plain codes, 43 enumeration bases and 43
    // enumerations make 100.
    EXPECT_EQ(derivedCounts, (std::map<std::string_view, std::size_t>{{"CodeType", 100},
                                                                      {"IdentifierType", 74},
                                                                      {"DateTimeType", 26},
                                                                      {"TextType", 6},
                                                                      {"NumericType", 6},
                                                                      {"MeasureType", 6},
                                                                      {"AnyGenericValueType", 2}}));

    // Two counters, because a choice is one member with a binding for each alternative. The five
    // choices have 3 + 2 + 2 + 2 + 2 = 11 alternatives, which explains the difference of 6 between
    // the totals.
    int elementBindings = 0, boundMembers = 0;
    for (const ClassInfo* c : AllClasses()) {
        for (const MemberInfo& m : c->Members) {
            if (m.Kind == MemberKind::Choice) {
                elementBindings += static_cast<int>(m.XmlChoices.size());
                ++boundMembers;
            } else if (NeedsElementBinding(m)) {
                ++elementBindings;
                ++boundMembers;
            }
        }
    }
    EXPECT_EQ(elementBindings, 1401);
    EXPECT_EQ(boundMembers, 1395);
    EXPECT_EQ(CountMembersOfKind(MemberKind::TextContent) + CountMembersOfKind(MemberKind::MixedText), 10);
    // The same number as there are wrapped lists, so an item name that appears on another kind of
    // member is noticed.
    EXPECT_EQ(CountMembers([](const ClassInfo&, const MemberInfo& m) { return !m.XmlItemName.empty(); }),
              177);
    EXPECT_EQ(CountMembers([](const ClassInfo&, const MemberInfo& m) { return m.XmlNillable; }), 38);
    EXPECT_EQ(XmlNamespace, "http://www.mesa.org/xml/B2MML-V0600");
}

// Lists the nillable members by class. Six classes name theirs one by one, and in four nearly or
// fully all members are nillable.
TEST(ModelCensus, NillableElements) {
    std::map<std::string_view, std::set<std::string_view>> nillable;
    for (const ClassInfo* c : AllClasses()) {
        for (const MemberInfo& m : c->Members) {
            if (m.XmlNillable) nillable[c->Name].insert(m.Name);
        }
    }
    // Builds the expected set from the class itself, so a member added to one of these classes
    // must be nillable as well. Location in MaterialInformationType is the one member left out by
    // name.
    auto allMembersBut = [](std::string_view className, std::string_view except) {
        std::set<std::string_view> names;
        for (const MemberInfo& m : FindClass(className)->Members) {
            if (m.Name != except) names.insert(m.Name);
        }
        return names;
    };
    using Names = std::set<std::string_view>;
    EXPECT_EQ(nillable["ValueType"], (Names{"ValueString", "DataType", "UnitOfMeasure"}));
    EXPECT_EQ(nillable["ResultType"], (Names{"ValueString", "DataType", "UnitOfMeasure"}));
    EXPECT_EQ(nillable["QuantityValueType"], (Names{"QuantityString", "DataType", "UnitOfMeasure"}));
    EXPECT_EQ(nillable["TagSpecificationType"], (Names{"DataType", "UnitOfMeasure"}));
    EXPECT_EQ(nillable["SingleEventType"], (Names{"EventSubType"}));
    EXPECT_EQ(nillable["ChangeType"], (Names{"PrechangeData"}));
    EXPECT_EQ(nillable["OperationsCapabilityInformationType"],
              allMembersBut("OperationsCapabilityInformationType", ""));
    EXPECT_EQ(nillable["WorkAlertInformationType"], allMembersBut("WorkAlertInformationType", ""));
    EXPECT_EQ(nillable["WorkCapabilityInformationType"], allMembersBut("WorkCapabilityInformationType", ""));
    EXPECT_EQ(nillable["MaterialInformationType"], allMembersBut("MaterialInformationType", "Location"));
    // Ten classes are checked above. Reading a missing one through operator[] would add an empty
    // entry, but its own comparison would have failed already; an eleventh class with nillable
    // members fails here.
    EXPECT_EQ(nillable.size(), 10u);
}

// Gathers the keys of a class and all its bases, since they end up in the same JSON object. Keys
// such as releaseID and ReleaseId would fold to one entry, leaving the set smaller than the count.
TEST(ModelCensus, KeysOfAClassDifferBeyondLetterCase) {
    for (const ClassInfo* c : AllClasses()) {
        std::set<std::string> keys;
        std::size_t count = 0;
        for (const ClassInfo* level = c; level != nullptr; level = level->Base) {
            for (const MemberInfo& m : level->Members) {
                std::string key(m.JsonKey);
                // The cast to unsigned char is needed because std::tolower is undefined for
                // negative values other than EOF, and char may be signed.
                for (char& ch : key) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                keys.insert(key);
                ++count;
            }
        }
        EXPECT_EQ(keys.size(), count) << c->Name;
    }
}

// Strictly ascending names mean that the list is sorted and that no name occurs twice, so each
// lookup has one right answer.
TEST(ModelCensus, RegistryFindsEveryClassByName) {
    auto classes = AllClasses();
    for (std::size_t i = 1; i < classes.size(); ++i) {
        EXPECT_LT(classes[i - 1]->Name, classes[i]->Name);
    }
    for (const ClassInfo* c : classes) {
        // Compares addresses, so the lookup must return the very description from the list and not
        // an equal copy.
        EXPECT_EQ(FindClass(c->Name), c);
    }
    // An unknown name yields null, which the other tests rely on when they assert the result of
    // FindClass.
    EXPECT_EQ(FindClass("NoSuchType"), nullptr);
    EXPECT_EQ(FindClass(""), nullptr);
}

}  // namespace
}  // namespace Zyvo::Isa95::B2MML::v0600
