/*
 * Pairs start and end events through one flag: a repeated begin or a stray end raises nothing.
 */
#include "platform/vr/mixedreality/ObjectManipulator.hpp"

namespace Zyvo::Platform::Vr::MixedReality {

ManipulationEventData ObjectManipulator::Data(Engine::Vector3 centroid) const {
    ManipulationEventData data;
    data.ManipulationSource = &GetSceneObject();
    data.PointerCentroid = centroid;
    data.IsNearInteraction = _near;
    return data;
}

void ObjectManipulator::BeginManipulation(Engine::Vector3 pointerCentroid, bool nearInteraction) {
    if (_manipulating || !IsActiveAndEnabled()) return;
    // The state is set before the event is raised, so a listener asking Manipulating() gets true.
    _manipulating = true;
    _near = nearInteraction;
    _centroid = pointerCentroid;
    OnManipulationStarted.Raise(Data(pointerCentroid));
}

void ObjectManipulator::EndManipulation() {
    if (!_manipulating) return;
    _manipulating = false;
    // The end event carries the centroid given at the start, the last one stored.
    OnManipulationEnded.Raise(Data(_centroid));
}

}  // namespace Zyvo::Platform::Vr::MixedReality
