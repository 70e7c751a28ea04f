/*
 * Drives networked interaction points on room clients that share one simulated world, and compares
 * what a press, an autostart or a raised event does to each client's copy. A test joins its
 * clients, adds a copy of the point for each under the same view id, and presses a button by
 * raising its trigger event. It then pumps until the copies agree, or calls Settle before checking
 * that nothing changed. The first client to join acts as the master, so the order of the Join
 * calls is part of the set-up.
 */
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

#include "app/collaboration/CollabNetworkManager.hpp"
#include "app/collaboration/CollabRaiseEventData.hpp"
#include "app/showroom/InteractionPointObject.hpp"
#include "app/showroom/tests/ShowroomTestSupport.hpp"
#include "engine/Application.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "platform/room/tests/RoomTestSupport.hpp"

using namespace Zyvo;
using namespace Zyvo::Collaboration;
using Platform::Room::NetworkView;
using Platform::Room::RoomClient;
using Platform::Room::Value;
using Platform::Room::ValueArray;

namespace {

class InteractionPoints : public Platform::Room::Testing::RoomFixture {
protected:
    // Raw pointers into one client's copy of a point. The world holds the objects; this only lets
    // a test reach the parts.
    struct Point {
        InteractionPointObject* ipo = nullptr;
        Engine::VideoPlayer* player = nullptr;
        Engine::SceneObject* stand = nullptr;
        Engine::SceneObject* playIcon = nullptr;
        Engine::SceneObject* pauseIcon = nullptr;
        Interactions::ZyvoTrekorer::TriggerCollisionEventPasser* button = nullptr;
        // Raises the enter event by hand, so no collider has to be moved into the button.
        void Press(Engine::Collider& by) { button->OnTriggerEnterEvent.Raise(by, *button); }
    };

    void SetUp() override {
        RoomFixture::SetUp();
        Collaboration::Testing::ShortPumpFrames();
        world.Build([&] { finger = &world.Create("Finger").AddComponent<Engine::BoxCollider>(); });
    }

    Tools::SerializableIPObject VideoRecord(bool autostart = false, bool loop = true) {
        // The bytes are made on first use and kept for the rest of the test, so all records of a
        // test carry the same video and the copied file can be compared with this member.
        if (video.empty())
            video =
                Collaboration::Testing::ReadBytes(Collaboration::Testing::WriteTestVideo(world.Folder(), 4));
        Tools::SerializableIPObject record;
        record._name = "Pump";
        record._showName = 1;
        record._iPOType = 1;
        record._tvWidthScale = 2;
        record._tvHeightScale = 1.5f;
        record._tvPositionY = 1.2f;
        record._videoURL = "C:/authoring/pump.mp4";
        // The record gets its own copy of the bytes, shared and constant from here on.
        record._videoByteArr = std::make_shared<const std::vector<std::uint8_t>>(video);
        record._loopVideo = loop ? 1 : 0;
        record._startVideoOnAwake = autostart ? 1 : 0;
        record._position = Engine::Vector3{3, 0, 4};
        return record;
    }

    // The room manager of a client, which tells the points of its players entering.
    void AddManager(RoomClient& client) {
        world.Build([&] {
            auto& object = world.Create("Room manager");
            object.AddComponent<NetworkView>([&](NetworkView& v) {
                v.SetClient(client);
                // Stays clear of 300 and 301, the ids the points use.
                v.SetViewId(2);
            });
            object.AddComponent<CollabNetworkManager>();
        });
    }

