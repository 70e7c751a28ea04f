/*
 * Runs a guided exercise as a state machine whose steps arrive by network call. Local events (a
 * grab, a release, a touch, a short distance) request the next step through SwitchState; the call
 * comes back to SwitchStateCall, and Enter then sets up labels, highlights and the handler that
 * will request the step after it. The turn of the cutter is a local coroutine that ends by
 * requesting pickupCutter. Start records the poses that later steps restore, and endScenario
 * resets the scene and asks for the first step, so the exercise repeats.
 */
#include "app/showroom/ChillboreCutPipeScenario.hpp"

#include <cmath>

#include "app/collaboration/RoomCalls.hpp"
#include "engine/Console.hpp"
#include "engine/Time.hpp"
#include "platform/room/NetworkView.hpp"
#include "platform/vr/Grabber.hpp"

namespace Zyvo::Collaboration {

using Interactions::ZyvoGrabbable;

namespace {
void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}
void SetActive(const Engine::Ref<ZyvoGrabbable>& grabbable, bool active) {
    if (grabbable) grabbable->GetSceneObject().SetActive(active);
}
constexpr const char* PickFromBoxTag = "PickFromBox";
constexpr const char* PickFromPipeTag = "PickFromPipe";
constexpr const char* DropFromPipeTag = "DropFromPipe";
constexpr const char* TouchHandleTag = "TouchHandle";
}  // namespace

void ChillboreCutPipeScenario::Awake() {
    // OnEnable already requests a step, so the handler has to be in place by then.
    View()->AddCallHandler(std::string(RoomCalls::SwitchStateCall), *this,
                           &ChillboreCutPipeScenario::SwitchStateCall);
    audioSource = GetComponent<Engine::AudioSource>();
}

void ChillboreCutPipeScenario::OnEnable() { StartScenario(); }

void ChillboreCutPipeScenario::Start() { Record(); }

void ChillboreCutPipeScenario::OnDestroy() { Unsubscribe(); }

void ChillboreCutPipeScenario::Record() {
    if (_cutterInBox) {
        initialPosCutterInBox = _cutterInBox->GetTransform().Position();
        initialRotCutterInBox = _cutterInBox->GetTransform().Rotation();
    }
    if (_cutterOnPipe) {
        initialPosCutterOnPipe = _cutterOnPipe->GetTransform().Position();
        initialRotCutterOnPipe = _cutterOnPipe->GetTransform().Rotation();
        // Brings an angle from -360 upwards into the range from 0 to below 360: -30 becomes 330,
        // and 350 becomes 710 and then 350 again.
        startAngleCutter =
            std::fmod(_cutterOnPipe->GetTransform().LocalRotation().EulerAngles().x + 360.0f, 360.0f);
    }
    // One full turn on, so the final pose looks like the first: 330 leads to 690.
    targetAngleCutter = startAngleCutter + 360;
    if (_cuttedPiece) initialPosCutPiece = _cuttedPiece->GetTransform().LocalPosition();
}

void ChillboreCutPipeScenario::StartScenario() {
    const bool ended = currentState == StepStates::endScenario;
    ResetScenario();
    if (ended) SwitchState(StepStates::pickCutterFromBox);
}

void ChillboreCutPipeScenario::ResetScenario() {
    SetActive(_pickupCutterTxt, true);
    SetActive(_attachCutterTxt, false);
    SetActive(_touchHandleCutterTxt, false);
    SetActive(_pickupCutterFromPipeTxt, false);
    SetActive(_dropCutterToResetTxt, false);
    SetActive(_cutterBoxHighlight, false);
    SetActive(_cutterOnPipeHighlight, false);
    SetActive(_cutterOnPipeHandleHighlight, false);
    SetActive(_cutterOnPipe, false);
    if (_cutterInBox) _cutterInBox->SetIsKinematicOnDrop(true);
    SetActive(_cutterInBox, true);
    SetActive(_cuttedPiece, true);
    // A position within 0.00001 of the origin (1e-10 when squared) counts as nothing to restore,
    // and the piece then stays where it is.
    if (_cuttedPiece && initialPosCutPiece.SqrMagnitude() >= 1e-10f)
        _cuttedPiece->GetTransform().SetLocalPosition(initialPosCutPiece);
    // The changes above are local and immediate; the step itself begins when the call returns.
    SwitchState(StepStates::pickCutterFromBox);
}

void ChillboreCutPipeScenario::SwitchState(StepStates state) {
    View()->Call(RoomCalls::SwitchStateCall, Platform::Room::CallTarget::AllViaServer,
                 static_cast<std::int32_t>(state));
}

void ChillboreCutPipeScenario::Update() {
    // There are two cutter objects: the one taken from the box and one that already stands on the
    // pipe. Bringing the first near the second counts as attaching it. At a distance of 0.31
    // nothing happens, at 0.29 the next step is requested.
    if (currentState != StepStates::attachCutter || !_cutterInBox || !_cutterOnPipe) return;
    const float distance = Engine::Vector3::Distance(_cutterInBox->GetTransform().Position(),
                                                     _cutterOnPipe->GetTransform().Position());
    if (distance < 0.3f) SwitchState(StepStates::touchHandle);
}

