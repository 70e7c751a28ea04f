/*
 * Lets a finger drag a slider handle along x on a shared board. Entering the trigger starts the
 * drag and asks for ownership of the manager's view, each stay call then moves the handle through
 * TriggerDrag, and leaving ends it. TriggerDrag turns the handle's position into SliderValue and
 * raises OnValueChanged.
 */
#include "app/review/Slider_Drag.hpp"

#include "app/review/SmartBoardManager.hpp"
#include "app/review/Smartboard.hpp"
#include "engine/Console.hpp"
#include "engine/RectTransform.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/Collider.hpp"
#include "platform/room/NetworkView.hpp"

namespace Zyvo::Tools {

using namespace Engine;

// Climbs to the top of the finger's hierarchy and looks for a network view there; without one the
// finger does not count as local.
bool Slider_Drag::IsLocalFinger(const Collider& finger) {
    Transform* root = &finger.GetTransform();
    while (root->Parent()) root = root->Parent();
    auto* view = root->GetComponent<Platform::Room::NetworkView>();
    return view && view->IsMine();
}

bool Slider_Drag::ManagerViewIsMine() {
    SmartBoardManager* manager = SmartBoardManager::INSTANCE();
    return manager && manager->IsMine();
}

void Slider_Drag::Start() {
    startPosition = GetTransform().LocalPosition();
    // Both ends are in the parent's local space, so Max is the length of travel in local units.
    endPosition = startPosition + Vector3(Max, 0, 0);
}

void Slider_Drag::OnTriggerEnter(Collider& other) {
    // A board already marked as in use refuses a new drag.
    if (!other.CompareTag(PointerTag) || !smartboard || smartboard->IsInteractingWBoard()) return;
    if (!IsLocalFinger(other)) return;
    canDrag = true;
    if (SmartBoardManager* manager = SmartBoardManager::INSTANCE()) {
        if (Platform::Room::NetworkView* view = manager->View()) view->RequestOwnership();
    }
    smartboard->SetInteractingWBoard(true);
}

void Slider_Drag::OnTriggerStay(Collider& other) {
    // The handle stays put until the ownership requested on entry has made the manager's view
    // ours.
    if (!other.CompareTag(PointerTag) || !canDrag || !ManagerViewIsMine()) return;
    TriggerDrag(other.GetTransform().Position().x);
}

void Slider_Drag::OnTriggerExit(Collider& other) {
    if (!other.CompareTag(PointerTag) || !IsLocalFinger(other)) return;
    if (smartboard) smartboard->SetInteractingWBoard(false);
    canDrag = false;
}

void Slider_Drag::TriggerDrag(float posX) {
    // Scales travel to 100: with Max at 50 the multiplier is 2, so a handle at x = 25 gives a
    // SliderValue of 50.
    multiplier = 100 / Max;
    Transform& handle = GetTransform();
    const Vector3 local = handle.LocalPosition();
    if (local.x < startPosition.x) {
        Console::Log("Cant move Slider", this);
        handle.SetLocalPosition(startPosition);
    } else if (local.x > endPosition.x) {
        Console::Log("Cant move Slider", this);
        handle.SetLocalPosition(endPosition);
    } else {
        Vector3 world = handle.Position();
        world.x = posX;
        handle.SetPosition(world);
    }
    auto* rect = dynamic_cast<RectTransform*>(&handle);
    // A UI handle is measured by its anchored position, another by its local position.
    const float x = rect ? rect->AnchoredPosition().x : handle.LocalPosition().x;
    SliderValue = x * multiplier;
    // Raised after SliderValue is written, because listeners such as Slider_Color read it from the
    // slider.
    OnValueChanged.Raise();
    if (smartboard) smartboard->SetInteractingWBoard(true);
}

// Also overwrites the stored normalizedValue, including one set from outside: a SliderValue of 50
// gives 0.5.
float Slider_Drag::GetNormalizedValue() {
    normalizedValue = SliderValue / 100;
    return normalizedValue;
}

}  // namespace Zyvo::Tools
