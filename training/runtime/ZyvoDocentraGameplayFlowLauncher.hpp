#pragma once

#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "training/runtime/ActivityPartSaveLoader.hpp"
#include "training/runtime/DocentraActivityPart.hpp"
#include "training/runtime/DocentraGameplayFlowController.hpp"
#include "training/runtime/SerializableDictionary.hpp"

namespace Zyvo::Training {

// Sits in every activity-part scene: picks the flow controller of the part the launch scene chose, restores
// the part's saved scene state and starts the flow; when the flow has finished it loads the portal scene.
class ZyvoDocentraGameplayFlowLauncher : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(ZyvoDocentraGameplayFlowLauncher, Engine::SceneBehaviour)
public:
    ZyvoDocentraGameplayFlowLauncher() = default;

    Engine::Ref<ActivityPartSaveLoader> _activityPartSaveLoader;
    SerializableDictionary<Engine::Ref<DocentraActivityPart>, Engine::Ref<DocentraGameplayFlowController>>
        _gameplayFlowControllerDic;

    DocentraGameplayFlowController* GameplayFlowController() const {
        return _currentGameplayFlowController.Get();
    }

    virtual void InternalStart() {}
    virtual void HandleBrowseVariants() {}
    virtual void HandleExerciseVariants() {}
    virtual void HandleTrainVariants() {}
    virtual void HandleCertificationVariants() {}

    // False, with the fatal error shown, when the part has no controller.
    bool ChooseCorrectGameplayFlowController();
    void LoadActivityPart();
    void OnTrainingFinished(DocentraGameplayFlowController& controller);

    void Start() override;

private:
    Engine::Coroutine StartRoutine();

    // The flow that runs; a copy runs none.
    NotCopied<Engine::Ref<DocentraGameplayFlowController>> _currentGameplayFlowController;
};

}  // namespace Zyvo::Training
