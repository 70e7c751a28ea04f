#pragma once

#include "app/steps/DocentraSDKObject.hpp"
#include "engine/Ref.hpp"
#include "training/interactions/rotating/ZyvoTurnableJoint.hpp"

namespace Zyvo::Work {

// The tool's target point is the same class in both layers.
using Interactions::ZyvoTurnableJointTarget;

// The application layer's turnable joint: the training joint without the runtime's extras. It sets only
// "SNAPPED", on the application's own registry object beside it (the limit events are raised without
// values), never touches the tool's snapped-in flag, moves every collider under the tool (triggers
// included) to the hands-only layer, and keeps no saved state of its own (it is saved as a plain script
// component). The runtime-only settings (negative one-direction rule, ignored angles, tool clamp) stay at
// their defaults, which leave them off.
class ZyvoTurnableJoint : public Interactions::ZyvoTurnableJoint {
    ZYVO_COMPONENT(ZyvoTurnableJoint, Interactions::ZyvoTurnableJoint)
public:
    ZyvoTurnableJoint() = default;
    ZyvoTurnableJoint(const ZyvoTurnableJoint& other) = default;

    std::shared_ptr<Training::ZyvoComponentSaveData> SaveComponentData(
        Training::ObjectReferenceStructure& structure, Training::ActivityPartSaveData& parent,
        std::shared_ptr<Training::ZyvoComponentSaveData> derived) override;
    void LoadComponentData(const Training::ZyvoComponentSaveData& record,
                           Training::ActivityPartSaveData& parent,
                           Training::ObjectReferenceStructure& structure) override;

    void Awake() override;

protected:
    void SetValue(const char* value) override;
    bool KeepsSnappedFlag() const override { return false; }
    bool HandsOnlyForEveryCollider() const override { return true; }

private:
    Engine::Ref<DocentraSDKObject> _registry;
};

}  // namespace Zyvo::Work
