#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.hpp"
#include "engine/graphics/Sprite.hpp"
#include "engine/graphics/Texture2D.hpp"

namespace Zyvo::Training {

// One language of the translation table.
class LanguageInfo {
public:
    // The name that heads its CSV column and that a translation's `_Language` holds.
    std::string _Name;
    std::string _LanguageISOCode;
    // The flag picture: base64 of PNG bytes, or empty.
    std::string _ImageString;
    // Decoded from `_ImageString` at run time, or assigned by an author.
    Engine::Ref<Engine::Texture2D> _Image;
};

class InstructionTranslation {
public:
    std::string _Language;
    std::string _Translation;
};

// One instruction key with its default text, its translations and an optional picture.
class InstructionData {
public:
    std::string _Key;
    std::string _DefaultText;
    std::vector<InstructionTranslation> _Translations;
    std::string _ImageString;
    Engine::Ref<Engine::Texture2D> _Image;
    // Built at run time, never written.
    Engine::Ref<Engine::Sprite> _Sprite;
    std::map<std::string, std::string, std::less<>> _TranslationsDic;

    // Picture, sprite and translation lookup from the stored members.
    void Initialize();
    // Stores an assigned picture as base64 PNG.
    void ConvertImageToString();
};

// The translation table of a training: languages and instruction entries, read from "Translations.json".
class InstructionJSON {
public:
    std::vector<std::shared_ptr<LanguageInfo>> _Languages;
    std::vector<std::shared_ptr<InstructionData>> _DataList;
    // Built by Initialize, never written; the first entry of a key wins.
    std::map<std::string, std::shared_ptr<InstructionData>, std::less<>> _InstructionDictionary;

    // Decodes the flags, builds the dictionary and each entry's run-time members; logs duplicate keys.
    void Initialize();
    // Turns assigned pictures into `_ImageString` values before writing.
    void PrepareForSerialization();
    // The key's text in the configured language; the key itself (with an error line) when there is none.
    std::string GetTranslatedValue(std::string_view key) const;

    // One JSON object without indentation, members in their fixed order.
    std::string ToJson() const;
    // Missing members read as empty; anything else that is not of the table's form is a FormatException.
    static std::shared_ptr<InstructionJSON> FromJson(std::string_view text);
};

// The 8 x 8 sprite of entries without a picture, made once per running engine.
Engine::Sprite* PlaceholderSprite();

}  // namespace Zyvo::Training
