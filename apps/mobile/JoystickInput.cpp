/*
 * Pointer down and drag both end in Follow, which writes one clamped deflection to the joystick
 * and the same value, scaled back by the pad's radius, to the knob.
 */
#include "apps/mobile/JoystickInput.hpp"

#include <algorithm>

#include "engine/RectTransform.hpp"
#include "engine/ui/EventData.hpp"
#include "engine/ui/RectTransformUtility.hpp"

namespace Zyvo::Mobile {

void JoystickInput::Follow(const Engine::PointerEventData& data) {
    const auto* pad = dynamic_cast<const Engine::RectTransform*>(&GetTransform());
    if (!pad) return;
    Engine::Vector2 local;
    if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*pad, data.position, nullptr,
                                                                          local))
        return;
    // At least 1, so a pad without width never divides by zero.
    const float radius = std::max(1.0f, pad->GetRect().width / 2);
    Engine::Vector2 deflection{local.x / radius, local.y / radius};
    const float length = deflection.Magnitude();
    // Scales both parts alike, so the direction survives: with radius 100, a finger at (150, 0)
    // gives 1.5 and becomes (1, 0), while (50, 0) stays 0.5.
    if (length > 1) deflection = {deflection.x / length, deflection.y / length};
    if (Shell::TouchJoystick* joystick = _joystick.Get()) joystick->ScaledValue = deflection;
    if (auto* knob = dynamic_cast<Engine::RectTransform*>(_knob.Get())) {
        knob->SetAnchoredPosition({deflection.x * radius, deflection.y * radius});
    }
}

void JoystickInput::OnPointerUp(Engine::PointerEventData&) {
    if (Shell::TouchJoystick* joystick = _joystick.Get()) joystick->ScaledValue = {};
    if (auto* knob = dynamic_cast<Engine::RectTransform*>(_knob.Get())) knob->SetAnchoredPosition({});
}

}  // namespace Zyvo::Mobile
