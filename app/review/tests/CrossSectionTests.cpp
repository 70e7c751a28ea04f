/*
 * Runs several room members in one process, each with its own tools manager, and checks that their
 * culling planes and spheres stay the same. EnterWithTools builds a manager from the blueprints
 * made in SetUp, hooks counters to its add and remove signals, and only then connects the member.
 * The tests add and remove tools through different members, pump until AllAgree sees matching
 * lists, then read the managers' slots and the shader globals. Further cases cover a late joiner,
 * a member that leaves and returns, and an offline room.
 */
#include <gtest/gtest.h>

#include "app/collaboration/CollabInteractableObject.hpp"
#include "app/collaboration/tests/CollabTestSupport.hpp"
#include "app/review/ToolsManager.hpp"
#include "engine/Assets.hpp"
#include "engine/graphics/Shader.hpp"
#include "platform/room/NetworkView.hpp"

using namespace Zyvo;
using namespace Zyvo::Engine;
using namespace Zyvo::Tools;
using Collaboration::CollabInteractableObject;
using Platform::Room::NetworkView;

namespace {

// Each member's tools object carries this same id, so the managers on different clients count as
// one networked view.
constexpr int ToolsViewId = 7;

class CrossSections : public Collaboration::Testing::ManagedCollabFixture {
protected:
    void SetUp() override {
        ManagedCollabFixture::SetUp();
        plane = &Blueprint("CullPlane");
        sphere = &Blueprint("CullSphere");
    }

    SceneObject& Blueprint(const std::string& name) {
        SceneObject& b = SceneObject::CreateBlueprint(name);
        b.AddComponent<NetworkView>().ownershipOption = Platform::Room::OwnershipOption::Takeover;
        b.AddComponent<Rigidbody>().SetIsKinematic(true);
        b.AddComponent<Interactions::ZyvoGrabbable>();
        b.AddComponent<CollabInteractableObject>();
        return b;
    }

    struct Member {
        Platform::Room::RoomClient* client = nullptr;
        ToolsManager* tools = nullptr;
        // Planes and spheres share these counters, so an expected value is the sum over both
        // kinds.
        int added = 0, removed = 0;
    };

    // A member whose tools manager listens to its room manager before it joins.
    Member& EnterWithTools(const std::string& name) {
        // The false leaves the member unconnected; ConnectToRoom below does that once the manager
        // and its listeners are in place.
        auto& entered = Enter(name, false);
        // Held by pointer because the listeners below and the tests keep references to a Member,
        // which must survive the vector growing.
        Member& m = *members_.emplace_back(std::make_unique<Member>());
        m.client = entered.client;
        world.Build([&] {
            SceneObject& o = world.Create("Tools " + name);
            o.AddComponent<NetworkView>([&](NetworkView& v) {
                v.SetClient(*m.client);
                v.SetViewId(ToolsViewId);
            });
            m.tools = &o.AddComponent<ToolsManager>([&](ToolsManager& t) {
                t._cullPlaneBlueprint = plane;
                t._cullSphereBlueprint = sphere;
            });
        });
        world.Step();
        m.tools->OnAddCullPlane().Add([&m] { ++m.added; });
        m.tools->OnAddCullSphere().Add([&m] { ++m.added; });
        m.tools->OnRemoveCullPlane().Add([&m] { ++m.removed; });
        m.tools->OnRemoveCullSphere().Add([&m] { ++m.removed; });
        entered.manager->ConnectToRoom();
        // ASSERT_TRUE cannot be used here, as it needs a function that returns void; a failed join
        // is recorded and the test goes on.
        EXPECT_TRUE(
            PumpUntil([&] { return m.client->InRoom() && entered.manager->LocalPlayer() != nullptr; }));
        Settle();
        return m;
    }

