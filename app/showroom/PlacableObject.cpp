/*
 * Connects the edit handles and content buttons of a display stand to two kinds of action.
 * Selection, scaling and the information screen change this client's copy directly, while moves,
 * turns, deletion and content choices go out as room calls that the methods ending in Call apply
 * on the receiving members. Page turns take a longer way: a hand contact asks the master, which
 * checks its own cooldown and deck and then tells the members the new page. Handlers are
 * registered in Awake, ahead of the binding in Start, so a call may arrive before Initizalize has
 * run.
 */
#include "app/showroom/PlacableObject.hpp"

#include <algorithm>

#include "app/collaboration/RoomCalls.hpp"
#include "app/showroom/IngameEditorMgr.hpp"
#include "app/showroom/ShowroomButtonInput.hpp"
#include "engine/Assets.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/RenderTexture.hpp"
#include "engine/ui/Image.hpp"
#include "platform/room/NetworkView.hpp"
#include "platform/room/RoomClient.hpp"

namespace Zyvo::Collaboration {

using Platform::Room::CallTarget;

namespace {
// Handles and viewers may be left unset on a stand; those are skipped.
void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

void PlacableObject::Awake() {
    Platform::Room::NetworkView* view = View();
    view->AddCallHandler(std::string(RoomCalls::MoveObjectCall), *this, &PlacableObject::MoveObjectCall);
    view->AddCallHandler(std::string(RoomCalls::MoveYObjectCall), *this, &PlacableObject::MoveYObjectCall);
    view->AddCallHandler(std::string(RoomCalls::RotateObjectCall), *this, &PlacableObject::RotateObjectCall);
    view->AddCallHandler(std::string(RoomCalls::DeleteObjectCall), *this, &PlacableObject::DeleteObjectCall);
    view->AddCallHandler(std::string(RoomCalls::ToggleModelCall), *this,
                         [this](std::string name) { ToggleModelCall(name); });
    view->AddCallHandler(std::string(RoomCalls::ToggleVideoCall), *this,
                         [this](std::string name) { ToggleVideoCall(name); });
    view->AddCallHandler(std::string(RoomCalls::TogglePPTCall), *this,
                         [this](std::string name) { TogglePPTCall(name); });
    view->AddCallHandler(std::string(RoomCalls::ToggleVideoStateCall), *this,
                         &PlacableObject::ToggleVideoStateCall);
    view->AddCallHandler(std::string(RoomCalls::NextPage), *this, &PlacableObject::NextPage);
    view->AddCallHandler(std::string(RoomCalls::PreviousPage), *this, &PlacableObject::PreviousPage);
    view->AddCallHandler(std::string(RoomCalls::UpdatePresentation), *this,
                         &PlacableObject::UpdatePresentation);
}

void PlacableObject::Start() { Initizalize(); }

// Hooks the action to whichever of the two inputs the handle carries, a pointer click or a trigger
// contact; a handle with both reacts to both. The handle is remembered so that OnDestroy can take
// the subscriptions back.
void PlacableObject::Bind(Engine::SceneObject* handle, std::function<void()> action) {
    if (!handle) return;
    _boundHandles.emplace_back(handle);
    if (auto* pointer = handle->GetComponent<PlayerPointerTrigger>())
        pointer->OnPlayerClick.Add(this, "Handle", action);
    if (auto* relay = handle->GetComponent<Relay>())
        relay->OnTriggerEnterEvent.Add(this, "Handle", [action](Engine::Collider&, Relay&) { action(); });
}

void PlacableObject::BindButton(Engine::Button* button, std::function<void()> action) {
    if (!button) return;
    _boundButtons.emplace_back(button);
    button->onClick.Add(this, "Content", action);
    if (auto* pointer = button->GetComponent<PlayerPointerTrigger>())
        pointer->OnPlayerClick.Add(this, "Content", action);
}

void PlacableObject::Initizalize() {
    Bind(_selectNode.Get(), [this] { ToggleSelected(); });
    Bind(_deleteNode.Get(), [this] { DeleteObject(); });
    // Left turns by +15 degrees and right by -15, so 24 clicks in one direction make a full
    // circle.
    Bind(_rotateLeftGizmo.Get(), [this] { RotateObject(RotateStep); });
    Bind(_rotateRightGizmo.Get(), [this] { RotateObject(-RotateStep); });
    // The first click starts following the cursor and the second one stops it; Update does the
    // moving in between.
    Bind(_translateGizmo.Get(), [this] { ToggleMovement(); });
    Bind(_translateYGizmo.Get(), [this] { ToggleYMovement(); });
    Bind(_scaleSmaller.Get(), [this] { ScaleObjSmaller(); });
    Bind(_scaleBigger.Get(), [this] { ScaleObjBigger(); });
    Bind(_visualSelectNode.Get(), [this] { ToggleInfoScreen(); });

    // The name is copied into each action, so the action does not depend on the list element it
    // came from.
    for (const LinkedObjToBtn& model : _linkedObjToBtns)
        BindButton(model.LinkedBtn.Get(), [this, name = model.Name] { ToggleModel(name); });
    for (const LinkedPPToBtn& deck : _linkedPPTToBtns)
        BindButton(deck.LinkedBtn.Get(), [this, name = deck.Name] { TogglePPT(name); });
    for (const LinkedVideoToBtn& video : _linkedVideoToBtns)
        BindButton(video.LinkedBtn.Get(), [this, name = video.Name] { ToggleVideo(name); });
    // The page triggers are subscribed directly rather than through Bind, because their handlers
    // need the collider to check for a hand. They are therefore not among the bound handles, and
    // OnDestroy releases them separately.
    if (_previousButtonClickTrigger)
        _previousButtonClickTrigger->OnTriggerEnterEvent.Add(
            this, "Previous", [this](Engine::Collider& o, Relay& r) { PreviousButtonClick(o, r); });
    if (_nextButtonClickTrigger)
        _nextButtonClickTrigger->OnTriggerEnterEvent.Add(
            this, "Next", [this](Engine::Collider& o, Relay& r) { NextButtonClick(o, r); });
    // Each stand creates its own texture as the link between player and image, so two stands
    // showing different videos do not draw into the same picture.
    if (_videoPlayer) {
        auto& texture = Engine::Assets::Create<Engine::RenderTexture>(1024, 1024, 1);
        texture.Create();
        _videoPlayer->SetTargetTexture(&texture);
        if (auto* image = _videoPlayer->GetComponent<Engine::RawImage>()) image->SetTexture(&texture);
        // A later member's replayed choice may have come before the start; it stays.
        if (!_videoChosen) _videoPlayer->SetClip(nullptr);
    }
    // DeselectObject sends no call, so this puts only the master's own copy into the unselected
    // state.
    if (View()->Client().IsMasterClient()) DeselectObject();
}

void PlacableObject::OnDestroy() {
    // A handle or button may be destroyed before the stand is; its reference then tests false and
    // there is nothing left to unsubscribe.
    for (auto& handle : _boundHandles) {
        if (!handle) continue;
        if (auto* pointer = handle->GetComponent<PlayerPointerTrigger>())
            pointer->OnPlayerClick.RemoveAll(this);
        if (auto* relay = handle->GetComponent<Relay>()) relay->OnTriggerEnterEvent.RemoveAll(this);
    }
    for (auto& button : _boundButtons) {
        if (!button) continue;
        button->onClick.RemoveAll(this);
        if (auto* pointer = button->GetComponent<PlayerPointerTrigger>())
            pointer->OnPlayerClick.RemoveAll(this);
    }
    for (Relay* relay : {_previousButtonClickTrigger.Get(), _nextButtonClickTrigger.Get()})
        if (relay) relay->OnTriggerEnterEvent.RemoveAll(this);
}

// ---- edit mode and selection, local to this client

void PlacableObject::EnableEditmode() {
    SetActive(_selectNode, true);
    SetActive(_deleteNode, true);
}

void PlacableObject::DisableEditmode() {
    // Deselecting comes first because it switches the delete handle on again; hiding the two
    // handles before it would leave that one visible.
    DeselectObject();
    SetActive(_selectNode, false);
    SetActive(_deleteNode, false);
}

void PlacableObject::SetNodeColor(Engine::SceneObject* node, Engine::Color color) {
    if (!node) return;
    if (auto* renderer = node->GetComponent<Engine::Renderer>())
        if (Engine::Material* material = renderer->GetMaterial()) material->SetColor("_BaseColor", color);
}

void PlacableObject::SelectObject() {
    isSelected = true;
    for (auto* node : {&_floorGridObj, &_rotateLeftGizmo, &_rotateRightGizmo, &_translateGizmo})
        SetActive(*node, true);
    // A selected stand offers no delete handle, so it has to be deselected before it can be
    // deleted.
    SetActive(_deleteNode, false);
    for (auto* node : {&_translateYGizmo, &_scaleBigger, &_scaleSmaller}) SetActive(*node, true);
    SetActive(_visualSelectNode, true);
    SetNodeColor(_selectNode.Get(), _selectedNodeColor);
}

void PlacableObject::DeselectObject() {
    isSelected = false;
    for (auto* node : {&_floorGridObj, &_rotateLeftGizmo, &_rotateRightGizmo, &_translateGizmo})
        SetActive(*node, false);
    SetActive(_deleteNode, true);
    SetActive(_translateYGizmo, false);
    SetActive(_scaleBigger, true);
    SetActive(_scaleSmaller, true);
    SetActive(_visualSelectNode, false);
    // The information screen closes together with its handle, and the handle's colour is reset as
    // well, so that colour and screen agree at the next selection.
    SetActive(_visualSelectionScreen, false);
    SetNodeColor(_visualSelectNode.Get(), _defaultNodeColor);
    SetNodeColor(_selectNode.Get(), _defaultNodeColor);
}

void PlacableObject::ToggleSelected() {
    if (isSelected) {
        DeselectObject();
    } else {
        SelectObject();
    }
}

void PlacableObject::ToggleInfoScreen() {
    if (!_visualSelectionScreen) return;
    // The screen's own state is read instead of a separate flag, so the toggle stays right after
    // DeselectObject has closed the screen.
    const bool shown = !_visualSelectionScreen->ActiveSelf();
    _visualSelectionScreen->SetActive(shown);
    SetNodeColor(_visualSelectNode.Get(), shown ? _selectedNodeColor : _defaultNodeColor);
}

void PlacableObject::ScaleObjBigger() {
    if (!_scaleTransform) return;
    // The step is added to each axis and not multiplied, so uneven scales change their
    // proportions: (1, 2, 1) becomes (1.1, 2.1, 1.1). No call is sent, so the size changes on this
    // client only.
    _scaleTransform->SetLocalScale(_scaleTransform->LocalScale() + Engine::Vector3::One() * ScaleStep);
}

void PlacableObject::ScaleObjSmaller() {
    if (!_scaleTransform) return;
    Engine::Vector3 scale = _scaleTransform->LocalScale() - Engine::Vector3::One() * ScaleStep;
    // Each axis stops at the minimum by itself: (0.15, 1, 1) becomes (0.1, 0.9, 0.9).
    scale = {std::max(scale.x, MinimumScale), std::max(scale.y, MinimumScale),
             std::max(scale.z, MinimumScale)};
    _scaleTransform->SetLocalScale(scale);
}

// ---- moves, turns and deletion, for the whole room

void PlacableObject::Update() {
    // The flags are local, so only a client that switched a move on sends positions, one call per
    // frame for each active move until it is switched off.
    if (isMovingObject) MoveObject();
    if (isMovingYObject) MoveYObject();
}

void PlacableObject::MoveObject() {
    IngameEditorMgr* editor = IngameEditorMgr::S_Instance();
    IngameEditorPointer* cursor = IngameEditorPointer::S_Instance();
    // Without an editor or a cursor this frame sends nothing, but the move stays switched on and
    // resumes when both exist.
    if (!editor || !cursor) return;
    Engine::Vector3 at = cursor->CursorPosition();
    if (_useTransformLimits) at = editor->ClampToLimits(at);
    // Only x and z are sent. The height belongs to MoveYObject, so both moves can be on at once
    // without overwriting each other.
    View()->Call(RoomCalls::MoveObjectCall, CallTarget::AllBufferedViaServer, at.x, at.z);
}

void PlacableObject::MoveYObject() {
    IngameEditorMgr* editor = IngameEditorMgr::S_Instance();
    IngameEditorPointer* cursor = IngameEditorPointer::S_Instance();
    if (!editor || !cursor) return;
    float y = cursor->CursorPosition().y;
    // The limits work on a whole position, so the full cursor point is clamped and just its height
    // is used.
    if (_useTransformLimits) y = editor->ClampToLimits(cursor->CursorPosition()).y;
    View()->Call(RoomCalls::MoveYObjectCall, CallTarget::AllBufferedViaServer, y);
}

void PlacableObject::RotateObject(float angle) {
    // The angle is a step, not a final direction, so the result depends on every call arriving
    // once: three calls of 15 make 45. Moves differ, as they send absolute positions and the last
    // one decides.
    View()->Call(RoomCalls::RotateObjectCall, CallTarget::AllBufferedViaServer, angle);
}

void PlacableObject::DeleteObject() {
    View()->Call(RoomCalls::DeleteObjectCall, CallTarget::AllBufferedViaServer);
}

void PlacableObject::MoveObjectCall(float positionX, float positionZ) {
    // The height is read from the member's own transform when the call arrives, which keeps a
    // vertical move applied in the meantime.
    const Engine::Vector3 at = GetTransform().Position();
    GetTransform().SetPosition({positionX, at.y, positionZ});
}

void PlacableObject::MoveYObjectCall(float positionY) {
    const Engine::Vector3 at = GetTransform().Position();
    GetTransform().SetPosition({at.x, positionY, at.z});
}

void PlacableObject::RotateObjectCall(float angle) {
    // The turn is multiplied on the right, so it goes around the stand's own up axis even when the
    // stand is tilted.
    GetTransform().SetRotation(GetTransform().Rotation() *
                               Engine::Quaternion::AngleAxis(angle, Engine::Vector3::Up()));
}

void PlacableObject::DeleteObjectCall() {
    // The editor drops its entry first, while the stand still exists. A member that did not spawn
    // a spawned stand does only this and leaves the removal to the spawner's request.
    if (IngameEditorMgr* editor = IngameEditorMgr::S_Instance()) editor->RemovePlaceable(*this);
    Platform::Room::NetworkView* view = View();
    if (view->IsRoomView()) {
        // A stand of the scene: every member removes its own copy, later members when the call replays.
        Engine::Object::Destroy(&GetSceneObject());
    } else if (view->IsMine()) {
        // Only the spawner's request counts; the room then drops the stand and its buffered calls for all.
        view->Client().Destroy(GetSceneObject());
    }
}

// ---- content

void PlacableObject::ToggleModel(const std::string& name) {
    // Content choices send only the name; each member looks it up in its own list, so the lists
    // must use the same names on all members.
    View()->Call(RoomCalls::ToggleModelCall, CallTarget::AllBufferedViaServer, name);
}

void PlacableObject::ToggleVideo(const std::string& name) {
    View()->Call(RoomCalls::ToggleVideoCall, CallTarget::AllBufferedViaServer, name);
}

void PlacableObject::TogglePPT(const std::string& name) {
    View()->Call(RoomCalls::TogglePPTCall, CallTarget::AllBufferedViaServer, name);
}

void PlacableObject::ToggleVideoState() {
    View()->Call(RoomCalls::ToggleVideoStateCall, CallTarget::AllBufferedViaServer);
}

void PlacableObject::ToggleModelCall(const std::string& name) {
    SetActive(_VideoViewer, false);
    SetActive(_PPTViewer, false);
    SetActive(_3DViewer, true);
    // Activating by comparison also hides the model shown before. A name that is not in the list
    // leaves the viewer open with all listed models hidden.
    for (const LinkedObjToBtn& model : _linkedObjToBtns) SetActive(model.Obj, model.Name == name);
}

void PlacableObject::ToggleVideoCall(const std::string& name) {
    SetActive(_VideoViewer, true);
    SetActive(_PPTViewer, false);
    SetActive(_3DViewer, false);
    // The search does not stop at the first match, so with duplicate names the last entry is the
    // one that plays. An unknown name switches the viewer but leaves clip, title and playing state
    // as they were.
    for (const LinkedVideoToBtn& video : _linkedVideoToBtns) {
        if (video.Name != name) continue;
        // Set even before Start has run, so that Initizalize does not clear the clip chosen here.
        _videoChosen = true;
        if (_videoPlayer) {
            _videoPlayer->SetClip(video.clip.Get());
            _videoPlayer->isLooping = true;
        }
        if (_titleTxt) _titleTxt->SetText(video.Name);
        if (_videoPlayer) _videoPlayer->Play();
        isVideoPlaying = true;
    }
}

void PlacableObject::ToggleVideoStateCall() {
    // The call carries no target state; each member flips its own flag. Choosing a video sets the
    // flag, so the first toggle after a choice pauses.
    if (isVideoPlaying) {
        if (_videoPlayer) _videoPlayer->Pause();
        isVideoPlaying = false;
    } else {
        if (_videoPlayer) _videoPlayer->Play();
        isVideoPlaying = true;
    }
}

void PlacableObject::TogglePPTCall(const std::string& name) {
    SetActive(_VideoViewer, false);
    SetActive(_PPTViewer, true);
    SetActive(_3DViewer, false);
    for (const LinkedPPToBtn& deck : _linkedPPTToBtns)
        if (deck.Name == name) StartCoroutine(InitializePPT(deck.FileName));
}

// Loads a deck and then shows it. The file name is taken by value because the coroutine goes on
// after TogglePPTCall has returned, when a reference into its argument could dangle.
Engine::Coroutine PlacableObject::InitializePPT(std::string fileName) {
    // The shared buffer is held by this coroutine across the wait, so the bytes fetched into it
    // are still there for Open.
    auto bytes = std::make_shared<std::vector<std::uint8_t>>();
    co_await SlideDeck::Fetch(fileName, bytes, this);
    document =
        SlideDeck::Open(*bytes, _pdfRenderer.Get(), _resizeMode, _presentationRoot.Get(), currentPage, this);
    co_await Engine::NextFrame();
    // Sent only after the document is assigned, since UpdatePresentation draws nothing without
    // one.
    View()->Call(RoomCalls::UpdatePresentation, CallTarget::AllViaServer,
                 static_cast<std::int32_t>(currentPage));
}

void PlacableObject::PreviousButtonClick(Engine::Collider& other, Relay&) {
    // The request goes to the master alone, so a single cooldown decides for the whole room when
    // several members touch the buttons at once.
    if (ShowroomContact::HandContact(other)) View()->Call(RoomCalls::PreviousPage, CallTarget::MasterClient);
}

void PlacableObject::NextButtonClick(Engine::Collider& other, Relay&) {
    if (ShowroomContact::HandContact(other)) View()->Call(RoomCalls::NextPage, CallTarget::MasterClient);
}

void PlacableObject::NextPage() { Turn(true); }

void PlacableObject::PreviousPage() { Turn(false); }

// Runs on the master for a page request. It does nothing during the cooldown or while the master
// has no deck with pages. The page itself is not changed here: currentPage follows in
// UpdatePresentation when the call arrives, as on the other members.
void PlacableObject::Turn(bool next) {
    const int pages = document ? document->PageCount() : 0;
    if (isOnCooldown || pages == 0) return;
    View()->Call(RoomCalls::UpdatePresentation, CallTarget::AllViaServer,
                 static_cast<std::int32_t>(SlideDeck::Turn(currentPage, pages, next)));
    isOnCooldown = true;
    StartCoroutine(Cooldown());
}

Engine::Coroutine PlacableObject::Cooldown() {
    co_await Engine::WaitForSeconds(CooldownSeconds);
    isOnCooldown = false;
}

void PlacableObject::UpdatePresentation(std::int32_t pageIndex) {
    // The page is stored even when no deck is loaded yet, because InitializePPT opens the deck at
    // this page.
    currentPage = pageIndex;
    if (document) document->Render(pageIndex);
}

}  // namespace Zyvo::Collaboration
