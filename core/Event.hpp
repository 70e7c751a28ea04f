#pragma once

#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <string_view>
#include <thread>
#include <type_traits>
#include <utility>

#include "core/SmallVector.hpp"

namespace Zyvo {

// Identifies one handler entry of an Event, for removal from that Event.
struct EventHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(EventHandle, EventHandle) = default;
};

namespace detail {
// A keyed handler that its owner keeps for a long time and attaches to many events, one attachment per
// notification it waits for: a driver's "job finished" handler. Only an event type derived from BasicEvent
// that publishes the hook calls takes one (the simulation kernel's job signal).
template <class... Args>
struct EventHook {
    const void* owner;
    std::string_view tag;
    void (*call)(const EventHook& hook, Args... args);
};

// Handle numbers, unique in the process. A thread takes them from the shared counter in blocks, so that
// handing one out is usually a plain increment.
inline std::uint64_t NextEventHandleId() {
    static constinit std::atomic<std::uint64_t> counter{1};
    constexpr std::uint64_t Block = 4096;
    thread_local std::uint64_t next = 0;
    thread_local std::uint64_t end = 0;
    if (next == end) {
        next = counter.fetch_add(Block, std::memory_order_relaxed);
        end = next + Block;
    }
    return next++;
}

// Tells the calling thread apart from the others, for hooks deferred on it: a number, never 0, drawn when the
// thread first asks.
inline std::uint32_t ThisThread() {
    static constinit std::atomic<std::uint32_t> counter{0};
    thread_local constinit std::uint32_t number = 0;
    if (number == 0) [[unlikely]] {
        do number = counter.fetch_add(1, std::memory_order_relaxed) + 1;
        while (number == 0);
    }
    return number;
}

}  // namespace detail

// A multicast notification. Handlers run synchronously on the raising thread, in the order they were added,
// over a snapshot taken when the raise starts: adding or removing handlers from inside a handler, or from
// another thread, is safe and takes effect from the next raise.
//
// An entry can be keyed by (owner, tag) so that "remove the same target and method" is Remove(owner, tag),
// which drops the last matching entry. Adding the same key twice gives two entries. Tags are compared by
// their text and must outlive the entry (string literals serve).
//
// InlineEntries handlers are held inline: an Event (one inline) with a single listener never allocates, a
// LeanEvent (none) is smaller for objects made by the thousand that mostly only hooks listen to. The lock and
// the number of entries share one atomic word: a raise with nobody listening is one load.
template <std::size_t InlineEntries, class... Args>
class BasicEvent {
public:
    using Handler = std::function<void(Args...)>;

    BasicEvent() = default;
    // Copying an object never copies who listens to it.
    BasicEvent(const BasicEvent&) {}
    BasicEvent& operator=(const BasicEvent&) { return *this; }
    ~BasicEvent() {
        std::destroy_n(Data(), Entries(_state.load(std::memory_order_acquire)));
        Free(_spill);
    }

    EventHandle Add(Handler handler) { return Insert(nullptr, {}, std::move(handler)); }
    EventHandle Add(const void* owner, std::string_view tag, Handler handler) {
        return Insert(owner, tag, std::move(handler));
    }
    EventHandle operator+=(Handler handler) { return Add(std::move(handler)); }

    // Removes the entry with this handle; false when it is not there.
    bool Remove(EventHandle handle) {
        if ((_state.load(std::memory_order_acquire) >> Shift) == 0) return false;
        return RemoveEntry(Acquire(), [id = handle.id](const Entry& entry) { return entry.id == id; });
    }
    // Removes the last entry added with this (owner, tag); false when there is none.
    bool Remove(const void* owner, std::string_view tag) {
        // A deferred hook is the last entry.
        if (const Hook* deferred = Deferred(); deferred != nullptr && Matches(*deferred, owner, tag)) {
            DropDeferred();
            return true;
        }
        if ((_state.load(std::memory_order_acquire) & ~LockBit) == 0) return false;
        std::uint32_t state = Acquire();
        if ((state & HookBit) && Matches(*_hook.load(std::memory_order_relaxed), owner, tag)) {
            Publish(state & ~HookBit);
            return true;
        }
        if (Entries(state) == 0) {
            Publish(state);
            return false;
        }
        return RemoveEntry(state, [owner, tag](const Entry& entry) { return entry.Matches(owner, tag); });
    }
    // Removes every entry of this owner.
    void RemoveAll(const void* owner) {
        if (const Hook* deferred = Deferred(); deferred != nullptr && deferred->owner == owner)
            DropDeferred();
        if ((_state.load(std::memory_order_acquire) & ~LockBit) != 0) {
            RemoveEvery([owner](const void* of) { return of == owner; });
        }
    }
    void Clear() {
        if (Deferred() != nullptr) DropDeferred();
        RemoveEvery([](const void*) { return true; });
    }

