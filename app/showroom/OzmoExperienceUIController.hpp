#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "app/collaboration/PointerBehaviour.hpp"
#include "engine/Layers.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/graphics/Sprite.hpp"
#include "engine/media/VideoPlayer.hpp"
#include "engine/physics/RaycastHit.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

namespace Zyvo::Collaboration {

// The start screen of a customer edition: join, tutorial video, quit and the interface language, clicked as
// UI buttons or, in VR, with a laser pointer of its own fired by the right trigger. Nothing here is
// networked.
class OzmoExperienceUIController : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(OzmoExperienceUIController, Engine::SceneBehaviour)
public:
    bool _useXRMode = false;
    Engine::Ref<Engine::SceneObject> _buttonsPanel;
    Engine::Ref<Engine::SceneObject> _tutorialPanel;
    Engine::Ref<Engine::Button> _joinBtn, _quitBtn, _tutorialBtn, _backBtn, _playpauseBtn, _restartBtn;
    Engine::Ref<Engine::Button> _dutchBtn, _frenchBtn, _englishBtn;
    Engine::Ref<Engine::VideoPlayer> _vp;
    Engine::Ref<Engine::Image> _playpauseBtnImage;
    Engine::Ref<Engine::Sprite> _playSprite, _pauseSprite;
    Engine::Ref<Engine::SceneObject> _managersObjects;
    Engine::Ref<Engine::SceneObject> _canvas;
    Engine::Ref<PointerBehaviour> _pointerBlueprint;
    Engine::Ref<Engine::Transform> _directionPointerTransform;
    Engine::LayerMask _pointerLayerMask = Engine::LayerMask::Everything();

    Engine::Ref<PointerBehaviour> xRPointer;
    bool _isHit = false;
    Engine::RaycastHit raycastHit;

    void Awake() override;
    void Update() override;

    void Join();
    void Tutorial();
    void Quit();
    void Back();
    void PlayPause();
    void Restart();

private:
    std::vector<std::pair<Engine::Button*, std::function<void()>>> Actions();
    void WireButtons();
    void WirePointerTriggers();
    void ShowIcon(const Engine::Ref<Engine::Sprite>& sprite);
};

}  // namespace Zyvo::Collaboration
