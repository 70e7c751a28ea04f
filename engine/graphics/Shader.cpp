/*
 * Owns the process-wide table of shaders by name, together with the global values and keywords.
 * Static methods reach it through Table, which fills in the built-in shaders on first use.
 * Register adds to the same map that Find searches.
 */
#include "engine/graphics/Shader.hpp"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

namespace Zyvo::Engine {
namespace {

struct ShaderTable {
    // The transparent comparator std::less<> lets lookups take a string_view without building a
    // string.
    std::map<std::string, std::unique_ptr<Shader>, std::less<>> shaders;
    ShaderProperties globals;
    std::set<std::string, std::less<>> keywords;

    ShaderTable() {
        const std::vector<std::string> common = {"_Color", "_MainTex", "_MainTex_ST"};
        auto add = [&](const char* name, ShadingModel model, std::vector<std::string> extra,
                       bool transparent) {
            // Each shader gets its own copy of the common names, with its extra ones appended, so
            // "Unlit/Color" declares three properties and "Standard" nine.
            std::vector<std::string> properties = common;
            properties.insert(properties.end(), extra.begin(), extra.end());
            shaders[name] = std::make_unique<Shader>(name, model, std::move(properties), transparent);
        };
        add("Standard", ShadingModel::Lit,
            {"_Glossiness", "_Metallic", "_EmissionColor", "_BumpMap", "_Cutoff", "_Mode"}, false);
        add("Unlit/Color", ShadingModel::Unlit, {}, false);
        add("Unlit/Texture", ShadingModel::Unlit, {}, false);
        add("Unlit/Transparent", ShadingModel::Unlit, {}, true);
        add("Sprites/Default", ShadingModel::Unlit, {}, true);
        add("UI/Default", ShadingModel::Unlit, {}, true);
        add("Particles/Standard Unlit", ShadingModel::Unlit, {}, true);
        add("Hidden/BlitCopy", ShadingModel::Unlit, {}, false);
    }
};

ShaderTable& Table() {
    // A function-local static is built at the first call, so the table is ready even when another
    // file's static initialiser registers a shader.
    static ShaderTable table;
    return table;
}

}  // namespace

Shader::Shader(std::string name, ShadingModel model, std::vector<std::string> properties, bool transparent)
    : Object(std::move(name)), _model(model), _properties(std::move(properties)), _transparent(transparent) {}

Shader* Shader::Find(std::string_view name) {
    auto& shaders = Table().shaders;
    auto it = shaders.find(name);
    return it == shaders.end() ? nullptr : it->second.get();
}

Shader& Shader::Register(std::string name, ShadingModel model, std::vector<std::string> properties,
                         bool transparent) {
    // The name is copied here because it is still needed as the map key below.
    auto shader = std::make_unique<Shader>(name, model, std::move(properties), transparent);
    // Taken before the pointer is moved into the map; the shader itself stays at the same address,
    // so the reference remains good.
    Shader& result = *shader;
    Table().shaders[std::move(name)] = std::move(shader);
    return result;
}

bool Shader::DeclaresProperty(std::string_view name) const {
    return std::find(_properties.begin(), _properties.end(), name) != _properties.end();
}

float Shader::GetGlobalFloat(std::string_view name) {
    // A name that is unset or holds another kind reads as 0, so the result alone cannot tell that
    // from a stored 0.
    const float* v = Globals().FindFloat(name);
    return v ? *v : 0.0f;
}

Color Shader::GetGlobalColor(std::string_view name) {
    // A global stored as a vector is found here as well, since FindColor converts it; otherwise
    // the result is clear.
    return Globals().FindColor(name).value_or(Color::Clear());
}

Vector4 Shader::GetGlobalVector(std::string_view name) {
    return Globals().FindVector(name).value_or(Vector4::Zero());
}

void Shader::EnableKeyword(std::string_view keyword) { Table().keywords.emplace(keyword); }

void Shader::DisableKeyword(std::string_view keyword) {
    auto& keywords = Table().keywords;
    // Erasing goes through an iterator because erase by key would need a std::string. A keyword
    // that is not enabled is ignored.
    if (auto it = keywords.find(keyword); it != keywords.end()) keywords.erase(it);
}

bool Shader::IsKeywordEnabled(std::string_view keyword) { return Table().keywords.contains(keyword); }

ShaderProperties& Shader::Globals() { return Table().globals; }

void Shader::ResetGlobals() {
    // Registered shaders stay in the table; only values and keywords go.
    Table().globals.Clear();
    Table().keywords.clear();
}

}  // namespace Zyvo::Engine
