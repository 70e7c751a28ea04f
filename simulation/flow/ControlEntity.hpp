#pragma once

#include <string>

#include "core/TextForm.hpp"
#include "simulation/kernel/SimEntity.hpp"

namespace Zyvo::Simulator::Load {

// A plain entity named "ControlEntity" and its SimID ("ControlEntity7"), or the given id.
class ControlEntity : public Model::SimEntity {
public:
    explicit ControlEntity(Engine::SimContext* context) : SimEntity(context) {
        SetName("ControlEntity" + Zyvo::ToText(SimID()));
    }
    ControlEntity(Engine::SimContext* context, std::string id) : SimEntity(context, std::move(id)) {}
};

}  // namespace Zyvo::Simulator::Load
