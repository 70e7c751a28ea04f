#include "app/work/MqttClient.hpp"

#include <mosquitto.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "core/Exceptions.hpp"

namespace Zyvo::Work {
namespace {

void InitializeLibrary() {
    static std::once_flag once;
    std::call_once(once, [] { mosquitto_lib_init(); });
}

// Waits at most this long in one turn of the network loop, so a stop is seen quickly.
constexpr int LoopTimeoutMs = 50;

}  // namespace

const char* MqttClient::ReasonName(DisconnectReason reason) {
    switch (reason) {
        case DisconnectReason::NormalDisconnection: return "NormalDisconnection";
        case DisconnectReason::ConnectFailed: return "ConnectFailed";
        case DisconnectReason::ConnectionRefused: return "ConnectionRefused";
        case DisconnectReason::TlsFailed: return "TlsFailed";
        case DisconnectReason::ConnectionLost: return "ConnectionLost";
    }
    return "Unknown";
}

const char* MqttClient::QualityName(QualityOfService qos) {
    switch (qos) {
        case QualityOfService::AtMostOnce: return "AtMostOnce";
        case QualityOfService::AtLeastOnce: return "AtLeastOnce";
        case QualityOfService::ExactlyOnce: return "ExactlyOnce";
    }
    return "Unknown";
}

MqttClient::MqttClient(Options options) : _options(std::move(options)) {
    InitializeLibrary();
    _client = mosquitto_new(_options.clientId.empty() ? nullptr : _options.clientId.c_str(), _options.cleanSession, this);
    if (!_client) throw InvalidOperationException(std::string("Cannot create the MQTT client: ") + std::strerror(errno));
    mosquitto_threaded_set(_client, true);
    mosquitto_int_option(_client, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V311);
    if (_options.useTls) {
        int rc = _options.caFile.empty()
                     ? mosquitto_int_option(_client, MOSQ_OPT_TLS_USE_OS_CERTS, 1)
                     : mosquitto_tls_set(_client, _options.caFile.c_str(), nullptr, nullptr, nullptr, nullptr);
        // Peer verification on, host name checked (insecure off): no certificate error is let through.
        if (rc == MOSQ_ERR_SUCCESS) rc = mosquitto_tls_opts_set(_client, 1, nullptr, nullptr);
        if (rc == MOSQ_ERR_SUCCESS) rc = mosquitto_tls_insecure_set(_client, false);
        if (rc != MOSQ_ERR_SUCCESS) {
            mosquitto_destroy(_client);
            throw InvalidOperationException(std::string("Cannot set up TLS for MQTT: ") + mosquitto_strerror(rc));
        }
    }
    mosquitto_connect_callback_set(_client, &HandleConnect);
    mosquitto_disconnect_callback_set(_client, &HandleDisconnect);
    mosquitto_message_callback_set(_client, &HandleMessage);
    mosquitto_subscribe_callback_set(_client, &HandleSubscribe);
    mosquitto_log_callback_set(_client, &HandleLog);
}

MqttClient::~MqttClient() {
    Disconnect();
    mosquitto_destroy(_client);
}

void MqttClient::ConnectAsync() {
    if (_thread.joinable()) return;
    _thread = std::thread([this] { Run(); });
}

void MqttClient::Disconnect() {
    _stop = true;
    if (_thread.joinable()) {
        if (_thread.get_id() == std::this_thread::get_id()) return;
        mosquitto_disconnect(_client);
        _thread.join();
    }
}

bool MqttClient::Subscribe(const std::string& topic, QualityOfService qos) {
    std::lock_guard guard(_mutex);
    int mid = 0;
    int rc = mosquitto_subscribe(_client, &mid, topic.c_str(), static_cast<int>(qos));
    if (rc != MOSQ_ERR_SUCCESS) return false;
    _pendingSubscriptions[mid] = topic;
    return true;
}

void MqttClient::Run() {
    errno = 0;
    int rc = mosquitto_connect_async(_client, _options.host.c_str(), _options.port, _options.keepAliveSeconds);
    // With TLS the library reports a refused connection as success; errno still tells.
    int connectErrno = errno;
    if (rc != MOSQ_ERR_SUCCESS) {
        Down(rc == MOSQ_ERR_TLS ? DisconnectReason::TlsFailed : DisconnectReason::ConnectFailed, ErrorText(rc));
        return;
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(_options.connectTimeoutSeconds);
    while (!_stop) {
        rc = mosquitto_loop(_client, LoopTimeoutMs, 1);
        if (rc == MOSQ_ERR_SUCCESS && !_connected) {
            // The library keeps waiting on a socket whose connection failed; see for it.
            if (int error = PendingSocketError()) {
                Down(DisconnectReason::ConnectFailed, std::strerror(connectErrno ? connectErrno : error));
                break;
            }
            if (std::chrono::steady_clock::now() > deadline) {
                Down(DisconnectReason::ConnectFailed, "no answer from the broker within " +
                                                          std::to_string(_options.connectTimeoutSeconds) + " s");
                break;
            }
        }
        if (rc == MOSQ_ERR_SUCCESS) continue;
        if (_stop) break;
        DisconnectReason reason = rc == MOSQ_ERR_TLS ? DisconnectReason::TlsFailed
                                  : _connected       ? DisconnectReason::ConnectionLost
                                                     : DisconnectReason::ConnectFailed;
        Down(reason, ErrorText(rc));
        break;
    }
    _connected = false;
    Down(DisconnectReason::NormalDisconnection, {});
}

int MqttClient::PendingSocketError() const {
    int socket = mosquitto_socket(_client);
    if (socket < 0) return ENOTCONN;
    // A connection still being made is not writable yet; one that failed is writable or hung up, without a peer.
    pollfd state{socket, POLLOUT, 0};
    if (poll(&state, 1, 0) <= 0) return 0;
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &length) == 0) return 0;
    int error = 0;
    socklen_t errorLength = sizeof error;
    getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &errorLength);
    return error ? error : ENOTCONN;
}

