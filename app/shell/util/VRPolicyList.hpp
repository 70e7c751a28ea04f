#pragma once

#include <cstdint>

#include "app/shell/util/ToolkitPolicyList.hpp"
#include "core/NotCopied.hpp"

namespace Zyvo::Shell {

// A toolkit policy list that can also accept or ignore objects by the review tools' parameter flags (such as
// "CanTeleportOn"), named in its identifiers.
class VRPolicyList : public ToolkitPolicyList {
    ZYVO_COMPONENT(VRPolicyList, ToolkitPolicyList)
public:
    enum class VRCheckTypes : std::uint32_t { Tag = 1, Script = 2, Layer = 4, Flag = 8 };

    static constexpr const char* UnsupportedCombinationText =
        "VRCollabPolicyList is not expanded enough to allow 'Flag' type and another type. Expand function "
        "TypeCheck or only use type 'Flag'.";

    VRPolicyList() = default;

    VRCheckTypes VRCollabcheckType = VRCheckTypes::Tag;

    static bool Check(Engine::SceneObject& object, VRPolicyList* list) {
        return list ? list->Find(object) : false;
    }

    bool TypeCheck(Engine::SceneObject& object, bool returnState) override;
    // returnState when the object carries every flag of one identifier; the opposite when none matches.
    virtual bool FlagCheck(Engine::SceneObject& object, bool returnState);

private:
    NotCopied<bool> _reportedUnsupported;
};

constexpr VRPolicyList::VRCheckTypes operator|(VRPolicyList::VRCheckTypes a, VRPolicyList::VRCheckTypes b) {
    return static_cast<VRPolicyList::VRCheckTypes>(static_cast<std::uint32_t>(a) |
                                                   static_cast<std::uint32_t>(b));
}

}  // namespace Zyvo::Shell
