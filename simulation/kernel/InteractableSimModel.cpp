/*
 * Turns the engine's time changes into Step calls that carry the elapsed simulated time, and
 * passes telegrams on as events without interpreting them. The constructor subscribes to the
 * engine and the destructor unsubscribes with the same owner and tag. In between, the engine is
 * held only weakly, so a model neither keeps it alive nor reads it once it is gone.
 */
#include "simulation/kernel/InteractableSimModel.hpp"

#include "simulation/kernel/ISimEngine.hpp"
#include "simulation/kernel/SimContext.hpp"

namespace Zyvo::Simulator::Model {

namespace {
constexpr const char* TimeTag = "OnTimeChanged";
}

InteractableSimModel::InteractableSimModel(Engine::SimContext* context) : SimModel(context) {
    if (context != nullptr && context->Engine()) {
        context->Engine()->OnTimeChanged.Add(this, TimeTag, [this](double) { TimeChanged(); });
        // Stays empty when there was no engine, which makes the destructor skip the removal.
        _steppingEngine = context->Engine();
    }
}

InteractableSimModel::~InteractableSimModel() {
    if (auto engine = _steppingEngine.lock()) engine->OnTimeChanged.Remove(this, TimeTag);
}

void InteractableSimModel::TimeChanged() {
    auto engine = _steppingEngine.lock();
    if (!engine) return;
    const double now = engine->SimulatedTime();
    // Repeated notifications at one time give one step: with _lastUpdate 5 and the engine at 8,
    // Step gets 3, and another call at 8 returns here.
    if (now == _lastUpdate) return;
    Step(now - _lastUpdate);
    _lastUpdate = now;
}

void InteractableSimModel::Received(std::int32_t id, const std::string& telegram) {
    OnTelegramReceived.Raise(*this, TelegramEventArgs{id, telegram, std::nullopt});
}

void InteractableSimModel::Received(std::int32_t id, const std::vector<std::uint8_t>& msg) {
    OnTelegramReceived.Raise(*this, TelegramEventArgs{id, std::nullopt, msg});
}

void InteractableSimModel::Send(std::int32_t id, const std::vector<std::uint8_t>& msg) {
    OnTelegramSend.Raise(*this, TelegramEventArgs{id, std::nullopt, msg});
}

void InteractableSimModel::Send(std::int32_t id, const std::string& telegram) {
    OnTelegramSend.Raise(*this, TelegramEventArgs{id, telegram, std::nullopt});
}

std::string InteractableSimModel::ToString() const { return "InteractbleSimModel_" + Name(); }

}  // namespace Zyvo::Simulator::Model
