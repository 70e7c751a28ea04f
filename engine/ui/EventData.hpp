#pragma once

#include <vector>

#include "engine/Ref.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Vector2.hpp"
#include "engine/Vector3.hpp"

namespace Zyvo::Engine {

class BaseRaycaster;
class Camera;
class EventSystem;

// One object under a pointer, as a raycaster found it.
struct RaycastResult {
    Ref<SceneObject> gameObject;
    BaseRaycaster* module = nullptr;
    float distance = 0;
    int index = 0;
    // Draw order inside the canvas: higher is in front.
    int depth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;
    bool IsValid() const { return gameObject && module; }
    void Clear() { *this = RaycastResult(); }
};

// What every UI event carries: the event system and whether a handler has used it.
class BaseEventData {
public:
    explicit BaseEventData(EventSystem* eventSystem) : _eventSystem(eventSystem) {}
    virtual ~BaseEventData() = default;
    EventSystem* GetEventSystem() const { return _eventSystem; }
    SceneObject* selectedObject() const;
    bool used() const { return _used; }
    void Use() { _used = true; }
    void Reset() { _used = false; }

private:
    EventSystem* _eventSystem;
    bool _used = false;
};

// The state of one pointer (a mouse button or a touch) between frames, handed to pointer handlers.
class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };
    using BaseEventData::BaseEventData;

    int pointerId = 0;
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The objects the pointer is over, innermost first.
    std::vector<Ref<SceneObject>> hovered;
    Ref<SceneObject> pointerEnter;
    // The object that received the press (the handler found up the hierarchy) and the raw hit.
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> rawPointerPress;
    Ref<SceneObject> lastPress;
    Ref<SceneObject> pointerDrag;
    Ref<SceneObject> pointerClick;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    bool dragging = false;
    int clickCount = 0;
    float clickTime = 0;

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0; }
    bool IsScrolling() const { return scrollDelta.SqrMagnitude() > 0; }
    // The camera of the raycaster that hit the pressed or the current object; null for overlay canvases.
    Camera* pressEventCamera() const;
    Camera* enterEventCamera() const;
};

// A navigation or submit event carries the event data alone; axis events carry a direction.
enum class MoveDirection { Left, Up, Right, Down, None };
class AxisEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;
    Vector2 moveVector;
    MoveDirection moveDir = MoveDirection::None;
};

}  // namespace Zyvo::Engine
