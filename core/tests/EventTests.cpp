/*
 * Exercises events: the order of calls, removal by handle or by owner and tag, changes made during
 * a raise, copying, use from several threads, and the destruction of removed handlers. The later
 * tests cover hooks, which are objects the test itself declares and whose callback gets them back
 * by reference; they are attached at once or deferred until committed. Handlers mostly record into
 * local vectors or counters captured by reference, so these locals must outlive the raises that
 * use them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/Event.hpp"

using Zyvo::Event;

// Hooks are taken only by event types that publish them, as the kernel's job signal does; so do these tests.
template <class... Args>
using EventHook = Zyvo::detail::EventHook<Args...>;
// Using declarations in a struct are public, so tests can call hook members on this type that the
// base may keep from outside callers.
template <class... Args>
struct Hooked : Zyvo::BasicEvent<1, Args...> {
    using Base = Zyvo::BasicEvent<1, Args...>;
    using Hook = typename Base::Hook;
    using Base::AddHook;
    using Base::CommitDeferred;
    using Base::DeferHook;
    using Base::RemoveHook;
};

TEST(Event, RaisesInOrderAddedAndKeyedRemovalTakesLastMatch) {
    Event<int> event;
    std::vector<std::string> calls;
    int ownerA = 0, ownerB = 0;
    // Owner address and tag together form the key. A key may be added more than once, and each of
    // its entries runs.
    event.Add(&ownerA, "H", [&](int v) { calls.push_back("a1:" + std::to_string(v)); });
    event.Add(&ownerB, "H", [&](int v) { calls.push_back("b:" + std::to_string(v)); });
    event.Add(&ownerA, "H", [&](int v) { calls.push_back("a2:" + std::to_string(v)); });
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1:1", "b:1", "a2:1"}));

    calls.clear();
    EXPECT_TRUE(event.Remove(&ownerA, "H"));  // drops a2, the last one added
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1:2", "b:2"}));

    // A known owner with a different tag is no match, whereas RemoveAll goes by the owner alone.
    EXPECT_FALSE(event.Remove(&ownerA, "Other"));
    event.RemoveAll(&ownerB);
    calls.clear();
    event.Raise(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1:3"}));
}

TEST(Event, HandleRemovalAndGrowthPastInlineEntries) {
    Event<> event;
    int count = 0;
    std::vector<Zyvo::EventHandle> handles;
    for (int i = 0; i < 10; ++i) handles.push_back(event.Add([&] { ++count; }));
    event.Raise();
    EXPECT_EQ(count, 10);
    // The even indexes take out five of the ten handlers; a handle that was already used finds
    // nothing the second time.
    for (int i = 0; i < 10; i += 2) EXPECT_TRUE(event.Remove(handles[i]));
    EXPECT_FALSE(event.Remove(handles[0]));
    count = 0;
    event.Raise();
    EXPECT_EQ(count, 5);
    EXPECT_EQ(event.Count(), 5u);
}

TEST(Event, ChangesDuringRaiseApplyFromTheNextRaise) {
    Event<> event;
    std::vector<int> calls;
    Zyvo::EventHandle second;
    // The handler captures second by reference because the handle is assigned only after this
    // lambda is made. The first raise still calls 1 and 2 although 2 is removed midway. The second
    // raise calls 1 and 3, and the further handler it adds does not run yet.
    event.Add([&] {
        calls.push_back(1);
        event.Remove(second);
        event.Add([&] { calls.push_back(3); });
    });
    second = event.Add([&] { calls.push_back(2); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    calls.clear();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST(Event, CopyingTheOwnerDoesNotCopyHandlers) {
    Event<> event;
    event.Add([] {});
    Event<> copy = event;
    EXPECT_EQ(copy.Count(), 0u);
}

// One thread raises without pause while four others each add and remove 2000 handlers and a fifth
// does the same with a hook. The sum depends on timing and is not compared; the final count of
// zero shows that no entry was lost or left over.
TEST(Event, ConcurrentAddRemoveAndRaiseAreSafe) {
    Hooked<int> event;
    std::atomic<long> sum{0};
    std::atomic<bool> stop{false};
    std::thread raiser([&] {
        while (!stop) event.Raise(1);
    });
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t) {
        writers.emplace_back([&] {
            for (int i = 0; i < 2000; ++i) {
                auto handle = event.Add([&](int v) { sum += v; });
                event.Remove(handle);
            }
        });
    }
    // Hooks come and go beside them.
    EventHook<int> hook{&sum, "hook", [](const EventHook<int>&, int) {}};
    // Only this thread uses the hook's key, so each Remove must find the hook just added.
    writers.emplace_back([&] {
        for (int i = 0; i < 2000; ++i) {
            event.AddHook(hook);
            EXPECT_TRUE(event.Remove(&sum, "hook"));
        }
    });
    for (auto& w : writers) w.join();
    // The raiser is stopped after the writers have finished, so raises can overlap their changes
    // to the very end.
    stop = true;
    raiser.join();
    EXPECT_EQ(event.Count(), 0u);
}

TEST(Event, ARemovedHandlerIsDestroyedOutsideTheLock) {
    // The handler owns an object whose destructor asks the event again, as a listener torn down with its
    // subscription does.
    Event<> event;
    // The destructor calls back into the event, which would hang on a non-recursive lock still
    // held during the removal. It stores the count, plus 100 if its own key were found.
    struct Probe {
        Event<>* event;
        std::size_t* seen;
        ~Probe() {
            if (event != nullptr) *seen = event->Count() + (event->Contains(this, "x") ? 100 : 0);
        }
    };
    std::size_t seen = 99;
    auto probe = std::make_shared<Probe>(Probe{&event, &seen});
    event.Add(&event, "p", [probe] {});
    // From here the handler holds the last reference, so removing it is what destroys the shared
    // Probe.
    probe.reset();
    // The temporary Probe that make_shared copied from has already run its destructor and written
    // seen, so the marker is put back before the removal under test.
    seen = 99;
    EXPECT_TRUE(event.Remove(&event, "p"));
    EXPECT_EQ(seen, 0u);

    event.Add(&event, "p", [keep = std::make_shared<Probe>(Probe{&event, &seen})] {});
    event.Add([] {});
    seen = 99;
    event.RemoveAll(&event);
    // The unkeyed handler is still there, and the removed entry is no longer counted when its
    // Probe is destroyed.
    EXPECT_EQ(seen, 1u);
}

// A hook, attached or deferred, counts, orders and is removed exactly as an (owner, tag) entry would be.
TEST(Event, AHookBehavesAsAKeyedEntry) {
    for (bool deferred : {false, true}) {
        SCOPED_TRACE(deferred ? "deferred" : "attached");
        std::vector<std::string> calls;
        int owner = 0;
        // Deriving from EventHook lets the callback cast the hook it receives back to Recorder and
        // reach the data stored beside it.
        struct Recorder : EventHook<int> {
            std::vector<std::string>* calls;
        };
        Recorder hook{{&owner, "hook",
                       [](const EventHook<int>& h, int v) {
                           static_cast<const Recorder&>(h).calls->push_back("hook:" + std::to_string(v));
                       }},
                      &calls};
        auto attach = [&](Hooked<int>& event) { deferred ? event.DeferHook(hook) : event.AddHook(hook); };

        Hooked<int> event;
        event.Add([&](int v) { calls.push_back("before:" + std::to_string(v)); });
        attach(event);
        EXPECT_EQ(event.Count(), 2u);
        EXPECT_TRUE(event.Contains(&owner, "hook"));
        // This entry shares the hook's key and comes after it, so even a deferred hook must keep
        // its place between the two handlers.
        event.Add(&owner, "hook", [&](int v) { calls.push_back("after:" + std::to_string(v)); });
        event.Raise(1);
        EXPECT_EQ(calls, (std::vector<std::string>{"before:1", "hook:1", "after:1"}));

        // The last entry of the key goes first, then the hook.
        EXPECT_TRUE(event.Remove(&owner, "hook"));
        EXPECT_TRUE(event.Remove(&owner, "hook"));
        EXPECT_FALSE(event.Remove(&owner, "hook"));
        EXPECT_EQ(event.Count(), 1u);

        // Attached twice, it runs twice; RemoveAll and Clear drop it.
        Hooked<int> twice;
        attach(twice);
        attach(twice);
        EXPECT_EQ(twice.Count(), 2u);
        calls.clear();
        twice.Raise(2);
        EXPECT_EQ(calls, (std::vector<std::string>{"hook:2", "hook:2"}));
        twice.RemoveAll(&owner);
        EXPECT_TRUE(twice.Empty());
        attach(twice);
        // The hook has a non-null owner, so removing the entries of the null owner must leave it
        // in place.
        twice.RemoveAll(nullptr);
        EXPECT_EQ(twice.Count(), 1u);
        twice.Clear();
        EXPECT_TRUE(twice.Empty());
        attach(twice);
        twice.Remove(&owner, "hook");
        // A hook detached before the first raise must leave nothing behind to call, whether it was
        // attached or deferred.
        calls.clear();
        twice.Raise(3);
        EXPECT_TRUE(calls.empty());

        // RemoveHook removes by the hook's key, as Remove(owner, tag) does: the later keyed entry first.
        Hooked<int> keyed;
        attach(keyed);
        keyed.Add(&owner, "hook", [&](int v) { calls.push_back("after:" + std::to_string(v)); });
        EXPECT_TRUE(keyed.RemoveHook(hook));
        keyed.Raise(4);
        EXPECT_EQ(calls, (std::vector<std::string>{"hook:4"}));
        EXPECT_TRUE(keyed.RemoveHook(hook));
        EXPECT_FALSE(keyed.RemoveHook(hook));
        EXPECT_TRUE(keyed.Empty());
        // Alone, the hook goes straight away.
        attach(keyed);
        EXPECT_TRUE(keyed.RemoveHook(hook));
        EXPECT_TRUE(keyed.Empty());
    }
}

// A deferred hook is this thread's until committed: other threads neither count nor raise it meanwhile.
TEST(Event, ADeferredHookIsSeenByOtherThreadsOnlyOnceCommitted) {
    Hooked<int> event;
    std::atomic<int> calls{0};
    struct Counter : EventHook<int> {
        std::atomic<int>* calls;
    };
    Counter hook{
        {&calls, "hook", [](const EventHook<int>& h, int) { ++*static_cast<const Counter&>(h).calls; }},
        &calls};
    event.Add([](int) {});
    event.DeferHook(hook);
    // Counts and raises on a new thread and joins it before returning, so both the count and the
    // calls are settled when the result is checked.
    auto elsewhere = [&] {
        std::size_t count = 0;
        std::thread([&] {
            count = event.Count();
            event.Raise(1);
        }).join();
        return count;
    };
    EXPECT_EQ(elsewhere(), 1u);
    EXPECT_EQ(calls, 0);
    // The deferring thread does reach its own uncommitted hook, which takes calls from 0 to 1.
    event.Raise(1);
    EXPECT_EQ(calls, 1);
    event.CommitDeferred();
    EXPECT_EQ(event.Count(), 2u);
    // Now the raise on the other thread reaches the hook too, and calls goes to 2.
    EXPECT_EQ(elsewhere(), 2u);
    EXPECT_EQ(calls, 2);
    event.CommitDeferred();  // nothing left to commit
    EXPECT_TRUE(event.Remove(&calls, "hook"));
    EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, AHookCanDetachItselfAndAddOthersWhileRaised) {
    struct Self : EventHook<> {
        Hooked<>* event;
        int* runs;
        int* others;
    };
    Hooked<> event;
    int runs = 0;
    int others = 0;
    Self hook{{&event, "self",
               [](const EventHook<>& h) {
                   const auto& self = static_cast<const Self&>(h);
                   ++*self.runs;
                   // The hook object belongs to the test, so self stays readable after the event
                   // has let go of it.
                   EXPECT_TRUE(self.event->Remove(self.owner, self.tag));
                   // The new handler captures a copy of this pointer, not the hook, so it does not
                   // depend on the hook once that is detached.
                   int* others = self.others;
                   self.event->Add([others] { ++*others; });
               }},
              &event,
              &runs,
              &others};
    event.AddHook(hook);
    event.Raise();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(others, 0);  // added during the raise: from the next one
    EXPECT_EQ(event.Count(), 1u);
    event.Raise();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(others, 1);
}
