/*
 * Applies the eye texture scale and foveation once at start, then ties the physics step to the
 * display on every frame. Update divides the time scale by CurrentRefreshRate, which falls back to
 * a fixed default, so the divisor is always positive and finite.
 */
#include "app/shell/util/RenderResolution.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "app/shell/util/XRDevice.hpp"
#include "engine/Console.hpp"
#include "engine/Time.hpp"

namespace Zyvo::Shell {

using Platform::Xr::XrDisplay;

float RenderResolution::CurrentRefreshRate() {
    if (!XRDevice::isPresent()) return DefaultRefreshRate;
    static std::vector<XrDisplay*> displays;
    displays.clear();
    XrDisplay::GetInstances(displays);
    // The first running display decides, even when its rate is unusable; later ones are not asked.
    for (const XrDisplay* display : displays) {
        if (!display->Running()) continue;
        float rate = display->RefreshRate();
        // A display that reports no rate would make the step infinite.
        return (rate > 0 && std::isfinite(rate)) ? rate : DefaultRefreshRate;
    }
    return DefaultRefreshRate;
}

void RenderResolution::Start() {
    try {
        // A failure to set the scale is logged and does not keep the foveation set-up below from
        // running.
        Platform::Xr::XrSettings::SetEyeTextureResolutionScale(ResolutionScale);
    } catch (const std::exception& error) {
        Engine::Console::LogException(error, this);
    }
    if (FoveatedRendering) {
        Engine::Console::Log(std::string("Fixed foveated rendering supported: ") +
                                 (Platform::Xr::XrFoveation::Supported() ? "True" : "False"),
                             this);
        Platform::Xr::XrFoveation::SetLevel(FRLevel);
        // Reads the level back after setting it, so the log shows the level in force and not just
        // the one asked for.
        Engine::Console::Log("Fixed foveated rendering level: " +
                                 std::to_string(static_cast<int>(Platform::Xr::XrFoveation::Level())),
                             this);
    }
}

void RenderResolution::Update() {
    if (!FixPhysics) return;
    // At 60 Hz and time scale 1 the step is about 0.0167 s; at time scale 0.5 it is about 0.0083
    // s, still one step per refresh.
    float step = Engine::Time::timeScale() / CurrentRefreshRate();
    // A paused game (time scale 0) keeps the step it had.
    if (step > 0 && std::isfinite(step)) Engine::Time::SetFixedDeltaTime(step);
}

}  // namespace Zyvo::Shell