void MqttClient::Down(DisconnectReason reason, std::string error) {
    _connected = false;
    if (_down.exchange(true)) return;
    if (OnDisconnected) OnDisconnected(reason, error);
}

std::string MqttClient::ErrorText(int rc) {
    std::string text = rc == MOSQ_ERR_ERRNO ? std::strerror(errno) : mosquitto_strerror(rc);
    std::lock_guard guard(_errorMutex);
    if (!_lastError.empty()) text += " (" + _lastError + ")";
    return text;
}

void MqttClient::HandleConnect(mosquitto*, void* self, int rc) {
    auto* client = static_cast<MqttClient*>(self);
    if (rc != 0) {
        client->_stop = true;
        client->Down(DisconnectReason::ConnectionRefused, mosquitto_connack_string(rc));
        return;
    }
    client->_connected = true;
    if (client->OnConnected) client->OnConnected();
}

void MqttClient::HandleDisconnect(mosquitto*, void* self, int rc) {
    auto* client = static_cast<MqttClient*>(self);
    // There is no reconnection: the loop ends here.
    client->_stop = true;
    if (rc == 0) {
        client->Down(DisconnectReason::NormalDisconnection, {});
    } else {
        client->Down(client->_connected ? DisconnectReason::ConnectionLost : DisconnectReason::ConnectFailed,
                     client->ErrorText(rc));
    }
}

void MqttClient::HandleMessage(mosquitto*, void* self, const mosquitto_message* message) {
    auto* client = static_cast<MqttClient*>(self);
    if (!client->OnMessage || !message) return;
    Message received;
    received.topic = message->topic ? message->topic : "";
    if (message->payload && message->payloadlen > 0)
        received.payload.assign(static_cast<const char*>(message->payload), static_cast<std::size_t>(message->payloadlen));
    received.qos = static_cast<QualityOfService>(message->qos);
    received.retain = message->retain;
    client->OnMessage(received);
}

void MqttClient::HandleSubscribe(mosquitto*, void* self, int mid, int, const int*) {
    auto* client = static_cast<MqttClient*>(self);
    std::string topic;
    {
        std::lock_guard guard(client->_mutex);
        auto found = client->_pendingSubscriptions.find(mid);
        if (found == client->_pendingSubscriptions.end()) return;
        topic = std::move(found->second);
        client->_pendingSubscriptions.erase(found);
    }
    if (client->OnSubscribed) client->OnSubscribed(topic);
}

void MqttClient::HandleLog(mosquitto*, void* self, int level, const char* text) {
    if (level != MOSQ_LOG_ERR || !text) return;
    auto* client = static_cast<MqttClient*>(self);
    std::lock_guard guard(client->_errorMutex);
    client->_lastError = text;
}

}  // namespace Zyvo::Work
