/*
 * Feeds remote texts into the position and prize tables and checks what each table holds after a
 * Sync. A jump table drops single bad bands and takes the rest, while a text that yields no band
 * leaves the old table standing. A prize table that cannot be read is likewise left as it was. The
 * results are compared through the tables' own serializers, and the jump table's log lines tell a
 * skipped band from a refused table.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "LeaderboardFixture.h"
#include "framework/runtime/LogCapture.h"

namespace leaderboards {
namespace {

using testing::LeaderboardFixture;

class RemoteTablesTest : public LeaderboardFixture {
protected:
    static void Remote(std::map<std::string, std::string> values) {
        platform::RemoteConfigClient::Instance().SetValuesForTest(std::move(values));
    }
    static std::size_t Lines(const framework::testing::LogCapture& log, const char* text) {
        // Matches part of a line, so a message may carry further detail and still count.
        return static_cast<std::size_t>(std::count_if(log.crash.begin(), log.crash.end(), [text](const std::string& l) {
            return l.find(text) != std::string::npos;
        }));
    }
};

TEST_F(RemoteTablesTest, AJumpTableKeepsItsUsableBandsAndIsRefusedWithoutAny) {
    auto* table = controller->positionsData;
    table->SetKey("jumps");
    // Differs from every remote table in the cases, so a kept table cannot be mistaken for a
    // replaced one.
    const std::string previous = R"([{"leaderboardPosition":[0,9],"leaderboardPositionRange":[1,2]}])";
    struct Case {
        const char* name;
        std::string remote;
        std::string expected;  // the table afterwards
        // Counts log lines, one for each dropped band, whether or not the table is then refused.
        std::size_t skipped;
        bool refused;
    };
    // In the second case the first band has one bound, the second has a text as a bound and the
    // fourth element is the number 7. That makes three skipped lines, and only the band 5 to 9 is
    // left.
    const std::vector<Case> cases{
        {"a good table", R"([{"leaderboardPosition":[0,5],"leaderboardPositionRange":[2,4]}])",
         R"([{"leaderboardPosition":[0,5],"leaderboardPositionRange":[2,4]}])", 0, false},
        {"bad bands skipped",
         R"([{"leaderboardPosition":[0],"leaderboardPositionRange":[2,4]},)"
         R"({"leaderboardPosition":[3,8],"leaderboardPositionRange":[1,"x"]},)"
         R"({"leaderboardPosition":[5,9],"leaderboardPositionRange":[1,3]}, 7])",
         R"([{"leaderboardPosition":[5,9],"leaderboardPositionRange":[1,3]}])", 3, false},
        {"no usable band", R"([{"leaderboardPosition":[0,1,2],"leaderboardPositionRange":[2,4]}])", previous, 1, true},
        {"not an array", R"({"leaderboardPosition":[0,5]})", previous, 0, true},
        {"not JSON", "[[", previous, 0, true},
        {"empty keeps the table", "", previous, 0, false},
    };
    for (const Case& c : cases) {
        // The table is shared by the cases, so it goes back to the known one before each Sync.
        table->SetValue(table->GetSerializer().Deserialize(previous));
        Remote({{"jumps", c.remote}});
        // A new capture for each case, so the line counts start from zero.
        framework::testing::LogCapture log;
        table->Sync(true);
        EXPECT_EQ(table->GetSerializer().Serialize(table->Value()), c.expected) << c.name;
        EXPECT_EQ(Lines(log, FakeLeaderboardPositionsData_Configurable::kSkippedMessage), c.skipped) << c.name;
        EXPECT_EQ(Lines(log, FakeLeaderboardPositionsData_Configurable::kRefusedMessage), c.refused ? 1u : 0u)
            << c.name;
    }
}

TEST_F(RemoteTablesTest, APrizeTableThatDoesNotReadKeepsThePreviousOne) {
    prizes->SetKey("prizes");
    // Starts at 10 coins, so the 5 read below proves that the table was replaced.
    prizes->SetValue(std::make_shared<PrizeTable>(PrizeTable{{10, 0, 0, 0, 0}}));
    Remote({{"prizes", R"([{"coins":5,"extraBottles":2}])"}});
    prizes->Sync(true);
    ASSERT_EQ(prizes->Value()->size(), 1u);
    // Fields missing from the remote object read as 0, and the serializer writes them out in full.
    EXPECT_EQ(prizes->Value()->front(), (FakeLeaderboardPrize{5, 0, 0, 0, 2}));
    EXPECT_EQ(prizes->GetSerializer().Serialize(prizes->Value()),
              R"([{"coins":5,"hints":0,"undos":0,"inversions":0,"extraBottles":2}])");
    // An array of a non-object, a JSON null and broken text. Nothing is reset between them, so the
    // 5 coins must outlast all three.
    for (const char* bad : {"[3]", "null", "{{"}) {
        Remote({{"prizes", bad}});
        prizes->Sync(true);
        ASSERT_NE(prizes->Value(), nullptr) << bad;
        EXPECT_EQ(prizes->Value()->front().coins, 5) << bad;
    }
}

}  // namespace
}  // namespace leaderboards
