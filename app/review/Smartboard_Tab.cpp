/*
 * Switches a tab between its small and its full-board layout, and implements the trigger controls
 * that move, resize, show or fill it. Maximising saves position and scale, and ForceRestore puts
 * them back. A handle claims the board's interaction flag when a finger enters, moves while the
 * finger stays, and gives the flag up on exit. The drop zone uses the same flag, holding it for
 * two seconds after a drawing is shown.
 */
#include "app/review/Smartboard_Tab.hpp"

#include "app/collaboration/NestedInteractableObject.hpp"
#include "app/review/Slider_Drag.hpp"
#include "app/review/Smartboard.hpp"
#include "engine/RectTransform.hpp"
#include "engine/Transform.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/Renderer.hpp"
#include "engine/physics/Collider.hpp"

namespace Zyvo::Tools {

using namespace Engine;

namespace {
bool IsFinger(const Collider& other) { return other.CompareTag(Slider_Drag::PointerTag); }
void SetShown(Transform* transform, bool shown) {
    if (transform) transform->GetSceneObject().SetActive(shown);
}
}  // namespace

// Reads the same coordinate that SetAnchored writes, so a position saved here can be put back
// unchanged for either kind of transform.
Vector2 Smartboard_Tab::AnchoredOf(const Transform& transform) {
    if (auto* rect = dynamic_cast<const RectTransform*>(&transform)) return rect->AnchoredPosition();
    const Vector3 local = transform.LocalPosition();
    return Vector2(local.x, local.y);
}

void Smartboard_Tab::SetAnchored(Transform& transform, Vector2 position) {
    if (auto* rect = dynamic_cast<RectTransform*>(&transform)) {
        rect->SetAnchoredPosition(position);
        return;
    }
    const Vector3 local = transform.LocalPosition();
    transform.SetLocalPosition(Vector3(position.x, position.y, local.z));
}

Material* Smartboard_Tab::CanvasMaterial() const {
    Renderer* renderer = Canvas ? Canvas->GetComponent<Renderer>() : nullptr;
    return renderer ? renderer->GetMaterial() : nullptr;
}

void Smartboard_Tab::Awake() {
    if (CanvasPivot) lastSavedMinScale = CanvasPivot->LocalScale();
    // A pooled tab hides itself until NewTab hands it out.
    if (isUnused) GetSceneObject().SetActive(false);
}

void Smartboard_Tab::Maximize_Restore() {
    if (isMaximized) {
        ForceRestore();
        return;
    }
    if (Smartboard* board = smartboard.Get()) {
        // Runs before isMaximized is set; afterwards it would restore this tab too, along with the
        // others.
        board->ForceRestoreTabs();
        board->CurrentMaximizedTab = &GetSceneObject();
    }
    isMaximized = true;
    // Position and scale are saved before the lines below overwrite them with the full-board
    // layout.
    const Vector2 anchored = AnchoredOf(GetTransform());
    lastSavedMinPosition = Vector3(anchored.x, anchored.y, 0);
    if (CanvasPivot) lastSavedMinScale = CanvasPivot->LocalScale();
    SetAnchored(GetTransform(), Vector2(0, 0));
    if (CanvasPivot) {
        CanvasPivot->SetLocalPosition(Vector3(0.99f, 0.56f, 0));
        CanvasPivot->SetLocalScale(Vector3(1.95f, 1.114f, 1));
    }
    SetShown(MovableBtn.Get(), false);
    SetShown(ResizeBtn.Get(), false);
    if (Options) Options->SetLocalPosition(Vector3(-0.95f, -0.55f, 0.01f));
}

void Smartboard_Tab::ForceRestore() {
    // Without this guard, a tab that is not maximised would jump back to an outdated saved
    // position.
    if (!isMaximized) return;
    isMaximized = false;
    SetAnchored(GetTransform(), Vector2(lastSavedMinPosition.x, lastSavedMinPosition.y));
    if (CanvasPivot) {
        CanvasPivot->SetLocalPosition(Vector3(-0.02f, 0.15f, 0));
        CanvasPivot->SetLocalScale(lastSavedMinScale);
    }
    SetShown(MovableBtn.Get(), true);
    SetShown(ResizeBtn.Get(), true);
    if (Options) Options->SetLocalPosition(Vector3(0, 0, 0));
}

// The tab stays in use and keeps its thumbnail and layout, so Tab_Show brings it back just as it
// was.
void Smartboard_Tab::Minimize() { GetSceneObject().SetActive(false); }

void Smartboard_Tab::Close() {
    if (Smartboard* board = smartboard.Get()) board->CloseTab(GetSceneObject());
}

void Smartboard_Tab::SetImageAsCanvas(Texture* texture) {
    if (Material* material = CanvasMaterial()) material->SetMainTexture(texture);
}

// Handles.

void TabHandle::OnTriggerEnter(Collider& other) {
    // While another control holds the flag, the finger is ignored, and canDrag stays false for the
    // whole stay.
    if (!IsFinger(other) || !smartboard || smartboard->IsInteractingWBoard()) return;
    canDrag = true;
    smartboard->SetInteractingWBoard(true);
}

void TabHandle::OnTriggerStay(Collider& other) {
    if (IsFinger(other) && canDrag) Drag(other.GetTransform().Position());
}

// Any finger leaving frees the lock, also one that another control took.
void TabHandle::OnTriggerExit(Collider& other) {
    if (!IsFinger(other)) return;
    if (smartboard) smartboard->SetInteractingWBoard(false);
    canDrag = false;
}

void Tab_Drag::Start() {
    if (TabParent) {
        if (auto* tab = TabParent->GetComponent<Smartboard_Tab>()) canvasPivot = tab->CanvasPivot;
    }
}

void Tab_Drag::Drag(Vector3 pointer) {
    Transform* tab = TabParent.Get();
    if (!tab || !smartboard) return;
    const Vector3 board = smartboard->GetTransform().Position();
    // Without a pivot the tab counts as having no size, and the limits below apply to its position
    // alone.
    const Vector3 scale = canvasPivot ? canvasPivot->LocalScale() : Vector3(0, 0, 0);
    const float px = pointer.x, py = pointer.y, bx = board.x, by = board.y, sx = scale.x, sy = scale.y;
    float x = px;
    // The tab reaches from its position towards smaller x and y by its scale, so that side's limit
    // includes the scale. With the board at 0 and a scale of 0.3 by 0.22, x stays within -0.65 to
    // 0.95 and y within -0.38 to 0.47.
    if (bx - (px - sx) > 0.95f) {
        x = bx + sx - 0.95f;
    } else if (bx - px < -0.95f) {
        x = bx + 0.95f;
    }
    float y = py;
    if (by - py < -0.47f) {
        y = by + 0.47f;
    } else if (by - (py - sy) > 0.6f) {
        y = by + sy - 0.6f;
    }
    tab->SetPosition(Vector3(x, y, tab->Position().z));
    // Claimed again on every step, because a finger leaving some other control clears the flag in
    // the middle of a drag.
    smartboard->SetInteractingWBoard(true);
}

void Tab_Resize::Drag(Vector3 pointer) {
    Transform* pivot = CanvasPivot.Get();
    if (!pivot) return;
    const Vector3 c = pivot->Position();
    // Keeps the handle at least 0.2 below the pivot on both axes, so the canvas cannot collapse or
    // flip. With the pivot at 1.0, a pointer at 0.9 gives 0.8, while one at 0.5 is used as it is.
    const float x = c.x - pointer.x < 0.2f ? c.x - 0.2f : pointer.x;
    const float y = c.y - pointer.y < 0.2f ? c.y - 0.2f : pointer.y;
    GetTransform().SetPosition(Vector3(x, y, c.z));
    // Read after the move, since the scale follows from the handle's new anchored position. The
    // handle position that NewTab sets, (-0.3389, -0.0823), gives about (0.301, 0.218), which
    // matches the scale of 0.3 by 0.22 set there.
    const Vector2 a = Smartboard_Tab::AnchoredOf(GetTransform());
    pivot->SetLocalScale(Vector3(-(a.x + 0.038f), -(a.y - 0.136f), 1));
    if (smartboard) smartboard->SetInteractingWBoard(true);
}

// Thumbnail button.

void Tab_Show::OnTriggerEnter(Collider& other) {
    if (IsFinger(other) && LinkedTab) LinkedTab->SetActive(true);
}

// Drop zone.

Shell::ICollabInteractableObject* ObjectInfo::InteractableObject() const {
    Transform* parent = GetTransform().Parent();
    if (!parent) return nullptr;
    return parent->GetComponent<Collaboration::NestedInteractableObject>();
}

void Tab_ObjectToDrawing::OnTriggerEnter(Collider& other) {
    auto* info = other.GetComponent<ObjectInfo>();
    Smartboard_Tab* tab = ParentTab.Get();
    // Ensures that the tab and board exist before ShowDrawing dereferences them, and ignores a
    // second part while the flag is held.
    if (!info || !tab || !tab->smartboard || tab->smartboard->IsInteractingWBoard()) return;
    StartCoroutine(ShowDrawing(info));
}

Coroutine Tab_ObjectToDrawing::ShowDrawing(Ref<ObjectInfo> info) {
    // Held in its own reference, so that releasing the flag after the wait does not depend on
    // ParentTab still existing.
    Ref<Smartboard> board = ParentTab->smartboard;
    board->SetInteractingWBoard(true);
    ParentTab->SetImageAsCanvas(info->TechnicalDrawing.Get());
    if (Shell::ICollabInteractableObject* part = info->InteractableObject()) part->ResetTransform();
    co_await WaitForSeconds(2);
    // Tested again because the board may have been destroyed during the two seconds.
    if (board) board->SetInteractingWBoard(false);
}

}  // namespace Zyvo::Tools
