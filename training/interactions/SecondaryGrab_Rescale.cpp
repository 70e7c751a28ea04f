/*
 * Turns the distance or offset of the second hand into a new local scale for the grabbed object.
 * Initialise records the starting measurements, the fixed update then picks the uniform or the
 * per-axis calculation, and both end in ApplyScale, which is where the object's scale is written.
 * The recorded values stay fixed for the whole grab, so each step is computed from the start of
 * the grab and errors do not add up.
 */
#include "training/interactions/SecondaryGrab_Rescale.hpp"

#include <charconv>

#include "engine/graphics/TextMesh.hpp"
#include "platform/vr/toolkit/InteractGrab.hpp"
#include "platform/vr/toolkit/InteractableObject.hpp"

namespace Zyvo::Interactions {

using Engine::Vector3;
using Platform::Vr::Toolkit::InteractableObject;
using Platform::Vr::Toolkit::InteractGrab;

// Two decimals are kept, so 1.5 gives "1.50" between the fixed parts. The buffer is ample: the
// largest float in this notation takes 39 digits, a point, two decimals and perhaps a sign, 43
// characters in all.
std::string SecondaryGrab_Rescale::ScaleLabel(float scale) {
    char digits[64];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, scale, std::chars_format::fixed, 2);
    std::string text = error == std::errc() ? std::string(digits, end) : std::string();
    return "<b><- CurrentScale: " + text + "-></b>";
}

// Does nothing when the label object is gone or carries no text mesh, so callers need no check of
// their own.
void SecondaryGrab_Rescale::SetLabel(const std::string& text) {
    if (Engine::SceneObject* label = scaleTxt.Get()) {
        if (auto* mesh = label->GetComponent<Engine::TextMesh>()) mesh->text = text;
    }
}

void SecondaryGrab_Rescale::Initialise(InteractableObject* currentGrabbedObject,
                                       InteractGrab* currentPrimaryGrabbingObject,
                                       InteractGrab* currentSecondaryGrabbingObject,
                                       Engine::Transform* primaryGrabPoint,
                                       Engine::Transform* secondaryGrabPoint) {
    // The label is built once and reused by later grabs; a new one is made only if the handle has
    // become empty.
    if (!scaleTxt) {
        Engine::SceneObject& label = Engine::SceneObject::Create("ScaleText");
        label.GetTransform().SetParent(&GetTransform(), false);
        label.GetTransform().SetLocalPosition({});
        label.GetTransform().SetLocalScale({0.1f, 0.1f, 1});
        auto& mesh = label.AddComponent<Engine::TextMesh>();
        mesh.color = Engine::Color(0, 1, 0, 1);
        mesh.anchor = Engine::TextAnchor::MiddleCenter;
        mesh.alignment = Engine::TextAlignment::Center;
        mesh.fontSize = 15;
        scaleTxt = &label;
    }
    // The label's forward axis points from the primary hand towards this object, which turns it
    // towards the holder of that hand. Without a primary hand it keeps its last rotation.
    if (currentPrimaryGrabbingObject) {
        scaleTxt->GetTransform().SetRotation(Engine::Quaternion::LookRotation(
            GetTransform().Position() - currentPrimaryGrabbingObject->GetTransform().Position()));
    }
    // The base receives its arguments before the null check below, so its own setup runs even when
    // the measurements are skipped.
    SecondaryGrabAction::Initialise(currentGrabbedObject, currentPrimaryGrabbingObject,
                                    currentSecondaryGrabbingObject, primaryGrabPoint, secondaryGrabPoint);
    if (!currentGrabbedObject || !currentSecondaryGrabbingObject) return;
    Engine::Transform& object = currentGrabbedObject->GetTransform();
    initialScale = object.LocalScale();
    initalLength =
        Vector3::Distance(object.Position(), currentSecondaryGrabbingObject->GetTransform().Position());
    // Scale per unit of distance, taken from the x axis. A scale of 2 at a distance of 0.5 gives
    // 4, so moving the hand out to 0.75 asks for a scale of 3. A distance of zero gives the factor
    // 0 instead of a division by zero, and UniformScale then lands on MinScale.
    initialScaleFactor = initalLength > 0 ? initialScale.x / initalLength : 0;
}

