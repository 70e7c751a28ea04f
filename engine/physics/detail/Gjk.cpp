/*
 * Measures the distance or overlap of two convex shapes, each a core with a rounding margin around
 * it. The work happens on the Minkowski difference A - B, which Pair samples through the supports
 * of both shapes. Gjk moves a simplex towards the origin and ends either with a nearest point,
 * which Witness turns into points on the shapes, or with an overlap, whose simplex Epa expands to
 * find the depth. Collide tries the bare cores first and turns to Epa when these meet. The solver
 * computes in doubles, while shapes and results use floats.
 */
#include "engine/physics/detail/Gjk.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

namespace Zyvo::Engine::detail {

Convex Convex::Point(Vector3 p, float margin) {
    Convex c;
    c.points[0] = p;
    c.count = 1;
    c.margin = margin;
    return c;
}

Convex Convex::Segment(Vector3 a, Vector3 b, float margin) {
    Convex c;
    c.points[0] = a;
    c.points[1] = b;
    c.count = 2;
    c.margin = margin;
    return c;
}

// Takes no margin, unlike Point and Segment, so the member keeps its default.
Convex Convex::Triangle(Vector3 a, Vector3 b, Vector3 c) {
    Convex t;
    t.points[0] = a;
    t.points[1] = b;
    t.points[2] = c;
    t.count = 3;
    return t;
}

// Returns the core point farthest along d, which need not have unit length. The margin is left
// out; Pair adds it when asked. Points and Hull read their first element before looping, so they
// must not be empty.
Vector3 Convex::Support(Vector3 d) const {
    switch (kind) {
        case Kind::Points: {
            int best = 0;
            float bestDot = Vector3::Dot(points[0], d);
            for (int i = 1; i < count; ++i) {
                float dot = Vector3::Dot(points[i], d);
                if (dot > bestDot) {
                    bestDot = dot;
                    best = i;
                }
            }
            return points[best];
        }
        case Kind::Box: {
            Vector3 p = center;
            // Each axis contributes on its own, so the sign of its dot product picks the corner; a
            // zero dot takes the positive side.
            for (int i = 0; i < 3; ++i) p += axes[i] * (Vector3::Dot(axes[i], d) >= 0 ? half[i] : -half[i]);
            return p;
        }
        case Kind::Hull: {
            // The farthest placed vertex is the farthest local vertex along the transposed linear part.
            Vector3 local = toWorld.Transpose().MultiplyVector(d);
            // Moving d into local space once spares placing each vertex: dot(M * v, d) equals
            // dot(v, transposed M * d). Only the winner is transformed.
            const std::vector<Vector3>& vertices = *hull;
            std::size_t best = 0;
            float bestDot = Vector3::Dot(vertices[0], local);
            for (std::size_t i = 1; i < vertices.size(); ++i) {
                float dot = Vector3::Dot(vertices[i], local);
                if (dot > bestDot) {
                    bestDot = dot;
                    best = i;
                }
            }
            return toWorld.MultiplyPoint3x4(vertices[best]);
        }
    }
    return {};
}

// Gives a rough middle, used to choose Gjk's first direction and as a fallback in Collide. For a
// hull it is the placement's origin, which need not be the middle of the vertices.
Vector3 Convex::Centre() const {
    switch (kind) {
        case Kind::Points: {
            Vector3 sum;
            for (int i = 0; i < count; ++i) sum += points[i];
            return sum / static_cast<float>(count);
        }
        case Kind::Box:
            return center;
        case Kind::Hull:
            return toWorld.GetPosition();
    }
    return {};
}

namespace {

using V = glm::dvec3;

V D(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 F(const V& v) { return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)}; }

// A point of the Minkowski difference A - B with the points of A and B it came from.
struct Vertex {
    // w equals a - b, so weights that build a point from the w of several vertices build the
    // matching points on A and B too.
    V w, a, b;
};

// Holds references, so both shapes must outlive the pair.
struct Pair {
    const Convex& A;
    const Convex& B;
    bool rounded;  // include the margins in the supports

