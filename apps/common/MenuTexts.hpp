#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/shell/ui/TextLanguage.hpp"
#include "engine/ui/Text.hpp"

namespace Zyvo::FrontEnd {

// The menus' labels in the three interface languages, looked up by the English label. Null for a text the
// table does not hold.
const std::vector<LanguageSwitcher::ContextLanguageVariations>* MenuTextVariations(
    const std::string& english);

// Gives a menu label the field that shows it in the selected language and follows later changes. A text the
// table does not hold keeps its English form in every language.
void LocaliseLabel(Engine::Text& label, const std::string& english);

// The interface language of a code: "nl", "fr" or "en".
std::optional<LanguageSwitcher::TextLanguageEnum> LanguageOfCode(const std::string& code);

}  // namespace Zyvo::FrontEnd
