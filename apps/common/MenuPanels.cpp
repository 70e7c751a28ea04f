/*
 * Builds the menu panels as trees of scene objects and wires each control to the component that
 * uses it. A builder makes an object for the panel, adds the parts under it through `Under` and
 * the small helpers, then stores pointers to those parts in the component that drives them, so
 * parts come before the component or assignment that refers to them. Controls the menu tree must
 * find go in a panel's toggles folder through `MenuControl`; other parts hang on the panel itself
 * or on a window inside it. The `blueprint` flag is handed down through every call, which keeps a
 * tree wholly blueprint or wholly live.
 */
#include "apps/common/MenuPanels.hpp"

#include "app/collaboration/ToggleMicrophone.hpp"
#include "app/collaboration/ToggleMicrophoneOthers.hpp"
#include "app/shell/menus/CameraButtons.hpp"
#include "app/shell/menus/CameraToolWindow.hpp"
#include "app/shell/menus/CreateViewButton.hpp"
#include "app/shell/menus/CrossSectionButtons.hpp"
#include "app/shell/menus/GalleryButtons.hpp"
#include "app/shell/menus/GoToView.hpp"
#include "app/shell/menus/SessionButtons.hpp"
#include "app/shell/menus/VRMenuButton.hpp"
#include "app/shell/menus/ViewModeButtons.hpp"
#include "engine/RectTransform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"

