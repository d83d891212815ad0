/*
 * Turns play requests into a list of pending plays that moves on once a frame, so a source is set
 * up in one frame and started in a later one. PlayAudioData checks the request, prepares a source
 * and appends an entry; Tick hands entries to Advance and closes the gaps left by finished ones.
 * StopAudioData works on the map of dedicated sources, which a dedicated entry consults before
 * playing. Initialize must come first: it creates the parent object that carries the ticker and
 * whose presence lets plays through. Switch changes take a separate path, through Fade to the
 * mixer.
 */
#include "monetization/audio/AudioSystem.h"

#include <algorithm>

#include "engine/animation/TweenManager.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "framework/runtime/ActionExtensions.h"
#include "monetization/audio/AudioData.h"
#include "monetization/audio/AudioMixerExtensions.h"
#include "monetization/audio/AudioSourceExtensions.h"
#include "platform/AnalyticsClient.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(AudioSystem);

namespace {

// Drives the plays in flight; lives on the sources' parent, so it goes when
// the engine does.
class AudioSystemTicker : public engine::Component {
    VIALMIX_TYPE(AudioSystemTicker, engine::Component)
public:
    // Assigned after AddComponent returns, so Update has to tolerate null until then.
    AudioSystem* system = nullptr;

protected:
    void Update(const engine::Time&) override {
        if (system) system->Tick();
    }
};
VIALMIX_REGISTER_TYPE(AudioSystemTicker);

const engine::Time& Now() { return engine::Engine::Current().GetTime(); }

// Subscribing and unsubscribing both build their listener here, so a removal names the same object
// and method as the addition.
framework::Listener<> SoundListener(AudioSystem* self) { return framework::Listener<>::Bind(self, &AudioSystem::UpdateSound); }
framework::Listener<> MusicListener(AudioSystem* self) { return framework::Listener<>::Bind(self, &AudioSystem::UpdateMusic); }

// Builds the pool's template object when the pool has none of its own.
engine::SceneObject* DefaultSource(engine::SceneObject* parent) {
    engine::SceneObject* o = engine::NewObject("AudioSource", parent);
    o->AddComponent<framework::AudioSourceComponent>();
    return o;
}

}  // namespace

void AudioSystem::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_audioSourcePool", audioSourcePool);
    v.Field("_mixer", mixer);
    v.Field("_musicVariable", musicVariable);
    v.Field("_soundVariable", soundVariable);
    v.Field("_fadeDuration", fadeDuration);
}

float AudioSystem::SoundVolume() const { return soundVariable && soundVariable->Value() ? 1.f : 0.f; }
float AudioSystem::MusicVolume() const { return musicVariable && musicVariable->Value() ? 1.f : 0.f; }

void AudioSystem::Initialize() {
    ZamrockSystem::Initialize();
    engine::SceneObject* parent = data_.parent.Get();
    // The parent outlives Reset, so a later Initialize reuses it. Making another while the first
    // exists would add a second ticker and run Tick twice a frame.
    if (!parent) {
        parent = engine::Engine::Current().Scenes().PersistentScene().CreateObject(kSourcesParentName);
        parent->KeepAcrossLoads();
        parent->AddComponent<AudioSystemTicker>()->system = this;
        data_.parent = parent;
    }
    data_.dedicated.clear();
    data_.pending.clear();
    data_.playingClips.clear();
    if (audioSourcePool) {
        if (!audioSourcePool->templ) audioSourcePool->templ = DefaultSource;
        audioSourcePool->Initialize(audioSourcePool->ExtendAmount(), parent);
    }
    AudioMixerExtensions::SetVolume(mixer, GROUP_SOUND, SoundVolume());
    Subscribe();
    // Fired last, so that listeners find the parent, the pool setup and the sound level in place
    // and can start plays right away.
    framework::ActionExtensions::Fire(onSystemInitialized);
}

void AudioSystem::Reset() {
    ZamrockSystem::Reset();
    // Listeners go before the tweens, so a switch change cannot start a new fade once the old ones
    // are killed.
    Unsubscribe();
    data_.soundTween.Kill();
    data_.musicTween.Kill();
    data_.pending.clear();
    data_.dedicated.clear();
    data_.playingClips.clear();
}

void AudioSystem::Subscribe() {
    // The flag keeps a repeated Initialize from adding the same listeners again.
    if (data_.subscribed) return;
    if (soundVariable) soundVariable->Subscribe(SoundListener(this));
    if (musicVariable) musicVariable->Subscribe(MusicListener(this));
    data_.subscribed = true;
}

void AudioSystem::Unsubscribe() {
    if (!data_.subscribed) return;
    if (soundVariable) soundVariable->Unsubscribe(SoundListener(this));
    if (musicVariable) musicVariable->Unsubscribe(MusicListener(this));
    data_.subscribed = false;
}

