#pragma once

#include <vector>

#include "engine/Component.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/EventData.hpp"
#include "engine/ui/InputModules.hpp"

namespace Zyvo::Engine {

// Dispatches UI input: every frame before Update, its active input module (the first enabled one on its
// object) processes pointers and sends the events; it keeps the selected object. The last one enabled is
// `current`.
class EventSystem : public Behaviour {
    ZYVO_COMPONENT(EventSystem, Behaviour)
public:
    EventSystem() = default;

    static EventSystem* current();
    static void SetCurrent(EventSystem* system);

    int pixelDragThreshold = 10;
    bool sendNavigationEvents = true;
    Ref<SceneObject> firstSelectedGameObject;

    SceneObject* CurrentSelectedGameObject() const { return _selected.Get(); }
    // Sends deselect to the old object and select to the new one; ignored while a selection is under way.
    void SetSelectedGameObject(SceneObject* selected, BaseEventData* data = nullptr);
    bool AlreadySelecting() const { return _selecting; }
    BaseInputModule* CurrentInputModule() const { return _current.Get(); }

    // Every enabled raycaster's hits, best first.
    void RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& results);
    // A pointer (the mouse for -1) is over a UI object.
    bool IsPointerOverGameObject(int pointerId = PointerInputModule::kMouseLeftId) const;

    void UpdateModules();
    // One round of input processing; the frame hook calls it.
    void Tick();

    void OnEnable() override;
    void OnDisable() override;
    void Start();

private:
    // Run-time state; a copy starts without it.
    NotCopied<std::vector<Ref<BaseInputModule>>> _modules;
    NotCopied<Ref<BaseInputModule>> _current;
    NotCopied<Ref<SceneObject>> _selected;
    NotCopied<bool> _selecting;
    NotCopied<bool> _started;
};

}  // namespace Zyvo::Engine
