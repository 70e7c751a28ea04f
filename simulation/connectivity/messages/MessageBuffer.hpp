#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "core/Event.hpp"
#include "simulation/connectivity/messages/BaseMessageDataStructure.hpp"
#include "simulation/connectivity/messages/FieldValue.hpp"

namespace Zyvo::Util::Messages {

// Collects received bytes and tells its subscribers about every change. Bytes are added, and parsed, on one
// thread at a time: the notification runs on the thread that adds.
//
// A subscriber that removes bytes from inside its notification does not nest another one: the change is
// queued and worked off by the notification already running, in order, so that a burst of any size takes
// constant stack. The first raise of a notification carries the parent given to Add, later ones none, and
// every notification ends with one raise more, whatever the buffer holds then.
class MessageBuffer {
public:
    virtual ~MessageBuffer() = default;

    // (buffer, parent): parent is the record the bytes came out of, or null.
    Zyvo::Event<MessageBuffer&, const RecordPtr&> BufferChanged;

    virtual void Add(std::span<const std::uint8_t> data);
    virtual void Add(std::span<const std::uint8_t> data, RecordPtr parent);
    virtual int size() const;
    // A copy of the buffered bytes, oldest first.
    virtual ByteArray GetData() const;
    // Removes up to n bytes from the front, then notifies.
    virtual void RemoveData(int n);

    // The buffered bytes without a copy; valid until the buffer next changes.
    std::span<const std::uint8_t> View() const;
    void ClearEvents() { BufferChanged.Clear(); }

    int System() const { return _system; }
    void SetSystem(int value) { _system = value; }
    int SenderID() const { return _senderID; }
    void SetSenderID(int value) { _senderID = value; }

protected:
    void PublishBufferUpdate(const RecordPtr& parent);

private:
    int callStackCounter = 0;
    int _system = 0;
    int _senderID = 0;
    // The bytes from _head on; the front is dropped lazily so that removing is cheap.
    std::vector<std::uint8_t> MessageQueue;
    std::size_t _head = 0;
    std::deque<RecordPtr> _pending;
};

}  // namespace Zyvo::Util::Messages
