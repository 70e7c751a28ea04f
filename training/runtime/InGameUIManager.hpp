#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/RectTransform.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/StaticInstance.hpp"
#include "engine/graphics/Animator.hpp"
#include "engine/ui/Text.hpp"

namespace Zyvo::Training {

// The numbered step message on show, faded in and out by its animator.
class MainMessage : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(MainMessage, Engine::SceneBehaviour)
public:
    MainMessage() = default;

    // Run when the fade-out animation ends; set by the manager for this message, so a copy has none.
    NotCopied<std::function<void()>> _OnMainMessageFadeOut;
    Engine::Ref<Engine::Text> _mainText;
    Engine::Ref<Engine::Text> _mainStepNumberText;
    Engine::Ref<Engine::Animator> _animator;

    void Initialize(const std::string& stepNumber, const std::string& instruction);
    void FadeOut();
    void OnMainMessageFadeOut();
};

class CompletedMessage : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(CompletedMessage, Engine::SceneBehaviour)
public:
    CompletedMessage() = default;
    CompletedMessage(const CompletedMessage&) = default;
    Engine::Ref<Engine::Text> _mainText;
    void Initialize(const std::string& instruction);
};

// A window that shows one numbered step message at a time.
class InGameUIManager : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(InGameUIManager, Engine::SceneBehaviour)
public:
    InGameUIManager() = default;
    InGameUIManager(const InGameUIManager&) = default;

    static InGameUIManager* GetInstance() { return _INSTANCE.Get(); }

    Engine::Ref<MainMessage> _mainMessageBlueprint;
    Engine::Ref<CompletedMessage> _completedMessageBlueprint;
    Engine::Ref<Engine::RectTransform> _messageWindow;
    Engine::Ref<Engine::Text> _titleTMP;

    void AddNextMessage(const std::string& stepNumber, const std::string& instruction);
    // The next listed message; a warning and nothing else past the end of the list.
    void AddNextMessage();
    void OnCurrentMessageCompleted();
    void AddSecretMessage(const std::string& stepNumber, const std::string& instruction);
    void SetTitle(const std::string& title);

    MainMessage* TopMessage() const { return _topMessage.Get(); }
    int CurrentIndex() const { return _currentIndex; }

    void Awake() override;

private:
    void ShowMessage(const std::pair<std::string, std::string>& message);

    Engine::Ref<MainMessage> _topMessage;
    std::vector<Engine::Ref<CompletedMessage>> _completedMessageList;
    std::vector<std::pair<std::string, std::string>> _messageList;
    int _currentIndex = 0;
    std::pair<std::string, std::string> _currentMessage;
    inline static Engine::StaticInstance<InGameUIManager> _INSTANCE;
};

}  // namespace Zyvo::Training
