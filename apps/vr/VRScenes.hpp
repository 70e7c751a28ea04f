#pragma once

#include "apps/common/InputScript.hpp"
#include "engine/Transform.hpp"

namespace Zyvo::Vr {

// The VR player scene (build index 1): the controller input bridge, the rig (play area with the tracked head
// and camera, two tracked controllers with the training's grabbers and their reach spheres, the teleporter
// with the left controller's arc aim held on its thumbstick click, and the rig references), the VR UI
// controller with its loading screen, the VR interaction manager and the networked player blueprint
// "VRPlayer" with the wrist menu on its left hand.
void BuildPlayerScene();

// The learner in a training part: the input bridge and the same rig, standing 0.4 m before the workbench and
// facing it, its hands and teleporter handed to the scene's reference manager once it starts. Returns the
// head, which carries the camera.
Engine::Transform& BuildTrainingRig();

// A running headset display, its tracked head and two controllers with haptics, each at its resting pose.
FrontEnd::Controllers ConnectDevices();

}  // namespace Zyvo::Vr
