/*
 * Gives the sending and the receiving code one shared constant for the name of each room call. The
 * text of an entry repeats its identifier, but only the text has to agree between clients: a
 * changed letter or case makes a client miss calls from clients that use the old text. The
 * constants view string literals, which live as long as the program, so a view may be kept. Being
 * inline, they can be included in many source files and still have one definition.
 */
#pragma once

#include <string_view>

namespace Zyvo::Collaboration::RoomCalls {

// The names of the remote procedure calls the clients of a room exchange; they travel on the wire.
inline constexpr std::string_view SyncPlayerColors = "SyncPlayerColors";
inline constexpr std::string_view RequestSyncInteractableObject = "RequestSyncInteractableObject";
inline constexpr std::string_view TeleportPlayerToPlayer = "TeleportPlayerToPlayer";
inline constexpr std::string_view TeleportAllPlayersToPlayer = "TeleportAllPlayersToPlayer";
// Names carry no arguments or permissions. Whatever a call needs beyond its name, such as a check
// of the sender's role, belongs in its handler, as RelayVoiceManager::FromHost shows.
inline constexpr std::string_view MakeMeMaster = "MakeMeMaster";
inline constexpr std::string_view ReEnableWistMenuCall = "ReEnableWistMenuCall";
inline constexpr std::string_view SpawnTeleportParticleOnNetwork = "SpawnTeleportParticleOnNetwork";
inline constexpr std::string_view UpdateRigidbody = "UpdateRigidbody";
// Not interchangeable with RPCSetObjectKinematic below: the texts differ, so they name two calls.
// The same holds for ResetTransformRPC and RPCResetTransform, and for ShowHideObjectRPC and
// RPCShowHideObject.
inline constexpr std::string_view SetKinematicRPC = "SetKinematicRPC";
inline constexpr std::string_view ResetTransformRPC = "ResetTransformRPC";
inline constexpr std::string_view ShowHideObjectRPC = "ShowHideObjectRPC";
// RPC stands at the front of some names and at the end of others, so a name cannot be derived from
// a pattern. Use the constant instead of typing the text.
inline constexpr std::string_view RPCChangeOwnership = "RPCChangeOwnership";
inline constexpr std::string_view RPCUpdateObjectRigidbody = "RPCUpdateObjectRigidbody";
inline constexpr std::string_view RPCSetObjectKinematic = "RPCSetObjectKinematic";
inline constexpr std::string_view RPCResetTransform = "RPCResetTransform";
inline constexpr std::string_view RPCShowHideObject = "RPCShowHideObject";
inline constexpr std::string_view RPCDisassembleObject = "RPCDisassembleObject";
inline constexpr std::string_view RPCAssembleObject = "RPCAssembleObject";
inline constexpr std::string_view RPCSetInteractable = "RPCSetInteractable";
inline constexpr std::string_view RPCSetTransform = "RPCSetTransform";
inline constexpr std::string_view RPCEnableColliders = "RPCEnableColliders";
inline constexpr std::string_view SpawnOnNetwork = "SpawnOnNetwork";
inline constexpr std::string_view ShowHidePointer = "ShowHidePointer";
inline constexpr std::string_view CreateCloneOverNetwork = "CreateCloneOverNetwork";
inline constexpr std::string_view DestroyCloneOverNetwork = "DestroyCloneOverNetwork";
// Carries one bool, true when everybody may speak. RelayVoiceManager sends it buffered, so a
// change of its arguments also concerns calls already stored for later joiners.
inline constexpr std::string_view HostToggleMicAllParticipants = "HostToggleMicAllParticipants";
// Carries the target's actor number as an int, then a bool that is true when that participant may
// speak. The sender's arguments and the handler's parameters have to keep this order.
inline constexpr std::string_view HostToggleMicSpecificParticipant = "HostToggleMicSpecificParticipant";
inline constexpr std::string_view RelaySetEnvironment = "RelaySetEnvironment";
// Three names begin with Move and are easily confused: this one, MoveYObjectCall and
// MoveObjectToPositionCall further down.
inline constexpr std::string_view MoveObjectCall = "MoveObjectCall";
inline constexpr std::string_view MoveYObjectCall = "MoveYObjectCall";
inline constexpr std::string_view RotateObjectCall = "RotateObjectCall";
inline constexpr std::string_view DeleteObjectCall = "DeleteObjectCall";
inline constexpr std::string_view ToggleModelCall = "ToggleModelCall";
inline constexpr std::string_view ToggleVideoCall = "ToggleVideoCall";
// Differs from ToggleVideoCall by one word; a mix-up compiles, since both constants have the same
// type.
inline constexpr std::string_view ToggleVideoStateCall = "ToggleVideoStateCall";
inline constexpr std::string_view TogglePPTCall = "TogglePPTCall";
inline constexpr std::string_view NextPage = "NextPage";
inline constexpr std::string_view PreviousPage = "PreviousPage";
inline constexpr std::string_view UpdatePresentation = "UpdatePresentation";
inline constexpr std::string_view RequestUpdate = "RequestUpdate";
inline constexpr std::string_view ButtonClick = "ButtonClick";
inline constexpr std::string_view ActivateButtonTriggerEnter = "ActivateButtonTriggerEnter";
inline constexpr std::string_view ActivateButtonTriggerExit = "ActivateButtonTriggerExit";
inline constexpr std::string_view PlayMovie = "PlayMovie";
inline constexpr std::string_view StopMovie = "StopMovie";
inline constexpr std::string_view SetDegreeOffset = "SetDegreeOffset";
inline constexpr std::string_view ChangeClock = "ChangeClock";
inline constexpr std::string_view MoveObjectToPositionCall = "MoveObjectToPositionCall";
inline constexpr std::string_view ShowBigModelCall = "ShowBigModelCall";
inline constexpr std::string_view ExplodeModelCall = "ExplodeModelCall";
inline constexpr std::string_view ToggleTooltipsCall = "ToggleTooltipsCall";
inline constexpr std::string_view ToggleAnimationCall = "ToggleAnimationCall";
inline constexpr std::string_view SwitchStateCall = "SwitchStateCall";
inline constexpr std::string_view StartScenarioCall = "StartScenarioCall";
// Spelled with "ou", unlike SyncPlayerColors. The spelling is part of the text that is matched, so
// making the two uniform would change a call's name.
inline constexpr std::string_view ChangeColour = "ChangeColour";
inline constexpr std::string_view ScanBarcode = "ScanBarcode";
inline constexpr std::string_view FinishJobAndRequestNextStepRPC = "FinishJobAndRequestNextStepRPC";
inline constexpr std::string_view ToggleModelVisibility = "ToggleModelVisibility";
inline constexpr std::string_view RelayInitializeNote = "RelayInitializeNote";
inline constexpr std::string_view RelayMarkerIsInHand = "RelayMarkerIsInHand";
inline constexpr std::string_view RelayToggleMarkerMenu = "RelayToggleMarkerMenu";
inline constexpr std::string_view RelayResetMarkerPosition = "RelayResetMarkerPosition";
inline constexpr std::string_view RelayInstantiateCullPlane = "RelayInstantiateCullPlane";
inline constexpr std::string_view RelayInstantiateCullSphere = "RelayInstantiateCullSphere";
inline constexpr std::string_view RelayRemoveCullPlane = "RelayRemoveCullPlane";
inline constexpr std::string_view RelayRemoveCullSphere = "RelayRemoveCullSphere";
// A new entry needs a text of its own. Two constants with equal text compile without complaint but
// give receivers the same name.
inline constexpr std::string_view RelayToggleCamera = "RelayToggleCamera";

}  // namespace Zyvo::Collaboration::RoomCalls
