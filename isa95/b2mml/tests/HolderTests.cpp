// The holders of the model: objects of derived classes kept whole, the items of lists of base classes, and
// trees deeper than the stack could recurse.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <ranges>

#include "isa95/b2mml/Json.hpp"
#include "isa95/b2mml/generated/Common.hpp"
#include "isa95/b2mml/generated/WorkAlert.hpp"
#include "isa95/b2mml/generated/WorkDefinition.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {
namespace {

// Value and listID are members the base class CodeType has as well, while OtherValue belongs to
// WorkTypeType alone. A holder that sliced the object down to CodeType would therefore lose just
// OtherValue, which is why the tests look for it.
WorkTypeType Inspection() {
    WorkTypeType workType;
    workType.Value = "Other";
    workType.OtherValue = "Inspection";
    workType.listID = "work types";
    return workType;
}

// The cast is unchecked, so the code must really be the base part of a WorkTypeType; on a plain
// CodeType the read of OtherValue would be undefined. Call it where HeldClass or the way the
// object was built has settled the class.
const WorkTypeType& AsWorkType(const CodeType& code) { return static_cast<const WorkTypeType&>(code); }

TEST(Holders, ABoxKeepsAnObjectOfADerivedClassWhole) {
    TransChangeStatusType status;
    status.Code = Inspection();
    // HeldClass gives the class info of a held derived object, and null when the object is of the
    // declared class. This is an ASSERT because the casts below depend on it.
    ASSERT_EQ(HeldClass(&status.Code), &ClassOf<WorkTypeType>());
    EXPECT_EQ(status.Code->Value, "Other");  // the declared part, reached as usual
    EXPECT_EQ(AsWorkType(*status.Code).OtherValue, "Inspection");

    // Copies keep the class and all members; comparisons look at both.
    TransChangeStatusType copy = status;
    ASSERT_EQ(HeldClass(&copy.Code), &ClassOf<WorkTypeType>());
    EXPECT_EQ(AsWorkType(*copy.Code).OtherValue, "Inspection");
    EXPECT_EQ(copy, status);
    // Only the derived part of the copy changes here. The inequality that follows shows both that
    // the comparison reaches OtherValue and that the copy owns its object: a shared one would have
    // changed in status too.
    const_cast<WorkTypeType&>(AsWorkType(*copy.Code)).OtherValue = "Repair";
    EXPECT_NE(copy, status);
    TransChangeStatusType plain;
    plain.Code.emplace().Value = "Other";
    plain.Code->listID = "work types";
    EXPECT_NE(plain, status);  // the same declared part, but not the same object
    EXPECT_EQ(HeldClass(&plain.Code), nullptr);

    // Moves hand the object over; a new object of the declared class replaces it.
    TransChangeStatusType moved = std::move(copy);
    // "Repair" was written into copy, so finding it here shows that the edited object itself came
    // over. The read of copy after the move is intended: a box that was moved from is empty.
    EXPECT_EQ(AsWorkType(*moved.Code).OtherValue, "Repair");
    EXPECT_FALSE(copy.Code);
    moved.Code.emplace().Value = "Production";
    EXPECT_EQ(HeldClass(&moved.Code), nullptr);
    // Assignment takes over the class of the source, so the box goes from a plain CodeType back to
    // a WorkTypeType; otherwise the two could not compare equal.
    moved.Code = status.Code;
    EXPECT_EQ(moved.Code, status.Code);

    // Deeper derivations, where each level has a part of its own.
    Box<IdentifierType> id = VersionType();
    id->Value = "2";
    EXPECT_EQ(HeldClass(&id), &ClassOf<VersionType>());
    Box<IdentifierType> other = id;
    EXPECT_EQ(other->Value, "2");
}

TEST(Holders, ListsOfBaseClassesKeepEachItemWhole) {
    // The random edits below add offsets to these iterators, subtract them and index through them,
    // so random access is part of what the list promises.
    static_assert(std::ranges::random_access_range<List<CodeType>::Items>);
    // A list of WorkDirectiveType is a plain vector. Holder(i), used below to reach the box of an
    // item, belongs to the lists of base classes.
    static_assert(std::same_as<List<WorkDirectiveType>::Items, std::vector<WorkDirectiveType>>);
    TransChangeStatusType status;
    auto& reasons = status.Reason.emplace();
    reasons.push_back(Inspection());
    // emplace_back without an argument makes an item of the declared class, so one list now mixes
    // a WorkTypeType and a plain CodeType.
    reasons.emplace_back().Value = "Shift change";
    EXPECT_EQ(AsWorkType(reasons[0]).OtherValue, "Inspection");
    EXPECT_EQ(HeldClass(&reasons.Holder(0)), &ClassOf<WorkTypeType>());
    EXPECT_EQ(HeldClass(&reasons.Holder(1)), nullptr);

    TransChangeStatusType copy = status;
    EXPECT_EQ(copy, status);
    EXPECT_EQ(AsWorkType((*copy.Reason)[0]).OtherValue, "Inspection");
    std::vector<std::string> values;
    for (const CodeType& reason : *copy.Reason) values.push_back(reason.Value.value_or(""));
    EXPECT_EQ(values, (std::vector<std::string>{"Other", "Shift change"}));

    WorkAlertDefinitionType definition;
    // A plain vector of the base class can be assigned to such a list, and its two default items
    // count although they hold nothing.
    definition.Category = std::vector<IdentifierType>(2);
    EXPECT_EQ(definition.Category->size(), 2u);
}

// Random edits of a list of a base class beside a plain vector of what each item should be.
TEST(Holders, HeldItemsBehaveLikeAVector) {
    struct Expected {
        std::string Value;
        std::optional<std::string> OtherValue;  // present for a WorkTypeType
    };
    // An ASSERT that fails in here leaves the lambda, not the test, so the caller has to look at
    // HasFatalFailure afterwards.
    auto check = [](const HeldItems<CodeType>& items, const std::vector<Expected>& expected) {
        ASSERT_EQ(items.size(), expected.size());
        ASSERT_EQ(items.empty(), expected.empty());
        ASSERT_EQ(static_cast<std::size_t>(items.end() - items.begin()), expected.size());
        std::size_t i = 0;
        for (const CodeType& item : items) {
            const Expected& e = expected[i];
            ASSERT_EQ(item.Value, e.Value) << i;
            // Iterator and index must lead to the same object, not to equal copies, or an edit
            // through one would not be seen through the other.
            ASSERT_EQ(&items[i], &item);
            bool derived = HeldClass(&items.Holder(i)) != nullptr;
            ASSERT_EQ(derived, e.OtherValue.has_value()) << i;
            if (derived) {
                ASSERT_EQ(AsWorkType(item).OtherValue, e.OtherValue) << i;
            }
            ++i;
        }
    };
    // The fixed seed makes a failing step repeat from run to run with the same standard library;
    // how the distribution maps the numbers may differ between libraries.
    std::mt19937 random(77);
    // Gives an index from 0 to n - 1. n must be at least 1, since n - 1 would wrap around for 0.
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    HeldItems<CodeType> items;
    std::vector<Expected> expected;
    for (int step = 0; step < 3000; ++step) {
        std::string text = "v" + std::to_string(step);
        // An empty list draws from cases 0 to 2, which add an item. Cases 3 to 7 need one to work
        // on, and 8 falls to the default.
        switch (pick(expected.empty() ? 3 : 9)) {
            case 0: {
                CodeType code;
                code.Value = text;
                items.push_back(code);
                expected.push_back({text, std::nullopt});
                break;
            }
            case 1: {
                WorkTypeType workType;
                workType.Value = text;
                workType.OtherValue = "o" + text;
                items.push_back(std::move(workType));
                expected.push_back({text, "o" + text});
                break;
            }
            case 2:
                items.emplace_back().Value = text;
                expected.push_back({text, std::nullopt});
                break;
            case 3:
                items.pop_back();
                expected.pop_back();
                break;
            case 4: {
                std::size_t at = pick(expected.size());
                items.erase(items.begin() + static_cast<std::ptrdiff_t>(at));
                expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at));
                break;
            }
            case 5: {
                // The range stays inside the list: with 5 items and from = 3, count is 0, 1 or 2.
                // A count of 0 also tries the erasing of an empty range.
                std::size_t from = pick(expected.size()), count = pick(expected.size() - from + 1);
                auto first = items.cbegin() + static_cast<std::ptrdiff_t>(from);
                items.erase(first, first + static_cast<std::ptrdiff_t>(count));
                auto firstExpected = expected.begin() + static_cast<std::ptrdiff_t>(from);
                expected.erase(firstExpected, firstExpected + static_cast<std::ptrdiff_t>(count));
                break;
            }
            case 6: {
                std::size_t at = pick(expected.size());
                // The write goes through the base class and must leave the class and OtherValue of
                // the item alone, so the model changes its Value only.
                items.begin()[static_cast<std::ptrdiff_t>(at)].Value = text;
                expected[at].Value = text;
                break;
            }
            case 7: {
                // The copy is changed, restored and moved back, so the model needs no edit; the
                // check after the switch then proves that nothing was lost. "changed" can't equal
                // an item's text, as those begin with "v".
                HeldItems<CodeType> copy = items;
                ASSERT_TRUE(copy == items);
                std::size_t at = pick(expected.size());
                copy.at(at).Value = "changed";
                ASSERT_FALSE(copy == items);
                copy.at(at).Value = items[at].Value;
                ASSERT_TRUE(copy == items);
                items = std::move(copy);
                break;
            }
            default:
                // Clears in about one of 450 steps (1/9 times 1/50), so that lists have time to
                // grow in between.
                if (pick(50) == 0) {
                    items.clear();
                    expected.clear();
                }
                break;
        }
        check(items, expected);
        if (HasFatalFailure()) FAIL() << "step " << step;
    }
    // Standard algorithms work on the items.
    auto last = [](const CodeType& c) { return c.Value == "v2999"; };
    // "v2999" is the text of the last step, which may have added no item, so the model decides
    // whether it is to be found.
    bool expectedLast = std::ranges::find(expected, std::string("v2999"), &Expected::Value) != expected.end();
    EXPECT_EQ(std::find_if(items.begin(), items.end(), last) != items.end(), expectedLast);
}

