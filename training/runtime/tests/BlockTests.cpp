/*
 * Runs small training flows in a simulated world and checks which blocks start, end or get
 * skipped. The fixture's helper adds blocks to a scene object and names them, a flow manager is
 * pointed at a main block, and the world is stepped so that the flow can move on. Results are read
 * from the console log, from the manager's running state and from start counters in a hand-driven
 * block. Blocks and manager are wired inside the world's Build call, before the first step,
 * because the flow reads those links once it runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "training/runtime/TrainingBlocks.hpp"
#include "training/runtime/tests/TrainingTestSupport.hpp"

namespace Zyvo::Training {
namespace {

using Engine::LogType;

// A block that ends when told to.
class ManualBlock : public BaseTrainingBlock {
    // With endAtOnce left true the block ends inside its own start, so a flow can pass through it
    // without a further step. With false it stays open until the test calls EndBlock, which lets a
    // test stop the flow at a known place. The starts counter shows how often a loop came back to
    // it.
    ZYVO_COMPONENT(ManualBlock, BaseTrainingBlock)
public:
    ManualBlock() = default;
    bool endAtOnce = true;
    int starts = 0;
    void StartBlockInternal() override {
        ++starts;
        if (endAtOnce) EndBlock();
    }
    void EndBlockInternal() override {}
};

class BlockTest : public Testing::TrainingTest {
protected:
    template <class T>
    T& Block(const std::string& id, Engine::SceneObject& holder) {
        // The ID is set after AddComponent has returned, so it is not yet there for anything the
        // component does while being added. Components that need their fields earlier are given a
        // setup lambda instead, as the jump blocks below are.
        auto& block = holder.AddComponent<T>();
        block.BlockID = id;
        return block;
    }
    // Keeps the messages that name a block and those beginning with "Flow ", in the order they
    // were logged. Other log output is left out, so a test can compare the whole sequence exactly.
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const std::string& line : world.Console().Messages(LogType::Log)) {
            if (line.find("Block with ID") != std::string::npos || line.starts_with("Flow "))
                lines.push_back(line);
        }
        return lines;
    }
    TrainingBlockFlowManager* manager = nullptr;
};

TEST_F(BlockTest, GroupRunsItsChildrenInOrderAndSkipsSkippedOnes) {
    int finished = 0;
    world.Build([&] {
        Engine::SceneObject& object = world.Create("Blocks");
        auto& group = Block<TrainingGroupBlock>("G", object);
        auto& c1 = Block<ManualBlock>("C1", object);
        auto& c2 = Block<ManualBlock>("C2", object);
        // C2 must leave a SKIPPING line and neither a start nor an end line, while C3 still runs
        // after it.
        c2.SkipBlock = true;
        auto& c3 = Block<ManualBlock>("C3", object);
        group.TrainingBlocks = {&c1, &c2, &c3};
        manager = &object.AddComponent<TrainingBlockFlowManager>();
        manager->_mainBlock = &group;
        manager->TrainingFinish.Add([&](auto&) { ++finished; });
    });
    manager->StartGameplayFlow();
    world.Step(3);
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{"Flow Started!", "<color=green>STARTING</color> Block with ID 'G'",
                                        "<color=green>STARTING</color> Block with ID 'C1'",
                                        "<color=orange>ENDING</color> Block with ID 'C1'",
                                        "<color=blue>SKIPPING</color> Block with ID 'C2'",
                                        "<color=green>STARTING</color> Block with ID 'C3'",
                                        "<color=orange>ENDING</color> Block with ID 'C3'",
                                        "<color=orange>ENDING</color> Block with ID 'G'", "Flow Finished!"}));
    EXPECT_EQ(finished, 1);
    // The children run under the group and do not enter the manager's own list, which holds just
    // the main block.
    EXPECT_EQ(manager->RunList().size(), 1u);
}

TEST_F(BlockTest, DelayBlockEndsAfterItsGameTime) {
    DelayBlock* delay = nullptr;
    world.Build([&] {
        Engine::SceneObject& object = world.Create("Blocks");
        delay = &Block<DelayBlock>("D", object);
        manager = &object.AddComponent<TrainingBlockFlowManager>();
        manager->_mainBlock = delay;
    });
    // Two steps of 0.1 make 0.2 seconds, and the next 1.7 bring the total to about 1.9, where the
    // delay must still hold the flow. A further 0.4 makes about 2.3, by which time it must have
    // ended. The gaps leave room for the frame in which the block starts.
    world.Step(2, 0.1);
    EXPECT_TRUE(manager->Running());
    world.StepSeconds(1.7, 0.1);
    EXPECT_TRUE(manager->Running());
    world.StepSeconds(0.4, 0.1);
    EXPECT_FALSE(manager->Running());
}

TEST_F(BlockTest, JumpRunsItsCandidateNextAndLoops) {
    ManualBlock* wait = nullptr;
    TrainingGroupBlock* group = nullptr;
    world.Build([&] {
        Engine::SceneObject& object = world.Create("Blocks");
        group = &Block<TrainingGroupBlock>("G", object);
        auto& a = Block<ManualBlock>("A", object);
        // The jump is given no target here, so it looks for its default ID, and this block has to
        // carry exactly that text to be found.
        wait = &Block<ManualBlock>("Wait 4 seconds", object);
        wait->endAtOnce = false;
        auto& jump = object.AddComponent<StartBlockBasedOnID>([&](StartBlockBasedOnID& j) {
            j.BlockID = "J";
            j._trainingBlockList = {wait};
        });
        group->TrainingBlocks = {&a, wait, &jump};
        manager = &object.AddComponent<TrainingBlockFlowManager>();
        manager->_mainBlock = group;
    });
    world.Step(2);
    EXPECT_EQ(wait->starts, 1);
    // No step follows, so ending the block must run the jump and start the target again within
    // this same call. Each jump adds one entry to the group's list: starts goes 1, 2, 3 while the
    // list size goes 3, 4, 5, and the flow keeps running.
    wait->EndBlock();
    EXPECT_EQ(wait->starts, 2);
    EXPECT_EQ(group->TrainingBlocks.size(), 4u);
    wait->EndBlock();
    EXPECT_EQ(wait->starts, 3);
    EXPECT_EQ(group->TrainingBlocks.size(), 5u);
    EXPECT_TRUE(manager->Running());
}

TEST_F(BlockTest, DuplicateCandidatesAreDroppedAndUnknownJumpsEndAtOnce) {
    StartBlockBasedOnID* jump = nullptr;
    world.Build([&] {
        Engine::SceneObject& object = world.Create("Blocks");
        auto& a = Block<ManualBlock>("A", object);
        auto& b = Block<ManualBlock>("B", object);
        jump = &object.AddComponent<StartBlockBasedOnID>([&](StartBlockBasedOnID& j) {
            j.BlockID = "J";
            // A is listed twice and loses both entries, not just the second, so B alone remains.
            // The size is checked before any step, which means the list is already cleaned when
            // Build returns.
            j._trainingBlockList = {&a, &b, &a};
        });
        manager = &object.AddComponent<TrainingBlockFlowManager>();
        manager->_mainBlock = jump;
    });
    ASSERT_EQ(jump->_trainingBlockList.size(), 1u);
    EXPECT_EQ(jump->_trainingBlockList[0]->BlockID, "B");
    EXPECT_EQ(world.Console().Count(LogType::Error, "Training block with ID A is already present!"), 1u);
    // The remaining candidate B does not match the ID the jump looks for. The jump then logs an
    // error and ends, and the flow ends with it instead of hanging.
    world.Step(2);
    EXPECT_TRUE(
        world.Console().Contains(LogType::Error, "No training block found with ID 'Wait 4 seconds'!"));
    EXPECT_FALSE(manager->Running());
}

TEST_F(BlockTest, EmptyAndBrokenGroupsEndWithTheirMessages) {
    TrainingGroupBlock* broken = nullptr;
    world.Build([&] {
        Engine::SceneObject& object = world.Create("Blocks");
        auto& outer = Block<TrainingGroupBlock>("Outer", object);
        auto& empty = Block<TrainingGroupBlock>("Empty", object);
        broken = &Block<TrainingGroupBlock>("Broken", object);
        // A null reference in the list is a different case from an empty list: it is logged as an
        // error, the empty group as a plain message. Both groups must still end, or the outer
        // group would never let the flow finish.
        broken->TrainingBlocks = {Engine::Ref<BaseTrainingBlock>()};
        outer.TrainingBlocks = {&empty, broken};
        manager = &object.AddComponent<TrainingBlockFlowManager>();
        manager->_mainBlock = &outer;
    });
    world.Step(2);
    EXPECT_TRUE(world.Console().Contains(LogType::Log, "Training Group Block 'Empty' is empty!"));
    EXPECT_TRUE(
        world.Console().Contains(LogType::Error, "Training Group Block 'Broken' current block is null!"));
    EXPECT_FALSE(manager->Running());
}

TEST_F(BlockTest, MissingRunListEntriesAreSkipped) {
    ManualBlock* first = nullptr;
    ManualBlock* last = nullptr;
    world.Build([&] {
        Engine::SceneObject& object = world.Create("Blocks");
        first = &Block<ManualBlock>("First", object);
        // The first block has to stay open so that the run list can be extended while the flow is
        // waiting on it.
        first->endAtOnce = false;
        last = &Block<ManualBlock>("Last", object);
        last->endAtOnce = false;
        manager = &object.AddComponent<TrainingBlockFlowManager>();
        manager->_mainBlock = first;
    });
    world.Step(2);
    // The run list becomes first, null, last. When the first block ends, position 1 is found
    // missing and reported, and the flow goes on to the last block in the same call.
    manager->AppendBlock(nullptr);
    manager->AppendBlock(last);
    first->EndBlock();
    EXPECT_TRUE(world.Console().Contains(LogType::Log, "Block has position '1' in the list."));
    EXPECT_EQ(last->starts, 1);
}

TEST_F(BlockTest, LongRunsOfInstantBlocksAndInstantJumpLoopsDoNotGrowTheStack) {
    constexpr int count = 50000;
    world.Build([&] {
        Engine::SceneObject& object = world.Create("Blocks");
        auto& outer = Block<TrainingGroupBlock>("Outer", object);
        auto& inner = Block<TrainingGroupBlock>("Inner", object);
        // These blocks end during their own start, so starting the next one from inside the end
        // call would nest 50000 levels deep. They share one ID so that a single count of the
        // ending lines covers the lot.
        for (int i = 0; i < count; ++i) inner.TrainingBlocks.emplace_back(&Block<ManualBlock>("B", object));
        outer.TrainingBlocks = {&inner, &Block<ManualBlock>("Last", object)};
        manager = &object.AddComponent<TrainingBlockFlowManager>();
        manager->_mainBlock = &outer;
    });
    ASSERT_TRUE(
        world.StepUntil([&] { return world.Console().Contains(LogType::Log, "Flow Finished!"); }, 100));
    EXPECT_EQ(world.Console().Count(LogType::Log, "<color=orange>ENDING</color> Block with ID 'B'"),
              std::size_t{count});
    EXPECT_TRUE(world.Console().Contains(LogType::Log, "ENDING</color> Block with ID 'Last'"));

    // An empty group that a jump sends the flow back to: a loop without end, spread over the frames.
    ResetState();
    // Messages of the first flow must not be counted in the second half, which waits for a number
    // of warnings.
    world.Console().Clear();
    TrainingBlockFlowManager* loop = nullptr;
    world.Build([&] {
        Engine::SceneObject& object = world.Create("Loop");
        auto& group = Block<TrainingGroupBlock>("G", object);
        auto& empty = Block<TrainingGroupBlock>("Wait 4 seconds", object);
        auto& jump = object.AddComponent<StartBlockBasedOnID>([&](StartBlockBasedOnID& j) {
            j.BlockID = "J";
            j._trainingBlockList = {&empty};
        });
        group.TrainingBlocks = {&empty, &jump};
        loop = &object.AddComponent<TrainingBlockFlowManager>();
        loop->_mainBlock = &group;
    });
    // Two warnings show that the loop gave up the frame and was picked up again later. The loop
    // has no end of its own, so it is still running here and has to be stopped by hand.
    ASSERT_TRUE(world.StepUntil(
        [&] { return world.Console().Count(LogType::Warning, "going on at the next frame") >= 2; }, 20));
    EXPECT_TRUE(loop->Running());
    loop->StopGameplayFlow();
    world.Step(2);
    EXPECT_FALSE(loop->Running());
}

}  // namespace
}  // namespace Zyvo::Training
