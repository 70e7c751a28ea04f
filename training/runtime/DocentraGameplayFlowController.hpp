#pragma once

#include "core/Event.hpp"
#include "engine/SceneBehaviour.hpp"
#include "portal/xapi/Result.hpp"

namespace Zyvo::Training {

// The owner of one activity part's training run: its start, complete and finish events and the learner's
// score.
class DocentraGameplayFlowController : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(DocentraGameplayFlowController, Engine::SceneBehaviour)
public:
    using GameplayFlowControllerDel = Zyvo::Event<DocentraGameplayFlowController&>;

    GameplayFlowControllerDel TrainingStart;
    GameplayFlowControllerDel TrainingComplete;
    // The flow is over; the scene may be left.
    GameplayFlowControllerDel TrainingFinish;

    float MaxScore() const { return _maxScore; }
    void SetMaxScore(float value) { _maxScore = value; }
    float MinScore() const { return _minScore; }
    void SetMinScore(float value) { _minScore = value; }
    float RawScore() const { return _rawScore; }
    void SetRawScore(float value) { _rawScore = value; }

    // Raw clamped to [min, max]; scaled = raw / max clamped to [-1, 1], and 0 while max is not positive.
    Portal::Xapi::Score SessionScore() const;

    virtual void StartGameplayFlow() = 0;
    virtual void StopGameplayFlow() = 0;

    void CallTrainingStartEvent() { TrainingStart.Raise(*this); }
    void CallTrainingCompleteEvent() { TrainingComplete.Raise(*this); }
    void CallTrainingFinishEvent() { TrainingFinish.Raise(*this); }

protected:
    DocentraGameplayFlowController() = default;
    DocentraGameplayFlowController(const DocentraGameplayFlowController&) = default;

private:
    // The current run's score; a copy starts with none.
    NotCopied<float> _maxScore;
    NotCopied<float> _minScore;
    NotCopied<float> _rawScore;
};

}  // namespace Zyvo::Training
