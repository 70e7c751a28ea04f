#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/Color.hpp"
#include "engine/Matrix4x4.hpp"
#include "engine/Ref.hpp"
#include "engine/Vector4.hpp"
#include "engine/graphics/Texture.hpp"

namespace Zyvo::Engine {

// Named shader values: floats, colours, vectors, matrices and textures. Materials, property blocks and the
// global values share this store. A name holds one kind at a time; setting another kind replaces it.
class ShaderProperties {
public:
    using Value = std::variant<float, Color, Vector4, Matrix4x4, Ref<Texture>>;

    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetInt(std::string_view name, int value) { Set(name, static_cast<float>(value)); }
    void SetColor(std::string_view name, Color value) { Set(name, value); }
    void SetVector(std::string_view name, Vector4 value) { Set(name, value); }
    void SetMatrix(std::string_view name, const Matrix4x4& value) { Set(name, value); }
    void SetTexture(std::string_view name, Texture* value) { Set(name, Ref<Texture>(value)); }

    // Null when the name holds no value of that kind. A colour reads as a vector and back.
    const float* FindFloat(std::string_view name) const;
    std::optional<Color> FindColor(std::string_view name) const;
    std::optional<Vector4> FindVector(std::string_view name) const;
    const Matrix4x4* FindMatrix(std::string_view name) const;
    // Set to a texture (alive or not); the texture itself may be null.
    bool HasTexture(std::string_view name) const;
    Texture* FindTexture(std::string_view name) const;

    bool Has(std::string_view name) const { return _values.find(name) != _values.end(); }
    bool Remove(std::string_view name);
    void Clear() { _values.clear(); }
    bool Empty() const { return _values.empty(); }
    const std::map<std::string, Value, std::less<>>& Values() const { return _values; }
    // Copies every value of `other` over this one's.
    void Merge(const ShaderProperties& other);

private:
    void Set(std::string_view name, Value value);
    const Value* Find(std::string_view name) const;

    std::map<std::string, Value, std::less<>> _values;
};

}  // namespace Zyvo::Engine
