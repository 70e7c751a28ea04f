/*
 * Gives a filter its own mesh on first request, so edits leave the shared one alone.
 */
#include "engine/graphics/MeshFilter.hpp"

#include <memory>

#include "engine/Assets.hpp"

namespace Zyvo::Engine {

Mesh* MeshFilter::GetMesh() {
    Mesh* shared = _mesh.Get();
    // Null stays null, and later calls return the copy already made.
    if (!shared || shared == _own.Get()) return shared;
    auto copy = std::make_unique<Mesh>(*shared);
    copy->SetName(shared->Name() + " Instance");
    auto& own = static_cast<Mesh&>(Assets::Adopt(std::move(copy)));
    _own = &own;
    _mesh = &own;
    return &own;
}

void MeshFilter::OnDestroy() { Object::Destroy(_own.Get()); }

}  // namespace Zyvo::Engine
