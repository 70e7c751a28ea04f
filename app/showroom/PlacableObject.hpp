#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/showroom/SlideDeck.hpp"
#include "core/NotCopied.hpp"
#include "engine/Color.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneObject.hpp"
#include "engine/media/VideoClip.hpp"
#include "engine/media/VideoPlayer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "platform/room/NetworkBehaviour.hpp"
#include "training/interactions/TriggerCollisionEventPasser.hpp"

namespace Zyvo::Collaboration {

// The content lists of a stand: a name, the content and the UI button that chooses it.
struct LinkedObjToBtn {
    std::string Name;
    Engine::Ref<Engine::SceneObject> Obj;
    Engine::Ref<Engine::Button> LinkedBtn;
};
struct LinkedVideoToBtn {
    std::string Name;
    Engine::Ref<Engine::VideoClip> clip;
    Engine::Ref<Engine::Button> LinkedBtn;
};
struct LinkedPPToBtn {
    std::string Name;
    // A deck in the application's packaged files folder.
    std::string FileName;
    Engine::Ref<Engine::Button> LinkedBtn;
};

// A display stand placed in the room: its edit handles (select, delete, turn, move over the floor and up and
// down, scale, information screen) and its content (models, videos, slide decks). Moves, turns, deletions and
// content choices are buffered calls to all via the server, so later members replay them.
class PlacableObject : public Platform::Room::NetworkBehaviour {
    ZYVO_COMPONENT(PlacableObject, Platform::Room::NetworkBehaviour)
public:
    using ResizeMode = SlideResizeMode;
    using Relay = Interactions::TriggerCollisionEventPasser;
    static constexpr float RotateStep = 15;
    static constexpr float ScaleStep = 0.1f;
    // Scale steps stop here, so a stand never passes through zero into a mirrored scale.
    static constexpr float MinimumScale = 0.1f;
    static constexpr float CooldownSeconds = 1;

    // Handles.
    Engine::Ref<Engine::SceneObject> _selectNode;
    Engine::Ref<Engine::SceneObject> _deleteNode;
    Engine::Ref<Engine::SceneObject> _rotateLeftGizmo;
    Engine::Ref<Engine::SceneObject> _rotateRightGizmo;
    Engine::Ref<Engine::SceneObject> _translateGizmo;
    Engine::Ref<Engine::SceneObject> _translateYGizmo;
    Engine::Ref<Engine::SceneObject> _scaleSmaller;
    Engine::Ref<Engine::SceneObject> _scaleBigger;
    Engine::Ref<Engine::Transform> _scaleTransform;
    Engine::Ref<Engine::SceneObject> _visualSelectNode;
    Engine::Ref<Engine::SceneObject> _visualSelectionScreen;
    Engine::Ref<Engine::SceneObject> _floorGridObj;
    Engine::Color _defaultNodeColor{1, 1, 1, 1};
    Engine::Color _selectedNodeColor{0, 0, 1, 1};
    bool _useTransformLimits = true;
    bool isSelected = false;
    bool isMovingObject = false;
    bool isMovingYObject = false;

    // Content.
    Engine::Ref<Engine::SceneObject> _3DViewer;
    std::vector<LinkedObjToBtn> _linkedObjToBtns;
    Engine::Ref<Engine::SceneObject> _VideoViewer;
    std::vector<LinkedVideoToBtn> _linkedVideoToBtns;
    Engine::Ref<Engine::VideoPlayer> _videoPlayer;
    Engine::Ref<Engine::Text> _titleTxt;
    Engine::Ref<Engine::Button> _pauseBtn;
    Engine::Ref<Engine::SceneObject> _PPTViewer;
    std::vector<LinkedPPToBtn> _linkedPPTToBtns;
    Engine::Ref<Engine::Renderer> _pdfRenderer;
    ResizeMode _resizeMode = ResizeMode::Fixed;
    Engine::Ref<Engine::Transform> _presentationRoot;
    Engine::Ref<Relay> _previousButtonClickTrigger;
    Engine::Ref<Relay> _nextButtonClickTrigger;
    int currentPage = 0;
    bool isOnCooldown = false;
    bool isVideoPlaying = false;

    // The deck shown; null before one has loaded.
    const SlideDeck* Deck() const { return document.get(); }

    // Binds the handles and the content buttons; the master deselects. Runs at start.
    virtual void Initizalize();

    void EnableEditmode();
    void DisableEditmode();
    void SelectObject();
    void DeselectObject();
    void ToggleSelected();
    void ToggleMovement() { isMovingObject = !isMovingObject; }
    void ToggleYMovement() { isMovingYObject = !isMovingYObject; }
    void MoveObject();
    void MoveYObject();
    void RotateObject(float angle);
    void ScaleObjBigger();
    void ScaleObjSmaller();
    void ToggleInfoScreen();
    void DeleteObject();

    void MoveObjectCall(float positionX, float positionZ);
    void MoveYObjectCall(float positionY);
    void RotateObjectCall(float angle);
    void DeleteObjectCall();

    void ToggleModel(const std::string& name);
    void ToggleVideo(const std::string& name);
    void TogglePPT(const std::string& name);
    void ToggleVideoState();
    void ToggleModelCall(const std::string& name);
    void ToggleVideoCall(const std::string& name);
    void TogglePPTCall(const std::string& name);
    void ToggleVideoStateCall();
    void NextPage();
    void PreviousPage();
    void UpdatePresentation(std::int32_t pageIndex);
    void NextButtonClick(Engine::Collider& other, Relay& sender);
    void PreviousButtonClick(Engine::Collider& other, Relay& sender);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Bind(Engine::SceneObject* handle, std::function<void()> action);
    void BindButton(Engine::Button* button, std::function<void()> action);
    static void SetNodeColor(Engine::SceneObject* node, Engine::Color color);
    Engine::Coroutine InitializePPT(std::string fileName);
    Engine::Coroutine Cooldown();
    void Turn(bool next);

    std::vector<Engine::Ref<Engine::SceneObject>> _boundHandles;
    std::vector<Engine::Ref<Engine::Button>> _boundButtons;
    NotCopied<std::unique_ptr<SlideDeck>> document;
    bool _videoChosen = false;
};

// A screen stand: behaves exactly like a pedestal.
class ScreenPlacableObject : public PlacableObject {
    ZYVO_COMPONENT(ScreenPlacableObject, PlacableObject)
public:
    Engine::Ref<Engine::SceneObject> _offScreen;
    Engine::Ref<Engine::SceneObject> _videoScreen;
    Engine::Ref<Engine::SceneObject> _webbrowserScreen;
    Engine::Ref<Engine::SceneObject> _pDFReader;

    void Initizalize() override { PlacableObject::Initizalize(); }
};

}  // namespace Zyvo::Collaboration
