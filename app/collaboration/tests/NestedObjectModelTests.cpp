/*
 * Builds small models with BuildModel and checks the table of part records behind them. Records
 * are registered with the root first; Initialize then checks that they form a tree and, if so,
 * starts the parts and works out each one's offset from its parent. The tests cover the numbering
 * of new records, the values Initialize fills in, the spread of an owner through a subtree and the
 * refusal of broken tables. The comparison of stored transforms is tested apart, without a room.
 */
#include <gtest/gtest.h>

#include "app/collaboration/StoreableTransform.hpp"
#include "app/collaboration/tests/CollabTestSupport.hpp"

using namespace Zyvo::Collaboration;
using namespace Zyvo::Collaboration::Testing;
using Zyvo::Engine::LogType;
using Zyvo::Engine::Quaternion;
using Zyvo::Engine::Vector3;
using Zyvo::Platform::Room::RoomClient;
using Zyvo::Platform::Room::RoomMember;

namespace {

using NestedModel = ManagedCollabFixture;

TEST_F(NestedModel, AddNewInfoSkipsUsedIdsAndOverwritesTheRecordsOwnId) {
    RoomClient& a = JoinWithManager("A");
    Model m = BuildModel(world, a, {{}, {}});
    NestedObjectRoot& root = *m.nested;
    // Sends the search back to the start, where the two parts already hold ids 0 and 1. It passes
    // over both, gives the record 2 and leaves the index at 3; the 7 set below is lost.
    root._IdIndex = 0;
    auto record = std::make_shared<NestedInteractableObjectInformation>();
    record->_ID = 7;
    root.AddNewInfo(record);
    EXPECT_EQ(record->_ID, 2);
    EXPECT_EQ(root._IdIndex, 3);
    EXPECT_EQ(root.GetInfoFromID(2), record.get());
    EXPECT_EQ(root.GetInfoFromID(7), nullptr);
}

TEST(StoreableTransform, ComparesWithinTheEnginesTolerances) {
    Zyvo::Engine::Testing::World world;
    Zyvo::Engine::Transform& t = world.Create("T").GetTransform();
    t.SetLocalRotation(Quaternion::Euler(Vector3(10, 20, 30)));
    StoreableTransform stored;
    stored.FromTransform(t);
    struct Case {
        const char* what;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        bool same;
    };
    const Quaternion r = t.LocalRotation();
    // The object sits at the origin with scale one, so each case differs from it in at most one
    // value. The position tolerance lies between 1e-6 and 1e-4. A negated quaternion describes the
    // same turn but still counts as a change.
    const Case cases[] = {
        {"equal", {}, r, Vector3::One(), true},
        {"1e-6 apart", {1e-6f, 0, 0}, r, Vector3::One(), true},
        {"1e-4 apart", {1e-4f, 0, 0}, r, Vector3::One(), false},
        {"negated rotation", {}, Quaternion(-r.x, -r.y, -r.z, -r.w), Vector3::One(), false},
        {"scale 1e-4 off", {}, r, {1, 1, 1.0001f}, false},
    };
    for (const Case& c : cases) {
        stored.Set(c.position, c.rotation, c.scale);
        EXPECT_EQ(stored.CompareTransform(t), c.same) << c.what;
    }
}

TEST_F(NestedModel, InitializeStartsThePartsAndFillsTheOffsetsOfEverySubtree) {
    RoomClient& a = JoinWithManager("A");
    // 0 (scale 2) -> 1 -> 2; 3 is a second top-level part.
    Model m =
        BuildModel(world, a, {{-1, {0, 0, 0}, {2, 2, 2}}, {0, {2, 0, 0}}, {1, {2, 0, 4}}, {-1, {5, 5, 5}}});
    ASSERT_TRUE(m.initialized);
    EXPECT_TRUE(m.Shown(0));
    EXPECT_TRUE(m.Shown(3));
    EXPECT_FALSE(m.Shown(1));  // the import's hidden state stays
    // Start offsets are measured in the parent part's space, although all parts lie side by side
    // under the root. Part 1 is 2 units from part 0, whose scale is 2, so its offset is 1. Part 2
    // is 4 units from part 1, whose scale is 1, so the 4 stays.
    EXPECT_EQ(m.Info(1).StartLocalPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(m.Info(2).StartLocalPosition(), Vector3(0, 0, 4));
    EXPECT_EQ(m.Info(3).StartLocalPosition(), Vector3(5, 5, 5));
    // The reset position is not relative to the parent part: part 2 keeps the full (2, 0, 4) at
    // which it was built.
    EXPECT_EQ(m.Info(2).ResetPosition(), Vector3(2, 0, 4));
    EXPECT_EQ(m.Info(0).ResetScale(), Vector3(2, 2, 2));
    EXPECT_TRUE(m.Info(2).ServerTransform().CompareTransform(m.At(2)));
    // Part 0 has children but no parent, so it can be taken apart but not assembled into anything;
    // part 2 at the end of the chain is the reverse.
    EXPECT_FALSE(m.parts[0]->CanBeAssembled());
    EXPECT_TRUE(m.parts[0]->CanBeDisassembled());
    EXPECT_TRUE(m.parts[2]->CanBeAssembled());
    EXPECT_FALSE(m.parts[2]->CanBeDisassembled());
    // The first argument is the root's id, 0 by BuildModel's default, and the second the part's.
    // An unknown part or an unknown root gives null.
    EXPECT_EQ(NestedObjectRoot::Find(0, 2), m.parts[2]);
    EXPECT_EQ(NestedObjectRoot::Find(0, 9), nullptr);
    EXPECT_EQ(NestedObjectRoot::Find(1, 0), nullptr);

    // Only the active flag differs: that is a change too.
    m.parts[3]->GetSceneObject().SetActive(false);
    EXPECT_TRUE(NestedInteractableObjectInformation::CheckIfChanged(m.Info(3)));

    // An owner reaches every descendant, each raising its own event.
    std::vector<int> raised;
    // All four parts are listened to, so an event that strayed to the parent or to the other
    // top-level part would show up in the list.
    for (int id : {0, 1, 2, 3}) {
        m.Info(id).OnOwnerChanged.Add([&raised, id](const RoomMember* p) { raised.push_back(p ? id : -id); });
    }
    RoomMember player;
    player.actorNumber = 4;
    m.Info(1).SetOwner(&player);
    // The part itself comes before its descendant, and part 0 above it stays without an owner.
    EXPECT_EQ(raised, (std::vector<int>{1, 2}));
    EXPECT_EQ(m.Info(2).OwnerActorNumber(), 4);
    EXPECT_EQ(m.Info(0).Owner(), nullptr);
}

TEST_F(NestedModel, ATableThatIsNoTreeIsRefusedAndNothingStarts) {
    RoomClient& a = JoinWithManager("A");
    struct Case {
        const char* what;
        std::vector<PartSpec> parts;
        const char* error;
    };
    // The child lists are written out because BuildModel would otherwise derive matching ones from
    // the parents. In the first case parts 1 and 2 name each other as both parent and child, so
    // their links agree and the cycle is what gives them away.
    const std::vector<Case> cases = {
        {"parents in a cycle",
         {{-1},
          {2, {}, Vector3::One(), std::vector<int32_t>{2}},
          {1, {}, Vector3::One(), std::vector<int32_t>{1}}},
         "form a cycle"},
        {"child out of range", {{-1, {}, Vector3::One(), std::vector<int32_t>{5}}}, "unknown child 5"},
        {"child names another parent",
         {{-1, {}, Vector3::One(), std::vector<int32_t>{1}}, {-1}},
         "names another parent"},
        {"parent does not list it",
         {{-1, {}, Vector3::One(), std::vector<int32_t>{}}, {0}},
         "not listed once"},
        {"listed twice", {{-1, {}, Vector3::One(), std::vector<int32_t>{1, 1}}, {0}}, "not listed once"},
    };
    // The models of earlier cases stay in the world, so each new one gets its own view id.
    int viewId = 300;
    for (const Case& c : cases) {
        Model m = BuildModel(world, a, c.parts, viewId++);
        EXPECT_FALSE(m.initialized) << c.what;
        EXPECT_TRUE(world.Console().Contains(LogType::Error, c.error)) << c.what;
        // A refused table must leave the parts unstarted, even a part with no parent.
        EXPECT_FALSE(m.Info(0).ObjectIsActive()) << c.what;
        // The walks still end on such a table.
        RoomMember player;
        player.actorNumber = 2;
        // Depending on the case, part 0 lists a child that does not exist, one that names no
        // parent, or the same one twice. Setting the owner, assembling and moving the start offset
        // must each return all the same; an endless walk would hang the test here.
        m.Info(0).SetOwner(&player);
        m.nested->RPCAssembleObject(0);
        m.Info(0).SetStartLocalPosition(Vector3::One());
    }
}

}  // namespace
