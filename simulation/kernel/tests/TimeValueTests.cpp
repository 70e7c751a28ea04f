/*
 * Drives SimModelTimeValueInitializer with small entity classes and a recording sink instead of a
 * real time value store. AddToModel puts an entity on a static waiting list, and
 * InitModelTimeValueProperties, once the switch is on, tags the entities of its own model and
 * takes them off that list. From then on TimeValueUpdated reads the named member and passes it to
 * the updater, where Sink turns it into a text line the tests compare. The waiting list is shared
 * by all models of the process, so the tests ask about one entity at a time and not about the
 * length of the list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/Exceptions.hpp"
#include "simulation/kernel/InteractableSimModel.hpp"
#include "simulation/kernel/SimContext.hpp"
#include "simulation/kernel/SimModel.hpp"
#include "simulation/kernel/SimModelTimeValueInitializer.hpp"
#include "simulation/kernel/SimWorldObject.hpp"
#include "simulation/kernel/tests/ManualClock.hpp"

using namespace Zyvo::Simulator;
using Engine::SimContext;
using TimeValues::SimModelTimeValueInitializer;

namespace {

// An entity class that publishes its speed and state as time values.
class Conveyor : public Model::SimWorldObject, public TimeValues::ITimeValueProperties {
public:
    using SimWorldObject::SimWorldObject;
    // Each attribute ties a name and a value type text to a member pointer, so an update reads the
    // member's value at the time of the call. The name given here is the one TimeValueUpdated and
    // GetTimeValueDefinition must be called with.
    std::vector<TimeValues::TimeValueAttribute> TimeValueProperties() const override {
        return {TimeValues::TimeValueProperty<Conveyor>("Speed", "double", &Conveyor::speed),
                TimeValues::TimeValueProperty<Conveyor>("State", "string", &Conveyor::state)};
    }
    double speed = 0;
    std::optional<std::string> state;
};

// Returns the same description twice on purpose, which makes tagging throw an ArgumentException.
class Twice : public Model::SimEntity, public TimeValues::ITimeValueProperties {
public:
    using SimEntity::SimEntity;
    std::vector<TimeValues::TimeValueAttribute> TimeValueProperties() const override {
        return {TimeValues::TimeValueProperty<Twice>("X", "int", &Twice::x),
                TimeValues::TimeValueProperty<Twice>("X", "int", &Twice::x)};
    }
    int x = 0;
};

// Records calls as text in the order they arrive, so one vector comparison checks content, order
// and number of calls together.
struct Sink : TimeValues::ITVUpdater {
    bool Connect() override { return true; }
    void Update(const std::string& objectId, const std::string& attribute, const std::string& valueType,
                const std::string& alias, bool multiple, bool aggregated, double time,
                const std::vector<std::string>& values) override {
        // Flags become "m" and "a", or "-" when unset, and std::to_string prints the time with six
        // decimals. A speed of 1.5 at time 0 for object 7 gives
        // "7|Speed|double|belt|--|0.000000|1.5". Just the first value is recorded, and at(0)
        // throws if the list is empty.
        lines.push_back(objectId + "|" + attribute + "|" + valueType + "|" + alias + "|" +
                        (multiple ? "m" : "-") + (aggregated ? "a" : "-") + "|" + std::to_string(time) + "|" +
                        values.at(0));
    }
    void ObjectMapping(const std::string& objectId, const std::string& attribute, const std::string& alias,
                       const std::optional<std::vector<std::string>>& tags) override {
        // Records the number of tags, not their text; absent tags and an empty list both give 0.
        lines.push_back("map " + objectId + "|" + attribute + "|" + alias + "|" +
                        std::to_string(tags ? tags->size() : 0));
    }
    std::vector<std::string> lines;
};

// The member order matters: the context is built from the clock and the model from the address of
// the context, and destruction runs the other way round.
struct World {
    std::shared_ptr<Testing::ManualClock> clock = std::make_shared<Testing::ManualClock>();
    SimContext context{SimContext::SimTimeMaster::STAGE3D, clock};
    Model::SimModel model{&context};
};

// Compares shared pointers, so it looks for this very object and not for one with an equal name or
// id.
bool Waiting(const std::shared_ptr<Model::SimEntity>& entity) {
    for (const auto& waiting : SimModelTimeValueInitializer::WaitingEntities()) {
        if (waiting == entity) return true;
    }
    return false;
}

}  // namespace

TEST(TimeValues, TaggingWaitsForTheSwitchAndLeavesOtherModelsEntitiesWaiting) {
    World here;
    World there;
    // Declared after both worlds, so it is destroyed before the model and engine it was given.
    SimModelTimeValueInitializer initializer(&here.model, here.context.Engine());
    EXPECT_EQ(here.model.TimeValueInitializer(), &initializer);
    auto sink = std::make_shared<Sink>();
    initializer.SetTVDBUpdater(sink);

    // Both entities land on the same waiting list, although only the first world has an
    // initializer so far.
    auto mine = std::make_shared<Conveyor>(&here.context, "belt");
    auto theirs = std::make_shared<Conveyor>(&there.context, "other belt");
    mine->AddToModel();
    theirs->AddToModel();

    initializer.InitModelTimeValueProperties();  // switched off: nothing is tagged, nothing leaves the list
    EXPECT_TRUE(Waiting(mine));
    EXPECT_EQ(initializer.GetTimeValueDefinition(*mine, "Speed"), nullptr);

    // The switch is set on the model here and read back through the initializer, which shows that
    // the two share one setting.
    here.model.SetUseTimeValues(true);
    EXPECT_TRUE(initializer.UseTimeValues());
    initializer.InitModelTimeValueProperties();
    EXPECT_FALSE(Waiting(mine));
    EXPECT_TRUE(Waiting(theirs));  // still waiting for its own model
    EXPECT_EQ(initializer.GetTimeValueDefinition(*theirs, "Speed"), nullptr);

    auto definition = initializer.GetTimeValueDefinition(*mine, "Speed");
    ASSERT_NE(definition, nullptr);
    // The object id is the entity's simulation id as decimal text, while the alias is the name
    // given at construction.
    EXPECT_EQ(definition->ObjectID(), std::to_string(mine->SimID()));
    EXPECT_EQ(definition->Alias(), "belt");
    EXPECT_EQ(definition->ValueType, "double");
    EXPECT_FALSE(definition->MultipleValues);
    EXPECT_EQ(definition->ModelId, std::nullopt);

    // An initializer for the second model picks up what the first one left behind, so an entity
    // can wait across passes that belong to other models.
    SimModelTimeValueInitializer theirInitializer(&there.model, there.context.Engine());
    there.model.SetUseTimeValues(true);
    theirInitializer.InitModelTimeValueProperties();
    EXPECT_FALSE(Waiting(theirs));
    EXPECT_NE(theirInitializer.GetTimeValueDefinition(*theirs, "State"), nullptr);
}

TEST(TimeValues, UpdatesReachTheSinkWithTheSimulatedTime) {
    World w;
    SimModelTimeValueInitializer initializer(&w.model, w.context.Engine());
    auto belt = std::make_shared<Conveyor>(&w.context, "belt");
    belt->AddToModel();
    initializer.SetUseTimeValues(true);
    initializer.InitModelTimeValueProperties();
    initializer.AddTimeValueNotifier(belt);  // already known: nothing changes

    // The value is set once and reported twice, before and after a sink exists. The expected lines
    // hold a single Speed entry, so the early update is not kept and sent later.
    belt->speed = 1.5;
    belt->TimeValueUpdated("Speed");  // no sink yet: dropped silently
    auto sink = std::make_shared<Sink>();
    initializer.SetTVDBUpdater(sink);
    belt->TimeValueUpdated("Speed");
    belt->TimeValueUpdated("State");   // none reaches the sink as "NULL"
    belt->TimeValueUpdated("Colour");  // not marked: ignored
    // Tags are given per entity but reported per property: two marked properties give two "map"
    // lines, each with a count of 2.
    initializer.UpdateTimeValueTags(*belt, std::vector<std::string>{"a", "b"});
    const std::string id = std::to_string(belt->SimID());
    // The clock is not moved in this test, so the time stays at 0.000000. Vector equality also
    // proves that "Colour" left no line.
    EXPECT_EQ(sink->lines,
              (std::vector<std::string>{id + "|Speed|double|belt|--|0.000000|1.5",
                                        id + "|State|string|belt|--|0.000000|NULL",
                                        "map " + id + "|Speed|belt|2", "map " + id + "|State|belt|2"}));

    sink->lines.clear();
    initializer.SetUseTimeValues(false);
    belt->TimeValueUpdated("Speed");  // switched off: ignored
    // Switched on again before the removal, so that the silence after it can only come from the
    // removal and not from the switch.
    initializer.SetUseTimeValues(true);
    initializer.RemoveTimeValueNotifier(belt);
    belt->TimeValueUpdated("Speed");  // forgotten
    EXPECT_TRUE(sink->lines.empty());
    EXPECT_NE(initializer.GetTimeValueDefinition(*belt, "Speed"), nullptr);  // definitions stay
}

TEST(TimeValues, ConstructionAndTaggingErrors) {
    World w;
    // Caught by hand and not with EXPECT_THROW because the message is checked too; ADD_FAILURE
    // reports the case where nothing is thrown.
    try {
        SimModelTimeValueInitializer(nullptr, w.context.Engine());
        ADD_FAILURE() << "no error";
    } catch (const Zyvo::ArgumentNullException& error) {
        EXPECT_STREQ(error.what(), "model and engine are not allowed to be null");
    }
    EXPECT_THROW(SimModelTimeValueInitializer(&w.model, nullptr), Zyvo::ArgumentNullException);
    // Implements the interface without being a SimModel, so the constructor's cast fails with
    // std::bad_cast. The empty bodies are there to make the type concrete.
    struct OtherModel : Model::ISimModel {
        void AddEntity(std::shared_ptr<Model::ISimEntity>) override {}
        void RemoveEntity(const std::shared_ptr<Model::ISimEntity>&) override {}
        void RemoveEntity(std::int64_t) override {}
        std::shared_ptr<Model::ISimEntity> GetEntity(std::int64_t) const override { return nullptr; }
        std::int32_t NumberOfEntities() const override { return 0; }
        std::int32_t NumberOfControlPoints() const override { return 0; }
        std::int32_t NumberOfLoads() const override { return 0; }
        std::string Name() const override { return ""; }
        void SetName(std::string) override {}
        void Init() override {}
        void Run() override {}
        void Reset() override {}
        std::shared_ptr<Util::SimulationParameters> SimulationParameters() const override { return nullptr; }
        void SetSimulationParameters(std::shared_ptr<Util::SimulationParameters>) override {}
    } other;
    EXPECT_THROW(SimModelTimeValueInitializer(&other, w.context.Engine()), std::bad_cast);

    // Two marked properties with one description fail at tagging; the pass keeps the list.
    SimModelTimeValueInitializer initializer(&w.model, w.context.Engine());
    initializer.SetUseTimeValues(true);
    auto twice = std::make_shared<Twice>(&w.context);
    twice->AddToModel();
    // The exception leaves the pass before the entity is taken off the list, which is why a later
    // pass can still finish it.
    EXPECT_THROW(initializer.InitModelTimeValueProperties(), Zyvo::ArgumentException);
    EXPECT_TRUE(Waiting(twice));
    initializer.InitModelTimeValueProperties();  // known now: the second pass goes through
    EXPECT_FALSE(Waiting(twice));
}

TEST(TimeValues, AnEntityAddedWithoutAnInitializerWaits) {
    World w;
    auto early = std::make_shared<Conveyor>(&w.context);
    early->AddToModel();
    EXPECT_TRUE(Waiting(early));
    {
        // The inner scope ends the initializer's life while the model and the entity live on,
        // which the checks after it depend on.
        SimModelTimeValueInitializer initializer(&w.model, w.context.Engine());
        initializer.SetUseTimeValues(true);
        initializer.InitModelTimeValueProperties();
        EXPECT_FALSE(Waiting(early));
    }
    EXPECT_EQ(w.model.TimeValueInitializer(), nullptr);  // cleared when the initializer went
    early->TimeValueUpdated("Speed");                    // nobody listens any more
}
