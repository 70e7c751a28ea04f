#pragma once

#include "engine/SceneObject.hpp"

namespace Zyvo::FrontEnd {

// The networked players of every front end, so that a room shows each player whatever device it joined from.
struct PlayerBlueprints {
    Engine::SceneObject* desktop = nullptr;   // "DesktopPlayer"
    Engine::SceneObject* vr = nullptr;        // "VRPlayer", with the wrist menu on its left hand
    Engine::SceneObject* mobile = nullptr;    // "MobilePlayer"
    Engine::SceneObject* hololens = nullptr;  // "HololensPlayer"
};

// Builds the four player blueprints and registers each under "Blueprints/<name>"; a player scene calls it
// once and relays its own one.
PlayerBlueprints RegisterPlayerBlueprints();

}  // namespace Zyvo::FrontEnd
