#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "GameFixture.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/GraphicRaycaster.h"
#include "engine/core/HeadlessBackend.h"
#include "engine/net/LoopbackServer.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/StringVariable_Configurable.h"
#include "gameplay/bottle/BottleManager.h"
#include "gameplay/bottle/BottleDisplay.h"
#include "engine/scene2d/Camera.h"
#include "gameplay/level/LevelManager.h"
#include "monetization/engagement/GDPRPopup.h"
#include "platform/AnalyticsClient.h"
#include "services/localization/TextLinkOpener.h"
#include "platform/AttributionClient.h"
#include "ui/views/PlatformLinks.h"

namespace app {
namespace {

class ConsentEndToEndTest : public testing::GameFixture {
protected:
    void TearDown() override {
        ui::PlatformLinks::SetOpener(nullptr);
        GameFixture::TearDown();
    }
    // Frames with a little wall time each, so loopback answers arrive.
    void Settle(int frames, bool autoplay = false) {
        for (int i = 0; i < frames; ++i) {
            E().Loop().RunFrame();
            if (autoplay) player->Tick();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    }
    static framework::BoolVariable* Flag(const char* name) { return Asset<framework::BoolVariable>(name); }
    static monetization::GDPRPopup* Popup() {
        engine::Scene* main = E().Scenes().GetSceneByName(kMainSceneName);
        engine::SceneObject* c = main ? main->Find("UI/ConsentPopupCanvas") : nullptr;
        return c ? c->GetComponent<monetization::GDPRPopup>() : nullptr;
    }
    static float PopupAlpha() { return Popup()->canvasGroup->alpha; }
    // The geo lookup answers from a loopback route.
    void PointLookupAt(testing_support::LoopbackServer& server) {
        auto* url = Asset<framework::StringVariable_Configurable>("GeoIpUrl");
        ASSERT_NE(url, nullptr);
        url->SetValue(server.Url("/geo"));
    }
    void ReachMenu() {
        ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 600));
        Settle(30);
        ASSERT_NE(Popup(), nullptr);
    }
    void PlayLevelOne() {
        ASSERT_TRUE(player->TapButton("UI/MainMenuCanvas/Safe/PlayButton"));
        ASSERT_TRUE(RunUntil([] { return Screen() == "GameplayState" && PlayingLevel() == 1; }, 600));
    }
    // Back to the menu and level 1 again: a resume of level 1.
    void ReplayLevelOne() {
        System()->OnBack_Screen();
        ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 600));
        Settle(30);
        PlayLevelOne();
    }
};

// No lookup address (as shipped): the first level-1 start settles consent
// without a popup; so does consent switched off with the region known.
TEST_F(ConsentEndToEndTest, OutsideTheRegionOrSwitchedOffVerifiesWithoutPopup) {
    struct Case {
        const char* name;
        bool regionKnown;
        bool enabled;
    };
    for (const Case& c : {Case{"no lookup address", false, true}, Case{"switched off", true, false}}) {
        SCOPED_TRACE(c.name);
        testing_support::LoopbackServer server;
        server.SetRoute("/geo", {200, R"({"countryCode":"DE","country":"Germany"})", "application/json"});
        ASSERT_NO_FATAL_FAILURE(ReachMenu());
        if (c.regionKnown) {
            ASSERT_NO_FATAL_FAILURE(PointLookupAt(server));
        }
        Asset<framework::BoolVariable>("GdprEnabled")->SetValue(c.enabled);
        ASSERT_FALSE(Flag("GdprVerified")->Value());
        ASSERT_NO_FATAL_FAILURE(PlayLevelOne());
        Settle(60);
        EXPECT_TRUE(Flag("GdprVerified")->Value());
        EXPECT_FALSE(Popup()->IsShown());
        EXPECT_FLOAT_EQ(PopupAlpha(), 0.f);
        EXPECT_EQ(server.Hits("/geo"), 0);
        EXPECT_EQ(platform::AnalyticsClient::Instance().ConsentState(), "not_required");
        EXPECT_EQ(platform::AttributionClient::Instance().ConsentState(), "not_required");
        Stop();
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        Start();
    }
}

