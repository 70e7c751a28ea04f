/*
 * Fills a fixed set of row elements with one page of the connected players and turns clicks on a
 * row into calls to the room manager, the voice manager or the local player. Start binds the
 * events and collects the rows, then UpdateList works out the page count and SwitchToPage assigns
 * players to rows through FillRow. Rows are reused for different players, so their listeners are
 * cleared before new ones are added. Mute and highlight events change the affected rows directly,
 * without a rebuild.
 */
#include "app/collaboration/MeetingUsersList.hpp"

#include <cmath>
#include <string>

#include "app/collaboration/CollabNetworkManager.hpp"
#include "app/collaboration/RelayVoiceManager.hpp"
#include "app/collaboration/RoomCalls.hpp"
#include "app/shell/CollabConnectedEntityBase.hpp"
#include "app/shell/CollabHololensPlayer.hpp"
#include "app/shell/CollabStandalonePlayer.hpp"
#include "app/shell/CollabVRPlayer.hpp"
#include "app/shell/InteractionManager.hpp"
#include "app/shell/MobileController.hpp"

namespace Zyvo::Collaboration {
namespace {

constexpr std::string_view HandlerTag = "MeetingUsersList";

// Null when there is no such controller or when it is of another kind, so callers test the result
// before using it.
Shell::MobileController* PhoneController() {
    return dynamic_cast<Shell::MobileController*>(Shell::NonXRController::INSTANCE());
}

void SetVisible(Engine::Component* component, bool visible) {
    if (component) component->GetSceneObject().SetActive(visible);
}

void SetInteractable(Engine::Selectable* control, bool interactable) {
    if (control) control->SetInteractable(interactable);
}

}  // namespace

// Prefers the manager assigned in the scene and otherwise asks for the global instance. The lookup
// runs on each call and can give a different answer later, which is why Start records the manager
// it actually bound.
CollabNetworkManager* MeetingUsersList::NetworkManager() const {
    if (CollabNetworkManager* manager = _networkManager.Get()) return manager;
    return CollabNetworkManager::INSTANCE();
}

RelayVoiceManager* MeetingUsersList::VoiceManager() const {
    if (RelayVoiceManager* voice = _voiceManager.Get()) return voice;
    return RelayVoiceManager::INSTANCE();
}

// Each source is optional: one that is absent at this moment is skipped and gets no handler. The
// rows must be collected before the closing UpdateList, because their number is the page size that
// the page count is divided by.
void MeetingUsersList::Start() {
    if (Shell::MobileController* phone = PhoneController()) {
        phone->OnARToggled.Add(this, HandlerTag, [this](bool) { UpdateList(); });
        _boundMobileController = phone;
    }
    if (CollabNetworkManager* manager = NetworkManager()) {
        manager->_OnPlayerColorsSynced.Add(this, HandlerTag, [this] { UpdateList(); });
        _boundNetworkManager = manager;
    }
    if (RelayVoiceManager* voice = VoiceManager()) {
        voice->ToggleAllParticipantsEvent.Add(this, HandlerTag,
                                              [this](bool canSpeak) { UpdateAllMicToggles(canSpeak); });
        voice->ToggleParticipantEvent.Add(
            this, HandlerTag, [this](int actor, bool canSpeak) { UpdateMicToggle(actor, canSpeak); });
        _boundVoiceManager = voice;
    }
    if (Engine::Button* next = _nextPageButton.Get())
        next->onClick.Add(this, HandlerTag, [this] { ToNextPage(); });
    if (Engine::Button* previous = _previousPageButton.Get())
        previous->onClick.Add(this, HandlerTag, [this] { ToPreviousPage(); });
    if (Shell::InteractionManager* interactions = Shell::InteractionManager::INSTANCE()) {
        interactions->OnPlayerSelected.Add(
            this, HandlerTag,
            [this](Shell::CollabConnectedEntityBase& player) { HighlightUserElement(player); });
        interactions->OnPlayerDeselected.Add(this, HandlerTag, [this] { UnHighlightUserElement(); });
        _boundInteractionManager = interactions;
    }
    // One slot per direct child of the parent, in child order. A child without a UserUIElement
    // still takes a slot and counts towards the page size, so code that walks the rows checks each
    // one for null.
    _userUIElements.clear();
    if (Engine::Transform* parent = _userElementsParent.Get()) {
        for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
            _userUIElements.emplace_back(parent->GetChild(i).GetSceneObject().GetComponent<UserUIElement>());
        }
    }
    _usersPerPage = static_cast<int>(_userUIElements.size());
    UpdateList();
}

