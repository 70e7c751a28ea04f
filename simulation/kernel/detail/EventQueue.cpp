#include "simulation/kernel/detail/EventQueue.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "core/Exceptions.hpp"
#include "simulation/kernel/detail/JobLayout.hpp"
#include "simulation/kernel/detail/Sequence.hpp"

namespace Zyvo::Simulator::Engine::detail {

namespace {
constexpr std::size_t Line = 64;

// Nodes in front of the first group, so that nodes 4i+1 .. 4i+4 start on a line.
constexpr std::size_t Lead = Line / 16 - 1;

// Signs that the buckets no longer fit the times: a bucket this much fuller than aimed at, this many empty
// buckets passed in a row.
constexpr std::size_t Overfull = 16;
constexpr std::size_t EmptyRun = 64;

// What the scheduler touches of a job: every line of an action job's block up to the end of its IJob.
// Always inlined: the compiler drops calls of a function that only prefetches.
constexpr auto JobLines = JobLayout::WarmOffsets<Line>();
static_assert(JobLines.size() <= 4, "a job spans more lines than are worth warming");
[[gnu::always_inline]] inline void WarmJob(const char* job) {
    for (std::ptrdiff_t offset : JobLines) __builtin_prefetch(job + offset, 1, 3);
}
}  // namespace

EventQueue::EventQueue(std::size_t bucketsFrom)
    : _bucketsFrom(std::max<std::size_t>(bucketsFrom, 1024)),
      _perBucket(_bucketsFrom / 64),
      _tryBuckets(_bucketsFrom) {}

EventQueue::Taken::Taken(EventQueue& queue)
    : _queue(queue), _slot((queue.Settle(), queue._nodes[0].slot)), _identity(0), _below(queue._taken) {
    const SchedulableEvent& event = queue.At(_slot);
    if (event._identity != 0) {
        queue.Delist(event);
        _identity = event._identity;
    }
    queue.PopFirst();
    ++queue._sinceTuning;
    queue._taken = this;
}

EventQueue::Taken::~Taken() {
    _queue._taken = _below;
    _queue.Release(_slot);
}

EventQueue::~EventQueue() {
    Clear();
    ::operator delete (_block, std::align_val_t{Line});
}

bool EventQueue::TieBefore(Node a, Node b) const {
    if (a.priority != b.priority) return a.priority > b.priority;
    return SchedulableEvent::Before(At(a.slot), At(b.slot));
}

std::size_t EventQueue::EarliestOf(const Node* nodes, std::size_t first, std::size_t count) const {
    std::size_t best = first;
    for (std::size_t i = first + 1; i < first + count; ++i) {
        if (Before(nodes[i], nodes[best])) best = i;
    }
    return best;
}

void EventQueue::Duplicate() { throw ArgumentException("An entry with the same key already exists."); }

void EventQueue::Add(SchedulableEvent event) {
    const IJob* job = event.Job().get();
    Refuse(job, event.Time(), event.Priority());
    if (job != nullptr && MarkOf(*job).queued != 0) [[unlikely]] {
        AddAgain(std::move(event));
        return;
    }
    std::uint32_t slot = FreeSlot();
    std::construct_at(&At(slot), std::move(event));
    Insert(slot);
}

void EventQueue::Add(double time, std::shared_ptr<IJob>&& job, std::int32_t priority) {
    auto order = static_cast<std::int64_t>(Sequence<SchedulableEvent>::Next());
    Refuse(job.get(), time, priority);
    if (job != nullptr && MarkOf(*job).queued != 0) [[unlikely]] {
        AddAgain(SchedulableEvent(time, std::move(job), priority, order));
        return;
    }
    std::uint32_t slot = FreeSlot();
    ::new (static_cast<void*>(&At(slot))) SchedulableEvent(time, std::move(job), priority, order);
    Insert(slot);
}

void EventQueue::RefuseWaiting(const IJob& job, double time, std::int32_t priority) const {
    if (_strays != 0) {
        // Events of jobs that wait in another queue are known only by looking.
        _compared += Count();
        if (Waits(job.JobIdentity(), time, priority)) Duplicate();
        return;
    }
    ++_compared;
    if (MarkOf(job).lone != Indexed) {
        if (At(MarkOf(job).lone).Is(job.JobIdentity(), time, priority)) Duplicate();
    } else if (time == time && _index.contains({job.JobIdentity(), TimeKey(time), priority})) {
        Duplicate();
    }
}

// Allocates before it changes anything, so that a failure leaves the queue as it was.
void EventQueue::AddAgain(SchedulableEvent event) {
    QueueMark& mark = MarkOf(*event.Job());
    if (mark.holder != this) {
        event._stray = true;
        std::uint32_t slot = FreeSlot();
        std::construct_at(&At(slot), std::move(event));
        Insert(slot);
        // Insert counted it.
        --mark.queued;
        ++_strays;
        return;
    }
    IndexKey key = KeyOf(event);
    if (mark.lone != Indexed) {
        auto lone = _index.insert(KeyOf(At(mark.lone)));
        try {
            _index.insert(key);
        } catch (...) {
            _index.erase(lone);
            throw;
        }
        mark.lone = Indexed;
    } else {
        _index.insert(key);
    }
    try {
        std::uint32_t slot = FreeSlot();
        std::construct_at(&At(slot), std::move(event));
        Insert(slot);
    } catch (...) {
        _index.erase(_index.find(key));
        throw;
    }
}

void EventQueue::Unindex(IJob& job, const SchedulableEvent& event) {
    auto it = _index.find(KeyOf(event));
    if (it != _index.end()) _index.erase(it);
    if (MarkOf(job).queued == 0) MarkOf(job).lone = 0;
}

bool EventQueue::Waits(std::uint64_t identity, double time, std::int32_t priority) const {
    Settle();
    for (std::size_t segment = 0; segment < Segments(); ++segment) {
        for (std::size_t i = 0, size = SegmentSize(segment); i < size; ++i) {
            if (At(SegmentSlot(segment, i)).Is(identity, time, priority)) return true;
        }
    }
    return false;
}

inline std::uint32_t EventQueue::FreeSlot() {
    if (Count() >= _capacity || _free == NoSlot) [[unlikely]]
        MakeRoom();
    std::uint32_t index = _free;
    _free = _chunks[index >> ChunkBits][index & (ChunkSize - 1)].nextFree;
    return index;
}

void EventQueue::MakeRoom() {
    // The first heap's array has room for every event, so that moving events into it never fails.
    if (Count() >= _capacity) Reserve(Count() + 1);
    if (_free == NoSlot) {
        if (_slots % ChunkSize == 0) _chunks.push_back(std::make_unique<Slot[]>(ChunkSize));
        _chunks.back()[_slots % ChunkSize].nextFree = NoSlot;
        _free = _slots++;
    }
}

inline void EventQueue::Insert(std::uint32_t slot) {
    const SchedulableEvent& event = At(slot);
    IJob* job = event.Job().get();
    Node node{TimeKey(event.Time()), event.Priority(), slot};
    if (_hole != NoHole) {
        SiftUp(_nodes, _hole, node);
        _hole = NoHole;
        Enlist(job, slot, this);
        return;
    }
    if (!_calendar) {
        SiftUp(_nodes, _size++, node);
        Enlist(job, slot, this);
        if (_size >= _tryBuckets) TryRetune();
        return;
    }
    try {
        Place(node, job);
    } catch (...) {
        Release(slot);
        throw;
    }
    Enlist(job, slot, this);
}

void EventQueue::Release(std::uint32_t index) {
    Slot& slot = _chunks[index >> ChunkBits][index & (ChunkSize - 1)];
    std::destroy_at(&slot.event);
    slot.nextFree = _free;
    _free = index;
}

void EventQueue::Forget(std::uint32_t slot) {
    Delist(At(slot));
    Release(slot);
}

void EventQueue::SiftUp(Node* nodes, std::size_t hole, Node node) const {
    while (hole > 0) {
        std::size_t parent = (hole - 1) / 4;
        if (!Before(node, nodes[parent])) break;
        nodes[hole] = nodes[parent];
        hole = parent;
    }
    nodes[hole] = node;
}

void EventQueue::FillHole() const {
    if (_hole != --_size) SiftUp(_nodes, _hole, _nodes[_size]);
    _hole = NoHole;
}

void EventQueue::PopRoot(Node* nodes, std::size_t& count) const {
    // A copy: stores into the nodes could otherwise change the count as far as the compiler knows.
    const std::size_t size = --count;
    Node last = nodes[size];
    if (size == 0) return;
    // The hole left at the root sinks along the earlier children to the bottom, and the last node rises
    // from there: fewer comparisons than sinking the last node from the top.
    SiftUp(nodes, SinkHole(nodes, size), last);
}

std::size_t EventQueue::SinkHole(Node* nodes, std::size_t size) const {
    std::size_t hole = 0;
    for (;;) {
        std::size_t first = 4 * hole + 1;
        std::size_t best;
        if (first + 4 <= size) {
            best = EarliestOfFour(nodes, first);
        } else if (first < size) {
            best = EarliestOf(nodes, first, size - first);
        } else {
            break;
        }
        nodes[hole] = nodes[best];
        hole = best;
    }
    return hole;
}

void EventQueue::Heapify(Node* nodes, std::size_t size) const {
    if (size < 2) return;
    for (std::size_t start = (size - 2) / 4 + 1; start-- > 0;) {
        Node node = nodes[start];
        std::size_t hole = start;
        for (;;) {
            std::size_t first = 4 * hole + 1;
            if (first >= size) break;
            std::size_t best = EarliestOf(nodes, first, first + 4 <= size ? 4 : size - first);
            if (!Before(nodes[best], node)) break;
            nodes[hole] = nodes[best];
            hole = best;
        }
        nodes[hole] = node;
    }
}

void EventQueue::Reserve(std::size_t count) {
    if (count <= _capacity) return;
    std::size_t capacity = std::max<std::size_t>({60, _capacity * 2, count});
    void* block = ::operator new ((capacity + Lead) * sizeof(Node), std::align_val_t{Line});
    Node* nodes = static_cast<Node*>(block) + Lead;
    if (_size != 0) std::memcpy(nodes, _nodes, _size * sizeof(Node));
    ::operator delete (_block, std::align_val_t{Line});
    _block = block;
    _nodes = nodes;
    _capacity = capacity;
}

void EventQueue::Place(Node node, const IJob* job) {
    double position = Position(node.key);
    if (position < static_cast<double>(_current + 1)) {
        SiftUp(_nodes, _size++, node);
    } else if (position < static_cast<double>(_current) + static_cast<double>(_ring.size())) {
        _ring[static_cast<std::size_t>(static_cast<std::int64_t>(position)) & (_ring.size() - 1)].push_back(
            {node, job});
        ++_ringCount;
    } else {
        _far.push_back(node);
        SiftUp(_far.data(), _far.size() - 1, node);
    }
}

// Moves the next buckets into the empty first heap. It allocates nothing, so that taking an event never
// fails.
void EventQueue::Refill() {
    if (_ringCount == 0 && _far.empty()) {
        _calendar = false;
        _tryBuckets = _bucketsFrom;
        return;
    }
    std::size_t passed = 0;
    while (_size == 0) {
        if (_ringCount == 0) {
            double position = Position(_far[0].key);
            if (!(position < 0x1p62)) {
                // Times beyond any bucket number are all that is left: back to the one heap, which takes
                // whatever comes next in its place.
                std::memcpy(_nodes, _far.data(), _far.size() * sizeof(Node));
                _size = _far.size();
                _far.clear();
                _calendar = false;
                _tryBuckets = std::max(_bucketsFrom, 2 * _size);
                Heapify(_nodes, _size);
                return;
            }
            // Straight to the bucket of the earliest far event.
            _current = std::max(_current, static_cast<std::int64_t>(position) - 1);
        }
        ++_current;
        std::vector<Later>& bucket = _ring[static_cast<std::size_t>(_current) & (_ring.size() - 1)];
        for (const Later& later : bucket) _nodes[_size++] = later.node;
        _ringCount -= bucket.size();
        bucket.clear();
        // Far events whose bucket this is.
        while (!_far.empty() && Position(_far[0].key) < static_cast<double>(_current + 1)) {
            _nodes[_size++] = _far[0];
            std::size_t size = _far.size();
            PopRoot(_far.data(), size);
            _far.resize(size);
        }
        if (_size == 0) ++passed;
    }
    Heapify(_nodes, _size);
    // Buckets that no longer fit the times are chosen again, once enough events have been taken to pay for
    // it; so are buckets whose numbers grew so large that a double no longer counts them exactly.
    bool misfit = passed > EmptyRun || _size > Overfull * _perBucket || _far.size() > Count() / 4 ||
                  2 * Count() > 3 * _tunedFor || _current > (std::int64_t{1} << 40);
    if (Count() < _bucketsFrom / 4 || (misfit && _sinceTuning > Count() / 4)) TryRetune();
}

void EventQueue::TryRetune() {
    try {
        Retune();
    } catch (const std::bad_alloc&) {
        // The buckets stay as they are; they only make the queue faster.
    }
}

// Allocates before it changes anything, so that a failure leaves the queue as it was.
void EventQueue::Retune() {
    _sinceTuning = 0;
    std::size_t count = Count();
    _tunedFor = count;
    if (count < _bucketsFrom) {
        Gather();
        _calendar = false;
        _tryBuckets = _bucketsFrom;
        Heapify(_nodes, _size);
        return;
    }
    // The width of a bucket from the spacing of the earliest events: the earliest and the k-th earliest time.
    std::vector<double> times;
    times.reserve(count);
    for (std::size_t segment = 0; segment < Segments(); ++segment) {
        for (std::size_t i = 0, size = SegmentSize(segment); i < size; ++i) {
            times.push_back(At(SegmentSlot(segment, i)).Time());
        }
    }
    std::size_t k = std::min(count - 1, 4 * _perBucket);
    std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(k), times.end());
    double kth = times[k];
    double first = *std::min_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(k));
    double width = (kth - first) / 4;
    double scale = 1 / width;
    if (!(width > 0) || !std::isfinite(width) || !std::isfinite(scale) || !std::isfinite(first)) {
        // The earliest events share their time, or are too far apart to split: one heap, until it doubles.
        Gather();
        _calendar = false;
        _tryBuckets = 2 * count;
        Heapify(_nodes, _size);
        return;
    }
    // Every bucket gets its room first.
    std::size_t buckets = std::bit_ceil(std::clamp<std::size_t>(2 * count / _perBucket, 256, 16384));
    std::vector<std::vector<Later>> ring(buckets);
    std::vector<std::size_t> sizes(buckets);
    std::size_t far = 0;
    auto bucketOf = [&](std::uint32_t slot) -> std::ptrdiff_t {
        double position = (At(slot).Time() + 0.0 - first) * scale;
        if (position < 1) return -1;
        if (position < static_cast<double>(buckets)) return static_cast<std::ptrdiff_t>(position);
        return -2;
    };
    for (std::size_t segment = 0; segment < Segments(); ++segment) {
        for (std::size_t i = 0, size = SegmentSize(segment); i < size; ++i) {
            std::ptrdiff_t bucket = bucketOf(SegmentSlot(segment, i));
            if (bucket >= 0) ++sizes[static_cast<std::size_t>(bucket)];
            if (bucket == -2) ++far;
        }
    }
    for (std::size_t i = 0; i < buckets; ++i) ring[i].reserve(sizes[i]);
    std::vector<Node> farNodes;
    farNodes.reserve(far + 1);
    // From here on nothing fails.
    Gather();
    std::size_t all = _size;
    _size = 0;
    _ringCount = 0;
    for (std::size_t i = 0; i < all; ++i) {
        Node node = _nodes[i];
        std::ptrdiff_t bucket = bucketOf(node.slot);
        if (bucket == -1) {
            _nodes[_size++] = node;
        } else if (bucket >= 0) {
            ring[static_cast<std::size_t>(bucket)].push_back({node, At(node.slot).Job().get()});
            ++_ringCount;
        } else {
            farNodes.push_back(node);
        }
    }
    _ring.swap(ring);
    _far.swap(farNodes);
    _calendar = true;
    _base = first;
    _scale = scale;
    _current = 0;
    Heapify(_nodes, _size);
    Heapify(_far.data(), _far.size());
}

