/*
 * Helpers for random numbers, scene hierarchies, textures and routines. Some state outlives a
 * call: the generator shared by the number and shuffle helpers, the set of objects marked static,
 * and a reused collider buffer. None of it is locked, so the helpers that touch it belong on one
 * thread. The name search uses a queue, while the other downward walks recurse and visit a parent
 * before its descendants.
 */
#include "training/runtime/ZyvoExtensionMethods.hpp"

#include <cmath>
#include <deque>
#include <set>

#include "engine/Assets.hpp"
#include "engine/Console.hpp"
#include "engine/Rect.hpp"

namespace Zyvo::Training {

namespace {
// The engine has no static flag of its own; the utilities keep it per object.
std::set<std::int64_t>& StaticObjects() {
    // Keyed by instance ID rather than by pointer, so an entry never has to be dereferenced.
    static std::set<std::int64_t> objects;
    return objects;
}
}  // namespace

std::mt19937& ZyvoExtensionMethods::Random() {
    // A default-constructed mt19937 has a fixed seed, so a run that makes the same draws in the
    // same order gets the same numbers.
    static std::mt19937 random;
    return random;
}

int ZyvoExtensionMethods::GetRandomNumber(int min, int max) {
    // An empty or reversed range gives min: (5, 5) and (5, 3) both return 5. Past this line max is
    // above min, so max - 1 can't overflow and the closed range is valid; (1, 4) draws 1, 2 or 3.
    if (max <= min) return min;
    std::uniform_int_distribution<int> pick(min, max - 1);
    return pick(Random());
}

float ZyvoExtensionMethods::GetRandomNumber(float min, float max) {
    // Millionths in 64 bits reach every finite float that has millionths at all; past 2^53 of them a
    // double no longer holds each step, and the draw is a plain one over [min, max).
    if (!std::isfinite(min) || !std::isfinite(max)) return min;
    // The bounds are cut toward zero to whole millionths: 0.5 and 2 become 500000 and 2000000, and
    // a draw of 1234567 gives 1.234567.
    const double low = std::trunc(min * 1000000.0);
    const double high = std::trunc(max * 1000000.0);
    constexpr double exact = 9007199254740992.0;
    // Reversed bounds, or bounds cut to the same millionth, leave no step to draw, and the integer
    // distribution below needs low <= high - 1.
    if (high <= low) return static_cast<float>(low / 1000000.0);
    double drawn;
    if (std::fabs(low) <= exact && std::fabs(high) <= exact) {
        std::uniform_int_distribution<std::int64_t> pick(static_cast<std::int64_t>(low),
                                                         static_cast<std::int64_t>(high) - 1);
        drawn = static_cast<double>(pick(Random())) / 1000000.0;
    } else {
        drawn = std::uniform_real_distribution<double>(min, max)(Random());
    }
    float result = static_cast<float>(drawn);
    // Rounding to float must not reach the excluded bound.
    if (result >= max) result = std::nextafter(max, min);
    // Cutting a positive min toward zero can put the lowest draw under it: 0.0000015 becomes step
    // 1, which is 0.000001.
    if (result < min) result = min;
    return result;
}

Engine::SceneObject* ZyvoExtensionMethods::FindByNameRecursive(Engine::SceneObject& object,
                                                               std::string_view name) {
    // First in, first out finishes one depth before the next, so among several matches the one
    // nearest the start object wins, and child order decides within a parent.
    std::deque<Engine::Transform*> queue{&object.GetTransform()};
    while (!queue.empty()) {
        Engine::Transform* at = queue.front();
        queue.pop_front();
        if (at->GetSceneObject().Name() == name) return &at->GetSceneObject();
        for (std::size_t i = 0; i < at->ChildCount(); ++i) queue.push_back(&at->GetChild(i));
    }
    Engine::Console::LogError("No SceneObject found in '" + object.Name() +
                              "' with name: " + std::string(name));
    return nullptr;
}

// Marks the hierarchy as it stands at the call; a child attached later keeps its own state until
// the next call.
void ZyvoExtensionMethods::SetAllStatic(Engine::SceneObject& object, bool isStatic) {
    if (isStatic) {
        StaticObjects().insert(object.GetInstanceID());
    } else {
        StaticObjects().erase(object.GetInstanceID());
    }
    Engine::Transform& transform = object.GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i)
        SetAllStatic(transform.GetChild(i).GetSceneObject(), isStatic);
}

