/*
 * Checks that the settings of three room components survive cloning. Each probe pairs a function
 * that writes settings into a component with one that turns the same settings into text, and the
 * shared helper is given all probes with the name prefix they have in common.
 */
#include <gtest/gtest.h>

#include "engine/testing/CloneCheck.hpp"
#include "engine/testing/World.hpp"
#include "platform/room/NetworkView.hpp"
#include "platform/room/VoiceRecorder.hpp"
#include "platform/room/VoiceSpeaker.hpp"

using namespace Zyvo::Platform::Room;
using Zyvo::Engine::Component;
using Zyvo::Engine::Testing::SettingsProbe;
using Zyvo::Engine::Testing::SettingsText;

// A view's id is not among them: a copy takes an id of its own.
TEST(CloneSettings, EveryRoomComponentKeepsItsSettingsInAClone) {
    // Declared first, so it exists before any object is created and is destroyed after the probes
    // that refer to one.
    Zyvo::Engine::Testing::World world;
    // Holds a component for the view to observe that is created apart from the probes.
    Zyvo::Engine::SceneObject& outside = Zyvo::Engine::SceneObject::Create("Outside");
    VoiceSpeaker& speaker = outside.AddComponent<VoiceSpeaker>();
    // The writer and the reader of a probe must cover the same settings: one that is written but
    // not read would go unchecked.
    std::vector<SettingsProbe> probes = {
        {"Zyvo.Platform.Room.NetworkView",
         [&](Component& c) {
             auto& v = static_cast<NetworkView&>(c);
             v.ownershipOption = OwnershipOption::Takeover;
             v.observedComponents = {&speaker};
         },
         [](const Component& c) {
             auto& v = static_cast<const NetworkView&>(c);
             return SettingsText(v.ownershipOption, v.observedComponents);
         }},
        {"Zyvo.Platform.Room.VoiceRecorder",
         [](Component& c) {
             auto& r = static_cast<VoiceRecorder&>(c);
             r.sampleRate = 48000;
             r.frameMilliseconds = 40;
             r.SetMicrophoneDevice("Headset");
             r.SetRecordingEnabled(true);
             r.SetTransmitEnabled(true);
         },
         [](const Component& c) {
             auto& r = static_cast<const VoiceRecorder&>(c);
             return SettingsText(r.sampleRate, r.frameMilliseconds, r.MicrophoneDevice(),
                                 r.RecordingEnabled(), r.TransmitEnabled());
         }},
        {"Zyvo.Platform.Room.VoiceSpeaker",
         [](Component& c) { static_cast<VoiceSpeaker&>(c).maxQueuedSeconds = 2; },
         [](const Component& c) {
             return SettingsText(static_cast<const VoiceSpeaker&>(c).maxQueuedSeconds);
         }},
    };
    Zyvo::Engine::Testing::ExpectSettingsSurviveInstantiate("Zyvo.Platform.Room.", probes);
}
