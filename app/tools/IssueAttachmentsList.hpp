#pragma once

#include <vector>

#include "core/NotCopied.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"

namespace Zyvo::Engine {
class Button;
class Text;
class Transform;
}  // namespace Zyvo::Engine

namespace Zyvo::Shell {
class ImageGallery;
class ImagePreviewButton;
}  // namespace Zyvo::Shell

namespace Zyvo::Tools {

// The images chosen for a note from a gallery (photos or saved views), shown on small preview buttons that
// remove their image when pressed. Preview k shows choice k and is shown exactly while there is a choice k;
// there are at most as many choices as preview buttons. Main thread.
class IssueAttachmentsList : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(IssueAttachmentsList, Engine::SceneBehaviour)
public:
    IssueAttachmentsList() = default;

    // Set in the scene. The container's children that carry a preview button are the previews, in order.
    Engine::Ref<Engine::Transform> _issuePreviewParent;
    Engine::Ref<Engine::Button> _addAttachmentButton;
    Engine::Ref<Shell::ImageGallery> _imageGallery;
    // Its parent object is shown while at least one image is chosen.
    Engine::Ref<Engine::Text> _amountOfImagesText;

    // Indexes into the gallery's source images, in the order chosen.
    const std::vector<int>& SelectedAttachmentsIndexes() const { return _selectedAttachmentsIndexes; }
    bool HasAttachments() const { return !_selectedAttachmentsIndexes.empty(); }
    std::size_t PreviewCount() const { return _imagePreviewButtons.size(); }

    void OpenGallery();
    // Shows the gallery's image of that index on the next preview. Ignored, with a warning, when every
    // preview is taken or the gallery has no such image.
    void SelectImage(int index);
    // Removes the choice shown on preview k; later choices move one place forward.
    void DeselectImage(int k);
    void CleanUp();

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowGallery(bool show);
    void ShowPreview(std::size_t k, int index);
    void HidePreview(std::size_t k);
    void ShowAddButton(bool show);
    void ShowCount();

    NotCopied<std::vector<int>> _selectedAttachmentsIndexes;
    NotCopied<std::vector<Engine::Ref<Shell::ImagePreviewButton>>> _imagePreviewButtons;
};

}  // namespace Zyvo::Tools
