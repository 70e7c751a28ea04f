#pragma once

#include "core/Event.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/Vector3.hpp"

namespace Zyvo::Engine {
class Collider;
}

namespace Zyvo::Tools {

class Smartboard;

// A slider handle that a finger of the local player drags along its local x, from its start to `Max` units
// further; the value is 0..100 along that travel. Touching it requests the smartboard manager's view, so the
// dragging client becomes the one that streams the sliders to the room.
class Slider_Drag : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(Slider_Drag, Engine::SceneBehaviour)
public:
    static constexpr std::string_view PointerTag = "PointerCollider";

    Engine::Ref<Smartboard> smartboard;
    float Max = 66.6f;
    Zyvo::Event<> OnValueChanged;
    float SliderValue = 0;
    float ServerSliderValue = 0;
    float normalizedValue = 0;
    Engine::Vector3 startPosition, endPosition;
    float multiplier = 0;
    bool canDrag = false;

    void TriggerDrag(float posX);
    float GetNormalizedValue();
    void SetNormalizedValue(float value) { normalizedValue = value; }

    void Start() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    // The finger belongs to the local player: its root object's view is this client's.
    static bool IsLocalFinger(const Engine::Collider& finger);
    static bool ManagerViewIsMine();
};

}  // namespace Zyvo::Tools
