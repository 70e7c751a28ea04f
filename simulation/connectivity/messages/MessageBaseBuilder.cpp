#include "simulation/connectivity/messages/MessageBaseBuilder.hpp"

#include "core/Exceptions.hpp"
#include "simulation/connectivity/messages/NrbfRecordWriter.hpp"
#include "simulation/kernel/KernelLog.hpp"

namespace Zyvo::Util::Messages {

MessageBaseBuilder::~MessageBaseBuilder() {
    if (_messageBuffer) _messageBuffer->BufferChanged.RemoveAll(this);
    if (bufferStream) bufferStream->flush();
}

void MessageBaseBuilder::Dispose() {
    if (!bufferStream) return;
    bufferStream->flush();
    bufferStream.reset();
}

void MessageBaseBuilder::Init() {
    messageHandlers.clear();
    InitDispatcher();
    InitMessageBuffer();
    InitReceivers();
    InitHandlers();
    InitBufferChecker();
    InitReportBuffer();
}

void MessageBaseBuilder::InitDispatcher() { _messageDispatcher = std::make_shared<MessageDispatcher>(); }

void MessageBaseBuilder::InitMessageBuffer() {
    _messageBuffer = std::make_shared<MessageBuffer>();
    _messageBuffer->BufferChanged.Add(this, "handleEvent_BufferGotChanged",
                                      [this](MessageBuffer& buffer, const RecordPtr& parent) {
                                          handleEvent_BufferGotChanged(buffer, parent);
                                      });
}

void MessageBaseBuilder::addIMessageHandler(std::shared_ptr<IMessageHandler> handler) {
    if (handler) messageHandlers.push_back(std::move(handler));
}

void MessageBaseBuilder::SetMaxTelegramLength(int value) {
    if (value < 1) {
        throw Zyvo::ArgumentOutOfRangeException::For("value",
                                                     "The longest telegram must be at least 1 byte.");
    }
    _maxTelegramLength = value;
}

void MessageBaseBuilder::fixBuffer(MessageBuffer&) { _messageBuffer->RemoveData(1); }

void MessageBaseBuilder::Resynchronise(MessageBuffer& buffer, std::span<const std::uint8_t> data,
                                       std::size_t from) {
    std::size_t skip = std::min(from, data.size());
    while (skip < data.size()) {
        std::span<const std::uint8_t> rest = data.subspan(skip);
        bool candidate = false;
        for (const std::shared_ptr<IMessageHandler>& handler : messageHandlers) {
            if (handler->CanBeginWith(rest)) {
                candidate = true;
                break;
            }
        }
        if (candidate) break;
        ++skip;
    }
    _droppedBytes += skip;
    if (skip == 1) {
        fixBuffer(buffer);
    } else {
        _messageBuffer->RemoveData(static_cast<int>(skip));
    }
}

void MessageBaseBuilder::handleEvent_BufferGotChanged(MessageBuffer& buffer, const RecordPtr& parent) {
    std::span<const std::uint8_t> data = buffer.View();
    if (!validator) throw Zyvo::InvalidOperationException("The builder has no buffer validator.");
    if (!validator->IsBufferOK(data)) {
        ++_droppedBytes;
        fixBuffer(buffer);
        return;
    }
    const auto longest = static_cast<std::size_t>(_maxTelegramLength);
    bool accepted = false;
    bool overlong = false;
    int size = 0;
    for (const std::shared_ptr<IMessageHandler>& handler : messageHandlers) {
        if (!handler->IsPartialMessage(data)) continue;
        RecordPtr record;
        int length = handler->GetMessage(data, record);
        // Complete and longer, or not complete with as many bytes as a telegram may have.
        if (length > 0 ? static_cast<std::size_t>(length) > longest : data.size() >= longest) {
            overlong = true;
            continue;
        }
        accepted = true;
        size = length;
        if (size > 0 && record) {
            record->parent = parent;
            record->Publish(*_messageDispatcher, buffer);
            if (bufferStream) {
                record->publishingTime = _clock->LocalNow();
                WriteNrbfRecord(*bufferStream, *record);
            }
        }
        break;
    }
    if (accepted) {
        if (size > 0) _messageBuffer->RemoveData(size);
        return;
    }
    if (overlong) {
        ++_overlongTelegrams;
        Zyvo::Simulator::KernelLog::ErrorLog("Dropped a telegram longer than " + std::to_string(longest) +
                                             " bytes");
        Resynchronise(buffer, data, longest);
        return;
    }
    Resynchronise(buffer, data, 1);
}

}  // namespace Zyvo::Util::Messages
