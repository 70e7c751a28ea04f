#pragma once

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"

namespace Zyvo::Collaboration {

// One row of the participants list: icon, name, mute toggle (on = muted) and the gather, teleport and
// spectate buttons of the player it shows.
class UserUIElement : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(UserUIElement, Engine::SceneBehaviour)
public:
    // The actor number of a row that shows nobody; no player has it.
    static constexpr int NoActor = -1234;

    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::Image> _userIcon;
    Engine::Ref<Engine::Text> _userName;
    Engine::Ref<Engine::Toggle> _toggleMute;
    Engine::Ref<Engine::Button> _gatherButton;
    Engine::Ref<Engine::Button> _teleportButton;
    Engine::Ref<Engine::Button> _spectateButton;
    int ActorNr = NoActor;

    Engine::Image* UserIcon() const { return _userIcon.Get(); }
    Engine::Text* UserName() const { return _userName.Get(); }
    Engine::Toggle* ToggleMute() const { return _toggleMute.Get(); }
    Engine::Button* GatherButton() const { return _gatherButton.Get(); }
    Engine::Button* TeleportButton() const { return _teleportButton.Get(); }
    Engine::Button* SpectateButton() const { return _spectateButton.Get(); }

    // The UI shell's selected or normal button colour on the background.
    void Highlight(bool highlight);
};

}  // namespace Zyvo::Collaboration
