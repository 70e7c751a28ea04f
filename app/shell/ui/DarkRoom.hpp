#pragma once

#include <string>

#include "core/NotCopied.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/MeshRenderer.hpp"

namespace Zyvo::Shell {

// A mesh around the headset that blacks out the view while the loading screen is up.
class DarkRoom : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(DarkRoom, Engine::SceneBehaviour)
public:
    DarkRoom() = default;

    Engine::Ref<Engine::MeshRenderer> _renderer;
    // The colour property of its material.
    std::string _colorPropertyName;
    // The renderer's own material instance.
    NotCopied<Engine::Ref<Engine::Material>> _material;

    // Black with that alpha.
    void SetFade(float fade);

    // Takes the renderer's material instance.
    void Awake() override;
};

}  // namespace Zyvo::Shell
