#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Color.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Vector3.hpp"

namespace Zyvo::Engine {

class Transform;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InOutSine };
enum class LoopType { Restart, Yoyo, Incremental };

// A running tween: a value driven from a start to an end over a duration on the frame clock (scaled time
// unless told otherwise), with easing, a delay, loops and callbacks. A tween bound to an object ends when
// that object is destroyed. Setters return the tween for chaining.
class Tween {
public:
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // -1 loops for ever; a loop count of n plays n times.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Unscaled time when true.
    Tween& SetUpdate(bool ignoreTimeScale);
    Tween& SetTarget(Object* target);
    Tween& OnUpdate(std::function<void()> action);
    Tween& OnComplete(std::function<void()> action);

    // Stops it; with complete, it first jumps to its end (and runs OnComplete).
    void Kill(bool complete = false);
    void Pause() { _paused = true; }
    void Play() { _paused = false; }
    bool IsActive() const { return !_killed; }
    bool IsPlaying() const { return !_killed && !_paused; }
    // Seconds into the current loop.
    float Elapsed() const { return _elapsed; }
    int CompletedLoops() const { return _completedLoops; }

    // Engine internals: advances by `dt`, false once it has ended.
    bool _targetIs(const Object* target) const { return _bound && _target.Get() == target; }
    bool Advance(float scaledDelta, float unscaledDelta);

    Tween(float duration, std::function<void(float)> apply);

private:
    void Apply(float progress);

    float _duration;
    std::function<void(float)> _apply;
    Ease _ease = Ease::OutQuad;
    float _delay = 0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    bool _unscaled = false;
    bool _bound = false;
    Ref<Object> _target;
    std::function<void()> _onUpdate, _onComplete;
    float _elapsed = 0;
    int _completedLoops = 0;
    bool _paused = false;
    bool _killed = false;
};

// The tween service: starts tweens and advances them every frame before Update. Holding the returned
// pointer is safe after the tween has ended.
class Tweens {
public:
    // Drives `setter` with values from `from` to `to`.
    static std::shared_ptr<Tween> To(std::function<void(float)> setter, float from, float to, float duration);
    static std::shared_ptr<Tween> To(std::function<void(Vector3)> setter, Vector3 from, Vector3 to,
                                     float duration);
    static std::shared_ptr<Tween> To(std::function<void(Color)> setter, Color from, Color to, float duration);
    // Transform shortcuts, bound to the transform.
    static std::shared_ptr<Tween> Move(Transform& transform, Vector3 to, float duration);
    static std::shared_ptr<Tween> MoveLocal(Transform& transform, Vector3 to, float duration);
    static std::shared_ptr<Tween> Scale(Transform& transform, Vector3 to, float duration);
    // Turns by `eulerDelta` degrees from the present local rotation.
    static std::shared_ptr<Tween> RotateBy(Transform& transform, Vector3 eulerDelta, float duration);
    // Kills every tween bound to the object; the number killed.
    static int Kill(Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    static int ActiveCount();
    // Easing of a progress in [0, 1].
    static float Evaluate(Ease ease, float t);
};

}  // namespace Zyvo::Engine
