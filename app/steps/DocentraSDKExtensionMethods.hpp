#pragma once

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/SceneObject.hpp"
#include "engine/Vector3.hpp"
#include "engine/graphics/RenderTexture.hpp"
#include "engine/graphics/Texture2D.hpp"
#include "engine/physics/Collider.hpp"
#include "training/runtime/IZyvoInteractions.hpp"

namespace Zyvo::Work {

class INestedWorkPart;

// Utilities of the work sessions, among them the two copies of a part that show the learner a target: its
// hologram at the assembled place, and the placement ghost that the part is put into.
class DocentraSDKExtensionMethods {
public:
    static inline const std::string HologramSuffix = "HOLOGRAM";
    static inline const std::string PlaceableZoneSuffix = "PLACEABLE_ZONE";

    // Breadth first, the object itself first; null with an error line when no object has the name.
    static Engine::SceneObject* FindByNameRecursive(Engine::SceneObject& object, const std::string& name);
    // Uniform in [min, max).
    static int GetRandomNumber(int min, int max);
    // The ground-plane direction of a heading in degrees.
    static Engine::Vector3 DegreeToVector3(float degrees);
    static Training::TeleportMarkerType GetTeleportMarkerTypes(const Engine::Collider& collider);
    // A new 512 x 512 RGB texture holding the render texture's pixels from its lower left corner; a larger
    // render texture gives its lower left 512 x 512. The render texture stays the active one.
    static Engine::Texture2D& ToTexture2D(Engine::RenderTexture& texture);

    // Takes the part's assembled ancestors apart down to it, then puts the part back on its own.
    static void DisassembleRootToCurrentNestedInteractableObject(INestedWorkPart& part);
    // A see-through yellow copy at the part's assembled pose, registered as the part's ID + "HOLOGRAM".
    static Engine::SceneObject& CreateHologram(INestedWorkPart& part);
    // A cyan trigger copy at the part's assembled pose, registered as the part's ID + "PLACEABLE_ZONE", whose
    // placeable zone takes in the part and marks it "ASSEMBLED".
    static Engine::SceneObject& CreatePlaceablZoneFromObject(INestedWorkPart& part);

    // The component on the collider's object or its nearest ancestor that has one.
    template <class T>
    static T* GetColliderComponent(const Engine::Collider& collider) {
        return collider.GetSceneObject().GetComponentInParent<T>(true);
    }

    template <class T>
    static void ShuffleList(std::vector<T>& list) {
        for (std::size_t i = list.size(); i-- > 1;) {
            std::uniform_int_distribution<std::size_t> pick(0, i);
            std::swap(list[i], list[pick(Random())]);
        }
    }

    static std::mt19937& Random();

private:
    // The copy of the part at its assembled pose, under the import's created-objects parent.
    static Engine::SceneObject& CopyAtAssembledPose(INestedWorkPart& part);
    static std::string RegistryID(const INestedWorkPart& part);
};

}  // namespace Zyvo::Work
