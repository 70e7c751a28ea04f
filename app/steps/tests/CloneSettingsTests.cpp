/*
 * Checks that cloning a component keeps the settings a scene gave it. Each probe pairs a function
 * that fills the settings of one type with one that turns them into text, so that the settings of
 * a clone can be compared as strings. References point at blueprints made at the start, which are
 * shared by the probes. The engine's own probes, those of the room and those of the work steps are
 * joined in one list, which is then checked once for each of the two name prefixes. A new setting
 * has to be added to both functions of its probe, or its loss goes unnoticed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/collaboration/BecomeTheMaster.hpp"
#include "app/collaboration/CollabInteractableObject.hpp"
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
#include "app/steps/DocentraSDKObjectManager.hpp"
#include "app/steps/DocentraSDKReferenceManager.hpp"
#include "app/steps/DynamicInstructionBoard.hpp"
#include "app/steps/HardcodedDocentraSDKObjectSetter.hpp"
#include "app/steps/InstructionManager.hpp"
#include "app/steps/ItemRespawnTrigger.hpp"
#include "app/steps/JobHandler.hpp"
#include "app/steps/JobOriginPositioner.hpp"
#include "app/steps/NestedPartLink.hpp"
#include "app/steps/PlaceableZone.hpp"
#include "app/steps/SessionInitializer.hpp"
#include "app/steps/StaticInstructionBoard.hpp"
#include "app/steps/ZyvoTurnableJoint.hpp"
#include "app/steps/tests/StepTestSupport.hpp"
#include "app/work/JobRequestManager.hpp"
#include "app/work/TrekorerSessionManager.hpp"
#include "engine/Assets.hpp"
#include "engine/graphics/Sprite.hpp"
#include "engine/graphics/Texture2D.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/testing/CloneCheck.hpp"
#include "engine/testing/World.hpp"
#include "platform/room/VoiceRecorder.hpp"

namespace Zyvo::Work {
namespace {

using Engine::Component;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Testing::SettingsProbe;
using Engine::Testing::SettingsText;

// The probe of T by its registered name; an empty `set` and `read` for a type without settings of its own.
template <class T>
SettingsProbe Probe(std::function<void(T&)> set = {}, std::function<std::string(const T&)> read = {}) {
    // Both functions start empty and stay so for a type without settings, which still gets an
    // entry under its name.
    SettingsProbe probe{T::StaticType().FullName(), {}, {}};
    // The test for an empty function is needed: a wrapper around an empty one would itself count
    // as filled, and calling it would throw std::bad_function_call. The cast is unchecked, so the
    // probe must be handed a component of type T.
    if (set) probe.set = [set](Component& c) { set(static_cast<T&>(c)); };
    if (read) probe.read = [read](const Component& c) { return read(static_cast<const T&>(c)); };
    return probe;
}

// A component on a blueprint of its own, for a setting to name: a blueprint never wakes, and the clones
// under test must keep naming it.
template <class T>
T& Target() {
    // Each call makes a new blueprint, so two calls for the same type give two different
    // components, as with button and otherButton.
    return SceneObject::CreateBlueprint("Target").AddComponent<T>();
}

std::string ReadBoard(const BaseInstructionBoard& b) {
    // Covers the fields that both boards inherit; their probes append the fields of their own to
    // this text.
    return SettingsText(b._docentraSDKObj, b._instructionText, b._infoImage, b._warningImage,
                        b._criticalImage, b._confirmationButton);
}

std::string ReadRegistryObject(const DocentraSDKObject& o) {
    // A std::function cannot be compared with another one, so UpdateValue is read as filled or
    // empty. The value itself is private to the object here and is read through ValueText.
    return SettingsText(o._id, o._initializeOnCreation, o.defaultValue, static_cast<bool>(o.UpdateValue),
                        o.ValueText());
}

std::string ReadPairings(const std::vector<HardcodedDocentraSDKObjectSetter::NamePairing>& pairings) {
    std::string text;
    // The texts are joined in list order, so a lost, added or moved pairing changes the result. An
    // empty list gives an empty text.
    for (const auto& p : pairings) text += SettingsText(p._Name, p._DocentraSDKObjectName);
    return text;
}

// Every component the room, the work steps and the work session register, with the settings a scene gives
// it; a clone must carry them all (run-time state is left out: a clone starts its own).
TEST(CloneSettings, EveryRoomAndWorkComponentKeepsItsSettingsInAClone) {
    // Declared first and therefore destroyed last, after the locals that refer to objects made
    // while it exists.
    Engine::Testing::World world;

    auto& transform = Target<Engine::Transform>();
    // A second transform, and below a second button and sprite, for types with several fields of
    // one kind: with different targets, a clone that mixed up two such fields would read
    // differently.
    auto& otherTransform = Target<Engine::Transform>();
    auto& button = Target<Engine::Button>();
    auto& otherButton = Target<Engine::Button>();
    auto& text = Target<Engine::Text>();
    auto& image = Target<Engine::Image>();
    auto& toggle = Target<Engine::Toggle>();
    auto& collider = Target<Engine::BoxCollider>();
    auto& renderer = Target<Engine::MeshRenderer>();
    auto& video = Target<Engine::VideoPlayer>();
    auto& texture = Engine::Assets::Create<Engine::Texture2D>(2, 2);
    // Both sprites cut from the same texture, one with the full 2 by 2 area and one with a 1 by 1
    // corner, so they are separate objects.
    Engine::Sprite& sprite = Engine::Sprite::Create(&texture, Engine::Rect(0, 0, 2, 2), {0.5f, 0.5f});
    Engine::Sprite& otherSprite = Engine::Sprite::Create(&texture, Engine::Rect(0, 0, 1, 1), {0.5f, 0.5f});
    SceneObject& blueprint = SceneObject::CreateBlueprint("Referenced");
    auto& roomManager = Target<Collaboration::CollabNetworkManager>();
    auto& voice = Target<Collaboration::RelayVoiceManager>();
    auto& recorder = Target<Platform::Room::VoiceRecorder>();
    auto& view = Target<Platform::Room::NetworkView>();
    auto& root = Target<Collaboration::NestedObjectRoot>();
    auto& beam = Target<Collaboration::PointerBehaviour>();
    auto& grabbable = Target<Interactions::ZyvoGrabbable>();
    auto& jointTarget = Target<Interactions::ZyvoTurnableJointTarget>();
    auto& registryObject = Target<DocentraSDKObject>();
    auto& staticBoard = Target<StaticInstructionBoard>();
    auto& dynamicBoard = Target<DynamicInstructionBoard>();
    auto& leftHand = Target<Platform::Vr::Toolkit::ControllerEvents>();
    auto& rightHand = Target<Platform::Vr::Toolkit::ControllerEvents>();
    Engine::Shader* shader = Engine::Shader::Find("Unlit/Color");
    // With a null shader the highlight setting would have nothing to lose in a clone, so the test
    // stops here.
    ASSERT_NE(shader, nullptr);

    // The helpers and most of the probes capture the locals of this test by reference, so the
    // probes must be run before the test body ends and must not be stored beyond it.
    auto setBoard = [&](BaseInstructionBoard& b) {
        b._docentraSDKObj = &registryObject;
        b._instructionText = &text;
        b._infoImage = &image;
        b._warningImage = &image;
        b._criticalImage = &image;
        b._confirmationButton = &button;
    };
    auto setRegistryObject = [](DocentraSDKObject& o) {
        // Takes the base type, so that the probe of PlaceableZone can use it for the part it
        // inherits.
        o._id = "PART_1";
        o._initializeOnCreation = true;
        o.defaultValue = "none";
        o.UpdateValue = [] { return std::any(); };
        // Differs from the default value "none", so a clone that fell back to its default would
        // give another text than the original.
        o.SetValue("GRABBED");
    };
    // Written for the training joint, because the application's joint adds no settings: its one
    // field of its own is a reference that Awake looks up again in each clone.
    auto setJoint = [&](Interactions::ZyvoTurnableJoint& j) {
        // A probe tells nothing about a field that is given its default, since a clone that lost
        // the setting would read the same. Keep this in mind when a default changes.
        j.CanSnapIn = j.CanSnapOut = j.CanRotate = j._changeGrabPhysics = false;
        // One of each pair: Awake clears the second of two.
        j._rotateInOneDirectionNegative = j._ignorePositiveAngles = j._needTwoHandsToRotate = true;
        j._snappingDelay = 0.5f;
        j._rotationType = Interactions::RotationType::FollowHandPosition;
        j._handLocalRotationAxis = {0, 1, 0};
        j._localRotationAxis = {1, 0, 0};
        j._localRotationAnchor = &transform;
        j._snappingType = Interactions::RotationSnappingType::Constrained;
        // The limits are kept in order, with the minimum of -45 below the maximum of 90, and
        // further down the snap-in range of 0.5 below the snap-out range of 0.7.
        j._maxRotationAngle = 90;
        j._minRotationAngle = -45;
        j._toolClampOffset = 5;
        j._toolClampAngle = 180;
        j._localToolStartDirection = {0, 1, 0};
        j._target = &jointTarget;
        j._forceSnapOnStart = true;
        j._snapInRange = 0.5f;
        j._snapOutRange = 0.7f;
        j._setTargetCollisionsToHandOnly = j._keepTargetParentOnUnsnap = false;
        j._suppressReminder = true;
    };
    auto readJoint = [](const Interactions::ZyvoTurnableJoint& j) {
        // Also reads the first switch of each pair, _rotateInOneDirection and
        // _ignoreNegativeAngles, which the setter leaves alone: a clone must not turn them on or
        // off either.
        return SettingsText(
            j.CanSnapIn, j.CanSnapOut, j.CanRotate, j._changeGrabPhysics, j._rotateInOneDirection,
            j._rotateInOneDirectionNegative, j._ignoreNegativeAngles, j._ignorePositiveAngles,
            j._needTwoHandsToRotate, j._snappingDelay, j._rotationType, j._handLocalRotationAxis,
            j._localRotationAxis, j._localRotationAnchor, j._snappingType, j._maxRotationAngle,
            j._minRotationAngle, j._toolClampOffset, j._toolClampAngle, j._localToolStartDirection, j._target,
            j._forceSnapOnStart, j._snapInRange, j._snapOutRange, j._setTargetCollisionsToHandOnly,
            j._keepTargetParentOnUnsnap, j._suppressReminder);
    };

    using namespace Collaboration;
    // The list starts with the engine's own probes; the two lists below are appended to it before
    // the checks.
    std::vector<SettingsProbe> probes = Engine::Testing::CoreEngineProbes();
    std::vector<SettingsProbe> room = {
        Probe<MeetingUsersList>(
            [&](MeetingUsersList& m) {
                m._userElementsParent = &transform;
                // The two page buttons get different targets, so a clone that exchanged next and
                // previous would be noticed.
                m._nextPageButton = &button;
                m._previousPageButton = &otherButton;
                m._pageText = &text;
                m._vrPlayerSprite = &sprite;
                // Set apart from the sprites of the VR player and the spectator, which share one.
                m._hololensPlayerSprite = &otherSprite;
                m._spectatorSprite = &sprite;
                m._networkManager = &roomManager;
                m._voiceManager = &voice;
            },
            [](const MeetingUsersList& m) {
                return SettingsText(m._userElementsParent, m._nextPageButton, m._previousPageButton,
                                    m._pageText, m._vrPlayerSprite, m._hololensPlayerSprite,
                                    m._spectatorSprite, m._networkManager, m._voiceManager);
            }),
        Probe<NestedObjectRoot>([](NestedObjectRoot& r) { r._RootID = 7; },
                                [](const NestedObjectRoot& r) { return SettingsText(r._RootID); }),
        Probe<CollabNetworkManager>(
            [&](CollabNetworkManager& m) {
                m.Loglevel = Platform::Room::RoomLogLevel::Full;
                m._nameplateHeight = 0.6f;
                m._nameplateBlueprint = &blueprint;
                // A list with two different colors, so that both its length and its order show in
                // the text.
                m._playerColors = {Engine::Color{1, 0, 0, 1}, Engine::Color{0, 0, 1, 1}};
                m._teleportRadialDistance = 1.5f;
                m._teleportRadialAngle = 90;
                // The connection settings are a structure inside the component, and a clone has to
                // carry its contents too, down to the list of call names.
                m._connectionSettings = {.host = "10.0.0.9",
                                         .port = 5055,
                                         .applicationId = "app",
                                         .version = "2",
                                         .maxFrameBytes = 4096,
                                         .callNames = {"RPCOne", "RPCTwo"}};
                m._voiceManager = &voice;
            },
            [](const CollabNetworkManager& m) {
                // The structure is read field by field, so a field added to it has to be set above
                // and named here before the test can notice its loss.
                const auto& s = m._connectionSettings;
                return SettingsText(m.Loglevel, m._nameplateHeight, m._nameplateBlueprint, m._playerColors,
                                    m._teleportRadialDistance, m._teleportRadialAngle, s.host, s.port,
                                    s.applicationId, s.version, s.maxFrameBytes, s.callNames,
                                    m._voiceManager);
            }),
        Probe<CollabTypeSerializer>(),
        Probe<UserUIElement>(
            [&](UserUIElement& u) {
                u._background = &image;
                u._userIcon = &image;
                u._userName = &text;
                u._toggleMute = &toggle;
                u._gatherButton = &button;
                // The teleport button differs from the buttons on either side of it, which name
                // the same target.
                u._teleportButton = &otherButton;
                u._spectateButton = &button;
                // A plain number set from code, held to the same rule as the references: the clone
                // must show actor 3 as well.
                u.ActorNr = 3;
            },
            [](const UserUIElement& u) {
                return SettingsText(u._background, u._userIcon, u._userName, u._toggleMute, u._gatherButton,
                                    u._teleportButton, u._spectateButton, u.ActorNr);
            }),
        Probe<CollabInteractableObject>(
            [&](CollabInteractableObject& o) {
                // The component and its network view sit on separate blueprints, so the clone must
                // keep naming both and not look for them on itself.
                o._InteractableObject = &grabbable;
                o.RelayView = &view;
            },
            [](const CollabInteractableObject& o) {
                return SettingsText(o._InteractableObject, o.RelayView);
            }),
        Probe<NestedInteractableObject>(
            [&](NestedInteractableObject& o) {
                // The root is named from outside too: it is not a parent of the object under test,
                // so it can reach the clone only through this field.
                o._InteractableObject = &grabbable;
                o._RootObject = &root;
            },
            [](const NestedInteractableObject& o) {
                return SettingsText(o._InteractableObject, o._RootObject);
            }),
        Probe<CollabNetworkTransform>(
            [](CollabNetworkTransform& t) { t.InterpolationDelay = 0.3; },
            [](const CollabNetworkTransform& t) { return SettingsText(t.InterpolationDelay); }),
        Probe<ToggleMicrophone>(
            [&](ToggleMicrophone& t) {
                // The same two fields appear in ToggleMicrophoneOthers, but that is a type of its
                // own, so each of the two has its own probe.
                t.Toggle = &toggle;
                t._voiceManager = &voice;
            },
            [](const ToggleMicrophone& t) { return SettingsText(t.Toggle, t._voiceManager); }),
        Probe<ToggleMicrophoneOthers>(
            [&](ToggleMicrophoneOthers& t) {
                t.Toggle = &toggle;
                t._voiceManager = &voice;
            },
            [](const ToggleMicrophoneOthers& t) { return SettingsText(t.Toggle, t._voiceManager); }),
        Probe<RelayVoiceManager>([&](RelayVoiceManager& v) { v._recorder = &recorder; },
                                 [](const RelayVoiceManager& v) { return SettingsText(v._recorder); }),
        Probe<CollabPointerBehaviour>(
            [&](CollabPointerBehaviour& p) {
                p._pointerBlueprint = &beam;
                p._directionPointerTransform = &transform;
                // The mask is a small structure, so the reader below compares the number it holds.
                p._pointerLayerMask = Engine::LayerMask::Of(5);
                p._normalColor = {0.5f, 0.5f, 0.5f, 1};
                p._hitColor = {1, 0, 0, 1};
            },
            [](const CollabPointerBehaviour& p) {
                return SettingsText(p._pointerBlueprint, p._directionPointerTransform,
                                    p._pointerLayerMask.value, p._normalColor, p._hitColor);
            }),
        Probe<BecomeTheMaster>(
            [](BecomeTheMaster& b) {
                // Both settings are given together, because each is copied on its own and losing
                // one would not show in the other.
                b.hostRoles = PlayerRoles::Reviewer;
                b.anyMemberMayBecomeMaster = true;
            },
            [](const BecomeTheMaster& b) { return SettingsText(b.hostRoles, b.anyMemberMayBecomeMaster); }),
        Probe<PointerBehaviour>(
            [&](PointerBehaviour& p) {
                p._line = &transform;
                p._point = &otherTransform;
                // A list of references: the clone must get the list with its one entry, and that
                // entry must still name the same renderer.
                p._renderers = {&renderer};
            },
            [](const PointerBehaviour& p) { return SettingsText(p._line, p._point, p._renderers); }),
    };
    std::vector<SettingsProbe> work = {
        Probe<StaticInstructionBoard>(
            [&](StaticInstructionBoard& b) {
                // Fills the inherited fields first; the lines after it set what the fixed board
                // adds, and the reader joins the two texts in the same order.
                setBoard(b);
                b._instructionPanel = &blueprint;
                b._mainPanel = &blueprint;
                b._quitPanel = &blueprint;
                b._quitToggle = &toggle;
                b._yesQuitButton = &button;
                b._noQuitButton = &otherButton;
            },
            [](const StaticInstructionBoard& b) {
                return ReadBoard(b) + SettingsText(b._instructionPanel, b._mainPanel, b._quitPanel,
                                                   b._quitToggle, b._yesQuitButton, b._noQuitButton);
            }),
        Probe<DynamicInstructionBoard>(
            [&](DynamicInstructionBoard& b) {
                setBoard(b);
                b._followSpeed = 3;
                // The target and the offset are set through one method and read back through two,
                // so both halves of the call have to survive cloning.
                b.SetPositionInObject(&transform, {0, 1, 0});
            },
            [](const DynamicInstructionBoard& b) {
                return ReadBoard(b) + SettingsText(b._followSpeed, b.Target(), b.RelativePosition());
            }),
        Probe<InstructionManager>(
            [&](InstructionManager& m) {
                // The boards are named as their own types, not as the shared base, so each has a
                // separate target made for it.
                m._staticInstructionBoard = &staticBoard;
                m._dynamicInstructionBoard = &dynamicBoard;
                m._fakeMarker = &registryObject;
                m._videoPlayer = &video;
                m._completeStepButton = &button;
            },
            [](const InstructionManager& m) {
                return SettingsText(m._staticInstructionBoard, m._dynamicInstructionBoard, m._fakeMarker,
                                    m._videoPlayer, m._completeStepButton);
            }),
        Probe<DocentraSDKObject>(setRegistryObject, ReadRegistryObject),
        Probe<NestedPartLink>(),
        Probe<PlaceableZone>(
            [&](PlaceableZone& z) {
                setRegistryObject(z);
                // From here on come the zone's own fields, added to the registry object that the
                // helper has just filled.
                z._placeObjectsAnchor = &transform;
                z._label = &text;
                // Differs from the zone's own identifier "PART_1", so the part a zone waits for
                // cannot be mistaken for the zone itself.
                z._targetuID = "PART_2";
                z._destroyWhenPlaced = true;
                z._forceRelease = false;
            },
            [](const PlaceableZone& z) {
                return ReadRegistryObject(z) + SettingsText(z._placeObjectsAnchor, z._label, z._targetuID,
                                                            z._destroyWhenPlaced, z._forceRelease);
            }),
        Probe<DocentraSDKObjectManager>(
            [&](DocentraSDKObjectManager& m) {
                // Each entry pairs an object with a name, and both halves are read back: an entry
                // that kept its name but lost its object would give another text.
                m._docentraSDKObjects = {{&blueprint, "Pump"}};
            },
            [](const DocentraSDKObjectManager& m) {
                std::string read;
                for (const auto& entry : m._docentraSDKObjects) read += SettingsText(entry.go, entry.name);
                return read;
            }),
        Probe<ItemRespawnTrigger>(),
        Probe<JobOriginPositioner>(
            [&](JobOriginPositioner& p) {
                p._markerBlueprint = &blueprint;
                p._markerScale = 2;
            },
            [](const JobOriginPositioner& p) { return SettingsText(p._markerBlueprint, p._markerScale); }),
        Probe<DocentraSDKReferenceManager>(
            [&](DocentraSDKReferenceManager& r) {
                // Left and right get different controllers, so exchanged hands would show. The two
                // pointer colliders after them share one target.
                r._leftControllerEvents = &leftHand;
                r._rightControllerEvents = &rightHand;
                r._leftPointerCollider = &collider;
                r._rightPointerCollider = &collider;
                r._headTransform = &transform;
                r._highlightShader = shader;
            },
            [](const DocentraSDKReferenceManager& r) {
                return SettingsText(r._leftControllerEvents, r._rightControllerEvents, r._leftPointerCollider,
                                    r._rightPointerCollider, r._headTransform, r._highlightShader);
            }),
        Probe<JobHandler>(
            [](JobHandler& h) { h._hologramAnimationMovementSpeed = 0.4f; },
            [](const JobHandler& h) { return SettingsText(h._hologramAnimationMovementSpeed); }),
        Probe<SessionInitializer>(
            [&](SessionInitializer& s) {
                s._jobSystemBlueprint = &blueprint;
                s._fadeOutTime = 3;
            },
            [](const SessionInitializer& s) { return SettingsText(s._jobSystemBlueprint, s._fadeOutTime); }),
        Probe<ZyvoTurnableJoint>(setJoint, readJoint),
        Probe<HardcodedDocentraSDKObjectSetter>(
            [](HardcodedDocentraSDKObjectSetter& s) {
                // One pairing here and two in the customer list, so that the two lists differ in
                // length as well as in content.
                s._pairings = {{"Bolt", "BOLT_1"}};
                s._customerPairings = {{"Nut", "NUT_1"}, {"Cap", "CAP_1"}};
                s._customerPrefix = "ACME";
            },
            [](const HardcodedDocentraSDKObjectSetter& s) {
                // The slash marks where the first list ends. Without it, Bolt followed by Nut and
                // Cap would read the same as Bolt and Nut followed by Cap, and a pairing that
                // slipped into the other list would go unnoticed.
                return ReadPairings(s._pairings) + "/" + ReadPairings(s._customerPairings) +
                       SettingsText(s._customerPrefix);
            }),
        Probe<TrekorerSessionManager>(
            [](TrekorerSessionManager& m) {
                // Each folder gets a path of its own, so a clone that put one path in the place of
                // another would read differently.
                m.SessionDataPath = "/data/";
                m.ScreenshotsPath = "/data/shots/";
                m.VideoshotsPath = "/data/video/";
                m.RecordingsPath = "/data/rec/";
                m.ViewsPath = "/data/views/";
                m.DownloadsPath = "/data/dl/";
                m.TempPath = "/tmp/x/";
            },
            [](const TrekorerSessionManager& m) {
                // The environments folder is the device's, set in Awake.
                return SettingsText(m.SessionDataPath, m.ScreenshotsPath, m.VideoshotsPath, m.RecordingsPath,
                                    m.ViewsPath, m.DownloadsPath, m.TempPath);
            }),
        // The steps tests' stand-in part.
        Probe<Testing::FakeNestedPart>(
            [](Testing::FakeNestedPart& p) {
                p.id = 4;
                p.active = false;
                p.startLocalPosition = {1, 2, 3};
            },
            [](const Testing::FakeNestedPart& p) {
                return SettingsText(p.id, p.active, p.startLocalPosition);
            }),
    };
    // Copies the probes, with the functions they hold, behind the engine's; the two lists
    // themselves are not used again.
    probes.insert(probes.end(), room.begin(), room.end());
    probes.insert(probes.end(), work.begin(), work.end());
    // Both checks get the complete list and differ in the name prefix alone: the room's components
    // first, then those of the work steps and the session.
    Engine::Testing::ExpectSettingsSurviveInstantiate("Zyvo.Collaboration.", probes);
    Engine::Testing::ExpectSettingsSurviveInstantiate("Zyvo.Work.", probes);
}

}  // namespace
}  // namespace Zyvo::Work
