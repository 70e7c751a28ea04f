/*
 * Runs several voice participants in one process and checks when their recorders are on. A
 * recorder follows two inputs, the participant's own wish and the host's permission, and the
 * host's part travels as room calls. Every test adds the host first, so that it becomes the
 * master, and then drives the managers directly. Settle lets the calls arrive before the state is
 * read, and event counters show whether a call was sent at all.
 */
#include <gtest/gtest.h>

#include "app/collaboration/RelayVoiceManager.hpp"
#include "app/collaboration/RoomCalls.hpp"
#include "app/shell/util/SettingsManager.hpp"
#include "engine/media/Microphone.hpp"
#include "platform/room/tests/RoomTestSupport.hpp"

using namespace Zyvo::Collaboration;
using namespace Zyvo::Platform::Room;
using Zyvo::Engine::Microphone;

namespace {

constexpr int VoiceViewId = 5;

class Voice : public Testing::RoomFixture {
protected:
    // The pointers do not own anything; the scene objects belong to the world. On and Off are not
    // opposites: a recorder with just one of its two flags set is neither, so a half-switched
    // recorder fails both kinds of expectation.
    struct Participant {
        RoomClient* client = nullptr;
        VoiceRecorder* recorder = nullptr;
        RelayVoiceManager* voice = nullptr;
        int participantEvents = 0;
        int allEvents = 0;
        bool On() const { return recorder->RecordingEnabled() && recorder->TransmitEnabled(); }
        bool Off() const { return !recorder->RecordingEnabled() && !recorder->TransmitEnabled(); }
    };

    void SetUp() override {
        RoomFixture::SetUp();
        Microphone::AddDevice("Headset");
        Microphone::AddDevice("Desk");
    }
    void TearDown() override { Microphone::Reset(); }

    Participant& Add(const std::string& name) {
        // The scene's objects exist before the room is joined, so the room's buffered calls find their view.
        RoomClient& client = Connect(name);
        auto& object = world.Create("Voice " + name);
        object.AddComponent<NetworkView>([&](NetworkView& v) {
            v.SetClient(client);
            v.SetViewId(VoiceViewId);
        });
        auto& recorder = object.AddComponent<VoiceRecorder>([&](VoiceRecorder& r) { r.SetClient(client); });
        auto& voice =
            object.AddComponent<RelayVoiceManager>([&](RelayVoiceManager& m) { m._recorder = &recorder; });
        // Held through unique_ptr so that the returned reference, and the p captured by the
        // handlers below, stay valid when a later Add makes the vector grow.
        auto& p = *participants.emplace_back(
            std::make_unique<Participant>(Participant{&client, &recorder, &voice}));
        // Attached before the room is joined, so that buffered calls replayed on joining are
        // counted as well.
        voice.ToggleParticipantEvent.Add([&p](int, bool) { ++p.participantEvents; });
        voice.ToggleAllParticipantsEvent.Add([&p](bool) { ++p.allEvents; });
        EXPECT_TRUE(client.JoinOrCreateRoom("R"));
        EXPECT_TRUE(PumpUntil([&client] { return client.InRoom(); }));
        Settle();
        return p;
    }

    std::vector<std::unique_ptr<Participant>> participants;
};

}  // namespace

TEST_F(Voice, OwnWishAndHostPermissionTogetherDriveTheRecorder) {
    Participant& host = Add("Host");
    Participant& guest = Add("Guest");
    ASSERT_TRUE(host.client->IsMasterClient());
    // Both managers share this process, and adding the guest's later does not replace the host's
    // as the instance.
    EXPECT_EQ(RelayVoiceManager::INSTANCE(), host.voice);

    guest.voice->ToggleMicrophone(true);
    host.voice->ToggleMicrophone(true);
    EXPECT_TRUE(guest.On());

    host.voice->ToggleMicAllParticipants(false);
    Settle();
    EXPECT_TRUE(guest.Off());
    EXPECT_FALSE(guest.voice->HostEnableVoice());
    EXPECT_TRUE(guest.voice->AllParticipantsMuted());
    // The master applies the call to its lists but never mutes itself.
    EXPECT_TRUE(host.voice->AllParticipantsMuted());
    EXPECT_TRUE(host.On());
    EXPECT_TRUE(host.voice->HostEnableVoice());

    // While muted the own wish is only remembered; the unmute brings back the last wish.
    guest.voice->ToggleMicrophone(false);
    guest.voice->ToggleMicrophone(true);
    EXPECT_TRUE(guest.Off());
    EXPECT_TRUE(guest.voice->EnableVoice());
    host.voice->ToggleMicAllParticipants(true);
    Settle();
    EXPECT_TRUE(guest.On());

    host.voice->ToggleMicAllParticipants(false);
    Settle();
    guest.voice->ToggleMicrophone(false);
    host.voice->ToggleMicAllParticipants(true);
    Settle();
    // The permission is back but the last wish was off, so the recorder stays off; the unmute
    // restores the wish and does not force the microphone on.
    EXPECT_TRUE(guest.Off());
    EXPECT_TRUE(guest.voice->HostEnableVoice());
    // A repeated unmute of everybody is not sent.
    const int before = guest.allEvents;
    host.voice->ToggleMicAllParticipants(true);
    Settle();
    EXPECT_EQ(guest.allEvents, before);
}

