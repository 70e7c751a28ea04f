/*
 * Keeps the undo history as paired lists, one pair for each kind of action, plus two lists of
 * kinds that give the order across them. Replay reads the newest kind, runs the step for it, and
 * on success moves the kind to the opposite list. The Record methods feed the undo side and clear
 * the redo side first, so the kinds and the lists they index stay in step.
 */
#include "app/tools/UndoManager.hpp"

#include <algorithm>

#include "engine/Object.hpp"

namespace Zyvo::Tools {
namespace {

using ObjectList = std::vector<Engine::Ref<Engine::SceneObject>>;

// Matches by the object referred to and erases at most one entry; without a match the list stays
// as it is.
void RemoveFirst(ObjectList& list, Engine::SceneObject* object) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& ref) { return ref.Get() == object; });
    if (it != list.end()) list.erase(it);
}

// The last object of the list, or null (the dead entry dropped) when it is empty or destroyed.
Engine::SceneObject* TakeLast(ObjectList& list) {
    // A live object stays in the list here; the caller adds it to the opposite list and then takes
    // it out with RemoveFirst.
    if (list.empty()) return nullptr;
    Engine::SceneObject* object = list.back().Get();
    if (!object) list.pop_back();
    return object;
}

}  // namespace

// The stroke is hidden and detached, not destroyed, because Redoer shows the same object again.
bool UndoManager::Undoer() {
    Engine::SceneObject* stroke = TakeLast(strokes);
    if (!stroke) return false;
    stroke->GetTransform().SetParent(nullptr);
    stroke->SetActive(false);
    redostrokes.emplace_back(stroke);
    RemoveFirst(strokes, stroke);
    return true;
}

bool UndoManager::Redoer() {
    Engine::SceneObject* stroke = TakeLast(redostrokes);
    if (!stroke) return false;
    stroke->SetActive(true);
    strokes.emplace_back(stroke);
    stroke->GetTransform().SetParent(meshexporter.Get());
    RemoveFirst(redostrokes, stroke);
    return true;
}

// The object returns under meshexporter whatever its parent was before, since the deletion records
// no parent.
bool UndoManager::DelUndoer() {
    Engine::SceneObject* object = TakeLast(del);
    if (!object) return false;
    object->GetTransform().SetParent(meshexporter.Get());
    object->SetActive(true);
    redodel.emplace_back(object);
    RemoveFirst(del, object);
    return true;
}

bool UndoManager::DelRedoer() {
    Engine::SceneObject* object = TakeLast(redodel);
    if (!object) return false;
    object->SetActive(false);
    del.emplace_back(object);
    object->GetTransform().SetParent(nullptr);
    RemoveFirst(redodel, object);
    return true;
}

// Takes the last pose record of `from`: when its object lives, records the current pose into `to` and puts
// the object back to the recorded one.
template <class From, class To>
bool UndoManager::ReturnPose(std::vector<From>& from, std::vector<To>& to) {
    // PoseOf copies the values out, so the record can be popped before they are used. It is popped
    // even when its object is gone, which drops the stale entry.
    if (from.empty()) return false;
    auto [object, pose] = PoseOf(from.back());
    from.pop_back();
    if (!object) return false;
    tempG = object;
    Engine::Transform& t = object->GetTransform();
    // The current pose must be read before it is overwritten, as the opposite step returns to it.
    // For an object moved from x = 1 to x = 5, undo stores 5 in redoTrans and sets 1; redo stores
    // 1 in prevTrans and sets 5.
    to.emplace_back(t.Position(), t.Rotation(), t.LocalScale(), object);
    t.SetPosition(pose.position);
    t.SetRotation(pose.rotation);
    t.SetLocalScale(pose.scale);
    return true;
}

UndoManager::Recorded UndoManager::PoseOf(const PrevTrans& r) {
    return {r.SelectedG.Get(), {r.Prevpos, r.Prevrot, r.Prevscale}};
}
UndoManager::Recorded UndoManager::PoseOf(const RedoTrans& r) {
    return {r.RSelectedG.Get(), {r.Redopos, r.Redorot, r.Redoscale}};
}

bool UndoManager::TransUndoer() { return ReturnPose(prevTrans, redoTrans); }

bool UndoManager::TransRedoer() { return ReturnPose(redoTrans, prevTrans); }

void UndoManager::globalAdd(int ok) {
    globalRedo.push_back(ok);
    if (!globalUndo.empty()) globalUndo.pop_back();
}

void UndoManager::globeRedo(int ok) {
    globalUndo.push_back(ok);
    if (!globalRedo.empty()) globalRedo.pop_back();
}

void UndoManager::globalUndoer() { Replay(true); }

void UndoManager::globalRedoer() { Replay(false); }

// At most one action is replayed per call. With globalUndo {0, 1} and the object of the pose
// record destroyed, TransUndoer returns false, the 1 is dropped, and the loop goes on to undo the
// stroke.
void UndoManager::Replay(bool undo) {
    std::vector<int>& history = undo ? globalUndo : globalRedo;
    while (!history.empty()) {
        const int kind = history.back();
        bool done = false;
        switch (kind) {
            case StrokeKind:
                done = undo ? Undoer() : Redoer();
                break;
            case PoseKind:
                done = undo ? TransUndoer() : TransRedoer();
                break;
            case DeletionKind:
                done = undo ? DelUndoer() : DelRedoer();
                break;
            default:
                break;
        }
        if (done) {
            if (undo) {
                // Also pops the entry from the history being read, so the success path needs no
                // pop of its own.
                globalAdd(kind);
            } else {
                globeRedo(kind);
            }
            return;
        }
        // Nothing of that kind to undo or redo: the entry would block every later one.
        history.pop_back();
    }
}

void UndoManager::ClearRedo() {
    // Only undone strokes are destroyed. The objects in redodel were brought back by DelUndoer and
    // are in use in the scene, so just their records go.
    for (auto& stroke : redostrokes) Engine::Object::Destroy(stroke.Get());
    redostrokes.clear();
    redodel.clear();
    redoTrans.clear();
    globalRedo.clear();
}

void UndoManager::RecordStroke(Engine::SceneObject& stroke) {
    ClearRedo();
    strokes.emplace_back(&stroke);
    globalUndo.push_back(StrokeKind);
}

void UndoManager::RecordPoseChange(Engine::SceneObject& object) {
    ClearRedo();
    const Engine::Transform& t = object.GetTransform();
    // Holds the pose as it is at the call, which is the one TransUndoer returns to.
    prevTrans.emplace_back(t.Position(), t.Rotation(), t.LocalScale(), &object);
    globalUndo.push_back(PoseKind);
}

void UndoManager::RecordDeletion(Engine::SceneObject& object) {
    ClearRedo();
    object.SetActive(false);
    object.GetTransform().SetParent(nullptr);
    del.emplace_back(&object);
    globalUndo.push_back(DeletionKind);
}

void UndoManager::Update() {
    if (Engine::SceneObject* button = redoButton.Get()) {
        const bool show = !globalRedo.empty();
        // Compared first, so SetActive is called only on a change and not every frame.
        if (button->ActiveSelf() != show) button->SetActive(show);
    }
}

}  // namespace Zyvo::Tools
