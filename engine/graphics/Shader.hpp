#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.hpp"
#include "engine/graphics/ShaderProperties.hpp"

namespace Zyvo::Engine {

// How the rasteriser shades with a shader.
enum class ShadingModel {
    // Albedo (colour x texture x vertex colour) lit by ambient light and the scene's lights.
    Lit,
    // Albedo only.
    Unlit,
};

// A named shader: the property names it declares and how the rasteriser draws with it. The built-in ones
// are "Standard", "Unlit/Color", "Unlit/Texture", "Unlit/Transparent", "Sprites/Default", "UI/Default",
// "Particles/Standard Unlit" and "Hidden/BlitCopy"; scenes register more with Register. Also holds the
// global shader values, which any material falls back to for a name it does not set.
class Shader : public Object {
public:
    Shader(std::string name, ShadingModel model, std::vector<std::string> properties,
           bool transparent = false);

    // Null for an unknown name.
    static Shader* Find(std::string_view name);
    // Adds or replaces a shader of that name; it lives for the process.
    static Shader& Register(std::string name, ShadingModel model, std::vector<std::string> properties,
                            bool transparent = false);

    ShadingModel Model() const { return _model; }
    // Alpha-blended rather than opaque.
    bool Transparent() const { return _transparent; }
    const std::vector<std::string>& PropertyNames() const { return _properties; }
    bool DeclaresProperty(std::string_view name) const;

    // Global values: read by every material that does not hold the name itself.
    static void SetGlobalFloat(std::string_view name, float value) { Globals().SetFloat(name, value); }
    static void SetGlobalInt(std::string_view name, int value) { Globals().SetInt(name, value); }
    static void SetGlobalColor(std::string_view name, Color value) { Globals().SetColor(name, value); }
    static void SetGlobalVector(std::string_view name, Vector4 value) { Globals().SetVector(name, value); }
    static void SetGlobalMatrix(std::string_view name, const Matrix4x4& value) {
        Globals().SetMatrix(name, value);
    }
    static void SetGlobalTexture(std::string_view name, Texture* value) { Globals().SetTexture(name, value); }
    static float GetGlobalFloat(std::string_view name);
    static Color GetGlobalColor(std::string_view name);
    static Vector4 GetGlobalVector(std::string_view name);
    static Texture* GetGlobalTexture(std::string_view name) { return Globals().FindTexture(name); }
    // Keywords switched on for every material.
    static void EnableKeyword(std::string_view keyword);
    static void DisableKeyword(std::string_view keyword);
    static bool IsKeywordEnabled(std::string_view keyword);
    static ShaderProperties& Globals();
    // Forgets every global value and keyword (between tests).
    static void ResetGlobals();

private:
    ShadingModel _model;
    std::vector<std::string> _properties;
    bool _transparent;
};

}  // namespace Zyvo::Engine
