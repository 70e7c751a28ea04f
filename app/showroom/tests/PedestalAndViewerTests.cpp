/*
 * Tests two showroom stands whose buttons act on all room members: a pedestal that slides a tool
 * to a preset position, and a viewer that shows, explodes, labels and animates models. Clicks are
 * made on member A's copy and the results are mostly read from B's, so a passing check means the
 * call crossed the network. Both stands ignore input during a cooldown that runs on each member.
 * The tests therefore let time pass between clicks that should count, and leave it out where a
 * click should be dropped.
 */
#include <gtest/gtest.h>

#include <deque>

#include "app/showroom/PedestalMultiButtons.hpp"
#include "app/showroom/ShowroomButtonInput.hpp"
#include "app/showroom/UpscaleModelViewer.hpp"
#include "app/showroom/tests/ShowroomTestSupport.hpp"
#include "engine/ui/Text.hpp"
#include "platform/room/tests/RoomTestSupport.hpp"
#include "training/interactions/TriggerCollisionEventPasser.hpp"

using namespace Zyvo;
using namespace Zyvo::Collaboration;
using LanguageSwitcher::TextLanguageEnum;
using Platform::Room::NetworkView;
using Platform::Room::RoomClient;
using Relay = Interactions::ZyvoTrekorer::TriggerCollisionEventPasser;

namespace {

// Set-up for the pedestal tests and base of the viewer tests, which share its button maker and
// time stepping.
class Stands : public Platform::Room::Testing::RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        Collaboration::Testing::ShortPumpFrames();
    }

    struct Pedestal {
        PedestalMultiButtons* pedestal = nullptr;
        Engine::Transform* tool = nullptr;
        // In the order of the sizes, so index 0 is "50" and index 6 is "300".
        std::vector<Engine::SceneObject*> buttons;
        void Click(int i) const { buttons[i]->GetComponent<PlayerPointerTrigger>()->TriggerEvent(); }
        // Local z is the axis along which the tool travels.
        float Z() const { return tool->LocalPosition().z; }
    };

    // Makes a button that can be used by pointer or by finger. The label is a child object, and
    // its text is a marker that the viewer tests expect to see replaced.
    Engine::SceneObject& ButtonUnder(Engine::SceneObject& root, const std::string& name) {
        auto& button = world.Create(name, &root.GetTransform());
        button.AddComponent<PlayerPointerTrigger>();
        button.AddComponent<Relay>();
        world.Create("Label", &button.GetTransform()).AddComponent<Engine::Text>().SetText("scene label");
        return button;
    }

    Pedestal& AddPedestal(RoomClient& client) {
        Pedestal& p = pedestals.emplace_back();
        world.Build([&] {
            auto& root = world.Create("Pedestal");
            p.tool = &world.Create("Size tool", &root.GetTransform()).GetTransform();
            // Must stay in the same order as the two arrays below, because they are matched by
            // index.
            for (const char* size : {"50", "80", "100", "150", "200", "250", "300"})
                p.buttons.push_back(&ButtonUnder(root, size));
            root.AddComponent<NetworkView>([&](NetworkView& v) {
                v.SetClient(client);
                v.SetViewId(50);
            });
            p.pedestal = &root.AddComponent<PedestalMultiButtons>([&](PedestalMultiButtons& m) {
                m._sizeTool = p.tool;
                float* values[] = {&m._50Value,  &m._80Value,  &m._100Value, &m._150Value,
                                   &m._200Value, &m._250Value, &m._300Value};
                // Positions are spaced by 0.5: index 0 gives 0, index 2 gives 1 and index 6 gives
                // 3.
                for (int i = 0; i < 7; ++i) *values[i] = 0.5f * static_cast<float>(i);
                Engine::Ref<Engine::SceneObject>* buttons[] = {&m._50Btn,  &m._80Btn,  &m._100Btn, &m._150Btn,
                                                               &m._200Btn, &m._250Btn, &m._300Btn};
                for (int i = 0; i < 7; ++i) *buttons[i] = p.buttons[i];
            });
        });
        world.Step();  // the buttons are wired at start
        return p;
    }

    void Run(double seconds) { world.StepSeconds(seconds, 0.05); }

    // A deque, so the reference to A's pedestal survives adding B's.
    std::deque<Pedestal> pedestals;
};

}  // namespace

