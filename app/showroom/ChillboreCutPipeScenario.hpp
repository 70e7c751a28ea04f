#pragma once

#include <cstdint>

#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"
#include "engine/media/AudioSource.hpp"
#include "platform/room/NetworkBehaviour.hpp"
#include "training/interactions/TriggerCollisionEventPasser.hpp"
#include "training/interactions/ZyvoGrabbable.hpp"

namespace Zyvo::Collaboration {

// A demonstration: take the cutter from its box, bring it to the pipe, touch its handle so that it turns once
// and cuts a piece off, take it off the pipe and drop it. Each step change travels to all members through the
// server; the cut itself plays only where the handle was touched.
class ChillboreCutPipeScenario : public Platform::Room::NetworkBehaviour {
    ZYVO_COMPONENT(ChillboreCutPipeScenario, Platform::Room::NetworkBehaviour)
public:
    enum class StepStates : std::int32_t {
        pickCutterFromBox = 0,
        attachCutter = 1,
        touchHandle = 2,
        pickupCutter = 3,
        dropCutter = 4,
        endScenario = 5,
    };

    float _rotationSpeed = 15;
    Engine::Ref<Interactions::ZyvoGrabbable> _cutterInBox;
    Engine::Ref<Interactions::ZyvoGrabbable> _cutterOnPipe;
    Engine::Ref<Engine::SceneObject> _cutterBoxHighlight;
    Engine::Ref<Engine::SceneObject> _cutterOnPipeHighlight;
    Engine::Ref<Engine::SceneObject> _cutterOnPipeHandleHighlight;
    Engine::Ref<Engine::SceneObject> _cuttedPiece;
    Engine::Ref<Engine::SceneObject> _pickupCutterTxt;
    Engine::Ref<Engine::SceneObject> _attachCutterTxt;
    Engine::Ref<Engine::SceneObject> _touchHandleCutterTxt;
    Engine::Ref<Engine::SceneObject> _pickupCutterFromPipeTxt;
    Engine::Ref<Engine::SceneObject> _dropCutterToResetTxt;

    Engine::Vector3 initialPosCutterInBox;
    Engine::Quaternion initialRotCutterInBox;
    Engine::Vector3 initialPosCutterOnPipe;
    Engine::Quaternion initialRotCutterOnPipe;
    float startAngleCutter = 0;
    float targetAngleCutter = 0;
    Engine::Vector3 initialPosCutPiece;
    StepStates currentState = StepStates::endScenario;

    void StartScenario();
    void ResetScenario();
    // A request: nothing changes until the call comes back from the server.
    void SwitchState(StepStates state);
    void SwitchStateCall(std::int32_t state);
    void StartCutterLoop();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Record();
    void Enter(StepStates state);
    void Unsubscribe();
    void PlayStepSound();
    Engine::Coroutine CutterRotation();
    Engine::Coroutine MoveObjectOverTime(float startValue, float endValue, float time);

    Engine::Ref<Engine::AudioSource> audioSource;
};

}  // namespace Zyvo::Collaboration