bool ZyvoExtensionMethods::IsStatic(const Engine::SceneObject& object) {
    return StaticObjects().contains(object.GetInstanceID());
}

Engine::Texture2D* ZyvoExtensionMethods::ToTexture2D(Engine::RenderTexture& texture) {
    // RGB24 has no alpha channel, so the copy carries colour only.
    auto& result = Engine::Assets::Create<Engine::Texture2D>(texture.Width(), texture.Height(),
                                                             Engine::TextureFormat::RGB24, false);
    Engine::RenderTexture* previous = Engine::RenderTexture::Active();
    // ReadPixels is given no source: it reads the active render texture, hence the switch around
    // it.
    Engine::RenderTexture::SetActive(&texture);
    result.ReadPixels(
        Engine::Rect{0, 0, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())}, 0, 0);
    result.Apply();
    Engine::RenderTexture::SetActive(previous);
    return &result;
}

void ZyvoExtensionMethods::RunOnChildrenRecursive(Engine::Transform* root,
                                                  const std::function<void(Engine::Transform&)>& action,
                                                  bool includeRoot) {
    if (!root) return;
    if (includeRoot) action(*root);
    // The count and index are read afresh at each step, so an action that removes or reorders
    // siblings shifts which child comes next.
    for (std::size_t i = 0; i < root->ChildCount(); ++i) {
        Engine::Transform& child = root->GetChild(i);
        action(child);
        // False because the child has just been handled; with true, it would get the action twice.
        RunOnChildrenRecursive(&child, action, false);
    }
}

void ZyvoExtensionMethods::RunOnChildrenRecursive(Engine::SceneObject* root,
                                                  const std::function<void(Engine::SceneObject&)>& action,
                                                  bool includeRoot) {
    if (!root) return;
    RunOnChildrenRecursive(
        &root->GetTransform(), [&](Engine::Transform& t) { action(t.GetSceneObject()); }, includeRoot);
}

// Appends each child followed by its descendants. The root itself is left out and the list isn't
// cleared, so a reused list keeps its earlier entries.
void ZyvoExtensionMethods::GetChildrenRecursive(const Engine::Transform& root,
                                                std::vector<Engine::Transform*>& list) {
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        Engine::Transform& child = root.GetChild(i);
        list.push_back(&child);
        GetChildrenRecursive(child, list);
    }
}

void ZyvoExtensionMethods::SetCollidersLayer(const Engine::Component& component, int layer) {
    static std::vector<Engine::Collider*> colliderBuffer;
    // The buffer keeps its capacity between calls, and collecting only appends; without the clear,
    // colliders of an earlier call would be moved to this layer too.
    colliderBuffer.clear();
    GetComponentsRecursively(component, colliderBuffer);
    for (Engine::Collider* collider : colliderBuffer) collider->GetSceneObject().SetLayer(layer);
}

Engine::Vector3 ZyvoExtensionMethods::Clamp(Engine::Vector3 target, Engine::Vector3 min,
                                            Engine::Vector3 max) {
    // The lower bound is tested first, which decides the result for a reversed range: with lo 5
    // and hi 3, 4 gives 5 and 6 gives 3.
    auto clamp = [](float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); };
    return {clamp(target.x, min.x, max.x), clamp(target.y, min.y, max.y), clamp(target.z, min.z, max.z)};
}

void ZyvoExtensionMethods::StopRoutine(Engine::CoroutineHandle& routine, Engine::SceneBehaviour& behaviour) {
    if (routine.IsRunning()) behaviour.StopCoroutine(routine);
    // Resets the caller's own handle, also when the routine had already ended, so it no longer
    // refers to a past run.
    routine = {};
}

}  // namespace Zyvo::Training
