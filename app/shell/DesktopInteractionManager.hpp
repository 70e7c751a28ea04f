#pragma once

#include "app/shell/InteractionManager.hpp"
#include "core/NotCopied.hpp"
#include "engine/Vector2.hpp"
#include "engine/graphics/Texture.hpp"

namespace Zyvo::Shell {

class CollabStandalonePlayer;

// The keyboard and mouse front end: the cursor changes over clickable pointer targets; a left click selects
// an object or a player or fires a pointer target; a click on the already selected object drags it until the
// button is released. It never takes INSTANCE by itself.
class DesktopInteractionManager : public InteractionManager {
    ZYVO_COMPONENT(DesktopInteractionManager, InteractionManager)
public:
    DesktopInteractionManager() = default;

    // The cursor over a pointer target and its hot spot; set in the scene.
    Engine::Ref<Engine::Texture> _clickableItem;
    Engine::Vector2 _cursorOffset;

    static constexpr float HoverDistance = 5;
    static constexpr float ClickDistance = 10;

    void InitializeInteractions() override;
    void EnableInput() override { _inputEnabled = true; }
    void DisableInput() override { _inputEnabled = false; }
    void ReleaseObject() override;

    void UpdateHoverMouse();
    void InteractFromMouse();

    bool InputEnabled() const { return _inputEnabled; }
    CollabStandalonePlayer* SpectatorBehaviour() const;

    void Update() override;

private:
    NotCopied<Engine::Ref<CollabStandalonePlayer>> _spectatorBehaviour;
    NotCopied<bool> _inputEnabled;
    NotCopied<bool> _clickedSelectedObj;
};

}  // namespace Zyvo::Shell
