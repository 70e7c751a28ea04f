/*
 * Checks when coroutines run, wait, stop and fail. A routine runs inside StartCoroutine up to its
 * first wait; world.Step then drives the frames in which it resumes, after Update for NextFrame
 * and after LateUpdate for WaitForEndOfFrame. The routines report through logs, counters and flags
 * owned by the test and passed by reference, so these have to outlive the routine's last step.
 * Most counts therefore include one run at the start plus one for each frame.
 */
#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "engine/testing/World.hpp"

using namespace Zyvo::Engine;
using Strings = std::vector<std::string>;

namespace {

class Runner : public SceneBehaviour {
    ZYVO_COMPONENT(Runner, SceneBehaviour)
public:
    // Null until a test sets it; the callbacks then log nothing.
    Strings* log = nullptr;
    void Update() override {
        if (log) log->push_back("Update");
    }
    void LateUpdate() override {
        if (log) log->push_back("LateUpdate");
    }
};

Coroutine Steps(Strings& log) {
    log.push_back("begin");
    co_await NextFrame{};
    log.push_back("after next frame " + std::to_string(Time::frameCount()));
    co_await WaitForEndOfFrame{};
    log.push_back("end of frame " + std::to_string(Time::frameCount()));
    co_await NextFrame{};
    log.push_back("done " + std::to_string(Time::frameCount()));
}

// Waits in scaled time but records the real clock, so a test can see how the time scale stretches
// or shrinks the wait.
Coroutine WaitScaled(double seconds, float& resumedAt) {
    co_await WaitForSeconds(seconds);
    resumedAt = Time::realtimeSinceStartup();
}

Coroutine WaitReal(double seconds, float& resumedAt) {
    co_await WaitForSecondsRealtime(seconds);
    resumedAt = Time::realtimeSinceStartup();
}

// Counts before it waits, so the start itself gives 1 and each later frame adds one: after Step(2)
// the counter is 3.
Coroutine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame{};
    }
}

// Two waits from a start before the first frame bring the end to frame 2.
Coroutine Child(Strings& log) {
    log.push_back("child start");
    co_await NextFrame{};
    co_await NextFrame{};
    log.push_back("child end " + std::to_string(Time::frameCount()));
}

// Awaiting a Coroutine starts it at once, so "child start" is logged within the parent's own
// start. The parent goes on in the frame after the child's end: child in 2, parent in 3.
Coroutine Parent(Strings& log) {
    log.push_back("parent start");
    co_await Child(log);
    log.push_back("parent resumed " + std::to_string(Time::frameCount()));
}

// Waits once before throwing, so that the exception comes up in the frame loop and not inside
// StartCoroutine.
Coroutine Failing() {
    co_await NextFrame{};
    throw std::runtime_error("routine failed");
}

}  // namespace

