#pragma once
// Stand-in for the header-bidding SDK. Bids are answered on the main thread
// from Poll(now), after the script's latency (MediationScript), with an
// opaque response text to hand the mediation as a local extra, or with the
// script's error. Every call is recorded (Records(), and header_bidding.jsonl
// once SetFile names it).

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/MediationScript.h"

namespace platform {

struct BidResult {
    bool ok = false;
    std::string response;  // opaque; for the mediation's local extras
    std::string error;
};

class HeaderBidding {
public:
    static constexpr const char* kFileName = "header_bidding.jsonl";
    // The network that receives the bids: our mediation SDK.
    static constexpr const char* kMediationNetwork = "applovin_max";
    static constexpr const char* kCustomPolicy = "custom";

    static HeaderBidding& Instance();

    HeaderBidding();
    ~HeaderBidding();
    HeaderBidding(const HeaderBidding&) = delete;
    HeaderBidding& operator=(const HeaderBidding&) = delete;

    void Start(const std::string& appId);
    bool Started() const;
    // The rich-media policy: custom, with the versions the game supports.
    void SetCustomMraidPolicy(std::vector<std::string> versions);
    void SetMediationNetwork(const std::string& network);

    // A bid for a slot of width × height (320 × 50 banners, 320 × 480 video).
    void RequestBid(const std::string& slotId, int width, int height, std::function<void(const BidResult&)> done);

    int Poll(double now);

    void SetScript(MediationScript script);
    bool SetFile(const std::filesystem::path& path);
    const std::vector<nlohmann::ordered_json>& Records() const;
    std::vector<nlohmann::ordered_json> Calls(const std::string& call) const;
    void SetConsentState(std::string state);
    // A new process: not started, nothing owed, no records; script and file stay.
    void Restart();

private:
    struct Data;
    std::unique_ptr<Data> data_;
};

}  // namespace platform