void ChillboreCutPipeScenario::PlayStepSound() {
    if (audioSource) audioSource->PlayOneShot(audioSource->Clip());
}

// Each trigger handler removes itself when it runs; a repeated entry replaces the handler instead of adding
// a second one.
void ChillboreCutPipeScenario::Unsubscribe() {
    // Removal goes by owner, so it works in whatever step the object is destroyed. The handlers
    // capture this and must not outlive it.
    if (_cutterInBox) _cutterInBox->OnObjectGrab.RemoveAll(this);
    if (_cutterOnPipe)
        _cutterOnPipe->OnObjectGrab.RemoveAll(this), _cutterOnPipe->OnObjectRelease.RemoveAll(this);
    if (_cutterOnPipeHandleHighlight)
        if (auto* relay = _cutterOnPipeHandleHighlight
                              ->GetComponent<Interactions::ZyvoTrekorer::TriggerCollisionEventPasser>())
            relay->OnTriggerEnterEvent.RemoveAll(this);
}

void ChillboreCutPipeScenario::SwitchStateCall(std::int32_t state) {
    currentState = static_cast<StepStates>(state);
    // Only the numbers 0 to 5 have a step to enter.
    if (state >= 0 && state <= static_cast<std::int32_t>(StepStates::endScenario)) Enter(currentState);
}

void ChillboreCutPipeScenario::Enter(StepStates state) {
    using Grab = ZyvoGrabbable::GrabDelegate;
    // Arms an event for a single use: its first occurrence requests the given next step.
    auto once = [this](Grab& event, const char* tag, StepStates next) {
        event.Remove(this, tag);
        // The captured reference is to the grabbable's own delegate, not to the parameter of once,
        // so it stays valid after once has returned.
        event.Add(this, tag, [this, &event, tag, next](Training::IZyvoGrabber*, Training::IZyvoGrabbable&) {
            event.Remove(this, tag);
            SwitchState(next);
        });
    };
    switch (state) {
        case StepStates::pickCutterFromBox:
            SetActive(_cuttedPiece, true);
            if (_cutterInBox) {
                // touchHandle disables this cutter, so a new round has to enable it before it can
                // be grabbed.
                _cutterInBox->SetEnabled(true);
                once(_cutterInBox->OnObjectGrab, PickFromBoxTag, StepStates::attachCutter);
            }
            SetActive(_pickupCutterTxt, true);
            SetActive(_cutterBoxHighlight, true);
            break;
        case StepStates::attachCutter:
            PlayStepSound();
            SetActive(_pickupCutterTxt, false);
            SetActive(_cutterBoxHighlight, false);
            SetActive(_attachCutterTxt, true);
            // The second cutter appears on the pipe as the goal to aim for; Update measures the
            // distance to it.
            SetActive(_cutterOnPipe, true);
            SetActive(_cutterOnPipeHighlight, true);
            break;
        case StepStates::touchHandle:
            if (_cutterInBox) {
                // The cutter leaves the hand before it is moved, disabled and hidden, so that no
                // hand is left holding an invisible object. Without a grabber there is nothing to
                // drop.
                if (Platform::Vr::Grabber* grabber = _cutterInBox->GetPrimaryGrabber())
                    _cutterInBox->DropItem(grabber);
                _cutterInBox->SetIsKinematicOnDrop(true);
                _cutterInBox->GetTransform().SetPositionAndRotation(initialPosCutterInBox,
                                                                    initialRotCutterInBox);
                _cutterInBox->SetEnabled(false);
                SetActive(_cutterInBox, false);
            }
            SetActive(_cutterOnPipeHighlight, false);
            PlayStepSound();
            SetActive(_attachCutterTxt, false);
            SetActive(_cutterOnPipeHandleHighlight, true);
            if (_cutterOnPipeHandleHighlight)
                if (auto* relay =
                        _cutterOnPipeHandleHighlight
                            ->GetComponent<Interactions::ZyvoTrekorer::TriggerCollisionEventPasser>()) {
                    relay->OnTriggerEnterEvent.Remove(this, TouchHandleTag);
                    // The touch requests no step itself. It starts the turn, and CutterRotation
                    // requests pickupCutter once the cut is done; until then the other members
                    // stay in touchHandle.
                    relay->OnTriggerEnterEvent.Add(
                        this, TouchHandleTag, [this, relay](Engine::Collider&, auto&) {
                            relay->OnTriggerEnterEvent.Remove(this, TouchHandleTag);
                            SetActive(_cutterOnPipeHandleHighlight, false);
                            StartCutterLoop();
                        });
                }
            SetActive(_touchHandleCutterTxt, true);
            break;
        case StepStates::pickupCutter:
            PlayStepSound();
            SetActive(_touchHandleCutterTxt, false);
            // The touch handler has hidden this only on the member where it ran; the others catch
            // up here.
            SetActive(_cutterOnPipeHandleHighlight, false);
            SetActive(_cutterOnPipeHighlight, true);
            SetActive(_pickupCutterFromPipeTxt, true);
            if (_cutterOnPipe) {
                // endScenario disables this cutter, so it is enabled again before its grab is
                // awaited.
                _cutterOnPipe->SetEnabled(true);
                once(_cutterOnPipe->OnObjectGrab, PickFromPipeTag, StepStates::dropCutter);
            }
            break;
        case StepStates::dropCutter:
            PlayStepSound();
            SetActive(_pickupCutterFromPipeTxt, false);
            // The cut piece vanishes once the cutter is taken off; pickCutterFromBox shows it
            // again.
            SetActive(_cuttedPiece, false);
            SetActive(_cutterOnPipeHighlight, false);
            SetActive(_dropCutterToResetTxt, true);
            if (_cutterOnPipe) once(_cutterOnPipe->OnObjectRelease, DropFromPipeTag, StepStates::endScenario);
            break;
        case StepStates::endScenario:
            if (_cutterOnPipe) {
                // The cutter was let go somewhere in the room, so it returns to its recorded pose
                // before it is hidden. The next attachCutter then shows it on the pipe again.
                _cutterOnPipe->GetTransform().SetPositionAndRotation(initialPosCutterOnPipe,
                                                                     initialRotCutterOnPipe);
                _cutterOnPipe->SetEnabled(false);
                SetActive(_cutterOnPipe, false);
            }
            PlayStepSound();
            SetActive(_dropCutterToResetTxt, false);
            ResetScenario();
            break;
    }
}

