/*
 * Starts the game as if the player had opened it from a reminder, then checks what reaches the
 * main menu, the coins and the analytics. Launch plants the intent in the notification singleton,
 * replaces the process and waits for the menu; the tests then read the popup, the click events and
 * the balance. The singletons outlive a process change, so the intent and the recorded events are
 * reset around each launch. The last test needs no intent and checks the background sprites
 * against the asset service's entries.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "economy/resources/Resource_HardCurrency.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "platform/AnalyticsClient.h"
#include "platform/LocalNotifications.h"
#include "services/assets/AssetManagementSystem.h"

namespace app {
namespace {

class NotificationEndToEndTest : public testing::GameFixture {
protected:
    void TearDown() override {
        // The intent sits in a singleton shared with later tests, so it is cleared here or their
        // first start would look like one from a reminder.
        platform::LocalNotifications::Instance().SetLaunchIntent(std::nullopt);
        GameFixture::TearDown();
    }
    // A new process opened from a reminder carrying `intent` (none: a normal start).
    void Launch(std::optional<std::string> intent) {
        // The intent must be in place and the old events gone before NewProcess, so that startup
        // sees this intent and Clicks() counts this launch alone.
        platform::LocalNotifications::Instance().SetLaunchIntent(std::move(intent));
        platform::AnalyticsClient::Instance().Clear();
        NewProcess();
        ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 60 * 30));
        // The condition is never met, so this just runs on for its full limit of 30, giving a
        // popup time to open after the menu shows; the false result is expected and ignored.
        RunUntil([] { return false; }, 30);
    }
    static int Coins() { return Asset<economy::Resource_HardCurrency>("PlayerData_Coins")->Value(); }
    static std::string Popup() {
        auto* popup = System()->CurrentPopupState();
        // No popup can be a null state or the system's own empty popup; both become an empty name,
        // so tests compare with one value.
        return popup && popup != System()->EmptyPopup() ? popup->Name() : std::string();
    }
    static int Clicks() {
        int n = 0;
        for (const auto& e : platform::AnalyticsClient::Instance().Events()) n += e.name == "zr_notification_click";
        return n;
    }
};

TEST_F(NotificationEndToEndTest, AReminderWithRewardDataBringsThePresentOnceAtTheMainMenu) {
    Launch(std::nullopt);
    // The baseline is read after a normal launch, so whatever that start itself does to the coins
    // is already in it.
    const int before = Coins();
    EXPECT_EQ(Popup(), "");

    Launch("3_daily;coins");
    EXPECT_EQ(Clicks(), 1);
    ASSERT_EQ(Popup(), "GenericPopup");
    engine::Scene* main = E().Scenes().GetSceneByName(kMainSceneName);
    auto* title = main->Find("UI/GenericPopupCanvas/Panel/Title")->GetComponent<engine::Text>();
    auto* message = main->Find("UI/GenericPopupCanvas/Panel/Description")->GetComponent<engine::Text>();
    EXPECT_EQ(title->text, "A present for you");
    EXPECT_NE(message->text.find("25 coins"), std::string::npos) << message->text;
    ASSERT_TRUE(RunUntil([] { return Popup().empty(); }, 120, true)) << "the autoplayer takes the present";
    EXPECT_EQ(Coins(), before + 25);
    // Runs on without the autoplayer, so a second, delayed credit would show in the next check.
    RunUntil([] { return false; }, 30);
    EXPECT_EQ(Coins(), before + 25) << "credited once";

    // The credit and the cleared flag were saved together: the next start offers nothing.
    Launch(std::nullopt);
    EXPECT_EQ(Coins(), before + 25);
    EXPECT_EQ(Popup(), "");
}

TEST_F(NotificationEndToEndTest, AReminderWithoutRewardDataOrANormalStartBringsNoEventAndNoPresent) {
    // The first intent has the same leading part as the rewarding one but lacks the ";coins" part.
    for (const char* intent : {"3_daily", ""}) {
        SCOPED_TRACE(intent);
        Launch(std::string(intent));
        EXPECT_EQ(Clicks(), 0);
        EXPECT_EQ(Popup(), "");
    }
}

TEST_F(NotificationEndToEndTest, TheBackgroundsOfBoardAndMenuComeThroughTheAssetService) {
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 60 * 30));
    RunUntil([] { return false; }, 10);
    auto* assets = Asset<services::AssetManagementSystem>("AssetManagementSystem");
    engine::Scene* main = E().Scenes().GetSceneByName(kMainSceneName);
    struct Case {
        const char* address;
        const char* sprite;
    };
    for (const Case& c : {Case{"Backgrounds/1[1]", "bg_ocean"}, Case{"Backgrounds/1[2]", "bg_mint"}}) {
        auto entry = assets->Find(c.address);
        ASSERT_NE(entry, nullptr) << c.address;
        EXPECT_EQ(entry->asset, c.sprite);
        // One reference each: the address is held once while its sprite is on display.
        EXPECT_EQ(entry->references.size(), 1u);
    }
    EXPECT_EQ(main->Find("Backgrounds/Set1/Board")->GetComponent<engine::SpriteRenderer>()->sprite, "bg_ocean");
    EXPECT_EQ(main->Find("Backgrounds/Set1/Home")->GetComponent<engine::SpriteRenderer>()->sprite, "bg_mint");
}

}  // namespace
}  // namespace app
