/*
 * Turns fingertip positions into pointer events for world-space canvases. In each pass Process
 * picks the closest usable fingertip, SetCurrentPointer moves the hidden camera to it, and a
 * raycast through that camera fills the single event record. IsPointerDown and the previous pass's
 * state then choose between PressDown, Press and Release. Those three hand the pressed and dragged
 * objects to one another through the record, so they rely on being called in that order. Awake
 * creates the record, and Process does nothing before that.
 */
#include "app/shell/ui/CustomTouchInput.hpp"

#include <algorithm>
#include <limits>

#include "app/shell/ui/CustomTouchPointer.hpp"
#include "engine/Console.hpp"
#include "engine/RectTransform.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/EventSystem.hpp"

namespace Zyvo::Shell {
namespace {

using Engine::ExecuteEvents;
using Engine::PointerEventData;
using Engine::SceneObject;

constexpr const char* MissingFieldsMessage =
    "Current touch pointer has missing fields. Did you assign them in the inspector?";

bool Usable(const Engine::Canvas* canvas) {
    return canvas && canvas->GetSceneObject().ActiveInHierarchy() && canvas->Enabled();
}

// The point in the canvas's own frame and whether it lies within the canvas rectangle.
bool InsideRect(const Engine::Canvas& canvas, Engine::Vector3 world, Engine::Vector3& local) {
    // Written even when the result is false, and z is not part of the rectangle test;
    // IsPointerDown reads it as the depth.
    local = canvas.GetTransform().InverseTransformPoint(world);
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(&canvas.GetTransform());
    return rect && rect->GetRect().Contains({local.x, local.y});
}

}  // namespace

CustomTouchPointer* CustomTouchInput::CurrentPointer() const { return _currentPointer.Get(); }

CustomTouchInput* CustomTouchInput::Instance() {
    if (!_instance) _instance = Object::FindObjectOfType<CustomTouchInput>();
    return _instance.Get();
}

void CustomTouchInput::Awake() {
    _eventData = std::make_unique<PointerEventData>(GetEventSystem());
    // Must come before the loop, which hands this camera to the canvases listed in the scene.
    MakeCameraCaster();
    for (const auto& canvas : _canvases) {
        if (canvas) canvas->SetWorldCamera(_cameraCaster.Get());
    }
}

void CustomTouchInput::OnDestroy() {
    // The caster is a scene object of its own and may hang under a pointer's anchor, so it would
    // outlive this module if it were not destroyed here.
    if (Engine::Camera* caster = _cameraCaster.Get()) Object::Destroy(&caster->GetSceneObject());
    // Another module stored as the instance is left in place.
    if (_instance.Get() == this) _instance.Reset();
}

void CustomTouchInput::MakeCameraCaster() {
    // Awake and SetCurrentPointer both call this; an existing caster is kept.
    if (_cameraCaster) return;
    SceneObject& object = SceneObject::Create("CameraCaster");
    Engine::Camera& camera = object.AddComponent<Engine::Camera>();
    camera.fieldOfView = 5;
    camera.nearClipPlane = 0.01f;
    camera.clearFlags = Engine::CameraClearFlags::Nothing;
    // The camera is there to give the raycast its ray, not to draw, so it stays disabled.
    camera.SetEnabled(false);
    _cameraCaster = &camera;
}

void CustomTouchInput::AddTouchCanvas(Engine::Canvas& canvas) {
    canvas.SetWorldCamera(_cameraCaster.Get());
    _canvases.emplace_back(canvas);
}

void CustomTouchInput::RemoveTouchCanvas(Engine::Canvas& canvas) {
    auto it =
        std::find_if(_canvases.begin(), _canvases.end(), [&](const auto& c) { return c.Get() == &canvas; });
    // A canvas added twice needs two removals. The removed canvas keeps its world camera, as only
    // the list changes.
    if (it != _canvases.end()) _canvases.erase(it);
}

void CustomTouchInput::AddTouchPointer(CustomTouchPointer& pointer) {
    // Unlike canvases, a pointer is listed once however often it is added.
    if (std::none_of(_touchPointers.begin(), _touchPointers.end(),
                     [&](const auto& p) { return p.Get() == &pointer; })) {
        _touchPointers.emplace_back(pointer);
    }
}

void CustomTouchInput::RemoveTouchPointer(CustomTouchPointer& pointer) {
    // Also drops references that have become empty, whichever pointer is being removed.
    std::erase_if(_touchPointers, [&](const auto& p) { return p.Get() == &pointer || !p; });
}

void CustomTouchInput::SetCurrentPointer(CustomTouchPointer& pointer) {
    MakeCameraCaster();
    _currentPointer = &pointer;
    _selectedHand = pointer.ControllerSide;
    _pointerTransform = &pointer.GetTransform();
    _eventCameraTransform = pointer.EventCameraTransform();
    if (Engine::Transform* anchor = _eventCameraTransform.Get()) {
        Engine::Transform& caster = _cameraCaster->GetTransform();
        caster.SetParent(anchor, false);
        // With no offset or rotation of its own, the caster sits exactly on the anchor and follows
        // when Process turns the anchor towards the touched point.
        caster.SetLocalPosition(Engine::Vector3::Zero());
        caster.SetLocalRotation(Engine::Quaternion::Identity());
    }
}

bool CustomTouchInput::Misconfigured(CustomTouchPointer& pointer) {
    if (pointer.ControllerSide != Platform::Vr::ControllerHand::None && pointer.EventCameraTransform())
        return false;
    if (std::none_of(_reportedPointers.begin(), _reportedPointers.end(),
                     [&](const auto& p) { return p.Get() == &pointer; })) {
        // Clears out empty references first, so the list does not grow with pointers that are
        // gone.
        std::erase_if(_reportedPointers, [](const auto& p) { return !p; });
        _reportedPointers.emplace_back(pointer);
        Engine::Console::LogError(MissingFieldsMessage, &pointer);
    }
    // The answer is the same on each call; only the log entry is limited to the first.
    return true;
}

bool CustomTouchInput::IsPointerDown(const Engine::Canvas& canvas) const {
    const Engine::Transform* pointer = _pointerTransform.Get();
    if (!pointer || !Usable(&canvas)) return false;
    Engine::Vector3 local;
    // Kept as a separate statement because InsideRect fills local, which the next line reads.
    bool inside = InsideRect(canvas, pointer->Position(), local);
    // Positive z lies past the canvas plane along its forward axis: a fingertip at local z = -0.02
    // hovers, one at 0.01 presses.
    return local.z > 0 && inside;
}

void CustomTouchInput::Process() {
    if (!_eventData) return;
    // 1. The nearest fingertip over a registered canvas.
    float best = std::numeric_limits<float>::max();
    CustomTouchPointer* candidate = nullptr;
    Engine::Canvas* candidateCanvas = nullptr;
    Engine::Vector3 candidatePoint;
    for (const auto& canvasRef : _canvases) {
        Engine::Canvas* canvas = canvasRef.Get();
        if (!Usable(canvas)) continue;
        const Engine::Transform& plane = canvas->GetTransform();
        for (const auto& pointerRef : _touchPointers) {
            CustomTouchPointer* pointer = pointerRef.Get();
            if (!pointer) continue;
            Engine::Vector3 position = pointer->GetTransform().Position(), local;
            if (!InsideRect(*canvas, position, local)) continue;
            Engine::Vector3 normal = plane.Forward();
            // Drops the fingertip straight onto the plane by removing its offset along the normal.
            // For a plane through z = 2 with normal (0, 0, 1), a fingertip at (0.3, 0.1, 1.95) has
            // an offset of -0.05 and lands on (0.3, 0.1, 2), at distance 0.05. The distance has no
            // sign, so a fingertip just behind the plane counts as equally near.
            Engine::Vector3 onPlane =
                position - normal * Engine::Vector3::Dot(position - plane.Position(), normal);
            float distance = Engine::Vector3::Distance(position, onPlane);
            // Misconfigured is asked last, so it logs only pointers that would otherwise have been
            // chosen. A rejected pointer leaves best untouched and cannot shut out a usable one
            // farther away. On equal distances the first one found stays.
            if (distance < best && !Misconfigured(*pointer)) {
                best = distance;
                candidate = pointer;
                candidateCanvas = canvas;
                candidatePoint = onPlane;
            }
        }
    }
    // 2. Nobody near enough: idle, and the press state waits for the finger to come back.
    _currentHoverDistance = best;
    // The limit is inclusive: with the default of 0.1, a fingertip at exactly that distance is
    // still handled.
    if (best > _hoverDistance || !candidate) {
        _isPressed = false;
        return;
    }
    // 3, 4, 5. Aim the caster at the touched point and raycast through its centre.
    SetCurrentPointer(*candidate);
    // Turns the anchor, not the caster, which follows as its child. The anchor exists because
    // Misconfigured rejects pointers without one.
    _eventCameraTransform->LookAt(candidatePoint);
    Engine::Camera& caster = *_cameraCaster;
    PointerEventData& data = *_eventData;
    // The centre of the view is the direction LookAt has just set. The halves are whole pixels: a
    // width of 1081 gives 540.
    data.position = Engine::Vector2(static_cast<float>(caster.PixelWidth() / 2),
                                    static_cast<float>(caster.PixelHeight() / 2));
    // 6, 7, 8.
    if (Engine::EventSystem* system = Engine::EventSystem::current())
        system->RaycastAll(data, m_RaycastResultCache);
    data.pointerCurrentRaycast = FindFirstRaycast(m_RaycastResultCache);
    // Emptied after use, since without a current event system nothing refills it and old hits
    // would count as current.
    m_RaycastResultCache.clear();
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.Get());
    // The drag target comes from an earlier pass, as PressDown and Press set it further down. A
    // new drag thus gets OnBeginDrag in one pass and its first OnDrag in the next.
    ExecuteEvents::Execute<Engine::IDragHandler>(
        data.pointerDrag.Get(), data, [](Engine::IDragHandler& h, PointerEventData& d) { h.OnDrag(d); });
    // 9.
    _isPressed = IsPointerDown(*candidateCanvas);
    // Local depths of -0.01, 0.01, 0.02 and -0.01 in successive passes lead to Release, PressDown,
    // Press and Release. Release also runs in passes that merely hover.
    if (!_isPressed) {
        Release();
    } else if (_lastInputDown) {
        Press();
    } else {
        PressDown();
    }
    // Has to follow the branches: updated earlier, it would equal _isPressed and PressDown would
    // never be reached.
    _lastInputDown = _isPressed.Unwrapped();
}

