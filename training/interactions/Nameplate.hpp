#pragma once

#include <string>

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/Transform.hpp"
#include "engine/graphics/TextMesh.hpp"
#include "training/interactions/curves/BezierSpline.hpp"

namespace Zyvo::Interactions {

// A floating label; the curve from its object ends at its destination transform.
class Nameplate : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(Nameplate, Engine::SceneBehaviour)
public:
    Nameplate() = default;
    Nameplate(const Nameplate& other) = default;

    Engine::Ref<Engine::Transform> _destinationTransform;

    Engine::Transform* DestinationTransform() const { return _destinationTransform.Get(); }
    // The 3D text on the label's own object; empty without one.
    std::string Text() const;
    void SetText(const std::string& text);
};

// Keeps a label gliding after an anchor, facing away from the learner's head, tied to its object by a curve.
class NameplateAttach : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(NameplateAttach, Engine::SceneBehaviour)
public:
    NameplateAttach() = default;
    NameplateAttach(const NameplateAttach& other) = default;

    Engine::Ref<Nameplate> _nameplate;
    Engine::Ref<Engine::Transform> _lerpTransform;
    Engine::Ref<BezierSpline> _bezier;

    void SetActive(bool active);
    void ChangeText(const std::string& text);

    void Start() override;
    void Update() override;
};

}  // namespace Zyvo::Interactions