void ChillboreCutPipeScenario::StartCutterLoop() {
    // The sound first: a turn that ends at once stops it again.
    if (_cutterOnPipe)
        if (auto* sound = _cutterOnPipe->GetComponent<Engine::AudioSource>()) sound->Play();
    StartCoroutine(CutterRotation());
}

// Turns the cutter once, a step per frame. angle sets the pose and falls with a negative speed,
// while turned adds up the size of the steps, so both directions end after 360 degrees. At the
// default speed of 15 that takes 360 / 15 = 24 seconds.
Engine::Coroutine ChillboreCutPipeScenario::CutterRotation() {
    float angle = startAngleCutter;
    float turned = 0;
    // A speed of zero would turn forever: the cut is made at once instead.
    if (_rotationSpeed == 0 || !std::isfinite(_rotationSpeed)) {
        Engine::Console::LogError(
            "ChillboreCutPipeScenario: the cutter's rotation speed must be a non-zero number; "
            "the cut is made without turning",
            this);
        turned = 360;
    }
    while (turned < 360) {
        // If the cutter is destroyed during the turn, the routine ends without requesting a step.
        if (!_cutterOnPipe) co_return;
        const float step = _rotationSpeed * Engine::Time::deltaTime();
        angle += step;
        _cutterOnPipe->GetTransform().SetLocalRotation(Engine::Quaternion::Euler(angle, -60, -90));
        turned += std::abs(step);
        co_await Engine::NextFrame();
    }
    if (!_cutterOnPipe) co_return;
    // The last step can overshoot: with steps of 0.7 degrees, 514 give 359.8 and the 515th gives
    // 360.5. The pose is therefore set to the exact target. This also covers the case without any
    // turning.
    _cutterOnPipe->GetTransform().SetLocalRotation(Engine::Quaternion::Euler(targetAngleCutter, -60, -90));
    if (auto* sound = _cutterOnPipe->GetComponent<Engine::AudioSource>()) sound->Stop();
    if (_cuttedPiece)
        if (auto* cut = _cuttedPiece->GetComponent<Engine::AudioSource>()) cut->PlayOneShot(cut->Clip());
    // Not awaited: the piece slides for a second while the request for the next step is already on
    // its way.
    StartCoroutine(MoveObjectOverTime(-0.474f, -0.4994f, 1));
    SwitchState(StepStates::pickupCutter);
}

Engine::Coroutine ChillboreCutPipeScenario::MoveObjectOverTime(float startValue, float endValue, float time) {
    float elapsed = 0;
    auto setZ = [this](float z) {
        if (!_cuttedPiece) return;
        // x and y are read anew each time, so only z is overwritten.
        Engine::Vector3 p = _cuttedPiece->GetTransform().LocalPosition();
        p.z = z;
        _cuttedPiece->GetTransform().SetLocalPosition(p);
    };
    while (elapsed < time) {
        setZ(startValue + std::clamp(elapsed / time, 0.0f, 1.0f) * (endValue - startValue));
        elapsed += Engine::Time::deltaTime();
        co_await Engine::NextFrame();
    }
    // The loop stops before it has set the full distance, so the end value is set separately.
    setZ(endValue);
}

}  // namespace Zyvo::Collaboration
