/*
 * Runs a training as a chain of blocks, where the completion event of one block makes its parent
 * start the next. The flow manager holds the top-level chain and a group block holds a chain of
 * its own, so groups can be nested. Both listen to the current block, look up the position after
 * it and pass that to an InstantBlockLoop, which calls Take to start the block there. A parent has
 * to record the current block and attach its handler before StartBlock, because a block may
 * complete inside that very call.
 */
#include "training/runtime/TrainingBlocks.hpp"

#include <algorithm>

#include "core/Guid.hpp"
#include "core/TextForm.hpp"
#include "engine/Console.hpp"

namespace Zyvo::Training {

BaseTrainingBlock::BaseTrainingBlock() : BlockID(NewGuidText()) {}

void BaseTrainingBlock::StartBlock(IBlockParent* parent) {
    // A skipped block raises only its completion event, which is enough for the parent to move on.
    // Parent and Active keep their old values, and neither the start nor the end hook runs.
    if (SkipBlock) {
        Engine::Console::Log("<color=blue>SKIPPING</color> Block with ID '" + BlockID + "'");
        _OnBlockCompleted.Raise();
        return;
    }
    Engine::Console::Log("<color=green>STARTING</color> Block with ID '" + BlockID + "'");
    // Set before StartBlockInternal, which may need it: StartBlockBasedOnID appends to its parent
    // there.
    Parent = parent;
    Active = true;
    _OnBlockStart.Raise();
    StartBlockInternal();
    // A block may already have ended inside StartBlockInternal, as an empty group does, so
    // listeners can hear of the end before these two events.
    _OnBlockStarted.Raise();
    _OnBlockStartFinished.Raise();
}

void BaseTrainingBlock::EndBlock() {
    Engine::Console::Log("<color=orange>ENDING</color> Block with ID '" + BlockID + "'");
    Active = false;
    _OnBlockEnding.Raise();
    EndBlockInternal();
    _OnBlockEnd.Raise();
    // Raised last, because the parent's handler may start the next block within this call; by then
    // this block has finished its own cleanup.
    _OnBlockCompleted.Raise();
}

// Places the block so that it runs next. With A, B, C and B current, X gives A, B, X, C; without a
// current block in the list, X goes to the front.
void BlockSequence::InsertAfterCurrent(BaseTrainingBlock* block) {
    auto at = std::find_if(blocks.begin(), blocks.end(),
                           [&](const auto& b) { return current && b.Get() == current.Get(); });
    if (at == blocks.end()) {
        blocks.insert(blocks.begin(), Engine::Ref<BaseTrainingBlock>(block));
    } else {
        blocks.insert(at + 1, Engine::Ref<BaseTrainingBlock>(block));
    }
}

std::size_t BlockSequence::NextPosition(const BaseTrainingBlock* block) const {
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (blocks[i].Get() == block) return i + 1;
    }
    // One past the last position, which Take reads as the end of the chain.
    return blocks.size();
}

Engine::Coroutine DelayBlock::Wait() {
    co_await Engine::WaitForSeconds(_secondsToWait);
    // The handle is cleared before EndBlock, so that EndBlockInternal does not try to stop the
    // coroutine it is being called from.
    _routine = Engine::CoroutineHandle{};
    EndBlock();
}

void DelayBlock::StartBlockInternal() { _routine = StartCoroutine(Wait()); }

void DelayBlock::EndBlockInternal() {
    // Matters when the block is ended from outside before its time is up: a wait left running
    // would end the block a second time.
    if (_routine.IsRunning()) StopCoroutine(_routine);
    _routine = Engine::CoroutineHandle{};
}

