/*
 * Chooses the text variation for the currently selected language and writes it to a label.
 */
#include "app/collaboration/showroom/ShowroomText.hpp"

#include "engine/Console.hpp"

namespace Zyvo::Collaboration::ShowroomText {

// The first match wins if a language is listed twice. The result points into the list, so it must
// not outlive the list or a change to it.
const LanguageSwitcher::ContextLanguageVariations* Pick(
    const std::vector<LanguageSwitcher::ContextLanguageVariations>& list, const std::string& ownerName,
    const Engine::Object* context) {
    const auto language = LanguageSwitcher::TextLanguage::SELECTEDLANGUAGE();
    for (const auto& variation : list)
        if (variation.AssignedLanguage == language) return &variation;
    Engine::Console::LogWarning("No Language variation was found on this list {" + ownerName + "} Will not change any text.",
                                context);
    return nullptr;
}

void Apply(const std::vector<LanguageSwitcher::ContextLanguageVariations>& list, Engine::Text& label,
           const std::string& ownerName, const Engine::Object* context) {
    // Without a match, an empty list included, the label keeps its text and Pick has logged the
    // warning.
    if (const auto* picked = Pick(list, ownerName, context)) label.SetText(picked->contentTxt);
}

}  // namespace Zyvo::Collaboration::ShowroomText