    // As the import makes it: blueprint copy, Initialize with the record, then the view id.
    Point& Add(RoomClient& client, const Tools::SerializableIPObject& record, int viewId = 300) {
        // A deque keeps references to its elements valid when more are appended. Tests hold the
        // Point& of one client while adding the next, which a vector would break.
        Point& p = points.emplace_back();
        world.Build([&] {
            auto& root = world.Create("IPO");
            p.stand = &world.Create("Stand", &root.GetTransform());
            auto& frame = world.Create("Frame", &p.stand->GetTransform());
            p.player = &world.Create("Video", &frame.GetTransform()).AddComponent<Engine::VideoPlayer>();
            p.playIcon = &world.Create("Play", &root.GetTransform());
            p.pauseIcon = &world.Create("Pause", &root.GetTransform());
            // Hidden from the start, so that a visible pause icon later proves that a play state
            // arrived.
            p.pauseIcon->SetActive(false);
            auto& button = world.Create("Button", &root.GetTransform());
            button.AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
            p.button = &button.AddComponent<Interactions::ZyvoTrekorer::TriggerCollisionEventPasser>();
            root.AddComponent<NetworkView>([&](NetworkView& v) { v.SetClient(client); });
            p.ipo = &root.AddComponent<InteractionPointObject>([&](InteractionPointObject& i) {
                i._tvBaseGO = p.stand;
                i._tvParentGO = &frame;
                i._videoPlayer = p.player;
                i._buttonEventPasser = p.button;
                i._playIcon = p.playIcon;
                i._pauseIcon = p.pauseIcon;
            });
        });
        p.ipo->Initialize(record);
        // Copies on different clients take the same id, which ties them together across the room;
        // two points on one client need different ids.
        p.ipo->View()->SetViewId(viewId);
        return p;
    }

    void Run(double seconds) { world.StepSeconds(seconds, 0.05); }

    std::vector<std::uint8_t> video;
    Engine::BoxCollider* finger = nullptr;
    std::deque<Point> points;
};

}  // namespace

TEST_F(InteractionPoints, InitializeBuildsTheStandAndCopiesTheVideo) {
    RoomClient& a = Join("A");
    // Neither autostart nor press, so the video object has to stay hidden after Initialize.
    Point& p = Add(a, VideoRecord());
    EXPECT_FALSE(p.player->GetSceneObject().ActiveSelf());
    // The record puts the root at y 0, so the stand's height is _tvPositionY alone: 0 + 1.2.
    EXPECT_FLOAT_EQ(p.stand->GetTransform().Position().y, 1.2f);
    // Child 0 is the frame, the stand's first child. Width and height come from the record, and z
    // stays 1.
    EXPECT_EQ(p.stand->GetTransform().GetChild(0).LocalScale(), (Engine::Vector3{2, 1.5f, 1}));
    EXPECT_EQ(p.ipo->GetTransform().Position(), (Engine::Vector3{3, 0, 4}));
    Engine::SceneObject* plate = p.ipo->GetTransform().Find("TxtName")
                                     ? &p.ipo->GetTransform().Find("TxtName")->GetSceneObject()
                                     : nullptr;
    // Stops the test before the missing plate would be dereferenced.
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->GetComponent<Engine::TextMesh>()->text, "Pump");
    const std::filesystem::path file = p.ipo->VideoURL();
    EXPECT_EQ(file.parent_path(), std::filesystem::path(Engine::Application::TemporaryCachePath()));
    EXPECT_EQ(file.extension(), ".mp4");
    // Checks the length and not the name itself, so the test doesn't depend on how the stem is
    // chosen.
    EXPECT_EQ(file.stem().string().size(), 36u);
    // Equal bytes show that the file was filled from the record's array; the authoring path in
    // _videoURL plays no part.
    EXPECT_EQ(Collaboration::Testing::ReadBytes(file.string()), video);
    EXPECT_EQ(p.player->Url(), file.string());
}

