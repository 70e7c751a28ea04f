#pragma once

#include "engine/Color.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "training/runtime/IZyvoGrabbable.hpp"

namespace Zyvo::Training {

// Three grabbable buttons of the training scene: back to the menu, back to the lobby, and a request for help
// that can be made again after ten seconds. A button is pressed by grabbing it.
class ReturnButtons : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(ReturnButtons, Engine::SceneBehaviour)
public:
    static constexpr float REQUEST_INTERVAl = 10;

    ReturnButtons() = default;
    ReturnButtons(const ReturnButtons&) = default;

    // Grab components of the interactions.
    Engine::Ref<Engine::Component> _returnToMenuButton, _returnToLobbyButton, _requestHelpButton;
    Engine::Ref<Engine::MeshRenderer> _requestHelpButtonRenderer;
    Engine::Color _helpRequestedColor;

    void ReturnToMenu(IZyvoGrabber* grabber, IZyvoGrabbable& grabbable);
    void ReturnToLobby(IZyvoGrabber* grabber, IZyvoGrabbable& grabbable);
    void RequestHelp(IZyvoGrabber* grabber, IZyvoGrabbable& grabbable);

    void Start() override;
    void OnDestroy() override;

private:
    Engine::Coroutine CoolDown();
    Engine::Color _defaultButtonColor;
};

}  // namespace Zyvo::Training