// Works from the references stored by Start instead of looking the managers up again, so handlers
// are removed from the same objects they were added to. The phone controller and the interaction
// manager are stored as plain engine objects and have to be cast back first.
void MeetingUsersList::OnDestroy() {
    if (auto* phone = dynamic_cast<Shell::MobileController*>(_boundMobileController.Get()))
        phone->OnARToggled.RemoveAll(this);
    if (CollabNetworkManager* manager = _boundNetworkManager.Get())
        manager->_OnPlayerColorsSynced.RemoveAll(this);
    if (RelayVoiceManager* voice = _boundVoiceManager.Get()) {
        voice->ToggleAllParticipantsEvent.RemoveAll(this);
        voice->ToggleParticipantEvent.RemoveAll(this);
    }
    if (Engine::Button* next = _nextPageButton.Get()) next->onClick.RemoveAll(this);
    if (Engine::Button* previous = _previousPageButton.Get()) previous->onClick.RemoveAll(this);
    if (auto* interactions = dynamic_cast<Shell::InteractionManager*>(_boundInteractionManager.Get())) {
        interactions->OnPlayerSelected.RemoveAll(this);
        interactions->OnPlayerDeselected.RemoveAll(this);
    }
}

void MeetingUsersList::UpdateList() {
    const CollabNetworkManager* manager = NetworkManager();
    const std::size_t players = manager ? manager->ConnectedEntities().size() : 0;
    // Rounds up so that a partly filled last page counts: 7 players on 3 rows give ceil(2.33) = 3
    // pages. Without rows the count is 0, which also avoids a division by zero.
    _amountOfPages =
        _usersPerPage > 0
            ? static_cast<int>(std::ceil(static_cast<float>(players) / static_cast<float>(_usersPerPage)))
            : 0;
    // Stays on the current page while it still exists. If players leave and page 3 of 3 becomes
    // one of 2, the list returns to page 1; with no players it also shows page 1, with its rows
    // cleared.
    SwitchToPage(_currentPage <= _amountOfPages ? _currentPage : 1);
    if (Engine::Text* text = _pageText.Get()) {
        text->SetText(std::to_string(_currentPage) + " / " + std::to_string(_amountOfPages));
    }
}

// The page number is 1-based and is not clamped here. Disabling the previous button on page 1 and
// the next button on the last page is what keeps button clicks within range.
void MeetingUsersList::SwitchToPage(int page) {
    _currentPage = page;
    SetInteractable(_previousPageButton.Get(), page > 1);
    SetInteractable(_nextPageButton.Get(), page < _amountOfPages);

    // Copied into a vector because the page is cut out by position, while the manager's entries
    // are found by actor number.
    std::vector<std::pair<int, Shell::CollabConnectedEntityBase*>> players;
    if (const CollabNetworkManager* manager = NetworkManager()) {
        for (const auto& [actor, ref] : manager->ConnectedEntities()) players.emplace_back(actor, ref.Get());
    }
    // With 4 rows, page 2 starts at player 4. If there are 6 players, rows 0 and 1 are filled and
    // i stops at 2. The test for start >= 0 keeps a page below 1 from indexing before the first
    // player.
    const long start = static_cast<long>(page - 1) * _usersPerPage;
    int i = 0;
    for (; i < _usersPerPage && start >= 0 && start + i < static_cast<long>(players.size()); ++i) {
        UserUIElement* row = _userUIElements[static_cast<std::size_t>(i)].Get();
        auto [actor, player] = players[static_cast<std::size_t>(start + i)];
        if (!row) continue;
        if (player) {
            FillRow(*row, *player, actor);
        } else {
            // The entry exists but its player object is gone: the row loses its actions, yet keeps
            // the actor number so that UpdateMicToggle can still find it.
            ClearRowActions(*row);
            row->ActorNr = actor;
        }
        row->GetSceneObject().SetActive(true);
    }
    // Carries on with the i left by the loop above, so exactly the unfilled rows are emptied.
    // Resetting ActorNr keeps a hidden row from matching the mute and highlight lookups of the
    // player it showed before.
    for (; i < _usersPerPage; ++i) {
        UserUIElement* row = _userUIElements[static_cast<std::size_t>(i)].Get();
        if (!row) continue;
        ClearRowActions(*row);
        row->GetSceneObject().SetActive(false);
        row->Highlight(false);
        row->ActorNr = UserUIElement::NoActor;
    }
}

