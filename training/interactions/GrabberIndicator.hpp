#pragma once

#include "engine/Color.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/Vector3.hpp"
#include "engine/graphics/SpriteRenderer.hpp"
#include "platform/vr/Grabbable.hpp"

namespace Zyvo::Interactions {

// A sprite hint by a grabbable: shown while the learner's head is near and the item is free to grab, it
// faces the head, fades out toward its largest distance, and grows and changes colour while a hand has the
// item within reach.
class GrabberIndicator : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(GrabberIndicator, Engine::SceneBehaviour)
public:
    GrabberIndicator() = default;

    Engine::Ref<Engine::SpriteRenderer> sprite;
    float _maxDistance = 2;
    float _minDistance = 1.5f;
    Engine::Vector3 minScale;
    Engine::Vector3 maxScale;
    Engine::Color _idleColor = Engine::Color::White();
    Engine::Color _touchedColor = Engine::Color::White();
    Engine::Ref<Platform::Vr::Grabbable> item;
    // Seconds of the idle-to-touched transition, and the position in it.
    float duration = 0.25f;
    NotCopied<float> t;
    NotCopied<float> distance;

    void Start() override;
    void Update() override;
    void ChangeColorAndScale();

private:
    void Hide();
};

}  // namespace Zyvo::Interactions
