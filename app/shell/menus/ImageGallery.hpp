#pragma once

#include <memory>
#include <vector>

#include "app/shell/ReviewToolServices.hpp"
#include "app/shell/menus/MenuButtonBase.hpp"
#include "core/Event.hpp"
#include "core/NotCopied.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/ui/Image.hpp"

namespace Zyvo::Shell {

// One clickable picture of a gallery; a press reports its index.
class GalleryElement : public MenuButtonBase, public Engine::IPointerExitHandler {
    ZYVO_COMPONENT(GalleryElement, MenuButtonBase)
public:
    GalleryElement() = default;

    // Its position in the gallery's source list.
    int Index = 0;
    Zyvo::Event<int> ElementClicked;
    Engine::Ref<Engine::RawImage> rawImage;
    // Shown while hovered.
    Engine::Ref<Engine::Graphic> _overlayImage;

    void OnEnable() override;
    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;

protected:
    void OnButtonPressed() override;
};

// Lays out the review tools' photos or view thumbnails as clickable elements, newest first, and reports the
// chosen index. Elements are made on demand and never destroyed; surplus ones are hidden.
class ImageGallery : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(ImageGallery, Engine::SceneBehaviour)
public:
    enum class GalleryType { Pictures = 0, Views = 1 };

    ImageGallery() = default;

    GalleryType _galleryType = GalleryType::Pictures;
    // Holds the elements.
    Engine::Ref<Engine::Transform> _content;
    // The template, which is also the first element.
    Engine::Ref<GalleryElement> _galleryElement;
    NotCopied<std::vector<Engine::Ref<GalleryElement>>> _galleryElements;
    Zyvo::Event<int> ImageSelectedEvent;

    // The tools' own list, shared: textures added later show at the next refresh. Null for none.
    const std::shared_ptr<TextureList>& SourceImages() const { return _sourceImages; }
    void SetSourceImages(std::shared_ptr<TextureList> images) { _sourceImages = std::move(images); }

    void Refresh();
    void OnElementClicked(int index);

    // Takes the source list of its kind from the tools manager.
    void Awake() override;
    // Each showing refreshes.
    void OnEnable() override;

private:
    NotCopied<std::shared_ptr<TextureList>> _sourceImages;
};

}  // namespace Zyvo::Shell
