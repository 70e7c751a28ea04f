#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Window;

namespace Zyvo::FrontEnd::detail {

// The window's pixels as the X server holds them, top row first, four bytes (r, g, b, 255) each. False with
// the reason in `error` when the window is not on an X11 display or cannot be read whole.
bool ReadWindowFromX11(SDL_Window* window, std::vector<std::uint8_t>& rgba, int& width, int& height,
                       std::string& error);

}  // namespace Zyvo::FrontEnd::detail
