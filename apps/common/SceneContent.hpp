#pragma once

#include <string>

#include "engine/Color.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Vector3.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/MeshRenderer.hpp"

namespace Zyvo::FrontEnd {

// What a person sees in the rooms: the floors' surface, the lights and the pieces on show that every member
// of a room can select, grab and pass round.

// A lit surface of that colour, with the tiles of a floor when `tiles` is above 0 (tiles per side).
Engine::Material& SurfaceMaterial(Engine::Color color, float tiles = 0);

// Gives a built-in environment's floor (a unit cube scaled to the floor's size) its tiled material and a box
// collider, so rays and teleports find it.
void DressFloor(Engine::SceneObject& floor);

// The environment's lights: a sun from above and in front, a lamp over the model, and the ambient light.
void AddLights();

// The pieces on show round the model at the origin, each a networked interactable with a fixed view id from
// `firstViewId` on, the same on every member: "Pump housing", "Valve" and "Crate".
void BuildShowpieces(int firstViewId);

// A part of a player blueprint's body under `parent`: a box (or a sphere) of that size whose renderer is to
// take the player colour.
Engine::MeshRenderer& AddBody(Engine::SceneObject& parent, std::string name, Engine::Vector3 size,
                              bool sphere, bool blueprint);

}  // namespace Zyvo::FrontEnd
