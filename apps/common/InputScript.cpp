/*
 * Reads a text script into steps keyed by frame and replays them into the simulated keyboard,
 * mouse, touch and XR feeds. Parse turns a line into one InputStep, rejects bad values at once,
 * and checks the order of touches when the whole script is in. Apply then runs for one frame at a
 * time: it sends poses first, then the frame's other steps in line order. The steps don't change
 * after Parse, so the queries and PoseAt work out their answers from the multimap on each call.
 * Wait and status steps have no effect in Apply; the frame loop asks for them through
 * PlayersAwaitedAt and StatusAt.
 */
#include "apps/common/InputScript.hpp"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <vector>

#include "core/Exceptions.hpp"
#include "core/Text.hpp"
#include "core/TextForm.hpp"
#include "platform/xr/InputFeed.hpp"
#include "platform/xr/XrFeed.hpp"

namespace Zyvo::FrontEnd {
namespace {

using Platform::Xr::KeyCode;

// Names are matched without regard to case. None means the name is unknown, which Parse turns into
// an error.
KeyCode KeyNamed(const std::string& name) {
    if (name.size() == 1) {
        const char c = static_cast<char>(ToLowerInvariant(name)[0]);
        // The cast relies on letter and digit key codes having the value of their lower-case
        // character, so "A" and "a" both give the code 'a'.
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return static_cast<KeyCode>(c);
    }
    static const std::map<std::string, KeyCode> named = {
        {"space", KeyCode::Space},
        {"return", KeyCode::Return},
        {"escape", KeyCode::Escape},
        {"tab", KeyCode::Tab},
        {"backspace", KeyCode::Backspace},
        {"delete", KeyCode::Delete},
        {"leftshift", KeyCode::LeftShift},
        {"rightshift", KeyCode::RightShift},
        {"leftcontrol", KeyCode::LeftControl},
        {"rightcontrol", KeyCode::RightControl},
        {"leftalt", KeyCode::LeftAlt},
        {"rightalt", KeyCode::RightAlt},
        {"uparrow", KeyCode::UpArrow},
        {"downarrow", KeyCode::DownArrow},
        {"leftarrow", KeyCode::LeftArrow},
        {"rightarrow", KeyCode::RightArrow},
    };
    // The table's names are in lower case, so the lookup needs the lowered name.
    const std::string lower = ToLowerInvariant(name);
    if (auto found = named.find(lower); found != named.end()) return found->second;
    // "f" alone has already returned as a letter. F1 to F12 must be consecutive codes: "f5" gives
    // F1 + 4, while "f13" falls through to None.
    if (lower.size() >= 2 && lower[0] == 'f') {
        if (auto n = ParseInt32(lower.substr(1)); n && *n >= 1 && *n <= 12)
            return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + *n - 1);
    }
    return KeyCode::None;
}

// Returns whether the word was understood and writes `down` only then. Parse relies on this for
// thumbsticks, where a word that is neither down nor up is read as a number instead.
bool UpDown(const std::string& word, bool& down) {
    // The assignment runs first; the value after the comma is what is returned.
    if (word == "down") return down = true, true;
    if (word == "up") return down = false, true;
    return false;
}

// An unknown word leaves `hand` as it was and returns false, so the caller can report the line.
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

bool TrackedNamed(const std::string& word, InputStep::Tracked& tracked) {
    if (word == "head") return tracked = InputStep::Tracked::Head, true;
    if (word == "left") return tracked = InputStep::Tracked::Left, true;
    if (word == "right") return tracked = InputStep::Tracked::Right, true;
    return false;
}

// A pose counts as a controller step, even one of the head, which is why FirstPressStep has to
// leave poses out.
bool IsControllerStep(const InputStep& step) {
    using K = InputStep::Kind;
    return step.kind == K::Trigger || step.kind == K::Grip || step.kind == K::Button ||
           step.kind == K::Pose || step.kind == K::Thumbstick || step.kind == K::ThumbstickClick;
}

// "<x> <y> <z> [turn <rx> <ry> <rz>] [over <frames>]" after the device's name; the error, or empty.
std::string ReadPose(const std::vector<std::string>& words, InputStep& step) {
    // An index past the end gives nullopt, just like a word ParseFloat can't read, so a short line
    // fails the checks below without reading out of range.
    auto number = [&](std::size_t i) { return i < words.size() ? ParseFloat(words[i]) : std::nullopt; };
    const auto x = number(0), y = number(1), z = number(2);
    if (!x || !y || !z) return "a pose gives x, y and z in metres";
    step.at = {*x, *y, *z};
    // `i` is the next unread word. For "0 1.5 0 turn 0 90 0 over 30" it goes from 3 to 7 to 9,
    // which is the word count, so nothing is left over.
    std::size_t i = 3;
    if (i < words.size() && words[i] == "turn") {
        const auto rx = number(i + 1), ry = number(i + 2), rz = number(i + 3);
        if (!rx || !ry || !rz) return "a turn gives three angles in degrees";
        // Set only when a turn is given; an empty rotation tells Along to keep the one the move
        // starts with.
        step.rotation = Engine::Quaternion::Euler(*rx, *ry, *rz);
        i += 4;
    }
    if (i < words.size() && words[i] == "over") {
        const auto frames = i + 1 < words.size() ? ParseInt32(words[i + 1]) : std::nullopt;
        // At least 1, because Along divides by this number.
        if (!frames || *frames < 1) return "a move takes a whole number of at least 1 frame";
        step.over = *frames;
        i += 2;
    }
    // The order of the two options is fixed: in "0 1 0 over 5 turn 0 90 0" the turn is still
    // unread here, and the line is refused.
    if (i < words.size()) return "after a pose come only turn <rx> <ry> <rz> and over <frames>";
    return {};
}

bool Finite(float value) { return std::isfinite(value); }

// A pose that would move a device to infinity, or a stick past its ends, is an input no device gives.
std::string CheckRange(const InputStep& step) {
    if (step.kind == InputStep::Kind::Pose) {
        if (!Finite(step.at.x) || !Finite(step.at.y) || !Finite(step.at.z)) return "a pose is a finite place";
        // What is checked is the quaternion made from the angles, not the angles themselves.
        if (step.rotation && !(Finite(step.rotation->x) && Finite(step.rotation->y) &&
                               Finite(step.rotation->z) && Finite(step.rotation->w))) {
            return "a turn is finite";
        }
    }
    // Written as "not within range" so that NaN, for which both comparisons are false, is refused
    // too.
    if (step.kind == InputStep::Kind::Thumbstick &&
        !(std::abs(step.position.x) <= 1 && std::abs(step.position.y) <= 1)) {
        return "a thumbstick is pushed from -1 to 1 on each axis";
    }
    return {};
}

// The pose of a move `k` frames after its start (its own frame is the first), from `from`.
DevicePose Along(const InputStep& step, const DevicePose& from, int k) {
    // A negative k means the move has not begun. PoseAt passes -1 when two pose steps of one
    // device share a frame, and the earlier line then contributes nothing.
    if (k < 0) return from;
    // With over = 4, k = 0 gives 0.25 and k = 3 gives 1. Later frames are held at 1, so the device
    // stays at its target.
    const float t = std::min(1.0f, static_cast<float>(k + 1) / static_cast<float>(step.over));
    const Engine::Quaternion to = step.rotation.value_or(from.rotation);
    return {Engine::Vector3::Lerp(from.position, step.at, t),
            Engine::Quaternion::Slerp(from.rotation, to, t)};
}

// The feed refuses a finger that goes down twice or lifts while up, so the script is checked in run order.
void CheckFingers(const std::multimap<int, InputStep>& steps) {
    std::set<int> down;
    // The multimap goes by frame and keeps entries of one frame in the order they were read, so a
    // finger may begin and end within a single frame.
    for (const auto& [frame, step] : steps) {
        if (step.kind != InputStep::Kind::Touch) continue;
        const bool wasDown = down.contains(step.button);
        // A begin needs the finger up; a move or an end needs it down.
        if (step.phase == InputStep::Phase::Begin ? wasDown : !wasDown) {
            throw FormatException("input script line " + std::to_string(step.line) + ": finger " +
                                  std::to_string(step.button) +
                                  (wasDown ? " is already down" : " is not down"));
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
        // Counted before blank lines and comments are skipped, so that errors name the line as it
        // stands in the file.
        ++number;
        const std::string trimmed(Trim(line));
        if (trimmed.empty() || trimmed[0] == '#') continue;
        std::istringstream words(trimmed);
        std::string frameText, kind, a, b, c, d;
        // Words the line lacks are left as empty strings. Six words are enough for the longest
        // touch; a pose can be longer and splits its line again below.
        words >> frameText >> kind >> a >> b >> c >> d;
        // Builds the exception without throwing it, so each use has to say throw.
        auto fail = [&](const std::string& why) {
            return FormatException("input script line " + std::to_string(number) + " (\"" + trimmed +
                                   "\"): " + why);
        };
        const auto frame = ParseInt32(frameText);
        if (!frame || *frame < 0) throw fail("the frame is not a whole number of at least 0");
        InputStep step;
        step.frame = *frame;
        // Kept for errors that are found after this line has been read, in CheckFingers,
        // ApplyPoses and Apply.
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
            // A scroll has one number. It is stored in x, and Apply passes it on as the vertical
            // amount.
            const auto y = kind == "move" ? ParseFloat(b) : std::optional<float>(0.0f);
            if (!x || !y)
                throw fail(kind == "move" ? "a move gives x and y in pixels" : "a scroll gives its notches");
            step.position = {*x, *y};
        } else if (kind == "trigger" || kind == "grip") {
            step.kind = kind == "trigger" ? InputStep::Kind::Trigger : InputStep::Kind::Grip;
            if (!HandNamed(a, step.hand)) throw fail("a " + kind + " is on the left or right controller");
            if (!UpDown(b, step.down)) throw fail("a " + kind + " goes down or up");
        } else if (kind == "button") {
            step.kind = InputStep::Kind::Button;
            const std::string name = ToLowerInvariant(a);
            // The size is tested as well because find_first_of gives 0 for a longer name that
            // merely starts with one of the letters, such as "apple".
            if (name.size() != 1 || name.find_first_of("abxy") != 0)
                throw fail("a controller button is a, b, x or y");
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
        } else if (kind == "thumbstick") {
            if (!HandNamed(a, step.hand)) throw fail("a thumbstick is on the left or right controller");
            // Trying the click first decides the kind: "thumbstick left down" is a click, while in
            // "thumbstick left 0 1" the word 0 is refused by UpDown, which leaves the step
            // untouched, and the line is read as a push.
            if (UpDown(b, step.down)) {
                step.kind = InputStep::Kind::ThumbstickClick;
            } else {
                step.kind = InputStep::Kind::Thumbstick;
                const auto x = ParseFloat(b);
                const auto y = ParseFloat(c);
                if (!x || !y || !d.empty())
                    throw fail("a thumbstick goes down or up, or is pushed to <x> <y>");
                step.position = {*x, *y};
            }
        } else if (kind == "pose") {
            step.kind = InputStep::Kind::Pose;
            if (!TrackedNamed(a, step.tracked))
                throw fail("a pose moves the head, the left or the right controller");
            std::vector<std::string> rest;
            // A pose with turn and over has 12 words, more than the six strings above hold, so the
            // line is split again.
            std::istringstream all(trimmed);
            for (std::string word; all >> word;) rest.push_back(word);
            // There are at least three words here, since TrackedNamed has accepted the third, so
            // the erase stays in range.
            rest.erase(rest.begin(), rest.begin() + 3);  // frame, "pose", the device
            if (const std::string why = ReadPose(rest, step); !why.empty()) throw fail(why);
        } else if (kind == "wait") {
            step.kind = InputStep::Kind::WaitPlayers;
            const auto players = ParseInt32(b);
            if (a != "players" || !players || *players < 1)
                throw fail("a wait waits for players <n>, n at least 1");
            step.players = *players;
        } else if (kind == "status") {
            step.kind = InputStep::Kind::Status;
        } else if (kind == "quit") {
            step.kind = InputStep::Kind::Quit;
        } else {
            throw fail("unknown step \"" + kind + "\"");
        }
        // Runs on the finished step, whatever its kind, so the branches above need only see that
        // the numbers are there.
        if (const std::string why = CheckRange(step); !why.empty()) throw fail(why);
        // Entries with the same frame go in after those already there, which makes them run in
        // line order.
        script._steps.emplace(step.frame, step);
    }
    // Has to wait for the last line, because a later line may carry an earlier frame.
    CheckFingers(script._steps);
    return script;
}

int InputScript::PlayersAwaitedAt(int frame) const {
    int players = 0;
    auto [first, last] = _steps.equal_range(frame);
    for (auto it = first; it != last; ++it) {
        // When several waits share a frame the largest count wins, as reaching it satisfies the
        // others too.
        if (it->second.kind == InputStep::Kind::WaitPlayers) players = std::max(players, it->second.players);
    }
    return players;
}

bool InputScript::StatusAt(int frame) const {
    auto [first, last] = _steps.equal_range(frame);
    return std::any_of(first, last,
                       [](const auto& entry) { return entry.second.kind == InputStep::Kind::Status; });
}

// First means the lowest frame, then line order within it, not the first in the file. The pointer
// leads into _steps, so it must not outlive the script.
const InputStep* InputScript::FirstControllerStep() const {
    for (const auto& [frame, step] : _steps) {
        if (IsControllerStep(step)) return &step;
    }
    return nullptr;
}

const InputStep* InputScript::FirstPressStep() const {
    for (const auto& [frame, step] : _steps) {
        if (IsControllerStep(step) && step.kind != InputStep::Kind::Pose) return &step;
    }
    return nullptr;
}

// Replays the device's pose steps from the beginning on each call and keeps no state, so frames
// can be asked for in any order.
DevicePose InputScript::PoseAt(InputStep::Tracked tracked, int frame, DevicePose rest) const {
    // Each pose step starts from where the one before it has brought the device by the frame before its own.
    DevicePose start = rest;
    const InputStep* moving = nullptr;
    for (auto it = _steps.begin(); it != _steps.end() && it->first <= frame; ++it) {
        const InputStep& s = it->second;
        if (s.kind != InputStep::Kind::Pose || s.tracked != tracked) continue;
        // Settles how far the interrupted move got. Say the device rests at x = 0, moves to 4 at
        // frame 10 over 4, and is sent back to 0 at frame 12 over 2: k is 12 - 1 - 10 = 1, so the
        // second move starts from 2, and at frame 12 itself the device is at 1.
        if (moving) start = Along(*moving, start, s.frame - 1 - moving->frame);
        moving = &s;
    }
    return moving ? Along(*moving, start, frame - moving->frame) : start;
}

void InputScript::ApplyPoses(int frame, const Controllers* controllers) const {
    for (const InputStep::Tracked tracked :
         {InputStep::Tracked::Head, InputStep::Tracked::Left, InputStep::Tracked::Right}) {
        // The device's latest pose step so far; the feed keeps the pose once the step has arrived.
        const InputStep* latest = nullptr;
        for (auto it = _steps.begin(); it != _steps.end() && it->first <= frame; ++it) {
            if (it->second.kind == InputStep::Kind::Pose && it->second.tracked == tracked)
                latest = &it->second;
        }
        // A move at frame 10 over 4 is sent in frames 10 to 13, the last with t = 1, and not after
        // that. Frame 13 must therefore be applied, or the device stops short of its target.
        if (!latest || frame >= latest->frame + latest->over) continue;
        const std::string line = "input script line " + std::to_string(latest->line);
        // Reached only when a pose is due, so a script without poses needs no controllers here.
        if (!controllers) throw InvalidOperationException(line + ": no controllers to pose");
        const bool head = tracked == InputStep::Tracked::Head;
        const bool left = tracked == InputStep::Tracked::Left;
        const Platform::Xr::InputDevice& device = head   ? controllers->head
                                                  : left ? controllers->left
                                                         : controllers->right;
        if (!device.IsValid())
            throw InvalidOperationException(line +
                                            (head ? ": no headset to pose" : ": no controller to pose"));
        const DevicePose rest = head   ? controllers->headRest
                                : left ? controllers->leftRest
                                       : controllers->rightRest;
        // PoseAt goes through the earlier steps as well, not just `latest`, so a move that cuts
        // off another starts from where that one got to.
        const DevicePose pose = PoseAt(tracked, frame, rest);
        Platform::Xr::XrFeed::SetPose(device, pose.position, pose.rotation);
    }
}

bool InputScript::Apply(int frame, const Controllers* controllers) const {
    using Platform::Xr::CommonUsages;
    using Platform::Xr::InputFeed;
    using Platform::Xr::XrFeed;
    bool quit = false;
    // Poses go first, so a press in the same frame comes from where the device is in that frame.
    ApplyPoses(frame, controllers);
    auto [first, last] = _steps.equal_range(frame);
    for (auto it = first; it != last; ++it) {
        const InputStep& s = it->second;
        // Must come before `hand` and `controllers` are dereferenced below. Steps of this frame
        // that were already applied stay applied when this throws.
        if (IsControllerStep(s) && !controllers) {
            throw InvalidOperationException("input script line " + std::to_string(s.line) +
                                            ": no controllers to press");
        }
        // Null only without controllers, and then no controller step gets past the check above.
        // Button steps don't use it: they pick the side from their letter.
        const Platform::Xr::InputDevice* hand =
            controllers ? (s.hand == InputStep::Hand::Left ? &controllers->left : &controllers->right)
                        : nullptr;
        switch (s.kind) {
            case InputStep::Kind::Key:
                InputFeed::SetKey(s.key, s.down);
                break;
            case InputStep::Kind::MouseButton:
                InputFeed::SetMouseButton(s.button, s.down);
                break;
            case InputStep::Kind::MouseMove:
                InputFeed::SetMousePosition(s.position);
                break;
            case InputStep::Kind::Scroll:
                InputFeed::Scroll({0, s.position.x});
                break;
            case InputStep::Kind::Trigger:
                // The trigger and the grip are set as numbers, so a press is full travel, 1, and a
                // release is 0.
                XrFeed::SetFeature(*hand, CommonUsages::trigger, s.down ? 1.0f : 0.0f);
                break;
            case InputStep::Kind::Grip:
                XrFeed::SetFeature(*hand, CommonUsages::grip, s.down ? 1.0f : 0.0f);
                break;
            case InputStep::Kind::Button: {
                // a and b are the right controller's primary and secondary buttons, x and y the left's.
                const bool right = s.controllerButton == 'a' || s.controllerButton == 'b';
                const bool primary = s.controllerButton == 'a' || s.controllerButton == 'x';
                XrFeed::SetFeature(right ? controllers->right : controllers->left,
                                   primary ? CommonUsages::primaryButton : CommonUsages::secondaryButton,
                                   s.down);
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
            case InputStep::Kind::Thumbstick:
                XrFeed::SetFeature(*hand, CommonUsages::primary2DAxis, s.position);
                break;
            case InputStep::Kind::ThumbstickClick:
                XrFeed::SetFeature(*hand, CommonUsages::primary2DAxisClick, s.down);
                break;
            case InputStep::Kind::Pose:
                break;  // with the moves above
            case InputStep::Kind::WaitPlayers:
            case InputStep::Kind::Status:
                break;  // the frame loop's
            case InputStep::Kind::Quit:
                // Only sets the result: steps of the same frame that come after quit are still
                // applied.
                quit = true;
                break;
        }
    }
    return quit;
}

}  // namespace Zyvo::FrontEnd
