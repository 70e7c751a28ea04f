/*
 * Checks a 16-bit checksum class against a known value and a bit-by-bit model, and a message queue
 * that spaces out what it sends to each sender. Most queue tests run on one thread with a
 * hand-moved clock: a queued message reaches the recording sender either within the call or from a
 * timer that fires while the clock is advanced. Queue and sender share that clock, so send times
 * can be compared exactly. The last test uses the default timer service and several threads
 * instead, so it waits on a condition variable before it looks at the results.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "simulation/connectivity/messages/BaseMsgQueue.hpp"
#include "simulation/connectivity/messages/CRC16.hpp"

using namespace ZyvoSim::Util::Messages;
using namespace std::chrono_literals;

namespace {
// Timers that fire only when the test advances the clock, on the test's thread.
class ManualTimers : public IMsgTimerService {
public:
    Clock::time_point Now() const override { return _now; }
    std::uint64_t Start(std::chrono::milliseconds delay, std::function<void()> expiry) override {
        // The key pairs due time with id, so timers due at the same moment fire in the order they
        // were started. Ids begin at 1.
        _due.emplace(std::pair{_now + delay, ++_lastId}, std::move(expiry));
        return _lastId;
    }
    void Stop(std::uint64_t id) override {
        // The map is sorted by time, so finding an id means going through the whole map. An id
        // that has already fired matches nothing and changes nothing.
        std::erase_if(_due, [id](const auto& entry) { return entry.first.second == id; });
    }
    void Advance(std::chrono::milliseconds by) {
        Clock::time_point target = _now + by;
        // The earliest entry is looked up afresh each round, so a timer started by an expiry also
        // fires in this call if it is due by the target. One Advance(200ms) can thus run a chain
        // of 50 ms timers.
        while (!_due.empty() && _due.begin()->first.first <= target) {
            auto first = _due.begin();
            // The clock stands at the due time while the expiry runs. A follow-up timer therefore
            // counts from there and not from the target, which keeps chained sends exactly one
            // delay apart.
            _now = first->first.first;
            // The function is moved out and its entry erased before the call, because the expiry
            // may itself start or stop timers and so change the map.
            auto expiry = std::move(first->second);
            _due.erase(first);
            expiry();
        }
        _now = target;
    }

private:
    Clock::time_point _now{};
    std::map<std::pair<Clock::time_point, std::uint64_t>, std::function<void()>> _due;
    std::uint64_t _lastId = 0;
};

struct Sent {
    std::string message;
    IMsgTimerService::Clock::time_point at;
};

class RecordingSender : public IMsgSender<std::string> {
public:
    // Only a reference is kept, so the clock must outlive the sender. The tests declare the timers
    // first for that reason.
    explicit RecordingSender(const IMsgTimerService& clock) : _clock(clock) {}
    void SendMessage(const std::string& message) override {
        std::lock_guard guard(_lock);
        sent.push_back({message, _clock.Now()});
        _changed.notify_all();
    }
    bool WaitFor(std::size_t count) {
        std::unique_lock guard(_lock);
        // The condition is checked before waiting, so messages that came before the call count
        // too. The result is false if the count is not reached within 10 seconds.
        return _changed.wait_for(guard, 10s, [&] { return sent.size() >= count; });
    }

    std::vector<Sent> sent;

private:
    const IMsgTimerService& _clock;
    std::mutex _lock;
    std::condition_variable _changed;
};
}  // namespace

TEST(CRC16Test, ArcCheckValue) {
    Zyvo::Util::Messages::CRC16 crc;
    const std::string digits = "123456789";
    std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(digits.data()), digits.size());
    EXPECT_EQ(crc.ComputeChecksum(bytes), 0xBB3D);
    // The low byte comes first: 0xBB3D becomes 0x3D, 0xBB.
    EXPECT_EQ(crc.ComputeChecksumBytes(bytes), (std::array<std::uint8_t, 2>{0x3D, 0xBB}));
    EXPECT_EQ(crc.ComputeChecksum({}), 0);
    // Another polynomial gives another checksum (CRC-16/MAXIM's reflected polynomial without its final xor).
    EXPECT_NE(Zyvo::Util::Messages::CRC16(0x8408).ComputeChecksum(bytes), 0xBB3D);
}

// Eight bytes a step and one byte a step give the checksum of the bit-by-bit division, for any length,
// start and polynomial.
TEST(CRC16Test, BothWaysMatchTheBitwiseChecksum) {
    // Reference model: the register starts at 0, each byte is XORed into its low end, and the
    // polynomial is applied whenever a 1 is shifted out. With 0xA001, a register of 1 becomes
    // 0xA001 after one shift.
    auto bitwise = [](std::uint16_t polynomial, std::span<const std::uint8_t> bytes) {
        std::uint16_t c = 0;
        for (std::uint8_t b : bytes) {
            c ^= b;
            for (int bit = 0; bit < 8; ++bit)
                c = static_cast<std::uint16_t>((c & 1) != 0 ? (c >> 1) ^ polynomial : c >> 1);
        }
        return c;
    };
    // The fixed seed gives the same data, lengths and starts on each run, so a failure can be
    // repeated.
    std::mt19937 random(5);
    std::vector<std::uint8_t> data(5000);
    for (auto& b : data) b = static_cast<std::uint8_t>(random());
    for (std::uint16_t polynomial : {0xA001, 0x8408, 0x0001, 0xFFFF, 0x1234}) {
        Zyvo::Util::Messages::CRC16 crc(polynomial);
        for (int round = 0; round < 400; ++round) {
            // Rounds 0 to 39 use their own number as length, which covers empty input and each
            // remainder after steps of eight. Later rounds draw 0 to 199 bytes, and the last takes
            // 4990.
            std::size_t length = round < 40 ? static_cast<std::size_t>(round) : random() % 200;
            if (round == 399) length = 4990;
            // The + 1 lets a span end exactly at the end of the data. For length 4990 the start is
            // 0 to 10.
            std::size_t start = random() % (data.size() - length + 1);
            std::span<const std::uint8_t> bytes(data.data() + start, length);
            std::uint16_t expected = bitwise(polynomial, bytes);
            ASSERT_EQ(crc.ComputeChecksum(bytes), expected) << polynomial << " " << start << " " << length;
            ASSERT_EQ(crc.ComputeChecksumBytewise(bytes), expected) << polynomial << " " << length;
        }
    }
}

TEST(BaseMsgQueueTest, ABusySenderSendsOnePerDelayInOrder) {
    auto timers = std::make_shared<ManualTimers>();
    auto sender = std::make_shared<RecordingSender>(*timers);
    BaseMsgQueue<std::string> queue(timers);
    // Nothing was sent before, so this message goes out within the call.
    queue.QueueMsgForSending(sender, "first");
    ASSERT_EQ(sender->sent.size(), 1u);
    timers->Advance(10ms);
    queue.QueueMsgForSending(sender, "second");
    timers->Advance(2ms);
    queue.QueueMsgForSending(sender, "third");
    queue.QueueMsgForSending(sender, "fourth");
    EXPECT_EQ(sender->sent.size(), 1u);
    EXPECT_EQ(queue.MaxMsgsInQueue(), 3);
    EXPECT_EQ(queue.NbOfQueuedMessages(), 3);

    timers->Advance(48ms);  // 50 ms after "second" was queued
    ASSERT_EQ(sender->sent.size(), 2u);
    EXPECT_EQ(sender->sent[1].message, "second");
    // Two messages are left at 50 ms each, so 200 ms is ample for both.
    timers->Advance(200ms);
    ASSERT_EQ(sender->sent.size(), 4u);
    EXPECT_EQ(sender->sent[2].message, "third");
    EXPECT_EQ(sender->sent[3].message, "fourth");
    EXPECT_EQ(sender->sent[3].at - sender->sent[2].at, 50ms);
    EXPECT_EQ(queue.CurrentNbOfSenders(), 1);

    // After this pause the minimum delay has long passed and nothing waits, so "later" is sent
    // within the call and carries the current time.
    timers->Advance(100ms);
    queue.QueueMsgForSending(sender, "later");
    ASSERT_EQ(sender->sent.size(), 5u);
    EXPECT_EQ(sender->sent[4].at, timers->Now());
}

TEST(BaseMsgQueueTest, OrderIsKeptWhenANewMessageComesWhileOthersWait) {
    auto timers = std::make_shared<ManualTimers>();
    auto sender = std::make_shared<RecordingSender>(*timers);
    BaseMsgQueue<std::string> queue(timers);
    queue.QueueMsgForSending(sender, "a");
    timers->Advance(1ms);
    queue.QueueMsgForSending(sender, "b");
    queue.QueueMsgForSending(sender, "c");
    // The last send is long enough ago for the new minimum, but "b" and "c" still wait: "d" goes after them.
    queue.SetMinDelayTime(10);
    // The clock is now at 21 ms. Still only "a" has gone, so the shorter minimum did not bring
    // forward the wait already begun for "b".
    timers->Advance(20ms);
    queue.QueueMsgForSending(sender, "d");
    EXPECT_EQ(sender->sent.size(), 1u);
    timers->Advance(200ms);
    std::vector<std::string> order;
    for (const Sent& s : sender->sent) order.push_back(s.message);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST(BaseMsgQueueTest, MinDelayTimeAndSendersApart) {
    auto timers = std::make_shared<ManualTimers>();
    BaseMsgQueue<std::string> queue(timers);
    EXPECT_EQ(queue.MinDelayTime(), 50);
    // Zero and negative delays are ignored and leave the default of 50. A fraction is cut off, so
    // 12.7 becomes 12.
    queue.SetMinDelayTime(0);
    queue.SetMinDelayTime(-5);
    EXPECT_EQ(queue.MinDelayTime(), 50);
    queue.SetMinDelayTime(12.7);
    EXPECT_EQ(queue.MinDelayTime(), 12);
    queue.SetSendingMode(SendingModeFromQueue::BATCHED);
    EXPECT_EQ(queue.SendingMode(), SendingModeFromQueue::BATCHED);

    auto one = std::make_shared<RecordingSender>(*timers);
    auto two = std::make_shared<RecordingSender>(*timers);
    queue.QueueMsgForSending(one, "1a");
    queue.QueueMsgForSending(two, "2a");
    // The delay is kept per sender: both first messages go at once, and only "1b" has to wait its
    // 12 ms.
    queue.QueueMsgForSending(one, "1b");
    EXPECT_EQ(one->sent.size(), 1u);
    EXPECT_EQ(two->sent.size(), 1u);
    timers->Advance(12ms);
    EXPECT_EQ(one->sent.size(), 2u);
    EXPECT_EQ(queue.CurrentNbOfSenders(), 2);

    SenderQueueInfo<std::string> info(one, timers);
    info.SetDelay(0);
    info.SetDelay(-3);
    EXPECT_EQ(info.Delay(), 50);
}

TEST(BaseMsgQueueTest, PoolTimerSendsFromSeveralThreads) {
    auto timers = IMsgTimerService::Default();
    auto sender = std::make_shared<RecordingSender>(*timers);
    BaseMsgQueue<std::string> queue(timers);
    // Fifteen messages 2 ms apart need roughly 30 ms of real time, far below the 10 seconds
    // WaitFor allows.
    queue.SetMinDelayTime(2);
    std::vector<std::thread> threads;
    for (int t = 0; t < 3; ++t) {
        // The thread number is captured by value because the loop changes it. The queue and sender
        // are captured by reference and live until the threads are joined.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 5; ++i)
                queue.QueueMsgForSending(sender, std::to_string(t) + ":" + std::to_string(i));
        });
    }
    for (auto& thread : threads) thread.join();
    ASSERT_TRUE(sender->WaitFor(15));
    // The order between threads is open, so only the order within each thread is checked. For
    // "2:3", character 0 picks the counter of thread 2, which must stand at 3. This needs
    // single-digit numbers.
    std::map<char, int> next;
    for (const Sent& s : sender->sent) {
        int index = s.message[2] - '0';
        EXPECT_EQ(index, next[s.message[0]]++) << s.message;
    }
}
