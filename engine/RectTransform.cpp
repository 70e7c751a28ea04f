/*
 * Works out a UI rectangle from anchors, pivot and size on each call instead of caching it.
 * GetRect needs the parent's rectangle, which needs its own parent's, so a read climbs until it
 * meets a parent that is not a RectTransform. The anchored position is not stored either: it is
 * the local position minus the reference point. Setters that change the layout inputs therefore go
 * through KeepingAnchoredPositions, which rewrites the local positions below as well.
 */
#include "engine/RectTransform.hpp"

#include <utility>
#include <vector>

namespace Zyvo::Engine {

Rect RectTransform::ParentRect() const {
    if (const auto* parent = dynamic_cast<const RectTransform*>(Parent())) return parent->GetRect();
    // With no parent, or a plain Transform as parent, the anchors act on an empty rectangle at the
    // origin, so the size is sizeDelta alone.
    return {};
}

Vector2 RectTransform::ReferencePoint() const {
    Rect parent = ParentRect();
    // The pivot picks the point between the two anchors: anchors 0.2 and 0.6 with pivot 0.5 give
    // 0.4 of the parent's width.
    float ax = _anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x;
    float ay = _anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y;
    return {parent.x + parent.width * ax, parent.y + parent.height * ay};
}

Rect RectTransform::GetRect() const {
    Rect parent = ParentRect();
    // A parent 200 wide, anchors 0.25 to 0.75 and sizeDelta 10 give a width of 110; with pivot 0.5
    // the rectangle then starts at x -55.
    Vector2 size(parent.width * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x,
                 parent.height * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y);
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchoredPosition() const {
    Vector3 local = LocalPosition();
    Vector2 reference = ReferencePoint();
    return {local.x - reference.x, local.y - reference.y};
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    Vector2 reference = ReferencePoint();
    Vector3 local = LocalPosition();
    // Only x and y follow the anchors; the depth is written back unchanged.
    SetLocalPosition({reference.x + value.x, reference.y + value.y, local.z});
}

namespace {
void CaptureTree(const RectTransform& at, std::vector<std::pair<RectTransform*, Vector2>>& out) {
    for (std::size_t i = 0; i < at.ChildCount(); ++i) {
        // A child of another transform kind ends the descent: rectangles under it see an empty
        // parent rectangle, so a change up here cannot move their reference points.
        if (auto* child = dynamic_cast<RectTransform*>(&at.GetChild(i))) {
            out.emplace_back(child, child->AnchoredPosition());
            CaptureTree(*child, out);
        }
    }
}
}  // namespace

template <class Change>
void RectTransform::KeepingAnchoredPositions(Change&& change) {
    // Both captures must come before change(), because the anchored positions are computed from
    // the very fields it alters. The whole subtree is needed, since a descendant with spread
    // anchors changes size with its parent and so shifts the reference points below it.
    Vector2 own = AnchoredPosition();
    std::vector<std::pair<RectTransform*, Vector2>> below;
    CaptureTree(*this, below);
    change();
    SetAnchoredPosition(own);
    // Parents come before their children, so each child is placed in its parent's final rectangle.
    for (auto& [child, position] : below) child->SetAnchoredPosition(position);
}

void RectTransform::SetAnchorMin(Vector2 value) {
    KeepingAnchoredPositions([&] { _anchorMin = value; });
}
void RectTransform::SetAnchorMax(Vector2 value) {
    KeepingAnchoredPositions([&] { _anchorMax = value; });
}
void RectTransform::SetPivot(Vector2 value) {
    KeepingAnchoredPositions([&] { _pivot = value; });
}
void RectTransform::SetSizeDelta(Vector2 value) {
    KeepingAnchoredPositions([&] { _sizeDelta = value; });
}

Vector2 RectTransform::OffsetMin() const {
    Vector2 a = AnchoredPosition();
    return {a.x - _sizeDelta.x * _pivot.x, a.y - _sizeDelta.y * _pivot.y};
}

void RectTransform::SetOffsetMin(Vector2 value) {
    // Taken before the size changes, because OffsetMin depends on it. With pivot 0.5, size 100 and
    // anchored position 0, moving the minimum from -50 to -30 gives change 20, size 80 and
    // position 10, so the maximum stays at 50.
    Vector2 change = value - OffsetMin();
    Vector2 anchored = AnchoredPosition();
    SetSizeDelta(_sizeDelta - change);
    SetAnchoredPosition(anchored + Vector2::Scale(change, Vector2::One() - _pivot));
}

Vector2 RectTransform::OffsetMax() const {
    Vector2 a = AnchoredPosition();
    return {a.x + _sizeDelta.x * (1 - _pivot.x), a.y + _sizeDelta.y * (1 - _pivot.y)};
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 change = value - OffsetMax();
    Vector2 anchored = AnchoredPosition();
    SetSizeDelta(_sizeDelta + change);
    // The pivot share of the growth moves the position, which leaves OffsetMin where it was.
    SetAnchoredPosition(anchored + Vector2::Scale(change, _pivot));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect parent = ParentRect();
    Vector2 delta = _sizeDelta;
    if (axis == Axis::Horizontal) {
        // Removes the part the anchors already supply: for size 150 in a parent 200 wide with
        // anchors 0.25 to 0.75, the delta is 50.
        delta.x = size - parent.width * (_anchorMax.x - _anchorMin.x);
    } else {
        delta.y = size - parent.height * (_anchorMax.y - _anchorMin.y);
    }
    SetSizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = GetRect();
    return {Vector3(r.XMin(), r.YMin(), 0), Vector3(r.XMin(), r.YMax(), 0), Vector3(r.XMax(), r.YMax(), 0),
            Vector3(r.XMax(), r.YMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& corner : corners) corner = TransformPoint(corner);
    return corners;
}

}  // namespace Zyvo::Engine
