#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

struct mosquitto;
struct mosquitto_message;
struct x509_store_st;

namespace Zyvo::Work {

// An MQTT 3.1.1 client on libmosquitto with a network thread of its own; its handlers run on that thread.
// A failed first attempt and a lost connection both end in OnDisconnected; the client then connects again
// after a pause that doubles up to `reconnectMaxSeconds` (OnReconnecting before each pause) and calls
// OnConnected once the broker has it again, until Disconnect. A broker that refuses the client, or a
// certificate that fails, is final.
class MqttClient {
public:
    enum class QualityOfService { AtMostOnce = 0, AtLeastOnce = 1, ExactlyOnce = 2 };
    enum class DisconnectReason {
        NormalDisconnection,
        ConnectFailed,
        ConnectionRefused,
        TlsFailed,
        ConnectionLost
    };

    struct Options {
        std::string clientId;
        bool cleanSession = true;
        std::string host;
        int port = 8883;
        // TLS with the broker's certificate checked against the trusted authorities and the host name.
        bool useTls = true;
        // The trusted authorities (PEM); empty for the system's.
        std::string caFile;
        // A certificate revocation list (PEM) the broker's chain is checked against; empty for none.
        std::string crlFile;
        int keepAliveSeconds = 60;
        // No answer to the connection attempt within this time ends it.
        int connectTimeoutSeconds = 10;
        bool reconnect = true;
        int reconnectMaxSeconds = 30;
        // A message whose payload is longer is not copied: it arrives refused, with the start of its payload.
        std::size_t maxPayloadBytes = 1024 * 1024;
    };

    struct Message {
        std::string topic;
        std::string payload;
        QualityOfService qos = QualityOfService::AtMostOnce;
        bool retain = false;
        // The payload's length as sent; when refused, `payload` holds only its first bytes.
        std::size_t size = 0;
        bool refused = false;
    };
    // The bytes of a refused payload that are kept, to be logged.
    static constexpr std::size_t RefusedExcerptBytes = 200;

    static const char* ReasonName(DisconnectReason reason);
    static const char* QualityName(QualityOfService qos);

    // Set before ConnectAsync; called on the client's thread.
    std::function<void()> OnConnected;
    // The reason and the error text (empty for a disconnection asked for); once for each connection that
    // ends, and once for a first attempt that fails.
    std::function<void(DisconnectReason, const std::string&)> OnDisconnected;
    // The next attempt starts after this many seconds; the error text is the last attempt's.
    std::function<void(int seconds, const std::string& error)> OnReconnecting;
    std::function<void(const Message&)> OnMessage;
    // The broker confirmed a subscription.
    std::function<void(const std::string& topic)> OnSubscribed;

    explicit MqttClient(Options options);
    // Disconnects and waits for the client's thread.
    ~MqttClient();
    MqttClient(const MqttClient&) = delete;
    MqttClient& operator=(const MqttClient&) = delete;

    // Starts connecting on the client's thread and returns at once; once per client.
    void ConnectAsync();
    // From any thread, once connected; false when the request could not be sent.
    bool Subscribe(const std::string& topic, QualityOfService qos);
    void Disconnect();
    bool IsConnected() const { return _connected.load(); }
    const Options& GetOptions() const { return _options; }

private:
    static void HandleConnect(mosquitto*, void* self, int rc);
    static void HandleDisconnect(mosquitto*, void* self, int rc);
    static void HandleMessage(mosquitto*, void* self, const mosquitto_message* message);
    static void HandleSubscribe(mosquitto*, void* self, int mid, int count, const int* granted);
    static void HandleLog(mosquitto*, void* self, int level, const char* text);

    struct SessionEnd {
        bool final = false;
        bool wasConnected = false;
        std::string error;
    };
    void Run();
    // One connection attempt and the connection it makes, until it ends or the client stops.
    SessionEnd RunSession(bool first);
    void SetUpTls();
    // Why the chain the broker showed fails the revocation check; empty when it passes or there is no list.
    std::string RevocationError() const;
    // The error of a connection attempt the library has not noticed (a refused or reset socket); 0 for none.
    int PendingSocketError() const;
    // Reports the end of the connection once.
    void Down(DisconnectReason reason, std::string error);
    std::string ErrorText(int rc);

    Options _options;
    mosquitto* _client = nullptr;
    std::thread _thread;
    std::atomic<bool> _stop{false};
    std::atomic<bool> _connected{false};
    std::atomic<bool> _down{false};
    // Set by the library's callbacks: the connection ended; the broker refused the client.
    std::atomic<bool> _sessionOver{false};
    std::atomic<bool> _refused{false};
    std::atomic<bool> _wasConnected{false};
    std::mutex _waitMutex;
    std::condition_variable _wake;
    // The authorities and revocation lists of the check after connecting; null without a list.
    x509_store_st* _revocationStore = nullptr;
    std::mutex _mutex;
    std::map<int, std::string> _pendingSubscriptions;
    // Apart, since the library logs from inside the calls made under _mutex.
    std::mutex _errorMutex;
    std::string _lastError;
};

}  // namespace Zyvo::Work
