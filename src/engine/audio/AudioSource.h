#pragma once
// One playing voice: a clip by name, a volume (0..1), looping, routed to a
// mixer group. Sources come from AudioSystem's pool; the device does the
// sound. The effective gain is volume × the group's gain, refreshed each
// frame (AudioSystem::Advance) and on every change made here.

#include <string>

#include "engine/core/Object.h"

namespace engine {

class AudioSystem;

class AudioSource : public Object {
    VIALMIX_TYPE(AudioSource, Object)
public:
    AudioSource() = default;

    std::string clip;
    std::string mixerGroup = "Master";
    bool loop = false;

    float Volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1

    // Starts the clip from the beginning; false (and not playing) when the
    // clip is unknown to the device or the source has no system.
    bool Play();
    void Stop();
    bool IsPlaying() const;
    // Seconds into the clip, and the clip's length (0 when unknown).
    float Time() const;
    float ClipLength() const;
    int Voice() const { return voice_; }

private:
    friend class AudioSystem;
    void Refresh();
    AudioSystem* system_ = nullptr;
    int voice_ = 0;
    float volume_ = 1.f;
};

}  // namespace engine
