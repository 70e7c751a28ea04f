#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string_view>
#include <thread>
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
}  // namespace detail

// A multicast notification. Handlers run synchronously on the raising thread, in the order they were added,
// over a snapshot taken when the raise starts: adding or removing handlers from inside a handler, or from
// another thread, is safe and takes effect from the next raise.
//
// An entry can be keyed by (owner, tag) so that "remove the same target and method" is Remove(owner, tag),
// which drops the last matching entry. Adding the same key twice gives two entries. Tags are compared by
// their text and must outlive the entry (string literals serve).
//
// One handler is held inline, so an event with a single listener never allocates. The lock and the number
// of entries share one atomic word: a raise with nobody listening is one load.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // Copying an object never copies who listens to it.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    ~Event() {
        std::destroy_n(Data(), Count());
        if (_spill != nullptr) Free(_spill);
    }

    EventHandle Add(Handler handler) { return Insert(nullptr, {}, std::move(handler)); }
    EventHandle Add(const void* owner, std::string_view tag, Handler handler) {
        return Insert(owner, tag, std::move(handler));
    }
    EventHandle operator+=(Handler handler) { return Add(std::move(handler)); }

    // Removes the entry with this handle; false when it is not there.
    bool Remove(EventHandle handle) {
        if (Empty()) return false;
        return RemoveLast([id = handle.id](const Entry& entry) { return entry.id == id; });
    }
    // Removes the last entry added with this (owner, tag); false when there is none.
    bool Remove(const void* owner, std::string_view tag) {
        if (Empty()) return false;
        return RemoveLast([owner, tag](const Entry& entry) { return entry.Matches(owner, tag); });
    }
    // Removes every entry of this owner.
    void RemoveAll(const void* owner) {
        if (!Empty()) RemoveEvery([owner](const Entry& entry) { return entry.owner == owner; });
    }
    void Clear() {
        RemoveEvery([](const Entry&) { return true; });
    }

    std::size_t Count() const { return _state.load(std::memory_order_acquire) >> 1; }
    bool Empty() const { return Count() == 0; }
    bool Contains(const void* owner, std::string_view tag) const {
        Locked lock(*this);
        const Entry* entries = Data();
        for (std::uint32_t i = 0; i < lock.count; ++i) {
            if (entries[i].Matches(owner, tag)) return true;
        }
        return false;
    }

    void Raise(Args... args) const {
        // Most notifications have nobody listening: that case takes no lock and no call.
        if (Count() != 0) RaiseListened(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    void RaiseListened(Args... args) const {
        Locked lock(*this);
        if (lock.count == 0) return;
        if (lock.count == 1) {
            Handler handler(Data()->handler);
            lock.Release();
            handler(args...);
            return;
        }
        SmallVector<Handler, 4> snapshot;
        const Entry* entries = Data();
        for (std::uint32_t i = 0; i < lock.count; ++i) snapshot.push_back(entries[i].handler);
        lock.Release();
        for (Handler& handler : snapshot) handler(args...);
    }

    struct Entry {
        std::uint64_t id;
        const void* owner;
        std::string_view tag;
        Handler handler;

        bool Matches(const void* o, std::string_view t) const {
            return owner == o && tag.size() == t.size() && (tag.data() == t.data() || tag == t);
        }
    };

    // Holds the lock for its lifetime (or until Release); count is the number of entries when taken, and
    // the number stored when released.
    struct Locked {
        explicit Locked(const Event& e) : event(e) {
            while (event._state.fetch_or(1, std::memory_order_acquire) & 1) {
                while (event._state.load(std::memory_order_relaxed) & 1) std::this_thread::yield();
            }
            count = event._state.load(std::memory_order_relaxed) >> 1;
        }
        ~Locked() {
            if (held) Release();
        }
        Locked(const Locked&) = delete;
        Locked& operator=(const Locked&) = delete;
        void Release() {
            held = false;
            event._state.store(count << 1, std::memory_order_release);
        }

        const Event& event;
        std::uint32_t count;
        bool held = true;
    };

    Entry* Inline() { return std::launder(reinterpret_cast<Entry*>(_inline)); }
    const Entry* Inline() const { return std::launder(reinterpret_cast<const Entry*>(_inline)); }
    // Every entry lives inline until the second one arrives, then all of them in the spill block.
    Entry* Data() { return _spill != nullptr ? _spill : Inline(); }
    const Entry* Data() const { return _spill != nullptr ? _spill : Inline(); }
    std::uint32_t Capacity() const { return _spill != nullptr ? _spillCapacity : 1; }
    static void Free(Entry* block) { ::operator delete(block, std::align_val_t{alignof(Entry)}); }

    EventHandle Insert(const void* owner, std::string_view tag, Handler handler) {
        EventHandle handle{detail::NextEventHandleId()};
        Locked lock(*this);
        if (lock.count == Capacity()) Grow(lock.count);
        std::construct_at(Data() + lock.count, Entry{handle.id, owner, tag, std::move(handler)});
        ++lock.count;
        return handle;
    }
    void Grow(std::uint32_t count) {
        std::uint32_t capacity = count < 2 ? 4 : count * 2;
        auto* block = static_cast<Entry*>(::operator new(capacity * sizeof(Entry), std::align_val_t{alignof(Entry)}));
        Entry* old = Data();
        std::uninitialized_move_n(old, count, block);
        std::destroy_n(old, count);
        if (_spill != nullptr) Free(_spill);
        _spill = block;
        _spillCapacity = capacity;
    }

    // The removed handler is destroyed after the lock is released: its destructor may touch this event.
    template <class Match>
    bool RemoveLast(Match match) {
        Handler removed;
        Locked lock(*this);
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
    template <class Match>
    void RemoveEvery(Match match) {
        // Room for the removed handlers is made before anything changes, so a failed allocation changes nothing.
        Handler few[2];
        std::unique_ptr<Handler[]> many;
        Locked lock(*this);
        Entry* entries = Data();
        std::uint32_t matches = 0;
        for (std::uint32_t i = 0; i < lock.count; ++i) matches += match(entries[i]) ? 1 : 0;
        if (matches == 0) return;
        Handler* removed = few;
        if (matches > 2) removed = (many = std::make_unique<Handler[]>(matches)).get();
        std::uint32_t kept = 0;
        for (std::uint32_t i = 0; i < lock.count; ++i) {
            if (match(entries[i])) {
                *removed++ = std::move(entries[i].handler);
            } else {
                if (kept != i) entries[kept] = std::move(entries[i]);
                ++kept;
            }
        }
        std::destroy(entries + kept, entries + lock.count);
        lock.count = kept;
    }

    // Bit 0: locked; the rest: the number of entries.
    mutable std::atomic<std::uint32_t> _state{0};
    std::uint32_t _spillCapacity = 0;
    Entry* _spill = nullptr;
    alignas(Entry) unsigned char _inline[sizeof(Entry)];
};

}  // namespace Zyvo
