#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/graphics/Texture2D.hpp"

namespace Zyvo::Tools {

// Captures a camera at a fixed rate into numbered 32-bit BMP files (frame0.bmp, frame1.bmp, ...) under
// "ScreenRecorder" in the persistent data folder. The main thread reads the pixels and queues them; an
// encoder thread writes the files. A frame that spans several capture ticks is queued once with a repeat
// count, so a slow frame costs no extra memory but still gives one file per tick.
class ScreenRecorder : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(ScreenRecorder, Engine::SceneBehaviour)
public:
    ScreenRecorder() = default;
    ScreenRecorder(const ScreenRecorder&) = delete;
    ~ScreenRecorder() override;

    // Highest frame number captured: maxFrames + 1 files at most.
    int maxFrames = 0;
    int frameRate = 30;
    // Distinct images waiting for the encoder at most; later ones are dropped (counted) until it catches up.
    int maxQueuedFrames = 32;

    // Starts capturing the camera (and enables the component); an encoder still running from an earlier
    // capture is stopped first.
    void StartCapturing(Engine::Camera& camera);
    // Ends capturing, lets the encoder write what is queued and waits for it.
    void FinishCapturing();

    bool IsCapturing() const { return _isCapturing; }
    bool EncoderRunning() const { return threadIsProcessing.load(); }
    int FrameNumber() const { return frameNumber; }
    int SavingFrameNumber() const { return savingFrameNumber.load(); }
    int DroppedFrames() const { return _droppedFrames; }
    const std::string& CaptureFolder() const { return persistentDataPath; }

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct QueuedFrame {
        std::shared_ptr<const std::vector<std::uint8_t>> pixels;
        int repeats = 1;
    };

    void EncoderLoop();
    void StopEncoder(bool drain);
    void CaptureTicks(std::int64_t ticks);

    std::thread encoderThread;
    Engine::Ref<Engine::Camera> _camera;
    std::unique_ptr<Engine::Texture2D> tempTexture2D;
    float captureFrameTime = 0;
    double lastFrameTime = 0;
    int frameNumber = 0;
    std::atomic<int> savingFrameNumber = 0;
    std::mutex _queueMutex;
    std::condition_variable _queueChanged;
    std::deque<QueuedFrame> frameQueue;
    int _queuedFrames = 0;  // the repeats of every entry
    std::string persistentDataPath;
    int screenWidth = 0, screenHeight = 0;
    std::atomic<bool> threadIsProcessing = false;
    std::atomic<bool> terminateThreadWhenDone = false;
    std::atomic<bool> _writeFailed = false;
    bool _isCapturing = false;
    int _droppedFrames = 0;
};

}  // namespace Zyvo::Tools
