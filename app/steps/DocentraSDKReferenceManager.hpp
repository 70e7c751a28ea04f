#pragma once

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/StaticInstance.hpp"
#include "engine/Transform.hpp"
#include "engine/graphics/Shader.hpp"
#include "engine/physics/Collider.hpp"
#include "platform/vr/toolkit/ControllerEvents.hpp"

namespace Zyvo::Work {

// The work scene's hub of the hands: both controllers' button events re-raised as one set, the hands'
// pointer colliders, the head and the highlight shader.
class DocentraSDKReferenceManager : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(DocentraSDKReferenceManager, Engine::SceneBehaviour)
public:
    using ControllerEvents = Platform::Vr::Toolkit::ControllerEvents;
    using ControllerEvent = Platform::Vr::Toolkit::ControllerEvent;

    DocentraSDKReferenceManager() = default;

    // The first one created.
    static DocentraSDKReferenceManager* INSTANCE() { return _instance.Get(); }

    // Set in the scene.
    Engine::Ref<ControllerEvents> _leftControllerEvents;
    Engine::Ref<ControllerEvents> _rightControllerEvents;
    Engine::Ref<Engine::Collider> _leftPointerCollider;
    Engine::Ref<Engine::Collider> _rightPointerCollider;
    Engine::Ref<Engine::Transform> _headTransform;
    Engine::Ref<Engine::Shader> _highlightShader;

    ControllerEvent AnyTouchpadPressed, AnyTouchpadReleased, AnyTriggerPressed, AnyTriggerClicked,
        AnyTriggerReleased, AnyGripPressed, AnyGripClicked, AnyGripReleased, AnyStartMenuPressed,
        AnyStartMenuReleased;

    ControllerEvents* LeftControllerEvents() const { return _leftControllerEvents.Get(); }
    ControllerEvents* RightControllerEvents() const { return _rightControllerEvents.Get(); }
    Engine::Transform* HeadTransform() const { return _headTransform.Get(); }
    Engine::Shader* HighlightShader() const { return _highlightShader.Get(); }
    // The work scenes have no teleporter.
    Engine::Object* Teleporter() const { return nullptr; }

    bool IsColliderPlayerHand(const Engine::Collider& collider) const;

    void Awake() override;
    void OnDestroy() override;

private:
    void Relay(ControllerEvents& hand);
    inline static Engine::StaticInstance<DocentraSDKReferenceManager> _instance;
};

}  // namespace Zyvo::Work
