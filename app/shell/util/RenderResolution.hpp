#pragma once

#include "engine/SceneBehaviour.hpp"
#include "platform/xr/XrDisplay.hpp"

namespace Zyvo::Shell {

// Headset render settings and the physics step: every frame the fixed step becomes one display refresh, which
// also sets the rate of the simulation clock that the flows feed from the fixed step.
class RenderResolution : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(RenderResolution, Engine::SceneBehaviour)
public:
    RenderResolution() = default;
    RenderResolution(const RenderResolution&) = default;

    // Used when no headset display runs, or when the running one reports no rate.
    static constexpr float DefaultRefreshRate = 60.0f;

    float ResolutionScale = 1.4f;
    bool FoveatedRendering = true;
    Platform::Xr::FoveationLevel FRLevel = Platform::Xr::FoveationLevel::Off;
    bool FixPhysics = true;

    // The refresh rate the fixed step follows now.
    static float CurrentRefreshRate();

    void Start() override;
    void Update() override;
};

}  // namespace Zyvo::Shell
