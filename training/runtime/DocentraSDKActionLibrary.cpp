/*
 * Highlights renderers, swaps shaders and passes rumble calls on to XRUtil. Highlight state sits
 * in a process-wide map from renderer instance ID to the original materials and the copies made
 * from them; StartHighlightObject adds an entry, and StopHighlightObject restores from it and
 * erases it. Shader swaps use a second map, keyed by material instance ID, which SwapShader fills
 * and RevertShaderSwap clears again. An entry in either map marks a change in force that must not
 * be made twice.
 */
#include "training/runtime/DocentraSDKActionLibrary.hpp"

#include <algorithm>

#include "engine/Assets.hpp"
#include "engine/Console.hpp"
#include "training/runtime/DocentraConfiguration.hpp"
#include "training/runtime/DocentraSDKReferenceManager.hpp"
#include "training/runtime/XRUtil.hpp"

namespace Zyvo::Training {

using Engine::Material;
using Engine::Renderer;

namespace {

// A material is excluded either by itself, compared by address, or through its shader. Empty
// shader entries are skipped so that they can't match a material without a shader.
bool IsExcluded(const Material& material, const DocentraSDKReferenceManager& manager) {
    const auto& materials = manager.UnHighlightableMaterials();
    if (std::any_of(materials.begin(), materials.end(), [&](const auto& m) { return m.Get() == &material; }))
        return true;
    const auto& shaders = manager.UnHighlightableShaders();
    return std::any_of(shaders.begin(), shaders.end(),
                       [&](const auto& s) { return s && s.Get() == material.GetShader(); });
}

}  // namespace

std::map<std::int64_t, DocentraSDKActionLibrary::Swap>& DocentraSDKActionLibrary::RendererMaterialSwapDic() {
    // Built on first use, so no static initializer elsewhere can reach the map before it exists.
    static std::map<std::int64_t, Swap> swaps;
    return swaps;
}

std::map<std::int64_t, std::pair<Engine::Ref<Material>, Engine::Ref<Engine::Shader>>>&
DocentraSDKActionLibrary::SavedShaderDic() {
    static std::map<std::int64_t, std::pair<Engine::Ref<Material>, Engine::Ref<Engine::Shader>>> saved;
    return saved;
}

bool DocentraSDKActionLibrary::IsHighlighted(const Renderer& renderer) {
    return RendererMaterialSwapDic().contains(renderer.GetInstanceID());
}

void DocentraSDKActionLibrary::StartHighlightObject(Engine::SceneObject& object) {
    StartHighlightObject(object, DefaultHighlightColor);
}

void DocentraSDKActionLibrary::StartHighlightObject(Engine::SceneObject& object, Engine::Color color) {
    if (!DocentraConfiguration::ShowFeedback) return;
    DocentraSDKReferenceManager* manager = DocentraSDKReferenceManager::INSTANCE();
    if (!manager) {
        Engine::Console::LogError("Highlighting needs a DocentraSDKReferenceManager in the scene.");
        return;
    }
    Engine::MaterialPropertyBlock block;
    block.SetColor("_HighlightColor", color);
    block.SetFloat("_Highlighted", 1);
    for (Renderer* renderer : object.GetComponentsInChildren<Renderer>(true)) {
        // A second start would record the highlight copies as the originals, and the stop could
        // then no longer restore the real ones.
        if (IsHighlighted(*renderer)) continue;
        renderer->SetPropertyBlock(block);
        std::vector<Material*> own = renderer->SharedMaterials();
        // Slots [A, excluded B, null] become [copy of A, B, null], with three records and one
        // copy.
        std::vector<Material*> highlighted(own.size(), nullptr);
        Swap swap{Engine::Ref<Renderer>(renderer), {}, {}};
        for (std::size_t i = 0; i < own.size(); ++i) {
            Material* material = own[i];
            // Recorded for every slot, null and excluded ones included, because
            // StopHighlightObject sizes its list by the number of records.
            swap.records.push_back({static_cast<int>(i), Engine::Ref<Material>(material)});
            if (material && IsExcluded(*material, *manager)) {
                highlighted[i] = material;
            } else if (material) {
                // The shader is changed on a copy because the original may be shared with
                // renderers outside this object.
                Material& copy = Engine::Assets::Create<Material>(*material);
                copy.SetShader(manager->HighlightShader());
                highlighted[i] = &copy;
                swap.copies.emplace_back(copy);
            } else {
                Engine::Console::LogError("Material on " + renderer->Name() + " is null! Ignoring...",
                                          &renderer->GetSceneObject());
            }
        }
        renderer->SetSharedMaterials(highlighted);
        RendererMaterialSwapDic().emplace(renderer->GetInstanceID(), std::move(swap));
    }
}

void DocentraSDKActionLibrary::StopHighlightObject(Engine::SceneObject& object) {
    if (!DocentraConfiguration::ShowFeedback) return;
    Engine::MaterialPropertyBlock block;
    block.SetFloat("_Highlighted", 0);
    for (Renderer* renderer : object.GetComponentsInChildren<Renderer>(true)) {
        // Sent before the lookup, so the highlight flag goes to 0 also on a renderer that has no
        // entry.
        renderer->SetPropertyBlock(block);
        auto found = RendererMaterialSwapDic().find(renderer->GetInstanceID());
        if (found == RendererMaterialSwapDic().end()) {
            Engine::Console::LogWarning("Trying to stop highlight on renderer '" + renderer->ToString() +
                                        "' but it is not found in the dictionary");
            continue;
        }
        std::vector<Material*> restored(found->second.records.size(), nullptr);
        for (const RendererMaterialSwapInfo& record : found->second.records) {
            restored[static_cast<std::size_t>(record._MaterialIdx)] = record._OldMat.Get();
        }
        renderer->SetSharedMaterials(restored);
        // Destroyed only after the renderer has its own materials back, so that no slot refers to
        // a dead copy.
        for (const auto& copy : found->second.copies) Engine::Object::Destroy(copy.Get());
        RendererMaterialSwapDic().erase(found);
    }
}

void DocentraSDKActionLibrary::RumbleLeftController(float amplitude, float duration) {
    XRUtil::RumbleLeftController(amplitude, duration);
}

void DocentraSDKActionLibrary::RumbleRightController(float amplitude, float duration) {
    XRUtil::RumbleRightController(amplitude, duration);
}

void DocentraSDKActionLibrary::RumbleBothControllers(float amplitude, float duration) {
    RumbleLeftController(amplitude, duration);
    RumbleRightController(amplitude, duration);
}

void DocentraSDKActionLibrary::StopRumbleControllers() { XRUtil::StopRumbleControllers(); }

void DocentraSDKActionLibrary::SwapShader(const std::vector<Renderer*>& renderers, Engine::Shader* shader) {
    for (Renderer* renderer : renderers) {
        if (!renderer) continue;
        for (Material* material : renderer->SharedMaterials()) {
            // A material that was swapped already is skipped, so the map keeps its first shader:
            // after a swap from S1 to S2, a swap to S3 leaves S2 in place, and the revert brings
            // back S1.
            if (!material || SavedShaderDic().contains(material->GetInstanceID())) continue;
            // Without a change there is nothing to save, and a later revert leaves this material
            // alone.
            if (material->GetShader() == shader) continue;
            SavedShaderDic().emplace(material->GetInstanceID(),
                                     std::pair{Engine::Ref<Material>(material),
                                               Engine::Ref<Engine::Shader>(material->GetShader())});
            material->SetShader(shader);
        }
    }
}

void DocentraSDKActionLibrary::RevertShaderSwap(const std::vector<Renderer*>& renderers) {
    for (Renderer* renderer : renderers) {
        if (!renderer) continue;
        for (Material* material : renderer->SharedMaterials()) {
            if (!material) continue;
            auto found = SavedShaderDic().find(material->GetInstanceID());
            // A material shared by two of the renderers is restored at the first one and has no
            // entry left at the second.
            if (found == SavedShaderDic().end()) continue;
            material->SetShader(found->second.second.Get());
            SavedShaderDic().erase(found);
        }
    }
}

}  // namespace Zyvo::Training
