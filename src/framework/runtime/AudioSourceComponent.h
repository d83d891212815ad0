#pragma once
// An audio source as a scene component, for pools of sources that live in
// the scene: the clip, mixer group, loop flag and volume are kept here, and
// Play takes a voice from the engine's audio system for each play.
// Disabling the component (or deactivating its object, as a pool does when a
// source is given back) silences it.
//
// The engine hands a voice out again once it has stopped, so this component
// treats its voice as its own only while that voice still plays its clip.

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace framework {

class AudioSourceComponent : public engine::Component {
    VIALMIX_TYPE(AudioSourceComponent, engine::Component)
public:
    std::string clip;
    std::string mixerGroup = "Master";
    bool loop = false;

    float Volume() const { return volume_; }
    // Clamped to 0..1; applies to a play in progress too.
    void SetVolume(float volume);

    // Plays the clip from its start (stopping this source's previous play);
    // false when the clip is unknown, the clip is empty or the component is
    // not active and enabled.
    bool Play();
    void Stop();
    bool IsPlaying() const;
    float ClipLength() const;
    // The engine source of the play in progress; null when nothing plays.
    engine::AudioSource* Source() const { return Held(); }

protected:
    void OnDisable() override { Stop(); }
    // Lets go of the voice in the frame its clip ends, before it is reused.
    void Update(const engine::Time&) override { Held(); }

private:
    engine::AudioSource* Held() const;
    mutable engine::AudioSource* source_ = nullptr;
    std::string playing_;
    float volume_ = 1.f;
};

}  // namespace framework
