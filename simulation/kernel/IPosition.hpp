#pragma once

#include <cstdint>

#include "core/Event.hpp"
#include "simulation/kernel/PositionChangedEventArgs.hpp"

namespace Zyvo::Simulator::Model {

enum class PositionType : std::int32_t { _3D = 0, _2D = 1, _1D = 2, _Parent = 3 };

// A holder of a position with a change notification; the sender is the holder.
template <class T>
class IPosition {
public:
    virtual ~IPosition() = default;
    virtual T Position() const = 0;
    virtual void SetPosition(T value) = 0;
    // The constant of the holder's kind; setting it is ignored.
    virtual Model::PositionType PositionType() const = 0;
    virtual void SetPositionType(Model::PositionType value) = 0;

    Zyvo::Event<IPosition<T>&, const PositionChangedEventArgs<T>&> OnPositionChanged;
};

}  // namespace Zyvo::Simulator::Model