TEST_F(Stands, ASizeButtonSlidesTheToolOnEveryMemberAtItsSpeedInBothDirections) {
    RoomClient& a = Join("A");
    RoomClient& b = Join("B");
    Pedestal& atA = AddPedestal(a);
    Pedestal& atB = AddPedestal(b);
    // Both hands are on A's client: one is the local player's, the other belongs to B's avatar.
    Collaboration::Testing::Hand mine = Collaboration::Testing::MakeHand(world, a, a.LocalActorNumber());
    Collaboration::Testing::Hand theirs = Collaboration::Testing::MakeHand(world, a, b.LocalActorNumber());

    // From 0 to 3 at 2 units a second takes 1.5 s.
    atA.Click(6);  // z 3 at 2 units a second
    ASSERT_TRUE(PumpUntil([&] { return atB.pedestal->IsMoving(); }));
    atA.Click(0);  // dropped: the stand cools down on every member
    Settle();
    // About a third of the way. The wide bounds allow for time spent pumping, yet rule out both a
    // tool that stands still and one that jumps to 3.
    Run(0.5);
    EXPECT_GT(atB.Z(), 0.5f);
    EXPECT_LT(atB.Z(), 2.5f) << "a move towards a greater z takes time too";
    // 0.5 + 1.2 = 1.7 s, more than the 1.5 s the move needs. Arriving at 3 also shows that the
    // click on index 0 had no effect.
    Run(1.2);
    Settle();
    EXPECT_FLOAT_EQ(atA.Z(), 3);
    EXPECT_FLOAT_EQ(atB.Z(), 3);
    EXPECT_FALSE(atB.pedestal->IsOnCooldown());

    // Index 2 is the "100" button, whose position is 1.
    Relay* relay = atA.buttons[2]->GetComponent<Relay>();
    relay->OnTriggerEnterEvent.Raise(*theirs.finger, *relay);  // a remote avatar's finger moves nothing
    Settle();
    EXPECT_FALSE(atB.pedestal->IsMoving());
    // The same event with the local player's finger does count, so it was the owner of the hand
    // that made the difference.
    relay->OnTriggerEnterEvent.Raise(*mine.finger, *relay);
    ASSERT_TRUE(PumpUntil([&] { return atB.pedestal->IsMoving(); }));
    // The way back from 3 to 1 takes 1 s, so after 0.6 s the tool is still above 1; the 0.5 s that
    // follow complete the move.
    Run(0.6);
    EXPECT_GT(atB.Z(), 1.0f);
    Run(0.5);
    EXPECT_FLOAT_EQ(atB.Z(), 1.0f);

    // Called on B directly, so only B's copy is affected.
    atB.pedestal->MoveObjectToPositionCall(1.0f);  // already there: no travel, but the cooldown
    EXPECT_FLOAT_EQ(atB.Z(), 1.0f);
    EXPECT_TRUE(atB.pedestal->IsOnCooldown());
}

namespace {

class Viewer : public Stands {
protected:
    // The scene objects behind one linked model, kept so that a test can look at them without
    // asking the viewer.
    struct Model {
        Engine::SceneObject* big = nullptr;
        std::vector<Engine::SceneObject*> normal, exploded, tooltips;
        Engine::Animator* animator = nullptr;
        Engine::SceneObject *show = nullptr, *explode = nullptr, *tooltip = nullptr, *anim1 = nullptr,
                            *anim2 = nullptr;
    };
    struct Member {
        UpscaleModelViewer* viewer = nullptr;
        // A vector, so references into it hold only once AddViewer has finished appending. The
        // tests take theirs after that.
        std::vector<Model> models;
    };

