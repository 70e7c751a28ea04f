/*
 * Keeps a list of started objects per effect type and, for each camera picture, draws the matching
 * effects over it. Start sorts the listed effects into layer and screen effects and creates the
 * hidden camera; OnRenderImage then works with three pooled textures. Each effect reads the
 * composite and draws into the work texture, which is copied back so that the next effect builds
 * on it. Layer effects all run before screen effects, whatever their order in the common list. A
 * type stays in the dictionary only while it has entries, so an empty dictionary means there is
 * nothing to draw.
 */
#include "app/shell/effects/EffectManager.hpp"

#include <algorithm>
#include <utility>

#include "app/shell/effects/HighlightEffect.hpp"
#include "engine/Console.hpp"
#include "engine/Mathf.hpp"
#include "engine/Transform.hpp"
#include "engine/graphics/Graphics.hpp"

namespace Zyvo::Shell {
namespace {

using Engine::Ref;
using Engine::RenderTexture;
using Engine::SceneObject;

void Copy(const RenderTexture& source, RenderTexture& dest) {
    if (source.Width() == dest.Width() && source.Height() == dest.Height()) {
        // The direct copy is kept for equal sizes; otherwise the blit scales the picture to the
        // target.
        Engine::Graphics::CopyTexture(source, dest);
    } else {
        Engine::Graphics::Blit(source, &dest);
    }
}

// Moves objects and their subtrees to one layer and puts back, in reverse, the layer each had just before, so
// that children on layers of their own keep them and an object listed twice ends on its first layer.
class LayerSwap {
public:
    explicit LayerSwap(int layer) : _layer(layer) {}
    LayerSwap(const LayerSwap&) = delete;
    LayerSwap& operator=(const LayerSwap&) = delete;
    ~LayerSwap() { Restore(); }

    void Move(SceneObject& root) {
        // Saved before the layer changes. If a parent and its child on layer 5 are both started,
        // the child is saved with 5 and then with 30; going backwards, Restore writes 30 and then
        // 5.
        _saved.emplace_back(Ref<SceneObject>(root), root.Layer());
        root.SetLayer(_layer);
        Engine::Transform& t = root.GetTransform();
        for (std::size_t i = 0; i < t.ChildCount(); ++i) Move(t.GetChild(i).GetSceneObject());
    }
    void Restore() {
        for (auto it = _saved.rbegin(); it != _saved.rend(); ++it) {
            // An object destroyed while it was moved reads null and is passed over.
            if (SceneObject* object = it->first.Get()) object->SetLayer(it->second);
        }
        _saved.clear();
    }

private:
    int _layer;
    std::vector<std::pair<Ref<SceneObject>, int>> _saved;
};

// The three full-size pictures of one compositing pass, given back to the pool however the pass ends.
struct Temporaries {
    RenderTexture* mask;
    RenderTexture* work;
    RenderTexture* composite;
    Temporaries(int w, int h)
        : mask(RenderTexture::GetTemporary(w, h, 0, Engine::RenderTextureFormat::ARGB32)),
          work(RenderTexture::GetTemporary(w, h, 0, Engine::RenderTextureFormat::ARGB32)),
          composite(RenderTexture::GetTemporary(w, h, 0, Engine::RenderTextureFormat::ARGB32)) {}
    Temporaries(const Temporaries&) = delete;
    Temporaries& operator=(const Temporaries&) = delete;
    ~Temporaries() {
        RenderTexture::ReleaseTemporary(mask);
        RenderTexture::ReleaseTemporary(work);
        RenderTexture::ReleaseTemporary(composite);
    }
};

}  // namespace

void EffectManager::Awake() { _INSTANCE.TryClaim(this); }

void EffectManager::Start() {
    SceneObject& cameraObject = SceneObject::Create("Effect Camera");
    Engine::Camera& effectCam = cameraObject.AddComponent<Engine::Camera>();
    // A disabled camera does not render by itself; it draws when an effect tells it to.
    effectCam.SetEnabled(false);
    _effectCam = &effectCam;
    _attachedCam = GetComponent<Engine::Camera>();

    _layerEffectList.clear();
    _screenEffectList.clear();
    // The split happens once, in list order, so an effect added to the list after Start is not
    // drawn.
    for (const Ref<Effect>& effect : _cameraEffectList) {
        if (!effect) continue;
        (IsLayerEffect(effect->Type()) ? _layerEffectList : _screenEffectList).push_back(effect);
    }

    _highlight_material = nullptr;
    auto first = std::find_if(_cameraEffectList.begin(), _cameraEffectList.end(),
                              [](const Ref<Effect>& e) { return e && e->Type() == EffectType::Highlight; });
    // The type alone does not prove the class, since another effect may report Highlight too; the
    // cast then gives null and the warning below follows.
    auto* highlight =
        first != _cameraEffectList.end() ? dynamic_cast<HighlightEffect*>(first->Get()) : nullptr;
    if (highlight && highlight->GetMaterial()) {
        _highlight_material = highlight->GetMaterial();
    } else {
        Engine::Console::LogWarning("Failed to get Highlight Material", this);
    }

    if (_useSinglePass && _attachedCam) _attachedCam->allowHDR = false;
}

void EffectManager::OnDestroy() {
    // The camera's object was created by Start and belongs to this manager, so the whole object
    // goes, not just the component.
    if (Engine::Camera* effectCam = _effectCam.Get()) Object::Destroy(&effectCam->GetSceneObject());
    _INSTANCE.ClearIf(this);
}

void EffectManager::StartEffect(EffectType type, SceneObject& sceneObject) {
    // Indexing creates the list for a new type. It cannot stay empty, because an empty list has no
    // duplicate and the entry is then added.
    std::vector<EffectInfo>& entries = _effectDictionary[type];
    if (std::any_of(entries.begin(), entries.end(),
                    [&](const EffectInfo& e) { return e._SceneObject == &sceneObject; })) {
        Engine::Console::Log("An Effect of the same Type and with the same Sceneobject already exists!",
                             this);
        return;
    }
    entries.push_back(EffectInfo{type, Ref<SceneObject>(sceneObject), sceneObject.Layer()});
}

void EffectManager::StopEffect(EffectType type, SceneObject& sceneObject) {
    auto it = _effectDictionary.find(type);
    if (it != _effectDictionary.end()) {
        std::size_t removed =
            std::erase_if(it->second, [&](const EffectInfo& e) { return e._SceneObject == &sceneObject; });
        if (removed > 0) {
            // Erasing the emptied type lets OnRenderImage take its plain-copy path again.
            if (it->second.empty()) _effectDictionary.erase(it);
            return;
        }
    }
    Engine::Console::Log("No such Effect on that Sceneobject exists!", this);
}

bool EffectManager::IsEffectPresent(EffectType type, const SceneObject& sceneObject) const {
    auto it = _effectDictionary.find(type);
    if (it == _effectDictionary.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [&](const EffectInfo& e) { return e._SceneObject == &sceneObject; });
}

void EffectManager::SetHighlightColor(Engine::Color color) {
    // Does nothing until Start has found a highlight material. The colour goes into the shared
    // material, so it applies to all highlighted objects at once.
    if (Engine::Material* material = _highlight_material.Get()) material->SetColor("_HighlightColor", color);
}

void EffectManager::SetHighlightAlpha(float alpha) {
    if (Engine::Material* material = _highlight_material.Get())
        material->SetFloat("_HighlightAlpha", Engine::Mathf::Clamp01(alpha));
}

void EffectManager::DropDestroyed() {
    for (auto it = _effectDictionary.begin(); it != _effectDictionary.end();) {
        std::erase_if(it->second, [](const EffectInfo& e) { return !e._SceneObject; });
        it = it->second.empty() ? _effectDictionary.erase(it) : std::next(it);
    }
}

void EffectManager::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    // Comes before the empty test, so that a dictionary holding nothing but destroyed objects
    // counts as empty.
    DropDestroyed();
    Engine::Camera* effectCam = _effectCam.Get();
    if (_effectDictionary.empty() || !effectCam) {
        Copy(source, destination);
        return;
    }
    // Repeated for each picture so that the effect camera follows the attached one. It has to
    // precede the lines that set background, target and culling mask, or it could overwrite them.
    if (Engine::Camera* attached = _attachedCam.Get()) effectCam->CopyFrom(*attached);
    effectCam->clearFlags = Engine::CameraClearFlags::SolidColor;
    effectCam->backgroundColor = Engine::Color(0, 0, 0, 1);