void MeetingUsersList::FillRow(UserUIElement& row, Shell::CollabConnectedEntityBase& player, int actor) {
    auto* vrPlayer = dynamic_cast<Shell::CollabVRPlayer*>(&player);
    if (Engine::Image* icon = row.UserIcon()) {
        Engine::Color color = player.GetPlayerColor();
        // The icon takes the player's colour but a fixed opacity, whatever alpha the colour came
        // with.
        color.a = 0.6f;
        icon->color = color;
        if (vrPlayer) {
            icon->SetSprite(_vrPlayerSprite.Get());
        } else if (dynamic_cast<Shell::CollabHololensPlayer*>(&player)) {
            icon->SetSprite(_hololensPlayerSprite.Get());
        } else if (dynamic_cast<Shell::CollabStandalonePlayer*>(&player)) {
            icon->SetSprite(_spectatorSprite.Get());
        }
    }
    const CollabNetworkManager* manager = NetworkManager();
    const Platform::Room::RoomClient* client = manager ? &manager->Client() : nullptr;
    // The nickname comes from the room's member list, not from the player object; an actor not
    // found there gets an empty name.
    const Platform::Room::RoomMember* member = client ? client->FindMember(actor) : nullptr;
    if (Engine::Text* name = row.UserName()) name->SetText(member ? member->nickname : std::string());
    row.ActorNr = actor;
    const Shell::InteractionManager* interactions = Shell::InteractionManager::INSTANCE();
    // The highlight is derived again from the current selection, so it survives a page change or a
    // list refresh.
    row.Highlight(interactions && interactions->SelectedPlayer() == &player);

    // Must come before the listeners are added below; otherwise a reused row would also act on the
    // player it showed earlier, and each refresh would add another copy.
    ClearRowActions(row);
    // Muting, gathering and teleporting make no sense towards oneself, so these controls are
    // disabled on the local player's row. Without a client no row counts as the own one.
    const bool own = client && actor == client->LocalActorNumber();
    SetInteractable(row.ToggleMute(), !own);
    SetInteractable(row.GatherButton(), !own);
    SetInteractable(row.TeleportButton(), !own);
    if (own) {
        SetVisible(row.SpectateButton(), false);
    } else {
        // The listeners hold references and look them up when clicked, as the list or the player
        // may be destroyed while the row's listener still exists.
        Engine::Ref<MeetingUsersList> list(this);
        Engine::Ref<Shell::CollabConnectedEntityBase> target(&player);
        if (Engine::Toggle* mute = row.ToggleMute()) {
            // The toggle is on when the user is muted, while ToggleMuteUser expects whether the
            // user may speak, hence the negation: switching it on passes false.
            mute->onValueChanged.Add([list, actor](bool isOn) {
                if (MeetingUsersList* l = list.Get()) l->ToggleMuteUser(actor, !isOn);
            });
        }
        if (Engine::Button* gather = row.GatherButton()) {
            gather->onClick.Add([list, actor] {
                if (MeetingUsersList* l = list.Get()) l->TeleportUserHere(actor);
            });
        }
        if (Engine::Button* teleport = row.TeleportButton()) {
            teleport->onClick.Add([list, target] {
                if (MeetingUsersList* l = list.Get()) l->TeleportToUser(target.Get());
            });
        }
        if (Engine::Button* spectate = row.SpectateButton()) {
            spectate->onClick.Add([list, target] {
                if (MeetingUsersList* l = list.Get()) l->SpectateUser(target.Get());
            });
        }
        const Shell::MobileController* phone = PhoneController();
        const bool localIsStandalone =
            manager && dynamic_cast<Shell::CollabStandalonePlayer*>(manager->LocalPlayer()) != nullptr;
        // Spectating is offered only when the row shows a VR player, the local player is a
        // standalone one and the phone controller is present with AR off. This dependency is why
        // Start rebuilds the list when AR is toggled.
        SetVisible(row.SpectateButton(), vrPlayer && localIsStandalone && phone && !phone->UseAR());
    }
    // Applies to the own row as well. A user shows as muted when everyone is muted or when listed
    // individually; without a voice manager the toggle is off.
    if (Engine::Toggle* mute = row.ToggleMute()) {
        const RelayVoiceManager* voice = VoiceManager();
        mute->SetIsOn(voice && (voice->AllParticipantsMuted() || voice->MutedParticipants().contains(actor)));
    }
}

