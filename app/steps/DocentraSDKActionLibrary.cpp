/*
 * Gives visual and haptic feedback on scene objects. Highlights and shader swaps are reversible
 * because two static maps, keyed by instance ID, remember the reasons for each highlight and the
 * first shader of each swapped material. Colour, opacity and visibility keep no such record and
 * cannot be undone from here. The scene object functions reach only renderers on active objects,
 * so a caller has to activate an object before styling it.
 */
#include "app/steps/DocentraSDKActionLibrary.hpp"

#include <string>

#include "app/steps/DocentraSDKReferenceManager.hpp"
#include "engine/Assets.hpp"
#include "engine/Console.hpp"
#include "platform/vr/toolkit/Pointer.hpp"

namespace Zyvo::Work {

namespace {

std::vector<Engine::Renderer*> ActiveRenderers(Engine::SceneObject& object) {
    return object.GetComponentsInChildren<Engine::Renderer>(false);
}

// Lets the shell call the highlight functions through its own interface. It has no state, so
// highlights started by the shell and by this namespace share one set of reasons per object.
class ShellHighlightLibrary final : public Shell::IHighlightLibrary {
public:
    void StartHighlightObject(Engine::SceneObject& object, HighlightInteractionFlags flags) override {
        DocentraSDKActionLibrary::StartHighlightObject(object, flags);
    }
    void StopHighlightObject(Engine::SceneObject& object, HighlightInteractionFlags flags) override {
        DocentraSDKActionLibrary::StopHighlightObject(object, flags);
    }
};

}  // namespace

std::map<std::int64_t, DocentraSDKActionLibrary::Highlight>& DocentraSDKActionLibrary::HighlightedObjects() {
    static std::map<std::int64_t, Highlight> objects;
    return objects;
}

std::map<std::int64_t, DocentraSDKActionLibrary::SavedShader>& DocentraSDKActionLibrary::SavedShaderDic() {
    static std::map<std::int64_t, SavedShader> saved;
    return saved;
}

// An entry is stale once its Engine::Ref no longer resolves. The functions that add entries purge
// first, which keeps the maps from growing with destroyed objects.
void DocentraSDKActionLibrary::PurgeDestroyed() {
    std::erase_if(HighlightedObjects(), [](const auto& entry) { return !entry.second.object; });
    std::erase_if(SavedShaderDic(), [](const auto& entry) { return !entry.second.material; });
}

void DocentraSDKActionLibrary::SetKeyword(Engine::SceneObject& object, bool enabled) {
    for (Engine::Renderer* renderer : ActiveRenderers(object)) {
        std::vector<Engine::Material*> materials = renderer->GetMaterials();
        for (Engine::Material* material : materials) {
            // Empty slots are skipped but stay in the list, so each material returns to its own
            // slot when the list is written back.
            if (!material) continue;
            if (enabled) {
                material->EnableKeyword(HighlightKeyword);
            } else {
                material->DisableKeyword(HighlightKeyword);
            }
        }
        renderer->SetMaterials(materials);
    }
}

void DocentraSDKActionLibrary::StartHighlightObject(Engine::SceneObject& object,
                                                    HighlightInteractionFlags flags) {
    PurgeDestroyed();
    auto& objects = HighlightedObjects();
    // An object already highlighted only gains a reason. The keyword is not applied again, so
    // renderers that became active since the first call stay without it.
    if (auto found = objects.find(object.GetInstanceID()); found != objects.end()) {
        found->second.flags = found->second.flags | flags;
        return;
    }
    objects[object.GetInstanceID()] = Highlight{&object, flags};
    SetKeyword(object, true);
}

void DocentraSDKActionLibrary::StopHighlightObject(Engine::SceneObject& object,
                                                   HighlightInteractionFlags flags) {
    PurgeDestroyed();
    auto& objects = HighlightedObjects();
    auto found = objects.find(object.GetInstanceID());
    if (found == objects.end()) return;
    // The keyword goes off only with the last reason. If an object is highlighted for two reasons,
    // stopping the first leaves the entry and the glow, and stopping the second erases both.
    found->second.flags = found->second.flags & ~flags;
    if (found->second.flags != HighlightInteractionFlags::None) return;
    objects.erase(found);
    SetKeyword(object, false);
}

HighlightInteractionFlags DocentraSDKActionLibrary::HighlightReasons(const Engine::SceneObject& object) {
    auto found = HighlightedObjects().find(object.GetInstanceID());
    // This lookup does not purge, so it has to test for a destroyed object itself.
    if (found == HighlightedObjects().end() || !found->second.object) return HighlightInteractionFlags::None;
    return found->second.flags;
}

void DocentraSDKActionLibrary::SetObjectColor(Engine::SceneObject& object, Engine::Color color) {
    for (Engine::Renderer* renderer : ActiveRenderers(object)) {
        for (Engine::Material* material : renderer->GetMaterials()) {
            if (material) material->SetColor("_Color", color);
        }
    }
}

void DocentraSDKActionLibrary::SetObjectOpacity(Engine::SceneObject& object, float opacity) {
    // An opacity of 0.2 picks the alpha material, while 1 or more picks the other one. Both
    // replace what the renderer had, so a colour or highlight keyword set earlier is lost; set the
    // opacity first and the colour after it.
    const char* name = opacity < 1 ? "SRPCollabMaterialMobileAlpha" : "SRPCollabMaterialMobile";
    Engine::Material* resource = Engine::Resources::Load<Engine::Material>(name);
    if (!resource) {
        Engine::Console::LogWarning(std::string("Material resource ") + name +
                                    " is missing; using a plain material.");
        resource = &Engine::Resources::Create<Engine::Material>(name);
    }
    for (Engine::Renderer* renderer : ActiveRenderers(object)) {
        // Every slot is filled with the same resource: a renderer with three materials gets three,
        // and one with none still gets one.
        renderer->SetSharedMaterials(
            std::vector<Engine::Material*>(std::max<std::size_t>(renderer->MaterialCount(), 1), resource));
        // Each renderer gets its own copy, so that copies with different opacities or colours stay apart.
        for (Engine::Material* material : renderer->GetMaterials()) {
            if (material) material->SetFloat("_Opacity", opacity);
        }
    }
}

void DocentraSDKActionLibrary::SetObjectVisible(Engine::SceneObject& object, bool visible) {
    // Switches the renderers and not the objects, so the objects stay active and a later call can
    // find the same renderers to show them again.
    for (Engine::Renderer* renderer : ActiveRenderers(object)) renderer->SetEnabled(visible);
}

namespace {

void Rumble(Platform::Vr::Toolkit::ControllerEvents* hand) {
    if (hand) Platform::Vr::Toolkit::Haptics::TriggerHapticPulse(hand->GetReference(), 10, 0.5f, 0.03f);
}

}  // namespace

void DocentraSDKActionLibrary::RumbleLeftController() {
    if (DocentraSDKReferenceManager* references = DocentraSDKReferenceManager::INSTANCE()) {
        Rumble(references->LeftControllerEvents());
    }
}

void DocentraSDKActionLibrary::RumbleRightController() {
    if (DocentraSDKReferenceManager* references = DocentraSDKReferenceManager::INSTANCE()) {
        Rumble(references->RightControllerEvents());
    }
}

// Each hand looks up its own controller, so a missing one does not stop the pulse on the other.
void DocentraSDKActionLibrary::RumbleBothControllers() {
    RumbleLeftController();
    RumbleRightController();
}

void DocentraSDKActionLibrary::SwapShader(const std::vector<Engine::Renderer*>& renderers,
                                          Engine::Shader* shader) {
    PurgeDestroyed();
    for (Engine::Renderer* renderer : renderers) {
        if (!renderer) continue;
        for (Engine::Material* material : renderer->SharedMaterials()) {
            if (!material) continue;
            // try_emplace keeps the first shader saved. Swapping from A to B and then to C still
            // leaves A on record, so one revert restores A. Shared materials are changed in place,
            // which also affects renderers outside the list that use them.
            SavedShaderDic().try_emplace(material->GetInstanceID(),
                                         SavedShader{material, material->GetShader()});
            material->SetShader(shader);
        }
    }
}

void DocentraSDKActionLibrary::RevertShaderSwap(const std::vector<Engine::Renderer*>& renderers) {
    for (Engine::Renderer* renderer : renderers) {
        if (!renderer) continue;
        for (Engine::Material* material : renderer->SharedMaterials()) {
            if (!material) continue;
            auto found = SavedShaderDic().find(material->GetInstanceID());
            // Materials that were never swapped are left alone. So is a material shared by two
            // listed renderers when it is met the second time, since its entry was erased on the
            // first.
            if (found == SavedShaderDic().end()) continue;
            material->SetShader(found->second.shader.Get());
            SavedShaderDic().erase(found);
        }
    }
}

void DocentraSDKActionLibrary::RegisterWithShell() {
    // Static, so the address handed to the shell stays valid after this call returns.
    static ShellHighlightLibrary library;
    Shell::IHighlightLibrary::Register(&library);
}

}  // namespace Zyvo::Work
