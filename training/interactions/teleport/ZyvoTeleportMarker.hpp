#pragma once

#include <string>

#include "engine/SceneBehaviour.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/Collider.hpp"
#include "training/runtime/IZyvoInteractions.hpp"

namespace Zyvo::Interactions {

using Training::TeleportMarkerType;

constexpr TeleportMarkerType operator|(TeleportMarkerType a, TeleportMarkerType b) {
    return static_cast<TeleportMarkerType>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr TeleportMarkerType operator&(TeleportMarkerType a, TeleportMarkerType b) {
    return static_cast<TeleportMarkerType>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr TeleportMarkerType operator~(TeleportMarkerType a) {
    return static_cast<TeleportMarkerType>(~static_cast<std::uint32_t>(a));
}

// The flag names joined by ", ", or "None".
std::string ToString(TeleportMarkerType type);

// Labels the colliders of its scene object and descendants with teleport flags, then removes itself; the
// flags live on in a class-wide map (entries of destroyed colliders are dropped as they are met).
class ZyvoTeleportMarker : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(ZyvoTeleportMarker, Engine::SceneBehaviour)
public:
    ZyvoTeleportMarker() = default;

    TeleportMarkerType _markerType = TeleportMarkerType::General;

    static TeleportMarkerType AllowedMarkerType() { return _allowed; }
    static void SetAllowedMarkerType(TeleportMarkerType type) { _allowed = type; }

    // None for a collider without an entry.
    static TeleportMarkerType GetMarkerType(const Engine::Collider& col);
    static void AddMarkerType(const Engine::Collider& col, TeleportMarkerType type);
    static void RemoveMarkerType(const Engine::Collider& col, TeleportMarkerType type);
    // For every collider of the object and its descendants, inactive ones included.
    static void AddMarkerType(Engine::SceneObject& object, TeleportMarkerType type);
    static void RemoveMarkerType(Engine::SceneObject& object, TeleportMarkerType type);
    // True when the flags carry every allowed flag.
    static bool IsMarkerTypeValid(TeleportMarkerType type) {
        return (_allowed & ~type) == TeleportMarkerType::None;
    }
    // Forgets every entry and allows General again.
    static void ResetAll();

    void Awake() override;

private:
    void Mark(Engine::Transform& at);

    inline static TeleportMarkerType _allowed = TeleportMarkerType::General;
};

}  // namespace Zyvo::Interactions
