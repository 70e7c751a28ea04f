#pragma once

#include "engine/RectTransform.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"

namespace Zyvo::Shell {

// Spins its UI element about its own z axis.
class UIRotator : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(UIRotator, Engine::SceneBehaviour)
public:
    UIRotator() = default;
    UIRotator(const UIRotator&) = default;

    // Degrees per second.
    float rotationSpeed = 30;

    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::RectTransform> rectTransform;
};

}  // namespace Zyvo::Shell
