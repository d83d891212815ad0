#include "engine/audio/AudioDevice.h"

#include <cmath>

namespace engine {

void HeadlessAudioDevice::RegisterClip(std::string name, float lengthSeconds) {
    for (Clip& c : clips_) {
        if (c.name == name) {
            c.length = lengthSeconds;
            return;
        }
    }
    clips_.push_back({std::move(name), lengthSeconds});
}

float HeadlessAudioDevice::ClipLength(std::string_view clip) const {
    for (const Clip& c : clips_)
        if (c.name == clip) return c.length;
    return 0.f;
}

HeadlessAudioDevice::Voice* HeadlessAudioDevice::Find(int voice) {
    for (Voice& v : voices_)
        if (v.id == voice) return &v;
    return nullptr;
}
const HeadlessAudioDevice::Voice* HeadlessAudioDevice::Find(int voice) const {
    for (const Voice& v : voices_)
        if (v.id == voice) return &v;
    return nullptr;
}

bool HeadlessAudioDevice::Play(int voice, std::string_view clip, float gain, bool loop, float startSeconds) {
    const float length = ClipLength(clip);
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
    v->position = startSeconds < 0.f ? 0.0 : startSeconds;
    plays_.push_back({voice, std::string(clip), gain, loop});
    return true;
}

void HeadlessAudioDevice::Stop(int voice) {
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
            if (v.loop) v.position = std::fmod(v.position, static_cast<double>(v.length));
            else {
                v.position = v.length;
                v.playing = false;
            }
        }
    }
}

}  // namespace engine
