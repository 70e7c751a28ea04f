#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/NotCopied.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/SceneObject.hpp"
#include "engine/StaticInstance.hpp"

namespace Zyvo::Work {

// Gives the parts of a loaded model their registry IDs by the names of their scene objects, from one of two
// lists set in the scene: one for the customer's model files (whose identifier starts with the customer
// prefix) and one for all others.
class HardcodedDocentraSDKObjectSetter : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(HardcodedDocentraSDKObjectSetter, Engine::SceneBehaviour)
public:
    struct NamePairing {
        std::string _Name;
        std::string _DocentraSDKObjectName;
    };

    HardcodedDocentraSDKObjectSetter() = default;

    // The last one created.
    static HardcodedDocentraSDKObjectSetter* INSTANCE() { return _instance.Get(); }

    // Set in the scene.
    std::vector<NamePairing> _pairings;
    std::vector<NamePairing> _customerPairings;
    std::string _customerPrefix = "CUS";

    // Adds a registry object to the first part named by each pairing, searching the created objects and all
    // their descendants, depth first.
    void AddDocentraSDKObjectScripts(const std::vector<Engine::SceneObject*>& createdObjects);
    // The next ID of the chosen list; none past its end.
    std::optional<std::string> GetNext();

    const std::vector<NamePairing>& UsedPairings() const { return _usedPairings; }

    void Awake() override { _instance.Set(this); }
    void OnDestroy() override { _instance.ClearIf(this); }

private:
    // The pairings handed out so far; a copy starts from the first.
    NotCopied<std::vector<NamePairing>> _usedPairings;
    NotCopied<std::size_t> index;
    inline static Engine::StaticInstance<HardcodedDocentraSDKObjectSetter> _instance;
};

}  // namespace Zyvo::Work
