#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "core/Error.hpp"
#include "portal/WebRequest.hpp"
#include "portal/xapi/Statement.hpp"

namespace Zyvo::Portal {

// The outbox of the learning record store: statements go out one at a time, in the order queued, each to the
// address it was queued for; a statement goes out only after the previous request has ended.
//
// No learning record is lost and none is stored twice. A statement gets its "id" when it enters, so a
// repeated send is one statement at the store. Only a 2xx answer delivers it; a statement whose attempts all
// failed (no connection, a time-out, 5xx, a redirect, 408, 429) stays at the head and is tried again after a
// growing pause; only another 4xx answer drops it, with an error line. With a file, the outbox is kept there:
// every change replaces the file atomically, and a new outbox on the same file first sends, in their order,
// the statements an earlier run left unsent (at quit, or in a crash).
//
// Limits: at most MaxStatements statements and MaxFileBytes bytes of them; a statement past either is refused
// with an error line (its callback reports it not delivered). The whole file is written at every change, so
// the limits also bound that work while the store is away. A file past the byte limit, or one that cannot
// be read, is set aside beside itself (".unreadable") with an error line and the outbox starts empty.
//
// Main thread only. Create it with std::make_shared: requests in flight and pauses keep it alive.
class PortalStatementQueue : public std::enable_shared_from_this<PortalStatementQueue> {
public:
    static constexpr int Attempts = 3;
    static constexpr int Timeout = 4;
    static constexpr std::size_t MaxStatements = 1000;
    static constexpr std::size_t MaxFileBytes = 2 * 1024 * 1024;
    // Called once when the statement has left the outbox: true when the store took it, false when it was
    // refused (by the store, or by the outbox's limits).
    using Delivered = std::function<void(bool accepted)>;

    // An outbox in memory whose statements go to this address.
    explicit PortalStatementQueue(std::string portalXAPIURL);
    // Kept in `file` as well, reading what an earlier run left there; no address of its own (statements name
    // theirs). What was read goes out at the first TrySendNextFromQueue; Open does both.
    explicit PortalStatementQueue(std::filesystem::path file);
    static std::shared_ptr<PortalStatementQueue> Open(std::filesystem::path file);
    virtual ~PortalStatementQueue() = default;

    // To this outbox's own address.
    virtual void QueueForSending(Xapi::Statement statement);
    // To `url`; the statement's id is fixed here.
    void QueueForSending(Xapi::Statement statement, std::string url, Delivered delivered = nullptr);
    virtual void TrySendNextFromQueue();
    // POSTs one statement to the address the head of the outbox was queued for.
    virtual void SendMessage(const Xapi::Statement& statement);
    void OnRestCallFinished(const WebRequest& request);

    bool AllowedToSend() const;
    void SetAllowedToSend(bool allowed);

    // Statements not yet taken by the store, the one in flight included.
    std::size_t Pending() const;
    const std::string& Url() const { return _portalXAPIURL; }
    const std::filesystem::path& File() const { return _file; }
    // The pause before the first retry of a statement, doubled for each further one up to the maximum
    // (seconds of real time).
    void SetRetryDelays(double first, double maximum);
    // Lowers the limits on what the outbox holds (they never rise above MaxStatements and MaxFileBytes).
    void SetLimits(std::size_t statements, std::size_t bytes);

private:
    struct Entry {
        std::string url;
        Xapi::Statement statement;
        std::string text;  // the statement's JSON, as sent and kept
        Delivered delivered;
    };

    void Load();
    // One statement of the kept file; what is wrong with it otherwise.
    static std::expected<Entry, Error> ReadEntry(const Xapi::Json& item);
    void Save();
    void RetryLater();
    // Removes the head and reports it; the lock is held.
    Entry PopHead();
    static void Report(const Entry& entry, bool accepted);

    std::string _portalXAPIURL;
    std::filesystem::path _file;
    // The head stays here while it is in flight or waiting for its retry.
    std::deque<Entry> _StatementgQueue;
    std::size_t _bytes = 0;
    bool _allowed2Send = true;
    bool _saveFailed = false;
    std::size_t _maxStatements = MaxStatements;
    std::size_t _maxBytes = MaxFileBytes;
    mutable std::recursive_mutex mySendingLock;
    double _firstRetryDelay = 1.0;
    double _maximumRetryDelay = 60.0;
    double _nextRetryDelay = 1.0;
};

}  // namespace Zyvo::Portal
