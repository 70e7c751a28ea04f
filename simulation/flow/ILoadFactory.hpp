#pragma once

#include <memory>
#include <string>

#include "simulation/flow/ILoad.hpp"

namespace Zyvo::Simulator::Engine {
class SimContext;
}

namespace Zyvo::Simulator::Load {

class ILoadFactory {
public:
    virtual ~ILoadFactory() = default;
    virtual std::shared_ptr<ILoad> Create(Engine::SimContext* ctxt, const std::string& loadtype) = 0;
};

// Names its loads after the load type and a running number from 1: "box_1", "box_2", ...
class BaseLoadFactory : public ILoadFactory {
public:
    std::shared_ptr<ILoad> Create(Engine::SimContext* ctxt, const std::string& loadtype) override;

protected:
    int cnt = 1;
};

// As BaseLoadFactory, with the sizes of a euro pallet. Its loads are EuroPallet objects.
class EuroPalletFactory : public ILoadFactory {
public:
    std::shared_ptr<ILoad> Create(Engine::SimContext* ctxt, const std::string& loadtype) override;

protected:
    int cnt = 1;
};

}  // namespace Zyvo::Simulator::Load
