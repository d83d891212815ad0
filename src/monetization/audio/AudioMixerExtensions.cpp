/*
 * Maps 0..1 levels to mixer decibels and back through the same two bounds, clamping in both
 * directions.
 */
#include "monetization/audio/AudioMixerExtensions.h"

#include <algorithm>

namespace monetization {

void AudioMixerExtensions::SetVolume(engine::AudioMixerAsset* mixer, std::string_view exposedName, float value) {
    if (!mixer) return;
    // A value of 0.25 gives -80 + 80 x 0.25 = -60 dB.
    mixer->SetFloat(exposedName, kLowerDb + (kUpperDb - kLowerDb) * std::clamp(value, 0.f, 1.f));
}

float AudioMixerExtensions::GetVolume(const engine::AudioMixerAsset* mixer, std::string_view exposedName) {
    float dB = 0.f;
    if (!mixer || !mixer->GetFloat(exposedName, dB)) return 0.f;
    return std::clamp((dB - kLowerDb) / (kUpperDb - kLowerDb), 0.f, 1.f);
}

}  // namespace monetization
