#pragma once

#include <vector>

#include "app/collaboration/UserUIElement.hpp"
#include "core/NotCopied.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/Transform.hpp"
#include "engine/graphics/Sprite.hpp"

namespace Zyvo::Shell {
class CollabConnectedEntityBase;
}

namespace Zyvo::Collaboration {

class CollabNetworkManager;
class RelayVoiceManager;

// The paged participants menu: one row per player of the room manager, with the player's kind, colour and
// name, a mute toggle and the gather, teleport and spectate buttons. It keeps no state of its own beyond
// what it shows: players come from the room manager, mute states from the voice manager.
class MeetingUsersList : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(MeetingUsersList, Engine::SceneBehaviour)
public:
    MeetingUsersList() = default;

    Engine::Ref<Engine::Transform> _userElementsParent;
    Engine::Ref<Engine::Button> _nextPageButton;
    Engine::Ref<Engine::Button> _previousPageButton;
    Engine::Ref<Engine::Text> _pageText;
    Engine::Ref<Engine::Sprite> _vrPlayerSprite;
    Engine::Ref<Engine::Sprite> _hololensPlayerSprite;
    Engine::Ref<Engine::Sprite> _spectatorSprite;
    // The scene's room and voice managers; the first ones created when unset.
    Engine::Ref<CollabNetworkManager> _networkManager;
    Engine::Ref<RelayVoiceManager> _voiceManager;

    const std::vector<Engine::Ref<UserUIElement>>& UserUIElements() const { return _userUIElements; }
    int UsersPerPage() const { return _usersPerPage; }
    int AmountOfPages() const { return _amountOfPages; }
    int CurrentPage() const { return _currentPage; }

    void UpdateList();
    void UpdateList(bool ignored) {
        (void)ignored;
        UpdateList();
    }
    void SwitchToPage(int page);
    void ToNextPage() { SwitchToPage(_currentPage + 1); }
    void ToPreviousPage() { SwitchToPage(_currentPage - 1); }
    void UpdateMicToggle(int actorNr, bool isUnmuted);
    void UpdateAllMicToggles(bool isUnmuted);
    void HighlightUserElement(Shell::CollabConnectedEntityBase& targetUser);
    void UnHighlightUserElement();

    // The row actions.
    void ToggleMuteUser(int targetUserActorNr, bool canSpeak);
    void TeleportUserHere(int userToTeleportActorNr);
    void TeleportToUser(Shell::CollabConnectedEntityBase* targetPlayer);
    void SpectateUser(Shell::CollabConnectedEntityBase* targetPlayer);

    void Start() override;
    void OnDestroy() override;

private:
    CollabNetworkManager* NetworkManager() const;
    RelayVoiceManager* VoiceManager() const;
    void FillRow(UserUIElement& row, Shell::CollabConnectedEntityBase& player, int actor);
    static void ClearRowActions(UserUIElement& row);

    // The rows and pages shown; a copy builds its own.
    NotCopied<std::vector<Engine::Ref<UserUIElement>>> _userUIElements;
    NotCopied<int> _usersPerPage;
    NotCopied<int> _amountOfPages;
    NotCopied<int, 1> _currentPage;
    // What Start bound, so that OnDestroy unbinds exactly that.
    NotCopied<Engine::Ref<CollabNetworkManager>> _boundNetworkManager;
    NotCopied<Engine::Ref<RelayVoiceManager>> _boundVoiceManager;
    NotCopied<Engine::Ref<Engine::Object>> _boundMobileController;
    NotCopied<Engine::Ref<Engine::Object>> _boundInteractionManager;
};

}  // namespace Zyvo::Collaboration
