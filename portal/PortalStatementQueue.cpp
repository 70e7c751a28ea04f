#include "portal/PortalStatementQueue.hpp"

#include <algorithm>

#include "core/TextForm.hpp"
#include "engine/Time.hpp"
#include "portal/PortalHost.hpp"
#include "portal/RestCallHelper.hpp"
#include "portal/XapiStatementFactory.hpp"

namespace Zyvo::Portal {
namespace {

// The store refused the statement itself; sending it again cannot help.
bool IsRefusal(const WebRequest& request) {
    long code = request.ResponseCode();
    return request.Outcome() == WebRequestOutcome::ProtocolError && code >= 400 && code < 500 && code != 408 &&
           code != 429;
}

std::string IdText(const Xapi::Statement& statement) { return statement.id ? statement.id->ToString() : "?"; }

}  // namespace

PortalStatementQueue::PortalStatementQueue(std::string portalXAPIURL) : _portalXAPIURL(std::move(portalXAPIURL)) {}

void PortalStatementQueue::QueueForSending(Xapi::Statement statement) {
    if (!statement.id) statement.id = Guid::NewGuid();
    {
        std::lock_guard guard(mySendingLock);
        _StatementgQueue.push_back(std::move(statement));
    }
    TrySendNextFromQueue();
}

void PortalStatementQueue::TrySendNextFromQueue() {
    std::lock_guard guard(mySendingLock);
    while (true) {
        if (!_allowed2Send) {
            LogInfo("{SendNextFromQueue} waiting.");
            return;
        }
        if (_StatementgQueue.empty()) return;
        _allowed2Send = false;
        const Xapi::Statement& head = _StatementgQueue.front();
        std::string line = "{SendNextFromQueue} sending verb {";
        line.append(head.verb.id).append("} at: ").append(XapiStatementFactory::Now());
        LogInfo(line);
        try {
            SendMessage(head);
            return;
        } catch (const std::exception& error) {
            // A statement that cannot be sent now never can; the ones behind it go on.
            LogError("Dropping statement " + IdText(head) + ": it could not be sent.");
            LogException(error);
            _StatementgQueue.pop_front();
            _allowed2Send = true;
        }
    }
}

void PortalStatementQueue::SendMessage(const Xapi::Statement& statement) {
    std::weak_ptr<PortalStatementQueue> self = weak_from_this();
    if (self.expired()) throw InvalidOperationException("A statement queue must be owned by a shared pointer.");
    std::shared_ptr<PortalStatementQueue> keep = shared_from_this();
    RestCallHelper::SendPostRequest(
        _portalXAPIURL, statement.ToJsonArrayText(),
        [keep](const WebRequest& request) { keep->OnRestCallFinished(request); }, Attempts, Timeout);
}

void PortalStatementQueue::OnRestCallFinished(const WebRequest& request) {
    std::lock_guard guard(mySendingLock);
    if (_allowed2Send || _StatementgQueue.empty()) return;
    if (request.Outcome() == WebRequestOutcome::Success) {
        _StatementgQueue.pop_front();
        _nextRetryDelay = _firstRetryDelay;
    } else if (IsRefusal(request)) {
        LogError("Dropping statement " + IdText(_StatementgQueue.front()) + ": the learning record store refused it (" +
                 std::to_string(request.ResponseCode()) + ").");
        _StatementgQueue.pop_front();
        _nextRetryDelay = _firstRetryDelay;
    } else {
        RetryLater();
        return;
    }
    _allowed2Send = true;
    TrySendNextFromQueue();
}

void PortalStatementQueue::RetryLater() {
    double delay = _nextRetryDelay;
    _nextRetryDelay = std::min(_nextRetryDelay * 2, _maximumRetryDelay);
    LogWarning("Statement " + IdText(_StatementgQueue.front()) + " was not delivered; trying again in " +
               ToText(delay) + " s.");
    double due = Engine::Time::realtimeSinceStartup() + delay;
    std::shared_ptr<PortalStatementQueue> keep = shared_from_this();
    try {
        PortalHost().EveryFrame([keep, due] {
            if (Engine::Time::realtimeSinceStartup() < due) return true;
            keep->SetAllowedToSend(true);
            return false;
        });
    } catch (const std::exception& error) {
        LogException(error);
    }
}

void PortalStatementQueue::SetAllowedToSend(bool allowed) {
    {
        std::lock_guard guard(mySendingLock);
        if (allowed == _allowed2Send) return;
        _allowed2Send = allowed;
    }
    if (allowed) TrySendNextFromQueue();
}

std::size_t PortalStatementQueue::Pending() const {
    std::lock_guard guard(mySendingLock);
    return _StatementgQueue.size();
}

void PortalStatementQueue::SetRetryDelays(double first, double maximum) {
    std::lock_guard guard(mySendingLock);
    _firstRetryDelay = std::max(0.0, first);
    _maximumRetryDelay = std::max(_firstRetryDelay, maximum);
    _nextRetryDelay = _firstRetryDelay;
}

}  // namespace Zyvo::Portal
