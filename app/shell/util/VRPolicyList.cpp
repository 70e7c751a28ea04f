/*
 * Extends the inherited policy check with parameter flags. The base class's Find arrives here
 * through the virtual TypeCheck, so VRCollabcheckType selects the checks and the inherited
 * checkType is not read.
 */
#include "app/shell/util/VRPolicyList.hpp"

#include "app/shell/ReviewToolServices.hpp"
#include "engine/Console.hpp"

namespace Zyvo::Shell {

bool VRPolicyList::TypeCheck(Engine::SceneObject& object, bool returnState) {
    auto bits = static_cast<std::uint32_t>(VRCollabcheckType);
    switch (bits) {
        case 1:
            return TagCheck(object, returnState);
        case 2:
            return ScriptCheck(object, returnState);
        case 4:
            return LayerCheck(object, returnState);
        case 8:
            return FlagCheck(object, returnState);
        // The mixes of tag, script and layer. CombinedCheck knows just these three bits, so a mix
        // with the flag bit, such as 9, falls to the default, as does 0.
        case 3:
        case 5:
        case 6:
        case 7:
            return CombinedCheck(object, returnState, bits);
        default:
            // Checked every frame by the pointers: report the set-up error once and match nothing.
            if (!_reportedUnsupported) {
                _reportedUnsupported = true;
                Engine::Console::LogError(UnsupportedCombinationText, this);
            }
            return !returnState;
    }
}

bool VRPolicyList::FlagCheck(Engine::SceneObject& object, bool returnState) {
    ParameterFlags flags = IObjectDataManager::FlagsOf(object);
    for (const std::string& identifier : identifiers) {
        std::optional<ParameterFlags> parsed = ParseParameterFlag(identifier);
        if (!parsed) {
            // A misspelt identifier is logged on each call that reaches it, and the remaining
            // identifiers are still tried.
            Engine::Console::LogError("Identifier is not a ParameterFlag", this);
            continue;
        }
        if (HasAll(flags, *parsed)) return returnState;
    }
    return !returnState;
}

}  // namespace Zyvo::Shell
