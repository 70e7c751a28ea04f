#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Coroutine.hpp"

namespace Zyvo::Work {

// The result of a finished download.
struct DownloadResponse {
    DownloadResponse(bool success, std::string message) : Success(success), Message(std::move(message)) {}
    bool Success;
    // The request's error text on failure; empty on success.
    std::string Message;
};

// Fetches one file at a time from a URL into the session's download folder. The body goes into the session's
// temporary folder first and is moved under its final name only when the whole download succeeded, so a
// half-written file never stands there and a failed download leaves an older file of that name alone.
// Main thread; the transfer itself runs on a worker.
class DownloadManager {
public:
    DownloadManager() = delete;

    // A frame-resumed routine that performs one download. Start it only while IsBusy is false.
    static Engine::Coroutine DownloadFileRoutine(std::string fileName, std::string downloadURL);
    // Ends in the first frame in which no download is in flight.
    static Engine::Coroutine WaitUntilAvailable();
    static bool IsBusy();
    // 0 to 1 for the download in flight; 0 when there is none.
    static float Progress();
    static bool FileExists(std::string_view fileName);
    // The last finished download's result; none while one runs and before the first.
    static const std::optional<DownloadResponse>& Response();

    // A download gives up when it cannot connect within this time, or when it moved less than a byte a second
    // for the stall time (0 switches either off).
    static void SetTimeouts(int connectSeconds, int stallSeconds);
};

}  // namespace Zyvo::Work