    // The farthest point of A - B along d is A's farthest along d minus B's farthest along -d.
    Vertex Support(const V& d) const {
        Vector3 dir = F(d);
        V a = D(A.Support(dir));
        V b = D(B.Support(-dir));
        if (rounded) {
            double length = glm::length(d);
            if (length > 0) {
                // Dividing by the length makes the step exactly one margin: for d = (0,0,2) and a
                // margin of 0.5, a moves by 0.5 along z. A zero d has no direction, so it adds no
                // margin.
                a += d * (A.margin / length);
                b -= d * (B.margin / length);
            }
        }
        return {a - b, a, b};
    }
};

// The first n entries count. Solve cuts four vertices back to three or fewer unless they enclose
// the origin, where Gjk stops, so there is room for the next one.
struct Simplex {
    std::array<Vertex, 4> v;
    std::array<double, 4> weight{};
    int n = 0;
};

// Reduces the simplex to the smallest face holding the point nearest to the origin; returns that point.
// Sets `inside` when a tetrahedron encloses the origin.
V SolveTriangle(Simplex& s, int ia, int ib, int ic) {
    // These are the region tests of ClosestOnTriangle with the origin as p, hence ap = -a. The
    // index arguments let the same code serve each face of a tetrahedron.
    const V a = s.v[ia].w, b = s.v[ib].w, c = s.v[ic].w;
    V ab = b - a, ac = c - a, ap = -a;
    double d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    Simplex out;
    // Collects the surviving vertices in a separate simplex, because writing into s could
    // overwrite a vertex that is still to be read.
    auto keep = [&](std::initializer_list<std::pair<int, double>> entries) {
        out.n = 0;
        for (auto [index, w] : entries) {
            out.v[out.n] = s.v[index];
            out.weight[out.n++] = w;
        }
    };
    V result;
    if (d1 <= 0 && d2 <= 0) {
        keep({{ia, 1}});
        result = a;
    } else {
        V bp = -b;
        double d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
        double vc = d1 * d4 - d3 * d2;
        V cp = -c;
        double d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
        double vb = d5 * d2 - d1 * d6;
        double va = d3 * d6 - d5 * d4;
        if (d3 >= 0 && d4 <= d3) {
            keep({{ib, 1}});
            result = b;
        } else if (vc <= 0 && d1 >= 0 && d3 <= 0) {
            double t = d1 / (d1 - d3);
            keep({{ia, 1 - t}, {ib, t}});
            result = a + ab * t;
        } else if (d6 >= 0 && d5 <= d6) {
            keep({{ic, 1}});
            result = c;
        } else if (vb <= 0 && d2 >= 0 && d6 <= 0) {
            double t = d2 / (d2 - d6);
            keep({{ia, 1 - t}, {ic, t}});
            result = a + ac * t;
        } else if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) {
            double t = (d4 - d3) / ((d4 - d3) + (d5 - d6));
            keep({{ib, 1 - t}, {ic, t}});
            result = b + (c - b) * t;
        } else {
            // No corner or edge is nearest, so all three vertices stay, with weights that add up
            // to 1.
            double denominator = 1.0 / (va + vb + vc);
            double v = vb * denominator, w = vc * denominator;
            keep({{ia, 1 - v - w}, {ib, v}, {ic, w}});
            result = a + ab * v + ac * w;
        }
    }
    s = out;
    return result;
}

// Besides returning the nearest point, leaves in s just the vertices that support it, with their
// weights. When `inside` is set, s keeps all four vertices and its weights are not updated.
V Solve(Simplex& s, bool& inside) {
    inside = false;
    switch (s.n) {
        case 1:
            s.weight[0] = 1;
            return s.v[0].w;
        case 2: {
            V a = s.v[0].w, ab = s.v[1].w - a;
            double length2 = glm::dot(ab, ab);
            // Projects the origin onto the line. For a = (-1,2,0) and b = (3,2,0), t = 4 / 16 =
            // 0.25 and the nearest point is (0,2,0). Coinciding vertices give t = 0 and so keep
            // the first.
            double t = length2 > 0 ? -glm::dot(a, ab) / length2 : 0;
            if (t <= 0) {
                s.n = 1;
                s.weight[0] = 1;
                return a;
            }
            if (t >= 1) {
                // The survivor has to move to slot 0, since only the first n entries are read.
                s.v[0] = s.v[1];
                s.n = 1;
                s.weight[0] = 1;
                return s.v[0].w;
            }
            s.weight[0] = 1 - t;
            s.weight[1] = t;
            return a + ab * t;
        }
        case 3:
            return SolveTriangle(s, 0, 1, 2);
        case 4: {
            // Each row names the three corners of a face and then the vertex opposite to it.
            static constexpr int faces[4][4] = {{0, 1, 2, 3}, {0, 2, 3, 1}, {0, 3, 1, 2}, {1, 3, 2, 0}};
            V a = s.v[0].w;
            double volume = glm::dot(s.v[1].w - a, glm::cross(s.v[2].w - a, s.v[3].w - a));
            // In a flat tetrahedron the side tests have no reliable sign, so each face is tried
            // and `inside` cannot be set.
            bool flat = std::fabs(volume) < 1e-14;
            double bestDistance = 0;
            Simplex best;
            V bestPoint;
            bool any = false;
            for (const auto& f : faces) {
                V p = s.v[f[0]].w, q = s.v[f[1]].w, r = s.v[f[2]].w, opposite = s.v[f[3]].w;
                V normal = glm::cross(q - p, r - p);
                double originSide = glm::dot(-p, normal), oppositeSide = glm::dot(opposite - p, normal);
                // Equal signs put the origin on the same side as the opposite vertex, so this face
                // does not separate it from the solid. An origin in the face's plane gives 0 and
                // is skipped as well.
                if (!flat && originSide * oppositeSide >= 0)
                    continue;  // origin on the inner side of this face
                // Works on a copy, because SolveTriangle overwrites its simplex and the other
                // faces still need all four vertices.
                Simplex face = s;
                V point = SolveTriangle(face, f[0], f[1], f[2]);
                double distance = glm::dot(point, point);
                if (!any || distance < bestDistance) {
                    any = true;
                    bestDistance = distance;
                    best = face;
                    bestPoint = point;
                }
            }
            // No face has the origin on its outer side, so the tetrahedron encloses it.
            if (!any) {
                inside = true;
                return V(0);
            }
            s = best;
            return bestPoint;
        }
    }
    return V(0);
}

