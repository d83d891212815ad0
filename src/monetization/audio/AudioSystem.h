#pragma once
// The service behind every sound entry: plays an entry's clips on sources of
// its pool, keeps dedicated sources for entries that must be stoppable, and
// fades the mixer's sound and music levels when the player flips a switch,
// reporting each switch to analytics.
//
// A play's first step runs inside PlayAudioData; the rest follows frame by
// frame (Tick, driven by a component on "AudioSourcesParent"):
// - dedicated (useDifferentAudioSource): the clip's source, keyed by entry and
//   clip, is made once (loop flag and group set then); one frame later, when
//   it is still held, its volume is drawn and it plays from the start. It
//   stays out of the pool until StopAudioData.
// - pooled: skipped when the entry's delay gate is closed; otherwise a pooled
//   source gets the clip, volume, loop flag and group, plays one frame later
//   (handed to the callback then) and goes back to the pool after the clip's
//   length, or, when looping, once it has stopped.
// Kept without allocating once warm: pending plays live in a reused list.
//
// Initialize sets "SoundVolume" from the saved switch at once (no fade, no
// event) so a player who switched sound off hears nothing at the next start;
// the music level is the music handler's to set. Only switch changes after
// that fade and report.
//
// Data ("type": "AudioSystem"): "_audioSourcePool", "_mixer",
// "_musicVariable", "_soundVariable", "_fadeDuration", plus the service's.
// Main thread only.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/TweenHandle.h"
#include "engine/audio/AudioMixerAsset.h"
#include "framework/runtime/AudioSourcePool.h"
#include "framework/systems/ZamrockSystem.h"
#include "framework/variables/BoolVariable.h"

namespace monetization {

class AudioData;
struct ClipData;

class AudioSystem : public framework::ZamrockSystem {
    VIALMIX_TYPE(AudioSystem, framework::ZamrockSystem)
public:
    static constexpr std::string_view GROUP_MUSIC = "MusicVolume";
    static constexpr std::string_view GROUP_SOUND = "SoundVolume";
    static constexpr float VOLUME_BOUND_LOWER = -80.f;
    static constexpr float VOLUME_BOUND_UPPER = 0.f;
    static constexpr const char* kSourcesParentName = "AudioSourcesParent";
    static constexpr const char* kSoundChangedEvent = "sound_changed";
    static constexpr const char* kMusicChangedEvent = "music_changed";

    AudioSystem() = default;

    framework::AudioSourcePool* audioSourcePool = nullptr;
    engine::AudioMixerAsset* mixer = nullptr;
    framework::BoolVariable* musicVariable = nullptr;
    framework::BoolVariable* soundVariable = nullptr;
    float fadeDuration = 0.5f;

    void Fields(engine::FieldVisitor& v) override;
    void Initialize() override;
    void Reset() override;

    // 1 when the switch is on, else 0.
    float SoundVolume() const;
    float MusicVolume() const;

    void PlayAudioData(AudioData* audioData, int element, std::function<void(engine::AudioSource*)> callback);
    void StopAudioData(AudioData* audioData, int element);
    // Routes the source to the group named `mixerChannel` ("Master" when the
    // mixer has none by that name); an empty channel leaves it as it is.
    void SetMixer(framework::AudioSourceComponent* source, std::string_view mixerChannel) const;
    framework::AudioSourceComponent* InstantiateAudioSource(const std::string& clip);

    void UpdateSound();
    void UpdateMusic();

    // Advances the plays in flight; once a frame.
    void Tick();

    // What tests and the benchmark look at.
    engine::SceneObject* SourcesParent() const { return data_.parent.Get(); }
    framework::AudioSourceComponent* DedicatedSource(const AudioData* audioData, const std::string& clip) const;
    std::size_t DedicatedCount() const { return data_.dedicated.size(); }
    std::size_t PlaysInFlight() const { return data_.pending.size(); }
    // Whether a pooled play of the clip is playing.
    bool IsPlayingClip(std::string_view clip) const;

private:
    enum class Step { PlayDedicated, PlayPooled, ReturnAfterLength, ReturnWhenStopped };
    struct Pending {
        Step step;
        AudioData* audioData;
        const ClipData* clip;
        engine::Handle<framework::AudioSourceComponent> source;
        std::function<void(engine::AudioSource*)> callback;
        long long frame;
        double endTime;
    };
    using DedicatedKey = std::pair<const AudioData*, std::string>;

    void Subscribe();
    void Unsubscribe();
    // Fades the mixer parameter from its level to the switch's; returns the fade.
    engine::TweenHandle Fade(engine::TweenHandle& running, std::string_view parameter, bool on);
    // The one place switch changes reach analytics.
    static void ReportSwitch(const char* event, bool isOn);
    void Return(framework::AudioSourceComponent* source);
    // True when the play is done (its entry leaves the list).
    bool Advance(Pending& play, long long frame, double now);

    struct Data {
        std::map<DedicatedKey, engine::Handle<framework::AudioSourceComponent>> dedicated;
        std::vector<const std::string*> playingClips;
        std::vector<Pending> pending;
        engine::Handle<engine::SceneObject> parent;
        engine::TweenHandle soundTween, musicTween;
        bool subscribed = false;
    } data_;
};

}  // namespace monetization
