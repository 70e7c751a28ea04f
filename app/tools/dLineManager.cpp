/*
 * Tints the lines being drawn with the current colour every frame and, when a stroke ends, hands
 * it to the undo history and lets go of it.
 */
#include "app/tools/dLineManager.hpp"

#include "app/tools/BrushManager.hpp"
#include "app/tools/ColorManager.hpp"
#include "app/tools/UndoManager.hpp"

namespace Zyvo::Tools {

void dLineManager::Update() {
    ColorManager* colours = ColorManager::Instance();
    if (!colours) return;
    for (MeshLineRenderer* line : {currLine.Get(), currLine1.Get(), currLine2.Get(), currLine3.Get()}) {
        if (!line) continue;
        if (Engine::Material* material = line->lmat.Get()) material->SetMainColor(colours->col);
    }
}

void dLineManager::pointbreaker() {
    MeshLineRenderer* line = currLine.Get();
    if (BrushManager::brushswitchint == BrushManager::SquareBrush && currLine1) {
        // The three extra lines go under the main one, so a single undo record covers the whole
        // square stroke.
        for (auto* extra : {&currLine1, &currLine2, &currLine3}) {
            if (MeshLineRenderer* part = extra->Get(); part && line) {
                part->GetTransform().SetParent(&line->GetTransform());
            }
            extra->Reset();
        }
    }
    if (line) {
        firstPointtime = false;
        Engine::SceneObject* holder = UndoManager.Get();
        // Qualified because the member UndoManager hides the type of that name.
        if (auto* undo = holder ? holder->GetComponent<Tools::UndoManager>() : nullptr) {
            undo->RecordStroke(line->GetSceneObject());
        }
        numClicks = 0;
        line->GetTransform().SetParent(meshparent.Get());
    }
    // Once released, the finished line is no longer recoloured by Update.
    currLine.Reset();
}

}  // namespace Zyvo::Tools
