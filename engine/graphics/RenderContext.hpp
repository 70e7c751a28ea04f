#pragma once

#include <vector>

#include "engine/Matrix4x4.hpp"
#include "engine/graphics/Light.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/Mesh.hpp"
#include "engine/graphics/Rasterizer.hpp"

namespace Zyvo::Engine {

class Camera;
class Light;

// What a renderer draws with while a camera renders: the camera's matrices and lights, and the rasteriser
// over its target.
class RenderContext {
public:
    RenderContext(Camera& camera, Rasterizer& rasterizer, std::vector<const Light*> lights);
    // Without a camera: drawing by explicit matrices (overlays), unlit.
    RenderContext(Rasterizer& rasterizer, const Matrix4x4& viewProjection, Vector3 eye, Vector3 right,
                  Vector3 up);

    // Null when drawing without a camera.
    Camera* GetCamera() const { return _camera; }
    // The viewer's right and up axes in world space (billboards face them).
    Vector3 ViewRight() const { return _right; }
    Vector3 ViewUp() const { return _up; }
    const Matrix4x4& ViewProjection() const { return _viewProjection; }
    Vector3 CameraPosition() const { return _cameraPosition; }

    // What a material and a property block say about drawing: the albedo colour, the main texture and its
    // transform, the colour given off ("_EmissionColor" with the "_EMISSION" keyword), lit or unlit, blended
    // (a transparent shader, or "_Mode" 2 or 3 where the shader has that property) or opaque.
    struct Surface {
        Color color = Color::White();
        Color emission = Color::Clear();
        const Texture* texture = nullptr;
        Vector4 textureTransform{1, 1, 0, 0};
        bool lit = true;
        bool transparent = false;
        CullMode cull = CullMode::Back;
        bool depthTest = true;
    };
    static Surface Resolve(const Material* material, const MaterialPropertyBlock* block);

    // Set while a camera renders with a replacement shader: it decides lit or not, blended or not.
    const Shader* Replacement() const { return _replacement; }
    void SetReplacement(const Shader* shader) { _replacement = shader; }

    // One sub-mesh in world space by `localToWorld`, coloured per vertex by the surface colour, the mesh's
    // colours (when it has them) and, for lit surfaces, the lights at the triangles' corners (a triangle a
    // point or spot light reaches split first into pieces of about half a metre).
    void DrawMesh(const Mesh& mesh, std::size_t subMesh, const Matrix4x4& localToWorld,
                  const Surface& surface);

    // Lights each triangle's corners through the split, drawing triangle by triangle, without sharing
    // lit vertices (which tests check the shared path against).
    void SetPlainLighting(bool plain) { _plainLighting = plain; }

private:
    // What shading needs of a light, read once per camera.
    struct LightData {
        LightType type;
        Vector3 forward, position;
        Color color;
        float intensity, range, spotAngle;
    };
    static LightData Prepare(const Light& light);
    // A corner of a lit triangle in world space, before lighting.
    struct LitCorner {
        Vector3 position, normal;
        Color color;
        float u = 0, v = 0;
    };
    // Ambient light plus each light's Lambert term at a point with the given normal.
    Color Lighting(Vector3 position, Vector3 normal) const;
    // A point or spot light's range reaches into the sphere.
    bool LocalLightReaches(Vector3 centre, float radius) const;
    // Into how many pieces along an edge a lit triangle is split: more than 1 where a point or spot light
    // reaches it and it is large.
    int Splits(const LitCorner (&corner)[3]) const;
    // A corner lit as the split's corners are.
    RasterVertex LitVertex(const LitCorner& corner) const;
    // The n x n split of a triangle, lit at its corners, added to the batch.
    void DrawLitTriangle(const LitCorner (&corner)[3], int n);

    Camera* _camera;
    Rasterizer& _rasterizer;
    std::vector<const Light*> _lights;
    std::vector<LightData> _lightData;
    Matrix4x4 _viewProjection;
    Vector3 _cameraPosition;
    Vector3 _right, _up;
    // A directional light: the way to it and its colour times its intensity.
    struct Sun {
        Vector3 toLight;
        Color color;
    };
    std::vector<Sun> _suns;
    bool _localLights = false;
    bool _plainLighting = false;
    // The vertex buffers of a draw, kept per thread from frame to frame.
    struct Scratch;
    static Scratch& ThreadScratch();
    Scratch& _scratch = ThreadScratch();
    const Shader* _replacement = nullptr;
    Color _ambient;
};

}  // namespace Zyvo::Engine
