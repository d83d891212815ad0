/*
 * Plays one track of a list and moves the music level through a single tween. Loading subscribes
 * Initialize to the start event, which starts the stored track and fades it in. NextTrack does its
 * swap in the completion of a fade-out, then fades in again.
 */
#include "monetization/audio/MusicHandler.h"

#include "engine/animation/TweenManager.h"
#include "framework/runtime/Log.h"
#include "monetization/audio/AudioData.h"
#include "monetization/audio/AudioMixerExtensions.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(MusicHandler);

void MusicHandler::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_whenToStart", whenToStart);
    v.Field("_tracks", tracks);
    v.Field("_mixer", mixer);
    v.Field("_musicVariable", musicVariable);
    v.Field("_currentTrack", currentTrack);
    v.Field("_fadeDuration", fadeDuration);
    v.Field("_fadeOutVolume", fadeOutVolume);
    v.Field("_musicSwapfadeOutVolume", musicSwapfadeOutVolume);
    v.Field("_musicSwapFadeDuration", musicSwapFadeDuration);
}

void MusicHandler::OnLoaded() {
    WarnTracksWithoutSources();
    Enable();
}

void MusicHandler::WarnTracksWithoutSources() const {
    for (const AudioData* track : tracks)
        if (track && !track->useDifferentAudioSource)
            framework::Log::Warning("Music track '" + track->Name() + "' of " + Name() +
                                    " has no dedicated sources (useDifferentAudioSource): it cannot be stopped");
}

void MusicHandler::Enable() {
    // Remembering the event that was subscribed to prevents a second subscription and lets Disable
    // detach from that same event even if whenToStart has changed.
    if (subscribedTo_ || !whenToStart) return;
    whenToStart->Subscribe(framework::Listener<>::Bind(this, &MusicHandler::Initialize));
    subscribedTo_ = whenToStart;
}

void MusicHandler::Disable() {
    if (!subscribedTo_) return;
    subscribedTo_->Unsubscribe(framework::Listener<>::Bind(this, &MusicHandler::Initialize));
    subscribedTo_ = nullptr;
}

int MusicHandler::CurrentTrack() {
    const int count = static_cast<int>(tracks.size());
    const int stored = currentTrack ? currentTrack->Value() : 0;
    // Returns before the modulo below, which would otherwise divide by zero.
    if (count == 0) return 0;
    if (stored >= 0 && stored < count) return stored;
    // With three tracks, a stored 7 becomes 1 and a stored -2 becomes 0.
    const int wrapped = stored < 0 ? 0 : stored % count;
    framework::Log::Warning("Music: stored track " + std::to_string(stored) + " is outside the " +
                            std::to_string(count) + " tracks; playing track " + std::to_string(wrapped));
    if (currentTrack) currentTrack->SetValue(wrapped);
    return wrapped;
}

void MusicHandler::Initialize() {
    if (tracks.empty()) return;
    if (AudioData* track = tracks[static_cast<std::size_t>(CurrentTrack())]) track->Play();
    // Fade starts from the mixer's present level, so it is set to 0 first to make the track rise
    // from silence.
    AudioMixerExtensions::SetVolume(mixer, GROUP_MUSIC, 0.f);
    FadeIn();
}

// With the switch off the target is 0: the track still runs, but silently.
void MusicHandler::FadeIn() { Fade(musicVariable && musicVariable->Value() ? 1.f : 0.f, fadeDuration, {}); }

void MusicHandler::FadeOut(bool mute, std::function<void()> onComplete) {
    Fade(mute ? 0.f : fadeOutVolume, fadeDuration, std::move(onComplete));
}

void MusicHandler::FadeOut(float value) { Fade(value, fadeDuration, {}); }

void MusicHandler::NextTrack() {
    // The handler may be gone when the fade ends, so the completion holds a handle and checks it,
    // along with the track list, before use.
    engine::Handle<MusicHandler> self(this);
    Fade(musicSwapfadeOutVolume, musicSwapFadeDuration, [self] {
        MusicHandler* me = self.Get();
        if (!me || me->tracks.empty()) return;
        int index = me->CurrentTrack();
        if (AudioData* track = me->tracks[static_cast<std::size_t>(index)]) track->Stop();
        // After the last track the list starts over: of three, index 2 is followed by 0.
        if (++index >= static_cast<int>(me->tracks.size())) index = 0;
        if (me->currentTrack) me->currentTrack->SetValue(index);
        if (AudioData* track = me->tracks[static_cast<std::size_t>(index)]) track->Play();
        me->FadeIn();
    });
}

void MusicHandler::Fade(float target, float duration, std::function<void()> onComplete) {
    // Killing the old fade first leaves one writer from this handler and a steady level to start
    // from.
    musicTween_.Kill();
    const float from = AudioMixerExtensions::GetVolume(mixer, GROUP_MUSIC);
    engine::AudioMixerAsset* m = mixer;
    musicTween_ = engine::TweenManager::Main()
                      .To([from] { return from; },
                          [m](float x) { AudioMixerExtensions::SetVolume(m, GROUP_MUSIC, x); }, target, duration)
                      .SetEase(engine::Ease::Linear)
                      .SetTarget(this);
    if (onComplete) musicTween_.OnComplete(std::move(onComplete));
}

}  // namespace monetization
