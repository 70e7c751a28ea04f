// The room server program: serves rooms until it gets SIGINT or SIGTERM.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/TextForm.hpp"
#include "platform/room/server/RoomServer.hpp"

namespace {
using Zyvo::Platform::Room::RoomServerOptions;

// A numeric option: its flag, what it limits, and where its value goes.
struct Limit {
    // Compared with the whole argument, dashes included. Both texts are views that own nothing, so
    // what they point at must outlive the table; string literals do.
    std::string_view flag;
    std::string_view meaning;
    // Usage reads defaults through get and main stores parsed values through set. Both use long
    // long so that members of different types fit one table.
    std::function<long long(const RoomServerOptions&)> get;
    std::function<void(RoomServerOptions&, long long)> set;
};

// Makes a table row from a pointer to member. Both functions capture that pointer and apply it to
// whichever options object they are given, so "--threads 8" reaches set as 8 and is cast to the
// member's own type.
template <class T>
Limit Field(std::string_view flag, std::string_view meaning, T RoomServerOptions::*member) {
    return {flag, meaning, [member](const RoomServerOptions& o) { return static_cast<long long>(o.*member); },
            [member](RoomServerOptions& o, long long v) { o.*member = static_cast<T>(v); }};
}

// Does the same one level down, for members of the options' roomLimits.
template <class T>
Limit RoomField(std::string_view flag, std::string_view meaning,
                T Zyvo::Platform::Room::RoomLimits::*member) {
    return {flag, meaning,
            [member](const RoomServerOptions& o) { return static_cast<long long>(o.roomLimits.*member); },
            [member](RoomServerOptions& o, long long v) { o.roomLimits.*member = static_cast<T>(v); }};
}

// Durations need their own form, as a chrono value has no plain cast to a number: 5000 is stored
// as milliseconds(5000), and count() gives 5000 back for the usage text.
Limit Millis(std::string_view flag, std::string_view meaning,
             std::chrono::milliseconds RoomServerOptions::*member) {
    return {flag, meaning,
            [member](const RoomServerOptions& o) { return static_cast<long long>((o.*member).count()); },
            [member](RoomServerOptions& o, long long v) { o.*member = std::chrono::milliseconds(v); }};
}

// The one list behind both the usage text and the parsing, so a row added here is accepted and
// documented at once. It is built on the first call and not changed afterwards, which keeps
// pointers to its rows valid. The usage prints rows in this order.
const std::vector<Limit>& Limits() {
    static const std::vector<Limit> limits{
        Field("--threads", "threads that serve the rooms", &RoomServerOptions::threads),
        Field("--max-connections", "connections at once; one more is told the server is full",
              &RoomServerOptions::maxConnections),
        Field("--max-rooms", "rooms on the server", &RoomServerOptions::maxRooms),
        Field("--max-rooms-per-connection", "rooms one connection created that still exist",
              &RoomServerOptions::maxRoomsPerConnection),
        RoomField("--max-members", "members of a room", &Zyvo::Platform::Room::RoomLimits::maxMembers),
        RoomField("--max-empty-room-ttl-ms", "longest time an empty room is kept, whatever its creator asks",
                  &Zyvo::Platform::Room::RoomLimits::maxEmptyRoomTtlMs),
        RoomField("--rejoin-grace-ms", "how long a member whose connection dropped keeps its place (0: none)",
                  &Zyvo::Platform::Room::RoomLimits::rejoinGraceMs),
        Millis("--hello-timeout-ms", "time a new connection has to say hello",
               &RoomServerOptions::helloTimeout),
        Millis("--idle-timeout-ms", "silence after which a connection is closed",
               &RoomServerOptions::idleTimeout),
        Field("--max-frame-bytes", "largest frame taken or sent", &RoomServerOptions::maxFrameBytes),
        Field("--max-queued-bytes",
              "unsent bytes after which a slow connection is closed (join replays aside)",
              &RoomServerOptions::maxQueuedBytes),
        RoomField("--max-kept-items", "buffered calls, cached events and instantiations a room keeps",
                  &Zyvo::Platform::Room::RoomLimits::maxRetained),
        RoomField("--max-kept-bytes", "bytes of those a room keeps",
                  &Zyvo::Platform::Room::RoomLimits::maxRetainedBytes),
        RoomField("--max-kept-bytes-per-member", "bytes of those one member's items take",
                  &Zyvo::Platform::Room::RoomLimits::maxRetainedBytesPerMember),
        RoomField("--max-property-bytes", "bytes of a room's properties",
                  &Zyvo::Platform::Room::RoomLimits::maxPropertyBytes),
        RoomField("--max-property-bytes-per-member", "bytes of one member's properties",
                  &Zyvo::Platform::Room::RoomLimits::maxPropertyBytesPerMember),
        RoomField("--max-handed-on-views", "views of a room whose owner is not the member of their id range",
                  &Zyvo::Platform::Room::RoomLimits::maxHandedOnViews),
    };
    return limits;
}

void Usage(std::ostream& out) {
    // Default-built options, so the brackets show the values that hold when a flag is not given.
    RoomServerOptions defaults;
    out << "usage: zyvo-room-server [--address A] [--port P] [--application-id ID] [--quiet] [limits]\n"
           "Listens on 127.0.0.1:7070 unless told otherwise; port 0 picks a free one. Requests outside a "
           "limit are\n"
           "refused with an error to the member; the budgets must let a room's joined frame fit the frame "
           "limit.\n"
           "Limits (default in brackets):\n";
    for (const Limit& limit : Limits()) {
        std::string flag(limit.flag);
        // Pads the flag to 32 columns: "--threads" has 9 characters and gets 23 spaces. Taking the
        // larger size keeps a longer flag from being cut off.
        flag.resize(std::max<std::size_t>(flag.size(), 32), ' ');
        out << "  " << flag << limit.meaning << " [" << limit.get(defaults) << "]\n";
    }
}

// Ends the program with code 2 for a bad command line, while a server that cannot start gives 1.
// As it never returns, callers can use the checked value straight after it.
[[noreturn]] void Fail(const std::string& message) {
    std::cerr << "zyvo-room-server: " << message << "\n(--help lists the options)\n";
    std::exit(2);
}
}  // namespace

