/*
 * Tests two showroom pieces that keep their state equal across room clients: an information panel
 * that folds and unfolds, and a movie screen that swaps thumbnails for a clip. Each client gets
 * its own copy in the shared world under a common view id, and input enters through a collider
 * relay or a pointer trigger on one copy. The tests pump until the state flag has changed on the
 * copies, then step time so that scaling or playback can finish. That order matters, because the
 * flag changes before the movement is done.
 */
#include <gtest/gtest.h>

#include <deque>

#include "app/showroom/InformationInteractable.hpp"
#include "app/showroom/MovieScreenInteractable.hpp"
#include "app/showroom/tests/ShowroomTestSupport.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "platform/room/tests/RoomTestSupport.hpp"

using namespace Zyvo;
using namespace Zyvo::Collaboration;
using Collaboration::Testing::Hand;
using LanguageSwitcher::TextLanguageEnum;
using Platform::Room::NetworkView;
using Platform::Room::RoomClient;
using Relay = Interactions::ZyvoTrekorer::TriggerCollisionEventPasser;

namespace {

// Set-up for the panel tests, and also the base of the movie screen tests, which reuse its clip
// maker and time stepping.
class Panels : public Platform::Room::Testing::RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        Collaboration::Testing::ShortPumpFrames();
    }

    struct Panel {
        // These point at the parts of one client's panel. The zone relay makes the button grow and
        // shrink, while the press relay and the pointer trigger both fold or unfold the panel.
        InformationInteractable* info = nullptr;
        Relay* zone = nullptr;
        Relay* press = nullptr;
        PlayerPointerTrigger* pointer = nullptr;
        Engine::Transform* button = nullptr;
        Engine::Transform* panel = nullptr;
        Engine::Text* description = nullptr;
        Engine::Text* title = nullptr;
        // A Ref and not a raw pointer, because a panel without a clip gives up its video player.
        // The Ref then tests false, where a raw pointer would dangle.
        Engine::Ref<Engine::VideoPlayer> player;
    };

    // Makes a 2 s clip. The name matters, since a movie screen looks its clips up by name.
    Engine::VideoClip& Clip(const std::string& name) {
        auto& clip = Engine::VideoClip::Load(Collaboration::Testing::WriteTestVideo(world.Folder(), 2));
        clip.SetName(name);
        return clip;
    }

    // Builds one client's panel. A null clip makes a text panel, and a clip makes a video panel;
    // the rest of the set-up is the same for both.
    Panel& AddPanel(RoomClient& client, Engine::VideoClip* clip) {
        Panel& p = panels.emplace_back();
        world.Build([&] {
            auto& root = world.Create("Info");
            auto under = [&](const char* name) -> Engine::SceneObject& {
                return world.Create(name, &root.GetTransform());
            };
            auto& button = under("Button");
            // The resting size of the button. It grows to 1 while a hand is near and returns to
            // this 0.5 afterwards.
            button.GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
            p.button = &button.GetTransform();
            p.zone = &under("Zone").AddComponent<Relay>();
            auto& press = under("Press");
            // Relay and pointer trigger share one object, so the same spot can be pressed by a
            // hand or by a pointer.
            p.press = &press.AddComponent<Relay>();
            p.pointer = &press.AddComponent<PlayerPointerTrigger>();
            auto& panel = under("Panel");
            p.panel = &panel.GetTransform();
            p.title = &world.Create("Title", p.panel).AddComponent<Engine::Text>();
            p.description = &world.Create("Description", p.panel).AddComponent<Engine::Text>();
            // A marker that has to disappear: a text panel replaces it with the English
            // description, a video panel with an empty text.
            p.description->SetText("scene text");
            auto& video = world.Create("Video", p.panel);
            video.AddComponent<Engine::RawImage>();
            p.player = &video.AddComponent<Engine::VideoPlayer>(
                [](Engine::VideoPlayer& v) { v.playOnAwake = false; });
            root.AddComponent<NetworkView>([&](NetworkView& v) {
                v.SetClient(client);
                // The same id on every client, so a client can hold one such panel in a test.
                v.SetViewId(40);
            });
            p.info = &root.AddComponent<InformationInteractable>([&](InformationInteractable& i) {
                i._buttonGO = &button;
                i._buttonActivateFingerTrigger = p.zone;
                i._buttonClickFingerTrigger = p.press;
                i._buttonPlayerPointerTrigger = p.pointer;
                i._panelGO = &panel;
                i._videoPlayer = p.player.Get();
                i._titleTMP = p.title;
                i._descriptionTMP = p.description;
                // Two English entries with a Dutch one between them: picking by language gives
                // "Pump" and then "Pump 2", and the later one stays.
                i._titleTxt = {{TextLanguageEnum::english, "Pump"},
                               {TextLanguageEnum::dutch, "Pomp"},
                               {TextLanguageEnum::english, "Pump 2"}};
                // Here the Dutch text comes first, so taking simply the first entry would show the
                // wrong language.
                i._descriptionTxt = {{TextLanguageEnum::dutch, "Een pomp"},
                                     {TextLanguageEnum::english, "A pump"}};
                i._videoClip = clip;
            });
        });
        return p;
    }

    void Run(double seconds) { world.StepSeconds(seconds, 0.05); }

    // Appending to a deque leaves earlier Panel references valid, which the tests with two clients
    // rely on.
    std::deque<Panel> panels;
};

}  // namespace

