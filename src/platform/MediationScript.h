#pragma once
// How the mediation and header-bidding stand-ins answer, read from a JSON
// object (the shipped assets/data/ads/mediation_script.json asset, or a
// "mediation_script.json" of the same form in the player's data folder,
// which replaces it):
//   "initialized": {"latency": s, "answers": bool}
//   "units": {"<unit id>": {
//       "fill": bool, "latency": s, "never_answers": bool,
//       "responses": [{"network": text, "placement_id": text, "latency": s}],
//       "revenue": dollars, "display_fails": bool,
//       "show_seconds": s, "reward_after": s or null (no reward)}}
//   "header_bidding": {"latency": s, "error": text (every bid fails)}
//   "banners": {"fill": bool (false: every banner answers no fill),
//               "refresh_seconds": s (0: never)}
// With fill the last response is the winner; without, every line failed.
// A unit the script does not name fills after the default latency. A unit
// whose entry does not read is logged with the file, the unit and the field,
// and answers no fill; the rest of the script still counts.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

struct ScriptedResponse {
    std::string network;
    std::string placementId;
    double latency = 0.0;
};

struct UnitScript {
    bool fill = true;
    double latency = 1.0;
    bool neverAnswers = false;
    std::vector<ScriptedResponse> responses;  // empty: one line of the fake network
    double revenue = 0.0005;
    bool displayFails = false;
    // Headless, the placeholder closes itself this long after it shows; a
    // rewarded one grants after `rewardAfter` (so one shorter than that
    // scripts an early close).
    double showSeconds = 2.0;
    std::optional<double> rewardAfter = 3.0;
};

struct MediationScript {
    static constexpr const char* kFileName = "mediation_script.json";
    static constexpr const char* kFakeNetwork = "FakeNetwork";

    double initializedLatency = 0.5;
    bool initializedAnswers = true;
    std::map<std::string, UnitScript> units;
    double bidLatency = 0.2;
    std::string bidError;  // empty: bids succeed
    // A script that does not speak of banners fills them; the shipped one
    // does not, so a plain run shows none.
    bool bannersFill = true;
    // A shown banner pays and brings a new creative every this many seconds
    // on screen, as a network refreshes it.
    double bannerRefreshSeconds = 0.0;

    // The unit's script (the defaults for a unit not named).
    UnitScript For(const std::string& unitId) const;

    // Reads the document; what does not read is logged, naming `file`.
    static MediationScript Read(const nlohmann::ordered_json& document, const std::string& file);
    // The document read over `base`: what it names replaces (a unit whole).
    static MediationScript Read(MediationScript base, const nlohmann::ordered_json& document, const std::string& file);
    // Reads a file of that form; nullopt, logged, when it cannot be read.
    static std::optional<MediationScript> ReadFile(const std::string& path);
    static std::optional<MediationScript> ReadFile(MediationScript base, const std::string& path);
};

}  // namespace platform
