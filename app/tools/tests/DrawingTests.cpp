/*
 * Checks how tube and ribbon strokes are built, coloured, finished and undone, and how choosing a
 * brush switches between the two builders. Apart from the smoothing test, the tests make a `Tool`,
 * which resets the brush manager's static state, wires the components together and runs one frame.
 * Points are then fed in by hand, through the tube's draw state or `AddPoint`, and the resulting
 * mesh is checked by its counts and single vertices. Finishing a stroke puts it on the undo list,
 * and a brush change can finish one as a side effect, so the order of the toggles matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tools/BrushManager.hpp"
#include "app/tools/ColorManager.hpp"
#include "app/tools/MeshLineRenderer.hpp"
#include "app/tools/PinchDraw.hpp"
#include "app/tools/SaveInjector.hpp"
#include "app/tools/SmoothedVector3.hpp"
#include "app/tools/UndoManager.hpp"
#include "app/tools/dLineManager.hpp"
#include "engine/Assets.hpp"
#include "engine/graphics/MeshFilter.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "engine/testing/World.hpp"

using namespace Zyvo::Engine;
using namespace Zyvo::Tools;

namespace {

// Vertices in one ring of the tube. The band between two rings is R quads of two triangles, which
// makes 6 x 8 = 48 indices.
constexpr int R = 8;

// Gives the colour manager a known colour. The four channels differ, so a mix-up between them
// would fail the comparison.
class FixedPicker : public SceneBehaviour, public IColorPicker {
    ZYVO_COMPONENT(FixedPicker, SceneBehaviour)
public:
    Color colour = Color(0.2f, 0.4f, 0.6f, 0.8f);
    Color CurrentColor() const override { return colour; }
};

// The drawing tool: brush manager, colours, tube and ribbon builders on one object, undo beside them.
struct Tool {
    // The pointers below refer to objects made through this world and are not deleted here, so
    // they must not be used after the tool is gone.
    Testing::World world;
    SceneObject* con = nullptr;
    PinchDraw* tube = nullptr;
    dLineManager* lines = nullptr;
    BrushManager* brushes = nullptr;
    UndoManager* undo = nullptr;
    SceneObject* strokes = nullptr;
    Image *cylinder = nullptr, *flat = nullptr, *square = nullptr, *retextureImage = nullptr;
    Text* lineText = nullptr;
    SceneObject *lineBreak = nullptr, *cursor = nullptr, *parent = nullptr;

    Tool() {
        // The brush choice and the paint flags are static and outlive a world; without the reset a
        // test would start with the brush the previous one left behind.
        BrushManager::ResetToolState();
        world.Build([&] {
            auto& undoObject = world.Create("Undo");
            undo = &undoObject.AddComponent<UndoManager>();
            strokes = &world.Create("Strokes");
            // This collider is the one that receives the collision mesh of a finished tube.
            strokes->AddComponent<MeshCollider>();
            parent = &world.Create("Drawings");
            con = &world.Create("Pen");
            tube = &con->AddComponent<PinchDraw>([&](PinchDraw& p) {
                // No smoothing: the points given to the tube are used as they are, so vertices can
                // be compared with the raw input.
                p._smoothingDelay = 0;
                p.strokes = strokes;
                p.undoManager = undo;
                p._material = &Assets::Create<Material>("Standard");
            });
            lines = &con->AddComponent<dLineManager>([&](dLineManager& d) {
                // The line manager takes the object that carries the undo component, while the
                // tube above takes the component itself.
                d.UndoManager = &undoObject;
                d.meshparent = &parent->GetTransform();
            });
            auto image = [&](const char* name) { return &world.Create(name).AddComponent<Image>(); };
            cylinder = image("Cylinder");
            flat = image("Flat");
            square = image("Square");
            retextureImage = image("Retexture");
            lineText = &world.Create("LineText").AddComponent<Text>();
            lineBreak = &world.Create("LineBreak");
            cursor = &world.Create("Cursor");
            brushes = &world.Create("Brushes").AddComponent<BrushManager>([&](BrushManager& b) {
                b.con = con;
                b.cursor = cursor;
                b.LineText = lineText;
                b.lineBreak = lineBreak;
                b.cylandarbrush = cylinder;
                b.flatbrush = flat;
                b.squarebrush = square;
                b.retextureIMG = retextureImage;
            });
        });
        // One frame passes before a test reads or drives the components.
        world.Step(1, 0.02);
    }

    // Makes a ribbon on an object of its own with a material of its own, so that a colour change
    // can be traced to this line.
    MeshLineRenderer& NewLine(const char* name) {
        auto& object = world.Create(name);
        object.AddComponent<MeshFilter>();
        object.AddComponent<MeshRenderer>();
        return object.AddComponent<MeshLineRenderer>(
            [](MeshLineRenderer& l) { l.lmat = &Assets::Create<Material>("Standard"); });
    }
};

// Recomputes the normals on a copy and demands equal floats, with no tolerance. However a builder
// keeps its normals up to date while a stroke grows, the result must match a full pass over the
// finished mesh.
void ExpectNormalsAsAFullRecompute(const Mesh& mesh) {
    Mesh copy(mesh);
    copy.RecalculateNormals();
    // Stops here on a mismatch, since the loop below indexes both arrays by the size of one.
    ASSERT_EQ(copy.normals.size(), mesh.normals.size());
    for (std::size_t i = 0; i < copy.normals.size(); ++i) {
        EXPECT_EQ(copy.normals[i].x, mesh.normals[i].x) << i;
        EXPECT_EQ(copy.normals[i].y, mesh.normals[i].y) << i;
        EXPECT_EQ(copy.normals[i].z, mesh.normals[i].z) << i;
    }
}

}  // namespace

TEST(SmoothedVector3, JumpsAfterAResetThenClosesAShareOfTheGap) {
    SmoothedVector3 s(0.01f);
    EXPECT_EQ(s.Update({1, 0, 0}, 0.02f), Vector3(1, 0, 0));
    Vector3 v = s.Update({4, 0, 0}, 0.02f);
    // The share is dt / (dt + delay): 0.02 / 0.03 is two thirds, and two thirds of the gap of 3
    // added to 1 gives 3.
    EXPECT_NEAR(v.x, 1 + 3 * (0.02f / 0.03f), 1e-5f);
    // A frame time of zero jumps to the target instead of standing still.
    EXPECT_EQ(s.Update({9, 9, 9}, 0), Vector3(9, 9, 9));
    // Turns a wanted share per frame back into a delay: one half at 0.02 s needs a delay of 0.02,
    // as 0.02 / (0.02 + 0.02) = 0.5.
    s.SetBlend(0.5f, 0.02f);
    EXPECT_FLOAT_EQ(s.delay, 0.02f);
}

TEST(PinchDraw, FirstPointMakesThreeRingsAndShortMovesAreDropped) {
    Tool tool;
    PinchDraw::DrawState& state = *tool.tube->State();
    SceneObject& object = state.BeginNewLine();
    EXPECT_EQ(object.Name(), "Line Object");
    Mesh* mesh = object.GetComponent<MeshFilter>()->SharedMesh();
    EXPECT_EQ(mesh->Name(), "Line Mesh");
    EXPECT_NE(object.GetComponent<MeshCollider>(), nullptr);
    EXPECT_NE(object.GetComponent<SaveInjector>(), nullptr);

    tool.tube->_minSegmentLength = 100;  // the first point is taken whatever the length
    state.UpdateLine({0, 1, 0});
    // Three rings are 24 vertices with two bands between them, so 2 x 48 = 96 indices, which is 12
    // x R.
    EXPECT_EQ(mesh->vertices.size(), 3u * R);
    EXPECT_EQ(mesh->triangles.size(), 12u * R);
    tool.tube->_minSegmentLength = 0.005f;
    // A move of 0.004 is shorter than the minimum of 0.005 and leaves the mesh alone; the next
    // point, 0.01 from the start, adds one ring.
    state.UpdateLine({0.004f, 1, 0});
    EXPECT_EQ(mesh->vertices.size(), 3u * R);
    state.UpdateLine({0.01f, 1, 0});
    EXPECT_EQ(mesh->vertices.size(), 4u * R);
    EXPECT_EQ(mesh->colors.size(), 4u * R);
    // The last vertex of the first ring reaches u = 1, with v still 0 at the start of the tube.
    EXPECT_EQ(mesh->uv[R - 1], Vector2(1, 0));
}

TEST(PinchDraw, RingNormalsFollowTheFirstSegmentAndCapsAreClosed) {
    // The expected offsets are the cross product of the first segment with the named axis: (0, 1,
    // 0) x (1, 0, 0) = (0, 0, -1) and (1, 0, 0) x (0, 1, 0) = (0, 0, 1). A vertical segment needs
    // the other axis, because its product with world up would be zero.
    struct Case {
        const char* name;
        Vector3 second;
        Vector3 firstVertexOffset;  // of the full ring at the first point, per unit radius
    } cases[] = {
        {"vertical uses world right", {0, 1, 0}, {0, 0, -1}},
        {"horizontal uses world up", {1, 0, 0}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tool tool;
        // Set before the step so that the frame sees the new size. The size is a diameter: 0.4
        // gives the radius of 0.2 used below.
        BrushManager::cursorsize = 0.4f;
        tool.world.Step(1, 0.02);
        PinchDraw::DrawState& state = *tool.tube->State();
        // An earlier stroke elsewhere must not turn the next one's first ring.
        state.BeginNewLine();
        state.UpdateLine({5, 5, 5});
        state.UpdateLine({6, 7, 5});
        state.BeginNewLine();
        state.UpdateLine({0, 0, 0});
        state.UpdateLine(c.second);
        // The line stays open after this call: the points added further down still extend the same
        // mesh.
        Mesh* mesh = state.FinishLine();
        // Vertices 0 to 7 are the collapsed ring of the start cap, so the first full ring begins
        // at index R.
        Vector3 first = mesh->vertices[R];
        EXPECT_NEAR((first - c.firstVertexOffset * 0.2f).Magnitude(), 0, 1e-5f);

        for (Vector3 p :
             {Vector3(1, 1, 0.5f), Vector3(1.5f, 1.2f, 1), Vector3(2, 2, 2), Vector3(2.5f, 2, 3)}) {
            state.UpdateLine(c.second + p);
        }
        const std::size_t n = mesh->vertices.size();
        // The eight vertices of an end ring all lie on the stroke's end point, which closes the
        // tube to a tip at both ends.
        for (int i = 0; i < R; ++i) {
            EXPECT_EQ(mesh->vertices[static_cast<std::size_t>(i)], Vector3::Zero());
            EXPECT_EQ(mesh->vertices[n - R + static_cast<std::size_t>(i)], c.second + Vector3(2.5f, 2, 3));
        }
        ExpectNormalsAsAFullRecompute(*mesh);
        // Copied before finishing again: finishing may tighten the box that grew with the points,
        // but must not widen it.
        Bounds grown = mesh->bounds;
        state.FinishLine();
        EXPECT_LE(mesh->bounds.Size().x, grown.Size().x + 1e-5f);
    }
}

TEST(PinchDraw, PointerbreakerHandsTheTubeToTheCollidersAndUndo) {
    Tool tool;
    PinchDraw::DrawState& state = *tool.tube->State();
    SceneObject& object = state.BeginNewLine();
    tool.tube->firstpointtime = true;
    state.UpdateLine({0, 0, 0});
    state.UpdateLine({0, 0, 1});
    tool.tube->pointerbreaker();
    EXPECT_FALSE(tool.tube->firstpointtime);
    auto collision = tool.strokes->GetComponent<MeshCollider>()->SharedMesh();
    ASSERT_NE(collision, nullptr);
    // Three rings from the first point and one from the second: 32 vertices, the whole tube.
    EXPECT_EQ(collision->Vertices().size(), 4u * R);
    EXPECT_EQ(tool.undo->strokes.size(), 1u);
    EXPECT_EQ(tool.undo->strokes[0].Get(), &object);
    // Undo hides the stroke's object rather than destroying it and takes it off the list, which is
    // why the list is empty at the end of the test.
    tool.undo->globalUndoer();
    EXPECT_FALSE(object.ActiveSelf());

    // With no stroke open it still clears the flag and records nothing.
    tool.tube->pointerbreaker();
    EXPECT_EQ(tool.undo->strokes.size(), 0u);
}

TEST(MeshLineRenderer, PairsBuildADoubleSidedStrip) {
    Tool tool;
    MeshLineRenderer& line = tool.NewLine("Ribbon");
    // Lets a frame pass before `ml` is dereferenced.
    tool.world.Step(1, 0.02);
    Mesh& mesh = *line.ml;
    // A single pair makes no surface, so it is kept back until the next one arrives. Its small z
    // shows up again in the bounds below.
    line.AddPoint({0, 0, 0.001f}, {0, 1, 0});
    EXPECT_TRUE(mesh.vertices.empty());
    line.AddPoint({1, 0, 0}, {1, 1, 0});
    // Two pairs of two points, with a copy for either side: 2 x 2 x 2 = 8 vertices, and one quad
    // per side makes 12 indices.
    EXPECT_EQ(mesh.vertices.size(), 8u);
    EXPECT_EQ(mesh.triangles.size(), 12u);
    // The two copies of a point lie next to each other, one for the front and one for the back, so
    // that the sides can have opposite normals.
    EXPECT_EQ(mesh.vertices[2], Vector3(0, 1, 0));
    EXPECT_EQ(mesh.vertices[3], Vector3(0, 1, 0));
    line.AddPoint({2, 0, 0}, {2, 1, 0});
    line.AddPoint({3, 0, 0}, {3, 1, 0});
    EXPECT_EQ(mesh.vertices.size(), 16u);
    // Three segments of 12 indices.
    EXPECT_EQ(mesh.triangles.size(), 36u);
    // The third pair's front faces join the second pair (vertices 4 to 7) to the new one (8 to 11).
    EXPECT_EQ(std::vector<int>(mesh.triangles.begin() + 12, mesh.triangles.begin() + 24),
              (std::vector<int>{4, 6, 8, 6, 10, 8, 9, 7, 5, 9, 11, 7}));
    // The third pair starts at vertex 8 with v = 0 and the fourth at vertex 12 with v = 1.
    EXPECT_EQ(mesh.uv[8], Vector2(0, 0));
    EXPECT_EQ(mesh.uv[12], Vector2(0, 1));
    EXPECT_EQ(mesh.bounds.Max(), Vector3(3, 1, 0.001f));
    ExpectNormalsAsAFullRecompute(mesh);
    // One point has no partner to form an edge with, so the call is refused.
    EXPECT_THROW(MeshLineRenderer::AddLine(mesh, {{0, 0, 0}}), Zyvo::ArgumentException);
    // The second argument is the number of entries to add, not the new size: 1 + 2 = 3.
    EXPECT_EQ(MeshLineRenderer::resizeVertices({{1, 2, 3}}, 2).size(), 3u);
}

TEST(BrushManager, BrushSelectionTintsEnablesAndFinishesStrokes) {
    // Grey tints the selected brush, white the others.
    const Color grey(0.5f, 0.5f, 0.5f, 1), white(1, 1, 1, 1);
    Tool tool;
    tool.brushes->flatbrushtoggle();
    EXPECT_EQ(BrushManager::brushswitchint, 1);
    EXPECT_EQ(tool.flat->color, grey);
    EXPECT_EQ(tool.cylinder->color, white);
    EXPECT_TRUE(tool.lines->Enabled());
    EXPECT_FALSE(tool.tube->Enabled());
    EXPECT_TRUE(BrushManager::canpaint);

    tool.brushes->LineChoice();
    // The flag is true in point build and goes with the visible line-break button; a second
    // `LineChoice` reverts both.
    EXPECT_TRUE(BrushManager::freeformbool);
    EXPECT_EQ(tool.lineText->GetText(), "Line Type: Point Build");
    EXPECT_TRUE(tool.lineBreak->ActiveSelf());

    // A square line in point build: the tube toggle breaks it with the square branch still on...
    auto squareLines = [&] {
        // Fresh ribbons on each call, because breaking a line hands the previous ones over.
        tool.lines->currLine = &tool.NewLine("Main");
        tool.lines->currLine1 = &tool.NewLine("Side 1");
        tool.lines->currLine2 = &tool.NewLine("Side 2");
        tool.lines->currLine3 = &tool.NewLine("Side 3");
        // Marks a stroke as begun, so that the next brush change has something to finish.
        tool.lines->firstPointtime = true;
        return tool.lines->currLine.Get();
    };
    tool.brushes->squarebrushtoggle();
    MeshLineRenderer* main = squareLines();
    MeshLineRenderer* side = tool.lines->currLine1.Get();
    tool.brushes->CylindarBrushtoggle();
    EXPECT_EQ(side->GetTransform().Parent(), &main->GetTransform());
    EXPECT_EQ(main->GetTransform().Parent(), &tool.parent->GetTransform());
    // Four ribbons give a single undo entry: they count as one stroke.
    EXPECT_EQ(tool.undo->globalUndo, (std::vector<int>{0}));
    EXPECT_FALSE(tool.lines->firstPointtime);
    EXPECT_TRUE(tool.tube->Enabled());
    EXPECT_EQ(tool.cylinder->color, grey);

    // ... the flat toggle changes the brush first, so the extra lines stay where they are.
    tool.brushes->squarebrushtoggle();
    main = squareLines();
    side = tool.lines->currLine1.Get();
    tool.brushes->flatbrushtoggle();
    // Without a parent the side line would not follow `main`, although `main` itself is still
    // handed over.
    EXPECT_EQ(side->GetTransform().Parent(), nullptr);
    EXPECT_EQ(main->GetTransform().Parent(), &tool.parent->GetTransform());

    tool.brushes->deselectAllbrushes();
    EXPECT_EQ(tool.flat->color, white);
    EXPECT_FALSE(tool.lines->Enabled());
    EXPECT_FALSE(tool.tube->Enabled());

    tool.brushes->LineChoice();
    EXPECT_EQ(tool.lineText->GetText(), "Line Type: Freeform");
    EXPECT_FALSE(tool.lineBreak->ActiveSelf());
}

TEST(BrushManager, RetextureModeStopsPaintingAndHidesTheCursor) {
    Tool tool;
    // Turns both builders off first, so that the enabled tube at the end can only come from the
    // `retexture` calls.
    tool.brushes->deselectAllbrushes();
    tool.brushes->retexture();
    EXPECT_TRUE(BrushManager::canRetexture);
    EXPECT_TRUE(BrushManager::couldRetexture);
    EXPECT_FALSE(BrushManager::canpaint);
    EXPECT_FALSE(tool.cursor->ActiveSelf());
    EXPECT_EQ(tool.retextureImage->color, Color(0.5f, 0.5f, 0.5f, 1));
    tool.brushes->retexture();
    EXPECT_TRUE(tool.cursor->ActiveSelf());
    EXPECT_TRUE(BrushManager::canpaint);
    // The tube brush was the active one: it is selected again.
    EXPECT_TRUE(tool.tube->Enabled());
    EXPECT_EQ(tool.cylinder->color, Color(0.5f, 0.5f, 0.5f, 1));
}

TEST(ColorManager, FirstInstanceWinsAndLinesFollowTheColour) {
    Tool tool;
    ColorManager *first = nullptr, *second = nullptr;
    FixedPicker* picker = nullptr;
    tool.world.Build([&] {
        picker = &tool.world.Create("Picker").AddComponent<FixedPicker>();
        first = &tool.world.Create("Colours").AddComponent<ColorManager>(
            [&](ColorManager& c) { c.picker = picker; });
        second = &tool.world.Create("More colours").AddComponent<ColorManager>();
    });
    EXPECT_EQ(ColorManager::Instance(), first);
    // The manager fetches the picker's colour when told of a change.
    first->OnColorChange();
    EXPECT_EQ(first->GetCurrentColor(), picker->colour);

    MeshLineRenderer& line = tool.NewLine("Ribbon");
    tool.lines->currLine = &line;
    tool.world.Step(1, 0.02);
    // A ribbon is coloured through its material during the frame, whereas the tube below writes
    // the colour into its vertices as a point is added.
    EXPECT_EQ(line.lmat->GetMainColor(), picker->colour);

    PinchDraw::DrawState& state = *tool.tube->State();
    SceneObject& stroke = state.BeginNewLine();
    state.UpdateLine({0, 0, 0});
    EXPECT_EQ(stroke.GetComponent<MeshFilter>()->SharedMesh()->colors[0], picker->colour);

    Object::Destroy(first->GetSceneObject());
    tool.world.Step();
    // The second manager does not take over when the first goes: the instance is null.
    EXPECT_EQ(ColorManager::Instance(), nullptr);
    (void)second;
}
