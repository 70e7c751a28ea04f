/*
 * Asks the platform for its XR displays and answers true at the first running one; displays that
 * are all idle, or none, give false.
 */
#include "app/shell/util/XRDevice.hpp"

#include <vector>

#include "platform/xr/XrDisplay.hpp"

namespace Zyvo {

bool XRDevice::isPresent() {
    static std::vector<Platform::Xr::XrDisplay*> displays;
    displays.clear();
    Platform::Xr::XrDisplay::GetInstances(displays);
    for (const Platform::Xr::XrDisplay* display : displays) {
        if (display->Running()) return true;
    }
    return false;
}

}  // namespace Zyvo
