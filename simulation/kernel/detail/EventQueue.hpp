#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "simulation/kernel/SchedulableEvent.hpp"
#include "simulation/kernel/detail/QueueNodes.hpp"

namespace Zyvo::Simulator::Engine::detail {

// The scheduler's queue: a heap in the total order of SchedulableEvent that refuses an event equal to one
// it holds. An event taken out to run still counts as held until it is released, so a job that queues
// itself again at its own time and priority while it runs is refused too.
//
// The events themselves stay put in slots; what is ordered are 16-byte nodes (the time as an ordered integer,
// the priority, a slot). A short queue is one four-way heap of nodes whose groups of children fill a cache
// line each. A long one keeps only the events of its first time bucket in that heap and the later ones in a
// ring of unsorted buckets (and the farthest in a second heap), so that taking and adding an event touch a
// small heap that stays in cache: a bucket is sorted into the heap when the heap runs empty. Which bucket an
// event goes to depends on its time alone, through a function that never decreases, so every event of an
// earlier bucket comes before every event of a later one and the total order is the heap's.
class EventQueue {
public:
    // The event being run, from its construction, which takes the earliest event out of the heap, to its
    // destruction. Taken events form a stack, as nested passes do.
    class Taken {
    public:
        Taken(EventQueue& queue);
        ~Taken();
        Taken(const Taken&) = delete;
        Taken& operator=(const Taken&) = delete;
        SchedulableEvent& operator*() { return _queue.At(_slot); }
        SchedulableEvent* operator->() { return &_queue.At(_slot); }

    private:
        friend class EventQueue;
        EventQueue& _queue;
        std::uint32_t _slot;
        std::uint64_t _identity;
        Taken* _below;
    };

    // The held events in no particular order.
    class Range {
    public:
        class iterator {
        public:
            using value_type = SchedulableEvent;
            using difference_type = std::ptrdiff_t;
            iterator() = default;
            const SchedulableEvent& operator*() const {
                return _queue->At(_queue->SegmentSlot(_segment, _index));
            }
            const SchedulableEvent* operator->() const { return &**this; }
            iterator& operator++() {
                ++_index;
                Settle();
                return *this;
            }
            iterator operator++(int) {
                iterator before = *this;
                ++*this;
                return before;
            }
            friend bool operator==(const iterator& a, const iterator& b) {
                return a._segment == b._segment && a._index == b._index;
            }

        private:
            friend class Range;
            iterator(const EventQueue* queue, std::size_t segment) : _queue(queue), _segment(segment) {
                Settle();
            }
            // Moves past the ends of segments.
            void Settle() {
                while (_segment < _queue->Segments() && _index == _queue->SegmentSize(_segment)) {
                    ++_segment;
                    _index = 0;
                }
            }
            const EventQueue* _queue = nullptr;
            std::size_t _segment = 0;
            std::size_t _index = 0;
        };
        iterator begin() const { return {_queue, 0}; }
        iterator end() const { return {_queue, _queue->Segments()}; }
        std::size_t size() const { return _queue->Count(); }

    private:
        friend class EventQueue;
        explicit Range(const EventQueue* queue) : _queue(queue) {}
        const EventQueue* _queue;
    };

    // A first heap this long is worth splitting into buckets: a longer heap no longer fits the core's own
    // cache. With fewer than a quarter of that held, the buckets are given up again. A bucket is aimed at a
    // 64th of it.
    static constexpr std::size_t BucketsFrom = 65536;
    EventQueue() : EventQueue(BucketsFrom) {}
    explicit EventQueue(std::size_t bucketsFrom);
    EventQueue(const EventQueue&) = delete;
    EventQueue& operator=(const EventQueue&) = delete;
    ~EventQueue();

