/*
 * Checks the physics queries: raycasts, linecasts, sphere casts, closest points and the filters on
 * them. Each test builds a small scene whose hit distances can be worked out by hand, asks through
 * Physics or a single collider and compares distance, point, normal and texture coordinates. The
 * queries need no physics step after Build or after a change. One test instead compares the
 * indexed search with the plain one over a random scene. The figures rest on default shapes: a box
 * of side 1, a sphere of radius 0.5 and an upright capsule of radius 0.5 and height 2.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/physics/detail/PhysicsWorld.hpp"
#include "engine/testing/World.hpp"

using namespace Zyvo::Engine;

namespace {

// Checks each axis apart, so a failure shows which component is off and the remaining ones are
// still compared.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A unit quad in the local XY plane facing -Z, with distinct texture coordinates in both sets.
std::shared_ptr<const CollisionMesh> Quad() {
    // The diagonal y = x divides the quad: triangle 0 lies above it, triangle 1 below. The first
    // texture set is the local position plus 0.5, the second squeezes the first into the range 0.5
    // to 1, so mixing up the two sets changes the result.
    return CollisionMesh::Create({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}},
                                 {0, 1, 2, 0, 2, 3}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
                                 {{0.5f, 0.5f}, {0.5f, 1}, {1, 1}, {1, 0.5f}});
}

// A closed unit cube of twelve triangles.
std::shared_ptr<const CollisionMesh> Cube() {
    std::vector<Vector3> v;
    // The bits of the index choose the corner: bit 0 is x, bit 1 is y, bit 2 is z. Corner 5,
    // binary 101, is (0.5, -0.5, 0.5).
    for (int i = 0; i < 8; ++i)
        v.push_back({(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f});
    // The corners run so that the normals point outwards: 0, 2, 1 lies on the face z = -0.5 and
    // its edges' cross product points to -Z.
    return CollisionMesh::Create(v, {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                                     2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5});
}

// Built by appending: gcc 12 warns falsely about "literal" + std::string at -O3.
std::string Named(const char* prefix, const std::string& suffix) {
    std::string name(prefix);
    name += suffix;
    return name;
}

// One ray against one shape. The directions are unit vectors, so distance is in world units and
// the hit point follows from origin + direction * distance.
struct ShapeCase {
    const char* name;
    // Called on an object that already stands at (0, 0, 5); it adds the collider and may turn or
    // scale the object.
    std::function<void(SceneObject&)> add;
    Vector3 origin, direction;
    float distance;
    Vector3 normal;
};

}  // namespace

TEST(Queries, RayMeetsEachShapeAtItsSurfaceWithTheRightNormal) {
    // The box turned by 45 degrees shows an edge to the ray, half a diagonal in front of its
    // centre: 5 - 0.7071 = 4.2929.
    const float diagonal = 5 - 0.5f * std::sqrt(2.0f);
    std::vector<ShapeCase> cases = {
        {"box face",
         [](SceneObject& o) { o.AddComponent<BoxCollider>(); },
         {0, 0, 0},
         {0, 0, 1},
         4.5f,
         {0, 0, -1}},
        {"box from above",
         [](SceneObject& o) {
             // The top is at y = 1, so a ray starting at y = 10 travels 9.
             o.AddComponent<BoxCollider>().SetSize({1, 2, 1});
         },
         {0, 10, 5},
         {0, -1, 0},
         9,
         {0, 1, 0}},
        {"turned box edge",
         [](SceneObject& o) {
             // The ray runs at x = 0.1, beside the edge. The face falls back at 45 degrees, so the
             // hit lies 0.1 deeper, at 4.3929, and the normal points half to +X and half to -Z.
             o.GetTransform().SetRotation(Quaternion::Euler(0, 45, 0));
             o.AddComponent<BoxCollider>();
         },
         {0.1f, 0, 0},
         {0, 0, 1},
         diagonal + 0.1f,
         Vector3(1, 0, -1).Normalized()},
        {"sphere",
         [](SceneObject& o) { o.AddComponent<SphereCollider>().SetRadius(1); },
         {0, 0, 0},
         {0, 0, 1},
         4,
         {0, 0, -1}},
        {"capsule side",
         [](SceneObject& o) { o.AddComponent<CapsuleCollider>(); },
         {0, 0.3f, 0},
         {0, 0, 1},
         4.5f,
         {0, 0, -1}},
        {"capsule end",
         [](SceneObject& o) { o.AddComponent<CapsuleCollider>(); },
         {0, -10, 5},
         {0, 1, 0},
         9,
         {0, -1, 0}},
        {"lying capsule",
         [](SceneObject& o) { o.AddComponent<CapsuleCollider>().SetDirection(2); },
         {0, 0, 0},
         {0, 0, 1},
         4,
         {0, 0, -1}},
        {"scaled sphere",
         [](SceneObject& o) {
             // A sphere stays a sphere under uneven scale and takes the largest factor, even
             // though that axis is across the ray: 0.5 * 3 = 1.5, and 5 - 1.5 = 3.5.
             o.GetTransform().SetLocalScale({1, 3, 1});
             o.AddComponent<SphereCollider>();
         },
         {0, 0, 0},
         {0, 0, 1},
         3.5f,
         {0, 0, -1}},
        {"mesh quad",
         [](SceneObject& o) { o.AddComponent<MeshCollider>().SetSharedMesh(Quad()); },
         {0.1f, 0.1f, 0},
         {0, 0, 1},
         5,
         {0, 0, -1}},
        {"mesh quad from behind",
         [](SceneObject& o) { o.AddComponent<MeshCollider>().SetSharedMesh(Quad()); },
         {0.1f, 0.1f, 9},
         {0, 0, -1},
         4,
         {0, 0, 1}},
        {"convex mesh",
         [](SceneObject& o) {
             // The closed cube used as a convex shape has to give the same hit as the box collider
             // in the first case.
             auto& m = o.AddComponent<MeshCollider>();
             m.SetSharedMesh(Cube());
             m.SetConvex(true);
         },
         {0, 0, 0},
         {0, 0, 1},
         4.5f,
         {0, 0, -1}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for each case, so that no shape of an earlier case stands in the ray's
        // way.
        Testing::World world;
        world.Build([&] {
            auto& o = world.Create(c.name);
            o.GetTransform().SetPosition({0, 0, 5});
            c.add(o);
        });
        auto hit = Physics::Raycast(c.origin, c.direction);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
        ExpectNear(hit->normal, c.normal);
        ExpectNear(hit->point, c.origin + c.direction * c.distance);
        EXPECT_EQ(hit->collider->Name(), c.name);
        // With a range 0.01 short of the surface there must be no hit, which shows that the
        // maximum distance is kept to.
        EXPECT_FALSE(Physics::Raycast(c.origin, c.direction, c.distance - 0.01f));
    }
}

TEST(Queries, RaycastTakesTheNearestAndStartsInsideSolidsUnseen) {
    Testing::World world;
    world.Build([&] {
        // Neither creation order nor its reverse is the order along the ray, so the nearest hit
        // cannot come out right by luck.
        for (float z : {12.0f, 4.0f, 8.0f}) {
            auto& o = world.Create(Named("at ", std::to_string(static_cast<int>(z))));
            o.GetTransform().SetPosition({0, 0, z});
            o.AddComponent<SphereCollider>();
        }
    });
    EXPECT_EQ(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1))->collider->Name(), "at 4");
    EXPECT_EQ(Physics::Raycast(Ray({0, 0, 20}, {0, 0, -1}))->collider->Name(), "at 12");
    // From inside the first sphere the ray sees the second.
    auto fromInside = Physics::Raycast(Vector3(0, 0, 4), Vector3(0, 0, 1));
    ASSERT_TRUE(fromInside);
    EXPECT_EQ(fromInside->collider->Name(), "at 8");
    EXPECT_NEAR(fromInside->distance, 3.5f, 1e-4f);
    // The first surface is at z = 3.5. A line ending at 3.4 stops short of it, one ending at 3.6
    // reaches it, and the hit gives the distance in world units, not as a fraction of the line.
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 3.4f}));
    EXPECT_NEAR(Physics::Linecast({0, 0, 0}, {0, 0, 3.6f})->distance, 3.5f, 1e-4f);
    // A zero direction gives no hit rather than an error.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 0), Vector3::Zero()));
}

TEST(Queries, LayerMasksAndTriggerHandling) {
    Testing::World world;
    // Three boxes in a row, nearest first. Each filter removes some of them, and the name of the
    // first one left tells which.
    world.Build([&] {
        auto& trigger = world.Create("Trigger");
        trigger.GetTransform().SetPosition({0, 0, 3});
        trigger.AddComponent<BoxCollider>().SetIsTrigger(true);
        auto& ignored = world.Create("Ignored");
        ignored.GetTransform().SetPosition({0, 0, 5});
        ignored.SetLayer(Physics::IgnoreRaycastLayer);
        ignored.AddComponent<BoxCollider>();
        auto& wall = world.Create("Wall");
        wall.GetTransform().SetPosition({0, 0, 7});
        wall.SetLayer(11);
        wall.AddComponent<BoxCollider>();
    });
    // Returns the name of the nearest hit, or "none". The range of 100 reaches past all three
    // boxes.
    auto first = [](LayerMask mask, QueryTriggerInteraction triggers) {
        auto hit = Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), 100, mask, triggers);
        return hit ? hit->collider->Name() : std::string("none");
    };
    EXPECT_EQ(first(Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal), "Trigger");
    EXPECT_EQ(first(Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore), "Wall");
    // AllLayers includes the layer that DefaultRaycastLayers leaves out, so the second box is now
    // seen.
    EXPECT_EQ(first(Physics::AllLayers, QueryTriggerInteraction::Ignore), "Ignored");
    // The trigger is the only one of the three on layer 0, and it is ignored here.
    EXPECT_EQ(first(LayerMask::Of(0), QueryTriggerInteraction::Ignore), "none");
    // Changes only what UseGlobal means; an explicit Collide, checked last, still finds the
    // trigger.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(first(Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal), "Wall");
    EXPECT_EQ(first(Physics::DefaultRaycastLayers, QueryTriggerInteraction::Collide), "Trigger");
}

TEST(Queries, MeshHitInterpolatesBothTextureCoordinateSets) {
    Testing::World world;
    MeshCollider* screen = nullptr;
    world.Build([&] {
        auto& o = world.Create("Screen");
        o.GetTransform().SetPosition({1, 2, 3});
        o.GetTransform().SetLocalScale({2, 4, 1});
        screen = &o.AddComponent<MeshCollider>();
        screen->SetSharedMesh(Quad());
    });
    // Local (0.25, -0.25) on the quad is world (1.5, 1, 3); texture (0.75, 0.25), second set (0.875, 0.625).
    auto hit = Physics::Raycast(Vector3(1.5f, 1, 0), Vector3(0, 0, 1));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 3, 1e-4f);
    EXPECT_NEAR(hit->textureCoord.x, 0.75f, 1e-4f);
    EXPECT_NEAR(hit->textureCoord.y, 0.25f, 1e-4f);
    EXPECT_NEAR(hit->textureCoord2.x, 0.875f, 1e-4f);
    EXPECT_NEAR(hit->textureCoord2.y, 0.625f, 1e-4f);
    // Local (0.25, -0.25) has x greater than y, so it lies below the diagonal, in the second
    // triangle.
    EXPECT_EQ(hit->triangleIndex, 1);
    Vector3 b = hit->barycentricCoordinate;
    // The three weights must add up to 1, or the interpolated coordinates would be scaled.
    EXPECT_NEAR(b.x + b.y + b.z, 1, 1e-5f);
    // The single-collider cast reaches it from a short way in front, as a finger touch does.
    auto touch = screen->Raycast(Ray({1.5f, 1, 2.95f}, {0, 0, 1}), 0.1f);
    ASSERT_TRUE(touch);
    EXPECT_NEAR(touch->textureCoord.x, 0.75f, 1e-4f);
    EXPECT_FALSE(screen->Raycast(Ray({1.5f, 1, 2.8f}, {0, 0, 1}), 0.1f));
    // A box hit carries no texture coordinates.
    world.Build([&] { world.Create("Box").GetTransform().SetPosition({20, 0, 0}); });
    SceneObject::Find("Box")->AddComponent<BoxCollider>();
    auto boxHit = Physics::Raycast(Vector3(20, 0, -5), Vector3(0, 0, 1));
    ASSERT_TRUE(boxHit);
    // -1 marks a hit without a triangle, since 0 is a valid triangle index.
    EXPECT_EQ(boxHit->triangleIndex, -1);
    EXPECT_EQ(boxHit->textureCoord, Vector2(0, 0));
}

TEST(Queries, SingleColliderRaycastIgnoresLayersAndOthersButNotDisabling) {
    Testing::World world;
    BoxCollider* target = nullptr;
    world.Build([&] {
        // Stands nearer on the same line and would win an ordinary raycast.
        auto& front = world.Create("Front");
        front.GetTransform().SetPosition({0, 0, 2});
        front.AddComponent<BoxCollider>();
        auto& back = world.Create("Back");
        back.GetTransform().SetPosition({0, 0, 6});
        // Both the layer and the trigger flag would let other queries pass this box by; the
        // collider's own raycast looks at neither.
        back.SetLayer(Physics::IgnoreRaycastLayer);
        target = &back.AddComponent<BoxCollider>();
        target->SetIsTrigger(true);
    });
    auto hit = target->Raycast(Ray({0, 0, 0}, {0, 0, 1}), 100);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 5.5f, 1e-4f);
    // Without a Rigidbody the hit's transform is that of the collider itself.
    EXPECT_EQ(hit->GetTransform(), &target->GetTransform());
    target->SetEnabled(false);
    EXPECT_FALSE(target->Raycast(Ray({0, 0, 0}, {0, 0, 1}), 100));
}

TEST(Queries, HitTransformIsTheBodyOfACompoundCollider) {
    Testing::World world;
    SceneObject* body = nullptr;
    world.Build([&] {
        body = &world.Create("Body");
        body->GetTransform().SetPosition({0, 0, 5});
        body->AddComponent<Rigidbody>().SetIsKinematic(true);
        world.Create("Part", &body->GetTransform()).AddComponent<BoxCollider>();
    });
    auto hit = Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1));
    ASSERT_TRUE(hit);
    // The collider sits on the child, but the hit answers with the object that carries the
    // Rigidbody.
    EXPECT_EQ(hit->GetTransform(), &body->GetTransform());
    EXPECT_EQ(hit->GetRigidbody(), body->GetComponent<Rigidbody>());
    // Destroying the body takes the child with it. The stored hit can still be asked afterwards
    // and answers null.
    Object::DestroyImmediate(body);
    EXPECT_EQ(hit->collider.Get(), nullptr);
    EXPECT_EQ(hit->GetTransform(), nullptr);
}

TEST(Queries, CastsSeeMovesAtOnceAlsoThroughAParent) {
    Testing::World world;
    SceneObject* parent = nullptr;
    BoxCollider* box = nullptr;
    world.Build([&] {
        parent = &world.Create("Parent");
        auto& child = world.Create("Child", &parent->GetTransform());
        child.GetTransform().SetLocalPosition({0, 0, 5});
        box = &child.AddComponent<BoxCollider>();
    });
    EXPECT_NEAR(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1))->distance, 4.5f, 1e-4f);
    // No step runs between these changes and the casts, so each cast has to work from the current
    // transforms. The child is now at 10 + 5 = 15, its front at 14.5.
    parent->GetTransform().SetPosition({0, 0, 10});
    EXPECT_NEAR(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1))->distance, 14.5f, 1e-4f);
    // The scale stretches the child's offset as well as its box: centre 10 + 2 * 5 = 20, half
    // depth 1, front at 19.
    parent->GetTransform().SetLocalScale({1, 1, 2});
    EXPECT_NEAR(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1))->distance, 19, 1e-4f);
    // Three units deep, doubled by the parent's scale, makes 6: the front moves to 20 - 3 = 17.
    box->SetSize({1, 1, 3});
    EXPECT_NEAR(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1))->distance, 17, 1e-4f);
    Bounds bounds = box->GetBounds();
    ExpectNear(bounds.center, {0, 0, 20});
    ExpectNear(bounds.Size(), {1, 1, 6});
}

TEST(Queries, SphereCastAllReturnsEveryHitNearestFirst) {
    Testing::World world;
    world.Build([&] {
        // Created far to near, so that the sort has work to do.
        for (float z : {9.0f, 3.0f, 6.0f, 0.2f}) {
            // The first three characters of the printed number make the name: 9.000000 gives "at
            // 9.0".
            auto& o = world.Create(Named("at ", std::to_string(z).substr(0, 3)));
            // The swept sphere touches while the centres are within 0.25 + 0.5 = 0.75. The offset
            // of 0.3 is a hit off the middle, and the sphere at x = 2 stays out of reach.
            o.GetTransform().SetPosition({0.3f, 0, z});
            o.AddComponent<SphereCollider>();
        }
        auto& beside = world.Create("beside");
        beside.GetTransform().SetPosition({2, 0, 5});
        beside.AddComponent<SphereCollider>();
    });
    auto hits = Physics::SphereCastAll(Vector3(0, 0, 0), 0.25f, Vector3(0, 0, 1), 20);
    std::vector<std::string> names;
    for (const RaycastHit& h : hits) names.push_back(h.collider->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"at 0.2", "at 3.0", "at 6.0", "at 9.0"}));
    // The sphere overlapping at the start: distance 0, no point, normal against the sweep.
    EXPECT_EQ(hits[0].distance, 0);
    ExpectNear(hits[0].normal, {0, 0, -1});
    // Centre distance where the swept sphere first touches a sphere of 0.5 at lateral offset 0.3.
    float expected = 3 - std::sqrt(0.75f * 0.75f - 0.3f * 0.3f);
    EXPECT_NEAR(hits[1].distance, expected, 1e-4f);
    // The touching point lies on the target's surface, 0.5 from its centre towards the centre of
    // the swept sphere.
    ExpectNear(hits[1].point,
               Vector3(0.3f, 0, 3) + (Vector3(0, 0, expected) - Vector3(0.3f, 0, 3)).Normalized() * 0.5f);
    // The single cast skips the start overlap.
    EXPECT_EQ(Physics::SphereCast(Vector3(0, 0, 0), 0.25f, Vector3(0, 0, 1), 20)->collider->Name(), "at 3.0");
}

TEST(Queries, SphereCastMeetsBoxEdgesRoundedAndMeshFaces) {
    Testing::World world;
    world.Build([&] {
        world.Create("Box").AddComponent<BoxCollider>();
        auto& floor = world.Create("Floor");
        floor.GetTransform().SetPosition({10, -1, 0});
        floor.GetTransform().SetRotation(Quaternion::Euler(90, 0, 0));  // quad facing up
        floor.GetTransform().SetLocalScale({4, 4, 1});
        floor.AddComponent<MeshCollider>().SetSharedMesh(Quad());
    });
    // Passing 0.7 above the box centre: the sphere of 0.3 grazes the top edge at x = -0.5.
    auto edge = Physics::SphereCast(Vector3(-5, 0.7f, 0), 0.3f, Vector3(1, 0, 0));
    ASSERT_TRUE(edge);
    // The centre passes 0.2 above the edge and touches it when still 0.2236 short of x = -0.5, so
    // the distance is 4.5 - 0.2236 = 4.2764. Treating the box as merely enlarged by the radius
    // would give 4.2.
    float dx = std::sqrt(0.3f * 0.3f - 0.2f * 0.2f);
    EXPECT_NEAR(edge->distance, 4.5f - dx, 1e-4f);
    ExpectNear(edge->point, {-0.5f, 0.5f, 0});
    // Straight at a face.
    auto face = Physics::SphereCast(Vector3(-5, 0, 0), 0.3f, Vector3(1, 0, 0));
    // From -5 to the face at -0.5 is 4.5, less the radius of 0.3.
    EXPECT_NEAR(face->distance, 4.2f, 1e-4f);
    ExpectNear(face->normal, {-1, 0, 0});
    // Down onto the mesh floor, with its texture coordinates.
    auto down = Physics::SphereCast(Vector3(10, 5, 0), 0.5f, Vector3(0, -1, 0));
    ASSERT_TRUE(down);
    // From y = 5 to the floor at -1 is 6, less the radius of 0.5. The cast comes down on the
    // middle of the quad, hence texture (0.5, 0.5).
    EXPECT_NEAR(down->distance, 5.5f, 1e-4f);
    ExpectNear(down->normal, {0, 1, 0});
    EXPECT_NEAR(down->textureCoord.x, 0.5f, 1e-4f);
    EXPECT_NEAR(down->textureCoord.y, 0.5f, 1e-4f);
}

TEST(Queries, ClosestPointOnEachShape) {
    Testing::World world;
    BoxCollider* box = nullptr;
    SphereCollider* sphere = nullptr;
    CapsuleCollider* capsule = nullptr;
    MeshCollider* hull = nullptr;
    world.Build([&] {
        box = &world.Create("B").AddComponent<BoxCollider>();
        auto& s = world.Create("S");
        s.GetTransform().SetPosition({5, 0, 0});
        sphere = &s.AddComponent<SphereCollider>();
        auto& c = world.Create("C");
        c.GetTransform().SetPosition({10, 0, 0});
        capsule = &c.AddComponent<CapsuleCollider>();
        auto& h = world.Create("H");
        h.GetTransform().SetPosition({15, 0, 0});
        hull = &h.AddComponent<MeshCollider>();
        hull->SetSharedMesh(Cube());
        hull->SetConvex(true);
    });
    ExpectNear(box->ClosestPoint({2, 3, 0}), {0.5f, 0.5f, 0});
    // A point inside comes back unchanged instead of being pushed to the surface.
    ExpectNear(box->ClosestPoint({0.1f, 0.2f, 0}), {0.1f, 0.2f, 0});
    ExpectNear(sphere->ClosestPoint({5, 3, 0}), {5, 0.5f, 0});
    // Height 0.3 is on the straight part of the capsule, so the nearest point is straight across
    // on its side; from above, the round end gives y = 1.
    ExpectNear(capsule->ClosestPoint({12, 0.3f, 0}), {10.5f, 0.3f, 0});
    ExpectNear(capsule->ClosestPoint({10, 5, 0}), {10, 1, 0});
    // The convex mesh gets a wider tolerance for a point outside it.
    ExpectNear(hull->ClosestPoint({17, 0, 0}), {15.5f, 0, 0}, 1e-3f);
    ExpectNear(hull->ClosestPoint({15.1f, 0, 0}), {15.1f, 0, 0});
}

TEST(Queries, TheTreeAnswersAsSearchingEveryColliderDoes) {
    Testing::World world;
    // The fixed seed repeats the same scene and casts on each run, so a mismatch can be
    // reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-20, 20), size(0.1f, 2), angle(0, 360);
    world.Build([&] {
        for (int i = 0; i < 400; ++i) {
            auto& o = world.Create(Named("c", std::to_string(i)));
            o.GetTransform().SetPosition({coordinate(random), coordinate(random), coordinate(random)});
            o.GetTransform().SetRotation(Quaternion::Euler(angle(random), angle(random), angle(random)));
            // Takes the three shapes in turn, so both searches meet all of them.
            switch (i % 3) {
                case 0:
                    o.AddComponent<BoxCollider>().SetSize({size(random), size(random), size(random)});
                    break;
                case 1:
                    o.AddComponent<SphereCollider>().SetRadius(size(random));
                    break;
                default:
                    o.AddComponent<CapsuleCollider>().SetRadius(size(random) * 0.5f);
                    break;
            }
        }
    });
    auto& worldPhysics = detail::PhysicsWorld::Get();
    for (int i = 0; i < 300; ++i) {
        Vector3 origin(coordinate(random), coordinate(random), coordinate(random));
        Vector3 direction = Vector3(coordinate(random), coordinate(random), coordinate(random)).Normalized();
        // Odd rounds cast a sphere and even rounds a ray, so both single queries are compared.
        float radius = i % 2 ? 0.3f : 0;
        // Runs the same queries with the index on or off. A miss becomes an empty name and
        // distance -1, so hit and miss can be compared like any other result.
        auto cast = [&](bool indexed) {
            worldPhysics.SetIndexed(indexed);
            auto hit = radius > 0 ? Physics::SphereCast(origin, radius, direction, 30)
                                  : Physics::Raycast(origin, direction, 30);
            auto all = Physics::SphereCastAll(origin, 0.2f, direction, 30);
            std::string names;
            // The names are joined in result order, so both searches must agree on the order too,
            // also among colliders that overlap the start and share distance 0.
            for (const RaycastHit& h : all) names += h.collider->Name() + ",";
            return std::make_tuple(hit ? hit->collider->Name() : "", hit ? hit->distance : -1, names);
        };
        auto indexed = cast(true);
        auto brute = cast(false);
        EXPECT_EQ(std::get<0>(indexed), std::get<0>(brute));
        EXPECT_FLOAT_EQ(std::get<1>(indexed), std::get<1>(brute));
        EXPECT_EQ(std::get<2>(indexed), std::get<2>(brute));
    }
    // Leaves the world with its index on, since the last cast of the loop turned it off.
    worldPhysics.SetIndexed(true);
}

TEST(Queries, CollisionMeshRejectsBadData) {
    // The four refusals in turn: indices that do not form whole triangles, an index beyond the
    // last vertex, and a first or second texture set without one entry per vertex. Both sets may
    // be left out altogether, as in the last line.
    EXPECT_THROW(CollisionMesh::Create({{0, 0, 0}, {1, 0, 0}}, {0, 1}), Zyvo::ArgumentException);
    EXPECT_THROW(CollisionMesh::Create({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 3}),
                 Zyvo::ArgumentException);
    EXPECT_THROW(CollisionMesh::Create({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2}, {{0, 0}}),
                 Zyvo::ArgumentException);
    EXPECT_THROW(CollisionMesh::Create({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2}, {}, {{0, 0}}),
                 Zyvo::ArgumentException);
    EXPECT_EQ(CollisionMesh::Create({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2})->TriangleCount(), 1);
}
