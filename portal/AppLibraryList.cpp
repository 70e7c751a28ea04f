#include "portal/AppLibraryList.hpp"

#include "core/Exceptions.hpp"

namespace Zyvo::Portal {

void AppLibraryList::Awake() {
    if (Engine::Transform* parent = _uiElementsParent.Get()) {
        _elementsPerPage = static_cast<int>(parent->ChildCount());
        for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
            auto* element = parent->GetChild(i).GetSceneObject().GetComponent<AppLibraryUIElement>();
            _uiElements.emplace_back(element);
            if (element)
                element->Clicked.Add(this, "OnElementClicked",
                                     [this](AppLibraryUIElement& e) { OnElementClicked(e); });
        }
    }
    if (Engine::RectTransform* overlay = _loadingOverlay.Get()) overlay->GetSceneObject().SetActive(false);
    if (Engine::Button* next = _nextPageButton.Get())
        next->onClick.Add(this, "Next", [this] { LoadPage(_currentIndex + _elementsPerPage); });
    if (Engine::Button* previous = _previousPageButton.Get())
        previous->onClick.Add(this, "Previous", [this] { LoadPage(_currentIndex - _elementsPerPage); });
}

void AppLibraryList::SetLibrary(std::shared_ptr<Library> library) {
    _dataContainer = library ? std::move(library) : std::make_shared<Library>();
    UpdateButtons();
    LoadPage(_currentIndex);
}

void AppLibraryList::AddElement(std::string title, Engine::Texture* thumbnail) {
    _dataContainer->emplace_back(std::move(title), thumbnail);
    UpdateButtons();
    LoadPage(_currentIndex);
}

void AppLibraryList::SetElementThumbnailAndDeleteOldOne(int index, Engine::Texture* thumbnail) {
    if (index < 0 || index >= static_cast<int>(_dataContainer->size()))
        throw ArgumentOutOfRangeException::For("index");
    Entry& entry = (*_dataContainer)[static_cast<std::size_t>(index)];
    if (Engine::Texture* old = entry.second.Get()) Destroy(old);
    entry.second = thumbnail;
    LoadPage(_currentIndex);
}

void AppLibraryList::Clear() {
    // The thumbnails stay; whoever made them decides.
    _dataContainer->clear();
    _currentIndex = 0;
    StopLoadingElement();
    UpdateButtons();
    LoadPage(0);
}

void AppLibraryList::LoadPage(int startIndex) {
    const int count = static_cast<int>(_dataContainer->size());
    const int perPage = _elementsPerPage;
    // Without tiles there is nothing to page through.
    if (perPage <= 0) {
        _currentIndex = 0;
        return;
    }
    if (startIndex >= count) startIndex = 0;
    if (startIndex < 0) startIndex = count == 0 ? 0 : ((count - 1) / perPage) * perPage;
    for (int i = 0; i < perPage; ++i) {
        AppLibraryUIElement* element = _uiElements[static_cast<std::size_t>(i)].Get();
        if (!element) continue;
        if (startIndex + i < count) {
            const Entry& entry = (*_dataContainer)[static_cast<std::size_t>(startIndex + i)];
            element->ClearState();
            element->LoadAppInfo(entry.first, entry.second.Get());
            element->GetSceneObject().SetActive(true);
        } else {
            element->GetSceneObject().SetActive(false);
        }
    }
    _currentIndex = startIndex;
}

void AppLibraryList::UpdateButtons() {
    bool paging = static_cast<int>(_dataContainer->size()) > _elementsPerPage;
    for (const auto& button : {_nextPageButton, _previousPageButton})
        if (Engine::Button* b = button.Get()) b->GetSceneObject().SetActive(paging);
}

void AppLibraryList::StartLoadingElement(int index) {
    int position = index - _currentIndex;
    if (position < 0 || position >= _elementsPerPage) return;
    AppLibraryUIElement* element = _uiElements[static_cast<std::size_t>(position)].Get();
    Engine::RectTransform* overlay = _loadingOverlay.Get();
    if (!element || !overlay) return;
    StopLoadingElement();
    overlay->SetParent(&element->GetTransform(), false);
    overlay->SetAnchoredPosition({0, 0});
    overlay->GetSceneObject().SetActive(true);
    // 180 degrees about its own z axis every 2 seconds, at constant speed, again and again from where it
    // started.
    if (Engine::Image* image = _loadingImage.Get()) {
        _loadingTween = Engine::Tweens::RotateBy(image->GetTransform(), {0, 0, 180}, 2);
        _loadingTween->SetEase(Engine::Ease::Linear).SetLoops(-1, Engine::LoopType::Restart);
    }
}

void AppLibraryList::StopLoadingElement() {
    if (Engine::RectTransform* overlay = _loadingOverlay.Get()) overlay->GetSceneObject().SetActive(false);
    if (_loadingTween) {
        _loadingTween->Kill(false);
        _loadingTween.reset();
    }
}

void AppLibraryList::OnElementClicked(AppLibraryUIElement& element) {
    for (std::size_t i = 0; i < _uiElements.size(); ++i)
        if (_uiElements[i].Get() == &element) ElementPressEvent.Raise(_currentIndex + static_cast<int>(i));
}

}  // namespace Zyvo::Portal
