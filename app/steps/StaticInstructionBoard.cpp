/*
 * Wires the board's quit controls to its panels. The toggle decides what is seen: on shows the
 * quit panel in place of the instruction, off brings the instruction back, and "no" merely
 * switches the toggle off. The handlers are added in `StartUp` and taken off in `OnDestroy`, since
 * the controls are separate objects that may outlive the board.
 */
#include "app/steps/StaticInstructionBoard.hpp"

#include "engine/SceneObject.hpp"
#include "portal/SessionManager.hpp"

namespace Zyvo::Work {

namespace {

// An unset or destroyed panel is passed over, so a board can do without one.
void Show(const Engine::Ref<Engine::SceneObject>& object, bool show) {
    if (Engine::SceneObject* shown = object.Get()) shown->SetActive(show);
}

}  // namespace

void StaticInstructionBoard::StartUp() {
    BaseInstructionBoard::StartUp();
    if (Engine::Text* text = _instructionText.Get()) text->SetText(NoInstructionText);
    if (Engine::Toggle* toggle = _quitToggle.Get()) {
        toggle->onValueChanged.Add(this, "quit", [this](bool on) { ToggleQuitPressed(on); });
    }
    if (Engine::Button* button = _noQuitButton.Get())
        button->onClick.Add(this, "noquit", [this] { NoQuit(); });
    if (Engine::Button* button = _yesQuitButton.Get()) button->onClick.Add(this, "quit", [this] { Quit(); });
    // Comes after the handler is added, so that switching off a toggle that was left on can also
    // reset the panels.
    if (Engine::Toggle* toggle = _quitToggle.Get()) toggle->SetIsOn(false);
}

void StaticInstructionBoard::OnDestroy() {
    BaseInstructionBoard::OnDestroy();
    if (Engine::Toggle* toggle = _quitToggle.Get()) toggle->onValueChanged.RemoveAll(this);
    if (Engine::Button* button = _noQuitButton.Get()) button->onClick.RemoveAll(this);
    if (Engine::Button* button = _yesQuitButton.Get()) button->onClick.RemoveAll(this);
}

void StaticInstructionBoard::ToggleInstruction(bool show) { Show(_instructionPanel, show); }

void StaticInstructionBoard::Toggle(bool show) { Show(_mainPanel, show); }

void StaticInstructionBoard::ToggleQuitPressed(bool on) {
    Show(_instructionPanel, !on);
    Show(_quitPanel, on);
}

void StaticInstructionBoard::NoQuit() {
    if (Engine::Toggle* toggle = _quitToggle.Get()) toggle->SetIsOn(false);
}

void StaticInstructionBoard::Quit() {
    if (_quitPessed) return;
    // Set before leaving starts, so a second press while that is under way does nothing.
    _quitPessed = true;
    Portal::SessionManager::ReturnToLobbyOrQuit();
}

}  // namespace Zyvo::Work
