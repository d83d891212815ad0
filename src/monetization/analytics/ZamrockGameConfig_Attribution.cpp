/*
 * Turns the raw JSON object of click counts and tokens into a map with integer keys when the asset
 * loads, and answers lookups from that map. Fields only fills the raw value, so ClickEventToken
 * finds nothing from the data until OnLoaded has run.
 */
#include "monetization/analytics/ZamrockGameConfig_Attribution.h"

#include <charconv>

namespace monetization {

VIALMIX_REGISTER_TYPE(ZamrockGameConfig_Attribution);

void ZamrockGameConfig_Attribution::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("adjustClickEvents", raw_);
}

void ZamrockGameConfig_Attribution::OnLoaded() {
    // Absent data leaves the map as it was; data of the wrong type empties it.
    if (raw_.is_null()) return;
    adjustClickEvents.clear();
    if (!raw_.is_object()) return ReportLoadError("adjustClickEvents", "is not an object");
    for (auto it = raw_.begin(); it != raw_.end(); ++it) {
        const std::string& key = it.key();
        int clicks = 0;
        const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), clicks);
        // The whole key must be consumed: "7" passes, while "7x", "+7", an empty key and a number
        // too large for int are reported and skipped.
        if (ec != std::errc() || end != key.data() + key.size()) {
            ReportLoadError("adjustClickEvents", "key '" + key + "' is not a click count");
            continue;
        }
        if (!it.value().is_string()) {
            ReportLoadError("adjustClickEvents", "token of '" + key + "' is not a text");
            continue;
        }
        adjustClickEvents[clicks] = it.value().get<std::string>();
    }
}

std::optional<std::string> ZamrockGameConfig_Attribution::ClickEventToken(int clicks) const {
    const auto found = adjustClickEvents.find(clicks);
    if (found == adjustClickEvents.end()) return std::nullopt;
    return found->second;
}

}  // namespace monetization
