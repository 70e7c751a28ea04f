/*
 * Decides whether an object is to be ignored by comparing its tag, components or layer name with
 * one list of identifiers. Find turns the operation into a returnState, TypeCheck picks the
 * checks, and each check answers returnState on a match and its opposite otherwise.
 */
#include "app/shell/util/ToolkitPolicyList.hpp"

#include <algorithm>

#include "engine/ComponentType.hpp"
#include "engine/Layers.hpp"

namespace Zyvo::Shell {

bool ToolkitPolicyList::Contains(const std::string& identifier) const {
    return std::find(identifiers.begin(), identifiers.end(), identifier) != identifiers.end();
}

bool ToolkitPolicyList::Find(Engine::SceneObject& object) {
    // With Ignore a match gives true; with Include a match gives false, so unlisted objects are
    // the ones ignored.
    return TypeCheck(object, operation == OperationTypes::Ignore);
}

bool ToolkitPolicyList::Check(Engine::SceneObject& object, ToolkitPolicyList* list) {
    return list ? list->Find(object) : false;
}

bool ToolkitPolicyList::ScriptCheck(Engine::SceneObject& object, bool returnState) {
    for (const std::string& identifier : identifiers) {
        // A name that is not a registered component type is skipped and counts as no match.
        const Engine::ComponentType* type = Engine::ComponentRegistry::Find(identifier);
        if (type && object.GetComponent(*type)) return returnState;
    }
    return !returnState;
}

bool ToolkitPolicyList::TagCheck(Engine::SceneObject& object, bool returnState) {
    return Contains(object.Tag()) ? returnState : !returnState;
}

bool ToolkitPolicyList::LayerCheck(Engine::SceneObject& object, bool returnState) {
    return Contains(Engine::LayerMask::LayerToName(object.Layer())) ? returnState : !returnState;
}

bool ToolkitPolicyList::TypeCheck(Engine::SceneObject& object, bool returnState) {
    return CombinedCheck(object, returnState, static_cast<std::uint32_t>(checkType));
}

bool ToolkitPolicyList::CombinedCheck(Engine::SceneObject& object, bool returnState, std::uint32_t bits) {
    // The order must follow the bits: entry i runs when bit i is set.
    bool (ToolkitPolicyList::*checks[])(Engine::SceneObject&, bool) = {
        &ToolkitPolicyList::TagCheck, &ToolkitPolicyList::ScriptCheck, &ToolkitPolicyList::LayerCheck};
    bool any = false;
    for (int i = 0; i < 3; ++i) {
        if ((bits & (1u << i)) == 0) continue;
        any = true;
        bool result = (this->*checks[i])(object, returnState);
        if (returnState && result) return true;
        // With returnState false, a false result means a match, which settles the answer. For bits
        // 5, a matching tag returns false here and the layer is not looked at.
        if (!returnState && !result) return false;
    }
    // Reached when no selected check matched: true for returnState false, false for returnState
    // true. With none of the three bits set the answer is false either way.
    return any && !returnState;
}

}  // namespace Zyvo::Shell
