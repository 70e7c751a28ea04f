#pragma once

#include "app/shell/InteractionManager.hpp"
#include "core/NotCopied.hpp"

namespace Zyvo::Shell {

class CollabStandalonePlayer;

// The phone and tablet front end: a single tap selects the touched object or player; a touch that begins on
// the selected object drags it with the remote grab until that finger lifts. Takes INSTANCE on Android
// without a running headset display.
class MobileInteractionManager : public InteractionManager {
    ZYVO_COMPONENT(MobileInteractionManager, InteractionManager)
public:
    MobileInteractionManager() = default;

    void InitializeInteractions() override;
    void EnableInput() override { _inputEnabled = true; }
    void DisableInput() override { _inputEnabled = false; }
    void ReleaseObject() override;

    // Clears both selections and selects what the first touch's ray hits.
    void InteractFromTouch();
    // Starts dragging when the first touch's ray hits the selected object.
    void TryDragObject(int fingerId);

    bool InputEnabled() const { return _inputEnabled; }
    int DragObjectFingerId() const { return _dragObjectfingerID; }
    CollabStandalonePlayer* SpectatorBehaviour() const;

    void Awake() override;
    void Update() override;

private:
    NotCopied<Engine::Ref<CollabStandalonePlayer>> _spectatorBehaviour;
    NotCopied<bool> _inputEnabled;
    NotCopied<int, -1> _dragObjectfingerID;
    NotCopied<bool> _wasPointerOverEventSystemObject;
    // A second finger touched since the screen was last free of fingers.
    NotCopied<bool> _multiFingerGesture;
};

}  // namespace Zyvo::Shell