// Uses Clear and not RemoveAll(this) because FillRow adds its listeners without an owner. This
// removes every listener on these four controls, including any added elsewhere.
void MeetingUsersList::ClearRowActions(UserUIElement& row) {
    if (Engine::Toggle* mute = row.ToggleMute()) mute->onValueChanged.Clear();
    if (Engine::Button* gather = row.GatherButton()) gather->onClick.Clear();
    if (Engine::Button* teleport = row.TeleportButton()) teleport->onClick.Clear();
    if (Engine::Button* spectate = row.SpectateButton()) spectate->onClick.Clear();
}

// A user on another page has no matching row and nothing happens; FillRow reads the mute state
// from the voice manager once that page is shown.
void MeetingUsersList::UpdateMicToggle(int actorNr, bool isUnmuted) {
    for (const auto& ref : _userUIElements) {
        UserUIElement* row = ref.Get();
        if (!row || row->ActorNr != actorNr) continue;
        if (Engine::Toggle* mute = row->ToggleMute()) mute->SetIsOn(!isUnmuted);
    }
}

void MeetingUsersList::UpdateAllMicToggles(bool isUnmuted) {
    for (const auto& ref : _userUIElements) {
        UserUIElement* row = ref.Get();
        if (!row) continue;
        if (Engine::Toggle* mute = row->ToggleMute()) mute->SetIsOn(!isUnmuted);
    }
}

// Sets every row, not just the match, so the previously highlighted one is switched off in the
// same pass.
void MeetingUsersList::HighlightUserElement(Shell::CollabConnectedEntityBase& targetUser) {
    for (const auto& ref : _userUIElements) {
        if (UserUIElement* row = ref.Get()) row->Highlight(row->ActorNr == targetUser._ID);
    }
}

void MeetingUsersList::UnHighlightUserElement() {
    for (const auto& ref : _userUIElements) {
        if (UserUIElement* row = ref.Get()) row->Highlight(false);
    }
}

void MeetingUsersList::ToggleMuteUser(int targetUserActorNr, bool canSpeak) {
    if (RelayVoiceManager* voice = VoiceManager())
        voice->ToggleMicSpecificParticipant(targetUserActorNr, canSpeak);
}

// Sends the actor to move first and the local actor, as the destination, second. The call goes to
// the other members only, since the user to be moved is never the local one: that button is
// disabled on the own row.
void MeetingUsersList::TeleportUserHere(int userToTeleportActorNr) {
    CollabNetworkManager* manager = NetworkManager();
    Platform::Room::NetworkView* view = manager ? manager->View() : nullptr;
    if (!view) return;
    view->Call(RoomCalls::TeleportPlayerToPlayer, Platform::Room::CallTarget::Others,
               std::int32_t{userToTeleportActorNr}, std::int32_t{manager->Client().LocalActorNumber()});
}

void MeetingUsersList::TeleportToUser(Shell::CollabConnectedEntityBase* targetPlayer) {
    if (CollabNetworkManager* manager = NetworkManager()) manager->TeleportToPlayer(targetPlayer);
}

// Both casts must succeed: the local player has to be standalone and the target a VR player. A
// null target fails its cast too, so the request is then dropped silently.
void MeetingUsersList::SpectateUser(Shell::CollabConnectedEntityBase* targetPlayer) {
    CollabNetworkManager* manager = NetworkManager();
    auto* local = manager ? dynamic_cast<Shell::CollabStandalonePlayer*>(manager->LocalPlayer()) : nullptr;
    auto* vrPlayer = dynamic_cast<Shell::CollabVRPlayer*>(targetPlayer);
    if (local && vrPlayer) local->SpectatePlayer(*vrPlayer);
}

}  // namespace Zyvo::Collaboration
