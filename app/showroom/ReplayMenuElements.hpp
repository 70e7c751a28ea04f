#pragma once

#include <vector>

#include "app/shell/menus/MenuButtonBase.hpp"
#include "app/shell/menus/MenuToggleBase.hpp"
#include "engine/ui/Selectable.hpp"

namespace Zyvo::ZyvoReplay {

class ZyvoReplayManager;

// The menu elements of the recorder's remote control. Each expects the replay manager to exist when it is
// created or started, and removes its bindings from it when it goes.
class ReplayMenuToggle : public Shell::MenuToggleBase {
    ZYVO_COMPONENT(ReplayMenuToggle, Shell::MenuToggleBase)
public:
    void OnDestroy() override;

protected:
    // Runs `update` whenever the manager raises the two events of recording (or of replaying), and now.
    void Follow(bool recording, std::function<void()> update, bool runNow = true);

private:
    bool _followsRecording = false;
    bool _followsReplaying = false;
};

// Starts and stops recording; not interactable while a replay runs.
class RecordToggle : public ReplayMenuToggle {
    ZYVO_COMPONENT(RecordToggle, ReplayMenuToggle)
public:
    void Awake() override;
    void OnToggleValueChanged(bool isOn) override;
};

// Starts and stops replaying; not interactable while recording; enables the replay controls while replaying.
class ReplayToggle : public ReplayMenuToggle {
    ZYVO_COMPONENT(ReplayToggle, ReplayMenuToggle)
public:
    Engine::Ref<Engine::Selectable> _recordButton;
    std::vector<Engine::Ref<Engine::Selectable>> _replayUI;

    void Start() override;
    void OnToggleValueChanged(bool isOn) override;
};

// Plays and pauses the replay; shows on while a replay runs.
class PlayPauseRecordingToggle : public ReplayMenuToggle {
    ZYVO_COMPONENT(PlayPauseRecordingToggle, ReplayMenuToggle)
public:
    void Awake() override;
    void OnToggleValueChanged(bool isOn) override;
};

enum class Chapter { Next = 0, Previous = 1 };

class ToReplayChapterButton : public Shell::MenuButtonBase {
    ZYVO_COMPONENT(ToReplayChapterButton, Shell::MenuButtonBase)
public:
    Chapter _chapter = Chapter::Next;
    void OnButtonPressed() override;
};

}  // namespace Zyvo::ZyvoReplay
