/*
 * Reads and writes headset displays, eye-texture scale and foveation directly in the current
 * XrSystem, so these values belong to one engine and start from their defaults with the next.
 */
#include "platform/xr/XrDisplay.hpp"

#include "core/Exceptions.hpp"
#include "platform/xr/detail/XrSystem.hpp"

namespace Zyvo::Platform::Xr {

using detail::XrSystem;

void XrDisplay::GetInstances(std::vector<XrDisplay*>& displays) {
    displays.clear();
    // The pointers are borrowed: XrSystem owns the displays.
    for (const auto& display : XrSystem::Get().displays) displays.push_back(display.get());
}

bool XrDisplay::AnyRunning() {
    for (const auto& display : XrSystem::Get().displays) {
        if (display->Running()) return true;
    }
    return false;
}

float XrSettings::EyeTextureResolutionScale() { return XrSystem::Get().eyeTextureScale; }

void XrSettings::SetEyeTextureResolutionScale(float scale) {
    // Written as a negation so that NaN, for which scale > 0 is false, is rejected along with 0
    // and negatives.
    if (!(scale > 0))
        throw ArgumentOutOfRangeException::For("scale", "The eye-texture resolution scale must be positive.");
    XrSystem::Get().eyeTextureScale = scale;
}

bool XrFoveation::Supported() { return XrSystem::Get().foveationSupported; }
FoveationLevel XrFoveation::Level() { return XrSystem::Get().foveation; }

void XrFoveation::SetLevel(FoveationLevel level) {
    XrSystem& system = XrSystem::Get();
    // A level set while unsupported is dropped, not remembered.
    if (system.foveationSupported) system.foveation = level;
}

}  // namespace Zyvo::Platform::Xr
