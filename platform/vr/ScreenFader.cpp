/*
 * Moves the fade toward its target by speed times frame time, without overshooting.
 */
#include "platform/vr/ScreenFader.hpp"

#include "engine/Time.hpp"

namespace Zyvo::Platform::Vr {

// Setting both values together also ends a running fade.
void ScreenFader::SetFadeLevel(float level) { _fade = _target = Engine::Mathf::Clamp01(level); }

void ScreenFader::Update() {
    float speed = _target > _fade ? fadeInSpeed : fadeOutSpeed;
    _fade = Engine::Mathf::MoveTowards(_fade, _target, speed * Engine::Time::deltaTime());
}

}  // namespace Zyvo::Platform::Vr
