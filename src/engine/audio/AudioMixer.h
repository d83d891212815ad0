#pragma once
// Mixer groups in a tree (every group but "Master" has a parent). Each group's
// volume is an exposed parameter in dB (its name is given when the group is
// made); a source routed to a group plays at the sum of the dB of the group
// and its ancestors. -80 dB and below is silence.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer {
public:
    AudioMixer();

    // Adds a group under `parent` ("Master" when empty) whose volume is the
    // parameter `volumeParameter`. False when the name exists or the parent
    // does not.
    bool AddGroup(std::string name, std::string volumeParameter, std::string_view parent = {});
    bool HasGroup(std::string_view name) const { return Find(name) >= 0; }

    // False when no group exposes the parameter.
    bool SetFloat(std::string_view parameter, float dB);
    bool GetFloat(std::string_view parameter, float& dB) const;
    bool ClearFloat(std::string_view parameter) { return SetFloat(parameter, 0.f); }

    // Sum of the dB from `group` up to "Master"; unknown groups read as Master.
    float GroupVolumeDb(std::string_view group) const;
    // That as a linear gain (0 at -80 dB or below).
    float GroupGain(std::string_view group) const;
    static float DbToGain(float dB);

private:
    struct Group {
        std::string name;
        std::string parameter;
        int parent;
        float dB = 0.f;
    };
    int Find(std::string_view name) const;
    std::vector<Group> groups_;
};

}  // namespace engine
