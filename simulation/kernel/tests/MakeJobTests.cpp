#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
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

TEST(MakeJob, AThreadCanStillMakeJobsWhileItEnds) {
    // Made before the thread's first job, so destroyed after the thread has given its blocks back; it makes a
    // job of a size no other test makes, so that no block is waiting for it.
    struct Late {
        ~Late() {
            auto job = MakeJob<Sized<120>>(3);
            if (intact != nullptr) *intact = job->Intact(3);
        }
        bool* intact = nullptr;
    };
    bool intact = false;
    std::thread([&intact] {
        thread_local Late late;
        late.intact = &intact;
        MakeJob<Sized<40>>(1).reset();
    }).join();
    EXPECT_TRUE(intact);
}

TEST(MakeJob, BlocksDroppedPastWhatAThreadKeepsAreReusedByOthers) {
    // More than one thread keeps: the dropping thread passes them on, and they come back here, each to one
    // job. (A size no other test makes; what is left of this thread's current run of new blocks is used up
    // first.)
    constexpr int Count = 10000;
    std::vector<std::shared_ptr<Sized<200>>> made;
    for (int i = 0; i < Count; ++i) made.push_back(MakeJob<Sized<200>>(static_cast<std::uint8_t>(i)));
    std::set<const void*> before;
    for (const auto& job : made) before.insert(job.get());
    std::thread([dropped = std::move(made)]() mutable { dropped.clear(); }).join();
    std::vector<std::shared_ptr<Sized<200>>> again;
    std::set<const void*> addresses;
    std::size_t reused = 0;
    for (int i = 0; i < Count; ++i) {
        again.push_back(MakeJob<Sized<200>>(static_cast<std::uint8_t>(i)));
        addresses.insert(again.back().get());
        reused += before.count(again.back().get());
    }
    EXPECT_EQ(addresses.size(), static_cast<std::size_t>(Count));
    for (int i = 0; i < Count; ++i) ASSERT_TRUE(again[i]->Intact(static_cast<std::uint8_t>(i)));
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    EXPECT_GT(reused, static_cast<std::size_t>(Count) * 9 / 10);
#endif
}

}  // namespace
