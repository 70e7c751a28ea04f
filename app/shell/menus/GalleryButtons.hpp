#pragma once

#include "app/shell/menus/ImageGallery.hpp"
#include "app/shell/menus/VRMenuButton.hpp"

namespace Zyvo::Shell {

// Shows the photo chosen in its gallery full size until it is pressed.
class EnlargedImageButton : public MenuButtonBase {
    ZYVO_COMPONENT(EnlargedImageButton, MenuButtonBase)
public:
    EnlargedImageButton() = default;

    Engine::Ref<Engine::RawImage> _image;
    Engine::Ref<ImageGallery> _gallery;

    // Shows the tools manager's photo of that index; an index past the photos is logged and ignored.
    void OnImageSelected(int index);

    // The base creation step, then hidden and not clickable until a photo is chosen.
    void Awake() override;
    void OnDestroy() override;

protected:
    void OnButtonPressed() override;

private:
    void SetShown(bool shown);
};

// Shows an attached photo, with a remove icon while hovered; its owner handles the click.
class ImagePreviewButton : public VRMenuButton, public Engine::IPointerExitHandler {
    ZYVO_COMPONENT(ImagePreviewButton, VRMenuButton)
public:
    ImagePreviewButton() = default;

    Engine::Ref<Engine::RawImage> _rawImage;
    Engine::Ref<Engine::Graphic> _removeImage;

    void SetImage(Engine::Texture* texture);

    void OnEnable() override;
    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
};

}  // namespace Zyvo::Shell
