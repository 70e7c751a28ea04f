#include "app/showroom/UpscaleModelViewer.hpp"

#include <set>

#include "app/collaboration/RoomCalls.hpp"
#include "app/showroom/ShowroomButtonInput.hpp"
#include "app/showroom/ShowroomText.hpp"
#include "engine/Console.hpp"
#include "platform/room/NetworkView.hpp"
#include "training/interactions/TriggerCollisionEventPasser.hpp"

namespace Zyvo::Collaboration {

using Platform::Room::CallTarget;
using Relay = Interactions::ZyvoTrekorer::TriggerCollisionEventPasser;

void UpscaleModelViewer::Awake() {
    View()->AddCallHandler(std::string(RoomCalls::ShowBigModelCall), *this,
                           [this](std::string objName) { ShowBigModelCall(objName); });
    View()->AddCallHandler(std::string(RoomCalls::ExplodeModelCall), *this,
                           [this](std::string objName) { ExplodeModelCall(objName); });
    View()->AddCallHandler(std::string(RoomCalls::ToggleTooltipsCall), *this,
                           [this](std::string objName) { ToggleTooltipsCall(objName); });
    View()->AddCallHandler(
        std::string(RoomCalls::ToggleAnimationCall), *this,
        [this](std::string objName, bool isOnState01) { ToggleAnimationCall(objName, isOnState01); });
}

void UpscaleModelViewer::Wire(Engine::SceneObject& button, std::function<void()> send) {
    _wired.emplace_back(&button);
    if (auto* pointer = button.GetComponent<PlayerPointerTrigger>())
        pointer->OnPlayerClick.Add(this, "Button", send);
    if (auto* relay = button.GetComponent<Relay>())
        relay->OnTriggerEnterEvent.Add(this, "Button", [send](Engine::Collider& other, auto&) {
            if (ShowroomContact::OwnFingerPress(other)) send();
        });
}

void UpscaleModelViewer::Start() {
    std::set<std::string> names;
    for (LinkedModelReferences& model : _linkedModelRefs) {
        if (!names.insert(model.ObjName).second) {
            Engine::Console::LogError("The model viewer lists the model \"" + model.ObjName +
                                          "\" twice; it and the models after it are not wired.",
                                      this);
            return;
        }
        const std::string name = model.ObjName;
        if (model.EnableModelBtn && model.BigModel) {
            Wire(*model.EnableModelBtn,
                 [this, name] { View()->Call(RoomCalls::ShowBigModelCall, CallTarget::AllViaServer, name); });
            model.BigModel->SetActive(false);
        }
        if (model.ExplodeModelBtn && !model.NormalModel.empty() && !model.ExplodedModelModel.empty()) {
            Wire(*model.ExplodeModelBtn,
                 [this, name] { View()->Call(RoomCalls::ExplodeModelCall, CallTarget::AllViaServer, name); });
            model.IsExploded = false;
        }
        if (model.TooltipBtn && !model.ToolTips.empty()) {
            Wire(*model.TooltipBtn, [this, name] {
                View()->Call(RoomCalls::ToggleTooltipsCall, CallTarget::AllViaServer, name);
            });
            model.TooltipsActive = false;
        }
        for (AnimationState& animated : model.AnimationState) {
            if (!animated.ObjAnimation) continue;
            animated.ObjAnimation->AddState("state01", animated.State01CLip.length,
                                            animated.State01CLip.loop);
            animated.ObjAnimation->AddState("state02", animated.State02CLip.length,
                                            animated.State02CLip.loop);
        }
        if (model.AnimState01Btn && model.AnimState02Btn && !model.AnimationState.empty()) {
            Wire(*model.AnimState01Btn, [this, name] {
                View()->Call(RoomCalls::ToggleAnimationCall, CallTarget::AllViaServer, name, true);
            });
            Wire(*model.AnimState02Btn, [this, name] {
                View()->Call(RoomCalls::ToggleAnimationCall, CallTarget::AllViaServer, name, false);
            });
        }
    }
}

void UpscaleModelViewer::OnDestroy() {
    for (auto& button : _wired) {
        if (!button) continue;
        if (auto* pointer = button->GetComponent<PlayerPointerTrigger>())
            pointer->OnPlayerClick.RemoveAll(this);
        if (auto* relay = button->GetComponent<Relay>()) relay->OnTriggerEnterEvent.RemoveAll(this);
    }
}

bool UpscaleModelViewer::BeginCall() {
    if (_isOnCooldown) return false;
    _isOnCooldown = true;
    _cooldownRoutine = StartCoroutine(Cooldown());
    return true;
}

Engine::Coroutine UpscaleModelViewer::Cooldown() {
    co_await Engine::WaitForSeconds(CooldownSeconds);
    _isOnCooldown = false;
}

void UpscaleModelViewer::Label(Engine::SceneObject* button,
                               const std::vector<LanguageSwitcher::ContextLanguageVariations>& texts) {
    Engine::Text* label = button ? button->GetComponentInChildren<Engine::Text>(true) : nullptr;
    if (label) ShowroomText::Apply(texts, *label, GetSceneObject().Name(), this);
}

void UpscaleModelViewer::ShowBigModelCall(const std::string& objName) {
    if (!BeginCall()) return;
    for (LinkedModelReferences& model : _linkedModelRefs)
        if (model.BigModel) model.BigModel->SetActive(model.ObjName == objName);
}

void UpscaleModelViewer::ExplodeModelCall(const std::string& objName) {
    if (!BeginCall()) return;
    for (LinkedModelReferences& model : _linkedModelRefs) {
        if (model.ObjName != objName || model.NormalModel.empty()) continue;
        const bool explode = !model.IsExploded;
        for (std::size_t i = 0; i < model.NormalModel.size(); ++i) {
            if (model.NormalModel[i]) model.NormalModel[i]->SetActive(!explode);
            if (i < model.ExplodedModelModel.size() && model.ExplodedModelModel[i])
                model.ExplodedModelModel[i]->SetActive(explode);
        }
        Label(model.ExplodeModelBtn.Get(), explode ? _resetTLSTxt : _explodeTLSTxt);
        model.IsExploded = explode;
        return;
    }
}

void UpscaleModelViewer::ToggleTooltipsCall(const std::string& objName) {
    if (!BeginCall()) return;
    for (LinkedModelReferences& model : _linkedModelRefs) {
        if (model.ObjName != objName) continue;
        const bool show = !model.TooltipsActive;
        for (auto& tooltip : model.ToolTips)
            if (tooltip) tooltip->SetActive(show);
        Label(model.TooltipBtn.Get(), show ? _hideTooltipsTLSTxt : _showTooltipsTLSTxt);
        model.TooltipsActive = show;
    }
}

void UpscaleModelViewer::ToggleAnimationCall(const std::string& objName, bool isOnState01) {
    if (!BeginCall()) return;
    for (LinkedModelReferences& model : _linkedModelRefs) {
        if (model.ObjName != objName) continue;
        for (AnimationState& animated : model.AnimationState)
            if (animated.ObjAnimation)
                animated.ObjAnimation->CrossFade(isOnState01 ? "state01" : "state02", CrossFadeSeconds);
    }
}

}  // namespace Zyvo::Collaboration
