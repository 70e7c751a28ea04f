/*
 * Checks the participants panel and the two microphone toggles against real clients of an
 * in-process room server. Each test enters members through the room manager fixture, and MakeList
 * builds a panel bound to one member's managers, so the rows show the room as that client sees it.
 * Input goes in through button and toggle events or manager calls, and results are read from the
 * rows or from the other members' players and voice managers. What crosses the server needs
 * PumpUntil before it can be checked; Settle then gives surplus messages time to arrive before
 * anything is counted.
 */
#include <gtest/gtest.h>

#include "app/collaboration/MeetingUsersList.hpp"
#include "app/collaboration/ToggleMicrophone.hpp"
#include "app/collaboration/ToggleMicrophoneOthers.hpp"
#include "app/collaboration/tests/RoomManagerSupport.hpp"
#include "app/shell/ui/BaseUIController.hpp"

using namespace Zyvo::Collaboration;
using namespace Zyvo::Collaboration::Testing;
using Zyvo::Engine::Button;
using Zyvo::Engine::Color;
using Zyvo::Engine::SceneObject;
using Zyvo::Engine::Toggle;

namespace {

// A controller with an empty Initialize, there only to supply the two row colours that the
// selection checks compare against.
class TestUI : public Zyvo::Shell::BaseUIController {
    ZYVO_COMPONENT(TestUI, Zyvo::Shell::BaseUIController)
public:
    void Initialize() override {}
};

const Color Selected{1, 1, 0, 1};
const Color Normal{0.2f, 0.2f, 0.2f, 1};

// A list of two rows on the first member's client.
class Participants : public RoomManagerFixture {
protected:
    // The base set-up runs first because it prepares the session and the interactions object. The
    // colours are in place before a test can build its list.
    void SetUp() override {
        RoomManagerFixture::SetUp();
        world.Create("UI").AddComponent<TestUI>([](TestUI& ui) {
            ui._selectButtonColor = Selected;
            ui._normalButtonCover = Normal;
        });
    }

    // Builds rows first and the list component last, because the list's initializer takes the
    // address of the finished row parent. Both managers come from the same member; mixing members
    // would show one client's players with another's mute state.
    MeetingUsersList& MakeList(Member& m) {
        auto& panel = world.Create("Participants");
        auto& rows = world.Create("Rows", &panel.GetTransform());
        for (int i = 0; i < 2; ++i) {
            auto& row = world.Create("Row " + std::to_string(i), &rows.GetTransform());
            // Creates a named child under the current row. It captures that row by reference, so
            // it is only good within this pass of the loop.
            auto part = [&](const char* name) -> SceneObject& {
                return world.Create(name, &row.GetTransform());
            };
            row.AddComponent<UserUIElement>([&](UserUIElement& e) {
                e._background = &part("Background").AddComponent<Zyvo::Engine::Image>();
                e._userIcon = &part("Icon").AddComponent<Zyvo::Engine::Image>();
                e._userName = &part("Name").AddComponent<Zyvo::Engine::Text>();
                // Starts off without raising an event, so that building the row does not count as
                // a mute and a later SetIsOn(true) is a real change.
                e._toggleMute =
                    &part("Mute").AddComponent<Toggle>([](Toggle& t) { t.SetIsOnWithoutNotify(false); });
                e._gatherButton = &part("Gather").AddComponent<Button>();
                e._teleportButton = &part("Teleport").AddComponent<Button>();
                e._spectateButton = &part("Spectate").AddComponent<Button>();
            });
        }
        return panel.AddComponent<MeetingUsersList>([&](MeetingUsersList& list) {
            list._userElementsParent = &rows.GetTransform();
            list._nextPageButton = &world.Create("Next", &panel.GetTransform()).AddComponent<Button>();
            list._previousPageButton =
                &world.Create("Previous", &panel.GetTransform()).AddComponent<Button>();
            list._pageText = &world.Create("Page", &panel.GetTransform()).AddComponent<Zyvo::Engine::Text>();
            list._networkManager = m.manager;
            list._voiceManager = m.voice;
        });
    }

    // The index counts rows on the panel, not players: 0 or 1 here, whatever page is shown.
    static UserUIElement& Row(MeetingUsersList& list, int i) {
        return *list.UserUIElements()[static_cast<std::size_t>(i)];
    }
    static std::string Page(MeetingUsersList& list) { return list._pageText->GetText(); }
    static bool Shown(UserUIElement& row) { return row.GetSceneObject().ActiveSelf(); }
};

}  // namespace