TEST_F(Panels, AHandPressUnfoldsThePanelForEveryoneAndAPressWhileItMovesIsNotSent) {
    RoomClient& a = Join("A");
    RoomClient& b = Join("B");
    Panel& atA = AddPanel(a, nullptr);
    Panel& atB = AddPanel(b, nullptr);
    // The hand belongs to A's own avatar, as seen on A's client.
    Hand hand = Collaboration::Testing::MakeHand(world, a, a.LocalActorNumber());
    world.Step();
    EXPECT_EQ(atB.title->GetText(), "Pump 2") << "the last title in the language";
    EXPECT_EQ(atB.description->GetText(), "A pump");
    EXPECT_FALSE(atB.player) << "a text panel has no video";
    // A folded panel is one whose y scale is 0; its object need not be inactive.
    EXPECT_FLOAT_EQ(atB.panel->LocalScale().y, 0);

    atA.press->OnTriggerEnterEvent.Raise(*hand.palm, *atA.press);
    // The wait ends when both flags are set, which is before the panels have reached full height.
    ASSERT_TRUE(PumpUntil([&] { return atA.info->IsPanelOpen() && atB.info->IsPanelOpen(); }));
    // If this press were sent, the panels would fold again and the checks after Settle would fail.
    atB.pointer->TriggerEvent();  // the panel is still unfolding here
    // Long enough for the unfolding to finish, so the next presses are accepted.
    Run(0.35);
    Settle();
    EXPECT_TRUE(atA.info->IsPanelOpen());
    EXPECT_TRUE(atB.info->IsPanelOpen());
    EXPECT_FLOAT_EQ(atB.panel->LocalScale().y, 1);

    // Both press at once with the same state: the panel folds once.
    atA.pointer->TriggerEvent();
    // Nothing is pumped between the two presses, so B still sees an open panel. Were each call a
    // plain toggle, the second would unfold what the first had folded.
    atB.pointer->TriggerEvent();
    Settle();
    Run(0.35);
    EXPECT_FALSE(atA.info->IsPanelOpen());
    EXPECT_FALSE(atB.info->IsPanelOpen());
    EXPECT_FLOAT_EQ(atA.panel->LocalScale().y, 0);
}

TEST_F(Panels, AHandNearTheButtonGrowsItEverywhereAndOtherCollidersDoNothing) {
    RoomClient& a = Join("A");
    RoomClient& b = Join("B");
    Panel& atA = AddPanel(a, nullptr);
    Panel& atB = AddPanel(b, nullptr);
    // Made on A's client with B's actor number, so to A this is the hand of another player's
    // avatar.
    Hand hand = Collaboration::Testing::MakeHand(world, a, b.LocalActorNumber());
    Engine::BoxCollider* stray = nullptr;
    // A collider that belongs to no hand.
    world.Build([&] { stray = &world.Create("Stray").AddComponent<Engine::BoxCollider>(); });

    // Tries both relays, since the zone and the press spot each have to turn the stray collider
    // away.
    atA.zone->OnTriggerEnterEvent.Raise(*stray, *atA.zone);
    atA.press->OnTriggerEnterEvent.Raise(*stray, *atA.press);
    Settle();
    EXPECT_FALSE(atB.info->IsButtonOpen());
    EXPECT_FALSE(atB.info->IsPanelOpen());

    atA.zone->OnTriggerEnterEvent.Raise(*hand.palm, *atA.zone);  // a remote avatar's hand counts too
    // A hears its own call too: only an open button folds when the hand leaves.
    ASSERT_TRUE(PumpUntil([&] { return atA.info->IsButtonOpen() && atB.info->IsButtonOpen(); }));
    // Gives the button time to grow from 0.5 to 1.
    Run(0.2);
    EXPECT_NEAR(atB.button->LocalScale().x, 1.0f, 1e-5f);
    atA.zone->OnTriggerExitEvent.Raise(*hand.palm, *atA.zone);
    ASSERT_TRUE(PumpUntil([&] { return !atB.info->IsButtonOpen(); }));
    Run(0.2);
    EXPECT_NEAR(atB.button->LocalScale().x, 0.5f, 1e-5f);
}