void StartBlockBasedOnID::Awake() {
    std::vector<std::string> seen;
    for (std::size_t i = _trainingBlockList.size(); i-- > 0;) {
        // A repeated ID removes all entries that carry it, so the list can shrink by more than
        // one. With A, A, A the second visit empties it, and the index 0 that follows is already
        // out of range.
        if (i >= _trainingBlockList.size()) continue;
        BaseTrainingBlock* block = _trainingBlockList[i].Get();
        if (!block) {
            Engine::Console::LogError("Training block at position " + ToText(static_cast<std::int64_t>(i)) +
                                      " in list is empty! Removing...");
            _trainingBlockList.erase(_trainingBlockList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (std::find(seen.begin(), seen.end(), block->BlockID) != seen.end()) {
            Engine::Console::LogError("Training block with ID " + block->BlockID + " is already present!");
            std::string id = block->BlockID;
            std::erase_if(_trainingBlockList, [&](const auto& b) { return b && b->BlockID == id; });
            continue;
        }
        seen.push_back(block->BlockID);
    }
}

void StartBlockBasedOnID::StartBlockInternal() {
    auto found = std::find_if(_trainingBlockList.begin(), _trainingBlockList.end(), [](const auto& b) {
        return b && b->BlockID == TrainingBlockFlowManager::BlockToStartID;
    });
    if (found == _trainingBlockList.end()) {
        Engine::Console::LogError("No training block found with ID '" +
                                  TrainingBlockFlowManager::BlockToStartID +
                                  "'! Skipping... Possible premature end of flow!");
    } else if (Parent) {
        // The chosen block goes to the end of the parent's list, so it follows this block directly
        // only when this one is last there.
        Parent->AppendBlock(found->Get());
    }
    // Ending is left to the event that StartBlock raises last, so the start events are out before
    // the end begins. It is also set up when no block was found, which lets the flow go on.
    _OnBlockStartFinished.Add(this, "jump", [this] { EndBlock(); });
}

void StartBlockBasedOnID::EndBlockInternal() { _OnBlockStartFinished.Remove(this, "jump"); }

void TrainingGroupBlock::StartBlockInternal() {
    if (TrainingBlocks.empty()) {
        Engine::Console::Log("<color=red>Training Group Block '" + BlockID +
                             "' is empty! Are you sure you want to use it?</color>");
        EndBlock();
        return;
    }
    Advance(0);
}

// Turns what would be recursion into a loop. If block 0 ends inside its start and block 1 waits,
// start(0) leads to a nested call that only stores 1 and returns; the outer loop then starts 1,
// finds nothing pending and stops. The stack therefore does not grow with the number of blocks
// that end at once.
void InstantBlockLoop::Advance(std::size_t position, const std::function<void(std::size_t)>& start,
                               const std::string& who) {
    _pending = position;
    // A block that ends inside its start lands here again; the loop below takes its successor.
    if (_advancing) return;
    _advancing = true;
    // Limits how many starts one call makes, so a long or endless run of instant blocks cannot
    // hold up the frame. A position left over stays in _pending for Resume.
    int budget = InstantBlocksPerFrame;
    while (_pending && budget-- > 0) {
        std::size_t at = *_pending;
        // Cleared before the start, so that a value found afterwards can only be a new request
        // made during it.
        _pending.reset();
        start(at);
    }
    _advancing = false;
    if (_pending) {
        Engine::Console::LogWarning(who + " ended " + ToText(std::int64_t{InstantBlocksPerFrame}) +
                                    " blocks at once; going on at the next frame.");
    }
}

// True means that a held-over position was taken up, and the callers then leave the current
// block's update for a later frame.
bool InstantBlockLoop::Resume(const std::function<void(std::size_t)>& start, const std::string& who) {
    if (!_pending || _advancing) return false;
    Advance(*_pending, start, who);
    return true;
}

void TrainingGroupBlock::Advance(std::size_t position) {
    _loop.Advance(
        position, [this](std::size_t at) { Take(at); }, "Training Group Block '" + BlockID + "'");
}

void TrainingGroupBlock::Take(std::size_t at) {
    if (at >= TrainingBlocks.size()) {
        _current.Reset();
        EndBlock();
    } else {
        StartChild(at);
    }
}

void TrainingGroupBlock::StartChild(std::size_t position) {
    BaseTrainingBlock* child = TrainingBlocks[position].Get();
    if (!child) {
        // A stalled group would hold the whole flow; it ends with its error instead.
        Engine::Console::LogError("Training Group Block '" + BlockID + "' current block is null!");
        _current.Reset();
        EndBlock();
        return;
    }
    _current = child;
    // Attached before StartBlock, since a skipped or instant child completes inside it and the
    // group would otherwise miss the event and stall.
    child->_OnBlockCompleted.Add(this, "group", [this] { OnChildCompleted(); });
    child->_OnAddInstruction.Add(this, "group", [this](const std::string& key) { AddInstructionJob(key); });
    child->StartBlock(this);
}

void TrainingGroupBlock::OnChildCompleted() {
    BaseTrainingBlock* child = _current.Get();
    if (!child) return;
    // The handlers come off before the group moves on, so a child started again later does not
    // carry them twice.
    child->_OnBlockCompleted.Remove(this, "group");
    child->_OnAddInstruction.Remove(this, "group");
    std::size_t next = 0;
    // The position is searched for afresh because blocks may have been inserted while the child
    // ran, which makes a remembered index unreliable.
    for (; next < TrainingBlocks.size(); ++next) {
        if (TrainingBlocks[next].Get() == child) break;
    }
    Advance(next + 1);
}

void TrainingGroupBlock::UpdateBlock() {
    if (_loop.Resume([this](std::size_t at) { Take(at); }, "Training Group Block '" + BlockID + "'")) return;
    if (BaseTrainingBlock* child = _current.Get()) child->UpdateBlock();
}

void TrainingGroupBlock::EndBlockInternal() {
    _current.Reset();
    _loop.Reset();
}

void TrainingGroupBlock::AppendBlock(BaseTrainingBlock* block) { TrainingBlocks.emplace_back(block); }

void TrainingGroupBlock::InsertAfterCurrentBlock(BaseTrainingBlock* block) {
    // The sequence works on a copy of the list, so the result has to be moved back for the
    // insertion to take effect.
    BlockSequence sequence{TrainingBlocks, _current};
    sequence.InsertAfterCurrent(block);
    TrainingBlocks = std::move(sequence.blocks);
}

void TrainingBlockFlowManager::Start() { StartCoroutine(StartAfterAFrame()); }

Engine::Coroutine TrainingBlockFlowManager::StartAfterAFrame() {
    co_await Engine::NextFrame{};
    StartFlow();
}

void TrainingBlockFlowManager::StartGameplayFlow() { StartFlow(); }

void TrainingBlockFlowManager::StartFlow() {
    // The launcher's start and the manager's own start must not run the main block twice: appended twice,
    // it would hand on to itself for ever.
    if (_started) return;
    _started = true;
    Engine::Console::Log("Flow Started!");
    // Set before the check for a main block, because StopGameplayFlow does nothing unless the flow
    // is running. A flow without a main block thus still reports its finish.
    _running = true;
    BaseTrainingBlock* main = _mainBlock.Get();
    if (!main) {
        StopGameplayFlow();
        return;
    }
    _sequence.Append(main);
    _sequence.current = main;
    Listen(*main);
    main->StartBlock(this);
}

void TrainingBlockFlowManager::Listen(BaseTrainingBlock& block) {
    block._OnBlockCompleted.Add(this, "flow", [this] { StartNextBlock(); });
}

void TrainingBlockFlowManager::StartNextBlock() {
    BaseTrainingBlock* finished = _sequence.current.Get();
    if (finished) finished->_OnBlockCompleted.Remove(this, "flow");
    Advance(_sequence.NextPosition(finished));
}

void TrainingBlockFlowManager::Advance(std::size_t position) {
    _loop.Advance(
        position, [this](std::size_t at) { Take(at); }, "TrainingBlockFlowManager");
}

void TrainingBlockFlowManager::Take(std::size_t at) {
    // Empty slots are passed over in this loop, without going back through InstantBlockLoop, so
    // they use up none of its budget. With a block, an empty slot and a block, finishing the first
    // starts the third in the same call.
    for (;; ++at) {
        if (at >= _sequence.blocks.size()) {
            _sequence.current.Reset();
            StopGameplayFlow();
            return;
        }
        BaseTrainingBlock* next = _sequence.blocks[at].Get();
        if (!next) {
            Engine::Console::Log(
                "<color=red>TrainingBlockFlowManager is trying to start a training block but it is "
                "null. Block has position '" +
                ToText(static_cast<std::int64_t>(at)) +
                "' in the list. Skipping and trying to start next block...</color>");
            continue;
        }
        _sequence.current = next;
        Listen(*next);
        next->StartBlock(this);
        return;
    }
}

void TrainingBlockFlowManager::StopGameplayFlow() {
    // Makes a call after the finish harmless: it raises no further finish event.
    if (!_running) return;
    _OnTrainingFinished.Raise();
    _running = false;
    Engine::Console::Log("Flow Finished!");
    CallTrainingFinishEvent();
}

void TrainingBlockFlowManager::Update() {
    if (!_running) return;
    // Taking up a held-over position comes first and uses this frame; otherwise the update goes to
    // the current block, and a group passes it on to its child.
    if (_loop.Resume([this](std::size_t at) { Take(at); }, "TrainingBlockFlowManager")) return;
    if (BaseTrainingBlock* block = _sequence.current.Get()) block->UpdateBlock();
}

void TrainingBlockFlowManager::AppendBlock(BaseTrainingBlock* block) { _sequence.Append(block); }

void TrainingBlockFlowManager::InsertAfterCurrentBlock(BaseTrainingBlock* block) {
    _sequence.InsertAfterCurrent(block);
}

}  // namespace Zyvo::Training
