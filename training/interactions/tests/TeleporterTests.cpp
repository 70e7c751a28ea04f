/*
 * Checks the teleporter itself, the single teleport points and the markers that label colliders
 * with type flags. A teleport logs one event when requested, and the remaining ones once the rig
 * has moved and the frame or the screen fade has run its course, so the tests compare the log
 * before and after stepping the world. Points and markers keep static tables, which is why the
 * tests can query them by position or by collider without holding the component.
 */
#include <gtest/gtest.h>

#include "engine/Console.hpp"
#include "engine/Quaternion.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "training/interactions/tests/TeleportTestSupport.hpp"
#include "training/runtime/IZyvoInteractions.hpp"

namespace Zyvo::Interactions {
namespace {

using Engine::LogType;
using Engine::Quaternion;
using Engine::Vector3;
using Testing::ExpectNear;

class TeleporterTest : public Testing::TeleportTest {};

TEST_F(TeleporterTest, MovesAtOnceAndRaisesItsEventsAtTheEndOfTheFrame) {
    const Vector3 d(5, 2, 3);
    ASSERT_TRUE(teleporter->Teleport(d));
    // The rig has already moved although no frame has passed: the head is at 2 + 1.7 = 3.7, and
    // the rig itself is at the destination's height.
    ExpectNear(head->Position(), {5, 3.7f, 3});
    EXPECT_NEAR(rig->Position().y, 2, 1e-5f);
    // The flag stays up between the move and the end of the frame, so other code can tell that a
    // teleport is still under way.
    EXPECT_TRUE(ZyvoTeleporter::ISTELEPORTING());
    EXPECT_EQ(events, (std::vector<std::string>{"before " + d.ToString()}));
    world.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"before " + d.ToString(), "teleport " + d.ToString(),
                                                "after " + d.ToString()}));
    EXPECT_FALSE(ZyvoTeleporter::ISTELEPORTING());
    EXPECT_GE(controller->lastTeleportTime, 0);
}

TEST_F(TeleporterTest, FadedTeleportMovesAfterTheFadeInAndEndsAfterTheFadeOut) {
    Platform::Vr::ScreenFader* fader = nullptr;
    world.Build([&] { fader = &world.Create("Fader").AddComponent<Platform::Vr::ScreenFader>(); });
    teleporter->_screenFade = fader;
    teleporter->FadeScreenOnTeleport = true;
    // One second applies to each half: the rig moves about 1 s after the request, and the last
    // event follows about 1 s after that.
    teleporter->SetFadeTime(1);
    const Vector3 first(5, 0, 0), second(-5, 0, 0);
    teleporter->Teleport(first);
    EXPECT_FLOAT_EQ(fader->fadeInSpeed, 1);
    world.StepSeconds(0.5, 0.1);
    // A second request during the fade-in starts over; the rig never visits the first destination.
    teleporter->Teleport(second);
    ExpectNear(rig->Position(), {0, 0, 0});
    // By now 1.35 s have passed since the first request but only 0.85 s since the second. The rig
    // would have moved already if the fade-in had not started over.
    world.StepSeconds(0.85, 0.1);
    ExpectNear(rig->Position(), {0, 0, 0});
    // Both requests were announced, but neither has been carried out yet.
    EXPECT_EQ(events.size(), 2u);
    // This makes 1.15 s since the second request, just past the fade-in, so the move and its event
    // are due.
    world.StepSeconds(0.3, 0.1);
    ExpectNear(head->Position(), {-5, 1.7f, 0});
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2], "teleport " + second.ToString());
    // Only about half of the fade-out has run, so the closing event is missing and the flag is
    // still up.
    world.StepSeconds(0.5, 0.1);
    EXPECT_EQ(events.size(), 3u);
    EXPECT_TRUE(ZyvoTeleporter::ISTELEPORTING());
    // Together with the step before, this passes the end of the fade-out at about 2 s. The first
    // destination shows up in the log only as a request.
    world.StepSeconds(0.6, 0.1);
    EXPECT_EQ(events,
              (std::vector<std::string>{"before " + first.ToString(), "before " + second.ToString(),
                                        "teleport " + second.ToString(), "after " + second.ToString()}));
    EXPECT_FALSE(ZyvoTeleporter::ISTELEPORTING());
}

