#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Zyvo::Testing {

// One real program of a road test: started with a pipe to its standard input and one from its standard output
// and error, whose lines are collected as they come. Also a program this one did not start, but which a
// started one left behind (a launched application): see AdoptOrphans and Find.
//
// Waits wait for a state of the lines or of the process, with a deadline; they never sleep for a fixed time.
// The destructor kills a program still running and reaps it.
class RoadProcess {
public:
    using Lines = std::vector<std::string>;
    using Clock = std::chrono::steady_clock;

    // Starts argv[0] with the arguments; `environment` adds to (or replaces in) this process's environment.
    // Throws std::runtime_error when it cannot be started.
    RoadProcess(std::vector<std::string> argv, const std::map<std::string, std::string>& environment = {});
    ~RoadProcess();
    RoadProcess(const RoadProcess&) = delete;
    RoadProcess& operator=(const RoadProcess&) = delete;

    pid_t Pid() const { return _pid; }
    // Every line so far (stdout and stderr together, in the order read).
    Lines Output() const;
    std::size_t LineCount() const;
    // Waits until `done` holds for the lines read so far; false when the deadline passed first.
    bool WaitForOutput(const std::function<bool(const Lines&)>& done, Clock::duration within);
    // Waits for a line that contains the text, among the lines from index `from` on; its index, or none.
    std::optional<std::size_t> WaitForLine(const std::string& text, Clock::duration within,
                                           std::size_t from = 0);
    // Writes one line to the program's standard input.
    void Send(const std::string& line);
    void Signal(int signal);
    // The exit code once the program has ended (-1 when a signal ended it); none when the deadline passed.
    std::optional<int> WaitForExit(Clock::duration within);
    // Ends the program with SIGKILL and reaps it.
    void Kill();

    // Makes this process the reaper of every descendant whose parent ends, so that a program a started one
    // launched (and left behind when it quit) can be waited for.
    static void AdoptOrphans();
    // The pid of a child of this process whose executable is `executable`; none within the deadline.
    static std::optional<pid_t> FindChild(const std::filesystem::path& executable, Clock::duration within);
    // Waits for an adopted child to end: its exit code (-1 for a signal), none when the deadline passed.
    static std::optional<int> WaitForChild(pid_t pid, Clock::duration within);

    // A loopback port that is free now, outside the range the system hands out on its own, so no other
    // program gets it while a server that owns it is down.
    static int FreeFixedPort();

private:
    void Read();

    pid_t _pid = -1;
    int _input = -1;
    int _output = -1;
    std::optional<int> _exitCode;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    Lines _lines;
    std::string _partial;
    bool _closed = false;
    std::thread _reader;
};

}  // namespace Zyvo::Testing
