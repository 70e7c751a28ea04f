#pragma once

#include <memory>
#include <string>

#include "core/Event.hpp"

namespace Zyvo::Util::States {

class IBinaryStateNotifier {
public:
    virtual ~IBinaryStateNotifier() = default;
    virtual void OnDeActivate() = 0;
    virtual void OnActivate() = 0;
};

// A named two-valued flag.
class IBinaryState {
public:
    virtual ~IBinaryState() = default;
    virtual void Activate() = 0;
    virtual void DeActivate() = 0;
    virtual bool IsActive() const = 0;
    virtual std::string Name() const = 0;
    virtual void SetName(const std::string& value) = 0;
    virtual std::shared_ptr<IBinaryStateNotifier> Notifier() const = 0;
    virtual void SetNotifier(std::shared_ptr<IBinaryStateNotifier> value) = 0;
};

using StatePtr = std::shared_ptr<IBinaryState>;

// A state of one measured value: on while the value lies within its tolerance of a set point.
template <class T>
class IOneDimState : public virtual IBinaryState {
public:
    virtual T Value() const = 0;
    virtual void SetValue(T value) = 0;
    virtual T Tolerance() const = 0;
    virtual void SetTolerance(T value) = 0;
    virtual bool Debug() const = 0;
    virtual void SetDebug(bool value) = 0;
    virtual bool EqualsWithinTolerance(T val) const = 0;
};

template <class T, class K>
class ITwoDimState : public virtual IBinaryState {
public:
    virtual T FirstValue() const = 0;
    virtual void SetFirstValue(T value) = 0;
    virtual K SecondValue() const = 0;
    virtual void SetSecondValue(K value) = 0;
    virtual T Tolerance1() const = 0;
    virtual void SetTolerance1(T value) = 0;
    virtual K Tolerance2() const = 0;
    virtual void SetTolerance2(K value) = 0;
    virtual bool Debug() const = 0;
    virtual void SetDebug(bool value) = 0;
    virtual bool EqualsWithinTolerance(T first, K second) const = 0;
};

class IBinaryStateDetector {
public:
    virtual ~IBinaryStateDetector() = default;
    virtual bool Detect(const StatePtr& state) = 0;
};

// Keeps one of its states active and reports each change of it as (new state, old state or null).
class IMutuallyExclusiveStateMgr {
public:
    virtual ~IMutuallyExclusiveStateMgr() = default;
    // The state must be one of the manager's own (matched by identity), else an ArgumentException.
    virtual bool IsStateActive(const StatePtr& state) const = 0;
    virtual void ActivateState(const StatePtr& state) = 0;
    virtual void DeactivateState(const StatePtr& state) = 0;
    virtual void DetectStateActivation() = 0;

    Zyvo::Event<const StatePtr&, const StatePtr&> ActiveStateChanged;
};

// Reports whether any of its states is on, as (manager, active).
class ICombinedStateMgr {
public:
    virtual ~ICombinedStateMgr() = default;
    virtual bool IsCombinedStateActive() = 0;
    virtual void DetectStateActivation() = 0;

    Zyvo::Event<ICombinedStateMgr&, bool> CombinedStateChanged;
};

class IMutuallyExclusiveIntStateMgr : public virtual IMutuallyExclusiveStateMgr {
public:
    virtual int Currentval() const = 0;
    virtual void SetCurrentval(int value) = 0;
};

class IMutuallyExclusiveFloatStateMgr : public virtual IMutuallyExclusiveStateMgr {
public:
    virtual float Currentval() const = 0;
    virtual void SetCurrentval(float value) = 0;
};

class ICombinedIntStateMgr : public virtual ICombinedStateMgr {
public:
    virtual int Currentval() const = 0;
    virtual void SetCurrentval(int value) = 0;
};

class ICombinedFloatStateMgr : public virtual ICombinedStateMgr {
public:
    virtual float Currentval() const = 0;
    virtual void SetCurrentval(float value) = 0;
};

}  // namespace Zyvo::Util::States
