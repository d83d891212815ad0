// The simulated board's screen: its states, what the rows, the pinned row
// and the top-player displays show, and the menu and level-end openings.

#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "leaderboards/simulated/UI_LeaderboardBehaviourEnhanced.h"
#include "ui/states/UIState.h"
#include "ui/states/UIStatePopup.h"
#include "ui/states/UISystem.h"

namespace leaderboards::testing {
namespace {

using State = FakeUiLeaderboard::LeaderboardState;

class FakeUiLeaderboardTest : public BoardFixture {};

TEST_F(FakeUiLeaderboardTest, AStoreNotReadyGivesError) {
    EXPECT_EQ(board->State(), State::Uninitialized);
    board->Initialize();
    Frames(1);
    EXPECT_EQ(board->State(), State::Error);
    EXPECT_EQ(board->leaderboardState->Value(), static_cast<int>(State::Error));
}

TEST_F(FakeUiLeaderboardTest, EachStateShowsOnlyItsOwnPartsAndRunsItsActions) {
    auto* loading = root->AddComponent<engine::CanvasGroup>();
    auto* players = view->Owner()->AddComponent<engine::CanvasGroup>();
    board->states = {{State::Loading, loading}, {State::Players, players}};
    std::vector<std::string> ran;
    board->events = {{State::Players, [&] { ran.push_back("players"); }}, {State::Error, [&] { ran.push_back("error"); }}};
    ShowWithPlayerAt(30, 12);
    EXPECT_EQ(players->alpha, 1.f);
    EXPECT_TRUE(players->blocksRaycasts);
    EXPECT_EQ(loading->alpha, 0.f);
    EXPECT_FALSE(loading->interactable);
    EXPECT_EQ(ran, std::vector<std::string>{"players"});
}

// The menu's opening re-ranks and snapshots again; the level end's shows
// the snapshot from before the jump.
TEST_F(FakeUiLeaderboardTest, OnlyTheMenuOpeningReranksAndSnapshotsAgain) {
    auto* system = Make<ui::UISystem>("UISystem");
    auto* screen = Make<ui::UIState>("BoardScreen");
    auto* popup = Make<ui::UIStatePopup>("BoardPopup");
    screen->SetSystem(system);
    popup->SetSystem(system);
    auto* endScreen = Make<framework::BoolVariable>("IsEndScreen");
    auto* isFake = Make<framework::BoolVariable_Configurable>("IsFakeBoard");
    isFake->SetValue(true);
    root->SetActive(false);
    auto* viewPart = root->AddComponent<UI_LeaderboardBehaviourEnhanced>();
    viewPart->uiSystem = system;
    viewPart->leaderboardNormalState = screen;
    viewPart->leaderboardPopupState = popup;
    viewPart->activeStates = {screen, popup};
    viewPart->isEndScreenLeaderboard = endScreen;
    viewPart->isFakeLeaderboard = isFake;
    viewPart->fakeLeaderboardController = board;
    root->SetActive(true);
    Frames(1);

    struct Case {
        const char* name;
        bool levelEnd;
        bool reranked;
    };
    for (const Case& c : {Case{"level end", true, false}, Case{"menu", false, true}}) {
        SCOPED_TRACE(c.name);
        Build(30);
        store->CopyData();
        // An opponent overtakes the leader after the snapshot.
        const std::string overtaker = store->Entries()[3]->name;
        store->Entries()[3]->score = store->Entries()[0]->score + 100;
        endScreen->SetValue(c.levelEnd);
        Frames(1);  // variables notify at the dispatcher's next drain
        EXPECT_EQ(viewPart->activeStates.front(), c.levelEnd ? static_cast<ui::UIStateBase*>(popup) : screen);
        viewPart->OnOpened();
        Frames(2);
        ASSERT_EQ(board->State(), State::Players);
        EXPECT_EQ(store->DataCopy()[0].name == overtaker, c.reranked);
        EXPECT_EQ(RowShowing(1)->PlayerName()->text == overtaker, c.reranked);
    }
    // The online content is not in this build: switched to it, the
    // simulated one stays Uninitialized.
    isFake->SetValue(false);
    viewPart->OnOpened();
    EXPECT_EQ(board->State(), State::Uninitialized);
}

TEST_F(FakeUiLeaderboardTest, RowsShowTheirPositionsIconsFramesAndFlags) {
    ShowWithPlayerAt(30, 4);
    struct Case {
        int rank;       // 0-based position shown
        int icon;       // the one active icon
        std::string text;
        std::string frame;
    };
    const Case cases[] = {
        {0, 0, "1", "frame_first"}, {1, 1, "2", "frame_second"}, {2, 2, "3", "frame_rest"},
        {3, 3, "4", "frame_rest"},  {8, 3, "9", "frame_rest"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        FakeLeaderboardRow* row = RowShowing(c.rank + 1);
        ASSERT_NE(row, nullptr);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(row->RankIcons()[i]->ActiveSelf(), i == c.icon) << i;
        EXPECT_EQ(row->LowerRankText()->text, c.text);
        EXPECT_EQ(row->FlagHolder()->sprite, c.frame);
        EXPECT_EQ(row->Score()->text, std::to_string(store->DataCopy()[c.rank].score));
        // Only the player's row is highlighted outside the level end.
        EXPECT_EQ(row->Background()->sprite, c.rank == 4 ? "row_highlight" : "row_back");
    }
    // Every opponent comes from Germany, the one flag there is a sprite of.
    EXPECT_EQ(RowShowing(2)->Flag()->sprite, "flag_DE");
    EXPECT_EQ(RowShowing(2)->flagCode->text, "DE");
    // The pinned row shows the player.
    EXPECT_EQ(pinned->lowerRankText->text, "5");
    EXPECT_TRUE(pinned->rankIcons[3]->ActiveSelf());
    EXPECT_EQ(pinned->score->text, std::to_string(Player().score));
}

TEST_F(FakeUiLeaderboardTest, FlagsThatAreNoSpriteOrNoCodeShowTheDefault) {
    ShowWithPlayerAt(30, 4);
    FakeLeaderboardRow* row = RowShowing(3);
    FakeUserData entry = store->DataCopy()[2];
    for (const char* code : {"QQ", "../x", "D", "", "D E"}) {
        SCOPED_TRACE(code);
        entry.countryCode = "DE";
        row->UpdateUIElements(entry);
        ASSERT_EQ(row->Flag()->sprite, "flag_DE");
        entry.countryCode = code;
        row->UpdateUIElements(entry);
        EXPECT_EQ(row->Flag()->sprite, "flag_default");
        EXPECT_EQ(row->flagCode->text, "");
    }
}

TEST_F(FakeUiLeaderboardTest, ARowIndexOutsideTheListChangesNothingButTheHighlight) {
    ShowWithPlayerAt(30, 4);
    FakeLeaderboardRow* row = RowShowing(5);
    ASSERT_EQ(row->Background()->sprite, "row_highlight");
    const std::string name = row->PlayerName()->text;
    const int count = scroll->TotalNumberOfElements();
    for (int index : {count, count + 3, -1}) {
        row->Initialize(index);
        EXPECT_EQ(row->Index(), index);
        EXPECT_EQ(row->PlayerName()->text, name);
        EXPECT_EQ(row->LowerRankText()->text, "5");
        EXPECT_EQ(row->Background()->sprite, "row_back");
    }
}

TEST_F(FakeUiLeaderboardTest, AMissingTopEntryGivesError) {
    ShowWithPlayerAt(30, 4);
    displayers[2]->rank = 100000;
    board->Initialize();
    Frames(1);
    EXPECT_EQ(board->State(), State::Error);
}

// A leader whose name had to be cut is not animated again at a level end;
// a new leader is, and ends up showing its cut name.
TEST_F(FakeUiLeaderboardTest, TheLeaderDisplayAnimatesOnlyForANewLeader) {
    Build(30);
    store->Entries()[0]->name = "AVeryLongLeaderName";
    store->CopyData();
    board->Initialize();
    Frames(2);
    FakeUserDisplayer* leader = displayers[0];
    engine::Text* text = leader->usernameText.Get();
    ASSERT_EQ(text->text, "AVeryLongLe.");  // 60 units at 5 a character: eleven and the "."
    const int tweens = engine::TweenManager::Main().ActiveCount();
    onLeadersUpdate->Invoke();
    EXPECT_EQ(engine::TweenManager::Main().ActiveCount(), tweens);
    EXPECT_EQ(text->color.a, 1.f);

    store->Entries()[0]->name = "AnotherLongLeader";
    store->CopyData();
    onLeadersUpdate->Invoke();
    Seconds(FakeUserDisplayer::UPDATE_DURATION * 0.5);
    EXPECT_LT(text->color.a, 1.f);
    Seconds(FakeUserDisplayer::UPDATE_DURATION * 2 + 0.05);
    EXPECT_EQ(text->text, "AnotherLong.");
    EXPECT_FLOAT_EQ(text->color.a, 1.f);
    const int after = engine::TweenManager::Main().ActiveCount();
    onLeadersUpdate->Invoke();
    EXPECT_EQ(engine::TweenManager::Main().ActiveCount(), after);
}

}  // namespace
}  // namespace leaderboards::testing
