#pragma once

#include <memory>

#include "core/Event.hpp"
#include "simulation/kernel/PositionChangedEventArgs.hpp"
#include "simulation/kernel/Vector3.hpp"

namespace Zyvo::Simulator::Model {

class SimWorldObject;

// Orientation (X pitch, Y yaw, Z roll) and following of another world object.
class ITransform {
public:
    virtual ~ITransform() = default;

    virtual Mathematics::Vector3 Orientation() const = 0;
    virtual void SetOrientation(const Mathematics::Vector3& orientation) = 0;
    virtual Mathematics::Vector3 LocalPosition() const = 0;
    virtual void SetLocalPosition(const Mathematics::Vector3& position) = 0;
    virtual Mathematics::Vector3 LocalOrientation() const = 0;
    virtual void SetLocalOrientation(const Mathematics::Vector3& orientation) = 0;
    virtual double Yaw() const = 0;
    virtual void SetYaw(double yaw) = 0;
    virtual double Pitch() const = 0;
    virtual void SetPitch(double pitch) = 0;
    virtual bool AttachTo(const std::shared_ptr<SimWorldObject>& obj) = 0;
    virtual bool DetachFrom(const std::shared_ptr<SimWorldObject>& obj) = 0;
    virtual void Step(double deltaTime) = 0;

    // Raised with the object and its previous (world or local) orientation.
    Zyvo::Event<ITransform&, const OrientationChangedEventArgs&> OnOrientationChanged;
};

}  // namespace Zyvo::Simulator::Model
