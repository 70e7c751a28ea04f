#include "portal/PortalStatementQueue.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "core/TextForm.hpp"
#include "portal/PortalHost.hpp"
#include "portal/RestCallHelper.hpp"
#include "portal/UrlText.hpp"
#include "portal/XapiStatementFactory.hpp"

namespace Zyvo::Portal {
namespace {

using Xapi::Json;
using Clock = std::chrono::steady_clock;

// Deeper than any statement this client writes; the kept file's values are read no deeper.
constexpr int MaxFileDepth = 128;

// The store refused the statement itself; sending it again cannot help.
bool IsRefusal(const WebRequest& request) {
    long code = request.ResponseCode();
    return request.Outcome() == WebRequestOutcome::ProtocolError && code >= 400 && code < 500 &&
           code != 408 && code != 429;
}

std::string IdText(const Xapi::Statement& statement) { return statement.id ? statement.id->ToString() : "?"; }

// Writes the file's new content beside it, on disk, then puts it in place: a crash leaves the old or the new.
void ReplaceFile(const std::filesystem::path& path, const std::string& content) {
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        throw IOException("Cannot write " + temporary.string() + ": " +
                          std::system_category().message(errno));
    std::size_t written = 0;
    while (written < content.size()) {
        ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            int error = errno;
            ::close(fd);
            throw IOException("Cannot write " + temporary.string() + ": " +
                              std::system_category().message(error));
        }
        written += static_cast<std::size_t>(n);
    }
    bool synced = ::fsync(fd) == 0;
    ::close(fd);
    if (!synced) throw IOException("Cannot write " + temporary.string() + " to disk.");
    std::filesystem::rename(temporary, path);
}

void SetAside(const std::filesystem::path& path, const std::string& why) {
    std::filesystem::path aside = path;
    aside += ".unreadable";
    std::error_code error;
    std::filesystem::copy_file(path, aside, std::filesystem::copy_options::overwrite_existing, error);
    LogError("The statement outbox " + path.string() + " " + why + "; it is kept as " + aside.string() +
             (error ? " (copy failed: " + error.message() + ")" : "") + ".");
}

}  // namespace

PortalStatementQueue::PortalStatementQueue(std::string portalXAPIURL)
    : _portalXAPIURL(std::move(portalXAPIURL)) {}

PortalStatementQueue::PortalStatementQueue(std::filesystem::path file) : _file(std::move(file)) { Load(); }

std::shared_ptr<PortalStatementQueue> PortalStatementQueue::Open(std::filesystem::path file) {
    auto queue = std::make_shared<PortalStatementQueue>(std::move(file));
    queue->TrySendNextFromQueue();
    return queue;
}

void PortalStatementQueue::QueueForSending(Xapi::Statement statement) {
    if (_portalXAPIURL.empty())
        throw InvalidOperationException("This statement outbox has no address of its own.");
    QueueForSending(std::move(statement), _portalXAPIURL);
}

void PortalStatementQueue::QueueForSending(Xapi::Statement statement, std::string url, Delivered delivered) {
    if (!statement.id) statement.id = Guid::NewGuid();
    Entry entry{std::move(url), std::move(statement), {}, std::move(delivered)};
    entry.text = entry.statement.ToJsonText();
    {
        std::lock_guard guard(mySendingLock);
        if (_StatementgQueue.size() >= _maxStatements || _bytes + entry.text.size() > _maxBytes) {
            LogError("The statement outbox is full (" + std::to_string(_StatementgQueue.size()) +
                     " statements); statement " + IdText(entry.statement) + " is dropped.");
            Report(entry, false);
            return;
        }
        LogInfo("Queued statement " + IdText(entry.statement) + " (" + entry.statement.verb.id + ")");
        _bytes += entry.text.size();
        _StatementgQueue.push_back(std::move(entry));
        Save();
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
        const Xapi::Statement& head = _StatementgQueue.front().statement;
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
            Report(PopHead(), false);
            _allowed2Send = true;
        }
    }
}

void PortalStatementQueue::SendMessage(const Xapi::Statement&) {
    std::shared_ptr<PortalStatementQueue> keep = weak_from_this().lock();
    if (!keep) throw InvalidOperationException("A statement queue must be owned by a shared pointer.");
    const Entry& head = _StatementgQueue.front();
    RestCallHelper::SendPostRequest(
        head.url, "[" + head.text + "]",
        [keep](const WebRequest& request) { keep->OnRestCallFinished(request); }, Attempts, Timeout);
}

void PortalStatementQueue::OnRestCallFinished(const WebRequest& request) {
    std::optional<Entry> done;
    bool accepted = false;
    {
        std::lock_guard guard(mySendingLock);
        if (_allowed2Send || _StatementgQueue.empty()) return;
        if (request.Outcome() == WebRequestOutcome::Success) {
            accepted = true;
        } else if (IsRefusal(request)) {
            LogError("Dropping statement " + IdText(_StatementgQueue.front().statement) +
                     ": the learning record store refused it (" + std::to_string(request.ResponseCode()) +
                     ").");
        } else {
            RetryLater();
            return;
        }
        done = PopHead();
        _nextRetryDelay = _firstRetryDelay;
        _allowed2Send = true;
    }
    Report(*done, accepted);
    TrySendNextFromQueue();
}

PortalStatementQueue::Entry PortalStatementQueue::PopHead() {
    Entry head = std::move(_StatementgQueue.front());
    _StatementgQueue.pop_front();
    _bytes -= head.text.size();
    Save();
    return head;
}

