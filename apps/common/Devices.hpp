#pragma once

#include <string>

#include "engine/Vector3.hpp"
#include "platform/xr/InputDevice.hpp"

namespace Zyvo::FrontEnd {

// A running headset display and its tracked head, at `eyeHeight` above the floor.
Platform::Xr::InputDevice ConnectHeadset(std::string name, float refreshRate, float eyeHeight = 1.6f);

}  // namespace Zyvo::FrontEnd
