/*
 * Moves a small kinematic sphere through a row of boxes and records what the relay on each box
 * reports. The same listeners are attached to three relays, so only the sender passed along tells
 * which box an event came from. One step of the world after each move produces the events, and the
 * whole sequence is compared at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/testing/World.hpp"
#include "training/interactions/TriggerCollisionEventPasser.hpp"

namespace Zyvo::Interactions {
namespace {

using namespace Zyvo::Engine;
using Strings = std::vector<std::string>;

// Both relays have the same class name in different namespaces; a handler for one must not fit the
// other by accident.
static_assert(!std::is_same_v<TriggerCollisionEventPasser::TriggerDelegate,
                              ZyvoTrekorer::TriggerCollisionEventPasser::TriggerDelegate>,
              "the application layer's relay reports with a sender of its own type");

TEST(ContactRelay, OneListenerTellsSeveralVolumesApartByTheirRelay) {
    Engine::Testing::World world;
    TriggerCollisionEventPasser* relays[3] = {};
    ZyvoTrekorer::TriggerCollisionEventPasser* appRelay = nullptr;
    Transform* probe = nullptr;
    world.Build([&] {
        const char* names[] = {"VolumeA", "VolumeB", "Wall"};
        for (int i = 0; i < 3; ++i) {
            SceneObject& volume = world.Create(names[i]);
            volume.GetTransform().SetPosition({static_cast<float>(i), 0, 0});
            auto& box = volume.AddComponent<BoxCollider>();
            // Boxes of 0.5 centred 1 apart leave gaps of 0.5, so the sphere of radius 0.1 touches
            // one named box at a time.
            box.SetSize({0.5f, 0.5f, 0.5f});
            // The two volumes are triggers and the wall is solid, which decides between the
            // trigger and the collision events.
            box.SetIsTrigger(i < 2);
            relays[i] = &volume.AddComponent<TriggerCollisionEventPasser>();
        }
        SceneObject& silent = world.Create("Silent");  // a relay nobody listens to
        silent.GetTransform().SetPosition({3, 0, 0});
        silent.AddComponent<BoxCollider>().SetIsTrigger(true);
        appRelay = &silent.AddComponent<ZyvoTrekorer::TriggerCollisionEventPasser>();
        SceneObject& ball = world.Create("Probe");
        ball.GetTransform().SetPosition({-1, 0, 0});
        ball.AddComponent<SphereCollider>().SetRadius(0.1f);
        // Kinematic, so neither gravity nor the wall moves it and its position is the one the test
        // sets.
        ball.AddComponent<Rigidbody>().SetIsKinematic(true);
        probe = &ball.GetTransform();
    });
    Strings heard;
    for (TriggerCollisionEventPasser* relay : relays) {
        relay->OnTriggerEnterEvent.Add([&](Collider& other, TriggerCollisionEventPasser& sender) {
            heard.push_back("enter " + sender.Name() + " " + other.Name());
        });
        relay->OnTriggerStayEvent.Add([&](Collider&, TriggerCollisionEventPasser& sender) {
            heard.push_back("stay " + sender.Name());
        });
        relay->OnTriggerExitEvent.Add([&](Collider&, TriggerCollisionEventPasser& sender) {
            heard.push_back("exit " + sender.Name());
        });
        relay->OnCollisionEnterEvent.Add(
            [&](const Collision& collision, TriggerCollisionEventPasser& sender) {
                heard.push_back("hit " + sender.Name() + " " + collision.GetSceneObject()->Name());
            });
        relay->OnCollisionStayEvent.Add([&](const Collision&, TriggerCollisionEventPasser& sender) {
            heard.push_back("touch " + sender.Name());
        });
        relay->OnCollisionExitEvent.Add([&](const Collision&, TriggerCollisionEventPasser& sender) {
            heard.push_back("part " + sender.Name());
        });
    }
    // The repeated positions yield the stay events at 0 and 2. VolumeB gets a single step and so
    // no stay, and moving from 0 to 1 reports the exit before the next enter. At 3 the sphere
    // meets the relay without listeners, which adds nothing.
    for (float x : {0.0f, 0.0f, 1.0f, 2.0f, 2.0f, 3.0f, 4.0f}) {
        probe->SetPosition({x, 0, 0});
        world.Step();
    }
    EXPECT_EQ(heard, (Strings{"enter VolumeA Probe", "stay VolumeA", "exit VolumeA", "enter VolumeB Probe",
                              "exit VolumeB", "hit Wall Probe", "touch Wall", "part Wall"}));
    EXPECT_NE(appRelay, nullptr);
}

}  // namespace
}  // namespace Zyvo::Interactions
