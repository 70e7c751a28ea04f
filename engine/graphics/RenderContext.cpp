/*
 * Turns meshes into lit, clip-space triangles on the CPU and hands them to the rasteriser.
 * Construction takes a snapshot of the view and of the lights, Resolve merges a material and a
 * property block into a surface, and DrawMesh picks one of three paths by that surface and those
 * lights. Unlit surfaces and smooth ones under directional lights alone are shaded once per mesh
 * vertex and drawn with the mesh's own indices. Other lit surfaces go triangle by triangle through
 * world-space corners, are split where a local light needs finer sampling, and are gathered into
 * one batch. The vertex buffers are shared by the contexts built on a thread, so one draw must end
 * before another begins.
 */
#include "engine/graphics/RenderContext.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/graphics/Light.hpp"

namespace Zyvo::Engine {

// Matrices, eye position, axes and light data are copied here, so moving the camera or a light
// afterwards does not change what this context draws. Each light pointer is dereferenced and must
// not be null.
RenderContext::RenderContext(Camera& camera, Rasterizer& rasterizer, std::vector<const Light*> lights)
    : _camera(&camera),
      _rasterizer(rasterizer),
      _lights(std::move(lights)),
      _viewProjection(camera.ProjectionMatrix() * camera.WorldToCameraMatrix()),
      _cameraPosition(camera.GetTransform().Position()),
      _right(camera.GetTransform().Right()),
      _up(camera.GetTransform().Up()),
      _ambient(RenderSettings::AmbientLight()) {
    // The lights do not move while the camera draws: their poses are read once.
    for (const Light* light : _lights) _lightData.push_back(Prepare(*light));
    // Directional lights end up in both lists: Lighting walks _lightData, while the per-vertex
    // path of DrawMesh reads _suns.
    for (const LightData& light : _lightData) {
        if (light.type == LightType::Directional) {
            _suns.push_back({-light.forward, light.color * light.intensity});
        } else {
            // One point or spot light is enough to turn off the per-vertex path in DrawMesh and to
            // let Splits divide triangles.
            _localLights = true;
        }
    }
}

// The light lists stay empty, so a lit surface drawn through such a context receives ambient light
// alone.
RenderContext::RenderContext(Rasterizer& rasterizer, const Matrix4x4& viewProjection, Vector3 eye,
                             Vector3 right, Vector3 up)
    : _camera(nullptr),
      _rasterizer(rasterizer),
      _viewProjection(viewProjection),
      _cameraPosition(eye),
      _right(right),
      _up(up),
      _ambient(RenderSettings::AmbientLight()) {}

struct RenderContext::Scratch {
    // One entry per mesh vertex, in mesh order, which lets the mesh's own indices be used
    // unchanged.
    std::vector<RasterVertex> vertices;
    std::vector<LitCorner> corners;
    // Where a vertex is in the batch once lit, -1 before.
    std::vector<int> litAt;
    // Output of the corner path, in the order the corners are lit; the entries of `indices` point
    // into this list, not into the mesh.
    std::vector<RasterVertex> batch;
    std::vector<int> indices;
};

RenderContext::Scratch& RenderContext::ThreadScratch() {
    // A draw uses them only while it runs and draws do not nest: one set per thread serves every context.
    thread_local Scratch scratch;
    // The context binds this reference when it is constructed, so it works on the buffers of the
    // thread that built it and must draw on that thread.
    return scratch;
}

// Later sources win: defaults, then the material, then the block. With a null material the
// defaults stand (white, lit, opaque, back faces culled) and the block can still change colour and
// texture.
RenderContext::Surface RenderContext::Resolve(const Material* material, const MaterialPropertyBlock* block) {
    Surface s;
    const ShaderProperties* own = block ? &block->Properties() : nullptr;
    bool emissive = false;
    if (material) {
        s.color = material->GetColor("_Color");
        // The colour name of the newer lit shaders, which some components (the player colour) set instead.
        if (auto base = material->Properties().FindColor("_BaseColor")) s.color = *base;
        s.texture = material->GetTexture("_MainTex");
        s.textureTransform = material->GetVector("_MainTex_ST");
        if (const Shader* shader = material->GetShader()) {
            s.lit = shader->Model() == ShadingModel::Lit;
            s.transparent = shader->Transparent();
            // Set before "_Cull" is read, so an explicit cull value overrides it. A surface made
            // transparent by "_Mode" further down keeps the culling it has.
            if (s.transparent) s.cull = CullMode::Off;
        }
        // The lookup tells an unset property from a stored 0, which means no culling. 1 culls
        // front faces and other values cull back faces.
        if (material->Properties().FindFloat("_Cull")) {
            int cull = material->GetInt("_Cull");
            s.cull = cull == 0 ? CullMode::Off : (cull == 1 ? CullMode::Front : CullMode::Back);
        }
        // The rendering mode of the standard shader: 0 opaque, 1 cut out, 2 fade, 3 transparent.
        const Shader* shader = material->GetShader();
        if (shader && shader->DeclaresProperty("_Mode") && material->Properties().FindFloat("_Mode")) {
            int mode = material->GetInt("_Mode");
            // The mode can add transparency but not remove it: a transparent shader stays
            // transparent with mode 0.
            if (mode == 2 || mode == 3) s.transparent = true;
        }
        emissive = material->IsKeywordEnabled("_EMISSION");
        if (emissive) s.emission = material->GetColor("_EmissionColor");
    }
    if (own) {
        if (auto c = own->FindColor("_Color")) s.color = *c;
        // The block can recolour an emission but not switch it on; without the material's keyword
        // its colour is ignored.
        if (auto e = own->FindColor("_EmissionColor"); e && emissive) s.emission = *e;
        if (own->HasTexture("_MainTex")) s.texture = own->FindTexture("_MainTex");
        if (auto st = own->FindVector("_MainTex_ST")) s.textureTransform = *st;
    }
    return s;
}

RenderContext::LightData RenderContext::Prepare(const Light& light) {
    const Transform& t = light.GetTransform();
    LightData d;
    d.type = light.type;
    d.forward = t.Forward();
    d.position = t.Position();
    d.color = light.color;
    d.intensity = light.intensity;
    d.range = light.range;
    d.spotAngle = light.spotAngle;
    return d;
}

// Expects a unit normal, since the dot product is used directly as the cosine. A zero normal
// yields ambient light alone. The sum is not clamped, so several lights can exceed 1.
Color RenderContext::Lighting(Vector3 position, Vector3 normal) const {
    Color total = _ambient;
    for (const LightData& light : _lightData) {
        Vector3 toLight;
        float attenuation = 1.0f;
        if (light.type == LightType::Directional) {
            toLight = -light.forward;
        } else {
            Vector3 d = light.position - position;
            float distance = d.Magnitude();
            // Besides lights out of range, this skips a light sitting on the point itself, where
            // the division below would have no direction to give.
            if (distance >= light.range || distance < 1e-6f) continue;
            toLight = d / distance;
            // Falls smoothly to 0 at the range: with range 10, a point at distance 5 has f = 0.5
            // and attenuation 0.75, and at distance 9 it is 0.19.
            float f = distance / light.range;
            attenuation = std::clamp(1.0f - f * f, 0.0f, 1.0f);
            // spotAngle is the full opening of the cone, so 60 lights up to 30 on either side of
            // forward. The edge is hard, with no fade.
            if (light.type == LightType::Spot &&
                Vector3::Angle(light.forward, -toLight) > light.spotAngle * 0.5f) {
                continue;
            }
        }
        float diffuse = std::max(0.0f, Vector3::Dot(normal, toLight)) * light.intensity * attenuation;
        total = total + light.color * diffuse;
    }
    total.a = 1.0f;
    return total;
}

namespace {

// Lit triangles whose corners lie farther apart than this are split before they are lit at their corners,
// where a point or spot light reaches them: those lights change across a face, a directional light does not.
constexpr float LightingStep = 0.5f;
// At 16 a triangle becomes 256 pieces with 153 corners. Edges longer than 8 units reach this cap,
// and their pieces are then longer than LightingStep.
constexpr int MaxSplits = 16;

}  // namespace

// Tests the range alone. A spot light pointing elsewhere still counts as reaching, which costs
// extra splitting but does not change which points it lights.
bool RenderContext::LocalLightReaches(Vector3 centre, float radius) const {
    for (const LightData& light : _lightData) {
        if (light.type == LightType::Directional) continue;
        if (Vector3::Distance(light.position, centre) < light.range + radius) return true;
    }
    return false;
}

int RenderContext::Splits(const LitCorner (&corner)[3]) const {
    if (!_localLights) return 1;
    const float longest = std::max({Vector3::Distance(corner[0].position, corner[1].position),
                                    Vector3::Distance(corner[1].position, corner[2].position),
                                    Vector3::Distance(corner[2].position, corner[0].position)});
    const Vector3 centre = (corner[0].position + corner[1].position + corner[2].position) / 3.0f;
    // The longest edge serves as the radius because no corner is farther than that from the
    // centroid, so the sphere holds the whole triangle. An edge of 1.2 gives 1.2 / 0.5 = 2.4,
    // rounded up to 3 pieces.
    if (longest > LightingStep && LocalLightReaches(centre, longest)) {
        return std::min(MaxSplits, static_cast<int>(std::ceil(longest / LightingStep)));
    }
    return 1;
}

RasterVertex RenderContext::LitVertex(const LitCorner& corner) const {
    // The arithmetic of a split's corner where the weights are 1, 0, 0.
    RasterVertex vertex;
    vertex.position = _viewProjection * Vector4(corner.position, 1);
    const Color light = Lighting(corner.position, corner.normal.Normalized());
    vertex.color = {corner.color.r * light.r, corner.color.g * light.g, corner.color.b * light.b,
                    corner.color.a};
    vertex.u = corner.u;
    vertex.v = corner.v;
    return vertex;
}

// Appends (n + 1)(n + 2) / 2 corners and n * n triangles to the scratch lists and leaves the
// drawing to DrawMesh. n must be at least 1, which yields the triangle itself.
void RenderContext::DrawLitTriangle(const LitCorner (&corner)[3], int n) {
    // The corners of the n x n split, row by row: (i, j) is i steps from corner 0 toward corner 1 and j
    // toward corner 2.
    auto at = [&](int i, int j) {
        const float u = static_cast<float>(i) / static_cast<float>(n),
                    v = static_cast<float>(j) / static_cast<float>(n);
        // The three weights sum to 1, so i = j = 0 gives corner 0, i = n corner 1 and j = n corner
        // 2.
        const float w = 1 - u - v;
        const Vector3 position = corner[0].position * w + corner[1].position * u + corner[2].position * v;
        const Vector3 normal =
            (corner[0].normal * w + corner[1].normal * u + corner[2].normal * v).Normalized();
        RasterVertex vertex;
        vertex.position = _viewProjection * Vector4(position, 1);
        const Color albedo = corner[0].color * w + corner[1].color * u + corner[2].color * v;
        const Color light = Lighting(position, normal);
        vertex.color = {albedo.r * light.r, albedo.g * light.g, albedo.b * light.b, albedo.a};
        vertex.u = corner[0].u * w + corner[1].u * u + corner[2].u * v;
        vertex.v = corner[0].v * w + corner[1].v * u + corner[2].v * v;
        return vertex;
    };
    // The batch may already hold earlier triangles, so the new indices have to start from its
    // present size.
    const int base = static_cast<int>(_scratch.batch.size());
    for (int j = 0; j <= n; ++j) {
        for (int i = 0; i + j <= n; ++i) _scratch.batch.push_back(at(i, j));
    }
    // Row j starts after the rows below it, which hold n + 1, n, ... corners.
    auto index = [&](int i, int j) { return base + j * (n + 1) - j * (j - 1) / 2 + i; };
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i + j < n; ++i) {
            // Same winding as corners 0, 1, 2.
            _scratch.indices.insert(_scratch.indices.end(), {index(i, j), index(i + 1, j), index(i, j + 1)});
            // The inverted triangle that fills the gap beside the upright one; the last cell of a
            // row has no room for it. With n = 2 there are three upright and one inverted, four in
            // all.
            if (i + j + 1 < n) {
                _scratch.indices.insert(_scratch.indices.end(),
                                        {index(i + 1, j), index(i + 1, j + 1), index(i, j + 1)});
            }
        }
    }
}

