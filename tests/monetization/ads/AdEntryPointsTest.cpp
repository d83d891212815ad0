// The game's side of the ads: the banner manager's answer to screen changes,
// the interstitial manager and the level-start position, and the part that
// hides a rewarded button with nothing to play.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/EngineEventData.h"
#include "framework/events/PopupEvent.h"
#include "framework/events/SimpleEvent.h"
#include "framework/systems/Condition_NoAds.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/FloatVariable.h"
#include "monetization/ads/AdsSystem.h"
#include "monetization/ads/BannerManager.h"
#include "monetization/ads/InterstitialDisplayer.h"
#include "monetization/ads/InterstitialManager.h"
#include "monetization/ads/NoRewardedDisable.h"
#include "monetization/ads/ZR_BannerAdsHandler.h"
#include "services/connectivity/InternetReachability.h"
#include "ui/UiTestSupport.h"
#include "ui/views/GenericPopupButton.h"

namespace monetization {
namespace {

// Gives the tests one ads system, one reachability switch and one popup with its close event.
// Popups, closes and the tests' own callbacks all write to the same log, so a single comparison
// checks both what happened and in which order.
class AdEntryPointsTest : public ui::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        ads = Assets().Create<AdsSystem>("AdsSystem");
        net = Assets().Create<services::InternetReachability>("Net");
        net->hasInternet = true;
        popup = Assets().Create<framework::PopupEvent>("Popup");
        close = Assets().Create<framework::SimpleEvent>("Close");
        popup->Subscribe(framework::PopupEvent::ListenerType(
            [this](const std::string& title, const std::string& message, const std::vector<ui::GenericPopupButton>& b) {
                // Joins title, message and button texts with blanks, as in "popup
                // no_internet_title no_internet_message ok".
                std::string line = "popup " + title + " " + message;
                for (const auto& button : b) line += " " + button.text;
                log.push_back(line);
            }));
        close->Subscribe(framework::SimpleEvent::ListenerType([this] { log.push_back("closed"); }));
    }
    InterstitialManager* Manager() {
        // Makes a new manager on each call, wired to the shared parts, so network and popup
        // changes made later by a test reach it.
        auto* m = Assets().Create<InterstitialManager>("InterstitialManager");
        m->adsSystem = ads;
        m->internetReachability = net;
        m->popupEvent = popup;
        m->closePopupEvent = close;
        return m;
    }

    AdsSystem* ads = nullptr;
    services::InternetReachability* net = nullptr;
    framework::PopupEvent* popup = nullptr;
    framework::SimpleEvent* close = nullptr;
    std::vector<std::string> log;
};

