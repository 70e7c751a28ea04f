/*
 * Declares a scene component that receives five kinds of pointer event and answers three of them
 * with a pulse; the other two, exit and up, just end the pressed state.
 */
#pragma once

#include "core/NotCopied.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/ui/EventHandlers.hpp"

namespace Zyvo::Shell {

// Pulses the controller of the hand that works the UI when the element is hovered, pressed and clicked.
class HapticSelectable : public Engine::SceneBehaviour,
                         public Engine::IPointerEnterHandler,
                         public Engine::IPointerClickHandler,
                         public Engine::IPointerDownHandler,
                         public Engine::IPointerExitHandler,
                         public Engine::IPointerUpHandler {
    ZYVO_COMPONENT(HapticSelectable, Engine::SceneBehaviour)
public:
    HapticSelectable() = default;

    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnDisable() override;

    // True from the down event until up, exit or disable, so it turns false once the pointer
    // leaves the element, even if the button is still held.
    bool PointerIsDown() const { return _pointerDown; }

private:
    // Amplitude comes first, then duration; both go unchanged to the rumble call of the chosen
    // hand.
    void Pulse(float amplitude, float duration) const;

    NotCopied<bool> _pointerDown;
};

}  // namespace Zyvo::Shell
