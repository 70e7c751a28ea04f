#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/graphics/Light.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/graphics/Texture2D.hpp"
#include "engine/testing/World.hpp"

using namespace Zyvo::Engine;

namespace {

// A quad filling a 64 x 64 view 2 m ahead of a camera at the origin, facing it, in `material`.
struct LitQuad {
    RenderTexture* target = nullptr;
    Material* material = nullptr;

    LitQuad(Testing::World& world, Material& surface) : material(&surface) {
        world.Build([&] {
            target = &Assets::Create<RenderTexture>(64, 64, 24);
            world.Create("Camera").AddComponent<Camera>([&](Camera& c) {
                c.clearFlags = CameraClearFlags::SolidColor;
                c.backgroundColor = Color(0, 0, 0, 1);
                c.SetTargetTexture(target);
            });
            auto& quad = world.Create("Quad");
            quad.GetTransform().SetPosition({0, 0, 2});
            quad.GetTransform().SetLocalScale({4, 4, 1});
            quad.AddComponent<MeshFilter>().SetSharedMesh(&Assets::Create<Mesh>(Mesh::CreateQuad()));
            quad.AddComponent<MeshRenderer>().SetSharedMaterial(material);
        });
    }
    Color Centre() const { return target->GetPixel(32, 32); }
};

// The scene-wide ambient light for one test, the one before it afterwards.
struct Ambient {
    Color before = RenderSettings::AmbientLight();
    explicit Ambient(float grey) { RenderSettings::SetAmbientLight(Color(grey, grey, grey)); }
    ~Ambient() { RenderSettings::SetAmbientLight(before); }
};

Material& Grey() {
    auto& m = Assets::Create<Material>("Standard");
    m.SetMainColor(Color(0.5f, 0.5f, 0.5f));
    return m;
}

}  // namespace

// Lambert: ambient plus each light's colour times its intensity times the cosine between the surface normal
// and the way to the light; a point light fades with distance to nothing at its range, and lights add up.
TEST(Lighting, DirectionalAndPointLightsAddToTheAmbientByTheirAngleAndDistance) {
    struct Case {
        const char* name;
        float ambient;
        float sunPitch;  // degrees below the horizon the sun shines down from the camera's side; < 0: none
        float lampDistance;  // metres in front of the quad; < 0: none
        float expected;      // the centre's grey, 0.5 x the light reaching it
    };
    // The lamp's range is 4: at 2 m it gives 1 - (2 / 4)^2 = 0.75 of its intensity.
    const Case cases[] = {
        {"ambient only", 0.2f, -1, -1, 0.5f * 0.2f},
        {"sun straight on", 0.2f, 0, -1, 0.5f * (0.2f + 0.8f)},
        {"sun at sixty degrees", 0.2f, 60, -1, 0.5f * (0.2f + 0.8f * 0.5f)},
        {"lamp at half its range", 0.1f, -1, 2, 0.5f * (0.1f + 0.75f)},
        {"lamp beyond its range", 0.1f, -1, 5, 0.5f * 0.1f},
        {"sun and lamp", 0.0f, 60, 2, 0.5f * (0.8f * 0.5f + 0.75f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::World world;
        const Ambient ambient(c.ambient);
        LitQuad scene(world, Grey());
        world.Build([&] {
            if (c.sunPitch >= 0) {
                auto& sun = world.Create("Sun");
                // Shining along +z (into the quad), tilted down by the pitch.
                sun.GetTransform().SetRotation(Quaternion::Euler(c.sunPitch, 0, 0));
                sun.AddComponent<Light>([](Light& l) { l.intensity = 0.8f; });
            }
            if (c.lampDistance >= 0) {
                auto& lamp = world.Create("Lamp");
                lamp.GetTransform().SetPosition({0, 0, 2 - c.lampDistance});
                lamp.AddComponent<Light>([](Light& l) {
                    l.type = LightType::Point;
                    l.range = 4;
                });
            }
        });
        world.Step();
        const Color centre = scene.Centre();
        EXPECT_NEAR(centre.r, c.expected, 0.02f);
        EXPECT_NEAR(centre.g, c.expected, 0.02f);
    }
}

// The texture multiplies the lit colour, and a material's "_BaseColor" (the name the player colour sets) is
// its colour.
TEST(Lighting, TextureAndBaseColourShapeTheLitSurface) {
    Testing::World world;
    const Ambient ambient(1);
    auto& texture = Assets::Create<Texture2D>(1, 1);
    texture.SetPixel(0, 0, Color(1, 0.5f, 0.25f));
    texture.Apply();
    Material& material = Grey();
    material.SetMainTexture(&texture);
    LitQuad scene(world, material);
    world.Step();
    EXPECT_NEAR(scene.Centre().r, 0.5f, 0.02f);
    EXPECT_NEAR(scene.Centre().g, 0.25f, 0.02f);
    EXPECT_NEAR(scene.Centre().b, 0.125f, 0.02f);

    material.SetColor("_BaseColor", Color(0.2f, 0.6f, 1.0f));
    world.Step();
    EXPECT_NEAR(scene.Centre().r, 0.2f, 0.02f);
    EXPECT_NEAR(scene.Centre().g, 0.3f, 0.02f);
    EXPECT_NEAR(scene.Centre().b, 0.25f, 0.02f);
}
