/*
 * Downloads a file with libcurl on a detached worker thread while a coroutine on the main thread
 * waits for it frame by frame. The two share one Transfer; the static State holds the transfer in
 * flight, the last response and the timeouts, and the worker does not touch it. The worker writes
 * to the temporary path and sets done. The routine then moves or deletes that file and publishes
 * the response before it frees the manager.
 */
#include "app/work/DownloadManager.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include "app/shell/WorkSessionServices.hpp"
#include "app/work/TrekorerSessionManager.hpp"
#include "engine/Console.hpp"

namespace Zyvo::Work {
namespace {

namespace fs = std::filesystem;

// What the worker shares with the main thread.
struct Transfer {
    // Set last by the worker: failed and error are plain fields, written before this store and
    // read by the routine only after it has seen true.
    std::atomic<bool> done{false};
    // The routine went away before the transfer ended: the worker stops and cleans up after itself.
    std::atomic<bool> abandoned{false};
    std::atomic<float> progress{0};
    bool failed = false;
    std::string error;
};

struct State {
    std::shared_ptr<Transfer> current;
    std::optional<DownloadResponse> response;
    int connectSeconds = 30;
    int stallSeconds = 60;
};

State& Downloads() {
    static State state;
    return state;
}

// The shell's download panel reads progress through this.
class ShellView final : public Shell::IDownloadManager {
public:
    float Progress() const override { return DownloadManager::Progress(); }
    bool IsBusy() const override { return DownloadManager::IsBusy(); }
};

void PublishToShell() {
    static ShellView view;
    if (!Shell::IDownloadManager::Registered()) Shell::IDownloadManager::Register(&view);
}

// One plain name: no folder parts, nothing that leaves the session folders.
bool IsPlainFileName(std::string_view name) {
    // Only the exact names "." and ".." are refused here, so "a..b" passes while "a/b" does not.
    // An embedded NUL would cut the name short in a C string.
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of("/\\") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::size_t WriteToFile(char* data, std::size_t size, std::size_t count, void* file) {
    // curl expects the number of bytes taken; a smaller number, as on a full disk, makes it end
    // the transfer with a write error.
    return std::fwrite(data, size, count, static_cast<std::FILE*>(file)) * size;
}

struct HeaderState {
    std::string statusLine;
};

std::size_t ReadHeader(char* data, std::size_t size, std::size_t count, void* user) {
    std::string_view line(data, size * count);
    // With redirects, each response begins with its own status line, so the one kept is the last.
    if (line.starts_with("HTTP/")) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
        static_cast<HeaderState*>(user)->statusLine = std::string(line);
    }
    return size * count;
}

int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<Transfer*>(user);
    // The total is 0 while the length is unknown; progress then stays where it was instead of
    // dividing by zero.
    if (total > 0) transfer->progress = static_cast<float>(now) / static_cast<float>(total);
    // A nonzero return makes curl abort, which is how an abandoned worker gets out of
    // curl_easy_perform.
    return transfer->abandoned ? 1 : 0;
}

void Run(Transfer& transfer, const std::string& url, const fs::path& temporary, int connectSeconds,
         int stallSeconds) {
    std::FILE* file = std::fopen(temporary.string().c_str(), "wb");
    if (!file) {
        transfer.failed = true;
        transfer.error = "Cannot write " + temporary.filename().string();
        return;
    }
    CURL* easy = curl_easy_init();
    char errorBuffer[CURL_ERROR_SIZE] = {};
    HeaderState headers;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals for its timeouts, which can crash a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteToFile);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, file);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, ReadHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &headers);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectSeconds));
    if (stallSeconds > 0) {
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(stallSeconds));
    }
    const CURLcode code = curl_easy_perform(easy);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(easy);
    // fclose writes out what is still buffered, so a full disk may show only here.
    const bool written = std::fclose(file) == 0;
    if (code != CURLE_OK) {
        transfer.failed = true;
        transfer.error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
    } else if (status >= 400) {
        // curl reports CURLE_OK for a 404 as well, with the error page as the body. Setting failed
        // makes the routine delete that file instead of moving it into place.
        transfer.failed = true;
        transfer.error =
            headers.statusLine.empty() ? "HTTP/1.1 " + std::to_string(status) : headers.statusLine;
    } else if (!written) {
        transfer.failed = true;
        transfer.error = "Cannot write " + temporary.filename().string();
    } else {
        transfer.progress = 1;
    }
}

