/*
 * Runs the board's local behaviour around a fixed pool of tabs: NewTab takes the first one marked
 * unused and CloseTab marks it unused again, so none is created or destroyed here. A tab and its
 * thumbnail share one index in Tabs and PreviewThumbs, and opening or closing a tab updates both.
 * Update rewrites the thumbnail labels, pulses the power button while the menu is hidden, and
 * follows the fingers. The ray hit found there later places the menu in SetHMPosition.
 */
#include "app/review/Smartboard.hpp"

#include <cmath>
#include <string>

#include "app/review/HSVPicker.hpp"
#include "app/review/MarkerObject.hpp"
#include "app/review/OnTriggerBtn.hpp"
#include "app/review/Slider_Drag.hpp"
#include "app/review/Smartboard_Tab.hpp"
#include "app/shell/CollabHandsController.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/physics/Physics.hpp"

namespace Zyvo::Tools {

using namespace Engine;

namespace {
void SetShown(Transform* transform, bool shown) {
    if (transform) transform->GetSceneObject().SetActive(shown);
}
bool Shown(const Transform* transform) { return transform && transform->GetSceneObject().ActiveSelf(); }

std::string TabLabel(int n) { return "<color=black>Tab " + std::to_string(n) + "</color>"; }
std::string TabLabel(int n, const char* state) {
    return "<color=black>Tab " + std::to_string(n) + "<size=8></color>\n <color=red> (" + state +
           ") </color>";
}
Text* LabelOf(SceneObject& thumb) { return thumb.GetComponentInChildren<Text>(true); }
}  // namespace

Smartboard_Tab* Smartboard::TabOf(SceneObject* tab) {
    return tab ? tab->GetComponent<Smartboard_Tab>() : nullptr;
}

int Smartboard::IndexOf(const SceneObject& tab) const {
    for (std::size_t i = 0; i < Tabs.size(); ++i) {
        if (Tabs[i].Get() == &tab) return static_cast<int>(i);
    }
    return -1;
}

void Smartboard::Start() {
    // Must be read before ToggleMenu below, which writes this colour back to the button.
    if (PowerBtn) pwrBtnStartColor = PowerBtn->color;
    NewTab();
    if (!Tabs.empty()) {
        if (Smartboard_Tab* first = TabOf(Tabs.front().Get())) first->Maximize_Restore();
    }
    SetShown(HMSettings.Get(), false);
    // The flag is false by default, so this first toggle turns it on and the settings menu ends up
    // shown.
    ToggleMenu();
}

void Smartboard::NewTab() {
    for (std::size_t i = 0; i < Tabs.size(); ++i) {
        Smartboard_Tab* tab = TabOf(Tabs[i].Get());
        if (!tab || !tab->isUnused) continue;
        // Cleared before the object is activated, because Smartboard_Tab::Awake switches off a tab
        // that is still marked unused. The lines after it reset the layout that the previous use
        // may have left.
        tab->isUnused = false;
        Smartboard_Tab::SetAnchored(tab->GetTransform(), Vector2(0.2f, 0));
        if (tab->ResizeBtn) Smartboard_Tab::SetAnchored(*tab->ResizeBtn, Vector2(-0.3389f, -0.0823f));
        if (tab->CanvasPivot) tab->CanvasPivot->SetLocalScale(Vector3(0.3f, 0.22f, 0));
        tab->GetSceneObject().SetActive(true);
        AddPreviewThumb(static_cast<int>(i));
        return;
    }
}

// Steps from the maximised tab to the next one in use, minimised tabs included. With A, B and C in
// use and B maximised, C is maximised; from C nothing happens, as there is no wrap-around. The
// page counter moves only if the current maximised tab is not among those in use.
void Smartboard::NextTab() {
    std::vector<SceneObject*> inUse;
    for (const Ref<SceneObject>& t : Tabs) {
        Smartboard_Tab* tab = TabOf(t.Get());
        if (tab && !tab->isUnused) inUse.push_back(t.Get());
    }
    for (std::size_t i = 0; i < inUse.size(); ++i) {
        if (inUse[i] != CurrentMaximizedTab.Get()) continue;
        if (i + 1 < inUse.size()) {
            ForceRestoreTabs();
            TabOf(inUse[i + 1])->Maximize_Restore();
        }
        return;
    }
    if (pageCntr < static_cast<int>(Tabs.size()) - 1) {
        ++pageCntr;
        if (PageTxt) PageTxt->SetText(std::to_string(pageCntr + 1) + "/" + std::to_string(inUse.size()));
    }
}

void Smartboard::CloseTab(SceneObject& tabObject) {
    const int index = IndexOf(tabObject);
    if (index < 0) return;
    RemovePreviewThumb(index);
    Smartboard_Tab* tab = TabOf(&tabObject);
    if (!tab) return;
    if (Material* material = tab->CanvasMaterial()) {
        material->SetMainTexture(tab->BGTexture.Get());
        // The paint texture is destroyed and then cleared from the material, so the material does
        // not keep pointing at a destroyed texture and the next user of the tab starts without the
        // old drawing.
        if (Texture* paint = material->GetTexture(MarkerObject::PaintMap)) Object::Destroy(paint);
        material->SetTexture(MarkerObject::PaintMap, nullptr);
    }
    tab->isUnused = true;
    tabObject.SetActive(false);
}

void Smartboard::ForceRestoreTabs() {
    for (const Ref<SceneObject>& t : Tabs) {
        // A minimised tab is inactive and therefore skipped, so it keeps its maximised layout
        // until it is shown again.
        if (!t || !t->ActiveSelf()) continue;
        if (Smartboard_Tab* tab = TabOf(t.Get())) tab->ForceRestore();
    }
}

void Smartboard::ToggleMenu() {
    isHMOptionsEnabled = !isHMOptionsEnabled;
    SetShown(HMSettings.Get(), isHMOptionsEnabled);
    if (isHMOptionsEnabled) {
        // Undoes the alpha that Update has been pulsing while the menu was hidden.
        if (PowerBtn) PowerBtn->color = pwrBtnStartColor;
        return;
    }
    SetShown(Previewer.Get(), false);
    if (PreviewBtn) PreviewBtn->color = Color(0, 0, 0, 197.0f / 255);
}

void Smartboard::TogglePreviewer() {
    // Reads the object's real state instead of a flag, so it stays right after ToggleMenu has
    // hidden the previewer.
    const bool show = !Shown(Previewer.Get());
    SetShown(Previewer.Get(), show);
    if (PreviewBtn)
        PreviewBtn->color =
            show ? Color(0, 213.0f / 255, 196.0f / 255, 128.0f / 255) : Color(0, 0, 0, 128.0f / 255);
}

void Smartboard::AddPreviewThumb(int index) {
    if (index < 0 || index >= static_cast<int>(PreviewThumbs.size()) || !PreviewThumbs[index]) return;
    SceneObject& thumb = *PreviewThumbs[index];
    Smartboard_Tab* tab = index < static_cast<int>(Tabs.size()) ? TabOf(Tabs[index].Get()) : nullptr;
    // The thumbnail gets the tab's own canvas material, not a copy made here, so what is painted
    // on the tab shows on the thumbnail as well.
    if (auto* renderer = thumb.GetComponent<Renderer>(); renderer && tab)
        renderer->SetSharedMaterial(tab->CanvasMaterial());
    thumb.SetActive(true);
    LabelThumbs();
}

void Smartboard::RemovePreviewThumb(int index) {
    if (index < 0 || index >= static_cast<int>(PreviewThumbs.size()) || !PreviewThumbs[index]) return;
    SceneObject& thumb = *PreviewThumbs[index];
    if (auto* renderer = thumb.GetComponent<Renderer>()) renderer->SetSharedMaterial(nullptr);
    thumb.SetActive(false);
    LabelThumbs();
}

void Smartboard::LabelThumbs() {
    // Numbers follow the position among the active thumbnails, not the index: with thumbnails 0
    // and 2 active, the labels read Tab 1 and Tab 2. Activation must therefore be changed before
    // this runs.
    int n = 0;
    for (const Ref<SceneObject>& thumb : PreviewThumbs) {
        if (!thumb || !thumb->ActiveSelf()) continue;
        if (Text* label = LabelOf(*thumb)) label->SetText(TabLabel(++n));
    }
}

void Smartboard::SetPenSize(Slider_Drag& slider) {
    MarkerObject* pen = MultiMarker.Get();
    if (!pen) return;
    // The cast drops the fraction, so 37.9 gives a brush of 37.
    pen->BrushSize = static_cast<int>(slider.SliderValue);
    if (SizeNr) SizeNr->SetText(std::to_string(pen->BrushSize));
    if (SizeDot) SizeDot->fontSize = static_cast<int>(slider.SliderValue * 0.01f);
}

void Smartboard::SetEraseSize(Slider_Drag& slider) {
    MarkerObject* eraser = Eraser.Get();
    if (!eraser) return;
    eraser->BrushSize = static_cast<int>(slider.SliderValue);
    if (EraseSizeNr) EraseSizeNr->SetText(std::to_string(eraser->BrushSize));
}

void Smartboard::SetPenColor() {
    MarkerObject* pen = MultiMarker.Get();
    HSVPicker* picker = MarkerSettings ? MarkerSettings->GetComponentInChildren<HSVPicker>(true) : nullptr;
    if (pen && picker) pen->BrushColor = picker->CurrentColor();
}

Coroutine Smartboard::SetHMPosition() {
    if (HoloMenu) {
        Vector3 at = HoloMenu->Position();
        // Takes x and y from the last ray hit of UpdateHands and keeps the menu's own depth.
        HoloMenu->SetPosition(Vector3(hit.point.x, hit.point.y, at.z));
    }
    if (PowerBtn) {
        if (auto* button = PowerBtn->GetComponent<OnTriggerBtn>()) button->hasexited = false;
    }
    co_await NextFrame{};
}

// Tracks whether each finger is inside the hand box and acts on the moment it leaves. The animator
// flags are cleared once per exit, not every frame, and since both out-of-bounds flags start as
// true, nothing is cleared for a hand that has not yet been inside. A missing finger counts as
// outside. Hands after the second have no flag and can only update the hit.
void Smartboard::UpdateHands() {
    // Dead references go first, because the loop below dereferences each entry without a check.
    std::erase_if(VRCollabHands, [](const Ref<Shell::CollabHandsController>& h) { return !h; });
    if (!HandBoundingBox) return;
    const Bounds bounds = HandBoundingBox->GetBounds();
    for (std::size_t i = 0; i < VRCollabHands.size(); ++i) {
        Shell::CollabHandsController& hand = *VRCollabHands[i];
        SceneObject* finger = hand.PointerCollider();
        bool* outOfBounds = i == 0 ? &leftHOutBounds : (i == 1 ? &rightHOutBounds : nullptr);
        if (finger && bounds.Contains(finger->GetTransform().Position())) {
            if (outOfBounds) *outOfBounds = false;
            const Transform& from = finger->GetTransform();
            if (auto seen = Physics::Raycast(from.Position(), from.Forward(), 0.01f)) hit = *seen;
            continue;
        }
        if (!outOfBounds || *outOfBounds) continue;
        if (Animator* animator = hand.Animator()) {
            animator->SetBool("DisableInput", false);
            animator->SetBool("Pointer", false);
        }
        *outOfBounds = true;
    }
}

void Smartboard::Update() {
    if (!PreviewThumbs.empty()) {
        int n = 0;
        for (std::size_t i = 0; i < PreviewThumbs.size(); ++i) {
            SceneObject* thumb = PreviewThumbs[i].Get();
            if (!thumb || !thumb->ActiveSelf()) continue;
            Text* label = LabelOf(*thumb);
            SceneObject* tab = i < Tabs.size() ? Tabs[i].Get() : nullptr;
            ++n;
            if (!label || !tab) continue;
            // Tested before the maximised case, so a minimised tab reads "Minimized" even while it
            // is still the current maximised one.
            if (!tab->ActiveSelf()) {
                label->SetText(TabLabel(n, "Minimized"));
            } else if (tab == CurrentMaximizedTab.Get()) {
                label->SetText(TabLabel(n, "fullscreen"));
            } else {
                label->SetText(TabLabel(n));
            }
        }
    }
    if (!Shown(HMSettings.Get()) && PowerBtn) {
        // A triangle wave with a period of 3 seconds: p rises from 0 to 1.5 and falls back. Capped
        // at 1, it takes alpha from 0.1 at 0 s through 0.3 at 0.5 s to 0.5 at 1 s, holds it until
        // 2 s, then fades again.
        const float p = 1.5f - std::fabs(std::fmod(Time::time(), 3.0f) - 1.5f);
        PowerBtn->color.a = 0.1f + 0.4f * std::min(1.0f, p);
    }
    UpdateHands();
}

}  // namespace Zyvo::Tools
