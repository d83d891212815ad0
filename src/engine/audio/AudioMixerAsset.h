#pragma once
// The process mixer's groups as a data asset: loading it adds each group to
// AudioSystem::Main()'s mixer under its parent and sets its exposed volume
// parameter to the group's level. The game reads and writes the levels
// through this asset, so code that holds "the mixer" holds data it can name.
//
// Data ("type": "AudioMixerAsset"): "groups", in order, each
//   {"name": "Sound", "parent": "Master", "parameter": "SoundVolume", "volume": 0}
// ("parent" defaults to "Master", "volume" is in dB and defaults to 0).
// "Master" always exists and exposes "MasterVolume". A group without a name
// or parameter, or under a parent not listed before it, is a load error.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Asset.h"

namespace engine {

class AudioMixerAsset : public Asset {
    VIALMIX_TYPE(AudioMixerAsset, Asset)
public:
    struct Group {
        std::string name;
        std::string parent = "Master";
        std::string parameter;
        float volume = 0.f;
    };

    AudioMixerAsset() = default;

    void Fields(FieldVisitor& v) override;
    void OnLoaded() override;

    // Adds a group in code (tests, tools) and applies it at once.
    void AddGroup(Group group);
    const std::vector<Group>& Groups() const { return groups_; }
    // "Master" or a listed group.
    bool HasGroup(std::string_view name) const;

    // The engine mixer's exposed parameters; false when none has the name.
    bool SetFloat(std::string_view parameter, float dB);
    bool GetFloat(std::string_view parameter, float& dB) const;

    // Puts every group into the engine's mixer and resets each level to the
    // data's (a new start in the same process begins from the data too).
    void Apply() const;

private:
    static AudioMixer& Mixer();
    nlohmann::ordered_json data_;
    std::vector<Group> groups_;
};

}  // namespace engine
