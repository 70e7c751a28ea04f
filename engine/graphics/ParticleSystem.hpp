#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/SceneBehaviour.hpp"
#include "engine/graphics/Renderer.hpp"

namespace Zyvo::Engine {

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

// Emits particles on the frame clock from the object's position along its forward axis within a cone,
// moves them with their speed and gravity and ends them after their lifetime. Seeded, so runs repeat.
// A ParticleSystemRenderer on the same object draws them.
class ParticleSystem : public SceneBehaviour {
    ZYVO_COMPONENT(ParticleSystem, SceneBehaviour)
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        float startDelay = 0.0f;
        float startLifetime = 5.0f;
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        Color startColor = Color::White();
        float gravityModifier = 0.0f;
        int maxParticles = 1000;
        bool playOnAwake = true;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        float simulationSpeed = 1.0f;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;
    };
    struct ShapeModule {
        bool enabled = true;
        // Half-angle of the cone in degrees; 0 emits straight ahead.
        float angle = 25.0f;
        float radius = 1.0f;
    };
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float remainingLifetime = 0;
        float startLifetime = 0;
        float size = 1;
        Color color = Color::White();
    };

    ParticleSystem() = default;

    MainModule& main() { return _main; }
    EmissionModule& emission() { return _emission; }
    ShapeModule& shape() { return _shape; }
    std::uint32_t randomSeed = 1;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits now, whether playing or not.
    void Emit(int count);
    bool IsPlaying() const { return _state == State::Playing; }
    bool IsStopped() const { return _state == State::Stopped && _particles.empty(); }
    bool IsPaused() const { return _state == State::Paused; }
    // Alive, or emitting, or (for children) any child alive.
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    float GetTime() const { return _time; }
    const std::vector<Particle>& Particles() const { return _particles; }
    // Particles in world space.
    Vector3 WorldPosition(const Particle& p) const;

    void Awake() override;
    void Update() override;

private:
    enum class State { Stopped, Playing, Paused };
    template <class Action>
    void ForTree(bool withChildren, Action action);
    void Simulate(float dt);

    MainModule _main;
    EmissionModule _emission;
    ShapeModule _shape;
    // Simulation state; a copy starts stopped, empty and freshly seeded.
    NotCopied<State> _state;
    NotCopied<float> _time;
    NotCopied<float> _emitDebt;
    NotCopied<std::vector<Particle>> _particles;
    NotCopied<std::mt19937, 1u> _random;
};

// Draws the particles of the object's particle system as camera-facing squares in their colour.
class ParticleSystemRenderer : public Renderer {
    ZYVO_COMPONENT(ParticleSystemRenderer, Renderer)
public:
    ParticleSystemRenderer() = default;
    ParticleSystemRenderer(const ParticleSystemRenderer&) = default;
    bool IsTransparent() const override { return true; }
    Bounds GetBounds() const override;
    void Render(RenderContext& context) override;
};

}  // namespace Zyvo::Engine
