/*
 * Runs one set of contract tests against both the plain binary search tree and the AVL tree, then
 * checks what sets the two apart. The shared tests cover searches, range removal, copying and a
 * long random run that is compared with a std::set. A recursive checker verifies links, order and
 * heights after such runs. The remaining tests pin down tree shapes, debug lines and the
 * dismantling of a very deep chain.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "simulation/flow/AVLTree.hpp"
#include "simulation/flow/BinarySearchTree.hpp"
#include "simulation/flow/tests/ErrorText.hpp"
#include "simulation/kernel/tests/CaptureEnvironment.hpp"

using namespace Zyvo::Util::Collections;
using Zyvo::Simulator::Testing::ScopedCapture;

using Zyvo::Simulator::Testing::ErrorOf;

namespace {

// GoogleTest makes a new fixture for each test and each tree type, so every test starts with an
// empty tree.
template <class Tree>
struct SearchTreeContract : ::testing::Test {
    Tree tree;
    void Fill(std::initializer_list<int> items) {
        for (int item : items) tree.Add(item);
    }
    // Plain iteration goes in ascending order, which lets the tests compare with sorted lists.
    std::vector<int> Items() const { return {tree.begin(), tree.end()}; }
};

using Trees = ::testing::Types<BinarySearchTree<int>, AVLTree<int>>;
TYPED_TEST_SUITE(SearchTreeContract, Trees);

// Walks the tree and checks the parent links, the order and, for the AVL tree, the kept heights.
template <class Tree>
int CheckSubtree(const Tree& tree, const BinaryTreeNode<int>* node, const BinaryTreeNode<int>* parent) {
    if (node == nullptr) return 0;
    // The parent passed down is the node the walk came from, and null for the root, so a link left
    // stale by a rotation or a removal shows up here.
    EXPECT_EQ(node->Parent(), parent);
    int left = CheckSubtree(tree, node->Left().get(), node);
    int right = CheckSubtree(tree, node->Right().get(), node);
    if (node->Left()) {
        EXPECT_LT(node->Left()->Data(), node->Data());
    }
    if (node->Right()) {
        EXPECT_GT(node->Right()->Data(), node->Data());
    }
    // An empty subtree counts 0 and a leaf 1, the same scale as the height that the AVL nodes
    // keep.
    int height = 1 + std::max(left, right);
    if constexpr (std::is_same_v<Tree, AVLTree<int>>) {
        EXPECT_LE(std::abs(right - left), 1) << "at " << node->Data();
        // The cast relies on the AVL tree creating its nodes as AVLTreeNode. Comparing the kept
        // height with the one just computed catches a node that wasn't updated after a change
        // below it.
        EXPECT_EQ(static_cast<const AVLTreeNode<int>*>(node)->Height, height);
    }
    return height;
}

}  // namespace

TYPED_TEST(SearchTreeContract, EmptyTree) {
    // The fixture is a template base here, so its members are found only through this->.
    EXPECT_EQ(this->tree.Count(), 0);
    EXPECT_FALSE(this->tree.Contains(1));
    EXPECT_FALSE(this->tree.Remove(1));
    EXPECT_EQ(ErrorOf([&] { this->tree.Min(); }), "No Min() found");
    EXPECT_EQ(ErrorOf([&] { this->tree.DeleteMin(); }), "No Min() found to delete");
    EXPECT_EQ(ErrorOf([&] { this->tree.DeleteMax(); }), "No Max() found");
    // On an empty tree the range removals throw instead of doing nothing, and each reports the end
    // it looked for first.
    EXPECT_EQ(ErrorOf([&] { this->tree.RemoveRangeFrom(1); }), "No Min() found");
    EXPECT_EQ(ErrorOf([&] { this->tree.RemoveRangeTo(1); }), "No Max() found");
    EXPECT_FALSE(this->tree.IsReadOnly());
}

TYPED_TEST(SearchTreeContract, Searches) {
    this->Fill({20, 10, 30});
    struct Case {
        const char* search;
        int item;
        bool found;
        int result;
    };
    // The plain searches exclude the item itself and the weak ones accept it: pred of 20 is 10,
    // weakpred of 20 is 20. The item needn't be in the tree, as 25 and 35 show.
    const Case cases[] = {
        {"pred", 20, true, 10},     {"pred", 10, false, 0},     {"succ", 20, true, 30},
        {"succ", 30, false, 0},     {"weakpred", 25, true, 20}, {"weakpred", 20, true, 20},
        {"weakpred", 5, false, 0},  {"weaksucc", 31, false, 0}, {"weaksucc", 15, true, 20},
        {"weaksucc", 10, true, 10}, {"pred", 35, true, 30},     {"succ", 5, true, 10},
    };
    for (const Case& c : cases) {
        // Starting from -1 shows that a failed search writes 0 to the result and doesn't leave it
        // alone.
        int res = -1;
        std::string search = c.search;
        bool found = search == "pred"       ? this->tree.TryPredecessor(c.item, res)
                     : search == "succ"     ? this->tree.TrySuccessor(c.item, res)
                     : search == "weakpred" ? this->tree.TryWeakPredecessor(c.item, res)
                                            : this->tree.TryWeakSuccessor(c.item, res);
        EXPECT_EQ(found, c.found) << search << " " << c.item;
        EXPECT_EQ(res, c.result) << search << " " << c.item;
    }
    EXPECT_EQ(ErrorOf([&] { this->tree.Successor(30); }), "No Succesor for item 30");
    EXPECT_EQ(ErrorOf([&] { this->tree.Predecessor(10); }), "No Predecessor for item 10");
    EXPECT_EQ(ErrorOf([&] { this->tree.WeakSuccessor(31); }), "No Predecessor for item 31");
    EXPECT_EQ(ErrorOf([&] { this->tree.Add(20); }), "BinarySearchTree.Add no duplicates allowed20");
    // The refused duplicate didn't change the count.
    EXPECT_EQ(this->tree.Count(), 3);
    EXPECT_EQ(ErrorOf([&] { this->tree.RemoveRangeFromTo(1, 2); }),
              "The method or operation is not implemented.");
}

TYPED_TEST(SearchTreeContract, RemoveRanges) {
    struct Case {
        bool from;
        int bound;
        std::vector<int> left;
    };
    // The lower bound is inclusive and the upper one exclusive: removing up to 30 keeps 30, while
    // removing up to 40 empties the tree.
    const Case cases[] = {
        {true, 15, {10}}, {true, 5, {}}, {false, 30, {30}}, {false, 25, {30}}, {false, 40, {}}};
    for (const Case& c : cases) {
        // The cases share one tree, and filling it again without clearing would throw on
        // duplicates.
        this->tree.Clear();
        this->Fill({10, 20, 30});
        c.from ? this->tree.RemoveRangeFrom(c.bound) : this->tree.RemoveRangeTo(c.bound);
        EXPECT_EQ(this->Items(), c.left) << (c.from ? "from " : "to ") << c.bound;
        EXPECT_EQ(this->tree.Count(), static_cast<int>(c.left.size()));
    }
}

TYPED_TEST(SearchTreeContract, CopyToChecksForRoomFirst) {
    this->Fill({2, 1, 3});
    std::vector<int> cells(4, 0);
    this->tree.CopyTo(&cells, 1);
    EXPECT_EQ(cells, (std::vector<int>{0, 1, 2, 3}));
    std::vector<int> small(3, 0);
    // Three items from cell 1 need four cells. The room is checked before the first write, so the
    // vector stays all zeros.
    EXPECT_THROW(this->tree.CopyTo(&small, 1), Zyvo::ArgumentOutOfRangeException);
    EXPECT_EQ(small, (std::vector<int>{0, 0, 0}));
    EXPECT_THROW(this->tree.CopyTo(nullptr, 0), Zyvo::ArgumentNullException);
    this->tree.CopyTo(&small, 0, TraversalMethod::Postorder);
    // Postorder visits a node after both its subtrees, so the root comes last.
    EXPECT_EQ(small.back(), this->tree.Root()->Data());
}

TYPED_TEST(SearchTreeContract, RandomChurnKeepsOrderLinksAndBounds) {
    // The fixed seed gives the same sequence in each run, so a failure can be repeated.
    std::mt19937 random(5);
    std::set<int> expected;
    for (int round = 0; round < 3000; ++round) {
        int value = static_cast<int>(random() % 500);
        if (random() % 3 == 0) {
            // The set acts as the model: Remove must return true exactly when the set held the
            // value.
            EXPECT_EQ(this->tree.Remove(value), expected.erase(value) == 1);
        } else if (expected.insert(value).second) {
            this->tree.Add(value);
        }
    }
    EXPECT_EQ(this->Items(), std::vector<int>(expected.begin(), expected.end()));
    EXPECT_EQ(this->tree.Min(), *expected.begin());
    EXPECT_EQ(this->tree.Max(), *expected.rbegin());
    // Taking the address of the dereferenced root gives a raw pointer whatever kind of pointer
    // Root() returns.
    CheckSubtree(this->tree, &*this->tree.Root(), nullptr);
}

TEST(SearchTreeTest, RemovingTheOnlyElementWritesTheDebugLines) {
    // The capture has to be in place before the tree is used, or the lines checked below would not
    // be recorded.
    ScopedCapture capture(true);
    BinarySearchTree<int> tree;
    tree.Add(7);
    EXPECT_TRUE(tree.Remove(7));
    std::vector<std::string> lines;
    for (const auto& line : capture->lines) lines.push_back(line.msg);
    EXPECT_EQ(lines, (std::vector<std::string>{"BST.Remove(7)", "Removing min 7", "Min is null "}));
    EXPECT_THROW(tree.Max(), NoSuchItemException);
    tree.Add(10);
    tree.Add(20);
    int res = 0;
    EXPECT_FALSE(tree.TryWeakSuccessor(90, res));
    // The message names the current maximum, which explains the miss: 90 is above 20.
    EXPECT_TRUE(
        capture->Contains("DebugLog", "TryWeakSuccessor no successor found for 90 , current max = 20"));
}

TEST(SearchTreeTest, RemovingANodeWithTwoChildrenTakesItsSuccessor) {
    BinarySearchTree<int> tree;
    // This puts 50 at the root, 30 and 70 below it, 60 and 80 under 70, and 65 to the right of 60.
    // Removing 50 moves up 60, the smallest item of the right subtree, and 65 takes the place 60
    // had under 70.
    for (int v : {50, 30, 70, 60, 80, 65}) tree.Add(v);
    tree.Remove(50);
    EXPECT_EQ(tree.Root()->Data(), 60);
    EXPECT_EQ(std::vector<int>(tree.begin(), tree.end()), (std::vector<int>{30, 60, 65, 70, 80}));
    EXPECT_EQ(tree.Root()->Right()->Left()->Data(), 65);
    std::vector<int> pre(tree.Preorder().begin(), tree.Preorder().end());
    EXPECT_EQ(pre, (std::vector<int>{60, 30, 70, 65, 80}));
    std::vector<int> post(tree.Postorder().begin(), tree.Postorder().end());
    EXPECT_EQ(post, (std::vector<int>{30, 65, 80, 70, 60}));
}

TEST(SearchTreeTest, PlainTreeChainsWhereTheAvlTreeRotates) {
    BinarySearchTree<int> plain;
    AVLTree<int> avl;
    // Rising input is the worst case for the plain tree: 1, 2, 3 become a chain to the right,
    // while the AVL tree rotates 2 to the top.
    for (int v : {1, 2, 3}) {
        plain.Add(v);
        avl.Add(v);
    }
    EXPECT_EQ(plain.Root()->Right()->Right()->Data(), 3);
    EXPECT_EQ(avl.Root()->Data(), 2);

    ScopedCapture capture(true);
    AVLTree<int> leftright;
    // Here the left child is heavy on its right side, so a single rotation can't balance 3; 2 has
    // to rise above 1 and then above 3.
    for (int v : {3, 1, 2}) leftright.Add(v);
    EXPECT_EQ(leftright.Root()->Data(), 2);
    EXPECT_EQ(leftright.Root()->Left()->Data(), 1);
    EXPECT_EQ(leftright.Root()->Right()->Data(), 3);
    // Height counts levels of nodes and depth counts steps from the root, so the root has height 2
    // and depth 0. The height of an item that isn't there is 0.
    EXPECT_EQ(leftright.GetHeight(), 2);
    EXPECT_EQ(leftright.GetDepth(1), 1);
    EXPECT_EQ(leftright.GetDepth(2), 0);
    EXPECT_EQ(leftright.GetHeight(9), 0);
    EXPECT_TRUE(capture->Contains("DebugLog", "balanceAt of 3"));
}

TEST(SearchTreeTest, AvlRemovalRebalances) {
    AVLTree<int> avl;
    // 1023 is 2^10 - 1, so ten full levels hold all the items and no tree could be lower.
    for (int v = 1; v <= 1023; ++v) avl.Add(v);
    EXPECT_EQ(avl.GetHeight(), 10);
    for (int v = 1; v <= 700; ++v) avl.Remove(v);
    // 323 items remain. Eight levels hold at most 255, so nine is the least height possible and
    // this bound allows no spare level.
    EXPECT_LE(avl.GetHeight(), 9);
    CheckSubtree(avl, avl.Root(), nullptr);
}

TEST(SearchTreeTest, ALongChainIsTakenApartWithoutRecursion) {
    auto root = std::make_shared<BinaryTreeNode<int>>(0);
    // Keeping the tail at hand makes each append constant work; Add would walk the whole chain for
    // each item.
    BinaryTreeNode<int>* last = root.get();
    for (int v = 1; v < 1000000; ++v) {
        last->SetRight(std::make_shared<BinaryTreeNode<int>>(v));
        last = last->Right().get();
    }
    // Releasing the root in the ordinary way would nest one destructor in the next for a million
    // nodes and could exhaust the stack. Ownership is moved in, so no other reference to the root
    // is left here.
    BinaryTreeNode<int>::Dismantle(std::move(root));
}
