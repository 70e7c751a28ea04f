/*
 * Tests the replay manager against a second room member that plays the recorder, then the record
 * toggle, the spawn blueprint list read from a file, and a partial reset of a model. Requests
 * leave through the application's client and land in `received`; Answer sends state events the
 * other way, after which flags, panels and slider are checked. Settle has to run between raising
 * an event and looking at its effect. Manager and list are both reached through static instances,
 * so replacing one means destroying or resetting the old one first.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/collaboration/CollabRaiseEventData.hpp"
#include "app/collaboration/tests/CollabTestSupport.hpp"
#include "app/showroom/ReplayMenuElements.hpp"
#include "app/showroom/ZyvoReplayManager.hpp"
#include "app/showroom/ZyvoReplaySpawnBlueprintList.hpp"
#include "app/work/TrekorerSessionManager.hpp"
#include "engine/Assets.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/ui/Toggle.hpp"
#include "platform/room/tests/RoomTestSupport.hpp"

using namespace Zyvo;
using namespace Zyvo::ZyvoReplay;
using Collaboration::CollabRaiseEventData;
using Engine::LogType;
using Platform::Room::EventReceivers;
using Platform::Room::RoomClient;
using Platform::Room::RoomEvent;
using Platform::Room::Value;

namespace {

// The application's client with a replay manager, and a second member standing in for the recorder.
class Replay : public Platform::Room::Testing::RoomFixture {
protected:
    // The recorder logs every room event that reaches it, so the tests see what the manager really
    // sent and not what it meant to send.
    void SetUp() override {
        RoomFixture::SetUp();
        app = &Join("App");
        recorder = &Join("Recorder");
        recorder->OnRoomEvent.Add([this](const RoomEvent& e) { received.push_back(e); });
    }

    // Every field is set in the initialiser, `_recordOnStart` among them, so the manager has its
    // slider, panels and client before the world takes its step. Without a `client` it speaks for
    // `app`.
    ZyvoReplayManager& CreateManager(bool recordOnStart = false, RoomClient* client = nullptr) {
        ZyvoReplayManager* created = nullptr;
        world.Build([&] {
            auto& object = world.Create("Replay");
            slider = &world.Create("Timeline", &object.GetTransform()).AddComponent<Engine::Slider>();
            panel = &world.Create("Panel", &object.GetTransform());
            indicator = &world.Create("Recording", &object.GetTransform());
            created = &object.AddComponent<ZyvoReplayManager>([&](ZyvoReplayManager& m) {
                m._recordOnStart = recordOnStart;
                m._timelineSlider = slider;
                m._replayUI = panel;
                m._recordingUI = indicator;
                m.SetClient(client ? *client : *app);
            });
        });
        world.Step();
        return *created;
    }

    // The recorder answers with a state event.
    void Answer(std::uint8_t code, const Value& content = {}) {
        // Others leaves out the sender, so an answer does not land in `received`, and a test can
        // check that list for requests alone.
        recorder->RaiseEvent(code, content, EventReceivers::Others);
        Settle();
    }

    // The codes in order of arrival, so that comparing whole sequences catches an extra request as
    // well as a missing one.
    std::vector<int> Codes() const {
        std::vector<int> codes;
        for (const RoomEvent& e : received) codes.push_back(e.code);
        return codes;
    }

    RoomClient* app = nullptr;
    RoomClient* recorder = nullptr;
    std::vector<RoomEvent> received;
    Engine::Slider* slider = nullptr;
    Engine::SceneObject* panel = nullptr;
    Engine::SceneObject* indicator = nullptr;
};

}  // namespace

TEST_F(Replay, StartAsksToRecordWithTheCallNamesOnceTheRoomIsJoinedAndHidesThePanels) {
    // The manager starts with the scene, before its client has joined the room.
    RoomClient& starting = Connect("Starting");
    // This client is connected but in no room yet, so the request cannot go out. The manager has
    // to hold it back without logging an error and send it once the join has succeeded.
    ZyvoReplayManager& manager = CreateManager(true, &starting);
    EXPECT_EQ(ZyvoReplayManager::INSTANCE(), &manager);
    EXPECT_TRUE(Shell::IReplayManager::Registered() == &manager);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FALSE(indicator->ActiveSelf());
    EXPECT_FALSE(world.Console().Contains(LogType::Error, "outside a room"));
    ASSERT_TRUE(starting.JoinOrCreateRoom("R"));
    ASSERT_TRUE(PumpUntil([&] { return starting.InRoom(); }));
    Settle();
    // An ASSERT, because `received[0]` is read next and would be out of bounds if nothing had
    // arrived.
    ASSERT_EQ(Codes(), std::vector<int>{CollabRaiseEventData::RecordStartRequest});
    EXPECT_NE(received[0].content.TryGet<Platform::Room::ValueArray>(), nullptr);
    // Asking is not being: the flag waits for the recorder. A later join does not ask again.
    EXPECT_FALSE(manager.IsRecording());
    ASSERT_TRUE(starting.LeaveRoom());
    // Leaving takes time to complete, so the second join waits until the client is ready again and
    // out of the room.
    ASSERT_TRUE(PumpUntil([&] { return starting.IsConnectedAndReady() && !starting.InRoom(); }));
    ASSERT_TRUE(starting.JoinOrCreateRoom("R"));
    ASSERT_TRUE(PumpUntil([&] { return starting.InRoom(); }));
    Settle();
    EXPECT_EQ(received.size(), 1u);

    // A manager that starts in the room asks at once.
    received.clear();
    // Destroyed at once, so the old manager is gone before its successor is built and cannot add a
    // request of its own to `received`.
    Engine::Object::DestroyImmediate(&manager.GetSceneObject());
    CreateManager(true);
    Settle();
    EXPECT_EQ(Codes(), std::vector<int>{CollabRaiseEventData::RecordStartRequest});
}

TEST_F(Replay, SeeksAreClampedAndThePositionFromTheRecorderIsNotSentBack) {
    ZyvoReplayManager& manager = CreateManager();
    // Each pair holds the position asked for and the one that must be sent: -0.5 becomes 0, 2
    // becomes 1, and 0.25 passes unchanged.
    const std::pair<float, float> seeks[] = {{-0.5f, 0.0f}, {2.0f, 1.0f}, {0.25f, 0.25f}};
    for (auto [asked, sent] : seeks) manager.SetReplayTimerToRequest(asked);
    Settle();
    ASSERT_EQ(received.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(received[i].code, CollabRaiseEventData::ReplayTimerSetRequest);
        ASSERT_NE(received[i].content.TryGet<float>(), nullptr) << "a bare float, not an array";
        EXPECT_FLOAT_EQ(*received[i].content.TryGet<float>(), seeks[i].second);
    }
    EXPECT_TRUE(world.Console().Contains(LogType::Log, "Request : 0"));
    EXPECT_TRUE(world.Console().Contains(LogType::Log, "Request : 1"));

    received.clear();
    Answer(CollabRaiseEventData::ReplayTimerSetEvent, Value(0.75f));
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    Answer(CollabRaiseEventData::ReplayTimerSetEvent, Value(0.75f));  // no change of the slider
    // Setting the slider to the 0.75 it already shows changes nothing, so no change callback can
    // be relied on to lower this flag. If it stayed up, the user's next seek would be swallowed.
    EXPECT_FALSE(manager.ignoreSetReplayTimerToRequest);
    Answer(CollabRaiseEventData::ReplayTimerSetEvent,
           Value(Platform::Room::ValueArray{Value(0.1f)}));  // not a float
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    EXPECT_TRUE(received.empty());
    slider->SetValue(0.5f);  // the user's own seek still goes out
    Settle();
    EXPECT_EQ(Codes(), std::vector<int>{CollabRaiseEventData::ReplayTimerSetRequest});
}

TEST_F(Replay, StateEventsDriveFlagsPanelsAndPhysicsAndRequestsAreIgnored) {
    ZyvoReplayManager& manager = CreateManager();
    int started = 0, stopped = 0;
    manager.OnStartReplaying.Add([&] { ++started; });
    manager.OnStopReplaying.Add([&] { ++stopped; });

    Answer(CollabRaiseEventData::RecordStartEvent);
    EXPECT_TRUE(manager.IsRecording());
    EXPECT_TRUE(indicator->ActiveSelf());
    // A request from another member (even codes) is not a state.
    Answer(CollabRaiseEventData::ReplayStartRequest);
    Answer(CollabRaiseEventData::RecordStopRequest);
    Answer(42);
    // Three events have to leave the state alone: a start request, a stop request and the code 42.
    // The stop request tells the most, since recording is on at this point.
    EXPECT_FALSE(manager.IsReplaying());
    EXPECT_TRUE(manager.IsRecording());

    Answer(CollabRaiseEventData::ReplayStartEvent);
    EXPECT_TRUE(manager.IsReplaying());
    EXPECT_TRUE(Shell::IReplayManager::Replaying());
    // The physics switch is global. A replay turns it off, and the stop event must turn it on
    // again, or the simulation would stay off after the replay has ended.
    EXPECT_FALSE(Engine::Physics::AutoSimulation());
    EXPECT_TRUE(panel->ActiveSelf());
    Answer(CollabRaiseEventData::ReplayStopEvent);
    EXPECT_FALSE(manager.IsReplaying());
    EXPECT_TRUE(Engine::Physics::AutoSimulation());
    EXPECT_FALSE(panel->ActiveSelf());
    // One start and one stop: the start request sent earlier by the other member must not have
    // raised the callback.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(stopped, 1);
    EXPECT_TRUE(world.Console().Contains(LogType::Log, "Replaying stopped!"));
    // Jumping to the next chapter throws instead of sending a request, so a caller has to be ready
    // for the exception.
    EXPECT_THROW(manager.ToNextChapterRequest(), NotSupportedException);
}

TEST_F(Replay, PlayPauseAsksForTheOppositeOfTheReportedState) {
    ZyvoReplayManager& manager = CreateManager();
    // With no report the manager counts as playing, so the first press asks for a pause. After a
    // pause event the press asks to play, and after a play event to pause again.
    manager.PlayPauseReplayRequest();  // nothing reported yet: pause
    Answer(CollabRaiseEventData::ReplayPauseEvent);
    manager.PlayPauseReplayRequest();
    Answer(CollabRaiseEventData::ReplayPlayEvent);
    manager.PlayPauseReplayRequest();
    Settle();
    EXPECT_EQ(Codes(), (std::vector<int>{CollabRaiseEventData::ReplayPauseRequest,
                                         CollabRaiseEventData::ReplayPlayRequest,
                                         CollabRaiseEventData::ReplayPauseRequest}));
}

TEST_F(Replay, RecordToggleAlwaysAsksForTheOppositeAndLocksDuringAReplay) {
    ZyvoReplayManager& manager = CreateManager();
    Engine::Toggle* toggle = nullptr;
    world.Build([&] {
        auto& object = world.Create("Record");
        toggle = &object.AddComponent<Engine::Toggle>();
        // Set without notice and before RecordToggle is added, so the test begins at "off" with no
        // request sent.
        toggle->SetIsOnWithoutNotify(false);
        object.AddComponent<RecordToggle>();
    });
    // What is asked for depends on the state the recorder reported, not on the toggle's new value.
    // The first two clicks cannot tell these apart; the third can, as it turns the toggle on while
    // recording is still reported and must ask for a stop.
    toggle->SetIsOn(true);  // not recording: start
    Settle();
    Answer(CollabRaiseEventData::RecordStartEvent);
    toggle->SetIsOn(false);  // recording: stop
    Settle();
    EXPECT_EQ(Codes(), (std::vector<int>{CollabRaiseEventData::RecordStartRequest,
                                         CollabRaiseEventData::RecordStopRequest}));

    // The recorder never confirmed the stop: a click to "on" asks to stop again and shows off.
    received.clear();
    toggle->SetIsOn(true);
    Settle();
    EXPECT_EQ(Codes(), std::vector<int>{CollabRaiseEventData::RecordStopRequest});
    EXPECT_FALSE(toggle->IsOn());

    Answer(CollabRaiseEventData::ReplayStartEvent);
    EXPECT_FALSE(toggle->Interactable());
    Answer(CollabRaiseEventData::ReplayStopEvent);
    EXPECT_TRUE(toggle->Interactable());
    (void)manager;
}

namespace {
// The list is one shared instance that reads its file when it is created. It is reset before and
// after each test, so that each one loads from its own world's folder.
class SpawnList : public ::testing::Test {
protected:
    void SetUp() override {
        ZyvoReplaySpawnBlueprintList::ResetInstance();
        world.Build(
            [&] { sessions = &world.Create("Session").AddComponent<Work::TrekorerSessionManager>(); });
        // Path and folder must be in place before a test first calls instance(), which reads the
        // list file there or creates it.
        sessions->RecordingsPath = (world.Folder() / "Recordings").string();
        std::filesystem::create_directories(sessions->RecordingsPath);
    }
    void TearDown() override { ZyvoReplaySpawnBlueprintList::ResetInstance(); }

    // The name has to equal the one the list opens, or Write would fill a file that is not read.
    std::filesystem::path File() const {
        return std::filesystem::path(sessions->RecordingsPath) / "ZyvoReplaySpawnList.zyvospl";
    }
    // A record is one length byte followed by the path, without a terminator, so a path may have
    // at most 255 characters. `cut` drops that many bytes from the end. It must not exceed the
    // total, since the unsigned difference would wrap round and nothing would be cut.
    void Write(const std::vector<std::string>& paths, std::size_t cut = 0) {
        std::string bytes;
        for (const auto& p : paths) bytes += static_cast<char>(p.size()) + p;
        std::ofstream(File(), std::ios::binary) << bytes.substr(0, bytes.size() - cut);
    }

    Engine::Testing::World world;
    Work::TrekorerSessionManager* sessions = nullptr;
};
}  // namespace

TEST_F(SpawnList, AMissingFileIsCreatedAndTheListHoldsOneEmptyEntry) {
    auto& list = ZyvoReplaySpawnBlueprintList::instance();
    EXPECT_TRUE(list.isLoaded());
    EXPECT_TRUE(std::filesystem::exists(File()));
    EXPECT_EQ(std::filesystem::file_size(File()), 0u);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetBlueprint(0), nullptr);
    // Index 1 is the first past the end of a list of one. It throws, whereas null is the answer
    // for an entry that exists but has no blueprint.
    EXPECT_THROW(list.GetBlueprint(1), ArgumentOutOfRangeException);

    // The file created above now exists with zero bytes, so the new instance reads no records and
    // holds 0 entries, where the missing file gave 1.
    ZyvoReplaySpawnBlueprintList::ResetInstance();
    EXPECT_EQ(ZyvoReplaySpawnBlueprintList::instance().GetCount(), 0) << "a present, empty file";
}

TEST_F(SpawnList, RecordsKeepTheirPositionsAndNameBlueprintsBelowResources) {
    auto& crate = Engine::SceneObject::CreateBlueprint("Crate");
    Engine::Resources::Register("Props/Crate", crate);
    auto& lamp = Engine::SceneObject::CreateBlueprint("Lamp");
    Engine::Resources::Register("Lamp", lamp);
    // The lookup key is what follows the Resources folder, without the extension: the first path
    // gives "Props/Crate" and the third "Lamp". Nothing is registered for the second, yet it must
    // still occupy index 1, or Lamp would slide from 2 to 1 and stored positions would name the
    // wrong blueprint.
    Write({"Assets/Resources/Props/Crate.prefab", "Assets/Resources/Missing.prefab",
           "Assets/Game/Resources/Lamp.prefab"});

    auto& list = ZyvoReplaySpawnBlueprintList::instance();
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetBlueprint(0), &crate);
    EXPECT_EQ(list.GetBlueprint(1), nullptr);
    EXPECT_EQ(list.GetBlueprint(2), &lamp);
    EXPECT_EQ(list.FindBlueprint(&lamp), 2);

    // Removing index 1 closes the gap: Lamp moves from 2 to 1 and the count falls to 2.
    // SetBlueprint replaces in place, and adding null brings the count back to 3, so a null is an
    // entry like the others.
    list.Remove(1);
    EXPECT_EQ(list.FindBlueprint(&lamp), 1);
    list.SetBlueprint(1, &lamp);
    list.Add(nullptr);
    EXPECT_EQ(list.GetCount(), 3);
    auto& other = Engine::SceneObject::CreateBlueprint("Other");
    EXPECT_EQ(list.FindBlueprint(&other), -1);
    // Registrations are global and outlast this test's world, so both keys are taken out again.
    Engine::Resources::Remove("Props/Crate");
    Engine::Resources::Remove("Lamp");
}

TEST_F(SpawnList, ACutLastRecordIsReportedAndTheWholeOnesKept) {
    // Each path has 25 characters, so a record takes 26 bytes and both take 52. With 3 cut off,
    // the second announces 25 characters but has only 22 left; it is dropped with a warning and
    // the first is kept.
    Write({"Assets/Resources/A.prefab", "Assets/Resources/B.prefab"}, 3);
    EXPECT_EQ(ZyvoReplaySpawnBlueprintList::instance().GetCount(), 1);
    EXPECT_TRUE(world.Console().Contains(LogType::Warning, "ends inside a record"));
    EXPECT_EQ(ZyvoReplaySpawnBlueprintList::ResourcePathOf("Resources/"), "");
    // The folders before Resources are left out, and the name ends at its first dot, not its last:
    // "b.c.d" becomes "b".
    EXPECT_EQ(ZyvoReplaySpawnBlueprintList::ResourcePathOf("x/Resources/a/b.c.d"), "a/b");
}

namespace {
using ReplayReset = Collaboration::Testing::ManagedCollabFixture;
}

TEST_F(ReplayReset, APartialResetShowsTopLevelPartsAndHidesEveryPartBelowOne) {
    RoomClient& a = JoinWithManager("A");
    // Each entry names what its part lies below: parts 0 and 3 are at the top level, 1 is below 0,
    // and 2 is below 1.
    auto model = Collaboration::Testing::BuildModel(world, a, {{}, {0}, {1}, {}});
    ZyvoReplayManager* manager = nullptr;
    world.Build([&] {
        manager = &world.Create("Replay").AddComponent<ZyvoReplayManager>([&](ZyvoReplayManager& m) {
            m._recordOnStart = false;
            m.SetClient(a);
        });
    });
    const auto& parts = model.nested->NestedObjectsDic();
    // Parts 1, 2 and 3 are put into the opposite of the state expected after the reset, so those
    // three checks show a real change.
    parts.at(1)->SetObjectIsActive(true);
    parts.at(2)->SetObjectIsActive(true);
    parts.at(3)->SetObjectIsActive(false);
    manager->PartialReset();
    EXPECT_TRUE(parts.at(0)->ObjectIsActive());
    EXPECT_FALSE(parts.at(1)->ObjectIsActive());
    EXPECT_FALSE(parts.at(2)->ObjectIsActive());
    EXPECT_TRUE(parts.at(3)->ObjectIsActive());
}
