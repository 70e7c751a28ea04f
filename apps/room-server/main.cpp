// The room server program: serves rooms until it gets SIGINT or SIGTERM.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>

#include "core/TextForm.hpp"
#include "platform/room/server/RoomServer.hpp"

namespace {
void Usage() {
    std::cerr << "usage: zyvo-room-server [--address A] [--port P] [--threads N] [--application-id ID]\n"
                 "                        [--max-rooms N] [--max-members N] [--quiet]\n"
                 "Listens on 127.0.0.1 unless an address is given; port 0 picks a free one.\n";
}
}  // namespace

int main(int argc, char** argv) {
    Zyvo::Platform::Room::RoomServerOptions options;
    options.port = 7070;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto next = [&]() -> std::string_view {
            if (i + 1 >= argc) {
                Usage();
                std::exit(2);
            }
            return argv[++i];
        };
        auto number = [&](std::string_view text) {
            auto value = Zyvo::ParseInt32(text);
            if (!value || *value < 0) {
                std::cerr << "not a number: " << text << "\n";
                std::exit(2);
            }
            return *value;
        };
        if (arg == "--address") {
            options.address = next();
        } else if (arg == "--port") {
            int port = number(next());
            if (port > 65535) {
                std::cerr << "port out of range\n";
                return 2;
            }
            options.port = static_cast<std::uint16_t>(port);
        } else if (arg == "--threads") {
            options.threads = number(next());
        } else if (arg == "--application-id") {
            options.applicationId = next();
        } else if (arg == "--max-rooms") {
            options.maxRooms = static_cast<std::size_t>(number(next()));
        } else if (arg == "--max-members") {
            options.roomLimits.maxMembers = number(next());
        } else if (arg == "--quiet") {
            quiet = true;
        } else {
            Usage();
            return arg == "--help" ? 0 : 2;
        }
    }
    if (!quiet) options.log = [](std::string_view text) { std::cerr << text << "\n"; };

    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Blocked before the server's threads start, so only the wait below takes them.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    Zyvo::Platform::Room::RoomServer server(options);
    try {
        server.Start();
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    std::cout << "room server listening on " << options.address << ":" << server.Port() << std::endl;
    int received = 0;
    sigwait(&signals, &received);
    std::cout << "stopping" << std::endl;
    server.Stop();
    return 0;
}
