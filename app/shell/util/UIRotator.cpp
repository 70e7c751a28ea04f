/*
 * Looks up the RectTransform once at start and turns it a little each frame, scaled by frame time:
 * 30 degrees per second over 0.02 s is 0.6 degrees.
 */
#include "app/shell/util/UIRotator.hpp"

#include "engine/Time.hpp"

namespace Zyvo::Shell {

void UIRotator::Start() { rectTransform = GetComponent<Engine::RectTransform>(); }

void UIRotator::Update() {
    if (Engine::RectTransform* rect = rectTransform.Get()) {
        rect->Rotate(Engine::Vector3::Forward(), rotationSpeed * Engine::Time::deltaTime(),
                     Engine::Space::Self);
    }
}

}  // namespace Zyvo::Shell
