/*
 * Turns grabs of three buttons into a scene load, a return to the lobby or a help request. Start
 * subscribes the handlers and OnDestroy removes them. The portal session decides what is offered:
 * without a lobby, or outside the portal, the button concerned has its object deactivated instead
 * of being subscribed. A help request also starts a coroutine that disables and recolours its
 * button until the interval has passed.
 */
#include "training/runtime/ReturnButtons.hpp"

#include "engine/SceneManager.hpp"
#include "portal/SessionManager.hpp"
#include "training/runtime/DocentraAppConfiguration.hpp"

namespace Zyvo::Training {

namespace {

// Null both for a null pointer and for a component that does not implement the interface, so
// callers test the result.
IZyvoGrabbable* Grabbable(const Engine::Ref<Engine::Component>& button) {
    return dynamic_cast<IZyvoGrabbable*>(button.Get());
}

bool HasLobby() {
    std::shared_ptr<Portal::FullActivityData> data = Portal::SessionManager::ActivityData();
    return data && data->LobbyApplicationID;
}

}  // namespace

void ReturnButtons::Start() {
    if (IZyvoGrabbable* menu = Grabbable(_returnToMenuButton)) {
        menu->OnObjectGrab.Add(this, "menu",
                               [this](IZyvoGrabber* g, IZyvoGrabbable& b) { ReturnToMenu(g, b); });
    }
    if (HasLobby()) {
        if (IZyvoGrabbable* lobby = Grabbable(_returnToLobbyButton)) {
            lobby->OnObjectGrab.Add(this, "lobby",
                                    [this](IZyvoGrabber* g, IZyvoGrabbable& b) { ReturnToLobby(g, b); });
        }
    } else if (_returnToLobbyButton) {
        _returnToLobbyButton->GetSceneObject().SetActive(false);
    }
    // Leaving early also skips reading the default colour, which only the help cooldown uses.
    if (!Portal::SessionManager::IsPlayingViaPortal()) {
        if (_requestHelpButton) _requestHelpButton->GetSceneObject().SetActive(false);
        return;
    }
    if (IZyvoGrabbable* help = Grabbable(_requestHelpButton)) {
        help->OnObjectGrab.Add(this, "help",
                               [this](IZyvoGrabber* g, IZyvoGrabbable& b) { RequestHelp(g, b); });
    }
    if (_requestHelpButtonRenderer) {
        if (Engine::Material* material = _requestHelpButtonRenderer->GetMaterial()) {
            // Must be read before the first request, because CoolDown overwrites the material's
            // colour and later restores this value.
            _defaultButtonColor = material->GetMainColor();
        }
    }
}

void ReturnButtons::OnDestroy() {
    // The handlers capture this, so they have to be removed before the object is gone.
    for (const auto& button : {_returnToMenuButton, _returnToLobbyButton, _requestHelpButton}) {
        if (IZyvoGrabbable* grabbable = Grabbable(button)) grabbable->OnObjectGrab.RemoveAll(this);
    }
}

void ReturnButtons::ReturnToMenu(IZyvoGrabber*, IZyvoGrabbable&) {
    Engine::SceneManager::LoadScene(
        DocentraAppConfiguration::INSTANCE().PortalCommunicationScene().SceneName(),
        Engine::LoadSceneMode::Single);
}

void ReturnButtons::ReturnToLobby(IZyvoGrabber*, IZyvoGrabbable&) {
    Portal::SessionManager::ReturnToLobbyOrQuit();
}

void ReturnButtons::RequestHelp(IZyvoGrabber*, IZyvoGrabbable&) {
    Portal::SessionManager::SendRequestedStatement();
    StartCoroutine(CoolDown());
}

Engine::Coroutine ReturnButtons::CoolDown() {
    auto* button = dynamic_cast<Engine::Behaviour*>(_requestHelpButton.Get());
    auto colour = [this](Engine::Color c) {
        if (!_requestHelpButtonRenderer) return;
        if (Engine::Material* material = _requestHelpButtonRenderer->GetMaterial()) material->SetMainColor(c);
    };
    if (button) button->SetEnabled(false);
    colour(_helpRequestedColor);
    co_await Engine::WaitForSeconds(REQUEST_INTERVAl);
    // Looked up again because the component may have been destroyed during the wait, which would
    // leave the earlier pointer dangling.
    if (auto* again = dynamic_cast<Engine::Behaviour*>(_requestHelpButton.Get())) again->SetEnabled(true);
    colour(_defaultButtonColor);
}

}  // namespace Zyvo::Training
