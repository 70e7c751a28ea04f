/*
 * Checks that a clone keeps the settings that were changed on its blueprint. For each component
 * type a Set overload changes the fields and a Read overload turns the same fields into one text;
 * Probe<T> wraps the two behind the Component base type, and the single test hands the list of
 * probes to ExpectSettingsSurviveInstantiate. A field is covered only when both functions name it:
 * one that is changed but not read goes unnoticed, and one that is read but not changed has the
 * same default in blueprint and clone even if it was never copied.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "app/review/CameraTools.hpp"
#include "app/review/FinalizeIssueMenu.hpp"
#include "app/review/HSVPicker.hpp"
#include "app/review/IssuePreviewList.hpp"
#include "app/review/MarkerObject.hpp"
#include "app/review/NoteUIElement.hpp"
#include "app/review/NoteWorldUIElement.hpp"
#include "app/review/OnTriggerBtn.hpp"
#include "app/review/Slider_Color.hpp"
#include "app/review/Slider_Drag.hpp"
#include "app/review/SmartBoardManager.hpp"
#include "app/review/Smartboard.hpp"
#include "app/review/Smartboard_Tab.hpp"
#include "app/review/ToolsManager.hpp"
#include "app/review/VRCameraController.hpp"
#include "app/review/Whiteboard.hpp"
#include "app/review/ZyvoEDeserializer.hpp"
#include "app/shell/CollabHandsController.hpp"
#include "app/shell/menus/ImageGallery.hpp"
#include "app/shell/tests/CloneProbes.hpp"
#include "app/tools/BezierPath.hpp"
#include "app/tools/BrushManager.hpp"
#include "app/tools/CameraRecorder.hpp"
#include "app/tools/ColorManager.hpp"
#include "app/tools/CylinderGenerator.hpp"
#include "app/tools/IssueAttachmentsList.hpp"
#include "app/tools/IssueTextSubMenu.hpp"
#include "app/tools/LerpToTarget.hpp"
#include "app/tools/LineRendererAnimator.hpp"
#include "app/tools/MaterialEffects.hpp"
#include "app/tools/MeshLineRenderer.hpp"
#include "app/tools/PinchDraw.hpp"
#include "app/tools/SaveInjector.hpp"
#include "app/tools/ScreenRecorder.hpp"
#include "app/tools/SpeechToTextManager.hpp"
#include "app/tools/UndoManager.hpp"
#include "app/tools/Wire.hpp"
#include "app/tools/dLineManager.hpp"
#include "engine/testing/CloneCheck.hpp"
#include "engine/testing/World.hpp"
#include "engine/ui/InputField.hpp"

using namespace Zyvo::Engine;
using Testing::SettingsProbe;
using Testing::SettingsText;
using Zyvo::Shell::Testing::Change;
using Zyvo::Shell::Testing::Surroundings;

namespace {

// Each Set overload works on the fields directly, without calling the component's own methods, so
// no camera, menu or recording has to be running. To cover a new field, add it here and to the
// matching Read.
void Set(Zyvo::Tools::CameraTools& x) {
    Change(x._cameraToolBlueprint);
    Change(x._localCameraTool);
    Change(x.LocalPhotosNames);
}
// Taking the component as const means that reading a blueprint or a clone cannot alter it.
// SettingsText accepts any number of fields of mixed types, so references, lists and numbers end
// up in one string that can be compared at once.
std::string Read(const Zyvo::Tools::CameraTools& x) {
    return SettingsText(x._cameraToolBlueprint, x._localCameraTool, x.LocalPhotosNames);
}
// The ten fields are changed one by one, so a single one that the clone loses is enough to make
// the texts differ.
void Set(Zyvo::Tools::FinalizeIssueMenu& x) {
    Change(x._issueTextSubMenu);
    Change(x._issuePhotoList);
    Change(x._issueViewList);
    Change(x._issuePreviewList);
    Change(x._selectedObjectText);
    Change(x._issueTextText);
    Change(x._imagesText);
    Change(x._viewsText);
    Change(x._createIssueButton);
    Change(x._noteWorldUIBlueprint);
}
std::string Read(const Zyvo::Tools::FinalizeIssueMenu& x) {
    return SettingsText(x._issueTextSubMenu, x._issuePhotoList, x._issueViewList, x._issuePreviewList,
                        x._selectedObjectText, x._issueTextText, x._imagesText, x._viewsText,
                        x._createIssueButton, x._noteWorldUIBlueprint);
}
void Set(Zyvo::Tools::IssuePreviewList& x) {
    Change(x._issuePreviewParent);
    // The collection is probed beside the five named toggles because they are separate fields:
    // copying one says nothing about the other.
    Change(x._filterToggles);
    Change(x._filterAllToggle);
    Change(x._filterOpenToggle);
    Change(x._filterClosedToggle);
    Change(x._filterOnHoldToggle);
    Change(x._filterDraftToggle);
    Change(x._nextPageButton);
    Change(x._previousPageButton);
    Change(x._pageText);
    Change(x._userUIElements);
    Change(x._elementsPerPage);
}
std::string Read(const Zyvo::Tools::IssuePreviewList& x) {
    return SettingsText(x._issuePreviewParent, x._filterToggles, x._filterAllToggle, x._filterOpenToggle,
                        x._filterClosedToggle, x._filterOnHoldToggle, x._filterDraftToggle, x._nextPageButton,
                        x._previousPageButton, x._pageText, x._userUIElements, x._elementsPerPage);
}
// The longest list here, with 26 fields. Read names them in the same order, which lets the two
// lists be compared entry by entry when one of them changes.
void Set(Zyvo::Tools::MarkerObject& x) {
    Change(x.MarkerType);
    Change(x.PenObject);
    Change(x.Tip3D);
    Change(x.DrawResolution);
    Change(x.tipHeight);
    // BrushSize here and brushSize further down are two fields that differ only in the case of the
    // first letter. Both must stay in both lists; naming one of them twice would compile and leave
    // the other uncovered.
    Change(x.BrushSize);
    Change(x.brushTexture);
    Change(x.BrushColor);
    Change(x.BrushMat);
    Change(x.ForceGrab);
    Change(x.ForceGrabController);
    Change(x.ResetOnDrop);
    Change(x.SpawnMarkerMenu);
    Change(x.MenuName);
    Change(x.UIPointer);
    Change(x.UseBrushProjector);
    Change(x.BrushProjection);
    Change(x.isInHand);
    Change(x.stored);
    Change(x.brushSize);
    // lastX, firstTouch and previousCollider are held to the same rule as the fields above: the
    // clone must carry them over, not begin with defaults.
    Change(x.lastX);
    Change(x.firstTouch);
    Change(x.previousCollider);
    Change(x.StartPosition);
    Change(x.StartRotation);
    Change(x.prevMarkerColor);
}
std::string Read(const Zyvo::Tools::MarkerObject& x) {
    return SettingsText(x.MarkerType, x.PenObject, x.Tip3D, x.DrawResolution, x.tipHeight, x.BrushSize,
                        x.brushTexture, x.BrushColor, x.BrushMat, x.ForceGrab, x.ForceGrabController,
                        x.ResetOnDrop, x.SpawnMarkerMenu, x.MenuName, x.UIPointer, x.UseBrushProjector,
                        x.BrushProjection, x.isInHand, x.stored, x.brushSize, x.lastX, x.firstTouch,
                        x.previousCollider, x.StartPosition, x.StartRotation, x.prevMarkerColor);
}
void Set(Zyvo::Tools::NoteUIElement& x) {
    Change(x._noteIndexText);
    Change(x._partNameText);
}
std::string Read(const Zyvo::Tools::NoteUIElement& x) {
    return SettingsText(x._noteIndexText, x._partNameText);
}
void Set(Zyvo::Tools::NoteWorldUIElement& x) {
    Change(x._partNameText);
    Change(x._noteText);
    Change(x._highlight);
}
std::string Read(const Zyvo::Tools::NoteWorldUIElement& x) {
    return SettingsText(x._partNameText, x._noteText, x._highlight);
}
void Set(Zyvo::Tools::OnTriggerBtn& x) {
    Change(x.Btn);
    Change(x.HighlightColor);
    Change(x.useBtnHighlight);
    Change(x.UseTriggerStay);
    Change(x.waitforExit);
    Change(x.hasexited);
    Change(x.startColor);
}
std::string Read(const Zyvo::Tools::OnTriggerBtn& x) {
    return SettingsText(x.Btn, x.HighlightColor, x.useBtnHighlight, x.UseTriggerStay, x.waitforExit,
                        x.hasexited, x.startColor);
}
// HSVPicker itself is listed under NoSettings in the test, yet the slider's own hsvpicker field is
// a setting and is probed here.
void Set(Zyvo::Tools::Slider_Color& x) {
    Change(x.hsvpicker);
    Change(x.type);
    Change(x.Slider);
    Change(x.listen);
    Change(x.newValue);
}
std::string Read(const Zyvo::Tools::Slider_Color& x) {
    return SettingsText(x.hsvpicker, x.type, x.Slider, x.listen, x.newValue);
}
void Set(Zyvo::Tools::Slider_Drag& x) {
    Change(x.smartboard);
    Change(x.Max);
    // Change treats each field alone, so SliderValue, ServerSliderValue, normalizedValue and Max
    // need not fit together afterwards. The clone has to copy each as it stands; working one out
    // from the others would give a different text.
    Change(x.SliderValue);
    Change(x.ServerSliderValue);
    Change(x.normalizedValue);
    Change(x.startPosition);
    Change(x.endPosition);
    Change(x.multiplier);
    Change(x.canDrag);
}
std::string Read(const Zyvo::Tools::Slider_Drag& x) {
    return SettingsText(x.smartboard, x.Max, x.SliderValue, x.ServerSliderValue, x.normalizedValue,
                        x.startPosition, x.endPosition, x.multiplier, x.canDrag);
}
// SmartBoardManager and Smartboard are spelled with different capitals and are separate types,
// each with its own pair of overloads.
void Set(Zyvo::Tools::SmartBoardManager& x) { Change(x.smartboard); }
std::string Read(const Zyvo::Tools::SmartBoardManager& x) { return SettingsText(x.smartboard); }
// The 25 fields mix single values with collections such as Tabs, Markers and ValueSliders. A
// collection is one entry in the text like any other field, so a clone that came up with an empty
// one would be noticed.
void Set(Zyvo::Tools::Smartboard& x) {
    Change(x.VRCollabHands);
    Change(x.HandBoundingBox);
    Change(x.Tabs);
    Change(x.PreviewThumbs);
    Change(x.ValueSliders);
    Change(x.CurrentMaximizedTab);
    Change(x.HoloMenu);
    Change(x.HMSettings);
    Change(x.MarkerSettings);
    Change(x.EraserSettings);
    Change(x.SizeNr);
    Change(x.SizeDot);
    Change(x.EraseSizeNr);
    Change(x.Eraser);
    Change(x.MultiMarker);
    Change(x.Markers);
    Change(x.PowerBtn);
    Change(x.PreviewBtn);
    Change(x.Previewer);
    Change(x.PageTxt);
    Change(x.pageCntr);
    Change(x.pwrBtnStartColor);
    Change(x.isHMOptionsEnabled);
    Change(x.leftHOutBounds);
    Change(x.interactingwBoard);
}
std::string Read(const Zyvo::Tools::Smartboard& x) {
    return SettingsText(x.VRCollabHands, x.HandBoundingBox, x.Tabs, x.PreviewThumbs, x.ValueSliders,
                        x.CurrentMaximizedTab, x.HoloMenu, x.HMSettings, x.MarkerSettings, x.EraserSettings,
                        x.SizeNr, x.SizeDot, x.EraseSizeNr, x.Eraser, x.MultiMarker, x.Markers, x.PowerBtn,
                        x.PreviewBtn, x.Previewer, x.PageTxt, x.pageCntr, x.pwrBtnStartColor,
                        x.isHMOptionsEnabled, x.leftHOutBounds, x.interactingwBoard);
}
void Set(Zyvo::Tools::Smartboard_Tab& x) {
    Change(x.smartboard);
    Change(x.CanvasPivot);
    Change(x.Canvas);
    Change(x.BGTexture);
    Change(x.Options);
    Change(x.MovableBtn);
    Change(x.ResizeBtn);
    // The two flags and lastSavedMinPosition are changed without the tab being maximized or moved,
    // so what is tested is the copy of the fields and not the behavior behind them.
    Change(x.isUnused);
    Change(x.isMaximized);
    Change(x.lastSavedMinPosition);
}
std::string Read(const Zyvo::Tools::Smartboard_Tab& x) {
    return SettingsText(x.smartboard, x.CanvasPivot, x.Canvas, x.BGTexture, x.Options, x.MovableBtn,
                        x.ResizeBtn, x.isUnused, x.isMaximized, x.lastSavedMinPosition);
}
// This pair serves the types derived from TabHandle: the overloads for Tab_Drag and Tab_Resize
// call it for the inherited fields. It must therefore stay above them, and TabHandle has no entry
// of its own in the probe list.
void Set(Zyvo::Tools::TabHandle& x) {
    Change(x.smartboard);
    Change(x.canDrag);
}
std::string Read(const Zyvo::Tools::TabHandle& x) { return SettingsText(x.smartboard, x.canDrag); }
// Tab_Show has its own SmartBoard field, with a capital S, and does not go through the TabHandle
// pair.
void Set(Zyvo::Tools::Tab_Show& x) {
    Change(x.SmartBoard);
    Change(x.LinkedTab);
}
std::string Read(const Zyvo::Tools::Tab_Show& x) { return SettingsText(x.SmartBoard, x.LinkedTab); }
void Set(Zyvo::Tools::ObjectInfo& x) { Change(x.TechnicalDrawing); }
std::string Read(const Zyvo::Tools::ObjectInfo& x) { return SettingsText(x.TechnicalDrawing); }
void Set(Zyvo::Tools::Tab_ObjectToDrawing& x) { Change(x.ParentTab); }
std::string Read(const Zyvo::Tools::Tab_ObjectToDrawing& x) { return SettingsText(x.ParentTab); }
void Set(Zyvo::Tools::ToolsManager& x) {
    Change(x._cullSphereBlueprint);
    Change(x._cullPlaneBlueprint);
    Change(x._maxCullerSpheres);
    Change(x._maxCullerPlanes);
}
std::string Read(const Zyvo::Tools::ToolsManager& x) {
    return SettingsText(x._cullSphereBlueprint, x._cullPlaneBlueprint, x._maxCullerSpheres,
                        x._maxCullerPlanes);
}
void Set(Zyvo::Tools::VRCameraController& x) {
    Change(x._camera);
    Change(x._screenRenderer);
    Change(x._cameraViewMat);
    Change(x._screenshotResWidth);
    Change(x._cameraRecorder);
    Change(x._videoResWidth);
    Change(x._clickClip);
    Change(x._tickClip);
    // Sets the two flags without starting a screenshot or a recording; the only question is
    // whether the clone has the same values.
    Change(x.isTakingScreenshot);
    Change(x._isRecording);
    // The link to the camera tools is a field like the rest, so the clone must read the same link
    // as its blueprint.
    Change(x.tools);
}
std::string Read(const Zyvo::Tools::VRCameraController& x) {
    return SettingsText(x._camera, x._screenRenderer, x._cameraViewMat, x._screenshotResWidth,
                        x._cameraRecorder, x._videoResWidth, x._clickClip, x._tickClip, x.isTakingScreenshot,
                        x._isRecording, x.tools);
}
void Set(Zyvo::Tools::Whiteboard& x) {
    Change(x.TextureSize);
    Change(x.penSize);
    Change(x.touching);
    Change(x.posX);
    Change(x.lastX);
}
std::string Read(const Zyvo::Tools::Whiteboard& x) {
    return SettingsText(x.TextureSize, x.penSize, x.touching, x.posX, x.lastX);
}
void Set(Zyvo::Tools::ZyvoEDeserializer& x) { Change(x._createdObjectsParent); }
std::string Read(const Zyvo::Tools::ZyvoEDeserializer& x) { return SettingsText(x._createdObjectsParent); }
void Set(Zyvo::Tools::BezierPath& x) { Change(x.samplesPerSegment); }
std::string Read(const Zyvo::Tools::BezierPath& x) { return SettingsText(x.samplesPerSegment); }
void Set(Zyvo::Tools::BrushManager& x) {
    Change(x.con);
    Change(x.cursor);
    Change(x.LineText);
    Change(x.lineBreak);
    Change(x.squarebrush);
    // The spelling is the member's own; a corrected one would not compile here unless the class
    // changed with it.
    Change(x.cylandarbrush);
    Change(x.flatbrush);
    Change(x.retextureIMG);
}
std::string Read(const Zyvo::Tools::BrushManager& x) {
    return SettingsText(x.con, x.cursor, x.LineText, x.lineBreak, x.squarebrush, x.cylandarbrush, x.flatbrush,
                        x.retextureIMG);
}
void Set(Zyvo::Tools::ColorManager& x) {
    Change(x.picker);
    Change(x.col);
}
std::string Read(const Zyvo::Tools::ColorManager& x) { return SettingsText(x.picker, x.col); }
void Set(Zyvo::Tools::IssueAttachmentsList& x) {
    Change(x._issuePreviewParent);
    Change(x._addAttachmentButton);
    Change(x._imageGallery);
    Change(x._amountOfImagesText);
}
std::string Read(const Zyvo::Tools::IssueAttachmentsList& x) {
    return SettingsText(x._issuePreviewParent, x._addAttachmentButton, x._imageGallery,
                        x._amountOfImagesText);
}
void Set(Zyvo::Tools::IssueTextSubMenu& x) {
    Change(x._selectedObjectText);
    Change(x._noteInputField);
    Change(x._noteCharacterLimit);
    Change(x._clearNoteTextButton);
    Change(x._removeLastWordButton);
    Change(x._enableSpeechToTextToggle);
    Change(x._keyboardToggle);
    Change(x._checkmarkImage);
}
std::string Read(const Zyvo::Tools::IssueTextSubMenu& x) {
    return SettingsText(x._selectedObjectText, x._noteInputField, x._noteCharacterLimit,
                        x._clearNoteTextButton, x._removeLastWordButton, x._enableSpeechToTextToggle,
                        x._keyboardToggle, x._checkmarkImage);
}
void Set(Zyvo::Tools::LerpToTarget& x) {
    Change(x._isActive);
    Change(x._target);
    Change(x._lerpToPosition);
    Change(x._lerpToRotation);
    Change(x._lerpDuration);
}
std::string Read(const Zyvo::Tools::LerpToTarget& x) {
    return SettingsText(x._isActive, x._target, x._lerpToPosition, x._lerpToRotation, x._lerpDuration);
}
void Set(Zyvo::Tools::LineRendererAnimator& x) {
    Change(x._lrAmount);
    Change(x._spacing);
    Change(x._axis);
    Change(x._axisLimits);
    Change(x._quality);
    Change(x._lineWidth);
    Change(x._lineMat);
    Change(x._textureTiling);
    Change(x._textureMode);
    Change(x._useWorldSpace);
    // Fields are changed whether or not the switch beside them is on. A clone must keep _amplitude
    // even if _sinWaveEnabled ends up false, and the pan direction and speed even if _panEnabled
    // does.
    Change(x._sinWaveEnabled);
    Change(x._amplitude);
    Change(x._bendLR);
    Change(x._panEnabled);
    Change(x._panDirection);
    Change(x._panSpeed);
    Change(x._shaderTexValue);
    Change(x._redrawLines);
    Change(x.lrList);
    Change(x.currentOffset);
    // sharedMat and _lineMat are separate fields, so both are listed.
    Change(x.sharedMat);
}
std::string Read(const Zyvo::Tools::LineRendererAnimator& x) {
    return SettingsText(x._lrAmount, x._spacing, x._axis, x._axisLimits, x._quality, x._lineWidth, x._lineMat,
                        x._textureTiling, x._textureMode, x._useWorldSpace, x._sinWaveEnabled, x._amplitude,
                        x._bendLR, x._panEnabled, x._panDirection, x._panSpeed, x._shaderTexValue,
                        x._redrawLines, x.lrList, x.currentOffset, x.sharedMat);
}
void Set(Zyvo::Tools::LineRenderPointLink& x) {
    Change(x._linkedTransformPoint);
    Change(x._pointIndex);
    Change(x.lineRenderer);
}
std::string Read(const Zyvo::Tools::LineRenderPointLink& x) {
    return SettingsText(x._linkedTransformPoint, x._pointIndex, x.lineRenderer);
}
void Set(Zyvo::Tools::MaterialAlphaPingPong& x) {
    Change(x._pingpongSpeed);
    Change(x._alphaValues);
    Change(x.mat);
}
std::string Read(const Zyvo::Tools::MaterialAlphaPingPong& x) {
    return SettingsText(x._pingpongSpeed, x._alphaValues, x.mat);
}
void Set(Zyvo::Tools::TracerMat& x) {
    Change(x.ScaleMultiplier);
    Change(x.Scroll);
    Change(x.tracerMat);
    Change(x.Offset);
}
std::string Read(const Zyvo::Tools::TracerMat& x) {
    return SettingsText(x.ScaleMultiplier, x.Scroll, x.tracerMat, x.Offset);
}
void Set(Zyvo::Tools::MeshLineRenderer& x) {
    Change(x.lmat);
    Change(x.ml);
    Change(x.s);
    Change(x.sl);
    Change(x.firstQuad);
}
std::string Read(const Zyvo::Tools::MeshLineRenderer& x) {
    return SettingsText(x.lmat, x.ml, x.s, x.sl, x.firstQuad);
}
void Set(Zyvo::Tools::PinchDraw& x) {
    Change(x._smoothingDelay);
    Change(x._drawRadius);
    Change(x._drawResolution);
    Change(x._minSegmentLength);
    Change(x._material);
    // PinchDraw and UndoManager each have a field called strokes. They belong to different
    // components, and each is checked in its own probe.
    Change(x.strokes);
    Change(x.undoManager);
}
std::string Read(const Zyvo::Tools::PinchDraw& x) {
    return SettingsText(x._smoothingDelay, x._drawRadius, x._drawResolution, x._minSegmentLength, x._material,
                        x.strokes, x.undoManager);
}
void Set(Zyvo::Tools::SaveInjector& x) {
    Change(x.saveNumber);
    Change(x.fileName);
    Change(x.saveTangents);
    Change(x.feedSave);
}
std::string Read(const Zyvo::Tools::SaveInjector& x) {
    return SettingsText(x.saveNumber, x.fileName, x.saveTangents, x.feedSave);
}
void Set(Zyvo::Tools::SpeechToTextManager& x) {
    Change(x._serviceUrl);
    Change(x._iamApikey);
    Change(x._recognizeModel);
    Change(x._recordingBufferSize);
    Change(x._recordingHZ);
}
std::string Read(const Zyvo::Tools::SpeechToTextManager& x) {
    return SettingsText(x._serviceUrl, x._iamApikey, x._recognizeModel, x._recordingBufferSize,
                        x._recordingHZ);
}
void Set(Zyvo::Tools::UndoManager& x) {
    // The undo side and the redo side are separate fields, strokes with redostrokes and del with
    // redodel, so all four are listed.
    Change(x.strokes);
    Change(x.redostrokes);
    Change(x.del);
    Change(x.redodel);
    Change(x.globalUndo);
    Change(x.globalRedo);
    Change(x.redoButton);
    Change(x.meshexporter);
    Change(x.tempG);
}
std::string Read(const Zyvo::Tools::UndoManager& x) {
    return SettingsText(x.strokes, x.redostrokes, x.del, x.redodel, x.globalUndo, x.globalRedo, x.redoButton,
                        x.meshexporter, x.tempG);
}
void Set(Zyvo::Tools::PathAutoEndPoints& x) {
    Change(x.origin);
    Change(x.target);
    Change(x.runInPlayMode);
    Change(x.pathCreator);
}
std::string Read(const Zyvo::Tools::PathAutoEndPoints& x) {
    return SettingsText(x.origin, x.target, x.runInPlayMode, x.pathCreator);
}
void Set(Zyvo::Tools::Wire& x) {
    Change(x.iterations);
    Change(x.gravity);
    Change(x.damping);
    Change(x.pathInfo);
    Change(x.numPoints);
    Change(x.meshThickness);
    Change(x.meshFilter);
    Change(x.cylinderResolution);
    Change(x._minYLevel);
    // pathLength, pointSpacing, numPoints and the points are changed independently and may
    // contradict each other. A clone that rebuilt the wire while being made, in place of copying
    // these fields, would read differently from its blueprint.
    Change(x.pathLength);
    Change(x.pointSpacing);
    Change(x.points);
    // points and pointsOld get their own entries because a clone that carried over one without the
    // other would not match its blueprint.
    Change(x.pointsOld);
    Change(x.mesh);
    Change(x.pinStart);
    Change(x._startingPoint);
    Change(x._endPoint);
    Change(x._firstFrames);
    Change(x._currentFirstFrame);
    Change(x._updateRequired);
}
std::string Read(const Zyvo::Tools::Wire& x) {
    return SettingsText(x.iterations, x.gravity, x.damping, x.pathInfo, x.numPoints, x.meshThickness,
                        x.meshFilter, x.cylinderResolution, x._minYLevel, x.pathLength, x.pointSpacing,
                        x.points, x.pointsOld, x.mesh, x.pinStart, x._startingPoint, x._endPoint,
                        x._firstFrames, x._currentFirstFrame, x._updateRequired);
}
// currLine and the three numbered fields are four separate members, so each needs its own entry.
void Set(Zyvo::Tools::dLineManager& x) {
    Change(x.currLine);
    Change(x.currLine1);
    Change(x.currLine2);
    Change(x.currLine3);
    Change(x.numClicks);
    // This is the member named UndoManager, not the type of the same name; the x. in front makes
    // the difference.
    Change(x.UndoManager);
    Change(x.meshparent);
    Change(x.firstPointtime);
}
std::string Read(const Zyvo::Tools::dLineManager& x) {
    return SettingsText(x.currLine, x.currLine1, x.currLine2, x.currLine3, x.numClicks, x.UndoManager,
                        x.meshparent, x.firstPointtime);
}
void Set(Zyvo::Tools::Tab_Drag& x) {
    // The cast picks the TabHandle overload. Without it the call would match this very function
    // best and recurse without end. Going through the base overload also means that a field added
    // to TabHandle is covered for both derived types by one change.
    Set(static_cast<Zyvo::Tools::TabHandle&>(x));
    Change(x.TabParent);
    Change(x.canvasPivot);
}
// The inherited fields come first and Tab_Drag's own follow. Any fixed order would do, since
// blueprint and clone are read by this same function. The cast to the base is needed here for the
// same reason as in Set.
std::string Read(const Zyvo::Tools::Tab_Drag& x) {
    return Read(static_cast<const Zyvo::Tools::TabHandle&>(x)) + SettingsText(x.TabParent, x.canvasPivot);
}
void Set(Zyvo::Tools::Tab_Resize& x) {
    Set(static_cast<Zyvo::Tools::TabHandle&>(x));
    // CanvasPivot has a capital C in this class and a small one in Tab_Drag; each class declares
    // its own, so neither belongs in the TabHandle pair.
    Change(x.CanvasPivot);
}
std::string Read(const Zyvo::Tools::Tab_Resize& x) {
    return Read(static_cast<const Zyvo::Tools::TabHandle&>(x)) + SettingsText(x.CanvasPivot);
}

// T has to be given explicitly, since no argument reveals it. Overloads for T must stand above
// this template: they live in the unnamed namespace, not in that of the component types, so one
// declared further down would not be found. If T lacks its own pair but a base has one, the base's
// pair is chosen without any error and T's added fields go unchecked.
template <class T>
SettingsProbe Probe() {
    // The lambdas take the common base type, so probes for unrelated components fit in one vector.
    // The static_cast does no check at run time: the functions may only be given a component that
    // really is a T, and the full name stored beside them tells which type that is.
    return {T::StaticType().FullName(), [](Component& c) { Set(static_cast<T&>(c)); },
            [](const Component& c) { return Read(static_cast<const T&>(c)); }, Surroundings<T>()};
}
// For components with nothing to change or read. The two functions stay empty, but the type's name
// is still in the list, which is what counts it as dealt with. Give such a type a Set and Read
// pair and move it to Probe once it gains a setting.
template <class T>
SettingsProbe NoSettings() {
    return {T::StaticType().FullName(), {}, {}, Surroundings<T>()};
}

}  // namespace

// Each review and tools component's public settings, changed on a blueprint, read the same in its clone;
// a new component fails here until it has a probe (Probe when it or a base has settings, else NoSettings).
// Fields that Awake fills from the scene are left out: a live clone computes them afresh.
TEST(CloneSettings, EveryReviewAndToolsComponentKeepsItsSettingsInAClone) {
    // Declared first, so the world outlives both the targets and the probes.
    Testing::World world;
    // Nothing below names this object, so its work lies in its construction and destruction. It
    // has to stay a named local: as a temporary it would be gone before the check at the end runs.
    Zyvo::Shell::Testing::CloneTargets targets;
    // The order of the entries carries no meaning, as each one brings its own type name. Tab_Drag
    // and Tab_Resize stand for TabHandle too, because their pairs include its fields.
    std::vector<SettingsProbe> probes = {
        Probe<Zyvo::Tools::CameraTools>(),
        Probe<Zyvo::Tools::FinalizeIssueMenu>(),
        NoSettings<Zyvo::Tools::OpenCreateNoteMenuButton>(),
        NoSettings<Zyvo::Tools::HSVPicker>(),
        Probe<Zyvo::Tools::IssuePreviewList>(),
        Probe<Zyvo::Tools::MarkerObject>(),
        Probe<Zyvo::Tools::NoteUIElement>(),
        Probe<Zyvo::Tools::NoteWorldUIElement>(),
        Probe<Zyvo::Tools::OnTriggerBtn>(),
        Probe<Zyvo::Tools::Slider_Color>(),
        Probe<Zyvo::Tools::Slider_Drag>(),
        Probe<Zyvo::Tools::SmartBoardManager>(),
        Probe<Zyvo::Tools::Smartboard>(),
        Probe<Zyvo::Tools::Smartboard_Tab>(),
        Probe<Zyvo::Tools::Tab_Drag>(),
        Probe<Zyvo::Tools::Tab_Resize>(),
        Probe<Zyvo::Tools::Tab_Show>(),
        Probe<Zyvo::Tools::ObjectInfo>(),
        Probe<Zyvo::Tools::Tab_ObjectToDrawing>(),
        Probe<Zyvo::Tools::ToolsManager>(),
        Probe<Zyvo::Tools::VRCameraController>(),
        Probe<Zyvo::Tools::Whiteboard>(),
        Probe<Zyvo::Tools::ZyvoEDeserializer>(),
        Probe<Zyvo::Tools::BezierPath>(),
        Probe<Zyvo::Tools::BrushManager>(),
        Probe<Zyvo::Tools::ColorManager>(),
        NoSettings<Zyvo::Tools::CylinderGenerator>(),
        Probe<Zyvo::Tools::IssueAttachmentsList>(),
        Probe<Zyvo::Tools::IssueTextSubMenu>(),
        Probe<Zyvo::Tools::LerpToTarget>(),
        Probe<Zyvo::Tools::LineRendererAnimator>(),
        Probe<Zyvo::Tools::LineRenderPointLink>(),
        Probe<Zyvo::Tools::MaterialAlphaPingPong>(),
        Probe<Zyvo::Tools::TracerMat>(),
        Probe<Zyvo::Tools::MeshLineRenderer>(),
        Probe<Zyvo::Tools::PinchDraw>(),
        Probe<Zyvo::Tools::SaveInjector>(),
        Probe<Zyvo::Tools::SpeechToTextManager>(),
        Probe<Zyvo::Tools::UndoManager>(),
        Probe<Zyvo::Tools::PathAutoEndPoints>(),
        Probe<Zyvo::Tools::Wire>(),
        Probe<Zyvo::Tools::dLineManager>(),
    };
    // The first argument is the name prefix the list answers for: a component under Zyvo.Tools.
    // without an entry makes the test fail. Names under Zyvo.Tools.Testing. also begin with that
    // prefix, so they are passed separately as the exception and need no probe.
    Testing::ExpectSettingsSurviveInstantiate("Zyvo.Tools.", probes, {"Zyvo.Tools.Testing."});
}
