/*
 * Plays clips as numbered voices on one replaceable device. A source stores no playing state: its
 * calls go through system_ to the current device under its voice_ number, with its volume times
 * its group's gain. Advance, run at the end of each frame, moves the device clock and then resends
 * the gains, which is how a mixer change reaches voices already playing.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

#include <algorithm>

namespace engine {

VIALMIX_REGISTER_TYPE(AudioSource);

AudioSystem& AudioSystem::Main() {
    static AudioSystem system;
    return system;
}

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device)
    : device_(device ? std::move(device) : std::make_unique<HeadlessAudioDevice>()) {}

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
    // The voices must be stopped while the old device still exists. Sources keep their numbers and
    // use the new device from the next call on.
    for (auto& s : pool_) device_->Stop(s->voice_);
    device_ = device ? std::move(device) : std::make_unique<HeadlessAudioDevice>();
}

AudioSource& AudioSystem::Acquire() {
    for (auto& s : pool_) {
        // A source stays idle until its Play succeeds, so two Acquire calls with no Play between
        // them can return the same source.
        if (!s->IsPlaying()) {
            s->clip.clear();
            s->mixerGroup = "Master";
            s->loop = false;
            s->volume_ = 1.f;
            return *s;
        }
    }
    pool_.push_back(std::make_unique<AudioSource>());
    AudioSource& s = *pool_.back();
    s.system_ = this;
    // Numbers follow the pool's size (the third source gets 3) and stay unique because the pool
    // never shrinks.
    s.voice_ = static_cast<int>(pool_.size());
    return s;
}

void AudioSystem::Advance(double seconds) {
    device_->Advance(seconds);
    for (auto& s : pool_)
        if (s->IsPlaying()) s->Refresh();
}

int AudioSystem::Attach(FrameLoop& loop) {
    return loop.AddPhaseHandler(Phase::EndOfFrame, [this](const Time& t) { Advance(t.unscaledDeltaTime); });
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    Refresh();
}

void AudioSource::Refresh() {
    if (system_) system_->Device().SetGain(voice_, volume_ * system_->Mixer().GroupGain(mixerGroup));
}

bool AudioSource::Play() {
    if (!system_) return false;
    return system_->Device().Play(voice_, clip, volume_ * system_->Mixer().GroupGain(mixerGroup), loop, 0.f);
}

void AudioSource::Stop() {
    if (system_) system_->Device().Stop(voice_);
}

bool AudioSource::IsPlaying() const { return system_ && system_->Device().IsPlaying(voice_); }
float AudioSource::Time() const { return system_ ? system_->Device().Position(voice_) : 0.f; }
float AudioSource::ClipLength() const { return system_ ? system_->Device().ClipLength(clip) : 0.f; }

}  // namespace engine

namespace engine {
namespace {
const EngineModuleRegistrar audioModule{{20, [](Engine& e) { AudioSystem::Main().Attach(e.Loop()); }, nullptr}};
}  // namespace
}  // namespace engine
