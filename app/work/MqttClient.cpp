/*
 * Keeps an MQTT connection alive on a thread of its own and reports what happens through handlers.
 * ConnectAsync starts Run, which calls RunSession for each connection and waits longer after each
 * failure. RunSession turns the mosquitto loop, and the Handle functions called inside it set the
 * flags that RunSession reads after each turn: _sessionOver ends the connection, _refused rules
 * out another attempt, and _down keeps one loss from being reported twice. Handlers must be set
 * before ConnectAsync, because the thread reads them without a lock.
 */
#include "app/work/MqttClient.hpp"

#include <mosquitto.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "core/Exceptions.hpp"

namespace Zyvo::Work {
namespace {

// The library is set up once per process, however many clients are created and from whichever
// threads.
void InitializeLibrary() {
    static std::once_flag once;
    std::call_once(once, [] { mosquitto_lib_init(); });
}

// Waits at most this long in one turn of the network loop, so a stop is seen quickly.
constexpr int LoopTimeoutMs = 50;

}  // namespace

const char* MqttClient::ReasonName(DisconnectReason reason) {
    switch (reason) {
        case DisconnectReason::NormalDisconnection:
            return "NormalDisconnection";
        case DisconnectReason::ConnectFailed:
            return "ConnectFailed";
        case DisconnectReason::ConnectionRefused:
            return "ConnectionRefused";
        case DisconnectReason::TlsFailed:
            return "TlsFailed";
        case DisconnectReason::ConnectionLost:
            return "ConnectionLost";
    }
    return "Unknown";
}

const char* MqttClient::QualityName(QualityOfService qos) {
    switch (qos) {
        case QualityOfService::AtMostOnce:
            return "AtMostOnce";
        case QualityOfService::AtLeastOnce:
            return "AtLeastOnce";
        case QualityOfService::ExactlyOnce:
            return "ExactlyOnce";
    }
    return "Unknown";
}

MqttClient::MqttClient(Options options) : _options(std::move(options)) {
    InitializeLibrary();
    // The last argument comes back as self in every Handle function. Without an identifier the
    // library makes one up, which it accepts only for a clean session.
    _client = mosquitto_new(_options.clientId.empty() ? nullptr : _options.clientId.c_str(),
                            _options.cleanSession, this);
    if (!_client)
        throw InvalidOperationException(std::string("Cannot create the MQTT client: ") +
                                        std::strerror(errno));
    // Needed because the loop runs on a thread the library did not start, while Disconnect calls
    // into the library from another.
    mosquitto_threaded_set(_client, true);
    mosquitto_int_option(_client, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V311);
    if (_options.useTls) {
        // A constructor that throws gets no destructor call, so what was acquired so far is
        // released here.
        try {
            SetUpTls();
        } catch (...) {
            mosquitto_destroy(_client);
            if (_revocationStore) X509_STORE_free(_revocationStore);
            throw;
        }
    }
    mosquitto_connect_callback_set(_client, &HandleConnect);
    mosquitto_disconnect_callback_set(_client, &HandleDisconnect);
    mosquitto_message_callback_set(_client, &HandleMessage);
    mosquitto_subscribe_callback_set(_client, &HandleSubscribe);
    mosquitto_log_callback_set(_client, &HandleLog);
}

void MqttClient::SetUpTls() {
    // The first failing call leaves its code in rc and the remaining ones are skipped, so the
    // message names the original cause.
    int rc = _options.caFile.empty()
                 ? mosquitto_int_option(_client, MOSQ_OPT_TLS_USE_OS_CERTS, 1)
                 : mosquitto_tls_set(_client, _options.caFile.c_str(), nullptr, nullptr, nullptr, nullptr);
    // Peer verification on, host name checked (insecure off): no certificate error is let through.
    if (rc == MOSQ_ERR_SUCCESS) rc = mosquitto_tls_opts_set(_client, 1, nullptr, nullptr);
    if (rc == MOSQ_ERR_SUCCESS) rc = mosquitto_tls_insecure_set(_client, false);
    if (rc != MOSQ_ERR_SUCCESS)
        throw InvalidOperationException(std::string("Cannot set up TLS for MQTT: ") + mosquitto_strerror(rc));
    if (_options.crlFile.empty()) return;
    // The library checks chain, trust and host but takes no revocation list: the chain the broker showed is
    // checked again against the same authorities with the list, once the connection is made.
    _revocationStore = X509_STORE_new();
    if (!_revocationStore)
        throw InvalidOperationException("Cannot set up TLS for MQTT: no certificate store");
    // Loads the same authorities as the library above, or the second check could judge the chain
    // by a different trust.
    const int loaded = _options.caFile.empty()
                           ? X509_STORE_set_default_paths(_revocationStore)
                           : X509_STORE_load_file(_revocationStore, _options.caFile.c_str());
    if (loaded != 1) throw InvalidOperationException("Cannot read the authorities " + _options.caFile);
    BIO* file = BIO_new_file(_options.crlFile.c_str(), "r");
    if (!file) throw InvalidOperationException("Cannot read the revocation list " + _options.crlFile);
    int lists = 0;
    // One file may hold several lists. The store takes its own reference to each, so the local one
    // is freed at once.
    while (X509_CRL* crl = PEM_read_bio_X509_CRL(file, nullptr, nullptr, nullptr)) {
        X509_STORE_add_crl(_revocationStore, crl);
        X509_CRL_free(crl);
        ++lists;
    }
    BIO_free(file);
    // The loop above ends with a failed read, which leaves an entry in OpenSSL's error queue; a
    // later TLS call on this thread could take it for its own.
    ERR_clear_error();
    if (lists == 0)
        throw InvalidOperationException("The revocation list " + _options.crlFile + " holds no list");
    // The first flag checks the broker's certificate, the second extends that to the whole chain;
    // a certificate whose issuer has no list here fails too.
    X509_STORE_set_flags(_revocationStore, X509_V_FLAG_CRL_CHECK | X509_V_FLAG_CRL_CHECK_ALL);
}

// An empty text means that the check passed or that no revocation list is set.
std::string MqttClient::RevocationError() const {
    if (!_revocationStore) return {};
    auto* ssl = static_cast<SSL*>(mosquitto_ssl_get(_client));
    // Borrowed from the connection, like the chain below, so neither is freed here.
    X509* leaf = ssl ? SSL_get0_peer_certificate(ssl) : nullptr;
    if (!leaf) return "the broker showed no certificate";
    X509_STORE_CTX* check = X509_STORE_CTX_new();
    if (!check) return "the broker's certificate could not be checked";
    std::string error;
    if (X509_STORE_CTX_init(check, _revocationStore, leaf, SSL_get_peer_cert_chain(ssl)) != 1 ||
        X509_verify_cert(check) != 1) {
        error = std::string("the broker's certificate fails the revocation check: ") +
                X509_verify_cert_error_string(X509_STORE_CTX_get_error(check));
    }
    X509_STORE_CTX_free(check);
    ERR_clear_error();
    return error;
}

MqttClient::~MqttClient() {
    // The thread must be joined before the client it loops on is destroyed.
    Disconnect();
    mosquitto_destroy(_client);
    if (_revocationStore) X509_STORE_free(_revocationStore);
}

void MqttClient::ConnectAsync() {
    // A thread counts as joinable until it is joined, so this also does nothing after Run has
    // returned by itself.
    if (_thread.joinable()) return;
    _thread = std::thread([this] { Run(); });
}

void MqttClient::Disconnect() {
    {
        // Setting the flag under the mutex keeps the wake-up from falling between Run's test of
        // _stop and its sleep, which would cost the full wait.
        std::lock_guard guard(_waitMutex);
        _stop = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) {
        // A handler may call this on the client's own thread, which cannot join itself. The flag
        // ends Run, and the join is left to a call from another thread.
        if (_thread.get_id() == std::this_thread::get_id()) return;
        mosquitto_disconnect(_client);
        _thread.join();
    }
}

bool MqttClient::Subscribe(const std::string& topic, QualityOfService qos) {
    // Held until the topic is stored: the acknowledgement can arrive on the client's thread at
    // once, and HandleSubscribe waits here instead of missing the entry. True means the request
    // was handed over, not that the broker granted it.
    std::lock_guard guard(_mutex);
    int mid = 0;
    int rc = mosquitto_subscribe(_client, &mid, topic.c_str(), static_cast<int>(qos));
    if (rc != MOSQ_ERR_SUCCESS) return false;
    _pendingSubscriptions[mid] = topic;
    return true;
}

void MqttClient::Run() {
    int failures = 0;
    bool first = true;
    while (!_stop) {
        SessionEnd end = RunSession(first);
        first = false;
        // A refusal or a TLS failure is final, since the same settings would meet the same answer.
        if (_stop || end.final || !_options.reconnect) break;
        if (end.wasConnected) failures = 0;
        // Doubles from 1 s: with a limit of 60 the waits are 1, 2, 4, 8, 16, 32, 60. Capping the
        // shift at 10 keeps it from overflowing after many failures, and a connection that
        // succeeded starts again at 1.
        const int seconds = std::min(_options.reconnectMaxSeconds, 1 << std::min(failures, 10));
        ++failures;
        if (OnReconnecting) OnReconnecting(seconds, end.error);
        std::unique_lock lock(_waitMutex);
        _wake.wait_for(lock, std::chrono::seconds(seconds), [this] { return _stop.load(); });
    }
    _connected = false;
    // Reports the end only if the client was still up; after a failure already reported this adds
    // nothing.
    Down(DisconnectReason::NormalDisconnection, {});
}

MqttClient::SessionEnd MqttClient::RunSession(bool first) {
    // A connection that was lost has been reported: the attempts to get it back are not, until one succeeds.
    _down = !first;
    _sessionOver = false;
    _wasConnected = false;
    {
        std::lock_guard guard(_errorMutex);
        _lastError.clear();
    }
    // Ends the session with a report. The error is copied into the result before Down takes it.
    auto ended = [this](DisconnectReason reason, std::string error) {
        SessionEnd end{reason == DisconnectReason::TlsFailed || reason == DisconnectReason::ConnectionRefused,
                       _wasConnected.load(), error};
        Down(reason, std::move(error));
        return end;
    };
    // Cleared so that a value found after the call stems from the connection attempt.
    errno = 0;
    int rc = first ? mosquitto_connect_async(_client, _options.host.c_str(), _options.port,
                                             _options.keepAliveSeconds)
                   : mosquitto_reconnect_async(_client);
    // With TLS the library reports a refused connection as success; errno still tells.
    int connectErrno = errno;
    if (rc != MOSQ_ERR_SUCCESS) {
        return ended(rc == MOSQ_ERR_TLS ? DisconnectReason::TlsFailed : DisconnectReason::ConnectFailed,
                     ErrorText(rc));
    }
    // Runs until the broker accepts, not just until the socket connects, because _connected is set
    // in HandleConnect. The steady clock ignores changes to the system time.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(_options.connectTimeoutSeconds);
    while (!_stop) {
        // The callbacks run inside this call on this thread, so their flags are settled when it
        // returns.
        rc = mosquitto_loop(_client, LoopTimeoutMs, 1);
        // Looked at before rc, because a callback knows the reason more exactly than the loop's
        // return code.
        if (_sessionOver) {
            // The callbacks reported it.
            return SessionEnd{_refused.load(), _wasConnected.load(), ErrorText(rc)};
        }
        if (rc == MOSQ_ERR_SUCCESS && !_connected) {
            // The library keeps waiting on a socket whose connection failed; see for it.
            if (int error = PendingSocketError()) {
                return ended(DisconnectReason::ConnectFailed,
                             std::strerror(connectErrno ? connectErrno : error));
            }
            if (std::chrono::steady_clock::now() > deadline) {
                return ended(DisconnectReason::ConnectFailed,
                             "no answer from the broker within " +
                                 std::to_string(_options.connectTimeoutSeconds) + " s");
            }
        }
        if (rc == MOSQ_ERR_SUCCESS) continue;
        // Disconnect can make the loop return an error; that is a requested stop and not a lost
        // connection.
        if (_stop) break;
        return ended(rc == MOSQ_ERR_TLS ? DisconnectReason::TlsFailed
                     : _connected       ? DisconnectReason::ConnectionLost
                                        : DisconnectReason::ConnectFailed,
                     ErrorText(rc));
    }
    return SessionEnd{true, _wasConnected.load(), {}};
}

// Gives 0 while the connection is being made or stands, else an error number.
int MqttClient::PendingSocketError() const {
    int socket = mosquitto_socket(_client);
    if (socket < 0) return ENOTCONN;
    // A connection still being made is not writable yet; one that failed is writable or hung up, without a
    // peer.
    pollfd state{socket, POLLOUT, 0};
    // A zero timeout only looks and does not delay the loop.
    if (poll(&state, 1, 0) <= 0) return 0;
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &length) == 0) return 0;
    int error = 0;
    socklen_t errorLength = sizeof error;
    getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &errorLength);
    // SO_ERROR can read 0 although there is no peer; ENOTCONN keeps the failure visible to the
    // caller.
    return error ? error : ENOTCONN;
}

