#pragma once

#include <memory>
#include <ostream>
#include <vector>

#include "core/WallClock.hpp"
#include "simulation/connectivity/messages/IMessageHandler.hpp"
#include "simulation/connectivity/messages/MessageBuffer.hpp"
#include "simulation/connectivity/messages/MessageBufferValidators.hpp"
#include "simulation/connectivity/messages/MessageDispatcher.hpp"

namespace Zyvo::Util::Messages {

// Cuts the bytes of its buffer into telegrams: on every change it asks its handlers, in order, whether the
// bytes begin a telegram of their type; the first that says yes parses it, the record is published through
// the dispatcher (and recorded when a recording is open) and its bytes leave the buffer.
//
// When no handler accepts, the receiver resynchronises: it drops the first byte and every byte after it
// that no handler can begin a telegram with (IMessageHandler::CanBeginWith), in one step; fixBuffer is
// called when that is the first byte alone. A telegram longer than MaxTelegramLength is not one: a handler
// that has taken that many bytes without completing its telegram, or would take more, is passed over, and
// when no other accepts, those bytes are dropped as one over-long telegram (counted and logged). So a
// telegram that never ends holds neither the memory nor the later telegrams.
//
// Subclass per device or project and make builders with Create<Derived>(...), which runs Init after the
// derived constructor, so the Init steps may use what that constructor set up.
class MessageBaseBuilder {
public:
    template <class Derived, class... Args>
    static std::shared_ptr<Derived> Create(Args&&... args) {
        auto builder = std::make_shared<Derived>(std::forward<Args>(args)...);
        builder->Init();
        return builder;
    }

    virtual ~MessageBaseBuilder();
    MessageBaseBuilder(const MessageBaseBuilder&) = delete;
    MessageBaseBuilder& operator=(const MessageBaseBuilder&) = delete;

    // Closes the recording.
    virtual void Dispose();
    // Creates the handler list, then InitDispatcher, InitMessageBuffer, InitReceivers, InitHandlers,
    // InitBufferChecker and InitReportBuffer.
    virtual void Init();

    MessageBuffer& messageBuffer() const { return *_messageBuffer; }
    MessageDispatcher& messageDispatcher() const { return *_messageDispatcher; }
    // Handlers are asked in the order added; null is ignored.
    void addIMessageHandler(std::shared_ptr<IMessageHandler> handler);
    // The clock of the recording's time stamps.
    void SetClock(Zyvo::WallClock& clock) { _clock = &clock; }

    static constexpr int DefaultMaxTelegramLength = 65536;
    int MaxTelegramLength() const { return _maxTelegramLength; }
    // At least 1; an ArgumentOutOfRangeException otherwise.
    void SetMaxTelegramLength(int value);
    // Telegrams dropped for their length, and all bytes dropped to resynchronise (theirs included).
    std::uint64_t OverlongTelegrams() const { return _overlongTelegrams; }
    std::uint64_t DroppedBytes() const { return _droppedBytes; }

protected:
    MessageBaseBuilder() = default;

    // Connects the data sources to messageBuffer().Add.
    virtual void InitReceivers() = 0;
    // Registers the telegram types with addIMessageHandler.
    virtual void InitHandlers() = 0;
    // Sets validator; the builder cannot parse without one.
    virtual void InitBufferChecker() = 0;
    // Opens bufferStream when received records are to be recorded.
    virtual void InitReportBuffer() = 0;
    // A plain dispatcher; a project installs its generated one here.
    virtual void InitDispatcher();
    virtual void InitMessageBuffer();
    // Drops one byte from the front of the buffer.
    virtual void fixBuffer(MessageBuffer& buffer);

    void handleEvent_BufferGotChanged(MessageBuffer& buffer, const RecordPtr& parent);

    std::vector<std::shared_ptr<IMessageHandler>> messageHandlers;
    // The recording: each published record is appended in the object-graph stream format.
    std::unique_ptr<std::ostream> bufferStream;
    std::shared_ptr<IMessageBufferValidator> validator;
    std::shared_ptr<MessageBuffer> _messageBuffer;
    std::shared_ptr<MessageDispatcher> _messageDispatcher;

private:
    // Drops bytes from the front up to the next byte, from the given one on, that a telegram can begin with.
    void Resynchronise(MessageBuffer& buffer, std::span<const std::uint8_t> data, std::size_t from);

    Zyvo::WallClock* _clock = &Zyvo::WallClock::System();
    int _maxTelegramLength = DefaultMaxTelegramLength;
    std::uint64_t _overlongTelegrams = 0;
    std::uint64_t _droppedBytes = 0;
};

}  // namespace Zyvo::Util::Messages
