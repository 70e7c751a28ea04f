/*
 * Clicks the buttons of a virtual keyboard and checks the text that ends up in a shared string,
 * the state of the shift button and the labels on the keys. The scene struct builds the keys, the
 * shift button and the keyboard in one world and connects them through their fields. Typing has no
 * effect until the string has been lent with Lend, so tests that expect text call it first. From
 * then on a click goes through the keyboard into the string, and the shift state left by one key
 * decides the case of the next letter.
 */
#include <gtest/gtest.h>

#include "app/shell/menus/VRKeyboard.hpp"
#include "app/shell/tests/ShellFakes.hpp"
#include "engine/testing/World.hpp"

namespace Zyvo::Shell::Testing {
namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Testing::World;
using State = ShiftButton::ShiftState;

// The raw pointers refer to objects created inside world by the constructor. A new scene starts
// with the shift on, the keys showing capitals and no string lent.
struct KeyboardScene {
    World world;
    VRKeyboard* keyboard = nullptr;
    ShiftButton* shift = nullptr;
    Engine::Image *shiftGraphic = nullptr, *lockGraphic = nullptr;
    // Keyed by the lower-case label given at construction. The entry does not change when the
    // shift re-cases the visible text, so keys.at("a") also finds the key while it shows "A".
    std::map<std::string, Engine::Button*> keys;
    Engine::Button *space = nullptr, *newLine = nullptr, *backspace = nullptr;
    std::shared_ptr<std::string> buffer = std::make_shared<std::string>();
    int keyEvents = 0;
    Engine::PointerEventData pointer{nullptr};

