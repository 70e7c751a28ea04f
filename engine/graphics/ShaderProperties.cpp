/*
 * Stores named values as variants in one map and reads them back by kind. Setters in the header
 * all pass through Set, and the typed finders build on Find, treating an absent name and a value
 * of the wrong kind alike.
 */
#include "engine/graphics/ShaderProperties.hpp"

#include "engine/graphics/Texture.hpp"

namespace Zyvo::Engine {

void ShaderProperties::Set(std::string_view name, Value value) {
    auto it = _values.find(name);
    // A std::string key is built only for a new name. For a known one the assignment replaces the
    // variant, including its kind.
    if (it == _values.end()) {
        _values.emplace(std::string(name), std::move(value));
    } else {
        it->second = std::move(value);
    }
}

const ShaderProperties::Value* ShaderProperties::Find(std::string_view name) const {
    auto it = _values.find(name);
    return it == _values.end() ? nullptr : &it->second;
}

const float* ShaderProperties::FindFloat(std::string_view name) const {
    const Value* v = Find(name);
    // Integers are found here too, since SetInt stores them as floats. The pointer leads into the
    // map, so it must not outlive the entry.
    return v ? std::get_if<float>(v) : nullptr;
}

std::optional<Color> ShaderProperties::FindColor(std::string_view name) const {
    const Value* v = Find(name);
    if (!v) return std::nullopt;
    if (const Color* c = std::get_if<Color>(v)) return *c;
    // Components map in order, x to red through w to alpha, without clamping here.
    if (const Vector4* w = std::get_if<Vector4>(v)) return Color(w->x, w->y, w->z, w->w);
    return std::nullopt;
}

std::optional<Vector4> ShaderProperties::FindVector(std::string_view name) const {
    const Value* v = Find(name);
    if (!v) return std::nullopt;
    if (const Vector4* w = std::get_if<Vector4>(v)) return *w;
    if (const Color* c = std::get_if<Color>(v)) return c->ToVector4();
    return std::nullopt;
}

const Matrix4x4* ShaderProperties::FindMatrix(std::string_view name) const {
    const Value* v = Find(name);
    return v ? std::get_if<Matrix4x4>(v) : nullptr;
}

bool ShaderProperties::HasTexture(std::string_view name) const {
    const Value* v = Find(name);
    // Tests the kind only: after SetTexture with null this is true while FindTexture returns null.
    return v && std::holds_alternative<Ref<Texture>>(*v);
}

Texture* ShaderProperties::FindTexture(std::string_view name) const {
    const Value* v = Find(name);
    if (!v) return nullptr;
    const auto* t = std::get_if<Ref<Texture>>(v);
    return t ? t->Get() : nullptr;
}

bool ShaderProperties::Remove(std::string_view name) {
    auto it = _values.find(name);
    if (it == _values.end()) return false;
    _values.erase(it);
    return true;
}

void ShaderProperties::Merge(const ShaderProperties& other) {
    // Names found only in this store survive; for a name in both, the other's value and kind win.
    for (const auto& [name, value] : other._values) Set(name, value);
}

}  // namespace Zyvo::Engine