void CustomTouchInput::PressDown() {
    PointerEventData& data = *_eventData;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    SceneObject* hit = data.pointerPressRaycast.gameObject.Get();
    // The object that handles the click is stored rather than the one hit, so that Release can
    // compare it with the handler found under the finger then.
    SceneObject* pressing = ExecuteEvents::GetEventHandler<Engine::IPointerClickHandler>(hit);
    // ClearAll does not reset this, so it still names the last press after the release.
    _initialPressObject = pressing;
    SetPressingObject(pressing);
    ExecuteEvents::Execute<Engine::IPointerDownHandler>(
        data.pointerPress.Get(), data,
        [](Engine::IPointerDownHandler& h, PointerEventData& d) { h.OnPointerDown(d); });
    // Looked up separately from the click handler, so the pressed and the dragged object may
    // differ.
    SetDraggingObject(ExecuteEvents::GetEventHandler<Engine::IDragHandler>(hit));
    ExecuteEvents::Execute<Engine::IBeginDragHandler>(
        data.pointerDrag.Get(), data,
        [](Engine::IBeginDragHandler& h, PointerEventData& d) { h.OnBeginDrag(d); });
}

// Runs while the finger stays through the plane. It may move the drag to another object but leaves
// pointerPress alone, so the click still belongs to the object first pressed.
void CustomTouchInput::Press() {
    PointerEventData& data = *_eventData;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    SceneObject* dragging =
        ExecuteEvents::GetEventHandler<Engine::IDragHandler>(data.pointerPressRaycast.gameObject.Get());
    // A drag begins once; only a new drag handler under the finger takes it over.
    if (dragging == data.pointerDrag.Get()) return;
    // The old target must hear of the end before SetDraggingObject overwrites it in the record.
    ExecuteEvents::Execute<Engine::IEndDragHandler>(
        data.pointerDrag.Get(), data,
        [](Engine::IEndDragHandler& h, PointerEventData& d) { h.OnEndDrag(d); });
    SetDraggingObject(dragging);
    ExecuteEvents::Execute<Engine::IBeginDragHandler>(
        data.pointerDrag.Get(), data,
        [](Engine::IBeginDragHandler& h, PointerEventData& d) { h.OnBeginDrag(d); });
}