    std::size_t Count() const {
        std::uint32_t state = _state.load(std::memory_order_acquire);
        return Entries(state) + ((state & HookBit) != 0 ? 1 : 0) + (Deferred() != nullptr ? 1 : 0);
    }
    bool Empty() const { return Count() == 0; }
    bool Contains(const void* owner, std::string_view tag) const {
        if (const Hook* deferred = Deferred(); deferred != nullptr && Matches(*deferred, owner, tag))
            return true;
        Locked lock(*this);
        if (lock.hook && Matches(*_hook.load(std::memory_order_relaxed), owner, tag)) return true;
        const Entry* entries = Data();
        for (std::uint32_t i = 0; i < lock.count; ++i) {
            if (entries[i].Matches(owner, tag)) return true;
        }
        return false;
    }

    void Raise(Args... args) const {
        // Most notifications have nobody listening, and many only a hook: those take no lock.
        std::uint32_t state = _state.load(std::memory_order_acquire);
        const Hook* deferred = Deferred();
        if (state == 0) {
            if (deferred != nullptr) deferred->call(*deferred, args...);
            return;
        }
        if (state == HookBit) {
            const Hook* hook = _hook.load(std::memory_order_acquire);
            // The hook read belongs to the state read unless the event changed in between.
            if (_state.load(std::memory_order_relaxed) == state) {
                hook->call(*hook, args...);
                if (deferred != nullptr) deferred->call(*deferred, args...);
                return;
            }
        }
        RaiseLocked(deferred, args...);
    }
    void operator()(Args... args) const { Raise(args...); }

protected:
    // Hooks, for an event type that publishes them. Every other call treats a hook as the (owner, tag) entry
    // it stands for.
    using Hook = detail::EventHook<Args...>;
    // The same as Add(hook.owner, hook.tag, a handler that calls hook.call with the hook), removed as such by
    // Remove(owner, tag), RemoveAll and Clear, but cheaper: the hook is not copied, neither when added nor
    // when raised, and a raise that finds only the hook takes no lock. The hook must outlive its attachment.
    void AddHook(const Hook& hook) {
        Materialize();
        AttachHook(hook);
    }
    // The same as AddHook as far as this thread can tell, without a lock: this thread's operations count the
    // hook as the last entry and its raises call it, until it is removed or committed. Other threads do not
    // see it meanwhile, as if it were attached after whatever they do. Meant for a hook that one thread
    // attaches, raises and removes within one call of its own (a driver running a job that finishes at once,
    // the usual case); CommitDeferred attaches it for real when it must outlive the call. Only one thread at
    // a time may defer hooks on an event.
    void DeferHook(const Hook& hook) {
        Materialize();
        _deferredThread.store(detail::ThisThread(), std::memory_order_relaxed);
        _deferred.store(&hook, std::memory_order_relaxed);
    }
    // Attaches this thread's deferred hook, if any, as AddHook would have.
    void CommitDeferred() { Materialize(); }
    // The same as Remove(hook.owner, hook.tag), quicker when the hook is this thread's deferred one.
    bool RemoveHook(const Hook& hook) {
        if (Deferred() == &hook) {
            DropDeferred();
            return true;
        }
        return Remove(hook.owner, hook.tag);
    }

private:
    void AttachHook(const Hook& hook) {
        std::uint32_t state = Acquire();
        if (state & HookBit) {
            AddHookAfterHook(state, hook);
            return;
        }
        _hook.store(&hook, std::memory_order_relaxed);
        Publish(state | HookBit);
    }
    static constexpr std::uint32_t LockBit = 1;
    static constexpr std::uint32_t HookBit = 2;
    static constexpr std::uint32_t Shift = 2;
    static std::uint32_t Entries(std::uint32_t state) { return state >> Shift; }

    struct Entry {
        std::uint64_t id;
        const void* owner;
        std::string_view tag;
        Handler handler;

        bool Matches(const void* o, std::string_view t) const {
            return owner == o && tag.size() == t.size() && (tag.data() == t.data() || tag == t);
        }
    };
    static bool Matches(const Hook& hook, const void* owner, std::string_view tag) {
        return hook.owner == owner && hook.tag.size() == tag.size() &&
               (hook.tag.data() == tag.data() || hook.tag == tag);
    }

