#pragma once

#include <memory>
#include <string>

#include "apps/common/FrontEnd.hpp"

namespace Zyvo::FrontEnd {

// A window on the display (SDL2) at the engine's screen size. Each shown picture is copied into the window's
// framebuffer; keys, mouse buttons, pointer, wheel and size changes go to the input feed and the screen. The
// pointer is given bottom-up, as the engine's screen counts. Closing the window ends Poll; SIGINT and SIGTERM
// stay with the front end. A read-back asks the X server for the window's pixels, so only X11 displays have
// one. Null with the reason in `error` when no window can be opened.
std::unique_ptr<FrameWindow> OpenWindow(const std::string& title, std::string& error);

}  // namespace Zyvo::FrontEnd
