// The simulated leaderboard in the running game: the menu's bottom-bar entry
// opens it re-ranked with its players shown (top three, the pinned player
// row, the time left), the content-selection report names it, and the back
// key and the autoplayer lead home.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/gui/Text.h"
#include "leaderboards/simulated/FakeLeaderboardCaching.h"
#include "leaderboards/simulated/FakeUiLeaderboard.h"
#include "platform/AnalyticsClient.h"

namespace app {
namespace {

using leaderboards::FakeUiLeaderboard;

class LeaderboardEndToEndTest : public testing::GameFixture {
protected:
    static constexpr const char* kCanvas = "UI/LeaderboardCanvas";
    static engine::SceneObject* Object(const std::string& path) {
        engine::Scene* main = E().Scenes().GetSceneByName(kMainSceneName);
        return main ? main->Find(path) : nullptr;
    }
    static std::string TextAt(const std::string& path) {
        engine::SceneObject* o = Object(std::string(kCanvas) + "/Safe/" + path);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<missing " + path + ">";
    }
    static FakeUiLeaderboard* Board() { return Object(kCanvas)->GetComponent<FakeUiLeaderboard>(); }
    static leaderboards::FakeLeaderboardCaching* Store() {
        return Asset<leaderboards::FakeLeaderboardCaching>("FakeLeaderboardCaching");
    }
    void OpenFromMenu() {
        ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState" && !System()->IsFocusedStatePopup(); }, 60 * 30));
        // Past the menu's opening transition, which takes no taps.
        RunUntil([] { return false; }, 60);
        ASSERT_TRUE(player->TapButton("UI/MainMenuCanvas/Safe/NavBar/NavLeaderboard"));
        ASSERT_TRUE(RunUntil([] { return Screen() == "FakeLeaderboardState" && Board()->State() == FakeUiLeaderboard::LeaderboardState::Players; },
                             60 * 5))
            << Screen() << " " << static_cast<int>(Board()->State());
    }
};

TEST_F(LeaderboardEndToEndTest, TheMenuEntryOpensTheRerankedBoardAndTheBackKeyLeadsHome) {
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState" && Store()->IsInitialized(); }, 60 * 30));
    leaderboards::FakeLeaderboardCaching* store = Store();
    // An opponent overtakes the leader without a new snapshot: the menu's
    // opening re-ranks and snapshots again.
    const std::string second = store->Entries()[1]->name;
    store->Entries()[1]->score = store->Entries()[0]->score + 1000;
    platform::AnalyticsClient::Instance().Clear();
    ASSERT_NO_FATAL_FAILURE(OpenFromMenu());
    EXPECT_EQ(store->DataCopy()[0].name, second);
    EXPECT_EQ(store->DataCopy()[0].rank, 0);
    EXPECT_EQ(TextAt("Players/Top/Place1/Name").substr(0, 3), second.substr(0, 3));

    const leaderboards::FakeUserData& me = *store->CurrentUser();
    EXPECT_EQ(TextAt("Players/CurrentPlayer/RankGeneral/Text"), std::to_string(me.rank + 1));
    EXPECT_EQ(TextAt("Players/CurrentPlayer/Score"), std::to_string(me.score));
    EXPECT_FALSE(TextAt("Players/CurrentPlayer/Name").empty());
    EXPECT_FALSE(TextAt("Header/TimeLeft").empty());
    // The list's first row shows the new leader with the first medal.
    EXPECT_TRUE(Object(std::string(kCanvas) + "/Safe/Players/List/Content/Row/Rank1")->ActiveSelf());

    int reports = 0;
    for (const auto& e : platform::AnalyticsClient::Instance().Events())
        if (e.name == "action_select_content")
            for (const auto& [key, value] : e.params)
                if (key == "screen" && std::get<std::string>(value) == "leaderboard") ++reports;
    EXPECT_EQ(reports, 1);

    E().Headless()->InjectBackKey();
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 60));
}

TEST_F(LeaderboardEndToEndTest, TheAutoplayerLeavesTheBoardForTheMenu) {
    ASSERT_NO_FATAL_FAILURE(OpenFromMenu());
    player->pourBudget = 0;
    ASSERT_TRUE(RunUntil([] { return Screen() != "FakeLeaderboardState"; }, 60 * 5, true));
    EXPECT_EQ(Screen(), "MainMenuState");
}

}  // namespace
}  // namespace app
