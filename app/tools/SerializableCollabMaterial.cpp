/*
 * Converts between a live material and a plain record of numbers, a colour and PNG bytes. The
 * constructor fills the record from a material; ApplyToMaterial writes it onto an existing
 * material, and RecreateMaterial onto a new copy of a resource material. Both directions walk the
 * same texture table, and both writers share SetValues. Textures are first copied through a render
 * target by ToReadableTexture, whose result the caller has to destroy.
 */
#include "app/tools/SerializableCollabMaterial.hpp"

#include <memory>
#include <string_view>

#include "core/Exceptions.hpp"
#include "engine/Assets.hpp"
#include "engine/Console.hpp"
#include "engine/graphics/Graphics.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/RenderTexture.hpp"
#include "engine/graphics/Texture2D.hpp"

namespace Zyvo::Tools {
namespace {

using Engine::Material;

// Ties a shader property to the record member that holds its encoded image, so reading and writing
// can loop over the slots instead of repeating the code for each texture.
struct TextureSlot {
    std::string_view property;
    ByteArray SerializableCollabMaterial::*bytes;
};
constexpr TextureSlot kTextures[] = {
    {"_MainTex", &SerializableCollabMaterial::_mainTexByteArr},
    {"_MetalRoughness", &SerializableCollabMaterial::_metalRoughnessByteArr},
    {"_BumpMap", &SerializableCollabMaterial::_normalMapByteArr},
};

void SetValues(const SerializableCollabMaterial& record, Material& material) {
    material.SetFloat("_Opacity", record._opacity);
    material.SetColor("_Color", record._color);
    for (const TextureSlot& slot : kTextures) {
        const ByteArray& bytes = record.*slot.bytes;
        // A slot without bytes leaves the texture the material already has; it doesn't clear it.
        if (bytes == nullptr || bytes->empty() || !material.HasProperty(slot.property)) continue;
        auto texture = std::make_unique<Engine::Texture2D>(2, 2);
        // An undecodable image costs only its own slot: the unique_ptr frees the texture and the
        // loop goes on with the others.
        if (!texture->LoadImage(*bytes)) {
            Engine::Console::LogError("Texture " + std::string(slot.property) + " of material '" +
                                      record._matName + "' is no image and is left out.");
            continue;
        }
        // Ownership moves to Assets, so the texture outlives this function while the material
        // refers to it.
        material.SetTexture(slot.property,
                            &static_cast<Engine::Texture2D&>(Engine::Assets::Adopt(std::move(texture))));
    }
    material.SetFloat("_Glossiness", record._smoothness);
    material.SetFloat("_Metallic", record._metallic);
}

// The opacity follows a colour that is itself translucent.
void TakeColor(SerializableCollabMaterial& record, const Material& material) {
    record._color = material.GetColor("_Color");
    // An opacity already below 1 wins over the colour. Alpha 0.4 with opacity 1 gives 0.4, but
    // with opacity 0.7 the record keeps 0.7. The opacity must therefore be read before this runs.
    if (record._color.a < 1 && record._opacity >= 1) record._opacity = record._color.a;
}

// Properties the material lacks and slots without a texture leave the record's bytes untouched, so
// this can be called on a material of any shader.
void TakeTextures(SerializableCollabMaterial& record, const Material& material) {
    for (const TextureSlot& slot : kTextures) {
        if (!material.HasProperty(slot.property)) continue;
        const Engine::Texture* texture = material.GetTexture(slot.property);
        if (texture == nullptr) continue;
        Engine::Texture2D& readable = SerializableCollabMaterial::ToReadableTexture(*texture);
        record.*slot.bytes = std::make_shared<const std::vector<std::uint8_t>>(readable.EncodeToPNG());
        // The readable copy exists only for the encoding; without this, every converted texture
        // would leave one behind.
        Engine::Object::DestroyImmediate(&readable);
    }
}

}  // namespace

SerializableCollabMaterial::SerializableCollabMaterial(const Material& material) {
    static constexpr std::string_view kRequired[] = {
        "_Opacity",  "_Color",   "_MainTex",          "_MetalRoughness",  "_Glossiness",
        "_Metallic", "_BumpMap", "_ENABLE_PLANAR_CS", "_ENABLE_SPHERE_CS"};
    // One missing property is enough to send the material down the fallback path below.
    bool complete = true;
    for (std::string_view property : kRequired) complete = complete && material.HasProperty(property);
    _matName = material.Name();
    if (complete) {
        // Has to come before TakeColor, which compares the opacity and may replace it.
        _opacity = material.GetFloat("_Opacity");
        TakeColor(*this, material);
        TakeTextures(*this, material);
        _smoothness = material.GetFloat("_Glossiness");
        _metallic = material.GetFloat("_Metallic");
        _enablePlanarCS = material.GetFloat("_ENABLE_PLANAR_CS");
        _enableSphereCS = material.GetFloat("_ENABLE_SPHERE_CS");
        return;
    }
    Engine::Console::LogError("Material is not of type 'CollabModelMaterial'! Reverting to default...",
                              &material);
    // The fallback takes what the material does have and leaves the other members at their
    // defaults. _Opacity itself isn't read here, but a translucent colour can still lower the
    // default opacity.
    if (material.HasProperty("_Color")) TakeColor(*this, material);
    TakeTextures(*this, material);
    if (material.HasProperty("_Glossiness")) _smoothness = material.GetFloat("_Glossiness");
    if (material.HasProperty("_Metallic")) _metallic = material.GetFloat("_Metallic");
}

// Changes the given material in place and leaves its name alone, unlike RecreateMaterial.
void SerializableCollabMaterial::ApplyToMaterial(Material& material) const {
    SetValues(*this, material);
    // Any nonzero value counts as on. The keyword is also switched off explicitly, since the
    // material may carry it from earlier use.
    if (_enablePlanarCS != 0) {
        material.EnableKeyword("_ENABLE_CLIPPING");
    } else {
        material.DisableKeyword("_ENABLE_CLIPPING");
    }
}

Material& SerializableCollabMaterial::RecreateMaterial() const {
    // The base material is picked by transparency; both must exist as resources under these names,
    // or the call throws.
    const char* name = IsTransparent() ? "StandardBaseAlphaMaterial" : "StandardMaterial";
    const Material* original = Engine::Resources::Load<Material>(name);
    if (original == nullptr)
        throw InvalidOperationException(std::string("The resource material '") + name + "' is missing");
    // Works on a copy, so the shared resource material keeps its own values.
    Material& material = Engine::Assets::Create<Material>(*original);
    material.SetName(_matName);
    SetValues(*this, material);
    return material;
}

Engine::Texture2D& SerializableCollabMaterial::ToReadableTexture(const Engine::Texture& texture) {
    int width = texture.Width(), height = texture.Height();
    // Remembered before the blit and the switch of target, so the caller's active render texture
    // can be restored.
    Engine::RenderTexture* previous = Engine::RenderTexture::Active();
    Engine::RenderTexture* target =
        Engine::RenderTexture::GetTemporary(width, height, 0, Engine::RenderTextureFormat::Default);
    Engine::Graphics::Blit(texture, target);
    // ReadPixels reads the active target, which must be the one just blitted to.
    Engine::RenderTexture::SetActive(target);
    auto& readable = Engine::Assets::Create<Engine::Texture2D>(width, height);
    readable.ReadPixels(Engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), 0, 0);
    readable.Apply();
    // Restored before the release, so the temporary target is no longer active when it is given
    // back.
    Engine::RenderTexture::SetActive(previous);
    Engine::RenderTexture::ReleaseTemporary(target);
    return readable;
}

// The name takes no part: records differing only in _matName are equal. Numbers are compared
// exactly, without tolerance.
bool SerializableCollabMaterial::operator==(const SerializableCollabMaterial& other) const {
    return _opacity == other._opacity && _color == other._color && _smoothness == other._smoothness &&
           _metallic == other._metallic && _enablePlanarCS == other._enablePlanarCS &&
           _enableSphereCS == other._enableSphereCS && _mainTexByteArr == other._mainTexByteArr &&
           _metalRoughnessByteArr == other._metalRoughnessByteArr &&
           _normalMapByteArr == other._normalMapByteArr;
}

}  // namespace Zyvo::Tools
