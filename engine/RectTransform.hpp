#pragma once

#include <array>

#include "engine/Rect.hpp"
#include "engine/Transform.hpp"
#include "engine/Vector2.hpp"

namespace Zyvo::Engine {

// The transform of UI elements: a rectangle placed by anchors in its parent's rectangle. The anchored
// position is the pivot's offset from the anchor reference point; the size is the anchors' span plus
// sizeDelta. Changing anchors, pivot or size keeps the anchored positions of this and of child rectangles.
class RectTransform : public Transform {
    ZYVO_COMPONENT(RectTransform, Transform)
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform() = default;
    RectTransform(const RectTransform& other) = default;

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 value);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 value);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 value);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 value);
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in this transform's own space, relative to the pivot.
    Rect GetRect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

private:
    Rect ParentRect() const;
    Vector2 ReferencePoint() const;
    template <class Change>
    void KeepingAnchoredPositions(Change&& change);

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100, 100};
};

}  // namespace Zyvo::Engine
