#pragma once

#include <memory>

#include "app/shell/ReviewToolServices.hpp"
#include "core/Event.hpp"

namespace Zyvo::Engine {
class Texture;
}

namespace Zyvo::Tools {

// The gallery a note's images are chosen from (the shell's image gallery), a scene component: shown and
// hidden by activating its object.
class IImageGallery {
  public:
    virtual ~IImageGallery() = default;
    // The images offered (the tools manager's photos or view thumbnails); null for none.
    virtual std::shared_ptr<Shell::TextureList> SourceImages() const = 0;
    // Raised with the index, in SourceImages, of the clicked image.
    virtual Zyvo::Event<int>& ImageSelectedEvent() = 0;
};

// A preview of one chosen image (the shell's image preview button), a scene component on a menu button.
class IImagePreviewButton {
  public:
    virtual ~IImagePreviewButton() = default;
    // Shows the texture, activates the button and hides its remove icon.
    virtual void SetImage(Engine::Texture* texture) = 0;
};

}  // namespace Zyvo::Tools
