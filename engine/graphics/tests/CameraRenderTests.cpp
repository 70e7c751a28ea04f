#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/Engine.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/graphics/Light.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/graphics/Texture2D.hpp"
#include "engine/testing/World.hpp"

using namespace Zyvo::Engine;

namespace {

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Texture2D& Checkerboard() {
    auto& texture = Assets::Create<Texture2D>(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x)
            texture.SetPixel(x, y, (x + y) % 2 ? Color::White() : Color(0.1f, 0.3f, 0.9f));
    }
    texture.SetFilterMode(FilterMode::Point);
    texture.Apply();
    return texture;
}

// A lit cube and a textured quad, seen from (0, 0, -5) by a camera drawing into a 256 x 256 texture.
struct TwoObjects {
    Camera* camera = nullptr;
    RenderTexture* target = nullptr;
    SceneObject* cube = nullptr;
    SceneObject* quad = nullptr;

    explicit TwoObjects(Testing::World& world) {
        world.Build([&] {
            target = &Assets::Create<RenderTexture>(256, 256, 24);
            auto& cameraObject = world.Create("Camera");
            cameraObject.GetTransform().SetPosition({0, 0, -5});
            camera = &cameraObject.AddComponent<Camera>([&](Camera& c) {
                c.clearFlags = CameraClearFlags::SolidColor;
                c.backgroundColor = Color(0.05f, 0.05f, 0.08f, 1);
                c.SetTargetTexture(target);
            });
            auto& sun = world.Create("Sun");
            sun.GetTransform().SetRotation(Quaternion::Euler(50, -30, 0));
            sun.AddComponent<Light>().intensity = 0.9f;

            cube = &world.Create("Cube");
            cube->GetTransform().SetPosition({-0.9f, 0, 0});
            cube->GetTransform().SetRotation(Quaternion::Euler(30, 45, 0));
            auto& cubeMesh = Assets::Create<Mesh>(Mesh::CreateCube());
            cube->AddComponent<MeshFilter>().SetSharedMesh(&cubeMesh);
            auto& red = Assets::Create<Material>("Standard");
            red.SetMainColor(Color(0.9f, 0.25f, 0.2f));
            cube->AddComponent<MeshRenderer>().SetSharedMaterial(&red);

            quad = &world.Create("Quad");
            quad->GetTransform().SetPosition({1.1f, 0, 0.5f});
            quad->GetTransform().SetRotation(Quaternion::Euler(0, 20, 0));
            quad->GetTransform().SetLocalScale({1.5f, 1.5f, 1});
            auto& quadMesh = Assets::Create<Mesh>(Mesh::CreateQuad());
            quad->AddComponent<MeshFilter>().SetSharedMesh(&quadMesh);
            auto& textured = Assets::Create<Material>("Unlit/Texture");
            textured.SetMainTexture(&Checkerboard());
            quad->AddComponent<MeshRenderer>().SetSharedMaterial(&textured);
        });
    }
};

}  // namespace

