/*
 * Two photo buttons for the menus. The enlarged one listens to its gallery's ImageSelectedEvent,
 * puts the chosen photo on its image and shows itself until a press hides it. The preview one
 * holds a texture given to it through SetImage and switches a remove icon with the pointer.
 */
#include "app/shell/menus/GalleryButtons.hpp"

#include <string>

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"

namespace Zyvo::Shell {
namespace {
constexpr std::string_view SelectTag = "OnImageSelected";

void Enable(Engine::Behaviour* behaviour, bool enabled) {
    if (behaviour) behaviour->SetEnabled(enabled);
}
}  // namespace

void EnlargedImageButton::Awake() {
    MenuButtonBase::Awake();
    SetShown(false);
    if (ImageGallery* gallery = _gallery.Get()) {
        gallery->ImageSelectedEvent.Add(this, SelectTag, [this](int index) { OnImageSelected(index); });
    }
}

void EnlargedImageButton::OnDestroy() {
    MenuButtonBase::OnDestroy();
    if (ImageGallery* gallery = _gallery.Get()) gallery->ImageSelectedEvent.Remove(this, SelectTag);
}

// Switches only the button and image components; the scene object's active state is left alone.
void EnlargedImageButton::SetShown(bool shown) {
    Enable(Button.Get(), shown);
    Enable(_image.Get(), shown);
}

void EnlargedImageButton::OnImageSelected(int index) {
    IToolsManager* tools = IToolsManager::Registered();
    std::shared_ptr<TextureList> photos = tools ? tools->LocalPhotos() : nullptr;
    // With 3 photos, indices 0 to 2 pass; -1, 3 and a missing tools manager or list all end in the
    // warning, leaving the current picture as it was.
    if (!photos || index < 0 || static_cast<std::size_t>(index) >= photos->size()) {
        Engine::Console::LogWarning("No photo with index " + std::to_string(index), this);
        return;
    }
    if (Engine::RawImage* image = _image.Get())
        image->SetTexture((*photos)[static_cast<std::size_t>(index)].Get());
    SetShown(true);
}

void EnlargedImageButton::OnButtonPressed() { SetShown(false); }

// Clears an icon left on by a hover that deactivation cut short, when no pointer exit may have
// come.
void ImagePreviewButton::OnEnable() { Enable(_removeImage.Get(), false); }

void ImagePreviewButton::SetImage(Engine::Texture* texture) {
    Enable(_removeImage.Get(), false);
    if (Engine::RawImage* image = _rawImage.Get()) image->SetTexture(texture);
    GetSceneObject().SetActive(true);
}

void ImagePreviewButton::OnPointerEnter(Engine::PointerEventData& eventData) {
    VRMenuButton::OnPointerEnter(eventData);
    Enable(_removeImage.Get(), true);
}

void ImagePreviewButton::OnPointerExit(Engine::PointerEventData& eventData) {
    (void)eventData;
    Enable(_removeImage.Get(), false);
}

}  // namespace Zyvo::Shell
