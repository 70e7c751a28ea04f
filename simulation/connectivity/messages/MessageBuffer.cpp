#include "simulation/connectivity/messages/MessageBuffer.hpp"

namespace Zyvo::Util::Messages {

void MessageBuffer::Add(std::span<const std::uint8_t> data) { Add(data, nullptr); }

void MessageBuffer::Add(std::span<const std::uint8_t> data, RecordPtr parent) {
    MessageQueue.insert(MessageQueue.end(), data.begin(), data.end());
    PublishBufferUpdate(parent);
}

int MessageBuffer::size() const { return static_cast<int>(MessageQueue.size() - _head); }

ByteArray MessageBuffer::GetData() const {
    return ByteArray(MessageQueue.begin() + static_cast<std::ptrdiff_t>(_head), MessageQueue.end());
}

std::span<const std::uint8_t> MessageBuffer::View() const {
    return std::span<const std::uint8_t>(MessageQueue).subspan(_head);
}

void MessageBuffer::RemoveData(int n) {
    if (n > 0) {
        _head += std::min(static_cast<std::size_t>(n), MessageQueue.size() - _head);
        if (_head == MessageQueue.size()) {
            MessageQueue.clear();
            _head = 0;
        } else if (_head > 4096 && _head * 2 > MessageQueue.size()) {
            MessageQueue.erase(MessageQueue.begin(),
                               MessageQueue.begin() + static_cast<std::ptrdiff_t>(_head));
            _head = 0;
        }
    }
    PublishBufferUpdate(nullptr);
}

void MessageBuffer::PublishBufferUpdate(const RecordPtr& parent) {
    if (callStackCounter > 0) {
        if (size() > 0 && !BufferChanged.Empty()) _pending.push_back(parent);
        return;
    }
    if (size() == 0 || BufferChanged.Empty()) return;
    struct Running {
        MessageBuffer& buffer;
        explicit Running(MessageBuffer& b) : buffer(b) { buffer.callStackCounter = 1; }
        ~Running() {
            buffer.callStackCounter = 0;
            buffer._pending.clear();
        }
    } running(*this);
    BufferChanged.Raise(*this, parent);
    for (;;) {
        while (!_pending.empty()) {
            RecordPtr next = std::move(_pending.front());
            _pending.pop_front();
            BufferChanged.Raise(*this, next);
        }
        if (BufferChanged.Empty()) break;
        BufferChanged.Raise(*this, nullptr);
        if (_pending.empty()) break;
    }
}

}  // namespace Zyvo::Util::Messages
