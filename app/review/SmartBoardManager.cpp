/*
 * Carries marker state and slider values between clients through the room. A method that asks for
 * a marker change sends a room call, and the matching Relay handler changes the board once that
 * call is delivered. Slider values take another path, OnSerializeView, which writes them while the
 * stream is writing and applies them otherwise. Both paths name things by their index in the
 * board's lists, and neither changes anything while no board is assigned.
 */
#include "app/review/SmartBoardManager.hpp"

#include <cmath>
#include <string>
#include <typeinfo>

#include "app/collaboration/RoomCalls.hpp"
#include "app/review/MarkerObject.hpp"
#include "app/review/Slider_Drag.hpp"
#include "app/review/Smartboard.hpp"
#include "app/shell/CollabHandsController.hpp"
#include "app/shell/CollabVRPlayer.hpp"
#include "core/TextForm.hpp"
#include "engine/Console.hpp"
#include "engine/Transform.hpp"

namespace Zyvo::Tools {

using namespace Engine;
using Platform::Room::CallTarget;
namespace Calls = Collaboration::RoomCalls;

void SmartBoardManager::Awake() {
    _instance.TryClaim(this);
    Platform::Room::NetworkView* view = View();
    if (!view) return;
    // Each handler is registered under the same Calls constant that its sender passes to Call, so
    // the two must change together.
    view->AddCallHandler(std::string(Calls::RelayMarkerIsInHand), *this,
                         &SmartBoardManager::RelayMarkerIsInHand);
    view->AddCallHandler(std::string(Calls::RelayResetMarkerPosition), *this,
                         &SmartBoardManager::RelayResetMarkerPosition);
    view->AddCallHandler(std::string(Calls::RelayToggleMarkerMenu), *this,
                         &SmartBoardManager::RelayToggleMarkerMenu);
}

void SmartBoardManager::OnDestroy() {
    if (Platform::Room::NetworkView* view = View()) view->RemoveCallHandlers(*this);
    _instance.ClearIf(this);
}

void SmartBoardManager::AssignHands() {
    Smartboard* board = smartboard.Get();
    auto* local = Shell::CollabConnectedEntityBase::_LOCALPLAYERINSTANCE();
    // typeid asks for the exact class, so a type derived from CollabVRPlayer is turned away too.
    // This check is what makes the static_cast below valid.
    if (!board || !local || typeid(*local) != typeid(Shell::CollabVRPlayer)) return;
    auto* player = static_cast<Shell::CollabVRPlayer*>(local);
    // Left goes in before right because Smartboard::UpdateHands takes entry 0 as the left hand and
    // entry 1 as the right.
    board->VRCollabHands.emplace_back(player->LeftHandsController());
    board->VRCollabHands.emplace_back(player->RightHandsController());
}

MarkerObject* SmartBoardManager::MarkerAt(std::int32_t markerID) const {
    Smartboard* board = smartboard.Get();
    // The index arrives from the room, so it is checked here for both relay handlers. With 3
    // markers, -1 and 3 give null. The negative test must come before the cast to size_t, which
    // would turn -1 into a huge index.
    if (!board || markerID < 0 || markerID >= static_cast<std::int32_t>(board->Markers.size()))
        return nullptr;
    return board->Markers[static_cast<std::size_t>(markerID)].Get();
}

bool SmartBoardManager::Lists(const MarkerObject& marker) const {
    Smartboard* board = smartboard.Get();
    if (!board) return false;
    for (const Ref<MarkerObject>& m : board->Markers) {
        if (m.Get() == &marker) return true;
    }
    return false;
}

void SmartBoardManager::MarkerIsInHand(MarkerObject& currentGrabbedMarker, bool isMarkerInHand) {
    Smartboard* board = smartboard.Get();
    Platform::Room::NetworkView* view = View();
    if (!board || !view) return;
    for (std::size_t i = 0; i < board->Markers.size(); ++i) {
        if (board->Markers[i].Get() != &currentGrabbedMarker) continue;
        view->Call(Calls::RelayMarkerIsInHand, CallTarget::AllBufferedViaServer, static_cast<std::int32_t>(i),
                   isMarkerInHand);
    }
}

void SmartBoardManager::ResetMarkerPosition(MarkerObject& currentGrabbedMarker) {
    Smartboard* board = smartboard.Get();
    Platform::Room::NetworkView* view = View();
    if (!board || !view) return;
    for (std::size_t i = 0; i < board->Markers.size(); ++i) {
        if (board->Markers[i].Get() != &currentGrabbedMarker) continue;
        view->Call(Calls::RelayResetMarkerPosition, CallTarget::AllBufferedViaServer,
                   static_cast<std::int32_t>(i));
        return;
    }
}

void SmartBoardManager::ToggleMarkerMenu(const std::string& menuName, bool isActive) {
    if (Platform::Room::NetworkView* view = View())
        view->Call(Calls::RelayToggleMarkerMenu, CallTarget::All, menuName, isActive);
}

void SmartBoardManager::RelayMarkerIsInHand(std::int32_t markerID, bool isMarkerInHand) {
    if (MarkerObject* marker = MarkerAt(markerID)) marker->isInHand = isMarkerInHand;
}

void SmartBoardManager::RelayResetMarkerPosition(std::int32_t markerID) {
    if (MarkerObject* marker = MarkerAt(markerID)) marker->ResetMarkerPosition();
}

void SmartBoardManager::RelayToggleMarkerMenu(std::string menuName, bool isActive) {
    Smartboard* board = smartboard.Get();
    if (!board) return;
    Transform* panel = nullptr;
    if (menuName == "Marker") panel = board->MarkerSettings.Get();
    if (menuName == "Eraser") panel = board->EraserSettings.Get();
    if (panel) panel->GetSceneObject().SetActive(isActive);
}

bool SmartBoardManager::HasSlidersChanged() const {
    Smartboard* board = smartboard.Get();
    if (!board) return false;
    for (const Ref<Slider_Drag>& slider : board->ValueSliders) {
        // The comparison is exact. Applying the stream sets both fields to the same value, so a
        // client that has just received a slider does not report it as changed.
        if (slider && slider->SliderValue != slider->ServerSliderValue) return true;
    }
    return false;
}

void SmartBoardManager::OnSerializeView(Platform::Room::ViewStream& stream,
                                        const Platform::Room::DeliveryInfo&) {
    Smartboard* board = smartboard.Get();
    if (!board) return;
    std::vector<Ref<Slider_Drag>>& sliders = board->ValueSliders;
    if (stream.IsWriting()) {
        if (!HasSlidersChanged()) return;
        stream.Write(static_cast<std::int32_t>(sliders.size()));
        // One changed slider sends the whole list: the count, then x and value for each, so 3
        // sliders make 1 integer and 6 floats. An empty slot writes two zeros, since leaving it
        // out would shift every later slider on the reading side.
        for (const Ref<Slider_Drag>& slider : sliders) {
            stream.Write(slider ? slider->GetTransform().Position().x : 0.0f);
            stream.Write(slider ? slider->SliderValue : 0.0f);
        }
        return;
    }
    const auto count = stream.Read<std::int32_t>();
    for (std::int32_t i = 0; i < count; ++i) {
        // Both floats are read before any check, so a skipped entry still uses up its data. If 4
        // sliders arrive and this board has 3, the fourth pair is read and dropped.
        const auto x = stream.Read<float>();
        const auto value = stream.Read<float>();
        if (static_cast<std::size_t>(i) >= sliders.size() || !sliders[i]) continue;
        // The values become brush sizes (integers): a value no slider can have is refused.
        constexpr float kLargest = 1e6f;
        // The negated form also refuses NaN, for which every comparison is false; writing it as ">
        // kLargest" would let NaN through.
        if (!(std::abs(x) <= kLargest) || !(std::abs(value) <= kLargest)) {
            Console::LogWarning("SmartBoardManager: refused slider " + std::to_string(i) +
                                    " from the stream: " + ToText(x) + ", " + ToText(value),
                                this);
            continue;
        }
        Slider_Drag& slider = *sliders[i];
        Vector3 position = slider.GetTransform().Position();
        position.x = x;
        slider.GetTransform().SetPosition(position);
        // Position and both values are in place before the event is raised, so its listeners find
        // the new state.
        slider.ServerSliderValue = value;
        slider.SliderValue = value;
        slider.OnValueChanged.Raise();
    }
}

}  // namespace Zyvo::Tools
