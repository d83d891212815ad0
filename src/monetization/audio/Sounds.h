#pragma once
// One variant of a sound entry: the language it belongs to ("default" unless
// a language key selects it) and its clips, one of which a play picks.

#include <string>
#include <vector>

#include "monetization/audio/ClipData.h"

namespace monetization {

struct Sounds {
    static constexpr const char* kDefaultLangKey = "default";
    std::string langKey = kDefaultLangKey;
    std::vector<ClipData> clips;
};

}  // namespace monetization
