#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Vector2.hpp"
#include "engine/graphics/Shader.hpp"
#include "engine/graphics/ShaderProperties.hpp"

namespace Zyvo::Engine {

// A shader with its values: named colours, floats, vectors, matrices and textures, and keywords. Reading
// a name the material does not hold falls back to the global shader values, then to zero (white for
// "_Color"). Copying gives a new material with the same shader, values, keywords and render queue.
class Material : public Object {
public:
    // "Standard" when the shader is null.
    explicit Material(Shader* shader = nullptr);
    explicit Material(std::string_view shaderName);
    Material(const Material& other) = default;

    Shader* GetShader() const { return _shader.Get(); }
    void SetShader(Shader* shader) { _shader = shader; }
    // Lower draws first; above 2500 the camera draws it with the transparent renderers, back to front. Unless
    // set (or set to -1), the shader's: 3000 for a transparent one, 2000 otherwise.
    int RenderQueue() const;
    void SetRenderQueue(int queue) { _renderQueue = queue < 0 ? -1 : queue; }

    void SetFloat(std::string_view name, float value) { _properties.SetFloat(name, value); }
    void SetInt(std::string_view name, int value) { _properties.SetInt(name, value); }
    void SetColor(std::string_view name, Color value) { _properties.SetColor(name, value); }
    void SetVector(std::string_view name, Vector4 value) { _properties.SetVector(name, value); }
    void SetMatrix(std::string_view name, const Matrix4x4& value) { _properties.SetMatrix(name, value); }
    void SetTexture(std::string_view name, Texture* value) { _properties.SetTexture(name, value); }
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    Color GetColor(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    Matrix4x4 GetMatrix(std::string_view name) const;
    Texture* GetTexture(std::string_view name) const;
    // The shader declares the name or the material holds a value under it.
    bool HasProperty(std::string_view name) const;

    // "_Color" and "_MainTex" with its scale and offset ("_MainTex_ST" = scale x, y, offset x, y).
    Color GetMainColor() const { return GetColor("_Color"); }
    void SetMainColor(Color value) { SetColor("_Color", value); }
    Texture* MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Texture* texture) { SetTexture("_MainTex", texture); }
    Vector2 MainTextureScale() const;
    void SetMainTextureScale(Vector2 scale);
    Vector2 MainTextureOffset() const;
    void SetMainTextureOffset(Vector2 offset);

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    // Enabled on this material or globally.
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::vector<std::string>& ShaderKeywords() const { return _keywords; }
    void SetShaderKeywords(std::vector<std::string> keywords) { _keywords = std::move(keywords); }

    // Takes every value and keyword of the other material; keeps this one's shader.
    void CopyPropertiesFromMaterial(const Material& other);
    const ShaderProperties& Properties() const { return _properties; }

private:
    Ref<Shader> _shader;
    ShaderProperties _properties;
    std::vector<std::string> _keywords;
    int _renderQueue = -1;
};

// Per-renderer values that override the material's without copying it: the setters of ShaderProperties
// and getters that read zero for a name the block does not hold.
class MaterialPropertyBlock : public ShaderProperties {
public:
    float GetFloat(std::string_view name) const {
        const float* v = FindFloat(name);
        return v ? *v : 0.0f;
    }
    Color GetColor(std::string_view name) const { return FindColor(name).value_or(Color::Clear()); }
    Vector4 GetVector(std::string_view name) const { return FindVector(name).value_or(Vector4::Zero()); }
    Texture* GetTexture(std::string_view name) const { return FindTexture(name); }
    bool HasProperty(std::string_view name) const { return Has(name); }
    bool IsEmpty() const { return Empty(); }
    const ShaderProperties& Properties() const { return *this; }
};

}  // namespace Zyvo::Engine
