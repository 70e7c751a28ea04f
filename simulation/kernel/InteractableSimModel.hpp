#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Event.hpp"
#include "simulation/kernel/IInteractableModel.hpp"
#include "simulation/kernel/SimModel.hpp"

namespace Zyvo::Simulator::Model {

// A model with a telegram channel and a time-step hook. It does not transport telegrams itself: a connector
// calls Received and listens to OnTelegramSend.
class InteractableSimModel : public SimModel, public IInteractableModel {
public:
    struct TelegramEventArgs {
        std::int32_t SourceID = 0;
        std::optional<std::string> Telegram;
        std::optional<std::vector<std::uint8_t>> Msg;
    };

    // As SimModel's, then steps on every time change of the engine.
    explicit InteractableSimModel(Engine::SimContext* context);
    ~InteractableSimModel() override;

    // A hook for derived models: the simulated time passed since the last step.
    void Step(double) override {}
    void Received(std::int32_t id, const std::string& telegram) override;
    void Received(std::int32_t id, const std::vector<std::uint8_t>& msg) override;
    void Send(std::int32_t id, const std::vector<std::uint8_t>& msg) override;
    void Send(std::int32_t id, const std::string& telegram) override;

    // "InteractbleSimModel_" and the name.
    std::string ToString() const override;

    Zyvo::Event<InteractableSimModel&, const TelegramEventArgs&> OnTelegramReceived;
    Zyvo::Event<InteractableSimModel&, const TelegramEventArgs&> OnTelegramSend;

private:
    void TimeChanged();

    double _lastUpdate = 0;
    std::weak_ptr<Engine::ISimEngine> _steppingEngine;
};

}  // namespace Zyvo::Simulator::Model
