/*
 * Checks that cloning a component keeps its public settings. For each media component a probe
 * pairs a type name with one function that changes the settings and one that writes them out as
 * text; these join the core engine's probes and go to a shared check.
 */
#include <gtest/gtest.h>

#include "engine/media/AudioSource.hpp"
#include "engine/media/VideoPlayer.hpp"
#include "engine/testing/CloneCheck.hpp"
#include "engine/testing/World.hpp"

using namespace Zyvo::Engine;
using Testing::SettingsProbe;
using Testing::SettingsText;

TEST(CloneSettings, EveryMediaComponentKeepsItsSettingsInAClone) {
    Testing::World world;
    std::vector<SettingsProbe> probes = Testing::CoreEngineProbes();
    // The casts are unchecked, so each name must belong to the type its two functions cast to. A
    // new setting has to be added to both functions, or its loss in a clone would go unnoticed.
    std::vector<SettingsProbe> media = {
        {"Zyvo.Engine.AudioSource",
         [](Component& c) {
             auto& a = static_cast<AudioSource&>(c);
             a.volume = 0.5f;
             a.pitch = 2;
             a.loop = true;
             a.mute = true;
             a.playOnAwake = false;
             a.spatialBlend = 1;
             a.minDistance = 2;
             a.maxDistance = 50;
             a.bypassEffects = true;
             a.bypassListenerEffects = true;
             a.bypassReverbZones = true;
         },
         [](const Component& c) {
             auto& a = static_cast<const AudioSource&>(c);
             return SettingsText(a.volume, a.pitch, a.loop, a.mute, a.playOnAwake, a.spatialBlend,
                                 a.minDistance, a.maxDistance, a.bypassEffects, a.bypassListenerEffects,
                                 a.bypassReverbZones, a.Clip());
         }},
        {"Zyvo.Engine.VideoPlayer",
         [](Component& c) {
             auto& v = static_cast<VideoPlayer&>(c);
             // These values differ from the VideoPlayer's defaults, such as speed 2 against 1; a
             // setting left at its default would look right even if it were not copied.
             v.source = VideoSource::Url;
             v.renderMode = VideoRenderMode::APIOnly;
             v.playOnAwake = false;
             v.isLooping = true;
             v.waitForFirstFrame = false;
             v.playbackSpeed = 2;
             // The file need not exist, because SetUrl only stores the text and Prepare does the
             // reading.
             v.SetUrl("file:///clip.mp4");
         },
         [](const Component& c) {
             auto& v = static_cast<const VideoPlayer&>(c);
             // The clip and the target texture are written out too, although the function above
             // leaves them unset.
             return SettingsText(v.source, v.renderMode, v.playOnAwake, v.isLooping, v.waitForFirstFrame,
                                 v.playbackSpeed, v.Url(), v.Clip(), v.TargetTexture());
         }},
    };
    probes.insert(probes.end(), media.begin(), media.end());
    Testing::ExpectSettingsSurviveInstantiate("Zyvo.Engine.", probes);
}
