/*
 * Sends numbered statements through PortalStatementQueue to a ReferenceLrs that can be told to
 * fail, then checks what the store holds and in which order; a second fixture feeds focus and
 * pause callbacks to ApplicationActiveChecker. A queue test sets a fault, queues its steps, runs
 * frames until Pending() is zero and compares the stored names. Requests and retry waits complete
 * while frames run, so a result has to be waited for and cannot be read straight after queueing.
 * Counts of log lines tell apart outcomes that leave the store looking the same.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "PortalTestSupport.hpp"
#include "portal/ApplicationActiveChecker.hpp"
#include "portal/PortalStatementQueue.hpp"
#include "portal/XapiStatementFactory.hpp"
#include "testing/backends/ReferenceLrs.hpp"

namespace Zyvo::Portal {
namespace {

using Testing::PortalTest;
using Zyvo::Testing::Fault;
using Zyvo::Testing::ReferenceLrs;

std::string Name(int n) { return std::string("Step ").append(std::to_string(n)); }

// The number given to a step ends up in its name, so the stored names alone tell which statements
// arrived and in which order.
class StatementQueue : public PortalTest {
protected:
    Xapi::Statement Step(int n) const {
        return factory.CreateStepStartedStatement(Name(n), "en-US", XapiStatementFactory::CreateScore(0.5f),
                                                  std::string("s").append(std::to_string(n)));
    }
    std::vector<std::string> StoredSteps() const {
        std::vector<std::string> names;
        for (const auto& statement : lrs.Statements())
            names.push_back(statement["object"]["definition"]["name"]["en-US"]);
        return names;
    }
    std::shared_ptr<PortalStatementQueue> NewQueue() {
        auto queue = std::make_shared<PortalStatementQueue>(lrs.StatementsUrl());
        queue->SetRetryDelays(0.1, 0.4);
        return queue;
    }

    ReferenceLrs lrs;
    XapiStatementFactory factory{Testing::LaunchStatement(), "session-1", "device-1"};
};

TEST_F(StatementQueue, SendsOneAtATimeInTheOrderQueued) {
    auto queue = NewQueue();
    // No frame runs between these calls, so the first statement is still in flight when the second
    // and third arrive. Each of those two logs that it waits, which gives the two waits and the
    // one send counted below.
    for (int n : {1, 2, 3}) queue->QueueForSending(Step(n));
    EXPECT_EQ(Console().Count(LogType::Log, "{SendNextFromQueue} waiting."), 2u);
    EXPECT_EQ(
        Console().Count(LogType::Log,
                        "{SendNextFromQueue} sending verb {http://adlnet.gov/expapi/verbs/experienced} at: "),
        1u);
    ASSERT_TRUE(RunFramesUntil([&] { return queue->Pending() == 0; }));
    EXPECT_EQ(StoredSteps(), (std::vector<std::string>{"Step 1", "Step 2", "Step 3"}));
    // Each request waited for the previous one: one statement per body.
    EXPECT_EQ(lrs.RequestCount(), 3u);
    for (const auto& statement : lrs.Statements())
        EXPECT_TRUE(Guid::Parse(statement["id"].get<std::string>()));
    queue->TrySendNextFromQueue();
    Frames(2);
    EXPECT_EQ(lrs.RequestCount(), 3u);
}

TEST_F(StatementQueue, AFailingStoreLosesNothingAndKeepsTheOrder) {
    auto queue = NewQueue();
    // Two rounds of three attempts fail, then the store recovers.
    lrs.InjectFault(Fault::WithStatus(503, 6));
    // Step 1 alone uses up all six failures, because the others wait behind it. Three attempts
    // fail, then 0.1 s passes; three more fail, then 0.2 s; the seventh request succeeds. The
    // order holds because no later step overtakes the one being retried.
    for (int n : {1, 2, 3, 4}) queue->QueueForSending(Step(n));
    ASSERT_TRUE(RunFramesUntil([&] { return queue->Pending() == 0; }));
    EXPECT_EQ(StoredSteps(), (std::vector<std::string>{"Step 1", "Step 2", "Step 3", "Step 4"}));
    EXPECT_EQ(Console().Count(LogType::Warning, "was not delivered; trying again in 0.1 s"), 1u);
    EXPECT_EQ(Console().Count(LogType::Warning, "was not delivered; trying again in 0.2 s"), 1u);

    // An unreachable store, then a working one at the same place, is the same story.
    lrs.InjectFault(Fault::ClosedConnection(4));
    // Four closed connections outlast one round of three attempts, so step 5 gets through only in
    // a later round, and step 6 must still come after it.
    queue->QueueForSending(Step(5));
    queue->QueueForSending(Step(6));
    ASSERT_TRUE(RunFramesUntil([&] { return queue->Pending() == 0; }));
    EXPECT_EQ(StoredSteps().size(), 6u);
    EXPECT_EQ(StoredSteps().back(), "Step 6");
}

TEST_F(StatementQueue, AnAnswerLostAfterStoringDoesNotStoreTwice) {
    auto queue = NewQueue();
    // The first attempt outlasts its time-out, and the store keeps it; the second attempt carries the same
    // id.
    lrs.InjectFault(Fault::Delayed(std::chrono::milliseconds(4500), 1));
    queue->QueueForSending(Step(1));
    queue->QueueForSending(Step(2));
    // Three requests are expected: two attempts for step 1 and one for step 2. The store lists
    // only two statements, because the repeated id marks the second attempt as the same statement.
    ASSERT_TRUE(RunFramesUntil([&] { return queue->Pending() == 0 && lrs.RequestCount() == 3; }));
    Frames(1);
    EXPECT_EQ(StoredSteps(), (std::vector<std::string>{"Step 1", "Step 2"}));
}

TEST_F(StatementQueue, ARefusedStatementIsDroppedWithAnErrorAndTheNextGoesOut) {
    auto queue = NewQueue();
    struct Case {
        int status;
        bool dropped;
    };
    // 400 and 409 drop the statement, while 408, 429 and 500 leave it queued for another round.
    // Either way the first statement uses up the three faults and the second meets a working
    // store: 400 stores only step 401, but 408 stores steps 408 and 409.
    for (Case c : {Case{400, true}, Case{409, true}, Case{408, false}, Case{429, false}, Case{500, false}}) {
        lrs.InjectFault(Fault::WithStatus(c.status, 3));
        std::size_t before = lrs.Statements().size();
        queue->QueueForSending(Step(c.status));
        queue->QueueForSending(Step(c.status + 1));
        ASSERT_TRUE(RunFramesUntil([&] { return queue->Pending() == 0; })) << c.status;
        EXPECT_EQ(lrs.Statements().size() - before, c.dropped ? 1u : 2u) << c.status;
        EXPECT_EQ(StoredSteps().back(), Name(c.status + 1));
        std::string refused =
            std::string("the learning record store refused it (").append(std::to_string(c.status));
        EXPECT_EQ(Console().Count(LogType::Error, refused), c.dropped ? 1u : 0u);
    }
}

// A statement that cannot even be serialised.
class BrokenQueue : public PortalStatementQueue {
public:
    using PortalStatementQueue::PortalStatementQueue;
    // Throws only for verbs ending in "/failed"; other statements take the normal path, so one
    // queue can show a failing send followed by a good one.
    void SendMessage(const Xapi::Statement& statement) override {
        if (statement.verb.id.ends_with("/failed")) throw InvalidOperationException("cannot serialise");
        PortalStatementQueue::SendMessage(statement);
    }
};

TEST_F(StatementQueue, AFailureInsideSendingNeverStallsTheQueue) {
    auto queue = std::make_shared<BrokenQueue>(lrs.StatementsUrl());
    queue->QueueForSending(factory.CreateFailedStatement(XapiStatementFactory::CreateScore(0.1f)));
    // The exception must stay inside the queue and leave it open for sending. The broken statement
    // is dropped, not retried, or step 1 would wait behind it for good.
    EXPECT_TRUE(queue->AllowedToSend());
    queue->QueueForSending(Step(1));
    ASSERT_TRUE(RunFramesUntil([&] { return queue->Pending() == 0; }));
    EXPECT_EQ(StoredSteps(), std::vector<std::string>{"Step 1"});
    EXPECT_EQ(Console().Count(LogType::Error, "it could not be sent"), 1u);
    EXPECT_EQ(Console().Count(LogType::Exception, "cannot serialise"), 1u);
}

TEST_F(StatementQueue, AllowedToSendHoldsAndReleasesTheQueue) {
    auto queue = NewQueue();
    queue->SetAllowedToSend(false);
    queue->QueueForSending(Step(1));
    Frames(3);
    EXPECT_EQ(lrs.RequestCount(), 0u);
    queue->SetAllowedToSend(true);
    ASSERT_TRUE(RunFramesUntil([&] { return queue->Pending() == 0; }));
    EXPECT_EQ(StoredSteps(), std::vector<std::string>{"Step 1"});
}

// What an outbox file holds: the address and id of each statement, in order.
std::vector<std::pair<std::string, std::string>> FileEntries(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::pair<std::string, std::string>> entries;
    if (!in) return entries;
    Xapi::Json json = Xapi::Json::parse(in);
    for (const auto& item : json["statements"])
        entries.emplace_back(item["url"].get<std::string>(), item["statement"]["id"].get<std::string>());
    return entries;
}

TEST_F(StatementQueue, TheFileKeepsWhatIsUnsentAndTheNextRunSendsItFirst) {
    std::filesystem::path file = folder / "config" / "outbox.json";
    // Given without a count, this fault is relied on to answer each request until ClearFaults is
    // called further down.
    lrs.InjectFault(Fault::WithStatus(503));
    std::vector<std::string> ids;
    {
        auto queue = PortalStatementQueue::Open(file);
        queue->SetRetryDelays(0.1, 0.4);
        for (int n : {1, 2, 3}) {
            Xapi::Statement step = Step(n);
            step.id = Guid::NewGuid();
            ids.push_back(step.id->ToString());
            queue->QueueForSending(step, lrs.StatementsUrl());
        }
        // Six requests are two full rounds for the first step alone, yet all three steps must
        // still be pending. Leaving the block then gives up this test's hold on the queue, and the
        // file must list everything unsent.
        ASSERT_TRUE(RunFramesUntil([&] { return lrs.RequestCount() >= 6; }));
        EXPECT_EQ(queue->Pending(), 3u);
    }
    auto kept = FileEntries(file);
    ASSERT_EQ(kept.size(), 3u);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i].first, lrs.StatementsUrl());
        EXPECT_EQ(kept[i].second, ids[i]);
    }
    // The run ends as a crash would: the engine and every request in flight are gone.
    Restart({});
    lrs.ClearFaults();
    auto next = PortalStatementQueue::Open(file);
    EXPECT_EQ(Console().Count(LogType::Log, "Sending 3 statements left from an earlier run first."), 1u);
    // Step 4 must arrive after the three leftovers. The ids compared below show that those went
    // out as saved and not as new statements.
    next->QueueForSending(Step(4), lrs.StatementsUrl());
    ASSERT_TRUE(RunFramesUntil([&] { return next->Pending() == 0; }));
    EXPECT_EQ(StoredSteps(), (std::vector<std::string>{"Step 1", "Step 2", "Step 3", "Step 4"}));
    for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(lrs.Statements()[i]["id"], ids[i]);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(StatementQueue, AFileThatCannotBeReadIsSetAsideAndWhatCanBeReadIsSent) {
    std::filesystem::path file = folder / "outbox.json";
    Xapi::Json good = Step(1).ToJson();
    good["id"] = Guid::NewGuid().ToString();
    Xapi::Json noId = Step(2).ToJson();
    struct Case {
        std::string content;
        std::size_t sent;
        const char* error;
    };
    // The last file mixes four entries. The first holds the same good statement as the fourth and
    // differs only in its address, the second has no id, and the third has a number for a verb; so
    // one is sent and three are counted in the error.
    const Case cases[] = {
        {"not json", 0, "is no statement outbox"},
        {R"({"statements":5})", 0, "is no statement outbox"},
        {R"({"statements":[)" + std::string(200, '[') + std::string(200, ']') + "]}", 0, "nests too deeply"},
        {std::string(PortalStatementQueue::MaxFileBytes + 1, ' '), 0, "is larger than"},
        {Xapi::Json{{"statements",
                     {{{"url", "http://lrs.example/statements"}, {"statement", good}},
                      {{"url", lrs.StatementsUrl()}, {"statement", noId}},
                      {{"url", lrs.StatementsUrl()}, {"statement", {{"verb", 1}}}},
                      {{"url", lrs.StatementsUrl()}, {"statement", good}}}}}
             .dump(),
         1, "held 3 statements that cannot be sent"},
    };
    for (const Case& c : cases) {
        std::size_t before = lrs.Statements().size();
        // A copy left by the previous case must not pass for this one's.
        std::filesystem::remove(std::filesystem::path(file.string() + ".unreadable"));
        // The temporary stream closes at the end of this statement, so the content is written out
        // before Open reads it.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.content;
        Console().Clear();
        auto queue = PortalStatementQueue::Open(file);
        ASSERT_TRUE(RunFramesUntil([&] { return queue->Pending() == 0; }));
        EXPECT_EQ(lrs.Statements().size() - before, c.sent) << c.error;
        EXPECT_EQ(Console().Count(LogType::Error, c.error), 1u) << c.error;
        std::ifstream aside(file.string() + ".unreadable", std::ios::binary);
        std::string copy((std::istreambuf_iterator<char>(aside)), {});
        EXPECT_EQ(copy, c.content) << c.error;
    }
}

TEST_F(StatementQueue, EachStatementReportsOnceWhetherTheStoreTookIt) {
    auto queue = NewQueue();
    queue->SetLimits(2, PortalStatementQueue::MaxFileBytes);
    std::vector<std::pair<int, bool>> reports;
    lrs.InjectFault(Fault::WithStatus(400, 3));
    // Sending is held so that the limit of two is reached: step 3 does not fit and is reported at
    // once, before any frame runs. After the release step 1 uses up the three 400 answers and
    // reports false, then step 2 is accepted.
    queue->SetAllowedToSend(false);
    for (int n : {1, 2, 3})
        queue->QueueForSending(Step(n), lrs.StatementsUrl(),
                               [&reports, n](bool accepted) { reports.emplace_back(n, accepted); });
    // The third did not fit.
    EXPECT_EQ(reports, (std::vector<std::pair<int, bool>>{{3, false}}));
    EXPECT_EQ(Console().Count(LogType::Error, "The statement outbox is full (2 statements)"), 1u);
    queue->SetAllowedToSend(true);
    ASSERT_TRUE(RunFramesUntil([&] { return queue->Pending() == 0; }));
    EXPECT_EQ(reports, (std::vector<std::pair<int, bool>>{{3, false}, {1, false}, {2, true}}));
    EXPECT_EQ(StoredSteps(), std::vector<std::string>{"Step 2"});
}

// The events are static and outlive a test, so the handlers are added with this fixture as owner
// and removed before it goes; one left behind would write into a destroyed object. The active flag
// is shared between tests too, and is put back to true first.
class ActiveChecker : public PortalTest {
protected:
    void SetUp() override {
        PortalTest::SetUp();
        ApplicationActiveChecker::SetApplicationActive(true);
        World().Build([&] { checker = &World().Create("Checker").AddComponent<ApplicationActiveChecker>(); });
        ApplicationActiveChecker::ActiveStateChangeEvent.Add(
            this, "test", [this](bool active) { changes.push_back(active); });
        ApplicationActiveChecker::LeaveAppFromOverlayMenuEvent.Add(this, "test", [this] { ++overlayLeaves; });
        World().StepSeconds(1.0, 0.05);  // the last focus lies in the past
    }
    void TearDown() override {
        ApplicationActiveChecker::ActiveStateChangeEvent.RemoveAll(this);
        ApplicationActiveChecker::LeaveAppFromOverlayMenuEvent.RemoveAll(this);
        PortalTest::TearDown();
    }
    void Wait(double seconds) { World().StepSeconds(seconds, 0.05); }

    ApplicationActiveChecker* checker = nullptr;
    std::vector<bool> changes;
    int overlayLeaves = 0;
};

TEST_F(ActiveChecker, FocusLostThenPauseSoonAfterIsAbsence) {
    checker->OnApplicationFocus(false);
    Wait(0.1);
    // Only 0.1 s after the focus went, the pause counts as absence; the next test waits 2.0 s and
    // gets the overlay event instead. The limit lies somewhere between the two.
    checker->OnApplicationPause(true);
    EXPECT_EQ(changes, std::vector<bool>{false});
    EXPECT_EQ(overlayLeaves, 0);
    EXPECT_FALSE(ApplicationActiveChecker::ApplicationActive());
    checker->OnApplicationPause(false);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST_F(ActiveChecker, PauseLongAfterFocusLostIsLeavingThroughTheOverlayMenu) {
    checker->OnApplicationFocus(false);
    Wait(2.0);
    checker->OnApplicationPause(true);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(overlayLeaves, 1);
}

TEST_F(ActiveChecker, PauseWhileFocusedAndThenFocusLost) {
    checker->OnApplicationFocus(true);
    Wait(0.5);
    checker->OnApplicationPause(true);
    EXPECT_EQ(changes, std::vector<bool>{false});
    Wait(0.1);
    // Losing focus 0.1 s after the pause turns the state back to active, so this order of
    // callbacks ends differently from focus loss followed by a pause.
    checker->OnApplicationFocus(false);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    // Callbacks that leave the state as it is raise nothing.
    checker->OnApplicationFocus(false);
    EXPECT_EQ(changes.size(), 2u);
}

}  // namespace
}  // namespace Zyvo::Portal
