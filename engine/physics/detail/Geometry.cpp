/*
 * Finds closest points on segments and triangles, and the first contact of a ray or a moving
 * sphere with spheres, capsules, boxes and triangles. A sweep becomes a set of ray tests by
 * growing the shape by the sphere's radius: faces shift outwards and edges turn into capsules, so
 * the ray follows the sphere's centre. RaySphere's quadratic relies on a direction of unit length,
 * and with one, t is the distance travelled. Candidates are merged by smallest t, and an empty
 * optional stands for a miss.
 */
#include "engine/physics/detail/Geometry.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Zyvo::Engine::detail {

float ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p) {
    Vector3 ab = b - a;
    float length2 = Vector3::Dot(ab, ab);
    // A segment shrunk to a point has no direction to project on; 0 picks a and avoids a division
    // by zero.
    if (length2 <= 1e-12f) return 0;
    // Projects p onto the line and clamps to the ends. With a = (0,0,0), b = (4,0,0) and p =
    // (1,2,0) this is 4 / 16 = 0.25.
    return Mathf::Clamp01(Vector3::Dot(p - a, ab) / length2);
}

Vector3 ClosestOnTriangle(Vector3 a, Vector3 b, Vector3 c, Vector3 p) {
    // Tests in turn the regions where a corner or an edge is nearest. The formula at the end holds
    // only for a p that projects inside the triangle, so it must come after these have been ruled
    // out.
    Vector3 ab = b - a, ac = c - a, ap = p - a;
    float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    Vector3 bp = p - b;
    float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    float vc = d1 * d4 - d3 * d2;
    // d1 - d3 equals the squared length of ab, so the quotient is the projection of p along that
    // edge.
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    Vector3 cp = p - c;
    float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    float denominator = 1.0f / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

std::optional<SurfaceHit> RaySphere(Vector3 origin, Vector3 direction, float maxT, Vector3 center,
                                    float radius) {
    Vector3 m = origin - center;
    float c = Vector3::Dot(m, m) - radius * radius;
    // An origin inside or on the sphere counts as a miss. From outside, b > 0 means that the
    // sphere lies behind.
    if (c <= 0) return std::nullopt;
    float b = Vector3::Dot(m, direction);
    if (b > 0) return std::nullopt;
    float discriminant = b * b - c;
    if (discriminant < 0) return std::nullopt;
    // The smaller root of t*t + 2*b*t + c = 0 is the entry. From 5 units away, straight at a
    // sphere of radius 1, b = -5 and c = 24, so the discriminant is 1 and t = 4.
    float t = std::fmax(0.0f, -b - std::sqrt(discriminant));
    if (t > maxT) return std::nullopt;
    SurfaceHit hit;
    hit.t = t;
    hit.point = origin + direction * t;
    hit.normal = (hit.point - center).Normalized();
    return hit;
}

std::optional<SurfaceHit> RayCapsule(Vector3 origin, Vector3 direction, float maxT, Vector3 p0, Vector3 p1,
                                     float radius) {
    Vector3 axis = p1 - p0;
    float length = axis.Magnitude();
    if (length < 1e-6f) return RaySphere(origin, direction, maxT, p0, radius);
    Vector3 closest = p0 + axis * ClosestOnSegment(p0, p1, origin);
    // A start inside the capsule must be caught here: it can still lie outside one end sphere,
    // which the end tests would then report as a hit.
    if ((origin - closest).SqrMagnitude() <= radius * radius) return std::nullopt;
    Vector3 u = axis / length;
    Vector3 m = origin - p0;
    // Dropping the parts along the axis leaves a flat problem, a ray against a circle. When a is
    // almost zero the ray runs along the axis and can only meet an end.
    Vector3 dPerp = direction - u * Vector3::Dot(direction, u);
    Vector3 mPerp = m - u * Vector3::Dot(m, u);
    float a = Vector3::Dot(dPerp, dPerp);
    if (a > 1e-12f) {
        float b = 2.0f * Vector3::Dot(mPerp, dPerp);
        float c = Vector3::Dot(mPerp, mPerp) - radius * radius;
        float discriminant = b * b - 4 * a * c;
        if (discriminant >= 0) {
            float t = (-b - std::sqrt(discriminant)) / (2 * a);
            if (t >= 0 && t <= maxT) {
                // s tells how far along the axis the cylinder is met; outside [0, length] the hit
                // is not on the capsule's side.
                float s = Vector3::Dot(m + direction * t, u);
                if (s >= 0 && s <= length) {
                    SurfaceHit hit;
                    hit.t = t;
                    hit.point = origin + direction * t;
                    hit.normal = (hit.point - (p0 + u * s)).Normalized();
                    return hit;
                }
            }
        }
    }
    // Otherwise the ray can only come in through one of the rounded ends.
    auto first = RaySphere(origin, direction, maxT, p0, radius);
    auto second = RaySphere(origin, direction, maxT, p1, radius);
    if (first && second) return first->t <= second->t ? first : second;
    return first ? first : second;
}

std::optional<SurfaceHit> RayBox(Vector3 origin, Vector3 direction, float maxT, Vector3 center,
                                 const Vector3 axes[3], Vector3 half) {
    Vector3 o, d;
    for (int i = 0; i < 3; ++i) {
        // In the box's own frame its faces are axis-aligned. The axes are unit vectors, so t means
        // the same there as in the world.
        o[i] = Vector3::Dot(origin - center, axes[i]);
        d[i] = Vector3::Dot(direction, axes[i]);
    }
    if (std::fabs(o.x) <= half.x && std::fabs(o.y) <= half.y && std::fabs(o.z) <= half.z) return std::nullopt;
    float t0 = 0, t1 = maxT;
    int entryAxis = -1;
    float entrySign = 0;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces is between them all along or misses the box;
        // dividing by d[i] would tell nothing.
        if (std::fabs(d[i]) < 1e-12f) {
            if (std::fabs(o[i]) > half[i]) return std::nullopt;
            continue;
        }
        float near = (-half[i] - o[i]) / d[i];
        float far = (half[i] - o[i]) / d[i];
        // Moving along +axis, the ray enters through the negative face, hence -1; a swap means
        // that it enters through the positive one. For o = -3, d = 1 and half = 1, near is 2, far
        // is 4 and the normal is -axis.
        float sign = -1;
        if (near > far) {
            std::swap(near, far);
            sign = 1;
        }
        if (near > t0) {
            t0 = near;
            entryAxis = i;
            entrySign = sign;
        }
        t1 = std::fmin(t1, far);
        if (t0 > t1) return std::nullopt;
    }
    if (entryAxis < 0) return std::nullopt;
    SurfaceHit hit;
    hit.t = t0;
    hit.point = origin + direction * t0;
    hit.normal = axes[entryAxis] * entrySign;
    return hit;
}

