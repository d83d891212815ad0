#include <gtest/gtest.h>

#include <fstream>

#include "GameFixture.h"
#include "monetization/ads/AdUnitsVariableConfigurable.h"
#include "monetization/ads/AdsSystem.h"
#include "monetization/ads/ZR_BannerAdsHandler.h"
#include "platform/AdMediation.h"
#include "platform/HeaderBidding.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;

class AdsEndToEndTest : public testing::GameFixture {
protected:
    static platform::AdMediation& M() { return platform::AdMediation::Instance(); }
    void WriteDataFile(const char* name, const std::string& text) { std::ofstream(folder.path() / name) << text; }
    void TearDown() override {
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
    RunUntil([] { return false; }, 60 * 4);
    EXPECT_TRUE(ads->Initialized());
    EXPECT_EQ(M().Calls("initialize").size(), 1u);
    EXPECT_TRUE(M().Calls("handler_start").empty());
    EXPECT_EQ(ads->bannerAds->System(), nullptr);
}

}  // namespace
}  // namespace app
