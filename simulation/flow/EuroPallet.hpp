#pragma once

#include "simulation/flow/BaseLoad.hpp"

namespace Zyvo::Simulator::Load {

class EuroPallet : public BaseLoad {
public:
    // The single-precision sizes widened to double.
    static constexpr double EuroLength = static_cast<double>(1.2f);
    static constexpr double EuroWidth = static_cast<double>(0.8f);
    static constexpr double EuroHeight = static_cast<double>(0.144f);

    explicit EuroPallet(Engine::SimContext* context) : BaseLoad(context) {}
    EuroPallet(Engine::SimContext* context, std::string id) : BaseLoad(context, std::move(id)) {}
    EuroPallet(Engine::SimContext* context, int nblayers);

    int NumberOfLayers() const { return _numberOfLayers; }
    void SetNumberOfLayers(int value) { _numberOfLayers = value; }

    // Sets length, width and height of a euro pallet through the setters.
    static void ApplyEuroSizes(ILoad& load);

private:
    int _numberOfLayers = 0;
};

}  // namespace Zyvo::Simulator::Load