    // Fails with an argument error, leaving the queue unchanged, when an equal event is held.
    void Add(SchedulableEvent event);
    // The same as Add(SchedulableEvent(time, job, priority)), building the event in its place.
    void Add(double time, std::shared_ptr<IJob>&& job, std::int32_t priority);
    void Add(double time, const std::shared_ptr<IJob>& job, std::int32_t priority) {
        Add(time, std::shared_ptr<IJob>(job), priority);
    }
    // The earliest event; null when empty.
    const SchedulableEvent* Min() const {
        Settle();
        return _size == 0 ? nullptr : &At(_nodes[0].slot);
    }
    // Whether the earliest event is at or before the given time; read from the heap, without touching the
    // event.
    bool MinDueBy(double time) const {
        Settle();
        return _size != 0 && _nodes[0].key <= TimeKey(time);
    }
    // The time of the earliest event; the queue must not be empty.
    double MinTime() const {
        Settle();
        return KeyTime(_nodes[0].key);
    }
    std::size_t Count() const { return _size - (_hole != NoHole ? 1 : 0) + _ringCount + _far.size(); }
    bool Empty() const { return _size == 0; }
    // Removes the earliest event without running it.
    void RemoveMin();
    // How many waiting events the checks for duplicates have compared so far: one per check of a job that
    // waits already, however many events are held (all of them while events of jobs that wait in another
    // queue are held here).
    std::size_t Compared() const { return _compared; }
    // Removes every event the predicate accepts; returns how many.
    template <class Predicate>
    std::size_t RemoveWhere(Predicate predicate) {
        Settle();
        std::size_t removed = 0;
        auto sieve = [&](auto* items, std::size_t size) {
            std::size_t kept = 0;
            for (std::size_t i = 0; i < size; ++i) {
                std::uint32_t slot = SlotOf(items[i]);
                if (predicate(static_cast<const SchedulableEvent&>(At(slot)))) {
                    Forget(slot);
                } else {
                    items[kept++] = items[i];
                }
            }
            removed += size - kept;
            return kept;
        };
        _size = sieve(_nodes, _size);
        for (std::vector<Later>& bucket : _ring) {
            std::size_t kept = sieve(bucket.data(), bucket.size());
            _ringCount -= bucket.size() - kept;
            bucket.resize(kept);
        }
        _far.resize(sieve(_far.data(), _far.size()));
        if (removed != 0) Rebuild();
        return removed;
    }
    void Clear();
    Range Items() const {
        Settle();
        return Range(this);
    }
    // Starts loading what the events to run next will touch, their slots and jobs: in a long queue they are
    // cold by the time they run. Besides the two earliest, one more event of the next bucket each time.
    void Prefetch() {
        if (_calendar || _size >= WarmFrom) Warm();
    }

private:
    using Node = QueueNode;
    using Later = BucketNode;
    using Slot = EventSlot;
    static std::uint32_t SlotOf(const Node& node) { return node.slot; }
    static std::uint32_t SlotOf(const Later& later) { return later.node.slot; }
    static constexpr std::uint32_t ChunkBits = 10;
    static constexpr std::uint32_t ChunkSize = 1u << ChunkBits;
    static constexpr std::uint32_t NoSlot = 0xffffffffu;

    const SchedulableEvent& At(std::uint32_t slot) const {
        return _chunks[slot >> ChunkBits][slot & (ChunkSize - 1)].event;
    }
    SchedulableEvent& At(std::uint32_t slot) {
        return _chunks[slot >> ChunkBits][slot & (ChunkSize - 1)].event;
    }
    bool Before(const Node& a, const Node& b) const {
        if (a.key != b.key) [[likely]]
            return a.key < b.key;
        return TieBefore(a, b);
    }
    // The index of the earliest of the four nodes from first on; the times decide without a branch unless two
    // of them are equal.
    std::size_t EarliestOfFour(const Node* nodes, std::size_t first) const {
        const Node* group = nodes + first;
        std::uint64_t k0 = group[0].key, k1 = group[1].key, k2 = group[2].key, k3 = group[3].key;
        // Masks instead of conditions, so that the compiler emits no branch the data would mispredict.
        std::uint64_t lower01 = -static_cast<std::uint64_t>(k1 < k0);
        std::uint64_t lower23 = -static_cast<std::uint64_t>(k3 < k2);
        std::uint64_t ka = k0 ^ ((k0 ^ k1) & lower01);
        std::uint64_t kb = k2 ^ ((k2 ^ k3) & lower23);
        std::uint64_t a = lower01 & 1;
        std::uint64_t b = 2 + (lower23 & 1);
        std::uint64_t best = a ^ ((a ^ b) & -static_cast<std::uint64_t>(kb < ka));
        if ((k0 == k1) | (k2 == k3) | (ka == kb)) [[unlikely]]
            return EarliestOf(nodes, first, 4);
        return first + best;
    }
    // The same, comparing fully, for count nodes.
    std::size_t EarliestOf(const Node* nodes, std::size_t first, std::size_t count) const;
    [[gnu::noinline]] bool TieBefore(Node a, Node b) const;
    // Refuses an event equal to one held: taken ones are compared by their job first, waiting ones only
    // looked for when the job has some here, in one comparison or one look-up.
    void Refuse(const IJob* job, double time, std::int32_t priority) const {
        if (job == nullptr) return;
        std::uint64_t identity = job->JobIdentity();
        for (const Taken* taken = _taken; taken != nullptr; taken = taken->_below) {
            if (taken->_identity == identity && At(taken->_slot).Is(identity, time, priority)) Duplicate();
        }
        const QueueMark& mark = MarkOf(*job);
        if ((mark.queued != 0 && mark.holder == this) || _strays != 0) [[unlikely]]
            RefuseWaiting(*job, time, priority);
    }
    void RefuseWaiting(const IJob& job, double time, std::int32_t priority) const;
    bool Waits(std::uint64_t identity, double time, std::int32_t priority) const;
    [[noreturn]] static void Duplicate();
    // The job's bookkeeping of its waiting events, kept when an event enters the queue and when it leaves.
    // A job that waits in another queue is not counted: its events here are strays, looked for one by one.
    static void Enlist(IJob* job, std::uint32_t slot, const EventQueue* queue) {
        if (job == nullptr) return;
        QueueMark& mark = MarkOf(*job);
        if (mark.queued++ == 0) {
            mark.lone = slot;
            mark.holder = queue;
        }
    }
    void Delist(const SchedulableEvent& event) {
        IJob* job = event.Job().get();
        if (job == nullptr) return;
        if (event._stray) [[unlikely]] {
            --_strays;
            return;
        }
        QueueMark& mark = MarkOf(*job);
        if (--mark.queued == 0) mark.holder = nullptr;
        if (mark.lone == Indexed) [[unlikely]]
            Unindex(*job, event);
    }
    // Adds an event of a job that waits already: into the index, or as a stray.
    void AddAgain(SchedulableEvent event);
    void Unindex(IJob& job, const SchedulableEvent& event);
    // A free slot, made when there is none. Inlined into Add, as Insert is.
    [[gnu::always_inline]] inline std::uint32_t FreeSlot();
    void MakeRoom();
    [[gnu::always_inline]] inline void Insert(std::uint32_t slot);
    // Destroys the event of a slot that has left the heap and frees the slot.
    void Release(std::uint32_t slot);
    // The same for a waiting event, which no longer counts in its job's number of waiting events.
    void Forget(std::uint32_t slot);
    // Heaps of nodes: adding, removing the root (whose slot the caller has taken care of), building.
    void SiftUp(Node* nodes, std::size_t hole, Node node) const;
    void PopRoot(Node* nodes, std::size_t& size) const;
    void Heapify(Node* nodes, std::size_t size) const;
    void Reserve(std::size_t count);
    // Takes the root of the first heap, then refills it when it ran empty. In the one heap the hole left at
    // the root only sinks to a leaf: an event added next takes its place there, and only otherwise does the
    // last node fill it (Settle), so that the usual run of taking one event and adding one sifts once.
    // The hole sinks along the earliest of all children, the last node included, so every node stays no
    // earlier than its parent and the hole ends with no children: sifting any node up from it, the added
    // one or the last, leaves a heap.
    void PopFirst() {
        Settle();
        if (!_calendar && _size > 1) [[likely]] {
            _hole = SinkHole(_nodes, _size);
            return;
        }
        PopRoot(_nodes, _size);
        if (_size == 0 && _calendar) Refill();
    }
    void Settle() const {
        if (_hole != NoHole) [[unlikely]]
            FillHole();
    }
    void FillHole() const;
    // Where the hole left by taking the root of a heap of size nodes ends, moved along the earlier children.
    std::size_t SinkHole(Node* nodes, std::size_t size) const;
    static constexpr std::size_t NoHole = ~std::size_t{0};

