/*
 * Ties the page to the current selection and to the sub menus that hold the note's text, photos
 * and views. Selection events set the part label and the create button, while OnEnable copies the
 * text and the attachment counts from the sub menus into the summary fields. CreateNote then reads
 * those same sources, sends the note out in three forms, and clears the sub menus and this page
 * afterwards. The part is looked up again from InteractionManager at that moment, so the label is
 * display text and not the source of the name.
 */
#include "app/review/FinalizeIssueMenu.hpp"

#include "app/collaboration/CollabRaiseEventData.hpp"
#include "app/review/CameraTools.hpp"
#include "app/review/NoteWorldUIElement.hpp"
#include "app/shell/InteractionManager.hpp"
#include "app/shell/menus/RootMenuBase.hpp"
#include "app/shell/ui/BaseUIController.hpp"
#include "app/work/TrekorerSessionManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "platform/room/NetworkView.hpp"
#include "platform/room/RoomClient.hpp"

namespace Zyvo::Tools {

using namespace Engine;
using Shell::InteractionManager;

namespace {
// Null when there is no UI controller, so callers test the result before opening a menu.
Shell::RootMenuBase* RootMenu() {
    Shell::BaseUIController* ui = Shell::BaseUIController::INSTANCE();
    return ui ? ui->RootMenu() : nullptr;
}
}  // namespace

// The component's own network view decides which room the note goes to; without a view the default
// client is used.
Platform::Room::RoomClient& FinalizeIssueMenu::Client() const {
    Platform::Room::NetworkView* view = View();
    return view ? view->Client() : Platform::Room::RoomClient::Default();
}

void FinalizeIssueMenu::Awake() {
    VRMenu::Awake();
    // Taken before UpdateSelectedObject below can overwrite the label; DeselectObject and CleanUp
    // put this text back.
    if (_selectedObjectText) _defaultSelectedObjectText = _selectedObjectText->GetText();
    if (Shell::MenuButtonBase* button = _createIssueButton.Get()) {
        button->Initialize(this);
        if (button->Button) button->Button->onClick.Add(this, "CreateNote", [this] { CreateNote(); });
    }
    InteractionManager* interaction = InteractionManager::INSTANCE();
    if (!interaction) return;
    // The events report later changes, so a selection made before this menu woke is applied by
    // hand. Null leaves the default label in place.
    UpdateSelectedObject(interaction->SelectedObject());
    interaction->OnObjectSelected.Add(
        this, "UpdateSelectedObject",
        [this](Shell::ICollabInteractableObject& o) { UpdateSelectedObject(&o); });
    interaction->OnObjectDeselected.Add(this, "DeselectObject", [this] { DeselectObject(); });
}

// The handlers added in Awake capture a raw this, so they have to be gone before the menu is.
void FinalizeIssueMenu::OnDestroy() {
    if (Shell::MenuButtonBase* button = _createIssueButton.Get()) {
        if (button->Button) button->Button->onClick.RemoveAll(this);
    }
    if (InteractionManager* interaction = InteractionManager::INSTANCE()) {
        interaction->OnObjectSelected.RemoveAll(this);
        interaction->OnObjectDeselected.RemoveAll(this);
    }
    VRMenu::OnDestroy();
}

// The sub menus send no change events to this page, so their values are read again each time it is
// shown. The counts are numbers of chosen entries, not indexes: photos {0, 4} show as "2".
void FinalizeIssueMenu::OnEnable() {
    VRMenu::OnEnable();
    InteractionManager* interaction = InteractionManager::INSTANCE();
    if (_createIssueButton) _createIssueButton->SetInteractable(interaction && interaction->SelectedObject());
    if (_issueTextText && _issueTextSubMenu) _issueTextText->SetText(_issueTextSubMenu->Text());
    if (_imagesText && _issuePhotoList)
        _imagesText->SetText(std::to_string(_issuePhotoList->SelectedAttachmentsIndexes().size()));
    if (_viewsText && _issueViewList)
        _viewsText->SetText(std::to_string(_issueViewList->SelectedAttachmentsIndexes().size()));
}

// Null, or a selection without a scene object, changes nothing here; going back to the default
// state is the work of DeselectObject.
void FinalizeIssueMenu::UpdateSelectedObject(Shell::ICollabInteractableObject* selected) {
    SceneObject* object = Shell::SceneObjectOf(selected);
    if (!object) return;
    if (_selectedObjectText) _selectedObjectText->SetText(object->Name());
    if (_createIssueButton) _createIssueButton->SetInteractable(true);
}

void FinalizeIssueMenu::DeselectObject() {
    if (_selectedObjectText) _selectedObjectText->SetText(_defaultSelectedObjectText);
    if (_createIssueButton) _createIssueButton->SetInteractable(false);
}

// Leaves the create button as it is; OnEnable works its state out again from the selection.
void FinalizeIssueMenu::CleanUp() {
    if (_selectedObjectText) _selectedObjectText->SetText(_defaultSelectedObjectText);
    for (Text* field : {_issueTextText.Get(), _imagesText.Get(), _viewsText.Get()}) {
        if (field) field->SetText("");
    }
}

// The plain statement is a fallback for when no photo went out. With three stored photos and
// chosen indexes {1, 5}, index 1 is sent, 5 is skipped as out of range, and no plain statement
// follows. If 5 were the only choice, the plain one would be sent.
void FinalizeIssueMenu::SendStatements(const std::string& partName, const std::string& noteText) {
    CameraTools* tools = CameraTools::INSTANCE();
    bool sent = false;
    if (_issuePhotoList && _issuePhotoList->HasAttachments() && tools) {
        // Every chosen photo goes out, each with its own statement.
        for (int index : _issuePhotoList->SelectedAttachmentsIndexes()) {
            if (index < 0 || index >= static_cast<int>(tools->LocalPhotosBytes.size())) continue;
            Work::TrekorerSessionManager::SendAnnotationWithAttachmentStatement(
                partName, noteText, tools->LocalPhotosBytes[index], tools->LocalPhotosNames[index]);
            sent = true;
        }
    }
    if (!sent) Work::TrekorerSessionManager::SendAnnotationStatement(partName, noteText);
}

// The payload is an array with the part's name as its first element, which is the form
// IssuePreviewList::OnEvent reads as the issue title. No list is updated directly here: the issue
// is created when the event is received. The room cache keeps the event for members who join
// later.
void FinalizeIssueMenu::SendNotePlayerUI_Event() {
    InteractionManager* interaction = InteractionManager::INSTANCE();
    SceneObject* part = Shell::SceneObjectOf(interaction ? interaction->SelectedObject() : nullptr);
    if (!part) return;
    Client().RaiseEvent(Collaboration::CollabRaiseEventData::CreateNoteEvent,
                        Platform::Room::ValueArray{Platform::Room::Value(part->Name())},
                        Platform::Room::EventReceivers::All, Platform::Room::EventCache::AddToRoomCache);
}

// Does nothing without a selected part. The order matters: everything is sent while the sub menus
// still hold their data, and the clearing comes last.
void FinalizeIssueMenu::CreateNote() {
    InteractionManager* interaction = InteractionManager::INSTANCE();
    SceneObject* part = Shell::SceneObjectOf(interaction ? interaction->SelectedObject() : nullptr);
    if (!part) return;
    // Name and text are copied, so the later steps do not depend on the selection or on the text
    // sub menu, which is emptied below.
    const std::string partName = part->Name();
    const std::string noteText = _issueTextSubMenu ? _issueTextSubMenu->Text() : std::string();

    SendStatements(partName, noteText);
    SendNotePlayerUI_Event();
    if (_noteWorldUIBlueprint) {
        // The room client creates the note from the blueprint's name. It starts at the origin with
        // no rotation and receives the text through its NoteWorldUIElement, if it has one.
        SceneObject* note =
            Client().Instantiate(_noteWorldUIBlueprint->Name(), Vector3(0, 0, 0), Quaternion::Identity());
        if (auto* world = note ? note->GetComponent<NoteWorldUIElement>() : nullptr)
            world->InitializeNote(noteText);
    }

    if (Shell::MenuBase* parent = ParentMenu.Get()) {
        parent->CloseMenu(false);
        parent->ForgetLastSelectedSubMenu();
    }
    // SendStatements reads the chosen photos from the list itself, so this clearing must stay
    // after it.
    if (_issueTextSubMenu) _issueTextSubMenu->CleanUp();
    if (_issuePhotoList) _issuePhotoList->CleanUp();
    if (_issueViewList) _issueViewList->CleanUp();
    CleanUp();
    if (Shell::RootMenuBase* root = RootMenu()) root->OpenNotesMenu();
}

void OpenCreateNoteMenuButton::OnButtonPressed() {
    if (Shell::RootMenuBase* root = RootMenu()) root->OpenCreateNoteMenu();
}

}  // namespace Zyvo::Tools
