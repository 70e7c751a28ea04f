/*
 * Checks transform arithmetic against poses worked out by hand, then the hierarchy operations,
 * then the rect layout built on top of them. Each test builds its objects in a fresh World and
 * reads values back through the public getters, so a wrong composition order, handedness or stale
 * child pose shows up as a wrong number.
 */
#include <gtest/gtest.h>

#include "TestSupport.hpp"
#include "engine/Engine.hpp"
#include "engine/testing/World.hpp"

using namespace Zyvo::Engine;
using EngineTests::ExpectNear;

TEST(Transform, WorldPoseComposesDownTheHierarchy) {
    Testing::World world;
    Transform& parent = world.Create("parent").GetTransform();
    parent.SetLocalPosition({1, 2, 3});
    parent.SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent.SetLocalScale({2, 2, 2});
    Transform& child = world.Create("child", &parent).GetTransform();
    child.SetLocalPosition({0, 0, 1});

    // Turning 90 degrees about up takes forward to right in a left-handed frame.
    ExpectNear(parent.Forward(), {1, 0, 0});
    ExpectNear(parent.Right(), {0, 0, -1});
    // The local {0, 0, 1} is scaled to {0, 0, 2}, turned to {2, 0, 0} and then moved by {1, 2, 3},
    // giving {3, 2, 3}.
    ExpectNear(child.Position(), {3, 2, 3});
    ExpectNear(child.LossyScale(), {2, 2, 2});
    ExpectNear(parent.InverseTransformPoint(child.Position()), {0, 0, 1});
    ExpectNear(parent.TransformDirection({0, 0, 1}), {1, 0, 0});
    // A vector takes the parent's scale of 2 while a direction, one line up, is only rotated.
    ExpectNear(parent.TransformVector({0, 0, 1}), {2, 0, 0});
    ExpectNear(parent.InverseTransformVector({2, 0, 0}), {0, 0, 1});
    EXPECT_NEAR(child.EulerAngles().y, 90, 1e-3);

    // Moving the parent moves the child's world position.
    parent.SetPosition({0, 0, 0});
    ExpectNear(child.Position(), {2, 0, 0});
    child.SetPosition({0, 4, 0});
    // The turn about up leaves y alone, so the world height of 4 is just divided by the scale of
    // 2.
    ExpectNear(child.LocalPosition(), {0, 2, 0});
}

TEST(Transform, SetParentKeepsTheWorldPoseOrTheLocalPose) {
    Testing::World world;
    Transform& a = world.Create("a").GetTransform();
    a.SetPosition({10, 0, 0});
    a.SetRotation(Quaternion::Euler(0, 0, 90));
    Transform& b = world.Create("b").GetTransform();
    b.SetPosition({1, 1, 1});

    // Keeping the world pose rewrites the local one: the offset {-9, 1, 1} from a, turned back by
    // 90 degrees about z, becomes {1, 9, 1}.
    b.SetParent(&a, true);
    ExpectNear(b.Position(), {1, 1, 1});
    EXPECT_TRUE(b.Rotation() == Quaternion::Identity());
    EXPECT_EQ(b.Parent(), &a);
    EXPECT_EQ(a.ChildCount(), 1u);

    // With false the local numbers stay and the world pose changes, so at the top level they
    // become the world position.
    b.SetParent(nullptr, false);
    Vector3 local = b.LocalPosition();
    ExpectNear(b.Position(), local);
    b.SetParent(&a, false);
    ExpectNear(b.LocalPosition(), local);

    // b is a child of a here, so this would close a loop in the hierarchy; a transform as its own
    // parent is the shortest such loop.
    EXPECT_THROW(a.SetParent(&b), Zyvo::InvalidOperationException);
    EXPECT_THROW(a.SetParent(&a), Zyvo::InvalidOperationException);
}

