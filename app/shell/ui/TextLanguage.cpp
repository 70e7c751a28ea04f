#include "app/shell/ui/TextLanguage.hpp"

namespace Zyvo::LanguageSwitcher {

Zyvo::Event<>& TextLanguage::OnUpdateLanguage() {
    // Holds one empty handler from the start, so raising it never finds it empty.
    static Zyvo::Event<>& event = *[] {
        auto* created = new Zyvo::Event<>();
        created->Add([] {});
        return created;
    }();
    return event;
}

void TextLanguage::UpdateLanguage(TextLanguageEnum language) {
    _selectedLanguage = language;
    OnUpdateLanguage().Raise();
}

}  // namespace Zyvo::LanguageSwitcher
