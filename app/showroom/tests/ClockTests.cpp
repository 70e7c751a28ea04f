/*
 * Puts one networked countdown clock per room client into a shared scene and checks what the
 * clients show, count and play. Add builds a client's clock, Frame passes game time and lets the
 * room's messages arrive, and the tests then compare texts, timers and announcement counts. Tick
 * is where game time passes: it leaves the engine's global time scale at zero, so a countdown gets
 * new time only through Tick or Frame.
 */
#include <gtest/gtest.h>

#include <deque>

#include "app/showroom/NetworkedClock.hpp"
#include "engine/Time.hpp"
#include "engine/media/AudioClip.hpp"
#include "platform/room/tests/RoomTestSupport.hpp"

using namespace Zyvo;
using Collaboration::NetworkedClock;
using Platform::Room::NetworkView;
using Platform::Room::RoomClient;

namespace {

class Clock : public Platform::Room::Testing::RoomFixture {
protected:
    struct Member {
        NetworkedClock* clock = nullptr;
        Engine::TextMesh* countdown = nullptr;
        Engine::TextMesh* wall = nullptr;
        Engine::AudioSource* announcement = nullptr;
        int announced = 0;
        bool wasPlaying = false;
    };

    Member& Add(RoomClient& client, int minutes, bool show = true) {
        Engine::Time::SetMaximumDeltaTime(10);  // frames as long as the test makes them
        // A deque leaves its elements in place when it grows at the end, so the references the
        // tests hold stay valid as later clients are added; a vector could move them.
        Member& m = members.emplace_back();
        world.Build([&] {
            auto& object = world.Create("Clock " + std::to_string(client.LocalActorNumber()));
            m.countdown = &world.Create("Countdown", &object.GetTransform()).AddComponent<Engine::TextMesh>();
            m.countdown->text = "--:--";
            m.wall = &world.Create("Wall", &object.GetTransform()).AddComponent<Engine::TextMesh>();
            m.announcement = &object.AddComponent<Engine::AudioSource>();
            // 22050 samples on one channel at 44100 a second last half a second.
            m.announcement->SetClip(&Engine::AudioClip::Create("Gong", 22050, 1, 44100));
            object.AddComponent<NetworkView>([&](NetworkView& v) {
                v.SetClient(client);
                // The view id is the same for each client, which makes these separate objects one
                // clock in the room.
                v.SetViewId(20);
            });
            m.clock = &object.AddComponent<NetworkedClock>([&](NetworkedClock& c) {
                c._timeInMinutes = minutes;
                c._showTimer = show;
                c._timeTMPList = {m.countdown};
                c._clockTMPList = {m.wall};
                c._announcementAudioSource = m.announcement;
                c._wallClock = &wallClock;
            });
        });
        return m;
    }

    // One frame of `seconds` of game time. Everything else runs with time stopped, so the frames that let the
    // room's messages arrive count nothing down however many there are.
    void Tick(double seconds) {
        Engine::Time::SetTimeScale(1);
        world.Step(1, seconds);
        Engine::Time::SetTimeScale(0);
    }
    // One frame of `seconds`, then everything in flight arrives.
    void Frame(double seconds) {
        Tick(seconds);
        Settle();
        // Counts a play if the source is playing now but was not at the end of the last Frame. A
        // play that starts and ends between two such looks is missed, so frames must be shorter
        // than the clip where the count matters.
        for (Member& m : members)
            if (m.announcement->IsPlaying() && !m.wasPlaying) ++m.announced;
        for (Member& m : members) m.wasPlaying = m.announcement->IsPlaying();
    }

    // 13:05:09 plus the offset of 60 minutes gives the 14:05:09 expected on the wall display.
    ManualWallClock wallClock{std::chrono::sys_days{std::chrono::year{2026} / 12 / 26} +
                                  std::chrono::hours(13) + std::chrono::minutes(5) + std::chrono::seconds(9),
                              std::chrono::minutes(60)};
    std::deque<Member> members;
};

}  // namespace

TEST_F(Clock, TheMasterCountsOneSecondPerFrameAtMostAndEveryoneShowsIt) {
    RoomClient& master = Join("Master");
    RoomClient& other = Join("Other");
    Member& atMaster = Add(master, 10);
    Member& atOther = Add(other, 10);
    // Half a second is not yet a full one, so the placeholder stays. The next half makes 600 - 1 =
    // 599 seconds, shown as 09:59.
    Frame(0.5);
    EXPECT_EQ(atOther.countdown->text, "--:--");
    Frame(0.5);
    EXPECT_EQ(atMaster.countdown->text, "09:59");
    EXPECT_EQ(atOther.countdown->text, "09:59");
    EXPECT_EQ(atOther.wall->text, "14:05:09");

    Tick(3.0);  // one second now, the rest paid off a second per frame
    // Settle has not run yet, as its frames would go on paying off the rest. After the next Frame
    // all three seconds are paid: 599 - 3 = 596, or 09:56.
    EXPECT_EQ(atMaster.clock->Timer().count(), 598);
    Frame(0.01);
    EXPECT_EQ(atOther.countdown->text, "09:56");
    Frame(0.01);
    EXPECT_EQ(atOther.countdown->text, "09:56");

    RoomClient& late = Join("Late");
    Member& atLate = Add(late, 10);
    EXPECT_EQ(atLate.clock->Timer().count(), 0) << "only the master counts";
    Frame(1.0);
    EXPECT_EQ(atLate.countdown->text, "09:55");
}

TEST_F(Clock, AnHourOrMoreKeepsItsHoursInTheMinutes) {
    RoomClient& master = Join("Master");
    Member& atMaster = Add(master, 90);
    Frame(1.0);
    // 90 minutes are 5400 seconds, and 5399 is 89 * 60 + 59.
    EXPECT_EQ(atMaster.countdown->text, "89:59");
    Frame(1.0);
    EXPECT_EQ(atMaster.countdown->text, "89:58");
}

TEST_F(Clock, ZeroAnnouncesThreeTimesOnEveryClientAndStopsTheCalls) {
    RoomClient& master = Join("Master");
    RoomClient& other = Join("Other");
    Member& atMaster = Add(master, 1);
    Member& atOther = Add(other, 1);
    for (int i = 0; i < 60; ++i) Frame(1.0);
    EXPECT_EQ(atOther.countdown->text, "00:00");
    for (int i = 0; i < 40; ++i) Frame(0.25);  // three plays of half a second, a second apart
    EXPECT_EQ(atMaster.announced, 3);
    EXPECT_EQ(atOther.announced, 3);
    // A further time update would overwrite this text, so finding it unchanged shows that the
    // updates have ended.
    atOther.countdown->text = "kept";
    Frame(1.0);
    EXPECT_EQ(atOther.countdown->text, "kept");
}

TEST_F(Clock, WithoutTheTimerTheDisplaysHideAndNothingIsSent) {
    RoomClient& master = Join("Master");
    RoomClient& other = Join("Other");
    Member& atMaster = Add(master, 10, false);
    Member& atOther = Add(other, 10, false);
    Frame(1.0);
    Frame(1.0);
    EXPECT_FALSE(atMaster.countdown->GetSceneObject().ActiveSelf());
    EXPECT_EQ(atOther.countdown->text, "--:--");
    EXPECT_EQ(atOther.wall->text, "14:05:09") << "the wall clock runs in any case";
}