    // The view ids of a member's planes and spheres, in list order.
    static std::vector<int> Ids(const ToolsManager& tools) {
        std::vector<int> ids;
        for (const auto& p : tools._cullPlanes)
            ids.push_back(p ? p->GetComponent<NetworkView>()->ViewId() : -1);
        // The 0 separates the two kinds: plane 5 with no sphere gives 5, 0, while sphere 5 with no
        // plane gives 0, 5. A dead entry shows as -1.
        ids.push_back(0);
        for (const auto& s : tools._cullSpheres) {
            ids.push_back(s ? s->GetSceneObject().GetComponent<NetworkView>()->ViewId() : -1);
        }
        return ids;
    }
    // Settles first, so using it as a PumpUntil condition also moves the room forward on each
    // poll. Counts are checked per member, then ids against the first member's, so the same tools
    // in another order fail.
    bool AllAgree(std::size_t planes, std::size_t spheres) {
        Settle();
        for (auto& m : members_) {
            if (m->tools->_cullPlanes.size() != planes || m->tools->_cullSpheres.size() != spheres)
                return false;
            if (Ids(*m->tools) != Ids(*members_.front()->tools)) return false;
        }
        return true;
    }

    SceneObject* plane = nullptr;
    SceneObject* sphere = nullptr;
    std::vector<std::unique_ptr<Member>> members_;
};

// Where an unused slot is placed, for planes and spheres alike.
const Vector4 Parked{0, -10, 0, 0};

}  // namespace

TEST_F(CrossSections, EveryMemberHoldsTheSameToolsInTheSameOrderLateJoinersToo) {
    Member& a = EnterWithTools("A");
    Member& b = EnterWithTools("B");
    ASSERT_TRUE(a.tools->IsInitialized());
    // Both slots are filled with defaults as soon as the manager is set up, before a tool exists.
    EXPECT_EQ(a.tools->_planePositions, std::vector<Vector4>(2, Parked));
    EXPECT_EQ(a.tools->_sphereRadiuses, std::vector<float>(2, 0.5f));

    const Quaternion tilted = Quaternion::Euler({90, 0, 0});
    a.tools->InstantiateCullPlane({1, 0, 0}, Quaternion::Identity(), Vector3::One());
    a.tools->InstantiateCullPlane({2, 0, 0}, tilted, Vector3::One());
    // Both planes must have arrived before the next request, so that it really meets a full list.
    ASSERT_TRUE(PumpUntil([&] { return b.tools->CullPlaneCount() == 2 && a.tools->CullPlaneCount() == 2; }));
    a.tools->InstantiateCullPlane({3, 0, 0}, Quaternion::Identity(), Vector3::One());  // at the maximum
    // Three spheres asked for at once by two members: every member keeps the same first two.
    a.tools->InstantiateCullSphere({0, 1, 0}, Quaternion::Identity(), Vector3(3, 3, 3));
    b.tools->InstantiateCullSphere({0, 2, 0}, Quaternion::Identity(), Vector3::One());
    a.tools->InstantiateCullSphere({0, 3, 0}, Quaternion::Identity(), Vector3::One());
    ASSERT_TRUE(PumpUntil([&] { return AllAgree(2, 2); }));
    // Two planes and two spheres: the refused third of each kind raises no signal.
    EXPECT_EQ(b.added, 4);
    const Transform& planeOnB = b.tools->_cullPlanes[1]->GetTransform();
    EXPECT_EQ(planeOnB.Position(), Vector3(2, 0, 0));
    EXPECT_EQ(planeOnB.Rotation(), tilted);

    // Removing plane 0: the second becomes the first, and reaches the renderer from the next frame on.
    const int secondPlane = Ids(*a.tools)[1];
    b.tools->RemoveCullPlane(0);
    b.tools->RemoveCullPlane(5);  // no such plane: nothing sent
    ASSERT_TRUE(PumpUntil([&] { return AllAgree(1, 2); }));
    EXPECT_EQ(Ids(*a.tools)[0], secondPlane);
    world.Step();
    // Shader globals are one set for the whole process, written by all the managers here, so these
    // values mean something only once the members agree.
    EXPECT_EQ(Shader::GetGlobalVector("_PlanePosition"), Vector4(2, 0, 0, 0));
    // The expected normal is the plane's up axis, turned by its rotation and then reversed.
    const Vector3 down = -(tilted * Vector3::Up());
    EXPECT_EQ(Shader::GetGlobalVector("_PlaneNormal"), Vector4(down.x, down.y, down.z, 0));
    EXPECT_EQ(a.tools->_planePositions[1], Parked);
    const float firstRadius = a.tools->_sphereRadiuses[0];
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_SphereRadius"), firstRadius);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_SphereRadius1"), a.tools->_sphereRadiuses[1]);
    // Which two spheres win depends on whether b's request arrives first, second or last. The
    // large one is a's first request, ahead of a's other one, so it is kept in either case, but
    // its slot may be 0 or 1.
    EXPECT_TRUE(firstRadius == 1.5f || a.tools->_sphereRadiuses[1] == 1.5f)
        << "a sphere of scale 3 cuts at 1.5";

    // A member that joins now replays the creations and the removal in order.
    Member& c = EnterWithTools("C");
    ASSERT_TRUE(PumpUntil([&] { return AllAgree(1, 2); }));
    EXPECT_EQ(c.tools->_cullPlanes[0]->GetTransform().Position(), Vector3(2, 0, 0));

    // Removing everything, from the late joiner, empties every member and parks both kinds at once.
    const int removedBefore = a.removed;
    c.tools->RemoveAllCulling();
    ASSERT_TRUE(PumpUntil([&] { return AllAgree(0, 0); }));
    // One plane and two spheres were left. Counting from removedBefore leaves out the plane
    // removed earlier.
    EXPECT_EQ(a.removed - removedBefore, 3);
    EXPECT_EQ(Shader::GetGlobalVector("_SpherePosition"), Parked);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_SphereRadius"), 0.5f);
    EXPECT_EQ(Shader::GetGlobalVector("_PlaneNormal"), Vector4(0, 0, 0, 0));
    world.Step(3);
    EXPECT_EQ(Shader::GetGlobalVector("_PlanePosition"), Parked);
}

