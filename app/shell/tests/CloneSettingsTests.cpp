/*
 * Checks that a component cloned from a blueprint keeps the settings the blueprint was given.
 * Overloaded Set functions alter a component's fields through Change, and matching Read functions
 * turn the same fields into one text through SettingsText. Probe hides one such pair behind the
 * common Component type, next to the type's name and surroundings, while NoSettings registers a
 * type with nothing to alter. The test gathers the probes in a list and hands it to a shared
 * check. Overload resolution ties the parts together, so declaration order matters: base overloads
 * precede derived ones, and both precede Probe.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "app/shell/CollabConnectedEntityBase.hpp"
#include "app/shell/CollabHandsController.hpp"
#include "app/shell/CollabHololensPlayer.hpp"
#include "app/shell/CollabStandalonePlayer.hpp"
#include "app/shell/CollabVRPlayer.hpp"
#include "app/shell/CombinedMouseLookAndCameraMove.hpp"
#include "app/shell/ControllerMeshHandler.hpp"
#include "app/shell/DesktopController.hpp"
#include "app/shell/DesktopInteractionManager.hpp"
#include "app/shell/HandGrabCollisionTrigger.hpp"
#include "app/shell/HandsController.hpp"
#include "app/shell/HololensReferenceAssigner.hpp"
#include "app/shell/InteractionManager.hpp"
#include "app/shell/MobileController.hpp"
#include "app/shell/MobileInteractionManager.hpp"
#include "app/shell/NonXRController.hpp"
#include "app/shell/Spatial_InteractionManager.hpp"
#include "app/shell/TeleportCursor.hpp"
#include "app/shell/TouchJoystick.hpp"
#include "app/shell/VRCanTeleportOnAssigner.hpp"
#include "app/shell/VRInteractionManager.hpp"
#include "app/shell/VRReferenceAssigner.hpp"
#include "app/shell/ZyvoHandController.hpp"
#include "app/shell/effects/Effect.hpp"
#include "app/shell/effects/EffectManager.hpp"
#include "app/shell/effects/HighlightEffect.hpp"
#include "app/shell/effects/OutlineEffect.hpp"
#include "app/shell/effects/PositionIndicatorEffect.hpp"
#include "app/shell/effects/StaticEffect.hpp"
#include "app/shell/menus/CameraButtons.hpp"
#include "app/shell/menus/CameraToolWindow.hpp"
#include "app/shell/menus/CreateViewButton.hpp"
#include "app/shell/menus/CrossSectionButtons.hpp"
#include "app/shell/menus/CustomDropdown.hpp"
#include "app/shell/menus/DesktopMenu.hpp"
#include "app/shell/menus/ExtendedButton.hpp"
#include "app/shell/menus/ExtendedToggle.hpp"
#include "app/shell/menus/GalleryButtons.hpp"
#include "app/shell/menus/GoToView.hpp"
#include "app/shell/menus/HiddenObjectsList.hpp"
#include "app/shell/menus/ImageGallery.hpp"
#include "app/shell/menus/KeyInputField.hpp"
#include "app/shell/menus/MenuBase.hpp"
#include "app/shell/menus/MenuButtonBase.hpp"
#include "app/shell/menus/MenuElementBase.hpp"
#include "app/shell/menus/MenuToggleBase.hpp"
#include "app/shell/menus/MenuToggleSubMenu.hpp"
#include "app/shell/menus/ModeratorExclusiveText.hpp"
#include "app/shell/menus/ObjectMenuButtons.hpp"
#include "app/shell/menus/ObjectSubMenu.hpp"
#include "app/shell/menus/RootMenuBase.hpp"
#include "app/shell/menus/SessionButtons.hpp"
#include "app/shell/menus/SessionRootMenu.hpp"
#include "app/shell/menus/SettingsMenu.hpp"
#include "app/shell/menus/ShiftButton.hpp"
#include "app/shell/menus/VRKeyboard.hpp"
#include "app/shell/menus/VRMenu.hpp"
#include "app/shell/menus/VRMenuButton.hpp"
#include "app/shell/menus/ViewModeButtons.hpp"
#include "app/shell/menus/WristMenu.hpp"
#include "app/shell/tests/CloneProbes.hpp"
#include "app/shell/ui/BaseUIController.hpp"
#include "app/shell/ui/CustomTouchInput.hpp"
#include "app/shell/ui/CustomTouchPointer.hpp"
#include "app/shell/ui/DarkRoom.hpp"
#include "app/shell/ui/HapticSelectable.hpp"
#include "app/shell/ui/HololensUIController.hpp"
#include "app/shell/ui/TLS_LettersetField.hpp"
#include "app/shell/ui/UIController.hpp"
#include "app/shell/ui/VR_UIController.hpp"
#include "app/shell/util/FPSDisplay.hpp"
#include "app/shell/util/RenderResolution.hpp"
#include "app/shell/util/SettingsManager.hpp"
#include "app/shell/util/ToolkitPolicyList.hpp"
#include "app/shell/util/UIRotator.hpp"
#include "app/shell/util/VRPolicyList.hpp"
#include "engine/testing/CloneCheck.hpp"
#include "engine/testing/World.hpp"

using namespace Zyvo::Engine;
using Testing::SettingsProbe;
using Testing::SettingsText;
using Zyvo::Shell::Testing::Change;
using Zyvo::Shell::Testing::Surroundings;

namespace {

// A Set overload and its Read partner have to name the same fields. A field named only in Read is
// compared at its starting value, which a clone can match without anything being copied; a field
// named only in Set is altered but never compared. A new field therefore goes into both. This pair
// has no probe of its own and runs as the first step of the three Collab player pairs.
void Set(Zyvo::Shell::CollabConnectedEntityBase& x) {
    Change(x._pivotTransform);
    Change(x._nameplate);
    Change(x._nameplateTMP);
    Change(x._playerColorRendererList);
}
// The same Read overload serves blueprint and clone, so the order of the arguments affects both
// texts alike and only has to stay fixed. Taking the component by const reference means that
// producing the text cannot assign to its fields.
std::string Read(const Zyvo::Shell::CollabConnectedEntityBase& x) {
    return SettingsText(x._pivotTransform, x._nameplate, x._nameplateTMP, x._playerColorRendererList);
}
// HandsController has a similar set of fields under other names (Hand_Animation, Pointer_Collider)
// and its own pair below. Neither pair forwards to the other, so a change to one type's fields
// does not carry over to the other type's probe.
void Set(Zyvo::Shell::CollabHandsController& x) {
    Change(x._handAnimation);
    Change(x._pointerCollider);
    Change(x._HandSide);
}
std::string Read(const Zyvo::Shell::CollabHandsController& x) {
    return SettingsText(x._handAnimation, x._pointerCollider, x._HandSide);
}
// All twelve fields are listed here because no base overload is involved. They differ in kind, and
// Change and SettingsText have to accept each one: a field whose type they cannot take stops the
// build instead of being passed over.
void Set(Zyvo::Shell::CombinedMouseLookAndCameraMove& x) {
    Change(x.clampInDegrees);
    Change(x.lockCursor);
    Change(x.sensitivity);
    Change(x.smoothing);
    Change(x.targetDirection);
    Change(x.targetCharacterDirection);
    Change(x.characterBody);
    Change(x.speed);
    Change(x.fwdKey);
    Change(x.leftKey);
    Change(x.backKey);
    Change(x.rightKey);
}
std::string Read(const Zyvo::Shell::CombinedMouseLookAndCameraMove& x) {
    return SettingsText(x.clampInDegrees, x.lockCursor, x.sensitivity, x.smoothing, x.targetDirection,
                        x.targetCharacterDirection, x.characterBody, x.speed, x.fwdKey, x.leftKey, x.backKey,
                        x.rightKey);
}
void Set(Zyvo::Shell::ControllerMeshHandler& x) {
    Change(x._hideControllerMeshOnStart);
    Change(x.grabber);
}
std::string Read(const Zyvo::Shell::ControllerMeshHandler& x) {
    return SettingsText(x._hideControllerMeshOnStart, x.grabber);
}
void Set(Zyvo::Shell::HandsController& x) {
    Change(x.Hand_Animation);
    Change(x.Pointer_Collider);
    Change(x.ControllerEvents);
}
std::string Read(const Zyvo::Shell::HandsController& x) {
    return SettingsText(x.Hand_Animation, x.Pointer_Collider, x.ControllerEvents);
}
// This type has settings and gets a Probe entry, whereas HandGrabCollisionTrigger is registered
// with NoSettings. Keep the two similar names apart when editing the list in the test.
void Set(Zyvo::Shell::HandGrabCollisionController& x) {
    Change(x._ControllerEvents);
    Change(x.SphereInteractionCollider);
    Change(x.MinMaxSpheresize);
}
std::string Read(const Zyvo::Shell::HandGrabCollisionController& x) {
    return SettingsText(x._ControllerEvents, x.SphereInteractionCollider, x.MinMaxSpheresize);
}
void Set(Zyvo::Shell::HololensReferenceAssigner& x) {
    Change(x._mixedRealityPlayspace);
    Change(x._cameraTransform);
}
std::string Read(const Zyvo::Shell::HololensReferenceAssigner& x) {
    return SettingsText(x._mixedRealityPlayspace, x._cameraTransform);
}
// The list in the test has no entry for this type. Its three fields are exercised through
// DesktopController and MobileController, which both call this overload first, so a field added
// here is covered for both without touching them.
void Set(Zyvo::Shell::NonXRController& x) {
    Change(x._cameraRigRoot);
    Change(x._cameraPivot);
    Change(x._camera);
}
std::string Read(const Zyvo::Shell::NonXRController& x) {
    return SettingsText(x._cameraRigRoot, x._cameraPivot, x._camera);
}
void Set(Zyvo::Shell::TeleportCursor& x) {
    Change(x._validCursor);
    Change(x._invalidCursor);
}
std::string Read(const Zyvo::Shell::TeleportCursor& x) {
    return SettingsText(x._validCursor, x._invalidCursor);
}
void Set(Zyvo::Shell::CustomStraightPointerRenderer& x) { Change(x._customCursor); }
std::string Read(const Zyvo::Shell::CustomStraightPointerRenderer& x) {
    return SettingsText(x._customCursor);
}
void Set(Zyvo::Shell::TouchJoystick& x) { Change(x.ScaledValue); }
std::string Read(const Zyvo::Shell::TouchJoystick& x) { return SettingsText(x.ScaledValue); }
void Set(Zyvo::Shell::VRCanTeleportOnAssigner& x) { Change(x._canTeleportOnObjects); }
std::string Read(const Zyvo::Shell::VRCanTeleportOnAssigner& x) {
    return SettingsText(x._canTeleportOnObjects);
}
void Set(Zyvo::Shell::VRReferenceAssigner& x) {
    Change(x._leftController);
    Change(x._rightController);
    Change(x._playArea);
    Change(x._headTransform);
    Change(x._leftGrabber);
    Change(x._rightGrabber);
    Change(x._teleporter);
}
std::string Read(const Zyvo::Shell::VRReferenceAssigner& x) {
    return SettingsText(x._leftController, x._rightController, x._playArea, x._headTransform, x._leftGrabber,
                        x._rightGrabber, x._teleporter);
}
void Set(Zyvo::Shell::ZyvoHandController& x) {
    Change(x.controllerMeshHandler);
    Change(x.proxyInput);
    Change(x.HandAnimator);
}
std::string Read(const Zyvo::Shell::ZyvoHandController& x) {
    return SettingsText(x.controllerMeshHandler, x.proxyInput, x.HandAnimator);
}
void Set(Zyvo::Shell::EffectManager& x) {
    Change(x._effectLayerID);
    Change(x._useSinglePass);
    Change(x._cameraEffectList);
}
std::string Read(const Zyvo::Shell::EffectManager& x) {
    return SettingsText(x._effectLayerID, x._useSinglePass, x._cameraEffectList);
}
void Set(Zyvo::Shell::CameraToolWindow& x) {
    Change(x._openGalleryButton);
    Change(x._closeGalleryButton);
    Change(x._cameraWindow);
    Change(x._galleryWindow);
    Change(x._galleryButtonImage);
    Change(x._galleryButtonIcon);
}
std::string Read(const Zyvo::Shell::CameraToolWindow& x) {
    return SettingsText(x._openGalleryButton, x._closeGalleryButton, x._cameraWindow, x._galleryWindow,
                        x._galleryButtonImage, x._galleryButtonIcon);
}
void Set(Zyvo::Shell::CustomDropdown& x) {
    Change(x._graphics);
    Change(x._label);
    Change(x._itemsParent);
    Change(x._item);
    Change(x._dropdownBlocker);
}
std::string Read(const Zyvo::Shell::CustomDropdown& x) {
    return SettingsText(x._graphics, x._label, x._itemsParent, x._item, x._dropdownBlocker);
}
void Set(Zyvo::Shell::ExtendedButton& x) {
    Change(x._graphics);
    Change(x._border);
}
std::string Read(const Zyvo::Shell::ExtendedButton& x) { return SettingsText(x._graphics, x._border); }
// Repeats _graphics and _border instead of forwarding to the ExtendedButton pair, which handles
// fields of the same names. If such a field is renamed or added on both types, both pairs need the
// edit.
void Set(Zyvo::Shell::ExtendedToggle& x) {
    Change(x._graphics);
    Change(x._border);
    Change(x._isOnGraphics);
    Change(x._isOffGraphics);
}
std::string Read(const Zyvo::Shell::ExtendedToggle& x) {
    return SettingsText(x._graphics, x._border, x._isOnGraphics, x._isOffGraphics);
}
void Set(Zyvo::Shell::GoToView& x) { Change(x._gallery); }
std::string Read(const Zyvo::Shell::GoToView& x) { return SettingsText(x._gallery); }
void Set(Zyvo::Shell::HiddenObjectsList& x) {
    Change(x._buttonPoolSize);
    Change(x._buttonBlueprint);
    Change(x._buttonParent);
}
std::string Read(const Zyvo::Shell::HiddenObjectsList& x) {
    return SettingsText(x._buttonPoolSize, x._buttonBlueprint, x._buttonParent);
}
void Set(Zyvo::Shell::ImageGallery& x) {
    Change(x._galleryType);
    Change(x._content);
    Change(x._galleryElement);
}
std::string Read(const Zyvo::Shell::ImageGallery& x) {
    return SettingsText(x._galleryType, x._content, x._galleryElement);
}
void Set(Zyvo::Shell::KeyInputField& x) {
    Change(x.keyCodes);
    Change(x._inputField);
}
std::string Read(const Zyvo::Shell::KeyInputField& x) { return SettingsText(x.keyCodes, x._inputField); }
// Covers the seven fields shared by menus. ObjectSubMenu, SettingsMenu and SessionRootMenu call it
// directly, and DesktopMenu and WristMenu reach it through SessionRootMenu, so one edit here
// changes what is checked for every one of them.
void Set(Zyvo::Shell::MenuBase& x) {
    Change(x._canvasGroup);
    Change(x._submenuTogglesParent);
    Change(x._extraMenuElements);
    Change(x._defaultSelectedSubmenuToggle);
    // The last selected toggle counts as a setting just like the default one: a clone has to carry
    // over both values, and they are altered separately so that losing either shows in the text.
    Change(x._lastSelectedSubmenuToggle);
    Change(x._openCloseAnimationTime);
    // ParentMenu belongs to the menu itself. Buttons and toggles have a separate _parentMenu
    // field, which the MenuButtonBase and MenuToggleBase pairs handle.
    Change(x.ParentMenu);
}
std::string Read(const Zyvo::Shell::MenuBase& x) {
    return SettingsText(x._canvasGroup, x._submenuTogglesParent, x._extraMenuElements,
                        x._defaultSelectedSubmenuToggle, x._lastSelectedSubmenuToggle,
                        x._openCloseAnimationTime, x.ParentMenu);
}
void Set(Zyvo::Shell::ModeratorExclusiveText& x) { Change(x._text); }
std::string Read(const Zyvo::Shell::ModeratorExclusiveText& x) { return SettingsText(x._text); }
void Set(Zyvo::Shell::VRKeyboard& x) {
    Change(x._buttonsParent);
    Change(x._shiftButton);
    Change(x._backspace);
    Change(x._space);
    Change(x._newLine);
}
std::string Read(const Zyvo::Shell::VRKeyboard& x) {
    return SettingsText(x._buttonsParent, x._shiftButton, x._backspace, x._space, x._newLine);
}
// The twelve fields here are the common part of three probes. With their own fields added,
// HololensUIController comes to 13, UIController to 14 and VR_UIController to 15. This type is not
// in the test's list itself, so those three entries are what exercises it.
void Set(Zyvo::Shell::BaseUIController& x) {
    Change(x._worldCanvas);
    Change(x._mainUIPanel);
    Change(x._normalButtonCover);
    Change(x._selectButtonColor);
    Change(x._loadingScreen);
    Change(x._loadingScreenCanvasGroup);
    Change(x._loadingText);
    Change(x._hourglass);
    Change(x._downloadPanel);
    Change(x._downloadProgressText);
    Change(x._downloadSlider);
    Change(x._reconnectPanel);
}
std::string Read(const Zyvo::Shell::BaseUIController& x) {
    return SettingsText(x._worldCanvas, x._mainUIPanel, x._normalButtonCover, x._selectButtonColor,
                        x._loadingScreen, x._loadingScreenCanvasGroup, x._loadingText, x._hourglass,
                        x._downloadPanel, x._downloadProgressText, x._downloadSlider, x._reconnectPanel);
}
void Set(Zyvo::Shell::CustomTouchInput& x) {
    Change(x._hoverDistance);
    Change(x._canvases);
}
std::string Read(const Zyvo::Shell::CustomTouchInput& x) {
    return SettingsText(x._hoverDistance, x._canvases);
}
void Set(Zyvo::Shell::CustomTouchPointer& x) {
    Change(x.ControllerSide);
    Change(x._eventCameraTransform);
    Change(x._cursor);
    Change(x._cursorImage);
    Change(x._normalColor);
    Change(x._pressedColor);
}
std::string Read(const Zyvo::Shell::CustomTouchPointer& x) {
    return SettingsText(x.ControllerSide, x._eventCameraTransform, x._cursor, x._cursorImage, x._normalColor,
                        x._pressedColor);
}
void Set(Zyvo::Shell::DarkRoom& x) {
    Change(x._renderer);
    Change(x._colorPropertyName);
}
std::string Read(const Zyvo::Shell::DarkRoom& x) { return SettingsText(x._renderer, x._colorPropertyName); }
// deltaTime is held to the same rule as a configured value: whatever the blueprint holds when it
// is cloned must also be read from the clone.
void Set(Zyvo::Shell::FPSDisplay& x) { Change(x.deltaTime); }
std::string Read(const Zyvo::Shell::FPSDisplay& x) { return SettingsText(x.deltaTime); }
void Set(Zyvo::Shell::RenderResolution& x) {
    Change(x.ResolutionScale);
    Change(x.FoveatedRendering);
    Change(x.FRLevel);
    Change(x.FixPhysics);
}
std::string Read(const Zyvo::Shell::RenderResolution& x) {
    return SettingsText(x.ResolutionScale, x.FoveatedRendering, x.FRLevel, x.FixPhysics);
}
// Used in two ways: directly by the probe for ToolkitPolicyList, and as the base step of the
// VRPolicyList pair. It has to stay above that pair so that the call there can find it.
void Set(Zyvo::Shell::ToolkitPolicyList& x) {
    Change(x.operation);
    Change(x.checkType);
    Change(x.identifiers);
}
std::string Read(const Zyvo::Shell::ToolkitPolicyList& x) {
    return SettingsText(x.operation, x.checkType, x.identifiers);
}
void Set(Zyvo::Shell::UIRotator& x) { Change(x.rotationSpeed); }
std::string Read(const Zyvo::Shell::UIRotator& x) { return SettingsText(x.rotationSpeed); }
void Set(Zyvo::Shell::CollabHololensPlayer& x) {
    // The cast selects the base overload. A plain Set(x) would match this very function best,
    // since x is exactly its parameter type, and would call itself without end. The same holds for
    // every cast of this kind below, in Set and in Read.
    Set(static_cast<Zyvo::Shell::CollabConnectedEntityBase&>(x));
    Change(x._headMeshObject);
}
std::string Read(const Zyvo::Shell::CollabHololensPlayer& x) {
    // The base text comes first and this type's own text is appended to it, so one string covers
    // the whole chain: four base fields and then _headMeshObject. A difference in any of the five
    // parts makes the blueprint's and the clone's strings differ.
    return Read(static_cast<const Zyvo::Shell::CollabConnectedEntityBase&>(x)) +
           SettingsText(x._headMeshObject);
}
void Set(Zyvo::Shell::CollabStandalonePlayer& x) {
    Set(static_cast<Zyvo::Shell::CollabConnectedEntityBase&>(x));
    Change(x._model);
}
std::string Read(const Zyvo::Shell::CollabStandalonePlayer& x) {
    return Read(static_cast<const Zyvo::Shell::CollabConnectedEntityBase&>(x)) + SettingsText(x._model);
}
// Adds seven fields to the four from the base, eleven in total. _headMeshObject is listed here as
// well as in the CollabHololensPlayer pair because the shared base overload does not handle it.
void Set(Zyvo::Shell::CollabVRPlayer& x) {
    Set(static_cast<Zyvo::Shell::CollabConnectedEntityBase&>(x));
    Change(x._headMeshObject);
    Change(x._leftControllerObject);
    Change(x._rightControllerObject);
    Change(x._leftHandsController);
    Change(x._rightHandsController);
    Change(x._wristMenu);
    Change(x._spectatorPoints);
}
std::string Read(const Zyvo::Shell::CollabVRPlayer& x) {
    return Read(static_cast<const Zyvo::Shell::CollabConnectedEntityBase&>(x)) +
           SettingsText(x._headMeshObject, x._leftControllerObject, x._rightControllerObject,
                        x._leftHandsController, x._rightHandsController, x._wristMenu, x._spectatorPoints);
}
// Three fields come from NonXRController and eight are added here, six of them movement keys. The
// up and down keys have no counterpart in the CombinedMouseLookAndCameraMove pair, which handles
// four keys under different names and shares nothing with this one.
void Set(Zyvo::Shell::DesktopController& x) {
    Set(static_cast<Zyvo::Shell::NonXRController&>(x));
    Change(x._playerRotationMultiplier);
    Change(x._playerMoveMultiplier);
    Change(x._moveForwardKey);
    Change(x._moveLeftKey);
    Change(x._moveBackwardKey);
    Change(x._moveRightKey);
    Change(x._moveUpKey);
    Change(x._moveDownKey);
}
std::string Read(const Zyvo::Shell::DesktopController& x) {
    return Read(static_cast<const Zyvo::Shell::NonXRController&>(x)) +
           SettingsText(x._playerRotationMultiplier, x._playerMoveMultiplier, x._moveForwardKey,
                        x._moveLeftKey, x._moveBackwardKey, x._moveRightKey, x._moveUpKey, x._moveDownKey);
}
// The mobile, spatial and VR interaction managers are registered with NoSettings, so this is the
// one interaction manager with a pair. If a setting were to move into a base they share, that base
// would need its own overloads, a call to them from here, and Probe entries in place of the
// NoSettings ones.
void Set(Zyvo::Shell::DesktopInteractionManager& x) {
    Change(x._clickableItem);
    Change(x._cursorOffset);
}
std::string Read(const Zyvo::Shell::DesktopInteractionManager& x) {
    return SettingsText(x._clickableItem, x._cursorOffset);
}
// The two player multipliers also appear in the DesktopController pair. They are not part of the
// NonXRController overload, so each controller has to list them itself; dropping them here would
// leave the mobile values unchecked even though the desktop ones still are.
void Set(Zyvo::Shell::MobileController& x) {
    Set(static_cast<Zyvo::Shell::NonXRController&>(x));
    Change(x._arSession);
    Change(x._arCamera);
    Change(x._useARButton);
    Change(x._playerRotationMultiplier);
    Change(x._playerMoveMultiplier);
    Change(x._movementJoystick);
}
std::string Read(const Zyvo::Shell::MobileController& x) {
    return Read(static_cast<const Zyvo::Shell::NonXRController&>(x)) +
           SettingsText(x._arSession, x._arCamera, x._useARButton, x._playerRotationMultiplier,
                        x._playerMoveMultiplier, x._movementJoystick);
}
// There is no shared overload for effects, so _DrawSimple and _type are repeated in the Highlight,
// Outline and Static pairs. A field added to all of these effects must be written into each pair,
// or put into a common overload that stands above them and is called from each.
void Set(Zyvo::Shell::HighlightEffect& x) {
    Change(x._HighlightMat);
    Change(x._DrawSimple);
    Change(x._type);
}
std::string Read(const Zyvo::Shell::HighlightEffect& x) {
    return SettingsText(x._HighlightMat, x._DrawSimple, x._type);
}
void Set(Zyvo::Shell::OutlineEffect& x) {
    Change(x._Outline_MultiPass);
    Change(x._Outline_SinglePass_FirstPass);
    Change(x._Outline_SinglePass_SecondPass);
    Change(x._DrawSimple);
    Change(x._outlineSize);
    Change(x._type);
}
std::string Read(const Zyvo::Shell::OutlineEffect& x) {
    return SettingsText(x._Outline_MultiPass, x._Outline_SinglePass_FirstPass,
                        x._Outline_SinglePass_SecondPass, x._DrawSimple, x._outlineSize, x._type);
}
// Unlike the other three effect pairs, this one names neither _DrawSimple nor _type and handles
// only the three fields below.
void Set(Zyvo::Shell::PositionIndicatorEffect& x) {
    Change(x._trackingObject);
    Change(x._detectAngle);
    Change(x._positionIndicatorMat);
}
std::string Read(const Zyvo::Shell::PositionIndicatorEffect& x) {
    return SettingsText(x._trackingObject, x._detectAngle, x._positionIndicatorMat);
}
void Set(Zyvo::Shell::StaticEffect& x) {
    Change(x._StaticOverlay);
    Change(x._DrawSimple);
    Change(x._StaticTex);
    Change(x._type);
}
std::string Read(const Zyvo::Shell::StaticEffect& x) {
    return SettingsText(x._StaticOverlay, x._DrawSimple, x._StaticTex, x._type);
}
// Besides being the first step for the derived buttons below, this overload is the fallback for a
// button that has no Set of its own. Overload resolution then converts the button to its nearest
// base with an overload, so Button and _parentMenu are still checked.
void Set(Zyvo::Shell::MenuButtonBase& x) {
    Change(x.Button);
    Change(x._parentMenu);
}
std::string Read(const Zyvo::Shell::MenuButtonBase& x) { return SettingsText(x.Button, x._parentMenu); }
// Plays the same part for toggles as the MenuButtonBase pair does for buttons. The difference is
// that MenuToggleBase is also listed in the test by itself, so its two fields are exercised
// directly as well as through MenuToggleSubMenu.
void Set(Zyvo::Shell::MenuToggleBase& x) {
    Change(x.Toggle);
    Change(x._parentMenu);
}
std::string Read(const Zyvo::Shell::MenuToggleBase& x) { return SettingsText(x.Toggle, x._parentMenu); }
void Set(Zyvo::Shell::HololensUIController& x) {
    Set(static_cast<Zyvo::Shell::BaseUIController&>(x));
    Change(x._hololensMenu);
}
std::string Read(const Zyvo::Shell::HololensUIController& x) {
    return Read(static_cast<const Zyvo::Shell::BaseUIController&>(x)) + SettingsText(x._hololensMenu);
}
// This type and TLS_Letterset3DTextField each expose a field called _text, yet each has its own
// pair. The static type of the argument decides which one runs, so both probes work on their own
// type's field.
void Set(Zyvo::Shell::TLS_LettersetTextField& x) { Change(x._text); }
std::string Read(const Zyvo::Shell::TLS_LettersetTextField& x) { return SettingsText(x._text); }
void Set(Zyvo::Shell::TLS_Letterset3DTextField& x) { Change(x._text); }
std::string Read(const Zyvo::Shell::TLS_Letterset3DTextField& x) { return SettingsText(x._text); }
void Set(Zyvo::Shell::UIController& x) {
    Set(static_cast<Zyvo::Shell::BaseUIController&>(x));
    Change(x._desktopMenu);
    Change(x._mobileMenu);
}
std::string Read(const Zyvo::Shell::UIController& x) {
    return Read(static_cast<const Zyvo::Shell::BaseUIController&>(x)) +
           SettingsText(x._desktopMenu, x._mobileMenu);
}
void Set(Zyvo::Shell::VR_UIController& x) {
    Set(static_cast<Zyvo::Shell::BaseUIController&>(x));
    Change(x._vrCanvasParentTransform);
    Change(x._vrCanvasPositionOnPlayer);
    Change(x._darkroomBlueprint);
}
std::string Read(const Zyvo::Shell::VR_UIController& x) {
    return Read(static_cast<const Zyvo::Shell::BaseUIController&>(x)) +
           SettingsText(x._vrCanvasParentTransform, x._vrCanvasPositionOnPlayer, x._darkroomBlueprint);
}
// VRCollabcheckType is separate from the checkType handled in the base step. Both are altered and
// both appear in the text, so a clone that kept just one of them would give a different string.
void Set(Zyvo::Shell::VRPolicyList& x) {
    Set(static_cast<Zyvo::Shell::ToolkitPolicyList&>(x));
    Change(x.VRCollabcheckType);
}
std::string Read(const Zyvo::Shell::VRPolicyList& x) {
    return Read(static_cast<const Zyvo::Shell::ToolkitPolicyList&>(x)) + SettingsText(x.VRCollabcheckType);
}
// Pattern for a button with its own settings: run the MenuButtonBase step, then alter what this
// type adds. Leaving out the first line would still compile, but Button and _parentMenu would keep
// their starting values and their copying would no longer be put to the test.
void Set(Zyvo::Shell::CreatePhotoButton& x) {
    Set(static_cast<Zyvo::Shell::MenuButtonBase&>(x));
    Change(x._cameraSubMenu);
}
std::string Read(const Zyvo::Shell::CreatePhotoButton& x) {
    return Read(static_cast<const Zyvo::Shell::MenuButtonBase&>(x)) + SettingsText(x._cameraSubMenu);
}
void Set(Zyvo::Shell::SelectImageButton& x) {
    Set(static_cast<Zyvo::Shell::MenuButtonBase&>(x));
    Change(x._galleryPanel);
}
std::string Read(const Zyvo::Shell::SelectImageButton& x) {
    return Read(static_cast<const Zyvo::Shell::MenuButtonBase&>(x)) + SettingsText(x._galleryPanel);
}
void Set(Zyvo::Shell::CreateViewButton& x) {
    Set(static_cast<Zyvo::Shell::MenuButtonBase&>(x));
    Change(x._gallery);
}
std::string Read(const Zyvo::Shell::CreateViewButton& x) {
    return Read(static_cast<const Zyvo::Shell::MenuButtonBase&>(x)) + SettingsText(x._gallery);
}
void Set(Zyvo::Shell::EnlargedImageButton& x) {
    Set(static_cast<Zyvo::Shell::MenuButtonBase&>(x));
    Change(x._image);
    Change(x._gallery);
}
std::string Read(const Zyvo::Shell::EnlargedImageButton& x) {
    return Read(static_cast<const Zyvo::Shell::MenuButtonBase&>(x)) + SettingsText(x._image, x._gallery);
}
// Index is altered along with the two images, so an element's position value has to survive
// cloning too. With Button and _parentMenu from the base step, the text covers five fields.
void Set(Zyvo::Shell::GalleryElement& x) {
    Set(static_cast<Zyvo::Shell::MenuButtonBase&>(x));
    Change(x.Index);
    Change(x.rawImage);
    Change(x._overlayImage);
}
std::string Read(const Zyvo::Shell::GalleryElement& x) {
    return Read(static_cast<const Zyvo::Shell::MenuButtonBase&>(x)) +
           SettingsText(x.Index, x.rawImage, x._overlayImage);
}
void Set(Zyvo::Shell::MenuToggleSubMenu& x) {
    Set(static_cast<Zyvo::Shell::MenuToggleBase&>(x));
    Change(x._subMenu);
}
std::string Read(const Zyvo::Shell::MenuToggleSubMenu& x) {
    return Read(static_cast<const Zyvo::Shell::MenuToggleBase&>(x)) + SettingsText(x._subMenu);
}
// Four fields are added to the seven from MenuBase. _removeSelectedCullObject here is a field of
// the menu; the type RemoveSelectedCullObject has a separate entry in the test's list.
void Set(Zyvo::Shell::ObjectSubMenu& x) {
    Set(static_cast<Zyvo::Shell::MenuBase&>(x));
    Change(x._selectedObjectText);
    Change(x._openCreateNoteMenuButton);
    Change(x._resetObjectButton);
    Change(x._removeSelectedCullObject);
}
std::string Read(const Zyvo::Shell::ObjectSubMenu& x) {
    return Read(static_cast<const Zyvo::Shell::MenuBase&>(x)) +
           SettingsText(x._selectedObjectText, x._openCreateNoteMenuButton, x._resetObjectButton,
                        x._removeSelectedCullObject);
}
void Set(Zyvo::Shell::ShowRoomButton& x) {
    Set(static_cast<Zyvo::Shell::MenuButtonBase&>(x));
    Change(x._toShowroomGraphic);
    Change(x._exitShowroomGraphic);
}
std::string Read(const Zyvo::Shell::ShowRoomButton& x) {
    return Read(static_cast<const Zyvo::Shell::MenuButtonBase&>(x)) +
           SettingsText(x._toShowroomGraphic, x._exitShowroomGraphic);
}
void Set(Zyvo::Shell::QuitButton& x) {
    Set(static_cast<Zyvo::Shell::MenuButtonBase&>(x));
    Change(x._quitText);
}
std::string Read(const Zyvo::Shell::QuitButton& x) {
    return Read(static_cast<const Zyvo::Shell::MenuButtonBase&>(x)) + SettingsText(x._quitText);
}
// This is the middle of a three-step chain and its position matters. It must follow the MenuBase
// pair and precede the DesktopMenu and WristMenu pairs: if it were declared after them, their cast
// calls would settle on the MenuBase overload, and the five fields below would silently drop out
// of both probes.
void Set(Zyvo::Shell::SessionRootMenu& x) {
    Set(static_cast<Zyvo::Shell::MenuBase&>(x));
    Change(x._createNoteMenu);
    Change(x._objectMenuToggle);
    Change(x._objectMenu);
    Change(x._notesMenuToggle);
    Change(x._participantsSubmenu);
}
std::string Read(const Zyvo::Shell::SessionRootMenu& x) {
    return Read(static_cast<const Zyvo::Shell::MenuBase&>(x)) +
           SettingsText(x._createNoteMenu, x._objectMenuToggle, x._objectMenu, x._notesMenuToggle,
                        x._participantsSubmenu);
}
// Eight fields on top of the seven from MenuBase. The six direction inputs are listed one by one,
// so a further input needs its own entry here and in Read.
void Set(Zyvo::Shell::SettingsMenu& x) {
    Set(static_cast<Zyvo::Shell::MenuBase&>(x));
    Change(x._microphoneDropdown);
    Change(x._environmentDropdown);
    Change(x._forwardInput);
    Change(x._leftInput);
    Change(x._rightInput);
    Change(x._backwardInput);
    Change(x._upInput);
    Change(x._downInput);
}
std::string Read(const Zyvo::Shell::SettingsMenu& x) {
    return Read(static_cast<const Zyvo::Shell::MenuBase&>(x)) +
           SettingsText(x._microphoneDropdown, x._environmentDropdown, x._forwardInput, x._leftInput,
                        x._rightInput, x._backwardInput, x._upInput, x._downInput);
}
void Set(Zyvo::Shell::ShiftButton& x) {
    Set(static_cast<Zyvo::Shell::MenuButtonBase&>(x));
    Change(x._shiftGraphic);
    Change(x._shiftLockGraphic);
}
std::string Read(const Zyvo::Shell::ShiftButton& x) {
    return Read(static_cast<const Zyvo::Shell::MenuButtonBase&>(x)) +
           SettingsText(x._shiftGraphic, x._shiftLockGraphic);
}
void Set(Zyvo::Shell::SpectatorModeButton& x) {
    Set(static_cast<Zyvo::Shell::MenuButtonBase&>(x));
    Change(x._firstPersonGraphic);
    Change(x._thirdPersonGraphic);
}
std::string Read(const Zyvo::Shell::SpectatorModeButton& x) {
    return Read(static_cast<const Zyvo::Shell::MenuButtonBase&>(x)) +
           SettingsText(x._firstPersonGraphic, x._thirdPersonGraphic);
}
void Set(Zyvo::Shell::UseARButton& x) {
    Set(static_cast<Zyvo::Shell::MenuButtonBase&>(x));
    Change(x._mobileController);
    Change(x._arGraphic);
    Change(x._nonARGraphic);
}
std::string Read(const Zyvo::Shell::UseARButton& x) {
    return Read(static_cast<const Zyvo::Shell::MenuButtonBase&>(x)) +
           SettingsText(x._mobileController, x._arGraphic, x._nonARGraphic);
}
// The index is this type's only addition, but it still needs a pair of its own. Without one, the
// probe would compile against the MenuButtonBase overload and the index would go unchecked. The
// same reason applies to the three pairs that follow.
void Set(Zyvo::Shell::CSPlaneButton& x) {
    Set(static_cast<Zyvo::Shell::MenuButtonBase&>(x));
    Change(x._buttonPlaneIndex);
}
std::string Read(const Zyvo::Shell::CSPlaneButton& x) {
    return Read(static_cast<const Zyvo::Shell::MenuButtonBase&>(x)) + SettingsText(x._buttonPlaneIndex);
}
void Set(Zyvo::Shell::CSSphereButton& x) {
    Set(static_cast<Zyvo::Shell::MenuButtonBase&>(x));
    Change(x._buttonSphereIndex);
}
std::string Read(const Zyvo::Shell::CSSphereButton& x) {
    return Read(static_cast<const Zyvo::Shell::MenuButtonBase&>(x)) + SettingsText(x._buttonSphereIndex);
}
// _buttonPlaneIndex is also a field name in the CSPlaneButton pair, but this pair goes straight to
// MenuButtonBase and handles its own type's field. The two sphere buttons are arranged in the same
// way.
void Set(Zyvo::Shell::RemoveCullPlaneButton& x) {
    Set(static_cast<Zyvo::Shell::MenuButtonBase&>(x));
    Change(x._buttonPlaneIndex);
}
std::string Read(const Zyvo::Shell::RemoveCullPlaneButton& x) {
    return Read(static_cast<const Zyvo::Shell::MenuButtonBase&>(x)) + SettingsText(x._buttonPlaneIndex);
}
void Set(Zyvo::Shell::RemoveCullSphereButton& x) {
    Set(static_cast<Zyvo::Shell::MenuButtonBase&>(x));
    Change(x._buttonSphereIndex);
}
std::string Read(const Zyvo::Shell::RemoveCullSphereButton& x) {
    return Read(static_cast<const Zyvo::Shell::MenuButtonBase&>(x)) + SettingsText(x._buttonSphereIndex);
}
// The cast goes to SessionRootMenu, not to MenuBase, so each level adds its part in turn: seven
// fields from MenuBase, five from SessionRootMenu and two here, 14 in all. Casting directly to
// MenuBase would skip the middle five.
void Set(Zyvo::Shell::DesktopMenu& x) {
    Set(static_cast<Zyvo::Shell::SessionRootMenu&>(x));
    Change(x._spectatorUI);
    Change(x._currentlySpectatedPlayer);
}
std::string Read(const Zyvo::Shell::DesktopMenu& x) {
    return Read(static_cast<const Zyvo::Shell::SessionRootMenu&>(x)) +
           SettingsText(x._spectatorUI, x._currentlySpectatedPlayer);
}
void Set(Zyvo::Shell::ImagePreviewButton& x) {
    Set(static_cast<Zyvo::Shell::MenuButtonBase&>(x));
    Change(x._rawImage);
    Change(x._removeImage);
}
std::string Read(const Zyvo::Shell::ImagePreviewButton& x) {
    return Read(static_cast<const Zyvo::Shell::MenuButtonBase&>(x)) +
           SettingsText(x._rawImage, x._removeImage);
}
// The longest chain in the file: twelve fields arrive through SessionRootMenu and ten are added
// here, giving 22. The two canvas heights and the two idle values are plain members of the list
// like the rest, so each must survive cloning separately.
void Set(Zyvo::Shell::WristMenu& x) {
    Set(static_cast<Zyvo::Shell::SessionRootMenu&>(x));
    Change(x._canvas);
    Change(x._canvasHeightNormal);
    Change(x._canvasHeightSubmenu);
    Change(x._playerPointer);
    Change(x._idleAlpha);
    Change(x._idleAlphaDistance);
    Change(x._keyboard);
    Change(x._menuToggle);
    Change(x._pedestalBtn);
    Change(x._videoPanelBtn);
}
std::string Read(const Zyvo::Shell::WristMenu& x) {
    return Read(static_cast<const Zyvo::Shell::SessionRootMenu&>(x)) +
           SettingsText(x._canvas, x._canvasHeightNormal, x._canvasHeightSubmenu, x._playerPointer,
                        x._idleAlpha, x._idleAlphaDistance, x._keyboard, x._menuToggle, x._pedestalBtn,
                        x._videoPanelBtn);
}

// Which Set and Read run is fixed at compile time by T, not by the object's runtime type. A T
// without its own pair uses that of its nearest base, and a T with no matching base does not
// compile. The consequence for maintenance is that a derived type gaining its first own field
// still builds without a new pair, and that field is then not checked. Overloads must also stay
// above this template: they are in the unnamed namespace, so one declared below it is not found
// for T.
template <class T>
SettingsProbe Probe() {
    // The lambdas give pairs with different parameter types one common signature. static_cast does
    // no runtime check, so the component passed in must really be a T; the type name stored in the
    // same probe is what identifies the right component. Neither lambda captures anything, so a
    // probe does not depend on the lifetime of locals here.
    return {T::StaticType().FullName(), [](Component& c) { Set(static_cast<T&>(c)); },
            [](const Component& c) { return Read(static_cast<const T&>(c)); }, Surroundings<T>()};
}
// Needs no overload for T and so compiles for any type that offers StaticType and Surroundings.
// That also means the compiler does not object if T does have settings. When such a type, or one
// of its bases, gains a field, its entry in the list has to change to Probe.
template <class T>
SettingsProbe NoSettings() {
    // The two empty initialisers stand where Probe puts its lambdas to alter and to read. The name
    // is still filled in, so the component counts as accounted for, and its surroundings are still
    // supplied.
    return {T::StaticType().FullName(), {}, {}, Surroundings<T>()};
}

}  // namespace

// Each shell component's public settings, changed on a blueprint, read the same in its clone; a new
// component fails here until it has a probe (Probe when it or a base has settings, else NoSettings).
TEST(CloneSettings, EveryShellComponentKeepsItsSettingsInAClone) {
    // Declared first, so it is destroyed last, after the targets and the probes. The probes are
    // also built while both of the other objects exist, which matters because each entry calls
    // Surroundings as the list is filled.
    Testing::World world;
    Zyvo::Shell::Testing::CloneTargets targets;
    // Several entries have no pair named after them, among them AssembleButton, ReconnectButton,
    // VRMenu and VRMenuButton; these rely on a base type's overload. Bases such as MenuBase,
    // MenuButtonBase and SessionRootMenu are left out and are exercised through their derived
    // types. Six entries use NoSettings. A new component needs one line here, plus a Set and Read
    // pair if it adds fields of its own.
    std::vector<SettingsProbe> probes = {
        Probe<Zyvo::Shell::CollabHandsController>(),
        Probe<Zyvo::Shell::CollabHololensPlayer>(),
        Probe<Zyvo::Shell::CollabStandalonePlayer>(),
        Probe<Zyvo::Shell::CollabVRPlayer>(),
        Probe<Zyvo::Shell::CombinedMouseLookAndCameraMove>(),
        Probe<Zyvo::Shell::ControllerMeshHandler>(),
        Probe<Zyvo::Shell::DesktopController>(),
        Probe<Zyvo::Shell::DesktopInteractionManager>(),
        NoSettings<Zyvo::Shell::HandGrabCollisionTrigger>(),
        Probe<Zyvo::Shell::HandsController>(),
        Probe<Zyvo::Shell::HandGrabCollisionController>(),
        Probe<Zyvo::Shell::HololensReferenceAssigner>(),
        Probe<Zyvo::Shell::MobileController>(),
        NoSettings<Zyvo::Shell::MobileInteractionManager>(),
        NoSettings<Zyvo::Shell::Spatial_InteractionManager>(),
        Probe<Zyvo::Shell::TeleportCursor>(),
        Probe<Zyvo::Shell::CustomStraightPointerRenderer>(),
        Probe<Zyvo::Shell::TouchJoystick>(),
        Probe<Zyvo::Shell::VRCanTeleportOnAssigner>(),
        NoSettings<Zyvo::Shell::VRInteractionManager>(),
        Probe<Zyvo::Shell::VRReferenceAssigner>(),
        Probe<Zyvo::Shell::ZyvoHandController>(),
        Probe<Zyvo::Shell::EffectManager>(),
        Probe<Zyvo::Shell::HighlightEffect>(),
        Probe<Zyvo::Shell::OutlineEffect>(),
        Probe<Zyvo::Shell::PositionIndicatorEffect>(),
        Probe<Zyvo::Shell::StaticEffect>(),
        Probe<Zyvo::Shell::CreatePhotoButton>(),
        Probe<Zyvo::Shell::TakeScreenShotBtn>(),
        Probe<Zyvo::Shell::RecordVideoButton>(),
        Probe<Zyvo::Shell::SelectImageButton>(),
        Probe<Zyvo::Shell::CameraToolWindow>(),
        Probe<Zyvo::Shell::CreateViewButton>(),
        Probe<Zyvo::Shell::CSPlaneButton>(),
        Probe<Zyvo::Shell::CSSphereButton>(),
        Probe<Zyvo::Shell::RemoveCullPlaneButton>(),
        Probe<Zyvo::Shell::RemoveCullSphereButton>(),
        Probe<Zyvo::Shell::RemoveAllCSButton>(),
        Probe<Zyvo::Shell::CustomDropdown>(),
        Probe<Zyvo::Shell::DesktopMenu>(),
        Probe<Zyvo::Shell::ExtendedButton>(),
        Probe<Zyvo::Shell::ExtendedToggle>(),
        Probe<Zyvo::Shell::EnlargedImageButton>(),
        Probe<Zyvo::Shell::ImagePreviewButton>(),
        Probe<Zyvo::Shell::GoToView>(),
        Probe<Zyvo::Shell::HiddenObjectsList>(),
        Probe<Zyvo::Shell::GalleryElement>(),
        Probe<Zyvo::Shell::ImageGallery>(),
        Probe<Zyvo::Shell::KeyInputField>(),
        Probe<Zyvo::Shell::MenuToggleBase>(),
        Probe<Zyvo::Shell::MenuToggleSubMenu>(),
        Probe<Zyvo::Shell::ModeratorExclusiveText>(),
        Probe<Zyvo::Shell::AssembleButton>(),
        Probe<Zyvo::Shell::DisassembleButton>(),
        Probe<Zyvo::Shell::ResetObjectButton>(),
        Probe<Zyvo::Shell::GrabButton>(),
        Probe<Zyvo::Shell::RemoveSelectedCullObject>(),
        Probe<Zyvo::Shell::ShowHideObjectToggle>(),
        Probe<Zyvo::Shell::ObjectSubMenu>(),
        Probe<Zyvo::Shell::GatherAllButton>(),
        Probe<Zyvo::Shell::UnhideLastObjectButton>(),
        Probe<Zyvo::Shell::UnhideAllObjectsButton>(),
        Probe<Zyvo::Shell::ShowRoomButton>(),
        Probe<Zyvo::Shell::ReconnectButton>(),
        Probe<Zyvo::Shell::QuitButton>(),
        Probe<Zyvo::Shell::SettingsMenu>(),
        Probe<Zyvo::Shell::ShiftButton>(),
        Probe<Zyvo::Shell::VRKeyboard>(),
        Probe<Zyvo::Shell::VRMenu>(),
        Probe<Zyvo::Shell::VRMenuButton>(),
        Probe<Zyvo::Shell::SpectatorModeButton>(),
        Probe<Zyvo::Shell::StopSpectatingButton>(),
        Probe<Zyvo::Shell::UseARButton>(),
        Probe<Zyvo::Shell::WristMenu>(),
        Probe<Zyvo::Shell::CustomTouchInput>(),
        Probe<Zyvo::Shell::CustomTouchPointer>(),
        Probe<Zyvo::Shell::DarkRoom>(),
        NoSettings<Zyvo::Shell::HapticSelectable>(),
        Probe<Zyvo::Shell::HololensUIController>(),
        Probe<Zyvo::Shell::TLS_LettersetTextField>(),
        Probe<Zyvo::Shell::TLS_Letterset3DTextField>(),
        Probe<Zyvo::Shell::UIController>(),
        Probe<Zyvo::Shell::VR_UIController>(),
        Probe<Zyvo::Shell::FPSDisplay>(),
        Probe<Zyvo::Shell::RenderResolution>(),
        NoSettings<Zyvo::Shell::SettingsManager>(),
        Probe<Zyvo::Shell::ToolkitPolicyList>(),
        Probe<Zyvo::Shell::UIRotator>(),
        Probe<Zyvo::Shell::VRPolicyList>(),
    };
    // The first argument limits the check to names under Zyvo.Shell, and its closing dot keeps out
    // a namespace that merely starts with the same letters. The test helpers' prefix falls under
    // it as well, which is why it is passed separately; no probe above belongs to it.
    Testing::ExpectSettingsSurviveInstantiate("Zyvo.Shell.", probes, {"Zyvo.Shell.Testing."});
}
