#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "simulation/kernel/Environment.hpp"

namespace Zyvo::Test::Comm {

// A port that was free a moment ago on 127.0.0.1.
inline int FreePort(int type = SOCK_STREAM) {
    int fd = ::socket(AF_INET, type, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t length = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &length);
    ::close(fd);
    return ntohs(a.sin_port);
}

// What the handlers of a test saw, in order, with a wait for what is still to come.
class Seen {
  public:
    void Add(std::string entry) {
        std::lock_guard guard(_lock);
        _entries.push_back(std::move(entry));
        _changed.notify_all();
    }
    std::vector<std::string> Entries() const {
        std::lock_guard guard(_lock);
        return _entries;
    }
    bool Has(const std::string& entry) const {
        std::lock_guard guard(_lock);
        return std::find(_entries.begin(), _entries.end(), entry) != _entries.end();
    }
    std::size_t Count(const std::string& entry) const {
        std::lock_guard guard(_lock);
        return static_cast<std::size_t>(std::count(_entries.begin(), _entries.end(), entry));
    }
    // Waits until the entry has been seen the given number of times.
    bool WaitFor(const std::string& entry, std::size_t times = 1) {
        std::unique_lock guard(_lock);
        return _changed.wait_for(guard, std::chrono::seconds(10), [&] {
            return static_cast<std::size_t>(std::count(_entries.begin(), _entries.end(), entry)) >= times;
        });
    }

  private:
    mutable std::mutex _lock;
    std::condition_variable _changed;
    std::vector<std::string> _entries;
};

// Bytes received by a handler, with a wait for how many are expected.
class Received {
  public:
    void Append(const std::vector<std::uint8_t>& bytes) {
        std::lock_guard guard(_lock);
        _bytes.append(bytes.begin(), bytes.end());
        _changed.notify_all();
    }
    bool WaitForSize(std::size_t size) {
        std::unique_lock guard(_lock);
        return _changed.wait_for(guard, std::chrono::seconds(10), [&] { return _bytes.size() >= size; });
    }
    std::string Take() {
        std::lock_guard guard(_lock);
        return std::exchange(_bytes, std::string());
    }

  private:
    std::mutex _lock;
    std::condition_variable _changed;
    std::string _bytes;
};

// Records the lines written through the current environment from any thread, as "kind: message".
class LockedLog : public Zyvo::Utils::Environment {
  public:
    void Log(const std::string& msg) override { seen.Add("Log: " + msg); }
    void ErrorLog(const std::string& msg) override { seen.Add("ErrorLog: " + msg); }
    void DebugLog(const std::string& msg) override { seen.Add("DebugLog: " + msg); }
    void Log(const std::string& msg, const std::string&) override { Log(msg); }
    void ErrorLog(const std::string& msg, const std::string&) override { ErrorLog(msg); }
    void DebugLog(const std::string& msg, const std::string&) override { DebugLog(msg); }
    bool HasPrefix(const std::string& prefix) const {
        for (const std::string& line : seen.Entries()) {
            if (line.starts_with(prefix)) return true;
        }
        return false;
    }
    Seen seen;
};

class ScopedLog {
  public:
    ScopedLog() : log(std::make_shared<LockedLog>()) { Zyvo::Utils::Environment::SetCurrentEnvironment(log); }
    ~ScopedLog() { Zyvo::Utils::Environment::SetCurrentEnvironment(nullptr); }
    LockedLog* operator->() const { return log.get(); }
    std::shared_ptr<LockedLog> log;
};

}  // namespace Zyvo::Test::Comm
