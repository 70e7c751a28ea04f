/*
 * Checks LRNG, a seeded Lehmer random stream, and RoundRobin, which hands out the items of a list
 * in turn. Each LRNG draw steps the state and returns it divided by the modulus, so Seed() read
 * after random() is the state behind that draw. The expected values are compared exactly, because
 * a repeatable run needs the same numbers every time.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/Exceptions.hpp"
#include "simulation/kernel/LRNG.hpp"
#include "simulation/kernel/RoundRobin.hpp"
#include "simulation/kernel/tests/CaptureEnvironment.hpp"

using Zyvo::Util::Distributions::LRNG;
using Zyvo::Util::Distributions::RoundRobin;

TEST(LRNG, FirstDrawsAndStatesOfTheDefaultStream) {
    LRNG a;
    LRNG b;
    EXPECT_EQ(a.Name(), "Default Lehmer Random Number Generator");
    const double draws[] = {0.05380315429242475, 0.13206084963495882, 0.7092727290975268};
    // Each draw is its state over 2147483647: 115541394 / 2147483647 gives 0.0538.
    const std::int64_t states[] = {115541394, 283598515, 1523151587};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(a.random(), draws[i]);
        EXPECT_EQ(a.Seed(), states[i]);
        // Drawing from b between the draws of a shows that the two streams share no state.
        EXPECT_EQ(b.random(), draws[i]);
    }
}

TEST(LRNG, IdenticalToTheStandardMinimalStandardGenerator) {
    // The list includes both ends of the valid seed range, 1 and 2147483646.
    for (std::int64_t seed :
         {std::int64_t{1}, LRNG::defaultseed, std::int64_t{2147483646}, std::int64_t{48271}}) {
        LRNG ours("x", seed);
        std::minstd_rand theirs(static_cast<std::uint_fast32_t>(seed));
        for (int i = 0; i < 100000; ++i) {
            const double u = ours.random();
            // The standard generator steps x to 48271 * x mod 2147483647, so seed 1 gives 48271
            // first. Both sides must advance exactly once per round to stay in step.
            ASSERT_EQ(ours.Seed(), static_cast<std::int64_t>(theirs())) << "seed " << seed << " draw " << i;
            ASSERT_GT(u, 0.0);
            ASSERT_LT(u, 1.0);
        }
    }
}

TEST(LRNG, SeedsRestartAndDegenerateSeedsAreLogged) {
    Zyvo::Simulator::Testing::ScopedCapture capture;
    LRNG stream("s", 42);
    EXPECT_TRUE(capture->lines.empty());
    std::vector<double> first;
    for (int i = 0; i < 5; ++i) first.push_back(stream.random());
    // Before any draw Seed() is the starting state, so setting it on the used stream replays its
    // first five draws.
    const std::int64_t mid = LRNG("t", 42).Seed();
    stream.SetSeed(mid);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(stream.random(), first[static_cast<std::size_t>(i)]);

    LRNG zero("zero", 0);  // kept as given: it folds to the modulus and then stays there
    EXPECT_TRUE(capture->ContainsPrefix("ErrorLog", "LRNG zero: seed 0 lies outside 1..2147483646"));
    // The state equals the modulus here, so the quotient is exactly 1.0, a value that seeds in
    // range never give.
    EXPECT_EQ(zero.random(), 1.0);
    EXPECT_EQ(zero.Seed(), LRNG::modulus);
    EXPECT_EQ(zero.random(), 1.0);

    LRNG negative("neg", -5);  // folded into range by the first draw
    const double u = negative.random();
    EXPECT_GT(u, 0.0);
    EXPECT_LT(u, 1.0);
    EXPECT_GT(negative.Seed(), 0);
}

TEST(RoundRobin, CyclesThroughItsOwnCopy) {
    std::vector<std::string> source{"a", "b", "c"};
    RoundRobin<std::string> chooser(source);
    // Added after construction, so "d" must not turn up among the seven picks.
    source.push_back("d");
    std::string picked;
    for (int i = 0; i < 7; ++i) picked += chooser.next();
    EXPECT_EQ(picked, "abcabca");

    RoundRobin<int> single(std::vector<int>{9});
    EXPECT_EQ(single.next(), 9);
    EXPECT_EQ(single.next(), 9);

    RoundRobin<int> empty(std::vector<int>{});
    // An empty list is accepted at construction and refused only when an item is asked for.
    EXPECT_THROW(empty.next(), Zyvo::ArgumentException);
}
