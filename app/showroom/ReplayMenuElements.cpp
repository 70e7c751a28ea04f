/*
 * Keeps the recorder's menu elements in step with the replay manager and passes their clicks on to
 * it. State flows in through Follow: one update is bound to a start and a stop event and reads the
 * manager's current state afresh each time. Clicks flow out as recording, replay, pause or chapter
 * calls on the manager. The manager is looked up again at every use, and without one no such call
 * is made.
 */
#include "app/showroom/ReplayMenuElements.hpp"

#include "app/showroom/ZyvoReplayManager.hpp"

namespace Zyvo::ZyvoReplay {

// Neither event passes a value, so `update` must read the state itself. Without a manager nothing
// is bound, yet `update` still runs once when `runNow` is set.
void ReplayMenuToggle::Follow(bool recording, std::function<void()> update, bool runNow) {
    ZyvoReplayManager* manager = ZyvoReplayManager::INSTANCE();
    if (manager) {
        auto& start = recording ? manager->OnStartRecording : manager->OnStartReplaying;
        auto& stop = recording ? manager->OnStopRecording : manager->OnStopReplaying;
        start.Add(this, "Follow", update);
        stop.Add(this, "Follow", update);
        (recording ? _followsRecording : _followsReplaying) = true;
    }
    if (runNow) update();
}

void ReplayMenuToggle::OnDestroy() {
    if (ZyvoReplayManager* manager = ZyvoReplayManager::INSTANCE()) {
        // The flags limit the removal to the event pairs that Follow really bound.
        if (_followsRecording)
            manager->OnStartRecording.RemoveAll(this), manager->OnStopRecording.RemoveAll(this);
        if (_followsReplaying)
            manager->OnStartReplaying.RemoveAll(this), manager->OnStopReplaying.RemoveAll(this);
    }
    MenuToggleBase::OnDestroy();
}

namespace {
// Without a manager both tests give false, so an update that enables on `!Replaying()` leaves its
// element enabled.
bool Replaying() { return ZyvoReplayManager::INSTANCE() && ZyvoReplayManager::INSTANCE()->IsReplaying(); }
bool Recording() { return ZyvoReplayManager::INSTANCE() && ZyvoReplayManager::INSTANCE()->IsRecording(); }
}  // namespace

void RecordToggle::Awake() {
    MenuToggleBase::Awake();
    Follow(false, [this] { SetInteractable(!Replaying()); });
}

// A click always asks for the opposite of the recorder's reported state.
void RecordToggle::OnToggleValueChanged(bool isOn) {
    ZyvoReplayManager* manager = ZyvoReplayManager::INSTANCE();
    if (!manager) return;
    if (isOn != manager->IsRecording()) {
        manager->SetIsRecording(isOn);
    } else if (Toggle) {
        // The toggle was out of step: with recording running and `isOn` true, it is flipped to
        // false, the value that differs from the recorder's state.
        Toggle->SetIsOn(!isOn);
    }
}

void ReplayToggle::Start() {
    Follow(true, [this] { SetInteractable(!Recording()); });
    // Both Follow calls run their update at once, so the controls start out matching the manager's
    // state.
    Follow(false, [this] {
        for (auto& control : _replayUI)
            if (control) control->SetInteractable(Replaying());
    });
}

void ReplayToggle::OnToggleValueChanged(bool isOn) {
    ZyvoReplayManager* manager = ZyvoReplayManager::INSTANCE();
    if (!manager) return;
    if (isOn != manager->IsReplaying()) {
        MenuToggleBase::OnToggleValueChanged(isOn);
        manager->SetIsReplaying(isOn);
        if (_recordButton) _recordButton->SetInteractable(!isOn);
    } else if (Toggle) {
        Toggle->SetIsOn(!isOn);
    }
}

void PlayPauseRecordingToggle::Awake() {
    MenuToggleBase::Awake();
    // No update runs now: the toggle keeps its initial value until a replay starts or stops.
    Follow(
        false,
        [this] {
            if (Toggle) Toggle->SetIsOn(Replaying());
        },
        false);
}

void PlayPauseRecordingToggle::OnToggleValueChanged(bool isOn) {
    MenuToggleBase::OnToggleValueChanged(isOn);
    if (ZyvoReplayManager* manager = ZyvoReplayManager::INSTANCE()) manager->PlayPauseReplayRequest(isOn);
}

void ToReplayChapterButton::OnButtonPressed() {
    ZyvoReplayManager* manager = ZyvoReplayManager::INSTANCE();
    if (!manager) return;
    if (_chapter == Chapter::Next) {
        manager->ToNextChapterRequest();
    } else if (_chapter == Chapter::Previous) {
        manager->ToPreviousChapterRequest();
    }
}

}  // namespace Zyvo::ZyvoReplay
