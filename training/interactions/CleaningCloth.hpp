#pragma once

#include <cstdint>
#include <string>

#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/physics/Collider.hpp"
#include "training/interactions/rotating/ZyvoTurnableJoint.hpp"
#include "training/runtime/DocentraSDKObject.hpp"

namespace Zyvo::Interactions {

class ClothDispenser;

// Anything that cleans; its cleaner collider is what the areas follow.
class CleaningUtensil : public Training::DocentraSDKObject {
    ZYVO_COMPONENT(CleaningUtensil, Training::DocentraSDKObject)
public:
    CleaningUtensil() = default;

    Engine::Ref<Engine::Collider> _cleanerCollider;

    Engine::Collider* CleanerCollider() const { return _cleanerCollider.Get(); }

    void Activate() override;
    void Deactivate() override;
    virtual void OnAreaCleaned() {}
    virtual void OnAllAreasCleaned() {}
};

// A cloth, in exactly one state at a time; the state shows in its material, its value and its registry
// identifier. Once drying has started it turns clean after lying untouched for 15 seconds.
class CleaningCloth : public CleaningUtensil {
    ZYVO_COMPONENT(CleaningCloth, CleaningUtensil)
public:
    enum class ClothState : std::uint32_t { Clean = 1, LightlyUsed = 2, Used = 4, Wet = 8 };

    static constexpr float DryingTime = 15;

    CleaningCloth() = default;

    Engine::Ref<Engine::Material> _cleanMat;
    Engine::Ref<Engine::Material> _ligthlyUsedMat;
    Engine::Ref<Engine::Material> _usedMat;
    Engine::Ref<Engine::Material> _wetMat;
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;

    ClothState CurrentClothState() const { return _state; }
    ClothDispenser* Dispenser() const;
    void SetDispenser(ClothDispenser* dispenser);
    // A value that is not one of the four states counts as Clean.
    void SetClothState(ClothState state);
    virtual void ChangeState(const std::string& value, const std::string& identifier,
                             Engine::Material* material);
    // "Clean", "LightlyUsed", "Used" or "Wet".
    static std::string StateName(ClothState state);

    // Starts drying now (what the content that wets a cloth calls).
    void StartDrying();
    // `releasing` is the hand whose release started it: the framework still lists it as a holder then.
    Engine::Coroutine DryCloth(Platform::Vr::Grabber* releasing = nullptr);
    void DryClothGrabbed(Training::IZyvoGrabber* grabber, Training::IZyvoGrabbable& grabbable);
    void DryClothReleased(Training::IZyvoGrabber* grabber, Training::IZyvoGrabbable& grabbable);
    bool IsDrying() const { return _dryClothRoutine.IsRunning(); }

    void OnDisposeInTrash() override;
    void OnAreaCleaned() override;
    void OnAllAreasCleaned() override;

protected:
    ClothState _state = ClothState::Clean;

private:
    void StopDrying();

    NotCopied<Engine::CoroutineHandle> _dryClothRoutine;
    Engine::Ref<ClothDispenser> _dispenser;
};

// A cloth that can also bend into a sleeve around a cylinder, for the inside or the outside.
class CleaningClothCylindrical : public CleaningCloth {
    ZYVO_COMPONENT(CleaningClothCylindrical, CleaningCloth)
public:
    enum class CleaningSide : std::int32_t { Inside = 0, Outside = 1 };

    CleaningClothCylindrical() = default;
    CleaningClothCylindrical(const CleaningClothCylindrical& other) = default;

    Engine::Ref<Engine::MeshRenderer> _outside;
    Engine::Ref<Engine::MeshRenderer> _inside;
    Engine::Ref<ZyvoTurnableJointTarget> _target;
    Engine::Ref<Engine::Transform> _leftGrabPointTransform;
    Engine::Ref<Engine::Transform> _leftGrabPointStraightTransform;
    Engine::Ref<Engine::Transform> _leftGrabPointBendTransform;

    ZyvoTurnableJointTarget* Target() const { return _target.Get(); }
    Engine::MeshRenderer* CylindricalMeshRenderer() const { return _cylindricalMeshRenderer.Get(); }
    void SetCurrentCleaningSide(CleaningSide side);
    void SetBendCloth(bool bend);
    void SetCylindricalPaperScale(float scale);
    void SetCylindricalPaperScaleByAxis(Engine::Vector3 scale);

    void ChangeState(const std::string& value, const std::string& identifier,
                     Engine::Material* material) override;
    void Start() override;

private:
    Engine::Ref<Engine::MeshRenderer> _cylindricalMeshRenderer;
};

}  // namespace Zyvo::Interactions
