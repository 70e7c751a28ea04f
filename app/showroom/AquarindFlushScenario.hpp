#pragma once

#include <optional>
#include <vector>

#include "engine/AnimationCurve.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"
#include "engine/graphics/Color32.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/media/AudioClip.hpp"
#include "engine/media/AudioSource.hpp"
#include "engine/physics/Collider.hpp"
#include "platform/room/NetworkBehaviour.hpp"
#include "training/interactions/TriggerCollisionEventPasser.hpp"

namespace Zyvo::Collaboration {

// A demonstration of a flushing system: a touch or a pointer click on the screen starts the same timed
// sequence on every member (valves on, flushing sound, arrows, ten seconds of water, valves off, reset).
class AquarindFlushScenario : public Platform::Room::NetworkBehaviour {
    ZYVO_COMPONENT(AquarindFlushScenario, Platform::Room::NetworkBehaviour)
public:
    float _sFXVolume = 0.5f;
    Engine::Ref<Interactions::ZyvoTrekorer::TriggerCollisionEventPasser> _screenTrigger;
    Engine::Ref<Engine::MeshRenderer> _aquarindvalve_01;
    Engine::Ref<Engine::MeshRenderer> _aquarindvalve_02;
    Engine::Ref<Engine::AudioSource> _aquarindvalve_01_audiosource;
    Engine::Ref<Engine::AudioSource> _aquarindvalve_02_audiosource;
    Engine::Ref<Engine::AudioClip> _flushSFX;
    Engine::AnimationCurve _audioFadeCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::Color32 _aquarindOffColor;
    Engine::Color32 _aquarindOnColor;
    std::vector<Engine::Ref<Engine::SceneObject>> _arrowLR;
    std::vector<Engine::Ref<Engine::SceneObject>> _waterParticles;
    Engine::Ref<Engine::SceneObject> _flushScreen;
    Engine::Ref<Engine::SceneObject> _instructionTxt;
    Engine::Ref<Engine::SceneObject> _flushTxt;
    Engine::Ref<Engine::SceneObject> _resetTxt;

    // A sequence is recorded as running (its routine may have been stopped with its object).
    bool IsRunning() const { return _activeRoutine.has_value(); }
    Engine::AudioSource* FlushAudio() const { return _audioSource.Get(); }

    void StartScenarioRemote();
    void StartScenarioCall();
    void StartScenario();
    // The own finger press of a hand that touches the screen.
    void StartScenarioCollider(Engine::Collider& other);
    void ResetScenario();
    void PlayAudio(Engine::AudioSource& source, Engine::AudioClip* clip, float fadeDuration);
    void StopAudio(Engine::AudioSource& source, float fadeDuration);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Engine::Coroutine Scenario();
    Engine::Coroutine FadeAudio(Engine::Ref<Engine::AudioSource> source, bool fadeIn, float fadeDuration,
                                float initialVolume);
    void SetValve(const Engine::Ref<Engine::MeshRenderer>& valve, Engine::Color32 colour);
    static void Click(const Engine::Ref<Engine::AudioSource>& source,
                      const Engine::Ref<Engine::AudioSource>& clipOf);

    std::optional<Engine::CoroutineHandle> _activeRoutine;
    Engine::Ref<Engine::AudioSource> _audioSource;
};

}  // namespace Zyvo::Collaboration
