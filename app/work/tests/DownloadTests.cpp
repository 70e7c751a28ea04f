/*
 * Tests DownloadManager against an HTTP server that runs on its own thread inside the test
 * process. The fixture gives a session manager a temporary and a final folder, and Download starts
 * the routine and steps the world until the manager is idle again. The tests then compare the
 * manager's response with what lies in the two folders. The manager is reached through static
 * calls, so one download has to end before the next one starts.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/shell/WorkSessionServices.hpp"
#include "app/work/DownloadManager.hpp"
#include "app/work/TrekorerSessionManager.hpp"
#include "engine/testing/World.hpp"

using namespace Zyvo::Work;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string, so a comparison with the expected content
// fails instead of throwing.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class Downloads : public ::testing::Test {
protected:
    void SetUp() override {
        server.Get("/model.zyvo", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("new model", "application/octet-stream");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        // A body of known length that goes out in two halves: the second only once the test lets it.
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // The library calls the provider again with a growing offset until 2000 bytes are out.
            // At offset 0 the first 1000 bytes go at once; at offset 1000 the call waits for the
            // release flag before it sends the rest.
            res.set_content_provider(2000, "application/octet-stream",
                                     [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         if (offset >= 1000) {
                                             while (!release)
                                                 std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                         }
                                         std::string half(1000, 'x');
                                         sink.write(half.data(), half.size());
                                         return true;
                                     });
        });
        // Binding before the thread starts means that the port the system picked is known by the
        // time Url needs it.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

        auto& object = world.Create("Session");
        sessions = &object.AddComponent<TrekorerSessionManager>();
        // The two folders are set by hand in place of SetPaths, so these tests need no launch
        // statement.
        sessions->TempPath = (world.Folder() / "Temp").string();
        sessions->DownloadsPath = (world.Folder() / "Downloads").string();
        fs::create_directories(sessions->TempPath);
        fs::create_directories(sessions->DownloadsPath);
    }
    void TearDown() override {
        // The flag has to be set before the server stops. If a test ended early, the slow handler
        // would still be waiting for it, and the join below would not return.
        release = true;
        server.stop();
        thread.join();
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    // Runs one download to its end; frames wait a little for the worker rather than spin.
    void Download(const std::string& name, const std::string& url) {
        Zyvo::Engine::Coroutines::Start(DownloadManager::DownloadFileRoutine(name, url));
        // The deadline turns a download that hangs into a failed test rather than a test run that
        // hangs.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        world.Step();
        while (DownloadManager::IsBusy() && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            world.Step();
        }
        ASSERT_FALSE(DownloadManager::IsBusy());
    }
    fs::path Final(const std::string& name) const { return fs::path(sessions->DownloadsPath) / name; }
    fs::path Temporary(const std::string& name) const { return fs::path(sessions->TempPath) / name; }

    Zyvo::Engine::Testing::World world;
    TrekorerSessionManager* sessions = nullptr;
    httplib::Server server;
    std::thread thread;
    int port = 0;
    // Set by the test's thread and read by the server's, hence atomic.
    std::atomic<bool> release{false};
};

// Writes through the reference when it resumes, so the caller's flag has to live until the wait is
// over.
Zyvo::Engine::Coroutine WaitThenMark(bool& waited) {
    co_await DownloadManager::WaitUntilAvailable();
    waited = true;
}

}  // namespace

TEST_F(Downloads, ASuccessfulDownloadReplacesTheFileAndAFailedOneLeavesItAlone) {
    // The unnamed stream closes at the end of this statement, so the old content is on disk before
    // a download begins.
    std::ofstream(Final("model.zyvo")) << "old model";
    ASSERT_TRUE(DownloadManager::FileExists("model.zyvo"));

    Download("model.zyvo", Url("/missing"));
    ASSERT_TRUE(DownloadManager::Response());
    EXPECT_FALSE(DownloadManager::Response()->Success);
    EXPECT_NE(DownloadManager::Response()->Message.find("404"), std::string::npos)
        << DownloadManager::Response()->Message;
    // The 404 reply has a body of its own, "not here", which must not take the place of the old
    // file.
    EXPECT_EQ(ReadFile(Final("model.zyvo")), "old model");
    EXPECT_FALSE(fs::exists(Temporary("model.zyvo")));

    Download("model.zyvo", Url("/model.zyvo"));
    ASSERT_TRUE(DownloadManager::Response());
    EXPECT_TRUE(DownloadManager::Response()->Success);
    EXPECT_EQ(DownloadManager::Response()->Message, "");
    EXPECT_EQ(ReadFile(Final("model.zyvo")), "new model");
    EXPECT_FALSE(fs::exists(Temporary("model.zyvo")));

    // Nothing listens here: a connection error, and still no file.
    Download("other.zyvo", "http://127.0.0.1:1/other.zyvo");
    EXPECT_FALSE(DownloadManager::Response()->Success);
    EXPECT_FALSE(DownloadManager::Response()->Message.empty());
    EXPECT_FALSE(DownloadManager::FileExists("other.zyvo"));
}

TEST_F(Downloads, ProgressRisesWhileADownloadRunsAndIsZeroOtherwise) {
    EXPECT_FLOAT_EQ(DownloadManager::Progress(), 0.0f);
    auto handle =
        Zyvo::Engine::Coroutines::Start(DownloadManager::DownloadFileRoutine("slow.bin", Url("/slow")));
    (void)handle;
    bool waited = false;
    Zyvo::Engine::Coroutines::Start(WaitThenMark(waited));
    world.Step();
    EXPECT_TRUE(DownloadManager::IsBusy());
    EXPECT_FALSE(DownloadManager::Response());
    ASSERT_TRUE(Zyvo::Shell::IDownloadManager::Registered());
    EXPECT_TRUE(Zyvo::Shell::IDownloadManager::Registered()->IsBusy());

    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // The server holds back the second half, so progress stops at 1000 / 2000 = 0.5 and the exact
    // comparison below does not depend on timing.
    while (DownloadManager::Progress() < 0.5f && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        world.Step();
    }
    EXPECT_FLOAT_EQ(DownloadManager::Progress(), 0.5f);
    EXPECT_FALSE(waited);
    release = true;
    while (DownloadManager::IsBusy() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        world.Step();
    }
    // One more frame gives the waiting coroutine its chance to resume after the manager has become
    // idle.
    world.Step();
    EXPECT_TRUE(waited);
    EXPECT_TRUE(DownloadManager::Response()->Success);
    EXPECT_FLOAT_EQ(DownloadManager::Progress(), 0.0f);
    EXPECT_EQ(fs::file_size(Final("slow.bin")), 2000u);
}

TEST_F(Downloads, FileNamesThatLeaveTheSessionFolderAreRefused) {
    // The address is one that works, so a refusal can come from the name alone. "sub/x.txt" would
    // stay inside the folder and is refused all the same: a name with a separator of either kind
    // is no plain file name.
    for (const std::string name : {"../escape.txt", "/tmp/escape.txt", "sub/x.txt", "..", ".", "", "a\\b"}) {
        Download(name, Url("/model.zyvo"));
        ASSERT_TRUE(DownloadManager::Response()) << name;
        EXPECT_FALSE(DownloadManager::Response()->Success) << name;
        EXPECT_EQ(DownloadManager::Response()->Message, "Invalid file name") << name;
        EXPECT_FALSE(DownloadManager::FileExists(name)) << name;
    }
    // Joined to the downloads folder, "../escape.txt" leads here, one level up.
    EXPECT_FALSE(fs::exists(world.Folder() / "escape.txt"));
    EXPECT_TRUE(fs::is_empty(sessions->DownloadsPath));
}