namespace Zyvo::FrontEnd {

using Engine::SceneObject;

// The parent's transform decides the kind of the new object: below a rectangle it gets a
// `RectTransform`, below a plain transform it stays plain. The choice repeats at each level, so
// one canvas at the top makes the whole tree below it rectangles, while a tree begun under a plain
// object has none.
SceneObject& Under(std::string name, SceneObject& parent, bool blueprint) {
    SceneObject& object =
        blueprint ? SceneObject::CreateBlueprint(std::move(name)) : SceneObject::Create(std::move(name));
    // Inside a UI every object is a rectangle, from the start, so references to its transform stay good.
    if (dynamic_cast<Engine::RectTransform*>(&parent.GetTransform()))
        object.AddComponent<Engine::RectTransform>();
    // The transform is read only now, after the rectangle may have been added, so the one that
    // gets parented is the one the object keeps.
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    return object;
}

// The toggle keeps a plain pointer to `subMenu`, so the panel has to be built before its toggle
// and must live as long as it. `toggles` should be a panel's toggles folder, as the menu tree
// looks for its elements there.
Shell::MenuToggleSubMenu& SubMenuToggle(std::string name, SceneObject& toggles, Shell::VRMenu& subMenu,
                                        bool blueprint) {
    SceneObject& object = Under(std::move(name), toggles, blueprint);
    // Switched off without notifying, and before the menu component is added, so that building the
    // menu does not act like a user's click.
    object.AddComponent<Engine::Toggle>().SetIsOnWithoutNotify(false);
    return object.AddComponent<Shell::MenuToggleSubMenu>(
        [&](Shell::MenuToggleSubMenu& t) { t._subMenu = &subMenu; });
}

namespace {

// The slots of each kind of cross-section tool: the tools manager's maxima.
constexpr int CrossSectionSlots = 2;

// With no `text` the new component is left as it is created, which suits texts filled in later,
// such as a row's name or the page text.
Engine::Text& TextUnder(std::string name, SceneObject& parent, bool blueprint, const std::string& text = {}) {
    auto& t = Under(std::move(name), parent, blueprint).AddComponent<Engine::Text>();
    if (!text.empty()) t.SetText(text);
    return t;
}

// A bare engine button with no menu component on it, for lists that keep the pointer and handle
// the click themselves. Use `AddControl` for a button with a behaviour of its own.
Engine::Button& ButtonUnder(std::string name, SceneObject& parent, bool blueprint) {
    return Under(std::move(name), parent, blueprint).AddComponent<Engine::Button>();
}

Engine::Image& ImageUnder(std::string name, SceneObject& parent, bool blueprint) {
    return Under(std::move(name), parent, blueprint).AddComponent<Engine::Image>();
}

// A drop-down with its label, its list and option template (a toggle with a text), and the blocker that
// covers the canvas while the list is open.
Shell::CustomDropdown& Dropdown(std::string name, SceneObject& parent, bool blueprint,
                                const std::string& label) {
    // `name` is copied here, not moved, because the parts' names are made from it below:
    // "Microphone" gives "Microphone label", "Microphone options", "Microphone option" and
    // "Microphone blocker".
    SceneObject& object = Under(name, parent, blueprint);
    auto& labelText = TextUnder(name + " label", object, blueprint, label);
    SceneObject& items = Under(name + " options", object, blueprint);
    auto& itemsRect = items.AddComponent<Engine::RectTransform>();
    SceneObject& item = Under(name + " option", items, blueprint);
    auto& itemToggle = item.AddComponent<Engine::Toggle>();
    itemToggle.SetIsOnWithoutNotify(false);
    TextUnder("Text", item, blueprint);
    auto& blocker = Under(name + " blocker", object, blueprint).AddComponent<Engine::RectTransform>();
    // Added last, when the four parts exist, since the callback stores their addresses. The option
    // is a single template under the list, and its toggle is what the drop-down is given as
    // `_item`.
    auto& dropdown = object.AddComponent<Shell::CustomDropdown>([&](Shell::CustomDropdown& d) {
        d._label = &labelText;
        d._itemsParent = &itemsRect;
        d._item = &itemToggle;
        d._dropdownBlocker = &blocker;
    });
    // The drop-down has an on state of its own, apart from the option template's toggle, so it has
    // to be switched off as well.
    dropdown.SetIsOnWithoutNotify(false);
    return dropdown;
}

// A gallery of `type` with its template element (a picture and a hover overlay) under "<name> content".
Shell::ImageGallery& Gallery(std::string name, SceneObject& parent, bool blueprint,
                             Shell::ImageGallery::GalleryType type) {
    // Three levels are made: the gallery, its content and one template element, for example
    // "Photos", "Photos content" and "Photos element". The picture and the button sit on the
    // element itself, the overlay on a child of it.
    SceneObject& object = Under(name, parent, blueprint);
    SceneObject& content = Under(name + " content", object, blueprint);
    SceneObject& element = Under(name + " element", content, blueprint);
    element.AddComponent<Engine::Button>();
    auto& picture = element.AddComponent<Engine::RawImage>();
    auto& overlay = ImageUnder("Overlay", element, blueprint);
    auto& galleryElement = element.AddComponent<Shell::GalleryElement>([&](Shell::GalleryElement& e) {
        e.rawImage = &picture;
        e._overlayImage = &overlay;
    });
    // The gallery gets the content's transform and the template separately, though the template is
    // already a child of that content. Code that walks the content's children will therefore meet
    // the template too.
    return object.AddComponent<Shell::ImageGallery>([&](Shell::ImageGallery& g) {
        g._galleryType = type;
        g._content = &content.GetTransform();
        g._galleryElement = &galleryElement;
    });
}

// Next and previous page buttons and the page text of a paged list.
struct Pages {
    // These pointers only carry the three parts from `Create` to the list component that stores
    // them; the struct itself is dropped when the builder returns.
    Engine::Button* next = nullptr;
    Engine::Button* previous = nullptr;
    Engine::Text* text = nullptr;