    // Builds one member's viewer with a model for each name. Repeated names are passed on as they
    // are, which the test of a twice listed model needs.
    Member& AddViewer(RoomClient& client, std::vector<std::string> names) {
        Member& m = members.emplace_back();
        world.Build([&] {
            auto& root = world.Create("Viewer");
            std::vector<LinkedModelReferences> refs;
            for (const std::string& name : names) {
                Model& model = m.models.emplace_back();
                auto child = [&](const std::string& what) {
                    return &world.Create(name + " " + what, &root.GetTransform());
                };
                // Left active here, so a hidden big model shows that the viewer has dealt with it.
                model.big = child("big");
                // Two of each kind, so the tests can check that a whole list is switched and not
                // just its first entry.
                for (int i = 0; i < 2; ++i) {
                    model.normal.push_back(child("part"));
                    model.exploded.push_back(child("exploded part"));
                    // Exploded parts and tooltips begin hidden, which matches a model that is
                    // assembled and unlabelled.
                    model.exploded.back()->SetActive(false);
                    model.tooltips.push_back(child("tooltip"));
                    model.tooltips.back()->SetActive(false);
                }
                model.animator = &child("animated")->AddComponent<Engine::Animator>();
                model.show = &ButtonUnder(root, name + " show");
                model.explode = &ButtonUnder(root, name + " explode");
                model.tooltip = &ButtonUnder(root, name + " tooltip");
                model.anim1 = &ButtonUnder(root, name + " anim 1");
                model.anim2 = &ButtonUnder(root, name + " anim 2");
                LinkedModelReferences& r = refs.emplace_back();
                r.ObjName = name;
                r.BigModel = model.big;
                for (auto* o : model.normal) r.NormalModel.emplace_back(o);
                for (auto* o : model.exploded) r.ExplodedModelModel.emplace_back(o);
                for (auto* o : model.tooltips) r.ToolTips.emplace_back(o);
                // Two animation states with different values, so the test can tell by the 3 that
                // the second one is running.
                r.AnimationState.push_back({model.animator, {2, true}, {3, false}});
                r.EnableModelBtn = model.show;
                r.ExplodeModelBtn = model.explode;
                r.TooltipBtn = model.tooltip;
                r.AnimState01Btn = model.anim1;
                r.AnimState02Btn = model.anim2;
            }
            root.AddComponent<NetworkView>([&](NetworkView& v) {
                v.SetClient(client);
                v.SetViewId(51);
            });
            m.viewer = &root.AddComponent<UpscaleModelViewer>([&](UpscaleModelViewer& u) {
                u._linkedModelRefs = refs;
                u._resetTLSTxt = {{TextLanguageEnum::english, "Reset"}};
                u._explodeTLSTxt = {{TextLanguageEnum::english, "Explode"}};
                u._hideTooltipsTLSTxt = {{TextLanguageEnum::english, "Hide tooltips"}};
                // Deliberately lacks an English text, to test what happens to a label when the
                // language has no entry.
                u._showTooltipsTLSTxt = {{TextLanguageEnum::dutch, "Toon"}};
            });
        });
        // The buttons are wired and the big models hidden during this step, so clicks work only
        // after it.
        world.Step();
        return m;
    }

    static void Click(Engine::SceneObject* button) {
        button->GetComponent<PlayerPointerTrigger>()->TriggerEvent();
    }
    static std::string LabelOf(Engine::SceneObject* button) {
        return button->GetComponentInChildren<Engine::Text>()->GetText();
    }
    // Past every member's cooldown.
    void CoolDown() { Run(1.05); }

    std::deque<Member> members;
};

}  // namespace

