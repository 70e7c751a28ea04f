#pragma once

#include <istream>
#include <map>
#include <optional>
#include <string>

#include "engine/Quaternion.hpp"
#include "engine/Vector2.hpp"
#include "engine/Vector3.hpp"
#include "platform/xr/InputDevice.hpp"
#include "platform/xr/KeyCode.hpp"

namespace Zyvo::FrontEnd {

// One step of a scripted run, applied at the start of its frame.
struct InputStep {
    enum class Kind {
        Key,
        MouseButton,
        MouseMove,
        Scroll,
        Trigger,
        Grip,
        Button,
        Touch,
        WaitPlayers,
        Status,
        Quit,
        Pose,
        Thumbstick,
        ThumbstickClick
    };
    enum class Hand { Left, Right };
    // What a pose step moves.
    enum class Tracked { Head, Left, Right };
    enum class Phase { Begin, Move, End };
    int frame = 0;
    int line = 0;
    Kind kind = Kind::Quit;
    Platform::Xr::KeyCode key = Platform::Xr::KeyCode::None;
    int button = 0;  // mouse button; the finger of a touch
    char controllerButton = 'a';
    Hand hand = Hand::Right;
    Phase phase = Phase::Begin;
    bool down = false;
    Engine::Vector2 position;  // also a thumbstick's push
    // A pose step: where the device goes in the rig's tracking space, turned to `rotation` when given (else
    // it keeps its turn), reached evenly over `over` frames starting with its own.
    Tracked tracked = Tracked::Head;
    Engine::Vector3 at;
    std::optional<Engine::Quaternion> rotation;
    int over = 1;
    int players = 0;  // the players a wait waits for
};

// Where a tracked device is and how it is turned, in the rig's tracking space.
struct DevicePose {
    Engine::Vector3 position;
    Engine::Quaternion rotation = Engine::Quaternion::Identity();
};

// The simulated controllers a script's trigger, grip and button steps press.
struct Controllers {
    Platform::Xr::InputDevice left;
    Platform::Xr::InputDevice right;
    // The headset a head pose step moves (invalid where there is none), and where each device rests before
    // the script first poses it.
    Platform::Xr::InputDevice head = {};
    // Tracked hands without controllers: a script poses them and presses nothing.
    bool handsOnly = false;
    DevicePose leftRest, rightRest, headRest;
};

// The input of a headless run, one step a line:
//   <frame> key <name> down|up       (a letter, a digit, or Space, Return, Escape, Tab, LeftShift, UpArrow,
//   F1, ...) <frame> mouse <button> down|up   (0 left, 1 right, 2 middle) <frame> move <x> <y> (pixels)
//   <frame> scroll <notches>
//   <frame> trigger left|right down|up
//   <frame> grip left|right down|up
//   <frame> button a|b|x|y down|up   (a and b on the right controller, x and y on the left)
//   <frame> touch <finger> begin|move|end <x> <y>
//   <frame> thumbstick left|right down|up  (the stick's click)
//   <frame> thumbstick left|right <x> <y>  (the stick pushed, each from -1 to 1; 0 0 lets it go)
//   <frame> pose head|left|right <x> <y> <z> [turn <rx> <ry> <rz>] [over <frames>]
//                                     (metres in the rig's tracking space; degrees about x, y and z as the
//                                     engine's Euler angles; without turn the device keeps its turn; over N
//                                     moves it there evenly in N frames, the step's own first, from where it
//                                     is at the step's frame; a later step of that device takes over)
//   <frame> wait players <n>         (the script stands still here until the room shows n players and the
//                                     loading screen is gone; the steps after it keep their distance to it)
//   <frame> status                   (prints the status lines now)
//   <frame> quit
// Blank lines and lines starting with '#' are skipped. A line that cannot be read, or a touch of a finger
// that is already down (begin) or not down (move, end), is an error naming the line.
class InputScript {
public:
    static InputScript Parse(std::istream& in);
    // Applies the steps of that frame and the poses of moves under way; true when one of them is quit.
    // Controller and pose steps need the controllers (a head pose, the headset among them).
    bool Apply(int frame, const Controllers* controllers = nullptr) const;
    // The players a wait step of that frame waits for, or 0.
    int PlayersAwaitedAt(int frame) const;
    // Whether a status step is at that frame.
    bool StatusAt(int frame) const;
    // The first step that presses, pushes or poses a controller or the headset, or null.
    const InputStep* FirstControllerStep() const;
    // The first step that presses or pushes a controller (a trigger, grip, button or thumbstick), or null.
    const InputStep* FirstPressStep() const;
    // Where the script has put the device by that frame (`rest` before its first pose step).
    DevicePose PoseAt(InputStep::Tracked tracked, int frame, DevicePose rest) const;
    const std::multimap<int, InputStep>& Steps() const { return _steps; }

private:
    void ApplyPoses(int frame, const Controllers* controllers) const;

    std::multimap<int, InputStep> _steps;
};

}  // namespace Zyvo::FrontEnd
