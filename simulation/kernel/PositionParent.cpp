/*
 * Relays a parent entity's position changes to this object's own subscribers, from construction
 * until destruction.
 */
#include "simulation/kernel/PositionParent.hpp"

#include "core/Exceptions.hpp"

namespace Zyvo::Simulator::Model {

PositionParent::PositionParent(std::shared_ptr<IPositionedEntity> parent) : _parent(std::move(parent)) {
    if (!_parent) throw ArgumentNullException::For("parent");
    // Registered under this object's address, the key the destructor uses to unsubscribe.
    _parent->OnPositionChanged.Add(this, "parent_OnPositionChanged",
                                   [this](IPositionedEntity&, const auto&) { parent_OnPositionChanged(); });
}

PositionParent::~PositionParent() {
    // The parent is shared and may outlive this object, whose captured pointer would then dangle.
    // A default-constructed object has no parent.
    if (_parent) _parent->OnPositionChanged.RemoveAll(this);
}

void PositionParent::SetPosition(std::shared_ptr<IPositionedEntity>) {
    throw NotSupportedException("PositionParent follows its parent; its position cannot be set");
}

void PositionParent::parent_OnPositionChanged() {
    OnPositionChanged.Raise(*this, PositionChangedEventArgs<std::shared_ptr<IPositionedEntity>>{});
}

}  // namespace Zyvo::Simulator::Model