void SecondaryGrab_Rescale::ProcessUpdate() { CheckForceStopDistance(ungrabDistance); }

void SecondaryGrab_Rescale::ProcessFixedUpdate() {
    if (initialised) {
        if (uniformScaling) {
            UniformScale();
        } else {
            NonUniformScale();
        }
    } else if (scaleTxt) {
        SetLabel("");
    }
}

// Multiplies the current distance by the factor from Initialise and clamps the result before both
// the label and the object see it, so the text shows the limited value.
void SecondaryGrab_Rescale::UniformScale() {
    InteractableObject* object = grabbedObject.Get();
    InteractGrab* secondary = secondaryGrabbingObject.Get();
    if (!object || !secondary) return;
    float s = Vector3::Distance(object->GetTransform().Position(), secondary->GetTransform().Position()) *
              initialScaleFactor;
    if (s > MaxScale) {
        s = MaxScale;
    } else if (s < MinScale) {
        s = MinScale;
    }
    SetLabel(ScaleLabel(s));
    ApplyScale({s, s, s});
}

void SecondaryGrab_Rescale::NonUniformScale() {
    InteractableObject* object = grabbedObject.Get();
    InteractGrab* secondary = secondaryGrabbingObject.Get();
    Engine::Transform* initial = secondaryInitialGrabPoint.Get();
    if (!object || !secondary || !initial) return;
    Engine::Quaternion rotation = object->GetTransform().Rotation();
    Vector3 c = rotation * object->GetTransform().Position();
    Vector3 i = rotation * initial->Position();
    Vector3 u = rotation * secondary->GetTransform().Position();
    // Each axis yields a signed change relative to where the second hand first took hold. All
    // three points go through the same rotation, so they are compared in one frame.
    Vector3 delta(CalculateAxisScale(c.x, i.x, u.x), CalculateAxisScale(c.y, i.y, u.y),
                  CalculateAxisScale(c.z, i.z, u.z));
    // The change is added to the scale at the grab, not to the current one; otherwise the object
    // would keep growing while the hand rests.
    ApplyScale(initialScale + delta);
}

// Positive when the hand has moved away from the centre, on whichever side it took hold. With the
// centre at 0, going from 1 to 1.5 gives 0.5, and going from -1 to -1.5 gives 0.5 as well.
float SecondaryGrab_Rescale::CalculateAxisScale(float centerPosition, float initialPosition,
                                                float currentPosition) {
    return centerPosition < initialPosition ? currentPosition - initialPosition
                                            : initialPosition - currentPosition;
}

void SecondaryGrab_Rescale::ApplyScale(Vector3 newScale) {
    InteractableObject* object = grabbedObject.Get();
    if (!object) return;
    Vector3 current = object->GetTransform().LocalScale();
    // A locked axis takes the object's present value, so the check below also covers it.
    if (lockXAxis) newScale.x = current.x;
    if (lockYAxis) newScale.y = current.y;
    if (lockZAxis) newScale.z = current.z;
    // One axis at or below zero rejects the whole step, which prevents mirrored or flattened
    // objects and keeps the division for the label valid.
    if (newScale.x <= 0 || newScale.y <= 0 || newScale.z <= 0) return;
    object->GetTransform().SetLocalScale(newScale);
    if (Engine::SceneObject* label = scaleTxt.Get()) {
        // Cancels the object's growth for the label: at a uniform scale of 2 the label gets 0.05,
        // which the parent doubles back to 0.1.
        label->GetTransform().SetLocalScale({0.1f / newScale.x, 0.1f / newScale.x, 1});
    }
}

}  // namespace Zyvo::Interactions