TEST_F(Panels, AVideoPanelPlaysFromItsStartAtEveryUnfolding) {
    RoomClient& a = Join("A");
    Panel& p = AddPanel(a, &Clip("Pump film"));
    // With a clip the player is kept, unlike in a text panel.
    ASSERT_TRUE(p.player);
    EXPECT_EQ(p.description->GetText(), "");
    ASSERT_NE(p.player->TargetTexture(), nullptr);
    EXPECT_EQ(p.player->TargetTexture()->Width(), 1024);
    // The image has to show the very texture the player draws into, or the film would run unseen.
    EXPECT_EQ(p.player->GetComponent<Engine::RawImage>()->GetTexture(), p.player->TargetTexture());

    p.pointer->TriggerEvent();
    ASSERT_TRUE(PumpUntil([&] { return p.player->IsPlaying(); }));
    // Stops halfway through the 2 s clip, so the end of playback below comes from the press and
    // not from the clip running out.
    Run(1.0);
    p.pointer->TriggerEvent();
    ASSERT_TRUE(PumpUntil([&] { return !p.player->IsPlaying(); }));
    // The time goes back to 0 on folding, which is what lets the next unfolding begin at the
    // start.
    EXPECT_EQ(p.player->GetTime(), 0);
}

namespace {

class MovieScreens : public Panels {
protected:
    struct Screen {
        MovieScreenInteractable* screen = nullptr;
        Engine::Transform* front = nullptr;
        Engine::Transform* back = nullptr;
        Engine::VideoPlayer* player = nullptr;
        Relay* backButton = nullptr;
        PlayerPointerTrigger* backPointer = nullptr;
    };

    // Builds the thumbnail blueprint once per test, and all screens make their buttons from it.
    // The base set-up has to run first, because Clip writes into the world's folder.
    void SetUp() override {
        Panels::SetUp();
        // The order fixes the numbers used below: clips[0] is "Intro" and clips[1] is "Service".
        clips = {&Clip("Intro"), &Clip("Service")};
        using Engine::SceneObject;
        SceneObject& object = SceneObject::CreateBlueprint("Thumbnail");
        SceneObject& zone = SceneObject::CreateBlueprint("Zone");
        // Zone and image hang under the thumbnail object, so the blueprint is one tree whose
        // button refers to parts of itself.
        zone.GetTransform().SetParent(&object.GetTransform());
        zone.AddComponent<PlayerPointerTrigger>();
        auto& relay = zone.AddComponent<Relay>();
        SceneObject& image = SceneObject::CreateBlueprint("Image");
        image.GetTransform().SetParent(&object.GetTransform());
        auto& thumbnail = image.AddComponent<Engine::Image>();
        blueprint = &object.AddComponent<MovieScreenButton>([&](MovieScreenButton& b) {
            b._thumbnailImage = &thumbnail;
            b._buttonClickEventPasser = &relay;
        });
    }

    // Builds one client's movie screen. The clips and the blueprint must be ready by now, which
    // SetUp sees to.
    Screen& AddScreen(RoomClient& client) {
        Screen& s = screens.emplace_back();
        world.Build([&] {
            auto& root = world.Create("Movie screen");
            s.front = &world.Create("Front", &root.GetTransform()).GetTransform();
            s.back = &world.Create("Back", &root.GetTransform()).GetTransform();
            auto& video = world.Create("Video", &root.GetTransform());
            video.AddComponent<Engine::RawImage>();
            s.player = &video.AddComponent<Engine::VideoPlayer>(
                [](Engine::VideoPlayer& v) { v.playOnAwake = false; });
            auto& backImage =
                world.Create("Back image", &root.GetTransform()).AddComponent<Engine::RawImage>();
            auto& backButton = world.Create("Back button", &root.GetTransform());
            s.backPointer = &backButton.AddComponent<PlayerPointerTrigger>();
            s.backButton = &backButton.AddComponent<Relay>();
            root.AddComponent<NetworkView>([&](NetworkView& v) {
                v.SetClient(client);
                v.SetViewId(41);
            });
            s.screen = &root.AddComponent<MovieScreenInteractable>([&](MovieScreenInteractable& m) {
                // Both screens list the same clip objects, so a test can compare a player's clip
                // by address.
                for (Engine::VideoClip* clip : clips) m._movieInformation.push_back({nullptr, clip});
                m._movieScreenButtonBlueprint = blueprint;
                m._movieScreenFrontsideButtonParent = s.front;
                m._movieScreenBacksideButtonParent = s.back;
                m._videoPlayer = s.player;
                m._backVideoImage = &backImage;
                m._backButtonFrontEventPasser = s.backButton;
            });
        });
        return s;
    }

