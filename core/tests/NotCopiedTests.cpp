/*
 * Checks that copying an object resets its NotCopied members to their initial values while
 * ordinary members copy as usual, and that the original stays unchanged.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/NotCopied.hpp"

namespace Zyvo {
namespace {

// The template arguments after the type give the initial value, one for each array element in
// lists; without them a pointer starts as null and a vector as empty.
struct Owner {
    std::string setting = "a";
    NotCopied<int, -1> index;
    NotCopied<bool, true> dirty;
    NotCopied<const int*> target;
    NotCopied<std::array<int, 3>, -1, -1, -1> lists;
    NotCopied<std::unique_ptr<int>> state;
    NotCopied<std::vector<int>> buffer;
};

TEST(NotCopiedTests, CopiesStartFromTheInitialValueAndSettingsCopy) {
    static const int value = 7;
    Owner original;
    original.setting = "b";
    original.index = 4;
    original.dirty = false;
    original.target = &value;
    original.lists[1] = 9;
    original.state = std::make_unique<int>(3);
    original.buffer.push_back(1);

    Owner copy = original;
    EXPECT_EQ(copy.setting, "b");
    EXPECT_EQ(copy.index, -1);
    EXPECT_TRUE(copy.dirty);
    EXPECT_EQ(copy.target, nullptr);
    EXPECT_EQ(copy.lists[1], -1);
    EXPECT_EQ(copy.state, nullptr);
    EXPECT_TRUE(copy.buffer.empty());

    // Wrappers cannot be assigned from each other, as the assertions below require, so carrying a
    // value over takes an explicit Unwrapped.
    copy.index = original.index.Unwrapped();
    EXPECT_EQ(copy.index, 4);
    static_assert(!std::is_copy_assignable_v<NotCopied<int>>);
    static_assert(!std::is_copy_assignable_v<NotCopied<std::vector<int>>>);

    // The original keeps what it had.
    EXPECT_EQ(original.index, 4);
    EXPECT_EQ(*original.target, 7);
    EXPECT_EQ(*original.state, 3);
    EXPECT_EQ(original.buffer.size(), 1u);
}

}  // namespace
}  // namespace Zyvo
