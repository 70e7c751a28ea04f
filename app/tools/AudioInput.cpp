/*
 * Copies the stretch of clip data played since the last call into the recorder, resampled on the
 * way. The hook set up by the constructor calls Capture, which keeps the read position and a
 * resampling fraction between calls. When the source is gone or silent, has no clip, or the
 * recorder is disposed, the call ends early and both stay as they were.
 */
#include "app/tools/AudioInput.hpp"

#include <algorithm>

#include "core/Exceptions.hpp"

namespace Zyvo::Tools {

AudioInput::AudioInput(MP4Recorder& recorder, Engine::AudioSource& source, bool mute)
    : _recorder(recorder), _source(&source), _mute(mute), _hook([this] { Capture(); }) {
    if (recorder.SampleRate() == 0) throw ArgumentException("The recording has no audio track.");
}

void AudioInput::Capture() {
    Engine::AudioSource* source = _source.Get();
    Engine::AudioClip* clip = source ? source->Clip() : nullptr;
    if (!clip || !source->IsPlaying() || _recorder.IsDisposed()) return;
    const int position = source->TimeSamples();
    // The first capture only marks the start, so count is 0.
    if (_readPosition < 0) _readPosition = position;
    int count = position - _readPosition;
    // With 48000 samples, going from 47900 to 100 gives -47800 + 48000 = 200.
    if (count < 0) count += clip->Samples();  // the looping clip wrapped
    if (count == 0) return;

    const int inChannels = clip->Channels();
    _in.resize(static_cast<std::size_t>(count) * inChannels);
    clip->GetData(_in, _readPosition);
    _readPosition = position;

    // Nearest-sample rate conversion; the fraction carries over to the next frame.
    const int outChannels = _recorder.ChannelCount();
    const double step = static_cast<double>(clip->Frequency()) / _recorder.SampleRate();
    _out.clear();
    double at = _resampleCarry;
    for (; at < count; at += step) {
        const auto frame = static_cast<std::size_t>(at);
        for (int c = 0; c < outChannels; ++c) {
            _out.push_back(_in[frame * inChannels + static_cast<std::size_t>(std::min(c, inChannels - 1))]);
        }
    }
    // With 5 samples and a step of 2, reads fall on 0, 2 and 4, and the next call starts at 1.
    _resampleCarry = at - count;
    _recorder.CommitSamples(_out);
}

}  // namespace Zyvo::Tools
