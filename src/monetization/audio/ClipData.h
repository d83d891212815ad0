#pragma once
// One clip of a sound variant: the clip's name (a file of the sounds folder
// without ".wav"), the range its volume is drawn from, and a pitch range that
// is kept with the data but does not change how the clip plays.

#include <string>

#include "engine/core/Random.h"

namespace monetization {

struct ClipData {
    std::string clip;
    float volumeRange[2] = {1.f, 1.f};  // minimum, maximum
    float pitchRange[2] = {1.f, 1.f};

    // Uniform from the minimum to the maximum, both ends included.
    float Volume() const { return engine::Random::Range(volumeRange[0], volumeRange[1]); }
};

}  // namespace monetization
