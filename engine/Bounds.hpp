#pragma once

#include "engine/Vector3.hpp"

namespace Zyvo::Engine {

// An axis-aligned box by centre and half size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    Vector3 Size() const { return extents * 2.0f; }
    void SetSize(Vector3 size) { extents = size * 0.5f; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    void SetMinMax(Vector3 min, Vector3 max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    // Grows the box to take in a point or another box.
    void Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point)); }
    void Encapsulate(const Bounds& other) {
        Encapsulate(other.Min());
        Encapsulate(other.Max());
    }
    void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    bool Contains(Vector3 p) const;
    bool Intersects(const Bounds& other) const;
    // The point of the box nearest to p (p itself when inside).
    Vector3 ClosestPoint(Vector3 p) const;
    float SqrDistance(Vector3 p) const { return (ClosestPoint(p) - p).SqrMagnitude(); }
    // Distance along the ray to the box, false when the ray misses it; 0 from inside.
    bool IntersectRay(Vector3 origin, Vector3 direction, float& distance) const;

    friend bool operator==(const Bounds& a, const Bounds& b) {
        return a.center == b.center && a.extents == b.extents;
    }
};

}  // namespace Zyvo::Engine
