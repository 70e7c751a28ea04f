/*
 * Opens an SDL window, feeds its events to the engine's input and screen, and copies finished
 * pictures into it. OpenWindow prepares the environment and starts SDL, then hands the window to
 * an SdlWindow, which owns it and shuts SDL down when destroyed. Poll drains events and Show
 * presents a picture; ReadBack fetches what the X server holds. Engine pictures and pointer
 * positions count from the bottom row while SDL and X11 count from the top, so rows and y values
 * are flipped at each crossing.
 */
#include "apps/common/Window.hpp"

#include <SDL.h>
#include <dbus/dbus.h>

#include <cstdlib>
#include <cstring>

#include "apps/common/WindowReadBack.hpp"
#include "engine/graphics/RenderTexture.hpp"
#include "engine/graphics/Screen.hpp"
#include "platform/xr/InputFeed.hpp"
#include "platform/xr/KeyCode.hpp"

namespace Zyvo::FrontEnd {
namespace {

using Platform::Xr::InputFeed;
using Platform::Xr::KeyCode;

// Printable keys and the control characters share their codes with SDL's; the rest are named.
KeyCode KeyOf(SDL_Keycode sym) {
    if ((sym >= 32 && sym <= 126) || sym == SDLK_BACKSPACE || sym == SDLK_TAB || sym == SDLK_RETURN ||
        sym == SDLK_ESCAPE || sym == SDLK_DELETE) {
        // Capital letters are folded to lower case, so 65 ('A') becomes 97 ('a') and one physical
        // letter has one code.
        return static_cast<KeyCode>(sym >= 'A' && sym <= 'Z' ? sym - 'A' + 'a' : sym);
    }
    // SDL numbers F1 to F12 consecutively, so the offset carries over: F3 is F1 + 2 on both sides.
    if (sym >= SDLK_F1 && sym <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sym - SDLK_F1));
    // SDL places keypad 0 after keypad 9, which is why this run starts at 1 and the 0 key is
    // matched by name below.
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (sym - SDLK_KP_1));
    switch (sym) {
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_CAPSLOCK:
            return KeyCode::CapsLock;
        case SDLK_NUMLOCKCLEAR:
            return KeyCode::Numlock;
        case SDLK_SCROLLLOCK:
            return KeyCode::ScrollLock;
        case SDLK_KP_0:
            return KeyCode::Keypad0;
        case SDLK_KP_PERIOD:
            return KeyCode::KeypadPeriod;
        case SDLK_KP_DIVIDE:
            return KeyCode::KeypadDivide;
        case SDLK_KP_MULTIPLY:
            return KeyCode::KeypadMultiply;
        case SDLK_KP_MINUS:
            return KeyCode::KeypadMinus;
        case SDLK_KP_PLUS:
            return KeyCode::KeypadPlus;
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDLK_KP_EQUALS:
            return KeyCode::KeypadEquals;
        // Poll drops keys that come back as None, so an unmapped key leaves the input feed
        // untouched.
        default:
            return KeyCode::None;
    }
}

// SDL's left, middle, right, back and forward buttons as the engine's 0 (left), 2, 1, 3 and 4.
int ButtonOf(Uint8 button) {
    // SDL counts middle as 2 and right as 3, while the engine has right as 1 and middle as 2, so a
    // plain subtraction would swap them. Poll ignores the -1 given for other buttons.
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        case SDL_BUTTON_X1:
            return 3;
        case SDL_BUTTON_X2:
            return 4;
        default:
            return -1;
    }
}

// SDL leaves the D-Bus library's own state (of its screen saver and input method calls) to the program to
// end.
void EndSdl() {
    // Also called on OpenWindow's failure paths, where no SdlWindow exists yet to do it.
    SDL_Quit();
    dbus_shutdown();
}

// Owns the SDL window and the staging surface, and with them SDL's whole lifetime: destroying this
// object quits SDL for the process.
class SdlWindow final : public FrameWindow {
public:
    SdlWindow(SDL_Window* window) : _window(window) {}
    ~SdlWindow() override {
        // The surface and the window go first, because both belong to SDL and must be released
        // before it quits.
        if (_staging) SDL_FreeSurface(_staging);
        SDL_DestroyWindow(_window);
        EndSdl();
    }

