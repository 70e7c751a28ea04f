/*
 * Drives linked teleport points, ladder points and the position teleporter through the rig of the
 * shared fixture, then checks where the head ends up and which point objects are active. A scene
 * is put together in a fixed order: points first, links next, the path last. Teleporting moves the
 * rig within the call, while arrival is reported at the end of the frame, so most tests step the
 * world before they look at path state. The current path is static and shared by all paths, so
 * starting one affects another.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Console.hpp"
#include "engine/Quaternion.hpp"
#include "training/interactions/teleport/PlayerPositionTeleporter.hpp"
#include "training/interactions/teleport/ZyvoTeleportLadderPoint.hpp"
#include "training/interactions/teleport/ZyvoTeleportPath.hpp"
#include "training/interactions/tests/TeleportTestSupport.hpp"

namespace Zyvo::Interactions {
namespace {

using Engine::LogType;
using Engine::Quaternion;
using Engine::Vector3;
using Testing::ExpectNear;

class TeleportPathTest : public Testing::TeleportTest {
protected:
    // Points made (and so linked) before their path, as a scene loads them.
    ZyvoTeleportPath& MakePath(const std::string& name, const std::vector<ZyvoTeleportPathPoint*>& points,
                               bool bothDirections = false) {
        // The component is created inside the Build callback, so its address is carried out
        // through this variable. Dereferencing it below relies on Build having run the callback
        // before it returns.
        ZyvoTeleportPath* made = nullptr;
        world.Build([&] {
            made = &world.Create(name).AddComponent<ZyvoTeleportPath>([&](ZyvoTeleportPath& p) {
                for (ZyvoTeleportPathPoint* point : points) p._pathPoints.emplace_back(point);
                p._bothDirections = bothDirections;
            });
        });
        return *made;
    }
    // Fills only the forward list of `from`. The backward list of `to` stays as it was, so a test
    // that needs it must also call SetPreviousPoints.
    static void Link(ZyvoTeleportPathPoint& from, ZyvoTeleportPathPoint& to) {
        from._nextPoints.emplace_back(&to);
    }
    // A radius of 0.5 with points 3 apart keeps the catch areas from overlapping, so a destination
    // belongs to one point at most.
    ZyvoTeleportPathPoint& Point(const std::string& name, Vector3 at) {
        return MakePoint<ZyvoTeleportPathPoint>(name, at, 0.5f);
    }
    // Reads the object's own active flag, not that of its parents, because a path shows or hides a
    // point by switching its object.
    static bool Shown(const ZyvoTeleportPoint& point) { return point.GetSceneObject().ActiveSelf(); }
};

// Builds A -> B -> C with one entry point before A and one exit point after C.
class ThreePointPathTest : public TeleportPathTest {
protected:
    ThreePointPathTest() {
        // The entry and exit points are never put in the path's own point list; Finish attaches
        // them to the path's outer lists instead.
        entry = &Point("Entry", {0, 0, -3});
        exit = &Point("Exit", {0, 0, 9});
        c = &Point("C", {0, 0, 6});
        b = &Point("B", {0, 0, 3});
        a = &Point("A", {0, 0, 0});
        world.Build([&] {
            Link(*a, *b);
            Link(*b, *c);
        });
    }
    // Linking after creation, as the authored lists were there before: fill the previous lists by hand.
    void Finish(bool bothDirections = false) {
        // The backward lists mirror the links A -> B -> C and are set before the path exists. A
        // gets none, since its predecessor is the path's entry point, not a point of the path.
        b->SetPreviousPoints({a});
        c->SetPreviousPoints({b});
        path = &MakePath("Path", {a, b, c}, bothDirections);
        path->_previousPathPoints.emplace_back(entry);
        path->_nextPathPoints.emplace_back(exit);
        // Both outer points start hidden by hand, so finding one shown later proves that the path
        // switched it on.
        entry->GetSceneObject().SetActive(false);
        exit->GetSceneObject().SetActive(false);
    }
    void ArriveOn(ZyvoTeleportPathPoint& point) {
        // The call moves the rig, but the arrival events come at the end of the frame. Without the
        // step that follows, the path would not yet have advanced to this point.
        point.TeleportToPoint(*teleporter);
        world.Step();
    }
    ZyvoTeleportPathPoint *a = nullptr, *b = nullptr, *c = nullptr, *entry = nullptr, *exit = nullptr;
    ZyvoTeleportPath* path = nullptr;
};

TEST_F(ThreePointPathTest, OnlyTheNextChoicesAreShown) {
    Finish();
    // Before anybody has arrived, only the first point of the path is on offer.
    EXPECT_TRUE(Shown(*a));
    EXPECT_FALSE(Shown(*b));
    EXPECT_FALSE(Shown(*c));
    EXPECT_EQ(b->Path(), path);
    ArriveOn(*a);
    EXPECT_EQ(ZyvoTeleportPath::CurrentPath(), path);
    EXPECT_EQ(path->CurrentPathPoint(), a);
    EXPECT_FALSE(Shown(*a));
    EXPECT_TRUE(Shown(*b));
    // Standing on the first point offers the path's entry points even though this path runs one
    // way; the one-way rule hides only earlier points of the path itself, as A shows after the
    // arrival on B.
    EXPECT_TRUE(Shown(*entry));
    ArriveOn(*b);
    EXPECT_TRUE(Shown(*c));
    EXPECT_FALSE(Shown(*a));
    ArriveOn(*c);
    // The last point has no next point of its own, so the path's exit points are offered in its
    // place.
    EXPECT_TRUE(Shown(*exit));
    EXPECT_FALSE(Shown(*c));
    EXPECT_EQ(path->CurrentPathPoint(), c);
}

TEST_F(ThreePointPathTest, BothDirectionsOfferThePreviousPointsToo) {
    Finish(true);
    ArriveOn(*a);
    ArriveOn(*b);
    EXPECT_TRUE(Shown(*a));
    EXPECT_TRUE(Shown(*c));
    // The order matters here: next points come first, then the previous ones, so B yields C before
    // A.
    EXPECT_EQ(b->ConnectedPoints(), (std::vector<ZyvoTeleportPathPoint*>{c, a}));
}

TEST_F(ThreePointPathTest, StartingAnotherPathLeavesTheCurrentOne) {
    Finish();
    ArriveOn(*a);
    // Highlights A first, so that the check for it being inactive below shows that leaving a path
    // also clears the highlight of its point.
    a->Activate();
    ZyvoTeleportPathPoint& other = Point("Other", {5, 0, 0});
    ZyvoTeleportPath& second = MakePath("Second", {&other});
    second.StartAtPoint(*teleporter, &other);
    // The switch of paths happens inside StartAtPoint, before any step. The old path has already
    // dropped its current point and hidden B, the choice it was offering.
    EXPECT_EQ(ZyvoTeleportPath::CurrentPath(), &second);
    EXPECT_EQ(path->CurrentPathPoint(), nullptr);
    EXPECT_FALSE(Shown(*b));
    EXPECT_FALSE(a->IsActive());
    world.Step();
    // The head, not the rig, lands on the point: the destination is (5, 0, 0) and the head keeps
    // its height of 1.7.
    ExpectNear(head->Position(), {5, 1.7f, 0});
    ZyvoTeleportPath::LeaveCurrentTeleportPath();
    EXPECT_EQ(ZyvoTeleportPath::CurrentPath(), nullptr);
}

TEST_F(TeleportPathTest, LinkPointHandsOverToAPointOfAnotherPath) {
    ZyvoTeleportPathPoint& target = Point("Target", {10, 0, 0});
    // A yaw of 90 turns forward from +Z to +X, which makes the target's rotation visible in the
    // head's final direction.
    target.GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
    ZyvoTeleportPath& second = MakePath("Second", {&target});
    ZyvoTeleportPathPoint& start = Point("Start", {0, 0, 0});
    auto& link = MakePoint<ZyvoTeleportPathLinkPoint>("Link", {0, 0, 3}, 0.5f);
    // The link stores a transform, not a point. This one belongs to a point on another path, which
    // is what turns the jump into a handover.
    link._linkpoint = &target.GetTransform();
    Link(start, link);
    ZyvoTeleportPath& first = MakePath("First", {&start, &link});
    // Jumps straight onto the link without visiting the start point, so the first path has to give
    // up control during the same frame in which it was entered.
    link.TeleportToPoint(*teleporter);
    world.Step();
    EXPECT_EQ(ZyvoTeleportPath::CurrentPath(), &second);
    EXPECT_EQ(second.CurrentPathPoint(), &target);
    EXPECT_FALSE(Shown(start));
    EXPECT_EQ(first.CurrentPathPoint(), nullptr);
    // The handover is complete after one step, but the pose is read only after a second one.
    world.Step();
    ExpectNear(head->Forward(), {1, 0, 0});
    ExpectNear(head->Position(), {10, 1.7f, 0});
}

TEST_F(TeleportPathTest, LinkToAPlainTransformMovesAtOnceWithoutEvents) {
    Engine::Transform* spot = nullptr;
    world.Build([&] {
        // This object carries no teleport point, so there is no other path to hand over to and the
        // link's own path stays current.
        spot = &world.Create("Spot").GetTransform();
        spot->SetPosition({-6, 1, 2});
    });
    auto& link = MakePoint<ZyvoTeleportPathLinkPoint>("Link", {0, 0, 3}, 0.5f);
    link._linkpoint = spot;
    ZyvoTeleportPath& path = MakePath("Path", {&link});
    path.StartAtPoint(*teleporter, &link);
    // No step has been taken, so the rig moved within the call, and going on to the spot added
    // nothing beyond this single log entry. The head's height below is 1 + 1.7 = 2.7.
    EXPECT_EQ(events.size(), 1u);
    ExpectNear(head->Position(), {-6, 2.7f, 2});
    EXPECT_EQ(path.CurrentPathPoint(), &link);
    EXPECT_EQ(ZyvoTeleportPath::CurrentPath(), &path);
}

class LadderTest : public Testing::TeleportTest {
protected:
    // The ladder stands at the origin, and its upper end is at (0, 3, 5), facing backwards.
    // Passing false leaves the connected point unset, which gives a ladder that leads nowhere.
    ZyvoTeleportLadderPoint& MakeLadder(bool connected = true) {
        ZyvoTeleportLadderPoint* made = nullptr;
        world.Build([&] {
            Engine::Transform& top = world.Create("Top").GetTransform();
            top.SetPosition({0, 3, 5});
            top.SetRotation(Quaternion::Euler(0, 180, 0));
            Engine::SceneObject& object = world.Create("Ladder");
            Engine::Transform& icon = world.Create("Icon", &object.GetTransform()).GetTransform();
            made = &object.AddComponent<ZyvoTeleportLadderPoint>([&](ZyvoTeleportLadderPoint& l) {
                if (connected) l._connectedPoint = &top;
                l._iconTransform = &icon;
            });
        });
        made->OnPlayerUsedLadder.Add([this] { ++used; });
        world.Step();
        return *made;
    }
    int used = 0;
};

TEST_F(LadderTest, ATeleportEndingWithinTheRadiusClimbs) {
    struct Case {
        float distance;
        bool connected;
        bool climbs;
    } cases[] = {{0.31f, true, true}, {0.32f, true, false}, {0, false, false}};
    // The factor 0.999 keeps the destinations just inside the listed distances: 0.31 becomes
    // 0.3097 and climbs, 0.32 becomes 0.3197 and does not, so the limit lies between them. The
    // last case lands exactly on the ladder but has no upper end.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        ZyvoTeleportLadderPoint& ladder = MakeLadder(c.connected);
        used = 0;
        // Puts the rig out of reach with a move that raises no teleport events, so the reset
        // itself cannot set off the ladder.
        teleporter->MovePlayerInstantly({0, 0, -10}, Quaternion::Identity(), false);
        teleporter->Teleport({c.distance * 0.999f, 0, 0});
        world.Step();
        EXPECT_EQ(used, c.climbs ? 1 : 0);
        if (c.climbs) {
            // The climb ends at the connected point: height 3 plus the head's 1.7 gives 4.7, and
            // the rig takes over the yaw of 180.
            ExpectNear(head->Position(), {0, 4.7f, 5});
            ExpectNear(rig->EulerAngles(), {0, 180, 0});
        }
        // Each case needs the origin to itself; a ladder left over from the case before would also
        // answer the next teleport.
        Engine::Object::Destroy(&ladder.GetSceneObject());
        world.Step();
    }
    // A destroyed ladder is off the teleporter's event.
    teleporter->Teleport({0, 0, 0});
    world.Step();
    // The count was left at zero by the last case, so any climb seen here would have to come from
    // a destroyed ladder.
    EXPECT_EQ(used, 0);
}

TEST_F(LadderTest, IconTurnsAwayFromTheHeadAboutTheVerticalOnly) {
    ZyvoTeleportLadderPoint& ladder = MakeLadder();
    rig->SetPosition({3, -1, 0});
    world.Step();
    Engine::Transform& icon = *ladder._iconTransform;
    // The head is at (3.4, 0.7, 0) and the icon at the origin. Away from the head is -X once the
    // height difference is dropped; keeping it would tilt the icon downwards.
    ExpectNear(icon.Forward(), Vector3(-1, 0, 0));
    ladder.SetActive(false);
    EXPECT_FALSE(ladder.Active());
}

class PlayerPositionTeleporterTest : public Testing::TeleportTest {
protected:
    PlayerPositionTeleporterTest() {
        world.Build([&] {
            Engine::SceneObject& target = world.Create("Target");
            target.GetTransform().SetPosition({4, 0, 4});
            // The mover is given only an ID, so the target must carry a registry object with that
            // same ID to be found.
            target.AddComponent<Training::DocentraSDKObject>([](auto& o) { o._id = "Bench"; });
            root = &world.Create("Root").GetTransform();
            mover = &world.Create("Mover").AddComponent<PlayerPositionTeleporter>(
                [&](PlayerPositionTeleporter& p) {
                    p._id = "Mover";
                    p._moveableTransformRoot = root;
                });
        });
    }
    Engine::Transform* root = nullptr;
    PlayerPositionTeleporter* mover = nullptr;
};

TEST_F(PlayerPositionTeleporterTest, TeleportsOnceOntoTheRegistryObject) {
    mover->TeleportToPoint("Bench");
    ExpectNear(head->Position(), {4, 1.7f, 4});
    // The root is placed on the target itself, without the head's height or sideways offset.
    ExpectNear(root->Position(), {4, 0, 4});
    mover->TeleportToPoint("Bench");
    EXPECT_TRUE(world.Console().Contains(LogType::Log, "Already at teleport position with ID Bench"));
    // Only the first call reached the teleporter. Its later events are still pending because no
    // step was taken, which leaves the one entry logged before the move.
    EXPECT_EQ(events.size(), 1u);
    // An unknown ID is reported to the console as an exception entry; the call itself returns
    // normally.
    mover->TeleportToPoint("Nowhere");
    EXPECT_TRUE(world.Console().Contains(LogType::Exception,
                                         "Trying to teleport with PlayerPositionTeleporter but no "
                                         "DocentraSDKObject with ID Nowhere was found."));
}

TEST_F(PlayerPositionTeleporterTest, ARefusedTeleportDoesNotCountAsArrived) {
    ZyvoTeleporter::_CANTELEPORT = false;
    mover->TeleportToPoint("Bench");
    EXPECT_EQ(mover->CurrentTeleportPoint(), nullptr);
    ExpectNear(root->Position(), {0, 0, 0});
    ZyvoTeleporter::_CANTELEPORT = true;
    // Uses the same ID again on purpose: had the refused attempt been remembered as an arrival,
    // this call would stop at the check for already being there.
    mover->TeleportToPoint("Bench");
    ExpectNear(head->Position(), {4, 1.7f, 4});
}

}  // namespace
}  // namespace Zyvo::Interactions