// Trees built in code as deep as memory allows: copied, compared, refused by the writer and destroyed, all
// without recursing level by level.
TEST(Holders, TreesOfAnyDepthCopyCompareAndDestroy) {
    constexpr int boxLevels = 1'000'000;
    HierarchyScopeType scope;
    HierarchyScopeType* deepest = &scope;
    // Each level lives in the box of the one above, so the pointer stays good while deeper levels
    // are added.
    for (int i = 0; i < boxLevels; ++i) deepest = &deepest->HierarchyScope.emplace();
    // The one value of the tree sits at its far end, so a copy or comparison that stopped early
    // would miss it.
    deepest->EquipmentID.emplace().Value = "cell";

    constexpr int listLevels = 300'000;
    ParameterType parameter;
    ParameterType* last = &parameter;
    for (int i = 0; i < listLevels; ++i) last = &last->Parameter.emplace().emplace_back();
    last->ID.emplace().Value = "inner";

    {
        // The copies live in a block of their own, so both deep trees are also destroyed here,
        // before the writer is tried.
        HierarchyScopeType scopeCopy = scope;
        ParameterType parameterCopy = parameter;
        EXPECT_TRUE(scopeCopy == scope);
        EXPECT_TRUE(parameterCopy == parameter);
        HierarchyScopeType* copyDeepest = &scopeCopy;
        while (copyDeepest->HierarchyScope) copyDeepest = &*copyDeepest->HierarchyScope;
        ASSERT_TRUE(copyDeepest->EquipmentID);
        EXPECT_EQ(copyDeepest->EquipmentID->Value, "cell");
        copyDeepest->EquipmentID->Value = "other";
        EXPECT_FALSE(scopeCopy == scope);
    }

    try {
        WriteJson(scope);
        FAIL() << "a tree deeper than a reader takes was written";
    } catch (const InvalidOperationException& e) {
        // The message keeps eight steps of the path at either end. Each step begins with a dot, so
        // the ".." between them reads as three dots.
        std::string eight;
        for (int i = 0; i < 8; ++i) eight += ".hierarchyScope";
        EXPECT_EQ(e.what(), "$" + eight + ".." + eight +
                                ": the tree nests deeper than 256 levels, more than a reader takes");
    }
    EXPECT_THROW(WriteJson(parameter), InvalidOperationException);

    // A comb: a deep spine with many leaves at each level, so that many levels wait at once.
    ParameterType comb;
    ParameterType* spine = &comb;
    for (int i = 0; i < 400; ++i) {
        auto& children = spine->Parameter.emplace();
        for (int leaf = 0; leaf < 40; ++leaf) {
            children.emplace_back().ID.emplace().Value = std::to_string(leaf);
        }
        // The spine goes on from the first child only once all 40 are in place; a push after this
        // could move the items and leave the pointer dangling.
        spine = &children.front();
    }
    ParameterType combCopy = comb;
    EXPECT_TRUE(combCopy == comb);
}

}  // namespace
}  // namespace Zyvo::Isa95::B2MML::v0600
