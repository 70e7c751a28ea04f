/*
 * Gives checked access to a collision's contacts and finds the object and transform on the other
 * side, with null when the references yield nothing.
 */
#include "engine/physics/Collision.hpp"

#include "core/Exceptions.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace Zyvo::Engine {

const ContactPoint& Collision::GetContact(int index) const {
    if (index < 0 || index >= ContactCount()) {
        throw ArgumentOutOfRangeException::For("index",
                                               "The collision has no contact point with that index.");
    }
    return contacts[static_cast<std::size_t>(index)];
}

SceneObject* Collision::GetSceneObject() const {
    const Collider* other = collider.Get();
    return other ? &other->GetSceneObject() : nullptr;
}

Transform* Collision::GetTransform() const {
    // The body comes first, so for a collider on a child of the body this transform belongs to a
    // different object than GetSceneObject returns.
    if (const Rigidbody* body = rigidbody.Get()) return &body->GetTransform();
    const Collider* other = collider.Get();
    return other ? &other->GetTransform() : nullptr;
}

}  // namespace Zyvo::Engine