int main(int argc, char** argv) {
    RoomServerOptions options;
    options.port = 7070;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Moves the loop's own index forward, so the value is not read again as an option. The
        // check comes first, so a flag at the very end fails instead of reading past the
        // arguments.
        auto next = [&]() -> std::string_view {
            if (i + 1 >= argc) Fail(std::string(arg) + " needs a value");
            return argv[++i];
        };
        // Refuses text that does not parse as well as negative numbers, naming the current option
        // in the message; 0 is let through.
        auto number = [&](std::string_view text) -> long long {
            auto value = Zyvo::ParseInt32(text);
            if (!value || *value < 0)
                Fail(std::string(arg) + ": not a number of 0 or more: " + std::string(text));
            return *value;
        };
        if (arg == "--help" || arg == "-h") {
            Usage(std::cout);
            return 0;
        } else if (arg == "--address") {
            options.address = next();
        } else if (arg == "--port") {
            long long port = number(next());
            // Checked before the cast to 16 bits, where 65536 would turn into 0 and so ask for a
            // free port.
            if (port > 65535) Fail("port out of range");
            options.port = static_cast<std::uint16_t>(port);
        } else if (arg == "--application-id") {
            options.applicationId = next();
        } else if (arg == "--quiet") {
            quiet = true;
        } else {
            // Any other word is looked up in the table. The pointer outlives the loop because
            // Limits returns a reference to a static list, not a copy.
            const Limit* limit = nullptr;
            for (const Limit& l : Limits()) {
                if (l.flag == arg) limit = &l;
            }
            if (!limit) Fail("unknown option " + std::string(arg));
            // The value is taken only once the flag is known, so a mistyped flag at the end is
            // reported as unknown and not as lacking a value.
            limit->set(options, number(next()));
        }
    }
    // The log goes to standard error, which leaves standard output to the listening and stopping
    // lines.
    if (!quiet) options.log = [](std::string_view text) { std::cerr << text << "\n"; };

    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Blocked before the server's threads start, so only the wait below takes them.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    Zyvo::Platform::Room::RoomServer server(options);
    try {
        // A failed start ends here with its reason, before the line that says the server is
        // listening.
        server.Start();
    } catch (const std::exception& e) {
        std::cerr << "zyvo-room-server: " << e.what() << "\n";
        return 1;
    }
    // Asks the server for the port, since with port 0 the options do not hold the one picked. The
    // flush lets a program reading through a pipe see the line at once.
    std::cout << "room server listening on " << options.address << ":" << server.Port() << std::endl;
    int received = 0;
    // The main thread sleeps here until one of the two signals arrives. Both stay blocked
    // afterwards, so a second Ctrl+C during Stop does not cut the shutdown short.
    sigwait(&signals, &received);
    std::cout << "stopping" << std::endl;
    server.Stop();
    return 0;
}
