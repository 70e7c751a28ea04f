/*
 * Holds a position on a line as one double; setting an equal value raises no event.
 */
#pragma once

#include "simulation/kernel/IPosition.hpp"

namespace Zyvo::Simulator::Model {

class Position1D : public IPosition<double> {
public:
    Position1D() = default;
    explicit Position1D(double x) : _x(x) {}

    virtual void UpdatePosition(double x);

    double Position() const override { return _x; }
    // Goes through the virtual UpdatePosition, so an override there also catches this route.
    void SetPosition(double value) override { UpdatePosition(value); }
    Model::PositionType PositionType() const override { return PositionType::_1D; }
    void SetPositionType(Model::PositionType) override {}

private:
    double _x = 0;
};

}  // namespace Zyvo::Simulator::Model