TEST_F(Viewer, EveryButtonChangesTheModelOnEveryMember) {
    RoomClient& a = Join("A");
    RoomClient& b = Join("B");
    Member& atA = AddViewer(a, {"Pump", "Valve"});
    Member& atB = AddViewer(b, {"Pump", "Valve"});
    // Both references are to B's models, while the clicks below go to A's.
    Model& pump = atB.models[0];
    Model& valve = atB.models[1];
    EXPECT_FALSE(pump.big->ActiveSelf());

    Click(atA.models[1].show);
    ASSERT_TRUE(PumpUntil([&] { return valve.big->ActiveSelf(); }));
    // The click that showed the valve has just started the cooldown, so this one must change
    // nothing.
    Click(atA.models[0].show);  // within the second: dropped everywhere
    Settle();
    EXPECT_FALSE(pump.big->ActiveSelf());
    CoolDown();

    Click(atA.models[0].explode);
    // Waits on the second part, then checks the first of the other list, so both ends of the lists
    // are covered.
    ASSERT_TRUE(PumpUntil([&] { return pump.exploded[1]->ActiveSelf(); }));
    EXPECT_FALSE(pump.normal[0]->ActiveSelf());
    // The valve's parts stay as they were: the call carries the name of one model.
    EXPECT_TRUE(valve.normal[0]->ActiveSelf());
    EXPECT_EQ(LabelOf(pump.explode), "Reset");
    CoolDown();
    // The same button puts the model together again, and its label names what the next click will
    // do.
    Click(atA.models[0].explode);
    ASSERT_TRUE(PumpUntil([&] { return pump.normal[1]->ActiveSelf(); }));
    EXPECT_FALSE(pump.exploded[0]->ActiveSelf());
    EXPECT_EQ(LabelOf(pump.explode), "Explode");
    CoolDown();

    Click(atA.models[1].tooltip);
    ASSERT_TRUE(PumpUntil([&] { return valve.tooltips[0]->ActiveSelf(); }));
    EXPECT_EQ(LabelOf(valve.tooltip), "Hide tooltips");
    CoolDown();
    Click(atA.models[1].tooltip);
    ASSERT_TRUE(PumpUntil([&] { return !valve.tooltips[1]->ActiveSelf(); }));
    EXPECT_EQ(LabelOf(valve.tooltip), "Hide tooltips") << "no English text to show: the label stays";
    // The warning names the scene object that lacks the text, here the root called "Viewer".
    EXPECT_TRUE(world.Console().Contains(Engine::LogType::Warning,
                                         "No Language variation was found on this list {Viewer}"));
    CoolDown();

    Click(atA.models[0].anim2);
    ASSERT_TRUE(PumpUntil([&] { return pump.animator->GetCurrentAnimatorStateInfo(0).IsName("state02"); }));
    EXPECT_EQ(pump.animator->GetCurrentAnimatorStateInfo(0).length, 3);
    CoolDown();

    // The valve's big model has been showing since the first click, so this also tests the change
    // from one model to another.
    Click(atA.models[0].show);
    ASSERT_TRUE(PumpUntil([&] { return pump.big->ActiveSelf(); }));
    EXPECT_FALSE(valve.big->ActiveSelf()) << "one big model at a time";
    CoolDown();
    // No model has this name, so the shown one is hidden and none takes its place. The cooldown
    // starts all the same.
    atB.viewer->ShowBigModelCall("None");
    EXPECT_FALSE(pump.big->ActiveSelf());
    EXPECT_TRUE(atB.viewer->IsOnCooldown());
}

TEST_F(Viewer, ATwiceListedModelStopsTheWiring) {
    RoomClient& a = Join("A");
    // The duplicate comes second and a good model third, which shows how far the wiring gets.
    Member& m = AddViewer(a, {"Pump", "Pump", "Valve"});
    EXPECT_TRUE(world.Console().Contains(Engine::LogType::Error, "\"Pump\" twice"));
    // The first entry was handled before the duplicate was met, so its big model is hidden.
    EXPECT_FALSE(m.models[0].big->ActiveSelf());
    EXPECT_TRUE(m.models[2].big->ActiveSelf()) << "not wired, so not hidden";
    Click(m.models[2].show);
    Settle();
    // An accepted call would have started the cooldown, so its absence shows that none arrived.
    EXPECT_FALSE(m.viewer->IsOnCooldown()) << "its button sends nothing";
}
