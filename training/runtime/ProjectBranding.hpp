#pragma once

#include <string>
#include <vector>

#include "engine/Assets.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/graphics/Texture2D.hpp"

namespace Zyvo::Training {

// The brand of a build: its name, four logos and posters, read from the resources under "ProjectBrandingSO".
class ProjectBranding : public Engine::DataAsset {
public:
    static constexpr const char* ResourceName = "ProjectBrandingSO";
    using Engine::DataAsset::DataAsset;

    // Null when the build carries no branding.
    static ProjectBranding* INSTANCE();

    std::string _brandName;
    Engine::Ref<Engine::Texture2D> _brandLogoOpaque, _brandLogoTransparent, _brandLogoTextOpaque,
        _brandLogoTextTransparent;
    std::vector<Engine::Ref<Engine::Texture2D>> _brandPosters;

    const std::string& BrandName() const { return _brandName; }
    Engine::Texture2D* BrandLogoOpaque() const { return _brandLogoOpaque.Get(); }
    Engine::Texture2D* BrandLogoTransparent() const { return _brandLogoTransparent.Get(); }
    Engine::Texture2D* BrandLogoTextOpaque() const { return _brandLogoTextOpaque.Get(); }
    Engine::Texture2D* BrandLogoTextTransparent() const { return _brandLogoTextTransparent.Get(); }
    const std::vector<Engine::Ref<Engine::Texture2D>>& BrandPosters() const { return _brandPosters; }

private:
    inline static Engine::Ref<ProjectBranding> S_Instance;
};

// Puts the configured brand image on its object's renderer or UI image when the scene starts.
class ZyvoRebrander : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(ZyvoRebrander, Engine::SceneBehaviour)
public:
    enum class ComponentType { Renderer = 0, UIImage = 1 };
    enum class BrandImageType {
        LogoOpaque = 0,
        LogoTransparent = 1,
        LogoTextOpaque = 2,
        LogoTextTransparent = 3,
        Poster = 4
    };

    ZyvoRebrander() = default;
    ZyvoRebrander(const ZyvoRebrander&) = default;

    ComponentType _componentType = ComponentType::Renderer;
    BrandImageType _brandImageType = BrandImageType::LogoOpaque;
    int _posterIndex = 0;

    // When the component is added or reset in an authoring tool: a random poster.
    void Reset();
    void RebrandComponent();
    // Null without branding or for a poster index outside the list.
    Engine::Texture2D* GetCorrectTextureFromDataAsset() const;
    void RebrandRenderer(Engine::Texture2D* texture);
    void RebrandUIImage(Engine::Texture2D* texture);
    void Start() override { RebrandComponent(); }
};

}  // namespace Zyvo::Training
