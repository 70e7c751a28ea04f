/*
 * Exercises the interaction manager's three jobs: pulling an object along the camera ray, bringing
 * hidden objects back, and showing teleport particles. Spawn and Manager build one member's
 * objects on a given client, and objects with the same view id on two clients stand for one shared
 * object. The manager acts on its own member's copies, and the room carries the result to the
 * other, so checks there need Settle or PumpUntil first. Mouse input comes from a global feed that
 * the tests set by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/collaboration/CollabNetworkTransform.hpp"
#include "app/collaboration/CollabTypeSerializer.hpp"
#include "app/collaboration/tests/CollabTestSupport.hpp"
#include "app/shell/CollabVRPlayer.hpp"
#include "app/shell/NonXRController.hpp"
#include "app/shell/tests/PlayerFakes.hpp"
#include "app/showroom/CollabInteractionManager.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "platform/xr/InputFeed.hpp"

using namespace Zyvo;
using namespace Zyvo::Collaboration;
using namespace Zyvo::Collaboration::Testing;
using Engine::SceneObject;
using Engine::Vector3;
using Platform::Room::NetworkView;
using Platform::Room::RoomClient;
using Platform::Xr::InputFeed;

namespace {

class InteractionManagerTest : public CollabFixture {
protected:
    // The feed is global, so a button still pressed when a test stops early would carry over into
    // the next one.
    void TearDown() override { InputFeed::SetMouseButton(0, false); }

    CollabInteractableObject& Spawn(RoomClient& client, const std::string& name, int viewId,
                                    Vector3 position = {}) {
        CollabInteractableObject* made = nullptr;
        world.Build([&] {
            SceneObject& o = world.Create(name);
            o.GetTransform().SetPosition(position);
            o.AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
            NetworkView& view = o.AddComponent<NetworkView>([&](NetworkView& v) {
                v.SetClient(client);
                // With takeover, a member can take the ownership without asking the current owner.
                v.ownershipOption = Platform::Room::OwnershipOption::Takeover;
                v.SetViewId(viewId);
            });
            o.AddComponent<Interactions::ZyvoGrabbable>();
            made = &o.AddComponent<CollabInteractableObject>();
            // The view sends the state of the components listed here. Without this entry, a pulled
            // object would move for its own member but not for the others.
            view.observedComponents.emplace_back(&o.AddComponent<CollabNetworkTransform>());
        });
        world.Step();
        return *made;
    }

    CollabInteractionManager& Manager(RoomClient& client) {
        CollabInteractionManager* made = nullptr;
        world.Build([&] {
            SceneObject& o = world.Create("Interaction");
            o.AddComponent<NetworkView>([&](NetworkView& v) {
                v.SetClient(client);
                // The id lies in the member's own range, for example 2900 for actor 2, and so
                // stays clear of the objects that the tests spawn.
                v.SetViewId(client.LocalActorNumber() * 1000 + 900);
            });
            made = &o.AddComponent<CollabInteractionManager>();
        });
        return *made;
    }
};

TEST_F(InteractionManagerTest, TheDesktopRemoteGrabPullsAlongTheCameraRayForEveryMember) {
    RoomClient& a = Join("A");
    RoomClient& b = Join("B");
    // B's own valve, so that only B streams its pose from the start.
    const int valve = b.LocalActorNumber() * 1000 + 5;
    CollabInteractableObject& onA = Spawn(a, "Valve", valve, Vector3(1, 0, 5));
    CollabInteractableObject& onB = Spawn(b, "Valve", valve, Vector3(1, 0, 5));
    world.Build([&] {
        SceneObject& rig = world.Create("Rig");
        SceneObject& camera = world.Create("Camera", &rig.GetTransform());
        auto& mover = rig.AddComponent<Shell::Testing::StillMover>();
        mover.SetRig(&rig, &camera.GetTransform(), &camera.AddComponent<Engine::Camera>());
    });
    CollabInteractionManager& manager = Manager(b);
    // The button has to be down before the beam starts, because the beam runs for as long as it is
    // held and ends in the first step after its release.
    InputFeed::SetMouseButton(0, true);
    world.Step();

    manager.StartTractorBeam(onB, false);
    ASSERT_TRUE(manager.TractorBeamRunning());
    EXPECT_EQ(manager._currentlyGrabbedObject.Get(), &onB);
    // The beam starts as long as the distance to the object; the object keeps its offset from the beam's end.
    const float length = std::sqrt(26.0f);
    const float offsetZ = 5 - length;
    InputFeed::Scroll({0, 10});  // one unit of the wheel axis: 3 m farther
    world.Step();
    EXPECT_NEAR(onB.GetTransform().Position().z, length + 3 + offsetZ, 1e-4f);
    EXPECT_NEAR(onB.GetTransform().Position().x, 1, 1e-4f);
    // The beam's length is limited to 50 m, which puts the object at about 49.901. Scrolling far
    // back stops at a length of 0, with just the offset left.
    InputFeed::Scroll({0, 1000});
    world.Step();
    EXPECT_NEAR(onB.GetTransform().Position().z, 50 + offsetZ, 1e-3f);
    InputFeed::Scroll({0, -10000});
    world.Step();
    EXPECT_NEAR(onB.GetTransform().Position().z, offsetZ, 1e-3f);

    // Two wheel units add 6 m to a length of exactly 0. The excess of the earlier scroll was
    // dropped at the limit; had it been stored, the object would not move yet.
    InputFeed::Scroll({0, 20});
    world.Step();
    InputFeed::SetMouseButton(0, false);
    world.Step();
    EXPECT_FALSE(manager.TractorBeamRunning());
    const Vector3 left = onB.GetTransform().Position();
    EXPECT_NEAR(left.z, 6 + offsetZ, 1e-3f);
    // The other member's copy follows through streamed poses and arrives gradually, so this waits
    // for it to come within a millimetre.
    EXPECT_TRUE(PumpUntil([&] { return Vector3::Distance(onA.GetTransform().Position(), left) < 1e-3f; }))
        << "A still shows the valve at z " << onA.GetTransform().Position().z;
    manager.StopTractorBeam();  // nothing runs: nothing happens
    EXPECT_FALSE(manager.TractorBeamRunning());
}

TEST_F(InteractionManagerTest, HiddenObjectsComeBackMostRecentFirstSkippingDestroyedOnes) {
    RoomClient& a = Join("A");
    CollabInteractionManager& manager = Manager(a);
    int changes = 0;
    manager.OnObjectVisibilityChanged().Add([&](Shell::ICollabInteractableObject&) { ++changes; });
    CollabInteractableObject& first = Spawn(a, "First", 11);
    CollabInteractableObject& second = Spawn(a, "Second", 12);
    CollabInteractableObject& third = Spawn(a, "Third", 13);
    // The order of hiding is the order of the list, so the third object is the most recent.
    for (CollabInteractableObject* o : {&first, &second, &third}) o->ShowHideObject(false);
    Settle();
    ASSERT_EQ(manager._hiddenObjectsList.size(), 3u);
    EXPECT_EQ(changes, 3);
    manager.AddHiddenObject(first);  // listed already: one entry, but still reported
    EXPECT_EQ(manager._hiddenObjectsList.size(), 3u);
    EXPECT_EQ(changes, 4);

    // The most recent entry is now a destroyed object. Unhiding the last one must pass over it to
    // the second and remove both entries, which leaves one in the list.
    Engine::Object::Destroy(third.GetSceneObject());
    world.Step();
    manager.UnhideLastObject();
    Settle();
    EXPECT_TRUE(second.GetSceneObject().ActiveSelf());
    EXPECT_FALSE(first.GetSceneObject().ActiveSelf());
    ASSERT_EQ(manager._hiddenObjectsList.size(), 1u);
    manager.UnhideAllObjects();
    Settle();
    EXPECT_TRUE(first.GetSceneObject().ActiveSelf());
    EXPECT_TRUE(manager._hiddenObjectsList.empty());
    manager.UnhideLastObject();  // an empty list: nothing
}

TEST_F(InteractionManagerTest, TheControllerVariantDropsPartsMergedIntoAnAssembledParent) {
    RoomClient& a = Join("A");
    CollabInteractionManager& manager = Manager(a);
    // The number given for a part is the index of its parent, with -1 for none, so part 1 is the
    // child of part 0.
    Model model = BuildModel(world, a, {PartSpec(-1), PartSpec(0)});
    ASSERT_TRUE(model.initialized);
    ASSERT_TRUE(model.Info(0).ObjectIsActive());  // the child sits merged in its shown parent
    for (bool controllerEvent : {false, true}) {
        // The list is filled directly, without hiding anything, so the child is the most recent
        // entry although its parent is shown. The plain call takes the child and stops. The
        // controller call discards it, as it is merged into the parent, and goes on to the next
        // entry, so the same list ends up empty.
        manager._hiddenObjectsList.Unwrapped() = {model.parts[0], model.parts[1]};
        if (controllerEvent) {
            manager.UnhideLastObject(nullptr, {});
            EXPECT_TRUE(manager._hiddenObjectsList.empty());  // the child dropped, the parent shown
        } else {
            manager.UnhideLastObject();
            ASSERT_EQ(manager._hiddenObjectsList.size(), 1u);  // the child shown
            EXPECT_EQ(manager._hiddenObjectsList[0].Get(), model.parts[0]);
        }
        Settle();
    }
}

}  // namespace

namespace {

TEST_F(InteractionManagerTest, ATeleportOfOneAndAHalfMetresOrMoreShowsTheParticleToEveryMember) {
    RoomClient& a = Join("A");
    RoomClient& b = Join("B");
    CollabInteractionManager& manager = Manager(a);
    Interactions::ZyvoTeleporter* teleporter = nullptr;
    Shell::CollabVRPlayer* player = nullptr;
    world.Build([&] {
        world.Create("Types").AddComponent<CollabTypeSerializer>();
        // The blueprint is itself a particle system in the world, so the count below subtracts
        // one, and the loop at the end skips it.
        auto& blueprint = world.Create("Teleport particle").AddComponent<Engine::ParticleSystem>();
        manager._teleportParticleBlueprint = &blueprint;
        SceneObject& rig = world.Create("Rig");
        teleporter = &rig.AddComponent<Interactions::ZyvoTeleporter>(
            [&](Interactions::ZyvoTeleporter& t) { t._player = &rig.GetTransform(); });
        // Both bodies carry the first member's view id, one on each client. They are the same
        // player seen twice, and the one on the first member's client becomes the local player.
        for (RoomClient* client : {&a, &b}) {
            SceneObject& body = world.Create("VR player");
            body.AddComponent<NetworkView>([&](NetworkView& v) {
                v.SetClient(*client);
                v.SetViewId(a.LocalActorNumber() * 1000 + 1);
            });
            SceneObject& pivot = world.Create("Head", &body.GetTransform());
            pivot.GetTransform().SetLocalPosition(Vector3(0, 1.5f, 0));
            auto& vr = body.AddComponent<Shell::CollabVRPlayer>(
                [&](Shell::CollabVRPlayer& p) { p._pivotTransform = &pivot.GetTransform(); });
            if (client == &a) player = &vr;
        }
    });
    ASSERT_EQ(Shell::CollabConnectedEntityBase::_LOCALPLAYERINSTANCE(), player);
    player->SetPlayerColor(Engine::Color(1, 0, 0, 1));
    auto particles = [] { return Engine::Object::FindObjectsOfType<Engine::ParticleSystem>().size() - 1; };

    // The distance is measured from the rig at the origin. At 1.4 m nothing appears, while exactly
    // 1.5 m is already enough.
    manager.SpawnTeleportParticle(nullptr, *teleporter, Vector3(1.4f, 0, 0));
    Settle();
    EXPECT_EQ(particles(), 0u);
    manager.SpawnTeleportParticle(nullptr, *teleporter, Vector3(1.5f, 0, 0));
    Settle();
    ASSERT_EQ(particles(), 2u);  // one on each member
    for (Engine::ParticleSystem* shown : Engine::Object::FindObjectsOfType<Engine::ParticleSystem>()) {
        if (shown == manager._teleportParticleBlueprint.Get()) continue;
        EXPECT_EQ(shown->main().startColor, Engine::Color(1, 0, 0, 1));
        EXPECT_EQ(shown->GetTransform().Position(), Vector3(0, 1.5f, 0));
        // The particle starts at the head, 1.5 m up, and points at 2/3 x 1.5 = 1 m above the
        // destination. Its direction is therefore (1.5, -0.5, 0) brought to unit length, slightly
        // downwards.
        const Vector3 end(1.5f, 1.0f, 0);  // two thirds of the head's height above the destination
        EXPECT_NEAR(
            Vector3::Distance(shown->GetTransform().Forward(), (end - Vector3(0, 1.5f, 0)).Normalized()), 0,
            1e-4f);
    }
}

}  // namespace
