/*
 * Connects the training joint to the registry object on the same scene object. Awake looks that
 * object up once, and SetValue later passes "SNAPPED" on to it.
 */
#include "app/steps/ZyvoTurnableJoint.hpp"

#include <string_view>

#include "engine/SceneObject.hpp"
#include "training/runtime/ComponentSaveData.hpp"

namespace Zyvo::Work {

void ZyvoTurnableJoint::Awake() {
    Interactions::ZyvoTurnableJoint::Awake();
    _registry = GetComponent<DocentraSDKObject>();
}

void ZyvoTurnableJoint::SetValue(const char* value) {
    // Compares characters, not pointers, so the argument must be a null-terminated string and
    // never null.
    if (std::string_view(value) != "SNAPPED") return;
    if (DocentraSDKObject* registry = _registry.Get()) registry->SetValue(value);
}

std::shared_ptr<Training::ZyvoComponentSaveData> ZyvoTurnableJoint::SaveComponentData(
    Training::ObjectReferenceStructure&, Training::ActivityPartSaveData&,
    std::shared_ptr<Training::ZyvoComponentSaveData> derived) {
    // A record made by a derived class is passed on unchanged; otherwise an empty script record is
    // made.
    return derived ? derived : std::make_shared<Training::SceneBehaviourSaveData>();
}

void ZyvoTurnableJoint::LoadComponentData(const Training::ZyvoComponentSaveData&,
                                          Training::ActivityPartSaveData&,
                                          Training::ObjectReferenceStructure&) {}

}  // namespace Zyvo::Work
