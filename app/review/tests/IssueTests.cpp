/*
 * Checks the issue list on its own and then the way a filed note reaches the other members of a
 * room. IssueListScene wires a list to five row slots, filter toggles and page buttons, and the
 * tests read the result back from those widgets. In the room cases, selecting a part and calling
 * CreateNote produces a log entry and a pinned world note for each member, including one who joins
 * later. The remaining cases cover a list destroyed before it woke and the rotation of notes on a
 * surface.
 */
#include <gtest/gtest.h>

#include "app/collaboration/CollabTypeSerializer.hpp"
#include "app/collaboration/tests/CollabTestSupport.hpp"
#include "app/review/FinalizeIssueMenu.hpp"
#include "app/review/IssuePreviewList.hpp"
#include "app/review/NoteWorldUIElement.hpp"
#include "app/shell/InteractionManager.hpp"
#include "engine/Assets.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/InputField.hpp"

using namespace Zyvo::Engine;
using namespace Zyvo::Tools;
using namespace Zyvo::Platform::Room;
using Zyvo::Shell::ICollabInteractableObject;

namespace {

// Stands in for the interaction manager with the input handling emptied out. SelectObject is not
// overridden, so selection runs through the base class.
class FakeInteraction : public Zyvo::Shell::InteractionManager {
    ZYVO_COMPONENT(FakeInteraction, Zyvo::Shell::InteractionManager)
public:
    // Registers itself as the instance that the test later reaches through INSTANCE().
    void Awake() override { SetInstance(this); }
    void InitializeInteractions() override {}
    void EnableInput() override {}
    void DisableInput() override {}
    void ReleaseObject() override {}
};

// One member's issue list: five row slots under a container, the filter toggles and page buttons.
struct IssueListScene {
    IssuePreviewList* list = nullptr;
    // The list is given this log's address in Build, so the scene must not be copied or moved
    // afterwards and must outlive the list's use of it.
    IssueLog log;
    // In slot order from top to bottom; the slots are reused for each page.
    std::vector<NoteUIElement*> rows;
    Toggle* all = nullptr;
    Toggle* closed = nullptr;

    // Without a client no network view is added and the list works locally, as the paging test
    // needs.
    void Build(Zyvo::Engine::Testing::World& world, RoomClient* client = nullptr) {
        SceneObject& root = world.Create("Issues");
        if (client) {
            root.AddComponent<NetworkView>([&](NetworkView& v) { v.SetClient(*client); });
        }
        SceneObject& container = world.Create("Rows", &root.GetTransform());
        for (int i = 0; i < 5; ++i) {
            SceneObject& row = world.Create("Row", &container.GetTransform());
            rows.push_back(&row.AddComponent<NoteUIElement>([&](NoteUIElement& r) {
                r._noteIndexText = &world.Create("Index", &row.GetTransform()).AddComponent<Text>();
                r._partNameText = &world.Create("Part", &row.GetTransform()).AddComponent<Text>();
            }));
        }
        auto toggle = [&](const char* name) {
            return &world.Create(name, &root.GetTransform()).AddComponent<Toggle>();
        };
        all = toggle("All");
        Toggle* open = toggle("Open");
        closed = toggle("Closed");
        Toggle* onHold = toggle("OnHold");
        Toggle* draft = toggle("Draft");
        list = &root.AddComponent<IssuePreviewList>([&](IssuePreviewList& l) {
            l.log = &log;
            l._issuePreviewParent = &container.GetTransform();
            l._filterToggles = {all, open, closed, onHold, draft};
            l._filterAllToggle = all, l._filterOpenToggle = open, l._filterClosedToggle = closed;
            l._filterOnHoldToggle = onHold, l._filterDraftToggle = draft;
            l._nextPageButton = &world.Create("Next", &root.GetTransform()).AddComponent<Button>();
            l._previousPageButton = &world.Create("Previous", &root.GetTransform()).AddComponent<Button>();
            l._pageText = &world.Create("Page", &root.GetTransform()).AddComponent<Text>();
        });
    }

    std::string Page() const { return list->_pageText->GetText(); }
    // Slots are never removed: one without an issue is switched off, so counting the active ones
    // gives the rows on the current page.
    int ShownRows() const {
        int n = 0;
        for (NoteUIElement* row : rows) n += row->GetSceneObject().ActiveSelf() ? 1 : 0;
        return n;
    }
    std::string Row(int i) const {
        return rows[i]->_noteIndexText->GetText() + " " + rows[i]->_partNameText->GetText();
    }
};

}  // namespace

