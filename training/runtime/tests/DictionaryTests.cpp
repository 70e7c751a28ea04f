/*
 * Checks two dictionaries that keep their pairs in a stored list beside their lookup maps, one
 * looking up by key and the other in both directions. Some tests write the stored list directly,
 * as loaded data would arrive, and expect the next read to rebuild the lookups from it. Others go
 * through the public operations and compare the list afterwards. The world supplies the console in
 * which dropped and null pairs are reported.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Exceptions.hpp"
#include "engine/testing/World.hpp"
#include "training/runtime/SerializableDictionary.hpp"
#include "training/runtime/SerializableTwoWayDictionary.hpp"

namespace Zyvo {
namespace {

using Engine::LogType;

// Copies the pairs in iteration order, so comparisons cover the order as well as the contents.
template <class Map>
std::vector<std::pair<std::string, int>> Stored(const Map& map) {
    std::vector<std::pair<std::string, int>> pairs;
    for (const auto& pair : map) pairs.emplace_back(pair.Key(), pair.Value());
    return pairs;
}

class DictionaryTest : public ::testing::Test {
protected:
    Engine::Testing::World world;
};

TEST_F(DictionaryTest, RebuildKeepsTheLastPairOfAKeyAndReportsTheDroppedOne) {
    SerializableDictionary<std::string, int> map;
    // The rebuild drops the earlier pair of a repeated key, not the later one. With a=1, b=2, a=3
    // the first pair goes, which leaves b=2, a=3 in that order.
    map._serializedValues = {{"a", 1}, {"b", 2}, {"a", 3}};
    EXPECT_EQ(map.Get("a"), 3);
    EXPECT_EQ(map.Get("b"), 2);
    EXPECT_EQ(Stored(map), (std::vector<std::pair<std::string, int>>{{"b", 2}, {"a", 3}}));
    EXPECT_EQ(world.Console().Count(LogType::Warning, "Dropping the earlier pair of key 'a'"), 1u);
}

TEST_F(DictionaryTest, OneWayOperationsFollowTheStoredList) {
    SerializableDictionary<std::string, int> map;
    map.Add("x", 1);
    map.Add("y", 2);
    EXPECT_THROW(map.Add("x", 9), ArgumentException);
    EXPECT_EQ(map.Count(), 2);
    // Set replaces the value in place, so x stays ahead of y. It never inserts: once x is removed,
    // the same call throws.
    map.Set("x", 5);
    EXPECT_EQ(Stored(map), (std::vector<std::pair<std::string, int>>{{"x", 5}, {"y", 2}}));
    EXPECT_EQ(map.Values(), (std::vector<int>{5, 2}));
    // Removing an absent key does nothing here, whereas the two-way dictionary throws for it.
    map.Remove("absent");
    map.Remove("x");
    EXPECT_EQ(map.Keys(), std::vector<std::string>{"y"});
    try {
        map.Set("x", 1);
        FAIL();
    } catch (const KeyNotFoundException& error) {
        EXPECT_STREQ(error.what(), "Key 'x' not found");
    }
    map.Clear();
    EXPECT_EQ(map.Count(), 0);
}

TEST_F(DictionaryTest, TwoWayRebuildKeepsTheLastPairForKeysAndValues) {
    SerializableTwoWayDictionary<std::string, int> map;
    // Values must be unique too. Both keys hold 1, so the later pair wins and "a" disappears from
    // the key lookup and from the stored list.
    map._serializedValues = {{"a", 1}, {"b", 1}};
    EXPECT_EQ(map.GetKeyFromValue(1), "b");
    EXPECT_FALSE(map.ContainsKey("a"));
    EXPECT_EQ(Stored(map), (std::vector<std::pair<std::string, int>>{{"b", 1}}));
}

TEST_F(DictionaryTest, TwoWayErrorsLeaveTheDictionaryUnchanged) {
    SerializableTwoWayDictionary<std::string, int> map;
    map.Add("a", 1);
    map.Add("b", 2);
    struct Case {
        std::function<void()> operation;
        std::string text;
    };
    // Setting "a" to 1 fails although 1 is already its own value, because the check looks at the
    // value alone and not at who holds it.
    std::vector<Case> cases{
        {[&] { map.Add("a", 3); }, "Duplicate key has been found"},
        {[&] { map.Add("c", 2); }, "Duplicate value has been found"},
        {[&] { map.Remove("z"); }, "Key z could not be removed because it was not found."},
        {[&] { map.Set("z", 5); }, "Key 'z' not found"},
        {[&] { map.Set("a", 1); }, "Value '1' is already in reverse dictionary"},
        {[&] { map.Set("a", 2); }, "Value '2' is already in reverse dictionary"},
        {[&] { map.GetKeyFromValue(7); }, "Value '7' not found in reverse dictionary"},
    };
    for (const Case& c : cases) {
        try {
            c.operation();
            ADD_FAILURE() << c.text;
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message(), c.text);
        }
        // Checked after each failed call, so an operation that changed one side before throwing
        // would show up at once.
        EXPECT_EQ(Stored(map), (std::vector<std::pair<std::string, int>>{{"a", 1}, {"b", 2}}));
    }
    map.Set("a", 3);
    EXPECT_EQ(map.GetKeyFromValue(3), "a");
    // The old value has to leave the reverse lookup when it is replaced, or 1 would still lead to
    // "a".
    EXPECT_FALSE(map.ContainsValue(1));
    map.Remove("a");
    EXPECT_EQ(Stored(map), (std::vector<std::pair<std::string, int>>{{"b", 2}}));
}

TEST_F(DictionaryTest, NullPairsAreReportedAndLeftOutOfTheMaps) {
    world.Build([] {});
    Engine::SceneObject& kept = world.Create("Kept");
    SerializableTwoWayDictionary<std::string, Engine::Ref<Engine::SceneObject>> map;
    map._serializedValues = {{"gone", Engine::Ref<Engine::SceneObject>()},
                             {"kept", Engine::Ref<Engine::SceneObject>(kept)}};
    EXPECT_EQ(map.Get("kept").Get(), &kept);
    EXPECT_FALSE(map.ContainsKey("gone"));
    // The null pair stays in the stored list though neither lookup knows it, so the list can be
    // longer than the maps.
    EXPECT_EQ(map._serializedValues.size(), 2u);
    EXPECT_TRUE(world.Console().Contains(LogType::Error, "Key or Value is null in Dictionary! i = 0"));
    EXPECT_TRUE(world.Console().Contains(
        LogType::Error, "Trying to repopulate dictionary but the value to key 'gone' is null!"));
}

TEST_F(DictionaryTest, ObjectsStayFiledByIdentityAfterTheyAreDestroyed) {
    SerializableTwoWayDictionary<std::string, Engine::Ref<Engine::SceneObject>> map;
    Engine::SceneObject& first = world.Create("First");
    map.Add("first", Engine::Ref<Engine::SceneObject>(first));
    Engine::Object::Destroy(first);
    world.Step();
    // This object is made after the first was destroyed and could be given the same memory. It
    // must not be taken for the old value, which would make the Add below fail as a duplicate.
    Engine::SceneObject& second = world.Create("Second");
    EXPECT_FALSE(map.ContainsValue(Engine::Ref<Engine::SceneObject>(second)));
    map.Add("second", Engine::Ref<Engine::SceneObject>(second));
    EXPECT_EQ(map.GetKeyFromValue(Engine::Ref<Engine::SceneObject>(second)), "second");
    // The key is still filed, but its reference now reads as null.
    EXPECT_EQ(map.Get("first").Get(), nullptr);
}

}  // namespace
}  // namespace Zyvo
