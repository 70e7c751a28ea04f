/*
 * Checks that localised fields show the variation for the selected language, on a flat Text as
 * well as on a TextMesh, and what happens when no variation or no text component is there. The
 * selected language and its update event are static and shared by the tests, so both begin with a
 * LanguageScope.
 */
#include <gtest/gtest.h>

#include "app/shell/ui/TLS_LettersetField.hpp"
#include "engine/testing/World.hpp"

namespace Zyvo::Shell::Testing {
namespace {

using Engine::LogType;
using Engine::Testing::World;
using LanguageSwitcher::TextLanguage;
using LanguageSwitcher::TextLanguageEnum;

const std::vector<LanguageSwitcher::ContextLanguageVariations> Greeting = {
    {TextLanguageEnum::dutch, "Hallo"},
    {TextLanguageEnum::french, "Bonjour"},
    {TextLanguageEnum::english, "Hello"},
    {TextLanguageEnum::french, "Salut"},  // a second French variation never wins
};

// Puts English back on entry and on exit, so no test inherits the language of another. It is
// declared before the World and therefore destroyed after it: the last reset runs once the world
// is gone.
struct LanguageScope {
    LanguageScope() { TextLanguage::UpdateLanguage(TextLanguageEnum::english); }
    ~LanguageScope() { TextLanguage::UpdateLanguage(TextLanguageEnum::english); }
};

TEST(LocalisedText, FieldsFollowTheSelectedLanguage) {
    LanguageScope scope;
    World world;
    Engine::Text* label = nullptr;
    Engine::TextMesh* sign = nullptr;
    TLS_LettersetTextField* labelField = nullptr;
    // Selected before the build, so no change event can fill the fields; they have to pick their
    // text while being created.
    TextLanguage::UpdateLanguage(TextLanguageEnum::french);
    world.Build([&] {
        auto& ui = world.Create("Label");
        label = &ui.AddComponent<Engine::Text>();
        // The variations are set in the callback, because the field reads them during creation;
        // the label is checked without a step in between.
        labelField = &ui.AddComponent<TLS_LettersetTextField>([](auto& f) { f._context = Greeting; });
        auto& board = world.Create("Sign");
        sign = &board.AddComponent<Engine::TextMesh>();
        board.AddComponent<TLS_Letterset3DTextField>([](auto& f) { f._context = Greeting; });
    });
    // Created while French is selected: French at once, the first French variation.
    EXPECT_EQ(label->GetText(), "Bonjour");
    EXPECT_EQ(sign->text, "Bonjour");

    TextLanguage::UpdateLanguage(TextLanguageEnum::dutch);
    EXPECT_EQ(label->GetText(), "Hallo");
    EXPECT_EQ(sign->text, "Hallo");

    // A disabled field still follows.
    labelField->SetEnabled(false);
    TextLanguage::UpdateLanguage(TextLanguageEnum::english);
    EXPECT_EQ(label->GetText(), "Hello");

    // Selecting the same language re-picks the text.
    label->SetText("changed");
    TextLanguage::UpdateLanguage(TextLanguageEnum::english);
    EXPECT_EQ(label->GetText(), "Hello");

    // A destroyed field no longer listens.
    std::size_t before = TextLanguage::OnUpdateLanguage().Count();
    Engine::Object::Destroy(label->GetSceneObject());
    world.Step();
    // Exactly one handler goes, that of the label. The sign's stays, as its change to "Bonjour"
    // shows.
    EXPECT_EQ(TextLanguage::OnUpdateLanguage().Count(), before - 1);
    TextLanguage::UpdateLanguage(TextLanguageEnum::french);
    EXPECT_EQ(sign->text, "Bonjour");
}

TEST(LocalisedText, MissingVariationWarnsAndKeepsTheText) {
    LanguageScope scope;
    World world;
    Engine::Text* label = nullptr;
    world.Build([&] {
        auto& ui = world.Create("Empty");
        label = &ui.AddComponent<Engine::Text>();
        label->SetText("as authored");
        // This field has no variations, while the next has variations but no text component. The
        // warning puts the object's name in braces, which lets the counts tell the two apart.
        ui.AddComponent<TLS_LettersetTextField>();
        world.Create("NoText").AddComponent<TLS_LettersetTextField>([](auto& f) { f._context = Greeting; });
    });
    EXPECT_EQ(world.Console().Count(LogType::Warning, "No Language variation was found on this list {Empty}"),
              1u);
    TextLanguage::UpdateLanguage(TextLanguageEnum::dutch);
    // Warned at creation and on the change (twice: the creation and the enable handler); text untouched.
    EXPECT_EQ(world.Console().Count(LogType::Warning, "{Empty}"), 3u);
    EXPECT_EQ(label->GetText(), "as authored");
    EXPECT_EQ(world.Console().Count(LogType::Warning, "{NoText}"), 0u);
}

}  // namespace
}  // namespace Zyvo::Shell::Testing
