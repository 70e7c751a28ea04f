#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Zyvo::Util::Comm::detail {

// The threads of an endpoint, each with the session (connection or listening period) it serves. A session
// has Stop() and an atomic flag finished that its thread sets on the way out.
template <class Session>
class SessionThreads {
  public:
    // Runs body on a thread of its own, unless the endpoint is closing. Checked where the thread is filed,
    // so that the final join never misses one.
    template <class Body>
    bool Start(const std::atomic<bool>& closing, const std::shared_ptr<Session>& session, Body body) {
        std::lock_guard guard(_lock);
        if (closing) return false;
        _threads.emplace_back(std::thread([session, body = std::move(body)]() mutable {
                                  struct Finished {
                                      Session& session;
                                      ~Finished() { session.finished = true; }
                                  } finished{*session};
                                  body();
                              }),
                              session);
        return true;
    }

    // Joins the threads that have finished, or, with all, stops and joins every one. A thread cannot join
    // itself: called from one, that one is let go.
    void JoinFinished(bool all) {
        for (;;) {
            std::vector<std::pair<std::thread, std::shared_ptr<Session>>> done;
            {
                std::lock_guard guard(_lock);
                for (auto it = _threads.begin(); it != _threads.end();) {
                    if (all || it->second->finished) {
                        done.push_back(std::move(*it));
                        it = _threads.erase(it);
                    } else {
                        ++it;
                    }
                }
            }
            if (done.empty()) return;
            for (auto& [thread, session] : done) {
                if (all) session->Stop();
                if (thread.get_id() == std::this_thread::get_id()) {
                    thread.detach();
                } else {
                    thread.join();
                }
            }
            if (!all) return;
        }
    }

  private:
    std::mutex _lock;
    std::vector<std::pair<std::thread, std::shared_ptr<Session>>> _threads;
};

}  // namespace Zyvo::Util::Comm::detail
