#include "app/shell/effects/PositionIndicatorEffect.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/shell/effects/ImageEffectShaders.hpp"
#include "engine/Console.hpp"
#include "engine/Mathf.hpp"
#include "engine/graphics/Graphics.hpp"

namespace Zyvo::Shell {
namespace {

using Engine::Vector3;

// Onto the plane through the origin with that normal; unchanged for a normal of (almost) no length.
Vector3 OntoPlane(Vector3 v, Vector3 normal) {
    float sqr = normal.SqrMagnitude();
    if (sqr < std::numeric_limits<float>::min()) return v;
    return v - normal * (Vector3::Dot(v, normal) / sqr);
}

}  // namespace

Engine::RenderTexture& PositionIndicatorEffect::ApplyImageEffect(Engine::Camera&, Engine::RenderTexture&,
                                                                 Engine::RenderTexture& src,
                                                                 Engine::RenderTexture& dest,
                                                                 const EffectInfo* info) {
    Engine::SceneObject* target = info ? info->_SceneObject.Get() : nullptr;
    Engine::Material* material = _positionIndicatorMat.Get();
    if (!target || !material) {
        Engine::Graphics::CopyTexture(src, dest);
        return dest;
    }
    _trackingObject = &target->GetTransform();
    const Engine::Transform& self = GetTransform();
    const Vector3 d = _trackingObject->Position() - self.Position();
    const Vector3 local = self.InverseTransformDirection(d);
    const Vector3 forward = self.Forward();

    float angle = 0;
    const float lengths = forward.Magnitude() * d.Magnitude();
    if (lengths >= 1e-15f) {
        angle =
            std::acos(std::clamp(Vector3::Dot(forward, d) / lengths, -1.0f, 1.0f)) * Engine::Mathf::Rad2Deg;
    }
    if (!(angle > _detectAngle)) {
        Engine::Graphics::CopyTexture(src, dest);
        return dest;
    }

    Vector3 v = OntoPlane(local, self.Up());
    if (local.z > 0) {
        v = OntoPlane(local, self.Right());
        Engine::Console::Log(v.ToString(), this);
        v = Vector3(v.x, v.y, v.y);
    }
    const Vector3 n = v.Normalized();
    material->SetVector("_ObjectPosition", Engine::Vector4(n.x * 0.5f + 0.5f, n.z * 0.5f + 0.5f, 0, 0));
    ImageEffectShaders::Draw(src, dest, *material);
    return dest;
}

}  // namespace Zyvo::Shell