TEST_F(TeleporterTest, RectifiedTurnLetsTheHeadFaceTheRotation) {
    head->SetLocalEulerAngles({0, -30, 0});
    // The head is turned by -30 relative to the rig, so the rig must take 120 for the head to face
    // 90, which is +X.
    teleporter->Teleport({1, 0, 1}, Quaternion::Euler(0, 90, 0), true);
    ExpectNear(head->Forward(), {1, 0, 0});
    ExpectNear(head->Position(), {1, 1.7f, 1});
    // Without rectification the rig itself takes the yaw.
    teleporter->Teleport({1, 0, 1}, Quaternion::Euler(20, 45, 10));
    // Of the requested angles (20, 45, 10) only the yaw survives; pitch and roll would tilt the
    // player.
    ExpectNear(rig->EulerAngles(), {0, 45, 0});
}

TEST_F(TeleporterTest, InstantMoveRaisesNothingAndLeavesNoFlag) {
    teleporter->MovePlayerInstantly({2, 1, 2}, Quaternion::Euler(0, 180, 0), true);
    ExpectNear(rig->EulerAngles(), {0, 180, 0});
    ExpectNear(head->Position(), {2, 2.7f, 2});
    EXPECT_FALSE(ZyvoTeleporter::ISTELEPORTING());
    // Gives late events a frame in which to appear, so the empty log covers more than the call
    // itself.
    world.Step();
    EXPECT_TRUE(events.empty());
}

TEST_F(TeleporterTest, RefusedRequestsRaiseNothingAndLeaveNoPointHandlersBehind) {
    ZyvoTeleportPoint& point = MakePoint("Point", {3, 0, 0});
    int teleported = 0, teleporting = 0;
    point.OnPlayerTeleportedOnPoint.Add([&](auto&, auto&, Vector3) { ++teleported; });
    point.OnPlayerTeleportingToPoint.Add([&](auto&, auto&, Vector3) { ++teleporting; });
    // The flag is static and blocks requests at the teleporter, whether they are made directly or
    // by way of a point.
    ZyvoTeleporter::_CANTELEPORT = false;
    EXPECT_FALSE(teleporter->Teleport({1, 0, 0}));
    point.TeleportToPoint(*teleporter);
    world.Step();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(teleporting, 0);
    ZyvoTeleporter::_CANTELEPORT = true;
    // Any handler that the refused request had left on the teleporter would answer this unrelated
    // teleport and raise the point's event, so the count must remain zero.
    teleporter->Teleport({-4, 0, 0});
    world.Step();
    EXPECT_EQ(teleported, 0);
}

