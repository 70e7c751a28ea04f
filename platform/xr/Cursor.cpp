/*
 * Stores the cursor's texture, hotspot, mode, lock and visibility in the shared XrSystem and reads
 * them back from there, so a change is seen by the next getter call.
 */
#include "platform/xr/Cursor.hpp"

#include "platform/xr/detail/XrSystem.hpp"

namespace Zyvo::Platform::Xr {

using detail::XrSystem;

void Cursor::SetCursor(const Engine::Object* texture, Engine::Vector2 hotspot, CursorMode mode) {
    XrSystem& s = XrSystem::Get();
    // The stored reference is to a non-const object; Texture hands it out as const again.
    s.cursorTexture = const_cast<Engine::Object*>(texture);
    s.cursorHotspot = hotspot;
    s.cursorMode = mode;
}

const Engine::Object* Cursor::Texture() { return XrSystem::Get().cursorTexture.Get(); }
Engine::Vector2 Cursor::Hotspot() { return XrSystem::Get().cursorHotspot; }
CursorMode Cursor::Mode() { return XrSystem::Get().cursorMode; }
CursorLockMode Cursor::LockState() { return XrSystem::Get().lockState; }
void Cursor::SetLockState(CursorLockMode mode) { XrSystem::Get().lockState = mode; }
bool Cursor::Visible() { return XrSystem::Get().cursorVisible; }
void Cursor::SetVisible(bool visible) { XrSystem::Get().cursorVisible = visible; }

}  // namespace Zyvo::Platform::Xr
