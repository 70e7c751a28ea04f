/*
 * Checks two visual helpers frame by frame: an indicator sprite that fades with the head's
 * distance and blends toward a touched look when a hand is near, and a follower that copies or
 * smoothly approaches a target. The indicator tests mostly share a scene built on the grab rig,
 * where the XR feed moves the hands and the head is placed directly. Expected looks are worked out
 * from the frame time, so the number of frames stepped before a check is part of the test. The
 * follower tests use a bare world and an explicit frame of 0.02 s.
 */
#include <gtest/gtest.h>

#include "engine/graphics/SpriteRenderer.hpp"
#include "training/interactions/GrabberIndicator.hpp"
#include "training/interactions/ZyvoFollowTransform.hpp"
#include "training/interactions/tests/GrabRig.hpp"
#include "training/runtime/DocentraSDKReferenceManager.hpp"

namespace Zyvo::Interactions::Testing {
namespace {

// The rig's part with an indicator on it, and the learner's head on the reference manager.
struct IndicatorScene {
    GrabberIndicator* indicator = nullptr;
    SpriteRenderer* sprite = nullptr;
    Transform* head = nullptr;
    // The rig must stay the last member. Its constructor runs the callback that fills the three
    // pointers above, and members are initialised in declaration order, so if they came after it
    // their null initialisers would wipe what the callback stored.
    GrabRig rig;

