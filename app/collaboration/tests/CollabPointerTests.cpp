/*
 * Runs a player's pointer beam on two room clients that share one world. The owner shows or hides
 * the beam, the change reaches the other member's copy, and each copy then casts its own ray and
 * sets its highlight, colour and length. SetUp registers the player blueprint that A instantiates,
 * and PointerOf tells the copies apart by their client. Because both copies live in one world, a
 * highlight change shows up twice in the recorded calls.
 */
#include <gtest/gtest.h>

#include "app/collaboration/CollabPointerBehaviour.hpp"
#include "app/collaboration/tests/CollabTestSupport.hpp"
#include "app/shell/tests/ShellFakes.hpp"
#include "engine/Assets.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/physics/BoxCollider.hpp"

using namespace Zyvo::Collaboration;
using namespace Zyvo::Collaboration::Testing;
using Zyvo::Engine::Color;
using Zyvo::Engine::Quaternion;
using Zyvo::Engine::SceneObject;
using Zyvo::Engine::Vector3;
using Zyvo::Platform::Room::NetworkView;
using Zyvo::Platform::Room::RoomClient;
using Zyvo::Shell::HighlightInteractionFlags;

namespace {

// An interactable that only marks its object as one.
class Target : public CollabInteractableObjectBase {
    ZYVO_COMPONENT(Target, CollabInteractableObjectBase)
public:
    Target() = default;
    void OnInteractableObjectGrabbed() override {}
    void OnInteractableObjectUngrabbed() override {}
    void ResetTransform() override {}
    void ShowHideObject(bool) override {}
    void SetObjectKinematic(bool) override {}
};

// The two colours differ so that the beam's colour tells whether its ray has hit something.
constexpr Color Normal{1, 1, 1, 1};
constexpr Color Hit{0, 1, 0, 1};

// The player blueprint has a hand child from which the beam points, and refers to a separate beam
// blueprint with a line and an end point. The beam has a network view of its own, so it gets a
// view id apart from the player's.
class SharedPointer : public CollabFixture {
protected:
    void SetUp() override {
        CollabFixture::SetUp();
        SceneObject& beam = SceneObject::CreateBlueprint("Beam");
        beam.AddComponent<NetworkView>();
        auto& pointer = beam.AddComponent<PointerBehaviour>();
        SceneObject& line = SceneObject::CreateBlueprint("Line");
        line.GetTransform().SetParent(&beam.GetTransform());
        line.AddComponent<Zyvo::Engine::MeshRenderer>().SetSharedMaterial(
            &Zyvo::Engine::Assets::Create<Zyvo::Engine::Material>("Standard"));
        SceneObject& point = SceneObject::CreateBlueprint("Point");
        point.GetTransform().SetParent(&beam.GetTransform());
        pointer._line = &line.GetTransform();
        pointer._point = &point.GetTransform();
        // BeamColor reads the first entry of this list, so the line's renderer has to be in it.
        pointer._renderers.emplace_back(line.GetComponent<Zyvo::Engine::MeshRenderer>());

        SceneObject& player = SceneObject::CreateBlueprint("Player");
        player.AddComponent<NetworkView>();
        SceneObject& hand = SceneObject::CreateBlueprint("Hand");
        hand.GetTransform().SetParent(&player.GetTransform());
        auto& collab = player.AddComponent<CollabPointerBehaviour>();
        collab._pointerBlueprint = &pointer;
        collab._directionPointerTransform = &hand.GetTransform();
        collab._normalColor = Normal;
        collab._hitColor = Hit;
        // Instantiate is called with "Player"; the registered name carries the "Blueprints/"
        // folder in front.
        Zyvo::Engine::Resources::Register("Blueprints/Player", player);
    }
    void TearDown() override { Zyvo::Engine::Resources::Remove("Blueprints/Player"); }

