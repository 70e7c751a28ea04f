#pragma once

#include "engine/Component.hpp"
#include "engine/Ref.hpp"
#include "engine/graphics/Mesh.hpp"

namespace Zyvo::Engine {

// Holds the mesh a mesh renderer draws. GetMesh gives this filter's own copy of the shared mesh, made on
// first access and destroyed with the filter.
class MeshFilter : public Component {
    ZYVO_COMPONENT(MeshFilter, Component)
public:
    MeshFilter() = default;

    Mesh* SharedMesh() const { return _mesh.Get(); }
    void SetSharedMesh(Mesh* mesh) { _mesh = mesh; }
    Mesh* GetMesh();
    void SetMesh(Mesh* mesh) { _mesh = mesh; }

    void OnDestroy() override;

private:
    Ref<Mesh> _mesh;
    // The mesh this filter made for itself; a copy makes its own.
    NotCopied<Ref<Mesh>> _own;
};

}  // namespace Zyvo::Engine
