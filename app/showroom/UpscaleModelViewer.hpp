#pragma once

#include <string>
#include <vector>

#include "app/shell/ui/TextLanguage.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneObject.hpp"
#include "engine/graphics/Animator.hpp"
#include "platform/room/NetworkBehaviour.hpp"

namespace Zyvo::Collaboration {

// An animation the scene gives an animated object: its length in seconds and whether it loops.
struct ShowroomAnimationClip {
    float length = 1;
    bool loop = false;
};

// One animated object of a model and its two clips, added to its animator as "state01" and "state02".
struct AnimationState {
    Engine::Ref<Engine::Animator> ObjAnimation;
    ShowroomAnimationClip State01CLip;
    ShowroomAnimationClip State02CLip;
};

// One product model of the viewer; ObjName is its key in the calls.
struct LinkedModelReferences {
    std::string ObjName;
    Engine::Ref<Engine::SceneObject> BigModel;
    std::vector<Engine::Ref<Engine::SceneObject>> NormalModel;
    std::vector<Engine::Ref<Engine::SceneObject>> ExplodedModelModel;
    std::vector<Engine::Ref<Engine::SceneObject>> ToolTips;
    std::vector<Collaboration::AnimationState> AnimationState;
    Engine::Ref<Engine::SceneObject> EnableModelBtn;
    Engine::Ref<Engine::SceneObject> ExplodeModelBtn;
    Engine::Ref<Engine::SceneObject> TooltipBtn;
    Engine::Ref<Engine::SceneObject> AnimState01Btn;
    Engine::Ref<Engine::SceneObject> AnimState02Btn;
    bool IsExploded = false;
    bool TooltipsActive = false;
};

// The big-model viewer: per model, buttons that show its enlarged copy, switch normal and exploded view,
// toggle its tooltips and play one of two animations, on every member; each member then ignores the
// viewer's calls for a second.
class UpscaleModelViewer : public Platform::Room::NetworkBehaviour {
    ZYVO_COMPONENT(UpscaleModelViewer, Platform::Room::NetworkBehaviour)
public:
    static constexpr float CooldownSeconds = 1;
    static constexpr float CrossFadeSeconds = 0.3f;

    std::vector<LinkedModelReferences> _linkedModelRefs;
    std::vector<LanguageSwitcher::ContextLanguageVariations> _resetTLSTxt;
    std::vector<LanguageSwitcher::ContextLanguageVariations> _explodeTLSTxt;
    std::vector<LanguageSwitcher::ContextLanguageVariations> _hideTooltipsTLSTxt;
    std::vector<LanguageSwitcher::ContextLanguageVariations> _showTooltipsTLSTxt;

    bool IsOnCooldown() const { return _isOnCooldown; }

    void ShowBigModelCall(const std::string& objName);
    void ExplodeModelCall(const std::string& objName);
    void ToggleTooltipsCall(const std::string& objName);
    void ToggleAnimationCall(const std::string& objName, bool isOnState01);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Wire(Engine::SceneObject& button, std::function<void()> send);
    void Label(Engine::SceneObject* button,
               const std::vector<LanguageSwitcher::ContextLanguageVariations>& texts);
    bool BeginCall();
    Engine::Coroutine Cooldown();

    std::vector<Engine::Ref<Engine::SceneObject>> _wired;
    bool _isOnCooldown = false;
    Engine::CoroutineHandle _cooldownRoutine;
};

}  // namespace Zyvo::Collaboration
