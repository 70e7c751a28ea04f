#pragma once

namespace Zyvo::Engine {

class RenderTexture;

// The display: its size in pixels and the framebuffer that cameras without a target texture draw into.
// Headless by default: those cameras draw only when screen rendering is on, or when told to Render.
class Screen {
public:
    static int width();
    static int height();
    // Throws ArgumentOutOfRangeException for a size below 1.
    static void SetResolution(int width, int height);
    static float dpi() { return 96.0f; }
    static bool RenderingEnabled();
    static void SetRenderingEnabled(bool enabled);
    // The framebuffer at the screen's size.
    static RenderTexture* Framebuffer();
};

}  // namespace Zyvo::Engine
