#pragma once

#include "engine/Color.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/graphics/Renderer.hpp"

namespace Zyvo::Interactions {

// The spot an arc aim ends on: one renderer shown for a valid destination, one for an invalid one.
class ZyvoPlayerTeleportCursor : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(ZyvoPlayerTeleportCursor, Engine::SceneBehaviour)
public:
    ZyvoPlayerTeleportCursor() = default;
    ZyvoPlayerTeleportCursor(const ZyvoPlayerTeleportCursor& other) = default;

    Engine::Ref<Engine::Renderer> _validRenderer;
    Engine::Ref<Engine::Renderer> _invalidRenderer;

    void SetValidColor(Engine::Color color) { Tint(_validRenderer.Get(), color); }
    void SetInvalidColor(Engine::Color color) { Tint(_invalidRenderer.Get(), color); }
    void SetIsValid(bool valid);

private:
    static void Tint(Engine::Renderer* renderer, Engine::Color color);
};

}  // namespace Zyvo::Interactions
