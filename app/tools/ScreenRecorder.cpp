/*
 * Turns elapsed clock time into capture ticks and writes the captured images as numbered bitmaps
 * on a second thread. StartCapturing resets the counters and launches EncoderLoop; Update then
 * works out the ticks due, and CaptureTicks reads the pixels and queues them. The queue and
 * _queuedFrames are shared under _queueMutex, while the stop flags, the failure flag and the file
 * counter are atomics. A capture ends either by draining, where terminateThreadWhenDone lets the
 * queue run empty, or by abandoning, where clearing threadIsProcessing leaves queued images
 * unwritten.
 */
#include "app/tools/ScreenRecorder.hpp"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "app/tools/BitmapEncoder.hpp"
#include "core/Exceptions.hpp"
#include "core/Files.hpp"
#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/Time.hpp"
#include "engine/graphics/RenderTexture.hpp"

namespace Zyvo::Tools {
namespace {

// A tick that the clock's rounding puts a hair early still counts.
std::int64_t Ticks(double seconds, int rate) {
    // With a rate of 30, 0.25 s gives 7.5 and so tick 7, while a product of 2.9999999 still counts
    // as tick 3.
    return static_cast<std::int64_t>(std::floor(seconds * rate + 1e-6));
}

}  // namespace

// Destroying a joinable std::thread ends the process, so the thread is joined here even if
// OnDestroy never ran. Images still queued are discarded.
ScreenRecorder::~ScreenRecorder() { StopEncoder(false); }

void ScreenRecorder::StartCapturing(Engine::Camera& camera) {
    // A rate of 0 would also divide by zero in the modulo of CaptureTicks.
    if (frameRate < 1)
        throw ArgumentOutOfRangeException::For("frameRate", "The capture rate must be at least 1.");
    persistentDataPath = Engine::Application::PersistentDataPath() + "/ScreenRecorder";
    Engine::Console::Log("Capturing to: " + persistentDataPath + "/");
    std::error_code error;
    std::filesystem::create_directories(persistentDataPath, error);
    if (error)
        throw IOException("The capture folder " + persistentDataPath +
                          " cannot be created: " + error.message());

    // The old thread has to be joined before the size and counters below change, because
    // EncoderLoop reads them without the lock. Assigning to encoderThread while it is joinable
    // would also end the process.
    StopEncoder(false);
    _camera = &camera;
    screenWidth = camera.PixelWidth();
    screenHeight = camera.PixelHeight();
    tempTexture2D =
        std::make_unique<Engine::Texture2D>(screenWidth, screenHeight, Engine::TextureFormat::RGB24, false);
    {
        // An abandoned encoder leaves its entries behind; they must not turn up as the first files
        // of this capture.
        std::lock_guard guard(_queueMutex);
        frameQueue.clear();
        _queuedFrames = 0;
    }
    frameNumber = 0;
    savingFrameNumber = 0;
    _droppedFrames = 0;
    _writeFailed = false;
    captureFrameTime = 1.0f / static_cast<float>(frameRate);
    lastFrameTime = Engine::Time::timeAsDouble();

    // Both flags are set before the thread exists: with threadIsProcessing false the loop would
    // end at once, and a leftover terminateThreadWhenDone would end it at the first empty queue.
    threadIsProcessing = true;
    terminateThreadWhenDone = false;
    encoderThread = std::thread([this] { EncoderLoop(); });
    _isCapturing = true;
    // A capture that ended disabled the component; capturing again needs its frames.
    SetEnabled(true);
}

// Blocks the caller until the queue is written or a write fails. Calling it again does nothing
// more, as the thread is then no longer joinable.
void ScreenRecorder::FinishCapturing() {
    _isCapturing = false;
    StopEncoder(true);
}

void ScreenRecorder::StopEncoder(bool drain) {
    if (!encoderThread.joinable()) return;
    {
        // Changing the flag under the mutex keeps the encoder from missing the notification
        // between testing its wait condition and going to sleep.
        std::lock_guard guard(_queueMutex);
        if (drain) {
            terminateThreadWhenDone = true;
        } else {
            threadIsProcessing = false;
        }
    }
    _queueChanged.notify_all();
    encoderThread.join();
}

void ScreenRecorder::Update() {
    if (!_isCapturing) return;
    Engine::Camera* camera = _camera.Get();
    if (_writeFailed || !camera) {
        _isCapturing = false;
        SetEnabled(false);
        Engine::Console::LogError(camera ? "ScreenRecorder stopped: a frame could not be written."
                                         : "ScreenRecorder stopped: the captured camera is gone.",
                                  this);
        return;
    }
    // Numbers run from 0 to maxFrames, so the capture is complete once frameNumber, the next
    // number to hand out, has passed maxFrames.
    if (frameNumber > maxFrames) {
        _isCapturing = false;
        if (_droppedFrames > 0) {
            Engine::Console::LogWarning("ScreenRecorder dropped " + std::to_string(_droppedFrames) +
                                            " frames while the encoder fell behind.",
                                        this);
        }
        SetEnabled(false);  // lets the encoder finish
        return;
    }
    if (camera->PixelWidth() != screenWidth || camera->PixelHeight() != screenHeight) {
        threadIsProcessing = false;
        _queueChanged.notify_all();
        _isCapturing = false;
        SetEnabled(false);
        throw InvalidOperationException("ScreenRecorder render target size has changed!");
    }
    double now = Engine::Time::timeAsDouble();
    // Subtracting two absolute tick counts loses no fraction between updates. At rate 30, going
    // from 0.10 s to 0.25 s gives 7 - 3 = 4 ticks, and an update that crosses no tick gives 0.
    std::int64_t ticks = Ticks(now, frameRate) - Ticks(lastFrameTime, frameRate);
    if (ticks > 0) CaptureTicks(ticks);
    lastFrameTime = now;
}

void ScreenRecorder::CaptureTicks(std::int64_t ticks) {
    Engine::Camera& camera = *_camera;
    // ReadPixels takes its data from the active render texture, so the camera's target is made
    // active for the read and the former one is put back.
    Engine::RenderTexture* previous = Engine::RenderTexture::Active();
    Engine::RenderTexture::SetActive(camera.TargetTexture());
    // The camera's own size: every file has the size recorded at the start.
    tempTexture2D->ReadPixels(
        Engine::Rect(0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)), 0, 0);
    Engine::RenderTexture::SetActive(previous);

