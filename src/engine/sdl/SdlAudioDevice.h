#pragma once
// The audio layer's driver over the platform mixer: voices chosen by the audio
// system map to mixer voices. Clips are name + ".wav" in the sounds folder.
// Starting part-way into a clip is not supported by the mixer; such a play
// starts at the beginning and reports its position from there.

#include <chrono>
#include <map>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/sdl/SdlAudio.h"

namespace engine {

class SdlAudioDevice final : public AudioDevice {
public:
    // `audio` must outlive the device (the SDL backend owns it).
    explicit SdlAudioDevice(SdlAudio& audio) : audio_(audio) {}

    bool Play(int voice, std::string_view clip, float gain, bool loop, float startSeconds) override;
    void Stop(int voice) override;
    void SetGain(int voice, float gain) override;
    bool IsPlaying(int voice) const override;
    float Position(int voice) const override;
    float ClipLength(std::string_view clip) const override;
    void Advance(double) override {}

private:
    struct Voice {
        int mixerVoice = 0;
        std::chrono::steady_clock::time_point started;
    };
    SdlAudio& audio_;
    std::map<int, Voice> voices_;
};

}  // namespace engine