TEST(CameraRender, LitCubeAndTexturedQuadMatchTheGoldenImage) {
    Testing::World world;
    TwoObjects scene(world);
    world.Step();

    Texture2D picture(256, 256, TextureFormat::RGBA32);
    RenderTexture::SetActive(scene.target);
    picture.ReadPixels(Rect(0, 0, 256, 256), 0, 0);
    RenderTexture::SetActive(nullptr);
    // Read-back gives the render texture's own pixels.
    EXPECT_EQ(picture.GetPixels32(), scene.target->Pixels32());

    std::vector<std::uint8_t> png = picture.EncodeToPNG();
    WriteFile(world.Folder() / "render.png", png);
    auto golden =
        std::filesystem::path(ZYVO_SOURCE_DIR) / "engine/graphics/tests/data/lit-cube-textured-quad.png";
    if (std::getenv("ZYVO_UPDATE_GOLDEN")) WriteFile(golden, png);

    Texture2D expected(2, 2);
    ASSERT_TRUE(expected.LoadImage(ReadFile(golden))) << golden;
    ASSERT_EQ(expected.Width(), 256);
    Texture2D written(2, 2);
    ASSERT_TRUE(written.LoadImage(ReadFile(world.Folder() / "render.png")));
    int worst = 0;
    std::size_t off = 0;
    for (std::size_t i = 0; i < written.Pixels32().size(); ++i) {
        Color32 a = written.Pixels32()[i], b = expected.Pixels32()[i];
        int d =
            std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
        worst = std::max(worst, d);
        if (d > 6) ++off;
    }
    // Rounding may move an edge pixel; nothing else may change.
    EXPECT_LE(off, 40u) << "worst channel difference " << worst;

    // The picture shows both: a lit red cube left of the centre, the checkerboard right of it.
    Color cubeCentre = picture.GetPixel(128 - 45, 128);
    EXPECT_GT(cubeCentre.r, cubeCentre.b + 0.2f);
    Color background = picture.GetPixel(5, 5);
    EXPECT_NEAR(background.b, 0.08f, 0.01f);
}

TEST(CameraRender, DepthHidesFartherSurfacesWhateverTheOrder) {
    Testing::World world;
    TwoObjects scene(world);
    // The quad moves behind the cube: the cube must win where they overlap, though the quad draws last.
    scene.quad->GetTransform().SetPosition({-0.9f, 0, 3});
    scene.quad->GetTransform().SetLocalScale({6, 6, 1});
    world.Step();
    Color centre = scene.target->GetPixel(128 - 45, 128);
    EXPECT_GT(centre.r, centre.b + 0.2f);
    // Beside the cube the quad shows.
    Color beside = scene.target->GetPixel(40, 128);
    EXPECT_GT(beside.b, 0.8f);
}

TEST(CameraRender, CullingMaskPropertyBlockAndDisabledRenderers) {
    Testing::World world;
    TwoObjects scene(world);
    auto* renderer = scene.cube->GetComponent<MeshRenderer>();
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color::Green());
    renderer->SetPropertyBlock(block);
    world.Step();
    Color tinted = scene.target->GetPixel(128 - 45, 128);
    EXPECT_GT(tinted.g, tinted.r + 0.2f);
    // The shared material is untouched.
    EXPECT_EQ(renderer->SharedMaterial()->GetMainColor(), Color(0.9f, 0.25f, 0.2f));

    scene.cube->SetLayer(9);
    scene.camera->cullingMask = ~LayerMask::Of(9);
    world.Step();
    const Color background = Color32::From(Color(0.05f, 0.05f, 0.08f, 1)).ToColor();
    EXPECT_EQ(scene.target->GetPixel(128 - 45, 128), background);
    scene.camera->cullingMask = LayerMask::Everything();
    renderer->SetEnabled(false);
    world.Step();
    EXPECT_EQ(scene.target->GetPixel(128 - 45, 128), background);
}

TEST(CameraRender, ScreenAndViewportRaysRoundTrip) {
    Testing::World world;
    TwoObjects scene(world);
    Camera& camera = *scene.camera;
    EXPECT_EQ(camera.PixelWidth(), 256);
    Vector3 point{0.5f, -0.3f, 2};
    Vector3 screen = camera.WorldToScreenPoint(point);
    EXPECT_NEAR(screen.z, 7, 1e-4f);
    Vector3 back = camera.ScreenToWorldPoint(screen);
    EXPECT_NEAR((back - point).Magnitude(), 0, 1e-3f);
    Ray centre = camera.ViewportPointToRay({0.5f, 0.5f, 0});
    EXPECT_EQ(centre.direction, Vector3::Forward());
    EXPECT_NEAR(centre.origin.z, -5 + camera.nearClipPlane, 1e-5f);
    Ray through = camera.ScreenPointToRay(screen);
    Vector3 closest = through.GetPoint(Vector3::Dot(point - through.origin, through.direction));
    EXPECT_NEAR((closest - point).Magnitude(), 0, 1e-3f);
    // Half the camera's rectangle halves the pixel width and keeps the rays in its half.
    camera.rect = Rect(0.5f, 0, 0.5f, 1);
    EXPECT_EQ(camera.PixelWidth(), 128);
    EXPECT_NEAR(camera.WorldToScreenPoint({0, 0, 0}).x, 192, 1e-3f);
}

