/*
 * Chooses one of two pairing lists by the session's file ID, gathers the nested parts below the
 * created objects and registers the first part that matches each pairing. GetNext then walks the
 * chosen list from its start and also returns IDs for which no part was found.
 */
#include "app/steps/HardcodedDocentraSDKObjectSetter.hpp"

#include "app/steps/DocentraSDKObject.hpp"
#include "app/steps/NestedWorkPart.hpp"
#include "app/work/SessionInfo.hpp"
#include "app/work/TrekorerSessionManager.hpp"

namespace Zyvo::Work {

void HardcodedDocentraSDKObjectSetter::AddDocentraSDKObjectScripts(
    const std::vector<Engine::SceneObject*>& createdObjects) {
    std::string fileId;
    if (TrekorerSessionManager* sessions = TrekorerSessionManager::Instance()) {
        if (auto session = sessions->CurrentSessionInfo(); session && session->FileID)
            fileId = *session->FileID;
    }
    // Without a session or file ID no prefix can match, so the general list applies. An empty
    // prefix would match every file and is ruled out first.
    _usedPairings =
        !_customerPrefix.empty() && fileId.starts_with(_customerPrefix) ? _customerPairings : _pairings;
    index = 0;
    std::vector<INestedWorkPart*> parts;
    for (Engine::SceneObject* object : createdObjects) {
        if (!object) continue;
        for (Engine::Transform* at : object->GetComponentsInChildren<Engine::Transform>(true)) {
            if (INestedWorkPart* part = FindNestedPart(at->GetSceneObject())) parts.push_back(part);
        }
    }
    for (const NamePairing& pairing : _usedPairings) {
        // Half-filled pairings are passed over; Initialize would throw on an empty ID.
        if (pairing._Name.empty() || pairing._DocentraSDKObjectName.empty()) continue;
        for (INestedWorkPart* part : parts) {
            Engine::SceneObject& object = part->PartObject();
            if (object.Name() != pairing._Name) continue;
            object.AddComponent<DocentraSDKObject>().Initialize(pairing._DocentraSDKObjectName);
            // Further parts of the same name stay unregistered by this pairing.
            break;
        }
    }
}

std::optional<std::string> HardcodedDocentraSDKObjectSetter::GetNext() {
    if (index >= _usedPairings.size()) return std::nullopt;
    return _usedPairings[index++]._DocentraSDKObjectName;
}

}  // namespace Zyvo::Work
