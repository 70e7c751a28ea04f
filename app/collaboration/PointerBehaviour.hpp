#pragma once

#include <vector>

#include "engine/Color.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/Transform.hpp"
#include "engine/graphics/MeshRenderer.hpp"

namespace Zyvo::Collaboration {

// The beam object of a player's shared pointer: a line stretched along its local z axis and an end point.
class PointerBehaviour : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(PointerBehaviour, Engine::SceneBehaviour)
public:
    Engine::Ref<Engine::Transform> _line;
    Engine::Ref<Engine::Transform> _point;
    // The renderers that take the beam colour.
    std::vector<Engine::Ref<Engine::MeshRenderer>> _renderers;

    // Colours each renderer's own material instance.
    void SetPointerColor(Engine::Color color);
    void SetLength(float length);
};

}  // namespace Zyvo::Collaboration
