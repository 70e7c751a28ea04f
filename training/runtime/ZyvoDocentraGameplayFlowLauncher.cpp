/*
 * Runs the start-up of a training scene as one coroutine: wait a frame, find the controller of the
 * active part, run the hook of the launch mode, subscribe to the finish event, restore saved
 * state, start the flow. A failed lookup, an unknown mode or a standard exception from the mode
 * hook or the restore shows a fatal error and ends the coroutine before the flow starts. The
 * finish event later leads to the portal scene.
 */
#include "training/runtime/ZyvoDocentraGameplayFlowLauncher.hpp"

#include <exception>

#include "engine/Console.hpp"
#include "engine/SceneManager.hpp"
#include "training/runtime/DocentraAppConfiguration.hpp"
#include "training/runtime/DocentraConfiguration.hpp"

namespace Zyvo::Training {

namespace {
// Gives the text "null" when there is no active part, so an error message can still be built when
// the missing part is the cause.
std::string PartName() {
    DocentraActivityPart* part = DocentraConfiguration::ActivityPart();
    return part ? part->Name() : std::string("null");
}
}  // namespace

void ZyvoDocentraGameplayFlowLauncher::Start() { StartCoroutine(StartRoutine()); }

Engine::Coroutine ZyvoDocentraGameplayFlowLauncher::StartRoutine() {
    co_await Engine::NextFrame{};
    InternalStart();
    // The lookup has already shown its error, so the routine just ends here.
    if (!ChooseCorrectGameplayFlowController()) co_return;
    const std::string mode = MemberName(DocentraConfiguration::_DocentraLaunchMode);
    // The mode hooks are virtual and do nothing in this class; a derived launcher may throw from
    // them, and the message then reaches the user as a fatal error.
    try {
        switch (DocentraConfiguration::_DocentraLaunchMode) {
            case DocentraLaunchMode::Browse:
                HandleBrowseVariants();
                break;
            case DocentraLaunchMode::Exercise:
                HandleExerciseVariants();
                break;
            case DocentraLaunchMode::Train:
                HandleTrainVariants();
                break;
            case DocentraLaunchMode::Certify:
                HandleCertificationVariants();
                break;
            default:
                DocentraConfiguration::ShowFatalError("DocentraLaunchMode '" + mode +
                                                      "' is not supported in switch!");
                co_return;
        }
    } catch (const std::exception& error) {
        DocentraConfiguration::ShowFatalError(
            std::string("Something went wrong while setting up DocentraLaunchMode in "
                        "OzmoDocentraLaunchManager.\nError: ") +
            error.what());
        co_return;
    }
    DocentraGameplayFlowController* controller = _currentGameplayFlowController.Get();
    // Subscribed before the flow starts, so a flow that finishes inside StartGameplayFlow is still
    // heard. The pair of this and "launcher" identifies the handler when OnTrainingFinished
    // removes it.
    controller->TrainingFinish.Add(
        this, "launcher", [this](DocentraGameplayFlowController& finished) { OnTrainingFinished(finished); });
    try {
        LoadActivityPart();
    } catch (const std::exception& error) {
        // A restore that failed would leave a half-restored scene whose flow never starts.
        DocentraConfiguration::ShowFatalError(
            std::string("Failed to restore the saved state of activity part '") + PartName() +
            "'.\nError: " + error.what());
        co_return;
    }
    controller->StartGameplayFlow();
}

bool ZyvoDocentraGameplayFlowLauncher::ChooseCorrectGameplayFlowController() {
    Engine::Ref<DocentraActivityPart> part(DocentraConfiguration::ActivityPart());
    try {
        DocentraGameplayFlowController* controller = _gameplayFlowControllerDic.Get(part).Get();
        // An entry can exist while its controller reference is null. Throwing sends that case
        // through the catch below, so it ends in the same fatal error as an exception from the
        // lookup, and _currentGameplayFlowController is left as it was.
        if (!controller) throw KeyNotFoundException("The flow controller of the part is gone.");
        _currentGameplayFlowController = controller;
        return true;
    } catch (const std::exception& error) {
        DocentraConfiguration::ShowFatalError(
            "Error trying to find JobHandler appropriate for DocentraLaunchMode '" +
            MemberName(DocentraConfiguration::_DocentraLaunchMode) + "' and Activity Part '" + PartName() +
            "'. Error: " + error.what());
        return false;
    }
}

// A missing loader is not an error: the scene keeps its state and the flow still starts. An
// exception from LoadObjects passes through to StartRoutine, which then doesn't start the flow.
void ZyvoDocentraGameplayFlowLauncher::LoadActivityPart() {
    ActivityPartSaveLoader* loader = _activityPartSaveLoader.Get();
    if (!loader) {
        Engine::Console::Log("No ActivityPartSaveLoader assigned. Not loading activity part save data...");
        return;
    }
    Engine::Console::Log("docentraconfiguration activityPart:" + PartName());
    loader->LoadObjects(DocentraConfiguration::ActivityPart());
}

// The handler comes off before the scene load is requested, so a second finish event doesn't
// request it again.
void ZyvoDocentraGameplayFlowLauncher::OnTrainingFinished(DocentraGameplayFlowController&) {
    if (DocentraGameplayFlowController* controller = _currentGameplayFlowController.Get()) {
        controller->TrainingFinish.Remove(this, "launcher");
    }
    Engine::SceneManager::LoadScene(
        DocentraAppConfiguration::INSTANCE().PortalCommunicationScene().SceneName(),
        Engine::LoadSceneMode::Single);
}

}  // namespace Zyvo::Training