    bool Poll() override {
        SDL_Event event;
        // Empties the queue on each call, so several events can reach the input feed within one
        // frame.
        while (SDL_PollEvent(&event)) {
            switch (event.type) {
                case SDL_QUIT:
                    // The flag is not reset, so once closing is requested Poll keeps returning
                    // false. The remaining events are still handled.
                    _closed = true;
                    break;
                case SDL_WINDOWEVENT:
                    if (event.window.event == SDL_WINDOWEVENT_CLOSE) _closed = true;
                    if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) FollowSize();
                    break;
                case SDL_KEYDOWN:
                case SDL_KEYUP:
                    // A held key makes SDL send repeated key-down events; passing them on would
                    // look like new presses.
                    if (event.key.repeat) break;
                    if (const KeyCode key = KeyOf(event.key.keysym.sym); key != KeyCode::None)
                        InputFeed::SetKey(key, event.type == SDL_KEYDOWN);
                    break;
                case SDL_MOUSEMOTION:
                    Point(event.motion.x, event.motion.y);
                    break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP:
                    // The position is updated before the button, so a press counts at the place
                    // where it happened even if no motion event came first.
                    Point(event.button.x, event.button.y);
                    if (const int button = ButtonOf(event.button.button); button >= 0)
                        InputFeed::SetMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
                    break;
                case SDL_MOUSEWHEEL: {
                    // SDL reports natural scrolling with both axes inverted; multiplying by -1
                    // restores the usual direction.
                    const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                    InputFeed::Scroll({flip * event.wheel.preciseX, flip * event.wheel.preciseY});
                    break;
                }
                default:
                    break;
            }
        }
        return !_closed;
    }

    void Show(const Engine::RenderTexture& picture) override {
        // Fetched anew for each picture, since SDL invalidates the window's surface when the
        // window is resized.
        SDL_Surface* target = SDL_GetWindowSurface(_window);
        if (!target) return;
        const int w = picture.Width(), h = picture.Height();
        // The staging surface is kept between frames and rebuilt when the picture's size differs
        // from it.
        if (!_staging || _staging->w != w || _staging->h != h) {
            if (_staging) SDL_FreeSurface(_staging);
            _staging = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
            // The frame is skipped; the null pointer makes the next call try again.
            if (!_staging) return;
            // SDL blends surfaces that have an alpha channel by default. Plain copying keeps
            // translucent pixels from mixing with the previous frame.
            SDL_SetSurfaceBlendMode(_staging, SDL_BLENDMODE_NONE);
        }
        // The picture keeps its bottom row first; the window shows the top row first.
        const std::vector<Engine::Color32>& pixels = picture.Pixels32();
        SDL_LockSurface(_staging);
        // Rows are copied one at a time because they change order and because the surface's pitch
        // may be wider than w * 4 bytes. With h = 3, row 0 of the surface comes from row 2 of the
        // picture.
        for (int y = 0; y < h; ++y) {
            std::memcpy(
                static_cast<std::uint8_t*>(_staging->pixels) + static_cast<std::size_t>(y) * _staging->pitch,
                pixels.data() + static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w),
                static_cast<std::size_t>(w) * 4);
        }
        SDL_UnlockSurface(_staging);
        // A size change between the frame and now is followed by the next frame; until then the picture is
        // stretched.
        if (target->w == w && target->h == h) {
            SDL_BlitSurface(_staging, nullptr, target, nullptr);
        } else {
            SDL_BlitScaled(_staging, nullptr, target, nullptr);
        }
        // The blit reaches only SDL's surface in memory; this call puts it on the display.
        SDL_UpdateWindowSurface(_window);
    }

    std::unique_ptr<Engine::RenderTexture> ReadBack(std::string& error) override {
        std::vector<std::uint8_t> rgba;
        int w = 0, h = 0;
        if (!detail::ReadWindowFromX11(_window, rgba, w, h, error)) return nullptr;
        auto picture = std::make_unique<Engine::RenderTexture>(w, h, 0);
        // The picture's storage has to exist before ColorData is asked for a place to write.
        picture->Create();
        Engine::Color32* out = picture->ColorData();
        // The reverse of the flip in Show: with h = 3, the top row read from the window lands in
        // row 2 of the picture.
        for (int y = 0; y < h; ++y) {
            std::memcpy(out + static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w),
                        rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w) * 4,
                        static_cast<std::size_t>(w) * 4);
        }
        return picture;
    }

    // The screen takes the window's size in pixels.
    void FollowSize() {
        int w = 0, h = 0;
        SDL_GetWindowSizeInPixels(_window, &w, &h);
        // A window reported with no area leaves the screen at its last usable size.
        if (w >= 1 && h >= 1) Engine::Screen::SetResolution(w, h);
    }

private:
    // Window coordinates (top row 0) to the screen's (bottom row 0).
    void Point(int x, int y) {
        // At a screen height of 600, window row 0 becomes 599 and row 599 becomes 0.
        InputFeed::SetMousePosition(
            {static_cast<float>(x), static_cast<float>(Engine::Screen::height() - 1 - y)});
    }

    SDL_Window* _window;
    SDL_Surface* _staging = nullptr;
    bool _closed = false;
};

}  // namespace

std::unique_ptr<FrameWindow> OpenWindow(const std::string& title, std::string& error) {
    // Ctrl-C and SIGTERM are the front end's to handle; the window draws in software, read back as drawn.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The display the environment names, not a fallback that shows nothing; SDL_VIDEODRIVER still chooses.
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    const bool hasX11 = x11 && *x11, hasWayland = wayland && *wayland;
    // X11 comes first when both are present, and it is the one display type ReadBack works on.
    // Wayland is also the choice when neither is named.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, hasX11 && hasWayland ? "x11,wayland" : hasX11 ? "x11" : "wayland");
    // Without a session bus SDL would have D-Bus autolaunch one (whose failure leaks in the library); the
    // window needs none.
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const bool noBus = !bus || !*bus;
    // The placeholder is in place just while SDL starts and is removed right after, on success and
    // failure alike, so later code and child processes do not inherit it.
    if (noBus) ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    const int initialised = SDL_InitSubSystem(SDL_INIT_VIDEO);
    if (noBus) ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    if (initialised != 0) {
        const std::string name = hasX11 ? x11 : hasWayland ? wayland : "";
        // SDL's message is copied before EndSdl, as quitting SDL discards it.
        error = "the display " + name + " cannot be reached (" + SDL_GetError() + ")";
        EndSdl();
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          Engine::Screen::width(), Engine::Screen::height(),
                                          SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!window) {
        error = SDL_GetError();
        EndSdl();
        return nullptr;
    }
    auto opened = std::make_unique<SdlWindow>(window);
    // The window may open at a size other than the one requested, so the screen takes the actual
    // size before the first frame.
    opened->FollowSize();
    return opened;
}

}  // namespace Zyvo::FrontEnd
