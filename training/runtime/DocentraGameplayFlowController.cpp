#include "training/runtime/DocentraGameplayFlowController.hpp"

#include <algorithm>

namespace Zyvo::Training {

Portal::Xapi::Score DocentraGameplayFlowController::SessionScore() const {
    Portal::Xapi::Score score;
    float raw = _rawScore < _minScore ? _minScore : (_rawScore > _maxScore ? _maxScore : _rawScore);
    score.raw = raw;
    score.min = _minScore;
    score.max = _maxScore;
    // A maximum of zero has no ratio; NaN would not be valid in a statement.
    score.scaled = _maxScore > 0 ? std::clamp(static_cast<double>(_rawScore / _maxScore), -1.0, 1.0) : 0.0;
    return score;
}

}  // namespace Zyvo::Training
