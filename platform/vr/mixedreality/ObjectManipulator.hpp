#pragma once

#include "core/Event.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Vector3.hpp"

namespace Zyvo::Platform::Vr::MixedReality {

// What a manipulation event carries: the object manipulated and where the hands or pointers are.
struct ManipulationEventData {
    Engine::Ref<Engine::SceneObject> ManipulationSource;
    Engine::Vector3 PointerCentroid;
    Engine::Vector3 PointerVelocity;
    bool IsNearInteraction = false;
};

// A mixed-reality object that hands can move: a manipulation starts and ends on it (the front end or a test
// says when) and listeners hear of both.
class ObjectManipulator : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(ObjectManipulator, Engine::SceneBehaviour)
public:
    ObjectManipulator() = default;

    Event<const ManipulationEventData&> OnManipulationStarted;
    Event<const ManipulationEventData&> OnManipulationEnded;

    bool Manipulating() const { return _manipulating; }
    void BeginManipulation(Engine::Vector3 pointerCentroid, bool nearInteraction = false);
    void EndManipulation();

private:
    ManipulationEventData Data(Engine::Vector3 centroid) const;
    // Manipulation state; a copy starts idle.
    NotCopied<bool> _manipulating;
    NotCopied<bool> _near;
    NotCopied<Engine::Vector3> _centroid;
};

}  // namespace Zyvo::Platform::Vr::MixedReality
