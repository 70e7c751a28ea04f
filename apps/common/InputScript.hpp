#pragma once

#include <istream>
#include <map>
#include <string>

#include "engine/Vector2.hpp"
#include "platform/xr/InputDevice.hpp"
#include "platform/xr/KeyCode.hpp"

namespace Zyvo::FrontEnd {

// One step of a scripted run, applied at the start of its frame.
struct InputStep {
    enum class Kind { Key, MouseButton, MouseMove, Scroll, Trigger, Grip, Button, Touch, Quit };
    enum class Hand { Left, Right };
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
    Engine::Vector2 position;
};

// The simulated controllers a script's trigger, grip and button steps press.
struct Controllers {
    Platform::Xr::InputDevice left;
    Platform::Xr::InputDevice right;
};

// The input of a headless run, one step a line:
//   <frame> key <name> down|up       (a letter, a digit, or Space, Return, Escape, Tab, LeftShift, UpArrow, F1, ...)
//   <frame> mouse <button> down|up   (0 left, 1 right, 2 middle)
//   <frame> move <x> <y>             (pixels)
//   <frame> scroll <notches>
//   <frame> trigger left|right down|up
//   <frame> grip left|right down|up
//   <frame> button a|b|x|y down|up   (a and b on the right controller, x and y on the left)
//   <frame> touch <finger> begin|move|end <x> <y>
//   <frame> quit
// Blank lines and lines starting with '#' are skipped. A line that cannot be read, or a touch of a finger that
// is already down (begin) or not down (move, end), is an error naming the line.
class InputScript {
public:
    static InputScript Parse(std::istream& in);
    // Applies the steps of that frame; true when one of them is quit. Controller steps need the controllers.
    bool Apply(int frame, const Controllers* controllers = nullptr) const;
    // The first step that presses a controller, or null.
    const InputStep* FirstControllerStep() const;
    const std::multimap<int, InputStep>& Steps() const { return _steps; }

private:
    std::multimap<int, InputStep> _steps;
};

}  // namespace Zyvo::FrontEnd
