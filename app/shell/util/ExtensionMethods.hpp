#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Quaternion.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/Vector3.hpp"

namespace Zyvo::Shell {

// The shell's helpers on engine values.
class ExtensionMethods {
public:
    // The number of ancestors; 0 for a root object.
    static int ParentCount(const Engine::Transform& transform);
    // The direct children, in order.
    static std::vector<Engine::Transform*> Children(const Engine::Transform& transform);
    // The object and all its descendants, parent before children.
    static void SetLayer(Engine::Transform& transform, int layer);
    // Depth first, parent before children: the object's T (when it has one), then each child's subtree.
    template <class T>
    static void GetComponentsInChildrenRecursively(const Engine::Component& component,
                                                   std::vector<T*>& output) {
        Collect(component.GetTransform(), output);
    }
    // The object's T, else its parent's, and so on up; null when no ancestor has one.
    template <class T>
    static T* GetComponenParentsRecursively(const Engine::Component& component) {
        for (const Engine::Transform* t = &component.GetTransform(); t; t = t->Parent()) {
            if (T* found = t->GetSceneObject().GetComponent<T>()) return found;
        }
        return nullptr;
    }
    // The forward axis with its vertical part removed; not normalised.
    static Engine::Vector3 FlatForward(const Engine::Transform& transform);
    static Engine::Vector3 FlatForward(const Engine::Quaternion& rotation);
    // Turns objToRotate's forward axis away from the target.
    static void LookAt(const Engine::Transform& target, Engine::Transform& objToRotate);
    // The last piece of input split at every truncateChar (exactly one character, else an argument error);
    // with useLiteral the input is first turned into its quoted literal.
    static std::string TruncateStringAfterLastChar(std::string_view input, std::string_view truncateChar,
                                                   bool useLiteral);
    // The same, returning the first piece.
    static std::string TruncateStringBeforeLastChar(std::string_view input, std::string_view truncateChar,
                                                    bool useLiteral);
    // The text as a double-quoted literal, quotes, backslashes and control characters escaped.
    static std::string ToLiteral(std::string_view input);
    // Argument error "There is no first letter" for an empty text.
    static std::string FirstLetterToUpperCase(std::string_view s);
    // (center.x + sin(angle)·radius, center.y, center.z + cos(angle)·radius), angle in degrees.
    static Engine::Vector3 GetPosOnCircle(Engine::Vector3 center, float radius, float angle);

private:
    template <class T>
    static void Collect(const Engine::Transform& at, std::vector<T*>& output) {
        if (T* found = at.GetSceneObject().GetComponent<T>()) output.push_back(found);
        for (std::size_t i = 0; i < at.ChildCount(); ++i) Collect(at.GetChild(i), output);
    }
    static std::vector<std::string> SplitAt(std::string_view input, std::string_view truncateChar,
                                            bool useLiteral);
};

}  // namespace Zyvo::Shell
