#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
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
// A tiny lock for the handler list: critical sections are a few pointer moves, never a handler call.
class SpinLock {
public:
    void lock() {
        while (_flag.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
    }
    void unlock() { _flag.clear(std::memory_order_release); }

private:
    std::atomic_flag _flag;
};
}  // namespace detail

// A multicast notification. Handlers run synchronously on the raising thread, in the order they were added,
// over a snapshot taken when the raise starts: adding or removing handlers from inside a handler, or from
// another thread, is safe and takes effect from the next raise.
//
// An entry can be keyed by (owner, tag) so that "remove the same target and method" is Remove(owner, tag),
// which drops the last matching entry. Adding the same key twice gives two entries. Tags are compared by
// their text and must outlive the entry (string literals serve).
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // Copying an object never copies who listens to it.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    ~Event() = default;

    EventHandle Add(Handler handler) { return Insert(nullptr, {}, std::move(handler)); }
    EventHandle Add(const void* owner, std::string_view tag, Handler handler) {
        return Insert(owner, tag, std::move(handler));
    }
    EventHandle operator+=(Handler handler) { return Add(std::move(handler)); }

    // Removes the entry with this handle; false when it is not there.
    bool Remove(EventHandle handle) {
        if (_count.load(std::memory_order_acquire) == 0) return false;
        std::lock_guard guard(_lock);
        for (std::size_t i = _entries.size(); i-- > 0;) {
            if (_entries[i].id == handle.id) {
                _entries.erase(i);
                Counted();
                return true;
            }
        }
        return false;
    }
    // Removes the last entry added with this (owner, tag); false when there is none.
    bool Remove(const void* owner, std::string_view tag) {
        if (_count.load(std::memory_order_acquire) == 0) return false;
        std::lock_guard guard(_lock);
        for (std::size_t i = _entries.size(); i-- > 0;) {
            if (_entries[i].owner == owner && _entries[i].tag == tag) {
                _entries.erase(i);
                Counted();
                return true;
            }
        }
        return false;
    }
    // Removes every entry of this owner.
    void RemoveAll(const void* owner) {
        if (_count.load(std::memory_order_acquire) == 0) return;
        std::lock_guard guard(_lock);
        for (std::size_t i = _entries.size(); i-- > 0;) {
            if (_entries[i].owner == owner) _entries.erase(i);
        }
        Counted();
    }
    void Clear() {
        std::lock_guard guard(_lock);
        _entries.clear();
        Counted();
    }

    std::size_t Count() const { return _count.load(std::memory_order_acquire); }
    bool Empty() const { return Count() == 0; }
    bool Contains(const void* owner, std::string_view tag) const {
        std::lock_guard guard(_lock);
        for (const Entry& entry : _entries) {
            if (entry.owner == owner && entry.tag == tag) return true;
        }
        return false;
    }

    void Raise(Args... args) const {
        // Most notifications have nobody listening: that case takes no lock.
        if (_count.load(std::memory_order_acquire) == 0) return;
        SmallVector<Handler, 4> snapshot;
        {
            std::lock_guard guard(_lock);
            if (_entries.empty()) return;
            for (const Entry& entry : _entries) snapshot.push_back(entry.handler);
        }
        for (Handler& handler : snapshot) handler(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    struct Entry {
        std::uint64_t id;
        const void* owner;
        std::string_view tag;
        Handler handler;
    };

    EventHandle Insert(const void* owner, std::string_view tag, Handler handler) {
        std::lock_guard guard(_lock);
        EventHandle handle{_nextId++};
        _entries.push_back(Entry{handle.id, owner, tag, std::move(handler)});
        Counted();
        return handle;
    }
    // Called under the lock after every change, so that Raise and Count can read the size without it.
    void Counted() { _count.store(_entries.size(), std::memory_order_release); }

    mutable detail::SpinLock _lock;
    SmallVector<Entry, 2> _entries;
    std::atomic<std::size_t> _count{0};
    // Handles are unique within one event.
    std::uint64_t _nextId = 1;
};

}  // namespace Zyvo
