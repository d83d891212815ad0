/*
 * Checks how InterstitialDisplayer reads its positioning text, and that the interstitial double
 * records a placement and closes in the same call. Neither test runs a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "monetization/ads/AdsSystem.h"
#include "monetization/ads/InterstitialDisplayer.h"

namespace monetization {
namespace {

TEST(InterstitialDisplayerTest, PositionsAreCommaSeparatedItemsComparedExactly) {
    engine::Engine::Reset();
    auto& assets = engine::Engine::Current().Assets();
    auto* positioning = assets.Create<framework::StringVariable_Configurable>("AdsPositioning");
    auto* rule = assets.Create<InterstitialDisplayer>("InterstitialDisplayer");
    EXPECT_FALSE(rule->CanShowOnEndLevel()) << "no setting";
    rule->adsPositioning = positioning;
    struct Case { const char* text; bool end, start; };
    // Items are not trimmed: in "end_after_reward, start" the second item is " start" with its
    // space, so start is refused. A longer word such as "end_after_rewards" does not match either,
    // which rules out a plain substring search.
    const Case cases[] = {
        {"end_after_reward", true, false},
        {"end_after_reward,start", true, true},
        {"end_after_reward, start", true, false},
        {"start", false, true},
        {"", false, false},
        {"end_after_rewards", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        positioning->SetValue(c.text);
        EXPECT_EQ(rule->CanShowOnEndLevel(), c.end);
        EXPECT_EQ(rule->ContainsValue(InterstitialDisplayer::ADS_START), c.start);
    }
}

TEST(InterstitialDisplayerTest, TheStandInRecordsThePlacementAndClosesAtOnce) {
    InterstitialAdsStandIn ads;
    int closed = 0;
    // No frame runs between this call and the check, so the close callback has to fire inside
    // AttemptShow.
    ads.AttemptShow("level_complete", [&closed] { ++closed; }, false, 0.5f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ads.Placements(), std::vector<std::string>{"level_complete"});
}

}  // namespace
}  // namespace monetization