TEST_F(AdEntryPointsTest, TheBannerFollowsTheListedScreensAndLeavesIgnoredPopupsAlone) {
    auto* menu = MakeState<ui::UIState>("MainMenuState");
    auto* gameplay = MakeState<ui::UIState>("GameplayState");
    auto* shop = MakeState<ui::UIState>("ShopState");
    auto* settings = MakeState<ui::UIStatePopup>("SettingsPopup");
    auto* chest = MakeState<ui::UIStatePopup>("ChestOpeningState");
    auto* banner = Assets().Create<ZR_BannerAdsHandler>("BannerAdsHandler");
    ads->bannerAds = banner;
    auto* canShow = Assets().Create<framework::BoolVariable>("CanShowBanner");
    auto* manager = Assets().Create<BannerManager>("BannerManager");
    manager->adsSystem = ads;
    manager->uiSystem = system;
    // The shop and the chest popup are in neither list, so they stand for any other screen and any
    // other popup.
    manager->activateStates = {menu, gameplay};
    manager->ignoreStates = {settings};
    manager->canShowBanner = canShow;
    manager->Enable();

    struct Case {
        const char* name;
        bool canShowBanner;
        ui::UIStateBase* screen;  // activated first, with the banner off
        ui::UIStateBase* next;    // then this, with the wish as `before`
        // Where nothing may change the two are equal; in the other rows they are opposite, so an
        // untouched wish would fail the check.
        bool before, after;
    };
    // In the fifth row the shop is open, the wish is set to true and the settings popup comes up.
    // The popup is ignored and the shop below is not listed, so the wish stays true; the chest
    // popup in the last row is not ignored and hides the banner.
    const Case cases[] = {
        {"switch off: a listed screen shows nothing", false, shop, gameplay, false, false},
        {"switch off: another screen hides nothing", false, gameplay, shop, true, true},
        {"a listed screen shows it", true, shop, menu, false, true},
        {"an ignored popup over a listed screen shows it", true, gameplay, settings, false, true},
        {"an ignored popup over another screen changes nothing", true, shop, settings, true, true},
        {"another screen hides it", true, gameplay, shop, true, false},
        {"another popup hides it", true, gameplay, chest, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one UI system, and a popup left open by the row before would still lie
        // over the next screen.
        system->ClearAllPopups();
        // The switch stays off while the first screen opens, so that step only sets the scene and
        // does not act on the banner.
        canShow->SetValue(false);
        c.screen->Activate();
        canShow->SetValue(c.canShowBanner);
        // Set by hand between the two activations, so the check sees the effect of the second one
        // alone.
        banner->shouldShow = c.before;
        c.next->Activate();
        EXPECT_EQ(banner->shouldShow, c.after);
    }
}

TEST_F(AdEntryPointsTest, WithNoAdsBoughtNoScreenChangesTheBannersWish) {
    auto* gameplay = MakeState<ui::UIState>("GameplayState");
    auto* shop = MakeState<ui::UIState>("ShopState");
    auto* banner = Assets().Create<ZR_BannerAdsHandler>("BannerAdsHandler");
    ads->bannerAds = banner;
    auto* bought = Assets().Create<framework::BoolVariable>("NoAdsBought");
    auto* noAds = Assets().Create<framework::Condition_NoAds>("NoAds");
    noAds->noAdsBought = bought;
    ads->noAdsCondition = noAds;
    // Hands the handler the ads system that carries the no-ads condition; the table test above
    // sets no such condition.
    banner->Init(ads);
    auto* canShow = Assets().Create<framework::BoolVariable>("CanShowBanner");
    canShow->SetValue(true);
    auto* manager = Assets().Create<BannerManager>("BannerManager");
    manager->adsSystem = ads;
    manager->uiSystem = system;
    manager->activateStates = {gameplay};
    manager->canShowBanner = canShow;
    manager->Enable();
    shop->Activate();
    // Changed while the shop is up, so opening the listed gameplay screen is the first change made
    // with the purchase in place.
    bought->SetValue(true);
    gameplay->Activate();
    EXPECT_FALSE(banner->shouldShow);
    // A false wish could also come from a manager that does nothing. Walking the same path with
    // the flag cleared and getting true rules that out.
    bought->SetValue(false);
    shop->Activate();
    gameplay->Activate();
    EXPECT_TRUE(banner->shouldShow) << "the same path without the flag";
}

TEST_F(AdEntryPointsTest, OfflineTheInterstitialManagerOpensThePopupInsteadOfAnAd) {
    InterstitialManager* manager = Manager();
    manager->Show("level_start", [this] { log.push_back("closed ad"); });
    EXPECT_EQ(ads->interstitialAds.Placements(), std::vector<std::string>{"level_start"});
    // No frame runs after Show, so the close callback has come within the call itself.
    EXPECT_EQ(log, std::vector<std::string>{"closed ad"});
    log.clear();
    net->hasInternet = false;
    manager->Show("level_start", [this] { log.push_back("closed ad"); });
    EXPECT_EQ(ads->interstitialAds.Placements().size(), 1u) << "no ad asked for";
    // Offline the close callback is not run, only the popup opens. A caller that must go on cannot
    // wait for that callback.
    EXPECT_EQ(log, std::vector<std::string>{"popup no_internet_title no_internet_message ok"});
}

TEST_F(AdEntryPointsTest, TheLevelStartGoesOnWithOrWithoutItsInterstitialAndOffline) {
    InterstitialManager* manager = Manager();
    auto* positioning = Assets().Create<framework::StringVariable_Configurable>("AdsPositioning");
    auto* levelStart = Assets().Create<framework::SimpleEvent>("OnStartNewLevel");
    auto* displayer = Assets().Create<InterstitialDisplayer>("InterstitialDisplayer");
    displayer->interstitialManager = manager;
    displayer->adsPositioning = positioning;
    displayer->placement = "level_start";
    displayer->onLevelStart = levelStart;
    // Called once the event, placement and manager are set; it is the only call made on the
    // displayer before the event is raised.
    displayer->OnLoaded();
    engine::SceneObject* shell = engine::Engine::Current().Scenes().CreateObject("Shell");
    auto* continuation = shell->AddComponent<framework::EngineEventData>();
    // Stands for the rest of the level start, which has to run exactly once in each case.
    continuation->OnExecute.AddPersistentListener([this] { log.push_back("level goes on"); });
    displayer->engineEventData = engine::Handle<framework::EngineEventData>(continuation);

    struct Case { const char* name; const char* positions; bool online; std::vector<std::string> placements, log; };
    // The positions are split at commas and compared as they stand: "end_after_reward, start"
    // yields " start" with its blank, which is not "start", so no ad is asked for. In the offline
    // row the popup comes first and the level still goes on.
    const std::vector<Case> cases = {
        {"not at the start", "end_after_reward", true, {}, {"level goes on"}},
        {"a blank before it does not count", "end_after_reward, start", true, {}, {"level goes on"}},
        {"at the start", "end_after_reward,start", true, {"level_start"}, {"level goes on"}},
        {"at the start, offline", "end_after_reward,start", false, {},
         {"popup no_internet_title no_internet_message ok", "level goes on"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // The placements pile up over the cases, so only those added after this point are
        // compared.
        const std::size_t before = ads->interstitialAds.Placements().size();
        positioning->SetValue(c.positions);
        net->hasInternet = c.online;
        levelStart->Invoke();
        // Bound once, so both iterators below come from the same list.
        const auto& all = ads->interstitialAds.Placements();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()), c.placements);
        EXPECT_EQ(log, c.log);
    }
}

TEST_F(AdEntryPointsTest, ARewardedButtonShowsOnlyWhileTheFormatCanPlay) {
    engine::SceneObject* buttons = engine::Engine::Current().Scenes().CreateObject("Buttons");
    engine::SceneObject* watch = buttons->CreateChild("WatchButton");
    auto* part = buttons->AddComponent<NoRewardedDisable>();
    part->adsSystem = ads;
    // The part sits on the parent and switches its child, so hiding the button does not turn off
    // the part that has to show it again.
    part->obj = engine::Handle<engine::SceneObject>(watch);
    // Covers both changes, from hidden to shown and back.
    for (bool ready : {false, true, false}) {
        SCOPED_TRACE(ready);
        ads->rewardedAds.ready = ready;
        // The part is told to look again after each change of the flag; the test does not rely on
        // it noticing by itself.
        part->Activated();
        EXPECT_EQ(watch->ActiveSelf(), ready);
        EXPECT_TRUE(part->IsActive());
    }
}

}  // namespace
}  // namespace monetization
