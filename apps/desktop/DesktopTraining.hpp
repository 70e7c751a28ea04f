#pragma once

#include "engine/Transform.hpp"

namespace Zyvo::Desktop {

// The desktop learner in a training part: the camera rig at the bench, turned with the right mouse button
// held and moved with W A S D (the shell's desktop mover), and a hand that the left mouse button works: a
// press on a grabbable takes it, dragging carries it along the pointer at the distance it was taken at (a
// lever follows the hand), and letting go drops it (into a holder it is over). Gives the camera's transform,
// the learner's head.
Engine::Transform& BuildTrainingRig();

}  // namespace Zyvo::Desktop