TEST(IssueList, PagesAndFiltersComeFromTheSameList) {
    Zyvo::Engine::Testing::World world;
    IssueListScene scene;
    world.Build([&] { scene.Build(world); });
    scene.list->InitializeSubMenus();
    IssuePreviewList& list = *scene.list;
    // An empty list still counts as one page, so the text never reads "1 / 0".
    EXPECT_EQ(scene.Page(), "1 / 1");
    EXPECT_EQ(scene.ShownRows(), 0);
    EXPECT_FALSE(list._nextPageButton->Interactable());
    EXPECT_FALSE(list._previousPageButton->Interactable());
    EXPECT_FALSE(scene.all->Interactable()) << "the active filter cannot be pressed again";

    for (int i = 1; i <= 11; ++i) list.CreatePlayerUINote("Part " + std::to_string(i));
    // Five rows to a page: 11 issues fill two pages and leave one for the third.
    EXPECT_EQ(scene.Page(), "1 / 3");
    EXPECT_EQ(scene.Row(0), "#1 Part 1");
    list.ToNextPage();
    EXPECT_EQ(scene.Page(), "2 / 3");
    EXPECT_TRUE(list._previousPageButton->Interactable());
    // The number belongs to the issue, not to the slot: slot 0 of page 2 holds the sixth issue.
    EXPECT_EQ(scene.Row(0), "#6 Part 6");
    list.ToNextPage();
    EXPECT_EQ(scene.ShownRows(), 1);
    EXPECT_EQ(scene.Row(0), "#11 Part 11");
    EXPECT_FALSE(list._nextPageButton->Interactable());

    // Every issue is open: the closed filter shows none, also after a new issue arrives.
    scene.closed->SetIsOn(true);
    EXPECT_FALSE(scene.all->IsOn());
    EXPECT_TRUE(scene.all->Interactable());
    EXPECT_EQ(scene.Page(), "1 / 1");
    EXPECT_EQ(scene.ShownRows(), 0);
    // The issue is logged although the filter hides it; the total of 12 below counts it.
    list.CreatePlayerUINote("Part 12");
    EXPECT_EQ(scene.ShownRows(), 0);
    scene.all->SetIsOn(true);
    EXPECT_EQ(scene.Page(), "1 / 3");
    // Filters change only what is shown, never what the log holds.
    EXPECT_EQ(scene.log.TotalIssuesCreated(), 12);
}

namespace {

// Members with an issue list each; the first also files notes about a selected part of a nested model.
class NoteFiling : public Zyvo::Platform::Room::Testing::RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        Zyvo::Collaboration::CollabTypeSerializer::Register();
        SceneObject& blueprint = SceneObject::CreateBlueprint("NoteWorldUI");
        blueprint.AddComponent<NetworkView>();
        SceneObject& partLabel = SceneObject::CreateBlueprint("PartName");
        // The labels are children of the blueprint, so each copy brings its own pair and notes do
        // not share a text.
        partLabel.GetTransform().SetParent(&blueprint.GetTransform(), false);
        SceneObject& noteLabel = SceneObject::CreateBlueprint("Note");
        noteLabel.GetTransform().SetParent(&blueprint.GetTransform(), false);
        Text& partText = partLabel.AddComponent<Text>();
        Text& noteText = noteLabel.AddComponent<Text>();
        blueprint.AddComponent<NoteWorldUIElement>([&](NoteWorldUIElement& n) {
            n._partNameText = &partText;
            n._noteText = &noteText;
        });
        // The blueprint can be reached in two ways: by this resource name, and through
        // noteBlueprint, which the test hands to the menu.
        Resources::Register("NoteWorldUI", blueprint);
        noteBlueprint = &blueprint;
    }

    SceneObject* noteBlueprint = nullptr;
};

// The clients share one process, so a search by type finds the notes of all of them; the client
// behind each note's view tells them apart. The result keeps the order of the search, which a
// caller that indexes it depends on.
std::vector<NoteWorldUIElement*> NotesOf(RoomClient& client) {
    std::vector<NoteWorldUIElement*> notes;
    for (NoteWorldUIElement* note : Object::FindObjectsOfType<NoteWorldUIElement>()) {
        if (&note->View()->Client() == &client) notes.push_back(note);
    }
    return notes;
}

}  // namespace

