/*
 * Plays WAV files through SDL_mixer on a fixed set of channels. Chunk loads a sound on first use
 * and keeps it until destruction. Play hands out a voice id, and the later voice calls pass it
 * through Decode, which rejects it once its channel has been given to another sound. If the device
 * does not open, `open` stays false and these calls do nothing.
 */
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "engine/core/EngineLog.h"

namespace engine {

namespace {
constexpr int kChannels = 32;
// The 0.5 rounds to the nearest step: with a maximum of 128, 0.7 gives 89.6 and so 90, not 89.
int ToMixVolume(float v) { return static_cast<int>(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

struct SdlAudio::Data {
    std::string folder;
    bool open = false;
    bool subsystem = false;
    std::map<std::string, Mix_Chunk*, std::less<>> chunks;
    std::set<std::string, std::less<>> missing;
    // A voice id packs the channel and that channel's play count, so an old
    // id never controls a newer sound on the same channel.
    std::vector<int> generation = std::vector<int>(kChannels, 0);

    // Undoes the packing in Play. The third sound on channel 4 has id 3 * 32 + 4 + 1 = 101; here
    // 100 % 32 gives channel 4 and 100 / 32 gives count 3.
    bool Decode(int voice, int& channel) const {
        if (voice <= 0) return false;
        channel = (voice - 1) % kChannels;
        return generation[channel] == (voice - 1) / kChannels;
    }

    // The loaded sound, loading it on first use; null when silent or missing.
    Mix_Chunk* Chunk(std::string_view name) {
        if (!open) return nullptr;
        auto it = chunks.find(name);
        if (it != chunks.end()) return it->second;
        if (missing.count(name)) return nullptr;
        const std::string path = folder + "/" + std::string(name) + ".wav";
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) {
            LogError("Audio: cannot load sound \"" + path + "\": " + Mix_GetError());
            // A failed name is not tried again by this object, even if its file appears later.
            missing.emplace(name);
            return nullptr;
        }
        return chunks.emplace(std::string(name), chunk).first->second;
    }
};

SdlAudio::SdlAudio(std::string soundsFolder) : data(std::make_unique<Data>()) {
    data->folder = std::move(soundsFolder);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogWarning(std::string("Audio: no audio device, playing silently (") + SDL_GetError() + ")");
        return;
    }
    // Kept apart from `open`: the mixer can still fail below, and the destructor must then shut
    // down the subsystem alone.
    data->subsystem = true;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        LogWarning(std::string("Audio: no audio device, playing silently (") + Mix_GetError() + ")");
        return;
    }
    Mix_AllocateChannels(kChannels);
    data->open = true;
}

SdlAudio::~SdlAudio() {
    if (data->open) {
        Mix_HaltChannel(-1);
        // Freed after the channels are halted, so nothing still plays from them, and before the
        // mixer closes.
        for (auto& [name, chunk] : data->chunks) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
    }
    if (data->subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::Available() const { return data->open; }

float SdlAudio::ClipLength(std::string_view name) {
    Mix_Chunk* chunk = data->Chunk(name);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!chunk || !Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0) return 0.f;
    const int bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    // Loading converts a sound to the device's format, so its bytes are counted in that: 16-bit
    // stereo at 44100 Hz is 176400 bytes a second.
    return static_cast<float>(chunk->alen) / static_cast<float>(frequency * channels * bytesPerSample);
}

int SdlAudio::Play(std::string_view name, float volume, bool loop) {
    Mix_Chunk* chunk = data->Chunk(name);
    if (!chunk) return 0;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return 0;  // every channel busy: drop it
    // Volume belongs to the channel and outlasts a sound, so each play sets it anew.
    Mix_Volume(channel, ToMixVolume(volume));
    // Makes every earlier id for this channel stale.
    const int gen = ++data->generation[channel];
    return gen * kChannels + channel + 1;
}

void SdlAudio::SetVolume(int voice, float volume) {
    int channel = 0;
    if (data->open && data->Decode(voice, channel)) Mix_Volume(channel, ToMixVolume(volume));
}

void SdlAudio::Stop(int voice) {
    int channel = 0;
    if (data->open && data->Decode(voice, channel)) Mix_HaltChannel(channel);
}

bool SdlAudio::IsPlaying(int voice) const {
    int channel = 0;
    return data->open && data->Decode(voice, channel) && Mix_Playing(channel) != 0;
}

void SdlAudio::StopAll() {
    if (data->open) Mix_HaltChannel(-1);
}

}  // namespace engine
