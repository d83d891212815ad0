// The banner format on the mediation stand-in: creation, the fit of a show
// request, the rotation by CPM with its payment windows, the refresh, and
// what the safe area hears.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessBackend.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/stage/SceneRenderer.h"
#include "framework/runtime/Dispatcher.h"
#include "framework/runtime/LogCapture.h"
#include "framework/systems/Condition_NoAds.h"
#include "framework/variables/BoolVariable_Configurable.h"
#include "framework/variables/IntVariable_Configurable.h"
#include "monetization/ads/AdRevenueDataVariable.h"
#include "monetization/ads/AdUnitsVariableConfigurable.h"
#include "monetization/ads/AdsSystem.h"
#include "monetization/ads/ZR_BannerAdsHandler.h"
#include "platform/AdMediation.h"
#include "platform/HeaderBidding.h"

namespace monetization {
namespace {

using Json = nlohmann::ordered_json;

// Counts matching lines, not matches, so a line naming the text twice adds one. Console and crash
// lines are added together, and a line written to both counts twice.
int Mentions(const framework::testing::LogCapture& log, const std::string& text) {
    int n = 0;
    for (const auto* lines : {&log.console, &log.crash})
        for (const auto& line : *lines) n += line.find(text) != std::string::npos;
    return n;
}

// Builds one banner handler with two units whose list order and priority disagree with their CPM,
// so a test can tell by which rule a unit was picked. Time runs in frames of 1/64 s.
class ZR_BannerAdsHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        framework::Dispatcher::ResetForTests();
        engine::RoutineScheduler::Main().Clear();
        engine::Engine::Reset();
        E().Headless()->SetStep(kStep);
        E().Scenes().CreateObject("Services")->AddComponent<framework::Dispatcher>();
        E().Loop().RunFrame();
        M().Restart();
        HB().Restart();
        platform::MediationScript script;
        // Revenue is given per impression and CPM per thousand: 0.0008 becomes 0.8 for b8 and
        // 0.0005 becomes 0.5 for b5.
        script.units["b8"] = Unit(0.0008);
        script.units["b5"] = Unit(0.0005);
        script.bidLatency = 0.25;
        M().SetScript(script);
        // Header bidding gets the same script, from which it takes its 0.25 s bid latency.
        HB().SetScript(script);
        E().Loop().AddPhaseHandler(engine::Phase::EarlyUpdate, [](const engine::Time& t) {
            M().Poll(t.realtimeSinceStartup);
            HB().Poll(t.realtimeSinceStartup);
        });
        auto& a = E().Assets();
        config = a.Create<ZamrockGameConfig_Ads>(AdsSystem::CONFIG_NAME);
        // Off by default, so a unit is created without waiting for a bid; the creation test turns
        // it on.
        config->useAmazon = false;
        config->amazonBannerSlot_Android = "hb-banner";
        config->bannerUnits = a.Create<AdUnitsVariableConfigurable>("Banners");
        config->bannerUnits->SetKey("ad_units_banner");
        // b5 first in the list and of higher priority: only its CPM puts b8 first.
        config->bannerUnits->SetValue(std::make_shared<AdUnits>(AdUnits{{{2, false, "b5", ""}, {1, false, "b8", ""}}}));
        system = a.Create<AdsSystem>("AdsSystem");
        system->config_banner_shenanigans = a.Create<framework::BoolVariable_Configurable>("Rotate");
        system->config_banner_shenanigans_interval = a.Create<framework::IntVariable_Configurable>("Window");
        // The payment window: a unit has to be visible for 30 s in total before it counts as paid.
        system->config_banner_shenanigans_interval->SetValue(30);
        system->revenueData = a.Create<AdRevenueDataVariable>("Revenue");
        noAdsBought = a.Create<framework::BoolVariable>("NoAdsBought");
        auto* noAds = a.Create<framework::Condition_NoAds>("NoAds");
        noAds->noAdsBought = noAdsBought;
        system->noAdsCondition = noAds;
        banner = a.Create<ZR_BannerAdsHandler>("BannerAdsHandler");
        system->bannerAds = banner;
        // Keeps each visibility change in order, so tests can check which changes the layout heard
        // about as well as the final state.
        banner->OnBannerVisibilityChanged += [this](bool shown) { visibility.push_back(shown); };
    }
    void TearDown() override {
        M().Restart();
        HB().Restart();
        engine::RoutineScheduler::Main().Clear();
        engine::Engine::Reset();
        framework::Dispatcher::ResetForTests();
    }
    // Loads after 0.5 s; with bidding off that is the whole wait from creation to loaded.
    static platform::UnitScript Unit(double revenue) {
        platform::UnitScript unit;
        unit.latency = 0.5;
        unit.revenue = revenue;
        return unit;
    }
    static constexpr double kStep = 1.0 / 64.0;
    static engine::Engine& E() { return engine::Engine::Current(); }
    static platform::AdMediation& M() { return platform::AdMediation::Instance(); }
    static platform::HeaderBidding& HB() { return platform::HeaderBidding::Instance(); }
    // Rounds to the nearest frame: 0.1 s runs 6 frames, or 0.094 s, and 0.125 s runs exactly 8.
    static void Seconds(double s) { E().Loop().RunFrames(static_cast<int>(s / kStep + 0.5)); }
    void Rotation(bool on) { system->config_banner_shenanigans->SetValue(on); }
    // Both units made and loaded (the second is made 1-3 s after the first).
    void StartLoaded() {
        banner->Init(system);
        // Four seconds covers the slowest case: the second unit is made after at most 3 s and
        // loads 0.5 s later.
        Seconds(4.0);
        ASSERT_EQ(banner->Ads().size(), 2u);
        ASSERT_TRUE(banner->Ad("b8")->loaded && banner->Ad("b5")->loaded);
    }
    // The screen's height in a canvas of the screen's own size.
    float Height() { return banner->GetBannerHeight(1920.f); }
    std::vector<std::string> Visible() const { return M().VisibleBanners(); }

