/*
 * Checks how work crosses threads and frames: posts to the main thread, cancellation and errors in
 * the worker pool, console capture, and hooks that run in frame phases. Tests with a World advance
 * frames by hand with Step, so what must wait for a frame can be checked before and after it. The
 * pool tests use a single worker, which lets one spinning work item hold back the next.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/Engine.hpp"
#include "engine/testing/World.hpp"

using namespace Zyvo::Engine;

TEST(MainThread, WorkerPostsRunOnTheMainThreadInOrderAtTheNextFrame) {
    Testing::World world;
    std::vector<int> order;
    std::vector<bool> onMain;
    WorkerPool pool(2);
    WorkHandle work = pool.Run([&](const CancellationToken&) {
        for (int i = 0; i < 3; ++i) {
            MainThread::Post([&order, &onMain, i] {
                order.push_back(i);
                onMain.push_back(MainThread::IsMainThread());
            });
        }
    });
    // Once the work is done all three posts are queued, so the empty list below shows that they
    // wait for a frame, not that the worker was slow.
    work.Wait();
    EXPECT_TRUE(order.empty());
    world.Step();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(onMain, (std::vector<bool>{true, true, true}));
}

TEST(MainThread, PostsMadeByAPostRunOneFrameLater) {
    Testing::World world;
    int stage = 0;
    MainThread::Post([&] {
        stage = 1;
        // The inner post is made while the first frame is running posts and must wait for the next
        // one, or a post that reposts itself could hold a frame forever.
        MainThread::Post([&] { stage = 2; });
    });
    world.Step();
    EXPECT_EQ(stage, 1);
    world.Step();
    EXPECT_EQ(stage, 2);
}

TEST(MainThread, ThrowingPostIsLoggedAndTheNextStillRuns) {
    Testing::World world;
    bool ran = false;
    MainThread::Post([] { throw std::runtime_error("post failed"); });
    MainThread::Post([&] { ran = true; });
    world.Step();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(world.Console().Contains(LogType::Exception, "post failed"));
}

TEST(WorkerPool, CancellationReachesRunningAndQueuedWork) {
    WorkerPool pool(1);
    std::atomic<bool> started{false};
    WorkHandle running = pool.Run([&](const CancellationToken& token) {
        // Tells the test that the only worker is busy. Without this wait, the first item could be
        // cancelled while still queued and the running case would go untested.
        started = true;
        while (!token.IsCancellationRequested()) std::this_thread::yield();
        token.ThrowIfCancellationRequested();
    });
    bool queuedRan = false;
    WorkHandle queued = pool.Run([&](const CancellationToken&) { queuedRan = true; });
    while (!started) std::this_thread::yield();
    // The queued item is cancelled while the worker is still held. In the opposite order the
    // worker could come free and run it first.
    queued.Cancel();
    running.Cancel();
    running.Wait();
    queued.Wait();
    EXPECT_TRUE(running.IsCancelled());
    EXPECT_TRUE(queued.IsCancelled());
    EXPECT_FALSE(queuedRan);
    // Leaving through ThrowIfCancellationRequested counts as cancellation and is not kept as an
    // error.
    EXPECT_EQ(running.Error(), nullptr);
}

TEST(WorkerPool, ErrorsAreKeptAndShutdownDropsQueuedWork) {
    auto pool = std::make_unique<WorkerPool>(1);
    WorkHandle failing =
        pool->Run([](const CancellationToken&) { throw std::runtime_error("parse failed"); });
    failing.Wait();
    ASSERT_NE(failing.Error(), nullptr);
    EXPECT_THROW(std::rethrow_exception(failing.Error()), std::runtime_error);

    std::atomic<bool> release{false};
    // This loop returns normally once its token is cancelled, which Shutdown has to bring about
    // because release stays false here. The check below is therefore for IsDone, not for
    // IsCancelled.
    WorkHandle blocking = pool->Run([&](const CancellationToken& token) {
        while (!release && !token.IsCancellationRequested()) std::this_thread::yield();
    });
    WorkHandle dropped = pool->Run([](const CancellationToken&) {});
    pool->Shutdown();
    EXPECT_TRUE(blocking.IsDone());
    EXPECT_TRUE(dropped.IsCancelled());
    // A pool that was shut down still accepts the call but hands back a cancelled handle.
    EXPECT_TRUE(pool->Run([](const CancellationToken&) {}).IsCancelled());
}

TEST(Console, LevelsContextAndSinks) {
    Testing::World world;
    SceneObject& object = world.Create("Panel");
    Console::Log("<color=green>STARTING</color> Block with ID 'x'", &object);
    Console::LogWarning("careful");
    // The context may be a component: the entry then carries the name of its scene object,
    // "Panel".
    Console::LogError("broken", &object.GetTransform());
    Console::LogException(std::invalid_argument("bad value"));
    auto entries = world.Console().Entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].type, LogType::Log);
    EXPECT_EQ(entries[0].message, "<color=green>STARTING</color> Block with ID 'x'");
    EXPECT_EQ(entries[0].context.Get(), &object);
    EXPECT_EQ(entries[0].contextName, "Panel");
    EXPECT_EQ(entries[1].type, LogType::Warning);
    EXPECT_EQ(entries[2].contextName, "Panel");
    EXPECT_EQ(entries[3].type, LogType::Exception);
    EXPECT_EQ(entries[3].message, "std.invalid_argument: bad value");
    EXPECT_EQ(entries[0].frame, 0);
    world.Step();
    Console::Log("later");
    EXPECT_EQ(world.Console().Entries().back().frame, 1);
}

TEST(Console, LoggingFromManyThreadsKeepsEveryMessage) {
    ConsoleCapture capture;
    bool echo = Console::Echo();
    // Keeps 400 lines out of the echoed output; the earlier setting is put back after the joins.
    Console::SetEcho(false);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 100; ++i) Console::Log("worker line");
        });
    }
    for (auto& thread : threads) thread.join();
    Console::SetEcho(echo);
    EXPECT_EQ(capture.Count(LogType::Log, "worker line"), 400u);
}

TEST(FrameHooks, RunInTheirPhaseAndCanBeRemovedFromInside) {
    Testing::World world;
    std::vector<std::string> calls;
    Runtime& runtime = world.GetRuntime();
    runtime.AddHook(FramePhase::Poll, [&] { calls.push_back("poll"); });
    runtime.AddHook(FramePhase::FrameStart, [&] { calls.push_back("start"); });
    // Added before the other Render hook but with order 10, so it must run after it: order counts
    // before registration.
    runtime.AddHook(
        FramePhase::Render, [&] { calls.push_back("render-late"); }, 10);
    runtime.AddHook(FramePhase::Render, [&] { calls.push_back("render"); });
    // Declared ahead of the hook so that the lambda can capture it by reference; it holds the real
    // handle by the time the first frame runs.
    FrameHookHandle once{};
    once = runtime.AddHook(FramePhase::EndOfFrame, [&] {
        calls.push_back("end");
        runtime.RemoveHook(once);
    });
    MainThread::Post([&] { calls.push_back("posted"); });
    world.Step(2);
    // The first frame runs posts between FrameStart and Poll. The second has no "posted", as a
    // post runs once, and no "end", as that hook removed itself.
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "posted", "poll", "render", "render-late", "end",
                                               "start", "poll", "render", "render-late"}));
}