void PortalStatementQueue::Report(const Entry& entry, bool accepted) {
    if (!entry.delivered) return;
    try {
        entry.delivered(accepted);
    } catch (const std::exception& error) {
        LogException(error);
    }
}

void PortalStatementQueue::RetryLater() {
    double delay = _nextRetryDelay;
    _nextRetryDelay = std::min(_nextRetryDelay * 2, _maximumRetryDelay);
    LogWarning("Statement " + IdText(_StatementgQueue.front().statement) +
               " was not delivered; trying again in " + ToText(delay) + " s.");
    auto due =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(delay));
    std::shared_ptr<PortalStatementQueue> keep = shared_from_this();
    try {
        PortalHost().EveryFrame([keep, due] {
            if (Clock::now() < due) return true;
            keep->SetAllowedToSend(true);
            return false;
        });
    } catch (const std::exception& error) {
        LogException(error);
    }
}

bool PortalStatementQueue::AllowedToSend() const {
    std::lock_guard guard(mySendingLock);
    return _allowed2Send;
}

void PortalStatementQueue::SetAllowedToSend(bool allowed) {
    {
        std::lock_guard guard(mySendingLock);
        if (allowed == _allowed2Send) return;
        _allowed2Send = allowed;
    }
    if (allowed) TrySendNextFromQueue();
}

void PortalStatementQueue::SetLimits(std::size_t statements, std::size_t bytes) {
    std::lock_guard guard(mySendingLock);
    _maxStatements = std::min(statements, MaxStatements);
    _maxBytes = std::min(bytes, MaxFileBytes);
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

// ----- the file -----

void PortalStatementQueue::Save() {
    if (_file.empty()) return;
    try {
        if (_StatementgQueue.empty()) {
            std::filesystem::remove(_file);
        } else {
            std::string content = "{\"statements\":[";
            for (std::size_t i = 0; i < _StatementgQueue.size(); ++i) {
                const Entry& entry = _StatementgQueue[i];
                if (i) content += ',';
                content.append("{\"url\":").append(Json(entry.url).dump()).append(",\"statement\":");
                content.append(entry.text).append("}");
            }
            content += "]}\n";
            ReplaceFile(_file, content);
        }
        if (_saveFailed) LogInfo("The statement outbox is written to " + _file.string() + " again.");
        _saveFailed = false;
    } catch (const std::exception& error) {
        // The statements stay in memory; only a crash before the next good write could lose them.
        if (!_saveFailed) LogException(error);
        _saveFailed = true;
    }
}

std::expected<PortalStatementQueue::Entry, Error> PortalStatementQueue::ReadEntry(const Json& item) {
    try {
        if (!item.is_object() || !item.contains("url") || !item["url"].is_string() ||
            !item.contains("statement"))
            return Fail(ErrorKind::InvalidInput, "no address and statement");
        std::string url = item["url"].get<std::string>();
        if (!IsSafeTransport(url))
            return Fail(ErrorKind::InvalidInput, "the address is not https (or this machine)");
        Entry entry{url, Xapi::Statement::FromJson(item["statement"]), item["statement"].dump(), nullptr};
        if (!entry.statement.id) return Fail(ErrorKind::InvalidInput, "the statement has no id");
        return entry;
    } catch (const std::exception& error) {
        return Fail(ErrorKind::InvalidInput, error.what(), std::current_exception());
    }
}

void PortalStatementQueue::Load() {
    std::error_code error;
    if (!std::filesystem::exists(_file, error)) return;
    std::uintmax_t size = std::filesystem::file_size(_file, error);
    if (error) return SetAside(_file, "cannot be read (" + error.message() + ")");
    if (size > MaxFileBytes)
        return SetAside(_file, "is larger than " + std::to_string(MaxFileBytes) + " bytes");
    std::ifstream in(_file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) return SetAside(_file, "cannot be read");
    bool tooDeep = false;
    auto guard = [&](int depth, nlohmann::detail::parse_event_t, Json&) {
        if (depth > MaxFileDepth) tooDeep = true;
        return !tooDeep;
    };
    std::string content = text.str();
    Json json = Json::parse(content, guard, false);
    if (tooDeep) return SetAside(_file, "nests too deeply");
    if (json.is_discarded() || !json.is_object() || !json.contains("statements") ||
        !json["statements"].is_array())
        return SetAside(_file, "is no statement outbox");

    std::size_t skipped = 0;
    std::size_t index = 0;
    for (const Json& item : json["statements"]) {
        std::expected<Entry, Error> entry = ReadEntry(item);
        if (entry && _StatementgQueue.size() >= MaxStatements)
            entry = Fail(ErrorKind::InvalidInput, "the outbox is full");
        if (entry) {
            _bytes += entry->text.size();
            _StatementgQueue.push_back(std::move(*entry));
        } else {
            LogError("Skipping statement " + std::to_string(index) +
                     " of the statement outbox: " + entry.error().Message);
            ++skipped;
        }
        ++index;
    }
    if (skipped) SetAside(_file, "held " + std::to_string(skipped) + " statements that cannot be sent");
    if (!_StatementgQueue.empty())
        LogInfo("Sending " + std::to_string(_StatementgQueue.size()) +
                " statements left from an earlier run first.");
    Save();
}

}  // namespace Zyvo::Portal