    // Cuts the last image to the numbers left: with maxFrames 10, frameNumber 9 and 5 ticks, only
    // 2 repeats are queued, for frames 9 and 10.
    const int repeats = static_cast<int>(std::min<std::int64_t>(ticks, maxFrames + 1 - frameNumber));
    if (repeats <= 0) return;
    {
        std::lock_guard guard(_queueMutex);
        if (static_cast<int>(frameQueue.size()) >= maxQueuedFrames) {
            // Drops are counted in ticks, not images. frameNumber stays put, so the file numbers
            // have no gap and dropped ticks don't use up maxFrames.
            _droppedFrames += repeats;
            return;
        }
        frameQueue.push_back(
            {std::make_shared<const std::vector<std::uint8_t>>(tempTexture2D->GetRawTextureData()), repeats});
        _queuedFrames += repeats;
    }
    _queueChanged.notify_all();
    for (int i = 0; i < repeats; ++i) {
        ++frameNumber;
        if (frameNumber % frameRate == 0) Engine::Console::Log("Frame " + std::to_string(frameNumber), this);
    }
}

void ScreenRecorder::OnDisable() {
    {
        std::lock_guard guard(_queueMutex);
        terminateThreadWhenDone = true;
    }
    _queueChanged.notify_all();
}

void ScreenRecorder::OnDestroy() { FinishCapturing(); }

void ScreenRecorder::EncoderLoop() {
    Engine::Console::Log("SCREENRECORDER IO THREAD STARTED");
    while (threadIsProcessing) {
        std::shared_ptr<const std::vector<std::uint8_t>> pixels;
        int remaining;
        {
            std::unique_lock lock(_queueMutex);
            _queueChanged.wait(lock, [this] {
                return !frameQueue.empty() || terminateThreadWhenDone || !threadIsProcessing;
            });
            // Tested before the queue, so an abandoned capture stops even with images waiting.
            if (!threadIsProcessing) break;
            if (frameQueue.empty()) break;  // told to end once drained
            QueuedFrame& front = frameQueue.front();
            // The shared pointer keeps the pixels alive after the entry is popped, which lets the
            // file be written without holding the lock.
            pixels = front.pixels;
            // An entry stays at the front until its last repeat is taken: 3 repeats give three
            // files in a row from the same pixels.
            if (--front.repeats == 0) frameQueue.pop_front();
            remaining = --_queuedFrames;
        }
        const int number = savingFrameNumber.load();
        const std::string path = persistentDataPath + "/frame" + std::to_string(number) + ".bmp";
        // The image is written under a temporary name and renamed when complete, so a failed write
        // leaves no partial file under the final name.
        const std::string part = path + ".part";
        try {
            {
                std::ofstream file(part, std::ios::binary | std::ios::trunc);
                if (!file) throw IOException("cannot create " + part);
                BitmapEncoder::WriteBitmap(file, screenWidth, screenHeight, *pixels);
                // Closing flushes the buffer, so a full disk may only show up here; the stream is
                // tested afterwards for that reason.
                file.close();
                if (!file) throw IOException("cannot write " + part);
            }
            Files::RenameDurably(part, path);
        } catch (const std::exception& e) {
            std::error_code ignored;
            std::filesystem::remove(part, ignored);
            Engine::Console::LogError(std::string("ScreenRecorder could not write ") + path + ": " +
                                      e.what());
            // Update sees this flag on the main thread and ends the capture there.
            _writeFailed = true;
            break;
        }
        savingFrameNumber = number + 1;
        Engine::Console::Log("Saved " + std::to_string(number + 1) + " frames. " + std::to_string(remaining) +
                             " frames remaining.");
    }
    // EncoderRunning reports false from here on, but the thread still has to be joined by
    // StopEncoder.
    threadIsProcessing = false;
    terminateThreadWhenDone = false;
    Engine::Console::Log("SCREENRECORDER IO THREAD FINISHED");
}

}  // namespace Zyvo::Tools