void CustomTouchInput::Release() {
    PointerEventData& data = *_eventData;
    SceneObject* releasing = ExecuteEvents::GetEventHandler<Engine::IPointerClickHandler>(
        data.pointerCurrentRaycast.gameObject.Get());
    SetReleasingObject(releasing);
    // A click needs press and release on the same handler: pressing one button and lifting over
    // another clicks neither. The null test matters when hovering over nothing, where both sides
    // are null and would compare equal.
    if (releasing && data.pointerPress.Get() == releasing) {
        ExecuteEvents::Execute<Engine::IPointerClickHandler>(
            releasing, data,
            [](Engine::IPointerClickHandler& h, PointerEventData& d) { h.OnPointerClick(d); });
    }
    // Goes to the object that was pressed, even if the finger has since left it.
    ExecuteEvents::Execute<Engine::IPointerUpHandler>(
        data.pointerPress.Get(), data,
        [](Engine::IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); });
    ExecuteEvents::Execute<Engine::IEndDragHandler>(
        data.pointerDrag.Get(), data,
        [](Engine::IEndDragHandler& h, PointerEventData& d) { h.OnEndDrag(d); });
    // Comes last because the up and end-drag events take their targets from the record. Once it is
    // cleared, later hovering passes cannot click again.
    ClearAll();
}

void CustomTouchInput::SetPressingObject(SceneObject* pressing) {
    // The record steers the events and the member serves PressingObject(); setting both here keeps
    // them in step.
    _eventData->pointerPress = pressing;
    _pressingObject = pressing;
}

void CustomTouchInput::SetDraggingObject(SceneObject* dragging) {
    _eventData->pointerDrag = dragging;
    _draggingObject = dragging;
}

// Kept in the member only; ClearAll leaves it, so it holds the handler found by the latest
// Release.
void CustomTouchInput::SetReleasingObject(SceneObject* releasing) { _releasingObject = releasing; }

void CustomTouchInput::ClearAll() {
    SetPressingObject(nullptr);
    SetDraggingObject(nullptr);
}

}  // namespace Zyvo::Shell
