#pragma once
// Stand-in for the ad-mediation SDK. No ad network exists here: every unit
// answers as a script says (see MediationScript), on the main thread, from
// Poll(now), which the frame loop calls once a frame with the real time.
// So a callback never runs inside the call that asked for it.
//
// Every call is recorded (Records(), and mediation.jsonl once SetFile names
// it), each line with the player's consent state at the time.
//
// Life of a full-screen unit: Load → after the unit's latency, loaded (with
// the waterfall responses and the winning placement) or load failed (no
// fill); a unit scripted never to answer stays loading. Show on a loaded unit
// → displayed and revenue paid (or display failed), the reward after the
// scripted delay (rewarded units), hidden after the scripted time on screen;
// the unit is then not ready until loaded again. Banners load when created.
//
// A banner is the network's own view, drawn over the game, shown from its
// creation until hidden (so a game must hide a banner it has not chosen): while shown and
// holding a creative, a full-width strip at the bottom of the safe area,
// adaptive height × the device density (dpi ÷ 160) pixels tall, reading
// "Ad · " and the unit id (the network's text, never translated). It is an
// overlay of the scene renderer, so headless runs find it in the draw list
// (an image and a text beginning with kBannerTextPrefix). Every "refresh_seconds" of the script on screen it
// pays, then reports a fresh load. Scripts may switch banner fill off.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/MediationScript.h"
#include "platform/StandInRecord.h"

namespace platform {

enum class AdFormat { Banner, Interstitial, Rewarded };
const char* AdFormatName(AdFormat format);

// One network of a unit's waterfall as it answered.
struct NetworkResponse {
    std::string network;
    std::string placementId;
    bool filled = false;
    double latencySeconds = 0.0;
};

// The SDK's record of one ad.
struct MediatedAdInfo {
    std::string adUnitId;
    std::string format;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeId;
    double revenue = 0.0;  // US dollars for this impression
    std::string waterfallName;
    double latencySeconds = 0.0;             // the whole waterfall's
    std::vector<NetworkResponse> responses;  // in waterfall order; the winner last
};

struct MediationError {
    int code = 0;
    std::string message;
    std::vector<NetworkResponse> responses;
    std::string waterfallName;
    double latencySeconds = 0.0;
};

// The SDK's callbacks for one format; any may be empty.
struct MediationListener {
    std::function<void(const MediatedAdInfo&)> onLoaded;
    std::function<void(const std::string& unitId, const MediationError&)> onLoadFailed;
    std::function<void(const MediatedAdInfo&)> onDisplayed;
    std::function<void(const MediatedAdInfo&, const MediationError&)> onDisplayFailed;
    std::function<void(const MediatedAdInfo&)> onHidden;
    std::function<void(const MediatedAdInfo&)> onClicked;
    std::function<void(const MediatedAdInfo&)> onRevenuePaid;
    std::function<void(const MediatedAdInfo&)> onReward;
};

class AdMediation {
public:
    static constexpr const char* kFileName = "mediation.jsonl";
    static constexpr int kNoFillCode = 204;
    static constexpr int kDisplayFailedCode = -23;
    static constexpr float kAdaptiveBannerHeightDp = 50.f;
    static constexpr const char* kBannerPosition = "bottom_center";

    static AdMediation& Instance();

    AdMediation();
    ~AdMediation();
    AdMediation(const AdMediation&) = delete;
    AdMediation& operator=(const AdMediation&) = delete;

    // Set-up.
    void SetInitializedCallback(std::function<void()> callback);
    void SetVerboseLogging(bool on);
    void SetCreativeDebuggerEnabled(bool on);
    void SetSdkKey(const std::string& key);
    // Answers with the initialised callback after the script's delay, unless
    // scripted never to answer.
    void Initialize(std::vector<std::string> unitIds);
    bool IsInitialized() const;
    void SetConsentState(std::string state);

    // SetListener replaces every listener of the format; AddListener adds one
    // more (each ad object of a format registers its own, and all hear every
    // callback, so each filters by unit id).
    void SetListener(AdFormat format, MediationListener listener);
    void AddListener(AdFormat format, MediationListener listener);

    // Full-screen formats (and banners through CreateBanner).
    void Load(AdFormat format, const std::string& unitId);
    bool IsReady(AdFormat format, const std::string& unitId) const;
    void Show(AdFormat format, const std::string& unitId, const std::string& placement);
    // Extras handed to the networks with the next load; the local ones stay
    // on the device (header-bidding answers travel this way).
    void SetExtraParameter(AdFormat format, const std::string& unitId, const std::string& key,
                           const std::string& value);
    void SetLocalExtraParameter(AdFormat format, const std::string& unitId, const std::string& key,
                                const std::string& value);

    // Banners, always at kBannerPosition.
    void CreateBanner(const std::string& unitId);
    void SetBannerBackgroundColor(const std::string& unitId, const std::string& rgba);
    void ShowBanner(const std::string& unitId);
    void HideBanner(const std::string& unitId);
    float AdaptiveBannerHeightDp() const { return kAdaptiveBannerHeightDp; }
    // Units whose strip is on screen now (shown with a creative), in the
    // order they were shown.
    std::vector<std::string> VisibleBanners() const;
    static constexpr const char* kBannerTextPrefix = "Ad \u00b7 ";

    // The game's mark that a format handler began (its units' loads follow),
    // so a record shows the start-up order.
    void NoteHandlerStart(AdFormat format);

    // The debugging suite: nothing to open here, so it is only recorded.
    void ShowMediationDebugger();

    // Full-screen ads on screen as AdPlaceholder canvases (the game turns
    // them on); `closeThemselves` (headless) ends each after its scripted
    // time, else the player's close does.
    void ShowPlaceholders(bool on, bool closeThemselves);

    // Delivers the answers due by `now` (seconds); returns how many ran.
    int Poll(double now);

    // The script: the shipped one, or the file that replaces it.
    void SetScript(MediationScript script);
    const MediationScript& Script() const;

    // mediation.jsonl; an empty path stops writing.
    bool SetFile(const std::filesystem::path& path);
    const std::vector<nlohmann::ordered_json>& Records() const;
    std::vector<nlohmann::ordered_json> Calls(const std::string& call) const;

    // A new process: no listeners, not initialised, nothing owed, no records;
    // the script and the file stay.
    void Restart();

private:
    struct Data;
    std::unique_ptr<Data> data_;
};

}  // namespace platform
