#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

struct mosquitto;
struct mosquitto_message;

namespace Zyvo::Work {

// An MQTT 3.1.1 client on libmosquitto with a network thread of its own; its handlers run on that thread. It
// connects once and never reconnects: a failed attempt and a lost connection both end in OnDisconnected.
class MqttClient {
public:
    enum class QualityOfService { AtMostOnce = 0, AtLeastOnce = 1, ExactlyOnce = 2 };
    enum class DisconnectReason { NormalDisconnection, ConnectFailed, ConnectionRefused, TlsFailed, ConnectionLost };

    struct Options {
        std::string clientId;
        bool cleanSession = true;
        std::string host;
        int port = 8883;
        // TLS with the broker's certificate checked against the trusted authorities and the host name.
        bool useTls = true;
        // The trusted authorities (PEM); empty for the system's.
        std::string caFile;
        int keepAliveSeconds = 60;
        // No answer to the connection attempt within this time ends it.
        int connectTimeoutSeconds = 10;
    };

    struct Message {
        std::string topic;
        std::string payload;
        QualityOfService qos = QualityOfService::AtMostOnce;
        bool retain = false;
    };

    static const char* ReasonName(DisconnectReason reason);
    static const char* QualityName(QualityOfService qos);

    // Set before ConnectAsync; called on the client's thread.
    std::function<void()> OnConnected;
    // The reason and the error text (empty for a disconnection asked for); at most once.
    std::function<void(DisconnectReason, const std::string&)> OnDisconnected;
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

    void Run();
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
    std::mutex _mutex;
    std::map<int, std::string> _pendingSubscriptions;
    // Apart, since the library logs from inside the calls made under _mutex.
    std::mutex _errorMutex;
    std::string _lastError;
};

}  // namespace Zyvo::Work
