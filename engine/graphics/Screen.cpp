/*
 * Stores the screen size and rendering switch, and builds the framebuffer on demand. SetResolution
 * only records numbers; the next Framebuffer call notices the difference and replaces the texture.
 */
#include "engine/graphics/Screen.hpp"

#include <memory>

#include "core/Exceptions.hpp"
#include "engine/graphics/RenderTexture.hpp"

namespace Zyvo::Engine {
namespace {

int screenWidth = 1280, screenHeight = 720;
bool renderingEnabled = false;
// Never destroyed: it must outlive the engine's object table at exit.
RenderTexture* framebuffer = nullptr;

}  // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }

void Screen::SetResolution(int width, int height) {
    if (width < 1 || height < 1)
        throw ArgumentOutOfRangeException::For("The screen size must be at least 1 x 1.");
    screenWidth = width;
    screenHeight = height;
}

bool Screen::RenderingEnabled() { return renderingEnabled; }
void Screen::SetRenderingEnabled(bool enabled) { renderingEnabled = enabled; }

RenderTexture* Screen::Framebuffer() {
    // After a change from 1280 x 720 to 800 x 600 the old texture is deleted here, so a pointer
    // from an earlier call must not be kept across a resize.
    if (!framebuffer || framebuffer->Width() != screenWidth || framebuffer->Height() != screenHeight) {
        delete framebuffer;
        framebuffer = new RenderTexture(screenWidth, screenHeight, 24);
        framebuffer->SetName("Screen");
        framebuffer->Create();
    }
    return framebuffer;
}

}  // namespace Zyvo::Engine
