#pragma once

#include "app/shell/InteractionManager.hpp"
#include "platform/vr/mixedreality/ObjectManipulator.hpp"

namespace Zyvo::Shell {

// The HoloLens front end: manipulating an object with the mixed-reality toolkit selects it; input needs no
// enabling. Takes INSTANCE whenever it is created.
class Spatial_InteractionManager : public InteractionManager {
    ZYVO_COMPONENT(Spatial_InteractionManager, InteractionManager)
public:
    Spatial_InteractionManager() = default;

    void InitializeInteractions() override {}
    void EnableInput() override {}
    void DisableInput() override {}
    // This front end holds nothing it could let go of; the room's release requests only log.
    void ReleaseObject() override;

    // Bound in the scene to the manipulation events of the manipulable objects.
    void Spatial_SelectObject(const Platform::Vr::MixedReality::ManipulationEventData& eventData);

    void Awake() override { SetInstance(this); }
};

}  // namespace Zyvo::Shell
