#pragma once
// What the audio layer needs from a sound driver: voices that play a named
// clip at a gain, once or looping. The SDL_mixer driver implements it later;
// HeadlessAudioDevice keeps time so tests can watch clips start and end.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Starts `clip` on `voice` from `startSeconds`; false when the clip is unknown.
    virtual bool Play(int voice, std::string_view clip, float gain, bool loop, float startSeconds) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetGain(int voice, float gain) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    // Seconds into the clip.
    virtual float Position(int voice) const = 0;
    // Length of a clip in seconds; 0 when unknown.
    virtual float ClipLength(std::string_view clip) const = 0;
    // Moves the device's clock (headless only does something with it).
    virtual void Advance(double seconds) = 0;
};

// Clip lengths come from the registry; a voice ends by itself when its clip
// has played through (unless looping). Every Play is recorded.
class HeadlessAudioDevice final : public AudioDevice {
public:
    struct PlayRecord {
        int voice;
        std::string clip;
        float gain;
        bool loop;
    };

    void RegisterClip(std::string name, float lengthSeconds);
    // Registers every PCM "*.wav" of `folder` under its file name without the
    // extension, with the length its header gives; files that are not PCM
    // WAV are skipped. Returns how many were registered.
    int RegisterWavFolder(const std::filesystem::path& folder);
    // The length a PCM WAV file's header gives; 0 when it is not one.
    static float WavLength(const std::filesystem::path& file);

    bool Play(int voice, std::string_view clip, float gain, bool loop, float startSeconds) override;
    void Stop(int voice) override;
    void SetGain(int voice, float gain) override;
    bool IsPlaying(int voice) const override;
    float Position(int voice) const override;
    float ClipLength(std::string_view clip) const override;
    void Advance(double seconds) override;

    float Gain(int voice) const;
    const std::vector<PlayRecord>& Plays() const { return plays_; }
    // Forgets the records (their storage is kept).
    void ClearPlays() { plays_.clear(); }

private:
    struct Clip {
        std::string name;
        float length;
    };
    struct Voice {
        int id = 0;
        std::string clip;
        float length = 0.f;
        float gain = 0.f;
        bool loop = false;
        bool playing = false;
        double position = 0.0;
    };
    Voice* Find(int voice);
    const Voice* Find(int voice) const;
    std::vector<Clip> clips_;
    std::vector<Voice> voices_;
    std::vector<PlayRecord> plays_;
};

}  // namespace engine
