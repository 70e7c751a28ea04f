#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "simulation/connectivity/messages/MsgTimerService.hpp"

namespace ZyvoSim::Util::Messages {

template <class T>
class IMsgSender {
public:
    virtual ~IMsgSender() = default;
    virtual void SendMessage(const T& message) = 0;
};

// Stored and reported; it does not change how the queue sends.
enum class SendingModeFromQueue { ASAP = 0, INTERVAL = 1, BATCHED = 2 };

template <class T>
class IMsgQueue {
public:
    virtual ~IMsgQueue() = default;
    virtual void QueueMsgForSending(const std::shared_ptr<IMsgSender<T>>& sender, T message) = 0;
    virtual SendingModeFromQueue SendingMode() const = 0;
    virtual void SetSendingMode(SendingModeFromQueue value) = 0;
};

// The waiting messages of one sender and the timer that sends them, one per delay, oldest first. Its lock
// guards the queue, the times and the timer, and is held while a message is sent, so the sends of one
// sender never overlap.
template <class T>
class SenderQueueInfo : public std::enable_shared_from_this<SenderQueueInfo<T>> {
public:
    using Clock = IMsgTimerService::Clock;

    SenderQueueInfo(std::shared_ptr<IMsgSender<T>> sender, std::shared_ptr<IMsgTimerService> timers)
        : msgsender(std::move(sender)), _timers(std::move(timers)) {
        lastreceivedtime = lastsenttime = _timers->Now();
    }
    ~SenderQueueInfo() { Dispose(); }

    int Delay() const {
        std::lock_guard guard(_lock);
        return delay;
    }
    // A value of 0 or less is ignored.
    void SetDelay(int value) {
        std::lock_guard guard(_lock);
        if (value > 0) delay = value;
    }
    int MaxQueuedMessages() const {
        std::lock_guard guard(_lock);
        return maxqueuedmessages;
    }
    int NbQueuedMessages() const {
        std::lock_guard guard(_lock);
        return static_cast<int>(queue.size());
    }
    Clock::time_point LastReceivedTime() const {
        std::lock_guard guard(_lock);
        return lastreceivedtime;
    }
    void SetLastReceivedTime(Clock::time_point value) {
        std::lock_guard guard(_lock);
        lastreceivedtime = value;
    }
    Clock::time_point LastSentTime() const {
        std::lock_guard guard(_lock);
        return lastsenttime;
    }
    void SetLastSentTime(Clock::time_point value) {
        std::lock_guard guard(_lock);
        lastsenttime = value;
    }

    // Queues the message and starts the timer unless it runs.
    void QueueMessage(T message) {
        std::lock_guard guard(_lock);
        queue.push_back(std::move(message));
        maxqueuedmessages = std::max(maxqueuedmessages, static_cast<int>(queue.size()));
        if (!sendtimer) StartTimer();
    }
    // Sends the oldest waiting message.
    void SendNext() {
        std::lock_guard guard(_lock);
        if (queue.empty()) return;
        lastsenttime = _timers->Now();
        T message = std::move(queue.front());
        queue.pop_front();
        msgsender->SendMessage(message);
    }
    void Sendtimer_Elapsed() {
        std::lock_guard guard(_lock);
        sendtimer.reset();
        SendNext();
        if (!queue.empty()) StartTimer();
    }
    // Stops the timer; the queue never calls it.
    void Dispose() {
        std::lock_guard guard(_lock);
        if (sendtimer) _timers->Stop(*sendtimer);
        sendtimer.reset();
    }

    std::recursive_mutex& Lock() const { return _lock; }
    const std::shared_ptr<IMsgSender<T>>& Sender() const { return msgsender; }

private:
    void StartTimer() {
        std::weak_ptr<SenderQueueInfo> self = this->weak_from_this();
        sendtimer = _timers->Start(std::chrono::milliseconds(delay), [self] {
            if (auto info = self.lock()) info->Sendtimer_Elapsed();
        });
    }

