#pragma once
// Sound effects through the platform mixer. Without an audio device (none
// present, or the driver refuses) the player is silent: every call is a
// no-op and nothing fails.

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SdlAudio {
public:
    // `soundsFolder` holds name + ".wav" files.
    explicit SdlAudio(std::string soundsFolder);
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool Available() const;
    // Starts a sound; returns a voice id (> 0), or 0 when silent or when the
    // file is missing (logged once per name). Volume 0..1.
    int Play(std::string_view name, float volume = 1.f, bool loop = false);
    // Voice calls on a voice that has ended (or 0) do nothing.
    void SetVolume(int voice, float volume);
    void Stop(int voice);
    bool IsPlaying(int voice) const;
    void StopAll();
    // Seconds of the named sound (loaded on first use); 0 when silent or missing.
    float ClipLength(std::string_view name);

private:
    struct Data;
    std::unique_ptr<Data> data;
};

}  // namespace engine
