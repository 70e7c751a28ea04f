#include "engine/graphics/Animator.hpp"

#include <cmath>

#include "engine/Console.hpp"
#include "engine/Time.hpp"

namespace Zyvo::Engine {

void Animator::AddParameter(std::string name, AnimatorControllerParameterType type) {
    if (Find(name)) return;
    _parameters.push_back({std::move(name), type, 0});
}

void Animator::AddState(std::string name, float length, bool loop) {
    std::string current = _current ? _current->name : std::string();
    _states.push_back({std::move(name), length > 0 ? length : 1.0f, loop});
    // The vector may have moved: find the current state again.
    _current = current.empty() ? nullptr : FindState(current);
}

void Animator::AddTransition(std::string from, std::string to, std::string parameter, float threshold) {
    _transitions.push_back({std::move(from), std::move(to), std::move(parameter), threshold});
}

void Animator::AddEvent(std::string state, float normalizedTime, std::function<void()> action) {
    _events.push_back({std::move(state), normalizedTime, std::move(action)});
}

const Animator::Parameter* Animator::Find(std::string_view name) const {
    for (const Parameter& p : _parameters) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

Animator::Parameter* Animator::Find(std::string_view name, AnimatorControllerParameterType type) {
    for (Parameter& p : _parameters) {
        if (p.name == name && p.type == type) return &p;
    }
    Console::LogWarning("Parameter '" + std::string(name) + "' does not exist.", this);
    return nullptr;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Parameter* p = Find(name, AnimatorControllerParameterType::Float)) p->value = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (Parameter* p = Find(name, AnimatorControllerParameterType::Int)) p->value = static_cast<float>(value);
}
void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* p = Find(name, AnimatorControllerParameterType::Bool)) p->value = value ? 1.0f : 0.0f;
}
void Animator::SetTrigger(std::string_view name) {
    if (Parameter* p = Find(name, AnimatorControllerParameterType::Trigger)) p->value = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* p = Find(name, AnimatorControllerParameterType::Trigger)) p->value = 0;
}
float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = Find(name);
    return p ? p->value : 0.0f;
}
int Animator::GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
bool Animator::GetBool(std::string_view name) const { return GetFloat(name) != 0; }
bool Animator::HasParameter(std::string_view name) const { return Find(name) != nullptr; }

const Animator::State* Animator::FindState(std::string_view name) const {
    for (const State& s : _states) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and builds.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return static_cast<int>(h);
}

bool Animator::HasState(int layer, int stateHash) const {
    if (layer != 0) return false;
    for (const State& s : _states) {
        if (StringToHash(s.name) == stateHash) return true;
    }
    return false;
}

void Animator::Enter(const State& state, float normalizedTime) {
    _current = &state;
    _time = normalizedTime * state.length;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    const State* state = layer == 0 ? FindState(stateName) : nullptr;
    if (!state) {
        Console::LogWarning("Animator.Play: State could not be found: " + std::string(stateName), this);
        return;
    }
    Enter(*state, normalizedTime);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer != 0 || !_current) return info;
    info.name = _current->name;
    info.shortNameHash = StringToHash(_current->name);
    info.length = _current->length;
    info.loop = _current->loop;
    info.normalizedTime = _time / _current->length;
    return info;
}

bool Animator::TakeTransitions(bool atEnd) {
    for (const Transition& t : _transitions) {
        if (!t.from.empty() && (!_current || t.from != _current->name)) continue;
        const State* to = FindState(t.to);
        if (!to || to == _current) continue;
        if (t.parameter.empty()) {
            if (!atEnd || t.from.empty()) continue;
        } else {
            Parameter* p = nullptr;
            for (Parameter& candidate : _parameters) {
                if (candidate.name == t.parameter) p = &candidate;
            }
            if (!p) continue;
            bool holds = p->type == AnimatorControllerParameterType::Trigger ||
                                 p->type == AnimatorControllerParameterType::Bool
                             ? p->value != 0
                             : p->value > t.threshold;
            if (!holds) continue;
            if (p->type == AnimatorControllerParameterType::Trigger) p->value = 0;
        }
        Enter(*to, 0);
        return true;
    }
    return false;
}

void Animator::Awake() {
    if (!_current && !_states.empty()) Enter(_states.front(), 0);
}

void Animator::Update() {
    if (!_current) {
        if (_states.empty()) return;
        Enter(_states.front(), 0);
    }
    TakeTransitions(false);
    const State* state = _current;
    float before = _time / state->length;
    _time += Time::deltaTime() * speed;
    float after = _time / state->length;
    if (!state->loop) after = std::min(after, 1.0f);
    for (const AnimationEvent& e : _events) {
        if (e.state != state->name) continue;
        // Each loop the state passes through counts.
        for (float base = std::floor(before); base <= std::floor(after); base += 1) {
            float at = base + e.time;
            if (at > before && at <= after && (state->loop || base == 0)) e.action();
        }
    }
    if (!state->loop && _time >= state->length) {
        _time = state->length;
        TakeTransitions(true);
    }
}

}  // namespace Zyvo::Engine