// The simplex serves either way: its weights give Witness the points on the shapes, and its
// vertices give Epa a start.
struct GjkOutcome {
    bool overlap = false;
    V closest;  // the point of A - B nearest the origin
    Simplex simplex;
};

GjkOutcome Gjk(const Pair& pair) {
    GjkOutcome out;
    Simplex& s = out.simplex;
    V v = D(pair.A.Centre()) - D(pair.B.Centre());
    // Coinciding centres give no direction to search in, and any one will do to start.
    if (glm::dot(v, v) < 1e-18) v = V(1, 0, 0);
    for (int iteration = 0; iteration < 64; ++iteration) {
        Vertex p = pair.Support(-v);
        // The first v is a guess from the centres and not yet a point of the simplex, so progress
        // is measured from the second round on.
        if (s.n > 0) {
            double vv = glm::dot(v, v);
            // No further progress toward the origin: v is the nearest point.
            if (vv - glm::dot(v, p.w) <= 1e-10 * vv + 1e-16) break;
            bool repeated = false;
            // A vertex that is already in the simplex cannot bring it closer and would make it
            // degenerate. Both breaks come before p is added, so the simplex and its weights still
            // belong to v.
            for (int i = 0; i < s.n; ++i) repeated |= glm::dot(s.v[i].w - p.w, s.v[i].w - p.w) < 1e-20;
            if (repeated) break;
        }
        s.v[s.n++] = p;
        bool inside = false;
        v = Solve(s, inside);
        // A nearest point within 1e-7 of the origin counts as overlap too, so the simplex may have
        // fewer than four vertices here.
        if (inside || glm::dot(v, v) < 1e-14) {
            out.overlap = true;
            out.closest = V(0);
            return out;
        }
    }
    out.closest = v;
    return out;
}

// The same weights applied to each shape's own points give a pair with a - b equal to the nearest
// point.
void Witness(const Simplex& s, V& a, V& b) {
    a = b = V(0);
    for (int i = 0; i < s.n; ++i) {
        a += s.v[i].a * s.weight[i];
        b += s.v[i].b * s.weight[i];
    }
}

// Corners are indices into the vertex list. n is the unit normal that follows their winding, and d
// the plane's signed distance from the origin along n.
struct Face {
    int a, b, c;
    V n;
    double d;
};

// Fails when the corners are almost in a line, as the normal could not be normalised; `face` is
// then left as it was.
bool MakeFace(const std::vector<Vertex>& vertices, int a, int b, int c, Face& face) {
    V n = glm::cross(vertices[b].w - vertices[a].w, vertices[c].w - vertices[a].w);
    double length = glm::length(n);
    if (length < 1e-14) return false;
    face = {a, b, c, n / length, glm::dot(n / length, vertices[a].w)};
    return true;
}

