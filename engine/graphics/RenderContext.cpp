#include "engine/graphics/RenderContext.hpp"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/graphics/Light.hpp"

namespace Zyvo::Engine {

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
}

RenderContext::RenderContext(Rasterizer& rasterizer, const Matrix4x4& viewProjection, Vector3 eye, Vector3 right, Vector3 up)
    : _camera(nullptr),
      _rasterizer(rasterizer),
      _viewProjection(viewProjection),
      _cameraPosition(eye),
      _right(right),
      _up(up),
      _ambient(RenderSettings::AmbientLight()) {}

RenderContext::Surface RenderContext::Resolve(const Material* material, const MaterialPropertyBlock* block) {
    Surface s;
    const ShaderProperties* own = block ? &block->Properties() : nullptr;
    bool emissive = false;
    if (material) {
        s.color = material->GetColor("_Color");
        s.texture = material->GetTexture("_MainTex");
        s.textureTransform = material->GetVector("_MainTex_ST");
        if (const Shader* shader = material->GetShader()) {
            s.lit = shader->Model() == ShadingModel::Lit;
            s.transparent = shader->Transparent();
            if (s.transparent) s.cull = CullMode::Off;
        }
        if (material->Properties().FindFloat("_Cull")) {
            int cull = material->GetInt("_Cull");
            s.cull = cull == 0 ? CullMode::Off : (cull == 1 ? CullMode::Front : CullMode::Back);
        }
        // The rendering mode of the standard shader: 0 opaque, 1 cut out, 2 fade, 3 transparent.
        const Shader* shader = material->GetShader();
        if (shader && shader->DeclaresProperty("_Mode") && material->Properties().FindFloat("_Mode")) {
            int mode = material->GetInt("_Mode");
            if (mode == 2 || mode == 3) s.transparent = true;
        }
        emissive = material->IsKeywordEnabled("_EMISSION");
        if (emissive) s.emission = material->GetColor("_EmissionColor");
    }
    if (own) {
        if (auto c = own->FindColor("_Color")) s.color = *c;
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
            if (distance >= light.range || distance < 1e-6f) continue;
            toLight = d / distance;
            float f = distance / light.range;
            attenuation = std::clamp(1.0f - f * f, 0.0f, 1.0f);
            if (light.type == LightType::Spot && Vector3::Angle(light.forward, -toLight) > light.spotAngle * 0.5f) {
                continue;
            }
        }
        float diffuse = std::max(0.0f, Vector3::Dot(normal, toLight)) * light.intensity * attenuation;
        total = total + light.color * diffuse;
    }
    total.a = 1.0f;
    return total;
}

void RenderContext::DrawMesh(const Mesh& mesh, std::size_t subMesh, const Matrix4x4& localToWorld,
                             const Surface& given) {
    Surface surface = given;
    if (_replacement) {
        surface.lit = _replacement->Model() == ShadingModel::Lit;
        surface.transparent = _replacement->Transparent();
    }
    if (subMesh >= mesh.SubMeshCount() || mesh.vertices.empty()) return;
    const std::vector<int> indices = mesh.GetTriangles(subMesh);
    const std::size_t count = mesh.vertices.size();
    const bool hasColors = mesh.colors.size() == count;
    const bool hasUv = mesh.uv.size() == count;
    const bool smooth = mesh.normals.size() == count;
    const Matrix4x4 mvp = _viewProjection * localToWorld;
    const Matrix4x4 normalMatrix = localToWorld.Inverse().Transpose();

    RasterState state;
    state.texture = surface.texture;
    state.textureTransform = surface.textureTransform;
    // The shaded colour is albedo x light (x texture) plus what the surface gives off.
    state.add = {surface.emission.r, surface.emission.g, surface.emission.b, 0};
    state.blend = surface.transparent;
    state.depthWrite = !surface.transparent;
    state.cull = surface.cull;
    state.depthTest = surface.depthTest;

    _scratch.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        RasterVertex& v = _scratch[i];
        v.position = mvp * Vector4(mesh.vertices[i], 1);
        Color c = surface.color;
        if (hasColors) c = c * mesh.colors[i];
        if (surface.lit && smooth) {
            Vector3 n = normalMatrix.MultiplyVector(mesh.normals[i]).Normalized();
            Color light = Lighting(localToWorld.MultiplyPoint3x4(mesh.vertices[i]), n);
            c = {c.r * light.r, c.g * light.g, c.b * light.b, c.a};
        }
        v.color = c;
        if (hasUv) {
            v.u = mesh.uv[i].x;
            v.v = mesh.uv[i].y;
        } else {
            v.u = v.v = 0;
        }
    }
    if (!surface.lit || smooth) {
        _rasterizer.DrawTriangles(_scratch, indices, state);
        return;
    }
    // Without normals a lit mesh is shaded flat, one light value per face.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        auto a = static_cast<std::size_t>(indices[i]), b = static_cast<std::size_t>(indices[i + 1]),
             c = static_cast<std::size_t>(indices[i + 2]);
        if (a >= count || b >= count || c >= count) continue;
        Vector3 pa = localToWorld.MultiplyPoint3x4(mesh.vertices[a]), pb = localToWorld.MultiplyPoint3x4(mesh.vertices[b]),
                pc = localToWorld.MultiplyPoint3x4(mesh.vertices[c]);
        Color light = Lighting((pa + pb + pc) / 3.0f, Vector3::Cross(pb - pa, pc - pa).Normalized());
        RasterVertex corners[3] = {_scratch[a], _scratch[b], _scratch[c]};
        for (RasterVertex& v : corners) v.color = {v.color.r * light.r, v.color.g * light.g, v.color.b * light.b, v.color.a};
        _rasterizer.DrawTriangle(corners[0], corners[1], corners[2], state);
    }
}

}  // namespace Zyvo::Engine
