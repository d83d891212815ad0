/*
 * Keeps a tree of volume groups in a flat list, each holding its parent's index and its own level
 * in decibels. Levels are set through parameter names, while volume queries go by group name and
 * add up the levels from the group to the root.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

namespace engine {

// The root must stay at index 0 with parent -1: unknown group names fall back to that index, and
// the -1 ends the walk upwards.
AudioMixer::AudioMixer() { groups_.push_back({"Master", "MasterVolume", -1, 0.f}); }

int AudioMixer::Find(std::string_view name) const {
    for (std::size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i].name == name) return static_cast<int>(i);
    return -1;
}

bool AudioMixer::AddGroup(std::string name, std::string volumeParameter, std::string_view parent) {
    if (Find(name) >= 0) return false;
    const int p = Find(parent.empty() ? std::string_view("Master") : parent);
    // Requiring an existing parent means parent indices are always smaller than the child's, so
    // the chain cannot form a cycle.
    if (p < 0) return false;
    groups_.push_back({std::move(name), std::move(volumeParameter), p, 0.f});
    return true;
}

bool AudioMixer::SetFloat(std::string_view parameter, float dB) {
    for (Group& g : groups_) {
        if (g.parameter == parameter) {
            g.dB = dB;
            return true;
        }
    }
    return false;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& dB) const {
    for (const Group& g : groups_) {
        if (g.parameter == parameter) {
            dB = g.dB;
            return true;
        }
    }
    return false;
}

float AudioMixer::GroupVolumeDb(std::string_view group) const {
    int i = Find(group);
    if (i < 0) i = 0;
    float sum = 0.f;
    // Adding decibels multiplies gains: a group at -6 under a Master at -10 gives -16.
    for (; i >= 0; i = groups_[static_cast<std::size_t>(i)].parent) sum += groups_[static_cast<std::size_t>(i)].dB;
    return sum;
}

// -20 dB becomes 0.1; -80 and below is cut to exact silence.
float AudioMixer::DbToGain(float dB) { return dB <= -80.f ? 0.f : std::pow(10.f, dB / 20.f); }

float AudioMixer::GroupGain(std::string_view group) const { return DbToGain(GroupVolumeDb(group)); }

}  // namespace engine
