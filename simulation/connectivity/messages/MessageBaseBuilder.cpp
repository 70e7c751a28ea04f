#include "simulation/connectivity/messages/MessageBaseBuilder.hpp"

#include "core/Exceptions.hpp"
#include "simulation/connectivity/messages/NrbfRecordWriter.hpp"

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

void MessageBaseBuilder::fixBuffer(MessageBuffer&) { _messageBuffer->RemoveData(1); }

void MessageBaseBuilder::handleEvent_BufferGotChanged(MessageBuffer& buffer, const RecordPtr& parent) {
    std::span<const std::uint8_t> data = buffer.View();
    if (!validator) throw Zyvo::InvalidOperationException("The builder has no buffer validator.");
    if (!validator->IsBufferOK(data)) {
        fixBuffer(buffer);
        return;
    }
    bool accepted = false;
    int size = 0;
    for (const std::shared_ptr<IMessageHandler>& handler : messageHandlers) {
        if (!handler->IsPartialMessage(data)) continue;
        accepted = true;
        RecordPtr record;
        size = handler->GetMessage(data, record);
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
    if (accepted && size > 0) _messageBuffer->RemoveData(size);
    if (!accepted) fixBuffer(buffer);
}

}  // namespace Zyvo::Util::Messages