    Temporaries textures(source.Width(), source.Height());
    effectCam->SetTargetTexture(textures.mask);
    Copy(source, *textures.composite);

    // Keeps the layer within 0 to 31: 30 stays 30, while 32 would become 0.
    const int layer = _effectLayerID & 31;
    for (const Ref<Effect>& ref : _layerEffectList) {
        Effect* effect = ref.Get();
        if (!effect) continue;
        auto it = _effectDictionary.find(effect->Type());
        if (it == _effectDictionary.end() || it->second.empty()) continue;
        // Lives for one pass of the loop, so the objects are back on their own layers before the
        // next effect moves its own.
        LayerSwap swap(layer);
        for (const EffectInfo& entry : it->second) {
            if (SceneObject* object = entry._SceneObject.Get()) swap.Move(*object);
        }
        // With only this layer visible, the moved objects alone reach the mask. Anything else that
        // already sits on the layer would be drawn as well, so the layer should be kept free.
        effectCam->cullingMask = Engine::LayerMask::Of(layer);
        effect->ApplyImageEffect(*effectCam, *textures.mask, *textures.composite, *textures.work, nullptr);
        Copy(*textures.work, *textures.composite);
    }

    for (const Ref<Effect>& ref : _screenEffectList) {
        Effect* effect = ref.Get();
        if (!effect) continue;
        auto it = _effectDictionary.find(effect->Type());
        if (it == _effectDictionary.end()) continue;
        // A copy: an effect may start or stop effects while it draws.
        const std::vector<EffectInfo> entries = it->second;
        for (const EffectInfo& entry : entries) {
            // The mask is not cleared or redrawn here; it holds whatever the last layer effect
            // left unless the effect renders it itself.
            effect->ApplyImageEffect(*effectCam, *textures.mask, *textures.composite, *textures.work, &entry);
            Copy(*textures.work, *textures.composite);
        }
    }

    Copy(*textures.composite, destination);
    // The camera lets go of the mask before the destructor of `textures` returns it to the pool.
    effectCam->SetTargetTexture(nullptr);
}

}  // namespace Zyvo::Shell
