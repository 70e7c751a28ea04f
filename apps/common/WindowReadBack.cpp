// Kept apart from the rest of the window: Xlib's macros (None, Status, Bool) clash with the engine's names.
#include "apps/common/WindowReadBack.hpp"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>

namespace Zyvo::FrontEnd::detail {
namespace {

int g_xError = 0;

extern "C" int KeepXError(Display*, XErrorEvent* event) {
    g_xError = event->error_code;
    return 0;
}

// One channel of a pixel by its mask, scaled to 0..255.
std::uint8_t Channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const unsigned long max = mask >> shift;
    return static_cast<std::uint8_t>(((pixel & mask) >> shift) * 255 / max);
}

}  // namespace

bool ReadWindowFromX11(SDL_Window* window, std::vector<std::uint8_t>& rgba, int& width, int& height,
                       std::string& error) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info)) {
        error = std::string("the window's system handles are not known: ") + SDL_GetError();
        return false;
    }
    if (info.subsystem != SDL_SYSWM_X11) {
        error = "the window can be read back only on an X11 display";
        return false;
    }
    Display* display = info.info.x11.display;
    const ::Window handle = info.info.x11.window;
    XSync(display, False);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, handle, &attributes)) {
        error = "the window's size is not known to the X server";
        return false;
    }
    // A window that is not wholly on the screen cannot be read; Xlib reports that as an error event, which
    // would end the program without a handler of ours.
    g_xError = 0;
    XErrorHandler previous = XSetErrorHandler(KeepXError);
    XImage* image = XGetImage(display, handle, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    XSync(display, False);
    XSetErrorHandler(previous);
    if (!image || g_xError != 0) {
        if (image) XDestroyImage(image);
        error = "the X server did not give the window's pixels (is it wholly on the screen?)";
        return false;
    }
    width = attributes.width;
    height = attributes.height;
    rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    std::size_t at = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            rgba[at++] = Channel(pixel, image->red_mask);
            rgba[at++] = Channel(pixel, image->green_mask);
            rgba[at++] = Channel(pixel, image->blue_mask);
            rgba[at++] = 255;
        }
    }
    XDestroyImage(image);
    return true;
}

}  // namespace Zyvo::FrontEnd::detail
