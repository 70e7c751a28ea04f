/*
 * Follows an instruction text from a semicolon-separated table to the panel: the converter turns
 * CSV rows into entries of an InstructionJSON, the table goes to JSON and back, and the viewer
 * shows the text found for a key. The chosen language is static state in DocentraConfiguration,
 * which the base fixture resets and the tests set when they want a translation. Initialize fills
 * the dictionary used for lookups, so it is called before a text is asked for. The viewer tests
 * advance the world in small steps because an instruction takes time to slide in.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Exceptions.hpp"
#include "engine/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "training/runtime/CSVConverter.hpp"
#include "training/runtime/InstructionViewer.hpp"
#include "training/runtime/tests/TrainingTestSupport.hpp"

namespace Zyvo::Training {
namespace {

using Engine::LogType;

class TranslationTest : public Testing::TrainingTest {
protected:
    CSVConverter& Converter(const std::string& csv, std::shared_ptr<InstructionJSON> table) {
        // The maker is added first because the converter's callback needs its address. A null
        // table is allowed and gives a maker that holds no instruction data.
        CSVConverter* converter = nullptr;
        world.Build([&] {
            Engine::SceneObject& object = world.Create("Authoring");
            auto& maker = object.AddComponent<InstructionJSONMaker>();
            maker._jsonInstruction = std::move(table);
            converter = &object.AddComponent<CSVConverter>([&](CSVConverter& c) {
                c._csv = &Engine::Assets::Create<Engine::TextAsset>("csv", csv);
                c._jsonMaker = &maker;
            });
        });
        return *converter;
    }
};

TEST_F(TranslationTest, CsvRowsBecomeEntriesWithTheHeadersLanguages) {
    auto table = std::make_shared<InstructionJSON>();
    // The header gives the languages from its third column on, and the second row is skipped
    // whatever it holds. A row without a key adds nothing, the second k1 is reported as a
    // duplicate, and "broken" has no second cell to take a default text from. That leaves k1, k2
    // and k3.
    CSVConverter& converter = Converter(
        "key;default;English;Deutsch\r\nignored;line\r\nk1;Hello;Hello;Hallo\r\nk2;Only "
        "default\r\n;skipped;x\r\n"
        "k3;;\r\nk1;Again;Again;Wieder\r\nbroken\r\n",
        table);
    converter.ConvertAndAddCSV();
    ASSERT_EQ(table->_Languages.size(), 2u);
    EXPECT_EQ(table->_Languages[0]->_Name, "English");
    EXPECT_EQ(table->_Languages[1]->_Name, "Deutsch");
    ASSERT_EQ(table->_DataList.size(), 3u);
    const InstructionData& k1 = *table->_DataList[0];
    EXPECT_EQ(k1._Key, "k1");
    EXPECT_EQ(k1._DefaultText, "Hello");
    ASSERT_EQ(k1._Translations.size(), 2u);
    EXPECT_EQ(k1._Translations[1]._Language, "Deutsch");
    EXPECT_EQ(k1._Translations[1]._Translation, "Hallo");
    // The row has two cells, so the carriage return before the line break ends up in the default
    // text. In a translation cell it is dropped, as "Hallo" above shows.
    EXPECT_EQ(table->_DataList[1]->_DefaultText, "Only default\r");
    EXPECT_EQ(table->_DataList[2]->_DefaultText, "");
    // The row "k3;;" has three cells, which is enough for English but not for Deutsch. An empty
    // cell still gives a translation, with empty text.
    ASSERT_EQ(table->_DataList[2]->_Translations.size(), 1u);
    EXPECT_EQ(table->_DataList[2]->_Translations[0]._Translation, "");
    EXPECT_EQ(world.Console().Count(LogType::Error, "Key k1 already exists! Duplicate will not be added!"),
              1u);
    EXPECT_EQ(world.Console().Count(LogType::Error, "has no default text! Skipping..."), 1u);
    EXPECT_TRUE(world.Console().Contains(LogType::Log, "Finished converting from csv"));
}

TEST_F(TranslationTest, MergeKeepsPicturesAndPositionsAndAppendsNewKeysAndLanguages) {
    auto table = std::make_shared<InstructionJSON>();
    auto english = std::make_shared<LanguageInfo>();
    english->_Name = "English";
    english->_LanguageISOCode = "en";
    table->_Languages.push_back(english);
    // Both entries have a picture and no text. The CSV below knows k1 but not k0, so one entry is
    // merged and the other must be left as it is.
    for (const char* key : {"k0", "k1"}) {
        auto entry = std::make_shared<InstructionData>();
        entry->_Key = key;
        entry->_ImageString = std::string("picture of ") + key;
        table->_DataList.push_back(entry);
    }
    // The line with the dash fills the second row, which the converter skips. Without it the k1
    // row would be lost.
    Converter("key;default;English;Français\n-\nk1;One;One;Un\nk9;Nine;Nine;Neuf\n", table)
        .ConvertAndAddCSV();
    ASSERT_EQ(table->_Languages.size(), 2u);
    // The header carries language names alone. English is found by its name and keeps its code,
    // while the new language starts with an empty one.
    EXPECT_EQ(table->_Languages[0]->_LanguageISOCode, "en");
    EXPECT_EQ(table->_Languages[1]->_LanguageISOCode, "");
    ASSERT_EQ(table->_DataList.size(), 3u);
    EXPECT_EQ(table->_DataList[1]->_Key, "k1");
    EXPECT_EQ(table->_DataList[1]->_DefaultText, "One");
    EXPECT_EQ(table->_DataList[1]->_ImageString, "picture of k1");
    // A new key goes to the end, so k0 and k1 keep their indexes. k0 is missing from the CSV and
    // stays in the table with its empty default text.
    EXPECT_EQ(table->_DataList[2]->_Key, "k9");
    EXPECT_EQ(table->_DataList[0]->_DefaultText, "");
}

TEST_F(TranslationTest, MergeWithoutAMakerFails) {
    // Two different gaps lead to the same exception type: here the maker exists but holds a null
    // table, and after the Reset below there is no maker at all.
    CSVConverter& converter = Converter("key;default\n-\n", nullptr);
    EXPECT_THROW(converter.ChangeJSONMakerInstructionData(), InvalidOperationException);
    converter._jsonMaker.Reset();
    try {
        converter.ChangeJSONMakerInstructionData();
        FAIL();
    } catch (const InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "JSONMaker not asigned!");
    }
}

TEST_F(TranslationTest, TableJsonRoundTripsAndInitializeKeepsTheFirstEntryOfAKey) {
    // The text is uneven on purpose: k1 occurs twice, its first entry has two English
    // translations, and Title has nothing but a key. Members that are absent do not stop the
    // reading.
    auto table = InstructionJSON::FromJson(
        R"({"_Languages":[{"_Name":"English","_LanguageISOCode":"en","_ImageString":"","_Image":{"instanceID":0}}],)"
        R"("_DataList":[{"_Key":"k1","_DefaultText":"Default","_Translations":[{"_Language":"English","_Translation":"Hi"},)"
        R"({"_Language":"English","_Translation":"Second"}],"_ImageString":""},{"_Key":"k1","_DefaultText":"dup",)"
        R"("_Translations":[{"_Language":"English","_Translation":"x"}]},{"_Key":"Title"}]})");
    std::string written = table->ToJson();
    // Compares the second writing with the first and not with the source text, which leaves out
    // members and so need not match what ToJson writes.
    EXPECT_EQ(InstructionJSON::FromJson(written)->ToJson(), written);
    EXPECT_EQ(written.find('\n'), std::string::npos);
    table->Initialize();
    // Three entries give two keys. The first k1 wins, and within it the first English translation,
    // "Hi", wins over "Second".
    ASSERT_EQ(table->_InstructionDictionary.size(), 2u);
    EXPECT_EQ(table->_InstructionDictionary.at("k1")->_DefaultText, "Default");
    EXPECT_EQ(table->_InstructionDictionary.at("k1")->_TranslationsDic.at("English"), "Hi");
    EXPECT_TRUE(world.Console().Contains(LogType::Error,
                                         "ERROR: key with name 'k1' already present in dictionary! Skipping "
                                         "this data with 1 translations..."));
    EXPECT_TRUE(world.Console().Contains(LogType::Log, "Initialized Instruction Dictionary with 2 keys!"));

    // No language has been chosen yet, so the key itself comes back, and this is not reported as
    // an error.
    EXPECT_EQ(table->GetTranslatedValue("k1"), "k1");
    EXPECT_EQ(world.Console().Count(LogType::Error, "Could not find"), 0u);
    DocentraConfiguration::_Language = table->_Languages[0];
    EXPECT_EQ(table->GetTranslatedValue("k1"), "Hi");
    EXPECT_EQ(table->GetTranslatedValue("Title"), "Title");
    EXPECT_TRUE(world.Console().Contains(LogType::Error,
                                         "Could not find translation for key Title and language English."));
    // A copy with the same name and code but another address. It is not accepted as a language of
    // the table, so the lookup goes by the object and not by its name; a caller has to take the
    // pointer from _Languages.
    auto stranger = std::make_shared<LanguageInfo>(*table->_Languages[0]);
    DocentraConfiguration::_Language = stranger;
    EXPECT_EQ(table->GetTranslatedValue("k1"), "k1");
    EXPECT_TRUE(
        world.Console().Contains(LogType::Error, "Could not find language English. Using key instead..."));
}

TEST_F(TranslationTest, MalformedTablesAreRefusedWithTheirPlace) {
    // Four kinds of damage: no JSON at all, a root that is not an object, an object where a list
    // belongs, and a number where a text belongs.
    for (const char* text : {"not json", "[]", R"({"_Languages":{}})", R"({"_DataList":[{"_Key":5}]})"}) {
        EXPECT_THROW(InstructionJSON::FromJson(text), FormatException) << text;
    }
    // Members that are missing are no error, so an empty object reads as an empty table.
    EXPECT_TRUE(InstructionJSON::FromJson("{}")->_DataList.empty());
}

TEST_F(TranslationTest, LanguageIsChosenByTheLearnersCodeOrElseTheFirstTableLanguage) {
    InstructionJSON table;
    for (const char* code : {"en", "de"}) {
        auto language = std::make_shared<LanguageInfo>();
        language->_LanguageISOCode = code;
        table._Languages.push_back(language);
    }
    // The codes are compared without regard to case: "DE" selects the entry stored as "de".
    DocentraConfiguration::SelectLanguage(table, std::string("DE"));
    EXPECT_EQ(DocentraConfiguration::_Language, table._Languages[1]);
    // Drops the first choice, so the second call starts without a language. With no learner code
    // the first language of the table is taken.
    DocentraConfiguration::_Language.reset();
    DocentraConfiguration::SelectLanguage(table, std::nullopt);
    EXPECT_EQ(DocentraConfiguration::_Language, table._Languages[0]);
}

class ViewerTest : public Testing::TrainingTest {
protected:
    void SetUp() override {
        // The base constructor has already reset the configuration, so the table set here stays
        // for the test. The language is left unset, and a test that wants a translation chooses
        // one itself.
        DocentraConfiguration::_InstructionJSON = InstructionJSON::FromJson(
            R"({"_Languages":[{"_Name":"English"}],"_DataList":[{"_Key":"k1","_DefaultText":"Default one",)"
            R"("_Translations":[{"_Language":"English","_Translation":"One"}]}]})");
        DocentraConfiguration::_InstructionJSON->Initialize();
        world.Build([&] {
            Engine::SceneObject& panel = world.Create("Panel");
            Engine::SceneObject& instructions = world.Create("Instructions", &panel.GetTransform());
            Engine::SceneObject& front = world.Create("Front", &instructions.GetTransform());
            Engine::SceneObject& back = world.Create("Back", &instructions.GetTransform());
            auto& backRect = back.AddComponent<Engine::RectTransform>();
            backRect.SetSizeDelta({400, 100});
            Engine::SceneObject& blueprint = Engine::SceneObject::CreateBlueprint("TextTemplate");
            auto& label = blueprint.AddComponent<Engine::Text>();
            auto& element = blueprint.AddComponent<UIInstructionText>();
            element._text = &label;
            // Added last, because the callback takes the addresses of the buffers, the template
            // and the parent created above.
            viewer = &panel.AddComponent<InstructionViewer>([&](InstructionViewer& v) {
                v._frontBuffer = &front.AddComponent<Engine::RectTransform>();
                v._backBuffer = &backRect;
                v._templateText = &element;
                v._instructionsParent = &instructions;
            });
        });
    }
    std::string Shown(UIInstructionTemplate* element) {
        auto* text = dynamic_cast<UIInstructionText*>(element);
        return text ? text->Text() : std::string("<none>");
    }
    InstructionViewer* viewer = nullptr;
};

TEST_F(ViewerTest, InstructionsSlideInOneAfterAnotherAndOnlyTheLastWaitingOneFollows) {
    viewer->ShowInstruction("k1");
    EXPECT_TRUE(world.Console().Contains(LogType::Log, "Error reading translation, using default value."));
    // Without a language the translation lookup gives no usable text, and the viewer falls back to
    // the entry's default text instead of showing the key.
    EXPECT_EQ(Shown(viewer->NextUIInstruction()), "Default one");
    world.Step(2, 0.1);
    EXPECT_TRUE(viewer->IsSliding());
    // Both requests arrive 0.2 seconds into the first slide. One place is kept for a waiting
    // instruction, so C replaces B. Neither key is in the table, and the key itself serves as the
    // text.
    viewer->ShowInstruction("B");
    viewer->ShowInstruction("C");
    EXPECT_TRUE(
        world.Console().Contains(LogType::Log, "<color=red>Key 'B' was not present in the dictionary."));
    // At 1.4 seconds the first slide has ended and its text is the current one. At 2.7 seconds C
    // has followed it and nothing is waiting; had B been queued too, it would still be in the way.
    world.StepSeconds(1.2, 0.1);
    EXPECT_EQ(Shown(viewer->CurrentUIInstruction()), "Default one");
    world.StepSeconds(1.3, 0.1);
    EXPECT_EQ(Shown(viewer->CurrentUIInstruction()), "C");
    EXPECT_EQ(viewer->NextUIInstruction(), nullptr);
    EXPECT_FALSE(viewer->IsSliding());
}

TEST_F(ViewerTest, TranslationOfTheConfiguredLanguageIsShownAndTitleFadesTheCurrentOneOut) {
    // Taken from the table itself, since an equal copy would not be recognised as one of its
    // languages.
    DocentraConfiguration::_Language = DocentraConfiguration::_InstructionJSON->_Languages[0];
    viewer->ShowInstruction("k1");
    world.StepSeconds(1.5, 0.1);
    ASSERT_EQ(Shown(viewer->CurrentUIInstruction()), "One");
    viewer->SetTitle("Title");
    world.StepSeconds(1.5, 0.1);
    // After the title has been set and the fade has run, no instruction is current, so callers
    // have to expect null here.
    EXPECT_EQ(viewer->CurrentUIInstruction(), nullptr);
}

}  // namespace
}  // namespace Zyvo::Training
