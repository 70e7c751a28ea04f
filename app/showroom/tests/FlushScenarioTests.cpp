/*
 * Plays the flush sequence on members that share one world and checks what is shown, lit and heard
 * at chosen moments. Build gives a member its own copy of the scene under a common view id, and a
 * pointer trigger on one copy starts the sequence on all of them through the room. The tests first
 * pump until that start has arrived and then advance scaled time with Run. Their checks sit
 * between the sequence's events, so the order and the size of the Run calls matter.
 */
#include <gtest/gtest.h>

#include <deque>

#include "app/showroom/AquarindFlushScenario.hpp"
#include "app/showroom/ShowroomButtonInput.hpp"
#include "engine/Assets.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "platform/room/tests/RoomTestSupport.hpp"

using namespace Zyvo;
using namespace Zyvo::Collaboration;
using Platform::Room::NetworkView;
using Platform::Room::RoomClient;

namespace {

class FlushScenario : public Platform::Room::Testing::RoomFixture {
protected:
    struct Scene {
        AquarindFlushScenario* scenario = nullptr;
        PlayerPointerTrigger* pointer = nullptr;
        Engine::SceneObject* screen = nullptr;
        std::vector<Engine::SceneObject*> arrows;
        Engine::SceneObject* water = nullptr;
        Engine::MeshRenderer* valve = nullptr;
    };

    // The number of arrows sets the moment of the water, because each arrow after the first delays
    // it by 0.1 s. The curve shapes the fade of the flushing sound.
    Scene& Build(RoomClient& client, int arrows = 3,
                 Engine::AnimationCurve curve = Engine::AnimationCurve::Linear(0, 0, 1, 1)) {
        Scene& s = scenes.emplace_back();
        world.Build([&] {
            auto& root = world.Create("Flush " + std::to_string(client.LocalActorNumber()));
            auto under = [&](const char* name) { return &world.Create(name, &root.GetTransform()); };
            s.screen = under("Screen");
            s.screen->AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
            auto& relay = s.screen->AddComponent<Interactions::ZyvoTrekorer::TriggerCollisionEventPasser>();
            s.pointer = &s.screen->AddComponent<PlayerPointerTrigger>();
            for (int i = 0; i < arrows; ++i) s.arrows.push_back(under("Arrow"));
            s.water = under("Water");
            s.valve = &under("Valve")->AddComponent<Engine::MeshRenderer>();
            s.valve->SetSharedMaterial(&Engine::Assets::Create<Engine::Material>("Standard"));
            auto* click = &under("Click")->AddComponent<Engine::AudioSource>();
            click->SetClip(&Engine::AudioClip::Create("Click", 441, 1, 44100));
            // Every member's root has view id 30 but its own client, which is how the copies find
            // each other across the room.
            root.AddComponent<NetworkView>([&](NetworkView& v) {
                v.SetClient(client);
                v.SetViewId(30);
            });
            s.scenario = &root.AddComponent<AquarindFlushScenario>([&](AquarindFlushScenario& f) {
                f._screenTrigger = &relay;
                f._aquarindvalve_01 = s.valve;
                f._aquarindvalve_01_audiosource = click;
                f._aquarindvalve_02_audiosource = click;
                // The clip lasts 30 s, far longer than the sequence, so silence after the reset
                // means that the sound was stopped and had not simply run out.
                f._flushSFX = &Engine::AudioClip::Create("Flush", 44100 * 30, 1, 44100);
                f._audioFadeCurve = curve;
                f._aquarindOnColor = {0, 255, 0, 255};
                f._aquarindOffColor = {255, 0, 0, 255};
                for (auto* arrow : s.arrows) f._arrowLR.emplace_back(arrow);
                f._waterParticles = {s.water};
            });
        });
        return s;
    }

    // Scaled time in frames of 50 ms.
    void Run(double seconds) { world.StepSeconds(seconds, 0.05); }

    // A deque keeps references to its elements valid when more are added at the end. Tests hold
    // the first member's Scene while building the second, and a vector could move it.
    std::deque<Scene> scenes;
};

// The colours are set as bytes and read back as fractions, so red 1 means the off colour and green
// 1 the on colour.
Engine::Color Emission(Engine::MeshRenderer& valve) {
    return valve.GetMaterial()->GetColor("_EmissionColor");
}

}  // namespace

