/*
 * Copies the components of engine vectors, quaternions, colours and bounds into plain public
 * fields, without checking or normalising them. The constructors from engine types are explicit,
 * so a conversion has to be written out at the call. Bounds differ from the rest by holding their
 * two vectors through shared pointers.
 */
#pragma once

#include <memory>

#include "engine/Bounds.hpp"
#include "engine/Color.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Vector2.hpp"
#include "engine/Vector3.hpp"
#include "engine/Vector4.hpp"

namespace Zyvo {

// Plain stored forms of the engine's value types.
class SerializableVector2 {
public:
    SerializableVector2(float x, float y) : x(x), y(y) {}
    explicit SerializableVector2(Engine::Vector2 v) : x(v.x), y(v.y) {}
    float x, y;
};

class SerializableVector3 {
public:
    SerializableVector3(float x, float y, float z) : x(x), y(y), z(z) {}
    explicit SerializableVector3(Engine::Vector3 v) : x(v.x), y(v.y), z(v.z) {}
    float x, y, z;
};

class SerializableVector4 {
public:
    SerializableVector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    explicit SerializableVector4(Engine::Vector4 v) : x(v.x), y(v.y), z(v.z), w(v.w) {}
    float x, y, z, w;
};

class SerializableQuaternion {
public:
    SerializableQuaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    explicit SerializableQuaternion(Engine::Quaternion q) : x(q.x), y(q.y), z(q.z), w(q.w) {}
    float x, y, z, w;
};

class SerializableColor {
public:
    SerializableColor(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}
    explicit SerializableColor(Engine::Color c) : r(c.r), g(c.g), b(c.b), a(c.a) {}
    float r, g, b, a;
};

class SerializableBounds {
public:
    // Holds the two records themselves.
    SerializableBounds(std::shared_ptr<SerializableVector3> center, std::shared_ptr<SerializableVector3> size)
        : center(std::move(center)), size(std::move(size)) {}
    // Makes two fresh records, so bounds built from engine vectors share nothing with their
    // source. Inside the initialisers, center and size mean the parameters, not the members.
    SerializableBounds(Engine::Vector3 center, Engine::Vector3 size)
        : center(std::make_shared<SerializableVector3>(center)),
          size(std::make_shared<SerializableVector3>(size)) {}
    explicit SerializableBounds(const Engine::Bounds& bounds)
        : SerializableBounds(bounds.Center(), bounds.Size()) {}
    // Copying a SerializableBounds copies only the pointers: both copies then see a change to
    // either record. The pointer constructor accepts null, so check before reading through it.
    std::shared_ptr<SerializableVector3> center;
    std::shared_ptr<SerializableVector3> size;
};

}  // namespace Zyvo
