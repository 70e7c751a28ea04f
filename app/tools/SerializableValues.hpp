#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Color.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Vector2.hpp"
#include "engine/Vector3.hpp"

namespace Zyvo::Tools {

// A byte array of a model record: null when absent. Compared by identity where a record says so, so two
// records that share one array are told apart from two that hold equal copies.
using ByteArray = std::shared_ptr<const std::vector<std::uint8_t>>;

// The value records of the model graph, stored inline in their owners. Text forms list the components in
// member order in the platform's default number form.
struct SerializableVector2 {
    float x = 0, y = 0;

    SerializableVector2() = default;
    SerializableVector2(float x_, float y_) : x(x_), y(y_) {}
    SerializableVector2(Engine::Vector2 v) : x(v.x), y(v.y) {}
    operator Engine::Vector2() const { return {x, y}; }
    // "[x, y]"
    std::string ToString() const;
    bool operator==(const SerializableVector2&) const = default;
};

struct SerializableVector3 {
    float x = 0, y = 0, z = 0;

    SerializableVector3() = default;
    SerializableVector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    SerializableVector3(Engine::Vector3 v) : x(v.x), y(v.y), z(v.z) {}
    operator Engine::Vector3() const { return {x, y, z}; }
    // "[x, y, z]"
    std::string ToString() const;
    bool operator==(const SerializableVector3&) const = default;
};

struct SerializableQuaternion {
    float x = 0, y = 0, z = 0, w = 0;

    SerializableQuaternion() = default;
    SerializableQuaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    SerializableQuaternion(Engine::Quaternion q) : x(q.x), y(q.y), z(q.z), w(q.w) {}
    operator Engine::Quaternion() const { return {x, y, z, w}; }
    // "[x, y, z, w]"
    std::string ToString() const;
    bool operator==(const SerializableQuaternion&) const = default;
};

struct SerializableColor {
    float r = 0, g = 0, b = 0, a = 0;

    SerializableColor() = default;
    SerializableColor(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    SerializableColor(Engine::Color c) : r(c.r), g(c.g), b(c.b), a(c.a) {}
    operator Engine::Color() const { return {r, g, b, a}; }
    // "[r, g, b, a]"
    std::string ToString() const;
    // All four components equal.
    bool operator==(const SerializableColor&) const = default;
};

}  // namespace Zyvo::Tools
