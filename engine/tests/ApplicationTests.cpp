/*
 * Tests the application state, the lifecycle callbacks and the clock through small recording
 * behaviours placed in a test world. One behaviour writes callback names to a shared log, and the
 * other keeps the times it sees in its fixed and per-frame updates. Time only moves when a test
 * steps its world, so step counts and clock readings can be compared with worked-out values.
 */
#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "engine/testing/World.hpp"

using namespace Zyvo::Engine;
using Strings = std::vector<std::string>;

namespace {

class Listener : public SceneBehaviour {
    ZYVO_COMPONENT(Listener, SceneBehaviour)
public:
    // Shared by all instances and used without a null check, so it must point to a live log before
    // the first callback and until the world is gone.
    static inline Strings* log = nullptr;
    void OnApplicationFocus(bool focused) override { log->push_back(focused ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { log->push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { log->push_back("quit"); }
    void OnDestroy() override { log->push_back("destroy"); }
};

class Stepper : public SceneBehaviour {
    ZYVO_COMPONENT(Stepper, SceneBehaviour)
public:
    std::vector<std::pair<float, float>> fixed;  // (deltaTime, time) seen in FixedUpdate
    std::vector<float> deltas;
    void FixedUpdate() override { fixed.emplace_back(Time::deltaTime(), Time::time()); }
    void Update() override { deltas.push_back(Time::deltaTime()); }
};

}  // namespace

TEST(Application, IdentityFoldersAndCommandLineComeFromTheOptions) {
    RuntimeOptions options;
    options.identifier = "com.zyvo.test";
    options.platform = RuntimePlatform::Android;
    options.commandLine = {"zyvo", "ZyvoArgs=token"};
    Testing::World world(options);
    EXPECT_EQ(Application::Identifier(), "com.zyvo.test");
    EXPECT_EQ(Application::Platform(), RuntimePlatform::Android);
    EXPECT_TRUE(Application::IsMobilePlatform());
    EXPECT_FALSE(Application::IsEditor());
    EXPECT_TRUE(Application::IsPlaying());
    EXPECT_EQ(Application::GetCommandLineArgs(), (Strings{"zyvo", "ZyvoArgs=token"}));
    // The folder names are the ones the world fills in for options left empty.
    EXPECT_EQ(Application::PersistentDataPath(), (world.Folder() / "persistent").string());
    EXPECT_TRUE(std::filesystem::is_directory(Application::PersistentDataPath()));
    EXPECT_EQ(Application::TemporaryCachePath(), (world.Folder() / "temp").string());
    EXPECT_EQ(StoredSettings::FilePath(), (world.Folder() / "config" / "storedsettings.json").string());
}

TEST(Application, FocusPauseAndQuitReachTheBehaviours) {
    Strings log;
    Listener::log = &log;
    {
        Testing::World world;
        world.Create("listener").AddComponent<Listener>();
        bool focusEvent = true;
        Application::OnFocusChanged().Add([&](bool focused) { focusEvent = focused; });
        world.SetFocus(false);
        // Repeating the same focus state must not call the behaviour again: the expected log holds
        // a single "blur".
        world.SetFocus(false);
        world.SetPause(true);
        world.SetPause(false);
        world.SetFocus(true);
        EXPECT_TRUE(focusEvent);
        EXPECT_TRUE(Application::IsFocused());
        Application::Quit(3);
        EXPECT_TRUE(world.GetRuntime().QuitRequested());
        EXPECT_EQ(world.GetRuntime().ExitCode(), 3);
    }
    Listener::log = nullptr;
    EXPECT_EQ(log, (Strings{"blur", "pause", "resume", "focus", "quit", "destroy"}));
}

// Each case runs in a new world, so the frame count and clocks start from zero. The expected steps
// are the scaled, capped time divided by 0.02: four frames of 0.05 s make 0.2 s and 10 steps,
// while one frame of 1 s is cut to 1/3 s, which holds 16 whole steps (0.32 s).
TEST(Time, FixedStepsFollowTheScaledClock) {
    struct Case {
        double frameDelta;
        float timeScale;
        int frames;
        std::size_t fixedSteps;
    } cases[] = {
        {0.02, 1.0f, 10, 10},  // one step a frame
        {0.01, 1.0f, 10, 5},   // every second frame
        {0.05, 1.0f, 4, 10},   // 2 or 3 a frame
        {0.02, 0.5f, 10, 5},   // slowed down
        {1.0, 1.0f, 1, 16},    // capped at maximumDeltaTime (1/3 s)
        {0.02, 0.0f, 10, 0},   // paused
    };
    for (const Case& c : cases) {
        Testing::World world;
        Stepper& stepper = world.Create("stepper").AddComponent<Stepper>();
        Time::SetTimeScale(c.timeScale);
        world.Step(c.frames, c.frameDelta);
        EXPECT_EQ(stepper.fixed.size(), c.fixedSteps) << c.frameDelta << " x" << c.timeScale;
        // Time scale changes how many fixed steps run, not their length, so the delta stays 0.02
        // even at half speed.
        for (auto [delta, time] : stepper.fixed) EXPECT_FLOAT_EQ(delta, 0.02f);
        if (!stepper.fixed.empty()) {
            // Inside a fixed update, the time is that of the step itself: after 16 steps it reads
            // 0.32, not the frame's 1/3.
            EXPECT_NEAR(stepper.fixed.back().second, 0.02 * c.fixedSteps, 1e-5);
        }
        EXPECT_EQ(Time::frameCount(), c.frames);
        // Real time ignores both the scale and the cap, so the 1 s frame counts in full and the
        // paused case still reaches 0.2 s.
        EXPECT_NEAR(Time::realtimeSinceStartup(), c.frameDelta * c.frames, 1e-5);
    }
    Testing::World world;
    EXPECT_THROW(Time::SetTimeScale(-1), Zyvo::ArgumentOutOfRangeException);
    EXPECT_THROW(Time::SetFixedDeltaTime(0), Zyvo::ArgumentOutOfRangeException);
}

// The first frame gives 0.1 x 0.5 = 0.05 s. The second, 2 s at scale 1, is capped at 1/3 s, while
// its unscaled delta keeps the full 2 s. The game clock adds up the scaled, capped deltas, to
// about 0.383 s.
TEST(Time, DeltaTimeIsScaledAndCapped) {
    Testing::World world;
    Stepper& stepper = world.Create("stepper").AddComponent<Stepper>();
    Time::SetTimeScale(0.5f);
    world.Step(1, 0.1);
    Time::SetTimeScale(1);
    world.Step(1, 2.0);
    // Stops the test here if the count is off, since the lines below index both entries.
    ASSERT_EQ(stepper.deltas.size(), 2u);
    EXPECT_FLOAT_EQ(stepper.deltas[0], 0.05f);
    EXPECT_FLOAT_EQ(stepper.deltas[1], 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 2.0f);
    EXPECT_NEAR(Time::time(), 0.05 + 1.0 / 3.0, 1e-5);
}
