#pragma once

#include "simulation/kernel/IPosition.hpp"
#include "simulation/kernel/Vector2.hpp"

namespace Zyvo::Simulator::Model {

// A plane position kept in single precision; it reads back widened to double.
class Position2D : public IPosition<Mathematics::Vector2> {
public:
    Position2D() = default;
    Position2D(float x, float y) : _x(x), _y(y) {}

    float X() const { return _x; }
    float Y() const { return _y; }
    void SetX(float x);
    void SetY(float y);
    virtual void UpdatePosition(float x, float y);

    Mathematics::Vector2 Position() const override { return {_x, _y}; }
    // Not supported: the holder is moved through its components.
    void SetPosition(Mathematics::Vector2 value) override;
    Model::PositionType PositionType() const override { return PositionType::_2D; }
    void SetPositionType(Model::PositionType) override {}

private:
    void Raise(const Mathematics::Vector2& previous);

    float _x = 0;
    float _y = 0;
};

}  // namespace Zyvo::Simulator::Model
