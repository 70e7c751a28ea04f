#pragma once

#include <functional>
#include <optional>

#include "engine/Bounds.hpp"

namespace Zyvo::Engine {
class Transform;
}

namespace Zyvo::Collaboration {

// The imported model as the environments see it: the parent its roots hang under and its bounds.
struct ImportedModel {
    // The bounds the model import gathered, when it publishes them; without them the bounds are those of the
    // renderers under the parent, measured in the parent's own frame so that fitting the model into a room
    // (the parent's scale and turn) does not change them.
    static inline std::function<std::optional<Engine::Bounds>()> CreatedObjectsBounds;

    // The work steps' model parent (the import's, else the room's model root); null for none.
    static Engine::Transform* CreatedObjectsParent();
    // Empty (zero size at the origin) without a model.
    static Engine::Bounds Bounds();
};

}  // namespace Zyvo::Collaboration
