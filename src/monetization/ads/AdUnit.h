#pragma once
// One slot of the ad mediation, known by its unit id. Among the loaded units
// of a format the higher priority is shown first; a high-CPM unit serves
// high-value ads. Only the Android id is used; the other is carried along.
//
// JSON: {"priority": int, "is_high_cpm": bool, "android_applovin": text,
// "ios_applovin": text}; a missing key keeps its default, a key of the
// wrong kind is an error (the reader throws).

#include <string>

#include <nlohmann/json.hpp>

namespace monetization {

struct AdUnit {
    int priority = 0;
    bool is_high_cpm = false;
    std::string android_applovin;
    std::string ios_applovin;

    const std::string& Id() const { return android_applovin; }
    bool operator==(const AdUnit&) const = default;
};

void to_json(nlohmann::json& j, const AdUnit& unit);
void from_json(const nlohmann::json& j, AdUnit& unit);

}  // namespace monetization
