// The row animation of the simulated board's level-end showing, on ten
// pooled rows showing ranks 1 to 10 (0-based 0 to 9).

#include <gtest/gtest.h>

#include "BoardFixture.h"

namespace leaderboards::testing {
namespace {

// Prepare brings the board to the moment when the copy is lifted and ready, and Settle lands it.
// Two ways of counting meet here: `from`, `to` and the indexes into Rows() start at 0, while
// RowShowing, startY and NameAt start at 1, so a `to` of 4 lands at startY[5].
class FakeLeaderboardAnimatorHelperTest : public BoardFixture {
protected:
    // The player shown at 0-based `from`, the store already at `to`; the
    // conductor's steps up to the settling.
    void Prepare(int from, int to) {
        ASSERT_NO_FATAL_FAILURE(ShowWithPlayerAt(40, from));
        ASSERT_EQ(Rows().size(), static_cast<std::size_t>(kRows));
        oldEntry = store->DataCopy()[static_cast<std::size_t>(from)];
        // oldEntry has to be read before this call, by the old index, while the player still
        // stands there. Both entries are copies by value, so later changes in the store do not
        // reach them.
        controller->SetCurrentUserRank(to);
        newEntry = *store->CurrentUser();
        ASSERT_EQ(newEntry.rank, to);
        // The resting heights are taken before the copy is lifted, so the tests can ask for exact
        // equality with them after the slide. Element 0 stays unused.
        for (int r = 1; r <= kRows; ++r) startY[r] = Y(RowShowing(r));
        helper->ToggleRowFaders(0.f);
        helper->ToggleRowFaders(1.f);
        helper->InitializeCopyTemplate(oldEntry);
        helper->DoExtractionAnimation({});
        Frames(20);
    }
    void Settle() {
        // The counter shows that the completion runs exactly once, and whether it came within the
        // call or some frames later.
        helper->DoRetractionAnimation(oldEntry, newEntry, [this] { ++callbacks; });
    }
    // The users the store now holds at 1-based `rank`.
    std::string NameAt(int rank) const { return store->Entries()[static_cast<std::size_t>(rank - 1)]->name; }

