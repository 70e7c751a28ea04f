/*
 * Chooses a stand's text by the selected language and builds the 3D text that names a stand. Apply
 * relies on Pick, whose null result leaves the label untouched.
 */
#include "app/showroom/ShowroomText.hpp"

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"

namespace Zyvo::Collaboration::ShowroomText {

// The result points into `list`, so it is valid only while that list lives unchanged. With two
// entries for one language, the earlier one wins.
const LanguageSwitcher::ContextLanguageVariations* Pick(
    const std::vector<LanguageSwitcher::ContextLanguageVariations>& list, const std::string& ownerName,
    const Engine::Object* context) {
    const auto language = LanguageSwitcher::TextLanguage::SELECTEDLANGUAGE();
    for (const auto& variation : list)
        if (variation.AssignedLanguage == language) return &variation;
    Engine::Console::LogWarning(
        "No Language variation was found on this list {" + ownerName + "} Will not change any text.",
        context);
    return nullptr;
}

void Apply(const std::vector<LanguageSwitcher::ContextLanguageVariations>& list, Engine::Text& label,
           const std::string& ownerName, const Engine::Object* context) {
    if (const auto* picked = Pick(list, ownerName, context)) label.SetText(picked->contentTxt);
}

// Each call makes another plate; an earlier one is not looked for or replaced.
Engine::TextMesh& CreateNamePlate(Engine::Transform& owner, const std::string& text, float height) {
    Engine::SceneObject& plate = Engine::SceneObject::Create("TxtName");
    plate.GetTransform().SetParent(&owner, false);
    auto& mesh = plate.AddComponent<Engine::TextMesh>();
    mesh.fontSize = 3;
    mesh.alignment = Engine::TextAlignment::Center;
    mesh.anchor = Engine::TextAnchor::MiddleCenter;
    mesh.raycastTarget = false;
    mesh.sortingOrder = 2;
    mesh.text = text;
    // The height is set as a local position, so the plate follows its owner.
    plate.GetTransform().SetLocalPosition({0, height, 0});
    return mesh;
}

}  // namespace Zyvo::Collaboration::ShowroomText
