#pragma once

#include <string>
#include <vector>

#include "app/shell/ui/TextLanguage.hpp"
#include "engine/Object.hpp"
#include "engine/Transform.hpp"
#include "engine/graphics/TextMesh.hpp"
#include "engine/ui/Text.hpp"

namespace Zyvo::Collaboration::ShowroomText {

// The first variation in the selected language; null, with the warning the showroom's stands log, when the
// list has none.
const LanguageSwitcher::ContextLanguageVariations* Pick(
    const std::vector<LanguageSwitcher::ContextLanguageVariations>& list, const std::string& ownerName,
    const Engine::Object* context);
// Puts the picked text into the label; the label keeps its text when none is picked.
void Apply(const std::vector<LanguageSwitcher::ContextLanguageVariations>& list, Engine::Text& label,
           const std::string& ownerName, const Engine::Object* context);

// The name plate of a stand: a child "TxtName" with a centred 3D text at `height` above the owner.
Engine::TextMesh& CreateNamePlate(Engine::Transform& owner, const std::string& text, float height);

}  // namespace Zyvo::Collaboration::ShowroomText