    FakeUserData oldEntry, newEntry;
    float startY[kRows + 1] = {};
    int callbacks = 0;
};

// The player goes from sixth to fifth place. The rows showing 5 to 9 slide down to places 6 to 10,
// and the row that showed 10 is used again at place 5, so no new row is needed.
TEST_F(FakeLeaderboardAnimatorHelperTest, AOnePlaceClimbSlidesTheRowsBelowAndRecyclesTheBottomRow) {
    ASSERT_NO_FATAL_FAILURE(Prepare(5, 4));
    ASSERT_TRUE(copyRow->Owner()->ActiveSelf());
    FakeLeaderboardRow* bottom = RowShowing(10);
    std::vector<FakeLeaderboardRow*> slid;
    // These rows are picked out before the settling, because RowShowing goes by the shown rank and
    // those ranks change on the way: slid[0] shows 5 now and 6 afterwards.
    for (int r = 5; r <= 9; ++r) slid.push_back(RowShowing(r));
    int leaders = 0;
    onLeadersUpdate->Subscribe(framework::Listener<>([&] { ++leaders; }));
    Settle();
    // No travel (4 is not below floor(10 / 2) - 1): the bottom row is at the
    // landing place at once, with the player and the highlight.
    EXPECT_EQ(Y(bottom), startY[5]);
    EXPECT_EQ(bottom->PlayerName()->text, Player().name);
    EXPECT_EQ(bottom->Background()->sprite, "row_highlight");
    Seconds(0.1);
    EXPECT_LT(Y(slid[0]), startY[5]);
    EXPECT_GT(Y(slid[0]), startY[6]);
    // A quarter of a second in total ends the slide. The heights are compared for equality, so a
    // row must stop exactly on the old resting place.
    Seconds(0.15);
    for (std::size_t i = 0; i < slid.size(); ++i) {
        const int shown = static_cast<int>(i) + 6;
        SCOPED_TRACE(shown);
        EXPECT_EQ(Y(slid[i]), startY[shown]);
        EXPECT_EQ(slid[i]->LowerRankText()->text, std::to_string(shown));
        EXPECT_EQ(slid[i]->PlayerName()->text, NameAt(shown));
    }
    EXPECT_EQ(bottom->LowerRankText()->text, "5");
    // Rows above the landing place stay; the list now runs top to bottom.
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(Y(RowShowing(r)), startY[r]);
    for (std::size_t i = 0; i < Rows().size(); ++i) EXPECT_EQ(Rows()[i]->Index(), static_cast<int>(i));
    EXPECT_TRUE(climb->IsPlaying());
    EXPECT_TRUE(punch->IsPlaying());
    Seconds(0.3);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(leaders, 1);
    EXPECT_FALSE(copyRow->Owner()->ActiveSelf());
    EXPECT_EQ(helper->NewRow(), nullptr);
    EXPECT_EQ(store->DataCopy()[4].name, Player().name);
    EXPECT_EQ(pinned->lowerRankText->text, "5");
}

// A target of 2 is below floor(10 / 2) - 1 = 4, so the copy first travels to the third place while
// the rows wait. It is still under way at 0.5 s, has landed by 0.8 s, and the callback has run by
// 1.3 s.
TEST_F(FakeLeaderboardAnimatorHelperTest, AClimbIntoTheTopRowsTravelsFirstAndPlaysParticles) {
    ASSERT_NO_FATAL_FAILURE(Prepare(6, 2));
    auto* copyRect = copyRow->GetComponent<engine::RectTransform>();
    FakeLeaderboardRow* bottom = RowShowing(10);
    Settle();
    Seconds(0.5);
    // Still on its way: nothing has made room yet.
    EXPECT_NE(copyRect->AnchoredPosition().y, startY[3]);
    EXPECT_NE(Y(bottom), startY[3]);
    EXPECT_FALSE(climb->IsPlaying());
    Seconds(0.3);
    EXPECT_EQ(copyRect->AnchoredPosition().y, startY[3]);
    EXPECT_EQ(Y(bottom), startY[3]);
    EXPECT_TRUE(climb->IsPlaying());
    Seconds(0.5);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(RowShowing(3), bottom);
    EXPECT_EQ(RowShowing(4)->PlayerName()->text, NameAt(4));
}

// With 6 as old and new rank there is no travel, since 6 is not below 4. The bottom row takes
// place 7 before a frame passes, and the row that stood there slides to place 8.
TEST_F(FakeLeaderboardAnimatorHelperTest, AnUnchangedRankStillRecyclesTheBottomRowWithoutParticles) {
    ASSERT_NO_FATAL_FAILURE(Prepare(6, 6));
    FakeLeaderboardRow* bottom = RowShowing(10);
    FakeLeaderboardRow* landing = RowShowing(7);
    Settle();
    EXPECT_EQ(Y(bottom), startY[7]);
    Seconds(0.6);
    EXPECT_EQ(Y(landing), startY[8]);
    EXPECT_EQ(landing->LowerRankText()->text, "8");
    EXPECT_EQ(bottom->LowerRankText()->text, "7");
    EXPECT_FALSE(climb->IsPlaying());
    EXPECT_EQ(callbacks, 1);
}

// Rank 30 lies outside the ten rows, so there is nowhere to land. The callback runs inside the
// call, and the snapshot and the leaders event are still brought up to date. The half second
// afterwards shows that no second callback follows and the bottom row stays put.
TEST_F(FakeLeaderboardAnimatorHelperTest, ASettlingWithoutALandingRowCompletesAtOnce) {
    ASSERT_NO_FATAL_FAILURE(Prepare(6, 30));
    int leaders = 0;
    onLeadersUpdate->Subscribe(framework::Listener<>([&] { ++leaders; }));
    const float bottomY = Y(RowShowing(10));
    Settle();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(leaders, 1);
    EXPECT_FALSE(copyRow->Owner()->ActiveSelf());
    EXPECT_EQ(store->DataCopy()[30].name, Player().name);
    Seconds(0.5);
    EXPECT_EQ(Y(RowShowing(10)), bottomY);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(FakeLeaderboardAnimatorHelperTest, ARowWithoutARankIconEndsTheSettlingAtOnce) {
    ASSERT_NO_FATAL_FAILURE(Prepare(5, 4));
    // With its icons off a row has no rank to read, and DisplayedRank throws. The settling must
    // turn that into an immediate end, callback included, or its caller would wait forever.
    for (const auto& icon : RowShowing(9)->RankIcons()) icon->SetActive(false);
    EXPECT_THROW(FakeLeaderboardAnimatorHelper::DisplayedRank(*Rows()[8]), std::runtime_error);
    Settle();
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(copyRow->Owner()->ActiveSelf());
}

TEST_F(FakeLeaderboardAnimatorHelperTest, LookupsFindTheRowShowingAnEntry) {
    ASSERT_NO_FATAL_FAILURE(ShowWithPlayerAt(40, 5));
    FakeUserData shown = store->DataCopy()[3];
    EXPECT_TRUE(helper->ContainsUserPosition(shown));
    const engine::Vec3 world = engine::WorldTransform::Position(*RowShowing(4)->Owner());
    EXPECT_EQ(helper->FindUserEntryPosition(shown).y, world.y);
    // `shown` is a copy, so the snapshot keeps its rank. Changing the rank alone turns the hit
    // into a miss, so the lookup goes by rank, and a miss gives height 0.
    shown.rank = 25;
    EXPECT_FALSE(helper->ContainsUserPosition(shown));
    EXPECT_EQ(helper->FindUserEntryPosition(shown).y, 0.f);
    EXPECT_EQ(scroll->FindRowWithRank(3), RowShowing(4));
    EXPECT_EQ(scroll->FindRowWithRank(25), nullptr);
}

}  // namespace
}  // namespace leaderboards::testing
