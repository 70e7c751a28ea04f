/*
 * Switches the drawing tool between its brushes, its two line types and retexture mode. The
 * choices live in static fields shared by every instance, while the scene references belong to
 * each instance. Picking a brush stores its number, tints the brush images, enables the matching
 * builder component on `con` and allows painting. An unset scene reference skips only the steps
 * that need it; the static state changes all the same.
 */
#include "app/tools/BrushManager.hpp"

#include "app/tools/PinchDraw.hpp"
#include "app/tools/dLineManager.hpp"

namespace Zyvo::Tools {
namespace {

const Engine::Color kSelected(0.5f, 0.5f, 0.5f, 1);
const Engine::Color kUnselected(1, 1, 1, 1);

// Takes null, so callers can pass on whatever an unset reference yields.
void Tint(Engine::Image* image, Engine::Color colour) {
    if (image) image->color = colour;
}

}  // namespace

// Touches only the static state; tints, labels and enabled builders of a live instance stay as
// they are.
void BrushManager::ResetToolState() {
    canpaint = false;
    brushswitchint = CylinderBrush;
    canRetexture = couldRetexture = false;
    freeformbool = false;
    cursorsize = DefaultCursorSize;
}

// Ends strokes in both builders, whichever is active, because a caller may already have changed
// the brush number.
void BrushManager::FinishOpenStrokes() {
    Engine::SceneObject* target = con.Get();
    if (!target) return;
    if (auto* tube = target->GetComponent<PinchDraw>()) tube->pointerbreaker();
    if (auto* lines = target->GetComponent<dLineManager>()) lines->pointbreaker();
}

// Passing null clears the selection: an unset image also equals null, but Tint skips it, and the
// others get the unselected colour.
void BrushManager::ShowSelected(Engine::Image* selected) {
    for (Engine::Image* image : {cylandarbrush.Get(), flatbrush.Get(), squarebrush.Get()}) {
        Tint(image, image == selected ? kSelected : kUnselected);
    }
}

// The two builders get opposite states, so that one of them handles input at a time: PinchDraw for
// the tube, dLineManager for flat and square.
void BrushManager::EnableBuilders(bool tube) {
    Engine::SceneObject* target = con.Get();
    if (!target) return;
    if (auto* lines = target->GetComponent<dLineManager>()) lines->SetEnabled(!tube);
    if (auto* pinch = target->GetComponent<PinchDraw>()) pinch->SetEnabled(tube);
}

void BrushManager::CylindarBrushtoggle() {
    if (freeformbool) FinishOpenStrokes();
    brushswitchint = CylinderBrush;
    EnableBuilders(true);
    ShowSelected(cylandarbrush.Get());
    canpaint = true;
}

void BrushManager::flatbrushtoggle() {
    brushswitchint = FlatBrush;
    // Strokes are ended here only in point-build mode, unlike squarebrushtoggle, which ends them
    // in either mode.
    if (freeformbool) FinishOpenStrokes();
    ShowSelected(flatbrush.Get());
    EnableBuilders(false);
    canpaint = true;
}

void BrushManager::squarebrushtoggle() {
    brushswitchint = SquareBrush;
    ShowSelected(squarebrush.Get());
    EnableBuilders(false);
    FinishOpenStrokes();
    canpaint = true;
}

// Turns both builders off but keeps brushswitchint and canpaint.
void BrushManager::deselectAllbrushes() {
    ShowSelected(nullptr);
    if (Engine::SceneObject* target = con.Get()) {
        if (auto* pinch = target->GetComponent<PinchDraw>()) pinch->SetEnabled(false);
        if (auto* lines = target->GetComponent<dLineManager>()) lines->SetEnabled(false);
    }
}

void BrushManager::LineChoice() {
    // Flipped first, so the branches below test the new mode: false means point build has just
    // been left.
    freeformbool = !freeformbool;
    Engine::SceneObject* target = con.Get();
    if (!freeformbool) {
        if (Engine::Text* text = LineText.Get()) text->SetText("Line Type: Freeform");
        if (Engine::SceneObject* control = lineBreak.Get()) control->SetActive(false);
        auto* lines = target ? target->GetComponent<dLineManager>() : nullptr;
        // Leaving point build ends the line only if dLineManager has its firstPointtime flag set;
        // the other branch does the same with PinchDraw.
        if (lines && lines->firstPointtime) lines->pointbreaker();
    } else {
        if (Engine::Text* text = LineText.Get()) text->SetText("Line Type: Point Build");
        if (Engine::SceneObject* control = lineBreak.Get()) control->SetActive(true);
        auto* tube = target ? target->GetComponent<PinchDraw>() : nullptr;
        if (tube && tube->firstpointtime) tube->pointerbreaker();
    }
}

void BrushManager::retexture() {
    canRetexture = !canRetexture;
    couldRetexture = !couldRetexture;
    if (canRetexture) {
        Tint(retextureIMG.Get(), kSelected);
        canpaint = false;
        if (Engine::SceneObject* c = cursor.Get()) c->SetActive(false);
    } else {
        if (Engine::SceneObject* c = cursor.Get()) c->SetActive(true);
        Tint(retextureIMG.Get(), kUnselected);
        canpaint = true;
        // Goes through the full cylinder selection again, which also enables PinchDraw and
        // repaints the brush tints.
        if (brushswitchint == CylinderBrush) CylindarBrushtoggle();
    }
}

}  // namespace Zyvo::Tools
