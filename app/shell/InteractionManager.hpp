#pragma once

#include "app/shell/CollaborationServices.hpp"
#include "core/Event.hpp"
#include "core/NotCopied.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/StaticInstance.hpp"
#include "engine/physics/RaycastHit.hpp"

namespace Zyvo::Shell {

class CollabConnectedEntityBase;

// The front end's interaction manager: turns the front end's input into the session's two selections (the
// selected networked object and the selected player), holds the networked player blueprint that the room
// spawns for the local user, and binds the front end to the room: every room join calls
// InitializeInteractions.
//
// The concrete managers decide at creation whether they take INSTANCE (SetInstance); a later one overwrites
// an earlier one. The instance reads null once its manager is destroyed.
class InteractionManager : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(InteractionManager, Engine::SceneBehaviour)
public:
    static constexpr std::string_view JoinHandlerTag = "InitializeInteractions";

    static InteractionManager* INSTANCE() { return _instance.Get(); }
    static void SetInstance(InteractionManager* manager) { _instance.Set(manager); }

    // The networked player object of this front end; the room join instantiates it by its name.
    Engine::SceneObject* RelayPlayerBlueprint() const { return _relayPlayerBlueprint.Get(); }
    void SetRelayPlayerBlueprint(Engine::SceneObject* blueprint) { _relayPlayerBlueprint = blueprint; }

    // The selected networked object; null when none, or once it has been destroyed.
    ICollabInteractableObject* SelectedObject() const { return _selectedObject.Get(); }
    void SetSelectedObject(ICollabInteractableObject* object);
    // The selected player; null when none or destroyed. (Templates so that this header needs only the
    // player base's declaration.)
    template <class Player = CollabConnectedEntityBase>
    Player* SelectedPlayer() const {
        return dynamic_cast<Player*>(_selectedPlayer.Get());
    }
    template <class Player = CollabConnectedEntityBase>
    void SetSelectedPlayer(Player* player) {
        _selectedPlayer = static_cast<Engine::Component*>(player);
    }
    // The hit that selected the object (front ends that select by a ray); keeps its value after a
    // deselection.
    const Engine::RaycastHit& SelectedObjectHit() const { return _selectedObjectHit; }
    void SetSelectedObjectHit(const Engine::RaycastHit& hit) { _selectedObjectHit = hit; }

    Zyvo::Event<ICollabInteractableObject&> OnObjectSelected;
    Zyvo::Event<> OnObjectDeselected;
    Zyvo::Event<CollabConnectedEntityBase&> OnPlayerSelected;
    Zyvo::Event<> OnPlayerDeselected;

    // The front end's part.
    virtual void InitializeInteractions() = 0;
    virtual void EnableInput() = 0;
    virtual void DisableInput() = 0;
    virtual void ReleaseObject() = 0;
    // A short pulse on the hand that points at the menus; only the VR front end has one, the others ignore
    // it.
    virtual void TriggerHapticPulseOnPointHand(float strength) { (void)strength; }

    // The selection steps: the hit (when given), the object, OnObjectSelected, then, unless the front end
    // takes only the first steps (HoloLens), the ObjectSelected highlight and the root menu's object menu.
    void SelectObject(ICollabInteractableObject& object, const Engine::RaycastHit* hit = nullptr,
                      bool highlightAndOpenMenu = true);
    // The player, OnPlayerSelected, then (unless the front end takes only those) the participants menu.
    template <class Player = CollabConnectedEntityBase>
    void SelectPlayer(Player& player, bool openParticipantsMenu = true) {
        SetSelectedPlayer(&player);
        OnPlayerSelected.Raise(player);
        if (openParticipantsMenu) OpenParticipantsMenu();
    }

    // Clears the object selection: the highlight stops, OnObjectDeselected, the object menu closes. A
    // selection whose object has been destroyed is cleared the same way (without the highlight).
    void DeselectObject();
    // Clears the player selection: OnPlayerDeselected, the participants menu reopens.
    void DeselectPlayer();
    // DeselectObject when the object is the selection.
    void TryDeselectObject(ICollabInteractableObject* object);
    // The front end's ReleaseObject when the object is the live selection.
    void TryReleaseObject(ICollabInteractableObject* object);

    void Start() override;
    void OnDestroy() override;

protected:
    InteractionManager() = default;

    // The root menu's operations; each is skipped, with a warning, while no root menu is assigned.
    static void TryOpenObjectMenu();
    static void TryCloseObjectMenu();
    static void OpenParticipantsMenu();

private:
    inline static Engine::StaticInstance<InteractionManager> _instance;

    Engine::Ref<Engine::SceneObject> _relayPlayerBlueprint;
    NotCopied<Engine::Ref<ICollabInteractableObject>> _selectedObject;
    // Whether an object was selected and not yet deselected: tells a destroyed selection from none.
    NotCopied<bool> _holdsSelection;
    NotCopied<Engine::Ref<Engine::Component>> _selectedPlayer;
    NotCopied<Engine::RaycastHit> _selectedObjectHit;
};

}  // namespace Zyvo::Shell
