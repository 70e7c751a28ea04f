#pragma once

#include <vector>

#include "app/tools/EndOfFrameHook.hpp"
#include "app/tools/MP4Recorder.hpp"
#include "engine/Ref.hpp"
#include "engine/media/AudioSource.hpp"

namespace Zyvo::Tools {

// Feeds a recording with what an audio source plays: at the end of every frame the samples of its clip from
// the last read position to its play position, converted to the recording's channels and rate. With `mute`
// the source is recorded but not sent to the speakers. Main thread only; the recorder must outlive it.
class AudioInput {
public:
    AudioInput(MP4Recorder& recorder, Engine::AudioSource& source, bool mute);
    AudioInput(const AudioInput&) = delete;
    AudioInput& operator=(const AudioInput&) = delete;

    bool Mute() const { return _mute; }
    void Dispose() { _hook.Remove(); }

private:
    void Capture();

    MP4Recorder& _recorder;
    Engine::Ref<Engine::AudioSource> _source;
    bool _mute;
    int _readPosition = -1;
    double _resampleCarry = 0;
    std::vector<float> _in, _out;
    EndOfFrameHook _hook;
};

}  // namespace Zyvo::Tools
