/*
 * Checks how entities get ids and names, join a model, report changes and follow one another.
 * Setters notify only when the value really changes, and the event carries the old value while the
 * sender already holds the new one. Following builds on this: a move of the followed object
 * reaches its followers, and theirs in turn, until they detach or are destroyed. Entities are held
 * by shared pointers because joining a model and being followed both need a shared reference.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Exceptions.hpp"
#include "simulation/kernel/PositionParent.hpp"
#include "simulation/kernel/SimContext.hpp"
#include "simulation/kernel/SimModel.hpp"
#include "simulation/kernel/SimWorldObject.hpp"

using namespace Zyvo::Simulator;
using Mathematics::Vector3;
using Model::SimEntity;
using Model::SimWorldObject;

namespace {

// Adds nothing but a class name of its own, to show that the default name comes from the actual
// class and not from the base whose constructor runs.
struct Mover : SimWorldObject {
    using SimWorldObject::SimWorldObject;
};

}  // namespace

TEST(SimEntity, IdsAreConsecutiveAndDefaultNamesFollowTheClass) {
    Engine::SimContext context(Engine::SimContext::SimTimeMaster::STAGE3D);
    auto first = std::make_shared<SimWorldObject>(&context);
    auto second = std::make_shared<SimEntity>();
    auto named = std::make_shared<SimWorldObject>(&context, "Conveyor");
    auto derived = std::make_shared<Mover>(&context);
    // Ids are compared with the first one's rather than with fixed numbers, since other tests in
    // the same program may have created entities before. Plain entities and world objects draw
    // from one sequence, and an entity without a context or with a given name uses up an id too.
    EXPECT_EQ(second->SimID(), first->SimID() + 1);
    EXPECT_EQ(named->SimID(), first->SimID() + 2);
    EXPECT_EQ(first->Name(), "Zyvo.Simulator.Model.SimWorldObject_" + std::to_string(first->SimID()));
    EXPECT_EQ(second->Name(), "Zyvo.Simulator.Model.SimEntity_" + std::to_string(second->SimID()));
    EXPECT_EQ(derived->Name(), "(anonymous namespace).Mover_" + std::to_string(derived->SimID()));
    EXPECT_EQ(named->Name(), "Conveyor");
    EXPECT_EQ(named->Context(), &context);
    EXPECT_EQ(second->Context(), nullptr);
    EXPECT_EQ(second->Model(), nullptr);
}

TEST(SimEntity, RenameAndDisposeRaiseOnce) {
    auto entity = std::make_shared<SimEntity>(nullptr, "a");
    std::vector<std::string> previous;
    int disposing = 0;
    entity->OnNameChanged.Add([&](Model::ISimEntity& sender, const Model::IDChangedEventArgs& e) {
        // The cast brings both sides to the same base, so the comparison is between addresses of
        // the same subobject.
        EXPECT_EQ(&sender, static_cast<Model::ISimEntity*>(entity.get()));
        previous.push_back(e.PreviousName + ">" + sender.Name());
    });
    entity->OnDisposing.Add([&](SimEntity&) { ++disposing; });
    entity->SetName("a");
    entity->SetName("b");
    entity->SetName("b");
    // Three calls, one entry: "a" to "a" and the second "b" change nothing. The text "a>b" also
    // shows that the sender is already renamed when the event is raised.
    EXPECT_EQ(previous, std::vector<std::string>{"a>b"});

    // An unnamed entity renamed to its own default name raises nothing either.
    auto unnamed = std::make_shared<SimEntity>();
    int raised = 0;
    unnamed->OnNameChanged.Add([&](auto&, const auto&) { ++raised; });
    unnamed->SetName(unnamed->Name());
    EXPECT_EQ(raised, 0);

    EXPECT_FALSE(entity->Disposed());
    entity->Dispose();
    entity->Dispose();
    EXPECT_TRUE(entity->Disposed());
    EXPECT_EQ(disposing, 1);
}

TEST(SimEntity, ModelComesFromTheContextAndAddToModelRegisters) {
    Engine::SimContext context(Engine::SimContext::SimTimeMaster::STAGE3D);
    // Building the model with a context makes it that context's model, which is where the entity
    // below finds it.
    Model::SimModel model(&context);
    auto entity = std::make_shared<SimWorldObject>(&context);
    EXPECT_EQ(entity->Model(), &model);
    entity->AddToModel();
    EXPECT_EQ(model.GetEntity(entity->SimID()), entity);
    // A second registration under the same id is refused and leaves the count at 1.
    EXPECT_THROW(entity->AddToModel(), Zyvo::ArgumentException);
    EXPECT_EQ(model.NumberOfEntities(), 1);

    Model::SimModel other;
    entity->SetModel(&other);  // changes the context's model for all its entities
    EXPECT_EQ(context.Model(), &other);
    // Puts the first model back, so the entity created below meets the same model as the earlier
    // one.
    entity->SetModel(&model);

    SimEntity onStack(&context);  // not shared: it cannot hand the model a shared reference
    EXPECT_THROW(onStack.AddToModel(), Zyvo::InvalidOperationException);
}

TEST(SimWorldObject, PositionAndOrientationEvents) {
    auto obj = std::make_shared<SimWorldObject>(nullptr);
    std::vector<Vector3> positions, orientations;
    obj->OnPositionChanged.Add(
        [&](Model::IPositionedEntity&, const auto& e) { positions.push_back(e.PreviousPosition); });
    obj->OnOrientationChanged.Add(
        [&](Model::ITransform&, const auto& e) { orientations.push_back(e.PreviousOrientation); });

    // A new object already sits at zero, so this is no change and raises nothing.
    obj->SetPosition(Vector3::zero);
    EXPECT_TRUE(positions.empty());
    obj->SetPosition({1, 2, 3});
    obj->SetPosition({1, 2, 3});
    EXPECT_EQ(positions, std::vector<Vector3>{Vector3::zero});

    obj->SetOrientation({10, 20, 30});
    // Yaw is the Y component, pitch X and roll Z. From (10, 20, 30) only this call changes
    // anything, giving (10, 25, 30).
    obj->SetYaw(25);    // Y only
    obj->SetPitch(10);  // unchanged
    obj->SetRoll(30);   // unchanged
    // Raises the same event as the world orientation does, but with the previous local value, and
    // leaves the world orientation as it was.
    obj->SetLocalOrientation({0, 0, 5});
    // Three entries: the full orientation, the yaw and the local orientation. The size is asserted
    // because the lines below index into the list.
    ASSERT_EQ(orientations.size(), 3u);
    EXPECT_EQ(orientations[1], Vector3(10, 20, 30));  // the whole previous orientation
    EXPECT_EQ(obj->Orientation(), Vector3(10, 25, 30));
    EXPECT_EQ(obj->Yaw(), 25);
    EXPECT_EQ(obj->Pitch(), 10);
    EXPECT_EQ(orientations[2], Vector3::zero);  // the previous local orientation

    obj->SetLocalPosition({4, 4, 4});
    EXPECT_EQ(obj->LocalPosition(), Vector3::zero);
}

TEST(SimWorldObject, FollowsItsParentOnly) {
    auto a = std::make_shared<SimWorldObject>(nullptr, "A");
    auto b = std::make_shared<SimWorldObject>(nullptr, "B");
    auto follower = std::make_shared<SimWorldObject>(nullptr, "F");
    auto chained = std::make_shared<SimWorldObject>(nullptr, "C");
    a->SetPosition({1, 0, 0});
    // Setting a parent moves the follower to the parent's position at once, without waiting for
    // the parent's next move.
    follower->SetParent(a);
    EXPECT_EQ(follower->Position(), Vector3(1, 0, 0));
    chained->SetParent(follower);
    a->SetPosition({2, 0, 0});
    a->SetOrientation({0, 90, 0});
    EXPECT_EQ(follower->Position(), Vector3(2, 0, 0));
    EXPECT_EQ(chained->Position(), Vector3(2, 0, 0));  // down the chain
    EXPECT_EQ(chained->Orientation(), Vector3(0, 90, 0));

    // Changing parent takes over B's position and orientation, both zero here, and ends the link
    // to A, so the moves of A below no longer arrive.
    follower->SetParent(b);
    EXPECT_EQ(follower->Position(), Vector3::zero);
    a->SetPosition({5, 5, 5});
    a->SetYaw(45);
    EXPECT_EQ(follower->Position(), Vector3::zero);
    EXPECT_EQ(follower->Orientation(), Vector3::zero);
    b->SetPosition({7, 0, 0});
    EXPECT_EQ(follower->Position(), Vector3(7, 0, 0));
    EXPECT_EQ(follower->Parent(), b);

    // A null target is answered with false and leaves the existing link and position alone.
    EXPECT_FALSE(follower->AttachTo(nullptr));
    EXPECT_FALSE(follower->DetachFrom(nullptr));
    EXPECT_EQ(follower->Position(), Vector3(7, 0, 0));

    // Attaching directly does not change Parent; a follower that goes away leaves the followed object quiet.
    {
        auto shortLived = std::make_shared<SimWorldObject>(nullptr);
        EXPECT_TRUE(shortLived->AttachTo(b));
        EXPECT_EQ(shortLived->Parent(), nullptr);
    }
    // The short-lived follower is destroyed by now, so this move must reach only the one that
    // remains.
    b->SetPosition({8, 0, 0});
    EXPECT_EQ(follower->Position(), Vector3(8, 0, 0));
    EXPECT_TRUE(follower->DetachFrom(b));
    b->SetPosition({9, 0, 0});
    // Detaching keeps the last position taken over, (8, 0, 0), instead of going back to an earlier
    // one.
    EXPECT_EQ(follower->Position(), Vector3(8, 0, 0));
}

TEST(PositionParent, RelaysItsParentsMovesWithEmptyArguments) {
    auto parent = std::make_shared<SimWorldObject>(nullptr);
    int raised = 0;
    {
        Model::PositionParent holder(parent);
        holder.OnPositionChanged.Add([&](auto& sender, const auto& e) {
            EXPECT_EQ(&sender, &holder);
            // The relayed event says only that something moved. A listener that needs coordinates
            // has to read them from the parent, which Position returns as an object.
            EXPECT_EQ(e.PreviousPosition, nullptr);
            ++raised;
        });
        parent->SetPosition({1, 1, 1});
        EXPECT_EQ(holder.Position(), parent);
        EXPECT_EQ(holder.PositionType(), Model::PositionType::_Parent);
        // The parent is fixed at construction: even setting the same one again throws.
        EXPECT_THROW(holder.SetPosition(parent), Zyvo::NotSupportedException);
    }
    parent->SetPosition({2, 2, 2});  // the holder is gone and no longer listens
    // The parent moved twice, but only the move made while the holder existed was relayed.
    EXPECT_EQ(raised, 1);
    EXPECT_THROW(Model::PositionParent(nullptr), Zyvo::ArgumentNullException);
}
