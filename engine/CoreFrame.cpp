/*
 * Drives one frame from a single delta: it advances the clocks, then runs hooks, scene operations,
 * starts, fixed steps, updates, coroutines and destroys in a set order. Behaviours wait in _starts
 * until their Start and then move to the dispatch lists. Coroutines live in reusable slots told
 * apart by a generation number. Callbacks may add, remove or stop things in the middle of a loop,
 * so the loops go by index and put off structural changes until they are done.
 */
#include <algorithm>

#include "engine/Console.hpp"
#include "engine/MainThread.hpp"
#include "engine/detail/Core.hpp"

namespace Zyvo::Engine::detail {
namespace {

enum ListId { FixedUpdateList = 0, UpdateList = 1, LateUpdateList = 2 };
// Indexed by ListId, as are _lists and a behaviour's _listIndex, so the order here must match the
// enum.
constexpr std::uint32_t listCallbacks[3] = {CallbackFixedUpdate, CallbackUpdate, CallbackLateUpdate};
// Absorbs rounding in summed times, so a step or wait due exactly now is not a frame late.
constexpr double timeTolerance = 1e-7;

}  // namespace

// ----- dispatch lists -----

void Core::DispatchList::Add(SceneBehaviour& b, int& index) {
    index = static_cast<int>(_items.size());
    _items.push_back(&b);
}

// Leaves a null, because erasing would shift the indices stored in later behaviours and upset a
// Run in progress. An index of -1 means not listed.
void Core::DispatchList::Remove(int& index) {
    _items[static_cast<std::size_t>(index)] = nullptr;
    ++_holes;
    index = -1;
}

template <class Call>
void Core::DispatchList::Run(int listId, Call&& call) {
    // Only the outermost of nested runs may compact; the others' loops still rely on their
    // positions.
    ++_running;
    // Entries added while running wait for the next round; removed ones are null.
    for (std::size_t i = 0, n = _items.size(); i < n; ++i) {
        if (SceneBehaviour* b = _items[i]) call(*b);
    }
    --_running;
    if (_running == 0 && _holes > 0) Compact(listId);
}

// Closes the holes in order and rewrites the stored indices: [A, null, C] becomes [A, C], and C's
// index goes from 2 to 1.
void Core::DispatchList::Compact(int listId) {
    std::size_t kept = 0;
    for (SceneBehaviour* b : _items) {
        if (!b) continue;
        b->_listIndex[listId] = static_cast<int>(kept);
        _items[kept++] = b;
    }
    _items.resize(kept);
    _holes = 0;
}

// Before its Start a behaviour is only queued for it; RunStarts calls here again once _started is
// set. Entries with an index of 0 or more are skipped, so repeated calls add nothing twice.
void Core::AddToLists(SceneBehaviour& behaviour) {
    if (!behaviour._started) {
        if (behaviour._startIndex < 0) {
            behaviour._startIndex = static_cast<int>(_starts.size());
            _starts.push_back(&behaviour);
        }
        return;
    }
    std::uint32_t callbacks = behaviour.GetType().Callbacks();
    for (int list = 0; list < 3; ++list) {
        if ((callbacks & listCallbacks[list]) && behaviour._listIndex[list] < 0) {
            _lists[static_cast<std::size_t>(list)].Add(behaviour, behaviour._listIndex[list]);
        }
    }
}

// Also cancels a queued Start; as _started stays false, the next AddToLists queues it again.
void Core::RemoveFromLists(SceneBehaviour& behaviour) {
    if (behaviour._startIndex >= 0) {
        _starts[static_cast<std::size_t>(behaviour._startIndex)] = nullptr;
        behaviour._startIndex = -1;
    }
    for (int list = 0; list < 3; ++list) {
        if (behaviour._listIndex[list] >= 0) {
            _lists[static_cast<std::size_t>(list)].Remove(behaviour._listIndex[list]);
        }
    }
}

void Core::RunStarts() {
    // Behaviours enabled during a Start get theirs in the same pass.
    for (std::size_t i = 0; i < _starts.size(); ++i) {
        SceneBehaviour* b = _starts[i];
        if (!b) continue;
        // The queue position is cleared and the lists are joined before Start, so a removal during
        // Start undoes both correctly.
        _starts[i] = nullptr;
        b->_startIndex = -1;
        b->_started = true;
        AddToLists(*b);
        Guarded(b, [&] { b->Start(); });
    }
    _starts.clear();
}

// Catches fixedTime up with time.time in whole steps and carries the rest over. With fixedTime 0,
// a step of 0.02 and time 0.05 it runs two steps, to 0.04; a third would reach 0.06 and has to
// wait.
void Core::RunFixedSteps() {
    while (time.fixedTime + time.fixedDeltaTime <= time.time + timeTolerance) {
        time.fixedTime += time.fixedDeltaTime;
        time.inFixedStep = true;
        _lists[FixedUpdateList].Run(FixedUpdateList,
                                    [](SceneBehaviour& b) { Guarded(&b, [&] { b.FixedUpdate(); }); });
        RunHooks(FramePhase::FixedStep);
        time.inFixedStep = false;
    }
}

// ----- the frame -----

void Core::Frame(double unscaledDelta) {
    if (shutDown) return;
    if (unscaledDelta < 0) unscaledDelta = 0;
    ++time.frameCount;
    time.unscaledDeltaTime = static_cast<float>(unscaledDelta);
    time.unscaledTime += unscaledDelta;
    time.realtime += unscaledDelta;
    // The cap comes before the scale and affects game time only: a delta of 0.5, a maximum of 0.1
    // and a scale of 2 add 0.2 to time.time but 0.5 to the unscaled clocks.
    double scaled = std::min(unscaledDelta, static_cast<double>(time.maximumDeltaTime)) * time.timeScale;
    time.deltaTime = static_cast<float>(scaled);
    time.time += scaled;

    if (!_pendingHooks.empty()) MergePendingHooks();
    RunHooks(FramePhase::FrameStart);
    MainThread::RunPending();
    RunHooks(FramePhase::Poll);
    ProcessSceneOperations();
    RunStarts();
    RunFixedSteps();
    RunHooks(FramePhase::PreUpdate);
    _lists[UpdateList].Run(UpdateList, [](SceneBehaviour& b) { Guarded(&b, [&] { b.Update(); }); });
    // This pass serves every kind of wait except EndOfFrame, between Update and LateUpdate; the
    // pass after Render serves only EndOfFrame.
    ResumeCoroutines(false);
    _lists[LateUpdateList].Run(LateUpdateList,
                               [](SceneBehaviour& b) { Guarded(&b, [&] { b.LateUpdate(); }); });
    RunHooks(FramePhase::Render);
    ResumeCoroutines(true);
    RunHooks(FramePhase::EndOfFrame);
    ProcessDestroys();
    settings->Flush();
}

// ----- hooks -----

namespace {
// Keeps the list sorted by order. upper_bound puts a hook behind those of equal order, so they run
// in the order they were added.
void InsertHook(std::vector<Core::Hook>& hooks, Core::Hook hook) {
    int order = hook.order;
    auto at = std::upper_bound(hooks.begin(), hooks.end(), order,
                               [](int o, const Core::Hook& h) { return o < h.order; });
    hooks.insert(at, std::move(hook));
}
}  // namespace

// Inserting into the list RunHooks is walking would shift its entries, hence the pending list. A
// hook for another phase goes in at once and can still run this frame.
FrameHookHandle Core::AddHook(FramePhase phase, std::function<void()> action, int order) {
    std::uint64_t id = _nextHookId++;
    Hook hook{id, order, std::move(action), false};
    // A hook added while its phase runs starts with the next frame.
    if (_runningPhase == static_cast<int>(phase)) {
        _pendingHooks.push_back({phase, std::move(hook)});
    } else {
        InsertHook(_hooks[static_cast<std::size_t>(phase)], std::move(hook));
    }
    return {id};
}

// The handle holds only an id, so each phase is searched. In the running phase hooks are just
// flagged, since erasing could destroy the action being executed; RunHooks drops them after its
// loop.
void Core::RemoveHook(FrameHookHandle handle) {
    for (std::size_t phase = 0; phase < _hooks.size(); ++phase) {
        auto& hooks = _hooks[phase];
        if (_runningPhase == static_cast<int>(phase)) {
            for (Hook& hook : hooks) {
                if (hook.id == handle.id) hook.removed = true;
            }
        } else {
            std::erase_if(hooks, [&](const Hook& h) { return h.id == handle.id; });
        }
    }
    std::erase_if(_pendingHooks, [&](const PendingHook& pending) { return pending.hook.id == handle.id; });
}

void Core::RunHooks(FramePhase phase) {
    auto& hooks = _hooks[static_cast<std::size_t>(phase)];
    if (hooks.empty()) return;
    _runningPhase = static_cast<int>(phase);
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        if (!hooks[i].removed) Guarded(nullptr, [&] { hooks[i].action(); });
    }
    _runningPhase = -1;
    std::erase_if(hooks, [](const Hook& h) { return h.removed; });
}

