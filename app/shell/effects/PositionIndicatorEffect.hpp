#pragma once

#include "app/shell/effects/Effect.hpp"
#include "engine/Transform.hpp"
#include "engine/graphics/Material.hpp"

namespace Zyvo::Shell {

// Points toward an object that lies more than `_detectAngle` degrees away from the camera's view direction:
// its material gets the direction as "_ObjectPosition" and draws the picture with the indicator.
class PositionIndicatorEffect : public Effect {
    ZYVO_COMPONENT(PositionIndicatorEffect, Effect)
public:
    PositionIndicatorEffect() = default;
    PositionIndicatorEffect(const PositionIndicatorEffect&) = default;

    Engine::Ref<Engine::Transform> _trackingObject;
    float _detectAngle = 30;
    Engine::Ref<Engine::Material> _positionIndicatorMat;

    EffectType Type() const override { return EffectType::Indicator; }
    Engine::RenderTexture& ApplyImageEffect(Engine::Camera& effectCam, Engine::RenderTexture& rt,
                                            Engine::RenderTexture& src, Engine::RenderTexture& dest,
                                            const EffectInfo* info) override;
};

}  // namespace Zyvo::Shell
