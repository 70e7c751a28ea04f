#pragma once

#include "simulation/kernel/IPosition.hpp"
#include "simulation/kernel/Vector3.hpp"

namespace Zyvo::Simulator::Model {

class Position3D : public IPosition<Mathematics::Vector3> {
public:
    Position3D() = default;
    Position3D(double x, double y, double z) : _pos(x, y, z) {}
    Position3D(const Mathematics::Vector3& position) : _pos(position) {}  // NOLINT: converts implicitly

    double X() const { return _pos.X; }
    double Y() const { return _pos.Y; }
    double Z() const { return _pos.Z; }
    // Each component setter raises its own change event.
    void SetX(double x);
    void SetY(double y);
    void SetZ(double z);
    // Stores the components that differ and raises one event for all of them.
    virtual void UpdatePosition(double x, double y, double z);

    Mathematics::Vector3 Position() const override { return _pos; }
    // The holder is moved through its components; a whole position handed in is ignored.
    void SetPosition(Mathematics::Vector3) override {}
    Model::PositionType PositionType() const override { return PositionType::_3D; }
    void SetPositionType(Model::PositionType) override {}

    operator Mathematics::Vector3() const { return _pos; }  // NOLINT: converts implicitly

private:
    void Raise(const Mathematics::Vector3& previous);

    Mathematics::Vector3 _pos;
};

}  // namespace Zyvo::Simulator::Model
