#pragma once

namespace Zyvo::Simulator::Model {

// The outer dimensions of an entity; what setting one does to the others is the implementer's rule.
class IBoundingBox {
public:
    virtual ~IBoundingBox() = default;

    virtual double Length() const = 0;
    virtual void SetLength(double value) = 0;
    virtual double Width() const = 0;
    virtual void SetWidth(double value) = 0;
    virtual double Height() const = 0;
    virtual void SetHeight(double value) = 0;
    virtual double Volume() const = 0;
    virtual void SetVolume(double value) = 0;
};

}  // namespace Zyvo::Simulator::Model
