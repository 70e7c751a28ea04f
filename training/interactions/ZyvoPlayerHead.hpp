#pragma once

#include <vector>

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/RaycastHit.hpp"
#include "platform/vr/Grabber.hpp"
#include "training/interactions/ZyvoSnapzone.hpp"
#include "training/runtime/IZyvoInteractions.hpp"

namespace Zyvo::Interactions {

// Orders ray-cast hits by distance, nearest first.
struct RaycastHitComparer {
    // Negative, zero or positive as x lies nearer, as far as, or farther than y.
    int Compare(const Engine::RaycastHit& x, const Engine::RaycastHit& y) const {
        return x.distance < y.distance ? -1 : (x.distance > y.distance ? 1 : 0);
    }
    bool operator()(const Engine::RaycastHit& x, const Engine::RaycastHit& y) const {
        return Compare(x, y) < 0;
    }
};

// The learner's head: while looking is on, every registry object seen along the view, up to and including the
// first solid collider, gets "LOOKED_AT". Its snap zone puts headwear on.
class ZyvoPlayerHead : public Engine::SceneBehaviour, public Training::IZyvoPlayerHead {
    ZYVO_COMPONENT(ZyvoPlayerHead, Engine::SceneBehaviour)
public:
    static constexpr float CastLength = 50;

    ZyvoPlayerHead() = default;

    Engine::Ref<ZyvoSnapzone> _snapzone;

    void StartLooking() { _isLooking = true; }
    void StopLooking() { _isLooking = false; }
    bool IsLooking() const override { return _isLooking; }
    void SetIsLooking(bool looking) override { _isLooking = looking; }
    float SphereCastWidth() const { return _sphereCastWidth; }
    void SetSphereCastWidth(float width) { _sphereCastWidth = width; }

    void PositionHeadWear(Training::IZyvoSnapzone& sender, const Training::ZyvoSnapZoneEventArgs& args);
    void RemoveHeadWear(Training::IZyvoSnapzone& sender, const Training::ZyvoSnapZoneEventArgs& args);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    NotCopied<bool> _isLooking;
    float _sphereCastWidth = 0.05f;
};

// A wearable item with one model in the world or the hand and another on the head.
class ZyvoHeadwear : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(ZyvoHeadwear, Engine::SceneBehaviour)
public:
    ZyvoHeadwear() = default;
    ZyvoHeadwear(const ZyvoHeadwear& other) = default;

    Engine::Ref<Engine::SceneObject> _normalModel;
    Engine::Ref<Engine::SceneObject> _headModel;
    std::vector<Engine::Ref<Engine::Collider>> _normalColliders;
    std::vector<Engine::Ref<Engine::Collider>> _headColliders;

    void PlaceOnHead(Platform::Vr::Grabber* grabber);
    void RemoveFromHead(Platform::Vr::Grabber* grabber);
    // Makes the hand forget the colliders of the model that has just been hidden.
    static void RemoveCollidersFromGrabber(Platform::Vr::Grabber& grabber,
                                           const std::vector<Engine::Ref<Engine::Collider>>& colliders);
};

}  // namespace Zyvo::Interactions
