#pragma once

#include <cstdint>

namespace Zyvo::Collaboration {

// Codes of the room events: the application's own (1 to 4) and the session recorder's protocol (100 to 114).
struct CollabRaiseEventData {
    static constexpr std::uint8_t UpdateNestedObjectEvent = 1;
    static constexpr std::uint8_t UpdateInteractableObjectEvent = 2;
    static constexpr std::uint8_t CreateNoteEvent = 3;
    static constexpr std::uint8_t UpdateIPOEvent = 4;

    static constexpr std::uint8_t RecordStartRequest = 100;
    static constexpr std::uint8_t RecordStartEvent = 101;
    static constexpr std::uint8_t RecordStopRequest = 102;
    static constexpr std::uint8_t RecordStopEvent = 103;
    static constexpr std::uint8_t ReplayStartRequest = 104;
    static constexpr std::uint8_t ReplayStartEvent = 105;
    static constexpr std::uint8_t ReplayStopRequest = 106;
    static constexpr std::uint8_t ReplayStopEvent = 107;
    static constexpr std::uint8_t ReplayPauseRequest = 108;
    static constexpr std::uint8_t ReplayPauseEvent = 109;
    static constexpr std::uint8_t ReplayPlayRequest = 110;
    static constexpr std::uint8_t ReplayPlayEvent = 111;
    static constexpr std::uint8_t ReplayTimerSetRequest = 112;
    static constexpr std::uint8_t ReplayTimerSetEvent = 113;
    static constexpr std::uint8_t ReplayPartialResetEvent = 114;
};

// View ids every client assigns itself, in the same order everywhere.
struct CollabViewIds {
    // The job-system object that carries the job handler.
    static constexpr int JobHandler = 10;
    // The first root of the model part trees built from model files; one id per root, never reset.
    static constexpr int FirstModelRoot = 300;
};

}  // namespace Zyvo::Collaboration
