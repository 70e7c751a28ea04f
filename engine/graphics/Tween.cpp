/*
 * Keeps the started tweens in one list and moves them on once a frame. Start makes sure the frame
 * hook exists and adds the tween; the hook runs AdvanceAll, which calls Advance on each and erases
 * those that have ended. Advance turns time into progress, and Apply turns progress into the eased
 * value passed to the setter. Killing only marks a tween, and the next pass removes it. The list
 * has no lock, so all of this belongs on one thread.
 */
#include "engine/graphics/Tween.hpp"

#include <cmath>
#include <list>

#include "engine/Console.hpp"
#include "engine/Mathf.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/graphics/detail/FrameHook.hpp"

namespace Zyvo::Engine {
namespace {

// A list keeps each tween's address while others come and go.
std::list<std::shared_ptr<Tween>> running;
// Empty before the first tween and again once the hook object is gone; Start takes that as the
// sign to drop leftover tweens.
Ref<Object> tweenHook;

void AdvanceAll() {
    float scaled = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
    // Callbacks may start tweens during the pass: appending to a list keeps the iterator valid,
    // and the new tween is reached in the same pass.
    for (auto it = running.begin(); it != running.end();) {
        bool alive = false;
        try {
            alive = (*it)->Advance(scaled, unscaled);
        } catch (const std::exception& e) {
            // alive is still false here, so a tween whose setter or callback throws is logged once
            // and removed, and the others go on.
            Console::LogException(e);
        }
        it = alive ? std::next(it) : running.erase(it);
    }
}

std::shared_ptr<Tween> Start(float duration, std::function<void(float)> apply, Object* target = nullptr) {
    // Tweens of an engine that went away go with it.
    if (!tweenHook) running.clear();
    detail::EnsureFrameHook(tweenHook, FramePhase::PreUpdate, AdvanceAll, 100);
    running.push_back(std::make_shared<Tween>(duration, std::move(apply)));
    if (target) running.back()->SetTarget(target);
    // The list shares ownership, so the tween runs on even if the caller drops the pointer.
    return running.back();
}

}  // namespace

Tween::Tween(float duration, std::function<void(float)> apply)
    : _duration(std::max(0.0f, duration)), _apply(std::move(apply)) {}

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    _delay = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    // Zero would never match the end test in Advance, which treats anything not above 0 as
    // endless, so it becomes one loop.
    _loops = loops == 0 ? 1 : loops;
    _loopType = type;
    return *this;
}
Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    _unscaled = ignoreTimeScale;
    return *this;
}
Tween& Tween::SetTarget(Object* target) {
    _target = target;
    // Tells a tween that never had a target from one whose target was destroyed; the reference is
    // empty in both cases. Passing null unbinds the tween.
    _bound = target != nullptr;
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> action) {
    _onUpdate = std::move(action);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> action) {
    _onComplete = std::move(action);
    return *this;
}

void Tween::Apply(float progress) {
    float t = Tweens::Evaluate(_ease, progress);
    // Mirrors the eased value, so odd loops retrace the same curve backwards: a linear progress of
    // 0.25 gives 0.75.
    if (_loopType == LoopType::Yoyo && _completedLoops % 2 == 1) t = 1 - t;
    // May go beyond 1, which is why the setters use unclamped interpolation: halfway through the
    // third loop of a linear 0 to 10 tween, t is 2.5 and the value 25.
    if (_loopType == LoopType::Incremental) t += static_cast<float>(_completedLoops);
    _apply(t);
}

void Tween::Kill(bool complete) {
    if (_killed) return;
    // Set before the callbacks, so a Kill from inside one returns at once and OnComplete cannot
    // run twice.
    _killed = true;
    if (complete && (!_bound || _target)) {
        // Jumps to the last loop, so the end value is the one a full run would reach: a Yoyo of 2
        // loops ends back at its start. An endless tween ends its current loop instead.
        if (_loops > 0) _completedLoops = _loops - 1;
        Apply(1);
        if (_onComplete) _onComplete();
    }
}

