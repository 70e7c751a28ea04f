#pragma once

#include "core/Event.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Ref.hpp"
#include "engine/Vector3.hpp"
#include "engine/media/AudioClip.hpp"
#include "engine/media/AudioSource.hpp"
#include "engine/physics/ConfigurableJoint.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "platform/vr/Grabbable.hpp"
#include "training/runtime/DocentraSDKObject.hpp"

namespace Zyvo::Interactions {

// A lever that tilts about its local x axis after the holding hand, between the limits of its hinge or
// configurable joint. It reports its position in percent and sets "UP" or "DOWN" once per arrival at an end.
class ZyvoLever : public Training::DocentraSDKObject {
    ZYVO_COMPONENT(ZyvoLever, Training::DocentraSDKObject)
public:
    ZyvoLever() = default;

    float MinimumXRotation = -45;
    float MaximumXRotation = 45;
    float InitialXRotation = 0;
    Engine::Ref<Engine::AudioClip> SwitchOnSound;
    Engine::Ref<Engine::AudioClip> SwitchOffSound;
    float SwitchTolerance = 1.25f;
    bool UseSmoothLook = true;
    float SmoothLookSpeed = 15;
    bool AllowPhysicsForces = true;
    bool ReturnToCenter = true;
    float ReturnLookSpeed = 5;
    bool SnapToGrabber = false;
    bool DropLeverOnActivation = false;
    float LeverPercentage = 0;
    bool ShowEditorGizmos = true;

    Zyvo::Event<> onLeverDown;
    Zyvo::Event<> onLeverUp;
    Zyvo::Event<float> onLeverChange;

    virtual float GetAnglePercentage(float currentAngle);
    virtual void SetLeverAngle(float angle);
    virtual void OnLeverChange(float percentage);
    virtual void OnLeverDown();
    virtual void OnLeverUp();

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

protected:
    // Parts found on waking and the swing in progress; a copy finds its own.
    NotCopied<Engine::Ref<Platform::Vr::Grabbable>> grab;
    NotCopied<Engine::Ref<Engine::Rigidbody>> rb;
    NotCopied<Engine::Ref<Engine::AudioSource>> audioSource;
    NotCopied<bool> wasInToleranceLastFrame;
    NotCopied<Engine::Ref<Engine::ConfigurableJoint>> configJoint;
    NotCopied<Engine::Ref<Engine::HingeJoint>> hingedJoint;
    NotCopied<Engine::Vector3> _lastLocalAngle;
    NotCopied<Engine::Quaternion> initialOffset;

private:
    void PlaySwitch(Engine::AudioClip* clip);
    bool HasJoint() const { return hingedJoint || configJoint; }
};

}  // namespace Zyvo::Interactions
