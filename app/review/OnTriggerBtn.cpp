/*
 * Turns trigger contacts of a tagged pointer collider into clicks on a UI button and tints its
 * image while touched. Start saves the image's colour, which OnTriggerExit puts back.
 */
#include "app/review/OnTriggerBtn.hpp"

#include "app/review/Slider_Drag.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/ui/Image.hpp"

namespace Zyvo::Tools {

using namespace Engine;

namespace {
Image* ImageOf(Button* button) { return button ? button->GetComponent<Image>() : nullptr; }
}  // namespace

void OnTriggerBtn::Start() {
    if (Image* image = ImageOf(Btn.Get())) startColor = image->color;
}

// Raises onClick directly, so the enabled and interactable states have to be tested here.
void OnTriggerBtn::Click() {
    Button* button = Btn.Get();
    if (button && button->IsActiveAndEnabled() && button->IsInteractable()) button->onClick.Raise();
}

void OnTriggerBtn::Tint(Color color) {
    if (Image* image = ImageOf(Btn.Get())) image->color = color;
}

void OnTriggerBtn::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag(Slider_Drag::PointerTag)) return;
    // In this mode the first entry does nothing, the exit after it sets hasexited, and the next
    // entry clicks. The highlight is not applied.
    if (waitforExit) {
        if (hasexited) Click();
        return;
    }
    Click();
    if (useBtnHighlight) Tint(HighlightColor);
}

// Clicks on every stay call while the finger remains inside, whatever waitforExit and hasexited
// say.
void OnTriggerBtn::OnTriggerStay(Collider& other) {
    if (UseTriggerStay && other.CompareTag(Slider_Drag::PointerTag)) Click();
}

void OnTriggerBtn::OnTriggerExit(Collider&) {
    if (waitforExit) hasexited = true;
    if (useBtnHighlight) Tint(startColor);
}

}  // namespace Zyvo::Tools
