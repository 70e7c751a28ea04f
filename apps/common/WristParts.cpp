/*
 * Builds the wrist menu's keyboard and placement controls, and the note-text panel used when
 * creating a note. Create makes the objects and wires the keyboard, AssignTo hands the parts to
 * the menu, and LayOut positions them later. LayOut finds several objects through parents and
 * child order, so the hierarchy made in Create and the walk in LayOut must change together. Create
 * must have filled the pointers before either of the other two runs.
 */
#include "apps/common/WristParts.hpp"

#include <string>

#include "app/shell/menus/ShiftButton.hpp"
#include "app/shell/menus/VRMenuButton.hpp"
#include "apps/common/MenuLayout.hpp"
#include "apps/common/MenuPanels.hpp"
#include "engine/RectTransform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"

namespace Zyvo::FrontEnd {
namespace {

using Engine::SceneObject;
using Engine::Vector2;

// The keys' rows, top down; "." and "," are keys as the letters are.
const char* const KeyRows[] = {"qwertyuiop", "asdfghjkl.", "zxcvbnm,"};
// In canvas units from the canvas's centre: the keyboard fills the right half, below the placement row.
constexpr float KeySize = 44, KeyGap = 4, KeysLeft = 12, FirstRowY = 200;
// The row's lower edge is at 330 - 17 = 313, clear of the keyboard's backing, whose top is at 232.
constexpr float PlacementY = 330, PlacementWidth = 150, PlacementHeight = 34;

// A label that is not a menu text: a key's character, a field's placeholder.
Engine::Text& Label(SceneObject& control, std::string name, const std::string& text, bool blueprint) {
    auto& label = Under(std::move(name), control, blueprint).AddComponent<Engine::Text>();
    label.SetText(text);
    // Pointer hits pass through the text to the control it labels.
    label.raycastTarget = false;
    return label;
}

// A key's left edge `column` keys in, `width` keys wide, on row `row`.
void PlaceKey(SceneObject& key, float column, int row, float width = 1) {
    // A wide key also covers the gaps it spans: two keys wide is 2 * 44 + 4 = 92 units. At column
    // 8 it starts at 12 + 8 * 48 = 396 and is centred at 442.
    const float size = width * KeySize + (width - 1) * KeyGap;
    const float left = KeysLeft + column * (KeySize + KeyGap);
    // Rows are 44 + 8 = 52 units apart, so row 2 is centred at 200 - 104 = 96.
    LayOutControl(key, {left + size / 2, FirstRowY - static_cast<float>(row) * (KeySize + KeyGap * 2)},
                  {size, KeySize});
}

}  // namespace

WristParts WristParts::Create(SceneObject& menu) {
    WristParts parts;
    SceneObject& panel = Under("Keyboard panel", menu, true);
    // Must stay the panel's first child: LayOut reaches it as child 0.
    SceneObject& back = Under("Keyboard back", panel, true);
    back.AddComponent<Engine::Image>([](Engine::Image& i) {
        i.color = {0.08f, 0.09f, 0.12f, 0.88f};
        i.raycastTarget = false;
    });
    SceneObject& object = Under("Keyboard", panel, true);
    SceneObject& keys = Under("Keys", object, true);
    for (const char* row : KeyRows) {
        // Creation order fixes the position of a key, since LayOut places the letter keys by child
        // index, ten to a row.
        for (const char* c = row; *c; ++c) {
            const std::string key(1, *c);
            SceneObject& button = Under("Key " + key, keys, true);
            button.AddComponent<Engine::Button>();
            Label(button, "Key label", key, true);
        }
    }
    // The special keys lie outside the letter keys, whose labels are typed.
    SceneObject& special = Under("Special keys", object, true);
    auto& shift = AddControl<Shell::ShiftButton>("Shift", special, true);
    auto& backspace = AddControl<Shell::VRMenuButton>("Backspace", special, true);
    auto& space = AddControl<Shell::VRMenuButton>("Space", special, true);
    auto& newLine = AddControl<Shell::VRMenuButton>("New line", special, true);
    // The keyboard gets the folder of letter keys and the four special keys separately, matching
    // the split into two parents above.
    parts.keyboard = &object.AddComponent<Shell::VRKeyboard>([&](Shell::VRKeyboard& k) {
        k._buttonsParent = &keys.GetTransform();
        k._shiftButton = &shift;
        k._backspace = backspace.GetComponent<Engine::Button>();
        k._space = space.GetComponent<Engine::Button>();
        k._newLine = newLine.GetComponent<Engine::Button>();
    });
    // The whole panel is hidden, so the backing disappears together with the keys.
    panel.SetActive(false);

    SceneObject& placement = Under("Placement", menu, true);
    parts.editMode = &Under("Edit mode", placement, true).AddComponent<Engine::Toggle>();
    // Sets the starting state without raising the toggle's change event.
    parts.editMode->SetIsOnWithoutNotify(false);
    parts.pedestal = &Under("Place pedestal", placement, true).AddComponent<Engine::Button>();
    parts.videoPanel = &Under("Place video panel", placement, true).AddComponent<Engine::Button>();
    return parts;
}

void WristParts::AssignTo(Shell::WristMenu& menu) const {
    menu._keyboard = keyboard;
    menu._menuToggle = editMode;
    menu._pedestalBtn = pedestal;
    menu._videoPanelBtn = videoPanel;
}

void WristParts::LayOut() const {
    Engine::Transform& panel = *keyboard->GetTransform().Parent();
    // The folders are stretched over their parents so that key positions are measured from the
    // canvas's centre. The special keys' folder has no field of its own and is reached through the
    // shift button.
    for (Engine::Transform* folder : {&panel, &keyboard->GetTransform(), keyboard->_buttonsParent.Get(),
                                      keyboard->_shiftButton->GetTransform().Parent()}) {
        FillParent(folder->GetSceneObject());
    }
    auto* back = dynamic_cast<Engine::RectTransform*>(&panel.GetChild(0));
    back->SetAnchorMin({0.5f, 0.5f});
    back->SetAnchorMax({0.5f, 0.5f});
    back->SetPivot({0.5f, 0.5f});
    // The height is 4 * 44 + 7 * 4 + 16 = 220, which leaves a margin of 10 above the first row and
    // below the last.
    back->SetSizeDelta({490, 4 * KeySize + 7 * KeyGap + 16});
    // The vertical centre lies midway between rows 1 and 2, at 200 - 1.5 * 52 = 122. Horizontally
    // the backing runs from 5 to 495, around keys that run from 12 to 488.
    back->SetAnchoredPosition({250, FirstRowY - 1.5f * (KeySize + 2 * KeyGap)});
    Engine::Transform& keys = *keyboard->_buttonsParent;
    int column = 0, row = 0;
    for (std::size_t i = 0; i < keys.ChildCount(); ++i) {
        PlaceKey(keys.GetChild(i).GetSceneObject(), static_cast<float>(column), row);
        // Index 9 ("p") ends row 0 and index 10 ("a") starts row 1. This works because the first
        // two strings in KeyRows have exactly ten characters.
        if (++column == 10) column = 0, ++row;
    }
    // The third row has eight letter keys, so backspace takes its free columns 8 and 9.
    PlaceKey(keyboard->_backspace->GetSceneObject(), 8, 2, 2);
    // The bottom row is filled by widths 2 + 5 + 3 = 10: shift from column 0, space from 2 and new
    // line from 7.
    PlaceKey(keyboard->_shiftButton->GetSceneObject(), 0, 3, 2);
    PlaceKey(keyboard->_space->GetSceneObject(), 2, 3, 5);
    PlaceKey(keyboard->_newLine->GetSceneObject(), 7, 3, 3);

    SceneObject& placement = editMode->GetTransform().Parent()->GetSceneObject();
    FillParent(placement);
    const Engine::Component* controls[] = {editMode, pedestal, videoPanel};
    // The middle control sits at the centre and its neighbours 150 + 8 = 158 units to either side.
    for (int i = 0; i < 3; ++i) {
        LayOutControl(controls[i]->GetSceneObject(),
                      {static_cast<float>(i - 1) * (PlacementWidth + KeyGap * 2), PlacementY},
                      {PlacementWidth, PlacementHeight});
    }
}

// Builds the controls first and attaches the sub-menu component last, so its fields can point at
// finished parts. The blueprint flag is passed to each object created here.
Tools::IssueTextSubMenu& AddNoteText(Shell::VRMenu& createNote, bool blueprint, bool wristKeyboard) {
    SceneObject& object = Under("Note text", createNote.GetSceneObject(), blueprint);
    auto& subject = Under("Note subject", object, blueprint).AddComponent<Engine::Text>();
    subject.SetText("No part selected");
    SceneObject& field = Under("Note", object, blueprint);
    auto& text = Under("Text", field, blueprint).AddComponent<Engine::Text>();
    // Leaves pointer hits to the field around the text.
    text.raycastTarget = false;
    Engine::Text& placeholder = Label(field, "Placeholder", "The note's text", blueprint);
    placeholder.color = {0.6f, 0.62f, 0.66f, 1};
    auto& input = field.AddComponent<Engine::InputField>([&](Engine::InputField& f) {
        f.textComponent = &text;
        f.placeholder = &placeholder;
    });
    // Stays null without a wrist keyboard, and the sub-menu then receives a null toggle.
    Engine::Toggle* keyboard = nullptr;
    if (wristKeyboard) {
        keyboard = &Under("Keyboard", object, blueprint).AddComponent<Engine::Toggle>();
        keyboard->SetIsOnWithoutNotify(false);
    }
    auto& clear = AddControl<Shell::VRMenuButton>("Clear", object, blueprint);
    auto& removeWord = AddControl<Shell::VRMenuButton>("Remove last word", object, blueprint);
    return object.AddComponent<Tools::IssueTextSubMenu>([&](Tools::IssueTextSubMenu& m) {
        m._selectedObjectText = &subject;
        m._noteInputField = &input;
        m._noteCharacterLimit = 300;
        m._clearNoteTextButton = &clear;
        m._removeLastWordButton = &removeWord;
        m._keyboardToggle = keyboard;
    });
}

}  // namespace Zyvo::FrontEnd
