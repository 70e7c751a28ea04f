#pragma once

#include "app/shell/effects/EffectType.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/SceneObject.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/graphics/RenderTexture.hpp"

namespace Zyvo::Shell {

// One started effect: its type, its object and the object's layer when it was started.
struct EffectInfo {
    EffectType _Type = EffectType::Outline;
    // Reads null once the object is destroyed; the manager then drops the entry.
    Engine::Ref<Engine::SceneObject> _SceneObject;
    int _Layer = 0;
};

// An image effect on the camera's object, listed on the EffectManager.
class Effect : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(Effect, Engine::SceneBehaviour)
public:
    virtual EffectType Type() const = 0;
    // Draws into `dest` from the mask `rt` (the effect camera's target) and the picture so far `src`; `info`
    // is the entry of a screen effect, null for a layer effect. Returns `dest`.
    virtual Engine::RenderTexture& ApplyImageEffect(Engine::Camera& effectCam, Engine::RenderTexture& rt,
                                                    Engine::RenderTexture& src, Engine::RenderTexture& dest,
                                                    const EffectInfo* info) = 0;

protected:
    Effect() = default;
    Effect(const Effect& other) = default;
};

}  // namespace Zyvo::Shell
