/*
 * Checks where the player lands after a jump, which progress event goes out, and when the board
 * must stay as it was. The usual path is to build a board and start an event, install a jump
 * table, call one of the controller's update methods, then read the store's rank and the analytics
 * client. Rounds of a looped test share that client, the store and the controller's switches, so
 * they clear or restore them around the call. Place 0 is the top, so a positive jump is
 * subtracted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>

#include "LeaderboardFixture.h"
#include "framework/runtime/LogCapture.h"

namespace leaderboards {
namespace {

using testing::LeaderboardFixture;

// Makes one table row: it holds positions from lo up to but not including hi, and its jump is
// drawn from the r0, r1 pair. Band(0, 100, 4, 4) takes 30 to 26.
PositionsData Band(int lo, int hi, int r0, int r1) { return PositionsData({lo, hi}, {r0, r1}); }

// std::get throws when the variant holds another type, so this also checks that the value was sent
// as a long long.
long long Int(const platform::AnalyticsValue& v) { return std::get<long long>(v); }

class FakeLeaderboardControllerTest : public LeaderboardFixture {
protected:
    // A board of 50 real players (S = 50) with the player put at `position`,
    // and a running 7-day event half a second old.
    void Board(int position) {
        Build(50);
        controller->SetCurrentUserRank(position);
        ASSERT_EQ(store->CurrentUserRank(), position);
        // With the flag and the id cleared, the next Check starts a fresh event and takes the id
        // from 0 to 1, whatever an earlier round left; ExpectProgress relies on that 1.
        timer->eventStarted->SetValue(false);
        timer->eventId->SetValue(0);
        timer->Check();
        // The second Check measures the event half a second on: 7 days less 0.5 s is the
        // 6.23:59:59.5000000 expected in time_left.
        now = now.AddSeconds(0.5);
        timer->Check();
        controller->currentLevel->SetValue(12);
        controller->playingLevel->SetValue(12);
    }
    static std::size_t ErrorLines(const framework::testing::LogCapture& log) {
        return static_cast<std::size_t>(std::count_if(log.crash.begin(), log.crash.end(), [](const std::string& l) {
            return l.find(FakeLeaderboardController::INVALID_POSITION_ERROR_MESSAGE) != std::string::npos;
        }));
    }
    // The one "leaderboard_progress" event: its parameter names in order, its
    // positions, and its other values as they were sent.
    void ExpectProgress(int start, int end) {
        const auto events = Events(FakeLeaderboardController::kProgressEvent);
        ASSERT_EQ(events.size(), 1u);
        const auto& p = events[0].params;
        ASSERT_EQ(p.size(), 5u);
        const std::vector<std::string> names{"start_position", "end_position", "time_left", "event_id", "user_level"};
        for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(p[i].first, names[i]);
        EXPECT_EQ(Int(p[0].second), start);
        EXPECT_EQ(Int(p[1].second), end);
        EXPECT_EQ(std::get<std::string>(p[2].second), "6.23:59:59.5000000");
        EXPECT_EQ(Int(p[3].second), 1);
        EXPECT_EQ(Int(p[4].second), 12);
    }
};

TEST_F(FakeLeaderboardControllerTest, TheJumpIsDrawnFromTheBandThatHoldsThePosition) {
    struct Case {
        const char* name;
        PositionsTable table;
        int start;
        int expectedEnd;
    };
    // The end is the start less the jump, held at 0. In the overlap case all three rows hold 10,
    // and the middle one gives 10 - 2 = 8, where the first would give 9 and the last 5. No row
    // holds 30, so the last row's 6 gives 24.
    const std::vector<Case> cases{
        {"the first place stays first", {Band(0, 3, 1, 3), Band(0, 100, 5, 9)}, 0, 0},
        {"band [0, 3) with [2, 2] takes 2 to 0", {Band(0, 3, 2, 2), Band(0, 100, 0, 1)}, 2, 0},
        {"a jump beyond the top clamps at 0", {Band(0, 10, 8, 8), Band(0, 100, 0, 1)}, 5, 0},
        {"one band always applies, its interval untested", {Band(40, 50, 3, 3)}, 10, 7},
        {"overlapping bands: the latest before the last wins", {Band(0, 20, 1, 1), Band(5, 20, 2, 2), Band(0, 100, 5, 5)}, 10, 8},
        {"no band holds the position: the last band", {Band(0, 5, 1, 1), Band(0, 1, 6, 6)}, 30, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board(c.start);
        SetJumpTable(c.table);
        platform::AnalyticsClient::Instance().Clear();
        controller->UpdateCurrentPlayer();
        ExpectProgress(c.start, c.expectedEnd);
        EXPECT_EQ(store->CurrentUserRank(), c.expectedEnd);
        EXPECT_EQ(controller->NewPosition(), c.expectedEnd);
        store->cachingInitialized->SetValue(false);
        store->Reset();
    }
}

TEST_F(FakeLeaderboardControllerTest, WrongRangesAreCorrectedInTheTableOnce) {
    Board(10);
    // Both ends are negative, which is not allowed here, so each is replaced: the pair becomes {0,
    // 1}, which is expected to draw 0 and leave 10 at 10.
    SetJumpTable({Band(0, 100, -2, -5)});
    framework::testing::LogCapture log;
    controller->UpdateCurrentPlayer();
    ExpectProgress(10, 10);
    EXPECT_EQ(ErrorLines(log), 2u) << "one line for r0, one for r1";
    EXPECT_EQ((*controller->positionsData->Table())[0].leaderboardPositionRange, (std::vector<int>{0, 1}));
    controller->UpdateCurrentPlayer();
    EXPECT_EQ(ErrorLines(log), 2u) << "the corrected table no longer triggers it";
    EXPECT_EQ(store->CurrentUserRank(), 10);
    EXPECT_TRUE(std::none_of(log.console.begin(), log.console.end(), [](const std::string& l) {
        return l.find(FakeLeaderboardController::INVALID_POSITION_ERROR_MESSAGE) != std::string::npos;
    })) << "crash log only";
}

TEST_F(FakeLeaderboardControllerTest, WithNegativesAllowedAJumpCanDropThePlayer) {
    // Without this switch negative ranges are corrected in the table, as the test above shows, and
    // no drop could happen.
    controller->allowReceivingNegativeValuesFromJsonRank = true;
    // The draw is random, so the targets of twelve rounds are gathered, and both 13 and 14 must
    // have come up by the end.
    std::set<long long> targets;
    for (int round = 0; round < 12; ++round) {
        Board(10);
        SetJumpTable({Band(0, 100, -3, -1)});
        platform::AnalyticsClient::Instance().Clear();
        controller->UpdateCurrentPlayer();
        const auto events = Events(FakeLeaderboardController::kProgressEvent);
        ASSERT_EQ(events.size(), 1u);
        // Parameter 1 is end_position. For a target of 13, the entry there slides up to 12 once
        // the player leaves 10; the player ties it and takes its place, so the rank is 12 while
        // the event says 13.
        const long long target = Int(events[0].params[1].second);
        targets.insert(target);
        // Taking the score of the entry at the target, the player ties it and,
        // having left its place above, lands one short of it.
        EXPECT_EQ(store->CurrentUserRank(), target - 1);
        EXPECT_EQ((*controller->positionsData->Table())[0].leaderboardPositionRange, (std::vector<int>{-3, -1}))
            << "the table keeps its values";
        store->cachingInitialized->SetValue(false);
        store->Reset();
    }
    EXPECT_EQ(targets, (std::set<long long>{13, 14})) << "a drop of 3 or 4 places";
}

TEST_F(FakeLeaderboardControllerTest, OnlyANewlyWonNonTutorialLevelMovesThePlayer) {
    struct Case {
        const char* name;
        int playing, current;
        bool fake, levelEnd;
        bool moves;
    };
    // A move needs the played level to equal the current one, a level past the tutorial, and both
    // board switches on; each losing row breaks one of these. Level 2 matches the current level
    // and still counts as tutorial.
    const std::vector<Case> cases{
        {"the newest level", 12, 12, true, true, true},
        {"a replay", 11, 12, true, true, false},
        {"a tutorial level", 2, 2, true, true, false},
        {"the simulated board off", 12, 12, false, true, false},
        {"the level-end board off", 12, 12, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board(30);
        SetJumpTable({Band(0, 100, 4, 4)});
        controller->playingLevel->SetValue(c.playing);
        controller->currentLevel->SetValue(c.current);
        controller->isFakeLeaderboard->SetValue(c.fake);
        controller->showLevelEndLeaderboard->SetValue(c.levelEnd);
        platform::AnalyticsClient::Instance().Clear();
        int animations = 0;
        controller->onActivateLeaderboardAnimator->Subscribe([&] { ++animations; });
        const std::string before = store->entries->Serialized_Save();

        controller->PrepareLeaderboard();
        const auto events = Events(FakeLeaderboardController::kProgressEvent);
        ASSERT_EQ(events.size(), c.moves ? 1u : 0u);
        // The gains may tie opponents at the target; the player lands on the first of them.
        if (c.moves) {
            EXPECT_EQ(Int(events[0].params[1].second), 26);
        }
        // A moved player aims for 26 but may rise past tied opponents, so 20 to 26 is accepted;
        // for an unmoved one both limits are 30.
        EXPECT_LE(store->CurrentUserRank(), c.moves ? 26 : 30);
        EXPECT_GE(store->CurrentUserRank(), c.moves ? 20 : 30);
        EXPECT_EQ(animations, c.moves ? 1 : 0);
        if (!c.moves) {
            EXPECT_EQ(store->entries->Serialized_Save(), before);
        }
        if (c.moves) {
            EXPECT_EQ(controller->OldPosition(), 30);
            EXPECT_EQ(controller->NewPosition(), store->CurrentUserRank());
            EXPECT_TRUE(store->entries->IsDirty()) << "the moved list goes out with the next save";
            ASSERT_EQ(store->DataCopy().size(), store->Entries().size());
            EXPECT_EQ(store->DataCopy()[30].isNpc, false) << "the snapshot shows the player before its jump";
        }
        // The listener holds this round's counter by reference, so it must be removed before the
        // counter goes out of scope. Board does not set the two switches, hence their return to
        // true.
        controller->onActivateLeaderboardAnimator->EventHappen().RemoveAllListeners();
        controller->isFakeLeaderboard->SetValue(true);
        controller->showLevelEndLeaderboard->SetValue(true);
        store->cachingInitialized->SetValue(false);
        store->Reset();
    }
}

TEST_F(FakeLeaderboardControllerTest, GainsReorderOnlyTheOpponentsAndNeverOverflow) {
    Board(20);
    // Five points under the limit, so that the gains of 30 rounds reach past INT_MAX and the final
    // check can see the clamp.
    const int top = INT_MAX - 5;
    store->Entries()[0]->score = top;
    for (int round = 0; round < 30; ++round) {
        controller->UpdateUsersScores();
        ASSERT_EQ(store->CurrentUserRank(), 20) << "round " << round;
        const auto& list = store->Entries();
        for (std::size_t i = list.size() - FakeLeaderboardCaching::EXTRA_USERS; i < list.size(); ++i)
            ASSERT_EQ(list[i]->score, INT_MIN) << "placeholders stay last";
        ASSERT_GE(list[0]->score, top);
        for (std::size_t i = 1; i < list.size(); ++i) ASSERT_LE(list[i]->score, list[i - 1]->score);
    }
    EXPECT_EQ(store->Entries()[0]->score, INT_MAX) << "clamped, not wrapped";
    EXPECT_EQ(controller->OldPosition(), 20);
}

TEST_F(FakeLeaderboardControllerTest, PuttingThePlayerAtAPositionCapsAtTheLastRealPlace) {
    Build(50);
    struct Case {
        int asked, expected;
    };
    for (const Case& c : std::vector<Case>{{10, 10}, {3, 3}, {40, 40}, {500, 49}, {-4, 0}, {0, 0}}) {
        controller->SetCurrentUserRank(c.asked);
        EXPECT_EQ(store->CurrentUserRank(), c.expected) << "asked " << c.asked;
        EXPECT_EQ(store->Entries()[static_cast<std::size_t>(c.expected)].get(), store->CurrentUser());
    }
    // Opponents tied across the place asked for: the player still lands on it.
    for (int tied : {7, INT_MAX}) {
        // INT_MIN marks the placeholders, which keep it so that they stay behind the real players.
        // Scores are written directly here, so RefreshRanks follows before ranks are used.
        for (const auto& e : store->Entries())
            if (e->isNpc && e->score != INT_MIN) e->score = tied;
        store->RefreshRanks();
        for (int asked : {25, 1, 48, 0, 49}) {
            controller->SetCurrentUserRank(asked);
            EXPECT_EQ(store->CurrentUserRank(), asked) << "all opponents at " << tied;
            for (std::size_t i = 1; i < store->Entries().size(); ++i)
                EXPECT_LE(store->Entries()[i]->score, store->Entries()[i - 1]->score);
        }
    }
}

TEST_F(FakeLeaderboardControllerTest, AGivenJumpAndTheRangeLookupFollowTheTable) {
    Board(30);
    // All three rows hold 30. The lookup returns the first, {2, 3}, unlike a drawn jump, which
    // takes the latest row before the last and would use {7, 9} here.
    SetJumpTable({Band(0, 40, 2, 3), Band(20, 40, 7, 9), Band(0, 100, 1, 1)});
    ASSERT_TRUE(controller->GetRangeAtPosition(30).has_value());
    EXPECT_EQ(*controller->GetRangeAtPosition(30), (std::array<int, 2>{2, 3})) << "the first band holding it";
    EXPECT_FALSE(controller->GetRangeAtPosition(100).has_value());
    controller->UpdateCurrentPlayer(5);
    EXPECT_EQ(store->CurrentUserRank(), 25);
    // The target is held at the last real place, 49; leaving 25 shifts that entry up to 48, where
    // the player ties it.
    controller->UpdateCurrentPlayer(-100);
    EXPECT_EQ(store->CurrentUserRank(), 48) << "tied with the last, having left its place above";
    controller->UpdateCurrentPlayer(100);
    EXPECT_EQ(store->CurrentUserRank(), 0);
    EXPECT_TRUE(Events(FakeLeaderboardController::kProgressEvent).empty()) << "a given jump sends nothing";
}

}  // namespace
}  // namespace leaderboards