std::optional<SurfaceHit> RayTriangle(Vector3 origin, Vector3 direction, float maxT, Vector3 a, Vector3 b,
                                      Vector3 c) {
    Vector3 e1 = b - a, e2 = c - a;
    Vector3 p = Vector3::Cross(direction, e2);
    float determinant = Vector3::Dot(e1, p);
    // Near zero, the ray runs parallel to the plane or the triangle has no area. The sign is not
    // tested, so either side can be hit.
    if (std::fabs(determinant) < 1e-12f) return std::nullopt;
    float inverse = 1.0f / determinant;
    Vector3 s = origin - a;
    float u = Vector3::Dot(s, p) * inverse;
    if (u < 0 || u > 1) return std::nullopt;
    Vector3 q = Vector3::Cross(s, e1);
    float v = Vector3::Dot(direction, q) * inverse;
    if (v < 0 || u + v > 1) return std::nullopt;
    float t = Vector3::Dot(e2, q) * inverse;
    if (t < 0 || t > maxT) return std::nullopt;
    SurfaceHit hit;
    hit.t = t;
    hit.point = origin + direction * t;
    Vector3 normal = Vector3::Cross(e1, e2).Normalized();
    hit.normal = Vector3::Dot(normal, direction) > 0 ? -normal : normal;
    hit.barycentric = {1 - u - v, u, v};
    return hit;
}

namespace {

void KeepNearest(std::optional<SurfaceHit>& best, const std::optional<SurfaceHit>& candidate) {
    // The strict comparison keeps the earlier candidate on a tie, so a face hit wins over an edge
    // hit at the same t.
    if (candidate && (!best || candidate->t < best->t)) best = candidate;
}

// The swept sphere meets the edge [a, b]: a ray against the capsule of the sphere's radius.
std::optional<SurfaceHit> SweepEdge(Vector3 origin, Vector3 direction, float maxT, float radius, Vector3 a,
                                    Vector3 b) {
    auto hit = RayCapsule(origin, direction, maxT, a, b, radius);
    if (!hit) return hit;
    // The capsule hit is where the sphere's centre stands at contact; the point touched is the one
    // on the edge closest to it.
    Vector3 centre = origin + direction * hit->t;
    Vector3 onEdge = a + (b - a) * ClosestOnSegment(a, b, centre);
    hit->point = onEdge;
    hit->normal = (centre - onEdge).Normalized();
    return hit;
}

bool InsideTriangle(Vector3 a, Vector3 b, Vector3 c, Vector3 normal, Vector3 p) {
    // Points on an edge count as inside. The normal must follow the winding a, b, c, since the
    // opposite one would reverse each test.
    return Vector3::Dot(Vector3::Cross(b - a, p - a), normal) >= 0 &&
           Vector3::Dot(Vector3::Cross(c - b, p - b), normal) >= 0 &&
           Vector3::Dot(Vector3::Cross(a - c, p - c), normal) >= 0;
}

}  // namespace