TEST_F(TeleporterTest, DisablingTheTeleporterMidRoutineClearsTheSharedFlag) {
    teleporter->Teleport({1, 0, 0});
    ASSERT_TRUE(ZyvoTeleporter::ISTELEPORTING());
    // The arrival part of the teleport is still pending here. As the flag is shared by all
    // teleporters, a cancelled teleport has to lower it, or it would remain up with nothing left
    // to clear it.
    teleporter->SetEnabled(false);
    EXPECT_FALSE(ZyvoTeleporter::ISTELEPORTING());
    world.Step();
    // Only the announcement was logged; the remaining events are dropped and do not turn up later.
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(TeleporterTest, TeleportOntoAPointTurnsToYawZeroAndFollowsOnlyItsOwnTeleport) {
    ZyvoTeleportPoint& point = MakePoint("Point", {3, 0, 4});
    point.GetTransform().SetRotation(Quaternion::Euler(0, 70, 0));
    // The rig starts at 120 and the point is at 70, so a final yaw of 0 cannot come from either of
    // them.
    rig->SetRotation(Quaternion::Euler(0, 120, 0));
    std::vector<std::string> order;
    point.OnPlayerTeleportingToPoint.Add([&](auto&, auto&, Vector3) { order.push_back("teleporting"); });
    point.OnPlayerTeleportedOnPoint.Add([&](auto&, auto&, Vector3) { order.push_back("teleported"); });
    point.OnAfterPlayerTeleportedOnPoint.Add([&](auto&, auto&, Vector3) { order.push_back("after"); });
    // This event belongs to the class, not to one point, and its handler refers to a local vector.
    // It has to be removed before the test returns, or a later teleport would write to a destroyed
    // object.
    auto staticHandle = ZyvoTeleportPoint::OnPlayerTeleportedToPoint.Add(
        [&](auto&, auto&, Vector3) { order.push_back("static"); });
    point.TeleportToPoint(*teleporter);
    ExpectNear(rig->EulerAngles(), {0, 0, 0});
    world.Step();
    // The shared event is raised right after the point's own arrival event and before the closing
    // one.
    EXPECT_EQ(order, (std::vector<std::string>{"teleporting", "teleported", "static", "after"}));
    teleporter->Teleport({9, 0, 9});
    world.Step();
    // Still four entries: the point listened to the teleporter only for its own request, so a
    // later teleport elsewhere adds nothing.
    EXPECT_EQ(order.size(), 4u);
    ZyvoTeleportPoint::OnPlayerTeleportedToPoint.Remove(staticHandle);
    // Passing true makes the rig take the point's own yaw of 70 in place of 0.
    point.TeleportToPoint(*teleporter, true);
    ExpectNear(rig->EulerAngles(), {0, 70, 0});
}

TEST_F(TeleporterTest, ClosestPointCatchesStrictlyInsideItsOwnRadius) {
    ZyvoTeleportPoint& big = MakePoint("Big", {0, 0, 0}, 3);
    ZyvoTeleportPoint& small = MakePoint("Small", {2, 0, 0}, 0.5f);
    ZyvoTeleportPoint& off = MakePoint("Off", {10, 0, 0}, 2);
    ZyvoTeleportPoint& hidden = MakePoint("Hidden", {-10, 0, 0}, 2);
    // Lets the points run a frame before two of them are switched off, one by its component and
    // one by its object.
    world.Step();
    off.SetEnabled(false);
    hidden.GetSceneObject().SetActive(false);
    struct Case {
        Vector3 at;
        ZyvoTeleportPoint* expected;
    } cases[] = {
        {{3, 0, 0}, nullptr},   {{2.9f, 0, 0}, &big},  {{1.4f, 0, 0}, &big},
        {{2.4f, 0, 0}, &small}, {{10, 0, 0}, nullptr}, {{-10, 0, 0}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.ToString());
        EXPECT_EQ(ZyvoTeleportPoint::GetClosestTeleportPoint(c.at), c.expected);
    }
}

TEST_F(TeleporterTest, OneHighlightedPointAtATimeTintedThroughItsPropertyBlock) {
    ZyvoTeleportPoint& a = MakePoint("A", {0, 0, 0});
    ZyvoTeleportPoint& b = MakePoint("B", {5, 0, 0});
    // Only the first point gets a renderer, since only its tint is examined.
    world.Build([&] { a._renderer = &a.GetSceneObject().AddComponent<Engine::MeshRenderer>(); });
    world.Step();
    a.Activate();
    EXPECT_TRUE(a.IsActive());
    // Nothing deactivates the first point explicitly; highlighting another one does it.
    b.Activate();
    EXPECT_FALSE(a.IsActive());
    EXPECT_TRUE(b.IsActive());
    Engine::MaterialPropertyBlock block;
    a._renderer->GetPropertyBlock(block);
    // The colour is read from the renderer's property block, which must be back at the inactive
    // colour after the highlight moved on.
    EXPECT_EQ(block.GetColor("_Color"), a._inactiveColor);
}

TEST_F(TeleporterTest, PointsDropOntoTheGroundWithinReachWhenTheyStart) {
    // The floor's top is at y = 0 and it extends 20 to each side, so it lies beneath both points.
    Floor("Floor", {0, 0, 0});
    ZyvoTeleportPoint* near = nullptr;
    ZyvoTeleportPoint* far = nullptr;
    world.Build([&] {
        Engine::SceneObject& a = world.Create("Near");
        a.GetTransform().SetPosition({0, 0.6f, 0});
        // Added directly because MakePoint turns the ground projection off. A height of 0.6 is
        // within reach and 0.8 is not, so the limit lies between them.
        near = &a.AddComponent<ZyvoTeleportPoint>();
        Engine::SceneObject& b = world.Create("Far");
        b.GetTransform().SetPosition({2, 0.8f, 0});
        far = &b.AddComponent<ZyvoTeleportPoint>();
    });
    world.Step();
    ExpectNear(near->GetTransform().Position(), {0, 0, 0});
    ExpectNear(far->GetTransform().Position(), {2, 0.8f, 0});
    // The static list holds just the two points made here, including the one that found no ground
    // within reach.
    EXPECT_EQ(ZyvoTeleportPoint::TeleportPoints().size(), 2u);
}

class MarkerTest : public Testing::TeleportTest {
protected:
    Engine::Collider& AddBox(Engine::SceneObject& object) {
        return object.AddComponent<Engine::BoxCollider>();
    }
};

TEST_F(MarkerTest, AllowedFlagsMustAllBeCarried) {
    // The allowed value works as a set of required flags: General alone lacks Tutorial and fails,
    // while an additional FeedBack does no harm.
    ZyvoTeleportMarker::SetAllowedMarkerType(TeleportMarkerType::General | TeleportMarkerType::Tutorial);
    struct Case {
        TeleportMarkerType flags;
        bool valid;
    } cases[] = {
        {TeleportMarkerType::General, false},
        {TeleportMarkerType::General | TeleportMarkerType::Tutorial | TeleportMarkerType::FeedBack, true},
        {TeleportMarkerType::None, false},
    };
    for (const Case& c : cases) EXPECT_EQ(ZyvoTeleportMarker::IsMarkerTypeValid(c.flags), c.valid);
    ZyvoTeleportMarker::SetAllowedMarkerType(TeleportMarkerType::None);
    // With nothing required, even a collider without flags passes.
    EXPECT_TRUE(ZyvoTeleportMarker::IsMarkerTypeValid(TeleportMarkerType::None));
}

TEST_F(MarkerTest, NestedMarkersLabelTheirOwnSubtreesAndThenRemoveThemselves) {
    Engine::Collider *outer = nullptr, *inner = nullptr, *innerChild = nullptr, *sibling = nullptr;
    world.Build([&] {
        Engine::SceneObject& top = world.Create("Top");
        outer = &AddBox(top);
        Engine::SceneObject& middle = world.Create("Middle", &top.GetTransform());
        inner = &AddBox(middle);
        Engine::SceneObject& leaf = world.Create("Leaf", &middle.GetTransform());
        innerChild = &AddBox(leaf);
        // An inactive object in the subtree must be labelled as well, otherwise its collider would
        // have no flags once it is switched on.
        leaf.SetActive(false);
        Engine::SceneObject& other = world.Create("Other", &top.GetTransform());
        sibling = &AddBox(other);
        // The inner marker is added before the outer one, and the two carry different flags, so
        // the checks below show whose label each collider ended up with.
        middle.AddComponent<ZyvoTeleportMarker>(
            [](ZyvoTeleportMarker& m) { m._markerType = TeleportMarkerType::Tutorial; });
        top.AddComponent<ZyvoTeleportMarker>([](ZyvoTeleportMarker& m) {
            m._markerType = TeleportMarkerType::General | TeleportMarkerType::FeedBack;
        });
    });
    world.Step();
    EXPECT_EQ(ZyvoTeleportMarker::GetMarkerType(*outer),
              TeleportMarkerType::General | TeleportMarkerType::FeedBack);
    EXPECT_EQ(ZyvoTeleportMarker::GetMarkerType(*sibling),
              TeleportMarkerType::General | TeleportMarkerType::FeedBack);
    EXPECT_EQ(ZyvoTeleportMarker::GetMarkerType(*inner), TeleportMarkerType::Tutorial);
    EXPECT_EQ(ZyvoTeleportMarker::GetMarkerType(*innerChild), TeleportMarkerType::Tutorial);
    // The flags live on in the static table after the component has gone, so lookups do not depend
    // on the marker still being there.
    EXPECT_EQ(outer->GetComponent<ZyvoTeleportMarker>(), nullptr);
    // The runtime reads the same flags.
    EXPECT_EQ(Training::ZyvoTeleportMarkerLookup::GetMarkerType(*inner), TeleportMarkerType::Tutorial);

    // A later marker meets existing entries: it logs and keeps the first flags.
    world.Build([&] { outer->GetSceneObject().AddComponent<ZyvoTeleportMarker>(); });
    EXPECT_TRUE(
        world.Console().Contains(LogType::Error, "Cannot add markertype 'General' to collider Top ("));
    EXPECT_TRUE(
        world.Console().Contains(LogType::Error, "because it already has an entry in the dictionary!"));
    EXPECT_EQ(ZyvoTeleportMarker::GetMarkerType(*inner), TeleportMarkerType::Tutorial);
}

TEST_F(MarkerTest, FlagsAreAddedAndRemovedPerColliderAndPerObject) {
    Engine::Collider *a = nullptr, *b = nullptr;
    Engine::SceneObject* top = nullptr;
    world.Build([&] {
        top = &world.Create("Top");
        a = &AddBox(*top);
        b = &AddBox(world.Create("Child", &top->GetTransform()));
    });
    // Given an object, the call labels the colliders in its whole subtree, so the child's collider
    // receives the flag too.
    ZyvoTeleportMarker::AddMarkerType(*top, TeleportMarkerType::MarkerGroup1);
    ZyvoTeleportMarker::AddMarkerType(*a, TeleportMarkerType::General);
    EXPECT_EQ(ZyvoTeleportMarker::GetMarkerType(*a),
              TeleportMarkerType::General | TeleportMarkerType::MarkerGroup1);
    // This was the only flag on the child's collider, and taking it away also removes its entry
    // from the table.
    ZyvoTeleportMarker::RemoveMarkerType(*b, TeleportMarkerType::MarkerGroup1);
    EXPECT_EQ(ZyvoTeleportMarker::GetMarkerType(*b), TeleportMarkerType::None);
    // The child no longer has an entry, so the removal across the subtree logs an error for it,
    // yet still handles the parent's collider, which keeps General.
    ZyvoTeleportMarker::RemoveMarkerType(*top, TeleportMarkerType::MarkerGroup1);
    EXPECT_TRUE(world.Console().Contains(
        LogType::Error,
        "Trying to remove Teleport Marker Type but this collider 'Child' is not present in the dictionary!"));
    EXPECT_EQ(ZyvoTeleportMarker::GetMarkerType(*a), TeleportMarkerType::General);
}

TEST_F(MarkerTest, DestroyedCollidersLoseTheirEntry) {
    Engine::SceneObject* object = nullptr;
    world.Build([&] {
        object = &world.Create("Gone");
        AddBox(*object);
    });
    // The collider is fetched while its object still exists; after the destruction below, the
    // pointer must not be used again.
    Engine::Collider* collider = object->GetComponent<Engine::Collider>();
    ZyvoTeleportMarker::AddMarkerType(*collider, TeleportMarkerType::General);
    Engine::Object::Destroy(object);
    world.Step();
    Engine::Collider* fresh = nullptr;
    // A new collider may be placed in the memory of the destroyed one. If a stale entry were found
    // under that address, the new collider would start out with flags it was never given.
    world.Build([&] { fresh = &AddBox(world.Create("Fresh")); });
    EXPECT_EQ(ZyvoTeleportMarker::GetMarkerType(*fresh), TeleportMarkerType::None);
}

}  // namespace
}  // namespace Zyvo::Interactions
