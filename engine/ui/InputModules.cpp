/*
 * Turns mouse and touch state into pointer events on scene objects. Each frame
 * StandaloneInputModule::Process updates the selected object, then handles the touches or, without
 * touches, the mouse. A PointerEventData per pointer id lives across frames in m_PointerData and
 * carries press, drag and hover state; a raycast refreshes what lies under the pointer, and the
 * press, move and drag steps compare that with the stored state to choose which events to send.
 * The press step comes first, since its release part clears the drag that the drag step would
 * otherwise continue.
 */
#include "engine/ui/InputModules.hpp"

#include <algorithm>

#include "engine/Time.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/EventSystem.hpp"

namespace Zyvo::Engine {

EventSystem* BaseInputModule::GetEventSystem() const { return GetComponent<EventSystem>(); }

void BaseInputModule::OnEnable() {
    if (EventSystem* system = GetEventSystem()) system->UpdateModules();
}

void BaseInputModule::OnDisable() {
    if (EventSystem* system = GetEventSystem()) system->UpdateModules();
}

RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& candidates) {
    for (const RaycastResult& r : candidates) {
        if (r.gameObject) return r;
    }
    return {};
}

namespace {
// Nearest ancestor the two share, an object counting as its own: for Panel/Button and Panel/Label
// it is Panel, for Panel and Panel/Button also Panel. Null when either is null or they sit in
// separate trees.
SceneObject* CommonRoot(SceneObject* a, SceneObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* t = &a->GetTransform(); t; t = t->Parent()) {
        for (Transform* u = &b->GetTransform(); u; u = u->Parent()) {
            if (t == u) return &t->GetSceneObject();
        }
    }
    return nullptr;
}

template <class Handler, class Call>
void Send(SceneObject* target, PointerEventData& data, Call call) {
    ExecuteEvents::Execute<Handler>(target, data, call);
}
}  // namespace

// Walks from the old target up to the shared ancestor with exits, then from the new one with
// enters, child before parent. From Panel/Button to Panel/Label, Button gets an exit and Label an
// enter while Panel hears nothing. When either target is null, everything in the hovered list gets
// an exit instead.
void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnterTarget) {
    auto exit = [](IPointerExitHandler& h, PointerEventData& d) { h.OnPointerExit(d); };
    auto enter = [](IPointerEnterHandler& h, PointerEventData& d) { h.OnPointerEnter(d); };
    if (!newEnterTarget || !data.pointerEnter) {
        // Taken out of the record first, so a handler that changes data.hovered does not disturb
        // this loop.
        std::vector<Ref<SceneObject>> hovered = std::move(data.hovered);
        data.hovered.clear();
        for (auto& h : hovered) Send<IPointerExitHandler>(h.Get(), data, exit);
        if (!newEnterTarget) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter.Get() == newEnterTarget) return;
    SceneObject* root = CommonRoot(data.pointerEnter.Get(), newEnterTarget);
    if (SceneObject* old = data.pointerEnter.Get()) {
        for (Transform* t = &old->GetTransform(); t; t = t->Parent()) {
            if (root && &root->GetTransform() == t) break;
            SceneObject* object = &t->GetSceneObject();
            Send<IPointerExitHandler>(object, data, exit);
            std::erase_if(data.hovered, [&](const Ref<SceneObject>& h) { return h.Get() == object || !h; });
        }
    }
    // Set between the two walks: exit handlers still see the old target, enter handlers the new
    // one.
    data.pointerEnter = newEnterTarget;
    for (Transform* t = &newEnterTarget->GetTransform(); t && &t->GetSceneObject() != root; t = t->Parent()) {
        SceneObject* object = &t->GetSceneObject();
        Send<IPointerEnterHandler>(object, data, enter);
        data.hovered.emplace_back(object);
    }
}

// ----- PointerInputModule -----

void PointerInputModule::MouseState::SetButtonState(PointerEventData::InputButton button,
                                                    FramePressState state, PointerEventData* data) {
    MouseButtonEventData& entry = _buttons[static_cast<int>(button)];
    entry.buttonState = state;
    entry.buttonData = data;
}

PointerInputModule::MouseButtonEventData& PointerInputModule::MouseState::GetButtonState(
    PointerEventData::InputButton button) {
    return _buttons[static_cast<int>(button)];
}

bool PointerInputModule::MouseState::AnyPressesThisFrame() const {
    return std::any_of(std::begin(_buttons), std::end(_buttons),
                       [](const auto& b) { return b.PressedThisFrame(); });
}

