#pragma once
// engine/audio: the audio interface the game plays through: mixer groups in
// dB, pooled sources, and the device interface with its headless form. Uses
// core only.
//
// The process's audio: a device (headless unless the app installs another),
// a mixer and a pool of sources. Acquire hands out an idle source (growing
// the pool); sources stay owned by the pool and are handed out again once
// they stop playing. Advance moves the device clock and refreshes gains: the
// integrator calls it once a frame with the unscaled delta.

#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FrameLoop.h"

namespace engine {

class AudioSystem {
public:
    static AudioSystem& Main();

    explicit AudioSystem(std::unique_ptr<AudioDevice> device = nullptr);

    AudioDevice& Device() { return *device_; }
    // Null unless the device is headless.
    HeadlessAudioDevice* Headless() { return dynamic_cast<HeadlessAudioDevice*>(device_.get()); }
    void SetDevice(std::unique_ptr<AudioDevice> device);
    AudioMixer& Mixer() { return mixer_; }

    // An idle source (not playing), reset to defaults.
    AudioSource& Acquire();
    std::size_t PoolSize() const { return pool_.size(); }

    void Advance(double seconds);
    // Registers Advance (unscaled delta) in the loop's EndOfFrame phase;
    // returns the handler id.
    int Attach(FrameLoop& loop);

private:
    std::unique_ptr<AudioDevice> device_;
    AudioMixer mixer_;
    std::vector<std::unique_ptr<AudioSource>> pool_;
};

}  // namespace engine
