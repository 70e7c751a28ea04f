#pragma once

#include "app/shell/menus/ImageGallery.hpp"
#include "engine/SceneBehaviour.hpp"

namespace Zyvo::Shell {

// Moves the local player to the saved view chosen in its gallery.
class GoToView : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(GoToView, Engine::SceneBehaviour)
public:
    GoToView() = default;

    Engine::Ref<ImageGallery> _gallery;

    // An index past the saved views is logged and ignored.
    void TeleportToView(int index);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Zyvo::Shell