void MqttClient::Down(DisconnectReason reason, std::string error) {
    _connected = false;
    // exchange gives the earlier state, so of several calls for one loss only the first reaches
    // the handler.
    if (_down.exchange(true)) return;
    if (OnDisconnected) OnDisconnected(reason, error);
}

std::string MqttClient::ErrorText(int rc) {
    // errno is read first, before another call can change it. The last error the library logged is
    // added in brackets, as it often says more than the code.
    std::string text = rc == MOSQ_ERR_ERRNO ? std::strerror(errno) : mosquitto_strerror(rc);
    std::lock_guard guard(_errorMutex);
    if (!_lastError.empty()) text += " (" + _lastError + ")";
    return text;
}

void MqttClient::HandleConnect(mosquitto*, void* self, int rc) {
    auto* client = static_cast<MqttClient*>(self);
    if (rc != 0) {
        client->_refused = true;
        client->_sessionOver = true;
        client->Down(DisconnectReason::ConnectionRefused, mosquitto_connack_string(rc));
        return;
    }
    // The chain is known only after the handshake, and the check comes before OnConnected, so
    // nothing is subscribed on a connection that fails it.
    if (std::string revoked = client->RevocationError(); !revoked.empty()) {
        client->_refused = true;
        client->_sessionOver = true;
        client->Down(DisconnectReason::TlsFailed, revoked);
        // The disconnect callback that follows reports nothing more, since Down has already marked
        // the client as down.
        mosquitto_disconnect(client->_client);
        return;
    }
    client->_connected = true;
    client->_wasConnected = true;
    // Arms the report again, so that the loss of this connection is told.
    client->_down = false;
    if (client->OnConnected) client->OnConnected();
}

