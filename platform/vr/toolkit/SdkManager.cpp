/*
 * Claims the shared instance slot on Awake, clears it on OnDestroy, and finds the loaded set-up by
 * scanning the list in order, passing over empty references.
 */
#include "platform/vr/toolkit/SdkManager.hpp"

namespace Zyvo::Platform::Vr::Toolkit {

SdkManager::~SdkManager() = default;

void SdkManager::Awake() { _instance.TryClaim(this); }
void SdkManager::OnDestroy() { _instance.ClearIf(this); }

SdkSetup* SdkManager::LoadedSetup() const {
    for (const auto& ref : setups) {
        SdkSetup* setup = ref.Get();
        if (setup && setup->GetSceneObject().ActiveInHierarchy()) return setup;
    }
    return nullptr;
}

}  // namespace Zyvo::Platform::Vr::Toolkit
