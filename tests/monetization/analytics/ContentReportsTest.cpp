/*
 * Drives the content reporters and the collection logger by hand and compares the analytics events
 * that come out, parameter by parameter. The two reporters share the same coins and level
 * variables, filled with 340 and 21, and wait for a raised event or a change of screen;
 * EventsManager is called directly with its own numbers. A reporter has its fields assigned first
 * and is enabled after, then the client is cleared before each trigger so that one trigger can be
 * matched with one event.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../MonetizationFixture.h"
#include "ReporterTestSupport.h"
#include "economy/resources/Resource_HardCurrency.h"
#include "monetization/analytics/reporters/ActionContentInteractEvents.h"
#include "monetization/analytics/reporters/ActionContentSelectEvents.h"
#include "monetization/analytics/reporters/EventsManager.h"
#include "ui/states/UIState.h"
#include "ui/states/UIStatePopup.h"
#include "ui/states/UISystem.h"

namespace monetization {
namespace {

using platform::AnalyticsParams;
using testing::Named;

// Holds the variables both reporters read and a UI system for the screen test; the reporters are
// created in the tests, since the tests need different ones.
class ContentReportsTest : public testing::MonetizationFixture {
protected:
    void Build() override {
        coins = Stored<economy::Resource_HardCurrency>("PlayerData_Coins", "PlayerData_Coins");
        coins->SetValue(340);
        level = Stored<framework::IntVariable>("PlayerData_CurrentLevel", "PlayerData_CurrentLevel");
        level->SetValue(21);
        ui = testing::MakeUiSystem();
    }
    ui::UIState* State(const char* name) { return testing::MakeState(ui, name); }

    economy::Resource_HardCurrency* coins = nullptr;
    framework::IntVariable* level = nullptr;
    ui::UISystem* ui = nullptr;
};

TEST_F(ContentReportsTest, EachInteractionSendsItsParametersInItsOwnOrder) {
    auto* map = Assets().Create<framework::SimpleEvent>("OnSelectedMapLevel");
    auto* bundle = Assets().Create<framework::SimpleEvent>("OnBundleClick");
    auto* tube = Assets().Create<framework::SimpleEvent>("OnSelectBottleTheme");
    auto* theme = Assets().Create<framework::SimpleEvent>("OnSelectBackgroundTheme");
    auto* interact = Assets().Create<ActionContentInteractEvents>("ActionContentInteractEvents");
    interact->currentLevel = level;
    interact->coinsAvailable = coins;
    interact->onSelectedMapLevel = map;
    interact->onBundleClick = bundle;
    interact->onSelectBottleTheme = tube;
    interact->onSelectBackgroundTheme = theme;
    interact->Enable();
    using S = std::string;
    // The expected values are written as long long and std::string because a variant compares
    // equal only when it holds the same alternative. The order inside each list counts too: the
    // first two events end with the action, the two collection events begin with it.
    const std::pair<framework::SimpleEvent*, AnalyticsParams> cases[] = {
        {map, {{"screen", S("progress")}, {"levels_played", 21LL}, {"coins", 340LL}, {"action", S("map_level_click")}}},
        {bundle, {{"screen", S("shop")}, {"levels_played", 21LL}, {"coins", 340LL}, {"action", S("bundle_click")}}},
        {tube,
         {{"action", S("select_collection_tube")}, {"screen", S("collections")}, {"levels_played", 21LL}, {"coins", 340LL}}},
        {theme,
         {{"action", S("select_collection_theme")}, {"screen", S("collections")}, {"levels_played", 21LL}, {"coins", 340LL}}},
    };
    for (const auto& [event, params] : cases) {
        platform::AnalyticsClient::Instance().Clear();
        event->Invoke();
        const auto sent = Events();
        // Stops here on an empty result, before sent[0] would read past its end.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].name, "action_interact_content");
        EXPECT_EQ(sent[0].params, params);
    }
}

TEST_F(ContentReportsTest, SelectingTheFourContentStatesIsReportedAndNothingElse) {
    auto* select = Assets().Create<ActionContentSelectEvents>("ActionContentSelectEvents");
    select->currentLevel = level;
    select->coinsAvailable = coins;
    select->mapState = State("MapState");
    select->themesState = State("CollectionState");
    select->shopState = State("ShopState");
    select->leaderboardState = State("LeaderboardState");
    select->uiSystem = ui;
    select->Enable();
    // This screen is given to no field of the reporter, so entering it between two reported
    // screens must send nothing.
    auto* gameplay = State("GameplayState");
    const std::pair<ui::UIStateBase*, const char*> cases[] = {
        {select->mapState, "progress"}, {gameplay, nullptr},       {select->themesState, "collections"},
        {select->shopState, "shop"},    {select->leaderboardState, "leaderboard"},
    };
    for (const auto& [state, screen] : cases) {
        SCOPED_TRACE(state->Name());
        platform::AnalyticsClient::Instance().Clear();
        ui->ChangeState(state);
        const auto sent = Named("action_select_content");
        // A null screen marks the silent case, and the continue also keeps null away from
        // std::string(screen) below, which would be undefined.
        if (!screen) {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].params,
                  (AnalyticsParams{{"screen", std::string(screen)}, {"levels_played", 21LL}, {"coins", 340LL}}));
    }
}

TEST_F(ContentReportsTest, CollectionChoicesAreLoggedAndSent) {
    EventsManager manager;
    manager.BackgroundSet(12, 3, "Autumn");
    manager.BottleModelSet(13, 5, "Classic");
    // Level-0 messages reach the crash log only.
    const auto logged = [&](const std::string& text) {
        // Searches for a part of a line, so whatever a line carries around the text does not
        // matter.
        return std::any_of(log.crash.begin(), log.crash.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(logged(R"(Background Set{"level":12,"background_id":3,"theme_set":"Autumn"})"));
    EXPECT_TRUE(logged(R"(Bottle Model Set{"level":13,"bottle_model_set_id":5,"theme_set":"Classic"})"));
    const auto sent = Events();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].name, "background_set");
    // The level is the 12 passed to BackgroundSet(), not the 21 in the fixture's variable.
    EXPECT_EQ(sent[0].params, (AnalyticsParams{{"level", 12LL}, {"background_id", 3LL}, {"theme_set", std::string("Autumn")}}));
    EXPECT_EQ(sent[1].name, "bottlemodel_set");
    EXPECT_EQ(sent[1].params,
              (AnalyticsParams{{"level", 13LL}, {"bottle_model_set_id", 5LL}, {"theme_set", std::string("Classic")}}));
}

}  // namespace
}  // namespace monetization