std::optional<SurfaceHit> SweepSphereBox(Vector3 origin, Vector3 direction, float maxT, float radius,
                                         Vector3 center, const Vector3 axes[3], Vector3 half) {
    std::optional<SurfaceHit> best;
    // The faces of the box pushed out by the radius ...
    for (int i = 0; i < 3; ++i) {
        for (float sign : {-1.0f, 1.0f}) {
            Vector3 n = axes[i] * sign;
            float approach = Vector3::Dot(direction, n);
            if (approach >= 0) continue;
            // With the centre 5 units out along n, half = 1, radius = 1 and approach = -1, this is
            // (2 - 5) / -1 = 3.
            float t = (half[i] + radius - Vector3::Dot(origin - center, n)) / approach;
            if (t < 0 || t > maxT) continue;
            Vector3 q = origin + direction * t;
            int j = (i + 1) % 3, k = (i + 2) % 3;
            // Beyond the face's own extent the pushed-out plane is not part of the grown box; the
            // edge capsules cover that region.
            if (std::fabs(Vector3::Dot(q - center, axes[j])) > half[j] ||
                std::fabs(Vector3::Dot(q - center, axes[k])) > half[k]) {
                continue;
            }
            SurfaceHit hit;
            hit.t = t;
            hit.point = q - n * radius;
            hit.normal = n;
            KeepNearest(best, hit);
        }
    }
    // ... and its rounded edges and corners.
    for (int i = 0; i < 3; ++i) {
        int j = (i + 1) % 3, k = (i + 2) % 3;
        for (float sj : {-1.0f, 1.0f}) {
            for (float sk : {-1.0f, 1.0f}) {
                // Four edges run along each axis and the two signs choose one of them. The round
                // ends of the capsules cover the box's corners.
                Vector3 side = center + axes[j] * (sj * half[j]) + axes[k] * (sk * half[k]);
                KeepNearest(best, SweepEdge(origin, direction, maxT, radius, side - axes[i] * half[i],
                                            side + axes[i] * half[i]));
            }
        }
    }
    return best;
}

std::optional<SurfaceHit> SweepSphereTriangle(Vector3 origin, Vector3 direction, float maxT, float radius,
                                              Vector3 a, Vector3 b, Vector3 c) {
    std::optional<SurfaceHit> best;
    Vector3 normal = Vector3::Cross(b - a, c - a).Normalized();
    // Without a normal there is no plane to test, but the edges below still are.
    if (normal != Vector3::Zero()) {
        float distance = Vector3::Dot(origin - a, normal);
        Vector3 n = distance >= 0 ? normal : -normal;
        float approach = Vector3::Dot(direction, n);
        // A centre that starts nearer to the plane than the radius cannot touch the face first, so
        // contact is left to the edges.
        if (std::fabs(distance) >= radius && approach < 0) {
            // Starting 3 units from the plane with radius 1 and heading straight at it, t = (3 -
            // 1) / 1 = 2.
            float t = (std::fabs(distance) - radius) / -approach;
            if (t <= maxT) {
                Vector3 touch = origin + direction * t - n * radius;
                // Takes the normal as wound, not n, which may have been flipped towards the
                // sphere.
                if (InsideTriangle(a, b, c, normal, touch)) {
                    SurfaceHit hit;
                    hit.t = t;
                    hit.point = touch;
                    hit.normal = n;
                    best = hit;
                }
            }
        }
    }
    KeepNearest(best, SweepEdge(origin, direction, maxT, radius, a, b));
    KeepNearest(best, SweepEdge(origin, direction, maxT, radius, b, c));
    KeepNearest(best, SweepEdge(origin, direction, maxT, radius, c, a));
    return best;
}

}  // namespace Zyvo::Engine::detail