bool PointerInputModule::MouseState::AnyReleasesThisFrame() const {
    return std::any_of(std::begin(_buttons), std::end(_buttons),
                       [](const auto& b) { return b.ReleasedThisFrame(); });
}

// A found record also returns false, so the result tells a pointer's first frame, not success. The
// address handed out stays valid as other ids are added, until RemovePointerData erases this one.
bool PointerInputModule::GetPointerData(int id, PointerEventData*& data, bool create) {
    auto it = m_PointerData.find(id);
    if (it != m_PointerData.end()) {
        data = it->second.get();
        return false;
    }
    if (!create) {
        data = nullptr;
        return false;
    }
    auto created = std::make_unique<PointerEventData>(GetEventSystem());
    created->pointerId = id;
    data = created.get();
    m_PointerData[id] = std::move(created);
    return true;
}

void PointerInputModule::RemovePointerData(int id) { m_PointerData.erase(id); }

PointerInputModule::FramePressState PointerInputModule::StateForMouseButton(int buttonId) const {
    // Both can be true when a quick click falls within one frame; the state must keep both halves
    // or the click is lost.
    bool pressed = Input().GetMouseButtonDown(buttonId), released = Input().GetMouseButtonUp(buttonId);
    if (pressed && released) return FramePressState::PressedAndReleased;
    if (pressed) return FramePressState::Pressed;
    if (released) return FramePressState::Released;
    return FramePressState::NotChanged;
}

// Copies what the buttons share as one cursor; press, click and drag fields are left out, as each
// button tracks its own.
void PointerInputModule::CopyFromTo(const PointerEventData& from, PointerEventData& to) {
    to.position = from.position;
    to.delta = from.delta;
    to.scrollDelta = from.scrollDelta;
    to.pointerCurrentRaycast = from.pointerCurrentRaycast;
    to.pointerEnter = from.pointerEnter;
}

PointerInputModule::MouseState& PointerInputModule::GetMousePointerEventData(int id) {
    (void)id;
    PointerEventData* left = nullptr;
    bool created = GetPointerData(kMouseLeftId, left, true);
    left->Reset();
    Vector2 position = Input().MousePosition();
    // A new record has no earlier position, so it starts at the current one and its first delta is
    // zero.
    if (created) left->position = position;
    // Needs the old position, so it comes before the overwrite: from (10, 5) to (14, 5) gives (4,
    // 0).
    left->delta = position - left->position;
    left->position = position;
    left->scrollDelta = Input().MouseScrollDelta();
    left->button = PointerEventData::InputButton::Left;
    if (EventSystem* system = GetEventSystem()) system->RaycastAll(*left, m_RaycastResultCache);
    left->pointerCurrentRaycast = FindFirstRaycast(m_RaycastResultCache);
    m_RaycastResultCache.clear();

    PointerEventData *right = nullptr, *middle = nullptr;
    GetPointerData(kMouseRightId, right, true);
    CopyFromTo(*left, *right);
    right->button = PointerEventData::InputButton::Right;
    GetPointerData(kMouseMiddleId, middle, true);
    CopyFromTo(*left, *middle);
    middle->button = PointerEventData::InputButton::Middle;

    m_MouseState.SetButtonState(PointerEventData::InputButton::Left, StateForMouseButton(0), left);
    m_MouseState.SetButtonState(PointerEventData::InputButton::Right, StateForMouseButton(1), right);
    m_MouseState.SetButtonState(PointerEventData::InputButton::Middle, StateForMouseButton(2), middle);
    return m_MouseState;
}

// Answers from the stored hover target, not a new raycast; an unknown id, such as that of a lifted
// finger, gives false.
bool PointerInputModule::IsPointerOverGameObject(int pointerId) const {
    auto it = m_PointerData.find(pointerId);
    return it != m_PointerData.end() && it->second->pointerEnter;
}

void PointerInputModule::ProcessMove(PointerEventData& data) {
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.Get());
}

void PointerInputModule::DeselectIfSelectionChanged(SceneObject* currentOverGo, BaseEventData& data) {
    EventSystem* system = GetEventSystem();
    if (!system) return;
    SceneObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    // Pressing inside the selected object keeps it selected; anything else, including a press that
    // finds no select handler, clears the selection. The new object is not selected here.
    if (selectable != system->CurrentSelectedGameObject()) system->SetSelectedGameObject(nullptr, &data);
}

