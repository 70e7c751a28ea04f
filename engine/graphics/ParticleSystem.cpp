/*
 * Steps particles once per frame and turns the survivors into one mesh of squares. Update calls
 * Simulate, which moves and ages the particles first and then, while playing, emits new ones
 * through Emit. Play, Stop, Pause and Clear only change the state or the list that the next Update
 * reads. The renderer goes through WorldPosition, so it need not know the simulation space.
 */
#include "engine/graphics/ParticleSystem.hpp"

#include <cmath>

#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/graphics/RenderContext.hpp"

namespace Zyvo::Engine {

template <class Action>
void ParticleSystem::ForTree(bool withChildren, Action action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>(true)) action(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& s) {
        // Only a start from Stopped rewinds the clock and reseeds; a paused system goes on where
        // it was. Particles left from before are kept.
        if (s._state == State::Stopped) {
            s._time = 0;
            s._emitDebt = 0;
            s._random.seed(s.randomSeed);
        }
        s._state = State::Playing;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForTree(withChildren, [behavior](ParticleSystem& s) {
        // With StopEmitting the remaining particles live on, since Update keeps simulating a
        // stopped system until its list is empty.
        s._state = State::Stopped;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) s._particles.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& s) {
        if (s._state == State::Playing) s._state = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& s) { s._particles.clear(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (_state == State::Playing || !_particles.empty()) return true;
    if (!withChildren) return false;
    for (const ParticleSystem* s : GetComponentsInChildren<ParticleSystem>(true)) {
        if (s != this && (s->_state == State::Playing || !s->_particles.empty())) return true;
    }
    return false;
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    return _main.simulationSpace == ParticleSystemSimulationSpace::World
               ? p.position
               : GetTransform().TransformPoint(p.position);
}

void ParticleSystem::Emit(int count) {
    std::uniform_real_distribution<float> unit(0, 1);
    bool world = _main.simulationSpace == ParticleSystemSimulationSpace::World;
    const Transform& t = GetTransform();
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < _main.maxParticles; ++i) {
        // The square root spreads directions about evenly over the cone's cross-section instead of
        // crowding them at the axis: at 25 degrees a draw of 0.25 gives 12.5, so a quarter fall
        // within half the angle.
        float spread = _shape.enabled ? _shape.angle * Mathf::Deg2Rad * std::sqrt(unit(_random)) : 0;
        float turn = unit(_random) * 2 * Mathf::PI;
        Vector3 direction{std::sin(spread) * std::cos(turn), std::sin(spread) * std::sin(turn),
                          std::cos(spread)};
        Particle p;
        // In world space the start point is fixed here, so the particle stays behind when the
        // object moves; in local space it follows the transform.
        p.position = world ? t.Position() : Vector3::Zero();
        p.velocity = (world ? t.TransformDirection(direction) : direction) * _main.startSpeed;
        p.remainingLifetime = p.startLifetime = _main.startLifetime;
        p.size = _main.startSize;
        p.color = _main.startColor;
        _particles.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    Vector3 gravity = Vector3(0, -9.81f, 0) * _main.gravityModifier;
    if (_main.simulationSpace == ParticleSystemSimulationSpace::Local) {
        gravity = GetTransform().InverseTransformDirection(gravity);
    }
    for (Particle& p : _particles) {
        // Velocity goes first, so the position already uses the new speed: from rest, 0.1 s of
        // full gravity gives -0.981 and a move of -0.0981.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.remainingLifetime -= dt;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.remainingLifetime <= 0; });
    if (_state != State::Playing) return;
    float before = _time;
    _time += dt;
    float active = _time - _main.startDelay;
    if (active <= 0) return;
    // Reached when loop is switched off or duration shortened during play, as the normal end is
    // caught at the bottom.
    if (!_main.loop && before - _main.startDelay >= _main.duration) {
        _state = State::Stopped;
        return;
    }
    if (_emission.enabled) {
        // The step that crosses the start delay counts only the part after it: delay 1, time 0.95
        // and dt 0.1 give 0.05.
        float emitting = std::min(dt, active);
        if (!_main.loop)
            emitting = std::min(emitting, std::max(0.0f, _main.duration - (before - _main.startDelay)));
        // Fractions of a particle carry over: at rate 10 and 60 steps a second each adds 0.167,
        // one particle every six steps. The small tolerance keeps a sum like 0.99999 from waiting
        // another step.
        _emitDebt += _emission.rateOverTime * emitting;
        int count = static_cast<int>(std::floor(_emitDebt + 1e-4f));
        _emitDebt -= static_cast<float>(count);
        Emit(count);
    }
    if (!_main.loop && active >= _main.duration) _state = State::Stopped;
}

void ParticleSystem::Awake() {
    if (_main.playOnAwake) Play(false);
}

void ParticleSystem::Update() {
    if (_state == State::Paused) return;
    if (_state == State::Stopped && _particles.empty()) return;
    Simulate(Time::deltaTime() * _main.simulationSpeed);
}

Bounds ParticleSystemRenderer::GetBounds() const {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    if (!system || system->Particles().empty()) return Renderer::GetBounds();
    Bounds b(system->WorldPosition(system->Particles().front()), Vector3::Zero());
    for (const auto& p : system->Particles()) b.Encapsulate(system->WorldPosition(p));
    return b;
}

void ParticleSystemRenderer::Render(RenderContext& context) {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    if (!system || system->Particles().empty()) return;
    Vector3 right = context.ViewRight(), up = context.ViewUp();
    Mesh quads;
    for (const auto& p : system->Particles()) {
        Vector3 c = system->WorldPosition(p);
        Vector3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
        // Taken before the insert, so it is the index of this square's first corner; the second
        // particle uses 4, 5, 6 and 4, 6, 7.
        int k = static_cast<int>(quads.vertices.size());
        quads.vertices.insert(quads.vertices.end(), {c - r - u, c - r + u, c + r + u, c + r - u});
        quads.uv.insert(quads.uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        quads.colors.insert(quads.colors.end(), 4, p.color);
        quads.triangles.insert(quads.triangles.end(), {k, k + 1, k + 2, k, k + 2, k + 3});
    }
    RenderContext::Surface surface = RenderContext::Resolve(SharedMaterial(), PropertyBlockFor(0));
    surface.lit = false;
    surface.cull = CullMode::Off;
    // The corners are already in world space, hence the identity matrix.
    context.DrawMesh(quads, 0, Matrix4x4::Identity(), surface);
}

}  // namespace Zyvo::Engine
