#pragma once

#include "engine/RectTransform.hpp"
#include "engine/Vector2.hpp"

namespace Zyvo::Engine {

class Camera;

// Screen points against UI rectangles: through `camera`, or directly (pixels) when it is null.
class RectTransformUtility {
public:
    // The point in the rectangle's local plane; false when the ray through it misses the plane.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint,
                                                   float* distance = nullptr, Vector3* worldPoint = nullptr);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera);
};

}  // namespace Zyvo::Engine
