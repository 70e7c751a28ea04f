#pragma once

#include <memory>
#include <string>

#include "app/showroom/ShowroomButtonInput.hpp"
#include "app/showroom/SlideDeck.hpp"
#include "core/NotCopied.hpp"
#include "engine/media/AudioClip.hpp"
#include "engine/media/AudioSource.hpp"
#include "platform/room/NetworkBehaviour.hpp"
#include "training/interactions/TriggerCollisionEventPasser.hpp"

namespace Zyvo::Collaboration {

// A screen that shows a packaged PDF page by page. Every member renders its own copy; the master owns the
// page: members ask it to turn, it broadcasts the page and then ignores requests for a second.
class PDFPresentation : public Platform::Room::NetworkBehaviour {
    ZYVO_COMPONENT(PDFPresentation, Platform::Room::NetworkBehaviour)
public:
    using ResizeMode = SlideResizeMode;
    using Relay = Interactions::ZyvoTrekorer::TriggerCollisionEventPasser;
    static constexpr float CooldownSeconds = 1;

    std::string _fileName;
    Engine::Ref<Engine::Renderer> _renderer;
    ResizeMode _resizeMode = ResizeMode::Fixed;
    Engine::Ref<Engine::Transform> _presentationRoot;
    Engine::Ref<Relay> _previousButtonClickTrigger;
    Engine::Ref<Relay> _nextButtonClickTrigger;
    Engine::Ref<PlayerPointerTrigger> _previousButtonPointerClickTrigger;
    Engine::Ref<PlayerPointerTrigger> _nextButtonPointerClickTrigger;
    Engine::Ref<Engine::AudioClip> _btnSFX;
    Engine::Ref<Engine::AudioSource> _btnClick;

    int CurrentPage() const { return _currentPage; }
    bool IsOnCooldown() const { return _isOnCooldown; }
    // The load has finished (with or without a document to show).
    bool IsLoaded() const { return _deck != nullptr; }
    // The page texture; null until a document with pages has loaded.
    Engine::Texture2D* Texture() const { return _deck ? _deck->Texture() : nullptr; }

    void NextPage();
    void PreviousPage();
    void UpdatePresentation(std::int32_t pageIndex);
    void RequestUpdate();
    void ResizePresentation();
    void PreviousButtonClick(Engine::Collider& other, Relay& sender);
    void NextButtonClick(Engine::Collider& other, Relay& sender);
    void PreviousPointerButtonClick();
    void NextPointerButtonClick();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Coroutine Load();
    Engine::Coroutine Cooldown();
    void Turn(bool next);
    void Click();

    // A copy (a blueprint's copy) starts without a loaded deck.
    NotCopied<std::unique_ptr<SlideDeck>> _deck;
    int _currentPage = 0;
    bool _isOnCooldown = false;
};

// A networked component without members of its own.
class MultiplePDFPresentation : public Platform::Room::NetworkBehaviour {
    ZYVO_COMPONENT(MultiplePDFPresentation, Platform::Room::NetworkBehaviour)
};

}  // namespace Zyvo::Collaboration