TEST(Coroutines, StartRunsToTheFirstWaitThenResumeAfterUpdate) {
    Testing::World world;
    Strings log;
    Runner& runner = world.Create("runner").AddComponent<Runner>();
    CoroutineHandle handle = runner.StartCoroutine(Steps(log));
    EXPECT_EQ(log, (Strings{"begin"}));
    EXPECT_TRUE(handle.IsRunning());
    runner.log = &log;
    world.Step(3);
    // Frame 1 resumes the routine between Update and LateUpdate, then again after LateUpdate.
    // Frame 2 resumes it after Update for the last time, so frame 3 holds the two callbacks alone.
    EXPECT_EQ(log, (Strings{"begin", "Update", "after next frame 1", "LateUpdate", "end of frame 1", "Update",
                            "done 2", "LateUpdate", "Update", "LateUpdate"}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST(Coroutines, WaitForSecondsFollowsTheTimeScale) {
    // One scaled second at scale 0.5 takes 2 real seconds, or 20 frames of 0.1; at scale 2 it
    // takes 0.5, or 5 frames. The 40 frames below cover 4 seconds, enough for the slowest case.
    struct Case {
        float scale;
        float expectedRealSeconds;
    } cases[] = {{1.0f, 1.0f}, {0.5f, 2.0f}, {2.0f, 0.5f}};
    for (const Case& c : cases) {
        // A new world for each case starts the real clock again, as the recorded times are
        // compared as absolute values.
        Testing::World world;
        Runner& runner = world.Create("runner").AddComponent<Runner>();
        Time::SetTimeScale(c.scale);
        float scaledAt = -1, realAt = -1;
        runner.StartCoroutine(WaitScaled(1.0, scaledAt));
        runner.StartCoroutine(WaitReal(1.0, realAt));
        world.Step(40, 0.1);
        EXPECT_NEAR(scaledAt, c.expectedRealSeconds, 1e-4) << "time scale " << c.scale;
        EXPECT_NEAR(realAt, 1.0f, 1e-4) << "real time does not scale";
    }
}

TEST(Coroutines, WaitUntilAndWhileTestOncePerFrame) {
    Testing::World world;
    Runner& runner = world.Create("runner").AddComponent<Runner>();
    bool ready = false;
    int tests = 0;
    int phase = 0;
    // The lambda takes its data as parameters, not captures. Parameters live in the coroutine
    // frame, whereas captures would live in the temporary lambda object, which is gone after this
    // statement while the routine is still waiting.
    runner.StartCoroutine([](bool& ready, int& tests, int& phase) -> Coroutine {
        co_await WaitUntil([&] {
            ++tests;
            return ready;
        });
        phase = 1;
        co_await WaitWhile([&] { return ready; });
        phase = 2;
    }(ready, tests, phase));
    world.Step(3);
    EXPECT_EQ(tests, 4) << "once at the wait, then once per frame";
    EXPECT_EQ(phase, 0);
    // The next test call passes and the routine moves on to WaitWhile in the same frame. Its
    // condition is true at that moment, so phase stays at 1 until the flag drops again.
    ready = true;
    world.Step();
    EXPECT_EQ(phase, 1);
    ready = false;
    world.Step();
    EXPECT_EQ(phase, 2);
}

TEST(Coroutines, StopAndStoppedWithTheirComponent) {
    Testing::World world;
    SceneObject& object = world.Create("runner");
    Runner& runner = object.AddComponent<Runner>();
    int a = 0, b = 0, c = 0;
    CoroutineHandle first = runner.StartCoroutine(Forever(a));
    runner.StartCoroutine(Forever(b));
    world.Step(2);
    // One tick at the start and one in each of two frames.
    EXPECT_EQ(a, 3);
    runner.StopCoroutine(first);
    EXPECT_FALSE(first.IsRunning());
    world.Step();
    EXPECT_EQ(a, 3);
    // The other routine of the same component is untouched: stopping by handle ends just that one.
    EXPECT_EQ(b, 4);

    // Deactivating the object stops the rest; disabling the component alone does not.
    Runner& other = world.Create("other").AddComponent<Runner>();
    CoroutineHandle kept = other.StartCoroutine(Forever(c));
    other.SetEnabled(false);
    world.Step();
    EXPECT_TRUE(kept.IsRunning());
    EXPECT_EQ(b, 5);
    // The routine behind b ends with the deactivation, so b stays at 5 through the next step.
    object.SetActive(false);
    world.Step();
    EXPECT_EQ(b, 5);
    // The kept routine survived its component being disabled, but not the destruction of its
    // object, which the step carries out.
    Object::Destroy(other.GetSceneObject());
    world.Step();
    EXPECT_FALSE(kept.IsRunning());

    // On an inactive object the start is refused: the handle that comes back is not running, and
    // the console names the object.
    EXPECT_FALSE(runner.StartCoroutine(Forever(a)).IsRunning());
    EXPECT_TRUE(world.Console().Contains(
        LogType::Error, "Coroutine couldn't be started because the scene object 'runner' is inactive!"));
}

TEST(Coroutines, NestedRoutineAndWaitingOnAHandle) {
    Testing::World world;
    Runner& runner = world.Create("runner").AddComponent<Runner>();
    Strings log;
    runner.StartCoroutine(Parent(log));
    EXPECT_EQ(log, (Strings{"parent start", "child start"}));
    world.Step(4);
    EXPECT_EQ(log, (Strings{"parent start", "child start", "child end 2", "parent resumed 3"}));

    int ticks = 0;
    CoroutineHandle forever = runner.StartCoroutine(Forever(ticks));
    bool after = false;
    // Waiting on a handle ends when that routine ends, even if it was stopped and never finished
    // by itself. Since Forever has no end of its own, StopCoroutine below is what releases this
    // waiter, one step later.
    runner.StartCoroutine([](CoroutineHandle awaited, bool& after) -> Coroutine {
        co_await awaited;
        after = true;
    }(forever, after));
    world.Step(2);
    EXPECT_FALSE(after);
    runner.StopCoroutine(forever);
    world.Step();
    EXPECT_TRUE(after);
}

TEST(Coroutines, ExceptionEndsTheRoutineAndIsLogged) {
    Testing::World world;
    Runner& runner = world.Create("runner").AddComponent<Runner>();
    CoroutineHandle handle = runner.StartCoroutine(Failing());
    world.Step(2);
    EXPECT_FALSE(handle.IsRunning());
    auto entries = world.Console().Entries();
    // The second step adds no entry: a routine that threw is over and is not resumed. The entry's
    // context is the component that started it, which leads a reader of the log to the source.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].type, LogType::Exception);
    EXPECT_NE(entries[0].message.find("routine failed"), std::string::npos);
    EXPECT_EQ(entries[0].context.Get(), &runner);
}

TEST(Coroutines, RoutineThatDestroysItsOwnComponentEndsSafely) {
    Testing::World world;
    Runner& runner = world.Create("runner").AddComponent<Runner>();
    Ref<Runner> ref = runner;
    bool afterDestroy = false;
    runner.StartCoroutine([](Runner& self, bool& afterDestroy) -> Coroutine {
        co_await NextFrame{};
        // From here "self" dangles, so the rest of the routine may touch only the flag. The
        // current step runs on to the next wait, where the routine is dropped; that is why the
        // flag is never set back to false.
        Object::DestroyImmediate(&self);
        afterDestroy = true;
        co_await NextFrame{};
        afterDestroy = false;
    }(runner, afterDestroy));
    world.Step(3);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(afterDestroy) << "the routine finished its step, then was stopped";
}

TEST(Coroutines, OwnerlessRoutines) {
    Testing::World world;
    int ticks = 0;
    // No component owns this routine, so no deactivation or destruction would end it; it is
    // stopped through Coroutines::Stop with its handle.
    CoroutineHandle handle = Coroutines::Start(Forever(ticks));
    world.Step(2);
    EXPECT_EQ(ticks, 3);
    Coroutines::Stop(handle);
    world.Step();
    EXPECT_EQ(ticks, 3);
}

// A coroutine whose own wait test stops it, deactivates or destroys its owner: the stop is carried out once
// the test has returned, the routine does not go on past the wait, and the frame loop keeps going. The test
// also starts enough coroutines to move the engine's records.
TEST(Coroutines, StoppedFromInsideItsOwnWaitTest) {
    enum class Stop { All, Deactivate, DestroyComponent, DestroyObject };
    for (Stop stop : {Stop::All, Stop::Deactivate, Stop::DestroyComponent, Stop::DestroyObject}) {
        for (bool until : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << "stop " << static_cast<int>(stop) << (until ? " WaitUntil" : " WaitWhile"));
            Testing::World world;
            SceneObject& object = world.Create("runner");
            Runner& runner = object.AddComponent<Runner>();
            Ref<Runner> runnerRef = runner;
            Runner& other = world.Create("other").AddComponent<Runner>();
            int tests = 0, ticks = 0;
            bool after = false;
            std::function<bool()> test = [&] {
                // The first call happens inside StartCoroutine and the second in the first frame,
                // so the stop strikes while the engine is in the middle of polling this very wait.
                if (++tests == 2) {
                    for (int i = 0; i < 64; ++i) other.StartCoroutine(Forever(ticks));
                    switch (stop) {
                        case Stop::All:
                            runner.StopAllCoroutines();
                            break;
                        case Stop::Deactivate:
                            object.SetActive(false);
                            break;
                        case Stop::DestroyComponent:
                            // Goes through the Ref; after this call the plain reference "runner"
                            // must not be used any more.
                            Object::DestroyImmediate(runnerRef.Get());
                            break;
                        case Stop::DestroyObject:
                            Object::DestroyImmediate(&object);
                            break;
                    }
                }
                // Goes on once stopped: a resumption would run the rest of the routine.
                return until ? tests >= 2 : tests < 2;
            };
            // The test function is passed by value, so the routine holds its own copy in its frame
            // and moves that into the wait. What the function captured by reference stays with the
            // test body.
            CoroutineHandle handle =
                runner.StartCoroutine([](std::function<bool()> test, bool until, bool& after) -> Coroutine {
                    if (until) {
                        co_await WaitUntil(std::move(test));
                    } else {
                        co_await WaitWhile(std::move(test));
                    }
                    after = true;
                }(test, until, after));
            ASSERT_TRUE(handle.IsRunning());
            world.Step(3);
            // Three frames have passed, yet the count stays at 2: a stopped routine's wait is not
            // polled again.
            EXPECT_EQ(tests, 2);
            EXPECT_FALSE(handle.IsRunning());
            EXPECT_FALSE(after);
            // The 64 routines tick once when started in frame 1 and once more in each of frames 2
            // and 3, giving 192. A lower bound is used, so a further tick within the starting
            // frame would be fine too.
            EXPECT_GE(ticks, 64 * 3);
        }
    }
}
