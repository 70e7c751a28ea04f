#pragma once

#include <string>
#include <vector>

#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "engine/graphics/TextMesh.hpp"
#include "training/interactions/CleaningCloth.hpp"
#include "training/interactions/ZyvoGrabbable.hpp"
#include "training/runtime/DocentraSDKObject.hpp"

namespace Zyvo::Interactions {

// A grabbable box that puts a fresh clean cloth in the grabbing hand instead, up to a number of cloths in
// play; beyond that it shows a warning.
class ClothDispenser : public Training::DocentraSDKObject {
    ZYVO_COMPONENT(ClothDispenser, Training::DocentraSDKObject)
public:
    static constexpr const char* FullKey = "Ruim eerst de overige doeken op om proper verder te werken.";
    static constexpr const char* FallbackText = "Clean up the other cloths first.";

    ClothDispenser() = default;

    Engine::Ref<ZyvoGrabbable> _grabbable;
    Engine::Ref<CleaningCloth> _clothBlueprint;
    Engine::Ref<Engine::TextMesh> _infotext;
    Engine::Ref<Engine::Transform> _spawnPos;
    int _maxNumberCloths = 5;
    bool _overrideTrashType = false;
    Engine::Ref<Engine::Transform> _spawnedClothParent;

    // The cloths made and not yet destroyed.
    std::vector<CleaningCloth*> SpawnedCloths();

    void CheckCanSpawnCloth(Training::IZyvoGrabber* grabber, Training::IZyvoGrabbable& grabbable);
    void SpawnClothInHand(Training::IZyvoGrabber* grabber);
    void OnClothGrabbed(CleaningCloth& cloth);
    void DisplayErrorMessage(const std::string& key);
    Engine::Coroutine ShowErrorMessageRoutine(std::string key);

    void Activate() override;
    void Deactivate() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void DropDestroyed();
    void SetAlpha(float alpha);

    // Spawned cloths and the message shown; a copy has spawned none.
    NotCopied<std::vector<Engine::Ref<CleaningCloth>>> _spawnedCloths;
    NotCopied<Engine::CoroutineHandle> _errorMessageRoutine;
    NotCopied<Engine::Ref<ZyvoGrabbable>> _subscribed;
};

}  // namespace Zyvo::Interactions
