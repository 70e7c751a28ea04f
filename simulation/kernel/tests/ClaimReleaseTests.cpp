/*
 * Tests how claims and releases of a shared key pass through ClaimReleaseHandler, by calling
 * Execute on the jobs directly. The Fixture ties one handler to one key and logs job starts, job
 * finishes and claimer removals as text. Most tests compare that log, a counter or the handler's
 * own queries after each step, so the order of calls within a test is part of what it checks. A
 * claim that gets the key finishes inside its own Execute; one that has to wait finishes later,
 * inside the release that frees the key.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Exceptions.hpp"
#include "simulation/kernel/ClaimByClaimerJob.hpp"
#include "simulation/kernel/ClaimJob.hpp"
#include "simulation/kernel/ClaimReleaseHandler.hpp"
#include "simulation/kernel/Claimable.hpp"
#include "simulation/kernel/ReleaseJob.hpp"
#include "simulation/kernel/tests/CaptureEnvironment.hpp"

using namespace Zyvo::Simulator::Engine;
using Zyvo::Simulator::Testing::ScopedCapture;

namespace {

// A handler, one key and a log of what happened, in order.
struct Fixture {
    // Declared ahead of the key, whose initializer passes this handler on; members are initialized
    // in declaration order.
    std::shared_ptr<ClaimReleaseHandler> handler = std::make_shared<ClaimReleaseHandler>(nullptr);
    std::shared_ptr<Claimable<std::int64_t>> key = std::make_shared<Claimable<std::int64_t>>(1, handler);
    std::vector<std::string> log;

    // The callbacks here and in Track capture this, so a Fixture must stay where it was built and
    // outlive the events it listens to.
    Fixture() {
        handler->OnClaimerRemoved.Add(
            [this](ClaimReleaseHandler&, const ClaimReleaseHandler::ClaimReleaseEventArgs& e) {
                log.push_back("removed " + Name(*e.ClaimJob));
            });
    }
    // The latest registration wins: a finished temporary's address may be taken by a later job.
    std::string Name(IJob& job) const {
        for (auto entry = names.rbegin(); entry != names.rend(); ++entry) {
            if (entry->first == &job) return entry->second;
        }
        // A job that never went through Track is logged by its own text.
        return job.ToString();
    }
    // Call this before Execute, or the job's start is missed. Only the raw address is kept for the
    // name, so tracking does not keep the job alive through that list.
    template <class J>
    std::shared_ptr<J> Track(std::shared_ptr<J> job, const std::string& name) {
        names.emplace_back(job.get(), name);
        job->JobStarted.Add([this](IJob& j) { log.push_back("started " + Name(j)); });
        job->JobFinished.Add([this](IJob& j) { log.push_back("finished " + Name(j)); });
        return job;
    }
    // Without a resource the claim is for the fixture's own key.
    std::shared_ptr<ClaimJob> Claim(const std::string& name, std::shared_ptr<IClaimable> resource = nullptr) {
        return Track(std::make_shared<ClaimJob>(resource ? resource : key), name);
    }
    std::shared_ptr<ReleaseJob> Release(const std::string& name,
                                        std::shared_ptr<IClaimable> resource = nullptr) {
        return Track(std::make_shared<ReleaseJob>(resource ? resource : key), name);
    }

    std::vector<std::pair<IJob*, std::string>> names;
};

}  // namespace

TEST(ClaimRelease, TheReleaseHandsTheKeyToTheWaitingClaimInsideIt) {
    // Debug is on because several of the messages checked below are debug lines.
    ScopedCapture capture(true);
    Fixture f;
    auto a = f.Claim("A");
    auto b = f.Claim("B");
    a->Execute();
    b->Execute();
    // B has started but not finished: A holds the key, so B waits.
    EXPECT_EQ(f.log, (std::vector<std::string>{"started A", "finished A", "started B"}));
    EXPECT_TRUE(capture->Contains("DebugLog", "Succeed to ClaimValue since I'm alone  1"));
    EXPECT_TRUE(capture->Contains("DebugLog", "Failed to ClaimValue  1"));
    EXPECT_EQ(f.handler->Diagnostics(), "1\tclaimed\t\n1\twaiting for claimer:\t\n");
    // The count covers the holder and those waiting, here A and B.
    EXPECT_EQ(f.handler->AmountOfClaimers(*f.key), 2);

    f.log.clear();
    f.Release("R")->Execute();
    // B finishes between R's start and finish, so the key is handed over inside the release and
    // not by a later event.
    EXPECT_EQ(f.log, (std::vector<std::string>{"started R", "removed A", "finished B", "finished R"}));
    // The 2 still includes A, the claim being released.
    EXPECT_TRUE(capture->Contains("DebugLog", "ReleaseValue remaining claimers  2"));
    EXPECT_TRUE(capture->Contains("Log", "Starting Zyvo.Simulator.Engine.ClaimJob 1"));
    EXPECT_TRUE(capture->Contains("Log", "FinishingZyvo.Simulator.Engine.ClaimJob 1"));
    EXPECT_EQ(f.handler->Diagnostics(), "1\tclaimed\t\n");
    EXPECT_EQ(a->ToString(), "ClaimJob claiming 1");
}

TEST(ClaimRelease, CapacitiesAndTheirEdges) {
    struct Case {
        const char* name;
        std::int32_t capacity;
        int claims;
        // Claims finished once all have been executed, then again after a single release. With
        // capacity 2 and three claims, C0 and C1 finish at once and C2 waits, giving 2; the
        // release lets C2 through, giving 3. With capacity 1 the release lets only C1 through, so
        // C2 still waits and the total is 2.
        int finishedBefore;
        int finishedAfterRelease;
    };
    const Case cases[] = {
        {"capacity 2 of three claims", 2, 3, 2, 3},
        {"capacity 1", 1, 3, 1, 2},
        // The first claim succeeds alone whatever the capacity; below 1 the key still passes on.
        {"capacity 0", 0, 2, 1, 2},
        {"capacity -3", -3, 2, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        // Set before the first claim, since a later change has no effect, as the end of this test
        // shows.
        f.handler->SetCapacity(*f.key, c.capacity);
        EXPECT_EQ(f.handler->GetCapacity(*f.key), c.capacity);
        int finished = 0;
        std::vector<std::shared_ptr<ClaimJob>> jobs;
        for (int i = 0; i < c.claims; ++i) {
            std::string name = "C";
            name += std::to_string(i);
            jobs.push_back(f.Claim(name));
            // Added before Execute, because a claim that succeeds finishes during that call and
            // would otherwise go uncounted.
            jobs.back()->JobFinished.Add([&](IJob&) { ++finished; });
            jobs.back()->Execute();
        }
        EXPECT_EQ(finished, c.finishedBefore);
        f.handler->ReleaseClaimed(*f.key);
        EXPECT_EQ(finished, c.finishedAfterRelease);
    }

    // Once claimed, a capacity cannot change until everything is reset.
    Fixture f;
    f.Claim("A")->Execute();
    f.handler->SetCapacity(*f.key, 5);
    // The refused change raises no error; the capacity simply stays at its default of 1.
    EXPECT_EQ(f.handler->GetCapacity(*f.key), 1);
    f.handler->ResetAll();
    EXPECT_FALSE(f.handler->IsValueClaimed(*f.key));
    f.handler->SetCapacity(*f.key, 5);
    EXPECT_EQ(f.handler->GetCapacity(*f.key), 5);
}

// The same mistake shows up differently by route: the handler throws, while a ReleaseJob logs the
// error and still finishes. A claimable without a handler is a harder failure, and its exception
// leaves Execute.
TEST(ClaimRelease, ReleasingWhatWasNeverClaimed) {
    ScopedCapture capture;
    Fixture f;
    EXPECT_THROW(f.handler->ReleaseClaimed(*f.key), Zyvo::ArgumentException);
    f.Release("R")->Execute();  // swallowed and logged; the job finishes
    EXPECT_EQ(f.log, (std::vector<std::string>{"started R", "finished R"}));
    EXPECT_TRUE(capture->Contains("ErrorLog", "In ReleaseJob: Releasing unclaimed value 1"));

    f.handler->ReleaseValueNoExceptionIfNOK(*f.key);  // the flag is clear: nothing at all
    f.handler->SetUseReleaseWithNoException(true);
    f.handler->ReleaseValueNoExceptionIfNOK(*f.key);  // no list: nothing either

    // The stray job is never executed, so it is not among the key's claimers. A is, which means
    // the key does have a list and the error is about the missing job.
    auto stray = f.Claim("stray");
    f.Claim("A")->Execute();
    EXPECT_THROW(f.handler->RemoveClaimer(stray), Zyvo::ArgumentException);

    auto loose = std::make_shared<Claimable<std::int64_t>>(9);  // no handler
    EXPECT_THROW(f.Claim("X", loose)->Execute(), Zyvo::InvalidOperationException);
    // Caught by hand rather than with EXPECT_THROW so that the message can be checked too.
    try {
        f.Release("Y", loose)->Execute();
        ADD_FAILURE() << "no error";
    } catch (const Zyvo::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "In ReleaseJob: Claimable 9 does not have a valid ClaimHandler");
    }
    EXPECT_EQ(f.log.back(), "started Y");  // the release job started before it failed
}

// Both claimables share one handler, so each has to pick out the events for its own value. The log
// in seen would show an extra entry if the claim on 7 also reached the key's subscribers, or the
// other way round.
TEST(ClaimRelease, ClaimablesFollowOnlyTheirOwnClaims) {
    Fixture f;
    auto other = std::make_shared<Claimable<std::int64_t>>(7, f.handler);
    EXPECT_EQ(other->ToString(), "7");
    std::vector<std::string> seen;
    f.key->OnClaimed.Add([&](IClaimable& c) { seen.push_back("claimed " + c.ToString()); });
    f.key->OnReleased.Add([&](IClaimable& c) { seen.push_back("released " + c.ToString()); });
    other->OnClaimed.Add([&](IClaimable& c) { seen.push_back("claimed " + c.ToString()); });

    f.Claim("on other", other)->Execute();
    EXPECT_TRUE(other->IsClaimed());
    EXPECT_FALSE(f.key->IsClaimed());
    f.Claim("on key")->Execute();
    EXPECT_TRUE(f.key->IsClaimed());
    f.handler->ReleaseClaimed(*f.key);
    EXPECT_TRUE(f.key->IsReleased());
    EXPECT_EQ(seen, (std::vector<std::string>{"claimed 7", "claimed 1", "released 1"}));

    // Moving the key to another handler stops it hearing the first one.
    auto second = std::make_shared<ClaimReleaseHandler>(nullptr);
    f.key->SetClaimHandler(second);
    f.handler->ResetAll();
    // The job is still built from the same key; the handler the key now points to decides where
    // the claim is recorded, so only the second one knows of it.
    f.Claim("on key again")->Execute();
    EXPECT_TRUE(f.key->IsClaimed());
    EXPECT_TRUE(second->IsValueClaimed(*f.key));
    EXPECT_FALSE(f.handler->IsValueClaimed(*f.key));
}

TEST(ClaimRelease, ClaimsByAClaimer) {
    // Keeps the claims it is told about; the remaining overrides do nothing because this test does
    // not depend on them.
    struct Claimer : IClaimer {
        std::string ID() const override { return "robot"; }
        void AddClaimedValue(const std::shared_ptr<ClaimByClaimerJob>& job) override { held.push_back(job); }
        void ReleaseClaimed(const std::shared_ptr<IClaimable>&) override {}
        void ReleaseAllClaimed() override {}
        void ReleaseAllClaimedExcept(const std::shared_ptr<IClaimable>&) override {}
        std::shared_ptr<ClaimByClaimerJob> Claim(const std::shared_ptr<IClaimable>&) override {
            return nullptr;
        }
        std::vector<std::shared_ptr<ClaimByClaimerJob>> held;
    };
    Fixture f;
    auto claimer = std::make_shared<Claimer>();
    auto first = f.Track(std::make_shared<ClaimByClaimerJob>(f.key, claimer), "first");
    auto second = f.Track(std::make_shared<ClaimByClaimerJob>(f.key, claimer), "second");
    EXPECT_EQ(first->ToString(), "ClaimByClaimerJob robot claiming 1");
    // Without a claimer the text leaves out the key as well.
    EXPECT_EQ(ClaimByClaimerJob(f.key, nullptr).ToString(), "ClaimByClaimerJob Empty");
    first->Execute();
    second->Execute();
    // The second claim is still waiting, and the claimer is told only of claims that got the key.
    // ASSERT stops the test here if the list is empty, before held[0] is read.
    ASSERT_EQ(claimer->held.size(), 1u);
    EXPECT_EQ(claimer->held[0], first);

    // Releasing the waiting claim takes it out of the list; the holder keeps the key.
    f.log.clear();
    // Built from a particular claim instead of the key, so the release targets that claim even
    // though another one holds the key.
    f.Track(std::make_shared<ReleaseJob>(second), "release second")->Execute();
    EXPECT_EQ(f.handler->AmountOfClaimers(*f.key), 1);
    // With the waiting claim already gone, nobody is left to take over and the key becomes free.
    f.Track(std::make_shared<ReleaseJob>(first), "release first")->Execute();
    EXPECT_EQ(f.handler->AmountOfClaimers(*f.key), 0);
    EXPECT_FALSE(f.handler->IsValueClaimed(*f.key));
    // The typed null pointer selects the constructor that takes a claim, which refuses it at once,
    // before any Execute.
    EXPECT_THROW(ReleaseJob(std::shared_ptr<ClaimByClaimerJob>()), Zyvo::ArgumentNullException);
    claimer->held.clear();  // the claimer and its claims hold each other
}
