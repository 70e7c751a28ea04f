/*
 * Makes two scene transforms reachable from anywhere through a static instance. The instance is
 * set in Awake, so code that runs earlier cannot rely on finding this object.
 */
#pragma once

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/StaticInstance.hpp"
#include "engine/Transform.hpp"

namespace Zyvo::Shell {

// Publishes the mixed-reality rig's playspace and camera; the last one created is the instance.
class HololensReferenceAssigner : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(HololensReferenceAssigner, Engine::SceneBehaviour)
public:
    HololensReferenceAssigner() = default;
    HololensReferenceAssigner(const HololensReferenceAssigner&) = default;

    Engine::Ref<Engine::Transform> _mixedRealityPlayspace;
    Engine::Ref<Engine::Transform> _cameraTransform;

    static HololensReferenceAssigner* INSTANCE() { return _instance.Get(); }
    // Null while no transform is assigned, so callers must check the result.
    Engine::Transform* MixedRealityPlayspace() const { return _mixedRealityPlayspace.Get(); }
    Engine::Transform* CameraTransform() const { return _cameraTransform.Get(); }

    void Awake() override { _instance.Set(this); }

private:
    // Being inline, the member is defined here once for all files that include the header.
    inline static Engine::StaticInstance<HololensReferenceAssigner> _instance;
};

}  // namespace Zyvo::Shell
