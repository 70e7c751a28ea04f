/*
 * Runs the teleport aim frame by frame: while the button is held it samples a falling arc, looks
 * for a surface and judges it as a destination; on release it requests the teleport or just ends.
 * The base fixture aims from 1.5 m above the floor and records the aim's events, and the derived
 * ones add teleport points or marked floors. A destination must be found in a held frame before
 * the release can use it, so the order of hold and release matters. The last test replaces the
 * fake button with a tracked controller.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "engine/Quaternion.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "platform/vr/ControllerInput.hpp"
#include "platform/xr/TrackedPoseDriver.hpp"
#include "platform/xr/XrFeed.hpp"
#include "training/interactions/curves/BezierSpline.hpp"
#include "training/interactions/teleport/ZyvoPlayerTeleport.hpp"
#include "training/interactions/tests/TeleportTestSupport.hpp"

namespace Zyvo::Interactions {
namespace {

using Engine::Quaternion;
using Engine::Vector3;
using Testing::ExpectNear;

// An aim 1.5 m above the origin looking along +z, drawn by a spline on its own object.
class TeleportAimTest : public Testing::TeleportTest {
protected:
    TeleportAimTest() {
        world.Build([&] {
            Engine::SceneObject& cursorTemplate = world.Create("CursorTemplate");
            // The template is inactive, so a cursor seen active in a test was made visible by the
            // aim.
            cursorTemplate.SetActive(false);
            auto& blueprint = cursorTemplate.AddComponent<ZyvoPlayerTeleportCursor>();
            Engine::SceneObject& object = world.Create("Aim");
            object.GetTransform().SetPosition({0, 1.5f, 0});
            spline =
                &object.AddComponent<BezierSpline>([](BezierSpline& s) { s._useSourceDestination = false; });
            aim = &object.AddComponent<ZyvoPlayerTeleport>([&](ZyvoPlayerTeleport& a) {
                a._spline = spline;
                a._teleporter = teleporter;
                a._cursorBlueprint = &blueprint;
            });
        });
        // Replaces the button with a flag, so holding and releasing need no input device. The
        // function captures the fixture and reads the flag afresh at each call.
        aim->SetInputKeyFunction([this] { return held; });
        aim->OnTeleport.Add([this] { aimEvents.push_back("teleport"); });
        // Logged as "ended" because this event also follows a successful teleport, not just a
        // failed one.
        aim->OnFailedTeleport.Add([this] { aimEvents.push_back("ended"); });
    }

    // One frame with the button held, then one with it released.
    void AimAndRelease() {
        Hold();
        Release();
    }
    void Hold() {
        held = true;
        world.Step();
    }
    void Release() {
        held = false;
        world.Step();
    }
    std::string ValueOf(const Training::DocentraSDKObject& object) {
        // An unset value has to be caught first, because any_cast throws on an empty std::any.
        return object.Value().has_value() ? std::any_cast<std::string>(object.Value()) : "";
    }

    BezierSpline* spline = nullptr;
    ZyvoPlayerTeleport* aim = nullptr;
    bool held = false;
    std::vector<std::string> aimEvents;
};

// The speed at which a level aim lands about 4 m ahead.
constexpr float ToB = 10.2f;
// Where a level aim from 1.5 m with speed 5 meets the floor (the arc's chords cut the parabola a little
// short).
const float LevelHitZ = 5 * std::sqrt(1.5f / 9.8f);

TEST_F(TeleportAimTest, ArcSamplesEndWhereRangeOrElevationIsPassed) {
    // Samples are 0.06 s apart, starting at 0, so 12 points end at 11 * 0.06 = 0.66 s. A negative
    // pitch aims upward and stays in range longer: straight up gives 18 points, straight down 10.
    struct Case {
        float pitch;
        std::size_t points;
        float lastTime;
    } cases[] = {{0, 12, 0.66f}, {-45, 16, 0.90f}, {-90, 18, 1.02f}, {90, 10, 0.54f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        aim->GetTransform().SetRotation(Quaternion::Euler(c.pitch, 0, 0));
        Hold();
        ASSERT_EQ(aim->Points().size(), c.points);
        const float t = c.lastTime;
        // The fall is 9.8 * t * t, without the usual half, and acts along world y however the aim
        // is tilted.
        Vector3 expected = aim->GetTransform().Forward() * 5 * t + Vector3(0, -9.8f * t * t, 0);
        // The points are stored in the aim's local space. They are turned into world space and the
        // aim's height of 1.5 is taken off, so that the tilted cases can be compared with the same
        // formula.
        ExpectNear(aim->GetTransform().TransformPoint(aim->Points().back()) - Vector3(0, 1.5f, 0), expected,
                   1e-2f);
        // There is no floor in this test, so however the arc ends, it has no destination.
        EXPECT_FALSE(aim->TeleportDestinationIsValid());
    }
    // Level: the last sample is about 3.30 m ahead and 4.27 m below.
    aim->GetTransform().SetRotation(Quaternion::Identity());
    // The button was never released, so this frame continues the aim and samples the arc again
    // with the new rotation.
    Hold();
    ExpectNear(aim->Points().back(), {0, -4.269f, 3.3f}, 1e-2f);
    EXPECT_TRUE(aim->IsAiming());
}

TEST_F(TeleportAimTest, FreeAimTeleportsOntoTheFirstContactOnRelease) {
    Floor("Floor", {0, 0, 0});
    Hold();
    ASSERT_TRUE(aim->TeleportDestinationIsValid());
    // Falling 1.5 m takes sqrt(1.5 / 9.8) = 0.391 s, which at speed 5 lands 1.956 m ahead.
    ExpectNear(aim->CurrentTeleportPoint(), {0, 0, LevelHitZ}, 1e-2f);
    ExpectNear(aim->GetTransform().TransformPoint(aim->Points().back()), {0, 0, LevelHitZ}, 1e-2f);
    ASSERT_NE(aim->Cursor(), nullptr);
    EXPECT_TRUE(aim->Cursor()->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(spline->Enabled());
    EXPECT_EQ(spline->LineRenderer()->endColor, aim->_endColorValid);
    // Neighbouring samples are joined by cubic segments that share their end points. Each segment
    // adds three control points to the first one, so 12 samples would need 3 * 11 + 1 = 34.
    EXPECT_EQ(spline->ControlPointCount(), 3 * (static_cast<int>(aim->Points().size()) - 1) + 1);
    Release();
    EXPECT_EQ(aimEvents, (std::vector<std::string>{"teleport", "ended"}));
    // The head keeps its 1.7 m above the floor while the player moves to the landing spot.
    ExpectNear(head->Position(), {0, 1.7f, LevelHitZ}, 1e-2f);
    EXPECT_FALSE(spline->Enabled());
    EXPECT_FALSE(aim->Cursor()->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(aim->IsAiming());
}

TEST_F(TeleportAimTest, SteepIgnoredAndTriggerSurfacesAreJudgedAsTheArcMeetsThem) {
    // The slope limit lies between the 25 and 35 degrees tried here. A hitY of -1 skips the height
    // check, since the height at which the arc meets a slope depends on the tilt.
    struct Case {
        const char* name;
        float tilt;
        int layer;
        bool trigger;
        bool valid;
        float hitY;
    } cases[] = {
        {"gentle slope", -25, 0, false, true, -1},   {"steep slope", -35, 0, false, false, -1},
        {"ignored layer", 0, 8, false, false, 0.5f}, {"layer 2 is passed", 0, 2, false, true, 0},
        {"trigger is passed", 0, 0, true, true, 0},
    };
    // Lies under each step, so an arc that passes through the step still ends on a valid surface
    // at height 0. The steep and ignored steps must stop the arc: passing through them would make
    // the result valid.
    Floor("Ground", {0, 0, 0});
    aim->_ignoreLayers = Engine::LayerMask::Of(8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::SceneObject& step = Floor(c.name, {0, 0.5f, 0}, {40, 0.2f, 40});
        step.GetTransform().SetRotation(Quaternion::Euler(c.tilt, 0, 0));
        step.SetLayer(c.layer);
        step.GetComponent<Engine::BoxCollider>()->SetIsTrigger(c.trigger);
        // The button stays held through the whole table, so each case also shows that validity is
        // judged anew and not kept from the case before.
        Hold();
        EXPECT_EQ(aim->TeleportDestinationIsValid(), c.valid);
        if (c.hitY >= 0) {
            EXPECT_NEAR(aim->GetTransform().TransformPoint(aim->Points().back()).y, c.hitY, 0.05f);
        }
        // Switched off at once, so the next case's arc cannot meet this step even if the
        // destruction takes effect later.
        step.SetActive(false);
        Engine::Object::Destroy(&step);
    }
}

TEST_F(TeleportAimTest, ReleaseAfterTheArcLostItsContactRequestsNothing) {
    Engine::SceneObject& floor = Floor("Floor", {0, 0, 0});
    Hold();
    ASSERT_TRUE(aim->TeleportDestinationIsValid());
    floor.SetActive(false);
    // The second held frame finds nothing and must clear the earlier destination. If it did not,
    // the release would teleport to a floor that is gone.
    Hold();
    Release();
    EXPECT_EQ(aimEvents, (std::vector<std::string>{"ended"}));
    // One more frame gives a request time to show itself in the teleporter's events before they
    // are checked for being empty.
    world.Step();
    EXPECT_TRUE(events.empty());
}

// Puts point A where the default speed lands, about 1.96 m ahead, and point B where the faster aim
// lands, about 3.99 m ahead. Tests move between the two by changing speed alone.
class TeleportPointAimTest : public TeleportAimTest {
protected:
    TeleportPointAimTest() {
        floor = &Floor("Floor", {0, 0, 0});
        aim->SetTeleportSetting(TeleportationSetting::TeleportPoints);
        a = &MakePoint("A", {0, 0, 2}, 0.5f);
        // Set 0.2 to the side of the aim's line, so that landing on the centre (x = 0.2) can be
        // told from landing on the aimed spot (x = 0).
        b = &MakePoint("B", {0.2f, 0, 4}, 0.5f);
        world.Step();
        a->TeleporFromOrToPoint.Add([this] { pointEvents.push_back("A from or to"); });
        b->TeleporFromOrToPoint.Add([this] { pointEvents.push_back("B from or to"); });
        b->OnPlayerTeleportingToPoint.Add(
            [this](auto&, auto&, Vector3) { pointEvents.push_back("B teleporting"); });
        b->OnPlayerTeleportedOnPoint.Add(
            [this](auto&, auto&, Vector3) { pointEvents.push_back("B teleported"); });
        b->OnAfterPlayerTeleportedOnPoint.Add(
            [this](auto&, auto&, Vector3) { pointEvents.push_back("B after"); });
    }

    Engine::SceneObject* floor = nullptr;
    ZyvoTeleportPoint* a = nullptr;
    ZyvoTeleportPoint* b = nullptr;
    std::vector<std::string> pointEvents;
};

TEST_F(TeleportPointAimTest, SweepingFromPointToPointHighlightsOneAndLandsOnItsCentre) {
    Hold();
    EXPECT_TRUE(a->IsActive());
    aim->SetAimVelocity(ToB);
    Hold();
    // Reaching B must switch A off in the same frame, so that two points are not highlighted
    // together.
    EXPECT_FALSE(a->IsActive());
    EXPECT_TRUE(b->IsActive());
    ExpectNear(aim->CurrentTeleportPoint(), {0.2f, 0, 4});
    Release();
    // The point's teleported events come at the end of the release frame.
    EXPECT_EQ(pointEvents,
              (std::vector<std::string>{"B teleporting", "B from or to", "B teleported", "B after"}));
    EXPECT_FALSE(b->IsActive());
    EXPECT_EQ(events.size(), 3u);
    ExpectNear(head->Position(), {0.2f, 1.7f, 4});
}

TEST_F(TeleportPointAimTest, FreePointLandsOnTheAimedSpot) {
    b->_teleportType = TeleportPositioningType::Free;
    aim->SetAimVelocity(ToB);
    Hold();
    // The aimed spot is used as it is, so x stays 0 instead of moving to the point's 0.2.
    EXPECT_NEAR(aim->CurrentTeleportPoint().x, 0, 1e-4f);
    // 10.2 * 0.391 = 3.99. The tolerance of 0.02 allows for the arc's straight chords, which land
    // slightly short of the true curve.
    EXPECT_NEAR(aim->CurrentTeleportPoint().z, ToB * std::sqrt(1.5f / 9.8f), 2e-2f);
}

TEST_F(TeleportPointAimTest, HighlightedPointWithoutATeleportIsOnlyDeactivated) {
    Hold();
    ASSERT_TRUE(a->IsActive());
    // With the floor gone the arc finds no surface, while point A itself stays in the scene.
    floor->SetActive(false);
    Hold();
    // A miss leaves the point highlighted until the aim ends.
    EXPECT_TRUE(a->IsActive());
    EXPECT_FALSE(aim->TeleportDestinationIsValid());
    Release();
    EXPECT_FALSE(a->IsActive());
    // Dropping the highlight at the end of an aim is not a teleport, so the point's own events
    // stay silent.
    EXPECT_TRUE(pointEvents.empty());
    EXPECT_EQ(aimEvents, (std::vector<std::string>{"ended"}));
}

// Lays two floors in a row, so that speed 5 lands on the near one and the faster aim on the far
// one. The near floor also carries a teleport point and an SDK object, which report a teleport
// that lands there.
class TeleportMarkerAimTest : public TeleportAimTest {
protected:
    TeleportMarkerAimTest() {
        aim->SetTeleportSetting(TeleportationSetting::TeleportMarker);
        near = &Floor("Near", {0, 0, 1}, {4, 1, 4});
        far = &Floor("Far", {0, 0, 6}, {4, 1, 6});
        world.Build([&] {
            near->AddComponent<ZyvoTeleportPoint>([](ZyvoTeleportPoint& p) { p._projectOnGround = false; });
            spot = &near->AddComponent<Training::DocentraSDKObject>(
                [](Training::DocentraSDKObject& o) { o._id = "Spot"; });
        });
        near->GetComponent<ZyvoTeleportPoint>()->TeleporFromOrToPoint.Add([this] { ++spotEvents; });
    }
    Engine::SceneObject* near = nullptr;
    Engine::SceneObject* far = nullptr;
    Training::DocentraSDKObject* spot = nullptr;
    int spotEvents = 0;
};

TEST_F(TeleportMarkerAimTest, OnlyCollidersCarryingTheAllowedFlagsAreDestinations) {
    Hold();
    // The arc does meet the near floor, but without a marker the floor is no destination.
    EXPECT_FALSE(aim->TeleportDestinationIsValid());
    ZyvoTeleportMarker::AddMarkerType(*near, TeleportMarkerType::General);
    Hold();
    EXPECT_TRUE(aim->TeleportDestinationIsValid());
    // Further frames on the same destination must not add the point's handler again, or the single
    // release below would count more than once.
    Hold();
    Hold();
    Release();
    EXPECT_EQ(spotEvents, 1);
    EXPECT_EQ(ValueOf(*spot), "SPOT_TELEPORTED");
    EXPECT_EQ(aimEvents, (std::vector<std::string>{"teleport", "ended"}));
    // The one-shot handler is gone with its teleport.
    AimAndRelease();
    // One more than before. A handler left over from the first teleport would have raised the
    // count to 3.
    EXPECT_EQ(spotEvents, 2);
}

TEST_F(TeleportMarkerAimTest, AnArmedPointDoesNotReportATeleportThatLandedElsewhere) {
    ZyvoTeleportMarker::AddMarkerType(*near, TeleportMarkerType::General);
    ZyvoTeleportMarker::AddMarkerType(*far, TeleportMarkerType::General);
    Hold();
    // The near floor's point was armed by the frame before. Aiming on to the far floor has to
    // disarm it, or it would report a landing that happened elsewhere.
    aim->SetAimVelocity(ToB);
    Hold();
    ASSERT_TRUE(aim->TeleportDestinationIsValid());
    Release();
    EXPECT_EQ(aimEvents, (std::vector<std::string>{"teleport", "ended"}));
    EXPECT_EQ(spotEvents, 0);
    // An aim that ends without a teleport disarms too.
    aim->SetAimVelocity(5);
    Hold();
    // Turned round, the arc would come down near z = -1.96, off both floors, so this aim ends
    // without a destination after having armed the near point.
    aim->GetTransform().SetRotation(Quaternion::Euler(0, 180, 0));
    Hold();
    Release();
    aim->GetTransform().SetRotation(Quaternion::Identity());
    aim->SetAimVelocity(ToB);
    // This teleport to the far floor is the probe: if the abandoned aim had left its handler
    // behind, the handler would fire now.
    AimAndRelease();
    EXPECT_EQ(spotEvents, 0);
    EXPECT_FALSE(spot->Value().has_value());
}

TEST_F(TeleportMarkerAimTest, ARefusedRequestRaisesNoTeleportOfTheAim) {
    ZyvoTeleportMarker::AddMarkerType(*near, TeleportMarkerType::General);
    // Lets the aim run up to its release even though teleporting is switched off on the next line,
    // so that the request is made and refused.
    ZyvoPlayerTeleport::_AllowForcedTeleportarcDrawing = true;
    ZyvoTeleporter::_CANTELEPORT = false;
    AimAndRelease();
    // The flag is static and would outlast this test, so it is put back before the checks.
    ZyvoPlayerTeleport::_AllowForcedTeleportarcDrawing = false;
    EXPECT_EQ(aimEvents, (std::vector<std::string>{"ended"}));
    EXPECT_EQ(spotEvents, 0);
    world.Step();
    EXPECT_TRUE(events.empty());
}

TEST_F(TeleportAimTest, DisabledAimStopsWithoutItsReleaseSteps) {
    Floor("Floor", {0, 0, 0});
    Hold();
    // Disabling in mid-aim drops the aim at once. The release that follows raises nothing, not
    // even the "ended" event of a normal finish.
    aim->DisableTeleporting();
    EXPECT_FALSE(aim->IsAiming());
    EXPECT_FALSE(aim->Enabled());
    Release();
    EXPECT_TRUE(aimEvents.empty());
    aim->EnableTeleporting();
    aim->_teleportingAllowed = TeleportationAllowed::EditorOnly;
    // Enabling the component is not enough: the permission setting is asked separately and refuses
    // here.
    EXPECT_FALSE(aim->IsTeleportingAllowed());
    // The list holds this aim once after it was disabled and enabled, so switching neither loses
    // nor duplicates it.
    EXPECT_EQ(ZyvoTeleporter::PlayerTeleports(), (std::vector<ZyvoPlayerTeleport*>{aim}));
}

// The trigger of a tracked controller, as a front end feeds it, aims with the controller's pose and teleports
// on release.
class ControllerTeleportTest : public Testing::TeleportTest {};

TEST_F(ControllerTeleportTest, TheRightTriggerAimsWithTheControllerAndTeleportsOnRelease) {
    using C = Platform::Xr::InputDeviceCharacteristics;
    auto device =
        Platform::Xr::XrFeed::Connect("Right", C::HeldInHand | C::Controller | C::Right, {1, true, false});
    ZyvoPlayerTeleport* aim = nullptr;
    world.Build([&] {
        // Turns the fed device's features into the button states that the aim's binding reads.
        world.Create("Input").AddComponent<Platform::Vr::ControllerInput>();
        Engine::SceneObject& controllerObject = world.Create("RightController");
        controllerObject.AddComponent<Platform::Xr::TrackedPoseDriver>().poseSource =
            Platform::Xr::TrackedPoseSource::RightHand;
        // A child of the tracked controller, so the pose fed to the device also moves and points
        // the aim.
        Engine::SceneObject& object = world.Create("Aim", &controllerObject.GetTransform());
        auto& spline =
            object.AddComponent<BezierSpline>([](BezierSpline& s) { s._useSourceDestination = false; });
        aim = &object.AddComponent<ZyvoPlayerTeleport>([&](ZyvoPlayerTeleport& a) {
            a._spline = &spline;
            a._teleporter = teleporter;
            // No key function is set in this test, so the button binding decides whether the aim
            // is held.
            a._button = Platform::Vr::ControllerBinding::RightTrigger;
        });
    });
    Floor("Floor", {0, 0, 0});
    // The same height and level direction as in the other tests, so the same landing distance
    // applies.
    Platform::Xr::XrFeed::SetPose(device, {0, 1.5f, 0}, Quaternion::Identity());
    world.Step();
    EXPECT_FALSE(aim->IsAiming());
    Platform::Xr::XrFeed::SetFeature(device, Platform::Xr::CommonUsages::trigger, 1.0f);
    // Two frames leave room for the fed value to pass through the controller input before the aim
    // reads it. The release below is given the same.
    world.Step(2);
    ASSERT_TRUE(aim->IsAiming());
    ASSERT_TRUE(aim->TeleportDestinationIsValid());
    ExpectNear(aim->CurrentTeleportPoint(), {0, 0, LevelHitZ}, 1e-2f);
    Platform::Xr::XrFeed::SetFeature(device, Platform::Xr::CommonUsages::trigger, 0.0f);
    world.Step(2);
    ExpectNear(head->Position(), {0, 1.7f, LevelHitZ}, 1e-2f);
    EXPECT_FALSE(aim->IsAiming());
}

}  // namespace
}  // namespace Zyvo::Interactions