    // Holds the lock for its lifetime (or until Release). count and hook are the number of entries and
    // whether the hook is attached: read when taken, stored when released. The hook, when attached, comes
    // after every entry.
    struct Locked {
        explicit Locked(const BasicEvent& e) : Locked(e, e.Acquire()) {}
        // Takes over a lock already held, with the state read when it was taken.
        Locked(const BasicEvent& e, std::uint32_t state)
            : event(e), count(Entries(state)), hook((state & HookBit) != 0) {}
        ~Locked() {
            if (held) Release();
        }
        Locked(const Locked&) = delete;
        Locked& operator=(const Locked&) = delete;
        void Release() {
            held = false;
            event.Publish((count << Shift) | (hook ? HookBit : 0));
        }

        const BasicEvent& event;
        std::uint32_t count;
        bool hook;
        bool held = true;
    };

    // Takes the lock; returns the state (without the lock bit).
    std::uint32_t Acquire() const {
        while (_state.fetch_or(LockBit, std::memory_order_acquire) & LockBit) {
            while (_state.load(std::memory_order_relaxed) & LockBit) std::this_thread::yield();
        }
        return _state.load(std::memory_order_relaxed) & ~LockBit;
    }
    // Stores the new state and releases the lock.
    void Publish(std::uint32_t state) const { _state.store(state, std::memory_order_release); }

    [[gnu::noinline]] void AddHookAfterHook(std::uint32_t state, const Hook& hook) {
        Locked lock(*this, state);
        Settle(lock);
        _hook.store(&hook, std::memory_order_relaxed);
        lock.hook = true;
    }
    // The removed handler is destroyed after the lock is released: its destructor may touch this event.
    template <class Match>
    [[gnu::noinline]] bool RemoveEntry(std::uint32_t state, Match match) {
        Handler removed;
        Locked lock(*this, state);
        Entry* entries = Data();
        for (std::uint32_t i = lock.count; i-- > 0;) {
            if (match(entries[i])) {
                removed = std::move(entries[i].handler);
                for (std::uint32_t j = i + 1; j < lock.count; ++j) entries[j - 1] = std::move(entries[j]);
                std::destroy_at(entries + --lock.count);
                return true;
            }
        }
        return false;
    }

    [[gnu::noinline]] void RaiseLocked(const Hook* deferred, Args... args) const {
        Locked lock(*this);
        const Hook* hook = lock.hook ? _hook.load(std::memory_order_relaxed) : nullptr;
        if (lock.count == 0) {
            lock.Release();
        } else if (lock.count == 1) {
            Handler handler(Data()->handler);
            lock.Release();
            handler(args...);
        } else {
            SmallVector<Handler, 4> snapshot;
            const Entry* entries = Data();
            for (std::uint32_t i = 0; i < lock.count; ++i) snapshot.push_back(entries[i].handler);
            lock.Release();
            for (Handler& handler : snapshot) handler(args...);
        }
        if (hook != nullptr) hook->call(*hook, args...);
        if (deferred != nullptr) deferred->call(*deferred, args...);
    }

    // This thread's deferred hook; null when it has none. Other threads never read the hook itself.
    const Hook* Deferred() const {
        const Hook* deferred = _deferred.load(std::memory_order_relaxed);
        if (deferred == nullptr) return nullptr;
        return _deferredThread.load(std::memory_order_relaxed) == detail::ThisThread() ? deferred : nullptr;
    }
    void DropDeferred() {
        _deferred.store(nullptr, std::memory_order_relaxed);
        _deferredThread.store(0, std::memory_order_relaxed);
    }
    // Attaches this thread's deferred hook for real, before something that would come after it; on failure it
    // stays deferred.
    void Materialize() {
        if (const Hook* deferred = Deferred()) {
            AttachHook(*deferred);
            DropDeferred();
        }
    }

    Entry* Inline() { return _inline.Entries(); }
    const Entry* Inline() const { return _inline.Entries(); }
    // Every entry lives inline until one more arrives, then all of them in the spill block.
    Entry* Data() { return _spill != nullptr ? _spill : Inline(); }
    const Entry* Data() const { return _spill != nullptr ? _spill : Inline(); }
    std::uint32_t Capacity() const { return _spill != nullptr ? SpillCapacity(_spill) : InlineEntries; }
    // A spill block keeps its capacity in a header ahead of its entries.
    static constexpr std::size_t SpillHeader = alignof(Entry) > sizeof(std::uint32_t) ? alignof(Entry)
                                                                                      : sizeof(std::uint32_t);
    static std::uint32_t SpillCapacity(const Entry* entries) {
        std::uint32_t capacity;
        std::memcpy(&capacity, reinterpret_cast<const unsigned char*>(entries) - SpillHeader,
                    sizeof capacity);
        return capacity;
    }
    static Entry* AllocateSpill(std::uint32_t capacity) {
        auto* block = static_cast<unsigned char*>(
            ::operator new (SpillHeader + capacity * sizeof(Entry), std::align_val_t{alignof(Entry)}));
        std::memcpy(block, &capacity, sizeof capacity);
        return reinterpret_cast<Entry*>(block + SpillHeader);
    }
    static void Free(Entry* entries) {
        if (entries != nullptr)
            ::operator delete (reinterpret_cast<unsigned char*>(entries) - SpillHeader,
                               std::align_val_t{alignof(Entry)});
    }

