#pragma once

#include <string>
#include <vector>

#include "app/steps/DocentraSDKObject.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Text.hpp"

namespace Zyvo::Work {

// A trigger volume that takes a part out of the learner's hand and sets it down on a fixed anchor. Placing
// writes the zone's own ID into the part's registry value: that is how a step learns the part has arrived.
class PlaceableZone : public DocentraSDKObject {
    ZYVO_COMPONENT(PlaceableZone, DocentraSDKObject)
public:
    PlaceableZone() = default;

    // Set in the scene.
    Engine::Ref<Engine::Transform> _placeObjectsAnchor;
    Engine::Ref<Engine::Text> _label;
    std::string _targetuID;
    bool _destroyWhenPlaced = false;
    bool _forceRelease = true;

    Engine::Transform* PlaceObjectsAnchor() const { return _placeObjectsAnchor.Get(); }
    const std::vector<Engine::Ref<DocentraSDKObject>>& ObjectsInZone() const {
        return _docentraSDKObjectsInZone;
    }

    void InitializeZone(Engine::Transform* anchor, std::string targetID, const std::string& zoneID,
                        bool destroyWhenPlaced, bool forceRelease);
    void SetTargetUID(std::string id) { _targetuID = std::move(id); }
    void PlaceInZone(DocentraSDKObject& object);

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    bool IsTarget(const DocentraSDKObject& object) const {
        return _targetuID.empty() || object.ID() == _targetuID;
    }
    void Forget(const DocentraSDKObject& object);

    // What is inside now; a copy starts empty.
    NotCopied<std::vector<Engine::Ref<DocentraSDKObject>>> _docentraSDKObjectsInZone;
};

}  // namespace Zyvo::Work
