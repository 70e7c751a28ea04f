#pragma once

#include <memory>
#include <string>
#include <vector>

#include "simulation/kernel/IPositionedEntity.hpp"
#include "simulation/kernel/ITransform.hpp"
#include "simulation/kernel/SimEntity.hpp"
#include "simulation/kernel/Vector3.hpp"

namespace Zyvo::Simulator::Model {

// An entity placed in 3D space, with a world position and orientation (X pitch, Y yaw, Z roll). It can
// follow another world object, taking that object's absolute position and orientation.
class SimWorldObject : public SimEntity, public ITransform, public IPositionedEntity {
public:
    explicit SimWorldObject(Engine::SimContext* context);
    SimWorldObject(Engine::SimContext* context, std::string name);
    // Stops following whatever it follows.
    ~SimWorldObject() override;

    // A hook for derived classes.
    void Step(double) override {}
    // Takes obj's position and orientation, then follows its changes. False for null.
    bool AttachTo(const std::shared_ptr<SimWorldObject>& obj) override;
    // Stops following obj and keeps the last position and orientation. False for null.
    bool DetachFrom(const std::shared_ptr<SimWorldObject>& obj) override;

    Mathematics::Vector3 Position() const override { return _position; }
    // Raises OnPositionChanged with the previous position when the value differs (exact comparison).
    void SetPosition(const Mathematics::Vector3& position) override;
    Mathematics::Vector3 Orientation() const override { return _orientation; }
    void SetOrientation(const Mathematics::Vector3& orientation) override;
    // Keeps no value: reads zero, and setting it has no effect.
    Mathematics::Vector3 LocalPosition() const override { return Mathematics::Vector3::zero; }
    void SetLocalPosition(const Mathematics::Vector3&) override {}
    Mathematics::Vector3 LocalOrientation() const override { return _localorientation; }
    // Raises OnOrientationChanged with the previous local orientation.
    void SetLocalOrientation(const Mathematics::Vector3& orientation) override;
    double Yaw() const override { return _orientation.Y; }
    void SetYaw(double yaw) override;
    double Pitch() const override { return _orientation.X; }
    void SetPitch(double pitch) override;
    double Roll() const { return _orientation.Z; }
    void SetRoll(double roll);
    const std::shared_ptr<SimWorldObject>& Parent() const { return _parent; }
    // Detaches from the current parent and attaches to the new one.
    virtual void SetParent(std::shared_ptr<SimWorldObject> parent);

    // A handle a renderer may attach; the kernel never reads it.
    std::shared_ptr<void> RenderObject;
    // For the user's own tracing; the kernel never reads it.
    bool Trace = false;

protected:
    virtual void obj_OnPositionChanged(IPositionedEntity& sender);
    virtual void obj_OnOrientationChanged(ITransform& sender);

private:
    void ChangeOrientation(const Mathematics::Vector3& orientation);

    Mathematics::Vector3 _position;
    Mathematics::Vector3 _orientation;
    Mathematics::Vector3 _localorientation;
    std::shared_ptr<SimWorldObject> _parent;
    // Objects this one subscribed to, one entry per AttachTo, so that it can leave them when it goes.
    std::vector<std::weak_ptr<SimWorldObject>> _following;
};

}  // namespace Zyvo::Simulator::Model
