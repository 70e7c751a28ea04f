#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace Zyvo::Testing {

// A mosquitto broker of this test process on a loopback port, speaking MQTT over TLS with a certificate for
// 127.0.0.1 signed by a certificate authority made for the test run. Available() is false when the broker
// program or openssl is missing; tests then skip.
// Publishes once (quality of service 1) as a client of its own over TLS, trusting the authority `caFile`, and
// waits for the broker's answer; false on any failure.
bool PublishOnce(const std::string& host, int port, const std::string& caFile, const std::string& topic,
                 const std::string& payload, bool retain = false);

class MqttBroker {
public:
    static constexpr const char* Program = "/usr/sbin/mosquitto";

    struct Options {
        // 0 for a free one; a broker started again takes the port of the one before.
        int port = 0;
        // The broker shows a certificate its authority has revoked (see CrlFile).
        bool revokedCertificate = false;
    };
    MqttBroker() : MqttBroker(Options{}) {}
    explicit MqttBroker(Options options);
    ~MqttBroker();
    MqttBroker(const MqttBroker&) = delete;
    MqttBroker& operator=(const MqttBroker&) = delete;

    static bool Available();
    // Why it is not available.
    static std::string Missing();

    int Port() const { return _port; }
    // The authority that signed the broker's certificate, and one that did not.
    static std::string CaFile();
    static std::string OtherCaFile();
    // The authority's revocation list: it revokes the certificate of `revokedCertificate` only.
    static std::string CrlFile();

    // Publishes once (quality of service 1) as a client of its own and waits for the broker's answer; false
    // on any failure.
    bool Publish(const std::string& topic, const std::string& payload, bool retain = false);

private:
    static const std::filesystem::path& Certificates();

    std::filesystem::path _folder;
    int _port = 0;
    pid_t _pid = -1;
};

}  // namespace Zyvo::Testing
