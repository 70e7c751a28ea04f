#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "simulation/kernel/IRNG.hpp"

namespace Zyvo::Simulator::Testing {

// A stream that returns the given draws in turn (repeating the last one) and counts how many were taken.
class ScriptedRNG : public Zyvo::Util::Distributions::IRNG {
public:
    explicit ScriptedRNG(std::vector<double> draws) : _draws(std::move(draws)) {}
    std::string Name() const override { return _name; }
    void SetName(std::string value) override { _name = std::move(value); }
    double random() override {
        double value = _draws[std::min(taken, _draws.size() - 1)];
        ++taken;
        return value;
    }

    std::size_t taken = 0;

private:
    std::vector<double> _draws;
    std::string _name = "scripted";
};

}  // namespace Zyvo::Simulator::Testing