void AudioSystem::ReportSwitch(const char* event, bool isOn) {
    platform::AnalyticsClient::Instance().LogEvent(event, {{"is_on", std::string(isOn ? "True" : "False")}});
}

// The running fade is killed before the level is read, so a switch flipped midway continues from
// where the mixer stands: a fade to 0 cut off at 0.4 turns back from 0.4 to 1, without a jump. The
// new handle is stored through the reference for the next call to kill. The setter keeps only a
// view of the parameter name, so the name must outlive the tween, as the GROUP_ constants do.
engine::TweenHandle AudioSystem::Fade(engine::TweenHandle& running, std::string_view parameter, bool on) {
    running.Kill();
    const float from = AudioMixerExtensions::GetVolume(mixer, parameter);
    engine::AudioMixerAsset* target = mixer;
    running = engine::TweenManager::Main()
                  .To([from] { return from; },
                      [target, parameter](float x) { AudioMixerExtensions::SetVolume(target, parameter, x); },
                      on ? 1.f : 0.f, fadeDuration)
                  .SetTarget(this);
    return running;
}

void AudioSystem::UpdateSound() {
    const bool on = soundVariable && soundVariable->Value();
    Fade(data_.soundTween, GROUP_SOUND, on);
    ReportSwitch(kSoundChangedEvent, on);
}

void AudioSystem::UpdateMusic() {
    const bool on = musicVariable && musicVariable->Value();
    Fade(data_.musicTween, GROUP_MUSIC, on);
    ReportSwitch(kMusicChangedEvent, on);
}

void AudioSystem::SetMixer(framework::AudioSourceComponent* source, std::string_view mixerChannel) const {
    if (!source || mixerChannel.empty()) return;
    // Without a mixer the source also goes to "Master".
    if (mixer && mixer->HasGroup(mixerChannel)) source->mixerGroup.assign(mixerChannel);
    else source->mixerGroup = "Master";
}

// Gives null when there is no pool or the pool yields nothing; PlayAudioData then drops the
// request.
framework::AudioSourceComponent* AudioSystem::InstantiateAudioSource(const std::string& clip) {
    framework::AudioSourceComponent* source = audioSourcePool ? audioSourcePool->GetObject() : nullptr;
    if (source) source->clip = clip;
    return source;
}

void AudioSystem::Return(framework::AudioSourceComponent* source) {
    if (!source) return;
    if (audioSourcePool) audioSourcePool->InsertObject(source);
    else source->Owner()->SetActive(false);
}

framework::AudioSourceComponent* AudioSystem::DedicatedSource(const AudioData* audioData, const std::string& clip) const {
    auto it = data_.dedicated.find(DedicatedKey(audioData, clip));
    // Null means either that no source was made for this key or that the one made no longer
    // exists.
    return it == data_.dedicated.end() ? nullptr : it->second.Get();
}

bool AudioSystem::IsPlayingClip(std::string_view clip) const {
    return std::any_of(data_.playingClips.begin(), data_.playingClips.end(),
                       [clip](const std::string* c) { return *c == clip; });
}

void AudioSystem::PlayAudioData(AudioData* audioData, int element, std::function<void(engine::AudioSource*)> callback) {
    // Before the service starts there is no pool to play from.
    if (!audioData || !data_.parent || element < 0 || element >= static_cast<int>(audioData->sounds.size())) return;
    const std::vector<ClipData>& clips = audioData->sounds[static_cast<std::size_t>(element)].clips;
    if (clips.empty()) return;
    // The integer draw has to leave out its upper end: three clips allow indices 0 to 2. The
    // pending entry keeps this pointer, so the entry's clip lists must stay in place until the
    // play is finished.
    const ClipData* clip = &clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
    if (clip->clip.empty()) return;
    const long long frame = Now().frameCount;

    if (audioData->useDifferentAudioSource) {
        DedicatedKey key(audioData, clip->clip);
        auto it = data_.dedicated.find(key);
        // A key whose source has been destroyed counts as missing, and its handle is replaced
        // below. Otherwise the existing source is reused with its loop flag and group untouched.
        if (it == data_.dedicated.end() || !it->second) {
            framework::AudioSourceComponent* source = InstantiateAudioSource(clip->clip);
            if (!source) return;
            AudioSourceExtensions::SetLoop(source, audioData->isLoop);
            SetMixer(source, audioData->mixerChannel);
            data_.dedicated[std::move(key)] = source;
        }
        // The source is left empty on purpose: Advance looks it up by key, so a StopAudioData call
        // before the next frame makes this play come to nothing.
        data_.pending.push_back({Step::PlayDedicated, audioData, clip, {}, {}, frame, 0.0});
        return;
    }

    // With a delay of 0.5 s and a last play at 10.0, a request at 10.25 is dropped and one at 10.5
    // goes through. The check comes before a source is taken, so a refused request costs the pool
    // nothing.
    if (audioData->useDelayBetweenSounds &&
        Now().realtimeSinceStartup - audioData->LastPlayed() < audioData->delayBetweenSounds)
        return;
    framework::AudioSourceComponent* source = InstantiateAudioSource(clip->clip);
    if (!source) return;
    // Drawn at request time here, whereas a dedicated source draws its volume when it starts.
    AudioSourceExtensions::SetVolume(source, clip->Volume());
    AudioSourceExtensions::SetLoop(source, audioData->isLoop);
    SetMixer(source, audioData->mixerChannel);
    data_.pending.push_back({Step::PlayPooled, audioData, clip, source, std::move(callback), frame, 0.0});
}

