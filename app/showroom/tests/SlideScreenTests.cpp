/*
 * Tests the slide presentation as the members of a room see it: each gets a copy of the screen on
 * the same view id, and a page turned at one must turn at all. Add builds and wires a screen, its
 * document loads while frames are pumped, and the tests wait for that to finish before they press
 * a button. Settle and PumpUntil let calls travel, while Run moves time past the cooldown between
 * turns. The PDF has to be written before Add, except where its absence is what is tested.
 */
#include <gtest/gtest.h>

#include <deque>

#include "app/showroom/PDFPresentation.hpp"
#include "app/showroom/tests/ShowroomTestSupport.hpp"
#include "engine/Assets.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "platform/room/tests/RoomTestSupport.hpp"

using namespace Zyvo;
using namespace Zyvo::Collaboration;
using Platform::Room::NetworkView;
using Platform::Room::RoomClient;

namespace {

class SlideScreens : public Platform::Room::Testing::RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        // With longer frames the one-second cooldown could run out inside Settle, and the press
        // that has to be refused would be accepted.
        Collaboration::Testing::ShortPumpFrames();
    }

    struct Screen {
        PDFPresentation* slides = nullptr;
        Engine::MeshRenderer* surface = nullptr;
        Engine::Transform* root = nullptr;
        PlayerPointerTrigger* next = nullptr;
        PlayerPointerTrigger* previous = nullptr;
        PDFPresentation::Relay* nextContact = nullptr;
    };

    Screen& Add(RoomClient& client, const std::string& file, SlideResizeMode mode = SlideResizeMode::Fixed) {
        Screen& s = screens.emplace_back();
        world.Build([&] {
            auto& root = world.Create("Slides");
            s.root = &root.GetTransform();
            // Width and height differ, so the resize test can tell which side was kept and which
            // was fitted.
            s.root->SetLocalScale({2, 1, 1});
            s.surface = &world.Create("Surface", s.root).AddComponent<Engine::MeshRenderer>();
            s.surface->SetSharedMaterial(&Engine::Assets::Create<Engine::Material>("Unlit"));
            auto& next = world.Create("Next", s.root);
            s.next = &next.AddComponent<PlayerPointerTrigger>();
            s.nextContact = &next.AddComponent<PDFPresentation::Relay>();
            s.previous = &world.Create("Previous", s.root).AddComponent<PlayerPointerTrigger>();
            root.AddComponent<NetworkView>([&](NetworkView& v) {
                v.SetClient(client);
                // The same id on each screen makes the copies at different members one object to
                // the room.
                v.SetViewId(60);
            });
            s.slides = &root.AddComponent<PDFPresentation>([&](PDFPresentation& p) {
                p._fileName = file;
                p._renderer = s.surface;
                p._resizeMode = mode;
                p._presentationRoot = s.root;
                p._nextButtonClickTrigger = s.nextContact;
                p._nextButtonPointerClickTrigger = s.next;
                p._previousButtonPointerClickTrigger = s.previous;
            });
        });
        return s;
    }

    void Run(double seconds) { world.StepSeconds(seconds, 0.05); }
    // Looks at every screen added so far, so once a late joiner's screen has been added, that one
    // has to agree too.
    bool AllOn(int page) {
        for (Screen& s : screens)
            if (s.slides->CurrentPage() != page) return false;
        return true;
    }

    // A deque, because Add hands out references into it and they must survive later calls. A
    // vector would move its elements as it grows and leave them dangling.
    std::deque<Screen> screens;
};

}  // namespace

