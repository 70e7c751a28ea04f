#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/graphics/Screen.hpp"
#include "engine/testing/World.hpp"
#include "engine/ui/BaseRaycaster.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"

namespace Zyvo::Engine::UiTesting {

// Records the pointer events an object receives.
class PointerLog : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
    ZYVO_COMPONENT(PointerLog, Behaviour)
public:
    std::vector<std::string> events;
    void OnPointerEnter(PointerEventData&) override { events.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin-drag"); }
    void OnDrag(PointerEventData&) override { events.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { events.push_back("end-drag"); }
    // The events so far, leaving none.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

// An overlay canvas over a 1280 x 720 screen with a graphic raycaster, and an event system with the
// standalone module reading the scripted pointer.
struct UiWorld {
    Testing::World world;
    Canvas* canvas = nullptr;
    EventSystem* events = nullptr;

    UiWorld() {
        BaseInput::ResetScripted();
        world.Build([&] {
            SceneObject& root = world.Create("Canvas");
            canvas = &root.AddComponent<Canvas>();
            root.AddComponent<GraphicRaycaster>();
            SceneObject& system = world.Create("EventSystem");
            events = &system.AddComponent<EventSystem>();
            system.AddComponent<StandaloneInputModule>();
        });
    }
    ~UiWorld() { BaseInput::ResetScripted(); }

    // A UI object under `parent` (the canvas when null), centred at `position` from the parent's centre.
    SceneObject& Element(std::string name, Vector2 position, Vector2 size, Transform* parent = nullptr) {
        SceneObject& object = world.Create(std::move(name));
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetParent(parent ? parent : &canvas->GetTransform(), false);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return object;
    }

    void MoveTo(Vector2 screen) {
        BaseInput::SetMousePosition(screen);
        world.Step();
    }
    void Press() {
        BaseInput::SetMouseButton(0, true);
        world.Step();
    }
    void Release() {
        BaseInput::SetMouseButton(0, false);
        world.Step();
    }
    void Click(Vector2 screen) {
        MoveTo(screen);
        Press();
        Release();
    }
};

// Screen point of a canvas-relative position (the canvas centre is the screen centre).
inline Vector2 OnScreen(Vector2 fromCentre) { return {640 + fromCentre.x, 360 + fromCentre.y}; }

}  // namespace Zyvo::Engine::UiTesting
