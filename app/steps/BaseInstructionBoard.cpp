/*
 * Shows an instruction with one level icon and lets a step wait for a button press. The press
 * travels through the registry object: Confirm writes "CONFIRMED" to it, the queued InteractJob
 * waits for that value under the same ID, and a last job overwrites it. The button stays hidden
 * from StartUp until a confirmation job shows it. Scene references may be unset, so each is tested
 * before use.
 */
#include "app/steps/BaseInstructionBoard.hpp"

#include "engine/SceneObject.hpp"
#include "simulation/kernel/ActionJob.hpp"
#include "simulation/kernel/InteractJob.hpp"

namespace Zyvo::Work {

namespace {

void ShowImage(const Engine::Ref<Engine::Image>& image, bool show) {
    if (Engine::Image* shown = image.Get()) shown->GetSceneObject().SetActive(show);
}

}  // namespace

void BaseInstructionBoard::StartUp() {
    if (Engine::Button* button = _confirmationButton.Get()) {
        button->onClick.Add(this, "confirm", [this] { Confirm(); });
        ShowConfirmationButton(false);
    }
    if (DocentraSDKObject* object = _docentraSDKObj.Get()) object->Initialize();
}

void BaseInstructionBoard::OnDestroy() {
    // The click handler holds a raw this, so it must be gone before the board is; this also serves
    // as the key that finds it.
    if (Engine::Button* button = _confirmationButton.Get()) button->onClick.RemoveAll(this);
}

void BaseInstructionBoard::SetInstruction(const std::string& text, NotifyLevel level) {
    if (Engine::Text* shown = _instructionText.Get()) shown->SetText(text);
    // A level outside these three still changes the text but leaves the icons as they were.
    if (level != NotifyLevel::info && level != NotifyLevel::warning && level != NotifyLevel::critical) return;
    ShowImage(_infoImage, level == NotifyLevel::info);
    ShowImage(_warningImage, level == NotifyLevel::warning);
    ShowImage(_criticalImage, level == NotifyLevel::critical);
}

void BaseInstructionBoard::CreateConfirmationJob(
    Simulator::Engine::SimContext* context,
    const std::shared_ptr<Simulator::Engine::CombinedJobController>& job) {
    using Simulator::Engine::ActionJob;
    // The ID is read when the jobs are built, not when they run, so a later change of ID does not
    // reach them.
    std::string id = _docentraSDKObj ? _docentraSDKObj->ID() : std::string();
    Engine::Ref<BaseInstructionBoard> self(this);
    job->AddJob(std::make_shared<ActionJob>(context, [self] {
        if (BaseInstructionBoard* board = self.Get()) board->ShowConfirmationButton(true);
    }));
    auto wait = std::make_shared<Simulator::Engine::InteractJob>(context, "");
    wait->AddTarget(id, std::string("CONFIRMED"));
    job->AddJob(wait);
    // Goes by ID and not through the board, so the value is cleared even if the board has been
    // destroyed meanwhile.
    job->AddJob(std::make_shared<ActionJob>(context, [id] {
        // Cleared so that a later confirmation waits for its own press.
        DocentraSDKObject::ExecuteFunctionOnDocentraSDKObjects(
            id, [](DocentraSDKObject& object) { object.SetValue(ClearedValue); });
    }));
}

void BaseInstructionBoard::Confirm() {
    if (DocentraSDKObject* object = _docentraSDKObj.Get()) object->SetValue("CONFIRMED");
    ShowConfirmationButton(false);
}

void BaseInstructionBoard::ShowConfirmationButton(bool show) {
    if (Engine::Button* button = _confirmationButton.Get()) button->GetSceneObject().SetActive(show);
}

bool BaseInstructionBoard::ConfirmationButtonShown() const {
    Engine::Button* button = _confirmationButton.Get();
    return button && button->GetSceneObject().ActiveSelf();
}

std::string BaseInstructionBoard::Text() const {
    Engine::Text* shown = _instructionText.Get();
    return shown ? shown->GetText() : std::string();
}

}  // namespace Zyvo::Work
