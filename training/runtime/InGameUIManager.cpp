/*
 * Shows one step message at a time in a window and steps through a list of them. Texts added with
 * a step number are appended to the list and shown at once; completing the message on show fades
 * it out, and its callback then advances the index to the next listed text. Each change goes
 * through ShowMessage, which replaces the shown object rather than rewriting it.
 */
#include "training/runtime/InGameUIManager.hpp"

#include "engine/Console.hpp"

namespace Zyvo::Training {

void MainMessage::Initialize(const std::string& stepNumber, const std::string& instruction) {
    if (_mainText) _mainText->SetText(instruction);
    if (_mainStepNumberText) _mainStepNumberText->SetText(stepNumber);
    if (_animator) _animator->Play("FadeInMainMessageAnim");
}

void MainMessage::FadeOut() {
    if (_animator) _animator->Play("FadeOutMainMessageAnim");
}

void MainMessage::OnMainMessageFadeOut() {
    if (_OnMainMessageFadeOut) _OnMainMessageFadeOut();
}

void CompletedMessage::Initialize(const std::string& instruction) {
    if (_mainText) _mainText->SetText(instruction);
}

void InGameUIManager::Awake() {
    _INSTANCE.TryClaim(this);
    ShowMessage({"", ""});
}

// The shown message is destroyed before the blueprint and window are checked, so with either unset
// the window ends up empty instead of keeping an outdated text.
void InGameUIManager::ShowMessage(const std::pair<std::string, std::string>& message) {
    if (MainMessage* shown = _topMessage.Get()) Destroy(shown->GetSceneObject());
    _topMessage.Reset();
    if (!_mainMessageBlueprint || !_messageWindow) return;
    MainMessage& created = Instantiate(*_mainMessageBlueprint, _messageWindow.Get());
    created.GetSceneObject().SetActive(true);
    _topMessage = &created;
    created.Initialize(message.first, message.second);
    for (const auto& completed : _completedMessageList) {
        if (completed) completed->GetTransform().SetAsFirstSibling();
    }
    created.GetTransform().SetAsFirstSibling();
}

void InGameUIManager::AddNextMessage(const std::string& stepNumber, const std::string& instruction) {
    // The size before the push is the index of the new entry: with two messages listed, the third
    // gets index 2.
    _currentIndex = static_cast<int>(_messageList.size());
    _currentMessage = {stepNumber, instruction};
    _messageList.push_back(_currentMessage);
    ShowMessage(_currentMessage);
}

void InGameUIManager::AddNextMessage() {
    if (static_cast<std::size_t>(_currentIndex + 1) >= _messageList.size()) {
        Engine::Console::LogWarning("InGameUIManager has no next message to show.");
        return;
    }
    ++_currentIndex;
    ShowMessage(_messageList[static_cast<std::size_t>(_currentIndex)]);
}

void InGameUIManager::OnCurrentMessageCompleted() {
    MainMessage* shown = _topMessage.Get();
    if (!shown) return;
    // The callback is set before the fade starts, so it is in place however soon the fade ends.
    shown->_OnMainMessageFadeOut = [this] { AddNextMessage(); };
    shown->FadeOut();
}

void InGameUIManager::AddSecretMessage(const std::string& stepNumber, const std::string& instruction) {
    _currentMessage = {stepNumber, instruction};
    if (MainMessage* shown = _topMessage.Get()) Destroy(shown->GetSceneObject());
    _topMessage.Reset();
}

void InGameUIManager::SetTitle(const std::string& title) {
    if (_titleTMP) _titleTMP->SetText(title);
}

}  // namespace Zyvo::Training
