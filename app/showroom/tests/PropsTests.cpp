/*
 * Tests three props in a simulated world: a colour shared by two room members, a barcode that
 * answers to one particular collider, and a block that rides up and down on a timer. The first two
 * run on the room fixture, where a call made by a prop takes effect only once Settle has let the
 * room deliver it. The third needs no room and steps a world of its own. OnView builds the
 * networked props and gives copies that belong together the same view id.
 */
#include <gtest/gtest.h>

#include "app/showroom/DemonstrationProps.hpp"
#include "engine/Assets.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "platform/room/tests/RoomTestSupport.hpp"

using namespace Zyvo;
using namespace Zyvo::Collaboration;
using Platform::Room::NetworkView;
using Platform::Room::RoomClient;

namespace {
using Props = Platform::Room::Testing::RoomFixture;

// The view and whatever `more` adds go onto the object before T, so T finds them there when it is
// added. Copies of one prop at different members need the same `id`.
template <class T>
T& OnView(Engine::Testing::World& world, RoomClient& client, int id,
          const std::function<void(Engine::SceneObject&)>& more = {}) {
    T* made = nullptr;
    world.Build([&] {
        auto& object = world.Create("Prop " + std::to_string(client.LocalActorNumber()));
        object.AddComponent<NetworkView>([&](NetworkView& v) {
            v.SetClient(client);
            v.SetViewId(id);
        });
        if (more) more(object);
        made = &object.AddComponent<T>();
    });
    return *made;
}
}  // namespace

TEST_F(Props, TheColourSentLastIsTheOneEveryMemberShows) {
    RoomClient& a = Join("A");
    RoomClient& b = Join("B");
    auto withRenderer = [](Engine::SceneObject& o) {
        o.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(
            &Engine::Assets::Create<Engine::Material>("Standard"));
    };
    ChangeColor& atA = OnView<ChangeColor>(world, a, 50, withRenderer);
    world.Step();
    Settle();
    // B's copy is built only after A's has started and settled, so the colours must agree even
    // when the copies appear at different times.
    ChangeColor& atB = OnView<ChangeColor>(world, b, 50, withRenderer);
    world.Step();
    Settle();
    const Engine::Color shownA = atA.GetComponent<Engine::Renderer>()->GetMaterial()->GetColor("_Color");
    const Engine::Color shownB = atB.GetComponent<Engine::Renderer>()->GetMaterial()->GetColor("_Color");
    EXPECT_EQ(shownA, shownB);
    EXPECT_FLOAT_EQ(shownA.a, 1);
}

TEST_F(Props, OnlyTheScannerBeamScansAndEveryRequestPlays) {
    RoomClient& a = Join("A");
    Engine::SphereCollider* beam = nullptr;
    Engine::SphereCollider* hand = nullptr;
    Engine::MeshRenderer* beamMesh = nullptr;
    world.Build([&] {
        beam = &world.Create("Beam").AddComponent<Engine::SphereCollider>();
        hand = &world.Create("Hand").AddComponent<Engine::SphereCollider>();
        beamMesh = &world.Create("Beam mesh").AddComponent<Engine::MeshRenderer>();
    });
    auto& code = OnView<ScannableBarcodeDaZada>(world, a, 51, [&](Engine::SceneObject& o) {
        o.AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
    });
    code._scannerBeamCollider = beam;
    code._scannerBeamMesh = beamMesh;
    auto* particles = &code.GetSceneObject().AddComponent<Engine::ParticleSystem>();
    particles->main().duration = 1;
    code._particleSystem = particles;
    // Switched off first, so that finding it enabled later shows that the scan turned it on.
    beamMesh->SetEnabled(false);

    // The handler is called directly, with no physics overlap needed. Any collider other than
    // `_scannerBeamCollider` must leave the cooldown alone.
    code.OnTriggerEnter(*hand);
    Settle();
    EXPECT_FALSE(code._onCooldown);
    code.OnTriggerEnter(*beam);
    code.OnTriggerEnter(*beam);  // before the call came back: a second request
    Settle();
    EXPECT_TRUE(code._onCooldown);
    EXPECT_TRUE(beamMesh->Enabled());
    // The mesh has to be dark again after 0.3 s, and the cooldown over after 1.3 s in total.
    world.StepSeconds(0.3, 0.05);
    EXPECT_FALSE(beamMesh->Enabled());
    world.StepSeconds(1.0, 0.05);
    EXPECT_FALSE(code._onCooldown);
}

TEST(MoveBlockTest, WaitsRisesWaitsSinksAndTurnsAllTheWhile) {
    struct Case {
        float amount;
        float afterFirstLeg;  // height after the wait and one leg
    };
    for (const Case c : {Case{20, 20}, Case{-20, -20}}) {
        Engine::Testing::World world;
        MoveBlock* block = nullptr;
        world.Build([&] {
            block = &world.Create("Block").AddComponent<MoveBlock>(
                [&](MoveBlock& m) { m.moveYAmount = c.amount; });
        });
        // The height is checked at 4.9, 25.9, 29.9 and 51.9 s: just before the block leaves, after
        // its first leg, still at the far end, and back at the start.
        world.StepSeconds(4.9, 0.1);
        EXPECT_NEAR(block->GetTransform().Position().y, 0, 1e-4f) << c.amount;
        // 49 degrees after 4.9 s means 10 degrees a second, so the turning runs while the height
        // still waits at 0.
        EXPECT_NEAR(block->GetTransform().Rotation().EulerAngles().y, 49, 1.5f);
        world.StepSeconds(21.0, 0.1);
        EXPECT_NEAR(block->GetTransform().Position().y, c.afterFirstLeg, 0.15f) << c.amount;
        world.StepSeconds(4.0, 0.1);  // the pause at the end
        EXPECT_NEAR(block->GetTransform().Position().y, c.afterFirstLeg, 0.15f) << c.amount;
        world.StepSeconds(22.0, 0.1);
        EXPECT_NEAR(block->GetTransform().Position().y, 0, 0.15f) << c.amount;
    }
}
