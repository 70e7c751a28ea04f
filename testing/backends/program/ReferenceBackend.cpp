// The reference back ends as a program of their own, for tests that run real processes:
//   zyvo-reference-backend lrs [--port N] [--data FILE]
//   zyvo-reference-backend portal [--port N] [--config FILE]
//   zyvo-reference-backend work [--port N] [--jobs FILE] [--broker HOST:PORT --broker-ca FILE]
// Without --port, or with --port 0, it takes a free port. It prints "listening <port>" once it serves, then
// "request <method> <path> <status>" for every request it has answered. Commands on standard input, one a
// line, each answered "ok" (or "error <text>"):
//   fault status <code> [times]             answer with this status
//   fault redirect <code> <location> [times] answer with this 3xx status and a Location
//   fault delay <milliseconds> [times]      wait, then answer normally (a client's time-out)
//   fault close [times]                     drop the connection mid-answer
//   clear                                   no more faults
//   hold <job> <step index>                 (work) that step of the job answers "poll again" until released
//   release <job>                           (work) the job's steps are served again
// The end of standard input, SIGINT or SIGTERM stops it. The portal's configuration file is a JSON object
// {"launchParameters": [{"activity": "a1", "session": "s1", "parameters": {...}}, ...],
//  "certification": [{"session": "s1", "parameters": {...}}, ...]}.
// The work back end's jobs file is {"jobs": [{"jobOrder": "J1", "workDirective": "WD1", "steps": [...]},
// ...]}, each step a work directive. With a broker it publishes a notice of every completed step there (MQTT
// over TLS, its authority in the --broker-ca file), and prints "step completed <job> <step>" for each step an
// alert moved on and "notice published <topic>" or "notice failed <topic>" after each notice.
#include <signal.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "testing/backends/ReferenceLrs.hpp"
#include "testing/backends/ReferencePortal.hpp"
#include "testing/backends/ReferenceWorkServer.hpp"