void Core::MergePendingHooks() {
    for (PendingHook& pending : _pendingHooks) {
        InsertHook(_hooks[static_cast<std::size_t>(pending.phase)], std::move(pending.hook));
    }
    _pendingHooks.clear();
}

// ----- coroutines -----

CoroutineHandle Core::StartCoroutine(Coroutine routine, SceneBehaviour* owner) {
    if (!routine) return {};
    if (owner && !(owner->GetSceneObject().ActiveInHierarchy() && IsLive(owner->GetSceneObject()))) {
        Console::LogError(
            "Coroutine couldn't be started because the scene object '" + owner->Name() + "' is inactive!",
            owner);
        return {};
    }
    std::uint32_t slot;
    if (!_freeCoroutines.empty()) {
        slot = _freeCoroutines.back();
        _freeCoroutines.pop_back();
    } else {
        if (_coroutines.empty()) _coroutines.emplace_back();  // slot 0 stays unused
        slot = static_cast<std::uint32_t>(_coroutines.size());
        _coroutines.emplace_back();
    }
    CoroutineRecord& record = _coroutines[slot];
    record.handle = routine.Release();
    record.active = true;
    record.running = false;
    record.stopRequested = false;
    record.owner = owner;
    record.handle.promise().owner = owner;
    if (owner) ++owner->_coroutineCount;
    // Made before Resume, which may finish the coroutine and raise the generation; the caller's
    // handle then reads as ended.
    CoroutineHandle handle(slot, record.generation);
    // Queued before Resume, so a nested coroutine comes after its parent. When the child runs to
    // its end in the pass of frame 10, the parent has already been tested and goes on in frame 11.
    _coroutineOrder.push_back({slot, record.generation});
    Resume(slot);
    return handle;
}