    ZamrockGameConfig_Ads* config = nullptr;
    AdsSystem* system = nullptr;
    framework::BoolVariable* noAdsBought = nullptr;
    ZR_BannerAdsHandler* banner = nullptr;
    std::vector<bool> visibility;
};

TEST_F(ZR_BannerAdsHandlerTest, EachUnitIsCreatedAtTheBottomCentreWithItsExtrasSetBeforeTheBidAnswers) {
    config->useAmazon = true;
    // Bidding has to be started by the test, because the handler is initialised directly here and
    // no AdsSystem start-up does it.
    HB().Start("hb-app");
    banner->Init(system);
    // The first unit at once: bid asked, background and extra already set.
    const auto bids = HB().Calls("bid");
    ASSERT_EQ(bids.size(), 1u);
    EXPECT_EQ(bids[0]["slot"], "hb-banner");
    EXPECT_EQ(bids[0]["width"], 320);
    EXPECT_EQ(bids[0]["height"], 50);
    EXPECT_TRUE(M().Calls("create_banner").empty()) << "created once the bid answers";
    ASSERT_EQ(M().Calls("banner_background").size(), 1u);
    EXPECT_EQ(M().Calls("banner_background")[0]["color"], "#00000000");
    const auto extras = M().Calls("extra");
    ASSERT_EQ(extras.size(), 1u);
    EXPECT_EQ(extras[0]["key"], "adaptive_banner");
    EXPECT_EQ(extras[0]["value"], "true");
    EXPECT_TRUE(banner->IsLoading());
    // Past the 0.25 s bid but short of the 1 s before the second unit, so exactly one banner
    // exists at this point.
    Seconds(0.5);
    const auto created = M().Calls("create_banner");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0]["unit"], "b5");
    EXPECT_EQ(created[0]["position"], "bottom_center");
    // The bid answer is handed to mediation as a local extra of the unit.
    EXPECT_EQ(M().Calls("local_extra").at(0)["key"], "amazon_ad_response");
    Seconds(4.0);
    EXPECT_EQ(M().Calls("create_banner").size(), 2u);
    EXPECT_TRUE(banner->HasAdLoaded());
    EXPECT_FALSE(banner->IsLoading());
    EXPECT_TRUE(Visible().empty()) << "loaded units stay hidden until chosen";
}

