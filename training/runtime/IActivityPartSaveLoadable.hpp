#pragma once

#include <memory>

namespace Zyvo::Training {

class ActivityPartSaveData;
class ObjectReferenceStructure;
class ZyvoComponentSaveData;

// A component that captures and restores its own record of the saved scene state.
class IActivityPartSaveLoadable {
public:
    virtual ~IActivityPartSaveLoadable() = default;
    // Fills `derived` when given (a subclass's own record), or a new record, and returns it.
    virtual std::shared_ptr<ZyvoComponentSaveData> SaveComponentData(
        ObjectReferenceStructure& structure, ActivityPartSaveData& parent,
        std::shared_ptr<ZyvoComponentSaveData> derived) = 0;
    virtual void LoadComponentData(const ZyvoComponentSaveData& record, ActivityPartSaveData& parent,
                                   ObjectReferenceStructure& structure) = 0;
};

}  // namespace Zyvo::Training