// Slot 0 marks a default handle. Freeing a slot raises its generation, so a handle with generation
// 4 no longer matches once the slot is at 5.
bool Core::IsRunning(CoroutineHandle handle) const {
    return handle._slot != 0 && handle._slot < _coroutines.size() && _coroutines[handle._slot].active &&
           _coroutines[handle._slot].generation == handle._generation;
}

void Core::StopCoroutine(CoroutineHandle handle) {
    if (!IsRunning(handle)) return;
    CoroutineRecord& record = _coroutines[handle._slot];
    // A frame must not be destroyed while it executes or its wait is being tested, so Resume or
    // ResumeCoroutines carries out the stop.
    if (record.running) {
        record.stopRequested = true;
    } else {
        FinishCoroutine(handle._slot);
    }
}

void Core::StopCoroutines(SceneBehaviour& owner) {
    for (std::uint32_t slot = 1; slot < _coroutines.size() && owner._coroutineCount > 0; ++slot) {
        CoroutineRecord& record = _coroutines[slot];
        if (!record.active || record.owner != &owner) continue;
        if (record.running) {
            // It ends when it next suspends; by then the owner may be gone.
            record.stopRequested = true;
            // FinishCoroutine will now skip the owner, so its count is lowered here. The promise's
            // copy is cleared too, because nested starts read it.
            record.owner = nullptr;
            record.handle.promise().owner = nullptr;
            --owner._coroutineCount;
        } else {
            FinishCoroutine(slot);
        }
    }
}

void Core::Resume(std::uint32_t slot) {
    Coroutine::Handle handle = _coroutines[slot].handle;
    _coroutines[slot].running = true;
    handle.resume();
    CoroutineRecord& record = _coroutines[slot];
    record.running = false;
    if (handle.done() || record.stopRequested) FinishCoroutine(slot);
}

// The coroutine must be suspended, at a wait or at its end. The record is cleared and the error
// copied out first; the frame is destroyed last, because destructors of its locals may start
// coroutines that reuse the slot or move the records.
void Core::FinishCoroutine(std::uint32_t slot) {
    CoroutineRecord& record = _coroutines[slot];
    Coroutine::Handle handle = record.handle;
    SceneBehaviour* owner = record.owner;
    std::exception_ptr error = handle.promise().error;
    record.active = false;
    record.stopRequested = false;
    record.handle = nullptr;
    record.owner = nullptr;
    ++record.generation;
    _freeCoroutines.push_back(slot);
    if (owner) --owner->_coroutineCount;
    if (error) Console::LogException(error, owner);
    handle.destroy();
}

bool Core::CoroutineReady(const Coroutine::promise_type& p, bool endOfFrame) const {
    // A wait begun in Update of frame 10 stores 10 and ends in that frame's last pass; one begun
    // inside that pass stores 11.
    if (p.wait == WaitKind::EndOfFrame) return endOfFrame && p.frame <= time.frameCount;
    // Other waits cannot end in the frame they began in: one begun in frame 10 is first tested in
    // frame 11.
    if (endOfFrame || p.frame >= time.frameCount) return false;
    switch (p.wait) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::ScaledSeconds:
            return time.time + timeTolerance >= p.until;
        case WaitKind::RealtimeSeconds:
            return time.realtime + timeTolerance >= p.until;
        case WaitKind::Until:
            return (*p.predicate)();
        case WaitKind::While:
            return !(*p.predicate)();
        case WaitKind::Coroutine:
            return !IsRunning(p.awaited);
        case WaitKind::Operation:
            return p.operation->IsDone();
        case WaitKind::EndOfFrame:
            break;
    }
    return false;
}

