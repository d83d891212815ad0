#pragma once
// A sound entry as gameplay plays it. The audio service's entries
// (monetization::AudioData) implement it.

#include <functional>

namespace engine {
class AudioSource;
}

namespace gameplay {

class IPlayableSound {
public:
    virtual ~IPlayableSound() = default;
    virtual void Play() = 0;
    // Plays it; an entry that plays on pooled sources hands the play's source
    // to `onSource` one frame later; one with dedicated sources never calls it.
    virtual void Play(std::function<void(engine::AudioSource*)> onSource) = 0;
};

}  // namespace gameplay
