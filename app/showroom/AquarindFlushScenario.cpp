/*
 * Plays a timed flush demonstration with valves, arrows, water, texts and sound for everyone in
 * the room. A touch or click on the screen trigger sends a room call, and its handler starts the
 * Scenario coroutine on each receiving client. _activeRoutine marks a run in progress and is
 * cleared when the run ends. ResetScenario defines the idle state, used at creation, after an
 * interrupted run and at the end of a complete one.
 */
#include "app/showroom/AquarindFlushScenario.hpp"

#include <algorithm>

#include "app/collaboration/RoomCalls.hpp"
#include "app/showroom/ShowroomButtonInput.hpp"
#include "engine/Time.hpp"
#include "engine/graphics/Material.hpp"
#include "platform/room/NetworkView.hpp"

namespace Zyvo::Collaboration {

namespace {
void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

void AquarindFlushScenario::Awake() {
    View()->AddCallHandler(std::string(RoomCalls::StartScenarioCall), *this,
                           &AquarindFlushScenario::StartScenarioCall);
    _audioSource = GetComponent<Engine::AudioSource>();
    // The rest of Awake relies on a source being there, so one is added when the object has none.
    if (!_audioSource) _audioSource = &GetSceneObject().AddComponent<Engine::AudioSource>();
    _audioSource->playOnAwake = false;
    _audioSource->SetClip(_flushSFX.Get());
    _audioSource->spatialBlend = 1;
    _audioSource->minDistance = 0.5f;
    _audioSource->maxDistance = 4;
    ResetScenario();
    if (_screenTrigger) {
        // Both handlers capture this and are registered with it as their owner, which is how
        // OnDestroy finds and removes them.
        _screenTrigger->OnTriggerEnterEvent.Add(this, "Start",
                                                [this](Engine::Collider&, auto&) { StartScenarioRemote(); });
        if (auto* pointer = _screenTrigger->GetComponent<PlayerPointerTrigger>())
            pointer->OnPlayerClick.Add(this, "Start", [this] { StartScenarioRemote(); });
    }
}

void AquarindFlushScenario::OnEnable() {
    // A run still recorded when the object is enabled again is dropped and the scene returns to
    // idle. A handle left in place would make StartScenario do nothing.
    if (_activeRoutine) {
        _activeRoutine.reset();
        ResetScenario();
    }
}

void AquarindFlushScenario::OnDestroy() {
    // The trigger is another object that may outlive this one, so handlers pointing here must go
    // first.
    if (_screenTrigger) {
        _screenTrigger->OnTriggerEnterEvent.RemoveAll(this);
        if (auto* pointer = _screenTrigger->GetComponent<PlayerPointerTrigger>())
            pointer->OnPlayerClick.RemoveAll(this);
    }
}

void AquarindFlushScenario::StartScenarioRemote() {
    // Only sends the call; the sender's own run also begins in StartScenarioCall.
    View()->Call(RoomCalls::StartScenarioCall, Platform::Room::CallTarget::AllViaServer);
}

void AquarindFlushScenario::StartScenarioCall() {
    // A call during a run starts it over. The handle has to be cleared as well as stopped, because
    // StartScenario starts only when it is empty.
    if (_activeRoutine) {
        StopCoroutine(*_activeRoutine);
        _activeRoutine.reset();
    }
    StartScenario();
}

void AquarindFlushScenario::StartScenario() {
    if (!_activeRoutine) _activeRoutine = StartCoroutine(Scenario());
}

void AquarindFlushScenario::StartScenarioCollider(Engine::Collider& other) {
    if (ShowroomContact::OwnFingerPress(other)) StartScenarioRemote();
}

void AquarindFlushScenario::ResetScenario() {
    if (_screenTrigger) _screenTrigger->GetSceneObject().SetActive(true);
    SetActive(_flushScreen, false);
    SetActive(_instructionTxt, true);
    SetActive(_resetTxt, false);
    SetActive(_flushTxt, false);
    for (auto& arrow : _arrowLR) SetActive(arrow, false);
    for (auto& water : _waterParticles) SetActive(water, false);
    if (_audioSource) {
        _audioSource->Stop();
        // A finished fade-out leaves the volume at 0, so it is put back here.
        _audioSource->volume = _sFXVolume;
    }
    SetValve(_aquarindvalve_01, _aquarindOffColor);
    SetValve(_aquarindvalve_02, _aquarindOffColor);
}

void AquarindFlushScenario::SetValve(const Engine::Ref<Engine::MeshRenderer>& valve, Engine::Color32 colour) {
    if (!valve) return;
    if (Engine::Material* material = valve->GetMaterial()) {
        material->SetColor("_EmissionColor", colour.ToColor());
        material->EnableKeyword("_EMISSION");
    }
}

void AquarindFlushScenario::Click(const Engine::Ref<Engine::AudioSource>& source,
                                  const Engine::Ref<Engine::AudioSource>& clipOf) {
    // The second argument only lends its clip, so one valve can sound with another's; if either is
    // missing nothing plays.
    if (source && clipOf) source->PlayOneShot(clipOf->Clip());
}

Engine::Coroutine AquarindFlushScenario::Scenario() {
    // The trigger stays hidden for the whole run, and ResetScenario shows it again.
    if (_screenTrigger) _screenTrigger->GetSceneObject().SetActive(false);
    SetActive(_instructionTxt, false);
    SetActive(_flushScreen, true);
    co_await Engine::WaitForSeconds(1);

    if (!_arrowLR.empty()) SetActive(_arrowLR.front(), true);
    SetActive(_flushTxt, true);
    SetValve(_aquarindvalve_01, _aquarindOnColor);
    Click(_aquarindvalve_01_audiosource, _aquarindvalve_01_audiosource);
    co_await Engine::WaitForSeconds(1);

    SetValve(_aquarindvalve_02, _aquarindOnColor);
    // The second valve plays the first valve's clip from its own position.
    Click(_aquarindvalve_02_audiosource, _aquarindvalve_01_audiosource);
    co_await Engine::WaitForSeconds(0.1);

    // The fade runs as a separate coroutine, so the arrows light up while the sound is still
    // rising.
    if (_audioSource) PlayAudio(*_audioSource, _flushSFX.Get(), 1);
    SetActive(_flushTxt, false);
    // The first arrow is already lit. With five arrows the other four follow 0.1 s apart, and the
    // water starts about 0.4 s after the sound.
    for (std::size_t i = 1; i < _arrowLR.size(); ++i) {
        SetActive(_arrowLR[i], true);
        co_await Engine::WaitForSeconds(0.1);
    }
    for (auto& water : _waterParticles) SetActive(water, true);
    co_await Engine::WaitForSeconds(10);

    SetActive(_resetTxt, true);
    // The fade-out takes 1 s and the waits below add up to 1.5 s, so it is over before
    // ResetScenario restores the volume. Shorter waits would let the fade overwrite that volume.
    if (_audioSource) StopAudio(*_audioSource, 1);
    SetValve(_aquarindvalve_01, _aquarindOffColor);
    Click(_aquarindvalve_01_audiosource, _aquarindvalve_01_audiosource);
    co_await Engine::WaitForSeconds(0.5);

    SetValve(_aquarindvalve_02, _aquarindOffColor);
    Click(_aquarindvalve_02_audiosource, _aquarindvalve_01_audiosource);
    co_await Engine::WaitForSeconds(1);

    ResetScenario();
    // Cleared last, so that the next StartScenario can begin a new run.
    _activeRoutine.reset();
}

void AquarindFlushScenario::PlayAudio(Engine::AudioSource& source, Engine::AudioClip* clip,
                                      float fadeDuration) {
    source.SetClip(clip);
    source.Play();
    StartCoroutine(FadeAudio(&source, true, fadeDuration, _sFXVolume));
}

void AquarindFlushScenario::StopAudio(Engine::AudioSource& source, float fadeDuration) {
    // Fades from the current volume, not from _sFXVolume, so stopping during a fade-in makes no
    // jump.
    StartCoroutine(FadeAudio(&source, false, fadeDuration, source.volume));
}

// Scales initialVolume by the fade curve over fadeDuration. Where the curve gives 0.25 and
// initialVolume is 0.8, a fade-in is at 0.2 and a fade-out at 0.6. A duration of 0 skips the loop,
// and with it the division, and goes straight to the end volume.
Engine::Coroutine AquarindFlushScenario::FadeAudio(Engine::Ref<Engine::AudioSource> source, bool fadeIn,
                                                   float fadeDuration, float initialVolume) {
    float elapsed = 0;
    while (elapsed < fadeDuration) {
        // The source can disappear between frames, so it is tested again after each wait.
        if (!source) co_return;
        elapsed += Engine::Time::deltaTime();
        // The last step usually overshoots the duration, and a curve may leave the range 0 to 1;
        // the clamp keeps the volume between 0 and initialVolume.
        const float c = std::clamp(_audioFadeCurve.Evaluate(elapsed / fadeDuration), 0.0f, 1.0f);
        source->volume = fadeIn ? initialVolume * c : initialVolume * (1 - c);
        co_await Engine::NextFrame();
    }
    if (!source) co_return;
    // Sets the exact end value, whatever the curve gave last; a fade-out then stops the source
    // once it is silent.
    source->volume = fadeIn ? initialVolume : 0;
    if (!fadeIn) source->Stop();
}

}  // namespace Zyvo::Collaboration
