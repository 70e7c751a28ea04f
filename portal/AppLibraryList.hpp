#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Event.hpp"
#include "engine/RectTransform.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/graphics/Texture.hpp"
#include "engine/graphics/Tween.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "portal/AppLibraryUIElement.hpp"

namespace Zyvo::Portal {

// A list of (title, thumbnail) entries shown a page at a time on a fixed set of tiles (the children of
// `_uiElementsParent`), with next and previous page buttons that wrap around, a loading mark on the tile
// whose activity is being started, and an event that reports the data index of the pressed entry.
class AppLibraryList : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(AppLibraryList, Engine::SceneBehaviour)
public:
    // A thumbnail may be null.
    using Entry = std::pair<std::string, Engine::Ref<Engine::Texture>>;
    using Library = std::vector<Entry>;

    Engine::Ref<Engine::Transform> _uiElementsParent;
    Engine::Ref<Engine::Button> _nextPageButton;
    Engine::Ref<Engine::Button> _previousPageButton;
    Engine::Ref<Engine::RectTransform> _loadingOverlay;
    Engine::Ref<Engine::Image> _loadingImage;
    Event<int> ElementPressEvent;

    // The list is held, not copied.
    void SetLibrary(std::shared_ptr<Library> library);
    void AddElement(std::string title, Engine::Texture* thumbnail);
    // Throws ArgumentOutOfRangeException for an index outside the data.
    void SetElementThumbnailAndDeleteOldOne(int index, Engine::Texture* thumbnail);
    void Clear();
    void StartLoadingElement(int index);
    void StopLoadingElement();
    void LoadPage(int startIndex);
    void UpdateButtons();

    int CurrentIndex() const { return _currentIndex; }
    int ElementsPerPage() const { return _elementsPerPage; }

    void Awake() override;

private:
    void OnElementClicked(AppLibraryUIElement& element);

    int _currentIndex = 0;
    int _elementsPerPage = 0;
    std::vector<Engine::Ref<AppLibraryUIElement>> _uiElements;
    std::shared_ptr<Library> _dataContainer = std::make_shared<Library>();
    std::shared_ptr<Engine::Tween> _loadingTween;
};

}  // namespace Zyvo::Portal
