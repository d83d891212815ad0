#pragma once
// Chainable setters for pooled sources. Volume and pitch are written only
// when the new value differs from the source's by more than kThreshold, so
// repeated plays at similar levels leave the source alone.

#include "framework/runtime/AudioSourceComponent.h"

namespace monetization {

class AudioSourceExtensions {
public:
    static constexpr float kThreshold = 0.05f;

    static framework::AudioSourceComponent* SetVolume(framework::AudioSourceComponent* source, float volume);
    // Sources have no pitch to change: the value is checked and dropped.
    static framework::AudioSourceComponent* SetPitch(framework::AudioSourceComponent* source, float pitch);
    static framework::AudioSourceComponent* SetLoop(framework::AudioSourceComponent* source, bool loop);
    static framework::AudioSourceComponent* PlayAudioSource(framework::AudioSourceComponent* source);
};

}  // namespace monetization