// Checks that the space offered is compared with the banner's height inclusively, and that a
// request which does not fit also clears the wish, so a later load does not bring the banner back.
TEST_F(ZR_BannerAdsHandlerTest, AShowRequestShowsTheBestUnitWhenItFitsAndDropsTheWishWhenNot) {
    Rotation(false);
    StartLoaded();
    // Density 0 here: the screen's 420 dpi ÷ 160, so 50 dp are 131.25 pixels.
    EXPECT_FLOAT_EQ(Height(), 131.25f);
    // A set density replaces the one taken from the screen: 50 dp at density 2 are 100 pixels.
    banner->density = 2.f;
    EXPECT_FLOAT_EQ(Height(), 100.f);
    banner->density = 0.f;
    struct Case { const char* name; float available; bool shown; bool wish; };
    const Case cases[] = {
        {"exactly the height", 131.25f, true, true},
        {"a pixel less", 130.25f, false, false},
    };
    // The second case starts with the banner still visible from the first, so it also shows that a
    // request that no longer fits takes a visible banner down.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        banner->Show(c.available, 1920.f);
        EXPECT_EQ(banner->IsShowing(), c.shown);
        EXPECT_EQ(banner->shouldShow, c.wish);
        EXPECT_EQ(Visible(), c.shown ? std::vector<std::string>{"b5"} : std::vector<std::string>{})
            << "the highest priority without rotation";
    }
    // One entry per change: true from the first request and false from the second.
    EXPECT_EQ(visibility, (std::vector<bool>{true, false}));
}

TEST_F(ZR_BannerAdsHandlerTest, AWishMadeBeforeAnyLoadIsKeptAndTheFirstLoadShowsTheBannerATenthLater) {
    Rotation(false);
    banner->Init(system);
    // The space is far larger than any banner, so nothing but the missing load can hold the show
    // back.
    banner->Show(9999.f, 1920.f);
    EXPECT_TRUE(banner->shouldShow);
    EXPECT_FALSE(banner->IsShowing());
    Seconds(0.5);  // the first unit's load
    ASSERT_TRUE(banner->Ad("b5")->loaded);
    EXPECT_FALSE(banner->IsShowing()) << "not inside the load";
    // Eight frames, just past the tenth of a second that separates the load from the show.
    Seconds(0.125);
    EXPECT_TRUE(banner->IsShowing());
    EXPECT_EQ(Visible(), std::vector<std::string>{"b5"});
}

TEST_F(ZR_BannerAdsHandlerTest, WithTheNoAdsFlagAShowRequestChangesNothing) {
    Rotation(false);
    StartLoaded();
    // Set after both units are loaded, so the flag alone stops the request and not the lack of an
    // ad.
    noAdsBought->SetValue(true);
    banner->Show(9999.f, 1920.f);
    EXPECT_FALSE(banner->shouldShow);
    EXPECT_FALSE(banner->IsShowing());
    EXPECT_TRUE(M().Calls("show_banner").empty());
}

