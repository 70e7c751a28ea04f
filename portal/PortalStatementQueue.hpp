#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "portal/WebRequest.hpp"
#include "portal/xapi/Statement.hpp"

namespace Zyvo::Portal {

// Sends a session's statements to the learning record store one at a time, in the order queued; a statement
// goes out only after the previous request has ended. No learning record is lost to a network blip: a
// statement whose attempts all failed stays at the head and is tried again after a growing pause; only an
// answer 4xx other than 408 and 429 drops it, with an error line. Every statement gets an "id" when it
// enters the queue, so a repeated send is recognised by the store. Main thread only; create it with
// std::make_shared, since requests in flight and pauses keep the queue alive until it has drained.
class PortalStatementQueue : public std::enable_shared_from_this<PortalStatementQueue> {
public:
    static constexpr int Attempts = 3;
    static constexpr int Timeout = 4;

    explicit PortalStatementQueue(std::string portalXAPIURL);
    virtual ~PortalStatementQueue() = default;

    virtual void QueueForSending(Xapi::Statement statement);
    virtual void TrySendNextFromQueue();
    virtual void SendMessage(const Xapi::Statement& statement);
    void OnRestCallFinished(const WebRequest& request);

    bool AllowedToSend() const { return _allowed2Send; }
    void SetAllowedToSend(bool allowed);

    // Statements not yet accepted by the store, the one in flight included.
    std::size_t Pending() const;
    const std::string& Url() const { return _portalXAPIURL; }
    // The pause before the first retry of a statement, doubled for each further one up to the maximum
    // (seconds of the engine's real time).
    void SetRetryDelays(double first, double maximum);

private:
    void RetryLater();

    std::string _portalXAPIURL;
    // The head stays here while it is in flight or waiting for its retry.
    std::deque<Xapi::Statement> _StatementgQueue;
    bool _allowed2Send = true;
    mutable std::recursive_mutex mySendingLock;
    double _firstRetryDelay = 1.0;
    double _maximumRetryDelay = 60.0;
    double _nextRetryDelay = 1.0;
};

}  // namespace Zyvo::Portal
