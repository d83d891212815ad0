#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameFixture.h"
#include "economy/resources/Resource_HardCurrency.h"
#include "economy/resources/Resource_SoftCurrency.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/io/DateTime.h"
#include "framework/variables/IntVariable.h"
#include "leaderboards/simulated/FakeLeaderboardController.h"
#include "leaderboards/simulated/FakeLeaderboardTimer.h"
#include "leaderboards/simulated/PrizeVariable.h"

namespace app {
namespace {

constexpr const char* kPrizeKey = "PlayerData_LeaderboardPrizeToAward";
// Past the tutorials, where the level-end leaderboard plays.
constexpr int kLevel = 6;
// The fourth place's prize in the shipped table: 100 coins, a hint and an undo.
constexpr int kRank = 3;
constexpr int kPrizeCoins = 100;

class PrizeViewEndToEndTest : public testing::GameFixture {
protected:
    static engine::SceneObject* Find(const std::string& path) {
        engine::Scene* main = E().Scenes().GetSceneByName(kMainSceneName);
        return main ? main->Find(path) : nullptr;
    }
    static bool PopupIs(const char* name) {
        auto* popup = System() ? System()->CurrentPopupState() : nullptr;
        return popup && popup->Name() == name;
    }
    // The simulated event ends with the player in place kRank + 1.
    void EndTheEvent() {
        Asset<leaderboards::FakeLeaderboardController>("FakeLeaderboardController")->SetCurrentUserRank(kRank);
        const engine::DateTime later =
            engine::DateTime::FromTicks(engine::DateTime::Now().Ticks() + 8 * engine::DateTime::kTicksPerDay);
        Asset<leaderboards::FakeLeaderboardTimer>("FakeLeaderboardTimer")->clock = [later] { return later; };
    }
    // The lines the prize view shows, "icon amount" each.
    static std::vector<std::string> Lines() {
        std::vector<std::string> out;
        for (engine::SceneObject* line : Find("UI/PrizeViewCanvas/Panel/Lines")->Children())
            if (!line->IsDestroyPending())
                out.push_back(line->FindChild("Icon")->GetComponent<engine::Image>()->sprite + " " +
                              line->FindChild("Amount")->GetComponent<engine::Text>()->text);
        return out;
    }
};

// What a kill at this moment would leave on disk, once the prize reached it:
// the prize still pending with the coins before it, or neither pending nor
// missing from the coins. Empty when that holds.
struct DiskCheck {
    std::filesystem::path folder;
    int coinsBefore = -1;  // the stored coins when the prize was first stored

    std::string KillLeaves() {
        engine::PreferenceStore disk(folder);
        const auto prize = nlohmann::json::parse(disk.GetString(kPrizeKey, "null"), nullptr, false);
        const bool pending = prize.is_object();
        const int coins = std::stoi(disk.GetString("PlayerData_Coins", "0"));
        if (coinsBefore < 0) {
            if (pending) coinsBefore = coins;
            return {};
        }
        const int expected = coinsBefore + (pending ? 0 : kPrizeCoins);
        if (coins == expected) return {};
        return std::string(pending ? "the prize still pending" : "the prize cleared") + " with " +
               std::to_string(coins) + " coins stored, " + std::to_string(expected) + " expected";
    }
};

TEST_F(PrizeViewEndToEndTest, AnEndedEventsPrizeShowsAfterAWinAndIsCreditedOnce) {
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 60 * 20));
    for (const char* level : {"PlayerData_CurrentLevel", "PlayerData_PlayingLevel"})
        Asset<framework::IntVariable>(level)->SetValue(kLevel);
    Asset<framework::IntVariable>("PlayerData_RewardProgress")->SetValue(0);  // no chest this time
    auto* prize = Asset<leaderboards::PrizeVariable>(kPrizeKey);
    auto* coins = Asset<economy::Resource_HardCurrency>("PlayerData_Coins");
    auto* hints = Asset<economy::Resource_SoftCurrency>("PlayerData_Hints");
    auto* undos = Asset<economy::Resource_SoftCurrency>("PlayerData_Undos");
    EndTheEvent();
    ASSERT_TRUE(RunUntil([prize] { return prize->HasPrize(); }, 10));
    EXPECT_EQ(Asset<framework::IntVariable>("PlayerData_LeaderboardRank")->Value(), kRank);
    const int coins0 = coins->Value(), hints0 = hints->Value(), undos0 = undos->Value();

    DiskCheck disk{folder.path()};
    std::string problem;
    const auto watched = [&](const std::function<bool()>& done) {
        return [&, done] {
            if (problem.empty()) problem = disk.KillLeaves();
            return done();
        };
    };
    ASSERT_TRUE(RunUntil(watched([] { return PopupIs("PrizeView"); }), 60 * 120, true))
        << "no prize view; screen " << Screen() << ", level " << PlayingLevel();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"coin +100", "icon_hint +1", "icon_undo +1"}));
    EXPECT_EQ(Find("UI/PrizeViewCanvas/Panel/Medal")->GetComponent<engine::Image>()->sprite, "medal_plain");
    EXPECT_TRUE(Find("UI/PrizeViewCanvas/Panel/Rank4")->GetComponent<engine::Text>()->Enabled());
    EXPECT_FALSE(Find("UI/PrizeViewCanvas/Panel/Rank1")->GetComponent<engine::Text>()->Enabled());

    // The back key takes the prize once the button does (no tap of the
    // autoplayer's left queued).
    auto* collect = Find("UI/PrizeViewCanvas/Panel/CollectButton")->GetComponent<engine::Button>();
    ASSERT_TRUE(RunUntil(watched([collect] { return collect->IsInteractable(); }), 60 * 5));
    player = std::make_unique<AutoPlayer>(E().Loop());
    E().Headless()->InjectBackKey();
    // Back under the win screen, which hands over to the leaderboard at once.
    ASSERT_TRUE(RunUntil(watched([] { return PopupIs("WinScreen") || PopupIs("FakeLeaderboardPopupState"); }), 60));
    ASSERT_TRUE(RunUntil(watched([] {
                             return Screen() == "GameplayState" && !System()->IsFocusedStatePopup() &&
                                    PlayingLevel() == kLevel + 1;
                         }),
                         60 * 30, true))
        << "the win screen did not go on after the prize";
    EXPECT_EQ(problem, "");
    EXPECT_GE(disk.coinsBefore, 0) << "the pending prize never reached the disk";
    EXPECT_EQ(coins->Value(), coins0 + kPrizeCoins);
    EXPECT_EQ(hints->Value(), hints0 + 1);
    EXPECT_EQ(undos->Value(), undos0 + 1);
    EXPECT_FALSE(prize->HasPrize());

    NewProcess();
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 60 * 20));
    EXPECT_EQ(Asset<economy::Resource_HardCurrency>("PlayerData_Coins")->Value(), coins0 + kPrizeCoins);
    EXPECT_FALSE(Asset<leaderboards::PrizeVariable>(kPrizeKey)->HasPrize());
}

}  // namespace
}  // namespace app
