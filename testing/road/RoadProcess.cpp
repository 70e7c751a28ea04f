/*
 * Runs a program with its input and output on pipes and gathers what it prints as lines. A reader
 * thread fills the lines under a mutex and signals each change, and the waiting methods sleep on
 * that signal. Once the program has been reaped its exit code is kept, and from then on its
 * process id is no longer used, since the system may give it to another process. The static
 * helpers deal with processes started by others; AdoptOrphans has to run before such a process
 * loses its parent, or FindChild will not see it.
 */
#include "testing/road/RoadProcess.hpp"

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <random>
#include <stdexcept>

extern char** environ;

namespace Zyvo::Testing {
namespace {

// A signal death becomes -1, which no normal exit code (0 to 255) can be. A status that reports
// neither kind of end gives nothing.
std::optional<int> ExitCode(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return -1;
    return std::nullopt;
}

}  // namespace

// argv[0] must be a path to the executable, as posix_spawn does not search PATH. The given
// variables are laid over the inherited environment and win where names collide.
RoadProcess::RoadProcess(std::vector<std::string> argv,
                         const std::map<std::string, std::string>& environment) {
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        std::string text = *entry;
        // The split is at the first equals sign, so "A=b=c" gives the name A and the value "b=c".
        std::size_t equals = text.find('=');
        if (equals != std::string::npos) variables[text.substr(0, equals)] = text.substr(equals + 1);
    }
    for (const auto& [name, value] : environment) variables[name] = value;
    std::vector<std::string> envText;
    for (const auto& [name, value] : variables) envText.push_back(name + "=" + value);
    std::vector<char*> envp;
    // The pointers lead into envText, so they are taken only once it is complete; a later
    // push_back could move the strings.
    for (std::string& text : envText) envp.push_back(text.data());
    envp.push_back(nullptr);
    std::vector<char*> args;
    for (std::string& arg : argv) args.push_back(arg.data());
    args.push_back(nullptr);

    int in[2], out[2];
    // Close-on-exec keeps the raw pipe ends out of the new program, while the copies made by dup2
    // lose the flag and survive as 0, 1 and 2. Without it the program would hold the write end of
    // its own input and never see it end.
    if (::pipe2(in, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        throw std::runtime_error("pipe failed");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, out[1], 2);
    int failed = posix_spawn(&_pid, args[0], &actions, nullptr, args.data(), envp.data());
    // The child's two ends are closed here next. An open out[1] in this process would keep the
    // reader from ever reaching the end of the output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    if (failed != 0) {
        ::close(in[1]);
        ::close(out[0]);
        // posix_spawn returns the error number instead of setting errno.
        throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(failed));
    }
    _input = in[1];
    _output = out[0];
    // Started last, because the thread reads from _output at once.
    _reader = std::thread([this] { Read(); });
}

// The order matters: the kill lets the output end, the join waits for the reader, and only then is
// the descriptor it reads from closed.
RoadProcess::~RoadProcess() {
    Kill();
    if (_input >= 0) ::close(_input);
    // Programs this one launched may hold the pipe open; the reader stops once they are gone too.
    if (_reader.joinable()) _reader.join();
    ::close(_output);
}

