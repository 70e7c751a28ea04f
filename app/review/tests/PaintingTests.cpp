/*
 * Drives the two ways of drawing on a board and reads single pixels back. MarkerPainting moves a
 * marker in front of a quad and looks at the paint map this adds to the board's material; the
 * Whiteboard test sets touch positions by hand and looks at the canvas texture. In both, a
 * position takes effect in the world step that follows it, and a stroke joins the positions of
 * successive frames until contact is broken.
 */
#include <gtest/gtest.h>

#include "app/review/MarkerObject.hpp"
#include "app/review/Whiteboard.hpp"
#include "engine/Assets.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/MeshFilter.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "engine/testing/World.hpp"

using namespace Zyvo::Engine;
using namespace Zyvo::Tools;
using Zyvo::Engine::Testing::World;

namespace {

// A 1 x 1 board at z = 0 facing -z, painted through its second uv set, and a marker 2 cm in front of it whose
// tip ray (along its negative right axis) points into the board.
class MarkerPainting : public ::testing::Test {
protected:
    void SetUp() override {
        world.Build([&] {
            SceneObject& board = world.Create("Board");
            board.SetTag("Whiteboard");
            Mesh quad = Mesh::CreateQuad();
            // With both uv sets equal, a point's paint coordinate follows from its place on the
            // board, which TouchAt relies on.
            quad.uv2 = quad.uv;
            board.AddComponent<MeshFilter>().SetSharedMesh(&Assets::Create<Mesh>(quad));
            board.AddComponent<MeshRenderer>().SetSharedMaterial(&Assets::Create<Material>("Unlit/Texture"));
            board.AddComponent<MeshCollider>().SetSharedMesh(CollisionMesh::FromMesh(quad));
            surface = board.GetComponent<MeshRenderer>();

            auto& brush = Assets::Create<Texture2D>(100, 100);
            brush.Fill(Color::White());
            brush.Apply();
            SceneObject& pen = world.Create("Marker");
            // Right points to -z, so the tip ray along negative right runs to +z: from z = -0.02
            // onto the board at z = 0.
            pen.GetTransform().SetRight(Vector3(0, 0, -1));
            marker = &pen.AddComponent<MarkerObject>([&](MarkerObject& m) {
                m.DrawResolution = Vector2(200, 200);
                m.brushTexture = &brush;
                m.BrushMat = &Assets::Create<Material>("Unlit/Texture");
                m.BrushSize = 10;
            });
        });
        world.Step();
        marker->SetIsInHands(true);
    }

    // Puts the tip over the board point of texture coordinate (u, v).
    void TouchAt(float u, float v) {
        // The quad is centred on the origin, so u = 0.25 lies at x = -0.25 and v = 0.5 at y = 0.
        marker->GetTransform().SetPosition(Vector3(u - 0.5f, v - 0.5f, -0.02f));
        world.Step();
    }
    // One frame a full unit away, out of the tip's reach, so the marker notices that contact has
    // ended.
    void LiftOff() {
        marker->GetTransform().SetPosition(Vector3(0, 0, -1));
        world.Step();
    }
    // Null until the first touch has given the material a paint map, so Painted may be asked only
    // after a touch.
    RenderTexture* PaintMap() const {
        return dynamic_cast<RenderTexture*>(surface->GetMaterial()->GetTexture(MarkerObject::PaintMap));
    }
    // The map starts white, so a dark red channel means paint. On the 200-pixel map (0.25, 0.5) is
    // read at pixel (50, 100).
    bool Painted(float u, float v) const {
        const Color c = PaintMap()->GetPixel(static_cast<int>(u * 200), static_cast<int>(v * 200));
        return c.r < 0.1f;
    }

    World world;
    MarkerObject* marker = nullptr;
    MeshRenderer* surface = nullptr;
};

}  // namespace

