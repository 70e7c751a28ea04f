/*
 * Stores a corner and a size exactly as given and puts the edges in order only when they are read.
 * The four edge getters sort the two ends of an axis, and Min, Max, Contains and Overlaps build on
 * them, so a negative width or height still describes the same area. Position, Size and equality
 * use the raw fields.
 */
#pragma once

#include "engine/Vector2.hpp"

namespace Zyvo::Engine {

// An axis-aligned rectangle by its minimum corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}
    static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    Vector2 Position() const { return {x, y}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    Vector2 Min() const { return {XMin(), YMin()}; }
    Vector2 Max() const { return {XMax(), YMax()}; }
    // With x 10 and width -4, XMin is 6 and XMax is 10.
    float XMin() const { return std::fmin(x, x + width); }
    float XMax() const { return std::fmax(x, x + width); }
    float YMin() const { return std::fmin(y, y + height); }
    float YMax() const { return std::fmax(y, y + height); }

    // Half-open on both axes: of two rectangles side by side, only one claims a point on the
    // shared edge, and an empty one contains nothing.
    bool Contains(Vector2 p) const { return p.x >= XMin() && p.x < XMax() && p.y >= YMin() && p.y < YMax(); }
    bool Overlaps(const Rect& o) const {
        // The comparisons are strict, so rectangles that merely touch do not overlap.
        return o.XMax() > XMin() && o.XMin() < XMax() && o.YMax() > YMin() && o.YMin() < YMax();
    }

    friend bool operator==(const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
};

}  // namespace Zyvo::Engine
