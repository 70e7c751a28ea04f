#pragma once

#include <cstddef>

#include "engine/graphics/Mesh.hpp"

namespace Zyvo::Tools {

// The growing meshes of drawn strokes change only at their end, so their normals are brought up to date
// from there instead of over the whole mesh: the same area-weighted normals as Mesh::RecalculateNormals
// for every vertex from `firstVertex` on, provided no triangle before `firstIndex` uses one of them.
void RecalculateNormalsFrom(Engine::Mesh& mesh, std::size_t firstVertex, std::size_t firstIndex);

}  // namespace Zyvo::Tools
