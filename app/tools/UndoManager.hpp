#pragma once

#include <vector>

#include "engine/Quaternion.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/Vector3.hpp"

namespace Zyvo::Tools {

// Undo and redo of the drawing tool over three kinds of action: a drawn stroke (0), a pose change of a drawn
// object (1) and a deletion (2). `globalUndo` and `globalRedo` hold the kinds in the order done; each kind
// has its own lists. Local to the client.
class UndoManager : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(UndoManager, Engine::SceneBehaviour)
public:
    static constexpr int StrokeKind = 0;
    static constexpr int PoseKind = 1;
    static constexpr int DeletionKind = 2;

    struct PrevTrans {
        PrevTrans(Engine::Vector3 pos, Engine::Quaternion rot, Engine::Vector3 scale,
                  Engine::SceneObject* selected)
            : Prevpos(pos), Prevrot(rot), Prevscale(scale), SelectedG(selected) {}
        Engine::Vector3 Prevpos;
        Engine::Quaternion Prevrot;
        Engine::Vector3 Prevscale;
        Engine::Ref<Engine::SceneObject> SelectedG;
    };
    struct RedoTrans {
        RedoTrans(Engine::Vector3 pos, Engine::Quaternion rot, Engine::Vector3 scale,
                  Engine::SceneObject* selected)
            : Redopos(pos), Redorot(rot), Redoscale(scale), RSelectedG(selected) {}
        Engine::Vector3 Redopos;
        Engine::Quaternion Redorot;
        Engine::Vector3 Redoscale;
        Engine::Ref<Engine::SceneObject> RSelectedG;
    };

    std::vector<Engine::Ref<Engine::SceneObject>> strokes, redostrokes, del, redodel;
    std::vector<int> globalUndo, globalRedo;
    Engine::Ref<Engine::SceneObject> redoButton;
    Engine::Ref<Engine::Transform> meshexporter;
    Engine::Ref<Engine::SceneObject> tempG;
    std::vector<PrevTrans> prevTrans;
    std::vector<RedoTrans> redoTrans;

    // Undoes the most recent action that can still be undone and moves its kind to the redo side. Entries
    // of an unknown kind, or whose list has nothing left to undo, are dropped on the way.
    void globalUndoer();
    // The mirror image over the redo side.
    void globalRedoer();

    // One action of a kind; false (nothing changed but a stale entry dropped) when there is nothing to undo.
    bool Undoer();
    bool TransUndoer();
    bool DelUndoer();
    bool Redoer();
    bool TransRedoer();
    bool DelRedoer();

    // Appends `ok` to globalRedo and drops the last entry of globalUndo.
    void globalAdd(int ok);
    // Appends `ok` to globalUndo and drops the last entry of globalRedo.
    void globeRedo(int ok);

    // New actions: each appends its record and kind and clears the redo side (strokes undone before can no
    // longer come back and are destroyed).
    void RecordStroke(Engine::SceneObject& stroke);
    // Call before the pose changes.
    void RecordPoseChange(Engine::SceneObject& object);
    // Hides and detaches the object; undo shows it again under `meshexporter`.
    void RecordDeletion(Engine::SceneObject& object);

    // Shows the redo button exactly while there is something to redo.
    void Update() override;

private:
    struct Pose {
        Engine::Vector3 position;
        Engine::Quaternion rotation;
        Engine::Vector3 scale;
    };
    struct Recorded {
        Engine::SceneObject* object;
        Pose pose;
    };
    static Recorded PoseOf(const PrevTrans& record);
    static Recorded PoseOf(const RedoTrans& record);
    template <class From, class To>
    bool ReturnPose(std::vector<From>& from, std::vector<To>& to);
    void Replay(bool undo);
    void ClearRedo();
};

}  // namespace Zyvo::Tools
