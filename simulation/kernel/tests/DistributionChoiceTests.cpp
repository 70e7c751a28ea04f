/*
 * Checks the samplers that choose among discrete alternatives: weighted keys, zones of whole
 * numbers, points of a cumulative curve and tables of colors. Where a result should be workable by
 * hand, a ScriptedRNG hands out listed draws in order, so the order of the sample() calls decides
 * which value each one gets. Weight maps and vectors are passed as shared pointers, and some tests
 * change them through one holder to see the effect through the other. Expected failures go through
 * ErrorText, which turns a thrown error into text to compare.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Exceptions.hpp"
#include "simulation/kernel/LRNG.hpp"
#include "simulation/kernel/OneOf.hpp"
#include "simulation/kernel/OneOfFromRange.hpp"
#include "simulation/kernel/RandomColor.hpp"
#include "simulation/kernel/UserDefinedDistrubution.hpp"
#include "simulation/kernel/tests/ScriptedRNG.hpp"

using namespace Zyvo::Util::Distributions;
using Zyvo::Simulator::Testing::ScriptedRNG;

namespace {

// Copies what() into a string before the error object goes away. A call that throws nothing gives
// a marker text, so a missing error shows up as a failed comparison; exceptions outside
// Zyvo::Exception pass through and fail the test.
template <class F>
std::string ErrorText(F&& f) {
    try {
        f();
    } catch (const Zyvo::Exception& error) {
        return error.what();
    }
    return "<no error>";
}

}  // namespace

TEST(OneOf, PicksByRunningWeightOnTheCallersMap) {
    auto weights = std::make_shared<OneOf<int>::Weights>();
    weights->Add(7, 1);
    weights->Add(9, 3);
    // The weights total 4, so the draws straddle the boundary at 0.25: 0.249 * 4 = 0.996 still
    // counts as 0 and stays with key 7, while 0.25 * 4 = 1 is no longer below 7's running weight
    // of 1.
    auto draws = std::make_shared<ScriptedRNG>(std::vector<double>{0.2, 0.249, 0.25, 0.99});
    OneOf<int> choice(weights, draws);
    EXPECT_EQ(choice.sample(), 7);  // 0.8 -> 0 < 1
    EXPECT_EQ(choice.sample(), 7);
    EXPECT_EQ(choice.sample(), 9);  // 1 < 4
    EXPECT_EQ(choice.sample(), 9);
    EXPECT_DOUBLE_EQ(choice.GetPercentage(9), 0.75);
    // An absent key has share 0 and is no error, unlike in RemoveKey and UpdateFraction.
    EXPECT_EQ(choice.GetPercentage(8), 0);

    choice.AddKey(11, 4);
    EXPECT_EQ(weights->Count(), 3u);  // the change reached the caller's map
    EXPECT_DOUBLE_EQ(choice.GetPercentage(11), 0.5);
    // Zero weights are allowed. With a total of 0 any draw scales to 0, which is not below a
    // running weight of 0, and the share is reported as 0 instead of dividing by zero.
    choice.UpdateFraction(7, 0);
    choice.UpdateFraction(9, 0);
    choice.UpdateFraction(11, 0);
    EXPECT_EQ(choice.sample(), 11);  // no key qualifies: the last one visited
    EXPECT_EQ(choice.GetPercentage(11), 0);

    EXPECT_EQ(ErrorText([&] { choice.AddKey(7, 1); }), "Key already added 7 ");
    EXPECT_EQ(ErrorText([&] { choice.RemoveKey(8); }), "Key cannot be removed, not in dictionary  8 ");
    EXPECT_EQ(ErrorText([&] { choice.UpdateFraction(8, 1); }),
              "Cannot Update fraction for nonexisting key 8");
    // A map may become empty after construction, so sampling has to check for keys again.
    choice.RemoveKey(7);
    choice.RemoveKey(9);
    choice.RemoveKey(11);
    EXPECT_EQ(ErrorText([&] { choice.sample(); }), "Cannot sample OneOf distribution without 1 key");

    EXPECT_EQ(ErrorText([&] { OneOf<int>(nullptr, draws); }),
              "Dictionary argument of OneOf distribution cannot be null");
    EXPECT_EQ(ErrorText([&] { OneOf<int>(std::make_shared<OneOf<int>::Weights>(), draws); }),
              "Dictionary argument of OneOf distribution should at least contain 1 key");

    auto names = std::make_shared<OneOf<std::string>::Weights>();
    names->Add("a", 1);
    // A null stream is accepted here and matters only once a draw is needed.
    OneOf<std::string> streamless(names, nullptr);
    EXPECT_THROW(streamless.sample(), Zyvo::InvalidOperationException);
}

TEST(OneOfFromRange, ChoosesAZoneThenAWholeNumberInIt) {
    auto fractions = std::make_shared<std::vector<double>>(std::vector<double>{30, 70});
    // The three numbers of a zone are Min, Max and Mean, in that order. Each sample spends two
    // draws, first for the zone and then for the key.
    auto zones = std::make_shared<std::vector<DiscreteOneOfZone>>(
        std::vector<DiscreteOneOfZone>{{0, 10, 5}, {20, 30, 25}});
    // 0.2 gives r = 20 and zone 0; its keys 0..10 all weigh 5, so 0.5 picks key 5 (27 < 30).
    auto draws = std::make_shared<ScriptedRNG>(std::vector<double>{0.2, 0.5, 0.31, 0.0});
    OneOfFromRange range(fractions, zones, draws);
    EXPECT_EQ(range.sample(), 5);
    EXPECT_EQ(range.sample(), 20);  // 0.31 -> r = 31 > 30: zone 1, then its first key

    // Given no stream, this class makes its own, where OneOf would throw on sampling. In zone (3,
    // 3, 3) the single key weighs 3 - 3 = 0, so the answer comes from the rule that the last key
    // visited wins.
    OneOfFromRange single(
        std::make_shared<std::vector<double>>(std::vector<double>{100}),
        std::make_shared<std::vector<DiscreteOneOfZone>>(std::vector<DiscreteOneOfZone>{{3, 3, 3}}), nullptr);
    EXPECT_EQ(single.Stream()->Name(), "RNGOneOfFromRange");
    EXPECT_EQ(single.sample(), 3);

    // Keys up to the mean weigh Max - Mean each, the others Mean - Min: for (0, 10, 2) the lower three keys
    // carry 3 * 8 of the 40 units.
    OneOfFromRange spread(
        std::make_shared<std::vector<double>>(std::vector<double>{100}),
        std::make_shared<std::vector<DiscreteOneOfZone>>(std::vector<DiscreteOneOfZone>{{0, 10, 2}}),
        std::make_shared<LRNG>("s", 5));
    // The standard error of the share is about sqrt(0.6 * 0.4 / 100000) = 0.0015, so a tolerance
    // of 0.01 is wide, and the fixed seed makes the run repeatable.
    int low = 0;
    for (int i = 0; i < 100000; ++i) low += spread.sample() <= 2 ? 1 : 0;
    EXPECT_NEAR(low / 100000.0, 0.6, 0.01);
}

TEST(OneOfFromRange, ArgumentAndZoneErrors) {
    using Fractions = std::shared_ptr<std::vector<double>>;
    using Zones = std::shared_ptr<std::vector<DiscreteOneOfZone>>;
    auto f = [](std::vector<double> v) { return std::make_shared<std::vector<double>>(std::move(v)); };
    auto z = [](std::vector<DiscreteOneOfZone> v) {
        return std::make_shared<std::vector<DiscreteOneOfZone>>(std::move(v));
    };
    struct Case {
        Fractions fractions;
        Zones zones;
        const char* error;
    };
    // The rows follow the order of the constructor's checks: each passes the checks of the rows
    // above it and fails the next, so swapping two checks changes a reported text.
    const Case cases[] = {
        {nullptr, nullptr, "percentages argument of OneOfFromRange distribution cannot be null"},
        {f({}), nullptr, "percentages argument of OneOfFromRange distribution should at least contain 1 key"},
        {f({1}), nullptr, "zones argument of OneOfFromRange distribution cannot be null"},
        {f({1}), z({}), "zones argument of OneOfFromRange distribution should at least contain 1 key"},
        {f({1, 2}), z({{0, 1, 0}}),
         "zones argument and percentages argument should have same number of elements"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorText([&] { OneOfFromRange(c.fractions, c.zones, nullptr); }), c.error);
    }
    // ErrorText accepts any Zyvo::Exception, so the exact type for a null argument is pinned
    // separately.
    EXPECT_THROW(OneOfFromRange(nullptr, z({{0, 1, 0}}), nullptr), Zyvo::ArgumentNullException);

    // A zone whose Min exceeds its Max has no keys; a mean outside the zone is refused rather than wrapped.
    OneOfFromRange empty(f({100}), z({{5, 4, 4}}), nullptr);
    EXPECT_EQ(ErrorText([&] { empty.sample(); }),
              "Dictionary argument of OneOf distribution should at least contain 1 key");
    OneOfFromRange outside(f({100}), z({{0, 4, 9}}), nullptr);
    EXPECT_EQ(ErrorText([&] { outside.sample(); }),
              "Zone 0 of OneOfFromRange distribution needs Min <= Mean <= Max");

    // Fractions that sum below the draw's whole units select no zone.
    auto fractions = f({0.2, 0.3});
    OneOfFromRange none(fractions, z({{0, 1, 0}, {0, 1, 0}}),
                        std::make_shared<ScriptedRNG>(std::vector<double>{0.99}));
    // The sum is 0.5 and 0.99 * 0.5 = 0.495 counts as 0, which picks zone 0. There key 0 weighs 1
    // - 0 = 1 and key 1 weighs 0, so key 0 is drawn.
    EXPECT_EQ(none.sample(), 0);  // r = 0 <= 0.2
    // The distribution reads the caller's vector, so emptying it afterwards is noticed at the next
    // sample.
    fractions->clear();
    EXPECT_EQ(ErrorText([&] { none.sample(); }), "Cannot sample OneOfFromRange distribution without 1 key");
}

TEST(UserDefinedDistrubution, ChecksItsPointsAndSplitsIntoBins) {
    using Points = UserDefinedDistrubution::Points;
    struct Case {
        Points points;
        const char* problem;
    };
    // Points are pairs of key and cumulative share. Keys must rise strictly, since the repeated 5
    // is refused, and shares must not fall and must end at 1.
    const Case cases[] = {
        {{{0, 0}, {5, 0.5}, {10, 1}}, ""},
        {{{0, 0}, {10, 1}}, "Too few arguments"},
        {{{-1, 0}, {5, 0.5}, {10, 1}}, "Negative value with key"},
        {{{0, -0.1}, {5, 0.5}, {10, 1}}, "Negative value with distrubution"},
        {{{0, 0}, {5, 0.5}, {5, 1}}, "Wrong order with key"},
        {{{0, 0}, {5, 0.5}, {7, 0.4}, {10, 1}}, "Wrong order with distrubution"},  // falls after a rise
        {{{0, 0}, {5, 0.5}, {10, 1.01}}, "Distrubution can not exceed 1"},
        {{{0, 0}, {5, 0.5}, {10, 0.97}}, "Last distrubution should be 1"},
    };
    for (const Case& c : cases) {
        // Construction accepts bad points without throwing; the problem is found by checkInput,
        // where an empty text means the points are usable.
        UserDefinedDistrubution distribution(std::make_shared<Points>(c.points));
        EXPECT_EQ(distribution.checkInput(), c.problem);
    }

    UserDefinedDistrubution distribution(std::make_shared<Points>(Points{{0, 0}, {5, 0.5}, {10, 1}}));
    EXPECT_TRUE(distribution.scaleAndOutput(0).empty());
    const std::vector<double>& bins = distribution.scaleAndOutput(2);
    ASSERT_EQ(bins.size(), 2u);
    EXPECT_NEAR(bins[0], 0.49995, 1e-12);
    EXPECT_NEAR(bins[1], 0.5, 1e-12);
    // Both calls refer to the same vector, so a later scaleAndOutput may change what bins shows;
    // bins is not read after the next call.
    EXPECT_EQ(&distribution.outPut(), &bins);
    const std::vector<double>& four = distribution.scaleAndOutput(4);
    double total = 0;
    for (double mass : four) total += mass;
    EXPECT_NEAR(total, 1.0, 1e-3);
}

TEST(RandomColor, PicksFromItsTables) {
    auto all = RandomColor::knowncolors();
    ASSERT_EQ(all.size(), 174u);
    // Fixed positions pin the order of the table, which a check of its size alone would miss.
    EXPECT_EQ(all[26].Name, "Transparent");
    EXPECT_EQ(all[27].Name, "AliceBlue");
    EXPECT_EQ(all[166].Name, "YellowGreen");
    EXPECT_EQ(all[166].Argb, 0xFF9ACD32u);
    EXPECT_EQ(RandomColor::knowngraycolors().size(), 7u);
    ASSERT_EQ(RandomColor::knownmaincolors().size(), 10u);
    EXPECT_EQ(RandomColor::knownmaincolors()[1].Name, "Red");
    EXPECT_EQ(RandomColor::knownmaincolors()[1].R(), 255);
    EXPECT_EQ(RandomColor::knownmaincolors()[1].G(), 0);

    std::set<std::string_view> grays;
    // With 500 even draws over 7 grays, the chance of missing one is negligible.
    for (int i = 0; i < 500; ++i) grays.insert(RandomColor::GetRandomGrayColor().Name);
    EXPECT_EQ(grays.size(), 7u);
    const std::string_view main = RandomColor::GetRandomMainColor().Name;
    EXPECT_TRUE(std::any_of(RandomColor::knownmaincolors().begin(), RandomColor::knownmaincolors().end(),
                            [&](const NamedColor& c) { return c.Name == main; }));
    std::set<std::string_view> any;
    for (int i = 0; i < 5000; ++i) any.insert(RandomColor::GetRandomColor().Name);
    // 5000 draws give about 29 per table entry; the bound is loose and does not demand that each
    // name turns up.
    EXPECT_GT(any.size(), 150u);
}
