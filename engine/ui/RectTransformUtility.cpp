/*
 * Converts a screen point to a rectangle's local coordinates by hitting its plane with a camera
 * ray, or by taking the pixels as world coordinates when there is no camera. The containment test
 * runs the same conversion and compares the result with the rectangle's local bounds.
 */
#include "engine/ui/RectTransformUtility.hpp"

#include <cmath>

#include "engine/graphics/Camera.hpp"

namespace Zyvo::Engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint,
                                                              float* distance, Vector3* worldPoint) {
    Vector3 hit;
    float along = 0;
    if (!camera) {
        hit = {screenPoint.x, screenPoint.y, rect.Position().z};
    } else {
        Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
        Vector3 normal = rect.Forward();
        float facing = Vector3::Dot(ray.direction, normal);
        // A ray almost parallel to the plane would make the division below blow up, so it counts
        // as a miss.
        if (std::fabs(facing) < 1e-6f) return false;
        along = Vector3::Dot(rect.Position() - ray.origin, normal) / facing;
        // A negative distance means the plane lies behind the ray's origin.
        if (along < 0) return false;
        hit = ray.GetPoint(along);
    }
    Vector3 local = rect.InverseTransformPoint(hit);
    localPoint = {local.x, local.y};
    if (distance) *distance = along;
    if (worldPoint) *worldPoint = rect.TransformPoint({local.x, local.y, 0});
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    Rect r = rect.GetRect();
    // Points exactly on an edge count as inside.
    return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

}  // namespace Zyvo::Engine
