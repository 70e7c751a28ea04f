#pragma once

#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace Zyvo::Portal {

// An option of a message: what pressing it does, and its label.
using ConfirmationOption = std::pair<std::function<void()>, std::string>;

// A message panel with an info or warning header and one button per option, copied from an inactive
// template button and reused from one message to the next. Pressing an option makes every option button
// non-interactable, then runs its action; the panel stays until hidden or given another message.
class ConfirmationScreen : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(ConfirmationScreen, Engine::SceneBehaviour)
public:
    Engine::Ref<Engine::Text> _headerText;
    Engine::Ref<Engine::Text> _messageText;
    Engine::Ref<Engine::Button> _templateButton;
    Engine::Ref<Engine::Image> _infoIcon;
    Engine::Ref<Engine::Image> _warningIcon;

    void ShowConfirmation(const std::string& message, std::span<const ConfirmationOption> options);
    void ShowError(const std::string& message, std::span<const ConfirmationOption> options);
    void ShowMessage(const std::string& message, std::span<const ConfirmationOption> options);
    void Hide();
    void FireAction(const std::function<void()>& action);

    // The option buttons made so far, in the order made.
    const std::vector<Engine::Ref<Engine::Button>>& SpawnedButtons() const { return _spawnedButtons; }

    void Awake() override;
    void OnDestroy() override;

private:
    void SetIcons(bool info);

    std::vector<Engine::Ref<Engine::Button>> _spawnedButtons;
};

}  // namespace Zyvo::Portal
