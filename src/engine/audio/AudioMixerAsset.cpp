/*
 * Turns a JSON list of mixer groups into live groups of the main audio system's mixer. Fields
 * keeps the raw JSON in data_, OnLoaded checks it entry by entry and fills groups_, and Apply
 * pushes groups_ into the mixer. SetFloat and GetFloat go straight to that mixer, so a level
 * changed at run time is not written to groups_, and the next Apply puts the data's level back.
 */
#include "engine/audio/AudioMixerAsset.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

VIALMIX_REGISTER_TYPE(AudioMixerAsset);

AudioMixer& AudioMixerAsset::Mixer() { return AudioSystem::Main().Mixer(); }

void AudioMixerAsset::Fields(FieldVisitor& v) {
    Super::Fields(v);
    v.Field("groups", data_);
}

void AudioMixerAsset::OnLoaded() {
    groups_.clear();
    // An asset without "groups" leaves data_ null, which counts as an empty list: the loop below
    // runs zero times over null.
    if (!data_.is_null() && !data_.is_array()) {
        ReportLoadError("groups", "not an array of groups");
        return;
    }
    for (const auto& g : data_) {
        Group group;
        // Each contains() comes before its [] because g is const, and [] on a const object needs
        // the key to be present.
        if (!g.is_object() || !g.contains("name") || !g["name"].is_string() || !g.contains("parameter") ||
            !g["parameter"].is_string()) {
            ReportLoadError("groups", "a group needs a \"name\" and a \"parameter\" (texts): " + g.dump());
            continue;
        }
        group.name = g["name"].get<std::string>();
        group.parameter = g["parameter"].get<std::string>();
        if (g.contains("parent") && g["parent"].is_string()) group.parent = g["parent"].get<std::string>();
        if (g.contains("volume") && g["volume"].is_number()) group.volume = g["volume"].get<float>();
        if (!HasGroup(group.parent)) {
            ReportLoadError("groups", "group \"" + group.name + "\" is under \"" + group.parent +
                                          "\", which is not a group listed before it");
            continue;
        }
        groups_.push_back(std::move(group));
    }
    Apply();
}

void AudioMixerAsset::AddGroup(Group group) {
    groups_.push_back(std::move(group));
    Apply();
}

bool AudioMixerAsset::HasGroup(std::string_view name) const {
    if (name == "Master") return true;
    for (const Group& g : groups_)
        if (g.name == name) return true;
    // Assets that check their channel while the same load runs may ask
    // before this asset's OnLoaded has read its groups.
    if (data_.is_array())
        for (const auto& g : data_)
            if (g.is_object() && g.contains("name") && g["name"].is_string() && g["name"].get<std::string>() == name)
                return true;
    return false;
}

void AudioMixerAsset::Apply() const {
    AudioMixer& mixer = Mixer();
    for (const Group& g : groups_) {
        // On a repeated Apply the group already exists and AddGroup's false is ignored. SetFloat
        // comes second because it fails until some group exposes the parameter.
        mixer.AddGroup(g.name, g.parameter, g.parent);
        mixer.SetFloat(g.parameter, g.volume);
    }
}

bool AudioMixerAsset::SetFloat(std::string_view parameter, float dB) { return Mixer().SetFloat(parameter, dB); }

bool AudioMixerAsset::GetFloat(std::string_view parameter, float& dB) const { return Mixer().GetFloat(parameter, dB); }

}  // namespace engine