namespace {

using Zyvo::Testing::Fault;
using Json = nlohmann::ordered_json;

std::mutex g_output;

void Say(const std::string& line) {
    std::lock_guard guard(g_output);
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int Usage() {
    std::fprintf(
        stderr,
        "usage: zyvo-reference-backend lrs [--port N] [--data FILE]\n"
        "       zyvo-reference-backend portal [--port N] [--config FILE]\n"
        "       zyvo-reference-backend work [--port N] [--jobs FILE] [--broker HOST:PORT "
        "--broker-ca FILE]\n"
        "Without --port, or with --port 0, it takes a free port and prints it as \"listening <port>\".\n");
    return 2;
}

std::optional<int> Number(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "ok", or what was wrong with the command.
std::string Apply(Zyvo::Testing::ReferenceServer& server, const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    if (words.empty()) return "error empty command";
    if (auto* work = dynamic_cast<Zyvo::Testing::ReferenceWorkServer*>(&server);
        work && (words[0] == "hold" || words[0] == "release")) {
        auto index = words.size() == 3 ? Number(words[2]) : std::nullopt;
        try {
            if (words[0] == "hold" && index && *index >= 0) {
                work->HoldStep(words[1], static_cast<std::size_t>(*index));
            } else if (words[0] == "release" && words.size() == 2) {
                work->Release(words[1]);
            } else {
                return "error cannot read the command: " + line;
            }
        } catch (const std::out_of_range&) {
            return "error no such job order: " + words[1];
        }
        return "ok";
    }
    if (words[0] == "clear" && words.size() == 1) {
        server.ClearFaults();
        return "ok";
    }
    if (words[0] != "fault" || words.size() < 2) return "error unknown command: " + line;
    const std::string& kind = words[1];
    auto times = [&](std::size_t at) -> std::optional<int> {
        if (words.size() == at) return -1;
        if (words.size() != at + 1) return std::nullopt;
        auto n = Number(words[at]);
        if (!n || *n < 1) return std::nullopt;
        return n;
    };
    std::optional<Fault> fault;
    if (kind == "status" && words.size() >= 3) {
        auto code = Number(words[2]);
        auto n = times(3);
        if (code && *code >= 100 && *code <= 599 && n) fault = Fault::WithStatus(*code, *n);
    } else if (kind == "redirect" && words.size() >= 4) {
        auto code = Number(words[2]);
        auto n = times(4);
        if (code && *code >= 300 && *code <= 399 && n) fault = Fault::Redirected(*code, words[3], *n);
    } else if (kind == "delay" && words.size() >= 3) {
        auto milliseconds = Number(words[2]);
        auto n = times(3);
        if (milliseconds && *milliseconds >= 0 && n)
            fault = Fault::Delayed(std::chrono::milliseconds(*milliseconds), *n);
    } else if (kind == "close") {
        if (auto n = times(2)) fault = Fault::ClosedConnection(*n);
    }
    if (!fault) return "error cannot read the fault: " + line;
    server.InjectFault(*fault);
    return "ok";
}

Json ReadConfig(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    Json config = Json::parse(in, nullptr, false);
    if (config.is_discarded() || !config.is_object()) throw std::runtime_error(path + " is no JSON object");
    return config;
}

void Configure(Zyvo::Testing::ReferencePortal& portal, const Json& config) {
    for (const Json& entry : config.value("launchParameters", Json::array()))
        portal.SetLaunchParameters(entry.at("activity").get<std::string>(),
                                   entry.at("session").get<std::string>(), entry.at("parameters"));
    for (const Json& entry : config.value("certification", Json::array()))
        portal.SetCertificationParameters(entry.at("session").get<std::string>(), entry.at("parameters"));
}

void Configure(Zyvo::Testing::ReferenceWorkServer& work, const Json& config) {
    for (const Json& entry : config.value("jobs", Json::array())) {
        std::vector<Zyvo::Testing::ReferenceWorkServer::Json> steps(entry.at("steps").begin(),
                                                                    entry.at("steps").end());
        work.AddJob(entry.at("jobOrder").get<std::string>(), entry.at("workDirective").get<std::string>(),
                    std::move(steps));
    }
}

// "HOST:PORT" with a port from 1 to 65535.
std::optional<std::pair<std::string, int>> HostAndPort(const std::string& text) {
    const auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return std::nullopt;
    auto port = Number(text.substr(colon + 1));
    if (!port || *port < 1 || *port > 65535) return std::nullopt;
    return std::pair(text.substr(0, colon), *port);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    std::string kind = argv[1];
    if (kind != "lrs" && kind != "portal" && kind != "work") return Usage();
    int port = 0;
    std::string data, config, brokerCa;
    std::optional<std::pair<std::string, int>> broker;
    for (int i = 2; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value = i + 1 < argc ? argv[i + 1] : "";
        if (arg == "--port" && i + 1 < argc) {
            auto n = Number(value);
            if (!n || *n < 0 || *n > 65535) return Usage();
            port = *n;
        } else if (arg == "--data" && kind == "lrs" && i + 1 < argc) {
            data = value;
        } else if (((arg == "--config" && kind == "portal") || (arg == "--jobs" && kind == "work")) &&
                   i + 1 < argc) {
            config = value;
        } else if (arg == "--broker" && kind == "work" && i + 1 < argc) {
            broker = HostAndPort(value);
            if (!broker) return Usage();
        } else if (arg == "--broker-ca" && kind == "work" && i + 1 < argc) {
            brokerCa = value;
        } else {
            return Usage();
        }
        ++i;
    }
    if (broker.has_value() != !brokerCa.empty()) return Usage();

    // Signals are taken by a thread of their own, which ends the wait for commands.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    std::unique_ptr<Zyvo::Testing::ReferenceServer> server;
    try {
        if (kind == "lrs") {
            server = std::make_unique<Zyvo::Testing::ReferenceLrs>(port, data);
        } else if (kind == "work") {
            auto work = std::make_unique<Zyvo::Testing::ReferenceWorkServer>(port);
            if (!config.empty()) Configure(*work, ReadConfig(config));
            if (broker) work->SetNoticeBroker(broker->first, broker->second, brokerCa);
            work->SetOnStepCompleted([](const std::string& job, const std::string& step) {
                Say("step completed " + job + " " + step);
            });
            work->SetOnNotice([](const std::string& topic, bool published) {
                Say(std::string(published ? "notice published " : "notice failed ") + topic);
            });
            server = std::move(work);
        } else {
            auto portal = std::make_unique<Zyvo::Testing::ReferencePortal>(port);
            if (!config.empty()) Configure(*portal, ReadConfig(config));
            server = std::move(portal);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zyvo-reference-backend: %s\n", error.what());
        return 1;
    }
    server->SetObserver([](const Zyvo::Testing::ReceivedRequest& request, int status) {
        Say("request " + request.method + " " + request.path + " " + std::to_string(status));
    });
    Say("listening " + std::to_string(server->Port()));

    std::once_flag stopped;
    auto stop = [&] { std::call_once(stopped, [&] { server->Stop(); }); };
    // A signal ends the program from its own thread; the reader below may be blocked in a read.
    std::thread([&] {
        int signal = 0;
        sigwait(&signals, &signal);
        stop();
        std::fflush(stdout);
        std::_Exit(0);
    }).detach();
    for (std::string line; std::getline(std::cin, line);) {
        if (line.empty()) continue;
        Say(Apply(*server, line));
    }
    stop();
    return 0;
}