    // The i-th thumbnail in creation order (front and back alternate).
    static void Click(Screen& s, std::size_t i) {
        // Goes through the pointer trigger beside the relay, so the click takes the route that the
        // screen has wired. With two clips, index i stands for clip i / 2, on the front if i is
        // even and on the back if odd.
        s.screen->Buttons()[i]->_buttonClickEventPasser->GetComponent<PlayerPointerTrigger>()->TriggerEvent();
    }

    std::vector<Engine::VideoClip*> clips;
    MovieScreenButton* blueprint = nullptr;
    std::deque<Screen> screens;
};

}  // namespace

TEST_F(MovieScreens, AThumbnailPlaysItsClipForEveryoneUntilTheBackButton) {
    RoomClient& a = Join("A");
    RoomClient& b = Join("B");
    Screen& atA = AddScreen(a);
    Screen& atB = AddScreen(b);
    Engine::BoxCollider* stray = nullptr;
    world.Build([&] { stray = &world.Create("Stray").AddComponent<Engine::BoxCollider>(); });
    // Two clips on two sides make 4 buttons, which are split evenly between the parents below.
    ASSERT_EQ(atA.screen->Buttons().size(), 4u);
    EXPECT_TRUE(atA.screen->Buttons()[3]->GetSceneObject().ActiveInHierarchy());
    EXPECT_EQ(atA.front->ChildCount(), 2u);
    EXPECT_EQ(atA.back->ChildCount(), 2u);
    EXPECT_FALSE(atB.player->GetSceneObject().ActiveSelf());

    atA.backButton->OnTriggerEnterEvent.Raise(*stray, *atA.backButton);  // nothing plays: nothing sent
    // 3 / 2 is 1 and 3 is odd: the second clip, on the back.
    Click(atA, 3);  // the back side's copy of the second clip
    ASSERT_TRUE(PumpUntil([&] { return atA.screen->IsPlaying() && atB.screen->IsPlaying(); }));
    EXPECT_EQ(atB.player->Clip(), clips[1]);
    EXPECT_TRUE(atB.player->IsPlaying());
    // Thumbnails and video take turns: while one is shown, the other is hidden.
    EXPECT_FALSE(atB.front->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(atB.player->GetSceneObject().ActiveSelf());

    // Index 0 is "Intro", so a click that got through would replace clips[1] on A.
    Click(atB, 0);  // ignored while a clip plays
    Settle();
    EXPECT_EQ(atA.player->Clip(), clips[1]);

    atA.backButton->OnTriggerEnterEvent.Raise(*stray, *atA.backButton);  // any collider
    ASSERT_TRUE(PumpUntil([&] { return !atA.screen->IsPlaying() && !atB.screen->IsPlaying(); }));
    EXPECT_TRUE(atB.front->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(atB.player->GetSceneObject().ActiveSelf());

    // Called directly on B, so the lookup fails there without any network traffic; the screen must
    // keep showing its thumbnails.
    atB.screen->PlayMovie("No such clip");
    EXPECT_FALSE(atB.screen->IsPlaying());
    EXPECT_TRUE(world.Console().Contains(Engine::LogType::Error, "No such clip"));
}

TEST_F(MovieScreens, AClipThatEndsReturnsToTheThumbnailsOnItsOwnClient) {
    RoomClient& a = Join("A");
    Screen& s = AddScreen(a);
    Click(s, 0);
    ASSERT_TRUE(PumpUntil([&] { return s.screen->IsPlaying(); }));
    // Just past the 2 s of the clip. No back button is pressed, so the return comes from the
    // clip's end.
    Run(2.2);
    EXPECT_FALSE(s.screen->IsPlaying());
    EXPECT_TRUE(s.back->GetSceneObject().ActiveSelf());
}