void AudioSystem::StopAudioData(AudioData* audioData, int element) {
    if (!audioData || element < 0 || element >= static_cast<int>(audioData->sounds.size())) return;
    // The clip was picked at random, so the whole variant is searched for sources still held.
    // Pooled plays are not in this map and run on to their own end.
    for (const ClipData& clip : audioData->sounds[static_cast<std::size_t>(element)].clips) {
        auto it = data_.dedicated.find(DedicatedKey(audioData, clip.clip));
        if (it == data_.dedicated.end()) continue;
        // The pointer is read before the erase, which invalidates the iterator.
        framework::AudioSourceComponent* source = it->second.Get();
        data_.dedicated.erase(it);
        Return(source);
    }
}

bool AudioSystem::Advance(Pending& play, long long frame, double now) {
    // An entry made in frame 10 is first advanced in frame 11, even if Tick runs later in frame
    // 10.
    if (play.frame >= frame) return false;
    switch (play.step) {
    case Step::PlayDedicated: {
        if (framework::AudioSourceComponent* source = DedicatedSource(play.audioData, play.clip->clip)) {
            AudioSourceExtensions::SetVolume(source, play.clip->Volume());
            AudioSourceExtensions::PlayAudioSource(source);
        }
        return true;
    }
    case Step::PlayPooled: {
        framework::AudioSourceComponent* source = play.source.Get();
        // The source was destroyed while waiting, so the entry is dropped with nothing to give
        // back.
        if (!source) return true;
        AudioSourceExtensions::PlayAudioSource(source);
        // Stores the address of the clip's name, once per play, so overlapping plays of one clip
        // appear several times.
        data_.playingClips.push_back(&play.clip->clip);
        play.step = play.audioData->isLoop ? Step::ReturnWhenStopped : Step::ReturnAfterLength;
        // A 1.5 s clip started at 20.0 is returned by the first Tick at or after 21.5. Looping
        // plays ignore this value.
        play.endTime = now + source->ClipLength();
        if (play.callback) {
            // The callback may start plays of its own, which moves this entry.
            std::function<void(engine::AudioSource*)> callback = std::move(play.callback);
            play.callback = nullptr;
            callback(source->Source());
        }
        // The step and end time were written before the callback ran, because the list may have
        // been reallocated since and the reference must not be used here.
        return false;
    }
    case Step::ReturnAfterLength:
    case Step::ReturnWhenStopped: {
        framework::AudioSourceComponent* source = play.source.Get();
        // A timed play goes by the clock alone, even if its source is gone, while a looping one
        // also ends when its source no longer exists. Return accepts the null in both cases.
        const bool over = play.step == Step::ReturnAfterLength ? now >= play.endTime : !source || !source->IsPlaying();
        if (!over) return false;
        // Matches by address and removes a single occurrence, so other plays of the same clip
        // still count as playing.
        auto it = std::find(data_.playingClips.begin(), data_.playingClips.end(), &play.clip->clip);
        if (it != data_.playingClips.end()) data_.playingClips.erase(it);
        Return(source);
        return true;
    }
    }
    return true;
}

void AudioSystem::Tick() {
    // Frame and time are read once, so the whole pass is judged against the same moment.
    const long long frame = Now().frameCount;
    const double now = Now().realtimeSinceStartup;
    // Plays started by a callback during this pass wait for the next frame.
    const std::size_t count = data_.pending.size();
    std::size_t kept = 0;
    // Compacts in place and keeps the order: of A, B and C with B done, A stays at 0 and C moves
    // to 1. Entries are reached by index because a callback may reallocate the list.
    for (std::size_t i = 0; i < count; ++i) {
        if (Advance(data_.pending[i], frame, now)) continue;
        if (kept != i) data_.pending[kept] = std::move(data_.pending[i]);
        ++kept;
    }
    // Plays added during the pass sit after `count`; they move down too.
    for (std::size_t i = count; i < data_.pending.size(); ++i, ++kept)
        if (kept != i) data_.pending[kept] = std::move(data_.pending[i]);
    // Cuts off the finished and moved-from tail; the vector keeps its capacity for later plays.
    data_.pending.resize(kept);
}

}  // namespace monetization
