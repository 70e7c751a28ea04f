/*
 * Matches a set of clickable elements to a shared list of textures and passes clicks on as
 * indices. Awake picks the list by gallery type, and each enabling runs Refresh, which reuses,
 * creates or hides elements so that element i shows texture i. A press travels from the element's
 * ElementClicked through OnElementClicked to ImageSelectedEvent.
 */
#include "app/shell/menus/ImageGallery.hpp"

#include "engine/SceneObject.hpp"

namespace Zyvo::Shell {
namespace {
constexpr std::string_view ClickTag = "OnElementClicked";

void ShowOverlay(GalleryElement& element, bool shown) {
    if (Engine::Graphic* overlay = element._overlayImage.Get()) overlay->SetEnabled(shown);
}
}  // namespace

void GalleryElement::OnEnable() { ShowOverlay(*this, false); }

void GalleryElement::OnPointerEnter(Engine::PointerEventData& eventData) {
    MenuButtonBase::OnPointerEnter(eventData);
    ShowOverlay(*this, true);
}

void GalleryElement::OnPointerExit(Engine::PointerEventData& eventData) {
    (void)eventData;
    ShowOverlay(*this, false);
}

void GalleryElement::OnButtonPressed() { ElementClicked.Raise(Index); }

void ImageGallery::Awake() {
    // The template serves as element 0, so the first texture needs no copy.
    if (_galleryElement) _galleryElements.push_back(_galleryElement);
    IToolsManager* tools = IToolsManager::Registered();
    if (!tools) return;
    if (_galleryType == GalleryType::Pictures) {
        _sourceImages = tools->LocalPhotos();
    } else if (_galleryType == GalleryType::Views) {
        _sourceImages = tools->ViewThumbnails();
    }
}

void ImageGallery::OnEnable() { Refresh(); }

void ImageGallery::Refresh() {
    std::size_t count = _sourceImages ? _sourceImages->size() : 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Null both past the end of the list and for a slot whose reference is empty; such a slot
        // is refilled below instead of growing the list.
        GalleryElement* element = i < _galleryElements.size() ? _galleryElements[i].Get() : nullptr;
        if (element) {
            element->GetSceneObject().SetActive(true);
        } else if (GalleryElement* blueprint = _galleryElement.Get()) {
            element = &Engine::Object::Instantiate(*blueprint, _content.Get());
            element->GetSceneObject().SetActive(true);
            if (i < _galleryElements.size()) {
                _galleryElements[i] = element;
            } else {
                _galleryElements.push_back(element);
            }
        } else {
            return;
        }
        // Each element in turn goes to the front, so the newest texture is shown first.
        element->GetTransform().SetAsFirstSibling();
        element->Index = static_cast<int>(i);
        // Refresh runs again on each showing; removing before adding keeps a single handler per
        // element.
        element->ElementClicked.Remove(this, ClickTag);
        element->ElementClicked.Add(this, ClickTag, [this](int index) { OnElementClicked(index); });
        if (Engine::RawImage* image = element->rawImage.Get()) image->SetTexture((*_sourceImages)[i].Get());
    }
    // With 5 elements and a list of 3 textures, slots 3 and 4 are hidden and kept for later use.
    for (std::size_t i = count; i < _galleryElements.size(); ++i) {
        if (GalleryElement* element = _galleryElements[i].Get()) element->GetSceneObject().SetActive(false);
    }
}

void ImageGallery::OnElementClicked(int index) { ImageSelectedEvent.Raise(index); }

}  // namespace Zyvo::Shell
