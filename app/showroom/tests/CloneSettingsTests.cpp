/*
 * Checks that cloning a blueprint carries over the settings of the showroom, room and replay
 * components. A component with settings has a pair of overloads, where Set gives its fields new
 * values and Read turns the same fields into one text. Probe wraps such a pair into a table entry
 * that works on plain Component references, and NoSettings makes an entry for a type with nothing
 * to compare. The test at the end lists the entries and hands the table to the engine's clone
 * check, once for each of two type name prefixes.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "app/collaboration/BecomeTheMaster.hpp"
#include "app/collaboration/CollabInteractableObject.hpp"
#include "app/collaboration/CollabInteractableObjectBase.hpp"
#include "app/collaboration/CollabNetworkManager.hpp"
#include "app/collaboration/CollabNetworkTransform.hpp"
#include "app/collaboration/CollabPointerBehaviour.hpp"
#include "app/collaboration/CollabTypeSerializer.hpp"
#include "app/collaboration/MeetingUsersList.hpp"
#include "app/collaboration/NestedInteractableObject.hpp"
#include "app/collaboration/NestedObjectRoot.hpp"
#include "app/collaboration/PointerBehaviour.hpp"
#include "app/collaboration/RelayVoiceManager.hpp"
#include "app/collaboration/ToggleMicrophone.hpp"
#include "app/collaboration/ToggleMicrophoneOthers.hpp"
#include "app/collaboration/UserUIElement.hpp"
#include "app/shell/tests/CloneProbes.hpp"
#include "app/showroom/AquarindFlushScenario.hpp"
#include "app/showroom/AssetBundleManager.hpp"
#include "app/showroom/ChillboreCutPipeScenario.hpp"
#include "app/showroom/CloneableGrabObject.hpp"
#include "app/showroom/CollabInteractionManager.hpp"
#include "app/showroom/DemonstrationProps.hpp"
#include "app/showroom/EnvironmentManager.hpp"
#include "app/showroom/InformationInteractable.hpp"
#include "app/showroom/IngameEditorMgr.hpp"
#include "app/showroom/InteractionPointObject.hpp"
#include "app/showroom/MovieScreenInteractable.hpp"
#include "app/showroom/NetworkedClock.hpp"
#include "app/showroom/NetworkedGrabbableObject.hpp"
#include "app/showroom/OzmoExperienceUIController.hpp"
#include "app/showroom/PDFPresentation.hpp"
#include "app/showroom/PedestalMultiButtons.hpp"
#include "app/showroom/PlacableObject.hpp"
#include "app/showroom/PointsOfInterest.hpp"
#include "app/showroom/ReplayMenuElements.hpp"
#include "app/showroom/ShowroomButtonInput.hpp"
#include "app/showroom/TrekorerEnvironment.hpp"
#include "app/showroom/UpscaleModelViewer.hpp"
#include "app/showroom/ZyvoReplayManager.hpp"
#include "engine/testing/CloneCheck.hpp"
#include "engine/testing/World.hpp"

using namespace Zyvo::Engine;
using Testing::SettingsProbe;
using Testing::SettingsText;
using Zyvo::Shell::Testing::Change;
using Zyvo::Shell::Testing::Surroundings;

namespace {

// A field belongs in both functions of a pair. If it is in Set alone, its change is never looked
// at. If it is in Read alone, the text shows the value a fresh component has, which a clone that
// lost the field would show as well. Nothing in these functions notices a field that is missing
// from both, so a new setting has to be added by hand in two places.
void Set(Zyvo::Collaboration::BecomeTheMaster& x) {
    Change(x.hostRoles);
    Change(x.anyMemberMayBecomeMaster);
}
// The texts of blueprint and clone come from the same Read, so the order of the arguments does not
// change the outcome as long as each field is there. The const reference keeps the reading from
// altering what is compared.
std::string Read(const Zyvo::Collaboration::BecomeTheMaster& x) {
    return SettingsText(x.hostRoles, x.anyMemberMayBecomeMaster);
}
// This base has no entry of its own in the table of probes. Its pair is reached through those of
// CollabInteractableObject and NestedInteractableObject, which call it before they handle their
// own field.
void Set(Zyvo::Collaboration::CollabInteractableObjectBase& x) { Change(x._InteractableObject); }
std::string Read(const Zyvo::Collaboration::CollabInteractableObjectBase& x) {
    return SettingsText(x._InteractableObject);
}
// The same two helpers serve fields of different kinds: Change writes through its argument, and
// SettingsText takes any number of fields at once. A field of a type they do not accept stops the
// build here rather than failing in the test.
void Set(Zyvo::Collaboration::CollabNetworkManager& x) {
    Change(x.Loglevel);
    Change(x._nameplateHeight);
    Change(x._nameplateBlueprint);
    Change(x._playerColors);
    Change(x._teleportRadialDistance);
    Change(x._teleportRadialAngle);
    Change(x._voiceManager);
}
std::string Read(const Zyvo::Collaboration::CollabNetworkManager& x) {
    return SettingsText(x.Loglevel, x._nameplateHeight, x._nameplateBlueprint, x._playerColors,
                        x._teleportRadialDistance, x._teleportRadialAngle, x._voiceManager);
}
void Set(Zyvo::Collaboration::CollabNetworkTransform& x) { Change(x.InterpolationDelay); }
std::string Read(const Zyvo::Collaboration::CollabNetworkTransform& x) {
    return SettingsText(x.InterpolationDelay);
}
void Set(Zyvo::Collaboration::CollabPointerBehaviour& x) {
    Change(x._pointerBlueprint);
    Change(x._directionPointerTransform);
    // The mask is passed by its inner value and not as an object. Read below must use the same
    // form, and so must the pair for OzmoExperienceUIController, which has a mask of its own.
    Change(x._pointerLayerMask.value);
    Change(x._normalColor);
    Change(x._hitColor);
}
std::string Read(const Zyvo::Collaboration::CollabPointerBehaviour& x) {
    return SettingsText(x._pointerBlueprint, x._directionPointerTransform, x._pointerLayerMask.value,
                        x._normalColor, x._hitColor);
}
void Set(Zyvo::Collaboration::MeetingUsersList& x) {
    Change(x._userElementsParent);
    Change(x._nextPageButton);
    Change(x._previousPageButton);
    Change(x._pageText);
    Change(x._vrPlayerSprite);
    Change(x._hololensPlayerSprite);
    Change(x._spectatorSprite);
    Change(x._networkManager);
    Change(x._voiceManager);
}
std::string Read(const Zyvo::Collaboration::MeetingUsersList& x) {
    return SettingsText(x._userElementsParent, x._nextPageButton, x._previousPageButton, x._pageText,
                        x._vrPlayerSprite, x._hololensPlayerSprite, x._spectatorSprite, x._networkManager,
                        x._voiceManager);
}
// The id is expected to be copied as it stands. A clone that gave itself a new root id would read
// differently from its blueprint and fail, so code that needs distinct ids has to assign them
// after cloning.
void Set(Zyvo::Collaboration::NestedObjectRoot& x) { Change(x._RootID); }
std::string Read(const Zyvo::Collaboration::NestedObjectRoot& x) { return SettingsText(x._RootID); }
void Set(Zyvo::Collaboration::PointerBehaviour& x) {
    Change(x._line);
    Change(x._point);
    Change(x._renderers);
}
std::string Read(const Zyvo::Collaboration::PointerBehaviour& x) {
    return SettingsText(x._line, x._point, x._renderers);
}
void Set(Zyvo::Collaboration::RelayVoiceManager& x) { Change(x._recorder); }
std::string Read(const Zyvo::Collaboration::RelayVoiceManager& x) { return SettingsText(x._recorder); }
// This class and ToggleMicrophoneOthers both have a field called _voiceManager, but the overload
// is chosen by class, so each needs a pair of its own.
void Set(Zyvo::Collaboration::ToggleMicrophone& x) { Change(x._voiceManager); }
std::string Read(const Zyvo::Collaboration::ToggleMicrophone& x) { return SettingsText(x._voiceManager); }
void Set(Zyvo::Collaboration::ToggleMicrophoneOthers& x) { Change(x._voiceManager); }
std::string Read(const Zyvo::Collaboration::ToggleMicrophoneOthers& x) {
    return SettingsText(x._voiceManager);
}
void Set(Zyvo::Collaboration::UserUIElement& x) {
    Change(x._background);
    Change(x._userIcon);
    Change(x._userName);
    Change(x._toggleMute);
    Change(x._gatherButton);
    Change(x._teleportButton);
    Change(x._spectateButton);
    // The actor number is compared like the references around it, so a clone starts with the
    // number of its blueprint. A clone meant for another actor has to be given its number
    // afterwards.
    Change(x.ActorNr);
}
std::string Read(const Zyvo::Collaboration::UserUIElement& x) {
    return SettingsText(x._background, x._userIcon, x._userName, x._toggleMute, x._gatherButton,
                        x._teleportButton, x._spectateButton, x.ActorNr);
}
void Set(Zyvo::Collaboration::AquarindFlushScenario& x) {
    Change(x._sFXVolume);
    Change(x._screenTrigger);
    // Several names here differ in a single digit. If Read named _aquarindvalve_01 twice and left
    // out _aquarindvalve_02, it would still compile and pass, but the second valve would no longer
    // be checked.
    Change(x._aquarindvalve_01);
    Change(x._aquarindvalve_02);
    Change(x._aquarindvalve_01_audiosource);
    Change(x._aquarindvalve_02_audiosource);
    Change(x._flushSFX);
    Change(x._arrowLR);
    Change(x._waterParticles);
    Change(x._flushScreen);
    Change(x._instructionTxt);
    Change(x._flushTxt);
    Change(x._resetTxt);
}
std::string Read(const Zyvo::Collaboration::AquarindFlushScenario& x) {
    return SettingsText(x._sFXVolume, x._screenTrigger, x._aquarindvalve_01, x._aquarindvalve_02,
                        x._aquarindvalve_01_audiosource, x._aquarindvalve_02_audiosource, x._flushSFX,
                        x._arrowLR, x._waterParticles, x._flushScreen, x._instructionTxt, x._flushTxt,
                        x._resetTxt);
}
void Set(Zyvo::Collaboration::ChillboreCutPipeScenario& x) {
    Change(x._rotationSpeed);
    Change(x._cutterInBox);
    Change(x._cutterOnPipe);
    Change(x._cutterBoxHighlight);
    Change(x._cutterOnPipeHighlight);
    Change(x._cutterOnPipeHandleHighlight);
    Change(x._cuttedPiece);
    Change(x._pickupCutterTxt);
    Change(x._attachCutterTxt);
    Change(x._touchHandleCutterTxt);
    Change(x._pickupCutterFromPipeTxt);
    Change(x._dropCutterToResetTxt);
    // The stored poses and angles are among the values a clone must keep. If Awake came to fill
    // one of them from the scene, the clone would work out a value of its own and the two texts
    // could differ, so that field would have to leave both functions.
    Change(x.initialPosCutterInBox);
    Change(x.initialRotCutterInBox);
    Change(x.initialPosCutterOnPipe);
    Change(x.initialRotCutterOnPipe);
    Change(x.startAngleCutter);
    Change(x.targetAngleCutter);
    Change(x.initialPosCutPiece);
    // The state counts as a setting too: a clone is expected to hold the state its blueprint is
    // in, not to begin again from the first one.
    Change(x.currentState);
}
std::string Read(const Zyvo::Collaboration::ChillboreCutPipeScenario& x) {
    return SettingsText(x._rotationSpeed, x._cutterInBox, x._cutterOnPipe, x._cutterBoxHighlight,
                        x._cutterOnPipeHighlight, x._cutterOnPipeHandleHighlight, x._cuttedPiece,
                        x._pickupCutterTxt, x._attachCutterTxt, x._touchHandleCutterTxt,
                        x._pickupCutterFromPipeTxt, x._dropCutterToResetTxt, x.initialPosCutterInBox,
                        x.initialRotCutterInBox, x.initialPosCutterOnPipe, x.initialRotCutterOnPipe,
                        x.startAngleCutter, x.targetAngleCutter, x.initialPosCutPiece, x.currentState);
}
void Set(Zyvo::Collaboration::CloneableGrabObject& x) {
    Change(x._grabbable);
    Change(x._rigidbody);
    // To this test _clone is a field like the others. It has nothing to do with the clone that the
    // test itself makes.
    Change(x._clone);
}
std::string Read(const Zyvo::Collaboration::CloneableGrabObject& x) {
    return SettingsText(x._grabbable, x._rigidbody, x._clone);
}
void Set(Zyvo::Collaboration::CollabInteractionManager& x) {
    Change(x._scrollSpeed);
    Change(x._scrollSleepThreshold);
    Change(x._teleportParticleBlueprint);
    Change(x._scrollMultiplier);
}
std::string Read(const Zyvo::Collaboration::CollabInteractionManager& x) {
    return SettingsText(x._scrollSpeed, x._scrollSleepThreshold, x._teleportParticleBlueprint,
                        x._scrollMultiplier);
}
void Set(Zyvo::Collaboration::ChangeColor& x) { Change(x.relayView); }
std::string Read(const Zyvo::Collaboration::ChangeColor& x) { return SettingsText(x.relayView); }
void Set(Zyvo::Collaboration::ScannableBarcodeDaZada& x) {
    Change(x._scannerBeamCollider);
    Change(x._scannerBeamMesh);
    Change(x._audioSourceScanner);
    Change(x._audioSourceShopping);
    Change(x._particleSystem);
    // For a flag the check carries weight only if Change leaves it opposite to the value a new
    // component starts with. Otherwise a clone that dropped the flag would read the same as one
    // that kept it.
    Change(x._onCooldown);
}
std::string Read(const Zyvo::Collaboration::ScannableBarcodeDaZada& x) {
    return SettingsText(x._scannerBeamCollider, x._scannerBeamMesh, x._audioSourceScanner,
                        x._audioSourceShopping, x._particleSystem, x._onCooldown);
}
void Set(Zyvo::Collaboration::MoveBlock& x) {
    Change(x.moveYAmount);
    Change(x.moveSpeed);
    Change(x.waitTime);
    Change(x.rotateSpeed);
    // Tuning values end with this line and running state follows, and the test treats both alike.
    // A block cloned in mid-course therefore has to take over the blueprint's start height,
    // direction and stop time instead of fresh ones.
    Change(x.startY);
    Change(x.goingUp);
    Change(x.stoppedUntilTime);
    Change(x.moveUpAmount);
}
std::string Read(const Zyvo::Collaboration::MoveBlock& x) {
    return SettingsText(x.moveYAmount, x.moveSpeed, x.waitTime, x.rotateSpeed, x.startY, x.goingUp,
                        x.stoppedUntilTime, x.moveUpAmount);
}
void Set(Zyvo::Collaboration::EnvironmentManager& x) {
    Change(x._defaultEnvironments);
    Change(x._showroomIndex);
    Change(x._conferenceRoomIndex);
    Change(x._joinRoomDistanceFromModel);
}
std::string Read(const Zyvo::Collaboration::EnvironmentManager& x) {
    return SettingsText(x._defaultEnvironments, x._showroomIndex, x._conferenceRoomIndex,
                        x._joinRoomDistanceFromModel);
}
// The twelve fields end up in one text, so losing a single one is enough to make blueprint and
// clone differ. The place where the two texts part points to the field, which is easier to find
// while Read keeps the order used here.
void Set(Zyvo::Collaboration::InformationInteractable& x) {
    Change(x._buttonGO);
    Change(x._buttonActivateFingerTrigger);
    Change(x._buttonClickFingerTrigger);
    Change(x._buttonPlayerPointerTrigger);
    Change(x._panelGO);
    Change(x._videoPlayer);
    Change(x._titleTMP);
    Change(x._descriptionTMP);
    Change(x._videoClip);
    Change(x._buttonMaxScale);
    Change(x._buttonScaleTime);
    Change(x._panelScaleTime);
}
std::string Read(const Zyvo::Collaboration::InformationInteractable& x) {
    return SettingsText(x._buttonGO, x._buttonActivateFingerTrigger, x._buttonClickFingerTrigger,
                        x._buttonPlayerPointerTrigger, x._panelGO, x._videoPlayer, x._titleTMP,
                        x._descriptionTMP, x._videoClip, x._buttonMaxScale, x._buttonScaleTime,
                        x._panelScaleTime);
}
void Set(Zyvo::Collaboration::IngameEditorMgr& x) {
    Change(x._placeableObjects);
    Change(x._spawnDistance);
    Change(x._transformLimitCorner01);
    Change(x._transformLimitCorner02);
    Change(x._delayUITouchCntr);
}
std::string Read(const Zyvo::Collaboration::IngameEditorMgr& x) {
    return SettingsText(x._placeableObjects, x._spawnDistance, x._transformLimitCorner01,
                        x._transformLimitCorner02, x._delayUITouchCntr);
}
void Set(Zyvo::Collaboration::IngameEditorPointer& x) {
    Change(x._cursorBlueprint);
    // Names with and without a leading underscore are mixed in this class and in others. The test
    // makes no difference between them: what counts is whether a clone must keep the value.
    Change(x.player);
    Change(x.pointer);
    Change(x.lineRenderer);
}
std::string Read(const Zyvo::Collaboration::IngameEditorPointer& x) {
    return SettingsText(x._cursorBlueprint, x.player, x.pointer, x.lineRenderer);
}
void Set(Zyvo::Collaboration::UiBtnTriggerEventColliderPasser& x) {
    Change(x._button);
    // IngameEditorMgr has a field of the same name. They are separate values in separate classes,
    // and each is covered by the pair of its own class.
    Change(x._delayUITouchCntr);
    Change(x.hasClicked);
    Change(x.delayCtr);
}
std::string Read(const Zyvo::Collaboration::UiBtnTriggerEventColliderPasser& x) {
    return SettingsText(x._button, x._delayUITouchCntr, x.hasClicked, x.delayCtr);
}
void Set(Zyvo::Collaboration::InteractionPointObject& x) {
    Change(x._tvBaseGO);
    Change(x._tvParentGO);
    Change(x._videoPlayer);
    Change(x._buttonEventPasser);
    Change(x._playIcon);
    Change(x._pauseIcon);
    Change(x._iPOTxtName);
}
std::string Read(const Zyvo::Collaboration::InteractionPointObject& x) {
    return SettingsText(x._tvBaseGO, x._tvParentGO, x._videoPlayer, x._buttonEventPasser, x._playIcon,
                        x._pauseIcon, x._iPOTxtName);
}
void Set(Zyvo::Collaboration::MovieScreenButton& x) {
    Change(x._thumbnailImage);
    Change(x._buttonClickEventPasser);
    Change(x._videoClip);
    Change(x._btnSFX);
    Change(x._btnClick);
}
std::string Read(const Zyvo::Collaboration::MovieScreenButton& x) {
    return SettingsText(x._thumbnailImage, x._buttonClickEventPasser, x._videoClip, x._btnSFX, x._btnClick);
}
void Set(Zyvo::Collaboration::MovieScreenInteractable& x) {
    Change(x._movieScreenButtonBlueprint);
    // The front and back parents, like the two event passers further down, are separate references
    // that differ by one word in their names. Both sides have to be listed for both to be checked.
    Change(x._movieScreenFrontsideButtonParent);
    Change(x._movieScreenBacksideButtonParent);
    Change(x._videoPlayer);
    Change(x._backVideoImage);
    Change(x._backButtonFrontEventPasser);
    Change(x._backButtonBackEventPasser);
}
std::string Read(const Zyvo::Collaboration::MovieScreenInteractable& x) {
    return SettingsText(x._movieScreenButtonBlueprint, x._movieScreenFrontsideButtonParent,
                        x._movieScreenBacksideButtonParent, x._videoPlayer, x._backVideoImage,
                        x._backButtonFrontEventPasser, x._backButtonBackEventPasser);
}
// Covers the fields that the clock tests fill in, apart from _wallClock, about which this test
// says nothing. The two display lists are passed whole, with no loop over their entries here.
void Set(Zyvo::Collaboration::NetworkedClock& x) {
    Change(x._timeInMinutes);
    Change(x._showTimer);
    Change(x._timeTMPList);
    Change(x._clockTMPList);
    Change(x._announcementAudioSource);
}
std::string Read(const Zyvo::Collaboration::NetworkedClock& x) {
    return SettingsText(x._timeInMinutes, x._showTimer, x._timeTMPList, x._clockTMPList,
                        x._announcementAudioSource);
}
void Set(Zyvo::Collaboration::NetworkedGrabbableObject& x) {
    Change(x._grabbable);
    // The spelling is that of the field itself and has to match the class, here and in Read.
    Change(x._resetPostionOnDrop);
}
std::string Read(const Zyvo::Collaboration::NetworkedGrabbableObject& x) {
    return SettingsText(x._grabbable, x._resetPostionOnDrop);
}
// The 22 calls here have to match the 22 arguments in Read. Counting both is a quick check after
// an edit, because the compiler accepts a pair whose lists are uneven.
void Set(Zyvo::Collaboration::OzmoExperienceUIController& x) {
    Change(x._useXRMode);
    Change(x._buttonsPanel);
    Change(x._tutorialPanel);
    Change(x._joinBtn);
    Change(x._quitBtn);
    Change(x._tutorialBtn);
    Change(x._backBtn);
    Change(x._playpauseBtn);
    Change(x._restartBtn);
    Change(x._dutchBtn);
    Change(x._frenchBtn);
    Change(x._englishBtn);
    Change(x._vp);
    Change(x._playpauseBtnImage);
    Change(x._playSprite);
    Change(x._pauseSprite);
    Change(x._managersObjects);
    Change(x._canvas);
    Change(x._pointerBlueprint);
    Change(x._directionPointerTransform);
    Change(x._pointerLayerMask.value);
    Change(x._isHit);
}
std::string Read(const Zyvo::Collaboration::OzmoExperienceUIController& x) {
    return SettingsText(x._useXRMode, x._buttonsPanel, x._tutorialPanel, x._joinBtn, x._quitBtn,
                        x._tutorialBtn, x._backBtn, x._playpauseBtn, x._restartBtn, x._dutchBtn, x._frenchBtn,
                        x._englishBtn, x._vp, x._playpauseBtnImage, x._playSprite, x._pauseSprite,
                        x._managersObjects, x._canvas, x._pointerBlueprint, x._directionPointerTransform,
                        x._pointerLayerMask.value, x._isHit);
}
// PlacableObject also has fields called _resizeMode and _presentationRoot, and click triggers
// named as they are here. The two pairs do not depend on each other, so an edit to one leaves the
// other as it was.
void Set(Zyvo::Collaboration::PDFPresentation& x) {
    Change(x._fileName);
    Change(x._renderer);
    Change(x._resizeMode);
    Change(x._presentationRoot);
    Change(x._previousButtonClickTrigger);
    Change(x._nextButtonClickTrigger);
    Change(x._previousButtonPointerClickTrigger);
    Change(x._nextButtonPointerClickTrigger);
    Change(x._btnSFX);
    Change(x._btnClick);
}
std::string Read(const Zyvo::Collaboration::PDFPresentation& x) {
    return SettingsText(x._fileName, x._renderer, x._resizeMode, x._presentationRoot,
                        x._previousButtonClickTrigger, x._nextButtonClickTrigger,
                        x._previousButtonPointerClickTrigger, x._nextButtonPointerClickTrigger, x._btnSFX,
                        x._btnClick);
}
void Set(Zyvo::Collaboration::PedestalMultiButtons& x) {
    Change(x._moveSpeed);
    // This is a separate field from _50Btn below. The two names are easily taken for one another,
    // and both have to be in the pair.
    Change(x._50Value);
    Change(x._sizeTool);
    Change(x._50Btn);
    Change(x._80Btn);
    Change(x._100Btn);
    Change(x._150Btn);
    Change(x._200Btn);
    Change(x._250Btn);
    Change(x._300Btn);
}
std::string Read(const Zyvo::Collaboration::PedestalMultiButtons& x) {
    return SettingsText(x._moveSpeed, x._50Value, x._sizeTool, x._50Btn, x._80Btn, x._100Btn, x._150Btn,
                        x._200Btn, x._250Btn, x._300Btn);
}
// This pair is used twice: by the probe for PlacableObject and by the pair for
// ScreenPlacableObject, which calls it for the inherited part. A field added here is checked in
// both classes, and one removed here is lost to both.
void Set(Zyvo::Collaboration::PlacableObject& x) {
    Change(x._selectNode);
    Change(x._deleteNode);
    Change(x._rotateLeftGizmo);
    Change(x._rotateRightGizmo);
    Change(x._translateGizmo);
    Change(x._translateYGizmo);
    Change(x._scaleSmaller);
    Change(x._scaleBigger);
    Change(x._scaleTransform);
    Change(x._visualSelectNode);
    Change(x._visualSelectionScreen);
    Change(x._floorGridObj);
    Change(x._defaultNodeColor);
    Change(x._selectedNodeColor);
    Change(x._useTransformLimits);
    // The flags for selecting and moving are compared as well, so a clone taken from a selected
    // object is expected to count as selected. Code that wants a clone in a neutral state has to
    // reset these flags itself.
    Change(x.isSelected);
    Change(x.isMovingObject);
    Change(x.isMovingYObject);
    Change(x._3DViewer);
    Change(x._VideoViewer);
    Change(x._videoPlayer);
    Change(x._titleTxt);
    Change(x._pauseBtn);
    Change(x._PPTViewer);
    Change(x._pdfRenderer);
    Change(x._resizeMode);
    Change(x._presentationRoot);
    Change(x._previousButtonClickTrigger);
    Change(x._nextButtonClickTrigger);
    Change(x.currentPage);
    Change(x.isOnCooldown);
    Change(x.isVideoPlaying);
}
std::string Read(const Zyvo::Collaboration::PlacableObject& x) {
    return SettingsText(x._selectNode, x._deleteNode, x._rotateLeftGizmo, x._rotateRightGizmo,
                        x._translateGizmo, x._translateYGizmo, x._scaleSmaller, x._scaleBigger,
                        x._scaleTransform, x._visualSelectNode, x._visualSelectionScreen, x._floorGridObj,
                        x._defaultNodeColor, x._selectedNodeColor, x._useTransformLimits, x.isSelected,
                        x.isMovingObject, x.isMovingYObject, x._3DViewer, x._VideoViewer, x._videoPlayer,
                        x._titleTxt, x._pauseBtn, x._PPTViewer, x._pdfRenderer, x._resizeMode,
                        x._presentationRoot, x._previousButtonClickTrigger, x._nextButtonClickTrigger,
                        x.currentPage, x.isOnCooldown, x.isVideoPlaying);
}
void Set(Zyvo::Collaboration::POIObject& x) {
    Change(x._pOIMesh);
    Change(x._pOIArrow);
    Change(x._pOICollider);
    Change(x._pOITxtName);
    Change(x._highLightColor);
}
std::string Read(const Zyvo::Collaboration::POIObject& x) {
    return SettingsText(x._pOIMesh, x._pOIArrow, x._pOICollider, x._pOITxtName, x._highLightColor);
}
void Set(Zyvo::Collaboration::CustomPointerEvents& x) {
    Change(x._toolkitPointer);
    // The remembered collider and the flag after it change while the pointer is in use, yet they
    // have to come through cloning like the reference above them.
    Change(x._previousCollider);
    Change(x._pointerJustDisabled);
}
std::string Read(const Zyvo::Collaboration::CustomPointerEvents& x) {
    return SettingsText(x._toolkitPointer, x._previousCollider, x._pointerJustDisabled);
}
void Set(Zyvo::Collaboration::TeleportButton& x) {
    Change(x._buttonTriggerEventPasser);
    Change(x._buttonPointerClickTrigger);
    Change(x._destinationCenterTransform);
    // The offset and its increment are independent values. Since the clone takes the offset as it
    // stands, two clones of one button begin with the same offset, whatever the increment is.
    Change(x._degreeOffset);
    Change(x._degreeOffsetIncrement);
    Change(x._distanceFromCenter);
}
std::string Read(const Zyvo::Collaboration::TeleportButton& x) {
    return SettingsText(x._buttonTriggerEventPasser, x._buttonPointerClickTrigger,
                        x._destinationCenterTransform, x._degreeOffset, x._degreeOffsetIncrement,
                        x._distanceFromCenter);
}
void Set(Zyvo::Collaboration::LobbyTeleportMarker& x) {
    Change(x._teleportRadius);
    Change(x._iconTransform);
    Change(x._connectedPoint);
    Change(x._active);
}
std::string Read(const Zyvo::Collaboration::LobbyTeleportMarker& x) {
    return SettingsText(x._teleportRadius, x._iconTransform, x._connectedPoint, x._active);
}
// This is the first pair for a type in the ZyvoReplay namespace. Such types share the table with
// the others but are matched by the second check at the end of the test.
void Set(Zyvo::ZyvoReplay::ToReplayChapterButton& x) { Change(x._chapter); }
std::string Read(const Zyvo::ZyvoReplay::ToReplayChapterButton& x) { return SettingsText(x._chapter); }
void Set(Zyvo::Collaboration::TrekorerEnvironment& x) {
    Change(x._playerBoundsMesh);
    Change(x._modelBoundsMesh);
    Change(x._modelPosition);
}
std::string Read(const Zyvo::Collaboration::TrekorerEnvironment& x) {
    return SettingsText(x._playerBoundsMesh, x._modelBoundsMesh, x._modelPosition);
}
void Set(Zyvo::ZyvoReplay::ReplayChapterBehaviour& x) { Change(x._number); }
std::string Read(const Zyvo::ZyvoReplay::ReplayChapterBehaviour& x) { return SettingsText(x._number); }
void Set(Zyvo::ZyvoReplay::ZyvoReplayManager& x) {
    Change(x._recordOnStart);
    Change(x._replayUI);
    Change(x._recordingUI);
    Change(x._timelineSlider);
    Change(x._playPauseButton);
    Change(x._previousButton);
    Change(x._nextButton);
    Change(x._playSprite);
    Change(x._pauseSprite);
    Change(x._replayChapterBlueprint);
    Change(x.ignoreSetReplayTimerToRequest);
}
std::string Read(const Zyvo::ZyvoReplay::ZyvoReplayManager& x) {
    return SettingsText(x._recordOnStart, x._replayUI, x._recordingUI, x._timelineSlider, x._playPauseButton,
                        x._previousButton, x._nextButton, x._playSprite, x._pauseSprite,
                        x._replayChapterBlueprint, x.ignoreSetReplayTimerToRequest);
}
// Pairs for derived classes stand after those of their bases, because a function can call only the
// overloads declared above it. If the base pair came later, the call in this body would find no
// overload that takes the base, and the build would fail.
void Set(Zyvo::Collaboration::CollabInteractableObject& x) {
    // The cast selects the overload for the base. Without it the call would match this very
    // function, which would then call itself without end.
    Set(static_cast<Zyvo::Collaboration::CollabInteractableObjectBase&>(x));
    Change(x.RelayView);
}
std::string Read(const Zyvo::Collaboration::CollabInteractableObject& x) {
    // The base part comes first, so the text holds _InteractableObject and then RelayView. The
    // parts are joined with nothing added between them, which is enough because both texts are put
    // together in the same way.
    return Read(static_cast<const Zyvo::Collaboration::CollabInteractableObjectBase&>(x)) +
           SettingsText(x.RelayView);
}
// Goes straight to the common base and not through CollabInteractableObject, so RelayView is no
// part of what is changed or read for this class.
void Set(Zyvo::Collaboration::NestedInteractableObject& x) {
    Set(static_cast<Zyvo::Collaboration::CollabInteractableObjectBase&>(x));
    Change(x._RootObject);
}
std::string Read(const Zyvo::Collaboration::NestedInteractableObject& x) {
    return Read(static_cast<const Zyvo::Collaboration::CollabInteractableObjectBase&>(x)) +
           SettingsText(x._RootObject);
}
// The 32 fields of PlacableObject are changed first and then the 4 named here, 36 in all. Read
// joins the same 36 in the same order.
void Set(Zyvo::Collaboration::ScreenPlacableObject& x) {
    Set(static_cast<Zyvo::Collaboration::PlacableObject&>(x));
    Change(x._offScreen);
    Change(x._videoScreen);
    Change(x._webbrowserScreen);
    Change(x._pDFReader);
}
std::string Read(const Zyvo::Collaboration::ScreenPlacableObject& x) {
    return Read(static_cast<const Zyvo::Collaboration::PlacableObject&>(x)) +
           SettingsText(x._offScreen, x._videoScreen, x._webbrowserScreen, x._pDFReader);
}
void Set(Zyvo::ZyvoReplay::ReplayToggle& x) {
    Change(x._recordButton);
    Change(x._replayUI);
}
std::string Read(const Zyvo::ZyvoReplay::ReplayToggle& x) {
    return SettingsText(x._recordButton, x._replayUI);
}
void Set(Zyvo::Collaboration::UiBtnPlayerPointerTrigger& x) { Change(x._button); }
std::string Read(const Zyvo::Collaboration::UiBtnPlayerPointerTrigger& x) { return SettingsText(x._button); }

// The overloads of Set and Read have to stand above this template. They live in an unnamed
// namespace outside those of the components, so lookup by argument type does not find them, and a
// pair written further down would be passed over. A T without its own pair falls back on one that
// takes its base class, if there is one; otherwise its entry does not compile.
template <class T>
SettingsProbe Probe() {
    // The table holds one kind of entry for all classes, so T lives on only inside the two
    // lambdas, where the cast back from Component picks the overload at compile time. A
    // static_cast checks nothing at run time, so an entry may be used only on a component of the
    // type it names.
    return {T::StaticType().FullName(), [](Component& c) { Set(static_cast<T&>(c)); },
            [](const Component& c) { return Read(static_cast<const T&>(c)); }, Surroundings<T>()};
}
template <class T>
SettingsProbe NoSettings() {
    // Both functions stay empty, but the entry still tells the check that the class is known. A
    // class that gains its first setting has to move from NoSettings to Probe, because this
    // template never calls Set or Read, even where a pair exists.
    return {T::StaticType().FullName(), {}, {}, Surroundings<T>()};
}

}  // namespace

// Each showroom and room component's public settings, changed on a blueprint, read the same in its clone;
// a new component fails here until it has a probe (Probe when it or a base has settings, else NoSettings).
// Fields that Awake fills from the scene are left out: a live clone computes them afresh.
TEST(CloneSettings, EveryShowroomComponentKeepsItsSettingsInAClone) {
    Testing::World world;
    // No later line names targets, so whatever it does for this test happens in its constructor
    // and destructor. It is declared after world, which means it is built once the world exists
    // and is gone before the world is.
    Zyvo::Shell::Testing::CloneTargets targets;
    // The entries run in roughly the order of the includes above, which helps to find a class from
    // its header. Where one header brings several components, as DemonstrationProps does, each of
    // them needs an entry of its own.
    std::vector<SettingsProbe> probes = {
        Probe<Zyvo::Collaboration::BecomeTheMaster>(),
        Probe<Zyvo::Collaboration::CollabInteractableObject>(),
        Probe<Zyvo::Collaboration::CollabNetworkManager>(),
        Probe<Zyvo::Collaboration::CollabNetworkTransform>(),
        Probe<Zyvo::Collaboration::CollabPointerBehaviour>(),
        NoSettings<Zyvo::Collaboration::CollabTypeSerializer>(),
        Probe<Zyvo::Collaboration::MeetingUsersList>(),
        Probe<Zyvo::Collaboration::NestedInteractableObject>(),
        Probe<Zyvo::Collaboration::NestedObjectRoot>(),
        Probe<Zyvo::Collaboration::PointerBehaviour>(),
        Probe<Zyvo::Collaboration::RelayVoiceManager>(),
        Probe<Zyvo::Collaboration::ToggleMicrophone>(),
        Probe<Zyvo::Collaboration::ToggleMicrophoneOthers>(),
        Probe<Zyvo::Collaboration::UserUIElement>(),
        Probe<Zyvo::Collaboration::AquarindFlushScenario>(),
        NoSettings<Zyvo::Collaboration::AssetBundleManager>(),
        Probe<Zyvo::Collaboration::ChillboreCutPipeScenario>(),
        Probe<Zyvo::Collaboration::CloneableGrabObject>(),
        Probe<Zyvo::Collaboration::CollabInteractionManager>(),
        Probe<Zyvo::Collaboration::ChangeColor>(),
        Probe<Zyvo::Collaboration::ScannableBarcodeDaZada>(),
        Probe<Zyvo::Collaboration::MoveBlock>(),
        Probe<Zyvo::Collaboration::EnvironmentManager>(),
        Probe<Zyvo::Collaboration::InformationInteractable>(),
        Probe<Zyvo::Collaboration::IngameEditorMgr>(),
        Probe<Zyvo::Collaboration::IngameEditorPointer>(),
        Probe<Zyvo::Collaboration::UiBtnTriggerEventColliderPasser>(),
        Probe<Zyvo::Collaboration::InteractionPointObject>(),
        Probe<Zyvo::Collaboration::MovieScreenButton>(),
        Probe<Zyvo::Collaboration::MovieScreenInteractable>(),
        Probe<Zyvo::Collaboration::NetworkedClock>(),
        Probe<Zyvo::Collaboration::NetworkedGrabbableObject>(),
        Probe<Zyvo::Collaboration::OzmoExperienceUIController>(),
        Probe<Zyvo::Collaboration::PDFPresentation>(),
        NoSettings<Zyvo::Collaboration::MultiplePDFPresentation>(),
        Probe<Zyvo::Collaboration::PedestalMultiButtons>(),
        Probe<Zyvo::Collaboration::PlacableObject>(),
        Probe<Zyvo::Collaboration::ScreenPlacableObject>(),
        Probe<Zyvo::Collaboration::POIObject>(),
        Probe<Zyvo::Collaboration::CustomPointerEvents>(),
        Probe<Zyvo::Collaboration::TeleportButton>(),
        Probe<Zyvo::Collaboration::LobbyTeleportMarker>(),
        NoSettings<Zyvo::ZyvoReplay::ReplayMenuToggle>(),
        NoSettings<Zyvo::ZyvoReplay::RecordToggle>(),
        Probe<Zyvo::ZyvoReplay::ReplayToggle>(),
        NoSettings<Zyvo::ZyvoReplay::PlayPauseRecordingToggle>(),
        Probe<Zyvo::ZyvoReplay::ToReplayChapterButton>(),
        NoSettings<Zyvo::Collaboration::PlayerPointerTrigger>(),
        Probe<Zyvo::Collaboration::UiBtnPlayerPointerTrigger>(),
        NoSettings<Zyvo::Collaboration::KeepValveInPlace>(),
        Probe<Zyvo::Collaboration::TrekorerEnvironment>(),
        NoSettings<Zyvo::Collaboration::UpscaleModelViewer>(),
        Probe<Zyvo::ZyvoReplay::ReplayChapterBehaviour>(),
        Probe<Zyvo::ZyvoReplay::ZyvoReplayManager>(),
    };
    // The first argument selects types by the start of their full name. Names under
    // Zyvo.Collaboration.Testing. start that way too, so the last argument sets those types apart;
    // otherwise they would need probes as well.
    Testing::ExpectSettingsSurviveInstantiate("Zyvo.Collaboration.", probes, {"Zyvo.Collaboration.Testing."});
    // The replay components have a prefix of their own that the first call does not match, so they
    // need this second one. Components in a further namespace would need another call as well as
    // entries in the table.
    Testing::ExpectSettingsSurviveInstantiate("Zyvo.ZyvoReplay.", probes, {"Zyvo.ZyvoReplay.Testing."});
}