bool Tween::Advance(float scaledDelta, float unscaledDelta) {
    if (_killed) return false;
    // Tested before the pause, so a paused tween also ends with its target.
    if (_bound && !_target) {
        _killed = true;
        return false;
    }
    if (_paused) return true;
    float dt = _unscaled ? unscaledDelta : scaledDelta;
    if (_delay > 0) {
        // Time left over from the delay goes into the tween: a delay of 0.1 and a step of 0.25
        // leave 0.15 to play.
        float used = std::min(_delay, dt);
        _delay -= used;
        dt -= used;
        if (_delay > 0) return true;
    }
    _elapsed += dt;
    // One long step can finish several loops. With a duration of 1, going from 0.9 by 0.3 ends a
    // loop and then applies 0.2 of the next.
    while (true) {
        if (_duration <= 0 || _elapsed < _duration) {
            Apply(_duration <= 0 ? 1 : _elapsed / _duration);
            if (_onUpdate) _onUpdate();
            if (_duration > 0) return true;
        }
        // The loop ended.
        Apply(1);
        // Counted after Apply(1), which needs the number of the loop just ended to pick the Yoyo
        // direction or the Incremental offset.
        ++_completedLoops;
        if (_loops > 0 && _completedLoops >= _loops) {
            if (_onUpdate) _onUpdate();
            // Set before OnComplete, so the callback already sees the tween as inactive.
            _killed = true;
            if (_onComplete) _onComplete();
            return false;
        }
        _elapsed = _duration > 0 ? _elapsed - _duration : 0;
        // Without a duration no time is used up, so an endless tween would spin here for ever; it
        // plays one loop per frame instead.
        if (_duration <= 0) return true;
    }
}

float Tweens::Evaluate(Ease ease, float t) {
    // Every curve below maps 0 to 0 and 1 to 1, so loops join without a jump.
    t = Mathf::Clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            // The halves mirror each other about the middle: 0.25 gives 0.125 and 0.75 gives
            // 0.875.
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
        case Ease::InOutSine:
            return -(std::cos(Mathf::PI * t) - 1) / 2;
    }
    return t;
}

std::shared_ptr<Tween> Tweens::To(std::function<void(float)> setter, float from, float to, float duration) {
    return Start(duration, [setter = std::move(setter), from, to](float t) {
        setter(Mathf::LerpUnclamped(from, to, t));
    });
}

std::shared_ptr<Tween> Tweens::To(std::function<void(Vector3)> setter, Vector3 from, Vector3 to,
                                  float duration) {
    return Start(duration, [setter = std::move(setter), from, to](float t) {
        setter(Vector3::LerpUnclamped(from, to, t));
    });
}

std::shared_ptr<Tween> Tweens::To(std::function<void(Color)> setter, Color from, Color to, float duration) {
    return Start(duration,
                 [setter = std::move(setter), from, to](float t) { setter(from + (to - from) * t); });
}

namespace {
// A tween of one vector of a transform, read now and written through `set` while the transform lives.
std::shared_ptr<Tween> TransformTween(Transform& transform, Vector3 from, Vector3 to, float duration,
                                      void (Transform::*set)(Vector3)) {
    // The setter does its own check, as a caller can unbind the tween with SetTarget(nullptr) and
    // the transform may then die first.
    Ref<Transform> target(&transform);
    return Start(
        duration,
        [target, from, to, set](float t) {
            if (Transform* tr = target.Get()) (tr->*set)(Vector3::LerpUnclamped(from, to, t));
        },
        &transform);
}
}  // namespace

std::shared_ptr<Tween> Tweens::Move(Transform& transform, Vector3 to, float duration) {
    // The start is read now, not when a delay runs out, so movement during the delay is
    // overwritten.
    return TransformTween(transform, transform.Position(), to, duration, &Transform::SetPosition);
}

std::shared_ptr<Tween> Tweens::MoveLocal(Transform& transform, Vector3 to, float duration) {
    return TransformTween(transform, transform.LocalPosition(), to, duration, &Transform::SetLocalPosition);
}

std::shared_ptr<Tween> Tweens::Scale(Transform& transform, Vector3 to, float duration) {
    return TransformTween(transform, transform.LocalScale(), to, duration, &Transform::SetLocalScale);
}

std::shared_ptr<Tween> Tweens::RotateBy(Transform& transform, Vector3 eulerDelta, float duration) {
    Ref<Transform> target(&transform);
    Quaternion from = transform.LocalRotation();
    return Start(
        duration,
        [target, from, eulerDelta](float t) {
            // Scales the angles rather than blending two rotations, so a turn of 360 degrees
            // really goes round: halfway it stands at 180.
            if (Transform* tr = target.Get()) tr->SetLocalRotation(from * Quaternion::Euler(eulerDelta * t));
        },
        &transform);
}

int Tweens::Kill(Object* target, bool complete) {
    int killed = 0;
    for (auto& tween : running) {
        // A null target matches nothing. Ended tweens stay in the list here, because erasing one
        // from a callback could break the pass in AdvanceAll.
        if (tween->IsActive() && target && tween->_targetIs(target)) {
            tween->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

int Tweens::KillAll(bool complete) {
    int killed = 0;
    for (auto& tween : running) {
        if (tween->IsActive()) {
            tween->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

int Tweens::ActiveCount() {
    int count = 0;
    // Paused tweens count; killed ones still waiting for removal do not.
    for (auto& tween : running) count += tween->IsActive() ? 1 : 0;
    return count;
}

}  // namespace Zyvo::Engine
