/*
 * Runs the environment manager, the bundle loader, the room's model fitting and the model
 * measurement in a simulated world with room clients. The fixture sets static hooks for the
 * model's bounds, its parent and the local player, and the code under test reads its surroundings
 * through them. A test joins its members, builds the session and its bundles if it needs them, and
 * then adds the manager. Scene changes take time to arrive, so the tests pump until the expected
 * scene is active and then compare the player's position.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "app/shell/CollabConnectedEntityBase.hpp"
#include "app/shell/NonXRController.hpp"
#include "app/shell/tests/PlayerFakes.hpp"
#include "app/showroom/AssetBundleManager.hpp"
#include "app/showroom/EnvironmentManager.hpp"
#include "app/showroom/ImportedModel.hpp"
#include "app/showroom/TrekorerEnvironment.hpp"
#include "app/steps/WorkStepHooks.hpp"
#include "app/work/TrekorerSessionManager.hpp"
#include "engine/Assets.hpp"
#include "engine/graphics/Mesh.hpp"
#include "engine/graphics/MeshFilter.hpp"
#include "platform/room/tests/RoomTestSupport.hpp"

using namespace Zyvo;
using namespace Zyvo::Collaboration;
using Engine::LogType;
using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector3;
using Platform::Room::NetworkView;
using Platform::Room::RoomClient;

namespace {

// A player whose pivot jumps to the view it is sent to.
class PivotPlayer : public Shell::CollabConnectedEntityBase {
    ZYVO_COMPONENT(PivotPlayer, Shell::CollabConnectedEntityBase)
public:
    PivotPlayer() = default;
    void TeleportToPlayer(CollabConnectedEntityBase&, Vector3) override {}
    // Both values are written at once, without a fade or a delay, so a test can read the pivot as
    // soon as the new scene is active.
    void TeleportToView(const Shell::View& view) override {
        PivotTransform()->SetPosition(view.Position);
        PivotTransform()->SetRotation(view.Rotation);
    }
};

class Environments : public Platform::Room::Testing::RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        // A model 4 m wide and 2 m deep: 2 m from its centre to its side along x.
        ImportedModel::CreatedObjectsBounds = [] {
            return Engine::Bounds(Vector3::Zero(), Vector3(4, 1, 2));
        };
    }
    void TearDown() override {
        // These three are static and outlive a test. Some tests install lambdas that capture their
        // own locals by reference, and the player instance belongs to the test's world, so a
        // leftover would point at dead objects in the next test.
        ImportedModel::CreatedObjectsBounds = {};
        Work::WorkStepHooks::CreatedObjectsParent = {};
        Shell::CollabConnectedEntityBase::Set_LOCALPLAYERINSTANCE(nullptr);
    }

    // The session's bundle folder with a bundle that cannot be read, then one with two scenes.
    void WriteBundles() {
        // The folder comes from the session instance, so a session must already exist when this
        // runs.
        std::filesystem::path folder = Work::TrekorerSessionManager::Instance()->EnvironmentsPath;
        std::ofstream(folder / "a_broken.zyvoenv") << "{";
        std::ofstream(folder / "b_rooms.zyvoenv")
            << R"({"scenes": ["Bundles/Env_Office.scene", "Bundles/Lab.scene"]})";
    }

    // A null client leaves out the network view, which gives a manager outside any room. With a
    // client, the view id is 40 for every member, so their managers count as one networked object.
    // The two indices point into builtIn, so a list passed here needs the showroom first and the
    // conference room second.
    EnvironmentManager& Manager(RoomClient* client,
                                std::vector<std::string> builtIn = {"Env_Showroom", "Env_Conference Room"}) {
        EnvironmentManager* made = nullptr;
        world.Build([&] {
            SceneObject& o = world.Create("Environments");
            if (client) {
                o.AddComponent<NetworkView>([&](NetworkView& v) {
                    v.SetClient(*client);
                    v.SetViewId(40);
                });
            }
            made = &o.AddComponent<EnvironmentManager>([&](EnvironmentManager& m) {
                m._defaultEnvironments = builtIn;
                m._showroomIndex = 0;
                m._conferenceRoomIndex = 1;
            });
        });
        world.Step();
        return *made;
    }

    void Session() {
        // The order matters: the session supplies the folder, the files go into it, and the bundle
        // manager is built last so that it finds them.
        world.Build([&] { world.Create("Session").AddComponent<Work::TrekorerSessionManager>(); });
        WriteBundles();
        world.Build([&] { world.Create("Bundles").AddComponent<AssetBundleManager>(); });
    }

    // The size goes into the local scale of a unit cube, so the renderer's bounds measure exactly
    // that size as long as the box has no scaled parent.
    SceneObject& Box(const std::string& name, Vector3 size) {
        SceneObject& o = world.Create(name);
        o.GetTransform().SetLocalScale(size);
        o.AddComponent<Engine::MeshFilter>().SetSharedMesh(
            &Engine::Assets::Create<Engine::Mesh>(Engine::Mesh::CreateCube()));
        o.AddComponent<Engine::MeshRenderer>();
        return o;
    }
};

// Display names lose the folder, the "Env_" prefix and the ".scene" ending, while the stored names
// keep them: "Bundles/Env_Office.scene" is shown as "Office". The unreadable bundle costs one
// logged error and does not stop the next from loading. Bundle scenes therefore start at index 2,
// behind the two built-in ones.
TEST_F(Environments, BuiltInScenesComeFirstThenBundleScenesWithoutTheirPrefix) {
    Session();
    EnvironmentManager& manager = Manager(nullptr);
    EXPECT_TRUE(world.Console().Contains(LogType::Error, "Failed to load AssetBundle!"));
    EXPECT_EQ(AssetBundleManager::INSTANCE()->_loadedAssetBundles.size(), 1u);
    EXPECT_EQ(manager.EnvironmentPrettyNames(),
              (std::vector<std::string>{"Showroom", "Conference Room", "Office", "Lab"}));
    EXPECT_EQ(manager._environmentNames,
              (std::vector<std::string>{"Env_Showroom", "Env_Conference Room", "Bundles/Env_Office.scene",
                                        "Bundles/Lab.scene"}));
    EXPECT_EQ(manager.CurrentEnvironmentPrettyName(), "Showroom");
    EXPECT_FALSE(manager.PlayerInConferenceRoom());
}

// Actor numbers run from 1 in joining order, and each step adds 15 degrees to a start of 90,
// giving 90, 105 and 120. The radius is 3 m: half the model's 4 m width plus the distance of 1 m
// passed in. For the first member this gives (3, 0, 0).
TEST_F(Environments, JoiningPlayersStandRoundTheModelInsideThePlayerArea) {
    std::vector<RoomClient*> members{&Join("A"), &Join("B"), &Join("C")};
    std::vector<EnvironmentManager*> managers;
    for (RoomClient* member : members) managers.push_back(&Manager(member));
    for (std::size_t i = 0; i < members.size(); ++i) {
        const float degrees = 90 + 15 * static_cast<float>(members[i]->LocalActorNumber() - 1);
        EXPECT_FLOAT_EQ(degrees, 90 + 15 * static_cast<float>(i));
        const float radians = degrees * Engine::Mathf::Deg2Rad;
        const Shell::View view = managers[i]->GetRadialSpawnPosition(1, Vector3::Zero(), 15);
        EXPECT_NEAR(
            Vector3::Distance(view.Position, Vector3(3 * std::sin(radians), 0, 3 * std::cos(radians))), 0,
            1e-4f)
            << degrees;
        // Turning the forward axis by the view's rotation must give the direction back to the
        // centre, so the player faces the model.
        EXPECT_NEAR(Vector3::Distance(view.Rotation * Vector3::Forward(), -view.Position.Normalized()), 0,
                    1e-4f)
            << degrees;
    }
    world.Build([&] {
        auto* area = Box("Floor", Vector3(4, 1, 4)).GetComponent<Engine::MeshRenderer>();
        world.Create("Room").AddComponent<TrekorerEnvironment>(
            [&](TrekorerEnvironment& e) { e._playerBoundsMesh = area; });
    });
    // The floor is 4 m wide and centred on the origin, so it ends at x = 2. The first member's
    // spot at x = 3 is pulled back to that edge.
    EXPECT_NEAR(Vector3::Distance(managers[0]->GetRadialSpawnPosition(1, Vector3::Zero(), 15).Position,
                                  Vector3(2, 0, 0)),
                0, 1e-4f);
}

TEST_F(Environments, AReturnVisitPutsThePlayerWhereItLeftThatEnvironment) {
    RoomClient& a = Join("A");
    Session();
    int showroomBuilds = 0;
    world.AddScene("Env_Showroom", [&](Engine::Scene) { ++showroomBuilds; });
    world.AddScene("Env_Conference Room", {});
    EnvironmentManager& manager = Manager(&a);
    Engine::Transform* pivot = nullptr;
    world.Build([&] {
        SceneObject& body = world.Create("Player");
        pivot = &world.Create("Pivot", &body.GetTransform()).GetTransform();
        // The player and the camera rig share this one transform, so reading it gives the position
        // whichever of the two was moved.
        auto& player = body.AddComponent<PivotPlayer>([&](PivotPlayer& p) { p._pivotTransform = pivot; });
        Shell::CollabConnectedEntityBase::Set_LOCALPLAYERINSTANCE(&player);
        world.Create("Rig").AddComponent<Shell::Testing::StillMover>().SetRig(nullptr, pivot, nullptr);
    });
    auto loadedActive = [&](const std::string& name) {
        return PumpUntil([&] { return Engine::SceneManager::GetActiveScene().Name() == name; });
    };
    auto at = [&](Vector3 expected) { return Vector3::Distance(pivot->Position(), expected) < 1e-4f; };

    manager.InitializeEnvironment();
    ASSERT_TRUE(loadedActive("Env_Showroom"));
    EXPECT_TRUE(at(Vector3(3, 1.6f, 0))) << "the join spot, camera height above the floor";

    const Vector3 inShowroom(10, 1.6f, 10), inOffice(-4, 1.6f, -4);
    pivot->SetPosition(inShowroom);
    // Index 2 is the first bundle scene. The pivot was moved beforehand because the position held
    // on leaving is the one remembered for the showroom.
    manager.SetServerEnvironment(2);
    ASSERT_TRUE(loadedActive("Env_Office"));
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName("Env_Showroom").IsLoaded());
    // The first member stands at 90 degrees, straight along x, so the spot is 2 m of model plus 5
    // m, at x = 7.
    EXPECT_TRUE(at(Vector3(7, 1.6f, 0))) << "first visit: 5 m beyond the model";
    EXPECT_EQ(manager.CurrentEnvironmentPrettyName(), "Office");

    pivot->SetPosition(inOffice);
    manager.SetServerEnvironment(0);
    ASSERT_TRUE(loadedActive("Env_Showroom"));
    EXPECT_TRUE(at(inShowroom));
    manager.SetServerEnvironment(2);
    ASSERT_TRUE(loadedActive("Env_Office"));
    EXPECT_TRUE(at(inOffice));

    // The old and the new scene share a name, so the old handle is kept. Waiting for the name
    // alone would succeed at once, before anything had been reloaded.
    const Engine::Scene office = Engine::SceneManager::GetActiveScene();
    manager.SetServerEnvironment(2);  // the loaded one again: unloaded and loaded afresh
    ASSERT_TRUE(PumpUntil(
        [&] { return !office.IsLoaded() && Engine::SceneManager::GetActiveScene().Name() == "Env_Office"; }));
    EXPECT_TRUE(at(inOffice));

    // Four environments exist, with indices 0 to 3. An index beyond them is logged and the current
    // environment stays as it was.
    manager.SetServerEnvironment(9);
    Settle();
    EXPECT_TRUE(world.Console().Contains(LogType::Warning, "unknown environment index 9"));
    EXPECT_EQ(manager.CurrentEnvironmentIndex(), 2);
    // One build for the first entry and one for the return; neither the office reload nor the
    // refused index loaded the showroom again.
    EXPECT_EQ(showroomBuilds, 2);
}

// A screen player's body follows the camera rig a frame late: the join spot holds even when the showroom
// loads before the body has moved there.
TEST_F(Environments, AScreenPlayerKeepsItsJoinSpotWhileItsBodyLagsBehindTheRig) {
    RoomClient& a = Join("A");
    Session();
    world.AddScene("Env_Showroom", {});
    world.AddScene("Env_Conference Room", {});
    EnvironmentManager& manager = Manager(&a);
    Engine::Transform* rigPivot = nullptr;
    // Here the player's pivot is its own body and the rig has a separate one, so the two can stand
    // in different places. The final check reads the rig's pivot, not the body's.
    world.Build([&] {
        SceneObject& body = world.Create("Player");
        auto& player =
            body.AddComponent<PivotPlayer>([&](PivotPlayer& p) { p._pivotTransform = &body.GetTransform(); });
        Shell::CollabConnectedEntityBase::Set_LOCALPLAYERINSTANCE(&player);
        rigPivot = &world.Create("Rig pivot").GetTransform();
        world.Create("Rig").AddComponent<Shell::Testing::StillMover>().SetRig(nullptr, rigPivot, nullptr);
    });
    manager.InitializeEnvironment();
    ASSERT_TRUE(PumpUntil([&] { return Engine::SceneManager::GetActiveScene().Name() == "Env_Showroom"; }));
    EXPECT_NEAR(Vector3::Distance(rigPivot->Position(), Vector3(3, 1.6f, 0)), 0, 1e-4f);
}

TEST_F(Environments, TheModelIsScaledIntoTheRoomAndTurnedAlongItsLongerSide) {
    Engine::Transform* model = nullptr;
    world.Build([&] { model = &world.Create("Model").GetTransform(); });
    Work::WorkStepHooks::CreatedObjectsParent = [&] { return model; };
    struct Case {
        // The scale is the smaller of the width and height limits. A 2 x 1 x 4 model allows 10 / 4
        // = 2.5 across and 2 / 1 = 2 in height, so it gets 2, and its longer z side is turned onto
        // x by 270 degrees. A 4 x 0.5 x 2 model allows 2.5 and 4, so it gets 2.5 and needs no
        // turn.
        Vector3 modelSize;
        bool withModelSpace;
        float scale;
        float yaw;
    };
    // The room's model space is 10 x 4 x 6: at most 10 m across and half its height, 2 m, tall.
    for (const Case c : {Case{{2, 1, 4}, true, 2, 270}, Case{{4, 0.5f, 2}, true, 2.5f, 0},
                         Case{{0, 0, 0}, true, 1, 0}, Case{{2, 1, 4}, false, 1, 0}}) {
        // Starting from 30 degrees separates a rotation that was set to 0 from one that was left
        // alone. The scale is not reset here, so the model without size, which follows a scale of
        // 2.5, also shows that the scale goes back to 1.
        model->SetLocalRotation(Quaternion::Euler(0, 30, 0));
        ImportedModel::CreatedObjectsBounds = [&] { return Engine::Bounds(Vector3::Zero(), c.modelSize); };
        // Building the room's environment component is what fits the model; no other call is made,
        // so the bounds hook must be in place before it.
        world.Build([&] {
            Engine::MeshRenderer* space =
                c.withModelSpace ? Box("Model space", Vector3(10, 4, 6)).GetComponent<Engine::MeshRenderer>()
                                 : nullptr;
            world.Create("Room").AddComponent<TrekorerEnvironment>(
                [&](TrekorerEnvironment& e) { e._modelBoundsMesh = space; });
        });
        EXPECT_NEAR(model->LocalScale().x, c.scale, 1e-4f) << c.modelSize.x << " " << c.modelSize.z;
        EXPECT_NEAR(model->LocalScale().y, c.scale, 1e-4f);
        const float yaw =
            c.scale == 1 && c.modelSize.x == 0 ? 30 : c.yaw;  // a model without size is not turned
        EXPECT_NEAR(model->LocalRotation().EulerAngles().y, yaw, 1e-3f)
            << c.modelSize.x << " " << c.modelSize.z;
    }
}

}  // namespace

namespace {

TEST_F(Environments, WithoutTheImportsBoundsTheModelIsMeasuredInItsParentsOwnFrame) {
    // Removes the fixed bounds that SetUp installed, so that the size has to come from the model's
    // own parts.
    ImportedModel::CreatedObjectsBounds = {};
    EXPECT_EQ(ImportedModel::Bounds().Size(), Vector3::Zero());  // no model
    Engine::Transform* model = nullptr;
    world.Build([&] {
        model = &world.Create("Model").GetTransform();
        SceneObject& part = Box("Part", Vector3(4, 1, 2));
        part.GetTransform().SetParent(model, false);
        part.SetActive(false);  // hidden parts count too
    });
    Work::WorkStepHooks::CreatedObjectsParent = [&] { return model; };
    // Measured in the world, the part would now be 6 x 3 x 12: tripled, with its x and z sides
    // swapped by the quarter turn. The expected 4 x 1 x 2 shows that the parent's own scale and
    // rotation are left out, so fitting a model does not change its measured size.
    model->SetLocalScale(Vector3(3, 3, 3));  // fitted into a room and turned
    model->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    EXPECT_NEAR(Vector3::Distance(ImportedModel::Bounds().Size(), Vector3(4, 1, 2)), 0, 1e-4f);
}

}  // namespace
