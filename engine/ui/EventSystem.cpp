#include "engine/ui/EventSystem.hpp"

#include <algorithm>

#include "engine/graphics/detail/FrameHook.hpp"
#include "engine/ui/BaseRaycaster.hpp"
#include "engine/ui/EventHandlers.hpp"

namespace Zyvo::Engine {
namespace {

Ref<EventSystem> currentSystem;
std::vector<Ref<EventSystem>> systems;
Ref<Object> dispatchHook, endFrameHook;

void Dispatch() {
    if (EventSystem* system = EventSystem::current()) system->Tick();
}

}  // namespace

SceneObject* BaseEventData::selectedObject() const {
    return _eventSystem ? _eventSystem->CurrentSelectedGameObject() : nullptr;
}

Camera* PointerEventData::pressEventCamera() const {
    return pointerPressRaycast.module ? pointerPressRaycast.module->EventCamera() : nullptr;
}

Camera* PointerEventData::enterEventCamera() const {
    return pointerCurrentRaycast.module ? pointerCurrentRaycast.module->EventCamera() : nullptr;
}

EventSystem* EventSystem::current() {
    if (!currentSystem) {
        std::erase_if(systems, [](const Ref<EventSystem>& s) { return !s; });
        if (!systems.empty()) currentSystem = systems.back();
    }
    return currentSystem.Get();
}

void EventSystem::SetCurrent(EventSystem* system) { currentSystem = system; }

void EventSystem::OnEnable() {
    systems.emplace_back(this);
    currentSystem = this;
    UpdateModules();
    detail::EnsureFrameHook(dispatchHook, FramePhase::PreUpdate, Dispatch);
    detail::EnsureFrameHook(endFrameHook, FramePhase::EndOfFrame, BaseInput::EndFrame);
}

void EventSystem::OnDisable() {
    std::erase_if(systems, [&](const Ref<EventSystem>& s) { return s.Get() == this || !s; });
    if (currentSystem.Get() == this) currentSystem = systems.empty() ? Ref<EventSystem>() : systems.back();
    if (BaseInputModule* module = _current.Get()) module->DeactivateModule();
    _current = nullptr;
}

void EventSystem::UpdateModules() {
    _modules.clear();
    for (BaseInputModule* module : GetComponents<BaseInputModule>()) {
        if (module->IsActiveAndEnabled()) _modules.emplace_back(module);
    }
}

void EventSystem::SetSelectedGameObject(SceneObject* selected, BaseEventData* data) {
    if (_selecting) return;
    if (selected == _selected.Get()) return;
    _selecting = true;
    BaseEventData own(this);
    BaseEventData& event = data ? *data : own;
    ExecuteEvents::Execute<IDeselectHandler>(_selected.Get(), event,
                                             [](IDeselectHandler& h, BaseEventData& d) { h.OnDeselect(d); });
    _selected = selected;
    ExecuteEvents::Execute<ISelectHandler>(selected, event,
                                           [](ISelectHandler& h, BaseEventData& d) { h.OnSelect(d); });
    _selecting = false;
}

void EventSystem::RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& results) {
    results.clear();
    for (BaseRaycaster* raycaster : BaseRaycaster::Active()) raycaster->Raycast(eventData, results);
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.module != b.module) {
            int pa = a.module->SortOrderPriority(), pb = b.module->SortOrderPriority();
            if (pa != pb) return pa > pb;
            int ra = a.module->RenderOrderPriority(), rb = b.module->RenderOrderPriority();
            if (ra != rb) return ra > rb;
        }
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        if (a.module == b.module && a.depth != b.depth) return a.depth > b.depth;
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.index < b.index;
    });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const BaseInputModule* module = _current.Get();
    return module && module->IsPointerOverGameObject(pointerId);
}

void EventSystem::Start() {
    if (_started) return;
    _started = true;
    if (SceneObject* first = firstSelectedGameObject.Get()) SetSelectedGameObject(first);
}

void EventSystem::Tick() {
    if (!IsActiveAndEnabled()) return;
    Start();
    std::erase_if(_modules, [](const Ref<BaseInputModule>& m) { return !m || !m->IsActiveAndEnabled(); });
    for (const auto& module : _modules) module->UpdateModule();
    BaseInputModule* chosen = nullptr;
    for (const auto& module : _modules) {
        if (module->IsModuleSupported() && module->ShouldActivateModule()) {
            chosen = module.Get();
            break;
        }
    }
    if (chosen != _current.Get()) {
        if (BaseInputModule* old = _current.Get()) old->DeactivateModule();
        _current = chosen;
        if (chosen) chosen->ActivateModule();
    }
    if (chosen) chosen->Process();
}

}  // namespace Zyvo::Engine
