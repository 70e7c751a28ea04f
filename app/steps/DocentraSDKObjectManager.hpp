#pragma once

#include <string>
#include <vector>

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/SceneObject.hpp"
#include "engine/StaticInstance.hpp"

namespace Zyvo::Work {

// Registers the scene objects listed on it under their names; the registry is emptied when it goes.
class DocentraSDKObjectManager : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(DocentraSDKObjectManager, Engine::SceneBehaviour)
public:
    struct KVP {
        Engine::Ref<Engine::SceneObject> go;
        std::string name;
    };

    DocentraSDKObjectManager() = default;

    // The first one created.
    static DocentraSDKObjectManager* INSTANCE() { return _instance.Get(); }

    std::vector<KVP> _docentraSDKObjects;

    void Awake() override;
    void OnDestroy() override;

private:
    inline static Engine::StaticInstance<DocentraSDKObjectManager> _instance;
};

}  // namespace Zyvo::Work
