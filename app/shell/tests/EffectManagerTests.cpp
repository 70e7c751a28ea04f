/*
 * Renders an unlit cube through two cameras in the same pose, one carrying the effect components
 * and one plain, and judges the effects by comparing and counting pixels. EffectScene wires the
 * scene in one Build call and takes a first step; a test then starts or stops effects on the
 * manager, steps the world to redraw both textures, and reads the pixels. The plain camera's
 * picture supplies the expected silhouette, so no pixel count is hard-coded for the cube's shape.
 * Colours are mostly compared for exact equality, which is why the scene uses flat, opaque
 * colours.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/shell/effects/EffectManager.hpp"
#include "app/shell/effects/HighlightEffect.hpp"
#include "app/shell/effects/ImageEffectShaders.hpp"
#include "app/shell/effects/OutlineEffect.hpp"
#include "app/shell/effects/PositionIndicatorEffect.hpp"
#include "app/shell/effects/StaticEffect.hpp"
#include "engine/Assets.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/graphics/MeshFilter.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/graphics/Texture2D.hpp"
#include "engine/testing/World.hpp"

using namespace Zyvo::Engine;
using namespace Zyvo::Shell;

namespace {

// Width and height of both render textures. They have to be equal in size, because the comparisons
// pair pixels by their index in the two pixel arrays.
constexpr int Size = 48;
// The shared clear colour of both cameras. It has to differ from the cube and from the effect
// colours, since pixels are classified by colour alone.
const Color Background(0.2f, 0.2f, 0.2f, 1);
const Color CubeColor(0.8f, 0.1f, 0.1f, 1);

// An unlit red cube seen by a camera with an effect manager, drawing into a 48 x 48 texture, and the same
// picture from a second camera without one (the reference).
struct EffectScene {
    // Held by reference, so the world has to outlive the scene; the tests declare it first.
    Testing::World& world;
    RenderTexture* target = nullptr;
    RenderTexture* reference = nullptr;
    Camera* camera = nullptr;
    SceneObject* cube = nullptr;
    SceneObject* child = nullptr;
    EffectManager* manager = nullptr;
    HighlightEffect* highlight = nullptr;
    OutlineEffect* outline = nullptr;
    StaticEffect* overlay = nullptr;
    PositionIndicatorEffect* indicator = nullptr;
    Material* highlightMaterial = nullptr;
    Texture2D* overlayTexture = nullptr;

    // Builds one camera object. Position, clear colour and projection settings are the same for
    // both callers, and that is what makes a pixel-by-pixel comparison meaningful; only the name
    // and the target texture differ.
    SceneObject& Viewer(const char* name, RenderTexture& texture) {
        auto& object = world.Create(name);
        object.GetTransform().SetPosition({0, 0, -5});
        object.AddComponent<Camera>([&](Camera& c) {
            c.clearFlags = CameraClearFlags::SolidColor;
            c.backgroundColor = Background;
            c.SetTargetTexture(&texture);
        });
        return object;
    }

    // Assembles the scene in dependency order: cameras, cube, effects, then the manager that lists
    // them. The singlePass flag goes into the manager's setup callback, so a test that wants the
    // other mode builds a new scene.
    explicit EffectScene(Testing::World& w, bool singlePass = true) : world(w) {
        world.Build([&] {
            target = &Assets::Create<RenderTexture>(Size, Size, 24);
            reference = &Assets::Create<RenderTexture>(Size, Size, 24);
            auto& viewer = Viewer("Camera", *target);
            camera = viewer.GetComponent<Camera>();
            Viewer("Reference", *reference);

            auto& red = Assets::Create<Material>("Unlit/Color");
            red.SetMainColor(CubeColor);
            auto& mesh = Assets::Create<Mesh>(Mesh::CreateCube());
            cube = &world.Create("Cube");
            cube->AddComponent<MeshFilter>().SetSharedMesh(&mesh);
            cube->AddComponent<MeshRenderer>().SetSharedMaterial(&red);
            // The child has no mesh, so it adds nothing to the picture. It sits on layer 2, unlike
            // its parent, so that a test can tell whether its own layer was restored.
            child = &world.Create("Handle", &cube->GetTransform());
            child->SetLayer(2);

            highlightMaterial = &Assets::Create<Material>(&ImageEffectShaders::Highlight());
            highlightMaterial->SetColor("_HighlightColor", Color(1, 1, 0, 1));
            // At alpha 1 the tint replaces the cube's colour completely, so highlighted pixels
            // equal Yellow exactly and can be counted.
            highlightMaterial->SetFloat("_HighlightAlpha", 1);
            highlight = &viewer.AddComponent<HighlightEffect>([&](HighlightEffect& e) {
                e._HighlightMat = highlightMaterial;
                e._DrawSimple = &ImageEffectShaders::DrawSimple();
            });
            outline = &viewer.AddComponent<OutlineEffect>([&](OutlineEffect& e) {
                e._Outline_MultiPass = &ImageEffectShaders::OutlineMultiPass();
                e._Outline_SinglePass_FirstPass = &ImageEffectShaders::OutlineFirstPass();
                e._Outline_SinglePass_SecondPass = &ImageEffectShaders::OutlineSecondPass();
                e._DrawSimple = &ImageEffectShaders::DrawSimple();
                // This width is the limit that the outline test searches with its offsets of -2 to
                // 2; change the two together.
                e._outlineSize = 2;
            });
            // All texels get the same opaque blue, so the overlay gives the same pixel colour
            // wherever the texture is sampled.
            overlayTexture = &Assets::Create<Texture2D>(2, 2);
            overlayTexture->Fill(Color(0, 0, 1, 1));
            overlayTexture->Apply();
            overlay = &viewer.AddComponent<StaticEffect>([&](StaticEffect& e) {
                e._StaticOverlay = &ImageEffectShaders::StaticOverlay();
                e._DrawSimple = &ImageEffectShaders::DrawSimple();
                e._StaticTex = overlayTexture;
            });
            auto& indicatorMaterial = Assets::Create<Material>(&ImageEffectShaders::PositionIndicator());
            indicatorMaterial.SetColor("_Color", Color(0, 1, 0, 1));
            indicator = &viewer.AddComponent<PositionIndicatorEffect>(
                [&](PositionIndicatorEffect& e) { e._positionIndicatorMat = &indicatorMaterial; });
            // Added after the effects, because the list takes the pointers that the calls above
            // have just assigned; earlier they would still be null.
            manager = &viewer.AddComponent<EffectManager>([&](EffectManager& m) {
                m._useSinglePass = singlePass;
                m._cameraEffectList = {highlight, outline, overlay, indicator};
            });
        });
        // Draws the first frame, so both textures hold a picture before the test body runs.
        world.Step();
    }

    // Pixels are stored row by row: (24, 24) is index 24 * 48 + 24 = 1176. There is no range check
    // on x and y, so callers must keep both within 0 to 47.
    Color32 At(const RenderTexture& texture, int x, int y) const {
        return texture.Pixels32()[static_cast<std::size_t>(y * Size + x)];
    }
    // Pixels that differ from the reference picture.
    int Changed() const {
        // A comparison adds 1 where the two colours differ and 0 where they match, so a result of
        // 0 means identical pictures.
        int changed = 0;
        for (std::size_t i = 0; i < target->Pixels32().size(); ++i)
            changed += target->Pixels32()[i] != reference->Pixels32()[i];
        return changed;
    }
    int CountOf(const RenderTexture& texture, Color32 colour) const {
        int n = 0;
        for (Color32 p : texture.Pixels32()) n += p == colour;
        return n;
    }
};

// Converted from the same constants that the scene uses, so a change to a scene colour carries
// over to the expectations. CubeColor becomes (204, 26, 26), numbers that the half-alpha highlight
// test spells out.
const Color32 Red = Color32::From(CubeColor);
const Color32 Grey = Color32::From(Background);
// Yellow and Blue repeat the highlight colour and the overlay texture set in EffectScene. White
// has no counterpart there: the scene sets no outline colour, so it is what OutlineEffect draws by
// default.
const Color32 Yellow(255, 255, 0, 255);
const Color32 Blue(0, 0, 255, 255);
const Color32 White(255, 255, 255, 255);

}  // namespace

TEST(EffectManager, WithNothingStartedThePicturePassesUnchanged) {
    Testing::World world;
    EffectScene scene(world);
    // Makes sure that the cube is visible at all; with two empty pictures the next check would
    // hold without proving anything.
    EXPECT_GT(scene.CountOf(*scene.reference, Red), 50);
    EXPECT_EQ(scene.Changed(), 0);
    EXPECT_EQ(scene.manager->EffectCamera()->Name(), "Effect Camera");
    EXPECT_FALSE(scene.manager->EffectCamera()->Enabled());
    // Single pass switches HDR off on the attached camera.
    EXPECT_FALSE(scene.camera->allowHDR);
    EXPECT_EQ(EffectManager::GetInstance(), scene.manager);
}

TEST(EffectManager, HighlightTintsExactlyTheSilhouette) {
    Testing::World world;
    EffectScene scene(world);
    // Taken from the reference camera, which has no effects, so the number stays valid after the
    // highlight starts.
    const int silhouette = scene.CountOf(*scene.reference, Red);
    scene.manager->StartEffect(EffectType::Highlight, *scene.cube);
    world.Step();
    EXPECT_EQ(scene.CountOf(*scene.target, Yellow), silhouette);
    // Equal grey counts show that the tint did not spill onto the background. Together with the
    // yellow count this accounts for the cube and its surroundings.
    EXPECT_EQ(scene.CountOf(*scene.target, Grey), scene.CountOf(*scene.reference, Grey));

    scene.manager->SetHighlightAlpha(0.5f);
    world.Step();
    // The centre pixel lies on the cube, because the camera looks straight at it. Halfway from 204
    // to 255 is 229 and from 26 to 255 is 140 in integer division; the tolerance of 2 absorbs
    // rounding in the blend.
    Color32 half = scene.At(*scene.target, Size / 2, Size / 2);
    EXPECT_NEAR(half.r, (204 + 255) / 2, 2);
    EXPECT_NEAR(half.g, (26 + 255) / 2, 2);

    // Stopping the last object of the type removes the type: the next frame is the plain picture.
    scene.manager->StopEffect(EffectType::Highlight, *scene.cube);
    EXPECT_TRUE(scene.manager->Effects().empty());
    world.Step();
    EXPECT_EQ(scene.Changed(), 0);
}

TEST(EffectManager, OutlineDrawsABandAroundTheSilhouetteInBothPassModes) {
    // A new world and scene are built for each mode, so nothing drawn in one mode can affect the
    // other.
    for (bool singlePass : {true, false}) {
        SCOPED_TRACE(singlePass ? "single pass" : "multi pass");
        Testing::World world;
        EffectScene scene(world, singlePass);
        scene.manager->StartEffect(EffectType::Outline, *scene.cube);
        world.Step();
        // The cube itself keeps its colour; a ring of up to two pixels around it turns white.
        EXPECT_EQ(scene.CountOf(*scene.target, Red), scene.CountOf(*scene.reference, Red));
        // The ring must be non-empty, otherwise the loop below would skip all pixels and pass.
        int ring = scene.CountOf(*scene.target, White);
        EXPECT_GT(ring, 0);
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
                if (scene.At(*scene.target, x, y) != White) continue;
                // A white pixel must be background in the reference picture, so the ring lies
                // outside the silhouette and not on it.
                EXPECT_EQ(scene.At(*scene.reference, x, y), Grey);
                bool near = false;
                // Looks for a cube pixel in the 5 by 5 square around the white one; for (10, 10)
                // that is 8 to 12 on both axes. Corners count too, so a diagonal distance of two
                // pixels is accepted.
                for (int dy = -2; dy <= 2; ++dy) {
                    for (int dx = -2; dx <= 2; ++dx) {
                        int u = x + dx, v = y + dy;
                        // The range tests come first because At does not check its arguments: at x
                        // = 0 and dx = -2, u is -2, and the && chain stops before the read.
                        near |= u >= 0 && v >= 0 && u < Size && v < Size &&
                                scene.At(*scene.reference, u, v) == Red;
                    }
                }
                EXPECT_TRUE(near) << x << ", " << y;
            }
        }
        // Checks both directions at once: the multi-pass material must exist in multi-pass mode
        // and must be absent in single-pass mode.
        EXPECT_EQ(scene.outline->PostMaterialMultiPass() != nullptr, !singlePass);
    }
}

TEST(EffectManager, StaticOverlayShowsItsTextureOverTheObject) {
    Testing::World world;
    EffectScene scene(world);
    int silhouette = scene.CountOf(*scene.reference, Red);
    scene.manager->StartEffect(EffectType::Static, *scene.cube);
    world.Step();
    EXPECT_EQ(scene.CountOf(*scene.target, Blue), silhouette);
    // The scene hands this effect shaders and a texture but no material, so a non-null one has to
    // come from the effect itself.
    EXPECT_NE(scene.overlay->StaticMaterial(), nullptr);
}

TEST(EffectManager, LayersOfTheObjectAndItsChildrenComeBackAsTheyWereAtTheFrame) {
    Testing::World world;
    EffectScene scene(world);
    // Two effects on one object mean that its layer is handled for more than one entry in the same
    // frame, and the final state must still be right.
    scene.manager->StartEffect(EffectType::Highlight, *scene.cube);
    scene.manager->StartEffect(EffectType::Outline, *scene.cube);
    // Changed after the start: the frame must not put the start-time layer back.
    scene.cube->SetLayer(5);
    world.Step();
    // The values are chosen to be distinct: 0 at the start, 5 now and 2 on the child. A wrong
    // restore therefore shows which layer was used.
    EXPECT_EQ(scene.cube->Layer(), 5);
    EXPECT_EQ(scene.child->Layer(), 2);
    // The entry still holds the start-time layer 0 although the cube is on 5, so the layer
    // restored after the frame is not this stored one.
    EXPECT_EQ(scene.manager->Effects().at(EffectType::Highlight).front()._Layer, 0);
}

TEST(EffectManager, StartStopAndPresenceFollowTheTypeAndObjectPairs) {
    Testing::World world;
    EffectScene scene(world);
    EffectManager& m = *scene.manager;
    m.StartEffect(EffectType::Highlight, *scene.cube);
    // Starting the same pair again is logged and ignored; the list keeps one entry.
    m.StartEffect(EffectType::Highlight, *scene.cube);
    EXPECT_TRUE(world.Console().Contains(
        LogType::Log, "An Effect of the same Type and with the same Sceneobject already exists!"));
    EXPECT_EQ(m.Effects().at(EffectType::Highlight).size(), 1u);
    EXPECT_TRUE(m.IsEffectPresent(EffectType::Highlight, *scene.cube));
    EXPECT_FALSE(m.IsEffectPresent(EffectType::Outline, *scene.cube));
    // Presence is decided by the exact object, so an effect on the cube does not count for its
    // child.
    EXPECT_FALSE(m.IsEffectPresent(EffectType::Highlight, *scene.child));

    m.StopEffect(EffectType::Outline, *scene.cube);
    EXPECT_TRUE(world.Console().Contains(LogType::Log, "No such Effect on that Sceneobject exists!"));
    // Cleared so that the count of 0 at the end covers just the two calls that follow.
    world.Console().Clear();
    // The same type on another object is a new pair and logs nothing. Stopping the cube then
    // leaves the child's entry, so the type stays in the map; at() would throw if it had gone.
    m.StartEffect(EffectType::Highlight, *scene.child);
    m.StopEffect(EffectType::Highlight, *scene.cube);
    EXPECT_EQ(m.Effects().at(EffectType::Highlight).size(), 1u);
    EXPECT_EQ(world.Console().Count(LogType::Log), 0u);
}

TEST(EffectManager, EntriesOfDestroyedObjectsAreDropped) {
    Testing::World world;
    EffectScene scene(world);
    scene.manager->StartEffect(EffectType::Highlight, *scene.cube);
    scene.manager->StartEffect(EffectType::Indicator, *scene.cube);
    Object::Destroy(scene.cube);
    // Two steps leave a frame for the destruction to take effect and another for the manager to
    // draw without the cube. scene.cube is not used from here on.
    world.Step();
    world.Step();
    EXPECT_TRUE(scene.manager->Effects().empty());
    EXPECT_EQ(scene.Changed(), 0);
}

TEST(EffectManager, HighlightAlphaIsClampedAndTheFirstManagerStaysTheInstance) {
    Testing::World world;
    EffectScene scene(world);
    // Values outside 0 to 1 end up at the nearer bound, and 0.4 inside the range passes through
    // unchanged.
    const struct { float given, stored; } cases[] = {{1.7f, 1}, {-0.2f, 0}, {0.4f, 0.4f}};
    for (auto c : cases) {
        scene.manager->SetHighlightAlpha(c.given);
        // The effect was given this very material, so what the manager writes can be read back
        // here.
        EXPECT_FLOAT_EQ(scene.highlightMaterial->GetFloat("_HighlightAlpha"), c.stored) << c.given;
    }
    scene.manager->SetHighlightColor(Color(0, 1, 1, 1));
    EXPECT_EQ(scene.highlightMaterial->GetColor("_HighlightColor"), Color(0, 1, 1, 1));

    // A second manager without a highlight effect warns, stays passive as instance and still composites.
    EffectManager* second = nullptr;
    // The second camera draws into a texture of its own and has no effect components, so its
    // manager has no highlight material to find.
    world.Build([&] {
        auto& object = world.Create("Second");
        object.AddComponent<Camera>().SetTargetTexture(&Assets::Create<RenderTexture>(8, 8, 24));
        second = &object.AddComponent<EffectManager>();
    });
    world.Step();
    EXPECT_TRUE(world.Console().Contains(LogType::Warning, "Failed to get Highlight Material"));
    EXPECT_EQ(EffectManager::GetInstance(), scene.manager);
    // Has no expectation of its own: it passes by returning although this manager has no highlight
    // material.
    second->SetHighlightAlpha(0.3f);
    // Destroys the whole viewer object, manager included. The second manager is still alive, yet
    // it does not take over as the instance, which becomes null.
    Object::Destroy(&scene.manager->GetSceneObject());
    world.Step();
    EXPECT_EQ(EffectManager::GetInstance(), nullptr);
}

TEST(PositionIndicatorEffect, PointsTowardObjectsOutsideTheDetectAngle) {
    Testing::World world;
    EffectScene scene(world);
    Material& material = *scene.indicator->_positionIndicatorMat;
    SceneObject* target = nullptr;
    world.Build([&] { target = &world.Create("Target"); });
    // The target has no mesh, so any change in the picture can come only from the indicator.
    scene.manager->StartEffect(EffectType::Indicator, *target);

    // Ahead, within 30 degrees: the picture is unchanged.
    target->GetTransform().SetPosition({0.5f, 0, 5});
    // Seen from the camera at z = -5 the target is offset by (0.5, 0, 10), about 3 degrees off the
    // viewing axis.
    world.Step();
    EXPECT_EQ(scene.Changed(), 0);
    // The effect tracks the object even while no dot is drawn for it.
    EXPECT_EQ(scene.indicator->_trackingObject.Get(), &target->GetTransform());

    // Expected positions are in texture coordinates, where a direction component d becomes 0.5 +
    // 0.5 * d. The first case gives about (0.598, 0.010): right of the centre and almost at the
    // bottom. The second direction (0, 5, 5) normalises to 0.707, which gives (0.5, 0.854).
    const struct {
        Vector3 position;
        float x, y;
    } cases[] = {
        // Behind and to the right: from the projection onto the up plane, (1, 0, -5) normalised.
        {{1, 0, -10}, 0.5f + 0.5f / std::sqrt(26.0f), 0.5f - 2.5f / std::sqrt(26.0f)},
        // Above and ahead: the right-plane projection (0, 5, 1) becomes (0, 5, 5).
        {{0, 5, -4}, 0.5f, 0.5f + 0.5f / std::sqrt(2.0f)},
    };
    for (const auto& c : cases) {
        target->GetTransform().SetPosition(c.position);
        world.Step();
        Vector4 at = material.GetVector("_ObjectPosition");
        EXPECT_NEAR(at.x, c.x, 1e-4f);
        EXPECT_NEAR(at.y, c.y, 1e-4f);
        EXPECT_EQ(at.z, 0);
        EXPECT_EQ(at.w, 0);
        // The dot is drawn there.
        int px = static_cast<int>(c.x * Size), py = std::min(Size - 1, static_cast<int>(c.y * Size));
        // With 48 pixels the two cases land on (28, 0) and (24, 40). The std::min above keeps a y
        // of exactly 1, which would give row 48, inside the texture.
        EXPECT_EQ(scene.At(*scene.target, px, py), Color32(0, 255, 0, 255));
    }
}
