#include "isa95/b2mml/Box.hpp"

#include <vector>

namespace Zyvo::Isa95::B2MML::v0600::detail {

namespace {

// Holder levels that one pass goes down before it queues what lies deeper: a few dozen stack frames each.
constexpr int LevelsPerPass = 64;

// Counts the holder levels of the thread's current pass for as long as it lives.
class Level {
public:
    explicit Level(int& depth) noexcept : _depth(depth) { ++_depth; }
    ~Level() { --_depth; }
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

private:
    int& _depth;
};

struct PendingDelete {
    void* Object;
    DeleteFunction Delete;
};

struct PendingCopy {
    void* To;
    const void* From;
    CopyFunction Copy;
};

struct PendingEqual {
    const void* A;
    const void* B;
    EqualFunction Equal;
};

constinit thread_local int deleteDepth = 0;
constinit thread_local int copyDepth = 0;
constinit thread_local int equalDepth = 0;

std::vector<PendingDelete>& PendingDeletes() {
    thread_local std::vector<PendingDelete> pending;
    return pending;
}

std::vector<PendingCopy>& PendingCopies() {
    thread_local std::vector<PendingCopy> pending;
    return pending;
}

std::vector<PendingEqual>& PendingEquals() {
    thread_local std::vector<PendingEqual> pending;
    return pending;
}

// A queue that has served a very deep or wide tree gives its memory back.
template <class Item>
void Shrink(std::vector<Item>& pending) {
    if (pending.capacity() > 4096) std::vector<Item>().swap(pending);
}

}  // namespace

void DeleteHeld(void* object, DeleteFunction destroy) noexcept {
    if (deleteDepth >= LevelsPerPass) {
        try {
            PendingDeletes().push_back({object, destroy});
            return;
        } catch (...) {
            // Without memory for the queue, deleting here costs stack but loses nothing.
        }
    }
    {
        Level level(deleteDepth);
        destroy(object);
    }
    if (deleteDepth != 0) return;
    auto& pending = PendingDeletes();
    while (!pending.empty()) {
        PendingDelete next = pending.back();
        pending.pop_back();
        Level level(deleteDepth);
        next.Delete(next.Object);
    }
    Shrink(pending);
}

void CopyHeld(void* to, const void* from, CopyFunction copy) {
    if (copyDepth >= LevelsPerPass) {
        // The target stays empty until the outermost copy fills it; it lies in an object that copy has made,
        // so it does not move before then.
        PendingCopies().push_back({to, from, copy});
        return;
    }
    bool outermost = copyDepth == 0;
    try {
        {
            Level level(copyDepth);
            copy(to, from);
        }
        if (!outermost) return;
        auto& pending = PendingCopies();
        while (!pending.empty()) {
            PendingCopy next = pending.back();
            pending.pop_back();
            Level level(copyDepth);
            next.Copy(next.To, next.From);
        }
        Shrink(pending);
    } catch (...) {
        // The queued targets lie in objects the exception is taking down.
        if (outermost) PendingCopies().clear();
        throw;
    }
}

bool EqualHeld(const void* a, const void* b, EqualFunction equal) noexcept {
    if (equalDepth >= LevelsPerPass) {
        try {
            PendingEquals().push_back({a, b, equal});
            return true;  // the outermost comparison settles it
        } catch (...) {
        }
    }
    bool same;
    {
        Level level(equalDepth);
        same = equal(a, b);
    }
    if (equalDepth != 0) return same;
    auto& pending = PendingEquals();
    while (same && !pending.empty()) {
        PendingEqual next = pending.back();
        pending.pop_back();
        Level level(equalDepth);
        same = next.Equal(next.A, next.B);
    }
    pending.clear();
    Shrink(pending);
    return same;
}

}  // namespace Zyvo::Isa95::B2MML::v0600::detail
