#pragma once

#include "simulation/connectivity/states/StateInterfaces.hpp"

namespace Zyvo::Util::States {

// A flag, off when made. Its notifier hears the first DeActivate whatever the flag was, and afterwards only
// real switches.
class BinaryState : public virtual IBinaryState {
public:
    explicit BinaryState(std::string name) : name(std::move(name)) {}
    BinaryState(std::string name, std::shared_ptr<IBinaryStateNotifier> notifier)
        : notifier(std::move(notifier)), name(std::move(name)) {}

    void Activate() final;
    void DeActivate() final;
    bool IsActive() const final { return value; }
    std::string Name() const final { return name; }
    void SetName(const std::string& v) final { name = v; }
    std::shared_ptr<IBinaryStateNotifier> Notifier() const final { return notifier; }
    void SetNotifier(std::shared_ptr<IBinaryStateNotifier> v) final { notifier = std::move(v); }

private:
    bool value = false;
    bool init = false;
    std::shared_ptr<IBinaryStateNotifier> notifier;
    std::string name;
};

// Writes "Activated " and "DeActivated " with the state's name to the current environment's log, and
// follows the state's value.
class LogBinaryStateNotifier : public IBinaryStateNotifier {
public:
    explicit LogBinaryStateNotifier(const IBinaryState& state, bool initialValue = false)
        : Name(state.Name()), _current(initialValue), _state(&state) {}

    void OnActivate() override;
    void OnDeActivate() override;
    bool CurrentValue() const { return _current; }

    std::string Description;
    std::string Name;

private:
    bool _current;
    // Kept, not used: the name was taken at construction.
    [[maybe_unused]] const IBinaryState* _state;
};

}  // namespace Zyvo::Util::States
