/*
 * Plays a clip on a voice borrowed from the engine's audio system and keeps track of whether that
 * voice is still this component's own. Every use of the voice goes through Held(), which forgets
 * it once it has stopped or carries another clip.
 */
#include "framework/runtime/AudioSourceComponent.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "framework/runtime/AudioSourcePool.h"

namespace framework {

VIALMIX_REGISTER_TYPE(AudioSourceComponent);
VIALMIX_REGISTER_TYPE(AudioSourcePool);

engine::AudioSource* AudioSourceComponent::Held() const {
    if (source_ && (!source_->IsPlaying() || source_->clip != playing_)) source_ = nullptr;
    return source_;
}

void AudioSourceComponent::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    if (engine::AudioSource* s = Held()) s->SetVolume(volume_);
}

bool AudioSourceComponent::Play() {
    Stop();
    if (clip.empty() || !IsActiveAndEnabled()) return false;
    engine::AudioSource& s = engine::AudioSystem::Main().Acquire();
    s.clip = clip;
    s.mixerGroup = mixerGroup;
    s.loop = loop;
    s.SetVolume(volume_);
    if (!s.Play()) return false;
    source_ = &s;
    // Kept apart from clip, which is public and may change during a play; Held() compares the
    // voice with what was actually started.
    playing_ = clip;
    return true;
}

void AudioSourceComponent::Stop() {
    if (engine::AudioSource* s = Held()) s->Stop();
    source_ = nullptr;
}

bool AudioSourceComponent::IsPlaying() const { return Held() != nullptr; }

float AudioSourceComponent::ClipLength() const {
    return engine::AudioSystem::Main().Device().ClipLength(clip);
}

}  // namespace framework