// The manager outlives the room, its tools do not: leaving destroys b's copies, and joining again
// must rebuild them from the room without doubling anything.
TEST_F(CrossSections, LeavingDropsTheCopiesAndJoiningAgainBringsThemBackOnce) {
    Member& a = EnterWithTools("A");
    Member& b = EnterWithTools("B");
    a.tools->InstantiateCullPlane({1, 0, 0}, Quaternion::Identity(), Vector3::One());
    ASSERT_TRUE(PumpUntil([&] { return AllAgree(1, 0); }));
    // This reference turns null when the object is destroyed, which tells real destruction from
    // merely being dropped from the list.
    Ref<CollabInteractableObject> copy = b.tools->_cullPlanes[0];

    ASSERT_TRUE(b.client->LeaveRoom());
    ASSERT_TRUE(PumpUntil([&] { return !b.client->InRoom() && !copy; }));
    EXPECT_EQ(b.tools->CullPlaneCount(), 0);
    ASSERT_TRUE(b.client->JoinOrCreateRoom("Session"));
    ASSERT_TRUE(PumpUntil([&] { return b.client->InRoom() && b.tools->CullPlaneCount() == 1; }));
    ASSERT_TRUE(AllAgree(1, 0));
    EXPECT_TRUE(b.tools->_cullPlanes[0]->GetSceneObject().ActiveSelf());
    // Still two slots: setting up a second time must not append to the first set.
    EXPECT_EQ(b.tools->_planePositions.size(), 2u);
}

TEST_F(CrossSections, AnOfflineRoomNeverSetsTheToolsUp) {
    // A local of the test, so it is destroyed before the world that the fixture owns.
    Platform::Room::RoomClient offline;
    offline.SetOfflineMode(true);
    ToolsManager* tools = nullptr;
    world.Build([&] {
        SceneObject& o = world.Create("Offline tools");
        o.AddComponent<NetworkView>([&](NetworkView& v) { v.SetClient(offline); });
        tools = &o.AddComponent<ToolsManager>();
    });
    // Called by hand, since no room is joined here; the manager has to notice the offline client
    // itself.
    tools->OnJoinedRoom();
    EXPECT_FALSE(tools->IsInitialized());
    EXPECT_TRUE(tools->_planePositions.empty());
    // The client goes first here, so its view goes before it.
    Object::DestroyImmediate(&tools->GetSceneObject());
}
