#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

#include "app/GameFixture.h"
#include "economy/resources/Resource_HardCurrency.h"
#include "economy/resources/Resource_SoftCurrency.h"
#include "engine/io/PreferenceStore.h"
#include "framework/events/BuyResourceEvent.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/BoolVariable_Configurable.h"
#include "framework/variables/IntVariable_Configurable.h"

namespace economy {
namespace {

// A run killed in the middle of a purchase with coins: the coins and the
// count on disk are both the old ones or both the new ones, never coins
// spent for no unit nor a unit for no coins.
class PowerUpPurchaseKillTest : public app::testing::GameFixture {
protected:
    int OnDisk(const char* key) const {
        engine::PreferenceStore fresh(folder.path());
        return fresh.Has(key) ? std::stoi(fresh.GetString(key)) : -1;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) E().Loop().RunFrame();
    }
};

TEST_F(PowerUpPurchaseKillTest, CoinsAndCountChangeTogetherOnDisk) {
    constexpr int kCoins = 500, kPrice = 70, kLevel = 12;
    enum class Kill { AtTheCoinsChange, AtTheCountChange, AtThePress, RightAfter, FramesLater };
    struct Case {
        const char* name;
        Kill when;
        bool bought;  // what the disk must say
    };
    const Case cases[] = {{"at the coins' change", Kill::AtTheCoinsChange, false},
                          {"at the count's change", Kill::AtTheCountChange, false},
                          {"at the press that uses the unit", Kill::AtThePress, true},
                          {"right after the purchase", Kill::RightAfter, true},
                          {"a few frames later", Kill::FramesLater, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stop();
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            Start();
            if (!RunUntil([] { return Screen() == "MainMenuState"; }, 600)) _exit(3);
            Asset<framework::IntVariable>("PlayerData_CurrentLevel")->SetValue(kLevel);
            Asset<framework::IntVariable>("PlayerData_PlayingLevel")->SetValue(kLevel);
            Frames(30);
            if (!player->TapButton("UI/MainMenuCanvas/Safe/PlayButton")) _exit(4);
            if (!RunUntil([] { return Screen() == "GameplayState" && PlayingLevel() == kLevel; }, 600)) _exit(5);
            Frames(60);
            // The inversion keeps its unit when pressed (it only arms the
            // selection), so the count on disk tells the purchase apart.
            auto* coins = Asset<Resource_HardCurrency>("PlayerData_Coins");
            auto* inversions = Asset<Resource_SoftCurrency>("PlayerData_Inversions");
            Asset<framework::IntVariable_Configurable>("CostInversions")->SetValue(kPrice);
            Asset<framework::BoolVariable_Configurable>("UseCoinsForPowerUps")->SetValue(true);
            coins->SetValue(kCoins);
            inversions->SetValue(0);
            Frames(5);  // both on disk before the purchase
            if (c.when == Kill::AtTheCoinsChange)
                coins->Subscribe(framework::Listener<>([] { std::raise(SIGKILL); }));
            if (c.when == Kill::AtTheCountChange)
                inversions->Subscribe(framework::Listener<>([] { std::raise(SIGKILL); }));
            // Still inside the purchase's own call, before any frame's save.
            if (c.when == Kill::AtThePress)
                Asset<framework::SimpleEvent>("OnInversionStarted")->Subscribe(framework::Listener<>([] { std::raise(SIGKILL); }));
            if (!player->TapButton("UI/GameplayCanvas/Safe/BottomBar/InversionButton")) _exit(6);
            Frames(1);  // the tap lands: the purchase runs inside this frame
            if (c.when == Kill::FramesLater) Frames(10);
            std::raise(SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
        EXPECT_EQ(OnDisk("PlayerData_Coins"), c.bought ? kCoins - kPrice : kCoins);
        EXPECT_EQ(OnDisk("PlayerData_Inversions"), c.bought ? 1 : 0);

        Start();
        ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 600));
        EXPECT_EQ(Asset<Resource_HardCurrency>("PlayerData_Coins")->Value(), c.bought ? kCoins - kPrice : kCoins);
        EXPECT_EQ(Asset<Resource_SoftCurrency>("PlayerData_Inversions")->Value(), c.bought ? 1 : 0);
    }
}

}  // namespace
}  // namespace economy
