#pragma once

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/SceneObject.hpp"
#include "platform/vr/toolkit/Pointer.hpp"

namespace Zyvo::Shell {

// A pointer cursor with a valid and an invalid look.
class TeleportCursor : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(TeleportCursor, Engine::SceneBehaviour)
public:
    TeleportCursor() = default;
    TeleportCursor(const TeleportCursor&) = default;

    Engine::Ref<Engine::SceneObject> _validCursor;
    Engine::Ref<Engine::SceneObject> _invalidCursor;

    void SetValid(bool valid);
};

// The older toolkit's straight pointer with a TeleportCursor that shows whether the pointer may act.
class CustomStraightPointerRenderer : public Platform::Vr::Toolkit::StraightPointerRenderer {
    ZYVO_COMPONENT(CustomStraightPointerRenderer, Platform::Vr::Toolkit::StraightPointerRenderer)
public:
    CustomStraightPointerRenderer() = default;

    Engine::Ref<TeleportCursor> _customCursor;

protected:
    void EmitStateEvent() override;
    Engine::SceneObject& CreateCursor() override;
};

}  // namespace Zyvo::Shell
