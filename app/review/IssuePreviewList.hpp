#pragma once

#include <optional>
#include <vector>

#include "app/review/Issue.hpp"
#include "app/review/NoteUIElement.hpp"
#include "app/shell/menus/VRMenu.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "platform/room/RoomMember.hpp"

namespace Zyvo::Platform::Room {
class RoomClient;
}

namespace Zyvo::Tools {

// The issue list: every issue filed in the room (room event 3, cached for later joiners), filtered by state
// and shown a page of rows at a time.
class IssuePreviewList : public Shell::VRMenu {
    ZYVO_COMPONENT(IssuePreviewList, Shell::VRMenu)
public:
    Engine::Ref<Engine::Transform> _issuePreviewParent;
    std::vector<Engine::Ref<Engine::Toggle>> _filterToggles;
    Engine::Ref<Engine::Toggle> _filterAllToggle, _filterOpenToggle, _filterClosedToggle, _filterOnHoldToggle,
        _filterDraftToggle;
    Engine::Ref<Engine::Button> _nextPageButton, _previousPageButton;
    Engine::Ref<Engine::Text> _pageText;
    std::vector<Issue> _issues;
    std::vector<Engine::Ref<NoteUIElement>> _userUIElements;
    int _elementsPerPage = 0;
    int _amountOfPages = 1;
    int _currentPage = 1;

    // The member's issues; the application's own unless a test gives another.
    IssueLog* log = &IssueLog::Default();

    void FilterTogglePressed(Engine::Toggle& toggle, bool isOn, std::optional<IssueState> state);
    void FilterIssues(std::optional<IssueState> state);
    void UpdateList();
    void SwitchToPage(int page);
    void ToNextPage() { SwitchToPage(_currentPage + 1); }
    void ToPreviousPage() { SwitchToPage(_currentPage - 1); }
    void CreatePlayerUINote(const std::string& title);
    void OnEvent(const Platform::Room::RoomEvent& event);

    void InitializeSubMenus() override;
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Room::RoomClient& Client() const;
    std::optional<IssueState> _filter;
    Platform::Room::RoomClient* _subscribed = nullptr;
};

}  // namespace Zyvo::Tools