TEST_F(SlideScreens, PagesTurnInStepWrapAroundAndCoolDownOnTheMaster) {
    Collaboration::Testing::WritePackagedPdf("deck.pdf", std::vector<std::pair<int, int>>(10, {300, 200}));
    RoomClient& master = Join("Master");
    RoomClient& other = Join("Other");
    Screen& atMaster = Add(master, "deck.pdf");
    Screen& atOther = Add(other, "deck.pdf");
    ASSERT_TRUE(PumpUntil([&] { return atMaster.slides->IsLoaded() && atOther.slides->IsLoaded(); }));
    Settle();
    ASSERT_EQ(atOther.surface->GetMaterial()->GetTexture("_MainTex"), atOther.slides->Texture());
    EXPECT_EQ(atOther.slides->Texture()->Width(), 300);

    // The document has ten pages, so one step back from page 0 wraps to page 9. The press comes
    // from a member other than the master and must still turn both screens.
    atOther.previous->TriggerEvent();
    ASSERT_TRUE(PumpUntil([&] { return AllOn(9); }));
    // This press falls within the cooldown and is dropped, not queued. After 1.05 s a fresh press
    // is needed, and it wraps from 9 to 0.
    atOther.next->TriggerEvent();
    Settle();
    EXPECT_TRUE(AllOn(9)) << "within the master's second";
    Run(1.05);
    atOther.next->TriggerEvent();
    ASSERT_TRUE(PumpUntil([&] { return AllOn(0); }));
    Run(1.05);
    // Four presses from page 0, each followed by a full cooldown, end on page 4. Without the wait,
    // the later ones would be refused.
    for (int i = 0; i < 4; ++i) {
        atMaster.next->TriggerEvent();
        Settle();
        Run(1.05);
    }
    ASSERT_TRUE(AllOn(4));

    // A joiner first shows page 0; its request then moves every member to the master's page.
    RoomClient& late = Join("Late");
    Screen& atLate = Add(late, "deck.pdf");
    ASSERT_TRUE(PumpUntil([&] { return atLate.slides->IsLoaded(); }));
    ASSERT_TRUE(PumpUntil([&] { return AllOn(4); }));
}

TEST_F(SlideScreens, TheScreenFitsTheFirstPageAsItsModeSays) {
    Collaboration::Testing::WritePackagedPdf("tall.pdf", {{200, 400}, {600, 100}});
    RoomClient& a = Join("A");
    struct Case {
        SlideResizeMode mode;
        Engine::Vector3 scale;
    };
    // The first page is 200 by 400 and the root 2 wide and 1 high. Width from height gives 1 x 200
    // / 400 = 0.5; height from width gives 2 x 400 / 200 = 4; Fixed changes nothing. The second
    // page, 600 by 100, must have no influence.
    const Case cases[] = {{SlideResizeMode::Fixed, {2, 1, 1}},
                          {SlideResizeMode::WidthMatchesHeight, {0.5f, 1, 1}},
                          {SlideResizeMode::HeightMatchesWidth, {2, 4, 1}}};
    for (const Case& c : cases) {
        Screen& s = Add(a, "tall.pdf", c.mode);
        ASSERT_TRUE(PumpUntil([&] { return s.slides->IsLoaded(); }));
        EXPECT_EQ(s.root->LocalScale(), c.scale) << static_cast<int>(c.mode);
        EXPECT_EQ(s.slides->Texture()->Height(), 400);
    }
}

TEST_F(SlideScreens, AMissingDocumentIsReportedAndNothingTurns) {
    RoomClient& a = Join("A");
    Screen& s = Add(a, "missing.pdf");
    // IsLoaded cannot serve as the signal here, so the test waits for the error that marks the end
    // of the failed attempt.
    ASSERT_TRUE(PumpUntil([&] {
        return world.Console().Contains(Engine::LogType::Error,
                                        "Failed to load fallback file through StageWebRequest");
    }));
    Settle();
    EXPECT_EQ(s.slides->Texture(), nullptr);
    // With no document there is no page count to wrap around, so the press must leave page 0 in
    // place.
    s.next->TriggerEvent();
    Settle();
    EXPECT_EQ(s.slides->CurrentPage(), 0);
    s.slides->UpdatePresentation(7);  // a page from the room without a document: only kept
    EXPECT_EQ(s.slides->CurrentPage(), 7);
}
