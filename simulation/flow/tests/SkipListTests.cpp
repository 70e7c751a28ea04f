/*
 * Checks a skip list as an ordered set without duplicates: its order, its neighbour searches, its
 * range removal and its random node heights. Heights come from a generator seeded through the
 * constructor, so tests that depend on structure fix or search for a seed, while the others
 * compare contents only. Later tests change the list during enumeration and replace the comparer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulation/flow/SkipList.hpp"
#include "simulation/flow/tests/ErrorText.hpp"

using namespace Zyvo::Util::Collections;

using Zyvo::Simulator::Testing::ErrorOf;

namespace {

std::vector<int> Items(const SkipList<int>& list) { return {list.begin(), list.end()}; }

// The default seed keeps node heights, and so the structure, the same from run to run.
SkipList<int> Of(std::initializer_list<int> items, int seed = 3) {
    SkipList<int> list(seed);
    for (int item : items) list.Add(item);
    return list;
}

}  // namespace

TEST(SkipListTest, EmptyList) {
    SkipList<int> list;
    EXPECT_EQ(list.Count(), 0);
    // The head has one level even when the list is empty.
    EXPECT_EQ(list.Height(), 1);
    EXPECT_THROW(list.Min(), NoSuchItemException);
    EXPECT_EQ(ErrorOf([&] { list.Max(); }), "No Max() found");
    EXPECT_EQ(ErrorOf([&] { list.DeleteMin(); }), "No Min() found to delete");
    EXPECT_EQ(ErrorOf([&] { list.RemoveRangeFrom(1); }), "No Min() found");
    EXPECT_EQ(ErrorOf([&] { list.RemoveRangeTo(1); }), "No Max() found");
    EXPECT_FALSE(list.Contains(1));
    EXPECT_EQ(list.ToString(), "");
    EXPECT_FALSE(list.Remove(1));
}

TEST(SkipListTest, OrderMaximumAndShrinkingBackToOneLevel) {
    SkipList<int> list(11);
    for (int v : {5, 1, 3}) list.Add(v);
    EXPECT_EQ(Items(list), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(list.Max(), 5);
    EXPECT_TRUE(list.Remove(5));
    // Removing the largest item has to move the kept maximum back to the item before it.
    EXPECT_EQ(list.Max(), 3);
    EXPECT_TRUE(list.Remove(3));
    EXPECT_TRUE(list.Remove(1));
    EXPECT_FALSE(list.Remove(1));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_THROW(list.Max(), NoSuchItemException);
    // Adding after the list was emptied shows that both ends are set up again: 8 is minimum and
    // maximum at once.
    list.Add(8);
    EXPECT_EQ(list.Min(), 8);
    EXPECT_EQ(list.Max(), 8);
    EXPECT_EQ(ErrorOf([&] { list.Add(8); }), "SkipList.Add no duplicates allowed8");
    // The refused second 8 left the count alone.
    EXPECT_EQ(list.Count(), 1);
}

TEST(SkipListTest, ManyElementsStayOrderedAndTheHeadShrinks) {
    SkipList<int> list(5);
    // 2003 is prime and doesn't divide 7919, so the products differ modulo 2003 for these i. That
    // gives 2000 distinct values in scattered order, and no Add meets a duplicate.
    for (int i = 0; i < 2000; ++i) list.Add((i * 7919) % 2003);
    std::vector<int> items = Items(list);
    EXPECT_TRUE(std::is_sorted(items.begin(), items.end()));
    EXPECT_GT(list.Height(), 4);
    // The same formula repeats the values in the order they were added, so each removal must find
    // its item.
    for (int i = 0; i < 2000; ++i) EXPECT_TRUE(list.Remove((i * 7919) % 2003));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_LE(list.Height(), 2);  // shrinks by one level per removal at most
}

TEST(SkipListTest, SameSeedSameStructure) {
    auto a = Of({4, 8, 15, 16, 23, 42}, 7);
    auto b = Of({4, 8, 15, 16, 23, 42}, 7);
    // The text includes heights and links, so equal texts mean equal structure and not just equal
    // contents.
    EXPECT_EQ(a.ToString(), b.ToString());
    EXPECT_EQ(a.Height(), b.Height());
}

TEST(SkipListTest, ToStringShowsHeightsAndLinks) {
    // A height of one or two comes from the generator; find a seed that gives 1 then 2.
    for (int seed = 0; seed < 200; ++seed) {
        auto list = Of({1, 5}, seed);
        std::string text = list.ToString();
        // The first test needs the text to begin with item 1 at height 1; the second needs item 5
        // at height 2. Other seeds are passed over.
        if (text.find("1 [ H=1 ") == 0 && text.find("5 [ H=2 ") != std::string::npos) {
            // After the height comes one link per level. Item 1 points to 5 on its only level, and
            // 5 is last, so both its links are NULL.
            EXPECT_EQ(text, "1 [ H=1 | 5 ] ; 5 [ H=2 | NULL | NULL ] ; ");
            return;
        }
    }
    FAIL() << "no seed gave heights 1 and 2";
}

TEST(SkipListTest, PredecessorAndSuccessorQueries) {
    auto list = Of({10, 20, 30});
    struct Case {
        const char* name;
        // The four searches share one signature, so a member pointer lets one loop run them all.
        bool (SkipList<int>::*search)(const int&, int&);
        int item;
        bool found;
        int res;
    } cases[] = {
        {"pred 20", &SkipList<int>::TryPredecessor, 20, true, 10},
        {"pred 10", &SkipList<int>::TryPredecessor, 10, false, 0},
        {"pred 25", &SkipList<int>::TryPredecessor, 25, true, 20},
        {"succ 20", &SkipList<int>::TrySuccessor, 20, true, 30},
        {"succ 15", &SkipList<int>::TrySuccessor, 15, true, 20},
        {"succ 30", &SkipList<int>::TrySuccessor, 30, false, 0},
        {"wpred 25", &SkipList<int>::TryWeakPredecessor, 25, true, 20},
        {"wpred 20", &SkipList<int>::TryWeakPredecessor, 20, true, 20},
        {"wpred 9", &SkipList<int>::TryWeakPredecessor, 9, false, 0},
        {"wsucc 31", &SkipList<int>::TryWeakSuccessor, 31, false, 0},
        {"wsucc 11", &SkipList<int>::TryWeakSuccessor, 11, true, 20},
        {"wsucc 30", &SkipList<int>::TryWeakSuccessor, 30, true, 30},
    };
    for (const Case& c : cases) {
        // The value -1 can't come from the list, so the 0 expected on a miss proves that the
        // search wrote it.
        int res = -1;
        EXPECT_EQ((list.*c.search)(c.item, res), c.found) << c.name;
        EXPECT_EQ(res, c.res) << c.name;
    }
    EXPECT_EQ(ErrorOf([&] { list.Successor(30); }), "No Predecessor for item 30");
    EXPECT_EQ(ErrorOf([&] { list.WeakSuccessor(31); }), "No Predecessor for item 31");
    EXPECT_EQ(list.Predecessor(30), 20);
}

TEST(SkipListTest, RangeRemoval) {
    // Same bounds as for the trees: from 20 removes 20 itself, while to 30 keeps 30. A bound of 25
    // needn't be an item.
    struct Case {
        bool from;
        int bound;
        std::vector<int> left;
    } cases[] = {
        {true, 15, {10}},  {true, 5, {}},     {true, 20, {10}},
        {false, 30, {30}}, {false, 25, {30}}, {false, 35, {}},
    };
    for (const Case& c : cases) {
        // Each case empties part of its list, so each gets its own.
        auto list = Of({10, 20, 30});
        if (c.from) {
            list.RemoveRangeFrom(c.bound);
        } else {
            list.RemoveRangeTo(c.bound);
        }
        EXPECT_EQ(Items(list), c.left) << c.from << " " << c.bound;
    }
    auto list = Of({1});
    EXPECT_EQ(ErrorOf([&] { list.RemoveRangeFromTo(0, 2); }), "The method or operation is not implemented.");
}

TEST(SkipListTest, CopyToChecksBeforeWriting) {
    auto list = Of({10, 20, 30});
    std::vector<int> exact(3, 0);
    // Without an index the copy starts at cell 0, and a vector of exactly the right size is
    // enough.
    list.CopyTo(&exact);
    EXPECT_EQ(exact, (std::vector<int>{10, 20, 30}));
    std::vector<int> cells(3, 0);
    // Three items from cell 1 need four cells. An index of 4 lies beyond the vector altogether and
    // gets its own message below.
    EXPECT_EQ(ErrorOf([&] { list.CopyTo(&cells, 1); }),
              "insufficient space in array to store skip list starting at specified index");
    EXPECT_EQ(ErrorOf([&] { list.CopyTo(&cells, 4); }), "index is greater than the length of array");
    EXPECT_THROW(list.CopyTo(&cells, -1), Zyvo::ArgumentOutOfRangeException);
    EXPECT_THROW(list.CopyTo(nullptr, 0), Zyvo::ArgumentNullException);
    // None of the refused copies wrote a single cell.
    EXPECT_EQ(cells, (std::vector<int>{0, 0, 0}));
}

TEST(SkipListTest, RemovingUnderAnEnumeratorIsSafeAndChangesAheadAreSeen) {
    auto list = Of({1, 2, 3, 4});
    std::vector<int> seen;
    // The end is asked for anew at each step, since the list changes inside the loop.
    for (auto it = list.begin(); it != list.end(); ++it) {
        seen.push_back(*it);
        // With the enumerator on 2, both 3 and 2 itself are removed and 5 is added. The next step
        // still leads from the removed node to 4, never shows 3, and reaches the new 5 at the end.
        if (*it == 2) {
            list.Remove(3);  // ahead of it
            list.Remove(2);  // the node under the enumerator
            list.Add(5);
        }
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 4, 5}));
    EXPECT_EQ(Items(list), (std::vector<int>{1, 4, 5}));
}

TEST(SkipListTest, CustomComparerAndComparisonCount) {
    // Swapping the arguments reverses the order, so the minimum is the alphabetically last string.
    SkipList<std::string> list(1, [](const std::string& a, const std::string& b) { return b.compare(a); });
    for (const char* s : {"b", "c", "a"}) list.Add(s);
    EXPECT_EQ(list.Min(), "c");
    EXPECT_EQ(list.Max(), "a");
    // Clears the comparisons made by the adds, so the count below belongs to Contains alone.
    list.ResetComparisons();
    EXPECT_TRUE(list.Contains("b"));
    EXPECT_GT(list.Comparisons(), 0);
}
