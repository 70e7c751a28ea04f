/*
 * Turns the translation table into JSON and back, and answers lookups by key and language.
 * FromJson fills only the stored members, so Initialize has to run before a lookup: it decodes the
 * pictures and builds the dictionaries that GetTranslatedValue searches. In the other direction
 * PrepareForSerialization has to run before ToJson, which writes the base64 strings and not the
 * textures. Malformed input ends in a FormatException, while a failed lookup is logged and
 * answered with the key.
 */
#include "training/runtime/InstructionJSON.hpp"

#include <exception>
#include <nlohmann/json.hpp>

#include "core/Exceptions.hpp"
#include "core/TextForm.hpp"
#include "engine/Assets.hpp"
#include "engine/Console.hpp"
#include "training/runtime/DocentraConfiguration.hpp"
#include "training/runtime/InstructionJSONMaker.hpp"

namespace Zyvo::Training {

namespace {

using Json = nlohmann::ordered_json;

// Reads the texture's size at the time of the call, so a picture must be decoded first: decoding
// changes the size. The texture must not be null.
Engine::Sprite* WholeTextureSprite(Engine::Texture2D* texture) {
    Engine::Rect rect{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return &Engine::Sprite::Create(texture, rect, {0.5f, 0.5f}, 100.0f);
}

std::string PngBase64(const Engine::Texture2D& texture) {
    return InstructionJSONMaker::ImageToEncodedString(texture.EncodeToPNG());
}

// The engine serialiser's reference to a texture object: it carries no picture.
Json ImageReference() { return Json{{"instanceID", 0}}; }

// A missing or null member gives an empty string; any other value that is not a string throws.
// `where` names the place, as in "_Key" of entry 3 is not a text.
std::string Member(const Json& object, const char* name, const std::string& where) {
    auto found = object.find(name);
    if (found == object.end() || found->is_null()) return {};
    if (!found->is_string())
        throw FormatException("\"" + std::string(name) + "\" of " + where + " is not a text.");
    return found->get<std::string>();
}

// Null stands for a missing or null member, which callers treat as an empty list. The result
// points into `object`, so it is valid only while the parsed document lives.
const Json* Array(const Json& object, const char* name, const std::string& where) {
    auto found = object.find(name);
    if (found == object.end() || found->is_null()) return nullptr;
    if (!found->is_array())
        throw FormatException("\"" + std::string(name) + "\" of " + where + " is not an array.");
    return &*found;
}

// Has to come before Member and Array: find on a JSON value that is not an object returns end(),
// so a number in place of an entry would otherwise read as an entry with empty members.
void RequireObject(const Json& value, const std::string& where) {
    if (!value.is_object()) throw FormatException(where + " is not an object.");
}

}  // namespace

Engine::Sprite* PlaceholderSprite() {
    static Engine::Ref<Engine::Sprite> placeholder;
    // The reference is tested on each call instead of being filled by its initialiser, so a new
    // sprite is made whenever it is empty.
    if (!placeholder) {
        auto& texture = Engine::Assets::Create<Engine::Texture2D>(8, 8);
        texture.SetName("InstructionPlaceholder");
        placeholder = WholeTextureSprite(&texture);
    }
    return placeholder.Get();
}

// An entry without a stored picture gets the shared placeholder and its `_Image` is left as it
// was, so `_Image` alone does not tell whether the table holds a picture for it.
void InstructionData::Initialize() {
    if (_ImageString.empty()) {
        _Sprite = PlaceholderSprite();
    } else {
        _Image = InstructionJSONMaker::EncodedStringToImage(_ImageString);
        // The sprite comes after the decoding because its rectangle is taken from the decoded
        // size.
        _Sprite = WholeTextureSprite(_Image.Get());
    }
    // Clearing first lets Initialize run again after the translations have changed. emplace does
    // not overwrite, so if a language occurs twice in an entry its first translation is used.
    _TranslationsDic.clear();
    for (const auto& translation : _Translations)
        _TranslationsDic.emplace(translation._Language, translation._Translation);
}

// An assigned picture replaces the stored string; without one the stored string stays, so a table
// read from text and never initialised keeps its pictures when written again.
void InstructionData::ConvertImageToString() {
    if (_Image) _ImageString = PngBase64(*_Image);
}

// Can be run again, since the dictionary is rebuilt from `_DataList`. Null languages and entries
// are skipped.
void InstructionJSON::Initialize() {
    for (const auto& language : _Languages) {
        // A language with an empty string still gets a texture, the blank one that
        // EncodedStringToImage returns, whereas entries without a picture use the placeholder
        // sprite.
        if (language) language->_Image = InstructionJSONMaker::EncodedStringToImage(language->_ImageString);
    }
    _InstructionDictionary.clear();
    for (const auto& entry : _DataList) {
        if (!entry) continue;
        // Keys "A", "B", "A" give two dictionary entries and one error line. The third entry stays
        // in `_DataList`, so it is still written by ToJson, but its sprite and translation lookup
        // are not built.
        if (_InstructionDictionary.contains(entry->_Key)) {
            Engine::Console::LogError("ERROR: key with name '" + entry->_Key +
                                      "' already present in dictionary! Skipping this data with " +
                                      ToText(static_cast<std::int64_t>(entry->_Translations.size())) +
                                      " translations...");
            continue;
        }
        // The dictionary shares ownership with `_DataList`, so initialising the entry after
        // inserting it also changes what the dictionary holds.
        _InstructionDictionary.emplace(entry->_Key, entry);
        entry->Initialize();
    }
    Engine::Console::Log("Initialized Instruction Dictionary with " +
                         ToText(static_cast<std::int64_t>(_InstructionDictionary.size())) + " keys!");
}

void InstructionJSON::PrepareForSerialization() {
    for (const auto& language : _Languages) {
        if (language && language->_Image) language->_ImageString = PngBase64(*language->_Image);
    }
    for (const auto& entry : _DataList) {
        if (entry) entry->ConvertImageToString();
    }
}

// Without a configured language the key comes back with no log line; the two later failures each
// log an error first. Before Initialize has run the dictionary is empty, so a configured language
// of this table still yields the key.
std::string InstructionJSON::GetTranslatedValue(std::string_view key) const {
    const std::shared_ptr<LanguageInfo>& language = DocentraConfiguration::_Language;
    if (!language) return std::string(key);
    bool ownLanguage = false;
    // Compares pointers, not names: a language object of another table does not count, even if its
    // name is the same.
    for (const auto& candidate : _Languages) ownLanguage = ownLanguage || candidate == language;
    if (!ownLanguage) {
        Engine::Console::LogError("Could not find language " + language->_Name + ". Using key instead...");
        return std::string(key);
    }
    // The map's transparent std::less<> lets a string_view be searched without building a
    // std::string.
    if (auto entry = _InstructionDictionary.find(key); entry != _InstructionDictionary.end()) {
        if (auto text = entry->second->_TranslationsDic.find(language->_Name);
            text != entry->second->_TranslationsDic.end()) {
            return text->second;
        }
    }
    Engine::Console::LogError("Could not find translation for key " + std::string(key) + " and language " +
                              language->_Name + ". Using key instead...");
    return std::string(key);
}

// Null languages and entries are left out, so positions in the output can differ from those in the
// vectors. The ordered JSON type keeps members in the order they are added here; the library's
// default type would sort them by name.
std::string InstructionJSON::ToJson() const {
    Json languages = Json::array();
    for (const auto& language : _Languages) {
        if (!language) continue;
        languages.push_back(Json{{"_Name", language->_Name},
                                 {"_LanguageISOCode", language->_LanguageISOCode},
                                 {"_ImageString", language->_ImageString},
                                 {"_Image", ImageReference()}});
    }
    Json entries = Json::array();
    for (const auto& entry : _DataList) {
        if (!entry) continue;
        Json translations = Json::array();
        for (const auto& translation : entry->_Translations) {
            translations.push_back(
                Json{{"_Language", translation._Language}, {"_Translation", translation._Translation}});
        }
        entries.push_back(Json{{"_Key", entry->_Key},
                               {"_DefaultText", entry->_DefaultText},
                               {"_Translations", std::move(translations)},
                               {"_ImageString", entry->_ImageString},
                               {"_Image", ImageReference()}});
    }
    Json table{{"_Languages", std::move(languages)}, {"_DataList", std::move(entries)}};
    // dump throws if a string is not valid UTF-8, so callers have to expect an exception here.
    return table.dump();
}

// Members with other names are ignored, among them the "_Image" references that ToJson writes. The
// run-time members stay empty until the caller runs Initialize.
std::shared_ptr<InstructionJSON> InstructionJSON::FromJson(std::string_view text) {
    Json root;
    try {
        // The library's parse error is rethrown as a FormatException, so callers meet the same
        // type for broken JSON and for a wrong structure.
        root = Json::parse(text);
    } catch (const std::exception& error) {
        throw FormatException(std::string("The translation table is not JSON: ") + error.what());
    }
    RequireObject(root, "The translation table");
    auto table = std::make_shared<InstructionJSON>();
    if (const Json* languages = Array(root, "_Languages", "the table")) {
        // Loops by index so that an error can name the position, counted from 0.
        for (std::size_t i = 0; i < languages->size(); ++i) {
            const Json& item = (*languages)[i];
            std::string where = "language " + ToText(static_cast<std::int64_t>(i));
            RequireObject(item, where);
            auto language = std::make_shared<LanguageInfo>();
            language->_Name = Member(item, "_Name", where);
            language->_LanguageISOCode = Member(item, "_LanguageISOCode", where);
            language->_ImageString = Member(item, "_ImageString", where);
            table->_Languages.push_back(std::move(language));
        }
    }
    if (const Json* entries = Array(root, "_DataList", "the table")) {
        for (std::size_t i = 0; i < entries->size(); ++i) {
            const Json& item = (*entries)[i];
            std::string where = "entry " + ToText(static_cast<std::int64_t>(i));
            RequireObject(item, where);
            auto entry = std::make_shared<InstructionData>();
            entry->_Key = Member(item, "_Key", where);
            entry->_DefaultText = Member(item, "_DefaultText", where);
            entry->_ImageString = Member(item, "_ImageString", where);
            if (const Json* translations = Array(item, "_Translations", where)) {
                for (std::size_t t = 0; t < translations->size(); ++t) {
                    const Json& value = (*translations)[t];
                    // Builds on the outer place, giving for example "translation 2 of entry 5".
                    std::string inner =
                        "translation " + ToText(static_cast<std::int64_t>(t)) + " of " + where;
                    RequireObject(value, inner);
                    entry->_Translations.push_back(
                        {Member(value, "_Language", inner), Member(value, "_Translation", inner)});
                }
            }
            table->_DataList.push_back(std::move(entry));
        }
    }
    return table;
}

}  // namespace Zyvo::Training