TEST_F(NoteFiling, AFiledNoteBecomesAnIssueForEveryMemberAndAPinnedNoteForAll) {
    RoomClient& a = Join("A");
    RoomClient& b = Join("B");
    IssueListScene atA, atB;
    // A model of one part, named as the import names it.
    Zyvo::Collaboration::Testing::Model model = Zyvo::Collaboration::Testing::BuildModel(
        world, a, {{-1, Vector3(0, 1, 2), Vector3(1, 1, 1)}}, 300, 4);
    Zyvo::Collaboration::NestedInteractableObject* part = model.parts[0];
    part->GetSceneObject().SetName("Pump");
    FinalizeIssueMenu* menu = nullptr;
    IssueTextSubMenu* note = nullptr;
    world.Build([&] {
        atA.Build(world, &a);
        atB.Build(world, &b);
        SceneObject& interaction = world.Create("Interaction");
        interaction.AddComponent<FakeInteraction>();
        SceneObject& summary = world.Create("Summary");
        summary.AddComponent<NetworkView>([&](NetworkView& v) { v.SetClient(a); });
        InputField& field = world.Create("Field", &summary.GetTransform()).AddComponent<InputField>();
        note =
            &summary.AddComponent<IssueTextSubMenu>([&](IssueTextSubMenu& t) { t._noteInputField = &field; });
        menu = &summary.AddComponent<FinalizeIssueMenu>([&](FinalizeIssueMenu& m) {
            m._issueTextSubMenu = note;
            m._noteWorldUIBlueprint = noteBlueprint;
            m._selectedObjectText = &world.Create("Selected", &summary.GetTransform()).AddComponent<Text>();
        });
    });
    atA.list->InitializeSubMenus();
    atB.list->InitializeSubMenus();

    RaycastHit hit;
    // The part stands at z = 2, so this point is half a unit in front of its middle, on a face
    // that looks towards -z.
    hit.point = Vector3(0, 1, 1.5f);
    hit.normal = Vector3(0, 0, -1);
    // The selection supplies both the part's name and the hit that places the note, so it has to
    // come before CreateNote.
    Zyvo::Shell::InteractionManager::INSTANCE()->SelectObject(*part, &hit, false);
    EXPECT_EQ(menu->_selectedObjectText->GetText(), "Pump");
    note->UpdateIssueText("Seal leaks.");
    menu->CreateNote();
    EXPECT_EQ(note->Text(), "") << "the editor is cleaned up";
    Settle();

    for (IssueListScene* scene : {&atA, &atB}) {
        ASSERT_EQ(scene->log.Issues().size(), 1u) << "the author gets its issue once too";
        EXPECT_EQ(scene->Row(0), "#1 Pump");
    }
    for (RoomClient* client : {&a, &b}) {
        std::vector<NoteWorldUIElement*> notes = NotesOf(*client);
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes[0]->_noteText->GetText(), "Seal leaks.");
        EXPECT_EQ(notes[0]->_partNameText->GetText(), "Pump");
        EXPECT_EQ(notes[0]->GetTransform().Parent(), &part->GetTransform()) << "the note follows its part";
        // The note is moved 0.05 along the normal: 1.5 - 0.05 = 1.45 on z.
        EXPECT_TRUE(notes[0]->GetTransform().Position() == Vector3(0, 1, 1.45f)) << "just off the surface";
        // Forward is the reversed normal, so it points into the part while the readable side looks
        // outwards.
        EXPECT_TRUE(notes[0]->GetTransform().Forward() == Vector3(0, 0, 1)) << "facing out of the surface";
    }

    // Two more notes, then a member who joins later sees all three in the same order.
    note->UpdateIssueText("Two");
    menu->CreateNote();
    note->UpdateIssueText("Three");
    menu->CreateNote();
    Settle();
    EXPECT_EQ(atB.Row(2), "#3 Pump");
    // Connect does not enter the room. The list is built and initialized before the join so that
    // it is already listening when the earlier events are replayed.
    RoomClient& c = Connect("C");
    IssueListScene atC;
    world.Build([&] { atC.Build(world, &c); });
    atC.list->InitializeSubMenus();
    ASSERT_TRUE(c.JoinOrCreateRoom("R", {}));
    ASSERT_TRUE(PumpUntil([&c] { return c.InRoom(); }));
    Settle();
    ASSERT_EQ(atC.log.Issues().size(), 3u);
    EXPECT_EQ(atC.Row(2), "#3 Pump");
    std::vector<NoteWorldUIElement*> late = NotesOf(c);
    ASSERT_EQ(late.size(), 3u);
    // The oldest note comes first, so the replay kept the order of filing.
    EXPECT_EQ(late[0]->_noteText->GetText(), "Seal leaks.");
}

// A list closed before it ever woke (a sub-menu closed while its menu is built) gets no OnDestroy; once it is
// gone, room events no longer reach it.
TEST_F(NoteFiling, AListDestroyedBeforeItWokeHearsNoMoreEvents) {
    RoomClient& a = Join("A");
    IssueListScene closed;
    world.Build([&] {
        closed.Build(world, &a);
        // Initialized by hand and switched off within the same build step, so the list is already
        // set up for room events but has not woken.
        closed.list->InitializeSubMenus();
        closed.list->GetSceneObject().SetActive(false);
    });
    Object::Destroy(closed.list->GetSceneObject());
    // Destroy takes effect later, so a frame has to pass before the event is raised.
    world.Step();
    // Sent to all receivers, the sender included, so a list that was still listening would add an
    // issue.
    a.RaiseEvent(3, ValueArray{Value(std::string("Pump"))}, EventReceivers::All);
    Settle();
    // The log belongs to the scene struct rather than to the component, so it can still be read
    // after the list is gone.
    EXPECT_TRUE(closed.log.Issues().empty());
}

// On a top face the reversed normal points straight down and leaves the heading open, so the note
// keeps the identity rotation and stands upright. On a side face with normal (-1, 0, 0), forward
// becomes (1, 0, 0).
TEST(WorldNotes, FaceOutOfTheSurfaceAndStayUprightOnTopFaces) {
    EXPECT_TRUE(NoteWorldUIElement::FacingOut(Vector3(0, 1, 0)) == Quaternion::Identity());
    EXPECT_TRUE(NoteWorldUIElement::FacingOut(Vector3(-1, 0, 0)) * Vector3::Forward() == Vector3(1, 0, 0));
}