    mutable std::recursive_mutex _lock;
    Clock::time_point lastreceivedtime;
    std::deque<T> queue;
    int maxqueuedmessages = 0;
    std::optional<std::uint64_t> sendtimer;
    int delay = 50;
    std::shared_ptr<IMsgSender<T>> msgsender;
    Clock::time_point lastsenttime;
    std::shared_ptr<IMsgTimerService> _timers;
};

// An outgoing queue that keeps at least MinDelayTime between two messages of the same sender and sends
// the surplus later from a timer. A message that arrives while older ones of its sender still wait queues
// behind them, so a sender's messages always go out in the order handed in.
template <class T>
class BaseMsgQueue : public IMsgQueue<T> {
public:
    using Clock = IMsgTimerService::Clock;

    explicit BaseMsgQueue(std::shared_ptr<IMsgTimerService> timers = IMsgTimerService::Default())
        : _timers(std::move(timers)) {}

    void QueueMsgForSending(const std::shared_ptr<IMsgSender<T>>& sender, T message) override {
        if (!sender) return;
        Clock::time_point now = _timers->Now();
        std::shared_ptr<SenderQueueInfo<T>> info;
        bool known = true;
        {
            std::lock_guard guard(_lock);
            auto found = msgqueues.find(sender.get());
            if (found == msgqueues.end()) {
                info = std::make_shared<SenderQueueInfo<T>>(sender, _timers);
                info->SetLastSentTime(now);
                info->SetDelay(MinDelayMilliseconds());
                msgqueues.emplace(sender.get(), info);
                known = false;
            } else {
                info = found->second;
            }
        }
        std::lock_guard guard(info->Lock());
        if (!known) {
            sender->SendMessage(message);
        } else if (info->LastSentTime() + MinDelay() <= now && info->NbQueuedMessages() == 0) {
            info->SetLastSentTime(now);
            info->SetLastReceivedTime(now);
            sender->SendMessage(message);
        } else {
            info->SetDelay(MinDelayMilliseconds());
            info->SetLastReceivedTime(now);
            info->QueueMessage(std::move(message));
            ++nbofqueuedmessages;
            int longest = info->MaxQueuedMessages();
            int seen = maxmsgsinqueue.load();
            while (longest > seen && !maxmsgsinqueue.compare_exchange_weak(seen, longest)) {
            }
        }
    }

    SendingModeFromQueue SendingMode() const override { return _mode.load(); }
    void SetSendingMode(SendingModeFromQueue value) override { _mode.store(value); }

    int CurrentNbOfSenders() const {
        std::lock_guard guard(_lock);
        return static_cast<int>(msgqueues.size());
    }
    int MaxMsgsInQueue() const { return maxmsgsinqueue.load(); }
    // How many messages had to wait, counted up and never down.
    int NbOfQueuedMessages() const { return nbofqueuedmessages.load(); }
    double MinDelayTime() const { return static_cast<double>(MinDelayMilliseconds()); }
    // A value of 0 or less is ignored; others are truncated to whole milliseconds.
    void SetMinDelayTime(double milliseconds) {
        if (!(milliseconds > 0)) return;
        _mindelaytime.store(static_cast<long long>(std::min(milliseconds, 1e12)));
    }

private:
    std::chrono::milliseconds MinDelay() const { return std::chrono::milliseconds(_mindelaytime.load()); }
    int MinDelayMilliseconds() const {
        return static_cast<int>(std::min<long long>(_mindelaytime.load(), 1 << 30));
    }

    mutable std::mutex _lock;
    std::map<const IMsgSender<T>*, std::shared_ptr<SenderQueueInfo<T>>> msgqueues;
    std::atomic<int> nbofqueuedmessages{0};
    std::atomic<int> maxmsgsinqueue{0};
    std::atomic<long long> _mindelaytime{50};
    std::atomic<SendingModeFromQueue> _mode{SendingModeFromQueue::ASAP};
    std::shared_ptr<IMsgTimerService> _timers;
};

}  // namespace ZyvoSim::Util::Messages
