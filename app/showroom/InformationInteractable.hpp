#pragma once

#include <vector>

#include "app/shell/ui/TextLanguage.hpp"
#include "app/showroom/ShowroomButtonInput.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"
#include "engine/media/VideoClip.hpp"
#include "engine/media/VideoPlayer.hpp"
#include "engine/ui/Text.hpp"
#include "platform/room/NetworkBehaviour.hpp"
#include "training/interactions/TriggerCollisionEventPasser.hpp"

namespace Zyvo::Collaboration {

// A button with a panel that unfolds above it: a localised title and either a description or a video clip.
// A hand near the button grows it; a press folds or unfolds the panel. Every change is a call to all via the
// server, so all members see the same state.
class InformationInteractable : public Platform::Room::NetworkBehaviour {
    ZYVO_COMPONENT(InformationInteractable, Platform::Room::NetworkBehaviour)
public:
    using Relay = Interactions::ZyvoTrekorer::TriggerCollisionEventPasser;

    Engine::Ref<Engine::SceneObject> _buttonGO;
    Engine::Ref<Relay> _buttonActivateFingerTrigger;
    Engine::Ref<Relay> _buttonClickFingerTrigger;
    Engine::Ref<PlayerPointerTrigger> _buttonPlayerPointerTrigger;
    Engine::Ref<Engine::SceneObject> _panelGO;
    Engine::Ref<Engine::VideoPlayer> _videoPlayer;
    Engine::Ref<Engine::Text> _titleTMP;
    Engine::Ref<Engine::Text> _descriptionTMP;
    std::vector<LanguageSwitcher::ContextLanguageVariations> _titleTxt;
    std::vector<LanguageSwitcher::ContextLanguageVariations> _descriptionTxt;
    Engine::Ref<Engine::VideoClip> _videoClip;
    float _buttonMaxScale = 2;
    float _buttonScaleTime = 0.15f;
    float _panelScaleTime = 0.3f;

    bool IsButtonOpen() const { return _isButtonOpen; }
    bool IsPanelOpen() const { return _isPanelOpen; }
    bool PanelAnimating() const { return _panelAnimation.IsRunning(); }

    void ActivateButtonTriggerEnter();
    void ActivateButtonTriggerExit();
    void ButtonClick(bool isPanelOpen);
    // A hand press or a pointer click: sends the own panel state unless the panel is moving here.
    void PressButton();

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Coroutine AnimateButton(float from, float to);
    Engine::Coroutine AnimatePanel(float from, float to);

    bool _isButtonOpen = false;
    Engine::Vector3 _buttonStartScale = Engine::Vector3::One();
    bool _isPanelOpen = false;
    Engine::CoroutineHandle _panelAnimation;
};

}  // namespace Zyvo::Collaboration
