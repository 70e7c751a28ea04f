/*
 * Tests the note text menu and the photo attachment list against a fake speech service, recording
 * buttons and a small built world. Two scene structs create the objects, wire them into the
 * component under test and keep raw pointers to them. The tests then act from outside, by raising
 * events, switching toggles or feeding recognition results, and check the stored note, the widgets
 * and the listeners that remain. In both scenes the component under test is created last, after
 * the objects it is wired to, and one world step follows before a test begins.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SpeechFakes.hpp"
#include "app/shell/CollabStandalonePlayer.hpp"
#include "app/shell/menus/GalleryButtons.hpp"
#include "app/shell/menus/ImageGallery.hpp"
#include "app/shell/menus/VRKeyboard.hpp"
#include "app/shell/menus/WristMenu.hpp"
#include "app/shell/tests/MenuRig.hpp"
#include "app/shell/tests/PlayerBlueprints.hpp"
#include "app/shell/tests/ShellFakes.hpp"
#include "app/tools/IssueAttachmentsList.hpp"
#include "app/tools/IssueTextSubMenu.hpp"
#include "app/tools/SpeechToTextManager.hpp"
#include "engine/Assets.hpp"
#include "engine/graphics/Texture2D.hpp"
#include "engine/testing/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"

using namespace Zyvo::Engine;
using namespace Zyvo::Tools;
using Zyvo::Shell::Testing::FakeInteractable;
using Zyvo::Shell::Testing::FakeNestedPart;
using Zyvo::Shell::Testing::FakeUIController;
using Zyvo::Shell::Testing::PulseRecordingManager;
using Zyvo::Shell::Testing::RecordingButton;

namespace {

namespace Speech = Zyvo::Platform::Speech;

// The object is parented before the component is added, so the component starts its life already
// in its place in the hierarchy. Without a parent the object stays at the top level.
template <class T>
T& Make(const std::string& name, Transform* parent = nullptr) {
    SceneObject& object = SceneObject::Create(name);
    if (parent) object.GetTransform().SetParent(parent, false);
    return object.AddComponent<T>();
}

// The callback captures the local reference `ui`, so this relies on AddComponent running it before
// it returns. The engine button goes on first because the recording button has to point at it.
RecordingButton& MakeMenuButton(const std::string& name) {
    SceneObject& object = SceneObject::Create(name);
    Button& ui = object.AddComponent<Button>();
    return object.AddComponent<RecordingButton>([&](RecordingButton& b) { b.Button = &ui; });
}

// Every toggle starts off, set without notification, so the first SetIsOn(true) in a test is a
// real change.
Toggle& MakeToggle(const std::string& name) {
    Toggle& toggle = Make<Toggle>(name);
    toggle.SetIsOnWithoutNotify(false);
    return toggle;
}

// The note text menu with the dictation manager on a fake client, a VR wrist keyboard and a standalone
// player.
struct TextScene {
    // The scene objects live in this world. The pointers below only borrow them, so they are of no
    // use once the world is gone or the object has been destroyed.
    Testing::World world;
    Zyvo::Collaboration::RelayVoiceManager* voice = nullptr;
    // Borrowed from the unique_ptr that the factory hands to the speech manager. It stays null
    // until the manager calls that factory, which is why the first dictation test asserts it
    // before use.
    SpeechFakes::FakeService* service = nullptr;
    PulseRecordingManager* interaction = nullptr;
    Zyvo::Shell::VRKeyboard* keyboard = nullptr;
    SceneObject* keyboardPanel = nullptr;
    Text* label = nullptr;
    InputField* field = nullptr;
    RecordingButton *clear = nullptr, *removeWord = nullptr;
    Toggle *dictation = nullptr, *keyboardToggle = nullptr;
    SceneObject* checkmark = nullptr;
    IssueTextSubMenu* menu = nullptr;
    FakeNestedPart* part = nullptr;
    FakeInteractable* plane = nullptr;

    // The defaults give the common case: room for 100 characters, a standalone player and nothing
    // selected. The tests for the limit, the VR player and the selection each change just the
    // argument they need.
    explicit TextScene(int limit = 100, bool standalone = true, bool selected = false) {
        world.Build([&] {
            voice = &SpeechFakes::MakeVoiceManager();
            if (standalone) {
                // The local player is registered before the menu is created, so the menu can tell
                // from its first moment whether typing is allowed. With `standalone` false nothing
                // is registered here, and the menu treats the user as a VR player.
                auto& player = Object::Instantiate(Zyvo::Shell::Testing::StandalonePlayerBlueprint());
                Zyvo::Shell::CollabConnectedEntityBase::Set_LOCALPLAYERINSTANCE(
                    player.GetComponent<Zyvo::Shell::CollabStandalonePlayer>());
            }
            interaction = &Make<PulseRecordingManager>("Interaction");
            part = &Make<FakeNestedPart>("Valve Housing");
            plane = &Make<FakeInteractable>("CullPlane");
            // Selected before the menu exists, so no selection event can reach the menu. It has to
            // ask the manager for the current selection when it is created.
            if (selected) interaction->SetSelectedObject(part);
            SceneObject::Create("Speech").AddComponent<SpeechToTextManager>([&](SpeechToTextManager& m) {
                m._iamApikey = "test-key";
                // Stands in for the real speech connection. The raw pointer is taken before
                // ownership moves out with the return, since `made` is empty afterwards.
                m.serviceFactory = [this](auto) {
                    auto made = std::make_unique<SpeechFakes::FakeService>();
                    service = made.get();
                    return made;
                };
            });
            keyboardPanel = &SceneObject::Create("KeyboardPanel");
            keyboard = &Make<Zyvo::Shell::VRKeyboard>("Keyboard", &keyboardPanel->GetTransform());
            // Hidden at first, so that a test can tell that the keyboard toggle is what shows it.
            keyboardPanel->SetActive(false);
            auto& wrist = SceneObject::Create("Wrist").AddComponent<Zyvo::Shell::WristMenu>(
                [&](Zyvo::Shell::WristMenu& w) { w._keyboard = keyboard; });
            Make<FakeUIController>("UI").SetWristMenu(&wrist);
            label = &Make<Text>("Selected");
            // The selection test expects exactly this text again after a deselection and after
            // CleanUp.
            label->SetText("No part selected");
            field = &Make<InputField>("Note");
            clear = &MakeMenuButton("Clear");
            removeWord = &MakeMenuButton("RemoveWord");
            dictation = &MakeToggle("Dictation");
            keyboardToggle = &MakeToggle("KeyboardToggle");
            checkmark = &SceneObject::Create("Checkmark");
            // Last in the build: the speech manager, the wrist keyboard, the player and the
            // selection are all in place by now. The fields are filled in the callback instead of
            // after creation, so they are set when the component starts.
            menu = &SceneObject::Create("NoteText").AddComponent<IssueTextSubMenu>([&](IssueTextSubMenu& m) {
                m._selectedObjectText = label;
                m._noteInputField = field;
                m._noteCharacterLimit = limit;
                m._clearNoteTextButton = clear;
                m._removeLastWordButton = removeWord;
                m._enableSpeechToTextToggle = dictation;
                m._keyboardToggle = keyboardToggle;
                m._checkmarkImage = checkmark;
            });
        });
        world.Step();
    }

    // Delivers one result with a single alternative, as the service would. Pass false in `final`
    // for a phrase that may still change. The speech manager must have made its service first, or
    // `service` is null.
    void Hear(const std::string& text, bool final) {
        Speech::RecognitionResult r;
        r.final = final;
        r.alternatives.push_back({text, std::nullopt});
        service->Result({r});
    }
    // This and EditButtonsOff are not opposites. If only some of the three widgets are enabled
    // both return false, so a half-done switch fails whichever one a test expects.
    bool EditButtonsOn() const {
        return clear->Interactable() && removeWord->Interactable() && keyboardToggle->Interactable();
    }
    bool EditButtonsOff() const {
        return !clear->Interactable() && !removeWord->Interactable() && !keyboardToggle->Interactable();
    }
};

}  // namespace

// Follows a dictation from start to end. Interim results show up in the input field alone, while a
// final result is tidied into a sentence and added to the stored note.
TEST(NoteText, DictatedPhrasesBecomeSentences) {
    TextScene scene;
    ASSERT_NE(scene.service, nullptr);
    // The microphone is on beforehand, so the later checks show dictation muting voice chat and
    // then giving it back, not a voice that was off all along.
    scene.voice->ToggleMicrophone(true);
    scene.dictation->SetIsOn(true);
    EXPECT_FALSE(scene.field->Interactable()) << "no typing while dictating";
    EXPECT_TRUE(scene.service->listening);
    EXPECT_FALSE(scene.voice->EnableVoice()) << "muted while dictating";

    // The phrase is shown raw after a joining space, even though the note is empty. While it is
    // pending, the dictation toggle and the edit buttons are locked, so the text cannot change
    // under the phrase.
    scene.Hear("hello", false);
    EXPECT_EQ(scene.field->GetText(), " hello");
    EXPECT_EQ(scene.menu->Text(), "");
    EXPECT_FALSE(scene.dictation->Interactable()) << "not switched off mid-phrase";
    EXPECT_TRUE(scene.EditButtonsOff());

    // The final phrase replaces the interim one instead of following it. It gains a capital and a
    // full stop: one space, 11 characters of text and the stop make 13.
    scene.Hear("hello world", true);
    EXPECT_EQ(scene.menu->Text(), " Hello world.");
    EXPECT_EQ(scene.menu->Text().size(), 13u);
    EXPECT_EQ(scene.field->GetText(), " Hello world.");
    EXPECT_TRUE(scene.dictation->Interactable());
    EXPECT_TRUE(scene.EditButtonsOn());

    // The preview is rebuilt from the stored note plus the current phrase, so earlier sentences
    // stay visible.
    scene.Hear("hel", false);
    EXPECT_EQ(scene.field->GetText(), " Hello world. hel");
    EXPECT_EQ(scene.menu->Text(), " Hello world.") << "an interim result never changes the note";

    // Spaces around the phrase are trimmed before it is joined. " This works." adds 12 characters
    // to the 13 already there, which gives 25.
    scene.Hear(" this works ", true);
    EXPECT_EQ(scene.menu->Text(), " Hello world. This works.");
    EXPECT_EQ(scene.menu->Text().size(), 25u);
    scene.Hear("   ", true);
    EXPECT_EQ(scene.menu->Text(), " Hello world. This works.") << "an empty phrase adds nothing";

    scene.dictation->SetIsOn(false);
    EXPECT_TRUE(scene.field->Interactable()) << "a standalone player types again";
    EXPECT_FALSE(scene.service->listening);
    EXPECT_TRUE(scene.voice->EnableVoice()) << "voice chat comes back";
    EXPECT_TRUE(scene.EditButtonsOn());
}

// Checks that the limit counts the phrase still being spoken, and that dictation stays locked
// until the note is shortened.
TEST(NoteText, TheCharacterLimitEndsDictation) {
    TextScene scene(20);
    // Text set on the field reaches the note through the field's change event. It takes up 15 of
    // the 20 characters.
    scene.field->SetText("Fifteen letters");
    ASSERT_EQ(scene.menu->Text(), "Fifteen letters");
    scene.dictation->SetIsOn(true);
    // The joining space and five letters bring the shown text to 21, one past the limit, so an
    // interim result is enough to stop the dictation.
    scene.Hear("abcde", false);
    EXPECT_FALSE(scene.dictation->IsOn());
    EXPECT_FALSE(scene.dictation->Interactable());
    EXPECT_FALSE(scene.service->listening);
    EXPECT_EQ(scene.field->GetText(), "Fifteen letters abcde") << "the unfinished phrase stays shown";
    EXPECT_TRUE(scene.EditButtonsOff());

    // The handler is called directly because the service has stopped listening by now. It plays
    // the part of a final result that arrives late: it is kept whole, giving 22 characters, so no
    // spoken words are lost.
    scene.menu->OnWordsRecognised(*SpeechToTextManager::INSTANCE(), {"abcde", true});
    EXPECT_EQ(scene.menu->Text(), "Fifteen letters abcde.")
        << "appended, though past the limit; no capital after a word";
    EXPECT_FALSE(scene.dictation->Interactable());

    // Takes away " abcde." with its space and full stop. The note is back at 15 characters, below
    // 20, which unlocks the toggle.
    scene.removeWord->Button->onClick.Raise();
    EXPECT_EQ(scene.menu->Text(), "Fifteen letters");
    EXPECT_TRUE(scene.dictation->Interactable()) << "below the limit again";
    // Locked by hand, because the previous step has already unlocked it. Otherwise the last check
    // would pass even if clearing did nothing to the toggle.
    scene.dictation->SetInteractable(false);
    scene.clear->Button->onClick.Raise();
    EXPECT_EQ(scene.menu->Text(), "");
    EXPECT_EQ(scene.field->GetText(), "");
    EXPECT_TRUE(scene.dictation->Interactable());
}

// Cuts the note at its last space, and checks that the field is brought along.
TEST(NoteText, RemovingTheLastWord) {
    TextScene scene;
    // The text from the last space onwards goes, punctuation included, and a note without a space
    // is emptied. For "one two  " the cut falls at the second trailing space, so just that space
    // is lost and both words stay.
    struct Case {
        const char* note;
        const char* left;
    } cases[] = {{" Hello world.", " Hello"}, {"Hello", ""}, {"", ""}, {"one two  ", "one two "}};
    for (const Case& c : cases) {
        scene.field->SetText(c.note);
        scene.menu->RemoveLastWordFromNoteText();
        EXPECT_EQ(scene.menu->Text(), c.left) << c.note;
        EXPECT_EQ(scene.field->GetText(), c.left) << c.note;
    }
}

// Without a standalone player the field is display only: even a change made from code is not taken
// into the note. Ending a dictation must not unlock it either.
TEST(NoteText, OnlyStandalonePlayersType) {
    TextScene scene(100, false);
    EXPECT_FALSE(scene.field->Interactable());
    scene.field->SetText("typed");
    EXPECT_EQ(scene.menu->Text(), "");
    scene.dictation->SetIsOn(true);
    scene.dictation->SetIsOn(false);
    EXPECT_FALSE(scene.field->Interactable()) << "a VR player keeps the keyboard";
}

// Checks that keyboard and dictation exclude each other, that keys reach the note, and that the
// menu lets go of its listeners when destroyed.
TEST(NoteText, WristKeyboardWritesIntoTheNote) {
    TextScene scene;
    // Dictation is running first, so that the keyboard toggle has something to end.
    scene.dictation->SetIsOn(true);
    scene.keyboardToggle->SetIsOn(true);
    EXPECT_FALSE(scene.dictation->IsOn()) << "the keyboard ends dictation";
    EXPECT_FALSE(scene.service->listening);
    EXPECT_TRUE(scene.keyboardPanel->ActiveSelf());
    scene.keyboard->AddText("a");
    scene.keyboard->AddText("b");
    EXPECT_EQ(scene.menu->Text(), "ab");
    EXPECT_EQ(scene.field->GetText(), "ab");
    scene.keyboardToggle->SetIsOn(false);
    EXPECT_FALSE(scene.keyboardPanel->ActiveSelf());

    // Hiding the menu switches both toggles off.
    scene.keyboardToggle->SetIsOn(true);
    scene.menu->GetSceneObject().SetActive(false);
    EXPECT_FALSE(scene.keyboardToggle->IsOn());
    EXPECT_FALSE(scene.keyboardPanel->ActiveSelf());
    EXPECT_EQ(scene.menu->Text(), "ab") << "the text survives hiding";

    // Counted after the menu was hidden, so these listeners outlive hiding and leave only when the
    // menu is destroyed. Comparing with the count minus one allows for other listeners on the same
    // events.
    std::size_t keys = scene.keyboard->KeyPressedEvent.Count();
    std::size_t words = SpeechToTextManager::INSTANCE()->WordsRecognisedEvent.Count();
    // Destroys the component, not its scene object. The step lets the removal take effect before
    // the counts are read, and `menu` must not be used from here on.
    Object::Destroy(*scene.menu);
    scene.world.Step();
    EXPECT_EQ(scene.keyboard->KeyPressedEvent.Count(), keys - 1);
    EXPECT_EQ(SpeechToTextManager::INSTANCE()->WordsRecognisedEvent.Count(), words - 1);
    EXPECT_TRUE(scene.interaction->OnObjectSelected.Empty());
    EXPECT_TRUE(scene.field->onValueChanged.Empty());
}

// Checks that the label and the checkmark follow the selection events, starting from a part that
// was selected before the menu existed.
TEST(NoteText, SelectedPartNamesTheNote) {
    TextScene scene(100, true, true);
    EXPECT_EQ(scene.label->GetText(), "Valve Housing") << "the selection at creation";
    EXPECT_TRUE(scene.checkmark->ActiveSelf());
    scene.interaction->OnObjectDeselected.Raise();
    EXPECT_EQ(scene.label->GetText(), "No part selected");
    EXPECT_FALSE(scene.checkmark->ActiveSelf());
    // The plane can be selected but is not a model part, so the label has to keep its text.
    scene.interaction->OnObjectSelected.Raise(*scene.plane);
    EXPECT_EQ(scene.label->GetText(), "No part selected") << "only model parts";
    scene.interaction->OnObjectSelected.Raise(*scene.part);
    EXPECT_EQ(scene.label->GetText(), "Valve Housing");

    scene.field->SetText("Leaks");
    // Resets the part name as well as the text, so the next note does not start with the last
    // one's subject.
    scene.menu->CleanUp();
    EXPECT_EQ(scene.label->GetText(), "No part selected");
    EXPECT_EQ(scene.menu->Text(), "");
    EXPECT_EQ(scene.field->GetText(), "");
}

namespace {

// Six photos for four previews: the previews run out before the photos do, and 6 is the first
// index with no image.
struct AttachmentScene {
    Testing::World world;
    Zyvo::Shell::ImageGallery* gallery = nullptr;
    std::vector<Zyvo::Shell::ImagePreviewButton*> previews;
    std::vector<Texture*> photos;
    Button* add = nullptr;
    Text* count = nullptr;
    IssueAttachmentsList* list = nullptr;

    AttachmentScene() {
        world.Build([&] {
            Make<PulseRecordingManager>("Interaction");
            gallery = &Make<Zyvo::Shell::ImageGallery>("Gallery");
            auto images = std::make_shared<Zyvo::Shell::TextureList>();
            for (int i = 0; i < 6; ++i) {
                // The photos are all alike in size. The tests tell them apart by address, not by
                // content.
                photos.push_back(&Assets::Create<Texture2D>(2, 2));
                images->emplace_back(photos.back());
            }
            gallery->SetSourceImages(images);
            SceneObject& container = SceneObject::Create("Previews");
            // A child without a preview component, placed ahead of the real ones. The list must
            // skip it, or it would count five previews and shift the slots by one.
            Make<Text>("Heading", &container.GetTransform());
            for (int i = 0; i < 4; ++i) {
                SceneObject& object = SceneObject::Create("Preview" + std::to_string(i));
                object.GetTransform().SetParent(&container.GetTransform(), false);
                Button& ui = object.AddComponent<Button>();
                RawImage& image = Make<RawImage>("Image", &object.GetTransform());
                previews.push_back(&object.AddComponent<Zyvo::Shell::ImagePreviewButton>(
                    [&](Zyvo::Shell::ImagePreviewButton& p) {
                        p.Button = &ui;
                        p._rawImage = &image;
                    }));
            }
            add = &Make<Button>("Add");
            // The count has a panel of its own, because CountShown looks at the parent of the
            // text.
            SceneObject& countPanel = SceneObject::Create("CountPanel");
            count = &Make<Text>("Count", &countPanel.GetTransform());
            list = &SceneObject::Create("Photos").AddComponent<IssueAttachmentsList>(
                [&](IssueAttachmentsList& l) {
                    l._issuePreviewParent = &container.GetTransform();
                    l._addAttachmentButton = add;
                    l._imageGallery = gallery;
                    l._amountOfImagesText = count;
                });
        });
        world.Step();
    }

    // One entry per preview, in slot order, with null for a hidden one. A visible preview without
    // a texture would give null as well.
    std::vector<Texture*> Shown() const {
        std::vector<Texture*> out;
        for (auto* p : previews)
            out.push_back(p->GetSceneObject().ActiveSelf() ? p->_rawImage->GetTexture() : nullptr);
        return out;
    }
    bool CountShown() const { return count->GetTransform().Parent()->GetSceneObject().ActiveSelf(); }
};

}  // namespace

// Checks that the attachments stay packed from the first preview on, in the order they were
// chosen.
TEST(NoteAttachments, ChoicesMoveForwardWhenOneIsRemoved) {
    AttachmentScene scene;
    EXPECT_EQ(scene.list->PreviewCount(), 4u) << "children without a preview are not previews";
    EXPECT_EQ(scene.Shown(), (std::vector<Texture*>(4, nullptr)));
    EXPECT_FALSE(scene.list->HasAttachments());

    scene.add->onClick.Raise();
    EXPECT_TRUE(scene.gallery->GetSceneObject().ActiveSelf());
    // Raises the gallery's event directly with photo indexes. The gallery closes on a choice, yet
    // the list goes on accepting events, so the loop need not open it again.
    for (int photo : {2, 0, 5}) scene.gallery->ImageSelectedEvent.Raise(photo);
    EXPECT_FALSE(scene.gallery->GetSceneObject().ActiveSelf()) << "a choice closes the gallery";
    EXPECT_EQ(scene.list->SelectedAttachmentsIndexes(), (std::vector<int>{2, 0, 5}));
    const auto& p = scene.photos;
    EXPECT_EQ(scene.Shown(), (std::vector<Texture*>{p[2], p[0], p[5], nullptr}));
    EXPECT_EQ(scene.count->GetText(), "3");
    EXPECT_TRUE(scene.CountShown());

    // Slot 1 is removed from {2, 0, 5}. Photo 5 moves up into it and the third preview is hidden.
    scene.previews[1]->Button->onClick.Raise();  // the preview of photo 0
    EXPECT_EQ(scene.list->SelectedAttachmentsIndexes(), (std::vector<int>{2, 5}));
    EXPECT_EQ(scene.Shown(), (std::vector<Texture*>{p[2], p[5], nullptr, nullptr}));
    EXPECT_EQ(scene.count->GetText(), "2");

    // The same preview twice: the first press removes photo 2, photo 5 moves into slot 0, and the
    // second press removes that.
    scene.previews[0]->Button->onClick.Raise();
    scene.previews[0]->Button->onClick.Raise();
    EXPECT_FALSE(scene.list->HasAttachments());
    EXPECT_FALSE(scene.CountShown());
    scene.list->DeselectImage(0);
    EXPECT_FALSE(scene.list->HasAttachments()) << "nothing to remove";
}

// Checks that the number of previews caps the attachments and that bad indexes are refused with a
// warning.
TEST(NoteAttachments, ThePreviewsSetTheLimit) {
    AttachmentScene scene;
    // Photo 1 is chosen twice on purpose: a repeat is kept and uses up a preview of its own.
    for (int photo : {1, 1, 3, 4}) scene.gallery->ImageSelectedEvent.Raise(photo);
    EXPECT_FALSE(scene.add->GetSceneObject().ActiveSelf()) << "every preview taken";
    scene.gallery->ImageSelectedEvent.Raise(5);
    EXPECT_EQ(scene.list->SelectedAttachmentsIndexes(), (std::vector<int>{1, 1, 3, 4}));
    EXPECT_TRUE(scene.world.Console().Contains(LogType::Warning, "Every attachment preview is taken"));
    // The argument is a position in the list, not a photo index. Position 2 holds photo 3, so {1,
    // 1, 4} remains and one preview is free.
    scene.list->DeselectImage(2);
    EXPECT_TRUE(scene.add->GetSceneObject().ActiveSelf());
    // One preview is free at this point, so it is the index that is refused and not the number of
    // attachments. Valid indexes run from 0 to 5.
    scene.gallery->ImageSelectedEvent.Raise(6);
    scene.gallery->ImageSelectedEvent.Raise(-1);
    EXPECT_EQ(scene.list->SelectedAttachmentsIndexes().size(), 3u) << "no such image";
    EXPECT_TRUE(scene.world.Console().Contains(LogType::Warning, "The gallery has no image 6 to attach."));

    scene.list->OpenGallery();
    scene.list->GetSceneObject().SetActive(false);
    EXPECT_FALSE(scene.gallery->GetSceneObject().ActiveSelf()) << "hidden with the list";
    scene.list->GetSceneObject().SetActive(true);
    scene.list->CleanUp();
    EXPECT_FALSE(scene.list->HasAttachments());
    EXPECT_EQ(scene.Shown(), (std::vector<Texture*>(4, nullptr)));
    EXPECT_FALSE(scene.CountShown());
    EXPECT_TRUE(scene.add->GetSceneObject().ActiveSelf());

    // The list must take its handlers off the gallery, the add button and the previews, since
    // these all outlive it. The step lets the destruction take effect first.
    Object::Destroy(*scene.list);
    scene.world.Step();
    EXPECT_TRUE(scene.gallery->ImageSelectedEvent.Empty());
    EXPECT_TRUE(scene.add->onClick.Empty());
    EXPECT_TRUE(scene.previews[0]->Button->onClick.Empty());
}
