#pragma once

#include "engine/Object.hpp"
#include "engine/Vector2.hpp"

namespace Zyvo::Platform::Xr {

enum class CursorMode { Auto = 0, ForceSoftware = 1 };
enum class CursorLockMode { None = 0, Locked = 1, Confined = 2 };

// The mouse cursor's look and lock as components set them; a front end draws it.
class Cursor {
public:
    // A null texture is the system's default cursor.
    static void SetCursor(const Engine::Object* texture, Engine::Vector2 hotspot, CursorMode mode);
    // The texture in use, or null (also when it has been destroyed).
    static const Engine::Object* Texture();
    static Engine::Vector2 Hotspot();
    static CursorMode Mode();

    static CursorLockMode LockState();
    static void SetLockState(CursorLockMode mode);
    static bool Visible();
    static void SetVisible(bool visible);
};

}  // namespace Zyvo::Platform::Xr
