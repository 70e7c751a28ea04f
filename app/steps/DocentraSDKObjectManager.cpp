/*
 * Adds a registry component under the paired name to each listed object still present at Awake,
 * and on destruction empties the whole registry, including entries made elsewhere.
 */
#include "app/steps/DocentraSDKObjectManager.hpp"

#include "app/steps/DocentraSDKObject.hpp"

namespace Zyvo::Work {

void DocentraSDKObjectManager::Awake() {
    _instance.TryClaim(this);
    for (const KVP& pair : _docentraSDKObjects) {
        if (Engine::SceneObject* object = pair.go.Get())
            object->AddComponent<DocentraSDKObject>().Initialize(pair.name);
    }
}

void DocentraSDKObjectManager::OnDestroy() {
    DocentraSDKObject::DisposeAllDocentraSDKObjects();
    _instance.ClearIf(this);
}

}  // namespace Zyvo::Work
