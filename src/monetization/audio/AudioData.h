#pragma once
// A playable sound entry: one or more variants, each a list of clips; a play
// picks a random clip of the first variant and plays it through the engine's
// audio system, recording the real time of the play.
//
// Data ("type": "AudioData"): "_clips" (the first variant's clip names),
// "_volume" (0..1), "_loop", "_separateSource" (each play gets its own source
// from the pool; otherwise the entry reuses one shared source),
// "_mixerGroup". With a separate source, Play(callback) hands the source to
// the callback one frame after the call; a shared source never calls it back.
// A non-looping separate source returns to the pool once its clip ends (the
// pool hands out only sources that stopped playing).

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/audio/AudioSource.h"
#include "gameplay/bottle/IPlayableSound.h"

namespace monetization {

class AudioData : public engine::Asset, public gameplay::IPlayableSound {
    VIALMIX_TYPE(AudioData, engine::Asset)
public:
    AudioData() = default;

    std::vector<std::string> clips;
    float volume = 1.f;
    bool loop = false;
    bool separateSource = true;
    std::string mixerGroup = "Master";

    void Fields(engine::FieldVisitor& v) override;

    void Play() override;
    void Play(std::function<void(engine::AudioSource*)> onSource) override;

    // Real time (seconds since start) of the last play; negative before any.
    double LastPlayTime() const { return data_.lastPlay; }

private:
    engine::AudioSource* Start();
    struct Data {
        double lastPlay = -1.0;
        engine::Handle<engine::AudioSource> shared;
    } data_;
};

}  // namespace monetization
