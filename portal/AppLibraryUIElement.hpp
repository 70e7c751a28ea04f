#pragma once

#include <string>

#include "core/Event.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/graphics/Texture.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace Zyvo::Portal {

// One tile of an activity list: the activity's name over its thumbnail, and a button over the whole tile.
class AppLibraryUIElement : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(AppLibraryUIElement, Engine::SceneBehaviour)
public:
    Engine::Ref<Engine::Text> _appNameField;
    Engine::Ref<Engine::RawImage> _backgroundImage;
    Engine::Ref<Engine::Button> _button;
    Event<AppLibraryUIElement&> Clicked;

    void Initialize(const std::string& appName, Engine::Texture* thumbnail);
    void ClearState();
    // A failure is logged and leaves the tile as it was.
    void LoadAppInfo(const std::string& appName, Engine::Texture* thumbnail);
    void SetThumbnail(Engine::Texture* thumbnail);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Zyvo::Portal