namespace {
// Inverts the picture: an image handler on the camera's object.
class Invert : public Behaviour, public IRenderImageHandler {
    ZYVO_COMPONENT(Invert, Behaviour)
public:
    int calls = 0;
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override {
        ++calls;
        destination.Create();
        for (std::size_t i = 0; i < source.Pixels32().size(); ++i) {
            Color32 p = source.Pixels32()[i];
            destination.ColorData()[i] = {static_cast<std::uint8_t>(255 - p.r),
                                          static_cast<std::uint8_t>(255 - p.g),
                                          static_cast<std::uint8_t>(255 - p.b), p.a};
        }
    }
};
}  // namespace

TEST(CameraRender, ImageHandlersWorkOnThePictureAndReplacementShadersShadeFlat) {
    Testing::World world;
    TwoObjects scene(world);
    world.Step();
    std::vector<Color32> plain = scene.target->Pixels32();

    auto& invert = scene.camera->GetSceneObject().AddComponent<Invert>();
    int posts = 0;
    scene.camera->OnPostRender.Add([&](Camera&) { ++posts; });
    world.Step();
    EXPECT_EQ(invert.calls, 1);
    EXPECT_EQ(posts, 1);
    Color32 before = plain[128 * 256 + 83], after = scene.target->Pixels32()[128 * 256 + 83];
    EXPECT_EQ(after.r, 255 - before.r);
    EXPECT_EQ(after.b, 255 - before.b);
    invert.SetEnabled(false);

    // Rendered unlit, the cube's visible faces take one colour.
    scene.quad->SetActive(false);
    scene.camera->RenderWithShader(Shader::Find("Unlit/Color"), "");
    std::set<std::uint32_t> reds;
    for (Color32 p : scene.target->Pixels32()) {
        if (p.r > 100)
            reds.insert(static_cast<std::uint32_t>(p.r) << 16 | static_cast<std::uint32_t>(p.g) << 8 | p.b);
    }
    EXPECT_EQ(reds.size(), 1u);
    EXPECT_EQ(scene.camera->ReplacementShader(), nullptr);
}

namespace {
// A quad of the given size facing the camera, with a Standard material that gives off `glow` and has the
// alpha `alpha`.
Material& Pane(Testing::World& world, const char* name, Vector3 at, float size, Color glow, float alpha) {
    SceneObject& pane = world.Create(name);
    pane.GetTransform().SetPosition(at);
    pane.GetTransform().SetLocalScale({size, size, 1});
    pane.AddComponent<MeshFilter>().SetSharedMesh(&Assets::Create<Mesh>(Mesh::CreateQuad()));
    auto& material = Assets::Create<Material>("Standard");
    material.SetMainColor(Color(0, 0, 0, alpha));
    material.EnableKeyword("_EMISSION");
    material.SetColor("_EmissionColor", glow);
    pane.AddComponent<MeshRenderer>().SetSharedMaterial(&material);
    return material;
}

void MakeTransparent(Material& material, int queue = 3000) {
    material.SetFloat("_Mode", 3);
    material.SetRenderQueue(queue);
}
}  // namespace

