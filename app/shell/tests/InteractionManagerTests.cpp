/*
 * Drives an interaction manager through a small simulated scene and checks what selecting,
 * deselecting and releasing an object do, in which order, and which manager follows the room.
 * Calls go in through the manager; the results are read from the scene's event list, the highlight
 * library's log and the root menu's log. Those logs are separate, so the order between them can
 * only be checked from inside an event handler. The last two tests build their own worlds, one
 * with several managers and one with neither room nor menu.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell/InteractionManager.hpp"
#include "app/shell/tests/ShellFakes.hpp"
#include "app/shell/ui/BaseUIController.hpp"
#include "core/NotCopied.hpp"
#include "engine/testing/World.hpp"

namespace Zyvo::Shell::Testing {
namespace {

using Engine::LogType;
using Engine::SceneObject;
using Engine::Testing::World;

// A front end whose manager takes INSTANCE at creation when told to, and records its calls.
class TestManager : public InteractionManager {
    ZYVO_COMPONENT(TestManager, InteractionManager)
public:
    TestManager() = default;

    // Read once, in Awake. A test that wants a passive manager therefore sets it in the callback
    // given to AddComponent; a later change has no effect.
    bool takesInstance = true;
    NotCopied<int> initializations, releases;

    void Awake() override {
        if (takesInstance) SetInstance(this);
    }
    void InitializeInteractions() override { ++initializations; }
    void EnableInput() override {}
    void DisableInput() override {}
    void ReleaseObject() override { ++releases; }
};

struct ManagerScene {
    World world;
    FakeHighlightLibrary highlights;
    FakeRoomManager* room = nullptr;
    TestManager* manager = nullptr;
    FakeRootMenu* menu = nullptr;
    FakeInteractable* cube = nullptr;
    FakeInteractable* sphere = nullptr;
    std::vector<std::string> events;

    ManagerScene() {
        world.Build([&] {
            room = &world.Create("Room").AddComponent<FakeRoomManager>();
            manager = &world.Create("Manager").AddComponent<TestManager>();
            auto& controller = world.Create("UI").AddComponent<FakeUIController>();
            menu = &world.Create("RootMenu").AddComponent<FakeRootMenu>();
            controller.SetRootMenu(menu);
            cube = &world.Create("Cube").AddComponent<FakeInteractable>();
            sphere = &world.Create("Sphere").AddComponent<FakeInteractable>();
        });
        world.Step();
        // The handlers are added after the first step, so events records what the test itself
        // causes. They capture this: a copied or moved scene would leave them writing to the old
        // object's list.
        manager->OnObjectSelected.Add([this](ICollabInteractableObject& o) {
            events.push_back("selected " + SceneObjectOf(&o)->Name());
        });
        manager->OnObjectDeselected.Add([this] { events.push_back("deselected"); });
    }
};

TEST(InteractionManager, SelectionRunsItsStepsInOrder) {
    ManagerScene scene;
    Engine::RaycastHit hit;
    // A distance no default hit is likely to have, so a hit that was never stored would show up
    // below.
    hit.distance = 2.5f;
    scene.manager->OnObjectSelected.Add([&](ICollabInteractableObject&) {
        // The object and the hit are in place when the event is raised; highlight and menu come after.
        EXPECT_EQ(scene.manager->SelectedObject(), scene.cube);
        EXPECT_FLOAT_EQ(scene.manager->SelectedObjectHit().distance, 2.5f);
        EXPECT_TRUE(scene.highlights.calls.empty());
        EXPECT_TRUE(scene.menu->calls.empty());
    });
    scene.manager->SelectObject(*scene.cube, &hit);
    EXPECT_EQ(scene.events, std::vector<std::string>{"selected Cube"});
    EXPECT_EQ(scene.highlights.calls, std::vector<std::string>{"+Cube:2"});
    EXPECT_EQ(scene.menu->calls, std::vector<std::string>{"TryOpenObjectMenu"});

    scene.manager->DeselectObject();
    EXPECT_EQ(scene.manager->SelectedObject(), nullptr);
    // The hit outlives the selection: the object is null, yet the distance still reads 2.5. Code
    // that uses the hit must look at SelectedObject first.
    EXPECT_FLOAT_EQ(scene.manager->SelectedObjectHit().distance, 2.5f);
    EXPECT_EQ(scene.events, (std::vector<std::string>{"selected Cube", "deselected"}));
    EXPECT_EQ(scene.highlights.calls, (std::vector<std::string>{"+Cube:2", "-Cube:2"}));
    EXPECT_EQ(scene.menu->calls, (std::vector<std::string>{"TryOpenObjectMenu", "TryCloseObjectMenu"}));

    // Nothing selected: nothing happens.
    scene.manager->DeselectObject();
    EXPECT_EQ(scene.events.size(), 2u);
    EXPECT_EQ(scene.menu->calls.size(), 2u);
}

TEST(InteractionManager, HoloLensSelectionTakesOnlyTheFirstSteps) {
    ManagerScene scene;
    // With false as the third argument the selection stops after the event: the object is set and
    // announced, but nothing is highlighted and no menu opens. A null hit is accepted.
    scene.manager->SelectObject(*scene.cube, nullptr, false);
    EXPECT_EQ(scene.manager->SelectedObject(), scene.cube);
    EXPECT_EQ(scene.events, std::vector<std::string>{"selected Cube"});
    EXPECT_TRUE(scene.highlights.calls.empty());
    EXPECT_TRUE(scene.menu->calls.empty());
}

TEST(InteractionManager, TryDeselectAndTryReleaseActOnlyOnTheLiveSelection) {
    ManagerScene scene;
    // Nothing selected: releasing "none" must not drop what the user holds.
    scene.manager->TryReleaseObject(nullptr);
    EXPECT_EQ(scene.manager->releases, 0);

    // With the cube selected, calls naming the sphere or null match nothing and must change
    // nothing.
    scene.manager->SelectObject(*scene.cube);
    scene.manager->TryDeselectObject(scene.sphere);
    scene.manager->TryReleaseObject(scene.sphere);
    scene.manager->TryReleaseObject(nullptr);
    EXPECT_EQ(scene.manager->SelectedObject(), scene.cube);
    EXPECT_EQ(scene.manager->releases, 0);

    // Release comes before deselect, because TryDeselectObject clears the selection and the cube
    // would then no longer match. The "deselected" entry that follows also shows that releasing
    // leaves the object selected.
    scene.manager->TryReleaseObject(scene.cube);
    EXPECT_EQ(scene.manager->releases, 1);
    scene.manager->TryDeselectObject(scene.cube);
    EXPECT_EQ(scene.events, (std::vector<std::string>{"selected Cube", "deselected"}));
}

TEST(InteractionManager, DestroyedSelectionIsClearedLikeADeselection) {
    ManagerScene scene;
    scene.manager->SelectObject(*scene.cube);
    Engine::Object::Destroy(scene.cube->GetSceneObject());
    scene.world.Step();
    EXPECT_EQ(scene.manager->SelectedObject(), nullptr);

    // The selection now reads null and so does the argument. A bare pointer comparison would call
    // that a match and release whatever is held, so the count must stay 0.
    scene.manager->TryReleaseObject(nullptr);
    EXPECT_EQ(scene.manager->releases, 0);
    scene.manager->DeselectObject();
    // The menu closes and the deselection is announced; the destroyed object gets no highlight call.
    EXPECT_EQ(scene.events, (std::vector<std::string>{"selected Cube", "deselected"}));
    EXPECT_EQ(scene.menu->calls, (std::vector<std::string>{"TryOpenObjectMenu", "TryCloseObjectMenu"}));
    EXPECT_EQ(scene.highlights.calls, std::vector<std::string>{"+Cube:2"});
    scene.manager->DeselectObject();
    EXPECT_EQ(scene.events.size(), 2u);
}

TEST(InteractionManager, DeselectPlayerWithoutPlayerCallsNothing) {
    ManagerScene scene;
    int deselections = 0;
    scene.manager->OnPlayerDeselected.Add([&] { ++deselections; });
    scene.manager->DeselectPlayer();
    EXPECT_EQ(deselections, 0);
    EXPECT_TRUE(scene.menu->calls.empty());
}

TEST(InteractionManager, TheActiveManagerInitialisesOnEveryRoomJoin) {
    ManagerScene scene;
    // Two joins give two initialisations: nothing remembers the first, so an
    // InitializeInteractions override has to cope with being called again.
    scene.room->joined.Raise();
    scene.room->joined.Raise();
    EXPECT_EQ(scene.manager->initializations, 2);

    // The handler goes with its manager, and so does INSTANCE.
    Engine::Object::Destroy(scene.manager->GetSceneObject());
    scene.world.Step();
    EXPECT_EQ(InteractionManager::INSTANCE(), nullptr);
    EXPECT_EQ(scene.room->joined.Count(), 0u);
    // No expectation follows: a handler left behind would run on the destroyed manager at this
    // point.
    scene.room->joined.Raise();
}

TEST(InteractionManager, OnlyTheLastManagerThatTakesInstanceFollowsTheRoom) {
    World world;
    FakeRoomManager* room = nullptr;
    TestManager *first = nullptr, *second = nullptr, *passive = nullptr;
    world.Build([&] {
        room = &world.Create("Room").AddComponent<FakeRoomManager>();
        first = &world.Create("First").AddComponent<TestManager>();
        second = &world.Create("Second").AddComponent<TestManager>();
        // Created last but passive, so it shows that taking INSTANCE decides, not the order of
        // creation alone.
        passive = &world.Create("Desktop").AddComponent<TestManager>(
            [](TestManager& m) { m.takesInstance = false; });
    });
    world.Step();
    EXPECT_EQ(InteractionManager::INSTANCE(), second);
    // One join must give the counts 0, 1, 0. The first manager held INSTANCE until the second took
    // it over, and no longer reacts.
    room->joined.Raise();
    EXPECT_EQ(first->initializations, 0);
    EXPECT_EQ(second->initializations, 1);
    EXPECT_EQ(passive->initializations, 0);
}

TEST(InteractionManager, MissingRoomManagerOrRootMenuIsLoggedNotFatal) {
    World world;
    TestManager* manager = nullptr;
    FakeInteractable* cube = nullptr;
    world.Build([&] {
        manager = &world.Create("Manager").AddComponent<TestManager>();
        cube = &world.Create("Cube").AddComponent<FakeInteractable>();
    });
    world.Step();
    EXPECT_TRUE(world.Console().Contains(LogType::Error, "No room manager"));
    manager->SelectObject(*cube);
    manager->DeselectObject();
    // One warning for the menu that selecting would open and one for the menu that deselecting
    // would close.
    EXPECT_EQ(world.Console().Count(LogType::Warning, "No root menu is assigned"), 2u);
}

}  // namespace
}  // namespace Zyvo::Shell::Testing
