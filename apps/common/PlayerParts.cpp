/*
 * Builds the object trees that player scenes and blueprints share: the loading UI, a root menu's
 * panels, the camera rig and the networked player with its pivot. The Create methods return
 * structs of plain pointers into a tree the scene holds, and the AssignTo methods copy those
 * pointers into a controller or menu while its component is being added. A player goes through
 * fixed steps: PlayerBlueprint puts the network view on the root, FollowOwner hooks moving parts
 * into that view, the player component receives the parts, and RegisterBlueprint comes last.
 */
#include "apps/common/PlayerParts.hpp"

#include "app/collaboration/CollabNetworkTransform.hpp"
#include "app/review/FinalizeIssueMenu.hpp"
#include "app/shell/CollabStandalonePlayer.hpp"
#include "app/shell/menus/ObjectMenuButtons.hpp"
#include "app/shell/menus/SessionButtons.hpp"
#include "apps/common/Highlighting.hpp"
#include "apps/common/SceneContent.hpp"
#include "apps/common/WristParts.hpp"
#include "engine/Assets.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "platform/room/NetworkView.hpp"
#include "platform/room/RoomClient.hpp"
#include "portal/SessionManager.hpp"

namespace Zyvo::FrontEnd {

using Engine::SceneObject;

UiParts UiParts::Create() {
    UiParts parts;
    parts.ui = &SceneObject::Create("UI");
    // Over the menus.
    MakeCanvas(*parts.ui, {.sortingOrder = 10});
    parts.loadingScreen = &Under("Loading screen", *parts.ui);
    FillParent(*parts.loadingScreen);
    // Alpha 1 makes the backdrop fully opaque. The canvas group sits on this same object, above
    // the text in the tree, so the controller gets one handle for backdrop and text together.
    parts.loadingScreen->AddComponent<Engine::Image>().color = {0.04f, 0.05f, 0.07f, 1};
    parts.loadingGroup = &parts.loadingScreen->AddComponent<Engine::CanvasGroup>();
    SceneObject& text = Under("Loading text", *parts.loadingScreen);
    FillParent(text);
    parts.loadingText = &text.AddComponent<Engine::Text>([](Engine::Text& t) {
        t.fontSize = 28;
        t.alignment = Engine::TextAnchor::MiddleCenter;
    });
    parts.reconnectPanel = &Under("Reconnect panel", *parts.ui);
    auto& reconnect = AddControl<Shell::ReconnectButton>("Reconnect", *parts.reconnectPanel);
    LayOutControl(*parts.reconnectPanel, {0, 0}, {320, 120});
    LayOutControl(reconnect.GetSceneObject(), {0, -20}, {240, 40});
    parts.reconnectPanel->SetActive(false);
    return parts;
}

// Copies pointers only, so the controller and this struct refer to the same objects.
// AddUIController calls it before the scene's own configure step, which can therefore still
// replace a field.
void UiParts::AssignTo(Shell::BaseUIController& controller) const {
    controller._loadingScreen = loadingScreen;
    controller._loadingScreenCanvasGroup = loadingGroup;
    controller._loadingText = loadingText;
    controller._reconnectPanel = reconnectPanel;
}

// Acts only when the controller has a root menu, the room client is in offline mode and the
// session was not started through the portal. The null test stands first because the menu is
// dereferenced below. It switches the menu on and never off, so calling it again does no harm.
void ShowRootMenuOnThisDevice(const Shell::BaseUIController& controller) {
    Shell::RootMenuBase* menu = controller.RootMenu();
    if (!menu || !Platform::Room::RoomClient::Default().OfflineMode() ||
        Portal::SessionManager::IsPlayingViaPortal()) {
        return;
    }
    menu->GetSceneObject().SetActive(true);
}

namespace {

// The object menu's name line and the actions on the selection; the menu arranges them by the object's kind.
void AddObjectActions(Shell::ObjectSubMenu& menu, bool blueprint) {
    auto& text = Under("Selected object", menu.GetSceneObject(), blueprint).AddComponent<Engine::Text>();
    MenuControl<Shell::AssembleButton>("Assemble", menu, blueprint);
    MenuControl<Shell::DisassembleButton>("Disassemble", menu, blueprint);
    auto& reset = MenuControl<Shell::ResetObjectButton>("Reset", menu, blueprint);
    MenuControl<Shell::GrabButton>("Grab", menu, blueprint);
    auto& removeCut = MenuControl<Shell::RemoveSelectedCullObject>("Remove cross-section", menu, blueprint);
    MenuControl<Shell::ShowHideObjectToggle>("Hide", menu, blueprint);
    auto& createNote = MenuControl<Tools::OpenCreateNoteMenuButton>("Create note", menu, blueprint);
    // Reset and cross-section removal are handed over as whole objects, the note action as the
    // Button found on its control's object. The other actions get no field here and are reachable
    // only as children of the menu.
    menu._selectedObjectText = &text;
    menu._openCreateNoteMenuButton = createNote.GetComponent<Engine::Button>();
    menu._resetObjectButton = &reset.GetSceneObject();
    menu._removeSelectedCullObject = &removeCut.GetSceneObject();
}

}  // namespace

// The order matters: a panel has to exist before anything that takes a reference to it.
// Participants is nested in the people panel, the views panel is given the camera panel, and the
// toggles come last because each one is bound to the panel it opens.
RootMenuParts RootMenuParts::Create(SceneObject& menu, bool blueprint, const MenuKind& kind) {
    RootMenuParts parts;
    parts.group = &menu.AddComponent<Engine::CanvasGroup>();
    parts.toggles = &Under("Toggles", menu, blueprint);
    parts.objectMenu = &Panel<Shell::ObjectSubMenu>("Object menu", menu, blueprint);
    AddObjectActions(*parts.objectMenu, blueprint);
    parts.notes = &NotesPanel(menu, blueprint);
    parts.people = &Panel("People", menu, blueprint);
    parts.participants = &Panel("Participants", parts.people->GetSceneObject(), blueprint);
    parts.participantsList = &AddParticipantsList(*parts.people, *parts.participants, blueprint);
    parts.createNote = &Panel("Create note", menu, blueprint);
    // The last argument is true only for a menu on a world-space canvas, such as the VR wrist
    // menu.
    AddNoteText(*parts.createNote, blueprint, kind.canvas.mode == Engine::RenderMode::WorldSpace);
    parts.settings = &SettingsPanel(menu, blueprint);
    parts.session = &SessionPanel(menu, blueprint, kind);
    parts.camera = &CameraPanel(menu, blueprint);
    parts.views = &ViewsPanel(menu, blueprint, *parts.camera);
    parts.crossSections = &CrossSectionPanel(menu, blueprint);
    parts.toObject = &SubMenuToggle("To object menu", *parts.toggles, *parts.objectMenu, blueprint);
    parts.toNotes = &SubMenuToggle("To notes", *parts.toggles, *parts.notes, blueprint);
    parts.toPeople = &SubMenuToggle("To people", *parts.toggles, *parts.people, blueprint);
    SubMenuToggle("To settings", *parts.toggles, *parts.settings, blueprint);
    SubMenuToggle("To session", *parts.toggles, *parts.session, blueprint);
    SubMenuToggle("To camera", *parts.toggles, *parts.camera, blueprint);
    SubMenuToggle("To views", *parts.toggles, *parts.views, blueprint);
    SubMenuToggle("To cross-sections", *parts.toggles, *parts.crossSections, blueprint);
    // This toggle sits in the people panel's own toggle parent, not in the root's "Toggles", so
    // participants is reached through people. That parent must already be set, as it is
    // dereferenced unchecked.
    SubMenuToggle("To participants", parts.people->_submenuTogglesParent->GetSceneObject(),
                  *parts.participants, blueprint);
    return parts;
}

// Hands over only what every session root menu needs. The remaining parts, such as settings or the
// people toggle, reach a particular menu through the configure callback of AddRootMenu, which runs
// after this.
void RootMenuParts::AssignTo(Shell::SessionRootMenu& menu) const {
    menu._canvasGroup = group;
    menu._submenuTogglesParent = &toggles->GetTransform();
    menu._createNoteMenu = createNote;
    menu._objectMenuToggle = toObject;
    menu._objectMenu = objectMenu;
    menu._notesMenuToggle = toNotes;
    menu._participantsSubmenu = participants;
}

// Root, pivot and camera are nested in that order, so moving the root carries all three, while
// turning the pivot swings the camera without moving the root.
CameraRig CameraRig::Create() {
    CameraRig rig;
    rig.root = &SceneObject::Create("Camera rig");
    SceneObject& pivot = Under("Camera pivot", *rig.root);
    rig.pivot = &pivot.GetTransform();
    rig.camera = &Under("Camera", pivot).AddComponent<Engine::Camera>();
    AddHighlighting(*rig.camera);
    return rig;
}

// Sets `pivot` for the caller, whatever it held before. The player component and the registration
// are left to the caller.
SceneObject& PlayerBlueprint(std::string name, SceneObject*& pivot, float eyeHeight) {
    SceneObject& player = SceneObject::CreateBlueprint(std::move(name));
    // Has to be added before the FollowOwner calls below, which look this view up on the root and
    // use it without a null check.
    player.AddComponent<Platform::Room::NetworkView>();
    pivot = &Under("Pivot", player, true);
    pivot->GetTransform().SetLocalPosition({0, eyeHeight, 0});
    FollowOwner(player);
    FollowOwner(*pivot);
    return player;
}

// The part must already hang in its final tree, because the view is searched at the topmost
// parent. For a hand under the player the climb is one step; for the player itself the loop does
// not run and its own view is used.
void FollowOwner(SceneObject& part) {
    auto& follow = part.AddComponent<Collaboration::CollabNetworkTransform>();
    SceneObject* root = &part;
    while (root->GetTransform().Parent()) root = &root->GetTransform().Parent()->GetSceneObject();
    root->GetComponent<Platform::Room::NetworkView>()->observedComponents.emplace_back(&follow);
}

// The key is taken from the object's name at this moment: "DesktopPlayer" is listed as
// "Blueprints/DesktopPlayer". A later rename would not change it.
void RegisterBlueprint(SceneObject& blueprint) {
    Engine::Resources::Register("Blueprints/" + blueprint.Name(), blueprint);
}

// `name` is moved into the blueprint and must not be read afterwards; the registration uses the
// name stored on the object instead.
SceneObject& StandalonePlayerBlueprint(std::string name) {
    SceneObject* pivot = nullptr;
    // The player object follows the camera itself: its pivot is its own place.
    SceneObject& player = PlayerBlueprint(std::move(name), pivot, 0);
    SceneObject& model = Under("Model", player, true);
    // A head in the player's colour round the camera, inside the camera's near plane for the own view.
    Engine::MeshRenderer& head = AddBody(model, "Head", {0.22f, 0.22f, 0.22f}, true, true);
    player.AddComponent<Shell::CollabStandalonePlayer>([&](Shell::CollabStandalonePlayer& p) {
        p._pivotTransform = &pivot->GetTransform();
        p._model = &model;
        p._playerColorRendererList = {&head};
    });
    RegisterBlueprint(player);
    return player;
}

}  // namespace Zyvo::FrontEnd
