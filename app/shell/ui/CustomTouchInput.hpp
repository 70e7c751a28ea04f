#pragma once

#include <memory>
#include <vector>

#include "core/NotCopied.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventData.hpp"
#include "engine/ui/InputModules.hpp"
#include "platform/vr/ControllerInput.hpp"

namespace Zyvo::Shell {

class CustomTouchPointer;

// Lets tracked fingertips work world-space canvases by touch: the fingertip nearest to a registered canvas
// hovers over it; through the canvas plane it presses; pulled back it releases and clicks. The event system
// raycasts through a hidden camera on the fingertip's event camera anchor, aimed at the touched point.
class CustomTouchInput : public Engine::BaseInputModule {
    ZYVO_COMPONENT(CustomTouchInput, Engine::BaseInputModule)
public:
    CustomTouchInput() = default;

    float _hoverDistance = 0.1f;
    std::vector<Engine::Ref<Engine::Canvas>> _canvases;

    // The stored instance, else the first module among the loaded scene objects (stored then); null for none.
    static CustomTouchInput* Instance();

    float HoverDistance() const { return _hoverDistance; }
    Platform::Vr::ControllerHand SelectedHand() const { return _selectedHand; }
    float CurrentHoverDistance() const { return _currentHoverDistance; }
    CustomTouchPointer* CurrentPointer() const;
    bool IsPressed() const { return _isPressed; }
    // The one event record of every event; null until the module's creation.
    Engine::PointerEventData* EventData() const { return _eventData.get(); }
    Engine::Camera* CameraCaster() const { return _cameraCaster.Get(); }
    Engine::SceneObject* PressingObject() const { return _pressingObject.Get(); }
    Engine::SceneObject* DraggingObject() const { return _draggingObject.Get(); }
    Engine::SceneObject* ReleasingObject() const { return _releasingObject.Get(); }
    Engine::SceneObject* InitialPressObject() const { return _initialPressObject.Get(); }

    // Gives the canvas the camera caster as event camera (none before the module's creation) and lists it;
    // a canvas added twice is listed twice.
    void AddTouchCanvas(Engine::Canvas& canvas);
    // Removes the first occurrence.
    void RemoveTouchCanvas(Engine::Canvas& canvas);
    void AddTouchPointer(CustomTouchPointer& pointer);
    void RemoveTouchPointer(CustomTouchPointer& pointer);

    void SetCurrentPointer(CustomTouchPointer& pointer);
    bool IsPointerDown(const Engine::Canvas& canvas) const;
    void PressDown();
    void Press();
    void Release();
    void SetPressingObject(Engine::SceneObject* pressing);
    void SetDraggingObject(Engine::SceneObject* dragging);
    void SetReleasingObject(Engine::SceneObject* releasing);
    void ClearAll();

    void Awake() override;
    void OnDestroy() override;
    void Process() override;

private:
    void MakeCameraCaster();
    // A pointer that cannot act: no hand or no event camera anchor. Logged once per pointer.
    bool Misconfigured(CustomTouchPointer& pointer);

    NotCopied<Engine::Ref<Engine::SceneObject>> _pressingObject;
    NotCopied<Engine::Ref<Engine::SceneObject>> _draggingObject;
    NotCopied<Engine::Ref<Engine::SceneObject>> _releasingObject;
    NotCopied<Engine::Ref<Engine::Camera>> _cameraCaster;
    NotCopied<Engine::Ref<Engine::SceneObject>> _initialPressObject;
    NotCopied<bool> _lastInputDown;
    NotCopied<std::vector<Engine::Ref<CustomTouchPointer>>> _touchPointers;
    NotCopied<Engine::Ref<Engine::Transform>> _pointerTransform;
    NotCopied<Engine::Ref<Engine::Transform>> _eventCameraTransform;
    NotCopied<Platform::Vr::ControllerHand, Platform::Vr::ControllerHand::None> _selectedHand;
    NotCopied<float> _currentHoverDistance;
    NotCopied<Engine::Ref<CustomTouchPointer>> _currentPointer;
    NotCopied<bool> _isPressed;
    NotCopied<std::unique_ptr<Engine::PointerEventData>> _eventData;
    NotCopied<std::vector<Engine::Ref<CustomTouchPointer>>> _reportedPointers;

    inline static Engine::Ref<CustomTouchInput> _instance;
};

}  // namespace Zyvo::Shell