// Adds points along the axes and across the simplex until it spans a volume.
bool GrowToTetrahedron(const Pair& pair, std::vector<Vertex>& vertices) {
    static const V directions[6] = {V(1, 0, 0),  V(-1, 0, 0), V(0, 1, 0),
                                    V(0, -1, 0), V(0, 0, 1),  V(0, 0, -1)};
    // A new point must differ from the first, then lie off the line, then off the plane of the
    // points so far. At least one vertex has to be present.
    auto independent = [&](const Vertex& p) {
        switch (vertices.size()) {
            case 1:
                return glm::length(p.w - vertices[0].w) > 1e-9;
            case 2:
                return glm::length(glm::cross(p.w - vertices[0].w, vertices[1].w - vertices[0].w)) > 1e-12;
            default: {
                V n = glm::cross(vertices[1].w - vertices[0].w, vertices[2].w - vertices[0].w);
                return std::fabs(glm::dot(glm::normalize(n), p.w - vertices[0].w)) > 1e-9;
            }
        }
    };
    while (vertices.size() < 4) {
        std::vector<V> tries(std::begin(directions), std::end(directions));
        if (vertices.size() == 3) {
            // The directions across the triangle are the likeliest to leave its plane, so they go
            // ahead of the axes.
            V n = glm::cross(vertices[1].w - vertices[0].w, vertices[2].w - vertices[0].w);
            if (glm::length(n) < 1e-14) return false;
            tries.insert(tries.begin(), {n, -n});
        } else if (vertices.size() == 2) {
            V d = vertices[1].w - vertices[0].w;
            // Crossing with x or y, whichever d leans on less, avoids a zero result: for d =
            // (1,5,0) x is taken. f is then perpendicular to both d and e.
            V e = glm::cross(d, std::fabs(d.x) < std::fabs(d.y) ? V(1, 0, 0) : V(0, 1, 0));
            V f = glm::cross(d, e);
            tries.insert(tries.begin(), {e, -e, f, -f});
        }
        bool grown = false;
        for (const V& d : tries) {
            Vertex p = pair.Support(d);
            if (independent(p)) {
                vertices.push_back(p);
                grown = true;
                break;
            }
        }
        // No direction leads out of the current line or plane, so A - B has no volume to expand.
        if (!grown) return false;
    }
    return true;
}

// Expanding polytope: the face of A - B nearest to the origin gives the depth and direction of overlap.
bool Epa(const Pair& pair, const Simplex& start, V& normal, double& depth, V& pointA, V& pointB) {
    std::vector<Vertex> vertices(start.v.begin(), start.v.begin() + start.n);
    if (!GrowToTetrahedron(pair, vertices)) return false;
    std::vector<Face> faces;
    V centroid = (vertices[0].w + vertices[1].w + vertices[2].w + vertices[3].w) * 0.25;
    static constexpr int tetra[4][3] = {{0, 1, 2}, {0, 3, 1}, {0, 2, 3}, {1, 3, 2}};
    for (const auto& t : tetra) {
        Face f;
        if (!MakeFace(vertices, t[0], t[1], t[2], f)) return false;
        // The centroid lies inside, so a normal that points towards it faces inwards; swapping two
        // corners turns it round.
        if (glm::dot(f.n, centroid - vertices[t[0]].w) > 0) {
            if (!MakeFace(vertices, t[0], t[2], t[1], f)) return false;
        }
        faces.push_back(f);
    }
    Face best{};
    for (int iteration = 0; iteration < 64 && !faces.empty(); ++iteration) {
        best = *std::min_element(faces.begin(), faces.end(),
                                 [](const Face& x, const Face& y) { return x.d < y.d; });
        Vertex p = pair.Support(best.n);
        double reach = glm::dot(p.w, best.n);
        // The shape reaches no farther than this face, within 1e-6, so the face lies on the
        // boundary of A - B and its distance is the depth.
        if (reach - best.d < 1e-6) break;
        std::vector<std::pair<int, int>> horizon;
        auto addEdge = [&](int a, int b) {
            // An edge shared by two removed faces turns up once in each direction and cancels out,
            // so what remains borders the hole. Removing (0,1,2) and (0,2,3) cancels 2-0 with 0-2
            // and leaves 0-1, 1-2, 2-3 and 3-0.
            for (auto it = horizon.begin(); it != horizon.end(); ++it) {
                if (it->first == b && it->second == a) {
                    horizon.erase(it);
                    return;
                }
            }
            horizon.emplace_back(a, b);
        };
        int index = static_cast<int>(vertices.size());
        vertices.push_back(p);
        std::vector<Face> kept;
        for (const Face& f : faces) {
            // Faces that p lies in front of are no longer on the boundary and are dropped.
            if (glm::dot(f.n, p.w - vertices[f.a].w) > 1e-12) {
                addEdge(f.a, f.b);
                addEdge(f.b, f.c);
                addEdge(f.c, f.a);
            } else {
                kept.push_back(f);
            }
        }
        for (auto [a, b] : horizon) {
            Face f;
            // The edges keep the direction they had in the removed faces, so the new faces wind
            // outwards as well. Slivers without a usable normal are left out.
            if (MakeFace(vertices, a, b, index, f)) kept.push_back(f);
        }
        if (kept.empty()) break;
        faces = std::move(kept);
    }
    normal = best.n;
    depth = std::max(0.0, best.d);
    // Barycentric weights of the origin's projection onto the face give the deepest points.
    V q = best.n * best.d;
    // `best` may have been dropped from the faces by now, but vertices are only appended, so its
    // indices still hold.
    V a = vertices[best.a].w, b = vertices[best.b].w, c = vertices[best.c].w;
    V v0 = b - a, v1 = c - a, v2 = q - a;
    double d00 = glm::dot(v0, v0), d01 = glm::dot(v0, v1), d11 = glm::dot(v1, v1);
    double d20 = glm::dot(v2, v0), d21 = glm::dot(v2, v1);
    double denominator = d00 * d11 - d01 * d01;
    double wb = 0, wc = 0;
    // For a face without area the weights stay at 0, which puts the contact at its first corner.
    if (std::fabs(denominator) > 1e-30) {
        wb = (d11 * d20 - d01 * d21) / denominator;
        wc = (d00 * d21 - d01 * d20) / denominator;
    }
    double wa = 1 - wb - wc;
    pointA = vertices[best.a].a * wa + vertices[best.b].a * wb + vertices[best.c].a * wc;
    pointB = vertices[best.a].b * wa + vertices[best.b].b * wb + vertices[best.c].b * wc;
    return true;
}

}  // namespace