TEST_F(MarkerPainting, StampsTheBrushWhereTheTipTouchesAndFillsTheStrokeBetweenFrames) {
    TouchAt(0.25f, 0.5f);
    ASSERT_NE(PaintMap(), nullptr) << "the first touch gives the board a white paint map";
    EXPECT_EQ(PaintMap()->Width(), 200);
    EXPECT_TRUE(Painted(0.25f, 0.5f));
    EXPECT_FALSE(Painted(0.5f, 0.5f));
    EXPECT_FALSE(Painted(0.25f, 0.25f)) << "a 10-pixel stamp stays near the tip";

    TouchAt(0.75f, 0.5f);
    EXPECT_TRUE(Painted(0.75f, 0.5f));
    // The touches are at pixels 50 and 150 and each stamp is 10 wide, so pixel 100 can have been
    // painted only by the fill.
    EXPECT_TRUE(Painted(0.5f, 0.5f)) << "the gap between two stamps is filled";
}

TEST_F(MarkerPainting, LeavingTheBoardOrTheHandStartsANewLine) {
    TouchAt(0.2f, 0.3f);
    LiftOff();
    TouchAt(0.8f, 0.3f);
    EXPECT_TRUE(Painted(0.2f, 0.3f));
    EXPECT_TRUE(Painted(0.8f, 0.3f));
    EXPECT_FALSE(Painted(0.5f, 0.3f)) << "no fill across a jump";

    marker->SetIsInHands(false);
    TouchAt(0.5f, 0.7f);
    EXPECT_FALSE(Painted(0.5f, 0.7f)) << "a marker out of every hand paints nothing";
}

TEST(WhiteboardCanvas, PaintsFromTheSecondFrameOfATouchWithBlocksOrCircles) {
    World world;
    Whiteboard* board = nullptr;
    world.Build([&] {
        SceneObject& canvas = world.Create("Canvas");
        canvas.AddComponent<MeshRenderer>().SetSharedMaterial(&Assets::Create<Material>("Unlit/Texture"));
        board = &canvas.AddComponent<Whiteboard>([](Whiteboard& w) { w.TextureSize = Vector2(100, 100); });
    });
    Texture2D* texture = board->GetTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(board->GetComponent<MeshRenderer>()->GetMaterial()->MainTexture(), texture);
    EXPECT_EQ(texture->GetPixel(50, 50), Color::White());

    // A large pen: square blocks, and a size change rebuilds the block before it is stamped.
    board->SetColor(Color(1, 0, 0, 1));
    board->SetPenSize(20);
    // One colour per pixel of the square block: 20 x 20 = 400.
    EXPECT_EQ(board->color32.size(), 400u);
    board->ToggleTouch(true);
    board->SetTouchPosition(0.3f, 0.3f);
    world.Step();
    EXPECT_EQ(texture->GetPixel(30, 30), Color::White())
        << "the first frame of a touch only takes its position";
    board->SetTouchPosition(0.7f, 0.3f);
    world.Step();
    EXPECT_EQ(texture->GetPixel(65, 25), Color(1, 0, 0, 1));
    // Pixel 45 is 15 from the old touch at 30 and 25 from the new one at 70, more than half a
    // block from either.
    EXPECT_EQ(texture->GetPixel(45, 25), Color(1, 0, 0, 1)) << "filled from the previous frame's block";
    EXPECT_EQ(texture->GetPixel(50, 60), Color::White());

    // A small pen: circles, and the same y convention as the large one.
    board->ToggleTouch(false);
    // A frame with the touch off ends the red stroke; without it the blue one could be joined to
    // it.
    world.Step();
    board->SetPenSize(3);
    board->SetColor(Color(0, 0, 1, 1));
    board->ToggleTouch(true);
    board->SetTouchPosition(0.5f, 0.8f);
    // Two frames, as the first only takes the position and the second paints.
    world.Step(2);
    EXPECT_EQ(texture->GetPixel(49, 79), Color(0, 0, 1, 1));
    // With y turned over, the touch at 80 would land at 20, so this pixel would be blue.
    EXPECT_EQ(texture->GetPixel(49, 19), Color::White());

    // Out of range: nothing, and the stroke state stays.
    const float lastY = board->lastY;
    // At y = 0 part of the pen would lie below the texture.
    board->SetTouchPosition(0.5f, 0.0f);
    world.Step();
    EXPECT_EQ(board->lastY, lastY);
}
