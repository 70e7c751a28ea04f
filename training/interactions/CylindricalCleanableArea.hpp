/*
 * Declares a cleanable cylinder and a group that counts such cylinders. An area pairs authored
 * settings with private progress held in NotCopied members, so a copy takes over the settings but
 * not the progress. AreaCleaned hands out the area itself, which matches the parameter of the
 * group's OnAreaCleaned. The group keeps its own list of cleaned areas, and the length of that
 * list is its count.
 */
#pragma once

#include <string>
#include <vector>

#include "core/Event.hpp"
#include "engine/Ref.hpp"
#include "engine/Vector3.hpp"
#include "engine/graphics/Material.hpp"
#include "training/interactions/CleaningCloth.hpp"
#include "training/interactions/rotating/ZyvoTurnableJoint.hpp"
#include "training/runtime/DocentraSDKObject.hpp"

namespace Zyvo::Interactions {

// A cylinder cleaned by turning a cylindrical cloth about it in a turnable joint far enough; then it sets
// "CLEANED", pushes the cloth out and switches itself off. It reports its cleaning once.
class CylindricalCleanableArea : public Training::DocentraSDKObject {
    ZYVO_COMPONENT(CylindricalCleanableArea, Training::DocentraSDKObject)
public:
    CylindricalCleanableArea() = default;

    // The argument is the area that was cleaned, so one handler can serve several areas and tell
    // them apart.
    Zyvo::Event<CylindricalCleanableArea&> AreaCleaned;

    Engine::Ref<ZyvoTurnableJoint> _turnableJoint;
    std::string _targetClothDocentraID;
    float _totalRotationNeeded = 0;
    float _clothCenteOffset = 0;
    bool _scaleByAxis = false;
    float _paperScale = 1;
    Engine::Vector3 _paperScaleByAxis{1, 1, 1};
    CleaningClothCylindrical::CleaningSide _areaCleaningSide = CleaningClothCylindrical::CleaningSide::Inside;
    bool _switchMaterial = false;
    Engine::Ref<Engine::Material> _otherMaterial;

    // Null while the reference is empty, so test the result before use; the same goes for
    // TurnableJoint.
    CleaningClothCylindrical* ClosestCloth() const { return _closestCloth.Get(); }
    ZyvoTurnableJoint* TurnableJoint() const { return _turnableJoint.Get(); }
    bool IsCleaned() const { return _cleaned; }

    void PositionTarget(ZyvoTurnableJointTarget* target);
    void RestoreTarget(ZyvoTurnableJointTarget* target);
    void ToolRotated(float angle);
    void SetTurnableJointTarget();

    void Activate() override;
    void Deactivate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Cleaning progress; a copy starts uncleaned.
    NotCopied<Engine::Ref<Engine::Material>> _oldMaterial;
    NotCopied<float> _rotationMinBounds;
    NotCopied<float> _rotationMaxBounds;
    NotCopied<float> _currentRotation;
    NotCopied<Engine::Ref<CleaningClothCylindrical>> _closestCloth;
    NotCopied<Engine::Vector3> _startLocalrotationAxis;
    NotCopied<bool> _cleaned;
};

// Completes when every one of its cylindrical areas is clean.
class CylindricalCleanableAreaGroup : public Training::DocentraSDKObject {
    ZYVO_COMPONENT(CylindricalCleanableAreaGroup, Training::DocentraSDKObject)
public:
    CylindricalCleanableAreaGroup() = default;

    std::vector<Engine::Ref<CylindricalCleanableArea>> _areas;

    int AreasCleaned() const { return static_cast<int>(_cleanedAreas.size()); }
    void OnAreaCleaned(CylindricalCleanableArea& area);

    void Activate() override;
    void Awake() override;
    void OnDestroy() override;

private:
    // Plain pointers that own nothing and keep no area alive. AreasCleaned returns this list's
    // size, so an area must be entered once: two distinct entries give 2.
    NotCopied<std::vector<const CylindricalCleanableArea*>> _cleanedAreas;
};

}  // namespace Zyvo::Interactions
