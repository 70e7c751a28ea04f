#pragma once

#include <string>

#include "app/steps/DocentraSDKObject.hpp"
#include "app/steps/PlaceableZone.hpp"

namespace Zyvo::Work::PartSteps {

// The zone of a location: the placeable zone on the first registry object of the ID, or null.
PlaceableZone* LocationZone(const std::string& location);
// Colliders on, active in the step, the scene object active and its renderers on.
void BringPartIn(DocentraSDKObject& object);
void SetPartVisible(DocentraSDKObject& object);

}  // namespace Zyvo::Work::PartSteps