void RenderContext::DrawMesh(const Mesh& mesh, std::size_t subMesh, const Matrix4x4& localToWorld,
                             const Surface& given) {
    // Copied because a replacement shader overrides lit and transparent; colour, texture, emission
    // and culling remain those of the caller's surface.
    Surface surface = given;
    if (_replacement) {
        surface.lit = _replacement->Model() == ShadingModel::Lit;
        surface.transparent = _replacement->Transparent();
    }
    if (subMesh >= mesh.SubMeshCount() || mesh.vertices.empty()) return;
    // The sub-mesh's indices where they are, clamped to the triangles.
    const SubMeshDescriptor part = mesh.GetSubMesh(subMesh);
    const std::span<const int> indices =
        std::span<const int>(mesh.triangles).subspan(part.indexStart, part.indexCount);
    const std::size_t count = mesh.vertices.size();
    // An optional array counts only when it has exactly one entry per vertex. Any other size is
    // treated as absent, which keeps the indexing below within bounds.
    const bool hasColors = mesh.colors.size() == count;
    const bool hasUv = mesh.uv.size() == count;
    const bool smooth = mesh.normals.size() == count;
    const Matrix4x4 mvp = _viewProjection * localToWorld;
    // The inverse transpose keeps normals perpendicular to their surface under uneven scale:
    // stretching x by 2 halves the normal's x.
    const Matrix4x4 normalMatrix = localToWorld.Inverse().Transpose();

    RasterState state;
    // Just the pointer is passed on, and a deferred rasteriser keeps it in its pending setups, so
    // the texture must live until Flush.
    state.texture = surface.texture;
    state.textureTransform = surface.textureTransform;
    // The shaded colour is albedo x light (x texture) plus what the surface gives off.
    state.add = {surface.emission.r, surface.emission.g, surface.emission.b, 0};
    state.blend = surface.transparent;
    // Blended surfaces still test depth as the surface asks but leave it unchanged, so they do not
    // hide what is drawn behind them later.
    state.depthWrite = !surface.transparent;
    state.cull = surface.cull;
    state.depthTest = surface.depthTest;

    if (!surface.lit) {
        _scratch.vertices.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            RasterVertex& v = _scratch.vertices[i];
            v.position = mvp * Vector4(mesh.vertices[i], 1);
            v.color = hasColors ? surface.color * mesh.colors[i] : surface.color;
            v.u = hasUv ? mesh.uv[i].x : 0;
            v.v = hasUv ? mesh.uv[i].y : 0;
        }
        _rasterizer.DrawTriangles(_scratch.vertices, indices, state);
        return;
    }
    // Needs one normal per vertex, because a flat face has its own normal and could not share its
    // vertices with its neighbours.
    if (smooth && !_localLights && !_plainLighting) {
        // Only directional lights, which are the same across a face: each vertex is lit once, where it is.
        _scratch.vertices.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            RasterVertex& v = _scratch.vertices[i];
            const Vector4 world = localToWorld * Vector4(mesh.vertices[i], 1);
            v.position = _viewProjection * Vector4(world.x, world.y, world.z, 1);
            // For an affine transform the translation sits in the bottom row of the inverse
            // transpose, so it ends up in n.w, which is dropped.
            const Vector4 n = normalMatrix * Vector4(mesh.normals[i], 0);
            const Vector3 normal(n.x, n.y, n.z);
            const float length = normal.Magnitude();
            // Without branches on the way the normal faces, which vary from vertex to vertex.
            const float inverse = length > 1e-5f ? 1.0f / length : 0.0f;
            Color light = _ambient;
            for (const Sun& sun : _suns) {
                // max(0, cosine), exact, without a branch.
                const float cosine = Vector3::Dot(normal, sun.toLight) * inverse;
                // A cosine of 0.6 gives (0.6 + 0.6) * 0.5 = 0.6, and -0.6 gives 0. The sun's
                // colour already includes its intensity.
                light = light + sun.color * ((cosine + std::abs(cosine)) * 0.5f);
            }
            const Color albedo = hasColors ? surface.color * mesh.colors[i] : surface.color;
            v.color = {albedo.r * light.r, albedo.g * light.g, albedo.b * light.b, albedo.a};
            v.u = hasUv ? mesh.uv[i].x : 0;
            v.v = hasUv ? mesh.uv[i].y : 0;
        }
        _rasterizer.DrawTriangles(_scratch.vertices, indices, state);
        return;
    }
    // Lit: each vertex in world space, lit where it is; without normals a face is shaded flat.
    _scratch.corners.resize(count);
    for (std::size_t id = 0; id < count; ++id) {
        LitCorner& c = _scratch.corners[id];
        c.position = localToWorld.MultiplyPoint3x4(mesh.vertices[id]);
        c.normal = smooth ? normalMatrix.MultiplyVector(mesh.normals[id]).Normalized() : Vector3::Zero();
        c.color = hasColors ? surface.color * mesh.colors[id] : surface.color;
        c.u = hasUv ? mesh.uv[id].x : 0;
        c.v = hasUv ? mesh.uv[id].y : 0;
    }
    // Only smooth vertices are shared.
    _scratch.litAt.assign(smooth ? count : 0, -1);
    _scratch.batch.clear();
    _scratch.indices.clear();
    // An incomplete triple at the end is left out.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::size_t ids[3] = {static_cast<std::size_t>(indices[i]),
                                    static_cast<std::size_t>(indices[i + 1]),
                                    static_cast<std::size_t>(indices[i + 2])};
        // A negative index became a huge unsigned value in the cast, so this one comparison
        // rejects both ends of the range.
        if (ids[0] >= count || ids[1] >= count || ids[2] >= count) continue;
        // Copies, because a flat face writes its own normal into them and the stored corners may
        // serve other triangles.
        LitCorner corner[3] = {_scratch.corners[ids[0]], _scratch.corners[ids[1]], _scratch.corners[ids[2]]};
        if (!smooth) {
            // The order of the corners decides which side this normal points to.
            const Vector3 face = Vector3::Cross(corner[1].position - corner[0].position,
                                                corner[2].position - corner[0].position)
                                     .Normalized();
            for (LitCorner& c : corner) c.normal = face;
        }
        const int n = Splits(corner);
        if (_plainLighting || n > 1) {
            DrawLitTriangle(corner, n);
        } else {
            for (int k = 0; k < 3; ++k) {
                // Reuses a vertex an earlier unsplit triangle has lit: a quad with indices 0 1 2,
                // 0 2 3 lights four vertices instead of six. Corners made by a split are not
                // recorded here, so they are lit separately.
                int at = smooth ? _scratch.litAt[ids[k]] : -1;
                if (at < 0) {
                    at = static_cast<int>(_scratch.batch.size());
                    _scratch.batch.push_back(LitVertex(corner[k]));
                    if (smooth) _scratch.litAt[ids[k]] = at;
                }
                _scratch.indices.push_back(at);
            }
        }
        // The lists are emptied after each triangle, since they would otherwise be drawn again
        // with the next one and by the call after the loop.
        if (_plainLighting) {
            _rasterizer.DrawTriangles(_scratch.batch, _scratch.indices, state);
            _scratch.batch.clear();
            _scratch.indices.clear();
        }
    }
    // Split and unsplit triangles share one batch, so they are submitted in mesh order, which
    // matters for blending. With plain lighting the lists are empty by now.
    _rasterizer.DrawTriangles(_scratch.batch, _scratch.indices, state);
}

}  // namespace Zyvo::Engine