TEST_F(InteractionPoints, TheMastersPressPlaysForEveryoneAndAnEnteringPlayerGetsTheMastersTime) {
    RoomClient& master = Join("Master");
    RoomClient& other = Join("Other");
    // Without a manager on the master, nothing here would tell the points about the late player.
    AddManager(master);
    Point& atMaster = Add(master, VideoRecord());
    Point& atOther = Add(other, VideoRecord());

    atOther.Press(*finger);
    Settle();
    EXPECT_FALSE(atMaster.ipo->IsPlaying()) << "only the master's button counts";

    atMaster.Press(*finger);
    ASSERT_TRUE(PumpUntil([&] { return atOther.player->IsPlaying() && atMaster.player->IsPlaying(); }));
    EXPECT_TRUE(atOther.pauseIcon->ActiveSelf());
    EXPECT_FALSE(atOther.playIcon->ActiveSelf());
    EXPECT_TRUE(atOther.player->GetSceneObject().ActiveSelf());
    // Had this press counted, it would have paused both copies, as the press at the end of the
    // test does.
    atMaster.Press(*finger);
    Settle();
    EXPECT_TRUE(atOther.player->IsPlaying()) << "a second press within 0.8 s is ignored";

    // Does two jobs: it moves playback well away from 0, and it gets past the 0.8 s in which a
    // further press is ignored.
    Run(1.5);
    // Connected but not yet in the room, so that its copy of the point exists before it enters and
    // can take the master's state.
    RoomClient& late = Connect("Late");
    Point& atLate = Add(late, VideoRecord());
    ASSERT_TRUE(late.JoinOrCreateRoom("R"));
    ASSERT_TRUE(PumpUntil([&] { return atLate.player->IsPlaying(); }));
    // A copy that started from 0 on entering would fail here, since the others have played for at
    // least 1.5 s.
    EXPECT_GT(atLate.player->GetTime(), 1.4);
    // The tolerance of 0.1 s equals two steps of Run.
    EXPECT_NEAR(atLate.player->GetTime(), atMaster.player->GetTime(), 0.1);
    EXPECT_NEAR(atOther.player->GetTime(), atMaster.player->GetTime(), 0.1);

    atMaster.Press(*finger);
    ASSERT_TRUE(PumpUntil([&] { return !atLate.player->IsPlaying() && !atOther.player->IsPlaying(); }));
    EXPECT_TRUE(atLate.playIcon->ActiveSelf());
}

TEST_F(InteractionPoints, EventsReachOnlyTheirOwnPointAndMalformedOnesAreDropped) {
    RoomClient& master = Join("Master");
    Tools::SerializableIPObject slideshow = VideoRecord();
    // The record still carries the video bytes, so the type alone decides that no file is written.
    slideshow._iPOType = 2;
    Point& video = Add(master, VideoRecord(), 300);
    Point& slides = Add(master, slideshow, 301);
    EXPECT_TRUE(slides.ipo->VideoURL().empty()) << "a slideshow gets no video file";

    slides.Press(*finger);
    // The play state and its icon switch even without a video, which gives the test something to
    // wait for.
    ASSERT_TRUE(PumpUntil([&] { return slides.pauseIcon->ActiveSelf(); }));
    EXPECT_FALSE(slides.player->IsPlaying()) << "nothing to play";
    EXPECT_FALSE(video.ipo->IsPlaying());
    EXPECT_FALSE(video.pauseIcon->ActiveSelf());

    // One payload is an element short, one has a number where the flag belongs, and one is no
    // array at all.
    for (Value bad : {Value(ValueArray{Value(300), Value(true)}),
                      Value(ValueArray{Value(300), Value(1), Value(0.0)}), Value(std::int32_t{300})}) {
        // Receivers::All includes the sender, so a single client is enough to hear its own events.
        master.RaiseEvent(CollabRaiseEventData::UpdateIPOEvent, bad, Platform::Room::EventReceivers::All);
    }
    Settle();
    EXPECT_FALSE(video.ipo->IsPlaying());
    // Three bad events heard by two points give 6 errors: each point reports a malformed event for
    // itself.
    EXPECT_EQ(world.Console().Count(Engine::LogType::Error, "interaction point event"), 3u * 2);
}

TEST_F(InteractionPoints, AnAutostartPlaysEverywhereAndANonLoopingEndIsLocal) {
    RoomClient& master = Join("Master");
    RoomClient& other = Join("Other");
    // Added before the master's copy, so it is already there when the master's autostart goes out.
    Point& atOther = Add(other, VideoRecord(true, false));
    Point& atMaster = Add(master, VideoRecord(true, false));
    ASSERT_TRUE(PumpUntil([&] { return atOther.player->IsPlaying() && atMaster.player->IsPlaying(); }));
    EXPECT_TRUE(atOther.ipo->IsPlaying());

    // The video lasts 4 s, so 3.9 plus the 0.3 s below runs past its end. Only this player is
    // moved; the master's is still near its beginning.
    atOther.player->SetTime(3.9);
    Run(0.3);
    EXPECT_FALSE(atOther.player->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(atOther.playIcon->ActiveSelf());
    EXPECT_FALSE(atOther.ipo->IsPlaying());
    EXPECT_TRUE(atMaster.ipo->IsPlaying()) << "the master's copy plays on";
}