TEST(Transform, ChildrenOrderSiblingIndexAndFind) {
    Testing::World world;
    Transform& root = world.Create("Rig").GetTransform();
    Transform& head = world.Create("Head", &root).GetTransform();
    Transform& left = world.Create("Left", &root).GetTransform();
    Transform& hand = world.Create("Hand", &left).GetTransform();
    EXPECT_EQ(&root.GetChild(0), &head);
    EXPECT_EQ(left.GetSiblingIndex(), 1u);
    left.SetAsFirstSibling();
    EXPECT_EQ(&root.GetChild(0), &left);
    EXPECT_EQ(head.GetSiblingIndex(), 1u);
    // The path starts at the children of root and leaves out its own name, whereas
    // SceneObject::Find below takes a path from the top or a bare name.
    EXPECT_EQ(root.Find("Left/Hand"), &hand);
    EXPECT_EQ(root.Find("Left/Foot"), nullptr);
    EXPECT_EQ(&hand.Root(), &root);
    EXPECT_TRUE(hand.IsChildOf(root));
    EXPECT_FALSE(root.IsChildOf(hand));
    EXPECT_THROW(root.GetChild(5), Zyvo::ArgumentOutOfRangeException);
    EXPECT_EQ(SceneObject::Find("Rig/Left/Hand"), &hand.GetSceneObject());
    EXPECT_EQ(SceneObject::Find("Hand"), &hand.GetSceneObject());
    // Only direct children are let go; hand stays under left.
    root.DetachChildren();
    EXPECT_EQ(root.ChildCount(), 0u);
    EXPECT_EQ(hand.Parent(), &left);
}

TEST(Transform, LookAtAndRotateAround) {
    Testing::World world;
    Transform& t = world.Create("eye").GetTransform();
    t.SetPosition({0, 0, 0});
    t.LookAt(Vector3{0, 0, -5});
    ExpectNear(t.Forward(), {0, 0, -1});
    ExpectNear(t.Up(), {0, 1, 0});
    t.LookAt(Vector3{3, 0, 0});
    ExpectNear(t.Forward(), {1, 0, 0});
    EXPECT_NEAR(t.EulerAngles().y, 90, 1e-3);

    t.SetPosition({1, 0, 0});
    // Turns the orientation as well as the position: forward goes from {1, 0, 0} to {0, 0, -1},
    // and the further 90 degrees below bring it to {-1, 0, 0}.
    t.RotateAround(Vector3::Zero(), Vector3::Up(), 90);
    ExpectNear(t.Position(), {0, 0, -1});
    t.Rotate({0, 90, 0}, Space::World);
    ExpectNear(t.Forward(), {-1, 0, 0});
}

TEST(RectTransform, AnchoredPositionSizeAndReplacement) {
    Testing::World world;
    SceneObject& canvas = world.Create("Canvas");
    RectTransform& root = canvas.AddComponent<RectTransform>();
    EXPECT_EQ(&canvas.GetTransform(), &root);
    root.SetSizeDelta({800, 600});

    SceneObject& panel = world.Create("Panel", &root);
    // Held as a Ref because adding the RectTransform destroys this transform, and a Ref can still
    // be tested afterwards.
    Ref<Transform> plain = panel.GetTransform();
    RectTransform& rect = panel.AddComponent<RectTransform>();
    EXPECT_FALSE(plain) << "the plain transform was replaced";
    EXPECT_EQ(rect.Parent(), &root);
    EXPECT_EQ(&root.GetChild(0), &rect);

    // Stretched horizontally over the parent, 20 less on each side; 100 high at the top.
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({-40, 100});
    rect.SetAnchoredPosition({0, -10});
    Rect r = rect.GetRect();
    // The anchors span the parent's 800, and the size delta of -40 leaves 760. Vertically the
    // anchors meet, so the delta of 100 is the height itself.
    EXPECT_FLOAT_EQ(r.width, 760);
    EXPECT_FLOAT_EQ(r.height, 100);
    // The parent's top edge lies 300 above its centre, and the anchored offset of -10 brings the
    // pivot to 290.
    EXPECT_FLOAT_EQ(rect.LocalPosition().y, 290);
    EXPECT_FLOAT_EQ(rect.OffsetMin().x, 20);
    EXPECT_FLOAT_EQ(rect.OffsetMax().x, -20);

    // The parent grows; the child keeps its anchored position and stretches with it.
    root.SetSizeDelta({1000, 600});
    EXPECT_FLOAT_EQ(rect.GetRect().width, 960);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, -10);

    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
    // The size delta is relative to the anchor span: 500 wanted minus 1000 spanned is -500.
    EXPECT_FLOAT_EQ(rect.SizeDelta().x, -500);
    auto corners = rect.GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[2].x - corners[0].x, 500);
}
