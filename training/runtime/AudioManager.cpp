/*
 * Plays sounds on a pool of cloned audio sources, using each source's active flag as the mark that
 * it is taken. PlaySFX picks the first inactive source, binds the request's parameters to it and
 * starts it; Update switches finished sources off again and then starts requests waiting for an ID
 * that has become free. _sourcesDictionary links a source to its current parameters, and the ID in
 * them is what IsPlaying and StopSFX search by. Awake has to run first, since it fills both the
 * pool and the clip table.
 */
#include "training/runtime/AudioManager.hpp"

#include <algorithm>

#include "engine/Console.hpp"
#include "engine/Time.hpp"

namespace Zyvo::Training {

void AudioManager::Awake() {
    _Instance.TryClaim(this);
    // SFXReferenceSource must be set when SFXSourceCount is above zero, because CloneTemplate
    // dereferences it. Each clone is bound to blank parameters from the start.
    for (int i = 0; i < SFXSourceCount; ++i) {
        Engine::AudioSource& source = CloneTemplate();
        _sources.emplace_back(source);
        Bind(source, std::make_shared<SFXParameters>());
    }
    for (const auto& source : _sources) source->GetSceneObject().SetActive(false);
    if (SFXReferenceSource) SFXReferenceSource->GetSceneObject().SetActive(false);
    _audioDictionary.clear();
    for (const AudioDictionaryItem& item : _audioDictionaryItemList) {
        // The first item with a key wins. Items with an empty key, no clip or a repeated key are
        // logged and left out, and the rest still load.
        if (item.Key.empty() || !item.Value || _audioDictionary.contains(item.Key)) {
            Engine::Console::LogError(
                "Trying to add audioclip with key '" + item.Key +
                "' to audiodictionary but the key or clip are either invalid or the key is "
                "already added.");
            continue;
        }
        _audioDictionary.emplace(item.Key, item.Value);
    }
}

Engine::AudioSource& AudioManager::CloneTemplate() {
    return Instantiate(*SFXReferenceSource, &GetTransform());
}

// Replaces the parameters of a source that is already bound, so a source has at most one entry
// however often it is reused.
void AudioManager::Bind(Engine::AudioSource& source, std::shared_ptr<SFXParameters> parameters) {
    for (auto& [bound, params] : _sourcesDictionary) {
        if (bound.Get() == &source) {
            params = std::move(parameters);
            return;
        }
    }
    _sourcesDictionary.emplace_back(Engine::Ref<Engine::AudioSource>(source), std::move(parameters));
}

// The result points into _sourcesDictionary, and a Bind that adds an entry can move the vector's
// contents, so use it at once and do not store it. It is null for an unbound source, and the
// shared pointer behind it can be null too, which is why callers test both.
const std::shared_ptr<SFXParameters>* AudioManager::BoundTo(const Engine::AudioSource& source) const {
    for (const auto& [bound, params] : _sourcesDictionary) {
        if (bound.Get() == &source) return &params;
    }
    return nullptr;
}

void AudioManager::PlaySFX(Engine::AudioClip* clip, std::shared_ptr<SFXParameters> parameters,
                           float cooldownTime) {
    // Replaced before anything else because the error line and the ID check below both read the
    // parameters.
    if (!parameters) parameters = std::make_shared<SFXParameters>();
    if (!clip) {
        Engine::Console::LogError("Cannot play clip with id " + parameters->ID + " because it is null!");
        return;
    }
    if (IsPlaying(parameters->ID)) return;
    for (const auto& entry : _sources) {
        Engine::AudioSource* source = entry.Get();
        if (!source || source->GetSceneObject().ActiveSelf()) continue;
        Bind(*source, parameters);
        source->GetSceneObject().SetActive(true);
        source->GetTransform().SetPosition(parameters->Position);
        source->SetClip(clip);
        source->volume = parameters->Volume;
        source->pitch = parameters->Pitch;
        source->loop = parameters->loop;
        source->spatialBlend = parameters->SpacialBlend;
        // Written into the caller's own object, which stays shared with the source. Update counts
        // it down while the sound plays: 0.5 with frames of 0.1 s gives 0.4, 0.3 and so on, going
        // below zero for a longer sound.
        parameters->ElapsedTime = cooldownTime;
        source->Play();
        return;
    }
    Engine::Console::LogError("Error No open audiosources available! Expanding poolamount!");
    Engine::AudioSource& added = CloneTemplate();
    _sources.emplace_back(added);
    Bind(added, std::move(parameters));
}

void AudioManager::PlaySFX(Engine::AudioClip* clip, Engine::Vector3 position,
                           std::shared_ptr<SFXParameters> parameters, float cooldownTime) {
    if (!parameters) parameters = std::make_shared<SFXParameters>();
    // This changes the object passed in, so a caller that reuses the same parameters will find the
    // new position in them.
    parameters->Position = position;
    PlaySFX(clip, std::move(parameters), cooldownTime);
}

void AudioManager::PlayClipFromDictionary(const std::string& key, const std::string& id) {
    Engine::AudioClip* clip = GetAudioClip(key);
    if (!clip) return;
    auto parameters = std::make_shared<SFXParameters>();
    parameters->ID = id;
    parameters->Volume = 1;
    // Without a position the blend is 0; the overload that takes a position sets it to 1.
    parameters->SpacialBlend = 0;
    PlaySFX(clip, std::move(parameters), DefaultCooldown);
}

void AudioManager::PlayClipFromDictionary(const std::string& key, const std::string& id,
                                          Engine::Vector3 position) {
    Engine::AudioClip* clip = GetAudioClip(key);
    if (!clip) return;
    auto parameters = std::make_shared<SFXParameters>();
    parameters->ID = id;
    parameters->Volume = 1;
    parameters->SpacialBlend = 1;
    parameters->Position = position;
    PlaySFX(clip, std::move(parameters), DefaultCooldown);
}

void AudioManager::PlayClipFromDictionary(const std::string& key, std::shared_ptr<SFXParameters> parameters) {
    Engine::AudioClip* clip = GetAudioClip(key);
    if (!clip) return;
    PlaySFX(clip, std::move(parameters), DefaultCooldown);
}

// Plays at once if the ID is free, otherwise waits behind earlier requests for the same ID until
// Update finds it free.
void AudioManager::EnqueueClip(Engine::AudioClip* clip, std::shared_ptr<SFXParameters> parameters) {
    if (!parameters) parameters = std::make_shared<SFXParameters>();
    if (!IsPlaying(parameters->ID)) {
        PlaySFX(clip, std::move(parameters), DefaultCooldown);
        return;
    }
    auto queue = std::find_if(_queueDictionary.begin(), _queueDictionary.end(),
                              [&](const auto& entry) { return entry.first == parameters->ID; });
    // A queue is created just before its first push, and Update erases it with its last item. No
    // stored queue is therefore ever empty, which Update relies on when it calls front() without a
    // check.
    if (queue == _queueDictionary.end()) {
        _queueDictionary.emplace_back(parameters->ID, std::deque<AudioQueueItem>{});
        queue = std::prev(_queueDictionary.end());
    }
    queue->second.push_back({Engine::Ref<Engine::AudioClip>(clip), std::move(parameters)});
}

// Affects the first active source with this ID. Requests queued under the ID are kept, so the next
// one can start on the following Update.
void AudioManager::StopSFX(const std::string& id) {
    for (const auto& entry : _sources) {
        Engine::AudioSource* source = entry.Get();
        if (!source || !source->GetSceneObject().ActiveSelf()) continue;
        const auto* params = BoundTo(*source);
        if (!params || !*params || (*params)->ID != id) continue;
        source->loop = false;
        source->Stop();
        // Fresh parameters detach the ID at once, while the source itself stays active, and so
        // unavailable to PlaySFX, until Update switches it off.
        Bind(*source, std::make_shared<SFXParameters>());
        return;
    }
    Engine::Console::Log("Have not found any sound with that ID");
}

// Goes by the active flag, not by the audio itself, so a sound that has just ended still counts as
// playing until the next Update.
bool AudioManager::IsPlaying(const std::string& id) const {
    for (const auto& entry : _sources) {
        const Engine::AudioSource* source = entry.Get();
        if (!source || !source->GetSceneObject().ActiveSelf()) continue;
        const auto* params = BoundTo(*source);
        if (params && *params && (*params)->ID == id) return true;
    }
    return false;
}

Engine::AudioClip* AudioManager::GetAudioClip(const std::string& key) const {
    auto found = _audioDictionary.find(key);
    if (found == _audioDictionary.end() || !found->second) {
        Engine::Console::LogError("Trying to play a sound with key '" + key +
                                  "' but that key is not found or is null.");
        return nullptr;
    }
    return found->second.Get();
}

// The clone is also left unbound, so Update does not switch it off and StopSFX cannot find it.
Engine::AudioSource* AudioManager::GetNewSource() { return &CloneTemplate(); }

// Sources are released before the queues are looked at, so a waiting sound can follow in the same
// frame in which the previous one is found finished.
void AudioManager::Update() {
    for (const auto& entry : _sources) {
        Engine::AudioSource* source = entry.Get();
        if (!source || !source->GetSceneObject().ActiveSelf()) continue;
        if (source->IsPlaying()) {
            if (const auto* params = BoundTo(*source); params && *params)
                (*params)->ElapsedTime -= Engine::Time::deltaTime();
        } else {
            source->GetSceneObject().SetActive(false);
        }
    }
    // Runs backwards because erasing entry i shifts only the entries after it, which have been
    // visited already.
    for (std::size_t i = _queueDictionary.size(); i-- > 0;) {
        auto& [id, queue] = _queueDictionary[i];
        if (IsPlaying(id)) continue;
        // The item is moved out before the erase, since id and queue refer into the erased entry
        // and must not be used after it.
        AudioQueueItem item = std::move(queue.front());
        queue.pop_front();
        bool emptied = queue.empty();
        if (emptied) _queueDictionary.erase(_queueDictionary.begin() + static_cast<std::ptrdiff_t>(i));
        PlaySFX(item._AudioClip.Get(), std::move(item._Params), DefaultCooldown);
    }
}

}  // namespace Zyvo::Training