    // The waiting events of the jobs that have more than one here, by (job, time, priority). A job's events
    // enter it together once it has two, and leave it one by one.
    static IndexKey KeyOf(const SchedulableEvent& event) {
        return {event._identity, TimeKey(event._time), event._priority};
    }
    // A job's mark's lone when its waiting events are in the index.
    static constexpr std::uint32_t Indexed = NoSlot;
    std::unordered_multiset<IndexKey, IndexHash> _index;
    std::size_t _strays = 0;
    mutable std::size_t _compared = 0;

    // The buckets. An event at time t is in bucket floor((t - _base) * _scale): the first heap holds the
    // buckets up to _current, the ring the next _ring.size() - 1, the far heap the rest.
    double Position(std::uint64_t key) const { return (KeyTime(key) - _base) * _scale; }
    void Place(Node node, const IJob* job);
    void Refill();
    // Chooses the buckets anew for the events held, or goes back to the one heap.
    void Retune();
    void TryRetune();
    void Gather();
    void Rebuild();
    std::size_t Segments() const { return _ring.size() + 2; }
    std::uint32_t SegmentSlot(std::size_t segment, std::size_t index) const;
    std::size_t SegmentSize(std::size_t segment) const;
    [[gnu::always_inline]] void Warm(std::uint32_t slot, const IJob* job) const;
    void Warm();
    // A shorter queue stays in cache by itself.
    static constexpr std::size_t WarmFrom = 2048;

    // The node array is placed so that the four children of a node share one cache line.
    Node* _nodes = nullptr;
    void* _block = nullptr;
    // With a hole pending, _size counts the hole's place as well.
    mutable std::size_t _size = 0;
    mutable std::size_t _hole = NoHole;
    std::size_t _capacity = 0;
    std::vector<std::unique_ptr<Slot[]>> _chunks;
    std::uint32_t _free = NoSlot;
    std::uint32_t _slots = 0;
    Taken* _taken = nullptr;

    bool _calendar = false;
    double _base = 0;
    double _scale = 0;
    std::int64_t _current = 0;
    std::vector<std::vector<Later>> _ring;
    std::size_t _ringCount = 0;
    std::vector<Node> _far;
    // The next bucket's event whose memory is warmed next, one per event taken.
    std::int64_t _warmBucket = 0;
    std::size_t _warmIndex = 0;
    const std::size_t _bucketsFrom;
    // Events per bucket aimed at, near the front of the queue where the events are taken.
    const std::size_t _perBucket;
    // The size of the first heap at which buckets are tried; raised when they would not help.
    std::size_t _tryBuckets;
    // Events taken since the buckets were last chosen, and how many were held then.
    std::size_t _sinceTuning = 0;
    std::size_t _tunedFor = 0;
};

}  // namespace Zyvo::Simulator::Engine::detail
