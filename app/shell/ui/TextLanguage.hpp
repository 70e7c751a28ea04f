#pragma once

#include <cstdint>
#include <string>

#include "core/Event.hpp"

namespace Zyvo::LanguageSwitcher {

enum class TextLanguageEnum : std::int32_t { dutch = 0, french = 1, english = 2 };

// One label's text in one language.
struct ContextLanguageVariations {
    TextLanguageEnum AssignedLanguage = TextLanguageEnum::dutch;
    std::string contentTxt;
};

// The process-wide interface language (English at start, not stored between runs) and its change event.
class TextLanguage {
public:
    static TextLanguageEnum SELECTEDLANGUAGE() { return _selectedLanguage; }
    // Stores the language and raises OnUpdateLanguage, also when it did not change.
    static void UpdateLanguage(TextLanguageEnum language);
    static Zyvo::Event<>& OnUpdateLanguage();

private:
    inline static TextLanguageEnum _selectedLanguage = TextLanguageEnum::english;
};

}  // namespace Zyvo::LanguageSwitcher
