/*
 * Binds the wrist menu's controls and sets its opacity each frame from the pointer's ray. Awake
 * adds the listeners and caches the canvas rectangle that the height and opacity code read;
 * OnDestroy removes the listeners again. The edit-mode toggle follows the room's master role, at
 * start and at each hand-over. The placement editor is looked up at the time of use, so it may
 * come and go while the menu lives.
 */
#include "app/shell/menus/WristMenu.hpp"

#include <algorithm>
#include <cmath>

#include "platform/room/RoomClient.hpp"

namespace Zyvo::Shell {

using Engine::Vector3;

void WristMenu::Awake() {
    BuildMenu();
    SetAlpha(_idleAlpha);
    if (_canvas) _canvasRect = _canvas->GetComponent<Engine::RectTransform>();
    if (_pedestalBtn) {
        _pedestalBtn->onClick.Add(this, "SpawnPedestal", [] {
            if (IIngameEditor* editor = IIngameEditor::Registered()) editor->SpawnPedestal();
        });
    }
    if (_videoPanelBtn) {
        _videoPanelBtn->onClick.Add(this, "SpawnVideoPanel", [] {
            if (IIngameEditor* editor = IIngameEditor::Registered()) editor->SpawnVideoPanel();
        });
    }
    UpdateEditModeToggle();
    // A master hand-over moves the edit-mode control with it.
    Platform::Room::RoomClient::Default().OnMasterChanged.Add(
        this, "UpdateEditModeToggle", [this](const auto&) { UpdateEditModeToggle(); });
}

void WristMenu::OnDestroy() {
    // The room client is shared and its listener captures this menu, so it must not stay
    // registered once the menu is gone.
    Platform::Room::RoomClient::Default().OnMasterChanged.Remove(this, "UpdateEditModeToggle");
    if (_pedestalBtn) _pedestalBtn->onClick.RemoveAll(this);
    if (_videoPanelBtn) _videoPanelBtn->onClick.RemoveAll(this);
    if (_menuToggle) _menuToggle->onValueChanged.RemoveAll(this);
}

void WristMenu::UpdateEditModeToggle() {
    Engine::Toggle* toggle = _menuToggle.Get();
    if (!toggle) return;
    bool master = Platform::Room::RoomClient::Default().IsMasterClient();
    if (master) {
        // This runs at each change of master, so the test keeps the listener from being bound
        // twice.
        if (!toggle->onValueChanged.Contains(this, "ToggleEditMode")) {
            toggle->onValueChanged.Add(this, "ToggleEditMode", [this](bool on) { ToggleEditMode(on); });
        }
    } else {
        // Leaving edit mode with the master role: the control is no longer this client's.
        if (toggle->IsOn() && toggle->onValueChanged.Contains(this, "ToggleEditMode")) toggle->SetIsOn(false);
        // Removed only after the reset above, so that switching the toggle off can still reach
        // ToggleEditMode and end edit mode.
        toggle->onValueChanged.Remove(this, "ToggleEditMode");
    }
    toggle->GetSceneObject().SetActive(master);
}

void WristMenu::OnEnable() { SetCanvasHeight(false); }

void WristMenu::SetCanvasHeight(bool submenu) {
    if (Engine::RectTransform* rect = _canvasRect.Get()) {
        rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical,
                                        submenu ? _canvasHeightSubmenu : _canvasHeightNormal);
    }
}

float WristMenu::VisibilityAlpha() const {
    const ICollabPointer* pointer = _playerPointer.Get();
    if (AnySubMenuOpened || CreateNoteMenuShown() || !pointer) return 1;
    const Engine::Transform* ray = pointer->DirectionPointerTransform();
    if (!ray) return 1;
    const Engine::Transform& menu = GetTransform();
    Vector3 normal = -menu.Forward();
    Vector3 origin = ray->Position();
    Vector3 direction = ray->Forward();
    float denominator = Vector3::Dot(direction, normal);
    // A ray parallel to the menu's plane never meets it, and the division below would blow up.
    if (std::fabs(denominator) < 1e-6f) return _idleAlpha;
    float distance = Vector3::Dot(menu.Position() - origin, normal) / denominator;
    // The plane lies behind the pointer. The negated form also catches a NaN distance.
    if (!(distance > 0)) return _idleAlpha;
    Vector3 q = menu.InverseTransformPoint(origin + direction * distance);
    float w = 0, h = 0, sx = 1, sy = 1;
    if (const Engine::RectTransform* rect = _canvasRect.Get()) {
        Engine::Rect size = rect->GetRect();
        w = size.width;
        h = size.height;
        sx = rect->LocalScale().x;
        sy = rect->LocalScale().y;
    }
    // Distance past the nearest edge on the worse axis, negative inside the canvas, which the
    // clamp below turns into 0.
    float outside = std::max(std::fabs(q.x) - w * sx / 2, std::fabs(q.y) - h * sy / 2);
    float t = _idleAlphaDistance > 0 ? std::clamp(outside / _idleAlphaDistance, 0.0f, 1.0f) : 0.0f;
    // Blends from 1 at the edge to the idle alpha: with 0.5 and a distance of 0.2, a hit 0.1
    // outside gives t = 0.5 and alpha 0.75.
    return 1 + (_idleAlpha - 1) * t;
}

void WristMenu::Update() {
    SessionRootMenu::Update();
    float alpha = VisibilityAlpha();
    if (Engine::CanvasGroup* group = _canvasGroup.Get(); group && group->alpha != alpha) group->alpha = alpha;
}

void WristMenu::ShowKeyboard(std::shared_ptr<std::string> buffer) {
    VRKeyboard* keyboard = _keyboard.Get();
    if (!keyboard) return;
    // The keyboard's parent is the panel, so the keyboard and what stands beside it show and hide
    // together.
    if (Engine::Transform* parent = keyboard->GetTransform().Parent())
        parent->GetSceneObject().SetActive(true);
    keyboard->SetStringBuilder(std::move(buffer));
}

void WristMenu::HideKeyboard() {
    VRKeyboard* keyboard = _keyboard.Get();
    if (!keyboard) return;
    if (Engine::Transform* parent = keyboard->GetTransform().Parent())
        parent->GetSceneObject().SetActive(false);
}

void WristMenu::ToggleEditMode(bool on) {
    IIngameEditor* editor = IIngameEditor::Registered();
    if (!editor) return;
    if (on) {
        editor->EnableEditMode();
    } else {
        editor->DisableEditMode();
    }
}

}  // namespace Zyvo::Shell
