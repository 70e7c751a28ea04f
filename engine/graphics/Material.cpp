/*
 * Resolves shader values by name: first the material's own, then the global ones, then a default
 * for the type. The main texture's scale and offset share one vector, so their setters read it,
 * change half and write it back. Keywords are likewise the union of the material's list and the
 * global ones.
 */
#include "engine/graphics/Material.hpp"

#include <algorithm>

#include "engine/graphics/Texture.hpp"

namespace Zyvo::Engine {

// The name constructor delegates here, so a lookup that yields null also ends up with "Standard".
Material::Material(Shader* shader)
    : Object("New Material"), _shader(shader ? shader : Shader::Find("Standard")) {}

Material::Material(std::string_view shaderName) : Material(Shader::Find(shaderName)) {}

int Material::RenderQueue() const {
    // An explicit queue wins, 0 included; only -1 defers to the shader.
    if (_renderQueue >= 0) return _renderQueue;
    const Shader* shader = _shader.Get();
    return shader && shader->Transparent() ? 3000 : 2000;
}

float Material::GetFloat(std::string_view name) const {
    if (const float* v = _properties.FindFloat(name)) return *v;
    if (const float* v = Shader::Globals().FindFloat(name)) return *v;
    return 0.0f;
}

Color Material::GetColor(std::string_view name) const {
    if (auto v = _properties.FindColor(name)) return *v;
    if (auto v = Shader::Globals().FindColor(name)) return *v;
    // White leaves a tint unchanged when multiplied.
    return name == "_Color" ? Color::White() : Color::Clear();
}

Vector4 Material::GetVector(std::string_view name) const {
    if (auto v = _properties.FindVector(name)) return *v;
    if (auto v = Shader::Globals().FindVector(name)) return *v;
    // Scale 1 and offset 0, so the texture is mapped as it is.
    return name == "_MainTex_ST" ? Vector4(1, 1, 0, 0) : Vector4::Zero();
}

Matrix4x4 Material::GetMatrix(std::string_view name) const {
    if (const Matrix4x4* v = _properties.FindMatrix(name)) return *v;
    if (const Matrix4x4* v = Shader::Globals().FindMatrix(name)) return *v;
    return Matrix4x4::Identity();
}

Texture* Material::GetTexture(std::string_view name) const {
    // A name held here is answered here even if its texture is null, so the globals are not
    // consulted.
    if (_properties.HasTexture(name)) return _properties.FindTexture(name);
    return Shader::Globals().FindTexture(name);
}

bool Material::HasProperty(std::string_view name) const {
    Shader* shader = _shader.Get();
    return _properties.Has(name) || (shader && shader->DeclaresProperty(name));
}

Vector2 Material::MainTextureScale() const {
    Vector4 st = GetVector("_MainTex_ST");
    return {st.x, st.y};
}

void Material::SetMainTextureScale(Vector2 scale) {
    Vector4 st = GetVector("_MainTex_ST");
    // The offset is kept from whatever GetVector found, possibly a global, and becomes the
    // material's own. With nothing set, a scale of (2, 3) stores (2, 3, 0, 0).
    SetVector("_MainTex_ST", {scale.x, scale.y, st.z, st.w});
}

Vector2 Material::MainTextureOffset() const {
    Vector4 st = GetVector("_MainTex_ST");
    return {st.z, st.w};
}

void Material::SetMainTextureOffset(Vector2 offset) {
    Vector4 st = GetVector("_MainTex_ST");
    SetVector("_MainTex_ST", {st.x, st.y, offset.x, offset.y});
}

void Material::EnableKeyword(std::string_view keyword) {
    if (std::find(_keywords.begin(), _keywords.end(), keyword) == _keywords.end())
        _keywords.emplace_back(keyword);
}

// Removes it from this material only; a globally enabled keyword still reads as enabled.
void Material::DisableKeyword(std::string_view keyword) {
    std::erase_if(_keywords, [&](const std::string& k) { return k == keyword; });
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(_keywords.begin(), _keywords.end(), keyword) != _keywords.end() ||
           Shader::IsKeywordEnabled(keyword);
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    // Replaces the whole set, so values held only by this material are lost.
    _properties = other._properties;
    _keywords = other._keywords;
    _renderQueue = other._renderQueue;
}

}  // namespace Zyvo::Engine