// The normal points from b to a in each branch, and a negative separation means overlap.
ConvexContact Collide(const Convex& a, const Convex& b) {
    ConvexContact contact;
    GjkOutcome cores = Gjk(Pair{a, b, false});
    double distance = glm::length(cores.closest);
    if (!cores.overlap && distance > 1e-7) {
        V pa, pb;
        Witness(cores.simplex, pa, pb);
        V n = cores.closest / distance;
        contact.normal = F(n);
        // Each point moves from its core towards the other shape by its own margin. With cores 0.5
        // apart and margins of 0.3 and 0.4 the separation is -0.2, so a shallow overlap is solved
        // without Epa.
        contact.pointA = F(pa - n * static_cast<double>(a.margin));
        contact.pointB = F(pb + n * static_cast<double>(b.margin));
        contact.separation = static_cast<float>(distance - a.margin - b.margin);
        return contact;
    }
    // The cores meet: the rounded shapes overlap at least by their margins.
    Pair rounded{a, b, true};
    GjkOutcome full = Gjk(rounded);
    V normal, pa, pb;
    double depth = 0;
    if (full.overlap && Epa(rounded, full.simplex, normal, depth, pa, pb)) {
        // Epa's normal points out of A - B through the nearest face; a has to move the opposite
        // way to come free, hence the sign.
        contact.normal = F(-normal);
        contact.separation = static_cast<float>(-depth);
        contact.pointA = F(pa);
        contact.pointB = F(pb);
        return contact;
    }
    // Flat shapes touching: no depth to speak of.
    V between = D(a.Centre()) - D(b.Centre());
    double length = glm::length(between);
    // With coinciding centres even this direction is missing, and the y axis stands in.
    contact.normal = length > 1e-9 ? F(between / length) : Vector3(0, 1, 0);
    contact.separation = 0;
    contact.pointA = contact.pointB = F((D(a.Centre()) + D(b.Centre())) * 0.5);
    return contact;
}

// Treats p as a shape of one point and runs Gjk on the cores. A point in the core or within its
// margin gives 0 with `closest` set to p itself.
float DistanceToConvex(const Convex& shape, Vector3 p, Vector3& closest) {
    Convex point = Convex::Point(p);
    GjkOutcome outcome = Gjk(Pair{shape, point, false});
    double distance = glm::length(outcome.closest);
    if (outcome.overlap || distance <= shape.margin) {
        closest = p;
        return 0;
    }
    V pa, pb;
    Witness(outcome.simplex, pa, pb);
    V n = outcome.closest / distance;
    // Steps from the core out to the rounded surface, towards p. A core 2 units away with a margin
    // of 0.5 gives a distance of 1.5.
    closest = F(pa - n * static_cast<double>(shape.margin));
    return static_cast<float>(distance - shape.margin);
}

}  // namespace Zyvo::Engine::detail
