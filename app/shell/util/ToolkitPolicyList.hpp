#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/SceneBehaviour.hpp"

namespace Zyvo::Shell {

// The older VR toolkit's policy list: whether an object is to be ignored or included, by its tag, one of its
// components (by type name) or its layer name.
class ToolkitPolicyList : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(ToolkitPolicyList, Engine::SceneBehaviour)
public:
    enum class OperationTypes { Ignore = 0, Include = 1 };
    enum class CheckTypes : std::uint32_t { Tag = 1, Script = 2, Layer = 4 };

    ToolkitPolicyList() = default;
    ToolkitPolicyList(const ToolkitPolicyList&) = default;

    OperationTypes operation = OperationTypes::Ignore;
    CheckTypes checkType = CheckTypes::Tag;
    std::vector<std::string> identifiers;

    // True when the object is to be ignored: TypeCheck with returnState = (operation is Ignore).
    virtual bool Find(Engine::SceneObject& object);
    // The list's Find when a list is given, else false.
    static bool Check(Engine::SceneObject& object, ToolkitPolicyList* list);

    // Each returns returnState when an identifier matches and the opposite otherwise.
    virtual bool ScriptCheck(Engine::SceneObject& object, bool returnState);
    virtual bool TagCheck(Engine::SceneObject& object, bool returnState);
    virtual bool LayerCheck(Engine::SceneObject& object, bool returnState);
    // The checks that checkType selects, in the order tag, script, layer: with returnState true any match
    // answers true; with false every check must answer true.
    virtual bool TypeCheck(Engine::SceneObject& object, bool returnState);

protected:
    bool Contains(const std::string& identifier) const;
    // The tag (bit 0), script (bit 1) and layer (bit 2) checks of `bits`, combined as TypeCheck says.
    bool CombinedCheck(Engine::SceneObject& object, bool returnState, std::uint32_t bits);
};

}  // namespace Zyvo::Shell
