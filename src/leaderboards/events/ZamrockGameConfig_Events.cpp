/*
 * Loads the reward sprite table in two steps, Fields taking it as raw JSON and OnLoaded turning it
 * into the int-keyed map that RewardSprite reads, with a bad entry reported and skipped while the
 * others stay.
 */
#include "leaderboards/events/ZamrockGameConfig_Events.h"

#include <charconv>

namespace leaderboards {

VIALMIX_REGISTER_TYPE(ZamrockGameConfig_Events);

void ZamrockGameConfig_Events::Fields(engine::FieldVisitor& v) {
    Asset::Fields(v);
    v.Field("endPoint", endPoint);
    v.Field("rewardsSprites", raw_);
}

void ZamrockGameConfig_Events::OnLoaded() {
    // Absent data leaves the current table as it is, while a value that is not an object empties
    // it.
    if (raw_.is_null()) return;
    rewardsSprites.clear();
    if (!raw_.is_object()) return ReportLoadError("rewardsSprites", "is not an object");
    for (auto it = raw_.begin(); it != raw_.end(); ++it) {
        const std::string& key = it.key();
        int slot = 0;
        const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), slot);
        // The whole key must be a number: "2" gives slot 2, while "2x" stops before its end and ""
        // fails.
        if (ec != std::errc() || end != key.data() + key.size()) {
            ReportLoadError("rewardsSprites", "key '" + key + "' is not a reward quality");
            continue;
        }
        if (!it.value().is_string()) {
            ReportLoadError("rewardsSprites", "sprite of '" + key + "' is not a text");
            continue;
        }
        rewardsSprites[slot] = it.value().get<std::string>();
    }
}

std::optional<std::string> ZamrockGameConfig_Events::RewardSprite(int quality) const {
    // Quality 0 is found under key 1; an empty name counts as no sprite.
    const auto found = rewardsSprites.find(quality + 1);
    if (found == rewardsSprites.end() || found->second.empty()) return std::nullopt;
    return found->second;
}

}  // namespace leaderboards
