#pragma once

#include <memory>
#include <string>

#include "app/steps/DocentraSDKObject.hpp"
#include "app/steps/DynamicInstructionBoard.hpp"
#include "app/steps/StaticInstructionBoard.hpp"
#include "app/steps/StepProperties.hpp"
#include "app/work/JobRequestManager.hpp"
#include "app/work/NotifyLevel.hpp"
#include "core/NotCopied.hpp"
#include "engine/StaticInstance.hpp"
#include "engine/media/VideoPlayer.hpp"
#include "engine/ui/Button.hpp"
#include "simulation/kernel/CombinedJobController.hpp"

namespace Zyvo::Work {

// Owns the two instruction boards, the step movie player, the marker of marker-anchored instructions and the
// complete-step button; builds the instruction, movie and confirmation jobs of the step trees.
class InstructionManager : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(InstructionManager, Engine::SceneBehaviour)
public:
    static inline const std::string FakeMarkerID = "FakeMarker";

    InstructionManager() = default;

    // The last one created.
    static InstructionManager* INSTANCE() { return _instance.Get(); }

    Engine::Ref<StaticInstructionBoard> _staticInstructionBoard;
    Engine::Ref<DynamicInstructionBoard> _dynamicInstructionBoard;
    Engine::Ref<DocentraSDKObject> _fakeMarker;
    Engine::Ref<Engine::VideoPlayer> _videoPlayer;
    Engine::Ref<Engine::Button> _completeStepButton;

    // The boards change while the job is built; the texts are set when it runs. An anchoring outside the
    // three strategies gives an empty job and changes no board.
    std::shared_ptr<Simulator::Engine::CombinedJobController> GetInstructionJob(
        Simulator::Engine::SimContext* context, const ARStepProperty& property, NotifyLevel level,
        bool confirmation);
    std::shared_ptr<Simulator::Engine::CombinedJobController> GetMovieJob(
        Simulator::Engine::SimContext* context, const ARStepProperty& property);
    void PlayMovie(const std::string& address);
    void SetInstructionOnBoard(const std::string& text, NotifyLevel level);
    void ToggleInstructionBoard(bool show);
    void EnableCompleteStepButton(const JobRequestManager::WorkDirectiveType& step);
    // Ends the current step by hand and reports it completed; any client may.
    void CompleteStep();
    bool CompleteStepButtonShown() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SubscribeToSteps();
    void ShowCompleteStepButton(bool show);

    // The job requests Start subscribed to; a copy subscribes its own.
    NotCopied<Engine::Ref<JobRequestManager>> _jobs;
    inline static Engine::StaticInstance<InstructionManager> _instance;
};

}  // namespace Zyvo::Work
