/*
 * Simulates playback without producing sound: clips are names with lengths, and voices are
 * positions that move only when Advance is called. Play copies the clip's length into the voice
 * and logs the request, then Advance ends or wraps the voice against that copy. Voice slots stay
 * in the list after stopping and are reused when the same id plays again.
 */
#include "engine/audio/AudioDevice.h"

#include <cmath>
#include <cstdint>
#include <fstream>

namespace engine {

// Registering a known name replaces its length for later plays; voices already started keep the
// length they copied.
void HeadlessAudioDevice::RegisterClip(std::string name, float lengthSeconds) {
    for (Clip& c : clips_) {
        if (c.name == name) {
            c.length = lengthSeconds;
            return;
        }
    }
    clips_.push_back({std::move(name), lengthSeconds});
}

// Walks the RIFF chunks after the 12-byte header until "data", then divides its size by the byte
// rate from "fmt ". For example, 88200 bytes at 176400 bytes per second give 0.5 seconds. The
// samples themselves are not read.
float HeadlessAudioDevice::WavLength(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char riff[12];
    if (!in.read(riff, 12) || std::string_view(riff, 4) != "RIFF" || std::string_view(riff + 8, 4) != "WAVE")
        return 0.f;
    // WAV numbers are little-endian; building them from unsigned bytes works on any host byte
    // order.
    auto u32 = [](const unsigned char* p) {
        return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
    };
    // Stays 0 until a "fmt " chunk is read, so a "data" chunk that comes first yields length 0
    // instead of a division by zero.
    std::uint32_t bytesPerSecond = 0;
    unsigned char head[8];
    while (in.read(reinterpret_cast<char*>(head), 8)) {
        const std::uint32_t size = u32(head + 4);
        const std::string_view id(reinterpret_cast<const char*>(head), 4);
        if (id == "fmt " && size >= 16) {
            unsigned char fmt[16];
            if (!in.read(reinterpret_cast<char*>(fmt), 16)) return 0.f;
            if ((fmt[0] | fmt[1] << 8) != 1) return 0.f;  // PCM only
            bytesPerSecond = u32(fmt + 8);
            // Sixteen bytes are already consumed, and odd-sized chunks carry a pad byte: size 18
            // skips 2 more, size 17 skips 1 plus the pad.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (id == "data") {
            return bytesPerSecond ? static_cast<float>(size) / static_cast<float>(bytesPerSecond) : 0.f;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return 0.f;
}

int HeadlessAudioDevice::RegisterWavFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    int registered = 0;
    // With the error code, a folder that cannot be opened gives an empty loop and a result of 0
    // instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() != ".wav") continue;
        const float length = WavLength(entry.path());
        if (length <= 0.f) continue;
        RegisterClip(entry.path().stem().string(), length);
        ++registered;
    }
    return registered;
}

float HeadlessAudioDevice::ClipLength(std::string_view clip) const {
    for (const Clip& c : clips_)
        if (c.name == clip) return c.length;
    return 0.f;
}

HeadlessAudioDevice::Voice* HeadlessAudioDevice::Find(int voice) {
    return const_cast<Voice*>(static_cast<const HeadlessAudioDevice*>(this)->Find(voice));
}
const HeadlessAudioDevice::Voice* HeadlessAudioDevice::Find(int voice) const {
    // The audio system numbers its voices 1, 2, 3...: usually voice n sits at n - 1.
    const std::size_t at = static_cast<std::size_t>(voice) - 1;
    // The id check confirms the guess. If voice 3 was played before voice 1, slot 0 holds id 3, so
    // looking up 1 falls through to the scan.
    if (voice >= 1 && at < voices_.size() && voices_[at].id == voice) return &voices_[at];
    for (const Voice& v : voices_)
        if (v.id == voice) return &v;
    return nullptr;
}

bool HeadlessAudioDevice::Play(int voice, std::string_view clip, float gain, bool loop, float startSeconds) {
    const float length = ClipLength(clip);
    // Returns before touching the voice, so a failed request leaves its current clip playing and
    // adds no record.
    if (length <= 0.f) return false;
    Voice* v = Find(voice);
    if (!v) {
        voices_.push_back({});
        v = &voices_.back();
        v->id = voice;
    }
    v->clip.assign(clip);
    v->length = length;
    v->gain = gain;
    v->loop = loop;
    v->playing = true;
    // Only negative starts are clamped; a start beyond the end is resolved by the next Advance.
    v->position = startSeconds < 0.f ? 0.0 : startSeconds;
    plays_.push_back({voice, std::string(clip), gain, loop});
    return true;
}

void HeadlessAudioDevice::Stop(int voice) {
    // The position is kept, so Position still reports where the voice stopped.
    if (Voice* v = Find(voice)) v->playing = false;
}

void HeadlessAudioDevice::SetGain(int voice, float gain) {
    if (Voice* v = Find(voice)) v->gain = gain;
}

bool HeadlessAudioDevice::IsPlaying(int voice) const {
    const Voice* v = Find(voice);
    return v && v->playing;
}

float HeadlessAudioDevice::Position(int voice) const {
    const Voice* v = Find(voice);
    return v ? static_cast<float>(v->position) : 0.f;
}

float HeadlessAudioDevice::Gain(int voice) const {
    const Voice* v = Find(voice);
    return v ? v->gain : 0.f;
}

void HeadlessAudioDevice::Advance(double seconds) {
    for (Voice& v : voices_) {
        if (!v.playing) continue;
        v.position += seconds;
        if (v.position >= v.length) {
            // The remainder keeps the overshoot: a 2-second loop at 1.5 advanced by 1 lands on
            // 0.5. Play admits only positive lengths, so the divisor is not zero.
            if (v.loop) v.position = std::fmod(v.position, static_cast<double>(v.length));
            else {
                v.position = v.length;
                v.playing = false;
            }
        }
    }
}

}  // namespace engine
