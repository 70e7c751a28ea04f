#pragma once

#include "app/shell/menus/MenuBase.hpp"

namespace Zyvo::Shell {

// A front end's root menu (the wrist menu or the desktop menu), driven by the interaction managers and the
// tools.
class RootMenuBase : public MenuBase {
    ZYVO_COMPONENT(RootMenuBase, MenuBase)
public:
    virtual void OpenCreateNoteMenu() = 0;
    virtual void OpenNotesMenu() = 0;
    // After an object was selected: shows the object menu for it.
    virtual void TryOpenObjectMenu() = 0;
    // After the object selection was cleared.
    virtual void TryCloseObjectMenu() = 0;
    // After a player was selected or deselected.
    virtual void OpenParticipantsMenu() = 0;

protected:
    RootMenuBase() = default;
    RootMenuBase(const RootMenuBase&) = default;
};

}  // namespace Zyvo::Shell