TEST_F(FlushScenario, APointerClickRunsTheTimedSequenceOnEveryMember) {
    RoomClient& a = Join("A");
    RoomClient& b = Join("B");
    Scene& atA = Build(a);
    Scene& atB = Build(b);
    EXPECT_FALSE(atB.water->ActiveSelf());
    EXPECT_FLOAT_EQ(Emission(*atB.valve).r, 1);

    atA.pointer->TriggerEvent();
    ASSERT_TRUE(PumpUntil([&] { return atA.scenario->IsRunning() && atB.scenario->IsRunning(); }));
    EXPECT_FALSE(atB.screen->ActiveSelf());
    // Time adds up over the Run calls: 1.05 s, then 2.05 s, just before the water at 2.3 s, then
    // 2.45 s, just after it. The further 1.0 s reaches 3.45 s, when the fade has ended.
    Run(1.05);
    EXPECT_TRUE(atB.arrows[0]->ActiveSelf());
    EXPECT_FLOAT_EQ(Emission(*atB.valve).g, 1);
    EXPECT_FALSE(atB.arrows[2]->ActiveSelf());
    // Water at 2.1 + 0.1 × (3 − 1) s, with the flushing sound fading in to its full volume.
    Run(1.0);
    EXPECT_FALSE(atB.water->ActiveSelf());
    Run(0.4);
    EXPECT_TRUE(atB.arrows[2]->ActiveSelf());
    EXPECT_TRUE(atB.water->ActiveSelf());
    EXPECT_TRUE(atB.scenario->FlushAudio()->IsPlaying());
    EXPECT_LT(atB.scenario->FlushAudio()->volume, 0.5f);
    Run(1.0);
    EXPECT_NEAR(atB.scenario->FlushAudio()->volume, 0.5f, 1e-4f) << "faded in over a second";
    // The reset follows 11.5 s after the water.
    Run(10.0);
    // At 13.45 s the sequence still runs, since the reset is due at 2.3 + 11.5 = 13.8 s. The next
    // 0.7 s leads to 14.15 s, safely past it.
    EXPECT_TRUE(atB.scenario->IsRunning());
    Run(0.7);
    EXPECT_FALSE(atB.scenario->IsRunning());
    EXPECT_FALSE(atB.water->ActiveSelf());
    EXPECT_TRUE(atB.screen->ActiveSelf());
    EXPECT_FALSE(atB.scenario->FlushAudio()->IsPlaying());
    EXPECT_FLOAT_EQ(Emission(*atB.valve).r, 1);
}

TEST_F(FlushScenario, AStartDuringARunRestartsWithoutAReset) {
    RoomClient& a = Join("A");
    Scene& s = Build(a, 1);
    s.pointer->TriggerEvent();
    Settle();
    Run(1.2);  // one arrow: the water starts with the flushing sound, at 2.1 s
    Run(1.0);
    ASSERT_TRUE(s.water->ActiveSelf());
    // The event is raised on the component itself, so it works although a run hides the screen.
    s.pointer->TriggerEvent();
    Settle();
    // Half a second into the new run is well before its own water at 2.1 s, so the water seen here
    // can only be left from the first run.
    Run(0.5);
    EXPECT_TRUE(s.water->ActiveSelf()) << "shown by the interrupted run until the new one resets";
    EXPECT_TRUE(s.scenario->IsRunning());
}

TEST_F(FlushScenario, AnOvershootingFadeCurveNeverRaisesTheVolumeAboveFull) {
    RoomClient& a = Join("A");
    Scene& s = Build(a, 1, Engine::AnimationCurve({{0, 0, 6, 6}, {1, 1, 6, 6}}));
    s.pointer->TriggerEvent();
    Settle();
    float loudest = 0;
    // Eighty frames of 0.05 s cover 4 s, enough for the sound's start at about 2.1 s and its fade
    // of one second. The volume is sampled after every frame, because a peak in the middle of the
    // fade would not show at the end.
    for (int i = 0; i < 80; ++i) {
        Run(0.05);
        loudest = std::max(loudest, s.scenario->FlushAudio()->volume);
    }
    EXPECT_LE(loudest, 0.5f + 1e-6f);
}
