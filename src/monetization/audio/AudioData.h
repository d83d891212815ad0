#pragma once
// A playable sound entry: variants (Sounds) of clips with volume ranges,
// routed to a mixer group and played by the AudioSystem it names.
//
// Play() plays variant 0 and stamps LastPlayed with the real time since
// start, after the play's first step and whether or not the delay gate
// skipped it; the callback and language-key forms neither stamp nor reset
// the gate. useDifferentAudioSource true means one dedicated source per clip,
// kept and reused, which is what the stop forms act on; false means a pooled
// source per play, handed to Play(callback)'s callback one frame later.
//
// Data ("type": "AudioData"): "audioSystem", "sounds" (an array of
// {"langKey": "default", "clips": [{"clip": name, "volumeRange": [min, max],
// "pitchRange": [min, max]}]}), "mixerChannel" (empty leaves the source's
// group as it is), "useDifferentAudioSource", "isLoop",
// "useDelayBetweenSounds", "delayBetweenSounds" (seconds, -1 by default).
// A clip without a name, a variant without clips and a channel the mixer
// lacks are logged at load naming the entry: such a clip plays nothing, and
// an unknown channel plays through "Master". Nothing is thrown.

#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Asset.h"
#include "engine/audio/AudioSource.h"
#include "gameplay/bottle/IPlayableSound.h"
#include "monetization/audio/Sounds.h"

namespace monetization {

class AudioSystem;

class AudioData : public engine::Asset, public gameplay::IPlayableSound {
    VIALMIX_TYPE(AudioData, engine::Asset)
public:
    static constexpr const char* kStopWithoutSourcesMessage =
        "You are trying to stop a sound that does not using a different audio source every time";

    AudioData() = default;

    AudioSystem* audioSystem = nullptr;
    std::vector<Sounds> sounds;
    std::string mixerChannel;
    bool useDifferentAudioSource = false;
    bool isLoop = false;
    bool useDelayBetweenSounds = false;
    float delayBetweenSounds = -1.f;

    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override;

    void Play() override;
    void Play(std::function<void(engine::AudioSource*)> callback) override;
    void Play(std::string_view langKey);
    void PlayDelayed(float delay);
    void PlayDelayed(float delay, std::string langKey);

    void Stop();
    void StopFirst();
    void Stop(std::string_view langKey);

    // The first variant whose key equals langKey (exact); 0, logged, when none.
    int GetSoundsIndex(std::string_view langKey) const;
    // Real time since start of the last plain Play; -infinity before any.
    double LastPlayed() const { return lastPlayed_; }

    // What OnLoaded checks, also for entries made in code; one text per problem.
    std::vector<std::string> Problems() const;

private:
    void StopElement(int element);
    nlohmann::ordered_json soundsData_;
    double lastPlayed_ = -std::numeric_limits<double>::infinity();
};

}  // namespace monetization
