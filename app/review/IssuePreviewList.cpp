/*
 * Fills the issue log from room events and shows it through a state filter, one page of rows at a
 * time. An event goes through OnEvent and CreatePlayerUINote into the log; FilterIssues then
 * copies the matching issues into _issues, UpdateList counts the pages and SwitchToPage fills the
 * rows. Toggles enter that chain at FilterIssues and the page buttons at SwitchToPage.
 * InitializeSubMenus supplies the rows and the room subscription.
 */
#include "app/review/IssuePreviewList.hpp"

#include <algorithm>

#include "app/collaboration/CollabRaiseEventData.hpp"
#include "engine/Transform.hpp"
#include "platform/room/NetworkView.hpp"
#include "platform/room/RoomClient.hpp"

namespace Zyvo::Tools {

using namespace Engine;

// Names the room handler, so Remove can find the one that Add registered.
constexpr std::string_view EventTag = "OnEvent";

Platform::Room::RoomClient& IssuePreviewList::Client() const {
    Platform::Room::NetworkView* view = View();
    return view ? view->Client() : Platform::Room::RoomClient::Default();
}

// Each toggle's handler holds its own copy of the toggle pointer and state, since the filters
// table ends with this method. No state means all issues.
void IssuePreviewList::Awake() {
    VRMenu::Awake();
    const std::pair<Ref<Toggle>*, std::optional<IssueState>> filters[] = {
        {&_filterAllToggle, std::nullopt},          {&_filterOpenToggle, IssueState::Open},
        {&_filterClosedToggle, IssueState::Closed}, {&_filterOnHoldToggle, IssueState::OnHold},
        {&_filterDraftToggle, IssueState::Draft},
    };
    for (const auto& [toggle, state] : filters) {
        if (Toggle* t = toggle->Get()) {
            t->onValueChanged.Add(this, "Filter",
                                  [this, t, state](bool on) { FilterTogglePressed(*t, on, state); });
        }
    }
    if (_nextPageButton) _nextPageButton->onClick.Add(this, "Next", [this] { ToNextPage(); });
    if (_previousPageButton) _previousPageButton->onClick.Add(this, "Previous", [this] { ToPreviousPage(); });
    if (Toggle* all = _filterAllToggle.Get()) {
        // A toggle reports only real changes: switch it off quietly so switching it on applies the filter.
        all->SetIsOnWithoutNotify(false);
        all->SetIsOn(true);
    }
}

// The room handler is removed through _subscribed, the client it was added to, and not through a
// fresh Client() lookup that might give another one.
void IssuePreviewList::OnDestroy() {
    for (const Ref<Toggle>& toggle : _filterToggles) {
        if (toggle) toggle->onValueChanged.RemoveAll(this);
    }
    for (Ref<Toggle>* toggle : {&_filterAllToggle, &_filterOpenToggle, &_filterClosedToggle,
                                &_filterOnHoldToggle, &_filterDraftToggle}) {
        if (*toggle) (*toggle)->onValueChanged.RemoveAll(this);
    }
    if (_nextPageButton) _nextPageButton->onClick.RemoveAll(this);
    if (_previousPageButton) _previousPageButton->onClick.RemoveAll(this);
    if (_subscribed) _subscribed->OnRoomEvent.Remove(this, EventTag);
    VRMenu::OnDestroy();
}

// Can run again: the rows are rebuilt and the old subscription is dropped before the new one, so
// an event is not handled twice.
void IssuePreviewList::InitializeSubMenus() {
    VRMenu::InitializeSubMenus();
    _userUIElements.clear();
    if (Transform* parent = _issuePreviewParent.Get()) {
        // The number of child objects sets the page size. A child without a NoteUIElement still
        // takes a slot, which SwitchToPage passes over.
        _elementsPerPage = static_cast<int>(parent->ChildCount());
        for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
            _userUIElements.emplace_back(parent->GetChild(i).GetComponent<NoteUIElement>());
        }
    }
    if (_subscribed) _subscribed->OnRoomEvent.Remove(this, EventTag);
    _subscribed = &Client();
    // A closed panel may go without ever waking, so without its OnDestroy: the handler checks it still lives.
    _subscribed->OnRoomEvent.Add(this, EventTag,
                                 [self = Ref<IssuePreviewList>(this)](const Platform::Room::RoomEvent& e) {
                                     if (IssuePreviewList* list = self.Get()) list->OnEvent(e);
                                 });
    // The rows are known only now; show them as the filter stands.
    UpdateList();
}