    KeyboardScene() {
        world.Build([&] {
            // Red and white are the two colours the tests compare the shift graphics with: red
            // while a state is active, white while it is not.
            SceneObject::Create("UI").AddComponent<FakeUIController>([](auto& ui) {
                ui._normalButtonCover = Color::White();
                ui._selectButtonColor = Color::Red();
            });
            auto& board = SceneObject::Create("Keyboard");
            auto& keysParent = SceneObject::Create("Keys");
            keysParent.GetTransform().SetParent(&board.GetTransform(), false);
            for (const char* label : {"a", "b", "x", "\\", ".", "é"}) {
                auto& key = SceneObject::Create(std::string("Key ") + label);
                key.GetTransform().SetParent(&keysParent.GetTransform(), false);
                keys[label] = &key.AddComponent<Engine::Button>();
                auto& text = SceneObject::Create("Label");
                text.GetTransform().SetParent(&key.GetTransform(), false);
                text.AddComponent<Engine::Text>().SetText(label);
            }
            auto special = [&](const char* name) {
                return &SceneObject::Create(name).AddComponent<Engine::Button>();
            };
            space = special("Space");
            newLine = special("NewLine");
            backspace = special("Backspace");
            shiftGraphic = &SceneObject::Create("ShiftGraphic").AddComponent<Engine::Image>();
            lockGraphic = &SceneObject::Create("LockGraphic").AddComponent<Engine::Image>();
            auto& shiftObject = SceneObject::Create("Shift");
            shiftObject.AddComponent<Engine::Button>();
            shift = &shiftObject.AddComponent<ShiftButton>([&](ShiftButton& s) {
                s._shiftGraphic = shiftGraphic;
                s._shiftLockGraphic = lockGraphic;
            });
            keyboard = &board.AddComponent<VRKeyboard>([&](VRKeyboard& k) {
                k._buttonsParent = &keysParent.GetTransform();
                k._shiftButton = shift;
                k._space = space;
                k._newLine = newLine;
                k._backspace = backspace;
            });
        });
        // Added after the build, so the counter leaves out whatever was raised while the scene was
        // set up. The handler holds this, so the scene has to stay at the address where it was
        // constructed.
        keyboard->KeyPressedEvent.Add([this] { ++keyEvents; });
    }
    void Press(Engine::Button* button) { button->OnPointerClick(pointer); }
    // Presses one key per character. "abé" is four bytes in UTF-8 and is cut into steps of 1, 1
    // and 2, which gives three clicks. A label without a key makes keys.at throw instead of
    // pressing a null button.
    void Type(const std::string& labels) {
        for (std::size_t i = 0; i < labels.size();) {
            // The first byte decides the length: 'a' is 0x61 and takes one byte, é starts with
            // 0xC3 and takes two. Without the cast a signed char would make 0xC3 negative, and it
            // would pass as ASCII.
            std::size_t length =
                static_cast<unsigned char>(labels[i]) < 0x80 ? 1 : 2;  // the labels are ASCII or é
            Press(keys.at(labels.substr(i, length)));
            i += length;
        }
    }
    // Reads the text shown on the key, which follows the shift, and not the map key used to find
    // it.
    std::string Label(const std::string& key) const {
        return keys.at(key)->GetComponentInChildren<Engine::Text>()->GetText();
    }
    void Lend() { keyboard->SetStringBuilder(buffer); }
};

TEST(VRKeyboard, ShiftStartsOnAndTurnsOffAfterOneLetter) {
    KeyboardScene scene;
    EXPECT_EQ(scene.shift->State(), State::On);
    EXPECT_EQ(scene.Label("a"), "A");
    EXPECT_EQ(scene.Label("é"), "É");
    EXPECT_TRUE(scene.shiftGraphic->color == Color::Red());

    scene.Type("a");  // nothing lent yet: nothing changes
    EXPECT_EQ(scene.shift->State(), State::On);
    EXPECT_EQ(scene.keyEvents, 0);

    scene.Lend();
    scene.Type("a");
    EXPECT_EQ(*scene.buffer, "A");
    EXPECT_EQ(scene.shift->State(), State::Off);
    EXPECT_EQ(scene.Label("a"), "a");
    EXPECT_EQ(scene.keyEvents, 2);  // the re-casing, then the letter
    EXPECT_TRUE(scene.shiftGraphic->color == Color::White());
    scene.Type("b");
    EXPECT_EQ(*scene.buffer, "Ab");
}

TEST(VRKeyboard, CapitalsAfterAFullStopAndSpaceAndAfterANewLine) {
    KeyboardScene scene;
    scene.Lend();
    // The shift starts on, so these two keys give "Ab". The space then gives "Ab " and finds a
    // letter before it, not a full stop.
    scene.Type("ab");
    scene.Press(scene.space);  // no full stop before: the shift stays off
    EXPECT_EQ(scene.shift->State(), State::Off);
    scene.Type("a.");
    scene.Press(scene.space);
    EXPECT_EQ(scene.shift->State(), State::On);
    scene.Type("b");
    EXPECT_EQ(*scene.buffer, "Ab a. B");
    scene.Type(".");
    scene.Press(scene.newLine);
    scene.Type("é");
    EXPECT_EQ(*scene.buffer, "Ab a. B.\nÉ");
}

TEST(VRKeyboard, LockKeepsCapitalsUntilPressedAgain) {
    KeyboardScene scene;
    scene.Lend();
    scene.Press(scene.shift->Button.Get());  // On → Lock
    EXPECT_EQ(scene.shift->State(), State::Lock);
    EXPECT_TRUE(scene.lockGraphic->color == Color::Red());
    // In state On the shift would drop after the first letter and give "Abé"; Lock survives the
    // letters and the space.
    scene.Type("abé");
    scene.Press(scene.space);
    EXPECT_EQ(*scene.buffer, "ABÉ ");
    scene.Press(scene.shift->Button.Get());  // Lock → Off
    EXPECT_EQ(scene.shift->State(), State::Off);
    EXPECT_EQ(scene.Label("é"), "é");
    EXPECT_TRUE(scene.lockGraphic->color == Color::White());
    scene.shift->TryTurnOff();  // nothing to do in Off
    EXPECT_EQ(scene.shift->State(), State::Off);
}

TEST(VRKeyboard, BackspaceRemovesWholeCharactersAndEscapePairs) {
    KeyboardScene scene;
    scene.Lend();
    struct Case {
        std::string before, after;
        State shiftAfter;
    };
    // The texts go straight into the buffer, so they may hold characters that have no key here,
    // such as y. In the third row the last character is two bytes long, and removing a single byte
    // would leave broken UTF-8.
    const Case cases[] = {
        {"ab", "a", State::Off},
        {"x\\y", "x", State::Off},    // a backslash and one more character go together
        {"café", "caf", State::Off},  // an accented letter is one key
        {"a", "", State::On},         // emptied: the next letter is a capital
    };
    for (const Case& c : cases) {
        *scene.buffer = c.before;
        // The shift is on in a new scene, and an emptied text switches it on again. Turning it off
        // before the press makes the state checked below the result of this backspace.
        scene.shift->TryTurnOff();
        scene.Press(scene.backspace);
        EXPECT_EQ(*scene.buffer, c.after) << c.before;
        EXPECT_EQ(scene.shift->State(), c.shiftAfter) << c.before;
    }
    // An empty text: nothing removed or switched, the event still raised.
    scene.buffer->clear();
    scene.shift->TryTurnOff();
    // Read after TryTurnOff, because the last case left the shift on and re-casing the keys raises
    // the event too. The difference of one then belongs to the backspace.
    int before = scene.keyEvents;
    scene.Press(scene.backspace);
    EXPECT_EQ(scene.keyEvents, before + 1);
    EXPECT_EQ(scene.shift->State(), State::Off);
}

}  // namespace
}  // namespace Zyvo::Shell::Testing