    // The search covers the whole world and therefore finds the copies of all clients. The result
    // is null until the client's copy exists, so callers test it before they look at the beam.
    static CollabPointerBehaviour* PointerOf(RoomClient& client) {
        for (auto* p : Zyvo::Engine::Object::FindObjectsOfType<CollabPointerBehaviour>()) {
            if (&p->View()->Client() == &client) return p;
        }
        return nullptr;
    }
    // A's player pointer on A's client and on B's, both with their beams.
    std::pair<CollabPointerBehaviour*, CollabPointerBehaviour*> TwoPointers() {
        RoomClient& a = Join("A");
        a.Instantiate("Player", Vector3(), Quaternion::Identity());
        RoomClient& b = Join("B");
        // The beam can arrive later than the player, so both are awaited. This has to be an
        // EXPECT, since a fatal ASSERT cannot be used in a function that returns a value; callers
        // assert the two pointers themselves.
        EXPECT_TRUE(PumpUntil([&] {
            return PointerOf(a) && PointerOf(a)->_pointer && PointerOf(b) && PointerOf(b)->_pointer;
        }));
        return {PointerOf(a), PointerOf(b)};
    }
    static Color BeamColor(const CollabPointerBehaviour& p) {
        return p._pointer->_renderers.front()->GetMaterial()->GetMainColor();
    }
    // Turns the hand of the one copy it is given, so the ray test aims both members' copies before
    // it steps.
    static void Aim(CollabPointerBehaviour& p, Vector3 direction) {
        p.DirectionPointerTransform()->SetRotation(Quaternion::LookRotation(direction, Vector3::Up()));
    }
    // The collider is what the ray hits, and the Target marks the object as one to highlight.
    SceneObject& Box(const std::string& name, Vector3 position) {
        SceneObject* made = nullptr;
        world.Build([&] {
            made = &world.Create(name);
            made->GetTransform().SetPosition(position);
            made->AddComponent<Zyvo::Engine::BoxCollider>();
            made->AddComponent<Target>();
        });
        return *made;
    }
};

TEST_F(SharedPointer, TheOwnersBeamIsSpawnedOnEveryMemberLaterJoinersToo) {
    RoomClient& a = Join("A");
    // The player exists before B joins, so B has to receive both player and beam as a late joiner.
    ASSERT_NE(a.Instantiate("Player", Vector3(0, 1, 0), Quaternion::Identity()), nullptr);
    ASSERT_TRUE(PumpUntil([&] { return PointerOf(a) && PointerOf(a)->_pointer; }));
    CollabPointerBehaviour& mine = *PointerOf(a);

    RoomClient& b = Join("B");
    ASSERT_TRUE(PumpUntil([&] { return PointerOf(b) && PointerOf(b)->_pointer; }));
    CollabPointerBehaviour& theirs = *PointerOf(b);
    for (CollabPointerBehaviour* p : {&mine, &theirs}) {
        PointerBehaviour& beam = *p->_pointer;
        // A fresh beam is switched off until a reason to show it is given.
        EXPECT_FALSE(beam.GetSceneObject().ActiveSelf());
        EXPECT_EQ(beam.GetTransform().Parent(), p->DirectionPointerTransform());
        EXPECT_EQ(beam.GetTransform().LocalPosition(), Vector3());
        EXPECT_EQ(p->_pointerRenderers.size(), 1u);
        EXPECT_EQ(p->_currentColor, Normal);
    }
    // The same id on both sides shows that the two beams are copies of one room object. Ids above
    // 1000 belong to a member's range, which starts at 1000 times the actor number.
    EXPECT_EQ(theirs._pointer->GetComponent<NetworkView>()->ViewId(),
              mine._pointer->GetComponent<NetworkView>()->ViewId());
    EXPECT_GT(mine._pointer->GetComponent<NetworkView>()->ViewId(), 1000);

    // A second spawn is ignored.
    PointerBehaviour* first = theirs._pointer.Get();
    // Asked on the copy that already has its beam, the call must neither replace it nor add
    // another.
    theirs.SpawnPointer();
    EXPECT_EQ(theirs._pointer.Get(), first);
}

TEST_F(SharedPointer, TheBeamShowsWhileTheOwnerHasAReasonForIt) {
    auto [minePointer, theirPointer] = TwoPointers();
    ASSERT_TRUE(minePointer && theirPointer);
    CollabPointerBehaviour& mine = *minePointer;
    CollabPointerBehaviour& theirs = *theirPointer;
    int callsOnB = 0;
    // Counts the show and hide calls that reach B, so the test can tell a change of flags from a
    // change of visibility.
    theirs.View()->AddCallHandler("ShowHidePointer", theirs, [&](bool) { ++callsOnB; });

    mine.ShowPointer(HighlightInteractionFlags::ButtonPress);
    ASSERT_TRUE(PumpUntil([&] { return theirs.IsPointerShowing(); }));
    EXPECT_TRUE(theirs._pointer->GetSceneObject().ActiveSelf());
    // The reasons are flags that add up. The first one shows the beam; this one joins it while the
    // beam is already visible, so no second call goes out.
    mine.ShowPointer(HighlightInteractionFlags::MenuPointed);
    mine.ShowPointer(HighlightInteractionFlags::ButtonPress);  // already set: nothing
    mine.HidePointer(HighlightInteractionFlags::ButtonPress);  // MenuPointed keeps it
    theirs.HidePointer(HighlightInteractionFlags::All);        // not the owner: nothing
    // Gives a call sent by mistake time to arrive before the count is checked.
    Settle();
    EXPECT_TRUE(theirs.IsPointerShowing());
    // Five changes were asked for and one call arrived: only the step from no reason to the first
    // one was sent.
    EXPECT_EQ(callsOnB, 1);
    // This clears the last flag, which is the point at which the hide is sent.
    mine.HidePointer(HighlightInteractionFlags::MenuPointed);
    ASSERT_TRUE(PumpUntil([&] { return !theirs.IsPointerShowing(); }));
    EXPECT_FALSE(mine.IsPointerShowing());
    EXPECT_FALSE(theirs._pointer->GetSceneObject().ActiveSelf());
}

TEST_F(SharedPointer, EveryMemberCastsTheRayAndMovesTheHighlightWithIt) {
    // Has to exist before the rays are cast, so that it records the highlight calls of both
    // copies.
    Zyvo::Shell::Testing::FakeHighlightLibrary highlights;
    auto [minePointer, theirPointer] = TwoPointers();
    ASSERT_TRUE(minePointer && theirPointer);
    CollabPointerBehaviour& mine = *minePointer;
    CollabPointerBehaviour& theirs = *theirPointer;
    Box("Left", Vector3(-5, 0, 10));
    Box("Right", Vector3(5, 0, 10));
    Box("Far", Vector3(0, 150, 0));
    for (CollabPointerBehaviour* p : {&mine, &theirs}) Aim(*p, Vector3(-5, 0, 10));
    mine.ShowPointer(HighlightInteractionFlags::ButtonPress);
    ASSERT_TRUE(PumpUntil([&] { return theirs.IsPointerShowing(); }));
    // The rays are cast during the step, so this one brings the new aim and visibility together.
    world.Step();
    EXPECT_EQ(highlights.calls, (std::vector<std::string>{"+Left:1", "+Left:1"}));
    EXPECT_EQ(BeamColor(theirs), Hit);
    // The beam runs along its local z axis, so the end point's z is the distance to the hit.
    EXPECT_NEAR(theirs._pointer->_point->LocalPosition().z, theirs.RaycastHit().distance, 1e-4);
    // The box's centre is sqrt(25 + 100), about 11.18, away; the ray stops at the near side, which
    // is still beyond 10.
    EXPECT_GT(theirs.RaycastHit().distance, 10);

    highlights.calls.clear();
    for (CollabPointerBehaviour* p : {&mine, &theirs}) Aim(*p, Vector3(5, 0, 10));
    world.Step();
    // Each copy takes the old highlight off before it puts the new one on, and finishes both
    // before the other copy has its turn.
    EXPECT_EQ(highlights.calls, (std::vector<std::string>{"-Left:1", "+Right:1", "-Left:1", "+Right:1"}));

    // 150 units up is beyond the ray: no hit, no highlight, the normal colour, length 0.
    highlights.calls.clear();
    for (CollabPointerBehaviour* p : {&mine, &theirs}) Aim(*p, Vector3(0, 1, 0));
    world.Step();
    EXPECT_EQ(highlights.calls, (std::vector<std::string>{"-Right:1", "-Right:1"}));
    EXPECT_FALSE(theirs.IsHit());
    EXPECT_EQ(BeamColor(mine), Normal);
    // The line is stretched along z alone; its thickness in x and y stays at 1.
    EXPECT_EQ(mine._pointer->_line->LocalScale(), Vector3(1, 1, 0));
}

}  // namespace