// Follows one full rotation. The best CPM shows until its window is paid, the next load change
// moves to the unit that has not paid, and once both have paid the choice returns to the best and
// stays there.
TEST_F(ZR_BannerAdsHandlerTest, TheRotationGivesTheBestCpmItsWindowThenTheNextThenKeepsTheBest) {
    Rotation(true);
    StartLoaded();
    ZR_BannerAd* b8 = banner->Ad("b8");
    ZR_BannerAd* b5 = banner->Ad("b5");
    EXPECT_FLOAT_EQ(b8->CPM(), 0.8f);
    EXPECT_FLOAT_EQ(b5->CPM(), 0.5f);
    framework::testing::LogCapture log;
    banner->Show(9999.f, 1920.f);
    Seconds(0.1);
    EXPECT_EQ(Visible(), std::vector<std::string>{"b8"});
    // With the 0.094 s before it this makes about 29.6 s, just short of the window; the next half
    // second passes 30.
    Seconds(29.5);
    EXPECT_FALSE(b8->HasPaid) << "29.6 visible seconds";
    Seconds(0.5);
    EXPECT_TRUE(b8->HasPaid);
    EXPECT_EQ(Visible(), std::vector<std::string>{"b8"}) << "no load change yet";
    // The next load change brings the unit that has not paid.
    banner->OnAdLoadChanged();
    Seconds(0.1);
    EXPECT_EQ(Visible(), std::vector<std::string>{"b5"});
    Seconds(30.0);
    EXPECT_TRUE(b5->HasPaid);
    // Called by hand because no new load happens in this script, and the end of a window does not
    // switch units by itself.
    banner->OnAdLoadChanged();
    Seconds(0.1);
    EXPECT_EQ(Visible(), std::vector<std::string>{"b8"}) << "all paid: the best";
    Seconds(60.0);
    EXPECT_EQ(Visible(), std::vector<std::string>{"b8"}) << "and it stays";
    // The log of changes holds a single true although three shows took place: a swap between units
    // is not reported as the banner going away.
    EXPECT_EQ(visibility, std::vector<bool>{true}) << "a switch never tells the layout the banner went";
    EXPECT_GE(Mentions(log, "[AdsSystem-SHENANIGANS] Waiting for payment window: 30 seconds"), 1);
    EXPECT_GE(Mentions(log, "[AdsSystem-SHENANIGANS] TryPerformBannerShenanigans. adsToShowThatHavePaid: 2"), 1);
}

// Visible time adds up across shows and stands still while the banner is hidden. Here 10 s, about
// 0.09 s and 5 s make about 15.1 s, and the window is completed later from that point.
TEST_F(ZR_BannerAdsHandlerTest, AHideInsideTheWindowKeepsTheBannerOffAndUnpaid) {
    Rotation(true);
    StartLoaded();
    ZR_BannerAd* b8 = banner->Ad("b8");
    banner->Show(9999.f, 1920.f);
    Seconds(10.0);
    banner->Hide();
    Seconds(5.0);
    EXPECT_TRUE(Visible().empty());
    // Back inside its window: shown at once, not when the old window would have ended.
    banner->Show(9999.f, 1920.f);
    Seconds(0.1);
    EXPECT_EQ(Visible(), std::vector<std::string>{"b8"});
    Seconds(5.0);
    banner->Hide();
    // As long as a whole window, so a timer still running from the show would mark the unit paid
    // here.
    Seconds(30.0);
    EXPECT_TRUE(Visible().empty());
    EXPECT_FALSE(b8->HasPaid) << "a window spent off screen is not paid";
    EXPECT_NEAR(b8->VisibleSeconds(), 15.1, 0.1) << "kept for its next show";
    // Shown again, it completes its window with the seconds it lacks.
    banner->Show(9999.f, 1920.f);
    // Brings the total to about 29.7 s, still unpaid; the half second after it makes about 30.2 s.
    Seconds(14.6);
    EXPECT_FALSE(b8->HasPaid);
    Seconds(0.5);
    EXPECT_TRUE(b8->HasPaid);
}

TEST_F(ZR_BannerAdsHandlerTest, AUnitThatLoadsWhileNotChosenIsHiddenAtOnce) {
    Rotation(true);
    banner->Init(system);
    banner->Show(9999.f, 1920.f);
    // b5 loads first and shows; b8 loads 1-3 s later, better by CPM.
    for (int i = 0; i < 4 * 64; ++i) {
        // One frame at a time, so two banners visible together for a single frame would already
        // fail.
        Seconds(kStep);
        ASSERT_LE(Visible().size(), 1u) << "at " << i * kStep << " s";
    }
    // b8 has the higher CPM and is loaded by now, but b5 is only a few seconds into its 30 s
    // window and keeps its place.
    EXPECT_EQ(Visible(), std::vector<std::string>{"b5"}) << "its window runs on";
}

