/*
 * Puts the project's brand images on scene objects. The branding asset is loaded on first use and
 * shared, and each rebrander picks one texture from it by its image type, then applies it to the
 * Renderer or UI Image on its own object. A missing asset or texture leaves the object unchanged,
 * whereas an enum value without a case throws. Reset draws the poster that later calls will use.
 */
#include "training/runtime/ProjectBranding.hpp"

#include "core/Exceptions.hpp"
#include "core/TextForm.hpp"
#include "engine/Console.hpp"
#include "engine/graphics/Renderer.hpp"
#include "engine/graphics/Sprite.hpp"
#include "engine/ui/Image.hpp"
#include "training/runtime/ZyvoExtensionMethods.hpp"

namespace Zyvo::Training {

ProjectBranding* ProjectBranding::INSTANCE() {
    // As long as S_Instance is empty, each call tries the load again; callers therefore test the
    // result for null.
    if (!S_Instance) S_Instance = Engine::Resources::Load<ProjectBranding>(ResourceName);
    return S_Instance.Get();
}

void ZyvoRebrander::Reset() {
    ProjectBranding* branding = ProjectBranding::INSTANCE();
    int posters = branding ? static_cast<int>(branding->BrandPosters().size()) : 0;
    // The index is drawn here and kept, so repeated rebranding shows the same poster until the
    // next Reset.
    _posterIndex = ZyvoExtensionMethods::GetRandomNumber(0, posters);
}

Engine::Texture2D* ZyvoRebrander::GetCorrectTextureFromDataAsset() const {
    ProjectBranding* branding = ProjectBranding::INSTANCE();
    if (!branding) return nullptr;
    switch (_brandImageType) {
        case BrandImageType::LogoOpaque:
            return branding->BrandLogoOpaque();
        case BrandImageType::LogoTransparent:
            return branding->BrandLogoTransparent();
        case BrandImageType::LogoTextOpaque:
            return branding->BrandLogoTextOpaque();
        case BrandImageType::LogoTextTransparent:
            return branding->BrandLogoTextTransparent();
        case BrandImageType::Poster: {
            const auto& posters = branding->BrandPosters();
            // The index is checked against the current list and not the one it was drawn from.
            // With three posters 0 to 2 pass, while -1 or 3 gives null, which RebrandComponent
            // takes as nothing to do.
            if (_posterIndex < 0 || static_cast<std::size_t>(_posterIndex) >= posters.size()) return nullptr;
            return posters[static_cast<std::size_t>(_posterIndex)].Get();
        }
    }
    // Reached only with a value that has no case above, since each case returns.
    throw InvalidOperationException("Switch does not support BrandImageType '" +
                                    ToText(static_cast<int>(_brandImageType)) + "'");
}

void ZyvoRebrander::RebrandComponent() {
    Engine::Texture2D* texture = GetCorrectTextureFromDataAsset();
    // Without a brand image the object stays as it was built.
    if (!texture) return;
    switch (_componentType) {
        case ComponentType::Renderer:
            RebrandRenderer(texture);
            break;
        case ComponentType::UIImage:
            RebrandUIImage(texture);
            break;
        default:
            throw InvalidOperationException("Switch does not contain value for " +
                                            ToText(static_cast<int>(_componentType)));
    }
    Engine::Console::Log(
        "<color=orange>WARNING</color>: ZyvoRebrander does not yet use shared materials for rebranding!");
}

void ZyvoRebrander::RebrandRenderer(Engine::Texture2D* texture) {
    auto* renderer = GetComponent<Engine::Renderer>();
    if (!renderer) {
        Engine::Console::LogError("Trying to rebrand Renderer on " + GetSceneObject().Name() +
                                  " but there is no Renderer found on this SceneObject!");
        return;
    }
    Engine::Material* material = renderer->GetMaterial();
    // A renderer without a material is left as it is, with no log entry.
    if (!material) return;
    material->SetMainTexture(texture);
    // Only the two transparent logo types count as transparent; a poster gets queue 2000 like the
    // opaque logos, whatever its texture contains.
    bool transparent = _brandImageType == BrandImageType::LogoTransparent ||
                       _brandImageType == BrandImageType::LogoTextTransparent;
    material->SetRenderQueue(transparent ? 3000 : 2000);
}

void ZyvoRebrander::RebrandUIImage(Engine::Texture2D* texture) {
    auto* image = GetComponent<Engine::Image>();
    if (!image) {
        Engine::Console::LogError("Trying to rebrand UI Image on " + GetSceneObject().Name() +
                                  " but there is no UI Image found on this SceneObject!");
        return;
    }
    // Covers the whole texture: one of 512 by 256 pixels gives the rectangle 0, 0, 512, 256. Each
    // call creates another sprite.
    Engine::Rect rect{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    image->SetSprite(&Engine::Sprite::Create(texture, rect, {0.5f, 0.5f}));
}

}  // namespace Zyvo::Training
