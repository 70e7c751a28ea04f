#pragma once

#include "app/shell/menus/VRKeyboard.hpp"
#include "app/shell/menus/VRMenu.hpp"
#include "app/shell/menus/WristMenu.hpp"
#include "app/tools/IssueTextSubMenu.hpp"
#include "engine/SceneObject.hpp"

namespace Zyvo::FrontEnd {

// The parts of the wrist menu beyond those of every root menu, built as blueprint parts under the menu's
// object before the menu is laid out; `LayOut` then places them over the layout.
struct WristParts {
    // The keyboard on the right half of the canvas, its panel hidden until a text is written with it: three
    // rows of letter keys with full stop and comma, backspace, and shift, space and new line below.
    Shell::VRKeyboard* keyboard = nullptr;
    // The placement editor's controls along the top edge: the edit-mode toggle and the buttons that place a
    // pedestal and a video panel.
    Engine::Toggle* editMode = nullptr;
    Engine::Button* pedestal = nullptr;
    Engine::Button* videoPanel = nullptr;

    static WristParts Create(Engine::SceneObject& menu);
    void AssignTo(Shell::WristMenu& menu) const;
    void LayOut() const;
};

// The note text of a create-note panel: the part the note is about, the field that shows the text (typed
// into on the desktop and the phone), the wrist keyboard's toggle where the menu has the keyboard, and the
// clear and remove-last-word buttons.
Tools::IssueTextSubMenu& AddNoteText(Shell::VRMenu& createNote, bool blueprint, bool wristKeyboard);

}  // namespace Zyvo::FrontEnd
