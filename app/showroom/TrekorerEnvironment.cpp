/*
 * Scales, turns and places the imported model for the environment that is current. On waking, the
 * environment either fits the model to its bounds mesh or, without one, resets the model's scale
 * and rotation. SetModelPosition is a separate step that depends on whether the session has a job
 * order. All of this acts on the one parent transform of the imported objects.
 */
#include "app/showroom/TrekorerEnvironment.hpp"

#include <algorithm>

#include "app/showroom/ImportedModel.hpp"
#include "app/work/TrekorerSessionManager.hpp"
#include "engine/Console.hpp"

namespace Zyvo::Collaboration {

using Engine::Quaternion;
using Engine::Vector3;

void TrekorerEnvironment::Awake() {
    _current.Set(this);
    if (_modelBoundsMesh) {
        FitModelToBounds();
    } else {
        RestoreModel();
    }
}

void TrekorerEnvironment::OnDestroy() { _current.ClearIf(this); }

Engine::Bounds TrekorerEnvironment::PlayerBounds() const {
    const Engine::MeshRenderer* mesh = _playerBoundsMesh.Get();
    return mesh ? mesh->GetBounds() : Engine::Bounds();
}

void TrekorerEnvironment::FitModelToBounds() {
    Engine::Transform* parent = ImportedModel::CreatedObjectsParent();
    if (!parent || !_modelBoundsMesh) return;
    const Vector3 e = _modelBoundsMesh->GetBounds().Size();
    const Vector3 m = ImportedModel::Bounds().Size();
    const float modelFloor = std::max(m.x, m.z);
    // Guards the divisions below; the rotation stays as it was.
    if (modelFloor <= 0 || m.y <= 0) {
        Engine::Console::LogWarning("The imported model has no size to fit into the environment.", this);
        parent->SetLocalScale(Vector3::One());
        return;
    }
    // The model may fill the room's longer side but only half its height. A room of 10 x 4 x 6 and
    // a model of 20 x 2 x 5 give min(10 / 20, 2 / 2) = 0.5.
    const float s = std::min(std::max(e.x, e.z) / modelFloor, (e.y / 2) / m.y);
    parent->SetLocalScale(Vector3(s, s, s));
    // A quarter turn when the model's longer horizontal side lies across the room's longer one.
    const bool roomAlongZ = e.z > e.x;
    // Equal sides count as lying along x, for the room as for the model.
    const bool modelAlongZ = m.z > m.x;
    parent->SetLocalRotation(roomAlongZ == modelAlongZ ? Quaternion::Identity()
                                                       : Quaternion::Euler(Vector3(0, -90, 0)));
}

void TrekorerEnvironment::RestoreModel() {
    Engine::Transform* parent = ImportedModel::CreatedObjectsParent();
    if (!parent) return;
    parent->SetLocalScale(Vector3::One());
    parent->SetLocalRotation(Quaternion::Euler(Vector3::Zero()));
}

void TrekorerEnvironment::SetModelPosition() {
    Engine::Transform* parent = ImportedModel::CreatedObjectsParent();
    if (!parent) return;
    const Work::TrekorerSessionManager* session = Work::TrekorerSessionManager::Instance();
    const auto info = session ? session->CurrentSessionInfo() : nullptr;
    const bool withJobOrder = info && info->JobOrderID && !info->JobOrderID->empty();
    if (!withJobOrder) {
        parent->SetPosition(_modelPosition ? _modelPosition->Position() : Vector3::Zero());
    } else {
        // Also drops any quarter turn set by the fitting, while the scale stays; the other branch
        // changes the position only.
        parent->SetLocalPosition(Vector3::Zero());
        parent->SetLocalRotation(Quaternion::Identity());
    }
}

}  // namespace Zyvo::Collaboration
