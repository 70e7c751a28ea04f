#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/Event.hpp"
#include "core/Exceptions.hpp"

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

protected:
    // The registered group of the key as a derived group type, registering a new one when there is none.
    // A key already taken by a group of another type is an error.
    template <class G>
    static std::shared_ptr<G> FindOrCreateAs(const TGrpKey& groupkey) {
        std::shared_ptr<SimEntityGroup>& group = AllGroups()[groupkey];
        if (!group) group = std::make_shared<G>(groupkey);
        std::shared_ptr<G> typed = std::dynamic_pointer_cast<G>(group);
        if (!typed) throw Zyvo::InvalidOperationException("A group of another kind holds this key");
        return typed;
    }
    template <class G>
    static std::vector<std::shared_ptr<G>> AllGroupsAs() {
        std::vector<std::shared_ptr<G>> groups;
        for (const auto& [key, group] : AllGroups()) {
            if (auto typed = std::dynamic_pointer_cast<G>(group)) groups.push_back(typed);
        }
        return groups;
    }

private:
    static std::map<TGrpKey, std::shared_ptr<SimEntityGroup>>& AllGroups() {
        static std::map<TGrpKey, std::shared_ptr<SimEntityGroup>> groups;
        return groups;
    }

    TGrpKey _key;
    std::vector<TEnt> _allentities;
};

}  // namespace Zyvo::Simulator::Model
