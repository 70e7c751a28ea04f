/*
 * Gives the generic keyed entity group a form for load control points, with a string key that
 * serves as the group's name. Storage and registration stay in the base; the static functions pass
 * it the derived type, so callers get LoadControlPointGroup pointers without casting.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "simulation/flow/LoadControlPoint.hpp"
#include "simulation/flow/SimEntityGroup.hpp"

namespace Zyvo::Simulator::Model {

// A named group of load control points, registered by name in the process-wide group registry.
class LoadControlPointGroup : public SimEntityGroup<std::string, std::shared_ptr<LoadControlPoint>> {
public:
    using Base = SimEntityGroup<std::string, std::shared_ptr<LoadControlPoint>>;

    explicit LoadControlPointGroup(std::string groupname) : Base(std::move(groupname)) {}

    static std::shared_ptr<LoadControlPointGroup> FindOrCreate(const std::string& groupkey) {
        return Base::FindOrCreateAs<LoadControlPointGroup>(groupkey);
    }
    static std::vector<std::shared_ptr<LoadControlPointGroup>> Groups() {
        return Base::AllGroupsAs<LoadControlPointGroup>();
    }

    const std::string& GroupName() const { return GroupKey(); }
    // Counted from the base's entities at each call, so there is no separate counter to keep in
    // step.
    int NumberOfLoadControlPoints() const { return static_cast<int>(Entities().size()); }
};

}  // namespace Zyvo::Simulator::Model
