// A player out of hints on a level buys one with coins by pressing the hint
// button, and plays the pour the bought hint shows.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "economy/resources/Resource_HardCurrency.h"
#include "economy/resources/Resource_SoftCurrency.h"
#include "framework/variables/BoolVariable_Configurable.h"
#include "framework/variables/IntVariable_Configurable.h"
#include "gameplay/bottle/BottleDisplay.h"
#include "gameplay/hints/HintDisplayer.h"
#include "gameplay/solver/LevelSolverComponent.h"
#include "gameplay/solver/SolverHelper.h"
#include "monetization/ads/AdsSystem.h"

namespace app {
namespace {

class PowerUpPurchaseEndToEndTest : public testing::GameFixture {
protected:
    static engine::SceneObject* Find(const std::string& path) {
        engine::Scene* main = E().Scenes().GetSceneByName(kMainSceneName);
        return main ? main->Find(path) : nullptr;
    }
    static gameplay::HintDisplayer* Hints() { return Find("Guidance")->GetComponent<gameplay::HintDisplayer>(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) E().Loop().RunFrame();
    }
    // Copies the shown layers of the bottles in play, in controller order, so a grid index is also
    // the index TapBottle takes.
    static gameplay::Grid Live() {
        gameplay::Grid grid;
        for (int i = 0; i < Board()->ActiveBottles(); ++i) grid.push_back(Board()->BottleControllers()[i]->Layers().shown);
        return grid;
    }
    void TapBottle(int index) {
        auto* display = Board()->Owner()->GetComponent<gameplay::BottleDisplay>();
        const engine::Vec3 p = display->GetBottlePosition(*Board()->BottleControllers()[static_cast<size_t>(index)]);
        const engine::Vec2 s = engine::Camera::Main()->WorldToScreen({p.x, p.y});
        player->Tap(s.x, s.y);
        // A few frames let this tap be handled before the next one arrives; a pour needs two
        // separate taps, source then target.
        Frames(3);
    }
    // Presses the hint and plays the pour it shows; false when none shows.
    bool PlayTheHint() {
        // Also false when the button could not be tapped, so callers asserting on the result cover
        // both cases.
        if (!player->TapButton("UI/GameplayCanvas/Safe/BottomBar/HintButton")) return false;
        Frames(3);
        // The solver works across frames. The wait's result is not checked: if no move comes of
        // it, NextMove() below is empty and the method returns false.
        RunUntil([] { return !Find("Guidance")->GetComponent<gameplay::LevelSolverComponent>()->Solver()->IsSolving(); },
                 60 * 8);
        Frames(40);
        const auto move = Hints()->NextMove();
        if (!move) return false;
        // The expected board must be worked out before the taps, since they change the live one.
        // SetMove applies the pour to this copy in place.
        gameplay::Grid expected = Live();
        gameplay::SolverHelper::SetMove(move->Bottle1, move->Bottle2, expected);
        TapBottle(move->Bottle1);
        TapBottle(move->Bottle2);
        // Layers are compared only once the pour has ended; the extra frames let the board settle
        // before the caller presses again.
        RunUntil([] { return AutoPlayer::BoardAtRest(*Board()); }, 600);
        Frames(30);
        // A mismatch is recorded but the method still returns true. ASSERT_EQ would not compile
        // here, because it returns no value from a bool method.
        EXPECT_EQ(Live(), expected) << "the shown pour was played";
        return true;
    }
};

TEST_F(PowerUpPurchaseEndToEndTest, OutOfHintsTheHintButtonBuysOneWithCoinsAndItsPourIsPlayed) {
    constexpr int kLevel = 12, kPrice = 60;
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 600));
    auto* coins = Asset<economy::Resource_HardCurrency>("PlayerData_Coins");
    auto* hints = Asset<economy::Resource_SoftCurrency>("PlayerData_Hints");
    // Price and switch are set here so the sums below do not depend on the configured defaults.
    Asset<framework::IntVariable_Configurable>("CostHints")->SetValue(kPrice);
    Asset<framework::BoolVariable_Configurable>("UseCoinsForPowerUps")->SetValue(true);
    // Enough for exactly one purchase: 75 coins less 60 leaves 15, too few for another.
    coins->SetValue(kPrice + 15);
    hints->SetValue(1);
    for (const char* level : {"PlayerData_CurrentLevel", "PlayerData_PlayingLevel"})
        Asset<framework::IntVariable>(level)->SetValue(kLevel);
    Frames(30);
    ASSERT_TRUE(player->TapButton("UI/MainMenuCanvas/Safe/PlayButton"));
    ASSERT_TRUE(RunUntil([] { return Screen() == "GameplayState" && PlayingLevel() == kLevel && AutoPlayer::BoardAtRest(*Board()); },
                         600));
    Frames(60);
    // Taken before either hint, so a rewarded ad asked for during either press would raise the
    // count.
    const std::size_t adsAsked = Asset<monetization::AdsSystem>("AdsSystem")->rewardedAds.Placements().size();

    // The last hint the player owns.
    ASSERT_TRUE(PlayTheHint());
    // The owned hint goes first, from 1 to 0, and the coins stay at 75. The next press depends on
    // this zero, so it is asserted.
    ASSERT_EQ(hints->Value(), 0);
    EXPECT_EQ(coins->Value(), kPrice + 15);
    // None left: the press buys one with coins and shows it at once.
    ASSERT_TRUE(PlayTheHint());
    EXPECT_EQ(coins->Value(), 15);
    // The purchase adds one hint and showing it spends one, so the count ends where it began.
    EXPECT_EQ(hints->Value(), 0) << "bought and used";
    EXPECT_EQ(Asset<monetization::AdsSystem>("AdsSystem")->rewardedAds.Placements().size(), adsAsked) << "no ad";
    // The coins no longer cover a hint: the button now offers the ad.
    Frames(60);
    engine::SceneObject* ad = Find("UI/GameplayCanvas/Safe/BottomBar/HintButton/Looks/AdBadge");
    // Visibility is judged by opacity, with a little slack below 1, after the frames above have
    // given the button time to change its look.
    EXPECT_GT(ad->GetComponent<engine::Graphic>()->color.a, 0.9f);
}

}  // namespace
}  // namespace app