// The active toggle is locked so that pressing it again cannot leave the list without a filter.
// Switching the others off calls this method again with isOn false, which the first line ends.
void IssuePreviewList::FilterTogglePressed(Toggle& toggle, bool isOn, std::optional<IssueState> state) {
    if (!isOn) return;
    toggle.SetInteractable(false);
    for (const Ref<Toggle>& other : _filterToggles) {
        if (!other || other.Get() == &toggle) continue;
        other->SetIsOn(false);
        other->SetInteractable(true);
    }
    FilterIssues(state);
}

// Works on copies taken from the log, which itself stays complete, so any filter can be applied
// later.
void IssuePreviewList::FilterIssues(std::optional<IssueState> state) {
    _filter = state;
    _issues.clear();
    for (const Issue& issue : log->Issues()) {
        if (!state || issue.State == *state) _issues.push_back(issue);
    }
    UpdateList();
}

void IssuePreviewList::UpdateList() {
    const int count = static_cast<int>(_issues.size());
    // At least 1, because the list can be updated before the rows are known and the next line
    // divides by it. It rounds up: 7 issues on 3 rows give (7 + 2) / 3 = 3 pages, and an empty
    // list still counts as one page.
    const int per = std::max(_elementsPerPage, 1);
    _amountOfPages = std::max(1, (count + per - 1) / per);
    // A narrower filter may leave fewer pages than the current number; the list then starts again
    // at page 1.
    SwitchToPage(_currentPage > _amountOfPages ? 1 : _currentPage);
}

// Does not clamp the page: the range 1 to _amountOfPages is kept by UpdateList and by disabling
// the buttons at both ends.
void IssuePreviewList::SwitchToPage(int page) {
    _currentPage = page;
    if (_previousPageButton) _previousPageButton->SetInteractable(page > 1);
    if (_nextPageButton) _nextPageButton->SetInteractable(page < _amountOfPages);
    // Rows and pages both come from the filtered list, so every page shows what it counts.
    for (int i = 0; i < static_cast<int>(_userUIElements.size()); ++i) {
        NoteUIElement* row = _userUIElements[i].Get();
        if (!row) continue;
        // Pages count from 1 and rows from 0: with 3 rows, row 1 of page 2 shows issue 3 + 1 = 4
        // of the filtered list. Rows past the end are hidden.
        const int at = (page - 1) * _elementsPerPage + i;
        const bool shown = at >= 0 && at < static_cast<int>(_issues.size());
        if (shown) row->SetNoteContents(_issues[at].Index, _issues[at].Title);
        row->GetSceneObject().SetActive(shown);
    }
    if (_pageText) {
        std::string label = std::to_string(_currentPage);
        label.append(" / ").append(std::to_string(_amountOfPages));
        _pageText->SetText(std::move(label));
    }
}

void IssuePreviewList::CreatePlayerUINote(const std::string& title) {
    log->Create(title);
    // The current filter is applied again, so a new issue shows where it belongs.
    FilterIssues(_filter);
}

// Other event codes, and payloads that are not an array starting with a string, are ignored.
// FinalizeIssueMenu sends the part's name there, and it becomes the title.
void IssuePreviewList::OnEvent(const Platform::Room::RoomEvent& event) {
    if (event.code != Collaboration::CollabRaiseEventData::CreateNoteEvent) return;
    const auto* content = event.content.TryGet<Platform::Room::ValueArray>();
    if (!content || content->empty()) return;
    const auto* title = content->front().TryGet<std::string>();
    if (title) CreatePlayerUINote(*title);
}

}  // namespace Zyvo::Tools
