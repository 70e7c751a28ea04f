/*
 * Adds up mouse movement into a running yaw and pitch and rebuilds this object's rotation from
 * those totals each frame, on top of a rest pose that Start reads from the scene. Start therefore
 * has to run before the first Update. The keys then move the object along the axes of the rotation
 * just set.
 */
#include "app/shell/CombinedMouseLookAndCameraMove.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Mathf.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "platform/xr/Cursor.hpp"
#include "platform/xr/Input.hpp"

namespace Zyvo::Shell {
namespace {

using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;
using Platform::Xr::Input;

Vector2 PitchAndYaw(const Quaternion& rotation) {
    Vector3 euler = rotation.EulerAngles();
    return {euler.x, euler.y};
}

float Approach(float from, float to, float fraction) {
    return from + (to - from) * std::clamp(fraction, 0.0f, 1.0f);
}

}  // namespace

void CombinedMouseLookAndCameraMove::Start() {
    // Overwrites any value set beforehand; the character direction is replaced only when there is
    // a body.
    targetDirection = PitchAndYaw(GetTransform().LocalRotation());
    if (Engine::SceneObject* body = characterBody.Get())
        targetCharacterDirection = PitchAndYaw(body->GetTransform().LocalRotation());
}

void CombinedMouseLookAndCameraMove::Update() {
    Platform::Xr::Cursor::SetLockState(lockCursor ? Platform::Xr::CursorLockMode::Locked
                                                  : Platform::Xr::CursorLockMode::None);
    const Quaternion target = Quaternion::Euler(targetDirection.x, targetDirection.y, 0);
    const Quaternion character = Quaternion::Euler(targetCharacterDirection.x, targetCharacterDirection.y, 0);

    Vector2 delta(Input::GetAxis("Mouse X") * sensitivity.x * smoothing.x,
                  Input::GetAxis("Mouse Y") * sensitivity.y * smoothing.y);
    // The fraction is per frame, not per second. With sensitivity 2, smoothing 3 and a steady axis
    // value of 1, delta is 6 and the smoothed value goes 0, 2, 3.33 and on towards 6. The zero
    // test avoids a division by zero.
    _smoothMouse.x = Approach(_smoothMouse.x, delta.x, smoothing.x != 0 ? 1 / smoothing.x : 1);
    _smoothMouse.y = Approach(_smoothMouse.y, delta.y, smoothing.y != 0 ? 1 / smoothing.y : 1);
    _mouseAbsolute = _mouseAbsolute + _smoothMouse;
    // The limit is the full arc, so half goes to each side: 180 allows -90 to 90.
    if (clampInDegrees.x < 360)
        _mouseAbsolute.x = std::clamp(_mouseAbsolute.x, -clampInDegrees.x * 0.5f, clampInDegrees.x * 0.5f);

    Engine::Transform& self = GetTransform();
    // Together with the multiplication by target below, this pitches about the rest pose's own
    // right axis.
    self.SetLocalRotation(Quaternion::AngleAxis(-_mouseAbsolute.y, target * Vector3::Right()));
    // Clamped after it was used: the limit acts from the next frame.
    if (clampInDegrees.y < 360)
        _mouseAbsolute.y = std::clamp(_mouseAbsolute.y, -clampInDegrees.y * 0.5f, clampInDegrees.y * 0.5f);
    self.SetLocalRotation(self.LocalRotation() * target);

    if (Engine::SceneObject* body = characterBody.Get()) {
        Engine::Transform& bodyTransform = body->GetTransform();
        bodyTransform.SetLocalRotation(Quaternion::AngleAxis(_mouseAbsolute.x, bodyTransform.Up()) *
                                       character);
    } else {
        // World up has to be read after the pitch is set: expressed in the pitched frame and
        // applied on the right, it makes the yaw turn about the world's vertical.
        Vector3 up = self.InverseTransformDirection(Vector3::Up());
        self.SetLocalRotation(self.LocalRotation() * Quaternion::AngleAxis(_mouseAbsolute.x, up));
    }

    // At speed 5 and a frame of 0.02 s the step is 0.1; opposite keys cancel out.
    const float step = speed * Engine::Time::deltaTime();
    Vector3 move;
    if (Input::GetKey(rightKey)) move.x += step;
    if (Input::GetKey(leftKey)) move.x -= step;
    if (Input::GetKey(backKey)) move.z -= step;
    if (Input::GetKey(fwdKey)) move.z += step;
    if (move.SqrMagnitude() > 0) self.Translate(move, Engine::Space::Self);
}

}  // namespace Zyvo::Shell