// The press part runs before the release part, so PressedAndReleased gives a whole click in one
// call. The press part records who was pressed, clicked and may be dragged; the release part
// compares that with what lies under the pointer now.
void PointerInputModule::ProcessMousePress(MouseButtonEventData& buttonData) {
    PointerEventData& data = *buttonData.buttonData;
    SceneObject* over = data.pointerCurrentRaycast.gameObject.Get();
    if (buttonData.PressedThisFrame()) {
        data.eligibleForClick = true;
        data.delta = {};
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        // Comes before pointer-down, so an object selected by a down handler is not deselected
        // again.
        DeselectIfSelectionChanged(over, data);
        SceneObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            over, data, [](IPointerDownHandler& h, PointerEventData& d) { h.OnPointerDown(d); });
        SceneObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        if (!pressed) pressed = click;
        float now = Time::unscaledTime();
        // Time runs from press to press on the same object: presses at 1.00, 1.25 and 1.60 count
        // 1, 2, 1, as the last gap is 0.35. lastPress is kept on release for this comparison.
        if (pressed && pressed == data.lastPress.Get() && now - data.clickTime < 0.3f) {
            ++data.clickCount;
        } else {
            data.clickCount = 1;
        }
        data.clickTime = now;
        data.pointerPress = pressed;
        data.rawPointerPress = over;
        data.pointerClick = click;
        data.lastPress = pressed;
        data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
        if (SceneObject* drag = data.pointerDrag.Get()) {
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                drag, data, [](IInitializePotentialDragHandler& h, PointerEventData& d) {
                    h.OnInitializePotentialDrag(d);
                });
        }
    }
    if (buttonData.ReleasedThisFrame()) {
        ExecuteEvents::Execute<IPointerUpHandler>(
            data.pointerPress.Get(), data,
            [](IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); });
        SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        SceneObject* click = data.pointerClick.Get();
        // Pressing one button and releasing over another gives the first its pointer-up but
        // neither a click. ProcessDrag also clears eligibleForClick when a drag takes over from a
        // press.
        if (click && click == clickHandler && data.eligibleForClick) {
            ExecuteEvents::Execute<IPointerClickHandler>(
                click, data, [](IPointerClickHandler& h, PointerEventData& d) { h.OnPointerClick(d); });
        }
        SceneObject* drag = data.pointerDrag.Get();
        if (drag && data.dragging) {
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(
                over, data, [](IDropHandler& h, PointerEventData& d) { h.OnDrop(d); });
        }
        // Cleared after the drop but before the end of the drag: OnEndDrag finds no pressed
        // object, while dragging and pointerDrag are still set.
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
        data.pointerClick = nullptr;
        if (drag && data.dragging) {
            ExecuteEvents::Execute<IEndDragHandler>(
                drag, data, [](IEndDragHandler& h, PointerEventData& d) { h.OnEndDrag(d); });
        }
        data.dragging = false;
        data.pointerDrag = nullptr;
        if (over != data.pointerEnter.Get()) {
            HandlePointerExitAndEnter(data, nullptr);
            HandlePointerExitAndEnter(data, over);
        }
    }
}

