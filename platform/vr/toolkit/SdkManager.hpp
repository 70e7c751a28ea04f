#pragma once

#include <vector>

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/SceneObject.hpp"
#include "engine/StaticInstance.hpp"

namespace Zyvo::Platform::Vr::Toolkit {

// One rig set-up of the older toolkit: its boundaries object (the camera rig's root), headset and
// controllers.
class SdkSetup : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(SdkSetup, Engine::SceneBehaviour)
public:
    SdkSetup() = default;
    SdkSetup(const SdkSetup&) = default;

    Engine::Ref<Engine::SceneObject> boundaries;
    Engine::Ref<Engine::SceneObject> headset;
    Engine::Ref<Engine::SceneObject> leftController;
    Engine::Ref<Engine::SceneObject> rightController;
};

// The older toolkit's manager of rig set-ups; the first one created is the instance. The loaded set-up is the
// first listed one whose object is active.
class SdkManager : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(SdkManager, Engine::SceneBehaviour)
public:
    SdkManager() = default;
    ~SdkManager() override;

    static SdkManager* Instance() { return _instance.Get(); }

    std::vector<Engine::Ref<SdkSetup>> setups;
    SdkSetup* LoadedSetup() const;

    void Awake() override;
    void OnDestroy() override;

private:
    inline static Engine::StaticInstance<SdkManager> _instance;
};

}  // namespace Zyvo::Platform::Vr::Toolkit
