/*
 * Checks undo and redo of drawn strokes, pose changes and deletions, and the saving of a stroke's
 * mesh. UndoManager keeps the order of actions as a list of kinds, globalUndo, beside lists with
 * the data itself, and an undo moves its action to the redo side. The tests fill these lists
 * through the Record calls or directly, run undos and redos, and compare what is shown and what is
 * left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tools/MeshSerializer.hpp"
#include "app/tools/SaveInjector.hpp"
#include "app/tools/UndoManager.hpp"
#include "core/Exceptions.hpp"
#include "engine/Application.hpp"
#include "engine/Assets.hpp"
#include "engine/graphics/Mesh.hpp"
#include "engine/graphics/MeshFilter.hpp"
#include "engine/testing/World.hpp"

using namespace Zyvo::Engine;
using namespace Zyvo::Tools;

namespace {

// Three drawn strokes a, b, c under the exporter, and a redo button.
struct Drawing {
    Testing::World world;
    UndoManager* undo = nullptr;
    SceneObject* exporter = nullptr;
    SceneObject* button = nullptr;
    SceneObject* stroke[3] = {};

    Drawing() {
        world.Build([&] {
            exporter = &world.Create("Drawings");
            button = &world.Create("Redo");
            for (int i = 0; i < 3; ++i)
                stroke[i] =
                    &world.Create(std::string(1, static_cast<char>('a' + i)), &exporter->GetTransform());
            undo = &world.Create("Undo").AddComponent<UndoManager>([&](UndoManager& u) {
                u.meshexporter = &exporter->GetTransform();
                u.redoButton = button;
            });
        });
    }

    // The names of the strokes that are shown, in order.
    std::string Shown() const {
        std::string shown;
        for (SceneObject* s : stroke) {
            if (s->ActiveSelf()) shown += s->Name();
        }
        return shown;
    }
    // U undoes and R redoes; other letters are ignored. All operations run in one frame, and the
    // world steps once after them.
    void Run(const std::string& ops) {
        for (char op : ops) {
            if (op == 'U') undo->globalUndoer();
            if (op == 'R') undo->globalRedoer();
        }
        world.Step();
    }
};

}  // namespace

TEST(UndoManager, StrokeHistoriesAsTables) {
    struct Case {
        const char* name;
        std::vector<int> strokes;  // indices of a, b, c in the shown list
        std::vector<int> globalUndo;
        const char* ops;
        const char* shown;
        std::vector<int> undoAfter, redoAfter;
        bool redoButton;
    } cases[] = {
        {"undo undo redo", {0, 1}, {0, 0}, "UUR", "ac", {0}, {0}, true},
        {"undo everything and more", {0, 1}, {0, 0}, "UUU", "c", {}, {0, 0}, true},
        {"redo everything", {0, 1}, {0, 0}, "UURR", "abc", {0, 0}, {}, false},
        {"unknown kind is dropped", {0, 1}, {0, 9}, "U", "ac", {}, {0}, true},
        {"empty stroke list does not desync", {0}, {0, 0, 0}, "UU", "bc", {}, {0}, true},
        {"nothing to undo", {}, {}, "UR", "abc", {}, {}, false},
    };
    // In the first row two undos hide b and then a, and the redo brings back the one undone last,
    // a. So "ac" is shown and one entry is left on each side. Stroke c is in no row's list and
    // stays visible throughout.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drawing d;
        for (int i : c.strokes) d.undo->strokes.emplace_back(d.stroke[i]);
        // Set directly, so that a row can hold kinds and strokes that do not match: with three
        // kinds and one stroke, the second undo drops both leftover kinds without adding to the
        // redo side.
        d.undo->globalUndo = c.globalUndo;
        d.Run(c.ops);
        EXPECT_EQ(d.Shown(), c.shown);
        EXPECT_EQ(d.undo->globalUndo, c.undoAfter);
        EXPECT_EQ(d.undo->globalRedo, c.redoAfter);
        EXPECT_EQ(d.button->ActiveSelf(), c.redoButton);
    }
}

TEST(UndoManager, UndoneStrokesAreDetachedAndComeBackUnderTheExporter) {
    Drawing d;
    d.undo->RecordStroke(*d.stroke[1]);
    d.Run("U");
    EXPECT_EQ(d.stroke[1]->GetTransform().Parent(), nullptr);
    EXPECT_EQ(d.undo->redostrokes.size(), 1u);
    d.Run("R");
    EXPECT_EQ(d.stroke[1]->GetTransform().Parent(), &d.exporter->GetTransform());
    EXPECT_TRUE(d.stroke[1]->ActiveSelf());
}

TEST(UndoManager, PosesAndDeletionsGoBackAndForth) {
    Drawing d;
    Transform& a = d.stroke[0]->GetTransform();
    a.SetPosition({1, 2, 3});
    // Called before the move, because it stores the pose the object has now.
    d.undo->RecordPoseChange(*d.stroke[0]);
    a.SetPosition({5, 0, 0});
    a.SetRotation(Quaternion::Euler(0, 90, 0));
    a.SetLocalScale({2, 2, 2});
    // Recording a deletion also hides the object, so c needs no further call.
    d.undo->RecordDeletion(*d.stroke[2]);
    EXPECT_EQ(d.Shown(), "ab");

    d.Run("U");
    EXPECT_EQ(d.Shown(), "abc");
    EXPECT_EQ(d.stroke[2]->GetTransform().Parent(), &d.exporter->GetTransform());
    d.Run("U");
    EXPECT_EQ(a.Position(), Vector3(1, 2, 3));
    EXPECT_EQ(a.LocalScale(), Vector3(1, 1, 1));
    EXPECT_EQ(d.undo->tempG.Get(), d.stroke[0]);
    // Redo returns to the pose held just before the undo, so the undo has to store it;
    // RecordPoseChange only saw (1, 2, 3).
    d.Run("R");
    EXPECT_EQ(a.Position(), Vector3(5, 0, 0));
    EXPECT_EQ(a.LocalScale(), Vector3(2, 2, 2));
    EXPECT_NEAR(Quaternion::Angle(a.Rotation(), Quaternion::Euler(0, 90, 0)), 0, 0.01f);
    d.Run("R");
    EXPECT_EQ(d.Shown(), "ab");
    EXPECT_EQ(d.undo->globalUndo, (std::vector<int>{1, 2}));
}

TEST(UndoManager, ANewActionClearsTheRedoSideAndDeadEntriesAreSkipped) {
    Drawing d;
    d.undo->RecordStroke(*d.stroke[0]);
    d.undo->RecordStroke(*d.stroke[1]);
    d.Run("U");
    // A Ref tests false once its object is destroyed, which a plain pointer could not show.
    Ref<SceneObject> undone = d.stroke[1];
    d.undo->RecordStroke(*d.stroke[2]);
    d.world.Step();
    EXPECT_TRUE(d.undo->globalRedo.empty());
    EXPECT_FALSE(undone);  // it could never come back

    // Records of an object that is gone are dropped; the undo reaches the stroke before them.
    d.undo->RecordPoseChange(*d.stroke[2]);
    Object::Destroy(d.stroke[2]);
    d.world.Step();
    // One undo passes three records: the pose and the stroke of the destroyed c are dropped, then
    // a is hidden. Only the last reaches the redo side, hence the single 0.
    d.Run("U");
    EXPECT_TRUE(d.undo->prevTrans.empty());
    EXPECT_FALSE(d.stroke[0]->ActiveSelf());
    EXPECT_TRUE(d.undo->globalUndo.empty());
    EXPECT_EQ(d.undo->globalRedo, (std::vector<int>{0}));
}

TEST(SaveInjector, MakesTheBlobOfItsMeshAndThePoseMatrix) {
    Testing::World world;
    SaveInjector* saver = nullptr;
    world.Build([&] {
        auto& stroke = world.Create("Line Object");
        stroke.GetTransform().SetPosition({1, 2, 3});
        stroke.GetTransform().SetLocalScale({2, 2, 2});
        auto& mesh = Assets::Create<Mesh>(Mesh::CreateCube());
        stroke.AddComponent<MeshFilter>().SetSharedMesh(&mesh);
        saver = &stroke.AddComponent<SaveInjector>();
    });
    const auto& blob = saver->SaveMesh();
    EXPECT_EQ(&blob, &saver->feedSave);
    // The cube has four vertices for each of its six faces, since corners are not shared between
    // faces.
    EXPECT_EQ(MeshSerializer::ReadMeshData(blob).vertices.size(), 24u);
    EXPECT_EQ(blob[4], 0x0B);  // no tangents unless asked
    EXPECT_TRUE(world.Console().Contains(
        LogType::Log, "Saved Line Object mesh to " + Application::DataPath() + "/SerializedMesh.data"));
    Matrix4x4 m = saver->trsSave();
    // Scale applies before translation: (1, 0, 0) * 2 + (1, 2, 3) = (3, 2, 3).
    EXPECT_EQ(m.MultiplyPoint(Vector3(1, 0, 0)), Vector3(3, 2, 3));

    // feedSave still holds the earlier blob; a missing mesh must throw instead of handing that out
    // again.
    saver->GetSceneObject().GetComponent<MeshFilter>()->SetSharedMesh(nullptr);
    EXPECT_THROW(saver->SaveMesh(), Zyvo::ArgumentNullException);
}
