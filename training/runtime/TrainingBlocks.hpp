#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Event.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "training/runtime/DocentraGameplayFlowController.hpp"

namespace Zyvo::Training {

class BaseTrainingBlock;

// A container of training blocks.
class IBlockParent {
public:
    virtual ~IBlockParent() = default;
    virtual void AppendBlock(BaseTrainingBlock* block) = 0;
    // Right after the first occurrence of the current block; at the front without one.
    virtual void InsertAfterCurrentBlock(BaseTrainingBlock* block) = 0;
};

// One step of a block-built training: it starts, may work over several frames, and ends; its container then
// starts the next one.
class BaseTrainingBlock : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(BaseTrainingBlock, Engine::SceneBehaviour)
public:
    std::string BlockID;
    // Set while the block runs; a copy starts idle.
    NotCopied<IBlockParent*> Parent;
    bool SkipBlock = false;
    NotCopied<bool> Active;

    Zyvo::Event<> _OnBlockStart, _OnBlockStarted, _OnBlockStartFinished;
    Zyvo::Event<> _OnBlockEnding, _OnBlockEnd, _OnBlockCompleted;
    Zyvo::Event<const std::string&> _OnAddInstruction;

    void StartBlock(IBlockParent* parent);
    void EndBlock();
    void AddInstructionJob(const std::string& key) { _OnAddInstruction.Raise(key); }

    virtual void StartBlockInternal() = 0;
    virtual void UpdateBlock() {}
    virtual void EndBlockInternal() = 0;

protected:
    BaseTrainingBlock();
    BaseTrainingBlock(const BaseTrainingBlock&) = default;
};

// Blocks that end inside their own start are run one after the other in a loop, never nested. A loop of
// such blocks that does not end by itself (a jump back to an empty group) goes on at the next frame after
// this many starts, so the frame loop keeps running.
inline constexpr int InstantBlocksPerFrame = 10000;

// The loop of a container: a position asked for while a block starts is taken by the loop that is running,
// so blocks that end at once follow each other without nesting.
class InstantBlockLoop {
public:
    // Runs `start` for the position and every position asked for meanwhile; logs `who` when the budget of a
    // frame runs out, leaving the rest to Resume.
    void Advance(std::size_t position, const std::function<void(std::size_t)>& start, const std::string& who);
    // Goes on where the budget stopped; false when nothing waits.
    bool Resume(const std::function<void(std::size_t)>& start, const std::string& who);
    void Reset() { _pending.reset(); }

private:
    std::optional<std::size_t> _pending;
    bool _advancing = false;
};

// Shared by the flow manager and the group: the list of blocks and the one that runs.
class BlockSequence {
public:
    std::vector<Engine::Ref<BaseTrainingBlock>> blocks;
    Engine::Ref<BaseTrainingBlock> current;

    void Append(BaseTrainingBlock* block) { blocks.emplace_back(block); }
    void InsertAfterCurrent(BaseTrainingBlock* block);
    // The position after the first occurrence of the block.
    std::size_t NextPosition(const BaseTrainingBlock* block) const;
};

// Waits a number of seconds of game time.
class DelayBlock : public BaseTrainingBlock {
    ZYVO_COMPONENT(DelayBlock, BaseTrainingBlock)
public:
    DelayBlock() = default;
    float _secondsToWait = 2.0f;
    void StartBlockInternal() override;
    void EndBlockInternal() override;

private:
    Engine::Coroutine Wait();
    // The wait in progress; a copy waits for nothing.
    NotCopied<Engine::CoroutineHandle> _routine;
};

// Jumps to the candidate whose ID is TrainingBlockFlowManager::BlockToStartID: it is appended to the parent,
// so it runs next and the flow goes on from its first place in the list.
class StartBlockBasedOnID : public BaseTrainingBlock {
    ZYVO_COMPONENT(StartBlockBasedOnID, BaseTrainingBlock)
public:
    StartBlockBasedOnID() = default;
    std::vector<Engine::Ref<BaseTrainingBlock>> _trainingBlockList;
    // Drops missing candidates and every candidate of an ID that occurs twice.
    void Awake() override;
    void StartBlockInternal() override;
    void EndBlockInternal() override;
};

// Runs its child blocks in order.
class TrainingGroupBlock : public BaseTrainingBlock, public IBlockParent {
    ZYVO_COMPONENT(TrainingGroupBlock, BaseTrainingBlock)
public:
    TrainingGroupBlock() = default;
    std::vector<Engine::Ref<BaseTrainingBlock>> TrainingBlocks;
    void StartBlockInternal() override;
    void UpdateBlock() override;
    void EndBlockInternal() override;
    void AppendBlock(BaseTrainingBlock* block) override;
    void InsertAfterCurrentBlock(BaseTrainingBlock* block) override;
    BaseTrainingBlock* CurrentBlock() const { return _current.Get(); }

private:
    // Starts the child at the position, or the next one asked for while a child starts.
    void Advance(std::size_t position);
    void StartChild(std::size_t position);
    void OnChildCompleted();
    void Take(std::size_t position);
    // The child that runs; a copy runs none.
    NotCopied<Engine::Ref<BaseTrainingBlock>> _current;
    NotCopied<InstantBlockLoop> _loop;
};

// The flow controller of a block-built training: runs the main block and whatever is appended to its list.
class TrainingBlockFlowManager : public DocentraGameplayFlowController, public IBlockParent {
    ZYVO_COMPONENT(TrainingBlockFlowManager, DocentraGameplayFlowController)
public:
    TrainingBlockFlowManager() = default;

    inline static std::string BlockToStartID = "Wait 4 seconds";

    Engine::Ref<BaseTrainingBlock> _mainBlock;
    Zyvo::Event<> _OnTrainingStarted, _OnTrainingFinished;

    // Starts the flow once; a later start does nothing.
    void StartGameplayFlow() override;
    // Ends the flow and raises TrainingFinish, so that the part's scene can be left.
    void StopGameplayFlow() override;
    void AppendBlock(BaseTrainingBlock* block) override;
    void InsertAfterCurrentBlock(BaseTrainingBlock* block) override;

    bool Running() const { return _running; }
    const std::vector<Engine::Ref<BaseTrainingBlock>>& RunList() const { return _sequence.blocks; }

    void Start() override;
    void Update() override;

private:
    Engine::Coroutine StartAfterAFrame();
    void StartFlow();
    void StartNextBlock();
    void Advance(std::size_t position);
    void Listen(BaseTrainingBlock& block);

    void Take(std::size_t position);
    // The run; a copy has not started.
    NotCopied<BlockSequence> _sequence;
    NotCopied<InstantBlockLoop> _loop;
    NotCopied<bool> _started;
    NotCopied<bool> _running;
};

}  // namespace Zyvo::Training
