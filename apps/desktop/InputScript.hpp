#pragma once

#include <istream>
#include <map>
#include <string>
#include <vector>

#include "engine/Vector2.hpp"
#include "platform/xr/KeyCode.hpp"

namespace Zyvo::Desktop {

// One step of a scripted run, applied at the start of its frame.
struct InputStep {
    enum class Kind { Key, MouseButton, MouseMove, Scroll, Quit };
    int frame = 0;
    Kind kind = Kind::Quit;
    Platform::Xr::KeyCode key = Platform::Xr::KeyCode::None;
    int button = 0;
    bool down = false;
    Engine::Vector2 position;
};

// The input of a headless run, one step a line:
//   <frame> key <name> down|up      (a letter, a digit, or Space, Return, Escape, Tab, LeftShift, UpArrow, F1, ...)
//   <frame> mouse <button> down|up  (0 left, 1 right, 2 middle)
//   <frame> move <x> <y>            (pixels)
//   <frame> scroll <notches>
//   <frame> quit
// Blank lines and lines starting with '#' are skipped. A line that cannot be read is an error naming it.
class InputScript {
public:
    static InputScript Parse(std::istream& in);
    // Applies the steps of that frame; true when one of them is quit.
    bool Apply(int frame) const;
    const std::multimap<int, InputStep>& Steps() const { return _steps; }

private:
    std::multimap<int, InputStep> _steps;
};

}  // namespace Zyvo::Desktop
