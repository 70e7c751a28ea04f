/*
 * Builds small scenes in code and drives AppLibraryList and ConfirmationScreen by delivering
 * clicks straight to their buttons. The list maps library entries to a fixed set of tiles, so its
 * tests compare the index at which the page starts, the names on the active tiles and the library
 * index reported for a press. The confirmation screen fills copies of a template button, and its
 * test checks the labels, the icons and the actions that run. TileScreens tests must call
 * BuildList first, since the fixture's pointers are null until then, while Confirmation builds its
 * scene in SetUp.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PortalTestSupport.hpp"
#include "engine/Assets.hpp"
#include "engine/RectTransform.hpp"
#include "portal/AppLibraryList.hpp"
#include "portal/ConfirmationScreen.hpp"

namespace Zyvo::Portal {
namespace {

using Engine::Button;
using Engine::SceneObject;

// A left click as the event system delivers it.
void Click(Button& button) {
    Engine::PointerEventData click(nullptr);
    button.OnPointerClick(click);
}

class TileScreens : public Testing::PortalTest {
protected:
    // The overlay starts under the root, beside the tiles, and moves onto a tile when loading
    // starts. Zero tiles is allowed and leaves elements empty.
    void BuildList(int tiles) {
        World().Build([&] {
            SceneObject& root = World().Create("Library");
            SceneObject& parent = World().Create("Tiles", &root.GetTransform());
            for (int i = 0; i < tiles; ++i) {
                SceneObject& tile = World().Create("Tile " + std::to_string(i), &parent.GetTransform());
                tile.AddComponent<Engine::RectTransform>();
                auto& button = tile.AddComponent<Button>();
                auto& name = World().Create("Name", &tile.GetTransform()).AddComponent<Engine::Text>();
                auto& thumb = World().Create("Thumb", &tile.GetTransform()).AddComponent<Engine::RawImage>();
                elements.push_back(&tile.AddComponent<AppLibraryUIElement>([&](AppLibraryUIElement& e) {
                    e._appNameField = &name;
                    e._backgroundImage = &thumb;
                    e._button = &button;
                }));
            }
            next = &World().Create("Next", &root.GetTransform()).AddComponent<Button>();
            previous = &World().Create("Previous", &root.GetTransform()).AddComponent<Button>();
            SceneObject& overlayObject = World().Create("Overlay", &root.GetTransform());
            overlay = &overlayObject.AddComponent<Engine::RectTransform>();
            spinner = &World().Create("Spinner", overlay).AddComponent<Engine::Image>();
            list = &root.AddComponent<AppLibraryList>([&](AppLibraryList& l) {
                l._uiElementsParent = &parent.GetTransform();
                l._nextPageButton = next;
                l._previousPageButton = previous;
                l._loadingOverlay = overlay;
                l._loadingImage = spinner;
            });
        });
        // The index passed on is the position in the library, not the number of the tile.
        list->ElementPressEvent.Add(this, "test", [this](int index) { pressed.push_back(index); });
    }
    // Entries start without a thumbnail. The list works on this same library object: the thumbnail
    // test keeps its own pointer and sees the list's change through it.
    std::shared_ptr<AppLibraryList::Library> Entries(int count) {
        auto library = std::make_shared<AppLibraryList::Library>();
        for (int i = 0; i < count; ++i) library->emplace_back("Activity " + std::to_string(i), nullptr);
        return library;
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (auto* element : elements)
            if (element->GetSceneObject().ActiveSelf()) names.push_back(element->_appNameField->GetText());
        return names;
    }

    AppLibraryList* list = nullptr;
    std::vector<AppLibraryUIElement*> elements;
    Button* next = nullptr;
    Button* previous = nullptr;
    Engine::RectTransform* overlay = nullptr;
    Engine::Image* spinner = nullptr;
    std::vector<int> pressed;
};

TEST_F(TileScreens, SevenEntriesOnThreeTilesPageAroundBothWays) {
    BuildList(3);
    EXPECT_FALSE(overlay->GetSceneObject().ActiveSelf());
    list->SetLibrary(Entries(7));
    EXPECT_TRUE(next->GetSceneObject().ActiveSelf());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Activity 0", "Activity 1", "Activity 2"}));
    struct Step {
        Button* button;
        int start;
        std::vector<std::string> shown;
    };
    // Seven entries on three tiles give pages starting at 0, 3 and 6. Next from 6 wraps to 0, and
    // previous from 0 goes to 6, the start of the short last page, not to 7 - 3 = 4.
    for (const Step& step :
         {Step{next, 3, {"Activity 3", "Activity 4", "Activity 5"}}, Step{next, 6, {"Activity 6"}},
          Step{next, 0, {"Activity 0", "Activity 1", "Activity 2"}}, Step{previous, 6, {"Activity 6"}},
          Step{previous, 3, {"Activity 3", "Activity 4", "Activity 5"}}}) {
        Click(*step.button);
        EXPECT_EQ(list->CurrentIndex(), step.start);
        EXPECT_EQ(Shown(), step.shown);
    }
    // The walk ended on the page that starts at 3, so the second tile stands for entry 3 + 1 = 4.
    Click(*elements[1]->_button);
    EXPECT_EQ(pressed, std::vector<int>{4});
    // Tiles of empty slots cannot be pressed.
    Click(*next);
    // This page starts at 6, so the third tile would mean index 8 in a library of seven entries.
    // The press must be ignored, and the recorded presses stay as they were.
    Click(*elements[2]->_button);
    EXPECT_EQ(pressed, std::vector<int>{4});
}

TEST_F(TileScreens, PageButtonsShowOnlyWhenThereIsMoreThanOnePage) {
    BuildList(3);
    list->SetLibrary(Entries(3));
    EXPECT_FALSE(next->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(previous->GetSceneObject().ActiveSelf());
    // Three entries fill one page exactly. The fourth opens a second page, and the buttons must
    // follow without another SetLibrary.
    list->AddElement("Activity 3", nullptr);
    EXPECT_TRUE(next->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(previous->GetSceneObject().ActiveSelf());
    list->Clear();
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(next->GetSceneObject().ActiveSelf());
}

// With no tiles the page size is zero, so paging has no step to move by and nothing to divide by.
// A negative argument to LoadPage, clicks and a loading request must all leave the index at 0 and
// the overlay hidden.
TEST_F(TileScreens, WithoutTilesPagingShowsNothing) {
    BuildList(0);
    list->SetLibrary(Entries(5));
    list->LoadPage(-1);
    Click(*next);
    Click(*previous);
    list->StartLoadingElement(0);
    EXPECT_EQ(list->CurrentIndex(), 0);
    EXPECT_FALSE(overlay->GetSceneObject().ActiveSelf());
}

TEST_F(TileScreens, ThumbnailsAndTheirReplacement) {
    BuildList(3);
    auto library = Entries(2);
    auto& picture = Engine::Assets::Create<Engine::Texture2D>(4, 4);
    (*library)[0].second = &picture;
    list->SetLibrary(library);
    EXPECT_TRUE(elements[0]->_backgroundImage->Enabled());
    EXPECT_EQ(elements[0]->_backgroundImage->GetTexture(), &picture);
    EXPECT_FALSE(elements[1]->_backgroundImage->Enabled());
    EXPECT_EQ(elements[1]->_appNameField->GetText(), "Activity 1");

    // A Ref reads as empty once its texture is deleted, which is what the last check asks. The
    // plain reference to the old picture must not be used after the next call.
    Engine::Ref<Engine::Texture2D> old(&picture);
    auto& replacement = Engine::Assets::Create<Engine::Texture2D>(4, 4);
    list->SetElementThumbnailAndDeleteOldOne(0, &replacement);
    Frames(1);
    EXPECT_EQ((*library)[0].second.Get(), &replacement);
    EXPECT_EQ(elements[0]->_backgroundImage->GetTexture(), &replacement);
    // The library has two entries, so 2 is the first index out of range.
    EXPECT_THROW(list->SetElementThumbnailAndDeleteOldOne(2, &replacement), ArgumentOutOfRangeException);
    EXPECT_FALSE(old.Get());
}

TEST_F(TileScreens, TheLoadingMarkTurnsOnTheTileOfItsEntry) {
    BuildList(3);
    list->SetLibrary(Entries(7));
    Click(*next);
    // The second page shows entries 3 to 5. Entry 1 is not on it, so no tile can carry the mark.
    // Entry 4 sits on tile 4 - 3 = 1, and the overlay becomes a child of that tile, anchored at
    // (0, 0).
    list->StartLoadingElement(1);
    EXPECT_FALSE(overlay->GetSceneObject().ActiveSelf());
    list->StartLoadingElement(4);
    ASSERT_TRUE(overlay->GetSceneObject().ActiveSelf());
    EXPECT_EQ(overlay->Parent(), &elements[1]->GetTransform());
    EXPECT_TRUE(overlay->AnchoredPosition() == Engine::Vector2(0, 0));
    // The mark turns by 90 degrees a second: ten steps of 0.1 s give 90, ten more give 180, whose
    // remainder by 180 is 0.
    World().StepSeconds(1.0, 0.1);
    EXPECT_NEAR(spinner->GetTransform().LocalEulerAngles().z, 90, 1.0f);
    World().StepSeconds(1.0, 0.1);
    EXPECT_NEAR(std::fmod(spinner->GetTransform().LocalEulerAngles().z, 180.0f), 0, 1.0f);

    list->Clear();
    EXPECT_FALSE(overlay->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(Shown().empty());
    // Clearing must also end the turning. No rotation at all may be applied after it, so the two
    // angles are compared exactly.
    float stopped = spinner->GetTransform().LocalEulerAngles().z;
    World().StepSeconds(0.5, 0.1);
    EXPECT_EQ(spinner->GetTransform().LocalEulerAngles().z, stopped);
}

class Confirmation : public Testing::PortalTest {
protected:
    void SetUp() override {
        PortalTest::SetUp();
        World().Build([&] {
            SceneObject& panel = World().Create("Confirmation");
            auto& header = World().Create("Header", &panel.GetTransform()).AddComponent<Engine::Text>();
            auto& message = World().Create("Message", &panel.GetTransform()).AddComponent<Engine::Text>();
            auto& info = World().Create("Info", &panel.GetTransform()).AddComponent<Engine::Image>();
            auto& warning = World().Create("Warning", &panel.GetTransform()).AddComponent<Engine::Image>();
            SceneObject& buttons = World().Create("Buttons", &panel.GetTransform());
            SceneObject& templateObject = World().Create("Option", &buttons.GetTransform());
            auto& button = templateObject.AddComponent<Button>();
            World().Create("Label", &templateObject.GetTransform()).AddComponent<Engine::Text>();
            screen = &panel.AddComponent<ConfirmationScreen>([&](ConfirmationScreen& s) {
                s._headerText = &header;
                s._messageText = &message;
                s._templateButton = &button;
                s._infoIcon = &info;
                s._warningIcon = &warning;
            });
            templateButton = &button;
        });
    }
    // Buttons are reused, so some left over from a longer list of options may still exist but be
    // hidden; those are skipped.
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (const auto& button : screen->SpawnedButtons())
            if (button->GetSceneObject().ActiveSelf())
                labels.push_back(
                    button->GetSceneObject().GetComponentInChildren<Engine::Text>(true)->GetText());
        return labels;
    }

    ConfirmationScreen* screen = nullptr;
    Button* templateButton = nullptr;
};

TEST_F(Confirmation, OptionButtonsAreReusedWithTheNewLabelsAndActions) {
    EXPECT_FALSE(templateButton->GetSceneObject().ActiveSelf());
    std::vector<std::string> fired;
    // The label is captured by value because the action runs after this call has returned; fired
    // is shared by reference and collects what ran.
    auto option = [&](std::string label) {
        return ConfirmationOption{[&fired, label] { fired.push_back(label); }, label};
    };
    std::vector<ConfirmationOption> one{option("Retry")};
    screen->ShowError("No connection.", one);
    EXPECT_EQ(screen->_headerText->GetText(), "Warning");
    EXPECT_TRUE(screen->_warningIcon->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(screen->_infoIcon->GetSceneObject().ActiveSelf());

    std::vector<ConfirmationOption> three{option("Start"), option("Later"), option("Quit")};
    screen->ShowConfirmation("Start the activity?", three);
    EXPECT_EQ(screen->_headerText->GetText(), "Info");
    EXPECT_EQ(screen->_messageText->GetText(), "Start the activity?");
    EXPECT_TRUE(screen->_infoIcon->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(screen->_warningIcon->GetSceneObject().ActiveSelf());
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Start", "Later", "Quit"}));
    ASSERT_EQ(screen->SpawnedButtons().size(), 3u);
    EXPECT_EQ(screen->SpawnedButtons()[2]->GetTransform().Parent(), templateButton->GetTransform().Parent());

    // Pressing disables every option before the action runs; a second press does nothing.
    bool allDisabled = false;
    // The flag starts false, so an action that does not run fails the test too. The loop asks each
    // spawned button, shown or not. Both pressed buttons carried other options before, so an empty
    // fired also proves that their former actions were replaced.
    std::vector<ConfirmationOption> checked{{[&] {
                                                 allDisabled = true;
                                                 for (const auto& b : screen->SpawnedButtons())
                                                     allDisabled &= !b->Interactable();
                                             },
                                             "Check"},
                                            option("Other")};
    screen->ShowMessage("Check", checked);
    Click(*screen->SpawnedButtons()[0]);
    EXPECT_TRUE(allDisabled);
    Click(*screen->SpawnedButtons()[1]);
    EXPECT_TRUE(fired.empty());

    // Showing the screen again must make the button pressable once more. Only the first of the
    // three options is passed, and the single entry in fired shows that its action ran once.
    screen->ShowConfirmation("Done.", std::span(three).first(1));
    EXPECT_EQ(Labels(), std::vector<std::string>{"Start"});
    Click(*screen->SpawnedButtons()[0]);
    EXPECT_EQ(fired, std::vector<std::string>{"Start"});
    screen->Hide();
    EXPECT_FALSE(screen->GetSceneObject().ActiveSelf());
}

}  // namespace
}  // namespace Zyvo::Portal