    explicit IndicatorScene(Color touched = Color::Red())
        : rig({}, [&](SceneObject& part) {
              SceneObject& headObject = SceneObject::Create("Head");
              head = &headObject.GetTransform();
              SceneObject::Create("References")
                  .AddComponent<Training::DocentraSDKReferenceManager>(
                      [&](auto& m) { m._headTransform = head; });
              SceneObject& hint = SceneObject::Create("Indicator");
              // Passing false keeps the local pose, so the indicator sits at the part's origin and
              // moves with it.
              hint.GetTransform().SetParent(&part.GetTransform(), false);
              SceneObject& shape = SceneObject::Create("Sprite");
              shape.GetTransform().SetParent(&hint.GetTransform(), false);
              sprite = &shape.AddComponent<SpriteRenderer>();
              indicator = &hint.AddComponent<GrabberIndicator>([&](GrabberIndicator& g) {
                  g.sprite = sprite;
                  g.minScale = {1, 1, 1};
                  g.maxScale = {2, 2, 2};
                  g._touchedColor = touched;
              });
          }) {}
    // The head this far in front of the indicator, then one frame.
    void HeadAt(float distance) {
        // The distance is measured from where the indicator is now, so move the part before
        // calling this, not after.
        head->SetPosition(indicator->GetTransform().Position() - Vector3(0, 0, distance));
        rig.world.Step();
    }
    // The right controller brings its hand's reach onto the part, or takes it away: frames until the part
    // has it as its closest hand or has none.
    bool HandNear(bool near) {
        return rig.world.StepUntil(
            [&] {
                // The pose is set again before each frame so that the hand keeps up with a moving
                // part. The far position is where the rig first puts the right hand, well outside
                // its reach of 0.1 m.
                rig.Pose(*rig.right, near ? rig.part->GetTransform().Position() : Vector3(1, 1, 0));
                return rig.part->GetClosestGrabber() == (near ? rig.right : nullptr);
            },
            50);
    }
};

TEST(GrabberIndicator, ShowsWithinItsDistanceAndFadesBetweenTheTwoDistances) {
    struct Case {
        float distance;
        bool shown;
        float alpha;
    };
    IndicatorScene scene;
    // Alpha rises from 0 at 2 m to 1 at 1.5 m, so 1.75 m gives (2 - 1.75) / 0.5 = 0.5, and closer
    // than 1.5 m it stays at 1. The outer limit is inclusive: at exactly 2 m the sprite is enabled
    // though fully transparent, and at 2.01 m it is disabled.
    for (Case c : {Case{2.0f, true, 0}, Case{1.75f, true, 0.5f}, Case{1.5f, true, 1}, Case{1.0f, true, 1},
                   Case{2.01f, false, 0}}) {
        SCOPED_TRACE(c.distance);
        scene.HeadAt(c.distance);
        EXPECT_EQ(scene.sprite->Enabled(), c.shown);
        if (c.shown) {
            EXPECT_NEAR(scene.sprite->color.a, c.alpha, 1e-4f);
        }
    }
    EXPECT_EQ(scene.indicator->item.Get(), scene.rig.part);
    EXPECT_EQ(scene.sprite->GetTransform().LocalScale(), Vector3(1, 1, 1));
}

TEST(GrabberIndicator, AHandInReachBlendsTowardTheTouchedLookAndBack) {
    IndicatorScene scene;
    // At 1 m the distance fade is complete and alpha is 1, so the colours below can be compared
    // with opaque white and red.
    scene.HeadAt(1);
    float dt = Time::deltaTime();
    ASSERT_TRUE(scene.HandNear(true));
    scene.rig.world.Step();  // the second frame shows the first frame's position
    // One frame of a transition lasting 0.25 s covers dt / 0.25 of the way, and colour and scale
    // share that fraction.
    EXPECT_EQ(scene.sprite->color, Color::Lerp(Color::White(), Color::Red(), dt / 0.25f));
    EXPECT_EQ(scene.sprite->GetTransform().LocalScale(), Vector3::Lerp({1, 1, 1}, {2, 2, 2}, dt / 0.25f));
    scene.rig.world.Step(20);
    EXPECT_EQ(scene.sprite->color, Color::Red());
    EXPECT_EQ(scene.sprite->GetTransform().LocalScale(), Vector3(2, 2, 2));
    // The timer stops at the transition's length instead of adding up further frames while the
    // hand stays.
    EXPECT_FLOAT_EQ(scene.indicator->t, 0.25f);

    // Held: hidden and the transition restarts, but the look stays as it was.
    ASSERT_TRUE(scene.rig.GripAt(*scene.rig.right, *scene.rig.part));
    EXPECT_FALSE(scene.sprite->Enabled());
    EXPECT_EQ(scene.indicator->t, 0);
    EXPECT_EQ(scene.sprite->color, Color::Red());

    scene.rig.Ungrip(*scene.rig.right);
    ASSERT_TRUE(scene.HandNear(false));
    // Holding may have moved the part, so it goes back to the rig's starting place before HeadAt
    // measures from it; the other way round, the distance would no longer be 1 m.
    scene.rig.part->GetTransform().SetPosition({0, 1, 0.5f});
    scene.HeadAt(1);
    EXPECT_EQ(scene.sprite->color, Color::White());
    EXPECT_EQ(scene.sprite->GetTransform().LocalScale(), Vector3(1, 1, 1));
}

// White is also the untouched colour, so there is nothing to blend. The scale is what shows that
// the transition did not run: twenty frames with a hand near would otherwise have brought it to 2.
TEST(GrabberIndicator, EqualColoursNeverRunTheTransition) {
    IndicatorScene scene(Color::White());
    scene.HeadAt(1);
    ASSERT_TRUE(scene.HandNear(true));
    scene.rig.world.Step(20);
    EXPECT_EQ(scene.sprite->GetTransform().LocalScale(), Vector3(1, 1, 1));
}

TEST(GrabberIndicator, WithoutAGrabbableItLogsOnceAndStaysHidden) {
    Engine::Testing::World world;
    SpriteRenderer* sprite = nullptr;
    world.Build([&] {
        Transform* head = &world.Create("Head").GetTransform();
        world.Create("References").AddComponent<Training::DocentraSDKReferenceManager>([&](auto& m) {
            m._headTransform = head;
        });
        SceneObject& holder = world.Create("Shelf");
        SceneObject& hint = world.Create("Indicator", &holder.GetTransform());
        sprite = &hint.AddComponent<SpriteRenderer>();
        hint.AddComponent<GrabberIndicator>([&](GrabberIndicator& g) { g.sprite = sprite; });
    });
    // Several frames are stepped so that a count of one shows that the error is not repeated on
    // each update.
    world.Step(3);
    EXPECT_EQ(
        world.Console().Count(LogType::Error, "Couldn't find parent grabbable in Shelf of GrabIndicator."),
        1);
    EXPECT_FALSE(sprite->Enabled());
}

// The target is at (1, 0, 0), so one smooth step moves x from 0 to 0.04 and y from 5 to 4.8. With
// gravity a follower above the target drops to its height in that frame while x is still smoothed;
// one below it rises smoothly from -5 to -4.8.
TEST(FollowTransform, CopiesOrApproachesTheTargetAndNeverHoversAboveItWithGravity) {
    struct Case {
        const char* name;
        bool lerp, gravity;
        Vector3 start, expected;
    };
    // Frames of 0.02 s at 2 per second: a smooth step covers 4 % of the way.
    const Case cases[] = {
        {"copy", false, false, {0, 5, 0}, {1, 0, 0}},
        {"smooth", true, false, {0, 5, 0}, {0.04f, 4.8f, 0}},
        {"smooth, falls at once", true, true, {0, 5, 0}, {0.04f, 0, 0}},
        {"smooth, rises smoothly", true, true, {0, -5, 0}, {0.04f, -4.8f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Testing::World world;
        ZyvoFollowTransform* follower = nullptr;
        world.Build([&] {
            Transform* target = &world.Create("Target").GetTransform();
            target->SetPosition({1, 0, 0});
            SceneObject& object = world.Create("Follower");
            object.GetTransform().SetPosition(c.start);
            follower = &object.AddComponent<ZyvoFollowTransform>([&](ZyvoFollowTransform& f) {
                f.FollowTarget = target;
                f._LerpPosition = c.lerp;
                f._SimulateGravity = c.gravity;
            });
        });
        world.Step(1, 0.02);
        EXPECT_EQ(follower->GetTransform().Position(), c.expected);
    }
}

TEST(FollowTransform, TurnsTowardTheTargetAlongTheShorterArc) {
    Engine::Testing::World world;
    Transform* target = nullptr;
    ZyvoFollowTransform* follower = nullptr;
    world.Build([&] {
        target = &world.Create("Target").GetTransform();
        target->SetRotation(Quaternion::AngleAxis(90, Vector3::Up()));
        follower = &world.Create("Follower").AddComponent<ZyvoFollowTransform>([&](ZyvoFollowTransform& f) {
            f.FollowTarget = target;
            f._LerpRotation = true;
            f._LerpSpeedRotation = 25;
        });
    });
    // At 25 per second a frame of 0.02 s covers 25 * 0.02 = 0.5 of the turn, which is 45 of the 90
    // degrees.
    world.Step(1, 0.02);  // halfway
    EXPECT_NEAR(
        Quaternion::Angle(follower->GetTransform().Rotation(), Quaternion::AngleAxis(45, Vector3::Up())), 0,
        0.1f);
    // With smoothing off, the next frame takes over the target's rotation in full, whatever part
    // of the turn was left.
    follower->_LerpRotation = false;
    world.Step(1, 0.02);
    EXPECT_EQ(follower->GetTransform().Rotation(), target->Rotation());
}

}  // namespace
}  // namespace Zyvo::Interactions::Testing