void RemoveQuietly(const fs::path& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

// Lets go of a transfer whose routine was stopped before it ended, so the manager is free again.
struct Abandon {
    std::shared_ptr<Transfer> transfer;
    // Acts when the coroutine frame is destroyed during the wait; a null transfer means the
    // routine got past it. The comparison keeps a newer download's transfer from being cleared.
    ~Abandon() {
        if (!transfer) return;
        transfer->abandoned = true;
        if (Downloads().current == transfer) Downloads().current.reset();
    }
};

}  // namespace

Engine::Coroutine DownloadManager::DownloadFileRoutine(std::string fileName, std::string downloadURL) {
    PublishToShell();
    State& state = Downloads();
    state.response.reset();
    const TrekorerSessionManager* sessions = TrekorerSessionManager::Instance();
    if (!IsPlainFileName(fileName)) {
        // Refused before current is set, so the failure is published without the manager becoming
        // busy.
        state.response.emplace(false, "Invalid file name");
        co_return;
    }
    if (!sessions || sessions->TempPath.empty() || sessions->DownloadsPath.empty()) {
        state.response.emplace(false, "No session folders to download into");
        co_return;
    }
    const fs::path temporary = fs::path(sessions->TempPath) / fileName;
    const fs::path final = fs::path(sessions->DownloadsPath) / fileName;

    // A static local, so curl's global setup runs once and before the first worker reaches
    // curl_easy_init, which would otherwise do it on that thread.
    static const bool curlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)curlReady;
    auto transfer = std::make_shared<Transfer>();
    state.current = transfer;
    Abandon abandon{transfer};
    // The timeouts are copied, so the worker does not read State. Its own shared_ptr keeps the
    // Transfer valid even after the routine is gone.
    std::thread([transfer, downloadURL, temporary, c = state.connectSeconds, s = state.stallSeconds] {
        Run(*transfer, downloadURL, temporary, c, s);
        if (transfer->abandoned) RemoveQuietly(temporary);
        transfer->done = true;
    }).detach();
    // A plain pointer: the frame keeps the transfer alive, and a condition that owns nothing is safe to copy.
    const Transfer* watched = transfer.get();
    co_await Engine::WaitUntil([watched] { return watched->done.load(); });
    // The worker has finished with the file, so the guard is disarmed and the routine frees the
    // manager itself below.
    abandon.transfer.reset();

    if (transfer->failed) {
        RemoveQuietly(temporary);
        state.response.emplace(false, transfer->error);
    } else {
        std::error_code error;
        fs::remove(final, error);
        fs::rename(temporary, final, error);
        if (error) {
            RemoveQuietly(temporary);
            state.response.emplace(false, "Cannot move the download into place: " + error.message());
        } else {
            state.response.emplace(true, "");
        }
    }
    // Freed after the response is set, so a routine waiting in WaitUntilAvailable finds the result
    // ready.
    state.current.reset();
}

Engine::Coroutine DownloadManager::WaitUntilAvailable() {
    while (IsBusy()) co_await Engine::NextFrame{};
}

bool DownloadManager::IsBusy() { return Downloads().current != nullptr; }

float DownloadManager::Progress() {
    const auto& current = Downloads().current;
    return current ? current->progress.load() : 0.0f;
}

bool DownloadManager::FileExists(std::string_view fileName) {
    const TrekorerSessionManager* sessions = TrekorerSessionManager::Instance();
    if (!sessions || sessions->DownloadsPath.empty() || !IsPlainFileName(fileName)) return false;
    std::error_code error;
    return fs::is_regular_file(fs::path(sessions->DownloadsPath) / fileName, error);
}

const std::optional<DownloadResponse>& DownloadManager::Response() { return Downloads().response; }

void DownloadManager::SetTimeouts(int connectSeconds, int stallSeconds) {
    // Negative values become 0. A running transfer keeps the values it started with.
    Downloads().connectSeconds = std::max(0, connectSeconds);
    Downloads().stallSeconds = std::max(0, stallSeconds);
}

}  // namespace Zyvo::Work