void RoadProcess::Read() {
    char buffer[4096];
    while (true) {
        ssize_t n = ::read(_output, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // Locked only after the blocking read, so a silent program does not hold up callers asking
        // for lines.
        std::lock_guard guard(_mutex);
        if (n <= 0) {
            // A last line without a newline is delivered too.
            if (!_partial.empty()) _lines.push_back(std::move(_partial));
            _closed = true;
            _changed.notify_all();
            return;
        }
        _partial.append(buffer, static_cast<std::size_t>(n));
        // With "ab" left over and "c\nde\nf" arriving, this adds "abc" and "de" and keeps "f" for
        // the next read.
        for (std::size_t end; (end = _partial.find('\n')) != std::string::npos;) {
            _lines.push_back(_partial.substr(0, end));
            _partial.erase(0, end + 1);
        }
        _changed.notify_all();
    }
}

RoadProcess::Lines RoadProcess::Output() const {
    std::lock_guard guard(_mutex);
    return _lines;
}

std::size_t RoadProcess::LineCount() const {
    std::lock_guard guard(_mutex);
    return _lines.size();
}

// The condition is tested before the first sleep, so lines already there count. It runs with the
// mutex held and should use the lines it is handed, not call Output, which locks the same mutex.
bool RoadProcess::WaitForOutput(const std::function<bool(const Lines&)>& done, Clock::duration within) {
    std::unique_lock lock(_mutex);
    return _changed.wait_for(lock, within, [&] { return done(_lines); });
}

// Lines are only ever appended, so the returned index stays valid. Taking LineCount before an
// action and passing it as from leaves out older matches.
std::optional<std::size_t> RoadProcess::WaitForLine(const std::string& text, Clock::duration within,
                                                    std::size_t from) {
    std::optional<std::size_t> found;
    WaitForOutput(
        [&](const Lines& lines) {
            for (std::size_t i = from; i < lines.size(); ++i) {
                if (lines[i].find(text) != std::string::npos) {
                    found = i;
                    return true;
                }
            }
            return false;
        },
        within);
    return found;
}

void RoadProcess::Send(const std::string& line) {
    std::string text = line + "\n";
    std::size_t written = 0;
    // A pipe may accept only part of the text, so the rest is offered again.
    while (written < text.size()) {
        ssize_t n = ::write(_input, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw std::runtime_error("cannot write to the program's input");
        written += static_cast<std::size_t>(n);
    }
}

void RoadProcess::Signal(int signal) {
    if (!_exitCode && _pid > 0) ::kill(_pid, signal);
}

// A timeout stores nothing, so the call can be repeated. A child can be reaped only once, which is
// why its code is remembered.
std::optional<int> RoadProcess::WaitForExit(Clock::duration within) {
    if (_exitCode) return _exitCode;
    auto code = WaitForChild(_pid, within);
    if (code) _exitCode = code;
    return code;
}

void RoadProcess::Kill() {
    if (_exitCode || _pid <= 0) return;
    ::kill(_pid, SIGKILL);
    int status = 0;
    while (::waitpid(_pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Usually -1 from the kill, but a program that had already ended by itself keeps its own code.
    _exitCode = ExitCode(status).value_or(-1);
}

// Descendants whose parent dies are handed to this process instead of init, which makes them
// children that waitpid accepts.
void RoadProcess::AdoptOrphans() { ::prctl(PR_SET_CHILD_SUBREAPER, 1); }

std::optional<pid_t> RoadProcess::FindChild(const std::filesystem::path& executable, Clock::duration within) {
    auto deadline = Clock::now() + within;
    std::string self = std::to_string(::getpid());
    std::error_code error;
    // The exe links in /proc hold resolved paths, so the wanted path is resolved before comparing.
    std::filesystem::path wanted = std::filesystem::weakly_canonical(executable, error);
    while (true) {
        for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
            std::string name = entry.path().filename();
            if (name.find_first_not_of("0123456789") != std::string::npos) continue;
            std::ifstream stat(entry.path() / "stat");
            std::string line;
            std::getline(stat, line);
            // pid (comm) state ppid ...
            std::size_t close = line.rfind(')');
            if (close == std::string::npos) continue;
            // The name in parentheses may itself hold blanks or parentheses, hence the search for
            // the last one. In "12 (a) b) S 7" the fields start at "S", two characters further on.
            std::istringstream fields(line.substr(close + 2));
            std::string state, parent;
            fields >> state >> parent;
            if (parent != self) continue;
            std::filesystem::path exe = std::filesystem::read_symlink(entry.path() / "exe", error);
            if (!error && exe == wanted) return static_cast<pid_t>(std::stoi(name));
        }
        if (Clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// Polls every 20 milliseconds and looks at least once, even with no time allowed. An empty result
// means either a timeout or a pid that is not a child to wait for.
std::optional<int> RoadProcess::WaitForChild(pid_t pid, Clock::duration within) {
    auto deadline = Clock::now() + within;
    while (true) {
        int status = 0;
        pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            if (auto code = ExitCode(status)) return code;
        } else if (done < 0 && errno != EINTR) {
            return std::nullopt;
        }
        if (Clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// Tries random ports by binding to them on loopback. The range ends below 32768, where Linux by
// default starts handing out ports for outgoing connections. Nothing is reserved: the port is
// released again before it is returned.
int RoadProcess::FreeFixedPort() {
    std::random_device seed;
    std::mt19937 random(seed());
    std::uniform_int_distribution<int> ports(20000, 32000);
    for (int tries = 0; tries < 200; ++tries) {
        int port = ports(random);
        int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        bool free = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        if (free) return port;
    }
    throw std::runtime_error("no free loopback port below the system's own range");
}

}  // namespace Zyvo::Testing