void PointerInputModule::ProcessDrag(PointerEventData& data) {
    SceneObject* drag = data.pointerDrag.Get();
    if (!data.IsPointerMoving() || !drag) return;
    if (!data.dragging) {
        EventSystem* system = GetEventSystem();
        float threshold = system ? static_cast<float>(system->pixelDragThreshold) : 10.0f;
        // Distance from the press point, squared to save a root: with a threshold of 10, moving
        // (6, 8) gives 100 and starts the drag, (6, 7) gives 85 and does not. A handler can clear
        // useDragThreshold in OnInitializePotentialDrag to start at the first movement.
        if (!data.useDragThreshold ||
            (data.pressPosition - data.position).SqrMagnitude() >= threshold * threshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(
                drag, data, [](IBeginDragHandler& h, PointerEventData& d) { h.OnBeginDrag(d); });
            data.dragging = true;
        }
    }
    if (!data.dragging) return;
    // A drag owned by another object, such as a list around the pressed button, cancels the press:
    // the button gets its pointer-up and no click follows. When both are the same object, the
    // press stays.
    if (data.pointerPress.Get() != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(
            data.pointerPress.Get(), data,
            [](IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(drag, data,
                                         [](IDragHandler& h, PointerEventData& d) { h.OnDrag(d); });
}

// ----- StandaloneInputModule -----

void StandaloneInputModule::Process() {
    // First, so typed text reaches the object selected before this frame's presses change the
    // selection.
    SendUpdateEventToSelectedObject();
    if (!ProcessTouchEvents() && Input().MousePresent()) ProcessMouseEvent();
}

PointerEventData& StandaloneInputModule::GetTouchPointerEventData(const BaseInput::TouchPoint& touch,
                                                                  bool& pressed, bool& released) {
    using Phase = BaseInput::TouchPoint::Phase;
    PointerEventData* data = nullptr;
    bool created = GetPointerData(touch.fingerId, data, true);
    data->Reset();
    // An unknown finger counts as pressed even if its first phase was missed.
    pressed = created || touch.phase == Phase::Began;
    released = touch.phase == Phase::Ended || touch.phase == Phase::Canceled;
    if (created) data->position = touch.position;
    data->delta = pressed ? Vector2() : touch.position - data->position;
    data->position = touch.position;
    data->button = PointerEventData::InputButton::Left;
    if (touch.phase == Phase::Canceled) {
        // Nothing under the finger means its release cannot complete a click or a drop.
        data->pointerCurrentRaycast.Clear();
    } else {
        if (EventSystem* system = GetEventSystem()) system->RaycastAll(*data, m_RaycastResultCache);
        data->pointerCurrentRaycast = FindFirstRaycast(m_RaycastResultCache);
        m_RaycastResultCache.clear();
    }
    return *data;
}

void StandaloneInputModule::ProcessTouchPress(PointerEventData& data, bool pressed, bool released) {
    // A finger enters where it lands and leaves when it lifts; in between it is a pressed mouse button.
    if (pressed) HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.Get());
    MouseButtonEventData button;
    button.buttonData = &data;
    button.buttonState = pressed && released ? FramePressState::PressedAndReleased
                         : pressed           ? FramePressState::Pressed
                         : released          ? FramePressState::Released
                                             : FramePressState::NotChanged;
    ProcessMousePress(button);
    if (released) HandlePointerExitAndEnter(data, nullptr);
}

bool StandaloneInputModule::ProcessTouchEvents() {
    const BaseInput& input = Input();
    if (!input.TouchSupported() || input.TouchCount() == 0) return false;
    for (int i = 0; i < input.TouchCount(); ++i) {
        BaseInput::TouchPoint touch = input.GetTouch(i);
        bool pressed = false, released = false;
        PointerEventData& data = GetTouchPointerEventData(touch, pressed, released);
        ProcessTouchPress(data, pressed, released);
        if (released) {
            // Last use of the record: data refers into the map and dangles after this. The same
            // finger id later starts as a new press.
            RemovePointerData(touch.fingerId);
        } else {
            ProcessMove(data);
            ProcessDrag(data);
        }
    }
    return true;
}

// True when the handler used the event, as InputField does while focused; Process ignores the
// result.
bool StandaloneInputModule::SendUpdateEventToSelectedObject() {
    EventSystem* system = GetEventSystem();
    SceneObject* selected = system ? system->CurrentSelectedGameObject() : nullptr;
    if (!selected) return false;
    BaseEventData data(system);
    ExecuteEvents::Execute<IUpdateSelectedHandler>(
        selected, data, [](IUpdateSelectedHandler& h, BaseEventData& d) { h.OnUpdateSelected(d); });
    return data.used();
}

void StandaloneInputModule::ProcessMouseEvent(int id) {
    MouseState& mouse = GetMousePointerEventData(id);
    MouseButtonEventData& left = mouse.GetButtonState(PointerEventData::InputButton::Left);
    ProcessMousePress(left);
    ProcessMove(*left.buttonData);
    ProcessDrag(*left.buttonData);
    // The move step is left to the left button's record, which tracks hover for the mouse.
    for (auto button : {PointerEventData::InputButton::Right, PointerEventData::InputButton::Middle}) {
        MouseButtonEventData& other = mouse.GetButtonState(button);
        ProcessMousePress(other);
        ProcessDrag(*other.buttonData);
    }
    PointerEventData& data = *left.buttonData;
    if (data.IsScrolling()) {
        // The wheel goes to what lies under the pointer, not to the selected object.
        SceneObject* target =
            ExecuteEvents::GetEventHandler<IScrollHandler>(data.pointerCurrentRaycast.gameObject.Get());
        ExecuteEvents::Execute<IScrollHandler>(target, data,
                                               [](IScrollHandler& h, PointerEventData& d) { h.OnScroll(d); });
    }
}

}  // namespace Zyvo::Engine
