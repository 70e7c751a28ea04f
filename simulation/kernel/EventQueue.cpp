/*
 * Keeps scheduled events in a heap with four children per node, earliest first. The heap moves
 * only small nodes of time key, priority and slot number, while the events stay in chunked slots
 * whose addresses do not change. Add builds the event in a free slot and lets Insert place its
 * node; removal takes the node out and returns the slot to a free list. Each job also counts its
 * queued events, so that Holds can skip its search when there are none.
 */
#include "simulation/kernel/EventQueue.hpp"

#include <cstring>
#include <new>

#include "core/Exceptions.hpp"
#include "simulation/kernel/Sequence.hpp"

namespace Zyvo::Simulator::Engine {

namespace {
// With 16-byte nodes, Lead is 64 / 16 - 1 = 3: node 0 starts at byte 48 of the block and nodes 1
// to 4 fill bytes 64 to 127.
constexpr std::size_t Line = 64;
// Nodes in front of the first group, so that nodes 4i+1 .. 4i+4 start on a line.
constexpr std::size_t Lead = Line / 16 - 1;
}  // namespace

// Takes the earliest event off the heap but keeps it alive in its slot until destruction. The
// queue must not be empty, and nested objects must be destroyed in reverse order, since _taken is
// a stack linked through _below.
EventQueue::Taken::Taken(EventQueue& queue) : _queue(queue), _slot(queue._nodes[0].slot), _below(queue._taken) {
    queue.PopRoot();
    if (IJob* job = queue.At(_slot).Job().get()) --job->_queued;
    queue._taken = this;
}

EventQueue::Taken::~Taken() {
    _queue._taken = _below;
    _queue.Release(_slot);
}

EventQueue::~EventQueue() {
    Clear();
    ::operator delete(_block, std::align_val_t{Line});
}

bool EventQueue::TieBefore(const Node& a, const Node& b) const {
    if (a.priority != b.priority) return a.priority > b.priority;
    return SchedulableEvent::Before(At(a.slot), At(b.slot));
}

std::size_t EventQueue::EarliestOf(std::size_t first, std::size_t count) const {
    std::size_t best = first;
    for (std::size_t i = first + 1; i < first + count; ++i) {
        if (Before(_nodes[i], _nodes[best])) best = i;
    }
    return best;
}

void EventQueue::Duplicate() { throw ArgumentException("An entry with the same key already exists."); }

void EventQueue::Add(SchedulableEvent event) {
    Refuse(event.Job().get(), event.Time(), event.Priority());
    std::uint32_t slot = FreeSlot();
    std::construct_at(&At(slot), std::move(event));
    Insert(slot);
}

void EventQueue::Add(double time, std::shared_ptr<IJob> job, std::int32_t priority) {
    auto order = static_cast<std::int64_t>(Sequence<SchedulableEvent>::Next());
    Refuse(job.get(), time, priority);
    std::uint32_t slot = FreeSlot();
    std::construct_at(&At(slot), SchedulableEvent(time, std::move(job), priority, order));
    Insert(slot);
}

// Taken events are checked first, because they have left both the heap and the job's count. A
// count of zero then spares the scan over the nodes.
bool EventQueue::Holds(const IJob& job, double time, std::int32_t priority) const {
    std::uint64_t identity = job.JobIdentity();
    for (const Taken* taken = _taken; taken != nullptr; taken = taken->_below) {
        if (At(taken->_slot).Is(identity, time, priority)) return true;
    }
    if (job._queued == 0) return false;
    for (std::size_t i = 0; i < _size; ++i) {
        if (At(_nodes[i].slot).Is(identity, time, priority)) return true;
    }
    return false;
}

std::uint32_t EventQueue::FreeSlot() {
    // Room for the node is made here, so Insert itself never allocates.
    if (_size == _capacity) Reserve(_size + 1);
    if (_free == NoSlot) {
        if (_slots % ChunkSize == 0) _chunks.push_back(std::make_unique<Slot[]>(ChunkSize));
        _chunks.back()[_slots % ChunkSize].nextFree = NoSlot;
        _free = _slots++;
    }
    std::uint32_t index = _free;
    _free = _chunks[index >> ChunkBits][index & (ChunkSize - 1)].nextFree;
    return index;
}

// The slot holds the new event; room for its node is reserved.
void EventQueue::Insert(std::uint32_t slot) {
    const SchedulableEvent& event = At(slot);
    if (IJob* job = event.Job().get()) ++job->_queued;
    Node node{TimeKey(event.Time()), event.Priority(), slot};
    std::size_t hole = _size++;
    while (hole > 0) {
        // The parent of node 9 is (9 - 1) / 4 = 2; later parents move down into the hole until the
        // new node fits.
        std::size_t parent = (hole - 1) / 4;
        if (!Before(node, _nodes[parent])) break;
        _nodes[hole] = _nodes[parent];
        hole = parent;
    }
    _nodes[hole] = node;
}

void EventQueue::Release(std::uint32_t index) {
    Slot& slot = _chunks[index >> ChunkBits][index & (ChunkSize - 1)];
    std::destroy_at(&slot.event);
    slot.nextFree = _free;
    _free = index;
}

void EventQueue::Forget(std::uint32_t slot) {
    // Lowered before Release, which destroys the event and with it the pointer to the job.
    if (IJob* job = At(slot).Job().get()) --job->_queued;
    Release(slot);
}

void EventQueue::PopRoot() {
    Node last = _nodes[--_size];
    if (_size == 0) return;
    // The hole left at the root sinks along the earlier children to the bottom, and the last node rises
    // from there: fewer comparisons than sinking the last node from the top.
    Node* nodes = _nodes;
    std::size_t size = _size;
    std::size_t hole = 0;
    for (;;) {
        std::size_t first = 4 * hole + 1;
        std::size_t best;
        // With 10 nodes left, the hole at 0 has children 1 to 4; at 2 it has only child 9, which
        // the partial case handles; at 9 the first child would be 37, so the descent ends.
        if (first + 4 <= size) {
            best = EarliestOfFour(first);
        } else if (first < size) {
            best = EarliestOf(first, size - first);
        } else {
            break;
        }
        nodes[hole] = nodes[best];
        hole = best;
    }
    while (hole > 0) {
        std::size_t parent = (hole - 1) / 4;
        if (!Before(last, nodes[parent])) break;
        nodes[hole] = nodes[parent];
        hole = parent;
    }
    nodes[hole] = last;
}

void EventQueue::Heapify() {
    if (_size < 2) return;
    // Starts at the last node with a child: for 10 nodes (10 - 2) / 4 = 2, the parent of node 9.
    // Leaves need no work.
    for (std::size_t start = (_size - 2) / 4 + 1; start-- > 0;) {
        Node node = _nodes[start];
        std::size_t hole = start;
        for (;;) {
            std::size_t first = 4 * hole + 1;
            if (first >= _size) break;
            std::size_t best = EarliestOf(first, first + 4 <= _size ? 4 : _size - first);
            if (!Before(_nodes[best], node)) break;
            _nodes[hole] = _nodes[best];
            hole = best;
        }
        _nodes[hole] = node;
    }
}

void EventQueue::Reserve(std::size_t count) {
    if (count <= _capacity) return;
    std::size_t capacity = _capacity < 60 ? 60 : _capacity * 2;
    void* block = ::operator new((capacity + Lead) * sizeof(Node), std::align_val_t{Line});
    Node* nodes = static_cast<Node*>(block) + Lead;
    // The old block is freed only after the copy, and a failing allocation leaves the queue as it
    // was.
    if (_size != 0) std::memcpy(nodes, _nodes, _size * sizeof(Node));
    ::operator delete(_block, std::align_val_t{Line});
    _block = block;
    _nodes = nodes;
    _capacity = capacity;
}

void EventQueue::RemoveMin() {
    // Read first, because PopRoot overwrites the root node.
    std::uint32_t slot = _nodes[0].slot;
    PopRoot();
    Forget(slot);
}

void EventQueue::Clear() {
    std::size_t size = _size;
    _size = 0;
    for (std::size_t i = 0; i < size; ++i) Forget(_nodes[i].slot);
}

void EventQueue::Prefetch() const {
    if (_size == 0) return;
    // The job, with the shared block of make_shared in front of it.
    if (const IJob* job = At(_nodes[0].slot).Job().get()) {
        const char* at = reinterpret_cast<const char*>(job);
        for (int offset = -128; offset < 192; offset += static_cast<int>(Line)) __builtin_prefetch(at + offset, 1, 3);
    }
    if (_size < 2) return;
    // The root's earliest child follows it unless the running job queues something earlier.
    std::size_t next = 1;
    // Only time keys are compared; a wrong guess on a tie merely loads an event that is not needed
    // yet.
    for (std::size_t child = 2; child <= 4 && child < _size; ++child) {
        if (_nodes[child].key < _nodes[next].key) next = child;
    }
    const char* event = reinterpret_cast<const char*>(&At(_nodes[next].slot));
    __builtin_prefetch(event, 1, 3);
    // An event can straddle two lines, so its last byte is fetched as well.
    __builtin_prefetch(event + sizeof(SchedulableEvent) - 1, 1, 3);
}

}  // namespace Zyvo::Simulator::Engine