TEST_F(Participants, RowsShowThePlayersPageByPageWithTheOwnRowLocked) {
    // Connected but not yet in the room, which gives the list a moment with no players to show.
    Member& a = Enter("A", false);
    MeetingUsersList& list = MakeList(a);
    world.Step();
    // No players yet: page 1 of 0, every row hidden, no paging.
    EXPECT_EQ(Page(list), "1 / 0");
    EXPECT_FALSE(list._nextPageButton->Interactable());
    EXPECT_FALSE(list._previousPageButton->Interactable());
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(Shown(Row(list, i)));
        EXPECT_EQ(Row(list, i).ActorNr, UserUIElement::NoActor);
    }

    // Enter was told not to join, so the test does it here and waits for the own player itself.
    a.manager->ConnectToRoom();
    ASSERT_TRUE(PumpUntil([&] { return a.Local() != nullptr; }));
    Enter("B");
    Member& c = Enter("C");
    // Three players on two rows need two pages, hence "1 / 2". Actor numbers follow the order of
    // joining, so row 0 is A with 1 and row 1 is B with 2. The row is awaited too, since the list
    // may fill later than the registries.
    ASSERT_TRUE(
        PumpUntil([&] { return AllSeeEachOther() && Page(list) == "1 / 2" && Row(list, 1).ActorNr == 2; }));
    UserUIElement& own = Row(list, 0);
    EXPECT_EQ(own.ActorNr, 1);
    EXPECT_EQ(own.UserName()->GetText(), "A");
    EXPECT_FALSE(own.ToggleMute()->Interactable());
    EXPECT_FALSE(own.GatherButton()->Interactable());
    EXPECT_FALSE(own.SpectateButton()->GetSceneObject().ActiveSelf());
    UserUIElement& other = Row(list, 1);
    EXPECT_EQ(other.UserName()->GetText(), "B");
    EXPECT_TRUE(other.ToggleMute()->Interactable());
    EXPECT_TRUE(other.TeleportButton()->Interactable());
    // The player's colour, a little transparent; the spectate button only for a VR player seen from a phone.
    EXPECT_FLOAT_EQ(other.UserIcon()->color.g, 1.0f);
    // Actor 2 holds the palette's second colour, {0, 1, 0, 1}. Its alpha is 1, so the 0.6 is the
    // row's own doing.
    EXPECT_FLOAT_EQ(other.UserIcon()->color.a, 0.6f);
    EXPECT_FALSE(other.SpectateButton()->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(list._nextPageButton->Interactable());

    list._nextPageButton->onClick.Raise();
    EXPECT_EQ(list.CurrentPage(), 2);
    // Page 2 starts after the two players of page 1, so its first row is actor 3 and its second
    // has nobody left to show.
    EXPECT_EQ(Row(list, 0).ActorNr, 3);
    EXPECT_FALSE(Shown(Row(list, 1)));
    EXPECT_EQ(Row(list, 1).ActorNr, UserUIElement::NoActor);
    EXPECT_FALSE(list._nextPageButton->Interactable());
    EXPECT_TRUE(list._previousPageButton->Interactable());

    // The gather button brings that player here.
    Row(list, 0).GatherButton()->onClick.Raise();
    // The count is read on C's own client, where the request arrives through the server; that is
    // why it is pumped for.
    ASSERT_TRUE(PumpUntil([&] { return c.Local()->teleports == 1; }));
    EXPECT_EQ(c.Local()->teleportedTo, 1);
    // The teleport button moves the own player there.
    Row(list, 0).TeleportButton()->onClick.Raise();
    // The own player is asked directly on this client, so no pumping is needed before the check.
    EXPECT_EQ(a.Local()->teleportedTo, 3);

    // Selection highlights the row of that player on the page shown.
    interactions->SelectPlayer(*a.Player(3), false);
    // The list is still on page 2, where row 0 is actor 3. The colour is the one SetUp gave to
    // TestUI.
    EXPECT_EQ(Row(list, 0)._background->color, Selected);
    interactions->DeselectPlayer();
    EXPECT_EQ(Row(list, 0)._background->color, Normal);

    // When page 2 no longer exists the list goes back to page 1.
    ASSERT_TRUE(c.client->LeaveRoom());
    // Two players remain and fill exactly one page, so the total drops from 2 to 1 while the list
    // stood on page 2.
    ASSERT_TRUE(PumpUntil([&] { return Page(list) == "1 / 1"; }));
    EXPECT_EQ(list.CurrentPage(), 1);
}