void Core::ResumeCoroutines(bool endOfFrame) {
    _inEndOfFrame = endOfFrame;
    bool stale = false;
    // Coroutines started during this pass have run to their first wait already and are not resumed again.
    for (std::size_t i = 0, n = _coroutineOrder.size(); i < n; ++i) {
        auto [slot, generation] = _coroutineOrder[i];
        CoroutineRecord& record = _coroutines[slot];
        if (!record.active || record.generation != generation) {
            stale = true;
            continue;
        }
        if (record.running) continue;
        bool ready = false, failed = false;
        // A wait's test may stop this coroutine (or destroy or deactivate its owner): marked running, the
        // stop is only requested and carried out below, never while the test runs inside the frame.
        record.running = true;
        try {
            ready = CoroutineReady(record.handle.promise(), endOfFrame);
        } catch (const std::exception& error) {
            Console::LogException(error, _coroutines[slot].owner);
            failed = true;
        } catch (...) {
            Console::LogError("A coroutine's wait threw something that is not an exception.",
                              _coroutines[slot].owner);
            failed = true;
        }
        // The test may have started coroutines: the records may have moved.
        CoroutineRecord& tested = _coroutines[slot];
        tested.running = false;
        if (failed || tested.stopRequested) {
            FinishCoroutine(slot);
            stale = true;
            continue;
        }
        if (ready) Resume(slot);
    }
    _inEndOfFrame = false;
    if (stale) {
        std::erase_if(_coroutineOrder, [&](const auto& entry) {
            const CoroutineRecord& record = _coroutines[entry.first];
            return !record.active || record.generation != entry.second;
        });
    }
}

// ----- application state -----

void Core::NotifyBehaviours(const std::function<void(SceneBehaviour&)>& call) {
    std::vector<Ref<SceneBehaviour>> targets;
    ForEachObject(false, [&](SceneObject& object) {
        for (auto& component : object._components) {
            auto* behaviour = dynamic_cast<SceneBehaviour*>(component.get());
            if (behaviour && behaviour->_live) targets.emplace_back(behaviour);
        }
    });
    for (const Ref<SceneBehaviour>& target : targets) {
        if (SceneBehaviour* behaviour = target.Get()) Guarded(behaviour, [&] { call(*behaviour); });
    }
}

// A repeated value is ignored. The field is set first, so callbacks already read the new state.
void Core::SetFocus(bool value) {
    if (focused == value) return;
    focused = value;
    NotifyBehaviours([&](SceneBehaviour& b) { b.OnApplicationFocus(value); });
    onFocusChanged.Raise(value);
}

void Core::SetPause(bool value) {
    if (paused == value) return;
    paused = value;
    NotifyBehaviours([&](SceneBehaviour& b) { b.OnApplicationPause(value); });
    onPauseChanged.Raise(value);
}

void Core::Shutdown() {
    if (shutDown) return;
    quitRequested = true;
    NotifyBehaviours([](SceneBehaviour& b) { b.OnApplicationQuit(); });
    Guarded(nullptr, [&] { onQuitting.Raise(); });
    // Set after the quit callbacks; from here on Frame returns at once.
    shutDown = true;
    // Objects made by OnDestroy callbacks go as well.
    for (int round = 0; round < 8; ++round) {
        bool any = false;
        for (auto& scene : scenes) {
            std::vector<SceneObject*> taken;
            taken.swap(scene->roots);
            std::vector<Ref<SceneObject>> roots(taken.begin(), taken.end());
            for (const Ref<SceneObject>& root : roots) {
                if (SceneObject* object = root.Get()) {
                    DestroyObjectTree(*object);
                    any = true;
                }
            }
        }
        if (!any) break;
    }
    // Ends what is left, such as coroutines without an owner, before the objects are cleared,
    // since FinishCoroutine writes to the owner's count.
    for (std::uint32_t slot = 1; slot < _coroutines.size(); ++slot) {
        if (_coroutines[slot].active) FinishCoroutine(slot);
    }
    _coroutineOrder.clear();
    _objects.clear();
    _assets.clear();
    resources.clear();
    settings->Flush();
}

}  // namespace Zyvo::Engine::detail
