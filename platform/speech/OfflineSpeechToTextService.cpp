/*
 * Hears scripted phrases from audio chunks, or given text directly, and reports them through
 * callbacks without any service. StartListening copies the options into the session; OnListen and
 * Say then take one phrase at a time from OpenPhrase, through a growing count of revealed words,
 * to FinishPhrase. Callbacks run inside these calls and may stop or restart the session, so state
 * is updated before a callback runs, and the emit methods report whether the session they began in
 * is still running.
 */
#include "platform/speech/OfflineSpeechToTextService.hpp"

#include <algorithm>
#include <cctype>

#include "core/Exceptions.hpp"
#include "core/TextForm.hpp"

namespace Zyvo::Platform::Speech {
namespace {

// Tolerates the rounding of summed chunk lengths (0.5 + 0.3 s is not exactly 0.8 s).
constexpr double kTimeTolerance = 1e-9;

// Splits at runs of whitespace, so "open the  valve" gives three words and a blank text none. The
// casts matter because isspace is undefined for negative char values.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        std::size_t start = i;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        // After trailing blanks, start is already the end of the text; the check keeps an empty
        // word out.
        if (i > start) words.emplace_back(text.substr(start, i - start));
    }
    return words;
}

std::string Join(const std::vector<std::string>& words, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count && i < words.size(); ++i) {
        if (i) text += ' ';
        text += words[i];
    }
    return text;
}

}  // namespace

float AudioData::PeakLevel(std::span<const float> samples) {
    // On an empty range minmax_element returns the end iterator, which must not be dereferenced.
    if (samples.empty()) return 0;
    auto [low, high] = std::minmax_element(samples.begin(), samples.end());
    // Samples between -0.5 and 0.3 give max(0.3, 0.5) = 0.5.
    return std::max(*high, -*low);
}

OfflineSpeechToTextService::OfflineSpeechToTextService(std::shared_ptr<const IAuthenticator> authenticator)
    : _authenticator(std::move(authenticator)) {}

bool OfflineSpeechToTextService::StartListening(RecognizeCallback onRecognize,
                                                SpeakerCallback onRecognizeSpeaker) {
    if (!onRecognize) throw ArgumentNullException::For("onRecognize");
    if (_listening) return false;
    if (_authenticator && !_authenticator->CanAuthenticate()) {
        ReportError("The client cannot authenticate.");
        return false;
    }
    _listening = true;
    // A callback may stop and restart listening, which leaves _listening true; only the new number
    // shows that the old session is gone.
    ++_session;
    _sessionOptions = _options;
    _sessionModel = _options.recognizeModel.empty() ? std::string(DefaultModel) : _options.recognizeModel;
    _onRecognize = std::move(onRecognize);
    _onSpeaker = std::move(onRecognizeSpeaker);
    // The script is not cleared, so phrases not yet heard carry over to the next session.
    _time = _sinceSpeech = 0;
    _inPhrase = false;
    return true;
}

bool OfflineSpeechToTextService::StopListening() {
    if (!_listening) return false;
    std::uint64_t session = _session;
    if (_inPhrase) FinishPhrase();
    // A callback may have stopped (or restarted) the session already.
    if (_session == session && _listening) _listening = false;
    return true;
}

