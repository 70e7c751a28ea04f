#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "simulation/kernel/ActionJob.hpp"
#include "simulation/kernel/MakeJob.hpp"

namespace {

using namespace Zyvo::Simulator::Engine;

// A job of a chosen size whose bytes tell whether two jobs ever shared memory while alive.
template <std::size_t Bytes>
struct Sized : ActionJob {
    explicit Sized(std::uint8_t m) : ActionJob(nullptr, [] {}), mark(m) { fill.fill(m); }
    bool Intact(std::uint8_t expected) const {
        if (mark != expected) return false;
        for (std::uint8_t b : fill)
            if (b != mark) return false;
        return true;
    }
    std::uint8_t mark;
    std::array<std::uint8_t, Bytes> fill;
};

TEST(MakeJob, LiveJobsOfEverySizeKeepTheirOwnMemory) {
    std::vector<std::shared_ptr<Sized<8>>> small;
    std::vector<std::shared_ptr<Sized<300>>> middle;
    std::vector<std::shared_ptr<Sized<2000>>> large;
    for (int round = 0; round < 3; ++round) {
        for (std::uint8_t i = 0; i < 200; ++i) {
            small.push_back(MakeJob<Sized<8>>(i));
            middle.push_back(MakeJob<Sized<300>>(i));
            large.push_back(MakeJob<Sized<2000>>(i));
        }
        for (std::size_t i = 0; i < small.size(); ++i) {
            ASSERT_TRUE(small[i]->Intact(small[i]->mark));
            ASSERT_TRUE(middle[i]->Intact(small[i]->mark));
            ASSERT_TRUE(large[i]->Intact(small[i]->mark));
        }
        // Drop every other one, so that the next round reuses blocks among live ones.
        for (std::size_t i = 0; i < small.size(); i += 2) {
            small[i].reset();
            middle[i].reset();
            large[i].reset();
        }
        std::erase(small, nullptr);
        std::erase(middle, nullptr);
        std::erase(large, nullptr);
    }
}

TEST(MakeJob, JobsMadeOnOneThreadAreDroppedAndRemadeOnOthers) {
    // Blocks move from the making thread to the dropping ones, which reuse them and give them back when they
    // end; nothing is lost or freed twice (the sanitizer builds check the memory itself).
    std::vector<std::shared_ptr<IJob>> made;
    for (int i = 0; i < 5000; ++i) made.push_back(MakeJob<Sized<40>>(static_cast<std::uint8_t>(i)));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        std::vector<std::shared_ptr<IJob>> share(made.begin() + t * 1250, made.begin() + (t + 1) * 1250);
        threads.emplace_back([share = std::move(share)]() mutable {
            share.clear();
            std::vector<std::shared_ptr<Sized<40>>> again;
            for (std::uint8_t i = 0; i < 100; ++i) again.push_back(MakeJob<Sized<40>>(i));
            for (std::uint8_t i = 0; i < 100; ++i) ASSERT_TRUE(again[i]->Intact(i));
        });
    }
    made.clear();
    for (std::thread& thread : threads) thread.join();
    auto last = MakeJob<Sized<40>>(7);
    EXPECT_TRUE(last->Intact(7));
}

}  // namespace
