#pragma once

#include <map>
#include <vector>

#include "app/shell/effects/Effect.hpp"
#include "core/NotCopied.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/StaticInstance.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/graphics/Material.hpp"

namespace Zyvo::Shell {

// Composites the listed image effects over its camera's picture for the objects they were started on. Layer
// effects render their objects alone, moved for the moment to `_effectLayerID`, through a hidden effect
// camera into a mask; screen effects run once per started object. With nothing started the picture passes
// unchanged.
class EffectManager : public Engine::SceneBehaviour, public Engine::IRenderImageHandler {
    ZYVO_COMPONENT(EffectManager, Engine::SceneBehaviour)
public:
    EffectManager() = default;

    int _effectLayerID = 30;
    bool _useSinglePass = true;
    // Drawing order.
    std::vector<Engine::Ref<Effect>> _cameraEffectList;

    // The first manager created, while it lives.
    static EffectManager* GetInstance() { return _INSTANCE.Get(); }

    bool UseSinglePass() const { return _useSinglePass; }

    void StartEffect(EffectType type, Engine::SceneObject& sceneObject);
    void StopEffect(EffectType type, Engine::SceneObject& sceneObject);
    bool IsEffectPresent(EffectType type, const Engine::SceneObject& sceneObject) const;
    void SetHighlightColor(Engine::Color color);
    void SetHighlightAlpha(float alpha);

    // The started effects by type (for inspection).
    const std::map<EffectType, std::vector<EffectInfo>>& Effects() const { return _effectDictionary; }
    Engine::Camera* EffectCamera() const { return _effectCam.Get(); }
    Engine::Material* HighlightMaterial() const { return _highlight_material.Get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture& destination) override;

private:
    // Entries of destroyed objects go; a type whose list empties goes with them.
    void DropDestroyed();

    NotCopied<Engine::Ref<Engine::Material>> _highlight_material;
    NotCopied<Engine::Ref<Engine::Camera>> _attachedCam;
    NotCopied<Engine::Ref<Engine::Camera>> _effectCam;
    NotCopied<std::map<EffectType, std::vector<EffectInfo>>> _effectDictionary;
    NotCopied<std::vector<Engine::Ref<Effect>>> _layerEffectList;
    NotCopied<std::vector<Engine::Ref<Effect>>> _screenEffectList;

    inline static Engine::StaticInstance<EffectManager> _INSTANCE;
};

}  // namespace Zyvo::Shell