bool OfflineSpeechToTextService::OnListen(const AudioData& audio) {
    if (!_listening) return false;
    if (audio.frequency <= 0 || audio.channels <= 0) {
        ReportError("The audio chunk has no sample rate or channel count.");
        return false;
    }
    const double seconds = audio.Seconds();
    // The comparison below is strict: with detection off, any chunk with a peak above 0 is speech.
    const float threshold = _sessionOptions.detectSilence ? _sessionOptions.silenceThreshold : 0.0f;
    _time += seconds;
    if (audio.maxLevel > threshold) {
        _sinceSpeech = 0;
        if (!_inPhrase) {
            std::string text;
            // With the script used up, an empty phrase still opens, and it must be closed by
            // silence like any other before a newly scripted one is taken.
            if (!_script.empty()) {
                text = std::move(_script.front());
                _script.pop_front();
            }
            OpenPhrase(std::move(text));
            // _time already includes this chunk, so its length is taken off again: a first chunk
            // of 0.5 s starts the phrase at 0.
            _phraseStart = _time - seconds;
        }
        // Only speech moves the end, so closing silence stays out of the speaker label.
        _phraseEnd = _time;
        _phraseSilence = 0;
        if (_revealed < _words.size()) {
            ++_revealed;
            if (_sessionOptions.enableInterimResults) EmitResult(Join(_words, _revealed), false);
        }
        return true;
    }
    // Silence inside a phrase counts here too, so the inactivity time runs from the last speech
    // chunk, not from the end of the phrase.
    _sinceSpeech += seconds;
    if (_inPhrase) {
        _phraseSilence += seconds;
        double needed = _sessionOptions.endOfPhraseSilenceTime.value_or(DefaultEndOfPhraseSilenceTime);
        // With chunks of 0.5 s and the default 0.8 s, one silent chunk keeps the phrase open and
        // the second, at 1.0 s, ends it.
        if (_phraseSilence + kTimeTolerance >= needed) FinishPhrase();
    } else if (_sessionOptions.inactivityTimeout >= 0 &&
               _sinceSpeech + kTimeTolerance >= _sessionOptions.inactivityTimeout) {
        Fail("Session timed out due to inactivity after " + ToText(_sessionOptions.inactivityTimeout) +
             " seconds.");
    }
    return true;
}

void OfflineSpeechToTextService::ScriptPhrases(std::vector<std::string> phrases) {
    for (std::string& phrase : phrases) _script.push_back(std::move(phrase));
}

bool OfflineSpeechToTextService::Say(std::string_view text) {
    if (!_listening) return false;
    if (_inPhrase) FinishPhrase();
    if (!_listening) return true;
    OpenPhrase(std::string(text));
    // Text takes no audio time, so its speaker label starts and ends at the current time.
    _phraseStart = _phraseEnd = _time;
    const std::uint64_t session = _session;
    // Stops one word short because the full text comes as the final result: "valve is open" gives
    // "valve" and "valve is" here.
    while (_revealed + 1 < _words.size()) {
        ++_revealed;
        if (_sessionOptions.enableInterimResults && !EmitResult(Join(_words, _revealed), false)) return true;
    }
    if (_session == session && _listening) FinishPhrase();
    return true;
}

void OfflineSpeechToTextService::Fail(const std::string& message) {
    if (_listening) {
        // The session is closed before the error is reported, so the error callback can start a
        // new one at once.
        _listening = false;
        _inPhrase = false;
    }
    ReportError(message);
}

void OfflineSpeechToTextService::OpenPhrase(std::string text) {
    _inPhrase = true;
    _words = Words(text);
    _revealed = 0;
    _phraseSilence = 0;
}

void OfflineSpeechToTextService::FinishPhrase() {
    // Cleared before the callback runs, so a StopListening from inside it does not finish the same
    // phrase twice.
    _inPhrase = false;
    std::string transcript = Join(_words, _words.size());
    _words.clear();
    // A phrase without words ends silently, with neither a result nor a speaker label.
    if (transcript.empty()) return;
    if (!EmitResult(transcript, true)) return;
    if (_sessionOptions.speakerLabels) EmitSpeaker(_phraseStart, _phraseEnd);
}

bool OfflineSpeechToTextService::EmitResult(const std::string& transcript, bool final) {
    SpeechRecognitionEvent event;
    RecognitionResult& result = event.results.emplace_back();
    result.final = final;
    RecognitionAlternative& alternative = result.alternatives.emplace_back();
    alternative.transcript = transcript;
    if (final) alternative.confidence = 1.0;
    const std::uint64_t session = _session;
    // A restart inside the callback assigns _onRecognize; the copy keeps the function that is
    // running alive.
    RecognizeCallback callback = _onRecognize;
    if (callback) callback(event);
    return _session == session && _listening;
}

bool OfflineSpeechToTextService::EmitSpeaker(double from, double to) {
    if (!_onSpeaker) return true;
    SpeakerRecognitionEvent event;
    event.speakerLabels.push_back({from, to, 0, 1.0, true});
    const std::uint64_t session = _session;
    SpeakerCallback callback = _onSpeaker;
    callback(event);
    return _session == session && _listening;
}

void OfflineSpeechToTextService::ReportError(const std::string& message) {
    ErrorCallback callback = _onError;
    if (callback) callback(message);
}

}  // namespace Zyvo::Platform::Speech
