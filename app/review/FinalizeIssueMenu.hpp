#pragma once

#include <string>

#include "app/review/IssuePreviewList.hpp"
#include "app/shell/menus/MenuButtonBase.hpp"
#include "app/shell/menus/VRMenu.hpp"
#include "app/tools/IssueAttachmentsList.hpp"
#include "app/tools/IssueTextSubMenu.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Text.hpp"

namespace Zyvo::Shell {
class ICollabInteractableObject;
}

namespace Zyvo::Tools {

// The summary page that files a note about the selected model part: an annotation statement (with the chosen
// photos), room event 3 that every member turns into an issue, and a world note pinned to the part.
class FinalizeIssueMenu : public Shell::VRMenu {
    ZYVO_COMPONENT(FinalizeIssueMenu, Shell::VRMenu)
public:
    Engine::Ref<IssueTextSubMenu> _issueTextSubMenu;
    Engine::Ref<IssueAttachmentsList> _issuePhotoList;
    Engine::Ref<IssueAttachmentsList> _issueViewList;
    Engine::Ref<IssuePreviewList> _issuePreviewList;
    Engine::Ref<Engine::Text> _selectedObjectText;
    Engine::Ref<Engine::Text> _issueTextText;
    Engine::Ref<Engine::Text> _imagesText;
    Engine::Ref<Engine::Text> _viewsText;
    Engine::Ref<Shell::MenuButtonBase> _createIssueButton;
    Engine::Ref<Engine::SceneObject> _noteWorldUIBlueprint;
    std::string _defaultSelectedObjectText;

    void CreateNote();
    void SendNotePlayerUI_Event();
    void UpdateSelectedObject(Shell::ICollabInteractableObject* selected);
    void DeselectObject();
    void CleanUp();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Platform::Room::RoomClient& Client() const;
    void SendStatements(const std::string& partName, const std::string& noteText);
};

// A press opens the create-note menu of the root menu.
class OpenCreateNoteMenuButton : public Shell::MenuButtonBase {
    ZYVO_COMPONENT(OpenCreateNoteMenuButton, Shell::MenuButtonBase)
public:
    OpenCreateNoteMenuButton() = default;

protected:
    void OnButtonPressed() override;
};

}  // namespace Zyvo::Tools
