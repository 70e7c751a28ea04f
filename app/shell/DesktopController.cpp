/*
 * Turns held keys and mouse movement into direction and rotation inputs and passes them to the
 * NonXRController overloads that take a vector.
 */
#include "app/shell/DesktopController.hpp"

#include "platform/xr/Input.hpp"

namespace Zyvo::Shell {
namespace {

using Platform::Xr::Input;
using Platform::Xr::KeyCode;

// Subtracting two of these gives -1, 0 or 1 per axis; opposite keys held together give 0.
float Held(KeyCode key) { return Input::GetKey(key) ? 1.0f : 0.0f; }

}  // namespace

void DesktopController::UpdatePosition() {
    NonXRController::UpdatePosition(Engine::Vector3(Held(_moveRightKey) - Held(_moveLeftKey),
                                                    Held(_moveUpKey) - Held(_moveDownKey),
                                                    Held(_moveForwardKey) - Held(_moveBackwardKey)));
    // A second, fixed key set is passed on separately, so holding W and the up arrow makes two
    // forward calls in one frame.
    NonXRController::UpdatePosition(Engine::Vector3(Held(KeyCode::RightArrow) - Held(KeyCode::LeftArrow),
                                                    Held(KeyCode::RightControl) - Held(KeyCode::Keypad0),
                                                    Held(KeyCode::UpArrow) - Held(KeyCode::DownArrow)));
}

void DesktopController::UpdateRotation() {
    // The mouse turns the view only while button 1 is held.
    if (!Input::GetMouseButton(1)) return;
    NonXRController::UpdateRotation(Engine::Vector2(Input::GetAxis("Mouse X"), Input::GetAxis("Mouse Y")));
}

}  // namespace Zyvo::Shell
