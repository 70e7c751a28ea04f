/*
 * Holds the state that the tabs, their handles and the network manager reach through their
 * reference to the board. The lists are addressed by index from several places, so their order
 * matters as much as their content. Controls share one interaction flag, which keeps a second one
 * from starting while the first is in use.
 */
#pragma once

#include <vector>

#include "engine/Color.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/SceneObject.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/physics/RaycastHit.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace Zyvo::Shell {
class CollabHandsController;
}

namespace Zyvo::Tools {

class MarkerObject;
class Slider_Drag;
class Smartboard_Tab;

// A large board with several canvases ("tabs") that the markers write on, their thumbnails, a settings menu
// and pen and eraser settings. Its controls are trigger volumes that react to fingers ("PointerCollider").
// Tabs, thumbnails, menus and the page counter are local to each client.
class Smartboard : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(Smartboard, Engine::SceneBehaviour)
public:
    // Left hand first, then right; UpdateHands pairs the entries with the two flags below by
    // index.
    std::vector<Engine::Ref<Shell::CollabHandsController>> VRCollabHands;
    Engine::Ref<Engine::MeshRenderer> HandBoundingBox;
    std::vector<Engine::Ref<Engine::SceneObject>> Tabs;
    // Entry i belongs to Tabs[i].
    std::vector<Engine::Ref<Engine::SceneObject>> PreviewThumbs;
    // The order must be the same on every client, as the stream identifies a slider by its index.
    std::vector<Engine::Ref<Slider_Drag>> ValueSliders;
    // Set on maximising and not cleared on restoring, so it can name a tab that is no longer
    // maximised.
    Engine::Ref<Engine::SceneObject> CurrentMaximizedTab;
    Engine::Ref<Engine::Transform> HoloMenu;
    Engine::Ref<Engine::Transform> HMSettings;
    Engine::Ref<Engine::Transform> MarkerSettings, EraserSettings;
    Engine::Ref<Engine::Text> SizeNr, SizeDot, EraseSizeNr;
    Engine::Ref<MarkerObject> Eraser, MultiMarker;
    std::vector<Engine::Ref<MarkerObject>> Markers;
    Engine::Ref<Engine::Image> PowerBtn, PreviewBtn;
    Engine::Ref<Engine::Transform> Previewer;
    Engine::Ref<Engine::Text> PageTxt;
    // Counts from 0; the page label shows it plus 1.
    int pageCntr = 0;
    // Keeps the last hit when a later ray finds nothing.
    Engine::RaycastHit hit;
    Engine::Color pwrBtnStartColor;
    bool isHMOptionsEnabled = false;
    bool leftHOutBounds = true, rightHOutBounds = true;
    bool interactingwBoard = false;

    void NewTab();
    void NextTab();
    void CloseTab(Engine::SceneObject& tab);
    void ForceRestoreTabs();
    void ToggleMenu();
    void TogglePreviewer();
    void AddPreviewThumb(int index);
    void RemovePreviewThumb(int index);
    void SetPenSize(Slider_Drag& slider);
    void SetEraseSize(Slider_Drag& slider);
    void SetPenColor();
    void SetInteractingWBoard(bool interacting) { interactingwBoard = interacting; }
    bool IsInteractingWBoard() const { return interactingwBoard; }
    Engine::Coroutine SetHMPosition();

    static Smartboard_Tab* TabOf(Engine::SceneObject* tab);

    void Start() override;
    void Update() override;

private:
    int IndexOf(const Engine::SceneObject& tab) const;
    void LabelThumbs();
    void UpdateHands();
};

}  // namespace Zyvo::Tools
