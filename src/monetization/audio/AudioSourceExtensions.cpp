/*
 * Helpers that accept a null source and hand back the pointer they were given, so a chain of calls
 * needs no checks in between.
 */
#include "monetization/audio/AudioSourceExtensions.h"

#include <cmath>

namespace monetization {

framework::AudioSourceComponent* AudioSourceExtensions::SetVolume(framework::AudioSourceComponent* source,
                                                                  float volume) {
    // From 0.50, a request for 0.53 is dropped, while 0.60 is written.
    if (source && std::fabs(source->Volume() - volume) > kThreshold) source->SetVolume(volume);
    return source;
}

framework::AudioSourceComponent* AudioSourceExtensions::SetPitch(framework::AudioSourceComponent* source, float) {
    return source;
}

framework::AudioSourceComponent* AudioSourceExtensions::SetLoop(framework::AudioSourceComponent* source, bool loop) {
    if (source) source->loop = loop;
    return source;
}

framework::AudioSourceComponent* AudioSourceExtensions::PlayAudioSource(framework::AudioSourceComponent* source) {
    if (source) source->Play();
    return source;
}

}  // namespace monetization