TEST_F(Participants, MuteTogglesFollowTheHostAndSendOnlyRealChanges) {
    Member& a = Enter("A");
    Member& b = Enter("B");
    MeetingUsersList& list = MakeList(a);
    // B's own switch is on, so that what silences B below is the host's flag and not B's own
    // choice.
    b.voice->ToggleMicrophone(true);
    ASSERT_TRUE(PumpUntil([&] { return AllSeeEachOther() && Row(list, 1).ActorNr == 2; }));
    Toggle& mute = *Row(list, 1).ToggleMute();
    int muteCalls = 0;
    b.voice->ToggleParticipantEvent.Add([&](int, bool) { ++muteCalls; });

    // A entered first and is the host. On means muted, the reverse of the voice manager's flag, so
    // B's HostEnableVoice turns false.
    mute.SetIsOn(true);
    ASSERT_TRUE(PumpUntil([&] { return !b.voice->HostEnableVoice(); }));
    // PumpUntil stops at the first sign of the mute. Without this wait a second, echoed message
    // would still be on its way and the count of 1 would prove little.
    Settle();
    EXPECT_EQ(muteCalls, 1);
    EXPECT_TRUE(mute.IsOn());
    EXPECT_FALSE(b.voice->EnableVoice() && b.voice->HostEnableVoice());

    // The host's unmute from elsewhere shows on the row and is not sent back.
    a.voice->ToggleMicSpecificParticipant(2, true);
    ASSERT_TRUE(PumpUntil([&] { return b.voice->HostEnableVoice(); }));
    Settle();
    EXPECT_FALSE(mute.IsOn());
    // One mute and one unmute. Had the row sent its own change back when it was updated, the count
    // would be higher.
    EXPECT_EQ(muteCalls, 2);

    // A row that now shows nobody keeps no action of its former player.
    ASSERT_TRUE(b.client->LeaveRoom());
    ASSERT_TRUE(PumpUntil([&] { return Row(list, 1).ActorNr == UserUIElement::NoActor; }));
    // Taken after the row has emptied, so the comparison covers only the toggle below and not
    // whatever B's leave did to the set.
    const auto before = a.voice->MutedParticipants();
    mute.SetIsOn(true);
    Settle();
    EXPECT_EQ(a.voice->MutedParticipants(), before);
}

TEST_F(Participants, MicrophoneTogglesDriveTheOwnMicrophoneAndTheHostsMuteAll) {
    Member& a = Enter("A");
    Member& b = Enter("B");
    auto& own =
        world.Create("Own mic").AddComponent<Toggle>([](Toggle& t) { t.SetIsOnWithoutNotify(false); });
    // Added to the object that already carries the Toggle, with the voice manager set in the
    // initializer so that it is there from the start.
    own.GetSceneObject().AddComponent<ToggleMicrophone>(
        [&](ToggleMicrophone& t) { t._voiceManager = a.voice; });
    // On stands for muted here as well: turning the toggle on takes EnableVoice to false, and
    // turning it off brings it back.
    own.SetIsOn(true);
    EXPECT_FALSE(a.voice->EnableVoice());
    own.SetIsOn(false);
    EXPECT_TRUE(a.voice->EnableVoice());

    // Starts on and, just below, not interactable: the opposite of what is expected after
    // creation. Both checks can then pass only if the component has written its state to the
    // toggle.
    auto& all =
        world.Create("Mute all").AddComponent<Toggle>([](Toggle& t) { t.SetIsOnWithoutNotify(true); });
    all.SetInteractable(false);
    all.GetSceneObject().AddComponent<ToggleMicrophoneOthers>(
        [&](ToggleMicrophoneOthers& t) { t._voiceManager = a.voice; });
    // At creation it shows the voice manager's state and is usable.
    EXPECT_FALSE(all.IsOn());
    EXPECT_TRUE(all.Interactable());
    int allCalls = 0;
    // Counted on B, because that is where the host's message to the others arrives.
    b.voice->ToggleAllParticipantsEvent.Add([&](bool) { ++allCalls; });

    all.SetIsOn(true);
    ASSERT_TRUE(PumpUntil([&] { return b.voice->AllParticipantsMuted(); }));
    Settle();
    EXPECT_EQ(allCalls, 1);
    EXPECT_TRUE(all.IsOn());

    // The host's unmute of everybody from elsewhere turns the toggle off without sending again.
    a.voice->ToggleMicAllParticipants(true);
    ASSERT_TRUE(PumpUntil([&] { return !b.voice->AllParticipantsMuted(); }));
    Settle();
    EXPECT_FALSE(all.IsOn());
    // One for the mute and one for the unmute. The toggle's own fall to off must not add a third.
    EXPECT_EQ(allCalls, 2);
}
