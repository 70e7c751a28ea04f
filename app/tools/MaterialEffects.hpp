#pragma once

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/StaticInstance.hpp"
#include "engine/Vector2.hpp"
#include "engine/graphics/Material.hpp"

namespace Zyvo::Tools {

// Fades the own renderer's material alpha back and forth between two values.
class MaterialAlphaPingPong : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(MaterialAlphaPingPong, Engine::SceneBehaviour)
public:
    float _pingpongSpeed = 1;
    // Lowest and highest alpha.
    Engine::Vector2 _alphaValues{0, 1};
    Engine::Ref<Engine::Material> mat;

    // The alpha at `seconds` of scene time; the low value when both values are equal.
    float AlphaAt(float seconds) const;

    void Start() override;
    void Update() override;
};

// Stretches the tracer texture with the parent's depth scale and scrolls it.
class TracerMat : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(TracerMat, Engine::SceneBehaviour)
public:
    // The first tracer created; a later one takes over only once it is gone.
    static TracerMat* INSTANCE() { return _instance.Get(); }

    float ScaleMultiplier = 2;
    // Per second.
    Engine::Vector2 Scroll{0, 0.05f};
    Engine::Ref<Engine::Material> tracerMat;
    Engine::Vector2 Offset;

    void Awake() override;
    void Update() override;

private:
    inline static Engine::StaticInstance<TracerMat> _instance;
};

}  // namespace Zyvo::Tools
