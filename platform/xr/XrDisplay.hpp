#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Zyvo::Platform::Xr {

// A headset display as the XR runtime reports it; one exists per display that the front end has connected.
class XrDisplay {
public:
    const std::string& Name() const { return _name; }
    // The display shows the scene.
    bool Running() const { return _running; }
    // Frames per second of the display; 0 when it does not say.
    float RefreshRate() const { return _refreshRate; }

    // The displays that exist: the list is cleared and filled.
    static void GetInstances(std::vector<XrDisplay*>& displays);
    // At least one display runs.
    static bool AnyRunning();

    XrDisplay(std::string name, bool running, float refreshRate)
        : _name(std::move(name)), _running(running), _refreshRate(refreshRate) {}
    void SetRunning(bool running) { _running = running; }
    void SetRefreshRate(float rate) { _refreshRate = rate; }

private:
    std::string _name;
    bool _running;
    float _refreshRate;
};

// Render settings of the headset and its runtime.
class XrSettings {
public:
    // The eye textures' size relative to the display; 1 at start.
    static float EyeTextureResolutionScale();
    // Throws ArgumentOutOfRangeException for a scale that is not positive.
    static void SetEyeTextureResolutionScale(float scale);
};

// Fixed foveated rendering of the headset's runtime: Off 0, Low 1, Medium 2, High 3, HighTop 4.
enum class FoveationLevel { Off = 0, Low = 1, Medium = 2, High = 3, HighTop = 4 };
class XrFoveation {
public:
    // Whether the runtime offers it (the front end says so through XrFeed).
    static bool Supported();
    // Unsupported: stays Off whatever is set.
    static FoveationLevel Level();
    static void SetLevel(FoveationLevel level);
};

}  // namespace Zyvo::Platform::Xr