// Moves every node into the first heap's array, unordered.
void EventQueue::Gather() {
    for (std::vector<Later>& bucket : _ring) {
        for (const Later& later : bucket) _nodes[_size++] = later.node;
        bucket.clear();
    }
    _ringCount = 0;
    if (!_far.empty()) std::memcpy(_nodes + _size, _far.data(), _far.size() * sizeof(Node));
    _size += _far.size();
    _far.clear();
}

void EventQueue::Rebuild() {
    Heapify(_nodes, _size);
    Heapify(_far.data(), _far.size());
    if (_calendar && _size == 0) Refill();
}

std::uint32_t EventQueue::SegmentSlot(std::size_t segment, std::size_t index) const {
    if (segment == 0) return _nodes[index].slot;
    if (segment <= _ring.size()) return _ring[segment - 1][index].node.slot;
    return _far[index].slot;
}

std::size_t EventQueue::SegmentSize(std::size_t segment) const {
    if (segment == 0) return _size;
    if (segment <= _ring.size()) return _ring[segment - 1].size();
    return _far.size();
}

void EventQueue::RemoveMin() {
    Settle();
    std::uint32_t slot = _nodes[0].slot;
    PopFirst();
    Forget(slot);
}

void EventQueue::Clear() {
    Settle();
    for (std::size_t segment = 0; segment < Segments(); ++segment) {
        for (std::size_t i = 0, size = SegmentSize(segment); i < size; ++i) Forget(SegmentSlot(segment, i));
    }
    _size = 0;
    for (std::vector<Later>& bucket : _ring) bucket.clear();
    _ringCount = 0;
    _far.clear();
    _calendar = false;
    _tryBuckets = _bucketsFrom;
}

