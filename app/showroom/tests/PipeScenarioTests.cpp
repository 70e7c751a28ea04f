/*
 * Drives the pipe-cutting scenario through simulated room members and checks that its steps,
 * visible objects and reset agree between them. Each member gets a full copy of the scenario
 * objects in one shared world, tied together by an equal view id, and a log on the same view
 * records the state numbers that arrive. The tests raise grab, release and trigger events by hand,
 * then pump the room before reading another member's copy. One guided run is followed by two edge
 * cases: a state number outside the steps and a rotation speed of zero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "app/collaboration/RoomCalls.hpp"
#include "app/showroom/ChillboreCutPipeScenario.hpp"
#include "engine/media/AudioClip.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "platform/room/tests/RoomTestSupport.hpp"

using namespace Zyvo;
using namespace Zyvo::Collaboration;
using Interactions::ZyvoGrabbable;
using Platform::Room::NetworkView;
using Platform::Room::RoomClient;
using State = ChillboreCutPipeScenario::StepStates;

namespace {

// Hears the state calls beside the scenario.
class StateLog : public Platform::Room::NetworkBehaviour {
    ZYVO_COMPONENT(StateLog, Platform::Room::NetworkBehaviour)
public:
    void Awake() override {
        // The handler sits on the view shared with the scenario, so repeated requests are logged
        // even when they leave currentState unchanged. Counting those repeats is how the tests
        // notice doubled handlers.
        View()->AddCallHandler(std::string(RoomCalls::SwitchStateCall), *this,
                               [this](std::int32_t s) { states.push_back(s); });
    }
    std::vector<int> states;
};

class PipeScenario : public Platform::Room::Testing::RoomFixture {
protected:
    struct Scene {
        ChillboreCutPipeScenario* scenario = nullptr;
        StateLog* log = nullptr;
        ZyvoGrabbable* box = nullptr;
        ZyvoGrabbable* pipe = nullptr;
        Engine::SceneObject* handle = nullptr;
        Interactions::ZyvoTrekorer::TriggerCollisionEventPasser* relay = nullptr;
        Engine::SceneObject* piece = nullptr;
        Engine::SceneObject* attachText = nullptr;
    };

    // Builds one member's copy and returns a reference into `scenes`. All copies stand at the same
    // coordinates, so a test must pick the objects of the member it means to act for.
    Scene& Build(RoomClient& client, float rotationSpeed = -180) {
        Scene& s = scenes.emplace_back();
        world.Build([&] {
            auto& root = world.Create("Pipe " + std::to_string(client.LocalActorNumber()));
            auto under = [&](const char* name) { return &world.Create(name, &root.GetTransform()); };
            auto grabbable = [&](const char* name, Engine::Vector3 at) {
                auto* object = under(name);
                object->GetTransform().SetPosition(at);
                object->AddComponent<Engine::BoxCollider>();
                object->AddComponent<Engine::Rigidbody>().SetIsKinematic(
                    true);  // the members' scenes overlap
                return &object->AddComponent<ZyvoGrabbable>();
            };
            s.box = grabbable("Box cutter", {0, 1, 0});
            s.pipe = grabbable("Pipe cutter", {2, 1, 0});
            auto& cutting = s.pipe->GetSceneObject().AddComponent<Engine::AudioSource>();
            // Sound must come from the scenario alone, or the IsPlaying checks would prove
            // nothing. The clip holds 44100 samples at 44100 a second, so it lasts one second and
            // has to loop to cover a two-second turn.
            cutting.playOnAwake = false;
            cutting.loop = true;
            cutting.SetClip(&Engine::AudioClip::Create("Cutting", 44100, 1, 44100));
            s.handle = under("Handle highlight");
            s.relay = &s.handle->AddComponent<Interactions::ZyvoTrekorer::TriggerCollisionEventPasser>();
            s.piece = under("Piece");
            s.piece->GetTransform().SetLocalPosition({0, 0, -0.474f});
            s.attachText = under("Attach");
            // The copies share view id 40 under different clients, which makes them one networked
            // object. StateLog registers through View() in Awake, so the root needs its view by
            // then.
            root.AddComponent<NetworkView>([&](NetworkView& v) {
                v.SetClient(client);
                v.SetViewId(40);
            });
            s.log = &root.AddComponent<StateLog>();
            s.scenario = &root.AddComponent<ChillboreCutPipeScenario>([&](ChillboreCutPipeScenario& c) {
                c._rotationSpeed = rotationSpeed;  // by default the other way round, two seconds a turn
                c._cutterInBox = s.box;
                c._cutterOnPipe = s.pipe;
                c._cutterOnPipeHandleHighlight = s.handle;
                c._cuttedPiece = s.piece;
                c._attachCutterTxt = s.attachText;
            });
        });
        return s;
    }

    // A deque keeps references to its elements valid when more are appended; with a vector,
    // building B's scene could leave the reference to A's dangling.
    std::deque<Scene> scenes;
};

}  // namespace

TEST_F(PipeScenario, AGuidedRunGoesRoundOnEveryMemberAndCutsWhereTheHandleWasTouched) {
    RoomClient& a = Join("A");
    RoomClient& b = Join("B");
    Scene& atA = Build(a);
    Scene& atB = Build(b);
    // Both logs exist before the room is pumped, so B hears the requests of both members: two
    // members times two requests gives the four zeros.
    Settle();
    // Each first enable asks for the first step twice.
    EXPECT_EQ(atB.log->states, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(atB.scenario->currentState, State::pickCutterFromBox);
    EXPECT_FALSE(atB.pipe->GetSceneObject().ActiveSelf());
    atA.log->states.clear();

    atA.box->OnObjectGrab.Raise(nullptr, *atA.box);
    Settle();
    EXPECT_EQ(atB.scenario->currentState, State::attachCutter);
    EXPECT_TRUE(atB.attachText->ActiveSelf());
    EXPECT_TRUE(atB.pipe->GetSceneObject().ActiveSelf());

    // This puts the box cutter 0.2 from the pipe cutter at x = 2, close enough to attach. No event
    // is raised: the scenario has to notice the distance itself.
    atA.box->GetTransform().SetPosition({2.2f, 1, 0});
    ASSERT_TRUE(PumpUntil([&] { return atB.scenario->currentState == State::touchHandle; }));
    Settle();
    EXPECT_FALSE(atA.box->GetSceneObject().ActiveSelf());
    EXPECT_EQ(atA.box->GetTransform().Position(), Engine::Vector3(0, 1, 0)) << "back in its box";
    EXPECT_TRUE(atB.handle->ActiveSelf());

    Engine::BoxCollider* finger = nullptr;
    world.Build([&] { finger = &world.Create("Finger").AddComponent<Engine::BoxCollider>(); });
    // A reacts to the touch locally and at once, so the highlight and the sound are checked
    // without pumping the room first.
    atA.relay->OnTriggerEnterEvent.Raise(*finger, *atA.relay);
    EXPECT_FALSE(atA.handle->ActiveSelf());
    EXPECT_TRUE(atA.pipe->GetComponent<Engine::AudioSource>()->IsPlaying());
    // At 180 degrees a second, one second covers 180 of the 360 degrees, so the step may not have
    // advanced yet. The wait below supplies the rest of the turn.
    world.StepSeconds(1.0, 0.05);
    EXPECT_EQ(atA.scenario->currentState, State::touchHandle) << "half a turn";
    ASSERT_TRUE(PumpUntil([&] { return atB.scenario->currentState == State::pickupCutter; }));
    world.StepSeconds(1.1, 0.05);
    // The cut shifts the piece by 0.0254 along z: -0.474 - 0.0254 = -0.4994.
    EXPECT_NEAR(atA.piece->GetTransform().LocalPosition().z, -0.4994f, 1e-5f);
    EXPECT_NEAR(atB.piece->GetTransform().LocalPosition().z, -0.474f, 1e-5f)
        << "the cut plays where it was made";
    // Measuring the angle between the two rotations avoids comparing Euler angles, where different
    // triples can describe the same rotation.
    EXPECT_NEAR(
        Engine::Quaternion::Angle(atA.pipe->GetTransform().LocalRotation(),
                                  Engine::Quaternion::Euler(atA.scenario->targetAngleCutter, -60, -90)),
        0, 1e-2f);

    // The other member carries on from here, which shows that the step after a cut is not reserved
    // for whoever made it.
    atB.pipe->OnObjectGrab.Raise(nullptr, *atB.pipe);
    Settle();
    EXPECT_EQ(atA.scenario->currentState, State::dropCutter);
    EXPECT_FALSE(atA.piece->ActiveSelf());
    atA.log->states.clear();
    atB.pipe->OnObjectRelease.Raise(nullptr, *atB.pipe);
    // The end resets every member, and each asks for the first step again.
    auto firstSteps = [](const StateLog& log) { return std::count(log.states.begin(), log.states.end(), 0); };
    // Two zeros are one request from each of the two members, half of what the first enable
    // produced.
    ASSERT_TRUE(PumpUntil([&] { return firstSteps(*atA.log) == 2; }));
    Settle();
    EXPECT_EQ(atA.scenario->currentState, State::pickCutterFromBox);
    EXPECT_TRUE(atA.piece->ActiveSelf());
    EXPECT_FALSE(atA.pipe->GetSceneObject().ActiveSelf());

    // The handlers of the first run are gone: one grab, one request.
    atA.log->states.clear();
    atA.box->OnObjectGrab.Raise(nullptr, *atA.box);
    Settle();
    // A grab handler left over from the first run would add a second 1.
    EXPECT_EQ(atA.log->states, std::vector<int>{1});
}

TEST_F(PipeScenario, AStateOutsideTheStepsIsOnlyRecorded) {
    RoomClient& a = Join("A");
    Scene& s = Build(a);
    Settle();
    s.scenario->SwitchStateCall(9);
    EXPECT_EQ(static_cast<int>(s.scenario->currentState), 9);
    // The box cutter now lies exactly on the pipe cutter, where the attach step would move on.
    // With state 9 recorded, no request may follow.
    s.box->GetTransform().SetPosition({2, 1, 0});
    s.log->states.clear();
    world.Step(3);
    Settle();
    EXPECT_TRUE(s.log->states.empty());
}

TEST_F(PipeScenario, ARotationSpeedOfZeroIsAnErrorAndTheCutIsMadeWithoutTurning) {
    RoomClient& a = Join("A");
    Scene& s = Build(a, 0);
    Settle();
    // Enters the handle step directly, without the grab and attach steps before it.
    s.scenario->SwitchStateCall(static_cast<int>(State::touchHandle));
    Engine::BoxCollider* finger = nullptr;
    world.Build([&] { finger = &world.Create("Finger").AddComponent<Engine::BoxCollider>(); });
    s.relay->OnTriggerEnterEvent.Raise(*finger, *s.relay);
    // A full turn at speed zero would never finish, so the state has to advance without one.
    ASSERT_TRUE(PumpUntil([&] { return s.scenario->currentState == State::pickupCutter; }));
    EXPECT_TRUE(world.Console().Contains(Engine::LogType::Error, "rotation speed must be a non-zero number"));
    EXPECT_FALSE(s.pipe->GetComponent<Engine::AudioSource>()->IsPlaying());
}
