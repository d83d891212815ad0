#pragma once
// Mixer levels as 0..1 volumes: 0 is -80 dB (silence), 1 is 0 dB, linear in
// decibels between.

#include <string_view>

#include "engine/audio/AudioMixerAsset.h"

namespace monetization {

class AudioMixerExtensions {
public:
    static constexpr float kLowerDb = -80.f;
    static constexpr float kUpperDb = 0.f;

    // Sets the exposed parameter to -80 + 80 x value dB, value clamped to 0..1.
    static void SetVolume(engine::AudioMixerAsset* mixer, std::string_view exposedName, float value);
    // (dB + 80) / 80 clamped to 0..1; 0 when the mixer does not expose the name.
    static float GetVolume(const engine::AudioMixerAsset* mixer, std::string_view exposedName);
};

}  // namespace monetization
