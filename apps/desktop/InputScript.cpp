/*
 * Turns a text script into input steps keyed by frame and plays them into the input feed. Parse
 * reads the whole stream first and throws a FormatException at the first line it rejects, so a
 * caller gets a complete script or none. Apply then feeds the steps of the one frame it is given;
 * it changes nothing in the script, so applying a frame twice plays its steps twice, and a frame
 * that is passed over is not caught up.
 */
#include "apps/desktop/InputScript.hpp"

#include <sstream>

#include "core/Exceptions.hpp"
#include "core/Text.hpp"
#include "core/TextForm.hpp"
#include "platform/xr/InputFeed.hpp"

namespace Zyvo::Desktop {
namespace {

using Platform::Xr::KeyCode;

// Looks a key up without regard to case and gives None for an unknown name, which Parse turns into
// an error.
KeyCode KeyNamed(const std::string& name) {
    if (name.size() == 1) {
        const char c = static_cast<char>(ToLowerInvariant(name)[0]);
        // The cast relies on KeyCode using the character codes of lower-case letters and digits:
        // "W" becomes 'w', which is 119.
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return static_cast<KeyCode>(c);
    }
    static const std::map<std::string, KeyCode> named = {
        {"space", KeyCode::Space},           {"return", KeyCode::Return},       {"escape", KeyCode::Escape},
        {"tab", KeyCode::Tab},               {"backspace", KeyCode::Backspace}, {"delete", KeyCode::Delete},
        {"leftshift", KeyCode::LeftShift},   {"rightshift", KeyCode::RightShift},
        {"leftcontrol", KeyCode::LeftControl}, {"rightcontrol", KeyCode::RightControl},
        {"leftalt", KeyCode::LeftAlt},       {"rightalt", KeyCode::RightAlt},   {"uparrow", KeyCode::UpArrow},
        {"downarrow", KeyCode::DownArrow},   {"leftarrow", KeyCode::LeftArrow}, {"rightarrow", KeyCode::RightArrow},
    };
    const std::string lower = ToLowerInvariant(name);
    if (auto found = named.find(lower); found != named.end()) return found->second;
    if (lower.size() >= 2 && lower[0] == 'f') {
        // "f5" gives F1 + 4, which needs F1 to F12 to be consecutive; "f0" and "f13" fall through
        // to None.
        if (auto n = ParseInt32(lower.substr(1)); n && *n >= 1 && *n <= 12)
            return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + *n - 1);
    }
    return KeyCode::None;
}

bool UpDown(const std::string& word, bool& down) {
    // The comma sets the flag and then returns true; any other word, "Down" included, leaves the
    // flag untouched.
    if (word == "down") return down = true, true;
    if (word == "up") return down = false, true;
    return false;
}

}  // namespace

InputScript InputScript::Parse(std::istream& in) {
    InputScript script;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string trimmed(Trim(line));
        if (trimmed.empty() || trimmed[0] == '#') continue;
        std::istringstream words(trimmed);
        std::string frameText, kind, a, b;
        words >> frameText >> kind >> a >> b;
        auto fail = [&](const std::string& why) {
            return FormatException("input script line " + std::to_string(number) + " (\"" + trimmed + "\"): " + why);
        };
        const auto frame = ParseInt32(frameText);
        if (!frame || *frame < 0) throw fail("the frame is not a whole number of at least 0");
        InputStep step;
        step.frame = *frame;
        if (kind == "key") {
            step.kind = InputStep::Kind::Key;
            step.key = KeyNamed(a);
            if (step.key == KeyCode::None) throw fail("no key is named \"" + a + "\"");
            if (!UpDown(b, step.down)) throw fail("a key goes down or up");
        } else if (kind == "mouse") {
            step.kind = InputStep::Kind::MouseButton;
            const auto button = ParseInt32(a);
            if (!button || *button < 0 || *button > 2) throw fail("a mouse button is 0, 1 or 2");
            step.button = *button;
            if (!UpDown(b, step.down)) throw fail("a mouse button goes down or up");
        } else if (kind == "move" || kind == "scroll") {
            step.kind = kind == "move" ? InputStep::Kind::MouseMove : InputStep::Kind::Scroll;
            const auto x = ParseFloat(a);
            // A scroll has one number, kept in x; the zero fills y so that the check below serves
            // both kinds.
            const auto y = kind == "move" ? ParseFloat(b) : std::optional<float>(0.0f);
            if (!x || !y) throw fail(kind == "move" ? "a move gives x and y in pixels" : "a scroll gives its notches");
            step.position = {*x, *y};
        } else if (kind == "quit") {
            step.kind = InputStep::Kind::Quit;
        } else {
            throw fail("unknown step \"" + kind + "\"");
        }
        // Equal keys stay in insertion order, so the steps of one frame run as the script lists
        // them, while the frames themselves may come in any order.
        script._steps.emplace(step.frame, step);
    }
    return script;
}

bool InputScript::Apply(int frame) const {
    using Platform::Xr::InputFeed;
    bool quit = false;
    auto [first, last] = _steps.equal_range(frame);
    for (auto it = first; it != last; ++it) {
        const InputStep& s = it->second;
        switch (s.kind) {
            case InputStep::Kind::Key: InputFeed::SetKey(s.key, s.down); break;
            case InputStep::Kind::MouseButton: InputFeed::SetMouseButton(s.button, s.down); break;
            case InputStep::Kind::MouseMove: InputFeed::SetMousePosition(s.position); break;
            // "scroll -2" was stored as (-2, 0) and goes out as (0, -2), on the vertical axis.
            case InputStep::Kind::Scroll: InputFeed::Scroll({0, s.position.x}); break;
            // Quit is only noted here, so steps listed after it for the same frame still apply.
            case InputStep::Kind::Quit: quit = true; break;
        }
    }
    return quit;
}

}  // namespace Zyvo::Desktop