    EventHandle Insert(const void* owner, std::string_view tag, Handler handler) {
        Materialize();
        EventHandle handle{detail::NextEventHandleId()};
        std::uint32_t state = Acquire();
        std::uint32_t count = Entries(state);
        if ((state & HookBit) || count == Capacity()) {
            InsertAfterGrowth(state, handle, owner, tag, handler);
        } else {
            std::construct_at(Data() + count, Entry{handle.id, owner, tag, std::move(handler)});
            Publish(state + (1u << Shift));
        }
        return handle;
    }
    [[gnu::noinline]] void InsertAfterGrowth(std::uint32_t state, EventHandle handle, const void* owner,
                                             std::string_view tag, Handler& handler) {
        Locked lock(*this, state);
        if (lock.hook) Settle(lock);
        Append(lock, handle.id, owner, tag, std::move(handler));
    }
    void Append(Locked& lock, std::uint64_t id, const void* owner, std::string_view tag, Handler handler) {
        if (lock.count == Capacity()) Grow(lock.count);
        std::construct_at(Data() + lock.count, Entry{id, owner, tag, std::move(handler)});
        ++lock.count;
    }
    // Turns the attached hook into an ordinary last entry, so that something can be added after it.
    void Settle(Locked& lock) {
        const Hook* hook = _hook.load(std::memory_order_relaxed);
        Append(lock, detail::NextEventHandleId(), hook->owner, hook->tag,
               [hook](Args... args) { hook->call(*hook, args...); });
        lock.hook = false;
    }
    void Grow(std::uint32_t count) {
        std::uint32_t capacity = count < 2 ? 4 : count * 2;
        Entry* block = AllocateSpill(capacity);
        Entry* old = Data();
        std::uninitialized_move_n(old, count, block);
        std::destroy_n(old, count);
        Free(_spill);
        _spill = block;
    }

    // Removes the entries and the hook whose owners match.
    template <class Match>
    void RemoveEvery(Match match) {
        // Room for the removed handlers is made before anything changes, so a failed allocation changes
        // nothing.
        Handler few[2];
        std::unique_ptr<Handler[]> many;
        Locked lock(*this);
        if (lock.hook && match(_hook.load(std::memory_order_relaxed)->owner)) lock.hook = false;
        Entry* entries = Data();
        std::uint32_t matches = 0;
        for (std::uint32_t i = 0; i < lock.count; ++i) matches += match(entries[i].owner) ? 1 : 0;
        if (matches == 0) return;
        Handler* removed = few;
        if (matches > 2) removed = (many = std::make_unique<Handler[]>(matches)).get();
        std::uint32_t kept = 0;
        for (std::uint32_t i = 0; i < lock.count; ++i) {
            if (match(entries[i].owner)) {
                *removed++ = std::move(entries[i].handler);
            } else {
                if (kept != i) entries[kept] = std::move(entries[i]);
                ++kept;
            }
        }
        std::destroy(entries + kept, entries + lock.count);
        lock.count = kept;
    }

    // Bit 0: locked; bit 1: the hook is attached; the rest: the number of entries.
    mutable std::atomic<std::uint32_t> _state{0};
    // The thread of the deferred hook below, 0 for none; both written only by that thread.
    std::atomic<std::uint32_t> _deferredThread{0};
    Entry* _spill = nullptr;
    std::atomic<const Hook*> _hook{nullptr};
    std::atomic<const Hook*> _deferred{nullptr};
    struct Room {
        alignas(Entry) unsigned char bytes[(InlineEntries == 0 ? 1 : InlineEntries) * sizeof(Entry)];
        Entry* Entries() { return std::launder(reinterpret_cast<Entry*>(bytes)); }
        const Entry* Entries() const { return std::launder(reinterpret_cast<const Entry*>(bytes)); }
    };
    struct NoRoom {
        Entry* Entries() { return nullptr; }
        const Entry* Entries() const { return nullptr; }
    };
    [[no_unique_address]] std::conditional_t<InlineEntries == 0, NoRoom, Room> _inline;
};

template <class... Args>
using Event = BasicEvent<1, Args...>;
template <class... Args>
using LeanEvent = BasicEvent<0, Args...>;

}  // namespace Zyvo
