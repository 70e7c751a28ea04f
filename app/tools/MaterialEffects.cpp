/*
 * Both components fetch the material of their object's renderer once at start-up and rewrite part
 * of it in each update: the alpha of its main colour, or the scale and offset of its main texture.
 * Without a material the updates do nothing.
 */
#include "app/tools/MaterialEffects.hpp"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/graphics/Renderer.hpp"

namespace Zyvo::Tools {

float MaterialAlphaPingPong::AlphaAt(float seconds) const {
    const float low = _alphaValues.x, L = _alphaValues.y - _alphaValues.x;
    // Equal values would make the division below divide by zero.
    if (L == 0) return low;
    const float u = seconds * _pingpongSpeed;
    // Wraps `u` into one round trip of length 2L, which the return line folds back: with values 0
    // and 1 and speed 1, 1.25 seconds gives r = 1.25 and alpha 1 - 0.25 = 0.75.
    float r = u - 2 * L * std::floor(u / (2 * L));
    r = std::clamp(r, std::min(0.0f, 2 * L), std::max(0.0f, 2 * L));
    return low + L - std::fabs(r - L);
}

void MaterialAlphaPingPong::Start() {
    if (auto* renderer = GetSceneObject().GetComponent<Engine::Renderer>()) mat = renderer->GetMaterial();
}

void MaterialAlphaPingPong::Update() {
    Engine::Material* material = mat.Get();
    if (!material) return;
    Engine::Color colour = material->GetMainColor();
    colour.a = AlphaAt(Engine::Time::time());
    material->SetMainColor(colour);
}

void TracerMat::Awake() {
    if (auto* renderer = GetSceneObject().GetComponent<Engine::Renderer>())
        tracerMat = renderer->GetMaterial();
    _instance.TryClaim(this);
}

void TracerMat::Update() {
    Engine::Material* material = tracerMat.Get();
    if (!material) return;
    const Engine::Transform* parent = GetTransform().Parent();
    // Without a parent the depth counts as 1; a parent depth of 3 with a multiplier of 2 gives a
    // texture scale of 6.
    const float depth = parent ? parent->LossyScale().z : 1.0f;
    material->SetMainTextureScale({1, depth * ScaleMultiplier});
    Offset = Offset + Scroll * Engine::Time::deltaTime();
    material->SetMainTextureOffset(Offset);
}

}  // namespace Zyvo::Tools