void MqttClient::HandleDisconnect(mosquitto*, void* self, int rc) {
    auto* client = static_cast<MqttClient*>(self);
    // This connection is over; the loop decides whether another follows.
    client->_sessionOver = true;
    if (rc == 0) {
        client->Down(DisconnectReason::NormalDisconnection, {});
    } else {
        // _connected still holds the state before the loss, as Down clears it only afterwards:
        // true means an established connection broke, false that none came about.
        client->Down(client->_connected ? DisconnectReason::ConnectionLost : DisconnectReason::ConnectFailed,
                     client->ErrorText(rc));
    }
}

void MqttClient::HandleMessage(mosquitto*, void* self, const mosquitto_message* message) {
    auto* client = static_cast<MqttClient*>(self);
    if (!client->OnMessage || !message) return;
    Message received;
    received.topic = message->topic ? message->topic : "";
    received.size =
        message->payload && message->payloadlen > 0 ? static_cast<std::size_t>(message->payloadlen) : 0;
    // A payload of exactly the limit is accepted; one byte more is refused.
    received.refused = received.size > client->_options.maxPayloadBytes;
    // A payload past the limit is never copied whole.
    const std::size_t kept = received.refused ? std::min(received.size, RefusedExcerptBytes) : received.size;
    // The payload belongs to the library and is valid only during the callback, so the part to
    // keep is copied.
    if (kept > 0) received.payload.assign(static_cast<const char*>(message->payload), kept);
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
    // Called with the mutex released, so that the handler may call Subscribe, which takes the same
    // one.
    if (client->OnSubscribed) client->OnSubscribed(topic);
}

void MqttClient::HandleLog(mosquitto*, void* self, int level, const char* text) {
    // Only error lines are kept, the latest replacing the one before, for ErrorText to add to its
    // message.
    if (level != MOSQ_LOG_ERR || !text) return;
    auto* client = static_cast<MqttClient*>(self);
    std::lock_guard guard(client->_errorMutex);
    client->_lastError = text;
}

}  // namespace Zyvo::Work
