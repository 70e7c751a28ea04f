/*
 * Supplies the scene that the teleport tests share: a player rig with a teleporter, helpers that
 * add floors and points, and a text log of teleporter events. The flags, marker table and object
 * registry behind it are static and outlive a test, so the fixture resets them both before
 * building and on teardown. Tests change the scene through the helpers, step the world and then
 * compare positions or log entries.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/testing/World.hpp"
#include "training/interactions/teleport/ZyvoTeleportMarker.hpp"
#include "training/interactions/teleport/ZyvoTeleportPoint.hpp"
#include "training/interactions/teleport/ZyvoTeleporter.hpp"
#include "training/runtime/DocentraSDKObject.hpp"
#include "training/runtime/DocentraSDKReferenceManager.hpp"

namespace Zyvo::Interactions::Testing {

// Compares axis by axis, so a failure names the axis, and prints the whole vector beside it for
// context.
inline void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual.ToString();
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual.ToString();
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual.ToString();
}

// A rig with its teleporter, a head 0.4 m beside and 1.7 m above its origin, the scene's reference manager,
// and a log of the teleporter's events.
class TeleportTest : public ::testing::Test {
protected:
    TeleportTest() {
        // Has to come before the scene is built: clearing the registry afterwards would also drop
        // objects that the new scene had registered.
        ResetState();
        world.Build([&] {
            Engine::SceneObject& rigObject = world.Create("Rig");
            rig = &rigObject.GetTransform();
            controller = &rigObject.AddComponent<Platform::Vr::PlayerController>();
            head = &world.Create("Head", rig).GetTransform();
            // The sideways offset exposes a teleport that places the rig instead of the head: for
            // a destination of (5, 0, 0) with no turn, the rig belongs at x = 4.6.
            head->SetLocalPosition({0.4f, 1.7f, 0});
            teleporter = &rigObject.AddComponent<ZyvoTeleporter>([&](ZyvoTeleporter& t) {
                t._player = rig;
                t._headTransform = head;
                t._playerController = controller;
            });
            world.Create("References")
                .AddComponent<Training::DocentraSDKReferenceManager>(
                    [&](Training::DocentraSDKReferenceManager& m) {
                        m._teleporter = teleporter;
                        m._headTransform = head;
                    });
        });
        // The log starts after the scene is complete, so it holds only what the test itself
        // causes. The handlers refer to this fixture and write into its event list.
        teleporter->BeforeTeleport.Add([&](auto*, ZyvoTeleporter&, Engine::Vector3 d) { Log("before", d); });
        teleporter->OnTeleport.Add([&](auto*, ZyvoTeleporter&, Engine::Vector3 d) { Log("teleport", d); });
        teleporter->AfterTeleport.Add([&](auto*, ZyvoTeleporter&, Engine::Vector3 d) { Log("after", d); });
    }
    // A destructor body runs before the members are destroyed, so the world still exists while the
    // shared state is reset.
    ~TeleportTest() override { ResetState(); }

    static void ResetState() {
        ZyvoTeleporter::_CANTELEPORT = true;
        ZyvoTeleporter::SetISTELEPORTING(false);
        ZyvoTeleportMarker::ResetAll();
        Training::DocentraSDKObject::DisposeAllDocentraSDKObjects();
    }

    // An entry is the event name, a space and the destination as text; tests build their expected
    // strings in the same way.
    void Log(const std::string& what, Engine::Vector3 d) { events.push_back(what + " " + d.ToString()); }

    // A static box whose top face is at `top`.
    Engine::SceneObject& Floor(const std::string& name, Engine::Vector3 centre,
                               Engine::Vector3 size = {40, 1, 40}) {
        Engine::SceneObject* made = nullptr;
        world.Build([&] {
            made = &world.Create(name);
            // Lowers the box by half its height. With y = 0 and a height of 1, its middle is at
            // -0.5 and its top at 0.
            made->GetTransform().SetPosition(centre - Engine::Vector3(0, size.y / 2, 0));
            made->AddComponent<Engine::BoxCollider>().SetSize(size);
        });
        return *made;
    }

    template <class Point = ZyvoTeleportPoint>
    Point& MakePoint(const std::string& name, Engine::Vector3 at, float radius = 1) {
        Point* made = nullptr;
        world.Build([&] {
            Engine::SceneObject& object = world.Create(name);
            object.GetTransform().SetPosition(at);
            made = &object.AddComponent<Point>([&](Point& p) {
                p._teleportRadius = radius;
                // Keeps the point exactly where the test put it, even when there is a floor below.
                p._projectOnGround = false;
            });
        });
        return *made;
    }

    Engine::Testing::World world;
    // These pointers do not own anything; they refer to objects of the world above and are usable
    // only while those exist.
    Engine::Transform* rig = nullptr;
    Engine::Transform* head = nullptr;
    Platform::Vr::PlayerController* controller = nullptr;
    ZyvoTeleporter* teleporter = nullptr;
    std::vector<std::string> events;
};

}  // namespace Zyvo::Interactions::Testing
