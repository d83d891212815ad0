#pragma once
// Where interstitials may show, from the remote text "ads_positioning": a
// comma-separated list of positions compared exactly, item by item (no
// trimming, so "a, start" does not list "start"). "end_after_reward" lets the
// win screen ask for its "level_complete" interstitial; "start" puts one at
// the start of every new level.
//
// ShowAdsOnLevelStart follows the new-level event ("_onLevelStart"): without
// "start" the level goes on at once through `engineEventData` (the gameplay
// screen's continuation); with it, through the interstitial manager at
// `_placement`, and the level goes on when the ad ends. Offline the
// no-internet popup opens and the level goes on all the same: a level that
// never started would leave the player nothing to do.

#include <string>
#include <string_view>

#include "engine/core/Asset.h"
#include "framework/events/EngineEventData.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/StringVariable_Configurable.h"

namespace monetization {

class InterstitialManager;

class InterstitialDisplayer : public engine::Asset {
    VIALMIX_TYPE(InterstitialDisplayer, engine::Asset)
public:
    static constexpr const char* ADS_START = "start";
    static constexpr const char* ADS_END = "end_after_reward";

    InterstitialManager* interstitialManager = nullptr;
    framework::StringVariable_Configurable* adsPositioning = nullptr;
    std::string placement;
    framework::SimpleEvent* onLevelStart = nullptr;
    // The scene's continuation; set by the screen that owns it.
    engine::Handle<framework::EngineEventData> engineEventData;

    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override;

    bool ContainsValue(std::string_view value) const;
    bool CanShowOnEndLevel() const { return ContainsValue(ADS_END); }
    void ShowAdsOnLevelStart();

private:
    void Continue();
};

}  // namespace monetization
