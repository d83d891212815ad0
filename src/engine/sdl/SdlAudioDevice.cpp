/*
 * Maps the caller's voice numbers to SdlAudio's ids, one sound to a number, with the time each
 * started. A sound that ends by itself keeps its entry until Stop or the next Play on that number.
 */
#include "engine/sdl/SdlAudioDevice.h"

namespace engine {

bool SdlAudioDevice::Play(int voice, std::string_view clip, float gain, bool loop, float) {
    Stop(voice);
    const int mixerVoice = audio_.Play(clip, gain, loop);
    // Silence is not an error: without a device every clip "plays" for nothing.
    if (mixerVoice == 0 && audio_.Available()) return false;
    // Without a device the id stored is 0: IsPlaying then says false while Position still
    // advances.
    voices_[voice] = Voice{mixerVoice, std::chrono::steady_clock::now()};
    return true;
}

void SdlAudioDevice::Stop(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    audio_.Stop(it->second.mixerVoice);
    voices_.erase(it);
}

void SdlAudioDevice::SetGain(int voice, float gain) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) audio_.SetVolume(it->second.mixerVoice, gain);
}

bool SdlAudioDevice::IsPlaying(int voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && audio_.IsPlaying(it->second.mixerVoice);
}

float SdlAudioDevice::Position(int voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return 0.f;
    // Time since Play, not a place in the clip: a 2 second loop reports 5 after 5 seconds.
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - it->second.started).count();
}

float SdlAudioDevice::ClipLength(std::string_view clip) const { return audio_.ClipLength(clip); }

}  // namespace engine
