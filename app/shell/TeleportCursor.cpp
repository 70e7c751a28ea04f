/*
 * Switches a cursor between its two looks, driven by the pointer renderer's collision state.
 */
#include "app/shell/TeleportCursor.hpp"

namespace Zyvo::Shell {

void TeleportCursor::SetValid(bool valid) {
    if (Engine::SceneObject* shown = _validCursor.Get()) shown->SetActive(valid);
    if (Engine::SceneObject* shown = _invalidCursor.Get()) shown->SetActive(!valid);
}

void CustomStraightPointerRenderer::EmitStateEvent() {
    // The look changes before the base class emits the event.
    if (TeleportCursor* cursor = _customCursor.Get()) cursor->SetValid(IsValidCollision());
    StraightPointerRenderer::EmitStateEvent();
}

Engine::SceneObject& CustomStraightPointerRenderer::CreateCursor() {
    Engine::SceneObject& cursor = StraightPointerRenderer::CreateCursor();
    // Null when the cursor has no TeleportCursor; EmitStateEvent then skips the look.
    _customCursor = cursor.GetComponent<TeleportCursor>();
    return cursor;
}

}  // namespace Zyvo::Shell
