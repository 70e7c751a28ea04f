#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/Event.hpp"
#include "simulation/kernel/ISimEntity.hpp"

namespace Zyvo::Simulator::Model {

template <class T>
class IControlPoint;

// How a held entity is aligned on its point.
enum class LoadAlignment : int { CENTER = 0, FRONT = 1, TAIL = 2 };

// What an entity of a control point offers: the point that holds it, or null.
template <class T>
class IControlPointVisitor {
public:
    virtual ~IControlPointVisitor() = default;
    virtual IControlPoint<T>* CurrentControlPoint() const = 0;
    virtual void SetCurrentControlPoint(IControlPoint<T>* point) = 0;
};

// Admits entities through a list of predicates that must all accept.
template <class T>
class IAccepter {
public:
    using Filter = std::function<bool(const std::shared_ptr<T>&)>;

    virtual ~IAccepter() = default;
    virtual void Accepts(const std::shared_ptr<T>& entity) = 0;
    virtual bool WillAccept(const std::shared_ptr<T>& entity) = 0;
    virtual std::vector<Filter>& AcceptanceFilters() = 0;
};

class IWaitingForAcceptance {
public:
    virtual ~IWaitingForAcceptance() = default;
    virtual int NumberOfWaitingOnAcceptance() const = 0;
};

// A point that holds entities. Its position comes from the world object that implements it.
template <class T>
class IControlPoint : public virtual ISimEntity, public IAccepter<T> {
public:
    virtual std::shared_ptr<T> Current() const = 0;
    virtual bool Remove(const std::shared_ptr<T>& entity) = 0;
    virtual void Insert(const std::shared_ptr<T>& entity) = 0;

    // (the point, the entity)
    Zyvo::Event<IControlPoint<T>&, const std::shared_ptr<T>&> OnEnter;
    Zyvo::Event<IControlPoint<T>&, const std::shared_ptr<T>&> OnLeave;
};

}  // namespace Zyvo::Simulator::Model
