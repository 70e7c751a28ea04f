/*
 * Checks the offline speech client and the speech log by feeding them input and comparing what
 * their callbacks receive. Most speech tests build a client with Dictation, attach a Listener that
 * records results, errors and speakers, and then send half-second chunks or text. Options have to
 * be set before Attach, because that starts the session and the session works on a copy.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Exceptions.hpp"
#include "engine/testing/World.hpp"
#include "platform/speech/OfflineSpeechToTextService.hpp"
#include "platform/speech/SpeechLog.hpp"

using namespace Zyvo::Platform::Speech;

namespace {

// Half a second at 22050 Hz, as a dictation front end sends it.
AudioData Chunk(float level) {
    AudioData chunk;
    chunk.samples.assign(11025, 0.0f);
    chunk.samples[100] = level;
    // A smaller negative sample, so the peak level is still the given level.
    chunk.samples[200] = -level * 0.5f;
    chunk.frequency = 22050;
    chunk.maxLevel = AudioData::PeakLevel(chunk.samples);
    return chunk;
}

// The callbacks keep this object's address, so it must stay in place for as long as the service
// may call them.
struct Listener {
    std::vector<std::string> heard;  // "~text" for interim, "text" for final
    std::vector<std::string> errors;
    std::vector<SpeakerLabel> speakers;

    void Attach(OfflineSpeechToTextService& service) {
        service.SetOnError([this](const std::string& message) { errors.push_back(message); });
        // The return value is not checked here; a test that expects a refusal looks at IsListening
        // and the errors instead.
        service.StartListening(
            [this](const SpeechRecognitionEvent& e) {
                const RecognitionResult& r = e.results.back();
                heard.push_back((r.final ? "" : "~") + r.alternatives.back().transcript);
            },
            [this](const SpeakerRecognitionEvent& e) {
                speakers.insert(speakers.end(), e.speakerLabels.begin(), e.speakerLabels.end());
            });
    }
};

OfflineSpeechToTextService Dictation(bool interim = true) {
    OfflineSpeechToTextService service;
    RecognizeOptions& o = service.Options();
    o.detectSilence = true;
    o.silenceThreshold = 0.01f;
    o.enableInterimResults = interim;
    // Negative switches the timeout off, so silent chunks cannot end a session unless a test sets
    // a limit.
    o.inactivityTimeout = -1;
    return service;
}

}  // namespace

TEST(OfflineSpeech, ScriptedAudioBecomesInterimAndFinalResults) {
    struct Case {
        const char* name;
        std::vector<float> levels;
        bool interim;
        std::vector<std::string> heard;
    } cases[] = {
        {"phrase ended by silence", {0.3f, 0.3f, 0, 0}, true, {"~open", "~open the", "open the valve"}},
        {"short pause keeps the phrase",
         {0.3f, 0, 0.3f, 0, 0},
         true,
         {"~open", "~open the", "open the valve"}},
        {"below the threshold is silence", {0.005f, 0.005f, 0.3f, 0, 0}, true, {"~open", "open the valve"}},
        {"finals only", {0.3f, 0.3f, 0, 0, 0.2f, 0, 0}, false, {"open the valve", "close it"}},
        {"unscripted speech is nothing",
         {0.3f, 0, 0, 0.3f, 0, 0, 0.3f, 0, 0},
         false,
         {"open the valve", "close it"}},
    };
    // The expected lists follow from 0.5 s chunks and the default 0.8 s of silence: one silent
    // chunk is a pause, two end the phrase. Each speech chunk reveals one word, but the final
    // result has the whole phrase, so two chunks give "~open", "~open the" and then "open the
    // valve".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OfflineSpeechToTextService service = Dictation(c.interim);
        // The double space shows that transcripts are rebuilt from words. In the last case the
        // third burst of speech finds the script empty and adds nothing.
        service.ScriptPhrases({"open the  valve", "close it"});
        Listener listener;
        listener.Attach(service);
        for (float level : c.levels) EXPECT_TRUE(service.OnListen(Chunk(level)));
        EXPECT_EQ(listener.heard, c.heard);
        EXPECT_TRUE(listener.errors.empty());
    }
}

TEST(OfflineSpeech, StopEndsTheOpenPhraseAndTextIsHeardWordByWord) {
    OfflineSpeechToTextService service = Dictation();
    service.ScriptPhrases({"pump two"});
    service.Options().speakerLabels = true;
    Listener listener;
    listener.Attach(service);
    EXPECT_EQ(service.SessionModel(), "en-US_BroadbandModel");
    // A refused start must also leave the listener's callbacks in place, which the results below
    // confirm.
    EXPECT_FALSE(service.StartListening([](const SpeechRecognitionEvent&) {}));

    service.OnListen(Chunk(0.5f));
    // Say first finishes the phrase that the chunk opened, so "pump two" comes out whole although
    // only "pump" had been revealed.
    EXPECT_TRUE(service.Say("valve is open"));
    // Say has closed its own phrase, so stopping adds no further result.
    EXPECT_TRUE(service.StopListening());
    EXPECT_FALSE(service.IsListening());
    EXPECT_EQ(listener.heard,
              (std::vector<std::string>{"~pump", "pump two", "~valve", "~valve is", "valve is open"}));
    ASSERT_EQ(listener.speakers.size(), 2u);
    // The first label covers the single chunk, from 0 to 0.5 s.
    EXPECT_DOUBLE_EQ(listener.speakers[0].to, 0.5);

    EXPECT_FALSE(service.Say("late"));
    EXPECT_FALSE(service.OnListen(Chunk(0.5f)));
    EXPECT_FALSE(service.StopListening());
    // A missing result callback throws instead of returning false, because it is checked before
    // anything else.
    EXPECT_THROW(service.StartListening(nullptr), Zyvo::ArgumentNullException);
}

TEST(OfflineSpeech, ErrorsEndTheSessionAndReachTheErrorCallback) {
    {
        OfflineSpeechToTextService service = Dictation();
        Listener listener;
        listener.Attach(service);
        service.Fail("Service unavailable");
        EXPECT_FALSE(service.IsListening());
        EXPECT_EQ(listener.errors, (std::vector<std::string>{"Service unavailable"}));
    }
    {
        // An empty key makes CanAuthenticate false, so Attach reports one error and no session
        // starts.
        OfflineSpeechToTextService service(std::make_shared<ApiKeyAuthenticator>(""));
        Listener listener;
        listener.Attach(service);
        EXPECT_FALSE(service.IsListening());
        ASSERT_EQ(listener.errors.size(), 1u);
    }
    {
        OfflineSpeechToTextService service = Dictation();
        service.Options().inactivityTimeout = 1;
        Listener listener;
        listener.Attach(service);
        AudioData broken = Chunk(0.5f);
        // A chunk without a rate is rejected with an error, but the session goes on and its clock
        // does not move.
        broken.frequency = 0;
        EXPECT_FALSE(service.OnListen(broken));
        service.OnListen(Chunk(0));
        EXPECT_TRUE(service.IsListening());
        // The second silent chunk brings the silence to 1.0 s, the limit set above. Together with
        // the rejected chunk that makes two errors.
        service.OnListen(Chunk(0));
        EXPECT_FALSE(service.IsListening());
        EXPECT_EQ(listener.errors.size(), 2u);
        EXPECT_EQ(listener.errors.back(), "Session timed out due to inactivity after 1 seconds.");
    }
}

TEST(OfflineSpeech, AHandlerMayStopListeningFromInsideAResult) {
    OfflineSpeechToTextService service = Dictation();
    std::vector<std::string> heard;
    service.StartListening([&](const SpeechRecognitionEvent& e) {
        heard.push_back(e.results[0].alternatives[0].transcript);
        // The first call stops the session inside the interim result "one". That delivers the
        // final result, which enters this handler again; the nested stop finds no open phrase and
        // just ends the session. Say then sees that the session is over and reveals no more words.
        service.StopListening();
    });
    service.Say("one two three");
    // Stopping ends the open phrase with its final result; the rest of the text is not heard again.
    EXPECT_EQ(heard, (std::vector<std::string>{"one", "one two three"}));
    EXPECT_FALSE(service.IsListening());
}

TEST(SpeechLog, FormatsPlaceholdersAndFiltersByLevel) {
    std::vector<std::string> lines;
    LogSystem::SetReactor(
        [&](LogLevel, std::string_view category, std::string_view message) {
            // The views are copied into strings because they need not outlive the call.
            lines.push_back(std::string(category) + ": " + std::string(message));
        },
        LogLevel::Status);
    Log::Debug("Rec", "hidden {0}", 1);
    // A list argument is joined with commas, and an argument that looks like a placeholder comes
    // out unchanged.
    Log::Status("Rec", "devices: {0} at {1} Hz, {2}", std::vector<std::string>{"Mic A", "Mic B"}, 22050,
                "{9}");
    Log::Error("Rec", "Error! {0}", std::string("lost"));
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Rec: devices: Mic A, Mic B at 22050 Hz, {9}", "Rec: Error! lost"}));

    Zyvo::Engine::Testing::World world;
    // Replaces the reactor above, which refers to the local lines.
    LogSystem::InstallDefaultReactors();
    Log::Error("ExampleStreaming.OnError()", "Error! {0}", "boom");
    Log::Debug("x", "quiet");
    EXPECT_TRUE(
        world.Console().Contains(Zyvo::Engine::LogType::Error, "[ExampleStreaming.OnError()] Error! boom"));
    EXPECT_FALSE(world.Console().Contains(Zyvo::Engine::LogType::Log, "quiet"));
    // The reactor is process-wide, so it is removed here to keep it from serving later tests.
    LogSystem::ClearReactor();
}
