#pragma once

#include <string>

#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "engine/Vector3.hpp"

namespace Zyvo::Work {

// Where an instruction or movie is shown.
enum class AR_Strategy { StaticAnchoring = 0, MarkerAnchoring = 1, ObjectAnchoring = 2 };

// How a part of a step is pointed out.
enum class AR_PartStrategy { NoAnimation = 0, StaticAnimation = 1, MovingAnimation = 2 };

// A text or address of a step with the place it is shown at.
struct ARStepProperty {
    std::string value;
    AR_Strategy arStrategy = AR_Strategy::StaticAnchoring;
    Engine::Ref<Engine::Transform> target;
    // An offset from the target.
    Engine::Vector3 location = Engine::Vector3::Zero();
};

// A part that the learner handles in a step.
struct PartStepProperty {
    // The part's scene identifier, which is also its registry ID.
    std::string partID;
    AR_PartStrategy arPartStrategy = AR_PartStrategy::NoAnimation;
    Engine::Vector3 moveDirection = Engine::Vector3::Zero();
    float moveDistance = 0;
};

}  // namespace Zyvo::Work
