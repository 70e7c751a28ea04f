#pragma once

#include <string>

#include "app/tools/SerializableValues.hpp"

namespace Zyvo::Engine {
class Material;
class Texture;
class Texture2D;
}  // namespace Zyvo::Engine

namespace Zyvo::Tools {

// One material of a model file, with its textures as encoded images. The defaults are those of a material
// the program creates; a material read from a file starts from zeros.
struct SerializableCollabMaterial {
    std::string _matName;
    // Below 1: transparent.
    float _opacity = 1;
    SerializableColor _color{1, 0, 0, 1};
    ByteArray _mainTexByteArr;
    ByteArray _metalRoughnessByteArr;
    float _smoothness = 0.5f;
    float _metallic = 0;
    ByteArray _normalMapByteArr;
    // Not 0: planar cross-sections cut this material.
    float _enablePlanarCS = 1;
    float _enableSphereCS = 1;

    SerializableCollabMaterial() = default;
    // The writer side: takes the material's name, values and textures (as PNG). A material that lacks one of
    // the model material's properties is logged as an error and only what it has is taken.
    explicit SerializableCollabMaterial(const Engine::Material& material);

    bool IsTransparent() const { return _opacity < 1; }

    // Writes the record into a material instance: "_Opacity", "_Color", each texture the record carries and
    // the material declares ("_MainTex", "_MetalRoughness", "_BumpMap") as a new decoded texture,
    // "_Glossiness", "_Metallic", and the keyword "_ENABLE_CLIPPING" on or off. Main thread. Bytes that are
    // no image are logged as an error and leave that texture unset.
    void ApplyToMaterial(Engine::Material& material) const;
    // A copy of the resource material "StandardBaseAlphaMaterial" (transparent) or "StandardMaterial", named
    // after the record, with the values and textures set as ApplyToMaterial does (keywords untouched). Owned
    // by the engine. Throws InvalidOperationException when the resource material is missing.
    Engine::Material& RecreateMaterial() const;

    // A readable copy of any texture, drawn through a temporary render target. Owned by the engine.
    static Engine::Texture2D& ToReadableTexture(const Engine::Texture& texture);

    // Values compared as numbers, the three textures by identity; the name is not compared.
    bool operator==(const SerializableCollabMaterial& other) const;
};

}  // namespace Zyvo::Tools
