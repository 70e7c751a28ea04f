/*
 * Keeps the reasons for which each object is highlighted and runs one highlight effect per object
 * for as long as a reason is left. AddHighlighting puts the effect, its manager and this library
 * on the camera's object; the library then reaches the manager through its static instance.
 */
#include "apps/common/Highlighting.hpp"

#include "app/shell/effects/EffectManager.hpp"
#include "app/shell/effects/HighlightEffect.hpp"
#include "app/shell/effects/ImageEffectShaders.hpp"
#include "engine/Assets.hpp"
#include "engine/graphics/Material.hpp"

namespace Zyvo::FrontEnd {

using Shell::HighlightInteractionFlags;

void HighlightLibrary::StartHighlightObject(Engine::SceneObject& object, HighlightInteractionFlags flags) {
    // The map is keyed by address, which a later object may get again. An entry counts only if its
    // reference still gives this very object; otherwise the old reasons are dropped. The effect
    // starts with the first reason: adding A and then B starts it once.
    auto& [ref, reasons] = _reasons[&object];
    const bool was = ref.Get() == &object && reasons != HighlightInteractionFlags::None;
    ref = &object;
    reasons = (was ? reasons : HighlightInteractionFlags::None) | flags;
    Shell::EffectManager* effects = Shell::EffectManager::GetInstance();
    if (!was && reasons != HighlightInteractionFlags::None && effects) {
        effects->StartEffect(Shell::EffectType::Highlight, object);
    }
}

void HighlightLibrary::StopHighlightObject(Engine::SceneObject& object, HighlightInteractionFlags flags) {
    auto found = _reasons.find(&object);
    if (found == _reasons.end() || found->second.first.Get() != &object) return;
    // Takes away only the given reasons. With A and B set, stopping A leaves the effect running,
    // and stopping B then erases the entry and ends it.
    found->second.second = found->second.second & ~flags;
    if (found->second.second != HighlightInteractionFlags::None) return;
    _reasons.erase(found);
    // The manager may be absent or may not have this effect, for instance if the reasons were set
    // before it existed.
    if (Shell::EffectManager* effects = Shell::EffectManager::GetInstance();
        effects && effects->IsEffectPresent(Shell::EffectType::Highlight, object)) {
        effects->StopEffect(Shell::EffectType::Highlight, object);
    }
}

HighlightInteractionFlags HighlightLibrary::FlagsOf(const Engine::SceneObject& object) const {
    auto found = _reasons.find(&object);
    return found == _reasons.end() || found->second.first.Get() != &object ? HighlightInteractionFlags::None
                                                                           : found->second.second;
}

void AddHighlighting(Engine::Camera& camera) {
    Engine::SceneObject& object = camera.GetSceneObject();
    auto& material = Engine::Assets::Create<Engine::Material>(&Shell::ImageEffectShaders::Highlight());
    material.SetColor("_HighlightColor", {0.35f, 0.75f, 0.95f, 1});
    material.SetFloat("_HighlightAlpha", 0.45f);
    auto& highlight = object.AddComponent<Shell::HighlightEffect>([&](Shell::HighlightEffect& e) {
        e._HighlightMat = &material;
        e._DrawSimple = &Shell::ImageEffectShaders::DrawSimple();
    });
    // Added after the effect, because its list takes the effect's address.
    object.AddComponent<Shell::EffectManager>([&](Shell::EffectManager& m) {
        m._useSinglePass = false;
        m._cameraEffectList = {&highlight};
    });
    object.AddComponent<HighlightLibrary>();
}

}  // namespace Zyvo::FrontEnd
