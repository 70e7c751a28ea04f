#pragma once

#include <string>

#include "engine/Ref.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Vector3.hpp"
#include "platform/vr/toolkit/SecondaryGrabAction.hpp"

namespace Zyvo::Interactions {

// The older toolkit's second-hand action that scales the grabbed object by the spread of the hands:
// uniformly within [MinScale, MaxScale] with a scale label on the object, or per axis.
class SecondaryGrab_Rescale : public Platform::Vr::Toolkit::SecondaryGrabAction {
    ZYVO_COMPONENT(SecondaryGrab_Rescale, Platform::Vr::Toolkit::SecondaryGrabAction)
public:
    SecondaryGrab_Rescale() { isActionable = true; }

    float ungrabDistance = 1;
    bool lockXAxis = false;
    bool lockYAxis = false;
    bool lockZAxis = false;
    bool uniformScaling = false;
    float MaxScale = 10;
    float MinScale = 0.2f;
    // Measured at the secondary grab.
    NotCopied<Engine::Vector3> initialScale;
    NotCopied<float> initalLength;
    NotCopied<float> initialScaleFactor;
    // The label; made at the first secondary grab.
    Engine::Ref<Engine::SceneObject> scaleTxt;

    void Initialise(Platform::Vr::Toolkit::InteractableObject* currentGrabbedObject,
                    Platform::Vr::Toolkit::InteractGrab* currentPrimaryGrabbingObject,
                    Platform::Vr::Toolkit::InteractGrab* currentSecondaryGrabbingObject,
                    Engine::Transform* primaryGrabPoint, Engine::Transform* secondaryGrabPoint) override;
    void ProcessUpdate() override;
    void ProcessFixedUpdate() override;

    virtual void ApplyScale(Engine::Vector3 newScale);
    virtual void NonUniformScale();
    virtual void UniformScale();
    virtual float CalculateAxisScale(float centerPosition, float initialPosition, float currentPosition);

    // The label's text for a uniform scale.
    static std::string ScaleLabel(float scale);

private:
    void SetLabel(const std::string& text);
};

}  // namespace Zyvo::Interactions
