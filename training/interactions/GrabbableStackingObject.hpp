#pragma once

#include "engine/SceneBehaviour.hpp"

namespace Zyvo::Interactions {

// Marks its object as stackable; the grab component reports the marker's presence.
class GrabbableStackingObject : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(GrabbableStackingObject, Engine::SceneBehaviour)
public:
    enum class StackType { None = 0, Cloth = 1, Scraping = 2 };

    GrabbableStackingObject() = default;

    StackType StackingType = StackType::None;
};

}  // namespace Zyvo::Interactions
