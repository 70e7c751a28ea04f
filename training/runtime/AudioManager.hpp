#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/StaticInstance.hpp"
#include "engine/media/AudioClip.hpp"
#include "engine/media/AudioSource.hpp"
#include "training/runtime/SFXParameters.hpp"

namespace Zyvo::Training {

struct AudioDictionaryItem {
    std::string Key;
    Engine::Ref<Engine::AudioClip> Value;
};

struct AudioQueueItem {
    Engine::Ref<Engine::AudioClip> _AudioClip;
    std::shared_ptr<SFXParameters> _Params;
};

// Plays the short sound effects of a training scene from a pool of audio sources. One sound per ID plays at
// a time: a request for a playing ID is dropped, or queued with EnqueueClip. A pool source is free while its
// scene object is switched off.
class AudioManager : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(AudioManager, Engine::SceneBehaviour)
public:
    static constexpr float DefaultCooldown = 0.5f;

    static AudioManager* INSTANCE() { return _Instance.Get(); }

    Engine::Ref<Engine::AudioSource> SFXReferenceSource;
    int SFXSourceCount = 0;
    std::vector<AudioDictionaryItem> _audioDictionaryItemList;

    void PlaySFX(Engine::AudioClip* clip, std::shared_ptr<SFXParameters> parameters, float cooldownTime);
    void PlaySFX(Engine::AudioClip* clip, Engine::Vector3 position, std::shared_ptr<SFXParameters> parameters,
                 float cooldownTime);
    void PlayClipFromDictionary(const std::string& key, const std::string& id);
    void PlayClipFromDictionary(const std::string& key, const std::string& id, Engine::Vector3 position);
    void PlayClipFromDictionary(const std::string& key, std::shared_ptr<SFXParameters> parameters);
    void EnqueueClip(Engine::AudioClip* clip, std::shared_ptr<SFXParameters> parameters);
    void StopSFX(const std::string& id);
    bool IsPlaying(const std::string& id) const;
    // Null, with an error line, for a key that is not in the table.
    Engine::AudioClip* GetAudioClip(const std::string& key) const;
    // A new clone of the template, not added to the pool.
    Engine::AudioSource* GetNewSource();

    const std::vector<Engine::Ref<Engine::AudioSource>>& Sources() const { return _sources; }

    void Awake() override;
    void Update() override;

private:
    Engine::AudioSource& CloneTemplate();
    void Bind(Engine::AudioSource& source, std::shared_ptr<SFXParameters> parameters);
    const std::shared_ptr<SFXParameters>* BoundTo(const Engine::AudioSource& source) const;

    std::map<std::string, Engine::Ref<Engine::AudioClip>, std::less<>> _audioDictionary;
    std::vector<std::pair<Engine::Ref<Engine::AudioSource>, std::shared_ptr<SFXParameters>>>
        _sourcesDictionary;
    std::vector<Engine::Ref<Engine::AudioSource>> _sources;
    // Waiting requests per ID, in the order the IDs were first queued.
    std::vector<std::pair<std::string, std::deque<AudioQueueItem>>> _queueDictionary;
    inline static Engine::StaticInstance<AudioManager> _Instance;
};

}  // namespace Zyvo::Training