    // The braces fill the fields in the order they are declared, and `next` and `previous` have
    // the same type, so swapping two entries would still compile but reverse the paging. Braces
    // also evaluate from left to right, which makes the children's order next, previous, page
    // text.
    static Pages Create(SceneObject& parent, bool blueprint) {
        return {&ButtonUnder("Next page", parent, blueprint),
                &ButtonUnder("Previous page", parent, blueprint), &TextUnder("Page", parent, blueprint)};
    }
};

}  // namespace

// The drop-downs and key fields hang on the menu object itself and not in its toggles folder, as
// they are not elements of the menu tree. The component exists first here, and its fields are
// filled in as the parts are made.
Shell::SettingsMenu& SettingsPanel(SceneObject& parent, bool blueprint) {
    auto& menu = Panel<Shell::SettingsMenu>("Settings", parent, blueprint);
    menu._microphoneDropdown = &Dropdown("Microphone", menu.GetSceneObject(), blueprint, "Microphone");
    menu._environmentDropdown = &Dropdown("Environment", menu.GetSceneObject(), blueprint, "Environment");
    SceneObject& keys = Under("Movement keys", menu.GetSceneObject(), blueprint);
    // Puts the input field and the `KeyInputField` that wraps it on one object. The object's name
    // also picks the label's translation, so "Forward" has to match its row in MenuTexts.cpp.
    auto key = [&](const char* name) {
        SceneObject& object = Under(name, keys, blueprint);
        auto& field = object.AddComponent<Engine::InputField>();
        return &object.AddComponent<Shell::KeyInputField>(
            [&](Shell::KeyInputField& k) { k._inputField = &field; });
    };
    menu._forwardInput = key("Forward");
    menu._leftInput = key("Left");
    menu._rightInput = key("Right");
    menu._backwardInput = key("Backward");
    menu._upInput = key("Up");
    menu._downInput = key("Down");
    return menu;
}

// Of `kind` only `standalone` matters here; the canvas settings play no part in the panel's
// contents.
Shell::VRMenu& SessionPanel(SceneObject& parent, bool blueprint, const MenuKind& kind) {
    auto& panel = Panel("Session", parent, blueprint);
    MenuControl<Shell::GatherAllButton>("Gather everybody", panel, blueprint);
    MenuControl<Shell::UnhideLastObjectButton>("Show the last hidden", panel, blueprint);
    MenuControl<Shell::UnhideAllObjectsButton>("Show all hidden", panel, blueprint);
    // Both pictures are children of the one button, which holds a pointer to each, so that they
    // can be switched without rebuilding it.
    auto& room = MenuControl<Shell::ShowRoomButton>("Room", panel, blueprint);
    room._toShowroomGraphic = &ImageUnder("To the showroom", room.GetSceneObject(), blueprint);
    room._exitShowroomGraphic = &ImageUnder("Leave the showroom", room.GetSceneObject(), blueprint);
    // Everybody joins in the showroom.
    room._toShowroomGraphic->SetEnabled(false);
    if (kind.standalone) {
        auto& spectate = MenuControl<Shell::SpectatorModeButton>("Spectate", panel, blueprint);
        spectate._firstPersonGraphic = &ImageUnder("First person", spectate.GetSceneObject(), blueprint);
        spectate._thirdPersonGraphic = &ImageUnder("Third person", spectate.GetSceneObject(), blueprint);
        MenuControl<Shell::StopSpectatingButton>("Stop spectating", panel, blueprint);
    }
    auto& quit = MenuControl<Shell::QuitButton>("Quit", panel, blueprint);
    // Made as a child of the quit button and inactive from the start, so the panel opens without
    // it; the button's pointer is the way to show it.
    SceneObject& quitting = Under("Quitting", quit.GetSceneObject(), blueprint);
    quitting.SetActive(false);
    quit._quitText = &quitting;
    return panel;
}

// Two windows share the panel: the camera view and the photo gallery. Their buttons are made with
// `AddControl` straight under the window, not in the toggles folder, so that each is hidden along
// with its window.
Shell::VRMenu& CameraPanel(SceneObject& parent, bool blueprint) {
    auto& panel = Panel("Camera", parent, blueprint);
    SceneObject& cameraWindow = Under("Camera view", panel.GetSceneObject(), blueprint);
    auto& shot = AddControl<Shell::TakeScreenShotBtn>("Take photo", cameraWindow, blueprint);
    // This text belongs to the button, so the layout adds no label with the name "Take photo" (see
    // MenuLayout.hpp).
    TextUnder("Countdown", shot.GetSceneObject(), blueprint, "Photo");
    AddControl<Shell::RecordVideoButton>("Record", cameraWindow, blueprint);
    auto& openGallery = AddControl<Shell::VRMenuButton>("Photos", cameraWindow, blueprint);
    // The button carries two pictures: the raw image on its own object and the icon on a child.
    // `CameraToolWindow` gets both.
    auto& newest = openGallery.GetSceneObject().AddComponent<Engine::RawImage>();
    auto& icon = ImageUnder("Icon", openGallery.GetSceneObject(), blueprint);

    SceneObject& galleryWindow = Under("Photo gallery", panel.GetSceneObject(), blueprint);
    auto& closeGallery = AddControl<Shell::VRMenuButton>("Back to the camera", galleryWindow, blueprint);
    auto& gallery = Gallery("Photos", galleryWindow, blueprint, Shell::ImageGallery::GalleryType::Pictures);
    auto& enlarged = AddControl<Shell::EnlargedImageButton>("Enlarged photo", galleryWindow, blueprint);
    enlarged._image = &enlarged.GetSceneObject().AddComponent<Engine::RawImage>();
    enlarged._gallery = &gallery;
    // Only the camera view is active at first. Deactivating the window after its parts are made
    // hides them all at once.
    galleryWindow.SetActive(false);

    // Added when both windows and their buttons exist, as it takes pointers into each of them.
    panel.GetSceneObject().AddComponent<Shell::CameraToolWindow>([&](Shell::CameraToolWindow& w) {
        w._openGalleryButton = &openGallery;
        w._closeGalleryButton = &closeGallery;
        w._cameraWindow = &cameraWindow;
        w._galleryWindow = &galleryWindow;
        w._galleryButtonImage = &newest;
        w._galleryButtonIcon = &icon;
    });
    return panel;
}

// `cameraPanel` has to be built before this panel and must outlive it, because the "Camera" button
// keeps its address.
Shell::VRMenu& ViewsPanel(SceneObject& parent, bool blueprint, Shell::MenuBase& cameraPanel) {
    auto& panel = Panel("Views", parent, blueprint);
    auto& gallery =
        Gallery("Saved views", panel.GetSceneObject(), blueprint, Shell::ImageGallery::GalleryType::Views);
    // `GoToView` sits on the gallery's own object and points back to it; the "Save view" button
    // below shares that same gallery.
    gallery.GetSceneObject().AddComponent<Shell::GoToView>(
        [&](Shell::GoToView& g) { g._gallery = &gallery; });
    MenuControl<Shell::CreateViewButton>("Save view", panel, blueprint)._gallery = &gallery;
    MenuControl<Shell::CreatePhotoButton>("Camera", panel, blueprint)._cameraSubMenu = &cameraPanel;
    return panel;
}

// Slots count from 0 but names from 1: slot 0 gives "Add plane 1" and "Remove plane 1", slot 1 the
// pair ending in 2. The loops are separate so that all planes come before the spheres. With two
// slots that makes nine buttons, counting "Remove all". A higher `CrossSectionSlots` also needs
// new rows in MenuTexts.cpp, since a name such as "Add plane 3" has no translation there.
Shell::VRMenu& CrossSectionPanel(SceneObject& parent, bool blueprint) {
    auto& panel = Panel("Cross-sections", parent, blueprint);
    for (int slot = 0; slot < CrossSectionSlots; ++slot) {
        const std::string n = std::to_string(slot + 1);
        MenuControl<Shell::CSPlaneButton>("Add plane " + n, panel, blueprint)._buttonPlaneIndex = slot;
        MenuControl<Shell::RemoveCullPlaneButton>("Remove plane " + n, panel, blueprint)._buttonPlaneIndex =
            slot;
    }
    for (int slot = 0; slot < CrossSectionSlots; ++slot) {
        const std::string n = std::to_string(slot + 1);
        MenuControl<Shell::CSSphereButton>("Add sphere " + n, panel, blueprint)._buttonSphereIndex = slot;
        MenuControl<Shell::RemoveCullSphereButton>("Remove sphere " + n, panel, blueprint)
            ._buttonSphereIndex = slot;
    }
    MenuControl<Shell::RemoveAllCSButton>("Remove all", panel, blueprint);
    return panel;
}

// Builds a fixed set of five rows, so a page holds at most five notes. The list is handed only the
// rows' parent, so whatever is put under "Notes rows" counts as one of its children; filters and
// page buttons are kept outside it.
Tools::IssuePreviewList& NotesPanel(SceneObject& parent, bool blueprint) {
    constexpr int Rows = 5;
    auto& list = Panel<Tools::IssuePreviewList>("Notes", parent, blueprint);
    SceneObject& object = list.GetSceneObject();
    SceneObject& rows = Under("Notes rows", object, blueprint);
    for (int i = 0; i < Rows; ++i) {
        SceneObject& row = Under("Note " + std::to_string(i + 1), rows, blueprint);
        auto& index = TextUnder("Index", row, blueprint);
        auto& part = TextUnder("Part", row, blueprint);
        row.AddComponent<Tools::NoteUIElement>([&](Tools::NoteUIElement& e) {
            e._noteIndexText = &index;
            e._partNameText = &part;
        });
    }
    SceneObject& filters = Under("Notes filters", object, blueprint);
    // Each filter is stored twice, in `_filterToggles` and through the returned pointer in a field
    // of its own. The calls below set the order in the vector, from "All" at index 0 to "Draft" at
    // index 4.
    auto filter = [&](const char* name) {
        auto& toggle = Under(name, filters, blueprint).AddComponent<Engine::Toggle>();
        toggle.SetIsOnWithoutNotify(false);
        list._filterToggles.emplace_back(&toggle);
        return &toggle;
    };
    list._filterAllToggle = filter("All");
    list._filterOpenToggle = filter("Open");
    list._filterClosedToggle = filter("Closed");
    list._filterOnHoldToggle = filter("On hold");
    list._filterDraftToggle = filter("Draft");
    const Pages pages = Pages::Create(object, blueprint);
    list._issuePreviewParent = &rows.GetTransform();
    list._nextPageButton = pages.next;
    list._previousPageButton = pages.previous;
    list._pageText = pages.text;
    return list;
}

// Works on two panels that already exist: the microphone toggles go among the elements of
// `people`, the list and its rows on `participants`. Call it once for a pair, as each call builds
// another set of rows.
Collaboration::MeetingUsersList& AddParticipantsList(Shell::VRMenu& people, Shell::VRMenu& participants,
                                                     bool blueprint) {
    constexpr int Rows = 4;
    MenuControl<Collaboration::ToggleMicrophone>("Mute me", people, blueprint);
    MenuControl<Collaboration::ToggleMicrophoneOthers>("Mute everybody", people, blueprint);

    SceneObject& object = participants.GetSceneObject();
    SceneObject& rows = Under("Participant rows", object, blueprint);
    for (int i = 0; i < Rows; ++i) {
        SceneObject& row = Under("Participant " + std::to_string(i + 1), rows, blueprint);
        // The background is on the row itself, so it lies at the root of the row's other parts,
        // which are children.
        auto& background = row.AddComponent<Engine::Image>();
        auto& icon = ImageUnder("Icon", row, blueprint);
        auto& name = TextUnder("Name", row, blueprint);
        auto& mute = Under("Mute", row, blueprint).AddComponent<Engine::Toggle>();
        mute.SetIsOnWithoutNotify(false);
        auto& gather = ButtonUnder("Gather here", row, blueprint);
        auto& teleport = ButtonUnder("Go to", row, blueprint);
        auto& spectate = ButtonUnder("Spectate", row, blueprint);
        row.AddComponent<Collaboration::UserUIElement>([&](Collaboration::UserUIElement& e) {
            e._background = &background;
            e._userIcon = &icon;
            e._userName = &name;
            e._toggleMute = &mute;
            e._gatherButton = &gather;
            e._teleportButton = &teleport;
            e._spectateButton = &spectate;
        });
    }
    const Pages pages = Pages::Create(object, blueprint);
    // The list component joins the panel's menu component on the same object, once the rows and
    // page parts are there to point to.
    return object.AddComponent<Collaboration::MeetingUsersList>([&](Collaboration::MeetingUsersList& l) {
        l._userElementsParent = &rows.GetTransform();
        l._nextPageButton = pages.next;
        l._previousPageButton = pages.previous;
        l._pageText = pages.text;
    });
}

}  // namespace Zyvo::FrontEnd
