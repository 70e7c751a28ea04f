#include "apps/common/InputScript.hpp"

#include <set>
#include <sstream>

#include "core/Exceptions.hpp"
#include "core/Text.hpp"
#include "core/TextForm.hpp"
#include "platform/xr/InputFeed.hpp"
#include "platform/xr/XrFeed.hpp"

namespace Zyvo::FrontEnd {
namespace {

using Platform::Xr::KeyCode;

KeyCode KeyNamed(const std::string& name) {
    if (name.size() == 1) {
        const char c = static_cast<char>(ToLowerInvariant(name)[0]);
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
        if (auto n = ParseInt32(lower.substr(1)); n && *n >= 1 && *n <= 12)
            return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + *n - 1);
    }
    return KeyCode::None;
}

bool UpDown(const std::string& word, bool& down) {
    if (word == "down") return down = true, true;
    if (word == "up") return down = false, true;
    return false;
}

bool HandNamed(const std::string& word, InputStep::Hand& hand) {
    if (word == "left") return hand = InputStep::Hand::Left, true;
    if (word == "right") return hand = InputStep::Hand::Right, true;
    return false;
}

bool PhaseNamed(const std::string& word, InputStep::Phase& phase) {
    if (word == "begin") return phase = InputStep::Phase::Begin, true;
    if (word == "move") return phase = InputStep::Phase::Move, true;
    if (word == "end") return phase = InputStep::Phase::End, true;
    return false;
}

bool IsControllerStep(const InputStep& step) {
    return step.kind == InputStep::Kind::Trigger || step.kind == InputStep::Kind::Grip ||
           step.kind == InputStep::Kind::Button;
}

// The feed refuses a finger that goes down twice or lifts while up, so the script is checked in run order.
void CheckFingers(const std::multimap<int, InputStep>& steps) {
    std::set<int> down;
    for (const auto& [frame, step] : steps) {
        if (step.kind != InputStep::Kind::Touch) continue;
        const bool wasDown = down.contains(step.button);
        if (step.phase == InputStep::Phase::Begin ? wasDown : !wasDown) {
            throw FormatException("input script line " + std::to_string(step.line) + ": finger " +
                                  std::to_string(step.button) + (wasDown ? " is already down" : " is not down"));
        }
        if (step.phase == InputStep::Phase::Begin) down.insert(step.button);
        if (step.phase == InputStep::Phase::End) down.erase(step.button);
    }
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
        std::string frameText, kind, a, b, c, d;
        words >> frameText >> kind >> a >> b >> c >> d;
        auto fail = [&](const std::string& why) {
            return FormatException("input script line " + std::to_string(number) + " (\"" + trimmed + "\"): " + why);
        };
        const auto frame = ParseInt32(frameText);
        if (!frame || *frame < 0) throw fail("the frame is not a whole number of at least 0");
        InputStep step;
        step.frame = *frame;
        step.line = number;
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
            const auto y = kind == "move" ? ParseFloat(b) : std::optional<float>(0.0f);
            if (!x || !y) throw fail(kind == "move" ? "a move gives x and y in pixels" : "a scroll gives its notches");
            step.position = {*x, *y};
        } else if (kind == "trigger" || kind == "grip") {
            step.kind = kind == "trigger" ? InputStep::Kind::Trigger : InputStep::Kind::Grip;
            if (!HandNamed(a, step.hand)) throw fail("a " + kind + " is on the left or right controller");
            if (!UpDown(b, step.down)) throw fail("a " + kind + " goes down or up");
        } else if (kind == "button") {
            step.kind = InputStep::Kind::Button;
            const std::string name = ToLowerInvariant(a);
            if (name.size() != 1 || name.find_first_of("abxy") != 0) throw fail("a controller button is a, b, x or y");
            step.controllerButton = name[0];
            if (!UpDown(b, step.down)) throw fail("a controller button goes down or up");
        } else if (kind == "touch") {
            step.kind = InputStep::Kind::Touch;
            const auto finger = ParseInt32(a);
            if (!finger || *finger < 0) throw fail("a touch names its finger, a whole number of at least 0");
            step.button = *finger;
            if (!PhaseNamed(b, step.phase)) throw fail("a touch begins, moves or ends");
            const auto x = ParseFloat(c);
            const auto y = ParseFloat(d);
            if (!x || !y) throw fail("a touch gives x and y in pixels");
            step.position = {*x, *y};
        } else if (kind == "quit") {
            step.kind = InputStep::Kind::Quit;
        } else {
            throw fail("unknown step \"" + kind + "\"");
        }
        script._steps.emplace(step.frame, step);
    }
    CheckFingers(script._steps);
    return script;
}

const InputStep* InputScript::FirstControllerStep() const {
    for (const auto& [frame, step] : _steps) {
        if (IsControllerStep(step)) return &step;
    }
    return nullptr;
}

bool InputScript::Apply(int frame, const Controllers* controllers) const {
    using Platform::Xr::CommonUsages;
    using Platform::Xr::InputFeed;
    using Platform::Xr::XrFeed;
    bool quit = false;
    auto [first, last] = _steps.equal_range(frame);
    for (auto it = first; it != last; ++it) {
        const InputStep& s = it->second;
        if (IsControllerStep(s) && !controllers) {
            throw InvalidOperationException("input script line " + std::to_string(s.line) + ": no controllers to press");
        }
        const Platform::Xr::InputDevice* hand =
            controllers ? (s.hand == InputStep::Hand::Left ? &controllers->left : &controllers->right) : nullptr;
        switch (s.kind) {
            case InputStep::Kind::Key: InputFeed::SetKey(s.key, s.down); break;
            case InputStep::Kind::MouseButton: InputFeed::SetMouseButton(s.button, s.down); break;
            case InputStep::Kind::MouseMove: InputFeed::SetMousePosition(s.position); break;
            case InputStep::Kind::Scroll: InputFeed::Scroll({0, s.position.x}); break;
            case InputStep::Kind::Trigger: XrFeed::SetFeature(*hand, CommonUsages::trigger, s.down ? 1.0f : 0.0f); break;
            case InputStep::Kind::Grip: XrFeed::SetFeature(*hand, CommonUsages::grip, s.down ? 1.0f : 0.0f); break;
            case InputStep::Kind::Button: {
                // a and b are the right controller's primary and secondary buttons, x and y the left's.
                const bool right = s.controllerButton == 'a' || s.controllerButton == 'b';
                const bool primary = s.controllerButton == 'a' || s.controllerButton == 'x';
                XrFeed::SetFeature(right ? controllers->right : controllers->left,
                                   primary ? CommonUsages::primaryButton : CommonUsages::secondaryButton, s.down);
                break;
            }
            case InputStep::Kind::Touch:
                if (s.phase == InputStep::Phase::Begin) InputFeed::BeginTouch(s.button, s.position);
                if (s.phase == InputStep::Phase::Move) InputFeed::MoveTouch(s.button, s.position);
                if (s.phase == InputStep::Phase::End) {
                    InputFeed::MoveTouch(s.button, s.position);  // the finger lifts where the line says
                    InputFeed::EndTouch(s.button);
                }
                break;
            case InputStep::Kind::Quit: quit = true; break;
        }
    }
    return quit;
}

}  // namespace Zyvo::FrontEnd
