#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/Event.hpp"

namespace Zyvo::Simulator::Model {

// A keyed group of entities, with a process-wide registry of groups per key (one registry per pair of type
// arguments) that only grows. Kernel thread only: the registry is not locked.
template <class TGrpKey, class TEnt>
class SimEntityGroup {
public:
    explicit SimEntityGroup(TGrpKey groupkey) : _key(std::move(groupkey)) {}
    virtual ~SimEntityGroup() = default;

    // A new group that is not registered.
    static std::shared_ptr<SimEntityGroup> Create(const TGrpKey& groupkey) {
        return std::make_shared<SimEntityGroup>(groupkey);
    }
    static std::shared_ptr<SimEntityGroup> Find(const TGrpKey& groupkey) {
        auto it = AllGroups().find(groupkey);
        return it == AllGroups().end() ? nullptr : it->second;
    }
    static std::shared_ptr<SimEntityGroup> FindOrCreate(const TGrpKey& groupkey) {
        std::shared_ptr<SimEntityGroup>& group = AllGroups()[groupkey];
        if (!group) group = std::make_shared<SimEntityGroup>(groupkey);
        return group;
    }
    static int NumberOfGroups() { return static_cast<int>(AllGroups().size()); }

    const TGrpKey& GroupKey() const { return _key; }
    std::vector<TEnt> Entities() const { return _allentities; }

    virtual void AddEntity(const TEnt& c) {
        if (ContainsEntity(c)) return;
        _allentities.push_back(c);
        OnEntityAdded.Raise(*this, c);
    }
    // Raises OnEntityRemoved also when c was not in the group.
    virtual void RemoveEntity(const TEnt& c) {
        for (auto it = _allentities.begin(); it != _allentities.end(); ++it) {
            if (*it == c) {
                _allentities.erase(it);
                break;
            }
        }
        OnEntityRemoved.Raise(*this, c);
    }
    virtual bool ContainsEntity(const TEnt& e) const {
        for (const TEnt& entity : _allentities) {
            if (entity == e) return true;
        }
        return false;
    }

    // (the group, the entity)
    Zyvo::Event<SimEntityGroup&, const TEnt&> OnEntityAdded;
    Zyvo::Event<SimEntityGroup&, const TEnt&> OnEntityRemoved;

private:
    static std::map<TGrpKey, std::shared_ptr<SimEntityGroup>>& AllGroups() {
        static std::map<TGrpKey, std::shared_ptr<SimEntityGroup>> groups;
        return groups;
    }

    TGrpKey _key;
    std::vector<TEnt> _allentities;
};

}  // namespace Zyvo::Simulator::Model