TEST_F(ZR_BannerAdsHandlerTest, AShownBannerPaysOnEachRefreshAndReportsANewLoad) {
    // Changes a copy of the current script, so the revenue and latency set for both units stay as
    // they were.
    platform::MediationScript script = M().Script();
    script.bannerRefreshSeconds = 20.0;
    M().SetScript(script);
    Rotation(false);
    StartLoaded();
    // Read after both units have loaded, so the one extra count later can come only from the
    // refresh.
    const int loads = banner->adCount;
    banner->Show(9999.f, 1920.f);
    // 1274 frames, about 19.91 s of showing; the next 13 frames pass the 20 s refresh.
    Seconds(19.9);
    EXPECT_TRUE(M().Calls("revenue_paid").empty());
    Seconds(0.2);
    ASSERT_EQ(M().Calls("revenue_paid").size(), 1u);
    EXPECT_EQ(M().Calls("revenue_paid")[0]["unit"], "b5");
    EXPECT_EQ(banner->adCount, loads + 1) << "the new creative is a load change";
    // The payment is also booked in the system's revenue record under banners, which stays unset
    // until a banner has paid.
    const auto& bucket = system->revenueData->Record().banner;
    ASSERT_TRUE(bucket.has_value());
    EXPECT_EQ(bucket->payments, 1);
    EXPECT_EQ(Visible(), std::vector<std::string>{"b5"});
    banner->Hide();
    // Twice the refresh interval, so a hidden banner that went on refreshing would have paid again
    // by now.
    Seconds(40.0);
    EXPECT_EQ(M().Calls("revenue_paid").size(), 1u) << "a hidden banner does not refresh";
}

TEST_F(ZR_BannerAdsHandlerTest, TheShownStripIsADrawListEntryAtTheBottomOfTheSafeArea) {
    Rotation(false);
    // The safe area starts 60 pixels above the bottom edge and spans the full width of 1080.
    E().Headless()->SetSafeArea({0.f, 60.f, 1080.f, 1770.f});
    StartLoaded();
    banner->Show(9999.f, 1920.f);
    E().Loop().RunFrame();
    const engine::DrawCommand* strip = nullptr;
    const engine::DrawCommand* label = nullptr;
    const auto& list = engine::SceneRenderer::Main().LastDrawList();
    // The label is found by its text, and the entry drawn directly before it is taken as the
    // strip's background.
    for (std::size_t i = 0; i < list.Size(); ++i)
        if (list[i].kind == engine::DrawKind::Text && list[i].text == std::string("Ad \u00b7 b5")) {
            label = &list[i];
            strip = i > 0 ? &list[i - 1] : nullptr;
        }
    ASSERT_NE(label, nullptr);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->kind, engine::DrawKind::Image);
    EXPECT_FLOAT_EQ(strip->quad[0].y, 60.f);
    // The top edge is the safe area's lower edge plus the banner's height: 60 + 131.25 = 191.25,
    // with y growing upwards.
    EXPECT_FLOAT_EQ(strip->quad[2].y, 60.f + 131.25f);
    EXPECT_FLOAT_EQ(strip->quad[2].x, 1080.f);
    // Later entries are drawn over earlier ones, so being last in the list puts the banner above
    // the game's own content.
    EXPECT_EQ(&list[list.Size() - 1], label) << "over everything";
    banner->Hide();
    E().Loop().RunFrame();
    for (const auto& c : engine::SceneRenderer::Main().LastDrawList()) EXPECT_NE(c.text, label->text);
}

TEST_F(ZR_BannerAdsHandlerTest, AScreenOfNoHeightGivesNoBannerHeightAndSaysSoOnce) {
    framework::testing::LogCapture log;
    // A screen without height gives no scale from pixels to canvas units, so the handler returns 0
    // instead of a scaled height.
    E().Headless()->SetScreenSize(1080, 0);
    EXPECT_EQ(Height(), 0.f);
    EXPECT_EQ(Height(), 0.f);
    // Two calls and one message: the handler remembers that it has reported this, which keeps a
    // layout that asks repeatedly from filling the log.
    EXPECT_EQ(Mentions(log, ZR_BannerAdsHandler::ZERO_SCREEN_MESSAGE), 1);
}

}  // namespace
}  // namespace monetization
