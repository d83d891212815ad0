#pragma once
// The background music: a list of looping track entries (dedicated sources,
// so a track can be stopped), one playing at a time from a persisted index.
// The start event plays the current track with the music level at silence
// and fades it in; NextTrack (the chest opening) fades down, stops the track,
// moves to the next one, plays it and fades in.
//
// Every fade kills the running one and tweens "MusicVolume" linearly from its
// level at that moment, so a fade started during another begins from the
// level reached, and a track change interrupted by another fade never
// happens. A fade in targets 1 with the music switch on, else 0; switching
// music while a track plays is the audio service's own fade.
//
// A stored index outside the list wraps (modulo the track count, negative
// gives 0) and is written back, logged once. A track without dedicated
// sources is warned of at load, naming it; at a track change it logs the stop
// error and keeps playing under the next track.
//
// Data ("type": "MusicHandler"): "_whenToStart", "_tracks", "_mixer",
// "_musicVariable", "_currentTrack", "_fadeDuration", "_fadeOutVolume",
// "_musicSwapfadeOutVolume", "_musicSwapFadeDuration". Loading enables it.

#include <functional>
#include <string_view>
#include <vector>

#include "engine/animation/TweenHandle.h"
#include "engine/audio/AudioMixerAsset.h"
#include "engine/core/Asset.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/IntVariable.h"

namespace monetization {

class AudioData;

class MusicHandler : public engine::Asset {
    VIALMIX_TYPE(MusicHandler, engine::Asset)
public:
    static constexpr std::string_view GROUP_MUSIC = "MusicVolume";

    MusicHandler() = default;

    framework::SimpleEvent* whenToStart = nullptr;
    std::vector<AudioData*> tracks;
    engine::AudioMixerAsset* mixer = nullptr;
    framework::BoolVariable* musicVariable = nullptr;
    framework::IntVariable* currentTrack = nullptr;
    float fadeDuration = 1.5f;
    float fadeOutVolume = 0.2f;
    float musicSwapfadeOutVolume = 0.2f;
    float musicSwapFadeDuration = 0.6f;

    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override;
    // Follows the start event; enabling twice subscribes once.
    void Enable();
    void Disable();

    void Initialize();
    void NextTrack();
    void FadeIn();
    void FadeOut(bool mute, std::function<void()> onComplete);
    void FadeOut(float value);

    // The stored index, wrapped into the list (written back when it was outside).
    int CurrentTrack();
    const engine::TweenHandle& MusicTween() const { return musicTween_; }

private:
    void Fade(float target, float duration, std::function<void()> onComplete);
    void WarnTracksWithoutSources() const;

    engine::TweenHandle musicTween_;
    framework::SimpleEvent* subscribedTo_ = nullptr;
};

}  // namespace monetization
