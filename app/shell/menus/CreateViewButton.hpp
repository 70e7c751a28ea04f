#pragma once

#include "app/shell/menus/ImageGallery.hpp"
#include "app/shell/menus/MenuButtonBase.hpp"
#include "core/NotCopied.hpp"

namespace Zyvo::Shell {

// Saves the local player's current view and refreshes the views gallery once the view exists.
class CreateViewButton : public MenuButtonBase {
    ZYVO_COMPONENT(CreateViewButton, MenuButtonBase)
public:
    CreateViewButton() = default;

    Engine::Ref<ImageGallery> _gallery;

    void OnDestroy() override;

protected:
    void OnButtonPressed() override;

private:
    void OnViewCreated();

    // Views asked for and not yet created: a second press before the first view exists still refreshes
    // for both.
    NotCopied<int> _pendingViews;
};

}  // namespace Zyvo::Shell
