#pragma once

#include <vector>

#include "core/Event.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/StaticInstance.hpp"
#include "engine/Transform.hpp"
#include "engine/Vector3.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/Renderer.hpp"
#include "engine/graphics/Shader.hpp"
#include "engine/physics/Collider.hpp"
#include "platform/vr/ControllerInput.hpp"
#include "training/runtime/IZyvoGrabbable.hpp"
#include "training/runtime/IZyvoInteractions.hpp"

namespace Zyvo::Training {

// The training scene's hub for the player rig: the references that only the scene can wire, the controller
// buttons as press and release notifications, and small queries on the hands. The first manager created
// stays the instance while it lives.
class DocentraSDKReferenceManager : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(DocentraSDKReferenceManager, Engine::SceneBehaviour)
public:
    static DocentraSDKReferenceManager* INSTANCE() { return _instance.Get(); }

    Engine::Ref<Engine::Collider> _leftPointerCollider, _rightPointerCollider;
    Engine::Ref<Engine::Collider> _leftPointerTrigger, _rightPointerTrigger;
    Engine::Ref<Engine::Transform> _headTransform;
    Engine::Ref<Engine::Renderer> _handLeftRenderer, _handRightRenderer;
    Engine::Ref<Engine::Component> _leftGrabber, _rightGrabber;
    Engine::Ref<Engine::Material> _gloveMat;
    Engine::Ref<Engine::Shader> _highlightShader;
    std::vector<Engine::Ref<Engine::Material>> _unHighlightableMaterials;
    std::vector<Engine::Ref<Engine::Shader>> _unHighlightableShaders;
    float _killYValue = -50;
    Engine::Ref<Engine::Transform> _killYRespawnTransform;
    Engine::Ref<Engine::Component> _teleporter;

    Zyvo::Event<> AnyTouchpadPressed, RightTouchpadPressed, LeftTouchpadPressed;
    Zyvo::Event<> AnyTouchpadReleased, RightTouchpadReleased, LeftTouchpadReleased;
    Zyvo::Event<> AnyTriggerPressed, RightTriggerPressed, LeftTriggerPressed;
    Zyvo::Event<> AnyTriggerReleased, LeftTriggerReleased, RightTriggerReleased;
    Zyvo::Event<> AnyGripPressed, LeftGripPressed, RightGripPressed;
    Zyvo::Event<> AnyGripReleased, LeftGripReleased, RightGripReleased;
    Zyvo::Event<> AnyStartMenuPressed, AnyStartMenuReleased;

    IZyvoGrabber* LeftGrabber() const { return dynamic_cast<IZyvoGrabber*>(_leftGrabber.Get()); }
    IZyvoGrabber* RightGrabber() const { return dynamic_cast<IZyvoGrabber*>(_rightGrabber.Get()); }
    Engine::Transform* HeadTransform() const { return _headTransform.Get(); }
    Engine::Shader* HighlightShader() const { return _highlightShader.Get(); }
    const std::vector<Engine::Ref<Engine::Material>>& UnHighlightableMaterials() const {
        return _unHighlightableMaterials;
    }
    const std::vector<Engine::Ref<Engine::Shader>>& UnHighlightableShaders() const {
        return _unHighlightableShaders;
    }
    float KillYValue() const { return _killYValue; }
    IZyvoTeleporter* Teleporter() const { return dynamic_cast<IZyvoTeleporter*>(_teleporter.Get()); }
    Engine::Vector3 KillYRespawnPoint() const;
    // The input bridge's trigger-down flag of this frame.
    bool LeftTriggerDown() const;
    bool RightTriggerDown() const;

    bool IsColliderPlayerHand(const Engine::Collider* collider) const;
    bool IsTriggerPlayerHand(const Engine::Collider* collider) const;
    Platform::Vr::ControllerHand GetHandByCollider(const Engine::Collider* collider) const;
    // The right grabber for the right hand and for none.
    IZyvoGrabber* GetGrabber(Platform::Vr::ControllerHand hand) const;
    // What the left, then the right hand holds; a hand that holds nothing is skipped.
    std::vector<IZyvoGrabbable*> GetHeldGrabbables() const;
    void SetHandsToGloveMaterial();
    void ReturnToMenu();
    // A null transform keeps the current respawn point.
    void SetYRespawnPoint(Engine::Transform* transform);

    void Awake() override;
    // Turns the input bridge's state of this frame into the press and release notifications.
    void Update() override;

private:
    bool _leftGripWasDown = false, _rightGripWasDown = false, _startButtonWasDown = false;
    inline static Engine::StaticInstance<DocentraSDKReferenceManager> _instance;
};

}  // namespace Zyvo::Training
