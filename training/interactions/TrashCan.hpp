#pragma once

#include <vector>

#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/Collider.hpp"
#include "training/runtime/DocentraSDKObject.hpp"

namespace Zyvo::Interactions {

// Accepts registry objects of its own trash type ("CLEANEDUP", hidden, disposed of) and throws others back.
class TrashCan : public Training::DocentraSDKObject {
    ZYVO_COMPONENT(TrashCan, Training::DocentraSDKObject)
public:
    TrashCan() = default;

    float _force = 5;
    // Where a rejected object is put; it is thrown along this transform's up direction.
    Engine::Ref<Engine::Transform> _direction;

    std::vector<DocentraSDKObject*> ObjectsInTrashCan() const;
    // Announces "CLEANEDUP" again for every accepted object.
    void LoopObjectsInTrashCan();

    void OnTriggerEnter(Engine::Collider& other) override;

private:
    NotCopied<std::vector<Engine::Ref<DocentraSDKObject>>> _objectsInTrashCan;
};

}  // namespace Zyvo::Interactions
