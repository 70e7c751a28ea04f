#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/graphics/Light.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/graphics/Rasterizer.hpp"
#include "engine/graphics/RenderContext.hpp"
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

// Lighting each shared vertex once and drawing a mesh in one batch gives what lighting every triangle's
// corners through the split and drawing triangle by triangle gives: random meshes, smooth (vertices shared,
// one normal zero) and flat, opaque and blended, under suns alone and with a lamp and a spot that split
// triangles. The bytes are the same, except where only suns light smooth meshes: there the light is summed
// in another order, and channels may differ by 1 in 255.
TEST(Lighting, SharedLitVerticesDrawWhatLightingEachCornerDraws) {
    struct Case {
        const char* name;
        bool normals, colors, blend, moon, local;
    };
    const Case cases[] = {
        {"smooth, sun", true, true, false, false, false},
        {"smooth, sun and moon", true, false, false, true, false},
        {"smooth, lamp and spot", true, true, false, false, true},
        {"flat, sun and moon", false, true, false, true, false},
        {"flat, lamp and spot", false, false, false, false, true},
        {"smooth blended, sun", true, true, true, false, false},
        {"smooth blended, lamp and spot", true, true, true, false, true},
    };
    constexpr int Size = 96;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(-1, 1), tone(0.2f, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::World world;
        const Ambient ambient(0.15f);
        Camera* camera = nullptr;
        std::vector<const Light*> lights;
        world.Build([&] {
            camera = &world.Create("Camera").AddComponent<Camera>();
            auto& sun = world.Create("Sun");
            sun.GetTransform().SetRotation(Quaternion::Euler(40, -20, 0));
            lights.push_back(&sun.AddComponent<Light>([](Light& l) { l.intensity = 0.7f; }));
            if (c.moon) {
                auto& moon = world.Create("Moon");
                moon.GetTransform().SetRotation(Quaternion::Euler(-30, 60, 0));
                lights.push_back(&moon.AddComponent<Light>([](Light& l) {
                    l.intensity = 0.5f;
                    l.color = Color(0.6f, 0.7f, 1);
                }));
            }
            if (c.local) {
                auto& lamp = world.Create("Lamp");
                lamp.GetTransform().SetPosition({0.5f, 0.5f, 3});
                lights.push_back(&lamp.AddComponent<Light>([](Light& l) {
                    l.type = LightType::Point;
                    l.range = 3;
                    l.color = Color(1, 0.8f, 0.6f);
                }));
                auto& spot = world.Create("Spot");
                spot.GetTransform().SetPosition({-1, 0, 1});
                lights.push_back(&spot.AddComponent<Light>([](Light& l) {
                    l.type = LightType::Spot;
                    l.range = 8;
                    l.spotAngle = 40;
                }));
            }
        });
        // A grid of 8 x 8 jittered vertices, each shared by up to six triangles, 4 to 6 m ahead.
        Mesh mesh;
        std::vector<Vector3> vertices;
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                vertices.push_back({(x - 3.5f) * 0.6f + unit(random) * 0.2f,
                                    (y - 3.5f) * 0.4f + unit(random) * 0.2f, 5 + unit(random)});
                if (c.colors) mesh.colors.push_back(Color(tone(random), tone(random), tone(random), 0.6f));
                if (c.normals) mesh.normals.push_back(Vector3(unit(random), unit(random), -1).Normalized());
            }
        }
        if (c.normals) mesh.normals[27] = Vector3::Zero();
        std::vector<int> indices;
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < 7; ++x) {
                const int i = y * 8 + x;
                indices.insert(indices.end(), {i, i + 8, i + 9, i, i + 9, i + 1});
            }
        }
        mesh.SetVertices(std::move(vertices));
        mesh.SetTriangles(std::move(indices));
        RenderContext::Surface surface;
        surface.color = Color(0.9f, 0.8f, 0.7f, 1);
        surface.cull = CullMode::Off;
        surface.transparent = c.blend;
        const Matrix4x4 localToWorld =
            Matrix4x4::TRS({0.2f, -0.1f, 0}, Quaternion::Euler(10, 20, 5), {1, 1.2f, 1});

        auto draw = [&](bool plain) {
            std::vector<Color32> color(Size * Size, Color32(10, 20, 30, 255));
            std::vector<float> depth(Size * Size, 1.0f);
            std::uint64_t triangles = 0;
            {
                Rasterizer rasterizer(color.data(), depth.data(), Size, Size, {0, 0, Size, Size});
                RenderContext context(*camera, rasterizer, lights);
                context.SetPlainLighting(plain);
                context.DrawMesh(mesh, 0, localToWorld, surface);
                rasterizer.Flush();
                triangles = rasterizer.TrianglesDrawn();
            }
            return std::make_tuple(color, depth, triangles);
        };
        const auto [plainColor, plainDepth, plainTriangles] = draw(true);
        const auto [color, depth, triangles] = draw(false);
        EXPECT_EQ(triangles, plainTriangles);
        // The local lights split the triangles near them.
        EXPECT_GT(plainTriangles, c.local ? 98u : 90u);
        if (!c.local) {
            EXPECT_LE(plainTriangles, 98u);
        }
        const int tolerance = c.normals && !c.local ? 1 : 0;
        int covered = 0, differ = 0;
        for (std::size_t i = 0; i < color.size(); ++i) {
            const Color32 a = plainColor[i], b = color[i];
            covered += a.r != 10 || a.g != 20 || a.b != 30;
            differ += std::abs(a.r - b.r) > tolerance || std::abs(a.g - b.g) > tolerance ||
                      std::abs(a.b - b.b) > tolerance || std::abs(a.a - b.a) > tolerance ||
                      plainDepth[i] != depth[i];
        }
        EXPECT_GT(covered, Size * Size / 4);
        EXPECT_EQ(differ, 0);
    }
}