// Lamps and markers show their state by the light they give off: "_EmissionColor" with the "_EMISSION"
// keyword is added to the shaded colour, after the texture; a property block's colour wins.
TEST(CameraRender, EmissionIsAddedToTheShadedColour) {
    Testing::World world;
    TwoObjects scene(world);
    auto* renderer = scene.cube->GetComponent<MeshRenderer>();
    Material& lamp = *renderer->GetMaterial();
    lamp.SetMainColor(Color::Black());
    auto centre = [&] { return scene.target->GetPixel(128 - 45, 128); };
    world.Step();
    EXPECT_LT(centre().r + centre().g + centre().b, 0.02f);
    lamp.SetColor("_EmissionColor", Color(0, 0.8f, 0));
    world.Step();
    EXPECT_LT(centre().g, 0.02f) << "no emission without the keyword";
    lamp.EnableKeyword("_EMISSION");
    world.Step();
    EXPECT_NEAR(centre().g, 0.8f, 0.01f);
    EXPECT_LT(centre().r, 0.01f);
    MaterialPropertyBlock block;
    block.SetColor("_EmissionColor", Color(0.5f, 0, 0));
    renderer->SetPropertyBlock(block);
    world.Step();
    EXPECT_NEAR(centre().r, 0.5f, 0.01f);
    EXPECT_LT(centre().g, 0.01f);

    // On the textured quad the glow comes on top of every texel.
    std::vector<Color32> before = scene.target->Pixels32();
    Material& checker = *scene.quad->GetComponent<MeshRenderer>()->GetMaterial();
    checker.EnableKeyword("_EMISSION");
    checker.SetColor("_EmissionColor", Color(0.2f, 0.2f, 0.2f));
    world.Step();
    int brighter = 0;
    const std::vector<Color32>& after = scene.target->Pixels32();
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (after[i] == before[i]) continue;
        ++brighter;
        EXPECT_NEAR(after[i].b, std::min(255, before[i].b + 51), 1) << i;
    }
    EXPECT_GT(brighter, 1500);
}

// A Standard material set transparent ("_Mode" 3, queue 3000) blends over what lies behind it; set opaque it
// hides it. Transparent renderers draw after the opaque ones, lower queues first.
TEST(CameraRender, TransparentStandardMaterialsBlendInTheOrderOfTheirQueues) {
    Testing::World world;
    TwoObjects scene(world);
    Material& pane = Pane(world, "Pane", {-0.9f, 0, -1.5f}, 3, Color::Blue(), 0.5f);
    auto centre = [&] { return scene.target->GetPixel(128 - 45, 128); };
    world.Step();
    EXPECT_LT(centre().r, 0.02f) << "opaque by default";
    EXPECT_GT(centre().b, 0.98f);
    MakeTransparent(pane);
    EXPECT_TRUE(pane.RenderQueue() == 3000);
    world.Step();
    EXPECT_GT(centre().r, 0.15f) << "the cube shows through";
    EXPECT_GT(centre().b, 0.45f);

    // Two panes at the same place over the background: the higher queue is drawn last, whatever the order
    // they were made in.
    pane.SetFloat("_Mode", 0);
    pane.SetRenderQueue(-1);
    EXPECT_EQ(pane.RenderQueue(), 2000);
    Material& red = Pane(world, "Red", {0, 1, -2}, 0.6f, Color::Red(), 0.5f);
    Material& green = Pane(world, "Green", {0, 1, -2}, 0.6f, Color::Green(), 0.5f);
    MakeTransparent(red, 3100);
    MakeTransparent(green, 3000);
    world.Step();
    Color over = scene.target->GetPixel(128, 202);
    EXPECT_GT(over.r, over.g + 0.15f);
    MakeTransparent(red, 3000);
    MakeTransparent(green, 3100);
    world.Step();
    over = scene.target->GetPixel(128, 202);
    EXPECT_GT(over.g, over.r + 0.15f);
    // A transparent shader's materials are in its queue unless told otherwise.
    EXPECT_EQ(Material("Unlit/Transparent").RenderQueue(), 3000);
}
