#include "portal/ConfirmationScreen.hpp"

#include "engine/SceneObject.hpp"

namespace Zyvo::Portal {

void ConfirmationScreen::Awake() {
    if (Engine::Button* button = _templateButton.Get()) button->GetSceneObject().SetActive(false);
}

void ConfirmationScreen::OnDestroy() {
    for (const auto& spawned : _spawnedButtons)
        if (Engine::Button* button = spawned.Get()) button->onClick.Clear();
}

void ConfirmationScreen::SetIcons(bool info) {
    if (Engine::Image* icon = _infoIcon.Get()) icon->GetSceneObject().SetActive(info);
    if (Engine::Image* icon = _warningIcon.Get()) icon->GetSceneObject().SetActive(!info);
}

void ConfirmationScreen::ShowConfirmation(const std::string& message,
                                          std::span<const ConfirmationOption> options) {
    SetIcons(true);
    if (Engine::Text* header = _headerText.Get()) header->SetText("Info");
    ShowMessage(message, options);
}

void ConfirmationScreen::ShowError(const std::string& message, std::span<const ConfirmationOption> options) {
    SetIcons(false);
    if (Engine::Text* header = _headerText.Get()) header->SetText("Warning");
    ShowMessage(message, options);
}

void ConfirmationScreen::ShowMessage(const std::string& message,
                                     std::span<const ConfirmationOption> options) {
    if (Engine::Text* text = _messageText.Get()) text->SetText(message);
    Engine::Button* templateButton = _templateButton.Get();
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (_spawnedButtons.size() < i + 1) {
            if (!templateButton) break;
            Engine::Button& copy =
                Object::Instantiate(*templateButton, templateButton->GetTransform().Parent());
            _spawnedButtons.emplace_back(&copy);
        }
        Engine::Button* button = _spawnedButtons[i].Get();
        if (!button) continue;
        button->onClick.Clear();
        button->onClick.Add(this, "FireAction", [this, action = options[i].first] { FireAction(action); });
        button->GetSceneObject().SetActive(true);
        button->SetInteractable(true);
        if (Engine::Text* label = button->GetSceneObject().GetComponentInChildren<Engine::Text>(true))
            label->SetText(options[i].second);
    }
    for (std::size_t i = options.size(); i < _spawnedButtons.size(); ++i)
        if (Engine::Button* button = _spawnedButtons[i].Get()) button->GetSceneObject().SetActive(false);
    GetSceneObject().SetActive(true);
}

void ConfirmationScreen::Hide() { GetSceneObject().SetActive(false); }

void ConfirmationScreen::FireAction(const std::function<void()>& action) {
    for (const auto& spawned : _spawnedButtons)
        if (Engine::Button* button = spawned.Get()) button->SetInteractable(false);
    if (action) action();
}

}  // namespace Zyvo::Portal
