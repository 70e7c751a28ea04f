#pragma once

namespace Zyvo::Util::Messages {

// The base of a project's dispatcher, which offers one event per telegram type and to which each record's
// Publish hands itself. The base has no events.
class MessageDispatcher {
public:
    virtual ~MessageDispatcher() = default;
};

}  // namespace Zyvo::Util::Messages