inline void EventQueue::Warm(std::uint32_t slot, const IJob* job) const {
    const char* event = reinterpret_cast<const char*>(&At(slot));
    __builtin_prefetch(event, 1, 3);
    __builtin_prefetch(event + sizeof(SchedulableEvent) - 1, 1, 3);
    if (job != nullptr) WarmJob(reinterpret_cast<const char*>(job));
}

void EventQueue::Warm() {
    // The earliest event's own slot was warmed before; its job is warmed now.
    if (const IJob* job = At(_nodes[0].slot).Job().get()) WarmJob(reinterpret_cast<const char*>(job));
    if (_size >= 2) {
        // The root's earliest child follows it unless the running job queues something earlier.
        std::size_t next = 1;
        for (std::size_t child = 2; child <= 4 && child < _size; ++child) {
            if (_nodes[child].key < _nodes[next].key) next = child;
        }
        Warm(_nodes[next].slot, nullptr);
    }
    if (!_calendar) return;
    // One event of the next buckets, in the order they will come into the heap: a bucket's worth ahead.
    if (_warmBucket <= _current) {
        _warmBucket = _current + 1;
        _warmIndex = 0;
    }
    for (int look = 0; look < 4 && _warmBucket < _current + static_cast<std::int64_t>(_ring.size()); ++look) {
        const std::vector<Later>& bucket = _ring[static_cast<std::size_t>(_warmBucket) & (_ring.size() - 1)];
        if (_warmIndex < bucket.size()) {
            const Later& later = bucket[_warmIndex++];
            Warm(later.node.slot, later.job);
            return;
        }
        ++_warmBucket;
        _warmIndex = 0;
    }
}

}  // namespace Zyvo::Simulator::Engine::detail
