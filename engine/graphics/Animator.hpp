#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SceneBehaviour.hpp"

namespace Zyvo::Engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorStateInfo {
    std::string name;
    int shortNameHash = 0;
    // Whole loops plus the fraction of the current one.
    float normalizedTime = 0;
    float length = 0;
    bool loop = false;
    bool IsName(std::string_view stateName) const { return name == stateName; }
};

// Named parameters and states of an animated object. The scene declares them (AddParameter, AddState,
// AddTransition); the animator then plays one state per layer on the frame clock, takes the transitions
// whose condition holds (a trigger is used up by the transition it fires), runs the animation events that
// its state's time passes and, at the end of a state that does not loop, its exit transition. Setting an
// undeclared parameter logs a warning and changes nothing.
class Animator : public SceneBehaviour {
    ZYVO_COMPONENT(Animator, SceneBehaviour)
public:
    Animator() = default;

    float speed = 1.0f;

    void AddParameter(std::string name, AnimatorControllerParameterType type);
    // The first state added is the default one.
    void AddState(std::string name, float length = 1.0f, bool loop = false);
    // From `from` ("" for any state) to `to` when the parameter holds: a trigger set, a bool true, or a
    // number above `threshold`. An empty parameter makes an exit transition, taken at the end of `from`.
    void AddTransition(std::string from, std::string to, std::string parameter = {}, float threshold = 0);
    // `action` runs when the state's normalised time passes `normalizedTime` (0..1) in any loop.
    void AddEvent(std::string state, float normalizedTime, std::function<void()> action);

    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    bool HasParameter(std::string_view name) const;
    int ParameterCount() const { return static_cast<int>(_parameters.size()); }

    // Starts the named state now; an unknown name logs a warning.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0);
    void CrossFade(std::string_view stateName, float transitionDuration, int layer = 0) {
        (void)transitionDuration;
        Play(stateName, layer);
    }
    bool HasState(int layer, int stateHash) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

    static int StringToHash(std::string_view name);

    void Awake() override;
    void Update() override;

private:
    struct Parameter {
        std::string name;
        AnimatorControllerParameterType type;
        float value = 0;
    };
    struct State {
        std::string name;
        float length;
        bool loop;
    };
    struct Transition {
        std::string from, to, parameter;
        float threshold;
    };
    struct AnimationEvent {
        std::string state;
        float time;
        std::function<void()> action;
    };
    Parameter* Find(std::string_view name, AnimatorControllerParameterType type);
    const Parameter* Find(std::string_view name) const;
    const State* FindState(std::string_view name) const;
    void Enter(const State& state, float normalizedTime);
    bool TakeTransitions(bool atEnd);

    std::vector<Parameter> _parameters;
    std::vector<State> _states;
    std::vector<Transition> _transitions;
    std::vector<AnimationEvent> _events;
    // Playback state (the current state points into this animator's own list); a copy starts in none.
    NotCopied<const State*> _current;
    NotCopied<float> _time;
};

}  // namespace Zyvo::Engine
