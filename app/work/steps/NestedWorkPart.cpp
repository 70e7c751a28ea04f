/*
 * Looks up the component of a scene object that implements INestedWorkPart.
 */
#include "app/work/steps/NestedWorkPart.hpp"

#include "engine/SceneObject.hpp"

namespace Zyvo::Work {

INestedWorkPart* FindNestedPart(const Engine::SceneObject& object) { return object.GetComponent<INestedWorkPart>(); }

}  // namespace Zyvo::Work
