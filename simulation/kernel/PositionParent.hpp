#pragma once

#include <memory>

#include "simulation/kernel/IPosition.hpp"
#include "simulation/kernel/IPositionedEntity.hpp"

namespace Zyvo::Simulator::Model {

// Stands for the position of a parent entity: it tells its own subscribers whenever the parent moves.
class PositionParent : public IPosition<std::shared_ptr<IPositionedEntity>> {
public:
    PositionParent() = default;
    // The parent must not be null.
    explicit PositionParent(std::shared_ptr<IPositionedEntity> parent);
    ~PositionParent() override;
    PositionParent(const PositionParent&) = delete;
    PositionParent& operator=(const PositionParent&) = delete;

    const std::shared_ptr<IPositionedEntity>& Parent() const { return _parent; }
    std::shared_ptr<IPositionedEntity> Position() const override { return _parent; }
    // Not supported: the holder follows the parent it was made with.
    void SetPosition(std::shared_ptr<IPositionedEntity> value) override;
    Model::PositionType PositionType() const override { return PositionType::_Parent; }
    void SetPositionType(Model::PositionType) override {}

protected:
    // Raised with empty arguments: no previous position is passed on.
    virtual void parent_OnPositionChanged();

private:
    std::shared_ptr<IPositionedEntity> _parent;
};

}  // namespace Zyvo::Simulator::Model
