/*
 * Keeps the list of gallery images chosen as attachments and shows them in a fixed row of preview
 * buttons. Entry k of _selectedAttachmentsIndexes is a position in the gallery's source images and
 * belongs to preview k; adding, removing and clearing must keep the two in step. Awake collects
 * the previews and connects the events, which then drive SelectImage and DeselectImage. The number
 * of previews found is the limit on attachments.
 */
#include "app/tools/IssueAttachmentsList.hpp"

#include <string>

#include "app/shell/menus/GalleryButtons.hpp"
#include "app/shell/menus/ImageGallery.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

namespace Zyvo::Tools {
namespace {

constexpr std::string_view kDeselectImage = "DeselectImage";

}  // namespace

void IssueAttachmentsList::Awake() {
    _selectedAttachmentsIndexes.reserve(4);
    _imagePreviewButtons.reserve(4);
    if (Engine::Transform* parent = _issuePreviewParent.Get()) {
        for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
            Engine::SceneObject& child = parent->GetChild(i).GetSceneObject();
            auto* button = child.GetComponent<Shell::ImagePreviewButton>();
            if (!button) continue;
            button->Initialize(nullptr);
            // Bound to its place among the previews, which is the choice it shows.
            int k = static_cast<int>(_imagePreviewButtons.size());
            if (button->Button)
                button->Button->onClick.Add(this, kDeselectImage, [this, k] { DeselectImage(k); });
            _imagePreviewButtons.emplace_back(button);
            // Previews start hidden, as nothing is chosen yet.
            child.SetActive(false);
        }
    }
    if (_addAttachmentButton)
        _addAttachmentButton->onClick.Add(this, "OpenGallery", [this] { OpenGallery(); });
    if (_imageGallery)
        _imageGallery->ImageSelectedEvent.Add(this, "SelectImage", [this](int index) { SelectImage(index); });
}

// Closes the gallery along with the list, so it does not stay open without it.
void IssueAttachmentsList::OnDisable() { ShowGallery(false); }

void IssueAttachmentsList::OnDestroy() {
    // All click handlers of the previews are dropped, while the add button and the gallery lose
    // only those registered by this object.
    for (const auto& button : _imagePreviewButtons) {
        if (button && button->Button) button->Button->onClick.Clear();
    }
    if (_addAttachmentButton) _addAttachmentButton->onClick.RemoveAll(this);
    if (_imageGallery) _imageGallery->ImageSelectedEvent.RemoveAll(this);
}

void IssueAttachmentsList::OpenGallery() { ShowGallery(true); }

void IssueAttachmentsList::SelectImage(int index) {
    // Taken before the new entry is added, so it is also the number of the first free preview.
    std::size_t count = _selectedAttachmentsIndexes.size();
    std::shared_ptr<Shell::TextureList> images = _imageGallery ? _imageGallery->SourceImages() : nullptr;
    // Tested before the push, as ShowPreview uses the number to index the previews unchecked. The
    // same image may be chosen twice; no test prevents it.
    if (count >= _imagePreviewButtons.size()) {
        Engine::Console::LogWarning("Every attachment preview is taken; the image is not attached.", this);
        return;
    }
    if (!images || index < 0 || static_cast<std::size_t>(index) >= images->size()) {
        Engine::Console::LogWarning("The gallery has no image " + std::to_string(index) + " to attach.",
                                    this);
        return;
    }
    _selectedAttachmentsIndexes.push_back(index);
    ShowPreview(count, index);
    ShowGallery(false);
    // Once the last preview is taken the add button goes away, until DeselectImage or CleanUp
    // brings it back.
    if (_selectedAttachmentsIndexes.size() == _imagePreviewButtons.size()) ShowAddButton(false);
    ShowCount();
}

// Closes the gap by moving later images one preview forward. With choices 5, 2, 7 and k = 0,
// previews 0 and 1 get images 2 and 7, the list becomes 2, 7 and preview 2 is hidden.
void IssueAttachmentsList::DeselectImage(int k) {
    std::size_t count = _selectedAttachmentsIndexes.size();
    if (k < 0 || static_cast<std::size_t>(k) >= count) return;
    // Must run before the erase, since it reads each following entry at its old place.
    for (std::size_t j = static_cast<std::size_t>(k); j + 1 < count; ++j)
        ShowPreview(j, _selectedAttachmentsIndexes[j + 1]);
    _selectedAttachmentsIndexes.erase(_selectedAttachmentsIndexes.begin() + k);
    // `count` is still the size before the erase, so this is the last preview that was in use.
    HidePreview(count - 1);
    ShowAddButton(true);
    ShowCount();
}

// Hides every preview, used or not, and then empties the list; ShowCount comes after the clear so
// that it shows zero.
void IssueAttachmentsList::CleanUp() {
    for (std::size_t k = 0; k < _imagePreviewButtons.size(); ++k) HidePreview(k);
    _selectedAttachmentsIndexes.clear();
    ShowCount();
    ShowAddButton(true);
}

void IssueAttachmentsList::ShowGallery(bool show) {
    if (Shell::ImageGallery* gallery = _imageGallery.Get()) gallery->GetSceneObject().SetActive(show);
}

// `k` must be a valid preview number. The image index is checked again, because the gallery's list
// is fetched anew and may have changed since the choice.
void IssueAttachmentsList::ShowPreview(std::size_t k, int index) {
    Shell::ImagePreviewButton* preview = _imagePreviewButtons[k].Get();
    std::shared_ptr<Shell::TextureList> images = _imageGallery ? _imageGallery->SourceImages() : nullptr;
    if (!preview || !images || index < 0 || static_cast<std::size_t>(index) >= images->size()) return;
    preview->SetImage((*images)[static_cast<std::size_t>(index)].Get());
}

void IssueAttachmentsList::HidePreview(std::size_t k) {
    if (Shell::ImagePreviewButton* button = _imagePreviewButtons[k].Get())
        button->GetSceneObject().SetActive(false);
}

void IssueAttachmentsList::ShowAddButton(bool show) {
    if (_addAttachmentButton) _addAttachmentButton->GetSceneObject().SetActive(show);
}

void IssueAttachmentsList::ShowCount() {
    Engine::Text* label = _amountOfImagesText.Get();
    if (!label) return;
    std::size_t count = _selectedAttachmentsIndexes.size();
    label->SetText(std::to_string(count));
    // The label's parent is switched rather than the label, so whatever surrounds the number
    // disappears with it at zero.
    if (Engine::Transform* parent = label->GetSceneObject().GetTransform().Parent()) {
        parent->GetSceneObject().SetActive(count > 0);
    }
}

}  // namespace Zyvo::Tools
