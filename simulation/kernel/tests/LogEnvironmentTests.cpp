/*
 * Checks the log environments against real files in a scratch directory, with a hand-set clock
 * that makes the stamped names predictable. SimLogEnvironment opens its files when Debug is
 * switched on, or writes to streams handed to it, while BaseLogEnvironment opens its files at
 * construction. Log, DebugLog and ErrorLog share one stream, and Trace has its own, where the
 * sender leads each line. The working directory and the current environment belong to the whole
 * process, so the fixture sets both before each test and resets them afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/WallClock.hpp"
#include "simulation/kernel/ActionJob.hpp"
#include "simulation/kernel/BaseLogEnvironment.hpp"
#include "simulation/kernel/EnvironmentFactory.hpp"
#include "simulation/kernel/EventArg.hpp"
#include "simulation/kernel/SimContext.hpp"
#include "simulation/kernel/SimEngine.hpp"
#include "simulation/kernel/SimLogEnvironment.hpp"
#include "simulation/kernel/tests/ManualClock.hpp"

namespace fs = std::filesystem;
using Zyvo::ManualWallClock;
using Zyvo::Simulator::Engine::EnvironmentFactory;
using Zyvo::Simulator::Engine::SimLogEnvironment;
using Zyvo::Utils::BaseLogEnvironment;
using Zyvo::Utils::Environment;

namespace {

// A fresh working directory for each test and a clock standing at 09:07 on 1 March 2024.
class LogEnvironmentTest : public testing::Test {
protected:
    void SetUp() override {
        using namespace std::chrono;
        // Taken before the switch below, since TearDown has to return here.
        _previous = fs::current_path();
        // The process id and test name keep tests running in parallel processes out of each
        // other's folders.
        _dir = fs::temp_directory_path() / ("zyvo-log-" + std::to_string(::getpid()) + "-" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers under the same name would upset the file counts and, as log files are appended
        // to, the expected contents.
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        fs::current_path(_dir);
        // File names carry the time only to the minute, so the 31 seconds never show: 09:07:31
        // becomes 09_07.
        clock = std::make_shared<ManualWallClock>(sys_days{2024y / March / 1} + 9h + 7min + 31s);
        // An environment left installed would be returned by CreateEnvironment in place of a new
        // one.
        Environment::SetCurrentEnvironment(nullptr);
    }
    void TearDown() override {
        Environment::SetCurrentEnvironment(nullptr);
        // Leave the folder before deleting it, so the process is not left in a working directory
        // that no longer exists.
        fs::current_path(_previous);
        fs::remove_all(_dir);
    }

    // Returns the raw bytes, with no newline translation. A file that cannot be opened reads as
    // empty text. Several tests read while the environment still has the file open, so they also
    // rely on lines being written through at once.
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Counts every entry at any depth, folders included, so a lone "out" folder counts as 1.
    std::size_t FileCount() const {
        return static_cast<std::size_t>(std::distance(fs::recursive_directory_iterator(_dir), {}));
    }

    std::shared_ptr<ManualWallClock> clock;

private:
    fs::path _previous;
    fs::path _dir;
};

}  // namespace

TEST_F(LogEnvironmentTest, DebugOpensStampedFilesAndLinesGoToThem) {
    // The folder has to be there before Debug is switched on; otherwise the fallback names are
    // used.
    fs::create_directory("out");
    SimLogEnvironment env(nullptr, "out/run", "out/trace", clock);
    // The stamp is day, month, two-digit year, hour and minute, fixed when the environment is
    // built and not when the file is opened.
    EXPECT_EQ(env.DefaultLoggingFilename(), "out/run01_03_24_09_07.txt");
    EXPECT_EQ(env.DefaultTraceFilename(), "out/trace01_03_24_09_07.txt");
    env.Log("before");  // no file yet
    env.DebugLog("not while Debug is off");
    EXPECT_EQ(FileCount(), 1u);  // the folder only

    env.SetDebug(true);
    testing::internal::CaptureStdout();
    env.Log("one");
    // In the log the sender is dropped: only "two" is written. A trace line keeps it, as in
    // "Job7##", a tab and the text.
    env.DebugLog("two", "sender");
    env.ErrorLog("three");
    env.ErrorLog("four", "sender");
    env.Trace("arrived", "Job7");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "one\ntwo\nthree\n");  // ErrorLog with a sender stays out

    // Switching Debug off stops only the debug lines: the files stay open.
    env.SetDebug(false);
    env.DebugLog("hidden");
    env.Log("five");
    EXPECT_EQ(Read("out/run01_03_24_09_07.txt"), "one\ntwo\nthree\nfour\nfive\n");
    EXPECT_EQ(Read("out/trace01_03_24_09_07.txt"), "Job7##\tarrived\n");
}

TEST_F(LogEnvironmentTest, FileNameSettersStampOnlyNewNames) {
    fs::create_directory("out");
    SimLogEnvironment env(nullptr, "out/run", "out/trace", clock);
    env.SetDebug(true);
    // Handing back the current name must leave it alone; a second stamp would follow the ".txt" of
    // the first.
    env.SetDefaultLoggingFilename(env.DefaultLoggingFilename());
    EXPECT_EQ(env.DefaultLoggingFilename(), "out/run01_03_24_09_07.txt");
    // The clock moves from 09:07:31 to 09:10:31, so a name set from now on ends in 09_10.
    clock->Advance(std::chrono::minutes(3));
    env.SetDefaultLoggingFilename("out/other");
    EXPECT_EQ(env.DefaultLoggingFilename(), "out/other01_03_24_09_10.txt");
    // The setter changes only the name. The stream opened by SetDebug stays in use, and no file
    // appears under the new name.
    env.Log("still the old file");
    EXPECT_EQ(Read("out/run01_03_24_09_07.txt"), "still the old file\n");
    EXPECT_FALSE(fs::exists("out/other01_03_24_09_10.txt"));
}

TEST_F(LogEnvironmentTest, MissingFolderFallsBackToTheWorkingDirectoryWithOneFilePerStream) {
    SimLogEnvironment env(nullptr, "missing/run", "missing/trace", clock);
    // When the files cannot be opened, the names are replaced too, so the getters tell where the
    // lines really go. Log and trace get different fallback names and do not mix.
    env.SetDebug(true);
    EXPECT_EQ(env.DefaultLoggingFilename(), "ZYVOSIMLOG01_03_24_09_07.txt");
    EXPECT_EQ(env.DefaultTraceFilename(), "ZYVOSIMTRACE01_03_24_09_07.txt");
    env.Log("log line");
    env.Trace("trace line", "S");
    EXPECT_EQ(Read("ZYVOSIMLOG01_03_24_09_07.txt"), "log line\n");
    EXPECT_EQ(Read("ZYVOSIMTRACE01_03_24_09_07.txt"), "S##\ttrace line\n");

    // The parameterless environment uses the relative SimLog folder, which does not exist here either.
    SimLogEnvironment plain(clock);
    EXPECT_EQ(plain.DefaultLoggingFilename(), "SimLog/LOG01_03_24_09_07.txt");
    // The stamped SimLog name holds until this point; the missing folder is noticed only on
    // opening.
    plain.SetDebug(true);
    EXPECT_EQ(plain.DefaultLoggingFilename(), "ZYVOSIMLOG01_03_24_09_07.txt");
}

TEST_F(LogEnvironmentTest, TwoRunsInOneMinuteKeepBothRunsLines) {
    fs::create_directory("out");
    {
        // The inner scope ends the first environment before the second opens the same name, as two
        // runs one after the other would. The clock stands still, so both get the same stamp and
        // the second must append.
        SimLogEnvironment first(nullptr, "out/run", "out/trace", clock);
        first.SetDebug(true);
        first.Log("first run");
    }
    {
        SimLogEnvironment second(nullptr, "out/run", "out/trace", clock);
        second.SetDebug(true);
        second.Log("second run");
        second.SetDebug(false);
        second.SetDebug(true);  // reopening keeps what was written
        second.Log("after reopening");
    }
    EXPECT_EQ(Read("out/run01_03_24_09_07.txt"), "first run\nsecond run\nafter reopening\n");
}

TEST_F(LogEnvironmentTest, WritersHandedInAndDebugLater) {
    auto log = std::make_shared<std::ostringstream>();
    // The empty TextWriter means no trace writer. Built from writers, the environment leaves its
    // default names without a stamp.
    SimLogEnvironment env(nullptr, log, Zyvo::Utils::TextWriter(), clock);
    EXPECT_EQ(env.DefaultLoggingFilename(), "SimLog/LOG");
    EXPECT_EQ(env.DefaultTraceFilename(), "SimLog/TRACE");
    env.Trace("dropped", "S");  // no trace writer yet
    // Created before SetDebug so that the trace file opens under its own name and not under the
    // fallback.
    fs::create_directory("SimLog");
    env.SetDebug(true);  // opens a file only for the trace, at its unstamped initial name
    // A writer handed in is kept when Debug goes on, which is why no SimLog/LOG file appears.
    EXPECT_EQ(env.LogWriter(), log);
    EXPECT_TRUE(fs::exists("SimLog/TRACE"));
    EXPECT_FALSE(fs::exists("SimLog/LOG"));
    env.SetLogTime(true);  // without a context there is no time to print
    // Log also prints to the console while Debug is on; the capture only keeps that out of the
    // test output and is thrown away.
    testing::internal::CaptureStdout();
    env.Log("hello");
    testing::internal::GetCapturedStdout();
    env.Trace("msg", "S");
    EXPECT_EQ(log->str(), "hello\n");

    auto replacement = std::make_shared<std::ostringstream>();
    // Later lines go to the new writer alone; the old one keeps just "hello".
    env.SetLogWriter(replacement);
    env.ErrorLog("to the new writer", "S");
    EXPECT_EQ(log->str(), "hello\n");
    EXPECT_EQ(replacement->str(), "to the new writer\n");
    env.Dispose();
    // Dispose lets go of the log writer, while the test's own pointer keeps the replacement stream
    // alive.
    EXPECT_EQ(env.LogWriter(), nullptr);
    EXPECT_EQ(Read("SimLog/TRACE"), "S##\tmsg\n");
}

TEST_F(LogEnvironmentTest, CreateEnvironmentKeepsTheFirstInstalled) {
    auto first = SimLogEnvironment::CreateEnvironment();
    EXPECT_EQ(Environment::CurrentEnvironment(), first.get());
    EXPECT_EQ(SimLogEnvironment::CreateEnvironment(), first);
    // Both classes install into the same slot, so the base class also returns the environment made
    // first.
    EXPECT_EQ(BaseLogEnvironment::CreateEnvironment(), first);

    auto trace = std::make_shared<std::ostringstream>();
    EnvironmentFactory onWriters(nullptr, std::make_shared<std::ostringstream>(), trace, clock);
    EXPECT_EQ(SimLogEnvironment::CreateEnvironment(onWriters), first);  // already installed
    // With the slot empty again, the same factory is now used and its trace writer ends up in the
    // new environment.
    Environment::SetCurrentEnvironment(nullptr);
    auto made = std::dynamic_pointer_cast<SimLogEnvironment>(SimLogEnvironment::CreateEnvironment(onWriters));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->TraceWriter(), trace);
    EXPECT_EQ(made->DefaultLoggingFilename(), "SimLog/LOG");

    EnvironmentFactory onNames(nullptr, std::string("a/log"), std::string("a/trace"), clock);
    // Create is called on the factory itself here, and names are stamped as in the constructor
    // that takes names.
    auto named = std::dynamic_pointer_cast<SimLogEnvironment>(onNames.Create());
    ASSERT_TRUE(named);
    EXPECT_EQ(named->DefaultTraceFilename(), "a/trace01_03_24_09_07.txt");
    EXPECT_EQ(named->LogWriter(), nullptr);
    EXPECT_EQ(FileCount(), 0u);  // made from names, never switched to Debug: no file
}

TEST_F(LogEnvironmentTest, BaseEnvironmentOpensAtConstruction) {
    {
        BaseLogEnvironment none(clock);  // tmp/log does not exist here: no files, no error
        none.Log("nowhere");
        EXPECT_EQ(FileCount(), 0u);
    }
    // Has to exist before the constructor runs, because this class opens its files there and not
    // in SetDebug.
    fs::create_directories("tmp/log");
    {
        BaseLogEnvironment env(clock);
        EXPECT_EQ(env.LogFilename(), "tmp/log/LOG01_03_24_09_07.txt");
        env.Log("a");
        env.DebugLog("hidden");
        // Debug gates only DebugLog here: "hidden" is missing from the file, while "a" was written
        // before the switch.
        env.SetDebug(true);
        env.DebugLog("b", "S");
        env.ErrorLog("c");
        env.Trace("t", "Sender");
        // The destructor still runs at the end of the scope, so an environment already disposed of
        // must stand being destroyed.
        env.Dispose();
    }
    EXPECT_EQ(Read("tmp/log/LOG01_03_24_09_07.txt"), "a\nb\nc\n");
    EXPECT_EQ(Read("tmp/log/TRACE01_03_24_09_07.txt"), "Sender##\tt\n");

    Zyvo::Utils::EventArg<int> arg(5);
    EXPECT_EQ(arg.Data(), 5);
}

TEST_F(LogEnvironmentTest, LogTimePrefixesTheSimulatedTime) {
    using Zyvo::Simulator::Engine::SimContext;
    SimContext context(SimContext::SimTimeMaster::STAGE3D,
                       std::make_shared<Zyvo::Simulator::Testing::ManualClock>());
    auto log = std::make_shared<std::ostringstream>();
    auto trace = std::make_shared<std::ostringstream>();
    SimLogEnvironment env(&context, log, trace, clock);
    // Written before SetLogTime, so this line shows the plain form beside the timed one.
    env.Trace("at zero, no prefix", "Job7");
    env.SetLogTime(true);
    // The lines are written from inside a job because the prefix is the simulated time at the
    // moment of writing, here 12.5.
    auto job = std::make_shared<Zyvo::Simulator::Engine::ActionJob>(&context, [&] {
        env.Trace("arrived", "Job7");
        env.ErrorLog("late", "Job7");
    });
    context.Engine()->ScheduleJobAt(job, 12.5);
    context.Run();
    // In a trace line the time follows the sender and the tab; in the log it starts the line, and
    // the sender is left out.
    EXPECT_EQ(trace->str(), "Job7##\tat zero, no prefix\nJob7##\t12.5:   arrived\n");
    EXPECT_EQ(log->str(), "12.5:   late\n");
}
