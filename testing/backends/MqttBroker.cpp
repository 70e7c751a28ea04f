/*
 * Runs a mosquitto process for tests and publishes to it over TLS. Certificates are made with the
 * openssl command line on first use and shared by the brokers of the process. The constructor
 * checks that everything is available, writes a configuration into a folder of its own, starts the
 * program and polls the port until it answers. Publishing uses a separate client whose network
 * thread signals the waiting caller, and the destructor ends the process before it deletes the
 * folder.
 */
#include "testing/backends/MqttBroker.hpp"

#include <arpa/inet.h>
#include <mosquitto.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <thread>

// Handed to posix_spawn so that the broker inherits this process's environment.
extern char** environ;

namespace Zyvo::Testing {
namespace {

namespace fs = std::filesystem;

// The zero-initialized address asks for port 0, which lets the kernel pick an unused port;
// getsockname then reads the choice back in network byte order.
int FreePort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

// A finished TCP handshake is enough here; no TLS or MQTT is spoken. Each call opens a new socket,
// so it can be repeated in a polling loop.
bool Listening(int port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected;
}

// Falls back to "root" when the user id has no entry in the user database.
std::string UserName() {
    const passwd* entry = getpwuid(getuid());
    return entry && entry->pw_name ? entry->pw_name : "root";
}

// True only for exit status 0. A program the shell cannot find gives a nonzero status, so a
// missing tool and a failed command look the same to the caller.
bool Run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

// Single quotes keep the shell from splitting a path at spaces or expanding a dollar sign in it.
std::string Quoted(const fs::path& path) {
    std::string quoted = "'";
    quoted += path.string();
    quoted += '\'';
    return quoted;
}

// A server certificate for 127.0.0.1 (`name`.crt and .key) that the authority `ca` signs.
bool MakeServerCertificate(const fs::path& folder, const std::string& ca, const std::string& name) {
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before openssl reads it. Clients connect by address, which is why the IP entry is needed
    // beside the name.
    std::ofstream(folder / "server.ext") << "subjectAltName=IP:127.0.0.1,DNS:localhost\n";
    // The first command makes the key and a signing request, the second has the authority sign
    // that request; && skips the signing if the request failed.
    return Run("openssl req -newkey rsa:2048 -nodes -subj '/CN=127.0.0.1' -keyout " +
               Quoted(folder / (name + ".key")) + " -out " + Quoted(folder / (name + ".csr"))) &&
           Run("openssl x509 -req -days 2 -in " + Quoted(folder / (name + ".csr")) + " -CA " +
               Quoted(folder / (ca + ".crt")) + " -CAkey " + Quoted(folder / (ca + ".key")) +
               " -CAcreateserial -extfile " + Quoted(folder / "server.ext") + " -out " +
               Quoted(folder / (name + ".crt")));
}

// A certificate authority and, when `server` is given, two server certificates for 127.0.0.1 that it signs,
// the second revoked in the authority's revocation list.
bool MakeAuthority(const fs::path& folder, const std::string& name, bool server) {
    fs::path key = folder / (name + ".key");
    fs::path ca = folder / (name + ".crt");
    if (!Run("openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj '/CN=Zyvo test " + name + "' -keyout " +
             Quoted(key) + " -out " + Quoted(ca)))
        return false;
    // An authority without servers stops here: it is only needed as one that did not sign the
    // broker's certificate.
    if (!server) return true;
    if (!MakeServerCertificate(folder, name, "server") ||
        !MakeServerCertificate(folder, name, "revoked-server"))
        return false;
    // Creates an empty database, which "openssl ca" expects to exist before it can record a
    // revocation.
    std::ofstream(folder / "index.txt");
    std::ofstream(folder / "crlnumber") << "1000\n";
    std::ofstream(folder / "ca.cnf") << "[ ca ]\ndefault_ca = zyvo\n[ zyvo ]\ndatabase = "
                                     << (folder / "index.txt").string()
                                     << "\ncrlnumber = " << (folder / "crlnumber").string()
                                     << "\ndefault_md = sha256\ndefault_crl_days = 2\n";
    const std::string authority =
        " -config " + Quoted(folder / "ca.cnf") + " -keyfile " + Quoted(key) + " -cert " + Quoted(ca);
    // The order matters: -revoke enters the certificate in index.txt, and -gencrl builds the list
    // from that file. The other way round the list would come out empty.
    return Run("openssl ca" + authority + " -revoke " + Quoted(folder / "revoked-server.crt")) &&
           Run("openssl ca" + authority + " -gencrl -out " + Quoted(folder / "crl.pem"));
}

}  // namespace

bool MqttBroker::Available() { return Missing().empty(); }

// Goes from the cheapest check to the dearest and returns the first problem found, or an empty
// text when there is none. Certificates come last because making them needs openssl.
std::string MqttBroker::Missing() {
    if (access(Program, X_OK) != 0) return std::string(Program) + " is not installed";
    if (!Run("openssl version")) return "openssl is not installed";
    if (Certificates().empty()) return "the test certificates could not be made";
    return {};
}

const fs::path& MqttBroker::Certificates() {
    // Made once per test process and removed when it ends.
    struct Folder {
        fs::path path;
        // The error_code overload keeps a failed removal from throwing out of a destructor. The
        // path is empty when the certificates could not be made.
        ~Folder() {
            std::error_code ignored;
            if (!path.empty()) fs::remove_all(path, ignored);
        }
    };
    // The static is initialized once, even with several threads calling. A failure is remembered
    // as an empty path, so later calls in this process do not try again. The process id keeps test
    // processes that run side by side apart.
    static const Folder folder{[] {
        fs::path made = fs::temp_directory_path() / ("zyvo-mqtt-certs-" + std::to_string(getpid()));
        fs::create_directories(made);
        if (MakeAuthority(made, "ca", true) && MakeAuthority(made, "other-ca", false)) return made;
        std::error_code ignored;
        fs::remove_all(made, ignored);
        return fs::path();
    }()};
    return folder.path;
}

std::string MqttBroker::CaFile() { return (Certificates() / "ca.crt").string(); }
std::string MqttBroker::OtherCaFile() { return (Certificates() / "other-ca.crt").string(); }
std::string MqttBroker::CrlFile() { return (Certificates() / "crl.pem").string(); }

MqttBroker::MqttBroker(Options options) {
    if (!Available()) throw std::runtime_error("No MQTT broker: " + Missing());
    // The number at the end only tells the folders of one process apart; it comes from its own
    // FreePort call and need not match the port the broker listens on.
    _folder = fs::temp_directory_path() /
              ("zyvo-mqtt-broker-" + std::to_string(getpid()) + "-" + std::to_string(FreePort()));
    fs::create_directories(_folder);
    _port = options.port != 0 ? options.port : FreePort();
    const std::string server = options.revokedCertificate ? "revoked-server" : "server";
    fs::path config = _folder / "mosquitto.conf";
    std::ofstream(config)
        << "listener " << _port << " 127.0.0.1\n"
        << "allow_anonymous true\n"
        // Started by root, the broker would otherwise drop to a user that cannot read the files.
        << "user " << UserName() << "\n"
        << "persistence false\n"
        << "cafile " << (Certificates() / "ca.crt").string() << "\n"
        << "certfile " << (Certificates() / (server + ".crt")).string() << "\n"
        << "keyfile " << (Certificates() / (server + ".key")).string() << "\n"
        << "log_dest file " << (_folder / "broker.log").string() << "\n";
    // The argument array needs writable char pointers, so the texts are copied into local strings
    // that outlive the spawn call.
    std::string program = Program;
    std::string flag = "-c";
    std::string path = config.string();
    char* argv[] = {program.data(), flag.data(), path.data(), nullptr};
    // posix_spawn returns an error number directly, so anything but 0 is a failure.
    if (posix_spawn(&_pid, Program, nullptr, nullptr, argv, environ) != 0)
        throw std::runtime_error("Cannot start mosquitto");
    // Spawning returns before the broker has opened its port. Polling every 10 ms for up to 10 s
    // lets a test connect as soon as the constructor is done, and the steady clock is immune to
    // changes of the system time.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!Listening(_port)) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("mosquitto does not listen");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

MqttBroker::~MqttBroker() {
    // The check matters because _pid starts at -1, and kill with -1 would signal every process
    // this user may signal.
    if (_pid > 0) {
        kill(_pid, SIGTERM);
        // Waits for the exit and reaps the child, so the broker no longer uses its folder or port
        // when the removal starts.
        waitpid(_pid, nullptr, 0);
    }
    std::error_code ignored;
    fs::remove_all(_folder, ignored);
}

bool PublishOnce(const std::string& host, int port, const std::string& caFile, const std::string& topic,
                 const std::string& payload, bool retain) {
    // Shared between this function and the client's network thread; it lives on the stack and so
    // must outlast the client.
    struct State {
        std::mutex mutex;
        std::condition_variable done;
        bool published = false;
    } state;
    // The library's global setup must run before its other functions and is needed once per
    // process, however many publishes follow.
    static std::once_flag initialized;
    std::call_once(initialized, [] { mosquitto_lib_init(); });
    mosquitto* client = mosquitto_new(nullptr, true, &state);
    if (!client) return false;
    // With quality of service 1 this callback runs when the broker has acknowledged the message,
    // not when it was sent. It has no captures because the C interface takes a plain function
    // pointer; the state arrives through the data pointer.
    mosquitto_publish_callback_set(client, [](mosquitto*, void* data, int) {
        auto* s = static_cast<State*>(data);
        std::lock_guard guard(s->mutex);
        s->published = true;
        s->done.notify_all();
    });
    // The order is fixed: TLS must be set before connecting, and the network thread then carries
    // the traffic. The first failure skips the rest.
    bool ok =
        mosquitto_tls_set(client, caFile.c_str(), nullptr, nullptr, nullptr, nullptr) == MOSQ_ERR_SUCCESS &&
        mosquitto_connect(client, host.c_str(), port, 10) == MOSQ_ERR_SUCCESS &&
        mosquitto_loop_start(client) == MOSQ_ERR_SUCCESS;
    if (ok) {
        ok = mosquitto_publish(client, nullptr, topic.c_str(), static_cast<int>(payload.size()),
                               payload.data(), 1, retain) == MOSQ_ERR_SUCCESS;
        std::unique_lock lock(state.mutex);
        // The predicate also covers an acknowledgement that arrived before the wait began. If
        // publishing failed, ok is already false and the wait is skipped.
        ok = ok && state.done.wait_for(lock, std::chrono::seconds(10), [&] { return state.published; });
    }
    // Runs after success and failure alike. The network thread has to end before the client is
    // destroyed and state leaves scope, since its callback uses both.
    mosquitto_disconnect(client);
    mosquitto_loop_stop(client, true);
    mosquitto_destroy(client);
    return ok;
}

bool MqttBroker::Publish(const std::string& topic, const std::string& payload, bool retain) {
    return PublishOnce("127.0.0.1", _port, CaFile(), topic, payload, retain);
}

}  // namespace Zyvo::Testing