TEST_F(Voice, PerParticipantCallsAreSentOnlyWhenTheyChangeTheMutedSet) {
    Participant& host = Add("Host");
    Participant& guest = Add("Guest");
    const int target = guest.client->LocalActorNumber();
    guest.voice->ToggleMicrophone(true);

    // One row of a running sequence, not an independent case: each row starts from the state the
    // previous one left. Here sent means that the guest sees exactly one more participant event,
    // and muted refers to the host's set after the call.
    struct Step {
        const char* what;
        bool canSpeak;
        bool sent;
        bool guestOn;
        bool muted;
    };
    const Step steps[] = {
        {"unmute of someone not muted", true, false, true, false},
        {"mute", false, true, false, true},
        {"second mute", false, false, false, true},
        {"unmute", true, true, true, false},
        {"second unmute", true, false, true, false},
        {"mute again", false, true, false, true},
    };
    for (const Step& step : steps) {
        const int before = guest.participantEvents;
        host.voice->ToggleMicSpecificParticipant(target, step.canSpeak);
        Settle();
        EXPECT_EQ(guest.participantEvents - before, step.sent ? 1 : 0) << step.what;
        EXPECT_EQ(guest.On(), step.guestOn) << step.what;
        EXPECT_EQ(host.voice->MutedParticipants().contains(target), step.muted) << step.what;
    }
    // The guest applied the same calls to its own copy of the set, which holds its own actor
    // number after the final mute.
    EXPECT_EQ(guest.voice->MutedParticipants(), std::set<int>{target});

    // An all-participants call empties the set, so a per-participant unmute has nothing to undo.
    host.voice->ToggleMicAllParticipants(false);
    Settle();
    EXPECT_TRUE(host.voice->MutedParticipants().empty());
    const int before = guest.participantEvents;
    // The guest is silent here through the mute of everybody, not through the set. The target is
    // not in the set, so this unmute counts as no change, is not sent, and leaves the guest off.
    host.voice->ToggleMicSpecificParticipant(target, true);
    Settle();
    EXPECT_EQ(guest.participantEvents, before);
    EXPECT_TRUE(guest.Off());
}

TEST_F(Voice, LateJoinerReceivesTheHostsBufferedMuteButNoMemberButTheHostCanMute) {
    Participant& host = Add("Host");
    Participant& guest = Add("Guest");
    guest.voice->ToggleMicrophone(true);

    // A participant that is not the host sends nothing, and a call it makes anyway is refused, by itself as
    // well as by everybody else.
    guest.voice->ToggleMicAllParticipants(false);
    Settle();
    // The warning comes from the receiving side's refusal, so its absence shows that the manager
    // stopped before sending anything.
    EXPECT_FALSE(world.Console().Contains(Zyvo::Engine::LogType::Warning, "who is not the host"));
    // Goes through the view and so bypasses the manager's own host check, leaving only the check
    // made on receipt.
    guest.voice->View()->Call(RoomCalls::HostToggleMicAllParticipants, CallTarget::AllBuffered, false);
    Settle();
    EXPECT_FALSE(host.voice->AllParticipantsMuted());
    EXPECT_FALSE(guest.voice->AllParticipantsMuted());
    EXPECT_TRUE(guest.On());
    EXPECT_TRUE(world.Console().Contains(Zyvo::Engine::LogType::Warning, "who is not the host"));

    // No call repeats the one before it, so all three are sent and buffered: mute, unmute, mute.
    // Replayed in that order they leave a late joiner muted.
    host.voice->ToggleMicAllParticipants(false);
    host.voice->ToggleMicAllParticipants(true);
    host.voice->ToggleMicAllParticipants(false);
    Settle();
    Participant& late = Add("Late");
    // With the own wish on, only the host's mute can explain a recorder that is off.
    late.voice->ToggleMicrophone(true);
    // Three events stand for the host's three calls; the guest's refused call is not among them.
    ASSERT_TRUE(PumpUntil([&] { return late.allEvents == 3; }));
    EXPECT_TRUE(late.voice->AllParticipantsMuted());
    EXPECT_FALSE(late.voice->HostEnableVoice());
    EXPECT_TRUE(late.Off());
}

TEST_F(Voice, ChoosingAMicrophoneSwitchesTheOwnMicrophoneOn) {
    auto& settingsObject = world.Create("Settings");
    auto& settings = settingsObject.AddComponent<Zyvo::Shell::SettingsManager>();
    Participant& host = Add("Host");
    world.Step(2);
    host.voice->ToggleMicrophone(false);
    // Starting from off gives the check after the choice its meaning: only the choice itself can
    // have switched the recorder on.
    ASSERT_TRUE(host.Off());

    settings.SetUsedMicrophone("Desk");
    EXPECT_TRUE(host.On());
    EXPECT_TRUE(host.voice->EnableVoice());
    EXPECT_EQ(host.recorder->MicrophoneDevice(), "Desk");
    EXPECT_EQ(host.client->PrimaryRecorder(), host.recorder);

    // Gone with its component: a later choice reaches nothing.
    Zyvo::Engine::Object::Destroy(&host.voice->GetSceneObject());
    // Lets the destruction take effect before the next choice. The pointers in host to the
    // destroyed components are not used from here on.
    world.Step();
    settings.SetUsedMicrophone("Headset");
    EXPECT_EQ(RelayVoiceManager::INSTANCE(), nullptr);
}