// In the region: the popup fades in on level 1, the board takes no tap, a
// restart shows it again; Accept fades it out over half a second and it
// never returns, in a later process either.
TEST_F(ConsentEndToEndTest, InTheRegionThePopupGatesLevelOneUntilAccepted) {
    testing_support::LoopbackServer server;
    server.SetRoute("/geo", {200, R"({"countryCode":"DE","country":"Germany"})", "application/json"});
    ASSERT_NO_FATAL_FAILURE(ReachMenu());
    ASSERT_NO_FATAL_FAILURE(PointLookupAt(server));
    ASSERT_NO_FATAL_FAILURE(PlayLevelOne());
    ASSERT_TRUE(RunUntil([] { return Popup()->IsShown(); }, 600));
    Settle(40);
    EXPECT_FLOAT_EQ(PopupAlpha(), 1.f);
    EXPECT_TRUE(Popup()->graphicRaycaster->Enabled());
    EXPECT_FALSE(Flag("GdprVerified")->Value());
    EXPECT_EQ(platform::AnalyticsClient::Instance().ConsentState(), "unset");
    EXPECT_FALSE(SomeBottleLifts());

    // The back key is taken by the popup: the board stays where it is.
    E().Headless()->InjectBackKey();
    Settle(10);
    EXPECT_EQ(Screen(), "GameplayState");
    EXPECT_TRUE(Popup()->IsShown());

    // Level 1 again runs the flow again (from the cached code).
    Popup()->ToggleGDPRPopup(false);
    Settle(40);
    ASSERT_NO_FATAL_FAILURE(ReplayLevelOne());
    ASSERT_TRUE(RunUntil([] { return Popup()->IsShown(); }, 600));
    EXPECT_EQ(server.Hits("/geo"), 1);
    Settle(40);

    ASSERT_TRUE(player->TapButton("UI/ConsentPopupCanvas/Panel/AcceptButton"));
    Settle(2);
    EXPECT_TRUE(Flag("GdprVerified")->Value());
    EXPECT_EQ(platform::AnalyticsClient::Instance().ConsentState(), "granted");
    EXPECT_EQ(platform::AttributionClient::Instance().ConsentState(), "granted");
    EXPECT_FALSE(Popup()->IsShown());
    EXPECT_FALSE(Popup()->graphicRaycaster->Enabled());
    Settle(13);
    EXPECT_GT(PopupAlpha(), 0.f);  // still fading at a quarter second
    Settle(30);
    EXPECT_FLOAT_EQ(PopupAlpha(), 0.f);
    EXPECT_TRUE(SomeBottleLifts());

    NewProcess();
    ASSERT_NO_FATAL_FAILURE(ReachMenu());
    ASSERT_NO_FATAL_FAILURE(PointLookupAt(server));
    EXPECT_TRUE(Flag("GdprVerified")->Value());
    EXPECT_EQ(platform::AnalyticsClient::Instance().ConsentState(), "granted");
    ASSERT_NO_FATAL_FAILURE(PlayLevelOne());
    Settle(60);
    EXPECT_FALSE(Popup()->IsShown());
    EXPECT_EQ(server.Hits("/geo"), 1);
}

// Show-first off: the tracking prompt comes first and the popup half a second
// after the start; with the code known, a failing lookup route does not stop it.
TEST_F(ConsentEndToEndTest, ShownLateWhenTheTrackingPromptComesFirst) {
    testing_support::LoopbackServer server;
    server.SetRoute("/geo", {200, R"({"countryCode":"DE","country":"Germany"})", "application/json"});
    ASSERT_NO_FATAL_FAILURE(ReachMenu());
    ASSERT_NO_FATAL_FAILURE(PointLookupAt(server));
    Flag("ShowGdprFirst")->SetValue(false);
    ASSERT_NO_FATAL_FAILURE(PlayLevelOne());
    ASSERT_TRUE(RunUntil([] { return Popup()->IsShown(); }, 600));
    server.SetRoute("/geo", {500, "down"});
    Popup()->ToggleGDPRPopup(false);
    Settle(40);

    // Seconds from the level's start to the popup's show.
    double startedAt = -1, shownAt = -1;
    static constexpr char kTag = 0;
    Asset<gameplay::LevelManager>("LevelManager")->OnLevelStarted +=
        framework::Listener<const gameplay::LevelStartedData&>::ForTarget(
            Popup(), &kTag, [&](const gameplay::LevelStartedData&) { startedAt = E().GetTime().time; });
    Asset<framework::SimpleEvent>("GdprShow")->Subscribe(
        framework::Listener<>::ForTarget(Popup(), &kTag, [&] { shownAt = E().GetTime().time; }));
    ASSERT_NO_FATAL_FAILURE(ReplayLevelOne());
    ASSERT_TRUE(RunUntil([&] { return shownAt >= 0; }, 300));
    ASSERT_GE(startedAt, 0);
    EXPECT_NEAR(shownAt - startedAt, 0.5, 0.05);
    EXPECT_FALSE(Flag("GdprVerified")->Value());
}

// The autoplayer accepts the popup and plays level 1 through.
TEST_F(ConsentEndToEndTest, TheAutoplayerAcceptsAndPlaysOn) {
    testing_support::LoopbackServer server;
    server.SetRoute("/geo", {200, R"({"countryCode":"DE","country":"Germany"})", "application/json"});
    ASSERT_NO_FATAL_FAILURE(ReachMenu());
    ASSERT_NO_FATAL_FAILURE(PointLookupAt(server));
    bool shown = false;
    ASSERT_TRUE(RunUntil([&] { shown = shown || Popup()->IsShown(); return PlayingLevel() == 2; }, 6000, true));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(Flag("GdprVerified")->Value());
    EXPECT_EQ(platform::AnalyticsClient::Instance().ConsentState(), "granted");
}

// The message's links open the two pages of the site; plain text opens nothing.
TEST_F(ConsentEndToEndTest, TheTwoLinksOpenTheSitePages) {
    std::vector<std::string> opened;
    ui::PlatformLinks::SetOpener([&](const std::string& a) { opened.push_back(a); });
    ASSERT_NO_FATAL_FAILURE(ReachMenu());
    const struct {
        const char* id;
        const char* address;
    } cases[] = {{"link1", "https://www.vialmix.example/terms-and-services.html"},
                 {"link2", "https://www.vialmix.example/privacy-policy.html"},
                 {"", nullptr},
                 {"link3", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        opened.clear();
        Popup()->textLinkOpener->onLinkIntersected(c.id);
        if (c.address) {
            EXPECT_EQ(opened, std::vector<std::string>{c.address});
        } else {
            EXPECT_TRUE(opened.empty());
        }
    }
}

}  // namespace
}  // namespace app
