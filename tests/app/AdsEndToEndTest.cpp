/*
 * Checks on the running game that start-up reaches header bidding, the mediation and the ad
 * handlers, that a banned device stops short of the handlers, and that the banner strip follows
 * the screens. The first two tests read the mediation's call record. The banner test looks at what
 * the player would see, the strip's text in the last draw list and the height of the bottom bar,
 * and then reads the mediation's calls back from a file in the data folder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "GameFixture.h"
#include "monetization/ads/AdUnitsVariableConfigurable.h"
#include "monetization/ads/AdsSystem.h"
#include "monetization/ads/ZR_BannerAdsHandler.h"
#include "platform/AdMediation.h"
#include "platform/HeaderBidding.h"
#include "engine/stage/SceneRenderer.h"
#include "ui/safearea/SafeAreaSystem.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;

class AdsEndToEndTest : public testing::GameFixture {
protected:
    static platform::AdMediation& M() { return platform::AdMediation::Instance(); }
    // The screen name is compared first, so the popup is not looked up on other screens.
    static bool OnWinScreen() {
        return Screen() == "GameplayState" && System()->CurrentPopupState() &&
               System()->CurrentPopupState()->Name() == "WinScreen";
    }
    static bool PlayingFreely() { return Screen() == "GameplayState" && !System()->IsFocusedStatePopup(); }
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // following NewProcess.
    void WriteDataFile(const char* name, const std::string& text) { std::ofstream(folder.path() / name) << text; }
    void TearDown() override {
        // Removing a file that does not exist is no error, so tests that wrote none pass through
        // here too.
        std::filesystem::remove(folder.path() / "remote_config.json");
        GameFixture::TearDown();
    }
};

TEST_F(AdsEndToEndTest, TheGameStartsBiddingTheMediationAndTheThreeHandlers) {
    auto* ads = Asset<monetization::AdsSystem>("AdsSystem");
    ASSERT_NE(ads, nullptr);
    ASSERT_TRUE(RunUntil([] { return M().Calls("handler_start").size() == 3; }, 60 * 30));
    EXPECT_TRUE(ads->Initialized());
    const auto init = M().Calls("initialize");
    ASSERT_EQ(init.size(), 1u);
    std::vector<std::string> expected;
    // The order of the lists matters: JSON arrays are compared element by element, so the banner
    // ids come first, then the interstitial and the rewarded ones.
    for (const char* list : {"Ads_BannerUnits", "Ads_InterstitialUnits", "Ads_RewardedUnits"})
        for (const auto& unit : Asset<monetization::AdUnitsVariableConfigurable>(list)->Units())
            expected.push_back(unit.Id());
    EXPECT_EQ(init[0]["unit_ids"], Json(expected));
    EXPECT_EQ(platform::HeaderBidding::Instance().Calls("start").size(), 1u);
    EXPECT_EQ(ads->bannerAds, Asset<monetization::ZR_BannerAdsHandler>("BannerAdsHandler"));
    EXPECT_EQ(ads->bannerAds->System(), ads);
}

TEST_F(AdsEndToEndTest, ADeviceBannedInTheDataFolderStillInitialisesTheSdkButStartsNoHandler) {
    WriteDataFile("remote_config.json", R"({"ad_device_banned": true})");
    NewProcess();
    auto* ads = Asset<monetization::AdsSystem>("AdsSystem");
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState" && M().IsInitialized(); }, 60 * 30));
    // Another 240 frames after initialisation, so that a handler starting late would still be
    // caught.
    RunUntil([] { return false; }, 60 * 4);
    EXPECT_TRUE(ads->Initialized());
    EXPECT_EQ(M().Calls("initialize").size(), 1u);
    EXPECT_TRUE(M().Calls("handler_start").empty());
    EXPECT_EQ(ads->bannerAds->System(), nullptr);
}

// The strip's text on this frame's draw list; empty when none is drawn.
std::string StripText() {
    const std::string prefix = platform::AdMediation::kBannerTextPrefix;
    // rfind from position 0 can match just at the start of the text, which makes it a prefix test.
    for (const auto& c : engine::SceneRenderer::Main().LastDrawList())
        if (c.kind == engine::DrawKind::Text && c.text.rfind(prefix, 0) == 0) return c.text;
    return {};
}

TEST_F(AdsEndToEndTest, WithBannersFillingGameplayShowsTheStripTheWinScreenHidesItAndTheNextLevelBringsItBack) {
    EXPECT_TRUE(M().Calls("create_banner").empty());
    ASSERT_TRUE(ApplyBannerScript(BuiltAssetsFolder()));
    ASSERT_TRUE(M().SetFile(folder.path() / "mediation.jsonl"));
    // Banners wait for the third level otherwise.
    Asset<monetization::ZamrockGameConfig_Ads>("GameConfig_Ads")->bannerConditions.conditions.clear();
    auto* safe = Asset<ui::SafeAreaSystem>("SafeAreaSystem");
    int changes = 0;
    safe->onSafeAreaChanged += [&changes] { ++changes; };
    ASSERT_TRUE(RunUntil([] { return PlayingFreely(); }, 60 * 30, true));
    engine::SceneObject* bar = E().Scenes().GetSceneByName(kMainSceneName)->Find("UI/GameplayCanvas/Safe/BottomBar");
    ASSERT_NE(bar, nullptr);
    const auto barY = [bar] { return bar->GetComponent<engine::RectTransform>()->WorldRect().y; };
    auto* banner = Asset<monetization::ZR_BannerAdsHandler>("BannerAdsHandler");
    ASSERT_TRUE(RunUntil([] { return !StripText().empty(); }, 60 * 10))
        << "after its load; wish " << banner->shouldShow << ", units " << banner->Ads().size() << ", loaded "
        << banner->HasAdLoaded() << ", on screen " << M().VisibleBanners().size() << ", popup "
        << (System()->CurrentPopupState() ? System()->CurrentPopupState()->Name() : "-");
    EXPECT_EQ(StripText(), std::string("Ad \u00b7 fake-banner-fill-1s")) << "the better CPM first";
    // The bar's position with the strip showing, the reference for both position checks below.
    const float shown = barY();

    ASSERT_TRUE(RunUntil(OnWinScreen, 60 * 60, true));
    ASSERT_TRUE(RunUntil([] { return StripText().empty(); }, 10)) << "the win screen hides it";
    // Turns 50 density-independent pixels into screen pixels, with 160 dpi as one to one: at 320
    // dpi, for example, 50 * 320 / 160 = 100.
    const float lift = 50.f * E().GetBackend().Screen().dpi / 160.f;
    EXPECT_NEAR(shown - barY(), lift, 0.5f) << "the bar comes down by the banner's height";
    // Taken while the strip is hidden, so changes up to now stay out of the count for its return.
    const int changesHidden = changes;
    ASSERT_TRUE(RunUntil([] { return PlayingFreely() && !StripText().empty(); }, 60 * 10, true))
        << "the next level shows it again";
    EXPECT_EQ(changes, changesHidden + 1) << "one change for the banner";
    EXPECT_NEAR(barY(), shown, 0.5f);

    std::vector<std::string> calls;
    std::ifstream in(folder.path() / "mediation.jsonl");
    // The file holds one JSON object a line. The check below asks whether each call is present,
    // not in which order or how often.
    for (std::string line; std::getline(in, line);) calls.push_back(Json::parse(line)["call"]);
    for (const char* call : {"create_banner", "banner_background", "extra", "show_banner", "hide_banner"})
        EXPECT_NE(std::find(calls.begin(), calls.end(), call), calls.end()) << call;
    M().SetFile({});
}

}  // namespace
}  // namespace app
