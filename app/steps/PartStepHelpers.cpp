/*
 * Finds a location's zone by its registry ID and brings a part into a step; the visible half can
 * be called on its own for a part that is shown without being activated.
 */
#include "app/steps/PartStepHelpers.hpp"

#include "app/steps/JobHandler.hpp"
#include "engine/SceneObject.hpp"

namespace Zyvo::Work::PartSteps {

PlaceableZone* LocationZone(const std::string& location) {
    DocentraSDKObject* object = DocentraSDKObject::First(location);
    return object ? object->GetSceneObject().GetComponent<PlaceableZone>() : nullptr;
}

void BringPartIn(DocentraSDKObject& object) {
    JobHandler::EnableColliders(object);
    object.Activate();
    SetPartVisible(object);
}

void SetPartVisible(DocentraSDKObject& object) {
    object.GetSceneObject().SetActive(true);
    JobHandler::ShowObject(object);
}

}  // namespace Zyvo::Work::PartSteps
